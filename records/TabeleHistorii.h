#pragma once
// The three record tables of a supply window (event history of the panel, the supply's
// own history, the panel's registration), their row builders, display texts, the set-up
// for a family and the event filter of the event-history grid.
#include "Rej.h"
#include "TabelaRej.h"

#include <QObject>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <utility>

// Fields of MtHistoriaLCD and MtWykresy, in their order.
enum TPoleLCD : int {
    plCzas, plTypWpisu, plWeAC, plWeLB, plWeEXTi, plWyEPS, plWyPSU, plWyAPS, plWyEXTo, plWyALARM,
    plBladAlarm, plUac, plUacMin, plUacMax, plUaux1Sr, plUaux1, plUaux1Min, plUaux1Max, plUaux2,
    plUaux2Min, plUaux2Max, plIauxSr, plIaux, plIauxMin, plIauxMax, plUaku, plUakuMin, plUakuMax,
    plTaku, plTakuMin, plTakuMax, plRaku, plUcnv,
    plIlosc
};

// Fields of MtHistoriaPS.
enum TPolePS : int { ppCzasOd, ppKod, ppBladAlarm, ppUaux1, ppUaux2, ppIaux, ppIlosc };

// A filter of the event grid: its expression text and the TypWpisu ranges it lets through.
struct TWarunekFiltru
{
    QString Wyrazenie;                 // empty: no filtering
    QVector<std::pair<int, int>> Zakresy;
    bool Przepuszcza(int ATypWpisu) const;
};

// MtHistoriaLCD as shown: ordered by Czas (the index MtHistoriaIdxCzas), filtered on TypWpisu.
class TFiltrHistorii : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit TFiltrHistorii(QObject *AParent = nullptr);
    void UstawWarunek(const TWarunekFiltru &AWarunek);
    const TWarunekFiltru &Warunek() const { return FWarunek; }
    bool Filtruje() const { return !FWarunek.Wyrazenie.isEmpty(); }

protected:
    bool filterAcceptsRow(int AWiersz, const QModelIndex &ARodzic) const override;
    bool lessThan(const QModelIndex &ALewy, const QModelIndex &APrawy) const override;

private:
    TWarunekFiltru FWarunek;
};

// Output-flag text of the QUILL events: "C " or "_ ", then per bit 0..8 its number or "_".
QString TekstWyjscAux(quint32 AWartosc);
// Time since a supply-side event: "5h 07m*", ">540h".
QString TekstCzasuOd(quint16 ACzasOd);
// The filter expression of item AIdx of the event grid's list for a family.
TWarunekFiltru WarunekFiltru(quint8 ARodzina, int AIdx);

class TTabeleHistorii : public QObject
{
    Q_OBJECT
public:
    explicit TTabeleHistorii(QObject *AParent = nullptr);

    TTabelaRej *MtHistoriaLCD() const { return FHistoriaLCD; }
    TTabelaRej *MtHistoriaPS() const { return FHistoriaPS; }
    TTabelaRej *MtWykresy() const { return FWykresy; }
    TFiltrHistorii *FiltrLCD() const { return FFiltr; }

    // Families and versions of the data in each view (set by downloads and file loads).
    quint8 FTypHistLCD = 0;
    quint8 FTypHistPS = 0;
    quint8 FTypWykres = 0;
    quint16 FWersjaLCDHistLCD = 0;
    quint16 FWersjaPSHistPS = 0;

    // The view of the Historia tab (BtnHistoria image 6 = LCD, 7 = supply) and whether
    // that tab is the active one: the event text reads the family from them.
    bool WidokLCD() const { return FWidokLCD; }
    void UstawWidokLCD(bool ALCD);
    void UstawZakladkeHistorii(bool AAktywna) { FZakladkaHistoria = AAktywna; }

    void UstawTabeleLCD();
    void UstawTabelePS();

    // Row builders.
    void DodajHistorieLcdGARNET(const TRej &ARej, qint32 AKorekta);
    void DodajHistorieLcdEMBER(const TRej &ARej, qint32 AKorekta, quint16 APrad, quint16 AWersjaPS);
    void DodajHistoriePsGARNET(const TRej &ARej);
    void DodajHistoriePsEMBER(const TRej &ARej, quint16 AWersjaPS, quint16 APrad);
    // The MtWykresy row of a registration record (the first step of the chart handlers).
    void DodajWierszWykresuGARNET(const TRej &ARej, qint32 AKorekta);
    void DodajWierszWykresuEMBER(const TRej &ARej, qint32 AKorekta, quint16 APrad);

    // Filter list of the event grid.
    const QStringList &Filtry() const { return FFiltry; }
    int FiltrIndeks() const { return FFiltrIndeks; }
    void CBxFiltrChange(int AIdx);
    void WyczyscFiltry() { FFiltry.clear(); FFiltrIndeks = -1; }

    // The active language changed: refill the list, re-caption both grids.
    void ZmianaJezyka();

    // Display texts, public for the CSV export and the tests.
    QString TekstZdarzenia(quint8 AKod, int AWierszPS) const;

signals:
    void FiltryZmienione(); // list rebuilt or selection changed
    void WidokZmieniony(bool ALCD);

private:
    void UtworzPolaLCD(TTabelaRej *ATabela, bool AWykresy);
    void UtworzPolaPS();
    void OdbudujFiltry();
    quint8 RodzinaWidoku() const;
    void WierszGARNET(TWiersz &W, const TRejestracja &R) const;
    void WierszEMBER(TWiersz &W, const TRejestracjaPP &R, quint16 APrad, quint16 AWersjaPS, bool AWykres) const;

    TTabelaRej *FHistoriaLCD;
    TTabelaRej *FHistoriaPS;
    TTabelaRej *FWykresy;
    TFiltrHistorii *FFiltr;
    QStringList FFiltry;
    int FFiltrIndeks = -1;
    bool FFiltryGarnet = false; // the family FFiltry was built for
    bool FWidokLCD = true;
    bool FZakladkaHistoria = true;
};
