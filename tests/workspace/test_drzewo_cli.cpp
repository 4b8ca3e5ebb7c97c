// vantrel-cli workspace against real settings files.
#include "PlikUstawien.h"
#include "UruchomProgram.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TWynikCli
{
    // Stays -1 when the program did not finish in time, which matches none of the exit codes 0, 1
    // and 2 expected below.
    int Kod = -1;
    QStringList Wyjscie;
    QString Bledy;
};

QString SciezkaCli()
{
    return TestWspolne::SciezkaCli();
}

// Empty lines are dropped, so the newline at the end of the output adds no entry and the tests can
// count lines. Output is decoded as UTF-8 whatever code page the file was written in.
TWynikCli Uruchom(const QStringList &AArgumenty)
{
    const TestWspolne::TWynikProgramu r = TestWspolne::UruchomProgram(SciezkaCli(), AArgumenty, 20000);
    TWynikCli w;
    if (!r.Skonczyl)
        return w;
    w.Kod = r.Kod;
    w.Wyjscie = QString::fromUtf8(r.Wyjscie).split(u'\n', Qt::SkipEmptyParts);
    w.Bledy = QString::fromUtf8(r.Bledy);
    return w;
}

} // namespace

TEST(DrzewoCli, WorkspaceListsTheFileAndStopsAtADamagedRecord)
{
    if (!QFileInfo(SciezkaCli()).isExecutable())
        GTEST_SKIP() << "vantrel-cli is not built";
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("hala.vtl"));
    Ustawienia::TNaglowekUstawien n;
    n.Left = 10;
    n.Top = 20;
    n.Width = 900;
    n.Height = 600;
    n.SzerokoscDrzewa = 150;
    Ustawienia::TZasilaczUstawien a;
    a.Nazwa = QStringLiteral("Zasilacz łącza");
    a.Grupa = QStringLiteral("Hala");
    a.GrupaRozwinieta = true;
    a.Adres = 4;
    // This supply is on TCP and the next on a serial port, so both forms of the output line are
    // covered.
    a.TypLacza = Ustawienia::KLaczeTcp;
    a.TcpAdres = QStringLiteral("10.0.0.7");
    a.TcpPort = 2101;
    a.PortDiag = 2023;
    a.Left = 1;
    a.Top = 2;
    a.Width = 400;
    a.Height = 380;
    Ustawienia::TZasilaczUstawien b;
    b.Nazwa = QStringLiteral("Drugi");
    // Ports count from 0, so 2 is listed as COM3. Fields not set here show their defaults in the
    // expected line, such as address=1 and timeout=200.
    b.Port = 2;
    b.Parity = 0;
    b.BaudRate = 19200;
    b.Stan = Ustawienia::soMaksymalny;
    ASSERT_TRUE(Ustawienia::ZapiszUstawienia(plik, n, {a, b}, TStronaKodowa::cp1250).Ok);

    // The code page must match the one used for saving, or the Polish letters of the first name
    // would be read wrongly.
    TWynikCli w = Uruchom({QStringLiteral("workspace"), QStringLiteral("--code-page"), QStringLiteral("1250"), plik});
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    ASSERT_EQ(w.Wyjscie.size(), 3);
    EXPECT_EQ(w.Wyjscie[0], QStringLiteral("header main-window=10,20 900x600 tree-width=150"));
    EXPECT_EQ(w.Wyjscie[1], QStringLiteral("supply \"Zasilacz łącza\" group=\"Hala\" (expanded) address=4 tcp "
                                           "\"10.0.0.7\":2101 diag=2023 timeout=200 pause=0 retries=3 preview=1000 "
                                           "window=1,2 400x380 normal"));
    EXPECT_EQ(w.Wyjscie[2], QStringLiteral("supply \"Drugi\" group=- address=1 serial COM3 parity=none baud=19200 "
                                           "timeout=200 pause=0 retries=3 preview=1000 window=0,0 0x0 maximised"));

    // One flipped byte in the second supply's name.
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray dane = f.readAll();
    // Index 456. XOR with 1 flips the lowest bit, so the byte is sure to change while the file
    // keeps its length.
    dane[2 * 227 + 2] = char(dane[2 * 227 + 2] ^ 1);
    // readAll left the position at the end; without the seek the data would be appended instead of
    // overwriting the file.
    f.seek(0);
    f.write(dane);
    f.close();
    w = Uruchom({QStringLiteral("workspace"), plik});
    EXPECT_EQ(w.Kod, 1);
    // Still three lines: the header and the intact first supply are listed, and the report of the
    // damage takes the place of the second supply.
    ASSERT_EQ(w.Wyjscie.size(), 3);
    EXPECT_TRUE(w.Wyjscie[2].startsWith(QStringLiteral("damaged: record 2"))) << w.Wyjscie[2].toStdString();

    // A file that is not there gives 1 as damage does, but nothing on standard output, only a
    // message on the error stream.
    w = Uruchom({QStringLiteral("workspace"), katalog.filePath(QStringLiteral("brak.vtl"))});
    EXPECT_EQ(w.Kod, 1);
    EXPECT_TRUE(w.Wyjscie.isEmpty());
    EXPECT_TRUE(w.Bledy.startsWith(QStringLiteral("vantrel-cli workspace: "))) << w.Bledy.toStdString();
    // Wrong arguments give 2, apart from the 1 for file problems. The file in the next check is
    // still damaged, so its 2 shows that the unsupported code page is what decides.
    EXPECT_EQ(Uruchom({QStringLiteral("workspace")}).Kod, 2);
    EXPECT_EQ(Uruchom({QStringLiteral("workspace"), QStringLiteral("--code-page"), QStringLiteral("437"), plik}).Kod, 2);
}

// Names from a settings file reach the terminal with their control characters escaped: an ESC
// sequence cannot clear the screen, a CR LF cannot forge a "supply" line.
TEST(DrzewoCli, ControlCharactersOfNamesAreShownEscaped)
{
    if (!QFileInfo(SciezkaCli()).isExecutable())
        GTEST_SKIP() << "vantrel-cli is not built";
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("wrogi.vtl"));
    Ustawienia::TZasilaczUstawien a;
    a.Nazwa = QStringLiteral("A\x1b[2J\r\nsupply \"forged\"");
    a.Grupa = QStringLiteral("G\x07");
    ASSERT_TRUE(Ustawienia::ZapiszUstawienia(plik, {}, {a}, TStronaKodowa::cp1250).Ok);
    // Started directly rather than through Uruchom, because the checks need the raw bytes and not
    // lines already split and decoded.
    QProcess p;
    p.start(SciezkaCli(), {QStringLiteral("workspace"), QStringLiteral("--code-page"), QStringLiteral("1250"), plik});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QByteArray wyjscie = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(wyjscie.contains('\x1b'));
    EXPECT_FALSE(wyjscie.contains('\r'));
    EXPECT_FALSE(wyjscie.contains('\x07'));
    // The pattern begins with a newline, which the header line before the real supply provides, so
    // that one is counted. A forged line would make it 2.
    EXPECT_EQ(wyjscie.count("\nsupply "), 1) << wyjscie.toStdString();
    // The doubled backslashes stand for literal ones: ESC must appear as the four characters \x1b
    // and a quote inside a name as \".
    EXPECT_TRUE(wyjscie.contains("supply \"A\\x1b[2J\\r\\nsupply \\\"forged\\\"\" group=\"G\\x07\"")) << wyjscie.toStdString();
}
