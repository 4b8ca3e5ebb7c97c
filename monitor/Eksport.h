#pragma once
// The running monitor as the exporters see it: snapshots of every supply and link, the
// metrics endpoint and the MQTT publisher wired to the monitor's changes.
#include "Migawka.h"
#include "Monitor.h"

#include <QObject>
#include <QTimer>

#include <memory>

class TSerwerMetryk;
class TMqtt;

TMigawkaZasilacza MigawkaZasilacza(TZasilaczMonitora &AZ);
TMigawkaMonitora MigawkaMonitora(TMonitor &AM);

class TEksport : public QObject
{
    Q_OBJECT

public:
    struct TOpcje
    {
        QString Metryki;         // --metrics-listen, empty: off
        QString Mqtt;            // --mqtt, empty: off
        QString MqttPoswiadczenia;
        QString Witryna = QStringLiteral("site");
        bool HomeAssistant = false;
        int MqttOkresS = 10;     // retained state refreshed this often (and at every change)
    };

    explicit TEksport(TMonitor &AMonitor, QObject *AParent = nullptr);
    ~TEksport() override;

    // Starts what the options ask for; false with ABlad when an option cannot be met (a port in
    // use, a bad broker address). A broker that is down is not an error: it is tried again.
    bool Start(const TOpcje &AOpcje, QString *ABlad);
    void Zatrzymaj();

    quint16 PortMetryk() const { return FPortMetryk; }

    // From the monitor: a change (MQTT event plus a fresh state), a store failure, a reload.
    void Zmiana(const TZdarzenieZmiany &AZ);
    void BladMagazynu() { ++FBledyMagazynu; }
    void Przeladowano(const TMonitor::TRoznica &AR);

    QString Wersja;

signals:
    void Komunikat(const QString &ATekst);

private:
    void PublikujStany();

    TMonitor &FMonitor;
    std::unique_ptr<TSerwerMetryk> FSerwer;
    std::unique_ptr<TMqtt> FMqtt;
    QTimer FZegarMqtt;
    quint16 FPortMetryk = 0;
    quint64 FBledyMagazynu = 0;
    quint64 FPrzeladowania = 0;
    bool FWczytany = false;
    double FStart = 0;
};
