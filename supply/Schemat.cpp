/*
 * Holds the two schematic drawings of a supply as a flat array of elements and updates their
 * geometry, colours, captions and visibility without painting anything. The constructor fills the
 * array from a design table and records the containers' geometry as the base for scaling. Uloz
 * picks the drawing and its variant, FormResize fits it to the background, and the render methods
 * colour it from a decoded preview record. FazaMrugania hides or raises parts that the next render
 * puts back. PokazNieaktualne sets the picture states to -1, so the first render after it treats
 * them as changed.
 */
#include "Schemat.h"

#include <algorithm>

namespace {

struct TDef
{
    TElement Id;
    TElement Rodzic;
    TRodzajElementu Rodzaj;
    int L, T, W, H;
    const char *Tekst = nullptr; // fixed caption, never translated
    TRolaCzcionki Rola = rcBrak;
    TWyrownanie Wyr = wyLewo;
};

// Design geometry of both drawings (left, top, width, height in the parent).
const TDef KDefinicje[] = {
    {ePanelPodglad, eBrak, reSchemat, 0, 0, 416, 320},
    {ePlFuseAku, ePanelPodglad, reBezpiecznik, 146, 144, 21, 42},
    {ePlFuseAux, ePanelPodglad, reBezpiecznik, 264, 44, 42, 21},
    {ePlDrut1, ePanelPodglad, reDrut, 90, 52, 248, 5},
    {ePlDrut2, ePanelPodglad, reDrut, 90, 102, 248, 5},
    {ePlDrutAku1, ePanelPodglad, reDrut, 154, 123, 5, 86},
    {ePlDrutAku2, ePanelPodglad, reDrut, 209, 123, 5, 86},
    {ePlZacisk1, ePanelPodglad, reZacisk, 145, 204, 23, 21},
    {ePlZacisk2, ePanelPodglad, reZacisk, 200, 204, 23, 21},
    {ePanelAC, ePanelPodglad, reBlok, 12, 32, 82, 94},
    {eLbACBlok, ePanelAC, reNapis, 0, 6, 82, 18, "AC", rcBlok, wySrodek},
    {ePlAC, ePanelAC, reStan, 8, 40, 66, 30, nullptr, rcSiec, wySrodek},
    {ePanelPS, ePanelPodglad, reBlok, 129, 32, 109, 94},
    {eLbGARNET, ePanelPS, reNapis, 0, 10, 109, 22, "GARNET", rcNazwa, wySrodek},
    {eLbTyp, ePanelPS, reNapis, 0, 40, 109, 18, "?V / ?A", rcNazwa, wySrodek},
    {eLbCNV, ePanelPS, reNapis, 4, 64, 32, 16, "CNV", rcBlok, wyLewo},
    {ePlUcnv, ePanelPS, reWartosc, 39, 58, 66, 30, nullptr, rcWartosc, wyPrawo},
    {ePanelAUX, ePanelPodglad, reBlok, 333, 32, 72, 94},
    {eLbAUX, ePanelAUX, reNapis, 0, 4, 72, 16, "AUX", rcBlok, wySrodek},
    {ePlUaux, ePanelAUX, reWartosc, 3, 24, 66, 30, nullptr, rcWartosc, wyPrawo},
    {ePlIaux, ePanelAUX, reWartosc, 3, 58, 66, 30, nullptr, rcWartosc, wyPrawo},
    {ePanelAKU, ePanelPodglad, reBlok, 129, 220, 109, 88},
    {eLbBAT, ePanelAKU, reNapis, 4, 10, 34, 18, "BAT", rcBlok, wySrodek},
    {ePlUaku, ePanelAKU, reWartosc, 39, 4, 66, 30, nullptr, rcWartosc, wyPrawo},
    {eRmAku90, ePanelAKU, reRamka, 4, 38, 46, 14},
    {ePlAku90, eRmAku90, rePasek, 2, 2, 42, 10},
    {eRmAku60, ePanelAKU, reRamka, 4, 53, 46, 14},
    {ePlAku60, eRmAku60, rePasek, 2, 2, 42, 10},
    {eRmAku30, ePanelAKU, reRamka, 4, 68, 46, 14},
    {ePlAku30, eRmAku30, rePasek, 2, 2, 42, 10},
    {eBtnTestAku, ePanelAKU, rePrzycisk, 56, 44, 49, 28, nullptr, rcPrzycisk, wySrodek},
    {ePanelWejscia, ePanelPodglad, reBlok, 12, 250, 82, 58},
    {ePlWejEXT, ePanelWejscia, reStan, 8, 14, 66, 30, "EXT", rcStan, wySrodek},
    {ePanelWejscia1, ePanelPodglad, reBlok, 12, 166, 82, 142},
    {ePlWejEXT1, ePanelWejscia1, reStan, 8, 10, 66, 30, "EXT", rcStan, wySrodek},
    {eImgTamper, ePanelWejscia1, reObraz, 17, 56, 48, 26},
    {ePlTamper, ePanelWejscia1, reStan, 8, 98, 66, 30, "TAMPER", rcTamper, wySrodek},
    {ePanelOC, ePanelPodglad, reBlok, 270, 166, 135, 142},
    {eImgEPS, ePanelOC, reObraz, 8, 14, 48, 26},
    {ePlWyjEPS, ePanelOC, reStan, 62, 12, 66, 30, "EPS", rcStan, wySrodek},
    {eImgPSU, ePanelOC, reObraz, 8, 58, 48, 26},
    {ePlWyjPSU, ePanelOC, reStan, 62, 56, 66, 30, "PSU", rcStan, wySrodek},
    {eImgAPS, ePanelOC, reObraz, 8, 102, 48, 26},
    {ePlWyjAPS, ePanelOC, reStan, 62, 100, 66, 30, "APS", rcStan, wySrodek},
    {ePanelWy, ePanelPodglad, reBlok, 250, 166, 91, 142},
    {eBtnEPS, ePanelWy, rePrzycisk, 4, 15, 41, 23, nullptr, rcPrzycisk, wySrodek},
    {eImgEPS1, ePanelWy, reObraz, 47, 13, 40, 26},
    {eBtnPSU, ePanelWy, rePrzycisk, 4, 59, 41, 23, nullptr, rcPrzycisk, wySrodek},
    {eImgPSU1, ePanelWy, reObraz, 47, 57, 40, 26},
    {eBtnAPS, ePanelWy, rePrzycisk, 4, 103, 41, 23, nullptr, rcPrzycisk, wySrodek},
    {eImgAPS1, ePanelWy, reObraz, 47, 101, 40, 26},
    {ePanelLed, ePanelPodglad, reBlok, 347, 166, 58, 142},
    {ePlWyjEPS1, ePanelLed, reStan, 6, 12, 46, 30, "EPS", rcStan, wySrodek},
    {ePlWyjPSU1, ePanelLed, reStan, 6, 56, 46, 30, "PSU", rcStan, wySrodek},
    {ePlWyjAPS1, ePanelLed, reStan, 6, 100, 46, 30, "APS", rcStan, wySrodek},
    {eLbFAku, ePanelPodglad, reNapis, 110, 150, 12, 18, "F", rcBlok, wyLewo},
    {eLbFAkuBAT, ePanelPodglad, reNapis, 121, 158, 24, 13, "BAT", rcBezpiecznikMaly, wyLewo},
    {eLbFAux, ePanelPodglad, reNapis, 272, 68, 12, 18, "F", rcBlok, wyLewo},
    {eLbFAuxAUX, ePanelPodglad, reNapis, 283, 76, 26, 13, "AUX", rcBezpiecznikMaly, wyLewo},
    {eLabelNazwa, ePanelPodglad, reNazwa, 0, 0, 416, 22, "ONYX LINE", rcNazwa, wySrodek},

    {ePanelPodgladPP, eBrak, reSchemat, 0, 0, 446, 320},
    {ePlFuseAkuPP, ePanelPodgladPP, reBezpiecznik, 107, 95, 42, 21},
    {ePlFuseAux1PP, ePanelPodgladPP, reBezpiecznik, 283, 38, 42, 21},
    {ePlFuseAux2PP, ePanelPodgladPP, reBezpiecznik, 283, 95, 42, 21},
    {ePlDr1PP, ePanelPodgladPP, reDrut, 88, 46, 257, 5},
    {ePlDr2PP, ePanelPodgladPP, reDrut, 88, 74, 85, 5},
    {ePlDrut1PP, ePanelPodgladPP, reDrut, 37, 103, 305, 5},
    {ePlDrut2PP, ePanelPodgladPP, reDrut, 105, 132, 64, 5},
    {ePanel1PP, ePanelPodgladPP, reDrut, 263, 74, 85, 5},
    {ePanel2PP, ePanelPodgladPP, reDrut, 263, 132, 85, 5},
    {ePanelAkuDrut1PP, ePanelPodgladPP, reDrut, 37, 105, 5, 44},
    {ePanelAkuDrut2PP, ePanelPodgladPP, reDrut, 105, 134, 5, 19},
    {ePanelRog1PP, ePanelPodgladPP, reNaroznik, 37, 103, 5, 5},
    {ePanelRog2PP, ePanelPodgladPP, reNaroznik, 105, 132, 5, 5},
    {ePlZacisk1PP, ePanelPodgladPP, reZacisk, 28, 144, 23, 21},
    {ePlZacisk2PP, ePanelPodgladPP, reZacisk, 96, 144, 23, 21},
    {ePanelACPP, ePanelPodgladPP, reBlok, 12, 32, 86, 58},
    {eLbACPPBlok, ePanelACPP, reNapis, 0, 3, 86, 16, "AC", rcBlok, wySrodek},
    {ePlACPP, ePanelACPP, reStan, 3, 22, 80, 30, nullptr, rcSiec, wySrodek},
    {ePanelPSPP, ePanelPodgladPP, reBlok, 162, 32, 109, 120},
    {eLbEMBER, ePanelPSPP, reNapis, 0, 8, 109, 22, "EN54", rcNazwa, wySrodek},
    {eLbTypPP, ePanelPSPP, reNapis, 0, 34, 109, 18, "?V / ?A", rcNazwa, wySrodek},
    {eLbCNVPP, ePanelPSPP, reNapis, 2, 64, 36, 18, "CNV", rcBlok, wyLewo},
    {ePlUcnvPP, ePanelPSPP, reWartosc, 40, 58, 66, 30, nullptr, rcWartosc, wyPrawo},
    {eLbOUTPP, ePanelPSPP, reNapis, 2, 94, 36, 18, "OUT", rcBlok, wyLewo},
    {ePlUoutPP, ePanelPSPP, reWartosc, 40, 88, 66, 30, nullptr, rcWartosc, wyPrawo},
    {ePanelAUXPP, ePanelPodgladPP, reBlok, 338, 32, 96, 120},
    {eLbAUXPP, ePanelAUXPP, reNapis, 0, 2, 96, 16, "AUX", rcBlok, wySrodek},
    {eLbAux1Wiersz, ePanelAUXPP, reNapis, 4, 26, 20, 18, "1", rcBlok, wySrodek},
    {ePlUaux1PP, ePanelAUXPP, reWartosc, 26, 20, 66, 30, nullptr, rcWartosc, wyPrawo},
    {eLbAux2Wiersz, ePanelAUXPP, reNapis, 4, 59, 20, 18, "2", rcBlok, wySrodek},
    {ePlUaux2PP, ePanelAUXPP, reWartosc, 26, 53, 66, 30, nullptr, rcWartosc, wyPrawo},
    {eLbSumaWiersz, ePanelAUXPP, reNapis, 4, 92, 20, 18, "\u03A3", rcBlok, wySrodek},
    {ePlIauxPP, ePanelAUXPP, reWartosc, 26, 86, 66, 30, nullptr, rcWartosc, wyPrawo},
    {ePanelAUXPP1, ePanelPodgladPP, reBlok, 338, 32, 96, 89},
    {eLbAUXPP1, ePanelAUXPP1, reNapis, 0, 2, 96, 16, "AUX", rcBlok, wySrodek},
    {eLbUWierszAux, ePanelAUXPP1, reNapis, 4, 26, 20, 18, "U", rcBlok, wySrodek},
    {ePlUaux2PP1, ePanelAUXPP1, reWartosc, 26, 20, 66, 30, nullptr, rcWartosc, wyPrawo},
    {eLbIWierszAux, ePanelAUXPP1, reNapis, 4, 60, 20, 18, "I", rcBlok, wySrodek},
    {ePlIauxPP1, ePanelAUXPP1, reWartosc, 26, 54, 66, 30, nullptr, rcWartosc, wyPrawo},
    {ePanelTemp, ePanelPodgladPP, reBlok, 338, 132, 96, 36},
    {eLbTWierszTemp, ePanelTemp, reNapis, 4, 9, 20, 18, "T", rcBlok, wySrodek},
    {ePlTakuPP1, ePanelTemp, reWartosc, 26, 3, 66, 30, nullptr, rcWartosc, wyPrawo},
    {ePanelAKUPP, ePanelPodgladPP, reBlok, 12, 159, 123, 150},
    {eLbBATPP, ePanelAKUPP, reNapis, 0, 3, 123, 16, "BAT", rcBlok, wySrodek},
    {eRmAku90PP, ePanelAKUPP, reRamka, 6, 22, 18, 30},
    {ePlAku90PP, eRmAku90PP, rePasek, 2, 2, 14, 26},
    {eRmAku60PP, ePanelAKUPP, reRamka, 6, 54, 18, 30},
    {ePlAku60PP, eRmAku60PP, rePasek, 2, 2, 14, 26},
    {eRmAku30PP, ePanelAKUPP, reRamka, 6, 86, 18, 30},
    {ePlAku30PP, eRmAku30PP, rePasek, 2, 2, 14, 26},
    {eLbUWierszAku, ePanelAKUPP, reNapis, 30, 28, 16, 18, "U", rcBlok, wySrodek},
    {ePlUakuPP, ePanelAKUPP, reWartosc, 50, 22, 66, 30, nullptr, rcWartosc, wyPrawo},
    {eLbTWierszAku, ePanelAKUPP, reNapis, 30, 60, 16, 18, "T", rcBlok, wySrodek},
    {ePlTakuPP, ePanelAKUPP, reWartosc, 50, 54, 66, 30, nullptr, rcWartosc, wyPrawo},
    {eLbRWierszAku, ePanelAKUPP, reNapis, 30, 92, 16, 18, "R", rcBlok, wySrodek},
    {ePlRakuPP, ePanelAKUPP, reWartosc, 50, 86, 66, 30, nullptr, rcWartosc, wyPrawo},
    {eBtnTestAkuPP, ePanelAKUPP, rePrzycisk, 6, 122, 110, 24, nullptr, rcPrzycisk, wySrodek},
    {ePanelWejsciaPP, ePanelPodgladPP, reBlok, 142, 159, 129, 150},
    {eImgEXToPP, ePanelWejsciaPP, reObraz, 4, 5, 56, 26},
    {ePlEXToPP, ePanelWejsciaPP, reStan, 68, 3, 57, 28, "EXTo", rcStan, wySrodek},
    {eBtnEXToPP, ePanelWejsciaPP, rePrzycisk, 68, 34, 57, 22, nullptr, rcPrzycisk, wySrodek},
    {eSeparatorPP, ePanelWejsciaPP, reSeparator, 4, 61, 121, 2},
    {ePlEXTiPP, ePanelWejsciaPP, reStan, 68, 66, 57, 28, "EXTi", rcStan, wySrodek},
    {eImgTamperPP, ePanelWejsciaPP, reObraz, 4, 99, 48, 26},
    {ePlTamperPP, ePanelWejsciaPP, reStan, 68, 97, 57, 28, "TAMPER", rcTamper, wySrodek},
    {ePanelOCPP, ePanelPodgladPP, reBlok, 299, 180, 135, 129},
    {eImgEPSPP, ePanelOCPP, reObraz, 6, 5, 48, 26},
    {ePlWyjEPSPP, ePanelOCPP, reStan, 66, 4, 64, 28, "EPS", rcStan, wySrodek},
    {eImgPSUPP, ePanelOCPP, reObraz, 6, 36, 48, 26},
    {ePlWyjPSUPP, ePanelOCPP, reStan, 66, 35, 64, 28, "PSU", rcStan, wySrodek},
    {eImgAPSPP, ePanelOCPP, reObraz, 6, 67, 48, 26},
    {ePlWyjAPSPP, ePanelOCPP, reStan, 66, 66, 64, 28, "APS", rcStan, wySrodek},
    {eImgAlarmPP, ePanelOCPP, reObraz, 6, 98, 48, 26},
    {ePlWyjAlarmPP, ePanelOCPP, reStan, 66, 97, 64, 28, "Alarm", rcStan, wySrodek},
    {ePanelWyPP, ePanelPodgladPP, reBlok, 278, 159, 91, 106},
    {eBtnEPSPP, ePanelWyPP, rePrzycisk, 4, 8, 41, 23, nullptr, rcPrzycisk, wySrodek},
    {eImgEPSPP1, ePanelWyPP, reObraz, 47, 6, 40, 26},
    {eBtnPSUPP, ePanelWyPP, rePrzycisk, 4, 42, 41, 23, nullptr, rcPrzycisk, wySrodek},
    {eImgPSUPP1, ePanelWyPP, reObraz, 47, 40, 40, 26},
    {eBtnAPSPP, ePanelWyPP, rePrzycisk, 4, 76, 41, 23, nullptr, rcPrzycisk, wySrodek},
    {eImgAPSPP1, ePanelWyPP, reObraz, 47, 74, 40, 26},
    {ePanelLedPP, ePanelPodgladPP, reBlok, 376, 159, 58, 106},
    {ePlWyjEPSPP1, ePanelLedPP, reStan, 6, 5, 46, 28, "EPS", rcStan, wySrodek},
    {ePlWyjPSUPP1, ePanelLedPP, reStan, 6, 39, 46, 28, "PSU", rcStan, wySrodek},
    {ePlWyjAPSPP1, ePanelLedPP, reStan, 6, 73, 46, 28, "APS", rcStan, wySrodek},
    {ePanelAlarmPP, ePanelPodgladPP, reBlok, 278, 273, 156, 36},
    {eImgAlarmPP1, ePanelAlarmPP, reObraz, 6, 5, 48, 26},
    {ePlWyjAlarmPP1, ePanelAlarmPP, reStan, 88, 3, 64, 30, "Alarm", rcStan, wySrodek},
    {eLbFAkuPP, ePanelPodgladPP, reNapis, 114, 115, 12, 16, "F", rcBlok, wyLewo},
    {eLbFAkuPPBAT, ePanelPodgladPP, reNapis, 125, 120, 24, 11, "BAT", rcBezpiecznikMaly, wyLewo},
    {eLbFAux1PP, ePanelPodgladPP, reNapis, 290, 58, 12, 16, "F", rcBlok, wyLewo},
    {eLbFAux1PPAUX, ePanelPodgladPP, reNapis, 301, 63, 30, 11, "AUX1", rcBezpiecznikMaly, wyLewo},
    {eLbFAux2PP, ePanelPodgladPP, reNapis, 290, 115, 12, 16, "F", rcBlok, wyLewo},
    {eLbFAux2PPAUX, ePanelPodgladPP, reNapis, 301, 120, 30, 11, "AUX2", rcBezpiecznikMaly, wyLewo},
    {eLabelNazwaPP, ePanelPodgladPP, reNazwa, 0, 0, 446, 22, "RUBY LINE", rcNazwa, wySrodek},
};

// This counts rows only. Buduj uses the Id as the array index, so a repeated Id would pass here
// and leave another element at its defaults.
static_assert(sizeof(KDefinicje) / sizeof(KDefinicje[0]) == eLiczbaElementow,
              "every element needs its design rectangle");

// Blocks whose children are scaled with them. A block missing from this list and from KBlokiPP
// gets no scale record, and its children keep their design positions while it grows.
const TElement KBlokiOgolne[] = {ePanelAC, ePanelPS, ePanelAUX, ePanelAKU, ePanelWejscia,
                                 ePanelWejscia1, ePanelOC, ePanelWy, ePanelLed};
const TElement KBlokiPP[] = {ePanelACPP, ePanelPSPP, ePanelAUXPP, ePanelAUXPP1, ePanelTemp,
                             ePanelAKUPP, ePanelOCPP, ePanelWejsciaPP, ePanelWyPP, ePanelLedPP,
                             ePanelAlarmPP};

// Pictures that start hidden and are hidden again when the data goes stale. Their Stan doubles as
// the memory of the last drawn state, with -1 for nothing drawn.
const TElement KObrazy[] = {eImgTamper, eImgEPS, eImgPSU, eImgAPS, eImgEPS1, eImgPSU1, eImgAPS1,
                            eImgEXToPP, eImgTamperPP, eImgEPSPP, eImgPSUPP, eImgAPSPP, eImgAlarmPP,
                            eImgEPSPP1, eImgPSUPP1, eImgAPSPP1, eImgAlarmPP1};

const TElement KPaski[] = {ePlAku90, ePlAku60, ePlAku30, ePlAku90PP, ePlAku60PP, ePlAku30PP};
const TElement KBezpieczniki[] = {ePlFuseAku, ePlFuseAux, ePlFuseAkuPP, ePlFuseAux1PP, ePlFuseAux2PP};

bool Bit(quint32 ASlowo, int ANr) { return (ASlowo >> ANr) & 1u; }

bool JestPanelem(TRodzajElementu AR)
{
    return AR == reBlok || AR == reDrut || AR == reNaroznik || AR == reZacisk || AR == reBezpiecznik;
}

} // namespace

quint32 KolorRGB(TKolor AKolor)
{
    switch (AKolor) {
    case koNeutralny: return 0xF0F0F0;
    case koZielony: return 0xC0DCC0;
    case koCzerwony: return 0xFF8080;
    case koNiebieski: return 0xA6CAF0;
    case koBursztynowy: return 0xFFD000;
    case koBlok: return 0xD2CEC8;
    case koDrut: return 0x808080;
    case koTlo: return 0xE8E8E8;
    }
    return 0xF0F0F0;
}

// Scales AStart by AC / AS, rounded to the nearest pixel by adding half of AS. A 5-pixel wire at
// width 300 of 416 gives (1500 + 208) / 416 = 4, where plain division would give 3. A base of zero
// or less returns AStart unscaled.
int SkalujWymiar(int AC, int AStart, int AS)
{
    if (AS <= 0)
        return AStart;
    return int((qint64(AC) * AStart + AS / 2) / AS);
}

// ---------------------------------------------------------------------------- symbols

static TRysunekSymbolu Lacznik(int AW, int AH, int AStan, int APioro)
{
    TRysunekSymbolu r;
    r.Pioro = APioro;
    const int c = (APioro + 1) / 2;
    // State 0 lifts the blade off the fixed contact; other values, -1 among them, lay it on. For
    // 48 by 26 the blade ends at (36, 1) or (38, 7), and the contact starts at (36, 8).
    const QPoint ostrze = AStan == 0 ? QPoint(3 * AW / 4, c) : QPoint(4 * AW / 5, 3 * AH / 10);
    r.Linie.append({QPoint(c, AH / 2), QPoint(AW / 4, AH / 2), ostrze});
    r.Linie.append({QPoint(3 * AW / 4, 4 * AH / 12), QPoint(3 * AW / 4, AH / 2), QPoint(AW - c, AH / 2)});
    return r;
}

TRysunekSymbolu RysujLacznik(int AW, int AH, int AStan)
{
    return Lacznik(AW, AH, AStan, std::max(2, AW / 20));
}

TRysunekSymbolu RysujLacznikWy(int AW, int AH, int AStan)
{
    // The divisor 16.35 gives the narrower picture about the same line as RysujLacznik: 100 pixels
    // here and 120 there both get a pen of 6.
    return Lacznik(AW, AH, AStan, std::max(2, AW * 100 / 1635));
}

TRysunekSymbolu RysujPrzelacznik(int AW, int AH, int AStan, int AWysokoscNC)
{
    TRysunekSymbolu r;
    const int p = std::max(2, AW / 24);
    r.Pioro = p;
    r.Czcionka = 3 * AH / 10;
    r.Napisy.append({QStringLiteral("NO"), QPoint(4 * AW / 6, -p / 2)});
    r.Napisy.append({QStringLiteral("NC"), QPoint(4 * AW / 6, AH + p / 2 - AWysokoscNC)});
    r.Napisy.append({QStringLiteral("C"), QPoint(0, -p / 2)});
    const int c = (p + 1) / 2;
    // A non-zero state, including -1, points the blade at NO and zero at NC. At 56 by 26 it ends
    // at (28, 7), just below the upper contact, or at (28, 18), just above the lower one.
    const QPoint ostrze = AStan != 0 ? QPoint(3 * AW / 6, 3 * AH / 10) : QPoint(3 * AW / 6, 7 * AH / 10);
    r.Linie.append({QPoint(c, AH / 2), QPoint(AW / 6, AH / 2), ostrze});
    r.Linie.append({QPoint(6 * AW / 10, AH / 6), QPoint(3 * AW / 6, AH / 6), QPoint(3 * AW / 6, AH / 4)});
    r.Linie.append({QPoint(6 * AW / 10, 5 * AH / 6), QPoint(3 * AW / 6, 5 * AH / 6), QPoint(3 * AW / 6, 3 * AH / 4)});
    return r;
}

// ---------------------------------------------------------------------------- battery

float ProgAku(int ANr, quint8 AWersjaU)
{
    // Battery voltage thresholds from highest to lowest, one column for each value of WersjaU.
    // Number 2 with WersjaU 1 is 25.95 V.
    static const float KProgi[5][3] = {
        {13.45f, 26.95f, 52.85f},
        {12.95f, 25.95f, 51.05f},
        {12.45f, 24.95f, 49.15f},
        {11.45f, 22.95f, 45.45f},
        {10.45f, 20.95f, 41.75f},
    };
    // Numbers outside 1 to 5 use the nearest row and versions above 2 use the last column, so the
    // lookup stays inside the table.
    const int n = std::clamp(ANr, 1, 5) - 1;
    return KProgi[n][std::min<int>(AWersjaU, 2)];
}

// Lowers a threshold as the battery warms above 20 degrees and raises it below. With WersjaU 1 at
// 30 degrees, 25.95 V becomes 25.95 - 10 * 0.04 = 25.55 V. The correction stops growing at -5 and
// 40 degrees. Readings of -21 and below or 81 and above leave the threshold as it is, as do mz48V
// and GARNET, for which the decoder fills no Taku.
float KorektaTemperatury(float AProg, const TPodglad &AP)
{
    if (AP.TypZasilacza == tzGARNET || AP.Mutacja == mz48V || AP.Taku <= -21.0f || AP.Taku >= 81.0f)
        return AProg;
    static const float KWsp[3] = {0.02f, 0.04f, 0.08f};
    const float t = std::clamp(AP.Taku, -5.0f, 40.0f);
    return AProg - (t - 20.0f) * KWsp[std::min<int>(AP.WersjaU, 2)];
}

// Chooses the lit charge bars by comparing Uaku with corrected thresholds; a voltage equal to a
// threshold counts as below it. With WejLB set, thresholds 1 and 2 apply and the bottom bar stays
// lit; otherwise 3, 4 and 5 apply and all bars can be dark. GARNET with WersjaU 1 at 25.0 V shows
// one bar with WejLB and three without.
TPaskiAku PaskiAku(const TPodglad &AP)
{
    TPaskiAku b;
    if (Bit(AP.BladAlarm, 1))
        return b; // blown battery fuse: no charge shown
    const float u = AP.Uaku;
    auto prog = [&](int n) { return KorektaTemperatury(ProgAku(n, AP.WersjaU), AP); };
    if (AP.WejLB) {
        if (u > prog(1))
            b = {true, true, true};
        else if (u > prog(2))
            b = {false, true, true};
        else
            b = {false, false, true};
    } else {
        if (u > prog(3))
            b = {true, true, true};
        else if (u > prog(4))
            b = {false, true, true};
        else if (u > prog(5))
            b = {false, false, true};
    }
    return b;
}

// The picture for the dark half of the blink: the highest lit bar goes out, so three bars become
// two, two become one and one becomes none. The thresholds repeat those in PaskiAku, so a change
// there must be made here too. Without WejLB, or with alarm bit 1 set, the normal bars are
// returned.
TPaskiAku PaskiAkuMrugniecie(const TPodglad &AP)
{
    TPaskiAku b = PaskiAku(AP);
    if (!AP.WejLB || Bit(AP.BladAlarm, 1))
        return b;
    const float u = AP.Uaku;
    auto prog = [&](int n) { return KorektaTemperatury(ProgAku(n, AP.WersjaU), AP); };
    if (u > prog(1))
        b.Gorny = false;
    else if (u > prog(2))
        b.Gorny = b.Srodkowy = false;
    else
        b = {};
    return b;
}

// EMBERa qualifies in any version and EMBER from low byte 20 on: 0x0113 does not, 0x0114 does.
// UstawSzerokoscAlarmu uses the answer to size the alarm pictures.
bool AlarmPrzekaznik(TTypZasilacza ATyp, quint16 AWersjaPS)
{
    return ATyp == tzEMBERa || (ATyp == tzEMBER && (AWersjaPS & 0xFF) >= 20);
}

bool AlarmPrzekaznik(const TPodglad &AP) { return AlarmPrzekaznik(AP.TypZasilacza, AP.WersjaPS); }

// ---------------------------------------------------------------------------- TSchemat

TSchemat::TSchemat()
{
    // The order matters: recording the scales needs the design geometry that Buduj sets, and
    // UstawWyglad then changes wire positions inside those records.
    Buduj();
    ZapiszWszystkieSkale();
    UstawWyglad();
}

void TSchemat::Buduj()
{
    for (const TDef &d : KDefinicje) {
        TElementSchematu &e = FE[d.Id];
        e.Id = d.Id;
        e.Rodzic = d.Rodzic;
        e.Rodzaj = d.Rodzaj;
        e.Rola = d.Rola;
        e.Wyrownanie = d.Wyr;
        e.Geometria = QRect(d.L, d.T, d.W, d.H);
        if (d.Tekst)
            e.Tekst = QString::fromUtf8(d.Tekst);
        // Skaluj and UstawWyglad reach elements through these lists, so an element with a wrong
        // Rodzic is scaled with the wrong block.
        if (d.Rodzic != eBrak)
            FDzieci[d.Rodzic].append(d.Id);
        if (d.Rodzaj == reBezpiecznik || d.Rodzaj == reWartosc || d.Rodzaj == reStan)
            e.Kolor = koZielony;
    }
    for (TElement i : {eImgTamper, eImgEPS, eImgPSU, eImgAPS, eImgTamperPP, eImgEPSPP, eImgPSUPP, eImgAPSPP})
        FE[i].Symbol = syLacznik;
    for (TElement i : {eImgEPS1, eImgPSU1, eImgAPS1, eImgEPSPP1, eImgPSUPP1, eImgAPSPP1})
        FE[i].Symbol = syLacznikWy;
    FE[eImgEXToPP].Symbol = syPrzelacznik;
    FE[eImgAlarmPP].Symbol = syAlarm;
    FE[eImgAlarmPP1].Symbol = syAlarm;
    const TElement btn[] = {eBtnEPS, eBtnPSU, eBtnAPS, eBtnEPSPP, eBtnPSUPP, eBtnAPSPP};
    // Tags 0, 1 and 2 stand for EPS, PSU and APS in both drawings. They match the argument of
    // BtnWyjPPClick and the bit order of WySprzet in PokazWyjscia.
    for (int i = 0; i < 6; ++i)
        FE[btn[i]].Znacznik = i % 3;
    FE[eBtnEXToPP].Znacznik = 3;
    FE[eBtnTestAku].Tekst = tr("Test");
    FE[eBtnTestAkuPP].Tekst = tr("Test");
    for (TElement i : {eLabelNazwa, eLbGARNET, eLabelNazwaPP, eLbEMBER})
        FE[i].Pogrubiony = true;

    // What a new window shows before the device is known: neither drawing; the
    // fire-protection one in the layout of its design (output switching, standard AUX).
    for (TElement i : {ePanelPodglad, ePanelPodgladPP, eLbCNV, ePlUcnv, ePanelWejscia1, ePanelWy,
                       ePanelLed, eLbCNVPP, ePlUcnvPP, eLbOUTPP, ePlUoutPP, ePanelAUXPP1, ePanelTemp,
                       ePanelOCPP})
        FE[i].Widoczny = false;
    for (TElement i : KObrazy)
        FE[i].Widoczny = false;
    FE[ePlAC].NapisWidoczny = false;
    FE[ePlACPP].NapisWidoczny = false;
}

QRect TSchemat::Projekt(TElement AE)
{
    const auto it = std::find_if(std::begin(KDefinicje), std::end(KDefinicje),
                                 [AE](const TDef &x) { return x.Id == AE; });
    if (it == std::end(KDefinicje))
        return QRect();
    const TDef &d = *it;
    return QRect(d.L, d.T, d.W, d.H);
}

TElement TSchemat::Schemat(TElement AE)
{
    // Relies on the order of TElement: everything before ePanelPodgladPP belongs to the general
    // drawing and the rest to the fire-protection one. A new element must be added in the right
    // range.
    return AE < ePanelPodgladPP ? ePanelPodglad : ePanelPodgladPP;
}

// Position relative to the drawing, found by adding the offsets of the parents below it. In the
// design ePlAku90 lies at 2, 2 in a frame at 4, 38 in a block at 129, 220, which gives 135, 260.
// Asking for the drawing itself returns its place on the background.
QRect TSchemat::ProstokatWSchemacie(TElement AE) const
{
    if (FE[AE].Rodzic == eBrak)
        return FE[AE].Geometria;
    QRect r = FE[AE].Geometria;
    for (TElement p = FE[AE].Rodzic; p != eBrak && FE[p].Rodzic != eBrak; p = FE[p].Rodzic)
        r.translate(FE[p].Geometria.topLeft());
    return r;
}

// An element's own flag stays set while its block or drawing is hidden, so the answer needs the
// whole chain of parents.
bool TSchemat::WidocznyCalkiem(TElement AE) const
{
    for (TElement p = AE; p != eBrak; p = FE[p].Rodzic)
        if (!FE[p].Widoczny)
            return false;
    return true;
}

const TSkala &TSchemat::Skala(TElement AKontener) const
{
    static const TSkala KPusta;
    auto it = FSkale.constFind(AKontener);
    return it == FSkale.constEnd() ? KPusta : *it;
}

TElement TSchemat::PokazanySchemat() const
{
    if (FE[ePanelPodglad].Widoczny)
        return ePanelPodglad;
    if (FE[ePanelPodgladPP].Widoczny)
        return ePanelPodgladPP;
    return eBrak;
}

// ---------------------------------------------------------------------------- scaling

void TSchemat::ZapiszSkale(TSkala &ASkala, TElement AKontener) const
{
    // Takes the current geometry of the container and its direct children as the new base and
    // replaces the former record. Callers must therefore bring the container to its design size
    // first.
    const QRect k = FE[AKontener].Geometria;
    ASkala.StartHeight = k.height();
    ASkala.StartWidth = k.width();
    ASkala.Pozycja.clear();
    for (TElement d : FDzieci[AKontener]) {
        const QRect g = FE[d].Geometria;
        ASkala.Pozycja.append({d, g.left(), g.top(), g.height(), g.width()});
    }
}

// Places the direct children for the container's current size. It starts from the recorded base
// and not from the present geometry, so repeated resizing does not add up rounding errors.
// Grandchildren are not touched.
void TSchemat::Skaluj(const TSkala &ASkala, TElement AKontener)
{
    const int cw = FE[AKontener].Geometria.width();
    const int ch = FE[AKontener].Geometria.height();
    const int sw = ASkala.StartWidth;
    const int sh = ASkala.StartHeight;
    if (sw <= 0 || sh <= 0)
        return;
    for (const TPozycja &p : ASkala.Pozycja)
        FE[p.Element].Geometria = QRect(SkalujWymiar(cw, p.StartLeft, sw), SkalujWymiar(ch, p.StartTop, sh),
                                        SkalujWymiar(cw, p.StartWidth, sw), SkalujWymiar(ch, p.StartHeight, sh));
}

// The drawings are recorded as well as the blocks because each level is scaled from its own
// container. This must run while the geometry is still that of the design table.
void TSchemat::ZapiszWszystkieSkale()
{
    for (TElement k : {ePanelPodglad, ePanelPodgladPP})
        ZapiszSkale(FSkale[k], k);
    for (TElement k : KBlokiOgolne)
        ZapiszSkale(FSkale[k], k);
    for (TElement k : KBlokiPP)
        ZapiszSkale(FSkale[k], k);
}

// Fits a 416 by 300 proportion into the background less 2 pixels on each side. For 1000 by 600,
// height 596 allows a width of 826, under 996, so the result is 826 by 596. For 800 by 600 that
// width exceeds 796, so the height follows from the width: 796 by 574.
QSize TSchemat::RozmiarSchematu(QSize ATlo)
{
    const int w = std::max(0, ATlo.width() - 4);
    const int h = std::max(0, ATlo.height() - 4);
    if (h * 416 / 300 < w)
        return QSize(h * 416 / 300, h);
    return QSize(w, w * 300 / 416);
}

void TSchemat::UstawRozmiar(TElement ASchemat, QSize ARozmiar)
{
    QRect &g = FE[ASchemat].Geometria;
    // An unchanged size ends here without placing children or fonts, and this is why FormResize
    // scales the blocks itself.
    if (g.size() == ARozmiar)
        return;
    g.setSize(ARozmiar);
    if (ASchemat == ePanelPodglad)
        PanelResize();
    else
        PanelPPResize();
}

void TSchemat::FormResize(QSize ATlo)
{
    FTlo = ATlo;
    const TElement s = PokazanySchemat();
    if (s == eBrak || ATlo.isEmpty())
        return;
    const QSize r = RozmiarSchematu(ATlo);
    FE[s].Geometria.moveTo((ATlo.width() - r.width()) / 2, (ATlo.height() - r.height()) / 2);
    UstawRozmiar(s, r);
    // Blocks are placed again on every layout, not only when the size changed: a block
    // just shown by a new layout would otherwise keep the geometry of another size.
    if (s == ePanelPodglad) {
        for (TElement b : KBlokiOgolne) {
            if ((b == ePanelWejscia || b == ePanelWejscia1) && !FE[b].Widoczny)
                continue;
            Skaluj(FSkale[b], b);
        }
    } else {
        for (TElement b : KBlokiPP)
            Skaluj(FSkale[b], b);
    }
    // Both calls must follow the scaling of the blocks: the bars take their size from the scaled
    // frames, and scaling puts the alarm pictures back to their recorded width.
    DopasujPaski();
    UstawSzerokoscAlarmu();
}

int TSchemat::RozmiarRoli(TElement ASchemat, TRolaCzcionki ARola) const
{
    const int w = FE[ASchemat].Geometria.width();
    const int h = FE[ASchemat].Geometria.height();
    const bool pp = ASchemat == ePanelPodgladPP;
    const int blok = pp ? w / 40 : w / 37;
    int r = 0;
    switch (ARola) {
    case rcBrak: return 0;
    case rcWartosc:
    case rcStan: r = h / 21; break;
    case rcTamper: r = w / 44; break;
    // With mains the short text takes the height-based size, 300 / 21 = 14. Without it the longer
    // warning takes 416 / 44 = 9, so FSiec or FSiecPP must be set before this is called.
    case rcSiec: r = (pp ? FSiecPP : FSiec) ? h / 21 : w / 44; break;
    case rcNazwa: r = w / 32; break;
    case rcBlok: r = blok; break;
    case rcBezpiecznikMaly: r = blok * 8 / 11; break;
    case rcPrzycisk: r = w / 40; break;
    }
    return std::max(1, r);
}

void TSchemat::UstawCzcionki(TElement ASchemat)
{
    const int margines = FE[ASchemat].Geometria.height() / 140;
    const TElement pierwszy = ASchemat;
    // Loops over the element numbers from this drawing to the start of the next one, or to the end
    // of the enumeration, so the elements of one drawing must stay contiguous in TElement.
    const TElement ostatni = ASchemat == ePanelPodglad ? ePanelPodgladPP : eLiczbaElementow;
    for (int i = pierwszy; i < ostatni; ++i) {
        TElementSchematu &e = FE[i];
        if (e.Rola != rcBrak)
            e.Czcionka = RozmiarRoli(ASchemat, e.Rola);
        if (e.Rodzaj == reWartosc)
            e.Margines = margines;
    }
}

void TSchemat::PanelResize()
{
    Skaluj(FSkale[ePanelPodglad], ePanelPodglad);
    UstawCzcionki(ePanelPodglad);
}

void TSchemat::PanelPPResize()
{
    Skaluj(FSkale[ePanelPodgladPP], ePanelPodgladPP);
    UstawCzcionki(ePanelPodgladPP);
    // Separate rounding can pull the battery leads off the horizontal wires, so they are joined
    // again: a lead starts 2 pixels below the wire's top, and the corner piece gets the wire's
    // thickness less 4. At design size the wire at 103 with thickness 5 gives a lead at 105 and a
    // corner of height 1.
    const std::pair<TElement, TElement> leady[] = {{ePanelAkuDrut1PP, ePlDrut1PP}, {ePanelAkuDrut2PP, ePlDrut2PP}};
    const TElement rogi[] = {ePanelRog1PP, ePanelRog2PP};
    for (int i = 0; i < 2; ++i) {
        const QRect drut = FE[leady[i].second].Geometria;
        FE[rogi[i]].Geometria.setHeight(std::max(0, drut.height() - 4));
        FE[leady[i].first].Geometria.moveTop(drut.top() + 2);
    }
}

// Bars fill their frame inside a two-pixel border at every size.
void TSchemat::DopasujPaski()
{
    for (TElement p : KPaski) {
        const QRect r = FE[FE[p].Rodzic].Geometria;
        FE[p].Geometria = QRect(2, 2, std::max(0, r.width() - 4), std::max(0, r.height() - 4));
    }
}

// Gives both alarm pictures the width of the EXTo picture when AlarmPrzekaznik is true and of the
// APS picture otherwise. The width goes into the geometry and not into the scale record, so it has
// to be set again after the blocks are scaled.
void TSchemat::UstawSzerokoscAlarmu()
{
    const int w = AlarmPrzekaznik(FTypAlarmu, FWersjaAlarmu) ? FE[eImgEXToPP].Geometria.width()
                                                               : FE[eImgAPSPP].Geometria.width();
    FE[eImgAlarmPP].Geometria.setWidth(w);
    FE[eImgAlarmPP1].Geometria.setWidth(w);
}

void TSchemat::UstawWyglad()
{
    // Styles: blocks flat in the block colour, wires in the wire colour, inner panels lose
    // their bevels (the widgets draw none), inner panels thinner than a wire become wires.
    for (TElement s : {ePanelPodglad, ePanelPodgladPP}) {
        const bool pp = s == ePanelPodgladPP;
        // The limits differ: a general panel is a block from 16 pixels up, while a fire-protection
        // one must exceed the 5 pixels of a wire in both directions. ePlZacisk1, 23 by 21, counts
        // as a block and ePlDrut1, 248 by 5, as a wire.
        const int granica = pp ? Projekt(ePlDr1PP).height() : 16;
        FE[s].Kolor = koTlo;
        for (TElement d : FDzieci[s]) {
            TElementSchematu &e = FE[d];
            if (!JestPanelem(e.Rodzaj))
                continue;
            const QRect g = e.Geometria;
            const bool blok = pp ? (g.width() > granica && g.height() > granica)
                                 : (g.width() >= granica && g.height() >= granica);
            e.Kolor = blok ? koBlok : koDrut;
            if (!blok)
                continue;
            for (TElement w : FDzieci[d]) {
                const QRect gw = FE[w].Geometria;
                if (gw.width() <= 5 || gw.height() <= 5)
                    FE[w].Kolor = koDrut;
            }
        }
    }
    FE[ePanelRog1PP].Kolor = koDrut;
    FE[ePanelRog2PP].Kolor = koDrut;

    // Wire thickness on the recorded geometry of both drawings.
    const int t = FGrubosc;
    for (TElement s : {ePanelPodglad, ePanelPodgladPP}) {
        for (TPozycja &p : FSkale[s].Pozycja) {
            // A height of up to 9 marks a horizontal wire or a corner piece. It changes about its
            // centre line: with t 3, a wire of 5 at top 52 moves to 53. Once the height equals t
            // nothing moves, so repeating the step has no effect.
            if (p.StartHeight <= 9) {
                if (p.StartHeight != t) {
                    const int d = (p.StartHeight - t) / 2;
                    p.StartTop += d;
                    p.StartHeight = t;
                    // These two wires begin at a vertical battery lead, whose left edge moves by
                    // the same amount when its width changes below, so their left ends must move
                    // with it.
                    if (p.Element == ePlDrut1PP || p.Element == ePlDrut2PP)
                        p.StartLeft += d;
                }
            } else if (p.StartWidth < 10) {
                p.StartLeft += (p.StartWidth - t) / 2;
                p.StartWidth = t;
            }
        }
    }
    // Up to here the new thickness exists in the records alone; these calls carry it into the
    // geometry at the drawings' current sizes.
    PanelResize();
    PanelPPResize();
    DopasujPaski();
}

// ---------------------------------------------------------------------------- layout

void TSchemat::UkladSterWyPP(bool ASterWy)
{
    // Switches between the two output arrangements. The drawing and the input block first return
    // to their recorded design size, because the rectangles below are design figures and the
    // records taken afterwards would otherwise mix two scales. The drawing keeps 446 by 320 until
    // FormResize fits it to the background.
    FE[ePanelPodgladPP].Geometria.setSize(QSize(446, 320));
    PanelPPResize();
    Skaluj(FSkale[ePanelWejsciaPP], ePanelWejsciaPP);
    // The input block changes its place and size, but its children are not scaled into the new
    // rectangle; the picture offsets that suit it are set below.
    FE[ePanelWejsciaPP].Geometria = ASterWy ? QRect(142, 159, 129, 150) : QRect(147, 180, 140, 129);
    QRect &ext = FE[eImgEXToPP].Geometria;
    ext.moveLeft(ASterWy ? 4 : 10);
    ext.setWidth(ASterWy ? 56 : 58);
    FE[eImgTamperPP].Geometria.moveLeft(ASterWy ? 4 : 12);
    ZapiszSkale(FSkale[ePanelPodgladPP], ePanelPodgladPP);
    ZapiszSkale(FSkale[ePanelWejsciaPP], ePanelWejsciaPP);
    // This flag is also what Uloz reads to learn which arrangement is in place, so it must change
    // together with the geometry.
    FE[ePanelOCPP].Widoczny = !ASterWy;
    for (TElement b : {ePanelWyPP, ePanelLedPP, ePanelAlarmPP})
        FE[b].Widoczny = ASterWy;
}

// Parts that go with ePanelAUXPP and are hidden with ePanelAUXPP1. The battery temperature row is
// among them because the 48 V arrangement shows the temperature in ePanelTemp. The two AUX blocks
// share a place, so their flags must stay opposite.
static const TElement KTylkoAuxStandard[] = {eLbTWierszAku, ePlTakuPP, eLabelNazwaPP, ePanel1PP, ePanel2PP,
                                             ePlFuseAux1PP, ePlFuseAux2PP, eLbFAux1PP, eLbFAux1PPAUX,
                                             eLbFAux2PP, eLbFAux2PPAUX};

void TSchemat::AuxStandardPP()
{
    FE[ePanelAUXPP].Widoczny = true;
    FE[ePanelAUXPP1].Widoczny = false;
    FE[ePanelTemp].Widoczny = false;
    for (TElement e : KTylkoAuxStandard)
        FE[e].Widoczny = true;
}

void TSchemat::Aux48VPP()
{
    FE[ePanelAUXPP].Widoczny = false;
    FE[ePanelAUXPP1].Widoczny = true;
    FE[ePanelTemp].Widoczny = true;
    for (TElement e : KTylkoAuxStandard)
        FE[e].Widoczny = false;
}

void TSchemat::Uloz(TTypZasilacza ATyp, TMutacjaZasilacza AMutacja, quint16 AWersjaPS)
{
    FTypAlarmu = ATyp;
    FWersjaAlarmu = AWersjaPS;
    if (ATyp == tzGARNET) {
        FE[ePanelPodgladPP].Widoczny = false;
        const bool sterWy = AMutacja == mzSterWy;
        FE[ePanelWy].Widoczny = sterWy;
        FE[ePanelLed].Widoczny = sterWy;
        FE[ePanelOC].Widoczny = !sterWy;
        // Low byte 29 gets the block with EXT alone and 30 the taller one that also has TAMPER.
        const bool stary = (AWersjaPS & 0xFF) < 30;
        FE[ePanelWejscia].Widoczny = stary;
        FE[ePanelWejscia1].Widoczny = !stary;
        FE[ePanelPodglad].Widoczny = true;
        FE[eLabelNazwa].Widoczny = true;
        FE[eLbGARNET].Widoczny = true;
        FormResize();
        return;
    }
    if (ATyp == tzEMBER || ATyp == tzEMBERa) {
        FE[ePanelPodglad].Widoczny = false;
        const bool a = ATyp == tzEMBERa;
        // For EMBERa the decoder puts register 8 into Tpsu and not Ucnv, so the row is captioned T
        // and shown; for EMBER it is hidden.
        FE[eLbCNVPP].Tekst = a ? QStringLiteral("    T") : QStringLiteral("CNV");
        FE[eLbCNVPP].Widoczny = a;
        FE[ePlUcnvPP].Widoczny = a;
        // A switch runs only when the flags show another arrangement, because UkladSterWyPP
        // rewrites geometry and records. Buduj hides ePanelOCPP since the design table already
        // holds the mzSterWy arrangement. An unknown variant gets the standard AUX block with
        // ePanelOCPP.
        if (AMutacja == mzSterWy) {
            if (!FE[ePanelAUXPP].Widoczny)
                AuxStandardPP();
            if (FE[ePanelOCPP].Widoczny)
                UkladSterWyPP(true);
        } else {
            if (AMutacja == mz48V) {
                if (!FE[ePanelAUXPP1].Widoczny)
                    Aux48VPP();
            } else if (!FE[ePanelAUXPP].Widoczny) {
                AuxStandardPP();
            }
            if (!FE[ePanelOCPP].Widoczny)
                UkladSterWyPP(false);
        }
        FE[ePanelPodgladPP].Widoczny = true;
        FE[eLbEMBER].Widoczny = true;
        FormResize();
        return;
    }
    // families without a schematic (and an unknown one)
    if (!FE[ePanelAUXPP].Widoczny)
        AuxStandardPP();
    if (!FE[ePanelOCPP].Widoczny)
        UkladSterWyPP(false);
    // The arrangement is left at standard AUX with ePanelOCPP even though it is hidden, and there
    // is no resize because no drawing is visible.
    FE[ePanelPodglad].Widoczny = false;
    FE[ePanelPodgladPP].Widoczny = false;
}

// ---------------------------------------------------------------------------- states

QVector<TElement> TSchemat::EtykietyWartosci()
{
    // Value and name labels of both drawings. WlaczEtykietyWartosci enables them and
    // PokazNieaktualne greys them, so a new value field must be listed here to follow the
    // freshness of the data.
    return {ePlUcnv, ePlUaku, ePlUaux, ePlIaux, eLbTyp, eLbGARNET, eLabelNazwa,
            ePlUcnvPP, ePlUoutPP, ePlUaux1PP, ePlUaux2PP, ePlIauxPP, ePlUaux2PP1, ePlIauxPP1,
            ePlUakuPP, ePlRakuPP, ePlTakuPP, ePlTakuPP1, eLbTypPP, eLbEMBER, eLabelNazwaPP};
}

QVector<TElement> TSchemat::EtykietyWeWy()
{
    return {ePlWyjEPS, ePlWyjPSU, ePlWyjAPS, ePlWyjEPS1, ePlWyjPSU1, ePlWyjAPS1, ePlWejEXT, ePlWejEXT1,
            ePlTamper, ePlWyjEPSPP, ePlWyjPSUPP, ePlWyjAPSPP, ePlWyjAlarmPP, ePlWyjEPSPP1, ePlWyjPSUPP1,
            ePlWyjAPSPP1, ePlWyjAlarmPP1, ePlEXToPP, ePlEXTiPP, ePlTamperPP};
}

QVector<TElement> TSchemat::PanelePrzyciskow()
{
    return {eBtnEPS, eBtnPSU, eBtnAPS, eBtnEPSPP, eBtnPSUPP, eBtnAPSPP, eBtnEXToPP};
}

// Recolours an output when its state differs from the last one drawn, which AImg holds: green for
// on, red for off. The -1 left by PokazNieaktualne differs from both, so the first fresh reply
// paints again. APl and ALed are the same output's boxes in the two arrangements, and both are
// kept up to date.
void TSchemat::RenderujWyjscie(bool AWl, TElement AImg, TElement APl, TElement ALed)
{
    TElementSchematu &img = FE[AImg];
    if (AWl && img.Stan != 1) {
        FE[APl].Kolor = FE[ALed].Kolor = koZielony;
        img.Stan = 1;
    } else if (!AWl && img.Stan != 0) {
        FE[APl].Kolor = FE[ALed].Kolor = koCzerwony;
        img.Stan = 0;
    }
}

// State 0 means open and red, 1 closed and green. The picture is made visible on each call, since
// it starts hidden and PokazNieaktualne hides it again.
void TSchemat::RenderujTamper(bool AOtwarty, TElement AImg, TElement APl)
{
    TElementSchematu &img = FE[AImg];
    img.Widoczny = true;
    if (AOtwarty) {
        if (img.Stan != 0) {
            FE[APl].Kolor = koCzerwony;
            img.Stan = 0;
        }
    } else if (img.Stan != 1) {
        FE[APl].Kolor = koZielony;
        img.Stan = 1;
    }
}

void TSchemat::RenderujPaski(const TPodglad &AP, TElement A90, TElement A60, TElement A30)
{
    const TPaskiAku b = PaskiAku(AP);
    FE[A90].Kolor = b.Gorny ? koBursztynowy : koNeutralny;
    FE[A60].Kolor = b.Srodkowy ? koBursztynowy : koNeutralny;
    FE[A30].Kolor = b.Dolny ? koBursztynowy : koNeutralny;
}

// Only switches bars off; RenderujPaski turns them on again at the next render. The early exit
// uses the same condition as PaskiAkuMrugniecie, under which nothing blinks.
void TSchemat::MrugnijPaski(const TPodglad &AP, TElement A90, TElement A60, TElement A30)
{
    if (!AP.WejLB || Bit(AP.BladAlarm, 1))
        return;
    const TPaskiAku b = PaskiAkuMrugniecie(AP);
    if (!b.Gorny)
        FE[A90].Kolor = koNeutralny;
    if (!b.Srodkowy)
        FE[A60].Kolor = koNeutralny;
    if (!b.Dolny)
        FE[A30].Kolor = koNeutralny;
}

// Red bits win over the blue one: with {7} and 10, the word 0x480 gives red, 0x400 blue and 0
// green. An ANiebieski of -1 means the value has no blue state.
static TKolor KolorAlarmu(quint32 ASlowo, std::initializer_list<int> ACzerwone, int ANiebieski)
{
    for (int b : ACzerwone)
        if (Bit(ASlowo, b))
            return koCzerwony;
    if (ANiebieski >= 0 && Bit(ASlowo, ANiebieski))
        return koNiebieski;
    return koZielony;
}

void TSchemat::RenderujStan(const TPodglad &AP)
{
    if (AP.TypZasilacza == tzGARNET)
        RenderujOgolny(AP);
    else if (RodzinaEMBER(AP.TypZasilacza))
        RenderujPP(AP);
}

void TSchemat::RenderujOgolny(const TPodglad &AP)
{
    const quint32 a = AP.BladAlarm;
    // Stored before RozmiarRoli runs below, which picks the font size of the mains text from it;
    // Przetlumacz reads it later as well.
    FSiec = AP.WejAC;
    TElementSchematu &ac = FE[ePlAC];
    ac.Tekst = AP.WejAC ? QStringLiteral("OK") : tr("BRAK!");
    ac.Kolor = AP.WejAC ? koZielony : koCzerwony;
    ac.Czcionka = RozmiarRoli(ePanelPodglad, rcSiec);
    // The blink phase and the stale appearance hide this caption, so it has to be shown again
    // here.
    ac.NapisWidoczny = true;

    FE[ePlWejEXT].Kolor = FE[ePlWejEXT1].Kolor = AP.WejEXTI ? koCzerwony : koZielony;
    RenderujTamper(AP.WejTAMPER, eImgTamper, ePlTamper);
    RenderujPaski(AP, ePlAku90, ePlAku60, ePlAku30);

    FE[ePlIaux].Kolor = KolorAlarmu(a, {3, 17}, -1);
    FE[ePlUaku].Kolor = KolorAlarmu(a, {7}, 10);
    FE[ePlUaux].Kolor = KolorAlarmu(a, {8}, 12);

    for (TElement i : {eImgEPS, eImgPSU, eImgAPS, eImgEPS1, eImgPSU1, eImgAPS1})
        FE[i].Widoczny = true;
    // The last state is kept in the pictures of ePanelOC; those of ePanelWy belong to
    // PokazWyjscia, which stores the WySprzet bits in them.
    RenderujWyjscie(AP.WyjEPS, eImgEPS, ePlWyjEPS, ePlWyjEPS1);
    RenderujWyjscie(AP.WyjPSU, eImgPSU, ePlWyjPSU, ePlWyjPSU1);
    RenderujWyjscie(AP.WyjAPS, eImgAPS, ePlWyjAPS, ePlWyjAPS1);

    FE[ePlFuseAku].Kolor = Bit(a, 1) ? koCzerwony : koZielony;
    FE[ePlFuseAux].Kolor = Bit(a, 2) ? koCzerwony : koZielony;
    FE[ePlFuseAku].NaWierzchu = FE[ePlFuseAux].NaWierzchu = false;

    // the stale appearance greyed them; fresh data shows them normally again
    for (TElement e : EtykietyWeWy())
        if (e < ePanelPodgladPP)
            FE[e].Aktywny = true;
}

void TSchemat::RenderujPP(const TPodglad &AP)
{
    const quint32 a = AP.BladAlarm;
    FSiecPP = AP.WejAC;
    TElementSchematu &ac = FE[ePlACPP];
    if (AP.WejAC) {
        // From 300 V up the reading is shown as dashes. Otherwise the number replaces the
        // placeholder in the translated format, so 230.4 gives 230V and the rest of the text can
        // be translated.
        ac.Tekst = AP.Uac >= 300.0f ? tr("---V") : tr("%.0fV").replace(QLatin1String("%.0f"), QString::number(double(AP.Uac), 'f', 0));
        ac.Kolor = KolorAlarmu(a, {28}, 29);
    } else {
        ac.Tekst = tr("BRAK!");
        ac.Kolor = koCzerwony;
    }
    ac.Czcionka = RozmiarRoli(ePanelPodgladPP, rcSiec);
    ac.NapisWidoczny = true;

    FE[ePlEXTiPP].Kolor = AP.WejEXTI ? koCzerwony : koZielony;
    RenderujTamper(AP.WejTAMPER, eImgTamperPP, ePlTamperPP);
    RenderujPaski(AP, ePlAku90PP, ePlAku60PP, ePlAku30PP);

    if (Bit(a, 3) || Bit(a, 17)) {
        FE[ePlIauxPP].Kolor = FE[ePlIauxPP1].Kolor = koCzerwony;
    } else {
        FE[ePlIauxPP].Kolor = FE[ePlIauxPP1].Kolor = koZielony;
        FE[ePlIauxPP].TekstCzerwony = AP.ImaxA;
    }
    // The battery voltage uses red bits 0, 18 and 23 here, not bit 7 as in the general drawing;
    // blue is bit 10 in both.
    FE[ePlUakuPP].Kolor = KolorAlarmu(a, {0, 18, 23}, 10);
    FE[ePlTakuPP].Kolor = FE[ePlTakuPP1].Kolor = KolorAlarmu(a, {24, 25}, -1);
    FE[ePlRakuPP].Kolor = KolorAlarmu(a, {16}, -1);
    FE[ePlUaux1PP].Kolor = KolorAlarmu(a, {8}, 12);
    FE[ePlUaux2PP].Kolor = FE[ePlUaux2PP1].Kolor = KolorAlarmu(a, {21}, 22);
    if (Bit(a, 5)) {
        FE[ePlUcnvPP].Kolor = koCzerwony;
        if (AP.TypZasilacza == tzEMBER)
            FE[ePlUoutPP].Kolor = koCzerwony;
    } else {
        FE[ePlUcnvPP].Kolor = FE[ePlUoutPP].Kolor = koZielony;
    }

    for (TElement i : {eImgEPSPP, eImgPSUPP, eImgAPSPP, eImgAlarmPP, eImgAlarmPP1, eImgEXToPP,
                       eImgEPSPP1, eImgPSUPP1, eImgAPSPP1})
        FE[i].Widoczny = true;
    RenderujWyjscie(AP.WyjEPS, eImgEPSPP, ePlWyjEPSPP, ePlWyjEPSPP1);
    RenderujWyjscie(AP.WyjPSU, eImgPSUPP, ePlWyjPSUPP, ePlWyjPSUPP1);
    RenderujWyjscie(AP.WyjAPS, eImgAPSPP, ePlWyjAPSPP, ePlWyjAPSPP1);

    TElementSchematu &al = FE[eImgAlarmPP];
    bool zmiana = false;
    if (AP.WyjALARM && al.Stan != 1) {
        FE[ePlWyjAlarmPP].Kolor = FE[ePlWyjAlarmPP1].Kolor = koZielony;
        al.Stan = FE[eImgAlarmPP1].Stan = 1;
        zmiana = true;
    } else if (!AP.WyjALARM && al.Stan != 0) {
        FE[ePlWyjAlarmPP].Kolor = FE[ePlWyjAlarmPP1].Kolor = koCzerwony;
        al.Stan = FE[eImgAlarmPP1].Stan = 0;
        zmiana = true;
    }
    // The pictures are sized when the state changes, and the first render after stale data counts
    // as a change because the state is then -1. The type and version come from the reply just
    // drawn.
    if (zmiana) {
        FTypAlarmu = AP.TypZasilacza;
        FWersjaAlarmu = AP.WersjaPS;
        UstawSzerokoscAlarmu();
    }

    FE[ePlFuseAkuPP].Kolor = Bit(a, 1) ? koCzerwony : koZielony;
    FE[ePlFuseAux1PP].Kolor = Bit(a, 2) ? koCzerwony : koZielony;
    FE[ePlFuseAux2PP].Kolor = Bit(a, 19) ? koCzerwony : koZielony;
    for (TElement f : {ePlFuseAkuPP, ePlFuseAux1PP, ePlFuseAux2PP})
        FE[f].NaWierzchu = false;

    for (TElement e : EtykietyWeWy())
        if (e > ePanelPodgladPP)
            FE[e].Aktywny = true;
}

// Second half of the blink: it hides or raises parts that the next RenderujStan restores, so it
// has to alternate with the render and use the same record.
void TSchemat::FazaMrugania(const TPodglad &AP)
{
    const quint32 a = AP.BladAlarm;
    if (AP.TypZasilacza == tzGARNET) {
        if (!AP.WejAC && !AP.WyjEPS)
            FE[ePlAC].NapisWidoczny = false;
        MrugnijPaski(AP, ePlAku90, ePlAku60, ePlAku30);
        if (Bit(a, 1))
            FE[ePlFuseAku].NaWierzchu = true;
        if (Bit(a, 2))
            FE[ePlFuseAux].NaWierzchu = true;
    } else if (RodzinaEMBER(AP.TypZasilacza)) {
        if (!AP.WejAC && !AP.WyjEPS)
            FE[ePlACPP].NapisWidoczny = false;
        MrugnijPaski(AP, ePlAku90PP, ePlAku60PP, ePlAku30PP);
        if (Bit(a, 1))
            FE[ePlFuseAkuPP].NaWierzchu = true;
        if (Bit(a, 2))
            FE[ePlFuseAux1PP].NaWierzchu = true;
        if (Bit(a, 19))
            FE[ePlFuseAux2PP].NaWierzchu = true;
    }
}

// Draws the switched outputs from WySprzet, bits 0 to 2 for EPS, PSU and APS. A caption offers the
// opposite of the present state: the value 5 gives EPS and APS wył. and PSU zał. The -1 after
// stale data makes the cleared captions appear again.
void TSchemat::PokazWyjscia(const TPodglad &AP)
{
    const TElement btn[] = {eBtnEPS, eBtnPSU, eBtnAPS};
    const TElement img[] = {eImgEPS1, eImgPSU1, eImgAPS1};
    for (int k = 0; k < 3; ++k) {
        FE[btn[k]].Aktywny = true;
        const int bit = (AP.WySprzet >> k) & 1;
        if (FE[img[k]].Stan != bit) {
            FE[img[k]].Stan = bit;
            FE[btn[k]].Tekst = bit ? tr("wył.") : tr("zał.");
        }
    }
}

void TSchemat::PokazWyjsciaPP(const TPodglad &AP)
{
    for (TElement b : {eBtnEPSPP, eBtnPSUPP, eBtnAPSPP})
        FE[b].Aktywny = true;
    // Other variants may switch EXTo only when the reply grants access to the settings; mzSterWy
    // may in any case.
    FE[eBtnEXToPP].Aktywny = AP.DostepDoNastaw || AP.Mutacja == mzSterWy;
    // Unlike EPS, PSU and APS, an active EXTo is shown in red and an inactive one in green.
    const int ext = AP.WyjEXTO ? 1 : 0;
    if (FE[eImgEXToPP].Stan != ext) {
        FE[eImgEXToPP].Stan = ext;
        FE[ePlEXToPP].Kolor = ext ? koCzerwony : koZielony;
        FE[eBtnEXToPP].Tekst = ext ? tr("Wyłącz") : tr("Załącz");
    }
    const TElement btn[] = {eBtnEPSPP, eBtnPSUPP, eBtnAPSPP};
    const TElement img[] = {eImgEPSPP1, eImgPSUPP1, eImgAPSPP1};
    for (int k = 0; k < 3; ++k) {
        const int bit = (AP.WySprzet >> k) & 1;
        if (FE[img[k]].Stan != bit) {
            FE[img[k]].Stan = bit;
            FE[btn[k]].Tekst = bit ? tr("wył.") : tr("zał.");
        }
    }
}

void TSchemat::PokazAkumulator(bool APokaz)
{
    // The wires, terminals and fuse are children of the drawing and not of ePanelAKU, so hiding
    // the block alone would leave them on screen. Only the general drawing is affected.
    for (TElement e : {ePanelAKU, ePlZacisk1, ePlZacisk2, ePlDrutAku1, ePlDrutAku2, ePlFuseAku, eLbFAku,
                       eLbFAkuBAT})
        FE[e].Widoczny = APokaz;
}

void TSchemat::UstawTestAku(bool AAktywny)
{
    FE[eBtnTestAku].Aktywny = AAktywny;
    FE[eBtnTestAkuPP].Aktywny = AAktywny;
}

void TSchemat::WlaczEtykietyWartosci()
{
    for (TElement e : EtykietyWartosci())
        FE[e].Aktywny = true;
}

void TSchemat::WylaczPrzyciskiPolecen()
{
    for (TElement e : PanelePrzyciskow())
        FE[e].Aktywny = false;
}

// Gives both drawings the look of having no current data. AZTekstami extends this to the value and
// name labels; without it they stay as they are, while everything else is reset on each call.
void TSchemat::PokazNieaktualne(bool AZTekstami)
{
    if (AZTekstami) {
        for (TElement e : EtykietyWartosci()) {
            FE[e].Aktywny = false;
            if (FE[e].Rodzaj == reWartosc)
                FE[e].Kolor = koNeutralny;
        }
    }
    for (TElement e : {ePlAC, ePlACPP}) {
        FE[e].Kolor = koNeutralny;
        FE[e].TekstCzerwony = false;
        FE[e].NapisWidoczny = false;
    }
    for (TElement e : KPaski)
        FE[e].Kolor = koNeutralny;
    for (TElement e : EtykietyWeWy()) {
        FE[e].Aktywny = false;
        FE[e].Kolor = koNeutralny;
    }
    // State -1 marks the pictures as not drawn. Without it a reply equal to the last one would
    // look unchanged to the render methods, and neutral boxes and empty captions would stay.
    for (TElement e : KObrazy) {
        FE[e].Widoczny = false;
        FE[e].Stan = -1;
    }
    for (TElement e : KBezpieczniki) {
        FE[e].Kolor = koNeutralny;
        FE[e].NaWierzchu = true;
    }
    UstawTestAku(false);
    for (TElement e : PanelePrzyciskow()) {
        FE[e].Aktywny = false;
        FE[e].Tekst.clear();
    }
}

// Rewrites the captions in the active language from the states held in the pictures, since no
// preview record is passed in. State 0 gives the text for switching on, as in PokazWyjscia.
void TSchemat::Przetlumacz()
{
    const std::pair<TElement, TElement> wy[] = {{eBtnEPS, eImgEPS1}, {eBtnPSU, eImgPSU1}, {eBtnAPS, eImgAPS1},
                                                {eBtnEPSPP, eImgEPSPP1}, {eBtnPSUPP, eImgPSUPP1},
                                                {eBtnAPSPP, eImgAPSPP1}};
    // A button whose image was never drawn (stale data) keeps its empty caption.
    for (const auto &[b, i] : wy)
        if (FE[i].Stan >= 0)
            FE[b].Tekst = FE[i].Stan == 0 ? tr("zał.") : tr("wył.");
    if (FE[eImgEXToPP].Stan >= 0)
        FE[eBtnEXToPP].Tekst = FE[eImgEXToPP].Stan == 0 ? tr("Załącz") : tr("Wyłącz");
    FE[eBtnTestAku].Tekst = tr("Test");
    FE[eBtnTestAkuPP].Tekst = tr("Test");
    // An empty text means no render has run yet and must stay empty. With mains present the
    // general drawing shows OK, which has no translation.
    if (!FSiec && !FE[ePlAC].Tekst.isEmpty())
        FE[ePlAC].Tekst = tr("BRAK!");
    if (!FSiecPP && !FE[ePlACPP].Tekst.isEmpty())
        FE[ePlACPP].Tekst = tr("BRAK!");
}
