#pragma once
// --trace: every frame of a link on stderr, with a monotonic time stamp, the direction, the
// bytes in hex and a decoded summary; time-outs, retransmissions and transport failures too.
#include "PodsluchLacza.h"

#include <memory>

class TMbLacze;

std::shared_ptr<TPodsluchLacza> NowySlad();
// One trace line without its time stamp ("-> 01 04 00 00 00 01 31 CA  addr 1 read input 0+1").
QString LiniaSladu(const TRamkaLacza &ARamka);
