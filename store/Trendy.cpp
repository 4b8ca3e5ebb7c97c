/*
 * Turns one supply's stored samples and state changes into chart series, markers and bad-state
 * periods, and writes that result as CSV. The reading calls meet in CzytajZ, which finds the
 * supply's ids, settles the period, picks a bucket width, builds a series for each value that has
 * samples, and then replays the changes. Times are seconds since the epoch held as doubles, and a
 * point whose values are NaN is a break in the line. Nothing is kept between calls: the results
 * travel in TTrendy, and WstawSzczegoly can splice a finer series into a coarse one.
 */
#include "Trendy.h"

#include "Csv.h"

#include <QHash>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double KNaN = std::numeric_limits<double>::quiet_NaN();

// Milliseconds survive as the fraction. Equal timestamps give bit-equal doubles, which Csv relies
// on when it matches series by time.
double Sekundy(const QDateTime &AC)
{
    return double(AC.toMSecsSinceEpoch()) / 1000.0;
}

// True when the new value is the bad one for its property. Any other word, "unknown" included,
// counts as not bad and so ends a bad period in CzytajZ.
bool Zly(const TZmianaStanu &AZ)
{
    const QString &C = AZ.Co, &N = AZ.Nowa;
    if (C == QLatin1String("mains") || C == QLatin1String("battery"))
        return N == QLatin1String("absent");
    if (C == QLatin1String("battery-fault") || C == QLatin1String("trouble"))
        return N == QLatin1String("yes");
    if (C == QLatin1String("link"))
        return N == QLatin1String("lost");
    if (C == QLatin1String("data"))
        return N == QLatin1String("stale");
    // Of the outputs only ALARM can be bad; the rest yield markers but no periods.
    if (C.startsWith(QLatin1String("alarm-bit-")) || C.startsWith(QLatin1String("fault-bit-")) || C == QLatin1String("output-ALARM"))
        return N == QLatin1String("on");
    return false;
}

// A number as the store keeps it: to 0.001, no trailing zeros, a point.
QByteArray Liczba(double AV)
{
    // Three decimals guarantee a point, so trimming zeros stops there: "100.000" becomes "100."
    // and then "100", never "1".
    QByteArray B = QByteArray::number(AV, 'f', 3);
    while (B.endsWith('0'))
        B.chop(1);
    if (B.endsWith('.'))
        B.chop(1);
    // A tiny negative such as -0.0004 prints as "-0.000" and is trimmed to "-0".
    if (B == "-0")
        B = "0";
    return B;
}

// BezpiecznaKomorkaCsv runs first, so the quoting covers whatever it returns. A field with a
// comma, quote or line break is wrapped and its quotes doubled: a"b becomes "a""b".
QByteArray PoleCsv(const QString &AT)
{
    const QByteArray U = BezpiecznaKomorkaCsv(AT).toUtf8();
    if (!U.contains(',') && !U.contains('"') && !U.contains('\n') && !U.contains('\r'))
        return U;
    QByteArray W = U;
    W.replace("\"", "\"\"");
    return '"' + W + '"';
}

} // namespace

// The battery voltage has a chart of its own; the remaining voltages, Uac among them, reach the
// default.
TWykresTrendu WykresWielkosci(TWielkosc AW)
{
    switch (AW) {
    case wpIaux:
    case wpIaku:
    case wpI1:
    case wpI2:
        return TWykresTrendu::Prady;
    case wpTaku:
    case wpTpsu:
        return TWykresTrendu::Temperatury;
    case wpRaku1:
    case wpRaku2:
        return TWykresTrendu::Rezystancje;
    case wpUaku:
        return TWykresTrendu::Akumulator;
    default:
        return TWykresTrendu::Napiecia;
    }
}

// Breaks carry NaN in Sr, so they are not counted.
int TSeriaTrendu::Punktow() const
{
    return int(std::count_if(Sr.cbegin(), Sr.cend(), [](double v) { return !std::isnan(v); }));
}

// Replaces the part of the coarse series inside [AOd, ADo] with the points of the detailed one.
// Both inputs must be in ascending time order, with their four arrays equally long.
TSeriaTrendu WstawSzczegoly(const TSeriaTrendu &AZgrubna, const TSeriaTrendu &ADokladna, double AOd, double ADo)
{
    TSeriaTrendu W;
    W.Wielkosc = AZgrubna.Wielkosc;
    auto Dodaj = [&W](const TSeriaTrendu &S, qsizetype i) {
        W.Czas.append(S.Czas[i]);
        W.Min.append(S.Min[i]);
        W.Sr.append(S.Sr[i]);
        W.Max.append(S.Max[i]);
    };
    // Adds no break at the very start or straight after another one.
    auto Przerwa = [&W](double t) {
        if (W.Czas.isEmpty() || std::isnan(W.Sr.last()))
            return;
        W.Czas.append(t);
        W.Min.append(KNaN);
        W.Sr.append(KNaN);
        W.Max.append(KNaN);
    };
    qsizetype i = 0;
    for (; i < AZgrubna.Czas.size() && AZgrubna.Czas[i] < AOd; ++i)
        Dodaj(AZgrubna, i);
    // Keeps the line from joining coarse points to detailed ones, whose spacing differs.
    Przerwa(AOd);
    for (qsizetype j = 0; j < ADokladna.Czas.size(); ++j)
        if (ADokladna.Czas[j] >= AOd && ADokladna.Czas[j] <= ADo)
            Dodaj(ADokladna, j);
    Przerwa(ADo);
    // Carries on from where the first loop stopped; coarse points up to and including ADo are
    // dropped, since the detail stands in for them.
    for (; i < AZgrubna.Czas.size(); ++i)
        if (AZgrubna.Czas[i] > ADo)
            Dodaj(AZgrubna, i);
    return W;
}

// Any key not matched here, such as "trouble" or an alarm bit, falls to Problem. "output-ALARM"
// stays with the outputs even though Zly can call it bad.
TRodzajZnacznika RodzajZmiany(const QString &ACo)
{
    if (ACo == QLatin1String("mains"))
        return TRodzajZnacznika::Siec;
    if (ACo == QLatin1String("battery") || ACo == QLatin1String("battery-fault"))
        return TRodzajZnacznika::Akumulator;
    if (ACo == QLatin1String("link") || ACo == QLatin1String("data"))
        return TRodzajZnacznika::Lacze;
    if (ACo.startsWith(QLatin1String("output-")))
        return TRodzajZnacznika::Wyjscia;
    return TRodzajZnacznika::Problem;
}

// The pointer leads into Serie, so it holds only while that list is unchanged; null means the
// value had no samples in the period.
const TSeriaTrendu *TTrendy::Seria(TWielkosc AW) const
{
    for (const TSeriaTrendu &S : Serie)
        if (S.Wielkosc == AW)
            return &S;
    return nullptr;
}

// Counts back from ATeraz in UTC, so a day is 24 hours whatever the local clock does. Wszystko
// gives two invalid ends, which CzytajZ fills from the stored samples.
TZakresCzasu TCzytnikTrendow::Zakres(TOkresTrendu AOkres, const QDateTime &ATeraz)
{
    const QDateTime T = ATeraz.toUTC();
    switch (AOkres) {
    case TOkresTrendu::Dzien:
        return {T.addDays(-1), T};
    case TOkresTrendu::Tydzien:
        return {T.addDays(-7), T};
    case TOkresTrendu::Miesiac:
        return {T.addDays(-30), T};
    case TOkresTrendu::Rok:
        return {T.addDays(-365), T};
    case TOkresTrendu::Wszystko:
        break;
    }
    return {};
}

// Picks the narrowest listed width that keeps the span within KMaksPunktow buckets; 0 asks for the
// samples unreduced. If the limit were 1500, 30 days would give 2880 buckets at 15 minutes and
// 1440 at 30 minutes, so 30 minutes is taken.
qint64 TCzytnikTrendow::Kubelek(qint64 ARozpietoscMs)
{
    // Must stay ascending, because the first width that fits wins.
    static const qint64 Szerokosci[] = {
        60000,    120000,   300000,   600000,    900000,    1800000,   3600000,
        7200000,  10800000, 21600000, 43200000,  86400000,  172800000, 604800000,
    };
    // A day of samples at the default interval is 1440 points: drawn as they are.
    if (ARozpietoscMs <= qint64(KMaksPunktow) * 60000)
        return 0;
    for (qint64 S : Szerokosci)
        if (ARozpietoscMs / S <= KMaksPunktow)
            return S;
    // Beyond the table, whole weeks: a need of 1.3 weeks per point divides down to 1 and becomes
    // 2.
    return ((ARozpietoscMs / KMaksPunktow) / 604800000 + 1) * 604800000;
}

TTrendy TCzytnikTrendow::Czytaj(const TStoreCzytnik &AC, const TTozsamoscZasilacza &AZasilacz, TOkresTrendu AOkres,
                                const QDateTime &ATeraz)
{
    TZakresCzasu Z = Zakres(AOkres, ATeraz);
    return Czytaj(AC, AZasilacz, Z.Od, Z.Do);
}

TTrendy TCzytnikTrendow::Czytaj(const TStoreCzytnik &AC, const TTozsamoscZasilacza &AZasilacz, const QDateTime &AOd,
                                const QDateTime &ADo)
{
    return CzytajZ(AC, AZasilacz, AOd, ADo, true);
}

// Leaves out the changes, so the result has series but no markers or periods.
TTrendy TCzytnikTrendow::CzytajProbki(const TStoreCzytnik &AC, const TTozsamoscZasilacza &AZasilacz, const QDateTime &AOd,
                                      const QDateTime &ADo)
{
    return CzytajZ(AC, AZasilacz, AOd, ADo, false);
}

TTrendy TCzytnikTrendow::CzytajZ(const TStoreCzytnik &AC, const TTozsamoscZasilacza &AZasilacz, const QDateTime &AOd,
                                 const QDateTime &ADo, bool AZmiany)
{
    TTrendy T;
    // The monitor's key: group, name, address and link; the name and group narrow the query.
    TWyborZasilaczy W{AZasilacz.Nazwa, AZasilacz.Grupa, {}};
    // An empty name and group would select all supplies, so a placeholder id takes over the
    // selection; the check after the loop recognises it when no real id has joined it.
    if (AZasilacz.Nazwa.isEmpty() && AZasilacz.Grupa.isEmpty())
        W.Id = {-1};
    // The query matches by name and group only; address and link are compared here. Once ids are
    // collected, later queries go by them alone.
    for (const TZasilaczStore &S : AC.Zasilacze(W))
        if (S.Tozsamosc.Grupa == AZasilacz.Grupa && S.Tozsamosc.Nazwa == AZasilacz.Nazwa && S.Tozsamosc.Adres == AZasilacz.Adres
            && S.Tozsamosc.Lacze == AZasilacz.Lacze)
            W.Id.append(S.Id);
    // Going on with an empty id list would make the queries fall back to name and group, and so
    // read supplies on another address or link.
    if (W.Id.isEmpty() || (W.Id.size() == 1 && W.Id.first() == -1)) {
        T.Od = AOd;
        T.Do = ADo;
        return T;
    }

    // "All": from the first sample to the last (one row each way along the key).
    QDateTime Od = AOd, Do = ADo;
    // Only the missing end is filled in; a valid one stays as asked. With no samples at all, the
    // result goes back without a period.
    if (!Od.isValid() || !Do.isValid()) {
        const TZakresCzasu Z = AC.ZakresProbek(W);
        if (!Z.Od.isValid())
            return T;
        if (!Od.isValid())
            Od = Z.Od;
        if (!Do.isValid())
            Do = Z.Do;
    }
    T.Od = Od;
    T.Do = Do;
    T.KubelekMs = Kubelek(Od.msecsTo(Do));
    const QVector<TProbka> P = AC.Probki(W, {Od, Do}, T.KubelekMs);
    T.Probek = int(P.size());
    // Taken before the next query, because the reader holds only the error of its last one.
    T.Blad = AC.Blad();

    // The spacing of points: a longer step is a gap (the monitor stopped, the supply was off).
    double Odstep = double(T.KubelekMs) / 1000.0;
    if (P.size() > 2) {
        std::vector<double> D;
        // The first 2000 steps are enough to estimate the usual spacing of a long period.
        const qsizetype n = qMin<qsizetype>(P.size() - 1, 2000);
        D.reserve(size_t(n));
        for (qsizetype i = 0; i < n; ++i)
            D.push_back(double(P[i].Czas.msecsTo(P[i + 1].Czas)) / 1000.0);
        // The median ignores a few long outages: steps of 60, 60, 60 and 3600 s give 60, where an
        // average would give 945.
        std::nth_element(D.begin(), D.begin() + qsizetype(D.size() / 2), D.end());
        Odstep = std::max(Odstep, D[D.size() / 2]);
    }
    // Samples a minute apart give a limit of 150 s: one missed sample (120 s) is still joined, two
    // (180 s) make a break.
    const double Przerwa = 2.5 * Odstep;

    // Holds -1 for a value with no samples and 0 for one seen; the next loop replaces each 0 with
    // the real position in T.Serie, in enum order.
    std::array<int, IloscWielkosci> Indeks;
    Indeks.fill(-1);
    for (const TProbka &X : P)
        for (int w = 0; w < IloscWielkosci; ++w)
            if (X.Wartosci[size_t(w)] && Indeks[size_t(w)] < 0)
                Indeks[size_t(w)] = 0;
    for (int w = 0; w < IloscWielkosci; ++w)
        if (Indeks[size_t(w)] == 0) {
            Indeks[size_t(w)] = int(T.Serie.size());
            TSeriaTrendu S;
            S.Wielkosc = TWielkosc(w);
            S.Czas.reserve(P.size());
            S.Min.reserve(P.size());
            S.Sr.reserve(P.size());
            S.Max.reserve(P.size());
            T.Serie.append(S);
        }
    // Time of the last point of each series, negative until it has one.
    std::vector<double> Ostatni(size_t(T.Serie.size()), -1.0);
    for (const TProbka &X : P) {
        const double t = Sekundy(X.Czas);
        for (int w = 0; w < IloscWielkosci; ++w) {
            const auto &V = X.Wartosci[size_t(w)];
            if (!V)
                continue;
            // This reference and the one below stay valid because neither list grows inside this
            // loop.
            TSeriaTrendu &S = T.Serie[Indeks[size_t(w)]];
            double &O = Ostatni[size_t(Indeks[size_t(w)])];
            // Checked per series, so a value that was missing for a while gets a break even if the
            // others went on. The break sits midway, which keeps times ascending: points at 1000
            // and 1600 s get one at 1300.
            if (O >= 0 && t - O > Przerwa) {
                S.Czas.append((O + t) / 2);
                S.Min.append(KNaN);
                S.Sr.append(KNaN);
                S.Max.append(KNaN);
            }
            O = t;
            S.Czas.append(t);
            S.Min.append(V->Min);
            S.Sr.append(V->Sr);
            S.Max.append(V->Max);
        }
    }

    if (!AZmiany)
        return T;
    // Changes: those before the period only say in which state it began.
    const QVector<TZmianaStanu> Zm = AC.Zmiany(W, {{}, Do});
    // An error from reading the samples takes precedence over one from the changes.
    if (T.Blad.isEmpty())
        T.Blad = AC.Blad();
    const double PoczatekS = Sekundy(Od), KoniecS = Sekundy(Do);
    QHash<QString, double> Otwarte; // a bad state in progress: since when
    for (const TZmianaStanu &Z : Zm) {
        const double t = Sekundy(Z.Czas);
        const bool Z_ = Zly(Z);
        const TRodzajZnacznika R = RodzajZmiany(Z.Co);
        // Earlier changes get no marker but still pass through the code below, so that a state
        // already bad at the start is known.
        if (t >= PoczatekS)
            T.Znaczniki.append({t, R, Z_, Z});
        // Needs the changes oldest first. A repeated bad value keeps the first start, and a good
        // one with nothing open does nothing.
        const auto It = Otwarte.find(Z.Co);
        if (It != Otwarte.end() && !Z_) {
            // A bad state over before the period is dropped; one reaching into it is cut at the
            // start: bad at 900, good at 1200, period from 1000 gives 1000 to 1200.
            if (t >= PoczatekS)
                T.Okresy.append({R, std::max(*It, PoczatekS), t, Z.Co});
            Otwarte.erase(It);
        } else if (It == Otwarte.end() && Z_) {
            Otwarte.insert(Z.Co, t);
        }
    }
    // States still bad at the end run to the end of the period.
    for (auto It = Otwarte.cbegin(); It != Otwarte.cend(); ++It)
        T.Okresy.append({RodzajZmiany(It.key()), std::max(It.value(), PoczatekS), KoniecS, It.key()});
    // Periods were added as they closed, and the leftovers in hash order, so they need sorting by
    // start.
    std::sort(T.Okresy.begin(), T.Okresy.end(), [](const TOkresStanu &A, const TOkresStanu &B) { return A.Od < B.Od; });
    return T;
}

QString TCzytnikTrendow::NazwaRodzaju(TRodzajZnacznika AR)
{
    switch (AR) {
    case TRodzajZnacznika::Siec:
        return tr("Sieć");
    case TRodzajZnacznika::Akumulator:
        return tr("Akumulator");
    case TRodzajZnacznika::Problem:
        return tr("Problem");
    case TRodzajZnacznika::Lacze:
        return tr("Łącze");
    case TRodzajZnacznika::Wyjscia:
        return tr("Wyjścia");
    }
    return {};
}

QString TCzytnikTrendow::OpisZmiany(const TZmianaStanu &AZ)
{
    // A word outside the table is shown as stored. The macro only marks the literals for
    // translation; tr looks them up at each call, so a language change takes effect.
    auto Wartosc = [](const QString &AV) -> QString {
        static const std::pair<const char *, const char *> Slowa[] = {
            {"yes", QT_TRANSLATE_NOOP("TTrendy", "tak")},          {"no", QT_TRANSLATE_NOOP("TTrendy", "nie")},
            {"present", QT_TRANSLATE_NOOP("TTrendy", "jest")},     {"absent", QT_TRANSLATE_NOOP("TTrendy", "brak")},
            {"ok", QT_TRANSLATE_NOOP("TTrendy", "działa")},        {"lost", QT_TRANSLATE_NOOP("TTrendy", "utracone")},
            {"fresh", QT_TRANSLATE_NOOP("TTrendy", "aktualne")},   {"stale", QT_TRANSLATE_NOOP("TTrendy", "nieaktualne")},
            {"on", QT_TRANSLATE_NOOP("TTrendy", "włączone")},      {"off", QT_TRANSLATE_NOOP("TTrendy", "wyłączone")},
            {"unknown", QT_TRANSLATE_NOOP("TTrendy", "nieznane")},
        };
        for (const auto &[K, T] : Slowa)
            if (AV == QLatin1String(K))
                return tr(T);
        return AV;
    };
    const QString &C = AZ.Co;
    QString Co;
    // Whole keys come first, then prefixes, whose length mid() cuts off: "alarm-bit-3" leaves "3".
    // An unknown key is shown unchanged.
    if (C == QLatin1String("mains"))
        Co = tr("Sieć");
    else if (C == QLatin1String("battery"))
        Co = tr("Akumulator");
    else if (C == QLatin1String("battery-fault"))
        Co = tr("Usterka akumulatora");
    else if (C == QLatin1String("trouble"))
        Co = tr("Problem");
    else if (C == QLatin1String("link"))
        Co = tr("Łącze");
    else if (C == QLatin1String("data"))
        Co = tr("Dane");
    else if (C.startsWith(QLatin1String("alarm-bit-")))
        Co = tr("Alarm, bit %1").arg(C.mid(10));
    else if (C.startsWith(QLatin1String("fault-bit-")))
        Co = tr("Awaria, bit %1").arg(C.mid(10));
    else if (C.startsWith(QLatin1String("output-")))
        Co = tr("Wyjście %1").arg(C.mid(7));
    else
        Co = C;
    // One arg call with three texts fills the places in a single pass, so a "%1" inside a stored
    // value is not replaced.
    return QStringLiteral("%1: %2 → %3").arg(Co, Wartosc(AZ.Stara), Wartosc(AZ.Nowa));
}

// The unit follows from the chart the value belongs to. ARakuMiliomy affects only the resistance
// label; scaling the numbers is up to the caller.
QString TCzytnikTrendow::Jednostka(TWielkosc AW, bool ARakuMiliomy)
{
    switch (WykresWielkosci(AW)) {
    case TWykresTrendu::Akumulator:
    case TWykresTrendu::Napiecia:
        return QStringLiteral("V");
    case TWykresTrendu::Prady:
        return QStringLiteral("A");
    case TWykresTrendu::Temperatury:
        return QStringLiteral("°C");
    case TWykresTrendu::Rezystancje:
        return ARakuMiliomy ? QStringLiteral("mΩ") : QStringLiteral("Ω");
    }
    return {};
}

// Writes one row per distinct point time, with three columns per series and a last one for
// changes. Series and markers must be in ascending time order, since the cursors below only move
// forward.
QByteArray TCzytnikTrendow::Csv(const TTrendy &AT)
{
    QByteArray B = "time";
    for (const TSeriaTrendu &S : AT.Serie)
        for (const char *K : {"_min", "_avg", "_max"})
            B += ',' + QByteArray(NazwaWielkosci(S.Wielkosc)) + K;
    B += ",changes\r\n";
    // The rows' times: every point of every series (they share their times), breaks left out.
    QVector<double> Czasy;
    for (const TSeriaTrendu &S : AT.Serie)
        for (qsizetype i = 0; i < S.Czas.size(); ++i)
            if (!std::isnan(S.Sr[i]))
                Czasy.append(S.Czas[i]);
    std::sort(Czasy.begin(), Czasy.end());
    // Removes only neighbouring duplicates, hence the sort before it.
    Czasy.erase(std::unique(Czasy.begin(), Czasy.end()), Czasy.end());
    std::vector<qsizetype> Poz(size_t(AT.Serie.size()), 0);
    qsizetype Z = 0;
    // Takes the changes up to ADo that no earlier row has taken. With rows at 60 and 120 s, a
    // change at 90 s lands in the row of 120.
    auto Zmiany = [&](double ADo) {
        QStringList L;
        while (Z < AT.Znaczniki.size() && AT.Znaczniki[Z].Czas <= ADo)
            L << OpisZmiany(AT.Znaczniki[Z++].Zmiana);
        return L.join(QStringLiteral("; "));
    };
    // Rounds rather than truncates, since seconds times 1000 can fall just under the whole
    // millisecond.
    auto Czas = [](double AS) {
        // As vantrel-cli history writes times: ISO 8601, milliseconds, "Z".
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(AS * 1000.0)), QTimeZone::utc())
            .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"))
            .toLatin1();
    };
    for (double t : Czasy) {
        B += Czas(t);
        for (qsizetype s = 0; s < AT.Serie.size(); ++s) {
            const TSeriaTrendu &S = AT.Serie[s];
            qsizetype &i = Poz[size_t(s)];
            // Passes over breaks as well as older points, so a break never fills a cell.
            while (i < S.Czas.size() && (S.Czas[i] < t || std::isnan(S.Sr[i])))
                ++i;
            // A series without a point at this time gets three empty cells, keeping the columns
            // aligned.
            if (i < S.Czas.size() && S.Czas[i] == t)
                B += ',' + Liczba(S.Min[i]) + ',' + Liczba(S.Sr[i]) + ',' + Liczba(S.Max[i]);
            else
                B += ",,,";
        }
        B += ',' + PoleCsv(Zmiany(t)) + "\r\n";
    }
    // Changes after the newest point: rows of their own.
    while (Z < AT.Znaczniki.size()) {
        // Zmiany(t) takes at least this marker, so the loop always advances; changes at the same
        // time share the row.
        const double t = AT.Znaczniki[Z].Czas;
        B += Czas(t);
        for (qsizetype s = 0; s < AT.Serie.size(); ++s)
            B += ",,,";
        B += ',' + PoleCsv(Zmiany(t)) + "\r\n";
    }
    return B;
}
