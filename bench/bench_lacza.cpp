// Link throughput, side by side with a peer in the same run:
//  - the serial link against a libmodbus master, both reading from one libmodbus RTU slave on a
//    pseudo-terminal, batches alternating (which side goes first alternates too);
//  - the TCP link against a minimal blocking client (write the frame, read the reply) on one
//    socket, both reading from the embedded simulator on loopback.
// A pty and loopback carry bytes with no line timing, so what is compared is the software
// between two requests: queue, link thread, hand-over to the main thread, callback.
#include "BenchSymulator.h"
#include "BenchWspolne.h"

#include "Modbus.h"
#include "PortySzeregowe.h"
#include "SlaveLibmodbus.h"
#include "Symulator.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <memory>
#include <modbus.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr quint8 KPortCom = 2; // COM3, mapped onto the slave's pty

// VANTREL_BENCH_TYLKO_VANTREL=1: Vantrel's side alone, for counting its system calls and thread
// switches per request with perf (no figure is written).
bool TylkoVantrel()
{
    return qEnvironmentVariableIntValue("VANTREL_BENCH_TYLKO_VANTREL") == 1;
}

// N reads through a device's queue, each queued by the previous one's callback (one request in
// flight, as the libmodbus loop has). Seconds, or -1 when a reply was missing.
double CzytajVantrel(TMbUrzadzenie *AU, quint16 AIlosc, int AN)
{
    int zostalo = AN;
    int bledy = 0;
    std::function<void(const TIdBytes &)> cb;
    cb = [&](const TIdBytes &r) {
        if (r.size() != 5 + 2 * AIlosc)
            ++bledy;
        if (--zostalo > 0)
            AU->ReadInputRegisters(0, AIlosc, cb);
    };
    QElapsedTimer t;
    t.start();
    AU->ReadInputRegisters(0, AIlosc, cb);
    const bool ok = Bench::Czekaj([&] { return zostalo <= 0; }, 60000);
    const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
    return ok && bledy == 0 ? s : -1.0;
}

double CzytajLibmodbus(modbus_t *ACtx, quint16 AIlosc, int AN)
{
    uint16_t rej[125];
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < AN; ++i)
        if (modbus_read_input_registers(ACtx, 0, AIlosc, rej) != AIlosc)
            return -1.0;
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
}

// One batch of the serial link: a fresh link (the port is held exclusively, so the two masters
// take turns on it), one untimed read to open the port, then the timed ones.
double PartiaCom(TMbMaster &AMaster, quint16 AIlosc, int AN)
{
    auto lacze = std::make_unique<TMbLaczeCom>(&AMaster, KPortCom, 0, 115200, 1000);
    lacze->SetPowtorz(1);
    lacze->SetPrzerwa(0);
    auto u = std::make_unique<TMbUrzadzenie>(&AMaster, 1);
    lacze->PodlaczUrzadzenie(u.get());
    double s = CzytajVantrel(u.get(), AIlosc, 1) < 0 ? -1.0 : CzytajVantrel(u.get(), AIlosc, AN);
    u.reset(); // a device detaches itself from its last link
    lacze.reset();
    return s;
}

double PartiaLibmodbus(const QString &ASciezka, quint16 AIlosc, int AN)
{
    modbus_t *ctx = modbus_new_rtu(ASciezka.toLocal8Bit().constData(), 115200, 'N', 8, 2);
    if (!ctx)
        return -1.0;
    modbus_set_slave(ctx, 1);
    modbus_set_response_timeout(ctx, 1, 0);
    double s = -1.0;
    if (modbus_connect(ctx) == 0) {
        uint16_t rej[125];
        if (modbus_read_input_registers(ctx, 0, AIlosc, rej) == AIlosc)
            s = CzytajLibmodbus(ctx, AIlosc, AN);
        modbus_close(ctx);
    }
    modbus_free(ctx);
    return s;
}

void BM_SzeregoweVsLibmodbus(benchmark::State &AStan)
{
    const auto ilosc = static_cast<quint16>(AStan.range(0));
    const int n = Bench::Rozmiar(500, 5);
    TSlaveLibmodbus slave(1, 200);
    if (!slave.Dziala()) {
        AStan.SkipWithError(slave.Blad().toStdString().c_str());
        return;
    }
    for (int i = 0; i < 125; ++i)
        slave.UstawInput(i, static_cast<quint16>(1000 + i));
    auto &mapa = TPortySzeregowe::Instancja();
    mapa.UsunNadpisania();
    mapa.SetRegulaDomyslna(false);
    mapa.UstawNadpisanie(KPortCom, slave.Sciezka());
    TMbMaster master;

    double sV = 0, sL = 0;
    int partie = 0;
    for (auto _ : AStan) {
        const bool vantrelPierwszy = partie % 2 == 0;
        double v = 0, l = 0;
        if (TylkoVantrel()) {
            v = PartiaCom(master, ilosc, n);
            l = v;
        } else if (vantrelPierwszy) {
            v = PartiaCom(master, ilosc, n);
            l = PartiaLibmodbus(slave.Sciezka(), ilosc, n);
        } else {
            l = PartiaLibmodbus(slave.Sciezka(), ilosc, n);
            v = PartiaCom(master, ilosc, n);
        }
        if (v < 0 || l < 0) {
            AStan.SkipWithError(v < 0 ? "Vantrel: a reply was missing" : "libmodbus: a read failed");
            break;
        }
        sV += v;
        sL += l;
        ++partie;
        AStan.SetIterationTime(v + l);
    }
    mapa.UsunNadpisania();
    mapa.SetRegulaDomyslna(true);
    if (partie == 0 || TylkoVantrel())
        return;
    const double rV = n * partie / sV, rL = n * partie / sL;
    AStan.counters["vantrel_req_s"] = rV;
    AStan.counters["libmodbus_req_s"] = rL;
    AStan.counters["ratio"] = rV / rL;
    // The goal is the link's own cost: at most this much a request above libmodbus.
    constexpr double KCelUs = 20.0;
    const double nadUs = 1e6 / rV - 1e6 / rL;
    AStan.counters["above_libmodbus_us"] = nadUs;
    Bench::Raport(QStringLiteral("fig1.md"),
                  QStringLiteral("| %1 | %2 x %3 | %4 | %5 | %6 | %7 | %8 | %9 | %10 |")
                      .arg(ilosc)
                      .arg(partie)
                      .arg(n)
                      .arg(Bench::Liczba(rV, 0), Bench::Liczba(rL, 0), Bench::Liczba(rV / rL, 3),
                           Bench::Liczba(1e6 / rV, 1), Bench::Liczba(1e6 / rL, 1), Bench::Liczba(nadUs, 1),
                           nadUs <= KCelUs ? QStringLiteral("met") : QStringLiteral("**short**")));
}
BENCHMARK(BM_SzeregoweVsLibmodbus)->Arg(51)->Arg(1)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- TCP ------------------------------------------------------------------------------------

// Two identical converters: a converter serves one client at a time, so each side has its own.
const char *KFlotaTcp = R"(speed = 1
seed = 1
[line A]
tcp = 0
reply-ms = 0
[supply A:1]
family = EMBER
panel = yes
[line B]
tcp = 0
reply-ms = 0
[supply B:1]
family = EMBER
panel = yes
)";

class TSurowyKlient
{
public:
    explicit TSurowyKlient(quint16 APort)
    {
        FGniazdo = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(APort);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int jeden = 1;
        setsockopt(FGniazdo, IPPROTO_TCP, TCP_NODELAY, &jeden, sizeof jeden);
        if (::connect(FGniazdo, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
            ::close(FGniazdo);
            FGniazdo = -1;
        }
    }
    ~TSurowyKlient()
    {
        if (FGniazdo >= 0)
            ::close(FGniazdo);
    }
    bool Dziala() const { return FGniazdo >= 0; }

    bool Zapytaj(const QByteArray &ARamka, int AOdpowiedz)
    {
        if (::write(FGniazdo, ARamka.constData(), static_cast<size_t>(ARamka.size())) != ARamka.size())
            return false;
        char buf[300];
        int jest = 0;
        while (jest < AOdpowiedz) {
            const ssize_t n = ::read(FGniazdo, buf + jest, static_cast<size_t>(AOdpowiedz - jest));
            if (n <= 0)
                return false;
            jest += static_cast<int>(n);
        }
        return true;
    }

private:
    int FGniazdo = -1;
};

void BM_TcpVsSurowy(benchmark::State &AStan)
{
    const auto ilosc = static_cast<quint16>(AStan.range(0));
    const int n = Bench::Rozmiar(1000, 5);
    const auto simulator = Bench::Symulator(QString::fromLatin1(KFlotaTcp), AStan);
    if (!simulator)
        return;
    TSymulator &sim = *simulator;
    const auto miejsca = sim.Miejsca();
    const quint16 portV = miejsca.at(0).TcpPort, portS = miejsca.at(1).TcpPort;

    TMbMaster master;
    auto lacze = std::make_unique<TMbLaczeTcp>(&master, QStringLiteral("127.0.0.1"), portV, 2023, 1000);
    lacze->SetPowtorz(1);
    lacze->SetPrzerwa(0);
    auto u = std::make_unique<TMbUrzadzenie>(&master, 1);
    lacze->PodlaczUrzadzenie(u.get());
    TSurowyKlient surowy(portS);
    QByteArray ramka(8, '\0'); // CRC written into the last two
    ramka[0] = 1;
    ramka[1] = 4;
    ramka[4] = static_cast<char>(ilosc >> 8);
    ramka[5] = static_cast<char>(ilosc & 0xFF);
    Modbus::ZapiszCrc(ramka);
    const int odpowiedz = 5 + 2 * ilosc;
    // Connected and warm on both sides before anything is timed.
    if (!surowy.Dziala() || !surowy.Zapytaj(ramka, odpowiedz) || CzytajVantrel(u.get(), ilosc, 1) < 0) {
        AStan.SkipWithError("no first reply from the simulator");
        return;
    }

    double sV = 0, sS = 0;
    int partie = 0;
    for (auto _ : AStan) {
        const bool vantrelPierwszy = partie % 2 == 0;
        double v = -1, s = -1;
        auto surowe = [&] {
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < n; ++i)
                if (!surowy.Zapytaj(ramka, odpowiedz))
                    return -1.0;
            return static_cast<double>(t.nsecsElapsed()) / 1e9;
        };
        if (TylkoVantrel()) {
            v = CzytajVantrel(u.get(), ilosc, n);
            s = v;
        } else if (vantrelPierwszy) {
            v = CzytajVantrel(u.get(), ilosc, n);
            s = surowe();
        } else {
            s = surowe();
            v = CzytajVantrel(u.get(), ilosc, n);
        }
        if (v < 0 || s < 0) {
            AStan.SkipWithError(v < 0 ? "Vantrel: a reply was missing" : "raw client: a read failed");
            break;
        }
        sV += v;
        sS += s;
        ++partie;
        AStan.SetIterationTime(v + s);
    }
    u.reset();
    lacze.reset();
    if (partie == 0 || TylkoVantrel())
        return;
    const double rV = n * partie / sV, rS = n * partie / sS;
    AStan.counters["vantrel_req_s"] = rV;
    AStan.counters["raw_req_s"] = rS;
    AStan.counters["raw_over_vantrel"] = rS / rV;
    Bench::Raport(QStringLiteral("fig2.md"),
                  QStringLiteral("| %1 | %2 x %3 | %4 | %5 | %6 | %7 | %8 | %9 |")
                      .arg(ilosc)
                      .arg(partie)
                      .arg(n)
                      .arg(Bench::Liczba(rV, 0), Bench::Liczba(rS, 0), Bench::Liczba(rS / rV, 3),
                           Bench::Liczba(1e6 / rV, 1), Bench::Liczba(1e6 / rS, 1),
                           rS / rV <= 1.3 ? QStringLiteral("met") : QStringLiteral("**short**")));
}
BENCHMARK(BM_TcpVsSurowy)->Arg(51)->Arg(1)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
