#pragma once
// Little-endian and big-endian field access for fixed-layout records and wire frames.
// Every read names its offset and is checked against the bytes that really exist.
#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <span>

namespace Bajty {

inline quint16 LE16(std::span<const quint8> B, std::size_t AOff)
{
    Q_ASSERT(AOff + 2 <= B.size());
    return quint16(B[AOff] | (B[AOff + 1] << 8));
}

inline quint32 LE32(std::span<const quint8> B, std::size_t AOff)
{
    Q_ASSERT(AOff + 4 <= B.size());
    return quint32(B[AOff]) | (quint32(B[AOff + 1]) << 8) | (quint32(B[AOff + 2]) << 16)
           | (quint32(B[AOff + 3]) << 24);
}

inline void ZapiszLE16(std::span<quint8> B, std::size_t AOff, quint16 AV)
{
    Q_ASSERT(AOff + 2 <= B.size());
    B[AOff] = quint8(AV);
    B[AOff + 1] = quint8(AV >> 8);
}

inline void ZapiszLE32(std::span<quint8> B, std::size_t AOff, quint32 AV)
{
    Q_ASSERT(AOff + 4 <= B.size());
    for (int i = 0; i < 4; ++i)
        B[AOff + std::size_t(i)] = quint8(AV >> (8 * i));
}

inline std::span<const quint8> Widok(const QByteArray &A)
{
    return {reinterpret_cast<const quint8 *>(A.constData()), std::size_t(A.size())};
}

// Checked reads from received bytes: nothing when the field lies (partly) outside them.
inline std::optional<quint8> Bajt(const QByteArray &A, qsizetype AOff)
{
    if (AOff < 0 || AOff + 1 > A.size())
        return std::nullopt;
    return quint8(A[AOff]);
}

inline std::optional<quint16> BE16(const QByteArray &A, qsizetype AOff)
{
    if (AOff < 0 || AOff + 2 > A.size())
        return std::nullopt;
    return quint16((quint8(A[AOff]) << 8) | quint8(A[AOff + 1]));
}

inline std::optional<quint32> LE32(const QByteArray &A, qsizetype AOff)
{
    if (AOff < 0 || AOff + 4 > A.size())
        return std::nullopt;
    return LE32(Widok(A), std::size_t(AOff));
}

} // namespace Bajty
