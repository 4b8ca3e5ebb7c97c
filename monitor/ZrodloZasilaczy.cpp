/*
 * Reads a workspace file into a flat list of supplies and words their link settings as text. Each
 * entry is a copy, so the list does not depend on the loaded workspace. The open state, error and
 * damaged record are passed on beside the entries, which are filled in even when loading stopped
 * early.
 */
#include "ZrodloZasilaczy.h"

#include "MbLaczeCom.h"
#include "Obszar.h"

QString TWpisZasilacza::OpisLacza() const
{
    if (Lacze.Tcp())
        return Lacze.Nazwa(true);
    if (!Lacze.Com())
        return QStringLiteral("none");
    // Indexed by Parity: 0 is 8N2, 1 is 8O1, and 2 or anything above is shown as 8E1, which keeps
    // the index inside the table.
    static const char *const parzystosc[] = {"8N2", "8O1", "8E1"};
    const QString baud = Lacze.BaudRate == 0 ? QStringLiteral("auto") : QString::number(Lacze.BaudRate);
    return QStringLiteral("%1 %2 %3").arg(Lacze.Nazwa(), baud, QLatin1String(parzystosc[Lacze.Parity < 3 ? Lacze.Parity : 2]));
}

QString TWpisZasilacza::AdresTcp() const
{
    return Lacze.Tcp() ? Lacze.TcpAdres : QString();
}

QString TWpisZasilacza::PelnaNazwa() const
{
    return Grupa.isEmpty() ? Nazwa : Grupa + QLatin1Char('/') + Nazwa;
}

TListaZasilaczy WczytajZasilacze(const QString &APlik, TStronaKodowa AStrona)
{
    const Ustawienia::TWczytanyObszar w = Ustawienia::WczytajObszar(APlik, AStrona);
    TListaZasilaczy wynik;
    wynik.Otwarty = w.Otwarty;
    wynik.Blad = w.Blad;
    if (w.Uszkodzony) {
        wynik.UszkodzonyRekord = w.UszkodzonyRekord;
        wynik.Powod = w.Powod;
    }
    const Ustawienia::TObszar &o = w.Obszar;
    for (int i = 0; i < o.Zasilacze.size(); ++i) {
        const Ustawienia::TZasilaczObszaru &z = o.Zasilacze[i];
        TWpisZasilacza e;
        e.Grupa = o.Grupa(i);
        e.Nazwa = z.Nazwa;
        e.Adres = z.Adres;
        e.PodgladOkres = z.PodgladOkres;
        e.Lacze = z.Lacze;
        wynik.Zasilacze.append(e);
    }
    return wynik;
}

TListaZasilaczy WczytajZasilacze(const QString &APlik, const QString &AStronaKodowa)
{
    return WczytajZasilacze(APlik, WybierzStroneKodowa(AStronaKodowa));
}
