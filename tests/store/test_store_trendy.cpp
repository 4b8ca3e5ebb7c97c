// Trends without widgets: the bucketed read against the samples read one by one (whatever the
// parts it is read in), the bucket widths, the gaps, the markers and periods, and the CSV.
#include "Store.h"
#include "StoreCzytnik.h"
#include "Trendy.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

namespace {

// A fixed end for all periods, so that the expected counts don't depend on the day the test runs.
const QDateTime KKoniec = QDateTime(QDate(2026, 12, 1), QTime(0, 0), QTimeZone::utc());
const TTozsamoscZasilacza KZ{QStringLiteral("G"), QStringLiteral("Z"), 2, QStringLiteral("COM3 19200 8E1"), {}};

class StoreTrendy : public ::testing::Test
{
protected:
    // The store is filled once for the suite, as the tests only read it. Everything they expect of
    // holes, markers and periods is laid down here.
    static void SetUpTestSuite()
    {
        FDir = new QTemporaryDir;
        FPlik = FDir->filePath(QStringLiteral("s.sqlite"));
        TStore S;
        ASSERT_TRUE(S.Otworz(FPlik, {0}));
        const qint64 Id = S.Zasilacz(KZ);
        // A fixed seed, so a failure can be repeated with the same values.
        std::mt19937 R(7);
        std::uniform_real_distribution<double> D(-1, 1);
        // 40 days every 5 minutes, with a two-day hole and uneven polls.
        for (int i = 0; i < 40 * 288; ++i) {
            // 288 samples make a day, so days 20 and 21 are left out.
            if (i >= 20 * 288 && i < 22 * 288)
                continue;
            TProbka P;
            P.Zasilacz = Id;
            // The 17 seconds keep the samples off the edges of buckets and periods. The first lies
            // 40 days before the end plus 17 s, the last 283 s before the end.
            P.Czas = KKoniec.addSecs(-qint64(40 * 288 - i) * 300 + 17);
            // Each value is the one before it plus something not negative, so minimum, average and
            // maximum are in order.
            const double a = 27 + D(R), b = a + std::abs(D(R)), c = b + std::abs(D(R));
            P.Wartosci[wpUaku] = TMinSrMax{a, b, c};
            // Every third sample has no temperature, so buckets must average over the samples that
            // have the value and not over all of them.
            if (i % 3)
                P.Wartosci[wpTaku] = TMinSrMax{20 + D(R), 21, 22 + D(R)};
            // One to seven polls, which makes the weighted average differ from the plain one. The
            // changing state bit and age below do the same for the combined state and the greatest
            // age.
            P.Odczytow = 1 + i % 7;
            P.Stan = quint32(1u << (i % 5));
            P.WiekDanychMs = i % 1000;
            S.DodajProbke(P);
        }
        // One day before a 30-day period begins, so the month starts in the middle of this outage.
        // The link lost five days before the end never comes back.
        S.DodajZmiane({0, Id, KKoniec.addDays(-31), QStringLiteral("mains"), QStringLiteral("present"), QStringLiteral("absent")});
        S.DodajZmiane({0, Id, KKoniec.addDays(-20), QStringLiteral("mains"), QStringLiteral("absent"), QStringLiteral("present")});
        S.DodajZmiane({0, Id, KKoniec.addDays(-5), QStringLiteral("link"), QStringLiteral("ok"), QStringLiteral("lost")});
        ASSERT_TRUE(S.Flush(60000));
    }
    static void TearDownTestSuite()
    {
        delete FDir;
        FDir = nullptr;
    }
    static QTemporaryDir *FDir;
    static QString FPlik;
};
QTemporaryDir *StoreTrendy::FDir = nullptr;
QString StoreTrendy::FPlik;

struct TKubelki
{
    // Seven hours don't divide a day, so the bucket edges fall at other hours each day. A width of
    // 1 ms puts every sample in a bucket of its own.
    qint64 KubelekMs;
    int Dni;
    const char *Nazwa;
};

class StoreTrendyKubelki : public StoreTrendy, public ::testing::WithParamInterface<TKubelki>
{
};

void PrintTo(const TKubelki &AK, std::ostream *AS)
{
    *AS << AK.Nazwa;
}

TEST_P(StoreTrendyKubelki, BucketsHoldTheTrueExtremesAndTheWeightedAverage)
{
    const TKubelki &K = GetParam();
    TStoreCzytnik C;
    ASSERT_TRUE(C.Otworz(FPlik));
    const TZakresCzasu Z{KKoniec.addDays(-K.Dni), KKoniec};
    const QVector<TProbka> Surowe = C.Probki({KZ.Nazwa, {}, {}}, Z);
    ASSERT_FALSE(Surowe.isEmpty());
    // The expected buckets, computed from the samples one by one.
    struct TOcz
    {
        double Min = 1e9, Max = -1e9, Suma = 0, Waga = 0;
        bool Jest = false;
    };
    struct TKub
    {
        std::array<TOcz, IloscWielkosci> W;
        quint32 Stan = 0;
        qint64 Polls = 0;
        qint32 Wiek = -1;
        QDateTime Ostatni;
    };
    std::map<qint64, TKub> Ocz;
    for (const TProbka &P : Surowe) {
        // Buckets are counted from the epoch and not from the start of the range, so their edges
        // stay put whatever period or part is read.
        TKub &B = Ocz[P.Czas.toMSecsSinceEpoch() / K.KubelekMs];
        B.Stan |= P.Stan;
        B.Polls += P.Odczytow;
        B.Wiek = std::max(B.Wiek, P.WiekDanychMs);
        // The samples come oldest first, so the last one to get here is the newest. A bucket
        // carries the time of that sample, not of its edge.
        B.Ostatni = P.Czas;
        for (int w = 0; w < IloscWielkosci; ++w)
            if (const auto &V = P.Wartosci[size_t(w)]) {
                TOcz &O = B.W[size_t(w)];
                O.Jest = true;
                O.Min = std::min(O.Min, V->Min);
                O.Max = std::max(O.Max, V->Max);
                // The weight is the number of polls and at least one. For example, 27 from one
                // poll and 28 from three give (27 + 84) / 4 = 27.75.
                O.Suma += V->Sr * std::max(1, P.Odczytow);
                O.Waga += std::max(1, P.Odczytow);
            }
    }
    const QVector<TProbka> Kub = C.Probki({KZ.Nazwa, {}, {}}, Z, K.KubelekMs);
    ASSERT_TRUE(C.Blad().isEmpty()) << C.Blad().toStdString();
    // The loop below walks both lists in step, the map being ordered by bucket number and so by
    // time. With unequal sizes it could run past the end, hence ASSERT.
    ASSERT_EQ(size_t(Kub.size()), Ocz.size());
    auto It = Ocz.cbegin();
    for (const TProbka &P : Kub) {
        const TKub &B = (It++)->second;
        ASSERT_EQ(P.Czas, B.Ostatni);
        EXPECT_EQ(P.Stan, B.Stan);
        EXPECT_EQ(P.Odczytow, B.Polls);
        EXPECT_EQ(P.WiekDanychMs, B.Wiek);
        for (int w = 0; w < IloscWielkosci; ++w) {
            const TOcz &O = B.W[size_t(w)];
            ASSERT_EQ(P.Wartosci[size_t(w)].has_value(), O.Jest) << w;
            if (!O.Jest)
                continue;
            EXPECT_DOUBLE_EQ(P.Wartosci[size_t(w)]->Min, O.Min);
            EXPECT_DOUBLE_EQ(P.Wartosci[size_t(w)]->Max, O.Max);
            // The extremes are taken over unchanged and compared as such; the average may be
            // summed in another order, so it gets a small tolerance.
            EXPECT_NEAR(P.Wartosci[size_t(w)]->Sr, O.Suma / O.Waga, 1e-9);
        }
    }
}

// Under 14 days one part, over it several on threads of their own: the same answer.
INSTANTIATE_TEST_SUITE_P(Kubelki, StoreTrendyKubelki,
                         ::testing::Values(TKubelki{3600000, 7, "HourOfAWeek"}, TKubelki{3600000, 39, "HourOfFortyDaysInParts"},
                                           TKubelki{7 * 3600000, 39, "SevenHoursInParts"}, TKubelki{1, 39, "EverySampleInParts"}),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nazwa); });

TEST(Trendy_, BucketWidthsKeepUnderTheLimitAndADayAsStored)
{
    // Zero means no buckets: a single day is shown with its samples as stored.
    EXPECT_EQ(TCzytnikTrendow::Kubelek(86400000), 0);
    // Computed in 64 bits, because 30 days are already 2592000000 ms, more than a signed 32-bit
    // number holds.
    const qint64 Przypadki[] = {7LL * 86400000, 30LL * 86400000, 365LL * 86400000, 3650LL * 86400000, 40000LL * 86400000};
    qint64 Poprzedni = 0;
    for (qint64 R : Przypadki) {
        const qint64 K = TCzytnikTrendow::Kubelek(R);
        EXPECT_GT(K, Poprzedni);
        // The number of points must stay within the limit, and by the next check above a fifth of
        // it, so a width can't pass simply by being far too coarse.
        EXPECT_LE(R / K, TCzytnikTrendow::KMaksPunktow) << R;
        EXPECT_GT(R / K, TCzytnikTrendow::KMaksPunktow / 5) << R;
        Poprzedni = K;
    }
}

TEST_F(StoreTrendy, SeriesBreakAtTheHoleAndChangesMakeMarkersAndPeriods)
{
    TStoreCzytnik C;
    ASSERT_TRUE(C.Otworz(FPlik));
    const TTrendy T = TCzytnikTrendow::Czytaj(C, KZ, TOkresTrendu::Miesiac, KKoniec);
    ASSERT_EQ(T.Serie.size(), 2);
    const TSeriaTrendu *U = T.Seria(wpUaku);
    ASSERT_NE(U, nullptr);
    // One break: the two days without samples.
    const auto Przerwy = std::count_if(U->Sr.cbegin(), U->Sr.cend(), [](double v) { return std::isnan(v); });
    EXPECT_EQ(Przerwy, 1);
    // A change before the period made the outage it begins in.
    ASSERT_EQ(T.Znaczniki.size(), 2);
    EXPECT_EQ(T.Znaczniki[0].Zmiana.Nowa, QStringLiteral("present"));
    EXPECT_FALSE(T.Znaczniki[0].Zly);
    EXPECT_TRUE(T.Znaczniki[1].Zly);
    // The mains outage is cut at the start of the month and ends with the change 20 days before
    // the end. The lost link has no change that ends it, so it runs to the end of the period.
    ASSERT_EQ(T.Okresy.size(), 2);
    EXPECT_DOUBLE_EQ(T.Okresy[0].Od, double(KKoniec.addDays(-30).toMSecsSinceEpoch()) / 1000.0);
    EXPECT_DOUBLE_EQ(T.Okresy[0].Do, double(KKoniec.addDays(-20).toMSecsSinceEpoch()) / 1000.0);
    EXPECT_EQ(T.Okresy[1].Rodzaj, TRodzajZnacznika::Lacze);
    EXPECT_DOUBLE_EQ(T.Okresy[1].Do, double(KKoniec.toMSecsSinceEpoch()) / 1000.0);
    // The same supply on another link is another supply.
    TTozsamoscZasilacza Inny = KZ;
    Inny.Lacze = QStringLiteral("COM4 19200 8E1");
    EXPECT_TRUE(TCzytnikTrendow::Czytaj(C, Inny, TOkresTrendu::Miesiac, KKoniec).Serie.isEmpty());
    // "All" spans the oldest to the newest sample.
    const TTrendy W = TCzytnikTrendow::Czytaj(C, KZ, TOkresTrendu::Wszystko, KKoniec);
    EXPECT_EQ(W.Od, KKoniec.addSecs(-40 * 288 * 300 + 17));
    EXPECT_EQ(W.Do, KKoniec.addSecs(-300 + 17));
}

TEST(Trendy_, DetailGoesInBetweenTheCoarsePointsWithABreakAtEachSeam)
{
    TSeriaTrendu Z;
    for (double t : {0.0, 100.0, 200.0, 300.0, 400.0}) {
        Z.Czas << t;
        Z.Min << 1;
        Z.Sr << 2;
        Z.Max << 3;
    }
    TSeriaTrendu D;
    // The detail reaches beyond the window on both sides, so the points at 90 to 140 and 260 to
    // 310 have to be cut off.
    for (double t = 90; t <= 310; t += 10) {
        D.Czas << t;
        D.Min << 1.5;
        D.Sr << 2;
        D.Max << 2.5;
    }
    const TSeriaTrendu W = WstawSzczegoly(Z, D, 150, 250);
    // 0 and 100, a break, 150..250 in tens, a break, 300 and 400.
    const QVector<double> Czasy = {0, 100, 150, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 250, 300, 400};
    EXPECT_EQ(W.Czas, Czasy);
    // Each break takes the time of the detail point beside it, so 150 and 250 stand twice. Of the
    // 17 entries Punktow leaves out these two.
    EXPECT_TRUE(std::isnan(W.Sr[2]));
    EXPECT_TRUE(std::isnan(W.Sr[14]));
    EXPECT_EQ(W.Punktow(), 15);
    EXPECT_EQ(W.Min[5], 1.5);
}

TEST(Trendy_, CsvQuotesAndNeutralisesTextsAndLeavesMissingValuesEmpty)
{
    TTrendy T;
    TSeriaTrendu A;
    A.Wielkosc = wpUaku;
    A.Czas = {100, 200, 300};
    // The point at 200 is a break in the series and gets no row in the file.
    A.Min = {1, std::nan(""), 1.5};
    A.Sr = {1.25, std::nan(""), 2};
    A.Max = {2, std::nan(""), 2.125};
    TSeriaTrendu B;
    B.Wielkosc = wpTaku;
    B.Czas = {300};
    B.Min = {-0.5};
    B.Sr = {0};
    B.Max = {0.5};
    T.Serie = {A, B};
    // The leading @ could be taken for a formula by a spreadsheet, so an apostrophe goes before
    // it; the comma and quotes make the field quoted, with its quotes doubled. The change at 150
    // has no sample of its own time and goes into the next row, at 300.
    T.Znaczniki.append({150, TRodzajZnacznika::Problem, true, {0, 1, QDateTime::fromSecsSinceEpoch(150, QTimeZone::utc()), QStringLiteral("@x,\"y\""), QStringLiteral("no"), QStringLiteral("yes")}});
    // Later than the last sample, so it gets a row of its own in which all the value columns are
    // empty.
    T.Znaczniki.append({400, TRodzajZnacznika::Siec, true, {0, 1, QDateTime::fromSecsSinceEpoch(400, QTimeZone::utc()), QStringLiteral("mains"), QStringLiteral("present"), QStringLiteral("absent")}});
    const QByteArray C = TCzytnikTrendow::Csv(T);
    EXPECT_EQ(C.toStdString(), std::string("time,Uaku_min,Uaku_avg,Uaku_max,Taku_min,Taku_avg,Taku_max,changes\r\n"
                            "1970-01-01T00:01:40.000Z,1,1.25,2,,,,\r\n"
                            "1970-01-01T00:05:00.000Z,1.5,2,2.125,-0.5,0,0.5,\"'@x,\"\"y\"\": nie → tak\"\r\n"
                            "1970-01-01T00:06:40.000Z,,,,,,,Sieć: jest → brak\r\n"));
}

} // namespace
