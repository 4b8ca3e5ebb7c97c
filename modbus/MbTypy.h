#pragma once
// Shared types of the communication layer. Include "Modbus.h" rather than this file.
#include "Crc16.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>

class TMbUrzadzenie;
class TMbLacze;
class TMbLaczeCom;
class TMbLaczeTcp;
class TMbMaster;

using TIdBytes = QByteArray;
// Receives the whole reply frame: address, function, payload, CRC.
using TMbOdpowiedz = std::function<void(const TIdBytes &ADane)>;
using TMbUrzadzenieEvent = std::function<void(TMbUrzadzenie *AUrzadzenie)>;
using TMbLaczeExc = std::function<void(TMbLacze *ALacze, const QString &AMessage)>;
using TMbLaczeEvent = std::function<void(TMbLacze *ALacze)>;

// A byte, as the settings file keeps it: a value read from a file may name neither kind.
enum TTypLacza : quint8 { tlMbRtuCom, tlMbRtuTcp };

// Serial port numbers: 0 = COM1 .. 254 = COM255, 255 = automatic port search.
using TZbiorCom = std::bitset<256>;

// What a link reports for a failure that is no exception of a known kind. The window that
// shows it puts it through its translation table (the link thread has no language).
inline constexpr const char *KNieznanyWyjatek = "Nieznany wyjątek";

class EModbus : public std::runtime_error
{
public:
    explicit EModbus(const QString &AMessage)
        : std::runtime_error(AMessage.toStdString()), FMessage(AMessage) {}
    const QString &Message() const { return FMessage; }

private:
    QString FMessage;
};

struct TZadanie
{
    TMbUrzadzenie *ZadUrzadzenie = nullptr;
    std::uint8_t ZadPowtorz = 0;
    std::uint8_t ZadPowtorka = 0;
    std::uint16_t ZadOczekiwane = 0;
    std::uint16_t ZadDoWyslania = 0;
    TIdBytes ZadDane;
    TMbOdpowiedz ZadPoOdbiorze;
    // Unique per queued request: a link finishes only the very request it took, even when the
    // queue was emptied and refilled while that request was on the wire.
    std::uint64_t ZadNumer = 0;
};

// What the link thread needs of a device's connection status window. The window
// itself lives in the widget layer; the core is built and tested against this.
// Every member is called on the main thread only.
class TMbOknoInfo
{
public:
    virtual ~TMbOknoInfo() = default;
    virtual int Proba() const { return FProba; }
    virtual void SetProba(int AProba) { FProba = AProba; }
    virtual bool Rozlacz() const { return FRozlacz; }
    virtual void SetRozlacz(bool ARozlacz) { FRozlacz = ARozlacz; }
    virtual void Postep(int AProcent) { FPostep = AProcent; }
    virtual void Zestawilem() { FProba = 0; }
    virtual bool Widoczne() const { return false; }
    int OstatniPostep() const { return FPostep; }

protected:
    int FProba = 0;
    bool FRozlacz = false;
    int FPostep = 0;
};
