#pragma once
// What the fleet overview says of one supply, decided without widgets: its state, the
// trouble in words, and the quality of its link over the last minutes.
#include "PodgladZasilacza.h"
#include "StatystykaLacza.h"

#include <QCoreApplication>
#include <QString>

#include <deque>
#include <optional>

enum class TStanFloty { Ok, Problem, Nieaktualne, PodgladWyl, BladLacza };

class TStanZasilaczaFloty
{
    Q_DECLARE_TR_FUNCTIONS(TStanZasilaczaFloty)
public:
    // AMaLacze: the supply's device is attached to a live link; ALaczeZawodzi: its link
    // reported transport failures and no good reply since the previous look.
    static TStanFloty Stan(const TPodgladZasilacza &APodglad, bool AMaLacze, bool ALaczeZawodzi);
    // "ok", "problem", ... in the active language.
    static QString NazwaStanu(TStanFloty AStan);
    // Why the supply is in trouble, in words: no mains, a battery fault, the fault's event
    // text; empty when the preview shows none.
    static QString Przyczyna(const TPodglad &APodglad);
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
