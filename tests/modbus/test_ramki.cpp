// Request frames as they reach the wire, their expected reply lengths, and the device queue.
#include "LaczeFixture.h"

namespace {

struct TPrzypadekRamki
{
    const char *Nazwa;
    quint8 Adres;
    std::function<void(TMbUrzadzenie &, TMbOdpowiedz)> Wywolaj;
    const char *Ramka; // hex, CRC included (computed independently)
    quint16 Oczekiwane;
};

const TPrzypadekRamki Ramki[] = {
    {"ReadInputRegisters", 1, [](TMbUrzadzenie &u, TMbOdpowiedz o) { u.ReadInputRegisters(0, 1, o); },
     "01040000000131ca", 7},
    {"ReadHoldingRegisters", 17, [](TMbUrzadzenie &u, TMbOdpowiedz o) { u.ReadHoldingRegisters(0x1234, 10, o); },
     "11031234000a83eb", 25},
    {"WriteHoldingRegisters1", 1,
     [](TMbUrzadzenie &u, TMbOdpowiedz o) { u.WriteHoldingRegisters(128, 1, o, {0x00FF, 0x7777}); },
     "0110008000010200fff9d0", 8},
    {"WriteHoldingRegisters2", 247,
     [](TMbUrzadzenie &u, TMbOdpowiedz o) { u.WriteHoldingRegisters(0x84, 2, o, {1, 0xABCD}); },
     "f71000840002040001abcd08d2", 8},
    {"OdczytPamieci", 1, [](TMbUrzadzenie &u, TMbOdpowiedz o) { u.OdczytPamieci(0x0C00, o); }, "01410c0054cc", 70},
    {"OdczytPamieci3x", 1, [](TMbUrzadzenie &u, TMbOdpowiedz o) { u.OdczytPamieci3x(0x0C00, o); }, "01412c004d0c", 198},
    {"EkstraFunkcja", 1, [](TMbUrzadzenie &u, TMbOdpowiedz o) { u.EkstraFunkcja(128, o); }, "0142801100", 5},
    {"OdczytHistorii", 5, [](TMbUrzadzenie &u, TMbOdpowiedz o) { u.OdczytHistorii(o); }, "05434311", 244},
};

void PrintTo(const TPrzypadekRamki &APrzypadek, std::ostream *AOut) { *AOut << APrzypadek.Nazwa; }

class Ramka : public TLaczeFixture, public ::testing::WithParamInterface<TPrzypadekRamki>
{
};

} // namespace

TEST_P(Ramka, GoesOutExactlyAndItsReplyIsTakenWhole)
{
    const TPrzypadekRamki &p = GetParam();
    TMbUrzadzenie *u = Urzadzenie(p.Adres);
    QByteArray odebrane;
    p.Wywolaj(*u, [&](const TIdBytes &d) { odebrane = d; });
    ASSERT_TRUE(CzekajAz([&] { return !odebrane.isEmpty(); }));

    const auto n = Lacze->Nadania();
    ASSERT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0].Ramka.toHex(), QByteArray(p.Ramka));
    EXPECT_EQ(n[0].DoWyslania, n[0].Ramka.size());
    EXPECT_EQ(n[0].Oczekiwane, p.Oczekiwane);
    // The expected length is a function of the request as it went out.
    EXPECT_EQ(Modbus::DlugoscOdpowiedzi(n[0].Ramka), p.Oczekiwane);
    // The callback gets the whole frame, address to CRC, exactly as long as expected.
    EXPECT_EQ(odebrane, PoprawnaOdpowiedz(n[0].Ramka));
    EXPECT_EQ(odebrane.size(), p.Oczekiwane);
    // The request leaves the queue right after its callback.
    EXPECT_TRUE(CzekajAz([&] { return u->Kolejka() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Modbus, Ramka, ::testing::ValuesIn(Ramki),
                         [](const auto &i) { return std::string(i.param.Nazwa); });

using Kolejka = TLaczeFixture;

TEST_F(Kolejka, WithoutLinkNothingIsQueuedOrRaised)
{
    TMbUrzadzenie *u = Urzadzenie(1, false);
    bool wywolane = false;
    u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { wywolane = true; });
    u->OdczytHistorii(nullptr);
    EXPECT_EQ(u->Kolejka(), 0);
    EXPECT_EQ(u->Lacze(), nullptr);
    EXPECT_FALSE(wywolane);
}

TEST_F(Kolejka, WriteWithTooFewValuesSendsNothing)
{
    TMbUrzadzenie *u = Urzadzenie(1);
    Lacze->Wstrzymaj();
    u->WriteHoldingRegisters(0, 3, nullptr, {1, 2});
    EXPECT_EQ(u->Kolejka(), 0);
}

TEST_F(Kolejka, IdenticalCallsQueueIdenticalRequestsServedInOrder)
{
    TMbUrzadzenie *u = Urzadzenie(1);
    Lacze->Wstrzymaj();
    QStringList kolejnosc;
    u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { kolejnosc << "a"; });
    u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { kolejnosc << "b"; });
    u->WriteHoldingRegisters(128, 1, nullptr, {1}); // some callers write without a callback
    u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { kolejnosc << "c"; });
    EXPECT_EQ(u->Kolejka(), 4);
    Lacze->Pusc();
    ASSERT_TRUE(CzekajAz([&] { return u->Kolejka() == 0; }));
    EXPECT_EQ(kolejnosc, QStringList({"a", "b", "c"}));
    const auto n = Lacze->Nadania();
    ASSERT_EQ(n.size(), 4u);
    EXPECT_EQ(n[0].Ramka, n[1].Ramka);
    EXPECT_EQ(n[0].Ramka, n[3].Ramka);
}

TEST_F(Kolejka, NewAddressEmptiesQueueAndOldFramesKeepTheirAddress)
{
    TMbUrzadzenie *u = Urzadzenie(1);
    Lacze->Wstrzymaj();
    int stare = 0, nowe = 0;
    for (int i = 0; i < 3; ++i)
        u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { ++stare; });
    // The first request is on its way out (held at the wire) when the address changes.
    ASSERT_TRUE(CzekajAz([&] { return Lacze->WejscDoWyslij() == 1; }));
    u->SetAdres(9);
    EXPECT_EQ(u->Adres(), 9);
    EXPECT_EQ(u->Kolejka(), 0);
    u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { ++nowe; });
    Lacze->Pusc();
    ASSERT_TRUE(CzekajAz([&] { return nowe == 1; }));
    const auto n = Lacze->Nadania();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(static_cast<quint8>(n[0].Ramka[0]), 1);
    EXPECT_EQ(static_cast<quint8>(n[1].Ramka[0]), 9);
    // The old request's end does not take the new one with it.
    EXPECT_EQ(stare, 1);
    EXPECT_TRUE(CzekajAz([&] { return u->Kolejka() == 0; }));
}
