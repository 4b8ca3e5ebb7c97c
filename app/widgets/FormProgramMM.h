#pragma once
// The program's main window: the workspace tree on the left, the supply windows in the
// workspace area, the main menu, the preferences and the language switch.
#include "DrzewoZasilaczy.h"
#include "ModbusKonfig.h"
#include "Obszar.h"
#include "StronaKodowa.h"

#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <memory>
#include <optional>

class QAction;
class QDockWidget;
class TFormFlota;
class TFormZasilacz;
class TMagazynProgramu;
struct TOknoMagazynu;
struct TZrodloTrendow;
class TPowiadomienia;
class QActionGroup;
class QFrame;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QSplitter;
class QTimer;
class QTreeWidget;
class TFormAbout;
class TFormListaZdarzen;
class TFormZasilacz;
class TMbLacze;
class TMbMaster;
class TDlgModbusKonfig;
class TSymulator;
class TZasilaczOkno;

class TFormProgramMM : public QMainWindow
{
    Q_OBJECT
public:
    // APlikIni: the preferences file; empty for the usual place (TPreferencje::SciezkaIni).
    explicit TFormProgramMM(const QString &APlikIni = QString(), QWidget *AParent = nullptr);
    ~TFormProgramMM() override;

    // Window parts.
    QFrame *PanelPodDrzewo = nullptr;
    TDrzewoZasilaczy *Drzewo = nullptr;
    QSplitter *Splitter = nullptr;
    QMdiArea *ObszarOkien = nullptr;
    QTimer *TimerGlowny = nullptr;
    TFormAbout *FormAbout = nullptr;
    // The event-list window, created hidden at start and shown by MiListaGARNETClick /
    // MiListaEMBERClick (see PokazListeZdarzen).
    TFormListaZdarzen *FormListaZdarzen = nullptr;

    // Main menu.
    QMenu *MiZasilacze = nullptr;
    QAction *MiZasilaczNowy = nullptr;
    QAction *MiZasilaczWczytaj = nullptr;
    QAction *MiZasilaczZapisz = nullptr;
    QAction *MiPreferencje = nullptr;
    QAction *MiZasilaczWyjscie = nullptr;
    QMenu *MiOkna = nullptr;
    QAction *MiOknaPoziomo = nullptr;
    QAction *MiOknaPionowo = nullptr;
    QAction *MiOknaWyrownaj = nullptr;
    QAction *MiFlota = nullptr;
    // Keys without a menu item: next/previous supply window, F5 the active window's preview.
    QAction *AkNastepneOkno = nullptr;
    QAction *AkPoprzednieOkno = nullptr;
    QAction *AkPodglad = nullptr;
    // The fleet overview, docked, hidden until asked for.
    QDockWidget *DokFlota = nullptr;
    TFormFlota *FormFlota = nullptr;
    // Desktop notifications of supplies entering trouble (ini key Program/Powiadomienia, on
    // unless 0). Fed by the main timer.
    TPowiadomienia *Powiadomienia = nullptr;
    // The history store of the Trendy tabs, once WlaczMagazyn ran (the program's start does).
    TMagazynProgramu *Magazyn = nullptr;
    // Opens the store the preferences name (or the program's own) and watches every window.
    void WlaczMagazyn();
    // A window as the monitor and the store know a supply, and where its trends come from.
    TOknoMagazynu WpisOkna(const TFormZasilacz *AOkno) const;
    TZrodloTrendow ZrodloTrendow(const TFormZasilacz *AOkno) const;
    void SprawdzPowiadomienia();
    // Brings a supply's window to the front (restored when minimised).
    void PokazZasilacz(TFormZasilacz *AOkno);
    QMenu *MiJezyk = nullptr;
    QActionGroup *GrupaJezykow = nullptr;
    QMenu *MiPomoc = nullptr;
    QAction *MiListaGARNET = nullptr;
    QAction *MiListaEMBER = nullptr;
    QAction *MiAbout = nullptr;
    // The language item whose tag is ANumer; nullptr outside 1..15.
    QAction *MiJezykNumer(int ANumer) const;

    // Every power-supply window; a removed supply leaves a null slot.
    QList<TZasilaczOkno *> ListaZasilaczy;
    // Opens the window of the supply at Modbus address AAdres, captioned ANazwa, and attaches
    // its device to ALacze (a link found or created through the master; none: left detached).
    // The tree and the settings file add their supplies through it.
    TFormZasilacz *DodajZasilacz(const QString &ANazwa, quint8 AAdres, quint32 APodgladOkres, TMbLacze *ALacze);
    // Removes a supply from the workspace: its tree node goes, its list slot is emptied and its
    // window released. A window not in the list is left alone.
    void WywalMnie(TZasilaczOkno *AOkno);
    // Copies the window's caption into its tree node.
    void AktualizujDrzewo(TZasilaczOkno *AOkno);
    // The name of the group the window's node sits in; empty at the top level.
    QString NazwaGrupy(const TZasilaczOkno *AOkno) const;
    // The new-supply flow: the connection dialog, then the window and its node (as the last
    // child of AGrupa, or at the end of the top level).
    void NowyZasilacz(QTreeWidgetItem *AGrupa);
    // The dialog of the new-supply flow, created on first use and kept with its values.
    TDlgModbusKonfig *DlgModbusKonfig = nullptr;
    // The workspace's supplies as the connection dialog checks them.
    TListaZasilaczy OpisyZasilaczy() const;
    // The workspace as it stands: the tree in order, every supply with its device, link and window
    // placement, and the main window's placement.
    Ustawienia::TObszar Obszar() const;
    // Opens the supply windows of AObszar in its order, connects them through the master and puts
    // them into the tree; the main window takes its placement when AObszar has one.
    void ZbudujObszar(const Ustawienia::TObszar &AObszar);
    // Writes the workspace (Obszar) to a settings file; false (and ABlad, the system's text) on failure.
    bool ZapiszUstawienia(const QString &APlik, QString *ABlad = nullptr);
    // The 8-bit code page of the settings file's strings (ini key Program/StronaKodowa, else
    // the one of the system's locale).
    TStronaKodowa StronaKodowa() const;
    // Collapses or restores the tree panel.
    void SplitterClick();
    int FSzerokoscListy = 0;
    // Repaints the tree after a window's Status changed.
    void OdswiezDrzewo();
    QString NazwaPlikuUstawien;
    quint8 JezykAktywny = 0;

    TMbMaster *Master() const { return FMaster; }
    // Handed to the master whenever a link is created; the master frees a dead link itself.
    void OnKoniecLacza(TMbLacze *ALacze);

    // Set by --demo before the first show: the embedded simulator and its workspace.
    bool Demo = false;

    QString PlikIni() const { return FPlikIni; }
    // Used to place dialogs over supply windows.
    int SzerokoscPaneluDrzewa() const;
    int SzerokoscSplittera() const;
    // True when a supply window reports trouble.
    bool JestAwaria() const;

    void MiJezykClick(QAction *ASender);
    void MiZasilaczNowyClick();
    void MiZasilaczWczytajClick();
    void MiZasilaczZapiszClick();
    void MiPreferencjeClick();
    // Files named on the command line, opened at the first show instead of the remembered
    // workspace: a settings file (*.vtl) becomes the workspace, a registration file (*.dat) opens
    // in a window of its own. Anything that cannot be opened is said in a message.
    QStringList PlikiStartowe;
    // Opens a registration file in a window of its own, outside the workspace, with no device;
    // nullptr (after the message) when it cannot be read.
    TFormZasilacz *OtworzRejestracje(const QString &APlik);
    // Loads a settings file into the workspace as "Wczytaj ustawienia" does, without the dialog;
    // false after the message when it cannot be opened (the workspace then stays as it was).
    bool OtworzUstawienia(const QString &APlik);
    // The windows of registration files opened outside the workspace.
    QList<TFormZasilacz *> OknaRejestracji() const;
    // True when the workspace differs from what its settings file holds (the tree, the supplies
    // and their connections, the window placement), or, never saved nor loaded, has any node.
    bool ObszarZmieniony() const;
    void MiOknaPoziomoClick();
    void MiOknaPionowoClick();
    void MiOknaWyrownajClick();
    void MiListaGARNETClick();
    void MiListaEMBERClick();
    void MiPomocClick();
    void TimerGlownyTimer();

protected:
    // The system's language; tests stand in their own.
    virtual QLocale::Language JezykSystemu() const;
    // Starts (AMigaj) the taskbar flashing, or lets it lapse; tests observe it here.
    virtual void MigajPaskiem(bool AMigaj);
    // Loads a workspace settings file into an empty workspace; a file that cannot be opened
    // throws (at start, failures stay silent). A damaged record stops the load with a warning.
    virtual void WczytajUstawienia(const QString &APlik);
    // The settings file chosen in the open (AZapis false) or save dialog; empty when cancelled.
    virtual QString WybierzPlikUstawien(bool AZapis);
    // Shows the event list of family ARodzina (1 GARNET, 2 EN54) captioned like ASender.
    virtual void PokazListeZdarzen(int ARodzina, QAction *ASender);
    // Starts the embedded simulator and opens the demo workspace (Demo set).
    virtual void UruchomDemo();
    // The question on exit about a changed workspace: Save, Discard or Cancel.
    virtual QMessageBox::StandardButton PytajOZapis();

    void showEvent(QShowEvent *AEvent) override;
    void closeEvent(QCloseEvent *AEvent) override;
    void changeEvent(QEvent *AEvent) override;
    bool event(QEvent *AEvent) override;

private:
    // Empty when the file can be opened for reading, else why not, in the user's language.
    QString DlaczegoNieDoOdczytu(const QFileInfo &APlik) const;
    // The outer rectangle a settings file asked for, put on the screen: applied at once and again
    // when the window's frame becomes known (before the window is shown it is still 0), so that
    // a save writes back what was loaded.
    void UstawZewnetrzne();
    // Every supply window out of the workspace now, the maximised one first back to normal, so
    // that the windows placed next meet a normal workspace.
    void UsunOknaZasilaczy();
    std::optional<QRect> FZewnetrzne;
    QMargins FRamkaZewnetrznych;
    void UtworzMenu();
    void Przetlumacz();
    void FormStorRestorePlacement();
    void WczytajOstatnieUstawienia();

    void ZapamietajPlikUstawien(const QString &APlik);
    // The workspace is what its file holds now (after a load or a save); APlik: that file
    // (empty when it is no file of the user's, as the demo's).
    void ObszarZapisany(const QString &APlik);
    // Saves a changed workspace: to its own file, else where the dialog says. False when the
    // user cancelled the dialog or the save failed (after its message).
    bool ZapiszPrzyWyjsciu();
    // A changed workspace about to go (exit, another loaded): true when it may go, after the
    // question was answered Save (and the save worked) or Discard; false for Cancel.
    bool ZmianyZalatwione();
    void OtworzPlikiStartowe();
    QByteArray ZawartoscObszaru() const;
    std::optional<QByteArray> FZapisanyObszar;
    QString FPlikObszaru;
    QList<QPointer<TFormZasilacz>> FOknaRejestracji;
    QList<QPointer<QMdiSubWindow>> FUsunietePodOkna;

    QString FPlikIni;
    TMbMaster *FMaster = nullptr;
    // The embedded simulator of --demo.
    std::unique_ptr<TSymulator> FSymulator;
    std::optional<TStronaKodowa> FStronaDemo;
    bool FPokazany = false;
    // A workspace being opened: its windows are shown without activating each.
    bool FBudujeObszar = false;
};
