#pragma once
// A link's settings as one value: what the connection dialog edits, the settings file stores,
// the command line builds and a live link reports. The master finds or creates a link from it.
#include "MbTypy.h"

#include <QString>

struct TKonfigLacza
{
    TTypLacza Typ = tlMbRtuCom;
    // Serial.
    quint8 Port = 255;          // 0 = COM1 .. 254 = COM255, 255 = AUTO
    quint8 Parity = 2;          // 0 none, 1 odd, 2 even
    quint32 BaudRate = 0;       // 0 = automatic
    // TCP.
    QString TcpAdres;           // compared exactly, character for character
    quint16 TcpPortKom = KTcpPortKom;
    quint16 TcpPortDiag = KTcpPortDiag;
    // Both kinds.
    quint32 TimeOut = 200;
    quint32 Przerwa = 0;
    quint8 Powtorz = 3;

    // What a serial link reports of the TCP fields and a TCP link of the serial ones.
    static constexpr quint16 KTcpPortKom = 2101;
    static constexpr quint16 KTcpPortDiag = 2023;
    static constexpr quint32 KBaudRateTcp = 115200;

    bool operator==(const TKonfigLacza &) const = default;

    bool Tcp() const { return Typ == tlMbRtuTcp; }
    bool Com() const { return Typ == tlMbRtuCom; }
    // Serial or TCP: a value of any other type names no link.
    bool Znany() const { return Typ == tlMbRtuCom || Typ == tlMbRtuTcp; }
    // The same link: the serial port, or the TCP address with the communication port. The
    // diagnostic port, the line settings and the timing are not part of a link's identity.
    bool TenSamKlucz(const TKonfigLacza &AInna) const;
    // The other kind's fields at their fixed values (serial: no address, 2101/2023; TCP: port 0,
    // no parity, 115200), as a live link reports them and as the settings file stores them.
    TKonfigLacza Znormalizowana() const;
    // The same settings as a serial link (a supply without a link shows them so).
    TKonfigLacza JakoSzeregowa() const;

    // "COM3" / "AUTO", or "address:port" (AZPortem false: the address alone).
    QString Nazwa(bool AZPortem = true) const;

    static TKonfigLacza Szeregowa(quint8 APort, quint8 AParity, quint32 ABaudRate, quint32 ATimeOut);
    static TKonfigLacza PoTcp(const QString &ATcpAdres, quint16 APortKom, quint16 APortDiag, quint32 ATimeOut);
};
