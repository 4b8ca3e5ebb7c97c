// The TCP link's connection life cycle against the kernel's own sockets on 127.0.0.1: refused
// and unresolvable endpoints, a converter that accepts and never answers, the idle disconnect
// and reconnection, a connect that never completes, and the error texts.
#include "SkryptLacze.h"

#include "Modbus.h"
#include "WatekTcp.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace {

const QString KHost = QStringLiteral("127.0.0.1");

// A port on 127.0.0.1: bound only (connections refused), listening, or listening with its
// backlog filled, so that a new connection never completes.
class TGniazdoTestowe
{
public:
    enum TRodzaj { gtOdmawia, gtSlucha, gtCzarnaDziura };

    explicit TGniazdoTestowe(TRodzaj ARodzaj)
    {
        FNasluch = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(FNasluch, reinterpret_cast<sockaddr *>(&a), sizeof(a));
        socklen_t n = sizeof(a);
        ::getsockname(FNasluch, reinterpret_cast<sockaddr *>(&a), &n);
        Port = ntohs(a.sin_port);
        if (ARodzaj == gtOdmawia)
            return;
        ::listen(FNasluch, ARodzaj == gtCzarnaDziura ? 0 : 8);
        if (ARodzaj == gtCzarnaDziura)
            Zapelnij();
    }
    ~TGniazdoTestowe()
    {
        for (int g : FInne)
            ::close(g);
        for (int g : Przyjete)
            ::close(g);
        ::close(FNasluch);
    }
    // Fills the accept queue (a backlog of 0 holds one connection): later SYNs are dropped.
    void Zapelnij()
    {
        const int g = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(Port);
        ::connect(g, reinterpret_cast<sockaddr *>(&a), sizeof(a));
        FInne.push_back(g);
    }
    // Waits for the next connection, running main-thread events meanwhile.
    int Przyjmij(int AMs = 5000)
    {
        int g = -1;
        CzekajAz([&] {
            pollfd p{FNasluch, POLLIN, 0};
            if (::poll(&p, 1, 0) > 0)
                g = ::accept4(FNasluch, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            return g >= 0;
        }, AMs);
        if (g >= 0)
            Przyjete.push_back(g);
        return g;
    }
    bool CzekaPolaczenie() const
    {
        pollfd p{FNasluch, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }
    // Reads exactly AIlosc bytes from a connection, running events meanwhile.
    static QByteArray Czytaj(int AG, int AIlosc, int AMs = 5000)
    {
        QByteArray w;
        CzekajAz([&] {
            char b[256];
            const ssize_t n = ::recv(AG, b, std::min<size_t>(sizeof(b), static_cast<size_t>(AIlosc - w.size())), MSG_DONTWAIT);
            if (n > 0)
                w.append(b, n);
            return w.size() >= AIlosc || n == 0;
        }, AMs);
        return w;
    }
    // The peer has closed the connection (whatever it sent before is dropped).
    static bool Zamkniete(int AG, int AMs)
    {
        return CzekajAz([&] {
            char b[256];
            const ssize_t n = ::recv(AG, b, sizeof(b), MSG_DONTWAIT);
            return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        }, AMs);
    }
    // Everything received so far, without waiting; false once the peer has closed.
    static bool Otwarte(int AG, QByteArray *AOdebrane = nullptr)
    {
        for (;;) {
            char b[256];
            const ssize_t n = ::recv(AG, b, sizeof(b), MSG_DONTWAIT);
            if (n > 0) {
                if (AOdebrane)
                    AOdebrane->append(b, n);
                continue;
            }
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }

    quint16 Port = 0;
    std::vector<int> Przyjete;

private:
    int FNasluch = -1;
    std::vector<int> FInne;
};

class LaczeTcpPolaczenie : public ::testing::Test
{
protected:
    LaczeTcpPolaczenie() { Master.SetFabrykaOknaInfo([](TMbUrzadzenie *) { return new TOknoTestowe(); }); }
    ~LaczeTcpPolaczenie() override
    {
        Odpytywanie.stop();
        Urzadzenia.clear();
        EXPECT_TRUE(Master.ZatrzymajWszystko(5000));
    }

    TMbLaczeTcp *Lacze(const QString &AHost, quint16 APort, quint32 ATimeout, quint8 APowtorz)
    {
        TMbLaczeTcp *k = Master.UtworzLacze(AHost, APort, 2023, ATimeout, nullptr);
        k->SetPowtorz(APowtorz);
        return k;
    }
    TMbUrzadzenie *Urzadzenie(TMbLacze *ALacze, quint8 AAdres = 1)
    {
        Urzadzenia.push_back(std::make_unique<TMbUrzadzenie>(&Master, AAdres));
        TMbUrzadzenie *u = Urzadzenia.back().get();
        ALacze->PodlaczUrzadzenie(u);
        u->OnErrTimeout = [this](TMbUrzadzenie *) { Dziennik << QStringLiteral("timeout"); };
        u->OnErrDane = [this](TMbUrzadzenie *) { Dziennik << QStringLiteral("dane"); };
        u->OnErrException = [this](TMbLacze *, const QString &m) { Dziennik << m; };
        return u;
    }
    void Odpytuj(TMbUrzadzenie *AU)
    {
        QObject::connect(&Odpytywanie, &QTimer::timeout, [AU] {
            if (AU->Kolejka() == 0)
                AU->ReadInputRegisters(0, 1, nullptr);
        });
        Odpytywanie.start(20);
    }
    QStringList Wyjatki() const
    {
        QStringList w = Dziennik;
        w.removeAll(QStringLiteral("timeout"));
        return w;
    }
    std::string Opis() const { return Dziennik.join(QStringLiteral(" | ")).toStdString(); }

    TMbMaster Master;
    std::vector<std::unique_ptr<TMbUrzadzenie>> Urzadzenia;
    QStringList Dziennik;
    QTimer Odpytywanie;
};

TEST(BledyGniazd, WinsockNumbersAndTextsAsTheStatusWindowExpectsThem)
{
    const struct
    {
        int Errno;
        const char *Tekst;
    } przypadki[] = {
        {ECONNREFUSED, "Socket Error # 10061\r\nConnection refused."},
        {ETIMEDOUT, "Socket Error # 10060\r\nConnection timed out."},
        {ECONNRESET, "Socket Error # 10054\r\nConnection reset by peer."},
        {ECONNABORTED, "Socket Error # 10053\r\nSoftware caused connection abort."},
        {EHOSTUNREACH, "Socket Error # 10065\r\nNo route to host."},
        {ENETUNREACH, "Socket Error # 10065\r\nNo route to host."},
        {EACCES, "Socket Error # 10013\r\nPermission denied."},
        {EPIPE, "Socket Error # 10054\r\nConnection reset by peer."},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(Modbus::TekstBleduGniazda(p.Errno).toStdString(), p.Tekst) << p.Errno;
    EXPECT_EQ(Modbus::TekstBleduWinsock(11001).toStdString(), "Socket Error # 11001\r\nHost not found.");
    // Nothing Winsock knows: the number and the system's own words, still in the same shape.
    EXPECT_TRUE(Modbus::TekstBleduGniazda(ENOMEM).startsWith(QStringLiteral("Socket Error # %1\r\n").arg(ENOMEM)));
}

// First transmission: the connect fails with the client's error. Later: "10054" starts a
// background attempt, whose failure the next transmission reports, and so on in turn.
struct TNieosiagalny
{
    const char *Nazwa;
    QString Blad;
};

// The case's name alone: the default printer dumps the object's bytes, pointers included,
// into the test's name.
void PrintTo(const TNieosiagalny &AP, std::ostream *AS)
{
    *AS << AP.Nazwa;
}

class LaczeTcpNieosiagalne : public LaczeTcpPolaczenie, public ::testing::WithParamInterface<TNieosiagalny>
{
};

TEST_P(LaczeTcpNieosiagalne, StoredErrorAndBackgroundReconnectionInTurn)
{
    TGniazdoTestowe odmawia(TGniazdoTestowe::gtOdmawia);
    const bool nazwa = QByteArray(GetParam().Nazwa) == "nazwa";
    // A label longer than DNS allows: the lookup fails here, without a query leaving the machine.
    const QString host = nazwa ? QString(64, QLatin1Char('a')) + QStringLiteral(".invalid") : KHost;
    TMbLaczeTcp *k = Lacze(host, nazwa ? 2101 : odmawia.Port, 200, 0);
    TMbUrzadzenie *u = Urzadzenie(k);
    Odpytuj(u);
    ASSERT_TRUE(CzekajAz([&] { return Wyjatki().size() >= 3; }, 10000)) << Opis();
    const QString &blad = GetParam().Blad;
    // The first cause stays until a reply comes; the "connection missing" of the attempts that
    // follow a refused one does not replace it.
    EXPECT_EQ(Wyjatki().mid(0, 3), (QStringList{blad, blad, blad})) << Opis();
    EXPECT_FALSE(Dziennik.contains(QStringLiteral("timeout")));
    // The don't-ask periods in between showed their progress in the status window.
    const auto &postepy = static_cast<TOknoTestowe *>(u->OknoInfo())->Postepy;
    EXPECT_TRUE(std::any_of(postepy.begin(), postepy.end(), [](int x) { return x > 0 && x < 100; }));
}

INSTANTIATE_TEST_SUITE_P(
    Punkty, LaczeTcpNieosiagalne,
    ::testing::Values(TNieosiagalny{"odmowa", QStringLiteral("Socket Error # 10061\r\nConnection refused.")},
                      TNieosiagalny{"nazwa", QStringLiteral("Socket Error # 11001\r\nHost not found.")}),
    [](const ::testing::TestParamInfo<TNieosiagalny> &i) { return std::string(i.param.Nazwa); });

TEST_F(LaczeTcpPolaczenie, ConverterThatNeverAnswersGivesTimeOutsAndKeepsTheConnection)
{
    TGniazdoTestowe konwerter(TGniazdoTestowe::gtSlucha);
    TMbLaczeTcp *k = Lacze(KHost, konwerter.Port, 100, 1);
    TMbUrzadzenie *u = Urzadzenie(k, 7);
    Odpytuj(u);
    const int g = konwerter.Przyjmij();
    ASSERT_GE(g, 0);
    ASSERT_TRUE(CzekajAz([&] { return Dziennik.count(QStringLiteral("timeout")) >= 3; }, 10000)) << Opis();
    EXPECT_TRUE(Wyjatki().isEmpty()) << Opis();

    QByteArray odebrane;
    EXPECT_TRUE(TGniazdoTestowe::Otwarte(g, &odebrane));
    EXPECT_FALSE(konwerter.CzekaPolaczenie());
    // Whole requests, one after another: 2 transmissions per time-out.
    ASSERT_GE(odebrane.size(), 6 * 8);
    ASSERT_EQ(odebrane.size() % 8, 0);
    for (int i = 0; i < odebrane.size(); i += 8) {
        const QByteArray r = odebrane.mid(i, 8);
        EXPECT_EQ(r.left(6), QByteArray::fromHex("070400000001"));
        EXPECT_TRUE(Modbus::SprawdzCrc(r));
    }
}

TEST_F(LaczeTcpPolaczenie, IdleLinkDisconnectsAndTheNextRequestIsSentOnceReconnected)
{
    TGniazdoTestowe konwerter(TGniazdoTestowe::gtSlucha);
    TMbLaczeTcp *k = Lacze(KHost, konwerter.Port, 500, 5);
    TMbUrzadzenie *u = Urzadzenie(k);
    u->SetPodgladOkres(100);
    int odpowiedzi = 0;

    u->ReadInputRegisters(3, 1, [&](const TIdBytes &) { ++odpowiedzi; });
    const int g1 = konwerter.Przyjmij();
    ASSERT_GE(g1, 0);
    const QByteArray r1 = TGniazdoTestowe::Czytaj(g1, 8);
    ASSERT_EQ(r1.size(), 8);
    ASSERT_EQ(::send(g1, PoprawnaOdpowiedz(r1).constData(), 7, MSG_NOSIGNAL), 7);
    ASSERT_TRUE(CzekajAz([&] { return odpowiedzi == 1; }));

    // Three preview periods without a request.
    ASSERT_TRUE(TGniazdoTestowe::Zamkniete(g1, 5000));

    u->ReadInputRegisters(4, 1, [&](const TIdBytes &) { ++odpowiedzi; });
    const int g2 = konwerter.Przyjmij();
    ASSERT_GE(g2, 0);
    const QByteArray r2 = TGniazdoTestowe::Czytaj(g2, 8);
    ASSERT_EQ(r2.size(), 8);
    EXPECT_EQ(r2.left(6), QByteArray::fromHex("010400040001"));
    ASSERT_EQ(::send(g2, PoprawnaOdpowiedz(r2).constData(), 7, MSG_NOSIGNAL), 7);
    ASSERT_TRUE(CzekajAz([&] { return odpowiedzi == 2; }));
    // The same request went out once reconnected: nothing reached the device's events.
    EXPECT_TRUE(Dziennik.isEmpty()) << Opis();
}

TEST_F(LaczeTcpPolaczenie, ConnectThatNeverCompletesEndsAtTheConnectTimeOut)
{
    TGniazdoTestowe dziura(TGniazdoTestowe::gtCzarnaDziura);
    TMbLaczeTcp *k = Lacze(KHost, dziura.Port, 200, 0);
    k->SetCzasPolaczenia(300);
    TMbUrzadzenie *u = Urzadzenie(k);
    u->ReadInputRegisters(0, 1, nullptr);
    ASSERT_TRUE(CzekajAz([&] { return !Dziennik.isEmpty(); }, 10000));
    EXPECT_EQ(Dziennik.first(), QStringLiteral("Socket Error # 10060\r\nConnection timed out."));
}

// Program end or a closed window while the link thread waits for a connection that never
// comes: nobody waits the connect time-out.
TEST_F(LaczeTcpPolaczenie, StoppingDuringTheFirstConnectReturnsPromptly)
{
    TGniazdoTestowe dziura(TGniazdoTestowe::gtCzarnaDziura);
    TMbLaczeTcp *k = Lacze(KHost, dziura.Port, 200, 0);
    ASSERT_EQ(k->CzasPolaczenia(), TMbLaczeTcp::KCzasPolaczeniaDomyslny);
    TMbUrzadzenie *u = Urzadzenie(k);
    u->ReadInputRegisters(0, 1, nullptr);
    Przetwarzaj(200); // the link thread is in its connect now
    QElapsedTimer zegar;
    zegar.start();
    Urzadzenia.clear();
    EXPECT_TRUE(Master.ZatrzymajWszystko(static_cast<int>(TMbLaczeTcp::KCzasPolaczeniaDomyslny / 4)));
    EXPECT_LT(zegar.elapsed(), TMbLaczeTcp::KCzasPolaczeniaDomyslny / 4);
    EXPECT_TRUE(Dziennik.isEmpty()) << Opis(); // the detached device hears nothing
}

// The converter drops the connection and then stops completing new ones: the background
// attempt hangs in its connect when the link is destroyed.
TEST_F(LaczeTcpPolaczenie, DestroyingTheLinkDuringABackgroundAttemptEndsTheAttemptWithIt)
{
    TGniazdoTestowe konwerter(TGniazdoTestowe::gtCzarnaDziura);
    // The filler connection takes the one place of the queue: accept it, so that the link gets in.
    ASSERT_GE(konwerter.Przyjmij(), 0);
    auto k = std::make_unique<TMbLaczeTcp>(&Master, KHost, konwerter.Port, 2023, 200);
    k->SetPowtorz(0);
    auto u = std::make_unique<TMbUrzadzenie>(&Master, 1);
    k->PodlaczUrzadzenie(u.get());
    u->OnErrTimeout = [this](TMbUrzadzenie *) { Dziennik << QStringLiteral("timeout"); };
    u->OnErrException = [this](TMbLacze *, const QString &m) { Dziennik << m; };
    Odpytuj(u.get());

    const int g = konwerter.Przyjmij();
    ASSERT_GE(g, 0);
    konwerter.Zapelnij(); // from now on connections never complete
    ::shutdown(g, SHUT_RDWR);
    ASSERT_TRUE(CzekajAz([&] { return Dziennik.contains(QStringLiteral("10054")); }, 10000)) << Opis();
    ASSERT_TRUE(k->ProbujePolaczyc());
    ASSERT_EQ(TWatekTcp::Istniejace(), 1);
    // Once the 2000 ms after "10054" are over, the link finds the attempt still running and
    // keeps away for 5000 ms.
    ASSERT_TRUE(CzekajAz([&] { return k->NiePytaj() > 2000; }, 5000));
    EXPECT_TRUE(k->ProbujePolaczyc());

    QElapsedTimer zegar;
    zegar.start();
    Odpytywanie.stop();
    u.reset();
    k.reset();
    EXPECT_LT(zegar.elapsed(), TMbLaczeTcp::KCzasPolaczeniaDomyslny / 4);
    EXPECT_EQ(TWatekTcp::Istniejace(), 0);
    Przetwarzaj(50); // the attempt's end handler, had it stayed queued, would run on a freed link here
}

} // namespace
