// The Help menu's event lists: lines, their merged labels, caption and the window itself.
#include "FormListaZdarzen.h"
#include "FormProgramMM.h"
#include "Jezyki.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMainWindow>
#include <QTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

// Readable failures.
inline void PrintTo(const QString &AText, std::ostream *AOut)
{
    *AOut << '"' << AText.toStdString() << '"';
}

namespace {

// The active language sits in the TJezyki singleton, so a test's choice would outlast the test.
// TearDown puts Polish back even when a failed ASSERT has left the test body early.
class ListaZdarzenTest : public ::testing::Test
{
protected:
    void TearDown() override { TJezyki::Instancja().UstawAktywny(jzPolski); }
};

// Cuts each line at its first " - " and keeps what stands before it: "F50..F51 - Internal supply
// fail" gives "F50..F51". A line without the separator comes back whole, so a malformed line shows
// up as a mismatch.
QStringList Etykiety(const QStringList &ALinie)
{
    QStringList lWynik;
    for (const QString &l : ALinie)
        lWynik << l.section(QStringLiteral(" - "), 0, 0);
    return lWynik;
}

// Both ends are included and numbers are padded to two digits: Zakres('F', 8, 12) gives the five
// labels F08 to F12. A start above the end gives an empty list.
QStringList Zakres(char ALitera, int AOd, int ADo)
{
    QStringList lWynik;
    for (int i = AOd; i <= ADo; ++i)
        lWynik << QStringLiteral("%1%2").arg(QLatin1Char(ALitera)).arg(i, 2, 10, QLatin1Char('0'));
    return lWynik;
}

// Empty parts are kept by split, so a trailing line break in the memo would count as one more
// line, and an empty memo gives one empty string rather than an empty list.
QStringList LinieMemo(const TFormListaZdarzen &AOkno)
{
    return AOkno.MemoLista->toPlainText().split(QLatin1Char('\n'));
}

TEST_F(ListaZdarzenTest, LabelsOfBothLists)
{
    const QStringList lGarnet = Zakres('F', 1, 13) + QStringList{"F50..F51", "F60", "F61..F64", "F65"} + Zakres('I', 0, 6);
    // F07 and F13 are left out, so a line's index is not simply its number less one: 6 + 5 + 10 +
    // 4 + 15 = 40.
    const QStringList lEn54 = Zakres('F', 1, 6) + Zakres('F', 8, 12) + Zakres('F', 14, 23)
                              + QStringList{"F50..F54", "F60", "F61..F64", "F65"} + Zakres('I', 0, 14);
    // Checks the expected lists themselves first, so that a slip in the ranges above is not taken
    // for a fault of the window.
    ASSERT_EQ(lGarnet.size(), 24);
    ASSERT_EQ(lEn54.size(), 40);
    // Only the descriptions are translated; the labels and their order must be the same whichever
    // language is active.
    for (int j : {jzPolski, jzAngielski, 13}) {
        SCOPED_TRACE(j);
        ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(j));
        EXPECT_EQ(Etykiety(TFormListaZdarzen::LinieListy(TFormListaZdarzen::lsGARNET)), lGarnet);
        EXPECT_EQ(Etykiety(TFormListaZdarzen::LinieListy(TFormListaZdarzen::lsEN54)), lEn54);
    }
}

TEST_F(ListaZdarzenTest, EnglishGarnetListInTheWindow)
{
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzAngielski));
    TFormListaZdarzen lOkno;
    lOkno.Zbuduj(TFormListaZdarzen::lsGARNET, QStringLiteral("List of Failures GARNET"));
    const QStringList lLinie = LinieMemo(lOkno);
    ASSERT_EQ(lLinie.size(), 24);
    // A soft line break also reads as a newline in toPlainText but adds no block, so this count
    // shows that each line is a paragraph of its own.
    EXPECT_EQ(lOkno.MemoLista->document()->blockCount(), 24);
    EXPECT_TRUE(lLinie[0].startsWith(QLatin1String("F01")));
    EXPECT_EQ(lLinie[0], QStringLiteral("F01 - AC power fail"));
    // F01 to F13 take indexes 0 to 12, so the first merged label stands at 13.
    EXPECT_EQ(lLinie[13], QStringLiteral("F50..F51 - Internal supply fail"));
    EXPECT_EQ(lLinie[15], QStringLiteral("F61..F64 - Control panel fail"));
    EXPECT_EQ(lLinie[23], QStringLiteral("I06 - PSU cover closed"));
    EXPECT_EQ(lOkno.windowTitle(), QStringLiteral("List of Failures GARNET"));
}

TEST_F(ListaZdarzenTest, En54ListNamesBothOutputs)
{
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzPolski));
    const QStringList lPl = TFormListaZdarzen::LinieListy(TFormListaZdarzen::lsEN54);
    EXPECT_EQ(lPl[1], QStringLiteral("F02 - Uszk. bezpiecznik AUX1/AUX2"));
    // With F07 absent, F01 to F06 take 0 to 5 and F08 takes 6, which puts F09 at 7. In the same
    // way F14 is at 11, F50..F54 at 21 and I00 at 25.
    EXPECT_EQ(lPl[7], QStringLiteral("F09 - Niskie napięcie AUX1/AUX2"));
    EXPECT_EQ(lPl[11], QStringLiteral("F14 - Awaria czujnika Tbat"));
    EXPECT_EQ(lPl[21], QStringLiteral("F50..F54 - Uszkodzenie wewn. zasilacza"));
    EXPECT_EQ(lPl[27], QStringLiteral("I02 - Bezp. AUX1/AUX2 wymieniony"));
    EXPECT_EQ(lPl[39], QStringLiteral("I14 - Temperatura zasilacza OK"));

    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzAngielski));
    // Asked for again after the switch, because the texts are looked up when the list is made.
    const QStringList lEn = TFormListaZdarzen::LinieListy(TFormListaZdarzen::lsEN54);
    EXPECT_EQ(lEn[1], QStringLiteral("F02 - AUX1/AUX2 fuse fail"));
    EXPECT_EQ(lEn[5], QStringLiteral("F06 - High AUX1/AUX2 voltage"));
    EXPECT_EQ(lEn[37], QStringLiteral("I12 - Imax_a over limit"));
}

// A text that names AUX1 twice: only the first mention takes both outputs.
class TTlumaczDwaAux : public QTranslator
{
public:
    QString translate(const char *AKontekst, const char *AZrodlo, const char *, int) const override
    {
        if (qstrcmp(AKontekst, "OpisZdarzenia") == 0 && qstrcmp(AZrodlo, "Uszk. bezpiecznik AUX1") == 0)
            return QStringLiteral("AUX1 fuse fail, AUX1 off");
        // A null string tells Qt that this translator has no text, so the search goes on to the
        // next one; an empty but non-null string would end it.
        return QString();
    }
    // A translator with no loaded file counts as empty by default, and installTranslator returns
    // false for such a one.
    bool isEmpty() const override { return false; }
};

TEST_F(ListaZdarzenTest, OnlyFirstMentionIsReplaced)
{
    TTlumaczDwaAux lTlumacz;
    // Qt asks the translator installed last first, so this text wins over one from the active
    // language.
    ASSERT_TRUE(QCoreApplication::installTranslator(&lTlumacz));
    const QStringList lLinie = TFormListaZdarzen::LinieListy(TFormListaZdarzen::lsEN54);
    QCoreApplication::removeTranslator(&lTlumacz);
    // Replacing each mention would give "AUX1/AUX2 fuse fail, AUX1/AUX2 off" instead.
    EXPECT_EQ(lLinie[1], QStringLiteral("F02 - AUX1/AUX2 fuse fail, AUX1 off"));
}

TEST_F(ListaZdarzenTest, CaptionFollowsTheMenuItem)
{
    EXPECT_EQ(TFormListaZdarzen::TekstNadawcy(nullptr), QString());
    QAction lAkcja(QStringLiteral("Lista &zdarzeń EN54"));
    EXPECT_EQ(TFormListaZdarzen::TekstNadawcy(&lAkcja), QStringLiteral("Lista zdarzeń EN54"));
    // A single ampersand marks the shortcut letter and goes; a doubled one stands for a real
    // ampersand and leaves one. Dropping them all would give "RD list".
    lAkcja.setText(QStringLiteral("R&&D &list"));
    EXPECT_EQ(TFormListaZdarzen::TekstNadawcy(&lAkcja), QStringLiteral("R&D list"));

    // The handler shows the window modally; close it from inside the loop.
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzAngielski));
    QMainWindow lGlowne;
    lGlowne.setGeometry(100, 100, 800, 600);
    lGlowne.show();
    // Declared after its parent so that it is destroyed first; in the other order the parent would
    // try to delete an object on the stack.
    TFormListaZdarzen lOkno(&lGlowne);
    lAkcja.setText(QStringLiteral("List of &Events EN54"));
    QString lTytul;
    int lLinie = 0;
    bool lModalne = false;
    QPoint lSrodek;
    // Queued before the blocking call below and run by the window's own event loop. Title,
    // modality and position have to be read here, as the window is closed once the handler
    // returns.
    QTimer::singleShot(0, &lOkno, [&] {
        lTytul = lOkno.windowTitle();
        lLinie = lOkno.MemoLista->document()->blockCount();
        lModalne = lOkno.isModal() && lOkno.isVisible();
        lSrodek = lOkno.frameGeometry().center();
        lOkno.BtnOK->click();
    });
    lOkno.MiListaEMBERClick(&lAkcja);
    EXPECT_EQ(lTytul, QStringLiteral("List of Events EN54"));
    EXPECT_EQ(lLinie, 40);
    EXPECT_TRUE(lModalne);
    EXPECT_FALSE(lOkno.isVisible());
    EXPECT_EQ(lOkno.result(), int(QDialog::Accepted));
    // The distance adds the horizontal and vertical offsets, so one pixel of rounding on both
    // axes, 1 + 1 = 2, still passes.
    EXPECT_LE((lSrodek - lGlowne.frameGeometry().center()).manhattanLength(), 2);

    // Rebuilt at every opening: the next opening speaks the language active then.
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzPolski));
    QAction lGarnet(QStringLiteral("Lista awarii GARNET"));
    // A single shot fires once, so the second opening needs a timer of its own to close it.
    QTimer::singleShot(0, &lOkno, [&] {
        lTytul = lOkno.windowTitle();
        lLinie = lOkno.MemoLista->document()->blockCount();
        lOkno.BtnOK->click();
    });
    lOkno.MiListaGARNETClick(&lGarnet);
    EXPECT_EQ(lTytul, QStringLiteral("Lista awarii GARNET"));
    // The same window held 40 lines before; 24 now shows that the old ones are replaced, not added
    // to.
    EXPECT_EQ(lLinie, 24);
    EXPECT_EQ(LinieMemo(lOkno).first(), QStringLiteral("F01 - Brak zasilania AC"));
}

// The Help menu of the main window opens the list, captioned in the active language.
TEST_F(ListaZdarzenTest, OpenedFromTheHelpMenu)
{
    // The settings go to a temporary folder, which is declared before the main window and so
    // outlives it.
    QTemporaryDir lKatalog;
    ASSERT_TRUE(lKatalog.isValid());
    TFormProgramMM lGlowne(lKatalog.filePath(QStringLiteral("Vantrel.ini")));
    ASSERT_NE(lGlowne.FormListaZdarzen, nullptr);
    EXPECT_FALSE(lGlowne.FormListaZdarzen->isVisible());

    struct TOtwarcie
    {
        QAction *Pozycja;
        int Jezyk;
        const char *Tytul;
        int Linie;
        const char *Pierwsza;
    };
    // The GARNET item comes twice, in two languages, to show that caption and lines both follow a
    // switch made while the program runs.
    const TOtwarcie lOtwarcia[] = {
        {lGlowne.MiListaEMBER, jzAngielski, "List of Events EN54", 40, "F01 - AC power fail"},
        {lGlowne.MiListaGARNET, jzAngielski, "List of Failures GARNET", 24, "F01 - AC power fail"},
        {lGlowne.MiListaGARNET, jzPolski, "Lista awarii GARNET", 24, "F01 - Brak zasilania AC"},
    };
    for (const TOtwarcie &o : lOtwarcia) {
        SCOPED_TRACE(o.Tytul);
        lGlowne.MiJezykClick(lGlowne.MiJezykNumer(o.Jezyk));
        QCoreApplication::processEvents(); // the menu re-captions on the posted LanguageChange
        QString lTytul;
        QStringList lLinie;
        QTimer::singleShot(0, lGlowne.FormListaZdarzen, [&] {
            lTytul = lGlowne.FormListaZdarzen->windowTitle();
            lLinie = LinieMemo(*lGlowne.FormListaZdarzen);
            lGlowne.FormListaZdarzen->BtnOK->click();
        });
        // The trigger runs the handler directly and comes back only after the timer has clicked
        // OK, so the captured values are filled in by the next line.
        o.Pozycja->trigger();
        EXPECT_EQ(lTytul, QString::fromUtf8(o.Tytul));
        ASSERT_EQ(lLinie.size(), o.Linie);
        EXPECT_EQ(lLinie.first(), QString::fromUtf8(o.Pierwsza));
    }
}

TEST_F(ListaZdarzenTest, WindowLayout)
{
    TFormListaZdarzen lOkno;
    lOkno.Zbuduj(TFormListaZdarzen::lsEN54, QStringLiteral("Lista zdarzeń EN54"));
    lOkno.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(lOkno.size(), QSize(252, 395));
    EXPECT_TRUE(lOkno.MemoLista->isReadOnly());
    EXPECT_TRUE(lOkno.BtnOK->isDefault());
    EXPECT_EQ(lOkno.BtnOK->size(), QSize(60, 26));
    EXPECT_FALSE(lOkno.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(lOkno.windowFlags() & Qt::WindowMaximizeButtonHint);

    // The memo fills the window above the button; the button keeps the bottom right corner.
    lOkno.resize(400, 500);
    // Lets pending resize and layout events run before the geometry is read.
    QCoreApplication::processEvents();
    const QRect lMemo = lOkno.MemoLista->geometry();
    const QRect lBtn = lOkno.BtnOK->geometry();
    EXPECT_LT(lMemo.bottom(), lBtn.top());
    EXPECT_GE(lMemo.width(), 400 - 12);
    // QRect::right() is the last column inside, 399 for a button touching the edge, so this allows
    // a gap of at most 9 pixels.
    EXPECT_GE(lBtn.right(), 400 - 10);
    EXPECT_GE(lBtn.bottom(), 500 - 10);
    lOkno.resize(10, 10);
    EXPECT_GE(lOkno.width(), lOkno.minimumWidth());

    // Pictures for looking at, when asked for.
    const QString lKatalog = qEnvironmentVariable("VANTREL_PNG_DIR");
    // An unset variable reads as an empty string, so an ordinary run writes no pictures.
    if (!lKatalog.isEmpty()) {
        QDir().mkpath(lKatalog);
        for (int j : {jzPolski, jzAngielski, 13, 6}) {
            // Set before the window is built, since the lines take their language at that moment.
            TJezyki::Instancja().UstawAktywny(j);
            TFormListaZdarzen lObraz;
            lObraz.Zbuduj(TFormListaZdarzen::lsEN54, j == jzPolski ? QStringLiteral("Lista zdarzeń EN54")
                                                                  : QStringLiteral("List of Events EN54"));
            lObraz.show();
            QCoreApplication::processEvents();
            lObraz.grab().save(QStringLiteral("%1/lista_en54_%2.png").arg(lKatalog, QLatin1String(Jezyk(j)->Kod)));
            lObraz.Zbuduj(TFormListaZdarzen::lsGARNET, QStringLiteral("GARNET"));
            QCoreApplication::processEvents();
            lObraz.grab().save(QStringLiteral("%1/lista_garnet_%2.png").arg(lKatalog, QLatin1String(Jezyk(j)->Kod)));
        }
    }
}

} // namespace
