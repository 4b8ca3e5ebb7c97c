#pragma once
// Link over an RS-485 line on a serial port.
#include "MbLacze.h"

class TMbLaczeCom : public TMbLacze
{
public:
    // Starts the thread; the port is opened at the first transmission.
    TMbLaczeCom(TMbMaster *AMaster, quint8 APort, quint8 AParity, quint32 ABaudRate, quint32 ATimeout);
    ~TMbLaczeCom() override;

    // 0 = COM1 .. 254 = COM255, 255 = AUTO. Fixed at creation.
    quint8 Port() const { return FPort; }
    // 0 none, 1 odd, 2 even.
    quint8 Parity() const { return FParity.load(); }
    void SetParity(quint8 AParity) { FParity.store(AParity); }
    // 0 = automatic.
    quint32 BaudRate() const { return FBaudRate.load(); }
    void SetBaudRate(quint32 ABaudRate);

protected:
    bool Wyslij() override;
    void Czytaj(quint32 AIlosc, quint32 AOffset, bool ADopisz, quint32 &AOdebrano) override;
    void PoBledzie() override;

private:
    const quint8 FPort;
    std::atomic<quint8> FParity;
    std::atomic<quint32> FBaudRate;
};
