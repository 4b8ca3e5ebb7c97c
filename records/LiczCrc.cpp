/*
 * Computes the checksum byte by byte from a 256-entry table built at compile time.
 */
#include "LiczCrc.h"

#include <array>

namespace {

constexpr std::array<quint16, 256> ZbudujTablice()
{
    std::array<quint16, 256> T{};
    for (unsigned i = 0; i < 256; ++i) {
        // Entry 1, for example, reaches the top bit after seven shifts and becomes 0x1021.
        unsigned c = i << 8;
        for (int b = 0; b < 8; ++b)
            c = (c & 0x8000) ? ((c << 1) ^ 0x1021) : (c << 1);
        T[i] = quint16(c);
    }
    return T;
}

constexpr std::array<quint16, 256> Tablica = ZbudujTablice();

} // namespace

quint16 LiczCrc(const quint8 *AData, std::size_t ALength)
{
    quint16 Crc = 0;
    // Empty input returns 0.
    for (std::size_t i = 0; i < ALength; ++i)
        Crc = quint16(Tablica[quint8(AData[i] ^ (Crc >> 8))] ^ (Crc << 8));
    return Crc;
}
