/*
 * Builds a ready-made workspace in memory and saves it through the ordinary settings writer. Each
 * supply starts as a record from Tcp or Com, Lisc wraps it in a tree node with a window position,
 * and DrzewoDemo arranges the nodes. ZapiszDemo flattens the tree with RekordyZDrzewa before
 * writing. One window counter runs through the whole tree, so the order of calls decides where
 * each window opens.
 */
#include "UstawieniaDemo.h"

namespace Ustawienia {

namespace {

struct TDemoZasilacz
{
    quint8 Adres;
    const char16_t *Nazwa;
};

TZasilaczUstawien Tcp(quint16 APort, const TDemoZasilacz &AZ)
{
    TZasilaczUstawien z;
    z.Nazwa = QString::fromUtf16(AZ.Nazwa);
    z.Adres = AZ.Adres;
    z.PodgladOkres = 1000;
    z.TypLacza = KLaczeTcp;
    z.Timeout = 300;
    z.Pauza = 0;
    z.Powtorzenia = 3;
    z.TcpAdres = QStringLiteral("127.0.0.1");
    z.TcpPort = APort;
    z.PortDiag = KPortDiagSzeregowy;
    return z;
}

// Starts from the TCP record to keep its preview period, pause and retries, then overrides the
// link fields and the time-out.
TZasilaczUstawien Com(const TDemo &ADemo, const TDemoZasilacz &AZ)
{
    TZasilaczUstawien z = Tcp(0, AZ);
    z.TypLacza = KLaczeCom;
    z.TcpAdres.clear();
    z.Port = ADemo.PortCom.value_or(0);
    z.Parity = 0;
    z.BaudRate = ADemo.BaudRate;
    z.Timeout = 400;
    return z;
}

// ANumer carries on across groups, so their windows do not coincide: number 5 lands at 120, 120,
// and number 12 would start a new column at 360, 0.
TWezelDrzewa Lisc(TZasilaczUstawien AZ, int &ANumer)
{
    // Cascaded so that every caption stays in sight.
    AZ.Left = 24 * (ANumer % 12) + 360 * (ANumer / 12);
    AZ.Top = 24 * (ANumer % 12);
    AZ.Width = 520;
    AZ.Height = 420;
    ++ANumer;
    TWezelDrzewa w;
    w.Zasilacz = AZ;
    return w;
}

} // namespace

QVector<TWezelDrzewa> DrzewoDemo(const TDemo &ADemo)
{
    // Names in plain ASCII: saved again from the demo they read the same in every code page.
    int numer = 0;
    TWezelDrzewa a;
    a.Grupa = true;
    a.Nazwa = QStringLiteral("Rozdzielnia A");
    a.Rozwiniety = true;
    for (const TDemoZasilacz &z : {TDemoZasilacz{1, u"GARNET 27,6 V / 5 A"},
                                   TDemoZasilacz{2, u"EMBER sterowany 27,6 V / 3 A"},
                                   TDemoZasilacz{3, u"EMBERa 27,6 V / 5 A"}})
        a.Dzieci.append(Lisc(Tcp(ADemo.TcpPortA, z), numer));

    TWezelDrzewa b;
    b.Grupa = true;
    b.Nazwa = QStringLiteral("Rozdzielnia B");
    b.Rozwiniety = true;
    for (const TDemoZasilacz &z : {TDemoZasilacz{1, u"GARNET 13,8 V / 2 A"}, TDemoZasilacz{4, u"QUILL"},
                                   TDemoZasilacz{5, u"TAVOR 48 V"}})
        b.Dzieci.append(Lisc(Tcp(ADemo.TcpPortB, z), numer));

    QVector<TWezelDrzewa> drzewo{a, b};
    // Shares converter B's link although it stands outside the group, since links are keyed by
    // endpoint.
    drzewo.append(Lisc(Tcp(ADemo.TcpPortB, {6, u"BRISK na akumulatorze"}), numer));
    if (ADemo.PortCom) {
        drzewo.append(Lisc(Com(ADemo, {1, u"EMBER 48 V (RS-485)"}), numer));
        drzewo.append(Lisc(Com(ADemo, {2, u"GARNET 27,6 V / 10 A (RS-485)"}), numer));
    }
    return drzewo;
}

TNaglowekUstawien NaglowekDemo()
{
    TNaglowekUstawien n;
    n.SzerokoscDrzewa = 200;
    n.Left = 40;
    n.Top = 40;
    n.Width = 1280;
    n.Height = 800;
    return n;
}

TWynikZapisu ZapiszDemo(const QString &APlik, const TDemo &ADemo, TStronaKodowa AStrona)
{
    return ZapiszUstawienia(APlik, NaglowekDemo(), RekordyZDrzewa(DrzewoDemo(ADemo)), AStrona);
}

TWynikZapisu ZapiszDemo(const QString &APlik, quint16 ATcpPort, TStronaKodowa AStrona)
{
    // PortCom stays empty, so only the seven TCP supplies are saved; 2101 gives ports 2101 and
    // 2102.
    TDemo d;
    d.TcpPortA = ATcpPort;
    d.TcpPortB = quint16(ATcpPort + 1);
    return ZapiszDemo(APlik, d, AStrona);
}

} // namespace Ustawienia
