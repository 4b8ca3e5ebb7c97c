#pragma once
// The demo workspace that the program's --demo mode opens over the embedded simulator:
// two groups and two ungrouped supplies behind one converter on 127.0.0.1.
#include "PlikUstawien.h"

#include <optional>

namespace Ustawienia {

struct TDemo
{
    quint16 TcpPort = 0;                 // the simulator's converter port on 127.0.0.1
    QVector<quint8> Adresy{1, 2, 3, 4, 5, 6};
    // A serial line as well (the simulator's pseudo-terminal mapped to this COM number):
    // the last two supplies then sit on it instead of behind the converter.
    std::optional<quint8> PortCom;
};

// The tree of the demo workspace (groups first, then ungrouped supplies), ready for
// RekordyZDrzewa.
QVector<TWezelDrzewa> DrzewoDemo(const TDemo &ADemo);
TNaglowekUstawien NaglowekDemo();

TWynikZapisu ZapiszDemo(const QString &APlik, const TDemo &ADemo,
                        TStronaKodowa AStrona = TStronaKodowa::cp1250);
TWynikZapisu ZapiszDemo(const QString &APlik, quint16 ATcpPort);

} // namespace Ustawienia
