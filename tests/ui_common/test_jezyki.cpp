/*
 * Checks the language table, the menu order, the mapping from the system locale and the switching
 * of translations at run time. The active language is shared by the whole process through the
 * TJezyki singleton, so the tests that work on it use the JezykiTest fixture, which puts Polish
 * back afterwards. Polish is the source language: its texts are the keys passed to translate(). A
 * switch is observed through the translated text, the LanguageChange event and the Zmieniony
 * signal.
 */
#include "Jezyki.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>

namespace {

struct JezykiTest : ::testing::Test
{
    // Runs even after a failed ASSERT, so a test that stops halfway does not hand its language to
    // the next one.
    void TearDown() override { TJezyki::Instancja().UstawAktywny(jzPolski); }
};

class TLicznikZmian : public QWidget
{
public:
    int Zmiany = 0;

protected:
    void changeEvent(QEvent *AEvent) override
    {
        if (AEvent->type() == QEvent::LanguageChange)
            ++Zmiany;
        QWidget::changeEvent(AEvent);
    }
};

} // namespace

TEST(Jezyki, TableInNumberOrderWithFileCodes)
{
    const auto &t = TabelaJezykow();
    const char *kody[] = {"pl", "en", "nb", "nl", "fr", "ru", "cs", "de", "es", "it", "ro", "sk", "el", "hu", "pt"};
    for (int i = 0; i < LiczbaJezykow; ++i) {
        // Numbers start at 1 and the array at 0: "de" is number 8 at index 7.
        EXPECT_EQ(t[static_cast<std::size_t>(i)].Numer, i + 1);
        EXPECT_STREQ(t[static_cast<std::size_t>(i)].Kod, kody[i]);
    }
    EXPECT_EQ(QString::fromUtf8(Jezyk(13)->Menu), QStringLiteral("Ελληνικά"));
    EXPECT_EQ(QString::fromUtf8(Jezyk(6)->Menu), QStringLiteral("Русский"));
    EXPECT_EQ(Jezyk(0), nullptr);
    EXPECT_EQ(Jezyk(16), nullptr);
}

TEST(Jezyki, MenuOrderIsEnglishPolishThenTheRest)
{
    const auto k = KolejnoscMenuJezykow();
    const std::array<int, LiczbaJezykow> oczekiwane = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(k, oczekiwane);
}

TEST(Jezyki, SystemLanguageMapsOntoTheTable)
{
    // Both Norwegian forms share number 3. A language without an entry, such as Japanese, falls
    // back to English, number 2.
    const struct { QLocale::Language Jezyk; int Numer; } przypadki[] = {
        {QLocale::Polish, 1}, {QLocale::NorwegianBokmal, 3}, {QLocale::NorwegianNynorsk, 3},
        {QLocale::Dutch, 4}, {QLocale::French, 5}, {QLocale::Russian, 6}, {QLocale::Czech, 7},
        {QLocale::German, 8}, {QLocale::Spanish, 9}, {QLocale::Italian, 10}, {QLocale::Romanian, 11},
        {QLocale::Slovak, 12}, {QLocale::Greek, 13}, {QLocale::Hungarian, 14}, {QLocale::Portuguese, 15},
        {QLocale::English, 2}, {QLocale::Japanese, 2}, {QLocale::Ukrainian, 2}, {QLocale::C, 2},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(JezykZSystemu(p.Jezyk), p.Numer) << QLocale::languageToString(p.Jezyk).toStdString();
}

TEST_F(JezykiTest, EveryDomainIsCompiledInForEveryLanguage)
{
    const QStringList domeny = TJezyki::Instancja().Domeny();
    ASSERT_TRUE(domeny.contains(QStringLiteral("app"))) << domeny.join(',').toStdString();
    EXPECT_TRUE(TJezyki::Instancja().DomenyJezyka(jzPolski).isEmpty());
    // Starts at 2 because Polish, number 1, has no domains. Whole lists are compared, so one
    // domain missing from one language is enough to fail.
    for (int n = 2; n <= LiczbaJezykow; ++n)
        EXPECT_EQ(TJezyki::Instancja().DomenyJezyka(n), domeny) << "language " << n;
}

TEST_F(JezykiTest, SwitchingInstallsTranslationsAndBackToPolishRemovesThem)
{
    auto tekst = [] { return QCoreApplication::translate("TFormProgramMM", "Zasilacze"); };
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(8));
    EXPECT_EQ(JezykAktywny(), 8);
    EXPECT_EQ(tekst(), QStringLiteral("Netzgeräte"));
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(2));
    EXPECT_EQ(tekst(), QStringLiteral("Power Supplies"));
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(13));
    EXPECT_EQ(tekst(), QStringLiteral("Τροφοδοτικά"));
    // With no translator left, translate() returns the key itself, which is the Polish text.
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzPolski));
    EXPECT_EQ(tekst(), QStringLiteral("Zasilacze"));
}

TEST_F(JezykiTest, NumberOutsideTheTableIsRefused)
{
    // French is neither the source language nor the fallback, so a refused number that reset the
    // language would show.
    TJezyki::Instancja().UstawAktywny(5);
    // Attached after the valid switch, so the count covers the refused numbers only.
    QSignalSpy zmiany(&TJezyki::Instancja(), &TJezyki::Zmieniony);
    for (int zly : {0, 16, -1, 255}) {
        EXPECT_FALSE(TJezyki::Instancja().UstawAktywny(zly));
        EXPECT_EQ(JezykAktywny(), 5);
    }
    EXPECT_EQ(zmiany.count(), 0);
    EXPECT_EQ(QCoreApplication::translate("TFormProgramMM", "Okna"), QStringLiteral("Fenêtres"));
}

TEST_F(JezykiTest, SwitchReachesWidgetsAndListeners)
{
    TLicznikZmian w;
    QSignalSpy zmiany(&TJezyki::Instancja(), &TJezyki::Zmieniony);
    TJezyki::Instancja().UstawAktywny(7);
    // The test runs no event loop, so events still queued for the widget are delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_GE(w.Zmiany, 1);
    ASSERT_EQ(zmiany.count(), 1);
    EXPECT_EQ(zmiany.at(0).at(0).toInt(), 7);
}
