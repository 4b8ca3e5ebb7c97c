// The vantrel-sim executable as a user runs it: options, where it listens, control commands.
#include "NumerWersji.h"
#include "SymKlient.h"
#include "Symulator.h"
#include "UruchomProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The simulator is run as a separate process and judged by its exit code, its text and what it
// answers. Short runs go through Uruchom, which waits for the end and hands back all output. The
// serving test keeps the process alive instead: it waits for the ready text, reads the listening
// ports out of it, and then mixes Modbus requests with commands given on standard input and on the
// control socket. The executable's path is fixed when the tests are built.
QString Program()
{
    return QStringLiteral(VANTREL_SIM_EXE);
}

QByteArray Uruchom(const QStringList &argumenty, int *kod)
{
    const TestWspolne::TWynikProgramu r = TestWspolne::UruchomProgram(Program(), argumenty, 10000);
    // A soft check, because gtest's fatal assertions cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(r.Skonczyl);
    *kod = r.Kod;
    // Both streams are joined, so the callers can look for a message without knowing which stream
    // it was written to.
    return r.Wyjscie + r.Bledy;
}

TEST(SimCli, VersionHelpAndFleetFile)
{
    int kod = -1;
    EXPECT_TRUE(Uruchom({QStringLiteral("--version")}, &kod).contains(NumerWersji()));
    EXPECT_EQ(kod, 0);
    EXPECT_TRUE(Uruchom({QStringLiteral("--help")}, &kod).contains("--fault"));
    const QByteArray flota = Uruchom({QStringLiteral("--print-fleet"), QStringLiteral("--tcp"), QStringLiteral("6000")}, &kod);
    EXPECT_EQ(kod, 0);
    TSymKonfig k;
    QString blad;
    // The printed fleet must be readable by the parser for fleet files. With --tcp 6000 the lines
    // get consecutive ports, 6000 for the first and 6001 for the second.
    ASSERT_TRUE(WczytajFlote(QString::fromUtf8(flota), &k, &blad)) << blad.toStdString();
    EXPECT_EQ(k.Linie[0].TcpPort, 6000);
    EXPECT_EQ(k.Linie[1].TcpPort, 6001);

    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("zla.fleet"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The family is on the third line of the text, so the message must count lines from one.
    f.write("[line A]\n[supply A:1]\nfamily = COBALT\n");
    f.close();
    EXPECT_TRUE(Uruchom({QStringLiteral("--fleet"), plik}, &kod).contains("line 3"));
    EXPECT_EQ(kod, 2);
    EXPECT_TRUE(Uruchom({QStringLiteral("--fault"), QStringLiteral("A:9:crc")}, &kod).contains("no device 9"));
    EXPECT_EQ(kod, 2);
}

// The control socket's path never costs a file: only a socket left behind is replaced.
TEST(SimCli, ControlPathThatIsNotASocketIsRefused)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("notatki.txt"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me\n");
    f.close();
    ASSERT_TRUE(QFile::link(plik, dir.filePath(QStringLiteral("dowiazanie"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("katalog")));
    // The path is tried as a regular file, as a symbolic link to that file and as a directory. The
    // link matters because following it would reach the notes behind it.
    for (const QString &sciezka : {plik, dir.filePath(QStringLiteral("dowiazanie")), dir.filePath(QStringLiteral("katalog"))}) {
        SCOPED_TRACE(sciezka.toStdString());
        int kod = -1;
        const QByteArray wyjscie = Uruchom({QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--control"), sciezka}, &kod);
        EXPECT_NE(kod, 0);
        EXPECT_TRUE(wyjscie.contains("not a socket")) << wyjscie.toStdString();
    }
    // The file is read back after all three runs, so damage done by any of them would show here.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "keep me\n");
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("katalog"))).isDir());
}

TEST(SimCli, ServesTheDemoFleetAndTakesCommands)
{
    QTemporaryDir dir;
    const QString ctl = dir.filePath(QStringLiteral("ctl")), link = dir.filePath(QStringLiteral("pty-"));
    QProcess p;
    p.setProcessEnvironment(TestWspolne::SrodowiskoOdizolowane(dir.path()));
    p.start(Program(), {QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--fault"), QStringLiteral("B:1:crc"),
                        QStringLiteral("--control"), ctl, QStringLiteral("--pty-link"), link});
    ASSERT_TRUE(p.waitForStarted(5000));
    QByteArray wyjscie;
    // Output can arrive in pieces, so it is gathered until the word appears. The five seconds
    // limit each wait for more data, not the whole start.
    while (!wyjscie.contains("ready") && p.waitForReadyRead(5000))
        wyjscie += p.readAllStandardOutput();
    ASSERT_TRUE(wyjscie.contains("ready")) << wyjscie.toStdString();
    const QRegularExpression re(QStringLiteral("line ([AB]): tcp 127\\.0\\.0\\.1:(\\d+)"));
    QMap<QString, quint16> porty;
    // Port 0 leaves the choice of port to the system, so the real numbers are known only from the
    // printed lines.
    for (auto it = re.globalMatch(QString::fromLocal8Bit(wyjscie)); it.hasNext();) {
        const auto m = it.next();
        porty[m.captured(1)] = static_cast<quint16>(m.captured(2).toUInt());
    }
    ASSERT_EQ(porty.size(), 2);
    EXPECT_TRUE(wyjscie.contains("line C: pty /dev/"));

    TKlientRtu a, b;
    ASSERT_TRUE(a.Polacz(porty["A"]));
    ASSERT_TRUE(b.Polacz(porty["B"]));
    // A reply holds three leading bytes, two for each register and two of CRC: 51 registers make 3
    // + 102 + 2 = 107, and 19 make 43.
    const QByteArray o = a.Zapytaj(Czytaj4(2, 0, 51), 107);
    ASSERT_EQ(o.size(), 107);
    EXPECT_EQ(Slowo(o, 0), 0x1114);
    EXPECT_FALSE(Modbus::SprawdzCrc(b.Zapytaj(Czytaj4(1, 0, 19), 43))) << "the --fault switch";

    p.write("fault B:1 none\n");
    // The next request waits for the acknowledgement; otherwise it could reach the device while
    // the fault is still set.
    while (!wyjscie.contains("ok B:1") && p.waitForReadyRead(5000))
        wyjscie += p.readAllStandardOutput();
    EXPECT_TRUE(Modbus::SprawdzCrc(b.Zapytaj(Czytaj4(1, 0, 19), 43)));

    // the same commands on the control socket; the serial line under a stable name
    QLocalSocket s;
    s.connectToServer(ctl);
    ASSERT_TRUE(s.waitForConnected(2000));
    s.write("fault A:2 exception 6\n");
    QByteArray odp;
    while (!odp.contains('\n') && s.waitForReadyRead(2000))
        odp += s.readAll();
    EXPECT_TRUE(odp.startsWith("ok A:2")) << odp.toStdString();
    // An exception reply is five bytes long and carries its code at index 2, here the 6 set by the
    // command.
    EXPECT_EQ(a.Zapytaj(Czytaj4(2, 0, 1), 5)[2], 6);
    EXPECT_TRUE(QFileInfo(link + QStringLiteral("C")).symLinkTarget().startsWith(QLatin1String("/dev/pts/")));

    // A commanded end must give exit code 0 and take the pty link away.
    p.write("quit\n");
    ASSERT_TRUE(p.waitForFinished(5000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(link + QStringLiteral("C"))) << "the link goes with the simulator";
}

} // namespace
