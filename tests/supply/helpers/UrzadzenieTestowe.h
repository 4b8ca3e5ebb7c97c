#pragma once
// A device stand-in for the live-preview logic: it records what the logic queues and lets
// the test answer each request with a frame built like a device's reply.
#include "PodgladZasilacza.h"

#include <QVector>

#include <deque>

struct TZadanieTestowe
{
    enum TRodzaj { zrOdczyt, zrZapis, zrEkstra } Rodzaj = zrOdczyt;
    quint16 Start = 0;
    quint16 Ilosc = 0;
    QVector<quint16> Wartosci;
    quint8 Kod = 0;
    TMbOdpowiedz Odp;
};

class TUrzadzenieTestowe : public TUrzadzeniePodgladu
{
public:
    int Kolejka() const override { return FKolejkaStala >= 0 ? FKolejkaStala : int(Oczekujace.size()); }
    quint32 PodgladOkres() const override { return Okres; }
    quint32 TimeOut() const override { return CzasOdp; }
    quint32 Powtorz() const override { return Powtorzenia; }
    void ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz AOdp) override;
    void WriteHoldingRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz AOdp,
                               const QVector<quint16> &AWartosci) override;
    void EkstraFunkcja(quint8 AKod, TMbOdpowiedz AOdp) override;

    // Answers the oldest request with AOdp (the whole frame); false when none waits.
    bool Odpowiedz(const QByteArray &AOdp);
    // Answers the oldest read with the registers it asked for out of ARejestry (from 0);
    // a read past the end of ARejestry gets the exception "illegal data address".
    bool OdpowiedzZ(const QVector<quint16> &ARejestry);

    quint32 Okres = 1000;
    quint32 CzasOdp = 300;
    quint32 Powtorzenia = 3;
    int FKolejkaStala = -1;  // >= 0: Kolejka() reports this instead of the real count
    std::deque<TZadanieTestowe> Oczekujace;
    QVector<TZadanieTestowe> Wszystkie;  // every request ever queued, in order
};

// A read-registers reply: address, function, byte count, the big-endian words, CRC.
QByteArray RamkaRejestrow(const QVector<quint16> &ARejestry, quint8 AFunkcja = 4, quint8 AAdres = 1);
// An exception reply: address, function | 0x80, exception code, CRC.
QByteArray RamkaWyjatku(quint8 AFunkcja, quint8 AKod = 2, quint8 AAdres = 1);
// Any frame: the bytes given, then their CRC.
QByteArray ZCrc(QByteArray ABajty);
