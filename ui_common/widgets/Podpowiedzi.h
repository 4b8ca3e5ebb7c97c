#pragma once
// The program's hint rule: a hint stays 5000 ms, whatever its length (Qt's own default keeps
// it 10 s and more). Installed once on the application; every widget's hint and every item
// hint of a view follow it.
#include <QObject>

class QApplication;

class TPodpowiedzi : public QObject
{
    Q_OBJECT
public:
    static constexpr int KCzasMs = 5000;
    static void Zainstaluj(QApplication *AAplikacja);

protected:
    bool eventFilter(QObject *AObiekt, QEvent *AEvent) override;

private:
    using QObject::QObject;
};
