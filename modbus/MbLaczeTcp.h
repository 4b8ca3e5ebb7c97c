#pragma once
// Link carrying Modbus RTU frames over TCP to an RS-485/Ethernet converter.
#include "MbLacze.h"

class TMbLaczeTcp : public TMbLacze
{
public:
    // Starts the thread; no connection is made before the first transmission.
    TMbLaczeTcp(TMbMaster *AMaster, const QString &ATcpAdres, quint16 APortKom, quint16 APortDiag,
                quint32 ATimeout);
    ~TMbLaczeTcp() override;

    // Identity of the link: address string (compared exactly) and communication port.
    const QString &TcpAdres() const { return FTcpAdres; }
    quint16 TcpPortKom() const { return FTcpPortKom; }
    // Stored and compared by the dialog only; never connected to.
    quint16 TcpPortDiag() const { return FTcpPortDiag; }

protected:
    bool Wyslij() override;
    void Czytaj(quint32 AIlosc, quint32 AOffset, bool ADopisz, quint32 &AOdebrano) override;
    void PoBledzie() override;

private:
    const QString FTcpAdres;
    const quint16 FTcpPortKom;
    const quint16 FTcpPortDiag;
};
