#pragma once
// An in-memory line to simulated supplies: the real device queue and link thread, only the
// wire replaced by handing each frame to the simulated supply of its address (no supply, no
// reply). The supplies run on a clock the test moves; the line's faults are the simulator's own
// (silence, a bad CRC, a reply held back). Header only: a test that includes it links vantrel_sim.
#include "MbLacze.h"
#include "MbMaster.h"
#include "SymZasilacz.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <map>
#include <utility>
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
    // Applies to every reply from now on (Cisza, ZlyCrc and OpoznienieMs are what this line
    // plays).
    void UstawUsterke(const TSymUsterka &AU)
    {
        std::lock_guard<std::mutex> l(FMutex);
        FUsterka = AU;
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
        if (FUsterka.Cisza)
            FOdpowiedz.clear();
        if (FUsterka.ZlyCrc && FOdpowiedz.size() >= 2) {
            FOdpowiedz[FOdpowiedz.size() - 1] = char(~FOdpowiedz.at(FOdpowiedz.size() - 1));
            FOdpowiedz[FOdpowiedz.size() - 2] = char(~FOdpowiedz.at(FOdpowiedz.size() - 2));
        }
        // A silent device leaves the link waiting for its whole time-out, as on a wire.
        FOpoznij = FUsterka.Cisza ? int(TimeOut()) + 1 : (FOdpowiedz.isEmpty() ? 0 : FUsterka.OpoznienieMs);
        return true;
    }
    void Czytaj(quint32 AIlosc, quint32 AOffset, bool, quint32 &AOdebrano) override
    {
        AOdebrano = 0;
        int opoznij = 0;
        {
            std::lock_guard<std::mutex> l(FMutex);
            opoznij = std::exchange(FOpoznij, 0);
        }
        if (opoznij > 0) {
            // Held back as a slow device does; a link that is stopping takes nothing.
            Uspij(quint32(std::min<int>(opoznij, int(TimeOut()))));
            if (Konczy() || opoznij > int(TimeOut()))
                return;
        }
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
    TSymUsterka FUsterka;
    int FOpoznij = 0; // ms before the pending reply may be read
};

} // namespace TestWspolne
