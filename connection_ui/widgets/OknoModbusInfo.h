#pragma once
// The small always-on-top window that tells the user a power supply stopped answering, shows
// how the retries go, lets the user give up ("Anuluj") and announces when the connection is
// back. Every device owns one as its OknoInfo; the decisions are TModbusInfo's.
#include "ModbusInfo.h"

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

class TOknoModbusInfo : public QDialog, public TModbusInfo
{
    Q_OBJECT
public:
    explicit TOknoModbusInfo(QWidget *AOwner = nullptr);
    ~TOknoModbusInfo() override;

    QFrame *Panel1 = nullptr;
    QLabel *ImgZnak = nullptr;
    QLabel *LbOpis = nullptr;
    QLabel *LbPorada = nullptr;
    QLabel *LbInfo = nullptr;
    QProgressBar *PrBarPostep = nullptr;
    QPushButton *BtnOK = nullptr;
    QPushButton *BtnPrzerwij = nullptr;
    QPushButton *BtnDiagnostyka = nullptr; // shown only when OnDiagnostyka is set
    QTimer *TmrClose = nullptr;
    // Opens the diagnostics of the device's link.
    std::function<void()> OnDiagnostyka;
    void UstawDiagnostyke(std::function<void()> AOnDiagnostyka);

protected:
    void Odswiez() override;
    void closeEvent(QCloseEvent *AEvent) override;
    void changeEvent(QEvent *AEvent) override;
    // Escape hides like OK.
    void reject() override;

private:
    void Przetlumacz();
};

// From now on every device the master creates gets a TOknoModbusInfo as its status window.
// AOnDiagnostyka (when given) opens the diagnostics of a device's link from its window.
void UzyjOknaModbusInfo(TMbMaster &AMaster, std::function<void(TMbUrzadzenie *)> AOnDiagnostyka = {});
// The device's status window when it is a TOknoModbusInfo, else nullptr.
TOknoModbusInfo *OknoModbusInfo(const TMbUrzadzenie *AUrzadzenie);
