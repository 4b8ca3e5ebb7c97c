// vantrel-cli convert: the CSV export of a registration file, as the program writes it for the
// loaded data set (the event history unfiltered).
#include "PlikCli.h"
#include "Polecenia.h"

#include "Csv.h"

#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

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
        Komunikat(AArgumenty, W.Komunikat);
        return KodBlad;
    }
    QTextStream(stderr) << Plik.Tabela()->IloscWierszy() << " rows written to " << Wyjscie << '\n';
    return KodOk;
}

} // namespace

VANTREL_CLI_POLECENIE("convert", "Turn a registration file (.dat) into the program's CSV export", PolecenieConvert);
