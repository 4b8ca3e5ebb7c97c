#pragma once
// The device model of a power supply's live preview: family, variant, measurement
// channels and the decoded preview record every part of the supply window reads.
#include <QtGlobal>

#include <array>

enum TTypZasilacza : quint8 {
    tzNieznany = 0, // not yet recognised
    tzGARNET = 1,   // general-purpose buffered supplies
    tzEMBER = 2,    // fire-protection supplies
    tzQUILL = 3,
    tzEMBERa = 4,   // second fire-protection family
    tzTAVOR = 5,
    tzBRISK = 6,
};

enum TMutacjaZasilacza : quint8 {
    mzStd = 0,      // standard
    mzSterWy = 1,   // outputs switched under program control
    mz48V = 2,
    mzNieznana = 3,
};

// The first eight name the measured channels in the order of the calibration words Dz.
enum TNastKal : quint8 {
    nkUcnv,
    nkUaku,
    nkUout,
    nkUaux1,
    nkIaux,
    nkUaux2,
    nkIaku,
    nkUac,
    nkStan,
    nkPrad,
    nkCalosc,
    nkNieznany,
};

// True for the families that share the fire-protection register layout (2 to 6).
inline bool RodzinaEMBER(TTypZasilacza ATyp)
{
    return ATyp >= tzEMBER && ATyp <= tzBRISK;
}

// The decoded preview; value-initialised (all zero) until the first reply.
struct TPodglad
{
    TTypZasilacza TypZasilacza = tzNieznany;
    TMutacjaZasilacza Mutacja = mzStd;
    quint16 WersjaPS = 0;   // identification word, at least 10; low byte = firmware version x10
    quint16 WersjaLCD = 0;  // panel firmware version x10, 0 when unknown
    quint16 WySprzet = 0;   // output switch word (mzSterWy): bit 0 EPS, 1 PSU, 2 APS, 3 EXTo
    quint32 BladStan = 0;
    quint32 BladAlarm = 0;
    bool WejLB = false;
    bool WejAC = false;
    bool WejTST = false;
    bool WejEXTI = false;
    bool WejTAMPER = false;
    bool ZakazTestu = false;
    bool WejAkuON = false;
    bool WyjEPS = false;
    bool WyjPSU = false;
    bool WyjAPS = false;
    bool WyjEXTO = false;
    bool WyjALARM = false;
    bool DostepDoNastaw = false;
    bool BuzzerJest = false;
    bool AkuJest = false;
    bool TestJest = false;
    bool ImaxA = false;
    float Uaux1 = 0;
    float Uaux2 = 0;
    float Iaux = 0;
    float Ucnv = 0;   // tzQUILL: input voltage
    float Uout = 0;   // tzQUILL: auxiliary voltage
    float Uaku = 0;
    float Iaku = 0;
    float Raku1 = 0;  // ohms; milliohms in tzQUILL
    float Raku2 = 0;
    float Taku = 0;
    float Tpsu = 0;   // tzEMBERa, tzTAVOR, tzBRISK
    float Uac = 0;
    float I1 = 0;
    float I1x10 = 0;
    float I2 = 0;
    float I2x10 = 0;
    std::array<quint16, 8> Dz{}; // calibration words, indexed by TNastKal
    float R0aku1 = 0; // milliohms (tzQUILL)
    float R0aku2 = 0;
    quint16 Prad = 0; // low bits nominal current in 10 mA, high bits the voltage class
    quint8 WersjaU = 0; // 0 = 12 V class, 1 = 24 V class, 2 = 48 V class
};

// The LCD panel block that may follow the supply block in the same read. Not part of
// the preview record itself; kept beside it for tools that print what the panel says.
struct TBlokLCD
{
    qint32 KorektaSek = 0;   // time correction of the panel's records, seconds
    quint16 Sekunda = 0, Minuta = 0, Godzina = 0, Dzien = 0, Miesiac = 0, Rok = 0; // Rok: year - 2000
    quint16 OstatniRejestracja = 0; // index of the newest registration record
    quint16 OstatniHistoria = 0;    // index of the newest event-history record
    quint16 Formatowanie = 0;       // FLASH formatting progress: 0 idle, 1..1023 running
    quint16 WynikFormatowania = 0;  // 0 success
    quint16 Wersja = 0;             // register L+18 as read (0 when the block is 18 long)
};
