#include "DlgPreferencje.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QVBoxLayout>

TDlgPreferencje::TDlgPreferencje(QWidget *AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("DlgPreferencje"));
    auto *uklad = new QVBoxLayout(this);
    CbPowiadomienia = new QCheckBox(this);
    CbPowiadomienia->setObjectName(QStringLiteral("CbPowiadomienia"));
    CbPowiadomienia->setChecked(true);
    uklad->addWidget(CbPowiadomienia);
    uklad->addStretch(1);
    Przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(Przyciski);
    Przetlumacz();
}

void TDlgPreferencje::Przetlumacz()
{
    setWindowTitle(tr("Preferencje"));
    CbPowiadomienia->setText(tr("&Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi"));
}

void TDlgPreferencje::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Przetlumacz();
    QDialog::changeEvent(AEvent);
}
