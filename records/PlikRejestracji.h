#pragma once
// Registration files (*.dat) in a window: loading feeds the set's table (and the charts) as
// the window's own download would and hands the cells to the download object; saving writes
// the shown set (or its CSV export) beside the target and renames it into place.
#include "FormatRejestracji.h"
#include "Pobieranie.h"
#include "Wykresy.h"

#include <QString>

#include <functional>

class TDaneWykresow;
class TTabeleHistorii;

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
