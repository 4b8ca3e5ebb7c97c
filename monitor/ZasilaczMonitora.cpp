#include "ZasilaczMonitora.h"

#include "MbLacze.h"
#include "MbMaster.h"
#include "PolaczeniaUstawien.h"
#include "Zasilacz.h"

TZasilaczMonitora::TZasilaczMonitora(TMbMaster &AMaster, const TWpisZasilacza &AWpis, std::optional<quint32> AOkresMs)
    : FMaster(AMaster), FWpis(AWpis)
{
    FUrzadzenie = new TZasilacz(&FMaster, FWpis.Adres);
    FUrzadzenie->SetPodgladOkres(AOkresMs.value_or(FWpis.PodgladOkres));
    FDostep = std::make_unique<TDostepZasilacza>(FUrzadzenie);
    FPodglad = std::make_unique<TPodgladZasilacza>(FDostep.get());

    FPodglad->OnPodglad = [this] {
        FDekodowany = true;
        FLaczeOk = true;
        FBlad.clear();
        FProbka.Dodaj(FPodglad->Podglad());
        Ocen();
    };
    FPodglad->OnStatus = [this] { Ocen(); };
    FPodglad->OnRenderujStan = [this] {
        if (!FOceniony) {
            FOceniony = true;
            Ocen();
        }
    };

    FUrzadzenie->OnErrTimeout = [this](TMbUrzadzenie *) { BladLacza(QStringLiteral("no reply")); };
    FUrzadzenie->OnErrDane = [this](TMbUrzadzenie *) { BladLacza(QStringLiteral("bad reply")); };
    FUrzadzenie->OnRozlacz = [this](TMbUrzadzenie *) { BladLacza(QStringLiteral("disconnected")); };
    FUrzadzenie->OnErrException = [this](TMbLacze *, const QString &AOpis) {
        QString t = AOpis;
        t.replace(QLatin1String("\r\n"), QLatin1String(": "));
        const bool pierwszy = FLaczeOk.value_or(true);
        BladLacza(t);
        if (pierwszy && OnBladTransportu)
            OnBladTransportu(t);
    };

    Polacz();
    FPodglad->ActPodgladExecute();
}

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
    FBlad = AOpis;
    FLaczeOk = false;
    Ocen();
}

void TZasilaczMonitora::Tick()
{
    FPodglad->Tick();
    const bool a = FPodglad->Aktualne();
    if (a != FAktualne) {
        FAktualne = a;
        Ocen();
    }
}

void TZasilaczMonitora::Ocen()
{
    const QVector<TZmiana> zmiany = FDetektor.Porownaj(StanZPodgladu(*FPodglad, FDekodowany, FOceniony, FLaczeOk));
    if (!OnZmiana)
        return;
    for (const TZmiana &z : zmiany)
        OnZmiana(z, z.Co == QLatin1String("link") && z.Nowa == QLatin1String("lost") ? FBlad : QString());
}

TProbka TZasilaczMonitora::ZamknijProbke(const QDateTime &ACzas)
{
    const qint32 wiek = FDekodowany ? qint32(qMin<quint32>(FPodglad->OdOdczytu(), 20000000u) * 100) : -1;
    return FProbka.Zamknij(ACzas, BityProbki(FDetektor.Znany()), wiek);
}
