#include "MbLaczeCom.h"

TMbLaczeCom::TMbLaczeCom(TMbMaster *AMaster, quint8 APort, quint8 AParity, quint32 ABaudRate, quint32 ATimeout)
    : TMbLacze(AMaster, tlMbRtuCom), FPort(APort), FParity(AParity), FBaudRate(ABaudRate)
{
    SetTimeOut(ATimeout);
    FPrzelacz.store(false);
    Uruchom();
}

TMbLaczeCom::~TMbLaczeCom()
{
    ZatrzymajWatek();
}

void TMbLaczeCom::SetBaudRate(quint32 ABaudRate)
{
    if (FBaudRate.exchange(ABaudRate) != ABaudRate)
        FPrzelacz.store(true);
}

bool TMbLaczeCom::Wyslij()
{
    throw EModbus(QStringLiteral("not implemented"));
}

void TMbLaczeCom::Czytaj(quint32, quint32, bool, quint32 &AOdebrano)
{
    AOdebrano = 0;
    throw EModbus(QStringLiteral("not implemented"));
}

void TMbLaczeCom::PoBledzie() {}
