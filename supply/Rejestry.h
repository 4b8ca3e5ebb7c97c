#pragma once
// The register map of the preview read: lengths, identification word, supply block and
// LCD block. Every read is checked against the bytes actually received.
#include "Modbus.h"
#include "Podglad.h"

// Data bytes of a read reply that really arrived: the byte-count field, but never more
// than the frame holds between its 3-byte header and its 2-byte CRC.
int IloscDanych(const TIdBytes &AOdp);

// Register ANr of a read reply whose first register is AStart; 0 when the word was not
// received (or lies before AStart).
quint16 Rejestr(quint16 AStart, quint16 ANr, const TIdBytes &AOdp);

// Supply-block length of the family: 19 GARNET, 32 families 2 to 6, 1 unknown.
quint8 IloscRejPS(TTypZasilacza ATyp);
// LCD-block length: 19 for GARNET firmware 2.0 and later and for families 2 to 6, else 18.
quint8 IloscRejLCD(TTypZasilacza ATyp, quint16 AWersjaPS);
inline quint8 IloscRejPS(const TPodglad &AP) { return IloscRejPS(AP.TypZasilacza); }
inline quint8 IloscRejLCD(const TPodglad &AP) { return IloscRejLCD(AP.TypZasilacza, AP.WersjaPS); }

struct TIdentyfikacja
{
    TTypZasilacza Typ = tzNieznany;
    TMutacjaZasilacza Mutacja = mzStd;
    quint16 WersjaPS = 10;
};

TIdentyfikacja DekodujIdentyfikacje(quint16 ASlowo0);

// Registers 1 to the end of the family block into AP (family, variant and version must
// already be set from register 0). AJestLCD: the window reads the panel block.
void DekodujBlokPS(const TIdBytes &AOdp, bool AJestLCD, TPodglad &AP);

// The LCD block that follows the supply block; only meaningful when the reply carries it.
TBlokLCD DekodujBlokLCD(const TIdBytes &AOdp, const TPodglad &AP);

// The panel version shown for the preview: GARNET only with a 19-register block (raised
// to 10), the other families as read.
quint16 WersjaLCDzBloku(const TBlokLCD &ABlok, const TPodglad &AP);
