/*
 * Compares, names and builds link settings. The factories and the serial conversion all end in
 * Znormalizowana, so their results carry no leftovers of the other link kind.
 */
#include "KonfigLacza.h"

#include "MbLaczeCom.h"

bool TKonfigLacza::TenSamKlucz(const TKonfigLacza &AInna) const
{
    // The types are equal by the second test, so checking this one suffices; two unknown types
    // never match.
    if (Typ != AInna.Typ || !Znany())
        return false;
    if (Tcp())
        return TcpAdres == AInna.TcpAdres && TcpPortKom == AInna.TcpPortKom;
    // Two AUTO ports (255) count as the same link.
    return Port == AInna.Port;
}

TKonfigLacza TKonfigLacza::Znormalizowana() const
{
    TKonfigLacza k = *this;
    if (Typ == tlMbRtuCom) {
        k.TcpAdres.clear();
        k.TcpPortKom = KTcpPortKom;
        k.TcpPortDiag = KTcpPortDiag;
    } else if (Typ == tlMbRtuTcp) {
        k.Port = 0;
        k.Parity = 0;
        k.BaudRate = KBaudRateTcp;
    }
    return k;
}

TKonfigLacza TKonfigLacza::JakoSzeregowa() const
{
    TKonfigLacza k = *this;
    // Set before normalising, which picks the fields to reset by type; a normalised TCP value
    // gives port 0 at 115200.
    k.Typ = tlMbRtuCom;
    return k.Znormalizowana();
}

QString TKonfigLacza::Nazwa(bool AZPortem) const
{
    if (Typ == tlMbRtuTcp)
        return AZPortem ? TcpAdres + QLatin1Char(':') + QString::number(TcpPortKom) : TcpAdres;
    if (Typ == tlMbRtuCom)
        return TMbLaczeCom::ComString(Port, true);
    return QString();
}

TKonfigLacza TKonfigLacza::Szeregowa(quint8 APort, quint8 AParity, quint32 ABaudRate, quint32 ATimeOut)
{
    // Przerwa and Powtorz keep their defaults, 0 and 3.
    TKonfigLacza k;
    k.Typ = tlMbRtuCom;
    k.Port = APort;
    k.Parity = AParity;
    k.BaudRate = ABaudRate;
    k.TimeOut = ATimeOut;
    return k.Znormalizowana();
}

TKonfigLacza TKonfigLacza::PoTcp(const QString &ATcpAdres, quint16 APortKom, quint16 APortDiag, quint32 ATimeOut)
{
    TKonfigLacza k;
    k.Typ = tlMbRtuTcp;
    k.TcpAdres = ATcpAdres;
    k.TcpPortKom = APortKom;
    k.TcpPortDiag = APortDiag;
    k.TimeOut = ATimeOut;
    return k.Znormalizowana();
}
