/*
 * Turns calls such as a register read into Modbus RTU frames and queues them for the link's
 * thread. Each request method fills in a frame and passes it to DodajZadanie, which works out the
 * reply length, adds the CRC, queues the request under the link's FSync and wakes the link.
 * Without a link a request is dropped and its callback never runs.
 */
#include "MbUrzadzenie.h"

#include "MbLacze.h"
#include "MbMaster.h"

#include <QDebug>

namespace {
// Shared by the devices of all links. It is incremented before use, so numbering starts at 1 and
// the default ZadNumer of 0 marks a request that was never queued.
std::atomic<std::uint64_t> GNumerZadania{0};
}

TMbUrzadzenie::TMbUrzadzenie(TMbMaster *AMaster, quint8 AAdres)
    : QObject(AMaster), FAdres(AAdres), FMaster(AMaster)
{
    if (FMaster) {
        FOknoInfo.reset(FMaster->UtworzOknoInfo(this));
        FMaster->ZarejestrujUrzadzenie(this);
    }
    // Covers both a missing master and a factory that returned null, so OknoInfo() is not null
    // once construction ends.
    if (!FOknoInfo)
        FOknoInfo = std::make_unique<TMbOknoInfo>();
}

TMbUrzadzenie::~TMbUrzadzenie()
{
    // Both pointers may be null by now: the master clears FLacze when it frees the link, and
    // FMaster when it is destroyed first.
    if (FLacze)
        FLacze->OdlaczUrzadzenie(this);
    if (FMaster)
        FMaster->WyrejestrujUrzadzenie(this);
}

void TMbUrzadzenie::SetAdres(quint8 AAdres)
{
    KasujKolejke();
    FAdres = AAdres;
}

int TMbUrzadzenie::Kolejka() const
{
    // The queue's lock belongs to the link, so without a link there is none to take.
    if (!FLacze)
        return static_cast<int>(FKolejka.size());
    TMbOdczyt l(FLacze->FSync);
    return static_cast<int>(FKolejka.size());
}

// ADlugosc counts the whole frame, the two CRC bytes included; what is not filled in later stays
// zero.
TIdBytes TMbUrzadzenie::NowaRamka(quint8 AAdres, quint8 AFunkcja, int ADlugosc)
{
    TIdBytes r(ADlugosc, '\0');
    r[0] = static_cast<char>(AAdres);
    r[1] = static_cast<char>(AFunkcja);
    return r;
}

namespace {
// High byte first, as Modbus sends registers: 0x1234 is stored as 0x12, then 0x34.
void Wpisz16(TIdBytes &ARamka, int AIdx, quint16 AWartosc)
{
    ARamka[AIdx] = static_cast<char>(AWartosc >> 8);
    ARamka[AIdx + 1] = static_cast<char>(AWartosc & 0xFF);
}

constexpr int KRekordPamieci = 32;       // one memory record of a 0x41 reply
constexpr quint16 KFlagaPamieci3x = 0x2000; // in the block number: three times the records
constexpr quint16 KDlugoscHistorii = 244; // the 0x43 reply, fixed by the device
} // namespace

quint16 Modbus::DlugoscOdpowiedzi(const TIdBytes &ARamka)
{
    if (ARamka.size() < 2)
        return 0;
    // Bytes past the end read as 0, so a truncated frame cannot cause an access outside the array.
    const auto bajt = [&](int AIdx) { return AIdx < ARamka.size() ? quint8(ARamka[AIdx]) : quint8(0); };
    switch (bajt(1)) {
    case 0x03:
    case 0x04: // address, function, byte count, the registers, CRC
        // Reading 10 registers gives 5 + 20 = 25 bytes.
        return static_cast<quint16>(5 + 2 * ((bajt(4) << 8) | bajt(5)));
    case 0x10: // address, function, start, count, CRC
        return 8;
    case 0x41: { // address, function, two bytes, the records, CRC
        const quint16 blok = static_cast<quint16>((bajt(2) << 8) | bajt(3));
        const int rekordy = (blok & KFlagaPamieci3x) ? 6 : 2;
        // 4 + 64 + 2 = 70 bytes for a plain block, 4 + 192 + 2 = 198 with the flag set.
        return static_cast<quint16>(4 + rekordy * KRekordPamieci + 2);
    }
    case 0x42: // address, function, code, CRC
        return 5;
    case 0x43:
        return KDlugoscHistorii;
    default:
        return 0;
    }
}

void TMbUrzadzenie::ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze)
{
    TIdBytes r = NowaRamka(FAdres, 0x04, 8);
    Wpisz16(r, 2, AStart);
    Wpisz16(r, 4, AIlosc);
    DodajZadanie(r, FLacze ? FLacze->Powtorz() : 0, std::move(APoOdbiorze));
}

void TMbUrzadzenie::ReadHoldingRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze)
{
    TIdBytes r = NowaRamka(FAdres, 0x03, 8);
    Wpisz16(r, 2, AStart);
    Wpisz16(r, 4, AIlosc);
    DodajZadanie(r, FLacze ? FLacze->Powtorz() : 0, std::move(APoOdbiorze));
}

void TMbUrzadzenie::WriteHoldingRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze,
                                          const QVector<quint16> &AWartosci)
{
    if (AWartosci.size() < AIlosc) {
        // Writing made-up values into a device is worse than not writing at all.
        qWarning("WriteHoldingRegisters: %d values given for %u registers, nothing sent",
                 static_cast<int>(AWartosci.size()), static_cast<unsigned>(AIlosc));
        return;
    }
    // Seven bytes precede the values and two CRC bytes follow: 3 registers make a frame of 15.
    // Values beyond AIlosc are ignored.
    TIdBytes r = NowaRamka(FAdres, 0x10, 2 * AIlosc + 9);
    Wpisz16(r, 2, AStart);
    Wpisz16(r, 4, AIlosc);
    // The byte count has a single byte, so it is exact only up to 127 registers.
    r[6] = static_cast<char>((2 * AIlosc) & 0xFF);
    for (int i = 0; i < AIlosc; ++i)
        Wpisz16(r, 7 + 2 * i, AWartosci[i]);
    DodajZadanie(r, FLacze ? FLacze->Powtorz() : 0, std::move(APoOdbiorze));
}

void TMbUrzadzenie::OdczytPamieci(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze)
{
    TIdBytes r = NowaRamka(FAdres, 0x41, 6);
    Wpisz16(r, 2, AIdxWpisu);
    DodajZadanie(r, FLacze ? FLacze->Powtorz() : 0, std::move(APoOdbiorze));
}

void TMbUrzadzenie::OdczytPamieci3x(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze)
{
    TIdBytes r = NowaRamka(FAdres, 0x41, 6);
    // Sets the flag that DlugoscOdpowiedzi tests, so entry 5 goes out as 0x2005. The index must be
    // below 0x2000, or the addition would carry out of the flag bit.
    Wpisz16(r, 2, static_cast<quint16>(AIdxWpisu + 0x2000));
    DodajZadanie(r, FLacze ? FLacze->Powtorz() : 0, std::move(APoOdbiorze));
}

void TMbUrzadzenie::EkstraFunkcja(quint8 AKod, TMbOdpowiedz APoOdbiorze)
{
    TIdBytes r = NowaRamka(FAdres, 0x42, 5);
    r[2] = static_cast<char>(AKod);
    DodajZadanie(r, FLacze ? FLacze->Powtorz() : 0, std::move(APoOdbiorze));
}

void TMbUrzadzenie::OdczytHistorii(TMbOdpowiedz APoOdbiorze)
{
    TIdBytes r = NowaRamka(FAdres, 0x43, 4);
    DodajZadanie(r, FLacze ? FLacze->Powtorz() : 0, std::move(APoOdbiorze));
}

void TMbUrzadzenie::DodajZadanie(TIdBytes ARamka, quint8 APowtorz, TMbOdpowiedz APoOdbiorze)
{
    if (!FLacze)
        return;
    const quint16 oczekiwane = Modbus::DlugoscOdpowiedzi(ARamka);
    Modbus::ZapiszCrc(ARamka);
    // Shared ownership lets the link go on using a request it has taken after KasujKolejke empties
    // the queue.
    auto z = std::make_shared<TZadanie>();
    z->ZadUrzadzenie = this;
    z->ZadPowtorz = APowtorz;
    z->ZadPowtorka = 0;
    z->ZadOczekiwane = oczekiwane;
    z->ZadDoWyslania = static_cast<std::uint16_t>(ARamka.size());
    z->ZadDane = ARamka;
    z->ZadPoOdbiorze = std::move(APoOdbiorze);
    z->ZadNumer = ++GNumerZadania;
    {
        TMbZapis l(FLacze->FSync);
        FKolejka.push_back(std::move(z));
    }
    // Signalled after the lock is released, so the woken thread does not run straight into it. The
    // event is a flag, not a counter: one wake-up may stand for several requests.
    FLacze->FRuszaj.Ustaw();
}

void TMbUrzadzenie::KasujKolejke()
{
    if (!FLacze) {
        FKolejka.clear();
        return;
    }
    // Declared outside the locked block so that the old requests are destroyed after the lock is
    // released.
    std::deque<std::shared_ptr<TZadanie>> stare;
    {
        TMbZapis l(FLacze->FSync);
        stare.swap(FKolejka);
    }
    // Callbacks may hold resources of their own; they go outside the lock.
}
