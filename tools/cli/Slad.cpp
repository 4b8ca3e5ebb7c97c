/*
 * Turns link frames into trace lines on stderr. NowySlad hands out a listener whose Ramka is
 * called for a frame, has LiniaSladu format it, and adds the time since the first frame traced.
 */
#include "Slad.h"

#include <cstdio>
#include <mutex>

namespace {

class TSlad : public TPodsluchLacza
{
public:
    void Ramka(const TRamkaLacza &R) override
    {
        const QByteArray linia = LiniaSladu(R).toUtf8();
        // Guards FStart and keeps a line whole when frames come from several threads; the
        // formatting above needs no lock.
        std::lock_guard<std::mutex> l(FMutex);
        if (FStart == 0)
            FStart = R.CzasUs;
        // Zero in FStart means no frame yet. With a first stamp of 1000000, a frame at 2500000
        // prints 1.500000.
        const double t = double(R.CzasUs - FStart) / 1e6;
        std::fprintf(stderr, "[%12.6f] %s\n", t, linia.constData());
        std::fflush(stderr);
    }

private:
    std::mutex FMutex;
    quint64 FStart = 0;
};

} // namespace

std::shared_ptr<TPodsluchLacza> NowySlad()
{
    return std::make_shared<TSlad>();
}

QString LiniaSladu(const TRamkaLacza &R)
{
    const QString hex = QString::fromLatin1(R.Dane.toHex(' ').toUpper());
    switch (R.Rodzaj) {
    case TRamkaLacza::rWyslana:
        return QStringLiteral("-> %1  %2%3").arg(hex, Modbus::OpisRamki(R.Dane, false),
                                                R.Powtorka > 0 ? QStringLiteral(" (retransmission %1)").arg(R.Powtorka) : QString());
    case TRamkaLacza::rOdebrana:
        return QStringLiteral("<- %1  %2 [%3]").arg(hex, Modbus::OpisRamki(R.Dane, true), Modbus::NazwaWerdyktu(R.Werdykt));
    case TRamkaLacza::rTimeOut:
        return R.Dane.isEmpty() ? QStringLiteral("!! time-out: no reply")
                                : QStringLiteral("!! time-out: %1 bytes only: %2").arg(R.Dane.size()).arg(hex);
    case TRamkaLacza::rBladLacza:
        // Transport messages may span lines; joining them with ": " keeps one event on one trace
        // line.
        return QStringLiteral("!! transport: %1").arg(QString(R.Opis).replace(QLatin1String("\r\n"), QLatin1String(": ")));
    }
    return {};
}
