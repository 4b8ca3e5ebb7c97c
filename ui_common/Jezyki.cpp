/*
 * Keeps the language table and switches the program between languages. UstawAktywny looks the
 * number up, takes out the previous translators, loads one per domain that DomenyJezyka finds
 * among the compiled-in .qm files, and then announces the change through Zmieniony. Domains are
 * found by listing the resource directory, so another domain needs no change here. The state is
 * held by the single TJezyki, whose vector owns the installed translators.
 */
#include "Jezyki.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace {

const char *const KatalogTlumaczen = ":/i18n";

// Jezyk() indexes this by number minus one, so the row order must match Numer: 8 is row 7, German.
// Kod must equal the file suffix, or the language finds no domains.
const std::array<TJezyk, LiczbaJezykow> Tabela = {{
    {1, "pl", "polski", "Polski"},
    {2, "en", "angielski", "English"},
    {3, "nb", "norweski", "Norsk"},
    {4, "nl", "holenderski", "Nederlands"},
    {5, "fr", "francuski", "Français"},
    {6, "ru", "rosyjski", "Русский"},
    {7, "cs", "czeski", "Česky"},
    {8, "de", "niemiecki", "Deutsch"},
    {9, "es", "hiszpanski", "Español"},
    {10, "it", "wloski", "Italiano"},
    {11, "ro", "rumunski", "Romana"},
    {12, "sk", "slowacki", "Slovenský"},
    {13, "el", "grecki", "Ελληνικά"},
    {14, "hu", "węgierski", "Magyar"},
    {15, "pt", "portugalski", "Português"},
}};

// "ui_common_de.qm" -> {"ui_common", "de"}; the code follows the last underscore.
bool RozbierzNazwe(const QString &APlik, QString &ADomena, QString &AKod)
{
    if (!APlik.endsWith(QLatin1String(".qm")))
        return false;
    const QString rdzen = APlik.chopped(3);
    const qsizetype podkreslnik = rdzen.lastIndexOf(QLatin1Char('_'));
    // Refuses a name with no underscore (-1), with nothing before it (0) or with nothing after it;
    // ADomena and AKod then keep their old values.
    if (podkreslnik <= 0 || podkreslnik == rdzen.size() - 1)
        return false;
    ADomena = rdzen.left(podkreslnik);
    AKod = rdzen.mid(podkreslnik + 1);
    return true;
}

QStringList PlikiTlumaczen()
{
    return QDir(QString::fromLatin1(KatalogTlumaczen)).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
}

} // namespace

const std::array<TJezyk, LiczbaJezykow> &TabelaJezykow()
{
    return Tabela;
}

bool JezykPoprawny(int ANumer)
{
    return ANumer >= 1 && ANumer <= LiczbaJezykow;
}

const TJezyk *Jezyk(int ANumer)
{
    return JezykPoprawny(ANumer) ? &Tabela[static_cast<std::size_t>(ANumer - 1)] : nullptr;
}

int JezykZSystemu(QLocale::Language ASystem)
{
    switch (ASystem) {
    case QLocale::Polish: return 1;
    case QLocale::NorwegianBokmal:
    case QLocale::NorwegianNynorsk: return 3;
    case QLocale::Dutch: return 4;
    case QLocale::French: return 5;
    case QLocale::Russian: return 6;
    case QLocale::Czech: return 7;
    case QLocale::German: return 8;
    case QLocale::Spanish: return 9;
    case QLocale::Italian: return 10;
    case QLocale::Romanian: return 11;
    case QLocale::Slovak: return 12;
    case QLocale::Greek: return 13;
    case QLocale::Hungarian: return 14;
    case QLocale::Portuguese: return 15;
    default: return jzAngielski;
    }
}

std::array<int, LiczbaJezykow> KolejnoscMenuJezykow()
{
    std::array<int, LiczbaJezykow> k{};
    k[0] = jzAngielski;
    k[1] = jzPolski;
    // English and Polish hold places 0 and 1, so from 2 on place i holds number i + 1: 3 at place
    // 2, 15 at place 14.
    for (int i = 2; i < LiczbaJezykow; ++i)
        k[static_cast<std::size_t>(i)] = i + 1;
    return k;
}

TJezyki::TJezyki() = default;

TJezyki::~TJezyki()
{
    // Translators must leave the application before they die.
    if (QCoreApplication::instance())
        for (auto &t : FTlumacze)
            QCoreApplication::removeTranslator(t.get());
}

TJezyki &TJezyki::Instancja()
{
    // Created at first use and destroyed at program exit, possibly after the application object,
    // which is why the destructor checks for an instance.
    static TJezyki jezyki;
    return jezyki;
}

QStringList TJezyki::Domeny() const
{
    QStringList wynik;
    QString domena, kod;
    for (const QString &plik : PlikiTlumaczen())
        if (RozbierzNazwe(plik, domena, kod) && !wynik.contains(domena))
            wynik << domena;
    wynik.sort();
    return wynik;
}

QStringList TJezyki::DomenyJezyka(int ANumer) const
{
    QStringList wynik;
    const TJezyk *j = Jezyk(ANumer);
    if (!j)
        return wynik;
    QString domena, kod;
    for (const QString &plik : PlikiTlumaczen())
        if (RozbierzNazwe(plik, domena, kod) && kod == QLatin1String(j->Kod))
            wynik << domena;
    wynik.sort();
    return wynik;
}

bool TJezyki::UstawAktywny(int ANumer)
{
    const TJezyk *j = Jezyk(ANumer);
    if (!j)
        return false;

    // Taken out of the application before clear() deletes them. The number is checked above, so a
    // refused call does not disturb what is installed.
    for (auto &t : FTlumacze)
        QCoreApplication::removeTranslator(t.get());
    FTlumacze.clear();

    if (ANumer != jzPolski) {
        for (const QString &domena : DomenyJezyka(ANumer)) {
            auto t = std::make_unique<QTranslator>();
            const QString plik = QStringLiteral("%1/%2_%3.qm").arg(QString::fromLatin1(KatalogTlumaczen), domena, QString::fromLatin1(j->Kod));
            // A translator that fails to load or install is destroyed at the end of the pass, and
            // its domain shows the Polish source texts.
            if (t->load(plik) && QCoreApplication::installTranslator(t.get()))
                FTlumacze.push_back(std::move(t));
        }
    }
    // Set before the signal, so a slot that asks Aktywny() gets the new number.
    FAktywny = ANumer;
    emit Zmieniony(ANumer);
    return true;
}

int JezykAktywny()
{
    return TJezyki::Instancja().Aktywny();
}
