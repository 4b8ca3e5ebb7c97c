#include "StanFloty.h"

#include "OpisZdarzenia.h"

TStanFloty TStanZasilaczaFloty::Stan(const TPodgladZasilacza &AP, bool AMaLacze, bool ALaczeZawodzi)
{
    if (!AP.PodgladWlaczony())
        return TStanFloty::PodgladWyl;
    if (!AMaLacze || (ALaczeZawodzi && !AP.Aktualne()))
        return TStanFloty::BladLacza;
    if (!AP.Aktualne() || AP.Start())
        return TStanFloty::Nieaktualne;
    // From the decoded values, not the status bits: those keep the trouble bit of the stale
    // time until the cycle's next state step, which would show a supply just come back, or just
    // recovered, as in trouble without a reason.
    if (!PrzyczynyFloty(AP.Podglad()).isEmpty())
        return TStanFloty::Problem;
    return TStanFloty::Ok;
}

QString TStanZasilaczaFloty::NazwaStanu(TStanFloty AStan)
{
    switch (AStan) {
    case TStanFloty::Ok: return tr("w porządku");
    case TStanFloty::Problem: return tr("problem");
    case TStanFloty::Nieaktualne: return tr("brak świeżych danych");
    case TStanFloty::PodgladWyl: return tr("podgląd wyłączony");
    case TStanFloty::BladLacza: return tr("błąd łącza");
    }
    return {};
}

QVector<TPrzyczynaFloty> PrzyczynyFloty(const TPodglad &AP)
{
    QVector<TPrzyczynaFloty> p;
    if (AP.TypZasilacza == tzNieznany)
        return p;
    if (!AP.WejAC)
        p.append({TPrzyczynaFloty::BrakSieci, 0});
    quint32 reszta = AP.BladAlarm;
    const auto bit = [&reszta](int AB) {
        const bool b = (reszta >> AB) & 1u;
        reszta &= ~(1u << AB);
        return b;
    };
    if (RodzinaEMBER(AP.TypZasilacza)) {
        // The bits the devices document by an event code, in their order of weight.
        static constexpr std::pair<int, quint8> KBity[] = {{0, 5}, {16, 18}, {7, 53}, {1, 3}, {18, 16}, {23, 17}, {27, 52}};
        for (const auto &[b, kod] : KBity)
            if (bit(b))
                p.append({TPrzyczynaFloty::Zdarzenie, kod});
    } else {
        // The general-purpose schematic's meanings: the battery test's verdict, the two fuses.
        if (bit(0))
            p.append({TPrzyczynaFloty::AkuNiesprawny, 0});
        if (bit(1))
            p.append({TPrzyczynaFloty::BezpiecznikAku, 0});
        if (bit(2))
            p.append({TPrzyczynaFloty::BezpiecznikAux, 0});
    }
    if (reszta)
        p.append({TPrzyczynaFloty::Alarm, reszta});
    return p;
}

QString TStanZasilaczaFloty::Przyczyna(const TPrzyczynaFloty &AP, quint8 ATyp)
{
    switch (AP.Rodzaj) {
    case TPrzyczynaFloty::BrakSieci: return tr("brak zasilania sieciowego");
    case TPrzyczynaFloty::AkuNiesprawny: return tr("akumulator niesprawny");
    case TPrzyczynaFloty::BezpiecznikAku: return tr("przepalony bezpiecznik akumulatora");
    case TPrzyczynaFloty::BezpiecznikAux: return tr("przepalony bezpiecznik AUX");
    case TPrzyczynaFloty::Zdarzenie: return OpisZdarzenia(ATyp, quint8(AP.Wartosc));
    case TPrzyczynaFloty::Alarm: return tr("alarm 0x%1").arg(AP.Wartosc, 8, 16, QLatin1Char('0'));
    }
    return {};
}

QString TStanZasilaczaFloty::Przyczyna(const TPodglad &AP)
{
    QStringList p;
    for (const TPrzyczynaFloty &r : PrzyczynyFloty(AP))
        p << Przyczyna(r, AP.TypZasilacza);
    return p.join(QStringLiteral("; "));
}

QString TStanZasilaczaFloty::Opis(TStanFloty AStan, const TPodglad &AP)
{
    if (AStan != TStanFloty::Problem)
        return NazwaStanu(AStan);
    const QString p = Przyczyna(AP);
    return p.isEmpty() ? NazwaStanu(AStan) : NazwaStanu(AStan) + QStringLiteral(": ") + p;
}

void TJakoscLacza::Probka(qint64 ACzasMs, const TStatystykaLacza::TKopia &K)
{
    const TProbka n{ACzasMs, K.Zapytania, K.Odpowiedzi, K.BledyLacza};
    FZawodzi = !FProbki.empty() && n.BledyLacza > FProbki.back().BledyLacza && n.Odpowiedzi == FProbki.back().Odpowiedzi;
    FProbki.push_back(n);
    // Keep one sample at or before the window's start, so the window is covered whole.
    while (FProbki.size() > 2 && FProbki[1].Ms <= ACzasMs - KOknoMs)
        FProbki.pop_front();
}

int TJakoscLacza::Procent() const
{
    if (FProbki.size() < 2)
        return -1;
    const quint64 z = FProbki.back().Zapytania - FProbki.front().Zapytania;
    const quint64 o = FProbki.back().Odpowiedzi - FProbki.front().Odpowiedzi;
    if (z == 0)
        return -1;
    return int(std::min<quint64>(100, (o * 100 + z / 2) / z));
}

TWartosciFloty WartosciFloty(const TPodglad &AP)
{
    TWartosciFloty w;
    if (AP.TypZasilacza == tzNieznany)
        return w;
    const bool quill = AP.TypZasilacza == tzQUILL;
    w.Uaku = AP.Uaku;
    // QUILL gives milliohms and its output current as I1.
    w.Iwyj = quill ? AP.I1 : AP.Iaux;
    if (RodzinaEMBER(AP.TypZasilacza)) {
        w.Raku = quill ? AP.Raku1 / 1000.0f : AP.Raku1;
        w.Taku = AP.Taku;
    }
    return w;
}
