// The link registry: creation, identity, attaching, the slot rule and dead links.
#include "SkryptLacze.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Checks how the master keeps its list of links: when a link is found, when it counts as dead and
// which list entry a new one takes. Tests create links through the fixture, attach devices to
// them, and end a link by detaching its devices and waiting for its thread. A dead link stays in
// the list until a later creation frees it and takes its entry, so a pointer to it must not be
// used after that. Serial ports are numbered from zero, so COM3 is 2.
constexpr quint8 COM1 = 0, COM3 = 2, AUTO = 255;

class Master : public ::testing::Test
{
protected:
    // Each link made here adds itself to Konce when it ends, so a test can see which links ended
    // and in what order.
    TMbLaczeCom *Com(quint8 APort)
    {
        return M.UtworzLacze(APort, 2, 0, 200, [this](TMbLacze *l) { Konce.push_back(l); });
    }
    // The vector holds pointers, so a device returned earlier stays where it is when the vector
    // grows.
    TMbUrzadzenie *Urzadzenie(quint8 AAdres = 1)
    {
        Urzadzenia.push_back(std::make_unique<TMbUrzadzenie>(&M, AAdres));
        return Urzadzenia.back().get();
    }
    // Detaches the link's only device and waits until its thread has ended.
    void Zakoncz(TMbLacze *ALacze)
    {
        ALacze->OdlaczWszystkie();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(CzekajAz([&] { return ALacze->isFinished(); }));
    }

    std::vector<TMbLacze *> Konce; // filled until the master has stopped its links
    TMbMaster M;
    // Declared after M, so the devices are destroyed while their master still exists.
    std::vector<std::unique_ptr<TMbUrzadzenie>> Urzadzenia;
};

} // namespace

TEST_F(Master, DevicesOnOnePortShareOneLink)
{
    TMbUrzadzenie *a = Urzadzenie(1);
    TMbUrzadzenie *b = Urzadzenie(2);
    // Attaching does not create a link: with none on the port it fails and leaves the device
    // without one.
    EXPECT_FALSE(M.PodlaczUrzadzenie(a, COM3));
    EXPECT_EQ(a->Lacze(), nullptr);
    ASSERT_EQ(M.TakieLacze(COM3), nullptr);
    TMbLaczeCom *l = Com(COM3);
    l->SetPrzerwa(5);
    l->SetPowtorz(3);
    EXPECT_EQ(l->Port(), COM3);
    EXPECT_EQ(l->Typ(), tlMbRtuCom);
    EXPECT_EQ(l->TimeOut(), 200u);
    EXPECT_EQ(l->Master(), &M);
    EXPECT_TRUE(M.PodlaczUrzadzenie(a, COM3));
    ASSERT_EQ(M.TakieLacze(COM3), l);
    EXPECT_TRUE(M.PodlaczUrzadzenie(b, COM3));
    EXPECT_EQ(a->Lacze(), l);
    EXPECT_EQ(b->Lacze(), l);
    EXPECT_EQ(l->IloscUrzadzen(), 2);
    EXPECT_EQ(M.ListaLaczy().size(), 1);
}

namespace {
struct TPrzypadekTcp
{
    const char *Nazwa;
    const char *Adres;
    quint16 Port;
    bool Znalezione;
};
const TPrzypadekTcp Tcp[] = {
    {"SameAddressAndPort", "10.0.0.5", 2101, true},
    {"TrailingBlank", "10.0.0.5 ", 2101, false},
    {"OtherPort", "10.0.0.5", 2102, false},
    {"HostNameOfSameAddress", "localhost", 2101, false},
    {"CaseMatters", "Konwerter", 2101, false},
};
// GoogleTest finds this overload by argument type and prints the case name when a test fails.
void PrintTo(const TPrzypadekTcp &APrzypadek, std::ostream *AOut) { *AOut << APrzypadek.Nazwa; }
class MasterTcp : public Master, public ::testing::WithParamInterface<TPrzypadekTcp>
{
};
} // namespace

TEST_P(MasterTcp, EndpointIdentityIsExactAddressAndPort)
{
    const TPrzypadekTcp &p = GetParam();
    TMbLaczeTcp *t = M.UtworzLacze(QStringLiteral("10.0.0.5"), 2101, 2023, 1000, nullptr);
    M.UtworzLacze(QStringLiteral("konwerter"), 2101, 2023, 1000, nullptr);
    EXPECT_EQ(t->TcpPortDiag(), 2023);
    EXPECT_EQ(M.TakieLacze(QString::fromUtf8(p.Adres), p.Port) == t, p.Znalezione);
    TMbUrzadzenie *u = Urzadzenie();
    // Stricter than the search above, which only compares with t: a match of "Konwerter" to the
    // "konwerter" link would pass there but fail here, because no link at all may be found.
    EXPECT_EQ(M.PodlaczUrzadzenie(u, QString::fromUtf8(p.Adres), p.Port), p.Znalezione);
    EXPECT_EQ(u->Lacze() == t, p.Znalezione);
    // A TCP link is never taken for a serial port.
    EXPECT_EQ(M.TakieLacze(COM1), nullptr);
    EXPECT_EQ(M.ZbiorLaczyCom().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Master, MasterTcp, ::testing::ValuesIn(Tcp),
                         [](const auto &i) { return std::string(i.param.Nazwa); });

TEST_F(Master, ZbiorLaczyComHoldsLivePortsOnly)
{
    Com(COM1);
    Com(AUTO);
    M.UtworzLacze(QStringLiteral("10.0.0.5"), 2101, 2023, 1000, nullptr);
    TMbLaczeCom *com3 = Com(COM3);
    TMbUrzadzenie *u = Urzadzenie();
    M.PodlaczUrzadzenie(u, COM3);
    // Of four links two remain in the set: COM3 has ended and the TCP link has no serial port.
    // COM1 and AUTO never had a device, yet they count as live.
    Zakoncz(com3);
    const TZbiorCom z = M.ZbiorLaczyCom();
    EXPECT_EQ(z.count(), 2u);
    EXPECT_TRUE(z.test(0));
    EXPECT_TRUE(z.test(255));
    EXPECT_EQ(M.TakieLacze(AUTO)->Port(), AUTO);
}

TEST_F(Master, DeadLinkIsNeverFoundAndItsEntryIsReused)
{
    TMbLaczeCom *com3 = Com(COM3);
    TMbLaczeCom *com1 = Com(COM1);
    TMbUrzadzenie *u = Urzadzenie();
    ASSERT_TRUE(M.PodlaczUrzadzenie(u, COM3));
    // The device has issued a request before it is detached; the link must end all the same.
    u->OdczytHistorii(nullptr);
    com3->OdlaczUrzadzenie(u);
    // Asked to end: no longer found, even before its thread has finished.
    EXPECT_EQ(M.TakieLacze(COM3), nullptr);
    EXPECT_FALSE(M.PodlaczUrzadzenie(u, COM3));
    ASSERT_TRUE(CzekajAz([&] { return com3->isFinished(); }));
    EXPECT_FALSE(com3->Zyje());
    EXPECT_EQ(Konce, std::vector<TMbLacze *>{com3});
    EXPECT_EQ(M.ListaLaczy().at(0), com3); // dead links stay until a slot is needed

    // This creation frees com3 and takes entry 0, so com3 must not be dereferenced from here on.
    TMbLaczeCom *nowe = Com(COM3);
    const auto lista = M.ListaLaczy();
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0], nowe);
    EXPECT_EQ(lista[1], com1);
    // The freed link is not left behind in the device.
    EXPECT_EQ(u->Lacze(), nullptr);
    EXPECT_EQ(M.TakieLacze(COM3), nowe);
}

TEST_F(Master, DeadLinksAfterTheTakenEntryStay)
{
    std::vector<TMbLaczeCom *> l{Com(0), Com(1), Com(2)};
    // Leaves entries 0 and 2 dead, with a live link between them.
    for (quint8 i : {0, 2}) {
        TMbUrzadzenie *u = Urzadzenie();
        M.PodlaczUrzadzenie(u, i);
        Zakoncz(l[i]);
    }
    // Takes the first dead entry, 0, and frees only the link that was there; l[0] is now invalid,
    // while l[2] is dead but can still be read.
    TMbLaczeCom *nowe = Com(7);
    const auto lista = M.ListaLaczy();
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[0], nowe);
    EXPECT_EQ(lista[1], l[1]);
    EXPECT_EQ(lista[2], l[2]);
    EXPECT_FALSE(lista[2]->Zyje());
    // The next creation frees it and takes its entry.
    TMbLaczeCom *trzecie = Com(8);
    EXPECT_EQ(M.ListaLaczy().at(2), trzecie);
    EXPECT_EQ(M.ListaLaczy().size(), 3);
}

TEST_F(Master, CreatingFromEndHandlerDoesNotWaitForTheEndingLink)
{
    TMbLaczeCom *stare = nullptr;
    TMbLaczeCom *nowe = nullptr;
    // The handler writes to a local variable, so the test has to wait until it has run before
    // returning.
    stare = M.UtworzLacze(COM3, 2, 0, 200, [&](TMbLacze *) { nowe = Com(COM3); });
    TMbUrzadzenie *u = Urzadzenie();
    M.PodlaczUrzadzenie(u, COM3);
    stare->OdlaczUrzadzenie(u);
    ASSERT_TRUE(CzekajAz([&] { return nowe != nullptr && stare->isFinished(); }));
    // The ending link could not be freed from inside its own end handler.
    const auto lista = M.ListaLaczy();
    // With entry 0 still held by the ending link, the new one is appended instead of replacing it.
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0], stare);
    EXPECT_EQ(lista[1], nowe);
    EXPECT_EQ(M.TakieLacze(COM3), nowe);
}

TEST_F(Master, ListIsSafeToSearchFromAnotherThread)
{
    std::atomic<bool> stop{false};
    std::atomic<int> znalezione{0};
    std::thread szukacz([&] {
        while (!stop) {
            if (TMbLaczeCom *l = M.TakieLacze(COM1))
                znalezione += l->Port() == COM1;
            M.ZbiorLaczyCom();
        }
    });
    // Each round leaves a dead COM1 link whose entry the next creation reuses, so the list keeps
    // changing while the other thread searches it.
    for (int i = 0; i < 20; ++i) {
        TMbLaczeCom *l = Com(COM1);
        TMbUrzadzenie *u = Urzadzenie();
        M.PodlaczUrzadzenie(u, COM1);
        Zakoncz(l);
    }
    stop = true;
    // A std::thread destroyed while still joinable ends the program, so the join must be reached;
    // the ASSERT in Zakoncz does not skip it.
    szukacz.join();
    // Without reuse of dead entries the 20 rounds would leave 20 links.
    EXPECT_LE(M.ListaLaczy().size(), 2);
}
