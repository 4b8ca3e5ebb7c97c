#pragma once
// CRC-16/MODBUS: reflected 0xA001, init 0xFFFF, no final XOR, table-driven.
// One routine builds request frames and checks replies.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace Modbus {

std::uint16_t Crc16(const std::uint8_t *data, std::size_t length);
inline std::uint16_t Crc16(const QByteArray &data, qsizetype length)
{
    return Crc16(reinterpret_cast<const std::uint8_t *>(data.constData()), static_cast<std::size_t>(length));
}

// Stores the CRC of all bytes but the last two into the last two, low byte first.
void ZapiszCrc(QByteArray &frame);
// True when the last two bytes are the CRC of the bytes before them (low byte first).
bool SprawdzCrc(const QByteArray &frame);

} // namespace Modbus
