/*
 * Checks the CRC against the standard check string, and that a completed frame verifies until one
 * of its bytes is changed.
 */
#include "Crc16.h"

#include <gtest/gtest.h>

TEST(Crc16, CatalogueCheckValue)
{
    const QByteArray s("123456789");
    EXPECT_EQ(Modbus::Crc16(s, s.size()), 0x4B37);
}

TEST(Crc16, FrameRoundTrip)
{
    QByteArray f = QByteArray::fromHex("010400000001") + QByteArray(2, '\0');
    Modbus::ZapiszCrc(f);
    EXPECT_EQ(f.toHex(), QByteArray("01040000000131ca"));
    EXPECT_TRUE(Modbus::SprawdzCrc(f));
    f[3] = 1;
    EXPECT_FALSE(Modbus::SprawdzCrc(f));
}
