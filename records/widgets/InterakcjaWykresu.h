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
#include <type_traits>

// A redraw with the axis's range unchanged (new data in a fixed view, a repaint, the other
// charts following one) makes the same ticks and labels again; the date labels cost most of
// a plot's layout. The ticks of the last range are kept while nothing they come from changes.
template <class TTicker>
class TTickiPamietane : public TTicker
{
public:
    using TTicker::TTicker;

    void generate(const QCPRange &ARange, const QLocale &ALocale, QChar AFormat, int APrecyzja, QVector<double> &ATicks,
                  QVector<double> *APodTicki, QVector<QString> *AEtykiety) override
    {
        const TKlucz k{ARange.lower, ARange.upper, ALocale, AFormat, APrecyzja, this->tickCount(), this->tickOrigin(),
                       Krok(), FormatCzasu(), APodTicki != nullptr, AEtykiety != nullptr};
        if (!FJest || !(k == FKlucz)) {
            FTicki.clear();
            FPodTicki.clear();
            FEtykiety.clear();
            TTicker::generate(ARange, ALocale, AFormat, APrecyzja, FTicki, k.PodTicki ? &FPodTicki : nullptr,
                              k.Etykiety ? &FEtykiety : nullptr);
            FKlucz = k;
            FJest = true;
        }
        ATicks = FTicki;
        if (APodTicki)
            *APodTicki = FPodTicki;
        if (AEtykiety)
            *AEtykiety = FEtykiety;
    }

private:
    struct TKlucz
    {
        double Od = 0, Do = 0;
        QLocale Jezyk;
        QChar Format;
        int Precyzja = 0, Ile = 0;
        double Poczatek = 0, Krok = 0;
        QString FormatCzasu;
        bool PodTicki = false, Etykiety = false;
        bool operator==(const TKlucz &) const = default;
    };
    double Krok() const
    {
        if constexpr (std::is_base_of_v<QCPAxisTickerFixed, TTicker>)
            return this->tickStep();
        else
            return 0;
    }
    QString FormatCzasu() const
    {
        if constexpr (std::is_base_of_v<QCPAxisTickerDateTime, TTicker>)
            return this->dateTimeFormat();
        else
            return QString();
    }
    bool FJest = false;
    TKlucz FKlucz;
    QVector<double> FTicki, FPodTicki;
    QVector<QString> FEtykiety;
};

class TTickerCzasu : public TTickiPamietane<QCPAxisTickerDateTime>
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
