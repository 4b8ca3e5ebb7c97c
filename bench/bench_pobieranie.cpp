// Downloads at wire speed: the panel's registration (6144 records) and event history (2048)
// through the serial link from the simulator, which holds every reply back by the time the
// request and the reply take on a real line (8E1: 11 bits a byte). The preview of the same
// supply polls at its default period meanwhile, as in a supply window. The limit is the sum of
// the wire times of every frame exchanged in the run, counted by the link itself, each with the
// 3.5-character silence after it (SymPrzewod::GranicaNs, the simulator's own schedule).
// Beside them, figure 1 on the same emulated line: the serial link's read rate against a
// libmodbus master's (BM_PrzewodVsLibmodbus).
#include "BenchSymulator.h"
#include "BenchWspolne.h"

#include "Modbus.h"
#include "PobieranieSamodzielne.h"
#include "PortySzeregowe.h"
#include "SymPrzewod.h"
#include "Symulator.h"
#include "Zasilacz.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <modbus.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

constexpr quint8 KPortCom = 2;
constexpr int KBitow = 11;

// The real serial link, counting what it puts on and takes from the line.
class TLaczeLiczace : public TMbLaczeCom
{
public:
    using TMbLaczeCom::TMbLaczeCom;
    ~TLaczeLiczace() override { ZatrzymajWatek(); }

    std::atomic<quint64> Wyslane{0}, Odebrane{0}, Ramki{0};

protected:
    bool Wyslij() override
    {
        const bool ok = TMbLaczeCom::Wyslij();
        if (ok) {
            Wyslane += FZadanie.ZadDoWyslania;
            ++Ramki;
        }
        return ok;
    }
    void Czytaj(quint32 AIlosc, quint32 AOffset, bool ADopisz, quint32 &AOdebrano) override
    {
        TMbLaczeCom::Czytaj(AIlosc, AOffset, ADopisz, AOdebrano);
        Odebrane += AOdebrano;
    }
};

QString Flota(int ABaud, bool AMala)
{
    return QStringLiteral("speed = 1\nseed = 1\n[line A]\ntcp = no\npty = yes\nbaud = %1\nbits = %2\nreply-ms = 0\n"
                          "[supply A:1]\nfamily = EMBER\npanel = yes\nsix-record-reads = yes\n"
                          "registrations = %3\nevents = %4\nmains = on\n")
        .arg(ABaud)
        .arg(KBitow)
        .arg(AMala ? 24 : 9000)
        .arg(AMala ? 24 : 3100);
}

// One side of one round: the time, the frames it exchanged and what the simulator saw.
struct TStrona
{
    double S = 0, Granica = 0;
    quint64 Ramki = 0, Podgladow = 0;
    int Rekordow = 0;
    TSymCzasyLinii Czasy;
    QString Blad;
};

double Granica(quint64 ABajty, quint64 AIleRamek, int ABaud)
{
    return static_cast<double>(SymPrzewod::GranicaNs(static_cast<qint64>(ABajty), static_cast<qint64>(AIleRamek),
                                                     ABaud, KBitow)) / 1e9;
}

// The program's side: the download through the serial link, the preview polling beside it.
// Link, device and preview are made for the round and gone before the raw client opens the line.
TStrona Pobierz(TSymulator &ASim, TZbiorPobierania AZbior, int ABaud)
{
    TStrona w;
    TMbMaster master;
    // Parity none: a pty carries none; the simulator times the line as 8E1.
    auto lacze = std::make_unique<TLaczeLiczace>(&master, KPortCom, 0, static_cast<quint32>(ABaud), 1000);
    lacze->SetPowtorz(3);
    lacze->SetPrzerwa(0);
    auto u = std::make_unique<TZasilacz>(&master, 1);
    lacze->PodlaczUrzadzenie(u.get());
    {
        TDostepZasilacza dostep(u.get());
        TPodgladZasilacza podglad(&dostep);
        QTimer cykl;
        cykl.setInterval(100);
        QObject::connect(&cykl, &QTimer::timeout, &podglad, [&] { podglad.Tick(); });
        int odczyty = 0;
        podglad.OnPodglad = [&] { ++odczyty; };
        podglad.ActPodgladExecute();
        cykl.start();
        ASim.ZerujCzasy(0);
        QElapsedTimer t;
        t.start();
        // A lost exchange is ridden out as the window does (bounded by 20 s without progress):
        // it shows in the time instead of ending the row.
        const TWynikPobierania p = PobierzSamodzielnie(u.get(), AZbior, {}, 20000, {}, {}, [] { return false; });
        w.S = static_cast<double>(t.nsecsElapsed()) / 1e9;
        cykl.stop();
        w.Czasy = ASim.Czasy(0);
        if (podglad.PodgladWlaczony())
            podglad.ActPodgladExecute();
        if (!p.Ok)
            w.Blad = p.Blad;
        w.Rekordow = static_cast<int>(p.Komorki.size()) - 1;
        w.Podgladow = static_cast<quint64>(odczyty);
    }
    // every request is a frame and so is its reply
    w.Ramki = lacze->Ramki.load();
    w.Granica = Granica(lacze->Wyslane + lacze->Odebrane, 2 * w.Ramki, ABaud);
    u.reset();
    lacze.reset();
    return w;
}

// The floor of the peer: a plain blocking client on the same emulated line sends the same
// six-record reads back to back. It loses against the limit only what the emulation itself
// loses (a reply handed over late, a request seen late), which the download carries too.
TStrona Podloga(TSymulator &ASim, int ABaud, int AIle)
{
    TStrona w;
    const int fd = ::open(ASim.Miejsca().at(0).Pty.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    termios t{};
    if (fd < 0 || tcgetattr(fd, &t) != 0) {
        w.Blad = QStringLiteral("cannot open the simulator's pty");
        if (fd >= 0)
            ::close(fd);
        return w;
    }
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
    tcflush(fd, TCIOFLUSH);
    auto zapytanie = [](int AI) {
        QByteArray r(6, '\0');
        const auto idx = static_cast<quint16>(((AI * 3) % 3072) | 0x2000);
        r[0] = 1;
        r[1] = 0x41;
        r[2] = static_cast<char>(idx >> 8);
        r[3] = static_cast<char>(idx & 0xFF);
        Modbus::ZapiszCrc(r);
        return r;
    };
    // Reads until AOczekiwane bytes came (the length of a six-record reply) or AMs of silence.
    auto czytaj = [fd](int AOczekiwane, int AMs) {
        char buf[512];
        int jest = 0;
        while (jest < AOczekiwane) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, AMs) <= 0)
                break;
            const ssize_t m = ::read(fd, buf + jest, sizeof buf - static_cast<size_t>(jest));
            if (m <= 0)
                break;
            jest += static_cast<int>(m);
        }
        return jest;
    };
    constexpr int KDlugosc = 4 + 6 * 32 + 2;
    // A preview the download's link had in flight when it was torn down is answered after it:
    // the line is drained until it has been quiet for longer than any reply takes.
    while (czytaj(512, 400) > 0) {
    }
    ASim.ZerujCzasy(0);
    QElapsedTimer zegar;
    zegar.start();
    quint64 bajty = 0;
    for (int i = 0; i < AIle; ++i) {
        const QByteArray r = zapytanie(i);
        if (::write(fd, r.constData(), static_cast<size_t>(r.size())) != r.size() || czytaj(KDlugosc, 1000) != KDlugosc) {
            w.Blad = QStringLiteral("raw client: a reply was missing");
            break;
        }
        bajty += static_cast<quint64>(r.size() + KDlugosc);
    }
    w.S = static_cast<double>(zegar.nsecsElapsed()) / 1e9;
    w.Czasy = ASim.Czasy(0);
    ::close(fd);
    w.Ramki = static_cast<quint64>(AIle);
    w.Rekordow = 6 * AIle;
    w.Granica = Granica(bajty, 2 * w.Ramki, ABaud);
    return w;
}

double Mediana(std::vector<double> AW)
{
    std::sort(AW.begin(), AW.end());
    return AW.empty() ? 0.0 : AW[AW.size() / 2];
}

QString Zakres(std::vector<double> AW, int AMiejsc)
{
    std::sort(AW.begin(), AW.end());
    if (AW.empty())
        return {};
    return QStringLiteral("%1 / %2 / %3")
        .arg(Bench::Liczba(AW.front(), AMiejsc), Bench::Liczba(AW[AW.size() / 2], AMiejsc), Bench::Liczba(AW.back(), AMiejsc));
}

QString Obciazenie()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 0) : QString();
}

// One row pair: the raw client's floor and the download, alternating round by round on one
// simulator. Each round the floor runs as many six-record reads as the download makes (at
// most 342, the event ring's, below 19200 bit/s, where a registration's 1024 take four
// minutes); the ratio is per exchange either way.
void BM_Pobieranie(benchmark::State &AStan)
{
    const auto zbior = static_cast<TZbiorPobierania>(AStan.range(0));
    const int baud = static_cast<int>(AStan.range(1));
    const int rundy = Bench::Smoke() ? 1 : static_cast<int>(AStan.range(2));
    const auto simulator = Bench::Symulator(Flota(baud, Bench::Smoke()), AStan);
    if (!simulator)
        return;
    TSymulator &sim = *simulator;
    QString blad;
    auto &mapa = TPortySzeregowe::Instancja();
    mapa.UsunNadpisania();
    mapa.SetRegulaDomyslna(false);
    mapa.UstawNadpisanie(KPortCom, sim.Miejsca().at(0).Pty);

    const int rekordyPierscienia = Bench::Smoke() ? 24 : zbior == TZbiorPobierania::Rejestracja ? 6144 : 2048;
    int odczytow = (rekordyPierscienia + 5) / 6;
    if (baud < 19200)
        odczytow = std::min(odczytow, 342);
    std::vector<TStrona> podlogi, pobrania;
    for (auto _ : AStan) {
        for (int r = 0; r < rundy && blad.isEmpty(); ++r) {
            podlogi.push_back(Podloga(sim, baud, odczytow));
            pobrania.push_back(Pobierz(sim, zbior, baud));
            blad = !podlogi.back().Blad.isEmpty() ? podlogi.back().Blad : pobrania.back().Blad;
        }
        if (!blad.isEmpty()) {
            AStan.SkipWithError(blad.toStdString().c_str());
            break;
        }
        AStan.SetIterationTime(pobrania.back().S);
    }
    mapa.UsunNadpisania();
    mapa.SetRegulaDomyslna(true);
    if (!blad.isEmpty() || pobrania.empty() || pobrania.back().Granica <= 0)
        return;

    const QString nazwa = zbior == TZbiorPobierania::Rejestracja ? QStringLiteral("registration")
                                                                 : QStringLiteral("event history");
    const QString obc = Obciazenie();
    // ARamki: the exchanges column; APodloga: the floor's rounds beside these (none for the floor)
    auto wiersz = [&](const QString &ACo, const std::vector<TStrona> &AS, double ACel, const QString &ARamki,
                      const std::vector<TStrona> *APodloga) {
        std::vector<double> stosunek, s, g, przerwa, strata, spozn, ponad;
        double spoznMax = 0;
        for (size_t i = 0; i < AS.size(); ++i) {
            const TStrona &x = AS[i];
            stosunek.push_back(x.S / x.Granica);
            // what the program costs beyond the instrument's own loss in the same round
            if (APodloga && i < APodloga->size())
                ponad.push_back(100.0 * (x.S / x.Granica - (*APodloga)[i].S / (*APodloga)[i].Granica));
            s.push_back(x.S);
            g.push_back(x.Granica);
            const double przerw = static_cast<double>(std::max<quint64>(1, x.Czasy.Przerwy));
            // from a reply's hand-over to the next request, and the part beyond the silence
            przerwa.push_back(static_cast<double>(x.Czasy.PrzerwaNs) / 1e3 / przerw);
            strata.push_back(static_cast<double>(x.Czasy.StrataNs) / 1e3 / przerw);
            spozn.push_back(x.Czasy.Odpowiedzi ? static_cast<double>(x.Czasy.SpoznienieNs) / 1e3 / static_cast<double>(x.Czasy.Odpowiedzi) : 0.0);
            spoznMax = std::max(spoznMax, static_cast<double>(x.Czasy.SpoznienieMaxNs) / 1e3);
        }
        const bool ok = *std::max_element(stosunek.begin(), stosunek.end()) <= ACel;
        Bench::Raport(QStringLiteral("fig3.md"),
                      QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | **%8** | %9 | %10 | %11 | %12 / %13 | %14 | <= %15 | %16 |")
                          .arg(ACo)
                          .arg(baud)
                          .arg(AS.back().Rekordow)
                          .arg(ARamki)
                          .arg(AS.size())
                          .arg(Bench::Liczba(Mediana(s), 3), Bench::Liczba(Mediana(g), 3), Zakres(stosunek, 4),
                               ponad.empty() ? QStringLiteral("(floor)") : Zakres(ponad, 2),
                               Bench::Liczba(Mediana(przerwa), 1), Zakres(strata, 1), Bench::Liczba(Mediana(spozn), 1),
                               Bench::Liczba(spoznMax, 0), obc,
                               Bench::Liczba(ACel, 3), ok ? QStringLiteral("met") : QStringLiteral("**short**")));
        return ok;
    };
    wiersz(QStringLiteral("floor: raw client, six-record reads"), podlogi, 1.005, QString::number(podlogi.back().Ramki),
           nullptr);
    wiersz(nazwa, pobrania, 1.01,
           QStringLiteral("%1 (%2 previews)").arg(pobrania.back().Ramki).arg(pobrania.back().Podgladow), &podlogi);
    const TStrona &o = pobrania.back();
    AStan.counters["records"] = o.Rekordow;
    AStan.counters["wire_s"] = o.Granica;
    AStan.counters["over_wire"] = o.S / o.Granica;
    AStan.counters["floor_over_wire"] = podlogi.back().S / podlogi.back().Granica;
}

// Rounds per row: the 9600 bit/s registration takes four minutes a download, so it runs once.
void Argumenty(benchmark::internal::Benchmark *b)
{
    for (const int baud : {115200, 19200, 9600}) {
        b->Args({static_cast<int>(TZbiorPobierania::Rejestracja), baud, baud == 9600 ? 1 : 3});
        b->Args({static_cast<int>(TZbiorPobierania::Zdarzenia), baud, 3});
    }
}
BENCHMARK(BM_Pobieranie)->Apply(Argumenty)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- Figure 1 on the emulated wire ----------------------------------------------------------
// Vantrel's serial master (device queue, link thread, callback on the main thread, each callback
// queueing the next read) against a libmodbus RTU master loop, batches alternating on one
// emulated 115200 8E1 line. Unlike the pty of figure 1 the line has its timing here, so what
// counts is whether the program keeps up with the wire as libmodbus does.

constexpr int KBaudPrzewodu = 115200;

// One batch of one side: its time (-1: a read failed) and the simulator's view of the line.
struct TPartia
{
    double S = -1;
    TSymCzasyLinii Czasy;
};

// A side leaves nothing in flight when its batch ends, but a reply that came after a side's
// time-out would be read by the next side as its own: the line is emptied, then read until it
// has been quiet for longer than any exchange takes. Nobody holds the port meanwhile.
bool Osusz(const QString &APty)
{
    const int fd = ::open(APty.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    termios t{};
    if (tcgetattr(fd, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(fd, TCSANOW, &t);
    }
    tcflush(fd, TCIOFLUSH);
    char buf[512];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0 || ::read(fd, buf, sizeof buf) <= 0)
            break;
    }
    ::close(fd);
    return true;
}

// AN reads through the device's queue, one in flight, each queued by the previous callback.
// Seconds, or -1 when a reply was missing or wrong.
double CzytajPrzezKolejke(TMbUrzadzenie *AU, quint16 AIlosc, int AN)
{
    int zostalo = AN;
    bool blad = false;
    AU->OnErrTimeout = [&](TMbUrzadzenie *) { blad = true; };
    AU->OnErrDane = [&](TMbUrzadzenie *) { blad = true; };
    AU->OnErrException = [&](TMbLacze *, const QString &) { blad = true; };
    std::function<void(const TIdBytes &)> cb;
    cb = [&](const TIdBytes &r) {
        if (r.size() != 5 + 2 * AIlosc)
            blad = true;
        if (--zostalo > 0 && !blad)
            AU->ReadInputRegisters(0, AIlosc, cb);
    };
    QElapsedTimer t;
    t.start();
    AU->ReadInputRegisters(0, AIlosc, cb);
    // every read answers or fails within the link's time-out (1 s)
    const bool ok = Bench::Czekaj([&] { return zostalo <= 0 || blad; }, 2000 * AN + 5000);
    const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
    AU->OnErrTimeout = nullptr;
    AU->OnErrDane = nullptr;
    AU->OnErrException = nullptr;
    return ok && !blad ? s : -1.0;
}

// Vantrel's batch: a fresh link on the line (the port is held exclusively while it is open),
// one untimed read that opens the port, then the timed ones; link and device are gone before
// the other side opens the line. Parity none, two stop bits: the same 11 bits a character as
// 8E1, and the link refuses a parity that a pty does not keep.
TPartia PartiaVantrel(TSymulator &ASim, TMbMaster &AMaster, quint16 AIlosc, int AN)
{
    TPartia w;
    auto lacze = std::make_unique<TMbLaczeCom>(&AMaster, KPortCom, 0, static_cast<quint32>(KBaudPrzewodu), 1000);
    lacze->SetPowtorz(1);
    lacze->SetPrzerwa(0);
    auto u = std::make_unique<TMbUrzadzenie>(&AMaster, 1);
    lacze->PodlaczUrzadzenie(u.get());
    if (CzytajPrzezKolejke(u.get(), AIlosc, 1) >= 0) {
        ASim.ZerujCzasy(0);
        w.S = CzytajPrzezKolejke(u.get(), AIlosc, AN);
        w.Czasy = ASim.Czasy(0);
    }
    u.reset(); // a device detaches itself from its last link
    lacze.reset();
    return w;
}

// libmodbus's batch on the same line, 8E1 as the line is timed; a response time-out of 1 s
// as the link has (an emulated reply comes within milliseconds, silences included).
TPartia PartiaLibmodbus(TSymulator &ASim, const QString &APty, quint16 AIlosc, int AN)
{
    TPartia w;
    modbus_t *ctx = modbus_new_rtu(APty.toLocal8Bit().constData(), KBaudPrzewodu, 'E', 8, 1);
    if (!ctx)
        return w;
    modbus_set_slave(ctx, 1);
    modbus_set_response_timeout(ctx, 1, 0);
    if (modbus_connect(ctx) == 0) {
        uint16_t rej[125];
        if (modbus_read_input_registers(ctx, 0, AIlosc, rej) == AIlosc) {
            ASim.ZerujCzasy(0);
            QElapsedTimer t;
            t.start();
            int i = 0;
            while (i < AN && modbus_read_input_registers(ctx, 0, AIlosc, rej) == AIlosc)
                ++i;
            const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
            w.Czasy = ASim.Czasy(0);
            if (i == AN)
                w.S = s;
        }
        modbus_close(ctx);
    }
    modbus_free(ctx);
    return w;
}

// Three rounds, Vantrel first in the odd ones and libmodbus first in the even; the ratio of
// the rates is taken per round, and the goal holds only when every round meets it.
void BM_PrzewodVsLibmodbus(benchmark::State &AStan)
{
    const auto ilosc = static_cast<quint16>(AStan.range(0));
    // a 51-register exchange takes about 14.5 ms on this line, a one-register one about 5 ms:
    // a few seconds a batch
    const int n = Bench::Rozmiar(ilosc > 1 ? 250 : 700, 3);
    constexpr int KRundy = 3;
    const auto simulator = Bench::Symulator(Flota(KBaudPrzewodu, true), AStan);
    if (!simulator)
        return;
    TSymulator &sim = *simulator;
    QString blad;
    const QString pty = sim.Miejsca().at(0).Pty;
    auto &mapa = TPortySzeregowe::Instancja();
    mapa.UsunNadpisania();
    mapa.SetRegulaDomyslna(false);
    mapa.UstawNadpisanie(KPortCom, pty);
    TMbMaster master;

    std::vector<TPartia> vantrel, libmodbus;
    for (auto _ : AStan) {
        for (int r = 0; r < KRundy && blad.isEmpty(); ++r) {
            const bool vantrelPierwszy = r % 2 == 0; // rounds 1 and 3
            for (int strona = 0; strona < 2 && blad.isEmpty(); ++strona) {
                if (!Osusz(pty)) {
                    blad = QStringLiteral("cannot open the simulator's pty");
                    break;
                }
                if ((strona == 0) == vantrelPierwszy) {
                    vantrel.push_back(PartiaVantrel(sim, master, ilosc, n));
                    if (vantrel.back().S < 0)
                        blad = QStringLiteral("Vantrel: a reply was missing");
                } else {
                    libmodbus.push_back(PartiaLibmodbus(sim, pty, ilosc, n));
                    if (libmodbus.back().S < 0)
                        blad = QStringLiteral("libmodbus: a read failed");
                }
            }
        }
        if (!blad.isEmpty()) {
            AStan.SkipWithError(blad.toStdString().c_str());
            break;
        }
        AStan.SetIterationTime(vantrel.back().S + libmodbus.back().S);
    }
    mapa.UsunNadpisania();
    mapa.SetRegulaDomyslna(true);
    if (!blad.isEmpty() || vantrel.size() != libmodbus.size() || vantrel.empty())
        return;

    constexpr double KCel = 0.995;
    std::vector<double> stosunek, rV, rL, przerwaV, przerwaL, strataV, strataL, spozn;
    double stallV = 0, stallL = 0; // the longest wait beyond the silence of any round, ms
    // per gap: from a reply's hand-over to the next request, and the part beyond the silence
    auto naPrzerwe = [](qint64 ANs, const TSymCzasyLinii &AC) {
        return static_cast<double>(ANs) / 1e3 / static_cast<double>(std::max<quint64>(1, AC.Przerwy));
    };
    for (size_t i = 0; i < vantrel.size(); ++i) {
        const TPartia &v = vantrel[i], &l = libmodbus[i];
        rV.push_back(n / v.S);
        rL.push_back(n / l.S);
        stosunek.push_back(l.S / v.S);
        przerwaV.push_back(naPrzerwe(v.Czasy.PrzerwaNs, v.Czasy));
        przerwaL.push_back(naPrzerwe(l.Czasy.PrzerwaNs, l.Czasy));
        strataV.push_back(naPrzerwe(v.Czasy.StrataNs, v.Czasy));
        strataL.push_back(naPrzerwe(l.Czasy.StrataNs, l.Czasy));
        for (const TPartia *x : {&v, &l}) {
            const TSymCzasyLinii &c = x->Czasy;
            const double spoznienie =
                c.Odpowiedzi ? static_cast<double>(c.SpoznienieNs) / 1e3 / static_cast<double>(c.Odpowiedzi) : 0.0;
            spozn.push_back(spoznienie);
            // each batch in the log: whether a short round is one stall or a cost on every exchange
            std::fprintf(stderr,
                         "round %zu %-9s %.4f s  turn-around mean %.0f max %.0f us  beyond the silence mean %.1f "
                         "max %.0f us  late mean %.0f max %.0f us\n",
                         i + 1, x == &v ? "Vantrel" : "libmodbus", x->S, naPrzerwe(c.PrzerwaNs, c),
                         static_cast<double>(c.PrzerwaMaxNs) / 1e3, naPrzerwe(c.StrataNs, c),
                         static_cast<double>(c.StrataMaxNs) / 1e3, spoznienie,
                         static_cast<double>(c.SpoznienieMaxNs) / 1e3);
        }
        stallV = std::max(stallV, static_cast<double>(v.Czasy.StrataMaxNs) / 1e6);
        stallL = std::max(stallL, static_cast<double>(l.Czasy.StrataMaxNs) / 1e6);
    }
    // the least an exchange takes: request, reply and the silence after each
    const double granica =
        1e9 / static_cast<double>(SymPrzewod::GranicaNs(8 + 5 + 2 * ilosc, 3, KBaudPrzewodu, KBitow));
    const bool ok = *std::min_element(stosunek.begin(), stosunek.end()) >= KCel;
    AStan.counters["vantrel_req_s"] = Mediana(rV);
    AStan.counters["libmodbus_req_s"] = Mediana(rL);
    AStan.counters["ratio"] = Mediana(stosunek);
    std::sort(stosunek.begin(), stosunek.end());
    // one number a cell: run.sh merges the rows of several runs cell by cell
    Bench::Raport(QStringLiteral("fig1w.md"),
                  QStringLiteral("| %1 | %2 x %3 | %4 | %5 | %6 | %7 | **%8** | %9 | %10 | %11 | %12 | %13 | %14 | %15 | %16 "
                                 "| %17 | %18 |")
                      .arg(ilosc)
                      .arg(vantrel.size())
                      .arg(n)
                      .arg(Bench::Liczba(Mediana(rV), 1), Bench::Liczba(Mediana(rL), 1), Bench::Liczba(granica, 1),
                           Bench::Liczba(stosunek.front(), 4), Bench::Liczba(Mediana(stosunek), 4),
                           Bench::Liczba(stosunek.back(), 4), Bench::Liczba(Mediana(przerwaV), 0),
                           Bench::Liczba(Mediana(przerwaL), 0))
                      .arg(Bench::Liczba(Mediana(strataV), 1), Bench::Liczba(Mediana(strataL), 1),
                           Bench::Liczba(stallV, 2), Bench::Liczba(stallL, 2), Bench::Liczba(Mediana(spozn), 1),
                           Obciazenie(),
                           ok ? QStringLiteral("met") : QStringLiteral("**short**")));
}
BENCHMARK(BM_PrzewodVsLibmodbus)
    ->Arg(51)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
