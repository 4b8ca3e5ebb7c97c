/*
 * Gives the benchmarks their sizes, a bounded wait that keeps Qt events running, report lines, and
 * readings of CPU time and memory. Sizes and the report directory follow environment variables,
 * read at each call. The CPU readings are running totals, so a caller subtracts one taken before
 * the work from one taken after.
 */
#include "BenchWspolne.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

namespace Bench {

bool Smoke()
{
    return qEnvironmentVariableIntValue("VANTREL_BENCH_SMOKE") != 0;
}

int Rozmiar(int APelny, int AMaly)
{
    return Smoke() ? AMaly : APelny;
}

bool Czekaj(const std::function<bool()> &AWarunek, int AMs)
{
    // Blocks in the event loop between events (no polling: the fleet figure counts the main
    // thread's CPU); the timer ends the wait at the deadline.
    bool poTerminie = false;
    QTimer straz;
    straz.setSingleShot(true);
    QObject::connect(&straz, &QTimer::timeout, [&] { poTerminie = true; });
    straz.start(AMs);
    // The condition is tested before the deadline flag, so one that becomes true just as time runs
    // out still counts.
    while (!AWarunek()) {
        if (poTerminie)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void Raport(const QString &APlik, const QString &ALinia)
{
    const QString katalog = qEnvironmentVariable("VANTREL_BENCH_OUT");
    if (katalog.isEmpty())
        return;
    QDir().mkpath(katalog);
    QFile f(katalog + QLatin1Char('/') + APlik);
    if (f.open(QIODevice::Append | QIODevice::Text))
        f.write((ALinia + QLatin1Char('\n')).toUtf8());
}

static double Sekundy(const rusage &AU)
{
    return static_cast<double>(AU.ru_utime.tv_sec + AU.ru_stime.tv_sec) +
           static_cast<double>(AU.ru_utime.tv_usec + AU.ru_stime.tv_usec) / 1e6;
}

double CpuProcesu()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return Sekundy(u);
}

double CpuWatku()
{
    rusage u{};
    // Counts the calling thread only, so both readings of a difference must come from the same
    // thread.
    getrusage(RUSAGE_THREAD, &u);
    return Sekundy(u);
}

long RssKiB()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pola = f.readAll().split(' ');
    if (pola.size() < 2)
        return 0;
    // The second field counts resident pages: 5000 pages of 4096 bytes give 20000 KiB.
    return pola[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

QString Liczba(double AWartosc, int AMiejsc)
{
    return QString::number(AWartosc, 'f', AMiejsc);
}

} // namespace Bench
