// The schematic model: integer scaling, the aspect rule, wire thickness, layout per family
// and variant, font sizes, state colours, battery bars, blink phase, stale look, symbols.
#include "Schemat.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic and state rules of TSchemat without opening a window: previews are built
// by hand, passed to Uloz and RenderujStan, and the resulting rectangles, fonts, colours and texts
// are read back. Geometry runs from the design table (Projekt) through the positions recorded per
// container (Skala) to the rectangle scaled for a window size (Prostokat after FormResize). Uloz
// picks the drawing and its blocks; RenderujStan, FazaMrugania and PokazNieaktualne then modify
// the same elements, so the order of calls inside a test matters. Garnet and Ember supply
// fault-free baseline previews for the two drawings.
TPodglad Garnet()
{
    TPodglad p;
    p.TypZasilacza = tzGARNET;
    p.WersjaPS = 20;
    p.WejAC = true;
    // 13.6 V is above the 12.45 V that the top bar needs for this family, so the three battery
    // bars are lit until a test lowers the voltage or sets the battery fuse bit.
    p.Uaku = 13.6f;
    return p;
}

// Baseline for the PP drawing. The default version 20 is the first one tested at which tzEMBER
// shows its alarm output as a relay; version 19 still gets the other symbol, so changing the
// default would shift the alarm symbol's width too.
TPodglad Ember(TTypZasilacza AT = tzEMBER, TMutacjaZasilacza AM = mzStd, quint16 AW = 20)
{
    TPodglad p;
    p.TypZasilacza = AT;
    p.Mutacja = AM;
    p.WersjaPS = AW;
    p.WejAC = true;
    p.Uac = 230;
    p.WersjaU = 1;
    p.Uaku = 27.3f;
    // At 20 degrees the temperature correction is zero, so the battery thresholds apply unchanged.
    // A test of the correction has to set another value.
    p.Taku = 20;
    return p;
}

// Linear search for the entry of one element in a container's recorded positions. The result
// refers into AS, so it must not be kept across a call to Uloz, which rewrites recorded geometry
// when the layout changes.
const TPozycja &Poz(const TSkala &AS, TElement AE)
{
    for (const TPozycja &p : AS.Pozycja)
        if (p.Element == AE)
            return p;
    // Static, because the function returns a reference and a plain local would be gone by then.
    // ADD_FAILURE marks the test as failed but lets it run on, so the caller still needs an object
    // to read from.
    static TPozycja brak;
    ADD_FAILURE() << "element " << AE << " not recorded";
    return brak;
}

// Gives the recorded position, before scaling to a window: the value that stays the same over
// resizes, unlike Prostokat.
QRect Rekord(const TSkala &AS, TElement AE)
{
    const TPozycja &p = Poz(AS, AE);
    return QRect(p.StartLeft, p.StartTop, p.StartWidth, p.StartHeight);
}

} // namespace

TEST(SchematSkala, ZaokraglenieCalkowite)
{
    // SkalujWymiar gives C * Start / S rounded to the nearest integer, with halves going up: 600 *
    // 52 / 320 = 97.5 becomes 98. Plain integer division would return 97 here, and would shrink a
    // 3-pixel wire to 2 at 300 / 320.
    struct { int C, Start, S, Wynik; } przypadki[] = {
        {832, 90, 416, 180},  // exact
        {600, 52, 320, 98},   // 97.5 rounds up
        {600, 53, 320, 99},   // 99.375 down
        {300, 5, 320, 5},     // 4.6875
        {300, 3, 320, 3},     // 2.8125: a 3-pixel wire stays 3 pixels
        {3, 1, 2, 2},         // 1.5 rounds up
        {1, 1, 2, 1},
        {416, 416, 416, 416}, // the recorded size is the identity
        {0, 100, 416, 0},
    };
    for (const auto &c : przypadki)
        EXPECT_EQ(SkalujWymiar(c.C, c.Start, c.S), c.Wynik) << c.C << " " << c.Start << " " << c.S;
}

TEST(SchematSkala, ProporcjaOkna416na300)
{
    // A margin of 4 pixels is taken off both sides first, then the 416:300 shape is fitted into
    // the rest. For 836 x 704 that leaves 832 x 700; the height would allow a width of 970, so the
    // width 832 decides and the height becomes 832 * 300 / 416 = 600. For 2 x 2 the remainder is
    // negative and is clamped to 0.
    struct { QSize Tlo, Schemat; } przypadki[] = {
        {QSize(836, 704), QSize(832, 600)}, // width decides: 700*416/300 = 970 is not below 832
        {QSize(1004, 304), QSize(416, 300)}, // height decides
        {QSize(420, 304), QSize(416, 300)},  // 300*416/300 = 416 is not below 416
        {QSize(421, 304), QSize(416, 300)},
        {QSize(2, 2), QSize(0, 0)},          // never negative
    };
    for (const auto &c : przypadki)
        EXPECT_EQ(TSchemat::RozmiarSchematu(c.Tlo), c.Schemat) << c.Tlo.width() << "x" << c.Tlo.height();
}

// Wires are 5 pixels thick in the design table, but are recorded 3 thick and shifted by one pixel,
// which keeps their centre line. Scaling starts from this recorded geometry, so the thinning must
// happen before any size is computed.
TEST(SchematSkala, GruboscDrutuWZapisanejGeometrii)
{
    TSchemat s;
    const TSkala &g = s.Skala(ePanelPodglad);
    EXPECT_EQ(Rekord(g, ePlDrut1), QRect(90, 53, 248, 3)); // 5 high: one pixel down, 3 high
    EXPECT_EQ(Rekord(g, ePlDrut2), QRect(90, 103, 248, 3));
    // A vertical wire is thinned across its width instead: left 154 becomes 155 and width 5
    // becomes 3, while top and height stay.
    EXPECT_EQ(Rekord(g, ePlDrutAku1), QRect(155, 123, 3, 86));
    // The fuse lies on the wire but keeps its design size of 21 x 42; the thinning must pick out
    // wires, not everything in the battery path.
    EXPECT_EQ(Rekord(g, ePlFuseAku), QRect(146, 144, 21, 42));
    EXPECT_EQ(Rekord(g, eLbFAku), TSchemat::Projekt(eLbFAku)); // labels are no wires
    const TSkala &pp = s.Skala(ePanelPodgladPP);
    EXPECT_EQ(Rekord(pp, ePlDr1PP), QRect(88, 47, 257, 3));
    // The design has this wire at 37, 103. Besides the usual pixel down it goes one to the right,
    // to 38, which keeps its left end level with the vertical lead ePanelAkuDrut1PP that moves
    // from 37 to 38 as well.
    EXPECT_EQ(Rekord(pp, ePlDrut1PP), QRect(38, 104, 305, 3)); // also moved right
    EXPECT_EQ(Rekord(pp, ePlDrut2PP), QRect(106, 133, 64, 3));
    EXPECT_EQ(Rekord(pp, ePanel1PP), QRect(263, 75, 85, 3));
    EXPECT_EQ(Rekord(pp, ePanelAkuDrut1PP), QRect(38, 105, 3, 44));
    // the drawing at its design size shows the recorded geometry
    EXPECT_EQ(s.Prostokat(ePlDrut1), QRect(90, 53, 248, 3));
    // Before the first FormResize the drawing has its design height of 320, not the 300 that the
    // 416:300 rule gives for a window. Scaling therefore uses different ratios across and down.
    EXPECT_EQ(s.Prostokat(ePanelPodglad).size(), QSize(416, 320));
}

TEST(SchematSkala, FormResizeSkalujeSchematIBloki)
{
    TSchemat s;
    s.Uloz(Garnet());
    s.FormResize(QSize(836, 704));
    // 836 x 704 gives a drawing of 832 x 600; the leftover 4 and 104 pixels are split evenly,
    // hence the offset 2, 52.
    EXPECT_EQ(s.Prostokat(ePanelPodglad), QRect(2, 52, 832, 600)); // centred
    // Width scales by 832 / 416 = 2 and height by 600 / 320 = 1.875: from 12, 32, 82 x 94 come 24,
    // 60, 164 and 176.25, rounded to 176.
    EXPECT_EQ(s.Prostokat(ePanelAC), QRect(24, 60, 164, 176));
    // Starts from the thinned wire: top 53 * 1.875 = 99.375 gives 99, and height 3 * 1.875 = 5.625
    // gives 6.
    EXPECT_EQ(s.Prostokat(ePlDrut1), QRect(180, 99, 496, 6));
    // a block's children scale with the block's own recorded size: PlAC 8,40,66,30 in 82 x 94
    EXPECT_EQ(s.Prostokat(ePlAC), QRect(16, 75, 132, 56));
    // bars fill their frames inside a 2-pixel border
    const QRect rama = s.Prostokat(eRmAku90);
    EXPECT_EQ(s.Prostokat(ePlAku90), QRect(2, 2, rama.width() - 4, rama.height() - 4));
    // back to a small window: computed from the design again, not from the last size
    s.FormResize(QSize(420, 304));
    EXPECT_EQ(s.Prostokat(ePanelPodglad), QRect(2, 2, 416, 300));
    EXPECT_EQ(s.Prostokat(ePanelAC), QRect(12, 30, 82, 88));
    // Top 53 * 300 / 320 = 49.7 gives 50 and the height 2.8 gives 3. Scaling the previous 6-pixel
    // wire instead would pile up rounding errors with every resize.
    EXPECT_EQ(s.Prostokat(ePlDrut1), QRect(90, 50, 248, 3));
}

TEST(SchematSkala, CzcionkiPanelResize)
{
    // Font sizes come from the size of the whole drawing, not of the single label, using integer
    // division. At 832 x 600 the height gives the size of the value boxes and the width gives that
    // of captions and buttons.
    TSchemat s;
    s.Uloz(Garnet());
    s.FormResize(QSize(836, 704)); // 832 x 600
    EXPECT_EQ(s.E(ePlUaku).Czcionka, 28);       // H div 21
    EXPECT_EQ(s.E(ePlUaku).Margines, 4);        // H div 140
    EXPECT_EQ(s.E(ePlWyjEPS).Czcionka, 28);
    EXPECT_EQ(s.E(ePlWejEXT).Czcionka, 28);
    EXPECT_EQ(s.E(eLbTyp).Czcionka, 26);        // W div 32
    EXPECT_EQ(s.E(eLabelNazwa).Czcionka, 26);
    EXPECT_EQ(s.E(eLbGARNET).Czcionka, 26);
    EXPECT_EQ(s.E(eLbACBlok).Czcionka, 22);     // W div 37
    EXPECT_EQ(s.E(eLbFAku).Czcionka, 22);
    // Both divisions truncate in turn: 832 div 37 = 22, then 22 * 8 div 11 = 16. Merging them into
    // one division can give a different size at other widths.
    EXPECT_EQ(s.E(eLbFAkuBAT).Czcionka, 16);    // (W div 37) * 8 div 11
    EXPECT_EQ(s.E(ePlTamper).Czcionka, 18);     // W div 44
    EXPECT_EQ(s.E(eBtnEPS).Czcionka, 20);       // W div 40
    EXPECT_EQ(s.E(eBtnTestAku).Czcionka, 20);
    // The mains box has two font sizes, and its text decides between them. Right after Uloz and
    // FormResize nothing has been rendered, so the small size applies.
    EXPECT_EQ(s.E(ePlAC).Czcionka, 18);         // no "OK" shown yet: the TAMPER size
    // Rendering alone must change the font; no resize follows before the check.
    s.RenderujStan(Garnet());
    EXPECT_EQ(s.E(ePlAC).Czcionka, 28);         // "OK": the EXT size
    s.FormResize(QSize(420, 304));              // and it keeps that rule on a resize
    EXPECT_EQ(s.E(ePlAC).Czcionka, 300 / 21);
}

TEST(SchematSkala, CzcionkiIPrzewodyPanelPPResize)
{
    TSchemat s;
    s.Uloz(Ember());
    s.FormResize(QSize(836, 704));
    // This drawing is 446 wide in the design but is fitted to the same 416:300 shape, so the
    // window gives it 832 x 600 too, and font sizes match those of the other drawing where the
    // divisors are the same.
    EXPECT_EQ(s.Prostokat(ePanelPodgladPP).size(), QSize(832, 600));
    EXPECT_EQ(s.E(ePlUakuPP).Czcionka, 28);
    EXPECT_EQ(s.E(ePlWyjAlarmPP).Czcionka, 28);
    EXPECT_EQ(s.E(ePlEXTiPP).Czcionka, 28);
    EXPECT_EQ(s.E(eLbTypPP).Czcionka, 26);
    EXPECT_EQ(s.E(eLbEMBER).Czcionka, 26);
    EXPECT_EQ(s.E(eLbAux1Wiersz).Czcionka, 20); // W div 40
    EXPECT_EQ(s.E(eLbCNVPP).Czcionka, 20);
    EXPECT_EQ(s.E(eLbOUTPP).Czcionka, 20);
    EXPECT_EQ(s.E(eBtnEXToPP).Czcionka, 20);
    EXPECT_EQ(s.E(eLbFAkuPP).Czcionka, 20);
    EXPECT_EQ(s.E(eLbFAux1PPAUX).Czcionka, 14); // (W div 40) * 8 div 11
    EXPECT_EQ(s.E(ePlTamperPP).Czcionka, 18);
    // Each battery lead starts 2 pixels below the top of its wire, and the corner piece fills the
    // wire's height less 4. At this size the 3-pixel wire is scaled to 6, so the corner is 2 high.
    for (auto [lead, drut, rog] : {std::tuple{ePanelAkuDrut1PP, ePlDrut1PP, ePanelRog1PP},
                                   std::tuple{ePanelAkuDrut2PP, ePlDrut2PP, ePanelRog2PP}}) {
        EXPECT_EQ(s.Prostokat(lead).top(), s.Prostokat(drut).top() + 2);
        EXPECT_EQ(s.Prostokat(rog).height(), std::max(0, s.Prostokat(drut).height() - 4));
    }
    s.FormResize(QSize(420, 304));
    // Here the wire is 3 high, so the height less 4 would be -1; it is clamped to 0 and the corner
    // disappears.
    EXPECT_EQ(s.Prostokat(ePanelRog1PP).height(), 0); // a 3-pixel wire: never below 0
}

// Which blocks each family and variant shows.
TEST(SchematUklad, BlokiWedlugRodzinyIOdmiany)
{
    // One row per layout. Widoczne is checked together with the containers around the element,
    // while Ukryte looks at the element's own flag, so a block must be switched off itself and not
    // merely sit in a hidden parent.
    struct TPrzypadek
    {
        const char *Opis;
        TTypZasilacza Typ;
        TMutacjaZasilacza Mutacja;
        quint16 Wersja;
        TElement Schemat;
        QVector<TElement> Widoczne, Ukryte;
    };
    const TPrzypadek przypadki[] = {
        {"GARNET std v2.9", tzGARNET, mzStd, 29, ePanelPodglad,
         {ePanelOC, ePanelWejscia, eLabelNazwa, eLbGARNET, ePanelAKU}, {ePanelWy, ePanelLed, ePanelWejscia1, eLbCNV, ePlUcnv}},
        {"GARNET SterWy v3.0", tzGARNET, mzSterWy, 30, ePanelPodglad,
         {ePanelWy, ePanelLed, ePanelWejscia1}, {ePanelOC, ePanelWejscia}},
        {"EMBER std", tzEMBER, mzStd, 20, ePanelPodgladPP,
         {ePanelOCPP, ePanelAUXPP, eLabelNazwaPP, ePanel1PP, ePlFuseAux2PP, ePlTakuPP, eLbEMBER},
         {ePanelWyPP, ePanelLedPP, ePanelAlarmPP, ePanelAUXPP1, ePanelTemp, ePlUcnvPP, eLbCNVPP, ePlUoutPP}},
        {"EMBER SterWy", tzEMBER, mzSterWy, 20, ePanelPodgladPP,
         {ePanelWyPP, ePanelLedPP, ePanelAlarmPP, ePanelAUXPP}, {ePanelOCPP, ePanelAUXPP1}},
        {"EMBER 48V", tzEMBER, mz48V, 20, ePanelPodgladPP,
         {ePanelAUXPP1, ePanelTemp, ePanelOCPP},
         {ePanelAUXPP, ePlTakuPP, eLbTWierszAku, eLabelNazwaPP, ePanel1PP, ePanel2PP, ePlFuseAux1PP,
          ePlFuseAux2PP, eLbFAux1PP, eLbFAux1PPAUX, eLbFAux2PP, eLbFAux2PPAUX, ePanelWyPP}},
        {"EMBERa std", tzEMBERa, mzStd, 12, ePanelPodgladPP, {ePlUcnvPP, eLbCNVPP, ePanelOCPP}, {ePlUoutPP}},
        {"QUILL", tzQUILL, mzStd, 10, eBrak, {}, {}},
        {"TAVOR", tzTAVOR, mzSterWy, 10, eBrak, {}, {}},
    };
    for (const TPrzypadek &c : przypadki) {
        TSchemat s;
        // The window size is set before a layout is chosen. Uloz has to apply that size itself,
        // which the 832 x 600 check at the end of the loop confirms for rows with a drawing.
        s.FormResize(QSize(836, 704));
        s.Uloz(c.Typ, c.Mutacja, c.Wersja);
        EXPECT_EQ(s.PokazanySchemat(), c.Schemat) << c.Opis;
        for (TElement e : c.Widoczne)
            EXPECT_TRUE(s.WidocznyCalkiem(e)) << c.Opis << ": " << e;
        for (TElement e : c.Ukryte)
            EXPECT_FALSE(s.E(e).Widoczny) << c.Opis << ": " << e;
        if (c.Schemat != eBrak) {
            EXPECT_EQ(s.Prostokat(c.Schemat).size(), QSize(832, 600)) << c.Opis;
        }
    }
}

TEST(SchematUklad, WejsciaPPWedlugUkladu)
{
    TSchemat s;
    // At this window size the drawing is 416 x 300. The expectations below mostly read recorded
    // positions, which do not depend on it.
    s.FormResize(QSize(420, 304));
    s.Uloz(tzEMBER, mzStd, 20);
    // The design table holds the mzSterWy place of this block, 142, 159, 129 x 150. The standard
    // layout replaces the recorded position, and it is the recorded value that later scaling
    // reads.
    EXPECT_EQ(Rekord(s.Skala(ePanelPodgladPP), ePanelWejsciaPP), QRect(147, 180, 140, 129));
    // The block's own recorded width must follow its new size. It is the divisor for the children,
    // so leaving 129 here would stretch them by 140 / 129.
    EXPECT_EQ(s.Skala(ePanelWejsciaPP).StartWidth, 140);
    EXPECT_EQ(Poz(s.Skala(ePanelWejsciaPP), eImgEXToPP).StartLeft, 10);
    EXPECT_EQ(Poz(s.Skala(ePanelWejsciaPP), eImgEXToPP).StartWidth, 58);
    EXPECT_EQ(Poz(s.Skala(ePanelWejsciaPP), eImgTamperPP).StartLeft, 12);
    // the other children keep their place inside the block
    EXPECT_EQ(Rekord(s.Skala(ePanelWejsciaPP), ePlEXToPP), TSchemat::Projekt(ePlEXToPP));

    // Going back must restore the design values of block and symbols, not just shift them; the
    // symbol returns to left 4 and width 56.
    s.Uloz(tzEMBER, mzSterWy, 20);
    EXPECT_EQ(Rekord(s.Skala(ePanelPodgladPP), ePanelWejsciaPP), QRect(142, 159, 129, 150));
    EXPECT_EQ(Poz(s.Skala(ePanelWejsciaPP), eImgEXToPP).StartLeft, 4);
    EXPECT_EQ(Poz(s.Skala(ePanelWejsciaPP), eImgEXToPP).StartWidth, 56);
    EXPECT_EQ(Poz(s.Skala(ePanelWejsciaPP), eImgTamperPP).StartLeft, 4);
    EXPECT_EQ(s.Prostokat(ePanelPodgladPP).size(), QSize(416, 300)); // laid out for the window again

    // 48 V and back: the standard AUX block, name line and fuses return
    s.Uloz(tzEMBER, mz48V, 20);
    s.Uloz(tzEMBERa, mzStd, 20);
    for (TElement e : {ePanelAUXPP, eLabelNazwaPP, ePlFuseAux1PP, ePlTakuPP, ePanelOCPP})
        EXPECT_TRUE(s.E(e).Widoczny) << e;
    for (TElement e : {ePanelAUXPP1, ePanelTemp, ePanelWyPP})
        EXPECT_FALSE(s.E(e).Widoczny) << e;
    // switching layouts many times leaves the recorded wire geometry where it was
    const QRect drut = Rekord(s.Skala(ePanelPodgladPP), ePlDrut1PP);
    // Thinning must be applied once to the design geometry. Repeating it on the recorded value at
    // each switch would take the wire from 3 to 1 pixel and move it further each time.
    for (int i = 0; i < 3; ++i) {
        s.Uloz(tzEMBER, mzSterWy, 20);
        s.Uloz(tzEMBER, mzStd, 20);
    }
    EXPECT_EQ(Rekord(s.Skala(ePanelPodgladPP), ePlDrut1PP), drut);

    // a family without a schematic brings the fire-protection one to its standard layout
    s.Uloz(tzEMBER, mzSterWy, 20);
    // With no drawing to show, the PP layout is still reset to standard, so the earlier mzSterWy
    // blocks do not linger in the hidden panel.
    s.Uloz(tzBRISK, mzStd, 20);
    EXPECT_EQ(s.PokazanySchemat(), eBrak);
    EXPECT_TRUE(s.E(ePanelOCPP).Widoczny);
    EXPECT_EQ(Rekord(s.Skala(ePanelPodgladPP), ePanelWejsciaPP), QRect(147, 180, 140, 129));
}

TEST(SchematUklad, ProjektMiesciSieWRodzicu)
{
    // every element's design rectangle lies inside its container (a typo in the table shows here)
    TSchemat s;
    for (int i = 0; i < eLiczbaElementow; ++i) {
        const TElement e = TElement(i);
        const TElement r = s.E(e).Rodzic;
        // Elements are looked up by their number, so each entry must carry the id of its own
        // position; an entry inserted out of order fails here. The check comes before the skip, so
        // top-level elements and terminals are covered as well.
        EXPECT_EQ(s.E(e).Id, e);
        if (r == eBrak || s.E(e).Rodzaj == reZacisk)
            continue;
        // Child coordinates are relative to the container, so its rectangle is moved to the
        // origin. Touching the edge counts as inside.
        const QRect k(QPoint(0, 0), TSchemat::Projekt(r).size());
        EXPECT_TRUE(k.contains(TSchemat::Projekt(e))) << "element " << i;
    }
}

TEST(SchematAku, KorektaTemperaturyIPaski)
{
    {
        TPodglad p = Ember();
        p.Uaku = 25.9f;
        p.Taku = 30;
        // The threshold is 24.95 V at 20 degrees and drops by 0.04 V for each degree above: at 30
        // degrees 24.95 - 10 * 0.04 = 24.55. The 40 degree limit gives 24.15, and -5 raises it by
        // 25 * 0.04 = 1.0.
        EXPECT_FLOAT_EQ(KorektaTemperatury(ProgAku(3, 1), p), 24.55f);
        EXPECT_EQ(PaskiAku(p), (TPaskiAku{true, true, true}));
        p.Taku = 50; // limited to 40
        EXPECT_FLOAT_EQ(KorektaTemperatury(ProgAku(3, 1), p), 24.15f);
        // Two different limits meet here: -20 is still a reading and is clamped to -5, while -30
        // counts as no reading and leaves the threshold alone. The same happens at 81.
        p.Taku = -30; // below -20 the sensor is not believed
        EXPECT_FLOAT_EQ(KorektaTemperatury(ProgAku(3, 1), p), 24.95f);
        p.Taku = -20; // limited to -5
        EXPECT_FLOAT_EQ(KorektaTemperatury(ProgAku(3, 1), p), 24.95f + 1.0f);
        p.Taku = 81;
        EXPECT_FLOAT_EQ(KorektaTemperatury(ProgAku(3, 1), p), 24.95f);
        p.Taku = 30;
        p.Mutacja = mz48V;
        EXPECT_FLOAT_EQ(KorektaTemperatury(ProgAku(3, 2), p), 49.15f);
        p.Mutacja = mzStd;
        p.WersjaU = 2;
        // At the same 30 degrees, mzStd with WersjaU 2 gets a threshold 0.8 V below the mz48V one:
        // ten degrees at 0.08 V, twice the step used for WersjaU 1.
        EXPECT_FLOAT_EQ(KorektaTemperatury(ProgAku(3, 2), p), 49.15f - 0.8f);
    }
    // Results are listed from the top bar down. Thresholds are strict, so a voltage equal to one
    // leaves its bar dark. With WejLB set, other thresholds apply and the lowest bar stays lit
    // even at 11.0 V, whereas the battery fuse bit clears the three bars at any voltage.
    struct { const char *Opis; float U; bool LB; quint32 Alarm; TPaskiAku Wynik; } garnet[] = {
        {"12.50 V above T3", 12.50f, false, 0, {true, true, true}},
        {"12.45 V exactly T3", 12.45f, false, 0, {false, true, true}},
        {"11.45 V exactly T4", 11.45f, false, 0, {false, false, true}},
        {"10.45 V exactly T5", 10.45f, false, 0, {false, false, false}},
        {"LB above T1", 13.5f, true, 0, {true, true, true}},
        {"LB between T2 and T1", 13.0f, true, 0, {false, true, true}},
        {"LB below T2", 11.0f, true, 0, {false, false, true}},
        {"battery fuse blown", 13.5f, false, 1u << 1, {false, false, false}},
    };
    for (const auto &c : garnet) {
        TPodglad p = Garnet();
        p.Uaku = c.U;
        p.WejLB = c.LB;
        p.BladAlarm = c.Alarm;
        // Falling thresholds at high temperature would light the top bar at exactly 12.45 V, so a
        // correction applied here by mistake breaks the T3 row.
        p.Taku = 40; // no correction for this family
        EXPECT_EQ(PaskiAku(p), c.Wynik) << c.Opis;
    }
    // In the blink phase the highest lit bar goes dark and those below stay. At 13.0 V the middle
    // and bottom bars are lit, so the bottom one remains; at 11.0 V nothing does.
    struct { float U; TPaskiAku Mrug; } mrug[] = {
        {13.5f, {false, true, true}},  // full: the top bar blinks
        {13.0f, {false, false, true}}, // the middle one
        {11.0f, {false, false, false}},
    };
    for (const auto &c : mrug) {
        TPodglad p = Garnet();
        p.WejLB = true;
        p.Uaku = c.U;
        EXPECT_EQ(PaskiAkuMrugniecie(p), c.Mrug) << c.U;
    }
    TPodglad p = Garnet();
    p.Uaku = 13.5f;
    EXPECT_EQ(PaskiAkuMrugniecie(p), PaskiAku(p)); // without LB nothing blinks
}

TEST(SchematStan, KoloryWedlugBitowAlarmu)
{
    struct TPrzypadek
    {
        const char *Opis;
        TPodglad P;
        TElement E;
        TKolor Kolor;
    };
    // Both lambdas start from a baseline and replace the alarm word, so a row states its bits in
    // full and nothing else differs.
    auto g = [](quint32 a) { TPodglad p = Garnet(); p.BladAlarm = a; return p; };
    auto e = [](quint32 a, TTypZasilacza t = tzEMBER) { TPodglad p = Ember(t); p.BladAlarm = a; return p; };
    TPodglad bezSieci = Garnet();
    bezSieci.WejAC = false;
    TPodglad ext = Ember();
    ext.WejEXTI = true;
    // Red stands for a fault and blue for a milder deviation; where both bits are set, red wins,
    // as for bits 7 and 10. One bit may colour several elements, and its meaning may depend on the
    // family: bit 5 turns ePlUoutPP red for tzEMBER but leaves it green for tzEMBERa.
    const TPrzypadek przypadki[] = {
        {"mains", Garnet(), ePlAC, koZielony},
        {"no mains", bezSieci, ePlAC, koCzerwony},
        {"Iaux bit 3", g(1u << 3), ePlIaux, koCzerwony},
        {"Iaux bit 17", g(1u << 17), ePlIaux, koCzerwony},
        {"Iaux clear", g(0), ePlIaux, koZielony},
        {"Uaku bit 7", g(1u << 7), ePlUaku, koCzerwony},
        {"Uaku bit 10", g(1u << 10), ePlUaku, koNiebieski},
        {"Uaku bits 7+10", g((1u << 7) | (1u << 10)), ePlUaku, koCzerwony},
        {"Uaux bit 8", g(1u << 8), ePlUaux, koCzerwony},
        {"Uaux bit 12", g(1u << 12), ePlUaux, koNiebieski},
        {"fuse BAT", g(1u << 1), ePlFuseAku, koCzerwony},
        {"fuse AUX", g(1u << 2), ePlFuseAux, koCzerwony},
        {"fuse AUX intact", g(1u << 1), ePlFuseAux, koZielony},
        {"bars with blown fuse", g(1u << 1), ePlAku30, koNeutralny},
        {"bars charged", g(0), ePlAku90, koBursztynowy},
        {"PP mains bit 28", e(1u << 28), ePlACPP, koCzerwony},
        {"PP mains bit 29", e(1u << 29), ePlACPP, koNiebieski},
        {"PP Uaku bit 0", e(1u << 0), ePlUakuPP, koCzerwony},
        {"PP Uaku bit 18", e(1u << 18), ePlUakuPP, koCzerwony},
        {"PP Uaku bit 23", e(1u << 23), ePlUakuPP, koCzerwony},
        {"PP Uaku bit 10", e(1u << 10), ePlUakuPP, koNiebieski},
        {"PP Taku bit 24", e(1u << 24), ePlTakuPP, koCzerwony},
        {"PP Taku 48V box bit 25", e(1u << 25), ePlTakuPP1, koCzerwony},
        {"PP Raku bit 16", e(1u << 16), ePlRakuPP, koCzerwony},
        {"PP Uaux1 bit 8", e(1u << 8), ePlUaux1PP, koCzerwony},
        {"PP Uaux1 bit 12", e(1u << 12), ePlUaux1PP, koNiebieski},
        {"PP Uaux2 bit 21", e(1u << 21), ePlUaux2PP, koCzerwony},
        {"PP Uaux2 48V box bit 22", e(1u << 22), ePlUaux2PP1, koNiebieski},
        {"PP Iaux bit 17", e(1u << 17), ePlIauxPP1, koCzerwony},
        {"PP converter bit 5", e(1u << 5), ePlUcnvPP, koCzerwony},
        {"PP output bit 5 EMBER", e(1u << 5), ePlUoutPP, koCzerwony},
        {"PP output bit 5 EMBERa", e(1u << 5, tzEMBERa), ePlUoutPP, koZielony},
        {"PP fuse AUX2 bit 19", e(1u << 19), ePlFuseAux2PP, koCzerwony},
        {"PP fuse AUX1 bit 2", e(1u << 2), ePlFuseAux1PP, koCzerwony},
        {"PP EXTi", ext, ePlEXTiPP, koCzerwony},
        {"PP alarm output clear", e(0), ePlWyjAlarmPP1, koCzerwony},
    };
    for (const TPrzypadek &c : przypadki) {
        // A new model per row, since elements keep their colours between renderings and an earlier
        // row could otherwise hide a missing update.
        TSchemat s;
        s.Uloz(c.P);
        // Colours are set on hidden elements too: ePlUcnvPP is not shown in the standard tzEMBER
        // layout, yet its row expects red.
        s.RenderujStan(c.P);
        EXPECT_EQ(s.E(c.E).Kolor, c.Kolor) << c.Opis;
    }
    EXPECT_EQ(KolorRGB(koZielony), 0xC0DCC0u);
    EXPECT_EQ(KolorRGB(koCzerwony), 0xFF8080u);
    EXPECT_EQ(KolorRGB(koNiebieski), 0xA6CAF0u);
    EXPECT_EQ(KolorRGB(koBursztynowy), 0xFFD000u);
}

TEST(SchematStan, TekstySieci)
{
    // The limit is tested on the raw value before rounding: 300.0 gives dashes, but 299.9 is still
    // accepted and printed as 300V. WejAC takes priority over a measured voltage, as the last row
    // shows.
    struct { bool AC; float Uac; const char *Tekst; } przypadki[] = {
        {true, 300.0f, "---V"}, {true, 299.9f, "300V"}, {true, 229.4f, "229V"}, {false, 230.0f, "BRAK!"}};
    for (const auto &c : przypadki) {
        TSchemat s;
        TPodglad p = Ember();
        p.WejAC = c.AC;
        p.Uac = c.Uac;
        s.Uloz(p);
        s.FormResize(QSize(836, 704));
        s.RenderujStan(p);
        EXPECT_EQ(s.E(ePlACPP).Tekst, QString::fromUtf8(c.Tekst)) << c.Uac;
        // A voltage text uses the large value font, the failure text the smaller tamper font: 28
        // against 18 at this window size.
        EXPECT_EQ(s.E(ePlACPP).Czcionka, c.AC ? s.E(ePlEXTiPP).Czcionka : s.E(ePlTamperPP).Czcionka);
    }
    TSchemat s;
    TPodglad p = Garnet();
    // RenderujStan is called without Uloz here; texts and colours do not depend on a layout having
    // been chosen.
    s.RenderujStan(p);
    EXPECT_EQ(s.E(ePlAC).Tekst, QStringLiteral("OK"));
    p.WejAC = false;
    s.RenderujStan(p);
    EXPECT_EQ(s.E(ePlAC).Tekst, QStringLiteral("BRAK!"));
}

TEST(SchematStan, PradGranicznyCzerwonymTekstem)
{
    TSchemat s;
    TPodglad p = Ember();
    // The current limit marks the text alone and leaves the background to the alarm bits, so the
    // box is green with red text. Clearing the flag must also take the mark away.
    p.ImaxA = true;
    s.RenderujStan(p);
    EXPECT_TRUE(s.E(ePlIauxPP).TekstCzerwony);
    EXPECT_EQ(s.E(ePlIauxPP).Kolor, koZielony);
    p.ImaxA = false;
    s.RenderujStan(p);
    EXPECT_FALSE(s.E(ePlIauxPP).TekstCzerwony);
}

TEST(SchematStan, WyjsciaITamperRysowaneTylkoPrzyZmianie)
{
    TSchemat s;
    TPodglad p = Garnet();
    p.WyjEPS = true;
    p.WejTAMPER = true;
    s.Uloz(p);
    s.RenderujStan(p);
    EXPECT_EQ(s.E(eImgEPS).Stan, 1);
    EXPECT_EQ(s.E(ePlWyjEPS).Kolor, koZielony);
    EXPECT_EQ(s.E(ePlWyjEPS1).Kolor, koZielony);
    EXPECT_EQ(s.E(eImgPSU).Stan, 0);
    EXPECT_EQ(s.E(ePlWyjPSU).Kolor, koCzerwony);
    // The tamper input works the other way round from the outputs: an active input gives the open
    // symbol, state 0, and red.
    EXPECT_EQ(s.E(eImgTamper).Stan, 0);
    EXPECT_EQ(s.E(ePlTamper).Kolor, koCzerwony);
    EXPECT_TRUE(s.E(eImgEPS).Widoczny);

    s.PokazNieaktualne(true);
    // The state -1 equals neither 0 nor 1. WyjEPS is unchanged across the stale period, so without
    // this reset the next rendering would find nothing to redraw and leave the symbol hidden.
    EXPECT_EQ(s.E(eImgEPS).Stan, -1);
    EXPECT_FALSE(s.E(eImgEPS).Widoczny);
    EXPECT_EQ(s.E(ePlWyjEPS).Kolor, koNeutralny);
    EXPECT_FALSE(s.E(ePlWyjEPS).Aktywny);
    // the first rendering after stale data redraws everything and un-greys the captions
    p.WejTAMPER = false;
    s.RenderujStan(p);
    EXPECT_EQ(s.E(eImgEPS).Stan, 1);
    EXPECT_EQ(s.E(ePlWyjEPS).Kolor, koZielony);
    EXPECT_TRUE(s.E(ePlWyjEPS).Aktywny);
    EXPECT_EQ(s.E(ePlTamper).Kolor, koZielony);
    EXPECT_EQ(s.E(eImgTamper).Stan, 1);
}

TEST(SchematStan, SymbolAlarmuWedlugRodzinyIWersji)
{
    struct { TTypZasilacza T; quint16 W; bool Przekaznik; } przypadki[] = {
        {tzEMBER, 19, false}, {tzEMBER, 20, true}, {tzEMBERa, 10, true}, {tzTAVOR, 30, false}};
    for (const auto &c : przypadki) {
        TSchemat s;
        TPodglad p = Ember(c.T, mzStd, c.W);
        p.WyjALARM = true;
        s.Uloz(p);
        s.FormResize(QSize(836, 704));
        s.RenderujStan(p);
        EXPECT_EQ(s.AlarmJakoPrzekaznik(), c.Przekaznik) << c.T << " " << c.W;
        EXPECT_EQ(s.E(eImgAlarmPP).Stan, 1);
        EXPECT_EQ(s.E(ePlWyjAlarmPP).Kolor, koZielony);
        // The alarm symbol borrows its width from a neighbour that is drawn the same way: from
        // eImgEXToPP as a relay, otherwise from eImgAPSPP. Both copies, eImgAlarmPP and
        // eImgAlarmPP1, must follow.
        const int w = c.Przekaznik ? s.Prostokat(eImgEXToPP).width() : s.Prostokat(eImgAPSPP).width();
        EXPECT_EQ(s.Prostokat(eImgAlarmPP).width(), w);
        EXPECT_EQ(s.Prostokat(eImgAlarmPP1).width(), w);
        s.FormResize(QSize(420, 304)); // a resize keeps the rule
        const int w2 = c.Przekaznik ? s.Prostokat(eImgEXToPP).width() : s.Prostokat(eImgAPSPP).width();
        EXPECT_EQ(s.Prostokat(eImgAlarmPP).width(), w2);
    }
}

TEST(SchematStan, FazaMrugania)
{
    TSchemat s;
    TPodglad p = Garnet();
    p.WejAC = false;
    p.WejLB = true;
    // 13.0 V with WejLB set lights the middle and bottom bars, so the blink phase has a partial
    // display to work on.
    p.Uaku = 13.0f;
    p.BladAlarm = 1u << 2;
    s.RenderujStan(p);
    EXPECT_TRUE(s.E(ePlAC).NapisWidoczny);
    EXPECT_EQ(s.E(ePlAku60).Kolor, koBursztynowy);
    EXPECT_FALSE(s.E(ePlFuseAux).NaWierzchu);
    // The blink phase changes what the last rendering left: the mains text is hidden, the highest
    // lit bar goes dark, and the fuse whose alarm bit is set gets NaWierzchu. The battery fuse has
    // no bit set and stays as it was.
    s.FazaMrugania(p);
    EXPECT_FALSE(s.E(ePlAC).NapisWidoczny);
    EXPECT_EQ(s.E(ePlAku90).Kolor, koNeutralny);
    EXPECT_EQ(s.E(ePlAku60).Kolor, koNeutralny);
    EXPECT_EQ(s.E(ePlAku30).Kolor, koBursztynowy);
    EXPECT_TRUE(s.E(ePlFuseAux).NaWierzchu);
    EXPECT_FALSE(s.E(ePlFuseAku).NaWierzchu);
    // The phase is not undone by a second FazaMrugania but by the next RenderujStan, so callers
    // have to alternate the two.
    s.RenderujStan(p); // the next rendering shows it all again
    EXPECT_TRUE(s.E(ePlAC).NapisWidoczny);
    EXPECT_EQ(s.E(ePlAku60).Kolor, koBursztynowy);
    EXPECT_FALSE(s.E(ePlFuseAux).NaWierzchu);
    // EPS still on from the battery: the mains label does not blink
    p.WyjEPS = true;
    s.FazaMrugania(p);
    EXPECT_TRUE(s.E(ePlAC).NapisWidoczny);

    TSchemat pp;
    TPodglad e = Ember();
    e.WejAC = false;
    // Bits 19 and 1 are the AUX2 and battery fuses of this drawing; AUX1 has its own bit 2, which
    // is clear, so it must not blink along.
    e.BladAlarm = (1u << 19) | (1u << 1);
    pp.RenderujStan(e);
    pp.FazaMrugania(e);
    EXPECT_FALSE(pp.E(ePlACPP).NapisWidoczny);
    EXPECT_TRUE(pp.E(ePlFuseAux2PP).NaWierzchu);
    EXPECT_TRUE(pp.E(ePlFuseAkuPP).NaWierzchu);
    EXPECT_FALSE(pp.E(ePlFuseAux1PP).NaWierzchu);
}

TEST(SchematStan, WygladNieaktualny)
{
    TSchemat s;
    TPodglad p = Ember(tzEMBER, mzSterWy);
    p.WySprzet = 0b1001;
    p.WyjEXTO = true;
    s.Uloz(p);
    s.PokazWyjsciaPP(p);
    s.RenderujStan(p);
    // The argument tells the first stale tick from later ones. With false, value labels keep their
    // look, so texts put there meanwhile are not disturbed.
    s.PokazNieaktualne(false); // later stale ticks leave the value labels alone
    EXPECT_TRUE(s.E(ePlUakuPP).Aktywny);
    EXPECT_EQ(s.E(ePlUakuPP).Kolor, koZielony);
    s.PokazNieaktualne(true);
    for (TElement e : TSchemat::EtykietyWartosci())
        EXPECT_FALSE(s.E(e).Aktywny) << e;
    EXPECT_EQ(s.E(ePlUakuPP).Kolor, koNeutralny);
    EXPECT_EQ(s.E(ePlACPP).Kolor, koNeutralny);
    EXPECT_FALSE(s.E(ePlACPP).NapisWidoczny);
    for (TElement e : {ePlAku90PP, ePlAku60PP, ePlAku30PP, ePlWyjEPSPP1, ePlEXToPP, ePlTamperPP})
        EXPECT_EQ(s.E(e).Kolor, koNeutralny) << e;
    for (TElement e : {ePlFuseAkuPP, ePlFuseAux1PP, ePlFuseAux2PP}) {
        EXPECT_EQ(s.E(e).Kolor, koNeutralny);
        EXPECT_TRUE(s.E(e).NaWierzchu);
    }
    for (TElement e : TSchemat::PanelePrzyciskow()) {
        EXPECT_FALSE(s.E(e).Aktywny);
        EXPECT_TRUE(s.E(e).Tekst.isEmpty());
    }
    EXPECT_FALSE(s.E(eBtnTestAkuPP).Aktywny);
    // a language change while stale keeps the blank captions
    s.Przetlumacz();
    EXPECT_TRUE(s.E(eBtnEPSPP).Tekst.isEmpty());
    // the next preview redraws the buttons from scratch
    s.PokazWyjsciaPP(p);
    // The preview is the same as before the stale period, so this also shows that the drawn states
    // were forgotten; otherwise the buttons would stay blank.
    EXPECT_EQ(s.E(eBtnEPSPP).Tekst, QStringLiteral("wył."));
    EXPECT_EQ(s.E(eBtnEXToPP).Tekst, QStringLiteral("Wyłącz"));
}

TEST(SchematStan, PrzyciskiWyjscIEXTo)
{
    TSchemat s;
    TPodglad g = Garnet();
    g.Mutacja = mzSterWy;
    // Bits 0, 1 and 2 belong to EPS, PSU and APS. A caption names what a click would do, not the
    // present state: EPS is on, so its button offers to switch it off.
    g.WySprzet = 0b101;
    s.PokazWyjscia(g);
    EXPECT_EQ(s.E(eBtnEPS).Tekst, QStringLiteral("wył."));
    EXPECT_EQ(s.E(eBtnPSU).Tekst, QStringLiteral("zał."));
    EXPECT_EQ(s.E(eBtnAPS).Tekst, QStringLiteral("wył."));
    EXPECT_EQ(s.E(eImgEPS1).Stan, 1);
    EXPECT_EQ(s.E(eImgPSU1).Stan, 0);
    EXPECT_TRUE(s.E(eBtnPSU).Aktywny);
    // Znacznik is the number that identifies the output: 1 for PSU here and 3 for EXTo below.
    EXPECT_EQ(s.E(eBtnPSU).Znacznik, 1);

    TPodglad e = Ember();
    s.PokazWyjsciaPP(e);
    EXPECT_FALSE(s.E(eBtnEXToPP).Aktywny); // standard variant without settings access
    EXPECT_EQ(s.E(eBtnEXToPP).Tekst, QStringLiteral("Załącz"));
    EXPECT_EQ(s.E(ePlEXToPP).Kolor, koZielony);
    e.DostepDoNastaw = true;
    e.WyjEXTO = true;
    s.PokazWyjsciaPP(e);
    EXPECT_TRUE(s.E(eBtnEXToPP).Aktywny);
    EXPECT_EQ(s.E(eBtnEXToPP).Tekst, QStringLiteral("Wyłącz"));
    // The colours are reversed compared with the EPS and PSU outputs: EXTo switched on is red,
    // switched off is green.
    EXPECT_EQ(s.E(ePlEXToPP).Kolor, koCzerwony);
    EXPECT_EQ(s.E(eBtnEXToPP).Znacznik, 3);
    s.WylaczPrzyciskiPolecen();
    for (TElement b : TSchemat::PanelePrzyciskow())
        EXPECT_FALSE(s.E(b).Aktywny);
    // language change: captions from the drawn states
    s.UstawTekst(eBtnPSU, QString());
    s.Przetlumacz();
    EXPECT_EQ(s.E(eBtnPSU).Tekst, QStringLiteral("zał."));
    EXPECT_EQ(s.E(eBtnEXToPP).Tekst, QStringLiteral("Wyłącz"));
}

TEST(SchematStan, AkumulatorUkrywanyZCalymTorem)
{
    TSchemat s;
    // Hiding the battery must also take away its terminals, wires, fuse and fuse labels, which are
    // laid out separately from the ePanelAKU block and would otherwise be left standing alone.
    s.PokazAkumulator(false);
    for (TElement e : {ePanelAKU, ePlZacisk1, ePlZacisk2, ePlDrutAku1, ePlDrutAku2, ePlFuseAku, eLbFAku, eLbFAkuBAT})
        EXPECT_FALSE(s.E(e).Widoczny) << e;
    s.PokazAkumulator(true);
    EXPECT_TRUE(s.E(ePanelAKU).Widoczny);
}

// Symbols are returned as point lists, so the shapes can be compared exactly without painting.
// Coordinates grow downwards: a smaller y is higher up.
TEST(SchematSymbole, WspolrzedneLacznikow)
{
    const TRysunekSymbolu z = RysujLacznik(48, 26, 1);
    EXPECT_EQ(z.Pioro, 2);
    ASSERT_EQ(z.Linie.size(), 2);
    // Closed: the lever rises from 12, 13 to 38, 7 and so passes the fixed contact, whose top is
    // at 36, 8. Open, it ends at 36, 1, leaving a gap of 7 pixels above the contact.
    EXPECT_EQ(z.Linie[0], (QVector<QPoint>{{1, 13}, {12, 13}, {38, 7}}));
    EXPECT_EQ(z.Linie[1], (QVector<QPoint>{{36, 8}, {36, 13}, {47, 13}}));
    const TRysunekSymbolu o = RysujLacznik(48, 26, 0);
    EXPECT_EQ(o.Linie[0].last(), QPoint(36, 1));
    EXPECT_EQ(RysujLacznik(100, 52, 1).Pioro, 5);
    // Pen width grows with the symbol's width through integer division: 4000 div 1635 = 2 for 40
    // pixels and 5 for 82.
    EXPECT_EQ(RysujLacznikWy(40, 26, 1).Pioro, 2);
    EXPECT_EQ(RysujLacznikWy(82, 52, 1).Pioro, 5); // 8200 div 1635
    EXPECT_EQ(RysujLacznikWy(82, 52, 0).Linie[0].last(), QPoint(61, 3));

    const TRysunekSymbolu p = RysujPrzelacznik(56, 26, 1, 10);
    EXPECT_EQ(p.Pioro, 2);
    EXPECT_EQ(p.Czcionka, 7);
    ASSERT_EQ(p.Napisy.size(), 3);
    EXPECT_EQ(p.Napisy[0].Tekst, QStringLiteral("NO"));
    EXPECT_EQ(p.Napisy[0].Punkt, QPoint(37, -1));
    // The last argument of RysujPrzelacznik is the text height. It places the lower label so that
    // it ends near the bottom edge: 26 + 1 - 10 = 17.
    EXPECT_EQ(p.Napisy[1].Punkt, QPoint(37, 26 + 1 - 10));
    EXPECT_EQ(p.Napisy[2].Punkt, QPoint(0, -1));
    EXPECT_EQ(p.Linie[0], (QVector<QPoint>{{1, 13}, {9, 13}, {28, 7}}));
    EXPECT_EQ(p.Linie[1], (QVector<QPoint>{{33, 4}, {28, 4}, {28, 6}}));
    EXPECT_EQ(p.Linie[2], (QVector<QPoint>{{33, 21}, {28, 21}, {28, 19}}));
    // The lever ends next to one of two contacts: at y 7 beside the upper one, which ends at 6,
    // for state 1, and at y 18 beside the lower one at 19 for state 0.
    EXPECT_EQ(RysujPrzelacznik(56, 26, 0, 10).Linie[0].last(), QPoint(28, 18));
    EXPECT_EQ(RysujPrzelacznik(120, 52, 0, 10).Pioro, 5);
}

TEST(SchematUklad, ProstokatyProjektowe)
{
    // the design rectangles of the blocks, fuses, wires and terminals of both drawings
    const std::pair<TElement, QRect> prostokaty[] = {
        {ePanelAC, {12, 32, 82, 94}}, {ePanelPS, {129, 32, 109, 94}}, {ePanelAUX, {333, 32, 72, 94}},
        {ePanelAKU, {129, 220, 109, 88}}, {ePanelWejscia, {12, 250, 82, 58}}, {ePanelWejscia1, {12, 166, 82, 142}},
        {ePanelOC, {270, 166, 135, 142}}, {ePanelWy, {250, 166, 91, 142}}, {ePanelLed, {347, 166, 58, 142}},
        {ePlFuseAku, {146, 144, 21, 42}}, {ePlFuseAux, {264, 44, 42, 21}}, {ePlDrut1, {90, 52, 248, 5}},
        {ePlDrut2, {90, 102, 248, 5}}, {ePlDrutAku1, {154, 123, 5, 86}}, {ePlDrutAku2, {209, 123, 5, 86}},
        {ePlZacisk1, {145, 204, 23, 21}}, {ePlZacisk2, {200, 204, 23, 21}}, {eLabelNazwa, {0, 0, 416, 22}},
        {ePanelPodglad, {0, 0, 416, 320}}, {ePanelPodgladPP, {0, 0, 446, 320}},
        {ePanelACPP, {12, 32, 86, 58}}, {ePanelPSPP, {162, 32, 109, 120}}, {ePanelAUXPP, {338, 32, 96, 120}},
        {ePanelAUXPP1, {338, 32, 96, 89}}, {ePanelTemp, {338, 132, 96, 36}}, {ePanelAKUPP, {12, 159, 123, 150}},
        {ePanelWejsciaPP, {142, 159, 129, 150}}, {ePanelOCPP, {299, 180, 135, 129}}, {ePanelWyPP, {278, 159, 91, 106}},
        {ePanelLedPP, {376, 159, 58, 106}}, {ePanelAlarmPP, {278, 273, 156, 36}},
        {ePlFuseAkuPP, {107, 95, 42, 21}}, {ePlFuseAux1PP, {283, 38, 42, 21}}, {ePlFuseAux2PP, {283, 95, 42, 21}},
        {ePlDr1PP, {88, 46, 257, 5}}, {ePlDr2PP, {88, 74, 85, 5}}, {ePlDrut1PP, {37, 103, 305, 5}},
        {ePlDrut2PP, {105, 132, 64, 5}}, {ePanel1PP, {263, 74, 85, 5}}, {ePanel2PP, {263, 132, 85, 5}},
        {ePanelAkuDrut1PP, {37, 105, 5, 44}}, {ePanelAkuDrut2PP, {105, 134, 5, 19}},
        {ePlZacisk1PP, {28, 144, 23, 21}}, {ePlZacisk2PP, {96, 144, 23, 21}}, {eLabelNazwaPP, {0, 0, 446, 22}},
        {ePlACPP, {3, 22, 80, 30}}, {eImgEXToPP, {4, 5, 56, 26}}, {eImgEPS, {8, 14, 48, 26}},
        {eBtnEPS, {4, 15, 41, 23}}, {eImgEPS1, {47, 13, 40, 26}}, {ePlUaku, {39, 4, 66, 30}},
        {ePlAku90, {2, 2, 42, 10}}, {ePlAku90PP, {2, 2, 14, 26}},
    };
    for (const auto &[e, r] : prostokaty)
        EXPECT_EQ(TSchemat::Projekt(e), r) << "element " << e;
}
