/*
 * Turns supply readings into a list of changes and into condensed samples. StanZPodgladu reduces a
 * reading to optional properties, where an empty one means not known now; Porownaj compares these
 * with the last known values in FZnany and reports the differences. Separately, TProbkowanie
 * gathers minimum, sum and maximum per quantity through Dodaj until Zamknij produces a sample and
 * starts afresh, while BityProbki packs a state into flag bits.
 */
#include "DetektorZmian.h"

#include "PodgladZasilacza.h"

#include <algorithm>

namespace {

bool Bit(quint32 AW, int AB) { return (AW >> AB) & 1u; }

QString TakNie(bool AB) { return AB ? QStringLiteral("yes") : QStringLiteral("no"); }
QString WlWyl(bool AB) { return AB ? QStringLiteral("on") : QStringLiteral("off"); }
QString Jest(bool AB) { return AB ? QStringLiteral("present") : QStringLiteral("absent"); }
QString Lacze(bool AB) { return AB ? QStringLiteral("ok") : QStringLiteral("lost"); }
QString Dane(bool AB) { return AB ? QStringLiteral("fresh") : QStringLiteral("stale"); }

const QString Nieznane = QStringLiteral("unknown");

// An empty new value keeps the old known one, so a gap in the data is no change by itself and the
// next value is compared with the one before the gap. A first value is reported as a change from
// "unknown" only if AOdNieznanej is set; otherwise it is stored silently.
template<typename T>
void Wlasnosc(QVector<TZmiana> &AZmiany, std::optional<T> &AZnana, const std::optional<T> &ANowa,
              const QString &ACo, QString (*ATekst)(bool), bool AOdNieznanej)
{
    if (!ANowa)
        return;
    if (!AZnana) {
        if (AOdNieznanej)
            AZmiany.append({ACo, Nieznane, ATekst(*ANowa)});
    } else if (*AZnana != *ANowa) {
        AZmiany.append({ACo, ATekst(*AZnana), ATekst(*ANowa)});
    }
    AZnana = ANowa;
}

void Bity(QVector<TZmiana> &AZmiany, std::optional<quint32> &AZnane, const std::optional<quint32> &ANowe,
          const QString &APrefiks)
{
    if (!ANowe)
        return;
    if (AZnane && *AZnane != *ANowe) {
        // The XOR leaves the bits that differ: from 5 (101) to 6 (110) it gives 3, so bit 0 is
        // reported on to off and bit 1 off to on. A first reading is just stored.
        const quint32 r = *AZnane ^ *ANowe;
        for (int b = 0; b < 32; ++b)
            if (Bit(r, b))
                AZmiany.append({APrefiks + QString::number(b), WlWyl(Bit(*AZnane, b)), WlWyl(Bit(*ANowe, b))});
    }
    AZnane = ANowe;
}

struct TWyjscie
{
    quint8 Bit;
    const char *Nazwa;
};
constexpr TWyjscie KWyjscia[] = {
    {wyEPS, "output-EPS"}, {wyPSU, "output-PSU"}, {wyAPS, "output-APS"}, {wyEXTO, "output-EXTO"}, {wyALARM, "output-ALARM"},
};

} // namespace

TStanZasilacza StanZPodgladu(const TPodgladZasilacza &APodglad, bool ADekodowany, bool AOceniony,
                             std::optional<bool> ALacze)
{
    TStanZasilacza s;
    s.Lacze = ALacze;
    const bool aktualne = APodglad.PodgladWlaczony() && APodglad.Aktualne();
    const bool brakLacza = ALacze && !*ALacze;
    // A known lost link settles this even without a decoded reading: the data then counts as
    // stale. With neither, the property stays empty.
    if (ADekodowany || brakLacza)
        s.Aktualne = ADekodowany && aktualne;
    if (AOceniony || brakLacza)
        s.Problem = (APodglad.Status() & stProblem) != 0;
    // Stale or undecoded readings leave the rest empty, so the detector keeps its last known
    // mains, battery and output values instead of reporting false losses.
    if (!ADekodowany || !aktualne)
        return s;
    const TPodglad &p = APodglad.Podglad();
    s.Siec = p.WejAC;
    s.AkuJest = p.AkuJest;
    // The same bit also stays in Alarmy, so a change in it yields both a battery-fault and an
    // alarm-bit-1 entry.
    s.AkuUsterka = Bit(p.BladAlarm, 1);
    s.Alarmy = p.BladAlarm;
    s.Awarie = p.BladStan;
    s.Wyjscia = quint8((p.WyjEPS ? wyEPS : 0) | (p.WyjPSU ? wyPSU : 0) | (p.WyjAPS ? wyAPS : 0)
                       | (p.WyjEXTO ? wyEXTO : 0) | (p.WyjALARM ? wyALARM : 0));
    return s;
}

QVector<TZmiana> TDetektorZmian::Porownaj(const TStanZasilacza &N)
{
    QVector<TZmiana> z;
    // A reference, so the helpers below update the stored state as they compare; passing the same
    // state again gives an empty list.
    TStanZasilacza &S = FZnany;
    Wlasnosc(z, S.Lacze, N.Lacze, QStringLiteral("link"), Lacze, true);
    Wlasnosc(z, S.Aktualne, N.Aktualne, QStringLiteral("data"), Dane, true);
    Wlasnosc(z, S.Problem, N.Problem, QStringLiteral("trouble"), TakNie, true);
    Wlasnosc(z, S.Siec, N.Siec, QStringLiteral("mains"), Jest, false);
    Wlasnosc(z, S.AkuJest, N.AkuJest, QStringLiteral("battery"), Jest, false);
    Wlasnosc(z, S.AkuUsterka, N.AkuUsterka, QStringLiteral("battery-fault"), TakNie, false);
    Bity(z, S.Alarmy, N.Alarmy, QStringLiteral("alarm-bit-"));
    Bity(z, S.Awarie, N.Awarie, QStringLiteral("fault-bit-"));
    if (N.Wyjscia) {
        // The first known outputs have nothing to be compared with and are only stored.
        if (S.Wyjscia)
            for (const TWyjscie &w : KWyjscia)
                if ((*S.Wyjscia ^ *N.Wyjscia) & w.Bit)
                    z.append({QLatin1String(w.Nazwa), WlWyl(*S.Wyjscia & w.Bit), WlWyl(*N.Wyjscia & w.Bit)});
        S.Wyjscia = N.Wyjscia;
    }
    return z;
}

quint32 BityProbki(const TStanZasilacza &S)
{
    // Unknown properties leave their bits at 0, the same as a known false.
    quint32 b = 0;
    if (S.Aktualne.value_or(false))
        b |= spAktualne;
    if (S.Problem.value_or(false))
        b |= spProblem;
    if (S.Siec.value_or(false))
        b |= spSiec;
    if (S.AkuJest.value_or(false))
        b |= spAkuJest;
    if (S.AkuUsterka.value_or(false))
        b |= spAkuUsterka;
    // Set only when the link is known to be down; an unknown link state is not marked as a loss.
    if (S.Lacze && !*S.Lacze)
        b |= spBrakLacza;
    b |= quint32(S.Wyjscia.value_or(0)) << spWyjscia;
    return b;
}

void TProbkowanie::Dodaj(const TPodglad &P)
{
    auto dodaj = [this](TWielkosc AW, double AV) {
        TSuma &s = FSumy[AW];
        // The first value seeds both limits; starting from 0 would give a false minimum for
        // positive readings.
        if (s.N == 0) {
            s.Min = s.Max = AV;
        } else {
            s.Min = std::min(s.Min, AV);
            s.Max = std::max(s.Max, AV);
        }
        s.Suma += AV;
        ++s.N;
    };
    // What the window shows of each family.
    switch (P.TypZasilacza) {
    // Leaves before the counter below, so a reading of unknown type does not count in FOdczytow.
    case tzNieznany:
        return;
    case tzGARNET:
        dodaj(wpUaku, P.Uaku);
        dodaj(wpUaux1, P.Uaux1);
        dodaj(wpIaux, P.Iaux);
        break;
    case tzQUILL:
        dodaj(wpUcnv, P.Ucnv);
        dodaj(wpUout, P.Uout);
        dodaj(wpUaku, P.Uaku);
        dodaj(wpIaku, P.Iaku);
        dodaj(wpRaku1, P.Raku1);
        break;
    // Shared by tzEMBER and the remaining types, which differ in one quantity: Ucnv for the
    // former, Tpsu for the others.
    default:
        if (P.TypZasilacza == tzEMBER)
            dodaj(wpUcnv, P.Ucnv);
        else
            dodaj(wpTpsu, P.Tpsu);
        dodaj(wpUaku, P.Uaku);
        dodaj(wpTaku, P.Taku);
        dodaj(wpRaku1, P.Raku1);
        dodaj(wpUaux1, P.Uaux1);
        dodaj(wpUaux2, P.Uaux2);
        dodaj(wpIaux, P.Iaux);
        break;
    }
    ++FOdczytow;
}

TProbka TProbkowanie::Zamknij(const QDateTime &ACzas, quint32 AStan, qint32 AWiekMs)
{
    TProbka p;
    p.Czas = ACzas;
    p.Stan = AStan;
    p.WiekDanychMs = AWiekMs;
    p.Odczytow = FOdczytow;
    for (int i = 0; i < IloscWielkosci; ++i) {
        const TSuma &s = FSumy[i];
        // Each quantity has its own count, since the type decides which ones are added. Readings
        // of 13, 14 and 18 give 13, 15 and 18; a quantity with no readings is left unset, which
        // also avoids dividing by zero.
        if (s.N > 0)
            p.Wartosci[i] = TMinSrMax{s.Min, s.Suma / s.N, s.Max};
    }
    // Closing a sample clears the sums and the counter, so a second call without new readings
    // returns one with no values.
    FSumy = {};
    FOdczytow = 0;
    return p;
}
