#pragma once
// The fleet without windows: one master with its shared links, one headless preview cycle
// per supply on a common 100 ms beat, the changes they report and a sample of every supply
// at each sample interval.
#include "ZasilaczMonitora.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TMbMaster;

struct TOpcjeMonitora
{
    std::optional<quint32> OkresMs;  // preview period of every supply instead of the workspace's
    int ProbkaS = 60;                // sample interval
    int PonowienieMs = 10000;        // a link that could not be attached is tried again this often
};

// A detected change with the supply it belongs to.
struct TZdarzenieZmiany
{
    QDateTime Czas;        // UTC
    TWpisZasilacza Zasilacz;
    TZmiana Zmiana;
    QString Opis;          // why a link was lost, else empty
};

class TMonitor : public QObject
{
    Q_OBJECT
public:
    explicit TMonitor(const TOpcjeMonitora &AOpcje = {}, QObject *AParent = nullptr);
    ~TMonitor() override; // Zatrzymaj()

    // Brings the watched supplies to AZasilacze: an unchanged entry keeps running, a removed
    // one stops, a new or changed one (address, link, period) starts afresh.
    struct TRoznica
    {
        QVector<TWpisZasilacza> Dodane, Usuniete;
    };
    TRoznica UstawZasilacze(const QVector<TWpisZasilacza> &AZasilacze);
    // Samples of the running interval go out, every device is detached and the links end
    // (bounded by AMs).
    void Zatrzymaj(int AMs = 1500);

    int Ilosc() const { return int(FZasilacze.size()); }
    TZasilaczMonitora *Zasilacz(int AI) const { return FZasilacze[size_t(AI)].get(); }
    TMbMaster &Master() { return *FMaster; }

    std::function<void(const TZdarzenieZmiany &)> OnZmiana;
    std::function<void(const TWpisZasilacza &, const TProbka &)> OnProbka;

    // Ends the running sample interval now (the timer does it every ProbkaS).
    void Probkuj();

private:
    void Tick();
    void Ponow();
    std::unique_ptr<TZasilaczMonitora> Utworz(const TWpisZasilacza &AWpis);

    TOpcjeMonitora FOpcje;
    std::unique_ptr<TMbMaster> FMaster;
    std::vector<std::unique_ptr<TZasilaczMonitora>> FZasilacze;
    QTimer FCykl, FProbka, FPonowienie;
    bool FZatrzymany = false;
};
