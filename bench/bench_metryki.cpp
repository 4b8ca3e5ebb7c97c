// Rendering the Prometheus exposition of a large fleet: a scrape must never be slow enough to
// matter to the monitor's main thread.
#include "Metryki.h"

#include <benchmark/benchmark.h>

namespace {

TMigawkaMonitora Flota(int AZasilaczy)
{
    TMigawkaMonitora m;
    m.Wersja = QStringLiteral("bench");
    for (int i = 0; i < AZasilaczy; ++i) {
        TMigawkaZasilacza z;
        z.Grupa = QStringLiteral("Budynek %1").arg(i / 20);
        z.Nazwa = QStringLiteral("Zasilacz %1").arg(i);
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
    for (int l = 0; l < AZasilaczy / 20; ++l) {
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
    for (auto _ : AStan) {
        const QByteArray t = Metryki::Renderuj(m);
        bajty = std::size_t(t.size());
        benchmark::DoNotOptimize(t.constData());
    }
    AStan.counters["bytes"] = double(bajty);
}
BENCHMARK(BM_RenderujMetryki)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
