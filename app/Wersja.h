#pragma once
#include <QString>

// The program's version as compiled in from the project version ("2.10.0.3").
QString WersjaProgramu();

// The version in one of five forms: 0 all four parts with trailing zero parts dropped
// (2.10.0.0 -> 2.10, but at least "major.minor"), 1 "major", 2 "major.minor",
// 3 "major.minor.release", 4 all four parts. Empty for any other mode and when AWersja is
// not a version of four numbers.
QString TekstWersji(int ATryb, const QString &AWersja);
QString TekstWersji(int ATryb);

// The release date shown beside the version in the About box.
QString DataWersji();
