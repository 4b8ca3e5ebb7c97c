/*
 * Turns mouse events on a plot into zooming, scrolling and menu callbacks, and labels its time
 * axis. Left drags arrive through the selection rectangle and right drags through the press, move
 * and release handlers, which share the pressed position. Callbacks that are not set are skipped.
 * Once UstawGranice has set bounds, each change of the range passes through Ogranicz, whoever made
 * it.
 */
#include "InterakcjaWykresu.h"

#include "Wykresy.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

TTickerCzasu::TTickerCzasu()
{
    setTimeZone(QTimeZone::utc());
    // EtykietaCzasu cuts this text at fixed positions, so the ticker must use exactly this format.
    setDateTimeFormat(KFormatCzasu);
    setTickCount(6);
}

double TTickerCzasu::getTickStep(const QCPRange &ARange)
{
    return std::max(KNajmniejszyKrokCzasu, QCPAxisTickerDateTime::getTickStep(ARange));
}

QString TTickerCzasu::getTickLabel(double ATick, const QLocale &ALocale, QChar AFormat, int APrecyzja)
{
    return EtykietaCzasu(QCPAxisTickerDateTime::getTickLabel(ATick, ALocale, AFormat, APrecyzja));
}

TInterakcjaWykresu::TInterakcjaWykresu(QCustomPlot *C) : QObject(C), FChart(C)
{
    // In custom mode the plot only reports the finished rectangle; the zoom itself is left to
    // OnPowieksz.
    C->setSelectionRectMode(QCP::srmCustom);
    C->selectionRect()->setPen(QPen(Qt::black, 1, Qt::DashLine));
    C->setInteractions(QCP::iRangeZoom);
    C->axisRect()->setRangeZoom(Qt::Horizontal);
    C->axisRect()->setRangeZoomAxes(C->xAxis, nullptr);

    connect(C, &QCustomPlot::mousePress, this, [this, C](QMouseEvent *E) {
        FPozycjaMyszy = E->pos();
        FPrzesuwa = E->button() == Qt::RightButton;
        // The coordinate grabbed at the press stays under the pointer: grabbed at 100 with the
        // pointer now over 90, the range moves by +10 and the pointer is over 100 again.
        FPrzesuniecieOd = C->xAxis->pixelToCoord(E->pos().x());
    });
    connect(C, &QCustomPlot::mouseMove, this, [this, C](QMouseEvent *E) {
        if (!FPrzesuwa || !(E->buttons() & Qt::RightButton) || E->pos() == FPozycjaMyszy)
            return;
        if (C->selectionRect()->isActive()) // the zoom rectangle belongs to the left button
            C->selectionRect()->cancel();
        // A right-button drag scrolls the time axis.
        C->xAxis->moveRange(FPrzesuniecieOd - C->xAxis->pixelToCoord(E->pos().x()));
        if (OnPrzewiniety)
            OnPrzewiniety();
    });
    connect(C, &QCustomPlot::mouseRelease, this, [this, C](QMouseEvent *E) {
        const bool Menu = E->button() == Qt::RightButton && E->pos() == FPozycjaMyszy;
        FPrzesuwa = false;
        if (Menu && OnMenu)
            OnMenu(C->mapToGlobal(E->pos()));
        if (OnPuszczony)
            OnPuszczony();
    });
    connect(C->selectionRect(), &QCPSelectionRect::accepted, this, [this, C](const QRect &R, QMouseEvent *E) {
        // A rectangle under 4 pixels wide counts as a click, not a drag.
        if (E->button() != Qt::LeftButton || std::abs(R.width()) < 4)
            return;
        if (R.width() < 0) { // dragged to the left: back to the whole data
            if (OnCofnij)
                OnCofnij();
            return;
        }
        const double a = C->xAxis->pixelToCoord(R.left()), b = C->xAxis->pixelToCoord(R.right());
        if (OnPowieksz)
            OnPowieksz(std::min(a, b), std::max(a, b));
    });
    connect(C, &QCustomPlot::mouseWheel, this, [this](QWheelEvent *) {
        // The chart zooms after this signal.
        QMetaObject::invokeMethod(this, [this] {
            if (OnPrzewiniety)
                OnPrzewiniety();
        }, Qt::QueuedConnection);
    });
    connect(C->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), this, [this](const QCPRange &R) {
        if (!FGranice)
            return;
        // setRange raises this signal again, but a range within the bounds comes back unchanged,
        // which ends the nesting.
        const QCPRange G = Ogranicz(R);
        if (G != R)
            FChart->xAxis->setRange(G);
    });
}

void TInterakcjaWykresu::UstawGranice(double AOd, double ADo, double AMinimum)
{
    FGranice = TGranice{std::min(AOd, ADo), std::max(AOd, ADo), std::max(0.0, AMinimum)};
    const QCPRange R = FChart->xAxis->range();
    const QCPRange G = Ogranicz(R);
    if (G != R)
        FChart->xAxis->setRange(G);
}

void TInterakcjaWykresu::UsunGranice()
{
    FGranice.reset();
}

QCPRange TInterakcjaWykresu::Ogranicz(QCPRange R) const
{
    if (!FGranice)
        return R;
    const TGranice &G = *FGranice;
    const double Szerokosc = G.Do - G.Od;
    // With bounds 0 to 100 and minimum 10, a request for 40 to 44 widens to 37 to 47, and -5 to 15
    // shifts to 0 to 20. The inner min keeps clamp's limits in order when the bounds are narrower
    // than the minimum.
    double w = std::clamp(R.size(), std::min(G.Minimum, Szerokosc), Szerokosc);
    if (w != R.size()) { // around the middle of what was asked
        const double c = R.center();
        R = QCPRange(c - w / 2, c + w / 2);
    }
    if (R.lower < G.Od)
        R = QCPRange(G.Od, G.Od + w);
    if (R.upper > G.Do)
        R = QCPRange(G.Do - w, G.Do);
    return R;
}
