#pragma once
// Answers a modal dialog that the code under test is about to open with exec().
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Polls for the application's modal widget (at most AMs) and hands it to AOdpowiedz, which
// must close it. Call before the code that opens the dialog.
inline void PrzyOknieModalnym(std::function<void(QWidget *)> AOdpowiedz, int AMs = 5000)
{
    auto zegar = std::make_shared<QElapsedTimer>();
    zegar->start();
    auto krok = std::make_shared<std::function<void()>>();
    *krok = [=]() {
        if (QWidget *w = QApplication::activeModalWidget(); w && w->isVisible()) {
            AOdpowiedz(w);
            return;
        }
        if (zegar->elapsed() < AMs)
            QTimer::singleShot(5, *krok);
    };
    QTimer::singleShot(0, *krok);
}
