// vantrel-cli workspace: what a workspace settings file (*.vtl) holds, one line per record, and
// where the program would stop loading a damaged one.
#include "OpisUstawien.h"
#include "Polecenia.h"
#include "Wyjscie.h"
#include "StronaKodowa.h"

#include <QTextStream>

namespace {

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
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;
    if (p.positionalArguments().size() != 1)
        return BladUzycia(AArgumenty, QStringLiteral("one settings file expected"));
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
    for (const QString &linia : Ustawienia::OpisUstawien(u))
        out << Bezpieczny(linia) << '\n';
    return u.Uszkodzony ? KodBlad : KodOk;
}

} // namespace

VANTREL_CLI_POLECENIE("workspace", "Show what a workspace settings file holds", PolecenieWorkspace);
