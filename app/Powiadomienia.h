#pragma once
// Desktop notifications over D-Bus (org.freedesktop.Notifications): one when a supply enters
// trouble or goes silent, naming it and the reason; clicking it asks for the supply's window.
// Without a notification service the calls fail quietly and nothing shows.
#include "StanFloty.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>

#include <functional>

class TPowiadomienia : public QObject
{
    Q_OBJECT
public:
    explicit TPowiadomienia(const QDBusConnection &ABus = QDBusConnection::sessionBus(), QObject *AParent = nullptr);

    bool Wlaczone() const { return FWlaczone; }
    void UstawWlaczone(bool AWlaczone) { FWlaczone = AWlaczone; }

    // One look at a supply (AKlucz names it while it lives). A change from ok into trouble,
    // or from trouble into silence, sends a notification.
    void Stan(const void *AKlucz, const QString &ANazwa, TStanFloty AStan, const QString &APrzyczyna);
    // The supply is gone: no click may lead to it any more.
    void Zapomnij(const void *AKlucz);
    // Sent so far (asked of the bus; whether a service showed them is the bus's business).
    int Wyslane() const { return FWyslane; }

    // The user clicked the notification of AKlucz.
    std::function<void(const void *AKlucz)> OnKlikniecie;

private slots:
    void AkcjaWywolana(uint AId, const QString &AAkcja);

private:
    QDBusConnection FBus;
    bool FWlaczone = true;
    int FWyslane = 0;
    QHash<const void *, TStanFloty> FStany;
    QHash<uint, const void *> FKlucze;  // notification id -> supply
};
