#pragma once
// Device time base and the byte codes of the record fields.
#include <QDateTime>
#include <QtGlobal>

// Device seconds (Sekunda + SekKorekta, 32-bit wrapping sum) to a date and time, counted
// from 2000-01-01 with every fourth year a leap year. The result carries no time zone
// shift (it is the panel's wall-clock time), so it is built in UTC.
QDateTime SekundyNaCzas(quint32 ASekundy);
inline QDateTime SekundyNaCzas(quint32 ASekunda, qint32 AKorekta)
{
    return SekundyNaCzas(quint32(ASekunda + quint32(AKorekta)));
}

// DC/AC voltage code to tenths of a volt; doubled when bit 15 of ARating is set.
// AC callers pass rating 0 and read the result as volts.
int NapiecieKod(quint8 AKod, quint16 ARating);
// Current code of the QUILL supply-side history; -1.0 means no value.
double PradKod(quint8 AKod);
// A GARNET value in 0.01 units shown with one truncated decimal: (raw div 10) / 10.
double WartoscGARNET(qint16 ARaw);
// Rounding to ACyfr decimals, half to even (as the tables store their values).
double Zaokraglij(double AWartosc, int ACyfr);

// Family code in bits 8 to 11 of the identification word (0 GARNET, 1 EMBER, 2 QUILL,
// 3 EMBERa, 4 TAVOR, 5 BRISK).
inline int KodRodziny(quint16 AWersjaPS) { return (AWersjaPS >> 8) & 0x0F; }
