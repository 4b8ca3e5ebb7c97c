// Every translation file of the tree: well formed, complete, no unfinished entry, the same
// messages in every language of a domain, and the placeholders of the source kept.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// Polish is missing because the source texts are Polish and need no file.
const QStringList Kody = {"en", "nb", "nl", "fr", "ru", "cs", "de", "es", "it", "ro", "sk", "el", "hu", "pt"};

// What Czytaj learned from one file. Problems are gathered in Bledy instead of failing at once, so
// the test can report them all with the file's path.
struct TPlikTs
{
    QString Sciezka;
    QString Jezyk;
    QSet<QString> Wiadomosci;  // context + '\x1f' + source (+ comment)
    QStringList Bledy;
};

// Returns a set, so a translation may reorder or repeat placeholders but not drop or add one. "%1
// z %2" gives {"%1", "%2"}; "%L1" and "%1" count as different.
QSet<QString> Znaczniki(const QString &ATekst)
{
    QSet<QString> wynik;
    static const QRegularExpression re(QStringLiteral("%(L?\\d+|n)"));
    for (auto it = re.globalMatch(ATekst); it.hasNext();)
        wynik.insert(it.next().captured(0));
    return wynik;
}

// Reads the file in one forward pass. Start tags fill the working variables, and the end of each
// message judges them together. kontekst is kept across messages, since one context holds many of
// them.
TPlikTs Czytaj(const QString &ASciezka)
{
    TPlikTs ts;
    ts.Sciezka = ASciezka;
    QFile f(ASciezka);
    // Jezyk stays empty on this path, so the caller's language check fails as well.
    if (!f.open(QIODevice::ReadOnly)) {
        ts.Bledy << QStringLiteral("cannot open");
        return ts;
    }
    QXmlStreamReader xml(&f);
    QString kontekst, zrodlo, komentarz;
    QStringList tlumaczenia;
    QString typ;
    bool wTlumaczeniu = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto n = xml.name();
            if (n == QLatin1String("TS")) {
                ts.Jezyk = xml.attributes().value(QLatin1String("language")).toString();
            } else if (n == QLatin1String("name")) {
                // readElementText also consumes the end tag, so the end branch below does not see
                // this element close.
                kontekst = xml.readElementText();
            } else if (n == QLatin1String("message")) {
                // A comment is optional: without this reset the one from the previous message
                // would slip into the key.
                zrodlo.clear();
                komentarz.clear();
                tlumaczenia.clear();
                typ.clear();
            } else if (n == QLatin1String("source")) {
                zrodlo = xml.readElementText();
            } else if (n == QLatin1String("comment")) {
                komentarz = xml.readElementText();
            } else if (n == QLatin1String("translation")) {
                typ = xml.attributes().value(QLatin1String("type")).toString();
                // Plain translations hold text; numerus ones hold <numerusform> children.
                wTlumaczeniu = true;
            } else if (n == QLatin1String("numerusform")) {
                // Each plural form becomes its own entry and is checked on its own later.
                tlumaczenia << xml.readElementText();
            }
        } else if (xml.isCharacters() && wTlumaczeniu && !xml.isWhitespace()) {
            // White space between numerusform elements is no translation. A plain translation of
            // blanks adds nothing either and is reported as empty.
            tlumaczenia << xml.text().toString();
        } else if (xml.isEndElement()) {
            const auto n = xml.name();
            if (n == QLatin1String("translation")) {
                wTlumaczeniu = false;
            } else if (n == QLatin1String("message")) {
                // The separators keep the parts apart, so "ab" with "c" and "a" with "bc" give
                // different keys.
                const QString klucz = kontekst + QChar(0x1f) + zrodlo + QChar(0x1f) + komentarz;
                const QString gdzie = kontekst + QStringLiteral(" / \"") + zrodlo + QLatin1Char('"');
                // Has to come before the insert, after which every message would look like a
                // duplicate.
                if (ts.Wiadomosci.contains(klucz))
                    ts.Bledy << QStringLiteral("duplicate: ") + gdzie;
                ts.Wiadomosci.insert(klucz);
                if (typ == QLatin1String("unfinished"))
                    ts.Bledy << QStringLiteral("unfinished: ") + gdzie;
                else if (typ == QLatin1String("vanished") || typ == QLatin1String("obsolete"))
                    ts.Bledy << QStringLiteral("obsolete: ") + gdzie;
                // Plural forms are joined, so this reports a message only if all of them are
                // blank. One blank form is caught by the placeholder check when the source holds a
                // placeholder such as %n.
                if (tlumaczenia.isEmpty() || tlumaczenia.join(QString()).trimmed().isEmpty())
                    ts.Bledy << QStringLiteral("empty translation: ") + gdzie;
                for (const QString &t : tlumaczenia)
                    if (Znaczniki(t) != Znaczniki(zrodlo))
                        ts.Bledy << QStringLiteral("placeholders differ: ") + gdzie + QStringLiteral(" -> \"") + t + QLatin1Char('"');
            }
        }
    }
    // The loop also ends on malformed XML; messages read up to that point are kept.
    if (xml.hasError())
        ts.Bledy << QStringLiteral("XML: ") + xml.errorString();
    return ts;
}

// The environment variable wins over the path built in; set but empty, it counts as not set.
QString Zrodla()
{
    const QString zmienna = qEnvironmentVariable("VANTREL_SOURCE_DIR");
    return zmienna.isEmpty() ? QStringLiteral(VANTREL_ZRODLA) : zmienna;
}

// "<folder>/translations/<domain>_<code>.ts", as the build collects them.
QStringList PlikiTs()
{
    QStringList wynik;
    const QDir zrodla(Zrodla());
    for (const QString &folder : zrodla.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder.startsWith(QLatin1String("build")))
            continue;
        QDirIterator it(zrodla.filePath(folder), {QStringLiteral("*.ts")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            // Only the immediate folder counts: "translations/app_de.ts" is taken,
            // "translations/old/app_de.ts" is not.
            if (QFileInfo(p).dir().dirName() == QLatin1String("translations"))
                wynik << p;
        }
    }
    // Directory order is not fixed; sorting keeps reports in the same order on each run.
    wynik.sort();
    return wynik;
}

} // namespace

TEST(Tlumaczenia, EveryFileIsCompleteAndConsistentWithItsDomain)
{
    const QStringList pliki = PlikiTs();
    // With no files the loops below would have nothing to check and the test would pass.
    ASSERT_FALSE(pliki.isEmpty());

    QMap<QString, QMap<QString, TPlikTs>> domeny;  // domain -> code -> file
    for (const QString &p : pliki) {
        const QString rdzen = QFileInfo(p).completeBaseName();
        // A domain may contain underscores: "ui_common_de" splits into "ui_common" and "de".
        // Position 0 is refused below, as the domain would be empty.
        const qsizetype podkreslnik = rdzen.lastIndexOf(QLatin1Char('_'));
        ASSERT_GT(podkreslnik, 0) << p.toStdString();
        const QString kod = rdzen.mid(podkreslnik + 1);
        EXPECT_TRUE(Kody.contains(kod)) << "unknown language code: " << p.toStdString();
        TPlikTs ts = Czytaj(p);
        for (const QString &b : ts.Bledy)
            ADD_FAILURE() << p.toStdString() << ": " << b.toStdString();
        // The attribute may carry a country, so "de_DE" is accepted for "de".
        EXPECT_TRUE(ts.Jezyk.startsWith(kod)) << p.toStdString() << ": language=\"" << ts.Jezyk.toStdString() << '"';
        domeny[rdzen.left(podkreslnik)][kod] = ts;
    }
    for (auto d = domeny.cbegin(); d != domeny.cend(); ++d) {
        for (const QString &kod : Kody)
            EXPECT_TRUE(d.value().contains(kod)) << "domain " << d.key().toStdString() << " lacks " << kod.toStdString();
        // The map is sorted by code, so the first alphabetically is the reference. first() is
        // valid because a domain enters the map only together with a file.
        const QSet<QString> wzor = d.value().first().Wiadomosci;
        for (auto f = d.value().cbegin(); f != d.value().cend(); ++f)
            EXPECT_EQ(f.value().Wiadomosci, wzor) << "domain " << d.key().toStdString() << ": " << f.key().toStdString()
                                                  << " holds other messages than " << d.value().firstKey().toStdString();
    }
}
