// What is said of a supply of a fleet, decided without widgets: the reasons for trouble the
// program and vantrel-cli fleet share, the link quality, the values a family has.
#include "Jezyki.h"
#include "StanFloty.h"

#include <gtest/gtest.h>

namespace {

TEST(StanFloty, ReasonsInWords)
{
    TJezyki::Instancja().UstawAktywny(jzPolski);
    const struct { TTypZasilacza Typ; bool AC; quint32 Alarm; const char *Przyczyna; } przypadki[] = {
        {tzGARNET, true, 0, ""},
        {tzGARNET, false, 0, "brak zasilania sieciowego"},
        {tzGARNET, true, 1, "akumulator niesprawny"},
        {tzGARNET, true, 0x12, "przepalony bezpiecznik akumulatora; alarm 0x00000010"},
        {tzGARNET, true, 0x4, "przepalony bezpiecznik AUX"},
        {tzGARNET, false, 0x3, "brak zasilania sieciowego; akumulator niesprawny; przepalony bezpiecznik akumulatora"},
        {tzNieznany, false, 0, ""},
    };
    for (const auto &p : przypadki) {
        TPodglad pd;
        pd.TypZasilacza = p.Typ;
        pd.WejAC = p.AC;
        pd.BladAlarm = p.Alarm;
        EXPECT_EQ(TStanZasilaczaFloty::Przyczyna(pd), QString::fromUtf8(p.Przyczyna)) << p.Alarm;
    }
    // The fire-protection families name the bit by its event's text.
    TPodglad e;
    e.TypZasilacza = tzEMBER;
    e.WejAC = true;
    e.BladAlarm = 1u << 0 | 1u << 30;
    const QString p = TStanZasilaczaFloty::Przyczyna(e);
    EXPECT_TRUE(p.endsWith(QStringLiteral("; alarm 0x40000000"))) << p.toStdString();
    EXPECT_GT(p.size(), QStringLiteral("; alarm 0x40000000").size() + 3);
}

TEST(StanFloty, LinkQualityOverTheLastFiveMinutes)
{
    TJakoscLacza j;
    TStatystykaLacza::TKopia k;
    j.Probka(0, k);
    EXPECT_EQ(j.Procent(), -1);
    k.Zapytania = 100;
    k.Odpowiedzi = 50;
    j.Probka(60'000, k);
    EXPECT_EQ(j.Procent(), 50);
    // Five minutes of perfect replies later, the bad start has left the window.
    for (int m = 2; m <= 7; ++m) {
        k.Zapytania += 100;
        k.Odpowiedzi += 100;
        j.Probka(m * 60'000, k);
    }
    EXPECT_EQ(j.Procent(), 100);
    EXPECT_FALSE(j.Zawodzi());
    k.BledyLacza += 2;
    k.Zapytania += 2;
    j.Probka(8 * 60'000, k);
    EXPECT_TRUE(j.Zawodzi());
}

TEST(StanFloty, ReasonsByKindInTheWindowsOrder)
{
    using P = TPrzyczynaFloty;
    const struct { TTypZasilacza Typ; bool AC; quint32 Alarm; QVector<TPrzyczynaFloty> Przyczyny; } przypadki[] = {
        {tzGARNET, true, 0, {}},
        {tzNieznany, false, 0xFF, {}},
        {tzGARNET, false, 0x7, {{P::BrakSieci, 0}, {P::AkuNiesprawny, 0}, {P::BezpiecznikAku, 0}, {P::BezpiecznikAux, 0}}},
        {tzGARNET, true, 0x100, {{P::Alarm, 0x100}}},
        // Fire protection: by weight (bit 16 before bit 7 before bit 1), the rest as bits.
        {tzEMBER, true, 1u << 1 | 1u << 7 | 1u << 16 | 1u << 30,
         {{P::Zdarzenie, 18}, {P::Zdarzenie, 53}, {P::Zdarzenie, 3}, {P::Alarm, 1u << 30}}},
        {tzQUILL, false, 1, {{P::BrakSieci, 0}, {P::Zdarzenie, 5}}},
    };
    for (const auto &p : przypadki) {
        TPodglad pd;
        pd.TypZasilacza = p.Typ;
        pd.WejAC = p.AC;
        pd.BladAlarm = p.Alarm;
        EXPECT_EQ(PrzyczynyFloty(pd), p.Przyczyny) << int(p.Typ) << " " << p.Alarm;
    }
    // The words follow the language.
    TJezyki::Instancja().UstawAktywny(jzAngielski);
    TPodglad g;
    g.TypZasilacza = tzGARNET;
    g.WejAC = false;
    g.BladAlarm = 2;
    EXPECT_EQ(TStanZasilaczaFloty::Przyczyna(g), QStringLiteral("no mains; battery fuse blown"));
    TJezyki::Instancja().UstawAktywny(jzPolski);
}

} // namespace

// Values the overview shows: a family without the sensor gives none, QUILL's milliohms in ohms.
TEST(StanFloty, ValuesFollowTheFamily)
{
    struct TPrzypadek { TTypZasilacza Typ; bool Raku; bool Taku; double Ohmy; double Prad; };
    const TPrzypadek przypadki[] = {
        {tzGARNET, false, false, 0, 1.5}, {tzEMBER, true, true, 0.12, 1.5}, {tzQUILL, true, true, 0.12, 0.7},
        {tzTAVOR, true, true, 0.12, 1.5},
    };
    for (const TPrzypadek &c : przypadki) {
        TPodglad p{};
        p.TypZasilacza = c.Typ;
        p.Uaku = 27.5f;
        p.Iaux = 1.5f;
        p.I1 = 0.7f;
        p.Taku = 26;
        p.Raku1 = c.Typ == tzQUILL ? 120.0f : 0.12f;
        const TWartosciFloty w = WartosciFloty(p);
        SCOPED_TRACE(int(c.Typ));
        ASSERT_TRUE(w.Uaku && w.Iwyj);
        EXPECT_NEAR(*w.Iwyj, c.Prad, 1e-6);
        EXPECT_EQ(w.Raku.has_value(), c.Raku);
        EXPECT_EQ(w.Taku.has_value(), c.Taku);
        if (w.Raku) {
            EXPECT_NEAR(*w.Raku, c.Ohmy, 1e-6);
        }
    }
    EXPECT_FALSE(WartosciFloty(TPodglad{}).Uaku.has_value());
}
