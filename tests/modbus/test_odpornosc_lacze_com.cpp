// A serial link whose time-out came from a settings file far beyond any line's need, on a line
// that never answers: the program must still stop at once.
#include "MbLaczeCom.h"
#include "MbMaster.h"
#include "MbUrzadzenie.h"
#include "PortySzeregowe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

class DlugiTimeout : public ::testing::TestWithParam<quint32>
{
};

TEST_P(DlugiTimeout, SilentLineDoesNotHoldUpTheStop)
{
    // The far end of a pseudo-terminal that nobody answers on.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    constexpr quint8 KPort = 196; // COM197
    TPortySzeregowe::Instancja().UstawNadpisanie(KPort, QString::fromLocal8Bit(ptsname(master)));

    auto *m = new TMbMaster;
    TMbLaczeCom *l = m->UtworzLacze(KPort, 0, 19200, GetParam(), nullptr);
    ASSERT_NE(l, nullptr);
    l->SetPowtorz(0);
    auto *u = new TMbUrzadzenie(m, 1);
    ASSERT_TRUE(m->PodlaczUrzadzenie(u, KPort));
    u->OnErrTimeout = [](TMbUrzadzenie *) {};
    u->ReadInputRegisters(0, 1, [](const TIdBytes &) {});

    // Wait until the request is on the line: the link now waits for the reply.
    pollfd p{master, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 5000), 1) << "the request never went out";
    char bufor[64];
    ASSERT_GT(::read(master, bufor, sizeof bufor), 0);

    QElapsedTimer t;
    t.start();
    delete u;
    EXPECT_TRUE(m->ZatrzymajWszystko(5000)) << "the link thread is still waiting for the reply";
    std::printf("stopped %lld ms after the request went out (time-out %u ms)\n", static_cast<long long>(t.elapsed()),
                GetParam());
    delete m;
    ::close(master);
    TPortySzeregowe::Instancja().UstawNadpisanie(KPort, QString());
}

INSTANTIATE_TEST_SUITE_P(Lacze, DlugiTimeout, ::testing::Values(600000u, 0xFFFFFFFFu));

} // namespace
