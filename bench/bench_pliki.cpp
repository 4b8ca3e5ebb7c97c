// Files, tables and charts. The registration (6144 records) and event history (2048) come from
// the embedded simulator by the real download and are saved as registration files; each figure
// is taken at a quarter and at the full size, so that the time per record shows whether it grows
// linearly. Loads go through the Wykresy panel of a supply window (tables, chart data and the
// five charts drawn), the CSV export through the window's save, the filter through the event
// grid's proxy.
#include "BenchWspolne.h"

#include "Modbus.h"
#include "PlikRejestracji.h"
#include "PlikUstawien.h"
#include "PobieranieSamodzielne.h"
#include "Pobieranie.h"
#include "Rodzina.h"
#include "Symulator.h"
#include "TabeleHistorii.h"
#include "TabelaRej.h"
#include "Wykresy.h"
#include "WykresyPanel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <map>
#include <memory>

namespace {

struct TPliki
{
    QTemporaryDir Katalog;
    std::map<std::pair<int, int>, QString> Sciezki; // (set, quarter or full) -> file
    QString Blad;
};

// Downloads both sets once and saves them whole and cut to a quarter.
TPliki &Pliki()
{
    static TPliki p;
    static bool gotowe = false;
    if (gotowe)
        return p;
    gotowe = true;
    TSymKonfig k;
    const QString flota = QStringLiteral("speed = 1\nseed = 1\n[line A]\ntcp = 0\nreply-ms = 0\n"
                                         "[supply A:1]\nfamily = EMBER\npanel = yes\nregistrations = %1\nevents = %2\n")
                              .arg(Bench::Smoke() ? 40 : 9000)
                              .arg(Bench::Smoke() ? 40 : 3100);
    if (!WczytajFlote(flota, &k, &p.Blad))
        return p;
    TSymulator sim(k);
    if (!sim.Start(&p.Blad))
        return p;
    TMbMaster master;
    auto lacze = std::make_unique<TMbLaczeTcp>(&master, QStringLiteral("127.0.0.1"), sim.Miejsca().at(0).TcpPort, 2023, 1000);
    lacze->SetPowtorz(3);
    auto u = std::make_unique<TMbUrzadzenie>(&master, 1);
    lacze->PodlaczUrzadzenie(u.get());
    for (const auto zbior : {TZbiorPobierania::Rejestracja, TZbiorPobierania::Zdarzenia}) {
        const TWynikPobierania w = PobierzSamodzielnie(u.get(), zbior, {}, 20000, QStringLiteral("Zasilacz"),
                                                       QStringLiteral("Grupa"));
        if (!w.Ok) {
            p.Blad = w.Blad;
            break;
        }
        for (int czesc : {4, 1}) {
            TZbiorRejestracji z{w.Komorki, w.Grupa, w.Zasilacz, w.AdresTcp};
            const qsizetype rekordow = (w.Komorki.size() - 1) / czesc;
            z.Komorki = w.Komorki.mid(0, 1 + rekordow);
            const QString plik = p.Katalog.filePath(QStringLiteral("%1_%2.dat").arg(static_cast<int>(zbior)).arg(czesc));
            if (!ZapiszRejestracje(plik, z).Ok()) {
                p.Blad = QStringLiteral("cannot save %1").arg(plik);
                break;
            }
            p.Sciezki[{static_cast<int>(zbior), czesc}] = plik;
        }
    }
    u.reset();
    lacze.reset();
    return p;
}

// The data side and the Wykresy panel of one supply window.
struct TOkno
{
    TTabeleHistorii Tabele;
    TPobieracz Pobieracz{nullptr, &Tabele};
    TPanelWykresow Panel{&Tabele, &Pobieracz};
    TOkno()
    {
        Panel.resize(1200, 900);
        Panel.show();
    }
};

// (time per record in us) per part, for the linearity column.
std::map<QString, std::map<int, double>> GNaRekord;

void Wiersz(const QString &AFigura, int ACzesc, int ARekordow, double ASekund, bool ACel250 = false)
{
    const double naRekord = ASekund * 1e6 / std::max(1, ARekordow);
    GNaRekord[AFigura][ACzesc] = naRekord;
    QString wzrost, cel;
    if (ACzesc == 1 && GNaRekord[AFigura].count(4) && GNaRekord[AFigura][4] > 0)
        wzrost = Bench::Liczba(naRekord / GNaRekord[AFigura][4], 2);
    if (ACel250 && ACzesc == 1)
        cel = ASekund < 0.25 ? QStringLiteral("met") : QStringLiteral("**short**");
    Bench::Raport(QStringLiteral("fig5.md"), QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 |")
                                                 .arg(AFigura, ACzesc == 1 ? QStringLiteral("full") : QStringLiteral("1/4"))
                                                 .arg(ARekordow)
                                                 .arg(Bench::Liczba(ASekund * 1000, 2), Bench::Liczba(naRekord, 2), wzrost,
                                                      ACel250 && ACzesc == 1 ? QStringLiteral("< 250 ms") : QString(), cel));
}

void BM_WczytajRejestracje(benchmark::State &AStan)
{
    const int czesc = static_cast<int>(AStan.range(0));
    TPliki &p = Pliki();
    const QString plik = p.Sciezki[{static_cast<int>(TZbiorPobierania::Rejestracja), czesc}];
    if (plik.isEmpty()) {
        AStan.SkipWithError(p.Blad.toStdString().c_str());
        return;
    }
    double s = 0;
    int rekordow = 0, n = 0;
    for (auto _ : AStan) {
        AStan.PauseTiming();
        auto okno = std::make_unique<TOkno>();
        AStan.ResumeTiming();
        QElapsedTimer t;
        t.start();
        const bool ok = okno->Panel.WczytajPlik(plik);
        okno->Panel.Odswiez();
        for (int w = 0; w < wIloscWykresow; ++w)
            okno->Panel.Chart(w)->replot(QCustomPlot::rpImmediateRefresh);
        s += static_cast<double>(t.nsecsElapsed()) / 1e9;
        ++n;
        rekordow = okno->Tabele.MtWykresy()->IloscWierszy();
        AStan.PauseTiming();
        okno.reset();
        AStan.ResumeTiming();
        if (!ok) {
            AStan.SkipWithError("load failed");
            return;
        }
    }
    Wiersz(QStringLiteral("registration .dat into table and charts (drawn)"), czesc, rekordow, s / n, true);
}
BENCHMARK(BM_WczytajRejestracje)->Arg(4)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_EksportCsv(benchmark::State &AStan)
{
    const int czesc = static_cast<int>(AStan.range(0));
    TPliki &p = Pliki();
    const QString plik = p.Sciezki[{static_cast<int>(TZbiorPobierania::Rejestracja), czesc}];
    if (plik.isEmpty()) {
        AStan.SkipWithError(p.Blad.toStdString().c_str());
        return;
    }
    TOkno okno;
    if (!okno.Panel.WczytajPlik(plik)) {
        AStan.SkipWithError("load failed");
        return;
    }
    const QString csv = p.Katalog.filePath(QStringLiteral("eksport.csv"));
    double s = 0;
    int n = 0;
    for (auto _ : AStan) {
        QElapsedTimer t;
        t.start();
        const bool ok = okno.Panel.Pliki().Zapisz(csv, zkWykresy).Ok();
        s += static_cast<double>(t.nsecsElapsed()) / 1e9;
        ++n;
        if (!ok) {
            AStan.SkipWithError("CSV export failed");
            return;
        }
    }
    Wiersz(QStringLiteral("CSV export of the registration"), czesc, okno.Tabele.MtWykresy()->IloscWierszy(), s / n);
}
BENCHMARK(BM_EksportCsv)->Arg(4)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_HistoriaZFiltrem(benchmark::State &AStan)
{
    const int czesc = static_cast<int>(AStan.range(0));
    TPliki &p = Pliki();
    const QString plik = p.Sciezki[{static_cast<int>(TZbiorPobierania::Zdarzenia), czesc}];
    if (plik.isEmpty()) {
        AStan.SkipWithError(p.Blad.toStdString().c_str());
        return;
    }
    double s = 0;
    int rekordow = 0, n = 0;
    for (auto _ : AStan) {
        AStan.PauseTiming();
        auto okno = std::make_unique<TOkno>();
        AStan.ResumeTiming();
        QElapsedTimer t;
        t.start();
        const bool ok = okno->Panel.WczytajPlik(plik);
        // The filter switched to the second entry of the grid's list and back.
        okno->Tabele.FiltrLCD()->UstawWarunek(WarunekFiltru(Rodzina::EMBER, 1));
        const int widac = okno->Tabele.FiltrLCD()->rowCount();
        okno->Tabele.FiltrLCD()->UstawWarunek(WarunekFiltru(Rodzina::EMBER, 0));
        s += static_cast<double>(t.nsecsElapsed()) / 1e9;
        ++n;
        rekordow = okno->Tabele.MtHistoriaLCD()->IloscWierszy();
        benchmark::DoNotOptimize(widac);
        AStan.PauseTiming();
        okno.reset();
        AStan.ResumeTiming();
        if (!ok) {
            AStan.SkipWithError("load failed");
            return;
        }
    }
    Wiersz(QStringLiteral("event history .dat load, filter switched and back"), czesc, rekordow, s / n);
}
BENCHMARK(BM_HistoriaZFiltrem)->Arg(4)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// One redraw of the five charts full of data: the whole range, and zoomed to its middle tenth.
void BM_OdrysujWykresy(benchmark::State &AStan)
{
    const bool zoom = AStan.range(0) != 0;
    TPliki &p = Pliki();
    QString plik = p.Sciezki[{static_cast<int>(TZbiorPobierania::Rejestracja), 1}];
    if (plik.isEmpty()) {
        AStan.SkipWithError(p.Blad.toStdString().c_str());
        return;
    }
    // VANTREL_BENCH_PNG=DIR: the charts as drawn go there, to compare a change's look with the
    // picture before it. The registration is kept there too, and one found there is used (the
    // simulator's records follow the clock): two builds then draw the same data.
    const QString png = qEnvironmentVariable("VANTREL_BENCH_PNG");
    if (!png.isEmpty()) {
        const QString stala = QDir(png).filePath(QStringLiteral("rejestracja.dat"));
        if (!QFile::exists(stala))
            QFile::copy(plik, stala);
        plik = stala;
    }
    TOkno okno;
    if (!okno.Panel.WczytajPlik(plik)) {
        AStan.SkipWithError("load failed");
        return;
    }
    okno.Panel.Odswiez();
    if (zoom) {
        const auto [od, do_] = okno.Panel.ZakresCzasu(0);
        const double d = do_ - od;
        okno.Panel.ChartZoom(0, od + 0.45 * d, od + 0.55 * d);
    }
    double s = 0;
    int n = 0;
    for (auto _ : AStan) {
        QElapsedTimer t;
        t.start();
        for (int w = 0; w < wIloscWykresow; ++w)
            okno.Panel.Chart(w)->replot(QCustomPlot::rpImmediateRefresh);
        s += static_cast<double>(t.nsecsElapsed()) / 1e9;
        ++n;
    }
    const double ms = s / n * 1000;
    if (!png.isEmpty())
        okno.Panel.grab().save(QDir(png).filePath(zoom ? QStringLiteral("wykresy_zoom.png") : QStringLiteral("wykresy.png")));
    Bench::Raport(QStringLiteral("fig5.md"),
                  QStringLiteral("| redraw of the five charts, %1 | full | %2 | %3 | | | < 8 ms | %4 |")
                      .arg(zoom ? QStringLiteral("zoomed to a tenth") : QStringLiteral("unzoomed"))
                      .arg(okno.Tabele.MtWykresy()->IloscWierszy())
                      .arg(Bench::Liczba(ms, 2))
                      .arg(ms < 8 ? QStringLiteral("met") : QStringLiteral("**short**")));
}
BENCHMARK(BM_OdrysujWykresy)->Arg(0)->Arg(1)->Iterations(50)->Unit(benchmark::kMillisecond);

// The workspace settings file of a large fleet: read and checked record by record, and the tree
// made of it. The windows and links the main window then creates are figure 4's.
void BM_WczytajUstawienia(benchmark::State &AStan)
{
    using namespace Ustawienia;
    const int czesc = static_cast<int>(AStan.range(0));
    const int zasilaczy = Bench::Rozmiar(500, 20) / czesc;
    TPliki &p = Pliki();
    QVector<TZasilaczUstawien> lista;
    for (int i = 0; i < zasilaczy; ++i) {
        TZasilaczUstawien z;
        z.Nazwa = QStringLiteral("Zasilacz %1 rozdzielni").arg(i + 1);
        z.Grupa = QStringLiteral("Rozdzielnia %1").arg(i / 10 + 1);
        z.Adres = static_cast<quint8>(i % 10 + 1);
        z.TypLacza = KLaczeTcp;
        z.TcpAdres = QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250 + 1);
        z.TcpPort = 2101;
        z.Left = 20 * (i % 30);
        z.Top = 20 * (i % 30);
        z.Width = 844;
        z.Height = 757;
        lista << z;
    }
    const QString plik = p.Katalog.filePath(QStringLiteral("flota_%1.vtl").arg(czesc));
    if (!ZapiszUstawienia(plik, TNaglowekUstawien{}, lista, TStronaKodowa::cp1250).Ok) {
        AStan.SkipWithError("cannot write the settings file");
        return;
    }
    double s = 0;
    int n = 0, wezlow = 0;
    for (auto _ : AStan) {
        QElapsedTimer t;
        t.start();
        const TWczytaneUstawienia w = WczytajUstawienia(plik, TStronaKodowa::cp1250);
        wezlow = static_cast<int>(DrzewoZRekordow(w.Zasilacze).size());
        s += static_cast<double>(t.nsecsElapsed()) / 1e9;
        ++n;
        if (w.Zasilacze.size() != zasilaczy || w.Uszkodzony) {
            AStan.SkipWithError("the settings file did not read back");
            return;
        }
    }
    benchmark::DoNotOptimize(wezlow);
    Wiersz(QStringLiteral("workspace settings file read into the tree's records (no windows)"), czesc, zasilaczy, s / n);
}
BENCHMARK(BM_WczytajUstawienia)->Arg(4)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
