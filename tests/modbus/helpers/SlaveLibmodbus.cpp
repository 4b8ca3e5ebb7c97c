/*
 * Bridges a pseudo-terminal to a libmodbus server with two threads. Przekaznik reads the
 * terminal's master side, logs settings changes and flushes, cuts the bytes into requests and
 * passes those for this slave into a socket pair; Serwer answers at the other end and Przekaznik
 * carries the reply back. The register map and the event log have a mutex each, because tests use
 * them from their own thread. The constructor stops at the first failure and leaves a message in
 * FBlad, and the destructor copes with whatever was created by then.
 */
#include "SlaveLibmodbus.h"

#include "PortySzeregowe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <modbus.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

TSlaveLibmodbus::TSlaveLibmodbus(int AAdres, int ARejestrow) : FAdres(AAdres)
{
    // libmodbus writes with write(): a reply racing the shutdown must not kill the test.
    std::signal(SIGPIPE, SIG_IGN);
    FMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (FMaster < 0 || ::grantpt(FMaster) != 0 || ::unlockpt(FMaster) != 0) {
        FBlad = QStringLiteral("posix_openpt: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    char nazwa[128] = {};
    if (::ptsname_r(FMaster, nazwa, sizeof nazwa) != 0) {
        FBlad = QStringLiteral("ptsname_r failed");
        return;
    }
    FSciezka = QString::fromLocal8Bit(nazwa);
    FPodtrzymanie = ::open(nazwa, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios t{};
    if (FPodtrzymanie < 0 || ::tcgetattr(FPodtrzymanie, &t) != 0) {
        FBlad = QStringLiteral("opening %1: %2").arg(FSciezka, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    ::cfmakeraw(&t);
    t.c_lflag |= EXTPROC; // every termios change is reported to the master side
    int jeden = 1;
    // The settings are applied before packet mode is switched on, so this change of our own is not
    // logged as a 'U'.
    if (::tcsetattr(FPodtrzymanie, TCSANOW, &t) != 0 || ::ioctl(FMaster, TIOCPKT, &jeden) != 0) {
        FBlad = QStringLiteral("packet mode: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, FGniazdo) != 0 || ::pipe2(FStop, O_CLOEXEC) != 0) {
        FBlad = QStringLiteral("socketpair: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // libmodbus's RTU back end serves whatever descriptor it is given; it never opens the path.
    FCtx = modbus_new_rtu("/dev/null", 19200, 'N', 8, 1);
    // No coils or discrete inputs; holding and input registers get ARejestrow entries each,
    // numbered from 0.
    FMapa = modbus_mapping_new(0, 0, ARejestrow, ARejestrow);
    if (!FCtx || !FMapa || modbus_set_slave(FCtx, AAdres) != 0 || modbus_set_socket(FCtx, FGniazdo[1]) != 0) {
        FBlad = QStringLiteral("libmodbus: %1").arg(QString::fromLocal8Bit(modbus_strerror(errno)));
        return;
    }
    // The threads start last, once the descriptors, context and map they use all exist.
    FWatekSerwera = std::thread([this] { Serwer(); });
    FWatekPrzekaznika = std::thread([this] { Przekaznik(); });
    FDziala = true;
}

TSlaveLibmodbus::~TSlaveLibmodbus()
{
    // The flag is set before the threads are woken, so they find it on their next check. The byte
    // in the pipe ends the relay's poll, and the shutdown ends the server's blocking receive. Both
    // are joined before the context, the map and the descriptors they use are released.
    FKoniec.store(true);
    if (FStop[1] >= 0)
        (void)::write(FStop[1], "x", 1);
    if (FGniazdo[0] >= 0)
        ::shutdown(FGniazdo[0], SHUT_RDWR);
    if (FWatekPrzekaznika.joinable())
        FWatekPrzekaznika.join();
    if (FWatekSerwera.joinable())
        FWatekSerwera.join();
    if (FCtx)
        modbus_free(FCtx); // the descriptor is ours, closed below
    if (FMapa)
        modbus_mapping_free(FMapa);
    for (int fd : {FMaster, FPodtrzymanie, FGniazdo[0], FGniazdo[1], FStop[0], FStop[1]})
        if (fd >= 0)
            ::close(fd);
}

// Needs Dziala() to be true and ARejestr below the ARejestrow given to the constructor. The lock
// is the one Serwer holds while replying, so a reply is built wholly before or wholly after the
// change.
void TSlaveLibmodbus::UstawInput(int ARejestr, quint16 AWartosc)
{
    std::lock_guard<std::mutex> l(FMapaSync);
    FMapa->tab_input_registers[ARejestr] = AWartosc;
}

void TSlaveLibmodbus::UstawHolding(int ARejestr, quint16 AWartosc)
{
    std::lock_guard<std::mutex> l(FMapaSync);
    FMapa->tab_registers[ARejestr] = AWartosc;
}

quint16 TSlaveLibmodbus::Holding(int ARejestr) const
{
    std::lock_guard<std::mutex> l(FMapaSync);
    return FMapa->tab_registers[ARejestr];
}

QString TSlaveLibmodbus::Przebieg() const
{
    std::lock_guard<std::mutex> l(FPrzebiegSync);
    return FPrzebieg;
}

QVector<termios> TSlaveLibmodbus::Ustawienia() const
{
    std::lock_guard<std::mutex> l(FPrzebiegSync);
    return FUstawienia;
}

QVector<quint32> TSlaveLibmodbus::Predkosci() const
{
    QVector<quint32> w;
    // Ustawienia() returns a copy, so the log is not locked during the conversion.
    for (const termios &t : Ustawienia())
        w.append(PredkoscLinii(t));
    return w;
}

// Neighbouring 'D's or 'X's merge into one, while 'U' and 'F' are logged each time: D, D, U, U, D
// reads "DUUD". Use Ramki() to count frames.
void TSlaveLibmodbus::Dopisz(QChar AZdarzenie)
{
    std::lock_guard<std::mutex> l(FPrzebiegSync);
    // One frame may come in several pieces.
    if ((AZdarzenie == QLatin1Char('D') || AZdarzenie == QLatin1Char('X')) && FPrzebieg.endsWith(AZdarzenie))
        return;
    FPrzebieg.append(AZdarzenie);
}

bool TSlaveLibmodbus::Czekaj(const std::function<bool()> &AWarunek, int AMs)
{
    QElapsedTimer z;
    z.start();
    // The condition is tested before the clock, so one that already holds succeeds even with AMs
    // 0.
    while (!AWarunek()) {
        if (z.elapsed() > AMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void TSlaveLibmodbus::Serwer()
{
    uint8_t zapytanie[MODBUS_RTU_MAX_ADU_LENGTH];
    while (!FKoniec.load()) {
        const int n = modbus_receive(FCtx, zapytanie);
        if (n > 0) {
            // Locked for the reply only; holding the lock during the blocking receive would stall
            // the test's register calls.
            std::lock_guard<std::mutex> l(FMapaSync);
            modbus_reply(FCtx, zapytanie, n, FMapa);
        } else if (n < 0 && errno == ECONNRESET) {
            break;
        }
    }
}

namespace {
// Length of the request that ARamka begins with: 0 = not known yet, -1 = not a function we know.
int DlugoscZapytania(const QByteArray &ARamka)
{
    if (ARamka.size() < 2)
        return 0;
    switch (static_cast<quint8>(ARamka[1])) {
    case 0x01: case 0x02: case 0x03: case 0x04: case 0x05: case 0x06: return 8;
    // The byte count is the seventh byte, so the length is unknown until it arrives. Seven bytes
    // up to and including it plus two of CRC make 9: writing two registers has byte count 4 and
    // takes 13 bytes.
    case 0x0F: case 0x10: return ARamka.size() < 7 ? 0 : 9 + static_cast<quint8>(ARamka[6]);
    case 0x41: return 6;
    case 0x42: return 5;
    case 0x43: return 4;
    default: return -1;
    }
}
} // namespace

// libmodbus, having ignored a request for another address, takes the next frame on the line for
// that slave's reply and drops it. Alone on the line it would then drop our retransmission, so
// requests for other addresses never reach it: to the master the effect is the same silence.
void TSlaveLibmodbus::Przekaz(const QByteArray &ADane)
{
    FRamka += ADane;
    // One read may bring part of a request or several at once. If an 8-byte read request comes as
    // 3 bytes and then 5, the first call keeps the 3 and returns, and the second passes on all 8.
    for (;;) {
        const int dlugosc = DlugoscZapytania(FRamka);
        if (dlugosc == 0 || (dlugosc > 0 && FRamka.size() < dlugosc))
            return;
        // With an unknown function the end of the frame cannot be told, so everything collected so
        // far is taken as one frame.
        const QByteArray ramka = dlugosc < 0 ? FRamka : FRamka.left(dlugosc);
        FRamka.remove(0, ramka.size());
        Dopisz(QLatin1Char('D'));
        ++FRamki;
        const auto adres = static_cast<quint8>(ramka[0]);
        // Address 0 is the Modbus broadcast, which concerns every slave.
        if (adres == FAdres || adres == 0)
            (void)::write(FGniazdo[0], ramka.constData(), static_cast<size_t>(ramka.size()));
    }
}

void TSlaveLibmodbus::Przekaznik()
{
    char bufor[1024];
    while (!FKoniec.load()) {
        pollfd p[3] = {{FMaster, POLLIN, 0}, {FGniazdo[0], POLLIN, 0}, {FStop[0], POLLIN, 0}};
        if (::poll(p, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Checked before the data, so waiting traffic does not delay the shutdown.
        if (p[2].revents)
            return;
        if (p[0].revents & POLLIN) {
            const ssize_t n = ::read(FMaster, bufor, sizeof bufor);
            if (n <= 0)
                continue;
            // In packet mode each read from the master side starts with a status byte: zero means
            // line data follows, otherwise its bits tell what happened on the line.
            const auto stan = static_cast<unsigned char>(bufor[0]);
            if (stan == TIOCPKT_DATA) {
                if (n == 1)
                    continue;
                termios t{};
                ::tcgetattr(FMaster, &t);
                const quint32 linia = FPredkoscLinii.load();
                // Bytes sent at another rate are logged and dropped here, before they can join the
                // request being assembled.
                if (linia != 0 && PredkoscLinii(t) != linia) {
                    Dopisz(QLatin1Char('X'));
                    continue;
                }
                Przekaz(QByteArray(bufor + 1, static_cast<qsizetype>(n - 1)));
            } else {
                if (stan & TIOCPKT_IOCTL) {
                    termios t{};
                    ::tcgetattr(FMaster, &t);
                    {
                        // The lock ends with this block because Dopisz takes the same mutex, which
                        // is not recursive.
                        std::lock_guard<std::mutex> l(FPrzebiegSync);
                        FUstawienia.append(t);
                    }
                    Dopisz(QLatin1Char('U'));
                }
                if (stan & TIOCPKT_FLUSHREAD) {
                    Dopisz(QLatin1Char('F'));
                    FRamka.clear(); // whatever was half sent is gone
                }
            }
        }
        if (p[1].revents & POLLIN) {
            const ssize_t n = ::read(FGniazdo[0], bufor, sizeof bufor);
            if (n <= 0)
                return;
            // Reading and clearing the delay in one step makes it apply to a single reply. The
            // relay sleeps meanwhile, so new requests wait in the terminal.
            if (const int ms = FOpoznienie.exchange(0); ms > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            (void)::write(FMaster, bufor, static_cast<size_t>(n));
        }
    }
}
