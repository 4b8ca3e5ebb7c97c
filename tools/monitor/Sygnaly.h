#pragma once
// SIGTERM, SIGINT and SIGHUP delivered on the main thread: the handler only writes the
// signal's number into a pipe, a socket notifier reads it in the event loop.
#include <QObject>

#include <functional>

class QSocketNotifier;

class TSygnaly : public QObject
{
public:
    explicit TSygnaly(QObject *AParent = nullptr);
    ~TSygnaly() override;

    std::function<void(int ASygnal)> OnSygnal;

private:
    QSocketNotifier *FNotifier = nullptr;
};
