// vantrel-monitor: every supply of a workspace watched around the clock, without a window.
#include "Eksport.h"
#include "Mqtt.h"
#include "SerwerMetryk.h"
#include "Monitor.h"
#include "Powiadomienia.h"
#include "Store.h"
#include "SynchronizacjaPierscieni.h"
#include "Sygnaly.h"
#include "ZapisMonitora.h"

#include "PortySzeregowe.h"
#include "StronaKodowa.h"
#include "Symulator.h"
#include "UstawieniaDemo.h"

#include <QCommandLineParser>
#include <QHostAddress>
#include <QSysInfo>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

enum { KodOk = 0, KodBlad = 1, KodUzycie = 2 };
constexpr quint8 KPortDemo = 199; // COM200: the demo's serial line, mapped to the simulator's pty

// One stream for the whole process, made at first use. Linia flushes it after each line, so a log
// reader sees changes as they happen.
QTextStream &Wyjscie()
{
    static QTextStream s(stdout);
    return s;
}
QTextStream &Bledy()
{
    static QTextStream s(stderr);
    return s;
}

QString Czas(const QDateTime &ACzas)
{
    return ACzas.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

// A line for the log: one line whatever a name holds.
QString Jednowierszowy(QString AT)
{
    // Control characters become blanks, so a name holding a newline cannot forge or split a log
    // entry.
    for (QChar &c : AT)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return AT;
}

QString Kto(const TWpisZasilacza &W)
{
    return QStringLiteral("%1 [%2 #%3]").arg(Jednowierszowy(W.PelnaNazwa()), Jednowierszowy(W.OpisLacza())).arg(W.Adres);
}

// The program's own preferences file, as the command-line tool finds it.
QString PlikIni()
{
    // A file beside the executable wins over the user's configuration folder. The path returned in
    // the second case need not exist.
    const QString obok = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Vantrel.ini"));
    if (QFileInfo(obok).isFile())
        return obok;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/vantrel/Vantrel.ini");
}

// Reads a number and checks it against an inclusive range; the unit is the caller's, as
// --sync-rings passes minutes. The decimal sign is a point whatever the locale. "nan" parses but
// fails both comparisons, so it is refused. AWynik is overwritten even on failure, so use it only
// after true.
bool Sekundy(const QString &AT, double AMin, double AMax, double &AWynik)
{
    bool ok = false;
    AWynik = AT.toDouble(&ok);
    return ok && AWynik >= AMin && AWynik <= AMax;
}

// Owns the running parts and joins them: changes from Monitor pass through Zmiana to the log, the
// store, the notify command and the exporter. The order of the members matters, since they are
// destroyed in reverse: Synchronizacja and Eksport go before the Monitor they refer to, and Zapis
// goes before its Store.
class TProgram : public QObject
{
public:
    // Silences Linia only; Blad still writes to stderr.
    bool Cicho = false;
    QString PlikWorkspace;
    TStronaKodowa Strona = TStronaKodowa::cp1250;
    std::unique_ptr<TSymulator> Symulator;
    std::unique_ptr<TStore> Store;
    std::unique_ptr<TZapisMonitora> Zapis;
    std::unique_ptr<TPowiadomienia> Powiadomienia;
    std::unique_ptr<TMonitor> Monitor;
    std::unique_ptr<TEksport> Eksport;
    std::unique_ptr<TSynchronizacjaPierscieni> Synchronizacja;
    std::unique_ptr<QSocketNotifier> Wejscie;

    void Linia(const QString &AT)
    {
        if (Cicho)
            return;
        Wyjscie() << AT << '\n';
        Wyjscie().flush();
    }
    // Static, so that main can report a bad command line before a TProgram exists.
    static void Blad(const QString &AT)
    {
        Bledy() << "vantrel-monitor: " << AT << '\n';
        Bledy().flush();
    }

    // Called for a change reported by the monitor. The log line comes first, then the store, the
    // notify command and the exporter. The pointers are tested because a part may be absent:
    // Powiadomienia, for one, exists only when a command was configured.
    void Zmiana(const TZdarzenieZmiany &Z)
    {
        QString t = QStringLiteral("%1 %2 %3: %4 -> %5")
                        .arg(Czas(Z.Czas), Kto(Z.Zasilacz), Z.Zmiana.Co, Z.Zmiana.Stara, Z.Zmiana.Nowa);
        if (!Z.Opis.isEmpty())
            t += QStringLiteral(" (%1)").arg(Jednowierszowy(Z.Opis));
        Linia(t);
        if (Zapis)
            Zapis->Zmiana(Z);
        if (Powiadomienia)
            Powiadomienia->Powiadom(Z);
        if (Eksport)
            Eksport->Zmiana(Z);
    }

    // Reads the workspace; false when nothing could be read (the running set then stays).
    bool WczytajWorkspace()
    {
        // Serves both the start and SIGHUP. The file is read completely before Monitor is touched,
        // so an unreadable file returns false with the supplies still watched as before.
        const TListaZasilaczy l = WczytajZasilacze(PlikWorkspace, Strona);
        if (!l.Otwarty) {
            Blad(QStringLiteral("%1: %2").arg(PlikWorkspace, l.Blad));
            return false;
        }
        // Damage is reported but is not a failure: the supplies before it replace the watched set
        // and the result is true. The index counts from zero, so index 0 is reported as record 1.
        if (l.UszkodzonyRekord >= 0)
            Blad(QStringLiteral("%1: the file is damaged at record %2%3; the %4 supplies before it are watched")
                     .arg(PlikWorkspace)
                     .arg(l.UszkodzonyRekord + 1)
                     .arg(l.Powod.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(l.Powod))
                     .arg(l.Zasilacze.size()));
        // The monitor takes the new list and returns what was added and removed. The exporter gets
        // the same difference, also on the first load, because main starts it before the workspace
        // is read.
        const TMonitor::TRoznica r = Monitor->UstawZasilacze(l.Zasilacze);
        if (Eksport)
            Eksport->Przeladowano(r);
        const QString teraz = Czas(QDateTime::currentDateTimeUtc());
        for (const TWpisZasilacza &w : r.Usuniete)
            Linia(QStringLiteral("%1 %2 removed").arg(teraz, Kto(w)));
        for (const TWpisZasilacza &w : r.Dodane)
            Linia(QStringLiteral("%1 %2 watched").arg(teraz, Kto(w)));
        Linia(QStringLiteral("%1 %2 supplies watched from %3").arg(teraz).arg(Monitor->Ilosc()).arg(PlikWorkspace));
        return true;
    }

    // Shuts the parts down in order of dependence. Failed starts in main come here too, with some
    // parts not yet made, hence the null tests.
    void Stop()
    {
        // Downloads first: they use the supplies' devices.
        Synchronizacja.reset();
        // The last states and "offline" go out while the supplies still exist.
        if (Eksport)
            Eksport->Zatrzymaj();
        // Stopped before the store is flushed, since its changes and samples are what Zapis puts
        // there.
        if (Monitor)
            Monitor->Zatrzymaj(1200);
        if (Powiadomienia)
            Powiadomienia->Zakoncz(200);
        if (Store) {
            Store->Flush(1500);
            Store->Zamknij();
        }
        // Last, because in demo mode it plays the devices the other parts have been talking to.
        if (Symulator)
            Symulator->Stop();
    }

    // The demo: the simulator's converters on free loopback ports, its serial line on a
    // pseudo-terminal through a COM number of its own, and the workspace written for them.
    bool UruchomDemo()
    {
        // Starts the simulator, writes a workspace that points at its ports and leaves the path in
        // PlikWorkspace. From there the demo is loaded like a user's own file, also on SIGHUP.
        Symulator = std::make_unique<TSymulator>(TSymKonfig::Demo());
        Ustawienia::TDemo demo;
        // Port 0 asks for a free port, and the number really used is returned for the workspace. A
        // negative line index is raised to 0.
        demo.TcpPortA = Symulator->StartTcp(0, std::max(0, Symulator->Linia(QStringLiteral("A"))));
        demo.TcpPortB = Symulator->StartTcp(0, std::max(0, Symulator->Linia(QStringLiteral("B"))));
        const int liniaC = Symulator->Linia(QStringLiteral("C"));
        const QString pty = liniaC >= 0 ? Symulator->StartPty(liniaC) : QString();
        // The serial line is optional: without a pseudo-terminal the demo goes on over TCP. The
        // override must be in place before the workspace is loaded, so that the demo's COM number
        // leads to the pseudo-terminal when its port is opened.
        if (!pty.isEmpty()) {
            TPortySzeregowe::Instancja().UstawNadpisanie(KPortDemo, pty);
            demo.PortCom = KPortDemo;
        }
        // Both TCP converters are required, unlike the serial line; 0 means that one did not
        // start.
        if (demo.TcpPortA == 0 || demo.TcpPortB == 0) {
            Blad(QStringLiteral("the simulated supplies could not be started"));
            return false;
        }
        // Falls back to the temporary folder when there is no cache folder or it cannot be
        // created.
        QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        if (folder.isEmpty() || !QDir().mkpath(folder))
            folder = QDir::tempPath();
        PlikWorkspace = QDir(folder).filePath(QStringLiteral("demo.vtl"));
        // Its names are Polish: written and read in the Central European page whatever the locale.
        Strona = TStronaKodowa::cp1250;
        const Ustawienia::TWynikZapisu z = Ustawienia::ZapiszDemo(PlikWorkspace, demo, Strona);
        if (!z.Ok) {
            Blad(QStringLiteral("%1: %2").arg(PlikWorkspace, z.Blad));
            return false;
        }
        Linia(QStringLiteral("demo: simulated converters on 127.0.0.1:%1 and :%2%3; simulator commands on standard input "
                             "(mains A:1 off, pull A 10, fuse A:2 bat blown, help)")
                  .arg(demo.TcpPortA)
                  .arg(demo.TcpPortB)
                  .arg(pty.isEmpty() ? QString() : QStringLiteral(", serial line ") + pty));
        // The simulator's commands on standard input, as vantrel-sim takes them.
        if (::isatty(0) || QFileInfo(QStringLiteral("/proc/self/fd/0")).isFile() == false) {
            // A terminal, pipe or similar input is watched; a regular file is not, since it would
            // report itself readable all the time.
            Wejscie = std::make_unique<QSocketNotifier>(0, QSocketNotifier::Read);
            connect(Wejscie.get(), &QSocketNotifier::activated, this, [this] {
                char buf[512];
                const ssize_t n = ::read(0, buf, sizeof buf);
                // Read errors end here as well as end of input. The notifier is switched off
                // because a closed input stays readable and would fire without pause.
                if (n <= 0) {
                    Wejscie->setEnabled(false); // end of input: the fleet keeps running
                    return;
                }
                // A read may end in the middle of a command, so bytes collect here until a newline
                // arrives.
                FWejscie += QByteArray(buf, int(n));
                // Bounds the buffer when input comes without newlines. Whatever has been collected
                // is dropped, not just the excess.
                if (FWejscie.size() > 4096)
                    FWejscie.clear();
                int i;
                // One read may bring several commands. With "help\npull" in the buffer, "help"
                // runs now and "pull" waits for its newline.
                while ((i = FWejscie.indexOf('\n')) >= 0) {
                    const QString polecenie = QString::fromUtf8(FWejscie.left(i)).trimmed();
                    FWejscie.remove(0, i + 1);
                    if (!polecenie.isEmpty())
                        Linia(QStringLiteral("demo: %1").arg(Jednowierszowy(Symulator->Polecenie(polecenie))));
                }
            });
        }
        return true;
    }

private:
    // Input received so far that has no newline yet.
    QByteArray FWejscie;
};

} // namespace

// Checks the options first, so that a bad command line ends with status 2 before anything starts.
// Then come the store, the notify command, the monitor, the exporter, the workspace, the ring sync
// and the signals. Once the exporter has been tried, a failure goes through Stop and returns
// KodBlad.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The application name is part of the cache path from QStandardPaths, where the demo keeps its
    // workspace, so it is set before any path is asked for.
    QCoreApplication::setApplicationName(QStringLiteral("vantrel-monitor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    QLoggingCategory::setFilterRules(QStringLiteral("vantrel.modbus.com.warning=false"));
    // Without this, writing to a connection or pipe the other side has closed would kill the
    // process; now the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);

    QCommandLineParser P;
    P.setApplicationDescription(QStringLiteral(
        "Watches every supply of a workspace without a window: the preview cycle of the supply window for each, "
        "a line per change of state, changes and samples kept in the store.\n"
        "Signals: SIGTERM/SIGINT stop (everything written), SIGHUP reads the workspace again."));
    P.addHelpOption();
    P.addVersionOption();
    const QCommandLineOption oWorkspace(QStringLiteral("workspace"), QStringLiteral("The workspace file (.vtl) to watch."),
                                        QStringLiteral("FILE.vtl"));
    const QCommandLineOption oDemo(QStringLiteral("demo"), QStringLiteral("Watch the embedded simulator's demo fleet; "
                                                                          "its commands are read on standard input."));
    const QCommandLineOption oStore(QStringLiteral("store"),
                                    QStringLiteral("The store file (default %1).").arg(TStore::DomyslnaSciezka()),
                                    QStringLiteral("PATH"));
    const QCommandLineOption oPeriod(QStringLiteral("period"),
                                     QStringLiteral("Preview period of every supply in seconds (default: the workspace's)."),
                                     QStringLiteral("S"));
    const QCommandLineOption oSample(QStringLiteral("sample"), QStringLiteral("Sample interval in seconds (default 60)."),
                                     QStringLiteral("S"));
    const QCommandLineOption oSync(QStringLiteral("sync-rings"),
                                   QStringLiteral("Ring sync interval in minutes (default 60; 0 = never)."),
                                   QStringLiteral("MINUTES"));
    const QCommandLineOption oEvent(QStringLiteral("on-event"),
                                    QStringLiteral("Program (with arguments) run for every change, the change in its "
                                                   "environment: VANTREL_SUPPLY, _GROUP, _ADDRESS, _LINK, _CHANGE, _OLD, "
                                                   "_NEW, _TIME. Never run through a shell."),
                                    QStringLiteral("COMMAND"));
    const QCommandLineOption oConfig(QStringLiteral("config"),
                                     QStringLiteral("Settings: [Monitor] with the options above as keys, [Porty] serial "
                                                    "port overrides, [Program] StronaKodowa. Options win."),
                                     QStringLiteral("FILE.ini"));
    const QCommandLineOption oQuiet(QStringLiteral("quiet"), QStringLiteral("No line per change on standard output."));
    const QCommandLineOption oMetryki(QStringLiteral("metrics-listen"),
                                      QStringLiteral("Serve Prometheus metrics on GET /metrics at ADDR:PORT (or PORT; the "
                                                     "address defaults to 127.0.0.1, any other is an explicit choice)."),
                                      QStringLiteral("ADDR:PORT"));
    const QCommandLineOption oMqtt(QStringLiteral("mqtt"),
                                   QStringLiteral("Publish states (retained), changes and online/offline to the broker at "
                                                  "mqtt://HOST[:PORT] or mqtts://HOST[:PORT]."),
                                   QStringLiteral("URL"));
    const QCommandLineOption oMqttHaslo(QStringLiteral("mqtt-credentials"),
                                        QStringLiteral("File with the broker's user (first line) and password (second line); "
                                                       "else VANTREL_MQTT_USER and VANTREL_MQTT_PASSWORD."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption oWitryna(QStringLiteral("site"),
                                      QStringLiteral("Site name in the MQTT topics vantrel/SITE/... (default: the host name)."),
                                      QStringLiteral("NAME"));
    const QCommandLineOption oHa(QStringLiteral("homeassistant"), QStringLiteral("Also send Home Assistant MQTT discovery messages."));
    const QCommandLineOption oMqttOkres(QStringLiteral("mqtt-interval"),
                                        QStringLiteral("Seconds between retained state refreshes (default 10; changes go at once)."),
                                        QStringLiteral("S"));
    P.addOptions({oWorkspace, oDemo, oStore, oPeriod, oSample, oSync, oEvent, oConfig, oQuiet, oMetryki, oMqtt, oMqttHaslo,
                  oWitryna, oHa, oMqttOkres});
    // Ends the process itself on --help, --version or an unknown option, so the code below sees
    // only options that parsed.
    P.process(app);

    auto uzycie = [](const QString &AT) {
        TProgram::Blad(AT);
        return KodUzycie;
    };

    // Options from the settings file, then the command line.
    const QString plikIni = P.isSet(oConfig) ? P.value(oConfig) : PlikIni();
    // Only a file named by the user must be readable. The default file may be missing; QSettings
    // then simply has no values.
    if (P.isSet(oConfig) && !QFileInfo(plikIni).isReadable())
        return uzycie(QStringLiteral("--config: %1 cannot be read").arg(plikIni));
    QSettings ini(plikIni, QSettings::IniFormat);
    // The command line wins, then the key of the same name under [Monitor], and that only with
    // --config. With period=10 in the file, --period 5 gives "5". An empty result means the option
    // was not given.
    auto wartosc = [&](const QCommandLineOption &AO) -> QString {
        const QString n = AO.names().constFirst();
        if (P.isSet(AO))
            return P.value(AO);
        return P.isSet(oConfig) ? ini.value(QStringLiteral("Monitor/") + n).toString() : QString();
    };
    // Port overrides are read from the settings file even without --config, then from the
    // environment. A malformed environment map counts as a usage error.
    TPortySzeregowe::Instancja().Wczytaj(ini);
    QString bladMapy;
    if (!TPortySzeregowe::Instancja().WczytajSrodowisko(&bladMapy))
        return uzycie(QStringLiteral("VANTREL_PORT_MAP: ") + bladMapy);

    const bool demo = P.isSet(oDemo);
    const QString workspace = wartosc(oWorkspace);
    // True when both or neither are given. A workspace key in the --config file counts as well, so
    // --demo together with such a file is refused.
    if (demo == !workspace.isEmpty())
        return uzycie(QStringLiteral("give exactly one of --workspace FILE.vtl or --demo"));

    TOpcjeMonitora opcje;
    double s = 0;
    // Without a value the default inside TOpcjeMonitora stays in force; the same pattern serves
    // the options below.
    if (const QString v = wartosc(oPeriod); !v.isEmpty()) {
        if (!Sekundy(v, 0.1, 3600, s))
            return uzycie(QStringLiteral("--period wants seconds, 0.1..3600"));
        // Adding 0.5 rounds to the nearest millisecond: 0.1 s gives 100. The upper limit of 3600 s
        // gives 3600000, well within quint32.
        opcje.OkresMs = quint32(s * 1000 + 0.5);
    }
    if (const QString v = wartosc(oSample); !v.isEmpty()) {
        if (!Sekundy(v, 1, 86400, s))
            return uzycie(QStringLiteral("--sample wants seconds, 1..86400"));
        // Fractions are cut, so 1.9 becomes 1; the lower limit of 1 keeps the interval from
        // becoming 0.
        opcje.ProbkaS = int(s);
    }
    qint64 synchronizacjaMs = 60 * 60000;
    if (const QString v = wartosc(oSync); !v.isEmpty()) {
        // Zero turns the sync off. The smallest other value, 0.01 minutes, is 600 ms, so a tiny
        // fraction cannot be cut to 0 ms and be taken for "never".
        if (!Sekundy(v, 0, 10080, s) || (s > 0 && s < 0.01))
            return uzycie(QStringLiteral("--sync-rings wants minutes, 0 or 0.01..10080"));
        synchronizacjaMs = qint64(s * 60000);
    }
    QString program;
    QStringList argumenty;
    const QString naZdarzenie = wartosc(oEvent);
    if (!naZdarzenie.isEmpty()) {
        QString b;
        // The command is split into program and arguments here, once, so that a malformed one is
        // refused before the store is opened.
        if (!TPowiadomienia::Rozbierz(naZdarzenie, program, argumenty, b))
            return uzycie(b);
    }

    TEksport::TOpcje eksport;
    eksport.Metryki = wartosc(oMetryki);
    eksport.Mqtt = wartosc(oMqtt);
    eksport.MqttPoswiadczenia = wartosc(oMqttHaslo);
    eksport.Witryna = wartosc(oWitryna).isEmpty() ? QSysInfo::machineHostName() : wartosc(oWitryna);
    // A flag has no value for wartosc to return, so it is tested directly. Once the --config file
    // sets it to true, the command line has no way to turn it off; quiet below works the same way.
    eksport.HomeAssistant = P.isSet(oHa) || (P.isSet(oConfig) && ini.value(QStringLiteral("Monitor/homeassistant")).toBool());
    if (const QString v = wartosc(oMqttOkres); !v.isEmpty()) {
        if (!Sekundy(v, 1, 3600, s))
            return uzycie(QStringLiteral("--mqtt-interval wants seconds, 1..3600"));
        eksport.MqttOkresS = int(s);
    }
    // A wrong address is a wrong command line, found before anything starts; a password is
    // never taken from it.
    if (!eksport.Metryki.isEmpty()) {
        // The parsed address and port are thrown away: this is only a check, and the exporter is
        // given the original text. The broker URL below is treated likewise.
        QHostAddress a;
        quint16 port = 0;
        QString b;
        if (!TSerwerMetryk::ParsujAdres(eksport.Metryki, a, port, &b))
            return uzycie(QStringLiteral("--metrics-listen: ") + b);
    }
    if (!eksport.Mqtt.isEmpty()) {
        TMqtt::TUstawienia u;
        QString b;
        if (!TMqtt::Parsuj(eksport.Mqtt, u, &b))
            return uzycie(QStringLiteral("--mqtt: ") + b);
    }

    // Declared after app, so it is destroyed before app and its objects never outlive the
    // application object.
    TProgram prg;
    prg.Cicho = P.isSet(oQuiet) || (P.isSet(oConfig) && ini.value(QStringLiteral("Monitor/quiet")).toBool());
    // Taken from the settings file even without --config. UruchomDemo replaces it with its own
    // page.
    prg.Strona = WybierzStroneKodowa(ini.value(QStringLiteral("Program/StronaKodowa")).toString());

    // The store first: a second monitor on the same store refuses before it polls anything.
    const QString sciezkaStore = wartosc(oStore).isEmpty() ? TStore::DomyslnaSciezka() : wartosc(oStore);
    prg.Store = std::make_unique<TStore>();
    QString blad;
    // A plain return is enough here, as no other part has been started yet.
    if (!prg.Store->Otworz(sciezkaStore, {}, &blad)) {
        TProgram::Blad(QStringLiteral("%1: %2").arg(sciezkaStore, blad));
        return KodBlad;
    }
    // A write error is reported and does not stop the monitor. The exporter gets the same signal
    // through a second connection below.
    QObject::connect(prg.Store.get(), &TStore::BladZapisu, &prg, [](const QString &AT) {
        TProgram::Blad(QStringLiteral("store: %1 (polling goes on, kept in memory)").arg(AT));
    });
    QObject::connect(prg.Store.get(), &TStore::ZapisWznowiony, &prg,
                     [] { TProgram::Blad(QStringLiteral("store: writing again")); });
    // Holds a reference to the store, so it can be made only now.
    prg.Zapis = std::make_unique<TZapisMonitora>(*prg.Store);

    if (!program.isEmpty()) {
        // Limits of the notify command: [Monitor] on-event-timeout (s), on-event-per-window and
        // on-event-window (s).
        TOpcjePowiadomien op;
        // A missing, malformed or out-of-range value leaves the default in op without a message.
        // AMnoznik converts units: on-event-timeout=2.5 gives 2500 ms, while the count per window
        // uses 1. Unlike wartosc, this reads the settings file even without --config.
        auto liczba = [&](const char *AKlucz, double AMin, double AMax, double AMnoznik, int &AWynik) {
            double v = 0;
            const QString t = ini.value(QStringLiteral("Monitor/") + QLatin1String(AKlucz)).toString();
            if (!t.isEmpty() && Sekundy(t, AMin, AMax, v))
                AWynik = int(v * AMnoznik);
        };
        liczba("on-event-timeout", 0.1, 3600, 1000, op.LimitCzasuMs);
        liczba("on-event-per-window", 1, 10000, 1, op.NaOkno);
        liczba("on-event-window", 1, 86400, 1000, op.OknoMs);
        prg.Powiadomienia = std::make_unique<TPowiadomienia>(program, argumenty, op);
        prg.Powiadomienia->OnKomunikat = [](const QString &AT) { TProgram::Blad(AT); };
    }

    prg.Monitor = std::make_unique<TMonitor>(opcje);
    // Set before the workspace is loaded, so that the first changes already find their receiver.
    // The sample handler uses Zapis without a test, which holds because Zapis was made above.
    prg.Monitor->OnZmiana = [&prg](const TZdarzenieZmiany &Z) { prg.Zmiana(Z); };
    prg.Monitor->OnProbka = [&prg](const TWpisZasilacza &W, const TProbka &AP) { prg.Zapis->Probka(W, AP); };

    prg.Eksport = std::make_unique<TEksport>(*prg.Monitor);
    QObject::connect(prg.Eksport.get(), &TEksport::Komunikat, &prg, [](const QString &AT) { TProgram::Blad(AT); });
    QObject::connect(prg.Store.get(), &TStore::BladZapisu, prg.Eksport.get(), [&prg] { prg.Eksport->BladMagazynu(); });
    if (!prg.Eksport->Start(eksport, &blad)) {
        TProgram::Blad(blad);
        // Dropped first, so that Stop does not call Zatrzymaj on an exporter that failed to start.
        prg.Eksport.reset();
        prg.Stop();
        return KodBlad;
    }
    // A port of zero means metrics are not served. The line shows the port the exporter reports,
    // not the one asked for. The address is cut at the last colon, so one that contains colons
    // stays whole; a bare port gets the default loopback address.
    if (prg.Eksport->PortMetryk())
        prg.Linia(QStringLiteral("%1 metrics on http://%2/metrics")
                      .arg(Czas(QDateTime::currentDateTimeUtc()))
                      .arg(eksport.Metryki.contains(u':') ? eksport.Metryki.section(u':', 0, -2) + u':'
                                                                  + QString::number(prg.Eksport->PortMetryk())
                                                            : QStringLiteral("127.0.0.1:%1").arg(prg.Eksport->PortMetryk())));

    if (demo) {
        // On success this has set PlikWorkspace, so the demo and a user's workspace meet at the
        // same load below.
        if (!prg.UruchomDemo()) {
            prg.Stop();
            return KodBlad;
        }
    } else {
        prg.PlikWorkspace = workspace;
    }
    // At the start an unreadable workspace ends the program, as there is no earlier set to keep
    // watching.
    if (!prg.WczytajWorkspace()) {
        prg.Stop();
        return KodBlad;
    }

    // Made after the workspace load and from the monitor, store and writer, which must outlive it.
    // With an interval of 0 the pointer stays null, and Stop copes with that.
    if (synchronizacjaMs > 0) {
        prg.Synchronizacja = std::make_unique<TSynchronizacjaPierscieni>(*prg.Monitor, *prg.Store, *prg.Zapis, synchronizacjaMs);
        prg.Synchronizacja->OnKomunikat = [&prg](const QString &AT) {
            prg.Linia(QStringLiteral("%1 rings: %2").arg(Czas(QDateTime::currentDateTimeUtc()), Jednowierszowy(AT)));
        };
        // The first sync soon after the start, once the previews have told which supplies have a panel.
        QTimer::singleShot(int(std::min<qint64>(synchronizacjaMs, 15000)), prg.Synchronizacja.get(),
                           &TSynchronizacjaPierscieni::Synchronizuj);
    }

    TSygnaly sygnaly;
    // Runs in the event loop, not in the signal handler, so reading files and printing are allowed
    // here.
    sygnaly.OnSygnal = [&prg](int ASygnal) {
        // The result is not needed: when the file cannot be read the error has been printed and
        // the running set stays.
        if (ASygnal == SIGHUP) {
            prg.WczytajWorkspace();
            return;
        }
        // Only leaves the event loop; the orderly shutdown is the Stop call after exec().
        QCoreApplication::quit();
    };
    const int kod = app.exec();
    // Called while the monitor, exporter and store still exist, so that last states and waiting
    // records can go out before the destructors run.
    prg.Stop();
    return kod;
}
