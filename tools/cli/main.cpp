// vantrel-cli: what the program does, without a window.
#include "NumerWersji.h"
#include "Polecenia.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextStream>

namespace {

// The caller picks the stream: stdout when help was asked for, stderr when it follows a bad
// command line.
void Pomoc(QTextStream &AOut)
{
    AOut << "Usage: vantrel-cli <command> [options]\n"
            "       vantrel-cli <command> --help\n"
            "       vantrel-cli --help | --version\n\n"
            "Vantrel without a window: the same Modbus core (master, links, device queues) as the program.\n\n"
            "Commands:\n";
    for (const TPolecenieCli &p : TPoleceniaCli::Lista())
        AOut << "  " << p.Nazwa.leftJustified(12) << p.Opis << "\n";
    AOut << "\nExit status: 0 done, 1 the work failed (no reply, port or file unavailable...), 2 bad command line.\n";
    AOut.flush();
}

} // namespace

// Handles the program's own options, then looks the first argument up in the command list and
// returns the exit status of the command found there.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantrel-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(NumerWersji()));
    // The serial link's log repeats what the commands print themselves (QT_LOGGING_RULES can
    // bring it back).
    QLoggingCategory::setFilterRules(QStringLiteral("vantrel.modbus.com.warning=false"));
    const QStringList a = QCoreApplication::arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (a.size() < 2) {
        Pomoc(err);
        return KodUzycie;
    }
    const QString pierwszy = a.at(1);
    if (pierwszy == QLatin1String("--help") || pierwszy == QLatin1String("-h") || pierwszy == QLatin1String("help")) {
        // "help write" runs the command as "write --help". An unknown name after "help" falls
        // through to the general help, with status 0.
        if (a.size() > 2 && pierwszy == QLatin1String("help")) {
            if (const TPolecenieCli *p = TPoleceniaCli::Znajdz(a.at(2)))
                return p->Uruchom({QStringLiteral("vantrel-cli ") + p->Nazwa, QStringLiteral("--help")});
        }
        Pomoc(out);
        return KodOk;
    }
    if (pierwszy == QLatin1String("--version") || pierwszy == QLatin1String("-v")) {
        out << "vantrel-cli " << NumerWersji() << Qt::endl;
        return KodOk;
    }
    const TPolecenieCli *p = TPoleceniaCli::Znajdz(pierwszy);
    if (!p) {
        err << "vantrel-cli: unknown command '" << pierwszy << "'\n\n";
        Pomoc(err);
        return KodUzycie;
    }
    // QCommandLineParser takes the first element as the program name, so the command's full name
    // is put there: "vantrel-cli", "write", "10", "5" becomes "vantrel-cli write", "10", "5".
    // Without it the first real argument would be swallowed.
    QStringList reszta = a.mid(2);
    reszta.prepend(QStringLiteral("vantrel-cli ") + p->Nazwa);
    return p->Uruchom(reszta);
}
