// The Trendy tab of a supply window against real SQLite stores: a year of samples written by
// the store's own writer, read back through the tab (periods, bands, markers, zoom and scroll
// limits, CSV export and its failure), and the program recording its own previews of the
// simulator when no monitor's store is named.
#include "CzekajAz.h"
#include "DlgPreferencje.h"
#include "FormProgramMM.h"
#include "FormTrendy.h"
#include "FormZasilacz.h"
#include "MagazynProgramu.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "OknoModalne.h"
#include "PodgladZasilacza.h"
#include "Store.h"
#include "StoreCzytnik.h"
#include "Symulator.h"
#include "Zasilacz.h"

#include <qcustomplot.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPointer>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <sys/mount.h>
#include <unistd.h>

using TestWspolne::CzekajAz;

namespace {

// The newest sample: a fixed moment, so that every period holds what the test wrote.
const QDateTime KTeraz = QDateTime(QDate(2026, 12, 20), QTime(12, 0), QTimeZone::utc());
const TTozsamoscZasilacza KZasilacz{QStringLiteral("Rozdzielnia A"), QStringLiteral("ZAS-1"), 3, QStringLiteral("127.0.0.1:2101"),
                                    QStringLiteral("127.0.0.1")};
// A spike a bucketed band must still show.
const QDateTime KSzczyt = KTeraz.addDays(-200).addSecs(1230 * 60);
constexpr double KSzczytV = 31.25;
// Outages and a battery fault inside the last month.
const QDateTime KBrakSieci = KTeraz.addDays(-9).addSecs(3 * 3600);
const QDateTime KPowrotSieci = KBrakSieci.addSecs(2 * 3600);
const QDateTime KUsterka = KTeraz.addDays(-4);

// A year of a GARNET at one sample every ten minutes (the bucketing is the same at any
// interval), plus the month before it, a spike, two outages and a battery fault.
void Wypelnij(const QString &APlik)
{
    TStore S;
    ASSERT_TRUE(S.Otworz(APlik, {0}));
    const qint64 Id = S.Zasilacz(KZasilacz);
    // Another supply beside it, never shown in this one's tab.
    const qint64 Inny = S.Zasilacz({KZasilacz.Grupa, KZasilacz.Nazwa, 4, KZasilacz.Lacze, {}});
    const int N = 400 * 144;
    for (int i = 0; i < N; ++i) {
        TProbka P;
        P.Zasilacz = Id;
        P.Czas = KTeraz.addSecs(-qint64(N - 1 - i) * 600);
        const double f = 0.2 * std::sin(i / 50.0);
        P.Wartosci[wpUaku] = TMinSrMax{27.0 + f, 27.2 + f, 27.4 + f};
        P.Wartosci[wpUaux1] = TMinSrMax{27.5 + f, 27.6 + f, 27.7 + f};
        P.Wartosci[wpIaux] = TMinSrMax{1.0, 1.2 + f, 1.5};
        if (P.Czas == KSzczyt)
            P.Wartosci[wpUaku]->Max = KSzczytV;
        P.Stan = 1;
        P.Odczytow = 10;
        S.DodajProbke(P);
        TProbka Q = P;
        Q.Zasilacz = Inny;
        Q.Wartosci[wpUaku] = TMinSrMax{50, 50, 50};
        S.DodajProbke(Q);
        if (i % 20000 == 0) {
            ASSERT_TRUE(S.Flush(120000));
        }
    }
    auto Zmiana = [&](const QDateTime &AT, const char *ACo, const char *AS, const char *AN) {
        S.DodajZmiane({0, Id, AT, QLatin1String(ACo), QLatin1String(AS), QLatin1String(AN)});
    };
    Zmiana(KTeraz.addDays(-100), "mains", "present", "absent");
    Zmiana(KTeraz.addDays(-100).addSecs(600), "mains", "absent", "present");
    Zmiana(KBrakSieci, "mains", "present", "absent");
    Zmiana(KBrakSieci.addSecs(20), "trouble", "no", "yes");
    Zmiana(KPowrotSieci, "mains", "absent", "present");
    Zmiana(KPowrotSieci.addSecs(20), "trouble", "yes", "no");
    Zmiana(KUsterka, "battery-fault", "no", "yes");
    // A key no spreadsheet should run, with a comma and a quote in it.
    Zmiana(KTeraz.addDays(-2), "=HYPERLINK(\"x\",1)", "no", "yes");
    ASSERT_TRUE(S.Flush(120000));
}

class Trendy : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        FKatalog = new QTemporaryDir;
        FPlik = FKatalog->filePath(QStringLiteral("store.sqlite"));
        Wypelnij(FPlik);
    }
    static void TearDownTestSuite()
    {
        delete FKatalog;
        FKatalog = nullptr;
    }
    void SetUp() override
    {
        F = std::make_unique<TFormTrendy>();
        F->resize(1000, 800);
        F->Zrodlo = [] { return TZrodloTrendow{FPlik, KZasilacz, false, false}; };
        F->Teraz = [] { return KTeraz; };
        F->show();
    }
    static double S(const QDateTime &AC) { return double(AC.toMSecsSinceEpoch()) / 1000.0; }

    static QTemporaryDir *FKatalog;
    static QString FPlik;
    std::unique_ptr<TFormTrendy> F;
};
QTemporaryDir *Trendy::FKatalog = nullptr;
QString Trendy::FPlik;

struct TPrzypadekOkresu
{
    TOkresTrendu Okres;
    double Dni;           // span shown (0: all samples)
    const char *Nazwa;
};

// The case's name alone, not its bytes.
void PrintTo(const TPrzypadekOkresu &AP, std::ostream *AS)
{
    *AS << AP.Nazwa;
}

class TrendyOkresy : public Trendy, public ::testing::WithParamInterface<TPrzypadekOkresu>
{
};

TEST_P(TrendyOkresy, SeriesCoverThePeriodWithTrueBandsAndFewPoints)
{
    const TPrzypadekOkresu &P = GetParam();
    F->UstawOkres(P.Okres);
    const TTrendy &T = F->Trendy();
    ASSERT_TRUE(T.Blad.isEmpty()) << T.Blad.toStdString();
    // The supply measures three values: one series each, on three charts.
    ASSERT_EQ(T.Serie.size(), 3);
    EXPECT_TRUE(F->Wykres(TWykresTrendu::Akumulator)->isVisible());
    EXPECT_TRUE(F->Wykres(TWykresTrendu::Napiecia)->isVisible());
    EXPECT_TRUE(F->Wykres(TWykresTrendu::Prady)->isVisible());
    EXPECT_FALSE(F->Wykres(TWykresTrendu::Temperatury)->isVisible());
    for (const TSeriaTrendu &Sr : T.Serie) {
        EXPECT_GT(Sr.Punktow(), 100);
        EXPECT_LE(Sr.Punktow(), TCzytnikTrendow::KMaksPunktow);
        for (qsizetype i = 0; i < Sr.Czas.size(); ++i) {
            if (std::isnan(Sr.Sr[i]))
                continue;
            ASSERT_LE(Sr.Min[i], Sr.Sr[i]) << i;
            ASSERT_LE(Sr.Sr[i], Sr.Max[i]) << i;
            ASSERT_GE(Sr.Czas[i], S(T.Od) - 1);
            ASSERT_LE(Sr.Czas[i], S(T.Do) + 1);
        }
    }
    // The other supply of the same name (another address) never leaks in.
    const TSeriaTrendu *U = T.Seria(wpUaku);
    ASSERT_NE(U, nullptr);
    EXPECT_LT(*std::max_element(U->Sr.cbegin(), U->Sr.cend(), [](double a, double b) { return std::isnan(a) || (!std::isnan(b) && a < b); }), 40);
    // The chart shows the whole period, and its graphs hold the series.
    const auto [Od, Do] = F->ZakresCzasu();
    if (P.Dni > 0) {
        EXPECT_NEAR(Do - Od, P.Dni * 86400, 1);
        EXPECT_NEAR(Do, S(KTeraz), 1);
    } else {
        EXPECT_NEAR(Do - Od, 400 * 86400 - 600, 1);
    }
    QCustomPlot *C = F->Wykres(TWykresTrendu::Akumulator);
    EXPECT_EQ(C->graphCount(), 3); // Uaku: min, max, average
    EXPECT_EQ(C->xAxis->range().lower, Od);
    // The spike stays the band's maximum however many samples a point holds.
    const bool Zawiera = S(KSzczyt) >= Od && S(KSzczyt) <= Do;
    const double Max = *std::max_element(U->Max.cbegin(), U->Max.cend(), [](double a, double b) { return std::isnan(a) || (!std::isnan(b) && a < b); });
    if (Zawiera)
        EXPECT_DOUBLE_EQ(Max, KSzczytV);
    else
        EXPECT_LT(Max, 28);
}

INSTANTIATE_TEST_SUITE_P(Okresy, TrendyOkresy,
                         ::testing::Values(TPrzypadekOkresu{TOkresTrendu::Dzien, 1, "Day"}, TPrzypadekOkresu{TOkresTrendu::Tydzien, 7, "Week"},
                                           TPrzypadekOkresu{TOkresTrendu::Miesiac, 30, "Month"},
                                           TPrzypadekOkresu{TOkresTrendu::Rok, 365, "Year"},
                                           TPrzypadekOkresu{TOkresTrendu::Wszystko, 0, "All"}),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nazwa); });

TEST_F(Trendy, StateChangesAreMarkedAtTheirTimeWithTheirTextAsTooltip)
{
    F->UstawOkres(TOkresTrendu::Miesiac);
    const TTrendy &T = F->Trendy();
    // The month holds two mains changes, two trouble ones, the battery fault and the odd key;
    // the outage of 100 days ago is not in it.
    ASSERT_EQ(T.Znaczniki.size(), 6);
    const TZnacznikTrendu &Brak = T.Znaczniki.first();
    EXPECT_EQ(Brak.Rodzaj, TRodzajZnacznika::Siec);
    EXPECT_TRUE(Brak.Zly);
    EXPECT_DOUBLE_EQ(Brak.Czas, S(KBrakSieci));
    // The outage as a period of its own, the fault open to the end of the month.
    ASSERT_GE(T.Okresy.size(), 3);
    const auto Siec = std::find_if(T.Okresy.cbegin(), T.Okresy.cend(), [](const TOkresStanu &O) { return O.Co == QLatin1String("mains"); });
    ASSERT_NE(Siec, T.Okresy.cend());
    EXPECT_DOUBLE_EQ(Siec->Od, S(KBrakSieci));
    EXPECT_DOUBLE_EQ(Siec->Do, S(KPowrotSieci));
    const auto Aku = std::find_if(T.Okresy.cbegin(), T.Okresy.cend(), [](const TOkresStanu &O) { return O.Co == QLatin1String("battery-fault"); });
    ASSERT_NE(Aku, T.Okresy.cend());
    EXPECT_DOUBLE_EQ(Aku->Do, S(KTeraz));

    // The mark sits where the change happened: its tooltip names it.
    QCustomPlot *M = F->WykresZnacznikow();
    M->replot();
    F->Powieksz(S(KBrakSieci) - 3600, S(KBrakSieci) + 3 * 3600);
    M->replot();
    const QPoint Punkt(int(std::lround(M->xAxis->coordToPixel(S(KBrakSieci)))),
                       int(std::lround(M->yAxis->coordToPixel(IloscRodzajowZnacznikow - 1))));
    const QString Opis = F->OpisPunktu(Punkt);
    EXPECT_TRUE(Opis.contains(QStringLiteral("Sieć: jest → brak"))) << Opis.toStdString();
    EXPECT_TRUE(Opis.contains(KBrakSieci.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))) << Opis.toStdString();
    // Beside it, nothing; along the outage, its span.
    EXPECT_EQ(F->OpisPunktu(Punkt + QPoint(0, 40)), QString());
    const QPoint Srodek(int(std::lround(M->xAxis->coordToPixel(S(KBrakSieci) + 3600))), Punkt.y());
    EXPECT_TRUE(F->OpisPunktu(Srodek).contains(KPowrotSieci.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))))
        << F->OpisPunktu(Srodek).toStdString();
    // Mains and battery changes cross the value charts as lines.
    EXPECT_EQ(F->Wykres(TWykresTrendu::Napiecia)->itemCount(), 2);
}

TEST_F(Trendy, ZoomAndScrollStayWithinThePeriodOnEveryChart)
{
    F->UstawOkres(TOkresTrendu::Tydzien);
    const double Od = S(KTeraz.addDays(-7)), Do = S(KTeraz);
    auto Wszedzie = [&](double AOd, double ADo) {
        for (QCustomPlot *C : {F->WykresZnacznikow(), F->Wykres(TWykresTrendu::Napiecia), F->Wykres(TWykresTrendu::Prady)}) {
            EXPECT_NEAR(C->xAxis->range().lower, AOd, 0.5) << C->objectName().toStdString();
            EXPECT_NEAR(C->xAxis->range().upper, ADo, 0.5) << C->objectName().toStdString();
        }
    };
    // A zoom into a day: every chart follows.
    F->Powieksz(Do - 2 * 86400, Do - 86400);
    Wszedzie(Do - 2 * 86400, Do - 86400);
    // Scrolled past the end it stops at the end, past the start at the start, the span kept.
    F->Przewin(30 * 86400);
    Wszedzie(Do - 86400, Do);
    F->Przewin(-30 * 86400);
    Wszedzie(Od, Od + 86400);
    // Narrower than five points (at least ten minutes) is five points, around the middle asked for.
    const double Min = std::max(600.0, 5.0 * double(F->Trendy().KubelekMs) / 1000.0);
    ASSERT_GT(F->Trendy().KubelekMs, 0);
    F->Powieksz(Od + 3600 * 5, Od + 3600 * 5 + 60);
    Wszedzie(Od + 3600 * 5 + 30 - Min / 2, Od + 3600 * 5 + 30 + Min / 2);
    // The mouse wheel on a chart zooms out no further than the period.
    F->Wykres(TWykresTrendu::Prady)->xAxis->scaleRange(1000);
    Wszedzie(Od, Do);
    // Back to the whole period.
    F->Powieksz(Od + 86400, Od + 2 * 86400);
    F->Cofnij();
    Wszedzie(Od, Do);
    // The range switch resets the view.
    F->CbOkres()->setCurrentIndex(int(TOkresTrendu::Dzien));
    F->Wczytaj();
    Wszedzie(Do - 86400, Do);
}

TEST_F(Trendy, ZoomIntoAYearReadsTheViewFinerAndZoomingOutRestoresThePeriod)
{
    F->UstawOkres(TOkresTrendu::Rok);
    const TTrendy &T = F->Trendy();
    ASSERT_GT(T.KubelekMs, 3600000);
    const int Zgrubnie = T.Seria(wpUaku)->Punktow();
    EXPECT_EQ(F->Pokazana(wpUaku).Punktow(), Zgrubnie);
    // Two days around the spike: the view's samples as stored (one every ten minutes).
    F->Powieksz(S(KSzczyt) - 86400, S(KSzczyt) + 86400);
    F->Szczegoly();
    EXPECT_LT(F->KubelekWidoku(), T.KubelekMs);
    const TSeriaTrendu P = F->Pokazana(wpUaku);
    int WWidoku = 0;
    double Max = 0;
    for (qsizetype i = 0; i < P.Czas.size(); ++i) {
        if (std::isnan(P.Sr[i]))
            continue;
        ASSERT_LE(P.Min[i], P.Sr[i]);
        ASSERT_LE(P.Sr[i], P.Max[i]);
        if (i > 0) {
            ASSERT_LE(P.Czas[i - 1], P.Czas[i]);
        }
        if (P.Czas[i] >= S(KSzczyt) - 86400 && P.Czas[i] <= S(KSzczyt) + 86400) {
            ++WWidoku;
            Max = std::max(Max, P.Max[i]);
        }
    }
    EXPECT_GE(WWidoku, 280);
    EXPECT_DOUBLE_EQ(Max, KSzczytV);
    // The rest of the year stays drawn around it.
    EXPECT_GT(P.Punktow(), Zgrubnie);
    // The CSV and the markers stay the period's.
    EXPECT_EQ(F->Trendy().Seria(wpUaku)->Punktow(), Zgrubnie);
    // Back out: the period as read.
    F->Cofnij();
    F->Szczegoly();
    EXPECT_EQ(F->KubelekWidoku(), T.KubelekMs);
    EXPECT_EQ(F->Pokazana(wpUaku).Punktow(), Zgrubnie);
}

// One RFC 4180 record set: fields split at commas outside quotes, "" inside quotes a quote.
QVector<QStringList> CzytajCsv(const QString &ATekst)
{
    QVector<QStringList> W;
    QStringList Wiersz;
    QString Pole;
    bool Cytat = false;
    for (qsizetype i = 0; i < ATekst.size(); ++i) {
        const QChar c = ATekst[i];
        if (Cytat) {
            if (c == QLatin1Char('"') && i + 1 < ATekst.size() && ATekst[i + 1] == QLatin1Char('"')) {
                Pole += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                Cytat = false;
            } else {
                Pole += c;
            }
        } else if (c == QLatin1Char('"')) {
            Cytat = true;
        } else if (c == QLatin1Char(',')) {
            Wiersz << Pole;
            Pole.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < ATekst.size() && ATekst[i + 1] == QLatin1Char('\n')) {
            Wiersz << Pole;
            Pole.clear();
            W << Wiersz;
            Wiersz.clear();
            ++i;
        } else {
            Pole += c;
        }
    }
    return W;
}

TEST_F(Trendy, CsvExportHoldsWhatIsShownAsRfc4180)
{
    F->UstawOkres(TOkresTrendu::Miesiac);
    QTemporaryDir K;
    const QString Plik = K.filePath(QStringLiteral("trendy.csv"));
    ASSERT_TRUE(F->ZapiszCsv(Plik));
    QFile Fi(Plik);
    ASSERT_TRUE(Fi.open(QIODevice::ReadOnly));
    const QByteArray B = Fi.readAll();
    // Every line ends with CR LF, no bare LF.
    EXPECT_EQ(B.count("\r\n"), B.count('\n'));
    const QVector<QStringList> W = CzytajCsv(QString::fromUtf8(B));
    ASSERT_GT(W.size(), 2);
    const QStringList Naglowek = {QStringLiteral("time"),       QStringLiteral("Uaux1_min"), QStringLiteral("Uaux1_avg"),
                                  QStringLiteral("Uaux1_max"),  QStringLiteral("Iaux_min"),  QStringLiteral("Iaux_avg"),
                                  QStringLiteral("Iaux_max"),   QStringLiteral("Uaku_min"),  QStringLiteral("Uaku_avg"),
                                  QStringLiteral("Uaku_max"),   QStringLiteral("changes")};
    EXPECT_EQ(W.first(), Naglowek);
    const TTrendy &T = F->Trendy();
    // One row per point (the series share their times).
    EXPECT_EQ(W.size() - 1, T.Seria(wpUaku)->Punktow());
    int ZeZmianami = 0;
    for (qsizetype r = 1; r < W.size(); ++r) {
        ASSERT_EQ(W[r].size(), Naglowek.size()) << r;
        const QDateTime t = QDateTime::fromString(W[r][0], Qt::ISODateWithMs);
        ASSERT_TRUE(t.isValid()) << W[r][0].toStdString();
        EXPECT_GE(t, T.Od);
        const double Min = W[r][7].toDouble(), Sr = W[r][8].toDouble(), Max = W[r][9].toDouble();
        EXPECT_LE(Min, Sr);
        EXPECT_LE(Sr, Max);
        ZeZmianami += !W[r].last().isEmpty();
    }
    EXPECT_GE(ZeZmianami, 3);
    // The changes in words; the odd key neutralised against formulas and kept whole.
    const QString Wszystko = QString::fromUtf8(B);
    EXPECT_TRUE(Wszystko.contains(QStringLiteral("Sieć: jest → brak"))) << B.left(300).toStdString();
    bool Neutralny = false;
    for (const QStringList &L : W)
        Neutralny = Neutralny || L.last() == QStringLiteral("'=HYPERLINK(\"x\",1): nie → tak");
    EXPECT_TRUE(Neutralny);
}

TEST_F(Trendy, FailedExportIsReportedAndLeavesNothingBehind)
{
    F->UstawOkres(TOkresTrendu::Dzien);
    QTemporaryDir K;
    const QString Folder = K.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(Folder));
    bool Zamontowany = false;
    if (::geteuid() == 0) {
        // Root writes through permissions: a read-only tmpfs instead.
        Zamontowany = ::mount("tmpfs", qPrintable(Folder), "tmpfs", MS_RDONLY, "size=64k") == 0;
        if (!Zamontowany)
            GTEST_SKIP() << "no read-only folder can be made here";
    } else {
        ASSERT_TRUE(QFile::setPermissions(Folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    QString Tekst;
    PrzyPudelku([&Tekst](QMessageBox *AB) {
        Tekst = AB->text();
        AB->accept();
    });
    const QString Plik = Folder + QStringLiteral("/trendy.csv");
    EXPECT_FALSE(F->ZapiszCsv(Plik));
    EXPECT_FALSE(Tekst.isEmpty()) << "the failure was not reported";
    EXPECT_TRUE(QDir(Folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    if (Zamontowany)
        ::umount2(qPrintable(Folder), MNT_DETACH);
    else
        QFile::setPermissions(Folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(Trendy, WithoutAStoreOrSamplesTheTabSaysSo)
{
    F->Zrodlo = [] { return TZrodloTrendow{}; };
    F->Wczytaj();
    EXPECT_TRUE(F->Trendy().Serie.isEmpty());
    EXPECT_FALSE(F->LbStan()->text().isEmpty());
    EXPECT_FALSE(F->BtnEksport()->isEnabled());
    // A supply the store never saw.
    F->Zrodlo = [] { return TZrodloTrendow{FPlik, {QStringLiteral("X"), QStringLiteral("Y"), 1, QStringLiteral("COM1 9600 8E1"), {}}, false, false}; };
    F->Wczytaj();
    EXPECT_TRUE(F->Trendy().Serie.isEmpty());
    EXPECT_TRUE(F->Trendy().Znaczniki.isEmpty());
    // A file that is no store.
    QTemporaryDir K;
    const QString Zly = K.filePath(QStringLiteral("zly.sqlite"));
    QFile Fz(Zly);
    ASSERT_TRUE(Fz.open(QIODevice::WriteOnly));
    Fz.write("not a store at all, just bytes");
    Fz.close();
    F->Zrodlo = [Zly] { return TZrodloTrendow{Zly, KZasilacz, false, false}; };
    F->Wczytaj();
    EXPECT_TRUE(F->Trendy().Serie.isEmpty());
    EXPECT_FALSE(F->LbStan()->text().isEmpty());
}

// A month of an EMBER as a monitor samples it (one a minute): the battery floats at 27.3 V,
// two mains outages discharge it and the outputs ride on it, the battery warms by day, then a
// battery fault with a rising resistance. Rendered as a technician sees it.
TEST(TrendyObraz, MonthOfAnEmberRendersWithBandsMarkersAndDates)
{
    QTemporaryDir K;
    const QString Plik = K.filePath(QStringLiteral("miesiac.sqlite"));
    const TTozsamoscZasilacza Z{QStringLiteral("Budynek B"), QStringLiteral("Centrala ppoż. 2"), 5, QStringLiteral("127.0.0.1:2102"), {}};
    const QDateTime Koniec = KTeraz, Poczatek = KTeraz.addDays(-30);
    const QDateTime Brak1 = Poczatek.addDays(6).addSecs(14 * 3600 + 600), Brak2 = Poczatek.addDays(19).addSecs(2 * 3600);
    const int Dl1 = 150, Dl2 = 300; // minutes
    const QDateTime Usterka = Poczatek.addDays(25).addSecs(9 * 3600);
    {
        TStore S;
        ASSERT_TRUE(S.Otworz(Plik, {0}));
        const qint64 Id = S.Zasilacz(Z);
        const int N = 30 * 1440;
        for (int i = 0; i < N; ++i) {
            const QDateTime t = Poczatek.addSecs(qint64(i) * 60);
            const double Godz = std::fmod(i / 60.0, 24.0);
            const qint64 Od1 = Brak1.secsTo(t) / 60, Od2 = Brak2.secsTo(t) / 60;
            const bool W1 = Od1 >= 0 && Od1 < Dl1, W2 = Od2 >= 0 && Od2 < Dl2;
            const double Minut = W1 ? Od1 : W2 ? Od2 : -1;
            const double Szum = 0.03 * std::sin(i * 1.7) + 0.02 * std::sin(i * 0.31);
            double Uaku = 27.3 + Szum;
            if (Minut >= 0)
                Uaku = 26.2 - 0.012 * Minut - 0.4 * (1 - std::exp(-Minut / 8.0));
            else if (Brak1.secsTo(t) / 60 >= Dl1 && Brak1.secsTo(t) / 60 < Dl1 + 240)
                Uaku = 27.3 + 0.6 * std::exp(-(Brak1.secsTo(t) / 60 - Dl1) / 60.0);
            else if (Brak2.secsTo(t) / 60 >= Dl2 && Brak2.secsTo(t) / 60 < Dl2 + 360)
                Uaku = 27.3 + 0.8 * std::exp(-(Brak2.secsTo(t) / 60 - Dl2) / 80.0);
            const double Wahanie = Minut >= 0 ? 0.05 : 0.12;
            TProbka P;
            P.Zasilacz = Id;
            P.Czas = t;
            P.Wartosci[wpUaku] = TMinSrMax{Uaku - Wahanie, Uaku, Uaku + Wahanie};
            const double Ucnv = Minut >= 0 ? 0 : 27.6 + Szum;
            P.Wartosci[wpUcnv] = TMinSrMax{std::max(0.0, Ucnv - 0.05), Ucnv, Ucnv + (Minut >= 0 ? 0 : 0.05)};
            const double Uaux = Minut >= 0 ? Uaku - 0.3 : 27.2 + Szum;
            P.Wartosci[wpUaux1] = TMinSrMax{Uaux - 0.1, Uaux, Uaux + 0.1};
            P.Wartosci[wpUaux2] = TMinSrMax{Uaux - 0.15, Uaux - 0.05, Uaux + 0.05};
            const double Iaux = 1.4 + 0.5 * (Godz > 7 && Godz < 18) + 0.1 * std::sin(i * 0.9);
            P.Wartosci[wpIaux] = TMinSrMax{Iaux - 0.3, Iaux, Iaux + 0.6};
            const double Taku = 21.0 + 2.5 * std::sin((Godz - 9) / 24.0 * 2 * M_PI) + (Minut >= 0 ? Minut / 60.0 : 0);
            P.Wartosci[wpTaku] = TMinSrMax{Taku - 0.2, Taku, Taku + 0.2};
            const double Raku = t < Usterka ? 0.085 + 0.0000002 * i : 0.31 + 0.00002 * Usterka.secsTo(t) / 60;
            P.Wartosci[wpRaku1] = TMinSrMax{Raku, Raku, Raku};
            P.Stan = 1 | (Minut >= 0 ? 0 : 4) | 8;
            P.Odczytow = 60;
            S.DodajProbke(P);
        }
        auto Zmiana = [&](const QDateTime &AT, const char *ACo, const char *AS, const char *AN) {
            S.DodajZmiane({0, Id, AT, QLatin1String(ACo), QLatin1String(AS), QLatin1String(AN)});
        };
        for (const auto &[B, D] : {std::pair{Brak1, Dl1}, std::pair{Brak2, Dl2}}) {
            Zmiana(B, "mains", "present", "absent");
            Zmiana(B.addSecs(1), "trouble", "no", "yes");
            Zmiana(B.addSecs(qint64(D) * 60), "mains", "absent", "present");
            Zmiana(B.addSecs(qint64(D) * 60 + 1), "trouble", "yes", "no");
        }
        Zmiana(Poczatek.addDays(12).addSecs(3600 * 22), "link", "ok", "lost");
        Zmiana(Poczatek.addDays(12).addSecs(3600 * 22 + 400), "link", "lost", "ok");
        Zmiana(Usterka, "battery-fault", "no", "yes");
        Zmiana(Usterka.addSecs(2), "trouble", "no", "yes");
        Zmiana(Poczatek.addDays(27).addSecs(3600 * 10), "output-EXTO", "off", "on");
        ASSERT_TRUE(S.Flush(120000));
    }
    TFormTrendy F;
    F.resize(1200, 900);
    F.Zrodlo = [&] { return TZrodloTrendow{Plik, Z, false, false}; };
    F.Teraz = [] { return KTeraz; };
    F.show();
    F.UstawOkres(TOkresTrendu::Miesiac);
    const TTrendy &T = F.Trendy();
    ASSERT_EQ(T.Serie.size(), 7);
    EXPECT_EQ(T.Znaczniki.size(), 13);
    // Two outages, three troubles (the last open), the link, the open battery fault; outputs
    // have no bad state.
    EXPECT_EQ(T.Okresy.size(), 7);
    for (QCustomPlot *C : {F.WykresZnacznikow(), F.Wykres(TWykresTrendu::Akumulator), F.Wykres(TWykresTrendu::Napiecia), F.Wykres(TWykresTrendu::Prady),
                           F.Wykres(TWykresTrendu::Temperatury), F.Wykres(TWykresTrendu::Rezystancje)})
        EXPECT_TRUE(C->isVisible()) << C->objectName().toStdString();
    QCoreApplication::processEvents();
    const QImage Obraz = F.grab().toImage();
    // The battery's band: its colour at a sample's time somewhere on the voltage chart.
    QCustomPlot *U = F.Wykres(TWykresTrendu::Akumulator);
    const QPoint Lewy = U->mapTo(&F, QPoint(0, 0));
    const int x = Lewy.x() + int(U->xAxis->coordToPixel(double(Poczatek.addDays(3).toMSecsSinceEpoch()) / 1000.0));
    bool Niebieski = false;
    for (int y = Lewy.y(); y < Lewy.y() + U->height(); ++y) {
        const QColor C = Obraz.pixelColor(x, y);
        Niebieski = Niebieski || (C.blue() > 150 && C.red() < 120);
    }
    EXPECT_TRUE(Niebieski);
    const QString Folder = qEnvironmentVariable("VANTREL_SHOT_DIR", K.path());
    QDir().mkpath(Folder);
    EXPECT_TRUE(Obraz.save(Folder + QStringLiteral("/trendy-month.png")));
}

// ---- the program's own recording

class WlasnyMagazyn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDom.isValid());
        // Nothing of the developer's: the store and the preferences live here.
        for (const char *V : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME"})
            FStare.append({V, qgetenv(V)});
        qputenv("XDG_DATA_HOME", FDom.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", FDom.filePath(QStringLiteral("config")).toUtf8());
        qputenv("HOME", FDom.path().toUtf8());
        FIni = FDom.filePath(QStringLiteral("Vantrel.ini"));
    }
    void TearDown() override
    {
        for (const auto &[V, W] : FStare)
            qputenv(V, W);
    }
    QTemporaryDir FDom;
    QString FIni;
    QVector<QPair<const char *, QByteArray>> FStare;
};

TEST_F(WlasnyMagazyn, ProgramRecordsItsPreviewsWhenNoStoreIsNamed)
{
    {
        QSettings Ini(FIni, QSettings::IniFormat);
        Ini.setValue(QStringLiteral("Program/JezykAktywny"), 1);
        // Samples only when the test asks (and when a window closes).
        Ini.setValue(QStringLiteral("Program/ProbkaMagazynuS"), 3600);
    }
    TSymulator Sym(TSymKonfig::Demo());
    const quint16 Port = Sym.StartTcp(0, Sym.Linia(QStringLiteral("A")));
    ASSERT_NE(Port, 0);
    ASSERT_TRUE(Sym.Polecenie(QStringLiteral("mains A on")).startsWith(QLatin1String("ok")));

    TFormProgramMM P(FIni);
    P.show();
    P.WlaczMagazyn();
    ASSERT_NE(P.Magazyn, nullptr);
    EXPECT_TRUE(P.Magazyn->Zapisuje()) << P.Magazyn->Blad().toStdString();
    EXPECT_EQ(P.Magazyn->Sciezka(), FDom.filePath(QStringLiteral("data/vantrel/store.sqlite")));
    // While the program writes it, another writer is refused and sees it busy.
    EXPECT_TRUE(TStore::Zajety(P.Magazyn->Sciezka()));

    TMbLacze *L = P.Master()->UtworzLacze(QStringLiteral("127.0.0.1"), Port, 2023, 1000, nullptr);
    ASSERT_NE(L, nullptr);
    TFormZasilacz *O = P.DodajZasilacz(QStringLiteral("GARNET na próbę"), 1, 300, L);
    ASSERT_NE(O, nullptr);
    P.Drzewo->DodajZasilacz(O, P.Drzewo->DodajGrupe(QStringLiteral("Hala")));
    // Built only when first shown.
    EXPECT_EQ(O->PanelTrendow, nullptr);
    O->ActPodgladExecute();
    ASSERT_TRUE(CzekajAz([&] { return O->Podglad().Podglad().TypZasilacza != tzNieznany && O->Podglad().Aktualne(); }, 30000));
    ASSERT_TRUE(CzekajAz([&] { return O->Podglad().Podglad().WejAC; }, 30000));
    P.Magazyn->Probkuj();
    CzekajAz([] { return false; }, 700);
    const QDateTime PrzedCieciem = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(Sym.Polecenie(QStringLiteral("mains A:1 off")).startsWith(QLatin1String("ok")));
    ASSERT_TRUE(CzekajAz([&] { return !O->Podglad().Podglad().WejAC; }, 30000));
    const QDateTime PoCieciu = QDateTime::currentDateTimeUtc();
    CzekajAz([] { return false; }, 700);
    P.Magazyn->Probkuj();
    ASSERT_TRUE(P.Magazyn->Flush(20000));

    O->PageControl->setCurrentWidget(O->TabTrendy);
    ASSERT_NE(O->PanelTrendow, nullptr);
    TFormTrendy &F = *O->PanelTrendow;
    F.UstawOkres(TOkresTrendu::Dzien);
    const TTrendy &T = F.Trendy();
    ASSERT_TRUE(T.Seria(wpUaku)) << F.LbStan()->text().toStdString();
    EXPECT_GE(T.Seria(wpUaku)->Punktow(), 2);
    const auto Siec = std::find_if(T.Znaczniki.cbegin(), T.Znaczniki.cend(), [](const TZnacznikTrendu &Z) {
        return Z.Zmiana.Co == QLatin1String("mains") && Z.Zmiana.Nowa == QLatin1String("absent");
    });
    ASSERT_NE(Siec, T.Znaczniki.cend());
    EXPECT_GE(Siec->Zmiana.Czas, PrzedCieciem);
    EXPECT_LE(Siec->Zmiana.Czas, PoCieciu.addSecs(2));
    // Keyed as the monitor keys it: group, name, address and the link as text.
    TStoreCzytnik C;
    ASSERT_TRUE(C.Otworz(P.Magazyn->Sciezka()));
    const QVector<TZasilaczStore> Z = C.Zasilacze();
    ASSERT_EQ(Z.size(), 1);
    EXPECT_EQ(Z.first().Tozsamosc.Nazwa, QStringLiteral("GARNET na próbę"));
    EXPECT_EQ(Z.first().Tozsamosc.Grupa, QStringLiteral("Hala"));
    EXPECT_EQ(Z.first().Tozsamosc.Adres, 1);
    EXPECT_EQ(Z.first().Tozsamosc.Lacze, QStringLiteral("127.0.0.1:%1").arg(Port));
    EXPECT_EQ(C.Probki({}).size(), 2);
    // Closing the window writes its running interval, under the same key.
    CzekajAz([] { return false; }, 700);
    QPointer<TFormZasilacz> Okno(O);
    P.WywalMnie(O);
    ASSERT_TRUE(CzekajAz([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Okno.isNull();
    }, 10000));
    ASSERT_TRUE(P.Magazyn->Flush(20000));
    const QVector<TProbka> Wszystkie = C.Probki({});
    ASSERT_EQ(Wszystkie.size(), 3);
    EXPECT_EQ(Wszystkie.last().Zasilacz, Z.first().Id);
    EXPECT_GT(Wszystkie.last().Odczytow, 0);
    EXPECT_EQ(C.Zasilacze().size(), 1);
}

TEST_F(WlasnyMagazyn, PreferencesNameTheMonitorsStoreAndTheProgramStopsWritingItsOwn)
{
    {
        QSettings Ini(FIni, QSettings::IniFormat);
        Ini.setValue(QStringLiteral("Program/JezykAktywny"), 1);
    }
    TFormProgramMM P(FIni);
    P.show();
    P.WlaczMagazyn();
    ASSERT_TRUE(P.Magazyn->Zapisuje());
    const QString Wlasny = P.Magazyn->Sciezka();
    const QString Monitora = FDom.filePath(QStringLiteral("monitor.sqlite"));
    auto Ustaw = [&](const QString &ATekst) {
        QString Bylo;
        PrzyOknieModalnym([&](QWidget *w) {
            auto *d = qobject_cast<TDlgPreferencje *>(w);
            ASSERT_NE(d, nullptr);
            Bylo = d->EdMagazyn->text();
            d->EdMagazyn->setText(ATekst);
            // A look at the dialog when pictures are asked for.
            if (const QString Folder = qEnvironmentVariable("VANTREL_SHOT_DIR"); !Folder.isEmpty())
                d->grab().save(Folder + QStringLiteral("/preferencje.png"));
            d->Przyciski->button(QDialogButtonBox::Ok)->click();
        });
        P.MiPreferencje->trigger();
        return Bylo;
    };
    EXPECT_EQ(Ustaw(Monitora), QString());
    EXPECT_EQ(P.Magazyn->Sciezka(), Monitora);
    EXPECT_FALSE(P.Magazyn->Zapisuje());
    // The own store is released: a monitor could take it now.
    EXPECT_FALSE(TStore::Zajety(Wlasny));
    EXPECT_EQ(QSettings(FIni, QSettings::IniFormat).value(QStringLiteral("Program/Magazyn")).toString(), Monitora);
    // Cleared again: the program records its own once more.
    EXPECT_EQ(Ustaw(QString()), Monitora);
    EXPECT_TRUE(P.Magazyn->Zapisuje());
    EXPECT_EQ(P.Magazyn->Sciezka(), Wlasny);
    EXPECT_FALSE(QSettings(FIni, QSettings::IniFormat).contains(QStringLiteral("Program/Magazyn")));
}

TEST_F(WlasnyMagazyn, NamedStoreIsOnlyReadAndABusyOneToo)
{
    // The monitor's store named in the preferences: read, never written.
    const QString Monitora = FDom.filePath(QStringLiteral("monitor.sqlite"));
    {
        TStore S;
        ASSERT_TRUE(S.Otworz(Monitora));
    }
    TMagazynProgramu M;
    QSettings Ini(FIni, QSettings::IniFormat);
    Ini.setValue(QStringLiteral("Program/Magazyn"), Monitora);
    Ini.sync();
    M.Otworz(TMagazynProgramu::Odczytaj(Ini));
    EXPECT_EQ(M.Sciezka(), Monitora);
    EXPECT_FALSE(M.Zapisuje());
    EXPECT_TRUE(M.TylkoOdczyt());
    EXPECT_FALSE(TStore::Zajety(Monitora));

    // The default store held by another writer (as a monitor holds it): read only, no error.
    TStore Inny;
    ASSERT_TRUE(Inny.Otworz(TStore::DomyslnaSciezka()));
    TMagazynProgramu D;
    D.Otworz({});
    EXPECT_EQ(D.Sciezka(), TStore::DomyslnaSciezka());
    EXPECT_FALSE(D.Zapisuje());
    EXPECT_TRUE(D.TylkoOdczyt());
    EXPECT_TRUE(D.Blad().isEmpty()) << D.Blad().toStdString();
    Inny.Zamknij();
    // Free again: the program writes it itself.
    TMagazynProgramu W;
    W.Otworz({});
    EXPECT_TRUE(W.Zapisuje()) << W.Blad().toStdString();
    // The demo fleet's own store beside it, written as well.
    TMagazynProgramu Demo;
    TMagazynProgramu::TUstawienia U;
    U.Wlasny = FDom.filePath(QStringLiteral("cache/demo-store.sqlite"));
    Demo.Otworz(U);
    EXPECT_EQ(Demo.Sciezka(), U.Wlasny);
    EXPECT_TRUE(Demo.Zapisuje()) << Demo.Blad().toStdString();
}

} // namespace
