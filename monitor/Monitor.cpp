/*
 * Owns the watched supplies and drives them from three timers: a 100 ms beat for their cycles, a
 * slower one that closes samples and one that reconnects. UstawZasilacze replaces the set without
 * disturbing supplies that stay. Changes and samples leave through the OnZmiana and OnProbka
 * callbacks, which may be unset.
 */
#include "Monitor.h"

#include "MbMaster.h"
#include "PodgladZasilacza.h"

namespace {
constexpr int KOkresCyklu = 100; // the preview cycle's step, as in the windows
}

TMonitor::TMonitor(const TOpcjeMonitora &AOpcje, QObject *AParent)
    : QObject(AParent), FOpcje(AOpcje), FMaster(std::make_unique<TMbMaster>())
{
    // One beat for all: a thousand supplies would otherwise be a thousand timers.
    FCykl.setInterval(KOkresCyklu);
    // Data age is counted in these steps, and a coarse timer may be off by some five per cent.
    FCykl.setTimerType(Qt::PreciseTimer);
    connect(&FCykl, &QTimer::timeout, this, &TMonitor::Tick);
    FCykl.start();
    FProbka.setInterval(std::max(1, FOpcje.ProbkaS) * 1000);
    connect(&FProbka, &QTimer::timeout, this, &TMonitor::Probkuj);
    FProbka.start();
    FPonowienie.setInterval(std::max(100, FOpcje.PonowienieMs));
    connect(&FPonowienie, &QTimer::timeout, this, &TMonitor::Ponow);
    FPonowienie.start();
}

TMonitor::~TMonitor()
{
    Zatrzymaj();
}

std::unique_ptr<TZasilaczMonitora> TMonitor::Utworz(const TWpisZasilacza &AWpis)
{
    auto z = std::make_unique<TZasilaczMonitora>(*FMaster, AWpis, FOpcje.OkresMs);
    TZasilaczMonitora *p = z.get();
    // The pointer p stays valid when the owning unique_ptr moves between lists. A transport error
    // is passed on to the other supplies on the same link.
    z->OnZmiana = [this, p](const TZmiana &AZmiana, const QString &AOpis) {
        if (OnZmiana)
            OnZmiana({QDateTime::currentDateTimeUtc(), p->Wpis(), AZmiana, AOpis});
    };
    z->OnBladTransportu = [this, p](const QString &AOpis) {
        for (auto &inny : FZasilacze)
            if (inny.get() != p && inny->Lacze() && inny->Lacze() == p->Lacze())
                inny->BladLacza(AOpis);
    };
    return z;
}

TMonitor::TRoznica TMonitor::UstawZasilacze(const QVector<TWpisZasilacza> &AZasilacze)
{
    TRoznica r;
    std::vector<std::unique_ptr<TZasilaczMonitora>> stare = std::move(FZasilacze);
    FZasilacze.clear();
    // The ones that stay are moved over first, so that a supply moved to another link lets its
    // old link end before the new one is made.
    std::vector<const TWpisZasilacza *> nowe;
    for (const TWpisZasilacza &w : AZasilacze) {
        // A taken entry leaves a null behind, hence the test of z; a duplicate in the list becomes
        // a new supply. With A and B running, a list of B, C, A gives B, A, C.
        auto it = std::find_if(stare.begin(), stare.end(), [&](const auto &z) { return z && z->Wpis() == w; });
        if (it != stare.end())
            FZasilacze.push_back(std::move(*it));
        else
            nowe.push_back(&w);
    }
    for (auto &z : stare)
        if (z) {
            r.Usuniete.append(z->Wpis());
            // The unfinished interval is handed over before the supply goes, or its readings would
            // be lost.
            if (OnProbka)
                OnProbka(z->Wpis(), z->ZamknijProbke(QDateTime::currentDateTimeUtc()));
            z.reset();
        }
    for (const TWpisZasilacza *w : nowe) {
        r.Dodane.append(*w);
        FZasilacze.push_back(Utworz(*w));
    }
    return r;
}

void TMonitor::Tick()
{
    for (auto &z : FZasilacze)
        z->Tick();
}

void TMonitor::Ponow()
{
    for (auto &z : FZasilacze)
        if (!z->Podlaczony())
            z->Polacz();
}

void TMonitor::Probkuj()
{
    const QDateTime teraz = QDateTime::currentDateTimeUtc();
    for (auto &z : FZasilacze) {
        // Closed even when nobody listens, so that the next interval starts afresh.
        const TProbka p = z->ZamknijProbke(teraz);
        if (OnProbka)
            OnProbka(z->Wpis(), p);
    }
}

void TMonitor::Zatrzymaj(int AMs)
{
    // The destructor calls this again after an explicit stop.
    if (FZatrzymany)
        return;
    FZatrzymany = true;
    FCykl.stop();
    FProbka.stop();
    FPonowienie.stop();
    // The last samples need the supplies, and the supplies were built on FMaster, so the order is
    // samples, supplies, master.
    Probkuj();
    FZasilacze.clear();
    FMaster->ZatrzymajWszystko(AMs);
}
