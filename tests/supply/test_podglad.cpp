// Decoding of the preview read: identification, register map of every family, the LCD
// block, re-identification and the value texts.
#include "PodgladTestowy.h"

#include <functional>

// The top digit of the word gives the variant, the second the family and the low byte the version
// in tenths: 0x1114 is variant 1, family 1, version 0x14 = 20, that is 2.0. An unknown digit in
// one place does not spoil the other: 0x0614 has no known family but a standard variant, 0xF114 is
// still an EMBER.
TEST(Identyfikacja, SlowoZero)
{
    struct { quint16 Slowo; TTypZasilacza Typ; TMutacjaZasilacza Mut; quint16 Wersja; } przypadki[] = {
        {0x1114, tzEMBER, mzSterWy, 0x1114},
        {0x0005, tzGARNET, mzStd, 10},
        {0x0000, tzGARNET, mzStd, 10},
        {0x0014, tzGARNET, mzStd, 0x0014},
        {0x0214, tzQUILL, mzStd, 0x0214},
        {0x2314, tzEMBERa, mz48V, 0x2314},
        {0x0414, tzTAVOR, mzStd, 0x0414},
        {0x1514, tzBRISK, mzSterWy, 0x1514},
        {0x0614, tzNieznany, mzStd, 0x0614},
        {0x0F14, tzNieznany, mzStd, 0x0F14},
        {0x3014, tzGARNET, mzNieznana, 0x3014},
        {0xF114, tzEMBER, mzNieznana, 0xF114},
    };
    for (const auto &c : przypadki) {
        // WersjaPS keeps the whole word, not just its low byte. The exceptions in the table are
        // 0x0005 and 0x0000, whose version lies below 10 and is raised to 10.
        const TIdentyfikacja id = DekodujIdentyfikacje(c.Slowo);
        EXPECT_EQ(id.Typ, c.Typ) << std::hex << c.Slowo;
        EXPECT_EQ(id.Mutacja, c.Mut) << std::hex << c.Slowo;
        EXPECT_EQ(id.WersjaPS, c.Wersja) << std::hex << c.Slowo;
    }
}

// For a GARNET the panel block grows from 18 to 19 registers at version 0x14, judged by the low
// byte alone: 0x10FF gives 19, while 0x0100 gives 18 although the word as a whole is larger than
// 0x0014. The other known families have 19 whatever the version. An unknown family reads one
// register, enough to identify it.
TEST(Identyfikacja, DlugosciBlokow)
{
    struct { TTypZasilacza Typ; quint16 Wersja; int PS, LCD; } przypadki[] = {
        {tzNieznany, 0, 1, 18},   {tzGARNET, 0x0013, 19, 18}, {tzGARNET, 0x0014, 19, 19},
        {tzGARNET, 0x10FF, 19, 19}, {tzGARNET, 0x0100, 19, 18}, {tzEMBER, 0x0101, 32, 19},
        {tzQUILL, 0x0200, 32, 19}, {tzEMBERa, 0, 32, 19},     {tzTAVOR, 0, 32, 19},
        {tzBRISK, 0, 32, 19},
    };
    for (const auto &c : przypadki) {
        EXPECT_EQ(IloscRejPS(c.Typ), c.PS) << int(c.Typ);
        EXPECT_EQ(IloscRejLCD(c.Typ, c.Wersja), c.LCD) << int(c.Typ) << " " << c.Wersja;
    }
}

TEST(Rejestr, CzytaTylkoOdebraneBajty)
{
    const QByteArray r = RamkaRejestrow({0x1234, 0xABCD, 0x0001}, 4);
    EXPECT_EQ(IloscDanych(r), 6);
    EXPECT_EQ(Rejestr(0, 0, r), 0x1234);
    EXPECT_EQ(Rejestr(0, 1, r), 0xABCD);
    // The first argument is the register the read began at, the second the register wanted, so 12
    // in a read from 10 is the third value of the frame.
    EXPECT_EQ(Rejestr(10, 12, r), 0x0001);
    EXPECT_EQ(Rejestr(0, 3, r), 0);   // not in the reply
    EXPECT_EQ(Rejestr(5, 4, r), 0);   // before its first register

    // The byte count promises 76 bytes, the frame holds 6: nothing beyond is read.
    QByteArray klamie = r;
    // Byte 2 of a Modbus reply is its byte count, and 76 would mean 38 registers. IloscDanych has
    // to go by the bytes really present, since a decoder trusting the count would read past the
    // end of the array.
    klamie[2] = char(76);
    EXPECT_EQ(IloscDanych(klamie), 6);
    EXPECT_EQ(Rejestr(0, 2, klamie), 0x0001);
    EXPECT_EQ(Rejestr(0, 3, klamie), 0);
    // Two bytes do not even reach the count field, and the empty array below has nothing at all.
    // Both give 0 instead of an index out of range.
    EXPECT_EQ(IloscDanych(QByteArray::fromHex("0104")), 0);
    EXPECT_EQ(Rejestr(0, 0, QByteArray()), 0);
}

// ------------------------------------------------------------------ whole preview per family

using TSprawdz = std::function<void(const TPodglad &, const TWidokPodgladu &)>;

// One row of the family table: the registers a device answers with and the check run on the
// decoded record and on the texts made from it. The name goes into the trace, so a failure tells
// which row it belongs to.
struct TPrzypadekDekodowania
{
    const char *Nazwa;
    QVector<quint16> Rejestry;
    TSprawdz Sprawdz;
};

// Adds nothing to PodgladFixture; it gives the tests below a suite name of their own.
class Dekodowanie : public PodgladFixture
{
};

TEST_F(Dekodowanie, RodzinyIWarianty)
{
    // Every row starts from a fresh copy of the standard registers and changes just what it is
    // about, so the rows do not affect one another. The ember helper does the same with a chosen
    // identification word.
    auto garnet = [](std::function<void(QVector<quint16> &)> AZmien) {
        QVector<quint16> r = RejestryGARNET();
        AZmien(r);
        return r;
    };
    auto ember = [](quint16 ASlowo, std::function<void(QVector<quint16> &)> AZmien) {
        QVector<quint16> r = RejestryEMBER(ASlowo);
        AZmien(r);
        return r;
    };
    const TPrzypadekDekodowania przypadki[] = {
        {"GARNET std", RejestryGARNET(),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             EXPECT_EQ(p.TypZasilacza, tzGARNET);
             EXPECT_EQ(p.Mutacja, mzStd);
             EXPECT_FLOAT_EQ(p.Ucnv, 13.8f);
             // Registers carry hundredths of a volt, and the texts round to one decimal: 13.66 is
             // shown as "13.7V", a current of 1.23 as "1.2A".
             EXPECT_FLOAT_EQ(p.Uaku, 13.66f);
             EXPECT_FLOAT_EQ(p.Uaux1, 13.5f);
             EXPECT_FLOAT_EQ(p.Iaux, 1.23f);
             EXPECT_EQ(p.Dz[0], 11);
             EXPECT_EQ(p.Dz[1], 12);
             EXPECT_EQ(p.Dz[2], 0);
             EXPECT_EQ(p.Dz[3], 14);
             EXPECT_EQ(p.Dz[4], 15);
             EXPECT_TRUE(p.WejAC);
             EXPECT_TRUE(p.WejAkuON);
             EXPECT_TRUE(p.WyjPSU);
             EXPECT_FALSE(p.WyjEPS);
             EXPECT_FALSE(p.WejTAMPER);
             EXPECT_TRUE(p.TestJest);
             EXPECT_TRUE(p.AkuJest);
             EXPECT_EQ(p.WersjaU, 0);
             EXPECT_EQ(p.WersjaLCD, 23);
             EXPECT_EQ(w.LbUaku, "13.7V");
             EXPECT_EQ(w.LBUaux, "13.5V");
             EXPECT_EQ(w.LbIaux, "1.2A");
             EXPECT_EQ(w.LbTyp, "13.8V / 5A");
             EXPECT_EQ(w.PlWersja, "Zasilacz v2.0, Pulpit v2.3  ");
             EXPECT_TRUE(w.Etykiety);
             EXPECT_TRUE(w.PanelAku);
             EXPECT_TRUE(w.BtnTestAku);
             EXPECT_TRUE(w.Wykresy);
         }},
        {"GARNET bits of register 6",
         garnet([](QVector<quint16> &r) { r[6] = 0xFFFF; r[5] = 0; }),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             // Register 6 is all ones here, so each flag taken from it has to be set, the test ban
             // and the current limit included.
             EXPECT_TRUE(p.WejLB && p.WejAC && p.WejTST && p.WejEXTI && p.ZakazTestu && p.WejAkuON);
             EXPECT_TRUE(p.WyjAPS && p.WyjPSU && p.WyjEPS && p.WyjEXTO && p.WyjALARM && p.ImaxA);
             EXPECT_TRUE(p.WejTAMPER);
             EXPECT_EQ(p.WySprzet, 0);   // only the switching variant has the word
             EXPECT_FALSE(w.BtnTestAku); // test running and forbidden
         }},
        {"GARNET switching variant",
         garnet([](QVector<quint16> &r) { r[0] = 0x1014; r[6] = 0xA000 | (1 << 11) | 2; }),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             EXPECT_EQ(p.Mutacja, mzSterWy);
             // In this variant the top four bits of register 6 are the switch word: 0xA000 gives
             // 0xA, binary 1010. Bit 0 is EPS, bit 1 PSU, bit 2 APS and bit 3 EXTo. PSU is on and
             // offers "wył.", while EPS and APS are off and offer "zał.".
             EXPECT_EQ(p.WySprzet, 0xA);
             EXPECT_TRUE(p.WyjEXTO);     // bit 3 of the switch word, not bit 11
             EXPECT_EQ(w.CapEPS, "zał.");
             EXPECT_EQ(w.CapPSU, "wył.");
             EXPECT_EQ(w.CapAPS, "zał.");
             EXPECT_TRUE(w.BtnEPS && w.BtnPSU && w.BtnAPS);
         }},
        {"GARNET switching variant, EXTo clear",
         garnet([](QVector<quint16> &r) { r[0] = 0x1014; r[6] = 0x7000 | (1 << 11); }),
         [](const TPodglad &p, const TWidokPodgladu &) {
             // The reverse of the row above: bit 11 is set but bit 3 of the word 0x7 is clear, and
             // EXTo must be off. Together the two rows pin down which bit counts.
             EXPECT_EQ(p.WySprzet, 0x7);
             EXPECT_FALSE(p.WyjEXTO);
         }},
        {"GARNET 24 V class nameplate",
         garnet([](QVector<quint16> &r) { r[16] = 0x2096; }),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             // 0x2096 splits into the class in the upper bits, here 27.6 V, and 0x096 = 150
             // hundredths of an ampere. The nameplate shows whole amperes and drops the rest, so
             // 1.5 A reads "1A".
             EXPECT_EQ(p.WersjaU, 1);
             EXPECT_EQ(p.Prad, 0x2096);
             EXPECT_EQ(w.LbTyp, "27.6V / 1A");
         }},
        {"GARNET test blocked by alarm bit 3",
         garnet([](QVector<quint16> &r) { r[4] = 0x0008; }),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             EXPECT_EQ(p.BladAlarm, 8u);
             EXPECT_FALSE(w.BtnTestAku);
         }},
        {"GARNET state and alarm words",
         garnet([](QVector<quint16> &r) { r[1] = 0x1234; r[2] = 0x5678; r[3] = 0x8001; r[4] = 0x0002; }),
         [](const TPodglad &p, const TWidokPodgladu &) {
             // Both words are 32 bits wide with the high half in the lower register: registers 1
             // and 2 make the state, 3 and 4 the alarm. Alarm bit 18 is therefore bit 2 of
             // register 3, as one of the EMBER rows uses it.
             EXPECT_EQ(p.BladStan, 0x12345678u);
             EXPECT_EQ(p.BladAlarm, 0x80010002u);
         }},
        {"EMBER std", RejestryEMBER(),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             EXPECT_EQ(p.TypZasilacza, tzEMBER);
             EXPECT_FLOAT_EQ(p.Ucnv, 27.5f);
             EXPECT_FLOAT_EQ(p.Uaku, 27.2f);
             EXPECT_FLOAT_EQ(p.Uaux1, 27.1f);
             EXPECT_FLOAT_EQ(p.Iaux, 1.5f);
             EXPECT_FLOAT_EQ(p.Uaux2, 27.06f);
             EXPECT_FLOAT_EQ(p.Uout, 27.6f);
             EXPECT_FLOAT_EQ(p.Iaku, 0.35f);
             EXPECT_FLOAT_EQ(p.Taku, 23);
             EXPECT_FLOAT_EQ(p.Raku1, 0.45f);
             EXPECT_FLOAT_EQ(p.Uac, 230.1f);
             // The codes do not follow the index: position 2 has 123 and position 7 has 127, so
             // the expected order is written out.
             const quint16 dz[8] = {118, 119, 123, 120, 121, 122, 124, 127};
             for (int i = 0; i < 8; ++i)
                 EXPECT_EQ(p.Dz[i], dz[i]) << i;
             EXPECT_EQ(p.WersjaU, 1);
             EXPECT_TRUE(p.BuzzerJest);
             EXPECT_TRUE(p.AkuJest);
             EXPECT_TRUE(p.TestJest);
             EXPECT_TRUE(p.DostepDoNastaw);
             EXPECT_TRUE(p.WyjEPS);
             EXPECT_EQ(p.WersjaLCD, 31);
             EXPECT_EQ(w.LbUcnvPP, "27.5V");
             EXPECT_EQ(w.LbUakuPP, "27.2V");
             EXPECT_EQ(w.LbTakuPP, "23°C");
             EXPECT_EQ(w.LbRakuPP, "0.45Ω");
             EXPECT_EQ(w.LbUaux1PP, "27.1V");
             EXPECT_EQ(w.LbUaux2PP, "27.1V");
             EXPECT_EQ(w.LbIauxPP, "1.5A");
             EXPECT_EQ(w.LbTypPP, "27.6V / 5A");
             EXPECT_EQ(w.PlWersja, "Zasilacz v2.0, Pulpit v3.1  ");
             EXPECT_TRUE(w.BtnEXToPP);          // settings accessible
             // EXTo is off in the standard registers, so the button offers to switch it on and has
             // the colour of the off state.
             EXPECT_EQ(w.CapEXToPP, "Załącz");
             EXPECT_EQ(w.KolorEXToPP, KolorEXToWylaczone);
             EXPECT_TRUE(w.BtnTestAkuPP);
         }},
        {"EMBER switching variant",
         ember(0x1114, [](QVector<quint16> &r) { r[5] = 0x2000; r[7] = 0x000B; r[6] |= 1 << 11; }),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             EXPECT_EQ(p.Mutacja, mzSterWy);
             // An EMBER carries its switch word in register 7, not in the top bits of register 6.
             // The bits mean the same as for a GARNET: 0xB, binary 1011, has EPS, PSU and EXTo on
             // and APS off.
             EXPECT_EQ(p.WySprzet, 0xB);
             EXPECT_TRUE(p.WyjEXTO);
             EXPECT_FALSE(p.DostepDoNastaw);
             EXPECT_TRUE(w.BtnEXToPP);          // the switching variant always may
             EXPECT_EQ(w.CapEXToPP, "Wyłącz");
             EXPECT_EQ(w.KolorEXToPP, KolorEXToWlaczone);
             EXPECT_EQ(w.CapEPSPP, "wył.");
             EXPECT_EQ(w.CapPSUPP, "wył.");
             EXPECT_EQ(w.CapAPSPP, "zał.");
         }},
        {"EMBER std, EXTo from register 6, no settings access",
         ember(0x0114, [](QVector<quint16> &r) { r[5] = 0x2000; r[7] = 0x0008; r[6] |= 1 << 11; }),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             // The standard variant ignores register 7, so its 8 leaves WySprzet at 0 and EXTo is
             // taken from bit 11 of register 6. Without access to the settings and without the
             // switching variant there is no button.
             EXPECT_TRUE(p.WyjEXTO);
             EXPECT_EQ(p.WySprzet, 0);
             EXPECT_FALSE(w.BtnEXToPP);
         }},
        {"EMBER 48 V class",
         ember(0x0114, [](QVector<quint16> &r) { r[28] = 0x81F4; }),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             // 0x81F4 is class 2 with 0x1F4 = 500, or 5 A. Class 2 in the standard variant reads
             // "54.0V".
             EXPECT_EQ(p.WersjaU, 2);
             EXPECT_EQ(w.LbTypPP, "54.0V / 5A");
         }},
        {"EMBER 48 V variant",
         ember(0x2114, [](QVector<quint16> &r) { r[28] = 0x81F4; }),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             EXPECT_EQ(p.Mutacja, mz48V);
             // The same rating word as in the row above gives another voltage, because the 48 V
             // variant takes precedence over the class.
             EXPECT_EQ(w.LbTypPP, "48V / 5A");
         }},
        {"EMBER test blocked: battery off, alarm 18, alarm 23",
         ember(0x0114, [](QVector<quint16> &r) { r[6] &= ~(1 << 7); }),
         [](const TPodglad &, const TWidokPodgladu &w) { EXPECT_FALSE(w.BtnTestAkuPP); }},
        {"EMBER test blocked by alarm bit 18",
         ember(0x0114, [](QVector<quint16> &r) { r[3] = 0x0004; }),
         [](const TPodglad &, const TWidokPodgladu &w) { EXPECT_FALSE(w.BtnTestAkuPP); }},
        {"EMBER test not blocked by alarm bit 0",
         ember(0x0114, [](QVector<quint16> &r) { r[4] = 0x0001; }),
         [](const TPodglad &, const TWidokPodgladu &w) { EXPECT_TRUE(w.BtnTestAkuPP); }},
        {"EMBERa supply temperature in the converter box",
         ember(0x0314, [](QVector<quint16> &r) { r[8] = quint16(-5); r[15] = quint16(-21); }),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             EXPECT_EQ(p.TypZasilacza, tzEMBERa);
             // Register 8 is read as a signed number, so quint16(-5), or 0xFFFB, comes back as -5.
             // It holds the supply's temperature in this family, and Ucnv stays at 0. The
             // battery's -21 lies below the shown range and becomes "min°C".
             EXPECT_FLOAT_EQ(p.Tpsu, -5);
             EXPECT_FLOAT_EQ(p.Ucnv, 0);
             EXPECT_FLOAT_EQ(p.Taku, -21);
             EXPECT_EQ(w.LbUcnvPP, "-5°C");
             EXPECT_EQ(w.LbTakuPP, "min°C");
         }},
        {"TAVOR", ember(0x0414, [](QVector<quint16> &r) { r[8] = 41; }),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             EXPECT_EQ(p.TypZasilacza, tzTAVOR);
             EXPECT_FLOAT_EQ(p.Tpsu, 41);
             EXPECT_EQ(p.WersjaU, 1);
             EXPECT_EQ(w.LbUcnvPP, "0.0V");   // only EMBERa shows its temperature there
         }},
        {"BRISK is always the 12 V class", ember(0x0514, [](QVector<quint16> &r) { r[28] = 0x81F4; }),
         [](const TPodglad &p, const TWidokPodgladu &) {
             EXPECT_EQ(p.TypZasilacza, tzBRISK);
             // The rating word 0x81F4 gives class 2 on an EMBER, but here the class does not
             // depend on it.
             EXPECT_EQ(p.WersjaU, 0);
         }},
        {"QUILL", ember(0x0214, [](QVector<quint16> &r) {
             // Registers 11 to 14 are currents in hundredths: 101 gives 1.01 and 1010 gives 10.1.
             // Registers 16, 17, 26 and 27 are resistances taken without scaling. The values
             // differ from one another, so a mix-up of two registers shows.
             r[11] = 101; r[12] = 1010; r[13] = 202; r[14] = 2020;
             r[16] = 45; r[17] = 47; r[25] = 999; r[26] = 40; r[27] = 41; r[28] = 0x81F4;
         }),
         [](const TPodglad &p, const TWidokPodgladu &w) {
             EXPECT_EQ(p.TypZasilacza, tzQUILL);
             EXPECT_FLOAT_EQ(p.Ucnv, 27.5f);
             EXPECT_FLOAT_EQ(p.Uaku, 27.2f);
             // The voltage an EMBER shows as Uaux1 in the same standard registers is Uout in this
             // family.
             EXPECT_FLOAT_EQ(p.Uout, 27.1f);
             EXPECT_FLOAT_EQ(p.I1, 1.01f);
             EXPECT_FLOAT_EQ(p.I1x10, 10.1f);
             EXPECT_FLOAT_EQ(p.I2, 2.02f);
             EXPECT_FLOAT_EQ(p.I2x10, 20.2f);
             EXPECT_FLOAT_EQ(p.Raku1, 45);
             EXPECT_FLOAT_EQ(p.Raku2, 47);
             EXPECT_FLOAT_EQ(p.R0aku1, 40);
             EXPECT_FLOAT_EQ(p.R0aku2, 41);
             for (int i = 0; i < 7; ++i)
                 EXPECT_EQ(p.Dz[i], 118 + i) << i;
             EXPECT_EQ(p.WersjaU, 1);
             EXPECT_TRUE(p.BuzzerJest && p.AkuJest && p.TestJest);
             EXPECT_TRUE(w.LbUakuPP.isEmpty());  // no schematic of its own
             EXPECT_EQ(w.PlWersja, "Zasilacz v2.0, Pulpit v3.1  ");
         }},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        // A new device and a new preview for each row, so nothing learnt from one family is
        // carried into the next. The device is declared first because the preview holds a pointer
        // to it and has to be destroyed before it.
        TUrzadzenieTestowe u;
        u.Okres = 100;
        TPodgladZasilacza p(&u);
        p.ActPodgladExecute();
        // Start() stays true until a reply has been shown. The first reply merely identifies the
        // device and the second is the one shown, so ten steps are ample. The limit turns a
        // preview that never gets there into a failed ASSERT instead of an endless loop.
        for (int i = 0; i < 10 && p.Start(); ++i) {
            p.Tick();
            while (!u.Oczekujace.empty())
                u.OdpowiedzZ(c.Rejestry);
        }
        ASSERT_FALSE(p.Start());
        c.Sprawdz(p.Podglad(), p.Widok());
    }
}

TEST_F(Dekodowanie, PierwszaOdpowiedzRozpoznajeINieJestPokazana)
{
    const QVector<quint16> r = RejestryGARNET();
    P.ActPodgladExecute();
    P.Tick();
    ASSERT_EQ(U.Oczekujace.size(), 1u);
    EXPECT_EQ(U.Oczekujace.front().Ilosc, 1 + 18);  // unknown family, panel assumed
    // The reply starts with the identification word, which changes the family from unknown to
    // GARNET. The read was sized for an unknown family, so its values are not shown and the start
    // phase goes on.
    U.OdpowiedzZ(r);
    EXPECT_EQ(Rekonfiguracje, 1);
    EXPECT_TRUE(P.Start());
    EXPECT_EQ(P.Podglad().TypZasilacza, tzGARNET);
    EXPECT_NE(P.Widok().LbUaku, "13.7V");
    P.Tick();
    ASSERT_EQ(U.Oczekujace.size(), 1u);
    // Now that family and version are known, the read covers 19 supply registers and 19 of the
    // panel.
    EXPECT_EQ(U.Oczekujace.front().Ilosc, 38);
    U.OdpowiedzZ(r);
    EXPECT_EQ(Rekonfiguracje, 1);
    EXPECT_FALSE(P.Start());
    EXPECT_EQ(P.Cykl(), 1);
    EXPECT_EQ(P.Widok().LbUaku, "13.7V");

    // Another device on the same address: reconfigured again, that reply not shown.
    QVector<quint16> e = RejestryEMBER();
    P.Tick();
    // The answer comes to a read still sized for a GARNET. The new identification word causes
    // another reconfiguration, and the next read asks for the EMBER's 32 + 19 = 51 registers.
    U.OdpowiedzZ(e);
    EXPECT_EQ(Rekonfiguracje, 2);
    EXPECT_EQ(P.Widok().LbUakuPP, "");
    P.Tick();
    EXPECT_EQ(U.Oczekujace.front().Ilosc, 51);
    U.OdpowiedzZ(e);
    EXPECT_EQ(P.Widok().LbUakuPP, "27.2V");
}

TEST_F(Dekodowanie, WersjaOgraniczonaDoDziesieciu)
{
    QVector<quint16> r = RejestryGARNET(0x0005);
    // 19 supply registers and a short panel block make 37. The short block ends before the
    // register with the panel's version, so that stays 0 and is written "v?.?", although a panel
    // is present.
    r.resize(37);  // firmware below 2.0: the panel block is 18 long
    Uruchom(r);
    EXPECT_EQ(P.Podglad().WersjaPS, 10);
    EXPECT_EQ(P.Podglad().WersjaLCD, 0);
    EXPECT_TRUE(P.JestLCD());
    EXPECT_EQ(P.Widok().PlWersja, "Zasilacz v1.0, Pulpit v?.?  ");
}

TEST_F(Dekodowanie, BlokLCDWeWszystkichDlugosciach)
{
    // The lengths are the sums of both blocks: 19 + 19, 19 + 18 and 32 + 19. Version 0x13, or 1.9,
    // is the last with the short panel block.
    struct { const char *Nazwa; QVector<quint16> R; int Dlugosc; quint16 WersjaLCD; } przypadki[] = {
        {"GARNET 2.0", RejestryGARNET(0x0014), 38, 23},
        {"GARNET 1.9", RejestryGARNET(0x0013).mid(0, 37), 37, 0},
        {"EMBER", RejestryEMBER(0x0114), 51, 31},
        {"EMBERa", RejestryEMBER(0x0314), 51, 31},
    };
    for (auto &c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TUrzadzenieTestowe u;
        u.Okres = 100;
        TPodgladZasilacza p(&u);
        p.ActPodgladExecute();
        for (int i = 0; i < 10 && p.Start(); ++i) {
            p.Tick();
            while (!u.Oczekujace.empty())
                u.OdpowiedzZ(c.R);
        }
        // The last request sent is the one checked, since the first was still sized for an unknown
        // family.
        EXPECT_EQ(u.Wszystkie.back().Ilosc, c.Dlugosc);
        EXPECT_TRUE(p.JestLCD());
        EXPECT_TRUE(p.Widok().Wykresy);
        EXPECT_EQ(p.Podglad().WersjaLCD, c.WersjaLCD);
    }
}

TEST_F(Dekodowanie, BlokLCDPola)
{
    QVector<quint16> r = RejestryEMBER();
    // The panel block of an EMBER starts at register 32, right after the supply's. The correction
    // takes two registers, high half first, and is signed: 0xFFFFFFF0 is -16.
    r[32] = 0xFFFF; r[33] = 0xFFF0;      // -16 s
    // The clock fields run from the second up to the year, so register 34 is the second and 39 the
    // year. The positions of the last registration and the last history entry follow.
    r[34] = 5; r[35] = 6; r[36] = 7; r[37] = 8; r[38] = 9; r[39] = 26;
    r[40] = 6000; r[41] = 2000;
    Uruchom(r);
    const TBlokLCD &b = P.BlokLCD();
    EXPECT_EQ(b.KorektaSek, -16);
    EXPECT_EQ(b.Sekunda, 5);
    EXPECT_EQ(b.Rok, 26);
    EXPECT_EQ(b.OstatniRejestracja, 6000);
    EXPECT_EQ(b.OstatniHistoria, 2000);
}

TEST_F(Dekodowanie, AkuJestGARNET)
{
    // The code decides how the battery's presence is found. Codes 3 and 7 count as present without
    // further conditions. Code 9 looks at bit 2 of register 17 even without a panel block. Code 12
    // needs both a panel and that bit: 0x0005 has it, yet without a panel the answer is still no.
    struct { const char *Nazwa; quint16 Kod; quint16 R17; bool ZPanelem; bool AkuJest; } przypadki[] = {
        {"code 12, no panel", 12, 0x0005, false, false},
        {"code 12 with panel, bit 2 set", 12, 0x0005, true, true},
        {"code 12 with panel, bit 2 clear", 12, 0x0001, true, false},
        {"code 3, no panel", 3, 0x0001, false, true},
        {"code 9 means a panel: bit 2 decides", 9, 0x0001, false, false},
        {"code 9, bit 2 set", 9, 0x0004, false, true},
        {"code 7, no panel", 7, 0x0000, false, true},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TUrzadzenieTestowe u;
        u.Okres = 100;
        TPodgladZasilacza p(&u);
        QVector<quint16> r = RejestryGARNET();
        // The code sits from bit 8 upwards: code 12 gives 0x2000 | 0x0C00 = 0x2C00.
        r[5] = quint16(0x2000 | (c.Kod << 8));
        r[17] = c.R17;
        // A device of 19 registers rejects the longer read with the panel block, so the preview
        // takes a few more steps here, still within the ten allowed.
        if (!c.ZPanelem)
            r.resize(19);
        p.ActPodgladExecute();
        for (int i = 0; i < 10 && p.Start(); ++i) {
            p.Tick();
            while (!u.Oczekujace.empty())
                u.OdpowiedzZ(r);
        }
        ASSERT_FALSE(p.Start());
        EXPECT_EQ(p.JestLCD(), c.ZPanelem);
        EXPECT_EQ(p.Podglad().AkuJest, c.AkuJest);
        EXPECT_EQ(p.Widok().PanelAku, c.AkuJest);
    }
}

// Both ends of the temperature range, -20 and 80, still show a number. The check is made on the
// value before rounding: 80.5 is already "max°C". A resistance above 3.00 shows the same dashes as
// a stale one, and 655.35 is what a register of 0xFFFF gives.
TEST(TekstyWartosci, Progi)
{
    struct { float T; const char *Tekst; } temperatury[] = {
        {-21, "min°C"}, {-20, "-20°C"}, {0, "0°C"}, {80, "80°C"}, {81, "max°C"}, {80.5f, "max°C"},
    };
    for (const auto &c : temperatury)
        EXPECT_EQ(TPodgladZasilacza::TekstTemperatury(c.T), QString::fromUtf8(c.Tekst)) << c.T;

    struct { float R; const char *Tekst; } rezystancje[] = {
        {3.00f, "3.00Ω"}, {3.01f, "-.--Ω"}, {0.0f, "0.00Ω"}, {0.456f, "0.46Ω"}, {655.35f, "-.--Ω"},
    };
    for (const auto &c : rezystancje)
        EXPECT_EQ(TPodgladZasilacza::TekstRezystancji(c.R), QString::fromUtf8(c.Tekst)) << c.R;

    TPodglad p{};
    p.Prad = 0x2096;
    p.WersjaU = 1;
    EXPECT_EQ(TPodgladZasilacza::TabliczkaGARNET(p), "27.6V / 1A");
    // A GARNET uses the low twelve bits: 0xFFF is 4095, or 40.95 A, cut to "40A". An EMBER uses
    // ten, as the next case shows.
    p.Prad = 0x0FFF;
    p.WersjaU = 0;
    EXPECT_EQ(TPodgladZasilacza::TabliczkaGARNET(p), "13.8V / 40A");
    p.Prad = 0x83E8;  // 1000 -> 10 A in the low ten bits
    p.WersjaU = 2;
    EXPECT_EQ(TPodgladZasilacza::TabliczkaEMBER(p), "54.0V / 10A");
    p.Mutacja = mz48V;
    EXPECT_EQ(TPodgladZasilacza::TabliczkaEMBER(p), "48V / 10A");
}

// The placeholders keep the unit and roughly the width of a real value. The window tests compare
// with the same texts after the preview stops or the cable is out, so the two must change
// together.
TEST(TekstyWartosci, Nieaktualne)
{
    EXPECT_EQ(TPodgladZasilacza::StaleNapiecie(), "-.-V");
    EXPECT_EQ(TPodgladZasilacza::StalePrad(), "-.-A");
    EXPECT_EQ(TPodgladZasilacza::StalaRezystancja(), QString::fromUtf8("-.--Ω"));
    EXPECT_EQ(TPodgladZasilacza::StalaTemperatura(), QString::fromUtf8("-°C"));
    EXPECT_EQ(TPodgladZasilacza::StalaTabliczka(), "?V / ?A");
}

TEST(TekstyWartosci, FormatBezPrintf)
{
    // The number replaces a single placeholder with its own count of decimals, and the text around
    // it stays as it is.
    EXPECT_EQ(TPodgladZasilacza::Formatuj("%.1fV", 13.84), "13.8V");
    EXPECT_EQ(TPodgladZasilacza::Formatuj("U=%.2f V", 1), "U=1.00 V");
    EXPECT_EQ(TPodgladZasilacza::Formatuj("%.0f°C", -20), "-20°C");
    // A broken translation is shown as it stands, never fed to printf.
    EXPECT_EQ(TPodgladZasilacza::Formatuj("%s%s%n", 1), "%s%s%n");
}

// ------------------------------------------------------------------ exception reply, LCD probe

TEST_F(Dekodowanie, WyjatekPonownieRozpoznaje)
{
    QVector<quint16> r = RejestryGARNET();
    // The test device rejects a read that goes beyond the registers it has. With 19 of them the
    // first read just fits, and the next one of 38 does not.
    r.resize(19);  // no panel: the read with the panel block is rejected
    P.ActPodgladExecute();
    P.Tick();
    U.OdpowiedzZ(r);  // 19 registers: recognised
    P.Tick();
    ASSERT_EQ(U.Oczekujace.front().Ilosc, 38);
    U.OdpowiedzZ(r);  // rejected
    // A rejected read throws away both the family and the assumption that there is a panel,
    // because either could be the reason. That is why the next read asks for register 0 alone.
    EXPECT_EQ(P.Podglad().TypZasilacza, tzNieznany);
    EXPECT_FALSE(P.JestLCD());
    EXPECT_FALSE(P.Widok().Wykresy);
    EXPECT_EQ(P.CzyJestLCD(), 0);
    // The identification read waits for the cycle's next read: no request storm.
    EXPECT_TRUE(U.Oczekujace.empty());
    // The number of steps to the next read is left open, but it must come within ten.
    for (int i = 0; i < 10 && U.Oczekujace.empty(); ++i)
        P.Tick();
    ASSERT_EQ(U.Oczekujace.size(), 1u);
    EXPECT_EQ(U.Oczekujace.front().Start, 0);
    EXPECT_EQ(U.Oczekujace.front().Ilosc, 1);
    U.OdpowiedzZ(r);
    EXPECT_EQ(P.Podglad().TypZasilacza, tzGARNET);
    EXPECT_EQ(Rekonfiguracje, 1);  // same identification word: no new layout
    EXPECT_TRUE(P.Start());        // a one-register read is never shown
    P.Tick();
    ASSERT_EQ(U.Oczekujace.size(), 1u);
    // The family is known again and the panel is no longer assumed, so the read covers the supply
    // block alone and is accepted. The version text has no panel part then.
    EXPECT_EQ(U.Oczekujace.front().Ilosc, 19);
    U.OdpowiedzZ(r);
    EXPECT_FALSE(P.Start());
    EXPECT_EQ(P.Widok().LbUaku, "13.7V");
    EXPECT_EQ(P.Widok().PlWersja, "Zasilacz v2.0  ");
    EXPECT_FALSE(P.JestLCD());
}

// A converter that answers every read with something that decodes nothing: the values shown
// go stale as with no answer at all.
TEST_F(Dekodowanie, OdpowiedzBezWartosciNieJestSwieza)
{
    const QByteArray bezDanych[] = {
        ZCrc(QByteArray("\x01\x04\x00", 3)),                        // byte count 0
        RamkaRejestrow(RejestryGARNET().mid(0, 3)),                  // three registers
        [] {                                                         // says 38, holds 10
            QByteArray f = RamkaRejestrow(RejestryGARNET().mid(0, 10));
            f[2] = char(76);
            return f;
        }(),
    };
    for (const QByteArray &odp : bezDanych) {
        SCOPED_TRACE(odp.toHex().toStdString());
        Nieaktualne.clear();
        Uruchom(RejestryGARNET());
        ASSERT_TRUE(P.Aktualne());
        ASSERT_EQ(P.Widok().LbUaku, "13.7V");
        // Steps enough to pass the limit on missing answers, with 20 to spare. A reply comes to
        // every read all the while, so the values can only go stale because the replies carry
        // nothing usable.
        const int kroki = int(P.LimitOdpowiedzi()) + 20;
        for (int i = 0; i < kroki; ++i) {
            P.Tick();
            while (!U.Oczekujace.empty())
                U.Odpowiedz(odp);
        }
        EXPECT_FALSE(P.Aktualne());
        EXPECT_FALSE(Nieaktualne.isEmpty());
        EXPECT_NE(P.Widok().LbUaku, "13.7V");
        // The action toggles, and Uruchom switches the preview on again for the next reply.
        // Requests left in the device are dropped, so they are not answered in the wrong case.
        P.ActPodgladExecute(); // off, for the next case
        U.Oczekujace.clear();
    }
}

// A supply that answers only exceptions asks no more than one read per preview period.
TEST_F(Dekodowanie, WyjatkiBezBurzyZapytan)
{
    Uruchom(RejestryGARNET());
    const qsizetype przed = U.Wszystkie.size();
    const int okresy = 20;
    // One step stands for 100 ms, so Okres / 100 steps make up one preview period.
    for (int i = 0; i < okresy * int(U.Okres / 100); ++i) {
        P.Tick();
        while (!U.Oczekujace.empty())
            U.Odpowiedz(RamkaWyjatku(4, 4));
    }
    // The upper limit leaves room for one read at the edge of the first period. The lower one
    // makes sure the preview has not simply given up asking.
    EXPECT_LE(U.Wszystkie.size() - przed, okresy + 1);
    EXPECT_GE(U.Wszystkie.size() - przed, okresy / 2);
}

TEST_F(Dekodowanie, PonownaProbaPulpitu)
{
    QVector<quint16> r = RejestryGARNET();
    r.resize(19);
    Uruchom(r);
    ASSERT_FALSE(P.JestLCD());
    // Without a panel: the supply block alone, and every sixth second the longer read again.
    QList<int> dlugosci;
    // 130 steps are 13 s, long enough for two probes at six-second intervals. The probes are
    // rejected, and the checks below want normal reads and valid values to go on regardless.
    for (int i = 0; i < 130; ++i) {
        P.Tick();
        if (!U.Oczekujace.empty())
            dlugosci << U.Oczekujace.back().Ilosc;
        while (!U.Oczekujace.empty())
            U.OdpowiedzZ(r);
    }
    EXPECT_GE(dlugosci.count(38), 2);
    EXPECT_GT(dlugosci.count(19), 100);
    EXPECT_FALSE(P.JestLCD());
    EXPECT_EQ(P.Widok().LbUaku, "13.7V");

    // The panel is fitted meanwhile: the next probe finds it and stays with it.
    const QVector<quint16> zPanelem = RejestryGARNET();
    // 80 steps cover more than one probe interval, so a panel that is now there has to be found
    // within the loop. The loop ends at the first reply that proves it.
    for (int i = 0; i < 80 && !P.JestLCD(); ++i)
        Krok(zPanelem);
    EXPECT_TRUE(P.JestLCD());
    EXPECT_TRUE(P.Widok().Wykresy);
    P.Tick();
    EXPECT_EQ(U.Oczekujace.back().Ilosc, 38);
}

TEST_F(Dekodowanie, DlugoscInnaNizBlokiNieZmieniaLCD)
{
    Uruchom(RejestryGARNET());
    ASSERT_TRUE(P.JestLCD());
    // 25 registers are more than the supply block and less than both blocks. The supply values are
    // decoded, but the length says nothing about a panel: the earlier finding stays, and just its
    // version drops out of the text.
    P.OdczytPodgladu(RamkaRejestrow(RejestryGARNET().mid(0, 25)));
    EXPECT_TRUE(P.JestLCD());
    EXPECT_EQ(P.Widok().PlWersja, "Zasilacz v2.0  ");
    // Shorter than the supply block: not decoded, the version bar goes blank.
    QVector<quint16> r = RejestryGARNET();
    // Register 9 is the battery voltage. If the short frame were decoded, Uaku would become 10.00,
    // so the old 13.66 proves that it was not.
    r[9] = 1000;
    P.OdczytPodgladu(RamkaRejestrow(r.mid(0, 10)));
    EXPECT_FLOAT_EQ(P.Podglad().Uaku, 13.66f);
    EXPECT_EQ(P.Widok().PlWersja.trimmed(), "");
}

TEST_F(Dekodowanie, KrotkaRamkaZDuzymLicznikiemNieJestDekodowana)
{
    Uruchom(RejestryGARNET());
    QVector<quint16> r = RejestryGARNET();
    r[9] = 1000;
    QByteArray f = RamkaRejestrow(r.mid(0, 10));
    // The count claims exactly the length of a full read with a panel. The decision has to rest on
    // the 20 data bytes really there, or the missing registers would be read as zeros and shown.
    f[2] = char(76);  // says 38 registers, holds 10
    P.OdczytPodgladu(f);
    EXPECT_FLOAT_EQ(P.Podglad().Uaku, 13.66f);
    EXPECT_TRUE(P.JestLCD());
}

TEST_F(Dekodowanie, FormatowanieFLASHOgloszoneRaz)
{
    QVector<quint16> r = RejestryGARNET();
    Uruchom(r);
    // Both are offsets within the panel block, which starts at register 19 for a GARNET: the
    // progress is register 34, the result 36.
    const int postep = 19 + 15, wynik = 19 + 17;
    r[postep] = 512;
    Krok(r);
    EXPECT_TRUE(P.Formatuje());
    EXPECT_TRUE(Informacje.isEmpty());
    // Progress back at 0 after it was seen running means the formatting is over, and a result of 0
    // means success. The state stays the same over three replies, so a message sent for each of
    // them would make the count 3.
    r[postep] = 0;
    r[wynik] = 0;
    Krok(r);
    Krok(r);
    Krok(r);
    ASSERT_EQ(Informacje.size(), 1);
    EXPECT_EQ(Informacje[0], QString::fromUtf8("Pamięć FLASH została prawidłowo sformatowana."));
    EXPECT_TRUE(InformacjeModalne[0]);
    EXPECT_FALSE(P.Formatuje());

    // A new run has to be seen in progress before its end can be announced. This time it ends at
    // 1024 instead of 0, and the nonzero result turns the message into a warning.
    r[postep] = 1;
    Krok(r);
    r[postep] = 1024;  // complete, but the panel reports a failure
    r[wynik] = 3;
    Krok(r);
    Krok(r);
    ASSERT_EQ(Ostrzezenia.size(), 1);
    EXPECT_EQ(Ostrzezenia[0], QString::fromUtf8("Formatowanie nie powiodło się!!!\n"
                                                "Zapis do niektórych komórek pamięci był niemożliwy.\n"
                                                "Prawdopodobnie pamięć FLASH jest uszkodzona."));
    EXPECT_TRUE(OstrzezeniaModalne[0]);
    // Still the one message of the first run: the failed run must not be reported as a success as
    // well.
    EXPECT_EQ(Informacje.size(), 1);
}

TEST_F(Dekodowanie, OdpowiedzPoUsunieciuJestPorzucona)
{
    // Made with new so that it can be deleted while its request is still waiting in the device, as
    // when a window is closed in the middle of a read.
    auto *p = new TPodgladZasilacza(&U);
    p->ActPodgladExecute();
    p->Tick();
    ASSERT_EQ(U.Oczekujace.size(), 1u);
    delete p;
    // The request outlives the object that made it, and the device still delivers the answer,
    // hence true. The reply handler must find out by itself that its preview is gone.
    EXPECT_TRUE(U.OdpowiedzZ(RejestryGARNET()));  // must not touch the deleted object
}
