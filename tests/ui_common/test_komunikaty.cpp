/*
 * Drives message boxes, window notices, the information dialog and tool tips through real Qt
 * widgets. A modal box holds its caller until it closes, so a test first calls PrzyOknieModalnym
 * with a lambda and only then opens the box. The lambda runs from a timer inside the box's own
 * event loop, copies what the checks need into locals of the test and presses a button or key. The
 * checks follow once the call has returned and use those copies, not the box.
 */
#include "CzekajAz.h"
#include "FormInfo.h"
#include "Jezyki.h"
#include "Komunikaty.h"
#include "OknoModalne.h"
#include "Podpowiedzi.h"
#include "TytulAplikacji.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QListWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// Snapshot of a message box, held by value so that it stays usable after the box has closed. An
// empty Domyslny or Ucieczka means that the box reported no such button.
struct TWidok
{
    QMessageBox::Icon Ikona = QMessageBox::NoIcon;
    QString Tytul;
    QStringList Przyciski;
    QString Domyslny;
    QString Ucieczka;
    bool NaWierzchu = false;
    Qt::WindowModality Modalnosc = Qt::NonModal;
};

// Has to be called while the box is open, so from the lambda given to PrzyOknieModalnym. ABox is
// dereferenced at once and must not be null.
TWidok Opisz(QMessageBox *ABox)
{
    TWidok w;
    w.Ikona = ABox->icon();
    w.Tytul = ABox->windowTitle();
    for (QAbstractButton *b : ABox->buttons())
        w.Przyciski << b->text();
    // Makes the list independent of the button layout. Expected lists must be in the same order,
    // in which "&" comes before letters: "&No", "&Yes", "Cancel", "OK".
    w.Przyciski.sort();
    if (ABox->defaultButton())
        w.Domyslny = ABox->defaultButton()->text();
    if (ABox->escapeButton())
        w.Ucieczka = ABox->escapeButton()->text();
    w.NaWierzchu = ABox->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    w.Modalnosc = ABox->windowModality();
    return w;
}

// Gives null for a button the box does not have, so ask only for buttons it was opened with.
QAbstractButton *Przycisk(QMessageBox *ABox, QMessageBox::StandardButton AKtory)
{
    return ABox->button(AKtory);
}

struct KomunikatyTest : ::testing::Test
{
    // NoticeButtonCaptionsPerLanguage ends with language 13 active; without this reset later tests
    // would start in Greek.
    void TearDown() override { TJezyki::Instancja().UstawAktywny(jzPolski); }
};

} // namespace

TEST(TytulAplikacji, FileNameUpToTheFirstDotFirstLetterKept)
{
    // The folder is dropped, then everything from the first dot on; the first letter keeps its
    // case and the rest become lower case. So "Vantrel.2.exe" gives "Vantrel" and "vANTREL" gives
    // "vantrel". ".ukryty" has nothing before its dot and gives an empty title.
    const struct { const char *Plik; const char *Tytul; } przypadki[] = {
        {"VANTREL.EXE", "Vantrel"},
        {"C:/Program Files/Vantrel/VANTREL.EXE", "Vantrel"},
        {"/usr/bin/vantrel", "vantrel"},
        {"Vantrel.2.exe", "Vantrel"},
        {"vANTREL", "vantrel"},
        {"ŁÓDŹ.bin", "Łódź"},
        {"x", "x"},
        {".ukryty", ""},
        {"", ""},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(TytulAplikacji(QString::fromUtf8(p.Plik)), QString::fromUtf8(p.Tytul)) << p.Plik;
}

TEST_F(KomunikatyTest, ApplicationBoxesCarryTheTitleIconAndButtons)
{
    const QString tytul = TytulAplikacji();
    TWidok widok;
    // Captures by reference, which holds because each box opens and closes within this test. Each
    // box overwrites widok, so its checks must come before the next box is opened.
    auto zapamietaj = [&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        widok = Opisz(box);
        box->defaultButton()->click();
    };

    // One call answers one box: the timer stops at the first modal window it finds. It must
    // therefore be armed again before each box.
    PrzyOknieModalnym(zapamietaj);
    KomunikatBledu(QStringLiteral("Błąd zapisu"));
    EXPECT_EQ(widok.Ikona, QMessageBox::Critical);
    EXPECT_EQ(widok.Tytul, tytul);
    EXPECT_EQ(widok.Przyciski, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(widok.Domyslny, QStringLiteral("OK"));
    EXPECT_TRUE(widok.NaWierzchu);
    EXPECT_EQ(widok.Modalnosc, Qt::ApplicationModal);

    PrzyOknieModalnym(zapamietaj);
    KomunikatOstrzezenia(QStringLiteral("Uszkodzony plik"), true);
    EXPECT_EQ(widok.Ikona, QMessageBox::Warning);
    EXPECT_EQ(widok.Tytul, tytul);
    EXPECT_EQ(widok.Przyciski, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(widok.NaWierzchu);

    PrzyOknieModalnym(zapamietaj);
    EXPECT_TRUE(PytanieTakNie(QStringLiteral("Usunąć?")));  // the default button is Yes
    EXPECT_EQ(widok.Ikona, QMessageBox::Question);
    EXPECT_EQ(widok.Tytul, tytul);
    // The caption is English here, while the notices of KomunikatOkna read "&Tak" in language 1.
    EXPECT_EQ(widok.Domyslny, QStringLiteral("&Yes"));
}

TEST_F(KomunikatyTest, QuestionIsTrueOnlyForYes)
{
    const struct { QMessageBox::StandardButton Nacisniety; bool Wynik; } przypadki[] = {
        {QMessageBox::Yes, true}, {QMessageBox::No, false},
    };
    for (const auto &p : przypadki) {
        // The reference to p stays valid because the lambda runs inside the PytanieTakNie call of
        // the same pass.
        PrzyOknieModalnym([&](QWidget *w) { Przycisk(qobject_cast<QMessageBox *>(w), p.Nacisniety)->click(); });
        EXPECT_EQ(PytanieTakNie(QStringLiteral("Zapisać?")), p.Wynik);
    }
    // Escape answers No.
    PrzyOknieModalnym([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(PytanieTakNie(QStringLiteral("Zapisać?")));
}

TEST_F(KomunikatyTest, NoticeButtonCaptionsPerLanguage)
{
    QWidget okno;
    // The check on widok.Tytul below relies on this text: the notice takes its title from the
    // window it belongs to.
    okno.setWindowTitle(QStringLiteral("Zasilacz 7"));
    okno.resize(400, 300);
    okno.show();
    const auto wszystkie = QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel;
    // Of these languages only Polish has its own captions; 8 and 13 keep the English ones although
    // their translations are active. The lists are in the order produced by Opisz.
    const struct { int Jezyk; QStringList Przyciski; } przypadki[] = {
        {1, {"&Nie", "&Tak", "Anuluj", "OK"}},
        {2, {"&No", "&Yes", "Cancel", "OK"}},
        {8, {"&No", "&Yes", "Cancel", "OK"}},
        {13, {"&No", "&Yes", "Cancel", "OK"}},
    };
    for (const auto &p : przypadki) {
        TJezyki::Instancja().UstawAktywny(p.Jezyk);
        TWidok widok;
        PrzyOknieModalnym([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            widok = Opisz(box);
            Przycisk(box, QMessageBox::Cancel)->click();
        });
        // Cancel is pressed while OK is the default, so mrCancel can only come from the button
        // pressed.
        EXPECT_EQ(KomunikatOkna(&okno, QStringLiteral("Tekst"), rkPotwierdzenie, true, wszystkie), mrCancel);
        EXPECT_EQ(widok.Przyciski, p.Przyciski) << "language " << p.Jezyk;
        EXPECT_EQ(widok.Tytul, QStringLiteral("Zasilacz 7"));
        EXPECT_EQ(widok.Domyslny, QStringLiteral("OK"));
    }
}

TEST_F(KomunikatyTest, NoticeDefaultEscapeAndResults)
{
    QWidget okno;
    okno.show();
    using SB = QMessageBox::StandardButton;
    // The default is OK if present, otherwise Yes. Escape means Cancel if present, otherwise No,
    // otherwise OK. Yes with OK has neither Cancel nor No, so OK serves as both.
    const struct {
        QMessageBox::StandardButtons Zestaw;
        SB Domyslny, Ucieczka;
    } przypadki[] = {
        {QMessageBox::Yes | QMessageBox::No, SB::Yes, SB::No},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, SB::Yes, SB::Cancel},
        {QMessageBox::Ok | QMessageBox::Cancel, SB::Ok, SB::Cancel},
        {QMessageBox::Ok, SB::Ok, SB::Ok},
        {QMessageBox::Yes | QMessageBox::Ok, SB::Ok, SB::Ok},
    };
    for (const auto &p : przypadki) {
        // Reset on each pass, so that a lambda that did not run fails the checks instead of
        // passing on values of the pass before.
        SB domyslny = SB::NoButton, ucieczka = SB::NoButton;
        PrzyOknieModalnym([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            // Compares the kind of button rather than its caption, which depends on the language.
            domyslny = box->standardButton(box->defaultButton());
            ucieczka = box->standardButton(box->escapeButton());
            QTest::keyClick(w, Qt::Key_Escape);
        });
        const int wynik = KomunikatOkna(&okno, QStringLiteral("?"), rkOstrzezenie, true, p.Zestaw);
        EXPECT_EQ(domyslny, p.Domyslny);
        EXPECT_EQ(ucieczka, p.Ucieczka);
        // Escape must return the result of the escape button: mrNo for Yes and No, mrCancel as
        // soon as Cancel is in the set.
        const int oczekiwany = p.Ucieczka == SB::Cancel ? mrCancel : p.Ucieczka == SB::No ? mrNo : mrOk;
        EXPECT_EQ(wynik, oczekiwany);
    }
    // Escape does not lead to mrYes in any case above, so here each button of the full set is
    // clicked directly.
    const struct { SB Nacisniety; int Wynik; } wyniki[] = {
        {SB::Yes, mrYes}, {SB::No, mrNo}, {SB::Ok, mrOk}, {SB::Cancel, mrCancel},
    };
    for (const auto &p : wyniki) {
        PrzyOknieModalnym([&](QWidget *w) { Przycisk(qobject_cast<QMessageBox *>(w), p.Nacisniety)->click(); });
        EXPECT_EQ(KomunikatOkna(&okno, QStringLiteral("?"), rkInformacja, true,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel),
                  p.Wynik);
    }
}

TEST_F(KomunikatyTest, NoticeKindsAndButtonBand)
{
    QWidget okno;
    okno.show();
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    QRect pas, przyciski, dialog;
    PrzyOknieModalnym([&](QWidget *w) {
        auto *box = qobject_cast<TKomunikatOkna *>(w);
        ASSERT_NE(box, nullptr);
        ikona = box->icon();
        pas = box->PanelPrzyciskow()->geometry();
        QAbstractButton *ok = Przycisk(box, QMessageBox::Ok);
        // The button's own geometry is relative to its parent; mapTo turns it into coordinates of
        // the box, so that it can be compared with the band and the dialog.
        przyciski = QRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
        dialog = box->rect();
        ok->click();
    });
    EXPECT_EQ(OstrzezenieOkna(&okno, QStringLiteral("Akumulator niesprawny!"), true), mrOk);
    EXPECT_EQ(ikona, QMessageBox::Warning);
    // The band runs across the whole dialog from just above the buttons to the bottom, and
    // the buttons sit in it.
    EXPECT_EQ(pas.left(), 0);
    EXPECT_EQ(pas.width(), dialog.width());
    EXPECT_EQ(pas.bottom(), dialog.bottom());
    EXPECT_LT(pas.top(), przyciski.top());
    EXPECT_LE(przyciski.bottom(), pas.bottom());

    PrzyOknieModalnym([&](QWidget *w) {
        // ikona still holds Warning from the first box, so Information below proves that this
        // lambda ran.
        ikona = qobject_cast<QMessageBox *>(w)->icon();
        Przycisk(qobject_cast<QMessageBox *>(w), QMessageBox::Ok)->click();
    });
    EXPECT_EQ(InformacjaOkna(&okno, QStringLiteral("Akumulator sprawny."), true), mrOk);
    EXPECT_EQ(ikona, QMessageBox::Information);
}

TEST_F(KomunikatyTest, NonModalNoticeReturnsAtOnceAndItsOkClosesIt)
{
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Zasilacz 2"));
    okno.show();
    // Without modality the call returns mrOk before anything is pressed, so the value is no answer
    // from the user.
    EXPECT_EQ(InformacjaOkna(&okno, QStringLiteral("Akumulator sprawny."), false), mrOk);
    EXPECT_EQ(InformacjaOkna(&okno, QStringLiteral("Drugi"), false), mrOk);
    auto otwarte = okno.findChildren<TKomunikatOkna *>();
    ASSERT_EQ(otwarte.size(), 2);
    // A QPointer turns null when its object is destroyed, which tells deletion from mere hiding.
    QPointer<TKomunikatOkna> pierwszy = otwarte[0];
    // Lives inside the notice and has to disappear along with it, which is checked below.
    QPointer<TZamykacz> zamykacz = pierwszy->findChild<TZamykacz *>();
    ASSERT_TRUE(zamykacz);
    EXPECT_TRUE(pierwszy->isVisible());
    EXPECT_FALSE(pierwszy->isModal());
    EXPECT_EQ(pierwszy->windowTitle(), QStringLiteral("Zasilacz 2"));

    Przycisk(pierwszy, QMessageBox::Ok)->click();
    // Waits at most 500 times 10 ms, 5 s, and stops as soon as the notice is gone. qWait processes
    // events, which a deferred deletion needs.
    for (int i = 0; i < 500 && !pierwszy.isNull(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(pierwszy.isNull());
    EXPECT_TRUE(zamykacz.isNull());
    // The other notice is untouched.
    ASSERT_EQ(okno.findChildren<TKomunikatOkna *>().size(), 1);
    EXPECT_TRUE(okno.findChildren<TKomunikatOkna *>()[0]->isVisible());
}

TEST_F(KomunikatyTest, NoticeIsCentredOverTheWindowOnScreen)
{
    // A workspace like the main window's: a panel and a splitter-wide gap left of the area.
    QMainWindow glowne;
    auto *srodek = new QWidget;
    // Layouts, the central widget slot and the MDI area take ownership of what is added to them,
    // so none of these objects is deleted by hand.
    auto *uklad = new QHBoxLayout(srodek);
    uklad->setContentsMargins(0, 0, 0, 0);
    // This gap of 5, the panel width of 137 and the sub-window's left edge of 60 are the terms
    // summed in the last check of the test.
    uklad->setSpacing(5);
    auto *panel = new QWidget;
    panel->setFixedWidth(137);
    uklad->addWidget(panel);
    auto *obszar = new QMdiArea;
    uklad->addWidget(obszar);
    glowne.setCentralWidget(srodek);
    glowne.resize(1000, 700);
    glowne.move(40, 30);
    auto *zasilacz = new QLabel(QStringLiteral("zasilacz"));
    zasilacz->setWindowTitle(QStringLiteral("Zasilacz 3"));
    QMdiSubWindow *sub = obszar->addSubWindow(zasilacz);
    glowne.show();
    sub->setGeometry(60, 40, 420, 300);
    sub->show();
    // Lets layouts and window positions settle before global coordinates are read.
    QApplication::processEvents();

    // Embedded in a plain parent control.
    QWidget rodzic;
    rodzic.resize(600, 500);
    rodzic.move(300, 200);
    auto *osadzony = new QWidget(&rodzic);
    osadzony->setGeometry(100, 80, 300, 200);
    rodzic.show();
    QApplication::processEvents();

    // Ramka is the rectangle the notice is centred on: the whole sub-window for a widget inside an
    // MDI area, the widget itself when it sits in a plain parent. osadzony has no title, so its
    // notice must have none either.
    const struct { QWidget *Okno; QWidget *Ramka; QString Tytul; } przypadki[] = {
        {zasilacz, sub, QStringLiteral("Zasilacz 3")},
        {osadzony, osadzony, QString()},
    };
    for (const auto &p : przypadki) {
        QRect gdzie;
        QString tytul;
        PrzyOknieModalnym([&](QWidget *w) {
            // The box is a top-level window, so pos() is in screen coordinates like the
            // mapToGlobal result below.
            gdzie = QRect(w->pos(), w->size());
            tytul = w->windowTitle();
            Przycisk(qobject_cast<QMessageBox *>(w), QMessageBox::Ok)->click();
        });
        InformacjaOkna(p.Okno, QStringLiteral("Funkcja niedostępna."), true);
        const QPoint lg = p.Ramka->mapToGlobal(QPoint(0, 0));
        // Half of the spare width goes on the left: over the 420 wide sub-window a notice 200 wide
        // starts 110 in. A notice wider than its frame gets a negative offset and starts to the
        // left of it.
        EXPECT_EQ(gdzie.x(), lg.x() + (p.Ramka->width() - gdzie.width()) / 2);
        EXPECT_EQ(gdzie.y(), lg.y() + (p.Ramka->height() - gdzie.height()) / 2);
        EXPECT_EQ(tytul, p.Tytul);
    }
    // The sub-window lies right of the panel and the gap, so the notice does too.
    EXPECT_GE(sub->mapToGlobal(QPoint(0, 0)).x(), glowne.mapToGlobal(QPoint(0, 0)).x() + 137 + 5 + 60);
}

TEST(FormInfo, FixedBoxWithOkButton)
{
    TFormInfo info;
    info.setWindowTitle(QStringLiteral("Historia"));
    info.UstawTekst(QStringLiteral("Rekordów: 2048"));
    info.move(120, 90);
    // The cast relies on info being the only modal window at this moment.
    PrzyOknieModalnym([](QWidget *w) { static_cast<TFormInfo *>(w)->BtnOK->click(); });
    EXPECT_EQ(info.exec(), QDialog::Accepted);
    // info is a local that outlives exec(), so its final geometry can still be read after it has
    // closed.
    EXPECT_EQ(info.size(), QSize(258, 121));
    EXPECT_EQ(info.BtnOK->size(), QSize(66, 25));
    EXPECT_EQ(info.Panel->height(), 87);
    EXPECT_TRUE(info.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(info.LbTekst->text(), QStringLiteral("Rekordów: 2048"));
}

TEST(FormInfo, GrowsToItsTextSoTheLastLineIsNotCut)
{
    const QString Dir = qEnvironmentVariable("VANTREL_BINARY_DIR", QDir::tempPath());
    // Both texts have four lines, but the second line of "dlugi" is too long for the fixed width
    // and wraps, so only that box has to grow.
    const struct { const char *Nazwa; const char *Tekst; bool Rosnie; } przypadki[] = {
        {"krotki", "EN54 27,6V/3A\nHala/Z7\nAdres: 5\n10.1.1.9:2101", false},
        {"dlugi", "EN54 27,6V/3A\nHala główna, rozdzielnia północna/Zasilacz centrali pożarowej nr 2\nAdres: 5\n"
                  "192.168.100.200:2101", true},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TFormInfo info;
        info.UstawTekst(QString::fromUtf8(c.Tekst));
        info.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(info.width(), 258);
        // 121 is the height the test above expects of a box with a short text; "krotki" must not
        // exceed it.
        EXPECT_EQ(info.height() > 121, c.Rosnie);
        // The whole text fits its label, the label fits the panel, the button stays under it.
        EXPECT_GE(info.LbTekst->height(), info.LbTekst->heightForWidth(info.LbTekst->width()));
        EXPECT_LE(info.LbTekst->geometry().bottom(), info.Panel->height());
        EXPECT_GE(info.BtnOK->y(), info.Panel->geometry().bottom());
        EXPECT_LE(info.BtnOK->geometry().bottom(), info.height());
        // bottom() is the last pixel row inside the button, hence the extra 1. In a box 121 high
        // it must be 115: 121 - 115 - 1 = 5 rows left free.
        EXPECT_EQ(info.height() - info.BtnOK->geometry().bottom() - 1, 5);
        // The picture is only for viewing: the result of save() is ignored, so a folder that
        // cannot be written does not fail the test.
        info.grab().save(Dir + QStringLiteral("/forminfo_%1.png").arg(QLatin1String(c.Nazwa)));
    }
}

TEST(Podpowiedzi, AHintStaysFiveSecondsWhateverItsLength)
{
    TPodpowiedzi::Zainstaluj(qApp);
    TPodpowiedzi::Zainstaluj(qApp); // once is enough
    // The object hangs directly under qApp, and the second call must not add another.
    EXPECT_EQ(qApp->findChildren<TPodpowiedzi *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QWidget okno;
    okno.resize(300, 100);
    auto *przycisk = new QPushButton(QStringLiteral("x"), &okno);
    // Long enough for Qt's own display time to run past the 15 s limit of the wait below, so a tip
    // left to that rule would fail.
    przycisk->setToolTip(QString(400, QLatin1Char('h')));
    okno.show();
    // A tip closes when its window is deactivated: the window is active and the cursor on the button.
    okno.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&okno));
    QCursor::setPos(przycisk->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::processEvents();
    // Sent directly instead of waiting for the hover delay.
    QHelpEvent e(QEvent::ToolTip, QPoint(5, 5), przycisk->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(przycisk, &e);
    // The duration is -1 on a widget where nobody set it, so this value shows that handling the
    // event stored it on the button.
    EXPECT_EQ(przycisk->toolTipDuration(), TPodpowiedzi::KCzasMs);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), przycisk->toolTip());
    // Qt's own rule would keep this one 22 s.
    EXPECT_TRUE(TestWspolne::CzekajAz([] { return !QToolTip::isVisible(); }, 15000));

    // An item's own hint in a view follows the same rule.
    auto *lista = new QListWidget(&okno);
    lista->setGeometry(0, 40, 300, 60);
    auto *pozycja = new QListWidgetItem(QStringLiteral("COM3"), lista);
    pozycja->setToolTip(QStringLiteral("/dev/ttyUSB0"));
    lista->show();
    const QPoint p = lista->visualItemRect(pozycja).center();
    // Item rectangles are in viewport coordinates and a view gets its tool tip events through the
    // viewport, so the event is built for and sent to the viewport, not the list.
    QHelpEvent e2(QEvent::ToolTip, p, lista->viewport()->mapToGlobal(p));
    QCoreApplication::sendEvent(lista->viewport(), &e2);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("/dev/ttyUSB0"));
    // The tip belongs to the application rather than to okno, so it is put away before the test
    // ends.
    QToolTip::hideText();
}
