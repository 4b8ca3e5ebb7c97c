/*
 * Queues supplies, samples, state changes, ring records and gaps in memory and writes them to an
 * SQLite file from one background thread, so adding an entry does not wait for the disk. The
 * TStore methods hand entries to TStoreWatek, whose loop takes a batch under the mutex, writes it
 * as one transaction with the mutex free, and puts it back in the queues if that fails. Supply ids
 * and sync positions are answered from maps that are loaded at opening and then run ahead of the
 * disk. The mutex does not guard FWatek itself, so Otworz and Zamknij must not overlap other
 * calls.
 */
#include "Store.h"

#include "StoreBaza.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

struct TWpisZasilacza
{
    qint64 Id = 0;
    TTozsamoscZasilacza T;
    qint64 CzasMs = 0;
};

// Records travel with the header and position that belong to them, so one transaction stores them
// all and a saved position cannot get ahead of its records.
struct TWpisRekordow
{
    qint64 Zasilacz = 0;
    TPierscienStore P = TPierscienStore::Rejestracja;
    TRej Naglowek;
    QVector<TRekordPierscienia> R;
    std::optional<TPozycjaSynchronizacji> Poz;
};

struct TWpis
{
    // Given by Dodaj under the mutex; callers pass 0. Numbers rise within each queue, which lets
    // Zrobione look only at the front entries.
    quint64 Nr = 0;
    std::variant<TWpisZasilacza, TProbka, TZmianaStanu, TWpisRekordow, TLuka> W;
    // Weight in rows, used for the queue limit and the batch size: 300 records weigh 300, while an
    // entry with no records still weighs 1 because its header or position is written.
    int Waga() const
    {
        const auto *R = std::get_if<TWpisRekordow>(&W);
        return R ? int(qMax<qsizetype>(1, R->R.size())) : 1;
    }
};

// The zero characters keep neighbouring fields apart: "ab" + "c" and "a" + "bc" would otherwise
// give one key. AdresTcp is left out, so a supply keeps its id when that address changes.
QString Klucz(const TTozsamoscZasilacza &T)
{
    return T.Grupa + QChar(0) + T.Nazwa + QChar(0) + QString::number(T.Adres) + QChar(0) + T.Lacze;
}

// A threshold on the rows already taken, not a hard cap, since an entry is never split: at 19999
// rows an entry of 500 records still joins and makes 20499.
constexpr int MaksWpisowTransakcji = 20000;
constexpr int ZasilaczyRetencjiNaCykl = 16;
constexpr int WierszyRetencjiNaZasilacz = 1000;

} // namespace

class TStoreWatek
{
public:
    TStore *Wlasciciel = nullptr;
    // Set before the thread starts and not changed afterwards, so both sides read it without the
    // mutex.
    TOpcjeStore Opcje;
    // Used by the opening thread until Start, then by the writer thread alone, and by Zatrzymaj
    // again once the thread is joined.
    TStoreBaza Baza;
    int FdBlokady = -1;

    // Guards the queues, their weights, the numbering, the flags, Stan and both maps. It is not
    // held during disk work.
    mutable std::mutex M;
    std::condition_variable Cv;   // to the thread: work, flush or stop
    std::condition_variable CvGotowe; // from the thread: a batch ended
    std::deque<TWpis> Probki, Inne;
    // Sums of Waga() over each queue. Every push, pop and erase must adjust them, or the limit in
    // Dodaj drifts. The batch in flight is not included.
    int WagaProbek = 0, WagaInnych = 0;
    quint64 Numer = 0;
    // Lowest entry number in the batch being written. Without it Flush would take entries for
    // stored as soon as they left the queues.
    quint64 NajmniejszyWLocie = 0; // 0: nothing in flight
    bool Stop = false;
    // Asks for a batch without waiting out the period. The loop clears it as it takes each batch,
    // so Flush sets it again while it waits.
    bool Pilne = false;
    TStore::TStan Stan;
    QHash<QString, qint64> Id;
    qint64 NastepneId = 1;
    // Last known position per supply and ring, updated when records are queued, not when they are
    // written.
    QHash<QPair<qint64, int>, TPozycjaSynchronizacji> Pozycje;
    std::thread Watek;

    // thread-only
    qint64 OstatniBladMs = -1;
    bool BylBlad = false;
    qint64 OstatniaRetencjaMs = 0;
    // Supply ids of the current retention pass, with the cursor at the next one to visit; the pass
    // is over when the cursor reaches the end.
    QVector<qint64> DoRetencji;
    int KursorRetencji = 0;
    bool UsunietoWPrzebiegu = false;

    ~TStoreWatek() { Zatrzymaj(); }

    // AProbka must be true exactly for a TProbka: after a failed write Petla picks the queue by
    // the entry's type, and a mismatch would move the entry to the other queue.
    void Dodaj(TWpis AW, bool AProbka)
    {
        {
            std::lock_guard L(M);
            AW.Nr = ++Numer;
            auto &Q = AProbka ? Probki : Inne;
            int &Waga = AProbka ? WagaProbek : WagaInnych;
            Waga += AW.Waga();
            Q.push_back(std::move(AW));
            // Bounded while the disk refuses: the oldest go first, samples before anything else.
            while (WagaProbek + WagaInnych > Opcje.MaksKolejki && (!Probki.empty() || Inne.size() > 1)) {
                auto &Z = !Probki.empty() ? Probki : Inne;
                int &WZ = !Probki.empty() ? WagaProbek : WagaInnych;
                // Supply rows are never dropped: later rows refer to them.
                auto It = Z.begin();
                while (It != Z.end() && std::holds_alternative<TWpisZasilacza>(It->W))
                    ++It;
                // Nothing but supply rows is left, so the queue is allowed to stay over its limit.
                if (It == Z.end())
                    break;
                WZ -= It->Waga();
                // Counted in rows, like Zapisanych, so dropping an entry of 300 records adds 300.
                Stan.Odrzuconych += It->Waga();
                Z.erase(It);
            }
            Stan.WKolejce = WagaProbek + WagaInnych;
        }
        Cv.notify_one();
    }

    void Start()
    {
        Watek = std::thread([this] { Petla(); });
    }

    // May be called repeatedly, and also on an object whose thread never started, as when Otworz
    // fails half way. The thread is joined before the database is closed because it uses the
    // connection, and the lock goes last so that another writer cannot get in while the connection
    // is still open.
    void Zatrzymaj()
    {
        if (Watek.joinable()) {
            {
                std::lock_guard L(M);
                Stop = true;
            }
            Cv.notify_one();
            Watek.join();
        }
        if (Baza.Db) {
            sqlite3_close_v2(Baza.Db);
            Baza.Db = nullptr;
        }
        if (FdBlokady >= 0) {
            ::close(FdBlokady); // releases the flock
            FdBlokady = -1;
        }
    }

    // True when no entry numbered up to ADo is queued or in flight. Dropped entries count as done
    // too. Call it with M held.
    bool Zrobione(quint64 ADo) const
    {
        auto Przed = [ADo](const std::deque<TWpis> &Q) { return !Q.empty() && Q.front().Nr <= ADo; };
        return !Przed(Probki) && !Przed(Inne) && (NajmniejszyWLocie == 0 || NajmniejszyWLocie > ADo);
    }

    void Petla()
    {
        for (;;) {
            std::vector<TWpis> Partia;
            bool Koniec = false;
            {
                std::unique_lock L(M);
                // After a failure the loop waits at least a second between attempts, however short
                // the configured period; Pilne or Stop still cuts the wait short.
                const auto Okres = std::chrono::milliseconds(BylBlad ? qMax(Opcje.OkresZapisuMs, 1000) : Opcje.OkresZapisuMs);
                // New entries do not satisfy the condition, so they gather for the whole period
                // and share one commit.
                Cv.wait_for(L, Okres, [this] { return Stop || Pilne; });
                Pilne = false;
                Koniec = Stop;
                // Supply rows first, then the others, then samples; each queue in its order.
                int n = 0;
                // Inne goes first so that a supply row is inserted before, or together with, the
                // samples that carry its id.
                for (auto *Q : {&Inne, &Probki}) {
                    int &Waga = Q == &Inne ? WagaInnych : WagaProbek;
                    while (!Q->empty() && n < MaksWpisowTransakcji) {
                        n += Q->front().Waga();
                        Waga -= Q->front().Waga();
                        Partia.push_back(std::move(Q->front()));
                        Q->pop_front();
                    }
                }
                NajmniejszyWLocie = 0;
                for (const TWpis &W : Partia)
                    NajmniejszyWLocie = NajmniejszyWLocie == 0 ? W.Nr : qMin(NajmniejszyWLocie, W.Nr);
            }
            bool Ok = true;
            QString Blad;
            if (!Partia.empty())
                Ok = Zapisz(Partia, Blad);
            const qint64 Teraz = QDateTime::currentMSecsSinceEpoch();
            // Skipped after a failed write and while stopping. It runs before the batch is
            // reported as done, so a waiting Flush also waits for this step.
            if (Ok && Opcje.DniRetencji > 0 && !Koniec)
                Retencja(Teraz);
            bool Zgloszenie = false, Wznowienie = false;
            {
                std::lock_guard L(M);
                if (!Ok) {
                    // Back to the front of their queues, in their order.
                    for (auto It = Partia.rbegin(); It != Partia.rend(); ++It) {
                        const bool P = std::holds_alternative<TProbka>(It->W);
                        (P ? WagaProbek : WagaInnych) += It->Waga();
                        (P ? Probki : Inne).push_front(std::move(*It));
                    }
                } else {
                    for (const TWpis &W : Partia)
                        Stan.Zapisanych += W.Waga();
                }
                NajmniejszyWLocie = 0;
                Stan.WKolejce = WagaProbek + WagaInnych;
                Stan.Blad = !Ok;
                // The first failure is reported at once, repeated ones at most every OdstepBleduS
                // seconds; a successful write resets this.
                if (!Ok && (OstatniBladMs < 0 || Teraz - OstatniBladMs >= qint64(Opcje.OdstepBleduS) * 1000)) {
                    OstatniBladMs = Teraz;
                    Zgloszenie = true;
                }
                // An empty batch proves nothing about the disk, so only a batch with entries ends
                // the error state.
                if (Ok && BylBlad && !Partia.empty()) {
                    Wznowienie = true;
                    BylBlad = false;
                    OstatniBladMs = -1;
                }
                if (!Ok)
                    BylBlad = true;
            }
            CvGotowe.notify_all();
            // Signals are emitted on the writer thread with the mutex released, so a directly
            // connected slot can call methods that lock it, such as Stan().
            if (Zgloszenie)
                emit Wlasciciel->BladZapisu(Blad);
            if (Wznowienie)
                emit Wlasciciel->ZapisWznowiony();
            if (Koniec) {
                // Stopping: what is queued is written first; what the disk still refuses is
                // lost with the process, as on a power cut.
                std::lock_guard L(M);
                // Stop stays set, so the following rounds do not wait: 50000 queued samples leave
                // in batches of 20000, 20000 and 10000 before the loop ends.
                if (!Ok || (Probki.empty() && Inne.empty()))
                    break;
            }
        }
    }

    // Writes the whole batch or nothing, which is what allows Petla to queue it again unchanged
    // after a failure. Runs without the mutex.
    bool Zapisz(std::vector<TWpis> &APartia, QString &ABlad)
    {
        sqlite3 *Db = Baza.Db;
        // Takes the write lock at the start, so a busy database shows up here and not in the
        // middle of the batch.
        if (Baza.Exec("BEGIN IMMEDIATE") != SQLITE_OK) {
            ABlad = Komunikat();
            return false;
        }
        // A known id only gets its tcp_address refreshed; first_seen keeps the time of the first
        // insert.
        TZapytanie QZas(Db,
                        "INSERT INTO supplies(id, grp, name, address, link, tcp_address, first_seen) VALUES(?,?,?,?,?,?,?)"
                        " ON CONFLICT(id) DO UPDATE SET tcp_address = excluded.tcp_address");
        TZapytanie QZmiana(Db, "INSERT INTO changes(supply, t, what, old, new) VALUES(?,?,?,?,?)");
        // A record that is already stored is left as it was, so reading the same part of a ring
        // again does no harm.
        TZapytanie QRekord(Db,
                           "INSERT OR IGNORE INTO ring_records(supply, ring, idx, dev_seconds, crc, t, cell) VALUES(?,?,?,?,?,?,?)");
        TZapytanie QPoz(Db, "INSERT INTO sync_positions(supply, ring, last_index, last_seconds, t, header) VALUES(?,?,?,?,?,?)"
                            " ON CONFLICT(supply, ring) DO UPDATE SET last_index = excluded.last_index,"
                            " last_seconds = excluded.last_seconds, t = excluded.t, header = excluded.header");
        // Stores a header without a position. A new row gets t = 0, which Otworz filters out, so
        // it is not mistaken for a real position; an existing row keeps its position.
        TZapytanie QNagl(Db, "INSERT INTO sync_positions(supply, ring, last_index, last_seconds, t, header) VALUES(?,?,0,0,0,?)"
                             " ON CONFLICT(supply, ring) DO UPDATE SET header = excluded.header");
        TZapytanie QLuka(Db, "INSERT INTO gaps(supply, ring, from_index, from_seconds, to_index, to_seconds, noticed)"
                             " VALUES(?,?,?,?,?,?,?)");
        static const char *const SqlProbki = "INSERT OR REPLACE INTO samples(supply, t, state, age_ms, polls, vals) VALUES(?,?,?,?,?,?)";
        TZapytanie QProbka(Db, SqlProbki);
        int k = SQLITE_OK;
        // Keeps the first error only; the loops stop on it and the COMMIT is skipped.
        auto Sprawdz = [&k](int AK) {
            if (AK != SQLITE_DONE && AK != SQLITE_OK && k == SQLITE_OK)
                k = AK;
        };
        for (const TWpis &W : APartia) {
            if (k != SQLITE_OK)
                break;
            if (const auto *Z = std::get_if<TWpisZasilacza>(&W.W)) {
                Sprawdz(QZas.Wiaz(1, Z->Id).Wiaz(2, Z->T.Grupa).Wiaz(3, Z->T.Nazwa).Wiaz(4, Z->T.Adres).Wiaz(5, Z->T.Lacze)
                            .Wiaz(6, Z->T.AdresTcp).Wiaz(7, Z->CzasMs).Wykonaj());
            } else if (const auto *P = std::get_if<TProbka>(&W.W)) {
                QProbka.Wiaz(1, P->Zasilacz).Wiaz(2, DoMs(P->Czas)).Wiaz(3, qint64(P->Stan)).Wiaz(4, P->WiekDanychMs).Wiaz(5, P->Odczytow)
                    .Wiaz(6, PakujWartosci(P->Wartosci));
                Sprawdz(QProbka.Wykonaj());
            } else if (const auto *C = std::get_if<TZmianaStanu>(&W.W)) {
                Sprawdz(QZmiana.Wiaz(1, C->Zasilacz).Wiaz(2, DoMs(C->Czas)).Wiaz(3, C->Co).Wiaz(4, C->Stara).Wiaz(5, C->Nowa).Wykonaj());
            } else if (const auto *R = std::get_if<TWpisRekordow>(&W.W)) {
                for (const TRekordPierscienia &Rek : R->R) {
                    Sprawdz(QRekord.Wiaz(1, R->Zasilacz).Wiaz(2, int(R->P)).Wiaz(3, Rek.Indeks).Wiaz(4, qint64(Rek.Sekundy)).Wiaz(5, Rek.Crc)
                                .Wiaz(6, DoMs(Rek.Czas)).Wiaz(7, Rek.Komorka.DoBajtow()).Wykonaj());
                    if (k != SQLITE_OK)
                        break;
                }
                const QByteArray Nagl = R->Naglowek.DoBajtow();
                if (R->Poz) {
                    Sprawdz(QPoz.Wiaz(1, R->Zasilacz).Wiaz(2, int(R->P)).Wiaz(3, R->Poz->OstatniIndeks).Wiaz(4, qint64(R->Poz->OstatnieSekundy))
                                .Wiaz(5, DoMs(R->Poz->Czas)).Wiaz(6, Nagl).Wykonaj());
                } else {
                    Sprawdz(QNagl.Wiaz(1, R->Zasilacz).Wiaz(2, int(R->P)).Wiaz(3, Nagl).Wykonaj());
                }
            } else if (const auto *G = std::get_if<TLuka>(&W.W)) {
                Sprawdz(QLuka.Wiaz(1, G->Zasilacz).Wiaz(2, int(G->Pierscien)).Wiaz(3, G->OdIndeksu).Wiaz(4, qint64(G->OdSekund))
                            .Wiaz(5, G->DoIndeksu).Wiaz(6, qint64(G->DoSekund)).Wiaz(7, DoMs(G->Zauwazono)).Wykonaj());
            }
        }
        if (k == SQLITE_OK)
            k = Baza.Exec("COMMIT");
        if (k != SQLITE_OK) {
            // The message is fetched before ROLLBACK, which would replace the connection's last
            // error.
            ABlad = Komunikat();
            Baza.Exec("ROLLBACK");
            return false;
        }
        return true;
    }

    QString Komunikat() const
    {
        return QCoreApplication::translate("TStore", "Zapis do magazynu %1 nie powiódł się: %2. Dane czekają w pamięci.")
            .arg(Baza.Sciezka, Baza.Komunikat());
    }

    // A few supplies per cycle, a bounded number of rows each: writes never wait long.
    void Retencja(qint64 ATeraz)
    {
        // The minute counts from the start of the previous pass, and the first pass after opening
        // starts at once. The id list is read anew for each pass, so new supplies join at the next
        // one.
        if (KursorRetencji >= DoRetencji.size()) {
            // A pass that deleted nothing waits a minute; one that deleted goes round again.
            if (!UsunietoWPrzebiegu && ATeraz - OstatniaRetencjaMs < 60000 && OstatniaRetencjaMs != 0)
                return;
            UsunietoWPrzebiegu = false;
            OstatniaRetencjaMs = ATeraz;
            DoRetencji.clear();
            KursorRetencji = 0;
            TZapytanie Q(Baza.Db, "SELECT id FROM supplies ORDER BY id");
            while (Q.Krok() == SQLITE_ROW)
                DoRetencji.append(Q.Int(0));
        }
        // The cast comes before the multiplication because 25 days are already 2160000000 ms, more
        // than an int holds.
        const qint64 Granica = ATeraz - qint64(Opcje.DniRetencji) * 86400000;
        // The subquery finds the time of the supply's 1000th oldest sample and so bounds one
        // delete. With fewer samples it yields NULL, and coalesce leaves the age limit alone to
        // decide.
        TZapytanie Q(Baza.Db, "DELETE FROM samples WHERE supply = ?1 AND t < ?2 AND t <= coalesce("
                              "(SELECT t FROM samples WHERE supply = ?1 ORDER BY t LIMIT 1 OFFSET ?3), ?2)");
        // One transaction per cycle: one sync of the WAL, however many supplies it visits.
        if (Baza.Exec("BEGIN IMMEDIATE") != SQLITE_OK)
            return;
        // Ends the transaction on every way out, including the early return in the loop; what was
        // deleted until then is committed.
        struct TKoniec
        {
            TStoreBaza &B;
            ~TKoniec()
            {
                if (B.Exec("COMMIT") != SQLITE_OK)
                    B.Exec("ROLLBACK");
            }
        } Koniec{Baza};
        for (int i = 0; i < ZasilaczyRetencjiNaCykl && KursorRetencji < DoRetencji.size(); ++i) {
            const qint64 Z = DoRetencji[KursorRetencji];
            Q.Wiaz(1, Z).Wiaz(2, Granica).Wiaz(3, WierszyRetencjiNaZasilacz - 1);
            if (Q.Wykonaj() != SQLITE_DONE)
                return;
            // A supply with more to delete is visited again before the next one.
            const int Usunieto = sqlite3_changes(Baza.Db);
            UsunietoWPrzebiegu = UsunietoWPrzebiegu || Usunieto > 0;
            // Fewer than 1000 deleted rows mean the supply is finished. Exactly 1000 keep the
            // cursor in place, so one supply with a long backlog can use all 16 turns of a cycle.
            if (Usunieto < WierszyRetencjiNaZasilacz)
                ++KursorRetencji;
        }
    }
};

QString TStore::DomyslnaSciezka()
{
    // $XDG_DATA_HOME, else ~/.local/share (QStandardPaths would add the application's name).
    QString Baza = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative path is ignored, since the store would then depend on the working directory.
    if (Baza.isEmpty() || !QDir::isAbsolutePath(Baza))
        Baza = QDir::homePath() + QStringLiteral("/.local/share");
    return Baza + QStringLiteral("/vantrel/store.sqlite");
}

bool TStore::Zajety(const QString &ASciezka)
{
    const QByteArray PlikBlokady = QFile::encodeName(QFileInfo(ASciezka).absoluteFilePath() + QStringLiteral(".lock"));
    // Opened without O_CREAT: a missing lock file means no writer, and asking must not create one.
    // Failures other than a refused lock also give false.
    const int Fd = ::open(PlikBlokady.constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return false;
    // A shared lock is refused only while a writer holds its exclusive one.
    const bool Zajety = ::flock(Fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(Fd); // releases the shared lock if it was granted
    return Zajety;
}

TStore::TStore(QObject *AParent) : QObject(AParent) {}

TStore::~TStore()
{
    Zamknij();
}

// Everything is built in a local object that becomes FWatek only at the end. An early return
// destroys it, which closes the database and releases the lock, and the store stays closed,
// because any previous one was closed first.
bool TStore::Otworz(const QString &ASciezka, const TOpcjeStore &AOpcje, QString *ABlad)
{
    Zamknij();
    auto W = std::make_unique<TStoreWatek>();
    W->Wlasciciel = this;
    W->Opcje = AOpcje;
    // A limit of 0 would drop every sample on arrival, and a period of 0 would keep the loop
    // spinning.
    W->Opcje.MaksKolejki = qMax(1, W->Opcje.MaksKolejki);
    W->Opcje.OkresZapisuMs = qBound(1, W->Opcje.OkresZapisuMs, 3600000);
    auto Blad = [ABlad](const QString &AT) {
        if (ABlad)
            *ABlad = AT;
        return false;
    };
    const QString Sciezka = QFileInfo(ASciezka).absoluteFilePath();
    if (!QDir().mkpath(QFileInfo(Sciezka).absolutePath()))
        return Blad(tr("Nie można utworzyć folderu magazynu %1.").arg(QFileInfo(Sciezka).absolutePath()));

    // One writer per store: an exclusive flock held for the writer's life. The kernel drops it
    // with the process, so a killed writer never leaves a stale lock behind.
    const QByteArray PlikBlokady = QFile::encodeName(Sciezka + QStringLiteral(".lock"));
    W->FdBlokady = ::open(PlikBlokady.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (W->FdBlokady < 0)
        return Blad(tr("Nie można utworzyć blokady magazynu %1: %2.")
                        .arg(QFile::decodeName(PlikBlokady), QString::fromLocal8Bit(std::strerror(errno))));
    // Taken before the database is opened, so a second writer is turned away before it can change
    // the journal mode or migrate the file.
    if (::flock(W->FdBlokady, LOCK_EX | LOCK_NB) != 0) {
        char Pid[32] = {};
        const ssize_t n = ::pread(W->FdBlokady, Pid, sizeof Pid - 1, 0);
        const QString Kto = n > 0 ? QString::fromLatin1(Pid, int(n)).trimmed() : QStringLiteral("?");
        return Blad(tr("Magazyn %1 jest już zapisywany przez inny proces (pid %2); drugi zapisujący nie zostanie uruchomiony.")
                        .arg(Sciezka, Kto));
    }
    const QByteArray MojPid = QByteArray::number(qint64(::getpid())) + '\n';
    // The file is emptied first, or a shorter pid would leave old digits behind: "99" written over
    // "12345" would read as 99 followed by 45.
    if (::ftruncate(W->FdBlokady, 0) == 0 && ::pwrite(W->FdBlokady, MojPid.constData(), size_t(MojPid.size()), 0) < 0) {
        // the pid is only a hint for the message of a second writer
    }

    QString B;
    if (!W->Baza.Otworz(Sciezka, true, &B))
        return Blad(B);
    // A file that is no store, or a newer one, is left exactly as it is.
    if (const int V = W->Baza.Wersja(); V < 0)
        return Blad(tr("Plik %1 nie jest magazynem albo jest uszkodzony: %2.").arg(Sciezka, W->Baza.Komunikat()));
    else if (V > WersjaSchematuStore)
        return Blad(tr("Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).").arg(Sciezka).arg(V).arg(WersjaSchematuStore));
    // WAL: readers never block the writer nor the writer them. FULL: each commit's WAL frames
    // reach the disk, so a power cut loses at most the batch being written.
    if (W->Baza.Exec("PRAGMA journal_mode = WAL") != SQLITE_OK || W->Baza.Exec("PRAGMA synchronous = FULL") != SQLITE_OK) {
        return Blad(tr("Plik %1 nie jest magazynem albo jest uszkodzony: %2.").arg(Sciezka, W->Baza.Komunikat()));
    }
    {
        // SQLite can answer the switch without an error and still keep the old mode, so the mode
        // in force is read back.
        TZapytanie Q(W->Baza.Db, "PRAGMA journal_mode");
        if (Q.Krok() != SQLITE_ROW || Q.Tekst(0).compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            return Blad(tr("Plik %1 nie jest magazynem albo jest uszkodzony: %2.").arg(Sciezka, W->Baza.Komunikat()));
    }
    // After a checkpoint the WAL is cut back, so a burst leaves no large file behind.
    W->Baza.Exec("PRAGMA journal_size_limit = 67108864");
    if (!MigrujStore(W->Baza, &B))
        return Blad(B);

    {
        // The maps are filled before the thread starts, so no lock is needed. The key does not use
        // AdresTcp, so it stays empty here. With ids 1, 2 and 5 stored, the next new supply gets
        // 6.
        TZapytanie Q(W->Baza.Db, "SELECT id, grp, name, address, link FROM supplies");
        while (Q.Krok() == SQLITE_ROW) {
            TTozsamoscZasilacza T{Q.Tekst(1), Q.Tekst(2), quint8(Q.Int(3)), Q.Tekst(4), {}};
            W->Id.insert(Klucz(T), Q.Int(0));
            W->NastepneId = qMax(W->NastepneId, Q.Int(0) + 1);
        }
        TZapytanie P(W->Baza.Db, "SELECT supply, ring, last_index, last_seconds, t FROM sync_positions WHERE t > 0");
        while (P.Krok() == SQLITE_ROW)
            W->Pozycje.insert({P.Int(0), int(P.Int(1))}, {quint16(P.Int(2)), quint32(P.Int(3)), ZMs(P.Int(4))});
    }
    // The thread holds a pointer to the object on the heap, which stays valid when the unique_ptr
    // is moved.
    W->Start();
    FWatek = std::move(W);
    return true;
}

void TStore::Zamknij()
{
    if (!FWatek)
        return;
    // Gives queued entries up to ten seconds. Zatrzymaj then still lets the thread write the rest,
    // until the queues are empty or a write fails, so closing can take longer.
    Flush(10000);
    FWatek->Zatrzymaj();
    FWatek.reset();
}

bool TStore::Otwarty() const
{
    return FWatek != nullptr;
}

QString TStore::Sciezka() const
{
    return FWatek ? FWatek->Baza.Sciezka : QString();
}

// Returns the id at once, before its row is on disk. Ids start at 1, so 0 means the store is
// closed. Rows queued with the returned id come after the supply row, as the foreign data needs.
qint64 TStore::Zasilacz(const TTozsamoscZasilacza &ATozsamosc)
{
    if (!FWatek)
        return 0;
    const QString K = Klucz(ATozsamosc);
    qint64 Id = 0;
    {
        std::lock_guard L(FWatek->M);
        Id = FWatek->Id.value(K, 0);
        if (Id == 0) {
            Id = FWatek->NastepneId++;
            FWatek->Id.insert(K, Id);
        }
    }
    // Also for a known id: the converter address may have changed.
    FWatek->Dodaj({0, TWpisZasilacza{Id, ATozsamosc, QDateTime::currentMSecsSinceEpoch()}}, false);
    return Id;
}

void TStore::DodajProbke(const TProbka &AProbka)
{
    if (FWatek)
        FWatek->Dodaj({0, AProbka}, true);
}

void TStore::DodajZmiane(const TZmianaStanu &AZmiana)
{
    if (FWatek)
        FWatek->Dodaj({0, AZmiana}, false);
}

void TStore::DodajRekordy(qint64 AZasilacz, TPierscienStore APierscien, const TRej &ANaglowek,
                          const QVector<TRekordPierscienia> &ARekordy, const std::optional<TPozycjaSynchronizacji> &APozycja)
{
    if (!FWatek)
        return;
    if (APozycja) {
        std::lock_guard L(FWatek->M);
        // Pozycja answers with this value immediately, so the next synchronisation can go on from
        // it without waiting for the write.
        FWatek->Pozycje.insert({AZasilacz, int(APierscien)}, *APozycja);
    }
    FWatek->Dodaj({0, TWpisRekordow{AZasilacz, APierscien, ANaglowek, ARekordy, APozycja}}, false);
}

void TStore::DodajLuke(const TLuka &ALuka)
{
    if (FWatek)
        FWatek->Dodaj({0, ALuka}, false);
}

std::optional<TPozycjaSynchronizacji> TStore::Pozycja(qint64 AZasilacz, TPierscienStore APierscien) const
{
    if (!FWatek)
        return std::nullopt;
    std::lock_guard L(FWatek->M);
    const auto It = FWatek->Pozycje.constFind({AZasilacz, int(APierscien)});
    if (It == FWatek->Pozycje.constEnd())
        return std::nullopt;
    return *It;
}

// Waits until everything queued before the call is written or dropped; later entries are not
// waited for. Returns false on timeout, on a failed write or when closed. Calling it on the writer
// thread would only run into the timeout, since that thread does the work.
bool TStore::Flush(int AMs)
{
    if (!FWatek)
        return false;
    std::unique_lock L(FWatek->M);
    const quint64 Do = FWatek->Numer;
    FWatek->Pilne = true;
    FWatek->Cv.notify_one();
    const auto Koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(AMs);
    while (!FWatek->Zrobione(Do)) {
        if (FWatek->CvGotowe.wait_until(L, Koniec) == std::cv_status::timeout)
            return FWatek->Zrobione(Do);
        if (FWatek->Stan.Blad && !FWatek->Zrobione(Do))
            return false;
        // One batch may not reach the last awaited entry, and the loop has cleared the flag by
        // now, so the next batch is requested as well.
        FWatek->Pilne = true;
        FWatek->Cv.notify_one();
    }
    return true;
}

TStore::TStan TStore::Stan() const
{
    if (!FWatek)
        return {};
    std::lock_guard L(FWatek->M);
    return FWatek->Stan;
}
