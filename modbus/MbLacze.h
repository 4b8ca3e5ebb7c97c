#pragma once
// One worker thread per physical connection (a serial port or a TCP endpoint). It serves the
// queues of the attached devices in rotation, talks to the wire through three transport
// operations of its subclass and hands every result to the main thread, waiting until the
// main thread has run it.
//
// Writing a transport (TMbLaczeCom, TMbLaczeTcp, test doubles):
//  - The constructor of the subclass sets its own fields and then calls Uruchom() to start
//    the thread. Its destructor calls ZatrzymajWatek() first, so that the thread never runs
//    on a half-destroyed object.
//  - Wyslij(), Czytaj() and PoBledzie() run on the link thread and may throw (EModbus or
//    anything derived from std::exception); the thread turns that into OnErrException.
//      Wyslij: make the transport ready and write FZadanie.ZadDane (ZadDoWyslania bytes);
//              false = not ready now, nothing sent (counted as a don't-ask pass).
//      Czytaj: read up to AIlosc bytes into FBufRX at AOffset within TimeOut(); AOdebrano =
//              bytes that arrived. FBufRX may be shorter than AOffset + AIlosc (it is cut to
//              the reply after every good exchange): grow it as needed.
//      PoBledzie: recover after a failed attempt (close and wait, or set NiePytaj).
//  - Optional hooks, also on the link thread, never throw (an exception is logged and dropped):
//      Bezczynnosc(): no request for more than three preview periods; called on every idle
//              100 ms pass, so it must be cheap when already closed (serial: close the port
//              and step the rate back; TCP: RozlaczTcp).
//      NastepnyKandydat(): after an exception, or after a time-out/data error when no good
//              reply came for more than FCzasBezOdpowiedzi (5000) ms (serial automatic mode: close the port so the
//              next Wyslij opens the next rate/port candidate).
//      KoniecPracy(): the thread is leaving its loop (serial: close the port).
//      CzekajNaCisze(): after a time-out or a rejected frame, before the next transmission:
//              wait (bounded) until the line has been quiet for a guard time and drop what
//              came meanwhile, so that a late reply is not taken for the next request's.
//  - Sleep with Uspij(): it returns early once the link is asked to stop.
//  - FPrzelacz is set by SetTimeOut() on a serial link; the serial Wyslij consumes it.
//  - NiePytaj()/SetNiePytaj() and Tick() may be used from any thread; Master()->TakieLacze()
//    is safe from the link thread (AUTO port search).
//  - Fields the subclass adds and the main thread writes (rate, parity...) must be atomic or
//    locked: the link thread reads them at the next Wyslij.
//  - Never touch a device, its window or a callback from the link thread: that is what the
//    main-thread steps are for.
//  - The steps reach the main thread through a socket notifier: an event loop run with
//    QEventLoop::ExcludeSocketNotifiers holds every link until it returns.
#include "KonfigLacza.h"
#include "MbTypy.h"
#include "MbZamek.h"
#include "PodsluchLacza.h"
#include "StatystykaLacza.h"

#include <QThread>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

class QSocketNotifier;

namespace Modbus {
// Sleeps while *AStan == AWartosc (or until woken); wakes one sleeper.
void FutexCzekaj(std::atomic<int> *AStan, int AWartosc);
void FutexBudz(std::atomic<int> *AStan);
static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free);
} // namespace Modbus

class TMbLacze : public QThread
{
public:
    ~TMbLacze() override;

    // Alive from creation until the thread's main loop has ended.
    bool Zyje() const { return FZyje.load(); }
    // Termination has been asked (last device detached or shutdown); the master no longer
    // finds such a link.
    bool Konczy() const { return FKonczy.load(); }
    TTypLacza Typ() const { return FTyp; }
    TMbMaster *Master() const { return FMaster; }

    quint32 TimeOut() const { return FTimeOut.load(); }
    void SetTimeOut(quint32 ATimeOut);
    quint32 Przerwa() const { return FPrzerwa.load(); }
    void SetPrzerwa(quint32 APrzerwa) { FPrzerwa.store(APrzerwa); }
    quint8 Powtorz() const { return FPowtorz.load(); }
    void SetPowtorz(quint8 APowtorz) { FPowtorz.store(APowtorz); }

    // The link's settings as one value (the other kind's fields at their fixed values).
    virtual TKonfigLacza Konfig() const;
    // Takes what of AKonfig is not the link's identity: line settings, diagnostic port, time-out,
    // pause and retransmissions (a new rate or time-out reopens a serial port, as their setters do).
    virtual void UstawKonfig(const TKonfigLacza &AKonfig);

    // Don't-ask period: remaining milliseconds, 0 when none (reading clears an expired one).
    quint32 NiePytaj();
    void SetNiePytaj(quint32 AMs);

    // Raised once on the main thread when the thread has ended. Must not throw.
    TMbLaczeEvent OnKoniec;

    // Main thread only.
    void PodlaczUrzadzenie(TMbUrzadzenie *AUrzadzenie);
    void OdlaczUrzadzenie(TMbUrzadzenie *AUrzadzenie);
    void OdlaczWszystkie();
    int IloscUrzadzen() const;
    // Asks the thread to end at the end of its current pass (also with devices attached).
    void Zakoncz();
    // Waits up to AMs (-1: no limit) for the thread to end, running main-thread events
    // meanwhile so that a thread blocked in a hand-over can finish. True when it has ended.
    bool CzekajNaKoniec(int AMs = -1);

    // 32-bit millisecond tick; differences are taken modulo 2^32.
    static quint32 Tick();

    // Exchange counters since the link was created; readable from any thread.
    const TStatystykaLacza &Statystyka() const { return FStatystyka; }
    // Any thread. The listener is kept alive here while the link may still call it; nullptr
    // removes it.
    void UstawPodsluch(std::shared_ptr<TPodsluchLacza> APodsluch);

protected:
    TMbLacze(TMbMaster *AMaster, TTypLacza ATyp);

    void Uruchom() { start(); }
    // Zakoncz() + CzekajNaKoniec(): for the destructors of subclasses.
    void ZatrzymajWatek();
    // Sleeps AMs or until the link is asked to stop.
    void Uspij(quint32 AMs);

    virtual bool Wyslij() = 0;
    virtual void Czytaj(quint32 AIlosc, quint32 AOffset, bool ADopisz, quint32 &AOdebrano) = 0;
    virtual void PoBledzie() = 0;

    virtual void Bezczynnosc() {}
    virtual void NastepnyKandydat() {}
    virtual void KoniecPracy() {}
    virtual void CzekajNaCisze() {}

    void run() override;

    TIdBytes FBufRX;
    quint32 FIleOdczytano = 0;
    TZadanie FZadanie;            // working copy of the request being served
    QString FMessage;             // first exception caught in the thread since the last good reply
    bool FBladOdOdpowiedzi = false;
    std::atomic<bool> FPrzelacz{false};
    quint32 FPrzerwaNiePytaj = 500;     // one don't-ask pass in ms
    quint32 FCzasBezOdpowiedzi = 5000;  // no good reply for this long: NastepnyKandydat()
    bool FNiepewnaLinia = false;        // link thread: a late reply may still be on its way
    TStatystykaLacza FStatystyka;
    // For the link thread: what it sent or received, when a listener is set.
    void Podsluch(TRamkaLacza::TRodzaj ARodzaj, TRamkaLacza::TWerdykt AWerdykt, const QByteArray &ADane,
                  const QString &AOpis = {});

private:
    friend class TMbUrzadzenie;

    struct TSlot
    {
        TMbUrzadzenie *Urzadzenie = nullptr;
        quint64 Numer = 0; // attachment serial, so a reattached device is a new one
    };
    enum TRodzajBledu { rbDane, rbTimeOut, rbException };

    bool WezZadanie(int &AP);
    bool CrcOdebranych() const; // the CRC of the FIleOdczytano bytes received
    // True when the device's queue became empty.
    bool ZakonczZadanie(int AP);
    void Proba(int AP, quint32 &ATStart, quint32 &ATGood);
    quint32 NajdluzszyOkres() const;

    // Runs AKrok on the main thread while this thread waits; returns what it threw. The step
    // is taken by reference (no copy, nothing allocated).
    using TKrok = void (*)(void *AKontekst);
    std::exception_ptr Synchronizuj(TKrok AKrok, void *AKontekst);
    template <typename F> std::exception_ptr Synchronizuj(F &AKrok)
    {
        return Synchronizuj([](void *AK) { (*static_cast<F *>(AK))(); }, &AKrok);
    }
    template <typename F> void SyncKrok(F &&AKrok) // rethrows here
    {
        if (auto blad = Synchronizuj(AKrok))
            std::rethrow_exception(blad);
    }
    template <typename F> void SyncZdarzenie(F &&AKrok) // logs and drops
    {
        if (auto blad = Synchronizuj(AKrok))
            ZalogujZdarzenie(blad);
    }
    static void ZalogujZdarzenie(const std::exception_ptr &ABlad);
    // Main thread: runs the step this thread is waiting for, if there is one.
    void PrzyjmijKrok();
    // Link thread: wakes the main thread (a step is waiting, or the loop has ended).
    void Budz();
    bool ZadanieAktualne() const;

    void SyncOdpowiedz();
    void SyncNiePytaj();
    void SyncOdebrano();
    void SyncBlad(TRodzajBledu ARodzaj, bool AWyczerpane);
    void SyncTimeOut(bool AWyczerpane) { SyncBlad(rbTimeOut, AWyczerpane); }
    void SyncErrDane(bool AWyczerpane) { SyncBlad(rbDane, AWyczerpane); }
    void SyncErrException(bool AWyczerpane) { SyncBlad(rbException, AWyczerpane); }
    void SyncKolejkaPusta();
    void SyncKoniec();

    const TTypLacza FTyp;
    TMbMaster *const FMaster;
    std::atomic<quint32> FTimeOut{0};
    std::atomic<quint32> FPrzerwa{0};
    std::atomic<quint8> FPowtorz{0};
    std::atomic<bool> FZyje{true};
    std::atomic<bool> FKonczy{false};
    std::atomic<quint32> FNiePytaj{0};
    std::atomic<quint32> FNiePytajStart{0};

    TMbZamek FSync; // guards FListaUrzadzen and every attached device's queue
    TMbZdarzenie FRuszaj;
    QVector<TSlot> FListaUrzadzen;

    // Where FZadanie came from: slot and attachment serial (read on the main thread
    // during a hand-over), and the queued request itself, whose callback is called from there
    // (FZadanie is a copy without it: a callback copied per request allocates).
    int FZadaniePoz = -1;
    quint64 FZadanieSlot = 0;
    std::shared_ptr<TZadanie> FZadanieZrodlo;
    bool FZakonczone = false; // the reply's step also finished the request

    std::atomic<bool> FPodsluchWl{false};
    std::mutex FPodsluchMutex;
    std::shared_ptr<TPodsluchLacza> FPodsluch;

    std::mutex FSenMutex;
    std::condition_variable FSen;

    // The main-thread hand-over: one step at a time per link. The step and its result pass
    // through FKrokStan (release/acquire, visible to thread checkers); FBudzik, an eventfd, wakes
    // the main thread's event loop through FBudzikNotifier, or CzekajNaKoniec directly. The link
    // thread sleeps on FKrokStan only when the step is not done yet.
    enum : int { ksBrak = 0, ksCzeka = 1, ksTrwa = 2, ksGotowy = 3, ksSpi = 0x10 /* the link thread sleeps */ };
    std::atomic<int> FKrokStan{ksBrak};
    TKrok FKrok = nullptr;
    void *FKrokKontekst = nullptr;
    std::exception_ptr FKrokBlad;
    int FBudzik = -1;
    QSocketNotifier *FBudzikNotifier = nullptr;
    std::atomic<bool> FKoniecPetli{false};
};
