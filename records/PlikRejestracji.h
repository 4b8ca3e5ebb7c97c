#pragma once
// Registration files (*.dat): the cells of one data set followed by its name cells. Loading
// feeds the set's table (and the charts) as the window's own download would; saving writes
// beside the target and renames into place, so a failed save keeps the previous file.
#include "Pobieranie.h"
#include "Rej.h"
#include "Wykresy.h"

#include <QString>

#include <functional>

class TDaneWykresow;
class TTabeleHistorii;

enum class TBladPliku { Brak, Otwarcie, Format, Uszkodzony, Odczyt, Zapis };

struct TWynikPliku
{
    TBladPliku Blad = TBladPliku::Brak;
    QString Komunikat; // for the error box, in the active language
    QString Przyczyna; // the system's reason, when it gave one
    bool Ok() const { return Blad == TBladPliku::Brak; }
};

// The message of a failure for file AFile.
QString KomunikatPliku(TBladPliku ABlad, const QString &APlik);

// The one writer of every file the program saves: the bytes go beside the target, unbuffered,
// and replace it only once every byte went out and was flushed; any failure leaves the previous
// file as it was and no temporary file behind.
TWynikPliku ZapiszPlik(const QString &APlik, const QByteArray &ABajty);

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

// A whole file read without feeding any view (for inspection).
struct TZawartoscPliku
{
    TWynikPliku Wynik;
    TRejNaglowek Naglowek;
    TZbiorRejestracji Zbior; // Komorki: header and data cells
    int KomorekPliku = 0;    // cells in the file, name cells included
};
TZawartoscPliku CzytajRejestracje(const QString &APlik);

// Loading into a window's data: the download's arrays and names (APobieracz), the tables and
// the charts (may be null when nobody shows charts: the MtWykresy rows are then built alone).
class TPlikRejestracji : public QObject
{
    Q_OBJECT
public:
    TPlikRejestracji(TPobieracz *APobieracz, TTabeleHistorii *ATabele, TDaneWykresow *AWykresy,
                     QObject *AParent = nullptr);

    // ActWczytajExecute once the name is chosen. ARodzaj: which view now holds the data
    // (Brak when nothing was loaded).
    TWynikPliku Wczytaj(const QString &APlik, TRodzajZbioru *ARodzaj = nullptr);
    // ActZapiszExecute once the name is chosen: ".csv" (exactly) gives the CSV export of the
    // shown view, anything else a registration file of the shown set.
    TWynikPliku Zapisz(const QString &APlik, TZakladka AZakladka) const;
    // The shown data set of a tab (Historia: the view of BtnHistoria).
    TZbiorRejestracji Zbior(TZakladka AZakladka) const;

    // The info text of each tab's data (BtnHistInfo, BtnWykrInfo), rebuilt on a language change.
    TOpisDanych FOpisHist, FOpisWykr;

signals:
    void Postep(TRodzajZbioru ARodzaj, const QString &ATekst);
    void Wczytano(TRodzajZbioru ARodzaj); // names, info and ActZapisz to refresh

private:
    TPobieracz *FPobieracz;
    TTabeleHistorii *FTabele;
    TDaneWykresow *FWykresy;
};
