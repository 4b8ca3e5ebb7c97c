#pragma once
// An in-memory line to simulated supplies: the real device queue and link thread, only the
// wire replaced by handing each frame to the simulated supply of its address (no supply, no
// reply). The supplies run on a clock the test moves. Header only: a test that includes it
// links vantrel_sim.
#include "MbLacze.h"
#include "MbMaster.h"
#include "SymZasilacz.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

namespace TestWspolne {

class TLiniaSym : public TMbLacze
{
public:
    // ASek: the supplies' clock at the start. ATimeOut: the link's reply time-out (ms).
    explicit TLiniaSym(TMbMaster *AMaster, double ASek = 500000000.0, quint32 ATimeOut = 500)
        : TMbLacze(AMaster, tlMbRtuTcp), FSek(ASek)
    {
        SetTimeOut(ATimeOut);
        SetPowtorz(1);
        Uruchom();
    }
    ~TLiniaSym() override { ZatrzymajWatek(); }

    TSymZasilacz *Dodaj(const TSymZasilaczKonfig &AK)
    {
        std::lock_guard<std::mutex> l(FMutex);
        auto &z = FZasilacze[AK.Adres];
        z = std::make_unique<TSymZasilacz>(AK, FSek, 7);
        return z.get();
    }
    void UstawCzas(double ASek)
    {
        std::lock_guard<std::mutex> l(FMutex);
        FSek = ASek;
    }
    double Czas() const
    {
        std::lock_guard<std::mutex> l(FMutex);
        return FSek;
    }
    // Runs AF on the supply at AAdres while the link thread keeps off it.
    template <typename F> auto Na(quint8 AAdres, F AF)
    {
        std::lock_guard<std::mutex> l(FMutex);
        return AF(*FZasilacze.at(AAdres));
    }
    // Every request frame sent so far.
    QList<QByteArray> Ramki() const
    {
        std::lock_guard<std::mutex> l(FMutex);
        return FRamki;
    }

protected:
    bool Wyslij() override
    {
        std::lock_guard<std::mutex> l(FMutex);
        const QByteArray ramka = FZadanie.ZadDane.left(FZadanie.ZadDoWyslania);
        FRamki << ramka;
        FOdpowiedz.clear();
        auto it = FZasilacze.find(quint8(ramka.at(0)));
        if (it != FZasilacze.end()) {
            it->second->Krok(FSek);
            FOdpowiedz = it->second->Obsluz(ramka);
        }
        return true;
    }
    void Czytaj(quint32 AIlosc, quint32 AOffset, bool, quint32 &AOdebrano) override
    {
        std::lock_guard<std::mutex> l(FMutex);
        const auto n = std::min<qsizetype>(AIlosc, FOdpowiedz.size());
        if (FBufRX.size() < qsizetype(AOffset + n))
            FBufRX.resize(AOffset + n);
        std::copy_n(FOdpowiedz.constData(), n, FBufRX.data() + AOffset);
        FOdpowiedz.remove(0, n);
        AOdebrano = quint32(n);
    }
    void PoBledzie() override {}

private:
    mutable std::mutex FMutex;
    std::map<quint8, std::unique_ptr<TSymZasilacz>> FZasilacze;
    double FSek;
    QByteArray FOdpowiedz;
    QList<QByteArray> FRamki;
};

} // namespace TestWspolne
