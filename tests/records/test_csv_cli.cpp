// vantrel-cli convert and info as a user runs them: a registration downloaded from the
// simulator by the program's own download, exported by the program and saved, gives the same
// CSV through convert; damaged files give the program's messages and exit status 1.
#include <gtest/gtest.h>

#ifndef VANTREL_CLI_EXE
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
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct TWynik
{
    int Kod = -1;
    QByteArray Wyjscie;
    QString Bledy;
};

TWynik Uruchom(const QStringList &AArgumenty)
{
    QProcessEnvironment E;
    E.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
    E.insert(QStringLiteral("LANG"), QStringLiteral("pl_PL.UTF-8"));
    const TestWspolne::TWynikProgramu R = TestWspolne::UruchomProgram(QStringLiteral(VANTREL_CLI_EXE), AArgumenty, 30000, E);
    TWynik W;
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
    const QList<QByteArray> La = A.split('\n'), Lb = B.split('\n');
    for (qsizetype i = 0; i < std::max(La.size(), Lb.size()); ++i)
        if (La.value(i) != Lb.value(i))
            return "line " + std::to_string(i + 1) + ":\n  " + La.value(i).toStdString() + "\n  " + Lb.value(i).toStdString();
    return {};
}

QByteArray Czytaj(const QString &APlik)
{
    QFile F(APlik);
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

struct TOkno
{
    TTabeleHistorii Tabele;
    TPobieracz Pobieracz;
    TDaneWykresow Wykresy{&Tabele};
    TPlikRejestracji Pliki{&Pobieracz, &Tabele, &Wykresy};

    explicit TOkno(TUrzadzeniePobierania *AUrz) : Pobieracz(AUrz, &Tabele)
    {
        Wykresy.PodlaczPobieranie(&Pobieracz);
        // A window that has seen its device has its grids set up.
        Tabele.UstawTabeleLCD();
        Tabele.UstawTabelePS();
    }
};

} // namespace

class CsvCli : public ::testing::TestWithParam<TSymRodzina>
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(CsvCli, ConvertGivesTheProgramsExport)
{
    QTemporaryDir Dir;
    TStanowiskoSym S(KonfigWykresow(GetParam()));
    TOkno O(S.Most.get());
    TStanUrzadzenia Stan = O.Pobieracz.Podglad();
    Stan.Prad = S.Sym->Prad();
    O.Pobieracz.UstawPodglad(Stan);
    O.Pobieracz.NazwaZasilacza = [] { return QStringLiteral("Zasilacz \"A\" 1"); };
    O.Pobieracz.NazwaGrupy = [] { return QStringLiteral("Hala"); };
    struct Zbior { void (TPobieracz::*Start)(); TZakladka Zakladka; bool LCD; const char *Nazwa; };
    const Zbior Zbiory[] = {
        {&TPobieracz::BtnPobierzWykresyClick, zkWykresy, true, "rejestracja"},
        {&TPobieracz::BtnPobierzHistorieClick, zkHistoria, true, "zdarzenia"},
        {&TPobieracz::BtnPobierzHistoriePSClick, zkHistoria, false, "historia"},
    };
    for (const Zbior &Z : Zbiory) {
        SCOPED_TRACE(Z.Nazwa);
        (O.Pobieracz.*Z.Start)();
        ASSERT_TRUE(S.Czekaj(O.Pobieracz));
        O.Tabele.UstawWidokLCD(Z.LCD);
        const QString Dat = Dir.filePath(QString::fromLatin1(Z.Nazwa) + QStringLiteral(".dat"));
        const QString Csv = Dir.filePath(QString::fromLatin1(Z.Nazwa) + QStringLiteral("_program.csv"));
        ASSERT_TRUE(O.Pliki.Zapisz(Dat, Z.Zakladka).Ok());
        ASSERT_TRUE(O.Pliki.Zapisz(Csv, Z.Zakladka).Ok());

        const QString Wynik = Dir.filePath(QString::fromLatin1(Z.Nazwa) + QStringLiteral(".csv"));
        const TWynik W = Uruchom({QStringLiteral("convert"), Dat});
        ASSERT_EQ(W.Kod, 0) << W.Bledy.toStdString();
        const QByteArray Program = Czytaj(Csv);
        EXPECT_GT(Program.count("\r\n"), 3);
        EXPECT_EQ(Czytaj(Wynik), Program) << Roznica(Czytaj(Wynik), Program);
        // The same to standard output.
        EXPECT_TRUE(Uruchom({QStringLiteral("convert"), Dat, QStringLiteral("-o"), QStringLiteral("-")}).Wyjscie == Program);

        const TWynik I = Uruchom({QStringLiteral("info"), Dat});
        ASSERT_EQ(I.Kod, 0) << I.Bledy.toStdString();
        const QString Tekst = QString::fromUtf8(I.Wyjscie);
        EXPECT_TRUE(Tekst.contains(QStringLiteral("supply:      Zasilacz \"A\" 1"))) << Tekst.toStdString();
        EXPECT_TRUE(Tekst.contains(QStringLiteral("group:       Hala")));
        const int Rekordow = int(O.Pliki.Zbior(Z.Zakladka).Komorki.size()) - 1;
        EXPECT_TRUE(Tekst.contains(QStringLiteral("records:     %1,").arg(Rekordow))) << Tekst.toStdString();
        EXPECT_TRUE(Tekst.contains(QStringLiteral("AdresRS:     3")));
    }
}

INSTANTIATE_TEST_SUITE_P(Rodziny, CsvCli, ::testing::Values(TSymRodzina::GARNET, TSymRodzina::EMBER), NazwaParametru);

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
    B[RozmiarRej + 8] = char(B[RozmiarRej + 8] ^ 1);
    const QString Uszkodzony = Dir.filePath(QStringLiteral("u.dat"));
    {
        QFile F(Uszkodzony);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(B);
    }
    const QString Brak = Dir.filePath(QStringLiteral("brak.dat"));
    struct Przypadek { QStringList Argumenty; int Kod; const char *Komunikat; };
    const Przypadek Tabela[] = {
        {{QStringLiteral("convert"), Uszkodzony}, 1, "Plik rejestracji jest uszkodzony!"},
        {{QStringLiteral("info"), Uszkodzony}, 1, "Plik rejestracji jest uszkodzony!"},
        {{QStringLiteral("convert"), Brak}, 1, "Otwarcie pliku"},
        {{QStringLiteral("info"), Brak, QStringLiteral("--language"), QStringLiteral("2")}, 1, "Opening of file"},
        {{QStringLiteral("convert"), Uszkodzony, QStringLiteral("--language"), QStringLiteral("2")}, 1, "Registration file damaged!"},
        {{QStringLiteral("convert"), Uszkodzony, QStringLiteral("--language"), QStringLiteral("16")}, 2, "--language wants 1..15"},
        {{QStringLiteral("convert")}, 2, "name one registration file"},
    };
    for (const Przypadek &P : Tabela) {
        const TWynik W = Uruchom(P.Argumenty);
        SCOPED_TRACE(P.Argumenty.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(W.Kod, P.Kod);
        EXPECT_TRUE(W.Bledy.contains(QString::fromUtf8(P.Komunikat))) << W.Bledy.toStdString();
    }
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("u.csv"))));
}
#endif
