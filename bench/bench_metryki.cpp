// Rendering the Prometheus exposition of a large fleet: a scrape must never be slow enough to
// matter to the monitor's main thread.
#include "BenchWspolne.h"
#include "Metryki.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace {

// Builds a made-up monitor snapshot in memory and measures how long turning it into text takes.
// Flota fills the snapshot before the timed loop, so the cost of building it stays out of the
// figure. The benchmark then renders the same constant snapshot over and over, averages its own
// timer over the iterations and passes one table row per fleet size to Bench::Raport.
TMigawkaMonitora Flota(int AZasilaczy)
{
    TMigawkaMonitora m;
    m.Wersja = QStringLiteral("bench");
    for (int i = 0; i < AZasilaczy; ++i) {
        TMigawkaZasilacza z;
        z.Grupa = QStringLiteral("Budynek %1").arg(i / 20);
        z.Nazwa = QStringLiteral("Zasilacz %1").arg(i);
        // Twenty supplies share a link, so addresses run from 1 to 20 and repeat only on another
        // link.
        z.Adres = static_cast<quint8>(1 + i % 20);
        z.Lacze = QStringLiteral("tcp://10.0.%1.1:2101").arg(i / 20);
        z.Odczytany = z.Aktualne = true;
        z.WiekDanych = 0.5;
        z.JestLCD = i % 2 == 0;
        z.Podglad.TypZasilacza = static_cast<TTypZasilacza>(1 + i % 6);
        z.Podglad.WejAC = true;
        z.Podglad.Uaku = 27.3f;
        m.Zasilacze << z;
    }
    // Rounds up, so that each Lacze named by a supply has its link entry: 10 supplies give 29 / 20
    // = 1, 1000 give 1019 / 20 = 50.
    for (int l = 0; l < (AZasilaczy + 19) / 20; ++l) {
        TMigawkaLacza k;
        k.Lacze = QStringLiteral("tcp://10.0.%1.1:2101").arg(l);
        m.Lacza << k;
    }
    return m;
}

void BM_RenderujMetryki(benchmark::State &AStan)
{
    const TMigawkaMonitora m = Flota(int(AStan.range(0)));
    std::size_t bajty = 0;
    qint64 ns = 0, razy = 0;
    for (auto _ : AStan) {
        QElapsedTimer zegar;
        zegar.start();
        const QByteArray t = Metryki::Renderuj(m);
        ns += zegar.nsecsElapsed();
        ++razy;
        bajty = std::size_t(t.size());
        benchmark::DoNotOptimize(t.constData());
    }
    AStan.counters["bytes"] = double(bajty);
    const double ms = razy ? double(ns) / double(razy) / 1e6 : 0.0;
    // Only the 1000-supply row is held to the 50 ms target; the smaller one leaves its last two
    // columns empty.
    const bool duza = m.Zasilacze.size() >= 1000;
    Bench::Raport(QStringLiteral("fig6m.md"), QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |")
                                                  .arg(m.Zasilacze.size())
                                                  .arg(m.Lacza.size())
                                                  .arg(Bench::Liczba(ms, 2))
                                                  .arg(bajty)
                                                  .arg(duza ? QStringLiteral("< 50 ms") : QString(),
                                                       !duza ? QString() : ms < 50 ? QStringLiteral("met") : QStringLiteral("**short**")));
}
// A fixed count, so that a run reports one row a size.
BENCHMARK(BM_RenderujMetryki)->Arg(10)->Arg(1000)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
