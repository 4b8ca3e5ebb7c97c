/*
 * Converts between the workspace model and the flat records of the settings file. Loading reads
 * the records, then ObszarZUstawien copies the load status and has ObszarZRekordow build the
 * supplies and the tree. Saving goes the other way: RekordyObszaru turns the tree into nodes,
 * RekordyZDrzewa flattens them, and the result goes to the encoder or the file writer. The tree
 * names supplies by index into Zasilacze, so the two lists must be changed together.
 */
#include "Obszar.h"

namespace Ustawienia {

int TObszar::DodajGrupe(const QString &ANazwa, bool ARozwinieta)
{
    TWezelObszaru w;
    w.Grupa = true;
    w.Nazwa = ANazwa;
    w.Rozwiniety = ARozwinieta;
    Drzewo.append(w);
    return int(Drzewo.size()) - 1;
}

int TObszar::DodajZasilacz(const TZasilaczObszaru &AZasilacz, int AGrupa)
{
    Zasilacze.append(AZasilacz);
    const int i = int(Zasilacze.size()) - 1;
    // An AGrupa that is out of range, or that names an ungrouped supply's node, puts the supply at
    // the top level; the default -1 takes this path.
    if (AGrupa >= 0 && AGrupa < Drzewo.size() && Drzewo[AGrupa].Grupa) {
        Drzewo[AGrupa].Zasilacze.append(i);
    } else {
        TWezelObszaru w;
        w.Zasilacz = i;
        Drzewo.append(w);
    }
    return i;
}

QString TObszar::Grupa(int AZasilacz) const
{
    for (const TWezelObszaru &w : Drzewo)
        if (w.Grupa && w.Zasilacze.contains(AZasilacz))
            return w.Nazwa;
    return QString();
}

TKonfigLacza KonfigZRekordu(const TZasilaczUstawien &Z)
{
    TKonfigLacza k;
    k.Typ = static_cast<TTypLacza>(Z.TypLacza);
    k.Port = Z.Port;
    k.Parity = Z.Parity;
    k.BaudRate = Z.BaudRate;
    k.TcpAdres = Z.TcpAdres;
    k.TcpPortKom = Z.TcpPort;
    k.TcpPortDiag = Z.PortDiag;
    k.TimeOut = Z.Timeout;
    k.Przerwa = Z.Pauza;
    k.Powtorz = Z.Powtorzenia;
    return k;
}

// Touches the link fields only, so the caller fills in the rest of the record, as DoRekordu does.
void KonfigDoRekordu(const TKonfigLacza &K, TZasilaczUstawien &Z)
{
    Z.TypLacza = static_cast<quint8>(K.Typ);
    Z.Port = K.Port;
    Z.Parity = K.Parity;
    Z.BaudRate = K.BaudRate;
    Z.TcpAdres = K.TcpAdres;
    Z.TcpPort = K.TcpPortKom;
    Z.PortDiag = K.TcpPortDiag;
    Z.Timeout = K.TimeOut;
    Z.Pauza = K.Przerwa;
    Z.Powtorzenia = K.Powtorz;
}

namespace {

// The record's type, group name and expanded flag are not taken over: the tree built in
// ObszarZRekordow holds them. Widoczne keeps its default true.
TZasilaczObszaru ZRekordu(const TZasilaczUstawien &Z)
{
    TZasilaczObszaru z;
    z.Nazwa = Z.Nazwa;
    z.Adres = Z.Adres;
    z.PodgladOkres = Z.PodgladOkres;
    z.Lacze = KonfigZRekordu(Z);
    z.Okno.Left = Z.Left;
    z.Okno.Top = Z.Top;
    z.Okno.Width = Z.Width;
    z.Okno.Height = Z.Height;
    z.Okno.Stan = static_cast<TStanOkna>(Z.Stan);
    return z;
}

TZasilaczUstawien DoRekordu(const TZasilaczObszaru &z)
{
    TZasilaczUstawien Z;
    Z.Nazwa = z.Nazwa;
    Z.Adres = z.Adres;
    Z.PodgladOkres = z.PodgladOkres;
    KonfigDoRekordu(z.Lacze, Z);
    Z.Left = z.Okno.Left;
    Z.Top = z.Okno.Top;
    Z.Width = z.Okno.Width;
    Z.Height = z.Okno.Height;
    Z.Stan = z.Okno.Stan;
    return Z;
}

} // namespace

TObszar ObszarZRekordow(const std::optional<TNaglowekUstawien> &ANaglowek,
                        const QVector<TZasilaczUstawien> &AZasilacze)
{
    TObszar o;
    o.OknoGlowne = ANaglowek;
    o.Zasilacze.reserve(AZasilacze.size());
    for (const TZasilaczUstawien &z : AZasilacze)
        o.Zasilacze.append(ZRekordu(z));
    // These nodes hold indices into AZasilacze. They can be copied unchanged because the loop
    // above appended one supply per record in the same order.
    for (const TWezelWczytany &w : DrzewoZRekordow(AZasilacze)) {
        TWezelObszaru n;
        n.Grupa = w.Grupa;
        n.Nazwa = w.Nazwa;
        n.Rozwiniety = w.Rozwiniety;
        n.Zasilacze = w.Zasilacze;
        n.Zasilacz = w.Zasilacz;
        o.Drzewo.append(n);
    }
    return o;
}

QVector<TZasilaczUstawien> RekordyObszaru(const TObszar &AObszar)
{
    const auto wezel = [&](int AIndeks) {
        TWezelDrzewa w;
        // An index that names no supply gives an invisible node, which RekordyZDrzewa skips. An
        // ungrouped node still at its default Zasilacz of -1 therefore leaves no record.
        if (AIndeks < 0 || AIndeks >= AObszar.Zasilacze.size()) {
            w.Widoczny = false;
            return w;
        }
        const TZasilaczObszaru &z = AObszar.Zasilacze[AIndeks];
        w.Zasilacz = DoRekordu(z);
        w.Widoczny = z.Okno.Widoczne;
        return w;
    };
    QVector<TWezelDrzewa> drzewo;
    for (const TWezelObszaru &n : AObszar.Drzewo) {
        if (!n.Grupa) {
            drzewo.append(wezel(n.Zasilacz));
            continue;
        }
        TWezelDrzewa g;
        g.Grupa = true;
        g.Nazwa = n.Nazwa;
        g.Rozwiniety = n.Rozwiniety;
        for (int i : n.Zasilacze)
            g.Dzieci.append(wezel(i));
        drzewo.append(g);
    }
    return RekordyZDrzewa(drzewo);
}

TWczytanyObszar ObszarZUstawien(const TWczytaneUstawienia &U)
{
    TWczytanyObszar w;
    w.Otwarty = U.Otwarty;
    w.Blad = U.Blad;
    w.StaryFormat = U.StaryFormat;
    w.Uszkodzony = U.Uszkodzony;
    w.UszkodzonyRekord = U.UszkodzonyRekord;
    w.Powod = U.Powod;
    // Done whatever the status: after damage this is the part read before the stop, and for a file
    // that could not be opened it is an empty workspace.
    w.Obszar = ObszarZRekordow(U.Naglowek, U.Zasilacze);
    return w;
}

TWczytanyObszar WczytajObszar(const QString &APlik, TStronaKodowa AStrona)
{
    return ObszarZUstawien(WczytajUstawienia(APlik, AStrona));
}

TWczytanyObszar WczytajObszar(const QByteArray &ADane, TStronaKodowa AStrona)
{
    return ObszarZUstawien(WczytajUstawienia(ADane, AStrona));
}

QByteArray ZakodujObszar(const TObszar &AObszar, TStronaKodowa AStrona)
{
    // Without a main-window placement the default header is written, so the encoded bytes begin
    // with a header in either case.
    return ZakodujUstawienia(AObszar.OknoGlowne.value_or(TNaglowekUstawien()), RekordyObszaru(AObszar), AStrona);
}

TWynikZapisu ZapiszObszar(const QString &APlik, const TObszar &AObszar, TStronaKodowa AStrona)
{
    return ZapiszUstawienia(APlik, AObszar.OknoGlowne.value_or(TNaglowekUstawien()), RekordyObszaru(AObszar), AStrona);
}

} // namespace Ustawienia
