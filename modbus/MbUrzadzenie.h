#pragma once
// A Modbus slave device: builds request frames and keeps its own queue of requests,
// which the link it is attached to serves.
#include "MbTypy.h"

#include <QObject>

#include <atomic>
#include <deque>
#include <memory>

namespace Modbus {

// The length of the normal reply to the request frame ARamka (address and CRC included), from
// its function and fields as the device answers them; 0 for a frame this system never sends.
quint16 DlugoscOdpowiedzi(const TIdBytes &ARamka);

} // namespace Modbus

class TMbUrzadzenie : public QObject
{
public:
    // Owned by the master (Qt parent). The window that uses a device deletes it before the
    // master goes. OknoInfo comes from the master's factory.
    TMbUrzadzenie(TMbMaster *AMaster, quint8 AAdres);
    ~TMbUrzadzenie() override;

    quint8 Adres() const { return FAdres; }
    // Empties the queue first; requests already built keep the old address.
    void SetAdres(quint8 AAdres);
    quint32 PodgladOkres() const { return FPodgladOkres.load(std::memory_order_relaxed); }
    void SetPodgladOkres(quint32 AOkres) { FPodgladOkres.store(AOkres, std::memory_order_relaxed); }
    // The link the device was last attached to; detaching leaves it set.
    TMbLacze *Lacze() const { return FLacze; }
    TMbMaster *Master() const { return FMaster; }
    int Kolejka() const; // queued requests (read lock)

    void ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze);
    void ReadHoldingRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze);
    void WriteHoldingRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze,
                               const QVector<quint16> &AWartosci);
    void OdczytPamieci(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze);
    void OdczytPamieci3x(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze);
    void EkstraFunkcja(quint8 AKod, TMbOdpowiedz APoOdbiorze);
    void OdczytHistorii(TMbOdpowiedz APoOdbiorze);

    // Raised on the main thread by the link (see TMbLacze for the rules).
    TMbUrzadzenieEvent OnErrTimeout, OnErrDane, OnRozlacz;
    TMbLaczeExc OnErrException;

    TMbOknoInfo *OknoInfo() const { return FOknoInfo.get(); }

private:
    friend class TMbLacze;
    friend class TMbMaster;

    void DodajZadanie(TIdBytes ARamka, quint8 APowtorz, TMbOdpowiedz APoOdbiorze);
    void KasujKolejke();
    static TIdBytes NowaRamka(quint8 AAdres, quint8 AFunkcja, int ADlugosc);

    quint8 FAdres;
    std::atomic<quint32> FPodgladOkres{1000};
    TMbLacze *FLacze = nullptr;
    TMbMaster *FMaster;
    std::deque<std::shared_ptr<TZadanie>> FKolejka; // guarded by the link's FSync
    std::unique_ptr<TMbOknoInfo> FOknoInfo;
};
