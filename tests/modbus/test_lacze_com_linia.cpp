// What the serial link asks of a port, where a pty cannot show it: the termios settings for
// every parity, the COM number to device rule and its overrides, enumeration without opening,
// and the words of an open failure.
#include "MbLaczeCom.h"
#include "PortySzeregowe.h"
#include "SlaveLibmodbus.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

// A port as it may come: every flag set, its own control characters.
termios Zabrudzone()
{
    // Starting from all ones makes a forgotten clear visible: over a zeroed struct, the checks for
    // absent flags would pass even if nothing had been written.
    termios t;
    std::memset(&t, 0xFF, sizeof t);
    // Distinct values, 1 for index 0 and so on, show up a character that was overwritten or
    // swapped. They also leave VMIN and VTIME non-zero, so the zeros expected later must have been
    // written.
    for (int i = 0; i < NCCS; ++i)
        t.c_cc[i] = static_cast<cc_t>(i + 1);
    return t;
}

TEST(LiniaSzeregowa, EveryParityGivesEightDataBitsRawBytesAndNoFlowControl)
{
    struct TPrzypadek
    {
        quint8 Parity;
        bool Parzystosc, Nieparzysta, DwaStopu;
    };
    // Parity 0 is none, 1 odd and 2 even; even is PARENB without PARODD. The second stop bit
    // stands in for the missing parity bit, so a character stays 11 bits long: 1 start + 8 data +
    // 2 stop, or 1 + 8 + 1 parity + 1 stop.
    const TPrzypadek przypadki[] = {{0, false, false, true}, {1, true, true, false}, {2, true, false, false}};
    for (const auto &p : przypadki) {
        for (const quint32 predkosc : TMbLaczeCom::TablicaPredkosci) {
            SCOPED_TRACE(testing::Message() << "parity " << int(p.Parity) << " at " << predkosc);
            // A fresh dirty struct for every rate, so that flags cleared in one pass cannot hide a
            // miss in the next.
            termios t = Zabrudzone();
            const termios przed = t;
            ASSERT_TRUE(UstawieniaLinii(t, predkosc, p.Parity));
            EXPECT_EQ(PredkoscLinii(t), predkosc);
            EXPECT_EQ(cfgetispeed(&t), cfgetospeed(&t));
            EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
            EXPECT_EQ((t.c_cflag & PARENB) != 0, p.Parzystosc);
            EXPECT_EQ((t.c_cflag & PARODD) != 0, p.Nieparzysta);
            EXPECT_EQ((t.c_cflag & CSTOPB) != 0, p.DwaStopu);
            EXPECT_EQ(t.c_cflag & CRTSCTS, 0u) << "no CTS flow control";
            EXPECT_EQ(t.c_cflag & (CREAD | CLOCAL), static_cast<tcflag_t>(CREAD | CLOCAL)) << "receiver on, DSR/DCD ignored";
            EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY), 0u) << "no XON/XOFF";
            EXPECT_EQ(t.c_iflag & (INPCK | PARMRK | IGNPAR), 0u) << "no parity checking or error-character marking";
            EXPECT_EQ(t.c_iflag & (ISTRIP | INLCR | IGNCR | ICRNL | IGNBRK | BRKINT), 0u) << "bytes as they come";
            EXPECT_EQ(t.c_oflag & OPOST, 0u);
            EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ECHONL | ISIG | IEXTEN), 0u);
            // With VMIN and VTIME both 0, read() returns at once with whatever has arrived,
            // possibly nothing, so waiting for a reply has to be done outside read().
            EXPECT_EQ(t.c_cc[VMIN], 0);
            EXPECT_EQ(t.c_cc[VTIME], 0);
            // The other line characters stay as the port reported them.
            for (const int c : {VSTART, VSTOP, VEOF, VINTR, VQUIT, VERASE, VKILL, VSUSP})
                EXPECT_EQ(t.c_cc[c], przed.c_cc[c]) << "c_cc[" << c << "]";
            EXPECT_NE(t.c_lflag & EXTPROC, 0u) << "flags the link does not own are kept";
        }
    }
}

TEST(LiniaSzeregowa, RatesWithoutATermiosConstantAreRefused)
{
    // 0 must be refused although termios has B0, because B0 means hang up and is not a rate. 14400
    // falls between the constants for 9600 and 19200.
    for (const quint32 r : {0u, 100u, 14400u, 250000u}) {
        termios t = Zabrudzone();
        EXPECT_FALSE(UstawieniaLinii(t, r, 0)) << r;
    }
}

TEST(LiniaSzeregowa, RateTableOrderIsFixed)
{
    // The order is not sorted, and a position in the table is part of what is checked: swapping
    // two rates fails here even though the same rates remain.
    const quint32 oczekiwane[] = {115200, 19200, 38400, 57600, 9600};
    EXPECT_TRUE(std::equal(std::begin(oczekiwane), std::end(oczekiwane), std::begin(TMbLaczeCom::TablicaPredkosci)));
}

class MapaPortow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The map is one instance for the whole process, so overrides left by other code would
        // otherwise decide the paths seen here.
        Mapa.UsunNadpisania();
        Mapa.SetRegulaDomyslna(true);
    }
    void TearDown() override
    {
        Mapa.UsunNadpisania();
        Mapa.SetRegulaDomyslna(true);
        // The environment also outlives a test; a leftover value would be picked up by a later
        // WczytajSrodowisko().
        qunsetenv("VANTREL_PORT_MAP");
    }
    TPortySzeregowe &Mapa = TPortySzeregowe::Instancja();
};

TEST_F(MapaPortow, DefaultRuleIsFixedBlocksOfThirtyTwo)
{
    // Port is zero-based, one less than the COM number. 0-31 give ttyS, 32-63 ttyUSB and 64-95
    // ttyACM, each counted from 0 again: 63 - 32 = 31 gives ttyUSB31. From 96 on the rule has no
    // device and the path is empty.
    const struct
    {
        quint8 Port;
        const char *Sciezka;
    } przypadki[] = {{0, "/dev/ttyS0"},    {1, "/dev/ttyS1"},     {31, "/dev/ttyS31"}, {32, "/dev/ttyUSB0"},
                     {63, "/dev/ttyUSB31"}, {64, "/dev/ttyACM0"}, {95, "/dev/ttyACM31"}, {96, ""},
                     {254, ""},             {255, ""}};
    for (const auto &p : przypadki)
        EXPECT_EQ(Mapa.Sciezka(p.Port), QString::fromLatin1(p.Sciezka)) << "COM" << p.Port + 1;
    EXPECT_EQ(TMbLaczeCom::ComString(9, false), QStringLiteral("/dev/ttyS9"));
}

TEST_F(MapaPortow, PortNamesForMessagesAndTheirNumbers)
{
    EXPECT_EQ(TMbLaczeCom::ComString(0, true), QStringLiteral("COM1"));
    EXPECT_EQ(TMbLaczeCom::ComString(9, true), QStringLiteral("COM10"));
    EXPECT_EQ(TMbLaczeCom::ComString(254, true), QStringLiteral("COM255"));
    EXPECT_EQ(TMbLaczeCom::ComString(255, true), QStringLiteral("AUTO"));
    // Case and surrounding spaces do not matter, but the rest must match whole. COM256 has to be
    // refused: less one it would be 255, the number that stands for AUTO.
    const struct
    {
        const char *Nazwa;
        int Port; // -1: not a port name
    } przypadki[] = {{"COM1", 0}, {"com10", 9}, {" COM255 ", 254}, {"AUTO", 255}, {"COM0", -1},
                     {"COM256", -1}, {"COM", -1}, {"ttyS0", -1}, {"COM1x", -1}};
    for (const auto &p : przypadki) {
        const auto n = TPortySzeregowe::NumerPortu(QString::fromLatin1(p.Nazwa));
        EXPECT_EQ(n ? int(*n) : -1, p.Port) << p.Nazwa;
    }
}

TEST_F(MapaPortow, OverridesTakePrecedenceAndBadEntriesChangeNothing)
{
    QString blad;
    // Entries may be separated by a semicolon, as here, or by a comma, as below. COM200 lies
    // beyond the default blocks, so an override is its only way to a device.
    ASSERT_TRUE(Mapa.DodajMapowanie(QStringLiteral("COM3=/dev/serial/by-id/usb-FTDI_X-if00-port0; com200=/tmp/x"), &blad))
        << blad.toStdString();
    EXPECT_EQ(Mapa.Sciezka(2), QStringLiteral("/dev/serial/by-id/usb-FTDI_X-if00-port0"));
    EXPECT_EQ(Mapa.Sciezka(199), QStringLiteral("/tmp/x"));
    EXPECT_EQ(Mapa.Sciezka(3), QStringLiteral("/dev/ttyS3")) << "other ports keep the rule";

    // The first list begins with a valid entry for COM4, yet port 3 must keep its default path: a
    // list is taken whole or not at all, so nothing may be stored before the last entry has been
    // checked.
    for (const char *zle : {"COM4=/dev/a,COM0=/dev/b", "COM4", "COM4=", "AUTO=/dev/a", "/dev/ttyUSB0"}) {
        EXPECT_FALSE(Mapa.DodajMapowanie(QString::fromLatin1(zle), &blad)) << zle;
        EXPECT_FALSE(blad.isEmpty());
        EXPECT_EQ(Mapa.Sciezka(3), QStringLiteral("/dev/ttyS3")) << zle;
    }

    // Without the default rule, a port that has no override gets an empty path, while existing
    // overrides go on working.
    Mapa.SetRegulaDomyslna(false);
    EXPECT_EQ(Mapa.Sciezka(3), QString());
    EXPECT_EQ(Mapa.Sciezka(2), QStringLiteral("/dev/serial/by-id/usb-FTDI_X-if00-port0"));
    Mapa.UstawNadpisanie(2, QString());
    EXPECT_EQ(Mapa.Sciezka(2), QString());
}

TEST_F(MapaPortow, OverridesFromTheIniFileAndTheEnvironment)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("Vantrel.ini"));
    {
        // The inner scope closes the file, which writes out its buffer before QSettings reads it.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Program]\nJezykAktywny=2\n\n[Porty]\nCOM3=/dev/ttyUSB0\ncom4 = /dev/serial/by-id/usb-1\nAUTO=/dev/x\nfoo=bar\n");
    }
    QSettings ini(plik, QSettings::IniFormat);
    Mapa.Wczytaj(ini);
    // Comparing the whole map shows that AUTO, foo and the key from the other section left no
    // entry. Unlike a list given to DodajMapowanie, bad keys here are skipped and the good ones
    // still count.
    EXPECT_EQ(Mapa.Nadpisania(), (QMap<quint8, QString>{{2, QStringLiteral("/dev/ttyUSB0")},
                                                         {3, QStringLiteral("/dev/serial/by-id/usb-1")}}));

    // COM3 already has a path from the ini file; the environment, read after it, replaces that
    // path.
    qputenv("VANTREL_PORT_MAP", "COM3=/dev/ttyACM5,COM9=/dev/pts/7");
    EXPECT_TRUE(Mapa.WczytajSrodowisko());
    EXPECT_EQ(Mapa.Sciezka(2), QStringLiteral("/dev/ttyACM5"));
    EXPECT_EQ(Mapa.Sciezka(8), QStringLiteral("/dev/pts/7"));
    qputenv("VANTREL_PORT_MAP", "COM3");
    QString blad;
    EXPECT_FALSE(Mapa.WczytajSrodowisko(&blad));
    EXPECT_TRUE(blad.contains(QStringLiteral("COM3")));
}

TEST_F(MapaPortow, EnumerationListsExistingSerialDevicesOnly)
{
    TSlaveLibmodbus slave;
    ASSERT_TRUE(slave.Dziala());
    QTemporaryDir katalog;
    const QString zwykly = katalog.filePath(QStringLiteral("not-a-tty"));
    // Opening for writing creates an empty regular file: a path that exists but is no serial
    // device.
    QFile(zwykly).open(QIODevice::WriteOnly);
    // With the rule off, the machine's own ports cannot appear, so the exact count below holds on
    // any host.
    Mapa.SetRegulaDomyslna(false);
    Mapa.UstawNadpisanie(4, slave.Sciezka());
    Mapa.UstawNadpisanie(5, katalog.filePath(QStringLiteral("missing")));
    Mapa.UstawNadpisanie(6, zwykly);
    const QVector<TOpisPortu> porty = WyliczPorty();
    // An assertion that stops the test, since the lines below index the first element.
    ASSERT_EQ(porty.size(), 1);
    EXPECT_EQ(porty[0].Port, 4);
    EXPECT_EQ(porty[0].Nazwa, QStringLiteral("COM5"));
    EXPECT_EQ(porty[0].Sciezka, slave.Sciezka());
    EXPECT_TRUE(porty[0].Nadpisany);
    EXPECT_TRUE(porty[0].StalaNazwa.isEmpty()) << "a pty has no stable name";
    EXPECT_EQ(slave.Ustawienia().size(), 0) << "listing never opens (nor sets) a port";
    EXPECT_TRUE(slave.Przebieg().isEmpty());
}

TEST(OpisBledu, NamesThePathAndWhatToDo)
{
    const QString p = QStringLiteral("/dev/ttyUSB0");
    // The error number is passed in, so no real device or missing permission is needed. EIO has no
    // hint of its own here; for it only the path is looked for.
    const struct
    {
        int Errno;
        const char *Zawiera;
    } przypadki[] = {{EACCES, "dialout"}, {EPERM, "dialout"}, {ENOENT, "no such device"}, {ENXIO, "no such device"},
                     {EBUSY, "in use"},   {ENOTTY, "not a serial port"}, {EIO, "/dev/ttyUSB0"}};
    for (const auto &c : przypadki) {
        const QString o = OpisBleduOtwarcia(p, c.Errno);
        EXPECT_TRUE(o.startsWith(p)) << o.toStdString();
        EXPECT_TRUE(o.contains(QString::fromLatin1(c.Zawiera))) << o.toStdString();
    }
}

} // namespace
