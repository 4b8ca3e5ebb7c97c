// The download state machines against a panel that answers with real reply frames.
#include "PanelTestowy.h"
#include "Pobieranie.h"
#include "Rodzina.h"
#include "TabeleHistorii.h"
#include "Wartosci.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The first register word the test panel reports. The families differ in the high byte (1, 0 and
// 2) and share the low byte 0x14.
constexpr quint16 EMBER = 0x0114, GARNET = 0x0014, QUILL = 0x0214;
constexpr quint32 Baza = 1000000;

// A ring that has wrapped: the oldest record follows the newest; times rise by 300 s.
void Zawiniety(std::vector<std::array<quint8, 32>> &ARing, int ANajnowszy, bool AGarnet = false)
{
    // k counts from the oldest record. With the newest in slot 1000 of 2048, k = 0 lands in slot
    // 1001 and k = 2047 in (1000 + 1 + 2047) % 2048 = 1000. The entry type runs from 1 to 20, so
    // it is not 0.
    const int N = int(ARing.size());
    for (int k = 0; k < N; ++k) {
        const int r = (ANajnowszy + 1 + k) % N;
        TPanelTestowy::Zapisz(ARing[std::size_t(r)], Baza + 300u * quint32(k), quint8(1 + k % 20), AGarnet);
    }
}

// A ring holding records 0..AIlosc-1 only.
void Niezawiniety(std::vector<std::array<quint8, 32>> &ARing, int AIlosc, bool AGarnet = false)
{
    // Time grows with the slot, so the newest record is in slot AIlosc - 1. The slots after it are
    // left as the panel made them, and the search has to stop there.
    for (int r = 0; r < AIlosc; ++r)
        TPanelTestowy::Zapisz(ARing[std::size_t(r)], Baza + 300u * quint32(r), 1, AGarnet);
}

// The time of a downloaded cell, read with the program's own decoder.
quint32 Sek(const TRej &R) { return TRejestracjaPP::Czytaj(R).Sekunda; }
// The time of a raw ring record, put together from its little-endian bytes without the program's
// decoder, so a decoding error cannot hide on both sides. Bytes 40 42 0F 00 give 0x0F4240 =
// 1000000.
quint32 Sek(const std::array<quint8, 32> &A) { return quint32(A[0] | (A[1] << 8) | (A[2] << 16) | (A[3] << 24)); }

class Pobieranie : public ::testing::Test
{
protected:
    // Builds a new panel, tables and downloader, so a test can call it again for its next part and
    // start with counts of zero. The spies come last because they connect to signals of P.
    void Przygotuj(quint16 ASlowo0)
    {
        Panel = std::make_unique<TPanelTestowy>(ASlowo0);
        Tabele = std::make_unique<TTabeleHistorii>();
        P = std::make_unique<TPobieracz>(Panel.get(), Tabele.get());
        P->NazwaGrupy = [] { return QStringLiteral("Hala A"); };
        P->NazwaZasilacza = [] { return QStringLiteral("Zasilacz 1"); };
        Ostrzezenia = std::make_unique<QSignalSpy>(P.get(), &TPobieracz::Ostrzezenie);
        Postep = std::make_unique<QSignalSpy>(P.get(), &TPobieracz::LbHistoriaPostep);
    }
    // Members are destroyed in reverse order, so the spies and P go before the tables and the
    // panel that P points to.
    std::unique_ptr<TPanelTestowy> Panel;
    std::unique_ptr<TTabeleHistorii> Tabele;
    std::unique_ptr<TPobieracz> P;
    std::unique_ptr<QSignalSpy> Ostrzezenia, Postep;
};

} // namespace

// One function serves both directions: the search steps forward by k, the read-back steps back by
// k, and both wrap at the ring size N.
TEST(Pierscien, NextReadIndex)
{
    struct Przypadek { quint16 R; int k, N; bool Szukanie; quint16 Oczekiwane; };
    // Forward, 2046 + 6 = 2052 wraps to 4; backward, 2 - 6 + 2048 = 2044. A start that is not a
    // multiple of k keeps its offset over the wrap; it is not pulled to 0.
    const Przypadek Tabela[] = {
        {0, 6, 2048, true, 6},       {2040, 6, 2048, true, 2046}, {2042, 6, 2048, true, 0},
        {2046, 6, 2048, true, 4},    {2046, 2, 2048, true, 0},    {6138, 6, 6144, true, 0},
        {0, 6, 2048, false, 2042},   {0, 2, 2048, false, 2046},   {0, 6, 6144, false, 6138},
        {2, 6, 2048, false, 2044},   {4, 6, 2048, false, 2046},   {6, 6, 2048, false, 0},
        {1000, 2, 2048, false, 998}, {1, 2, 2048, false, 2047},
    };
    for (const auto &C : Tabela)
        EXPECT_EQ(NastepnyIndeksPierscienia(C.R, C.k, C.N, C.Szukanie), C.Oczekiwane)
            << C.R << " " << C.k << " " << C.N << " " << C.Szukanie;
}

// The full path of an event download: two register reads, a search forward for the real newest
// record, then a read-back towards the oldest, with buttons, progress and filter checked along the
// way.
TEST_F(Pobieranie, WrappedEventRingNewestFirst)
{
    Przygotuj(EMBER);
    Panel->OstatniBlad = 998; // the panel wrote two more records after reporting
    Zawiniety(Panel->Zdarzenia, 1000);
    Panel->Korekta = -3600;
    Panel->Port = 2101;
    TStanUrzadzenia Stan = P->Podglad();
    Stan.Prad = 0x0100;
    // An event history takes Prad from this preview state; the chart download takes it from the
    // panel's registers instead.
    P->UstawPodglad(Stan);
    QSignalSpy Filtr(P.get(), &TPobieracz::FiltrWlaczony);
    P->BtnPobierzHistorieClick();
    EXPECT_EQ(P->Pobiera(), pHistoria);
    // Picture 1 marks the button as a stop button while its download runs; the other actions are
    // disabled.
    EXPECT_EQ(P->Przyciski().ObrazHistorie, 1);
    EXPECT_FALSE(P->Przyciski().PobierzWykresy);
    EXPECT_FALSE(P->Przyciski().Wczytaj);
    Panel->DoKonca();
    // The next request goes out only after the reply to the last one, so there is never more than
    // one pending here.
    EXPECT_EQ(Panel->NajwiecejOczekujacych, 1);
    EXPECT_EQ(P->Pobiera(), pNic);
    EXPECT_TRUE(P->Przyciski().PobierzWykresy);
    EXPECT_EQ(Ostrzezenia->count(), 0);

    ASSERT_GE(Panel->Zapytania.size(), 3u);
    EXPECT_EQ(Panel->Zapytania[0], (TZapytanie{TZapytanie::Rejestry, 0, 1}));
    EXPECT_EQ(Panel->Zapytania[1], (TZapytanie{TZapytanie::Rejestry, 32, 19}));
    // An address step covers two records, and the event ring starts at 3072, behind the 6144
    // registration records. Record 998 is therefore at 499 + 3072 = 3571.
    EXPECT_EQ(Panel->Zapytania[2], (TZapytanie{TZapytanie::Pamiec3x, 998 / 2 + 3072, 0}));

    ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD).size(), 2049);
    const TRejNaglowek N = TRejNaglowek::Czytaj(P->Komorki(TRodzajZbioru::HistoriaLCD)[0]);
    EXPECT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD)[0].TypPola(), 255);
    EXPECT_TRUE(P->Komorki(TRodzajZbioru::HistoriaLCD)[0].CrcPoprawne());
    EXPECT_EQ(N.TypRej, 1020);
    EXPECT_EQ(N.SekKorekta, -3600);
    // The header gets the time of record 1000, which the search found, not that of the reported
    // 998.
    EXPECT_EQ(N.SekOstatni, Sek(Panel->Zdarzenia[1000]));
    EXPECT_EQ(N.WersjaPS, EMBER);
    EXPECT_EQ(N.WersjaLCD, 21);
    EXPECT_EQ(N.TcpPort, 2101);
    EXPECT_EQ(N.AdresRS, 7);
    EXPECT_EQ(N.Prad, 0x0100);
    for (int j = 1; j <= 2048; ++j) {
        // Cell j holds the j-th newest record: j = 1 is slot 1000, j = 1001 is slot 0, j = 1002
        // wraps to 2047 and j = 2048 is the oldest, slot 1001.
        const int r = (1000 - j + 1 + 2048) % 2048;
        ASSERT_EQ(Sek(P->Komorki(TRodzajZbioru::HistoriaLCD)[j]), Sek(Panel->Zdarzenia[std::size_t(r)])) << j;
        ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD)[j].TypPola(), 1020) << j;
    }
    EXPECT_EQ(P->PierscienZdarzen().FRejOstatni, 1000);
    EXPECT_EQ(Tabele->MtHistoriaLCD()->IloscWierszy(), 2048);
    // In the filtered view the newest record is in the last row, and its time includes the
    // correction of -3600 s.
    EXPECT_EQ(Tabele->FiltrLCD()->index(2047, plCzas).data(RolaWartosci).toDateTime(),
              SekundyNaCzas(N.SekOstatni, -3600));
    EXPECT_EQ(Postep->first().at(0).toString(), "0%");
    EXPECT_EQ(Postep->last().at(0).toString(), "100%");
    // Starting at -1 lets the first "0%" pass. Equal values may repeat, but progress must not go
    // back; chopped(1) drops the percent sign.
    int Poprzedni = -1;
    for (const auto &A : *Postep) {
        const int v = A.at(0).toString().chopped(1).toInt();
        EXPECT_GE(v, Poprzedni);
        Poprzedni = v;
    }
    // The filter is off while rows arrive and is switched on again at the end.
    EXPECT_FALSE(Filtr.first().at(0).toBool());
    EXPECT_TRUE(Filtr.last().at(0).toBool());
    EXPECT_EQ(P->Zbior(TRodzajZbioru::HistoriaLCD).Grupa, "Hala A");
    EXPECT_EQ(P->Zbior(TRodzajZbioru::HistoriaLCD).AdresTcp, "10.0.0.5");
    EXPECT_EQ(Tabele->FTypHistLCD, Rodzina::EMBER);
    // Six-record reads all the way: ceil(2048 / 6) + 1 search read + 2 register reads.
    EXPECT_LE(Panel->Zapytania.size(), 2u + 1 + 342 + 1);
}

// The ring has not filled up yet, so the search ends at an empty slot instead of at a drop in
// time, and the array is cut to the records that exist.
TEST_F(Pobieranie, UnwrappedRingStopsAtTheFirstEmptyRecord)
{
    Przygotuj(EMBER);
    Niezawiniety(Panel->Zdarzenia, 501); // records 0..500
    Panel->OstatniBlad = 497;
    P->BtnPobierzHistorieClick();
    Panel->DoKonca();
    EXPECT_EQ(P->PierscienZdarzen().FRejIlosc, 501);
    ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD).size(), 502);
    // Cell 1 is record 500 with time 1000000 + 150000, and cell 501 is record 0 with time 1000000.
    for (int j = 1; j <= 501; ++j)
        ASSERT_EQ(Sek(P->Komorki(TRodzajZbioru::HistoriaLCD)[j]), Baza + 300u * quint32(501 - j)) << j;
    EXPECT_EQ(Tabele->MtHistoriaLCD()->IloscWierszy(), 501);
    EXPECT_EQ(P->Pobiera(), pNic);
}

// The first block, slots 0 to 5, rises to its end, so the newest can be named only after the next
// block shows an older time in slot 6.
TEST_F(Pobieranie, NewestAtTheEndOfASixRecordBlock)
{
    Przygotuj(EMBER);
    Zawiniety(Panel->Zdarzenia, 5);
    Panel->OstatniBlad = 0;
    P->BtnPobierzHistorieClick();
    Panel->DoKonca();
    ASSERT_GE(Panel->Zapytania.size(), 6u);
    EXPECT_EQ(Panel->Zapytania[2], (TZapytanie{TZapytanie::Pamiec3x, 3072, 0}));
    // 3075 is slot 6: 6 / 2 + 3072.
    EXPECT_EQ(Panel->Zapytania[3], (TZapytanie{TZapytanie::Pamiec3x, 3075, 0}));
    // The block that ends the search is read twice (a late reply could have ended it early).
    EXPECT_EQ(Panel->Zapytania[4], (TZapytanie{TZapytanie::Pamiec3x, 3075, 0}));
    // Nothing was taken from the block that ended the search: read-back starts at 0.
    EXPECT_EQ(Panel->Zapytania[5], (TZapytanie{TZapytanie::Pamiec3x, 3072, 0}));
    EXPECT_EQ(P->PierscienZdarzen().FRejOstatni, 5);
    EXPECT_EQ(Sek(P->Komorki(TRodzajZbioru::HistoriaLCD)[1]), Sek(Panel->Zdarzenia[5]));
    EXPECT_EQ(Sek(P->Komorki(TRodzajZbioru::HistoriaLCD)[6]), Sek(Panel->Zdarzenia[0]));
    // Six records back from slot 5 the read-back passes slot 0 and goes on at the end of the ring;
    // the oldest record, in slot 6, comes last.
    EXPECT_EQ(Sek(P->Komorki(TRodzajZbioru::HistoriaLCD)[7]), Sek(Panel->Zdarzenia[2047]));
    EXPECT_EQ(Sek(P->Komorki(TRodzajZbioru::HistoriaLCD)[2048]), Sek(Panel->Zdarzenia[6]));
}

// The newest record sits in slot 0, so the first step back already wraps. This is run once with
// six-record reads and once with a panel that refuses them.
TEST_F(Pobieranie, NewestIndexZeroWithBothReadSizes)
{
    for (bool Odmawia : {false, true}) {
        SCOPED_TRACE(Odmawia);
        Przygotuj(EMBER);
        Zawiniety(Panel->Zdarzenia, 0);
        Panel->OstatniBlad = 0;
        Panel->Odmawia3x = Odmawia;
        P->BtnPobierzHistorieClick();
        Panel->DoKonca();
        const auto &Z = Panel->Zapytania;
        if (!Odmawia) {
            ASSERT_GE(Z.size(), 5u);
            EXPECT_EQ(Z[3], (TZapytanie{TZapytanie::Pamiec3x, 3072, 0})); // the search's end, read again
            // One block back from 0 is slot 2042, since 0 - 6 + 2048 = 2042.
            EXPECT_EQ(Z[4], (TZapytanie{TZapytanie::Pamiec3x, 2042 / 2 + 3072, 0}));
        } else {
            // The refused six-record read is repeated as a two-record read of the same block,
            // and every later read is a two-record one.
            ASSERT_GE(Z.size(), 6u);
            EXPECT_EQ(Z[2], (TZapytanie{TZapytanie::Pamiec3x, 3072, 0}));
            EXPECT_EQ(Z[3], (TZapytanie{TZapytanie::Pamiec, 3072, 0}));
            EXPECT_EQ(Z[4], (TZapytanie{TZapytanie::Pamiec, 3072, 0})); // the search's end, read again
            EXPECT_EQ(Z[5], (TZapytanie{TZapytanie::Pamiec, 2046 / 2 + 3072, 0}));
            for (std::size_t i = 3; i < Z.size(); ++i)
                ASSERT_EQ(Z[i].Rodzaj, TZapytanie::Pamiec) << i;
            // the last read-back block holds records 0 and 1
            EXPECT_EQ(Z.size(), 2u + 1 + 1 + 1 + 1024);
        }
        ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD).size(), 2049);
        for (int j = 1; j <= 2048; ++j)
            ASSERT_EQ(Sek(P->Komorki(TRodzajZbioru::HistoriaLCD)[j]), Sek(Panel->Zdarzenia[std::size_t((2048 - j + 1) % 2048)])) << j;
        EXPECT_EQ(Ostrzezenia->count(), 0);
    }
}

// A stop by the user trims the array to the header and the records fetched so far, unlike a lost
// link, which keeps the full length.
TEST_F(Pobieranie, StopDuringReadBackKeepsHeaderAndFetchedRecords)
{
    Przygotuj(EMBER);
    Zawiniety(Panel->Zdarzenia, 300);
    Panel->OstatniBlad = 300;
    P->BtnPobierzHistorieClick();
    // Six replies get past the two register reads and the search and into the read-back, which the
    // check of FRejPostep confirms.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(Panel->Odpowiedz());
    const int Pobrane = P->PierscienZdarzen().FRejPostep;
    ASSERT_GT(Pobrane, 0);
    ASSERT_EQ(Panel->Oczekujace(), 1);
    P->BtnPobierzHistorieClick(); // the button shows the stop picture
    EXPECT_EQ(P->Pobiera(), pNic);
    // The extra cell is the header. It must be valid after a stop too, or the partial set could
    // not be saved and loaded.
    ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD).size(), Pobrane + 1);
    EXPECT_TRUE(P->Komorki(TRodzajZbioru::HistoriaLCD)[0].CrcPoprawne());
    for (int j = 1; j <= Pobrane; ++j)
        EXPECT_EQ(Sek(P->Komorki(TRodzajZbioru::HistoriaLCD)[j]), Sek(Panel->Zdarzenia[std::size_t(300 - j + 1)])) << j;
    const int Wiersze = Tabele->MtHistoriaLCD()->IloscWierszy();
    EXPECT_EQ(Wiersze, Pobrane);
    // The reply still in flight changes nothing and queues nothing.
    EXPECT_TRUE(Panel->Odpowiedz());
    EXPECT_EQ(Panel->Oczekujace(), 0);
    EXPECT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD).size(), Pobrane + 1);
    EXPECT_EQ(Tabele->MtHistoriaLCD()->IloscWierszy(), Wiersze);
    EXPECT_TRUE(P->Przyciski().Wczytaj);
}

// A reply to the stopped download arrives while the new one is already waiting. It must be
// dropped, not taken as the answer to the new request.
TEST_F(Pobieranie, RestartDropsRepliesOfTheStoppedDownload)
{
    Przygotuj(EMBER);
    Zawiniety(Panel->Zdarzenia, 100);
    Panel->OstatniBlad = 100;
    P->BtnPobierzHistorieClick();
    Panel->Odpowiedz();
    Panel->Odpowiedz();                // the first memory read is now in flight
    P->BtnPobierzHistorieClick();      // stop
    P->BtnPobierzHistorieClick();      // and start again at once
    Panel->DoKonca();
    EXPECT_EQ(Panel->NajwiecejOczekujacych, 2); // the old reply and the new request
    // A complete, correctly ordered set shows that the stale memory reply left no trace in it.
    ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD).size(), 2049);
    for (int j = 1; j <= 2048; ++j)
        ASSERT_EQ(Sek(P->Komorki(TRodzajZbioru::HistoriaLCD)[j]), Sek(Panel->Zdarzenia[std::size_t((100 - j + 1 + 2048) % 2048)])) << j;
    EXPECT_EQ(Tabele->MtHistoriaLCD()->IloscWierszy(), 2048);
}

// A cell without a usable time still takes its place in the array, so positions keep matching the
// ring; it is left out of the table only.
TEST_F(Pobieranie, EmptyAndFutureRecordsStayInTheArrayWithoutRows)
{
    Przygotuj(EMBER);
    Zawiniety(Panel->Zdarzenia, 2000);
    Panel->OstatniBlad = 2000;
    // Both odd slots are far from slot 2000, where the search begins, so they are met during the
    // read-back and do not disturb the search.
    TPanelTestowy::Zapisz(Panel->Zdarzenia[1000], 0, 5);          // erased
    TPanelTestowy::Zapisz(Panel->Zdarzenia[1500], 0xF0000000u, 5); // later than the newest
    P->BtnPobierzHistorieClick();
    Panel->DoKonca();
    ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD).size(), 2049);
    // Slot 1500 is 500 records behind the newest, which makes it cell 501.
    EXPECT_EQ(Sek(P->Komorki(TRodzajZbioru::HistoriaLCD)[2000 - 1500 + 1]), 0xF0000000u);
    // 2048 records less the erased one and the one dated too late.
    EXPECT_EQ(Tabele->MtHistoriaLCD()->IloscWierszy(), 2046);
}

TEST_F(Pobieranie, GarnetAndQuillEventHistory)
{
    Przygotuj(GARNET);
    Niezawiniety(Panel->Zdarzenia, 40, true);
    Panel->OstatniBlad = 39;
    P->BtnPobierzHistorieClick();
    Panel->DoKonca();
    // GARNET keeps these 19 registers from 19 on, where EMBER has them from 32.
    EXPECT_EQ(Panel->Zapytania[1], (TZapytanie{TZapytanie::Rejestry, 19, 19}));
    ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD).size(), 41);
    EXPECT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD)[1].TypPola(), 510);
    EXPECT_EQ(Tabele->MtHistoriaLCD()->IloscWierszy(), 40);
    EXPECT_DOUBLE_EQ(Tabele->MtHistoriaLCD()->Wartosc(0, plUaux1).toDouble(), 13.8);

    // QUILL: the cells are kept with kind 0 and no rows appear.
    Przygotuj(QUILL);
    Niezawiniety(Panel->Zdarzenia, 40);
    Panel->OstatniBlad = 39;
    P->BtnPobierzHistorieClick();
    Panel->DoKonca();
    ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD).size(), 41);
    EXPECT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD)[1].TypPola(), 0);
    EXPECT_EQ(Sek(P->Komorki(TRodzajZbioru::HistoriaLCD)[1]), Baza + 300u * 39);
    // This holds for the download alone; event cells of this kind loaded from a file do give rows.
    EXPECT_EQ(Tabele->MtHistoriaLCD()->IloscWierszy(), 0);
}

// Without a panel the event button falls back to the history kept in the supply itself: the view
// changes and the other array is filled, with no warning.
TEST_F(Pobieranie, SupplyWithoutPanelSwitchesToTheSupplyHistory)
{
    Przygotuj(EMBER);
    Panel->JestLCD = false;
    for (int i = 0; i < 30; ++i) {
        // An entry takes 8 bytes, so entry i starts at 8 * i.
        auto *e = Panel->HistoriaPS.data() + 8 * i;
        e[0] = 0x80; e[1] = quint8(i); // CzasOd big-endian
        e[4] = 196; e[5] = 20; e[6] = 15;
        // A 0 here marks an empty entry. That hits i = 0, 3, ... 27, ten of the 30, which leaves
        // the 20 rows expected below.
        e[7] = i % 3 == 0 ? 0 : quint8(i); // some empty entries
    }
    QSignalSpy Widok(Tabele.get(), &TTabeleHistorii::WidokZmieniony);
    P->BtnPobierzHistorieClick();
    Panel->DoKonca();
    EXPECT_EQ(Ostrzezenia->count(), 0);
    EXPECT_EQ(P->Pobiera(), pNic);
    // Two register reads and one read that brings the whole supply history.
    ASSERT_EQ(Panel->Zapytania.size(), 3u);
    EXPECT_EQ(Panel->Zapytania[2].Rodzaj, TZapytanie::Historia);
    EXPECT_FALSE(Tabele->WidokLCD());
    ASSERT_EQ(P->Komorki(TRodzajZbioru::HistoriaPS).size(), 31);
    const TRejNaglowek N = TRejNaglowek::Czytaj(P->Komorki(TRodzajZbioru::HistoriaPS)[0]);
    EXPECT_EQ(N.TypRej, 1785);
    EXPECT_EQ(N.SekKorekta, 0);
    EXPECT_EQ(N.WersjaLCD, 0);
    // Cell 0 is the header and cell 1 is entry 0, so cell 2 is entry 1, with bytes 80 01.
    EXPECT_EQ(TRejPsPP::Czytaj(P->Komorki(TRodzajZbioru::HistoriaPS)[2]).CzasOd, 0x8001);
    EXPECT_TRUE(P->Komorki(TRodzajZbioru::HistoriaPS)[2].CrcPoprawne());
    EXPECT_EQ(Tabele->MtHistoriaPS()->IloscWierszy(), 20);
    // Entry 0 is empty, so the first row is entry 1; its 0x8001 is shown as one minute with a
    // star.
    EXPECT_EQ(Tabele->MtHistoriaPS()->TekstPola(0, ppCzasOd), "0h 01m*");
    EXPECT_EQ(Postep->last().at(0).toString(), "100%");
    EXPECT_TRUE(P->Komorki(TRodzajZbioru::HistoriaLCD).isEmpty());
}

// The button is disabled during the download and must come back after success and after a refusal
// alike. An empty history is still a success: a header, and no rows.
TEST_F(Pobieranie, SupplyHistoryButtonAndFailure)
{
    Przygotuj(GARNET);
    QSignalSpy Przycisk(P.get(), &TPobieracz::PobierzHistoriePSWlaczony);
    P->BtnPobierzHistoriePSClick();
    EXPECT_FALSE(Przycisk.last().at(0).toBool());
    Panel->DoKonca();
    EXPECT_TRUE(Przycisk.last().at(0).toBool());
    EXPECT_EQ(TRejNaglowek::Czytaj(P->Komorki(TRodzajZbioru::HistoriaPS)[0]).TypRej, 1530);
    EXPECT_EQ(Tabele->MtHistoriaPS()->IloscWierszy(), 0); // every entry empty

    P->BtnPobierzHistoriePSClick();
    Panel->Odpowiedz();
    // Replaces the reply to the history read with a refusal. 0xC3 is function 0x43 with the top
    // bit set, the Modbus form of an error reply, and code 1 means the function is not supported.
    Panel->Podmien(Ramka(7, 0xC3, QByteArray(1, '\1')));
    Panel->Odpowiedz();
    EXPECT_EQ(Ostrzezenia->count(), 1);
    EXPECT_EQ(Ostrzezenia->first().at(0).toString(), "Funkcja niedostępna.");
    EXPECT_TRUE(Przycisk.last().at(0).toBool());
}

// Three ways to get no usable data: a refusal and a short reply both end the download with one
// warning, while an unknown family waits quietly for the user.
TEST_F(Pobieranie, FailedAndShortReplies)
{
    // The identification read refused.
    Przygotuj(EMBER);
    P->BtnPobierzHistorieClick();
    // 0x84 is the error form of function 4, the register read, with exception code 2.
    Panel->Podmien(Ramka(7, 0x84, QByteArray(1, '\2')));
    Panel->DoKonca();
    EXPECT_EQ(P->Pobiera(), pNic);
    EXPECT_EQ(Ostrzezenia->count(), 1);

    // A memory reply cut short: no read past its end, the download ends with the notice.
    Przygotuj(EMBER);
    Zawiniety(Panel->Zdarzenia, 10);
    P->BtnPobierzHistorieClick();
    Panel->Odpowiedz();
    Panel->Odpowiedz();
    // Six records of 32 bytes need 192 bytes; here 100 follow the two leading ones, enough for
    // three records and a part of a fourth.
    Panel->Podmien(Ramka(7, 0x41, QByteArray(2 + 100, '\1')));
    Panel->DoKonca();
    EXPECT_EQ(P->Pobiera(), pNic);
    EXPECT_EQ(Ostrzezenia->count(), 1);

    // An unknown family: stays until stopped, without a message.
    Przygotuj(0x0F14);
    P->BtnPobierzHistorieClick();
    Panel->DoKonca();
    // No request is left to answer, yet the state stays pHistoria, so the next click counts as a
    // stop.
    EXPECT_EQ(P->Pobiera(), pHistoria);
    EXPECT_EQ(Ostrzezenia->count(), 0);
    P->BtnPobierzHistorieClick();
    EXPECT_EQ(P->Pobiera(), pNic);
}

// The chart download: the header values come from the panel, and the records go to the chart
// handler if one is set, or else to the registration table.
TEST_F(Pobieranie, RegistrationGarnet)
{
    Przygotuj(GARNET);
    Panel->Prad = 0x2096;
    Panel->Korekta = 7200;
    Panel->OstatniCykl = 99;
    Panel->WersjaLCD = 5;
    Niezawiniety(Panel->Rejestracja, 100, true);
    QSignalSpy Zakres(P.get(), &TPobieracz::ZakresWykresow);
    QSignalSpy Czas(P.get(), &TPobieracz::CzasOstatniWykresow);
    int Obsluzone = 0;
    // The handler gets the correction and Prad with each record, so it can work out times and
    // values without the header cell.
    P->DodajWykres = [&](const TRej &R, qint32 K, quint16 Pr, quint16) {
        EXPECT_EQ(K, 7200);
        EXPECT_EQ(Pr, 0x2096);
        EXPECT_EQ(R.TypPola(), 765);
        ++Obsluzone;
    };
    P->BtnPobierzWykresyClick();
    EXPECT_EQ(P->Przyciski().ObrazWykresy, 1);
    EXPECT_FALSE(P->Przyciski().PobierzHistorie);
    Panel->DoKonca();
    EXPECT_EQ(Panel->Zapytania[1], (TZapytanie{TZapytanie::Rejestry, 0, 38}));
    // Record 99 is read with the block that starts at the even record 98: 98 / 2 = 49. The
    // registration ring starts at address 0.
    EXPECT_EQ(Panel->Zapytania[2], (TZapytanie{TZapytanie::Pamiec3x, 49, 0}));
    EXPECT_EQ(P->Pobiera(), pNic);
    ASSERT_EQ(P->Komorki(TRodzajZbioru::Wykresy).size(), 101);
    const TRejNaglowek N = TRejNaglowek::Czytaj(P->Komorki(TRodzajZbioru::Wykresy)[0]);
    EXPECT_EQ(N.TypRej, 765);
    EXPECT_EQ(N.Prad, 0x2096);
    EXPECT_EQ(N.SekKorekta, 7200);
    EXPECT_EQ(N.WersjaLCD, 10); // raised to 10
    EXPECT_EQ(Obsluzone, 100);
    // The range and the newest time are announced once per download, not once per record.
    ASSERT_EQ(Zakres.count(), 1);
    EXPECT_DOUBLE_EQ(Zakres[0][0].toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(Zakres[0][1].toDouble(), 10);
    EXPECT_DOUBLE_EQ(Zakres[0][2].toDouble(), 30);
    ASSERT_EQ(Czas.count(), 1);
    // The newest record is number 99, and the correction of 7200 s is already included.
    EXPECT_EQ(P->CzasOstatni(), SekundyNaCzas(Baza + 300 * 99, 7200));
    EXPECT_EQ(P->Zbior(TRodzajZbioru::Wykresy).Grupa, "Hala A");

    // Without a chart handler the registration table gets the rows.
    Przygotuj(EMBER);
    Niezawiniety(Panel->Rejestracja, 10);
    Panel->OstatniCykl = 9;
    P->BtnPobierzWykresyClick();
    Panel->DoKonca();
    // EMBER needs 51 registers for this header, GARNET 38.
    EXPECT_EQ(Panel->Zapytania[1], (TZapytanie{TZapytanie::Rejestry, 0, 51}));
    EXPECT_EQ(Tabele->MtWykresy()->IloscWierszy(), 10);
    EXPECT_EQ(TRejNaglowek::Czytaj(P->Komorki(TRodzajZbioru::Wykresy)[0]).TypRej, 1275);
}

// These families have no chart download here: after two register reads it ends by itself, with no
// memory read and no warning.
TEST_F(Pobieranie, RegistrationOfOtherFamiliesEndsAtOnce)
{
    for (quint16 Slowo : {QUILL, quint16(0x0414), quint16(0x0514)}) {
        Przygotuj(Slowo);
        P->BtnPobierzWykresyClick();
        Panel->DoKonca();
        EXPECT_EQ(P->Pobiera(), pNic) << Slowo;
        EXPECT_EQ(Panel->Zapytania.size(), 2u) << Slowo;
        EXPECT_EQ(Ostrzezenia->count(), 0) << Slowo;
    }
}

// The newest record is in the last slot, so the search has to wrap to slot 0 to see the older time
// there. The refused six-record read also forces two-record steps through the whole ring.
TEST_F(Pobieranie, RegistrationWrappedRingWithTwoRecordReads)
{
    Przygotuj(EMBER);
    Zawiniety(Panel->Rejestracja, 6143);
    Panel->OstatniCykl = 6143;
    Panel->Odmawia3x = true;
    P->BtnPobierzWykresyClick();
    Panel->DoKonca();
    ASSERT_EQ(P->Komorki(TRodzajZbioru::Wykresy).size(), 6145);
    for (int j = 1; j <= 6144; ++j)
        ASSERT_EQ(Sek(P->Komorki(TRodzajZbioru::Wykresy)[j]), Sek(Panel->Rejestracja[std::size_t((6143 - j + 1 + 6144) % 6144)])) << j;
    EXPECT_EQ(Tabele->MtWykresy()->IloscWierszy(), 6144);
    EXPECT_EQ(Panel->NajwiecejOczekujacych, 1);
}

// When the link is lost the array keeps its 2049 cells and those not reached stay empty. The save
// button follows the array that the current tab and view select.
TEST_F(Pobieranie, DisconnectKeepsFullLengthAndButtons)
{
    Przygotuj(EMBER);
    Zawiniety(Panel->Zdarzenia, 50);
    Panel->OstatniBlad = 50;
    P->PageControlChange(zkHistoria);
    EXPECT_FALSE(P->Przyciski().Zapisz);
    QSignalSpy Podglad(P.get(), &TPobieracz::PodgladWylaczony);
    P->BtnPobierzHistorieClick();
    for (int i = 0; i < 5; ++i)
        Panel->Odpowiedz();
    P->PrzerwijPobieranie();
    EXPECT_EQ(Podglad.count(), 1);
    EXPECT_EQ(P->Pobiera(), pNic);
    EXPECT_EQ(P->Komorki(TRodzajZbioru::HistoriaLCD).size(), 2049);
    EXPECT_TRUE(P->Komorki(TRodzajZbioru::HistoriaLCD)[2048].Pusta());
    EXPECT_TRUE(P->Przyciski().PobierzWykresy);
    EXPECT_TRUE(P->Przyciski().Zapisz); // Historia tab, LCD view, array not empty
    // Answers the request that was pending at the break; the last cell must stay empty.
    Panel->DoKonca();
    EXPECT_TRUE(P->Komorki(TRodzajZbioru::HistoriaLCD)[2048].Pusta());

    P->PageControlChange(zkWykresy);
    EXPECT_FALSE(P->Przyciski().Zapisz);
    P->PageControlChange(zkHistoria);
    // The same call switches the view to and fro: the first goes to the supply history, the second
    // back to the panel's.
    P->BtnHistoriaClick(true); // supply view: its array is empty
    EXPECT_FALSE(Tabele->WidokLCD());
    EXPECT_FALSE(P->Przyciski().Zapisz);
    P->BtnHistoriaClick(true);
    EXPECT_TRUE(P->Przyciski().Zapisz);
}

// Repainting is on for the first screenful, so the user sees rows at once, then off for the rest
// of the download.
TEST_F(Pobieranie, TableStopsRepaintingAfterTheFirstScreenful)
{
    Przygotuj(EMBER);
    Zawiniety(Panel->Zdarzenia, 100);
    Panel->OstatniBlad = 100;
    P->WierszyNaEkranie = 20;
    QSignalSpy Odswiezanie(P.get(), &TPobieracz::OdswiezanieTabeli);
    P->BtnPobierzHistorieClick();
    Panel->DoKonca();
    QList<bool> Stany;
    for (const auto &A : Odswiezanie)
        Stany << A.at(0).toBool();
    // Exactly three signals: on at the start, off after the first screenful, on again at the end.
    // The last one matters, or the table would stay frozen.
    EXPECT_EQ(Stany, (QList<bool>{true, false, true}));
}
