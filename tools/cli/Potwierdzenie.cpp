/*
 * Adds the --yes option and decides from it, or from an answer typed at the terminal, whether a
 * command may go on.
 */
#include "Potwierdzenie.h"

#include <QTextStream>

#include <cstdio>
#include <unistd.h>

void DodajOpcjePotwierdzenia(QCommandLineParser &P)
{
    P.addOption({QStringLiteral("yes"), QStringLiteral("Do it without asking (this switches real outputs of a supply).")});
}

bool Potwierdzone(const QCommandLineParser &P, const QString &AOpis, QString &ABlad)
{
    if (P.isSet(QStringLiteral("yes")))
        return true;
    // Both ends are needed: the question goes to stderr, keeping stdout for results, and the
    // answer comes from stdin.
    if (!::isatty(STDIN_FILENO) || !::isatty(STDERR_FILENO)) {
        ABlad = QStringLiteral("refused without --yes: %1").arg(AOpis);
        return false;
    }
    QTextStream err(stderr);
    err << AOpis << "\nType yes to go on: " << Qt::flush;
    char linia[64] = {};
    // End of input counts as a refusal, and so does "YES": the comparison is case-sensitive.
    if (!std::fgets(linia, sizeof linia, stdin) || QByteArray(linia).trimmed() != "yes") {
        ABlad = QStringLiteral("not confirmed; nothing was sent");
        return false;
    }
    return true;
}
