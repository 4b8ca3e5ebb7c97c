#include "WatekTcp.h"

#include "MbLaczeTcp.h"
#include "MbZamek.h"

#include <QCoreApplication>

std::atomic<int> TWatekTcp::GIstniejace{0};

TWatekTcp::TWatekTcp(TMbLaczeTcp *ALacze) : FLacze(ALacze)
{
    ++GIstniejace;
    // Made on the link thread, which runs no event loop: the end handler belongs on the main
    // thread.
    if (QCoreApplication *app = QCoreApplication::instance())
        moveToThread(app->thread());
    connect(this, &QThread::finished, this, &TWatekTcp::PoZakonczeniu, Qt::QueuedConnection);
    start();
}

TWatekTcp::~TWatekTcp()
{
    wait();
    Modbus::TsanAcquire(this);
    --GIstniejace;
}

void TWatekTcp::run()
{
    FLacze->PolaczWTle();
    Modbus::TsanRelease(this);
}

void TWatekTcp::PoZakonczeniu()
{
    // The link deletes us itself when it goes first; then this never runs.
    FLacze->KoniecWatku(this);
}
