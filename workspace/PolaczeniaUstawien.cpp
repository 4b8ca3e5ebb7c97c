/*
 * Attaches one supply's device to its Modbus link by carrying out the steps that KrokiLaczy plans
 * for a single record. Both overloads end in the same loop, so the choice between creating and
 * reusing a link stays with the planner. The result is null when attaching fails.
 */
#include "PolaczeniaUstawien.h"

#include "Obszar.h"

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
    // The reader's steps for this one record, carried out with the record's link value.
    TZasilaczUstawien z;
    KonfigDoRekordu(AKonfig, z);
    // The key is ignored: with one record, only AKonfig's link can be asked about.
    const QVector<TKrokLacza> kroki
        = KrokiLaczy({z}, [&](const TKluczLacza &) { return AMaster.TakieLacze(AKonfig) != nullptr; });
    TMbLacze *lacze = nullptr;
    for (const TKrokLacza &k : kroki) {
        switch (k.Rodzaj) {
        case TKrokLacza::krUtworzCom:
        case TKrokLacza::krUtworzTcp:
            lacze = AMaster.UtworzLacze(AKonfig, AOnKoniec);
            break;
        case TKrokLacza::krUstaw:
            // Still null without a create step: the existing link must be looked up.
            if (!lacze)
                lacze = AMaster.TakieLacze(AKonfig);
            if (lacze) {
                lacze->SetPrzerwa(k.Pauza);
                lacze->SetPowtorz(k.Powtorzenia);
            }
            break;
        case TKrokLacza::krPodlacz:
            // A failed attach clears only the result, not a link created above.
            if (!AMaster.PodlaczUrzadzenie(AUrzadzenie, AKonfig))
                lacze = nullptr;
            break;
        }
    }
    return lacze;
}

} // namespace Ustawienia
