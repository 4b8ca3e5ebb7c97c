#pragma once
// The decoded preview as "name value" lines, and a headless run of the preview cycle that
// waits for a device's first preview (the command-line status tool uses both).
#include "PodgladZasilacza.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class TMbLacze;
class TMbUrzadzenie;

QString NazwaRodziny(TTypZasilacza ATyp);          // "GARNET", ..., "Nieznany"
QString NazwaMutacji(TMutacjaZasilacza AMutacja);  // "Std", "SterWy", "48V", "Nieznana"

// Every field of the preview, the panel block when it is read, and the texts the window shows.
QStringList LinieStatusu(const TPodgladZasilacza &APodglad);

// Runs TPodgladZasilacza on a device with its own 100 ms timer, preview switched on.
class TOdczytStatusu : public QObject
{
public:
    explicit TOdczytStatusu(TMbUrzadzenie *AUrzadzenie, QObject *AParent = nullptr);
    ~TOdczytStatusu() override;

    // Runs events until a preview has been decoded, the device reported an error or AMs
    // passed. True on a preview; otherwise ABlad tells why. A preview counts only when its
    // reply carried what it shows: with the panel flag set, the panel block too.
    bool CzekajNaPodglad(int AMs, QString *ABlad);
    // The last wait ended on an error the device or its link reported (not on the time limit);
    // Transport: that error was the link's (the port or the connection failed).
    bool BladZgloszony() const { return !FBlad.isEmpty(); }
    bool BladTransportu() const { return FTransport; }

    TPodgladZasilacza &Podglad() { return *FPodglad; }
    int Podglady() const { return FPodglady; }

    // Where the device is reached ("192.168.1.10:2101"), named in the reasons; optional.
    QString Gdzie;
    // Turns a transport message into the reason given; the message as it stands when unset.
    std::function<QString(TMbLacze *, const QString &)> OpisBledu;

private:
    TMbUrzadzenie *FUrzadzenie;
    std::unique_ptr<TUrzadzeniePodgladu> FDostep;
    std::unique_ptr<TPodgladZasilacza> FPodglad;
    QTimer FTimer;
    int FPodglady = 0;
    QString FBlad;
    bool FTransport = false;
};
