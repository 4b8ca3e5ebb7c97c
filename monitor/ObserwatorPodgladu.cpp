/*
 * Folds the preview cycle's events into one state and lets the detector name what changed after
 * each; the text from BladLacza accompanies only a link change to "lost".
 */
#include "ObserwatorPodgladu.h"

#include "PodgladZasilacza.h"

void TObserwatorPodgladu::Podglad()
{
    FDekodowany = true;
    FLaczeOk = true;
    FBlad.clear();
    FProbka.Dodaj(FPodglad.Podglad());
    Ocen();
}

void TObserwatorPodgladu::Status()
{
    Ocen();
}

void TObserwatorPodgladu::Renderuj()
{
    if (!FOceniony) {
        FOceniony = true;
        Ocen();
    }
}

void TObserwatorPodgladu::Tick()
{
    // Only a flip of freshness is evaluated, not each step.
    const bool a = FPodglad.Aktualne();
    if (a != FAktualne) {
        FAktualne = a;
        Ocen();
    }
}

void TObserwatorPodgladu::BladLacza(const QString &AOpis)
{
    FBlad = AOpis;
    FLaczeOk = false;
    Ocen();
}

void TObserwatorPodgladu::Ocen()
{
    const QVector<TZmiana> zmiany = FDetektor.Porownaj(StanZPodgladu(FPodglad, FDekodowany, FOceniony, FLaczeOk));
    if (!OnZmiana)
        return;
    for (const TZmiana &z : zmiany)
        OnZmiana(z, z.Co == QLatin1String("link") && z.Nowa == QLatin1String("lost") ? FBlad : QString());
}

TProbka TObserwatorPodgladu::ZamknijProbke(const QDateTime &ACzas)
{
    // The cap keeps the product at 2000000000, within qint32; -1 means nothing was decoded yet.
    const qint32 wiek = FDekodowany ? qint32(qMin<quint32>(FPodglad.OdOdczytu(), 20000000u) * 100) : -1;
    return FProbka.Zamknij(ACzas, BityProbki(FDetektor.Znany()), wiek);
}
