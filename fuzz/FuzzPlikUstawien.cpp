// A workspace settings file of either format, as a user may open any file: the reader and
// what the program builds from its records (the tree and the link steps).
#include "PlikUstawien.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *AData, size_t ASize)
{
    const QByteArray dane = QByteArray::fromRawData(reinterpret_cast<const char *>(AData), static_cast<qsizetype>(ASize));
    // The code page from the size, so that every byte stays the file's own.
    static const TStronaKodowa strony[] = {TStronaKodowa::cp1250, TStronaKodowa::cp1251, TStronaKodowa::cp1252,
                                           TStronaKodowa::cp1253};
    const Ustawienia::TWczytaneUstawienia w = Ustawienia::WczytajUstawienia(dane, strony[ASize % 4]);
    const auto drzewo = Ustawienia::DrzewoZRekordow(w.Zasilacze);
    for (const auto &wezel : drzewo)
        for (int z : wezel.Zasilacze)
            if (z < 0 || z >= w.Zasilacze.size())
                __builtin_trap();
    int n = 0;
    const auto kroki = Ustawienia::KrokiLaczy(w.Zasilacze, [&n](const Ustawienia::TKluczLacza &) { return (++n % 3) == 0; });
    for (const auto &k : kroki)
        if (k.Zasilacz < 0 || k.Zasilacz >= w.Zasilacze.size())
            __builtin_trap();
    return 0;
}
