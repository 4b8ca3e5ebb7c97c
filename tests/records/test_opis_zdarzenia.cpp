// Event-code texts: labels, the two tables, the second-output codes and the family rules.
#include "Jezyki.h"
#include "OpisZdarzenia.h"

#include <gtest/gtest.h>

// Readable failures.
inline void PrintTo(const QString &AText, std::ostream *AOut)
{
    *AOut << '"' << AText.toStdString() << '"';
}

namespace {

// Family numbers as TTypZasilacza has them.
enum : quint8 { Nieznany = 0, GARNET = 1, EMBER = 2, QUILL = 3, EMBERa = 4, TAVOR = 5, BRISK = 6 };

// One expected line: what OpisZdarzenia must return for this family and code. Tekst is UTF-8 and
// includes the label in front of the description.
struct TPrzypadek
{
    quint8 Rodzina;
    quint8 Kod;
    const char *Tekst;
};

// The active language sits in a single shared object, so it is put back to Polish after each test.
// Otherwise a test that ended in English would change what later ones see.
class OpisZdarzeniaTest : public ::testing::Test
{
protected:
    void TearDown() override { TJezyki::Instancja().UstawAktywny(jzPolski); }
};

// Uses EXPECT, so one wrong text does not hide the others in the table. The casts to int are
// needed because a quint8 would be streamed as a character.
void Sprawdz(const std::vector<TPrzypadek> &APrzypadki)
{
    for (const TPrzypadek &p : APrzypadki)
        EXPECT_EQ(OpisZdarzenia(p.Rodzina, p.Kod), QString::fromUtf8(p.Tekst))
            << "family " << int(p.Rodzina) << ", code " << int(p.Kod);
}

TEST_F(OpisZdarzeniaTest, PolishTextsAndLabels)
{
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzPolski));
    Sprawdz({
        {GARNET, 51, "F51 - Uszk. wewn. zasilacza"},
        {EMBER, 32, "F02 - Uszk. bezpiecznik AUX2"},
        {QUILL, 2, "F02 - Uszk. bezpiecznik AUX"},
        {EMBER, 74, "I04 - Akumulator podłączony"},
        {GARNET, 90, "I20 - Nieznany błąd"},
        // code 0 and codes no table lists
        {GARNET, 0, "F00 - Nieznany błąd"},
        {EMBER, 0, "F00 - Nieznany błąd"},
        {QUILL, 0, "F00 - Nieznany błąd"},
        {GARNET, 69, "F69 - Nieznany błąd"},
        {GARNET, 255, "I185 - Nieznany błąd"},
        {EMBER, 13, "F13 - Nieznany błąd"},
        {EMBER, 30, "F30 - Nieznany błąd"},
        {EMBER, 100, "I30 - Nieznany błąd"},
        {EMBER, 120, "I50 - Nieznany błąd"},
        // the two tables differ where the devices do
        {GARNET, 13, "F13 - Pokrywa zasil. otwarta"},
        {GARNET, 2, "F02 - Uszk. bezpiecznik AUX"},
        {GARNET, 5, "F05 - Akumulator niesprawny"},
        {EMBER, 5, "F05 - Akumulator niedoładowany"},
        {GARNET, 74, "I04 - Akumulator sprawny"},
        {GARNET, 70, "I00 - Start zasilacza"},
        {EMBER, 50, "F50 - Uszkodzenie wewn. zasilacza"},
        {EMBER, 59, "F59 - Uszkodzenie wewn. zasilacza"},
        {GARNET, 52, "F52 - Nieznany błąd"},
        {GARNET, 64, "F64 - Uszkodzenie pulpitu"},
        {EMBER, 84, "I14 - Temperatura zasilacza OK"},
        {EMBER, 85, "I15 - Nieznany błąd"},
        // GARNET has no second-output codes
        {GARNET, 32, "F32 - Nieznany błąd"},
    });
}

// Second-output codes run from 31 to 49 and from 101 to 119, and each loses 30 before lookup: 36
// becomes 6, and 102 becomes 72, labelled I02. The text found names AUX1; the code's origin turns
// that into AUX2 for EMBER and EMBERa, and the one-output families cut it to AUX. Families 7 and
// 255 are treated like the unknown one and give an empty text.
TEST_F(OpisZdarzeniaTest, ReducedCodesAndFamilyReplacements)
{
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzPolski));
    Sprawdz({
        // fire-protection families: the second output's code names AUX2
        {EMBER, 2, "F02 - Uszk. bezpiecznik AUX1"},
        {EMBERa, 36, "F06 - Wysokie napięcie AUX2"},
        {EMBER, 39, "F09 - Niskie napięcie AUX2"},
        {EMBERa, 102, "I02 - Bezp. AUX2 wymieniony"},
        {EMBER, 31, "F01 - Brak zasilania AC"},
        {EMBER, 49, "F19 - Wysokie napięcie AC"},
        {EMBER, 101, "I01 - Powrót zasilania AC"},
        {EMBER, 119, "I19 - Nieznany błąd"},
        {EMBER, 43, "F13 - Nieznany błąd"},
        // one-output families say AUX, reduced or not
        {QUILL, 32, "F02 - Uszk. bezpiecznik AUX"},
        {TAVOR, 6, "F06 - Wysokie napięcie AUX"},
        {TAVOR, 36, "F06 - Wysokie napięcie AUX"},
        {BRISK, 102, "I02 - Bezp. AUX wymieniony"},
        {BRISK, 14, "F14 - Awaria czujnika Tbat"},
        // unknown family: nothing to say
        {Nieznany, 1, ""},
        {Nieznany, 0, ""},
        {7, 1, ""},
        {255, 74, ""},
    });
}

// The same rules over translated texts: the reduction and the renaming of outputs must work on the
// English wording too. Code 113 is reduced to 83 and so labelled I13.
TEST_F(OpisZdarzeniaTest, EnglishTexts)
{
    // Stops the test if the language cannot be activated; otherwise the whole table would fail one
    // row at a time for a single cause.
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzAngielski));
    Sprawdz({
        {GARNET, 51, "F51 - Internal supply fail"},
        {EMBER, 32, "F02 - AUX2 fuse fail"},
        {QUILL, 2, "F02 - AUX fuse fail"},
        {EMBER, 74, "I04 - Battery connected"},
        {GARNET, 90, "I20 - Unknown fault"},
        {GARNET, 0, "F00 - Unknown fault"},
        {EMBER, 0, "F00 - Unknown fault"},
        {GARNET, 11, "F11 - Low battery volt.- off"},
        {GARNET, 74, "I04 - Battery OK"},
        {EMBER, 75, "I05 - Battery OK"},
        {EMBER, 18, "F18 - High batt. circuit resist."},
        {EMBERa, 113, "I13 - Iaux decreased below Imax_a"},
        {EMBERa, 106, "I06 - Battery temperature OK"},
        {TAVOR, 102, "I02 - AUX fuse replaced"},
        {EMBER, 55, "F55 - Internal supply fail"},
    });
    EXPECT_EQ(OpisZdarzeniaTytulAwarii(), QStringLiteral("Failure description"));
    EXPECT_EQ(OpisZdarzeniaTytulZdarzenia(), QStringLiteral("Event description"));
}

// Pairs with the titles checked in English above: both functions have to follow the language
// active at the moment of the call.
TEST_F(OpisZdarzeniaTest, ColumnTitlesInPolish)
{
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzPolski));
    EXPECT_EQ(OpisZdarzeniaTytulAwarii(), QStringLiteral("Opis awarii"));
    EXPECT_EQ(OpisZdarzeniaTytulZdarzenia(), QStringLiteral("Opis zdarzenia"));
}

// Every language translates every text and keeps the output names the family rules
// rewrite; a translation that lost "AUX1" would break AUX2 and AUX.
TEST_F(OpisZdarzeniaTest, EveryLanguageTranslatesAndKeepsOutputNames)
{
    // The Polish texts are the baseline and must be collected before the loop below switches the
    // language. Codes 0 to 84 for two families make 170 entries, including codes without a
    // description of their own, so the text for an unknown fault is checked as well.
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzPolski));
    QStringList lPolskie;
    for (quint8 r : {GARNET, EMBER})
        for (int kod = 0; kod <= 84; ++kod)
            lPolskie << OpisZdarzenia(r, quint8(kod));

    // Starts at 2 because Polish compared with its own baseline would fail on each text.
    for (int j = 2; j <= LiczbaJezykow; ++j) {
        SCOPED_TRACE(Jezyk(j)->Kod);
        ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(j));
        ASSERT_TRUE(TJezyki::Instancja().DomenyJezyka(j).contains(QStringLiteral("zdarzenia")));
        // Walks the baseline by position, so the loops over family and code must keep the order
        // and the bounds of those that filled it. It starts again from zero for each language.
        int i = 0;
        for (quint8 r : {GARNET, EMBER})
            for (int kod = 0; kod <= 84; ++kod) {
                const QString lTekst = OpisZdarzenia(r, quint8(kod));
                // The increment inside the macro is sound because the expectation evaluates its
                // arguments once.
                EXPECT_NE(lTekst, lPolskie[i++]) << "family " << int(r) << ", code " << kod;
                // A label such as "F00 - " is six characters long, so anything longer has a
                // description after it.
                EXPECT_GT(lTekst.size(), 6);
            }
        // These are codes whose text names the first output. Adding 30 gives the second output's
        // codes 32, 36, 39 and 102.
        for (int kod : {2, 6, 9, 72}) {
            EXPECT_TRUE(OpisZdarzenia(EMBER, quint8(kod)).contains(QLatin1String("AUX1")));
            EXPECT_TRUE(OpisZdarzenia(EMBER, quint8(kod + 30)).contains(QLatin1String("AUX2")));
            EXPECT_TRUE(OpisZdarzenia(EMBERa, quint8(kod + 30)).contains(QLatin1String("AUX2")));
            // AUX is also part of AUX1, so finding it proves little by itself; the number must be
            // shown to be gone as well.
            const QString lQuill = OpisZdarzenia(QUILL, quint8(kod));
            EXPECT_TRUE(lQuill.contains(QLatin1String("AUX")) && !lQuill.contains(QLatin1String("AUX1")))
                << lQuill.toStdString();
        }
        EXPECT_NE(OpisZdarzeniaTytulZdarzenia(), QStringLiteral("Opis zdarzenia"));
    }
}

} // namespace
