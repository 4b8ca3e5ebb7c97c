/*
 * Builds the demo workspace in memory and writes it as a settings file. Zasilacz fills the record
 * of one supply from its index, Lisc wraps it as a tree node, DrzewoDemo arranges the nodes, and
 * ZapiszDemo flattens the tree with RekordyZDrzewa and saves it with the demo header.
 */
#include "UstawieniaDemo.h"

namespace Ustawienia {

namespace {

// Windows in a 3 × 2 grid of 360 × 300 in the workspace area.
TZasilaczUstawien Zasilacz(const TDemo &ADemo, int AIndeks)
{
    TZasilaczUstawien z;
    // An index past the address list falls back to index + 1.
    const quint8 adres = ADemo.Adresy.value(AIndeks, quint8(AIndeks + 1));
    z.Nazwa = QStringLiteral("Zasilacz %1").arg(adres);
    z.Adres = adres;
    z.PodgladOkres = 1000;
    z.Timeout = 300;
    z.Pauza = 0;
    z.Powtorzenia = 3;
    // With six addresses, indexes 4 and 5 go to the serial line, the same two that DrzewoDemo
    // leaves outside the groups.
    const bool com = ADemo.PortCom && AIndeks >= int(ADemo.Adresy.size()) - 2;
    if (com) {
        z.TypLacza = KLaczeCom;
        z.Port = *ADemo.PortCom;
        z.Parity = 2;
        z.BaudRate = 19200;
    } else {
        z.TypLacza = KLaczeTcp;
        z.TcpAdres = QStringLiteral("127.0.0.1");
        z.TcpPort = ADemo.TcpPort;
        z.PortDiag = KPortDiagSzeregowy;
    }
    // Index 4 lands in column 1 of row 1, at left 360, top 300.
    z.Left = (AIndeks % 3) * 360;
    z.Top = (AIndeks / 3) * 300;
    z.Width = 360;
    z.Height = 300;
    z.Stan = soNormalny;
    return z;
}

TWezelDrzewa Lisc(const TZasilaczUstawien &AZ)
{
    TWezelDrzewa w;
    w.Zasilacz = AZ;
    return w;
}

} // namespace

QVector<TWezelDrzewa> DrzewoDemo(const TDemo &ADemo)
{
    QVector<TWezelDrzewa> drzewo;
    TWezelDrzewa a;
    a.Grupa = true;
    a.Nazwa = QStringLiteral("Rozdzielnia A");
    a.Rozwiniety = true;
    // Copied while a has no children yet; after the loop b would inherit them.
    TWezelDrzewa b = a;
    b.Nazwa = QStringLiteral("Rozdzielnia B");
    const int n = int(ADemo.Adresy.size());
    for (int i = 0; i < n; ++i) {
        // Two supplies in each group, the rest at the top level.
        if (i < 2)
            a.Dzieci.append(Lisc(Zasilacz(ADemo, i)));
        else if (i < 4)
            b.Dzieci.append(Lisc(Zasilacz(ADemo, i)));
    }
    // Appended once filled, since append stores a copy and later children would be lost.
    drzewo.append(a);
    drzewo.append(b);
    for (int i = 4; i < n; ++i)
        drzewo.append(Lisc(Zasilacz(ADemo, i)));
    return drzewo;
}

TNaglowekUstawien NaglowekDemo()
{
    TNaglowekUstawien n;
    n.SzerokoscDrzewa = 180;
    n.Left = 40;
    n.Top = 40;
    n.Width = 1280;
    n.Height = 760;
    return n;
}

TWynikZapisu ZapiszDemo(const QString &APlik, const TDemo &ADemo, TStronaKodowa AStrona)
{
    return ZapiszUstawienia(APlik, NaglowekDemo(), RekordyZDrzewa(DrzewoDemo(ADemo)), AStrona);
}

TWynikZapisu ZapiszDemo(const QString &APlik, quint16 ATcpPort)
{
    TDemo d;
    d.TcpPort = ATcpPort;
    return ZapiszDemo(APlik, d);
}

} // namespace Ustawienia
