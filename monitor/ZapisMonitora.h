#pragma once
// What the monitor hands to the store: every change and every sample, under the supply's id.
#include "Monitor.h"

#include <QHash>

class TStore;

TTozsamoscZasilacza Tozsamosc(const TWpisZasilacza &AWpis);

class TZapisMonitora
{
public:
    explicit TZapisMonitora(TStore &AStore) : FStore(AStore) {}

    qint64 Id(const TWpisZasilacza &AWpis);
    void Zmiana(const TZdarzenieZmiany &AZdarzenie);
    void Probka(const TWpisZasilacza &AWpis, const TProbka &AProbka);

private:
    TStore &FStore;
    QHash<QString, qint64> FId;
};
