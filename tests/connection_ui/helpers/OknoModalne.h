#pragma once
// Answers the next modal box that the code under test opens with exec().
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Polls (at most AMs) for a visible modal message box other than AOprocz and hands it to
// AOdpowiedz, which must close it. Call before the code that opens the box.
inline void PrzyPudelku(std::function<void(QMessageBox *)> AOdpowiedz, QWidget *AOprocz = nullptr, int AMs = 5000)
{
    auto *zegar = new QTimer(qApp);
    zegar->setInterval(5);
    QElapsedTimer czas;
    czas.start();
    QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, czas, AOdpowiedz, AOprocz, AMs]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        const bool jest = box && box != AOprocz && box->isVisible();
        if (jest || czas.elapsed() >= AMs) {
            zegar->stop();
            zegar->deleteLater();
        }
        if (jest)
            AOdpowiedz(box);
    });
    zegar->start();
}
