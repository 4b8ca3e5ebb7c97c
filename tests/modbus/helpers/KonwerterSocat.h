#pragma once
// socat standing in for an RS-485/Ethernet converter: a TCP port on 127.0.0.1 bridged to a
// tty (the pseudo-terminal of a TSlaveLibmodbus). One client at a time; when it leaves, the
// next one is served. Stop() takes the converter away with every connection it holds, and
// Start() again brings it back on the same port.
#include <QProcess>
#include <QString>

#include <memory>

class TKonwerterSocat
{
public:
    TKonwerterSocat() = default;
    ~TKonwerterSocat();

    // APort 0: any free port (the port stays the converter's for later starts). Returns the
    // port, 0 on failure (Blad()).
    quint16 Start(const QString &ATty, quint16 APort = 0);
    void Stop();
    bool Dziala() const;
    quint16 Port() const { return FPort; }
    QString Blad() const { return FBlad; }

private:
    std::unique_ptr<QProcess> FProces;
    QString FTty;
    quint16 FPort = 0;
    QString FBlad;
};
