/*
 * Connects the dialog's port source to the serial layer: one function-local static holds three
 * callbacks, and each of them asks the serial layer anew when called, so no port data is cached
 * here.
 */
#include "PortySystemu.h"

#include "PortySzeregowe.h"

namespace {

TZbiorCom PortyObecne()
{
    TZbiorCom z;
    for (const TOpisPortu &p : WyliczPorty())
        z.set(p.Port);
    return z;
}

QMap<quint8, QString> StaleNazwyPortow()
{
    QMap<quint8, QString> m;
    for (const TOpisPortu &p : WyliczPorty())
        if (!p.StalaNazwa.isEmpty())
            m.insert(p.Port, p.StalaNazwa);
    return m;
}

} // namespace

TPortySystemu &PortySystemu()
{
    static TPortySystemu porty{PortyObecne,
                               [](quint8 APort) { return TPortySzeregowe::Instancja().Sciezka(APort); },
                               StaleNazwyPortow};
    return porty;
}
