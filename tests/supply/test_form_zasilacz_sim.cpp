// Supply windows against the simulated fleet over the TCP link, as the program runs them: the
// live preview, a pulled cable with its status window and recovery, "Anuluj", the commands,
// and pictures of every family's window (okno/<name>.png in the build directory).
#include "FormZasilacz.h"

#include "FormProgramMM.h"
#include "Jezyki.h"
#include "PanelHistorii.h"
#include "PlikRejestracji.h"
#include "WykresyPanel.h"
#include "Komunikaty.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "OknoModbusInfo.h"
#include "PodgladZasilacza.h"
#include "SchematPodgladu.h"
#include "Symulator.h"
#include "TabeleHistorii.h"
#include "Zasilacz.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

// gtest finds PrintTo by argument-dependent lookup, and QString lives in the global namespace, so
// this overload must stay outside the anonymous namespace below. Moved inside, it would no longer
// be picked and a failed comparison would not print the text in quotes.
void PrintTo(const QString &AS, std::ostream *AOs)
{
    *AOs << '"' << AS.toStdString() << '"';
}

namespace {

// Polls the condition on the test's own thread and runs the event loop between checks, so timers,
// queued signals and repaints go on while a test waits. The condition is tested before the clock:
// one that already holds succeeds even with AMs of 0, and false comes back only once more than AMs
// milliseconds have passed.
bool CzekajAz(const std::function<bool()> &AWarunek, int AMs)
{
    QElapsedTimer t;
    t.start();
    while (!AWarunek()) {
        if (t.elapsed() > AMs)
            return false;
        // The 10 ms limit bounds one pass, so a steady stream of events cannot keep the loop from
        // looking at the condition and the deadline again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void Odczekaj(int AMs)
{
    // The condition is never met, so this lasts the full time with events still handled. The false
    // it returns is the expected outcome and is dropped.
    CzekajAz([] { return false; }, AMs);
}

// Versions are given as decimal tenths: 23 is shown as "v2.3", and the panel's 21 as "v2.1". The
// rating of 500 is in hundredths of an ampere and reads "5A" on the nameplate. Tests below compare
// against these values, so a change here changes their expected texts.
TSymZasilaczKonfig Zasilacz(quint8 AAdres, TSymRodzina AR, TSymMutacja AM, quint8 AWersja, bool APanel = true)
{
    TSymZasilaczKonfig k;
    k.Adres = AAdres;
    k.Rodzina = AR;
    k.Mutacja = AM;
    k.WersjaPS = AWersja;
    k.Panel = APanel;
    k.WersjaLCD = 21;
    k.PradZnam = 500;
    k.TestCzasS = 0.5;
    return k;
}

// One converter with every family and variant the window draws.
TSymKonfig Flota()
{
    TSymLiniaKonfig l;
    l.Nazwa = QStringLiteral("A");
    // The port the tests connect to is the one StartTcp returns in SetUp, not this value.
    l.TcpPort = 0;
    l.CzasOdpowiedziMs = 1;
    l.Zasilacze = {
        Zasilacz(1, TSymRodzina::GARNET, TSymMutacja::Std, 23),
        Zasilacz(2, TSymRodzina::GARNET, TSymMutacja::SterWy, 15),
        Zasilacz(3, TSymRodzina::GARNET, TSymMutacja::SterWy, 31),
        Zasilacz(4, TSymRodzina::GARNET, TSymMutacja::Std, 32, false),
        Zasilacz(5, TSymRodzina::EMBER, TSymMutacja::Std, 20),
        Zasilacz(6, TSymRodzina::EMBER, TSymMutacja::SterWy, 20),
        Zasilacz(7, TSymRodzina::EMBER, TSymMutacja::V48, 21),
        Zasilacz(8, TSymRodzina::EMBERa, TSymMutacja::Std, 16),
        Zasilacz(9, TSymRodzina::TAVOR, TSymMutacja::Std, 12),
    };
    // Index 5 is the supply at address 6, the EMBER switching variant. Its battery test ends with
    // result 16, which BatteryTestRunsAndItsResultIsShown needs for its failing case; inserting a
    // supply earlier in the list would move the result to another device.
    l.Zasilacze[5].TestWynik = 16;
    TSymKonfig k;
    k.Linie = {l};
    return k;
}

// Each test gets its own simulator, master and link. Okna owns the windows, while Lacze is a plain
// pointer obtained from M. The usual course of a test is Okno to open and attach a window, Wlacz
// to get live values, then changes made through Sim and waits for the window to follow.
class SimOkno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected texts are Polish and the active language belongs to a shared instance, so
        // it is set before any window is built and again in TearDown, where it also covers a test
        // that stopped halfway through a language change.
        TJezyki::Instancja().UstawAktywny(jzPolski);
        Sim = std::make_unique<TSymulator>(Flota());
        Port = Sim->StartTcp(0, 0);
        // A failed ASSERT here keeps the test body from running, so no test goes on with port 0 or
        // a null link. gtest still calls TearDown, which therefore has to cope with a setup that
        // is only partly done.
        ASSERT_NE(Port, 0);
        UzyjOknaModbusInfo(M);
        Lacze = M.UtworzLacze(QStringLiteral("127.0.0.1"), Port, 2023, 300, nullptr);
        ASSERT_NE(Lacze, nullptr);
        Lacze->SetPowtorz(1);
    }
    void TearDown() override
    {
        // The fixture keeps no pointers to message windows, so they are looked up among the
        // application's top-level widgets. The list is returned by value, and deleting a widget
        // does not disturb the loop over it.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TKomunikatOkna *>(w))
                delete w;
        // The order matters: the windows were given a pointer to M and their devices are attached
        // to it, so they go first, while the master still exists. Then the master stops its work,
        // and the simulator at the other end of the link is dropped last.
        Okna.clear();
        M.ZatrzymajWszystko(5000);
        Sim.reset();
        TJezyki::Instancja().UstawAktywny(jzPolski);
    }
    // Returns a pointer that Okna owns, valid until TearDown. The window is attached and shown but
    // its preview is still off; a test that needs values calls Wlacz next.
    TFormZasilacz *Okno(quint8 AAdres, QSize ARozmiar = TFormZasilacz::KRozmiarProjektu)
    {
        Okna.push_back(std::make_unique<TFormZasilacz>(nullptr, &M, AAdres));
        TFormZasilacz *o = Okna.back().get();
        o->setWindowTitle(QStringLiteral("Zasilacz %1").arg(AAdres));
        o->Urzadzenie()->SetPodgladOkres(200);
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions that return void. A failed attachment is reported here and the test goes on.
        EXPECT_TRUE(M.PodlaczUrzadzenie(o->Urzadzenie(), QStringLiteral("127.0.0.1"), Port));
        o->resize(ARozmiar);
        o->show();
        return o;
    }
    // Switches the preview on and waits for a reply shown and one state rendering after it.
    static bool Wlacz(TFormZasilacz *AO)
    {
        // trigger() toggles the action, so without this check a call on a running preview would
        // switch it off.
        if (!AO->ActPodglad->isChecked())
            AO->ActPodglad->trigger();
        return Zywy(AO);
    }
    // Puts a counting handler in place of OnRenderujStan and waits up to 8 s for a rendering made
    // after the call, together with a filled version text. A picture left over from before the
    // call does not count, which is why the cable tests use it to prove that values flow again.
    static bool Zywy(TFormZasilacz *AO)
    {
        int rendery = 0;
        AO->Podglad().OnRenderujStan = [AO, &rendery] {
            AO->PanelPodklad->RenderujStan(AO->Podglad().Podglad());
            ++rendery;
        };
        const bool ok = CzekajAz([&] { return rendery > 0 && !AO->PlWersja->text().isEmpty(); }, 8000);
        // The counting handler holds a reference to the local rendery, so it must be replaced
        // before the function returns, timeout or not. The replacement is built here rather than
        // saved beforehand: a handler a test had installed itself would be lost.
        AO->Podglad().OnRenderujStan = [AO] { AO->PanelPodklad->RenderujStan(AO->Podglad().Podglad()); };
        return ok;
    }
    static TOknoModbusInfo *Info(TFormZasilacz *AO) { return OknoModbusInfo(AO->Urzadzenie()); }
    // Reads the drawing model behind the panel, not pixels, so the text can be checked whatever
    // the window's size or scaling.
    static QString Tekst(TFormZasilacz *AO, TElement AE) { return AO->PanelPodklad->Model().E(AE).Tekst; }
    // Cuts off the last character as the unit: "27.2V" gives 27.2. The stale text "-.-V" leaves
    // "-.-", which is not a number and gives 0, so a comparison with a real voltage fails. A
    // two-character unit such as "°C" would not work here.
    static double Wartosc(const QString &ATekst) { return ATekst.left(ATekst.size() - 1).toDouble(); }
    // Hidden message windows are left out, so after a test closes one, the list is empty again and
    // the next message can be waited for.
    static QStringList Komunikaty()
    {
        QStringList l;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *k = qobject_cast<TKomunikatOkna *>(w); k && k->isVisible())
                l << k->text();
        return l;
    }

    std::unique_ptr<TSymulator> Sim;
    quint16 Port = 0;
    TMbMaster M;
    TMbLaczeTcp *Lacze = nullptr;
    std::vector<std::unique_ptr<TFormZasilacz>> Okna;
};

// How the loss is first noticed depends on what the link is doing at that moment, for example
// waiting for a reply or connecting again. The test therefore accepts any text of this set instead
// of one.
const QStringList KOpisyZerwania = {
    QStringLiteral("Brak odpowiedzi zasilacza."),    QStringLiteral("Błędna odpowiedź zasilacza."),
    QStringLiteral("Odmowa połączenia do sieci."),   QStringLiteral("Połączenie zostało zresetowane."),
    QStringLiteral("Brak połączenia do sieci."),
};

} // namespace

TEST_F(SimOkno, LivePreviewOfAGarnetWithItsPanel)
{
    TFormZasilacz *o = Okno(1);
    ASSERT_TRUE(Wlacz(o));
    // The two trailing spaces are part of the text the preview builds, so the comparison needs
    // them.
    EXPECT_EQ(o->PlWersja->text(), QStringLiteral("Zasilacz v2.3, Pulpit v2.1  "));
    EXPECT_EQ(o->PanelPodklad->Model().PokazanySchemat(), ePanelPodglad);
    EXPECT_TRUE(o->PageControl->isTabVisible(1));
    EXPECT_EQ(o->Status() & (stPodgladWylaczony | stProblem), 0);
    EXPECT_EQ(Tekst(o, eLbTyp), QStringLiteral("27.6V / 5A"));
    // The simulator's own state is the reference. The tolerance of 0.3 V covers rounding to one
    // decimal, at most 0.05 V, and leaves room for the value to move between the reply shown and
    // this snapshot.
    const TSymStan s = Sim->Stan(0, 1);
    EXPECT_NEAR(Wartosc(Tekst(o, ePlUaku)), s.Uaku, 0.3);
    EXPECT_NEAR(Wartosc(Tekst(o, ePlUaux)), s.Uaux, 0.3);
    EXPECT_TRUE(o->PanelPodklad->Model().E(ePlUaku).Aktywny);
    EXPECT_EQ(o->PanelPodklad->Model().E(ePlAC).Kolor, s.Siec ? koZielony : koCzerwony);
    // the history's family follows the device
    EXPECT_EQ(o->Tabele().FTypHistLCD, tzGARNET);

    // switched off: stale at once, nothing more queued
    o->ActPodglad->trigger();
    // The cycle step is called by hand, so the stale texts can be checked at once without waiting
    // for the window's timer.
    o->TimerCyklTimer();
    EXPECT_EQ(o->Status() & stPodgladWylaczony, stPodgladWylaczony);
    EXPECT_EQ(Tekst(o, ePlUaku), QStringLiteral("-.-V"));
    EXPECT_EQ(Tekst(o, eLbTyp), QStringLiteral("?V / ?A"));
    EXPECT_FALSE(o->PanelPodklad->Model().E(ePlUaku).Aktywny);
    EXPECT_TRUE(o->PlWersja->text().isEmpty());
    // A request queued before the switch-off may still be served. The count of served requests is
    // taken only after the queue is empty; otherwise that late one would look like new polling.
    ASSERT_TRUE(CzekajAz([o] { return o->Zasilacz->Kolejka() == 0; }, 3000));
    const quint64 obsluzone = Sim->Obsluzone(0);
    // 600 ms spans three preview periods of 200 ms, so a preview still running would have raised
    // the count.
    Odczekaj(600);
    EXPECT_EQ(Sim->Obsluzone(0), obsluzone);
}

TEST_F(SimOkno, AHealthySupplysAlarmOutputIsGreenAndAFailedOnesRed)
{
    TFormZasilacz *o = Okno(5);
    ASSERT_TRUE(Wlacz(o));
    EXPECT_TRUE(o->Podglad().Podglad().WyjALARM);
    EXPECT_EQ(o->PanelPodklad->Model().E(ePlWyjAlarmPP1).Kolor, koZielony);
    // The command addresses the supply as line name and address, "A:5", and a reply starting with
    // "ok" means it was accepted. ASSERT stops the test here, since the waits below would only
    // time out without the fault.
    ASSERT_EQ(Sim->Polecenie(QStringLiteral("fuse A:5 aux blown")).left(2), QStringLiteral("ok"));
    ASSERT_TRUE(CzekajAz([o] { return !o->Podglad().Podglad().WyjALARM; }, 8000));
    // The decoded record and the drawn colour are waited for separately, because the record can
    // already hold the new state before it has been rendered.
    ASSERT_TRUE(CzekajAz([o] { return o->PanelPodklad->Model().E(ePlWyjAlarmPP1).Kolor == koCzerwony; }, 8000));
    // The result of save is not checked, so a directory that cannot be written does not fail the
    // test; the picture is a by-product.
    o->grab().save(qEnvironmentVariable("VANTREL_BINARY_DIR", QDir::currentPath()) + QStringLiteral("/okno/alarm_bezpiecznik.png"));
}

TEST_F(SimOkno, PulledCableShowsTheStatusWindowAndItsRecovery)
{
    TFormZasilacz *o = Okno(5);
    ASSERT_TRUE(Wlacz(o));
    TOknoModbusInfo *info = Info(o);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->isVisible());

    Sim->Zerwij(0, 0);
    ASSERT_TRUE(CzekajAz([info] { return info->isVisible(); }, 8000));
    EXPECT_EQ(info->windowTitle(), QStringLiteral("Zasilacz 5 - Stan połączenia"));
    EXPECT_TRUE(KOpisyZerwania.contains(info->LbOpis->text())) << info->LbOpis->text().toStdString();
    EXPECT_TRUE(info->BtnPrzerwij->isEnabled());
    // the counter goes on with the failed attempts, the line keeps the first cause
    const QString Przyczyna = info->LbOpis->text();
    // The comparison sits inside the polled condition, so the text is checked at every look and
    // not just at the end. A cause that was replaced for a while and then came back would still
    // clear Stala if a poll saw it.
    bool Stala = true;
    ASSERT_TRUE(CzekajAz([&] {
        Stala = Stala && info->LbOpis->text() == Przyczyna;
        return info->Proba() >= 3;
    }, 10000));
    EXPECT_TRUE(Stala);
    // No events are handled between reading the label and reading Proba(), so both belong to the
    // same attempt even while the counter is running.
    EXPECT_EQ(info->LbInfo->text(),
              QStringLiteral("Próba przywrócenia połączenia (%1) ...").arg(info->Proba()));
    // stale data and the problem bit while the cable is out
    ASSERT_TRUE(CzekajAz([o] { return (o->Status() & stProblem) != 0; }, 8000));
    EXPECT_EQ(Tekst(o, ePlUakuPP), QStringLiteral("-.-V"));
    EXPECT_FALSE(o->PanelPodklad->Przycisk(eBtnTestAkuPP)->isEnabled());

    Sim->Podlacz(0);
    ASSERT_TRUE(CzekajAz([info] { return info->LbInfo->text() == QStringLiteral("Połączenie zostało przywrócone."); },
                         10000));
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->LbPorada->text().isEmpty());
    EXPECT_TRUE(info->LbOpis->text().isEmpty());
    EXPECT_FALSE(info->BtnPrzerwij->isEnabled());
    EXPECT_TRUE(info->ZegarZamkniecia());
    // The window announces the restored link before this test has seen new values. Waiting for a
    // fresh rendering makes sure the problem bit is read after a reply has been shown.
    ASSERT_TRUE(Zywy(o));
    EXPECT_EQ(o->Status() & stProblem, 0);
    // it goes by itself after 5 s (shortened here once the timer is seen set), the preview running on
    ASSERT_TRUE(info->TmrClose->isActive());
    // The real interval is checked before it is shortened. Changing the interval of an active
    // QTimer restarts it with the new value, so the window closes after 20 ms instead of 5 s.
    EXPECT_EQ(info->TmrClose->interval(), 5000);
    info->TmrClose->setInterval(20);
    ASSERT_TRUE(CzekajAz([info] { return !info->isVisible(); }, 3000));
    EXPECT_TRUE(o->ActPodglad->isChecked());
}

TEST_F(SimOkno, CancelInTheStatusWindowStopsThePreview)
{
    TFormZasilacz *o = Okno(8);
    ASSERT_TRUE(Wlacz(o));
    TOknoModbusInfo *info = Info(o);
    Sim->Zerwij(0, 0);
    ASSERT_TRUE(CzekajAz([info] { return info->isVisible(); }, 8000));
    info->BtnPrzerwij->click();
    EXPECT_FALSE(info->isVisible());
    // The click hides the status window within the call, but the end of the preview arrives
    // through the event loop, hence a wait here and a direct check above.
    ASSERT_TRUE(CzekajAz([o] { return !o->ActPodglad->isChecked(); }, 8000));
    EXPECT_FALSE(o->Podglad().PodgladWlaczony());
    EXPECT_EQ(o->FPobiera(), pNic);
    ASSERT_TRUE(CzekajAz([o] { return (o->Status() & stPodgladWylaczony) != 0; }, 2000));
    EXPECT_EQ(o->Zasilacz->Kolejka(), 0);
    // nothing is asked any more, so nothing more is reported
    Odczekaj(1500);
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(o->Zasilacz->Kolejka(), 0);

    // the cable back and the preview switched on again: live as before
    Sim->Podlacz(0);
    // The cancel left the action unchecked, so Wlacz triggers it again and then asks for a new
    // rendering.
    ASSERT_TRUE(Wlacz(o));
}

TEST_F(SimOkno, OutputSwitchesAndExtoReachTheDevice)
{
    TFormZasilacz *o = Okno(6);
    ASSERT_TRUE(Wlacz(o));
    QPushButton *psu = o->PanelPodklad->Przycisk(eBtnPSUPP);
    ASSERT_TRUE(psu->isVisible());
    ASSERT_TRUE(psu->isEnabled());
    // The value 2 in the switch word is the PSU output. The starting state is read from the
    // simulator, so the test holds whichever way the output is set at first.
    const quint16 przed = Sim->Stan(0, 6).WySprzet;
    // The caption names what a click will do, not the present state: an output that is on offers
    // "wył.", one that is off offers "zał.".
    EXPECT_EQ(psu->text(), (przed & 2) ? QStringLiteral("wył.") : QStringLiteral("zał."));
    psu->click();
    EXPECT_FALSE(psu->isEnabled());
    EXPECT_FALSE(o->PanelPodklad->Przycisk(eBtnEPSPP)->isEnabled());
    // Comparing the whole word also proves that the other switches kept their state: from 7 the
    // command must give 5, and 4 or 1 would fail.
    ASSERT_TRUE(CzekajAz([&] { return Sim->Stan(0, 6).WySprzet == (przed ^ 2); }, 3000));
    // the next preview shows it and gives the buttons back
    ASSERT_TRUE(CzekajAz([&] { return psu->isEnabled(); }, 3000));
    EXPECT_EQ(psu->text(), (przed & 2) ? QStringLiteral("zał.") : QStringLiteral("wył."));

    QPushButton *exto = o->PanelPodklad->Przycisk(eBtnEXToPP);
    ASSERT_TRUE(exto->isEnabled());
    const bool extoPrzed = Sim->Stan(0, 6).Exto;
    exto->click();
    ASSERT_TRUE(CzekajAz([&] { return Sim->Stan(0, 6).Exto != extoPrzed; }, 3000));
    // The button is enabled again only with the new caption in this condition, because either one
    // alone could still belong to the state before the command.
    ASSERT_TRUE(CzekajAz([&] { return exto->isEnabled() && exto->text() == (extoPrzed ? QStringLiteral("Załącz") : QStringLiteral("Wyłącz")); }, 3000));

    // a language change re-captions them at once from the state last drawn
    TJezyki::Instancja().UstawAktywny(jzAngielski);
    QCoreApplication::processEvents();
    // The output was toggled above, so the caption is the opposite of the one przed would give: if
    // the bit was set at the start, the output is now off and the button offers "on".
    EXPECT_EQ(psu->text(), (przed & 2) ? QStringLiteral("on") : QStringLiteral("off"));
    EXPECT_EQ(exto->text(), extoPrzed ? QStringLiteral("On") : QStringLiteral("Off"));
    EXPECT_EQ(o->PageControl->tabText(0), QStringLiteral("Preview"));
    // Unlike the button captions, the version text is given up to 3 s to appear in the new
    // language.
    ASSERT_TRUE(CzekajAz([o] { return o->PlWersja->text().startsWith(QStringLiteral("Power Supply")); }, 3000));
    TJezyki::Instancja().UstawAktywny(jzPolski);
    QCoreApplication::processEvents();
    EXPECT_EQ(psu->text(), (przed & 2) ? QStringLiteral("zał.") : QStringLiteral("wył."));
}

TEST_F(SimOkno, HistoryDownloadFromTheHistoryTab)
{
    TFormZasilacz *o = Okno(1);
    ASSERT_TRUE(Wlacz(o));
    // Tab 0 is the preview, 1 the charts and 2 the history. The numbers stay the same when the
    // charts tab is hidden, since hiding does not remove it.
    o->PageControl->setCurrentIndex(2);
    QAbstractItemModel *tabela = o->PanelHistorii->DBGridHistoriaLCD()->model();
    ASSERT_TRUE(o->PanelHistorii->BtnPobierzHistorie()->isEnabled());
    o->PanelHistorii->BtnPobierzHistorie()->click();
    EXPECT_EQ(o->FPobiera(), pHistoria);
    ASSERT_TRUE(CzekajAz([o] { return o->FPobiera() == pNic; }, 120000)); // 8 s alone under ASan, several times that on a busy machine
    EXPECT_EQ(o->PanelHistorii->LbHistoriaPostep()->text(), QStringLiteral("100%"));
    EXPECT_GT(tabela->rowCount(), 100);
    // the preview went on meanwhile
    EXPECT_EQ(o->Status() & (stProblem | stPodgladWylaczony), 0);
    o->grab().save(qEnvironmentVariable("VANTREL_BINARY_DIR", QDir::currentPath()) + QStringLiteral("/okno/historia_pobrana.png"));
}

TEST_F(SimOkno, BatteryTestRunsAndItsResultIsShown)
{
    struct { quint8 Adres; TElement Przycisk; QString Wynik; } przypadki[] = {
        {1, eBtnTestAku, QStringLiteral("Akumulator sprawny.")},
        {6, eBtnTestAkuPP, QString()}, // fails with bit 16: the EMBER list's text and "!"
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(int(c.Adres));
        TFormZasilacz *o = Okno(c.Adres);
        ASSERT_TRUE(Wlacz(o));
        QPushButton *test = o->PanelPodklad->Przycisk(c.Przycisk);
        ASSERT_TRUE(CzekajAz([&] { return test->isVisible() && test->isEnabled(); }, 5000));
        test->click();
        EXPECT_FALSE(test->isEnabled());
        // The simulated battery test lasts 0.5 s, so its flag has to be caught while it is up. The
        // wait's short polling passes are what make that possible.
        ASSERT_TRUE(CzekajAz([&] { return Sim->Stan(0, c.Adres).Test; }, 3000));
        ASSERT_TRUE(CzekajAz([&] { return !Komunikaty().isEmpty(); }, 10000));
        const QString k = Komunikaty().first();
        // The size check refuses a bare "!", which would mean that the list of failures came out
        // empty.
        if (c.Wynik.isEmpty())
            EXPECT_TRUE(k.endsWith(QLatin1Char('!')) && k.size() > 1) << k.toStdString();
        else
            EXPECT_EQ(k, c.Wynik);
        EXPECT_EQ(o->Podglad().TestStan(), 0);
        // Closed here so that the next case begins with no visible message. Otherwise its wait
        // would end at once on the text of the supply before it. TearDown deletes the windows.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TKomunikatOkna *>(w))
                w->close();
    }
}

// Pictures for a person to look at; asserts only that each was made.
TEST_F(SimOkno, EveryFamilysWindowToPng)
{
    const QString bin = qEnvironmentVariable("VANTREL_BINARY_DIR", QDir::currentPath());
    QDir(bin).mkpath(QStringLiteral("okno"));
    // The windows are opened in this order, so okna[i] names the picture of w[i]. Both lambda and
    // language loop rely on the shared index.
    const struct { quint8 Adres; const char *Nazwa; } okna[] = {
        {1, "garnet_std_v23"}, {2, "garnet_sterwy_v15"}, {3, "garnet_sterwy_v31"}, {4, "garnet_std_v32_bez_pulpitu"},
        {5, "ember_std_v20"},  {6, "ember_sterwy_v20"},  {7, "ember_48v_v21"},     {8, "embera_std_v16"},
        {9, "tavor_std_v12"},
    };
    const struct { QSize Rozmiar; const char *Nazwa; } rozmiary[] = {
        {TFormZasilacz::KRozmiarProjektu, "projekt"}, {QSize(1400, 1050), "duzy"}, {TFormZasilacz::KRozmiarMinimalny, "maly"}};
    std::vector<TFormZasilacz *> w;
    for (const auto &ok : okna)
        w.push_back(Okno(ok.Adres));
    // Every preview is started first and waited for afterwards, so the nine supplies share the
    // link at the same time and start up in parallel.
    for (TFormZasilacz *o : w)
        o->ActPodglad->trigger();
    for (TFormZasilacz *o : w)
        ASSERT_TRUE(Zywy(o)) << o->windowTitle().toStdString();
    auto zapisz = [&](const char *APrzyrostek) {
        for (size_t i = 0; i < w.size(); ++i)
            for (const auto &r : rozmiary) {
                TFormZasilacz *o = w[i];
                o->resize(r.Rozmiar);
                // The new size has to pass through the event loop before the picture is taken, so
                // that the layout has settled.
                QCoreApplication::processEvents();
                const QString nazwa = QStringLiteral("%1/okno/%2_%3%4")
                                          .arg(bin, QString::fromLatin1(okna[i].Nazwa), QString::fromLatin1(r.Nazwa),
                                               QString::fromLatin1(APrzyrostek));
                EXPECT_TRUE(o->grab().save(nazwa + QStringLiteral(".png")));
                // The history and chart tabs are pictured once per window, at the project size and
                // in the live round with its empty suffix. The charts are skipped where the tab is
                // hidden, as for address 4, which has no panel.
                if (std::string(r.Nazwa) == "projekt" && !*APrzyrostek) {
                    o->PageControl->setCurrentIndex(2);
                    EXPECT_TRUE(o->grab().save(nazwa + QStringLiteral("_historia.png")));
                    if (o->PageControl->isTabVisible(1)) {
                        o->PageControl->setCurrentIndex(1);
                        EXPECT_TRUE(o->grab().save(nazwa + QStringLiteral("_wykresy.png")));
                    }
                    // Back to the preview tab; the pictures at the following sizes would otherwise
                    // show the last tab opened.
                    o->PageControl->setCurrentIndex(0);
                }
            }
    };
    zapisz("");
    // the longest captions
    for (int jezyk : {8, 13}) {
        TJezyki::Instancja().UstawAktywny(jezyk);
        QCoreApplication::processEvents();
        for (size_t i : {size_t(0), size_t(5)}) {
            // Indexes 0 and 5 are the supplies at addresses 1 and 6. The language's code goes into
            // the file name, so the two languages do not overwrite each other's pictures.
            w[i]->resize(TFormZasilacz::KRozmiarMinimalny);
            QCoreApplication::processEvents();
            EXPECT_TRUE(w[i]->grab().save(QStringLiteral("%1/okno/%2_maly_%3.png")
                                              .arg(bin, QString::fromLatin1(okna[i].Nazwa),
                                                   QString::fromLatin1(Jezyk(jezyk)->Kod))));
        }
    }
    TJezyki::Instancja().UstawAktywny(jzPolski);
    // stale: the cable out
    Sim->Zerwij(0, 0);
    // The problem bit alone is not enough: the element must also be drawn inactive before the
    // stale pictures are taken.
    for (TFormZasilacz *o : w)
        ASSERT_TRUE(CzekajAz([o] { return (o->Status() & stProblem) && !o->PanelPodklad->Model().E(ePlUaku).Aktywny; }, 15000));
    for (TFormZasilacz *o : w)
        if (TOknoModbusInfo *info = Info(o))
            info->hide();
    zapisz("_nieaktualne");
    if (TOknoModbusInfo *info = Info(w.front())) {
        // The status window is filled with a fixed text, so its picture does not depend on how the
        // loss happened to be noticed in this run.
        info->Pokaz(0, 0, QStringLiteral("Stan połączenia"), QStringLiteral("Odmowa połączenia do sieci."), QString(), tiUrzadzenie);
        EXPECT_TRUE(info->grab().save(QStringLiteral("%1/okno/stan_polaczenia.png").arg(bin)));
        info->hide();
    }
}

TEST_F(SimOkno, MainWindowOpensAndRemovesSupplyWindows)
{
    // Declared before the main window, so it is destroyed after it and the settings file's
    // directory exists for as long as the window does.
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    TFormProgramMM mw(katalog.filePath(QStringLiteral("Vantrel.ini")));
    mw.show();
    // The main window has a master of its own. The link is made there, to the same simulator port,
    // and the fixture's Lacze takes no part in this test.
    TMbLaczeTcp *l = mw.Master()->UtworzLacze(QStringLiteral("127.0.0.1"), Port, 2023, 300, nullptr);
    ASSERT_NE(l, nullptr);
    l->SetPowtorz(1);
    TFormZasilacz *a = mw.DodajZasilacz(QStringLiteral("Hala A"), 1, 200, l);
    TFormZasilacz *b = mw.DodajZasilacz(QStringLiteral("Hala B"), 6, 200, l);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(mw.ListaZasilaczy.size(), 2);
    EXPECT_EQ(a->Urzadzenie()->Lacze(), l);
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Hala A"));
    EXPECT_EQ(mw.ObszarOkien->subWindowList().size(), 2);
    EXPECT_EQ(a->size(), TFormZasilacz::KRozmiarProjektu);
    // every device has a real status window
    EXPECT_NE(OknoModbusInfo(a->Urzadzenie()), nullptr);
    // the dialog's clash list sees both supplies
    ASSERT_TRUE(a->Zasilacze);
    EXPECT_EQ(a->Zasilacze().size(), 2);
    for (TFormZasilacz *o : {a, b})
        ASSERT_TRUE(Wlacz(o));
    // The form sits in an MDI subwindow, so it is the parent that is moved and, further down,
    // closed.
    a->parentWidget()->move(0, 0);
    b->parentWidget()->move(60, 40);
    mw.resize(1200, 900);
    const QString bin = qEnvironmentVariable("VANTREL_BINARY_DIR", QDir::currentPath());
    QDir(bin).mkpath(QStringLiteral("okno"));
    mw.grab().save(bin + QStringLiteral("/okno/okno_glowne.png"));
    // trouble of one window is the main window's trouble
    EXPECT_FALSE(mw.JestAwaria());
    Sim->Zerwij(0, 0);
    ASSERT_TRUE(CzekajAz([&] { return mw.JestAwaria(); }, 10000));
    Sim->Podlacz(0);

    // The supply window is destroyed through the event loop after its subwindow closes, not within
    // the call. QPointer turns null when that happens; the pointer a must not be used from here
    // on.
    QPointer<TFormZasilacz> straz(a);
    a->parentWidget()->close();
    ASSERT_TRUE(CzekajAz([&] { return straz.isNull(); }, 3000));
    // A closed window leaves a null entry instead of shortening the list, so the second supply
    // keeps index 1. Code walking ListaZasilaczy has to expect nulls.
    EXPECT_EQ(mw.ListaZasilaczy.at(0), nullptr);
    EXPECT_EQ(mw.ListaZasilaczy.at(1), static_cast<TZasilaczOkno *>(b));
    EXPECT_EQ(mw.ObszarOkien->subWindowList().size(), 1);
    EXPECT_EQ(l->IloscUrzadzen(), 1);
    // TearDown stops the fixture's master only, so this one is stopped here, before the main
    // window goes out of scope.
    mw.Master()->ZatrzymajWszystko(5000);
}

TEST_F(SimOkno, LoadedRegistrationKeepsTheChartsTabOfASupplyWithoutPanel)
{
    // A registration file of another, panelled GARNET supply.
    QTemporaryDir dir;
    TRejNaglowek n;
    n.TypRej = krWykresyGARNET;
    n.SekOstatni = 800000000u + 86400u;
    n.Prad = 0x2100;
    n.WersjaPS = 23;
    n.AdresRS = 1;
    TZbiorRejestracji z;
    z.Komorki << ZbudujNaglowek(n);
    // Records run from the newest backwards in steps of 300 s: the first carries SekOstatni
    // itself, the fortieth a time 11700 s earlier.
    for (int r = 0; r < 40; ++r) {
        TRejestracja g;
        g.Sekunda = n.SekOstatni - 300u * quint32(r);
        g.UauxSr = g.UauxMin = g.UauxMax = 1375;
        g.IauxSr = g.IauxMin = g.IauxMax = 120;
        g.Uaku = 1380;
        TRej rej;
        rej.SetTypPola(krWykresyGARNET);
        g.Zapisz(rej.Cialo());
        // The checksum comes last, once the type and the body are in place; a field changed
        // afterwards would no longer match it.
        rej.UstawCrc();
        z.Komorki << rej;
    }
    z.Zasilacz = QStringLiteral("Z1");
    const QString plik = dir.filePath(QStringLiteral("z1.dat"));
    ASSERT_TRUE(ZapiszRejestracje(plik, z).Ok());

    TFormZasilacz *o = Okno(4);
    ASSERT_TRUE(Wlacz(o));
    EXPECT_FALSE(o->PageControl->isTabVisible(1));
    o->ZbudujZakladki(); // as the first visit of the Historia tab, where the load button also is
    ASSERT_TRUE(o->PanelWykresow->WczytajPlik(plik));
    EXPECT_TRUE(o->PageControl->isTabVisible(1));
    EXPECT_EQ(o->PageControl->currentIndex(), 1);
    // Several preview replies later, each view change included, the file's tab is still shown.
    int odpowiedzi = 0;
    // The window's own handler is kept and called from the wrapper, so replies are processed as
    // usual and merely counted on top.
    const std::function<void()> podglad = o->Podglad().OnPodglad;
    o->Podglad().OnPodglad = [&odpowiedzi, podglad] {
        podglad();
        ++odpowiedzi;
    };
    ASSERT_TRUE(CzekajAz([&] { return odpowiedzi >= 8; }, 10000));
    // Steady values may cause no change notice during the wait, so the handler is run by hand to
    // cover that path too.
    o->Podglad().OnZmiana(); // what each change of the shown values runs
    EXPECT_TRUE(o->PageControl->isTabVisible(1));
    EXPECT_EQ(o->PageControl->currentIndex(), 1);
    // The wrapper refers to the local odpowiedzi, so the original handler is put back before the
    // test ends.
    o->Podglad().OnPodglad = podglad;
    o->grab().save(QDir(qEnvironmentVariable("VANTREL_BINARY_DIR", QDir::tempPath())).filePath(QStringLiteral("okno_plik_bez_pulpitu.png")));

    // Once the user leaves it, the preview's panel flag decides again.
    o->PageControl->setCurrentIndex(2);
    o->Podglad().OnZmiana();
    EXPECT_FALSE(o->PageControl->isTabVisible(1));
    EXPECT_EQ(o->PageControl->currentIndex(), 2);
}

TEST_F(SimOkno, DownloadWritesThePanelVersionAndRatingIntoThePreviewRecord)
{
    // The preview never ran: what the window knows of the panel comes from the download.
    TFormZasilacz *o = Okno(1);
    EXPECT_EQ(o->Podglad().Podglad().WersjaLCD, 0);
    EXPECT_EQ(o->Podglad().Podglad().Prad, 0);
    // With no preview reply there is nothing to say whether a panel exists, so the test shows the
    // charts tab itself.
    o->PageControl->setTabVisible(1, true);
    o->PageControl->setCurrentIndex(1);
    o->PanelWykresow->BtnPobierzWykresy()->click();
    EXPECT_EQ(o->FPobiera(), pWykresy);
    // The wait ends as soon as the rating has arrived; the full download is not needed, and a
    // second click on the same button stops it.
    ASSERT_TRUE(CzekajAz([o] { return o->Podglad().Podglad().Prad != 0; }, 10000));
    o->PanelWykresow->BtnPobierzWykresy()->click(); // stop
    ASSERT_TRUE(CzekajAz([o] { return o->FPobiera() == pNic; }, 10000));
    EXPECT_EQ(o->Podglad().Podglad().WersjaLCD, 21);
    // The low 12 bits hold the rating in hundredths of an ampere, the bits above it the voltage
    // class. The next line compares the whole word with the downloader's, so the class must have
    // been copied too.
    EXPECT_EQ(o->Podglad().Podglad().Prad & 0x0FFF, 500);
    EXPECT_EQ(o->Podglad().Podglad().Prad, o->Pobieracz().Podglad().Prad);
}
