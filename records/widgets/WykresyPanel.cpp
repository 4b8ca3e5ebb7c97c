/*
 * Shows recorded series as dockable charts that share one time range, with a toolbar to download,
 * load, save and pick series. A point signalled by TDaneWykresow goes into its graph and marks
 * that chart in FBrudny; a short timer later Odswiez replots the marked charts. Scrolling or
 * zooming one chart turns the automatic range off and copies its range to the others, and undoing
 * the zoom turns it on again. The dock layout last seen with the panels docked is kept in
 * FMemStream and put back when one is pulled out. The charts, menus and buttons must exist before
 * Uklad, Przetlumacz or Przyciski runs, since these index them by chart number.
 */
#include "WykresyPanel.h"

#include "FormInfo.h"
#include "InterakcjaWykresu.h"
#include "Ikony.h"
#include "Komunikaty.h"
#include "PlikRejestracji.h"
#include "Rodzina.h"
#include "TabeleHistorii.h"
#include "StalaSzerokosc.h"
#include "UkladPlynny.h"

#include <qcustomplot.h>

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QTimeZone>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Time labels: at least five minutes apart, the date under the time at midnight.
// Room for one time label ("hh:mm" with the date under it) and the gap to the next.
constexpr int KSzerokoscEtykietyCzasu = 110;
// A chart lower than this shows no legend: its plot keeps the room.
constexpr int KWysokoscZLegenda = 170;

// A width-2 line drawn as one polyline is stroked into an outline and filled, most of a
// redraw; the same segments handed over as separate lines take the rasteriser's own path for
// wide solid lines. Unsmoothed (a dense line), flat ends each carried on a fifth of a pixel
// cover the joins as the polyline's bevels do: compared on a rendered full registration, 0.06 %
// of the pixels differ, all at sharp corners. A NaN point still breaks the line.
constexpr double KWydluzenie = 0.2;
class TGrafLinii : public QCPGraph
{
public:
    using QCPGraph::QCPGraph;

protected:
    void drawLinePlot(QCPPainter *APainter, const QVector<QPointF> &ALinie) const override
    {
        applyDefaultAntialiasingHint(APainter);
        // Smoothed (zoomed in, few points), overlapping ends would show as darker joins.
        const QPen Pioro = APainter->pen();
        // These cases need the line as one path: a dash pattern, for instance, would start afresh
        // on each separate segment. A fully transparent pen is left to the base class too.
        if (APainter->antialiasing() || Pioro.style() != Qt::SolidLine || Pioro.color().alpha() == 0
            || APainter->modes().testFlag(QCPPainter::pmVectorized)) {
            QCPGraph::drawLinePlot(APainter, ALinie);
            return;
        }
        // The buffer is a member so that its memory is reused from one redraw to the next; it is
        // mutable because drawing is const.
        FOdcinki.clear();
        FOdcinki.reserve(ALinie.size());
        const auto zly = [](const QPointF &P) { return std::isnan(P.x()) || std::isnan(P.y()) || std::isinf(P.y()); };
        // Each segment joins a point to the one before it, so a bad point drops the two segments
        // that touch it: points 1, 2, NaN, 4, 5 give 1-2 and 4-5.
        for (qsizetype i = 1; i < ALinie.size(); ++i) {
            if (zly(ALinie[i - 1]) || zly(ALinie[i]))
                continue;
            QLineF L(ALinie[i - 1], ALinie[i]);
            const double d = L.length();
            // A zero-length segment has no direction and would divide by zero, so it goes in
            // unextended. Otherwise both ends move outwards by KWydluzenie: (0,0)-(10,0) becomes
            // (-0.2,0)-(10.2,0).
            if (d > 0) {
                const QPointF e = (L.p2() - L.p1()) * (KWydluzenie / d);
                L = QLineF(L.p1() - e, L.p2() + e);
            }
            FOdcinki.append(L);
        }
        // QPen's default square cap would add half the pen's width at both ends, 1 pixel for a
        // width of 2, on top of the extension.
        QPen Plaskie = Pioro;
        Plaskie.setCapStyle(Qt::FlatCap);
        APainter->setPen(Plaskie);
        APainter->drawLines(FOdcinki);
        // The painter gets its own pen back, as the caller goes on using it.
        APainter->setPen(Pioro);
    }

private:
    mutable QVector<QLineF> FOdcinki;
};

// Adapts a plot's axis to the TOsCzasu interface that KopiujZakresCzasu works on. It borrows the
// axis and does not delete it.
class TOsWykresu : public TOsCzasu
{
public:
    explicit TOsWykresu(QCPAxis *AOs) : FOs(AOs) {}
    double Min() const override { return FOs->range().lower; }
    double Max() const override { return FOs->range().upper; }
    // QCustomPlot swaps the bounds if the lower one passes the upper, so the order of the two
    // setters matters. On 0..10, SetMin(20) then SetMax(30) ends at 10..30, while SetMax(30) then
    // SetMin(20) ends at 20..30.
    void SetMin(double AMin) override { FOs->setRangeLower(AMin); }
    void SetMax(double AMax) override { FOs->setRangeUpper(AMax); }

private:
    QCPAxis *FOs;
};

// Indexed by chart number. The text is both the button's caption and the tail of its menu's object
// name: "Udc" gives PmListaUdc.
const char *const KKrotkie[wIloscWykresow] = {"Udc", "Iaux", "Uac", "Tbat", "Rbat"};
// The order of the series buttons on the toolbar.
const int KKolejnoscPrzyciskow[wIloscWykresow] = {wUac, wUdc, wIaux, wTbat, wRbat};

// Red is taken from bits 16-23, green from 8-15 and blue from 0-7; the top byte is ignored.
// 0x00FF8000 gives 255, 128, 0, fully opaque.
QColor Kolor(quint32 ARgb)
{
    return QColor(int((ARgb >> 16) & 0xFF), int((ARgb >> 8) & 0xFF), int(ARgb & 0xFF));
}

} // namespace

// QMenu closes itself in its own release handler, so a checkable entry is triggered here without
// calling it. A release outside the menu, or on a disabled or plain entry, takes the normal path.
void TMenuSerii::mouseReleaseEvent(QMouseEvent *AEvent)
{
    QAction *A = activeAction();
    if (A && A->isEnabled() && A->isCheckable() && rect().contains(AEvent->position().toPoint())) {
        A->trigger(); // the menu stays open for the next series
        return;
    }
    QMenu::mouseReleaseEvent(AEvent);
}

// The keyboard counterpart of the mouse handler: Return, Enter and Space toggle a series and leave
// the menu open, while arrows, Escape and the rest behave as in a plain menu.
void TMenuSerii::keyPressEvent(QKeyEvent *AEvent)
{
    QAction *A = activeAction();
    if (A && A->isEnabled() && A->isCheckable()
        && (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter || AEvent->key() == Qt::Key_Space)) {
        A->trigger();
        return;
    }
    QMenu::keyPressEvent(AEvent);
}

TPanelWykresow::TPanelWykresow(TTabeleHistorii *ATabele, TPobieracz *APobieracz, QWidget *AParent)
    : QWidget(AParent), FTabele(ATabele), FPobieracz(APobieracz)
{
    // The data object comes first: the file object is given a pointer to it, and UtworzWykres
    // reads the chart and series descriptions from it.
    FDane = new TDaneWykresow(ATabele, this);
    FPliki = new TPlikRejestracji(APobieracz, ATabele, FDane, this);

    auto Przycisk = [this](QStyle::StandardPixmap AIkona, const char *ANazwa) {
        auto *B = new QToolButton(this);
        B->setObjectName(QString::fromLatin1(ANazwa));
        B->setIcon(IkonaStandardowa(this, AIkona));
        B->setAutoRaise(true);
        B->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return B;
    };
    FPobierz = Przycisk(QStyle::SP_ArrowDown, "BtnPobierzWykresy");
    FActWczytaj = new QAction(IkonaStandardowa(this, QStyle::SP_DialogOpenButton), QString(), this);
    FActWczytaj->setObjectName(QStringLiteral("ActWczytaj"));
    FActZapisz = new QAction(IkonaStandardowa(this, QStyle::SP_DialogSaveButton), QString(), this);
    FActZapisz->setObjectName(QStringLiteral("ActZapisz"));
    FActZapisz->setEnabled(false);
    FWczytaj = Przycisk(QStyle::SP_DialogOpenButton, "BtnWykresyWczytaj");
    // The button takes its text, icon, tooltip and enabled state from the action. The history
    // toolbar gets the same action in PodlaczHistorie, so one change in Przyciski or Przetlumacz
    // reaches both places.
    FWczytaj->setDefaultAction(FActWczytaj);
    FZapisz = Przycisk(QStyle::SP_DialogSaveButton, "BtnWykresyZapisz");
    FZapisz->setDefaultAction(FActZapisz);
    FInfo = Przycisk(QStyle::SP_MessageBoxInformation, "BtnWykrInfo");
    FInfo->setToolButtonStyle(Qt::ToolButtonIconOnly);
    FInfo->setEnabled(false);
    FPostep = new QLabel(QStringLiteral("0%"), this);
    FPostep->setObjectName(QStringLiteral("LbWykresyPostep"));
    // Wide enough for the longest percentage, so the buttons after the label do not shift as the
    // number grows.
    FPostep->setMinimumWidth(FPostep->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 16);
    FPostep->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *Sep = new QFrame(this);
    Sep->setFrameShape(QFrame::VLine);
    Sep->setFrameShadow(QFrame::Sunken);
    auto *SepBug = new QFrame(this);
    SepBug->setObjectName(QStringLiteral("SepBug"));
    SepBug->setFrameShape(QFrame::VLine);
    SepBug->hide();

    // Made without a parent because the panel's own layout is Pion below, which takes ownership in
    // addLayout.
    FPasek = new TUkladPlynny;
    FPasek->setContentsMargins(4, 2, 4, 2);
    FPasek->addWidget(FPobierz);
    FPasek->addWidget(FWczytaj);
    FPasek->addWidget(FZapisz);
    FPasek->addWidget(FPostep);
    FPasek->addWidget(Sep);
    FPasek->addWidget(SepBug);

    FSite = new QMainWindow(this);
    // QMainWindow makes itself a window whatever the flags given to its constructor.
    FSite->setWindowFlags(Qt::Widget);
    FSite->setObjectName(QStringLiteral("DockSiteWykresy"));
    FSite->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
    // The panels fill the site: there is nothing in the middle.
    auto *Srodek = new QWidget(FSite);
    Srodek->setMaximumSize(0, 0);
    FSite->setCentralWidget(Srodek);
    Srodek->hide();
    for (int w = 0; w < wIloscWykresow; ++w)
        UtworzWykres(w);
    FSite->addDockWidget(Qt::TopDockWidgetArea, FPanele[0], Qt::Vertical);
    // Each split puts a panel under the previous one, which must already be docked; the result is
    // one column in chart order.
    for (int w = 1; w < wIloscWykresow; ++w)
        FSite->splitDockWidget(FPanele[w - 1], FPanele[w], Qt::Vertical);
    for (int w : KKolejnoscPrzyciskow)
        FPasek->addWidget(FBtnLista[w]);
    FPasek->addWidget(FInfo);

    // A low window scrolls the charts rather than pressing them onto one another.
    auto *Przewijanie = new QScrollArea(this);
    Przewijanie->setObjectName(QStringLiteral("ScrollWykresy"));
    Przewijanie->setFrameShape(QFrame::NoFrame);
    // The site follows the size of the view but does not shrink below its own minimum; from there
    // on the scroll bars take over.
    Przewijanie->setWidgetResizable(true);
    Przewijanie->setWidget(FSite);

    auto *Pion = new QVBoxLayout(this);
    Pion->setContentsMargins(0, 0, 0, 0);
    Pion->setSpacing(0);
    Pion->addLayout(FPasek);
    Pion->addWidget(Przewijanie, 1);

    // Points arrive one by one, so redraws are gathered: whatever is marked within 150 ms is drawn
    // by a single Odswiez.
    FOdswiezanie = new QTimer(this);
    FOdswiezanie->setSingleShot(true);
    FOdswiezanie->setInterval(150);
    connect(FOdswiezanie, &QTimer::timeout, this, &TPanelWykresow::Odswiez);

    connect(FDane, &TDaneWykresow::PunktDodany, this, &TPanelWykresow::PunktDodany);
    connect(FDane, &TDaneWykresow::SerieWyczyszczone, this, &TPanelWykresow::Wyczysc);
    connect(FDane, &TDaneWykresow::UkladZmieniony, this, &TPanelWykresow::Uklad);
    // The time range is common to the charts, so a change of it marks them all.
    connect(FDane, &TDaneWykresow::OsCzasuZmieniona, this, [this] {
        FBrudny.fill(true);
        FOdswiezanie->start();
    });

    TPobieracz &P = *FPobieracz;
    FDane->PodlaczPobieranie(&P);
    connect(&P, &TPobieracz::LbWykresyPostep, FPostep, &QLabel::setText);
    connect(&P, &TPobieracz::PrzyciskiZmienione, this, &TPanelWykresow::Przyciski);
    // The description is taken when the signal comes, not when the hint is read, so it keeps the
    // device and address of that moment. Group, supply and TCP address come from the data set, the
    // rest from OpisZPobierania.
    connect(&P, &TPobieracz::DaneWykresow, this, [this] {
        FPliki->FOpisWykr = OpisZPobierania();
        const TZbiorRejestracji Z = FPobieracz->Zbior(TRodzajZbioru::Wykresy);
        FPliki->FOpisWykr.Grupa = Z.Grupa;
        FPliki->FOpisWykr.Zasilacz = Z.Zasilacz;
        FPliki->FOpisWykr.AdresTcp = Z.AdresTcp;
        Opisy();
    });
    connect(&P, &TPobieracz::DaneHistorii, this, [this] {
        FPliki->FOpisHist = OpisZPobierania();
        const TZbiorRejestracji Z = FPobieracz->Zbior(TRodzajZbioru::HistoriaLCD);
        FPliki->FOpisHist.Grupa = Z.Grupa;
        FPliki->FOpisHist.Zasilacz = Z.Zasilacz;
        FPliki->FOpisHist.AdresTcp = Z.AdresTcp;
        Opisy();
    });
    // Draws what is still marked at once, without waiting for the timer.
    connect(&P, &TPobieracz::KoniecPobierania, this, &TPanelWykresow::Odswiez);
    // Reading or writing a file reports progress where a download does: charts in this panel's
    // label, history through the downloader's own signal, so its listeners need no second source.
    connect(FPliki, &TPlikRejestracji::Postep, this, [this](TRodzajZbioru ARodzaj, const QString &ATekst) {
        if (ARodzaj == TRodzajZbioru::Wykresy)
            FPostep->setText(ATekst);
        else
            emit FPobieracz->LbHistoriaPostep(ATekst);
    });

    connect(FPobierz, &QToolButton::clicked, FPobieracz, &TPobieracz::BtnPobierzWykresyClick);
    connect(FActWczytaj, &QAction::triggered, this, &TPanelWykresow::ActWczytajExecute);
    connect(FActZapisz, &QAction::triggered, this, &TPanelWykresow::ActZapiszExecute);
    connect(FInfo, &QToolButton::clicked, this, [this] { BtnInfoClick(true); });

    Uklad();
    Przetlumacz();
    Przyciski();
    // Odswiez sets the time range just in automatic mode; this gives the axes a sensible first
    // range in either mode.
    for (int w = 0; w < wIloscWykresow; ++w)
        ZakresAutomatyczny(w);
    // The reference for DpWykresEndDock: how many panels belong in the site, and the layout to go
    // back to. FMemStream must hold a state before eventFilter starts updating it.
    FIlePaneli = wIloscWykresow;
    FMemStream = FSite->saveState();
}

TPanelWykresow::~TPanelWykresow()
{
    // The hook is cleared while FDane still exists: child objects are deleted after this body has
    // run.
    if (FPobieracz)
        FPobieracz->DodajWykres = nullptr;
    // A legend row taken out of its plot goes back, so that the plot deletes it with the rest.
    for (int w = 0; w < wIloscWykresow; ++w)
        if (FCharty[w] && FLegendy[w] && !FCharty[w]->plotLayout()->hasElement(1, 0))
            FCharty[w]->plotLayout()->addElement(1, 0, FLegendy[w]);
}

// Builds everything that belongs to chart w: dock panel, plot, series menu, toolbar button and
// mouse handling. Graphs and menu entries are both added in the order of SerieWykresu(w), so
// position i means the same series in each; Uklad depends on that.
void TPanelWykresow::UtworzWykres(int w)
{
    const TWykresOpis &O = FDane->Wykres(w);
    auto *Dp = new QDockWidget(O.Tytul, FSite);
    Dp->setObjectName(O.Panel);
    // A panel can be moved within the site but never leaves it.
    Dp->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    auto *C = new QCustomPlot(Dp);
    C->setObjectName(O.Nazwa);
    C->setLocale(QLocale());
    C->setNoAntialiasingOnDrag(true);
    // Fixed minimums: the plot's own hint follows its legend and goes stale in the dock layout's
    // cache, which made the chart site wider than the window.
    C->setMinimumSize(160, 100);
    C->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TTickerCzasu));
    C->xAxis->setTickLabelRotation(0);
    auto Staly = QSharedPointer<TTickiPamietane<QCPAxisTickerFixed>>::create();
    Staly->setTickStep(O.Os.Krok);
    // Labels fall on whole multiples of the chart's step: with a step of 10 a crowded axis may go
    // to 20 or 50, but not to 15.
    Staly->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    C->yAxis->setTicker(Staly);
    C->yAxis->setNumberFormat(QStringLiteral("f"));
    C->yAxis->setNumberPrecision(O.Os.Miejsca);
    C->yAxis->setRange(O.Os.Min, O.Os.Max);
    C->xAxis->grid()->setPen(QPen(QColor(200, 200, 200), 0, Qt::DotLine));
    C->yAxis->grid()->setPen(QPen(QColor(200, 200, 200), 0, Qt::DotLine));
    // Legend below the chart, the series side by side.
    auto *Dol = new QCPLayoutGrid;
    C->plotLayout()->addElement(1, 0, Dol);
    // QCustomPlot accepts positive stretch factors only, so a tiny one stands in for zero: the
    // legend row gets the height it needs and the plot takes the rest.
    C->plotLayout()->setRowStretchFactor(1, 0.001);
    // Adding the legend here takes it out of the plot's inset layout, where QCustomPlot puts it by
    // default, drawn over the lines and hidden.
    Dol->addElement(0, 0, C->legend);
    Dol->setMargins(QMargins(0, 0, 0, 0));
    C->legend->setVisible(true);
    C->legend->setFillOrder(QCPLegend::foColumnsFirst);
    C->legend->setBorderPen(Qt::NoPen);
    C->legend->setBrush(Qt::NoBrush);
    C->legend->setMargins(QMargins(6, 0, 6, 2));
    C->legend->setRowSpacing(0);
    C->plotLayout()->setRowSpacing(0);
    for (int s : FDane->SerieWykresu(w)) {
        // The constructor registers the graph with the plot that owns the axes. The plot then
        // deletes it and returns it from graph(i).
        QCPGraph *G = new TGrafLinii(C->xAxis, C->yAxis);
        G->setPen(QPen(Kolor(FDane->Seria(s).Kolor), 2));
        G->setLineStyle(QCPGraph::lsLine);
        G->setScatterStyle(QCPScatterStyle::ssNone);
    }
    // A line with more points in view than the plot has pixels across gains nothing visible from
    // smoothing, and its smoothed width-2 outline costs half of a full redraw; fewer points
    // (zoomed in) are smoothed.
    connect(C, &QCustomPlot::beforeReplot, C, [C] {
        const QCPRange R = C->xAxis->range();
        const int Piksele = std::max(1, C->axisRect()->width());
        for (int i = 0; i < C->graphCount(); ++i) {
            QCPGraph *G = C->graph(i);
            const auto D = G->data();
            // With a plot 800 pixels wide, 1440 points in view are drawn unsmoothed and 700 are
            // smoothed.
            G->setAntialiased(D->findEnd(R.upper) - D->findBegin(R.lower) <= Piksele);
        }
    });
    Dp->setWidget(C);
    // As many value labels as fit the plot's height and time labels as fit its width: a small
    // chart gets fewer, never overlapping. A low chart gives its legend's row to the plot.
    connect(C, &QCustomPlot::beforeReplot, C, [C, Dol] {
        // A plot 240 pixels high would allow 10 labels and gets 8, one of 100 gets 4, one of 30
        // gets the minimum of 2. Across, 500 pixels give 500 / 110 = 4 time labels.
        C->yAxis->ticker()->setTickCount(std::clamp(C->axisRect()->height() / 24, 2, 8));
        C->xAxis->ticker()->setTickCount(std::clamp(C->axisRect()->width() / KSzerokoscEtykietyCzasu, 2, 8));
        // The legend's row leaves the layout: a hidden element would keep its room.
        const bool Legenda = C->height() >= KWysokoscZLegenda;
        // The layout is rebuilt only when the height crosses the limit, not on each redraw.
        if (Legenda != C->legend->visible()) {
            C->legend->setVisible(Legenda);
            if (Legenda) {
                C->plotLayout()->addElement(1, 0, Dol);
                C->plotLayout()->setRowStretchFactor(1, 0.001);
            } else {
                // take() hands the element over without deleting it, and simplify() then drops the
                // empty row. While it is out, FLegendy holds the pointer from which the destructor
                // puts it back.
                C->plotLayout()->take(Dol);
                C->plotLayout()->simplify();
            }
        }
    });
    // One left and right margin for all five plots.
    if (!FMarginesy)
        FMarginesy = new QCPMarginGroup(C);
    C->axisRect()->setMarginGroup(QCP::msLeft | QCP::msRight, FMarginesy);
    // A plot whose labels widened the shared margin has the others follow.
    connect(C, &QCustomPlot::afterReplot, this, [this, C] {
        // Only plots whose edges differ are redrawn. Without that test each redraw would set off
        // the others, and they would go on redrawing one another.
        for (QCustomPlot *Inny : FCharty)
            if (Inny && Inny != C && Inny->isVisible()
                && (Inny->axisRect()->left() != C->axisRect()->left() || Inny->axisRect()->right() != C->axisRect()->right()))
                Inny->replot(QCustomPlot::rpQueuedReplot);
    });
    FPanele[w] = Dp;
    FCharty[w] = C;
    FLegendy[w] = Dol;

    auto *M = new TMenuSerii(this);
    M->setObjectName(QStringLiteral("PmLista") + QString::fromLatin1(KKrotkie[w]));
    for (int s : FDane->SerieWykresu(w)) {
        QAction *A = M->addAction(QString());
        A->setObjectName(FDane->Seria(s).NazwaMenu);
        A->setCheckable(true);
        A->setData(FDane->Seria(s).Tag);
        // triggered comes from a user's choice and not from setChecked, so the ticks set in Uklad
        // do not come back here as new choices.
        connect(A, &QAction::triggered, this, [this, w, A](bool AZaznaczone) {
            FDane->UstawAktywna(w, A->data().toInt(), AZaznaczone);
        });
    }
    // Opening the series menu also brings up the chart it belongs to, even one that was closed.
    connect(M, &QMenu::aboutToShow, this, [this, w] {
        FPozycja[w] = QCursor::pos();
        PokazPanel(w);
    });
    FMenu[w] = M;

    auto *B = new QToolButton(this);
    B->setObjectName(O.Przycisk);
    B->setText(QString::fromLatin1(KKrotkie[w]));
    B->setAutoRaise(true);
    B->setMenu(M);
    // The body of the button shows the panel; the arrow beside it opens the series menu.
    B->setPopupMode(QToolButton::MenuButtonPopup);
    connect(B, &QToolButton::clicked, this, [this, w] { PokazPanel(w); });
    FBtnLista[w] = B;

    auto *I = new TInterakcjaWykresu(C);
    I->OnPrzewiniety = [this, w] {
        // The automatic range goes off first; left on, the next Odswiez would replace the scrolled
        // range.
        ChartScroll(w);
        KopiujZakres(w);
    };
    I->OnPuszczony = [this, w] { KopiujZakres(w); };
    I->OnMenu = [this, w](QPoint AGdzie) {
        FPozycja[w] = AGdzie;
        FMenu[w]->popup(FPozycja[w]);
    };
    I->OnCofnij = [this] { ChartUndoZoom(); };
    I->OnPowieksz = [this, w](double AMin, double AMax) { ChartZoom(w, AMin, AMax); };
    // The check waits for the event loop, so the layout is not restored from inside the dock's own
    // signal.
    connect(Dp, &QDockWidget::topLevelChanged, this, [this](bool AOderwany) {
        if (AOderwany)
            QTimer::singleShot(0, this, [this] { DpWykresEndDock(); });
    });
    connect(Dp, &QDockWidget::dockLocationChanged, this, [this] { DpWykresEndDock(); });
    // The filter lets eventFilter see the panels being resized, which splitter drags cause without
    // any dock signal.
    Dp->installEventFilter(this);
}

// Decides whether a panel move is kept. With five panels and one pulled out, 4 differs from
// FIlePaneli and the saved layout is restored; with all docked, the new arrangement becomes the
// saved one. A closed panel still counts, since it is hidden and not floating.
void TPanelWykresow::DpWykresEndDock()
{
    // Restoring moves the panels again, which reports back here.
    if (FPrzywraca)
        return;
    int Zadokowane = 0;
    for (QDockWidget *D : FPanele)
        Zadokowane += !D->isFloating();
    if (Zadokowane != FIlePaneli) {
        FPrzywraca = true;
        FSite->restoreState(FMemStream);
        FPrzywraca = false;
    } else
        FMemStream = FSite->saveState();
}

// Goes in at position 0, so with several calls the widget inserted last stands first.
void TPanelWykresow::WstawNaPoczatek(QWidget *AWidget)
{
    AWidget->setParent(this);
    FPasek->insertWidget(0, AWidget);
}

// Joins the history tab's controls to this panel. Either argument may be null, and that part is
// then skipped.
void TPanelWykresow::PodlaczHistorie(QToolButton *ABtnHistInfo, QToolBar *AToolBarHistoria)
{
    FHistInfo = ABtnHistInfo;
    if (FHistInfo)
        connect(FHistInfo, &QToolButton::clicked, this, [this] { BtnInfoClick(false); });
    if (AToolBarHistoria) {
        AToolBarHistoria->addAction(FActWczytaj);
        AToolBarHistoria->addAction(FActZapisz);
        // The toolbar creates a button for an action when the action is added, so the button can
        // be looked up and named only after that.
        if (auto *B = qobject_cast<QToolButton *>(AToolBarHistoria->widgetForAction(FActWczytaj)))
            B->setObjectName(QStringLiteral("BtnHistoriaWczytaj"));
        if (auto *B = qobject_cast<QToolButton *>(AToolBarHistoria->widgetForAction(FActZapisz)))
            B->setObjectName(QStringLiteral("BtnHistoriaZapisz"));
    }
    Opisy();
}

// Brings the plots, menus and buttons into line with the descriptions in FDane: names, visibility,
// ticks and value ranges. It adds no graphs or entries, so a chart's series must keep the number
// and order they had in UtworzWykres.
void TPanelWykresow::Uklad()
{
    for (int w = 0; w < wIloscWykresow; ++w) {
        QCustomPlot *C = FCharty[w];
        const TWykresOpis &O = FDane->Wykres(w);
        const QVector<int> Serie = FDane->SerieWykresu(w);
        for (int i = 0; i < Serie.size(); ++i) {
            const TSeriaWykresu &S = FDane->Seria(Serie[i]);
            QCPGraph *G = C->graph(i);
            G->setName(S.Tytul);
            G->setVisible(S.Aktywna);
            // A hidden series also leaves the legend, where its name would still take up room.
            if (S.Aktywna)
                G->addToLegend();
            else
                G->removeFromLegend();
            QAction *A = FMenu[w]->actions().value(i);
            A->setText(S.Tytul);
            A->setChecked(S.Aktywna);
            A->setVisible(S.MenuWidoczne);
        }
        // An empty or reversed value range is replaced by ten steps above the minimum: Min 0, Max
        // 0 and a step of 10 give 0..100.
        const double Max = O.Os.Max > O.Os.Min ? O.Os.Max : O.Os.Min + O.Os.Krok * 10;
        C->yAxis->setRange(O.Os.Min, Max);
        FPanele[w]->setVisible(O.PanelWidoczny);
        FBtnLista[w]->setVisible(O.PrzyciskWidoczny);
        FBrudny[w] = true;
    }
    Odswiez();
}

void TPanelWykresow::PunktDodany(int ASeria, double ACzas, double AWartosc, bool APrzerwa, double AKluczPrzerwy)
{
    // Tag serves as the graph's index within its chart, so it must equal the series' position in
    // SerieWykresu.
    const TSeriaWykresu &S = FDane->Seria(ASeria);
    QCPGraph *G = FCharty[S.Wykres]->graph(S.Tag);
    // A NaN point breaks the line: nothing is drawn between this point and the later one.
    if (APrzerwa)
        G->addData(AKluczPrzerwy - 0.001, std::numeric_limits<double>::quiet_NaN());
    // Graph data is kept sorted by key, so points may come out of time order. The break point
    // above sits 0.001 s before AKluczPrzerwy and so sorts ahead of a point at that very time.
    G->addData(ACzas, AWartosc);
    FBrudny[S.Wykres] = true;
    // A running timer is not restarted: during a steady stream of points, restarting would keep
    // putting the redraw off.
    if (!FOdswiezanie->isActive())
        FOdswiezanie->start();
}

void TPanelWykresow::Wyczysc()
{
    // Empties the graphs but keeps them, with their names, pens and places in the menus.
    for (int w = 0; w < wIloscWykresow; ++w) {
        for (int i = 0; i < FCharty[w]->graphCount(); ++i)
            FCharty[w]->graph(i)->data()->clear();
        FBrudny[w] = true;
    }
    FOdswiezanie->start();
}

// Fits the time axis of chart w to the joint range of its visible series, with the newest record
// time as the right edge when that is known. If the time is known but there are no points, the day
// before it is shown.
void TPanelWykresow::ZakresAutomatyczny(int w)
{
    QCustomPlot *C = FCharty[w];
    bool Jest = false;
    QCPRange Z;
    for (int i = 0; i < C->graphCount(); ++i) {
        QCPGraph *G = C->graph(i);
        if (!G->visible() || G->data()->isEmpty())
            continue;
        bool Znaleziono = false;
        const QCPRange R = G->getKeyRange(Znaleziono);
        // Points without a value do not count towards a range, so a graph can hold data and still
        // report none.
        if (!Znaleziono)
            continue;
        if (!Jest)
            Z = R;
        else
            Z.expand(R);
        Jest = true;
    }
    if (FDane->FCzasOstatni.isValid()) {
        const double t = TDaneWykresow::Klucz(FDane->FCzasOstatni);
        if (!Jest)
            Z = QCPRange(t - 86400, t);
        Z.upper = t;
        Jest = true;
    }
    if (!Jest) {
        // No data: the last day of the computer's wall clock rather than 1970.
        const QDateTime Teraz = QDateTime::currentDateTime();
        // The local date and time are relabelled as UTC, not converted: 14:30 on the computer's
        // clock is passed on as 14:30 UTC.
        const double t = TDaneWykresow::Klucz(QDateTime(Teraz.date(), Teraz.time(), QTimeZone::utc()));
        Z = QCPRange(t - 86400, t);
    }
    // Keys are in seconds. A range under ten minutes gains five on both sides, so a single point
    // at 1000 gives 700..1300 and not an axis of zero width.
    if (Z.upper - Z.lower < 600)
        Z = QCPRange(Z.lower - 300, Z.upper + 300);
    C->xAxis->setRange(Z);
}

void TPanelWykresow::Odswiez()
{
    // A pending tick is dropped, since this call does its work.
    FOdswiezanie->stop();
    for (int w = 0; w < wIloscWykresow; ++w) {
        if (!FBrudny[w])
            continue;
        FBrudny[w] = false;
        if (FDane->CzasAutomatyczny())
            ZakresAutomatyczny(w);
        // Queued replots of the same plot merge into one, so several requests in a row cost a
        // single drawing.
        FCharty[w]->replot(QCustomPlot::rpQueuedReplot);
    }
}

// The argument is not used: the automatic range is one switch for all the charts.
void TPanelWykresow::ChartScroll(int)
{
    FDane->UstawCzasAutomatyczny(false);
}

// Gives the time range of AWykres to every chart, so they stay aligned in time.
void TPanelWykresow::KopiujZakres(int AWykres)
{
    const QCPRange R = FCharty[AWykres]->xAxis->range();
    std::array<TOsWykresu *, wIloscWykresow> Osie{};
    QVector<TOsCzasu *> Lista;
    for (int w = 0; w < wIloscWykresow; ++w) {
        // The adapters live just for the call below; Lista holds the same pointers and owns
        // nothing.
        Osie[w] = new TOsWykresu(FCharty[w]->xAxis);
        Lista << Osie[w];
    }
    KopiujZakresCzasu(Lista, R.lower, R.upper);
    for (TOsWykresu *O : Osie)
        delete O;
    for (QCustomPlot *C : FCharty)
        C->replot(QCustomPlot::rpQueuedReplot);
}

void TPanelWykresow::ChartZoom(int AWykres, double AMin, double AMax)
{
    ChartScroll(AWykres);
    // The new range has to be on the axis before KopiujZakres, which reads it from there.
    FCharty[AWykres]->xAxis->setRange(AMin, AMax);
    KopiujZakres(AWykres);
}

// Returns to the automatic range. Odswiez skips unmarked charts, so the charts have to be marked
// by then, as the OsCzasuZmieniona handler does.
void TPanelWykresow::ChartUndoZoom()
{
    FDane->UstawCzasAutomatyczny(true);
    // The newest record time stays the right edge after a download.
    Odswiez();
}

std::pair<double, double> TPanelWykresow::ZakresCzasu(int AWykres) const
{
    const QCPRange R = FCharty[AWykres]->xAxis->range();
    return {R.lower, R.upper};
}

void TPanelWykresow::PokazPanel(int AWykres)
{
    // show() reopens a closed panel; raise() brings forward one that lies behind others in a tab
    // group.
    FPanele[AWykres]->show();
    FPanele[AWykres]->raise();
}

TOpisDanych TPanelWykresow::OpisZPobierania() const
{
    TOpisDanych O;
    O.Rodzina = FPobieracz->Podglad().Typ;
    O.WersjaPS = FPobieracz->Podglad().WersjaPS;
    O.Prad = FPobieracz->Podglad().Prad;
    // The address callback is optional; without it the address and port keep their defaults.
    if (AdresUrzadzenia) {
        const auto [Adres, Port] = AdresUrzadzenia();
        O.Adres = Adres;
        O.Port = Port;
    }
    return O;
}

QString TPanelWykresow::OpisWykresow() const
{
    return OpisDanych(FPliki->FOpisWykr);
}

QString TPanelWykresow::OpisHistorii() const
{
    return OpisDanych(FPliki->FOpisHist);
}

namespace {
QString Porada(const QString &AOpis)
{
    // The descriptions separate lines with a carriage return, which is turned into a line feed for
    // display. Trimming leaves an empty hint when there is nothing to describe, and Qt then shows
    // none.
    return QString(AOpis).replace(QLatin1Char('\r'), QLatin1Char('\n')).trimmed();
}
} // namespace

QString TPanelWykresow::PoradaHistorii() const
{
    return Porada(OpisHistorii());
}

void TPanelWykresow::Opisy()
{
    FInfo->setToolTip(Porada(OpisWykresow()));
    // There is no history button until PodlaczHistorie has been given one.
    if (FHistInfo)
        FHistInfo->setToolTip(PoradaHistorii());
}

void TPanelWykresow::BtnInfoClick(bool AWykresy)
{
    QWidget *Okno = OknoZasilacza ? OknoZasilacza() : window();
    // The form is created on first use and kept; later calls change its place, title and text.
    if (!FFormInfo)
        FFormInfo = new TFormInfo(Okno);
    const QPoint Srodek = Okno->mapToGlobal(Okno->rect().center());
    // The offset is fixed and not worked out from the form's size: a window centre at (500, 400)
    // puts the form at (368, 327).
    FFormInfo->move(Srodek - QPoint(132, 73));
    FFormInfo->setWindowTitle(AWykresy ? tr("Wykresy") : tr("Historia"));
    FFormInfo->UstawTekst(QString(AWykresy ? OpisWykresow() : OpisHistorii()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    // exec() returns when the form is closed, so the title and text have to be set before it.
    FFormInfo->exec();
}

// Copies the downloader's button state onto this panel. The same button starts and stops a
// download, so its picture and caption follow ObrazWykresy.
void TPanelWykresow::Przyciski()
{
    const TPrzyciskiPobierania &P = FPobieracz->Przyciski();
    FPobierz->setEnabled(P.PobierzWykresy);
    // Loaded only when it changes (a re-caption keeps it; loading costs more than the rest).
    if (FObrazPobierz != P.ObrazWykresy) {
        FObrazPobierz = P.ObrazWykresy;
        FPobierz->setIcon(IkonaStandardowa(this, P.ObrazWykresy ? QStyle::SP_BrowserStop : QStyle::SP_ArrowDown));
    }
    FPobierz->setText(P.ObrazWykresy ? tr("Zatrzymaj") : tr("Pobierz rejestrację"));
    // Equal minimum and maximum widths mean the width is already fixed. Both captions are passed,
    // so the button does not change size between them.
    if (FPobierz->minimumWidth() != FPobierz->maximumWidth())
        StalaSzerokosc(FPobierz, {tr("Zatrzymaj"), tr("Pobierz rejestrację")});
    FActWczytaj->setEnabled(P.Wczytaj);
    FActZapisz->setEnabled(P.Zapisz);
    // The info button follows the save permission.
    FInfo->setEnabled(P.Zapisz);
}

bool TPanelWykresow::WczytajPlik(const QString &APlik)
{
    // Remembered before loading, so a file that fails to load is still offered by the next dialog.
    FPoprzedniPlik = APlik;
    TRodzajZbioru Rodzaj = TRodzajZbioru::Brak;
    const TWynikPliku W = FPliki->Wczytaj(APlik, &Rodzaj);
    Odswiez();
    Opisy();
    // Rodzaj is filled in by Wczytaj and stays Brak if no kind was set. The tab is switched before
    // the result is checked, so an error message appears over the tab it concerns.
    if (Rodzaj != TRodzajZbioru::Brak)
        emit PokazZakladke(Rodzaj == TRodzajZbioru::Wykresy ? zkWykresy : zkHistoria);
    if (!W.Ok()) {
        KomunikatBledu(W.Komunikat);
        return false;
    }
    return true;
}

bool TPanelWykresow::ZapiszPlik(const QString &APlik)
{
    FPoprzedniPlik = APlik;
    // Any tab other than the history saves the charts.
    const TWynikPliku W = FPliki->Zapisz(APlik, FPobieracz->Zakladka() == zkHistoria ? zkHistoria : zkWykresy);
    if (!W.Ok()) {
        KomunikatBledu(W.Komunikat);
        return false;
    }
    return true;
}

void TPanelWykresow::ActWczytajExecute()
{
    QFileDialog D(window(), tr("Wczytaj"));
    D.setAcceptMode(QFileDialog::AcceptOpen);
    D.setFileMode(QFileDialog::ExistingFile);
    D.setNameFilter(tr("Plik dat") + QStringLiteral(" (*.dat)"));
    D.setDefaultSuffix(QStringLiteral("dat"));
    if (const QString f = FolderPlikow ? FolderPlikow() : QString(); !f.isEmpty())
        D.setDirectory(f);
    // Only the bare name is selected, so the dialog stays in the folder set above.
    if (!FPoprzedniPlik.isEmpty())
        D.selectFile(QFileInfo(FPoprzedniPlik).fileName());
    if (D.exec() != QDialog::Accepted || D.selectedFiles().isEmpty())
        return;
    // The owner is told of the choice before loading starts, so it hears of files that then fail
    // as well.
    if (PlikWybrany)
        PlikWybrany(D.selectedFiles().constFirst());
    WczytajPlik(D.selectedFiles().constFirst());
}

void TPanelWykresow::ActZapiszExecute()
{
    QFileDialog D(window(), tr("Zapisz"));
    D.setAcceptMode(QFileDialog::AcceptSave);
    D.setFileMode(QFileDialog::AnyFile);
    const QString Dat = tr("Plik dat") + QStringLiteral(" (*.dat)");
    const QString Csv = tr("Plik csv") + QStringLiteral(" (*.csv)");
    // The dat filter stands first and is therefore the one in force at the start, matching the
    // default suffix below.
    D.setNameFilters({Dat, Csv});
    D.setDefaultSuffix(QStringLiteral("dat"));
    // The chosen type decides the extension added to a bare name.
    connect(&D, &QFileDialog::filterSelected, &D,
            [&D, Csv](const QString &AFiltr) { D.setDefaultSuffix(AFiltr == Csv ? QStringLiteral("csv") : QStringLiteral("dat")); });
    if (const QString f = FolderPlikow ? FolderPlikow() : QString(); !f.isEmpty())
        D.setDirectory(f);
    if (!FPoprzedniPlik.isEmpty())
        D.selectFile(QFileInfo(FPoprzedniPlik).fileName());
    // A cancelled dialog ends here, leaving FPoprzedniPlik as it was and PlikWybrany uncalled.
    if (D.exec() != QDialog::Accepted || D.selectedFiles().isEmpty())
        return;
    if (PlikWybrany)
        PlikWybrany(D.selectedFiles().constFirst());
    ZapiszPlik(D.selectedFiles().constFirst());
}

void TPanelWykresow::Przetlumacz()
{
    // The width is worked out again for the new language. Przyciski below sets the caption itself
    // and leaves an already fixed width alone.
    StalaSzerokosc(FPobierz, {tr("Zatrzymaj"), tr("Pobierz rejestrację")});
    FActWczytaj->setText(tr("Wczytaj"));
    FActWczytaj->setToolTip(tr("Wczytaj dane z pliku"));
    FActZapisz->setText(tr("Zapisz"));
    FActZapisz->setToolTip(tr("Zapisz dane do pliku"));
    for (int w = 0; w < wIloscWykresow; ++w)
        FBtnLista[w]->setToolTip(tr("Pokaż wykres i wybierz serie"));
    Przyciski();
    Opisy();
}

bool TPanelWykresow::eventFilter(QObject *AObiekt, QEvent *AEvent)
{
    // The place a panel goes back to is the layout as last seen, splitter drags and the site's
    // own size included, not the one from before the site was first laid out.
    if (AEvent->type() == QEvent::Resize && !FPrzywraca && !FMemStream.isEmpty()
        && std::find(std::begin(FPanele), std::end(FPanele), AObiekt) != std::end(FPanele)
        && std::none_of(std::begin(FPanele), std::end(FPanele), [](QDockWidget *D) { return D->isFloating(); }))
        FMemStream = FSite->saveState();
    // The event is watched, not consumed: the panel still handles its own resize.
    return QWidget::eventFilter(AObiekt, AEvent);
}

void TPanelWykresow::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange) {
        // The data object renews its texts before the panel's captions are set.
        FDane->ZmianaJezyka();
        Przetlumacz();
        // The history panel re-captions its own buttons on the same event: the info text
        // goes back on after it.
        QTimer::singleShot(0, this, [this] { Opisy(); });
    } else if (AEvent->type() == QEvent::LocaleChange) {
        // Each plot keeps its own copy of the locale, so the new default has to be handed to it.
        for (QCustomPlot *C : FCharty)
            C->setLocale(QLocale());
    }
    QWidget::changeEvent(AEvent);
}
