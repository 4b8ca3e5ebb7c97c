// Fleet scale, as a whole program: N supplies on C simulated converters (vantrel-sim in its own
// process, so that its CPU is not counted), every supply's preview polling at one period. Measured
// over a fixed window after a warm-up: CPU of the main thread and of the whole process, resident
// memory added per supply, and the worst age of the shown data (the longest gap between two
// decoded previews of one supply) against period + time-out.
//
//   bench_flota --sim PATH --supplies 200 --converters 20 --period 1000 --seconds 10 [--windows]
//
// Headless: the preview logic with its own 100 ms cycle per supply (what vantrel-cli status
// runs). --windows: the real supply windows in an MDI area, shown.
#include "BenchWspolne.h"

#include "FormZasilacz.h"
#include "Modbus.h"
#include "PodgladZasilacza.h"
#include "StatusPodgladu.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/prctl.h>

namespace {

constexpr quint32 KTimeOut = 1000;

struct TWiek
{
    qint64 Ostatni = -1;
    qint64 Najdluzej = 0;
    int Podgladow = 0;
};

QString Flota(int AZasilaczy, int AKonwerterow)
{
    QString t = QStringLiteral("speed = 1\nseed = 1\n");
    for (int c = 0; c < AKonwerterow; ++c) {
        const QString linia = QStringLiteral("L%1").arg(c);
        t += QStringLiteral("[line %1]\ntcp = 0\nreply-ms = 3\n").arg(linia);
        int adres = 1;
        for (int s = c; s < AZasilaczy; s += AKonwerterow, ++adres)
            t += QStringLiteral("[supply %1:%2]\nfamily = %3\npanel = yes\nmains = on\n")
                     .arg(linia)
                     .arg(adres)
                     .arg(s % 2 ? QStringLiteral("EMBER") : QStringLiteral("GARNET"));
    }
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.addOptions({{QStringLiteral("sim"), QStringLiteral("vantrel-sim"), QStringLiteral("path")},
                  {QStringLiteral("supplies"), QStringLiteral("supplies"), QStringLiteral("n"), QStringLiteral("10")},
                  {QStringLiteral("converters"), QStringLiteral("converters"), QStringLiteral("n"), QStringLiteral("5")},
                  {QStringLiteral("period"), QStringLiteral("preview period, ms"), QStringLiteral("ms"), QStringLiteral("1000")},
                  {QStringLiteral("seconds"), QStringLiteral("measured seconds"), QStringLiteral("s"), QStringLiteral("10")},
                  {QStringLiteral("windows"), QStringLiteral("open the supply windows")}});
    p.process(app);
    const int n = p.value(QStringLiteral("supplies")).toInt();
    const int c = std::max(1, p.value(QStringLiteral("converters")).toInt());
    const quint32 okres = p.value(QStringLiteral("period")).toUInt();
    const double sekund = p.value(QStringLiteral("seconds")).toDouble();
    const bool okna = p.isSet(QStringLiteral("windows"));

    QTemporaryDir katalog;
    QFile plik(katalog.filePath(QStringLiteral("fleet.fleet")));
    if (!plik.open(QIODevice::WriteOnly))
        return 2;
    plik.write(Flota(n, c).toUtf8());
    plik.close();

    QProcess sim;
    sim.setProcessChannelMode(QProcess::MergedChannels);
    // A crashed or killed benchmark must not leave its simulator running.
    sim.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    sim.start(p.value(QStringLiteral("sim")), {QStringLiteral("--fleet"), plik.fileName()});
    QList<quint16> porty;
    QString wyjscie;
    const bool gotowy = Bench::Czekaj(
        [&] {
            wyjscie += QString::fromUtf8(sim.readAll());
            return wyjscie.contains(QStringLiteral("ready"));
        },
        15000);
    static const QRegularExpression wzor(QStringLiteral("tcp 127\\.0\\.0\\.1:(\\d+)"));
    for (auto it = wzor.globalMatch(wyjscie); it.hasNext();)
        porty << static_cast<quint16>(it.next().captured(1).toUInt());
    if (!gotowy || porty.size() != c) {
        std::fprintf(stderr, "vantrel-sim did not start: %s\n", qPrintable(wyjscie));
        return 2;
    }

    const long rssPrzed = Bench::RssKiB();
    TMbMaster master;
    for (quint16 port : porty) {
        TMbLacze *l = master.UtworzLacze(QStringLiteral("127.0.0.1"), port, 2023, KTimeOut, nullptr);
        l->SetPowtorz(3);
    }
    std::vector<TWiek> wieki(static_cast<size_t>(n));
    QElapsedTimer zegar;
    zegar.start();
    auto podglad = [&](int AI) {
        TWiek &w = wieki[static_cast<size_t>(AI)];
        const qint64 t = zegar.elapsed();
        if (w.Ostatni >= 0)
            w.Najdluzej = std::max(w.Najdluzej, t - w.Ostatni);
        w.Ostatni = t;
        ++w.Podgladow;
    };

    std::vector<std::unique_ptr<TMbUrzadzenie>> urzadzenia;
    std::vector<std::unique_ptr<TOdczytStatusu>> odczyty;
    QMainWindow glowne;
    auto *obszar = new QMdiArea(&glowne);
    if (okna) {
        glowne.setCentralWidget(obszar);
        glowne.resize(1600, 1000);
        glowne.show();
    }
    for (int i = 0; i < n; ++i) {
        const auto port = porty[i % c];
        const auto adres = static_cast<quint8>(i / c + 1);
        if (okna) {
            auto *okno = new TFormZasilacz(nullptr, &master, adres);
            okno->setWindowTitle(QStringLiteral("Zasilacz %1").arg(i + 1));
            okno->Urzadzenie()->SetPodgladOkres(okres);
            master.PodlaczUrzadzenie(okno->Urzadzenie(), QStringLiteral("127.0.0.1"), port);
            auto poprzedni = okno->Podglad().OnPodglad;
            okno->Podglad().OnPodglad = [poprzedni, podglad, i] {
                if (poprzedni)
                    poprzedni();
                podglad(i);
            };
            QMdiSubWindow *pod = obszar->addSubWindow(okno);
            pod->setAttribute(Qt::WA_DeleteOnClose);
            okno->show();
            okno->ActPodgladExecute();
        } else {
            urzadzenia.push_back(std::make_unique<TMbUrzadzenie>(&master, adres));
            TMbUrzadzenie *u = urzadzenia.back().get();
            u->SetPodgladOkres(okres);
            master.PodlaczUrzadzenie(u, QStringLiteral("127.0.0.1"), port);
            odczyty.push_back(std::make_unique<TOdczytStatusu>(u));
            auto poprzedni = odczyty.back()->Podglad().OnPodglad;
            odczyty.back()->Podglad().OnPodglad = [poprzedni, podglad, i] {
                if (poprzedni)
                    poprzedni();
                podglad(i);
            };
        }
    }

    // Warm-up: every supply has shown data once (connections made, windows laid out).
    const int rozgrzewka = Bench::Smoke() ? 300 : std::max(3000, static_cast<int>(3 * okres));
    Bench::Czekaj([&] { return false; }, rozgrzewka);
    for (auto &w : wieki)
        w = TWiek{w.Ostatni, 0, 0};
    const long rssPo = Bench::RssKiB();
    const double cpuW0 = Bench::CpuWatku(), cpuP0 = Bench::CpuProcesu();
    QElapsedTimer pomiar;
    pomiar.start();
    Bench::Czekaj([&] { return false; }, static_cast<int>(sekund * 1000));
    const double sciana = static_cast<double>(pomiar.nsecsElapsed()) / 1e9;
    const double cpuW = (Bench::CpuWatku() - cpuW0) / sciana, cpuP = (Bench::CpuProcesu() - cpuP0) / sciana;

    qint64 najgorszy = 0;
    int bezDanych = 0;
    long podgladow = 0;
    const qint64 teraz = zegar.elapsed();
    for (const TWiek &w : wieki) {
        if (w.Ostatni < 0) {
            ++bezDanych;
            continue;
        }
        najgorszy = std::max({najgorszy, w.Najdluzej, teraz - w.Ostatni});
        podgladow += w.Podgladow;
    }
    const double rssNa = n > 0 ? static_cast<double>(rssPo - rssPrzed) / n : 0.0;
    const bool wiekOk = bezDanych == 0 && najgorszy <= static_cast<qint64>(okres + KTimeOut);
    const bool cpuOk = !(okna && n >= 200 && okres >= 1000) || cpuP < 0.20;
    const QString wiersz = QStringLiteral("| %1 | %2 | %3 | %4 | %5 % | %6 % | %7 | %8 | %9 | %10 |")
                               .arg(okna ? QStringLiteral("windows") : QStringLiteral("headless"))
                               .arg(QStringLiteral("%1 / %2").arg(n).arg(c))
                               .arg(okres)
                               .arg(Bench::Liczba(podgladow / sciana, 1))
                               .arg(Bench::Liczba(100 * cpuW, 1), Bench::Liczba(100 * cpuP, 1), Bench::Liczba(rssNa, 0))
                               .arg(QStringLiteral("%1 ms (%2)").arg(najgorszy).arg(Bench::Liczba(double(najgorszy) / okres, 2)))
                               .arg(bezDanych == 0 ? QStringLiteral("%1 ms").arg(okres + KTimeOut)
                                                   : QStringLiteral("%1 ms; %2 supplies never answered").arg(okres + KTimeOut).arg(bezDanych))
                               .arg(wiekOk && cpuOk ? QStringLiteral("met") : QStringLiteral("**short**"));
    QTextStream(stdout) << wiersz << '\n';
    Bench::Raport(QStringLiteral("fig4.md"), wiersz);

    odczyty.clear();
    urzadzenia.clear();
    const auto pod = obszar->subWindowList();
    for (QMdiSubWindow *s : pod)
        delete s;
    master.ZatrzymajWszystko(5000);
    sim.terminate();
    sim.waitForFinished(3000);
    return bezDanych == 0 ? 0 : 1;
}
