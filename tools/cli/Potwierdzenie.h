#pragma once
// Commands that switch real outputs run only when the user says so: --yes, or "yes" typed at the
// terminal's question. Without a terminal and without --yes they are refused.
#include <QCommandLineParser>
#include <QString>

void DodajOpcjePotwierdzenia(QCommandLineParser &AParser);
// True when the command may go on; AOpis says what is about to happen.
bool Potwierdzone(const QCommandLineParser &AParser, const QString &AOpis, QString &ABlad);
