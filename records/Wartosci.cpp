#include "Wartosci.h"

#include <cmath>

QDateTime SekundyNaCzas(quint32 ASekundy)
{
    const quint32 t = ASekundy % 86400;
    quint32 d = ASekundy / 86400;
    if (d > 0)
        --d; // device day 1 is 2000-01-01, like day 0
    // Cycles of four years starting at a leap year: 366 + 3 x 365 days.
    int Rok = 2000 + int(d / 1461) * 4;
    quint32 w = d % 1461;
    for (int i = 0; i < 3; ++i) {
        const quint32 Dni = i == 0 ? 366 : 365;
        if (w < Dni)
            break;
        w -= Dni;
        ++Rok;
    }
    const bool Przestepny = Rok % 4 == 0;
    static const int Miesiace[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int m = 0;
    for (; m < 11; ++m) {
        const quint32 Dl = quint32(Miesiace[m] + (m == 1 && Przestepny ? 1 : 0));
        if (w < Dl)
            break;
        w -= Dl;
    }
    QDate Data(Rok, m + 1, int(w) + 1);
    if (!Data.isValid()) // 2100-02-29 exists for the device, not for the calendar
        Data = QDate(Rok, 3, 1);
    const QTime Czas(int(t / 3600), int((t % 3600) / 60), int(t % 60));
    return QDateTime(Data, Czas, Qt::UTC);
}

int NapiecieKod(quint8 AKod, quint16 ARating)
{
    int v = AKod < 20 ? 5 * AKod : AKod + 80;
    if (ARating & 0x8000)
        v *= 2;
    return v;
}

double PradKod(quint8 AKod)
{
    if (AKod <= 100)
        return AKod * 0.002;
    if (AKod <= 125)
        return (AKod - 80) * 0.01;
    if (AKod == 126)
        return 1.0;
    return -1.0;
}

double WartoscGARNET(qint16 ARaw)
{
    return (ARaw / 10) / 10.0; // C++ division truncates toward zero
}

double Zaokraglij(double AWartosc, int ACyfr)
{
    const double m = std::pow(10.0, ACyfr);
    return std::nearbyint(AWartosc * m) / m; // default rounding mode: half to even
}
