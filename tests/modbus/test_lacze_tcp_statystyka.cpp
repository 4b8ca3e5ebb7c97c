// A link's exchange counters and its frame listener, against the simulator with faults
// injected: every kind of failure is counted where it happened, exactly once.
#include "SkryptLacze.h"
#include "Symulator.h"

#include "Modbus.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace {

// Drives one device over a TCP link to the simulator and checks what the link counted and what it
// told its listener. SetUp wires simulator, master, link and device; Sim.Polecenie switches a
// fault on or off, and Czytaj sends reads one at a time. Since a read finishes before the next
// begins, totals and frame order follow from the number of reads sent.
const QString KHost = QStringLiteral("127.0.0.1");

// Appending and copying take the same lock, so a test can take a snapshot while the link may still
// be reporting frames.
class TZapisRamek : public TPodsluchLacza
{
public:
    void Ramka(const TRamkaLacza &R) override
    {
        std::lock_guard<std::mutex> l(M);
        Ramki.push_back(R);
    }
    std::vector<TRamkaLacza> Kopia()
    {
        std::lock_guard<std::mutex> l(M);
        return Ramki;
    }
    std::mutex M;
    std::vector<TRamkaLacza> Ramki;
};

class StatystykaLacza : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Port = Sim.StartTcp(0, 0);
        ASSERT_NE(Port, 0);
        Master.SetFabrykaOknaInfo([](TMbUrzadzenie *) { return new TOknoTestowe(); });
        Lacze = Master.UtworzLacze(KHost, Port, 2023, 250, nullptr);
        // Without retransmissions one read is one transmission, which keeps the expected totals
        // simple.
        Lacze->SetPowtorz(0);
        U = std::make_unique<TMbUrzadzenie>(&Master, quint8(1));
        ASSERT_TRUE(Master.PodlaczUrzadzenie(U.get(), KHost, Port));
        U->OnErrTimeout = [this](TMbUrzadzenie *) { ++Bledy; };
        U->OnErrDane = [this](TMbUrzadzenie *) { ++Bledy; };
    }
    void TearDown() override
    {
        // The device goes first, while the master it was built with still exists.
        U.reset();
        Master.ZatrzymajWszystko(5000);
    }
    // N reads of one register, one after another; each ends as a reply or an error.
    void Czytaj(int N)
    {
        for (int i = 0; i < N; ++i) {
            const int przed = Dobre + Bledy;
            U->ReadInputRegisters(0, 1, [this](const TIdBytes &) { ++Dobre; });
            // The sum grows on a reply or an error, and the empty queue keeps reads from
            // overlapping. A failed ASSERT leaves only Czytaj; the calling test carries on.
            ASSERT_TRUE(CzekajAz([&] { return Dobre + Bledy > przed && U->Kolejka() == 0; }, 10000));
        }
    }
    TSymulator Sim{TSymKonfig::Demo()};
    quint16 Port = 0;
    TMbMaster Master;
    TMbLaczeTcp *Lacze = nullptr;
    std::unique_ptr<TMbUrzadzenie> U;
    int Dobre = 0, Bledy = 0;
};

TEST_F(StatystykaLacza, EveryOutcomeIsCountedOnceWhereItHappened)
{
    auto zapis = std::make_shared<TZapisRamek>();
    Lacze->UstawPodsluch(zapis);
    Czytaj(4);
    Sim.Polecenie(QStringLiteral("fault A:1 crc"));
    Czytaj(3);
    // A fault holds for all reads until it is cleared, so it is cleared before the next one is
    // set.
    Sim.Polecenie(QStringLiteral("fault A:1 none"));
    Sim.Polecenie(QStringLiteral("fault A:1 addr"));
    Czytaj(2);
    Sim.Polecenie(QStringLiteral("fault A:1 none"));
    Sim.Polecenie(QStringLiteral("fault A:1 silent"));
    Czytaj(2);
    Sim.Polecenie(QStringLiteral("fault A:1 none"));
    Sim.Polecenie(QStringLiteral("fault A:1 exception 4"));
    Czytaj(1);

    const TStatystykaLacza::TKopia s = Lacze->Statystyka().Kopia();
    // 4 good + 3 CRC + 2 address + 2 silent + 1 exception = 12.
    EXPECT_EQ(s.Zapytania, 12u);
    EXPECT_EQ(s.Powtorzenia, 0u);
    // An exception is a reply too: 4 good + 1 exception = 5.
    EXPECT_EQ(s.Odpowiedzi, 5u);
    EXPECT_EQ(s.Wyjatki, 1u);
    EXPECT_EQ(s.BledyCrc, 3u);
    EXPECT_EQ(s.BledyAdresu, 2u);
    EXPECT_EQ(s.TimeOuty, 2u);
    EXPECT_EQ(s.Polaczenia, 1u);
    // Only replies are timed into buckets, so the seven failed reads add nothing to this sum.
    quint64 kubelki = 0;
    for (const quint64 k : s.Kubelki)
        kubelki += k;
    EXPECT_EQ(kubelki, s.Odpowiedzi);
    EXPECT_GT(s.MinUs, 0u);
    EXPECT_GE(s.MaxUs, s.MinUs);

    // The listener saw the same story in order: each request, then its outcome.
    const std::vector<TRamkaLacza> r = zapis->Kopia();
    ASSERT_EQ(r.size(), 24u);
    const TRamkaLacza::TWerdykt oczekiwane[] = {
        TRamkaLacza::wDobra, TRamkaLacza::wDobra, TRamkaLacza::wDobra, TRamkaLacza::wDobra,
        TRamkaLacza::wZlyCrc, TRamkaLacza::wZlyCrc, TRamkaLacza::wZlyCrc,
        TRamkaLacza::wZlyAdres, TRamkaLacza::wZlyAdres, TRamkaLacza::wBrak, TRamkaLacza::wBrak,
        TRamkaLacza::wWyjatek};
    // Request i is entry 2i and its outcome 2i+1: i = 4, the first CRC fault, gives entries 8 and
    // 9. Silence also leaves an outcome entry, marked rTimeOut.
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(r[2 * i].Rodzaj, TRamkaLacza::rWyslana) << i;
        EXPECT_EQ(Modbus::OpisRamki(r[2 * i].Dane, false), QStringLiteral("addr 1 read input 0+1")) << i;
        EXPECT_EQ(r[2 * i + 1].Werdykt, oczekiwane[i]) << i;
        EXPECT_EQ(r[2 * i + 1].Rodzaj, oczekiwane[i] == TRamkaLacza::wBrak ? TRamkaLacza::rTimeOut : TRamkaLacza::rOdebrana) << i;
        EXPECT_LE(r[2 * i].CzasUs, r[2 * i + 1].CzasUs) << i;
    }
    EXPECT_TRUE(Modbus::OpisRamki(r[9].Dane, true).endsWith(QLatin1String("CRC bad")));
    EXPECT_EQ(Modbus::OpisRamki(r[23].Dane, true), QStringLiteral("addr 1 fn 0x04 exception 4 (device failure)"));

    // Removed: nothing more arrives, the link goes on.
    Lacze->UstawPodsluch(nullptr);
    Sim.Polecenie(QStringLiteral("fault A:1 none"));
    Czytaj(1);
    EXPECT_EQ(zapis->Kopia().size(), 24u);
}

TEST_F(StatystykaLacza, RetransmissionsAreCountedAsSuch)
{
    Lacze->SetPowtorz(2);
    Sim.Polecenie(QStringLiteral("fault A:1 silent"));
    // Without a handler the request is dropped after its last transmission.
    U->OnErrTimeout = nullptr;
    // Czytaj would not finish here: without a handler or a reply neither counter moves, so the
    // empty queue marks the end.
    U->ReadInputRegisters(0, 1, [this](const TIdBytes &) { ++Dobre; });
    ASSERT_TRUE(CzekajAz([&] { return U->Kolejka() == 0; }, 10000));
    const TStatystykaLacza::TKopia s = Lacze->Statystyka().Kopia();
    // Transmissions are counted, not calls: one call goes out 1 + 2 times, and all three time out.
    EXPECT_EQ(s.Zapytania, 3u);
    EXPECT_EQ(s.Powtorzenia, 2u);
    EXPECT_EQ(s.TimeOuty, 3u);
    EXPECT_EQ(s.Odpowiedzi, 0u);
}

} // namespace
