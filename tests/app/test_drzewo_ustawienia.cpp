// The workspace in the main window with real supply windows against the simulated fleet: new
// supplies through the connection dialog, the settings file saved and loaded through the menu
// (and at the next start), window placement, arrangement, the splitter and the demo workspace.
#include "FormZasilacz.h"

#include "OknoModalne.h"
#include "DlgModbusKonfig.h"
#include "DrzewoSplitter.h"
#include "DrzewoZasilaczy.h"
#include "FormProgramMM.h"
#include "Jezyki.h"
#include "MbLaczeCom.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "Obszar.h"
#include "PlikUstawien.h"
#include "PodgladZasilacza.h"
#include "PortySzeregowe.h"
#include "Symulator.h"
#include "UstawieniaDemo.h"
#include "Zasilacz.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

void PrintTo(const QString &AS, std::ostream *AOs)
{
    *AOs << '"' << AS.toStdString() << '"';
}

namespace {

class TOkno : public TFormProgramMM
{
public:
    using TFormProgramMM::TFormProgramMM;
    QString Plik;          // what the file dialogs "choose"
    int Dialogi = 0;
    // The answer to the question about a changed workspace on exit, and how often it came.
    QMessageBox::StandardButton Odpowiedz = QMessageBox::Discard;
    int Pytania = 0;

protected:
    QMessageBox::StandardButton PytajOZapis() override
    {
        ++Pytania;
        return Odpowiedz;
    }
    QLocale::Language JezykSystemu() const override { return QLocale::Polish; }
    void MigajPaskiem(bool) override {}
    QString WybierzPlikUstawien(bool) override
    {
        ++Dialogi;
        return Plik;
    }

public:
    void Laduj(const QString &APlik) { WczytajUstawienia(APlik); }
};

bool Czekaj(const std::function<bool()> &AWarunek, int AMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!AWarunek()) {
        if (t.elapsed() > AMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

QMdiSubWindow *Pod(TFormZasilacz *AOkno)
{
    return qobject_cast<QMdiSubWindow *>(AOkno->parentWidget());
}

struct DrzewoUstawieniaTest : ::testing::Test
{
    QTemporaryDir Katalog;
    std::unique_ptr<TSymulator> Sym;
    quint16 PortA = 0;
    QStringList Komunikaty;

    void SetUp() override
    {
        // No test here may open a real serial device.
        TPortySzeregowe::Instancja().SetRegulaDomyslna(false);
        Sym = std::make_unique<TSymulator>(TSymKonfig::Demo());
        PortA = Sym->StartTcp(0, 0);
        ASSERT_NE(PortA, 0);
    }
    void TearDown() override
    {
        TJezyki::Instancja().UstawAktywny(jzPolski);
        Sym.reset();
        TPortySzeregowe::Instancja().SetRegulaDomyslna(true);
    }
    QString Ini(const QString &ANazwa = QStringLiteral("a")) const
    {
        QDir(Katalog.path()).mkpath(ANazwa);
        return Katalog.filePath(ANazwa + QStringLiteral("/Vantrel.ini"));
    }
    QString Vtl(const QString &ANazwa) const { return Katalog.filePath(ANazwa); }

    static TFormZasilacz *Zasilacz(TOkno &AOkno, int AIndeks)
    {
        return dynamic_cast<TFormZasilacz *>(AOkno.ListaZasilaczy.value(AIndeks));
    }
    static QList<TFormZasilacz *> Okna(TOkno &AOkno)
    {
        QList<TFormZasilacz *> w;
        for (TZasilaczOkno *z : AOkno.ListaZasilaczy)
            if (auto *f = dynamic_cast<TFormZasilacz *>(z))
                w << f;
        return w;
    }
    static QString Opis(const TDrzewoZasilaczy *ADrzewo)
    {
        QStringList czesci;
        for (int i = 0; i < ADrzewo->topLevelItemCount(); ++i) {
            QTreeWidgetItem *w = ADrzewo->topLevelItem(i);
            if (!TDrzewoZasilaczy::JestGrupa(w)) {
                czesci << w->text(0);
                continue;
            }
            QStringList d;
            for (int c = 0; c < w->childCount(); ++c)
                d << w->child(c)->text(0);
            czesci << w->text(0) + (w->isExpanded() ? QString() : QStringLiteral("-")) + u'[' + d.join(u',') + u']';
        }
        return czesci.join(u' ');
    }
    void OdpowiedzNaKomunikat()
    {
        PrzyOknieModalnym([this](QWidget *AOkno) {
            auto *box = qobject_cast<QMessageBox *>(AOkno);
            Komunikaty << (box ? box->text() : QStringLiteral("?"));
            AOkno->close();
        });
    }
    // A workspace by hand: group "Hala" (GARNET, EMBER) and group "Pusta" with nothing in it,
    // ungrouped EMBERa on the same converter and a serial supply on COM6.
    void Zbuduj(TOkno &AOkno)
    {
        TMbMaster *m = AOkno.Master();
        TMbLacze *tcp = m->UtworzLacze(QStringLiteral("127.0.0.1"), PortA, 2024, 300, nullptr);
        tcp->SetPrzerwa(15);
        tcp->SetPowtorz(2);
        TMbLacze *com = m->UtworzLacze(5, 1, 9600, 400, nullptr);
        TDrzewoZasilaczy *d = AOkno.Drzewo;
        QTreeWidgetItem *hala = d->DodajGrupe(QStringLiteral("Hala"));
        d->DodajZasilacz(AOkno.DodajZasilacz(QStringLiteral("GARNET"), 1, 1000, tcp), hala);
        d->DodajZasilacz(AOkno.DodajZasilacz(QStringLiteral("EMBER"), 2, 500, tcp), hala);
        d->DodajGrupe(QStringLiteral("Pusta"));
        d->DodajZasilacz(AOkno.DodajZasilacz(QStringLiteral("EMBERa"), 3, 2000, tcp));
        d->DodajZasilacz(AOkno.DodajZasilacz(QStringLiteral("Szafa RS-485"), 7, 1000, com));
        hala->setExpanded(true);
    }
};

} // namespace

TEST_F(DrzewoUstawieniaTest, SavedWorkspaceComesBackAtTheNextStart)
{
    const QString plik = Vtl(QStringLiteral("hala.vtl"));
    QSize ramka;
    {
        TOkno okno(Ini());
        okno.show();
        QTest::qWait(10);
        okno.move(30, 40);
        okno.resize(700, 500);
        okno.Splitter->setSizes({180, 515});
        Zbuduj(okno);
        Pod(Zasilacz(okno, 0))->setGeometry(10, 20, 400, 370);
        Pod(Zasilacz(okno, 1))->setGeometry(50, 60, 420, 380);
        Pod(Zasilacz(okno, 1))->showMinimized();
        Pod(Zasilacz(okno, 2))->setGeometry(5, 6, 450, 390);
        Pod(Zasilacz(okno, 2))->showMaximized();
        QCoreApplication::processEvents();
        ramka = okno.frameGeometry().size();
        okno.Plik = plik;
        okno.MiZasilaczZapiszClick();
        // Saving leaves the windows as they were.
        EXPECT_TRUE(Pod(Zasilacz(okno, 1))->isMinimized());
        EXPECT_TRUE(Pod(Zasilacz(okno, 2))->isMaximized());
        EXPECT_EQ(okno.NazwaPlikuUstawien, plik);
        QSettings ini(okno.PlikIni(), QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("Program/NazwaPlikuUstawien")).toString(), plik);
        okno.close();
    }
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), 5 * 227);   // header and four supplies; the empty group is not written
    f.close();
    // A minimised or maximised window is saved with the place it returns to.
    const Ustawienia::TWczytaneUstawienia zapisane = Ustawienia::WczytajUstawienia(plik, TStronaKodowa::cp1250);
    ASSERT_EQ(zapisane.Zasilacze.size(), 4);
    const auto miejsce = [&](int AI) {
        const Ustawienia::TZasilaczUstawien &z = zapisane.Zasilacze[AI];
        return QStringLiteral("%1,%2 %3x%4 %5").arg(z.Left).arg(z.Top).arg(z.Width).arg(z.Height).arg(z.Stan);
    };
    EXPECT_EQ(miejsce(0), QStringLiteral("10,20 400x370 0"));
    EXPECT_EQ(miejsce(1), QStringLiteral("50,60 420x380 1"));
    EXPECT_EQ(miejsce(2), QStringLiteral("5,6 450x390 2"));
    EXPECT_TRUE(zapisane.Zasilacze[0].GrupaRozwinieta);
    EXPECT_EQ(zapisane.Zasilacze[1].Grupa, QStringLiteral("Hala"));

    TOkno okno(Ini());
    okno.show();
    ASSERT_TRUE(Czekaj([&] { return Okna(okno).size() == 4; }));
    QTest::qWait(20);
    EXPECT_EQ(Opis(okno.Drzewo), QStringLiteral("Hala[GARNET,EMBER] EMBERa Szafa RS-485"));
    EXPECT_EQ(okno.pos(), QPoint(30, 40));
    EXPECT_EQ(okno.frameGeometry().size(), ramka);
    EXPECT_EQ(okno.Splitter->sizes().value(0), 180);

    const struct { const char *Nazwa; int Adres, Okres; } oczekiwane[] = {
        {"GARNET", 1, 1000}, {"EMBER", 2, 500}, {"EMBERa", 3, 2000}, {"Szafa RS-485", 7, 1000}};
    const QList<TFormZasilacz *> okna = Okna(okno);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(okna[i]->windowTitle(), QString::fromUtf8(oczekiwane[i].Nazwa));
        EXPECT_EQ(okna[i]->Urzadzenie()->Adres(), oczekiwane[i].Adres);
        EXPECT_EQ(okna[i]->Urzadzenie()->PodgladOkres(), quint32(oczekiwane[i].Okres));
    }
    // Three supplies on one converter share one link, with its settings.
    auto *tcp = dynamic_cast<TMbLaczeTcp *>(okna[0]->Urzadzenie()->Lacze());
    ASSERT_NE(tcp, nullptr);
    EXPECT_EQ(okna[1]->Urzadzenie()->Lacze(), tcp);
    EXPECT_EQ(okna[2]->Urzadzenie()->Lacze(), tcp);
    EXPECT_EQ(tcp->TcpAdres(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(tcp->TcpPortKom(), PortA);
    EXPECT_EQ(tcp->TcpPortDiag(), 2024);
    EXPECT_EQ(tcp->TimeOut(), 300u);
    EXPECT_EQ(tcp->Przerwa(), 15u);
    EXPECT_EQ(tcp->Powtorz(), 2);
    auto *com = dynamic_cast<TMbLaczeCom *>(okna[3]->Urzadzenie()->Lacze());
    ASSERT_NE(com, nullptr);
    EXPECT_EQ(com->Port(), 5);
    EXPECT_EQ(com->Parity(), 1);
    EXPECT_EQ(com->BaudRate(), 9600u);
    EXPECT_EQ(com->TimeOut(), 400u);
    // Placement in the workspace area, states included.
    EXPECT_EQ(Pod(okna[0])->geometry(), QRect(10, 20, 400, 370));
    EXPECT_TRUE(Pod(okna[1])->isMinimized());
    // The maximised window came before others in the file, and stays the one maximised.
    EXPECT_TRUE(Pod(okna[2])->isMaximized());
    EXPECT_FALSE(Pod(okna[3])->isMaximized());
    Pod(okna[2])->showNormal();
    EXPECT_EQ(Pod(okna[2])->geometry(), QRect(5, 6, 450, 390));
    Pod(okna[1])->showNormal();
    EXPECT_EQ(Pod(okna[1])->geometry(), QRect(50, 60, 420, 380));
    // The downloads label their records with the group.
    EXPECT_EQ(okna[1]->NazwaGrupy(), QStringLiteral("Hala"));
    EXPECT_EQ(okna[2]->NazwaGrupy(), QString());
    okno.close();
}

TEST_F(DrzewoUstawieniaTest, LoadingThroughTheMenuReplacesTheWorkspaceAndReusesLinks)
{
    const QString plik = Vtl(QStringLiteral("dwa.vtl"));
    TOkno okno(Ini());
    okno.show();
    Zbuduj(okno);
    okno.Plik = plik;
    okno.MiZasilaczZapiszClick();
    TMbLacze *tcp = Zasilacz(okno, 0)->Urzadzenie()->Lacze();
    // Rename in the workspace, then load the file again: the workspace is as saved.
    Zasilacz(okno, 0)->setWindowTitle(QStringLiteral("zmieniony"));
    okno.AktualizujDrzewo(Zasilacz(okno, 0));
    EXPECT_EQ(Opis(okno.Drzewo), QStringLiteral("Hala[zmieniony,EMBER] Pusta-[] EMBERa Szafa RS-485"));
    okno.MiZasilaczWczytajClick();
    EXPECT_EQ(okno.Dialogi, 2);
    EXPECT_EQ(Opis(okno.Drzewo), QStringLiteral("Hala[GARNET,EMBER] EMBERa Szafa RS-485"));
    EXPECT_EQ(okno.ListaZasilaczy.size(), 4);
    EXPECT_EQ(Okna(okno).size(), 4);
    EXPECT_EQ(Zasilacz(okno, 0)->Urzadzenie()->Lacze(), tcp);
    // The old windows are gone once the event has been handled.
    ASSERT_TRUE(Czekaj([&] { return okno.ObszarOkien->subWindowList().size() == 4; }));
    okno.close();
}

// A workspace opens its windows without activating each; the last one made is the active one,
// and any other comes forward and takes the focus when brought from the tree or clicked.
// Closing every window releases them all, and the windows left keep stepping.
TEST_F(DrzewoUstawieniaTest, AnOpenedWorkspaceActivatesItsLastWindowAndEveryWindowComesForward)
{
    const QString plik = Vtl(QStringLiteral("aktywne.vtl"));
    {
        TOkno zapis(Ini(QStringLiteral("z")));
        Zbuduj(zapis);
        zapis.Plik = plik;
        zapis.MiZasilaczZapiszClick();
        zapis.close();
    }
    TOkno okno(Ini());
    okno.show();
    QApplication::setActiveWindow(&okno);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    QList<TFormZasilacz *> aktywowane;
    QObject::connect(okno.ObszarOkien, &QMdiArea::subWindowActivated, &okno, [&](QMdiSubWindow *APod) {
        if (APod)
            aktywowane << qobject_cast<TFormZasilacz *>(APod->widget());
    });
    okno.Laduj(plik);
    const QList<TFormZasilacz *> okna = Okna(okno);
    ASSERT_EQ(okna.size(), 4);
    // One activation, of the last window, however many were made.
    EXPECT_EQ(aktywowane, QList<TFormZasilacz *>{okna.last()});
    EXPECT_EQ(okno.ObszarOkien->activeSubWindow(), Pod(okna.last()));
    for (TFormZasilacz *o : okna)
        EXPECT_EQ((o->Status() & stAktywne) != 0, o == okna.last()) << o->windowTitle().toStdString();
    for (TFormZasilacz *o : okna)
        EXPECT_TRUE(Pod(o)->isVisible() || Pod(o)->isMinimized()) << o->windowTitle().toStdString();

    // Brought forward as the tree does it: active, in front, with the focus inside.
    okno.PokazZasilacz(okna[0]);
    EXPECT_EQ(okno.ObszarOkien->activeSubWindow(), Pod(okna[0]));
    EXPECT_NE(okna[0]->Status() & stAktywne, 0);
    EXPECT_EQ(okna.last()->Status() & stAktywne, 0);
    ASSERT_TRUE(Czekaj([&] { return okna[0]->isAncestorOf(QApplication::focusWidget()) || okna[0]->hasFocus(); }));
    // Clicked on its title bar: the same.
    QMdiSubWindow *druga = Pod(okna[2]);
    druga->showNormal();
    druga->raise();
    QTest::mouseClick(druga, Qt::LeftButton, {}, QPoint(druga->width() / 2, 6));
    ASSERT_TRUE(Czekaj([&] { return okno.ObszarOkien->activeSubWindow() == druga; }));
    EXPECT_NE(okna[2]->Status() & stAktywne, 0);
    EXPECT_EQ(okna[0]->Status() & stAktywne, 0);
    ASSERT_TRUE(Czekaj([&] { return okna[2]->isAncestorOf(QApplication::focusWidget()) || okna[2]->hasFocus(); }));

    // One window closed: the others keep their cycle.
    const quint32 przed = okna[3]->Podglad().OdWyslania();
    QPointer<TFormZasilacz> pierwsze(okna[0]);
    Pod(okna[0])->close();
    ASSERT_TRUE(Czekaj([&] { return pierwsze.isNull(); }));
    ASSERT_TRUE(Czekaj([&] { return okna[3]->Podglad().OdWyslania() >= przed + 3; }));
    // Every window closed: all released, no slot or node left.
    QList<QPointer<TFormZasilacz>> reszta;
    for (int i = 1; i < okna.size(); ++i)
        reszta << okna[i];
    okno.ObszarOkien->closeAllSubWindows();
    ASSERT_TRUE(Czekaj([&] {
        return std::all_of(reszta.begin(), reszta.end(), [](const QPointer<TFormZasilacz> &o) { return o.isNull(); });
    }));
    EXPECT_TRUE(okno.ObszarOkien->subWindowList().isEmpty());
    EXPECT_TRUE(std::all_of(okno.ListaZasilaczy.begin(), okno.ListaZasilaczy.end(), [](TZasilaczOkno *z) { return !z; }));
    EXPECT_EQ(Opis(okno.Drzewo), QStringLiteral("Hala[]"));
    okno.close();
}

TEST_F(DrzewoUstawieniaTest, SaveLoadSaveGivesTheSameBytes)
{
    // A file saved by a window that was shown: its header is the window's outer rectangle.
    const QString plik = Vtl(QStringLiteral("okno.vtl"));
    {
        TOkno okno(Ini(QStringLiteral("z")));
        okno.show();
        QTest::qWait(10);
        okno.setGeometry(40, 40, 700, 500);
        Zbuduj(okno);
        Pod(Zasilacz(okno, 0))->setGeometry(10, 20, 400, 370);
        QCoreApplication::processEvents();
        okno.Plik = plik;
        okno.MiZasilaczZapiszClick();
        okno.close();
    }
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pierwszy = f.readAll();
    f.close();
    // Loaded before and after the window is shown (the frame is still unknown before), saved,
    // three times over: the same bytes every time, the window neither creeps nor grows.
    for (bool przedPokazaniem : {true, false}) {
        for (int runda = 0; runda < 3; ++runda) {
            SCOPED_TRACE(przedPokazaniem ? "przed" : "po");
            SCOPED_TRACE(runda);
            // A fresh preference file: its remembered placement would cover the file's.
            TOkno okno(Ini(QStringLiteral("z%1%2").arg(int(przedPokazaniem)).arg(runda)));
            if (przedPokazaniem)
                okno.Laduj(plik);
            okno.show();
            QTest::qWait(10);
            if (!przedPokazaniem)
                okno.Laduj(plik);
            QCoreApplication::processEvents();
            okno.Plik = plik;
            okno.MiZasilaczZapiszClick();
            okno.close();
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll().toHex().left(120), pierwszy.toHex().left(120));
            f.close();
        }
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), pierwszy);
}

TEST_F(DrzewoUstawieniaTest, AWindowPlacedOffTheScreenComesBackOnIt)
{
    // Saved on a larger screen, or at 200 % scaling: the outer rectangle reaches past the right
    // and bottom edges of this one (and past its left and top).
    const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
    const struct { const char *Opis; QRect Plik; } przypadki[] = {
        {"past the right and bottom", QRect(ekran.right() - 200, ekran.bottom() - 100, 700, 500)},
        {"larger than the screen", QRect(ekran.left() + 20, ekran.top() + 30, ekran.width() + 400, ekran.height() + 300)},
        {"past the left and top", QRect(ekran.left() - 300, ekran.top() - 50, 600, 400)},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.Opis);
        Ustawienia::TObszar o;
        Ustawienia::TNaglowekUstawien n;
        n.Left = p.Plik.left();
        n.Top = p.Plik.top();
        n.Width = p.Plik.width();
        n.Height = p.Plik.height();
        n.SzerokoscDrzewa = 137;
        o.OknoGlowne = n;
        const QString plik = Vtl(QStringLiteral("ekran.vtl"));
        ASSERT_TRUE(Ustawienia::ZapiszObszar(plik, o, TStronaKodowa::cp1250).Ok);
        TOkno okno(Ini(QStringLiteral("e")));
        okno.show();
        QTest::qWait(10);
        okno.Laduj(plik);
        QCoreApplication::processEvents();
        const QRect f = okno.frameGeometry();
        EXPECT_TRUE(ekran.contains(f)) << f.x() << "," << f.y() << " " << f.width() << "x" << f.height();
        EXPECT_EQ(f.width(), std::min(p.Plik.width(), ekran.width()));
        EXPECT_EQ(f.height(), std::min(p.Plik.height(), ekran.height()));
        okno.close();
    }
}

TEST_F(DrzewoUstawieniaTest, LoadingWhileASupplyWindowIsMaximisedKeepsTheFilesLayout)
{
    const QString plik = Vtl(QStringLiteral("kaskada.vtl"));
    QList<QRect> kaskada;
    {
        TOkno okno(Ini(QStringLiteral("m")));
        okno.show();
        okno.resize(1200, 900);
        Zbuduj(okno);
        for (int i = 0; i < 4; ++i) {
            Pod(Zasilacz(okno, i))->setGeometry(20 * i, 25 * i, 420 + 10 * i, 380 + 5 * i);
            kaskada << Pod(Zasilacz(okno, i))->geometry();
        }
        okno.Plik = plik;
        okno.MiZasilaczZapiszClick();
        okno.close();
    }
    TOkno okno(Ini(QStringLiteral("m")));
    okno.show();
    okno.resize(1200, 900);
    Zbuduj(okno);
    Pod(Zasilacz(okno, 1))->showMaximized();
    QCoreApplication::processEvents();
    okno.Plik = plik;
    okno.MiZasilaczWczytajClick();
    QCoreApplication::processEvents();
    // Only the loaded windows stand, each normal, framed, and where the file put it.
    ASSERT_EQ(okno.ObszarOkien->subWindowList().size(), 4);
    ASSERT_EQ(Okna(okno).size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        QMdiSubWindow *p = Pod(Zasilacz(okno, i));
        EXPECT_FALSE(p->isMaximized() || p->isMinimized());
        EXPECT_FALSE(p->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(p->geometry(), kaskada[i]);
    }
    okno.grab().save(qEnvironmentVariable("VANTREL_BINARY_DIR") + QStringLiteral("/wczytanie_przy_maksymalnym.png"));

    // A supply added while one is maximised comes up in the workspace's maximised mode; back
    // to normal, every window has its own size again, none the maximised one's.
    Pod(Zasilacz(okno, 0))->showMaximized();
    QCoreApplication::processEvents();
    TFormZasilacz *nowy = okno.DodajZasilacz(QStringLiteral("Nowy"), 9, 1000, nullptr);
    QCoreApplication::processEvents();
    for (QMdiSubWindow *p : okno.ObszarOkien->subWindowList())
        if (p->isMaximized())
            p->showNormal();
    QCoreApplication::processEvents();
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(Pod(Zasilacz(okno, i))->geometry(), kaskada[i]) << i;
    EXPECT_EQ(Pod(Zasilacz(okno, 0))->geometry(), kaskada[0]);
    const QSize projekt = Pod(nowy)->sizeHint().expandedTo(Pod(nowy)->minimumSize());
    EXPECT_EQ(Pod(nowy)->size(), projekt);
    okno.close();
}

TEST_F(DrzewoUstawieniaTest, DamagedFileWarnsAndKeepsWhatCameBefore)
{
    const QString plik = Vtl(QStringLiteral("uszkodzony.vtl"));
    {
        TOkno okno(Ini(QStringLiteral("zapis")));
        okno.show();
        Zbuduj(okno);
        ASSERT_TRUE(okno.ZapiszUstawienia(plik));
        okno.close();
    }
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray dane = f.readAll();
    dane[3 * 227 + 5] = char(dane[3 * 227 + 5] ^ 0x20);   // a name byte of the third supply
    f.seek(0);
    f.write(dane);
    f.close();

    // Through the menu.
    TOkno okno(Ini());
    okno.show();
    okno.Plik = plik;
    OdpowiedzNaKomunikat();
    okno.MiZasilaczWczytajClick();
    EXPECT_EQ(Komunikaty, QStringList{QStringLiteral("Plik ustawień jest uszkodzony!")});
    EXPECT_EQ(Opis(okno.Drzewo), QStringLiteral("Hala[GARNET,EMBER]"));
    okno.close();

    // At the start the warning is shown as well.
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Program/JezykAktywny"), 2);
    }
    TOkno drugie(Ini());
    OdpowiedzNaKomunikat();
    drugie.show();
    ASSERT_TRUE(Czekaj([&] { return Komunikaty.size() == 2; }));
    EXPECT_EQ(Komunikaty[1], QStringLiteral("Settings file damaged!"));
    EXPECT_EQ(Okna(drugie).size(), 2);
    drugie.close();
}

TEST_F(DrzewoUstawieniaTest, WindowsGiveTheWorkspaceModelAndAreBuiltFromIt)
{
    TOkno okno(Ini());
    okno.show();
    Zbuduj(okno);
    const Ustawienia::TObszar o = okno.Obszar();
    ASSERT_EQ(o.Zasilacze.size(), 4);
    ASSERT_EQ(o.Drzewo.size(), 4);
    EXPECT_EQ(o.Drzewo[0].Nazwa, QStringLiteral("Hala"));
    EXPECT_TRUE(o.Drzewo[0].Rozwiniety);
    EXPECT_EQ(o.Drzewo[0].Zasilacze, (QVector<int>{0, 1}));
    EXPECT_EQ(o.Drzewo[1].Nazwa, QStringLiteral("Pusta"));
    EXPECT_EQ(o.Grupa(1), QStringLiteral("Hala"));
    EXPECT_EQ(o.Zasilacze[1].Nazwa, QStringLiteral("EMBER"));
    EXPECT_EQ(o.Zasilacze[1].PodgladOkres, 500u);
    const TKonfigLacza tcp = Zasilacz(okno, 0)->Urzadzenie()->Lacze()->Konfig();
    EXPECT_EQ(tcp.TcpPortKom, PortA);
    EXPECT_EQ(tcp.Przerwa, 15u);
    EXPECT_EQ(o.Zasilacze[2].Lacze, tcp);
    TKonfigLacza com = TKonfigLacza::Szeregowa(5, 1, 9600, 400);
    com.Powtorz = 0; // a new link's own
    EXPECT_EQ(o.Zasilacze[3].Lacze, com);
    EXPECT_EQ(o.Zasilacze[3].Adres, 7);
    EXPECT_TRUE(o.Zasilacze[3].Okno.Widoczne);
    EXPECT_GT(o.Zasilacze[3].Okno.Width, 0);

    // Another main window (its own master) built from the model: the same tree, links made from
    // the values, and the model it gives back is the one it was built from.
    TOkno drugie(Ini(QStringLiteral("b")));
    drugie.show();
    drugie.ZbudujObszar(o);
    EXPECT_EQ(Opis(drugie.Drzewo), Opis(okno.Drzewo));
    const Ustawienia::TObszar z = drugie.Obszar();
    EXPECT_EQ(z.Zasilacze, o.Zasilacze);
    EXPECT_EQ(z.Drzewo, o.Drzewo);
    drugie.close();
    okno.close();
}

TEST_F(DrzewoUstawieniaTest, ImpossibleRecordWarnsAndKeepsWhatCameBefore)
{
    // Two good supplies, then one at address 0: the program's damaged-file warning, the good
    // ones stay.
    Ustawienia::TZasilaczUstawien z;
    z.TypLacza = Ustawienia::KLaczeTcp;
    z.TcpAdres = QStringLiteral("127.0.0.1");
    z.TcpPort = PortA;
    z.Nazwa = QStringLiteral("pierwszy");
    z.Adres = 1;
    Ustawienia::TZasilaczUstawien drugi = z;
    drugi.Nazwa = QStringLiteral("drugi");
    drugi.Adres = 2;
    Ustawienia::TZasilaczUstawien zly = z;
    zly.Nazwa = QStringLiteral("zly");
    zly.Adres = 0;
    const QString plik = Vtl(QStringLiteral("zly.vtl"));
    ASSERT_TRUE(Ustawienia::ZapiszUstawienia(plik, {}, {z, drugi, zly, z}, TStronaKodowa::cp1250).Ok);

    TOkno okno(Ini());
    okno.show();
    okno.Plik = plik;
    OdpowiedzNaKomunikat();
    okno.MiZasilaczWczytajClick();
    EXPECT_EQ(Komunikaty, QStringList{QStringLiteral("Plik ustawień jest uszkodzony!")});
    EXPECT_EQ(Opis(okno.Drzewo), QStringLiteral("pierwszy drugi"));
    EXPECT_EQ(Okna(okno).size(), 2);
    okno.close();
}

TEST_F(DrzewoUstawieniaTest, FilesThatCannotBeOpened)
{
    // At the start: silent, an empty workspace.
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Program/NazwaPlikuUstawien"), Vtl(QStringLiteral("brak.vtl")));
    }
    TOkno okno(Ini());
    okno.show();
    QTest::qWait(30);
    EXPECT_EQ(okno.Drzewo->topLevelItemCount(), 0);
    EXPECT_TRUE(Komunikaty.isEmpty());
    // Through the menu: an error box with the system's text; the name is remembered all the same.
    okno.Plik = Vtl(QStringLiteral("brak.vtl"));
    OdpowiedzNaKomunikat();
    okno.MiZasilaczWczytajClick();
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_FALSE(Komunikaty[0].isEmpty());
    // Saving into a folder that does not exist.
    okno.Plik = Vtl(QStringLiteral("nie/ma/tu.vtl"));
    OdpowiedzNaKomunikat();
    okno.MiZasilaczZapiszClick();
    ASSERT_EQ(Komunikaty.size(), 2);
    EXPECT_EQ(okno.NazwaPlikuUstawien, okno.Plik);
    // Cancelled dialogs change nothing.
    okno.Plik.clear();
    okno.MiZasilaczZapiszClick();
    okno.MiZasilaczWczytajClick();
    EXPECT_EQ(okno.NazwaPlikuUstawien, Vtl(QStringLiteral("nie/ma/tu.vtl")));
    okno.close();
}

TEST_F(DrzewoUstawieniaTest, NewSupplyThroughTheConnectionDialog)
{
    TOkno okno(Ini());
    okno.show();
    QTreeWidgetItem *g = okno.Drzewo->DodajGrupe(QStringLiteral("Rozdzielnia"));
    const auto wypelnij = [this](const QString &ANazwa, int AAdres) {
        PrzyOknieModalnym([this, ANazwa, AAdres](QWidget *AOkno) {
            auto *d = qobject_cast<TDlgModbusKonfig *>(AOkno);
            if (!d) {
                AOkno->close();
                return;
            }
            d->EdNazwa->setText(ANazwa);
            d->EdAdres->setValue(AAdres);
            d->CmbTyp->setCurrentIndex(tlMbRtuTcp);
            d->CmbTypClick();
            d->EdTcpAdres->setText(QStringLiteral("127.0.0.1"));
            d->EdTcpPortKom->setValue(PortA);
            d->BtnOK->click();
            if (d->isVisible())
                d->reject();
        });
    };
    // From the main menu: always the top level.
    okno.Drzewo->setCurrentItem(g);
    wypelnij(QStringLiteral("Pierwszy"), 1);
    okno.MiZasilaczNowyClick();
    EXPECT_EQ(Opis(okno.Drzewo), QStringLiteral("Rozdzielnia-[] Pierwszy"));
    // From the context menu over the group: into it.
    okno.Drzewo->PmDrzewoPopup(okno.Drzewo->visualItemRect(g).center());
    wypelnij(QStringLiteral("Drugi"), 2);
    okno.Drzewo->PmNowyZasilacz->trigger();
    EXPECT_EQ(Opis(okno.Drzewo), QStringLiteral("Rozdzielnia-[Drugi] Pierwszy"));
    ASSERT_EQ(Okna(okno).size(), 2);
    TFormZasilacz *drugi = Zasilacz(okno, 1);
    EXPECT_EQ(drugi->Urzadzenie()->Adres(), 2);
    EXPECT_EQ(drugi->Urzadzenie()->Lacze(), Zasilacz(okno, 0)->Urzadzenie()->Lacze());
    EXPECT_EQ(drugi->NazwaGrupy(), QStringLiteral("Rozdzielnia"));
    // The dialog keeps its last values; Cancel creates nothing.
    EXPECT_EQ(okno.DlgModbusKonfig->NazwaUrzadzenia, QStringLiteral("Drugi"));
    PrzyOknieModalnym([](QWidget *AOkno) { AOkno->close(); });
    okno.MiZasilaczNowyClick();
    EXPECT_EQ(Okna(okno).size(), 2);

    // The device answers through the link the dialog made.
    drugi->ActPodgladExecute();
    EXPECT_TRUE(Czekaj([&] { return drugi->Podglad().Aktualne() && drugi->Podglad().Cykl() > 0; }));

    // Closing a window removes its node and empties its slot; a new supply takes that slot.
    Pod(Zasilacz(okno, 0))->close();
    EXPECT_EQ(Opis(okno.Drzewo), QStringLiteral("Rozdzielnia-[Drugi]"));
    EXPECT_EQ(okno.ListaZasilaczy.value(0), nullptr);
    wypelnij(QStringLiteral("Trzeci"), 3);
    okno.MiZasilaczNowyClick();
    EXPECT_EQ(Zasilacz(okno, 0)->windowTitle(), QStringLiteral("Trzeci"));
    // Deleting the group takes its supplies with it.
    okno.Drzewo->PmDrzewoPopup(okno.Drzewo->visualItemRect(g).center());
    okno.Drzewo->PmUsun->trigger();
    EXPECT_EQ(Opis(okno.Drzewo), QStringLiteral("Trzeci"));
    EXPECT_EQ(okno.ListaZasilaczy.value(1), nullptr);
    ASSERT_TRUE(Czekaj([&] { return okno.ObszarOkien->subWindowList().size() == 1; }));
    okno.close();
}

TEST_F(DrzewoUstawieniaTest, ArrangingTheWindows)
{
    // Large enough for two rows and columns of windows at their minimum (the next test takes the
    // cells below it); the area measured without scroll bars, as it is once the windows fit.
    TOkno okno(Ini());
    okno.show();
    okno.resize(1200, 1000);
    TMbLacze *tcp = okno.Master()->UtworzLacze(QStringLiteral("127.0.0.1"), PortA, 2023, 300, nullptr);
    QList<QMdiSubWindow *> pod;
    for (int i = 0; i < 3; ++i)
        pod << Pod(okno.DodajZasilacz(QStringLiteral("Z%1").arg(i), quint8(i + 1), 1000, tcp));
    QCoreApplication::processEvents();
    const QSize obszar = okno.ObszarOkien->contentsRect().size();
    const int W = obszar.width(), H = obszar.height();

    // Left edges 0, 10 and half the width: two columns, two rows; one window was maximised.
    pod[0]->setGeometry(0, 0, 200, 150);
    pod[1]->setGeometry(10, H / 2 + 5, 200, 150);
    pod[2]->setGeometry(W / 2, 0, 200, 150);
    pod[1]->showMaximized();
    okno.MiOknaWyrownajClick();
    const int w = W / 2, h = H / 2;
    EXPECT_FALSE(pod[1]->isMaximized());
    EXPECT_EQ(pod[0]->geometry(), QRect(0, 0, w, h));
    EXPECT_EQ(pod[1]->geometry(), QRect(0, h, w, H - h - 4));
    EXPECT_EQ(pod[2]->geometry(), QRect(w, 0, W - w - 4, h));

    // A minimised window next to a maximised one: both end up normal in their cells.
    pod[0]->showMinimized();
    pod[2]->showMaximized();
    okno.MiOknaWyrownajClick();
    for (QMdiSubWindow *p : pod)
        EXPECT_FALSE(p->isMinimized() || p->isMaximized());
    EXPECT_EQ(pod[1]->geometry(), QRect(0, h, w, H - h - 4));

    // A single window: one cell over the whole area less 4 pixels; empty slots are skipped.
    pod[0]->close();
    pod[1]->close();
    ASSERT_TRUE(Czekaj([&] { return okno.ObszarOkien->subWindowList().size() == 1; }));
    pod[2]->showMinimized();
    okno.MiOknaWyrownajClick();
    EXPECT_FALSE(pod[2]->isMinimized());
    EXPECT_EQ(pod[2]->geometry(), QRect(0, 0, W - 4, H - 4));

    // Tiling in the chosen direction.
    QMdiSubWindow *drugie = Pod(okno.DodajZasilacz(QStringLiteral("Z9"), 9, 1000, tcp));
    // The new window took the first empty slot, so it comes first.
    okno.MiOknaPoziomoClick();
    EXPECT_EQ(drugie->geometry(), QRect(0, 0, W, H / 2));
    EXPECT_EQ(pod[2]->geometry(), QRect(0, H / 2, W, H - H / 2));
    okno.MiOknaPionowoClick();
    EXPECT_EQ(drugie->geometry(), QRect(0, 0, W / 2, H));
    EXPECT_EQ(pod[2]->geometry(), QRect(W / 2, 0, W - W / 2, H));

    // With every supply gone, "Wyrównaj" does nothing.
    pod[2]->close();
    drugie->close();
    ASSERT_TRUE(Czekaj([&] { return okno.ObszarOkien->subWindowList().isEmpty(); }));
    okno.MiOknaWyrownajClick();
    okno.close();
}

TEST_F(DrzewoUstawieniaTest, ArrangementsNeverCutAWindowBelowItsMinimum)
{
    TOkno okno(Ini());
    okno.show();
    okno.resize(1280, 800);
    TMbLacze *tcp = okno.Master()->UtworzLacze(QStringLiteral("127.0.0.1"), PortA, 2023, 300, nullptr);
    for (int n : {9, 12}) {
        SCOPED_TRACE(n);
        while (Okna(okno).size() < n)
            okno.DodajZasilacz(QStringLiteral("Z%1").arg(Okna(okno).size() + 1), quint8(Okna(okno).size() + 1), 1000, tcp);
        QCoreApplication::processEvents();
        const QList<TFormZasilacz *> okna = Okna(okno);
        // The frame carries the supply window's minimum.
        for (TFormZasilacz *o : okna) {
            EXPECT_GE(Pod(o)->minimumWidth(), TFormZasilacz::KRozmiarMinimalny.width());
            EXPECT_GE(Pod(o)->minimumHeight(), TFormZasilacz::KRozmiarMinimalny.height());
        }
        const struct { const char *Nazwa; std::function<void()> Uklad; } uklady[] = {
            {"poziomo", [&] { okno.MiOknaPoziomoClick(); }},
            {"pionowo", [&] { okno.MiOknaPionowoClick(); }},
            {"wyrownaj", [&] { okno.MiOknaWyrownajClick(); }},
        };
        for (const auto &u : uklady) {
            SCOPED_TRACE(u.Nazwa);
            u.Uklad();
            QCoreApplication::processEvents();
            QRect razem;
            for (int i = 0; i < okna.size(); ++i) {
                QMdiSubWindow *p = Pod(okna[i]);
                // The schematic whole: the supply window at least its minimum and inside its frame.
                EXPECT_GE(okna[i]->width(), TFormZasilacz::KRozmiarMinimalny.width()) << i;
                EXPECT_GE(okna[i]->height(), TFormZasilacz::KRozmiarMinimalny.height()) << i;
                EXPECT_TRUE(p->contentsRect().contains(okna[i]->geometry())) << i;
                for (int j = 0; j < i; ++j)
                    EXPECT_FALSE(p->geometry().intersects(Pod(okna[j])->geometry())) << i << " " << j;
                razem |= p->geometry();
            }
            // Past the area the area scrolls; what fits leaves no scroll bar.
            const QSize widok = okno.ObszarOkien->viewport()->size();
            const bool szerzej = razem.width() > widok.width(), wyzej = razem.height() > widok.height();
            EXPECT_EQ(okno.ObszarOkien->horizontalScrollBar()->isVisible(), szerzej);
            EXPECT_EQ(okno.ObszarOkien->verticalScrollBar()->isVisible(), wyzej);
            EXPECT_TRUE(szerzej || wyzej) << "9 and 12 windows do not fit 1280 x 800";
            okno.grab().save(qEnvironmentVariable("VANTREL_BINARY_DIR") + QStringLiteral("/uklad_%1_%2.png").arg(n).arg(QLatin1String(u.Nazwa)));
        }
    }
    okno.close();
}

TEST_F(DrzewoUstawieniaTest, ClickingTheSplitterCollapsesAndRestoresTheTreePanel)
{
    TOkno okno(Ini());
    okno.show();
    okno.Splitter->setSizes({150, 600});
    QSplitterHandle *uchwyt = okno.Splitter->handle(1);
    ASSERT_NE(qobject_cast<TUchwytSplittera *>(uchwyt), nullptr);
    QTest::mouseClick(uchwyt, Qt::LeftButton, {}, uchwyt->rect().center());
    EXPECT_EQ(okno.Splitter->sizes().value(0), 0);
    EXPECT_EQ(okno.FSzerokoscListy, 150);
    QTest::mouseClick(uchwyt, Qt::LeftButton, {}, uchwyt->rect().center());
    EXPECT_EQ(okno.Splitter->sizes().value(0), 150);
    // A panel narrower than 20 comes back at 100 when the remembered width is below 50.
    okno.Splitter->setSizes({15, 735});
    okno.FSzerokoscListy = 40;
    okno.SplitterClick();
    EXPECT_EQ(okno.Splitter->sizes().value(0), 100);
    okno.close();
}

TEST_F(DrzewoUstawieniaTest, DemoWorkspaceShowsTheSimulatedFleetLive)
{
    TOkno okno(Ini());
    okno.Demo = true;
    okno.show();
    ASSERT_TRUE(Czekaj([&] { return Okna(okno).size() >= 7; }));
    // The tree is the demo workspace as written, names and all; the serial line is there when
    // the simulator got its pseudo-terminal.
    Ustawienia::TDemo demo;
    if (Okna(okno).size() > 7)
        demo.PortCom = 1;
    QStringList czesci;
    for (const Ustawienia::TWezelDrzewa &w : Ustawienia::DrzewoDemo(demo)) {
        if (!w.Grupa) {
            czesci << w.Zasilacz.Nazwa;
            continue;
        }
        QStringList d;
        for (const Ustawienia::TWezelDrzewa &c : w.Dzieci)
            d << c.Zasilacz.Nazwa;
        czesci << w.Nazwa + (w.Rozwiniety ? QString() : QStringLiteral("-")) + u'[' + d.join(u',') + u']';
    }
    EXPECT_EQ(Opis(okno.Drzewo), czesci.join(u' '));
    EXPECT_GE(okno.Drzewo->topLevelItemCount(), 3);
    // The remembered workspace is left alone.
    EXPECT_TRUE(okno.NazwaPlikuUstawien.isEmpty());
    // Every window shows a fresh reading soon.
    for (TFormZasilacz *z : Okna(okno))
        EXPECT_TRUE(Czekaj([&] { return z->ActPodglad->isChecked() && z->Podglad().Aktualne() && z->Podglad().Cykl() > 0; }, 8000))
            << z->windowTitle().toStdString();

    // The picture of a populated workspace: the supply on battery in trouble, one with its
    // preview off, the active window and a drop marker.
    okno.resize(1100, 720);
    TFormZasilacz *wylaczony = Okna(okno).value(3);
    wylaczony->ActPodgladExecute();
    EXPECT_TRUE(Czekaj([&] { return Okna(okno).value(6)->Status() & stAwaria; }));
    okno.MiOknaWyrownajClick();
    okno.ObszarOkien->setActiveSubWindow(Pod(Okna(okno).value(0)));
    TDrzewoZasilaczy *d = okno.Drzewo;
    d->setCurrentItem(d->topLevelItem(2));
    d->DrzewoDragOver(d->visualItemRect(d->topLevelItem(1)).center());
    QTest::qWait(300);
    okno.grab().save(qEnvironmentVariable("VANTREL_BINARY_DIR") + QStringLiteral("/drzewo_demo.png"));
    d->UsunZnacznik();
    okno.close();
}
