/*
 * Checks how a four-part version is cut down for display: mode 0 drops trailing zero parts but
 * keeps at least two, modes 1 to 4 keep that many leading parts, and other modes or malformed
 * versions give an empty text.
 */
#include "Wersja.h"

#include <gtest/gtest.h>

TEST(TekstWersji, FiveModesAndTheShorteningRule)
{
    const struct { const char *Wersja; int Tryb; const char *Tekst; } przypadki[] = {
        {"2.10.0.3", 0, "2.10.0.3"},
        {"2.10.0.3", 1, "2"},
        {"2.10.0.3", 2, "2.10"},
        {"2.10.0.3", 3, "2.10.0"},
        {"2.10.0.3", 4, "2.10.0.3"},
        {"2.10.0.0", 0, "2.10"},
        {"2.0.0.0", 0, "2.0"},
        {"20.0.0.0", 0, "20.0"},
        {"100.0.0.0", 0, "100.0"},
        {"0.0.0.0", 0, "0.0"},
        {"2.10.0.30", 0, "2.10.0.30"},
        {"2.10.20.0", 0, "2.10.20"},
        {"2.0.0.1", 0, "2.0.0.1"},
        {"1.200.0.0", 0, "1.200"},
        {"2.0.0.0", 4, "2.0.0.0"},
        {"65535.65535.65535.65535", 4, "65535.65535.65535.65535"},
        // Other modes, and no version at all, give nothing.
        {"2.10.0.3", 5, ""},
        {"2.10.0.3", -1, ""},
        {"", 0, ""},
        {"", 2, ""},
        {"2.10", 2, ""},
        {"2.x.0.3", 4, ""},
        {"65536.0.0.0", 1, ""},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(TekstWersji(p.Tryb, QString::fromLatin1(p.Wersja)), QString::fromLatin1(p.Tekst))
            << p.Wersja << " mode " << p.Tryb;
}

TEST(TekstWersji, CompiledInProjectVersion)
{
    EXPECT_EQ(WersjaProgramu(), QStringLiteral("2.10.0.3"));
    EXPECT_EQ(TekstWersji(2), QStringLiteral("2.10"));
    EXPECT_EQ(TekstWersji(0), QStringLiteral("2.10.0.3"));
}
