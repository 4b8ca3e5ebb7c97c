/*
 * Builds an information box from a panel with a wrapped label and an OK button below it, placed by
 * fixed coordinates. UstawTekst sets the text and works the geometry out again, so a caller that
 * positions the box by its size has to do so afterwards.
 */
#include "FormInfo.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TFormInfo::TFormInfo(QWidget *AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormInfo"));
    setFixedSize(KSzerokosc, KWysokosc);

    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setFrameShape(QFrame::NoFrame);
    Panel->setGeometry(0, 0, KSzerokosc, KWysokoscPanelu);
    QPalette p = Panel->palette();
    // The panel fills itself with its Window colour, so that role is given the Base colour, the
    // background of text fields.
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    Panel->setPalette(p);
    Panel->setAutoFillBackground(true);

    LbTekst = new QLabel(Panel);
    LbTekst->setObjectName(QStringLiteral("LbTekst"));
    LbTekst->setWordWrap(true);
    LbTekst->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A name containing < or & is shown as it stands, not read as markup.
    LbTekst->setTextFormat(Qt::PlainText);
    LbTekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont f = LbTekst->font();
    f.setPixelSize(15);
    LbTekst->setFont(f);
    auto *uklad = new QVBoxLayout(Panel);
    uklad->setContentsMargins(6, 6, 6, 6);
    uklad->addWidget(LbTekst);

    // The same in every language, like the platform's own OK buttons.
    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setGeometry(KSzerokosc - 66 - 8, KWysokosc - 25 - 5, 66, 25);
    BtnOK->setDefault(true);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormInfo::UstawTekst(const QString &ATekst)
{
    LbTekst->setText(ATekst);
    // The design size, taller when the text needs it (a long name wraps): the last line, the
    // TCP address, must not be cut off.
    const QMargins m = Panel->layout()->contentsMargins();
    const int tekst = LbTekst->heightForWidth(KSzerokosc - m.left() - m.right());
    const int panel = std::max(KWysokoscPanelu, tekst + m.top() + m.bottom());
    // The strip under the panel stays 121 - 87 = 34 high. A text 100 high gives a panel of 112, a
    // box of 146 and the button at 146 - 25 - 5 = 116.
    const int wysokosc = panel + (KWysokosc - KWysokoscPanelu);
    setFixedSize(KSzerokosc, wysokosc);
    Panel->setGeometry(0, 0, KSzerokosc, panel);
    BtnOK->setGeometry(KSzerokosc - 66 - 8, wysokosc - 25 - 5, 66, 25);
}
