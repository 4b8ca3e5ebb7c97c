// The simulator a benchmark reads from, started from a fleet's text; null, with the benchmark
// skipped for the reason, when the text or the start fails.
#pragma once

#include "Symulator.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace Bench {

inline std::unique_ptr<TSymulator> Symulator(const QString &AFlota, benchmark::State &AStan)
{
    TSymKonfig k;
    QString blad;
    if (!WczytajFlote(AFlota, &k, &blad)) {
        AStan.SkipWithError(blad.toStdString().c_str());
        return nullptr;
    }
    auto sim = std::make_unique<TSymulator>(k);
    if (!sim->Start(&blad)) {
        AStan.SkipWithError(blad.toStdString().c_str());
        return nullptr;
    }
    return sim;
}

} // namespace Bench
