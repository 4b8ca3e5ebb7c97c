#pragma once
// The child window of one power supply: its device, the live preview with its 100 ms cycle,
// the three tabs (Podgląd, Wykresy, Historia) and the connection-status reports.
#include "ModbusKonfig.h"
#include "Pobieranie.h"

#include <QPointer>
#include <QTabBar>
#include <QWidget>

#include <functional>
#include <memory>

#include "FormTrendy.h"
#include "PodgladZasilacza.h"
#include "ZasilaczOkno.h"

class QAction;
class QLabel;
class QMainWindow;
class QMdiSubWindow;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class TDlgModbusKonfig;
class TDostepZasilacza;
class TMbLacze;
class TMbMaster;
class TMbUrzadzenie;
class TPanelHistorii;
class TPanelWykresow;
class TSchematPodgladu;
class TTabeleHistorii;
class TUrzadzenieMb;
class TZasilacz;

// What the preview cycle of a window reports to a watcher of it (the program's own recording
// into the history store): the cycle's callbacks, the device's link failures, and the window's
// end (first thing in its destruction, while its preview still stands).
enum class TZdarzenieOkna { Podglad, Status, Renderuj, Tick, BladLacza, Koniec };

// Tabs with the caption centred and written 3 pixels below the top of the active tab and 5
// below the top of the others, on the tab's background.
class TZakladkiZasilacza : public QTabBar
{
    Q_OBJECT
public:
    using QTabBar::QTabBar;
    // Where the caption of tab AIndex is written (its top-left corner), in bar coordinates.
    QPoint PunktNapisu(int AIndex) const;

protected:
    void paintEvent(QPaintEvent *AEvent) override;
};

class TFormZasilacz : public QWidget, public TZasilaczOkno
{
    Q_OBJECT

public:
    // The caller sets the caption (the supply's name) and PodgladOkres, then attaches Zasilacz
    // to its link through the master.
    TFormZasilacz(QWidget *AOwner, TMbMaster *AMaster, quint8 AAdres);
    ~TFormZasilacz() override;

    static constexpr QSize KRozmiarProjektu{844, 757};
    static constexpr QSize KRozmiarMinimalny{340, 320};

    TZasilacz *Zasilacz = nullptr;
    // The same device seen as the communication layer's (for files that do without Zasilacz.h).
    TMbUrzadzenie *Urzadzenie() const;

    // Controls.
    QTabWidget *PageControl = nullptr;
    TZakladkiZasilacza *Zakladki = nullptr;
    QWidget *TabPodglad = nullptr;
    QWidget *TabWykresy = nullptr;
    QWidget *TabHistoria = nullptr;
    QWidget *TabTrendy = nullptr;
    // The Trendy tab's contents, built when the tab is first shown.
    TFormTrendy *PanelTrendow = nullptr;
    QAction *ActPodglad = nullptr;
    QToolBar *ToolBarPodglad = nullptr;
    QToolButton *BtnPodglad = nullptr;
    QToolButton *BtnUstawienia = nullptr;
    QLabel *PlWersja = nullptr;
    TSchematPodgladu *PanelPodklad = nullptr;
    QToolBar *ToolBarWykresy = nullptr;
    QToolButton *BtnPodgladWykresy = nullptr;
    // The Wykresy tab's charts, buttons and file actions (ActWczytaj, ActZapisz of both tabs).
    TPanelWykresow *PanelWykresow = nullptr;
    // Their dock site.
    QMainWindow *PanelWykresy = nullptr;
    QToolBar *ToolBarHistoria = nullptr;
    QToolButton *BtnPodgladHistoria = nullptr;
    TPanelHistorii *PanelHistorii = nullptr;

    TPodgladZasilacza &Podglad() const { return *FPodglad; }
    TTabeleHistorii &Tabele() const { return *FTabele; }
    TPobieracz &Pobieracz() const { return *FPobieracz; }
    TPobieranie FPobiera() const { return FPobieracz->Pobiera(); }

    // From the main window (all optional).
    std::function<void(TFormZasilacz *)> WywalMnie;        // remove the supply from the workspace
    std::function<void(TFormZasilacz *)> AktualizujDrzewo; // copy the caption into the tree
    std::function<void()> OdswiezDrzewo;                   // repaint the tree (Status changed)
    // The group the supply sits in, for the downloads' file headers.
    std::function<QString()> NazwaGrupy;
    // The workspace's supplies for the connection dialog's clash checks.
    std::function<TListaZasilaczy()> Zasilacze;
    // Where the Trendy tab reads from (no store without it).
    std::function<TZrodloTrendow()> ZrodloTrendow;
    // Every event of the preview cycle (AOpis: why the link failed).
    std::function<void(TFormZasilacz *, TZdarzenieOkna, const QString &AOpis)> ZdarzeniePodgladu;
    // The window's connection dialog, created at the first use of the settings button.
    TDlgModbusKonfig *DlgModbusKonfig = nullptr;

    // A new window opens at the design size.
    QSize sizeHint() const override { return KRozmiarProjektu; }

    // TZasilaczOkno
    QWidget *Okno() override { return this; }
    int Status() const override;
    void JezykZmieniony() override;

    // Device events (main thread).
    void ZasilaczErrTimeout(TMbUrzadzenie *AUrzadzenie);
    void ZasilaczErrDane(TMbUrzadzenie *AUrzadzenie);
    void ZasilaczRozlacz(TMbUrzadzenie *AUrzadzenie);
    void ZasilaczErrException(TMbLacze *ALacze, const QString &AMessage);

    // The description of a transport failure for the status window.
    static QString OpisWyjatku(const TMbLacze *ALacze, const QString &AMessage);
    static QString OpisBleduTcp(const QString &AMessage);
    // The status window's top-left corner on screen: the centre of this window minus (193, 85).
    QPoint PolozenieInfo() const;
    // Its caption: the supply's group and name, then "Stan połączenia".
    QString TytulInfo() const;

    // Builds the Wykresy and Historia tabs' contents (their panels, charts, tables and docks), as
    // the first showing of either tab does; until then their members are null.
    void ZbudujZakladki();
    void ZbudujTrendy();

    void ActPodgladExecute();
    void BtnUstawieniaClick();
    // One 100 ms step; every window's comes from the one cycle the windows share.
    void TimerCyklTimer();
    void PageControlChange();

    // Activation as the workspace reports it (bit 0x80 of Status).
    void FormActivate();
    void FormDeactivate();

    // Shows the window in its workspace frame without making it the active one. The workspace
    // activates every sub-window it shows, and with that lays out and elides the title of the one
    // it deactivates: opening hundreds of windows spent most of its time there. A workspace opened
    // this way activates one window at the end; clicks and the tree activate as ever.
    void PokazBezAktywacji();

protected:
    void showEvent(QShowEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;
    void closeEvent(QCloseEvent *AEvent) override;
    void changeEvent(QEvent *AEvent) override;

private:
    void UtworzKontrolki();
    void UtworzPodglad();
    void UtworzWykresy();
    void UtworzHistorie();
    QWidget *NowaZakladka(const QString &ANazwa);
    void PolaczPobieracz();
    QToolBar *NowyPasek(QWidget *ARodzic, QToolButton **APrzycisk);
    void Przetlumacz();
    void PolaczPodglad();
    void PokazWidok();
    void PokazInfo(const QString &AOpis, const QString &APorada);
    void ZmianaStatusu();
    void ZmianaRodziny();
    void PrzyciskiPobierania(const TPrzyciskiPobierania &APrzyciski);
    void PodlaczPodOkno();
    void Zdarzenie(TZdarzenieOkna AZ, const QString &AOpis = {});

    std::unique_ptr<TDostepZasilacza> FDostep;
    std::unique_ptr<TUrzadzenieMb> FDostepPobierania;
    TPodgladZasilacza *FPodglad = nullptr;
    TTabeleHistorii *FTabele = nullptr;
    TPobieracz *FPobieracz = nullptr;
    QPointer<QMdiSubWindow> FPodOkno;
    bool FPokazany = false;
    // The charts tab holds a loaded file: it stays shown without a panel.
    bool FWykresyZPliku = false;
    // The cause shown for the trouble in progress.
    QString FOpisUsterki, FPoradaUsterki;
};
