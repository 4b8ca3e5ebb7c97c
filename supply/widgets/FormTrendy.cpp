/*
 * Shows the stored history of one supply as a row of state-change marks above up to five value
 * charts on a common time axis. Wczytaj reads the chosen period into FTrendy, Pokaz rebuilds every
 * chart from it, and Przetlumacz fills in the texts and the status line. A range changed on one
 * chart is copied to the others, and after a scroll or zoom a short timer lets Szczegoly replace
 * the visible part with finer samples. FTrendy stays the coarse base to return to. FGrafy points
 * at graphs the charts own, so it must be emptied whenever they are rebuilt.
 */
#include "FormTrendy.h"

#include "Ikony.h"
#include "InterakcjaWykresu.h"
#include "Komunikaty.h"
#include "WykresyPanel.h"
#include "ZapisPliku.h"

#include <qcustomplot.h>

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QStyle>
#include <QTimeZone>
#include <QToolButton>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// A state change's mark is found within this many pixels of the mouse.
constexpr int KPromienZnacznika = 6;
// The narrowest span a zoom reaches: ten minutes, or five points.
constexpr double KNajwezszyZakres = 600;

QColor KolorWielkosci(TWielkosc AW)
{
    // Colours repeat: wpUaku, wpIaku and wpRaku1 share one blue. A colour alone does not identify
    // a value; the chart and its legend do.
    switch (AW) {
    case wpUaku: return QColor(0, 90, 200);
    case wpUaux1: return QColor(0, 140, 60);
    case wpUaux2: return QColor(0, 150, 150);
    case wpUcnv: return QColor(130, 60, 170);
    case wpUout: return QColor(150, 90, 30);
    case wpUac: return QColor(170, 30, 30);
    case wpIaux: return QColor(220, 110, 0);
    case wpIaku: return QColor(0, 90, 200);
    case wpI1: return QColor(0, 140, 60);
    case wpI2: return QColor(130, 60, 170);
    case wpTaku: return QColor(200, 40, 40);
    case wpTpsu: return QColor(220, 110, 0);
    case wpRaku1: return QColor(0, 90, 200);
    case wpRaku2: return QColor(0, 140, 60);
    default: return QColor(80, 80, 80);
    }
}

QColor KolorRodzaju(TRodzajZnacznika AR)
{
    switch (AR) {
    case TRodzajZnacznika::Siec: return QColor(210, 40, 40);
    case TRodzajZnacznika::Akumulator: return QColor(230, 130, 0);
    case TRodzajZnacznika::Problem: return QColor(150, 40, 160);
    case TRodzajZnacznika::Lacze: return QColor(110, 110, 110);
    case TRodzajZnacznika::Wyjscia: return QColor(0, 110, 190);
    }
    return Qt::black;
}

// The markers' rows, top to bottom.
double Wiersz(TRodzajZnacznika AR)
{
    // The y axis grows upwards, so the order is turned round: with five kinds, the first gets row
    // 4 and the last row 0.
    return double(IloscRodzajowZnacznikow - 1 - int(AR));
}

QString Czas(double ASekundy)
{
    // The plots keep time as seconds in a double. Rounding to the millisecond, not cutting, keeps
    // a value such as 59.9999999 from showing as second 59.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(ASekundy * 1000.0)), QTimeZone::utc())
               .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
           + QStringLiteral(" UTC");
}

} // namespace

TFormTrendy::TFormTrendy(QWidget *AParent) : QWidget(AParent)
{
    // Builds the widgets but reads no data: the value charts stay hidden until Wczytaj is called.
    setObjectName(QStringLiteral("FormTrendy"));
    auto *Uklad = new QVBoxLayout(this);
    Uklad->setContentsMargins(2, 2, 2, 2);
    Uklad->setSpacing(2);

    auto *Pasek = new QHBoxLayout;
    FLbOkres = new QLabel(this);
    FOkres = new QComboBox(this);
    FOkres->setObjectName(QStringLiteral("CbOkres"));
    // The entries are added empty so that an index can be selected at once; Przetlumacz gives them
    // their texts at the end.
    for (int i = 0; i < 5; ++i)
        FOkres->addItem(QString());
    FOkres->setCurrentIndex(int(TOkresTrendu::Miesiac));
    // The activated signal comes only from the user's choice, also when the same entry is picked
    // again. Setting the index from code does not load anything.
    connect(FOkres, &QComboBox::activated, this, [this] { Wczytaj(); });
    auto Przycisk = [this](QStyle::StandardPixmap AIkona, const char *ANazwa) {
        auto *B = new QToolButton(this);
        B->setObjectName(QString::fromLatin1(ANazwa));
        B->setIcon(IkonaStandardowa(this, AIkona));
        B->setAutoRaise(true);
        B->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return B;
    };
    FOdswiez = Przycisk(QStyle::SP_BrowserReload, "BtnOdswiezTrendy");
    connect(FOdswiez, &QToolButton::clicked, this, [this] { Wczytaj(); });
    FEksport = Przycisk(QStyle::SP_DialogSaveButton, "BtnEksportTrendow");
    connect(FEksport, &QToolButton::clicked, this, [this] { EksportujCsv(); });
    FStan = new QLabel(this);
    FStan->setObjectName(QStringLiteral("LbStanTrendow"));
    // With its width ignored, a long status text cannot force the window to grow.
    FStan->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FStan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Pasek->addWidget(FLbOkres);
    Pasek->addWidget(FOkres);
    Pasek->addWidget(FOdswiez);
    Pasek->addWidget(FEksport);
    Pasek->addWidget(FStan, 1);
    Uklad->addLayout(Pasek);

    FZnaczniki = NowyWykres();
    FZnaczniki->setObjectName(QStringLiteral("WykresZnacznikow"));
    FZnaczniki->setFixedHeight(100);
    // Its rows are named on the axis: no legend row under it.
    if (auto *Dol = FZnaczniki->plotLayout()->element(1, 0)) {
        FZnaczniki->plotLayout()->take(Dol);
        FZnaczniki->plotLayout()->simplify();
        FZnaczniki->legend->setVisible(false);
        // The legend must move to the plot's inset layout before the row's grid is deleted,
        // because a layout deletes the elements it still holds.
        auto *Legenda = FZnaczniki->legend;
        FZnaczniki->axisRect()->insetLayout()->addElement(Legenda, Qt::AlignRight | Qt::AlignTop);
        delete Dol;
    }
    // The rows lie at whole numbers from 0, with 0.7 of a row left free at each end: five rows
    // give -0.7 to 4.7.
    FZnaczniki->yAxis->setRange(-0.7, IloscRodzajowZnacznikow - 0.3);
    FZnaczniki->yAxis->grid()->setVisible(false);
    FZnaczniki->installEventFilter(this);
    Uklad->addWidget(FZnaczniki);
    const char *const Nazwy[IloscWykresowTrendu] = {"WykresAkumulatora", "WykresNapiec", "WykresPradow", "WykresTemperatur",
                                                    "WykresRezystancji"};
    for (int w = 0; w < IloscWykresowTrendu; ++w) {
        FWykresy[size_t(w)] = NowyWykres();
        FWykresy[size_t(w)]->setObjectName(QString::fromLatin1(Nazwy[w]));
        Uklad->addWidget(FWykresy[size_t(w)], 1);
        FWykresy[size_t(w)]->hide();
    }
    // One left and right margin for all, so that their time axes line up.
    auto *Marginesy = new QCPMarginGroup(FZnaczniki);
    FZnaczniki->axisRect()->setMarginGroup(QCP::msLeft | QCP::msRight, Marginesy);
    for (QCustomPlot *C : FWykresy)
        C->axisRect()->setMarginGroup(QCP::msLeft | QCP::msRight, Marginesy);
    // A chart takes up the group's margins only when it is itself replotted. After the marker
    // chart has settled its left edge, the charts that still differ are queued; those already in
    // line are left alone.
    connect(FZnaczniki, &QCustomPlot::afterReplot, this, [this] {
        for (QCustomPlot *C : FWykresy)
            if (C->isVisible() && C->axisRect()->left() != FZnaczniki->axisRect()->left())
                C->replot(QCustomPlot::rpQueuedReplot);
    });
    // Each scroll or zoom restarts this single shot, so the store is read once the movement has
    // paused for 200 ms and not at every step.
    FTimerSzczegolow = new QTimer(this);
    FTimerSzczegolow->setSingleShot(true);
    FTimerSzczegolow->setInterval(200);
    connect(FTimerSzczegolow, &QTimer::timeout, this, &TFormTrendy::Szczegoly);
    Przetlumacz();
}

TFormTrendy::~TFormTrendy() = default;

QString TFormTrendy::Tytul()
{
    return tr("Trendy");
}

QCustomPlot *TFormTrendy::NowyWykres()
{
    auto *C = new QCustomPlot(this);
    C->setLocale(QLocale());
    C->setNoAntialiasingOnDrag(true);
    C->setMinimumSize(160, 90);
    C->xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TTickerCzasu));
    C->xAxis->grid()->setPen(QPen(QColor(200, 200, 200), 0, Qt::DotLine));
    C->yAxis->grid()->setPen(QPen(QColor(200, 200, 200), 0, Qt::DotLine));
    C->axisRect()->setAutoMargins(QCP::msLeft | QCP::msRight | QCP::msBottom | QCP::msTop);
    // The legend in a row under the plot, the series side by side, as in the Wykresy tab: over
    // the plot it would hide the newest or the oldest data.
    C->axisRect()->insetLayout()->take(C->legend);
    auto *Dol = new QCPLayoutGrid;
    C->plotLayout()->addElement(1, 0, Dol);
    // The tiny stretch factor leaves the legend's row little more than its minimum height, and the
    // plot takes the rest.
    C->plotLayout()->setRowStretchFactor(1, 0.001);
    C->plotLayout()->setRowSpacing(0);
    Dol->addElement(0, 0, C->legend);
    Dol->setMargins(QMargins(0, 0, 0, 0));
    C->legend->setFillOrder(QCPLegend::foColumnsFirst);
    C->legend->setBorderPen(Qt::NoPen);
    C->legend->setBrush(Qt::NoBrush);
    C->legend->setMargins(QMargins(6, 0, 6, 2));
    C->legend->setRowSpacing(0);
    connect(C, &QCustomPlot::beforeReplot, C, [C] {
        // The number of labels follows the size at each replot: a plot 600 pixels wide aims at 5
        // time labels, one 110 pixels high at 5 value labels. The marker chart's text ticker has
        // fixed rows and is left out.
        C->xAxis->ticker()->setTickCount(std::clamp(C->axisRect()->width() / 110, 2, 8));
        if (C->yAxis->ticker().dynamicCast<QCPAxisTickerText>().isNull())
            C->yAxis->ticker()->setTickCount(std::clamp(C->axisRect()->height() / 22, 3, 6));
    });
    auto *I = new TInterakcjaWykresu(C);
    I->OnPrzewiniety = [this, C] { PoZmianieZakresu(C); };
    I->OnPuszczony = [this, C] { PoZmianieZakresu(C); };
    I->OnPowieksz = [this](double AMin, double AMax) { Powieksz(AMin, AMax); };
    I->OnCofnij = [this] { Cofnij(); };
    FInterakcje.push_back(I);
    // Catches range changes from any source, those made in code too. Synchronizuj does not test
    // the charts for null, so no x range may be changed before the constructor has made them all.
    connect(C->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this, [this, C] { Synchronizuj(C); });
    return C;
}

void TFormTrendy::Synchronizuj(QCustomPlot *AZrodlo)
{
    // Setting the range of another chart emits its own rangeChanged, which leads back here. The
    // flag ends that recursion. The source chart is not replotted here; that is left to the
    // caller.
    if (FSynchronizuje)
        return;
    FSynchronizuje = true;
    const QCPRange R = AZrodlo->xAxis->range();
    for (QCustomPlot *C : FWykresy)
        if (C != AZrodlo && C->xAxis->range() != R) {
            C->xAxis->setRange(R);
            C->replot(QCustomPlot::rpQueuedReplot);
        }
    if (FZnaczniki != AZrodlo && FZnaczniki->xAxis->range() != R) {
        FZnaczniki->xAxis->setRange(R);
        FZnaczniki->replot(QCustomPlot::rpQueuedReplot);
    }
    FSynchronizuje = false;
}

void TFormTrendy::PoZmianieZakresu(QCustomPlot *AZrodlo)
{
    // The range signal has usually done this already, and then it finds nothing to change. The
    // source needs its own replot because Synchronizuj only queues the others.
    Synchronizuj(AZrodlo);
    AZrodlo->replot(QCustomPlot::rpQueuedReplot);
    FTimerSzczegolow->start();
}

void TFormTrendy::UstawDane(const TGrafy &AG, const TSeriaTrendu &AS)
{
    // The last argument says the times are already in ascending order, so the plot does not sort
    // them. The three graphs share the same times, which Pokazana relies on.
    AG.Min->setData(AS.Czas, AS.Min, true);
    AG.Max->setData(AS.Czas, AS.Max, true);
    AG.Sr->setData(AS.Czas, AS.Sr, true);
}

TSeriaTrendu TFormTrendy::Pokazana(TWielkosc AW) const
{
    // Reads back what the graphs hold now, which after a zoom includes the finer samples, unlike
    // FTrendy. A value that is not shown gives a series with no points.
    TSeriaTrendu S;
    S.Wielkosc = AW;
    for (const TGrafy &G : FGrafy)
        if (G.Wielkosc == AW) {
            for (auto It = G.Sr->data()->constBegin(); It != G.Sr->data()->constEnd(); ++It) {
                S.Czas.append(It->key);
                S.Sr.append(It->value);
            }
            for (auto It = G.Min->data()->constBegin(); It != G.Min->data()->constEnd(); ++It)
                S.Min.append(It->value);
            for (auto It = G.Max->data()->constBegin(); It != G.Max->data()->constEnd(); ++It)
                S.Max.append(It->value);
        }
    return S;
}

void TFormTrendy::Szczegoly()
{
    FTimerSzczegolow->stop();
    // A bucket of 0 means the period was read with every sample, so there is nothing finer to
    // fetch.
    if (!FCzytnik || FTrendy.KubelekMs == 0 || FGrafy.empty())
        return;
    const QCPRange R = FZnaczniki->xAxis->range();
    const double Od = double(FTrendy.Od.toMSecsSinceEpoch()) / 1000.0, Do = double(FTrendy.Do.toMSecsSinceEpoch()) / 1000.0;
    // Half a view more on either side: a short scroll stays detailed.
    const double a = std::max(Od, R.lower - R.size() / 2), b = std::min(Do, R.upper + R.size() / 2);
    // The bucket is chosen for the widened span, not for the view: a view from 10:00 to 12:00 asks
    // for 9:00 to 13:00, four hours, unless the period's ends cut it short.
    const qint64 K = TCzytnikTrendow::Kubelek(qint64((b - a) * 1000));
    if (K >= FTrendy.KubelekMs) {
        // Zoomed out again: the period as read.
        if (FKubelekWidoku != FTrendy.KubelekMs) {
            for (const TGrafy &G : FGrafy)
                if (const TSeriaTrendu *S = FTrendy.Seria(G.Wielkosc))
                    UstawDane(G, *S);
            FKubelekWidoku = FTrendy.KubelekMs;
            FSzczegolyOd = FSzczegolyDo = 0;
        }
    } else if (K != FKubelekWidoku || R.lower < FSzczegolyOd || R.upper > FSzczegolyDo) {
        // Reached when the bucket changes or the view leaves the span loaded. With 9:00 to 13:00
        // loaded, moving to 10:30 to 12:30 stays inside, while 11:30 to 13:30 needs a new read.
        const auto Czas = [](double AS) { return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(AS * 1000.0)), QTimeZone::utc()); };
        const TTrendy D = TCzytnikTrendow::CzytajProbki(*FCzytnik, FZrodlo.Zasilacz, Czas(a), Czas(b));
        for (const TGrafy &G : FGrafy)
            if (const TSeriaTrendu *S = FTrendy.Seria(G.Wielkosc)) {
                // The finer samples are merged with the series from FTrendy, not with what the
                // graph shows, so details of earlier views do not pile up. A value missing from
                // the finer read shows its base series.
                const TSeriaTrendu *Dok = D.Seria(G.Wielkosc);
                UstawDane(G, Dok ? WstawSzczegoly(*S, *Dok, a, b) : *S);
            }
        // The next run compares this with the bucket it calculates, so a read is saved only when
        // the reader reports the same width.
        FKubelekWidoku = D.KubelekMs;
        FSzczegolyOd = a;
        FSzczegolyDo = b;
    } else {
        return;
    }
    for (QCustomPlot *C : FWykresy)
        if (!C->isHidden())
            C->replot(QCustomPlot::rpQueuedReplot);
}

void TFormTrendy::UstawOkres(TOkresTrendu AOkres)
{
    // The index change alone starts no load, hence the explicit call, which also reloads when the
    // period is the same.
    FOkres->setCurrentIndex(int(AOkres));
    Wczytaj();
}

TOkresTrendu TFormTrendy::Okres() const
{
    return TOkresTrendu(std::clamp(FOkres->currentIndex(), 0, 4));
}

const TTrendy &TFormTrendy::Trendy() const
{
    return FTrendy;
}

void TFormTrendy::Wczytaj()
{
    // Without a source callback the source is empty, and everything is then cleared. The reader is
    // kept between loads as long as the path stays the same.
    FZrodlo = Zrodlo ? Zrodlo() : TZrodloTrendow{};
    FTrendy = {};
    FBladOdczytu.clear();
    if (FZrodlo.Magazyn.isEmpty()) {
        FCzytnik.reset();
        FSciezkaCzytnika.clear();
    } else if (!FCzytnik || FSciezkaCzytnika != FZrodlo.Magazyn) {
        // A reader never locks nor writes: the same whether the monitor or this program writes.
        FCzytnik = std::make_unique<TStoreCzytnik>();
        FSciezkaCzytnika = FZrodlo.Magazyn;
        // After a failed opening neither the reader nor its path is kept, so the next load tries
        // again.
        if (!FCzytnik->Otworz(FZrodlo.Magazyn, &FBladOdczytu)) {
            FCzytnik.reset();
            FSciezkaCzytnika.clear();
        }
    }
    if (FCzytnik)
        FTrendy = TCzytnikTrendow::Czytaj(*FCzytnik, FZrodlo.Zasilacz, Okres(),
                                          Teraz ? Teraz() : QDateTime::currentDateTimeUtc());
    // An error from opening the store comes first; the one from reading is taken only when there
    // was none.
    if (FBladOdczytu.isEmpty())
        FBladOdczytu = FTrendy.Blad;
    Pokaz();
}

void TFormTrendy::Pokaz()
{
    const TTrendy &T = FTrendy;
    // Must come before the charts are cleared below, since clearGraphs deletes the graphs these
    // entries point to.
    FGrafy.clear();
    FKubelekWidoku = T.KubelekMs;
    FSzczegolyOd = FSzczegolyDo = 0;
    FTimerSzczegolow->stop();
    // Without a valid period the axes still need a span that is not empty: one day, 86400 seconds,
    // from the start given or from 0.
    const double Od = T.Od.isValid() ? double(T.Od.toMSecsSinceEpoch()) / 1000.0 : 0;
    const double Do = T.Do.isValid() ? double(T.Do.toMSecsSinceEpoch()) / 1000.0 : Od + 86400;

    for (int w = 0; w < IloscWykresowTrendu; ++w) {
        QCustomPlot *C = FWykresy[size_t(w)];
        C->clearGraphs();
        C->clearItems();
        C->legend->setVisible(false);
        bool Jest = false;
        QCPRange Y;
        bool JestY = false;
        for (const TSeriaTrendu &S : T.Serie) {
            if (int(WykresWielkosci(S.Wielkosc)) != w)
                continue;
            Jest = true;
            const QColor K = KolorWielkosci(S.Wielkosc);
            // Graphs are drawn in the order they are added, so the mean comes last and lies over
            // the band.
            QCPGraph *Min = C->addGraph();
            QCPGraph *Max = C->addGraph();
            QCPGraph *Sr = C->addGraph();
            FGrafy.push_back({S.Wielkosc, Min, Max, Sr});
            UstawDane(FGrafy.back(), S);
            QColor Pasmo = K;
            Pasmo.setAlpha(55);
            Min->setPen(QPen(Pasmo, 1));
            Max->setPen(QPen(Pasmo, 1));
            // The fill belongs to Max and reaches down to Min, which makes a band. The low alpha
            // lets bands of other values show through.
            Max->setBrush(Pasmo);
            Max->setChannelFillGraph(Min);
            Sr->setPen(QPen(K, 1.5));
            // Only the mean stays in the legend, so each value has one entry.
            Min->removeFromLegend();
            Max->removeFromLegend();
            Sr->setName(QStringLiteral("%1 [%2]").arg(QLatin1String(NazwaWielkosci(S.Wielkosc)),
                                                     TCzytnikTrendow::Jednostka(S.Wielkosc, FZrodlo.RakuMiliomy)));
            Min->setName(Sr->name() + QStringLiteral(" min"));
            Max->setName(Sr->name() + QStringLiteral(" max"));
            bool Znaleziono = false;
            // The lower limit comes from Min and the upper from Max, over all series of the chart.
            // The flag is false for a graph with no values, which then does not affect the range.
            const QCPRange a = Min->getValueRange(Znaleziono);
            if (Znaleziono) {
                Y = JestY ? QCPRange(std::min(Y.lower, a.lower), Y.upper) : a;
                JestY = true;
            }
            const QCPRange b = Max->getValueRange(Znaleziono);
            if (Znaleziono) {
                Y = JestY ? QCPRange(Y.lower, std::max(Y.upper, b.upper)) : b;
                JestY = true;
            }
        }
        if (JestY) {
            // Values from 12.0 to 13.8 get 8 percent of their span, 0.144, on each side. A flat
            // line at 13.5 has no span and gets 1 percent of its level, 0.135; one at 0 gets 0.05.
            // The axis never collapses to a point.
            const double M = std::max(Y.size() * 0.08, std::max(std::abs(Y.center()) * 0.01, 0.05));
            C->yAxis->setRange(Y.lower - M, Y.upper + M);
        }
        // The important changes as lines across the values: mains and battery.
        if (Jest) {
            // The count is raised last in the condition, so only bad mains and battery marks use
            // it up. After 500 lines the rest are skipped on this chart.
            int Linii = 0;
            for (const TZnacznikTrendu &Z : T.Znaczniki) {
                if (!Z.Zly || (Z.Rodzaj != TRodzajZnacznika::Siec && Z.Rodzaj != TRodzajZnacznika::Akumulator) || ++Linii > 500)
                    continue;
                // The line is endless through two points at the same time, so it crosses the whole
                // height whatever the value range. The chart owns it, and clearItems removes it at
                // the next rebuild.
                auto *L = new QCPItemStraightLine(C);
                L->point1->setCoords(Z.Czas, 0);
                L->point2->setCoords(Z.Czas, 1);
                QColor K = KolorRodzaju(Z.Rodzaj);
                K.setAlpha(150);
                L->setPen(QPen(K, 1, Qt::DashLine));
                L->setSelectable(false);
            }
            C->legend->setVisible(true);
        }
        C->setVisible(Jest);
    }

    // Markers: a row per kind, bad periods as bars, each change as a mark.
    QCustomPlot *M = FZnaczniki;
    M->clearGraphs();
    auto Tiki = QSharedPointer<QCPAxisTickerText>::create();
    for (int r = 0; r < IloscRodzajowZnacznikow; ++r)
        Tiki->addTick(Wiersz(TRodzajZnacznika(r)), TCzytnikTrendow::NazwaRodzaju(TRodzajZnacznika(r)));
    M->yAxis->setTicker(Tiki);
    M->yAxis->setRange(-0.7, IloscRodzajowZnacznikow - 0.3);
    for (int r = 0; r < IloscRodzajowZnacznikow; ++r) {
        const auto R = TRodzajZnacznika(r);
        QVector<double> X, Y;
        for (const TOkresStanu &O : T.Okresy)
            if (O.Rodzaj == R) {
                // The point without a number breaks the line after each period. Periods 10 to 20
                // and 30 to 40 become two bars, with nothing drawn from 20 to 30. Repeating the
                // end time keeps the keys in order.
                X << O.Od << O.Do << O.Do;
                Y << Wiersz(R) << Wiersz(R) << std::numeric_limits<double>::quiet_NaN();
            }
        QCPGraph *G = M->addGraph();
        QColor K = KolorRodzaju(R);
        K.setAlpha(140);
        // The flat cap ends a bar exactly at its times; a pen this thick would otherwise stick out
        // beyond them.
        G->setPen(QPen(K, 9, Qt::SolidLine, Qt::FlatCap));
        G->setData(X, Y, true);
        G->setName(TCzytnikTrendow::NazwaRodzaju(R));
    }
    // The bad marks are added second and so lie on top where both kinds meet.
    for (bool Zle : {false, true}) {
        QVector<double> X, Y;
        for (const TZnacznikTrendu &Z : T.Znaczniki)
            if (Z.Zly == Zle) {
                X << Z.Czas;
                Y << Wiersz(Z.Rodzaj);
            }
        QCPGraph *G = M->addGraph();
        G->setLineStyle(QCPGraph::lsNone);
        const QColor K = Zle ? QColor(200, 0, 0) : QColor(0, 140, 0);
        G->setScatterStyle(QCPScatterStyle(Zle ? QCPScatterStyle::ssTriangleInverted : QCPScatterStyle::ssTriangle, K, K, 7));
        G->setData(X, Y, true);
    }

    // The dates under the lowest chart only: the others keep their room for the values.
    QCustomPlot *Najnizszy = M;
    // isHidden tells whether the chart itself was hidden. isVisible would also be false while the
    // window is not shown yet, and the dates would then go to the marker chart.
    for (QCustomPlot *C : FWykresy)
        if (!C->isHidden())
            Najnizszy = C;
    M->xAxis->setTickLabels(Najnizszy == M);
    for (QCustomPlot *C : FWykresy)
        C->xAxis->setTickLabels(C == Najnizszy);

    // The limits are replaced before the ranges are set, so the new range meets its own period's
    // limits. With one-hour buckets the narrowest view is 5 hours, with every sample read it is
    // 600 seconds, and it never exceeds the whole period.
    for (TInterakcjaWykresu *I : FInterakcje) {
        I->UsunGranice();
        I->UstawGranice(Od, Do, std::min(Do - Od, std::max(KNajwezszyZakres, 5.0 * double(T.KubelekMs) / 1000.0)));
    }
    for (QCustomPlot *C : FWykresy)
        C->xAxis->setRange(Od, Do);
    M->xAxis->setRange(Od, Do);
    for (QCustomPlot *C : FWykresy)
        if (C->isVisible())
            C->replot(QCustomPlot::rpQueuedReplot);
    M->replot(QCustomPlot::rpQueuedReplot);
    // Comes last because the units, the export button and the status line depend on the data just
    // read.
    Przetlumacz();
}

void TFormTrendy::Powieksz(double AMin, double AMax)
{
    // The marker chart is used because it is never hidden here; the value charts follow through
    // its range signal.
    FZnaczniki->xAxis->setRange(AMin, AMax);
    PoZmianieZakresu(FZnaczniki);
}

void TFormTrendy::Przewin(double ASekundy)
{
    FZnaczniki->xAxis->moveRange(ASekundy);
    PoZmianieZakresu(FZnaczniki);
}

void TFormTrendy::Cofnij()
{
    // There is no list of earlier zooms: one call returns to the whole period, with the same
    // fallback as in Pokaz.
    const double Od = FTrendy.Od.isValid() ? double(FTrendy.Od.toMSecsSinceEpoch()) / 1000.0 : 0;
    const double Do = FTrendy.Do.isValid() ? double(FTrendy.Do.toMSecsSinceEpoch()) / 1000.0 : Od + 86400;
    Powieksz(Od, Do);
}

std::pair<double, double> TFormTrendy::ZakresCzasu() const
{
    const QCPRange R = FZnaczniki->xAxis->range();
    return {R.lower, R.upper};
}

QString TFormTrendy::OpisPunktu(QPoint APunkt) const
{
    QStringList L;
    for (const TZnacznikTrendu &Z : FTrendy.Znaczniki) {
        // The point is in the marker chart's own pixels. Both distances are tested separately, so
        // a mark is hit within a square. All marks there are listed, and they take precedence over
        // a period's bar.
        const double x = FZnaczniki->xAxis->coordToPixel(Z.Czas), y = FZnaczniki->yAxis->coordToPixel(Wiersz(Z.Rodzaj));
        if (std::abs(x - APunkt.x()) <= KPromienZnacznika && std::abs(y - APunkt.y()) <= KPromienZnacznika)
            L << Czas(Z.Czas) + QStringLiteral("  ") + TCzytnikTrendow::OpisZmiany(Z.Zmiana);
        // Keeps the tooltip from growing without end where many marks lie close together.
        if (L.size() >= 12) {
            L << QStringLiteral("…");
            break;
        }
    }
    if (!L.isEmpty())
        return L.join(QLatin1Char('\n'));
    // Within a bad period: its span.
    for (const TOkresStanu &O : FTrendy.Okresy) {
        // Two pixels are added at each end so that a very short period can still be hit. The first
        // period that matches is the one described.
        const double a = FZnaczniki->xAxis->coordToPixel(O.Od), b = FZnaczniki->xAxis->coordToPixel(O.Do);
        const double y = FZnaczniki->yAxis->coordToPixel(Wiersz(O.Rodzaj));
        if (APunkt.x() >= a - 2 && APunkt.x() <= b + 2 && std::abs(y - APunkt.y()) <= KPromienZnacznika)
            return tr("%1: %2 – %3").arg(TCzytnikTrendow::NazwaRodzaju(O.Rodzaj), Czas(O.Od), Czas(O.Do));
    }
    return {};
}

bool TFormTrendy::eventFilter(QObject *AObiekt, QEvent *AEvent)
{
    if (AObiekt == FZnaczniki && AEvent->type() == QEvent::ToolTip) {
        auto *E = static_cast<QHelpEvent *>(AEvent);
        // The event's position is relative to the marker chart, as OpisPunktu expects. The event
        // counts as handled even with no text, when an older tooltip is taken away.
        const QString T = OpisPunktu(E->pos());
        if (T.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(E->globalPos(), T, FZnaczniki);
        return true;
    }
    return QWidget::eventFilter(AObiekt, AEvent);
}

bool TFormTrendy::ZapiszCsv(const QString &APlik)
{
    // The path is kept before writing, so the next dialog offers it even after a failure. The file
    // gets the period as read in FTrendy, not the finer samples of a zoomed view.
    FPoprzedniPlik = APlik;
    const TWynikPliku W = ZapiszPlik(APlik, TCzytnikTrendow::Csv(FTrendy));
    if (!W.Ok()) {
        KomunikatBledu(W.Komunikat + (W.Przyczyna.isEmpty() ? QString() : QStringLiteral("\n") + W.Przyczyna));
        return false;
    }
    return true;
}

void TFormTrendy::EksportujCsv()
{
    QFileDialog D(window(), tr("Eksport do CSV"));
    D.setAcceptMode(QFileDialog::AcceptSave);
    D.setNameFilter(tr("Plik CSV") + QStringLiteral(" (*.csv)"));
    D.setDefaultSuffix(QStringLiteral("csv"));
    // The program's last folder, as every file dialog of the supply windows.
    if (const QString f = TPanelWykresow::FolderPlikow ? TPanelWykresow::FolderPlikow() : QString(); !f.isEmpty())
        D.setDirectory(f);
    if (!FPoprzedniPlik.isEmpty())
        D.selectFile(FPoprzedniPlik);
    else
        D.selectFile(FZrodlo.Zasilacz.Nazwa.isEmpty() ? QStringLiteral("trendy.csv") : FZrodlo.Zasilacz.Nazwa + QStringLiteral(".csv"));
    if (D.exec() != QDialog::Accepted || D.selectedFiles().isEmpty())
        return;
    // Called as soon as a file is chosen, whatever the result of the writing.
    if (TPanelWykresow::PlikWybrany)
        TPanelWykresow::PlikWybrany(D.selectedFiles().constFirst());
    ZapiszCsv(D.selectedFiles().constFirst());
}

void TFormTrendy::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Przetlumacz();
    QWidget::changeEvent(AEvent);
}

void TFormTrendy::Przetlumacz()
{
    // Also run by the constructor, before any data is read, so everything below has to cope with
    // an empty FTrendy. Texts are replaced in place, which keeps the selected period.
    FLbOkres->setText(tr("Okres:"));
    const QString Okresy[5] = {tr("doba"), tr("tydzień"), tr("miesiąc"), tr("rok"), tr("wszystko")};
    for (int i = 0; i < 5; ++i)
        FOkres->setItemText(i, Okresy[i]);
    FOdswiez->setText(tr("Odśwież"));
    FEksport->setText(tr("Eksport do CSV"));
    FEksport->setEnabled(!FTrendy.Serie.isEmpty() || !FTrendy.Znaczniki.isEmpty());
    FZnaczniki->xAxis->setLabel(QString());
    const QString Osie[IloscWykresowTrendu] = {tr("Akumulator [V]"), tr("Napięcia [V]"), tr("Prądy [A]"), tr("Temperatury [°C]"),
                                               FZrodlo.RakuMiliomy ? tr("Rezystancja [mΩ]") : tr("Rezystancja [Ω]")};
    for (int w = 0; w < IloscWykresowTrendu; ++w)
        FWykresy[size_t(w)]->yAxis->setLabel(Osie[w]);
    FZnaczniki->yAxis->setLabel(tr("Zmiany stanu"));
    // Until Pokaz has run once, the axis still has the plot's default ticker; the cast then gives
    // null and there are no rows to rename.
    if (auto Tiki = FZnaczniki->yAxis->ticker().dynamicCast<QCPAxisTickerText>()) {
        Tiki->clear();
        for (int r = 0; r < IloscRodzajowZnacznikow; ++r)
            Tiki->addTick(Wiersz(TRodzajZnacznika(r)), TCzytnikTrendow::NazwaRodzaju(TRodzajZnacznika(r)));
    }
    // The first case that applies decides the text: no store, a store that did not open, nothing
    // found in the period, and otherwise the counts.
    QString S;
    if (FZrodlo.Magazyn.isEmpty())
        S = tr("Brak magazynu historii.");
    else if (!FBladOdczytu.isEmpty() && !FCzytnik)
        S = FBladOdczytu;
    else if (FTrendy.Probek == 0 && FTrendy.Znaczniki.isEmpty())
        S = tr("W magazynie nie ma próbek tego zasilacza w tym okresie.");
    else {
        // The bucket is given in the largest unit that it reaches: 900000 ms reads as 15 min,
        // 7200000 as 2 h, 86400000 as 1 d. The division drops any remainder.
        const qint64 K = FTrendy.KubelekMs;
        const QString Co = K == 0 ? tr("każda próbka") : K < 3600000 ? tr("co %1 min").arg(K / 60000) : K < 86400000 ? tr("co %1 h").arg(K / 3600000)
                                                                                                           : tr("co %1 d").arg(K / 86400000);
        S = tr("punkty: %1 (%2), zmiany stanu: %3").arg(FTrendy.Probek).arg(Co).arg(FTrendy.Znaczniki.size());
        if (!FBladOdczytu.isEmpty())
            S += QStringLiteral(" — ") + FBladOdczytu;
    }
    // Only the file's name goes into the line; the tooltip holds the full path.
    if (!FZrodlo.Magazyn.isEmpty())
        S += QStringLiteral("  ·  ") + QFileInfo(FZrodlo.Magazyn).fileName() + (FZrodlo.TylkoOdczyt ? tr(" (zapisuje monitor, tylko odczyt)") : QString());
    FStan->setText(S);
    FStan->setToolTip(FZrodlo.Magazyn);
}
