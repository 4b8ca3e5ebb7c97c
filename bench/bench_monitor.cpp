// The monitor at fleet scale, as a whole program: vantrel-sim in its own process with N
// supplies behind C converters, a workspace of all of them, and vantrel-monitor run on it
// (its own process, its own store). After every supply has shown data, the monitor's CPU
// (share of one core, from /proc) and resident memory are taken over S seconds; R runs, each a
// fresh monitor on the same simulator.
//
//   bench_monitor --sim PATH --monitor PATH --supplies 1000 --converters 50 --period 1 --seconds 20 --runs 3
#include "BenchWspolne.h"
#include "PlikUstawien.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Measures two child processes from outside. The main function writes the text made by Flota to a
// temporary directory, starts the simulator on it, reads the TCP ports from its output and builds
// a workspace that points at them. Each run then starts a monitor, waits for data from the
// supplies, samples /proc before and after a fixed wait and stops it; a last row sums up the runs.
// The fleet text and the workspace must give every supply the same converter and address, so their
// two nested loops have to change together.
QString Flota(int AZasilaczy, int AKonwerterow)
{
    QString t = QStringLiteral("speed = 1\nseed = 1\n");
    for (int c = 0; c < AKonwerterow; ++c) {
        const QString linia = QStringLiteral("L%1").arg(c);
        // The port is given as 0 here; the ports really used are picked out of the simulator's
        // output later.
        t += QStringLiteral("[line %1]\ntcp = 0\nreply-ms = 3\n").arg(linia);
        int adres = 1;
        // Deals the supplies out in turn: with 1000 supplies and 50 converters, line L0 gets s =
        // 0, 50, ... 950 at addresses 1 to 20.
        for (int s = c; s < AZasilaczy; s += AKonwerterow, ++adres)
            t += QStringLiteral("[supply %1:%2]\nfamily = %3\npanel = yes\nmains = on\n")
                     .arg(linia)
                     .arg(adres)
                     .arg(s % 2 ? QStringLiteral("EMBER") : QStringLiteral("GARNET"));
    }
    return t;
}

// utime + stime of a process, seconds.
double CpuPid(qint64 APid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(APid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = f.readAll();
    // The command name stands in parentheses and may itself hold spaces or a bracket, so splitting
    // starts after the last one. Index 0 is then the state, the third field of the line, which
    // puts utime and stime (fields 14 and 15) at 11 and 12.
    const QList<QByteArray> pola = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (pola.size() < 13)
        return -1;
    // The kernel counts in clock ticks: at 100 ticks a second, 150 ticks are 1.5 s.
    return double(pola[11].toLongLong() + pola[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

long RssPid(qint64 APid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(APid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The line reads like "VmRSS:  123456 kB"; cutting the six-character label and the padding
    // leaves the number first, in KiB.
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Takes its own copy, so sorting leaves the caller's run order alone. For an even count it returns
// the upper of the two middle values: index 2 of four.
double Mediana(QVector<double> A)
{
    std::sort(A.begin(), A.end());
    return A.isEmpty() ? 0 : A[A.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addOptions({{QStringLiteral("sim"), QStringLiteral("vantrel-sim"), QStringLiteral("path")},
                  {QStringLiteral("monitor"), QStringLiteral("vantrel-monitor"), QStringLiteral("path")},
                  {QStringLiteral("supplies"), QStringLiteral("supplies"), QStringLiteral("n"), QStringLiteral("1000")},
                  {QStringLiteral("converters"), QStringLiteral("converters"), QStringLiteral("n"), QStringLiteral("50")},
                  {QStringLiteral("period"), QStringLiteral("preview period, s"), QStringLiteral("s"), QStringLiteral("1")},
                  {QStringLiteral("seconds"), QStringLiteral("measured seconds"), QStringLiteral("s"), QStringLiteral("20")},
                  {QStringLiteral("runs"), QStringLiteral("runs"), QStringLiteral("n"), QStringLiteral("3")}});
    p.process(app);
    const int n = p.value(QStringLiteral("supplies")).toInt();
    const int c = std::max(1, p.value(QStringLiteral("converters")).toInt());
    const QString okres = p.value(QStringLiteral("period"));
    const double sekund = p.value(QStringLiteral("seconds")).toDouble();
    // At least one run, since the summary dereferences the minimum and maximum of the collected
    // values, which an empty list does not have.
    const int przebiegow = std::max(1, p.value(QStringLiteral("runs")).toInt());

    // Declared before the processes, so it is destroyed after them and the directory outlives the
    // programs using it.
    QTemporaryDir katalog;
    QFile plik(katalog.filePath(QStringLiteral("fleet.fleet")));
    if (!plik.open(QIODevice::WriteOnly))
        return 2;
    plik.write(Flota(n, c).toUtf8());
    // Closing flushes the text to disk before the simulator opens the file.
    plik.close();

    QProcess sim;
    sim.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child before the program is loaded: the kernel sends it SIGTERM if the benchmark
    // dies, so an aborted run leaves no simulator behind.
    sim.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    sim.start(p.value(QStringLiteral("sim")), {QStringLiteral("--fleet"), plik.fileName()});
    QList<quint16> porty;
    QString wyjscie;
    // Output arrives in pieces, so it is gathered until "ready" shows up; the same text then
    // yields the ports, or the error message.
    const bool gotowy = Bench::Czekaj([&] {
        wyjscie += QString::fromUtf8(sim.readAll());
        return wyjscie.contains(QStringLiteral("ready"));
    }, 30000);
    static const QRegularExpression wzor(QStringLiteral("tcp 127\\.0\\.0\\.1:(\\d+)"));
    for (auto it = wzor.globalMatch(wyjscie); it.hasNext();)
        porty << static_cast<quint16>(it.next().captured(1).toUInt());
    // One port per converter is required, as the workspace loop indexes porty by converter number
    // and relies on the order in which they were printed.
    if (!gotowy || porty.size() != c) {
        std::fprintf(stderr, "vantrel-sim did not start: %s\n", qPrintable(wyjscie));
        return 2;
    }

    // The workspace: one group per converter, as a site would have it.
    QVector<Ustawienia::TZasilaczUstawien> zasilacze;
    for (int ci = 0; ci < c; ++ci) {
        int adres = 1;
        // The same stride and address count as in Flota; a difference here would send the monitor
        // to addresses the simulator gave to other supplies or to none.
        for (int s = ci; s < n; s += c, ++adres) {
            Ustawienia::TZasilaczUstawien z;
            z.Grupa = QStringLiteral("Konwerter %1").arg(ci + 1);
            z.Nazwa = QStringLiteral("Zasilacz %1").arg(s + 1);
            z.Adres = quint8(adres);
            z.PodgladOkres = 1000;
            z.TypLacza = Ustawienia::KLaczeTcp;
            z.TcpAdres = QStringLiteral("127.0.0.1");
            z.TcpPort = porty[ci];
            z.Timeout = 1000;
            z.Powtorzenia = 3;
            zasilacze.append(z);
        }
    }
    const QString ws = katalog.filePath(QStringLiteral("fleet.vtl"));
    if (!Ustawienia::ZapiszUstawienia(ws, {}, zasilacze, TStronaKodowa::cp1250).Ok)
        return 2;

    QVector<double> cpu, rss, rozruch;
    for (int r = 0; r < przebiegow; ++r) {
        QProcess mon;
        mon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // Home and the XDG directories are moved into the temporary directory, which keeps the
        // user's own settings and data out of the measurement. The runs share them; only the store
        // file is new each time.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), katalog.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), katalog.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), katalog.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), katalog.filePath(QStringLiteral("cache")));
        mon.setProcessEnvironment(env);
        const QString store = katalog.filePath(QStringLiteral("store-%1.sqlite").arg(r));
        // Ring sync off: the figure is the watching itself (a first sync downloads every ring).
        mon.start(p.value(QStringLiteral("monitor")), {QStringLiteral("--workspace"), ws, QStringLiteral("--period"), okres,
                                                       QStringLiteral("--store"), store, QStringLiteral("--sync-rings"),
                                                       QStringLiteral("0")});
        if (!mon.waitForStarted(10000))
            return 2;
        QElapsedTimer t;
        t.start();
        int swiezych = 0;
        QByteArray reszta;
        const bool rozgrzany = Bench::Czekaj([&] {
            reszta += mon.readAllStandardOutput();
            // Standard error is read and dropped, so that it does not pile up in the QProcess
            // buffer.
            mon.readAllStandardError();
            swiezych += int(reszta.count("data: unknown -> fresh"));
            reszta = reszta.mid(std::max<qsizetype>(0, reszta.lastIndexOf('\n') + 1));
            return swiezych >= n;
        }, 120000);
        if (!rozgrzany) {
            std::fprintf(stderr, "only %d of %d supplies showed data\n", swiezych, n);
            return 2;
        }
        rozruch << t.elapsed() / 1000.0;
        // The condition is never true, so this is a plain two-second pause between the first data
        // and the first CPU sample.
        Bench::Czekaj([] { return false; }, 2000);
        const double c0 = CpuPid(mon.processId());
        QElapsedTimer z;
        z.start();
        // Waits out the whole measured time while still emptying both output channels.
        Bench::Czekaj([&] {
            mon.readAllStandardOutput();
            mon.readAllStandardError();
            return false;
        }, int(sekund * 1000));
        const double c1 = CpuPid(mon.processId());
        // Divides by the time that really passed, not the time asked for: 1.2 s of CPU over 20 s
        // is 6 %. Several busy threads can take it above 100 %.
        const double udzial = 100.0 * (c1 - c0) / (z.elapsed() / 1000.0);
        // A single reading at the end of the measured time, taken before the stop signal because
        // the /proc entry goes away with the process.
        const long kib = RssPid(mon.processId());
        cpu << udzial;
        rss << kib / 1024.0;
        ::kill(pid_t(mon.processId()), SIGTERM);
        QElapsedTimer s;
        s.start();
        mon.waitForFinished(10000);
        std::printf("run %d: %.1f s to first data of all, CPU %.2f %%, RSS %.1f MiB, stop %lld ms, exit %d\n", r + 1,
                    rozruch.last(), udzial, kib / 1024.0, s.elapsed(), mon.exitCode());
        Bench::Raport(QStringLiteral("fig6.md"),
                      QStringLiteral("| run %1 | %2 / %3 | %4 s | %5 % | %6 MiB | %7 s | |")
                          .arg(r + 1)
                          .arg(n)
                          .arg(c)
                          .arg(okres, Bench::Liczba(udzial, 2), Bench::Liczba(kib / 1024.0, 1), Bench::Liczba(rozruch.last(), 1)));
    }
    const auto [cmin, cmax] = std::minmax_element(cpu.begin(), cpu.end());
    const auto [rmin, rmax] = std::minmax_element(rss.begin(), rss.end());
    // The median decides, so one odd run does not: CPU shares of 4, 12 and 5 % give 5 and count as
    // met.
    const bool cpuOk = Mediana(cpu) < 10.0, rssOk = Mediana(rss) < 200.0;
    // The first two calls fill %1 and %2, and the last one fills %3 to %11 in one pass.
    Bench::Raport(QStringLiteral("fig6.md"),
                  QStringLiteral("| **min / median / max** | %1 / %2 | %3 s | %4 / **%5** / %6 % | %7 / **%8** / %9 MiB | | CPU < 10 %: %10; RSS < 200 MB: %11 |")
                      .arg(n)
                      .arg(c)
                      .arg(okres, Bench::Liczba(*cmin, 2), Bench::Liczba(Mediana(cpu), 2), Bench::Liczba(*cmax, 2),
                           Bench::Liczba(*rmin, 1), Bench::Liczba(Mediana(rss), 1), Bench::Liczba(*rmax, 1),
                           cpuOk ? QStringLiteral("met") : QStringLiteral("**short**"),
                           rssOk ? QStringLiteral("met") : QStringLiteral("**short**")));
    // The simulator has served all the runs and is stopped only now.
    sim.terminate();
    sim.waitForFinished(3000);
    // A missed target shows only in the report; exit code 2 is kept for a setup or warm-up that
    // failed.
    return 0;
}
