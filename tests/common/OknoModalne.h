#pragma once
// Answers a modal window that the code under test is about to open with exec().
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace TestWspolne {

// Polls (at most AMs) for a visible modal window that AJest accepts and hands it to
// AOdpowiedz, which must close it.
inline void PrzyModalnym(std::function<bool(QWidget *)> AJest, std::function<void(QWidget *)> AOdpowiedz, int AMs)
{
    auto *zegar = new QTimer(qApp);
    zegar->setInterval(5);
    QElapsedTimer czas;
    czas.start();
    QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, czas, AJest, AOdpowiedz, AMs]() {
        QWidget *w = QApplication::activeModalWidget();
        const bool jest = w && w->isVisible() && AJest(w);
        if (jest || czas.elapsed() >= AMs) {
            zegar->stop();
            zegar->deleteLater();
        }
        if (jest)
            AOdpowiedz(w);
    });
    zegar->start();
}

} // namespace TestWspolne

// The application's next modal window. Call before the code that opens it.
inline void PrzyOknieModalnym(std::function<void(QWidget *)> AOdpowiedz, int AMs = 5000)
{
    TestWspolne::PrzyModalnym([](QWidget *) { return true; }, std::move(AOdpowiedz), AMs);
}

// The next modal message box other than AOprocz. Call before the code that opens it.
inline void PrzyPudelku(std::function<void(QMessageBox *)> AOdpowiedz, QWidget *AOprocz = nullptr, int AMs = 5000)
{
    TestWspolne::PrzyModalnym(
        [AOprocz](QWidget *w) { return w != AOprocz && qobject_cast<QMessageBox *>(w); },
        [AOdpowiedz](QWidget *w) { AOdpowiedz(static_cast<QMessageBox *>(w)); }, AMs);
}
