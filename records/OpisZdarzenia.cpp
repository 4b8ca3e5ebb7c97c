/*
 * Maps a device family and an event code to a label and a translated description. OpisZdarzenia
 * picks the family's text table, first folding the codes of the second output onto those of the
 * first, and then corrects the output name in the finished text. The tables return Polish source
 * strings that are merely marked for extraction; Tlumacz looks them up at call time, so a text
 * fetched before a language switch has to be fetched again.
 */
#include "OpisZdarzenia.h"

#include <QCoreApplication>

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and returns the Polish source.
constexpr const char *cKontekst = "OpisZdarzenia";

// Family numbers as the device reports them (see TTypZasilacza).
constexpr quint8 cNieznany = 0;
// These numbers are compared with the byte the caller passes, so they must stay equal to the
// TTypZasilacza values listed in the header.
constexpr quint8 cGARNET = 1;
constexpr quint8 cEMBER = 2;
constexpr quint8 cQUILL = 3;
constexpr quint8 cEMBERa = 4;
constexpr quint8 cTAVOR = 5;
constexpr quint8 cBRISK = 6;

// Shared by both tables for codes they do not list. It holds the source text, not a translation,
// and so goes through Tlumacz like the others.
const char *const cNieznanyBlad = QT_TRANSLATE_NOOP("OpisZdarzenia", "Nieznany błąd");

// Polish source texts; the translation files carry the other fourteen languages.
const char *TekstGARNET(quint8 AKod)
{
    // Takes the raw code, as this family has no second-output forms: 31 ends in the default
    // branch. Several codes differ in meaning from the other table, for example 75, which is a
    // battery test start here and a working battery there.
    switch (AKod) {
    case 1: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Brak zasilania AC");
    case 2: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Uszk. bezpiecznik AUX");
    case 3: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Uszk. bezpiecznik BAT");
    case 4: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Przeciążenie wyjścia");
    case 5: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Akumulator niesprawny");
    case 6: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Wysokie napięcie AUX");
    case 7: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Wysokie napięcie akumulatora");
    case 8: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Uszk. obwodu ładowania");
    case 9: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Niskie napięcie AUX");
    case 10: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Niskie napięcie akumulatora");
    case 11: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Niskie nap.aku.- wyłączenie");
    case 12: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Wejście zewnętrzne EXT");
    case 13: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Pokrywa zasil. otwarta");
    case 50:
    case 51: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Uszk. wewn. zasilacza");
    case 60: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Brak komunikacji");
    case 61:
    case 62:
    case 63:
    case 64: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Uszkodzenie pulpitu");
    case 65: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Dostęp odblokowany");
    case 70: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Start zasilacza");
    case 71: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Powrót zasilania AC");
    case 72: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Bezp. AUX wymieniony");
    case 73: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Bezp. BAT wymieniony");
    case 74: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Akumulator sprawny");
    case 75: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Test aku. - START");
    case 76: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Pokrywa zasil. zamknięta");
    default: return cNieznanyBlad;
    }
}

// The fire-protection and later families, by reduced code.
const char *TekstEMBER(quint8 AKod)
{
    // The whole range 50 to 59 shares one text here, while the GARNET table knows just 50 and 51.
    if (AKod >= 50 && AKod <= 59)
        return QT_TRANSLATE_NOOP("OpisZdarzenia", "Uszkodzenie wewn. zasilacza");
    // Expects a code already reduced by OpisZdarzenia; a raw 32 would end as an unknown error.
    // Texts naming an output say AUX1, and the caller changes that where the family or the code
    // asks for another name.
    switch (AKod) {
    case 1: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Brak zasilania AC");
    case 2: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Uszk. bezpiecznik AUX1");
    case 3: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Uszk. bezpiecznik BAT");
    case 4: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Przeciążenie wyjścia");
    case 5: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Akumulator niedoładowany");
    case 6: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Wysokie napięcie AUX1");
    case 7: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Wysokie napięcie akumulatora");
    case 8: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Uszk. obwodu ładowania");
    case 9: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Niskie napięcie AUX1");
    case 10: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Niskie napięcie akumulatora");
    case 11: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Niskie nap.aku.- wyłączenie");
    case 12: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Wejście zewnętrzne EXTi");
    case 13: return cNieznanyBlad;
    case 14: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Awaria czujnika Tbat");
    case 15: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Wysoka temperatura akumulatora");
    case 16: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Brak akumulatora");
    case 17: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Akumulator niesprawny");
    case 18: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Wysoka rezyst. obw. aku.");
    case 19: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Wysokie napięcie AC");
    case 20: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Niskie napięcie AC");
    case 21: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Pokrywa zasil. otwarta");
    case 22: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Awaria czujnika Tpsu");
    case 23: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Wysoka temperatura zasilacza");
    case 60: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Brak komunikacji");
    case 61:
    case 62:
    case 63:
    case 64: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Uszkodzenie pulpitu");
    case 65: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Dostęp odblokowany");
    case 70: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Start zasilacza");
    case 71: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Powrót zasilania AC");
    case 72: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Bezp. AUX1 wymieniony");
    case 73: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Bezp. BAT wymieniony");
    case 74: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Akumulator podłączony");
    case 75: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Akumulator sprawny");
    case 76: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Temperatura akumulatora OK");
    case 77: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Napięcie AC prawidłowe");
    case 78: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Wyjście EXTo załączone");
    case 79: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Wyjście EXTo wyłączone");
    case 80: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Test aku. - START");
    case 81: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Pokrywa zasil. zamknięta");
    case 82: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Prąd Imax_a przekroczony");
    case 83: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Prąd zmalał poniżej Imax_a");
    case 84: return QT_TRANSLATE_NOOP("OpisZdarzenia", "Temperatura zasilacza OK");
    default: return cNieznanyBlad;
    }
}

QString Tlumacz(const char *AZrodlo)
{
    // The translation is looked up on each call, and without one the Polish source text comes
    // back.
    return QCoreApplication::translate(cKontekst, AZrodlo);
}

// "F%.2d - " below 70, "I%.2d - " counted from 70.
QString Przedrostek(quint8 AKod)
{
    // Codes from 70 on restart at zero under the letter I: 5 gives "F05 - " and 75 gives "I05 - ".
    // Two digits are a minimum width, so 170 gives "I100 - ".
    const bool lInfo = AKod >= 70;
    return QStringLiteral("%1%2 - ")
        .arg(lInfo ? QLatin1Char('I') : QLatin1Char('F'))
        .arg(lInfo ? AKod - 70 : AKod, 2, 10, QLatin1Char('0'));
}

void ZamienPierwsze(QString &ATekst, QLatin1StringView ACo, QLatin1StringView ANa)
{
    // A text without ACo stays as it is, which is the normal case for events that name no output.
    const qsizetype lPoz = ATekst.indexOf(ACo);
    if (lPoz >= 0)
        ATekst.replace(lPoz, ACo.size(), ANa);
}

} // namespace

QString OpisZdarzenia(quint8 ATypZasilacza, quint8 AKod)
{
    switch (ATypZasilacza) {
    case cGARNET:
        return Przedrostek(AKod) + Tlumacz(TekstGARNET(AKod));
    case cEMBER:
    case cQUILL:
    case cEMBERa:
    case cTAVOR:
    case cBRISK: {
        // 31..49 and 101..119 are the second-output forms of 1..19 and 71..89.
        const bool lAux2 = (AKod >= 31 && AKod <= 49) || (AKod >= 101 && AKod <= 119);
        // Both forms are 30 above their first-output code: 32 becomes 2 and 102 becomes 72. The
        // label is built from the reduced code, so 2 and 32 both show "F02" and differ in the
        // output name alone. Codes just outside the ranges, such as 30 or 50, pass unchanged.
        const quint8 lKod = lAux2 ? quint8(AKod - 30) : AKod;
        // The replacement below works on the translated text, so translations have to keep "AUX1"
        // literally.
        QString lWynik = Przedrostek(lKod) + Tlumacz(TekstEMBER(lKod));
        // These three families show a plain "AUX" and are tested first, so a second-output code
        // also reads "AUX" for them. For EMBER and EMBERa code 32 turns "AUX1" into "AUX2", and
        // code 2 keeps "AUX1".
        if (ATypZasilacza == cQUILL || ATypZasilacza == cTAVOR || ATypZasilacza == cBRISK)
            ZamienPierwsze(lWynik, QLatin1StringView("AUX1"), QLatin1StringView("AUX"));
        else if (lAux2)
            ZamienPierwsze(lWynik, QLatin1StringView("AUX1"), QLatin1StringView("AUX2"));
        return lWynik;
    }
    // An unlisted family gives an empty string, without even a label, unlike an unlisted code of a
    // known family.
    case cNieznany:
    default:
        return QString();
    }
}

QString OpisZdarzeniaTytulAwarii()
{
    // The mark stays around the literal because Tlumacz receives a pointer, from which the
    // extraction tool cannot read the text.
    return Tlumacz(QT_TRANSLATE_NOOP("OpisZdarzenia", "Opis awarii"));
}

QString OpisZdarzeniaTytulZdarzenia()
{
    return Tlumacz(QT_TRANSLATE_NOOP("OpisZdarzenia", "Opis zdarzenia"));
}
