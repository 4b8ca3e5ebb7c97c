// Registration files: downloads from the simulator saved and loaded back on a window with no
// device, long names, header-only and all-zero sets, every failure message with a damaged
// fixture, the capital ".CSV" extension, and a failed save that keeps the previous file.
#include "Pobieranie.h"
#include "PlikRejestracji.h"
#include "Rodzina.h"
#include "TabeleHistorii.h"
#include "Wykresy.h"
#include "WykresySym.h"

#include "Bajty.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

// The data side of a supply window: tables, downloads' arrays, charts, files.
struct TDaneOkna
{
    TTabeleHistorii Tabele;
    TPobieracz Pobieracz;
    TDaneWykresow Wykresy;
    TPlikRejestracji Pliki;

    // Members are built in declaration order, so the later ones can take the addresses of the
    // earlier ones; a new order would hand out pointers to objects not built yet. A null AUrz
    // gives a window with no device, which can still load and save files.
    explicit TDaneOkna(TUrzadzeniePobierania *AUrz = nullptr)
        : Pobieracz(AUrz, &Tabele), Wykresy(&Tabele), Pliki(&Pobieracz, &Tabele, &Wykresy)
    {
        Wykresy.PodlaczPobieranie(&Pobieracz);
    }
};

// Joins the displayed fields of a row with '|', one string per row, so two whole tables compare in
// one EXPECT_EQ and a mismatch prints readable rows. An empty table gives an empty list.
QStringList Wiersze(const TTabelaRej *T)
{
    QStringList W;
    for (int r = 0; r < T->IloscWierszy(); ++r) {
        QStringList Pola;
        for (int i = 0; i < T->IloscPol(); ++i)
            Pola << T->TekstPola(r, i);
        W << Pola.join(QLatin1Char('|'));
    }
    return W;
}

// A file that cannot be opened reads as an empty array, just like an empty file, so the tests
// assert the save before they compare contents.
QByteArray Czytaj(const QString &APlik)
{
    QFile F(APlik);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that; a failed open ends this helper but not the test
// that called it. The QFile destructor closes the file, so the bytes are on disk when the caller
// loads it.
void Zapisz(const QString &APlik, const QByteArray &AB)
{
    QFile F(APlik);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(AB);
}

// Builds a header cell with fixed values that later checks rely on, such as address 5. ASekOstatni
// is the newest time of the set: a record dated after it loads without a row, so the fixtures use
// times below 900000000.
TRej Naglowek(quint16 AKod, quint32 ASekOstatni = 900000000u)
{
    TRejNaglowek N;
    N.TypRej = AKod;
    N.SekOstatni = ASekOstatni;
    N.Prad = 0x2000 | 500;
    N.WersjaPS = 0x0017;
    N.WersjaLCD = 14;
    N.AdresRS = 5;
    return ZbudujNaglowek(N);
}

// Builds one record cell: the kind first, then the body, and the check word last, over the
// finished contents. ATyp 0 makes a record that still gives a chart row but no supply history row.
TRej RekordGarnet(quint16 AKod, quint32 ASekunda, quint8 ATyp = 1)
{
    TRejestracja G;
    G.Sekunda = ASekunda;
    G.TypWpisu = ATyp;
    G.UauxSr = G.UauxMin = G.UauxMax = 1380;
    G.IauxSr = 120;
    G.Uaku = 1370;
    TRej R;
    R.SetTypPola(AKod);
    G.Zapisz(R.Cialo());
    R.UstawCrc();
    return R;
}

} // namespace

// Adds nothing to the base; it carries the simulator family as the test parameter.
class PlikSym : public ::testing::TestWithParam<TSymRodzina>
{
};

// Runs three downloads in one window, saves each set, loads it in a second window with no device
// and compares cells, names and rows. A second save from the loading window must then give the
// same bytes.
TEST_P(PlikSym, DownloadSaveLoadGivesTheSameRows)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTemporaryDir Dir;
    TStanowiskoSym S(KonfigWykresow(GetParam()));
    TDaneOkna Okno(S.Most.get());
    TPobieracz &P = Okno.Pobieracz;
    // Stan is a copy, so the changed Prad counts only after UstawPodglad, and that must come
    // before the downloads because an event history header takes its Prad from this state.
    TStanUrzadzenia Stan = P.Podglad();
    Stan.Prad = S.Sym->Prad();
    P.UstawPodglad(Stan);
    // Quotes, Polish letters and 31 units: the name spans three name cells (15 + 15 + 1) and has
    // to come back whole.
    P.NazwaZasilacza = [] { return QStringLiteral("Zasilacz \"Hala B\" z długą nazwą"); };
    P.NazwaGrupy = [] { return QStringLiteral("Grupa"); };

    // Start is a pointer to the button handler that begins the download. LCD tells the two history
    // sets apart, since both belong to the zkHistoria tab.
    struct Zbior { void (TPobieracz::*Start)(); TZakladka Zakladka; bool LCD; const char *Plik; };
    const Zbior Zbiory[] = {
        {&TPobieracz::BtnPobierzWykresyClick, zkWykresy, true, "wykresy.dat"},
        {&TPobieracz::BtnPobierzHistorieClick, zkHistoria, true, "historia.dat"},
        {&TPobieracz::BtnPobierzHistoriePSClick, zkHistoria, false, "historia_ps.dat"},
    };
    for (const Zbior &Z : Zbiory) {
        SCOPED_TRACE(Z.Plik);
        (P.*Z.Start)();
        ASSERT_TRUE(S.Czekaj(P));
        // The history tab covers two sets and the view decides which one Zapisz and Zbior take, so
        // the view is set before either is called.
        Okno.Tabele.UstawWidokLCD(Z.LCD);
        const QString Plik = Dir.filePath(QString::fromLatin1(Z.Plik));
        ASSERT_TRUE(Okno.Pliki.Zapisz(Plik, Z.Zakladka).Ok());
        const TZbiorRejestracji Zrodlo = Okno.Pliki.Zbior(Z.Zakladka);
        // Cell 0 is the header, so more than one cell means that real records were downloaded;
        // otherwise the comparisons below would prove little.
        ASSERT_GT(Zrodlo.Komorki.size(), 1);

        // A program with no device loads it back.
        TDaneOkna Inny;
        // Starts as Brak so that the later checks show that Wczytaj itself filled it in.
        TRodzajZbioru Rodzaj = TRodzajZbioru::Brak;
        const TWynikPliku W = Inny.Pliki.Wczytaj(Plik, &Rodzaj);
        ASSERT_TRUE(W.Ok()) << W.Komunikat.toStdString();
        const TZbiorRejestracji Wczytany = Inny.Pliki.Zbior(Z.Zakladka);
        EXPECT_EQ(Wczytany.Komorki, Zrodlo.Komorki);
        EXPECT_EQ(Wczytany.Zasilacz, Zrodlo.Zasilacz);
        EXPECT_EQ(Wczytany.Grupa, QStringLiteral("Grupa"));
        EXPECT_TRUE(Wczytany.AdresTcp.isEmpty());
        // The same choice is made for both windows, so the rows compared come from the same kind
        // of table.
        const TTabelaRej *Stara = Z.Zakladka == zkWykresy ? Okno.Tabele.MtWykresy()
                                  : Z.LCD                 ? Okno.Tabele.MtHistoriaLCD()
                                                          : Okno.Tabele.MtHistoriaPS();
        const TTabelaRej *Nowa = Z.Zakladka == zkWykresy ? Inny.Tabele.MtWykresy()
                                 : Z.LCD                 ? Inny.Tabele.MtHistoriaLCD()
                                                         : Inny.Tabele.MtHistoriaPS();
        EXPECT_GT(Nowa->IloscWierszy(), 0);
        EXPECT_EQ(Wiersze(Nowa), Wiersze(Stara));
        if (Z.Zakladka == zkWykresy) {
            EXPECT_EQ(Rodzaj, TRodzajZbioru::Wykresy);
            // Charts are rebuilt from the loaded cells, not stored in the file, so the point count
            // of each series has to match the downloading window.
            for (int s = 0; s < sIloscSerii; ++s)
                EXPECT_EQ(Inny.Wykresy.Seria(s).Punkty.size(), Okno.Wykresy.Seria(s).Punkty.size()) << s;
            // No tab was changed in the second window; loading alone has to make saving possible.
            EXPECT_EQ(Inny.Pobieracz.Przyciski().Zapisz, true);
        } else {
            EXPECT_EQ(Rodzaj, Z.LCD ? TRodzajZbioru::HistoriaLCD : TRodzajZbioru::HistoriaPS);
            // The loading window switches its view to the kind of history found in the file.
            EXPECT_EQ(Inny.Tabele.WidokLCD(), Z.LCD);
        }
        // Saved again unchanged.
        const QString Kopia = Dir.filePath(QStringLiteral("kopia.dat"));
        ASSERT_TRUE(Inny.Pliki.Zapisz(Kopia, Z.Zakladka).Ok());
        // Equal bytes also cover the name cells, which the comparison of Komorki above cannot show
        // because they are not kept there.
        EXPECT_EQ(Czytaj(Kopia), Czytaj(Plik));
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(Rodziny, PlikSym, ::testing::Values(TSymRodzina::GARNET, TSymRodzina::EMBER), NazwaParametru);

// A name cell holds 15 UTF-16 units and longer names continue in further cells of the same kind.
// The file is checked cell by cell first, then loaded to see the names joined again.
TEST(PlikRejestracji, NamesLongerThanFifteenUnitsInSeveralCells)
{
    QTemporaryDir Dir;
    TZbiorRejestracji Z;
    Z.Komorki << Naglowek(krWykresyGARNET) << RekordGarnet(krWykresyGARNET, 899999000u);
    Z.Grupa = QStringLiteral("Budynek główny, piętro 3");             // 24 units
    Z.Zasilacz = QStringLiteral("Zasilacz centrali ppoż. nr 12 — wejście"); // 40 units
    // The boundary case: 15 units fill one cell exactly and must not add an empty second one.
    Z.AdresTcp = QStringLiteral("192.168.100.200");                   // exactly 15
    const QString Plik = Dir.filePath(QStringLiteral("nazwy.dat"));
    ASSERT_TRUE(ZapiszRejestracje(Plik, Z).Ok());
    const QByteArray B = Czytaj(Plik);
    // Two cells of the set, two for the group, three for the supply name and one for the address.
    ASSERT_EQ(B.size(), (2 + 2 + 3 + 1) * RozmiarRej);
    QVector<quint16> Rodzaje;
    for (int i = 0; i < B.size() / RozmiarRej; ++i)
        Rodzaje << TRej::Z(B, i * RozmiarRej)->TypPola();
    // This fixes the order in the file: header 255, record 765, then group 2040, supply name 2295
    // and address 2550.
    EXPECT_EQ(Rodzaje, (QVector<quint16>{255, 765, 2040, 2040, 2295, 2295, 2295, 2550}));

    TDaneOkna Okno;
    ASSERT_TRUE(Okno.Pliki.Wczytaj(Plik).Ok());
    EXPECT_EQ(Okno.Pobieracz.Zbior(TRodzajZbioru::Wykresy).Grupa, Z.Grupa);
    EXPECT_EQ(Okno.Pobieracz.Zbior(TRodzajZbioru::Wykresy).Zasilacz, Z.Zasilacz);
    EXPECT_EQ(Okno.Pobieracz.Zbior(TRodzajZbioru::Wykresy).AdresTcp, Z.AdresTcp);
    EXPECT_EQ(Okno.Pobieracz.Komorki(TRodzajZbioru::Wykresy).size(), 2); // name cells are never kept
    EXPECT_EQ(Okno.Tabele.MtWykresy()->IloscWierszy(), 1);
    EXPECT_EQ(Okno.Pliki.FOpisWykr.AdresTcp, Z.AdresTcp);
    // The 5 comes from AdresRS in the header cell, not from a name cell.
    EXPECT_EQ(Okno.Pliki.FOpisWykr.Adres, 5);
}

// Covers the two smallest useful contents: a set with no records at all, and a set whose tail was
// not filled.
TEST(PlikRejestracji, HeaderOnlyAndAllZeroCells)
{
    QTemporaryDir Dir;
    // A header alone loads as an empty set that can be saved again.
    const QString Pusty = Dir.filePath(QStringLiteral("pusty.dat"));
    Zapisz(Pusty, Naglowek(krHistLcdPP).DoBajtow());
    TDaneOkna Okno;
    ASSERT_TRUE(Okno.Pliki.Wczytaj(Pusty).Ok());
    EXPECT_EQ(Okno.Pobieracz.Komorki(TRodzajZbioru::HistoriaLCD).size(), 1);
    EXPECT_EQ(Okno.Tabele.MtHistoriaLCD()->IloscWierszy(), 0);
    EXPECT_TRUE(Okno.Pobieracz.Przyciski().Zapisz);
    const QString Znowu = Dir.filePath(QStringLiteral("znowu.dat"));
    ASSERT_TRUE(Okno.Pliki.Zapisz(Znowu, zkHistoria).Ok());
    // With no names set, no name cells are written, so the copy is exactly the one header again.
    EXPECT_EQ(Czytaj(Znowu), Czytaj(Pusty));

    // A download stopped by the link keeps its full length: the cells never filled are all
    // zero, their check word is right, and they add no rows.
    for (quint16 Kod : {krWykresyGARNET, krWykresyPP, krHistLcdGARNET, krHistPsGARNET, krHistPsPP}) {
        TZbiorRejestracji Z;
        // The record keeps the GARNET chart kind under all five header codes; the table is chosen
        // by the header's code, not by the cell.
        Z.Komorki << Naglowek(Kod) << RekordGarnet(krWykresyGARNET, 899999000u, 0);
        // Adds 38 default cells behind the header and the record.
        Z.Komorki.resize(40);
        Z.Zasilacz = QStringLiteral("Z");
        const QString Plik = Dir.filePath(QStringLiteral("zera.dat"));
        ASSERT_TRUE(ZapiszRejestracje(Plik, Z).Ok());
        TDaneOkna Inny;
        const TWynikPliku W = Inny.Pliki.Wczytaj(Plik);
        EXPECT_TRUE(W.Ok()) << Kod;
        const TTabelaRej *T = Kod == krWykresyGARNET || Kod == krWykresyPP ? Inny.Tabele.MtWykresy()
                              : Kod == krHistLcdGARNET                     ? Inny.Tabele.MtHistoriaLCD()
                                                                           : Inny.Tabele.MtHistoriaPS();
        // Only the one real record gives a row (a supply entry with code 0 gives none).
        EXPECT_EQ(T->IloscWierszy(), Kod == krHistPsGARNET || Kod == krHistPsPP ? 0 : 1) << Kod;
        // The file has 41 cells because of the name "Z"; the loaded set counts 40, with the zero
        // cells kept and the name cell left out.
        EXPECT_EQ(Inny.Pliki.Zbior(Kod == krWykresyGARNET || Kod == krWykresyPP ? zkWykresy : zkHistoria).Komorki.size(), 40);
    }
}

TEST(PlikRejestracji, PanelsOfOtherFamiliesLoadThroughTheEmberBuilder)
{
    // An event download of a QUILL panel leaves TypPola 0 in its cells.
    QTemporaryDir Dir;
    TZbiorRejestracji Z;
    Z.Komorki << Naglowek(krHistLcdPP);
    for (int i = 0; i < 3; ++i) {
        // Times 899990000, 899990060 and 899990120 with entry types 1 to 3, all below the header's
        // newest time, so each gives a row.
        TRejestracjaPP E;
        E.Sekunda = 899990000u + quint32(i) * 60;
        E.TypWpisu = quint8(1 + i);
        TRej R;
        E.Zapisz(R.Cialo());
        R.UstawCrc();
        Z.Komorki << R;
    }
    // Later than the newest time and time 0: kept, no rows.
    TRej Pozny = Z.Komorki[1];
    // The body starts with the time in seconds, little-endian. 900000001 is one second past the
    // header's newest time, the smallest step that costs the record its row.
    Bajty::ZapiszLE32(Pozny.Cialo(), 0, 900000001u);
    // The body has changed, so the check word must be made again; otherwise the load would end
    // with the damaged-file message.
    Pozny.UstawCrc();
    Z.Komorki << Pozny;
    const QString Plik = Dir.filePath(QStringLiteral("quill.dat"));
    ASSERT_TRUE(ZapiszRejestracje(Plik, Z).Ok());
    TDaneOkna Okno;
    ASSERT_TRUE(Okno.Pliki.Wczytaj(Plik).Ok());
    EXPECT_EQ(Okno.Tabele.MtHistoriaLCD()->IloscWierszy(), 3);
    EXPECT_EQ(Okno.Tabele.FTypHistLCD, Rodzina::EMBER);
    // Header, three entries and the late one: the cell without a row still counts.
    EXPECT_EQ(Okno.Pobieracz.Komorki(TRodzajZbioru::HistoriaLCD).size(), 5);
}

// Each damaged file is loaded over a window that already shows a set. Errors found in opening or
// in the header must leave that set alone; errors found later leave the rows read so far.
TEST(PlikRejestracji, EveryFailureWithItsMessage)
{
    QTemporaryDir Dir;
    TZbiorRejestracji Dobry;
    Dobry.Komorki << Naglowek(krWykresyGARNET);
    for (int i = 0; i < 4; ++i)
        Dobry.Komorki << RekordGarnet(krWykresyGARNET, 899999000u - quint32(i) * 300);
    Dobry.Zasilacz = QStringLiteral("Nowy");
    // Six cells: the header at 0, records at 1 to 4 and the supply name at 5. The damage offsets
    // below count on this layout.
    const QByteArray B = BajtyRejestracji(Dobry);
    // Returns a copy of the good file with the chosen bits of one byte flipped; B itself stays
    // intact for the next case.
    auto Zepsuty = [&](int AOff, char AXor) {
        QByteArray Z = B;
        Z[AOff] = char(Z[AOff] ^ AXor);
        return Z;
    };
    // Istnieje false means the file is not created at all. Wiersze is the row count expected after
    // the failure, with -1 for a window that must not change.
    struct Przypadek { const char *Nazwa; QByteArray Bajty; bool Istnieje; const char *Komunikat; int Wiersze; };
    QByteArray ZlyTyp = B;
    {
        TRej N = Naglowek(999);
        // The whole header is replaced, so its check word is right and the unknown code 999 is the
        // sole reason for the refusal.
        ZlyTyp.replace(0, RozmiarRej, N.DoBajtow());
    }
    const Przypadek Tabela[] = {
        {"brak.dat", {}, false, "Otwarcie pliku \"%1\" nie powiodło się!", -1},
        {"krotki.dat", B.left(33), true, "Odczyt pliku \"%1\" nie powiódł się: plik jest krótszy niż jeden rekord.", -1},
        {"typ_pola.dat", Zepsuty(0, 0x01), true, "Nieprawidłowy format pliku rejestracji!", -1},
        {"crc_naglowka.dat", Zepsuty(12, 0x40), true, "Nieprawidłowy format pliku rejestracji!", -1},
        {"typ_rej.dat", ZlyTyp, true, "Nieprawidłowy format pliku rejestracji!", -1},
        // The third record damaged: two rows stay.
        {"rekord.dat", Zepsuty(3 * RozmiarRej + 10, 0x01), true, "Plik rejestracji jest uszkodzony!", 2},
        {"nazwa.dat", Zepsuty(5 * RozmiarRej + 4, 0x01), true, "Plik rejestracji jest uszkodzony!", 4},
    };
    for (const Przypadek &P : Tabela) {
        SCOPED_TRACE(P.Nazwa);
        const QString Plik = Dir.filePath(QString::fromLatin1(P.Nazwa));
        if (P.Istnieje)
            Zapisz(Plik, P.Bajty);
        // A window that already shows a loaded set.
        TDaneOkna Okno;
        TZbiorRejestracji Stary;
        // One row and two cells under the name "Stary" differ from the 2 or 4 rows of a partial
        // load, so the two outcomes cannot be confused.
        Stary.Komorki << Naglowek(krWykresyGARNET) << RekordGarnet(krWykresyGARNET, 899999000u);
        Stary.Zasilacz = QStringLiteral("Stary");
        const QString StaryPlik = Dir.filePath(QStringLiteral("stary.dat"));
        ASSERT_TRUE(ZapiszRejestracje(StaryPlik, Stary).Ok());
        ASSERT_TRUE(Okno.Pliki.Wczytaj(StaryPlik).Ok());

        const TWynikPliku W = Okno.Pliki.Wczytaj(Plik);
        EXPECT_FALSE(W.Ok());
        // For messages without %1, arg() leaves the text as it is and just logs a warning, so one
        // expression serves the whole table.
        EXPECT_EQ(W.Komunikat, QString::fromUtf8(P.Komunikat).arg(Plik));
        if (P.Wiersze < 0) { // nothing changed
            EXPECT_EQ(Okno.Tabele.MtWykresy()->IloscWierszy(), 1);
            EXPECT_EQ(Okno.Pobieracz.Komorki(TRodzajZbioru::Wykresy).size(), 2);
        } else {             // rows so far stay; names and length are not updated
            EXPECT_EQ(Okno.Tabele.MtWykresy()->IloscWierszy(), P.Wiersze);
            // The array already has the length of the file, 6 cells with the name cell included;
            // it is trimmed only when a load succeeds.
            EXPECT_EQ(Okno.Pobieracz.Komorki(TRodzajZbioru::Wykresy).size(), B.size() / RozmiarRej);
        }
        // The old name stays in both outcomes, even when all four records were read and just the
        // name cell was bad.
        EXPECT_EQ(Okno.Pobieracz.Zbior(TRodzajZbioru::Wykresy).Zasilacz, QStringLiteral("Stary"));
        // The inspection reader agrees.
        EXPECT_EQ(CzytajRejestracje(Plik).Wynik.Komunikat, W.Komunikat);
    }
    // The messages in English.
    EXPECT_FALSE(KomunikatPliku(TBladPliku::Format, {}).isEmpty());
}

// The extension is compared with regard to case: ".csv" gives a text export, while ".CSV" gives
// the same binary file as ".dat".
TEST(PlikRejestracji, CapitalCsvExtensionWritesARegistrationFile)
{
    QTemporaryDir Dir;
    TDaneOkna Okno;
    TZbiorRejestracji Z;
    Z.Komorki << Naglowek(krWykresyGARNET) << RekordGarnet(krWykresyGARNET, 899999000u);
    const QString Zrodlo = Dir.filePath(QStringLiteral("z.dat"));
    ASSERT_TRUE(ZapiszRejestracje(Zrodlo, Z).Ok());
    ASSERT_TRUE(Okno.Pliki.Wczytaj(Zrodlo).Ok());

    const QString Duze = Dir.filePath(QStringLiteral("eksport.CSV"));
    ASSERT_TRUE(Okno.Pliki.Zapisz(Duze, zkWykresy).Ok());
    EXPECT_EQ(Czytaj(Duze), Czytaj(Zrodlo));
    TDaneOkna Inny;
    EXPECT_TRUE(Inny.Pliki.Wczytaj(Duze).Ok());

    const QString Male = Dir.filePath(QStringLiteral("eksport.csv"));
    ASSERT_TRUE(Okno.Pliki.Zapisz(Male, zkWykresy).Ok());
    // The set has no group name, so the first line of the text export carries an empty quoted
    // field.
    EXPECT_TRUE(Czytaj(Male).startsWith("Grupa:;\"\";\r\n"));
}

// A save that breaks off half-way must report a write error, leave the old target byte for byte
// and leave no second file beside it.
TEST(PlikRejestracji, FailedSaveKeepsThePreviousFile)
{
    QTemporaryDir Dir;
    const QString Plik = Dir.filePath(QStringLiteral("cel.dat"));
    TZbiorRejestracji Maly;
    Maly.Komorki << Naglowek(krWykresyGARNET);
    ASSERT_TRUE(ZapiszRejestracje(Plik, Maly).Ok());
    const QByteArray Przedtem = Czytaj(Plik);

    TZbiorRejestracji Duzy;
    Duzy.Komorki << Naglowek(krWykresyGARNET);
    // With the header this makes 6145 cells. A cell is longer than 33 bytes, so the file needs
    // over 200000 bytes and must hit the 65536-byte limit.
    for (int i = 0; i < 6144; ++i)
        Duzy.Komorki << RekordGarnet(krWykresyGARNET, 899999000u - quint32(i) * 300);
    // The disk "fills up" half-way: writes beyond 64 KiB fail, even for root.
    struct rlimit Stary {};
    getrlimit(RLIMIT_FSIZE, &Stary);
    // By default SIGXFSZ ends the process; once it is ignored, the write returns an error that the
    // code can report.
    auto Sygnal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit Maly64 = Stary;
    // Lowers just the soft limit. The hard limit stays, so the old value can be set again without
    // special rights.
    Maly64.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Maly64), 0);
    const TWynikPliku W = ZapiszRejestracje(Plik, Duzy);
    // Restored before any check runs, because the limit applies to every file this process writes,
    // including a test report.
    setrlimit(RLIMIT_FSIZE, &Stary);
    std::signal(SIGXFSZ, Sygnal);
    EXPECT_EQ(W.Blad, TBladPliku::Zapis);
    EXPECT_EQ(W.Komunikat, QStringLiteral("Zapis pliku \"%1\" nie powiódł się!").arg(Plik));
    EXPECT_EQ(Czytaj(Plik), Przedtem);
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("cel.dat")});

    // A folder that does not exist: the open-failure message.
    const QString Brak = Dir.filePath(QStringLiteral("nie/ma/tak.dat"));
    // Missing parent folders are not created, so the save fails at opening and not at writing.
    EXPECT_EQ(ZapiszRejestracje(Brak, Maly).Komunikat, QStringLiteral("Otwarcie pliku \"%1\" nie powiodło się!").arg(Brak));
}
