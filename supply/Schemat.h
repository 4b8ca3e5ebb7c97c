#pragma once
// The live block schematic of the supply window without a display: every element of the
// general-purpose and the fire-protection drawing with its design geometry, the layout per
// family and variant, the integer scaling, the font sizes, and the colours, symbols and
// visibility that a decoded preview gives them. The widgets only paint what this holds.
#include "Podglad.h"

#include <QCoreApplication>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <array>

// Every element of both drawings. Value boxes (Pl…) carry the text of their value label;
// state boxes carry their caption. Child order below is the painting order.
enum TElement : quint16 {
    // general-purpose schematic
    ePanelPodglad,
    ePlFuseAku, ePlFuseAux,
    ePlDrut1, ePlDrut2, ePlDrutAku1, ePlDrutAku2, ePlZacisk1, ePlZacisk2,
    ePanelAC, eLbACBlok, ePlAC,
    ePanelPS, eLbGARNET, eLbTyp, eLbCNV, ePlUcnv,
    ePanelAUX, eLbAUX, ePlUaux, ePlIaux,
    ePanelAKU, eLbBAT, ePlUaku, eRmAku90, ePlAku90, eRmAku60, ePlAku60, eRmAku30, ePlAku30, eBtnTestAku,
    ePanelWejscia, ePlWejEXT,
    ePanelWejscia1, ePlWejEXT1, eImgTamper, ePlTamper,
    ePanelOC, eImgEPS, ePlWyjEPS, eImgPSU, ePlWyjPSU, eImgAPS, ePlWyjAPS,
    ePanelWy, eBtnEPS, eImgEPS1, eBtnPSU, eImgPSU1, eBtnAPS, eImgAPS1,
    ePanelLed, ePlWyjEPS1, ePlWyjPSU1, ePlWyjAPS1,
    eLbFAku, eLbFAkuBAT, eLbFAux, eLbFAuxAUX,
    eLabelNazwa,
    // fire-protection schematic
    ePanelPodgladPP,
    ePlFuseAkuPP, ePlFuseAux1PP, ePlFuseAux2PP,
    ePlDr1PP, ePlDr2PP, ePlDrut1PP, ePlDrut2PP, ePanel1PP, ePanel2PP,
    ePanelAkuDrut1PP, ePanelAkuDrut2PP, ePanelRog1PP, ePanelRog2PP, ePlZacisk1PP, ePlZacisk2PP,
    ePanelACPP, eLbACPPBlok, ePlACPP,
    ePanelPSPP, eLbEMBER, eLbTypPP, eLbCNVPP, ePlUcnvPP, eLbOUTPP, ePlUoutPP,
    ePanelAUXPP, eLbAUXPP, eLbAux1Wiersz, ePlUaux1PP, eLbAux2Wiersz, ePlUaux2PP, eLbSumaWiersz, ePlIauxPP,
    ePanelAUXPP1, eLbAUXPP1, eLbUWierszAux, ePlUaux2PP1, eLbIWierszAux, ePlIauxPP1,
    ePanelTemp, eLbTWierszTemp, ePlTakuPP1,
    ePanelAKUPP, eLbBATPP, eRmAku90PP, ePlAku90PP, eRmAku60PP, ePlAku60PP, eRmAku30PP, ePlAku30PP,
    eLbUWierszAku, ePlUakuPP, eLbTWierszAku, ePlTakuPP, eLbRWierszAku, ePlRakuPP, eBtnTestAkuPP,
    ePanelWejsciaPP, eImgEXToPP, ePlEXToPP, eBtnEXToPP, eSeparatorPP, ePlEXTiPP, eImgTamperPP, ePlTamperPP,
    ePanelOCPP, eImgEPSPP, ePlWyjEPSPP, eImgPSUPP, ePlWyjPSUPP, eImgAPSPP, ePlWyjAPSPP, eImgAlarmPP, ePlWyjAlarmPP,
    ePanelWyPP, eBtnEPSPP, eImgEPSPP1, eBtnPSUPP, eImgPSUPP1, eBtnAPSPP, eImgAPSPP1,
    ePanelLedPP, ePlWyjEPSPP1, ePlWyjPSUPP1, ePlWyjAPSPP1,
    ePanelAlarmPP, eImgAlarmPP1, ePlWyjAlarmPP1,
    eLbFAkuPP, eLbFAkuPPBAT, eLbFAux1PP, eLbFAux1PPAUX, eLbFAux2PP, eLbFAux2PPAUX,
    eLabelNazwaPP,
    eLiczbaElementow,
    eBrak = 0xFFFF, // parent of the two schematics: the background panel
};

enum TRodzajElementu : quint8 {
    reSchemat,     // one of the two drawings
    reNazwa,       // name line across the top
    reBlok,        // block panel
    reWartosc,     // value box with a right-aligned value
    reStan,        // state box with a centred caption
    reNapis,       // plain caption
    rePrzycisk,
    reObraz,       // switch or relay symbol
    reDrut,        // wire or battery lead
    reNaroznik,    // corner piece of a battery lead
    reZacisk,      // battery terminal
    reBezpiecznik, // fuse
    reRamka,       // frame around a battery bar
    rePasek,       // battery bar
    reSeparator,
};

enum TSymbol : quint8 { syBrak, syLacznik, syLacznikWy, syPrzelacznik, syAlarm };

// What decides an element's font size on a resize.
enum TRolaCzcionki : quint8 {
    rcBrak,
    rcWartosc,         // value labels
    rcStan,            // output, input and alarm captions
    rcTamper,
    rcSiec,            // the mains label: EXT size with mains present, else TAMPER size
    rcNazwa,           // name line, family label, nameplate
    rcBlok,            // block and row captions, "CNV", "OUT", fuse "F"
    rcBezpiecznikMaly, // "BAT", "AUX", "AUX1", "AUX2" beside a fuse
    rcPrzycisk,
};

enum TWyrownanie : quint8 { wyLewo, wySrodek, wyPrawo };

enum TKolor : quint8 {
    koNeutralny,   // button face: unlit bar, stale
    koZielony,     // money green: normal
    koCzerwony,    // light red: failure, alarm, input active, output off
    koNiebieski,   // sky blue: low-value warning
    koBursztynowy, // lit battery bar
    koBlok,
    koDrut,
    koTlo,
};

// 0xRRGGBB of a colour; the neutral one is the classic button face.
quint32 KolorRGB(TKolor AKolor);

// Design geometry of one element and of one container.
struct TPozycja
{
    TElement Element = eBrak;
    int StartLeft = 0;
    int StartTop = 0;
    int StartHeight = 0;
    int StartWidth = 0;
};

struct TSkala
{
    int StartHeight = 0;
    int StartWidth = 0;
    QVector<TPozycja> Pozycja;
};

// left/top/width/height for a container of size AC recorded at size AS:
// (AC * AStart + AS div 2) div AS.
int SkalujWymiar(int AC, int AStart, int AS);

struct TElementSchematu
{
    TElement Id = eBrak;
    TElement Rodzic = eBrak;
    TRodzajElementu Rodzaj = reNapis;
    TSymbol Symbol = syBrak;
    TRolaCzcionki Rola = rcBrak;
    TWyrownanie Wyrownanie = wyLewo;
    bool Pogrubiony = false;
    QRect Geometria;            // current, in the parent's coordinates
    bool Widoczny = true;
    QString Tekst;              // as shown (already translated where it is a text)
    bool NapisWidoczny = true;  // the label inside a box (the mains label blinks)
    bool Aktywny = true;        // false: greyed
    bool TekstCzerwony = false; // pure red value text (current limit)
    TKolor Kolor = koNeutralny;
    int Czcionka = 8;           // points at 96 dpi
    int Margines = 0;           // right margin of a value label
    int Stan = -1;              // images: -1 not drawn, 0 open, 1 closed
    bool NaWierzchu = false;    // fuses: in front of the wires (blown)
    int Znacznik = 0;           // buttons: output bit

    bool operator==(const TElementSchematu &) const = default;
};

// One symbol as lines of pen width Pioro in the image's own coordinates.
struct TRysunekSymbolu
{
    struct TNapis
    {
        QString Tekst;
        QPoint Punkt; // top-left corner of the text
    };
    int Pioro = 2;
    QVector<QVector<QPoint>> Linie; // polylines
    QVector<TNapis> Napisy;
    int Czcionka = 0;               // points, for the texts
};

TRysunekSymbolu RysujLacznik(int AW, int AH, int AStan);
TRysunekSymbolu RysujLacznikWy(int AW, int AH, int AStan);
// AWysokoscNC: height of the text "NC" in the symbol's font (a font metric of the painter).
TRysunekSymbolu RysujPrzelacznik(int AW, int AH, int AStan, int AWysokoscNC);

// Battery thresholds T1..T5 of the voltage class, volts.
float ProgAku(int ANr, quint8 AWersjaU);
float KorektaTemperatury(float AProg, const TPodglad &AP);

// Lit bars (top 90 %, middle 60 %, bottom 30 %) for the preview, fuse and LB included.
struct TPaskiAku
{
    bool Gorny = false, Srodkowy = false, Dolny = false;
    bool operator==(const TPaskiAku &) const = default;
};
TPaskiAku PaskiAku(const TPodglad &AP);
TPaskiAku PaskiAkuMrugniecie(const TPodglad &AP); // the blink phase's view of the same bars

// Family 4, and family 2 with supply firmware 2.0 or later, have a changeover alarm relay.
bool AlarmPrzekaznik(const TPodglad &AP);
bool AlarmPrzekaznik(TTypZasilacza ATyp, quint16 AWersjaPS);

class TSchemat
{
    Q_DECLARE_TR_FUNCTIONS(TSchemat)

public:
    // Builds both drawings at their design sizes, records their geometry and applies the
    // appearance, as a new supply window does.
    TSchemat();

    const TElementSchematu &E(TElement AE) const { return FE[AE]; }
    // Every element as it stands (what a drawing of the schematic shows).
    const std::array<TElementSchematu, eLiczbaElementow> &Elementy() const { return FE; }
    QRect Prostokat(TElement AE) const { return FE[AE].Geometria; }
    // Rectangle relative to the element's schematic (the schematic's own is in the background).
    QRect ProstokatWSchemacie(TElement AE) const;
    bool WidocznyCalkiem(TElement AE) const; // itself and every container shown
    const QVector<TElement> &Dzieci(TElement AKontener) const { return FDzieci[AKontener]; }
    static TElement Schemat(TElement AE); // ePanelPodglad or ePanelPodgladPP
    static QRect Projekt(TElement AE);    // the element's design rectangle

    // Scaling.
    void ZapiszSkale(TSkala &ASkala, TElement AKontener) const;
    void Skaluj(const TSkala &ASkala, TElement AKontener);
    const TSkala &Skala(TElement AKontener) const;
    static QSize RozmiarSchematu(QSize ATlo); // the 416 : 300 rule on the background size
    void FormResize(QSize ATlo);
    void FormResize() { FormResize(FTlo); }
    QSize Tlo() const { return FTlo; }
    void PanelResize();
    void PanelPPResize();
    int GruboscDrutu() const { return FGrubosc; }

    // Layout for a family and variant (on a change of the identification word).
    void Uloz(TTypZasilacza ATyp, TMutacjaZasilacza AMutacja, quint16 AWersjaPS);
    void Uloz(const TPodglad &AP) { Uloz(AP.TypZasilacza, AP.Mutacja, AP.WersjaPS); }
    TElement PokazanySchemat() const; // eBrak when neither is shown

    // States of the last preview.
    void RenderujStan(const TPodglad &AP); // the once-a-second rendering of the family's drawing
    void FazaMrugania(const TPodglad &AP);
    void PokazWyjscia(const TPodglad &AP);   // switch buttons and their images (general-purpose)
    void PokazWyjsciaPP(const TPodglad &AP); // EXTo and switch buttons (fire-protection)
    void PokazAkumulator(bool APokaz);       // battery panel with its terminals, wires and fuse
    void UstawTestAku(bool AAktywny);        // both battery-test buttons
    void WlaczEtykietyWartosci();            // value and name labels back from grey
    // The stale appearance; AZTekstami at the first stale tick after fresh texts.
    void PokazNieaktualne(bool AZTekstami);
    void WylaczPrzyciskiPolecen();           // after an output switch command
    void Przetlumacz();                      // captions after a language change
    bool AlarmJakoPrzekaznik() const { return AlarmPrzekaznik(FTypAlarmu, FWersjaAlarmu); }

    void UstawTekst(TElement AE, const QString &ATekst) { FE[AE].Tekst = ATekst; }
    void UstawAktywny(TElement AE, bool AAktywny) { FE[AE].Aktywny = AAktywny; }
    void UstawWidoczny(TElement AE, bool AWidoczny) { FE[AE].Widoczny = AWidoczny; }

    static QVector<TElement> EtykietyWartosci();  // the labels the stale appearance greys
    static QVector<TElement> EtykietyWeWy();      // output, input and LED labels
    static QVector<TElement> PanelePrzyciskow();  // the seven command buttons

private:
    void Buduj();
    void UstawWyglad();
    void UstawRozmiar(TElement ASchemat, QSize ARozmiar);
    void UstawCzcionki(TElement ASchemat);
    void UstawSzerokoscAlarmu();
    void UkladSterWyPP(bool ASterWy);
    void AuxStandardPP();
    void Aux48VPP();
    void RenderujOgolny(const TPodglad &AP);
    void RenderujPP(const TPodglad &AP);
    void RenderujWyjscie(bool AWl, TElement AImg, TElement APl, TElement ALed);
    void RenderujTamper(bool AOtwarty, TElement AImg, TElement APl);
    void RenderujPaski(const TPodglad &AP, TElement A90, TElement A60, TElement A30);
    void MrugnijPaski(const TPodglad &AP, TElement A90, TElement A60, TElement A30);
    void DopasujPaski();
    int RozmiarRoli(TElement ASchemat, TRolaCzcionki ARola) const;
    void ZapiszWszystkieSkale();

    std::array<TElementSchematu, eLiczbaElementow> FE;
    std::array<QVector<TElement>, eLiczbaElementow> FDzieci;
    QMap<TElement, TSkala> FSkale;  // FSkala, FSkalaAC, … keyed by their container
    QSize FTlo;                     // background panel client size
    int FGrubosc = 3;               // wire thickness
    bool FSiec = false;             // last rendering saw mains (general-purpose)
    bool FSiecPP = false;
    TTypZasilacza FTypAlarmu = tzNieznany; // decides the alarm symbol
    quint16 FWersjaAlarmu = 0;
};
