#pragma once
// The live side of a power-supply window without its widgets: the preview read and its
// decoding, the 100 ms cycle with its state bits, and the device commands. The window
// owns the timer, calls Tick() every 100 ms and shows Widok() whenever OnZmiana fires.
#include "Modbus.h"
#include "Podglad.h"
#include "Rejestry.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>

// What the live side needs of its device and the device's link.
class TUrzadzeniePodgladu
{
public:
    virtual ~TUrzadzeniePodgladu() = default;
    virtual int Kolejka() const = 0;
    virtual quint32 PodgladOkres() const = 0;
    virtual quint32 TimeOut() const = 0;  // of the link, ms
    virtual quint32 Powtorz() const = 0;  // retransmissions of the link
    virtual void ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze) = 0;
    virtual void WriteHoldingRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze,
                                       const QVector<quint16> &AWartosci) = 0;
    virtual void EkstraFunkcja(quint8 AKod, TMbOdpowiedz APoOdbiorze) = 0;
};

// Window state bits published to the workspace tree.
enum : int {
    stProblem = 0x10,
    stPodgladWylaczony = 0x20,
};
// The active bit is named in ZasilaczOkno.h too; whichever header comes first declares it.
#ifndef VANTREL_ST_AKTYWNE
#define VANTREL_ST_AKTYWNE
inline constexpr int stAktywne = 0x80;
#endif

// Everything the preview decides about the window's labels and buttons. The labels with
// a twin (LbTakuPP1, LbUaux2PP1, LbIauxPP1) show the same text as the one named here.
struct TWidokPodgladu
{
    // general-purpose schematic
    QString LbUcnv, LbUaku, LBUaux, LbIaux, LbTyp;
    // fire-protection schematic
    QString LbUcnvPP, LbUoutPP, LbUakuPP, LbTakuPP, LbRakuPP, LbUaux1PP, LbUaux2PP, LbIauxPP, LbTypPP;
    QString PlWersja;
    bool Etykiety = false;  // value and name labels enabled (greyed while stale)

    bool BtnEPS = false, BtnPSU = false, BtnAPS = false;
    bool BtnEPSPP = false, BtnPSUPP = false, BtnAPSPP = false, BtnEXToPP = false;
    bool BtnTestAku = false, BtnTestAkuPP = false;
    QString CapEPS, CapPSU, CapAPS;              // general-purpose switch buttons
    QString CapEPSPP, CapPSUPP, CapAPSPP, CapEXToPP;
    quint32 KolorEXToPP = 0;  // 0xRRGGBB of the EXTo panel; 0 until first drawn

    bool PanelAku = true;     // battery panel of the general-purpose schematic
    bool Wykresy = false;     // charts tab shown

    bool operator==(const TWidokPodgladu &) const = default;
};

inline constexpr quint32 KolorEXToWlaczone = 0xFF8080;   // light red
inline constexpr quint32 KolorEXToWylaczone = 0xC0DCC0;  // money green

class TPodgladZasilacza : public QObject
{
    Q_OBJECT

public:
    explicit TPodgladZasilacza(TUrzadzeniePodgladu *AUrzadzenie = nullptr, QObject *AParent = nullptr);

    void SetUrzadzenie(TUrzadzeniePodgladu *AUrzadzenie) { FUrzadzenie = AUrzadzenie; }
    TUrzadzeniePodgladu *Urzadzenie() const { return FUrzadzenie; }

    // --- the preview read
    bool RozpoznajZasilacz(quint16 ASlowo0);
    bool DekodujPodglad(const TIdBytes &AOdp);
    void OdczytPodgladu(const TIdBytes &AOdp);

    // --- the cycle
    void Tick();                 // one 100 ms step of TimerCykl
    void ActPodgladExecute();    // the preview switch
    // Unchecks the switch without its execution (the user broke off the connection): FStart
    // and FOdOdczytu keep their values.
    void WylaczPodglad() { FPodgladWl = false; }
    void PrzyspieszOdczyt();
    quint32 LimitOdpowiedzi() const;
    bool Aktualne() const { return FOdOdczytu < LimitOdpowiedzi(); }

    // --- the commands
    void BtnWyjPPClick(int ATag);   // EPS 0, PSU 1, APS 2
    void BtnEXToPPClick();
    void BtnTestAkuClick(bool APP); // APP: the fire-protection schematic's button
    void PoTescie(const TIdBytes &AOdp);

    // Re-captions and re-writes the texts in the active language.
    void ZmianaJezyka();

    const TPodglad &Podglad() const { return FPodglad; }
    // What a download read of the panel (its version) and of the rating goes into the record,
    // so the next preview reply does not carry stale values back to the download.
    void ZPobierania(quint16 AWersjaLCD, quint16 APrad)
    {
        FPodglad.WersjaLCD = AWersjaLCD;
        FPodglad.Prad = APrad;
    }
    const TBlokLCD &BlokLCD() const { return FBlokLCD; }
    const TWidokPodgladu &Widok() const { return FWidok; }
    bool PodgladWlaczony() const { return FPodgladWl; }
    int Status() const { return FStatus; }
    void SetStatus(int AStatus) { FStatus = AStatus; }
    // Bit 0x80 belongs to the window; true when the bit changed.
    bool UstawAktywne(bool AAktywne)
    {
        const int s = AAktywne ? (FStatus | stAktywne) : (FStatus & ~stAktywne);
        const bool zmiana = s != FStatus;
        FStatus = s;
        return zmiana;
    }
    bool JestLCD() const { return FJestLCD; }
    // The last decoded reply carried the panel block (a supply-block read says nothing of it).
    bool OdpowiedzZBlokiemLCD() const { return FZBlokiemLCD; }
    int CzyJestLCD() const { return FCzyJestLCD; }
    bool Start() const { return FStart; }
    int Cykl() const { return FCykl; }
    quint32 OdOdczytu() const { return FOdOdczytu; }
    quint32 OdWyslania() const { return FOdWyslania; }
    quint8 TestStan() const { return FTestStan; }
    bool Formatuje() const { return FFormatuje; }

    // --- the value texts in the active language
    static QString Formatuj(const QString &AFormat, double AWartosc);
    static QString TekstNapiecia(float AU);      // "%.1fV"
    static QString TekstPradu(float AI);         // "%.1fA"
    static QString TekstTemperatury(float AT);   // "%.0f°C", "max°C", "min°C"
    static QString TekstRezystancji(float AR);   // "%.2fΩ" or -.--Ω above 3 Ω
    static QString TabliczkaGARNET(const TPodglad &AP);
    static QString TabliczkaEMBER(const TPodglad &AP);
    static QString TekstWersji(const TPodglad &AP, bool AZLCD);
    static QString StaleNapiecie();              // -.-V
    static QString StalePrad();                  // -.-A
    static QString StalaRezystancja();           // -.--Ω
    static QString StalaTemperatura();           // -°C
    static QString StalaTabliczka();             // ?V / ?A
    static QString BrakNapiecia();               // ---V
    static QString TekstWylaczony();             // "wył."
    static QString TekstZalaczony();             // "zał."
    static QString TekstWylacz();                // "Wyłącz"
    static QString TekstZalacz();                // "Załącz"

    // --- hooks for the window (all optional)
    std::function<void()> OnZmiana;                 // Widok() changed
    std::function<void()> OnPodglad;                // a reply was decoded and shown
    std::function<void()> OnRekonfiguracja;         // a new device: lay out for its family
    std::function<void()> OnStatus;                 // bits 0x10/0x20 changed: repaint the tree
    std::function<void()> OnRenderujStan;           // once per second with fresh data
    std::function<void()> OnMiganie;                // blink phase, half a second later
    std::function<void(bool APierwszy)> OnNieaktualne; // stale appearance, every stale tick
    std::function<void()> OnHistoriaPSDostepna;     // queue empty: supply history may be fetched
    std::function<void(const QString &, bool AModalny)> OnInformacja;
    std::function<void(const QString &, bool AModalny)> OnOstrzezenie;
    // Text of an event code of the EMBER list; the records' OpisZdarzenia when not set.
    std::function<QString(TTypZasilacza, quint8)> OpisZdarzenia;

private:
    void WartosciGARNET();
    void WartosciEMBER();
    void KoniecTestuGARNET();
    void KoniecTestuEMBER();
    void Nieaktualne();
    void UstawStatus(int ANowy);
    void Zmiana();
    void Informacja(const QString &AText, bool AModalny);
    void Ostrzezenie(const QString &AText, bool AModalny);
    TMbOdpowiedz Odbior(void (TPodgladZasilacza::*AMetoda)(const TIdBytes &));

    TUrzadzeniePodgladu *FUrzadzenie = nullptr;
    TPodglad FPodglad{};
    TBlokLCD FBlokLCD{};
    TWidokPodgladu FWidok;
    TWidokPodgladu FWidokPokazany;
    bool FPodgladWl = false;
    bool FJestLCD = true;
    bool FZBlokiemLCD = false;
    int FCzyJestLCD = 0;
    bool FStart = false;
    int FCykl = 0;
    quint32 FOdOdczytu = 1000;
    bool FRozpoznajPonownie = false; // a read was rejected: the next one identifies the supply
    bool FRozpoznajPilnie = false;   // ... at the next step (a block read was rejected)
    bool FWyslanoRozpoznanie = false; // the last read sent was an identification
    quint32 FOdWyslania = 0;
    quint8 FTestStan = 0;
    bool FFormatuje = false;
    int FStatus = 0;
    bool FTekstyZOdczytu = true;  // the labels hold reply texts: the stale texts are due
};
