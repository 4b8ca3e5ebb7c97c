// The supply window without a device on the far end: its tabs and tab bar, its state bits
// inside a workspace, the texts and place of its connection reports, and its close.
#include "CzekajAz.h"
#include "FormZasilacz.h"
#include "PanelHistorii.h"

#include "OknoModalne.h"
#include "DlgModbusKonfig.h"
#include "Jezyki.h"
#include "MbLaczeCom.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "ModbusInfo.h"
#include "PodgladZasilacza.h"
#include "SchematPodgladu.h"
#include "Zasilacz.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

// Readable failures.
void PrintTo(const QString &AS, std::ostream *AOs)
{
    *AOs << '"' << AS.toStdString() << '"';
}

namespace {

using TestWspolne::CzekajAz;

// Gives each test its own TMbMaster, Polish as the language and TModbusInfo as the status window.
// The tests build a TFormZasilacz on M and call its timer and error handlers directly, in place of
// the cycle timer and the device, then read the texts, state bits and panels that result. Where a
// window is placed in a QMdiArea, the area becomes its owner and deletes it at the end of the
// test.
class FormZasilacz : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The language is held by one instance for the whole process and some tests switch it to
        // English, so it is set both before and after each test.
        TJezyki::Instancja().UstawAktywny(jzPolski);
        // Has to be in place before a test asks for the status window: Info casts to TModbusInfo
        // and gives null for any other kind.
        M.SetFabrykaOknaInfo([](TMbUrzadzenie *) { return new TModbusInfo; });
    }
    void TearDown() override
    {
        TJezyki::Instancja().UstawAktywny(jzPolski);
        // Runs after the test body, when windows held as locals are already destroyed, and before
        // M itself goes.
        M.ZatrzymajWszystko(5000);
    }
    static TModbusInfo *Info(TFormZasilacz &AOkno)
    {
        return dynamic_cast<TModbusInfo *>(AOkno.Zasilacz->OknoInfo());
    }

    TMbMaster M;
};

} // namespace

TEST_F(FormZasilacz, TcpErrorNumbersBecomeTheWindowsOwnTexts)
{
    // Known socket numbers are replaced by the window's own text and the rest of the message is
    // ignored. Other messages keep their words: the first CR LF becomes ". " and a lone LF a
    // space, while later breaks stay. So "Broken pipe", "again" gives "Broken pipe. again" with
    // its final break intact. 10053 and 10054 share one Polish text but have separate English
    // ones.
    const struct { const char *Komunikat; const char *Pl; const char *En; } przypadki[] = {
        {"Socket Error # 10013\r\nPermission denied.", "Dostęp do sieci jest zablokowany.", "Access denied"},
        {"Socket Error # 10053\r\nSoftware caused connection abort.", "Połączenie zostało zresetowane.",
         "Software caused connection abort"},
        {"Socket Error # 10054\r\nConnection reset by peer.", "Połączenie zostało zresetowane.",
         "Connection reset by peer"},
        {"Socket Error # 10060\r\nConnection timed out.", "Poprzednia próba zestawienia połączenia nie powiodła się.",
         "Connection timeout"},
        {"Socket Error # 10061\r\nConnection refused.", "Odmowa połączenia do sieci.", "Connection refused"},
        {"Socket Error # 10065\r\nNo route to host.", "Brak połączenia do sieci.", "No route to host"},
        // anything else: only the first line break made single-line
        {"Socket Error # 11001\r\nHost not found.\r\nx", "Socket Error # 11001. Host not found.\r\nx",
         "Socket Error # 11001. Host not found.\r\nx"},
        {"Broken pipe\r\nagain\r\n", "Broken pipe. again\r\n", "Broken pipe. again\r\n"},
        {"Error 1abc\r\n", "Error 1abc. ", "Error 1abc. "},
        {"only\nline feed", "only line feed", "only line feed"},
        // the link's catch-all
        {"Nieznany wyjątek", "Nieznany wyjątek", "Unknown exception"},
        {"", "", ""},
    };
    // The text is chosen when OpisBleduTcp is called, so switching the language is enough and no
    // window is needed.
    for (int jezyk : {jzPolski, jzAngielski}) {
        TJezyki::Instancja().UstawAktywny(jezyk);
        for (const auto &c : przypadki) {
            SCOPED_TRACE(c.Komunikat);
            EXPECT_EQ(TFormZasilacz::OpisBleduTcp(QString::fromUtf8(c.Komunikat)),
                      QString::fromUtf8(jezyk == jzPolski ? c.Pl : c.En));
        }
    }
}

TEST_F(FormZasilacz, SerialLinkNamesItsPort)
{
    // Port numbers count from zero: 2 is COM3 and 4, further down, is COM5. 255 stands for the
    // automatic port and is shown as AUTO.
    TMbLaczeCom *com3 = M.UtworzLacze(2, 2, 19200, 200, nullptr);
    TMbLaczeCom *automat = M.UtworzLacze(255, 2, 0, 200, nullptr);
    ASSERT_TRUE(com3 && automat);
    // For a serial link the text is built from the link's port and not from the message, which is
    // why the automatic link gets a full text from an empty one. Without a link the result is
    // empty even when there is a message.
    EXPECT_EQ(TFormZasilacz::OpisWyjatku(com3, QStringLiteral("Port COM3 jest niedostępny")),
              QStringLiteral("Brak połączenia z portem COM3"));
    EXPECT_EQ(TFormZasilacz::OpisWyjatku(automat, QString()), QStringLiteral("Brak połączenia z portem AUTO"));
    EXPECT_EQ(TFormZasilacz::OpisWyjatku(nullptr, QStringLiteral("x")), QString());
}

TEST_F(FormZasilacz, CreatedWithPreviewOffStaleAndChartsHidden)
{
    TFormZasilacz okno(nullptr, &M, 7);
    EXPECT_EQ(okno.Zasilacz->Adres(), 7);
    // No state bit is set until the first cycle step; the call to TimerCyklTimer below turns 0
    // into stPodgladWylaczony.
    EXPECT_EQ(okno.Status(), 0);
    EXPECT_EQ(okno.minimumSize(), QSize(340, 320));
    EXPECT_EQ(okno.size(), QSize(844, 757));
    ASSERT_EQ(okno.PageControl->count(), 4);
    EXPECT_EQ(okno.PageControl->tabText(0), QStringLiteral("Podgląd"));
    EXPECT_EQ(okno.PageControl->tabText(1), QStringLiteral("Wykresy"));
    EXPECT_EQ(okno.PageControl->tabText(2), QStringLiteral("Historia"));
    EXPECT_EQ(okno.PageControl->tabText(3), QStringLiteral("Trendy"));
    // The trends are read from the store only once their tab is shown.
    EXPECT_EQ(okno.PanelTrendow, nullptr);
    // A hidden tab still counts and keeps its index, so there are four tabs and Historia stays at
    // 2 whether or not the charts are shown.
    EXPECT_FALSE(okno.PageControl->isTabVisible(1));
    EXPECT_FALSE(okno.ActPodglad->isChecked());
    EXPECT_EQ(okno.FPobiera(), pNic);
    EXPECT_EQ(okno.Podglad().OdOdczytu(), 1000u);
    EXPECT_TRUE(okno.Podglad().JestLCD());
    EXPECT_EQ(okno.Podglad().Podglad().TypZasilacza, tzNieznany);

    okno.show();
    // Runs one cycle step by hand, so the checks do not depend on when the timer fires.
    okno.TimerCyklTimer();
    EXPECT_EQ(okno.Status(), stPodgladWylaczony);
    EXPECT_EQ(okno.PanelPodklad->Model().E(eLbTyp).Tekst, QStringLiteral("?V / ?A"));
    EXPECT_EQ(okno.PanelPodklad->Model().E(eLbTypPP).Tekst, QStringLiteral("?V / ?A"));
    EXPECT_TRUE(okno.PlWersja->text().isEmpty());
    EXPECT_EQ(okno.PageControl->currentIndex(), 0);
    // the charts and the history come with the first showing of one of their tabs
    EXPECT_EQ(okno.PanelWykresow, nullptr);
    EXPECT_EQ(okno.PanelHistorii, nullptr);
    // Showing the history tab builds the charts panel as well, although the charts tab itself is
    // still hidden. The window must already be shown, or isVisible would be false for the new
    // panel.
    okno.PageControl->setCurrentIndex(2);
    ASSERT_NE(okno.PanelWykresow, nullptr);
    ASSERT_NE(okno.PanelHistorii, nullptr);
    EXPECT_TRUE(okno.PanelHistorii->isVisible());
    okno.PageControl->setCurrentIndex(0);
    // the preview switch is on every tab, as one action
    EXPECT_EQ(okno.BtnPodglad->defaultAction(), okno.ActPodglad);
    EXPECT_EQ(okno.BtnPodgladWykresy->defaultAction(), okno.ActPodglad);
    EXPECT_EQ(okno.BtnPodgladHistoria->defaultAction(), okno.ActPodglad);

    // Switching the preview on sets Start and takes OdOdczytu from its initial 1000 to 0; the
    // second trigger switches the preview off again.
    okno.ActPodglad->trigger();
    EXPECT_TRUE(okno.ActPodglad->isChecked());
    EXPECT_TRUE(okno.Podglad().PodgladWlaczony());
    EXPECT_TRUE(okno.Podglad().Start());
    EXPECT_EQ(okno.Podglad().OdOdczytu(), 0u);
    okno.ActPodglad->trigger();
    EXPECT_FALSE(okno.Podglad().PodgladWlaczony());
}

TEST_F(FormZasilacz, TabCaptionsCentredAndRaisedOnTheActiveTab)
{
    TFormZasilacz okno(nullptr, &M, 1);
    // The charts tab is hidden in a new window; it is shown here so that all three tabs measured
    // below have a place in the bar.
    okno.PageControl->setTabVisible(1, true);
    okno.show();
    for (int aktywna : {0, 2}) {
        okno.PageControl->setCurrentIndex(aktywna);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const QRect r = okno.Zakladki->tabRect(i);
            const QPoint p = okno.Zakladki->PunktNapisu(i);
            const int w = okno.Zakladki->fontMetrics().horizontalAdvance(okno.PageControl->tabText(i));
            // The caption sits 3 pixels below the top of the active tab and 5 below that of the
            // others, which makes the active one look raised.
            EXPECT_EQ(p.y() - r.top(), i == aktywna ? 3 : 5);
            // Compares the gaps left and right of the caption. QRect::right() is the last pixel
            // inside, hence the + 1. On a tab 60 wide with a 31 wide caption starting at 14, the
            // gaps are 14 and 15; the odd pixel is why a difference of 1 is allowed.
            EXPECT_LE(std::abs((p.x() - r.left()) - (r.right() + 1 - (p.x() + w))), 1);
        }
    }
    // Makes the bar paint itself once, captions included; the picture's content is not compared.
    const QImage img = okno.Zakladki->grab().toImage();
    EXPECT_FALSE(img.isNull());
}

TEST_F(FormZasilacz, ActiveBitFollowsTheWorkspaceAndRepaintsTheTree)
{
    QMdiArea obszar;
    obszar.resize(1200, 900);
    int odswiezenia = 0;
    auto *a = new TFormZasilacz(nullptr, &M, 1);
    auto *b = new TFormZasilacz(nullptr, &M, 2);
    for (TFormZasilacz *o : {a, b}) {
        o->OdswiezDrzewo = [&] { ++odswiezenia; };
        obszar.addSubWindow(o);
    }
    obszar.show();
    QApplication::setActiveWindow(&obszar);
    // The bits follow window activation, so the area must really be the active window before the
    // switching starts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&obszar, 2000));
    // Goes back to a at the end, so each window is seen both gaining the bit and losing it.
    for (TFormZasilacz *aktywne : {a, b, a}) {
        SCOPED_TRACE(aktywne == a ? "a" : "b");
        const int przed = odswiezenia;
        // addSubWindow wraps the form in a QMdiSubWindow, which is the form's parent and the thing
        // the area can activate.
        obszar.setActiveSubWindow(qobject_cast<QMdiSubWindow *>(aktywne->parentWidget()));
        ASSERT_TRUE(CzekajAz([&] { return (aktywne->Status() & stAktywne) != 0; }, 2000));
        TFormZasilacz *inne = aktywne == a ? b : a;
        ASSERT_TRUE(CzekajAz([&] { return (inne->Status() & stAktywne) == 0; }, 2000));
        // Only asks for at least one repaint per switch, since the window losing the bit and the
        // one gaining it may each ask for their own.
        EXPECT_GT(odswiezenia, przed);
    }
}

TEST_F(FormZasilacz, ErrorEventsShowTheStatusWindowOverTheSupplyWindow)
{
    QMdiArea obszar;
    obszar.resize(1000, 800);
    auto *okno = new TFormZasilacz(nullptr, &M, 3);
    QMdiSubWindow *pod = obszar.addSubWindow(okno);
    obszar.show();
    // Set after the area is shown, so that the area's own placing does not replace it. The odd
    // sizes make the halving below round.
    pod->setGeometry(11, 20, 501, 401);
    TModbusInfo *info = Info(*okno);
    ASSERT_NE(info, nullptr);

    // The centre of the subwindow in whole numbers, less a fixed offset: (22 + 501) / 2 = 261 and
    // (40 + 401) / 2 = 220, less 193 and 85, gives 68 and 135 from the viewport's corner, then
    // taken to screen coordinates.
    const QPoint oczekiwane = obszar.viewport()->mapToGlobal(QPoint((2 * 11 + 501) / 2, (2 * 20 + 401) / 2))
                              - QPoint(193, 85);
    EXPECT_EQ(okno->PolozenieInfo(), oczekiwane);

    okno->ZasilaczErrTimeout(okno->Zasilacz);
    EXPECT_TRUE(info->Widoczne());
    EXPECT_EQ(info->Lewo(), oczekiwane.x());
    EXPECT_EQ(info->Gora(), oczekiwane.y());
    EXPECT_EQ(info->Tytul(), QStringLiteral("Stan połączenia"));
    EXPECT_EQ(info->Opis(), QStringLiteral("Brak odpowiedzi zasilacza."));
    EXPECT_EQ(info->Porada(), QStringLiteral("Sprawdź kabel i ustawienia transmisji."));
    EXPECT_EQ(info->Typ(), tiUrzadzenie);
    EXPECT_EQ(info->Proba(), 1);

    // The same trouble keeps its first cause; each new trouble shows its own.
    okno->ZasilaczErrDane(okno->Zasilacz);
    EXPECT_EQ(info->Opis(), QStringLiteral("Brak odpowiedzi zasilacza."));
    // Reports the connection as restored, which ends the current trouble. Without this call the
    // next error would leave the first text standing, as the check above shows.
    info->Zestawilem();
    okno->ZasilaczErrDane(okno->Zasilacz);
    EXPECT_EQ(info->Opis(), QStringLiteral("Błędna odpowiedź zasilacza."));
    EXPECT_EQ(info->Porada(), QStringLiteral("Sprawdź kabel i ustawienia transmisji."));

    TMbLaczeCom *com = M.UtworzLacze(4, 0, 9600, 200, nullptr);
    info->Zestawilem();
    okno->ZasilaczErrException(com, QStringLiteral("Port COM5 jest niedostępny"));
    EXPECT_EQ(info->Opis(), QStringLiteral("Brak połączenia z portem COM5"));
    TMbLaczeTcp *tcp = M.UtworzLacze(QStringLiteral("192.0.2.1"), 2101, 2023, 200, nullptr);
    info->Zestawilem();
    okno->ZasilaczErrException(tcp, QStringLiteral("Socket Error # 10061\r\nConnection refused."));
    EXPECT_EQ(info->Opis(), QStringLiteral("Odmowa połączenia do sieci."));
    // The advice about cable and settings goes with time-outs and bad replies; a TCP failure
    // clears it.
    EXPECT_TRUE(info->Porada().isEmpty());
    // A refused port's next attempts report a reset: the line stays with the first cause.
    for (int i = 0; i < 3; ++i) {
        okno->ZasilaczErrException(tcp, QStringLiteral("Socket Error # 10054\r\nConnection reset by peer."));
        EXPECT_EQ(info->Opis(), QStringLiteral("Odmowa połączenia do sieci."));
        okno->ZasilaczErrException(tcp, QStringLiteral("Socket Error # 10061\r\nConnection refused."));
    }
    // Recovered: the error line goes, only the recovery line is left.
    info->Zestawilem();
    EXPECT_TRUE(info->Opis().isEmpty());
    EXPECT_EQ(info->Info(), QStringLiteral("Połączenie zostało przywrócone."));

    // The caption names the supply (and its group): three supplies of one converter fail together.
    okno->setWindowTitle(QStringLiteral("Z2"));
    okno->ZasilaczErrTimeout(okno->Zasilacz);
    EXPECT_EQ(info->Tytul(), QStringLiteral("Z2 - Stan połączenia"));
    okno->NazwaGrupy = [] { return QStringLiteral("Hala"); };
    // Called with no recovery in between: the title is made anew at each report, even while the
    // error text is held at its first cause.
    okno->ZasilaczErrTimeout(okno->Zasilacz);
    EXPECT_EQ(info->Tytul(), QStringLiteral("Hala/Z2 - Stan połączenia"));

    // "Anuluj" then the device giving up: the preview stops, FStart is kept
    okno->ActPodglad->trigger();
    ASSERT_TRUE(okno->Podglad().Start());
    // Both calls are needed in this order: the button records the user's wish to stop, and
    // ZasilaczRozlacz is what the window does when the device gives up. Start stays true because
    // the preview is switched off without having shown a reply.
    info->BtnPrzerwijClick();
    okno->ZasilaczRozlacz(okno->Zasilacz);
    EXPECT_FALSE(okno->ActPodglad->isChecked());
    EXPECT_FALSE(okno->Podglad().PodgladWlaczony());
    EXPECT_TRUE(okno->Podglad().Start());
    EXPECT_FALSE(info->Widoczne());
    EXPECT_EQ(okno->FPobiera(), pNic);
}

TEST_F(FormZasilacz, EnglishCaptionsAfterALanguageChange)
{
    TFormZasilacz okno(nullptr, &M, 1);
    // Changed after the window was built in Polish, so the captions have to be rewritten in place;
    // processEvents lets pending events for that be delivered.
    TJezyki::Instancja().UstawAktywny(jzAngielski);
    QCoreApplication::processEvents();
    EXPECT_EQ(okno.PageControl->tabText(0), QStringLiteral("Preview"));
    EXPECT_EQ(okno.PageControl->tabText(1), QStringLiteral("Charts"));
    EXPECT_EQ(okno.PageControl->tabText(2), QStringLiteral("History"));
    okno.ZasilaczErrTimeout(okno.Zasilacz);
    TModbusInfo *info = Info(okno);
    EXPECT_EQ(info->Tytul(), QStringLiteral("Connection status"));
    EXPECT_EQ(info->Opis(), QStringLiteral("No answer from power supply"));
    EXPECT_EQ(info->Porada(), QStringLiteral("Check cable and transmission settings"));
    info->Zestawilem();
    okno.ZasilaczErrDane(okno.Zasilacz);
    EXPECT_EQ(info->Opis(), QStringLiteral("Error of power supply answer"));
    okno.setWindowTitle(QStringLiteral("Z1"));
    // No recovery was reported since the last error, yet the title already carries the new window
    // name.
    okno.ZasilaczErrDane(okno.Zasilacz);
    EXPECT_EQ(info->Tytul(), QStringLiteral("Z1 - Connection status"));
    TMbLaczeCom *com = M.UtworzLacze(2, 0, 9600, 200, nullptr);
    EXPECT_EQ(TFormZasilacz::OpisWyjatku(com, QString()), QStringLiteral("No connection to port COM3"));
    // stale texts follow the language too
    okno.TimerCyklTimer();
    // Compared with StalaTabliczka and not with a literal, so the check holds for the text of
    // whichever language is active.
    EXPECT_EQ(okno.PanelPodklad->Model().E(eLbTyp).Tekst, TPodgladZasilacza::StalaTabliczka());
}

TEST_F(FormZasilacz, ClosingRemovesTheSupplyThroughTheMainWindow)
{
    auto *okno = new TFormZasilacz(nullptr, &M, 1);
    QPointer<TFormZasilacz> straz(okno);
    TFormZasilacz *wywalony = nullptr;
    okno->WywalMnie = [&](TFormZasilacz *o) {
        wywalony = o;
        // The callback runs from within close(), so the window must not be deleted on the spot;
        // deleteLater leaves that to the event loop. It also keeps the pointer compared below
        // valid, and straz turns null once the window is gone.
        o->deleteLater();
    };
    okno->show();
    EXPECT_TRUE(okno->close());
    EXPECT_EQ(wywalony, okno);
    ASSERT_TRUE(CzekajAz([&] { return straz.isNull(); }, 2000));
}

TEST_F(FormZasilacz, SettingsButtonEditsNameAddressAndPeriodButNotTheLink)
{
    TMbLaczeCom *com = M.UtworzLacze(2, 2, 19200, 250, nullptr);
    ASSERT_NE(com, nullptr);
    com->SetPowtorz(2);
    TFormZasilacz okno(nullptr, &M, 5);
    okno.setWindowTitle(QStringLiteral("Hala A"));
    okno.Urzadzenie()->SetPodgladOkres(700);
    // Attaches the window's device to the link on port 2 made above; the dialog's port, parity,
    // speed, time-out and retries are expected to be that link's.
    ASSERT_TRUE(M.PodlaczUrzadzenie(okno.Urzadzenie(), 2));
    int aktualizacje = 0;
    okno.AktualizujDrzewo = [&](TFormZasilacz *o) {
        EXPECT_EQ(o, &okno);
        ++aktualizacje;
    };
    okno.show();

    bool widziany = false;
    // Must be arranged before the click, since the click does not return until the modal dialog is
    // closed. widziany proves that the checks inside ran at all.
    PrzyOknieModalnym([&](QWidget *w) {
        auto *d = qobject_cast<TDlgModbusKonfig *>(w);
        ASSERT_NE(d, nullptr);
        widziany = true;
        EXPECT_EQ(d->EdNazwa->text(), QStringLiteral("Hala A"));
        EXPECT_EQ(d->EdAdres->value(), 5);
        EXPECT_EQ(d->EdPodgladOkres->value(), 700);
        EXPECT_EQ(d->Port, 2);
        EXPECT_EQ(d->Parity, 2);
        EXPECT_EQ(d->BaudRate, 19200u);
        EXPECT_EQ(d->TimeOut, 250u);
        EXPECT_EQ(d->Powtorz, 2);
        EXPECT_TRUE(d->TcpAdres.isEmpty());
        EXPECT_EQ(d->TcpPortKom, 2101);
        EXPECT_EQ(d->TcpPortDiag, 2023);
        // The link may serve other supplies too, so its fields are shown but locked; name, address
        // and period belong to this supply and stay editable.
        EXPECT_FALSE(d->CmbTyp->isEnabled());
        EXPECT_FALSE(d->CmbPort->isEnabled());
        EXPECT_FALSE(d->EdTcpAdres->isEnabled());
        EXPECT_FALSE(d->EdTcpPortKom->isEnabled());
        d->EdNazwa->setText(QStringLiteral("Hala B"));
        d->EdAdres->setValue(9);
        d->EdPodgladOkres->setValue(1500);
        d->BtnOK->click();
        // If OK were refused the dialog would stay open and the click would never return;
        // rejecting it lets the test go on to fail in the checks below.
        if (d->isVisible())
            d->reject();
    });
    okno.BtnUstawienia->click();
    EXPECT_TRUE(widziany);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Hala B"));
    EXPECT_EQ(okno.Zasilacz->Adres(), 9);
    EXPECT_EQ(okno.Zasilacz->PodgladOkres(), 1500u);
    EXPECT_EQ(aktualizacje, 1);

    // Cancel changes nothing
    PrzyOknieModalnym([](QWidget *w) {
        auto *d = qobject_cast<TDlgModbusKonfig *>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->EdNazwa->text(), QStringLiteral("Hala B"));
        d->EdNazwa->setText(QStringLiteral("Hala C"));
        d->reject();
    });
    okno.BtnUstawienia->click();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Hala B"));
    EXPECT_EQ(aktualizacje, 1);
}
