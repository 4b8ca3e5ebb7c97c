#pragma once
// Downloads from a simulated supply with its panel rings on the in-memory line, for the
// chart and file tests. Header only: a test that includes it links vantrel_sim.
#include "CzekajAz.h"
#include "LiniaSym.h"
#include "MbUrzadzenie.h"
#include "Pobieranie.h"
#include "SymZasilacz.h"

#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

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
    std::unique_ptr<TestWspolne::TLiniaSym> Lacze;
    TSymZasilacz *Sym = nullptr;
    std::unique_ptr<TMbUrzadzenie> Urz;
    std::unique_ptr<TUrzadzenieMb> Most;

    explicit TStanowiskoSym(const TSymZasilaczKonfig &AK)
    {
        Lacze = std::make_unique<TestWspolne::TLiniaSym>(&Master);
        Sym = Lacze->Dodaj(AK);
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
        return TestWspolne::CzekajAz([&] { return APobieracz.Pobiera() == pNic && Urz->Kolejka() == 0; }, 30000);
    }
};

// Test names and failure messages give the family by name.
inline void PrintTo(TSymRodzina ARodzina, std::ostream *AStrumien)
{
    *AStrumien << NazwaRodziny(ARodzina).toStdString();
}
inline std::string NazwaParametru(const ::testing::TestParamInfo<TSymRodzina> &AInfo)
{
    return NazwaRodziny(AInfo.param).toStdString();
}
