// The status window driven by a real serial link: a libmodbus slave on a pseudo-terminal goes
// silent (its line rate changes under the link) and comes back, as when a cable is pulled and
// plugged in again.
#include "OknoModbusInfo.h"
#include "PortySzeregowe.h"
#include "SlaveLibmodbus.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "WypiszQt.h"

#include <memory>

namespace {

constexpr quint8 COM3 = 2;

class OknoInfoLacze : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Slave.Dziala()) << Slave.Blad().toStdString();
        auto &mapa = TPortySzeregowe::Instancja();
        mapa.UsunNadpisania();
        mapa.SetRegulaDomyslna(false); // never the machine's own ports
        mapa.UstawNadpisanie(COM3, Slave.Sciezka());
        Slave.UstawInput(0, 1234);

        UzyjOknaModbusInfo(*Master);
        // Parity none: a pty carries none.
        TMbLaczeCom *l = Master->UtworzLacze(COM3, 0, 19200, 100, nullptr);
        l->SetPowtorz(1);
        Urzadzenie = new TMbUrzadzenie(Master.get(), 1);
        Okno = OknoModbusInfo(Urzadzenie);
        ASSERT_NE(Okno, nullptr);
        // What the supply window does with the device's events.
        Urzadzenie->OnErrTimeout = [this](TMbUrzadzenie *) {
            ++Bledy;
            Okno->Pokaz(50, 60, QStringLiteral("Stan połączenia"), QStringLiteral("Brak odpowiedzi zasilacza."),
                        QStringLiteral("Sprawdź kabel i ustawienia transmisji."), tiUrzadzenie);
        };
        Urzadzenie->OnRozlacz = [this](TMbUrzadzenie *) { ++Rozlaczenia; };
        l->PodlaczUrzadzenie(Urzadzenie);
    }
    void TearDown() override
    {
        delete Urzadzenie;
        Master.reset();
        auto &mapa = TPortySzeregowe::Instancja();
        mapa.UsunNadpisania();
        mapa.SetRegulaDomyslna(true);
    }

    void Czytaj()
    {
        Urzadzenie->ReadInputRegisters(0, 1, [this](const TIdBytes &) { ++Odpowiedzi; });
    }
    static bool Czekaj(const std::function<bool()> &AWarunek, int AMs = 10000)
    {
        return TSlaveLibmodbus::Czekaj(AWarunek, AMs);
    }

    TSlaveLibmodbus Slave{1};
    std::unique_ptr<TMbMaster> Master = std::make_unique<TMbMaster>();
    TMbUrzadzenie *Urzadzenie = nullptr;
    TOknoModbusInfo *Okno = nullptr;
    int Odpowiedzi = 0, Bledy = 0, Rozlaczenia = 0;
};

TEST_F(OknoInfoLacze, CablePulledCountsAttemptsAndPluggedBackAnnouncesTheRecovery)
{
    Czytaj();
    ASSERT_TRUE(Czekaj([this] { return Odpowiedzi == 1; }));
    EXPECT_FALSE(Okno->isVisible()) << "a good reply without trouble shows nothing";
    EXPECT_EQ(Okno->IdxImg(), 1);

    Slave.SetPredkoscLinii(9600); // the link's frames are noise now
    Czytaj();
    ASSERT_TRUE(Czekaj([this] { return Okno->isVisible(); }));
    EXPECT_EQ(Okno->pos(), QPoint(50, 60));
    EXPECT_EQ(Okno->LbOpis->text(), QStringLiteral("Brak odpowiedzi zasilacza."));
    // Every further failed attempt is reported while the window counts.
    ASSERT_TRUE(Czekaj([this] { return Okno->Proba() >= 3; }));
    EXPECT_GE(Bledy, 3);
    EXPECT_EQ(Okno->LbInfo->text(),
              QStringLiteral("Próba przywrócenia połączenia (%1) ...").arg(Okno->Proba()));
    EXPECT_TRUE(Okno->BtnPrzerwij->isEnabled());

    Slave.SetPredkoscLinii(0);
    ASSERT_TRUE(Czekaj([this] { return Odpowiedzi == 2; })) << "the queued request went through at last";
    EXPECT_EQ(Okno->LbInfo->text(), QStringLiteral("Połączenie zostało przywrócone."));
    EXPECT_EQ(Okno->LbPorada->text(), QString());
    EXPECT_FALSE(Okno->BtnPrzerwij->isEnabled());
    EXPECT_TRUE(Okno->TmrClose->isActive());
    EXPECT_TRUE(Okno->isVisible());
    EXPECT_EQ(Rozlaczenia, 0);
}

TEST_F(OknoInfoLacze, AnulujStopsTheAttemptsAndEmptiesTheQueue)
{
    Slave.SetPredkoscLinii(9600);
    Czytaj();
    Czytaj();
    ASSERT_TRUE(Czekaj([this] { return Okno->isVisible(); }));
    QTest::mouseClick(Okno->BtnPrzerwij, Qt::LeftButton);
    EXPECT_FALSE(Okno->isVisible());
    ASSERT_TRUE(Czekaj([this] { return Rozlaczenia == 1; }));
    EXPECT_EQ(Urzadzenie->Kolejka(), 0);
    EXPECT_FALSE(Okno->Rozlacz()) << "the link cleared it when it acted on it";
    EXPECT_EQ(Odpowiedzi, 0);

    // The next trouble shows the window again and counts on.
    const int bledy = Bledy;
    Czytaj();
    ASSERT_TRUE(Czekaj([this] { return Okno->isVisible(); }));
    EXPECT_GT(Bledy, bledy);
    EXPECT_TRUE(Okno->BtnPrzerwij->isEnabled());
}

} // namespace
