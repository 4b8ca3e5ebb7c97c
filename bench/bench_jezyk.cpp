// Language switch of the main window with N supply windows open (default 20), as the user does
// it from the Language menu: each window live on the simulated fleet (preview on), half of them
// with a downloaded event history (2048 records) in their Historia tab. Prints the time of each
// switch from the menu click to the last re-caption, and the median.
//
//   bench_jezyk [--windows 20] [--switches 12]
#include "FormProgramMM.h"
#include "FormZasilacz.h"
#include "Jezyki.h"
#include "MbMaster.h"
#include "PanelHistorii.h"
#include "Pobieranie.h"
#include "PodgladZasilacza.h"
#include "Symulator.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

class TOkno : public TFormProgramMM
{
public:
    using TFormProgramMM::TFormProgramMM;

protected:
    QLocale::Language JezykSystemu() const override { return QLocale::Polish; }
    void MigajPaskiem(bool) override {}
};

bool Czekaj(const std::function<bool()> &AWarunek, int AMs)
{
    QElapsedTimer t;
    t.start();
    while (!AWarunek()) {
        if (t.elapsed() > AMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.addOption({QStringLiteral("windows"), QStringLiteral("supply windows"), QStringLiteral("n"), QStringLiteral("20")});
    p.addOption({QStringLiteral("switches"), QStringLiteral("language switches"), QStringLiteral("n"), QStringLiteral("12")});
    p.process(app);
    const bool smoke = qEnvironmentVariableIsSet("VANTREL_BENCH_SMOKE");
    const int okien = smoke ? 2 : std::clamp(p.value(QStringLiteral("windows")).toInt(), 1, 60);
    const int przelaczen = smoke ? 2 : std::clamp(p.value(QStringLiteral("switches")).toInt(), 1, 100);

    TSymKonfig k;
    TSymLiniaKonfig l;
    l.Nazwa = QStringLiteral("A");
    l.CzasOdpowiedziMs = 1;
    for (int i = 0; i < okien; ++i) {
        TSymZasilaczKonfig z;
        z.Adres = quint8(i + 1);
        z.Rodzina = i % 2 ? TSymRodzina::EMBER : TSymRodzina::GARNET;
        z.Panel = true;
        z.WersjaLCD = 21;
        z.ZdarzZapisane = 3000;
        l.Zasilacze << z;
    }
    k.Linie = {l};
    TSymulator sim(k);
    const quint16 port = sim.StartTcp(0, 0);

    QTemporaryDir dir;
    TOkno okno(dir.filePath(QStringLiteral("Vantrel.ini")));
    okno.resize(1280, 800);
    okno.show();
    TMbLacze *lacze = okno.Master()->UtworzLacze(QStringLiteral("127.0.0.1"), port, 2023, 500, nullptr);
    std::vector<TFormZasilacz *> okna;
    for (int i = 0; i < okien; ++i)
        okna.push_back(okno.DodajZasilacz(QStringLiteral("Z%1").arg(i + 1), quint8(i + 1), 1000, lacze));
    for (TFormZasilacz *o : okna)
        o->ActPodglad->trigger();
    Czekaj([&] { return std::all_of(okna.begin(), okna.end(), [](TFormZasilacz *o) { return !o->PlWersja->text().isEmpty(); }); }, 60000);
    // Half of them with a full event history in their table.
    for (std::size_t i = 0; i < okna.size(); i += 2) {
        TFormZasilacz *o = okna[i];
        o->PageControl->setCurrentIndex(2);
        o->PanelHistorii->BtnPobierzHistorie()->click();
        Czekaj([o] { return o->FPobiera() == pNic; }, 120000);
    }

    // Wall time, and the main thread's own CPU time (the figure that does not depend on how busy
    // the machine is).
    auto Cpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    std::vector<double> czasy, cpu;
    const int jezyki[] = {jzAngielski, 8, jzPolski, 5, 6, 14};
    for (int s = 0; s < przelaczen; ++s) {
        QAction *a = okno.MiJezykNumer(jezyki[s % 6]);
        QElapsedTimer t;
        t.start();
        const double c0 = Cpu();
        a->trigger();
        // Everything the switch posted (the re-captions of every window) is handled.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        czasy.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(Cpu() - c0);
        std::printf("switch %d to %d: %.1f ms (main thread CPU %.1f ms)\n", s + 1, jezyki[s % 6], czasy.back(), cpu.back());
    }
    std::sort(czasy.begin(), czasy.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("windows %d, switches %d: median %.1f ms, worst %.1f ms; main thread CPU median %.1f ms, worst %.1f ms\n",
                okien, przelaczen, czasy[czasy.size() / 2], czasy.back(), cpu[cpu.size() / 2], cpu.back());
    okno.close();
    return 0;
}
