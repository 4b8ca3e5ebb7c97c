#pragma once
// Where the connection dialog learns which serial ports the computer has and which device
// each COM number stands for. The dialog never opens a port to find out (opening a tty
// toggles its modem lines on real hardware).
#include "Modbus.h"

#include <QMap>
#include <QString>

#include <functional>

struct TPortySystemu
{
    // Port numbers (0 = COM1 ..) present now.
    std::function<TZbiorCom()> Obecne;
    // The device path a port number maps to; empty when there is no rule for it.
    std::function<QString(quint8)> Sciezka;
    // The /dev/serial/by-id/... name of each present port's device, where the system has one.
    std::function<QMap<quint8, QString>()> StaleNazwy;
};

// The process-wide source, taken from the serial layer. Tests put their own in its place.
TPortySystemu &PortySystemu();
