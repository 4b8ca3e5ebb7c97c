#pragma once
// The device of a power-supply window, and the face of it the live-preview logic uses.
#include "MbLacze.h"
#include "MbUrzadzenie.h"
#include "PodgladZasilacza.h"

class TZasilacz : public TMbUrzadzenie
{
public:
    using TMbUrzadzenie::TMbUrzadzenie;
};

// Hands TPodgladZasilacza the requests of a TZasilacz and the timing of its link. The
// link's time-out and repetitions count as 0 while the device is not attached.
class TDostepZasilacza : public TUrzadzeniePodgladu
{
public:
    explicit TDostepZasilacza(TMbUrzadzenie *AZasilacz) : FZasilacz(AZasilacz) {}

    int Kolejka() const override { return FZasilacz->Kolejka(); }
    quint32 PodgladOkres() const override { return FZasilacz->PodgladOkres(); }
    quint32 TimeOut() const override { return FZasilacz->Lacze() ? FZasilacz->Lacze()->TimeOut() : 0; }
    quint32 Powtorz() const override { return FZasilacz->Lacze() ? FZasilacz->Lacze()->Powtorz() : 0; }
    void ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz AOdp) override
    {
        FZasilacz->ReadInputRegisters(AStart, AIlosc, std::move(AOdp));
    }
    void WriteHoldingRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz AOdp,
                               const QVector<quint16> &AWartosci) override
    {
        FZasilacz->WriteHoldingRegisters(AStart, AIlosc, std::move(AOdp), AWartosci);
    }
    void EkstraFunkcja(quint8 AKod, TMbOdpowiedz AOdp) override { FZasilacz->EkstraFunkcja(AKod, std::move(AOdp)); }

    TMbUrzadzenie *Zasilacz() const { return FZasilacz; }

private:
    TMbUrzadzenie *FZasilacz;
};
