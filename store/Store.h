#pragma once
// The embedded history store: one SQLite file (WAL) written by one process and read by any
// number. TStore is the writer: every Dodaj* call queues and returns at once; a thread of the
// store's own writes the queue in transactions. TStoreCzytnik is a reader (see StoreCzytnik.h).
//
// Times are UTC. A writer holds an exclusive flock on "<store>.lock" for its lifetime, so a
// second writer on the same file refuses; readers never take it.
#include "StoreTypy.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class TStoreWatek;

struct TOpcjeStore
{
    int DniRetencji = 400;      // samples older than this are deleted (0: kept for ever)
    int OkresZapisuMs = 1000;   // the queue is written at least this often
    int MaksKolejki = 500000;   // queued entries kept in memory while the disk refuses
    int OdstepBleduS = 60;      // BladZapisu at most this often
};

class TStore : public QObject
{
    Q_OBJECT
public:
    // $XDG_DATA_HOME/vantrel/store.sqlite (~/.local/share/vantrel/store.sqlite).
    static QString DomyslnaSciezka();
    // Another process writes the store at ASciezka now (holds its lock): open it with a reader
    // only. Takes no lock and creates nothing.
    static bool Zajety(const QString &ASciezka);

    explicit TStore(QObject *AParent = nullptr);
    ~TStore() override; // Zamknij()

    // Opens or creates the store (folders included), brings its schema to the current
    // version and starts the store's thread. False with a message for the user in ABlad when
    // another writer holds the store, the file cannot be opened or is not a store.
    bool Otworz(const QString &ASciezka, const TOpcjeStore &AOpcje = {}, QString *ABlad = nullptr);
    // Writes what is queued (bounded wait), stops the thread and releases the lock.
    void Zamknij();
    bool Otwarty() const;
    QString Sciezka() const;

    // The id of a supply; the same identity always gives the same id (kept across restarts).
    // Returns at once: a new identity's row is queued like any other write. 0 when not open.
    qint64 Zasilacz(const TTozsamoscZasilacza &ATozsamosc);

    // Queued writes; they return at once and never touch the disk on the caller's thread.
    void DodajProbke(const TProbka &AProbka);
    void DodajZmiane(const TZmianaStanu &AZmiana);
    // Records of one ring from one sync, and where that sync ended, in one transaction (so a
    // restart continues from a position whose records are stored). ANaglowek: the header cell
    // the download built (kept with the position, it heads a .dat export). A record already
    // stored (same supply, ring, index, device seconds and check word) is skipped. ARekordy in
    // the order of the download's array (newest first): a .dat export keeps that order.
    void DodajRekordy(qint64 AZasilacz, TPierscienStore APierscien, const TRej &ANaglowek,
                      const QVector<TRekordPierscienia> &ARekordy,
                      const std::optional<TPozycjaSynchronizacji> &APozycja = std::nullopt);
    void DodajLuke(const TLuka &ALuka);

    // Where the last sync of a ring ended, as queued (the newest call wins, written or not).
    std::optional<TPozycjaSynchronizacji> Pozycja(qint64 AZasilacz, TPierscienStore APierscien) const;

    // Waits (at most AMs) until everything queued before the call is written. False when the
    // disk refused or time ran out (the queue is kept).
    bool Flush(int AMs = 10000);

    // Counters for the status and the metrics.
    struct TStan
    {
        qint64 Zapisanych = 0;  // entries written since open
        qint64 Odrzuconych = 0; // entries dropped because the queue was full
        int WKolejce = 0;       // entries waiting
        bool Blad = false;      // the last write failed
    };
    TStan Stan() const;

signals:
    // Both are emitted on the store's thread: connect them with a receiver object (queued to
    // its thread), not a bare lambda.
    // A write failed (full disk, read-only folder...): at most once per OdstepBleduS; the
    // entries stay queued and are tried again.
    void BladZapisu(const QString &AKomunikat);
    // Writes succeed again after BladZapisu.
    void ZapisWznowiony();

private:
    std::unique_ptr<TStoreWatek> FWatek;
};
