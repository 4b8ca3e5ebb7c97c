// A file that is no workspace, or a record with a value no real workspace holds, stops the load
// as a damaged record does: what came before stays, the program warns, the command line says where.
#include "Obszar.h"
#include "OpisUstawien.h"
#include "PlikUstawien.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>

using namespace Ustawienia;

namespace {

QByteArray Bajty(const TRekord &ARekord)
{
    // The explicit length makes the copy take the whole record; without it the bytes would be read
    // as a C string and end at the first 0.
    return QByteArray(reinterpret_cast<const char *>(ARekord.data()), qsizetype(ARekord.size()));
}

// A baseline whose values load, so when a case changes it and the load stops, the change is the
// reason. Fields not set here keep the defaults of the struct.
TZasilaczUstawien Dobry(quint8 AAdres)
{
    TZasilaczUstawien z;
    z.Nazwa = QStringLiteral("Zasilacz %1").arg(AAdres);
    z.Adres = AAdres;
    z.Port = 2;
    z.BaudRate = 19200;
    return z;
}

QByteArray Plik(const QVector<TZasilaczUstawien> &AZ)
{
    // The header goes in first as record 0, so the supply at index i of AZ becomes record i + 1.
    // The record numbers expected below count on this.
    QByteArray b = Bajty(ZakodujNaglowek({}));
    for (const auto &z : AZ)
        b += Bajty(ZakodujZasilacz(z, TStronaKodowa::cp1250));
    return b;
}

// An old 240-byte record with the fields the reader takes.
QByteArray StaryRekord(quint8 AAdres, quint8 ATyp, quint32 ATimeout)
{
    // Byte 0 stays 0, which is how the reader knows the old format. Byte 1 is the length of the
    // name and its text starts at byte 2, so the name here is "x".
    QByteArray b(KRozmiarStaregoRekordu, '\0');
    b[1] = 1;
    b[2] = 'x';
    b[PozStara::Adres] = char(AAdres);
    b[PozStara::TypLacza] = char(ATyp);
    // Lowest byte first: 300 is 0x012C and becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i)
        b[PozStara::Timeout + i] = char(ATimeout >> (8 * i));
    b[PozStara::Powtorzenia] = 3;
    return b;
}

// One case: a change to a good supply, and whether the load must still accept it. Nazwa ends up in
// the gtest name, so it has to be unique in the table and made of letters, digits and underscores.
struct TWartosc
{
    const char *Nazwa;
    std::function<void(TZasilaczUstawien &)> Zmien;
    bool Mozliwa;
};

// gtest finds this overload through the argument's namespace and uses it to print the parameter;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const TWartosc &AW, std::ostream *AOut) { *AOut << AW.Nazwa; }

// Many limits come as a pair, the last value accepted and the first one refused: address 247 and
// 248, time-out 60000 and 60001, retries 100 and 101, width 100000 and 100001. WindowNoSize shows
// that a zero or negative size is no reason to stop. When a limit changes, both rows of its pair
// must move.
const TWartosc Wartosci[] = {
    {"Address0", [](TZasilaczUstawien &z) { z.Adres = 0; }, false},
    {"Address1", [](TZasilaczUstawien &z) { z.Adres = 1; }, true},
    {"Address247", [](TZasilaczUstawien &z) { z.Adres = 247; }, true},
    {"Address248", [](TZasilaczUstawien &z) { z.Adres = 248; }, false},
    {"Address255", [](TZasilaczUstawien &z) { z.Adres = 255; }, false},
    {"LinkTypeTcp", [](TZasilaczUstawien &z) { z.TypLacza = KLaczeTcp; z.TcpAdres = QStringLiteral("127.0.0.1"); }, true},
    {"LinkType2", [](TZasilaczUstawien &z) { z.TypLacza = 2; }, false},
    {"LinkType224", [](TZasilaczUstawien &z) { z.TypLacza = 224; }, false},
    {"TimeOut60000", [](TZasilaczUstawien &z) { z.Timeout = 60000; }, true},
    {"TimeOut60001", [](TZasilaczUstawien &z) { z.Timeout = 60001; }, false},
    {"TimeOut2500000000", [](TZasilaczUstawien &z) { z.Timeout = 2500000000u; }, false},
    {"Pause60000", [](TZasilaczUstawien &z) { z.Pauza = 60000; }, true},
    {"Pause60001", [](TZasilaczUstawien &z) { z.Pauza = 60001; }, false},
    {"Retries100", [](TZasilaczUstawien &z) { z.Powtorzenia = 100; }, true},
    {"Retries101", [](TZasilaczUstawien &z) { z.Powtorzenia = 101; }, false},
    {"Preview3600000", [](TZasilaczUstawien &z) { z.PodgladOkres = 3600000; }, true},
    {"Preview3600001", [](TZasilaczUstawien &z) { z.PodgladOkres = 3600001; }, false},
    {"WindowFarLeft", [](TZasilaczUstawien &z) { z.Left = -1000000; }, true},
    {"WindowBeyondLeft", [](TZasilaczUstawien &z) { z.Left = -1000001; }, false},
    {"WindowBeyondTop", [](TZasilaczUstawien &z) { z.Top = 1000001; }, false},
    {"WindowWide", [](TZasilaczUstawien &z) { z.Width = 100000; }, true},
    {"WindowTooWide", [](TZasilaczUstawien &z) { z.Width = 100001; }, false},
    {"WindowTooHigh", [](TZasilaczUstawien &z) { z.Height = 2000000000; }, false},
    {"WindowNoSize", [](TZasilaczUstawien &z) { z.Width = -5; z.Height = 0; }, true},
};

class WartoscRekordu : public ::testing::TestWithParam<TWartosc>
{
};

} // namespace

TEST_P(WartoscRekordu, AfterTwoGoodRecordsLoadsOrStopsThere)
{
    TZasilaczUstawien trzeci = Dobry(3);
    GetParam().Zmien(trzeci);
    // The changed supply is record 3, with a good one after it. A refused value must leave two
    // supplies, not three: the load stops at the record and does not skip over it.
    const TWczytanyObszar w = WczytajObszar(Plik({Dobry(1), Dobry(2), trzeci, Dobry(4)}), TStronaKodowa::cp1250);
    EXPECT_TRUE(w.Otwarty);
    if (GetParam().Mozliwa) {
        EXPECT_FALSE(w.Uszkodzony) << w.Powod.toStdString();
        EXPECT_EQ(w.Obszar.Zasilacze.size(), 4);
        // The remaining checks describe a stopped load, so an accepted value must leave before
        // them.
        return;
    }
    EXPECT_TRUE(w.Uszkodzony);
    EXPECT_EQ(w.UszkodzonyRekord, 3); // the header is record 0
    EXPECT_FALSE(w.Powod.isEmpty());
    // Fatal on purpose: the next line reads index 1, which a shorter list does not have.
    ASSERT_EQ(w.Obszar.Zasilacze.size(), 2);
    EXPECT_EQ(w.Obszar.Zasilacze[1].Nazwa, QStringLiteral("Zasilacz 2"));
    EXPECT_TRUE(w.Obszar.OknoGlowne.has_value());
}

INSTANTIATE_TEST_SUITE_P(PlikUstawien, WartoscRekordu, ::testing::ValuesIn(Wartosci),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nazwa); });

TEST(GraniceUstawien, AFileThatIsNoWorkspaceStopsAtOnce)
{
    // A font file starts with a 0 byte, as an old workspace does; the rest is anything.
    QByteArray b = QByteArray::fromHex("0001000000120100000400204744454603");
    // A fixed seed makes mt19937 give the same sequence on each run and platform, so the result
    // below is repeatable.
    std::mt19937 los(17);
    // 700 * 1024 is 716800 bytes, enough for 2986 whole 240-byte records. A reader that checked no
    // values would therefore return thousands of supplies.
    while (b.size() < 700 * 1024)
        b.append(char(los() & 0xFF));
    const TWczytaneUstawienia w = WczytajUstawienia(b, TStronaKodowa::cp1250);
    EXPECT_TRUE(w.StaryFormat);
    EXPECT_TRUE(w.Uszkodzony);
    // The old format has no header, so records count from 0 and the number of supplies kept is
    // also the index of the one that stopped the load.
    EXPECT_EQ(w.UszkodzonyRekord, int(w.Zasilacze.size()));
    EXPECT_LT(w.Zasilacze.size(), 5);
}

TEST(GraniceUstawien, OldFormatStopsAtAnImpossibleRecordAfterGoodOnes)
{
    // Records 0 and 1 are good, record 2 has address 0, and record 3 is good but must not be
    // reached.
    const QByteArray plik = StaryRekord(7, 0, 300) + StaryRekord(8, 1, 1000) + StaryRekord(0, 0, 300)
                            + StaryRekord(9, 0, 300);
    const TWczytaneUstawienia w = WczytajUstawienia(plik, TStronaKodowa::cp1250);
    EXPECT_TRUE(w.StaryFormat);
    EXPECT_TRUE(w.Uszkodzony);
    EXPECT_EQ(w.UszkodzonyRekord, 2);
    ASSERT_EQ(w.Zasilacze.size(), 2);
    EXPECT_EQ(w.Zasilacze[1].Adres, 8);
    EXPECT_EQ(w.Powod, QStringLiteral("address 0"));

    // 4000000000 is above 2147483647, so a time-out handled as a signed 32-bit number would show
    // up as a negative value in the reason.
    const TWczytaneUstawienia t = WczytajUstawienia(StaryRekord(7, 0, 300) + StaryRekord(8, 0, 4000000000u),
                                                    TStronaKodowa::cp1250);
    EXPECT_TRUE(t.Uszkodzony);
    EXPECT_EQ(t.UszkodzonyRekord, 1);
    EXPECT_EQ(t.Powod, QStringLiteral("time-out 4000000000 ms"));
}

TEST(GraniceUstawien, RecordsBeyondTheLargestWorkspaceStopTheLoad)
{
    QVector<TZasilaczUstawien> z;
    // The <= makes one supply more than the limit. The address runs 1 to 247 and starts again (i =
    // 246 gives 247, i = 247 gives 1), so no address can stop the load before the count does.
    for (int i = 0; i <= KNajwiecejZasilaczy; ++i)
        z.append(Dobry(quint8(1 + i % 247)));
    const TWczytaneUstawienia w = WczytajUstawienia(Plik(z), TStronaKodowa::cp1250);
    EXPECT_TRUE(w.Uszkodzony);
    EXPECT_EQ(w.Zasilacze.size(), KNajwiecejZasilaczy);
    EXPECT_EQ(w.UszkodzonyRekord, KNajwiecejZasilaczy + 1);
    // With the extra supply gone the count is exactly at the limit, which must still load.
    z.removeLast();
    EXPECT_FALSE(WczytajUstawienia(Plik(z), TStronaKodowa::cp1250).Uszkodzony);
}

TEST(GraniceUstawien, DescriptionSaysWhereAndWhy)
{
    TZasilaczUstawien zly = Dobry(2);
    zly.TypLacza = 9;
    const QStringList opis = OpisUstawien(WczytajUstawienia(Plik({Dobry(1), zly}), TStronaKodowa::cp1250));
    // One line for the header, one for the good supply and one for the damage; the refused supply
    // gets no line of its own.
    ASSERT_EQ(opis.size(), 3);
    EXPECT_EQ(opis[2], QStringLiteral("damaged: record 2 holds link type 9, which no workspace has; loading stops "
                                      "there (Settings file damaged!)"));
}

TEST(GraniceUstawien, CommandLineStopsAtTheImpossibleRecord)
{
    // With the variable unset the path starts at /tools, where no program is expected, and the
    // test skips instead of failing.
    const QString cli = qEnvironmentVariable("VANTREL_BINARY_DIR") + QStringLiteral("/tools/cli/vantrel-cli");
    if (!QFileInfo(cli).isExecutable())
        GTEST_SKIP() << "vantrel-cli is not built";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plik = dir.filePath(QStringLiteral("zly.vtl"));
    TZasilaczUstawien zly = Dobry(3);
    zly.Adres = 0;
    {
        // The inner block closes the file, and so flushes it, before the other process opens it.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Plik({Dobry(1), Dobry(2), zly}));
    }
    QProcess p;
    p.start(cli, {QStringLiteral("workspace"), QStringLiteral("--code-page"), QStringLiteral("1250"), plik});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(p.exitCode(), 1);
    const QStringList linie = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Header, two good supplies, then the damage; the empty piece after the last newline was
    // dropped by the split.
    ASSERT_EQ(linie.size(), 4);
    EXPECT_TRUE(linie[3].startsWith(QStringLiteral("damaged: record 3 holds address 0"))) << linie[3].toStdString();
}
