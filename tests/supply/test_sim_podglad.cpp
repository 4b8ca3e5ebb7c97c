// The live preview against the simulator's supplies, through the real device queue and link
// thread: only the wire is replaced by handing each frame to the simulated device.
#include "CzekajAz.h"
#include "LiniaSym.h"
#include "MbMaster.h"
#include "PodgladZasilacza.h"
#include "StatusPodgladu.h"
#include "SymZasilacz.h"
#include "Zasilacz.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>

namespace {

using TestWspolne::CzekajAz;
using TestWspolne::TLiniaSym;

// The supplies on a clock the test moves from 100000 s; a short time-out for the silent ones.
constexpr double KStart = 100000;

// Each test builds a simulated line, a device and a preview on it, then advances everything by
// hand through Krok. No timer runs here: the supply's time moves only when a test sets it, so a
// delay such as a battery test costs steps, not seconds.
class SymPodglad : public ::testing::Test
{
protected:
    // The device takes its address from the same configuration as the simulated supply, so the
    // frames it sends find that supply. The objects are built bottom up, because each later one
    // keeps a pointer to an earlier one.
    void Podlacz(const TSymZasilaczKonfig &AK)
    {
        Lacze = std::make_unique<TLiniaSym>(&Master, KStart, 200);
        Lacze->Dodaj(AK);
        Zasilacz = std::make_unique<TZasilacz>(&Master, AK.Adres);
        Zasilacz->SetPodgladOkres(100);
        Lacze->PodlaczUrzadzenie(Zasilacz.get());
        Dostep = std::make_unique<TDostepZasilacza>(Zasilacz.get());
        P = std::make_unique<TPodgladZasilacza>(Dostep.get());
        P->OnInformacja = [this](const QString &t, bool) { Informacje << t; };
        P->OnOstrzezenie = [this](const QString &t, bool) { Ostrzezenia << t; };
        P->ActPodgladExecute();
    }
    // Takes the objects down from the top: the line lets go of the device first, then the preview
    // goes before the access object it uses, and that before the device. Tests that loop over a
    // table also call it before each Podlacz, as gtest builds the fixture once per test, not per
    // row.
    void TearDown() override
    {
        // Null on the first pass of such a loop, when nothing has been connected yet.
        if (Lacze)
            Lacze->OdlaczWszystkie();
        P.reset();
        Dostep.reset();
        Zasilacz.reset();
        Lacze.reset();
    }
    // One tick, then wait for the device's queue to drain (every reply has been handled).
    void Krok(double ADt = 0.1)
    {
        // Time moves before the tick, so the requests of this step are answered at the new time.
        Lacze->UstawCzas(Lacze->Czas() + ADt);
        P->Tick();
        // A failed ASSERT leaves only Krok; the test that called it runs on with the failure
        // recorded.
        ASSERT_TRUE(CzekajAz([this] { return Zasilacz->Kolejka() == 0; }));
    }
    void Uruchom()
    {
        // Stops at the first step after which Start() is false; 20 steps of 0.1 s allow 2 s of
        // simulated time.
        for (int i = 0; i < 20 && P->Start(); ++i)
            Krok();
        ASSERT_FALSE(P->Start());
    }

    // Declared first, so destroyed last: the line and the device both hold its address.
    TMbMaster Master;
    std::unique_ptr<TLiniaSym> Lacze;
    std::unique_ptr<TZasilacz> Zasilacz;
    std::unique_ptr<TDostepZasilacza> Dostep;
    std::unique_ptr<TPodgladZasilacza> P;
    QStringList Informacje, Ostrzezenia;
};

// The checks below depend on these numbers: address 3 is the one asked for in Lacze->Na, versions
// 23 and 14 show as v2.3 and v1.4, and 500 as 5A on the nameplate.
TSymZasilaczKonfig Konfig(TSymRodzina AR, TSymMutacja AM = TSymMutacja::Std, bool APanel = true)
{
    TSymZasilaczKonfig k;
    k.Adres = 3;
    k.Rodzina = AR;
    k.Mutacja = AM;
    k.Panel = APanel;
    k.WersjaPS = 23;
    k.WersjaLCD = 14;
    k.PradZnam = 500;
    return k;
}

} // namespace

TEST_F(SymPodglad, KazdaRodzinaRozpoznanaIZdekodowana)
{
    // Dlugosc is the register count expected in the preview's read request: 38 for GARNET, 51 for
    // the other families.
    struct { const char *Nazwa; TSymRodzina R; TSymMutacja M; TTypZasilacza Typ; TMutacjaZasilacza Mut; int Dlugosc; } przypadki[] = {
        {"GARNET", TSymRodzina::GARNET, TSymMutacja::Std, tzGARNET, mzStd, 38},
        {"GARNET switching", TSymRodzina::GARNET, TSymMutacja::SterWy, tzGARNET, mzSterWy, 38},
        {"EMBER switching", TSymRodzina::EMBER, TSymMutacja::SterWy, tzEMBER, mzSterWy, 51},
        {"EMBERa", TSymRodzina::EMBERa, TSymMutacja::Std, tzEMBERa, mzStd, 51},
        {"EMBERa 48 V", TSymRodzina::EMBERa, TSymMutacja::V48, tzEMBERa, mz48V, 51},
        {"QUILL", TSymRodzina::QUILL, TSymMutacja::Std, tzQUILL, mzStd, 51},
        {"TAVOR", TSymRodzina::TAVOR, TSymMutacja::Std, tzTAVOR, mzStd, 51},
        {"BRISK", TSymRodzina::BRISK, TSymMutacja::Std, tzBRISK, mzStd, 51},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TearDown();
        Podlacz(Konfig(c.R, c.M));
        Uruchom();
        const TPodglad &p = P->Podglad();
        EXPECT_EQ(p.TypZasilacza, c.Typ);
        EXPECT_EQ(p.Mutacja, c.Mut);
        // Only the low byte is the version number; the whole word may carry more, as in 0x1117,
        // where 0x17 is 23.
        EXPECT_EQ(p.WersjaPS & 0xFF, 23);
        EXPECT_EQ(p.WersjaLCD, 14);
        EXPECT_TRUE(P->JestLCD());
        // Bytes 4 and 5 of a read request hold the register count, high byte first. For 38 the hex
        // text is "26", padded to "0026"; for 51 it is "0033".
        EXPECT_EQ(Lacze->Ramki().back().mid(4, 2).toHex(), QByteArray::number(c.Dlugosc, 16).rightJustified(4, '0'));
        EXPECT_EQ(P->Widok().PlWersja, "Zasilacz v2.3, Pulpit v1.4  ");
        const TSymStan s = Lacze->Na(3, [](TSymZasilacz &z) { return z.Stan(); });
        // The tolerance lets the decoded value differ by one hundredth, with a little left for
        // float rounding.
        EXPECT_NEAR(p.Uaku, s.Uaku, 0.011);
        EXPECT_EQ(p.WejAC, s.Siec);
        EXPECT_EQ(p.BladAlarm, s.BladAlarm);
        if (c.Typ != tzQUILL) {
            EXPECT_NEAR(p.Uaux1, s.Uaux, 0.011);
            EXPECT_NEAR(p.Iaux, s.Iaux, 0.011);
        }
        // The nameplate has two labels: GARNET's goes to LbTyp, that of the other families checked
        // here to LbTypPP.
        if (c.Typ == tzGARNET) {
            EXPECT_TRUE(P->Widok().LbTyp.endsWith(" / 5A")) << P->Widok().LbTyp.toStdString();
        } else if (c.Typ != tzQUILL) {
            EXPECT_TRUE(P->Widok().LbTypPP.endsWith(" / 5A")) << P->Widok().LbTypPP.toStdString();
        }
        if (c.M == TSymMutacja::V48) {
            EXPECT_EQ(P->Widok().LbTypPP, "48V / 5A");
        }
        if (c.M == TSymMutacja::SterWy) {
            EXPECT_EQ(p.WySprzet & 7, s.WySprzet & 7);
        }
        EXPECT_TRUE(P->Aktualne());
    }
}

TEST_F(SymPodglad, PrzelaczenieWyjsciaWidacWNastepnymPodgladzie)
{
    Podlacz(Konfig(TSymRodzina::EMBER, TSymMutacja::SterWy));
    Uruchom();
    const quint16 przed = P->Podglad().WySprzet;
    // The captions below assume that output 0 starts switched on. The caption names what a click
    // would do, so an output that is on reads "wył.".
    ASSERT_TRUE(przed & 1);
    EXPECT_EQ(P->Widok().CapEPSPP, "wył.");
    P->BtnWyjPPClick(0);
    // The button goes off at the click and comes back only with the preview that follows.
    EXPECT_FALSE(P->Widok().BtnEPSPP);
    ASSERT_TRUE(CzekajAz([this] { return Zasilacz->Kolejka() == 0; }));
    // The supply has switched already, although the preview has not yet read it back.
    EXPECT_EQ(Lacze->Na(3, [](TSymZasilacz &z) { return z.Stan().WySprzet; }) & 1, 0);
    Krok();
    // The whole word is compared, so a write that disturbed another output would show: 7 must
    // become 6.
    EXPECT_EQ(P->Podglad().WySprzet, przed & ~1);
    EXPECT_EQ(P->Widok().CapEPSPP, "zał.");
    EXPECT_TRUE(P->Widok().BtnEPSPP);
    EXPECT_FALSE(P->Podglad().WyjEPS);

    // EXTo on the switching variant goes through the same word
    const bool exto = P->Podglad().WyjEXTO;
    P->BtnEXToPPClick();
    ASSERT_TRUE(CzekajAz([this] { return Zasilacz->Kolejka() == 0; }));
    Krok();
    EXPECT_EQ(P->Podglad().WyjEXTO, !exto);
}

TEST_F(SymPodglad, EXToStandardowegoEMBERa)
{
    Podlacz(Konfig(TSymRodzina::EMBERa));
    Uruchom();
    ASSERT_TRUE(P->Widok().BtnEXToPP);
    const bool exto = P->Podglad().WyjEXTO;
    P->BtnEXToPPClick();
    ASSERT_TRUE(CzekajAz([this] { return Zasilacz->Kolejka() == 0; }));
    Krok();
    EXPECT_EQ(P->Podglad().WyjEXTO, !exto);
    // The old state decides the new caption: if EXTo was on it is now off, and the button offers
    // "Załącz".
    EXPECT_EQ(P->Widok().CapEXToPP, exto ? "Załącz" : "Wyłącz");
}

TEST_F(SymPodglad, TestAkumulatoraKonczySieWynikiem)
{
    // Wynik -1 lets the simulated battery pass and 0 makes it fail. Info stays null in the failing
    // rows, which never read it.
    struct { const char *Nazwa; TSymRodzina R; int Wynik; const char *Info; bool Ostrz; } przypadki[] = {
        {"GARNET OK", TSymRodzina::GARNET, -1, "Akumulator sprawny.", false},
        {"GARNET fail", TSymRodzina::GARNET, 0, nullptr, true},
        {"EMBER OK", TSymRodzina::EMBER, -1, "Akumulator sprawny.", false},
        {"EMBER fail", TSymRodzina::EMBER, 0, nullptr, true},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TearDown();
        // The message lists outlive TearDown; a message left from the previous row would end the
        // waiting loop below at once.
        Informacje.clear();
        Ostrzezenia.clear();
        auto k = Konfig(c.R);
        k.TestCzasS = 1.0;
        k.TestWynik = c.Wynik;
        Podlacz(k);
        Uruchom();
        for (int i = 0; i < 3; ++i)
            Krok();
        ASSERT_TRUE(c.R == TSymRodzina::GARNET ? P->Widok().BtnTestAku : P->Widok().BtnTestAkuPP);
        // The argument picks the panel whose button was just checked: false for GARNET, true for
        // EMBER.
        P->BtnTestAkuClick(c.R != TSymRodzina::GARNET);
        ASSERT_TRUE(CzekajAz([this] { return Zasilacz->Kolejka() == 0; }));
        EXPECT_EQ(P->TestStan(), 1);
        bool widzianyTest = false;
        // The battery test lasts 1 s, about 10 steps; 80 steps leave ample room. The first message
        // of either kind ends the loop.
        for (int i = 0; i < 80 && Informacje.isEmpty() && Ostrzezenia.isEmpty(); ++i) {
            Krok();
            // Kept once seen, since the last preview may no longer carry the flag.
            widzianyTest = widzianyTest || P->Podglad().WejTST;
        }
        EXPECT_TRUE(widzianyTest);
        if (c.Ostrz) {
            ASSERT_EQ(Ostrzezenia.size(), 1);
            EXPECT_TRUE(Ostrzezenia[0].endsWith("!"));
            EXPECT_TRUE(Informacje.isEmpty());
        } else {
            EXPECT_EQ(Informacje, QStringList{c.Info});
            EXPECT_TRUE(Ostrzezenia.isEmpty());
        }
        EXPECT_EQ(P->TestStan(), 0);
    }
}

TEST_F(SymPodglad, BezPulpituBlokZasilaczaIPonowneProby)
{
    Podlacz(Konfig(TSymRodzina::GARNET, TSymMutacja::Std, false));
    Uruchom();
    EXPECT_FALSE(P->JestLCD());
    EXPECT_FALSE(P->Widok().Wykresy);
    EXPECT_EQ(P->Widok().PlWersja, "Zasilacz v2.3  ");
    // 13 s of simulated time, long enough for the longer read to be tried again among the many
    // short ones.
    for (int i = 0; i < 130; ++i)
        Krok();
    int sonda = 0, blok = 0;
    for (const QByteArray &r : Lacze->Ramki()) {
        // Function 4 reads input registers; other frames have a different layout or purpose and
        // are not counted.
        if (r.at(1) != 4)
            continue;
        // The casts keep a byte of 0x80 or more from turning negative where char is signed.
        const int n = (quint8(r.at(4)) << 8) | quint8(r.at(5));
        // 38 registers is GARNET's read with the panel, 19 the supply's block alone.
        sonda += n == 38;
        blok += n == 19;
    }
    EXPECT_GE(sonda, 2);
    EXPECT_GT(blok, 100);
    EXPECT_FALSE(P->JestLCD());
    EXPECT_TRUE(P->Aktualne());
    EXPECT_FALSE(P->Widok().LbUaku.startsWith("-"));
}

TEST_F(SymPodglad, StatusBezOkna)
{
    // Podlacz is not used because TOdczytStatusu works on the device itself; P and Dostep stay
    // empty, which TearDown accepts.
    Lacze = std::make_unique<TLiniaSym>(&Master, KStart, 200);
    auto k = Konfig(TSymRodzina::EMBER, TSymMutacja::SterWy);
    Lacze->Dodaj(k);
    Zasilacz = std::make_unique<TZasilacz>(&Master, k.Adres);
    Zasilacz->SetPodgladOkres(100);
    Lacze->PodlaczUrzadzenie(Zasilacz.get());
    {
        TOdczytStatusu odczyt(Zasilacz.get());
        QString blad;
        ASSERT_TRUE(odczyt.CzekajNaPodglad(5000, &blad)) << blad.toStdString();
        const QStringList l = LinieStatusu(odczyt.Podglad());
        EXPECT_TRUE(l.contains("TypZasilacza EMBER"));
        EXPECT_TRUE(l.contains("Mutacja SterWy"));
        EXPECT_TRUE(l.contains("WersjaPS 0x1117"));
        EXPECT_TRUE(l.contains("WersjaLCD 14"));
        EXPECT_TRUE(l.contains("JestLCD 1"));
        EXPECT_TRUE(l.contains("Tabliczka 27.6V / 5A"));
        EXPECT_TRUE(l.contains("Wersja Zasilacz v2.3, Pulpit v1.4"));
        EXPECT_TRUE(l.filter(QRegularExpression("^BladAlarm 0x[0-9A-F]{8}$")).size() == 1);
        EXPECT_TRUE(l.filter(QRegularExpression("^Uaku \\d+\\.\\d\\d$")).size() == 1);
        // every name once
        QSet<QString> nazwy;
        // The name is the text before the first space. A repeated name would leave the set smaller
        // than the list.
        for (const QString &w : l)
            nazwy.insert(w.section(' ', 0, 0));
        EXPECT_EQ(nazwy.size(), l.size());
        // and it goes on: the next period gives the next preview
        ASSERT_TRUE(odczyt.CzekajNaPodglad(5000, &blad));
        EXPECT_GE(odczyt.Podglady(), 2);
    }

    // Nobody at address 9: the time-out is the reason.
    TZasilacz cichy(&Master, 9);
    cichy.SetPodgladOkres(100);
    Lacze->PodlaczUrzadzenie(&cichy);
    {
        TOdczytStatusu odczyt(&cichy);
        QString blad;
        EXPECT_FALSE(odczyt.CzekajNaPodglad(5000, &blad));
        EXPECT_EQ(blad, "time-out: no reply from address 9");
    }
    // cichy is a local and dies before TearDown runs, so the line must let go of it here.
    Lacze->OdlaczUrzadzenie(&cichy);
}
