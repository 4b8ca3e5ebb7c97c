/*
 * Serves simulated Modbus RTU slaves to masters over TCP sockets and pseudo-terminals, from one
 * dedicated thread. Incoming bytes are cut into frames by TSymKanal; TSymSilnik::Ramka finds the
 * addressed device, applies the configured faults and hands the reply back to the channel, which
 * queues it until its planned time. TSymulator is the outward face: its calls on lines and devices
 * go through Wykonaj, which queues a function for the simulator's thread and blocks until it has
 * run, so that state needs no locks of its own. The request counter is atomic and is read directly
 * instead. The engine's constructor waits until the thread has created its event objects, so work
 * can be handed over as soon as it returns.
 */
#include "Symulator.h"

#include "Crc16.h"
#include "SymPrzewod.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <deque>
#include <fcntl.h>
#include <map>
#include <random>
#include <termios.h>
#include <unistd.h>

namespace {

// Length of a request frame from its first bytes: >0 known, 0 unknown (wait for silence),
// -1 not enough bytes yet to tell.
int DlugoscZadania(const QByteArray &b)
{
    // The function code is the second byte, so a single byte decides nothing yet.
    if (b.size() < 2)
        return -1;
    switch (static_cast<std::uint8_t>(b[1])) {
    case 0x01: case 0x02: case 0x03: case 0x04: case 0x05: case 0x06:
        return 8;
    case 0x0F: case 0x10:
        // Byte 6 counts the data bytes; around them stand 7 header bytes and 2 CRC bytes. A write
        // of two registers carries 4 data bytes, so the frame is 13 long.
        return b.size() < 7 ? -1 : 9 + static_cast<std::uint8_t>(b[6]);
    case 0x41:
        return 6;
    case 0x42:
        return 5;
    case 0x43:
        return 4;
    default:
        return 0;
    }
}

} // namespace

// One byte stream towards a master: a TCP client of a converter or a pseudo-terminal.
// Splits it into request frames and sends the replies in order, each at the time the
// emulated line's schedule gives it. The reply timer is a timerfd on the monotonic clock
// (a QTimer rounds to whole milliseconds), woken through the simulator's own event loop.
class TSymKanal : public QObject
{
public:
    using TPisz = std::function<void(const QByteArray &)>;
    using TRamka = std::function<void(TSymKanal *, const QByteArray &)>;

    TSymKanal(QObject *rodzic, int ciszaMs, int baud, int bity, TPisz pisz, TRamka ramka)
        : QObject(rodzic), FPisz(std::move(pisz)), FRamka(std::move(ramka))
    {
        FHarmonogram.Ustaw(baud, bity);
        FCisza.setSingleShot(true);
        FCisza.setInterval(ciszaMs);
        QObject::connect(&FCisza, &QTimer::timeout, this, [this] { Cisza(); });
        // Non-blocking, so that the read in the handler cannot stall the thread if the expiry has
        // already been consumed.
        FZegarFd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (FZegarFd >= 0) {
            FZegarN = new QSocketNotifier(FZegarFd, QSocketNotifier::Read, this);
            QObject::connect(FZegarN, &QSocketNotifier::activated, this, [this] {
                // The read clears the expiry count; without it the descriptor stays readable and
                // the notifier fires again and again.
                std::uint64_t n = 0;
                [[maybe_unused]] const auto r = ::read(FZegarFd, &n, sizeof n);
                Wysylaj();
            });
        } else {
            // no timerfd: whole milliseconds, as good as a QTimer gets
            FZapas.setSingleShot(true);
            FZapas.setTimerType(Qt::PreciseTimer);
            QObject::connect(&FZapas, &QTimer::timeout, this, [this] { Wysylaj(); });
        }
    }
    ~TSymKanal() override
    {
        // The notifier has to go before its descriptor is closed, or the event loop would still be
        // watching a closed number.
        delete FZegarN;
        if (FZegarFd >= 0)
            ::close(FZegarFd);
    }

    void UstawCisze(int ms) { FCisza.setInterval(ms); }
    void UstawLacze(int baud, int bity) { FHarmonogram.Ustaw(baud, bity); }
    const TSymCzasyLinii &Czasy() const { return FCzasy; }
    void ZerujCzasy()
    {
        FCzasy = {};
        FOstatnioWyslane = 0; // the pause before the next request is no master's turn-around
    }

    void Dane(const QByteArray &b)
    {
        // An empty buffer means a new frame starts here. Later chunks of the same frame must not
        // move the start stamp.
        if (FBufor.isEmpty()) {
            // the first byte of a frame: when the master put it on the line
            const qint64 teraz = SymPrzewod::TerazNs();
            // Non-zero only while a reply has gone out and no request has followed it, so the
            // first request ever and one sent before the reply are not counted as gaps.
            if (FOstatnioWyslane > 0) {
                const qint64 przerwa = teraz - FOstatnioWyslane;
                // If the line is free from 10 ms, a byte at 12 ms costs 2 ms. A byte at 9 ms came
                // early and counts as 0, not as a negative loss.
                const qint64 strata = std::max<qint64>(0, teraz - FHarmonogram.WolneOd());
                ++FCzasy.Przerwy;
                FCzasy.PrzerwaNs += przerwa;
                FCzasy.PrzerwaMaxNs = std::max(FCzasy.PrzerwaMaxNs, przerwa);
                FCzasy.StrataNs += strata;
                FCzasy.StrataMaxNs = std::max(FCzasy.StrataMaxNs, strata);
                FOstatnioWyslane = 0;
            }
            FPoczatek = teraz;
        }
        FBufor += b;
        // One chunk may hold several requests, or the end of one and the start of the next, so
        // frames are cut off until the rest is too short.
        for (;;) {
            const int n = DlugoscZadania(FBufor);
            // Covers both "too few bytes" and "length unknown"; the latter stays in the buffer for
            // Cisza to settle.
            if (n <= 0 || FBufor.size() < n)
                break;
            const QByteArray r = FBufor.left(n);
            FBufor.remove(0, n);
            // Must be set before FRamka runs, because Wyslij is called from inside it and plans
            // the reply from this time.
            FGotowe = FHarmonogram.Zadanie(FPoczatek, n);
            ++FCzasy.Zadania;
            if (Modbus::SprawdzCrc(r))
                FRamka(this, r);
            else
                FBufor.clear(); // a damaged frame: the rest up to the next silence belongs to it
        }
        if (FBufor.size() > 512)
            FBufor.clear(); // no RTU frame is this long: noise without a pause
        // Each chunk that leaves a remainder restarts the wait. A timer still running after the
        // buffer has emptied does no harm: Cisza then finds nothing, and a new partial frame
        // restarts it.
        if (!FBufor.isEmpty())
            FCisza.start();
    }

    // The reply to the request just handed over, the device reacting after AReakcjaNs.
    void Wyslij(const QByteArray &b, qint64 AReakcjaNs)
    {
        FKolejka.push_back({FHarmonogram.Odpowiedz(FGotowe, AReakcjaNs, b.size()), b});
        Planuj();
    }

private:
    void Cisza()
    {
        // a frame of a function whose length is not known: everything up to the silence
        if (FBufor.size() >= 4 && DlugoscZadania(FBufor) == 0) {
            FGotowe = FHarmonogram.Zadanie(FPoczatek, FBufor.size());
            ++FCzasy.Zadania;
            if (Modbus::SprawdzCrc(FBufor))
                FRamka(this, FBufor);
        }
        FBufor.clear();
    }
    void Planuj()
    {
        if (FKolejka.empty())
            return;
        // Only the front is timed, so replies leave in the order they were queued.
        const qint64 kiedy = FKolejka.front().first;
        // Wysylaj ends by calling this method again, but each such round sends at least the
        // overdue front, so the mutual calls end with the queue.
        if (kiedy <= SymPrzewod::TerazNs()) {
            Wysylaj();
            return;
        }
        if (FZegarFd >= 0) {
            itimerspec t{};
            // The time is absolute, split into seconds and nanoseconds: 2500000000 becomes 2 s and
            // 500000000 ns. It lies in the future here, so it is never the zero that would disarm
            // the timer.
            t.it_value.tv_sec = static_cast<time_t>(kiedy / 1000000000);
            t.it_value.tv_nsec = static_cast<long>(kiedy % 1000000000);
            ::timerfd_settime(FZegarFd, TFD_TIMER_ABSTIME, &t, nullptr);
        } else if (!FZapas.isActive()) {
            // Rounded up, so 1.2 ms left gives 2 ms and the timer does not aim before the planned
            // time. If it still fires too soon, Wysylaj sends nothing and plans again.
            FZapas.start(static_cast<int>((kiedy - SymPrzewod::TerazNs() + 999999) / 1000000));
        }
    }
    void Wysylaj()
    {
        for (;;) {
            if (FKolejka.empty())
                break;
            const qint64 kiedy = FKolejka.front().first;
            const qint64 teraz = SymPrzewod::TerazNs();
            if (kiedy > teraz)
                break;
            // Taken before the write, so the time the write itself needs is not counted as
            // lateness.
            const qint64 spoznienie = teraz - kiedy;
            FPisz(FKolejka.front().second);
            FKolejka.pop_front();
            // Read again after the write: the master's gap starts once the reply has been handed
            // over.
            FOstatnioWyslane = SymPrzewod::TerazNs();
            ++FCzasy.Odpowiedzi;
            FCzasy.SpoznienieNs += spoznienie;
            FCzasy.SpoznienieMaxNs = std::max(FCzasy.SpoznienieMaxNs, spoznienie);
        }
        Planuj();
    }

    TPisz FPisz;
    TRamka FRamka;
    QByteArray FBufor;
    QTimer FCisza, FZapas;
    int FZegarFd = -1;
    QSocketNotifier *FZegarN = nullptr;
    TSymHarmonogram FHarmonogram;
    // All in nanoseconds of SymPrzewod::TerazNs: first byte of the current frame, the schedule's
    // result for the last request, and the last reply sent (0 = no gap to measure).
    qint64 FPoczatek = 0, FGotowe = 0, FOstatnioWyslane = 0;
    // Planned send time and the bytes to send.
    std::deque<std::pair<qint64, QByteArray>> FKolejka;
    TSymCzasyLinii FCzasy;
};

// State of one line. Callbacks keep references to it, so it must stay at one address; the engine
// therefore holds it by unique_ptr.
struct TSymLinia
{
    TSymLiniaKonfig K;
    std::map<int, std::unique_ptr<TSymZasilacz>> Z;
    // Faults of single devices by address; Ramka combines them with the faults of the whole line
    // in K.Usterka.
    std::map<int, TSymUsterka> UsterkiZ;
    QTcpServer *Serwer = nullptr;
    quint16 Port = 0;
    bool Odrzuca = false;
    QTimer *Powrot = nullptr;
    QTcpSocket *Klient = nullptr;
    // A child of the client's socket, deleted along with it, so whoever clears Klient must clear
    // this pointer too.
    TSymKanal *KanalTcp = nullptr;
    int PtyFd = -1, PtyPodtrzymanie = -1;
    QSocketNotifier *PtyN = nullptr;
    TSymKanal *KanalPty = nullptr;
    QString PtySciezka;
    // Atomic because TSymulator::Obsluzone reads it from the caller's thread without a hand-over.
    std::atomic<quint64> Obsluzone{0};
};

class TSymSilnik
{
public:
    // The random generator starts from the configured seed, so the same requests in the same order
    // meet the same random losses and garbage.
    explicit TSymSilnik(const TSymKonfig &k) : FK(k), FLos(k.Ziarno)
    {
        FBazaSek = CzasNaSekundy(k.Start.isValid() ? k.Start : QDateTime::currentDateTime());
        FPrzysp = k.Przyspieszenie > 0 ? k.Przyspieszenie : 1.0;
        FZegar.start();
        for (const TSymLiniaKonfig &lk : k.Linie) {
            auto l = std::make_unique<TSymLinia>();
            l->K = lk;
            // Keyed by address: a second device with the same address on a line replaces the
            // first.
            for (const TSymZasilaczKonfig &zk : lk.Zasilacze)
                l->Z[zk.Adres] = std::make_unique<TSymZasilacz>(zk, FBazaSek, k.Ziarno);
            FLinie.push_back(std::move(l));
        }
        // The hand-over to the simulator's thread is a queue under a mutex with an eventfd to
        // wake the thread's event loop: plain primitives that every thread checker sees.
        FBudzik = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        // Runs on the new thread before its event loop, so the context object, notifier and timer
        // belong to that thread and their slots run there.
        FWatek.FStart = [this] {
            FKontekst = new QObject;
            FBudzikN = new QSocketNotifier(FBudzik, QSocketNotifier::Read, FKontekst);
            QObject::connect(FBudzikN, &QSocketNotifier::activated, FKontekst, [this] { Obsluz(); });
            FTakt = new QTimer(FKontekst);
            QObject::connect(FTakt, &QTimer::timeout, FKontekst, [this] { KrokWszystkie(); });
            // Devices advance every half second even when no master asks them anything.
            FTakt->start(500);
            std::lock_guard<std::mutex> z(FM);
            FGotowy = true;
            FCv.notify_all();
        };
        // Runs on the same thread after the event loop has ended, so sockets, timers and notifiers
        // are deleted by the thread they belong to.
        FWatek.FKoniec = [this] {
            for (auto &l : FLinie)
                Zamknij(*l);
            delete FKontekst; // with the timer and the notifier
            FKontekst = nullptr;
            std::lock_guard<std::mutex> z(FM);
            FZakonczony = true;
            FCv.notify_all();
        };
        FWatek.setObjectName(QStringLiteral("vantrel-sim"));
        FWatek.start();
        // FKontekst is the parent of the servers and timers made later, so the constructor may not
        // return before it exists.
        std::unique_lock<std::mutex> z(FM);
        FCv.wait(z, [this] { return FGotowy; });
    }

    ~TSymSilnik()
    {
        FWatek.quit();
        FWatek.wait();
        {
            std::unique_lock<std::mutex> z(FM); // what the thread did is visible from here on
            FCv.wait(z, [this] { return FZakonczony; });
        }
        ::close(FBudzik);
    }

    void Wykonaj(const std::function<void()> &f)
    {
        // On the simulator's own thread waiting would be a deadlock, since nobody else could run
        // the queue; the function is called directly.
        if (QThread::currentThread() == &FWatek) {
            f();
            return;
        }
        bool gotowe = false;
        std::unique_lock<std::mutex> z(FM);
        // Both pointers lead to the caller's side of the call. They stay valid because the caller
        // does not return before the flag is set.
        FZlecenia.push_back({&f, &gotowe});
        const std::uint64_t jeden = 1;
        [[maybe_unused]] const auto n = ::write(FBudzik, &jeden, sizeof jeden);
        FCv.wait(z, [&] { return gotowe; });
    }

    void Obsluz()
    {
        // The counter is cleared before the queue is emptied. Several wake-ups may merge into one,
        // which is why the loop takes everything, and a job queued after the read wakes the loop
        // again.
        std::uint64_t x = 0;
        [[maybe_unused]] const auto n = ::read(FBudzik, &x, sizeof x);
        for (;;) {
            TZlecenie zl;
            {
                // The lock covers only the removal, not the job, so other threads can queue work
                // while a job runs.
                std::lock_guard<std::mutex> z(FM);
                if (FZlecenia.empty())
                    return;
                zl = FZlecenia.front();
                FZlecenia.pop_front();
            }
            (*zl.F)();
            // The flag is set under the mutex so the waiting caller cannot miss it. Once the lock
            // is released, that caller may return and the flag's memory is gone, so it must not be
            // touched afterwards.
            std::lock_guard<std::mutex> z(FM);
            *zl.Gotowe = true;
            // All callers share one condition variable, so all are woken and each checks its own
            // flag.
            FCv.notify_all();
        }
    }

    // Simulated time in seconds: the start, what had passed up to the last change of speed, and
    // the real time since then times the factor. At factor 60, two real seconds add 120.
    double Teraz() const
    {
        return FBazaSek + FPrzyspOd + static_cast<double>(FZegar.nsecsElapsed() - FBazaNs) / 1e9 * FPrzysp;
    }
    void UstawPrzyspieszenie(double x)
    {
        // The time so far is fixed at the old factor before the new one applies, so the clock does
        // not jump. Ten seconds at 60 are kept as 600; one second later at factor 1 it is 601.
        FPrzyspOd = Teraz() - FBazaSek;
        FBazaNs = FZegar.nsecsElapsed();
        FPrzysp = x > 0 ? x : 1.0;
    }

    void KrokWszystkie()
    {
        const double t = Teraz();
        for (auto &l : FLinie)
            for (auto &[a, z] : l->Z)
                z->Krok(t);
    }

    TSymLinia *Linia(int i) { return i >= 0 && i < static_cast<int>(FLinie.size()) ? FLinie[i].get() : nullptr; }
    int IleLinii() const { return static_cast<int>(FLinie.size()); }

    // The gap that ends a frame: 3.5 characters on the emulated wire, at least 15 ms on a
    // pty and 50 ms on TCP, where the network may split a frame into segments.
    int CiszaMs(const TSymLinia &l, bool tcp) const
    {
        // Ten bits at 9600 baud take 1.04 ms, so 3.5 characters round up to 4 ms and the floor of
        // 15 or 50 applies. At 1200 baud they need 30 ms, which beats the pty floor. Baud 0 leaves
        // just the floor.
        const double znak = l.K.Baud > 0 ? 1000.0 * l.K.BityZnaku / l.K.Baud : 0.0;
        return std::max(tcp ? 50 : 15, static_cast<int>(std::ceil(3.5 * znak)));
    }

    // ---- TCP ---------------------------------------------------------------------------
    quint16 StartTcp(TSymLinia &l, quint16 port)
    {
        if (l.Serwer)
            return l.Port;
        l.Serwer = new QTcpServer(FKontekst);
        if (!l.Serwer->listen(QHostAddress(FK.Nasluch), port)) {
            FBlad = l.Serwer->errorString();
            delete l.Serwer;
            l.Serwer = nullptr;
            return 0;
        }
        // With port 0 the system picks a port. The real number is kept so that Odrzucaj can listen
        // on the same one again.
        l.Port = l.Serwer->serverPort();
        QObject::connect(l.Serwer, &QTcpServer::newConnection, l.Serwer, [this, &l] { NowyKlient(l); });
        return l.Port;
    }

    void NowyKlient(TSymLinia &l)
    {
        while (l.Serwer && l.Serwer->hasPendingConnections()) {
            QTcpSocket *s = l.Serwer->nextPendingConnection();
            if (l.Odrzuca) {
                s->abort();
                s->deleteLater();
                continue;
            }
            RozlaczKlienta(l); // a converter serves one client: the newest wins
            l.Klient = s;
            // Without this the TCP stack may hold back small replies to merge them, which would
            // spoil their planned timing.
            s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            l.KanalTcp = new TSymKanal(
                s, CiszaMs(l, true), l.K.Baud, l.K.BityZnaku,
                [s](const QByteArray &b) {
                    // The client may have gone while the reply waited in the queue.
                    if (s->state() == QAbstractSocket::ConnectedState)
                        s->write(b);
                },
                [this, &l](TSymKanal *k, const QByteArray &r) { Ramka(l, k, r); });
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, &l] {
                // A replaced socket can still deliver signals until it is deleted; its bytes must
                // not reach the new client's channel.
                if (l.Klient == s && l.KanalTcp)
                    l.KanalTcp->Dane(s->readAll());
            });
            QObject::connect(s, &QTcpSocket::disconnected, s, [s, &l] {
                if (l.Klient == s) {
                    l.Klient = nullptr;
                    l.KanalTcp = nullptr;
                }
                s->deleteLater();
            });
        }
    }

    void RozlaczKlienta(TSymLinia &l)
    {
        if (!l.Klient)
            return;
        QTcpSocket *s = l.Klient;
        // Cleared before abort, which can emit disconnected at once; that handler then sees a
        // socket that is no longer the current client and leaves the line alone.
        l.Klient = nullptr;
        l.KanalTcp = nullptr;
        s->abort();
        s->deleteLater();
    }

    void Odrzucaj(TSymLinia &l, bool tak)
    {
        // not listening is what makes the peer's connect fail with "connection refused"
        l.Odrzuca = tak;
        if (!l.Serwer)
            return;
        if (tak) {
            // Stops listening only; a client already connected stays. Zerwij drops it separately.
            l.Serwer->close();
        } else if (!l.Serwer->isListening() && !l.Serwer->listen(QHostAddress(FK.Nasluch), l.Port)) {
            FBlad = l.Serwer->errorString();
        }
    }

    void Zerwij(TSymLinia &l, int sekundy)
    {
        RozlaczKlienta(l);
        Odrzucaj(l, true);
        // A timer left from an earlier break would end this one too soon.
        delete l.Powrot;
        l.Powrot = nullptr;
        // With zero or less no timer is made, and the line refuses until Podlacz or Odrzucaj lifts
        // it.
        if (sekundy > 0) {
            l.Powrot = new QTimer(FKontekst);
            l.Powrot->setSingleShot(true);
            QObject::connect(l.Powrot, &QTimer::timeout, FKontekst, [this, &l] { Odrzucaj(l, false); });
            l.Powrot->start(sekundy * 1000);
        }
    }

    // ---- pseudo-terminal ---------------------------------------------------------------
    QString StartPty(TSymLinia &l)
    {
        if (l.PtyFd >= 0)
            return l.PtySciezka;
        const int fd = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (fd < 0 || ::grantpt(fd) != 0 || ::unlockpt(fd) != 0) {
            // The message is taken before close, which may change errno.
            FBlad = QString::fromLocal8Bit(strerror(errno));
            if (fd >= 0)
                ::close(fd);
            return {};
        }
        char nazwa[128] = {};
        if (::ptsname_r(fd, nazwa, sizeof nazwa) != 0) {
            FBlad = QString::fromLocal8Bit(strerror(errno));
            ::close(fd);
            return {};
        }
        // Holding the slave open keeps the master from seeing a hang-up (and spinning on it)
        // while no program has the line open.
        const int podtrzymanie = ::open(nazwa, O_RDWR | O_NOCTTY);
        // Raw mode matters because frames are binary: a terminal's default settings would echo
        // bytes back and translate carriage returns and line feeds.
        termios t{};
        if (podtrzymanie >= 0 && ::tcgetattr(podtrzymanie, &t) == 0) {
            ::cfmakeraw(&t);
            ::tcsetattr(podtrzymanie, TCSANOW, &t);
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        l.PtyFd = fd;
        l.PtyPodtrzymanie = podtrzymanie;
        l.PtySciezka = QString::fromLocal8Bit(nazwa);
        l.KanalPty = new TSymKanal(
            FKontekst, CiszaMs(l, false), l.K.Baud, l.K.BityZnaku,
            [fd](const QByteArray &b) {
                // A write may take just part of the reply, so it goes on from the offset reached.
                qsizetype o = 0;
                while (o < b.size()) {
                    const ssize_t n = ::write(fd, b.constData() + o, static_cast<size_t>(b.size() - o));
                    if (n <= 0)
                        break; // nobody drains the line: the reply is lost, as on a dead bus
                    o += n;
                }
            },
            [this, &l](TSymKanal *k, const QByteArray &r) { Ramka(l, k, r); });
        l.PtyN = new QSocketNotifier(fd, QSocketNotifier::Read, FKontekst);
        QObject::connect(l.PtyN, &QSocketNotifier::activated, FKontekst, [&l] {
            char b[512];
            // Reads until nothing is left. This relies on the descriptor being non-blocking;
            // otherwise the last read would halt the whole simulator.
            for (;;) {
                const ssize_t n = ::read(l.PtyFd, b, sizeof b);
                if (n <= 0)
                    break;
                if (l.KanalPty)
                    l.KanalPty->Dane(QByteArray(b, static_cast<qsizetype>(n)));
            }
        });
        return l.PtySciezka;
    }

    // Used by Stop and again when the thread ends. Pointers and descriptors are reset on the way,
    // so a second call finds nothing to close and the line can be started anew.
    void Zamknij(TSymLinia &l)
    {
        RozlaczKlienta(l);
        delete l.Powrot;
        l.Powrot = nullptr;
        delete l.Serwer;
        l.Serwer = nullptr;
        delete l.PtyN;
        l.PtyN = nullptr;
        delete l.KanalPty;
        l.KanalPty = nullptr;
        if (l.PtyFd >= 0)
            ::close(l.PtyFd);
        if (l.PtyPodtrzymanie >= 0)
            ::close(l.PtyPodtrzymanie);
        l.PtyFd = l.PtyPodtrzymanie = -1;
    }

    // ---- one request -------------------------------------------------------------------
    void Ramka(TSymLinia &l, TSymKanal *k, const QByteArray &r)
    {
        // A plain char may be signed; without the cast, address 200 would turn negative and match
        // no device.
        const int adres = static_cast<std::uint8_t>(r[0]);
        const double t = Teraz();
        if (adres == 0) { // broadcast: every device acts, none answers
            for (auto &[a, z] : l.Z) {
                z->Krok(t);
                z->Obsluz(r);
            }
            return;
        }
        auto it = l.Z.find(adres);
        // An address nobody owns gets no answer, as on a real bus, and is not counted.
        if (it == l.Z.end())
            return;
        TSymZasilacz &z = *it->second;
        // Counted before the faults, so requests met with silence or a lost reply are included.
        // Broadcasts are not.
        ++l.Obsluzone;
        const TSymUsterka u = l.K.Usterka.Plus(l.UsterkiZ[adres]);
        // Returns before the device sees the request, so a write has no effect either.
        if (u.Cisza)
            return;
        z.Krok(t);
        QByteArray odp;
        // The exception stands in for the device, which does not process the request. Its five
        // bytes are address, function with the top bit set (0x03 becomes 0x83), code and CRC.
        if (u.Wyjatek) {
            odp = QByteArray(5, '\0');
            odp[0] = static_cast<char>(adres);
            odp[1] = static_cast<char>(r[1] | 0x80);
            odp[2] = static_cast<char>(u.Wyjatek);
            Modbus::ZapiszCrc(odp);
        } else {
            odp = z.Obsluz(r);
        }
        if (odp.isEmpty())
            return;
        // Unlike silence, the device has already acted here and only its answer is lost. A random
        // number is drawn only if a loss rate is set.
        if (u.Gubienie > 0 && std::uniform_real_distribution<double>(0.0, 1.0)(FLos) < u.Gubienie)
            return;
        if (u.ZlyAdres) {
            // The next address, wrapping within 1 to 247: 5 becomes 6 and 247 becomes 1. The CRC
            // is rewritten so that the address is the sole error.
            odp[0] = static_cast<char>(adres % 247 + 1);
            Modbus::ZapiszCrc(odp);
        }
        // Has to follow the address fault, whose new CRC would undo the damage. Inverting both
        // bytes guarantees a mismatch.
        if (u.ZlyCrc) {
            odp[odp.size() - 1] = static_cast<char>(~odp[odp.size() - 1]);
            odp[odp.size() - 2] = static_cast<char>(~odp[odp.size() - 2]);
        }
        // At least one byte is left: cutting 20 from an 8-byte reply removes 7.
        if (u.Obciecie > 0)
            odp.chop(std::min<qsizetype>(u.Obciecie, odp.size() - 1));
        // Added after the cut, so the cut always takes bytes of the reply and not of the garbage.
        if (u.Smieci > 0) {
            QByteArray s(u.Smieci, '\0');
            for (char &c : s)
                c = static_cast<char>(FLos() & 0xFF);
            odp.prepend(s);
        }
        // Milliseconds to nanoseconds, widened first because an int would overflow beyond about 2
        // ms: 5 ms plus a delay of 300 gives 305000000.
        k->Wyslij(odp, (static_cast<qint64>(l.K.CzasOdpowiedziMs) + u.OpoznienieMs) * 1000000);
    }

    // Text of the latest failure on whichever line; read it on the simulator's thread.
    QString FBlad;
    TSymKonfig FK;
    std::vector<std::unique_ptr<TSymLinia>> FLinie;
    std::mt19937 FLos;

private:
    class TWatek : public QThread
    {
    public:
        std::function<void()> FStart, FKoniec;

    protected:
        void run() override
        {
            FStart();
            exec();
            FKoniec();
        }
    };
    struct TZlecenie
    {
        const std::function<void()> *F = nullptr;
        bool *Gotowe = nullptr;
    };

    TWatek FWatek;
    QObject *FKontekst = nullptr;
    QSocketNotifier *FBudzikN = nullptr;
    QTimer *FTakt = nullptr;
    int FBudzik = -1;
    std::mutex FM;
    std::condition_variable FCv;
    // Both flags are guarded by FM and waited for through FCv.
    bool FGotowy = false, FZakonczony = false;
    std::deque<TZlecenie> FZlecenia;
    QElapsedTimer FZegar;
    double FBazaSek = 0, FPrzyspOd = 0, FPrzysp = 1.0;
    qint64 FBazaNs = 0;
};

// ---- TSymulator ------------------------------------------------------------------------------

TSymulator::TSymulator(const TSymKonfig &konfig) : FKonfig(konfig)
{
    // Unnamed lines get letters: 0 is A, 25 is Z, 26 is A1, 27 is B1.
    for (int i = 0; i < FKonfig.Linie.size(); ++i)
        if (FKonfig.Linie[i].Nazwa.isEmpty())
            FKonfig.Linie[i].Nazwa = QString(QChar('A' + i % 26)) + (i >= 26 ? QString::number(i / 26) : QString());
    // Names must be complete by now, since the engine copies the configuration. Later changes of
    // speed or faults go to that copy, and FKonfig keeps the initial values.
    FSilnik = std::make_unique<TSymSilnik>(FKonfig);
}

// Defined here because the header only declares TSymSilnik, and unique_ptr needs the full type to
// delete it.
TSymulator::~TSymulator() = default;

void TSymulator::Wykonaj(const std::function<void()> &f) const
{
    FSilnik->Wykonaj(f);
}

bool TSymulator::Start(QString *blad)
{
    bool ok = true;
    QString komunikat;
    for (int i = 0; i < FKonfig.Linie.size(); ++i) {
        const TSymLiniaKonfig &l = FKonfig.Linie[i];
        // A negative port means no TCP for this line; 0 asks for any free one.
        if (l.TcpPort >= 0 && StartTcp(static_cast<quint16>(l.TcpPort), i) == 0) {
            ok = false;
            Wykonaj([&] { komunikat += QStringLiteral("line %1: TCP port %2: %3\n").arg(l.Nazwa).arg(l.TcpPort).arg(FSilnik->FBlad); });
        }
        if (l.Pty && StartPty(i).isEmpty()) {
            ok = false;
            Wykonaj([&] { komunikat += QStringLiteral("line %1: pseudo-terminal: %2\n").arg(l.Nazwa, FSilnik->FBlad); });
        }
    }
    // Also written on success, leaving an empty text.
    if (blad)
        *blad = komunikat.trimmed();
    return ok;
}

quint16 TSymulator::StartTcp(quint16 port, int linia)
{
    // Stays 0 for a line that does not exist as well as for a failed listen.
    quint16 wynik = 0;
    Wykonaj([&] {
        if (TSymLinia *l = FSilnik->Linia(linia))
            wynik = FSilnik->StartTcp(*l, port);
    });
    return wynik;
}

QString TSymulator::StartPty(int linia)
{
    QString wynik;
    Wykonaj([&] {
        if (TSymLinia *l = FSilnik->Linia(linia))
            wynik = FSilnik->StartPty(*l);
    });
    return wynik;
}

void TSymulator::Stop()
{
    // The thread goes on running with its devices, so lines can be started again.
    Wykonaj([&] {
        for (auto &l : FSilnik->FLinie)
            FSilnik->Zamknij(*l);
    });
}

QList<TSymMiejsce> TSymulator::Miejsca() const
{
    QList<TSymMiejsce> m;
    Wykonaj([&] {
        for (auto &l : FSilnik->FLinie) {
            TSymMiejsce x;
            x.Linia = l->K.Nazwa;
            x.TcpPort = l->Serwer ? l->Port : 0;
            x.Pty = l->PtyFd >= 0 ? l->PtySciezka : QString();
            m << x;
        }
    });
    return m;
}

int TSymulator::Linia(const QString &nazwa) const
{
    for (int i = 0; i < FKonfig.Linie.size(); ++i)
        if (FKonfig.Linie[i].Nazwa.compare(nazwa, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TSymulator::UstawUsterke(int linia, int adres, const TSymUsterka &u)
{
    Wykonaj([&] {
        if (TSymLinia *l = FSilnik->Linia(linia)) {
            // The given set replaces the stored one rather than adding to it. Address 0 is free to
            // mean the whole line because it is the broadcast address.
            if (adres == 0)
                l->K.Usterka = u;
            else
                l->UsterkiZ[adres] = u;
        }
    });
}

TSymUsterka TSymulator::Usterka(int linia, int adres) const
{
    TSymUsterka u;
    Wykonaj([&] {
        // Gives the set stored at that level, not the combination that Ramka applies.
        if (TSymLinia *l = FSilnik->Linia(linia))
            u = adres == 0 ? l->K.Usterka : l->UsterkiZ[adres];
    });
    return u;
}

void TSymulator::UstawLacze(int linia, int baud, int bityZnaku)
{
    Wykonaj([&] {
        if (TSymLinia *l = FSilnik->Linia(linia)) {
            // K is updated first because CiszaMs computes from it. Channels already open are
            // adjusted below; later ones read K when they are created.
            l->K.Baud = std::max(0, baud);
            l->K.BityZnaku = std::clamp(bityZnaku, 7, 13);
            if (l->KanalTcp) {
                l->KanalTcp->UstawCisze(FSilnik->CiszaMs(*l, true));
                l->KanalTcp->UstawLacze(l->K.Baud, l->K.BityZnaku);
            }
            if (l->KanalPty) {
                l->KanalPty->UstawCisze(FSilnik->CiszaMs(*l, false));
                l->KanalPty->UstawLacze(l->K.Baud, l->K.BityZnaku);
            }
        }
    });
}

void TSymulator::Odrzucaj(int linia, bool odrzucaj)
{
    Wykonaj([&] {
        if (TSymLinia *l = FSilnik->Linia(linia))
            FSilnik->Odrzucaj(*l, odrzucaj);
    });
}

void TSymulator::Zerwij(int linia, int sekundy)
{
    Wykonaj([&] {
        if (TSymLinia *l = FSilnik->Linia(linia))
            FSilnik->Zerwij(*l, sekundy);
    });
}

void TSymulator::Podlacz(int linia)
{
    Wykonaj([&] {
        if (TSymLinia *l = FSilnik->Linia(linia)) {
            // Without this, a pending timer from Zerwij would fire later and lift a refusal set in
            // the meantime.
            delete l->Powrot;
            l->Powrot = nullptr;
            FSilnik->Odrzucaj(*l, false);
        }
    });
}

void TSymulator::Przyspieszenie(double x)
{
    Wykonaj([&] {
        // Devices are brought up to the present before the speed changes.
        FSilnik->KrokWszystkie();
        FSilnik->UstawPrzyspieszenie(x);
    });
}

void TSymulator::NaUrzadzeniu(int linia, int adres, const std::function<void(TSymZasilacz *)> &f)
{
    Wykonaj([&] {
        TSymZasilacz *z = nullptr;
        if (TSymLinia *l = FSilnik->Linia(linia)) {
            auto it = l->Z.find(adres);
            if (it != l->Z.end()) {
                z = it->second.get();
                // Brought up to the current simulated time first, so f does not see values up to
                // half a second old.
                z->Krok(FSilnik->Teraz());
            }
        }
        // Called even when the line or device is absent, so f must check for nullptr.
        f(z);
    });
}

TSymStan TSymulator::Stan(int linia, int adres)
{
    TSymStan s;
    NaUrzadzeniu(linia, adres, [&](TSymZasilacz *z) {
        if (z)
            s = z->Stan();
    });
    return s;
}

quint64 TSymulator::Obsluzone(int linia) const
{
    quint64 n = 0;
    // No hand-over, so this does not wait for the simulator's thread.
    if (linia >= 0 && linia < FSilnik->IleLinii())
        n = FSilnik->FLinie[static_cast<size_t>(linia)]->Obsluzone.load();
    return n;
}

TSymCzasyLinii TSymulator::Czasy(int linia) const
{
    TSymCzasyLinii c;
    Wykonaj([&] {
        if (TSymLinia *l = FSilnik->Linia(linia)) {
            // The figures live in the channels, so a new TCP client starts from zero and those of
            // the previous one are gone.
            if (l->KanalPty)
                c += l->KanalPty->Czasy();
            if (l->KanalTcp)
                c += l->KanalTcp->Czasy();
        }
    });
    return c;
}

void TSymulator::ZerujCzasy(int linia)
{
    Wykonaj([&] {
        if (TSymLinia *l = FSilnik->Linia(linia)) {
            if (l->KanalPty)
                l->KanalPty->ZerujCzasy();
            if (l->KanalTcp)
                l->KanalTcp->ZerujCzasy();
        }
    });
}
