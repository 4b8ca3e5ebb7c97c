#pragma once
// One background connection attempt of a TCP link. Started by the link thread when it finds
// the connection down; the link thread meanwhile keeps to don't-ask periods and leaves the
// client alone. When the attempt has ended the link hears of it on the main thread, which is
// also where the thread object frees itself. The link waits for a running attempt (cutting it
// short) before it goes, so a TWatekTcp never outlives its link.
#include <QThread>

#include <atomic>

class TMbLaczeTcp;

class TWatekTcp : public QThread
{
public:
    // Starts the thread at once.
    explicit TWatekTcp(TMbLaczeTcp *ALacze);
    ~TWatekTcp() override;

    // Attempts whose thread object exists (for checks at shutdown).
    static int Istniejace() { return GIstniejace.load(); }

protected:
    // Connects the link's client; a failure's message goes to the link's LaczeBlad.
    void run() override;

private:
    // Main thread, after run() has ended: the link may use its client again.
    void PoZakonczeniu();

    TMbLaczeTcp *const FLacze;
    static std::atomic<int> GIstniejace;
};
