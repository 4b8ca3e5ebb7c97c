/*
 * Turns the connection options of a command line into one link configuration and attaches devices
 * to that link through the master. DodajOpcje comes before parsing; Odczytaj then checks the
 * values and keeps them in members, from which Konfig builds the same settings for each device.
 * Podlacz makes the link with a first device, and Kolejne and Usun add and remove further ones
 * beside it. The address readers work on the parser alone, and the two describing methods turn the
 * stored choice and link errors into one-line text.
 */
#include "PolaczenieCli.h"

#include "MbLaczeTcp.h"
#include "PortySzeregowe.h"
#include "Slad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

namespace {

const QString OTcp = QStringLiteral("tcp");
const QString OCom = QStringLiteral("com");
const QString ODevice = QStringLiteral("device");
const QString OBaud = QStringLiteral("baud");
const QString OParity = QStringLiteral("parity");
const QString OTimeout = QStringLiteral("timeout");
const QString ORetries = QStringLiteral("retries");
const QString OPortMap = QStringLiteral("port-map");
const QString OTrace = QStringLiteral("trace");

// The rates the serial link can be set to.
const quint32 KPredkosci[] = {9600, 19200, 38400, 57600, 115200};

// The port a --device PATH is carried on when no --com names one.
const quint8 PortUrzadzenia = 254;

// AWynik is overwritten even when the result is false, so a default put there beforehand survives
// only if this is not called.
bool Liczba(const QString &ATekst, quint64 AMin, quint64 AMax, quint64 &AWynik)
{
    bool ok = false;
    AWynik = ATekst.toULongLong(&ok);
    return ok && AWynik >= AMin && AWynik <= AMax;
}

} // namespace

QString TPolaczenieCli::PlikIni()
{
    // Beside the executable for a portable install, else in the user's configuration folder.
    const QString obok = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Vantrel.ini"));
    // A folder of that name does not count. The path returned below is not checked, so the file
    // may not exist.
    if (QFileInfo(obok).isFile())
        return obok;
    // The generic location is shared by all applications, so the program's own folder has to be
    // added by hand.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vantrel/Vantrel.ini");
}

// Only declares the options; their values are checked in Odczytaj. The address option is not among
// them, so a command that uses the address readers must declare it itself.
void TPolaczenieCli::DodajOpcje(QCommandLineParser &P)
{
    P.addOption({OTcp, QStringLiteral("RTU over TCP to a converter at HOST[:PORT] (port 2101 when not given)."),
                 QStringLiteral("HOST[:PORT]")});
    P.addOption({OCom, QStringLiteral("Serial port number 1..255 (COM1..COM255), or auto to search for a free port."),
                 QStringLiteral("N")});
    P.addOption({ODevice, QStringLiteral("Serial device path, e.g. /dev/ttyUSB0 or /dev/serial/by-id/..."),
                 QStringLiteral("PATH")});
    P.addOption({OBaud, QStringLiteral("Serial rate in bit/s, or auto to try 115200, 19200, 38400, 57600, 9600 in turn "
                                       "(a silent line is given up after every rate; default: auto)."),
                 QStringLiteral("B|auto")});
    P.addOption({OParity, QStringLiteral("none (2 stop bits), odd or even (1 stop bit); default: even."),
                 QStringLiteral("none|odd|even")});
    P.addOption({OTimeout, QStringLiteral("Reply time-out in ms (default: 200 serial, 1000 TCP)."), QStringLiteral("MS")});
    P.addOption({ORetries, QStringLiteral("Retransmissions after the first transmission, 0..10 (default: 3)."),
                 QStringLiteral("N")});
    P.addOption({OTrace, QStringLiteral("Every frame sent and received on stderr: time, direction, hex bytes, decoded summary "
                                        "and verdict; also time-outs, retransmissions and transport failures.")});
    P.addOption({OPortMap, QStringLiteral("Serial port overrides, e.g. COM3=/dev/ttyUSB0[,COM4=...]; also read from "
                                          "[Porty] of Vantrel.ini and from VANTREL_PORT_MAP."),
                 QStringLiteral("MAP")});
}

TPolaczenieCli::TPolaczenieCli() = default;

TPolaczenieCli::~TPolaczenieCli()
{
    // The further devices go first and the one that holds the link last; the master is stopped
    // once no device refers to it.
    FKolejne.clear();
    delete FUrzadzenie;
    FMaster.ZatrzymajWszystko();
}

// Stops at the first bad value with ABlad set. Members read before that point keep their new
// values, so after false the object must not be used to connect.
bool TPolaczenieCli::Odczytaj(const QCommandLineParser &P, QString &ABlad)
{
    // With --device present, --com is not a rival choice but names the port that carries the path,
    // so it is not counted: --device with --com 3 gives 1, --tcp with --com gives 2 and is
    // refused.
    const int ile = int(P.isSet(OTcp)) + int(P.isSet(OCom) && !P.isSet(ODevice)) + int(P.isSet(ODevice));
    if (ile != 1) {
        ABlad = QStringLiteral("give exactly one of --tcp, --com or --device");
        return false;
    }
    auto &mapa = TPortySzeregowe::Instancja();
    // The serial port overrides matter to serial connections only: a faulty map does not stop
    // a --tcp command.
    if (!P.isSet(OTcp)) {
        {
            QSettings ini(PlikIni(), QSettings::IniFormat);
            mapa.Wczytaj(ini);
        }
        if (!mapa.WczytajSrodowisko(&ABlad)) {
            ABlad = QStringLiteral("VANTREL_PORT_MAP: ") + ABlad;
            return false;
        }
        if (P.isSet(OPortMap) && !mapa.DodajMapowanie(P.value(OPortMap), &ABlad)) {
            ABlad = QStringLiteral("--port-map: ") + ABlad;
            return false;
        }
    }

    quint64 n = 0;
    FTcp = P.isSet(OTcp);
    if (FTcp) {
        const QString v = P.value(OTcp);
        // HOST, HOST:PORT, [V6]:PORT or a bare V6 address (more than one colon, no brackets).
        int dwukropek = v.lastIndexOf(QLatin1Char(':'));
        // In ::1 the first and last colons differ, so the whole text is the host and no port is
        // split off.
        if (dwukropek >= 0 && !v.startsWith(QLatin1Char('[')) && v.indexOf(QLatin1Char(':')) != dwukropek)
            dwukropek = -1;
        // In [::1] the last colon, at 2, lies before the bracket at 4 and belongs to the address;
        // in [::1]:2101 it is at 5 and starts the port.
        if (v.startsWith(QLatin1Char('[')) && dwukropek < v.indexOf(QLatin1Char(']')))
            dwukropek = -1;
        FHost = dwukropek >= 0 ? v.left(dwukropek) : v;
        if (FHost.startsWith(QLatin1Char('[')) && FHost.endsWith(QLatin1Char(']')))
            FHost = FHost.mid(1, FHost.size() - 2);
        // The default stays when there is no colon, because the && below then skips Liczba. HOST:
        // with nothing after the colon is refused, as empty text is no number.
        n = 2101;
        if (FHost.isEmpty() || (dwukropek >= 0 && !Liczba(v.mid(dwukropek + 1), 1, 65535, n))) {
            ABlad = QStringLiteral("--tcp wants HOST or HOST:PORT, e.g. 192.168.1.10:2101");
            return false;
        }
        FPortTcp = static_cast<quint16>(n);
    } else if (P.isSet(OCom)) {
        const QString v = P.value(OCom);
        if (v.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0) {
            // 255 is the mark for the automatic search. Numbered ports count from 0, so a plain
            // 255 becomes 254 and cannot be mistaken for it.
            FPort = 255;
        } else if (const auto p = TPortySzeregowe::NumerPortu(v); p && *p != 255) {
            FPort = *p; // COM3 as well as 3
        } else if (Liczba(v, 1, 255, n)) {
            FPort = static_cast<quint8>(n - 1);
        } else {
            ABlad = QStringLiteral("--com wants 1..255 or auto");
            return false;
        }
    }
    if (P.isSet(ODevice)) {
        FSciezka = P.value(ODevice);
        if (!P.isSet(OCom))
            FPort = PortUrzadzenia;
        // A path has to be tied to one definite port number, which the automatic search does not
        // have yet.
        if (FPort == 255) {
            ABlad = QStringLiteral("--device names one port; it cannot be combined with --com auto");
            return false;
        }
        // Ties the path to the chosen port in the shared port map, after the settings file, the
        // environment and --port-map have been read.
        mapa.UstawNadpisanie(FPort, FSciezka);
    }

    // 0 stands for auto. The range given to Liczba only filters the text; the table decides, so
    // 4800 is a valid number and still refused.
    if (P.isSet(OBaud)) {
        const QString v = P.value(OBaud);
        if (v.compare(QLatin1String("auto"), Qt::CaseInsensitive) == 0)
            FBaudRate = 0;
        else if (Liczba(v, 1, 4000000, n) && std::find(std::begin(KPredkosci), std::end(KPredkosci), n) != std::end(KPredkosci))
            FBaudRate = static_cast<quint32>(n);
        else {
            ABlad = QStringLiteral("--baud wants 9600, 19200, 38400, 57600, 115200 or auto");
            return false;
        }
    }
    if (P.isSet(OParity)) {
        const QString v = P.value(OParity).toLower();
        if (v == QLatin1String("none"))
            FParity = 0;
        else if (v == QLatin1String("odd"))
            FParity = 1;
        else if (v == QLatin1String("even"))
            FParity = 2;
        else {
            ABlad = QStringLiteral("--parity wants none, odd or even");
            return false;
        }
    }
    // The default time-out depends on the link type, so this needs FTcp to be settled above; an
    // explicit option then replaces it.
    FTimeOut = FTcp ? FDomyslnyTcp : FDomyslnyCom;
    FPowtorz = FDomyslnePowtorz;
    if (P.isSet(OTimeout)) {
        if (!Liczba(P.value(OTimeout), 1, 600000, n)) {
            ABlad = QStringLiteral("--timeout wants milliseconds");
            return false;
        }
        FTimeOut = static_cast<quint32>(n);
    }
    if (P.isSet(ORetries)) {
        if (!Liczba(P.value(ORetries), 0, 10, n)) {
            ABlad = QStringLiteral("--retries wants 0..10");
            return false;
        }
        FPowtorz = static_cast<quint8>(n);
    }
    FSlad = P.isSet(OTrace);
    return true;
}

// Podlacz and Kolejne both describe the link through this, so devices attached later ask for the
// same settings the link was made with.
TKonfigLacza TPolaczenieCli::Konfig() const
{
    TKonfigLacza k = FTcp ? TKonfigLacza::PoTcp(FHost, FPortTcp, TKonfigLacza::KTcpPortDiag, FTimeOut)
                          : TKonfigLacza::Szeregowa(FPort, FParity, FBaudRate, FTimeOut);
    k.Przerwa = 0;
    k.Powtorz = FPowtorz;
    return k;
}

TMbUrzadzenie *TPolaczenieCli::Podlacz(quint8 AAdres)
{
    const TKonfigLacza k = Konfig();
    FLacze = FMaster.UtworzLacze(k, nullptr);
    // The trace is hooked in before a device is attached, so it is in place for whatever that
    // device sends.
    if (FSlad)
        FLacze->UstawPodsluch(NowySlad());
    // The object keeps ownership and deletes this device in its destructor; callers only borrow
    // the pointer.
    FUrzadzenie = new TMbUrzadzenie(&FMaster, AAdres);
    FMaster.PodlaczUrzadzenie(FUrzadzenie, k);
    return FUrzadzenie;
}

// A first call with address 5 makes two devices with address 5: the one from Podlacz, which keeps
// the link alive, and the one returned here. The returned pointer belongs to FKolejne and is valid
// until Usun or the destructor.
TMbUrzadzenie *TPolaczenieCli::Kolejne(quint8 AAdres)
{
    // The link comes with the first device, which stays while the others come and go: a link
    // ends when its last device leaves.
    if (!FLacze)
        Podlacz(AAdres);
    auto u = std::make_unique<TMbUrzadzenie>(&FMaster, AAdres);
    FMaster.PodlaczUrzadzenie(u.get(), Konfig());
    FKolejne.push_back(std::move(u));
    return FKolejne.back().get();
}

// Destroys the device, so AU must not be used afterwards. A pointer that did not come from Kolejne
// is ignored, the device made by Podlacz included.
void TPolaczenieCli::Usun(TMbUrzadzenie *AU)
{
    for (auto it = FKolejne.begin(); it != FKolejne.end(); ++it)
        if (it->get() == AU) {
            FKolejne.erase(it);
            return;
        }
}

// Keeps the order of first mention and drops repeats: 5-7,6,1 gives 5, 6, 7, 1. On failure AAdresy
// may still hold the parts read before the bad one.
bool TPolaczenieCli::OdczytajAdresy(const QCommandLineParser &AParser, QVector<quint8> &AAdresy, QString &ABlad)
{
    AAdresy.clear();
    const QString v = AParser.value(QStringLiteral("address"));
    bool dobry = AParser.isSet(QStringLiteral("address")) && !v.trimmed().isEmpty();
    // Indexed by the address itself, so 248 entries are needed for 247 to fit.
    QVector<bool> jest(248, false);
    for (const QString &czesc : v.split(QLatin1Char(','))) {
        if (!dobry)
            break;
        // A single number gives one piece and a range two. An empty part, as in 1,,3, or an open
        // range such as 5- leaves a piece that is no number and fails below.
        const QStringList od_do = czesc.trimmed().split(QLatin1Char('-'));
        bool ok1 = false, ok2 = false;
        const uint a = od_do.value(0).toUInt(&ok1);
        const uint b = od_do.size() == 2 ? od_do[1].toUInt(&ok2) : a;
        if (od_do.size() == 1)
            ok2 = ok1;
        // Checked before the loop, so that x stays within jest and fits in quint8.
        if (od_do.size() > 2 || !ok1 || !ok2 || a < 1 || b > 247 || a > b) {
            dobry = false;
            break;
        }
        for (uint x = a; x <= b; ++x)
            if (!jest[int(x)]) {
                jest[int(x)] = true;
                AAdresy << quint8(x);
            }
    }
    if (!dobry) {
        ABlad = QStringLiteral("--address wants 1..247, or a list such as 1,3,5-9");
        return false;
    }
    return true;
}

QString TPolaczenieCli::Opis() const
{
    if (FTcp)
        return QStringLiteral("%1:%2").arg(FHost).arg(FPortTcp);
    if (FPort == 255)
        return QStringLiteral("AUTO");
    const QString nazwa = TMbLaczeCom::ComString(FPort, true);
    const QString sciezka = TMbLaczeCom::ComString(FPort, false);
    // The path test is needed as well, since --com 255 also ends up on port 254 but has no path to
    // show.
    if (!FSciezka.isEmpty() && FPort == PortUrzadzenia)
        return FSciezka;
    return sciezka.isEmpty() ? nazwa : QStringLiteral("%1 (%2)").arg(nazwa, sciezka);
}

QString TPolaczenieCli::OpisBledu(TMbLacze *ALacze, const QString &AMessage) const
{
    QString tekst = AMessage;
    // A bare socket error number gets the text the window shows for it.
    bool liczba = false;
    const int numer = tekst.trimmed().toInt(&liczba);
    if (liczba && numer >= 10000)
        tekst = Modbus::TekstBleduWinsock(numer);
    // A --device path is named as the path, not by the port number that carries it.
    if (!FSciezka.isEmpty() && FPort == PortUrzadzenia)
        tekst.replace(TMbLaczeCom::ComString(FPort, true), FSciezka);
    // The pair has to go before the single characters, or each line break would turn into two
    // spaces instead of a colon and a space.
    tekst.replace(QLatin1String("\r\n"), QLatin1String(": "));
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The cast gives null for a TCP link and for a null ALacze, so details are added for serial
    // links only.
    if (auto *com = dynamic_cast<TMbLaczeCom *>(ALacze)) {
        const QString s = com->Szczegoly();
        if (!s.isEmpty())
            tekst += QStringLiteral(" (%1)").arg(s);
    }
    return tekst;
}

bool TPolaczenieCli::OdczytajAdres(const QCommandLineParser &AParser, uint &AAdres, QString &ABlad)
{
    bool ok = false;
    // Read as uint so that 300 reaches the range check as 300; narrowed to quint8 first it would
    // pass as 44. Text that is no number leaves AAdres at 0.
    AAdres = AParser.value(QStringLiteral("address")).toUInt(&ok);
    if (!AParser.isSet(QStringLiteral("address")) || !ok || AAdres < 1 || AAdres > 247) {
        ABlad = QStringLiteral("--address wants 1..247");
        return false;
    }
    return true;
}
