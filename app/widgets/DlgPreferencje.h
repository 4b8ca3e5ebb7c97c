#pragma once
// The program's preferences that have no menu of their own (desktop notifications).
#include <QDialog>

class QCheckBox;
class QDialogButtonBox;

class TDlgPreferencje : public QDialog
{
    Q_OBJECT
public:
    explicit TDlgPreferencje(QWidget *AParent = nullptr);

    QCheckBox *CbPowiadomienia = nullptr;
    QDialogButtonBox *Przyciski = nullptr;

protected:
    void changeEvent(QEvent *AEvent) override;

private:
    void Przetlumacz();
};
