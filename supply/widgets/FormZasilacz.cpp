#include "FormZasilacz.h"

#include "DlgModbusKonfig.h"
#include "Ikony.h"
#include "Komunikaty.h"
#include "MbLaczeCom.h"
#include "MbLaczeTcp.h"
#include "ModbusInfo.h"
#include "ModbusKonfig.h"
#include "PanelHistorii.h"
#include "PodgladZasilacza.h"
#include "PoradaPortu.h"
#include "SchematPodgladu.h"
#include "TabeleHistorii.h"
#include "WykresyPanel.h"
#include "Zasilacz.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

const int KOkresCyklu = 100;
const QPoint KPrzesuniecieInfo(193, 85);

enum TIndeksZakladki { zPodglad = 0, zWykresy = 1, zHistoria = 2, zTrendy = 3 };

// QTabWidget takes its own tab bar only from a subclass.
class TPageControl : public QTabWidget
{
public:
    TPageControl(QWidget *ARodzic, QTabBar *AZakladki) : QTabWidget(ARodzic) { setTabBar(AZakladki); }
};

// The version bar: right-aligned, and cut at its end with an ellipsis when the window is too
// narrow, so that it still begins with the supply's version.
class TPasekWersji : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *AEvent) override
    {
        QFrame::paintEvent(AEvent);
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        const QRect r = contentsRect().adjusted(2, 0, -2, 0);
        p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
    }
};

// One 100 ms cycle for every supply window of the program. A timer each cost the event loop a
// timer event per window and tick: with hundreds of windows, more than the steps themselves.
// (Stepping a tenth of the windows every 10 ms was tried: the replies then came spread out, each
// waking the main thread on its own, and that cost more than the cycle saved.) A window joins
// at its creation and leaves at its end; the windows step in the order they came. A step is
// short (it sends and redraws; replies and notices come from the link's hand-over), so one
// window's step never holds up the cycle of the others.
class TCyklOkien : public QObject
{
public:
    static void Dodaj(TFormZasilacz *AOkno)
    {
        if (!GCykl)
            GCykl = new TCyklOkien(QCoreApplication::instance());
        GCykl->FOkna.append(AOkno);
        if (!GCykl->FTimer.isActive())
            GCykl->FTimer.start();
    }
    static void Usun(TFormZasilacz *AOkno)
    {
        if (!GCykl)
            return;
        const qsizetype i = GCykl->FOkna.indexOf(AOkno);
        if (i < 0)
            return;
        // During a step the list keeps its places: the slot is emptied and dropped after it.
        if (GCykl->FWKroku > 0)
            GCykl->FOkna[i] = nullptr;
        else
            GCykl->FOkna.remove(i);
        if (std::none_of(GCykl->FOkna.cbegin(), GCykl->FOkna.cend(), [](const TFormZasilacz *o) { return o; }))
            GCykl->FTimer.stop();
    }

private:
    explicit TCyklOkien(QObject *ARodzic) : QObject(ARodzic)
    {
        FTimer.setObjectName(QStringLiteral("TimerCykl"));
        FTimer.setInterval(KOkresCyklu);
        connect(&FTimer, &QTimer::timeout, this, &TCyklOkien::Krok);
    }
    void Krok()
    {
        ++FWKroku;
        // Windows made during the step wait for the next one.
        const qsizetype n = FOkna.size();
        for (qsizetype i = 0; i < n && i < FOkna.size(); ++i)
            if (TFormZasilacz *o = FOkna[i])
                o->TimerCyklTimer();
        if (--FWKroku == 0)
            FOkna.removeAll(nullptr);
    }

    static inline QPointer<TCyklOkien> GCykl;
    QTimer FTimer;
    QList<TFormZasilacz *> FOkna;
    int FWKroku = 0;
};

} // namespace

// ---------------------------------------------------------------------------- tab bar

QPoint TZakladkiZasilacza::PunktNapisu(int AIndex) const
{
    const QRect r = tabRect(AIndex);
    const int w = fontMetrics().horizontalAdvance(tabText(AIndex));
    return QPoint(r.left() + (r.width() - w) / 2, r.top() + (AIndex == currentIndex() ? 3 : 5));
}

void TZakladkiZasilacza::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        QStyleOptionTab opt;
        initStyleOption(&opt, i);
        opt.text.clear();
        p.fillRect(opt.rect, palette().color(i == currentIndex() ? QPalette::Window : QPalette::Button));
        p.drawControl(QStyle::CE_TabBarTabShape, opt);
        const QPoint punkt = PunktNapisu(i);
        p.setPen(palette().color(isTabEnabled(i) ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(QRect(punkt, QSize(fontMetrics().horizontalAdvance(tabText(i)) + 1, fontMetrics().height())),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, tabText(i));
    }
}

// ---------------------------------------------------------------------------- window

TFormZasilacz::TFormZasilacz(QWidget *AOwner, TMbMaster *AMaster, quint8 AAdres) : QWidget(AOwner)
{
    setObjectName(QStringLiteral("FormZasilacz"));
    setMinimumSize(KRozmiarMinimalny);
    resize(KRozmiarProjektu);

    // The device and the logic behind the tabs come first: the tabs' widgets show them.
    Zasilacz = new TZasilacz(AMaster, AAdres);
    FDostep = std::make_unique<TDostepZasilacza>(Zasilacz);
    FDostepPobierania = std::make_unique<TUrzadzenieMb>(Zasilacz);
    FPodglad = new TPodgladZasilacza(FDostep.get(), this);
    FTabele = new TTabeleHistorii(this);
    FPobieracz = new TPobieracz(FDostepPobierania.get(), FTabele, this);

    UtworzKontrolki();
    PolaczPodglad();
    PolaczPobieracz();

    Zasilacz->OnErrTimeout = [this](TMbUrzadzenie *d) { ZasilaczErrTimeout(d); };
    Zasilacz->OnErrDane = [this](TMbUrzadzenie *d) { ZasilaczErrDane(d); };
    Zasilacz->OnRozlacz = [this](TMbUrzadzenie *d) { ZasilaczRozlacz(d); };
    Zasilacz->OnErrException = [this](TMbLacze *l, const QString &m) { ZasilaczErrException(l, m); };

    Przetlumacz();

    // Steps from creation to destruction; with the preview off it keeps the stale appearance.
    TCyklOkien::Dodaj(this);
}

TFormZasilacz::~TFormZasilacz()
{
    TCyklOkien::Usun(this);
    Zdarzenie(TZdarzenieOkna::Koniec);
    ZdarzeniePodgladu = nullptr;
    // A widget a toolbar hosts is handed back with setParent at the toolbar's end, and that walks
    // the focus chain of the whole main window (every other supply window's widgets): closing
    // many windows at once grew with the square of their number. Destroyed here, it just leaves.
    delete BtnUstawienia;
    BtnUstawienia = nullptr;
    if (PanelHistorii)
        PanelHistorii->KolejkaPusta = nullptr;
    FPobieracz->Rozpoznaj = nullptr;
    FPodglad->SetUrzadzenie(nullptr);
    // Detaches it from its link; a reply still on its way is dropped with it.
    delete Zasilacz;
    Zasilacz = nullptr;
}

TMbUrzadzenie *TFormZasilacz::Urzadzenie() const
{
    return Zasilacz;
}

QToolBar *TFormZasilacz::NowyPasek(QWidget *ARodzic, QToolButton **APrzycisk)
{
    auto *pasek = new QToolBar(ARodzic);
    pasek->setIconSize(QSize(16, 16));
    pasek->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    pasek->addAction(ActPodglad);
    *APrzycisk = qobject_cast<QToolButton *>(pasek->widgetForAction(ActPodglad));
    return pasek;
}

void TFormZasilacz::UtworzKontrolki()
{
    ActPodglad = new QAction(this);
    ActPodglad->setObjectName(QStringLiteral("ActPodglad"));
    ActPodglad->setCheckable(true);
    ActPodglad->setChecked(false);
    ActPodglad->setIcon(IkonaStandardowa(this, QStyle::SP_MediaPlay));
    connect(ActPodglad, &QAction::triggered, this, &TFormZasilacz::ActPodgladExecute);

    Zakladki = new TZakladkiZasilacza;
    Zakladki->setObjectName(QStringLiteral("Zakladki"));
    PageControl = new TPageControl(this, Zakladki);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // No layout of its own (resizeEvent fills the window with the tabs): a change of any label
    // inside re-lays the window up to here and no further. With a layout it reached the
    // workspace frame, which measures and elides its title again each time.
    PageControl->setGeometry(rect());

    UtworzPodglad();
    // The charts and the history are built when one of their tabs is first shown: most windows
    // of a large workspace never show them, and they hold most of a window's widgets.
    TabWykresy = NowaZakladka(QStringLiteral("TabWykresy"));
    TabHistoria = NowaZakladka(QStringLiteral("TabHistoria"));
    PageControl->addTab(TabPodglad, QString());
    PageControl->addTab(TabWykresy, QString());
    PageControl->addTab(TabHistoria, QString());
    TabTrendy = NowaZakladka(QStringLiteral("TabTrendy"));
    PageControl->addTab(TabTrendy, QString());
    // Shown once the device's preview carries the panel block.
    PageControl->setTabVisible(zWykresy, false);
    // Before the tab change is handled: that handler and what it starts use the tab's contents.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int AIndeks) {
        if (AIndeks == zWykresy || AIndeks == zHistoria)
            ZbudujZakladki();
        else if (AIndeks == zTrendy)
            ZbudujTrendy();
    });
    connect(PageControl, &QTabWidget::currentChanged, this, &TFormZasilacz::PageControlChange);
}

void TFormZasilacz::UtworzPodglad()
{
    TabPodglad = new QWidget;
    TabPodglad->setObjectName(QStringLiteral("TabPodglad"));
    auto *uklad = new QVBoxLayout(TabPodglad);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    auto *gora = new QHBoxLayout;
    gora->setContentsMargins(0, 0, 2, 0);
    ToolBarPodglad = NowyPasek(TabPodglad, &BtnPodglad);
    ToolBarPodglad->setObjectName(QStringLiteral("ToolBarPodglad"));
    ToolBarPodglad->addSeparator();
    BtnUstawienia = new QToolButton(ToolBarPodglad);
    BtnUstawienia->setObjectName(QStringLiteral("BtnUstawienia"));
    BtnUstawienia->setIcon(IkonaStandardowa(this, QStyle::SP_FileDialogDetailedView));
    BtnUstawienia->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BtnUstawienia->setAutoRaise(true);
    connect(BtnUstawienia, &QToolButton::clicked, this, &TFormZasilacz::BtnUstawieniaClick);
    ToolBarPodglad->addWidget(BtnUstawienia);
    gora->addWidget(ToolBarPodglad);
    PlWersja = new TPasekWersji(TabPodglad);
    PlWersja->setObjectName(QStringLiteral("PlWersja"));
    PlWersja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlWersja->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Takes the rest of the row; a narrow window keeps the toolbar whole rather than the text.
    PlWersja->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    gora->addWidget(PlWersja, 1);
    uklad->addLayout(gora);

    PanelPodklad = new TSchematPodgladu(TabPodglad);
    PanelPodklad->setObjectName(QStringLiteral("PanelPodklad"));
    uklad->addWidget(PanelPodklad, 1);
    connect(PanelPodklad, &TSchematPodgladu::WyjscieKlikniete, this, [this](int ATag) { FPodglad->BtnWyjPPClick(ATag); });
    connect(PanelPodklad, &TSchematPodgladu::EXToKlikniete, this, [this] { FPodglad->BtnEXToPPClick(); });
    connect(PanelPodklad, &TSchematPodgladu::TestAkuKlikniety, this,
            [this] { FPodglad->BtnTestAkuClick(FPodglad->Podglad().TypZasilacza != tzGARNET); });
}

QWidget *TFormZasilacz::NowaZakladka(const QString &ANazwa)
{
    auto *zakladka = new QWidget;
    zakladka->setObjectName(ANazwa);
    auto *uklad = new QVBoxLayout(zakladka);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    return zakladka;
}

void TFormZasilacz::ZbudujZakladki()
{
    if (PanelWykresow)
        return;
    UtworzWykresy();
    UtworzHistorie();
    // Built into a tab that may be on screen already: shown now, not at the next event.
    PanelWykresow->show();
    PanelHistorii->show();
    if (ToolBarHistoria->parentWidget() == TabHistoria)
        ToolBarHistoria->show();
    // What the preview has learnt of the device so far.
    if (FTabele->FTypWykres != tzNieznany)
        PanelWykresow->Dane().UstawWykresy();
}

void TFormZasilacz::ZbudujTrendy()
{
    if (PanelTrendow)
        return;
    PanelTrendow = new TFormTrendy(TabTrendy);
    PanelTrendow->Zrodlo = [this] { return ZrodloTrendow ? ZrodloTrendow() : TZrodloTrendow{}; };
    TabTrendy->layout()->addWidget(PanelTrendow);
    PanelTrendow->show();
    PanelTrendow->Wczytaj();
}

void TFormZasilacz::Zdarzenie(TZdarzenieOkna AZ, const QString &AOpis)
{
    if (ZdarzeniePodgladu)
        ZdarzeniePodgladu(this, AZ, AOpis);
}

void TFormZasilacz::UtworzWykresy()
{
    auto *uklad = static_cast<QVBoxLayout *>(TabWykresy->layout());
    ToolBarWykresy = NowyPasek(TabWykresy, &BtnPodgladWykresy);
    ToolBarWykresy->setObjectName(QStringLiteral("ToolBarWykresy"));
    ToolBarWykresy->addSeparator();
    // The charts with their buttons; the preview switch leads their button row.
    PanelWykresow = new TPanelWykresow(FTabele, FPobieracz, TabWykresy);
    PanelWykresow->setObjectName(QStringLiteral("PanelWykresow"));
    PanelWykresow->WstawNaPoczatek(ToolBarWykresy);
    PanelWykresow->OknoZasilacza = [this] { return this; };
    PanelWykresow->AdresUrzadzenia = [this] { return std::pair<quint8, quint16>{Zasilacz->Adres(), FDostepPobierania->TcpPort()}; };
    connect(PanelWykresow, &TPanelWykresow::PokazZakladke, this, [this](TZakladka AZakladka) {
        // A file's charts stay on their tab, panel or not, until the user leaves it or loads
        // something else.
        FWykresyZPliku = AZakladka == zkWykresy;
        if (FWykresyZPliku)
            PageControl->setTabVisible(zWykresy, true);
        PageControl->setCurrentIndex(AZakladka == zkWykresy ? zWykresy : zHistoria);
    });
    PanelWykresy = PanelWykresow->DockSiteWykresy();
    uklad->addWidget(PanelWykresow, 1);
}

void TFormZasilacz::UtworzHistorie()
{
    auto *uklad = static_cast<QVBoxLayout *>(TabHistoria->layout());
    PanelHistorii = new TPanelHistorii(FTabele, FPobieracz, TabHistoria);
    PanelHistorii->setObjectName(QStringLiteral("PanelHistorii"));
    PanelHistorii->KolejkaPusta = [this] { return Zasilacz && Zasilacz->Kolejka() == 0; };
    ToolBarHistoria = NowyPasek(TabHistoria, &BtnPodgladHistoria);
    ToolBarHistoria->setObjectName(QStringLiteral("ToolBarHistoria"));
    // The history's own row is full: the switch shows its picture only.
    ToolBarHistoria->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBarHistoria->addSeparator();
    // The preview switch leads the history's own button row when there is one.
    auto *pasek = PanelHistorii->layout() && PanelHistorii->layout()->count() > 0
                      ? qobject_cast<QBoxLayout *>(PanelHistorii->layout()->itemAt(0)->layout())
                      : nullptr;
    if (pasek) {
        ToolBarHistoria->setParent(PanelHistorii);
        pasek->insertWidget(0, ToolBarHistoria);
    } else {
        uklad->addWidget(ToolBarHistoria);
    }
    uklad->addWidget(PanelHistorii, 1);
    PanelWykresow->PodlaczHistorie(PanelHistorii->BtnHistInfo(), ToolBarHistoria);
    PanelHistorii->OpisDanych = [this] { return PanelWykresow ? PanelWykresow->PoradaHistorii() : QString(); };
}

void TFormZasilacz::PolaczPobieracz()
{
    FPobieracz->Rozpoznaj = [this](quint16 ASlowo0) {
        FPodglad->RozpoznajZasilacz(ASlowo0);
        const TPodglad &p = FPodglad->Podglad();
        TStanUrzadzenia s = FPobieracz->Podglad();
        s.Typ = p.TypZasilacza;
        s.WersjaPS = p.WersjaPS;
        return s;
    };
    FPobieracz->NazwaGrupy = [this] { return NazwaGrupy ? NazwaGrupy() : QString(); };
    FPobieracz->NazwaZasilacza = [this] { return windowTitle(); };
    connect(FPobieracz, &TPobieracz::Ostrzezenie, this, [this](const QString &t) { OstrzezenieOkna(this, t, true); });
    connect(FPobieracz, &TPobieracz::PodgladZmieniony, this,
            [this](const TStanUrzadzenia &AStan) { FPodglad->ZPobierania(AStan.WersjaLCD, AStan.Prad); });
    connect(FPobieracz, &TPobieracz::PodgladWylaczony, this, [this] {
        FPodglad->WylaczPodglad();
        ActPodglad->setChecked(false);
    });
}

void TFormZasilacz::PolaczPodglad()
{
    TPodgladZasilacza &p = *FPodglad;
    p.OnZmiana = [this] { PokazWidok(); };
    p.OnRekonfiguracja = [this] { ZmianaRodziny(); };
    p.OnPodglad = [this] {
        const TPodglad &d = FPodglad->Podglad();
        PanelPodklad->PokazWyjscia(d);
        TStanUrzadzenia s = FPobieracz->Podglad();
        s.Typ = d.TypZasilacza;
        s.WersjaPS = d.WersjaPS;
        s.WersjaLCD = d.WersjaLCD;
        s.Prad = d.Prad;
        FPobieracz->UstawPodglad(s);
        Zdarzenie(TZdarzenieOkna::Podglad);
    };
    p.OnStatus = [this] {
        ZmianaStatusu();
        Zdarzenie(TZdarzenieOkna::Status);
    };
    p.OnRenderujStan = [this] {
        PanelPodklad->RenderujStan(FPodglad->Podglad());
        Zdarzenie(TZdarzenieOkna::Renderuj);
    };
    p.OnMiganie = [this] { PanelPodklad->FazaMrugania(FPodglad->Podglad()); };
    p.OnNieaktualne = [this](bool APierwszy) { PanelPodklad->PokazNieaktualne(APierwszy); };
    p.OnHistoriaPSDostepna = [this] {
        if (PanelHistorii)
            PanelHistorii->BtnPobierzHistoriePS()->setEnabled(true);
    };
    p.OnInformacja = [this](const QString &t, bool m) { InformacjaOkna(this, t, m); };
    p.OnOstrzezenie = [this](const QString &t, bool m) { OstrzezenieOkna(this, t, m); };
}

// The value texts, the greying and the buttons' enabling as the live side decided them; the
// buttons' captions come from the schematic, which knows the state it last drew.
void TFormZasilacz::PokazWidok()
{
    const TWidokPodgladu &w = FPodglad->Widok();
    TSchemat &m = PanelPodklad->Model();
    const std::pair<TElement, const QString *> teksty[] = {
        {ePlUcnv, &w.LbUcnv},       {ePlUaku, &w.LbUaku},         {ePlUaux, &w.LBUaux},
        {ePlIaux, &w.LbIaux},       {eLbTyp, &w.LbTyp},           {ePlUcnvPP, &w.LbUcnvPP},
        {ePlUoutPP, &w.LbUoutPP},   {ePlUakuPP, &w.LbUakuPP},     {ePlTakuPP, &w.LbTakuPP},
        {ePlTakuPP1, &w.LbTakuPP},  {ePlRakuPP, &w.LbRakuPP},     {ePlUaux1PP, &w.LbUaux1PP},
        {ePlUaux2PP, &w.LbUaux2PP}, {ePlUaux2PP1, &w.LbUaux2PP},  {ePlIauxPP, &w.LbIauxPP},
        {ePlIauxPP1, &w.LbIauxPP},  {eLbTypPP, &w.LbTypPP},
    };
    for (const auto &[e, t] : teksty)
        if (m.E(e).Tekst != *t)
            m.UstawTekst(e, *t);
    if (w.Etykiety)
        m.WlaczEtykietyWartosci();
    if (FPodglad->Podglad().TypZasilacza == tzGARNET && m.E(ePanelAKU).Widoczny != w.PanelAku)
        m.PokazAkumulator(w.PanelAku);
    const std::pair<TElement, bool> przyciski[] = {
        {eBtnEPS, w.BtnEPS},     {eBtnPSU, w.BtnPSU},     {eBtnAPS, w.BtnAPS},
        {eBtnEPSPP, w.BtnEPSPP}, {eBtnPSUPP, w.BtnPSUPP}, {eBtnAPSPP, w.BtnAPSPP},
        {eBtnEXToPP, w.BtnEXToPP}, {eBtnTestAku, w.BtnTestAku}, {eBtnTestAkuPP, w.BtnTestAkuPP},
    };
    for (const auto &[e, a] : przyciski)
        m.UstawAktywny(e, a);
    PanelPodklad->Odswiez();
    if (PlWersja->text() != w.PlWersja)
        PlWersja->setText(w.PlWersja);
    const bool Wykresy = w.Wykresy || FWykresyZPliku;
    if (PageControl->isTabVisible(zWykresy) != Wykresy)
        PageControl->setTabVisible(zWykresy, Wykresy);
}

void TFormZasilacz::ZmianaRodziny()
{
    const TPodglad &p = FPodglad->Podglad();
    PanelPodklad->Uloz(p);
    // The record views take the first family they meet.
    if (FTabele->FTypHistPS == tzNieznany)
        FTabele->FTypHistPS = p.TypZasilacza;
    if (FTabele->FTypHistLCD == tzNieznany)
        FTabele->FTypHistLCD = p.TypZasilacza;
    if (FTabele->FTypWykres == tzNieznany)
        FTabele->FTypWykres = p.TypZasilacza;
    FTabele->FWersjaPSHistPS = p.WersjaPS;
    FTabele->UstawTabeleLCD();
    FTabele->UstawTabelePS();
    if (PanelWykresow)
        PanelWykresow->Dane().UstawWykresy();
}

void TFormZasilacz::ZmianaStatusu()
{
    if (OdswiezDrzewo)
        OdswiezDrzewo();
}

int TFormZasilacz::Status() const
{
    return FPodglad->Status();
}

void TFormZasilacz::FormActivate()
{
    if (FPodglad->UstawAktywne(true))
        ZmianaStatusu();
}

void TFormZasilacz::FormDeactivate()
{
    if (FPodglad->UstawAktywne(false))
        ZmianaStatusu();
}

void TFormZasilacz::ActPodgladExecute()
{
    FPodglad->ActPodgladExecute();
    ActPodglad->setChecked(FPodglad->PodgladWlaczony());
}

void TFormZasilacz::TimerCyklTimer()
{
    FPodglad->Tick();
    Zdarzenie(TZdarzenieOkna::Tick);
}

void TFormZasilacz::PageControlChange()
{
    const int i = PageControl->currentIndex();
    if (i != zWykresy)
        FWykresyZPliku = false;
    FTabele->UstawZakladkeHistorii(i == zHistoria);
    FPobieracz->PageControlChange(i == zHistoria ? zkHistoria : i == zWykresy ? zkWykresy : zkInna);
}

void TFormZasilacz::BtnUstawieniaClick()
{
    TMbLacze *lacze = Zasilacz->Lacze();
    if (!DlgModbusKonfig) {
        // The master owns it; a supply cannot move to another link from its own window.
        TMbMaster *master = lacze ? lacze->Master() : Zasilacz->Master();
        DlgModbusKonfig = new TDlgModbusKonfig(this, master);
        DlgModbusKonfig->ZablokujPolaczenie();
    }
    TDlgModbusKonfig &d = *DlgModbusKonfig;
    d.Zasilacze = Zasilacze;
    d.NazwaUrzadzenia = windowTitle();
    d.Adres = Zasilacz->Adres();
    d.PodgladOkres = Zasilacz->PodgladOkres();
    // A supply without a link keeps the dialog's own values, as a serial link's.
    d.UstawLacze(lacze ? lacze->Konfig() : d.KonfigLacza().JakoSzeregowa());
    if (d.exec() != QDialog::Accepted)
        return;
    // The dialog has already applied the link's own settings.
    setWindowTitle(d.NazwaUrzadzenia);
    if (Zasilacz->Adres() != d.Adres)
        Zasilacz->SetAdres(d.Adres);
    Zasilacz->SetPodgladOkres(d.PodgladOkres);
    if (AktualizujDrzewo)
        AktualizujDrzewo(this);
}

// ---------------------------------------------------------------------------- connection errors

QPoint TFormZasilacz::PolozenieInfo() const
{
    // The frame of the workspace's child window, in the workspace area's coordinates.
    const QWidget *okno = FPodOkno ? static_cast<const QWidget *>(FPodOkno.data()) : this;
    const QRect g = okno->geometry();
    const QPoint srodek((2 * g.left() + g.width()) / 2, (2 * g.top() + g.height()) / 2);
    const QWidget *obszar = okno->parentWidget();
    return (obszar ? obszar->mapToGlobal(srodek) : srodek) - KPrzesuniecieInfo;
}

QString TFormZasilacz::TytulInfo() const
{
    // Several supplies of one converter fail together: each window says whose it is.
    const QString Grupa = NazwaGrupy ? NazwaGrupy() : QString();
    const QString Nazwa = Grupa.isEmpty() ? windowTitle() : Grupa + QLatin1Char('/') + windowTitle();
    return Nazwa.isEmpty() ? tr("Stan połączenia") : Nazwa + QStringLiteral(" - ") + tr("Stan połączenia");
}

void TFormZasilacz::PokazInfo(const QString &AOpis, const QString &APorada)
{
    auto *info = Zasilacz ? dynamic_cast<TModbusInfo *>(Zasilacz->OknoInfo()) : nullptr;
    if (!info)
        return;
    // One trouble keeps its first cause: a refused port reports "refused" and "reset" in turn.
    if (info->IdxImg() == 1) {
        FOpisUsterki = AOpis;
        FPoradaUsterki = APorada;
    }
    const QPoint p = PolozenieInfo();
    info->Pokaz(p.x(), p.y(), TytulInfo(), FOpisUsterki, FPoradaUsterki, tiUrzadzenie);
}

void TFormZasilacz::ZasilaczErrTimeout(TMbUrzadzenie *)
{
    Zdarzenie(TZdarzenieOkna::BladLacza, QStringLiteral("no reply"));
    PokazInfo(tr("Brak odpowiedzi zasilacza."), tr("Sprawdź kabel i ustawienia transmisji."));
}

void TFormZasilacz::ZasilaczErrDane(TMbUrzadzenie *)
{
    Zdarzenie(TZdarzenieOkna::BladLacza, QStringLiteral("bad reply"));
    PokazInfo(tr("Błędna odpowiedź zasilacza."), tr("Sprawdź kabel i ustawienia transmisji."));
}

void TFormZasilacz::ZasilaczErrException(TMbLacze *ALacze, const QString &AMessage)
{
    QString Opis = AMessage;
    Opis.replace(QLatin1String("\r\n"), QLatin1String(": "));
    Zdarzenie(TZdarzenieOkna::BladLacza, Opis);
    // A port the user may not open, or one without its device, comes with what to do about it.
    const TKonfigLacza k = ALacze ? ALacze->Konfig() : TKonfigLacza();
    PokazInfo(OpisWyjatku(ALacze, AMessage), ALacze && k.Com() ? PoradaPortu(k.Port) : QString());
}

QString TFormZasilacz::OpisWyjatku(const TMbLacze *ALacze, const QString &AMessage)
{
    if (!ALacze)
        return QString();
    const TKonfigLacza k = ALacze->Konfig();
    if (k.Com())
        return tr("Brak połączenia z portem ") + ModbusKonfig::NazwaPortu(k.Port);
    if (k.Tcp())
        return OpisBleduTcp(AMessage);
    return QString();
}

QString TFormZasilacz::OpisBleduTcp(const QString &AMessage)
{
    int numer = -1;
    const qsizetype p = AMessage.indexOf(QLatin1Char('1'));
    if (p >= 0) {
        bool ok = false;
        const int n = AMessage.mid(p, 5).toInt(&ok);
        if (ok)
            numer = n;
    }
    if (AMessage == QString::fromUtf8(KNieznanyWyjatek))
        return tr("Nieznany wyjątek");
    switch (numer) {
    case 10013: return tr("Dostęp do sieci jest zablokowany.");
    case 10053: return tr("Połączenie zostało zresetowane.", "10053");
    case 10054: return tr("Połączenie zostało zresetowane.", "10054");
    case 10060: return tr("Poprzednia próba zestawienia połączenia nie powiodła się.");
    case 10061: return tr("Odmowa połączenia do sieci.");
    case 10065: return tr("Brak połączenia do sieci.");
    default: break;
    }
    QString s = AMessage;
    const qsizetype cr = s.indexOf(QLatin1Char('\r'));
    if (cr >= 0)
        s[cr] = QLatin1Char('.');
    const qsizetype lf = s.indexOf(QLatin1Char('\n'));
    if (lf >= 0)
        s[lf] = QLatin1Char(' ');
    return s;
}

void TFormZasilacz::ZasilaczRozlacz(TMbUrzadzenie *)
{
    Zdarzenie(TZdarzenieOkna::BladLacza, QStringLiteral("disconnected"));
    // The switch is unchecked without its execution: FStart keeps its value.
    FPodglad->WylaczPodglad();
    ActPodglad->setChecked(false);
    FPobieracz->PrzerwijPobieranie();
    auto *info = Zasilacz ? dynamic_cast<TModbusInfo *>(Zasilacz->OknoInfo()) : nullptr;
    if (info && info->Widoczne())
        info->BtnOKClick();
}

// ---------------------------------------------------------------------------- form events

void TFormZasilacz::PodlaczPodOkno()
{
    auto *pod = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (pod == FPodOkno)
        return;
    if (FPodOkno)
        disconnect(FPodOkno, nullptr, this, nullptr);
    FPodOkno = pod;
    if (!pod)
        return;
    connect(pod, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates AStary, Qt::WindowStates ANowy) {
        const bool byl = AStary.testFlag(Qt::WindowActive), jest = ANowy.testFlag(Qt::WindowActive);
        if (jest && !byl)
            FormActivate();
        else if (byl && !jest)
            FormDeactivate();
    });
    if (pod->isActiveWindow() && pod->windowState().testFlag(Qt::WindowActive))
        FormActivate();
}

void TFormZasilacz::PokazBezAktywacji()
{
    // The frame activates itself on its show and on this window's, but never while disabled.
    auto *ramka = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!ramka || !ramka->isEnabled()) {
        show();
        return;
    }
    ramka->setEnabled(false);
    show();
    ramka->setEnabled(true);
}

void TFormZasilacz::showEvent(QShowEvent *AEvent)
{
    QWidget::showEvent(AEvent);
    PodlaczPodOkno();
    if (!FPokazany) {
        FPokazany = true;
        PageControl->setCurrentIndex(zPodglad);
    }
}

void TFormZasilacz::resizeEvent(QResizeEvent *AEvent)
{
    QWidget::resizeEvent(AEvent);
    PageControl->setGeometry(rect());
}

void TFormZasilacz::closeEvent(QCloseEvent *AEvent)
{
    AEvent->accept();
    // Closing the window removes the supply from the workspace.
    if (WywalMnie)
        WywalMnie(this);
}

void TFormZasilacz::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange) {
        Przetlumacz();
        FPodglad->ZmianaJezyka();
    } else if (AEvent->type() == QEvent::ParentChange) {
        PodlaczPodOkno();
    }
    QWidget::changeEvent(AEvent);
}

void TFormZasilacz::JezykZmieniony()
{
}

void TFormZasilacz::Przetlumacz()
{
    PageControl->setTabText(zPodglad, tr("Podgląd"));
    PageControl->setTabText(zWykresy, tr("Wykresy"));
    PageControl->setTabText(zHistoria, tr("Historia"));
    PageControl->setTabText(zTrendy, TFormTrendy::Tytul());
    ActPodglad->setText(tr("Podgląd"));
    ActPodglad->setToolTip(tr("Włącza i wyłącza podgląd na żywo"));
    BtnUstawienia->setText(tr("Ustawienia"));
    BtnUstawienia->setToolTip(tr("Ustawienia połączenia"));
}
