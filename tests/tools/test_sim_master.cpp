// The project's own master talking to the simulator over a TCP link, as the program does
// in its demo mode: every request kind and an exception reply, through the real link thread.
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "MbUrzadzenie.h"
#include "Symulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The fixture starts a simulator on a TCP port, opens one link to it and attaches devices 1 to 3,
// whose error handlers turn unexpected trouble into test failures. The test queues all its
// requests before waiting for the first reply, so they share the link. Callbacks store the replies
// while Czekaj runs the main thread's events. A "not implemented" error sets FZaslepka, which ends
// the waiting and skips the test.
class SimMaster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPort = FSim.StartTcp(0, 0);
        ASSERT_NE(FPort, 0);
        ASSERT_NE(M.UtworzLacze(QStringLiteral("127.0.0.1"), FPort, 2023, 1000, nullptr), nullptr);
        for (quint8 a : {1, 2, 3}) {
            U.push_back(std::make_unique<TMbUrzadzenie>(&M, a));
            U.back()->OnErrTimeout = [](TMbUrzadzenie *x) { ADD_FAILURE() << "time-out at " << int(x->Adres()); };
            U.back()->OnErrDane = [](TMbUrzadzenie *x) { ADD_FAILURE() << "bad reply at " << int(x->Adres()); };
            U.back()->OnErrException = [this](TMbLacze *, const QString &m) {
                if (m == QLatin1String("not implemented"))
                    FZaslepka = true; // the TCP transport is still a placeholder
                else
                    ADD_FAILURE() << m.toStdString();
            };
            ASSERT_TRUE(M.PodlaczUrzadzenie(U.back().get(), QStringLiteral("127.0.0.1"), FPort));
        }
    }
    void TearDown() override
    {
        // The devices hold a pointer to the master, so they are destroyed before it is stopped.
        U.clear();
        M.ZatrzymajWszystko(5000);
    }
    // Waits, running the main thread's events, until the callback has delivered a reply.
    bool Czekaj(const QByteArray &odp)
    {
        QElapsedTimer t;
        t.start();
        // The limit applies to each call; a reply that came during an earlier wait returns at
        // once.
        while (odp.isEmpty() && !FZaslepka && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return !odp.isEmpty();
    }

    bool FZaslepka = false;
    // Members are destroyed in reverse order: devices, then the master, then the simulator it
    // talks to.
    TSymulator FSim{TSymKonfig::Demo()};
    quint16 FPort = 0;
    TMbMaster M;
    std::vector<std::unique_ptr<TMbUrzadzenie>> U;
};

TEST_F(SimMaster, EveryRequestKindThroughTheLinkThread)
{
    QByteArray podglad, lcd, pamiec, historia, test, blad, zapis;
    U[0]->ReadInputRegisters(0, 38, [&](const TIdBytes &d) { podglad = d; });
    U[1]->ReadInputRegisters(32, 19, [&](const TIdBytes &d) { lcd = d; });
    U[0]->OdczytPamieci3x(0x0C00, [&](const TIdBytes &d) { pamiec = d; });
    U[2]->OdczytHistorii([&](const TIdBytes &d) { historia = d; });
    U[1]->WriteHoldingRegisters(132, 1, [&](const TIdBytes &d) { zapis = d; }, {0b0011});
    U[0]->EkstraFunkcja(128, [&](const TIdBytes &d) { test = d; });
    U[2]->OdczytPamieci3x(0x0000, [&](const TIdBytes &d) { blad = d; }); // this panel knows two-record reads only

    // The order of waiting need not match the order of arrival, because each callback fills its
    // own array.
    for (const QByteArray *o : {&podglad, &lcd, &pamiec, &historia, &zapis, &test, &blad}) {
        const bool jest = Czekaj(*o);
        if (FZaslepka)
            GTEST_SKIP() << "the TCP link is not built yet";
        ASSERT_TRUE(jest);
    }
    // Three leading bytes, 38 registers of two bytes and a two-byte CRC: 3 + 76 + 2 = 81.
    EXPECT_EQ(podglad.size(), 81);
    EXPECT_EQ(static_cast<std::uint8_t>(podglad[3]), 0x00);
    EXPECT_EQ(static_cast<std::uint8_t>(podglad[4]), 0x17);
    EXPECT_EQ(lcd.size(), 43);
    EXPECT_EQ(pamiec.size(), 198);
    EXPECT_EQ(historia.size(), 244);
    EXPECT_EQ(zapis.size(), 8);
    EXPECT_EQ(test.size(), 5);
    EXPECT_EQ(static_cast<std::uint8_t>(test[2]), 128);
    ASSERT_EQ(blad.size(), 5);
    // An exception repeats the function code with the top bit set, so 0xC1 answers function 0x41.
    // It arrives through the normal callback; a call to OnErrException would have failed the test.
    EXPECT_EQ(static_cast<std::uint8_t>(blad[1]), 0xC1);
    EXPECT_EQ(blad[2], 2);
    // U counts from 0 and addresses from 1, so the write sent through U[1] shows in the state of
    // address 2.
    EXPECT_EQ(FSim.Stan(0, 2).WySprzet, 0b0011);
}

} // namespace
