// Every fault switch of the simulator, observed on the wire as a master would see it.
#include "SymKlient.h"
#include "Symulator.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

// Runs a simulated line F with two supplies behind one TCP port and checks, as a client on that
// port, what each injected fault does to the replies. The fixture starts the simulator and
// connects a client before each test, so a test begins with a working exchange. Faults are mostly
// set by text commands through Pol, and in the last test straight through UstawUsterke. The tests
// then send RTU frames and judge the raw bytes by length, address and CRC, or watch the state of
// the socket.
TSymKonfig Flota()
{
    TSymKonfig k;
    k.Start = QDateTime(QDate(2026, 6, 1), QTime(12, 0));
    TSymLiniaKonfig l;
    // This name is how commands address the line: "F" means the whole line, "F:1" the device with
    // address 1 on it.
    l.Nazwa = QStringLiteral("F");
    TSymZasilaczKonfig z;
    z.Adres = 1;
    z.RejZapisane = 100;
    z.ZdarzZapisane = 10;
    l.Zasilacze << z;
    // The same z is reused, so the second supply keeps the 100 and 10 set above and differs only
    // in address and family.
    z.Adres = 2;
    z.Rodzina = TSymRodzina::EMBER;
    l.Zasilacze << z;
    k.Linie << l;
    return k;
}

class SimUsterki : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 lets the system pick a free port, so the number has to be kept for later
        // connections.
        FPort = FSim.StartTcp(0, 0);
        ASSERT_NE(FPort, 0);
        ASSERT_TRUE(FKlient.Polacz(FPort));
        // answered, so the converter has taken the connection (not just the kernel's backlog)
        ASSERT_EQ(FKlient.Zapytaj(Czytaj4(1, 0, 1), 7).size(), 7);
    }
    // Sends a command that must succeed. A refusal is recorded but does not stop the test, and the
    // answer is returned so that its wording can be checked.
    QString Pol(const QString &s)
    {
        const QString o = FSim.Polecenie(s);
        EXPECT_TRUE(o.startsWith(QLatin1String("ok"))) << o.toStdString();
        return o;
    }

    // Declared before the client, so it is destroyed after it: members go in reverse order.
    TSymulator FSim{Flota()};
    quint16 FPort = 0;
    TKlientRtu FKlient;
};

struct TPrzypadek
{
    const char *Polecenie;
    // A failed ASSERT inside leaves only this function, so the loop still restores the device and
    // goes on to the next case.
    std::function<void(const QByteArray &)> Sprawdz;
};

TEST_F(SimUsterki, ReplyFaultsPerDevice)
{
    const QByteArray dobry = Czytaj4(1, 0, 1);
    const TPrzypadek przypadki[] = {
        {"fault F:1 silent", [](const QByteArray &o) { EXPECT_TRUE(o.isEmpty()); }},
        {"fault F:1 drop 1", [](const QByteArray &o) { EXPECT_TRUE(o.isEmpty()); }},
        {"fault F:1 crc",
         [](const QByteArray &o) {
             // A good reply to a one-register read is 7 bytes: address, function, byte count, two
             // data bytes, two CRC bytes.
             ASSERT_EQ(o.size(), 7);
             EXPECT_FALSE(Modbus::SprawdzCrc(o));
         }},
        {"fault F:1 addr",
         [](const QByteArray &o) {
             ASSERT_EQ(o.size(), 7);
             EXPECT_EQ(o[0], 2);
             // The CRC matches the changed address, so a master can reject this reply only by
             // comparing addresses.
             EXPECT_TRUE(Modbus::SprawdzCrc(o));
         }},
        {"fault F:1 truncate 3", [](const QByteArray &o) { EXPECT_EQ(o.size(), 4); }},
        {"fault F:1 exception 6",
         [](const QByteArray &o) {
             ASSERT_EQ(o.size(), 5);
             // Function 4 with the top bit set gives 0x84. The cast matters where char is signed,
             // as the byte would then compare as -124.
             EXPECT_EQ(static_cast<std::uint8_t>(o[1]), 0x84);
             EXPECT_EQ(o[2], 6);
             EXPECT_TRUE(Modbus::SprawdzCrc(o));
         }},
        {"fault F:1 garbage 4",
         [&](const QByteArray &o) {
             // 4 stray bytes and the 7 of the intact reply, which therefore starts at index 4.
             ASSERT_EQ(o.size(), 11);
             EXPECT_TRUE(Modbus::SprawdzCrc(o.mid(4)));
             EXPECT_EQ(o[4], 1);
         }},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.Polecenie);
        Pol(QString::fromLatin1(p.Polecenie));
        // No fixed length is asked for here, since the cases yield anything from 0 to 11 bytes.
        p.Sprawdz(FKlient.Zapytaj(dobry, 0, 250));
        // the other device behind the same converter is not affected
        const QByteArray inny = FKlient.Zapytaj(Czytaj4(2, 0, 1), 7);
        EXPECT_EQ(inny.size(), 7);
        EXPECT_TRUE(Modbus::SprawdzCrc(inny));
        Pol(QStringLiteral("fault F:1 none"));
        // Shows that the fault is really gone, so one case cannot colour the next.
        EXPECT_TRUE(Modbus::SprawdzCrc(FKlient.Zapytaj(dobry, 7)));
    }
}

TEST_F(SimUsterki, LineFaultReachesEveryDeviceAndFaultsAddUp)
{
    Pol(QStringLiteral("fault F crc"));
    const QString o = Pol(QStringLiteral("fault F:2 addr"));
    EXPECT_TRUE(o.contains(QLatin1String("addr")));
    for (int a : {1, 2}) {
        const QByteArray r = FKlient.Zapytaj(Czytaj4(a, 0, 1), 7);
        ASSERT_EQ(r.size(), 7);
        EXPECT_FALSE(Modbus::SprawdzCrc(r));
    }
    // Device 2 answers as 3 and with a bad CRC: its own fault and the line's act on the same
    // reply.
    EXPECT_EQ(FKlient.Zapytaj(Czytaj4(2, 0, 1), 7)[0], 3);
    // 'none' on the line clears the devices' own faults as well.
    EXPECT_TRUE(Pol(QStringLiteral("fault F none")).contains(QLatin1String("no faults")));
    for (int a : {1, 2}) {
        const QByteArray r = FKlient.Zapytaj(Czytaj4(a, 0, 1), 7);
        ASSERT_EQ(r.size(), 7);
        EXPECT_TRUE(Modbus::SprawdzCrc(r)) << a;
        EXPECT_EQ(r[0], a);
    }
    // Both must be refused, an unknown fault and an address not in the fleet, so Pol, which
    // expects "ok", is not used.
    EXPECT_TRUE(FSim.Polecenie(QStringLiteral("fault F smoke")).startsWith(QLatin1String("error")));
    EXPECT_TRUE(FSim.Polecenie(QStringLiteral("fault F:9 crc")).startsWith(QLatin1String("error")));
}

TEST_F(SimUsterki, DropsAShareOfReplies)
{
    Pol(QStringLiteral("fault F:1 drop 0.5"));
    QByteArray seria;
    for (int i = 0; i < 100; ++i)
        seria += Czytaj4(1, 0, 1);
    FKlient.Gniazdo().write(seria);
    const QByteArray o = FKlient.Czytaj(0, 400);
    // Replies are lost whole: a partly sent one would break the multiple of 7.
    ASSERT_EQ(o.size() % 7, 0);
    // With a share of 0.5 about 50 of 100 replies are expected, with a standard deviation of 5, so
    // these bounds lie five deviations away.
    EXPECT_GT(o.size() / 7, 25);
    EXPECT_LT(o.size() / 7, 75);
}

TEST_F(SimUsterki, LateReplyArrivesLate)
{
    Pol(QStringLiteral("fault F:1 delay 800"));
    FKlient.Gniazdo().write(Czytaj4(1, 0, 1));
    EXPECT_TRUE(FKlient.Czytaj(0, 100).isEmpty());
    EXPECT_EQ(FKlient.Czytaj(7, 5000).size(), 7);
}

TEST_F(SimUsterki, WireSpeedHoldsBackLongReplies)
{
    // 4 + 244 bytes of 11 bits at 2400 bit/s take more than a second on a real line
    Pol(QStringLiteral("baud F 2400 11"));
    FKlient.Gniazdo().write(RamkaRtu({1, 0x43}));
    // 248 bytes × 11 bits / 2400 bit/s is about 1.14 s, so nothing may show after 300 ms.
    EXPECT_TRUE(FKlient.Czytaj(0, 300).isEmpty());
    EXPECT_EQ(FKlient.Czytaj(244, 8000).size(), 244);
    Pol(QStringLiteral("baud F 0"));
    EXPECT_EQ(FKlient.Zapytaj(RamkaRtu({1, 0x43}), 244).size(), 244);
}

TEST_F(SimUsterki, FramesSplitOrJoinedByTheNetwork)
{
    const QByteArray r = Czytaj4(1, 0, 1);
    FKlient.Gniazdo().write(r.left(3));
    // Pushes the first 3 bytes out now; otherwise Qt could join them with the rest in its write
    // buffer.
    FKlient.Gniazdo().flush();
    QThread::msleep(3);
    FKlient.Gniazdo().write(r.mid(3));
    EXPECT_EQ(FKlient.Czytaj(7, 2000).size(), 7);
    FKlient.Gniazdo().write(Czytaj4(1, 0, 1) + Czytaj4(2, 0, 2));
    // 7 bytes for one register and 9 for two make 16, so the second reply begins at index 7.
    const QByteArray o = FKlient.Czytaj(16, 2000);
    ASSERT_EQ(o.size(), 16);
    EXPECT_EQ(o[0], 1);
    EXPECT_EQ(o[7], 2);
    // a torn request (the rest never comes) is dropped at the silence and does not spoil the next
    FKlient.Gniazdo().write(r.left(5));
    FKlient.Gniazdo().flush();
    QThread::msleep(150);
    EXPECT_EQ(FKlient.Zapytaj(r, 7).size(), 7);
}

TEST_F(SimUsterki, PulledCableRefusesUntilPlugged)
{
    Pol(QStringLiteral("pull F"));
    // The state is checked first because waitForDisconnected returns false on a socket that is
    // already closed.
    EXPECT_TRUE(FKlient.Gniazdo().state() == QAbstractSocket::UnconnectedState
                || FKlient.Gniazdo().waitForDisconnected(2000));
    TKlientRtu drugi;
    EXPECT_FALSE(drugi.Polacz(FPort));
    EXPECT_EQ(drugi.Gniazdo().error(), QAbstractSocket::ConnectionRefusedError);
    Pol(QStringLiteral("plug F"));
    TKlientRtu trzeci;
    ASSERT_TRUE(trzeci.Polacz(FPort));
    EXPECT_EQ(trzeci.Zapytaj(Czytaj4(1, 0, 1), 7).size(), 7);
    EXPECT_EQ(FSim.Miejsca()[0].TcpPort, FPort) << "the same port again";
}

TEST_F(SimUsterki, PulledCableForAWhileAcceptsAgainByItself)
{
    Pol(QStringLiteral("pull F 1"));
    bool polaczony = false;
    for (int i = 0; i < 50 && !polaczony; ++i) {
        TKlientRtu k;
        // A connection alone may only sit in the kernel's backlog, so an attempt counts only once
        // a device has replied.
        polaczony = k.Polacz(FPort) && k.Zapytaj(Czytaj4(2, 0, 1), 7).size() == 7;
        if (!polaczony)
            QThread::msleep(100);
    }
    EXPECT_TRUE(polaczony);
}

TEST_F(SimUsterki, RefusingConnections)
{
    Pol(QStringLiteral("refuse F on"));
    TKlientRtu k;
    EXPECT_FALSE(k.Polacz(FPort));
    // the client already connected keeps being served
    EXPECT_EQ(FKlient.Zapytaj(Czytaj4(1, 0, 1), 7).size(), 7);
    Pol(QStringLiteral("refuse F off"));
    TKlientRtu k2;
    EXPECT_TRUE(k2.Polacz(FPort));
}

TEST_F(SimUsterki, NewClientReplacesTheOldOne)
{
    TKlientRtu nowy;
    ASSERT_TRUE(nowy.Polacz(FPort));
    // The reply proves that the converter has taken the new client before the old socket is
    // examined.
    EXPECT_EQ(nowy.Zapytaj(Czytaj4(1, 0, 1), 7).size(), 7);
    EXPECT_TRUE(FKlient.Gniazdo().state() == QAbstractSocket::UnconnectedState
                || FKlient.Gniazdo().waitForDisconnected(2000));
}

TEST_F(SimUsterki, FaultsFromTheApi)
{
    TSymUsterka u;
    u.Wyjatek = 4;
    // The arguments are the line's index, the device's address and the fault; a default
    // TSymUsterka clears it again.
    FSim.UstawUsterke(0, 2, u);
    const QByteArray o = FKlient.Zapytaj(Czytaj4(2, 0, 1), 5);
    ASSERT_EQ(o.size(), 5);
    EXPECT_EQ(o[2], 4);
    FSim.UstawUsterke(0, 2, TSymUsterka());
    EXPECT_EQ(FKlient.Zapytaj(Czytaj4(2, 0, 1), 7).size(), 7);
    // a silent device does not act on the commands it does not hear
    u = TSymUsterka();
    u.Cisza = true;
    FSim.UstawUsterke(0, 1, u);
    EXPECT_TRUE(FKlient.Zapytaj(RamkaRtu({1, 0x42, 128}), 0, 200).isEmpty());
    // An empty reply could also mean that the command was carried out and only the answer held
    // back, so the device's state is read directly.
    EXPECT_FALSE(FSim.Stan(0, 1).Test);
}

} // namespace
