#pragma once
// Answers a modal dialog that the code under test is about to open with exec().
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Polls for the application's modal widget (at most AMs) and hands it to AOdpowiedz, which
// must close it. Call before the code that opens the dialog.
inline void PrzyOknieModalnym(std::function<void(QWidget *)> AOdpowiedz, int AMs = 5000)
{
    auto *zegar = new QTimer(qApp);
    zegar->setInterval(5);
    QElapsedTimer czas;
    czas.start();
    QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, czas, AOdpowiedz, AMs]() {
        QWidget *w = QApplication::activeModalWidget();
        const bool jest = w && w->isVisible();
        if (jest || czas.elapsed() >= AMs) {
            zegar->stop();
            zegar->deleteLater();
        }
        if (jest)
            AOdpowiedz(w);
    });
    zegar->start();
}
