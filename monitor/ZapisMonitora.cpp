/*
 * Files the monitor's changes and samples in the store under a numeric supply id. Id builds the
 * supply's identity, asks the store once and remembers the answer; Zmiana and Probka drop their
 * record when no id can be had.
 */
#include "ZapisMonitora.h"

#include "Store.h"

TTozsamoscZasilacza Tozsamosc(const TWpisZasilacza &W)
{
    TTozsamoscZasilacza t;
    t.Grupa = W.Grupa;
    t.Nazwa = W.Nazwa;
    t.Adres = W.Adres;
    t.Lacze = W.OpisLacza();
    t.AdresTcp = W.AdresTcp();
    return t;
}

qint64 TZapisMonitora::Id(const TWpisZasilacza &AWpis)
{
    const TTozsamoscZasilacza t = Tozsamosc(AWpis);
    // Zero characters keep the parts apart: without them "AB" + "C" and "A" + "BC" would share a
    // key.
    const QString klucz = t.Grupa + QChar(0) + t.Nazwa + QChar(0) + QString::number(t.Adres) + QChar(0) + t.Lacze;
    auto it = FId.constFind(klucz);
    if (it != FId.constEnd())
        return *it;
    const qint64 id = FStore.Zasilacz(t);
    // A failed lookup is not remembered, so the next call asks the store again.
    if (id > 0)
        FId.insert(klucz, id);
    return id;
}

void TZapisMonitora::Zmiana(const TZdarzenieZmiany &Z)
{
    TZmianaStanu s;
    s.Zasilacz = Id(Z.Zasilacz);
    if (s.Zasilacz <= 0)
        return;
    s.Czas = Z.Czas;
    s.Co = Z.Zmiana.Co;
    s.Stara = Z.Zmiana.Stara;
    s.Nowa = Z.Zmiana.Nowa;
    FStore.DodajZmiane(s);
}

void TZapisMonitora::Probka(const TWpisZasilacza &AWpis, const TProbka &AProbka)
{
    TProbka p = AProbka;
    p.Zasilacz = Id(AWpis);
    if (p.Zasilacz > 0)
        FStore.DodajProbke(p);
}
