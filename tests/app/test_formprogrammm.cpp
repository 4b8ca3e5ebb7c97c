#include "OknoModalne.h"
#include "FormAbout.h"
#include "FormFlota.h"
#include "FormProgramMM.h"
#include "FormZasilacz.h"
#include "Jezyki.h"
#include "Mnemoniki.h"
#include "Modbus.h"
#include "ZasilaczOkno.h"

#include <QAction>
#include <QActionGroup>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// The main window with three of its virtual hooks replaced by recorders or fixed answers. Its
// members are initialised after the base constructor, and virtual calls made inside that
// constructor do not reach these overrides, so a test sets System and Rzuc after construction and
// before show().
class TOknoTestowe : public TFormProgramMM
{
public:
    using TFormProgramMM::TFormProgramMM;
    // With no language stored in the ini, this makes a window start in language 8, German, unless
    // the test sets another.
    QLocale::Language System = QLocale::German;
    // One entry per call, repeats included, so a test can check how often the alert was set as
    // well as its value.
    std::vector<bool> Miganie;
    QStringList Wczytane;
    bool Rzuc = false;

protected:
    QLocale::Language JezykSystemu() const override { return System; }
    void MigajPaskiem(bool AMigaj) override { Miganie.push_back(AMigaj); }
    // The path is recorded before the throw, so a load that fails still counts as an attempt.
    void WczytajUstawienia(const QString &APlik) override
    {
        Wczytane << APlik;
        if (Rzuc)
            throw std::runtime_error("damaged");
    }
};

// A widget that also implements the supply interface, so the main window can list it without a
// real supply or a connection behind it. The test sets the status by hand and counts the language
// notifications.
class TZasilaczTestowy : public QWidget, public TZasilaczOkno
{
public:
    int S = 0;
    int Zmiany = 0;
    QWidget *Okno() override { return this; }
    int Status() const override { return S; }
    void JezykZmieniony() override { ++Zmiany; }
};

// Receives the addresses that QDesktopServices would otherwise pass to the system. The handler is
// called by slot name through the meta-object, hence Q_OBJECT and a slot taking one QUrl. As the
// class is declared in a source file, the moc output has to be included at the end.
class TOdbiorcaAdresow : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> Adresy;
public slots:
    void Otworz(const QUrl &AAdres) { Adresy << AAdres; }
};

// Gives each test its own temporary folder, with a numbered subfolder for each case inside it.
// Case 0 uses 0/Vantrel.ini, and after one call of Nastepny() the path becomes 1/Vantrel.ini.
struct FormProgramMMTest : ::testing::Test
{
    QTemporaryDir Katalog;
    // QSettings caches a file by name within a process, so every case gets its own folder.
    int Przypadek = 0;
    QString Ini() const { return Katalog.filePath(QStringLiteral("%1/Vantrel.ini").arg(Przypadek)); }
    // Opening a file for writing does not create its folder, so the folder must exist before
    // ZapiszIni() runs.
    void SetUp() override { QDir(Katalog.path()).mkpath(QStringLiteral("0")); }
    // Call this before anything that uses Ini() in the new case; a path taken earlier still points
    // to the previous folder.
    void Nastepny()
    {
        ++Przypadek;
        QDir(Katalog.path()).mkpath(QString::number(Przypadek));
    }

    // The file is flushed and closed when f goes out of scope, so the window built next reads the
    // full text. A failed ASSERT leaves this helper but not the test that called it.
    void ZapiszIni(const QByteArray &ATresc) const
    {
        QFile f(Ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ATresc);
    }
    // Reads a key of the Program group. A missing key gives an invalid QVariant, which turns into
    // 0 or an empty string, so a comparison with an empty string also passes when the key was not
    // written.
    QVariant Zapisany(const char *AKlucz) const
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        return ini.value(QStringLiteral("Program/") + QLatin1String(AKlucz));
    }
    // Delivers the pending LanguageChange events to all receivers first, then runs the rest of the
    // queue. Call it after a language switch and before reading captions.
    static void Przetworz()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
    }
    // Some tests expect Polish captions from a window that was never shown, so a language left
    // over from an earlier test would break them.
    void TearDown() override { TJezyki::Instancja().UstawAktywny(jzPolski); }
};

// Turns a menu into a list that can be compared in one step: a separator becomes "-", and mnemonic
// markers are removed so that the choice of access keys does not matter.
QStringList Podpisy(const QList<QAction *> &AAkcje)
{
    QStringList wynik;
    for (QAction *a : AAkcje)
        wynik << (a->isSeparator() ? QStringLiteral("-") : Mnemoniki::BezZnacznika(a->text()));
    return wynik;
}

} // namespace

TEST_F(FormProgramMMTest, FirstStartOnAGermanSystem)
{
    // No ini file exists yet, so the language has to come from the system: German is number 8.
    TOknoTestowe okno(Ini());
    okno.System = QLocale::German;
    okno.show();
    Przetworz();
    EXPECT_EQ(okno.JezykAktywny, 8);
    EXPECT_EQ(JezykAktywny(), 8);
    EXPECT_TRUE(okno.MiJezykNumer(8)->isChecked());
    EXPECT_EQ(okno.GrupaJezykow->checkedAction(), okno.MiJezykNumer(8));
    EXPECT_EQ(Mnemoniki::BezZnacznika(okno.MiZasilacze->title()), QStringLiteral("Netzgeräte"));
    EXPECT_TRUE(okno.Wczytane.isEmpty());
    okno.close();
    EXPECT_EQ(Zapisany("JezykAktywny").toInt(), 8);
    EXPECT_EQ(Zapisany("NazwaPlikuUstawien").toString(), QString());
}

TEST_F(FormProgramMMTest, StoredLanguageKeptOrReplaced)
{
    // Valid numbers run from 1 to 15. The stored 15 is kept, while 0 and 16 lie just outside the
    // range and give way to the system's Greek, 13.
    const struct { const char *Ini; int Jezyk; } przypadki[] = {
        {"[Program]\nJezykAktywny=15\n", 15},
        {"[Program]\nJezykAktywny=0\n", 13},
        {"[Program]\nJezykAktywny=16\n", 13},
    };
    for (const auto &p : przypadki) {
        Nastepny();
        ZapiszIni(p.Ini);
        TOknoTestowe okno(Ini());
        okno.System = QLocale::Greek;
        okno.show();
        Przetworz();
        EXPECT_EQ(okno.JezykAktywny, p.Jezyk) << p.Ini;
        EXPECT_TRUE(okno.MiJezykNumer(p.Jezyk)->isChecked()) << p.Ini;
        EXPECT_EQ(Zapisany("JezykAktywny").toInt(), p.Jezyk) << p.Ini;  // written back at once
        okno.close();
        EXPECT_EQ(Zapisany("JezykAktywny").toInt(), p.Jezyk) << p.Ini;
    }
}

TEST_F(FormProgramMMTest, MainMenuItemsAndLanguageOrder)
{
    TOknoTestowe okno(Ini());
    EXPECT_EQ(Podpisy(okno.menuBar()->actions()), (QStringList{"Zasilacze", "Okna", "Język", "Pomoc"}));
    EXPECT_EQ(Podpisy(okno.MiZasilacze->actions()),
              (QStringList{"Nowy zasilacz", "-", "Wczytaj ustawienia", "Zapisz ustawienia", "-", "Preferencje…", "-",
                           "Wyjście"}));
    EXPECT_EQ(Podpisy(okno.MiOkna->actions()), (QStringList{"Poziomo", "Pionowo", "Wyrównaj", "-", "Flota"}));
    EXPECT_EQ(Podpisy(okno.MiPomoc->actions()),
              (QStringList{"Lista awarii GARNET", "Lista zdarzeń EN54", "-", "O programie..."}));
    EXPECT_EQ(Podpisy(okno.MiJezyk->actions()),
              (QStringList{"English", "Polski", "Norsk", "Nederlands", "Français", "Русский", "Česky", "Deutsch",
                           "Español", "Italiano", "Romana", "Slovenský", "Ελληνικά", "Magyar", "Português"}));
    QList<int> tagi;
    for (QAction *a : okno.MiJezyk->actions()) {
        tagi << a->data().toInt();
        EXPECT_TRUE(a->isCheckable());
        EXPECT_EQ(a->actionGroup(), okno.GrupaJezykow);
    }
    // English comes first in the menu but has number 2, and Polish second with number 1. Position
    // and language number therefore differ, and code must go by the action's data.
    EXPECT_EQ(tagi, (QList<int>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_TRUE(okno.GrupaJezykow->isExclusive());
}

TEST_F(FormProgramMMTest, SwitchingLanguageRecaptionsTheMainWindow)
{
    TOknoTestowe okno(Ini());
    TZasilaczTestowy zasilacz;
    // The list may hold empty slots; a language switch has to skip the null one and still reach
    // the supply after it.
    okno.ListaZasilaczy = {nullptr, &zasilacz};
    okno.show();
    Przetworz();

    const struct { int Jezyk; QStringList Menu; QString Nowy, Lista; } przypadki[] = {
        {2, {"Power Supplies", "Windows", "Language", "Help"}, "New Power Supply", "List of Events EN54"},
        {13, {"Τροφοδοτικά", "Παράθυρα", "Γλώσσα", "Βοήθεια"}, "Νέο τροφοδοτικό", "Λίστα συμβάντων EN54"},
        {6, {"Блоки питания", "Окна", "Язык", "Справка"}, "Новый блок питания", "Список событий EN54"},
        {1, {"Zasilacze", "Okna", "Język", "Pomoc"}, "Nowy zasilacz", "Lista zdarzeń EN54"},
    };
    int zmiany = 0;
    for (const auto &p : przypadki) {
        okno.MiJezykNumer(p.Jezyk)->trigger();
        Przetworz();
        EXPECT_EQ(Podpisy(okno.menuBar()->actions()), p.Menu) << "language " << p.Jezyk;
        EXPECT_EQ(Mnemoniki::BezZnacznika(okno.MiZasilaczNowy->text()), p.Nowy);
        EXPECT_EQ(Mnemoniki::BezZnacznika(okno.MiListaEMBER->text()), p.Lista);
        EXPECT_EQ(okno.JezykAktywny, p.Jezyk);
        EXPECT_TRUE(okno.MiJezykNumer(p.Jezyk)->isChecked());
        EXPECT_EQ(Zapisany("JezykAktywny").toInt(), p.Jezyk);
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Vantrel"));
        EXPECT_EQ(Mnemoniki::BezZnacznika(okno.MiJezykNumer(13)->text()), QStringLiteral("Ελληνικά"));
        // Exactly one notification per switch: the count is 1 after the first row and 4 after the
        // last. Choosing German at start-up must not add to it.
        EXPECT_EQ(zasilacz.Zmiany, ++zmiany);
    }
    // Every language has its own caption for every item.
    QSet<QString> tytuly;
    // Two captions are joined into one key, so languages that share one of them still count as
    // different as long as the other differs. A language that falls back to another's texts would
    // make the set smaller than LiczbaJezykow.
    for (int n = 1; n <= LiczbaJezykow; ++n) {
        okno.MiJezykNumer(n)->trigger();
        Przetworz();
        tytuly.insert(okno.MiPomoc->title() + QLatin1Char('|') + okno.MiZasilaczWczytaj->text());
        for (QAction *a : okno.MiZasilacze->actions() + okno.MiPomoc->actions() + okno.MiOkna->actions())
            EXPECT_TRUE(a->isSeparator() || !a->text().isEmpty());
    }
    EXPECT_EQ(tytuly.size(), LiczbaJezykow);
}

TEST_F(FormProgramMMTest, WindowParts)
{
    TOknoTestowe okno(Ini());
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Vantrel"));
    EXPECT_EQ(okno.Splitter->handleWidth(), 5);
    EXPECT_EQ(okno.SzerokoscSplittera(), 5);
    EXPECT_EQ(okno.SzerokoscPaneluDrzewa(), 137);
    EXPECT_EQ(okno.Splitter->widget(0), okno.PanelPodDrzewo);
    EXPECT_EQ(okno.Splitter->widget(1), okno.ObszarOkien);
    EXPECT_EQ(okno.Drzewo->parentWidget(), okno.PanelPodDrzewo);
    EXPECT_EQ(okno.Drzewo->topLevelItemCount(), 0);
    EXPECT_EQ(okno.centralWidget()->size(), QSize(846, 522));
    EXPECT_EQ(okno.TimerGlowny->interval(), 1000);
    EXPECT_TRUE(okno.TimerGlowny->isActive());
    ASSERT_NE(okno.Master(), nullptr);
    // As a child of the window, the master is deleted by Qt together with it.
    EXPECT_EQ(okno.Master()->parent(), &okno);
    EXPECT_FALSE(okno.FormAbout->isVisible());
}

TEST_F(FormProgramMMTest, TaskbarFlashesWhileASupplyIsInTrouble)
{
    TOknoTestowe okno(Ini());
    TZasilaczTestowy a, b;
    okno.ListaZasilaczy = {&a, nullptr, &b};
    // Of the status bits used here, only 16 calls for flashing, and one supply having it is
    // enough. In the fourth row the values are 48 and 144, and both contain 16 next to the bits
    // that are ignored.
    const struct { int A, B; bool Miga; } kroki[] = {
        {0, 0, false},
        {32, 128, false},          // preview off and active window are no trouble
        {0, 16, true},
        {16 | 32, 16 | 128, true},
        {32, 0, false},
        {0, 16, true},
        {0, 0, false},
    };
    for (const auto &k : kroki) {
        a.S = k.A;
        b.S = k.B;
        okno.Miganie.clear();
        // The tick is called directly and no events run inside the loop, so the real timer cannot
        // add a second entry. Each tick reports once, even when the value has not changed.
        okno.TimerGlownyTimer();
        ASSERT_EQ(okno.Miganie.size(), 1u);
        EXPECT_EQ(okno.Miganie[0], k.Miga) << k.A << ' ' << k.B;
    }
    // With nothing but empty slots the tick still reports, and the answer is no flashing.
    okno.ListaZasilaczy = {nullptr, nullptr};
    okno.Miganie.clear();
    okno.TimerGlownyTimer();
    EXPECT_EQ(okno.Miganie, std::vector<bool>{false});
}

TEST_F(FormProgramMMTest, TheRealAlertIsHarmless)
{
    // Uses the plain window, so the platform's own alert code runs, first switched on and then
    // off. The test passes if neither tick crashes or throws.
    TFormProgramMM okno(Ini());
    TZasilaczTestowy a;
    a.S = 16;
    okno.ListaZasilaczy = {&a};
    okno.show();
    okno.TimerGlownyTimer();
    a.S = 0;
    okno.TimerGlownyTimer();
    SUCCEED();
}

TEST_F(FormProgramMMTest, RememberedSettingsFileLoadedAtStartSilently)
{
    const QString plik = Katalog.filePath(QStringLiteral("Obiekt A.vtl"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QString brak = Katalog.filePath(QStringLiteral("usuniety.vtl"));
    // The remembered name survives in each case, even when loading throws or the file is gone;
    // only a name whose file exists leads to a load.
    const struct { QString Plik; bool Rzuc; QStringList Wczytane; } przypadki[] = {
        {plik, false, {plik}},
        {plik, true, {plik}},  // a failure stays silent
        {brak, false, {}},     // a deleted file: an empty workspace, no message
        {QString(), false, {}},
    };
    for (const auto &p : przypadki) {
        Nastepny();
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Program/NazwaPlikuUstawien"), p.Plik);
        ini.setValue(QStringLiteral("Program/JezykAktywny"), 2);
        // setValue() may keep the values in memory for a while; sync() puts them in the file
        // before the window reads its settings.
        ini.sync();
        TOknoTestowe okno(Ini());
        okno.Rzuc = p.Rzuc;
        okno.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(okno.NazwaPlikuUstawien, p.Plik);
        EXPECT_EQ(okno.Wczytane, p.Wczytane) << p.Plik.toStdString();
        EXPECT_TRUE(okno.isVisible());
        // A second show event must not load the file again, so the recorded list has to stay as it
        // was.
        okno.hide();
        okno.show();  // read once only
        QCoreApplication::processEvents();
        EXPECT_EQ(okno.Wczytane, p.Wczytane);
        okno.close();
        EXPECT_EQ(Zapisany("NazwaPlikuUstawien").toString(), p.Plik);
    }
}

TEST_F(FormProgramMMTest, ExitClosesWithoutSavingTheWorkspace)
{
    ZapiszIni("[Program]\nJezykAktywny=4\nNazwaPlikuUstawien=/tmp/obiekt.vtl\n");
    TOknoTestowe okno(Ini());
    okno.show();
    auto *sub = okno.ObszarOkien->addSubWindow(new QWidget);
    sub->show();
    QCoreApplication::processEvents();
    // Changed after the ini was read, so the check below proves that closing stores the window's
    // current name and not the one it started with.
    okno.NazwaPlikuUstawien = QStringLiteral("/tmp/inny.vtl");
    okno.MiZasilaczWyjscie->trigger();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_TRUE(okno.ObszarOkien->subWindowList().isEmpty());
    EXPECT_EQ(Zapisany("NazwaPlikuUstawien").toString(), QStringLiteral("/tmp/inny.vtl"));
    EXPECT_EQ(Zapisany("JezykAktywny").toInt(), 4);
}

TEST_F(FormProgramMMTest, AboutBoxShowsTheVersionOncePerLanguage)
{
    ZapiszIni("[Program]\nJezykAktywny=2\n");
    TOknoTestowe okno(Ini());
    okno.show();
    Przetworz();
    QString tytul, wersja;
    // Runs while the about box is open: it copies the title and version, then clicks OK so that
    // the modal loop ends and trigger() returns.
    auto zamknij = [&](QWidget *w) {
        auto *about = qobject_cast<TFormAbout *>(w);
        ASSERT_NE(about, nullptr);
        tytul = about->windowTitle();
        wersja = about->LbWersja->text();
        about->BtnOK->click();
    };
    // Must be set up before trigger(), which does not return until the box is closed. It is set up
    // anew for each opening.
    PrzyOknieModalnym(zamknij);
    okno.MiAbout->trigger();
    EXPECT_EQ(tytul, QStringLiteral("About program"));
    EXPECT_EQ(wersja, QStringLiteral("Version 2.10 (2018-08-28)"));
    // The number is added to the label when the box opens; a second opening in the same language
    // must not add it twice.
    PrzyOknieModalnym(zamknij);
    okno.MiAbout->trigger();
    EXPECT_EQ(wersja, QStringLiteral("Version 2.10 (2018-08-28)"));

    okno.MiJezykNumer(1)->trigger();
    Przetworz();
    // The language switch has put the bare translated word back, so the next opening has to add
    // the number again.
    EXPECT_EQ(okno.FormAbout->LbWersja->text(), QStringLiteral("wersja"));
    PrzyOknieModalnym(zamknij);
    okno.MiAbout->trigger();
    EXPECT_EQ(tytul, QStringLiteral("O programie"));
    EXPECT_EQ(wersja, QStringLiteral("wersja 2.10 (2018-08-28)"));
    EXPECT_EQ(okno.FormAbout->Label1->text(), QStringLiteral("Vantrel"));
    EXPECT_EQ(okno.FormAbout->size(), QSize(547, 195));
    EXPECT_EQ(okno.FormAbout->ImageAbout->size(), QSize(255, 123));
}

TEST(FormAbout, PictureOpensTheWebPage)
{
    TOdbiorcaAdresow odbiorca;
    // Catches https addresses within the process, so no browser starts during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &odbiorca, "Otworz");
    TFormAbout about;
    about.show();
    QTest::mouseClick(about.ImageAbout, Qt::LeftButton, {}, QPoint(100, 60));
    // A click on the caption must open nothing; the single address expected below comes from the
    // picture.
    QTest::mouseClick(about.Label1, Qt::LeftButton);
    // The receiver is a local object, so the handler is removed before it goes away.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(odbiorca.Adresy.size(), 1);
    EXPECT_EQ(odbiorca.Adresy[0], TFormAbout::AdresStrony());
    EXPECT_EQ(about.ImageAbout->cursor().shape(), Qt::PointingHandCursor);
}


// The fleet overview: a dock shown and hidden from the Windows menu, captioned in the active
// language; a supply asked for from it comes to the front of the workspace.
TEST_F(FormProgramMMTest, FleetDockFromTheWindowsMenu)
{
    TOknoTestowe okno(Ini());
    okno.show();
    Przetworz();
    ASSERT_NE(okno.DokFlota, nullptr);
    EXPECT_FALSE(okno.DokFlota->isVisible());
    EXPECT_TRUE(okno.MiFlota->isCheckable());
    okno.MiFlota->trigger();
    EXPECT_TRUE(okno.DokFlota->isVisible());
    EXPECT_EQ(okno.DokFlota->widget(), okno.FormFlota);
    TFormZasilacz *a = okno.DodajZasilacz(QStringLiteral("Pierwszy"), 1, 1000, nullptr);
    TFormZasilacz *b = okno.DodajZasilacz(QStringLiteral("Drugi"), 2, 1000, nullptr);
    ASSERT_TRUE(a && b);
    // Refreshed by hand, so the row count does not depend on when the overview next updates
    // itself.
    okno.FormFlota->Odswiez();
    EXPECT_EQ(okno.FormFlota->Model->rowCount(), 2);
    okno.PokazZasilacz(a);
    QCoreApplication::processEvents();
    ASSERT_NE(okno.ObszarOkien->activeSubWindow(), nullptr);
    EXPECT_EQ(okno.ObszarOkien->activeSubWindow()->widget(), a);
    okno.PokazZasilacz(b);
    EXPECT_EQ(okno.ObszarOkien->activeSubWindow()->widget(), b);
    // Switched through the shared language object instead of the menu; the dock title and the menu
    // item must follow all the same.
    TJezyki::Instancja().UstawAktywny(2);
    Przetworz();
    EXPECT_EQ(okno.DokFlota->windowTitle(), QStringLiteral("Fleet"));
    EXPECT_EQ(Mnemoniki::BezZnacznika(okno.MiFlota->text()), QStringLiteral("Fleet"));
    okno.MiFlota->trigger();
    EXPECT_FALSE(okno.DokFlota->isVisible());
}

// The desktop's usual keys: open, save, quit; next and previous window; F5 the preview of the
// active supply window.
TEST_F(FormProgramMMTest, StandardShortcuts)
{
    TOknoTestowe okno(Ini());
    const struct { QAction *A; QKeySequence K; } klawisze[] = {
        {okno.MiZasilaczWczytaj, QKeySequence(QKeySequence::Open)},
        {okno.MiZasilaczZapisz, QKeySequence(QKeySequence::Save)},
        // The platform's Quit, or Ctrl+Q where it has none.
        {okno.MiZasilaczWyjscie, QKeySequence::keyBindings(QKeySequence::Quit).value(0, QKeySequence(Qt::CTRL | Qt::Key_Q))},
        {okno.AkNastepneOkno, QKeySequence(Qt::CTRL | Qt::Key_Tab)},
        {okno.AkPoprzednieOkno, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)},
        {okno.AkPodglad, QKeySequence(Qt::Key_F5)},
    };
    for (const auto &k : klawisze) {
        EXPECT_EQ(k.A->shortcut(), k.K) << k.A->objectName().toStdString();
        // A shortcut only works when its action is attached to something, so each one must belong
        // to the window itself or to another object such as a menu.
        EXPECT_TRUE(okno.actions().contains(k.A) || k.A->associatedObjects().size() > 0)
            << k.A->objectName().toStdString();
    }
    EXPECT_EQ(QKeySequence(QKeySequence::Open).toString(QKeySequence::PortableText), QStringLiteral("Ctrl+O"));
    okno.show();
    TFormZasilacz *a = okno.DodajZasilacz(QStringLiteral("A"), 1, 1000, nullptr);
    TFormZasilacz *b = okno.DodajZasilacz(QStringLiteral("B"), 2, 1000, nullptr);
    okno.PokazZasilacz(a);
    okno.AkNastepneOkno->trigger();
    EXPECT_EQ(okno.ObszarOkien->activeSubWindow()->widget(), b);
    okno.AkPoprzednieOkno->trigger();
    EXPECT_EQ(okno.ObszarOkien->activeSubWindow()->widget(), a);
    EXPECT_FALSE(a->Podglad().PodgladWlaczony());
    // Acts on the active window, which is a at this point, so b must stay off; a second trigger
    // turns the preview of a off again.
    okno.AkPodglad->trigger();
    EXPECT_TRUE(a->Podglad().PodgladWlaczony());
    EXPECT_FALSE(b->Podglad().PodgladWlaczony());
    okno.AkPodglad->trigger();
    EXPECT_FALSE(a->Podglad().PodgladWlaczony());
}

#include "test_formprogrammm.moc"
