#pragma once
// A settings file as text, one line per record, for the command-line tool and for logs.
#include "PlikUstawien.h"

#include <QStringList>

namespace Ustawienia {

QString OpisNaglowka(const TNaglowekUstawien &ANaglowek);
QString OpisZasilacza(const TZasilaczUstawien &AZasilacz);
// The header, every supply read, then how the reading ended: a file that could not be opened,
// the damaged record at which the program stops ("Settings file damaged!"), or the old format.
QStringList OpisUstawien(const TWczytaneUstawienia &AUstawienia);

} // namespace Ustawienia
