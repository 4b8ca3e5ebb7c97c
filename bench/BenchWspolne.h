#pragma once
// What every benchmark shares: sizes (full, or tiny for the smoke test), bounded waiting on the
// Qt event loop, and the report files the script turns into RESULTS.md.
#include <QString>

#include <functional>

namespace Bench {

// VANTREL_BENCH_SMOKE=1: the tiny size, so that the binaries only show they still work.
bool Smoke();
int Rozmiar(int APelny, int AMaly);

// Runs the event loop until AWarunek holds or AMs passes; true when it holds.
bool Czekaj(const std::function<bool()> &AWarunek, int AMs);

// Appends a line to $VANTREL_BENCH_OUT/<APlik> (nothing when the variable is unset).
void Raport(const QString &APlik, const QString &ALinia);

// Seconds of CPU: the whole process, and the calling thread.
double CpuProcesu();
double CpuWatku();
// Resident memory of the process in KiB.
long RssKiB();

QString Liczba(double AWartosc, int AMiejsc = 2);

} // namespace Bench
