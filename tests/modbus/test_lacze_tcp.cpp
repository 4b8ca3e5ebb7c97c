// The TCP link against a converter nobody here wrote: socat bridging a port on 127.0.0.1 to the
// pseudo-terminal of a libmodbus RTU slave.
#include "KonwerterSocat.h"
#include "SkryptLacze.h"
#include "SlaveLibmodbus.h"
#include "Symulator.h"

#include "Modbus.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QString KHost = QStringLiteral("127.0.0.1");

quint16 Rejestr(const QByteArray &AOdp, int AIdx)
{
    return static_cast<quint16>(static_cast<quint8>(AOdp[3 + 2 * AIdx]) << 8 | static_cast<quint8>(AOdp[4 + 2 * AIdx]));
}

class LaczeTcpSocat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Master.SetFabrykaOknaInfo([](TMbUrzadzenie *) { return new TOknoTestowe(); });
        ASSERT_TRUE(Slave.Dziala()) << Slave.Blad().toStdString();
        Tty = Slave.Sciezka();
        for (int i = 0; i < 20; ++i) {
            Slave.UstawInput(i, static_cast<quint16>(1000 + i));
            Slave.UstawHolding(i, static_cast<quint16>(2000 + i));
        }
        Port = Socat.Start(Tty);
        ASSERT_NE(Port, 0) << Socat.Blad().toStdString();
    }
    void TearDown() override
    {
        Odpytywanie.stop();
        Urzadzenia.clear();
        Master.ZatrzymajWszystko(5000);
    }

    TMbLaczeTcp *Lacze(quint32 ATimeout, quint8 APowtorz)
    {
        TMbLaczeTcp *k = Master.UtworzLacze(KHost, Port, 2023, ATimeout, nullptr);
        k->SetPowtorz(APowtorz);
        return k;
    }
    TMbUrzadzenie *Urzadzenie(quint8 AAdres)
    {
        Urzadzenia.push_back(std::make_unique<TMbUrzadzenie>(&Master, AAdres));
        TMbUrzadzenie *u = Urzadzenia.back().get();
        EXPECT_TRUE(Master.PodlaczUrzadzenie(u, KHost, Port));
        u->OnErrTimeout = [this](TMbUrzadzenie *) { Dziennik << QStringLiteral("timeout"); };
        u->OnErrDane = [this](TMbUrzadzenie *) { Dziennik << QStringLiteral("dane"); };
        u->OnErrException = [this](TMbLacze *, const QString &m) { Dziennik << QStringLiteral("wyjatek:") + m; };
        return u;
    }
    // As the supply window does: a new read whenever the last one has left the queue.
    void Odpytuj(TMbUrzadzenie *AU)
    {
        QObject::connect(&Odpytywanie, &QTimer::timeout, [this, AU] {
            if (AU->Kolejka() == 0)
                AU->ReadInputRegisters(0, 3, [this](const TIdBytes &d) {
                    ++Dobre;
                    Ostatnia = d;
                });
        });
        Odpytywanie.start(20);
    }

    TSlaveLibmodbus Slave{1, 200};
    TKonwerterSocat Socat;
    QString Tty;
    quint16 Port = 0;
    TMbMaster Master;
    std::vector<std::unique_ptr<TMbUrzadzenie>> Urzadzenia;
    QStringList Dziennik;
    QTimer Odpytywanie;
    int Dobre = 0;
    QByteArray Ostatnia;
};

TEST_F(LaczeTcpSocat, ReadsWritesAndExceptionRepliesThroughTheConverter)
{
    Lacze(1000, 2);
    TMbUrzadzenie *u = Urzadzenie(1);
    QByteArray wej, hold, zapis, wyjatek;
    u->ReadInputRegisters(0, 5, [&](const TIdBytes &d) { wej = d; });
    u->ReadHoldingRegisters(5, 2, [&](const TIdBytes &d) { hold = d; });
    u->WriteHoldingRegisters(10, 2, [&](const TIdBytes &d) { zapis = d; }, {4242, 7});
    u->ReadInputRegisters(250, 1, [&](const TIdBytes &d) { wyjatek = d; }); // past the slave's map
    ASSERT_TRUE(CzekajAz([&] { return !wyjatek.isEmpty(); }, 10000)) << Dziennik.join('|').toStdString();

    ASSERT_EQ(wej.size(), 15);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Rejestr(wej, i), 1000 + i);
    ASSERT_EQ(hold.size(), 9);
    EXPECT_EQ(Rejestr(hold, 0), 2005);
    EXPECT_EQ(Rejestr(hold, 1), 2006);
    EXPECT_EQ(zapis.size(), 8);
    EXPECT_EQ(Slave.Holding(10), 4242);
    EXPECT_EQ(Slave.Holding(11), 7);
    ASSERT_EQ(wyjatek.size(), 5);
    EXPECT_EQ(static_cast<quint8>(wyjatek[1]), 0x84);
    EXPECT_EQ(wyjatek[2], 2); // illegal data address
    EXPECT_TRUE(Dziennik.isEmpty()) << Dziennik.join('|').toStdString();
}

// No transaction id in RTU frames: a reply that arrives after its request timed out has the
// very shape of the next reply. It must be thrown away, not delivered as the next one.
TEST_F(LaczeTcpSocat, LateReplyToAnEarlierRequestIsNotTakenForTheNextOne)
{
    TMbLaczeTcp *k = Lacze(200, 0);
    // The pause before every transmission lets the late reply arrive before the next request.
    k->SetPrzerwa(600);
    Slave.OpoznijNastepnaOdpowiedz(400);
    TMbUrzadzenie *u = Urzadzenie(1);
    u->OnErrTimeout = nullptr; // the late request is dropped after its one attempt
    QList<quint16> pierwsze, drugie;
    u->ReadInputRegisters(0, 1, [&](const TIdBytes &d) { pierwsze << Rejestr(d, 0); });
    u->ReadInputRegisters(1, 1, [&](const TIdBytes &d) { drugie << Rejestr(d, 0); });
    ASSERT_TRUE(CzekajAz([&] { return !drugie.isEmpty(); }, 10000)) << Dziennik.join('|').toStdString();
    Przetwarzaj(100);
    EXPECT_TRUE(pierwsze.isEmpty());
    EXPECT_EQ(drugie, QList<quint16>{1001});
}

TEST_F(LaczeTcpSocat, ConverterGoneMidPollingReconnectsInTheBackgroundAndPollingResumes)
{
    TMbLaczeTcp *k = Lacze(300, 0);
    TMbUrzadzenie *u = Urzadzenie(1);
    Odpytuj(u);
    ASSERT_TRUE(CzekajAz([&] { return Dobre >= 3; }, 10000)) << Dziennik.join('|').toStdString();
    EXPECT_TRUE(Dziennik.isEmpty()) << Dziennik.join('|').toStdString();

    Socat.Stop();
    ASSERT_TRUE(CzekajAz([&] { return Dziennik.contains(QStringLiteral("wyjatek:10054")); }, 10000))
        << Dziennik.join('|').toStdString();
    const int przed = Dobre;
    // While the converter is away the background attempts are refused, and the link says so.
    ASSERT_TRUE(CzekajAz([&] { return Dziennik.filter(QStringLiteral("Socket Error # 10061")).size() >= 1; }, 10000))
        << Dziennik.join('|').toStdString();
    EXPECT_EQ(Dobre, przed);

    ASSERT_EQ(Socat.Start(Tty, Port), Port) << Socat.Blad().toStdString();
    ASSERT_TRUE(CzekajAz([&] { return Dobre >= przed + 3; }, 15000)) << Dziennik.join('|').toStdString();
    EXPECT_FALSE(k->ProbujePolaczyc());
    EXPECT_TRUE(k->LaczeBlad().isEmpty());
}

// The simulated converter drops its client and refuses new ones for a second ("pull the
// cable"): the three supplies behind it share one link, and all of them come back.
TEST(LaczeTcpSymulator, ThreeSuppliesOnOneConverterComeBackAfterItDropsTheConnection)
{
    TSymulator sim(TSymKonfig::Demo());
    const quint16 port = sim.StartTcp(0, 0);
    ASSERT_NE(port, 0);
    TMbMaster master;
    master.SetFabrykaOknaInfo([](TMbUrzadzenie *) { return new TOknoTestowe(); });
    TMbLaczeTcp *k = master.UtworzLacze(KHost, port, 2023, 300, nullptr);
    k->SetPowtorz(0);
    QStringList bledy;
    std::vector<std::unique_ptr<TMbUrzadzenie>> u;
    int dobre[3] = {0, 0, 0};
    QTimer cykl;
    for (int i = 0; i < 3; ++i) {
        u.push_back(std::make_unique<TMbUrzadzenie>(&master, static_cast<quint8>(i + 1)));
        ASSERT_TRUE(master.PodlaczUrzadzenie(u.back().get(), KHost, port));
        u.back()->OnErrTimeout = [&bledy](TMbUrzadzenie *) { bledy << QStringLiteral("timeout"); };
        u.back()->OnErrException = [&bledy](TMbLacze *, const QString &m) { bledy << m; };
        QObject::connect(&cykl, &QTimer::timeout, [&, i] {
            if (u[i]->Kolejka() == 0)
                u[i]->ReadInputRegisters(0, 1, [&dobre, i](const TIdBytes &d) {
                    if (d.size() == 7)
                        ++dobre[i];
                });
        });
    }
    cykl.start(20);
    const auto wszystkie = [&](int n) { return dobre[0] >= n && dobre[1] >= n && dobre[2] >= n; };
    ASSERT_TRUE(CzekajAz([&] { return wszystkie(2); }, 10000)) << bledy.join('|').toStdString();

    sim.Zerwij(0, 1);
    ASSERT_TRUE(CzekajAz([&] { return bledy.contains(QStringLiteral("10054")); }, 10000)) << bledy.join('|').toStdString();
    const int juz = std::min({dobre[0], dobre[1], dobre[2]});
    ASSERT_TRUE(CzekajAz([&] { return wszystkie(juz + 3); }, 15000)) << bledy.join('|').toStdString();

    cykl.stop();
    u.clear();
    EXPECT_TRUE(master.ZatrzymajWszystko(5000));
}

} // namespace
