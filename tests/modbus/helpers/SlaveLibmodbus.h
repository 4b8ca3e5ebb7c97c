#pragma once
// An independent Modbus RTU slave (libmodbus) behind a pseudo-terminal. The program under test
// opens Sciezka() and talks through the real tty layer; the pty's master side is read in packet
// mode with EXTPROC set on the line, so every flush and every line-settings change the program
// makes shows up here (a pty keeps the rate and the stop bits, never parity).
//
// Shared by the serial tests and, behind socat, by the TCP tests.
#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <mutex>
#include <termios.h>
#include <thread>

struct _modbus;
struct _modbus_mapping_t;

class TSlaveLibmodbus
{
public:
    explicit TSlaveLibmodbus(int AAdres = 1, int ARejestrow = 200);
    ~TSlaveLibmodbus();
    TSlaveLibmodbus(const TSlaveLibmodbus &) = delete;
    TSlaveLibmodbus &operator=(const TSlaveLibmodbus &) = delete;

    bool Dziala() const { return FDziala; }
    QString Blad() const { return FBlad; }
    // The pty's slave side: what the program opens.
    QString Sciezka() const { return FSciezka; }

    void UstawInput(int ARejestr, quint16 AWartosc);
    void UstawHolding(int ARejestr, quint16 AWartosc);
    quint16 Holding(int ARejestr) const;

    // Only frames sent at this rate reach the slave (0: any), as on a wire where a master at the
    // wrong rate is heard as noise.
    void SetPredkoscLinii(quint32 ABity) { FPredkoscLinii.store(ABity); }
    // The next reply goes out only after this delay.
    void OpoznijNastepnaOdpowiedz(int AMs) { FOpoznienie.store(AMs); }

    // What the line saw, in order: 'U' line settings changed, 'F' input flushed by the program,
    // 'D' a request frame on the line, 'X' a frame lost to a wrong rate.
    QString Przebieg() const;
    // The settings read at each 'U'.
    QVector<termios> Ustawienia() const;
    QVector<quint32> Predkosci() const;
    // Request frames on the line, whatever their address.
    int Ramki() const { return FRamki.load(); }

    // Runs the Qt event loop until AWarunek holds or AMs passes.
    static bool Czekaj(const std::function<bool()> &AWarunek, int AMs = 5000);

private:
    void Przekaznik();
    void Serwer();
    void Dopisz(QChar AZdarzenie);
    void Przekaz(const QByteArray &ADane);

    const int FAdres;
    QByteArray FRamka; // relay thread: the request being assembled
    bool FDziala = false;
    QString FBlad;
    QString FSciezka;
    int FMaster = -1;
    int FPodtrzymanie = -1; // a slave fd of our own: the master never sees a hang-up
    int FGniazdo[2] = {-1, -1}; // [0] relay side, [1] libmodbus side
    int FStop[2] = {-1, -1};
    _modbus *FCtx = nullptr;
    _modbus_mapping_t *FMapa = nullptr;
    mutable std::mutex FMapaSync;

    std::atomic<quint32> FPredkoscLinii{0};
    std::atomic<int> FOpoznienie{0};
    std::atomic<int> FRamki{0};
    std::atomic<bool> FKoniec{false};
    mutable std::mutex FPrzebiegSync;
    QString FPrzebieg;
    QVector<termios> FUstawienia;

    std::thread FWatekPrzekaznika;
    std::thread FWatekSerwera;
};
