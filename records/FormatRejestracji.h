#pragma once
// Registration files (*.dat) as cells: one data set's cells followed by its name cells
// (group, supply, TCP address). Reading and writing only; feeding a window's views is
// TPlikRejestracji's part.
#include "Rej.h"
#include "ZapisPliku.h"

#include <QByteArray>
#include <QString>

// Bounds of a registration file that no real one reaches: the largest data set (the panel's
// registration, 6144 records, and the header) plus three names of up to KMaksNazwaPliku
// characters each (15 to a cell). A larger file is refused before anything of it is read.
constexpr int KMaksNazwaPliku = 1500;
constexpr qint64 KMaksRozmiarPliku = qint64(1 + 6144 + 3 * (KMaksNazwaPliku / 15)) * RozmiarRej;

// One data set as it goes to a file.
struct TZbiorRejestracji
{
    TTablicaRej Komorki;
    QString Grupa, Zasilacz, AdresTcp;
};

// All cells of a registration file: the set's cells, then group, supply and TCP-address cells.
QByteArray BajtyRejestracji(const TZbiorRejestracji &AZbior);
TWynikPliku ZapiszRejestracje(const QString &APlik, const TZbiorRejestracji &AZbior);

// What a loaded file turned out to be.
enum class TRodzajZbioru { Brak, HistoriaLCD, Wykresy, HistoriaPS };
TRodzajZbioru RodzajZbioru(quint16 ATypRej);

// A file's cells once opened and its header checked (Wynik says whether it was).
struct TKomorkiPliku
{
    TWynikPliku Wynik;
    QByteArray Bajty;
    int Ilosc = 0;    // whole cells in the file
    TRej Naglowek;
    TRej Komorka(int AIdx) const { return *TRej::Z(Bajty, qsizetype(AIdx) * RozmiarRej); }
};
TKomorkiPliku OtworzRejestracje(const QString &APlik);

// A whole file read without feeding any view (for inspection).
struct TZawartoscPliku
{
    TWynikPliku Wynik;
    TRejNaglowek Naglowek;
    TZbiorRejestracji Zbior; // Komorki: header and data cells
    int KomorekPliku = 0;    // cells in the file, name cells included
};
TZawartoscPliku CzytajRejestracje(const QString &APlik);
