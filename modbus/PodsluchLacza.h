#pragma once
// A listener on a link's frames: every frame sent, every reply with its verdict, every
// time-out and transport failure, for frame logs and traces. Called on the link thread, so it
// must be quick and thread-safe; while none is set the link pays one relaxed load a request.
#include <QByteArray>
#include <QString>

struct TRamkaLacza
{
    enum TRodzaj : quint8 { rWyslana, rOdebrana, rTimeOut, rBladLacza };
    enum TWerdykt : quint8 { wDobra, wWyjatek, wZlyCrc, wZlyAdres, wZlaDlugosc, wBrak };

    TRodzaj Rodzaj = rWyslana;
    TWerdykt Werdykt = wDobra;   // replies and time-outs
    quint64 CzasUs = 0;          // steady clock, microseconds
    quint8 Powtorka = 0;         // 0 for the first transmission of a request
    QByteArray Dane;             // the frame, or what arrived of a reply
    QString Opis;                // the transport's message (rBladLacza)
};

class TPodsluchLacza
{
public:
    virtual ~TPodsluchLacza() = default;
    virtual void Ramka(const TRamkaLacza &ARamka) = 0;
};

namespace Modbus {
// "addr 1 read input 0+38", "addr 1 reply 76 bytes", "addr 2 exception 2 (illegal data address)";
// ends with "CRC bad" when the check word does not match.
QString OpisRamki(const QByteArray &ARamka, bool AOdpowiedz);
QString NazwaWerdyktu(TRamkaLacza::TWerdykt AWerdykt);
} // namespace Modbus
