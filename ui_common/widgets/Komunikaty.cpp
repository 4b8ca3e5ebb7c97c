/*
 * Shows message boxes in two forms. KomunikatBledu, PytanieTakNie and KomunikatOstrzezenia go
 * through PokazPudelko, a modal box titled after the program. KomunikatOkna and its two shortcuts
 * build a TKomunikatOkna tied to one window: it takes that window's title and, on being shown,
 * lays out its button band and then centres itself over the window. Modal calls wait for the
 * user's choice; the others return at once, and the box frees itself when closed.
 */
#include "Komunikaty.h"

#include "Jezyki.h"
#include "TytulAplikacji.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>

namespace {

QMessageBox::Icon Ikona(TRodzajKomunikatu ARodzaj)
{
    switch (ARodzaj) {
    case rkOstrzezenie: return QMessageBox::Warning;
    case rkBlad: return QMessageBox::Critical;
    case rkInformacja: return QMessageBox::Information;
    case rkPotwierdzenie: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

int WynikModalny(int APrzycisk)
{
    switch (APrzycisk) {
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Ok: return mrOk;
    default: return mrCancel;  // Cancel, and a notice closed by its window's close button
    }
}

// The platform's captions, except in Polish, where the three that the platform gives in
// English get their Polish form.
void PolskiePodpisy(QMessageBox *AOkno)
{
    if (JezykAktywny() != jzPolski)
        return;
    // Compares with the exact English captions, so a button that the platform has already
    // translated keeps its text.
    for (QAbstractButton *b : AOkno->buttons()) {
        const QString t = b->text();
        if (t == QLatin1String("&Yes"))
            b->setText(QStringLiteral("&Tak"));
        else if (t == QLatin1String("&No"))
            b->setText(QStringLiteral("&Nie"));
        else if (t == QLatin1String("Cancel"))
            b->setText(QStringLiteral("Anuluj"));
    }
}

bool PokazPudelko(QMessageBox::Icon AIkona, const QString &ATekst, QMessageBox::StandardButtons APrzyciski,
                    QMessageBox::StandardButton ADomyslny, bool ASystemowy)
{
    Q_UNUSED(ASystemowy);
    QMessageBox box(AIkona, TytulAplikacji(), ATekst, APrzyciski, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // After the modality, which resets the window flags.
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.setDefaultButton(ADomyslny);
    // True for Yes alone: No, Escape and the close button all give false. For a notice with just
    // OK the result has no meaning and the callers drop it.
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void KomunikatBledu(const QString &ATekst, bool ASystemowy)
{
    PokazPudelko(QMessageBox::Critical, ATekst, QMessageBox::Ok, QMessageBox::Ok, ASystemowy);
}

bool PytanieTakNie(const QString &ATekst, bool ASystemowy)
{
    return PokazPudelko(QMessageBox::Question, ATekst, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, ASystemowy);
}

void KomunikatOstrzezenia(const QString &ATekst, bool ASystemowy)
{
    PokazPudelko(QMessageBox::Warning, ATekst, QMessageBox::Ok, QMessageBox::Ok, ASystemowy);
}

TZamykacz::TZamykacz(QWidget *AKomunikat)
    : QObject(AKomunikat), FKomunikat(AKomunikat)
{
}

// With WA_DeleteOnClose set, close() deletes the message later, not at once, so this object, its
// child, still exists for the deleteLater() below.
void TZamykacz::Zamknij()
{
    if (FKomunikat)
        FKomunikat->close();
    deleteLater();
}

TKomunikatOkna::TKomunikatOkna(QWidget *AOkno, const QString &ATekst, TRodzajKomunikatu ARodzaj,
                               QMessageBox::StandardButtons APrzyciski)
    : QMessageBox(Ikona(ARodzaj), QString(), ATekst, QMessageBox::NoButton, AOkno), FOkno(AOkno)
{
    // Buttons in the order Yes, No, OK, Cancel; the platform's layout may still arrange them.
    for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok, QMessageBox::Cancel})
        if (APrzyciski & b)
            addButton(b);
    // Enter takes OK, or else Yes; Escape and the close button take Cancel, else No, else OK. For
    // Yes, No and Cancel together that makes Yes the default and Cancel the way out.
    if (APrzyciski & QMessageBox::Ok)
        setDefaultButton(QMessageBox::Ok);
    else if (APrzyciski & QMessageBox::Yes)
        setDefaultButton(QMessageBox::Yes);
    if (APrzyciski & QMessageBox::Cancel)
        setEscapeButton(QMessageBox::Cancel);
    else if (APrzyciski & QMessageBox::No)
        setEscapeButton(QMessageBox::No);
    else if (APrzyciski & QMessageBox::Ok)
        setEscapeButton(QMessageBox::Ok);

    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    setPalette(p);
    setAutoFillBackground(true);

    // The band behind the buttons, in the button colour, from just above them to the bottom.
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("PanelPrzyciskow"));
    QPalette pp = FPanel->palette();
    pp.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    FPanel->setPalette(pp);
    FPanel->setAutoFillBackground(true);
    // Put at the bottom of the stacking order, because the band is made after the buttons and
    // would otherwise cover them.
    FPanel->lower();

    QString tytul = AOkno ? AOkno->windowTitle() : QString();
    // A window in the workspace area may have no title of its own; its sub-window's is used then.
    if (tytul.isEmpty() && AOkno)
        if (auto *sub = qobject_cast<QMdiSubWindow *>(AOkno->parentWidget()))
            tytul = sub->windowTitle();
    setWindowTitle(tytul);
    PolskiePodpisy(this);
}

void TKomunikatOkna::changeEvent(QEvent *AEvent)
{
    QMessageBox::changeEvent(AEvent);  // gives the buttons the platform's captions again
    if (AEvent->type() == QEvent::LanguageChange)
        PolskiePodpisy(this);
}

void TKomunikatOkna::showEvent(QShowEvent *AEvent)
{
    QMessageBox::showEvent(AEvent);  // fixes the dialog's size
    // Both steps need the final size that the base class has just set: the band is measured from
    // the bottom edge, and the centring uses width() and height().
    UlozPrzyciski();
    UstawPolozenie();
}

void TKomunikatOkna::UlozPrzyciski()
{
    auto *pasek = findChild<QDialogButtonBox *>();
    const QList<QAbstractButton *> przyciski = buttons();
    if (!pasek || przyciski.isEmpty()) {
        FPanel->hide();
        return;
    }
    // The shift at the end is relative to the current place, so a second run at another show would
    // push the buttons further down.
    if (FUlozone)
        return;
    FUlozone = true;
    if (layout())
        layout()->activate();
    int gora = height();
    int wysokoscPrzycisku = 0;
    for (QAbstractButton *b : przyciski) {
        // The buttons sit inside the button box, so their positions are mapped to the dialog's
        // coordinates before they are compared.
        gora = std::min(gora, b->mapTo(this, QPoint(0, 0)).y());
        wysokoscPrzycisku = std::max(wysokoscPrzycisku, b->height());
    }
    // With a box 150 high and buttons 24 high at 110, the band starts at 108 and is 42 high; the
    // shift is (42 - 24) / 2 - 1 = 8, which puts the buttons at 118.
    const int top = gora - 2;
    const int wysokosc = height() - top;
    FPanel->setGeometry(0, top, width(), wysokosc);
    FPanel->lower();
    FPanel->show();
    // Centres the buttons in the band.
    const int przesuniecie = (wysokosc - wysokoscPrzycisku) / 2 - 1;
    pasek->move(pasek->x(), pasek->y() + przesuniecie);
}

void TKomunikatOkna::UstawPolozenie()
{
    if (!FOkno)
        return;
    // The window's outer rectangle on screen: a window in the workspace area is framed by its
    // sub-window, which already lies right of the tree panel and the splitter.
    QWidget *ramka = FOkno;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(FOkno->parentWidget()))
        ramka = sub;
    // frameGeometry() is in screen coordinates for a top-level window but relative to the parent
    // for a child, so a child's corner is mapped to the screen instead.
    const QRect r = ramka->isWindow() ? ramka->frameGeometry() : QRect(ramka->mapToGlobal(QPoint(0, 0)), ramka->size());
    move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 2);
}

int KomunikatOkna(QWidget *AOkno, const QString &ATekst, TRodzajKomunikatu ARodzaj, bool AModalny,
                  QMessageBox::StandardButtons APrzyciski)
{
    auto *dlg = new TKomunikatOkna(AOkno, ATekst, ARodzaj, APrzyciski);
    if (AModalny) {
        // The box is deleted by hand after exec() has returned, so closing it must not delete it
        // as well.
        dlg->setAttribute(Qt::WA_DeleteOnClose, false);
        dlg->setWindowModality(Qt::ApplicationModal);
        const int wynik = dlg->exec();
        delete dlg;
        return WynikModalny(wynik);
    }
    dlg->setAttribute(Qt::WA_DeleteOnClose, true);
    dlg->setWindowModality(Qt::NonModal);
    auto *zamykacz = new TZamykacz(dlg);
    for (QAbstractButton *b : dlg->buttons())
        if (dlg->standardButton(b) == QMessageBox::Ok)
            QObject::connect(b, &QAbstractButton::clicked, zamykacz, &TZamykacz::Zamknij);
    dlg->show();
    // Returned before the user has answered; a caller that needs the choice must ask with AModalny
    // set.
    return mrOk;
}

int InformacjaOkna(QWidget *AOkno, const QString &ATekst, bool AModalny)
{
    return KomunikatOkna(AOkno, ATekst, rkInformacja, AModalny, QMessageBox::Ok);
}

int OstrzezenieOkna(QWidget *AOkno, const QString &ATekst, bool AModalny)
{
    return KomunikatOkna(AOkno, ATekst, rkOstrzezenie, AModalny, QMessageBox::Ok);
}
