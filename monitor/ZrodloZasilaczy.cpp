#include "ZrodloZasilaczy.h"

#include "MbLaczeCom.h"

QString TWpisZasilacza::OpisLacza() const
{
    if (Lacze.TypLacza == Ustawienia::KLaczeTcp)
        return QStringLiteral("%1:%2").arg(Lacze.TcpAdres).arg(Lacze.TcpPort);
    if (Lacze.TypLacza != Ustawienia::KLaczeCom)
        return QStringLiteral("none");
    static const char *const parzystosc[] = {"8N2", "8O1", "8E1"};
    const QString port = Lacze.Port == 255 ? QStringLiteral("AUTO") : TMbLaczeCom::ComString(Lacze.Port, true);
    const QString baud = Lacze.BaudRate == 0 ? QStringLiteral("auto") : QString::number(Lacze.BaudRate);
    return QStringLiteral("%1 %2 %3").arg(port, baud, QLatin1String(parzystosc[Lacze.Parity < 3 ? Lacze.Parity : 2]));
}

QString TWpisZasilacza::AdresTcp() const
{
    return Lacze.TypLacza == Ustawienia::KLaczeTcp ? Lacze.TcpAdres : QString();
}

QString TWpisZasilacza::PelnaNazwa() const
{
    return Grupa.isEmpty() ? Nazwa : Grupa + QLatin1Char('/') + Nazwa;
}

TListaZasilaczy WczytajZasilacze(const QString &APlik, TStronaKodowa AStrona)
{
    const Ustawienia::TWczytaneUstawienia u = Ustawienia::WczytajUstawienia(APlik, AStrona);
    TListaZasilaczy wynik;
    wynik.Otwarty = u.Otwarty;
    wynik.Blad = u.Blad;
    if (u.Uszkodzony)
        wynik.UszkodzonyRekord = u.UszkodzonyRekord;
    // Groups as the tree forms them: record types 0 and 1 stand at the top level.
    for (const Ustawienia::TZasilaczUstawien &z : u.Zasilacze) {
        TWpisZasilacza w;
        w.Grupa = z.Typ >= 2 ? z.Grupa : QString();
        w.Nazwa = z.Nazwa;
        w.Adres = z.Adres;
        w.PodgladOkres = z.PodgladOkres;
        w.Lacze = z;
        wynik.Zasilacze.append(w);
    }
    return wynik;
}

TListaZasilaczy WczytajZasilacze(const QString &APlik, const QString &AStronaKodowa)
{
    return WczytajZasilacze(APlik, WybierzStroneKodowa(AStronaKodowa));
}
