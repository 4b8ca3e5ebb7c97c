/*
 * Holds the process-wide list of subcommands and the argument parsing and error output they share.
 * Registrations made through the header's macro run while static objects are initialised and
 * append to one list, which the lookup and the sorted listing read. A subcommand calls
 * ParsujPolecenie first and returns its result unless that is negative; bad arguments end in
 * BladUzycia, which reports through Komunikat.
 */
#include "Polecenia.h"
#include "Wyjscie.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {
QVector<TPolecenieCli> &Rejestr()
{
    // A function-local static is built on first use, so source files may register in whatever
    // order their static objects are initialised.
    static QVector<TPolecenieCli> r;
    return r;
}
} // namespace

bool TPoleceniaCli::Dodaj(TPolecenieCli APolecenie)
{
    Rejestr().append(std::move(APolecenie));
    return true;
}

QVector<TPolecenieCli> TPoleceniaCli::Lista()
{
    QVector<TPolecenieCli> l = Rejestr();
    std::sort(l.begin(), l.end(), [](const TPolecenieCli &a, const TPolecenieCli &b) { return a.Nazwa < b.Nazwa; });
    return l;
}

// The pointer leads into the registry itself, and a later Dodaj may move the elements, so it must
// not be kept across a registration.
const TPolecenieCli *TPoleceniaCli::Znajdz(const QString &ANazwa)
{
    for (const TPolecenieCli &p : Rejestr())
        if (p.Nazwa == ANazwa)
            return &p;
    return nullptr;
}

void Komunikat(const QStringList &AArgumenty, const QString &ATekst)
{
    QTextStream err(stderr);
    err << AArgumenty.value(0) << ": " << Bezpieczny(ATekst) << Qt::endl;
}

int BladUzycia(const QStringList &AArgumenty, const QString &AKomunikat)
{
    Komunikat(AArgumenty, AKomunikat);
    QTextStream(stderr) << "Try '" << AArgumenty.value(0) << " --help'." << Qt::endl;
    return KodUzycie;
}

int ParsujPolecenie(QCommandLineParser &AParser, const QStringList &AArgumenty)
{
    const QCommandLineOption pomoc = AParser.addHelpOption();
    if (!AParser.parse(AArgumenty))
        return BladUzycia(AArgumenty, AParser.errorText());
    if (AParser.isSet(pomoc)) {
        // The usage line names the subcommand, not the executable's path.
        QString tekst = AParser.helpText();
        const QString program = QCoreApplication::arguments().value(0);
        if (!program.isEmpty())
            tekst.replace(tekst.indexOf(program), program.size(), AArgumenty.value(0));
        QTextStream(stdout) << tekst;
        return KodOk;
    }
    return -1;
}
