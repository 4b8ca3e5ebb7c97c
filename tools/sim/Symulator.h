#pragma once
// The simulated fleet in its own thread: TCP listeners that behave like RS-485/Ethernet
// converters (many slave addresses behind one port, RTU frames unchanged, a new client
// replaces the old one) and pseudo-terminals that behave like serial lines.
//
//   TSymulator sim(TSymKonfig::Demo());
//   quint16 port = sim.StartTcp(0, 0);   // line 0 on any free port
//   QString pty = sim.StartPty(2);       // line 2 on a pseudo-terminal
//   sim.Polecenie("fault A:2 crc");
//
// Every method may be called from any thread except the simulator's own.
#include "SymTypy.h"
#include "SymZasilacz.h"

#include <QString>

#include <functional>
#include <memory>

class TSymSilnik;

// How the masters on a line kept to its schedule, from monotonic stamps taken by the
// simulator. A gap runs from a reply's hand-over to the first byte of the next request; the
// loss is the part of it beyond the silence the line needed anyway (what the master's own
// turn-around cost the line). Late: how long after its planned time a reply went out.
struct TSymCzasyLinii
{
    quint64 Zadania = 0, Odpowiedzi = 0, Przerwy = 0;
    qint64 PrzerwaNs = 0, PrzerwaMaxNs = 0;
    qint64 StrataNs = 0, StrataMaxNs = 0;
    qint64 SpoznienieNs = 0, SpoznienieMaxNs = 0;

    TSymCzasyLinii &operator+=(const TSymCzasyLinii &b)
    {
        Zadania += b.Zadania;
        Odpowiedzi += b.Odpowiedzi;
        Przerwy += b.Przerwy;
        PrzerwaNs += b.PrzerwaNs;
        StrataNs += b.StrataNs;
        SpoznienieNs += b.SpoznienieNs;
        PrzerwaMaxNs = PrzerwaMaxNs > b.PrzerwaMaxNs ? PrzerwaMaxNs : b.PrzerwaMaxNs;
        StrataMaxNs = StrataMaxNs > b.StrataMaxNs ? StrataMaxNs : b.StrataMaxNs;
        SpoznienieMaxNs = SpoznienieMaxNs > b.SpoznienieMaxNs ? SpoznienieMaxNs : b.SpoznienieMaxNs;
        return *this;
    }
};

class TSymulator
{
public:
    explicit TSymulator(const TSymKonfig &konfig = TSymKonfig::Demo());
    ~TSymulator();
    TSymulator(const TSymulator &) = delete;
    TSymulator &operator=(const TSymulator &) = delete;

    // Starts every line as its configuration says (TcpPort >= 0, Pty). False with a message
    // when a listener could not be made; the lines already started keep running.
    bool Start(QString *blad = nullptr);
    // Starts line `linia` as a converter on `port` (0 = any free port); returns the bound port
    // or 0. A line listens on one TCP port at most; a second call returns the same port.
    quint16 StartTcp(quint16 port = 0, int linia = 0);
    // Starts line `linia` on a pseudo-terminal; returns the slave path, empty on failure.
    QString StartPty(int linia = 0);
    void Stop();

    const TSymKonfig &Konfig() const { return FKonfig; }
    QList<TSymMiejsce> Miejsca() const;
    int Linia(const QString &nazwa) const; // -1 when there is no such line

    // Control interface: one command line, the answer ("ok ..." or "error: ...").
    QString Polecenie(const QString &tekst);
    static QString PomocPolecen();

    // The same switches for programs and tests. adres 0 = the whole line.
    void UstawUsterke(int linia, int adres, const TSymUsterka &u);
    TSymUsterka Usterka(int linia, int adres) const;
    void UstawLacze(int linia, int baud, int bityZnaku = 10);
    void Odrzucaj(int linia, bool odrzucaj);     // refuse new TCP connections
    void Zerwij(int linia, int sekundy);         // drop the client and refuse for a while (0 = until Podlacz)
    void Podlacz(int linia);
    void Przyspieszenie(double x);

    // Runs f on the simulator's thread with the device (nullptr when absent).
    void NaUrzadzeniu(int linia, int adres, const std::function<void(TSymZasilacz *)> &f);
    TSymStan Stan(int linia, int adres);
    quint64 Obsluzone(int linia) const; // requests answered or dropped so far
    // The line's timing so far (its pty and its TCP client together), and a fresh start of it.
    TSymCzasyLinii Czasy(int linia) const;
    void ZerujCzasy(int linia);

private:
    void Wykonaj(const std::function<void()> &f) const;

    TSymKonfig FKonfig;
    std::unique_ptr<TSymSilnik> FSilnik;
};

// Scenario files: see tools/sim/README.md.
bool WczytajFlote(const QString &tekst, TSymKonfig *k, QString *blad);
QString OpisFloty(const TSymKonfig &k);
// "A:2:crc", "B:delay=300" -> the control command "fault A:2 crc", "fault B delay 300".
QString PolecenieUsterki(const QString &spec);
