// vantrel-sim: simulated power supplies and LCD panels behind simulated converters and
// serial lines. See README.md beside this file.
#include "NumerWersji.h"
#include "Symulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTextStream>

#include <memory>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Flushes after each line: stdout into a pipe or a file is block-buffered, so a program waiting
// for a line such as the ready notice would otherwise see it late.
void Pisz(const QString &s)
{
    const QByteArray b = s.toLocal8Bit();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Socket pair between the signal handler and the event loop: the handler writes to [1], a notifier
// in main watches [0]. It is global because a handler gets nothing but the signal number.
int SygnalFd[2] = {-1, -1};

// Runs in signal context, where Qt calls, allocation and locks are not allowed. It therefore does
// no more than write(), which is async-signal-safe, and leaves the quitting to the notifier at the
// other end.
void NaSygnal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(SygnalFd[1], &c, 1);
}

// Reports on stderr, which keeps stdout for the regular output, and returns 2 for main to pass on
// as its exit code. A fleet of which nothing could be opened ends with 1 instead.
int Zle(const QString &s)
{
    std::fprintf(stderr, "vantrel-sim: %s\n", s.toLocal8Bit().constData());
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantrel-sim"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(NumerWersji()));

    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Simulated Vantrel power supplies and LCD panels: Modbus RTU slaves behind simulated\n"
        "RS-485/Ethernet converters (TCP) and on pseudo-terminals (serial lines).\n"
        "While running, commands are read from standard input; type 'help'."));
    p.addHelpOption();
    p.addVersionOption();
    p.addOption({QStringLiteral("demo"), QStringLiteral("Serve the built-in demo fleet (the default).")});
    p.addOption({QStringLiteral("fleet"), QStringLiteral("Serve the fleet described in <file>."), QStringLiteral("file")});
    p.addOption({QStringLiteral("print-fleet"), QStringLiteral("Print the fleet as a scenario file and exit.")});
    p.addOption({QStringLiteral("tcp"), QStringLiteral("Number the fleet's TCP lines from <port> (0 = any free port)."),
                 QStringLiteral("port")});
    p.addOption({QStringLiteral("listen"),
                 QStringLiteral("Address the converters listen on (default 127.0.0.1; 0.0.0.0 = every interface)."),
                 QStringLiteral("address")});
    p.addOption({QStringLiteral("pty"), QStringLiteral("Serve every line on a pseudo-terminal as well.")});
    p.addOption({QStringLiteral("pty-link"),
                 QStringLiteral("Make a symbolic link <prefix><line> to each pseudo-terminal, e.g. /tmp/vantrel-sim- gives /tmp/vantrel-sim-C."),
                 QStringLiteral("prefix")});
    p.addOption({QStringLiteral("control"),
                 QStringLiteral("Take control commands also on the local socket <path> (one command per line)."),
                 QStringLiteral("path")});
    p.addOption({QStringLiteral("fault"),
                 QStringLiteral("Inject a fault, e.g. A:2:crc, B:delay=300, A:drop=0.3 (repeatable)."),
                 QStringLiteral("spec")});
    p.addOption({QStringLiteral("baud"), QStringLiteral("Wire-speed emulation on every line: <rate>[:bits per byte]."),
                 QStringLiteral("rate")});
    p.addOption({QStringLiteral("reply-ms"), QStringLiteral("The devices' reaction time in ms on every line."),
                 QStringLiteral("ms")});
    p.addOption({QStringLiteral("speed"), QStringLiteral("Simulated seconds per real second."), QStringLiteral("factor")});
    // Ends the process by itself for --help, --version and an unknown option, so the code below
    // can count on a parsed command line.
    p.process(app);

    // The demo fleet is the starting point and --fleet loads over it. The options after that edit
    // k whatever its source, so they win over the values in a scenario file.
    TSymKonfig k = TSymKonfig::Demo();
    if (p.isSet(QStringLiteral("fleet"))) {
        QFile f(p.value(QStringLiteral("fleet")));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            return Zle(QStringLiteral("cannot read %1: %2").arg(f.fileName(), f.errorString()));
        QString blad;
        if (!WczytajFlote(QString::fromUtf8(f.readAll()), &k, &blad))
            return Zle(QStringLiteral("%1: %2").arg(f.fileName(), blad));
    }
    if (p.isSet(QStringLiteral("tcp"))) {
        bool ok = false;
        const int port = p.value(QStringLiteral("tcp")).toInt(&ok);
        if (!ok || port < 0 || port > 65535)
            return Zle(QStringLiteral("--tcp needs a port number"));
        // Numbers go to the lines that have TCP, in fleet order; a negative TcpPort stays as it is
        // and uses up no number. With --tcp 5020 and the second of three lines negative, the first
        // gets 5020 and the third 5021. With 0 each of them gets 0, and the system picks the
        // ports.
        int n = 0;
        for (TSymLiniaKonfig &l : k.Linie)
            if (l.TcpPort >= 0)
                l.TcpPort = port == 0 ? 0 : port + n++;
    }
    if (p.isSet(QStringLiteral("listen"))) {
        k.Nasluch = p.value(QStringLiteral("listen"));
        // QHostAddress parses literal addresses and looks up no names, so "localhost" is refused
        // here.
        if (QHostAddress(k.Nasluch).isNull())
            return Zle(QStringLiteral("--listen needs an IP address"));
    }
    if (p.isSet(QStringLiteral("pty")))
        for (TSymLiniaKonfig &l : k.Linie)
            l.Pty = true;
    if (p.isSet(QStringLiteral("baud"))) {
        // split() returns at least one element, so b[0] exists even for an empty value, which then
        // fails in toInt. A missing second part means 10 bits per character, and ok2 starts true
        // for that case: "9600" gives 9600 and 10, "9600:11" gives 9600 and 11.
        const QStringList b = p.value(QStringLiteral("baud")).split(QLatin1Char(':'));
        bool ok1 = false, ok2 = true;
        const int rate = b[0].toInt(&ok1);
        const int bity = b.size() > 1 ? b[1].toInt(&ok2) : 10;
        if (!ok1 || !ok2 || rate < 0 || bity < 7 || bity > 13)
            return Zle(QStringLiteral("--baud needs RATE or RATE:BITS"));
        for (TSymLiniaKonfig &l : k.Linie) {
            l.Baud = rate;
            l.BityZnaku = bity;
        }
    }
    if (p.isSet(QStringLiteral("reply-ms"))) {
        bool ok = false;
        const int ms = p.value(QStringLiteral("reply-ms")).toInt(&ok);
        if (!ok || ms < 0)
            return Zle(QStringLiteral("--reply-ms needs a number of milliseconds"));
        for (TSymLiniaKonfig &l : k.Linie)
            l.CzasOdpowiedziMs = ms;
    }
    if (p.isSet(QStringLiteral("speed"))) {
        bool ok = false;
        k.Przyspieszenie = p.value(QStringLiteral("speed")).toDouble(&ok);
        if (!ok || k.Przyspieszenie <= 0)
            return Zle(QStringLiteral("--speed needs a positive factor"));
    }
    // Comes after the overrides and before the simulator is constructed: the printed scenario
    // includes --tcp, --baud and the rest, but not --fault, and no line is started.
    if (p.isSet(QStringLiteral("print-fleet"))) {
        const QByteArray b = OpisFloty(k).toUtf8();
        std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stdout);
        return 0;
    }

    TSymulator sim(k);
    // Faults are turned into ordinary commands and run before Start(), so they are in place before
    // a line serves its first request. One bad spec ends the program with 2.
    for (const QString &f : p.values(QStringLiteral("fault"))) {
        const QString cmd = PolecenieUsterki(f);
        const QString odp = cmd.isEmpty() ? QStringLiteral("error: expected TARGET:KIND[=VALUE]") : sim.Polecenie(cmd);
        if (odp.startsWith(QLatin1String("error")))
            return Zle(QStringLiteral("--fault %1: %2").arg(f, odp));
    }
    QString blad;
    // A false result is not final, as some lines may have opened. Their places are printed first,
    // then the error, and the program goes on if at least one line has a port or a
    // pseudo-terminal.
    const bool ok = sim.Start(&blad);
    const QList<TSymMiejsce> m = sim.Miejsca();
    for (int i = 0; i < m.size(); ++i) {
        QStringList adresy;
        // Place i is taken to belong to line i of the configuration, so Miejsca() has to keep the
        // order and number of Linie.
        for (const TSymZasilaczKonfig &z : sim.Konfig().Linie[i].Zasilacze)
            adresy << QStringLiteral("%1=%2%3").arg(z.Adres).arg(NazwaRodziny(z.Rodzina),
                                                                 z.Panel ? QStringLiteral("+panel") : QString());
        if (m[i].TcpPort)
            Pisz(QStringLiteral("line %1: tcp %2:%3  devices %4").arg(m[i].Linia, k.Nasluch).arg(m[i].TcpPort).arg(adresy.join(QLatin1Char(' '))));
        if (!m[i].Pty.isEmpty())
            Pisz(QStringLiteral("line %1: pty %2  devices %3").arg(m[i].Linia, m[i].Pty, adresy.join(QLatin1Char(' '))));
    }
    if (!ok) {
        std::fprintf(stderr, "vantrel-sim: %s\n", blad.toLocal8Bit().constData());
        bool cos = false;
        for (const TSymMiejsce &x : m)
            cos = cos || x.TcpPort || !x.Pty.isEmpty();
        if (!cos)
            return 1;
    }
    // stable names for the pseudo-terminals; only our own old links are ever replaced
    QStringList linki;
    if (p.isSet(QStringLiteral("pty-link"))) {
        for (const TSymMiejsce &x : m) {
            if (x.Pty.isEmpty())
                continue;
            const QByteArray link = (p.value(QStringLiteral("pty-link")) + x.Linia).toLocal8Bit();
            struct stat st{};
            // lstat looks at the link itself. stat would follow it, and a link whose terminal is
            // gone would seem absent, after which symlink() would fail because the name is taken.
            if (::lstat(link.constData(), &st) == 0) {
                if (!S_ISLNK(st.st_mode))
                    return Zle(QStringLiteral("%1 exists and is not a symbolic link").arg(QString::fromLocal8Bit(link)));
                ::unlink(link.constData());
            }
            if (::symlink(x.Pty.toLocal8Bit().constData(), link.constData()) != 0)
                return Zle(QStringLiteral("cannot make %1: %2").arg(QString::fromLocal8Bit(link), QString::fromLocal8Bit(strerror(errno))));
            linki << QString::fromLocal8Bit(link);
            Pisz(QStringLiteral("line %1: pty link %2").arg(x.Linia, QString::fromLocal8Bit(link)));
        }
    }
    // SIGINT and SIGTERM end the event loop, so that the links are removed on the way out
    std::unique_ptr<QSocketNotifier> sygnaly;
    // If the pair cannot be made, the handlers are not installed and both signals keep the action
    // they had.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, SygnalFd) == 0) {
        sygnaly = std::make_unique<QSocketNotifier>(SygnalFd[0], QSocketNotifier::Read);
        QObject::connect(sygnaly.get(), &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });
        struct sigaction sa{};
        sa.sa_handler = NaSygnal;
        ::sigemptyset(&sa.sa_mask);
        ::sigaction(SIGINT, &sa, nullptr);
        ::sigaction(SIGTERM, &sa, nullptr);
    }
    // aboutToQuit fires as exec() ends, whichever way the quit was asked for: a signal, standard
    // input or the control socket. linki is captured by reference and lives in main, past exec().
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&linki] {
        for (const QString &l : linki)
            ::unlink(l.toLocal8Bit().constData());
    });

    // one command line -> its answer; false for quit
    auto wykonaj = [&](const QString &w, QString *odp) {
        // quit and exit are handled here for both command sources and do not reach the simulator.
        // *odp stays unset then, so a caller must stop at false.
        if (w == QLatin1String("quit") || w == QLatin1String("exit")) {
            app.quit();
            return false;
        }
        *odp = sim.Polecenie(w);
        return true;
    };

    QLocalServer sterowanie;
    if (p.isSet(QStringLiteral("control"))) {
        const QString sciezka = p.value(QStringLiteral("control"));
        // Only a socket left behind by an earlier run is replaced; any other file stays.
        struct stat st{};
        if (::lstat(QFile::encodeName(sciezka).constData(), &st) == 0) {
            if (!S_ISSOCK(st.st_mode))
                return Zle(QStringLiteral("control socket %1: the path exists and is not a socket").arg(sciezka));
            QLocalServer::removeServer(sciezka);
        }
        // Has to precede listen(), which applies the option: the socket is then open to the same
        // user only.
        sterowanie.setSocketOptions(QLocalServer::UserAccessOption);
        if (!sterowanie.listen(sciezka))
            return Zle(QStringLiteral("control socket %1: %2").arg(sciezka, sterowanie.errorString()));
        Pisz(QStringLiteral("control socket %1").arg(sterowanie.fullServerName()));
        QObject::connect(&sterowanie, &QLocalServer::newConnection, &app, [&] {
            while (QLocalSocket *s = sterowanie.nextPendingConnection()) {
                QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
                QObject::connect(s, &QLocalSocket::readyRead, s, [s, &wykonaj] {
                    // A line that has arrived in part stays in the socket's own buffer until its
                    // newline comes; one readyRead may also bring several lines.
                    while (s->canReadLine()) {
                        const QString w = QString::fromUtf8(s->readLine()).trimmed();
                        QString odp;
                        if (w.isEmpty())
                            continue;
                        if (!wykonaj(w, &odp))
                            return;
                        s->write((odp + QLatin1Char('\n')).toUtf8());
                        s->flush(); // the peer may have closed its side already (echo cmd | socat)
                    }
                    // Counted after the complete lines are taken out, so the limit hits an
                    // unfinished line longer than 4096 bytes, not a long batch of commands.
                    if (s->bytesAvailable() > 4096)
                        s->abort(); // a line that never ends
                });
            }
        });
    }
    Pisz(QStringLiteral("ready; type 'help' for commands"));

    // control commands from standard input; end of input leaves the fleet running
    QSocketNotifier wejscie(STDIN_FILENO, QSocketNotifier::Read);
    // Holds what was read without a newline yet: "he" and then "lp\n" run one command, help.
    QByteArray bufor;
    QObject::connect(&wejscie, &QSocketNotifier::activated, &app, [&] {
        char b[1024];
        const ssize_t n = ::read(STDIN_FILENO, b, sizeof b);
        if (n <= 0) {
            // At end of input the descriptor stays readable, so an enabled notifier would fire
            // without pause and keep a processor busy.
            wejscie.setEnabled(false);
            return;
        }
        bufor.append(b, static_cast<qsizetype>(n));
        for (qsizetype nl; (nl = bufor.indexOf('\n')) >= 0;) {
            const QString w = QString::fromLocal8Bit(bufor.left(nl)).trimmed();
            bufor.remove(0, nl + 1);
            QString odp;
            if (w.isEmpty())
                continue;
            if (!wykonaj(w, &odp))
                return;
            Pisz(odp);
        }
    });
    const int kod = app.exec();
    sterowanie.close();
    return kod;
}
