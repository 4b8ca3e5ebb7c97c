#pragma once
// One watched supply: its device on the master's link, the supply window's preview cycle
// without the window, the change detector and the sample of the running interval. The
// monitor only reads: no command ever goes to the device from here.
#include "ObserwatorPodgladu.h"
#include "ZrodloZasilaczy.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

class TMbMaster;
class TMbUrzadzenie;
class TMbLacze;
class TPodgladZasilacza;
class TUrzadzeniePodgladu;

class TZasilaczMonitora
{
public:
    // AOkresMs: the preview period instead of the workspace's.
    TZasilaczMonitora(TMbMaster &AMaster, const TWpisZasilacza &AWpis, std::optional<quint32> AOkresMs);
    ~TZasilaczMonitora(); // detaches the device; a reply still on its way is dropped with it
    TZasilaczMonitora(const TZasilaczMonitora &) = delete;
    TZasilaczMonitora &operator=(const TZasilaczMonitora &) = delete;

    const TWpisZasilacza &Wpis() const { return FWpis; }
    // False while no link could be attached (tried again by Polacz).
    bool Podlaczony() const { return FLacze != nullptr; }
    bool Polacz();

    // One 100 ms step of the preview cycle.
    void Tick();
    // The running interval's sample; a new interval begins.
    TProbka ZamknijProbke(const QDateTime &ACzas);

    TPodgladZasilacza &Podglad() { return *FPodglad; }
    TMbUrzadzenie *Urzadzenie() const { return FUrzadzenie; }
    const TStanZasilacza &Stan() const { return FObserwator->Stan(); }
    QString OstatniBlad() const { return FObserwator->OstatniBlad(); }
    TMbLacze *Lacze() const { return FLacze; }
    // The shared link failed for another supply on it (a pulled cable, a refused connection).
    void BladLacza(const QString &AOpis);

    // A transport failure of the link, which all its supplies share.
    std::function<void(const QString &AOpis)> OnBladTransportu;

    // Every detected change, with the reason of a lost link in AOpis (may be empty).
    std::function<void(const TZmiana &AZmiana, const QString &AOpis)> OnZmiana;

private:
    TMbMaster &FMaster;
    TWpisZasilacza FWpis;
    TMbUrzadzenie *FUrzadzenie = nullptr;
    TMbLacze *FLacze = nullptr;
    std::unique_ptr<TUrzadzeniePodgladu> FDostep;
    std::unique_ptr<TPodgladZasilacza> FPodglad;
    std::unique_ptr<TObserwatorPodgladu> FObserwator;
};
