#pragma once
// CRC-16/XMODEM (polynomial 0x1021, MSB first, init 0, no reflection, no final XOR).
// Protects the body of every record cell and every record of the workspace settings file.
#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <span>

quint16 LiczCrc(const quint8 *AData, std::size_t ALength);

inline quint16 LiczCrc(std::span<const quint8> AData)
{
    return LiczCrc(AData.data(), AData.size());
}

inline quint16 LiczCrc(const QByteArray &AData)
{
    return LiczCrc(reinterpret_cast<const quint8 *>(AData.constData()), std::size_t(AData.size()));
}
