/*
 * Computes the frame checksum with one table lookup per byte, using a table built at compile time,
 * and leaves the two CRC bytes themselves out of the sum.
 */
#include "Crc16.h"

#include <array>

namespace Modbus {
namespace {

constexpr std::array<std::uint16_t, 256> BudujTablice()
{
    std::array<std::uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t c = static_cast<std::uint16_t>(i);
        // One shift per bit, lowest first; entry 1, for example, ends as 0xC0C1.
        for (int b = 0; b < 8; ++b)
            c = (c & 1u) ? static_cast<std::uint16_t>((c >> 1) ^ 0xA001u) : static_cast<std::uint16_t>(c >> 1);
        t[i] = c;
    }
    return t;
}

constexpr auto Tablica = BudujTablice();

} // namespace

std::uint16_t Crc16(const std::uint8_t *data, std::size_t length)
{
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < length; ++i)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ Tablica[(crc ^ data[i]) & 0xFFu]);
    return crc;
}

void ZapiszCrc(QByteArray &frame)
{
    // The caller appends two placeholder bytes beforehand, since they are overwritten; a shorter
    // frame stays unchanged.
    if (frame.size() < 2)
        return;
    const std::uint16_t crc = Crc16(frame, frame.size() - 2);
    frame[frame.size() - 2] = static_cast<char>(crc & 0xFF);
    frame[frame.size() - 1] = static_cast<char>(crc >> 8);
}

bool SprawdzCrc(const QByteArray &frame)
{
    // Without a byte before the CRC, FF FF alone would pass, being the CRC of no data.
    if (frame.size() < 3)
        return false;
    const std::uint16_t crc = Crc16(frame, frame.size() - 2);
    const auto lo = static_cast<std::uint8_t>(frame[frame.size() - 2]);
    const auto hi = static_cast<std::uint8_t>(frame[frame.size() - 1]);
    return crc == static_cast<std::uint16_t>(lo | (hi << 8));
}

} // namespace Modbus
