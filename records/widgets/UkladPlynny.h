#pragma once

// A row of buttons that wraps onto further rows instead of squeezing them: each item keeps the width
// its caption needs, so no text is ever cut, whatever the language or the window's width.

#include <QLayout>
#include <QList>

class TUkladPlynny : public QLayout
{
public:
    explicit TUkladPlynny(QWidget *AParent = nullptr, int AOdstepPoziomy = 2, int AOdstepPionowy = 2);
    ~TUkladPlynny() override;

    void insertWidget(int AIndeks, QWidget *AWidget);

    void addItem(QLayoutItem *AItem) override;
    int count() const override;
    QLayoutItem *itemAt(int AIndeks) const override;
    QLayoutItem *takeAt(int AIndeks) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int ASzerokosc) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &ARect) override;

private:
    int Rozloz(const QRect &ARect, bool ATylkoLicz) const;

    QList<QLayoutItem *> FElementy;
    int FOdstepPoziomy;
    int FOdstepPionowy;
};
