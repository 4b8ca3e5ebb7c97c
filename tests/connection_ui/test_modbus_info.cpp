// The connection status window: its states, counter, texts and closing, first as rules, then
// as the window the user sees.
#include "ModbusInfo.h"
#include "OknoModbusInfo.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "WypiszQt.h"

namespace {

// Drives the status window's rules through a widget-free subclass first, then repeats the main
// paths on the real window. A test typically calls Pokaz to report trouble, Postep to move the bar
// and count attempts, and Zestawilem to announce recovery, after which the closing timer or a
// button hides the window. The rules keep the trouble state, visibility, attempt counter and
// give-up flag apart, so hiding the window neither ends the trouble nor resets the counter. Each
// test builds its own object and depends on no other test.
const QString KTytul = QStringLiteral("Stan połączenia");
const QString KOpis = QStringLiteral("Brak odpowiedzi zasilacza.");
const QString KPorada = QStringLiteral("Sprawdź kabel i ustawienia transmisji.");
const QString KPrzywrocone = QStringLiteral("Połączenie zostało przywrócone.");

QString Linia(int AProba)
{
    return QStringLiteral("Próba przywrócenia połączenia (%1) ...").arg(AProba);
}

// Counts the redraws the rules ask for.
class TInfoLicznik : public TModbusInfo
{
public:
    // Stays at 0 as long as no rule has asked for a redraw, which is how a call that must do
    // nothing is recognised.
    int Odswiezenia = 0;
    using TModbusInfo::Ukryto;

protected:
    // Takes the place of real drawing, so the rules run without any widget.
    void Odswiez() override { ++Odswiezenia; }
};

TEST(ModbusInfo, StartsWithoutTroubleHiddenAndWithTheDesignTexts)
{
    TInfoLicznik o;
    EXPECT_EQ(o.IdxImg(), 1);
    EXPECT_FALSE(o.Widoczne());
    EXPECT_TRUE(o.IkonaOstrzezenia());
    EXPECT_EQ(o.Proba(), 0);
    EXPECT_EQ(o.Tytul(), KTytul);
    EXPECT_EQ(o.Opis(), QStringLiteral("Połączenie zostało zresetowane."));
    EXPECT_EQ(o.Porada(), QStringLiteral("Sprawdź połączenie komputera z routerem lub przełącznikiem\n"
                                         "oraz zasilanie sterownika."));
    // The 12 is part of the fixed starting text and has nothing to do with the counter, which is 0
    // at this point.
    EXPECT_EQ(o.Info(), QStringLiteral("Próbuję ponownie zestawić połączenie (próba 12) ..."));
    EXPECT_FALSE(o.ZegarZamkniecia());
    EXPECT_EQ(TModbusInfo::KCzasZamkniecia, 5000);
}

TEST(ModbusInfo, PokazShowsTheTroubleWithTheCounterAtOne)
{
    TInfoLicznik o;
    o.Pokaz(100, 200, KTytul, KOpis, KPorada, tiUrzadzenie);
    EXPECT_TRUE(o.Widoczne());
    EXPECT_EQ(o.IdxImg(), 0);
    EXPECT_TRUE(o.IkonaOstrzezenia());
    EXPECT_EQ(o.Lewo(), 100);
    EXPECT_EQ(o.Gora(), 200);
    EXPECT_EQ(o.Proba(), 1);
    EXPECT_EQ(o.Info(), Linia(1));
    EXPECT_EQ(o.Opis(), KOpis);
    EXPECT_EQ(o.Porada(), KPorada);
    EXPECT_TRUE(o.AnulujWlaczone());
    // Checks for at least one redraw and not an exact number, so the rules may redraw more often
    // without breaking the test.
    EXPECT_GT(o.Odswiezenia, 0);
}

TEST(ModbusInfo, PokazWhileShownOnlyRefreshesAndAnEmptyTitleKeepsTheTexts)
{
    TInfoLicznik o;
    o.Pokaz(100, 200, KTytul, KOpis, KPorada, tiUrzadzenie);
    // Going from 50 back to 0 raises the counter from 1 to 2, which lets the checks below tell a
    // kept counter from one restarted at 1.
    o.Postep(50);
    o.Postep(0); // a new cycle
    // The empty title decides for all three texts: the description and advice passed along with it
    // are dropped although they are not empty.
    o.Pokaz(5, 6, QString(), QStringLiteral("inny"), QStringLiteral("inna"), tiUrzadzenie);
    EXPECT_EQ(o.Lewo(), 100) << "a shown window is not moved";
    EXPECT_EQ(o.Gora(), 200);
    EXPECT_EQ(o.Tytul(), KTytul);
    EXPECT_EQ(o.Opis(), KOpis);
    EXPECT_EQ(o.Porada(), KPorada);
    EXPECT_EQ(o.Info(), Linia(2));

    o.Pokaz(5, 6, QStringLiteral("Nowy"), QStringLiteral("opis"), QStringLiteral("rada"), tiUrzadzenie);
    EXPECT_EQ(o.Tytul(), QStringLiteral("Nowy"));
    EXPECT_EQ(o.Opis(), QStringLiteral("opis"));
    EXPECT_EQ(o.Porada(), QStringLiteral("rada"));
    EXPECT_EQ(o.Proba(), 2) << "Pokaz only starts the counter, never resets it";
}

TEST(ModbusInfo, PostepCountsACycleOnlyWhenTheBarFallsBackToZero)
{
    struct TKrok
    {
        int Procent;
        int Pasek;
        int Proba;
    };
    // The steps share one object, so their order matters: each row is judged against the bar left
    // by the row before. 100 then 0 is a fall and gives attempt 2, a second 0 is no fall, 150 is
    // held at 100, and -5 becomes 0, which is a fall from 100 and gives attempt 3.
    const TKrok kroki[] = {
        {0, 0, 1},    // at 0 already: no new cycle
        {33, 33, 1},  {66, 66, 1}, {100, 100, 1},
        {0, 0, 2},    // the bar falls back: one more attempt
        {0, 0, 2},    {150, 100, 2}, // at most 100
        {-5, 0, 3},   // below 0 counts as 0
        {50, 50, 3},
    };
    TInfoLicznik o;
    o.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    int i = 0;
    for (const TKrok &k : kroki) {
        o.Postep(k.Procent);
        EXPECT_EQ(o.Pasek(), k.Pasek) << "step " << i;
        // The remembered value is the limited one, so after 150 the next step is compared with
        // 100.
        EXPECT_EQ(o.OstatniPostep(), k.Pasek) << "step " << i;
        EXPECT_EQ(o.Proba(), k.Proba) << "step " << i;
        EXPECT_EQ(o.Info(), Linia(k.Proba)) << "step " << i;
        ++i;
    }
}

TEST(ModbusInfo, PostepRunsWhileHiddenAndLeavesTheDesignLineBeforeAnyTrouble)
{
    TInfoLicznik o;
    // No Pokaz has come before, yet 40 then 0 counts as a fall and moves the counter from 0 to 1.
    // The line is not rewritten, because IdxImg is still 1, the state without trouble.
    o.Postep(40);
    o.Postep(0);
    EXPECT_FALSE(o.Widoczne());
    EXPECT_EQ(o.Pasek(), 0);
    EXPECT_EQ(o.Proba(), 1);
    EXPECT_EQ(o.Info(), QStringLiteral("Próbuję ponownie zestawić połączenie (próba 12) ..."));
}

TEST(ModbusInfo, ZestawilemWithoutTroubleDoesNothing)
{
    TInfoLicznik o;
    o.Zestawilem();
    EXPECT_EQ(o.Odswiezenia, 0);
    EXPECT_EQ(o.IdxImg(), 1);
    EXPECT_TRUE(o.AnulujWlaczone());
    EXPECT_FALSE(o.ZegarZamkniecia());
    EXPECT_FALSE(o.Widoczne());
}

TEST(ModbusInfo, ZestawilemAnnouncesTheRecoveryAndClosesAfterTheTimer)
{
    TInfoLicznik o;
    o.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    // Leaves the bar above zero, so that the Postep(0) after the recovery is a real fall and can
    // raise the counter.
    o.Postep(50);
    o.Zestawilem();
    EXPECT_EQ(o.IdxImg(), 1);
    EXPECT_FALSE(o.IkonaOstrzezenia());
    EXPECT_EQ(o.Info(), KPrzywrocone);
    EXPECT_EQ(o.Porada(), QString());
    EXPECT_EQ(o.Opis(), QString()) << "the trouble's line is over";
    EXPECT_EQ(o.Tytul(), KTytul);
    EXPECT_FALSE(o.AnulujWlaczone());
    EXPECT_TRUE(o.ZegarZamkniecia());
    EXPECT_TRUE(o.Widoczne());
    EXPECT_EQ(o.Proba(), 1) << "the counter is the link's to reset";

    // Progress that follows leaves the line; the counter still grows when the bar falls back.
    o.Postep(0);
    EXPECT_EQ(o.Proba(), 2);
    EXPECT_EQ(o.Info(), KPrzywrocone);
    // A second good reply changes nothing.
    o.Zestawilem();
    EXPECT_TRUE(o.ZegarZamkniecia());

    // The tick is called by hand. It hides the window but does not switch the timer off; the next
    // Pokaz does that.
    o.TmrCloseTimer();
    EXPECT_FALSE(o.Widoczne());
    EXPECT_TRUE(o.ZegarZamkniecia()) << "the timer stays on until the next Pokaz";

    o.Pokaz(7, 8, KTytul, KOpis, KPorada, tiUrzadzenie);
    EXPECT_FALSE(o.ZegarZamkniecia());
    EXPECT_TRUE(o.Widoczne());
    EXPECT_TRUE(o.IkonaOstrzezenia());
    EXPECT_EQ(o.IdxImg(), 0);
    EXPECT_TRUE(o.AnulujWlaczone());
    EXPECT_EQ(o.Lewo(), 7) << "shown from hidden: placed anew";
    // The counter stood at 2 when the window closed, and Pokaz starts it just from 0, so the new
    // trouble carries on at 2 instead of going back to 1.
    EXPECT_EQ(o.Info(), Linia(2));
}

TEST(ModbusInfo, ARestoredWindowHiddenByTheUserStaysHidden)
{
    TInfoLicznik o;
    o.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    o.Zestawilem();
    // The user closes the window while the closing timer is still on, so a tick can arrive for a
    // window already hidden. Neither that tick nor later progress may bring it back.
    o.BtnOKClick();
    EXPECT_FALSE(o.Widoczne());
    o.TmrCloseTimer();
    EXPECT_FALSE(o.Widoczne());
    o.Postep(0);
    EXPECT_FALSE(o.Widoczne());
}

TEST(ModbusInfo, RecoveryWhileHiddenStartsNoTimer)
{
    TInfoLicznik o;
    o.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    o.BtnOKClick(); // hidden with trouble
    EXPECT_EQ(o.IdxImg(), 0);
    // The state still turns to restored, but with nothing on screen there is nothing to close, so
    // the timer is left off.
    o.Zestawilem();
    EXPECT_EQ(o.IdxImg(), 1);
    EXPECT_FALSE(o.ZegarZamkniecia());
    EXPECT_FALSE(o.Widoczne());
}

TEST(ModbusInfo, AnulujHidesAndAsksTheLinkToGiveUp)
{
    TInfoLicznik o;
    o.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    o.BtnPrzerwijClick();
    EXPECT_FALSE(o.Widoczne());
    // Cancel differs from OK by this flag alone: both hide the window and leave the trouble
    // standing, but here the link is also asked to give up.
    EXPECT_TRUE(o.Rozlacz());
    EXPECT_EQ(o.IdxImg(), 0) << "the trouble stays, only hidden";
    // Hiding does not clear the flag, so it is cleared here before the next Pokaz, which must not
    // raise it again.
    o.SetRozlacz(false); // what the link does when it acts on it
    o.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    EXPECT_FALSE(o.Rozlacz());
    EXPECT_TRUE(o.Widoczne());
}

TEST(ModbusInfo, TheNextTroubleCountsFromOneAfterTheLinkResetTheCounter)
{
    TInfoLicznik o;
    o.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    // Two falls from 100 to 0 take the counter from 1 to 3.
    o.Postep(100);
    o.Postep(0);
    o.Postep(100);
    o.Postep(0);
    EXPECT_EQ(o.Proba(), 3);
    o.Zestawilem();
    o.TmrCloseTimer();
    // Without this reset the next Pokaz would carry on from 3, since it starts the counter at 1
    // just when it finds 0.
    o.SetProba(0); // queue ran empty while hidden
    o.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    EXPECT_EQ(o.Info(), Linia(1));
}

TEST(ModbusInfo, TheWindowManagersCloseHidesLikeOk)
{
    TInfoLicznik o;
    o.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    // Reachable from the test because TInfoLicznik makes it public with its using line.
    o.Ukryto();
    EXPECT_FALSE(o.Widoczne());
    EXPECT_FALSE(o.Rozlacz());
}

// ---- the window itself

TEST(OknoModbusInfo, IsAnAlwaysOnTopNonModalWindowOfTheDesignSize)
{
    TOknoModbusInfo w;
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(w.isModal());
    EXPECT_FALSE(w.isVisible());
    // The window's size is a lower bound, leaving room to grow for longer texts, while the panel
    // and the icon are checked for exact sizes.
    EXPECT_GE(w.width(), 380);
    EXPECT_GE(w.height(), 145);
    EXPECT_EQ(w.Panel1->height(), 73);
    EXPECT_EQ(w.ImgZnak->size(), QSize(32, 32));
    EXPECT_TRUE(w.LbInfo->font().bold());
    EXPECT_EQ(w.PrBarPostep->minimum(), 0);
    EXPECT_EQ(w.PrBarPostep->maximum(), 100);
    EXPECT_EQ(w.BtnOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(w.BtnPrzerwij->text(), QStringLiteral("Anuluj"));
    EXPECT_EQ(w.TmrClose->interval(), 5000);
    EXPECT_FALSE(w.TmrClose->isActive());
    EXPECT_EQ(w.windowTitle(), KTytul);
}

TEST(OknoModbusInfo, ShowsTroubleThenRecoveryAndHidesOnItsTimer)
{
    TOknoModbusInfo w;
    w.Pokaz(120, 130, KTytul, KOpis, KPorada, tiUrzadzenie);
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.pos(), QPoint(120, 130));
    EXPECT_EQ(w.LbOpis->text(), KOpis);
    EXPECT_EQ(w.LbPorada->text(), KPorada);
    EXPECT_EQ(w.LbInfo->text(), Linia(1));
    EXPECT_TRUE(w.BtnPrzerwij->isEnabled());
    // The dynamic property tells which icon is up, so the test need not compare pixels. It must
    // turn false after the recovery.
    EXPECT_TRUE(w.ImgZnak->property("ostrzezenie").toBool());

    w.Postep(75);
    EXPECT_EQ(w.PrBarPostep->value(), 75);
    w.Postep(0);
    EXPECT_EQ(w.LbInfo->text(), Linia(2));

    w.Zestawilem();
    EXPECT_EQ(w.LbInfo->text(), KPrzywrocone);
    EXPECT_EQ(w.LbPorada->text(), QString());
    EXPECT_FALSE(w.BtnPrzerwij->isEnabled());
    EXPECT_FALSE(w.ImgZnak->property("ostrzezenie").toBool());
    EXPECT_FALSE(w.ImgZnak->pixmap().isNull());
    EXPECT_TRUE(w.TmrClose->isActive());
    EXPECT_EQ(w.TmrClose->interval(), 5000);

    // The timer's tick, without waiting the five seconds out.
    ASSERT_TRUE(QMetaObject::invokeMethod(w.TmrClose, "timeout"));
    // The signal raised above runs its slots directly on this thread, so the result can be read at
    // once. The widget and the rules are checked separately, because they keep their own notion of
    // being visible.
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.Widoczne());

    w.Pokaz(0, 0, QString(), QString(), QString(), tiUrzadzenie);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.TmrClose->isActive());
}

TEST(OknoModbusInfo, ButtonsAndTheWindowCloseHide)
{
    TOknoModbusInfo w;
    w.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    QTest::mouseClick(w.BtnOK, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.Rozlacz());

    w.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    // Closing goes through the widget and not through a button of the window, so the rules have to
    // be told about it, or the next Pokaz would take the window for one still shown and not place
    // it anew.
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.Widoczne()) << "the rules know the window went away";

    w.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    // Escape acts like OK and not like Cancel: the window goes, the link is not asked to give up.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.Rozlacz());

    w.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    // Comes last because the give-up flag stays set after this click and would spoil the checks
    // for false above.
    QTest::mouseClick(w.BtnPrzerwij, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Rozlacz());
}

TEST(OknoModbusInfo, EveryDeviceOfTheMasterGetsOne)
{
    TMbMaster master;
    // Called before the device is created, so the device gets its window from this master.
    UzyjOknaModbusInfo(master);
    auto *u = new TMbUrzadzenie(&master, 5);
    TOknoModbusInfo *o = OknoModbusInfo(u);
    ASSERT_NE(o, nullptr);
    // The cast brings both pointers to the same base type, showing that the helper returns the
    // device's own window and not a second one.
    EXPECT_EQ(static_cast<TMbOknoInfo *>(o), u->OknoInfo());
    // From here on o points to a destroyed window and must not be used. The device is deleted
    // while its master still exists.
    delete u; // takes its window with it

    TMbMaster bez;
    auto *v = new TMbUrzadzenie(&bez, 6);
    // A master that was not set up for these windows gives its device none, and the helper answers
    // with null, as it does for a null device.
    EXPECT_EQ(OknoModbusInfo(v), nullptr);
    EXPECT_EQ(OknoModbusInfo(nullptr), nullptr);
    delete v;
}

// Renders the window in trouble and restored into the build tree for a look.
TEST(OknoModbusInfo, RendersTroubleAndRecovery)
{
    const QString katalog = qEnvironmentVariable("VANTREL_BINARY_DIR") + QStringLiteral("/connection_ui");
    QDir().mkpath(katalog);
    TOknoModbusInfo w;
    // The calls up to the first grab leave the picture at attempt 2 with the bar at half: 100 then
    // 0 ends one cycle, and 50 is progress in the next.
    w.Pokaz(0, 0, KTytul, KOpis, KPorada, tiUrzadzenie);
    w.Postep(100);
    w.Postep(0);
    w.Postep(50);
    // Has to be taken before Zestawilem, which replaces the trouble texts and the icon in the same
    // window.
    const QImage blad = w.grab().toImage();
    EXPECT_TRUE(blad.save(katalog + QStringLiteral("/okno_modbus_info_blad.png")));
    w.Zestawilem();
    const QImage ok = w.grab().toImage();
    EXPECT_TRUE(ok.save(katalog + QStringLiteral("/okno_modbus_info_przywrocone.png")));
    EXPECT_GE(blad.width(), 380);
    EXPECT_GE(blad.height(), 145);
}

} // namespace
