// Row builders, display texts, set-up per family and the event filter of the history tables.
#include "OpisZdarzenia.h"
#include "Rodzina.h"
#include "TabeleHistorii.h"
#include "Wartosci.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Gives each test its own set of tables. The C locale makes the expected texts independent of the
// machine: a decimal point and no translated digits or signs.
class Tabele : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
    TTabeleHistorii T;
};

// Builds a GARNET event cell. The default WeWy of 0x25 sets bits 0, 2 and 5, so APS, EPS and AC
// are on and the others off.
TRej Garnet(quint32 ASek, quint8 AKod, qint16 AUaux = 2765, quint8 AWeWy = 0x25)
{
    TRejestracja G;
    G.Sekunda = ASek;
    G.TypWpisu = AKod;
    G.WeWy = AWeWy;
    G.BladAlarm = 0x0102;
    G.UauxSr = AUaux;
    // -15 and -5 lie on either side of the truncation limit: the first is shown as -0.1, the
    // second as 0.0.
    G.UauxMin = -15;
    G.UauxMax = -5;
    G.IauxSr = 123;
    G.Ucnv = 2800;
    G.Uaku = 1379;
    TRej R;
    R.SetTypPola(krHistLcdGARNET);
    G.Zapisz(R.Cialo());
    return R;
}

// Builds an event cell of the other families from raw codes. Voltages follow NapiecieKod, so 150
// means 230 for Uac and 196 means 276, shown as 27.6, for Uaux1. Temperatures are stored with 100
// added.
TRej Ember(quint32 ASek, quint8 AKod, quint8 AUac = 150)
{
    TRejestracjaPP P;
    P.Sekunda = ASek;
    P.TypWpisu = AKod;
    P.WeWy = 0x41; // AC and APS
    P.BladAlarm = 0x00010000;
    P.UacSr = AUac;
    // For Uac the code 255 means no value. For Uaux1Max below the same code is an ordinary
    // reading, 33.5.
    P.UacMin = 255;
    P.UacMax = 160;
    P.Uaux1Sr = 196; // 27.6 V
    P.Uaux1Min = 19;
    P.Uaux1Max = 255;
    P.Uaux2Sr = 100;
    P.IauxSr = 15;
    P.UakuSr = 190;
    // 125 - 100 gives 25 degrees, and 80 below gives -20.
    P.TakuSr = 125;
    P.TakuMin = 80;
    P.Raku = 255;
    // One code, two readings: as a voltage 140 gives 22.0, as a temperature 140 - 100 gives 40.
    // The version word passed to the row builder decides which.
    P.Ucnv = 140;
    TRej R;
    R.SetTypPola(krHistLcdPP);
    P.Zapisz(R.Cialo());
    return R;
}

// Builds a supply-side history cell of the non-GARNET families. AKod of 0 marks an empty entry,
// which the row builder skips.
TRej PsPP(quint16 ACzasOd, quint8 AUaux1, quint8 AUaux2, quint8 AIaux, quint8 AKod, quint16 ABlad = 0)
{
    TRejPsPP P;
    P.CzasOd = ACzasOd;
    P.BladAlarm = ABlad;
    P.Uaux1 = AUaux1;
    P.Uaux2 = AUaux2;
    P.Iaux = AIaux;
    P.Kod = AKod;
    TRej R;
    R.SetTypPola(krHistPsPP);
    P.Zapisz(R.Cialo());
    R.UstawCrc();
    return R;
}

} // namespace

TEST_F(Tabele, GarnetEventRows)
{
    // The family has to be set before texts are read, because the number in TypWpisu is turned
    // into a description for this family.
    T.FTypHistLCD = Rodzina::GARNET;
    // Two days and 3661 seconds give 2 January 2000, 01:01:01, as day 2 is the second of the month
    // in the device's count.
    T.DodajHistorieLcdGARNET(Garnet(2 * 86400 + 3661, 5), 0);
    T.DodajHistorieLcdGARNET(Garnet(2 * 86400, 60), 0);
    TTabelaRej *M = T.MtHistoriaLCD();
    ASSERT_EQ(M->IloscWierszy(), 2);
    EXPECT_EQ(M->Wartosc(0, plCzas).toDateTime(), SekundyNaCzas(2 * 86400 + 3661));
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUaux1).toDouble(), 27.6);
    // GARNET's average fills both the plain column and the average column; the set-up then shows
    // one or the other, depending on the panel version.
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUaux1Sr).toDouble(), 27.6);
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUaux1Min).toDouble(), -0.1);
    EXPECT_EQ(M->TekstPola(0, plUaux1Max), "0.0"); // -5 truncates to 0.0
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plIaux).toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUaku).toDouble(), 13.7);
    EXPECT_EQ(M->Wartosc(0, plBladAlarm).toUInt(), 0x0102u);
    EXPECT_EQ(M->TekstPola(0, plWeAC), "zał.");  // bit 5
    EXPECT_EQ(M->TekstPola(0, plWeLB), "wył.");
    EXPECT_EQ(M->TekstPola(0, plWyAPS), "zwarte"); // bit 0
    EXPECT_EQ(M->TekstPola(0, plWyPSU), "otwarte");
    EXPECT_EQ(M->TekstPola(0, plWyEPS), "zwarte"); // bit 2
    // A quantity GARNET does not record is left null, which is different from a zero or an output
    // shown as open.
    EXPECT_TRUE(M->Wartosc(0, plWyEXTo).isNull());
    EXPECT_TRUE(M->Wartosc(0, plUac).isNull());
    EXPECT_EQ(M->TekstPola(0, plTypWpisu), OpisZdarzenia(Rodzina::GARNET, 5));
    // Code 60 and above: time and text only.
    EXPECT_EQ(M->TekstPola(1, plTypWpisu), OpisZdarzenia(Rodzina::GARNET, 60));
    // Relies on the order of the columns: those from plWeAC to the end are the values that a code
    // of 60 or more leaves empty.
    for (int p = plWeAC; p < plIlosc; ++p)
        EXPECT_EQ(M->TekstPola(1, p), QString()) << p;
}

TEST_F(Tabele, EmberEventRows)
{
    // The version word tells the builder how to read the record: 0x0314 turns Ucnv into a
    // temperature, and 0x2114 differs from 0x0114 by bit 13, which removes the second output.
    const quint16 WEmber = 0x0114, WEmberA = 0x0314, WEmber48 = 0x2114;
    T.DodajHistorieLcdEMBER(Ember(1000, 5), 0, 0x0100, WEmber);
    T.DodajHistorieLcdEMBER(Ember(1000, 65), 0, 0x0100, WEmber);  // 60..69: no values
    // Bit 15 of 0x8100 doubles the direct voltages: Uaux1 code 196 gives 55.2 in place of 27.6.
    // The Uac code is 255 in this row, so it stays empty.
    T.DodajHistorieLcdEMBER(Ember(1000, 70, 255), 0, 0x8100, WEmber); // 54 V class doubles
    T.DodajHistorieLcdEMBER(Ember(1000, 71), 0, 0x0100, WEmberA);
    T.DodajHistorieLcdEMBER(Ember(1000, 72), 0, 0x0100, WEmber48);
    TTabelaRej *M = T.MtHistoriaLCD();
    ASSERT_EQ(M->IloscWierszy(), 5);
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUac).toDouble(), 230);
    EXPECT_TRUE(M->Wartosc(0, plUacMin).isNull());
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUacMax).toDouble(), 240);
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUaux1).toDouble(), 27.6);
    // Unlike GARNET, an event of this family fills the plain Uaux1 column and leaves the average
    // column null.
    EXPECT_TRUE(M->Wartosc(0, plUaux1Sr).isNull());
    // Code 19 is still in the steps of 5: 95, shown as 9.5.
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUaux1Min).toDouble(), 9.5);
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUaux1Max).toDouble(), 33.5);
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUaux2).toDouble(), 18.0);
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plIaux).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUaku).toDouble(), 27.0);
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plTaku).toDouble(), 25);
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plTakuMin).toDouble(), -20);
    EXPECT_TRUE(M->Wartosc(0, plRaku).isNull());
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUcnv).toDouble(), 22.0);
    EXPECT_EQ(M->TekstPola(0, plWeAC), "zał.");
    EXPECT_EQ(M->TekstPola(0, plWyAPS), "zwarte");
    EXPECT_EQ(M->TekstPola(0, plWyALARM), "otwarte");
    EXPECT_EQ(M->Wartosc(0, plBladAlarm).toUInt(), 0x10000u);

    // Code 65 falls in 60 to 69, so the fields present in the cell are not shown at all.
    EXPECT_TRUE(M->Wartosc(1, plWeAC).isNull());
    EXPECT_TRUE(M->Wartosc(1, plUaux1).isNull());

    EXPECT_TRUE(M->Wartosc(2, plUac).isNull()); // UacSr 255
    EXPECT_EQ(M->TekstPola(2, plUac), QString());
    EXPECT_DOUBLE_EQ(M->Wartosc(2, plUaux1).toDouble(), 55.2);

    // The same code 140 that gave 22.0 in row 0.
    EXPECT_DOUBLE_EQ(M->Wartosc(3, plUcnv).toDouble(), 40); // EMBERa: temperature
    EXPECT_TRUE(M->Wartosc(4, plUaux2).isNull());          // bit 13: no second output
}

TEST_F(Tabele, RegistrationRowsAreNotRounded)
{
    // As events, codes 65 and 70 would be reduced to time and text. Registration rows keep their
    // values whatever the code is, which both rows here show.
    T.DodajWierszWykresuEMBER(Ember(1000, 65), 0, 0x0100);
    T.DodajWierszWykresuGARNET(Garnet(1000, 70), 0);
    TTabelaRej *M = T.MtWykresy();
    ASSERT_EQ(M->IloscWierszy(), 2);
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plUaux1Sr).toDouble(), 27.6); // no condition on TypWpisu
    EXPECT_DOUBLE_EQ(M->Wartosc(0, plIauxSr).toDouble(), 1.5);
    EXPECT_EQ(M->TekstPola(0, plUaux1Sr), "27.6");
    // In this table the type stays a plain number and is not replaced by an event description.
    EXPECT_EQ(M->TekstPola(0, plTypWpisu), "65");
    EXPECT_DOUBLE_EQ(M->Wartosc(1, plUaku).toDouble(), 13.7); // GARNET code 70 still has values
}

TEST_F(Tabele, SupplySideRowsAndTexts)
{
    struct Przypadek { quint16 CzasOd; const char *Tekst; };
    // The low 15 bits are minutes and bit 15 adds the star: 0x8005 is 5 minutes with a star, 307
    // is 5 h 07 m. All 15 bits set mean more than 540 h, with or without bit 15. A space takes the
    // star's place, so texts keep their width.
    const Przypadek Czasy[] = {
        {0x8005, "0h 05m*"}, {0x7FFF, ">540h"}, {0xFFFF, ">540h"}, {307, "5h 07m "}, {0, "0h 00m "},
    };
    for (const auto &P : Czasy)
        EXPECT_EQ(TekstCzasuOd(P.CzasOd), QString::fromUtf8(P.Tekst)) << P.CzasOd;

    T.FTypHistPS = Rodzina::EMBER;
    T.FWersjaPSHistPS = 0x0114;
    T.UstawWidokLCD(false);
    T.DodajHistoriePsEMBER(PsPP(0x8005, 196, 20, 25, 1), 0x0114, 0x0100);
    // With code 0 no row is added, even though the other fields are not zero.
    T.DodajHistoriePsEMBER(PsPP(1, 1, 1, 1, 0), 0x0114, 0x0100); // empty entry
    TTabelaRej *M = T.MtHistoriaPS();
    ASSERT_EQ(M->IloscWierszy(), 1);
    EXPECT_EQ(M->TekstPola(0, ppCzasOd), "0h 05m*");
    EXPECT_EQ(M->TekstPola(0, ppUaux1), "27.6");
    // Code 20 gives 100, shown as 10.0.
    EXPECT_EQ(M->TekstPola(0, ppUaux2), "10.0");
    EXPECT_EQ(M->TekstPola(0, ppIaux), "2.5");
    EXPECT_EQ(M->TekstPola(0, ppKod), OpisZdarzenia(Rodzina::EMBER, 1));

    // 48 V variant: the second output's code is always doubled.
    T.DodajHistoriePsEMBER(PsPP(2, 196, 20, 25, 1), 0x2114, 0x0100);
    // Uaux2 code 20 doubles from 10.0 to 20.0 because of bit 13 in 0x2114. Uaux1 stays at 27.6,
    // since it follows bit 15 of the rating 0x0100, which is clear.
    EXPECT_DOUBLE_EQ(M->Wartosc(1, ppUaux2).toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(M->Wartosc(1, ppUaux1).toDouble(), 27.6);

    // GARNET entry: signed Uaux in 0.1 V.
    TRejPs G;
    G.CzasOd = 10;
    G.Uaux = -5;
    G.Iaux = 33;
    G.Kod = 3;
    TRej R;
    G.Zapisz(R.Cialo());
    T.DodajHistoriePsGARNET(R);
    // The history entry keeps the last digit, so -5 gives -0.5; the same raw value in a GARNET
    // event is cut to 0.0.
    EXPECT_DOUBLE_EQ(M->Wartosc(2, ppUaux1).toDouble(), -0.5);
    EXPECT_DOUBLE_EQ(M->Wartosc(2, ppIaux).toDouble(), 3.3);
    G.Kod = 0;
    G.Zapisz(R.Cialo());
    T.DodajHistoriePsGARNET(R);
    // Still three rows: GARNET entries with code 0 are skipped too.
    EXPECT_EQ(M->IloscWierszy(), 3);
}

TEST_F(Tabele, QuillAndBriskSupplySideValues)
{
    TTabelaRej *M = T.MtHistoriaPS();
    T.FTypHistPS = Rodzina::QUILL;
    T.FWersjaPSHistPS = 0x0214;
    T.UstawWidokLCD(false);
    // Uaux2 flag bit 7 -> bit 16, Iaux flag bit 7 -> bit 17.
    T.DodajHistoriePsEMBER(PsPP(5, 42, 0x80 | 100, 0x80 | 127, 2, 0x0205), 0x0214, 0);
    T.DodajHistoriePsEMBER(PsPP(5, 42, 126, 10, 55, 0x0100), 0x0214, 0);
    ASSERT_EQ(M->IloscWierszy(), 2);
    // 0x0205 with bits 16 and 17 added from the two flags gives 0x30205.
    EXPECT_EQ(M->Wartosc(0, ppBladAlarm).toUInt(), 0x30205u);
    EXPECT_EQ(M->TekstPola(0, ppUaux1), "42");
    EXPECT_EQ(M->TekstPola(0, ppUaux2), "0.200");
    EXPECT_EQ(M->TekstPola(0, ppIaux), "---");
    // 126 is the over-range marker and not a reading of 1.0, so it is shown as above the scale's
    // last value, 0.450.
    EXPECT_EQ(M->TekstPola(1, ppUaux2), ">0.450");
    EXPECT_EQ(M->TekstPola(1, ppIaux), "0.020");
    // (0x30205 >> 8) = 0x302: C, bit 1 -> "2", bit 9 of the shifted value is the C.
    EXPECT_EQ(M->TekstPola(0, ppKod),
              OpisZdarzenia(Rodzina::QUILL, 2).replace("AUX", "AUX: " + TekstWyjscAux(0x302)));
    // Code 55 has the outputs appended, while code 2 above has them put in at AUX. 0x0100 >> 8 is
    // 1, which names output 1.
    EXPECT_EQ(M->TekstPola(1, ppKod), OpisZdarzenia(Rodzina::QUILL, 55) + " AUX: " + TekstWyjscAux(0x1));

    // Empties the table so that the row numbers below start from 0 again.
    T.MtHistoriaPS()->Wyczysc();
    T.FTypHistPS = Rodzina::BRISK;
    T.FWersjaPSHistPS = 0x0514;
    // The byte is a signed temperature, and the four values sit on both sides of the limits: 80
    // and -20 are still shown as numbers, 81 and -21 as beyond the range.
    for (quint8 t : {quint8(81), quint8(80), quint8(qint8(-21)), quint8(qint8(-20))})
        T.DodajHistoriePsEMBER(PsPP(5, 42, 42, t, 1), 0x0514, 0);
    EXPECT_EQ(M->TekstPola(0, ppIaux), ">80");
    EXPECT_EQ(M->TekstPola(1, ppIaux), "80");
    EXPECT_EQ(M->TekstPola(2, ppIaux), "<-20");
    EXPECT_EQ(M->TekstPola(3, ppIaux), "-20");
}

TEST(TekstWyjscAux, Bits)
{
    // Bit 9 gives the C, and bits 0 to 8 give the digits 1 to 9. 0x205 has bits 0, 2 and 9, hence
    // C, 1 and 3; a clear bit leaves an underscore so that positions stay fixed.
    EXPECT_EQ(TekstWyjscAux(0x205), "C 1 _ 3 _ _ _ _ _ _ ");
    EXPECT_EQ(TekstWyjscAux(0), "_ _ _ _ _ _ _ _ _ _ ");
    EXPECT_EQ(TekstWyjscAux(0x1FF), "_ 1 2 3 4 5 6 7 8 9 ");
}

TEST(WarunekFiltru, Expressions)
{
    struct Przypadek { quint8 Rodz; int Idx; const char *Wyrazenie; };
    // Maps list positions to event codes. The two drift apart where codes are skipped or grouped:
    // for GARNET 13 is code 13, 14 covers 50 to 51 and 18 is code 70; for EMBER 7 is already code
    // 8 and 12 is code 14. Some EMBER items also take the code 30 higher. Position 0 and positions
    // outside the list give an empty condition, which means no filtering.
    const Przypadek Tabela[] = {
        {Rodzina::GARNET, 0, ""},
        {Rodzina::GARNET, 1, "TypWpisu = 1"},
        {Rodzina::GARNET, 13, "TypWpisu = 13"},
        {Rodzina::GARNET, 14, "TypWpisu >= 50 and TypWpisu <= 51"},
        {Rodzina::GARNET, 15, "TypWpisu = 60"},
        {Rodzina::GARNET, 16, "TypWpisu >= 61 and TypWpisu <= 64"},
        {Rodzina::GARNET, 17, "TypWpisu = 65"},
        {Rodzina::GARNET, 18, "TypWpisu = 70"},
        {Rodzina::GARNET, 24, "TypWpisu = 76"},
        {Rodzina::GARNET, 25, ""},
        {Rodzina::EMBER, 2, "TypWpisu = 2 or TypWpisu = 32"},
        {Rodzina::EMBER, 6, "TypWpisu = 6 or TypWpisu = 36"},
        {Rodzina::EMBER, 7, "TypWpisu = 8"},
        {Rodzina::EMBER, 8, "TypWpisu = 9 or TypWpisu = 39"},
        {Rodzina::EMBER, 11, "TypWpisu = 12"},
        {Rodzina::EMBER, 12, "TypWpisu = 14"},
        {Rodzina::EMBER, 21, "TypWpisu = 23"},
        {Rodzina::EMBER, 22, "TypWpisu >= 50 and TypWpisu <= 54"},
        {Rodzina::EMBER, 25, "TypWpisu = 65"},
        {Rodzina::EMBER, 26, "TypWpisu = 70"},
        {Rodzina::EMBER, 28, "TypWpisu = 72 or TypWpisu = 102"},
        {Rodzina::EMBER, 40, "TypWpisu = 84"},
        {Rodzina::EMBER, 41, ""},
        {Rodzina::EMBER, -1, ""},
    };
    for (const auto &P : Tabela)
        EXPECT_EQ(WarunekFiltru(P.Rodz, P.Idx).Wyrazenie, QString::fromLatin1(P.Wyrazenie))
            << int(P.Rodz) << " " << P.Idx;
}

TEST_F(Tabele, FilterListAndFilteredSortedView)
{
    T.FTypHistLCD = Rodzina::EMBER;
    T.UstawTabeleLCD();
    ASSERT_EQ(T.Filtry().size(), 41);
    EXPECT_EQ(T.Filtry()[0], "*wszystkie*");
    // The item stands for codes 2 and 32 together, so its caption has to name both outputs.
    EXPECT_EQ(T.Filtry()[2], OpisZdarzenia(Rodzina::EMBER, 2).replace("AUX1", "AUX1/AUX2"));
    EXPECT_TRUE(T.Filtry()[22].contains("F50..F54"));
    EXPECT_TRUE(T.Filtry()[24].contains("F61..F64"));
    EXPECT_EQ(T.FiltrIndeks(), 0);

    // Rows arrive newest first; the view shows them by time.
    const quint8 Kody[] = {2, 32, 3, 72, 102, 2};
    // Times fall from 10000 to 9500 while rows are added, so the view must reverse them: row 0 is
    // the last one added and row 5 the first.
    for (int i = 0; i < 6; ++i)
        T.DodajHistorieLcdEMBER(Ember(10000 - 100 * i, Kody[i]), 0, 0, 0x0114);
    TFiltrHistorii *F = T.FiltrLCD();
    ASSERT_EQ(F->rowCount(), 6);
    EXPECT_EQ(F->index(0, plTypWpisu).data(RolaWartosci).toInt(), 2); // oldest
    EXPECT_EQ(F->index(5, plTypWpisu).data(RolaWartosci).toInt(), 2); // newest
    EXPECT_EQ(F->index(4, plTypWpisu).data(RolaWartosci).toInt(), 32);

    T.CBxFiltrChange(2); // code 2 of EMBER shows 2 and 32
    EXPECT_TRUE(F->Filtruje());
    // Codes 2, 32 and 2 out of the six rows; 3, 72 and 102 are hidden.
    EXPECT_EQ(F->rowCount(), 3);
    for (int r = 0; r < F->rowCount(); ++r) {
        const int k = F->index(r, plTypWpisu).data(RolaWartosci).toInt();
        EXPECT_TRUE(k == 2 || k == 32) << k;
    }
    T.CBxFiltrChange(28);
    EXPECT_EQ(F->rowCount(), 2);
    // Rows arriving while filtered are filtered too.
    T.DodajHistorieLcdEMBER(Ember(5, 72), 0, 0, 0x0114);
    EXPECT_EQ(F->rowCount(), 3);
    EXPECT_EQ(F->index(0, plCzas).data(RolaWartosci).toDateTime(), SekundyNaCzas(5));
    T.CBxFiltrChange(0);
    EXPECT_FALSE(F->Filtruje());
    EXPECT_EQ(F->rowCount(), 7);

    // The GARNET list has 25 items; it is rebuilt when the family of the data changes, and a
    // set-up of the same family keeps the chosen item.
    T.FTypHistLCD = Rodzina::GARNET;
    // Chosen while the list still belongs to EMBER. Position 5 exists in both lists, so the reset
    // to 0 below comes from the change of family and not from an index out of range.
    T.CBxFiltrChange(5);
    T.UstawTabeleLCD();
    ASSERT_EQ(T.Filtry().size(), 25);
    EXPECT_EQ(T.FiltrIndeks(), 0);
    EXPECT_TRUE(T.Filtry()[14].contains("F50..F51"));
    T.CBxFiltrChange(3);
    // Same family as before, so the list is kept and the selection survives.
    T.UstawTabeleLCD();
    EXPECT_EQ(T.FiltrIndeks(), 3);

    // Language change keeps the selected item.
    T.FTypHistLCD = Rodzina::EMBER;
    T.UstawTabeleLCD();
    ASSERT_EQ(T.Filtry().size(), 41);
    T.CBxFiltrChange(2);
    // The captions are translated again, but the condition must still match the selected position.
    T.ZmianaJezyka();
    EXPECT_EQ(T.FiltrIndeks(), 2);
    EXPECT_EQ(F->Warunek().Wyrazenie, "TypWpisu = 2 or TypWpisu = 32");
}

TEST_F(Tabele, FilterListFollowsTheFamilyOfTheShownData)
{
    // A GARNET set, then an EMBER-family one, then GARNET again: each time the list, what its
    // items filter and what they read belong to the family shown.
    struct Krok { quint8 Rodz; int Ilosc; int Pozycja; int Kod; };
    // The families alternate so that a list left over from the step before would be noticed:
    // position 7 is code 7 for GARNET and code 8 for EMBER. The chosen positions each stand for a
    // single code, which the comparison at the end depends on.
    const Krok Kroki[] = {
        {Rodzina::GARNET, 25, 7, 7},   {Rodzina::EMBER, 41, 7, 8},     {Rodzina::GARNET, 25, 24, 76},
        {Rodzina::EMBERa, 41, 40, 84}, {Rodzina::GARNET, 25, 13, 13}, {Rodzina::EMBERa, 41, 29, 73},
    };
    for (const Krok &K : Kroki) {
        SCOPED_TRACE(int(K.Rodz));
        T.FTypHistLCD = K.Rodz;
        T.UstawTabeleLCD();
        ASSERT_EQ(T.Filtry().size(), K.Ilosc);
        EXPECT_EQ(T.FiltrIndeks(), 0);
        // The filter list of EMBERa uses the descriptions of EMBER, so the expected text has to be
        // taken from there.
        const quint8 Opis = K.Rodz == Rodzina::GARNET ? Rodzina::GARNET : Rodzina::EMBER;
        QString Tekst = OpisZdarzenia(Opis, quint8(K.Kod));
        // Replaces the first AUX1 only; a later one in the same description stays as it is.
        if (Opis != Rodzina::GARNET && Tekst.contains("AUX1"))
            Tekst.replace(Tekst.indexOf("AUX1"), 4, "AUX1/AUX2");
        EXPECT_EQ(T.Filtry()[K.Pozycja], Tekst);
        T.CBxFiltrChange(K.Pozycja);
        EXPECT_EQ(T.FiltrLCD()->Warunek().Wyrazenie, QStringLiteral("TypWpisu = %1").arg(K.Kod));
    }
}

TEST_F(Tabele, SetUpPerFamily)
{
    TTabelaRej *M = T.MtHistoriaLCD();
    T.FTypHistLCD = Rodzina::GARNET;
    // Panel version 10 shows the average columns in place of the plain one; version 15, set below,
    // swaps them.
    T.FWersjaLCDHistLCD = 10;
    T.UstawTabeleLCD();
    EXPECT_FALSE(M->Pole(plUaux1).Widoczne);
    EXPECT_TRUE(M->Pole(plUaux1Sr).Widoczne);
    EXPECT_TRUE(M->Pole(plIauxSr).Widoczne);
    EXPECT_FALSE(M->Pole(plWyEXTo).Widoczne);
    EXPECT_FALSE(M->Pole(plBladAlarm).Widoczne);
    EXPECT_FALSE(M->Pole(plUcnv).Widoczne);
    // GARNET has one output, so its captions carry no number.
    EXPECT_EQ(M->Pole(plUaux1).Naglowek, "Uaux");
    EXPECT_EQ(M->Pole(plUaux1Min).Naglowek, "Uaux (min)");
    EXPECT_EQ(M->Pole(plUaux1Sr).Naglowek, "Uaux (śr.)");
    EXPECT_EQ(M->Pole(plTypWpisu).Naglowek, OpisZdarzeniaTytulZdarzenia());
    T.FWersjaLCDHistLCD = 15;
    T.UstawTabeleLCD();
    EXPECT_TRUE(M->Pole(plUaux1).Widoczne);
    EXPECT_FALSE(M->Pole(plUaux1Sr).Widoczne);

    T.FTypHistLCD = Rodzina::EMBERa;
    T.UstawTabeleLCD();
    EXPECT_TRUE(M->Pole(plWyEXTo).Widoczne);
    EXPECT_TRUE(M->Pole(plRaku).Widoczne);
    EXPECT_FALSE(M->Pole(plUaux1Sr).Widoczne);
    // The Ucnv column holds the supply's temperature for EMBERa, so both caption and format change
    // to whole degrees.
    EXPECT_EQ(M->Pole(plUcnv).Naglowek, "Tpsu");
    EXPECT_EQ(M->Pole(plUcnv).Format, "0");
    EXPECT_EQ(M->Pole(plUaux1Sr).Naglowek, "Uaux1 (śr.)");
    EXPECT_EQ(M->Pole(plUaux1).Naglowek, "Uaux1");
    // Going back to EMBER must undo both, since the same column object is set up again and keeps
    // whatever is not overwritten.
    T.FTypHistLCD = Rodzina::EMBER;
    T.UstawTabeleLCD();
    EXPECT_EQ(M->Pole(plUcnv).Naglowek, "Ucnv");
    EXPECT_EQ(M->Pole(plUcnv).Format, "0.0");

    struct Przypadek { quint8 Rodz; quint16 Wersja; const char *U1, *U2, *I; bool WidU1, WidU2; };
    // One set of three columns serves different quantities in each family, so caption and
    // visibility go together. For the EMBERa version with bit 13 set the single output is kept in
    // the second column: Uaux1 is hidden and Uaux2 is headed Uaux.
    const Przypadek Tabela[] = {
        {Rodzina::GARNET, 0x0014, "Uaux", "Uaux2", "Iaux", true, false},
        {Rodzina::EMBER, 0x0114, "Uaux1", "Uaux2", "Iaux", true, true},
        {Rodzina::EMBERa, 0x2314, "Uaux1", "Uaux", "Iaux", false, true},
        {Rodzina::QUILL, 0x0214, "Ibat", "Rbat1", "Rbat2", true, true},
        {Rodzina::TAVOR, 0x0414, "Uout", "Uaux", "Iaux", true, true},
        {Rodzina::BRISK, 0x0514, "Uaux", "Ubat", "Tbat", true, true},
    };
    TTabelaRej *P = T.MtHistoriaPS();
    // The same table is set up six times without being rebuilt, so a family that left a caption or
    // a visibility untouched would show the one before it.
    for (const auto &C : Tabela) {
        T.FTypHistPS = C.Rodz;
        T.FWersjaPSHistPS = C.Wersja;
        T.UstawTabelePS();
        EXPECT_EQ(P->Pole(ppUaux1).Naglowek, C.U1) << int(C.Rodz);
        EXPECT_EQ(P->Pole(ppUaux2).Naglowek, C.U2) << int(C.Rodz);
        EXPECT_EQ(P->Pole(ppIaux).Naglowek, C.I) << int(C.Rodz);
        EXPECT_EQ(P->Pole(ppUaux1).Widoczne, C.WidU1) << int(C.Rodz);
        EXPECT_EQ(P->Pole(ppUaux2).Widoczne, C.WidU2) << int(C.Rodz);
        EXPECT_FALSE(P->Pole(ppBladAlarm).Widoczne);
        EXPECT_EQ(P->Pole(ppCzasOd).Naglowek, "Czas od zdarzenia");
    }
}

TEST_F(Tabele, EventTextFollowsTheShownView)
{
    // Three different families, so the text shows which field was used: the panel history, the
    // supply history or the registration.
    T.FTypHistLCD = Rodzina::EMBER;
    T.FTypHistPS = Rodzina::EMBERa;
    T.FTypWykres = Rodzina::GARNET;
    T.FWersjaPSHistPS = 0x2314; // 48 V: the first AUX2 reads AUX
    EXPECT_EQ(T.TekstZdarzenia(32, -1), OpisZdarzenia(Rodzina::EMBER, 32));
    // Switches to the supply history, so the family and the version word of that set now decide
    // the text.
    T.UstawWidokLCD(false);
    EXPECT_EQ(T.TekstZdarzenia(32, -1), OpisZdarzenia(Rodzina::EMBERa, 32).replace("AUX2", "AUX"));
    // Leaves the history tab; the text then follows FTypWykres, whichever history was shown last.
    T.UstawZakladkeHistorii(false);
    EXPECT_EQ(T.TekstZdarzenia(2, -1), OpisZdarzenia(Rodzina::GARNET, 2));
}

TEST_F(Tabele, RegistrationTableKeepsPlainCaptions)
{
    T.FTypHistLCD = Rodzina::EMBERa;
    // Setting up the panel table for EMBERa renames its own Ucnv column. The registration table
    // has the same column number and must not change with it.
    T.UstawTabeleLCD();
    EXPECT_EQ(T.MtWykresy()->Pole(plUcnv).Naglowek, "Ucnv");
    EXPECT_EQ(T.MtWykresy()->Pole(plUcnv).Format, "0.0");
    EXPECT_EQ(T.MtWykresy()->Pole(plCzas).Naglowek, "Data i czas");
    EXPECT_FALSE(T.MtWykresy()->Pole(plBladAlarm).Widoczne);
}

TEST(TekstyTabel, NoGroupSeparatorAndFourDigitYearsInEveryLanguage)
{
    const QLocale::Language Jezyki[] = {
        QLocale::Polish, QLocale::English, QLocale::NorwegianBokmal, QLocale::Dutch, QLocale::French,
        QLocale::Russian, QLocale::Czech, QLocale::German, QLocale::Spanish, QLocale::Italian,
        QLocale::Romanian, QLocale::Slovak, QLocale::Greek, QLocale::Hungarian, QLocale::Portuguese,
    };
    const QDateTime Czas(QDate(2026, 12, 6), QTime(9, 5, 7));
    for (QLocale::Language J : Jezyki) {
        const QLocale L(J);
        SCOPED_TRACE(L.name().toStdString());
        // The text functions take no locale and follow the process-wide default, so it is changed
        // for each language and put back to C at the end for the tests that run later.
        QLocale::setDefault(L);
        const QString Przecinek = L.decimalPoint();
        // From 1000 upwards many locales put a separator between groups of digits; the expected
        // text has just the digits and the locale's own decimal sign.
        EXPECT_EQ(TekstLiczby(2000.0, QStringLiteral("0.0")), QStringLiteral("2000") + Przecinek + QStringLiteral("0"));
        // 123456.75 is exact in binary, so the two decimals do not depend on rounding.
        EXPECT_EQ(TekstLiczby(123456.75, QStringLiteral("0.00")), QStringLiteral("123456") + Przecinek + QStringLiteral("75"));
        // The sign comes from the locale because some, such as Norwegian, use the Unicode minus
        // and not the ASCII hyphen.
        EXPECT_EQ(TekstLiczby(-1500, QStringLiteral("0")), L.negativeSign() + QStringLiteral("1500"));
        const QString T = TekstCzasu(Czas);
        EXPECT_TRUE(T.contains(QStringLiteral("2026"))) << T.toStdString();
        // The check above would also accept a year with a further digit attached; this one rules
        // that out.
        EXPECT_FALSE(T.contains(QStringLiteral("20266"))) << T.toStdString();
        // The locale's own order and separators, the year in four digits.
        const QString F = FormatDatyTabel();
        EXPECT_EQ(F.count(QLatin1Char('y')), 4) << F.toStdString();
        // The date comes first in the table's format, followed by one space and the time.
        EXPECT_TRUE(T.startsWith(L.toString(Czas.date(), F) + QLatin1Char(' '))) << T.toStdString();
        // Reading the text back with the same format must give the same day; a two-digit year
        // could not guarantee the century.
        EXPECT_EQ(L.toDate(L.toString(Czas.date(), F), F), Czas.date()) << F.toStdString();
        EXPECT_TRUE(T.contains(QStringLiteral("05")) && T.contains(QStringLiteral("07"))) << T.toStdString();
    }
    QLocale::setDefault(QLocale::c());
}
