/*
 * Renders Modbus frames and verdicts as short text for logs. OpisRamki builds its line from left
 * to right: the address, one part chosen by function code and direction, then a CRC note. The
 * words come from the caller's text table and no state is kept.
 */
#include "PodsluchLacza.h"

#include "Crc16.h"

namespace {

quint16 Slowo(const QByteArray &A, int APoz)
{
    // High byte first, so 0x01 0x90 gives 400; the quint8 casts stop bytes from 0x80 up being
    // sign-extended. The caller guarantees that APoz + 1 exists.
    return quint16((quint8(A.at(APoz)) << 8) | quint8(A.at(APoz + 1)));
}

QString NazwaWyjatku(quint8 AKod, const Modbus::TTekstyRamek &T)
{
    switch (AKod) {
    case 1: return T.Wyjatki[0];
    case 2: return T.Wyjatki[1];
    case 3: return T.Wyjatki[2];
    case 4: return T.Wyjatki[3];
    // Code 6 uses index 4 because the table has no entry for 5, which falls to the default.
    case 6: return T.Wyjatki[4];
    default: return T.KodWyjatku.arg(AKod);
    }
}

} // namespace

namespace Modbus {

QString OpisRamki(const QByteArray &R, bool AOdpowiedz, const TTekstyRamek &T)
{
    if (R.size() < 2)
        return R.isEmpty() ? T.Nic : T.Bajty.arg(R.size());
    const quint8 adres = quint8(R.at(0));
    const quint8 f = quint8(R.at(1));
    QString t = adres == 0 ? T.Rozgloszenie : T.Adres.arg(adres);
    const auto dodaj = [&t](const QString &ACzesc) { t += QLatin1Char(' ') + ACzesc; };
    // Tested before the plain codes: 0x83 is shown as an exception to function 0x03.
    if (f & 0x80) {
        dodaj(T.Wyjatek.arg(f & 0x7F, 2, 16, QLatin1Char('0')));
        if (R.size() >= 3)
            dodaj(QStringLiteral("%1 (%2)").arg(quint8(R.at(2))).arg(NazwaWyjatku(quint8(R.at(2)), T)));
    } else if (!AOdpowiedz && (f == 3 || f == 4) && R.size() >= 6) {
        dodaj(T.Czytaj.arg(f == 3 ? T.Holding : T.Input).arg(Slowo(R, 2)).arg(Slowo(R, 4)));
    } else if (!AOdpowiedz && f == 0x10 && R.size() >= 6) {
        dodaj(T.Zapisz.arg(Slowo(R, 2)).arg(Slowo(R, 4)));
    } else if (AOdpowiedz && (f == 3 || f == 4) && R.size() >= 3) {
        dodaj(T.Odpowiedz.arg(f).arg(quint8(R.at(2))));
    } else if (AOdpowiedz && f == 0x10 && R.size() >= 6) {
        dodaj(T.Zapisano.arg(Slowo(R, 2)).arg(Slowo(R, 4)));
    } else if (f == 0x41) {
        dodaj(AOdpowiedz ? T.RekordyPamieci.arg(R.size()) : T.CzytajRekordy);
    } else if (f == 0x42) {
        dodaj(AOdpowiedz ? T.OdpowiedzTestu : T.TestAkumulatora);
    } else if (f == 0x43) {
        dodaj(AOdpowiedz ? T.HistoriaZasilacza.arg(R.size()) : T.CzytajHistorie);
    } else {
        dodaj(T.Funkcja.arg(f, 2, 16, QLatin1Char('0')));
    }
    // Below four bytes there is no room for address, function and CRC, so no CRC note is added.
    if (R.size() >= 4 && !SprawdzCrc(R))
        t += T.ZlyCrc;
    return t;
}

QString NazwaWerdyktu(TRamkaLacza::TWerdykt AW, const TTekstyRamek &T)
{
    return AW <= TRamkaLacza::wBrak ? T.Werdykty[AW] : QString();
}

} // namespace Modbus
