#pragma once
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// A small fixed information box: the caller sets its position, caption and text, then shows
// it modally. Kept by its owner and reused for every display.
class TFormInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TFormInfo(QWidget *AOwner = nullptr);

    static constexpr int KSzerokosc = 258;
    static constexpr int KWysokosc = 121;
    static constexpr int KWysokoscPanelu = 87;

    QFrame *Panel;
    QLabel *LbTekst;
    QPushButton *BtnOK;

    void UstawTekst(const QString &ATekst);
};
