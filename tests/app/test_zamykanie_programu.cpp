// The program closed while everything is in flight: supply windows on simulated converters with a
// registration and an event download running, a battery test, a converter gone (reconnection
// attempts in the background) and a modal notice on screen. The main window must close and go
// without a crash, a hang or a late reply into a closed window. The time from the close to the
// end is printed, not asserted.
//
// Repetitions: VANTREL_SHUTDOWN_N (default 3); the long run is
//   VANTREL_SHUTDOWN_N=100 build/tests/app/app_test_zamykanie_programu
#include "CzekajAz.h"
#include "FormProgramMM.h"
#include "FormZasilacz.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "PanelHistorii.h"
#include "SchematPodgladu.h"
#include "Symulator.h"
#include "WykresyPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

using TestWspolne::CzekajAz;

bool Zywy(TFormZasilacz *AO) { return (AO->Status() & (stProblem | stPodgladWylaczony)) == 0; }

TEST(ZamykanieProgramu, ClosesWithEverythingInFlight)
{
    bool ok = false;
    int powtorzen = qEnvironmentVariableIntValue("VANTREL_SHUTDOWN_N", &ok);
    if (!ok || powtorzen <= 0)
        powtorzen = 3;
    std::mt19937 los(5);
    std::vector<qint64> czasy;
    int modalnych = 0;

    for (int n = 0; n < powtorzen; ++n) {
        SCOPED_TRACE(n);
        TSymulator sim(TSymKonfig::Demo());
        quint16 porty[3];
        for (int l = 0; l < 3; ++l) {
            porty[l] = sim.StartTcp(0, l);
            ASSERT_NE(porty[l], 0);
        }
        QTemporaryDir katalog;
        QPointer<TFormProgramMM> mw = new TFormProgramMM(katalog.filePath(QStringLiteral("Vantrel.ini")));
        mw->show();
        TMbLacze *lacza[3];
        for (int l = 0; l < 3; ++l) {
            lacza[l] = mw->Master()->UtworzLacze(QStringLiteral("127.0.0.1"), porty[l], 2023, 300, nullptr);
            lacza[l]->SetPowtorz(1);
        }
        struct TMiejsce { int Linia; quint8 Adres; };
        const TMiejsce miejsca[] = {{0, 1}, {0, 2}, {1, 1}, {1, 6}, {2, 1}, {2, 2}};
        std::vector<QPointer<TFormZasilacz>> okna;
        for (const auto &m : miejsca) {
            TFormZasilacz *o = mw->DodajZasilacz(QStringLiteral("Z%1:%2").arg(m.Linia).arg(m.Adres), m.Adres, 500,
                                                 lacza[m.Linia]);
            ASSERT_NE(o, nullptr);
            if (!o->ActPodglad->isChecked())
                o->ActPodglad->trigger();
            okna.push_back(o);
        }
        ASSERT_TRUE(CzekajAz([&] { return std::all_of(okna.begin(), okna.end(), [](const auto &o) { return Zywy(o); }); },
                             15000));

        // In flight: a registration download (6144 records) and an event download on line A, a
        // download refused with a modal notice (no panel) and a battery test on line B, and line
        // C's converter gone.
        for (int i : {0, 1, 2})
            okna[i]->ZbudujZakladki();
        okna[0]->PanelWykresow->BtnPobierzWykresy()->click();
        okna[1]->PanelHistorii->BtnPobierzHistorie()->click();
        if (QPushButton *b = okna[3]->PanelPodklad->Przycisk(eBtnTestAku); b && b->isEnabled())
            b->click();
        okna[2]->PanelWykresow->BtnPobierzWykresy()->click();
        sim.Zerwij(2, 0);

        bool zamkniete = false;
        QElapsedTimer zamkniecie;
        const int poIlu = std::uniform_int_distribution<int>(300, 1500)(los);
        QTimer::singleShot(poIlu, qApp, [&] {
            if (QApplication::activeModalWidget())
                ++modalnych;
            zamkniecie.start();
            if (mw)
                mw->close();
            zamkniete = true;
        });
        ASSERT_TRUE(CzekajAz([&] { return zamkniete; }, 20000)) << "the close never came";
        // The last window gone ends the program's loop; then main() destroys the window.
        ASSERT_TRUE(CzekajAz([&] { return !mw || !mw->isVisible(); }, 20000)) << "the main window did not close";
        delete mw.data();
        const qint64 czas = zamkniecie.elapsed();
        czasy.push_back(czas);
        EXPECT_TRUE(std::all_of(okna.begin(), okna.end(), [](const auto &o) { return o.isNull(); }));
        // Nothing arrives late.
        QCoreApplication::processEvents();
    }
    std::sort(czasy.begin(), czasy.end());
    std::printf("shutdown %d times (%d with a modal notice open): median %lld ms, longest %lld ms\n", powtorzen, modalnych,
                static_cast<long long>(czasy[czasy.size() / 2]), static_cast<long long>(czasy.back()));
}

} // namespace
