// Downloads at wire speed: the panel's registration (6144 records) and event history (2048)
// through the serial link from the simulator, which holds every reply back by the time the
// request and the reply take on a real line (8E1: 11 bits a byte). The preview of the same
// supply polls at its default period meanwhile, as in a supply window. The limit is the sum of
// the wire times of every frame exchanged in the run, counted by the link itself.
#include "BenchWspolne.h"

#include "Modbus.h"
#include "PobieranieSamodzielne.h"
#include "PortySzeregowe.h"
#include "Symulator.h"
#include "Zasilacz.h"

#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <atomic>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <memory>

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

void BM_Pobieranie(benchmark::State &AStan)
{
    const auto zbior = static_cast<TZbiorPobierania>(AStan.range(0));
    const int baud = static_cast<int>(AStan.range(1));
    TSymKonfig k;
    QString blad;
    if (!WczytajFlote(Flota(baud, Bench::Smoke()), &k, &blad)) {
        AStan.SkipWithError(blad.toStdString().c_str());
        return;
    }
    TSymulator sim(k);
    if (!sim.Start(&blad)) {
        AStan.SkipWithError(blad.toStdString().c_str());
        return;
    }
    auto &mapa = TPortySzeregowe::Instancja();
    mapa.UsunNadpisania();
    mapa.SetRegulaDomyslna(false);
    mapa.UstawNadpisanie(KPortCom, sim.Miejsca().at(0).Pty);

    TMbMaster master;
    // Parity none: a pty carries none; the simulator times the line as 8E1.
    auto lacze = std::make_unique<TLaczeLiczace>(&master, KPortCom, 0, static_cast<quint32>(baud), 1000);
    lacze->SetPowtorz(3);
    lacze->SetPrzerwa(0);
    auto u = std::make_unique<TZasilacz>(&master, 1);
    lacze->PodlaczUrzadzenie(u.get());

    TDostepZasilacza dostep(u.get());
    TPodgladZasilacza podglad(&dostep);
    QTimer cykl;
    cykl.setInterval(100);
    QObject::connect(&cykl, &QTimer::timeout, &podglad, [&] { podglad.Tick(); });

    int rekordow = 0;
    double s = 0, granica = 0;
    quint64 ramki = 0, podgladow = 0;
    for (auto _ : AStan) {
        int odczyty = 0;
        podglad.OnPodglad = [&] { ++odczyty; };
        podglad.ActPodgladExecute();
        cykl.start();
        lacze->Wyslane = 0;
        lacze->Odebrane = 0;
        lacze->Ramki = 0;
        QElapsedTimer t;
        t.start();
        const TWynikPobierania w = PobierzSamodzielnie(u.get(), zbior, {}, 20000);
        s = static_cast<double>(t.nsecsElapsed()) / 1e9;
        cykl.stop();
        if (podglad.PodgladWlaczony())
            podglad.ActPodgladExecute();
        if (!w.Ok) {
            AStan.SkipWithError(w.Blad.toStdString().c_str());
            break;
        }
        rekordow = w.Komorki.size() - 1;
        ramki = lacze->Ramki.load();
        podgladow = static_cast<quint64>(odczyty);
        granica = baud > 0 ? static_cast<double>(lacze->Wyslane + lacze->Odebrane) * KBitow / baud : 0.0;
        AStan.SetIterationTime(s);
    }
    u.reset();
    lacze.reset();
    mapa.UsunNadpisania();
    mapa.SetRegulaDomyslna(true);
    if (granica <= 0)
        return;
    AStan.counters["records"] = rekordow;
    AStan.counters["wire_s"] = granica;
    AStan.counters["over_wire"] = s / granica;
    const QString nazwa = zbior == TZbiorPobierania::Rejestracja ? QStringLiteral("registration")
                                                                 : QStringLiteral("event history");
    Bench::Raport(QStringLiteral("fig3.md"),
                  QStringLiteral("| %1 | %2 | %3 | %4 (%5 previews) | %6 | %7 | **%8** | %9 % | %10 |")
                      .arg(nazwa)
                      .arg(baud)
                      .arg(rekordow)
                      .arg(ramki)
                      .arg(podgladow)
                      .arg(Bench::Liczba(s, 3), Bench::Liczba(granica, 3), Bench::Liczba(s / granica, 4),
                           Bench::Liczba(100.0 * (s / granica - 1.0), 2),
                           s / granica <= 1.03 ? QStringLiteral("met") : QStringLiteral("**short**")));
}

void Argumenty(benchmark::internal::Benchmark *b)
{
    b->Args({static_cast<int>(TZbiorPobierania::Rejestracja), 115200});
    b->Args({static_cast<int>(TZbiorPobierania::Zdarzenia), 115200});
    b->Args({static_cast<int>(TZbiorPobierania::Zdarzenia), 9600});
}
BENCHMARK(BM_Pobieranie)->Apply(Argumenty)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor of the peer: a plain blocking client on the same emulated line sends the same
// six-record reads back to back. What it loses against the wire limit is the simulator's own
// timing (its reply timer works in whole milliseconds), which the download's figure carries too.
void BM_SurowyKlientPty(benchmark::State &AStan)
{
    const int baud = static_cast<int>(AStan.range(0));
    const int n = Bench::Rozmiar(1024, 10);
    TSymKonfig k;
    QString blad;
    if (!WczytajFlote(Flota(baud, false), &k, &blad)) {
        AStan.SkipWithError(blad.toStdString().c_str());
        return;
    }
    TSymulator sim(k);
    if (!sim.Start(&blad)) {
        AStan.SkipWithError(blad.toStdString().c_str());
        return;
    }
    const int fd = ::open(sim.Miejsca().at(0).Pty.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    termios t{};
    if (fd < 0 || tcgetattr(fd, &t) != 0) {
        AStan.SkipWithError("cannot open the simulator's pty");
        return;
    }
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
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
    // Reads whatever comes until AMs of silence; the first reply tells the length.
    auto czytaj = [fd](int AOczekiwane, int AMs) {
        char buf[512];
        int jest = 0;
        while (AOczekiwane <= 0 || jest < AOczekiwane) {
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
    QByteArray r0 = zapytanie(0);
    ::write(fd, r0.constData(), static_cast<size_t>(r0.size()));
    const int dlugosc = czytaj(0, 300);
    double s = 0, granica = 0;
    for (auto _ : AStan) {
        QElapsedTimer zegar;
        zegar.start();
        quint64 bajty = 0;
        for (int i = 0; i < n; ++i) {
            const QByteArray r = zapytanie(i);
            if (::write(fd, r.constData(), static_cast<size_t>(r.size())) != r.size() || czytaj(dlugosc, 1000) != dlugosc) {
                AStan.SkipWithError("raw client: a reply was missing");
                break;
            }
            bajty += static_cast<quint64>(r.size() + dlugosc);
        }
        s = static_cast<double>(zegar.nsecsElapsed()) / 1e9;
        granica = static_cast<double>(bajty) * KBitow / baud;
        AStan.SetIterationTime(s);
    }
    ::close(fd);
    if (granica <= 0 || dlugosc <= 0)
        return;
    AStan.counters["over_wire"] = s / granica;
    Bench::Raport(QStringLiteral("fig3.md"),
                  QStringLiteral("| peer floor: raw client, same six-record reads | %1 | %2 | %3 | %4 | %5 | **%6** | %7 % | (floor) |")
                      .arg(baud)
                      .arg(6 * n)
                      .arg(n)
                      .arg(Bench::Liczba(s, 3), Bench::Liczba(granica, 3), Bench::Liczba(s / granica, 4),
                           Bench::Liczba(100.0 * (s / granica - 1.0), 2)));
}
BENCHMARK(BM_SurowyKlientPty)->Arg(115200)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
