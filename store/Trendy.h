#pragma once
// A supply's long-term trends from the store, without widgets: its samples over a period
// reduced to at most a few thousand points per value (true minimum and maximum kept, the
// average weighted by polls), its state changes as markers and as the periods a state lasted,
// and the CSV of what is shown.
#include "StoreCzytnik.h"
#include "StoreTypy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <array>

// The periods a user chooses from; the end is now (or the newest sample for Wszystko).
enum class TOkresTrendu { Dzien, Tydzien, Miesiac, Rok, Wszystko };

// The charts the values go to, by unit; the battery's voltage on its own, so that a discharge
// is not flattened by an output that drops to zero with the mains.
enum class TWykresTrendu { Akumulator, Napiecia, Prady, Temperatury, Rezystancje };
constexpr int IloscWykresowTrendu = 5;
TWykresTrendu WykresWielkosci(TWielkosc AW);

// One measured value over the period. Keys are seconds since the epoch (UTC, the charts' time
// axis); a NaN in all three arrays breaks the line and the band where samples are missing.
struct TSeriaTrendu
{
    TWielkosc Wielkosc = wpUaku;
    QVector<double> Czas, Min, Sr, Max;
    int Punktow() const;       // points that are not breaks
};

// The coarse series with a finer one of the same value put in over [AOd, ADo]: what a zoom
// into a long period shows (the finer points inside the view, the coarse ones around it, a
// break at each seam, so that the band never joins points of two widths).
TSeriaTrendu WstawSzczegoly(const TSeriaTrendu &AZgrubna, const TSeriaTrendu &ADokladna, double AOd, double ADo);

// The kinds of state change, one marker row each.
enum class TRodzajZnacznika { Siec, Akumulator, Problem, Lacze, Wyjscia };
constexpr int IloscRodzajowZnacznikow = 5;
TRodzajZnacznika RodzajZmiany(const QString &ACo);

struct TZnacznikTrendu
{
    double Czas = 0;           // seconds since the epoch
    TRodzajZnacznika Rodzaj = TRodzajZnacznika::Problem;
    bool Zly = false;          // the new state is the bad one (no mains, a fault, link lost...)
    TZmianaStanu Zmiana;
};

// A period a bad state lasted (no mains, a battery fault...), to the end of the period when
// it had not ended yet.
struct TOkresStanu
{
    TRodzajZnacznika Rodzaj = TRodzajZnacznika::Problem;
    double Od = 0, Do = 0;
    QString Co;
};

struct TTrendy
{
    QDateTime Od, Do;          // the period asked for (valid ends)
    qint64 KubelekMs = 0;      // the width of one point (0: samples as stored)
    int Probek = 0;            // points read
    QVector<TSeriaTrendu> Serie;          // the values the supply measured, in TWielkosc order
    QVector<TZnacznikTrendu> Znaczniki;   // time order
    QVector<TOkresStanu> Okresy;
    QString Blad;              // the reader's error, if any
    const TSeriaTrendu *Seria(TWielkosc AW) const;
};

class TCzytnikTrendow
{
    Q_DECLARE_TR_FUNCTIONS(TTrendy)
public:
    // At most this many points per value for any period.
    static constexpr int KMaksPunktow = 2000;

    // The period's bounds for a choice ending at ATeraz; Wszystko spans the supply's samples.
    static TZakresCzasu Zakres(TOkresTrendu AOkres, const QDateTime &ATeraz);
    // The bucket width for a span: the stored samples as they are up to KMaksPunktow, else a
    // round width (1, 2, 5, 10, 15, 30 min, 1, 2, 3, 6, 12 h, 1 day...) that keeps under it.
    static qint64 Kubelek(qint64 ARozpietoscMs);

    // The supply as the monitor keys it (group, name, address, link) in the store of AC.
    static TTrendy Czytaj(const TStoreCzytnik &AC, const TTozsamoscZasilacza &AZasilacz, const QDateTime &AOd,
                          const QDateTime &ADo);
    static TTrendy Czytaj(const TStoreCzytnik &AC, const TTozsamoscZasilacza &AZasilacz, TOkresTrendu AOkres,
                          const QDateTime &ATeraz = QDateTime::currentDateTimeUtc());
    // Only the samples (no changes) of [AOd, ADo] at the width that span asks for.
    static TTrendy CzytajProbki(const TStoreCzytnik &AC, const TTozsamoscZasilacza &AZasilacz, const QDateTime &AOd,
                                const QDateTime &ADo);

private:
    static TTrendy CzytajZ(const TStoreCzytnik &AC, const TTozsamoscZasilacza &AZasilacz, const QDateTime &AOd,
                           const QDateTime &ADo, bool AZmiany);

public:
    // The change in words, in the active language: "Sieć: jest → brak".
    static QString OpisZmiany(const TZmianaStanu &AZ);
    static QString NazwaRodzaju(TRodzajZnacznika AR);
    // The value's name and unit for the charts' legends ("Uaku [V]"); ARakuMiliomy: the family
    // gives its battery resistance in milliohms.
    static QString Jednostka(TWielkosc AW, bool ARakuMiliomy);

    // CSV (RFC 4180: comma, CR LF, fields with a comma, quote or line end quoted), UTF-8: a
    // header line, then one line per point: the time (ISO 8601 UTC), for each value its
    // minimum, average and maximum, the polls, and the changes in the point's span in words
    // (neutralised against formulas).
    static QByteArray Csv(const TTrendy &AT);
};
