/*
 * Checks how TPreferencje reads, repairs and writes the Program section of an ini file, and how it
 * picks that file's path. A case puts raw bytes into an ini, lets TPreferencje work through a
 * QSettings over it, then compares the object's fields and the stored keys. The bytes have to be
 * on disk before a QSettings opens the file.
 */
#include "Preferencje.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct PreferencjeTest : ::testing::Test
{
    QTemporaryDir Katalog;
    // QSettings caches a file by name within a process, so every case gets its own folder.
    int Przypadek = 0;
    QString Ini() const { return Katalog.filePath(QStringLiteral("%1/Vantrel.ini").arg(Przypadek)); }
    void SetUp() override { QDir(Katalog.path()).mkpath(QStringLiteral("0")); }
    void Nastepny()
    {
        ++Przypadek;
        QDir(Katalog.path()).mkpath(QString::number(Przypadek));
    }

    // The file closes when f goes out of scope, so the bytes are on disk on return.
    void Zapisz(const QByteArray &ATresc) const
    {
        QFile f(Ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ATresc);
    }
    QVariant Zapisany(const char *AKlucz) const
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        return ini.value(QStringLiteral("Program/") + QLatin1String(AKlucz));
    }
};

} // namespace

TEST_F(PreferencjeTest, LanguageOutsideTheTableIsChosenFromTheSystemAndWrittenBack)
{
    // Zastapiony is the expected return of Odczytaj: true when the stored number was replaced. The
    // edges 1 and 15 are kept, while 0 and 16 give way to the system's language, so 16 under
    // Polish becomes 1.
    const struct { const char *Tresc; QLocale::Language System; int Jezyk; bool Zastapiony; } przypadki[] = {
        {"", QLocale::German, 8, true},                                  // no file yet
        {"[Program]\nJezykAktywny=15\n", QLocale::German, 15, false},
        {"[Program]\nJezykAktywny=1\n", QLocale::Greek, 1, false},
        {"[Program]\nJezykAktywny=0\n", QLocale::Greek, 13, true},
        {"[Program]\nJezykAktywny=16\n", QLocale::Polish, 1, true},
        {"[Program]\nJezykAktywny=-3\n", QLocale::Japanese, 2, true},
        {"[Program]\nJezykAktywny=abc\n", QLocale::French, 5, true},
        {"[Inny]\nJezykAktywny=7\n", QLocale::Czech, 7, true},           // wrong section
    };
    for (const auto &p : przypadki) {
        Nastepny();
        if (*p.Tresc)
            Zapisz(p.Tresc);
        TPreferencje pref;
        {
            // Leaving the block destroys the QSettings, which flushes its changes before the value
            // is read back.
            QSettings ini(Ini(), QSettings::IniFormat);
            EXPECT_EQ(pref.Odczytaj(ini, p.System), p.Zastapiony) << p.Tresc;
        }
        EXPECT_EQ(pref.JezykAktywny, p.Jezyk) << p.Tresc;
        // A missing key would read as 0, which no row expects, so this also proves the write.
        EXPECT_EQ(Zapisany("JezykAktywny").toInt(), p.Jezyk) << p.Tresc;
    }
}

TEST_F(PreferencjeTest, BothValuesRoundTripAndOtherKeysStay)
{
    // Starting from 3 shows that the 12 written below replaced a stored value.
    Zapisz("[Program]\nInny=zostaje\nJezykAktywny=3\n");
    TPreferencje pref;
    pref.NazwaPlikuUstawien = QStringLiteral("/home/technik/Obiekty/Hala B ąę.vtl");
    pref.JezykAktywny = 12;
    {
        QSettings ini(Ini(), QSettings::IniFormat);
        pref.Zapisz(ini);
    }
    TPreferencje odczyt;
    QSettings ini(Ini(), QSettings::IniFormat);
    // False means the stored 12 was accepted and English played no part.
    EXPECT_FALSE(odczyt.Odczytaj(ini, QLocale::English));
    EXPECT_EQ(odczyt.NazwaPlikuUstawien, pref.NazwaPlikuUstawien);
    EXPECT_EQ(odczyt.JezykAktywny, 12);
    EXPECT_EQ(Zapisany("Inny").toString(), QStringLiteral("zostaje"));
}

TEST_F(PreferencjeTest, UnreadableFileGivesTheDefaults)
{
    Zapisz("\x01\x02 not an ini \xff\xfe\n[[[\n");
    TPreferencje pref;
    QSettings ini(Ini(), QSettings::IniFormat);
    pref.Odczytaj(ini, QLocale::Hungarian);
    EXPECT_TRUE(pref.NazwaPlikuUstawien.isEmpty());
    EXPECT_EQ(pref.JezykAktywny, 14);
}

TEST_F(PreferencjeTest, FileBesideTheProgramWinsOverTheConfigFolder)
{
    const QString program = Katalog.filePath(QStringLiteral("bin"));
    const QString konfiguracja = Katalog.filePath(QStringLiteral("config/vantrel"));
    QDir().mkpath(program);
    // Neither file exists yet, and the config path is returned all the same.
    EXPECT_EQ(TPreferencje::SciezkaIni(program, konfiguracja), konfiguracja + QStringLiteral("/Vantrel.ini"));
    QFile f(program + QStringLiteral("/Vantrel.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // An empty file is enough: its presence decides, not its content.
    f.close();
    EXPECT_EQ(TPreferencje::SciezkaIni(program, konfiguracja), program + QStringLiteral("/Vantrel.ini"));
}
