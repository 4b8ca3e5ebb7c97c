#include "MbLaczeCom.h"

#include "MbMaster.h"
#include "PortySzeregowe.h"

#include <QDebug>
#include <QFile>
#include <QLoggingCategory>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <utility>

Q_LOGGING_CATEGORY(LogMbLaczeCom, "vantrel.modbus.com")

namespace {

const char *const TxtNiedostepny = "Port %1 jest niedostępny";
const char *const TxtUstawienie = "Ustawienie portu %1 jest niemożliwe";
const char *const TxtZapis = "Błąd zapisu do portu %1";
const char *const TxtOdczyt = "Błąd odczytu z portu %1";
const quint32 BuforRX = 256;

QString Tekst(const char *AWzor) { return QString::fromUtf8(AWzor); }

QString Errno(const QString &ACo, const QString &ASciezka, int AErrno)
{
    return QStringLiteral("%1 %2: %3").arg(ACo, ASciezka, QString::fromLocal8Bit(std::strerror(AErrno)));
}

// The slave side of a Unix98 pseudo-terminal (simulators, socat).
bool Pseudoterminal(int AFd)
{
    struct stat s{};
    return ::fstat(AFd, &s) == 0 && S_ISCHR(s.st_mode) && major(s.st_rdev) >= 136 && major(s.st_rdev) <= 143;
}

// Milliseconds left until ADo, never negative.
int Zostalo(std::chrono::steady_clock::time_point ADo)
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(ADo - steady_clock::now()).count();
    // A time-out from a settings file may exceed poll()'s int (a negative one waits for ever).
    return ms > 0 ? static_cast<int>(std::min<long long>(ms, std::numeric_limits<int>::max())) : 0;
}

// A read waits in slices of this length, so that a long time-out never holds up a stop.
constexpr int KPlasterOdczytu = 100;

} // namespace

TMbLaczeCom::TMbLaczeCom(TMbMaster *AMaster, quint8 APort, quint8 AParity, quint32 ABaudRate, quint32 ATimeout)
    : TMbLaczeCom(AMaster, APort, AParity, ABaudRate, ATimeout, 1000, 5000)
{
}

TMbLaczeCom::TMbLaczeCom(TMbMaster *AMaster, quint8 APort, quint8 AParity, quint32 ABaudRate, quint32 ATimeout,
                         quint32 APoBledzieMs, quint32 ABezOdpowiedziMs)
    : TMbLacze(AMaster, tlMbRtuCom), FPort(APort), FParity(AParity), FBaudRate(ABaudRate), FPoBledzieMs(APoBledzieMs)
{
    SetTimeOut(ATimeout);
    FPrzelacz.store(false);
    FCzasBezOdpowiedzi = ABezOdpowiedziMs;
    Uruchom();
}

TMbLaczeCom::~TMbLaczeCom()
{
    ZatrzymajWatek();
    ZamknijPort();
}

void TMbLaczeCom::SetBaudRate(quint32 ABaudRate)
{
    if (FBaudRate.exchange(ABaudRate) != ABaudRate)
        FPrzelacz.store(true);
}

TKonfigLacza TMbLaczeCom::Konfig() const
{
    TKonfigLacza k = TMbLacze::Konfig();
    k.Port = Port();
    k.Parity = Parity();
    k.BaudRate = BaudRate();
    return k;
}

void TMbLaczeCom::UstawKonfig(const TKonfigLacza &AKonfig)
{
    SetParity(AKonfig.Parity);
    SetBaudRate(AKonfig.BaudRate);
    TMbLacze::UstawKonfig(AKonfig);
}

QString TMbLaczeCom::ComString(quint8 APort, bool AClear)
{
    if (AClear)
        return APort == 255 ? QStringLiteral("AUTO") : QStringLiteral("COM%1").arg(APort + 1);
    return TPortySzeregowe::Instancja().Sciezka(APort);
}

QString TMbLaczeCom::Szczegoly() const
{
    QMutexLocker l(&FSzczegolySync);
    return FSzczegoly;
}

void TMbLaczeCom::Blad(const QString &AWzor, const QString &ASzczegoly)
{
    const QString tekst = AWzor.arg(ComString(FPort, true));
    {
        QMutexLocker l(&FSzczegolySync);
        FSzczegoly = ASzczegoly;
    }
    // A dead line fails every second; the log gets each new reason once.
    if (ASzczegoly != FZalogowane) {
        FZalogowane = ASzczegoly;
        qCWarning(LogMbLaczeCom).noquote() << tekst << "-" << ASzczegoly;
    }
    throw EModbus(tekst);
}

int TMbLaczeCom::OtworzUrzadzenie(const QString &ASciezka, int &AErrno)
{
    AErrno = ENODEV;
    if (ASciezka.isEmpty())
        return -1;
    // Non-blocking: a port without carrier must not hang the open; the I/O waits in poll().
    const int fd = ::open(QFile::encodeName(ASciezka).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        AErrno = errno;
        return -1;
    }
    if (!::isatty(fd)) {
        AErrno = ENOTTY;
        ::close(fd);
        return -1;
    }
    // TIOCEXCL alone does not stop root; the lock stops everyone who asks for it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd, TIOCEXCL) != 0) {
        AErrno = errno == EWOULDBLOCK ? EBUSY : errno;
        ::close(fd);
        return -1;
    }
    return fd;
}

void TMbLaczeCom::OtworzPort()
{
    int blad = ENODEV;
    QString sciezka;
    if (FPort < 255) {
        sciezka = ComString(FPort, false);
        FPortHandle = OtworzUrzadzenie(sciezka, blad);
        FAktPort = FPort;
    } else {
        int kroki = 256;
        while (kroki > 0 && FPortHandle < 0) {
            ++FAktPort;
            --kroki;
            while (kroki > 0 && Master() && Master()->TakieLacze(FAktPort)) {
                ++FAktPort;
                --kroki;
            }
            FPortHandle = OtworzUrzadzenie(ComString(FAktPort, false), blad);
        }
        if (FPortHandle >= 0)
            sciezka = ComString(FAktPort, false);
    }
    if (FPortHandle < 0) {
        FAktPredkosc = 255;
        if (FPort < 255)
            Blad(Tekst(TxtNiedostepny),
                 sciezka.isEmpty() ? QStringLiteral("no device is assigned to %1 (set it in section [Porty] of "
                                                    "Vantrel.ini, e.g. %1=/dev/ttyUSB0)")
                                         .arg(ComString(FPort, true))
                                   : OpisBleduOtwarcia(sciezka, blad));
        Blad(Tekst(TxtNiedostepny), QStringLiteral("no free serial port could be opened"));
    }
    FSciezka = sciezka;
    FKolejkaWyjscia = !Pseudoterminal(FPortHandle);
    FOtwarty.store(true);
    FPortOtwarty.store(FAktPort);

    termios t{};
    if (::tcgetattr(FPortHandle, &t) != 0)
        Blad(Tekst(TxtUstawienie), Errno(QStringLiteral("reading the settings of"), FSciezka, errno));
    quint32 predkosc = FBaudRate.load();
    if (predkosc == 0) {
        FAktPredkosc = (FAktPredkosc >= 4) ? 0 : static_cast<quint8>(FAktPredkosc + 1);
        predkosc = TablicaPredkosci[FAktPredkosc];
    }
    if (!UstawieniaLinii(t, predkosc, FParity.load()))
        Blad(Tekst(TxtUstawienie), QStringLiteral("%1: %2 bit/s is not a rate of this platform").arg(FSciezka).arg(predkosc));
    // The call's own result, as the platform reports it; no read-back check of ours (a pty keeps
    // no parity, and the platform itself may refuse the call for that).
    if (::tcsetattr(FPortHandle, TCSANOW, &t) != 0) {
        const int e = errno;
        QString s = Errno(QStringLiteral("applying the line settings to"), FSciezka, e);
        if (e == EINVAL && FParity.load() != 0 && Pseudoterminal(FPortHandle))
            s += QStringLiteral("; a pseudo-terminal carries no parity, use parity none");
        Blad(Tekst(TxtUstawienie), s);
    }
    FPredkoscOtwarta.store(predkosc);
    int linie = TIOCM_DTR | TIOCM_RTS;
    if (::ioctl(FPortHandle, TIOCMBIS, &linie) != 0 && errno != ENOTTY && errno != EINVAL)
        Blad(Tekst(TxtUstawienie), Errno(QStringLiteral("asserting DTR and RTS on"), FSciezka, errno));
}

void TMbLaczeCom::UstawCzasy(quint32 AMs)
{
    FCzasOdczytu = AMs;
    FCzasZapisu = 1000;
}

void TMbLaczeCom::ZamknijPort()
{
    if (FPortHandle < 0)
        return;
    ::ioctl(FPortHandle, TIOCNXCL);
    ::close(FPortHandle); // also releases the lock
    FPortHandle = -1;
    FOtwarty.store(false);
    FPredkoscOtwarta.store(0);
}

void TMbLaczeCom::CofnijKandydata()
{
    --FAktPredkosc;
    // Mended: the AUTO port found stays in use as the rate does, instead of moving on to the next
    // port that happens to open.
    if (FPort == 255 && FPortHandle >= 0)
        --FAktPort;
}

bool TMbLaczeCom::Wyslij()
{
    if (FPrzelacz.exchange(false)) {
        CofnijKandydata();
        ZamknijPort();
    }
    if (FPortHandle < 0) {
        OtworzPort();
        UstawCzasy(TimeOut());
    }
    if (::tcflush(FPortHandle, TCIOFLUSH) != 0)
        Blad(Tekst(TxtUstawienie), Errno(QStringLiteral("flushing"), FSciezka, errno));

    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(FCzasZapisu);
    const char *dane = FZadanie.ZadDane.constData();
    qsizetype zostalo = std::min<qsizetype>(FZadanie.ZadDoWyslania, FZadanie.ZadDane.size());
    while (zostalo > 0) {
        const ssize_t n = ::write(FPortHandle, dane, static_cast<size_t>(zostalo));
        if (n > 0) {
            dane += n;
            zostalo -= n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            Blad(Tekst(TxtZapis), Errno(QStringLiteral("writing to"), FSciezka, errno));
        pollfd p{FPortHandle, POLLOUT, 0};
        const int r = ::poll(&p, 1, Zostalo(koniec));
        if (r == 0)
            Blad(Tekst(TxtZapis), QStringLiteral("%1: the write did not finish within %2 ms").arg(FSciezka).arg(FCzasZapisu));
        if (r < 0 && errno != EINTR)
            Blad(Tekst(TxtZapis), Errno(QStringLiteral("waiting to write to"), FSciezka, errno));
        if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)))
            Blad(Tekst(TxtZapis), QStringLiteral("%1: the line hung up").arg(FSciezka));
    }
    // The reply's time-out starts once the frame has left, as it does on the original platform.
    while (FKolejkaWyjscia) {
        int wKolejce = 0;
        if (::ioctl(FPortHandle, TIOCOUTQ, &wKolejce) != 0 || wKolejce <= 0)
            break;
        if (Zostalo(koniec) == 0)
            Blad(Tekst(TxtZapis), QStringLiteral("%1: the frame did not leave within %2 ms").arg(FSciezka).arg(FCzasZapisu));
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

void TMbLaczeCom::Czytaj(quint32 AIlosc, quint32 AOffset, bool ADopisz, quint32 &AOdebrano)
{
    AOdebrano = 0;
    if (FBufRX.size() < static_cast<qsizetype>(BuforRX))
        FBufRX.resize(BuforRX);
    if (AOffset >= BuforRX)
        Blad(Tekst(TxtOdczyt), QStringLiteral("the reply does not fit into %1 bytes").arg(BuforRX));
    if (FPortHandle < 0)
        Blad(Tekst(TxtOdczyt), QStringLiteral("the port is closed"));
    const quint32 ile = std::min(AIlosc, BuforRX - AOffset);
    char *cel = FBufRX.data() + AOffset;
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(FCzasOdczytu);
    // The rest of a reply is read first: it is usually there already, and a poll() before it
    // is a system call and a wake-up for nothing. The header, right after the request, cannot
    // be there yet: that read waits first. With VMIN 0 a read of an empty line returns 0, so
    // only a 0 right after poll() said readable means the line hung up.
    bool poPollu = false;
    bool czekajNajpierw = !ADopisz;
    while (AOdebrano < ile) {
        if (!std::exchange(czekajNajpierw, false)) {
            const ssize_t n = ::read(FPortHandle, cel + AOdebrano, ile - AOdebrano);
            if (n > 0) {
                AOdebrano += static_cast<quint32>(n);
                poPollu = false;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if ((n < 0 && errno != EAGAIN) || (n == 0 && poPollu))
                // Readable but nothing to read, or an error: the device is gone (unplugged adapter).
                Blad(Tekst(TxtOdczyt), n < 0 ? Errno(QStringLiteral("reading from"), FSciezka, errno)
                                             : QStringLiteral("%1: the line hung up").arg(FSciezka));
        }
        pollfd p{FPortHandle, POLLIN, 0};
        const int r = ::poll(&p, 1, std::min(Zostalo(koniec), KPlasterOdczytu));
        if (r == 0) {
            if (Zostalo(koniec) > 0 && !Konczy()) {
                czekajNajpierw = true; // nothing came in the slice: nothing to read either
                continue;
            }
            return; // time-out (or the link is stopping): what arrived is the answer
        }
        if (r < 0) {
            if (errno == EINTR)
                continue;
            Blad(Tekst(TxtOdczyt), Errno(QStringLiteral("waiting to read from"), FSciezka, errno));
        }
        if (p.revents & POLLNVAL)
            Blad(Tekst(TxtOdczyt), QStringLiteral("%1: the port is not open").arg(FSciezka));
        poPollu = true;
    }
}

void TMbLaczeCom::CzekajNaCisze()
{
    if (FPortHandle < 0)
        return;
    // A few characters at the line's rate, but no less than the bursts in which USB adapters
    // deliver (16 ms latency timers); bounded, so that a babbling line cannot hold the link.
    const quint32 predkosc = std::max<quint32>(FPredkoscOtwarta.load(), 1200);
    const int cisza = std::max(20, static_cast<int>((4 * 11 * 1000 + predkosc - 1) / predkosc));
    const int limitMs = std::max(2 * cisza, static_cast<int>(std::min<quint32>(TimeOut(), 1000)));
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    auto spokoj = std::chrono::steady_clock::now() + std::chrono::milliseconds(cisza);
    char smieci[512];
    quint64 razem = 0;
    bool poPollu = false;
    while (razem < 64 * 1024 && !Konczy()) {
        const ssize_t n = ::read(FPortHandle, smieci, sizeof(smieci));
        if (n > 0) {
            razem += static_cast<quint64>(n);
            poPollu = false;
            spokoj = std::chrono::steady_clock::now() + std::chrono::milliseconds(cisza);
            if (Zostalo(koniec) == 0)
                break;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if ((n < 0 && errno != EAGAIN) || (n == 0 && poPollu))
            break; // a dead line: the next transmission finds out and reports it
        const int reszta = std::min(Zostalo(spokoj), Zostalo(koniec));
        if (reszta == 0)
            break;
        pollfd p{FPortHandle, POLLIN, 0};
        const int r = ::poll(&p, 1, std::min(reszta, KPlasterOdczytu));
        if (r < 0 && errno != EINTR)
            break;
        poPollu = r > 0;
    }
}

void TMbLaczeCom::PoBledzie()
{
    ZamknijPort();
    Uspij(FPoBledzieMs);
}

void TMbLaczeCom::Bezczynnosc()
{
    if (FPortHandle < 0)
        return;
    CofnijKandydata();
    ZamknijPort();
}

void TMbLaczeCom::NastepnyKandydat()
{
    if (Auto())
        ZamknijPort();
}

void TMbLaczeCom::KoniecPracy()
{
    ZamknijPort();
}
