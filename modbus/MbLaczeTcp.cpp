#include "MbLaczeTcp.h"

TMbLaczeTcp::TMbLaczeTcp(TMbMaster *AMaster, const QString &ATcpAdres, quint16 APortKom, quint16 APortDiag,
                         quint32 ATimeout)
    : TMbLacze(AMaster, tlMbRtuTcp), FTcpAdres(ATcpAdres), FTcpPortKom(APortKom), FTcpPortDiag(APortDiag)
{
    SetTimeOut(ATimeout);
    Uruchom();
}

TMbLaczeTcp::~TMbLaczeTcp()
{
    ZatrzymajWatek();
}

bool TMbLaczeTcp::Wyslij()
{
    throw EModbus(QStringLiteral("not implemented"));
}

void TMbLaczeTcp::Czytaj(quint32, quint32, bool, quint32 &AOdebrano)
{
    AOdebrano = 0;
    throw EModbus(QStringLiteral("not implemented"));
}

void TMbLaczeTcp::PoBledzie()
{
    SetNiePytaj(2000);
}
