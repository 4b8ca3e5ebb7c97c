// The CSV export of the three views: the title lines of the registration examples, the name
// lines with quotes doubled, separators and line ends, the locale's decimal separator, the
// event filter and order of the event history, and the supply-side history.
#include "Csv.h"
#include "PlikRejestracji.h"
#include "Pobieranie.h"
#include "Rodzina.h"
#include "TabeleHistorii.h"
#include "Wartosci.h"
#include "Wykresy.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The parts behind one window, wired together. Later members take pointers to earlier ones, so the
// order of declaration matters: Tabele is built first and destroyed last. The downloader gets no
// device, since these tests load their data from files.
struct TOkno
{
    TTabeleHistorii Tabele;
    TPobieracz Pobieracz{nullptr, &Tabele};
    TDaneWykresow Wykresy{&Tabele};
    TPlikRejestracji Pliki{&Pobieracz, &Tabele, &Wykresy};
};

// Builds the first cell of a test file. The PP files here pass 0x0117 as AWersja and the GARNET
// files keep 0x0017, so the version fits the record type. SekOstatni is later than the time of
// each record the tests add.
TRej Naglowek(quint16 AKod, quint16 APrad = 0x2000 | 500, quint16 AWersja = 0x0017)
{
    TRejNaglowek N;
    N.TypRej = AKod;
    N.SekOstatni = 900000000u;
    N.Prad = APrad;
    N.WersjaPS = AWersja;
    N.WersjaLCD = 14;
    return ZbudujNaglowek(N);
}

// Sets the type, lets AWypelnij fill the body and computes the checksum last, as a body changed
// after that would no longer match it.
TRej Komorka(quint16 AKod, const std::function<void(TCialo)> &AWypelnij)
{
    TRej R;
    R.SetTypPola(AKod);
    AWypelnij(R.Cialo());
    R.UstawCrc();
    return R;
}

TRej Garnet(quint16 AKod, quint32 ASekunda, quint8 ATyp, qint16 AUaux)
{
    return Komorka(AKod, [&](TCialo C) {
        TRejestracja G;
        G.Sekunda = ASekunda;
        G.TypWpisu = ATyp;
        G.WeWy = 0x23;
        // Voltages and currents are in hundredths, and the export cuts to one decimal: 1385 is
        // expected as 13,8, 125 as 1,2 and the battery's 1376 as 13,7, not 13,8.
        G.UauxSr = G.UauxMin = G.UauxMax = AUaux;
        G.IauxSr = G.IauxMin = G.IauxMax = 125;
        G.Uaku = 1376;
        G.Zapisz(C);
    });
}

// Serves the title line test, which needs a record of this family but does not look at its values.
TRej Ember(quint16 AKod, quint32 ASekunda, quint8 ATyp)
{
    return Komorka(AKod, [&](TCialo C) {
        TRejestracjaPP E;
        E.Sekunda = ASekunda;
        E.TypWpisu = ATyp;
        E.WeWy = 0x4F;
        E.UacSr = 230;
        E.UacMin = 225;
        E.UacMax = 235;
        E.Uaux1Sr = E.Uaux1Min = E.Uaux1Max = 138;
        E.Uaux2Sr = E.Uaux2Min = E.Uaux2Max = 137;
        E.IauxSr = 12;
        E.IauxMin = 10;
        E.IauxMax = 15;
        E.UakuSr = E.UakuMin = E.UakuMax = 136;
        E.TakuSr = E.TakuMin = E.TakuMax = 125;
        E.Raku = 35;
        E.Zapisz(C);
    });
}

// Loads the cells as a file into a fresh window.
void Wczytaj(TOkno &AOkno, const TTablicaRej &AKomorki, const QString &AGrupa = QStringLiteral("G"),
             const QString &AZas = QStringLiteral("Z"))
{
    // Writes a real file and reads it back, so the tables are filled the way they are when a user
    // opens one. The folder is deleted on return, so the data must be in the window by then.
    QTemporaryDir Dir;
    TZbiorRejestracji Z{AKomorki, AGrupa, AZas, {}};
    const QString Plik = Dir.filePath(QStringLiteral("d.dat"));
    ASSERT_TRUE(ZapiszRejestracje(Plik, Z).Ok());
    ASSERT_TRUE(AOkno.Pliki.Wczytaj(Plik).Ok());
}

// A text that ends with CR LF splits into its lines plus one empty string, e.g. "a" and "" for one
// line. Taking that last item off both checks the ending and leaves just the real lines to count.
QStringList Linie(const QString &ATekst)
{
    QStringList L = ATekst.split(QStringLiteral("\r\n"));
    EXPECT_EQ(L.takeLast(), QString()); // the last line is ended too
    return L;
}

// The default locale belongs to the whole process. It is set to Polish for the decimal comma and
// put back afterwards, also when a test has switched it meanwhile, so other tests are not
// affected.
class Csv : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

} // namespace

TEST_F(Csv, TitleLinesOfTheRegistrationExamples)
{
    {
        TOkno O;
        Wczytaj(O, {Naglowek(krWykresyPP, 300, 0x0117), Ember(krWykresyPP, 899999000u, 0)});
        EXPECT_EQ(TytulyWykresowCsv(O.Tabele).join(QLatin1Char(',')),
                  QStringLiteral("Data i czas,AC,LB,EXTi,EPS,PSU,APS,EXTo,ALARM,Uac (śr.),Uac (min),Uac (max),"
                                 "Uaux1 (śr.),Uaux1 (min),Uaux1 (max),Uaux2 (śr.),Uaux2 (min),Uaux2 (max),"
                                 "Iaux (śr.),Iaux (min),Iaux (max),Ubat (śr.),Ubat (min),Ubat (max),"
                                 "Tbat (śr.),Tbat (min),Tbat (max),Rbat"));
    }
    {
        TOkno O;
        Wczytaj(O, {Naglowek(krWykresyGARNET), Garnet(krWykresyGARNET, 899999000u, 0, 1380)});
        EXPECT_EQ(TytulyWykresowCsv(O.Tabele).join(QLatin1Char(',')),
                  QStringLiteral("Data i czas,AC,LB,EXTi,EPS,PSU,APS,Uaux (śr.),Uaux (min),Uaux (max),"
                                 "Iaux (śr.),Iaux (min),Iaux (max),Ubat"));
    }
    // The event grid set up for the other family first changes nothing.
    TOkno O;
    // Sets up the event grid as GARNET and then loads a PP file. Columns 12 and 15 are the first
    // of the two Uaux groups, whose titles would lose their numbers if the earlier family leaked
    // in.
    O.Tabele.FTypHistLCD = Rodzina::GARNET;
    O.Tabele.UstawTabeleLCD();
    Wczytaj(O, {Naglowek(krWykresyPP, 300, 0x0117), Ember(krWykresyPP, 899999000u, 0)});
    EXPECT_EQ(TytulyWykresowCsv(O.Tabele).value(12), QStringLiteral("Uaux1 (śr.)"));
    EXPECT_EQ(TytulyWykresowCsv(O.Tabele).value(15), QStringLiteral("Uaux2 (śr.)"));
}

TEST_F(Csv, RegistrationLinesNewestFirst)
{
    TOkno O;
    // The names carry the two awkward characters: quotes, which must be doubled, and the separator
    // itself, which would split the field if the name were not quoted.
    Wczytaj(O, {Naglowek(krWykresyGARNET), Garnet(krWykresyGARNET, 899999400u, 0, 1385),
                Garnet(krWykresyGARNET, 899999100u, 0, 1372)},
            QStringLiteral("Hala \"B\""), QStringLiteral("Zasilacz; 1"));
    const QStringList L = Linie(TekstCsv(O.Tabele, TWidokCsv::Wykresy, O.Pobieracz.Zbior(TRodzajZbioru::Wykresy).Grupa, O.Pobieracz.Zbior(TRodzajZbioru::Wykresy).Zasilacz));
    // Group, supply, titles and two records.
    ASSERT_EQ(L.size(), 5);
    EXPECT_EQ(L[0], QStringLiteral("Grupa:;\"Hala \"\"B\"\"\";"));
    EXPECT_EQ(L[1], QStringLiteral("Zasilacz:;\"Zasilacz; 1\";"));
    EXPECT_TRUE(L[2].startsWith(QStringLiteral("Data i czas;AC;LB;")));
    EXPECT_TRUE(L[2].endsWith(QStringLiteral("Ubat;")));
    const QString Czas = TekstCzasu(SekundyNaCzas(899999400u));
    // Newest first; every value followed by ";"; decimals with the locale's comma.
    EXPECT_EQ(L[3], Czas + QStringLiteral(";zał.;wył.;wył.;otwarte;zwarte;zwarte;13,8;13,8;13,8;1,2;1,2;1,2;13,7;"));
    EXPECT_TRUE(L[4].contains(QStringLiteral(";13,7;13,7;13,7;")));
    // Equal numbers of separators keep the values under their titles.
    EXPECT_EQ(L[3].count(QLatin1Char(';')), L[2].count(QLatin1Char(';')));

    // In another locale the separator follows it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The same loaded data gives points instead of commas, so numbers are formatted when the text
    // is made, not when the file is loaded; the semicolon between fields stays.
    EXPECT_TRUE(TekstCsv(O.Tabele, TWidokCsv::Wykresy, {}, {}).contains(QStringLiteral(";13.8;13.8;13.8;1.2;")));
}

TEST_F(Csv, EventHistoryFollowsTheFilterOldestFirst)
{
    TOkno O;
    // Newest first as downloaded: a battery event (code 3), a test record (60), a mains event (1).
    Wczytaj(O, {Naglowek(krHistLcdGARNET), Garnet(krHistLcdGARNET, 899999400u, 3, 1300),
                Garnet(krHistLcdGARNET, 899999300u, 60, 1300), Garnet(krHistLcdGARNET, 899999200u, 1, 1200)});
    const TTabelaRej *T = O.Tabele.MtHistoriaLCD();
    // The expected title line is built from the visible columns of the table itself, so the test
    // holds whichever columns the grid shows.
    QString Tytuly;
    for (int i = 0; i < T->IloscPol(); ++i)
        if (T->Pole(i).Widoczne)
            Tytuly += T->Pole(i).Naglowek + QLatin1Char(';');
    QStringList L = Linie(TekstCsv(O.Tabele, TWidokCsv::HistoriaLCD, O.Pobieracz.Zbior(TRodzajZbioru::HistoriaLCD).Grupa, O.Pobieracz.Zbior(TRodzajZbioru::HistoriaLCD).Zasilacz));
    ASSERT_EQ(L.size(), 6);
    EXPECT_EQ(L[2], Tytuly);
    // The file has this record last and the export has it first: the event history is turned
    // round, unlike the registration lines above.
    EXPECT_TRUE(L[3].startsWith(TekstCzasu(SekundyNaCzas(899999200u)) + QLatin1Char(';')));
    EXPECT_TRUE(L[5].startsWith(TekstCzasu(SekundyNaCzas(899999400u)) + QLatin1Char(';')));
    // A test record carries only its time and its text.
    EXPECT_EQ(L[4].count(QLatin1Char(';')), 2);
    EXPECT_GT(L[3].count(QLatin1Char(';')), 2);

    // Filter item of the first event code: only its rows.
    const int Indeks = 1;
    // The export reads the table as the filter leaves it. Item 1 keeps the mains event, so three
    // leading lines and one record remain.
    O.Tabele.CBxFiltrChange(Indeks);
    L = Linie(TekstCsv(O.Tabele, TWidokCsv::HistoriaLCD, {}, {}));
    ASSERT_EQ(L.size(), 4);
    EXPECT_TRUE(L[3].startsWith(TekstCzasu(SekundyNaCzas(899999200u))));
}

TEST_F(Csv, SupplySideHistory)
{
    TOkno O;
    auto Wpis = [](quint16 ACzas, quint8 AKod) {
        return Komorka(krHistPsGARNET, [&](TCialo C) {
            TRejPs P;
            P.CzasOd = ACzas;
            P.Uaux = 138;
            P.Iaux = 12;
            P.Kod = AKod;
            P.Zapisz(C);
        });
    };
    Wczytaj(O, {Naglowek(krHistPsGARNET), Wpis(10, 1), Wpis(70, 2), Wpis(0, 0)});
    const TTabelaRej *T = O.Tabele.MtHistoriaPS();
    // Three cells were loaded but two rows are expected: the entry with time 0 and code 0 does not
    // become a row.
    ASSERT_EQ(T->IloscWierszy(), 2);
    const QStringList L = Linie(TekstCsv(O.Tabele, TWidokCsv::HistoriaPS, {}, {}));
    ASSERT_EQ(L.size(), 5);
    int Widoczne = 0;
    for (int i = 0; i < T->IloscPol(); ++i)
        Widoczne += T->Pole(i).Widoczne;
    // Each visible column ends with one separator, so the count of separators equals the count of
    // columns.
    EXPECT_EQ(L[2].count(QLatin1Char(';')), Widoczne);
    EXPECT_TRUE(L[3].startsWith(T->TekstPola(0, ppCzasOd) + QLatin1Char(';') + T->TekstPola(0, ppKod) + QLatin1Char(';')));
    // Uaux is in tenths in this record type, so 138 gives 13,8, where the registration records
    // need 1380.
    EXPECT_TRUE(L[3].contains(QStringLiteral(";13,8;")));
}

TEST_F(Csv, WrittenAsUtf8WithCrLf)
{
    QTemporaryDir Dir;
    const QString Plik = Dir.filePath(QStringLiteral("x.csv"));
    ASSERT_TRUE(ZapiszCsv(Plik, QStringLiteral("Grupa:;\"Łódź\";\r\n")).Ok());
    QFile F(Plik);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    // Comparing raw bytes shows that no byte order mark comes first and that CR LF is not changed
    // on the way. The letter d is written as \x64 because a hex escape takes in all hex digits
    // that follow, so a plain d would join the \xB3 before it.
    EXPECT_EQ(F.readAll(), QByteArray("Grupa:;\"\xC5\x81\xC3\xB3\x64\xC5\xBA\";\r\n"));
    // Three quotes become six, and two more enclose the text.
    EXPECT_EQ(NazwaCsv(QStringLiteral("a\"b\"\"")), QStringLiteral("\"a\"\"b\"\"\"\"\""));
}

// Cells that a spreadsheet would run as formulas get a leading apostrophe; numbers, dates and
// plain texts stay byte for byte.
TEST(CsvFormuly, OnlyFormulaStartsAreNeutralised)
{
    // A leading sign is accepted when the whole text is a number, with comma or point, as in -12,5
    // and +7. With anything more, such as the spaces in +48 600 000 or the second sign in -2+3, it
    // gets the apostrophe.
    const std::pair<QString, QString> Tabela[] = {
        {QStringLiteral("=1+1"), QStringLiteral("'=1+1")},
        {QStringLiteral("+48 600 000"), QStringLiteral("'+48 600 000")},
        {QStringLiteral("-2+3"), QStringLiteral("'-2+3")},
        {QStringLiteral("@SUM(A1)"), QStringLiteral("'@SUM(A1)")},
        {QStringLiteral("\tx"), QStringLiteral("'\tx")},
        {QStringLiteral("\rx"), QStringLiteral("'\rx")},
        {QStringLiteral("-12,5"), QStringLiteral("-12,5")},
        {QStringLiteral("-12.5"), QStringLiteral("-12.5")},
        {QStringLiteral("-3"), QStringLiteral("-3")},
        {QStringLiteral("+7"), QStringLiteral("+7")},
        {QStringLiteral("2026-03-01 08:00:00"), QStringLiteral("2026-03-01 08:00:00")},
        {QStringLiteral("F07 - Wysokie napięcie"), QStringLiteral("F07 - Wysokie napięcie")},
        {QString(), QString()},
    };
    for (const auto &[Wejscie, Wynik] : Tabela)
        EXPECT_EQ(BezpiecznaKomorkaCsv(Wejscie), Wynik) << Wejscie.toStdString();
    // The apostrophe goes inside the enclosing quotes, so it is the first character of the cell
    // once the quotes are removed.
    EXPECT_EQ(NazwaCsv(QStringLiteral("=\"x\"")), QStringLiteral("\"'=\"\"x\"\"\""));
    // A minus further on in the text does not count as a formula start.
    EXPECT_EQ(NazwaCsv(QStringLiteral("Hala -1")), QStringLiteral("\"Hala -1\""));
}
