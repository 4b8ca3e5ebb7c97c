/*
 * Ties one device to its preview cycle and to an observer that turns what the preview shows into
 * changes and samples. Tick drives the preview first and the observer after it; device errors go
 * to the observer through BladLacza. The link is attached by Polacz, which may be called again
 * after a failure.
 */
#include "ZasilaczMonitora.h"

#include "MbLacze.h"
#include "MbMaster.h"
#include "PolaczeniaUstawien.h"
#include "Zasilacz.h"

TZasilaczMonitora::TZasilaczMonitora(TMbMaster &AMaster, const TWpisZasilacza &AWpis, std::optional<quint32> AOkresMs)
    : FMaster(AMaster), FWpis(AWpis)
{
    // Owned by this object and deleted in the destructor.
    FUrzadzenie = new TZasilacz(&FMaster, FWpis.Adres);
    FUrzadzenie->SetPodgladOkres(AOkresMs.value_or(FWpis.PodgladOkres));
    FDostep = std::make_unique<TDostepZasilacza>(FUrzadzenie);
    FPodglad = std::make_unique<TPodgladZasilacza>(FDostep.get());

    FObserwator = std::make_unique<TObserwatorPodgladu>(*FPodglad);
    FObserwator->OnZmiana = [this](const TZmiana &AZmiana, const QString &AOpis) {
        if (OnZmiana)
            OnZmiana(AZmiana, AOpis);
    };
    FPodglad->OnPodglad = [this] { FObserwator->Podglad(); };
    FPodglad->OnStatus = [this] { FObserwator->Status(); };
    FPodglad->OnRenderujStan = [this] { FObserwator->Renderuj(); };

    FUrzadzenie->OnErrTimeout = [this](TMbUrzadzenie *) { BladLacza(QStringLiteral("no reply")); };
    FUrzadzenie->OnErrDane = [this](TMbUrzadzenie *) { BladLacza(QStringLiteral("bad reply")); };
    FUrzadzenie->OnRozlacz = [this](TMbUrzadzenie *) { BladLacza(QStringLiteral("disconnected")); };
    FUrzadzenie->OnErrException = [this](TMbLacze *, const QString &AOpis) {
        QString t = AOpis;
        // Makes one line of the text: "A\r\nB" becomes "A: B".
        t.replace(QLatin1String("\r\n"), QLatin1String(": "));
        // Read before BladLacza can change it, so that OnBladTransportu is called only if the link
        // was not already known to be down.
        const bool pierwszy = FObserwator->LaczeOk().value_or(true);
        BladLacza(t);
        if (pierwszy && OnBladTransportu)
            OnBladTransportu(t);
    };

    // Comes after the wiring, since a failed Polacz reports through FObserwator.
    Polacz();
    FPodglad->ActPodgladExecute();
}

// The preview lets go of the device and the callbacks, which capture this object, are cleared
// before the device is deleted.
TZasilaczMonitora::~TZasilaczMonitora()
{
    FPodglad->SetUrzadzenie(nullptr);
    FUrzadzenie->OnErrTimeout = nullptr;
    FUrzadzenie->OnErrDane = nullptr;
    FUrzadzenie->OnRozlacz = nullptr;
    FUrzadzenie->OnErrException = nullptr;
    delete FUrzadzenie;
}

bool TZasilaczMonitora::Polacz()
{
    if (FLacze)
        return true;
    // As the program does: a link of this port or endpoint is shared, the first record makes
    // it, every record sets its pause and retries.
    FLacze = Ustawienia::PolaczZasilacz(FMaster, FUrzadzenie, FWpis.Lacze, nullptr);
    if (!FLacze)
        BladLacza(!FWpis.Lacze.Znany() ? QStringLiteral("unknown link type") : QStringLiteral("the link cannot be opened"));
    return FLacze != nullptr;
}

void TZasilaczMonitora::BladLacza(const QString &AOpis)
{
    FObserwator->BladLacza(AOpis);
}

void TZasilaczMonitora::Tick()
{
    FPodglad->Tick();
    FObserwator->Tick();
}

TProbka TZasilaczMonitora::ZamknijProbke(const QDateTime &ACzas)
{
    return FObserwator->ZamknijProbke(ACzas);
}
