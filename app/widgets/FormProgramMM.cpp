#include "FormProgramMM.h"

#include "FormAbout.h"
#include "FormListaZdarzen.h"
#include "Jezyki.h"
#include "Modbus.h"
#include "OknoModbusInfo.h"
#include "Preferencje.h"
#include "ZasilaczOkno.h"
// after ZasilaczOkno.h, whose names it keeps apart
#include "FormZasilacz.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const int SzerokoscDrzewa = 137;
const int SzerokoscUchwytu = 5;
const int OkresTimeraGlownego = 1000;
} // namespace

TFormProgramMM::TFormProgramMM(const QString &APlikIni, QWidget *AParent)
    : QMainWindow(AParent), FPlikIni(APlikIni.isEmpty() ? TPreferencje::SciezkaIni() : APlikIni)
{
    setObjectName(QStringLiteral("FormProgramMM"));
    // The program's name; never translated.
    setWindowTitle(QStringLiteral("Vantrel"));

    Splitter = new QSplitter(Qt::Horizontal, this);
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
    auto *ukladPanelu = new QVBoxLayout(PanelPodDrzewo);
    ukladPanelu->setContentsMargins(2, 2, 2, 2);
    ukladPanelu->setSpacing(0);

    Drzewo = new QTreeWidget(PanelPodDrzewo);
    Drzewo->setObjectName(QStringLiteral("Drzewo"));
    Drzewo->setHeaderHidden(true);
    Drzewo->setFrameShape(QFrame::NoFrame);
    Drzewo->setColumnCount(1);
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
    UzyjOknaModbusInfo(*FMaster);

    // Created hidden now and shown on demand.
    FormAbout = new TFormAbout(this);
    FormListaZdarzen = new TFormListaZdarzen(this);
}

TFormProgramMM::~TFormProgramMM() = default;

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
    MiZasilaczWyjscie = MiZasilacze->addAction(QString(), this, &QWidget::close);
    MiZasilaczWyjscie->setObjectName(QStringLiteral("MiZasilaczWyjscie"));

    MiOkna = menu->addMenu(QString());
    MiOkna->setObjectName(QStringLiteral("MiOkna"));
    MiOknaPoziomo = MiOkna->addAction(QString(), this, &TFormProgramMM::MiOknaPoziomoClick);
    MiOknaPoziomo->setObjectName(QStringLiteral("MiOknaPoziomo"));
    MiOknaPionowo = MiOkna->addAction(QString(), this, &TFormProgramMM::MiOknaPionowoClick);
    MiOknaPionowo->setObjectName(QStringLiteral("MiOknaPionowo"));
    MiOknaWyrownaj = MiOkna->addAction(QString(), this, &TFormProgramMM::MiOknaWyrownajClick);
    MiOknaWyrownaj->setObjectName(QStringLiteral("MiOknaWyrownaj"));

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
    MiZasilaczWyjscie->setText(tr("Wyjście"));
    MiOkna->setTitle(tr("Okna"));
    MiOknaPoziomo->setText(tr("Poziomo"));
    MiOknaPionowo->setText(tr("Pionowo"));
    MiOknaWyrownaj->setText(tr("Wyrównaj"));
    MiJezyk->setTitle(tr("Język"));
    MiPomoc->setTitle(tr("Pomoc"));
    MiListaGARNET->setText(tr("Lista awarii GARNET"));
    MiListaEMBER->setText(tr("Lista zdarzeń EN54"));
    MiAbout->setText(tr("O programie..."));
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
    else if (!NazwaPlikuUstawien.isEmpty())
        QTimer::singleShot(0, this, &TFormProgramMM::WczytajOstatnieUstawienia);
}

void TFormProgramMM::UruchomDemo()
{
    // The embedded simulator and the demo workspace plug in here.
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

void TFormProgramMM::WczytajUstawienia(const QString &APlik)
{
    Q_UNUSED(APlik);
    // The workspace settings file reader plugs in here.
}

void TFormProgramMM::closeEvent(QCloseEvent *AEvent)
{
    // The workspace is not saved on exit; only the preferences are.
    TPreferencje pref;
    pref.NazwaPlikuUstawien = NazwaPlikuUstawien;
    pref.JezykAktywny = JezykAktywny;
    QSettings ini(FPlikIni, QSettings::IniFormat);
    pref.Zapisz(ini);
    ObszarOkien->closeAllSubWindows();
    TimerGlowny->stop();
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
    if (auto *tcp = dynamic_cast<TMbLaczeTcp *>(ALacze))
        FMaster->PodlaczUrzadzenie(urz, tcp->TcpAdres(), tcp->TcpPortKom());
    else if (auto *com = dynamic_cast<TMbLaczeCom *>(ALacze))
        FMaster->PodlaczUrzadzenie(urz, com->Port());
    okno->WywalMnie = [this](TFormZasilacz *o) { WywalMnie(o); };
    okno->AktualizujDrzewo = [this](TFormZasilacz *o) { AktualizujDrzewo(o); };
    okno->OdswiezDrzewo = [this] { OdswiezDrzewo(); };
    okno->Zasilacze = [this] {
        TListaZasilaczy lista;
        for (TZasilaczOkno *z : std::as_const(ListaZasilaczy))
            if (auto *o = dynamic_cast<TFormZasilacz *>(z))
                lista.append({o, o->windowTitle(), o->Urzadzenie()->Lacze(), o->Urzadzenie()->Adres()});
        return lista;
    };
    QMdiSubWindow *pod = ObszarOkien->addSubWindow(okno);
    pod->setAttribute(Qt::WA_DeleteOnClose);
    pod->resize(pod->sizeHint().expandedTo(pod->minimumSizeHint()));
    ListaZasilaczy.append(okno);
    // A window that goes by any other road leaves no dangling slot either.
    connect(okno, &QObject::destroyed, this, [this, okno](QObject *) {
        const qsizetype i = ListaZasilaczy.indexOf(static_cast<TZasilaczOkno *>(okno));
        if (i >= 0)
            ListaZasilaczy[i] = nullptr;
    });
    okno->show();
    return okno;
}

void TFormProgramMM::WywalMnie(TFormZasilacz *AOkno)
{
    const qsizetype i = ListaZasilaczy.indexOf(static_cast<TZasilaczOkno *>(AOkno));
    if (i >= 0)
        ListaZasilaczy[i] = nullptr;
    // The tree node of the supply goes here as well once the tree holds supplies.
    if (auto *pod = qobject_cast<QMdiSubWindow *>(AOkno->parentWidget()))
        pod->deleteLater();
    else
        AOkno->deleteLater();
}

void TFormProgramMM::AktualizujDrzewo(TFormZasilacz *AOkno)
{
    Q_UNUSED(AOkno);
    // The tree's node of the window takes its caption here once the tree holds supplies.
    OdswiezDrzewo();
}

void TFormProgramMM::OdswiezDrzewo()
{
    Drzewo->viewport()->update();
}

void TFormProgramMM::MiZasilaczNowyClick()
{
    // Adding a supply to the top level of the tree plugs in here.
}

void TFormProgramMM::MiZasilaczWczytajClick()
{
    // Loading a workspace settings file plugs in here.
}

void TFormProgramMM::MiZasilaczZapiszClick()
{
    // Saving the workspace plugs in here.
}

void TFormProgramMM::MiOknaPoziomoClick()
{
    ObszarOkien->tileSubWindows();
}

void TFormProgramMM::MiOknaPionowoClick()
{
    ObszarOkien->tileSubWindows();
}

void TFormProgramMM::MiOknaWyrownajClick()
{
    // The grid alignment of the supply windows plugs in here.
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
