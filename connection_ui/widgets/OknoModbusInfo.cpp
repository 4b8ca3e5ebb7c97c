/*
 * Shows the state kept by the inherited TModbusInfo and passes the user's clicks and the timer
 * back to it. Odswiez() is where that state reaches the screen: it sets the texts, icon, progress
 * bar, size, close timer and visibility together, so it has to run after a change in any of them.
 * The functions at the end make a master create these windows for its devices and find the window
 * of a given device.
 */
#include "OknoModbusInfo.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int KSzerokosc = 380;
constexpr int KWysokosc = 145;
constexpr int KWysokoscPanelu = 73;
constexpr int KIkona = 32;
} // namespace

TOknoModbusInfo::TOknoModbusInfo(QWidget *AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("OknoModbusInfo"));
    setModal(false);
    setSizeGripEnabled(false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(KWysokoscPanelu);
    Panel1->setAutoFillBackground(true);
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    Panel1->setPalette(p);

    ImgZnak = new QLabel(Panel1);
    ImgZnak->setObjectName(QStringLiteral("ImgZnak"));
    ImgZnak->setFixedSize(KIkona, KIkona);
    LbOpis = new QLabel(Panel1);
    LbOpis->setObjectName(QStringLiteral("LbOpis"));
    LbPorada = new QLabel(Panel1);
    LbPorada->setObjectName(QStringLiteral("LbPorada"));

    auto *teksty = new QVBoxLayout;
    teksty->setSpacing(4);
    teksty->addWidget(LbOpis);
    teksty->addWidget(LbPorada);
    teksty->addStretch(1);
    auto *panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(12, 10, 12, 6);
    panel->setSpacing(12);
    panel->addWidget(ImgZnak, 0, Qt::AlignTop);
    panel->addLayout(teksty, 1);

    LbInfo = new QLabel(this);
    LbInfo->setObjectName(QStringLiteral("LbInfo"));
    QFont f = LbInfo->font();
    f.setBold(true);
    LbInfo->setFont(f);

    PrBarPostep = new QProgressBar(this);
    PrBarPostep->setObjectName(QStringLiteral("PrBarPostep"));
    PrBarPostep->setRange(0, 100);
    PrBarPostep->setValue(0);
    PrBarPostep->setTextVisible(false);
    PrBarPostep->setFixedHeight(14);

    BtnOK = new QPushButton(this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    // Push buttons in a QDialog are auto-default unless told otherwise; with that off, Enter does
    // not press a button in a window that may pop up while the user is typing.
    BtnOK->setAutoDefault(false);
    BtnPrzerwij = new QPushButton(this);
    BtnPrzerwij->setObjectName(QStringLiteral("BtnPrzerwij"));
    BtnPrzerwij->setAutoDefault(false);

    BtnDiagnostyka = new QPushButton(this);
    BtnDiagnostyka->setObjectName(QStringLiteral("BtnDiagnostyka"));
    BtnDiagnostyka->setAutoDefault(false);
    BtnDiagnostyka->hide();

    auto *dol = new QHBoxLayout;
    dol->setSpacing(8);
    dol->addWidget(PrBarPostep, 1, Qt::AlignVCenter);
    dol->addSpacing(8);
    dol->addWidget(BtnDiagnostyka);
    dol->addWidget(BtnOK);
    dol->addWidget(BtnPrzerwij);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(Panel1);
    auto *reszta = new QVBoxLayout;
    reszta->setContentsMargins(12, 8, 12, 10);
    reszta->setSpacing(6);
    reszta->addWidget(LbInfo);
    reszta->addLayout(dol);
    uklad->addLayout(reszta);

    TmrClose = new QTimer(this);
    TmrClose->setObjectName(QStringLiteral("TmrClose"));
    TmrClose->setInterval(KCzasZamkniecia);

    connect(BtnOK, &QPushButton::clicked, this, [this]() { BtnOKClick(); });
    connect(BtnPrzerwij, &QPushButton::clicked, this, [this]() { BtnPrzerwijClick(); });
    connect(BtnDiagnostyka, &QPushButton::clicked, this, [this]() {
        if (OnDiagnostyka)
            OnDiagnostyka();
    });
    connect(TmrClose, &QTimer::timeout, this, [this]() { TmrCloseTimer(); });

    Przetlumacz();
    // Comes last because it uses the widgets, layouts and timer made above, and its size
    // calculation needs the button texts.
    Odswiez();
}

TOknoModbusInfo::~TOknoModbusInfo() = default;

void TOknoModbusInfo::Przetlumacz()
{
    BtnOK->setText(QStringLiteral("OK"));
    BtnPrzerwij->setText(tr("Anuluj"));
    BtnDiagnostyka->setText(tr("Diagnostyka…"));
}

void TOknoModbusInfo::UstawDiagnostyke(std::function<void()> AOnDiagnostyka)
{
    OnDiagnostyka = std::move(AOnDiagnostyka);
    // An empty function hides the button again. The refresh that follows is needed because showing
    // or hiding the button changes the width the window needs.
    BtnDiagnostyka->setVisible(bool(OnDiagnostyka));
    Odswiez();
}

void TOknoModbusInfo::Odswiez()
{
    setWindowTitle(Tytul());
    LbOpis->setText(Opis());
    LbPorada->setText(Porada());
    LbInfo->setText(Info());
    // The icon is loaded only when it changes (every re-caption of the program comes here).
    const QVariant ostrzezenie = ImgZnak->property("ostrzezenie");
    // The property records which kind of icon is loaded. On the first call it is invalid, which
    // forces loading; afterwards only a change between warning and information does.
    if (!ostrzezenie.isValid() || ostrzezenie.toBool() != IkonaOstrzezenia()) {
        const QStyle::StandardPixmap znak =
            IkonaOstrzezenia() ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation;
        ImgZnak->setPixmap(style()->standardIcon(znak, nullptr, this).pixmap(KIkona, KIkona));
        ImgZnak->setProperty("ostrzezenie", IkonaOstrzezenia());
    }
    PrBarPostep->setValue(Pasek());
    BtnPrzerwij->setEnabled(AnulujWlaczone());

    // Longer texts of other languages widen the window rather than being cut. The layouts keep
    // the old texts' sizes until a later event: drop them now.
    for (QLayout *l : Panel1->findChildren<QLayout *>())
        l->invalidate();
    Panel1->updateGeometry();
    layout()->invalidate();
    setFixedSize(QSize(KSzerokosc, KWysokosc).expandedTo(sizeHint()));

    // start() on a running QTimer begins the interval anew, so frequent refreshes would keep
    // postponing the time-out; hence the isActive() test.
    if (ZegarZamkniecia() && !TmrClose->isActive())
        TmrClose->start();
    else if (!ZegarZamkniecia() && TmrClose->isActive())
        TmrClose->stop();

    // Wanted and actual visibility are compared so that the window is placed only as it appears; a
    // refresh does not move a window the user has dragged.
    if (Widoczne() && !isVisible()) {
        move(Lewo(), Gora());
        show();
    } else if (!Widoczne() && isVisible()) {
        hide();
    }
}

void TOknoModbusInfo::closeEvent(QCloseEvent *AEvent)
{
    // Ignoring the event keeps Qt from closing the window by itself; Ukryto() tells the base class
    // instead.
    AEvent->ignore();
    Ukryto();
}

void TOknoModbusInfo::reject()
{
    // QDialog::reject() is not called, as it would hide the window without TModbusInfo being told,
    // and a later Odswiez() could show it again.
    BtnOKClick();
}

void TOknoModbusInfo::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange) {
        Przetlumacz();
        Odswiez();
    }
    QDialog::changeEvent(AEvent);
}

void UzyjOknaModbusInfo(TMbMaster &AMaster, std::function<void(TMbUrzadzenie *)> AOnDiagnostyka)
{
    // The window is created without a Qt parent, so no parent deletes it: ownership goes with the
    // returned pointer. The inner lambda keeps the raw AUrzadzenie, so the button must not be used
    // once that device is gone.
    AMaster.SetFabrykaOknaInfo([AOnDiagnostyka](TMbUrzadzenie *AUrzadzenie) -> TMbOknoInfo * {
        auto *o = new TOknoModbusInfo();
        if (AOnDiagnostyka)
            o->UstawDiagnostyke([AOnDiagnostyka, AUrzadzenie] { AOnDiagnostyka(AUrzadzenie); });
        return o;
    });
}

TOknoModbusInfo *OknoModbusInfo(const TMbUrzadzenie *AUrzadzenie)
{
    return AUrzadzenie ? dynamic_cast<TOknoModbusInfo *>(AUrzadzenie->OknoInfo()) : nullptr;
}
