#pragma once
// The mouse on a chart's time axis, as the Wykresy tab has it, for every chart that shows time:
// a left drag to the right zooms into the dragged span (to the left: back to the whole data),
// a right drag scrolls, the wheel zooms, a right click that does not move opens a menu. The
// time labels of those charts: "hh:mm", with the date under the time at midnight, UTC.
#include <qcustomplot.h>

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class TTickerCzasu : public QCPAxisTickerDateTime
{
public:
    TTickerCzasu();

protected:
    double getTickStep(const QCPRange &ARange) override;
    QString getTickLabel(double ATick, const QLocale &ALocale, QChar AFormat, int APrecyzja) override;
};

class TInterakcjaWykresu : public QObject
{
public:
    // Sets the chart's zoom interactions and its selection rectangle; lives as long as it.
    explicit TInterakcjaWykresu(QCustomPlot *AChart);

    // A left drag to the right: the span in axis units.
    std::function<void(double AMin, double AMax)> OnPowieksz;
    // A left drag to the left.
    std::function<void()> OnCofnij;
    // The user moved the range (a right drag step, a wheel turn; after the change).
    std::function<void()> OnPrzewiniety;
    // The mouse button went up (the range may have moved).
    std::function<void()> OnPuszczony;
    // A right click without moving, at this point on screen.
    std::function<void(QPoint AGlobalnie)> OnMenu;

    // Keeps the time axis inside [AOd, ADo] and at least AMinimum wide, whatever the mouse
    // does (scrolled against a bound it stops there, a span wider than the bounds is cut).
    void UstawGranice(double AOd, double ADo, double AMinimum);
    void UsunGranice();
    // AR within the bounds (the range as it is without bounds).
    QCPRange Ogranicz(QCPRange AR) const;

private:
    QCustomPlot *FChart;
    QPoint FPozycjaMyszy;
    double FPrzesuniecieOd = 0;
    bool FPrzesuwa = false;
    struct TGranice
    {
        double Od, Do, Minimum;
    };
    std::optional<TGranice> FGranice;
};
