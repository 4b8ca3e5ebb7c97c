#pragma once
// The Trendy tab of a supply window: the supply's samples and state changes from the history
// store over a chosen period, one chart per unit (the average as the line, minimum to maximum
// as the band around it) under a row of the state changes (the periods of a bad state as bars,
// each change as a mark with its text as the tooltip); zoom and scroll as in the Wykresy tab,
// within the period; the CSV of what is shown.
#include "Trendy.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCPGraph;
class QComboBox;
class QTimer;
class QCustomPlot;
class QLabel;
class QToolButton;
class TInterakcjaWykresu;

// Where a window's trends come from.
struct TZrodloTrendow
{
    QString Magazyn;               // the store file; empty: no store
    TTozsamoscZasilacza Zasilacz;  // the supply as the store keys it
    bool RakuMiliomy = false;      // the family gives its battery resistance in milliohms
    bool TylkoOdczyt = false;      // another process writes the store (the monitor)
};

class TFormTrendy : public QWidget
{
    Q_OBJECT
public:
    explicit TFormTrendy(QWidget *AParent = nullptr);
    ~TFormTrendy() override;
    // The tab's caption.
    static QString Tytul();

    // Asked at each read.
    std::function<TZrodloTrendow()> Zrodlo;
    // The end of the periods; the wall clock unless set (tests, screenshots).
    std::function<QDateTime()> Teraz;

    // Reads the chosen period again.
    void Wczytaj();
    void UstawOkres(TOkresTrendu AOkres); // and reads it
    TOkresTrendu Okres() const;
    const TTrendy &Trendy() const;

    // Writes the CSV of what is read (through the one file writer); a failure goes to the error
    // box. True when written.
    bool ZapiszCsv(const QString &APlik);
    void EksportujCsv(); // asks for the file

    // Zoom and scroll as the mouse does them, on every chart at once.
    void Powieksz(double AMin, double AMax);
    void Przewin(double ASekundy);
    void Cofnij();
    std::pair<double, double> ZakresCzasu() const;
    // Reads the view zoomed into at the finer width it asks for (a short timer does it after
    // every zoom and scroll); the width of the points in view (0: as stored).
    void Szczegoly();
    qint64 KubelekWidoku() const { return FKubelekWidoku; }
    // The points a chart draws of a value now.
    TSeriaTrendu Pokazana(TWielkosc AW) const;

    QCustomPlot *Wykres(TWykresTrendu AW) const { return FWykresy[size_t(AW)]; }
    QCustomPlot *WykresZnacznikow() const { return FZnaczniki; }
    QComboBox *CbOkres() const { return FOkres; }
    QToolButton *BtnEksport() const { return FEksport; }
    QLabel *LbStan() const { return FStan; }
    // The tooltip of the markers' chart at a point of it (empty: nothing there).
    QString OpisPunktu(QPoint APunkt) const;

protected:
    void changeEvent(QEvent *AEvent) override;
    bool eventFilter(QObject *AObiekt, QEvent *AEvent) override;

private:
    QCustomPlot *NowyWykres();
    void Pokaz();
    void Przetlumacz();
    void Synchronizuj(QCustomPlot *AZrodlo);
    void PoZmianieZakresu(QCustomPlot *AZrodlo);

    QComboBox *FOkres;
    QToolButton *FOdswiez;
    QToolButton *FEksport;
    QLabel *FLbOkres;
    QLabel *FStan;
    QCustomPlot *FZnaczniki;
    std::array<QCustomPlot *, IloscWykresowTrendu> FWykresy{};
    std::vector<TInterakcjaWykresu *> FInterakcje;
    std::unique_ptr<TStoreCzytnik> FCzytnik;
    QString FSciezkaCzytnika;
    TZrodloTrendow FZrodlo;
    TTrendy FTrendy;
    struct TGrafy
    {
        TWielkosc Wielkosc;
        QCPGraph *Min, *Max, *Sr;
    };
    std::vector<TGrafy> FGrafy;
    void UstawDane(const TGrafy &AG, const TSeriaTrendu &AS);
    QTimer *FTimerSzczegolow;
    qint64 FKubelekWidoku = 0;
    double FSzczegolyOd = 0, FSzczegolyDo = 0;
    QString FBladOdczytu;
    bool FSynchronizuje = false;
    QString FPoprzedniPlik;
};
