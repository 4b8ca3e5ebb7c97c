/*
 * Paints the program's picture and window icon in code and shows the picture in a fixed-size About
 * dialog. A click on the picture travels as the Klikniety signal to the handler that opens the web
 * page. The version label is filled in two steps: Przetlumacz writes the bare translated word, and
 * showEvent adds the version and its date when the dialog appears. A language change runs the
 * first step again.
 */
#include "FormAbout.h"

#include "Wersja.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

#include <cmath>

TObrazekAbout::TObrazekAbout(QWidget *AParent)
    : QLabel(AParent)
{
    setFixedSize(255, 123);
    setCursor(Qt::PointingHandCursor);
    // The picture is drawn once, here, at the parent's pixel ratio, or at 1.0 without a parent.
    const qreal skala = AParent ? AParent->devicePixelRatioF() : 1.0;
    setPixmap(Rysuj(size(), skala));
}

QPixmap TObrazekAbout::Rysuj(const QSize &ARozmiar, qreal ASkala)
{
    // The pixmap is sized in physical pixels, and the ratio set on it lets the drawing below use
    // logical units: at a ratio of 2, 255 by 123 becomes 510 by 246 pixels.
    QPixmap obraz(ARozmiar * ASkala);
    obraz.setDevicePixelRatio(ASkala);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a unit of inset keeps the one-unit outline, which is centred on the edge, wholly inside
    // the picture.
    const QRectF r(0.5, 0.5, ARozmiar.width() - 1.0, ARozmiar.height() - 1.0);

    QLinearGradient tlo(r.topLeft(), r.bottomRight());
    tlo.setColorAt(0.0, QColor(0x1d, 0x4e, 0x6e));
    tlo.setColorAt(1.0, QColor(0x0e, 0x2a, 0x3d));
    p.setPen(QPen(QColor(0x0a, 0x1f, 0x2d), 1));
    p.setBrush(tlo);
    p.drawRoundedRect(r, 10, 10);

    // Mains in: a sine wave entering a converter block.
    p.setPen(QPen(QColor(0xf2, 0xc9, 0x4c), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath fala;
    fala.moveTo(14, 62);
    // One full period over 40 units. As y grows downwards, x = 10 gives 50, the crest, and x = 30
    // gives 74, the trough.
    for (int x = 0; x <= 40; ++x)
        fala.lineTo(14 + x, 62 - 12 * std::sin(x / 40.0 * 2 * 3.14159265));
    // The gradient brush is still set and would otherwise fill the curve.
    p.setBrush(Qt::NoBrush);
    p.drawPath(fala);
    p.setPen(QPen(QColor(0xe8, 0xee, 0xf2), 2));
    p.drawLine(QPointF(58, 62), QPointF(72, 62));

    QRectF przetwornica(74, 40, 50, 44);
    p.setBrush(QColor(0x2f, 0x6f, 0x96));
    p.setPen(QPen(QColor(0xe8, 0xee, 0xf2), 2));
    p.drawRoundedRect(przetwornica, 5, 5);
    // The DC sign: a full line over a dashed one.
    p.drawLine(QPointF(86, 56), QPointF(112, 56));
    QPen kreski(QColor(0xe8, 0xee, 0xf2), 2, Qt::DashLine);
    p.setPen(kreski);
    p.drawLine(QPointF(86, 66), QPointF(112, 66));

    // Back to a solid pen, or the lead and the battery's outline would come out dashed.
    p.setPen(QPen(QColor(0xe8, 0xee, 0xf2), 2));
    p.drawLine(QPointF(124, 62), QPointF(146, 62));

    // The buffer battery with its charge bars.
    QRectF akumulator(148, 38, 74, 48);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(akumulator, 5, 5);
    p.setBrush(QColor(0xe8, 0xee, 0xf2));
    p.drawRect(QRectF(222, 52, 7, 20));
    p.setPen(Qt::NoPen);
    const QColor zielony(0x5c, 0xd6, 0x7a);
    // Three lit bars and a dim one, 16.5 apart: the last starts at 204.5 and ends at 216.5, inside
    // the battery's right edge at 222.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i < 3 ? zielony : QColor(0x3b, 0x5a, 0x6b));
        p.drawRoundedRect(QRectF(155 + i * 16.5, 45, 12, 34), 2, 2);
    }

    // A bus line under everything, as in the supply windows' schematics.
    p.setPen(QPen(QColor(0x8f, 0xb3, 0xc8), 1.5));
    p.drawLine(QPointF(18, 100), QPointF(237, 100));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(38 + i * 45, 100), QPointF(38 + i * 45, 108));
    return obraz;
}

QIcon TObrazekAbout::Ikona()
{
    QIcon ikona;
    for (int bok : {16, 24, 32, 48, 64, 128}) {
        QPixmap obraz(bok, bok);
        obraz.fill(Qt::transparent);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        // The icon is laid out on a 32-unit grid, so k is 0.5 for the 16-pixel size and 4 for 128.
        const qreal k = bok / 32.0;
        p.scale(k, k);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1d, 0x4e, 0x6e));
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
        p.setPen(QPen(QColor(0xe8, 0xee, 0xf2), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(5, 9, 19, 14), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0xee, 0xf2));
        p.drawRect(QRectF(24, 13, 3, 6));
        p.setBrush(QColor(0x5c, 0xd6, 0x7a));
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(7.5 + i * 5, 11.5, 3.5, 9));
        // Painting has to end before the pixmap is handed to the icon.
        p.end();
        ikona.addPixmap(obraz);
    }
    return ikona;
}

void TObrazekAbout::mouseReleaseEvent(QMouseEvent *AEvent)
{
    // Qt sends the release to the widget that took the press even if the pointer has left it, so
    // dragging off the picture cancels the click.
    if (AEvent->button() == Qt::LeftButton && rect().contains(AEvent->position().toPoint()))
        emit Klikniety();
    QLabel::mouseReleaseEvent(AEvent);
}

TFormAbout::TFormAbout(QWidget *AOwner)
    : QDialog(AOwner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormAbout"));
    setFixedSize(547, 195);

    Label1 = new QLabel(QStringLiteral("Vantrel"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f1(QStringLiteral("Arial"));
    f1.setPixelSize(32);
    f1.setBold(true);
    Label1->setFont(f1);
    Label1->setGeometry(16, 10, 250, 44);

    LbWersja = new QLabel(this);
    LbWersja->setObjectName(QStringLiteral("LbWersja"));
    QFont f2(QStringLiteral("Arial"));
    f2.setPixelSize(19);
    LbWersja->setFont(f2);
    LbWersja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LbWersja->setGeometry(276, 16, 255, 30);

    ImageAbout = new TObrazekAbout(this);
    ImageAbout->setObjectName(QStringLiteral("ImageAbout"));
    ImageAbout->move(16, 60);
    ImageAbout->setToolTip(AdresStrony().toString());
    connect(ImageAbout, &TObrazekAbout::Klikniety, this, &TFormAbout::ImageAboutClick);

    BtnOK = new QPushButton(QStringLiteral("OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    // Keeps 16 units free on the right, in line with the version label's right edge at 531, and 12
    // below.
    BtnOK->setGeometry(547 - 16 - 80, 195 - 12 - 27, 80, 27);
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);

    Przetlumacz();
}

QUrl TFormAbout::AdresStrony()
{
    return QUrl(QStringLiteral("https://vantrel.example.org/"));
}

void TFormAbout::ImageAboutClick()
{
    QDesktopServices::openUrl(AdresStrony());
}

// The closing parenthesis doubles as the mark that the version is already in, so reopening the
// dialog does not append it twice.
void TFormAbout::showEvent(QShowEvent *AEvent)
{
    // The version goes in once per language: a language switch resets the caption.
    if (!LbWersja->text().contains(QLatin1Char(')')))
        LbWersja->setText(LbWersja->text() + QLatin1Char(' ') + TekstWersji(2) + QStringLiteral(" (") + DataWersji() + QLatin1Char(')'));
    QDialog::showEvent(AEvent);
}

void TFormAbout::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange)
        Przetlumacz();
    QDialog::changeEvent(AEvent);
}

// Resetting the label to the bare word also removes the parenthesis showEvent looks for, so the
// next showing appends the version again.
void TFormAbout::Przetlumacz()
{
    setWindowTitle(tr("O programie"));
    LbWersja->setText(tr("wersja"));
}
