// The simulated serial line read by an independent master: libmodbus in RTU mode on the
// pseudo-terminal's slave side, and raw frames for the devices' own functions.
#include "Crc16.h"
#include "Symulator.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <modbus.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Fixture that joins the simulator and a libmodbus master through a pseudo-terminal. SetUp has to
// start the simulated line first, because the path it returns is what the master connects to; each
// libmodbus test then picks its device with modbus_set_slave.
class SimPty : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPty = FSim.StartPty(2); // line C of the demo fleet
        ASSERT_FALSE(FPty.isEmpty());
        FCtx = modbus_new_rtu(FPty.toLocal8Bit().constData(), 19200, 'N', 8, 1);
        ASSERT_NE(FCtx, nullptr);
        ASSERT_EQ(modbus_connect(FCtx), 0) << modbus_strerror(errno);
        modbus_set_response_timeout(FCtx, 1, 0);
    }
    void TearDown() override
    {
        // gtest runs TearDown even after a failed assertion in SetUp, so the context can still be
        // null here.
        if (FCtx) {
            modbus_close(FCtx);
            modbus_free(FCtx);
        }
    }

    TSymulator FSim{TSymKonfig::Demo()};
    QString FPty;
    modbus_t *FCtx = nullptr;
};

TEST_F(SimPty, LibmodbusReadsThePreviewAndTheLcdBlock)
{
    uint16_t r[60] = {};
    ASSERT_EQ(modbus_set_slave(FCtx, 1), 0);
    // The 51 registers are 32 of the supply followed by 19 of its panel, so r[50] is the last one
    // that exists and a read of 52 must fail.
    ASSERT_EQ(modbus_read_input_registers(FCtx, 0, 51, r), 51) << modbus_strerror(errno);
    EXPECT_EQ(r[0], 0x2115); // EMBER, 48 V variant, firmware 2.1
    EXPECT_EQ(r[28] & 0x8000, 0x8000);
    EXPECT_EQ(r[50], 20);    // panel firmware 2.0
    EXPECT_EQ(modbus_read_input_registers(FCtx, 0, 52, r), -1);
    EXPECT_EQ(errno, EMBXILADD);

    // older general-purpose firmware: an 18-register LCD block
    ASSERT_EQ(modbus_set_slave(FCtx, 2), 0);
    // Here 19 supply registers and 18 panel registers make 37.
    EXPECT_EQ(modbus_read_input_registers(FCtx, 0, 37, r), 37) << modbus_strerror(errno);
    EXPECT_EQ(r[0], 0x100F);
    EXPECT_EQ(modbus_read_input_registers(FCtx, 0, 38, r), -1);
    EXPECT_EQ(errno, EMBXILADD);
    EXPECT_EQ(modbus_read_input_registers(FCtx, 19, 18, r), 18) << "the LCD block alone";
}

TEST_F(SimPty, LibmodbusWritesTheCommandRegisters)
{
    ASSERT_EQ(modbus_set_slave(FCtx, 2), 0);
    const uint16_t v = 0b0110;
    // libmodbus sends function 16 here even for a single register, while modbus_write_register
    // below sends function 6.
    ASSERT_EQ(modbus_write_registers(FCtx, 132, 1, &v), 1) << modbus_strerror(errno);
    uint16_t r[19] = {};
    ASSERT_EQ(modbus_read_input_registers(FCtx, 0, 19, r), 19);
    EXPECT_EQ(r[6] >> 12, 0b0110);
    uint16_t h = 0;
    ASSERT_EQ(modbus_read_registers(FCtx, 132, 1, &h), 1);
    EXPECT_EQ(h, 0b0110);
    EXPECT_EQ(modbus_write_register(FCtx, 132, 1), -1) << "function 6 is not a function of these devices";
    EXPECT_EQ(errno, EMBXILFUN);

    // Silence has to run into the timeout, so 300 ms replaces the full second set in SetUp.
    modbus_set_response_timeout(FCtx, 0, 300000);
    ASSERT_EQ(modbus_set_slave(FCtx, 9), 0);
    EXPECT_EQ(modbus_read_input_registers(FCtx, 0, 1, r), -1) << "nobody at address 9";
    EXPECT_EQ(errno, ETIMEDOUT);
}

// The devices' own functions, with the line opened as any serial master opens it.
TEST_F(SimPty, OwnFunctionsOverTheSerialLine)
{
    modbus_close(FCtx);
    modbus_free(FCtx);
    // Null keeps TearDown from freeing the context a second time.
    FCtx = nullptr;
    const int fd = ::open(FPty.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    // Raw mode stops the terminal layer from echoing or translating bytes of the binary frames,
    // and the flush drops anything left from before.
    termios t{};
    ASSERT_EQ(::tcgetattr(fd, &t), 0);
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
    ::tcflush(fd, TCIOFLUSH);
    // Sends a frame with its CRC added and collects the answer until n bytes are in or 3 seconds
    // have passed. The result can be short, so callers check its size first.
    auto zapytaj = [&](QByteArray ramka, int n) {
        ramka.append(2, '\0');
        Modbus::ZapiszCrc(ramka);
        EXPECT_EQ(::write(fd, ramka.constData(), static_cast<size_t>(ramka.size())), ramka.size());
        QByteArray o;
        QElapsedTimer c;
        c.start();
        while (o.size() < n && c.elapsed() < 3000) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                char b[512];
                const ssize_t k = ::read(fd, b, sizeof b);
                if (k > 0)
                    o.append(b, static_cast<qsizetype>(k));
            }
        }
        return o;
    };
    const QByteArray h = zapytaj(QByteArray::fromHex("0143"), 244);
    ASSERT_EQ(h.size(), 244);
    EXPECT_TRUE(Modbus::SprawdzCrc(h));
    // 0x2C00 is block 0x0C00 (3072), the start of the event ring, plus 0x2000 for a six-record
    // read: 4 + 6 * 32 + 2 = 198 bytes.
    const QByteArray m = zapytaj(QByteArray::fromHex("01412c00"), 198);
    ASSERT_EQ(m.size(), 198);
    EXPECT_TRUE(Modbus::SprawdzCrc(m));
    for (int i = 0; i < 6; ++i) {
        const auto *rec = reinterpret_cast<const std::uint8_t *>(m.constData()) + 4 + 32 * i;
        EXPECT_EQ(SymCrcXmodem(rec, 30), rec[30] | (rec[31] << 8));
    }
    const QByteArray e = zapytaj(QByteArray::fromHex("014280"), 5);
    ASSERT_EQ(e.size(), 5);
    EXPECT_EQ(e.left(3), QByteArray::fromHex("014280"));
    ::close(fd);
}

} // namespace
