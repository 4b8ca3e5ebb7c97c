#pragma once
// Chief header of the communication layer: frames, device queues, links, master.
#include "Crc16.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>

class TMbUrzadzenie;
class TMbLacze;
class TMbMaster;

using TIdBytes = QByteArray;
// Receives the whole reply frame: address, function, payload, CRC.
using TMbOdpowiedz = std::function<void(const TIdBytes &ADane)>;
using TMbUrzadzenieEvent = std::function<void(TMbUrzadzenie *AUrzadzenie)>;
using TMbLaczeExc = std::function<void(TMbLacze *ALacze, const QString &AMessage)>;
using TMbLaczeEvent = std::function<void(TMbLacze *ALacze)>;

enum TTypLacza { tlMbRtuCom, tlMbRtuTcp };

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
};

// What the link thread needs of a device's connection status window. The window
// itself lives in the widget layer; the core is built and tested against this.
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
