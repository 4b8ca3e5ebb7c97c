#pragma once
// The modal dialog in which the user names a power supply, gives its Modbus address and
// preview period and chooses its connection: a serial port with rate and parity, or a TCP
// endpoint, plus the link's time-out, pause and retransmissions. On OK it checks the entries
// against the workspace and the live links (ModbusKonfig::Sprawdz) and leaves a live link for
// them: found, created through the master, or changed after asking.
//
// Use: set the public fields (TPolaKonfig), exec(); after QDialog::Accepted the fields hold
// the accepted values and Lacze() the link. The same dialog may be shown many times; the
// fields keep their values between uses.
#include "ModbusKonfig.h"

#include <QComboBox>
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The port list: reports the mouse entering it and the list about to drop down.
class TCmbPort : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnDropDown;
    void showPopup() override;

protected:
    void enterEvent(QEnterEvent *AEvent) override;
};

class TDlgModbusKonfig : public QDialog, public TPolaKonfig
{
    Q_OBJECT
public:
    // AWladca: the window on whose behalf the dialog runs (a supply window, or the main window
    // for a new supply); it is left out of the clash checks and the dialog centres over it.
    TDlgModbusKonfig(QWidget *AWladca, TMbMaster *AMaster);
    ~TDlgModbusKonfig() override;

    // The workspace's supplies as they stand when OK is pressed; none when unset.
    std::function<TListaZasilaczy()> Zasilacze;
    // Given to every link the dialog creates (the main window's end-of-link handler).
    TMbLaczeEvent OnKoniecLacza;
    // How warnings and the question reach the user; the message boxes unless replaced.
    ModbusKonfig::TRozmowa Rozmowa;

    QWidget *Wladca() const { return FWladca; }
    TMbMaster *Master() const { return FMaster; }
    // After OK: the live link of the accepted entries.
    TMbLacze *Lacze() const { return FLacze; }
    // The supply window's editing mode: link type, port, TCP address and TCP port cannot change.
    void ZablokujPolaczenie(bool AZablokuj = true);
    // Result of the last check on OK.
    ModbusKonfig::TWynikSprawdzenia OstatniWynik() const { return FWynik; }

    void WczytajPola();
    void ZapiszPola();
    void SzukajPortow();
    // Rebuilds the port list when the probe found a change.
    void ZbudujListePortow();
    // The user picked a link type.
    void CmbTypClick();
    void CmbPortMouseEnter();
    void CmbPortDropDown();
    // OK: stores the fields and checks them; true when the dialog may close.
    bool FormCloseQuery();

    QGroupBox *GrBxService = nullptr;
    QLabel *LbNazwa = nullptr;
    QLineEdit *EdNazwa = nullptr;
    QLabel *LbAdres = nullptr;
    QSpinBox *EdAdres = nullptr;
    QLabel *LbPodgladOkres = nullptr;
    QSpinBox *EdPodgladOkres = nullptr;
    QGroupBox *GrBxCOM = nullptr;
    QLabel *LbTyp = nullptr;
    QComboBox *CmbTyp = nullptr;
    QLabel *LbPort = nullptr;
    TCmbPort *CmbPort = nullptr;
    QLabel *LbTcpAdres = nullptr;
    QLineEdit *EdTcpAdres = nullptr;
    QLabel *LbBaud = nullptr;
    QComboBox *CmbBaud = nullptr;
    QLabel *LbTcpPortKom = nullptr;
    QSpinBox *EdTcpPortKom = nullptr;
    QLabel *LbParity = nullptr;
    QComboBox *CmbParity = nullptr;
    QLabel *LbTcpPortDiag = nullptr;
    QSpinBox *EdTcpPortDiag = nullptr;
    QLabel *LbTimeOut = nullptr;
    QSpinBox *EdTimeOut = nullptr;
    QLabel *LbPrzerwa = nullptr;
    QSpinBox *EdPrzerwa = nullptr;
    QLabel *LbRetrans = nullptr;
    QSpinBox *EdRetrans = nullptr;
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnAnuluj = nullptr;

    // The port item named ANazwa ("AUTO", "COM3"), -1 when none.
    int IndeksPortu(const QString &ANazwa) const;
    // The port name of item AIndeks ("COM3"), without the device path shown beside it.
    QString NazwaPozycjiPortu(int AIndeks) const;

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent *AEvent) override;
    void changeEvent(QEvent *AEvent) override;

private:
    void Przetlumacz();
    void WyrownajKolumny();
    void UstawUklad(int ATyp);

    QWidget *FWladca;
    TMbMaster *FMaster;
    ModbusKonfig::TZbiorPortow FPorty;
    TMbLacze *FLacze = nullptr;
    ModbusKonfig::TWynikSprawdzenia FWynik = ModbusKonfig::wsBezZmian;
    int FUklad = -1; // the link type the layout shows
};
