// vantrel-cli convert: the CSV export of a registration file, as the program writes it for the
// loaded data set (the event history unfiltered).
#include "PlikCli.h"
#include "Polecenia.h"

#include "Csv.h"

#include "PlikRejestracji.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextStream>

#include <cstdio>
#include <sys/stat.h>

namespace {

// The same file, also when reached through a symbolic or a hard link.
bool TenSamPlik(const QString &A, const QString &B)
{
    struct stat a {}, b {};
    if (::stat(QFile::encodeName(A).constData(), &a) != 0 || ::stat(QFile::encodeName(B).constData(), &b) != 0)
        return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What may be replaced without --force: an empty file or text such as an earlier export (no
// NUL byte, valid UTF-8 at the start). A registration file, a workspace or anything binary is not.
bool MoznaZastapic(const QString &APlik)
{
    QFile F(APlik);
    if (!F.open(QIODevice::ReadOnly))
        return true; // the write itself reports why it cannot be opened
    const QByteArray Poczatek = F.read(64 * 1024);
    if (Poczatek.contains('\0'))
        return false;
    QStringDecoder Dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // A cut multi-byte sequence at the end of the sample is not a fault of the file.
    const QByteArray Probka = Poczatek.size() == 64 * 1024 ? Poczatek.chopped(4) : Poczatek;
    (void)QString(Dekoder(Probka));
    return !Dekoder.hasError();
}

int PolecenieConvert(const QStringList &AArgumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Writes the CSV export of a registration file (.dat) exactly as the program's Save as CSV does for\n"
        "that data set once loaded: the group and supply lines, the column titles, one line per record,\n"
        "\";\" after every value, CR LF line ends, UTF-8, numbers with the decimal separator of the\n"
        "computer's locale. Registration data come newest first; event histories oldest first, unfiltered.\n"
        "A damaged file gives the program's message and exit status 1."));
    p.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                 QStringLiteral("The CSV file to write (default: FILE with the extension .csv; - for standard output)."),
                 QStringLiteral("FILE.csv")});
    p.addOption({QStringLiteral("force"),
                 QStringLiteral("Replace an existing output file that is not a CSV text (e.g. a registration file).")});
    DodajOpcjeJezyka(p);
    p.addPositionalArgument(QStringLiteral("FILE.dat"), QStringLiteral("The registration file."));
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;
    const QStringList Poz = p.positionalArguments();
    if (Poz.size() != 1)
        return BladUzycia(AArgumenty, QStringLiteral("name one registration file"));
    QString Blad;
    if (!UstawJezyk(p, Blad))
        return BladUzycia(AArgumenty, Blad);
    const QString Wejscie = Poz[0];
    QString Wyjscie = p.value(QStringLiteral("output"));
    if (Wyjscie.isEmpty()) {
        const QFileInfo I(Wejscie);
        Wyjscie = I.path() + QLatin1Char('/') + I.completeBaseName() + QStringLiteral(".csv");
    }

    if (Wyjscie != QLatin1String("-")) {
        if (TenSamPlik(Wejscie, Wyjscie)) {
            Komunikat(AArgumenty, QStringLiteral("%1 is the input file itself; name another output with -o").arg(Wyjscie));
            return KodBlad;
        }
        if (QFileInfo(Wyjscie).isDir()) {
            Komunikat(AArgumenty, QStringLiteral("%1 is a folder; name the output file with -o").arg(Wyjscie));
            return KodBlad;
        }
        if (QFileInfo::exists(Wyjscie) && !p.isSet(QStringLiteral("force")) && !MoznaZastapic(Wyjscie)) {
            Komunikat(AArgumenty, QStringLiteral("%1 exists and is not a CSV file; not replaced (--force replaces it)").arg(Wyjscie));
            return KodBlad;
        }
    }

    TPlikCli Plik;
    Plik.Wczytaj(Wejscie);
    if (!Plik.Wynik.Ok()) {
        Komunikat(AArgumenty, Plik.Wynik.Komunikat);
        return KodBlad;
    }
    const TZbiorRejestracji Z = Plik.Zbior();
    const TWidokCsv Widok = Plik.Rodzaj == TRodzajZbioru::Wykresy      ? TWidokCsv::Wykresy
                            : Plik.Rodzaj == TRodzajZbioru::HistoriaLCD ? TWidokCsv::HistoriaLCD
                                                                        : TWidokCsv::HistoriaPS;
    const QString Tekst = TekstCsv(Plik.Tabele, Widok, Z.Grupa, Z.Zasilacz);
    if (Wyjscie == QLatin1String("-")) {
        const QByteArray B = Tekst.toUtf8();
        std::fwrite(B.constData(), 1, std::size_t(B.size()), stdout);
        std::fflush(stdout);
        return KodOk;
    }
    const TWynikPliku W = ZapiszCsv(Wyjscie, Tekst);
    if (!W.Ok()) {
        Komunikat(AArgumenty, W.Przyczyna.isEmpty() ? W.Komunikat : W.Komunikat + QStringLiteral(" (") + W.Przyczyna + QLatin1Char(')'));
        return KodBlad;
    }
    QTextStream(stderr) << Plik.Tabela()->IloscWierszy() << " rows written to " << Wyjscie << '\n';
    return KodOk;
}

} // namespace

VANTREL_CLI_POLECENIE("convert", "Turn a registration file (.dat) into the program's CSV export", PolecenieConvert);
