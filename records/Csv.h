#pragma once
// The CSV export of the three record views: group and supply lines, the column titles, then
// one line per row; every value followed by ";", lines ended by CR LF, UTF-8, the values'
// display texts in the active language and locale.
#include "ZapisPliku.h"

#include <QString>

class TTabeleHistorii;

enum class TWidokCsv { HistoriaLCD, HistoriaPS, Wykresy };

// A cell a spreadsheet would run as a formula (starting with =, +, -, @, a tab or a CR) gets a
// leading apostrophe, as spreadsheets document; numbers ("-12,5") stay as they are.
QString BezpiecznaKomorkaCsv(const QString &ATekst);
// A name as a quoted CSV value: neutralised as above, the quotes inside doubled, so
// spreadsheets read it whole.
QString NazwaCsv(const QString &ANazwa);
// The column titles of the registration export (the third line, without separators).
QStringList TytulyWykresowCsv(const TTabeleHistorii &ATabele);
QString TekstCsv(const TTabeleHistorii &ATabele, TWidokCsv AWidok, const QString &AGrupa, const QString &AZasilacz);
// Written beside the target and renamed into place.
TWynikPliku ZapiszCsv(const QString &APlik, const QString &ATekst);
