/*
 * Carries signals out of the handler, where little is allowed, into the Qt event loop through a
 * pipe, so that OnSygnal may run ordinary code. The pipe is shared by the process, so one TSygnaly
 * may exist at a time.
 */
#include "Sygnaly.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int GPotok[2] = {-1, -1};

extern "C" void Obsluga(int ASygnal)
{
    // write() may change errno under the code that was interrupted.
    const int zachowany = errno;
    const unsigned char b = static_cast<unsigned char>(ASygnal);
    [[maybe_unused]] const ssize_t n = ::write(GPotok[1], &b, 1);
    errno = zachowany;
}

} // namespace

TSygnaly::TSygnaly(QObject *AParent) : QObject(AParent)
{
    // Non-blocking, so that a full pipe cannot hang the handler and the read loop below ends once
    // the pipe is empty.
    if (::pipe2(GPotok, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    FNotifier = new QSocketNotifier(GPotok[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] {
        unsigned char b = 0;
        while (::read(GPotok[0], &b, 1) == 1)
            if (OnSygnal)
                OnSygnal(b);
    });
    struct sigaction sa = {};
    sa.sa_handler = Obsluga;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &sa, nullptr);
}

TSygnaly::~TSygnaly()
{
    // Default actions return before the pipe is closed, so the handler cannot write to a closed
    // descriptor.
    struct sigaction sa = {};
    sa.sa_handler = SIG_DFL;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &sa, nullptr);
    delete FNotifier;
    for (int &fd : GPotok) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}
