#pragma once
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QUrl>

class QPushButton;

// The picture of the About box: a click opens the program's web page.
class TObrazekAbout : public QLabel
{
    Q_OBJECT
public:
    explicit TObrazekAbout(QWidget *AParent = nullptr);
    // Drawn here rather than shipped, so it scales with the screen's pixel ratio.
    static QPixmap Rysuj(const QSize &ARozmiar, qreal ASkala = 1.0);
    // The program's window icon: the buffer battery of the picture.
    static QIcon Ikona();

signals:
    void Klikniety();

protected:
    void mouseReleaseEvent(QMouseEvent *AEvent) override;
};

class TFormAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TFormAbout(QWidget *AOwner = nullptr);

    static QUrl AdresStrony();

    QLabel *Label1;
    QLabel *LbWersja;
    TObrazekAbout *ImageAbout;
    QPushButton *BtnOK;

    void ImageAboutClick();

protected:
    void showEvent(QShowEvent *AEvent) override;
    void changeEvent(QEvent *AEvent) override;

private:
    void Przetlumacz();
};
