// A link's settings as one value: what a live link reports, identity, and the master's
// find-or-create from the value.
#include "Modbus.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// GoogleTest finds this overload by argument type and uses it to print both values when a
// comparison fails. The small integer fields are cast to int because a stream would print a quint8
// as a character.
void PrintTo(const TKonfigLacza &K, std::ostream *AOut)
{
    *AOut << int(K.Typ) << ' ' << K.Nazwa().toStdString() << " parity " << int(K.Parity) << " rate " << K.BaudRate
          << " diag " << K.TcpPortDiag << " timeout " << K.TimeOut << " pause " << K.Przerwa << " retries "
          << int(K.Powtorz);
}

namespace {

// Serial ports are numbered from zero, so 2 is the port whose name reads COM3.
constexpr quint8 COM3 = 2, AUTO = 255;

class KonfigLacza : public ::testing::Test
{
protected:
    TMbUrzadzenie *Urzadzenie(quint8 AAdres = 1)
    {
        Urzadzenia.push_back(std::make_unique<TMbUrzadzenie>(&M, AAdres));
        return Urzadzenia.back().get();
    }
    // Declared before the devices, so it is destroyed after them; they hold a pointer to it.
    TMbMaster M;
    std::vector<std::unique_ptr<TMbUrzadzenie>> Urzadzenia;
};

} // namespace

// Each kind of link reports fixed values in the fields that belong to the other kind. Otherwise
// two links with equal settings could compare unequal over fields they do not use.
TEST_F(KonfigLacza, LinksReportTheirSettingsWithTheOtherKindsFieldsFixed)
{
    TMbLaczeCom *com = M.UtworzLacze(COM3, 1, 19200, 300, {});
    com->SetPrzerwa(7);
    com->SetPowtorz(4);
    TKonfigLacza k = com->Konfig();
    EXPECT_EQ(k.Typ, tlMbRtuCom);
    EXPECT_EQ(k.Port, COM3);
    EXPECT_EQ(k.Parity, 1);
    EXPECT_EQ(k.BaudRate, 19200u);
    EXPECT_EQ(k.TimeOut, 300u);
    EXPECT_EQ(k.Przerwa, 7u);
    EXPECT_EQ(k.Powtorz, 4);
    EXPECT_TRUE(k.TcpAdres.isEmpty());
    EXPECT_EQ(k.TcpPortKom, 2101);
    EXPECT_EQ(k.TcpPortDiag, 2023);
    EXPECT_EQ(k.Nazwa(), QStringLiteral("COM3"));

    TMbLaczeTcp *tcp = M.UtworzLacze(QStringLiteral("127.0.0.1"), 2102, 2024, 1000, {});
    k = tcp->Konfig();
    EXPECT_EQ(k.Typ, tlMbRtuTcp);
    EXPECT_EQ(k.TcpAdres, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(k.TcpPortKom, 2102);
    EXPECT_EQ(k.TcpPortDiag, 2024);
    EXPECT_EQ(k.Port, 0);
    EXPECT_EQ(k.Parity, 0);
    EXPECT_EQ(k.BaudRate, 115200u);
    EXPECT_EQ(k.TimeOut, 1000u);
    EXPECT_EQ(k.Nazwa(), QStringLiteral("127.0.0.1:2102"));
    EXPECT_EQ(k.Nazwa(false), QStringLiteral("127.0.0.1"));
    TKonfigLacza oczekiwane = TKonfigLacza::PoTcp(QStringLiteral("127.0.0.1"), 2102, 2024, 1000);
    oczekiwane.Powtorz = 0; // a new link's own
    EXPECT_EQ(k, oczekiwane);
}

// TenSamKlucz compares only what names the endpoint, while == compares the settings too. Two
// values can therefore differ and still mean the same link.
TEST_F(KonfigLacza, IdentityIsThePortOrTheAddressWithItsPort)
{
    const TKonfigLacza com = TKonfigLacza::Szeregowa(COM3, 2, 0, 200);
    TKonfigLacza inne = com;
    inne.Parity = 0;
    inne.BaudRate = 9600;
    inne.TimeOut = 50;
    inne.Przerwa = 9;
    EXPECT_TRUE(com.TenSamKlucz(inne));
    EXPECT_NE(com, inne);
    inne.Port = AUTO;
    EXPECT_FALSE(com.TenSamKlucz(inne));

    const TKonfigLacza tcp = TKonfigLacza::PoTcp(QStringLiteral("10.0.0.5"), 2101, 2023, 1000);
    // The diagnostic port is a setting and not part of the key, unlike the communication port.
    TKonfigLacza diag = tcp;
    diag.TcpPortDiag = 3000;
    EXPECT_TRUE(tcp.TenSamKlucz(diag));
    // The address is compared as written: a trailing space makes it another endpoint.
    const TKonfigLacza spacja = TKonfigLacza::PoTcp(QStringLiteral("10.0.0.5 "), 2101, 2023, 1000);
    EXPECT_FALSE(tcp.TenSamKlucz(spacja));
    EXPECT_FALSE(tcp.TenSamKlucz(com));

    TKonfigLacza obcy = com;
    // A type outside the known kinds has no key, so such a value does not match even itself.
    obcy.Typ = static_cast<TTypLacza>(7);
    EXPECT_FALSE(obcy.Znany());
    EXPECT_FALSE(obcy.TenSamKlucz(obcy));
}

TEST_F(KonfigLacza, MasterFindsOrCreatesTheLinkOfAValue)
{
    TKonfigLacza k = TKonfigLacza::PoTcp(QStringLiteral("127.0.0.1"), 2105, 2023, 800);
    k.Przerwa = 3;
    k.Powtorz = 5;
    EXPECT_EQ(M.TakieLacze(k), nullptr);
    bool utworzone = false;
    TMbLacze *l = M.ZnajdzLubUtworz(k, {}, &utworzone);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(utworzone);
    // Pause and retries were changed from what PoTcp gave, so this shows that a new link takes
    // them over as well.
    EXPECT_EQ(l->Konfig(), k);
    EXPECT_EQ(M.TakieLacze(k), l);
    EXPECT_EQ(M.TakieLacze(QStringLiteral("127.0.0.1"), 2105), l);

    // Another value for the same endpoint finds the link and leaves its settings alone.
    TKonfigLacza inny = k;
    // Neither field is part of the key, so the lookup below must still find the first link.
    inny.TimeOut = 100;
    inny.TcpPortDiag = 4000;
    EXPECT_EQ(M.ZnajdzLubUtworz(inny, {}, &utworzone), l);
    EXPECT_FALSE(utworzone);
    EXPECT_EQ(l->Konfig(), k);
    // ... until it is asked to take them.
    l->UstawKonfig(inny);
    EXPECT_EQ(l->Konfig(), inny);

    TMbUrzadzenie *u = Urzadzenie(4);
    // Attaching by value goes through the same lookup: the device lands on the existing link.
    EXPECT_TRUE(M.PodlaczUrzadzenie(u, inny));
    EXPECT_EQ(u->Lacze(), l);

    TKonfigLacza obcy = k;
    obcy.Typ = static_cast<TTypLacza>(7);
    EXPECT_EQ(M.ZnajdzLubUtworz(obcy, {}, &utworzone), nullptr);
    EXPECT_FALSE(utworzone);
    EXPECT_FALSE(M.PodlaczUrzadzenie(Urzadzenie(5), obcy));
    // Still one link: neither the repeated lookups nor the unknown type added another.
    EXPECT_EQ(M.ListaLaczy().size(), 1);
}

TEST_F(KonfigLacza, SerialLinkTakesLineSettingsFromAValue)
{
    TKonfigLacza k = TKonfigLacza::Szeregowa(COM3, 2, 0, 200);
    TMbLacze *l = M.UtworzLacze(k, {});
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Typ(), tlMbRtuCom);
    EXPECT_EQ(l->Konfig(), k);
    // Everything but the port changes, so the link keeps its identity and the last check still
    // finds it under COM3.
    k.Parity = 0;
    k.BaudRate = 38400;
    k.TimeOut = 150;
    k.Przerwa = 10;
    k.Powtorz = 1;
    l->UstawKonfig(k);
    EXPECT_EQ(l->Konfig(), k);
    EXPECT_EQ(M.TakieLacze(COM3), l);
}

// An empty frame, a lone address byte and function 05 give 0. The largest read expects address,
// function, byte count, 125 registers of two bytes and the CRC: 3 + 250 + 2 = 255.
TEST(DlugoscOdpowiedzi, FramesThisSystemNeverSendsExpectNothing)
{
    EXPECT_EQ(Modbus::DlugoscOdpowiedzi(QByteArray()), 0);
    EXPECT_EQ(Modbus::DlugoscOdpowiedzi(QByteArray::fromHex("01")), 0);
    EXPECT_EQ(Modbus::DlugoscOdpowiedzi(QByteArray::fromHex("01050000ff00")), 0);
    // Registers 0x7D (125), the most one read may ask.
    EXPECT_EQ(Modbus::DlugoscOdpowiedzi(QByteArray::fromHex("01030000007d")), 255);
}
