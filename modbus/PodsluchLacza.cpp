#include "PodsluchLacza.h"

#include "Crc16.h"

namespace {

quint16 Slowo(const QByteArray &A, int APoz)
{
    return quint16((quint8(A.at(APoz)) << 8) | quint8(A.at(APoz + 1)));
}

QString NazwaWyjatku(quint8 AKod)
{
    switch (AKod) {
    case 1: return QStringLiteral("illegal function");
    case 2: return QStringLiteral("illegal data address");
    case 3: return QStringLiteral("illegal data value");
    case 4: return QStringLiteral("device failure");
    case 6: return QStringLiteral("device busy");
    default: return QStringLiteral("code %1").arg(AKod);
    }
}

} // namespace

namespace Modbus {

QString OpisRamki(const QByteArray &R, bool AOdpowiedz)
{
    if (R.size() < 2)
        return R.isEmpty() ? QStringLiteral("nothing") : QStringLiteral("%1 byte").arg(R.size());
    const quint8 adres = quint8(R.at(0));
    const quint8 f = quint8(R.at(1));
    QString t = adres == 0 ? QStringLiteral("broadcast") : QStringLiteral("addr %1").arg(adres);
    if (f & 0x80) {
        t += QStringLiteral(" fn 0x%1 exception").arg(f & 0x7F, 2, 16, QLatin1Char('0'));
        if (R.size() >= 3)
            t += QStringLiteral(" %1 (%2)").arg(quint8(R.at(2))).arg(NazwaWyjatku(quint8(R.at(2))));
    } else if (!AOdpowiedz && (f == 3 || f == 4) && R.size() >= 6) {
        t += QStringLiteral(" read %1 %2+%3").arg(f == 3 ? QStringLiteral("holding") : QStringLiteral("input"))
                 .arg(Slowo(R, 2)).arg(Slowo(R, 4));
    } else if (!AOdpowiedz && f == 0x10 && R.size() >= 6) {
        t += QStringLiteral(" write holding %1+%2").arg(Slowo(R, 2)).arg(Slowo(R, 4));
    } else if (AOdpowiedz && (f == 3 || f == 4) && R.size() >= 3) {
        t += QStringLiteral(" reply fn %1, %2 data bytes").arg(f).arg(quint8(R.at(2)));
    } else if (AOdpowiedz && f == 0x10 && R.size() >= 6) {
        t += QStringLiteral(" written %1+%2").arg(Slowo(R, 2)).arg(Slowo(R, 4));
    } else if (f == 0x41) {
        t += AOdpowiedz ? QStringLiteral(" memory records, %1 bytes").arg(R.size()) : QStringLiteral(" read memory records");
    } else if (f == 0x42) {
        t += AOdpowiedz ? QStringLiteral(" battery test reply") : QStringLiteral(" battery test");
    } else if (f == 0x43) {
        t += AOdpowiedz ? QStringLiteral(" supply history, %1 bytes").arg(R.size()) : QStringLiteral(" read supply history");
    } else {
        t += QStringLiteral(" fn 0x%1").arg(f, 2, 16, QLatin1Char('0'));
    }
    if (R.size() >= 4 && !SprawdzCrc(R))
        t += QStringLiteral(", CRC bad");
    return t;
}

QString NazwaWerdyktu(TRamkaLacza::TWerdykt AW)
{
    switch (AW) {
    case TRamkaLacza::wDobra: return QStringLiteral("ok");
    case TRamkaLacza::wWyjatek: return QStringLiteral("exception");
    case TRamkaLacza::wZlyCrc: return QStringLiteral("CRC error");
    case TRamkaLacza::wZlyAdres: return QStringLiteral("wrong address");
    case TRamkaLacza::wZlaDlugosc: return QStringLiteral("wrong length");
    case TRamkaLacza::wBrak: return QStringLiteral("time-out");
    }
    return {};
}

} // namespace Modbus
