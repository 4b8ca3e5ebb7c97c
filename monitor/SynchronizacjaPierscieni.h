#pragma once
// Ring sync: every so often the records a supply's panel wrote since the last sync (event
// history and registration rings) and its supply-side history are fetched by the download's
// own state machine, started from where the last sync ended, on the supply's device queue
// between its preview reads, and appended to the store. One sync at a time per link.
#include "Monitor.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTimer>

#include <deque>
#include <memory>

class TStore;
class TZapisMonitora;
class TPobieracz;
class TTabeleHistorii;
class TUrzadzenieMb;

class TSynchronizacjaPierscieni : public QObject
{
    Q_OBJECT
public:
    // AOkresMs: time between two syncs of a supply (0: never, Synchronizuj only).
    TSynchronizacjaPierscieni(TMonitor &AMonitor, TStore &AStore, TZapisMonitora &AZapis, qint64 AOkresMs,
                              QObject *AParent = nullptr);
    ~TSynchronizacjaPierscieni() override;

    // Queues a sync of every supply now.
    void Synchronizuj();
    // Syncs waiting or running.
    int Oczekujace() const;
    // A download without progress for this long is given up (tried again at the next sync).
    int LimitCiszyMs = 30000;

    // One line for the log per ring synced or failed.
    std::function<void(const QString &)> OnKomunikat;

private:
    struct TZadanie;
    void Start();
    void Nastepny(TMbLacze *ALacze);
    void Krok(TZadanie &AZ);
    void PoPobraniu(TZadanie &AZ);
    void Zakoncz(TMbLacze *ALacze, const QString &AKomunikat);
    void Sprawdz();

    TMonitor &FMonitor;
    TStore &FStore;
    TZapisMonitora &FZapis;
    QTimer FOkres, FStraz;
    QHash<TMbLacze *, std::deque<TWpisZasilacza>> FKolejki;
    QHash<TMbLacze *, std::shared_ptr<TZadanie>> FBiezace;
};
