#pragma once
// One simulated power supply, with its LCD panel when one is fitted: the registers it
// answers, the commands it obeys, the values that drift while it runs, the panel's two record
// rings and the supply's own short history. Not thread-safe: one thread drives it.
#include "SymTypy.h"

#include <QByteArray>
#include <QVector>

#include <cstdint>
#include <random>

struct TSymStan
{
    bool Siec = true;
    bool Test = false;
    bool Exto = false;
    bool Buzzer = true;
    bool Tamper = false;
    bool Exti = false;
    std::uint16_t WySprzet = 0;
    std::uint32_t BladAlarm = 0;
    double Uaku = 0, Iaku = 0, Taku = 0, Uaux = 0, Iaux = 0, Uac = 0;
    int FormatPostep = 0;
    int RejLicznik = 0, ZdarzLicznik = 0;
};

class TSymZasilacz
{
public:
    static constexpr int RejIlosc = 6144;   // registration ring
    static constexpr int ZdarzIlosc = 2048; // event ring
    static constexpr int HistIlosc = 30;

    // sek: the device clock (record seconds, before the time correction) at creation.
    TSymZasilacz(const TSymZasilaczKonfig &k, double sek, std::uint32_t ziarno);

    const TSymZasilaczKonfig &Konfig() const { return FK; }
    std::uint8_t Adres() const { return FK.Adres; }

    // Advances the simulation to device time sek (never backwards).
    void Krok(double sek);

    // Answers one request frame (address, function, payload, CRC already checked).
    // Returns the reply with its CRC, or an empty array for no reply (a broadcast).
    QByteArray Obsluz(const QByteArray &ramka);

    // Register map as function 4 sees it right now.
    QVector<std::uint16_t> Rejestry() const;
    int IloscRejPS() const;
    int IloscRejLCD() const;
    std::uint16_t SlowoId() const;
    std::uint16_t Prad() const;

    // Control interface.
    void UstawSiec(TSymSiec s);
    void UstawCykl(int okresS, int brakS)
    {
        FK.SiecOkresS = okresS;
        FK.SiecBrakS = brakS;
    }
    void UstawBezpiecznik(int ktory, bool uszkodzony); // 0 battery, 1 AUX1, 2 AUX2
    void UstawTamper(bool otwarty);
    void UstawExti(bool aktywne);
    void UstawWynikTestu(int bit) { FK.TestWynik = bit; }
    bool StartFormatu(int wynik = -1); // -1: the configured result
    bool StartTestu();
    TSymStan Stan() const;

    // Ring contents, 32 bytes per record, for tests and the control interface.
    QByteArray RekordRej(int idx) const { return FRej.mid(idx * 32, 32); }
    QByteArray RekordZdarz(int idx) const { return FZdarz.mid(idx * 32, 32); }
    int NajnowszyRej() const { return FRejLicznik > 0 ? (FRejLicznik - 1) % RejIlosc : 0; }
    int NajnowszyZdarz() const { return FZdarzLicznik > 0 ? (FZdarzLicznik - 1) % ZdarzIlosc : 0; }
    QByteArray HistoriaPs() const; // the 240 bytes of function 0x43

private:
    struct TZapis // one sample of the values a record carries
    {
        double Uaku = 0, Iaku = 0, Uaux = 0, Uaux2 = 0, Iaux = 0, Uac = 0, Taku = 0, Tpsu = 0, Ucnv = 0;
        std::uint32_t Alarm = 0;
        std::uint8_t WeWy = 0;
    };
    struct TAgregat
    {
        TZapis Sr, Min, Max;
        int N = 0;
        void Dodaj(const TZapis &z);
    };
    struct THist
    {
        double Sek = 0;
        std::uint8_t Kod = 0;
        TZapis Z;
    };

    bool Ogarnet() const { return FK.Rodzina == TSymRodzina::GARNET; }
    double Unom() const;
    void KrokJeden(double dt);
    TZapis Probka() const;
    std::uint32_t Alarmy() const;
    std::uint8_t WeWyRekordu() const;
    bool WyjEPS() const, WyjPSU() const, WyjAPS() const, WyjEXTO() const, WejLB() const;
    bool ZakazTestu() const;

    QByteArray Rekord(std::uint32_t sek, std::uint8_t typ, const TZapis &sr, const TZapis &mn, const TZapis &mx) const;
    void ZapiszRej(std::uint32_t sek, const QByteArray &r);
    void ZapiszZdarzenie(std::uint8_t kod);
    void GenerujHistorie();
    std::uint8_t KodDc(double v) const;
    static std::uint8_t KodAc(double v);

    QByteArray Wyjatek(std::uint8_t fun, std::uint8_t kod) const;
    QByteArray Odczyt4(std::uint16_t start, std::uint16_t ilosc) const;
    QByteArray Odczyt3(std::uint16_t start, std::uint16_t ilosc) const;
    QByteArray Zapis10(const QByteArray &ramka);
    QByteArray Pamiec41(std::uint16_t idx) const;
    QByteArray Ekstra42(std::uint8_t kod);

    TSymZasilaczKonfig FK;
    int FKlasa = 1;
    std::mt19937 FLos;
    double FSek = 0;          // device clock, record seconds
    double FStartSek = 0;

    // live state
    bool FSiec = true;
    double FSoc = 1.0;        // battery state of charge 0..1
    double FUaku = 0, FIaku = 0, FTaku = 24, FTpsu = 35, FIaux = 0, FUac = 230;
    bool FBezpAku = false, FBezpAux = false, FBezpAux2 = false;
    bool FTamper = false, FExti = false;
    bool FExto = false, FBuzzer = true;
    std::uint16_t FWySprzet = 0x7;
    double FTestDo = -1;      // test input raised until this device time
    std::uint32_t FAlarmTestu = 0;
    double FFormatOd = -1;
    int FFormatWynikAkt = 0;
    int FFormatWynik = 0;
    bool FLbAlarm = false;

    // panel memory
    QByteArray FRej, FZdarz;
    int FRejLicznik = 0, FZdarzLicznik = 0;
    double FNastRej = 0;      // device time of the next registration
    TAgregat FAgr;
    QVector<THist> FHist;     // newest first
};
