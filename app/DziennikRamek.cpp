#include "DziennikRamek.h"

#include "StatystykaLacza.h"

#include <QDateTime>

void TDziennikRamek::Ramka(const TRamkaLacza &ARamka)
{
    std::lock_guard<std::mutex> l(FM);
    if (FBufor.size() >= KLimit) {
        FBufor.pop_front();
        ++FPominiete;
    }
    FBufor.push_back(ARamka);
}

std::vector<TRamkaLacza> TDziennikRamek::Odbierz(quint64 *APominiete)
{
    std::deque<TRamkaLacza> b;
    quint64 p = 0;
    {
        std::lock_guard<std::mutex> l(FM);
        b.swap(FBufor);
        p = FPominiete;
        FPominiete = 0;
    }
    if (APominiete)
        *APominiete = p;
    return {std::make_move_iterator(b.begin()), std::make_move_iterator(b.end())};
}

qint64 CzasScienny(quint64 ACzasUs)
{
    const qint64 teraz = QDateTime::currentMSecsSinceEpoch();
    const qint64 wstecz = qint64((TStatystykaLacza::TerazUs() - std::min(ACzasUs, TStatystykaLacza::TerazUs())) / 1000);
    return teraz - wstecz;
}

TWpisRamki WpisRamki(const TRamkaLacza &R, qint64 ACzasMs)
{
    TWpisRamki w;
    w.CzasMs = ACzasMs;
    w.Rodzaj = R.Rodzaj;
    w.Werdykt = R.Werdykt;
    w.Powtorka = R.Powtorka;
    w.Adres = R.Dane.isEmpty() ? -1 : quint8(R.Dane.at(0));
    w.Hex = QString::fromLatin1(R.Dane.toHex(' ').toUpper());
    switch (R.Rodzaj) {
    case TRamkaLacza::rWyslana:
        w.Opis = Modbus::OpisRamki(R.Dane, false);
        break;
    case TRamkaLacza::rOdebrana:
        w.Opis = Modbus::OpisRamki(R.Dane, true);
        break;
    case TRamkaLacza::rTimeOut:
        w.Opis = R.Dane.isEmpty() ? QString() : Modbus::OpisRamki(R.Dane, true);
        break;
    case TRamkaLacza::rBladLacza:
        w.Opis = R.Opis;
        break;
    }
    return w;
}

QString KierunekRamki(const TWpisRamki &W)
{
    switch (W.Rodzaj) {
    case TRamkaLacza::rWyslana: return QStringLiteral("TX");
    case TRamkaLacza::rOdebrana:
    case TRamkaLacza::rTimeOut: return QStringLiteral("RX");
    case TRamkaLacza::rBladLacza: return QStringLiteral("ERR");
    }
    return {};
}

QString WerdyktRamki(const TWpisRamki &W)
{
    if (W.Rodzaj == TRamkaLacza::rWyslana)
        return W.Powtorka ? QStringLiteral("retry %1").arg(W.Powtorka) : QString();
    if (W.Rodzaj == TRamkaLacza::rBladLacza)
        return QStringLiteral("link error");
    return Modbus::NazwaWerdyktu(W.Werdykt);
}

QString LiniaRamki(const TWpisRamki &W)
{
    const QString t = QDateTime::fromMSecsSinceEpoch(W.CzasMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return QStringList{t, KierunekRamki(W), W.Adres < 0 ? QString() : QString::number(W.Adres), W.Hex, W.Opis,
                       WerdyktRamki(W)}
        .join(QLatin1Char('\t'));
}
