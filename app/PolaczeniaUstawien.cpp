/*
 * Connects one supply to its link by carrying out the steps that KrokiLaczy plans. The planner
 * learns through a callback whether the master already has a link, and the loop runs the steps in
 * the given order, passing the link along in lacze. The result is null when attaching the device
 * fails.
 */
#include "PolaczeniaUstawien.h"

#include "MbLaczeCom.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "MbUrzadzenie.h"

namespace Ustawienia {

namespace {

TMbLacze *Znajdz(TMbMaster &AMaster, const TKluczLacza &AKlucz)
{
    if (AKlucz.Tcp)
        return AMaster.TakieLacze(AKlucz.TcpAdres, AKlucz.TcpPort);
    return AMaster.TakieLacze(AKlucz.Port);
}

} // namespace

TMbLacze *PolaczZasilacz(TMbMaster &AMaster, TMbUrzadzenie *AUrzadzenie, const TZasilaczUstawien &AZasilacz,
                         const TMbLaczeEvent &AOnKoniec)
{
    // The end callback AOnKoniec is handed over only when a link is created; for a link that
    // already exists it is not passed on.
    const QVector<TKrokLacza> kroki
        = KrokiLaczy({AZasilacz}, [&](const TKluczLacza &k) { return Znajdz(AMaster, k) != nullptr; });
    TMbLacze *lacze = nullptr;
    for (const TKrokLacza &k : kroki) {
        switch (k.Rodzaj) {
        case TKrokLacza::krUtworzCom:
            lacze = AMaster.UtworzLacze(k.Klucz.Port, k.Parity, k.BaudRate, k.Timeout, AOnKoniec);
            break;
        case TKrokLacza::krUtworzTcp:
            lacze = AMaster.UtworzLacze(k.Klucz.TcpAdres, k.Klucz.TcpPort, k.PortDiag, k.Timeout, AOnKoniec);
            break;
        case TKrokLacza::krUstaw:
            // With no creation step before it, lacze is still null, so the existing link is looked
            // up by its key and receives this supply's pause and repeat settings.
            if (!lacze)
                lacze = Znajdz(AMaster, k.Klucz);
            if (lacze) {
                lacze->SetPrzerwa(k.Pauza);
                lacze->SetPowtorz(k.Powtorzenia);
            }
            break;
        case TKrokLacza::krPodlacz: {
            const bool ok = k.Klucz.Tcp ? AMaster.PodlaczUrzadzenie(AUrzadzenie, k.Klucz.TcpAdres, k.Klucz.TcpPort)
                                        : AMaster.PodlaczUrzadzenie(AUrzadzenie, k.Klucz.Port);
            if (!ok)
                lacze = nullptr;
            break;
        }
        }
    }
    return lacze;
}

} // namespace Ustawienia
