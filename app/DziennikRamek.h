#pragma once
// A link's frames on their way from the link thread to a window. The listener only appends to
// a locked buffer; the main thread takes what gathered in batches (a timer), so a busy line
// costs the main thread one hand-over per batch, not one per frame.
#include "PodsluchLacza.h"

#include <QString>

#include <deque>
#include <mutex>
#include <vector>

// One line of the frame log, decoded on the main thread.
struct TWpisRamki
{
    qint64 CzasMs = 0;  // wall clock, ms since the epoch
    TRamkaLacza::TRodzaj Rodzaj = TRamkaLacza::rWyslana;
    TRamkaLacza::TWerdykt Werdykt = TRamkaLacza::wDobra;
    int Adres = -1;     // the frame's first byte; -1 when nothing arrived
    quint8 Powtorka = 0;
    QString Hex;        // "01 04 00 00 00 01 31 CA"
    QString Opis;       // the decoded summary, or the transport's message
};

class TDziennikRamek : public TPodsluchLacza
{
public:
    // A window that is not drained (hidden, stalled) holds at most this many frames.
    static constexpr std::size_t KLimit = 10000;

    // Link thread.
    void Ramka(const TRamkaLacza &ARamka) override;
    // Main thread: the frames gathered since the last call, oldest first. APominiete (when
    // given) receives how many were dropped because the buffer was full.
    std::vector<TRamkaLacza> Odbierz(quint64 *APominiete = nullptr);

private:
    std::mutex FM;
    std::deque<TRamkaLacza> FBufor;
    quint64 FPominiete = 0;
};

// The summary and verdict words in the active language.
const Modbus::TTekstyRamek &TekstyRamek();
// The log entry of a frame; ACzasMs is its wall-clock time.
TWpisRamki WpisRamki(const TRamkaLacza &ARamka, qint64 ACzasMs);
// Wall-clock ms of a frame's steady-clock stamp, against the clocks read now.
qint64 CzasScienny(quint64 ACzasUs);
// "TX", "RX", "RX" (time-out) or "ERR".
QString KierunekRamki(const TWpisRamki &AWpis);
// The verdict column: empty for a sent frame.
QString WerdyktRamki(const TWpisRamki &AWpis);
// One line as copied and saved, fields separated by tabs:
// "2026-12-21 02:33:01.123	TX	1	01 04 00 00 00 01 31 CA	addr 1 read input 0+1	"
QString LiniaRamki(const TWpisRamki &AWpis);
