#pragma once
// Waits for a condition while the main thread's event loop runs (replies and device events
// arrive through it). False when AMs passed first.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace TestWspolne {

inline bool CzekajAz(const std::function<bool()> &AWarunek, int AMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!AWarunek()) {
        if (t.elapsed() > AMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

} // namespace TestWspolne
