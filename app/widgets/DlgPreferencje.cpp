/*
 * Builds the preferences dialog in code: a notification switch, the store path and the buttons. It
 * neither loads nor saves anything; the caller fills the public widgets before showing it and
 * reads them after it is accepted. Texts are set apart from the layout, so a language change can
 * renew them in place.
 */
#include "DlgPreferencje.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TDlgPreferencje::TDlgPreferencje(QWidget *AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("DlgPreferencje"));
    auto *uklad = new QVBoxLayout(this);
    CbPowiadomienia = new QCheckBox(this);
    CbPowiadomienia->setObjectName(QStringLiteral("CbPowiadomienia"));
    // The same default as TPreferencje::Powiadomienia gives for a missing key.
    CbPowiadomienia->setChecked(true);
    uklad->addWidget(CbPowiadomienia);
    LbMagazyn = new QLabel(this);
    EdMagazyn = new QLineEdit(this);
    EdMagazyn->setObjectName(QStringLiteral("EdMagazyn"));
    EdMagazyn->setMinimumWidth(360);
    LbMagazyn->setBuddy(EdMagazyn);
    uklad->addWidget(LbMagazyn);
    uklad->addWidget(EdMagazyn);
    uklad->addStretch(1);
    Przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(Przyciski);
    // Comes last, as it uses the widgets created above.
    Przetlumacz();
}

void TDlgPreferencje::Przetlumacz()
{
    setWindowTitle(tr("Preferencje"));
    CbPowiadomienia->setText(tr("&Powiadomienia na pulpicie o zasilaczach w awarii lub bez odpowiedzi"));
    LbMagazyn->setText(tr("&Magazyn historii monitora (pusty: program zapisuje własny):"));
}

void TDlgPreferencje::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Przetlumacz();
    QDialog::changeEvent(AEvent);
}
