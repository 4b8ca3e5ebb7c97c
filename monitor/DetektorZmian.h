#pragma once
// The state-change detector: what a supply's preview says about its state, and the changes
// between one look and the next. The monitor and the program's fleet overview use the same
// one, so that both name every change alike.
#include "Podglad.h"
#include "StoreTypy.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

class TPodgladZasilacza;

// Output bits of TStanZasilacza::Wyjscia.
enum : quint8 { wyEPS = 1, wyPSU = 2, wyAPS = 4, wyEXTO = 8, wyALARM = 16 };

// One look at a supply. A field without a value says nothing now (no data yet, or the data
// is stale): the last known value stands.
struct TStanZasilacza
{
    std::optional<bool> Lacze;      // the link answers (false after a time-out or a transport error)
    std::optional<bool> Aktualne;   // the preview is fresh
    std::optional<bool> Problem;    // the trouble bit of the tree
    std::optional<bool> Siec;       // mains present
    std::optional<bool> AkuJest;    // battery present
    std::optional<bool> AkuUsterka; // battery fault (battery fuse)
    std::optional<quint32> Alarmy;  // BladAlarm
    std::optional<quint32> Awarie;  // BladStan
    std::optional<quint8> Wyjscia;  // wy* bits
    bool operator==(const TStanZasilacza &) const = default;
};

// A look at the preview cycle. ADekodowany: a preview has been decoded; AOceniony: the cycle
// has set the trouble bit from fresh data at least once (right after the first decode the bit
// still says "no data yet"); ALacze: what the device's events said last (none before any).
TStanZasilacza StanZPodgladu(const TPodgladZasilacza &APodglad, bool ADekodowany, bool AOceniony,
                             std::optional<bool> ALacze);

// One transition. Co is a stable key ("mains", "alarm-bit-4"...), Stara/Nowa the values as text.
struct TZmiana
{
    QString Co;
    QString Stara;
    QString Nowa;
    bool operator==(const TZmiana &) const = default;
};

class TDetektorZmian
{
public:
    // The changes from the last known state to ANowy, in a fixed order. A property seen for
    // the first time is a change from "unknown" for the link, the data and the trouble bit
    // (the first thing one wants to know of a supply), and silently known for the rest.
    QVector<TZmiana> Porownaj(const TStanZasilacza &ANowy);
    const TStanZasilacza &Znany() const { return FZnany; }
    void Wyczysc() { FZnany = {}; }

private:
    TStanZasilacza FZnany;
};

// Sample state bits (TProbka::Stan).
enum : quint32 {
    spAktualne = 1u << 0,
    spProblem = 1u << 1,
    spSiec = 1u << 2,
    spAkuJest = 1u << 3,
    spAkuUsterka = 1u << 4,
    spBrakLacza = 1u << 5,
    spWyjscia = 8,  // the wy* bits from bit 8 on
};
quint32 BityProbki(const TStanZasilacza &AStan);

// Minimum, average and maximum of the decoded values between two samples.
class TProbkowanie
{
public:
    void Dodaj(const TPodglad &APodglad);
    // The interval's values, and a new interval begins. AWiekMs < 0: no data yet.
    TProbka Zamknij(const QDateTime &ACzas, quint32 AStan, qint32 AWiekMs);
    int Odczytow() const { return FOdczytow; }

private:
    struct TSuma
    {
        double Min = 0, Max = 0, Suma = 0;
        int N = 0;
    };
    std::array<TSuma, IloscWielkosci> FSumy{};
    int FOdczytow = 0;
};
