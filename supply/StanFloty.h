#pragma once
// What is said of one supply of a fleet, decided without widgets: its state, why it is in
// trouble, and the quality of its link over the last minutes. The program's overview and
// notifications and vantrel-cli fleet decide it here alike.
#include "PodgladZasilacza.h"
#include "StatystykaLacza.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <deque>
#include <optional>

enum class TStanFloty { Ok, Problem, Nieaktualne, PodgladWyl, BladLacza };

// One reason for trouble, in the order of weight the windows use.
struct TPrzyczynaFloty
{
    enum TRodzaj { BrakSieci, AkuNiesprawny, BezpiecznikAku, BezpiecznikAux, Zdarzenie, Alarm };
    TRodzaj Rodzaj = Alarm;
    // Zdarzenie: the device's event code naming the bit; Alarm: the bits left without a name.
    quint32 Wartosc = 0;
    bool operator==(const TPrzyczynaFloty &) const = default;
};
// Empty for a preview of no known family, or one without trouble.
QVector<TPrzyczynaFloty> PrzyczynyFloty(const TPodglad &APodglad);

class TStanZasilaczaFloty
{
    Q_DECLARE_TR_FUNCTIONS(TStanZasilaczaFloty)
public:
    // AMaLacze: the supply's device is attached to a live link; ALaczeZawodzi: its link
    // reported transport failures and no good reply since the previous look.
    static TStanFloty Stan(const TPodgladZasilacza &APodglad, bool AMaLacze, bool ALaczeZawodzi);
    // "ok", "problem", ... in the active language.
    static QString NazwaStanu(TStanFloty AStan);
    // Why the supply is in trouble, in words of the active language: no mains, a battery
    // fault, a blown fuse, the fault's event text; empty when the preview shows none.
    static QString Przyczyna(const TPodglad &APodglad);
    static QString Przyczyna(const TPrzyczynaFloty &APrzyczyna, quint8 ATypZasilacza);
    // The state with its reason, as the state column shows it.
    static QString Opis(TStanFloty AStan, const TPodglad &APodglad);
};

// The measured values the overview shows, in ohms and amperes whatever the family gives; a
// value the family has no sensor for is empty (GARNET: battery resistance and temperature).
struct TWartosciFloty
{
    std::optional<float> Uaku, Raku, Iwyj, Taku;
};
TWartosciFloty WartosciFloty(const TPodglad &APodglad);

// Good replies per request of one link over a sliding window, from its counters sampled
// now and then (no traffic of its own).
class TJakoscLacza
{
public:
    static constexpr qint64 KOknoMs = 5 * 60 * 1000;
    // ACzasMs: a monotonic clock.
    void Probka(qint64 ACzasMs, const TStatystykaLacza::TKopia &AKopia);
    // 0..100; -1 while no request was made in the window.
    int Procent() const;
    // Transport failures and no good reply between the last two samples.
    bool Zawodzi() const { return FZawodzi; }

private:
    struct TProbka { qint64 Ms; quint64 Zapytania, Odpowiedzi, BledyLacza; };
    std::deque<TProbka> FProbki;
    bool FZawodzi = false;
};
