// Downloads through replies that come later than the link's time-out. RTU frames carry no
// transaction id, so a late reply lands in the next request's read; the link waits for a quiet
// line after a failure, and the download reads again what looks like someone else's reply.
// Whatever the delay, a download that ends well equals a clean one cell for cell.
#include "MbLaczeCom.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "MbUrzadzenie.h"
#include "PobieranieSamodzielne.h"
#include "PortySzeregowe.h"
#include "Symulator.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>

namespace {

constexpr quint8 KPort = 141; // COM142: a number no machine's own port reaches

TSymKonfig Flota()
{
    TSymKonfig k;
    k.Start = QDateTime(QDate(2026, 6, 1), QTime(12, 0));
    k.Przyspieszenie = 0.001; // no new record between the clean download and the late one
    TSymLiniaKonfig l;
    l.Nazwa = QStringLiteral("P");
    l.CzasOdpowiedziMs = 3;
    TSymZasilaczKonfig z;
    z.Adres = 1; // GARNET with a panel; short rings, so that a slow download stays short
    z.RejZapisane = 44;
    z.ZdarzZapisane = 39;
    z.Siec = TSymSiec::Jest;
    l.Zasilacze << z;
    k.Linie << l;
    return k;
}

struct TPrzypadek
{
    const char *Nazwa;
    bool Pty;
    quint32 TimeOut;
    int Opoznienie; // added to every reply
    TZbiorPobierania Zbior;
};

// The case's name in test names: the raw bytes would carry a pointer, different in every build.
[[maybe_unused]] void PrintTo(const TPrzypadek &AP, std::ostream *AOut)
{
    *AOut << AP.Nazwa;
}

class SpoznioneOdpowiedzi : public ::testing::TestWithParam<TPrzypadek>
{
protected:
    void SetUp() override
    {
        const TPrzypadek &p = GetParam();
        if (p.Pty) {
            const QString pty = FSim.StartPty(0);
            ASSERT_FALSE(pty.isEmpty());
            TPortySzeregowe::Instancja().UstawNadpisanie(KPort, pty);
            TMbLacze *l = M.UtworzLacze(KPort, 0, 19200, p.TimeOut, nullptr);
            ASSERT_NE(l, nullptr);
            l->SetPowtorz(3); // as a new device's link
        } else {
            FPort = FSim.StartTcp(0, 0);
            ASSERT_NE(FPort, 0);
            TMbLacze *l = M.UtworzLacze(QStringLiteral("127.0.0.1"), FPort, 2023, p.TimeOut, nullptr);
            ASSERT_NE(l, nullptr);
            l->SetPowtorz(3);
        }
        FU = std::make_unique<TMbUrzadzenie>(&M, 1);
        ASSERT_TRUE(p.Pty ? M.PodlaczUrzadzenie(FU.get(), KPort)
                          : M.PodlaczUrzadzenie(FU.get(), QStringLiteral("127.0.0.1"), FPort));
    }
    void TearDown() override
    {
        FU.reset();
        M.ZatrzymajWszystko(5000);
        if (GetParam().Pty)
            TPortySzeregowe::Instancja().UstawNadpisanie(KPort, QString());
    }
    // As the window does: a time-out is ridden out, the request stays queued.
    TWynikPobierania Pobierz()
    {
        return PobierzSamodzielnie(FU.get(), GetParam().Zbior, {}, 60000, {}, {}, [] { return false; });
    }

    TSymulator FSim{Flota()};
    quint16 FPort = 0;
    TMbMaster M;
    std::unique_ptr<TMbUrzadzenie> FU;
};

TEST_P(SpoznioneOdpowiedzi, EveryDownloadEqualsACleanOneCellForCell)
{
    const TWynikPobierania czysta = Pobierz();
    ASSERT_TRUE(czysta.Ok) << czysta.Blad.toStdString() << " kind " << int(czysta.Rodzaj);
    ASSERT_GT(czysta.Komorki.size(), 30);

    const QString odp = FSim.Polecenie(QStringLiteral("fault P delay %1").arg(GetParam().Opoznienie));
    ASSERT_TRUE(odp.startsWith(QLatin1String("ok"))) << odp.toStdString();
    const TWynikPobierania pozna = Pobierz();
    ASSERT_TRUE(pozna.Ok) << pozna.Blad.toStdString();
    ASSERT_EQ(pozna.Komorki.size(), czysta.Komorki.size());
    for (int i = 0; i < czysta.Komorki.size(); ++i)
        ASSERT_EQ(pozna.Komorki[i], czysta.Komorki[i]) << "cell " << i;
    EXPECT_EQ(pozna.Wierszy, czysta.Wierszy);
}

const TPrzypadek KPrzypadki[] = {
    {"tcp_300_zdarzenia", false, 300, 350, TZbiorPobierania::Zdarzenia},
    {"tcp_300_rejestracja", false, 300, 350, TZbiorPobierania::Rejestracja},
    {"tcp_1000_zdarzenia", false, 1000, 1100, TZbiorPobierania::Zdarzenia},
    {"pty_300_zdarzenia", true, 300, 350, TZbiorPobierania::Zdarzenia},
    {"pty_300_rejestracja", true, 300, 350, TZbiorPobierania::Rejestracja},
    {"pty_1000_zdarzenia", true, 1000, 1100, TZbiorPobierania::Zdarzenia},
};

INSTANTIATE_TEST_SUITE_P(Opoznienia, SpoznioneOdpowiedzi, ::testing::ValuesIn(KPrzypadki),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nazwa); });

} // namespace
