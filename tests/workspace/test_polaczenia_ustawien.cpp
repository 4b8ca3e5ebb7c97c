// Loading a workspace connects its supplies through the real master: one link per port or
// endpoint, the first record's line settings, the last record's pause and retries.
#include "PolaczeniaUstawien.h"

#include "Modbus.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Ustawienia;

namespace {

// Parity and rate are the same in each record built here, so records differ just by address, port,
// time-out, pause and retries.
TZasilaczUstawien Com(quint8 AAdres, quint8 APort, quint32 ATimeout, quint32 APauza, quint8 APowtorz)
{
    TZasilaczUstawien z;
    z.Adres = AAdres;
    z.TypLacza = KLaczeCom;
    z.Port = APort;
    z.Parity = 2;
    z.BaudRate = 19200;
    z.Timeout = ATimeout;
    z.Pauza = APauza;
    z.Powtorzenia = APowtorz;
    return z;
}

// Starts from a serial record with port 0, time-out 300 and 2 retries, then changes the type; the
// serial fields stay filled in.
TZasilaczUstawien Tcp(quint8 AAdres, const QString &AAdresTcp, quint16 APort, quint16 ADiag, quint32 APauza)
{
    TZasilaczUstawien z = Com(AAdres, 0, 300, APauza, 2);
    z.TypLacza = KLaczeTcp;
    z.TcpAdres = AAdresTcp;
    z.TcpPort = APort;
    z.PortDiag = ADiag;
    return z;
}

// M is declared before Urzadzenia, so the devices, which were given its address, are destroyed
// before the master is.
class PolaczeniaUstawien : public ::testing::Test
{
protected:
    TMbUrzadzenie *Urzadzenie(quint8 AAdres)
    {
        // Each device sits in its own allocation, so the pointers handed out stay valid when the
        // vector grows.
        Urzadzenia.push_back(std::make_unique<TMbUrzadzenie>(&M, AAdres));
        return Urzadzenia.back().get();
    }
    TMbLacze *Polacz(const TZasilaczUstawien &AZ)
    {
        return PolaczZasilacz(M, Urzadzenie(AZ.Adres), AZ, [](TMbLacze *) {});
    }

    TMbMaster M;
    std::vector<std::unique_ptr<TMbUrzadzenie>> Urzadzenia;
};

} // namespace

TEST_F(PolaczeniaUstawien, SerialSupplyRecordsShareTheirPortsLink)
{
    TMbLacze *a = Polacz(Com(1, 2, 111, 10, 1));
    TMbLacze *b = Polacz(Com(2, 2, 999, 70, 6));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    auto *com = dynamic_cast<TMbLaczeCom *>(a);
    ASSERT_NE(com, nullptr);
    EXPECT_EQ(com->Port(), 2);
    EXPECT_EQ(com->TimeOut(), 111u);       // the first record created it
    EXPECT_EQ(com->Parity(), 2);
    EXPECT_EQ(com->BaudRate(), 19200u);
    EXPECT_EQ(com->Przerwa(), 70u);        // the last record's pause and retries
    EXPECT_EQ(com->Powtorz(), 6);
    EXPECT_EQ(com->IloscUrzadzen(), 2);
    EXPECT_EQ(Urzadzenia[0]->Lacze(), a);
    EXPECT_EQ(Urzadzenia[1]->Lacze(), a);
    EXPECT_EQ(M.ListaLaczy().size(), 1);
}

TEST_F(PolaczeniaUstawien, TcpEndpointsByExactAddressAndPort)
{
    // The first two records differ in diagnostic port and pause but name the same endpoint; the
    // third changes the TCP port to 4002, which is enough for a second link.
    TMbLacze *a = Polacz(Tcp(1, QStringLiteral("127.0.0.1"), 4001, 3000, 5));
    TMbLacze *b = Polacz(Tcp(2, QStringLiteral("127.0.0.1"), 4001, 3111, 9));
    TMbLacze *c = Polacz(Tcp(3, QStringLiteral("127.0.0.1"), 4002, 2023, 0));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    auto *tcp = dynamic_cast<TMbLaczeTcp *>(a);
    ASSERT_NE(tcp, nullptr);
    EXPECT_EQ(tcp->TcpPortDiag(), 3000);   // not part of the identity; the first stays
    EXPECT_EQ(tcp->Przerwa(), 9u);
    EXPECT_EQ(M.ListaLaczy().size(), 2);
}

TEST_F(PolaczeniaUstawien, ALinkThatLivesAlreadyIsReusedAndUnknownTypesGetNone)
{
    // This link is made straight on the master, before any record is applied, with a time-out of
    // 50 against the record's 500.
    TMbLaczeCom *stare = M.UtworzLacze(4, 0, 9600, 50, [](TMbLacze *) {});
    // A pause other than the record's 40 lets the check below prove that reuse still writes the
    // pause.
    stare->SetPrzerwa(1);
    EXPECT_EQ(Polacz(Com(1, 4, 500, 40, 2)), stare);
    EXPECT_EQ(stare->TimeOut(), 50u);
    EXPECT_EQ(stare->Przerwa(), 40u);
    EXPECT_EQ(stare->IloscUrzadzen(), 1);

    // Apart from its type this is a usable record for port 4, where a link already lives, so the
    // nullptr can come from the type alone.
    TZasilaczUstawien obcy = Com(2, 4, 500, 0, 2);
    obcy.TypLacza = 7;
    EXPECT_EQ(Polacz(obcy), nullptr);
    EXPECT_EQ(Urzadzenia.back()->Lacze(), nullptr);
    EXPECT_EQ(M.ListaLaczy().size(), 1);
}
