#pragma once
// What the user can do about a serial port that would not open, in the active language. The
// link's own message ("Port COMn jest niedostępny") stays as it is; this is the line beneath it.
// Nothing is opened to find out: the device is only looked at (opening a tty toggles its modem
// lines on real hardware).
#include <QString>

// Empty when nothing is wrong with the device itself (then another program holds the port, or
// the trouble is on the line). APort: 0 = COM1 .. 254 = COM255; AUTO has no advice.
QString PoradaPortu(quint8 APort);
// The same for a device path (an empty path: the port has no device assigned).
QString PoradaUrzadzenia(const QString &ASciezka);
