/*
 * Turns the raw bytes of a preview reply into the supply and panel records. The identification
 * word is decoded first, because the family, variant and version in it choose the register layout
 * and the lengths of both blocks. The supply block starts at register 0 and the panel block
 * follows directly after it, so a wrong family shifts the whole panel block. A word that did not
 * arrive reads as 0, so a short reply gives zeros and no error.
 */
#include "Rejestry.h"

#include <algorithm>

int IloscDanych(const TIdBytes &AOdp)
{
    if (AOdp.size() < 3)
        return 0;
    const int licznik = quint8(AOdp.at(2));
    // A count of 64 in a 45-byte frame gives 40. Frames of 3 or 4 bytes make the difference
    // negative, which the outer max turns into 0.
    return std::max(0, std::min<int>(licznik, AOdp.size() - 5));
}

quint16 Rejestr(quint16 AStart, quint16 ANr, const TIdBytes &AOdp)
{
    if (ANr < AStart)
        return 0;
    // Register 5 of a read from 0 has offset 10, so its high byte is frame byte 13 and its low
    // byte 14.
    const int poz = 2 * (int(ANr) - int(AStart));
    if (poz + 2 > IloscDanych(AOdp))
        return 0;
    return quint16((quint8(AOdp.at(3 + poz)) << 8) | quint8(AOdp.at(4 + poz)));
}

quint8 IloscRejPS(TTypZasilacza ATyp)
{
    if (ATyp == tzGARNET)
        return 19;
    if (RodzinaEMBER(ATyp))
        return 32;
    return 1;
}

quint8 IloscRejLCD(TTypZasilacza ATyp, quint16 AWersjaPS)
{
    if (ATyp == tzGARNET)
        return (AWersjaPS & 0xFF) >= 20 ? 19 : 18;
    if (RodzinaEMBER(ATyp))
        return 19;
    return 18;
}

TIdentyfikacja DekodujIdentyfikacje(quint16 ASlowo0)
{
    static const TTypZasilacza rodziny[] = {tzGARNET, tzEMBER, tzQUILL, tzEMBERa, tzTAVOR, tzBRISK};
    static const TMutacjaZasilacza mutacje[] = {mzStd, mzSterWy, mz48V};
    TIdentyfikacja id;
    const int r = (ASlowo0 >> 8) & 0x0F;
    const int m = (ASlowo0 >> 12) & 0x0F;
    id.Typ = r < 6 ? rodziny[r] : tzNieznany;
    id.Mutacja = m < 3 ? mutacje[m] : mzNieznana;
    // The whole word is kept as the version, so its users mask the low byte. 0x1114 means tzEMBER,
    // mzSterWy and low byte 20.
    id.WersjaPS = ASlowo0 < 10 ? 10 : ASlowo0;
    return id;
}

namespace {

inline bool Bit(quint32 AWartosc, int ABit) { return (AWartosc >> ABit) & 1u; }
inline float Setne(quint16 AW) { return float(AW) / 100.0f; }

} // namespace

void DekodujBlokPS(const TIdBytes &AOdp, bool AJestLCD, TPodglad &AP)
{
    auto R = [&AOdp](quint16 ANr) { return Rejestr(0, ANr, AOdp); };
    auto RS = [&AOdp](quint16 ANr) { return float(qint16(Rejestr(0, ANr, AOdp))); };

    AP.BladStan = quint32(R(1)) << 16 | R(2);
    AP.BladAlarm = quint32(R(3)) << 16 | R(4);

    const quint16 r6 = R(6);
    AP.WejLB = Bit(r6, 0);
    AP.WejAC = Bit(r6, 1);
    AP.WejTST = Bit(r6, 2);
    AP.WejEXTI = Bit(r6, 3);
    AP.ZakazTestu = Bit(r6, 6);
    AP.WejAkuON = Bit(r6, 7);
    AP.WyjAPS = Bit(r6, 8);
    AP.WyjPSU = Bit(r6, 9);
    AP.WyjEPS = Bit(r6, 10);
    AP.WyjALARM = Bit(r6, 12);
    AP.ImaxA = Bit(r6, 15);

    if (AP.Mutacja == mzSterWy) {
        // GARNET carries these output bits in the top of register 6: 0x9000 gives 9, whose bit 3
        // sets WyjEXTO.
        AP.WySprzet = AP.TypZasilacza == tzGARNET ? quint16(r6 >> 12) : R(7);
        AP.WyjEXTO = Bit(AP.WySprzet, 3);
    } else {
        AP.WyjEXTO = Bit(r6, 11);
    }

    const quint16 r5 = R(5);
    // This bit is inverted: WejTAMPER is true while bit 13 is clear, and so also when the word is
    // missing.
    AP.WejTAMPER = !Bit(r5, 13);
    const int b = (r5 >> 8) & 0x0F;
    const bool pulpit = AJestLCD || (b > 7 && b != 12);

    switch (AP.TypZasilacza) {
    case tzGARNET:
        AP.Ucnv = Setne(R(8));
        AP.Uaku = Setne(R(9));
        AP.Uaux1 = Setne(R(10));
        AP.Iaux = Setne(R(11));
        AP.Dz[0] = R(12);
        AP.Dz[1] = R(13);
        AP.Dz[2] = 0;
        AP.Dz[3] = R(14);
        AP.Dz[4] = R(15);
        AP.Prad = R(16);
        AP.TestJest = Bit(R(17), 0);
        // When pulpit is false, b is 0 to 7 or 12, and 12 alone means no battery.
        AP.AkuJest = pulpit ? Bit(R(17), 2) : b != 12;
        AP.WersjaU = Bit(AP.Prad, 13) ? 1 : 0;
        break;
    case tzQUILL:
        AP.Ucnv = Setne(R(8));
        AP.Uaku = Setne(R(9));
        AP.Uout = Setne(R(10));
        AP.I1 = Setne(R(11));
        AP.I1x10 = Setne(R(12));
        AP.I2 = Setne(R(13));
        AP.I2x10 = Setne(R(14));
        // Signed, so that 0xFFF6 gives -10 degrees.
        AP.Taku = RS(15);
        AP.Raku1 = R(16);
        AP.Raku2 = R(17);
        for (int i = 0; i < 7; ++i)
            AP.Dz[i] = R(quint16(18 + i));
        AP.R0aku1 = R(26);
        AP.R0aku2 = R(27);
        AP.Prad = R(28);
        AP.WersjaU = 1;
        AP.BuzzerJest = Bit(R(29), 3);
        break;
    case tzEMBER:
    case tzEMBERa:
    case tzTAVOR:
    case tzBRISK: {
        if (AP.TypZasilacza == tzEMBER)
            AP.Ucnv = Setne(R(8));
        else
            AP.Tpsu = RS(8);
        AP.Uaku = Setne(R(9));
        AP.Uaux1 = Setne(R(10));
        AP.Iaux = Setne(R(11));
        AP.Uaux2 = Setne(R(12));
        AP.Uout = Setne(R(13));
        AP.Iaku = Setne(R(14));
        AP.Taku = RS(15);
        AP.Raku1 = Setne(R(16));
        AP.Uac = float(R(17)) / 10.0f;
        // Dz slots do not follow register order: Dz[2] is register 23 and Dz[3] is register 20.
        static const quint16 rejDz[8] = {18, 19, 23, 20, 21, 22, 24, 27};
        for (int i = 0; i < 8; ++i)
            AP.Dz[i] = R(rejDz[i]);
        AP.Prad = R(28);
        if (AP.TypZasilacza == tzBRISK)
            AP.WersjaU = 0;
        else
            AP.WersjaU = Bit(AP.Prad, 15) ? 2 : 1;
        AP.BuzzerJest = Bit(R(29), 3);
        break;
    }
    case tzNieznany:
        break;
    }

    if (RodzinaEMBER(AP.TypZasilacza)) {
        AP.AkuJest = true;
        AP.TestJest = true;
        AP.DostepDoNastaw = Bit(r5, 12);
    }
}

TBlokLCD DekodujBlokLCD(const TIdBytes &AOdp, const TPodglad &AP)
{
    const quint16 L = IloscRejPS(AP);
    auto R = [&](int AOd) { return Rejestr(0, quint16(L + AOd), AOdp); };
    TBlokLCD b;
    // The pair is one signed number, so 0xFFFF 0xFFFF gives -1.
    b.KorektaSek = qint32(quint32(R(0)) << 16 | R(1));
    b.Sekunda = R(2);
    b.Minuta = R(3);
    b.Godzina = R(4);
    b.Dzien = R(5);
    b.Miesiac = R(6);
    b.Rok = R(7);
    b.OstatniRejestracja = R(8);
    b.OstatniHistoria = R(9);
    b.Formatowanie = R(15);
    b.WynikFormatowania = R(17);
    // An 18-register block ends at offset 17, so offset 18 would lie past it.
    b.Wersja = IloscRejLCD(AP) >= 19 ? R(18) : 0;
    return b;
}

quint16 WersjaLCDzBloku(const TBlokLCD &ABlok, const TPodglad &AP)
{
    if (AP.TypZasilacza == tzGARNET) {
        if (IloscRejLCD(AP) != 19)
            return 0;
        return ABlok.Wersja < 10 ? 10 : ABlok.Wersja;
    }
    return ABlok.Wersja;
}
