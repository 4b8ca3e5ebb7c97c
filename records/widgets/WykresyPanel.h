#pragma once
// The Wykresy tab of a supply window: the download, load and save buttons, the progress, the
// series drop-down buttons and the info button above a dock site holding the five charts,
// each in its own dock panel. The charts show TDaneWykresow and move their time axes together.
//
// How a supply window uses it:
//     PanelWykresow = new TPanelWykresow(&Tabele(), &Pobieracz(), TabWykresy);
//     PanelWykresow->WstawNaPoczatek(ToolBarWykresy);        // preview switch leads the row
//     PanelWykresow->PodlaczHistorie(PanelHistorii->BtnHistInfo(), ToolBarHistoria);
//     PanelWykresow->OknoZasilacza = [this] { return this; };
//     PanelWykresow->AdresUrzadzenia = [this] { return std::pair{address, tcpPort}; };
//     connect(PanelWykresow, &TPanelWykresow::PokazZakladke, ...);   // after a file load
//     and on a change of the device's identification: PanelWykresow->Dane().UstawWykresy().
#include "Pobieranie.h"
#include "../Wykresy.h"

#include <QByteArray>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <utility>

class QAction;
class QCPLayoutGrid;
class QCPMarginGroup;
class QCustomPlot;
class QDockWidget;
class QLabel;
class QMainWindow;
class QTimer;
class QToolBar;
class QToolButton;
class TFormInfo;
class TUkladPlynny;
class TPlikRejestracji;
class TPobieracz;
class TTabeleHistorii;

// A series menu that stays open while its items are switched one after another.
class TMenuSerii : public QMenu
{
    Q_OBJECT
public:
    using QMenu::QMenu;

protected:
    void mouseReleaseEvent(QMouseEvent *AEvent) override;
    void keyPressEvent(QKeyEvent *AEvent) override;
};

class TPanelWykresow : public QWidget
{
    Q_OBJECT
public:
    TPanelWykresow(TTabeleHistorii *ATabele, TPobieracz *APobieracz, QWidget *AParent = nullptr);
    ~TPanelWykresow() override;

    TDaneWykresow &Dane() const { return *FDane; }
    TPlikRejestracji &Pliki() const { return *FPliki; }

    // The supply window (the info box is centred on it) and where its device sits.
    std::function<QWidget *()> OknoZasilacza;
    std::function<std::pair<quint8, quint16>()> AdresUrzadzenia; // Modbus address, TCP port (0 serial)

    // Where the registration file dialogs of every window start, and the file chosen in one
    // (the program keeps the folder in its preferences). Unset: the dialog's own choice.
    static inline std::function<QString()> FolderPlikow;
    static inline std::function<void(const QString &APlik)> PlikWybrany;

    // Puts a widget (the window's preview toolbar) first in the button row.
    void WstawNaPoczatek(QWidget *AWidget);
    // The Historia tab's file buttons and info button.
    void PodlaczHistorie(QToolButton *ABtnHistInfo, QToolBar *AToolBarHistoria);

    QMainWindow *DockSiteWykresy() const { return FSite; }
    QDockWidget *Panel(int AWykres) const { return FPanele[AWykres]; }
    QCustomPlot *Chart(int AWykres) const { return FCharty[AWykres]; }
    QMenu *PmLista(int AWykres) const { return FMenu[AWykres]; }
    QToolButton *BtnLista(int AWykres) const { return FBtnLista[AWykres]; }
    QToolButton *BtnPobierzWykresy() const { return FPobierz; }
    QToolButton *BtnWykrInfo() const { return FInfo; }
    QLabel *LbWykresyPostep() const { return FPostep; }
    QAction *ActWczytaj() const { return FActWczytaj; }
    QAction *ActZapisz() const { return FActZapisz; }

    // Loading and saving once the name is chosen (the dialogs end here); failures go to the
    // error box. True when it worked.
    bool WczytajPlik(const QString &APlik);
    bool ZapiszPlik(const QString &APlik);
    void ActWczytajExecute();
    void ActZapiszExecute();
    // The info box of the Wykresy tab (AWykresy) or of the Historia tab.
    void BtnInfoClick(bool AWykresy);
    QString OpisWykresow() const;
    QString OpisHistorii() const;
    // The same as hints: one text without its trailing line end, empty while there is no data.
    QString PoradaHistorii() const;

    // Zoom and scroll as the charts' mouse handlers do them, for every chart at once.
    void ChartZoom(int AWykres, double AMin, double AMax);
    void ChartScroll(int AWykres);
    void ChartUndoZoom();
    // The time range every chart shows now.
    std::pair<double, double> ZakresCzasu(int AWykres) const;

    // The saved dock layout (restored when a panel leaves the site).
    QByteArray FMemStream;
    // Draws every pending point now (normally a short timer does it).
    void Odswiez();

signals:
    // A file was loaded into this view: the window shows its tab.
    void PokazZakladke(TZakladka AZakladka);

protected:
    bool eventFilter(QObject *AObiekt, QEvent *AEvent) override;
    void changeEvent(QEvent *AEvent) override;

private:
    void UtworzWykres(int AWykres);
    void Uklad();
    void Przetlumacz();
    void Przyciski();
    void PunktDodany(int ASeria, double ACzas, double AWartosc, bool APrzerwa, double AKluczPrzerwy);
    void Wyczysc();
    void ZakresAutomatyczny(int AWykres);
    void KopiujZakres(int AWykres);
    void PokazPanel(int AWykres);
    void Opisy();
    void DpWykresEndDock();
    TOpisDanych OpisZPobierania() const;

    TTabeleHistorii *FTabele;
    // A sibling in the supply window; it may be destroyed first.
    QPointer<TPobieracz> FPobieracz;
    TDaneWykresow *FDane;
    TPlikRejestracji *FPliki;
    TUkladPlynny *FPasek;
    QMainWindow *FSite;
    std::array<QDockWidget *, wIloscWykresow> FPanele{};
    std::array<QCustomPlot *, wIloscWykresow> FCharty{};
    // The plots' left and right margins, shared so that the synchronised time axes line up.
    QCPMarginGroup *FMarginesy = nullptr;
    // Each plot's legend row (out of its layout while the plot is too low for it).
    std::array<QCPLayoutGrid *, wIloscWykresow> FLegendy{};
    std::array<TMenuSerii *, wIloscWykresow> FMenu{};
    std::array<QToolButton *, wIloscWykresow> FBtnLista{};
    std::array<QPoint, wIloscWykresow> FPozycja{}; // FPozycjaUdc ... where each menu last opened
    std::array<bool, wIloscWykresow> FBrudny{};
    bool FPrzywraca = false;
    int FIlePaneli = 0;
    QToolButton *FPobierz;
    QToolButton *FWczytaj;
    QToolButton *FZapisz;
    QToolButton *FInfo;
    QToolButton *FHistInfo = nullptr;
    QLabel *FPostep;
    QAction *FActWczytaj;
    QAction *FActZapisz;
    QTimer *FOdswiezanie;
    TFormInfo *FFormInfo = nullptr;
    QString FPoprzedniPlik;
    int FObrazPobierz = 0; // the download button's picture: 0 download, else stop
};
