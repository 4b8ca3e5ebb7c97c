#pragma once
// The 8-bit Windows code pages in which the settings file keeps its strings, so that a file
// moves between this program and a Windows computer of the same locale.
#include <QByteArray>
#include <QLocale>
#include <QString>

#include <optional>

enum class TStronaKodowa { cp1250 = 1250, cp1251 = 1251, cp1252 = 1252, cp1253 = 1253 };

// The code page a Windows computer of this locale uses: 1250 Central European, 1251 Cyrillic,
// 1253 Greek, 1252 otherwise.
TStronaKodowa StronaKodowaDlaLocale(const QLocale &ALocale);

// "1250", "cp1250", "windows-1250", "Windows1250"… → the code page; anything else → none.
std::optional<TStronaKodowa> StronaKodowaZNazwy(const QString &ANazwa);

// The override from the preferences when it names a code page, else the system locale's.
TStronaKodowa WybierzStroneKodowa(const QString &ANadpisanie, const QLocale &ALocale = QLocale::system());

QString NazwaStronyKodowej(TStronaKodowa AStrona);   // "windows-1250"

// One byte per character. A character the page lacks becomes its unaccented letter when there is
// one (é → e), else '?'.
QByteArray KodujAnsi(const QString &ATekst, TStronaKodowa AStrona);
QString DekodujAnsi(const QByteArray &ABajty, TStronaKodowa AStrona);
