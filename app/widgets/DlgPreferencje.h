#pragma once
// The program's preferences that have no menu of their own (desktop notifications, the
// monitor's history store the Trendy tabs read).
#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

class TDlgPreferencje : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgPreferencje(QWidget *AParent = nullptr);

    QCheckBox *CbPowiadomienia = nullptr;
    QLabel *LbMagazyn = nullptr;
    // The monitor's store; empty: the program records its own.
    QLineEdit *EdMagazyn = nullptr;
    QDialogButtonBox *Przyciski = nullptr;

protected:
    void changeEvent(QEvent *AEvent) override;

private:
    void Przetlumacz();
};
