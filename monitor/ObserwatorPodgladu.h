#pragma once
// What one supply's preview cycle says over time: the state changes its decoded previews and
// link failures make, and the sample of the running interval. The monitor's supplies and the
// program's windows feed it alike, so both name every change and sample every value the same.
#include "DetektorZmian.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class TPodgladZasilacza;

class TObserwatorPodgladu
{
public:
    explicit TObserwatorPodgladu(const TPodgladZasilacza &APodglad) : FPodglad(APodglad) {}

    // The preview cycle's events, as its callbacks report them.
    void Podglad();            // a reply was decoded
    void Status();             // the status bits changed
    void Renderuj();           // a render with fresh data (the trouble bit is evaluated)
    void Tick();               // after a step of the cycle (the data may have gone stale)
    void BladLacza(const QString &AOpis);

    // The running interval's sample; a new interval begins.
    TProbka ZamknijProbke(const QDateTime &ACzas);

    const TStanZasilacza &Stan() const { return FDetektor.Znany(); }
    QString OstatniBlad() const { return FBlad; }
    // What the device's events said of the link last (none before any).
    std::optional<bool> LaczeOk() const { return FLaczeOk; }

    // Every detected change, with the reason of a lost link in AOpis (may be empty).
    std::function<void(const TZmiana &AZmiana, const QString &AOpis)> OnZmiana;

private:
    void Ocen();

    const TPodgladZasilacza &FPodglad;
    TDetektorZmian FDetektor;
    TProbkowanie FProbka;
    std::optional<bool> FLaczeOk;
    bool FDekodowany = false;
    bool FOceniony = false;
    bool FAktualne = false;
    QString FBlad;
};
