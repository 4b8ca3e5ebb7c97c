#include "SymPrzewod.h"

#include <algorithm>
#include <ctime>

namespace SymPrzewod {

qint64 TerazNs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

qint64 ZnakNs(int ABaud, int ABity)
{
    return ABaud > 0 ? RamkaNs(1, ABaud, ABity) : 0;
}

qint64 RamkaNs(qint64 ABajty, int ABaud, int ABity)
{
    if (ABaud <= 0 || ABajty <= 0)
        return 0;
    return (ABajty * ABity * 1000000000LL + ABaud / 2) / ABaud;
}

qint64 CiszaNs(int ABaud, int ABity)
{
    if (ABaud <= 0)
        return 0;
    if (ABaud > 19200)
        return 1750000;
    return (7LL * ABity * 1000000000LL + ABaud) / (2LL * ABaud);
}

qint64 GranicaNs(qint64 ABajty, qint64 AIleRamek, int ABaud, int ABity)
{
    return RamkaNs(ABajty, ABaud, ABity) + std::max<qint64>(0, AIleRamek - 1) * CiszaNs(ABaud, ABity);
}

} // namespace SymPrzewod

void TSymHarmonogram::Ustaw(int ABaud, int ABity)
{
    FBaud = std::max(0, ABaud);
    FBity = ABity;
}

qint64 TSymHarmonogram::Zadanie(qint64 APrzyszloNs, qint64 ABajty)
{
    qint64 start = std::max(APrzyszloNs, FPoZadaniu);
    // A request sent while the slave still reacts to the one before (a master's retry after
    // its time-out) finds the line quiet and goes out at once; otherwise it waits for the
    // silence after the last reply.
    if (APrzyszloNs >= FStartOdpowiedzi)
        start = std::max(start, FPoOdpowiedzi);
    FPoZadaniu = start + SymPrzewod::RamkaNs(ABajty, FBaud, FBity) + SymPrzewod::CiszaNs(FBaud, FBity);
    return FPoZadaniu;
}

qint64 TSymHarmonogram::Odpowiedz(qint64 AGotoweNs, qint64 AReakcjaNs, qint64 ABajty)
{
    // replies keep their order, one after the other's silence
    FStartOdpowiedzi = std::max(AGotoweNs + std::max<qint64>(0, AReakcjaNs), FPoOdpowiedzi);
    const qint64 koniec = FStartOdpowiedzi + SymPrzewod::RamkaNs(ABajty, FBaud, FBity);
    FPoOdpowiedzi = koniec + SymPrzewod::CiszaNs(FBaud, FBity);
    return koniec;
}

qint64 TSymHarmonogram::WolneOd() const
{
    return std::max(FPoZadaniu, FPoOdpowiedzi);
}
