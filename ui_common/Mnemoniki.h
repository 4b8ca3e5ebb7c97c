#pragma once
// Menu mnemonics chosen for the captions as they stand in the active language: translators
// never have to keep fifteen menus free of clashes, and a caption that changes with the
// language gets a letter of its own again.
#include <QString>
#include <QStringList>

namespace Mnemoniki {

// The caption without its mnemonic marker ("&&" stays a literal "&").
QString BezZnacznika(const QString &ATekst);
// The marked letter of a caption, lower case; a null QChar when it has none.
QChar Litera(const QString &ATekst);
// Every caption with one marked letter, no two alike (compared ignoring case): the first
// letter of a word where one is free, else any free letter or digit, taken in order of the
// list. Empty captions (separators) stay empty; a caption with no free character stays unmarked.
QStringList Przypisz(const QStringList &ATeksty);

} // namespace Mnemoniki
