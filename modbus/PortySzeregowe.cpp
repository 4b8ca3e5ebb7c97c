/*
 * Maps COM port numbers to Linux device paths, lists the ports present, and supplies line settings
 * and error texts for opening them. A lookup tries the overrides first and then the block table,
 * with the overrides and the rule switch behind one read-write lock in a shared instance.
 * WyliczPorty walks the numbers through that map, and WyliczNieprzypisane subtracts its result
 * from the ttys found under /sys. Devices are matched by canonical path, so a link and its target
 * count as one.
 */
#include "PortySzeregowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

const char *const SekcjaPorty = "Porty";

struct TBlok
{
    int Pierwszy; // port number of the block's first device
    const char *Prefiks;
};
// Port numbers here count from 0: port 33 (COM34) falls in the block starting at 32 and becomes
// /dev/ttyUSB1. Numbers from 96 up match no block.
const TBlok Bloki[] = {{0, "/dev/ttyS"}, {32, "/dev/ttyUSB"}, {64, "/dev/ttyACM"}};
const int WielkoscBloku = 32;

bool UrzadzenieZnakowe(const QString &ASciezka)
{
    struct stat s{};
    // stat follows symbolic links, so a by-id link to a tty passes, and the device is examined
    // without being opened.
    return ::stat(QFile::encodeName(ASciezka).constData(), &s) == 0 && S_ISCHR(s.st_mode);
}

QString Kanoniczna(const QString &ASciezka)
{
    const QString c = QFileInfo(ASciezka).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist; the path as given then serves as
    // the key.
    return c.isEmpty() ? ASciezka : c;
}

// /dev/serial/by-id/x -> the device it names (canonical).
QMap<QString, QString> StaleNazwy()
{
    QMap<QString, QString> m;
    const QDir d(QStringLiteral("/dev/serial/by-id"));
    // QDir::System is needed because device nodes are not regular files. Sorting by name makes the
    // choice repeatable when several links lead to one device: the first is kept.
    for (const QFileInfo &f : d.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString cel = f.canonicalFilePath();
        if (!cel.isEmpty() && !m.contains(cel))
            m.insert(cel, f.absoluteFilePath());
    }
    return m;
}

// An 8250 port the kernel registered with no UART behind it reports type 0.
bool UartBezSprzetu(const QString &ASciezka)
{
    if (!ASciezka.startsWith(QLatin1String("/dev/ttyS")))
        return false;
    // mid(5) drops "/dev/", leaving the name such as ttyS0. If the type cannot be read, the port
    // is treated as real and stays listed.
    QFile f(QStringLiteral("/sys/class/tty/%1/type").arg(ASciezka.mid(5)));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.readAll().trimmed() == "0";
}

} // namespace

TPortySzeregowe &TPortySzeregowe::Instancja()
{
    // Built on the first call; C++ makes that initialisation thread-safe.
    static TPortySzeregowe p;
    return p;
}

QString TPortySzeregowe::SciezkaDomyslna(quint8 APort)
{
    for (const TBlok &b : Bloki)
        if (APort >= b.Pierwszy && APort < b.Pierwszy + WielkoscBloku)
            return QString::fromLatin1(b.Prefiks) + QString::number(APort - b.Pierwszy);
    return {};
}

QString TPortySzeregowe::Sciezka(quint8 APort) const
{
    if (APort == 255)
        return {};
    // Override and rule switch are read under the same lock. An override still applies when the
    // default rule is off.
    QReadLocker l(&FSync);
    const auto i = FNadpisania.constFind(APort);
    if (i != FNadpisania.constEnd())
        return *i;
    return FRegulaDomyslna ? SciezkaDomyslna(APort) : QString();
}

void TPortySzeregowe::UstawNadpisanie(quint8 APort, const QString &ASciezka)
{
    if (APort == 255)
        return;
    QWriteLocker l(&FSync);
    if (ASciezka.isEmpty())
        FNadpisania.remove(APort);
    else
        FNadpisania.insert(APort, ASciezka);
}

void TPortySzeregowe::UsunNadpisania()
{
    QWriteLocker l(&FSync);
    FNadpisania.clear();
}

QMap<quint8, QString> TPortySzeregowe::Nadpisania() const
{
    QReadLocker l(&FSync);
    // The caller gets its own copy and can iterate over it without holding the lock.
    return FNadpisania;
}

void TPortySzeregowe::SetRegulaDomyslna(bool AWlaczona)
{
    QWriteLocker l(&FSync);
    FRegulaDomyslna = AWlaczona;
}

bool TPortySzeregowe::RegulaDomyslna() const
{
    QReadLocker l(&FSync);
    return FRegulaDomyslna;
}

std::optional<quint8> TPortySzeregowe::NumerPortu(const QString &ANazwa)
{
    const QString n = ANazwa.trimmed().toUpper();
    if (n == QLatin1String("AUTO"))
        return 255;
    static const QRegularExpression wzor(QStringLiteral("^COM([0-9]{1,3})$"));
    const auto m = wzor.match(n);
    if (!m.hasMatch())
        return std::nullopt;
    // At most three digits reach toInt, so it cannot overflow. COM0 and COM256 match the pattern
    // but fail the range check; COM255 becomes 254, which leaves 255 free to mean AUTO.
    const int numer = m.captured(1).toInt();
    if (numer < 1 || numer > 255)
        return std::nullopt;
    return static_cast<quint8>(numer - 1);
}

bool TPortySzeregowe::DodajMapowanie(const QString &ATekst, QString *ABlad)
{
    // Entries are gathered here first, so a bad one late in the text leaves the live map as it
    // was. If a port is repeated, the last entry wins.
    QMap<quint8, QString> nowe;
    for (const QString &wpis : ATekst.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        // The split is at the first '=', so a path may contain further ones, but not a comma or
        // semicolon. An index of 0 means an empty port name and is rejected like a missing '='.
        const int rowna = wpis.indexOf(QLatin1Char('='));
        const auto port = rowna > 0 ? NumerPortu(wpis.left(rowna)) : std::nullopt;
        const QString sciezka = rowna > 0 ? wpis.mid(rowna + 1).trimmed() : QString();
        if (!port || *port == 255 || sciezka.isEmpty()) {
            if (ABlad)
                *ABlad = QStringLiteral("bad port mapping \"%1\" (expected COMn=/dev/path, n = 1..255)").arg(wpis.trimmed());
            return false;
        }
        nowe.insert(*port, sciezka);
    }
    // One write lock covers the whole batch, so a reader sees either none or all of the new
    // entries.
    QWriteLocker l(&FSync);
    for (auto i = nowe.constBegin(); i != nowe.constEnd(); ++i)
        FNadpisania.insert(i.key(), i.value());
    return true;
}

void TPortySzeregowe::Wczytaj(QSettings &AIni)
{
    AIni.beginGroup(QString::fromLatin1(SekcjaPorty));
    const QStringList klucze = AIni.childKeys();
    for (const QString &k : klucze) {
        // Keys that are not port names, and AUTO, are skipped without an error. An empty value
        // removes an override set earlier. Entries are locked one at a time here, so a concurrent
        // reader may see part of the section.
        const auto port = NumerPortu(k);
        const QString sciezka = AIni.value(k).toString().trimmed();
        if (port && *port != 255)
            UstawNadpisanie(*port, sciezka);
    }
    AIni.endGroup();
}

bool TPortySzeregowe::WczytajSrodowisko(QString *ABlad)
{
    const QString mapa = qEnvironmentVariable("VANTREL_PORT_MAP");
    // An unset or empty variable counts as success and leaves ABlad untouched.
    return mapa.isEmpty() || DodajMapowanie(mapa, ABlad);
}

QVector<TOpisPortu> WyliczPorty()
{
    auto &mapa = TPortySzeregowe::Instancja();
    const QMap<quint8, QString> nadpisania = mapa.Nadpisania();
    const QMap<QString, QString> stale = StaleNazwy();
    QVector<TOpisPortu> lista;
    for (int p = 0; p < 255; ++p) {
        const auto port = static_cast<quint8>(p);
        const QString sciezka = mapa.Sciezka(port);
        if (sciezka.isEmpty() || !UrzadzenieZnakowe(sciezka))
            continue;
        const bool nadpisany = nadpisania.contains(port);
        // An override is an explicit choice, so the hardware check does not hide it; its path must
        // still be a character device.
        if (!nadpisany && UartBezSprzetu(sciezka))
            continue;
        TOpisPortu o;
        o.Port = port;
        o.Nazwa = QStringLiteral("COM%1").arg(p + 1);
        o.Sciezka = sciezka;
        // An override already written as a by-id name is kept as is. Otherwise the name is looked
        // up by canonical path and stays empty when there is none.
        o.StalaNazwa = sciezka.startsWith(QLatin1String("/dev/serial/by-id/")) ? sciezka
                                                                              : stale.value(Kanoniczna(sciezka));
        o.Nadpisany = nadpisany;
        lista.append(o);
    }
    return lista;
}

QStringList WyliczNieprzypisane()
{
    QSet<QString> przypisane;
    // Canonical paths let a port overridden with a by-id link exclude the /dev/ttyUSBn node it
    // leads to.
    for (const TOpisPortu &o : WyliczPorty())
        przypisane.insert(Kanoniczna(o.Sciezka));
    const QMap<QString, QString> stale = StaleNazwy();
    QStringList wynik;
    QSet<QString> widziane;
    // Every tty with a device behind it (virtual consoles and ptys have none).
    const QDir klasa(QStringLiteral("/sys/class/tty"));
    for (const QString &nazwa : klasa.entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!QFileInfo::exists(klasa.filePath(nazwa + QStringLiteral("/device"))))
            continue;
        const QString dev = QStringLiteral("/dev/") + nazwa;
        if (!UrzadzenieZnakowe(dev) || UartBezSprzetu(dev))
            continue;
        const QString k = Kanoniczna(dev);
        if (przypisane.contains(k) || widziane.contains(k))
            continue;
        widziane.insert(k);
        wynik.append(stale.value(k, dev));
    }
    return wynik;
}

bool UstawieniaLinii(termios &T, quint32 APredkosc, quint8 AParity)
{
    struct TPara
    {
        quint32 Bity;
        speed_t Stala;
    };
    static const TPara predkosci[] = {{1200, B1200},     {2400, B2400},     {4800, B4800},   {9600, B9600},
                                      {19200, B19200},   {38400, B38400},   {57600, B57600}, {115200, B115200},
                                      {230400, B230400}, {460800, B460800}, {921600, B921600}};
    speed_t stala = 0;
    bool znana = false;
    // The rate is resolved before T is touched, so an unlisted one, such as 14400, returns false
    // with the settings unchanged.
    for (const TPara &p : predkosci)
        if (p.Bity == APredkosc) {
            stala = p.Stala;
            znana = true;
        }
    if (!znana)
        return false;

    // Raw bytes in both directions: no break, parity marking, stripping, CR/LF translation or
    // software flow control on input, no output processing, no echo, canonical mode or signals.
    T.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF |
                                        IXANY | INPCK | IGNPAR | IUCLC | IMAXBEL);
    T.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    T.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // The size, parity and stop bits are cleared first because the port's previous values are
    // still in T; setting CS8 or PARENB alone could leave an old PARODD or CSTOPB in force.
    T.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    T.c_cflag |= CS8 | CREAD | CLOCAL;
    // The second stop bit replaces the missing parity bit, so a character stays 11 bits long as
    // Modbus RTU expects: 1+8+2 without parity, 1+8+1+1 with it.
    if (AParity == 0)
        T.c_cflag |= CSTOPB;
    else
        T.c_cflag |= (AParity == 1) ? (PARENB | PARODD) : PARENB;
    // The reads wait in poll() with their own time-out.
    T.c_cc[VMIN] = 0;
    T.c_cc[VTIME] = 0;
    cfsetispeed(&T, stala);
    cfsetospeed(&T, stala);
    return true;
}

quint32 PredkoscLinii(const termios &T)
{
    // The B constants are codes that need not equal the rate, hence the table. Keep it in step
    // with the one in UstawieniaLinii, or a rate that can be set would read back as 0.
    switch (cfgetospeed(&T)) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    case B460800: return 460800;
    case B921600: return 921600;
    default: return 0;
    }
}

QString OpisBleduOtwarcia(const QString &ASciezka, int AErrno)
{
    // The error number is passed in because later calls may overwrite errno; callers should save
    // it right after the failure.
    switch (AErrno) {
    case EACCES:
    case EPERM:
        return QStringLiteral("%1: permission denied; the user must be a member of the 'dialout' group "
                              "(sudo usermod -aG dialout $USER, then log in again)")
            .arg(ASciezka);
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return QStringLiteral("%1: no such device").arg(ASciezka);
    case EBUSY:
    case EWOULDBLOCK:
        return QStringLiteral("%1: in use by another program").arg(ASciezka);
    case ENOTTY:
        return QStringLiteral("%1: not a serial port").arg(ASciezka);
    default:
        // The two-argument arg fills both places in one pass, so a "%2" inside the path is not
        // taken for a placeholder.
        return QStringLiteral("%1: %2").arg(ASciezka, QString::fromLocal8Bit(std::strerror(AErrno)));
    }
}
