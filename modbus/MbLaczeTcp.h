#pragma once
// Link carrying Modbus RTU frames over TCP to an RS-485/Ethernet converter.
//
// The connection is made at the first transmission, in the link thread; after it breaks it is
// remade in the background by a TWatekTcp while the link thread keeps to don't-ask periods.
// Failures read as Winsock reports them ("Socket Error # 10061" CR LF "Connection refused."),
// because the status window turns those numbers into its own texts.
#include "MbLacze.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class TWatekTcp;

namespace Modbus {

// "Socket Error # N" CR LF text, N being the Winsock number of the POSIX errno.
QString TekstBleduGniazda(int AErrno);
// The Winsock number of a POSIX errno (the errno itself when Winsock has no counterpart).
int NumerWinsock(int AErrno);
// The same text for a Winsock number (11001 = host not found).
QString TekstBleduWinsock(int ANumer);

} // namespace Modbus

// Blocking TCP client over a non-blocking socket: every wait is a poll() in short slices, so
// that a link that is going away can cut a connect or a read short. One thread uses it at a
// time (the link thread, or the TWatekTcp while the link thread leaves it alone); the socket
// itself is kept under a lock so that the hand-over between them is clean.
class TKlientTcp
{
public:
    using TPrzerwij = std::function<bool()>;

    TKlientTcp() = default;
    ~TKlientTcp();
    TKlientTcp(const TKlientTcp &) = delete;
    TKlientTcp &operator=(const TKlientTcp &) = delete;

    // Resolves AHost and connects within ACzasMs; raises EModbus with the socket error text.
    // When APrzerwij turns true the attempt ends at once (and a socket connected meanwhile is
    // closed rather than kept).
    void Polacz(const QString &AHost, quint16 APort, quint32 ACzasMs, const TPrzerwij &APrzerwij);
    void Rozlacz();
    // Connected, and the peer has not closed or reset the connection (a dead socket is closed).
    bool Polaczony();
    // Drops the bytes already received: at most ALimitBajtow, for at most ALimitMs (a peer that
    // floods the line must not hold the link); returns how many were dropped.
    quint64 Wyczysc(quint64 ALimitBajtow, quint32 ALimitMs, const TPrzerwij &APrzerwij);
    // Polaczony() and Wyczysc() in one: the reads that drop what is waiting also find a closed
    // or reset connection (which is closed). True when connected.
    bool WyczyscPolaczony(quint64 ALimitBajtow, quint32 ALimitMs, const TPrzerwij &APrzerwij);
    // Drops what arrives until nothing has come for ACiszaMs, for at most ALimitMs and
    // ALimitBajtow in all; returns how many bytes were dropped.
    quint64 CzekajNaCisze(quint32 ACiszaMs, quint32 ALimitMs, quint64 ALimitBajtow, const TPrzerwij &APrzerwij);
    // Writes all of ADane within ACzasMs; raises EModbus on failure.
    void Zapisz(const QByteArray &ADane, quint32 ACzasMs, const TPrzerwij &APrzerwij);
    void Zapisz(const char *ADane, qsizetype ADlugosc, quint32 ACzasMs, const TPrzerwij &APrzerwij);
    // Reads up to AIlosc bytes into ACel within ACzasMs in total; returns how many arrived
    // (fewer on a time-out, a closed connection or an error). Never raises. APollNajpierw: wait
    // before the first read (right after a request nothing of its reply can be there yet).
    quint32 Czytaj(char *ACel, quint32 AIlosc, quint32 ACzasMs, const TPrzerwij &APrzerwij, bool APollNajpierw = false);

private:
    int Gniazdo() const;
    // Replaces the socket; a socket already there is closed.
    void Ustaw(int AGniazdo);

    mutable std::mutex FMutex;
    int FGniazdo = -1;
};

class TMbLaczeTcp : public TMbLacze
{
public:
    // Starts the thread; no connection is made before the first transmission.
    TMbLaczeTcp(TMbMaster *AMaster, const QString &ATcpAdres, quint16 APortKom, quint16 APortDiag,
                quint32 ATimeout);
    // Main thread. Cuts short a connection attempt in progress (in the link thread or in the
    // background) and waits for both threads; the connection is closed.
    ~TMbLaczeTcp() override;

    // Identity of the link: address string (compared exactly) and communication port.
    const QString &TcpAdres() const { return FTcpAdres; }
    quint16 TcpPortKom() const { return FTcpPortKom; }
    // Stored and compared by the dialog only; never connected to.
    quint16 TcpPortDiag() const { return FTcpPortDiag; }
    // Not part of the link's identity, so the connection dialog may change it on a live link.
    void SetTcpPortDiag(quint16 APortDiag) { FTcpPortDiag = APortDiag; }

    TKonfigLacza Konfig() const override;
    void UstawKonfig(const TKonfigLacza &AKonfig) override;

    // A background connection attempt is running.
    bool ProbujePolaczyc() const { return FProbujePolaczyc.load(); }
    // Message of the last failed background attempt; empty when none is pending.
    QString LaczeBlad() const;

    // Longest wait for a connection (the platform's own is minutes on Linux).
    static constexpr quint32 KCzasPolaczeniaDomyslny = 20000;
    // Quiet time after a failed exchange before the next request: a converter passes a reply
    // on in segments, a few milliseconds apart.
    static constexpr quint32 KCisza = 50;
    // Most stale input dropped before one request, and for how long at most.
    static constexpr quint64 KLimitCzyszczenia = 64 * 1024;
    static constexpr quint32 KCzasCzyszczenia = 100;
    quint32 CzasPolaczenia() const { return FCzasPolaczenia.load(); }
    void SetCzasPolaczenia(quint32 AMs) { FCzasPolaczenia.store(AMs); }

    // Link thread: connect now (true, raises on failure) or start a background attempt.
    void OdpalTcp(bool ANatychmiast);
    // Link thread (idle rule): disconnect unless a background attempt runs.
    void RozlaczTcp();

protected:
    bool Wyslij() override;
    void Czytaj(quint32 AIlosc, quint32 AOffset, bool ADopisz, quint32 &AOdebrano) override;
    void PoBledzie() override;
    void Bezczynnosc() override;
    void KoniecPracy() override;
    void CzekajNaCisze() override;

private:
    friend class TWatekTcp;

    bool Przerwac() const { return FPrzerwij.load() || Konczy(); }
    // TWatekTcp, on its own thread.
    void PolaczWTle();
    void SetLaczeBlad(const QString &AMessage);
    // Main thread, when the attempt has ended.
    void KoniecWatku(TWatekTcp *AWatek);

    const QString FTcpAdres;
    const quint16 FTcpPortKom;
    std::atomic<quint16> FTcpPortDiag;
    std::atomic<quint32> FCzasPolaczenia{KCzasPolaczeniaDomyslny};

    std::unique_ptr<TKlientTcp> FIdTcpClient; // created at the first transmission (link thread)
    std::atomic<bool> FProbujePolaczyc{false};
    std::atomic<bool> FPrzerwij{false};

    mutable std::mutex FMutex;   // LaczeBlad and the background thread
    QString FLaczeBlad;
    TWatekTcp *FWatek = nullptr; // the running background attempt, if any
};
