#pragma once
// Real servers from Debian (mosquitto, prometheus) started by a test on a free loopback port,
// with their files in a temporary folder; stopped with the object.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace TestSerwery {

// A TCP port on 127.0.0.1 that nothing listened on a moment ago.
quint16 WolnyPort();
// True when something accepts connections on 127.0.0.1:APort within AMs.
bool CzekajNaPort(quint16 APort, int AMs);
QString Program(const QString &ANazwa); // full path, or empty when not installed

class TMosquitto
{
public:
    bool Start(QString *ABlad);
    ~TMosquitto();
    void Zatrzymaj();
    quint16 Port() const { return FPort; }

private:
    QTemporaryDir FKatalog;
    std::unique_ptr<QProcess> FProces;
    quint16 FPort = 0;
};

// mosquitto_sub in the background: every message as "topic payload" lines.
class TSubskrybent
{
public:
    bool Start(quint16 APort, const QString &ATemat, QString *ABlad, bool AZachowaneTez = true);
    ~TSubskrybent();
    QStringList Linie();   // what arrived so far
    bool CzekajNa(const QString &AFragment, int AMs);

private:
    std::unique_ptr<QProcess> FProces;
    QByteArray FBufor;
};

} // namespace TestSerwery
