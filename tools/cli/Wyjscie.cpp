/*
 * Renders a table of QVariant cells as text, csv or json, and holds the --format option that
 * chooses between them. A command reads the format first, builds columns and rows, and passes them
 * to Wypisz, which converts cells through Json, KomorkaCsv or Tekst. Columns and cells are matched
 * by index alone. Tekst serves both text and csv, while escaping differs: Bezpieczny for the
 * terminal, quoting and neutralising for csv.
 */
#include "Wyjscie.h"

#include "Csv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

void DodajOpcjeFormatu(QCommandLineParser &P)
{
    P.addOption({QStringLiteral("format"),
                 QStringLiteral("Output as text (default), csv (a header line, then rows) or json (English keys, UTC times)."),
                 QStringLiteral("text|csv|json")});
}

bool OdczytajFormat(const QCommandLineParser &P, TFormat &AF, QString &ABlad)
{
    AF = TFormat::Tekst;
    if (!P.isSet(QStringLiteral("format")))
        return true;
    // Lower-casing accepts "JSON" as well as "json". When the value is unknown AF stays at text,
    // but the caller gets false and must not go on.
    const QString v = P.value(QStringLiteral("format")).toLower();
    if (v == QLatin1String("text"))
        AF = TFormat::Tekst;
    else if (v == QLatin1String("csv"))
        AF = TFormat::Csv;
    else if (v == QLatin1String("json"))
        AF = TFormat::Json;
    else {
        ABlad = QStringLiteral("--format wants text, csv or json");
        return false;
    }
    return true;
}

QString CzasUtc(const QDateTime &ACzas)
{
    // The Z is a plain letter in the pattern, so the conversion to UTC has to come first or the
    // time would be mislabelled.
    return ACzas.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

QString Bezpieczny(const QString &AT)
{
    QString w;
    w.reserve(AT.size());
    for (const QChar c : AT) {
        // Besides the C0 controls and DEL this covers 0x80..0x9F, which some terminals also obey.
        // An escape character, 0x1B, comes out as \x1b.
        const ushort u = c.unicode();
        if (u == '\n')
            w += QLatin1String("\\n");
        else if (u == '\r')
            w += QLatin1String("\\r");
        else if (u == '\t')
            w += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0))
            w += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            w += c;
    }
    return w;
}

namespace {

QString Tekst(const QVariant &V)
{
    if (V.isNull())
        return QString();
    if (V.typeId() == QMetaType::Bool)
        return V.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    // Seven significant digits, about what a float holds: 12.3456789 prints as 12.34568.
    if (V.typeId() == QMetaType::Double || V.typeId() == QMetaType::Float)
        return QString::number(V.toDouble(), 'g', 7);
    if (V.typeId() == QMetaType::QDateTime)
        return CzasUtc(V.toDateTime());
    return V.toString();
}

// Decides which cells skip the csv neutralising and which get a unit in text. Narrower integer
// types are not listed and would count as text, so rows should carry them cast to int.
bool Liczbowa(const QVariant &V)
{
    switch (V.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

QJsonValue Json(const QVariant &V)
{
    if (V.isNull())
        return QJsonValue();
    if (V.typeId() == QMetaType::Bool)
        return V.toBool();
    // The detour through text removes the noise of a float widened to double: 0.1f is written as
    // 0.1, not 0.10000000149.
    if (V.typeId() == QMetaType::Double || V.typeId() == QMetaType::Float)
        return QString::number(V.toDouble(), 'g', 7).toDouble();
    // Booleans and floating-point values have returned above, so what is left for this test is
    // integers.
    if (Liczbowa(V))
        return V.toLongLong();
    if (V.typeId() == QMetaType::QDateTime)
        return CzasUtc(V.toDateTime());
    return V.toString();
}

} // namespace

QString KomorkaCsv(const QVariant &V)
{
    // Text cells as the program's own export neutralises them; numbers stay numbers.
    QString t = Liczbowa(V) ? Tekst(V) : BezpiecznaKomorkaCsv(Tekst(V));
    // Inner quotes are doubled before the outer pair is added, or that pair would be doubled too:
    // a"b becomes "a""b".
    if (t.contains(u',') || t.contains(u'"') || t.contains(u'\n') || t.contains(u'\r')) {
        t.replace(QLatin1String("\""), QLatin1String("\"\""));
        t = u'"' + t + u'"';
    }
    return t;
}

void Wypisz(QTextStream &AOut, TFormat AF, const QVector<TKolumna> &AK, const QVector<TWiersz> &AW)
{
    if (AF == TFormat::Json) {
        QJsonArray a;
        for (const TWiersz &w : AW) {
            QJsonObject o;
            // value(i) gives a null QVariant when a row is shorter than the columns, so the key is
            // still written, as null. QJsonObject sorts its keys, so json does not keep the column
            // order.
            for (int i = 0; i < AK.size(); ++i)
                o[AK[i].Klucz] = Json(w.value(i));
            a.append(o);
        }
        AOut << QJsonDocument(a).toJson(QJsonDocument::Indented);
        AOut.flush();
        return;
    }
    if (AF == TFormat::Csv) {
        QStringList h;
        for (const TKolumna &k : AK)
            h << KomorkaCsv(k.Klucz);
        AOut << h.join(u',') << '\n';
        for (const TWiersz &w : AW) {
            QStringList c;
            for (int i = 0; i < AK.size(); ++i)
                c << KomorkaCsv(w.value(i));
            AOut << c.join(u',') << '\n';
        }
        AOut.flush();
        return;
    }
    // Text needs two passes: widths start from the headers and grow with the cells, and no line
    // can go out before the last row has been measured.
    QVector<int> szer(AK.size());
    QVector<QStringList> komorki;
    for (int i = 0; i < AK.size(); ++i)
        szer[i] = int(AK[i].Klucz.size());
    for (const TWiersz &w : AW) {
        QStringList c;
        for (int i = 0; i < AK.size(); ++i) {
            // Escaped before measuring, since a newline becomes two characters. Units go only to
            // non-empty numbers that are not booleans; "s" gets a space before it, other units are
            // appended as they stand.
            QString t = Bezpieczny(Tekst(w.value(i)));
            if (!t.isEmpty() && !AK[i].Jednostka.isEmpty() && Liczbowa(w.value(i)) && w.value(i).typeId() != QMetaType::Bool)
                t += AK[i].Jednostka == QLatin1String("s") ? QStringLiteral(" s") : AK[i].Jednostka;
            szer[i] = std::max(szer[i], int(t.size()));
            c << t;
        }
        komorki << c;
    }
    QStringList h;
    for (int i = 0; i < AK.size(); ++i)
        h << AK[i].Klucz.leftJustified(szer[i]);
    // Padding after the last filled column would leave trailing blanks, so they are cut from each
    // finished line.
    const auto bezOgona = [](QString AT) {
        while (AT.endsWith(u' '))
            AT.chop(1);
        return AT;
    };
    AOut << bezOgona(h.join(QStringLiteral("  "))) << '\n';
    for (const QStringList &c : komorki) {
        QStringList l;
        for (int i = 0; i < c.size(); ++i)
            l << c[i].leftJustified(szer[i]);
        AOut << bezOgona(l.join(QStringLiteral("  "))) << '\n';
    }
    AOut.flush();
}
