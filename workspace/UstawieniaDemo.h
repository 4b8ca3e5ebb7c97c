#pragma once
// The demo workspace that the program's --demo mode opens over the embedded simulator's default
// fleet: converter A (addresses 1, 2, 3) and converter B (1, 4, 5, 6) on 127.0.0.1, and
// optionally the simulator's serial line (1, 2) on a pseudo-terminal.
#include "PlikUstawien.h"

#include <optional>

namespace Ustawienia {

struct TDemo
{
    quint16 TcpPortA = 2101;             // the simulator's converters on 127.0.0.1
    quint16 TcpPortB = 2102;
    // The simulator's serial line, as the COM number that maps to its pseudo-terminal; none
    // leaves the serial supplies out.
    std::optional<quint8> PortCom;
    quint32 BaudRate = 19200;            // no parity: a pseudo-terminal cannot carry one
};

// The tree of the demo workspace (groups first, then ungrouped supplies), ready for
// RekordyZDrzewa.
QVector<TWezelDrzewa> DrzewoDemo(const TDemo &ADemo);
TNaglowekUstawien NaglowekDemo();

TWynikZapisu ZapiszDemo(const QString &APlik, const TDemo &ADemo,
                        TStronaKodowa AStrona = TStronaKodowa::cp1250);
// Converters on ATcpPort and ATcpPort + 1, as the simulator numbers them from its --tcp port.
TWynikZapisu ZapiszDemo(const QString &APlik, quint16 ATcpPort,
                        TStronaKodowa AStrona = WybierzStroneKodowa(QString()));

} // namespace Ustawienia
