// A peer that floods the TCP link with bytes and never answers: the stale input the link drops
// before each request and after each failure is bounded, so every attempt still ends, the
// device hears of it, and the link stops when asked.
#include "CzekajAz.h"

#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "MbUrzadzenie.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Listens on a free loopback port; whoever connects gets bytes as fast as it takes them.
class TZalew
{
public:
    TZalew()
    {
        FGniazdo = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof(a);
        if (FGniazdo < 0 || ::bind(FGniazdo, reinterpret_cast<sockaddr *>(&a), n) != 0 || ::listen(FGniazdo, 4) != 0
            || ::getsockname(FGniazdo, reinterpret_cast<sockaddr *>(&a), &n) != 0)
            return;
        FPort = ntohs(a.sin_port);
        FWatek = std::thread([this] { Pracuj(); });
    }
    ~TZalew()
    {
        FKoniec.store(true);
        if (FWatek.joinable())
            FWatek.join();
        if (FGniazdo >= 0)
            ::close(FGniazdo);
    }
    quint16 Port() const { return FPort; }
    quint64 Wyslane() const { return FWyslane.load(); }

private:
    void Pracuj()
    {
        const std::vector<char> smieci(64 * 1024, '\x5A');
        std::vector<int> klienci;
        while (!FKoniec.load()) {
            pollfd p{FGniazdo, POLLIN, 0};
            if (::poll(&p, 1, klienci.empty() ? 20 : 0) > 0) {
                const int k = ::accept4(FGniazdo, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (k >= 0)
                    klienci.push_back(k);
            }
            for (const int k : klienci) {
                pollfd w{k, POLLOUT, 0};
                if (::poll(&w, 1, 5) <= 0)
                    continue;
                const ssize_t n = ::send(k, smieci.data(), smieci.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n > 0)
                    FWyslane += quint64(n);
            }
        }
        for (const int k : klienci)
            ::close(k);
    }

    int FGniazdo = -1;
    quint16 FPort = 0;
    std::atomic<bool> FKoniec{false};
    std::atomic<quint64> FWyslane{0};
    std::thread FWatek;
};

TEST(LaczeTcpZalew, EveryAttemptEndsAndTheLinkStopsWhenAsked)
{
    TZalew zalew;
    ASSERT_NE(zalew.Port(), 0);
    auto master = std::make_unique<TMbMaster>();
    TMbLaczeTcp *l = master->UtworzLacze(QStringLiteral("127.0.0.1"), zalew.Port(), 2023, 300, nullptr);
    ASSERT_NE(l, nullptr);
    l->SetPowtorz(1);
    TMbUrzadzenie u(master.get(), 1);
    int bledy = 0;
    // Every failed request is asked again, so the link is always busy with the flood.
    const auto pytaj = [&u] { u.ReadInputRegisters(0, 10, [](const TIdBytes &) {}); };
    u.OnErrTimeout = [&](TMbUrzadzenie *) { ++bledy; };
    u.OnErrDane = [&](TMbUrzadzenie *) { ++bledy; };
    u.OnErrException = [&](TMbLacze *, const QString &) { ++bledy; };
    ASSERT_TRUE(master->PodlaczUrzadzenie(&u, QStringLiteral("127.0.0.1"), zalew.Port()));
    pytaj();
    pytaj();

    // The old clearing loop never came back from a flood: no attempt ever ended.
    EXPECT_TRUE(TestWspolne::CzekajAz([&] { return bledy >= 5; }, 30000)) << bledy << " failed attempts reported";
    EXPECT_GT(zalew.Wyslane(), 0u);

    u.OnErrTimeout = nullptr;
    u.OnErrDane = nullptr;
    u.OnErrException = nullptr;
    l->OdlaczUrzadzenie(&u);
    EXPECT_TRUE(l->CzekajNaKoniec(15000)) << "the link did not stop while the peer flooded it";
    EXPECT_TRUE(master->ZatrzymajWszystko(15000));
}

} // namespace
