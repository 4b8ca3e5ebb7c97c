#pragma once
// Connecting the supplies of a loaded settings file through the master: the first record of a
// link creates it, every record sets the link's pause and retries, then the device is attached.
#include "PlikUstawien.h"

#include "Modbus.h"

class TMbMaster;
class TMbUrzadzenie;
class TMbLacze;

namespace Ustawienia {

// The device's link afterwards, or none for a record of an unknown link type (the supply then
// has no link) or when attaching failed.
TMbLacze *PolaczZasilacz(TMbMaster &AMaster, TMbUrzadzenie *AUrzadzenie, const TZasilaczUstawien &AZasilacz,
                         const TMbLaczeEvent &AOnKoniec);
// The same from a link value: the live link for its port or endpoint, created from the value when
// there is none; the value's pause and retransmissions are set also on a link found; then the
// device is attached.
TMbLacze *PolaczZasilacz(TMbMaster &AMaster, TMbUrzadzenie *AUrzadzenie, const TKonfigLacza &AKonfig,
                         const TMbLaczeEvent &AOnKoniec);

} // namespace Ustawienia
