// vantrel-cli convert and info as a user runs them: a registration downloaded from the
// simulator by the program's own download, exported by the program and saved, gives the same
// CSV through convert; damaged files give the program's messages and exit status 1.
#include <gtest/gtest.h>

#ifndef VANTREL_CLI_EXE
// Built when no path to the tool is compiled in. A single skipped test stands in for the suite
// below, so the gap shows up in the results instead of passing unnoticed.
TEST(CsvCli, NeedsTheCommandLineTool)
{
    GTEST_SKIP() << "vantrel-cli is not part of this build";
}
#else
#include "Bajty.h"
#include "PlikRejestracji.h"
#include "Pobieranie.h"
#include "Rodzina.h"
#include "TabeleHistorii.h"
#include "Wykresy.h"
#include "UruchomProgram.h"
#include "WykresySym.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Kod starts at -1, a value none of the tests expect, so a run that did not finish fails each
// comparison with 0, 1 or 2. Wyjscie stays raw bytes because exports are compared byte for byte;
// Bledy is decoded, so messages can be searched as text.
struct TWynik
{
    int Kod = -1;
    QByteArray Wyjscie;
    QString Bledy;
};

// Runs the tool with a Polish locale handed to it, whatever the tester's own settings are. The
// cases below that give no --language expect Polish messages, and the exports must match those
// made in this process under a Polish QLocale.
TWynik Uruchom(const QStringList &AArgumenty)
{
    QProcessEnvironment E;
    E.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
    E.insert(QStringLiteral("LANG"), QStringLiteral("pl_PL.UTF-8"));
    const TestWspolne::TWynikProgramu R = TestWspolne::UruchomProgram(QStringLiteral(VANTREL_CLI_EXE), AArgumenty, 30000, E);
    TWynik W;
    // An unfinished run returns the defaults: status -1 and no output. Partial output is dropped
    // on purpose, or a test could match a fragment of it.
    if (!R.Skonczyl)
        return W;
    W.Kod = R.Kod;
    W.Wyjscie = R.Wyjscie;
    W.Bledy = QString::fromUtf8(R.Bledy);
    return W;
}

// The first line where two exports differ, for a readable failure.
std::string Roznica(const QByteArray &A, const QByteArray &B)
{
    // Splitting on \n alone keeps the \r at the end of each line, so a difference in line endings
    // counts as a difference too.
    const QList<QByteArray> La = A.split('\n'), Lb = B.split('\n');
    // The loop runs to the longer of the two lists. value(i) past the end gives an empty array
    // instead of asserting, so an export that was cut short is reported at its first missing
    // non-empty line.
    for (qsizetype i = 0; i < std::max(La.size(), Lb.size()); ++i)
        if (La.value(i) != Lb.value(i))
            return "line " + std::to_string(i + 1) + ":\n  " + La.value(i).toStdString() + "\n  " + Lb.value(i).toStdString();
    return {};
}

// A file that cannot be opened reads as empty, the same as a file with nothing in it. Two missing
// files would therefore compare equal, so callers need a separate check that there is content.
QByteArray Czytaj(const QString &APlik)
{
    QFile F(APlik);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

// The program's objects without its window. The order of the members matters: Pobieracz, Wykresy
// and Pliki are built with the addresses of members declared above them, and destruction runs the
// other way, so the users go before what they point to.
struct TOkno
{
    TTabeleHistorii Tabele;
    TPobieracz Pobieracz;
    TDaneWykresow Wykresy{&Tabele};
    TPlikRejestracji Pliki{&Pobieracz, &Tabele, &Wykresy};

    explicit TOkno(TUrzadzeniePobierania *AUrz) : Pobieracz(AUrz, &Tabele)
    {
        // Done in the body because both objects must exist first; it is how the chart data learns
        // of the downloader.
        Wykresy.PodlaczPobieranie(&Pobieracz);
        // A window that has seen its device has its grids set up.
        Tabele.UstawTabeleLCD();
        Tabele.UstawTabelePS();
    }
};

} // namespace

// The default QLocale belongs to the whole process and shapes the export made here, so it is set
// to Polish before each case and put back to C afterwards, or later tests would inherit it.
class CsvCli : public ::testing::TestWithParam<TSymRodzina>
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// Takes each kind of registration along two routes: downloaded and exported in this process, and
// saved as .dat and converted by the tool. The first route is the reference for the second, so no
// expected CSV is stored with the test.
TEST_P(CsvCli, ConvertGivesTheProgramsExport)
{
    QTemporaryDir Dir;
    // S owns the bridge whose bare pointer goes to O. It is declared first so that it outlives O.
    TStanowiskoSym S(KonfigWykresow(GetParam()));
    TOkno O(S.Most.get());
    // The preview is read, changed in one field and written back, which keeps the rest of the
    // state as the downloader had it.
    TStanUrzadzenia Stan = O.Pobieracz.Podglad();
    Stan.Prad = S.Sym->Prad();
    O.Pobieracz.UstawPodglad(Stan);
    // The quotation marks are deliberate: the CSV has to quote such a name, while info is expected
    // to print it as it stands.
    O.Pobieracz.NazwaZasilacza = [] { return QStringLiteral("Zasilacz \"A\" 1"); };
    O.Pobieracz.NazwaGrupy = [] { return QStringLiteral("Hala"); };
    struct Zbior { void (TPobieracz::*Start)(); TZakladka Zakladka; bool LCD; const char *Nazwa; };
    // The second and third entries share the tab zkHistoria and differ in the LCD flag, so the
    // view has to be set before saving or the wrong history could be written.
    const Zbior Zbiory[] = {
        {&TPobieracz::BtnPobierzWykresyClick, zkWykresy, true, "rejestracja"},
        {&TPobieracz::BtnPobierzHistorieClick, zkHistoria, true, "zdarzenia"},
        {&TPobieracz::BtnPobierzHistoriePSClick, zkHistoria, false, "historia"},
    };
    for (const Zbior &Z : Zbiory) {
        SCOPED_TRACE(Z.Nazwa);
        (O.Pobieracz.*Z.Start)();
        // The click merely starts the download; saving before it ends would compare partial data.
        // A failed wait ends the test here, as nothing after it would mean anything.
        ASSERT_TRUE(S.Czekaj(O.Pobieracz));
        O.Tabele.UstawWidokLCD(Z.LCD);
        const QString Dat = Dir.filePath(QString::fromLatin1(Z.Nazwa) + QStringLiteral(".dat"));
        // The suffix keeps the reference apart from the tool's default output. For rejestracja.dat
        // the tool writes rejestracja.csv, which would otherwise replace the file it is to be
        // compared with.
        const QString Csv = Dir.filePath(QString::fromLatin1(Z.Nazwa) + QStringLiteral("_program.csv"));
        // The two calls differ in the file name alone, so its extension decides between a
        // registration file and a CSV export.
        ASSERT_TRUE(O.Pliki.Zapisz(Dat, Z.Zakladka).Ok());
        ASSERT_TRUE(O.Pliki.Zapisz(Csv, Z.Zakladka).Ok());

        const QString Wynik = Dir.filePath(QString::fromLatin1(Z.Nazwa) + QStringLiteral(".csv"));
        const TWynik W = Uruchom({QStringLiteral("convert"), Dat});
        ASSERT_EQ(W.Kod, 0) << W.Bledy.toStdString();
        const QByteArray Program = Czytaj(Csv);
        // Rules out a match between two empty or missing files: at least four line ends must be
        // there before the comparison below counts.
        EXPECT_GT(Program.count("\r\n"), 3);
        EXPECT_EQ(Czytaj(Wynik), Program) << Roznica(Czytaj(Wynik), Program);
        // The same to standard output.
        EXPECT_TRUE(Uruchom({QStringLiteral("convert"), Dat, QStringLiteral("-o"), QStringLiteral("-")}).Wyjscie == Program);

        const TWynik I = Uruchom({QStringLiteral("info"), Dat});
        ASSERT_EQ(I.Kod, 0) << I.Bledy.toStdString();
        const QString Tekst = QString::fromUtf8(I.Wyjscie);
        EXPECT_TRUE(Tekst.contains(QStringLiteral("supply:      Zasilacz \"A\" 1"))) << Tekst.toStdString();
        EXPECT_TRUE(Tekst.contains(QStringLiteral("group:       Hala")));
        // The first cell of a set is its header, not a record. A set of 11 cells therefore has to
        // be reported as 10 records.
        const int Rekordow = int(O.Pliki.Zbior(Z.Zakladka).Komorki.size()) - 1;
        // The comma after the number makes the match exact; without it an expected 30 would also
        // be found in 300.
        EXPECT_TRUE(Tekst.contains(QStringLiteral("records:     %1,").arg(Rekordow))) << Tekst.toStdString();
        EXPECT_TRUE(Tekst.contains(QStringLiteral("AdresRS:     3")));
    }
}

INSTANTIATE_TEST_SUITE_P(Rodziny, CsvCli, ::testing::Values(TSymRodzina::GARNET, TSymRodzina::EMBER), NazwaParametru);

// One damaged file and one absent file cover the failures of both commands. Status 1 stands for a
// file that could not be used and 2 for arguments that were refused.
TEST(CsvCliBledy, DamagedFilesAndBadArguments)
{
    QTemporaryDir Dir;
    TRejNaglowek N;
    N.TypRej = krWykresyGARNET;
    TZbiorRejestracji Z;
    Z.Komorki << ZbudujNaglowek(N);
    TRej R;
    R.SetTypPola(krWykresyGARNET);
    Bajty::ZapiszLE32(R.Cialo(), 0, 1000);
    R.UstawCrc();
    Z.Komorki << R;
    QByteArray B = BajtyRejestracji(Z);
    // Flips one bit inside the first record, after its checksum was set. The header takes the
    // first RozmiarRej bytes, so the index is byte 8 of the second cell, and the header itself
    // stays intact.
    B[RozmiarRej + 8] = char(B[RozmiarRej + 8] ^ 1);
    const QString Uszkodzony = Dir.filePath(QStringLiteral("u.dat"));
    {
        // The inner block closes the file, which flushes it before the tool opens it from another
        // process.
        QFile F(Uszkodzony);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(B);
    }
    const QString Brak = Dir.filePath(QStringLiteral("brak.dat"));
    struct Przypadek { QStringList Argumenty; int Kod; const char *Komunikat; };
    // Language 16 is just past the range and xx is no known code; both give status 2 although the
    // file is damaged as well, so the arguments are judged before the file. The DE row shows that
    // a code in capitals is accepted.
    const Przypadek Tabela[] = {
        {{QStringLiteral("convert"), Uszkodzony}, 1, "Plik rejestracji jest uszkodzony!"},
        {{QStringLiteral("info"), Uszkodzony}, 1, "Plik rejestracji jest uszkodzony!"},
        {{QStringLiteral("convert"), Brak}, 1, "Otwarcie pliku"},
        {{QStringLiteral("info"), Brak, QStringLiteral("--language"), QStringLiteral("2")}, 1, "Opening of file"},
        {{QStringLiteral("convert"), Uszkodzony, QStringLiteral("--language"), QStringLiteral("2")}, 1, "Registration file damaged!"},
        {{QStringLiteral("convert"), Uszkodzony, QStringLiteral("--language"), QStringLiteral("16")}, 2, "--language wants 1..15"},
        {{QStringLiteral("convert"), Uszkodzony, QStringLiteral("--language"), QStringLiteral("en")}, 1, "Registration file damaged!"},
        {{QStringLiteral("info"), Uszkodzony, QStringLiteral("--language"), QStringLiteral("DE")}, 1, "Aufzeichnungsdatei"},
        {{QStringLiteral("convert"), Uszkodzony, QStringLiteral("--language"), QStringLiteral("xx")}, 2, "or a code"},
        {{QStringLiteral("convert")}, 2, "name one registration file"},
    };
    for (const Przypadek &P : Tabela) {
        const TWynik W = Uruchom(P.Argumenty);
        SCOPED_TRACE(P.Argumenty.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(W.Kod, P.Kod);
        EXPECT_TRUE(W.Bledy.contains(QString::fromUtf8(P.Komunikat))) << W.Bledy.toStdString();
    }
    // A refused conversion must not leave an empty or partial CSV beside the input.
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("u.csv"))));
}
// convert never destroys what it reads or a file that is not a CSV: the output that is the input
// (by the same name, through a symbolic or a hard link, or the default name of a .dat named
// .csv) is refused before anything is written, and an existing non-CSV file is replaced only
// with --force. An earlier export is replaced as before.
TEST(CsvCliBledy, ConvertNeverOverwritesItsInputOrANonCsvFile)
{
    QTemporaryDir Dir;
    TRejNaglowek N;
    N.TypRej = krWykresyGARNET;
    N.SekOstatni = 5000;
    TZbiorRejestracji Z;
    Z.Komorki << ZbudujNaglowek(N);
    // Seconds 1000 to 1009 make ten records, the number the tool has to report as rows written
    // further down.
    for (quint32 s = 1000; s < 1010; ++s) {
        TRej R;
        R.SetTypPola(krWykresyGARNET);
        Bajty::ZapiszLE32(R.Cialo(), 0, s);
        R.UstawCrc();
        Z.Komorki << R;
    }
    const QString Dat = Dir.filePath(QStringLiteral("t1.dat"));
    ASSERT_TRUE(ZapiszRejestracje(Dat, Z).Ok());
    const QByteArray Oryginal = Czytaj(Dat);
    const QString Oops = Dir.filePath(QStringLiteral("oops.csv"));
    // A byte copy under a .csv name. Its default output name is its own name, so the clash arises
    // without any -o.
    ASSERT_TRUE(QFile::copy(Dat, Oops));
    const QString Dowiazanie = Dir.filePath(QStringLiteral("link.csv"));
    ASSERT_TRUE(QFile::link(Dat, Dowiazanie));
    const QString Twarde = Dir.filePath(QStringLiteral("hard.csv"));
    // A hard link is an equal second name for the same file and resolves to nothing else, so
    // comparing paths, even resolved ones, would miss it. The call from unistd.h is used since
    // QFile::link makes a symbolic link.
    ASSERT_EQ(::link(QFile::encodeName(Dat).constData(), QFile::encodeName(Twarde).constData()), 0);
    const QString Inny = Dir.filePath(QStringLiteral("inny.dat"));
    ASSERT_TRUE(QFile::copy(Dat, Inny));

    struct Przypadek { const char *Opis; QStringList Argumenty; const char *Komunikat; };
    // The texts tell the reasons for refusal apart. The --force row shows that the switch lifts
    // the rule about other files but not the one about the input.
    const Przypadek Odmowy[] = {
        {"the input as output", {QStringLiteral("convert"), Dat, QStringLiteral("-o"), Dat}, "is the input file itself"},
        {"a .dat named .csv, default output", {QStringLiteral("convert"), Oops}, "is the input file itself"},
        {"through a symbolic link", {QStringLiteral("convert"), Dat, QStringLiteral("-o"), Dowiazanie}, "is the input file itself"},
        {"through a hard link", {QStringLiteral("convert"), Dat, QStringLiteral("-o"), Twarde}, "is the input file itself"},
        {"the same file with --force", {QStringLiteral("convert"), Dat, QStringLiteral("-o"), Dat, QStringLiteral("--force")}, "is the input file itself"},
        {"another registration file", {QStringLiteral("convert"), Dat, QStringLiteral("-o"), Inny}, "is not a CSV file"},
        {"a folder", {QStringLiteral("convert"), Dat, QStringLiteral("-o"), Dir.path()}, "is a folder"},
    };
    for (const Przypadek &P : Odmowy) {
        SCOPED_TRACE(P.Opis);
        const TWynik W = Uruchom(P.Argumenty);
        EXPECT_EQ(W.Kod, 1);
        EXPECT_TRUE(W.Bledy.contains(QString::fromUtf8(P.Komunikat))) << W.Bledy.toStdString();
        EXPECT_FALSE(W.Bledy.contains(QStringLiteral("rows written"))) << W.Bledy.toStdString();
    }
    // Read after all the refusals, so damage done by any of them shows here. Dat also stands for
    // its hard link, which shares the same content.
    EXPECT_EQ(Czytaj(Dat), Oryginal);
    EXPECT_EQ(Czytaj(Oops), Oryginal);
    EXPECT_EQ(Czytaj(Inny), Oryginal);
    // Replacing the link with a regular file would leave Dat intact and still be wrong, hence a
    // check of its own.
    EXPECT_TRUE(QFileInfo(Dowiazanie).isSymLink());

    // --force replaces another file that is not a CSV; an earlier export needs no --force.
    TWynik W = Uruchom({QStringLiteral("convert"), Dat, QStringLiteral("-o"), Inny, QStringLiteral("--force")});
    EXPECT_EQ(W.Kod, 0) << W.Bledy.toStdString();
    EXPECT_TRUE(Czytaj(Inny).startsWith("Grupa:"));
    W = Uruchom({QStringLiteral("convert"), Dat});
    ASSERT_EQ(W.Kod, 0) << W.Bledy.toStdString();
    const QByteArray Eksport = Czytaj(Dir.filePath(QStringLiteral("t1.csv")));
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("10 rows written"))) << W.Bledy.toStdString();
    // The output of the previous run now exists. It is recognised as a CSV and replaced without
    // --force, and the same input must give the same bytes.
    W = Uruchom({QStringLiteral("convert"), Dat});
    EXPECT_EQ(W.Kod, 0) << W.Bledy.toStdString();
    EXPECT_EQ(Czytaj(Dir.filePath(QStringLiteral("t1.csv"))), Eksport);
    EXPECT_EQ(Czytaj(Dat), Oryginal);
}
// Names from a file reach neither the terminal nor a spreadsheet as commands: info shows
// control characters escaped (no screen clearing, no forged "supply:" line), and the CSV gives
// a name that would start a formula a leading apostrophe, the rest of the line as before.
TEST(CsvCliBledy, HostileNamesAreShownEscapedAndNeutralised)
{
    QTemporaryDir Dir;
    TRejNaglowek N;
    N.TypRej = krWykresyGARNET;
    N.SekOstatni = 5000;
    TZbiorRejestracji Z;
    Z.Komorki << ZbudujNaglowek(N);
    TRej R;
    R.SetTypPola(krWykresyGARNET);
    Bajty::ZapiszLE32(R.Cialo(), 0, 1000);
    R.UstawCrc();
    Z.Komorki << R;
    // Starts with an equals sign and holds quotation marks, so the apostrophe and the doubling of
    // quotes are tested on one field.
    Z.Grupa = QStringLiteral("=HYPERLINK(\"http://127.0.0.1/\")");
    Z.Zasilacz = QStringLiteral("Z\x1b[2J\r\nsupply:      forged");
    const QString Dat = Dir.filePath(QStringLiteral("wrogi.dat"));
    ASSERT_TRUE(ZapiszRejestracje(Dat, Z).Ok());

    const TWynik I = Uruchom({QStringLiteral("info"), Dat});
    ASSERT_EQ(I.Kod, 0) << I.Bledy.toStdString();
    EXPECT_FALSE(I.Wyjscie.contains('\x1b'));
    EXPECT_FALSE(I.Wyjscie.contains('\r'));
    // The real line is the single match. Had the line break in the name gone out raw, the forged
    // text would start a line and make it two.
    EXPECT_EQ(I.Wyjscie.count("\nsupply:"), 1) << I.Wyjscie.toStdString();
    EXPECT_TRUE(I.Wyjscie.contains("supply:      Z\\x1b[2J\\r\\nsupply:      forged\n")) << I.Wyjscie.toStdString();

    const TWynik C = Uruchom({QStringLiteral("convert"), Dat, QStringLiteral("-o"), QStringLiteral("-")});
    ASSERT_EQ(C.Kod, 0) << C.Bledy.toStdString();
    const QList<QByteArray> Linie = C.Wyjscie.split('\n');
    ASSERT_GE(Linie.size(), 3);
    // Traced through: the field is wrapped in quotes, the apostrophe goes first inside them, and
    // each inner quote is doubled. The \r is left over from splitting on \n.
    EXPECT_EQ(Linie[0], QByteArray("Grupa:;\"'=HYPERLINK(\"\"http://127.0.0.1/\"\")\";\r")) << Linie[0].toStdString();
}
// A registration file larger than the largest data set with its longest names is refused
// before it is read (a sparse 1 GB file is not loaded into memory); the largest real file loads.
TEST(CsvCliBledy, OversizedRegistrationFileIsRefusedUnread)
{
    QTemporaryDir Dir;
    TRejNaglowek N;
    N.TypRej = krWykresyGARNET;
    N.SekOstatni = 900000;
    TZbiorRejestracji Z;
    Z.Komorki << ZbudujNaglowek(N);
    // With 6144 records and three names of the greatest length the file has to come out at exactly
    // KMaksRozmiarPliku, which ties the limit to the layout: a change to either fails the size
    // check below.
    for (quint32 s = 1; s <= 6144; ++s) {
        TRej R;
        R.SetTypPola(krWykresyGARNET);
        Bajty::ZapiszLE32(R.Cialo(), 0, s);
        R.UstawCrc();
        Z.Komorki << R;
    }
    Z.Grupa = QString(KMaksNazwaPliku, QLatin1Char('g'));
    Z.Zasilacz = QString(KMaksNazwaPliku, QLatin1Char('z'));
    Z.AdresTcp = QString(KMaksNazwaPliku, QLatin1Char('a'));
    const QString Najwiekszy = Dir.filePath(QStringLiteral("najwiekszy.dat"));
    ASSERT_TRUE(ZapiszRejestracje(Najwiekszy, Z).Ok());
    ASSERT_EQ(QFileInfo(Najwiekszy).size(), KMaksRozmiarPliku);
    TWynik W = Uruchom({QStringLiteral("info"), Najwiekszy});
    EXPECT_EQ(W.Kod, 0) << W.Bledy.toStdString();
    EXPECT_TRUE(W.Wyjscie.contains("6144 records")) << W.Wyjscie.toStdString();

    // One cell more; and a sparse file of 1 GB with a sound header at its start.
    const QString Wiekszy = Dir.filePath(QStringLiteral("wiekszy.dat"));
    ASSERT_TRUE(QFile::copy(Najwiekszy, Wiekszy));
    {
        QFile F(Wiekszy);
        ASSERT_TRUE(F.open(QIODevice::Append));
        // The second cell of the file is the first record, so this appends a well-formed record
        // and the size alone makes the file too large.
        F.write(Czytaj(Najwiekszy).mid(RozmiarRej, RozmiarRej));
    }
    const QString Rzadki = Dir.filePath(QStringLiteral("rzadki.dat"));
    {
        QFile F(Rzadki);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        // The header and one record are sound, so a reader that looked at the start alone would
        // accept the file. The resize then adds a long run of zeros without writing them.
        F.write(Czytaj(Najwiekszy).left(2 * RozmiarRej));
        ASSERT_TRUE(F.resize(qint64(1) << 30));
    }
    for (const QString &Plik : {Wiekszy, Rzadki})
        for (const QString &Polecenie : {QStringLiteral("info"), QStringLiteral("convert")}) {
            SCOPED_TRACE((Polecenie + QLatin1Char(' ') + Plik).toStdString());
            QStringList Argumenty{Polecenie, Plik};
            // Standard output keeps the conversion from making a file, and lets the check for
            // empty output serve both commands.
            if (Polecenie == QLatin1String("convert"))
                Argumenty << QStringLiteral("-o") << QStringLiteral("-");
            W = Uruchom(Argumenty);
            EXPECT_EQ(W.Kod, 1);
            // The message is the one for a wrong format, not the one for damage, so the refusal
            // does not come from a failed checksum.
            EXPECT_TRUE(W.Bledy.contains(QStringLiteral("Nieprawidłowy format pliku rejestracji!"))) << W.Bledy.toStdString();
            EXPECT_TRUE(W.Wyjscie.isEmpty());
        }
}
#endif
