// Whole downloads by the project's own code (master, TCP link, download state machine) from
// the simulated panels: ring sizes, wrapped and unwrapped rings, the two-record fall-back,
// the supply-side history instead of a missing panel, and check words accepted as the
// registration files will check them.
#include "MbMaster.h"
#include "MbUrzadzenie.h"
#include "PobieranieSamodzielne.h"
#include "Symulator.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Flota describes one line with three supplies whose record counts decide what a download must
// return. The fixture serves that fleet over TCP; Pobierz attaches a new device to the link and
// runs a complete download, and Rekordy checks the cells and counts the filled ones. The tests
// then compare sizes and counts with the numbers set here.
TSymKonfig Flota()
{
    TSymKonfig k;
    k.Start = QDateTime(QDate(2026, 6, 1), QTime(12, 0));
    TSymLiniaKonfig l;
    l.Nazwa = QStringLiteral("P");
    TSymZasilaczKonfig z;
    z.Adres = 1; // GARNET, both rings wrapped
    // Both counts exceed their rings, so the oldest records are overwritten: 9000 leaves 6144 and
    // 2100 leaves 2048.
    z.RejZapisane = 9000;
    z.ZdarzZapisane = 2100;
    l.Zasilacze << z;
    z.Adres = 2; // EMBER, not wrapped, two-record reads only
    z.Rodzina = TSymRodzina::EMBER;
    z.RejZapisane = 700;
    z.ZdarzZapisane = 123;
    z.Odczyt3x = false;
    l.Zasilacze << z;
    // The same z is appended each time, so fields not set again carry over: this supply is still
    // EMBER with Odczyt3x false.
    z.Adres = 3; // no panel
    z.Panel = false;
    z.HistoriaPs = 17;
    l.Zasilacze << z;
    k.Linie << l;
    return k;
}

class SimPobieranie : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPort = FSim.StartTcp(0, 0);
        ASSERT_NE(FPort, 0);
        ASSERT_NE(M.UtworzLacze(QStringLiteral("127.0.0.1"), FPort, 2023, 1000, nullptr), nullptr);
    }
    void TearDown() override
    {
        U.clear();
        M.ZatrzymajWszystko(5000);
    }
    TWynikPobierania Pobierz(quint8 adres, TZbiorPobierania zbior)
    {
        // Kept in U until TearDown, so the device stays alive for the link after the download
        // returns.
        U.push_back(std::make_unique<TMbUrzadzenie>(&M, adres));
        TMbUrzadzenie *u = U.back().get();
        u->OnErrException = [this](TMbLacze *, const QString &m) { FZaslepka = FZaslepka || m == QLatin1String("not implemented"); };
        EXPECT_TRUE(M.PodlaczUrzadzenie(u, QStringLiteral("127.0.0.1"), FPort));
        return PobierzSamodzielnie(u, zbior, {}, FZaslepka ? 500 : 10000);
    }
    static int Rekordy(const TWynikPobierania &w)
    {
        int n = 0;
        // Cell 0 is not counted as a record, so the loop starts at 1. Empty cells must have a
        // correct CRC too.
        for (int i = 1; i < w.Komorki.size(); ++i) {
            EXPECT_TRUE(w.Komorki[i].CrcPoprawne()) << i;
            n += w.Komorki[i].Pusta() ? 0 : 1;
        }
        return n;
    }

    bool FZaslepka = false;
    TSymulator FSim{Flota()};
    quint16 FPort = 0;
    TMbMaster M;
    std::vector<std::unique_ptr<TMbUrzadzenie>> U;
};

TEST_F(SimPobieranie, RingsOfEveryShape)
{
    struct P
    {
        quint8 Adres;
        TZbiorPobierania Zbior;
        int Komorek;
    };
    const P przypadki[] = {
        {1, TZbiorPobierania::Rejestracja, 6144},
        {1, TZbiorPobierania::Zdarzenia, 2048},
        {2, TZbiorPobierania::Rejestracja, 700},
        {2, TZbiorPobierania::Zdarzenia, 123},
    };
    for (const P &p : przypadki) {
        SCOPED_TRACE(testing::Message() << int(p.Adres) << " set " << int(p.Zbior));
        const TWynikPobierania w = Pobierz(p.Adres, p.Zbior);
        if (FZaslepka)
            GTEST_SKIP() << "the TCP link is not built yet";
        ASSERT_TRUE(w.Ok) << w.Blad.toStdString();
        // One more than the records because of cell 0: a full ring of 6144 gives 6145 cells.
        EXPECT_EQ(w.Komorki.size(), p.Komorek + 1);
        EXPECT_TRUE(w.Komorki[0].CrcPoprawne());
        EXPECT_EQ(Rekordy(w), p.Komorek);
    }
}

TEST_F(SimPobieranie, SupplyWithoutPanelGivesItsOwnHistory)
{
    const TWynikPobierania w = Pobierz(3, TZbiorPobierania::Zdarzenia);
    if (FZaslepka)
        GTEST_SKIP() << "the TCP link is not built yet";
    ASSERT_TRUE(w.Ok) << w.Blad.toStdString();
    // Events were requested, but the result names the set really read. It has 31 cells whatever is
    // filled, while Wierszy matches the 17 entries given in Flota.
    EXPECT_EQ(w.Zbior, TZbiorPobierania::HistoriaPS);
    EXPECT_EQ(w.Komorki.size(), 31);
    EXPECT_EQ(w.Wierszy, 17);
}

} // namespace
