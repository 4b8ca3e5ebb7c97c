#pragma once
// Output for people and for programs: --format text|csv|json. Keys are stable English names,
// times ISO 8601 in UTC; text escapes control characters so that a name from a file or a
// device cannot move the terminal's cursor; CSV neutralises cells a spreadsheet would run as
// a formula.
#include <QCommandLineParser>
#include <QDateTime>
#include <QString>
#include <QTextStream>
#include <QVariant>
#include <QVector>

enum class TFormat { Tekst, Csv, Json };

void DodajOpcjeFormatu(QCommandLineParser &AParser);
bool OdczytajFormat(const QCommandLineParser &AParser, TFormat &AFormat, QString &ABlad);

struct TKolumna
{
    QString Klucz;       // JSON key and CSV header; carries the unit where there is one ("battery_volts")
    QString Jednostka;   // shown after the number in text output only ("V", "A", "s")
};

// One row: one value per column; a null QVariant is an empty cell / JSON null. Numbers stay
// numbers, booleans booleans.
using TWiersz = QVector<QVariant>;

// text: a header line and aligned columns; csv: a header and the rows; json: an array of
// objects.
void Wypisz(QTextStream &AOut, TFormat AFormat, const QVector<TKolumna> &AKolumny, const QVector<TWiersz> &AWiersze);

QString CzasUtc(const QDateTime &ACzas);   // 2026-12-21T10:00:00.000Z
// Control characters as \n, \r, \t, \xNN.
QString Bezpieczny(const QString &ATekst);
// A CSV cell: quoted when needed; text starting with = + - @ (or a tab, CR) gets a leading
// apostrophe, as spreadsheets document for neutralising formulas.
QString KomorkaCsv(const QVariant &AWartosc);
