/*
 * Turns decoded settings into English text lines. OpisUstawien sets the order and calls
 * OpisNaglowka and OpisZasilacza for the records; the helpers above them format one aspect each.
 * Values with no name of their own are printed as numbers, so an unusual record still shows what
 * it holds.
 */
#include "OpisUstawien.h"

namespace Ustawienia {

namespace {

QString Miejsce(qint32 ALeft, qint32 ATop, qint32 AWidth, qint32 AHeight)
{
    return QStringLiteral("%1,%2 %3x%4").arg(ALeft).arg(ATop).arg(AWidth).arg(AHeight);
}

QString Cytat(const QString &ATekst)
{
    QString s = ATekst;
    // Backslashes are doubled first; done second, it would also double those added before the
    // quotes. The name a"b comes out as "a\"b".
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString Lacze(const TZasilaczUstawien &Z)
{
    static const char *const parzystosc[] = {"none", "odd", "even"};
    switch (Z.TypLacza) {
    case KLaczeCom: {
        // The stored port counts from 0, so 0 prints as COM1 and 4 as COM5; 255 means automatic
        // choice.
        const QString port = Z.Port == 255 ? QStringLiteral("AUTO") : QStringLiteral("COM%1").arg(int(Z.Port) + 1);
        const QString baud = Z.BaudRate == 0 ? QStringLiteral("auto") : QString::number(Z.BaudRate);
        // The comparison with 3 keeps the index inside the three-entry table.
        const QString par = Z.Parity < 3 ? QString::fromLatin1(parzystosc[Z.Parity]) : QString::number(Z.Parity);
        return QStringLiteral("serial %1 parity=%2 baud=%3").arg(port, par, baud);
    }
    case KLaczeTcp:
        return QStringLiteral("tcp %1:%2 diag=%3")
            .arg(Cytat(Z.TcpAdres), QString::number(Z.TcpPort), QString::number(Z.PortDiag));
    default:
        return QStringLiteral("link-type=%1 (no link)").arg(Z.TypLacza);
    }
}

QString Stan(quint8 AStan)
{
    switch (AStan) {
    case soNormalny: return QStringLiteral("normal");
    case soMinimalny: return QStringLiteral("minimised");
    case soMaksymalny: return QStringLiteral("maximised");
    default: return QString::number(AStan);
    }
}

} // namespace

QString OpisNaglowka(const TNaglowekUstawien &N)
{
    return QStringLiteral("header main-window=%1 tree-width=%2")
        .arg(Miejsce(N.Left, N.Top, N.Width, N.Height), QString::number(N.SzerokoscDrzewa));
}

QString OpisZasilacza(const TZasilaczUstawien &Z)
{
    // A record type below KTypZasilacza has its group ignored, as DrzewoZRekordow does. The bare
    // dash cannot be confused with a group named "-", since real names are quoted.
    const QString grupa = Z.Typ < KTypZasilacza || Z.Grupa.isEmpty()
                              ? QStringLiteral("-")
                              : Cytat(Z.Grupa) + (Z.GrupaRozwinieta ? QStringLiteral(" (expanded)") : QString());
    return QStringLiteral("supply %1 group=%2 address=%3 %4 timeout=%5 pause=%6 retries=%7 preview=%8 window=%9 %10")
        // One call, so that a '%' in a name is never taken for a placeholder.
        .arg(Cytat(Z.Nazwa), grupa, QString::number(Z.Adres), Lacze(Z), QString::number(Z.Timeout),
             QString::number(Z.Pauza), QString::number(Z.Powtorzenia), QString::number(Z.PodgladOkres),
             Miejsce(Z.Left, Z.Top, Z.Width, Z.Height), Stan(Z.Stan));
}

QStringList OpisUstawien(const TWczytaneUstawienia &U)
{
    QStringList w;
    // Nothing was read in this case, so the error is the sole line.
    if (!U.Otwarty) {
        w << QStringLiteral("error: ") + U.Blad;
        return w;
    }
    if (U.StaryFormat)
        w << QStringLiteral("old format (240-byte records, no header, no check words)");
    if (U.Naglowek)
        w << OpisNaglowka(*U.Naglowek);
    for (const TZasilaczUstawien &z : U.Zasilacze)
        w << OpisZasilacza(z);
    // An empty Powod marks a wrong check word; otherwise it words the impossible value. The record
    // number counts from 0 and includes the header, so the first supply after a header is record
    // 1.
    if (U.Uszkodzony && U.Powod.isEmpty())
        w << QStringLiteral("damaged: record %1 has a wrong check word; loading stops there (Settings file damaged!)")
                 .arg(U.UszkodzonyRekord);
    else if (U.Uszkodzony)
        w << QStringLiteral("damaged: record %1 holds %2, which no workspace has; loading stops there (Settings "
                            "file damaged!)")
                 .arg(QString::number(U.UszkodzonyRekord), U.Powod);
    return w;
}

} // namespace Ustawienia
