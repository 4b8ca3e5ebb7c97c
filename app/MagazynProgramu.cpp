/*
 * Records what the registered windows' previews show into a store, or only names the store to read
 * when another process writes it. Otworz makes that choice, and a null FStore marks the reading
 * case, in which registration and events do nothing. Otherwise the events go to each window's
 * observer, changes are written as it reports them, and the timer closes a sample for every
 * window. Otworz must come before Dodaj, since a window offered without an open store is not
 * remembered.
 */
#include "MagazynProgramu.h"

#include "ObserwatorPodgladu.h"
#include "Store.h"
#include "ZapisMonitora.h"

#include <QSettings>

TMagazynProgramu::TUstawienia TMagazynProgramu::Odczytaj(QSettings &AIni)
{
    TUstawienia U;
    AIni.beginGroup(QStringLiteral("Program"));
    U.Magazyn = AIni.value(QStringLiteral("Magazyn")).toString().trimmed();
    bool ok = false;
    const int s = AIni.value(QStringLiteral("ProbkaMagazynuS"), 60).toInt(&ok);
    // Text that is not a number gives 60, while a number out of range is clamped: 0 becomes 1
    // second, 100000 becomes 86400.
    U.ProbkaS = ok ? qBound(1, s, 86400) : 60;
    AIni.endGroup();
    return U;
}

namespace {

TWpisZasilacza Wpis(const TOknoMagazynu &O)
{
    TWpisZasilacza W;
    W.Grupa = O.Grupa;
    W.Nazwa = O.Nazwa;
    W.Adres = O.Adres;
    W.PodgladOkres = O.PodgladOkres;
    W.Lacze = O.Lacze;
    return W;
}

} // namespace

TTozsamoscZasilacza TMagazynProgramu::Tozsamosc(const TOknoMagazynu &AOkno)
{
    // Using the same conversion as the recording keeps the key equal to the one samples are
    // written under. The leading :: reaches the global function; without it the name would find
    // this member.
    return ::Tozsamosc(Wpis(AOkno));
}

TMagazynProgramu::TMagazynProgramu(QObject *AParent) : QObject(AParent)
{
    connect(&FProbka, &QTimer::timeout, this, &TMagazynProgramu::Probkuj);
}

TMagazynProgramu::~TMagazynProgramu()
{
    FProbka.stop();
    if (FStore) {
        // The last samples must be queued before the flush, and the flush must precede closing.
        // Windows still registered are asked for their identity here, so they must be alive or
        // already passed to Usun.
        Probkuj();
        FStore->Flush(1500);
        FStore->Zamknij();
    }
}

void TMagazynProgramu::Otworz(const TUstawienia &U)
{
    FBlad.clear();
    if (!U.Magazyn.isEmpty()) {
        // The monitor's: never written from here, or the monitor could not start on it.
        FSciezka = U.Magazyn;
        return;
    }
    FSciezka = U.Wlasny.isEmpty() ? TStore::DomyslnaSciezka() : U.Wlasny;
    if (TStore::Zajety(FSciezka))
        return;
    auto S = std::make_unique<TStore>();
    TOpcjeStore O;
    if (!S->Otworz(FSciezka, O, &FBlad)) {
        // Taken between the look and the open: read what the other one writes.
        if (TStore::Zajety(FSciezka))
            FBlad.clear();
        return;
    }
    FStore = std::move(S);
    FZapis = std::make_unique<TZapisMonitora>(*FStore);
    FProbka.setInterval(U.ProbkaS * 1000);
    FProbka.start();
}

// The pointer stays valid while other windows are added, as the map does not move its elements;
// erasing this key ends it.
TMagazynProgramu::TOkno *TMagazynProgramu::Okno(const void *AKlucz)
{
    if (!FStore)
        return nullptr;
    const auto It = FOkna.find(AKlucz);
    return It == FOkna.end() ? nullptr : &It->second;
}

void TMagazynProgramu::Dodaj(const void *AKlucz, const TPodgladZasilacza &APodglad, std::function<TOknoMagazynu()> AWpis)
{
    if (!FStore || FOkna.count(AKlucz))
        return;
    TOkno O;
    O.Obserwator = std::make_unique<TObserwatorPodgladu>(APodglad);
    O.Wpis = std::move(AWpis);
    // The lambda keeps the key and not the address of O, because O is moved into the map
    // afterwards. An empty remembered name means no named preview yet, so the window itself is
    // asked.
    O.Obserwator->OnZmiana = [this, AKlucz](const TZmiana &AZmiana, const QString &AOpis) {
        TOkno *W = Okno(AKlucz);
        if (W && FZapis)
            FZapis->Zmiana({QDateTime::currentDateTimeUtc(), Wpis(W->Ostatni.Nazwa.isEmpty() ? W->Wpis() : W->Ostatni), AZmiana, AOpis});
    };
    FOkna.emplace(AKlucz, std::move(O));
}

void TMagazynProgramu::Zamknij(TOkno &AOkno, bool AZapamietany)
{
    const TProbka P = AOkno.Obserwator->ZamknijProbke(QDateTime::currentDateTimeUtc());
    // An interval without a poll (preview off) is no sample: a gap is what was seen.
    if (P.Odczytow > 0 && FZapis)
        FZapis->Probka(Wpis(AZapamietany ? AOkno.Ostatni : AOkno.Wpis()), P);
}

void TMagazynProgramu::Usun(const void *AKlucz)
{
    if (TOkno *O = Okno(AKlucz))
        Zamknij(*O, true);
    FOkna.erase(AKlucz);
}

void TMagazynProgramu::Podglad(const void *AKlucz)
{
    if (TOkno *O = Okno(AKlucz)) {
        // The identity is refreshed first, so a change reported during the observer's call carries
        // the current name and link.
        O->Ostatni = O->Wpis();
        O->Obserwator->Podglad();
    }
}

void TMagazynProgramu::Status(const void *AKlucz)
{
    if (TOkno *O = Okno(AKlucz))
        O->Obserwator->Status();
}

void TMagazynProgramu::Renderuj(const void *AKlucz)
{
    if (TOkno *O = Okno(AKlucz))
        O->Obserwator->Renderuj();
}

void TMagazynProgramu::Tick(const void *AKlucz)
{
    if (TOkno *O = Okno(AKlucz))
        O->Obserwator->Tick();
}

void TMagazynProgramu::BladLacza(const void *AKlucz, const QString &AOpis)
{
    if (TOkno *O = Okno(AKlucz))
        O->Obserwator->BladLacza(AOpis);
}

void TMagazynProgramu::Probkuj()
{
    // The Wpis callbacks run inside this loop and must not add or remove windows, which could
    // invalidate the iteration.
    for (auto &[K, O] : FOkna)
        Zamknij(O);
}

bool TMagazynProgramu::Flush(int AMs)
{
    return FStore && FStore->Flush(AMs);
}
