#pragma once
// Timing of an emulated RS-485 line carrying Modbus RTU. Every frame takes its bytes' time on
// the wire and is followed by a silence of 3.5 characters before the next frame may start (a
// slave takes a request as complete only once that silence has passed). Above 19200 bit/s the
// silence is the fixed 1750 us that Modbus over serial line prescribes there, not 3.5
// characters. Times are nanoseconds of CLOCK_MONOTONIC.
#include <QtGlobal>

namespace SymPrzewod {

qint64 TerazNs();
// One character (start, data, parity and stop bits: ABity) at ABaud bit/s. 0 when ABaud is 0.
qint64 ZnakNs(int ABaud, int ABity);
qint64 RamkaNs(qint64 ABajty, int ABaud, int ABity);
qint64 CiszaNs(int ABaud, int ABity);
// The least time AIleRamek frames of ABajty bytes in all need on the line, from the first
// byte of the first to the last byte of the last: each frame's wire time and the silences
// between them. The simulator's schedule and the benchmarks' limits are the same arithmetic.
qint64 GranicaNs(qint64 ABajty, qint64 AIleRamek, int ABaud, int ABity);

} // namespace SymPrzewod

// The schedule of one line: when a request is complete at the slave and when its reply's last
// byte has reached the master. A frame starts no earlier than the silence after the previous
// one; one that comes later starts when it comes. Baud 0: frames take no time.
class TSymHarmonogram
{
public:
    void Ustaw(int ABaud, int ABity);

    // A request of ABajty bytes whose first byte came at APrzyszloNs: the time the slave takes
    // it as complete (its last byte plus the silence).
    qint64 Zadanie(qint64 APrzyszloNs, qint64 ABajty);
    // Its reply of ABajty bytes, started AReakcjaNs after AGotoweNs (what Zadanie returned):
    // the time its last byte has arrived, when the reply is handed to the master.
    qint64 Odpowiedz(qint64 AGotoweNs, qint64 AReakcjaNs, qint64 ABajty);

    // The earliest start of the next frame after every one scheduled so far.
    qint64 WolneOd() const;

private:
    int FBaud = 0, FBity = 10;
    qint64 FPoZadaniu = 0, FPoOdpowiedzi = 0; // the end of the last request / reply and its silence
    qint64 FStartOdpowiedzi = 0;              // when the last reply starts

};
