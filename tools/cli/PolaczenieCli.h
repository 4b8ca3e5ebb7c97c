#pragma once
// The connection options every device command shares, and the master, link and device they
// make:
//   --tcp HOST:PORT | --com N|auto | --device PATH   [--baud B|auto] [--parity none|odd|even]
//   [--timeout MS] [--retries N] [--port-map COMn=PATH[,...]]
// Serial port overrides come from Vantrel.ini's [Porty] (beside the executable, else in the user's
// configuration folder), then VANTREL_PORT_MAP, then --port-map.
#include "Modbus.h"

#include <QCommandLineParser>

#include <memory>
#include <vector>

class TPolaczenieCli
{
public:
    static void DodajOpcje(QCommandLineParser &AParser);
    // The program's preferences file (Vantrel.ini), where the serial port overrides live.
    static QString PlikIni();
    // Defaults a command wants instead of the usual ones (a scan's short time-out); before Odczytaj.
    void UstawDomyslne(quint32 ATimeOutCom, quint32 ATimeOutTcp, quint8 APowtorz)
    {
        FDomyslnyCom = ATimeOutCom;
        FDomyslnyTcp = ATimeOutTcp;
        FDomyslnePowtorz = APowtorz;
    }
    // A fixed serial rate in place of --baud (the scan tries the rates one by one).
    void UstawPredkosc(quint32 ABaudRate) { FBaudRate = ABaudRate; }

    TPolaczenieCli();
    ~TPolaczenieCli();

    // Reads the options; false with ABlad on a usage error.
    bool Odczytaj(const QCommandLineParser &AParser, QString &ABlad);
    // --address, 1..247; false with ABlad when missing or out of range.
    static bool OdczytajAdres(const QCommandLineParser &AParser, uint &AAdres, QString &ABlad);
    // Creates the link through the master and a device on it (owned here).
    TMbUrzadzenie *Podlacz(quint8 AAdres);
    // Another device on the same link (owned here), made after Podlacz's (which keeps the link).
    TMbUrzadzenie *Kolejne(quint8 AAdres);
    // Detaches and frees a device made by Kolejne.
    void Usun(TMbUrzadzenie *AUrzadzenie);
    // --address as a list: 1,3,5-9, each address once, in the order given.
    static bool OdczytajAdresy(const QCommandLineParser &AParser, QVector<quint8> &AAdresy, QString &ABlad);
    TMbMaster &Master() { return FMaster; }

    // "COM3 (/dev/ttyUSB0)", "192.168.1.10:2101".
    QString Opis() const;
    // A transport message with what the link knows beyond it (device path, errno, dialout...).
    QString OpisBledu(TMbLacze *ALacze, const QString &AMessage) const;
    bool Tcp() const { return FTcp; }
    bool AutoPredkosc() const { return !FTcp && FBaudRate == 0; }
    // The link the options name, as one value.
    TKonfigLacza Konfig() const;
    TMbLacze *Lacze() const { return FLacze; }

private:
    TMbMaster FMaster;
    TMbLacze *FLacze = nullptr;
    TMbUrzadzenie *FUrzadzenie = nullptr;
    std::vector<std::unique_ptr<TMbUrzadzenie>> FKolejne;
    bool FSlad = false;
    quint32 FDomyslnyCom = 200, FDomyslnyTcp = 1000;
    quint8 FDomyslnePowtorz = 3;
    bool FTcp = false;
    QString FHost;
    quint16 FPortTcp = 0;
    quint8 FPort = 0;
    QString FSciezka; // --device
    quint8 FParity = 2;
    quint32 FBaudRate = 0;
    quint32 FTimeOut = 0;
    quint8 FPowtorz = 3;
};
