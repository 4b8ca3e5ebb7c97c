// The desktop's habits of the main window: mnemonics and keys, files named on the command line,
// the file dialogs' last folders, the question about a changed workspace on exit.
#include "CzekajAz.h"
#include "OknoModalne.h"
#include "UruchomProgram.h"
#include "DrzewoZasilaczy.h"
#include "FormProgramMM.h"
#include "FormZasilacz.h"
#include "Jezyki.h"
#include "MbUrzadzenie.h"
#include "Mnemoniki.h"
#include "Obszar.h"
#include "PortySzeregowe.h"
#include "Preferencje.h"
#include "WykresyPanel.h"

#include <QAction>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using TestWspolne::CzekajAz;

namespace {

// The main window with its surroundings pinned down: the system language is Polish whatever the
// machine's locale, so an ini without a language gives the same texts everywhere, and the call to
// MigajPaskiem does nothing.
class TOkno : public TFormProgramMM
{
public:
    using TFormProgramMM::TFormProgramMM;

protected:
    QLocale::Language JezykSystemu() const override { return QLocale::Polish; }
    void MigajPaskiem(bool) override {}
};

// Answers every message box that comes up while it lives (as a user clicking them away), noting
// their texts and the buttons they offered.
class TOdpowiadacz
{
public:
    explicit TOdpowiadacz(QMessageBox::StandardButton AOdpowiedz = QMessageBox::Ok) : FOdpowiedz(AOdpowiedz)
    {
        // The window's calls block inside a message box, so the answer has to come from the box's
        // own nested event loop. That loop still runs timers, and this one polls it every 5 ms.
        FZegar.setInterval(5);
        QObject::connect(&FZegar, &QTimer::timeout, [this] {
            // With no modal widget, or with one of another kind such as a file dialog, the cast
            // gives null and the tick does nothing.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Text and buttons are noted before the click, while the box is certain to exist.
            Teksty << box->text();
            Przyciski = box->standardButtons();
            // A box that doesn't offer the chosen button is rejected instead, so that an
            // unexpected question shows up as a failed expectation and not as a test that hangs.
            QAbstractButton *b = box->button(FOdpowiedz);
            if (b)
                b->click();
            else
                box->reject();
        });
        FZegar.start();
    }
    QStringList Teksty;
    QMessageBox::StandardButtons Przyciski;

private:
    QMessageBox::StandardButton FOdpowiedz;
    QTimer FZegar;
};

// Gives each test a temporary folder and resets the two process-wide singletons it depends on, the
// serial port rule and the active language, so that tests don't influence one another through
// them.
struct Pulpit : ::testing::Test
{
    QTemporaryDir Katalog;
    int Przypadek = 0;

    void SetUp() override
    {
        // No test here may open a real serial device.
        TPortySzeregowe::Instancja().SetRegulaDomyslna(false);
        TJezyki::Instancja().UstawAktywny(jzPolski);
    }
    void TearDown() override
    {
        TJezyki::Instancja().UstawAktywny(jzPolski);
        TPortySzeregowe::Instancja().SetRegulaDomyslna(true);
    }
    // QSettings caches a file by name within a process: every window gets a folder of its own.
    QString NoweIni()
    {
        // The counter goes up before use, so the first call gives ini1/Vantrel.ini, the second
        // ini2/Vantrel.ini. Only the folder is made; the ini itself doesn't exist until something
        // writes it.
        const QString d = QStringLiteral("ini%1").arg(++Przypadek);
        QDir(Katalog.path()).mkpath(d);
        return Katalog.filePath(d + QStringLiteral("/Vantrel.ini"));
    }
    QString Sciezka(const QString &ANazwa) const
    {
        // Creates the folders leading to the file but not the file, so names such as
        // "cli/brak.vtl" can stand for missing files.
        const QString p = Katalog.filePath(ANazwa);
        QDir().mkpath(QFileInfo(p).absolutePath());
        return p;
    }
    // A workspace of group "Hala" with two supplies on a serial line (nothing ever sent: the
    // previews stay off).
    static Ustawienia::TObszar Wzorzec()
    {
        Ustawienia::TObszar o;
        Ustawienia::TNaglowekUstawien n;
        n.Left = 20;
        n.Top = 30;
        n.Width = 900;
        n.Height = 640;
        o.OknoGlowne = n;
        // The returned index ties the supplies added below to this group.
        const int g = o.DodajGrupe(QStringLiteral("Hala"), true);
        for (int i = 0; i < 2; ++i) {
            Ustawienia::TZasilaczObszaru z;
            z.Nazwa = QStringLiteral("Zasilacz %1").arg(i + 1);
            z.Adres = quint8(i + 1);
            z.Lacze.Port = 40;
            z.Lacze.Parity = 0;
            z.Lacze.BaudRate = 9600;
            // The windows are staggered by 30 pixels: the first stands at 10,10 and the second at
            // 40,40.
            z.Okno = {10 + 30 * i, 10 + 30 * i, 420, 380, Ustawienia::soNormalny, true};
            o.DodajZasilacz(z, g);
        }
        return o;
    }
    QString ZapiszWzorzec(const QString &ANazwa)
    {
        // The file is written in code page 1250, and the tests read it back with the same one.
        const QString p = Sciezka(ANazwa);
        EXPECT_TRUE(Ustawienia::ZapiszObszar(p, Wzorzec(), TStronaKodowa::cp1250).Ok);
        return p;
    }
    static QString Rejestracja()
    {
        // The sample is taken from the source tree, so VANTREL_SOURCE_DIR has to be set for the
        // tests that copy it.
        return qEnvironmentVariable("VANTREL_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/plik_rejestracji/rej-1-registration.dat");
    }
    static QList<TFormZasilacz *> Zasilacze(const TFormProgramMM &AOkno)
    {
        QList<TFormZasilacz *> l;
        // Entries that aren't TFormZasilacz are left out, so the sizes compared in the tests count
        // supply windows of this kind only.
        for (TZasilaczOkno *z : AOkno.ListaZasilaczy)
            if (auto *f = dynamic_cast<TFormZasilacz *>(z))
                l << f;
        return l;
    }
    static QByteArray Bajty(const QString &APlik)
    {
        QFile f(APlik);
        // A file that can't be opened reads as empty, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

QList<QMenu *> Menu(TFormProgramMM &AOkno)
{
    return {AOkno.MiZasilacze, AOkno.MiOkna, AOkno.MiJezyk, AOkno.MiPomoc, AOkno.Drzewo->PmDrzewo};
}

} // namespace

// Every menu title and item carries a mnemonic, and no two within one menu (or among the menu
// bar's titles) are alike, in each of the fifteen languages.
TEST_F(Pulpit, EveryMenuHasUniqueMnemonicsInEveryLanguage)
{
    TOkno okno(NoweIni());
    okno.show();
    for (int n = 1; n <= LiczbaJezykow; ++n) {
        TJezyki::Instancja().UstawAktywny(n);
        // Delivers the queued language change events now, so that the texts read below are already
        // those of language n.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCoreApplication::processEvents();
        // The menu bar's titles form the first list and are checked among themselves, like the
        // items of one menu.
        QList<QList<QAction *>> listy{okno.menuBar()->actions()};
        for (QMenu *m : Menu(okno))
            listy << m->actions();
        for (const QList<QAction *> &l : std::as_const(listy)) {
            // A fresh map for each list: the same letter may serve in two different menus, but not
            // twice in one.
            QMap<QChar, QString> litery;
            for (QAction *a : l) {
                if (a->isSeparator())
                    continue;
                // Litera gives the letter in lower case, so "&Zapisz" and "&zamknij" would count
                // as a collision. A null character means that the text has no mnemonic.
                const QChar c = Mnemoniki::Litera(a->text());
                EXPECT_FALSE(c.isNull()) << "language " << n << ": " << a->text().toStdString();
                EXPECT_FALSE(litery.contains(c)) << "language " << n << ": " << a->text().toStdString() << " and "
                                                 << litery.value(c).toStdString();
                litery.insert(c, a->text());
            }
        }
    }
    // Back in Polish the exact texts are compared, which also shows that the markers are right
    // after a round through all the languages.
    TJezyki::Instancja().UstawAktywny(jzPolski);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(okno.MiZasilacze->title(), QStringLiteral("&Zasilacze"));
    EXPECT_EQ(okno.MiZasilaczWyjscie->text(), QStringLiteral("W&yjście"));
}

TEST(Mnemoniki, AssignedOnWordStartsFirstAndNeverTwice)
{
    // In the first row "Wczytaj" takes W, so "Wyjście" falls back to its next letter, y. In the
    // second, P goes to "Poziomo", leaving i for "Pionowo" and l for "Plan". Empty texts keep
    // their place in the list. In the last row "A" stays unmarked, because "a" has used its only
    // letter and case makes no difference; a digit can be marked too.
    const struct { QStringList We, Wy; } przypadki[] = {
        {{"Nowy zasilacz", "", "Wczytaj ustawienia", "Zapisz ustawienia", "Wyjście"},
         {"&Nowy zasilacz", "", "&Wczytaj ustawienia", "&Zapisz ustawienia", "W&yjście"}},
        {{"Poziomo", "Pionowo", "Plan"}, {"&Poziomo", "P&ionowo", "P&lan"}},
        // A marker already there is replaced; a literal ampersand stays one.
        {{"&Tak", "R && D"}, {"&Tak", "&R && D"}},
        {{"a", "A", "1 2"}, {"&a", "A", "&1 2"}},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(Mnemoniki::Przypisz(p.We), p.Wy) << p.We.join('|').toStdString();
    // Removes the marker and turns the doubled ampersand into the single one a user would see.
    EXPECT_EQ(Mnemoniki::BezZnacznika(QStringLiteral("R && &D")), QStringLiteral("R & D"));
    EXPECT_EQ(Mnemoniki::Litera(QStringLiteral("R && &Dom")), QChar(u'd'));
    // The doubled ampersand is literal text, so this string holds no marker at all.
    EXPECT_TRUE(Mnemoniki::Litera(QStringLiteral("R && D")).isNull());
}

// The desktop's keys are where a user expects them, no key belongs to two actions, and the keys
// typed reach their actions.
TEST_F(Pulpit, StandardKeysWithoutCollisions)
{
    TOkno okno(NoweIni());
    okno.show();
    TFormZasilacz *a = okno.DodajZasilacz(QStringLiteral("A"), 1, 1000, nullptr);
    TFormZasilacz *b = okno.DodajZasilacz(QStringLiteral("B"), 2, 1000, nullptr);
    // Built before the keys are collected, so that actions belonging to the tabs take part in the
    // collision check.
    a->ZbudujZakladki();
    okno.Drzewo->DodajZasilacz(a);
    okno.Drzewo->DodajZasilacz(b);
    std::map<QString, QStringList> klawisze;
    // (A workspace window's own frame menu has its keys for that window alone.)
    QSet<QAction *> ramki;
    // The frame menus' actions are gathered first because findChildren below searches the whole
    // tree and would return them as well.
    for (QMdiSubWindow *pod : okno.ObszarOkien->subWindowList())
        if (pod->systemMenu())
            for (QAction *akcja : pod->systemMenu()->actions())
                ramki.insert(akcja);
    for (QAction *akcja : okno.findChildren<QAction *>())
        if (!ramki.contains(akcja))
            for (const QKeySequence &k : akcja->shortcuts())
            klawisze[k.toString(QKeySequence::PortableText)] << akcja->objectName();
    // Each key maps to the names of the actions using it, so a list longer than one is a
    // collision, and the message names both sides. The keys are in portable text, which makes them
    // comparable with the plain strings below on every platform.
    for (const auto &[k, akcje] : klawisze)
        EXPECT_EQ(akcje.size(), 1) << k.toStdString() << ": " << akcje.join(", ").toStdString();
    const struct { const char *Klawisz; QAction *Akcja; } oczekiwane[] = {
        {"Ctrl+O", okno.MiZasilaczWczytaj}, {"Ctrl+S", okno.MiZasilaczZapisz}, {"Ctrl+Q", okno.MiZasilaczWyjscie},
        {"Ctrl+Tab", okno.AkNastepneOkno}, {"Ctrl+Shift+Tab", okno.AkPoprzednieOkno}, {"F5", okno.AkPodglad},
    };
    for (const auto &o : oczekiwane) {
        const auto it = klawisze.find(QString::fromLatin1(o.Klawisz));
        // Stops the test here when the key is missing, since the next line dereferences the
        // iterator.
        ASSERT_NE(it, klawisze.end()) << o.Klawisz;
        EXPECT_EQ(it->second.value(0), o.Akcja->objectName()) << o.Klawisz;
    }

    // Typed keys: the next and the previous window, the preview of the active one.
    okno.activateWindow();
    // Shortcuts are matched only in the active window, so the typed keys below would go nowhere
    // without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    // Fixes the starting point: with a active and two windows open, the next window is b and the
    // previous one from there is a again.
    okno.PokazZasilacz(a);
    QCoreApplication::processEvents();
    // The focus is looked up again before the keys that follow a window switch, because the switch
    // moves it. The main window stands in when nothing has the focus.
    QWidget *cel = QApplication::focusWidget() ? QApplication::focusWidget() : &okno;
    QTest::keyClick(cel, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(okno.ObszarOkien->activeSubWindow()->widget(), b);
    cel = QApplication::focusWidget() ? QApplication::focusWidget() : &okno;
    // Qt reports Tab with Shift held as Key_Backtab, so the key sent here differs from the Key_Tab
    // above.
    QTest::keyClick(cel, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(okno.ObszarOkien->activeSubWindow()->widget(), a);
    EXPECT_FALSE(a->Podglad().PodgladWlaczony());
    cel = QApplication::focusWidget() ? QApplication::focusWidget() : &okno;
    QTest::keyClick(cel, Qt::Key_F5);
    EXPECT_TRUE(a->Podglad().PodgladWlaczony());
    // The same key switches the preview off again, and the window that wasn't active stays
    // untouched throughout.
    QTest::keyClick(cel, Qt::Key_F5);
    EXPECT_FALSE(a->Podglad().PodgladWlaczony());
    EXPECT_FALSE(b->Podglad().PodgladWlaczony());
    // The supplies make this never saved workspace a changed one, so closing asks; without an
    // answer the test would block in the box.
    TOdpowiadacz odpowiedz(QMessageBox::Discard);
    okno.close();
}

// The question on exit comes only for a workspace that differs from its file, offers Save,
// Discard and Cancel, and does what was answered.
TEST_F(Pulpit, ExitAsksAboutAChangedWorkspace)
{
    enum TZmiana { Brak, Drzewo, Okno, Zasilacz, Nowy };
    // Zamkniete tells whether the window closes, Zapisane whether the file's bytes change. The
    // first row's Cancel is there to show that no question comes: if it did, the window would stay
    // open.
    const struct { const char *Nazwa; TZmiana Zmiana; QMessageBox::StandardButton Odpowiedz; bool Zamkniete, Zapisane; } przypadki[] = {
        {"unchanged", Brak, QMessageBox::Cancel, true, false},
        {"group renamed, cancelled", Drzewo, QMessageBox::Cancel, false, false},
        {"window moved, discarded", Okno, QMessageBox::Discard, true, false},
        {"preview period, saved", Zasilacz, QMessageBox::Save, true, true},
        {"supply added, saved", Nowy, QMessageBox::Save, true, true},
    };
    for (const auto &p : przypadki) {
        // The case's name becomes a folder, so no case sees a file that another one saved.
        const QString plik = ZapiszWzorzec(QStringLiteral("%1/hala.vtl").arg(p.Nazwa));
        const QByteArray przed = Bajty(plik);
        const QString ini = NoweIni();
        {
            // The block flushes the ini to disk before the window is built on it.
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(QStringLiteral("Program/NazwaPlikuUstawien"), plik);
            s.setValue(QStringLiteral("Program/JezykAktywny"), 1);
        }
        TOkno okno(ini);
        okno.show();
        // The remembered workspace loads from the event loop after the window is shown, so the
        // supplies have to be waited for.
        ASSERT_TRUE(CzekajAz([&] { return Zasilacze(okno).size() == 2; })) << p.Nazwa;
        QCoreApplication::processEvents();
        // A workspace just loaded must equal its file; otherwise the change made below would prove
        // nothing.
        EXPECT_FALSE(okno.ObszarZmieniony()) << p.Nazwa;
        switch (p.Zmiana) {
        case Brak:
            break;
        case Drzewo:
            okno.Drzewo->topLevelItem(0)->setText(0, QStringLiteral("Hala B"));
            break;
        case Okno:
            // The form sits inside an MDI subwindow, and it is this frame whose position counts.
            // The second window moves from 40,40 to 200,150.
            Zasilacze(okno)[1]->parentWidget()->move(200, 150);
            break;
        case Zasilacz:
            // The value is looked for again in the saved file below, as 2500.
            Zasilacze(okno)[0]->Urzadzenie()->SetPodgladOkres(2500);
            break;
        case Nowy:
            // Creating the window and placing it in the tree are separate steps, and both are
            // needed for a new supply.
            okno.Drzewo->DodajZasilacz(okno.DodajZasilacz(QStringLiteral("Nowy"), 9, 1000, nullptr));
            break;
        }
        EXPECT_EQ(okno.ObszarZmieniony(), p.Zmiana != Brak) << p.Nazwa;
        // Held by pointer so that it can be ended before the second answerer below starts; two
        // alive at once would compete for the same box.
        auto odpowiedz = std::make_unique<TOdpowiadacz>(p.Odpowiedz);
        okno.close();
        QCoreApplication::processEvents();
        // One question at most: a box asked twice would leave two texts.
        EXPECT_EQ(odpowiedz->Teksty.size(), p.Zmiana == Brak ? 0 : 1) << p.Nazwa;
        if (p.Zmiana != Brak) {
            EXPECT_EQ(odpowiedz->Przyciski, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel) << p.Nazwa;
        }
        odpowiedz.reset();
        EXPECT_EQ(!okno.isVisible(), p.Zamkniete) << p.Nazwa;
        // Compares the whole file, so discarding and cancelling have to leave every byte as it
        // was.
        EXPECT_EQ(Bajty(plik) != przed, p.Zapisane) << p.Nazwa;
        if (p.Zapisane) {
            const Ustawienia::TWczytanyObszar w = Ustawienia::WczytajObszar(plik, TStronaKodowa::cp1250);
            EXPECT_EQ(w.Obszar.Zasilacze.size(), p.Zmiana == Nowy ? 3 : 2) << p.Nazwa;
            if (p.Zmiana == Zasilacz) {
                EXPECT_EQ(w.Obszar.Zasilacze.value(0).PodgladOkres, 2500u);
            }
        }
        // Of the rows above, only the cancelled one gets here.
        if (okno.isVisible()) {
            // Still running and still changed: a second exit asks again.
            TOdpowiadacz drugi(QMessageBox::Discard);
            okno.close();
            EXPECT_EQ(drugi.Teksty.size(), 1);
            EXPECT_FALSE(okno.isVisible());
        }
    }
}

// Loading another workspace over a changed one asks the same question first: Cancel keeps the
// workspace as it is, Discard loads the other.
TEST_F(Pulpit, LoadingOverAChangedWorkspaceAsksFirst)
{
    // Returns a preset path in place of the file dialog, so the only modal window left is the
    // question itself.
    struct TOknoWyboru : TOkno
    {
        using TOkno::TOkno;
        QString Plik;
        QString WybierzPlikUstawien(bool) override { return Plik; }
    };
    const QString pierwszy = ZapiszWzorzec(QStringLiteral("wczytaj/pierwszy.vtl"));
    Ustawienia::TObszar jeden = Wzorzec();
    jeden.Zasilacze.removeLast();
    // The group refers to supplies by their index, so it must be cut down together with the list:
    // with one supply left, index 1 would point at nothing.
    jeden.Drzewo[0].Zasilacze = {0};
    const QString drugi = Sciezka(QStringLiteral("wczytaj/drugi.vtl"));
    ASSERT_TRUE(Ustawienia::ZapiszObszar(drugi, jeden, TStronaKodowa::cp1250).Ok);
    const QString ini = NoweIni();
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Program/NazwaPlikuUstawien"), pierwszy);
        s.setValue(QStringLiteral("Program/JezykAktywny"), 1);
    }
    TOknoWyboru okno(ini);
    okno.show();
    ASSERT_TRUE(CzekajAz([&] { return Zasilacze(okno).size() == 2; }));
    okno.Drzewo->topLevelItem(0)->setText(0, QStringLiteral("Hala B"));
    // Set once for both attempts, so that the answer alone makes the difference between them.
    okno.Plik = drugi;
    {
        TOdpowiadacz odpowiedz(QMessageBox::Cancel);
        okno.MiZasilaczWczytajClick();
        EXPECT_EQ(odpowiedz.Teksty.size(), 1);
    }
    EXPECT_EQ(okno.Drzewo->topLevelItem(0)->text(0), QStringLiteral("Hala B"));
    // The remembered file name must not move to the second file either when the load was
    // cancelled.
    EXPECT_EQ(okno.NazwaPlikuUstawien, pierwszy);
    {
        TOdpowiadacz odpowiedz(QMessageBox::Discard);
        okno.MiZasilaczWczytajClick();
        EXPECT_EQ(odpowiedz.Teksty.size(), 1);
    }
    // The first file has two supplies and the second has one, so the count tells when the new
    // workspace is in place.
    ASSERT_TRUE(CzekajAz([&] { return Zasilacze(okno).size() == 1; }));
    EXPECT_EQ(okno.Drzewo->topLevelItem(0)->text(0), QStringLiteral("Hala"));
    EXPECT_EQ(okno.NazwaPlikuUstawien, drugi);
    // The rename went away with the old workspace, and the new one starts out equal to its file.
    EXPECT_FALSE(okno.ObszarZmieniony());
    // No answerer is alive at this point: the close has to go through without a question.
    okno.close();
    EXPECT_FALSE(okno.isVisible());
}

// A workspace never saved asks only once it holds a supply; Save then asks where to, and a
// cancelled dialog keeps the program running.
TEST_F(Pulpit, ExitWithANewWorkspaceAsksWhereToSave)
{
    struct TOknoZapisu : TOkno
    {
        using TOkno::TOkno;
        // Left empty, it plays the part of a dialog that was cancelled.
        QString Plik;
        // Counts the calls, to show that Save really went on to ask for a path.
        int Dialogi = 0;
        QString WybierzPlikUstawien(bool) override
        {
            ++Dialogi;
            return Plik;
        }
    };
    TOknoZapisu okno(NoweIni());
    okno.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(okno.ObszarZmieniony());
    okno.Drzewo->DodajGrupe(QStringLiteral("Pusta"));
    EXPECT_FALSE(okno.ObszarZmieniony()); // an empty group is not stored
    okno.Drzewo->DodajZasilacz(okno.DodajZasilacz(QStringLiteral("Nowy"), 3, 1000, nullptr));
    EXPECT_TRUE(okno.ObszarZmieniony());
    {
        // The answer is Save but no path comes back, so nothing can be stored, and the window has
        // to stay open rather than lose the new supply.
        TOdpowiadacz odpowiedz(QMessageBox::Save);
        okno.close();
        EXPECT_EQ(okno.Dialogi, 1);
        EXPECT_TRUE(okno.isVisible());
    }
    // The folder is created here along with the path, and the second attempt to close can save
    // into it.
    okno.Plik = Sciezka(QStringLiteral("nowy/obszar.vtl"));
    TOdpowiadacz odpowiedz(QMessageBox::Save);
    okno.close();
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(Ustawienia::WczytajObszar(okno.Plik, TStronaKodowa::cp1250).Obszar.Zasilacze.size(), 1);
    // The new path is also written to the preferences, where the other tests put the workspace to
    // load at startup.
    QSettings ini(okno.PlikIni(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("Program/NazwaPlikuUstawien")).toString(), okno.Plik);
}

// The settings dialogs and the registration dialogs each start in the folder last used for
// their kind, kept in the preferences.
TEST_F(Pulpit, FileDialogsStartInTheLastFolderOfTheirKind)
{
    const QString ini = NoweIni();
    const QString obszar = ZapiszWzorzec(QStringLiteral("obszary/hala.vtl"));
    const QString rej = Sciezka(QStringLiteral("rejestracje/rej.dat"));
    // QFile::copy fails if the source is missing or the target exists; both would make the rest of
    // the test meaningless.
    ASSERT_TRUE(QFile::copy(Rejestracja(), rej));
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Program/JezykAktywny"), 1);
        // The start is the temporary root and not the folder of the chosen file, so that the
        // folder the dialog opens in and the one remembered afterwards can be told apart.
        s.setValue(QStringLiteral("Program/FolderUstawien"), Katalog.path());
    }
    TOkno okno(ini);
    okno.show();
    QString folder;
    // Has to be called before the action that opens the dialog, since that action blocks until the
    // dialog is closed. The path is captured by value because the inner function runs after this
    // one has returned; folder is captured by reference and carries the result out.
    const auto wybierz = [&](const QString &APlik) {
        PrzyOknieModalnym([&folder, APlik](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            ASSERT_NE(d, nullptr);
            // Read before the dialog is moved elsewhere, as this is the folder it started in.
            folder = d->directory().absolutePath();
            d->setDirectory(QFileInfo(APlik).absolutePath());
            d->selectFile(QFileInfo(APlik).fileName());
            // QFileDialog's accept is protected, so it is called by name through the meta-object
            // system.
            QMetaObject::invokeMethod(d, "accept");
        });
    };
    wybierz(obszar);
    okno.MiZasilaczWczytajClick();
    EXPECT_EQ(folder, QDir(Katalog.path()).absolutePath());
    ASSERT_TRUE(CzekajAz([&] { return Zasilacze(okno).size() == 2; }));
    // Stays open for the rest of the test: QSettings objects on the same file within one process
    // share their values, so the later reads see what the window has written.
    QSettings s(ini, QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("Program/FolderUstawien")).toString(), QFileInfo(obszar).absolutePath());
    // The save dialog starts there too.
    PrzyOknieModalnym([&folder](QWidget *w) {
        folder = qobject_cast<QFileDialog *>(w)->directory().absolutePath();
        // Closing cancels the dialog, so nothing is saved and only the start folder is observed.
        w->close();
    });
    okno.MiZasilaczZapiszClick();
    EXPECT_EQ(folder, QFileInfo(obszar).absolutePath());

    // Registration files: their own folder, shared by every supply window.
    TFormZasilacz *z = Zasilacze(okno)[0];
    z->ZbudujZakladki();
    wybierz(rej);
    z->PanelWykresow->ActWczytajExecute();
    // No registration folder is remembered yet, so the dialog can't have started in the one just
    // chosen.
    EXPECT_NE(folder, QFileInfo(rej).absolutePath());
    EXPECT_EQ(s.value(QStringLiteral("Program/FolderRejestracji")).toString(), QFileInfo(rej).absolutePath());
    // The other window never opened a registration itself, so its start folder can only come from
    // the shared preferences.
    TFormZasilacz *drugi = Zasilacze(okno)[1];
    drugi->ZbudujZakladki();
    PrzyOknieModalnym([&folder](QWidget *w) {
        folder = qobject_cast<QFileDialog *>(w)->directory().absolutePath();
        w->close();
    });
    drugi->PanelWykresow->ActZapiszExecute();
    EXPECT_EQ(folder, QFileInfo(rej).absolutePath());
    // The settings folder stayed its own.
    EXPECT_EQ(s.value(QStringLiteral("Program/FolderUstawien")).toString(), QFileInfo(obszar).absolutePath());
    // A remembered folder that is gone is no start.
    s.setValue(QStringLiteral("Program/FolderRejestracji"), Katalog.filePath(QStringLiteral("nie-ma")));
    EXPECT_EQ(TPreferencje::Folder(s, TPreferencje::rpRejestracja), QString());
    // Whether closing asks isn't checked here; the answerer only keeps a question from blocking.
    TOdpowiadacz odpowiedz(QMessageBox::Discard);
    okno.close();
}

// Files on the command line: a settings file becomes the workspace and is remembered, each
// registration file opens in a window of its own outside the workspace; whatever cannot be
// opened is said, and the rest still opens.
TEST_F(Pulpit, FilesNamedOnTheCommandLine)
{
    const QString pamietany = ZapiszWzorzec(QStringLiteral("cli/pamietany.vtl"));
    Ustawienia::TObszar jeden = Wzorzec();
    // With one supply against two in the remembered file, the number of windows shows which
    // workspace was loaded.
    jeden.Zasilacze.removeLast();
    jeden.Drzewo[0].Zasilacze = {0};
    const QString nowy = Sciezka(QStringLiteral("cli/nowy.vtl"));
    ASSERT_TRUE(Ustawienia::ZapiszObszar(nowy, jeden, TStronaKodowa::cp1250).Ok);
    const QString rej = Sciezka(QStringLiteral("cli/rej.dat"));
    ASSERT_TRUE(QFile::copy(Rejestracja(), rej));
    const QString zepsuty = Sciezka(QStringLiteral("cli/zepsuty.dat"));
    {
        QFile f(zepsuty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The name says registration but the content isn't one, so opening has to fail on the data
        // and not on a missing file.
        f.write(QByteArray(100, 'x'));
    }

    // The numbers are supply windows, registration windows and messages. In the third row four of
    // the five files can't be opened, which gives 4 messages and 1 registration, while the
    // remembered workspace supplies the 2 windows. In the last row the second workspace is the one
    // reported.
    const struct {
        const char *Nazwa;
        QStringList Pliki;
        int Zasilacze, Rejestracje, Komunikaty;
        QString Pamietany;
    } przypadki[] = {
        {"workspace and registration", {nowy, rej}, 1, 1, 0, nowy},
        {"missing workspace: the remembered one", {Sciezka(QStringLiteral("cli/brak.vtl"))}, 2, 0, 1, pamietany},
        {"a folder, an unknown kind, a missing and a damaged registration",
         {Katalog.path() + QStringLiteral("/cli.vtl"), Sciezka(QStringLiteral("cli/notatka.txt")),
          Sciezka(QStringLiteral("cli/brak.dat")), zepsuty, rej},
         2, 1, 4, pamietany},
        {"two workspaces: the first", {nowy, pamietany}, 1, 0, 1, nowy},
    };
    // A folder that carries the extension of a settings file: the name alone would pass for a
    // workspace.
    QDir().mkpath(Katalog.path() + QStringLiteral("/cli.vtl"));
    for (const auto &p : przypadki) {
        const QString ini = NoweIni();
        {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(QStringLiteral("Program/NazwaPlikuUstawien"), pamietany);
            s.setValue(QStringLiteral("Program/JezykAktywny"), 1);
        }
        // Declared before the window, so it is ready for messages during startup and outlives the
        // window.
        TOdpowiadacz odpowiedz;
        TOkno okno(ini);
        // Handed over before the window is shown and the event loop runs, so that startup finds
        // the files.
        okno.PlikiStartowe = p.Pliki;
        okno.show();
        // All three counts have to match at the same moment; the message on failure prints what
        // was reached.
        ASSERT_TRUE(CzekajAz([&] {
            return Zasilacze(okno).size() == p.Zasilacze && okno.OknaRejestracji().size() == p.Rejestracje
                   && odpowiedz.Teksty.size() == p.Komunikaty;
        })) << p.Nazwa << ": " << Zasilacze(okno).size() << " " << okno.OknaRejestracji().size() << " "
            << odpowiedz.Teksty.join(" | ").toStdString();
        // The wait above ends as soon as the counts fit, so this pause gives a surplus message
        // time to appear before they are compared again.
        QTest::qWait(50);
        EXPECT_EQ(odpowiedz.Teksty.size(), p.Komunikaty) << p.Nazwa;
        EXPECT_EQ(okno.NazwaPlikuUstawien, p.Pamietany) << p.Nazwa;
        // The group holds just the workspace's supplies; a registration window added to it would
        // raise the count.
        EXPECT_EQ(okno.Drzewo->topLevelItem(0)->childCount(), p.Zasilacze) << p.Nazwa;
        for (TFormZasilacz *r : okno.OknaRejestracji()) {
            EXPECT_EQ(r->windowTitle(), QStringLiteral("rej.dat"));
            // A registration window shows a file and has no link to a device.
            EXPECT_EQ(r->Urzadzenie()->Lacze(), nullptr);
            EXPECT_TRUE(r->isVisible());
            // The file's data on the tab it belongs to, as its own load button would show them.
            EXPECT_NE(r->PageControl->currentIndex(), 0) << p.Nazwa;
            EXPECT_FALSE(Zasilacze(okno).contains(r));
        }
        for (const QString &t : std::as_const(odpowiedz.Teksty))
            EXPECT_FALSE(t.isEmpty());
        // A registration window is no part of the workspace: nothing to save for it.
        EXPECT_FALSE(okno.ObszarZmieniony()) << p.Nazwa;
        QSettings s(ini, QSettings::IniFormat);
        // A workspace that couldn't be opened must not replace the remembered one, while one that
        // loaded does.
        EXPECT_EQ(s.value(QStringLiteral("Program/NazwaPlikuUstawien")).toString(), p.Pamietany) << p.Nazwa;
        // The answerer still replies with Ok, which the exit question doesn't offer, so an
        // unexpected question would be rejected and the window would stay visible.
        okno.close();
        EXPECT_FALSE(okno.isVisible()) << p.Nazwa;
    }
}

// The program itself names its file arguments.
TEST(PulpitProgram, HelpNamesTheFileArguments)
{
    // Runs the built program as a process of its own, found through VANTREL_BINARY_DIR.
    const QString program = QDir(qEnvironmentVariable("VANTREL_BINARY_DIR")).filePath(QStringLiteral("app/vantrel"));
    const TestWspolne::TWynikProgramu w = TestWspolne::UruchomProgram(program, {QStringLiteral("--help")});
    // The exit code and the output mean something only once the process has ended by itself.
    ASSERT_TRUE(w.Skonczyl);
    EXPECT_EQ(w.Kod, 0);
    EXPECT_TRUE(w.Wyjscie.contains("[FILE...]")) << w.Wyjscie.toStdString();
    EXPECT_TRUE(w.Wyjscie.contains("*.vtl")) << w.Wyjscie.toStdString();
}
