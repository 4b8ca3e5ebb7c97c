#pragma once
// A bare RTU master for the simulator's tests: frames written as bytes over a TCP socket,
// as a program talks to an RS-485/Ethernet converter.
#include "Crc16.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <initializer_list>

inline QByteArray RamkaRtu(std::initializer_list<int> bajty)
{
    QByteArray b;
    for (int x : bajty)
        b.append(static_cast<char>(x));
    b.append(2, '\0');
    Modbus::ZapiszCrc(b);
    return b;
}

inline QByteArray Czytaj4(int adres, int start, int ilosc)
{
    return RamkaRtu({adres, 4, start >> 8, start & 0xFF, ilosc >> 8, ilosc & 0xFF});
}

inline std::uint16_t Slowo(const QByteArray &odp, int rej) // register rej of a read reply
{
    return static_cast<std::uint16_t>((static_cast<std::uint8_t>(odp[3 + 2 * rej]) << 8)
                                      | static_cast<std::uint8_t>(odp[4 + 2 * rej]));
}

inline std::uint32_t Le32(const QByteArray &b, int o)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[o + i]);
    return v;
}

class TKlientRtu
{
public:
    bool Polacz(quint16 port, int ms = 2000)
    {
        FS.connectToHost(QStringLiteral("127.0.0.1"), port);
        const bool ok = FS.waitForConnected(ms);
        FS.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return ok;
    }
    QTcpSocket &Gniazdo() { return FS; }

    // Sends a request and collects the reply until `oczekiwane` bytes arrived (or, with
    // oczekiwane 0, until `ms` passed).
    QByteArray Zapytaj(const QByteArray &ramka, int oczekiwane, int ms = 2000)
    {
        FS.readAll();
        FS.write(ramka);
        FS.flush();
        return Czytaj(oczekiwane, ms);
    }
    QByteArray Czytaj(int oczekiwane, int ms)
    {
        QByteArray b;
        QElapsedTimer t;
        t.start();
        while ((oczekiwane == 0 || b.size() < oczekiwane) && t.elapsed() < ms) {
            if (FS.bytesAvailable() == 0 && !FS.waitForReadyRead(static_cast<int>(std::max<qint64>(1, ms - t.elapsed()))))
                break;
            b += FS.readAll();
            if (oczekiwane && b.size() >= 5 && (static_cast<std::uint8_t>(b[1]) & 0x80))
                break; // an exception reply is complete at five bytes
        }
        return b;
    }

private:
    QTcpSocket FS;
};
