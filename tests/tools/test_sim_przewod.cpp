// The emulated line's schedule, headless: character times and silences per rate, when a
// request is complete at the slave and when its reply has reached the master, and that a run
// of exchanges by a master that never keeps the line waiting ends at the limit the
// benchmarks compute. The line on a pty is checked for what it counts, never for its times.
#include "Crc16.h"
#include "SymPrzewod.h"
#include "Symulator.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct TStawka
{
    int Baud, Bity;
    qint64 ZnakNs, CiszaNs;
};

class SimPrzewodStawki : public ::testing::TestWithParam<TStawka>
{
};

TEST_P(SimPrzewodStawki, CharacterAndSilence)
{
    const TStawka s = GetParam();
    EXPECT_EQ(SymPrzewod::ZnakNs(s.Baud, s.Bity), s.ZnakNs);
    EXPECT_EQ(SymPrzewod::CiszaNs(s.Baud, s.Bity), s.CiszaNs);
    EXPECT_EQ(SymPrzewod::RamkaNs(1000, s.Baud, s.Bity),
              s.Baud > 0 ? (1000LL * s.Bity * 1000000000 + s.Baud / 2) / s.Baud : 0);
    EXPECT_EQ(SymPrzewod::GranicaNs(1000, 4, s.Baud, s.Bity),
              SymPrzewod::RamkaNs(1000, s.Baud, s.Bity) + 3 * s.CiszaNs) << "the silences between four frames";
    EXPECT_EQ(SymPrzewod::GranicaNs(100, 1, s.Baud, s.Bity), SymPrzewod::RamkaNs(100, s.Baud, s.Bity));
}

// 3.5 characters up to 19200 bit/s, the fixed 1750 us above.
INSTANTIATE_TEST_SUITE_P(Stawki, SimPrzewodStawki,
                         ::testing::Values(TStawka{9600, 11, 1145833, 4010417}, TStawka{9600, 10, 1041667, 3645833},
                                           TStawka{19200, 11, 572917, 2005208}, TStawka{19200, 10, 520833, 1822917},
                                           TStawka{38400, 11, 286458, 1750000}, TStawka{115200, 11, 95486, 1750000},
                                           TStawka{115200, 10, 86806, 1750000}, TStawka{0, 11, 0, 0}),
                         [](const auto &AInfo) {
                             return std::to_string(AInfo.param.Baud) + "_" + std::to_string(AInfo.param.Bity);
                         });

// A six-record read at 115200 8E1: 6 bytes out, 198 back.
TEST(SimPrzewod, OneExchangeAt115200)
{
    TSymHarmonogram h;
    h.Ustaw(115200, 11);
    const qint64 t0 = 5000000000;
    const qint64 zad = SymPrzewod::RamkaNs(6, 115200, 11);
    const qint64 odp = SymPrzewod::RamkaNs(198, 115200, 11);
    const qint64 gotowe = h.Zadanie(t0, 6);
    EXPECT_EQ(gotowe, t0 + zad + 1750000) << "complete after its last byte and the silence";
    const qint64 koniec = h.Odpowiedz(gotowe, 0, 198);
    EXPECT_EQ(koniec, gotowe + odp);
    EXPECT_EQ(h.WolneOd(), koniec + 1750000);

    // The device's reaction time (and a fault's delay) comes before the reply starts.
    TSymHarmonogram r;
    r.Ustaw(115200, 11);
    const qint64 g = r.Zadanie(t0, 6);
    EXPECT_EQ(r.Odpowiedz(g, 3000000, 198), g + 3000000 + odp);
}

// The next request: one sent too early starts after the silence, one sent late when it came.
TEST(SimPrzewod, NextRequestWaitsForTheSilenceOnly)
{
    struct TPrzypadek
    {
        const char *Nazwa;
        qint64 PoOdpowiedziNs; // when the master sent it, after the reply reached it
        bool Czeka;
    };
    const TPrzypadek przypadki[] = {
        {"at once", 0, true},
        {"within the silence", 1200000, true},
        {"exactly at its end", 1750000, true},
        {"late", 5000000, false},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        TSymHarmonogram h;
        h.Ustaw(115200, 11);
        const qint64 koniec = h.Odpowiedz(h.Zadanie(1000000000, 6), 0, 198);
        const qint64 wyslane = koniec + p.PoOdpowiedziNs;
        const qint64 start = p.Czeka ? koniec + 1750000 : wyslane;
        EXPECT_EQ(h.Zadanie(wyslane, 6), start + SymPrzewod::RamkaNs(6, 115200, 11) + 1750000);
    }
}

// A master that always sends within the silence gets the line's limit: the schedule and the
// benchmarks' limit are one computation.
TEST(SimPrzewod, BackToBackExchangesEndAtTheLimit)
{
    for (const auto &[baud, bity] : {std::pair{9600, 11}, std::pair{19200, 11}, std::pair{19200, 10},
                                     std::pair{57600, 11}, std::pair{115200, 11}}) {
        SCOPED_TRACE(baud);
        TSymHarmonogram h;
        h.Ustaw(baud, bity);
        const qint64 t0 = 1000000000;
        qint64 teraz = t0, bajty = 0, koniec = 0;
        const int n = 50;
        for (int i = 0; i < n; ++i) {
            const int zad = i % 3 == 0 ? 8 : 6; // previews between the memory reads
            const int odp = i % 3 == 0 ? 107 : 198;
            koniec = h.Odpowiedz(h.Zadanie(teraz, zad), 0, odp);
            teraz = koniec + 150000; // the master's turn-around, well inside the silence
            bajty += zad + odp;
        }
        // each frame's time is rounded to the nanosecond on its own, the limit's as one sum
        EXPECT_NEAR(static_cast<double>(koniec - t0),
                    static_cast<double>(SymPrzewod::GranicaNs(bajty, 2 * n, baud, bity)), 2.0 * n);
    }
}

// Without wire emulation nothing takes line time; a request is complete when it comes, even
// while a reply is pending, and the replies keep their order.
TEST(SimPrzewod, NoEmulationKeepsOnlyTheOrder)
{
    TSymHarmonogram h;
    h.Ustaw(0, 11);
    EXPECT_EQ(h.Zadanie(700, 8), 700);
    const qint64 a = h.Odpowiedz(700, 3000000, 107);
    EXPECT_EQ(a, 3000700);
    EXPECT_EQ(h.Zadanie(800, 8), 800);
    EXPECT_EQ(h.Odpowiedz(800, 0, 107), 3000700) << "never before the reply ahead of it";
    EXPECT_EQ(h.Zadanie(4000000, 8), 4000000);
}

// A master's retry sent while the slave still reacts (a reply later than its time-out): the
// line is quiet, so the retry goes out at once; its reply follows the pending one's silence.
TEST(SimPrzewod, RetryWhileTheSlaveStillReacts)
{
    const qint64 zad = SymPrzewod::RamkaNs(8, 19200, 11), odp = SymPrzewod::RamkaNs(107, 19200, 11);
    const qint64 cisza = SymPrzewod::CiszaNs(19200, 11);
    TSymHarmonogram h;
    h.Ustaw(19200, 11);
    const qint64 g1 = h.Zadanie(0, 8);
    const qint64 k1 = h.Odpowiedz(g1, 350000000, 107);
    EXPECT_EQ(k1, zad + cisza + 350000000 + odp);
    const qint64 ponowne = 320000000;
    const qint64 g2 = h.Zadanie(ponowne, 8);
    EXPECT_EQ(g2, ponowne + zad + cisza);
    EXPECT_EQ(h.Odpowiedz(g2, 350000000, 107), g2 + 350000000 + odp);
    // one sent after the first reply has started waits for its silence
    TSymHarmonogram j;
    j.Ustaw(19200, 11);
    const qint64 kj = j.Odpowiedz(j.Zadanie(0, 8), 350000000, 107);
    EXPECT_EQ(j.Zadanie(kj - odp / 2, 8), kj + cisza + zad + cisza);
}

// On a pty with the emulation on: every request and reply is counted, and so is every gap
// between a reply and the next request (the benchmarks' profile of a master's turn-around).
TEST(SimPrzewod, PtyLineCountsItsExchanges)
{
    TSymKonfig k;
    TSymLiniaKonfig l;
    l.Nazwa = QStringLiteral("W");
    l.Baud = 115200;
    l.BityZnaku = 11;
    TSymZasilaczKonfig z;
    z.Rodzina = TSymRodzina::EMBER;
    l.Zasilacze << z;
    k.Linie << l;
    TSymulator sim(k);
    const QString pty = sim.StartPty(0);
    ASSERT_FALSE(pty.isEmpty());
    const int fd = ::open(pty.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios t{};
    ASSERT_EQ(::tcgetattr(fd, &t), 0);
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
    const int n = 5;
    for (int i = 0; i < n; ++i) {
        QByteArray r = QByteArray::fromHex("014120000000");
        r[3] = static_cast<char>(3 * i);
        Modbus::ZapiszCrc(r);
        ASSERT_EQ(::write(fd, r.constData(), static_cast<size_t>(r.size())), r.size());
        QByteArray o;
        while (o.size() < 198) {
            pollfd p{fd, POLLIN, 0};
            ASSERT_GT(::poll(&p, 1, 10000), 0) << "reply " << i << " after " << o.size() << " bytes";
            char b[512];
            const ssize_t m = ::read(fd, b, sizeof b);
            ASSERT_GT(m, 0);
            o.append(b, static_cast<qsizetype>(m));
        }
        EXPECT_TRUE(Modbus::SprawdzCrc(o));
    }
    const TSymCzasyLinii c = sim.Czasy(0);
    EXPECT_EQ(c.Zadania, static_cast<quint64>(n));
    EXPECT_EQ(c.Odpowiedzi, static_cast<quint64>(n));
    EXPECT_EQ(c.Przerwy, static_cast<quint64>(n - 1));
    EXPECT_GT(c.PrzerwaNs, 0);
    sim.ZerujCzasy(0);
    EXPECT_EQ(sim.Czasy(0).Zadania, 0u);
    // after a fresh start the first request has no gap before it
    {
        QByteArray r = QByteArray::fromHex("014120000000");
        Modbus::ZapiszCrc(r);
        ASSERT_EQ(::write(fd, r.constData(), static_cast<size_t>(r.size())), r.size());
        QByteArray o;
        while (o.size() < 198) {
            pollfd p{fd, POLLIN, 0};
            ASSERT_GT(::poll(&p, 1, 10000), 0);
            char b[512];
            const ssize_t m = ::read(fd, b, sizeof b);
            ASSERT_GT(m, 0);
            o.append(b, static_cast<qsizetype>(m));
        }
    }
    const TSymCzasyLinii po = sim.Czasy(0);
    EXPECT_EQ(po.Zadania, 1u);
    EXPECT_EQ(po.Przerwy, 0u);
    ::close(fd);
}

} // namespace
