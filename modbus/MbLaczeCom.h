#pragma once
// Link over an RS-485 line on a serial port (termios + poll() in the link thread).
//
// The port number maps to a device path through TPortySzeregowe (see PortySzeregowe.h for the
// rule and the overrides). The port is opened lazily at the first transmission, exclusively
// (flock, so that another program holding it is refused even for root, and TIOCEXCL), and
// closed after a failure, when idle and when the thread ends. With the rate 0 (automatic) every
// opening takes the next rate of 115200, 19200, 38400, 57600, 9600; with port 255 (AUTO) every
// opening takes the next free port.
//
// Linux has no driver buffer sizes to set. A pty keeps no parity (the platform may then refuse the
// settings call, so simulated lines on a pty run with parity none) and has no modem lines:
// DTR/RTS are asserted where the port has them.
#include "MbLacze.h"

#include <QMutex>

class TMbLaczeCom : public TMbLacze
{
public:
    // Starts the thread; the port is opened at the first transmission.
    TMbLaczeCom(TMbMaster *AMaster, quint8 APort, quint8 AParity, quint32 ABaudRate, quint32 ATimeout);
    ~TMbLaczeCom() override;

    // 0 = COM1 .. 254 = COM255, 255 = AUTO. Fixed at creation.
    quint8 Port() const { return FPort; }
    // 0 none, 1 odd, 2 even; takes effect at the next opening.
    quint8 Parity() const { return FParity.load(); }
    void SetParity(quint8 AParity) { FParity.store(AParity); }
    // 0 = automatic. A new value reopens the port before the next transmission.
    quint32 BaudRate() const { return FBaudRate.load(); }
    void SetBaudRate(quint32 ABaudRate);
    // Automatic mode: AUTO port or automatic rate.
    bool Auto() const { return FPort == 255 || FBaudRate.load() == 0; }

    TKonfigLacza Konfig() const override;
    void UstawKonfig(const TKonfigLacza &AKonfig) override;

    // "COM10", "AUTO" (AClear true: messages and captions); with AClear false the device path
    // that is opened for the port (empty when no device is assigned).
    static QString ComString(quint8 APort, bool AClear);

    // State of the line, for windows, the command line and tests (any thread).
    bool PortOtwarty() const { return FOtwarty.load(); }
    quint32 AktPredkosc() const { return FPredkoscOtwarta.load(); } // rate in use, 0 when closed
    quint8 AktPort() const { return FPortOtwarty.load(); }          // port in use (AUTO: the one found)
    // Why the last failure happened, in words (device path, errno, dialout group...). The
    // message of OnErrException names only the port. Each new reason is also logged once, in
    // the category "vantrel.modbus.com".
    QString Szczegoly() const;

    static constexpr quint32 TablicaPredkosci[5] = {115200, 19200, 38400, 57600, 9600};

protected:
    // Tests shorten the waits that the line's rules fix: after a failure, and without a good
    // reply before the automatic mode moves on.
    TMbLaczeCom(TMbMaster *AMaster, quint8 APort, quint8 AParity, quint32 ABaudRate, quint32 ATimeout,
                quint32 APoBledzieMs, quint32 ABezOdpowiedziMs);

    bool Wyslij() override;
    void Czytaj(quint32 AIlosc, quint32 AOffset, bool ADopisz, quint32 &AOdebrano) override;
    void PoBledzie() override;
    void Bezczynnosc() override;
    void NastepnyKandydat() override;
    void KoniecPracy() override;
    void CzekajNaCisze() override;

private:
    void OtworzPort();
    // Opens one device exclusively; -1 and AErrno on failure.
    static int OtworzUrzadzenie(const QString &ASciezka, int &AErrno);
    void UstawCzasy(quint32 AMs);
    void ZamknijPort();
    // The rate and port candidates that worked are taken again at the next opening.
    void CofnijKandydata();
    [[noreturn]] void Blad(const QString &AWzor, const QString &ASzczegoly);

    const quint8 FPort;
    std::atomic<quint8> FParity;
    std::atomic<quint32> FBaudRate;
    const quint32 FPoBledzieMs;

    // Link thread only.
    int FPortHandle = -1;
    quint8 FAktPort = 255;
    quint8 FAktPredkosc = 255;
    quint32 FCzasOdczytu = 0;
    quint32 FCzasZapisu = 1000;
    bool FKolejkaWyjscia = true; // the line drains its output at the rate (a pty has no wire)
    QString FSciezka;

    std::atomic<bool> FOtwarty{false};
    std::atomic<quint32> FPredkoscOtwarta{0};
    std::atomic<quint8> FPortOtwarty{255};
    mutable QMutex FSzczegolySync;
    QString FSzczegoly;
    QString FZalogowane;
};
