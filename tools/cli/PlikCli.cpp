/*
 * Gives the command-line tools the cells and the table that match the kind of registration file
 * loaded, and handles their language option. Zbior and Tabela both go by Rodzaj, which Wczytaj
 * fills in, so a file has to be loaded before they are of use. DodajOpcjeJezyka must run before
 * the parser processes the arguments and UstawJezyk after it.
 */
#include "PlikCli.h"

#include "Jezyki.h"

// Both history kinds share one set, and so does Brak: whatever is not Wykresy gets zkHistoria.
TZbiorRejestracji TPlikCli::Zbior() const
{
    return Pliki.Zbior(Rodzaj == TRodzajZbioru::Wykresy ? zkWykresy : zkHistoria);
}

// Gives nullptr for Brak, which is also the state before a file is loaded, so callers must check
// the result.
const TTabelaRej *TPlikCli::Tabela() const
{
    switch (Rodzaj) {
    case TRodzajZbioru::Wykresy: return Tabele.MtWykresy();
    case TRodzajZbioru::HistoriaLCD: return Tabele.MtHistoriaLCD();
    case TRodzajZbioru::HistoriaPS: return Tabele.MtHistoriaPS();
    case TRodzajZbioru::Brak: break;
    }
    return nullptr;
}

void DodajOpcjeJezyka(QCommandLineParser &AParser)
{
    AParser.addOption({QStringLiteral("language"),
                       QStringLiteral("Language of the texts, 1..15 (1 Polish, 2 English, 3 Norwegian, 4 Dutch, 5 French, "
                                      "6 Russian, 7 Czech, 8 German, 9 Spanish, 10 Italian, 11 Romanian, 12 Slovak, "
                                      "13 Greek, 14 Hungarian, 15 Portuguese; default 1), or its code (pl, en, nb, nl, fr, "
                                      "ru, cs, de, es, it, ro, sk, el, hu, pt)."),
                       QStringLiteral("N|CODE")});
}

// Without the option it succeeds and leaves the active language alone. The code lookup runs only
// if the value is not a number: "de" takes its number from the matching row, while 99 goes
// straight to UstawAktywny, which decides on it.
bool UstawJezyk(const QCommandLineParser &AParser, QString &AKomunikat)
{
    if (!AParser.isSet(QStringLiteral("language")))
        return true;
    bool Ok = false;
    const QString V = AParser.value(QStringLiteral("language")).trimmed().toLower();
    int N = V.toInt(&Ok);
    // A code as the translation files name it ("en", "de"; "pl" for the source) as well.
    for (const TJezyk &J : TabelaJezykow())
        if (!Ok && V == QLatin1String(J.Kod)) {
            N = J.Numer;
            Ok = true;
        }
    if (!Ok || !TJezyki::Instancja().UstawAktywny(N)) {
        AKomunikat = QStringLiteral("--language wants 1..15 or a code: pl en nb nl fr ru cs de es it ro sk el hu pt");
        return false;
    }
    return true;
}
