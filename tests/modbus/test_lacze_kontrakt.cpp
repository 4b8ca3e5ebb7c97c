// What every transport owes the devices on it, checked the same way over the serial link (the
// simulator on a pseudo-terminal), the TCP link (the simulator on loopback) and the in-memory
// line: each reply once, on the main thread, in queue order; a silent device reported as a
// time-out after its retransmissions, a bad CRC counted; a link stopped with a request on the
// wire ends without delivering it, long before the request's own time-out.
#include "LiniaSym.h"
#include "MbLaczeCom.h"
#include "MbLaczeTcp.h"
#include "PortySzeregowe.h"
#include "SkryptLacze.h"
#include "Symulator.h"

#include "CzekajAz.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using TestWspolne::CzekajAz;

enum class TTransport { Szeregowe, Tcp, Pamiec };

const char *Nazwa(TTransport ATyp)
{
    switch (ATyp) {
    case TTransport::Szeregowe:
        return "Serial";
    case TTransport::Tcp:
        return "Tcp";
    case TTransport::Pamiec:
        return "InMemory";
    }
    return "?";
}

constexpr quint8 KPortCom = 7; // COM8, mapped onto the simulator's pty

TSymZasilaczKonfig Zasilacz()
{
    TSymZasilaczKonfig z;
    z.Adres = 1;
    z.Rodzina = TSymRodzina::EMBER;
    return z;
}

TSymKonfig Flota()
{
    TSymKonfig k;
    TSymLiniaKonfig l;
    l.Nazwa = QStringLiteral("A");
    l.Zasilacze << Zasilacz();
    k.Linie << l;
    return k;
}

// One link of the transport under test with one supply (address 1) behind it.
class TStanowisko
{
public:
    TStanowisko(TTransport ATyp, quint32 ATimeOut, quint8 APowtorz) : FTyp(ATyp), FSim(Flota())
    {
        Master.SetFabrykaOknaInfo([](TMbUrzadzenie *) { return new TOknoTestowe(); });
        switch (ATyp) {
        case TTransport::Szeregowe: {
            const QString pty = FSim.StartPty(0);
            if (pty.isEmpty())
                return;
            auto &mapa = TPortySzeregowe::Instancja();
            mapa.UsunNadpisania();
            mapa.SetRegulaDomyslna(false);
            mapa.UstawNadpisanie(KPortCom, pty);
            Lacze = Master.UtworzLacze(KPortCom, 0, 115200, ATimeOut, nullptr);
            break;
        }
        case TTransport::Tcp: {
            const quint16 port = FSim.StartTcp(0, 0);
            if (port == 0)
                return;
            Lacze = Master.UtworzLacze(QStringLiteral("127.0.0.1"), port, 2023, ATimeOut, nullptr);
            break;
        }
        case TTransport::Pamiec: {
            FLinia = std::make_unique<TestWspolne::TLiniaSym>(&Master, 500000000.0, ATimeOut);
            FLinia->Dodaj(Zasilacz());
            Lacze = FLinia.get();
            break;
        }
        }
        Lacze->SetPowtorz(APowtorz);
        Lacze->SetPrzerwa(0);
        Lacze->OnKoniec = [this](TMbLacze *) { ++Konce; };
        U = std::make_unique<TMbUrzadzenie>(&Master, 1);
        Lacze->PodlaczUrzadzenie(U.get());
        // A device with a handler keeps retrying while its handler says nothing; this one gives
        // the request up at the first report, as a window's cancel does.
        U->OnErrTimeout = [this](TMbUrzadzenie *AU) {
            ++TimeOuty;
            AU->SetAdres(AU->Adres());
        };
        U->OnErrDane = [this](TMbUrzadzenie *AU) {
            ++BledyDanych;
            AU->SetAdres(AU->Adres());
        };
        U->OnErrException = [this](TMbLacze *, const QString &) { ++Wyjatki; };
    }
    ~TStanowisko()
    {
        U.reset();
        Master.ZatrzymajWszystko(10000);
        FLinia.reset();
        if (FTyp == TTransport::Szeregowe) {
            TPortySzeregowe::Instancja().UsunNadpisania();
            TPortySzeregowe::Instancja().SetRegulaDomyslna(true);
        }
    }

    void Usterka(const TSymUsterka &AU)
    {
        if (FLinia)
            FLinia->UstawUsterke(AU);
        else
            FSim.UstawUsterke(0, 1, AU);
    }

    TStatystykaLacza::TKopia Licznik() const { return Lacze->Statystyka().Kopia(); }

    TMbMaster Master;
    TMbLacze *Lacze = nullptr;
    std::unique_ptr<TMbUrzadzenie> U;
    int TimeOuty = 0, BledyDanych = 0, Wyjatki = 0, Konce = 0;

private:
    TTransport FTyp;
    TSymulator FSim;
    std::unique_ptr<TestWspolne::TLiniaSym> FLinia;
};

class KontraktLacza : public ::testing::TestWithParam<TTransport>
{
};

TEST_P(KontraktLacza, EveryReplyOnceOnTheMainThreadInQueueOrder)
{
    TStanowisko s(GetParam(), 2000, 1);
    ASSERT_NE(s.Lacze, nullptr);
    struct TOdebrana
    {
        int Numer;
        int Dlugosc;
        bool NaGlownym;
    };
    std::vector<TOdebrana> odebrane;
    constexpr int KIle = 12;
    // Queued at once: the link serves them one after another; each asks for a different count.
    for (int i = 0; i < KIle; ++i)
        s.U->ReadInputRegisters(0, quint16(i + 1), [&odebrane, i](const TIdBytes &r) {
            odebrane.push_back({i, int(r.size()), QThread::currentThread() == QCoreApplication::instance()->thread()});
        });
    ASSERT_TRUE(CzekajAz([&] { return int(odebrane.size()) >= KIle && s.U->Kolejka() == 0; }, 20000));
    // A few more turns of the loop: nothing arrives twice.
    CzekajAz([] { return false; }, 200);
    ASSERT_EQ(int(odebrane.size()), KIle);
    for (int i = 0; i < KIle; ++i) {
        EXPECT_EQ(odebrane[i].Numer, i);
        EXPECT_EQ(odebrane[i].Dlugosc, 5 + 2 * (i + 1)) << i;
        EXPECT_TRUE(odebrane[i].NaGlownym) << i;
    }
    const auto l = s.Licznik();
    EXPECT_EQ(l.Zapytania, quint64(KIle));
    EXPECT_EQ(l.Odpowiedzi, quint64(KIle));
    EXPECT_EQ(l.Powtorzenia, 0u);
    EXPECT_EQ(s.TimeOuty + s.BledyDanych + s.Wyjatki, 0);
}

// One read against a fault: what is counted and which event the device hears.
struct TPrzypadekUsterki
{
    const char *Nazwa;
    bool Cisza, ZlyCrc;
    quint8 Powtorz;
    quint64 Zapytania, Powtorzenia, Odpowiedzi, TimeOuty, BledyCrc;
    int Odebrane, ZdarzeniaTimeOut, ZdarzeniaDanych;
};

const TPrzypadekUsterki KUsterki[] = {
    {"Good", false, false, 2, 1, 0, 1, 0, 0, 1, 0, 0},
    {"SilentAfterRetries", true, false, 2, 3, 2, 0, 3, 0, 0, 1, 0},
    {"BadCrcAfterRetries", false, true, 1, 2, 1, 0, 0, 2, 0, 0, 1},
};

class KontraktUsterki : public ::testing::TestWithParam<std::tuple<TTransport, TPrzypadekUsterki>>
{
};

TEST_P(KontraktUsterki, CountedAndReportedOnce)
{
    const auto &[typ, p] = GetParam();
    TStanowisko s(typ, 200, p.Powtorz);
    ASSERT_NE(s.Lacze, nullptr);
    TSymUsterka u;
    u.Cisza = p.Cisza;
    u.ZlyCrc = p.ZlyCrc;
    s.Usterka(u);
    int odebrane = 0;
    s.U->ReadInputRegisters(0, 2, [&odebrane](const TIdBytes &) { ++odebrane; });
    ASSERT_TRUE(CzekajAz([&] { return odebrane + s.TimeOuty + s.BledyDanych > 0 && s.U->Kolejka() == 0; }, 20000))
        << "sent " << s.Licznik().Zapytania << ", time-outs " << s.Licznik().TimeOuty << ", CRC " << s.Licznik().BledyCrc
        << ", queued " << s.U->Kolejka();
    CzekajAz([] { return false; }, 200);
    const auto l = s.Licznik();
    EXPECT_EQ(l.Zapytania, p.Zapytania);
    EXPECT_EQ(l.Powtorzenia, p.Powtorzenia);
    EXPECT_EQ(l.Odpowiedzi, p.Odpowiedzi);
    EXPECT_EQ(l.TimeOuty, p.TimeOuty);
    EXPECT_EQ(l.BledyCrc, p.BledyCrc);
    EXPECT_EQ(l.BledyLacza, 0u);
    EXPECT_EQ(odebrane, p.Odebrane);
    EXPECT_EQ(s.TimeOuty, p.ZdarzeniaTimeOut);
    EXPECT_EQ(s.BledyDanych, p.ZdarzeniaDanych);
    EXPECT_EQ(s.Wyjatki, 0);
}

// A link asked to end with a request on the wire: a device that never answers (the reply's
// time-out is far away) and one whose reply comes while the link is going.
struct TPrzypadekKonca
{
    const char *Nazwa;
    bool Cisza;
    int OpoznienieMs;
};

const TPrzypadekKonca KKonce[] = {
    {"SilentDevice", true, 0},
    {"ReplyWhileEnding", false, 300},
};

class KontraktKonca : public ::testing::TestWithParam<std::tuple<TTransport, TPrzypadekKonca>>
{
};

TEST_P(KontraktKonca, EndsCleanlyWithoutWaitingForTheTimeOut)
{
    const auto &[typ, p] = GetParam();
    TStanowisko s(typ, 60000, 0);
    ASSERT_NE(s.Lacze, nullptr);
    // Open and warm first, so that the request below is the one on the wire.
    int odebrane = 0;
    s.U->ReadInputRegisters(0, 1, [&odebrane](const TIdBytes &) { ++odebrane; });
    ASSERT_TRUE(CzekajAz([&] { return odebrane == 1; }, 20000));
    TSymUsterka u;
    u.Cisza = p.Cisza;
    u.OpoznienieMs = p.OpoznienieMs;
    s.Usterka(u);
    s.U->ReadInputRegisters(0, 1, [&odebrane](const TIdBytes &) { ++odebrane; });
    ASSERT_TRUE(CzekajAz([&] { return s.Licznik().Zapytania == 2; }, 20000));

    s.Lacze->OdlaczUrzadzenie(s.U.get()); // the last device: the link is asked to end
    EXPECT_TRUE(s.Lacze->Konczy());
    // Far less than the 60 s time-out: the wait for the reply is cut short.
    EXPECT_TRUE(s.Lacze->CzekajNaKoniec(20000));
    EXPECT_FALSE(s.Lacze->Zyje());
    CzekajAz([] { return false; }, 100);
    EXPECT_EQ(s.Konce, 1);
    EXPECT_EQ(odebrane, 1) << "the reply to a detached device is dropped";
    EXPECT_EQ(s.TimeOuty + s.BledyDanych + s.Wyjatki, 0);
}

const TTransport KTransporty[] = {TTransport::Szeregowe, TTransport::Tcp, TTransport::Pamiec};

INSTANTIATE_TEST_SUITE_P(Lacza, KontraktLacza, ::testing::ValuesIn(KTransporty),
                         [](const auto &AInfo) { return std::string(Nazwa(AInfo.param)); });
INSTANTIATE_TEST_SUITE_P(Lacza, KontraktUsterki, ::testing::Combine(::testing::ValuesIn(KTransporty), ::testing::ValuesIn(KUsterki)),
                         [](const auto &AInfo) {
                             return std::string(Nazwa(std::get<0>(AInfo.param))) + "_" + std::get<1>(AInfo.param).Nazwa;
                         });
INSTANTIATE_TEST_SUITE_P(Lacza, KontraktKonca, ::testing::Combine(::testing::ValuesIn(KTransporty), ::testing::ValuesIn(KKonce)),
                         [](const auto &AInfo) {
                             return std::string(Nazwa(std::get<0>(AInfo.param))) + "_" + std::get<1>(AInfo.param).Nazwa;
                         });

} // namespace
