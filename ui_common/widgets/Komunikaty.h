#pragma once
// Message boxes and notices through which every window tells the user something or asks a
// yes/no question. Texts come in already translated.
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Modal results in the numbering the callers compare with.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

enum TRodzajKomunikatu { rkOstrzezenie, rkBlad, rkInformacja, rkPotwierdzenie };

// Application-wide boxes: captioned with TytulAplikacji(), always on top, modal to the
// application. ASystemowy asks for a system-modal box; a Linux desktop has none, so the box is
// modal to the application either way.
void KomunikatBledu(const QString &ATekst, bool ASystemowy = false);
bool PytanieTakNie(const QString &ATekst, bool ASystemowy = false);
void KomunikatOstrzezenia(const QString &ATekst, bool ASystemowy = false);

// Notices anchored to a power-supply window: centred over it on screen and captioned with its
// caption. Modal: returns the pressed button (mrYes, mrNo, mrOk, mrCancel). Non-modal: returns
// mrOk at once and the notice stays open until its OK button or its close button.
int KomunikatOkna(QWidget *AOkno, const QString &ATekst, TRodzajKomunikatu ARodzaj, bool AModalny,
                  QMessageBox::StandardButtons APrzyciski);
int InformacjaOkna(QWidget *AOkno, const QString &ATekst, bool AModalny);
int OstrzezenieOkna(QWidget *AOkno, const QString &ATekst, bool AModalny);

// Closes one non-modal notice when its OK button is pressed and then disposes of itself.
class TZamykacz : public QObject
{
    Q_OBJECT
public:
    explicit TZamykacz(QWidget *AKomunikat);
    void Zamknij();

private:
    QPointer<QWidget> FKomunikat;
};

// The notice dialog itself; public so that tests and callers can find it by class.
class TKomunikatOkna : public QMessageBox
{
    Q_OBJECT
public:
    TKomunikatOkna(QWidget *AOkno, const QString &ATekst, TRodzajKomunikatu ARodzaj,
                   QMessageBox::StandardButtons APrzyciski);
    QWidget *PanelPrzyciskow() const { return FPanel; }

protected:
    void showEvent(QShowEvent *AEvent) override;
    void changeEvent(QEvent *AEvent) override;

private:
    void UlozPrzyciski();
    void UstawPolozenie();

    QPointer<QWidget> FOkno;
    QWidget *FPanel = nullptr;
    bool FUlozone = false;
};
