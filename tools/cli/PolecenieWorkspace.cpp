// vantrel-cli workspace: what a workspace settings file (*.vtl) holds, one line per record, and
// where the program would stop loading a damaged one.
#include "OpisUstawien.h"
#include "Polecenia.h"
#include "Wyjscie.h"
#include "StronaKodowa.h"

#include <QTextStream>

namespace {

// Loads the whole file once through WczytajUstawienia and then takes one of two paths: csv and
// json get one row per supply through Wypisz, while text prints the lines that OpisUstawien makes
// from the same loaded data. A file that cannot be opened ends with KodBlad before anything is
// listed; a damaged one is still listed first.
int PolecenieWorkspace(const QStringList &AArgumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Prints the header and every supply record of a settings file: name, group, Modbus address, link\n"
        "parameters, preview period and window placement. A record with a wrong check word ends the\n"
        "listing as it ends loading in the program (exit status 1); so does a file that cannot be read."));
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The settings file (*.vtl)."));
    p.addOption({QStringLiteral("code-page"),
                 QStringLiteral("8-bit code page of the names: 1250, 1251, 1252 or 1253 (default: the locale's)."),
                 QStringLiteral("CP")});
    DodajOpcjeFormatu(p);
    // A result of zero or more is the exit status to return at once; a negative one means the
    // command goes on.
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;
    if (p.positionalArguments().size() != 1)
        return BladUzycia(AArgumenty, QStringLiteral("one settings file expected"));
    TFormat format;
    QString bladFormatu;
    if (!OdczytajFormat(p, format, bladFormatu))
        return BladUzycia(AArgumenty, bladFormatu);
    // The empty name asks for the default page; --code-page replaces it only after its value has
    // been recognised. The page must be settled before loading, since the names are decoded with
    // it.
    TStronaKodowa strona = WybierzStroneKodowa(QString());
    if (p.isSet(QStringLiteral("code-page"))) {
        const auto s = StronaKodowaZNazwy(p.value(QStringLiteral("code-page")));
        if (!s)
            return BladUzycia(AArgumenty, QStringLiteral("unknown code page: ") + p.value(QStringLiteral("code-page")));
        strona = *s;
    }
    const Ustawienia::TWczytaneUstawienia u = Ustawienia::WczytajUstawienia(p.positionalArguments().first(), strona);
    if (!u.Otwarty) {
        Komunikat(AArgumenty, u.Blad);
        return KodBlad;
    }
    QTextStream out(stdout);
    if (format != TFormat::Tekst) {
        // One row a supply record; a damaged file ends where the program stops loading it.
        const QVector<TKolumna> k = {
            {QStringLiteral("group"), {}}, {QStringLiteral("name"), {}}, {QStringLiteral("address"), {}},
            {QStringLiteral("link"), {}}, {QStringLiteral("port"), {}}, {QStringLiteral("baud"), {}},
            {QStringLiteral("parity"), {}}, {QStringLiteral("tcp_address"), {}}, {QStringLiteral("tcp_port"), {}},
            {QStringLiteral("diag_port"), {}}, {QStringLiteral("timeout_ms"), {}}, {QStringLiteral("pause_ms"), {}},
            {QStringLiteral("retries"), {}}, {QStringLiteral("preview_period_ms"), {}}};
        QVector<TWiersz> w;
        for (const Ustawienia::TZasilaczUstawien &z : u.Zasilacze) {
            // A link type that is neither of the two is shown as "unknown", and the serial and TCP
            // columns of its row stay null.
            const bool tcp = z.TypLacza == Ustawienia::KLaczeTcp;
            const bool com = z.TypLacza == Ustawienia::KLaczeCom;
            static const char *const parzystosc[] = {"none", "odd", "even"};
            // Wypisz pairs cells with the columns above by position, so a new column needs its
            // cell at the same place here. The casts give types that Liczbowa counts as numbers.
            // Port is stored from zero: 0 is shown as COM1, 255 as AUTO. A baud rate of 0 becomes
            // "auto", and a parity of 3 or more becomes null, which also keeps the index inside
            // the three names.
            w << TWiersz{z.Grupa, z.Nazwa, int(z.Adres),
                         tcp ? QStringLiteral("tcp") : com ? QStringLiteral("serial") : QStringLiteral("unknown"),
                         com ? QVariant(z.Port == 255 ? QStringLiteral("AUTO") : QStringLiteral("COM%1").arg(z.Port + 1)) : QVariant(),
                         com ? (z.BaudRate ? QVariant(int(z.BaudRate)) : QVariant(QStringLiteral("auto"))) : QVariant(),
                         com && z.Parity < 3 ? QVariant(QString::fromLatin1(parzystosc[z.Parity])) : QVariant(),
                         tcp ? QVariant(z.TcpAdres) : QVariant(), tcp ? QVariant(int(z.TcpPort)) : QVariant(),
                         tcp ? QVariant(int(z.PortDiag)) : QVariant(), qint64(z.Timeout), qint64(z.Pauza),
                         int(z.Powtorzenia), qint64(z.PodgladOkres)};
        }
        Wypisz(out, format, k, w);
        // The record index counts from zero: an index of 2 is reported as record 3. The rows are
        // already written, so a damaged file gives both output and exit status 1.
        if (u.Uszkodzony)
            Komunikat(AArgumenty, QStringLiteral("damaged at record %1; the records before it are listed").arg(u.UszkodzonyRekord + 1));
        return u.Uszkodzony ? KodBlad : KodOk;
    }
    // The lines can carry names from the file, so control characters are escaped before they reach
    // the terminal.
    for (const QString &linia : Ustawienia::OpisUstawien(u))
        out << Bezpieczny(linia) << '\n';
    return u.Uszkodzony ? KodBlad : KodOk;
}

} // namespace

VANTREL_CLI_POLECENIE("workspace", "Show what a workspace settings file holds", PolecenieWorkspace);
