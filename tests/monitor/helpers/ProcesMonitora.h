#pragma once
// vantrel-monitor run as a process with a home of its own, and the simulator's converters in
// this process for it to watch.
#include "CzekajAz.h"
#include "PlikUstawien.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class TSymulator;

// A TCP supply record of a workspace.
Ustawienia::TZasilaczUstawien RekordTcp(const QString &AGrupa, const QString &ANazwa, quint16 APort, quint8 AAdres);
bool ZapiszWorkspace(const QString &APlik, const QVector<Ustawienia::TZasilaczUstawien> &AZasilacze);

class TProcesMonitora
{
public:
    explicit TProcesMonitora(const QString &AKatalog);
    ~TProcesMonitora(); // kills a process still running

    bool Start(const QStringList &AArgumenty);
    // Waits until a line of standard output (or error, AZBledow) contains every one of ATeksty.
    bool CzekajNaLinie(const QStringList &ATeksty, int AMs = 90000, bool AZBledow = false);
    int Linii(const QStringList &ATeksty, bool AZBledow = false) const;
    // Sends the signal and waits for the end; the exit code, or -1 when it did not end.
    int Zakoncz(int ASygnal, int AMs = 15000);
    void Sygnal(int ASygnal);
    QStringList Wyjscie() const { return FWyjscie; }
    QStringList Bledy() const { return FBledy; }
    QProcess &Proces() { return *FProces; }
    QString Katalog() const { return FKatalog; }
    QString Store() const { return FKatalog + QStringLiteral("/data/vantrel/store.sqlite"); }

private:
    void Czytaj();
    QString FKatalog;
    std::unique_ptr<QProcess> FProces;
    QStringList FWyjscie, FBledy;
    QByteArray FResztaWy, FResztaBl;
};
