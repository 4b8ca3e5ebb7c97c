#pragma once
// Serial port numbers (COM1..COM255, as the workspace files store them) and the Linux devices
// behind them.
//
// Default rule, fixed so that a number never moves to another device when adapters come and go:
//   COM1  .. COM32   ->  /dev/ttyS0   .. /dev/ttyS31    (on-board and PCI UARTs)
//   COM33 .. COM64   ->  /dev/ttyUSB0 .. /dev/ttyUSB31  (USB adapters: FTDI, CH340, CP210x...)
//   COM65 .. COM96   ->  /dev/ttyACM0 .. /dev/ttyACM31  (USB CDC-ACM adapters)
//   COM97 .. COM255  ->  no device unless overridden
// Overrides, per port, take precedence: section [Porty] of Vantrel.ini (COM3=/dev/ttyUSB0),
// the environment variable VANTREL_PORT_MAP ("COM3=/dev/ttyUSB0,COM4=/dev/ttyUSB1") and the
// command line's --port-map. A USB adapter's /dev/serial/by-id/... name survives re-plugging
// and reordering, so it is the name to put into an override.
//
// Ports are listed without opening them: opening a tty toggles DTR/RTS on real hardware.
#include <QMap>
#include <QReadWriteLock>
#include <QString>
#include <QVector>

#include <optional>
#include <termios.h>

class QSettings;

class TPortySzeregowe
{
public:
    // The map the links use (process-wide; safe from any thread).
    static TPortySzeregowe &Instancja();

    // Device path for a port number (0 = COM1 .. 254 = COM255); empty when none.
    QString Sciezka(quint8 APort) const;
    static QString SciezkaDomyslna(quint8 APort);

    // An empty path removes the override.
    void UstawNadpisanie(quint8 APort, const QString &ASciezka);
    void UsunNadpisania();
    QMap<quint8, QString> Nadpisania() const;
    // Off: only overrides name devices (tests that must never touch the machine's ports).
    void SetRegulaDomyslna(bool AWlaczona);
    bool RegulaDomyslna() const;

    // "COM3=/dev/ttyUSB0", several separated by ',' or ';'. On a malformed entry nothing is
    // changed and ABlad says why.
    bool DodajMapowanie(const QString &ATekst, QString *ABlad = nullptr);
    // Section [Porty], keys COM1..COM255.
    void Wczytaj(QSettings &AIni);
    // VANTREL_PORT_MAP; false (and ABlad) when it is malformed.
    bool WczytajSrodowisko(QString *ABlad = nullptr);

    // "COM3" (any case) -> 2; "AUTO" -> 255.
    static std::optional<quint8> NumerPortu(const QString &ANazwa);

private:
    mutable QReadWriteLock FSync;
    QMap<quint8, QString> FNadpisania;
    bool FRegulaDomyslna = true;
};

struct TOpisPortu
{
    quint8 Port = 0;        // 0 = COM1
    QString Nazwa;          // "COM33"
    QString Sciezka;        // what is opened: "/dev/ttyUSB0" or the override as written
    QString StalaNazwa;     // /dev/serial/by-id/... of the same device, when there is one
    bool Nadpisany = false; // the path comes from an override
};

// Ports whose device exists, in port order. UARTs the kernel registered without hardware behind
// them (ttyS* of type 0) are left out unless an override names them.
QVector<TOpisPortu> WyliczPorty();
// Serial devices present on the machine that no port number reaches, by their stable name
// where there is one: candidates for an override.
QStringList WyliczNieprzypisane();

// Line settings asked for on every opening, made from what the port reports (the other line
// characters and flags are kept): the rate, 8 data bits, parity none with 2 stop bits or odd/even
// with 1, raw bytes, no flow control of any kind, receiver on, modem status lines ignored.
// AParity: 0 none, 1 odd, 2 even. False when the rate has no termios constant.
bool UstawieniaLinii(termios &AUstawienia, quint32 APredkosc, quint8 AParity);
// The rate a termios struct carries in bit/s (0 when unknown).
quint32 PredkoscLinii(const termios &AUstawienia);

// Why opening APath failed, in words for logs and the command line, from errno.
QString OpisBleduOtwarcia(const QString &ASciezka, int AErrno);
