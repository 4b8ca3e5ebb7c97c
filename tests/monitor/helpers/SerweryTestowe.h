#pragma once
// Real servers from Debian (mosquitto, prometheus) started by a test on a free loopback port,
// with their files in a temporary folder; stopped with the object.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QJsonArray>
#include <QList>
#include <QPair>

#include <functional>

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

// Debian's Prometheus server scraping the given targets every second, with its data in a
// temporary folder; Zapytaj runs an instant query over its HTTP API.
class TPrometheus
{
public:
    // ACele: "127.0.0.1:PORT" -> site label.
    bool Start(const QList<QPair<QString, QString>> &ACele, QString *ABlad);
    ~TPrometheus();
    quint16 Port() const { return FPort; }
    // The "result" array of an instant query, empty on any failure.
    QJsonArray Zapytaj(const QString &AZapytanie);
    // Waits until the query gives at least one sample satisfying AWarunek.
    bool CzekajNa(const QString &AZapytanie, const std::function<bool(const QJsonArray &)> &AWarunek, int AMs);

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
