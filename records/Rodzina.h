#pragma once
// Device family numbers as the record code handles them (the values of TTypZasilacza,
// whose enum lives in the supply library built on this one).
#include <QtGlobal>

namespace Rodzina {
enum : quint8 { Nieznany = 0, GARNET = 1, EMBER = 2, QUILL = 3, EMBERa = 4, TAVOR = 5, BRISK = 6 };

// Family from the code in bits 8 to 11 of an identification word; Nieznany beyond 5.
inline quint8 ZWersji(quint16 AWersjaPS)
{
    const int k = (AWersjaPS >> 8) & 0x0F;
    return k <= 5 ? quint8(k + 1) : quint8(Nieznany);
}
} // namespace Rodzina
