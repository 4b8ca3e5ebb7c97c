#pragma once
// The fleet on an MQTT broker (libmosquitto): per supply a retained JSON state on
// vantrel/<site>/<group>/<supply>/state, every change of state as a non-retained message on
// .../event, the monitor's own "online"/"offline" retained on vantrel/<site>/status (the last
// will says "offline" when the monitor dies), and optionally Home Assistant discovery.
// libmosquitto runs its own network thread and reconnects with back-off; everything here may
// be called from the main thread at any time, connected or not.
#include "Migawka.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

#include <atomic>
#include <mutex>

struct mosquitto;

class TMqtt : public QObject
{
    Q_OBJECT

public:
    struct TUstawienia
    {
        QString Host;
        quint16 Port = 1883;
        bool Tls = false;
        QString PlikCa;          // mqtts: the CA file; empty = the system's store
        QString Uzytkownik;
        QString Haslo;           // never logged or shown
        QString Witryna = QStringLiteral("site");
        QString IdKlienta;       // empty: vantrel-monitor-<site>-<pid>
        bool HomeAssistant = false;
        QString PrefiksHA = QStringLiteral("homeassistant");
        int KeepAlive = 30;      // seconds
    };

    // mqtt://HOST[:PORT] or mqtts://HOST[:PORT]; no user or password in the address (a
    // command line is visible to every user of the machine).
    static bool Parsuj(const QString &AAdres, TUstawienia &AU, QString *ABlad);
    // A file of two lines, user then password (only its owner should read it); or, when APlik
    // is empty, VANTREL_MQTT_USER and VANTREL_MQTT_PASSWORD.
    static bool CzytajPoswiadczenia(const QString &APlik, TUstawienia &AU, QString *ABlad);

    // One topic level: '/', '+', '#', '%', spaces and control characters percent-encoded,
    // everything else (Polish letters too) kept; an empty level becomes "~".
    static QString CzescTematu(const QString &ACzesc);

    explicit TMqtt(const TUstawienia &AU, QObject *AParent = nullptr);
    ~TMqtt() override;

    // Starts connecting in the background; false only when the client could not be set up.
    bool Start(QString *ABlad);
    // Publishes "offline", waits briefly for it to leave, disconnects.
    void Zatrzymaj();

    QString TematZasilacza(const TMigawkaZasilacza &AZ) const;
    QString TematStatusu() const;

    void Stan(const TMigawkaZasilacza &AZ, const QDateTime &ACzas);
    void Zdarzenie(const TMigawkaZasilacza &AZ, const QString &AZmiana, const QString &AStara,
                   const QString &ANowa, const QDateTime &ACzas);
    // Retained messages of a supply that left the workspace are cleared.
    void Usun(const TMigawkaZasilacza &AZ);

    bool Polaczony() const { return FPolaczony.load(); }
    quint64 Wyslane() const { return FWyslane.load(); }

    static QByteArray JsonStanu(const TMigawkaZasilacza &AZ, const QDateTime &ACzas);

signals:
    // Connection news for the log ("connected", "connection lost: …"); on the main thread.
    void Komunikat(const QString &ATekst);

private:
    void Publikuj(const QString &ATemat, const QByteArray &ADane, bool AZachowaj);
    void Odkrycie(const TMigawkaZasilacza &AZ);
    void PoPolaczeniu(int AKod);
    void PoRozlaczeniu(int AKod);
    static void CbPolaczenie(mosquitto *, void *AObj, int AKod);
    static void CbRozlaczenie(mosquitto *, void *AObj, int AKod);

    TUstawienia FU;
    mosquitto *FMosq = nullptr;
    std::atomic<bool> FPolaczony{false};
    std::atomic<bool> FPracuje{false};
    std::atomic<quint64> FWyslane{0};
    // Retained payloads, sent again after every reconnect (a broker without persistence
    // forgets them when it restarts).
    std::mutex FMutex;
    QHash<QString, QByteArray> FZachowane;
    QHash<QString, bool> FOdkryte;
};
