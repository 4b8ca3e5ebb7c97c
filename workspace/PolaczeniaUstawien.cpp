#include "PolaczeniaUstawien.h"

#include "Obszar.h"

#include "MbLaczeCom.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "MbUrzadzenie.h"

namespace Ustawienia {

TMbLacze *PolaczZasilacz(TMbMaster &AMaster, TMbUrzadzenie *AUrzadzenie, const TZasilaczUstawien &AZasilacz,
                         const TMbLaczeEvent &AOnKoniec)
{
    return PolaczZasilacz(AMaster, AUrzadzenie, KonfigZRekordu(AZasilacz), AOnKoniec);
}

TMbLacze *PolaczZasilacz(TMbMaster &AMaster, TMbUrzadzenie *AUrzadzenie, const TKonfigLacza &AKonfig,
                         const TMbLaczeEvent &AOnKoniec)
{
    if (!AKonfig.Znany())
        return nullptr;
    TMbLacze *lacze = AMaster.TakieLacze(AKonfig);
    if (!lacze) {
        // The first record of a link creates it: its time-out and line settings win.
        lacze = AMaster.UtworzLacze(AKonfig, AOnKoniec);
    } else {
        // Pause and retries are set by every record: the last one wins.
        lacze->SetPrzerwa(AKonfig.Przerwa);
        lacze->SetPowtorz(AKonfig.Powtorz);
    }
    if (!lacze || !AMaster.PodlaczUrzadzenie(AUrzadzenie, AKonfig))
        return nullptr;
    return lacze;
}

} // namespace Ustawienia
