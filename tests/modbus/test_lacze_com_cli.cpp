// vantrel-cli read, the executable, against libmodbus's RTU slave on a pty.
#include "KonwerterSocat.h"
#include "SlaveLibmodbus.h"
#include "UruchomProgram.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// What one finished run of the executable left behind: exit status, standard output and standard
// error. Kod starts at -1, which matches none of the statuses the tests expect (0, 1 and 2), so a
// run that never finished cannot pass for a result.
struct TWynik
{
    int Kod = -1;
    QString Out, Err;
};

TWynik Uruchom(const QStringList &AArgumenty)
{
    // QStringLiteral works on a literal at compile time, so the build has to define
    // VANTREL_CLI_EXE as a quoted string.
    const TestWspolne::TWynikProgramu r = TestWspolne::UruchomProgram(QStringLiteral(VANTREL_CLI_EXE), AArgumenty, 60000);
    TWynik w;
    // Kod stays -1 and the reason goes into Err, where the tests' failure messages print it.
    if (!r.Skonczyl) {
        w.Err = QStringLiteral("did not finish");
        return w;
    }
    w.Kod = r.Kod;
    w.Out = QString::fromUtf8(r.Wyjscie);
    w.Err = QString::fromUtf8(r.Bledy);
    return w;
}

// Gives each test its own slave at address 5, so a request to another address, such as 6 or 9,
// gets no reply.
class CliRead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal assertion in SetUp keeps the test body from running, so a slave that failed to
        // start is reported once with its own reason.
        ASSERT_TRUE(Slave.Dziala()) << Slave.Blad().toStdString();
        // The two tables hold different values, so reading the wrong one shows. The holding values
        // lie above 32767, so printing them as signed would show too: 60007 would come out as
        // -5529.
        for (int i = 0; i < 10; ++i) {
            Slave.UstawInput(i, static_cast<quint16>(1000 + i));
            Slave.UstawHolding(i, static_cast<quint16>(60000 + i));
        }
    }
    TSlaveLibmodbus Slave{5};
};

TEST_F(CliRead, PrintsOneLinePerRegister)
{
    const QString dev = Slave.Sciezka();
    const QString mapa = QStringLiteral("COM3=") + dev;
    const struct
    {
        QStringList Argumenty;
        const char *Wyjscie;
    } przypadki[] = {
        {{"--device", dev, "--input", "0", "3"}, "0 1000\n1 1001\n2 1002\n"},
        {{"--device", dev, "--holding", "7", "2", "--baud", "19200"}, "7 60007\n8 60008\n"},
        {{"--com", "3", "--port-map", mapa, "--input", "9", "1", "--baud", "auto"}, "9 1009\n"},
        {{"--com", "COM3", "--port-map", mapa, "--holding", "0", "1", "--timeout", "500", "--retries", "0"}, "0 60000\n"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.Argumenty.join(QLatin1Char(' ')).toStdString());
        // The arguments common to the rows come first. Parity none is passed because the slave
        // sits on a pseudo-terminal, which carries no parity.
        const TWynik w = Uruchom(QStringList{"read", "--address", "5", "--parity", "none"} + p.Argumenty);
        EXPECT_EQ(w.Kod, 0) << w.Err.toStdString();
        // The whole output is compared, final newline included, so a stray diagnostic on standard
        // output fails the row.
        EXPECT_EQ(w.Out, QString::fromLatin1(p.Wyjscie));
        EXPECT_TRUE(w.Err.isEmpty()) << w.Err.toStdString();
    }
}

// Status 1 stands for a port or exchange that failed, status 2 for arguments refused. Each row
// looks for one fragment of the message, which is why the missing device is run twice.
TEST_F(CliRead, FailuresAreToldInWordsWithAFailingStatus)
{
    const QString dev = Slave.Sciezka();
    QTemporaryDir katalog;
    // The directory is new and empty, so this path surely names no device.
    const QString brak = katalog.filePath(QStringLiteral("ttyUSB9"));
    // The limits are tried just past their edge. START 199 with COUNT 2 ends at register 200, one
    // past the slave's last. COUNT 126 would need 252 data bytes plus function code and byte
    // count, 254 in all, over the 253 a Modbus PDU may hold.
    const struct
    {
        QStringList Argumenty;
        int Kod;
        const char *Zawiera;
    } przypadki[] = {
        {{"--device", dev, "--address", "9", "--input", "0", "1", "--baud", "19200", "--timeout", "100", "--retries", "1"},
         1, "time-out: no reply from address 9"},
        {{"--device", dev, "--address", "5", "--input", "199", "2", "--baud", "19200"}, 1,
         "exception reply from address 5: code 2 (illegal data address)"},
        {{"--device", brak, "--address", "5", "--input", "0", "1", "--retries", "0"}, 1, "jest niedostępny"},
        {{"--device", brak, "--address", "5", "--input", "0", "1", "--retries", "0"}, 1, "no such device"},
        {{"--com", "200", "--address", "5", "--input", "0", "1", "--retries", "0"}, 1,
         "Port COM200 jest niedostępny (no device is assigned to COM200"},
        {{"--device", dev, "--address", "0", "--input", "0", "1"}, 2, "--address wants 1..247"},
        {{"--device", dev, "--address", "5", "--input", "--holding", "0", "1"}, 2, "one of --input or --holding"},
        {{"--device", dev, "--address", "5", "--input", "0", "126"}, 2, "COUNT wants 1..125"},
        {{"--address", "5", "--input", "0", "1"}, 2, "exactly one of --tcp, --com or --device"},
        {{"--tcp", "host:0", "--address", "5", "--input", "0", "1"}, 2, "HOST or HOST:PORT"},
        {{"--tcp", ":2101", "--address", "5", "--input", "0", "1"}, 2, "HOST or HOST:PORT"},
        {{"--device", dev, "--address", "5", "--input", "0", "1", "--baud", "12345"}, 2, "--baud wants 9600, 19200"},
        {{"--device", dev, "--address", "5", "--input", "0", "1", "--parity", "mark"}, 2, "--parity"},
        {{"--com", "3", "--port-map", "COM3", "--address", "5", "--input", "0", "1"}, 2, "bad port mapping"},
        {{"--bogus"}, 2, "Unknown option 'bogus'"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.Argumenty.join(QLatin1Char(' ')).toStdString());
        // No address is added here, because the rows choose their own. The row with parity "mark"
        // gives the option a second time, after this "none", and still has to be refused.
        const TWynik w = Uruchom(QStringList{"read", "--parity", "none"} + p.Argumenty);
        EXPECT_EQ(w.Kod, p.Kod);
        EXPECT_TRUE(w.Out.isEmpty()) << w.Out.toStdString();
        // The expected text is decoded as UTF-8, since "ę" takes two bytes and Latin-1 would split
        // it into two characters.
        EXPECT_TRUE(w.Err.contains(QString::fromUtf8(p.Zawiera))) << w.Err.toStdString();
    }
}

TEST_F(CliRead, OverTcpThroughAConverter)
{
    TKonwerterSocat konwerter;
    // Port 0 means the converter did not start.
    const quint16 port = konwerter.Start(Slave.Sciezka());
    ASSERT_NE(port, 0) << konwerter.Blad().toStdString();
    const QString cel = QStringLiteral("127.0.0.1:%1").arg(port);
    TWynik w = Uruchom({"read", "--tcp", cel, "--address", "5", "--holding", "2", "3"});
    EXPECT_EQ(w.Kod, 0) << w.Err.toStdString();
    EXPECT_EQ(w.Out, QStringLiteral("2 60002\n3 60003\n4 60004\n"));
    // The converter still accepts the connection here, so the silence of address 6 must be told as
    // a time-out and not as a transport error.
    w = Uruchom({"read", "--tcp", cel, "--address", "6", "--input", "0", "1", "--timeout", "100", "--retries", "0"});
    EXPECT_EQ(w.Kod, 1);
    EXPECT_TRUE(w.Err.contains(QStringLiteral("time-out: no reply from address 6 on ") + cel)) << w.Err.toStdString();
    // Stopping has to come last: the same target that answered above now has no listener, which
    // turns the failure into a transport error.
    konwerter.Stop();
    w = Uruchom({"read", "--tcp", cel, "--address", "5", "--input", "0", "1", "--retries", "0"});
    EXPECT_EQ(w.Kod, 1);
    EXPECT_TRUE(w.Err.contains(QStringLiteral("transport error on ") + cel)) << w.Err.toStdString();
    EXPECT_TRUE(w.Err.contains(QStringLiteral("10061"))) << w.Err.toStdString();
}

// Needs no slave, so it does without the fixture.
TEST(Cli, HelpAndVersion)
{
    TWynik w = Uruchom({"--version"});
    EXPECT_EQ(w.Kod, 0);
    // The version is compared exactly, so a change of the program's version has to be made here as
    // well.
    EXPECT_EQ(w.Out.trimmed(), QStringLiteral("vantrel-cli 2.10.0.3"));
    w = Uruchom({"--help"});
    EXPECT_EQ(w.Kod, 0);
    EXPECT_TRUE(w.Out.contains(QStringLiteral("read "))) << w.Out.toStdString();
    w = Uruchom({"read", "--help"});
    EXPECT_EQ(w.Kod, 0);
    EXPECT_TRUE(w.Out.startsWith(QStringLiteral("Usage: vantrel-cli read [options] START COUNT"))) << w.Out.toStdString();
    // Each word only has to occur somewhere in the help; the streamed name tells which one is
    // missing.
    for (const char *o : {"--tcp", "--com", "--device", "--address", "--input", "--holding", "--baud", "--parity",
                          "--timeout", "--retries", "--port-map", "/dev/ttyUSB0"})
        EXPECT_TRUE(w.Out.contains(QString::fromLatin1(o))) << o;
    w = Uruchom({"frobnicate"});
    EXPECT_EQ(w.Kod, 2);
    EXPECT_TRUE(w.Err.contains(QStringLiteral("unknown command 'frobnicate'")));
    w = Uruchom({});
    EXPECT_EQ(w.Kod, 2);
}

TEST_F(CliRead, PortsListsAnOverriddenPortWithoutOpeningIt)
{
    const TWynik w = Uruchom({"ports", "--port-map", QStringLiteral("COM200=") + Slave.Sciezka()});
    EXPECT_EQ(w.Kod, 0) << w.Err.toStdString();
    EXPECT_TRUE(w.Out.contains(QStringLiteral("COM200 %1 (override)").arg(Slave.Sciezka()))) << w.Out.toStdString();
    // The slave records the line settings at each opening, so an empty list shows that listing
    // left the device alone.
    EXPECT_TRUE(Slave.Ustawienia().isEmpty()) << "never opened";
}

} // namespace
