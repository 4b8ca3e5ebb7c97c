#pragma once
// GET /metrics over HTTP (Qt HttpServer). Every scrape renders from the snapshot it is handed
// at that moment; it never waits for a device.
#include "Migawka.h"

#include <QHostAddress>
#include <QObject>

#include <functional>
#include <memory>

class QHttpServer;

class TSerwerMetryk : public QObject
{
public:
    // "PORT", "ADDR:PORT", "[V6ADDR]:PORT"; the address defaults to 127.0.0.1 (anything else is
    // the user's explicit choice).
    static bool ParsujAdres(const QString &ATekst, QHostAddress &AAdres, quint16 &APort, QString *ABlad);

    explicit TSerwerMetryk(std::function<TMigawkaMonitora()> AMigawka, QObject *AParent = nullptr);
    ~TSerwerMetryk() override;

    // The port actually bound (useful with port 0), or 0 with ABlad set.
    quint16 Slucha(const QHostAddress &AAdres, quint16 APort, QString *ABlad);

    quint64 Odpytania() const { return FOdpytania; }

private:
    std::function<TMigawkaMonitora()> FMigawka;
    std::unique_ptr<QHttpServer> FSerwer;
    quint64 FOdpytania = 0;
};
