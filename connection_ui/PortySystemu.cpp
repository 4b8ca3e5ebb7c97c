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

} // namespace

TPortySystemu &PortySystemu()
{
    static TPortySystemu porty{PortyObecne,
                               [](quint8 APort) { return TPortySzeregowe::Instancja().Sciezka(APort); }};
    return porty;
}
