#include "FormProgramMM.h"

#include "FormAbout.h"
#include "DlgModbusKonfig.h"
#include "DlgPreferencje.h"
#include "DrzewoSplitter.h"
#include "FormFlota.h"
#include "FormListaZdarzen.h"
#include "MagazynProgramu.h"
#include "MbLacze.h"
#include "MbUrzadzenie.h"
#include "Powiadomienia.h"
#include "Jezyki.h"
#include "Komunikaty.h"
#include "Modbus.h"
#include "OknoDiagnostyki.h"
#include "OknoModbusInfo.h"
#include "MenuMnemoniki.h"
#include "WykresyPanel.h"
#include "Obszar.h"
#include "PlikUstawien.h"
#include "PolaczeniaUstawien.h"
#include "PortySzeregowe.h"
#include "Preferencje.h"
#include "Rozmieszczenie.h"
#include "Symulator.h"
#include "UstawieniaDemo.h"
#include "ZasilaczOkno.h"
#include "FormZasilacz.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>

namespace {
const int SzerokoscDrzewa = 137;
const int SzerokoscUchwytu = 5;
const int OkresTimeraGlownego = 1000;
const int KOkresMalowania = 100; // ms between two paintings of a workspace being loaded
// The demo's serial line: a port number past the fixed device rule, so it never hides a real port.
const quint8 KPortDemo = 199;   // COM200

// A minimised or maximised supply window is saved with the place it returns to: the last
// geometry it had in the normal state. (Restoring it to ask would maximise another window in
// its place, as the workspace keeps one window maximised once one is.)
class TPamiecPolozenia : public QObject
{
public:
    explicit TPamiecPolozenia(QMdiSubWindow *AOkno) : QObject(AOkno), FOkno(AOkno)
    {
        AOkno->setProperty(KWlasnosc, AOkno->geometry());
        AOkno->installEventFilter(this);
    }
    static QRect Normalne(QMdiSubWindow *AOkno)
    {
        const QVariant g = AOkno->property(KWlasnosc);
        if (!(AOkno->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) || !g.isValid())
            return AOkno->geometry();
        return g.toRect();
    }

protected:
    bool eventFilter(QObject *AObiekt, QEvent *AEvent) override
    {
        // The state changes before the geometry does, so a minimised or maximised geometry
        // never gets here.
        if (AObiekt == FOkno && (AEvent->type() == QEvent::Move || AEvent->type() == QEvent::Resize)
            && !(FOkno->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
            FOkno->setProperty(KWlasnosc, FOkno->geometry());
        return false;
    }

private:
    static constexpr const char *KWlasnosc = "vantrelGeometriaNormalna";
    QMdiSubWindow *FOkno;
};

// AKlawisze, then the platform's keys of AStandard that are not among them.
QList<QKeySequence> BezPowtorzen(QList<QKeySequence> AKlawisze, QKeySequence::StandardKey AStandard)
{
    for (const QKeySequence &k : QKeySequence::keyBindings(AStandard))
        if (!AKlawisze.contains(k))
            AKlawisze.append(k);
    return AKlawisze;
}

QMdiSubWindow *PodOkno(TZasilaczOkno *AOkno)
{
    QWidget *w = AOkno ? AOkno->Okno() : nullptr;
    return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
}

} // namespace

TFormProgramMM::TFormProgramMM(const QString &APlikIni, QWidget *AParent)
    : QMainWindow(AParent), FPlikIni(APlikIni.isEmpty() ? TPreferencje::SciezkaIni() : APlikIni)
{
    setObjectName(QStringLiteral("FormProgramMM"));
    // The program's name; never translated.
    setWindowTitle(QStringLiteral("Vantrel"));

    auto *splitter = new TSplitterDrzewa(Qt::Horizontal, this);
    splitter->OnKlik = [this] { SplitterClick(); };
    Splitter = splitter;
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setHandleWidth(SzerokoscUchwytu);
    Splitter->setChildrenCollapsible(true);

    PanelPodDrzewo = new QFrame(Splitter);
    PanelPodDrzewo->setObjectName(QStringLiteral("PanelPodDrzewo"));
    PanelPodDrzewo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelPodDrzewo->setLineWidth(2);
    QPalette p = PanelPodDrzewo->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    PanelPodDrzewo->setPalette(p);
    PanelPodDrzewo->setAutoFillBackground(true);
    // The splitter may make it as narrow as the user likes (a click restores it).
    PanelPodDrzewo->setMinimumWidth(1);
    auto *ukladPanelu = new QVBoxLayout(PanelPodDrzewo);
    ukladPanelu->setContentsMargins(2, 2, 2, 2);
    ukladPanelu->setSpacing(0);

    Drzewo = new TDrzewoZasilaczy(PanelPodDrzewo);
    Drzewo->NowyZasilacz = [this](QTreeWidgetItem *AGrupa) { NowyZasilacz(AGrupa); };
    Drzewo->WywalMnie = [this](TZasilaczOkno *AOkno) { WywalMnie(AOkno); };
    Drzewo->Diagnostyka = [this](TZasilaczOkno *AOkno) {
        auto *okno = dynamic_cast<TFormZasilacz *>(AOkno);
        TMbUrzadzenie *u = okno ? okno->Urzadzenie() : nullptr;
        if (u && u->Lacze())
            PokazDiagnostykeLacza(u->Lacze(), this);
        else
            QMessageBox::information(this, windowTitle(), tr("Ten zasilacz nie jest podłączony do żadnego łącza."));
    };
    ukladPanelu->addWidget(Drzewo);

    ObszarOkien = new QMdiArea(Splitter);
    ObszarOkien->setObjectName(QStringLiteral("ObszarOkien"));
    ObszarOkien->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ObszarOkien->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    Splitter->addWidget(PanelPodDrzewo);
    Splitter->addWidget(ObszarOkien);
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    setCentralWidget(Splitter);

    FormFlota = new TFormFlota(this);
    FormFlota->Zasilacze = [this] {
        QList<TFormZasilacz *> l;
        for (TZasilaczOkno *z : ListaZasilaczy)
            if (auto *o = dynamic_cast<TFormZasilacz *>(z))
                l.append(o);
        return l;
    };
    FormFlota->Grupy = [this] {
        QHash<const TFormZasilacz *, QString> g;
        const auto drzewo = Drzewo->GrupyOkien();
        for (auto it = drzewo.begin(); it != drzewo.end(); ++it)
            if (auto *o = dynamic_cast<const TFormZasilacz *>(it.key()))
                g.insert(o, it.value());
        return g;
    };
    FormFlota->PokazOkno = [this](TFormZasilacz *AOkno) { PokazZasilacz(AOkno); };
    DokFlota = new QDockWidget(this);
    DokFlota->setObjectName(QStringLiteral("DokFlota"));
    DokFlota->setWidget(FormFlota);
    addDockWidget(Qt::BottomDockWidgetArea, DokFlota);
    DokFlota->hide();

    Powiadomienia = new TPowiadomienia(QDBusConnection::sessionBus(), this);
    {
        QSettings ini(FPlikIni, QSettings::IniFormat);
        Powiadomienia->UstawWlaczone(TPreferencje::Powiadomienia(ini));
    }
    // The registration dialogs of every supply window start where the last one ended.
    TPanelWykresow::FolderPlikow = [ini = FPlikIni] {
        QSettings s(ini, QSettings::IniFormat);
        return TPreferencje::Folder(s, TPreferencje::rpRejestracja);
    };
    TPanelWykresow::PlikWybrany = [ini = FPlikIni](const QString &APlik) {
        QSettings s(ini, QSettings::IniFormat);
        TPreferencje::ZapamietajFolder(s, TPreferencje::rpRejestracja, APlik);
    };
    Powiadomienia->OnKlikniecie = [this](const void *AKlucz) {
        for (TZasilaczOkno *z : ListaZasilaczy)
            if (z && z == AKlucz) {
                showNormal();
                raise();
                activateWindow();
                PokazZasilacz(dynamic_cast<TFormZasilacz *>(z));
            }
    };

    UtworzMenu();
    Przetlumacz();

    // Client area of 846 by 522 pixels below the menu.
    resize(846, 522 + menuBar()->sizeHint().height());
    Splitter->setSizes({SzerokoscDrzewa, 846 - SzerokoscDrzewa - SzerokoscUchwytu});

    TimerGlowny = new QTimer(this);
    TimerGlowny->setObjectName(QStringLiteral("TimerGlowny"));
    TimerGlowny->setInterval(OkresTimeraGlownego);
    connect(TimerGlowny, &QTimer::timeout, this, &TFormProgramMM::TimerGlownyTimer);
    TimerGlowny->start();

    // Created after the windows, so the supply windows (and their devices) go before it.
    FMaster = new TMbMaster(this);
    FMaster->setObjectName(QStringLiteral("Master"));
    // Every device gets its connection status window.
    UzyjOknaModbusInfo(*FMaster, [this](TMbUrzadzenie *AUrzadzenie) {
        if (AUrzadzenie && AUrzadzenie->Lacze())
            PokazDiagnostykeLacza(AUrzadzenie->Lacze(), this);
    });

    // Created hidden now and shown on demand.
    FormAbout = new TFormAbout(this);
    FormListaZdarzen = new TFormListaZdarzen(this);
}

TFormProgramMM::~TFormProgramMM()
{
    // The supply windows go first, while the list and the tree that they report to still stand.
    delete ObszarOkien;
    ObszarOkien = nullptr;
    // Windows taken out of the workspace by a load wait for their deferred release; the master
    // they are attached to goes next, so they go now.
    for (const QPointer<QMdiSubWindow> &pod : std::as_const(FUsunietePodOkna))
        delete pod.data();
}

void TFormProgramMM::UtworzMenu()
{
    QMenuBar *menu = menuBar();
    menu->setObjectName(QStringLiteral("MainMenu"));

    MiZasilacze = menu->addMenu(QString());
    MiZasilacze->setObjectName(QStringLiteral("MiZasilacze"));
    MiZasilaczNowy = MiZasilacze->addAction(QString(), this, &TFormProgramMM::MiZasilaczNowyClick);
    MiZasilaczNowy->setObjectName(QStringLiteral("MiZasilaczNowy"));
    MiZasilacze->addSeparator();
    MiZasilaczWczytaj = MiZasilacze->addAction(QString(), this, &TFormProgramMM::MiZasilaczWczytajClick);
    MiZasilaczWczytaj->setObjectName(QStringLiteral("MiZasilaczWczytaj"));
    MiZasilaczZapisz = MiZasilacze->addAction(QString(), this, &TFormProgramMM::MiZasilaczZapiszClick);
    MiZasilaczZapisz->setObjectName(QStringLiteral("MiZasilaczZapisz"));
    MiZasilacze->addSeparator();
    MiPreferencje = MiZasilacze->addAction(QString(), this, &TFormProgramMM::MiPreferencjeClick);
    MiPreferencje->setObjectName(QStringLiteral("MiPreferencje"));
    MiPreferencje->setMenuRole(QAction::PreferencesRole);
    MiZasilacze->addSeparator();
    MiZasilaczWyjscie = MiZasilacze->addAction(QString(), this, &QWidget::close);
    MiZasilaczWyjscie->setObjectName(QStringLiteral("MiZasilaczWyjscie"));
    // The desktop's usual keys.
    MiZasilaczWczytaj->setShortcut(QKeySequence::Open);
    MiZasilaczZapisz->setShortcut(QKeySequence::Save);
    // Some desktops give Quit no key of their own.
    MiZasilaczWyjscie->setShortcuts(QKeySequence::keyBindings(QKeySequence::Quit).isEmpty()
                                        ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)}
                                        : QKeySequence::keyBindings(QKeySequence::Quit));
    MiZasilaczWyjscie->setMenuRole(QAction::QuitRole);
    AkNastepneOkno = new QAction(this);
    AkNastepneOkno->setObjectName(QStringLiteral("AkNastepneOkno"));
    AkNastepneOkno->setShortcuts(BezPowtorzen({QKeySequence(Qt::CTRL | Qt::Key_Tab)}, QKeySequence::NextChild));
    connect(AkNastepneOkno, &QAction::triggered, this, [this] { ObszarOkien->activateNextSubWindow(); });
    AkPoprzednieOkno = new QAction(this);
    AkPoprzednieOkno->setObjectName(QStringLiteral("AkPoprzednieOkno"));
    AkPoprzednieOkno->setShortcuts(
        BezPowtorzen({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)}, QKeySequence::PreviousChild));
    connect(AkPoprzednieOkno, &QAction::triggered, this, [this] { ObszarOkien->activatePreviousSubWindow(); });
    AkPodglad = new QAction(this);
    AkPodglad->setObjectName(QStringLiteral("AkPodglad"));
    AkPodglad->setShortcut(QKeySequence(Qt::Key_F5));
    connect(AkPodglad, &QAction::triggered, this, [this] {
        QMdiSubWindow *pod = ObszarOkien->activeSubWindow();
        if (auto *o = pod ? qobject_cast<TFormZasilacz *>(pod->widget()) : nullptr)
            o->ActPodgladExecute();
    });
    for (QAction *a : {AkNastepneOkno, AkPoprzednieOkno, AkPodglad}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }

    MiOkna = menu->addMenu(QString());
    MiOkna->setObjectName(QStringLiteral("MiOkna"));
    MiOknaPoziomo = MiOkna->addAction(QString(), this, &TFormProgramMM::MiOknaPoziomoClick);
    MiOknaPoziomo->setObjectName(QStringLiteral("MiOknaPoziomo"));
    MiOknaPionowo = MiOkna->addAction(QString(), this, &TFormProgramMM::MiOknaPionowoClick);
    MiOknaPionowo->setObjectName(QStringLiteral("MiOknaPionowo"));
    MiOknaWyrownaj = MiOkna->addAction(QString(), this, &TFormProgramMM::MiOknaWyrownajClick);
    MiOknaWyrownaj->setObjectName(QStringLiteral("MiOknaWyrownaj"));
    MiOkna->addSeparator();
    MiFlota = DokFlota->toggleViewAction();
    MiFlota->setObjectName(QStringLiteral("MiFlota"));
    MiOkna->addAction(MiFlota);

    // Languages under their native names, which are never translated.
    MiJezyk = menu->addMenu(QString());
    MiJezyk->setObjectName(QStringLiteral("MiJezyk"));
    GrupaJezykow = new QActionGroup(this);
    GrupaJezykow->setExclusive(true);
    for (int numer : KolejnoscMenuJezykow()) {
        const TJezyk *j = Jezyk(numer);
        QAction *a = MiJezyk->addAction(QString::fromUtf8(j->Menu));
        a->setObjectName(QStringLiteral("MiJezyk%1").arg(numer));
        a->setData(numer);
        a->setCheckable(true);
        GrupaJezykow->addAction(a);
    }
    connect(GrupaJezykow, &QActionGroup::triggered, this, &TFormProgramMM::MiJezykClick);

    MiPomoc = menu->addMenu(QString());
    MiPomoc->setObjectName(QStringLiteral("MiPomoc"));
    MiListaGARNET = MiPomoc->addAction(QString(), this, &TFormProgramMM::MiListaGARNETClick);
    MiListaGARNET->setObjectName(QStringLiteral("MiListaGARNET"));
    MiListaEMBER = MiPomoc->addAction(QString(), this, &TFormProgramMM::MiListaEMBERClick);
    MiListaEMBER->setObjectName(QStringLiteral("MiListaEMBER"));
    MiPomoc->addSeparator();
    MiAbout = MiPomoc->addAction(QString(), this, &TFormProgramMM::MiPomocClick);
    MiAbout->setObjectName(QStringLiteral("MiAbout"));
}

void TFormProgramMM::Przetlumacz()
{
    MiZasilacze->setTitle(tr("Zasilacze"));
    MiZasilaczNowy->setText(tr("Nowy zasilacz"));
    MiZasilaczWczytaj->setText(tr("Wczytaj ustawienia"));
    MiZasilaczZapisz->setText(tr("Zapisz ustawienia"));
    MiPreferencje->setText(tr("Preferencje…"));
    MiZasilaczWyjscie->setText(tr("Wyjście"));
    MiOkna->setTitle(tr("Okna"));
    MiOknaPoziomo->setText(tr("Poziomo"));
    MiOknaPionowo->setText(tr("Pionowo"));
    MiOknaWyrownaj->setText(tr("Wyrównaj"));
    DokFlota->setWindowTitle(tr("Flota"));
    MiFlota->setText(tr("Flota"));
    MiJezyk->setTitle(tr("Język"));
    MiPomoc->setTitle(tr("Pomoc"));
    MiListaGARNET->setText(tr("Lista awarii GARNET"));
    MiListaEMBER->setText(tr("Lista zdarzeń EN54"));
    MiAbout->setText(tr("O programie..."));
    // Mnemonics for the captions of this language, none alike within a menu.
    UstawMnemoniki(menuBar());
}

void TFormProgramMM::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Przetlumacz();
    QMainWindow::changeEvent(AEvent);
}

QAction *TFormProgramMM::MiJezykNumer(int ANumer) const
{
    for (QAction *a : GrupaJezykow->actions())
        if (a->data().toInt() == ANumer)
            return a;
    return nullptr;
}

int TFormProgramMM::SzerokoscPaneluDrzewa() const
{
    return PanelPodDrzewo->width();
}

int TFormProgramMM::SzerokoscSplittera() const
{
    return Splitter->handleWidth();
}

QLocale::Language TFormProgramMM::JezykSystemu() const
{
    return QLocale::system().language();
}

void TFormProgramMM::showEvent(QShowEvent *AEvent)
{
    QMainWindow::showEvent(AEvent);
    if (FPokazany)
        return;
    FPokazany = true;
    FormStorRestorePlacement();
    // After the window is up, so that a message about a damaged file has a window to sit on.
    if (Demo)
        QTimer::singleShot(0, this, &TFormProgramMM::UruchomDemo);
    if (!PlikiStartowe.isEmpty())
        QTimer::singleShot(0, this, &TFormProgramMM::OtworzPlikiStartowe);
    else if (!Demo && !NazwaPlikuUstawien.isEmpty())
        QTimer::singleShot(0, this, &TFormProgramMM::WczytajOstatnieUstawienia);
}

void TFormProgramMM::UstawZewnetrzne()
{
    if (!FZewnetrzne)
        return;
    const QRect g = geometry(), f = frameGeometry();
    const QMargins ramka(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    FRamkaZewnetrznych = ramka;
    const QRect wnetrze = FZewnetrzne->marginsRemoved(ramka);
    setGeometry(QRect(wnetrze.topLeft(), wnetrze.size().expandedTo(QSize(1, 1))));
    // Once a real frame was taken into account the window is the user's again.
    if (!ramka.isNull())
        FZewnetrzne.reset();
}

bool TFormProgramMM::event(QEvent *AEvent)
{
    const bool wynik = QMainWindow::event(AEvent);
    switch (AEvent->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WinIdChange:
        if (FZewnetrzne && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
            const QRect g = geometry(), f = frameGeometry();
            const QMargins ramka(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
            if (ramka != FRamkaZewnetrznych)
                UstawZewnetrzne();
        }
        break;
    default:
        break;
    }
    return wynik;
}

void TFormProgramMM::UsunOknaZasilaczy()
{
    FUsunietePodOkna.removeIf([](const QPointer<QMdiSubWindow> &APod) { return APod.isNull(); });
    for (QMdiSubWindow *pod : ObszarOkien->subWindowList())
        if (pod->isMaximized())
            pod->showNormal();
    for (TZasilaczOkno *z : QList<TZasilaczOkno *>(ListaZasilaczy)) {
        if (!z || !z->Okno())
            continue;
        QMdiSubWindow *pod = PodOkno(z);
        z->Okno()->close();
        WywalMnie(z);
        // Released later with its device, but out of the workspace now.
        if (pod) {
            pod->hide();
            ObszarOkien->removeSubWindow(pod);
            FUsunietePodOkna.append(pod);
        }
    }
    ListaZasilaczy.clear();
    Drzewo->Wyczysc();
}

void TFormProgramMM::UruchomDemo()
{
    // The simulator's converters on free loopback ports and its serial line on a pseudo-terminal
    // reached through a COM number of its own; the workspace written for exactly these.
    FSymulator = std::make_unique<TSymulator>(TSymKonfig::Demo());
    Ustawienia::TDemo demo;
    const int liniaA = std::max(0, FSymulator->Linia(QStringLiteral("A")));
    const int liniaB = std::max(0, FSymulator->Linia(QStringLiteral("B")));
    demo.TcpPortA = FSymulator->StartTcp(0, liniaA);
    demo.TcpPortB = FSymulator->StartTcp(0, liniaB);
    const int liniaC = FSymulator->Linia(QStringLiteral("C"));
    const QString pty = liniaC >= 0 ? FSymulator->StartPty(liniaC) : QString();
    if (!pty.isEmpty()) {
        TPortySzeregowe::Instancja().UstawNadpisanie(KPortDemo, pty);
        demo.PortCom = KPortDemo;
    }
    if (demo.TcpPortA == 0 || demo.TcpPortB == 0) {
        KomunikatBledu(tr("Nie udało się uruchomić symulowanych zasilaczy."));
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::tempPath();
    const QString plik = QDir(folder).filePath(QStringLiteral("demo.vtl"));
    // Its names are Polish: written and read in the Central European page whatever the locale.
    FStronaDemo = TStronaKodowa::cp1250;
    const Ustawienia::TWynikZapisu zapis = Ustawienia::ZapiszDemo(plik, demo, *FStronaDemo);
    if (!zapis.Ok) {
        FStronaDemo.reset();
        KomunikatBledu(zapis.Blad);
        return;
    }
    // The demo leaves the remembered workspace alone.
    try {
        WczytajUstawienia(plik);
    } catch (const std::exception &e) {
        FStronaDemo.reset();
        KomunikatBledu(QString::fromUtf8(e.what()));
        return;
    }
    FStronaDemo.reset();
    // The demo's file is no file of the user's: a save at exit asks where to.
    ObszarZapisany(QString());
    // A newcomer sees the fleet live at once.
    for (TZasilaczOkno *z : std::as_const(ListaZasilaczy))
        if (auto *okno = dynamic_cast<TFormZasilacz *>(z))
            if (!okno->ActPodglad->isChecked())
                okno->ActPodgladExecute();
}

void TFormProgramMM::FormStorRestorePlacement()
{
    QSettings ini(FPlikIni, QSettings::IniFormat);
    TPreferencje pref;
    pref.Odczytaj(ini, JezykSystemu());
    NazwaPlikuUstawien = pref.NazwaPlikuUstawien;
    JezykAktywny = static_cast<quint8>(pref.JezykAktywny);
    TJezyki::Instancja().UstawAktywny(JezykAktywny);
    if (QAction *a = MiJezykNumer(JezykAktywny))
        a->setChecked(true);
}

void TFormProgramMM::WczytajOstatnieUstawienia()
{
    // A remembered file that is gone means an empty workspace, not a message.
    if (!QFile::exists(NazwaPlikuUstawien))
        return;
    try {
        WczytajUstawienia(NazwaPlikuUstawien);
    } catch (...) {
        // The program starts with whatever was loaded up to the failure.
    }
}

TStronaKodowa TFormProgramMM::StronaKodowa() const
{
    if (FStronaDemo)
        return *FStronaDemo;
    QSettings ini(FPlikIni, QSettings::IniFormat);
    return WybierzStroneKodowa(ini.value(QStringLiteral("Program/StronaKodowa")).toString());
}

void TFormProgramMM::WczytajUstawienia(const QString &APlik)
{
    Drzewo->Wyczysc();
    const Ustawienia::TWczytanyObszar u = Ustawienia::WczytajObszar(APlik, StronaKodowa());
    if (!u.Otwarty)
        throw std::runtime_error(u.Blad.toStdString());
    ZbudujObszar(u.Obszar);
    ObszarZapisany(APlik);
    if (u.Uszkodzony)
        KomunikatOstrzezenia(tr("Plik ustawień jest uszkodzony!"));
}

void TFormProgramMM::ZbudujObszar(const Ustawienia::TObszar &AObszar)
{
    if (AObszar.OknoGlowne) {
        const Ustawienia::TNaglowekUstawien &n = *AObszar.OknoGlowne;
        if (n.Width > 0 && n.Height > 0) {
            // The file gives the outer rectangle. It stays whole on the screen it lies on (the
            // window's own when none): a smaller screen, or 150-200 % scaling, shrinks and moves it.
            QRect cel(n.Left, n.Top, n.Width, n.Height);
            QScreen *ekran = QGuiApplication::screenAt(cel.center());
            if (!ekran)
                ekran = QGuiApplication::screenAt(cel.topLeft());
            if (!ekran)
                ekran = screen();
            const QRect dostepne = ekran ? ekran->availableGeometry() : QRect();
            if (dostepne.isValid()) {
                cel.setSize(cel.size().boundedTo(dostepne.size()));
                cel.moveLeft(std::clamp(cel.left(), dostepne.left(), dostepne.right() + 1 - cel.width()));
                cel.moveTop(std::clamp(cel.top(), dostepne.top(), dostepne.bottom() + 1 - cel.height()));
            }
            FZewnetrzne = cel;
            FRamkaZewnetrznych = QMargins();
            UstawZewnetrzne();
        }
        const int szer = n.SzerokoscDrzewa;
        Splitter->setSizes({szer, std::max(1, Splitter->width() - szer - Splitter->handleWidth())});
    }

    const TMbLaczeEvent onKoniec = [this](TMbLacze *ALacze) { OnKoniecLacza(ALacze); };
    QVector<TFormZasilacz *> okna;
    // A large workspace takes seconds: the windows made so far are painted as it goes.
    QElapsedTimer odMalowania;
    odMalowania.start();
    // Shown without activating each (the workspace would activate every one in turn); the last
    // one made is activated once they all stand, as it was when each was.
    const QScopedValueRollback<bool> budowa(FBudujeObszar, true);
    for (const Ustawienia::TZasilaczObszaru &z : AObszar.Zasilacze) {
        TFormZasilacz *okno = DodajZasilacz(z.Nazwa, z.Adres, z.PodgladOkres, nullptr);
        Ustawienia::PolaczZasilacz(*FMaster, okno->Urzadzenie(), z.Lacze, onKoniec);
        if (QMdiSubWindow *pod = PodOkno(okno))
            if (z.Okno.Width > 0 && z.Okno.Height > 0)
                pod->setGeometry(z.Okno.Left, z.Okno.Top, z.Okno.Width, z.Okno.Height);
        okna.append(okno);
        if (odMalowania.elapsed() >= KOkresMalowania) {
            // No input meanwhile: the user acts on the workspace once it stands.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            odMalowania.restart();
        }
    }
    if (!okna.isEmpty())
        if (QMdiSubWindow *pod = PodOkno(okna.last()))
            ObszarOkien->setActiveSubWindow(pod);
    // The states once every window stands: the workspace maximises whichever window comes up
    // while one is maximised, so that one goes last.
    for (int i = 0; i < okna.size(); ++i)
        if (AObszar.Zasilacze[i].Okno.Stan == Ustawienia::soMinimalny)
            if (QMdiSubWindow *pod = PodOkno(okna[i]))
                pod->showMinimized();
    for (int i = 0; i < okna.size(); ++i)
        if (AObszar.Zasilacze[i].Okno.Stan == Ustawienia::soMaksymalny)
            if (QMdiSubWindow *pod = PodOkno(okna[i]))
                pod->showMaximized();
    for (const Ustawienia::TWezelObszaru &w : AObszar.Drzewo) {
        if (!w.Grupa) {
            Drzewo->DodajZasilacz(okna.value(w.Zasilacz));
            continue;
        }
        QTreeWidgetItem *g = Drzewo->DodajGrupe(w.Nazwa);
        for (int i : w.Zasilacze)
            Drzewo->DodajZasilacz(okna.value(i), g);
        if (w.Rozwiniety)
            g->setExpanded(true);
    }
}

Ustawienia::TObszar TFormProgramMM::Obszar() const
{
    Ustawienia::TObszar o;
    Ustawienia::TNaglowekUstawien n;
    n.SzerokoscDrzewa = quint16(std::max(0, Splitter->sizes().value(0)));
    QRect zewn = frameGeometry();
    if ((windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) && normalGeometry().isValid()) {
        const QRect g = geometry();
        zewn = normalGeometry().adjusted(zewn.left() - g.left(), zewn.top() - g.top(), zewn.right() - g.right(),
                                         zewn.bottom() - g.bottom());
    }
    n.Left = zewn.left();
    n.Top = zewn.top();
    n.Width = zewn.width();
    n.Height = zewn.height();
    o.OknoGlowne = n;

    const auto zasilacz = [](TZasilaczOkno *AOkno) {
        Ustawienia::TZasilaczObszaru z;
        auto *okno = dynamic_cast<TFormZasilacz *>(AOkno);
        QMdiSubWindow *pod = PodOkno(AOkno);
        z.Okno.Widoczne = okno && !(pod ? pod->isHidden() : okno->isHidden());
        if (!okno)
            return z;
        z.Nazwa = okno->windowTitle();
        const TMbUrzadzenie *urz = okno->Urzadzenie();
        z.Adres = urz->Adres();
        z.PodgladOkres = urz->PodgladOkres();
        if (const TMbLacze *l = urz->Lacze())
            z.Lacze = l->Konfig();
        const Qt::WindowStates stan = pod ? pod->windowState() : okno->windowState();
        const QRect g = pod ? TPamiecPolozenia::Normalne(pod) : okno->geometry();
        z.Okno.Left = g.left();
        z.Okno.Top = g.top();
        z.Okno.Width = g.width();
        z.Okno.Height = g.height();
        z.Okno.Stan = stan & Qt::WindowMinimized   ? Ustawienia::soMinimalny
                      : stan & Qt::WindowMaximized ? Ustawienia::soMaksymalny
                                                   : Ustawienia::soNormalny;
        return z;
    };
    for (int i = 0; i < Drzewo->topLevelItemCount(); ++i) {
        QTreeWidgetItem *w = Drzewo->topLevelItem(i);
        if (!TDrzewoZasilaczy::JestGrupa(w)) {
            o.DodajZasilacz(zasilacz(TDrzewoZasilaczy::Okno(w)));
            continue;
        }
        const int g = o.DodajGrupe(w->text(0), w->isExpanded());
        for (int c = 0; c < w->childCount(); ++c)
            o.DodajZasilacz(zasilacz(TDrzewoZasilaczy::Okno(w->child(c))), g);
    }
    return o;
}

bool TFormProgramMM::ZapiszUstawienia(const QString &APlik, QString *ABlad)
{
    const Ustawienia::TWynikZapisu wynik = Ustawienia::ZapiszObszar(APlik, Obszar(), StronaKodowa());
    if (!wynik.Ok && ABlad)
        *ABlad = wynik.Blad;
    return wynik.Ok;
}

void TFormProgramMM::closeEvent(QCloseEvent *AEvent)
{
    // A modal notice may be running inside a link thread's hand-over (a reply callback shows
    // it): waiting for the threads beneath it would never end. End the notice, let its callback
    // return, and close again from the main loop.
    if (auto *modalny = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        modalny->done(QDialog::Rejected);
        AEvent->ignore();
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    // The workspace is saved only when the user says so; a changed one is asked about.
    if (!ZmianyZalatwione()) {
        AEvent->ignore();
        return;
    }
    TPreferencje pref;
    pref.NazwaPlikuUstawien = NazwaPlikuUstawien;
    pref.JezykAktywny = JezykAktywny;
    QSettings ini(FPlikIni, QSettings::IniFormat);
    pref.Zapisz(ini);
    ObszarOkien->closeAllSubWindows();
    TimerGlowny->stop();
    // Every link thread ends while the windows that its replies go to still stand.
    FMaster->ZatrzymajWszystko();
    FSymulator.reset();
    AEvent->accept();
}

void TFormProgramMM::MiJezykClick(QAction *ASender)
{
    const int numer = ASender ? ASender->data().toInt() : 0;
    if (!JezykPoprawny(numer))
        return;
    ASender->setChecked(true);
    JezykAktywny = static_cast<quint8>(numer);
    TJezyki::Instancja().UstawAktywny(numer);
    QSettings ini(FPlikIni, QSettings::IniFormat);
    TPreferencje::ZapiszJezyk(ini, numer);
    for (TZasilaczOkno *z : std::as_const(ListaZasilaczy))
        if (z)
            z->JezykZmieniony();
}

bool TFormProgramMM::JestAwaria() const
{
    for (const TZasilaczOkno *z : ListaZasilaczy)
        if (z && (z->Status() & stAwaria))
            return true;
    return false;
}

void TFormProgramMM::TimerGlownyTimer()
{
    MigajPaskiem(JestAwaria());
    SprawdzPowiadomienia();
}

void TFormProgramMM::SprawdzPowiadomienia()
{
    for (TZasilaczOkno *z : ListaZasilaczy) {
        auto *o = dynamic_cast<TFormZasilacz *>(z);
        if (!o)
            continue;
        TMbUrzadzenie *u = o->Urzadzenie();
        const bool lacze = u && u->Lacze() && u->Lacze()->Zyje();
        const TStanFloty s = TStanZasilaczaFloty::Stan(o->Podglad(), lacze, false);
        Powiadomienia->Stan(z, o->windowTitle(), s, TStanZasilaczaFloty::Przyczyna(o->Podglad().Podglad()));
    }
}

void TFormProgramMM::MigajPaskiem(bool AMigaj)
{
    // Qt has no call to stop an alert, so each tick asks for one lasting a tick: the button
    // keeps flashing while the trouble lasts and stops within a tick after it ends. An alert
    // for the active window is ignored by Qt, as the user is already looking at it.
    if (AMigaj)
        QApplication::alert(this, TimerGlowny->interval());
}

void TFormProgramMM::OnKoniecLacza(TMbLacze *ALacze)
{
    Q_UNUSED(ALacze);
}

TFormZasilacz *TFormProgramMM::DodajZasilacz(const QString &ANazwa, quint8 AAdres, quint32 APodgladOkres,
                                             TMbLacze *ALacze)
{
    auto *okno = new TFormZasilacz(nullptr, FMaster, AAdres);
    okno->setWindowTitle(ANazwa);
    TMbUrzadzenie *urz = okno->Urzadzenie();
    urz->SetPodgladOkres(APodgladOkres);
    if (ALacze)
        FMaster->PodlaczUrzadzenie(urz, ALacze->Konfig());
    okno->WywalMnie = [this](TFormZasilacz *o) { WywalMnie(o); };
    okno->AktualizujDrzewo = [this](TFormZasilacz *o) { AktualizujDrzewo(o); };
    okno->OdswiezDrzewo = [this] { OdswiezDrzewo(); };
    okno->NazwaGrupy = [this, okno] { return NazwaGrupy(okno); };
    okno->Zasilacze = [this] { return OpisyZasilaczy(); };
    okno->ZrodloTrendow = [this, okno] { return ZrodloTrendow(okno); };
    okno->ZdarzeniePodgladu = [this](TFormZasilacz *AOkno, TZdarzenieOkna AZ, const QString &AOpis) {
        if (!Magazyn)
            return;
        switch (AZ) {
        case TZdarzenieOkna::Podglad: Magazyn->Podglad(AOkno); break;
        case TZdarzenieOkna::Status: Magazyn->Status(AOkno); break;
        case TZdarzenieOkna::Renderuj: Magazyn->Renderuj(AOkno); break;
        case TZdarzenieOkna::Tick: Magazyn->Tick(AOkno); break;
        case TZdarzenieOkna::BladLacza: Magazyn->BladLacza(AOkno, AOpis); break;
        case TZdarzenieOkna::Koniec: Magazyn->Usun(AOkno); break;
        }
    };
    if (Magazyn)
        Magazyn->Dodaj(okno, okno->Podglad(), [this, okno] { return WpisOkna(okno); });
    QMdiSubWindow *pod = ObszarOkien->addSubWindow(okno);
    pod->setAttribute(Qt::WA_DeleteOnClose);
    // The frame carries the window's minimum: whatever sets its geometry (tiling, alignment, a
    // settings file) can then not cut the schematic off.
    pod->setMinimumSize(pod->minimumSizeHint().expandedTo(okno->minimumSize()));
    pod->resize(pod->sizeHint().expandedTo(pod->minimumSize()));
    new TPamiecPolozenia(pod);
    // The first empty slot, else a new one.
    const qsizetype wolny = ListaZasilaczy.indexOf(nullptr);
    if (wolny >= 0)
        ListaZasilaczy[wolny] = okno;
    else
        ListaZasilaczy.append(okno);
    // A window that goes by any other road leaves no dangling slot or node either.
    connect(okno, &QObject::destroyed, this, [this, okno](QObject *) {
        const TZasilaczOkno *z = static_cast<TZasilaczOkno *>(okno);
        const qsizetype i = ListaZasilaczy.indexOf(z);
        if (i >= 0)
            ListaZasilaczy[i] = nullptr;
        if (Powiadomienia)
            Powiadomienia->Zapomnij(z);
        if (Drzewo)
            Drzewo->UsunWezel(Drzewo->WezelOkna(z));
    });
    if (FBudujeObszar)
        okno->PokazBezAktywacji();
    else
        okno->show();
    return okno;
}

void TFormProgramMM::WlaczMagazyn()
{
    if (Magazyn)
        return;
    QSettings ini(FPlikIni, QSettings::IniFormat);
    Magazyn = new TMagazynProgramu(this);
    TMagazynProgramu::TUstawienia U = TMagazynProgramu::Odczytaj(ini);
    // The simulated fleet never mixes into the user's own history.
    if (Demo && U.Magazyn.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        if (folder.isEmpty())
            folder = QDir::tempPath();
        U.Wlasny = QDir(folder).filePath(QStringLiteral("demo-store.sqlite"));
    }
    Magazyn->Otworz(U);
    for (TZasilaczOkno *z : ListaZasilaczy)
        if (auto *o = dynamic_cast<TFormZasilacz *>(z))
            Magazyn->Dodaj(o, o->Podglad(), [this, o] { return WpisOkna(o); });
}

TOknoMagazynu TFormProgramMM::WpisOkna(const TFormZasilacz *AOkno) const
{
    TOknoMagazynu W;
    W.Grupa = NazwaGrupy(AOkno);
    W.Nazwa = AOkno->windowTitle();
    const TMbUrzadzenie *U = AOkno->Urzadzenie();
    W.Adres = U->Adres();
    W.PodgladOkres = U->PodgladOkres();
    if (const TMbLacze *L = U->Lacze())
        W.Lacze = L->Konfig();
    return W;
}

TZrodloTrendow TFormProgramMM::ZrodloTrendow(const TFormZasilacz *AOkno) const
{
    TZrodloTrendow Z;
    if (!Magazyn)
        return Z;
    Z.Magazyn = Magazyn->Sciezka();
    Z.TylkoOdczyt = Magazyn->TylkoOdczyt();
    Z.Zasilacz = TMagazynProgramu::Tozsamosc(WpisOkna(AOkno));
    Z.RakuMiliomy = AOkno->Podglad().Podglad().TypZasilacza == tzQUILL;
    return Z;
}

TListaZasilaczy TFormProgramMM::OpisyZasilaczy() const
{
    TListaZasilaczy lista;
    for (TZasilaczOkno *z : ListaZasilaczy)
        if (auto *o = dynamic_cast<TFormZasilacz *>(z))
            lista.append({o, o->windowTitle(), o->Urzadzenie()->Lacze(), o->Urzadzenie()->Adres()});
    return lista;
}

void TFormProgramMM::WywalMnie(TZasilaczOkno *AOkno)
{
    const qsizetype i = AOkno ? ListaZasilaczy.indexOf(AOkno) : -1;
    if (i < 0)
        return;
    Drzewo->UsunWezel(Drzewo->WezelOkna(AOkno));
    // Released after the current event, its device with it.
    if (QMdiSubWindow *pod = PodOkno(AOkno))
        pod->deleteLater();
    else if (QWidget *w = AOkno->Okno())
        w->deleteLater();
    Powiadomienia->Zapomnij(AOkno);
    ListaZasilaczy[i] = nullptr;
}

void TFormProgramMM::AktualizujDrzewo(TZasilaczOkno *AOkno)
{
    Drzewo->AktualizujDrzewo(AOkno);
    OdswiezDrzewo();
}

QString TFormProgramMM::NazwaGrupy(const TZasilaczOkno *AOkno) const
{
    return Drzewo->NazwaGrupy(AOkno);
}

void TFormProgramMM::NowyZasilacz(QTreeWidgetItem *AGrupa)
{
    if (!DlgModbusKonfig) {
        // Starts from the values of a new supply and keeps whatever the user last entered.
        DlgModbusKonfig = new TDlgModbusKonfig(this, FMaster);
        DlgModbusKonfig->setObjectName(QStringLiteral("DlgModbusKonfig"));
        DlgModbusKonfig->Zasilacze = [this] { return OpisyZasilaczy(); };
        DlgModbusKonfig->OnKoniecLacza = [this](TMbLacze *ALacze) { OnKoniecLacza(ALacze); };
    }
    if (DlgModbusKonfig->exec() != QDialog::Accepted)
        return;
    // The group may have gone while the dialog was open.
    if (AGrupa && !Drzewo->Wezly().contains(AGrupa))
        AGrupa = nullptr;
    TDlgModbusKonfig &d = *DlgModbusKonfig;
    TFormZasilacz *okno = DodajZasilacz(d.NazwaUrzadzenia, d.Adres, d.PodgladOkres, d.Lacze());
    Drzewo->DodajZasilacz(okno, AGrupa);
}

void TFormProgramMM::SplitterClick()
{
    QList<int> rozmiary = Splitter->sizes();
    const int suma = rozmiary.value(0) + rozmiary.value(1);
    const int nowa = Rozmieszczenie::KlikSplittera(rozmiary.value(0), FSzerokoscListy);
    Splitter->setSizes({nowa, std::max(0, suma - nowa)});
}

void TFormProgramMM::OdswiezDrzewo()
{
    Drzewo->viewport()->update();
}

void TFormProgramMM::MiZasilaczNowyClick()
{
    Drzewo->FWybranyLisc = nullptr;
    NowyZasilacz(nullptr);
}

QString TFormProgramMM::WybierzPlikUstawien(bool AZapis)
{
    QFileDialog dlg(this);
    dlg.setObjectName(AZapis ? QStringLiteral("DlgZapiszUstawienia") : QStringLiteral("DlgWczytajUstawienia"));
    dlg.setAcceptMode(AZapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(AZapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dlg.setDefaultSuffix(QStringLiteral("vtl"));
    dlg.setNameFilter(tr("Plik ustawień (*.vtl)"));
    dlg.setSizeGripEnabled(true);
    // The folder last worked in, the current file's name offered in it.
    QSettings ini(FPlikIni, QSettings::IniFormat);
    QString folder = TPreferencje::Folder(ini, TPreferencje::rpUstawienia);
    if (folder.isEmpty() && !NazwaPlikuUstawien.isEmpty())
        folder = QFileInfo(NazwaPlikuUstawien).absolutePath();
    if (!folder.isEmpty())
        dlg.setDirectory(folder);
    if (!NazwaPlikuUstawien.isEmpty())
        dlg.selectFile(QFileInfo(NazwaPlikuUstawien).fileName());
    if (dlg.exec() != QDialog::Accepted)
        return QString();
    const QString plik = dlg.selectedFiles().value(0);
    TPreferencje::ZapamietajFolder(ini, TPreferencje::rpUstawienia, plik);
    return plik;
}

void TFormProgramMM::ZapamietajPlikUstawien(const QString &APlik)
{
    NazwaPlikuUstawien = APlik;
    TPreferencje pref;
    pref.NazwaPlikuUstawien = NazwaPlikuUstawien;
    pref.JezykAktywny = JezykAktywny;
    QSettings ini(FPlikIni, QSettings::IniFormat);
    pref.Zapisz(ini);
}

void TFormProgramMM::MiZasilaczWczytajClick()
{
    const QString plik = WybierzPlikUstawien(false);
    if (plik.isEmpty())
        return;
    // The workspace that the load replaces is asked about as on exit.
    if (!ZmianyZalatwione())
        return;
    ZapamietajPlikUstawien(plik);
    // The whole workspace goes, whatever the load brings; the links stay for reuse.
    UsunOknaZasilaczy();
    try {
        WczytajUstawienia(plik);
    } catch (const std::exception &e) {
        KomunikatBledu(QString::fromUtf8(e.what()));
    }
}

void TFormProgramMM::MiZasilaczZapiszClick()
{
    const QString plik = WybierzPlikUstawien(true);
    if (plik.isEmpty())
        return;
    ZapamietajPlikUstawien(plik);
    QString blad;
    if (!ZapiszUstawienia(plik, &blad))
        KomunikatBledu(blad);
    else
        ObszarZapisany(plik);
}

void TFormProgramMM::MiPreferencjeClick()
{
    TDlgPreferencje dlg(this);
    dlg.CbPowiadomienia->setChecked(Powiadomienia->Wlaczone());
    QString Magazyn;
    {
        QSettings ini(FPlikIni, QSettings::IniFormat);
        Magazyn = TMagazynProgramu::Odczytaj(ini).Magazyn;
    }
    dlg.EdMagazyn->setText(Magazyn);
    if (dlg.exec() != QDialog::Accepted)
        return;
    Powiadomienia->UstawWlaczone(dlg.CbPowiadomienia->isChecked());
    QSettings ini(FPlikIni, QSettings::IniFormat);
    TPreferencje::ZapiszPowiadomienia(ini, Powiadomienia->Wlaczone());
    const QString Nowy = dlg.EdMagazyn->text().trimmed();
    if (Nowy != Magazyn) {
        if (Nowy.isEmpty())
            ini.remove(QStringLiteral("Program/Magazyn"));
        else
            ini.setValue(QStringLiteral("Program/Magazyn"), Nowy);
        ini.sync();
        // The other store from now on: the own recording ends (its samples written) or begins.
        if (this->Magazyn) {
            delete this->Magazyn;
            this->Magazyn = nullptr;
            WlaczMagazyn();
        }
    }
}

QByteArray TFormProgramMM::ZawartoscObszaru() const
{
    return Ustawienia::ZakodujObszar(Obszar(), StronaKodowa());
}

void TFormProgramMM::ObszarZapisany(const QString &APlik)
{
    FPlikObszaru = APlik;
    FZapisanyObszar = ZawartoscObszaru();
}

bool TFormProgramMM::ObszarZmieniony() const
{
    if (!FZapisanyObszar)
        return !Ustawienia::RekordyObszaru(Obszar()).isEmpty();
    return ZawartoscObszaru() != *FZapisanyObszar;
}

QMessageBox::StandardButton TFormProgramMM::PytajOZapis()
{
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    tr("Ustawienia zasilaczy zmieniły się od ostatniego zapisu. Zapisać zmiany?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("PytanieZapis"));
    if (!FPlikObszaru.isEmpty())
        box.setInformativeText(QDir::toNativeSeparators(FPlikObszaru));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    return QMessageBox::StandardButton(box.exec());
}

bool TFormProgramMM::ZmianyZalatwione()
{
    if (!ObszarZmieniony())
        return true;
    switch (PytajOZapis()) {
    case QMessageBox::Save:
        return ZapiszPrzyWyjsciu();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool TFormProgramMM::ZapiszPrzyWyjsciu()
{
    QString plik = FPlikObszaru;
    if (plik.isEmpty()) {
        plik = WybierzPlikUstawien(true);
        if (plik.isEmpty())
            return false;
        ZapamietajPlikUstawien(plik);
    }
    QString blad;
    if (!ZapiszUstawienia(plik, &blad)) {
        KomunikatBledu(blad);
        return false;
    }
    ObszarZapisany(plik);
    return true;
}

QString TFormProgramMM::DlaczegoNieDoOdczytu(const QFileInfo &APlik) const
{
    if (!APlik.exists())
        return tr("Plik nie istnieje.");
    if (APlik.isDir())
        return tr("To jest folder, nie plik.");
    QFile f(APlik.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    return {};
}

bool TFormProgramMM::OtworzUstawienia(const QString &APlik)
{
    // Tried before the workspace goes, so that a file that cannot be read loses nothing.
    const QFileInfo fi(APlik);
    const QString przyczyna = DlaczegoNieDoOdczytu(fi);
    if (!przyczyna.isEmpty()) {
        KomunikatBledu(tr("Nie można otworzyć pliku ustawień %1:").arg(QDir::toNativeSeparators(APlik))
                       + QLatin1Char('\n') + przyczyna);
        return false;
    }
    UsunOknaZasilaczy();
    try {
        WczytajUstawienia(fi.absoluteFilePath());
    } catch (const std::exception &e) {
        KomunikatBledu(tr("Nie można otworzyć pliku ustawień %1:").arg(QDir::toNativeSeparators(APlik))
                       + QLatin1Char('\n') + QString::fromUtf8(e.what()));
        return false;
    }
    ZapamietajPlikUstawien(fi.absoluteFilePath());
    return true;
}

TFormZasilacz *TFormProgramMM::OtworzRejestracje(const QString &APlik)
{
    const QFileInfo fi(APlik);
    const QString przyczyna = DlaczegoNieDoOdczytu(fi);
    if (!przyczyna.isEmpty()) {
        KomunikatBledu(tr("Nie można otworzyć pliku rejestracji %1:").arg(QDir::toNativeSeparators(APlik))
                       + QLatin1Char('\n') + przyczyna);
        return nullptr;
    }
    // A supply window of no device, kept out of the tree, the fleet and the settings file: the
    // file's data on its tabs, as its own load button would put them.
    auto *okno = new TFormZasilacz(nullptr, FMaster, 1);
    okno->setObjectName(QStringLiteral("OknoRejestracji"));
    okno->setWindowTitle(fi.fileName());
    QMdiSubWindow *pod = ObszarOkien->addSubWindow(okno);
    pod->setAttribute(Qt::WA_DeleteOnClose);
    pod->setMinimumSize(pod->minimumSizeHint().expandedTo(okno->minimumSize()));
    pod->resize(pod->sizeHint().expandedTo(pod->minimumSize()));
    okno->show();
    // Loaded into a window that stands, so that the tab it belongs to comes to the front.
    okno->ZbudujZakladki();
    if (!okno->PanelWykresow->WczytajPlik(fi.absoluteFilePath())) {
        pod->hide();
        ObszarOkien->removeSubWindow(pod);
        pod->deleteLater();
        return nullptr;
    }
    FOknaRejestracji.append(okno);
    return okno;
}

QList<TFormZasilacz *> TFormProgramMM::OknaRejestracji() const
{
    QList<TFormZasilacz *> l;
    for (const QPointer<TFormZasilacz> &o : FOknaRejestracji)
        if (o)
            l.append(o);
    return l;
}

void TFormProgramMM::OtworzPlikiStartowe()
{
    QStringList ustawienia, rejestracje;
    for (const QString &p : std::as_const(PlikiStartowe)) {
        const QString rozszerzenie = QFileInfo(p).suffix().toLower();
        if (rozszerzenie == QLatin1String("vtl"))
            ustawienia << p;
        else if (rozszerzenie == QLatin1String("dat"))
            rejestracje << p;
        else
            KomunikatBledu(tr("Nie można otworzyć pliku %1: program otwiera pliki ustawień (*.vtl) i rejestracji (*.dat).")
                               .arg(QDir::toNativeSeparators(p)));
    }
    PlikiStartowe.clear();
    // One workspace at a time: the first settings file that opens; the remembered one when none does.
    bool obszar = false;
    QStringList pominiete;
    for (const QString &p : std::as_const(ustawienia)) {
        if (obszar || Demo)
            pominiete << QDir::toNativeSeparators(p);
        else
            obszar = OtworzUstawienia(p);
    }
    if (!pominiete.isEmpty())
        KomunikatOstrzezenia(tr("Naraz otwiera się jeden plik ustawień. Nie otwarto:") + QLatin1Char('\n')
                             + pominiete.join(QLatin1Char('\n')));
    if (!obszar && !Demo && !NazwaPlikuUstawien.isEmpty())
        WczytajOstatnieUstawienia();
    for (const QString &p : std::as_const(rejestracje))
        OtworzRejestracje(p);
}

namespace {

// The area's origin in view: the arrangements place windows in workspace coordinates.
void PrzewinNaPoczatek(QMdiArea *AObszar)
{
    AObszar->horizontalScrollBar()->setValue(AObszar->horizontalScrollBar()->minimum());
    AObszar->verticalScrollBar()->setValue(AObszar->verticalScrollBar()->minimum());
}

// An arrangement for the area as it will be: the whole area when everything fits, less a
// scroll bar's width or height along the side where the windows reach past it.
QVector<QRect> UkladObszaru(QMdiArea *AObszar, const std::function<QVector<QRect>(QSize)> &AUklad)
{
    const QSize pelny = AObszar->contentsRect().size();
    const int pasek = AObszar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, AObszar);
    QSize obszar = pelny;
    QVector<QRect> wynik = AUklad(obszar);
    for (int proba = 0; proba < 2; ++proba) {
        QRect razem;
        for (const QRect &r : std::as_const(wynik))
            razem |= r;
        QSize nowy = pelny;
        if (razem.bottom() >= obszar.height())
            nowy.rwidth() -= pasek;
        if (razem.right() >= obszar.width())
            nowy.rheight() -= pasek;
        if (nowy == obszar)
            break;
        obszar = nowy;
        wynik = AUklad(obszar);
    }
    return wynik;
}

// The largest minimum among the windows: every cell of an arrangement has room for any of them.
QSize MinimumOkien(const QVector<QMdiSubWindow *> &AOkna)
{
    QSize m(0, 0);
    for (const QMdiSubWindow *pod : AOkna)
        if (pod)
            m = m.expandedTo(pod->minimumSize());
    return m;
}

void Kafelkuj(QMdiArea *AObszar, const QList<TZasilaczOkno *> &AOkna, Rozmieszczenie::TKierunek AKierunek)
{
    // Minimised windows stay where they are; a maximised one takes its tile like the others.
    QList<QMdiSubWindow *> okna;
    for (TZasilaczOkno *z : AOkna) {
        QMdiSubWindow *pod = PodOkno(z);
        if (!pod || pod->isHidden() || pod->isMinimized())
            continue;
        if (pod->isMaximized())
            pod->showNormal();
        okna << pod;
    }
    const QSize minimum = MinimumOkien(QVector<QMdiSubWindow *>(okna.begin(), okna.end()));
    const QVector<QRect> kafelki = UkladObszaru(AObszar, [&](QSize AObszarOkien) {
        return Rozmieszczenie::Kafelki(AObszarOkien, int(okna.size()), AKierunek, minimum);
    });
    PrzewinNaPoczatek(AObszar);
    for (int i = 0; i < okna.size() && i < kafelki.size(); ++i)
        okna[i]->setGeometry(kafelki[i]);
}

} // namespace

void TFormProgramMM::PokazZasilacz(TFormZasilacz *AOkno)
{
    if (!AOkno)
        return;
    QWidget *w = AOkno;
    while (w && !qobject_cast<QMdiSubWindow *>(w))
        w = w->parentWidget();
    if (auto *pod = qobject_cast<QMdiSubWindow *>(w)) {
        if (pod->isMinimized())
            pod->showNormal();
        pod->show();
        ObszarOkien->setActiveSubWindow(pod);
        pod->raise();
    } else {
        AOkno->show();
        AOkno->raise();
        AOkno->activateWindow();
    }
    AOkno->setFocus();
}

void TFormProgramMM::MiOknaPoziomoClick()
{
    Kafelkuj(ObszarOkien, ListaZasilaczy, Rozmieszczenie::TKierunek::Poziomo);
}

void TFormProgramMM::MiOknaPionowoClick()
{
    Kafelkuj(ObszarOkien, ListaZasilaczy, Rozmieszczenie::TKierunek::Pionowo);
}

void TFormProgramMM::MiOknaWyrownajClick()
{
    // The windows taken into account: the visible ones among the first 255 entries.
    QVector<QMdiSubWindow *> okna;
    for (int i = 0; i < ListaZasilaczy.size() && i < Rozmieszczenie::KMaksOkien; ++i) {
        QMdiSubWindow *pod = PodOkno(ListaZasilaczy[i]);
        okna.append(pod && !pod->isHidden() ? pod : nullptr);
    }
    // Placed from where a minimised or maximised window returns to. The maximised one first:
    // while it stays maximised, any window restored next to it would be maximised instead.
    for (QMdiSubWindow *pod : std::as_const(okna))
        if (pod && pod->isMaximized())
            pod->showNormal();
    for (QMdiSubWindow *pod : std::as_const(okna))
        if (pod && pod->isMinimized())
            pod->showNormal();
    PrzewinNaPoczatek(ObszarOkien);
    QVector<Rozmieszczenie::TPozycja> pozycje;
    for (QMdiSubWindow *pod : std::as_const(okna))
        pozycje.append(pod ? Rozmieszczenie::TPozycja(pod->pos()) : std::nullopt);
    const QSize minimum = MinimumOkien(okna);
    Rozmieszczenie::TWyrownanie w;
    UkladObszaru(ObszarOkien, [&](QSize AObszarOkien) {
        w = Rozmieszczenie::Wyrownaj(AObszarOkien, pozycje, minimum);
        QVector<QRect> r;
        for (const auto &o : std::as_const(w.Okna))
            if (o)
                r.append(*o);
        return r;
    });
    if (w.Kolumny == 0)
        return;
    for (int i = 0; i < okna.size(); ++i)
        if (okna[i] && w.Okna.value(i))
            okna[i]->setGeometry(*w.Okna[i]);
}

void TFormProgramMM::MiListaGARNETClick()
{
    PokazListeZdarzen(1, MiListaGARNET);
}

void TFormProgramMM::MiListaEMBERClick()
{
    PokazListeZdarzen(2, MiListaEMBER);
}

void TFormProgramMM::PokazListeZdarzen(int ARodzina, QAction *ASender)
{
    if (ARodzina == TFormListaZdarzen::lsGARNET)
        FormListaZdarzen->MiListaGARNETClick(ASender);
    else
        FormListaZdarzen->MiListaEMBERClick(ASender);
}

void TFormProgramMM::MiPomocClick()
{
    FormAbout->exec();
}
