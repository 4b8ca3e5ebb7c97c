#pragma once
// Downloads from a simulated supply with its panel rings, through the real device queue and
// link thread (only the wire is replaced by handing each frame to the simulated device), for
// the chart and file tests. Header only: a test that includes it links vantrel_sim.
#include "MbLacze.h"
#include "MbMaster.h"
#include "MbUrzadzenie.h"
#include "Pobieranie.h"
#include "SymZasilacz.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <mutex>

class TLaczeSymWykresy : public TMbLacze
{
public:
    TLaczeSymWykresy(TMbMaster *AMaster, const TSymZasilaczKonfig &AK) : TMbLacze(AMaster, tlMbRtuTcp)
    {
        FSym = std::make_unique<TSymZasilacz>(AK, 500000000.0, 7);
        SetTimeOut(500);
        SetPowtorz(1);
        Uruchom();
    }
    ~TLaczeSymWykresy() override { ZatrzymajWatek(); }
    TSymZasilacz &Sym() { return *FSym; }

protected:
    bool Wyslij() override
    {
        std::lock_guard<std::mutex> l(FMutex);
        const QByteArray ramka = FZadanie.ZadDane.left(FZadanie.ZadDoWyslania);
        FOdpowiedz = FSym->Obsluz(ramka);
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
    std::mutex FMutex;
    std::unique_ptr<TSymZasilacz> FSym;
    QByteArray FOdpowiedz;
};

inline bool CzekajNa(const std::function<bool()> &AWarunek, int AMs = 30000)
{
    QElapsedTimer t;
    t.start();
    while (!AWarunek()) {
        if (t.elapsed() > AMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

inline TSymZasilaczKonfig KonfigWykresow(TSymRodzina ARodzina, int ARejestracje = 8000)
{
    TSymZasilaczKonfig k;
    k.Adres = 3;
    k.Rodzina = ARodzina;
    k.WersjaPS = 23;
    k.WersjaLCD = 14;
    k.RejZapisane = ARejestracje;
    k.KorektaSek = -7200;
    return k;
}

// One simulated supply on its own link, and the device the downloads talk to.
struct TStanowiskoSym
{
    TMbMaster Master;
    std::unique_ptr<TLaczeSymWykresy> Lacze;
    std::unique_ptr<TMbUrzadzenie> Urz;
    std::unique_ptr<TUrzadzenieMb> Most;

    explicit TStanowiskoSym(const TSymZasilaczKonfig &AK)
    {
        Lacze = std::make_unique<TLaczeSymWykresy>(&Master, AK);
        Urz = std::make_unique<TMbUrzadzenie>(&Master, AK.Adres);
        Lacze->PodlaczUrzadzenie(Urz.get());
        Most = std::make_unique<TUrzadzenieMb>(Urz.get());
    }
    ~TStanowiskoSym()
    {
        Lacze->OdlaczWszystkie();
        Most.reset();
        Urz.reset();
        Lacze.reset();
    }
    // Runs a started download of APobieracz to its end.
    bool Czekaj(const TPobieracz &APobieracz)
    {
        return CzekajNa([&] { return APobieracz.Pobiera() == pNic && Urz->Kolejka() == 0; });
    }
};
