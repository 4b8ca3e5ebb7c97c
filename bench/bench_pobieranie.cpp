// Downloads at wire speed: the panel's registration (6144 records) and event history (2048)
// through the serial link from the simulator, which holds every reply back by the time the
// request and the reply take on a real line (8E1: 11 bits a byte). The preview of the same
// supply polls at its default period meanwhile, as in a supply window. The limit is the sum of
// the wire times of every frame exchanged in the run, counted by the link itself, each with the
// 3.5-character silence after it (SymPrzewod::GranicaNs, the simulator's own schedule).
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
#include <fcntl.h>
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

} // namespace
