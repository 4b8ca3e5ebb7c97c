#pragma once
// Chief header of the communication layer: frames, device queues, links, master.
#include "Crc16.h"
#include "MbTypy.h"
#include "KonfigLacza.h"
#include "MbUrzadzenie.h"
#include "MbLacze.h"
#include "MbLaczeCom.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
