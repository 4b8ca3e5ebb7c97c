/*
 * Supplies the version texts and the release date. TekstWersji splits a four-part version into
 * numbers, checks them and puts together the form asked for; mode 0 passes through Skroc, and the
 * one-argument overload uses the compiled-in version.
 */
#include "Wersja.h"

#include "NumerWersji.h"

#include <QStringList>

#include <array>

namespace {

// Drops the zero parts at the end but keeps the zeros that end the last kept part:
// "2.10.0.0" -> "2.10", "20.0.0.0" -> "20.0", "2.0.0.0" -> "2.0".
QString Skroc(const QString &ATekst)
{
    qsizetype i = ATekst.size() - 1;
    int zera = 0;
    while (i > 0 && (ATekst[i] == QLatin1Char('.') || ATekst[i] == QLatin1Char('0'))) {
        if (ATekst[i] == QLatin1Char('.'))
            zera = 0;
        else
            ++zera;
        --i;
    }
    QString wynik = ATekst.left(i + 1) + QString(zera, QLatin1Char('0'));
    if (!wynik.contains(QLatin1Char('.')))
        wynik += QLatin1String(".0");
    return wynik;
}

} // namespace

QString WersjaProgramu()
{
    return QString::fromLatin1(NumerWersji());
}

QString TekstWersji(int ATryb, const QString &AWersja)
{
    const QStringList czesci = AWersja.split(QLatin1Char('.'));
    if (czesci.size() != 4)
        return {};
    std::array<unsigned, 4> n{};
    for (std::size_t i = 0; i < 4; ++i) {
        bool ok = false;
        n[i] = czesci[static_cast<qsizetype>(i)].toUInt(&ok);
        if (!ok || n[i] > 0xFFFF)  // each part is a 16-bit number
            return {};
    }
    switch (ATryb) {
    case 0: return Skroc(QStringLiteral("%1.%2.%3.%4").arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]));
    case 1: return QStringLiteral("%1").arg(n[0]);
    case 2: return QStringLiteral("%1.%2").arg(n[0]).arg(n[1]);
    case 3: return QStringLiteral("%1.%2.%3").arg(n[0]).arg(n[1]).arg(n[2]);
    case 4: return QStringLiteral("%1.%2.%3.%4").arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]);
    default: return {};
    }
}

QString TekstWersji(int ATryb)
{
    return TekstWersji(ATryb, WersjaProgramu());
}

QString DataWersji()
{
    return QStringLiteral("2018-08-28");
}
