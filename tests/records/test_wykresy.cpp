// The registration charts: validity limits and gaps, the set-up per family, time labels, the
// info text, the axis synchronisation, and the Wykresy tab over full downloads from the
// simulator's panels (rendered to PNG, zoomed and not).
#include "Pobieranie.h"
#include "Rodzina.h"
#include "TabeleHistorii.h"
#include "Wartosci.h"
#include "Wykresy.h"
#include "WykresySym.h"
#include "WykresyPanel.h"
#include "PlikRejestracji.h"
#include "FormInfo.h"
#include "OknoModalne.h"

#include <qcustomplot.h>

#include <QDir>
#include <QDockWidget>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

QString Wyjscie(const QString &ANazwa)
{
    const QString Dir = qEnvironmentVariable("VANTREL_BINARY_DIR", QDir::tempPath());
    return Dir + QLatin1Char('/') + ANazwa;
}

constexpr quint32 KStart = 800000000u;

TRej Garnet(quint32 ASekunda, qint16 AUaux, qint16 AIaux, qint16 AUaku = 1380)
{
    TRejestracja G;
    G.Sekunda = ASekunda;
    G.UauxSr = G.UauxMin = G.UauxMax = AUaux;
    G.IauxSr = G.IauxMin = G.IauxMax = AIaux;
    G.Uaku = AUaku;
    TRej R;
    R.SetTypPola(krWykresyGARNET);
    G.Zapisz(R.Cialo());
    R.UstawCrc();
    return R;
}

TRej Ember(quint32 ASekunda, quint8 AUac, quint8 ARaku, quint8 AIaux = 10, quint8 ATaku = 125)
{
    TRejestracjaPP E;
    E.Sekunda = ASekunda;
    E.UacSr = E.UacMin = E.UacMax = AUac;
    E.Uaux1Sr = E.Uaux1Min = E.Uaux1Max = 138;
    E.Uaux2Sr = E.Uaux2Min = E.Uaux2Max = 137;
    E.IauxSr = E.IauxMin = E.IauxMax = AIaux;
    E.UakuSr = E.UakuMin = E.UakuMax = 136;
    E.TakuSr = E.TakuMin = E.TakuMax = ATaku;
    E.Raku = ARaku;
    TRej R;
    R.SetTypPola(krWykresyPP);
    E.Zapisz(R.Cialo());
    R.UstawCrc();
    return R;
}

int Punkty(const TDaneWykresow &D, int ASeria) { return int(D.Seria(ASeria).Punkty.size()); }

} // namespace

TEST(Wykresy, ValidityLimitsOfGarnetRecords)
{
    struct Przypadek { qint16 Uaux, Iaux; bool PunktU, PunktI; double U, I; };
    const Przypadek Tabela[] = {
        {1380, 120, true, true, 13.8, 1.2},
        {1389, 129, true, true, 13.8, 1.2},   // truncated to tenths
        {-50, -20, false, true, 0, -0.2},      // -0.5 V no point; -0.2 A is one
        {5000, 2999, false, true, 0, 29.9},    // 50.0 V no point
        {4999, 3000, true, false, 49.9, 0},    // 30.0 A no point
        {0, -32000, true, true, 0, -320.0},    // no lower limit on the current
    };
    for (const Przypadek &P : Tabela) {
        TTabeleHistorii T;
        T.FTypWykres = Rodzina::GARNET;
        TDaneWykresow D(&T);
        D.DodajWykresGARNET(Garnet(KStart, P.Uaux, P.Iaux), 0);
        SCOPED_TRACE(testing::Message() << P.Uaux << " " << P.Iaux);
        EXPECT_EQ(T.MtWykresy()->IloscWierszy(), 1); // the row is there either way
        ASSERT_EQ(Punkty(D, sUaux1Sr), P.PunktU ? 1 : 0);
        EXPECT_EQ(Punkty(D, sUaux1Min), P.PunktU ? 1 : 0);
        EXPECT_EQ(Punkty(D, sUaux1Max), P.PunktU ? 1 : 0);
        ASSERT_EQ(Punkty(D, sIauxSr), P.PunktI ? 1 : 0);
        if (P.PunktU) {
            EXPECT_DOUBLE_EQ(D.Seria(sUaux1Sr).Punkty[0].Wartosc, P.U);
        }
        if (P.PunktI) {
            EXPECT_DOUBLE_EQ(D.Seria(sIauxSr).Punkty[0].Wartosc, P.I);
        }
        EXPECT_EQ(Punkty(D, sUakuSr), 1);
        for (int s : {sUaux2Sr, sUacSr, sTakuSr, sRaku, sUcnv, sUakuMin})
            EXPECT_EQ(Punkty(D, s), 0) << s;
    }
}

TEST(Wykresy, ValidityLimitsOfEmberRecords)
{
    struct Przypadek { quint8 Uac, Raku, Iaux, Taku; bool PUac, PRaku, PIaux, PTaku; };
    const Przypadek Tabela[] = {
        {230, 35, 10, 125, true, true, true, true},
        {255, 255, 10, 125, false, false, true, true}, // no value codes
        {200, 249, 249, 179, true, true, true, true},  // 2.49 Ohm, 24.9 A, 79 °C
        {200, 250, 250, 180, true, false, false, false},
        {200, 0, 0, 80, true, true, true, true},       // -20 °C is the lowest plotted
        {200, 0, 0, 79, true, true, true, false},
    };
    for (const Przypadek &P : Tabela) {
        TTabeleHistorii T;
        T.FTypWykres = Rodzina::EMBER;
        TDaneWykresow D(&T);
        D.DodajWykresEMBER(Ember(KStart, P.Uac, P.Raku, P.Iaux, P.Taku), 0, 0x0100);
        SCOPED_TRACE(testing::Message() << int(P.Uac) << " " << int(P.Raku) << " " << int(P.Iaux) << " " << int(P.Taku));
        EXPECT_EQ(T.MtWykresy()->IloscWierszy(), 1);
        EXPECT_EQ(Punkty(D, sUacSr), P.PUac ? 1 : 0);
        EXPECT_EQ(Punkty(D, sUacMax), P.PUac ? 1 : 0);
        EXPECT_EQ(Punkty(D, sRaku), P.PRaku ? 1 : 0);
        EXPECT_EQ(Punkty(D, sIauxSr), P.PIaux ? 1 : 0);
        EXPECT_EQ(Punkty(D, sTakuSr), P.PTaku ? 1 : 0);
        for (int s : {sUaux1Sr, sUaux2Sr, sUakuSr, sUakuMin})
            EXPECT_EQ(Punkty(D, s), 1) << s;
        EXPECT_EQ(Punkty(D, sUcnv), 0);
    }
}

TEST(Wykresy, GapsLongerThanFiveMinutesTenSecondsBreakTheLine)
{
    // Records arrive newest first; the step is the distance to the previous (later) record.
    struct Przypadek { quint32 Krok; bool Przerwa; };
    const Przypadek Tabela[] = {{300, false}, {310, false}, {311, true}, {3600, true}, {1, false}};
    for (const Przypadek &P : Tabela) {
        TTabeleHistorii T;
        T.FTypWykres = Rodzina::GARNET;
        TDaneWykresow D(&T);
        QVector<bool> Sygnaly;
        QObject::connect(&D, &TDaneWykresow::PunktDodany, [&](int s, double, double, bool b, double) {
            if (s == sUaux1Sr)
                Sygnaly << b;
        });
        D.DodajWykresGARNET(Garnet(KStart + 1000, 1380, 100), 0);
        D.DodajWykresGARNET(Garnet(KStart + 1000 - P.Krok, 1380, 100), 0);
        SCOPED_TRACE(P.Krok);
        const auto &Pkt = D.Seria(sUaux1Sr).Punkty;
        ASSERT_EQ(Pkt.size(), 2);
        EXPECT_EQ(Pkt[0].Przerwa, P.Przerwa); // the later point becomes the gap
        EXPECT_FALSE(Pkt[1].Przerwa);
        EXPECT_EQ(Sygnaly, (QVector<bool>{false, P.Przerwa}));
    }
    // A series that skipped invalid records measures from its own last point.
    TTabeleHistorii T;
    T.FTypWykres = Rodzina::GARNET;
    TDaneWykresow D(&T);
    D.DodajWykresGARNET(Garnet(KStart + 900, 1380, 100), 0);
    D.DodajWykresGARNET(Garnet(KStart + 600, 6000, 100), 0); // no voltage point
    D.DodajWykresGARNET(Garnet(KStart + 300, 1380, 100), 0);
    EXPECT_TRUE(D.Seria(sUaux1Sr).Punkty[0].Przerwa);
    EXPECT_FALSE(D.Seria(sIauxSr).Punkty[0].Przerwa);
    // Cleared series start again without a previous point.
    D.WyczyscSerie();
    D.DodajWykresGARNET(Garnet(KStart, 1380, 100), 0);
    EXPECT_EQ(Punkty(D, sUaux1Sr), 1);
    EXPECT_FALSE(D.Seria(sUaux1Sr).Punkty[0].Przerwa);
}

TEST(Wykresy, SetUpPerFamily)
{
    TTabeleHistorii T;
    TDaneWykresow D(&T);
    // Start: the table's titles and activity.
    EXPECT_EQ(D.Seria(sUaux1Sr).Tytul, QStringLiteral("Uaux1 (śr.)"));
    EXPECT_EQ(D.Seria(sUakuSr).Tytul, QStringLiteral("Ubat (śr.)"));
    EXPECT_TRUE(D.Seria(sUaux2Sr).Aktywna);
    EXPECT_FALSE(D.Seria(sUaux1Min).Aktywna);
    EXPECT_FALSE(D.Seria(sUcnv).Aktywna);
    EXPECT_FALSE(D.Seria(sUcnv).MenuWidoczne);
    EXPECT_EQ(D.Seria(sUacMin).NazwaMenu, QStringLiteral("PmUasMin"));

    T.FTypWykres = Rodzina::GARNET;
    D.UstawWykresy();
    EXPECT_EQ(D.Seria(sUaux1Sr).Tytul, QStringLiteral("Uaux (śr.)"));
    EXPECT_EQ(D.Seria(sUaux1Max).Tytul, QStringLiteral("Uaux (max)"));
    EXPECT_EQ(D.Seria(sUakuSr).Tytul, QStringLiteral("Ubat"));
    for (int s : {sUaux2Sr, sUaux2Min, sUaux2Max, sUakuMin, sUakuMax}) {
        EXPECT_FALSE(D.Seria(s).Aktywna) << s;
        EXPECT_FALSE(D.Seria(s).MenuWidoczne) << s;
    }
    for (int w : {wUac, wTbat, wRbat}) {
        EXPECT_FALSE(D.Wykres(w).PanelWidoczny);
        EXPECT_FALSE(D.Wykres(w).PrzyciskWidoczny);
    }
    EXPECT_TRUE(D.Wykres(wUdc).PrzyciskWidoczny);
    EXPECT_TRUE(D.Wykres(wIaux).PanelWidoczny);
    const TTabelaRej *M = T.MtWykresy();
    for (int p : {plWyEXTo, plWyALARM, plUac, plTaku, plRaku, plUakuMin, plBladAlarm, plUcnv, plUaux1, plIaux})
        EXPECT_FALSE(M->Pole(p).Widoczne) << p;
    for (int p : {plUaux1Sr, plUaux1Min, plIauxSr, plIauxMax, plUaku})
        EXPECT_TRUE(M->Pole(p).Widoczne) << p;

    T.FTypWykres = Rodzina::EMBER;
    D.UstawWykresy();
    EXPECT_EQ(D.Seria(sUaux1Sr).Tytul, QStringLiteral("Uaux1 (śr.)"));
    EXPECT_EQ(D.Seria(sUakuSr).Tytul, QStringLiteral("Ubat (śr.)"));
    EXPECT_TRUE(D.Seria(sUaux2Sr).MenuWidoczne);
    EXPECT_FALSE(D.Seria(sUaux2Sr).Aktywna); // shown again, still switched off
    EXPECT_FALSE(D.Seria(sUcnv).MenuWidoczne);
    for (int w = 0; w < wIloscWykresow; ++w) {
        EXPECT_TRUE(D.Wykres(w).PanelWidoczny);
        EXPECT_TRUE(D.Wykres(w).PrzyciskWidoczny);
    }
    for (int p : {plWyEXTo, plUac, plTakuMax, plRaku})
        EXPECT_TRUE(M->Pole(p).Widoczne) << p;

    // Ranges from the rating word.
    D.ZakresZPradu(Rodzina::GARNET, 0x2000 | 500);
    EXPECT_EQ(D.Wykres(wIaux).Os.Max, 5);
    EXPECT_EQ(D.Wykres(wUdc).Os.Min, 10);
    EXPECT_EQ(D.Wykres(wUdc).Os.Max, 30);
    D.ZakresZPradu(Rodzina::GARNET, 250);
    EXPECT_EQ(D.Wykres(wIaux).Os.Max, 2);
    EXPECT_EQ(D.Wykres(wUdc).Os.Max, 15);
    D.ZakresZPradu(Rodzina::EMBER, 0x8000 | 300);
    EXPECT_EQ(D.Wykres(wUdc).Os.Min, 30);
    EXPECT_EQ(D.Wykres(wUdc).Os.Max, 60);
    EXPECT_EQ(D.Wykres(wIaux).Os.Max, 3);
}

TEST(Wykresy, TimeLabels)
{
    const std::pair<const char *, const char *> Tabela[] = {
        {"00:00 2026-12-20", " 00:00 \n2026-12-20"},
        {"10:00 2026-12-20", " 10:00 "},
        {"00:05 2026-12-20", " 00:05 "},
        {"23:55 2026-12-19", " 23:55 "},
    };
    for (const auto &[Wejscie, Wynik] : Tabela)
        EXPECT_EQ(EtykietaCzasu(QString::fromLatin1(Wejscie)), QString::fromLatin1(Wynik)) << Wejscie;
}

TEST(Wykresy, InfoText)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    struct Przypadek { quint8 Rodz; quint16 Wersja, Prad; const char *Grupa; quint8 Adres; const char *Tcp; const char *Wynik; };
    const Przypadek Tabela[] = {
        {Rodzina::GARNET, 0x0017, 0x2000 | 500, "Hala", 3, "10.0.0.5", "GARNET 27,6V/5A\rHala/Z1\rAdres: 3\r10.0.0.5:2101"},
        {Rodzina::GARNET, 0x0017, 0, "", 0, "", "GARNET ?V / ?A\rZ1\r"},
        {Rodzina::EMBER, 0x0114, 300, "", 7, "", "EN54 27,6V/3A\rZ1\rAdres: 7\r"},
        {Rodzina::EMBERa, 0x0314, 0x8000 | 500, "G", 0, "", "EN54 54,0V/5A\rG/Z1\r"},
        {Rodzina::EMBER, 0x2114, 0, "", 0, "", "48,0V/?A\rZ1\r"},
        {Rodzina::QUILL, 0x0200, 100, "", 2, "", "Z1\rAdres: 2\r"},
    };
    for (const Przypadek &P : Tabela) {
        TOpisDanych O;
        O.Rodzina = P.Rodz;
        O.WersjaPS = P.Wersja;
        O.Prad = P.Prad;
        O.Grupa = QString::fromLatin1(P.Grupa);
        O.Zasilacz = QStringLiteral("Z1");
        O.Adres = P.Adres;
        O.AdresTcp = QString::fromLatin1(P.Tcp);
        O.Port = 2101;
        EXPECT_EQ(OpisDanych(O), QString::fromLatin1(P.Wynik));
    }
    QLocale::setDefault(QLocale::c());
}

namespace {

class TOsZapis : public TOsCzasu
{
public:
    TOsZapis(double AMin, double AMax, QStringList *ADziennik) : FMin(AMin), FMax(AMax), FDziennik(ADziennik) {}
    double Min() const override { return FMin; }
    double Max() const override { return FMax; }
    void SetMin(double v) override
    {
        *FDziennik << QStringLiteral("min");
        FMin = v;
        Poprawne = Poprawne && FMin <= FMax;
    }
    void SetMax(double v) override
    {
        *FDziennik << QStringLiteral("max");
        FMax = v;
        Poprawne = Poprawne && FMin <= FMax;
    }
    bool Poprawne = true;

private:
    double FMin, FMax;
    QStringList *FDziennik;
};

} // namespace

TEST(Wykresy, AxisSynchronisationKeepsMinimumBelowMaximum)
{
    struct Przypadek { double Min, Max; const char *Kolejnosc; };
    const Przypadek Tabela[] = {
        {150, 250, "max min"}, // entirely above the axis's range: maximum first
        {100, 250, "max min"}, // starting exactly at its maximum
        {50, 80, "min max"},
        {-50, 20, "min max"},  // entirely below
    };
    for (const Przypadek &P : Tabela) {
        QStringList D;
        TOsZapis A(0, 100, &D);
        KopiujZakresCzasu({&A}, P.Min, P.Max);
        EXPECT_EQ(D.join(QLatin1Char(' ')), QString::fromLatin1(P.Kolejnosc)) << P.Min;
        EXPECT_TRUE(A.Poprawne) << P.Min;
        EXPECT_EQ(A.Min(), P.Min);
        EXPECT_EQ(A.Max(), P.Max);
    }
}

// ---------------------------------------------------------------- the tab over real downloads

namespace {

struct TOknoWykresow
{
    TTabeleHistorii Tabele;
    TPobieracz Pobieracz;
    QWidget Okno;
    TPanelWykresow *Panel;

    explicit TOknoWykresow(TUrzadzeniePobierania *AUrz) : Pobieracz(AUrz, &Tabele)
    {
        Panel = new TPanelWykresow(&Tabele, &Pobieracz, &Okno);
        auto *L = new QVBoxLayout(&Okno);
        L->setContentsMargins(0, 0, 0, 0);
        L->addWidget(Panel);
        Okno.resize(844, 720);
        Panel->OknoZasilacza = [this] { return &Okno; };
        Panel->AdresUrzadzenia = [] { return std::pair<quint8, quint16>{3, 2101}; };
        Pobieracz.PageControlChange(zkWykresy);
    }
};

int LiczNaN(const QCPGraph *G)
{
    int n = 0;
    for (auto it = G->data()->constBegin(); it != G->data()->constEnd(); ++it)
        n += std::isnan(it->value);
    return n;
}

int Przerwy(const TSeriaWykresu &S)
{
    int n = 0;
    for (const TPunktWykresu &P : S.Punkty)
        n += P.Przerwa;
    return n;
}

} // namespace

class WykresySym : public ::testing::TestWithParam<TSymRodzina>
{
};

TEST_P(WykresySym, FullRegistrationChartedZoomedAndRendered)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TStanowiskoSym S(KonfigWykresow(GetParam()));
    TOknoWykresow O(S.Most.get());
    TStanUrzadzenia Stan = O.Pobieracz.Podglad();
    Stan.Prad = S.Sym->Prad();
    O.Pobieracz.UstawPodglad(Stan);
    O.Pobieracz.NazwaZasilacza = [] { return QStringLiteral("Zasilacz 1"); };
    O.Okno.show();
    O.Panel->BtnPobierzWykresy()->click();
    EXPECT_EQ(O.Panel->BtnPobierzWykresy()->text(), QStringLiteral("Zatrzymaj"));
    ASSERT_TRUE(S.Czekaj(O.Pobieracz));
    O.Panel->Odswiez();
    const bool G = GetParam() == TSymRodzina::GARNET;
    const TDaneWykresow &D = O.Panel->Dane();
    ASSERT_EQ(O.Pobieracz.Komorki(TRodzajZbioru::Wykresy).size(), 6145);
    EXPECT_EQ(O.Tabele.MtWykresy()->IloscWierszy(), 6144);
    EXPECT_EQ(O.Panel->LbWykresyPostep()->text(), QStringLiteral("100%"));
    EXPECT_TRUE(O.Panel->ActZapisz()->isEnabled());
    EXPECT_TRUE(O.Panel->BtnWykrInfo()->isEnabled());
    EXPECT_TRUE(O.Panel->BtnWykrInfo()->toolTip().contains(QStringLiteral("Zasilacz 1")));
    EXPECT_TRUE(O.Panel->BtnWykrInfo()->toolTip().contains(QStringLiteral("Adres: 3")));

    // Every plotted point is in its graph, with one NaN per gap.
    for (int s = 0; s < sIloscSerii; ++s) {
        const TSeriaWykresu &Sr = D.Seria(s);
        const QCPGraph *Gr = O.Panel->Chart(Sr.Wykres)->graph(Sr.Tag);
        EXPECT_EQ(Gr->data()->size(), Sr.Punkty.size() + Przerwy(Sr)) << s;
        EXPECT_EQ(LiczNaN(Gr), Przerwy(Sr)) << s;
        EXPECT_EQ(Gr->visible(), Sr.Aktywna) << s;
    }
    EXPECT_GT(D.Seria(sUaux1Sr).Punkty.size(), 6000);
    EXPECT_EQ(D.Seria(sUcnv).Punkty.size(), 0);
    EXPECT_EQ(O.Panel->Panel(wUac)->isVisible(), !G);
    EXPECT_EQ(O.Panel->BtnLista(wRbat)->isVisible(), !G);
    EXPECT_EQ(O.Panel->Chart(wUdc)->legend->itemCount(), G ? 2 : 3);

    // Unzoomed: every chart ends at the newest record.
    const double Ostatni = TDaneWykresow::Klucz(O.Pobieracz.CzasOstatni());
    for (int w = 0; w < wIloscWykresow; ++w)
        if (O.Panel->Panel(w)->isVisible()) {
            EXPECT_DOUBLE_EQ(O.Panel->ZakresCzasu(w).second, Ostatni) << w;
        }
    const QString Nazwa = G ? QStringLiteral("wykresy_garnet") : QStringLiteral("wykresy_ember");
    QCoreApplication::processEvents();
    O.Okno.grab().save(Wyjscie(Nazwa + QStringLiteral(".png")));

    // Zoom one chart to the last day and a half: every chart follows.
    O.Panel->ChartZoom(wIaux, Ostatni - 36 * 3600, Ostatni - 3600);
    for (int w = 0; w < wIloscWykresow; ++w) {
        EXPECT_DOUBLE_EQ(O.Panel->ZakresCzasu(w).first, Ostatni - 36 * 3600) << w;
        EXPECT_DOUBLE_EQ(O.Panel->ZakresCzasu(w).second, Ostatni - 3600) << w;
    }
    EXPECT_FALSE(D.CzasAutomatyczny());
    O.Panel->Odswiez();
    QCoreApplication::processEvents();
    O.Okno.grab().save(Wyjscie(Nazwa + QStringLiteral("_zoom.png")));
    // Zoomed further to two hours around a midnight: the two-line label shows.
    const double Polnoc = std::floor((Ostatni - 86400) / 86400) * 86400;
    O.Panel->ChartZoom(wUdc, Polnoc - 3600, Polnoc + 3600);
    O.Panel->Odswiez();
    QCoreApplication::processEvents();
    O.Okno.grab().save(Wyjscie(Nazwa + QStringLiteral("_polnoc.png")));
    O.Panel->ChartUndoZoom();
    EXPECT_TRUE(D.CzasAutomatyczny());
    EXPECT_DOUBLE_EQ(O.Panel->ZakresCzasu(wUdc).second, Ostatni);
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(Rodziny, WykresySym, ::testing::Values(TSymRodzina::GARNET, TSymRodzina::EMBER), NazwaParametru);

TEST(WykresyPanel, MouseMenusAndDocks)
{
    TTabeleHistorii Tabele;
    Tabele.FTypWykres = Rodzina::EMBER;
    TPobieracz Pob(nullptr, &Tabele);
    QMainWindow Okno;
    auto *Panel = new TPanelWykresow(&Tabele, &Pob);
    Okno.setCentralWidget(Panel);
    Okno.resize(800, 700);
    Okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Okno));
    TDaneWykresow &D = Panel->Dane();
    for (int r = 0; r < 400; ++r)
        D.DodajWykresEMBER(Ember(KStart + 86400 - 300 * quint32(r), 230, 35), 0, 0x0100);
    Panel->Odswiez();
    QCustomPlot *C = Panel->Chart(wUdc);
    const QPoint Srodek = C->axisRect()->rect().center();

    // A right-button drag scrolls without a menu.
    const auto Przed = Panel->ZakresCzasu(wUac);
    QTest::mousePress(C, Qt::RightButton, {}, Srodek);
    QMouseEvent Ruch(QEvent::MouseMove, QPointF(Srodek + QPoint(60, 0)), C->mapToGlobal(QPointF(Srodek + QPoint(60, 0))),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(C, &Ruch);
    QTest::mouseRelease(C, Qt::RightButton, {}, Srodek + QPoint(60, 0));
    EXPECT_FALSE(Panel->PmLista(wUdc)->isVisible());
    const auto Po = Panel->ZakresCzasu(wUac);
    EXPECT_DOUBLE_EQ(Po.second - Po.first, Przed.second - Przed.first);
    EXPECT_LT(Po.first, Przed.first); // moved to earlier times, every chart with it
    EXPECT_DOUBLE_EQ(Panel->ZakresCzasu(wUdc).first, Po.first);

    // A right click without movement opens the chart's menu; an item switches its series and
    // the menu stays open for the next one.
    QTest::mousePress(C, Qt::RightButton, {}, Srodek);
    QTest::mouseRelease(C, Qt::RightButton, {}, Srodek);
    QMenu *M = Panel->PmLista(wUdc);
    ASSERT_TRUE(QTest::qWaitFor([M] { return M->isVisible(); }, 2000));
    QAction *Min = M->findChild<QAction *>(QStringLiteral("PmUaux1Min"));
    ASSERT_NE(Min, nullptr);
    EXPECT_FALSE(D.Seria(sUaux1Min).Aktywna);
    M->setActiveAction(Min);
    QTest::mouseRelease(M, Qt::LeftButton, {}, M->actionGeometry(Min).center());
    EXPECT_TRUE(D.Seria(sUaux1Min).Aktywna);
    EXPECT_TRUE(Min->isChecked());
    EXPECT_TRUE(M->isVisible());
    EXPECT_TRUE(C->graph(1)->visible());
    EXPECT_EQ(C->legend->itemCount(), 4);
    M->close();
    EXPECT_FALSE(M->findChild<QAction *>(QStringLiteral("PmUcnv"))->isVisible());

    // The toolbar button shows its panel again after it was closed.
    Panel->Panel(wTbat)->close();
    EXPECT_FALSE(Panel->Panel(wTbat)->isVisible());
    Panel->BtnLista(wTbat)->click();
    EXPECT_TRUE(Panel->Panel(wTbat)->isVisible());

    // A panel that leaves the site comes back to its place.
    const QRect Miejsce = Panel->Panel(wRbat)->geometry();
    Panel->Panel(wRbat)->setFloating(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Panel->Panel(wRbat)->isFloating(); }, 2000));
    EXPECT_EQ(Panel->Panel(wRbat)->geometry(), Miejsce);
    EXPECT_FALSE(Panel->Panel(wRbat)->features() & QDockWidget::DockWidgetFloatable);

    // Zoom by dragging to the right, back by dragging to the left.
    const QPoint A = C->axisRect()->rect().center() - QPoint(100, 0), B = A + QPoint(120, 30);
    const double Od = C->xAxis->pixelToCoord(A.x()), Do = C->xAxis->pixelToCoord(B.x());
    QTest::mousePress(C, Qt::LeftButton, {}, A);
    QMouseEvent Ciagnij(QEvent::MouseMove, QPointF(B), C->mapToGlobal(QPointF(B)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(C, &Ciagnij);
    QTest::mouseRelease(C, Qt::LeftButton, {}, B);
    const auto Zoom = Panel->ZakresCzasu(wUdc);
    EXPECT_NEAR(Zoom.first, Od, 1.0);
    EXPECT_NEAR(Zoom.second, Do, 1.0);
    EXPECT_DOUBLE_EQ(Panel->ZakresCzasu(wRbat).first, Zoom.first);
    QTest::mousePress(C, Qt::LeftButton, {}, B);
    QMouseEvent Wstecz(QEvent::MouseMove, QPointF(A), C->mapToGlobal(QPointF(A)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(C, &Wstecz);
    QTest::mouseRelease(C, Qt::LeftButton, {}, A);
    EXPECT_TRUE(D.CzasAutomatyczny());
}

TEST(WykresyPanel, LoadedFileInfoBoxAndLanguage)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTemporaryDir Dir;
    TRejNaglowek N;
    N.TypRej = krWykresyPP;
    N.SekOstatni = KStart + 86400;
    N.Prad = 300;
    N.WersjaPS = 0x0117;
    N.AdresRS = 5;
    N.TcpPort = 2101;
    TZbiorRejestracji Z;
    Z.Komorki << ZbudujNaglowek(N);
    for (int r = 0; r < 300; ++r)
        Z.Komorki << Ember(KStart + 86400 - 300 * quint32(r) - (r > 150 ? 3600 : 0), 115, 35);
    Z.Grupa = QStringLiteral("Hala");
    Z.Zasilacz = QStringLiteral("Z7");
    Z.AdresTcp = QStringLiteral("10.1.1.9");
    const QString Plik = Dir.filePath(QStringLiteral("e.dat"));
    ASSERT_TRUE(ZapiszRejestracje(Plik, Z).Ok());

    TTabeleHistorii Tabele;
    TPobieracz Pob(nullptr, &Tabele);
    QWidget Okno;
    auto *Panel = new TPanelWykresow(&Tabele, &Pob, &Okno);
    auto *L = new QVBoxLayout(&Okno);
    L->addWidget(Panel);
    Okno.resize(844, 700);
    Panel->OknoZasilacza = [&Okno] { return &Okno; };
    Okno.show();
    Pob.PageControlChange(zkWykresy);
    EXPECT_FALSE(Panel->ActZapisz()->isEnabled());
    TZakladka Pokazana = zkInna;
    QObject::connect(Panel, &TPanelWykresow::PokazZakladke, [&](TZakladka t) { Pokazana = t; });
    ASSERT_TRUE(Panel->WczytajPlik(Plik));
    EXPECT_EQ(Pokazana, zkWykresy);
    EXPECT_TRUE(Panel->ActZapisz()->isEnabled());
    EXPECT_TRUE(Panel->BtnWykrInfo()->isEnabled());
    EXPECT_EQ(Panel->LbWykresyPostep()->text(), QStringLiteral("100%"));
    EXPECT_EQ(Panel->OpisWykresow(), QStringLiteral("EN54 27,6V/3A\rHala/Z7\rAdres: 5\r10.1.1.9:2101"));
    // The hour missing in the middle breaks the lines once.
    EXPECT_EQ(LiczNaN(Panel->Chart(wUac)->graph(0)), 1);
    QCoreApplication::processEvents();
    Okno.grab().save(Wyjscie(QStringLiteral("wykresy_plik.png")));

    // The info box over the window's centre, captioned with the tab.
    QString Tytul, Tekst;
    QPoint Miejsce;
    PrzyOknieModalnym([&](QWidget *W) {
        Tytul = W->windowTitle();
        Tekst = W->findChild<QLabel *>(QStringLiteral("LbTekst"))->text();
        Miejsce = W->pos();
        W->close();
    });
    Panel->BtnWykrInfo()->click();
    EXPECT_EQ(Tytul, QStringLiteral("Wykresy"));
    EXPECT_EQ(Tekst, QStringLiteral("EN54 27,6V/3A\nHala/Z7\nAdres: 5\n10.1.1.9:2101"));
    EXPECT_EQ(Miejsce, Okno.mapToGlobal(Okno.rect().center()) - QPoint(132, 73));

    // A damaged file: the error box, the rows so far stay.
    QByteArray B = BajtyRejestracji(Z);
    B[10 * RozmiarRej + 6] = char(B[10 * RozmiarRej + 6] ^ 1);
    const QString Zly = Dir.filePath(QStringLiteral("zly.dat"));
    {
        QFile F(Zly);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(B);
    }
    QString Blad;
    PrzyOknieModalnym([&](QWidget *W) {
        if (auto *M = qobject_cast<QMessageBox *>(W))
            Blad = M->text();
        W->close();
    });
    EXPECT_FALSE(Panel->WczytajPlik(Zly));
    EXPECT_EQ(Blad, QStringLiteral("Plik rejestracji jest uszkodzony!"));
    EXPECT_EQ(Tabele.MtWykresy()->IloscWierszy(), 9);

    // English: series titles, buttons and the info text's address label follow.
    ASSERT_TRUE(Panel->WczytajPlik(Plik));
    QTranslator En;
    ASSERT_TRUE(En.load(QStringLiteral(":/i18n/wykresy_en.qm")));
    QCoreApplication::installTranslator(&En);
    QCoreApplication::processEvents();
    EXPECT_EQ(Panel->Chart(wUdc)->graph(0)->name(), QStringLiteral("Uaux1 (AV)"));
    EXPECT_EQ(Panel->PmLista(wUac)->actions().value(1)->text(), QStringLiteral("Uac (Min)"));
    EXPECT_EQ(Panel->BtnPobierzWykresy()->text(), QStringLiteral("Download registration"));
    EXPECT_TRUE(Panel->BtnWykrInfo()->toolTip().contains(QStringLiteral("Address: 5")));
    QCoreApplication::processEvents();
    Okno.grab().save(Wyjscie(QStringLiteral("wykresy_plik_en.png")));
    QCoreApplication::removeTranslator(&En);
    QLocale::setDefault(QLocale::c());
}

TEST(WykresyPanel, PlotsLineUpAndLabelsFitTheirSize)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTemporaryDir Dir;
    TRejNaglowek N;
    N.TypRej = krWykresyPP;
    N.SekOstatni = KStart + 3 * 86400;
    N.Prad = 300;
    N.WersjaPS = 0x0117;
    TZbiorRejestracji Z;
    Z.Komorki << ZbudujNaglowek(N);
    for (int r = 0; r < 860; ++r)
        Z.Komorki << Ember(N.SekOstatni - 300 * quint32(r), quint8(100 + r % 60), quint8(20 + r % 200), quint8(r % 250));
    const QString Plik = Dir.filePath(QStringLiteral("e.dat"));
    ASSERT_TRUE(ZapiszRejestracje(Plik, Z).Ok());

    TTabeleHistorii Tabele;
    TPobieracz Pob(nullptr, &Tabele);
    QWidget Okno;
    auto *Panel = new TPanelWykresow(&Tabele, &Pob, &Okno);
    auto *L = new QVBoxLayout(&Okno);
    L->setContentsMargins(0, 0, 0, 0);
    L->addWidget(Panel);
    Okno.resize(1280, 800);
    Okno.show();
    Pob.PageControlChange(zkWykresy);
    ASSERT_TRUE(Panel->WczytajPlik(Plik));
    for (QSize Rozmiar : {QSize(1280, 1400), QSize(1280, 800), QSize(850, 700), QSize(350, 420)}) {
        SCOPED_TRACE(Rozmiar.width());
        Okno.resize(Rozmiar);
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            for (int w = 0; w < wIloscWykresow; ++w)
                Panel->Chart(w)->replot(QCustomPlot::rpImmediateRefresh);
        }
        QCoreApplication::processEvents();
        QWidget *Site = Panel->DockSiteWykresy();
        const auto Lewa = [&](int w) { return Panel->Chart(w)->mapTo(Site, Panel->Chart(w)->axisRect()->topLeft()).x(); };
        const auto Prawa = [&](int w) { return Panel->Chart(w)->mapTo(Site, Panel->Chart(w)->axisRect()->topRight()).x(); };
        for (int w = 1; w < wIloscWykresow; ++w) {
            // One time axis under the other: the same left and right ends.
            EXPECT_EQ(Lewa(w), Lewa(0)) << w;
            EXPECT_EQ(Prawa(w), Prawa(0)) << w;
        }
        for (int w = 0; w < wIloscWykresow; ++w) {
            QCustomPlot *C = Panel->Chart(w);
            // Time labels never overlap: each has room to the next.
            const QVector<double> T = C->xAxis->tickVector();
            const QVector<QString> E = C->xAxis->tickVectorLabels();
            const QFontMetrics M(C->xAxis->tickLabelFont());
            int Najszersza = 0;
            for (const QString &S : E)
                for (const QString &Linia : S.split(QLatin1Char('\n')))
                    Najszersza = std::max(Najszersza, M.horizontalAdvance(Linia));
            for (int i = 1; i < T.size(); ++i)
                EXPECT_GT(C->xAxis->coordToPixel(T[i]) - C->xAxis->coordToPixel(T[i - 1]), Najszersza) << w << " " << i;
            // The plot keeps its room: a legend only where the plot is left at least as high as
            // it would be in a chart just too low for one.
            EXPECT_GE(C->axisRect()->height(), 40) << w;
            if (C->legend->visible()) {
                EXPECT_GE(C->axisRect()->height(), 80) << w;
            }
            // A tall window has room for both.
            if (Rozmiar.height() >= 1400) {
                EXPECT_TRUE(C->legend->visible()) << w;
            }
        }
        Okno.grab().save(Wyjscie(QStringLiteral("wykresy_uklad_%1.png").arg(Rozmiar.width())));
    }
    QLocale::setDefault(QLocale::c());
}

TEST(WykresyPanel, DenseLinesAsDrawnAndTicksFollowingTheRange)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTemporaryDir Dir;
    TRejNaglowek N;
    N.TypRej = krWykresyPP;
    N.SekOstatni = KStart + 16 * 86400;
    N.Prad = 300;
    N.WersjaPS = 0x0117;
    TZbiorRejestracji Z;
    Z.Komorki << ZbudujNaglowek(N);
    // Four thousand records five minutes apart, more than the plot has pixels across, with two
    // days missing in the middle.
    const quint32 Dziura = 2 * 86400;
    for (int r = 0; r < 4000; ++r)
        Z.Komorki << Ember(N.SekOstatni - 300 * quint32(r) - (r >= 2000 ? Dziura : 0), quint8(100 + r % 60), 35);
    const QString Plik = Dir.filePath(QStringLiteral("e.dat"));
    ASSERT_TRUE(ZapiszRejestracje(Plik, Z).Ok());

    TOknoWykresow O(nullptr);
    TPanelWykresow *Panel = O.Panel;
    O.Okno.resize(844, 900);
    O.Okno.show();
    ASSERT_TRUE(Panel->WczytajPlik(Plik));
    QCoreApplication::processEvents();
    QCustomPlot *C = Panel->Chart(wUac);
    C->replot(QCustomPlot::rpImmediateRefresh);
    O.Okno.grab().save(Wyjscie(QStringLiteral("wykresy_geste.png")));

    // The line as drawn: nothing of it over the missing days, drawn on either side of them,
    // unbroken elsewhere.
    const QCPGraph *G = C->graph(0);
    ASSERT_TRUE(G->visible());
    EXPECT_GT(G->data()->size(), C->axisRect()->width());
    const QImage Obraz = C->grab().toImage();
    const QRect Pole = C->axisRect()->rect();
    const QRgb Kolor = G->pen().color().rgb() & 0xFFFFFF;
    auto Kolumna = [&](int AX) {
        int n = 0;
        for (int y = Pole.top(); y <= Pole.bottom(); ++y)
            n += (Obraz.pixel(AX, y) & 0xFFFFFF) == Kolor;
        return n;
    };
    // The missing days: the longest step between two points of the series.
    QVector<double> Czasy;
    for (const TPunktWykresu &P : Panel->Dane().Seria(Panel->Dane().SeriaWykresu(wUac, 0)).Punkty)
        Czasy << P.Czas;
    std::sort(Czasy.begin(), Czasy.end());
    qsizetype Skok = 1;
    for (qsizetype i = 1; i < Czasy.size(); ++i)
        if (Czasy[i] - Czasy[i - 1] > Czasy[Skok] - Czasy[Skok - 1])
            Skok = i;
    EXPECT_NEAR(Czasy[Skok] - Czasy[Skok - 1], Dziura + 300, 1);
    const int Od = int(C->xAxis->coordToPixel(Czasy[Skok - 1])), Do = int(C->xAxis->coordToPixel(Czasy[Skok]));
    ASSERT_GT(Do - Od, 40);
    for (int x = Od + 3; x <= Do - 3; ++x)
        EXPECT_EQ(Kolumna(x), 0) << x;
    for (int x = Pole.left() + 3; x < Od - 3; x += 7)
        EXPECT_GT(Kolumna(x), 0) << x;
    for (int x = Do + 3; x < Pole.right() - 3; x += 7)
        EXPECT_GT(Kolumna(x), 0) << x;

    // The time axis's ticks and labels follow its range: zoomed, they lie within it; back to
    // the whole, they are the first ones again.
    const QVector<double> Ticki = C->xAxis->tickVector();
    const QVector<QString> Etykiety = C->xAxis->tickVectorLabels();
    ASSERT_GE(Ticki.size(), 2);
    const auto [Min, Max] = Panel->ZakresCzasu(wUac);
    Panel->ChartZoom(wUac, Min + 0.4 * (Max - Min), Min + 0.5 * (Max - Min));
    C->replot(QCustomPlot::rpImmediateRefresh);
    EXPECT_NE(C->xAxis->tickVectorLabels(), Etykiety);
    for (double T : C->xAxis->tickVector()) {
        EXPECT_GE(T, Min + 0.4 * (Max - Min) - 1);
        EXPECT_LE(T, Min + 0.5 * (Max - Min) + 1);
    }
    Panel->ChartUndoZoom();
    C->replot(QCustomPlot::rpImmediateRefresh);
    EXPECT_EQ(C->xAxis->tickVector(), Ticki);
    EXPECT_EQ(C->xAxis->tickVectorLabels(), Etykiety);
    QLocale::setDefault(QLocale::c());
}
