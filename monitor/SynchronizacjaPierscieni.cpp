/*
 * Copies the records kept in each supply's rings into the store, one supply at a time per link.
 * Synchronizuj queues the supplies by link, Nastepny builds a task with its own downloader for the
 * first usable one, and Krok starts the task's first ring. The downloader's finish signal leads to
 * PoPobraniu, which stores the records and calls Krok again until no ring is left; Zakoncz then
 * frees the link for the next in the queue. Sprawdz ends tasks that fall silent or lose their
 * supply. FBiezace holds the running tasks, FKolejki the waiting ones.
 */
#include "SynchronizacjaPierscieni.h"

#include "Bajty.h"
#include "FormatRejestracji.h"
#include "Pobieranie.h"
#include "PodgladZasilacza.h"
#include "Rodzina.h"
#include "Store.h"
#include "TabeleHistorii.h"
#include "Wartosci.h"
#include "ZapisMonitora.h"

#include "MbUrzadzenie.h"

namespace {

// Ring sizes in cells; PoPobraniu counts indexes modulo these.
constexpr int KRozmiarHistorii = 2048;
constexpr int KRozmiarRejestracji = 6144;

// Device seconds, low byte first: 10 0E 00 00 (hex) is 0x0E10 = 3600. Each byte is widened before
// the shift, as a byte of 128 or more shifted by 24 would overflow an int.
quint32 SekundyKomorki(const TRej &AC)
{
    return quint32(AC.Bajty[2]) | quint32(AC.Bajty[3]) << 8 | quint32(AC.Bajty[4]) << 16 | quint32(AC.Bajty[5]) << 24;
}

const char *Nazwa(TPierscienStore AP)
{
    switch (AP) {
    case TPierscienStore::Rejestracja:
        return "registration";
    case TPierscienStore::Zdarzenia:
        return "events";
    case TPierscienStore::HistoriaPs:
        return "supply-history";
    }
    return "";
}

} // namespace

// One supply's sync: its rings one after the other.
struct TSynchronizacjaPierscieni::TZadanie
{
    TWpisZasilacza Wpis;
    qint64 Id = 0;
    // May outlive the supply it points to: Sprawdz compares it with the monitor's live ones before
    // following it.
    TZasilaczMonitora *Zasilacz = nullptr;
    // Most and Tabele are declared before Pobieracz, which holds pointers to both, so the
    // downloader is destroyed first.
    std::unique_ptr<TUrzadzenieMb> Most;
    std::unique_ptr<TTabeleHistorii> Tabele;
    std::unique_ptr<TPobieracz> Pobieracz;
    // The first is the ring being fetched; it is removed when done, whether it was stored or not.
    QVector<TPierscienStore> Pierscienie;
    std::optional<TPozycjaSynchronizacji> Znany; // of the ring running
    bool Pelne = false;                          // the whole ring after a wrap
    // Time since the last sign of progress, which Sprawdz measures against LimitCiszyMs.
    QElapsedTimer Postep;
    int Dodanych = 0;
};

TSynchronizacjaPierscieni::TSynchronizacjaPierscieni(TMonitor &AMonitor, TStore &AStore, TZapisMonitora &AZapis,
                                                     qint64 AOkresMs, QObject *AParent)
    : QObject(AParent), FMonitor(AMonitor), FStore(AStore), FZapis(AZapis)
{
    if (AOkresMs > 0) {
        // QTimer takes an int of milliseconds, so a longer period is cut to about 24.8 days.
        FOkres.setInterval(int(std::min<qint64>(AOkresMs, std::numeric_limits<int>::max())));
        connect(&FOkres, &QTimer::timeout, this, &TSynchronizacjaPierscieni::Synchronizuj);
        FOkres.start();
    }
    // Runs with a period of 0 too, since a sync started by hand can also fall silent.
    FStraz.setInterval(1000);
    connect(&FStraz, &QTimer::timeout, this, &TSynchronizacjaPierscieni::Sprawdz);
    FStraz.start();
}

// Signals are cut first, so that nothing a downloader emits while being torn down reaches this
// half-destroyed object.
TSynchronizacjaPierscieni::~TSynchronizacjaPierscieni()
{
    for (auto &z : FBiezace)
        if (z && z->Pobieracz)
            z->Pobieracz->disconnect(this);
}

int TSynchronizacjaPierscieni::Oczekujace() const
{
    int n = int(FBiezace.size());
    for (const auto &k : FKolejki)
        n += int(k.size());
    return n;
}

void TSynchronizacjaPierscieni::Synchronizuj()
{
    for (int i = 0; i < FMonitor.Ilosc(); ++i) {
        TZasilaczMonitora *z = FMonitor.Zasilacz(i);
        if (!z->Lacze())
            continue;
        auto &kolejka = FKolejki[z->Lacze()];
        // A supply already waiting or running on its link is not queued again, so syncs asked for
        // faster than they finish do not pile up. Entries are compared by value, not by pointer.
        const bool jest = std::any_of(kolejka.begin(), kolejka.end(), [&](const TWpisZasilacza &w) { return w == z->Wpis(); })
                          || (FBiezace.value(z->Lacze()) && FBiezace.value(z->Lacze())->Wpis == z->Wpis());
        if (!jest)
            kolejka.push_back(z->Wpis());
    }
    // Nastepny looks up a key that already exists, so no insert disturbs this iteration.
    for (auto it = FKolejki.begin(); it != FKolejki.end(); ++it)
        if (!FBiezace.value(it.key()))
            Nastepny(it.key());
}

// Takes entries off the link's queue until one can be started; the unusable ones are dropped, not
// put back. Both callers first check that nothing runs on the link, which keeps it to one sync at
// a time.
void TSynchronizacjaPierscieni::Nastepny(TMbLacze *ALacze)
{
    auto &kolejka = FKolejki[ALacze];
    while (!kolejka.empty()) {
        const TWpisZasilacza w = kolejka.front();
        kolejka.pop_front();
        // The supply as it runs now (a SIGHUP may have removed or re-linked it meanwhile).
        TZasilaczMonitora *z = nullptr;
        for (int i = 0; i < FMonitor.Ilosc() && !z; ++i)
            if (FMonitor.Zasilacz(i)->Wpis() == w)
                z = FMonitor.Zasilacz(i);
        // A supply whose preview never came is left for the next sync.
        if (!z || z->Lacze() != ALacze || z->Podglad().Podglad().TypZasilacza == tzNieznany || !z->Stan().Aktualne.value_or(false))
            continue;
        auto zad = std::make_shared<TZadanie>();
        zad->Wpis = w;
        zad->Zasilacz = z;
        // Records are stored under this id, so without one there is nothing to fetch for.
        zad->Id = FZapis.Id(w);
        if (zad->Id <= 0)
            continue;
        // Only a supply with a panel has the two indexed rings; the supply-side history is read
        // for all.
        if (z->Podglad().JestLCD())
            zad->Pierscienie = {TPierscienStore::Rejestracja, TPierscienStore::Zdarzenia};
        zad->Pierscienie.append(TPierscienStore::HistoriaPs);
        zad->Most = std::make_unique<TUrzadzenieMb>(z->Urzadzenie());
        zad->Tabele = std::make_unique<TTabeleHistorii>();
        zad->Pobieracz = std::make_unique<TPobieracz>(zad->Most.get(), zad->Tabele.get());
        TPobieracz &p = *zad->Pobieracz;
        const TPodglad &d = z->Podglad().Podglad();
        TStanUrzadzenia stan;
        stan.Typ = d.TypZasilacza;
        stan.WersjaPS = d.WersjaPS;
        stan.WersjaLCD = d.WersjaLCD;
        stan.Prad = d.Prad;
        p.UstawPodglad(stan);
        p.NazwaGrupy = [g = w.Grupa] { return g; };
        p.NazwaZasilacza = [n = w.Nazwa] { return n; };
        // The type comes from the word as received, while the version is raised to at least 10: 7
        // gives 10, 23 stays 23.
        p.Rozpoznaj = [&p](quint16 ASlowo0) {
            TStanUrzadzenia s = p.Podglad();
            s.Typ = Rodzina::ZWersji(ASlowo0);
            s.WersjaPS = ASlowo0 < 10 ? 10 : ASlowo0;
            return s;
        };
        // A bare pointer, because a shared one held by the connections would let the task keep
        // itself alive through its own downloader.
        TZadanie *zp = zad.get();
        auto postep = [zp](const QString &) { zp->Postep.restart(); };
        connect(&p, &TPobieracz::LbHistoriaPostep, this, postep);
        connect(&p, &TPobieracz::LbWykresyPostep, this, postep);
        connect(&p, &TPobieracz::KoniecPobierania, this, [this, zp] { PoPobraniu(*zp); });
        // Entered before Krok, so that a Zakoncz reached from inside it finds the task to take
        // out.
        FBiezace.insert(ALacze, zad);
        Krok(*zad);
        return;
    }
    FBiezace.remove(ALacze);
}

// Starts the download of the first ring in the list, or ends the task when the list is empty. A
// stored position limits the fetch to newer records; with Pelne set or nothing stored, the whole
// ring is asked for.
void TSynchronizacjaPierscieni::Krok(TZadanie &Z)
{
    if (Z.Pierscienie.isEmpty()) {
        Zakoncz(Z.Zasilacz->Lacze(), QString());
        return;
    }
    const TPierscienStore r = Z.Pierscienie.first();
    TPobieracz &p = *Z.Pobieracz;
    Z.Znany = Z.Pelne ? std::nullopt : FStore.Pozycja(Z.Id, r);
    // The downloader gets only the index; PoPobraniu checks the seconds that belong to it.
    const std::optional<quint16> znany = Z.Znany ? std::optional<quint16>(Z.Znany->OstatniIndeks) : std::nullopt;
    Z.Postep.start();
    switch (r) {
    case TPierscienStore::Rejestracja:
        p.UstawZnanyRejestracji(znany);
        p.PageControlChange(zkWykresy);
        p.BtnPobierzWykresyClick();
        break;
    case TPierscienStore::Zdarzenia:
        p.UstawZnanyZdarzen(znany);
        p.PageControlChange(zkHistoria);
        p.BtnPobierzHistorieClick();
        break;
    // No known index is passed here, so this history is read in full at each sync.
    case TPierscienStore::HistoriaPs:
        p.PageControlChange(zkHistoria);
        p.BtnPobierzHistoriePSClick();
        break;
    }
}

// Takes over a finished download: checks that it is complete, collects the new records, stores
// them and moves on to the next ring. An incomplete one stores nothing, so the old position stands
// and the next sync starts from it again.
void TSynchronizacjaPierscieni::PoPobraniu(TZadanie &Z)
{
    if (Z.Pierscienie.isEmpty())
        return;
    const TPierscienStore r = Z.Pierscienie.first();
    TPobieracz &p = *Z.Pobieracz;
    const QDateTime teraz = QDateTime::currentDateTimeUtc();
    QVector<TRekordPierscienia> rekordy;
    bool wynik = false;
    if (r == TPierscienStore::HistoriaPs) {
        // No ring index: an entry is known by its time word and check word alone.
        const TTablicaRej &t = p.Komorki(TRodzajZbioru::HistoriaPS);
        wynik = t.size() > 1;
        // Cell 0 is the header, handed to the store apart; entries start at 1.
        for (int c = 1; c < t.size(); ++c) {
            const TRej &k = t[c];
            const quint16 czasOd = quint16(k.Bajty[2] | k.Bajty[3] << 8);
            // An entry whose body is zero up to its last two bytes is blank, whatever those two
            // hold.
            if (k.Cialo()[0] == 0 && std::all_of(k.Cialo().begin(), k.Cialo().end() - 2, [](quint8 b) { return b == 0; }))
                continue;
            rekordy.append({0, czasOd, k.Crc(), teraz, k});
        }
        if (wynik)
            FStore.DodajRekordy(Z.Id, r, t[0], rekordy, std::nullopt);
    } else {
        const bool wykresy = r == TPierscienStore::Rejestracja;
        const TTablicaRej &t = p.Komorki(wykresy ? TRodzajZbioru::Wykresy : TRodzajZbioru::HistoriaLCD);
        const TPierscien &s = wykresy ? p.PierscienRejestracji() : p.PierscienZdarzen();
        const int n = wykresy ? KRozmiarRejestracji : KRozmiarHistorii;
        // Complete when the progress covers the ring's count or all the table can hold, whichever
        // is less: with FRejIlosc 50 and 31 cells, 30 are enough.
        wynik = !t.isEmpty() && s.FRejPostep >= std::min(s.FRejIlosc, int(t.size()) - 1);
        if (wynik) {
            const qint32 korekta = TRejNaglowek::Czytaj(t[0]).SekKorekta;
            bool granica = false;
            // Cell 1 is the newest record and each further cell one index older.
            for (int c = 1; c <= s.FRejPostep && c < t.size(); ++c) {
                const TRej &k = t[c];
                const quint32 sek = SekundyKomorki(k);
                // Adding n keeps the value from going negative: FRejOstatni 1, c 4 and n 2048 give
                // (1 - 3 + 2048) % 2048 = 2046.
                const quint16 idx = quint16((int(s.FRejOstatni) - (c - 1) % n + n) % n);
                // The same index proves nothing after a wrap, so the seconds must match too. With
                // 100 at 5000 s known and 103 the newest, cells 1 to 3 are new and cell 4 must
                // still hold 5000. Tested before the blank check, so that a known cell found empty
                // also counts as lost.
                if (Z.Znany && idx == Z.Znany->OstatniIndeks) {
                    granica = sek == Z.Znany->OstatnieSekundy;
                    break;
                }
                if (sek == 0 || k.Pusta())
                    continue;
                rekordy.append({idx, sek, k.Crc(), SekundyNaCzas(sek, korekta).toUTC(), k});
            }
            if (Z.Znany && !granica) {
                // The ring wrapped past the last record synced (or the panel was formatted):
                // everything on it is new, and what it overwrote is lost.
                Z.Pelne = true;
                // The ring is still first in the list, so Krok fetches it again, this time with
                // Znany empty, which rules out a second pass through this branch.
                Krok(Z);
                return;
            }
            if (Z.Pelne && Z.Znany == std::nullopt) {
                // Znany is empty in a full fetch, so the old position is read again to mark where
                // the gap begins. A first sync has Pelne false and reports no gap.
                const std::optional<TPozycjaSynchronizacji> stara = FStore.Pozycja(Z.Id, r);
                if (stara && !rekordy.isEmpty()) {
                    TLuka l;
                    l.Zasilacz = Z.Id;
                    l.Pierscien = r;
                    l.OdIndeksu = stara->OstatniIndeks;
                    l.OdSekund = stara->OstatnieSekundy;
                    // Records run from newest to oldest, so the last one is the oldest that
                    // survived and closes the gap.
                    l.DoIndeksu = rekordy.last().Indeks;
                    l.DoSekund = rekordy.last().Sekundy;
                    l.Zauwazono = teraz;
                    FStore.DodajLuke(l);
                    if (OnKomunikat)
                        OnKomunikat(QStringLiteral("%1: %2 ring wrapped since the last sync: records after device second %3 "
                                                   "and before %4 are lost")
                                        .arg(Z.Wpis.PelnaNazwa(), QLatin1String(Nazwa(r)))
                                        .arg(l.OdSekund)
                                        .arg(l.DoSekund));
                }
            }
            std::optional<TPozycjaSynchronizacji> poz;
            // The newest record becomes the position the next sync starts from.
            if (!rekordy.isEmpty())
                poz = TPozycjaSynchronizacji{rekordy.first().Indeks, rekordy.first().Sekundy, teraz};
            FStore.DodajRekordy(Z.Id, r, t[0], rekordy, poz);
        }
    }
    Z.Dodanych += rekordy.size();
    if (OnKomunikat) {
        if (wynik && r == TPierscienStore::HistoriaPs)
            OnKomunikat(QStringLiteral("%1: %2 synced, %3 entries read (the known ones are kept once)")
                            .arg(Z.Wpis.PelnaNazwa(), QLatin1String(Nazwa(r)))
                            .arg(rekordy.size()));
        else if (wynik)
            OnKomunikat(QStringLiteral("%1: %2 synced, %3 new records").arg(Z.Wpis.PelnaNazwa(), QLatin1String(Nazwa(r))).arg(rekordy.size()));
        else
            OnKomunikat(QStringLiteral("%1: %2 not synced (not available)").arg(Z.Wpis.PelnaNazwa(), QLatin1String(Nazwa(r))));
    }
    // The full fetch was for this ring only; the next one starts from its own stored position.
    Z.Pelne = false;
    Z.Pierscienie.removeFirst();
    Krok(Z);
}

void TSynchronizacjaPierscieni::Zakoncz(TMbLacze *ALacze, const QString &AKomunikat)
{
    if (!AKomunikat.isEmpty() && OnKomunikat)
        OnKomunikat(AKomunikat);
    // Deleted later: this may run inside the downloader's own signal.
    if (auto z = FBiezace.take(ALacze)) {
        // A late signal must not reach PoPobraniu once the task is on its way out.
        if (z->Pobieracz)
            z->Pobieracz->disconnect(this);
        QTimer::singleShot(0, this, [z] {});
    }
    // Checked again when the timer fires, as a Synchronizuj in between may already have started a
    // task on this link.
    QTimer::singleShot(0, this, [this, ALacze] {
        if (!FBiezace.value(ALacze))
            Nastepny(ALacze);
    });
}

void TSynchronizacjaPierscieni::Sprawdz()
{
    for (auto it = FBiezace.begin(); it != FBiezace.end(); ++it) {
        const auto &z = it.value();
        if (!z)
            continue;
        bool jest = false;
        // The pointer is compared first, so it is followed only when the monitor still has that
        // supply. A changed entry counts as removed.
        for (int i = 0; i < FMonitor.Ilosc() && !jest; ++i)
            jest = FMonitor.Zasilacz(i) == z->Zasilacz && z->Zasilacz->Wpis() == z->Wpis;
        if (!jest || z->Postep.elapsed() > LimitCiszyMs) {
            // Key and text are copied out before Zakoncz, which takes the entry z refers to out of
            // the hash. Other stale tasks wait for the next tick, a second later.
            TMbLacze *l = it.key();
            const QString t = QStringLiteral("%1: ring sync given up (%2), tried again at the next sync")
                                  .arg(z->Wpis.PelnaNazwa(), jest ? QStringLiteral("no reply") : QStringLiteral("removed"));
            Zakoncz(l, t);
            return; // the hash changed
        }
    }
}
