// Figure 7, the history store: the time to answer `vantrel-cli history samples` for one supply
// over 30 days against the sqlite3 shell reading the same rows from the same file, the
// store's growth per supply per day at the default intervals (a sample every 60 s), and the
// trends of a year of one supply as the supply window's Trendy tab opens them.
//
//   bench_store --cli PATH/vantrel-cli [--sqlite3 PATH] [--supplies N] [--keep STORE]
// (--keep: the store of the query figure is written there and left behind, for profiling)
#include "BenchWspolne.h"
#include "Store.h"
#include "StoreCzytnik.h"
#include "Trendy.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <sys/resource.h>
#include <cstdio>
#include <vector>

namespace {

// Fills SQLite stores with synthetic samples and times several readers over the same rows. The
// samples run in one-minute steps up to this instant and the read ranges end at it, so writers and
// readers must share the one value: a second call to the clock would shift the ranges against the
// data. A store is written in its own block and closed before its size is taken or a reader opens
// it. Results go to fig7.md row by row, and the exit code tells only whether data came back, not
// whether a limit was met.
const QDateTime Koniec = QDateTime::currentDateTimeUtc().addDays(-1);

// A day's samples of one supply as the monitor writes them: GARNET 3 values, EMBER 7.
// AFlushCo: wait for the writer every so many samples (a year would overrun its queue).
void DodajDni(TStore &AS, qint64 AZ, bool AEmber, int ADni, int AFlushCo = 0)
{
    // One sample a minute: 30 days give 43200 samples, 365 days 525600.
    const int N = ADni * 1440;
    // The first sample falls exactly ADni days before Koniec and the last one 60 s before it, so a
    // range from Koniec minus ADni days to Koniec takes in every row.
    const QDateTime Od = Koniec.addSecs(-qint64(N) * 60);
    for (int i = 0; i < N; ++i) {
        TProbka P;
        P.Zasilacz = AZ;
        P.Czas = Od.addSecs(qint64(i) * 60);
        // The offset runs from 0.00 to 0.96 and starts again every 97 samples. Where it is added
        // to minimum, mean and maximum alike, their order and distance stay the same.
        const double f = (i % 97) * 0.01;
        P.Wartosci[wpUaku] = TMinSrMax{26.9 + f, 27.1 + f, 27.3 + f};
        P.Wartosci[wpUaux1] = TMinSrMax{27.2 + f, 27.25 + f, 27.3 + f};
        P.Wartosci[wpIaux] = TMinSrMax{1.2 + f, 1.35 + f, 1.5 + f};
        // These four values bring an EMBER sample to seven, the number the growth row of the
        // report prints; change both together.
        if (AEmber) {
            P.Wartosci[wpUaux2] = TMinSrMax{13.6 + f, 13.7 + f, 13.8 + f};
            P.Wartosci[wpUcnv] = TMinSrMax{28.0 + f, 28.1 + f, 28.2 + f};
            // Only the mean moves here: with an offset of at most 0.96 it reaches 21.96 and stays
            // between the fixed 21.0 and 22.0.
            P.Wartosci[wpTaku] = TMinSrMax{21.0, 21.0 + f, 22.0};
            P.Wartosci[wpRaku1] = TMinSrMax{120, 120, 120};
        }
        // The state changes on every seventh sample (i = 0, 7, 14...), so the column is not one
        // constant through the whole store.
        P.Stan = quint32(i % 7 == 0 ? 0x11 : 0x01);
        P.WiekDanychMs = 900 + i % 200;
        P.Odczytow = 60;
        AS.DodajProbke(P);
        // Counting from i + 1 puts the first wait after a full portion. With 525600 samples and a
        // portion of 100000 there are five waits, and the last 25600 samples are left to the
        // caller's own Flush. Zero turns the waits off.
        if (AFlushCo > 0 && (i + 1) % AFlushCo == 0)
            AS.Flush(600000);
    }
}

// Rows still in SQLite's write-ahead log count as well. A log that does not exist has size 0 in
// QFileInfo, so a store closed without one gives just its main file.
qint64 Rozmiar(const QString &AP)
{
    return QFileInfo(AP).size() + QFileInfo(AP + QStringLiteral("-wal")).size();
}

// Sorts its own copy, so the caller's order stays. With an even count it takes the upper of the
// two middle values: 1, 2, 3, 4 gives 3. An empty list gives 0, which the report shows as n/a for
// the sqlite3 shell.
double Mediana(std::vector<double> AV)
{
    std::sort(AV.begin(), AV.end());
    return AV.empty() ? 0 : AV[AV.size() / 2];
}

// A running total in ms over all child processes that have ended and been waited for, so one run's
// cost is the difference of two calls.
double CpuDzieci()
{
    rusage U{};
    getrusage(RUSAGE_CHILDREN, &U);
    return double(U.ru_utime.tv_sec + U.ru_stime.tv_sec) * 1e3 + double(U.ru_utime.tv_usec + U.ru_stime.tv_usec) / 1e3;
}

// Wall time of one process run in ms (and its CPU time, user + system, in ACpu); -1 when it
// failed. CPU is what a busy machine does not inflate.
double Uruchom(const QString &AProgram, const QStringList &AArg, qint64 *ABajty = nullptr, double *ACpu = nullptr)
{
    // Taken before the start and again after waitForFinished: a child's time enters the total only
    // once it has been waited for. The difference belongs to this run as long as no other child
    // ends in between, so runs must not overlap.
    const double Cpu0 = CpuDzieci();
    QProcess P;
    QElapsedTimer t;
    t.start();
    P.start(AProgram, AArg);
    // A program that does not start, runs past 120 s or exits with a non-zero code gives -1, and
    // ABajty and ACpu keep what they held.
    if (!P.waitForFinished(120000) || P.exitCode() != 0)
        return -1;
    // The clock is read before the output is counted, so the time covers process start, work and
    // exit, but not the handling of the output here.
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (ACpu)
        *ACpu = CpuDzieci() - Cpu0;
    if (ABajty)
        *ABajty = P.readAllStandardOutput().size();
    return ms;
}

} // namespace

// Exit codes: 2 without --cli, 1 when a store does not open or a reading brings nothing, 0
// otherwise.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString Cli, Zostaw, Sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    int Zasilaczy = Bench::Rozmiar(20, 2);
    const QStringList A = app.arguments();
    // Options come as name and value, two arguments a step. A last name without a value is
    // ignored, and an unknown name is skipped together with its value.
    for (int i = 1; i + 1 < A.size(); i += 2) {
        if (A[i] == QLatin1String("--cli"))
            Cli = A[i + 1];
        else if (A[i] == QLatin1String("--sqlite3"))
            Sqlite = A[i + 1];
        else if (A[i] == QLatin1String("--supplies"))
            Zasilaczy = A[i + 1].toInt();
        else if (A[i] == QLatin1String("--keep"))
            Zostaw = A[i + 1];
    }
    QTextStream Err(stderr);
    if (Cli.isEmpty()) {
        Err << "usage: bench_store --cli PATH/vantrel-cli [--sqlite3 PATH] [--supplies N]\n";
        return 2;
    }
    const int Dni = Bench::Rozmiar(30, 2);
    QTemporaryDir Dir;
    // The temporary directory goes away with Dir at the end of main, so a store to be kept has to
    // lie outside it.
    const QString Sciezka = Zostaw.isEmpty() ? Dir.filePath(QStringLiteral("store.sqlite")) : Zostaw;
    // A file already at this path, the one given with --keep included, is deleted: rows of an
    // earlier run would otherwise be counted and read with the new ones.
    QFile::remove(Sciezka);

    // Growth: one day of each family alone, the file measured after a checkpoint (close).
    double BajtowNaDzien[2] = {0, 0};
    // Pass 0 is GARNET, pass 1 EMBER. Each store is opened twice: first only the supplies are
    // registered and the size taken, then the samples are written, so the difference leaves out
    // the schema and the supply rows.
    for (int e = 0; e < 2; ++e) {
        const QString P = Dir.filePath(QStringLiteral("wzrost%1.sqlite").arg(e));
        const int Ile = Bench::Rozmiar(50, 2), DniWzrostu = Bench::Rozmiar(4, 1);
        qint64 Przed = 0;
        {
            TStore S;
            if (!S.Otworz(P))
                return 1;
            // The address stays within Modbus's 1 to 247: z = 246 gives 247 and z = 247 starts
            // again at 1.
            for (int z = 0; z < Ile; ++z)
                S.Zasilacz({QStringLiteral("G"), QStringLiteral("Z%1").arg(z), quint8(z % 247 + 1), QStringLiteral("COM1"), {}});
            S.Flush(600000);
        }
        Przed = Rozmiar(P);
        {
            TStore S;
            if (!S.Otworz(P))
                return 1;
            for (int z = 0; z < Ile; ++z) {
                // The identity must match the one registered in the first opening, field by field,
                // as that supply's row is already counted in Przed.
                const qint64 Id = S.Zasilacz({QStringLiteral("G"), QStringLiteral("Z%1").arg(z), quint8(z % 247 + 1), QStringLiteral("COM1"), {}});
                DodajDni(S, Id, e == 1, DniWzrostu);
            }
            S.Flush(600000);
        }
        // Bytes per supply and day: with 50 supplies and 4 days the growth is divided by 200.
        BajtowNaDzien[e] = double(Rozmiar(P) - Przed) / Ile / DniWzrostu;
    }

    // The query figure: N supplies of 30 days, one of them asked for.
    QElapsedTimer t;
    double ZapisNaS = 0;
    {
        TStore S;
        if (!S.Otworz(Sciezka))
            return 1;
        // Started after the store is open, so creating the file is not part of the write rate.
        t.start();
        for (int z = 0; z < Zasilaczy; ++z) {
            const qint64 Id = S.Zasilacz({QStringLiteral("Budynek"), QStringLiteral("ZAS-%1").arg(z), quint8(z % 247 + 1), QStringLiteral("COM1"), {}});
            DodajDni(S, Id, z % 2 == 1, Dni);
        }
        // The samples are queued for the writer, so the clock may be read only after this wait;
        // before it the rate would be that of queueing.
        S.Flush(600000);
        // For 20 supplies of 30 days this is 864000 samples over the elapsed seconds. Starting
        // from a double keeps the product out of int arithmetic.
        ZapisNaS = double(Zasilaczy) * Dni * 1440 / (double(t.nsecsElapsed()) / 1e9);
    }
    // Division binds before the bit-or, so 20 supplies give 10 | 1 = 11. The odd index picks an
    // EMBER supply, the family with seven values, since odd z were written as EMBER above.
    const QString Ktory = QStringLiteral("ZAS-%1").arg(Zasilaczy / 2 | 1);
    // ISODate drops the milliseconds, so both ends may lie up to a second earlier than OdMs and
    // DoMs below. The rows are the same: nothing was written before the first sample, and the last
    // one is a minute before the end.
    const QString Od = Koniec.addDays(-Dni).toString(Qt::ISODate), Do = Koniec.toString(Qt::ISODate);

    TStoreCzytnik C;
    if (!C.Otworz(Sciezka))
        return 1;
    std::vector<double> Czytnik, Polecenie, Surowe, CpuPolecenia, CpuSurowe;
    qsizetype Wierszy = 0;
    qint64 BajtyCli = 0, BajtySql = 0;
    const int Powtorzen = Bench::Rozmiar(7, 2);
    const QStringList ArgCli = {QStringLiteral("history"), QStringLiteral("samples"), QStringLiteral("--supply"), Ktory,
                                QStringLiteral("--from"), Od, QStringLiteral("--to"), Do,
                                QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--store"), Sciezka};
    // The same rows straight from the engine: the supply's id, then its samples in the range.
    const qint64 OdMs = Koniec.addDays(-Dni).toMSecsSinceEpoch(), DoMs = Koniec.toMSecsSinceEpoch();
    const QString Sql = QStringLiteral("SELECT s.* FROM samples s JOIN supplies p ON p.id = s.supply WHERE p.name = '%1' "
                                       "AND s.t BETWEEN %2 AND %3 ORDER BY s.t;")
                            .arg(Ktory)
                            .arg(OdMs)
                            .arg(DoMs);
    // The readers take turns within each round, so a change in the machine's load falls on all of
    // them. The in-process reader keeps one open store throughout, while each command run also
    // pays for its process start and for opening the file.
    for (int i = 0; i < Powtorzen; ++i) {
        t.start();
        Wierszy = C.Probki({Ktory, {}, {}}, {Koniec.addDays(-Dni), Koniec}).size();
        Czytnik.push_back(double(t.nsecsElapsed()) / 1e6);
        double Cpu = 0;
        Polecenie.push_back(Uruchom(Cli, ArgCli, &BajtyCli, &Cpu));
        CpuPolecenia.push_back(Cpu);
        // Without a sqlite3 shell both lists stay empty and their medians are 0, which the rows
        // below print as n/a.
        if (!Sqlite.isEmpty()) {
            Surowe.push_back(Uruchom(Sqlite, {QStringLiteral("-readonly"), QStringLiteral("-csv"), QStringLiteral("-header"), Sciezka, Sql}, &BajtySql, &Cpu));
            CpuSurowe.push_back(Cpu);
        }
    }
    const double MsCli = Mediana(Polecenie), MsSql = Mediana(Surowe), MsCzyt = Mediana(Czytnik);
    const double Rozmiar30 = double(Rozmiar(Sciezka)) / 1048576.0;

    auto L = [](double v, int m = 1) { return Bench::Liczba(v, m); };
    Bench::Raport(QStringLiteral("fig7.md"),
                  QStringLiteral("| `vantrel-cli history samples --format csv`, one supply, %1 days | %2 rows (%3 KiB) of %4 supplies (%5 MiB) | %6 ms "
                                 "| sqlite3 shell, same rows as CSV: %7 ms | **%8** | %9 |")
                      .arg(Dni)
                      .arg(Wierszy)
                      .arg(BajtyCli / 1024)
                      .arg(Zasilaczy)
                      .arg(L(Rozmiar30, 0))
                      .arg(L(MsCli))
                      .arg(MsSql > 0 ? L(MsSql) : QStringLiteral("n/a"))
                      .arg(MsSql > 0 ? L(MsCli / MsSql, 2) : QStringLiteral("n/a"))
                      .arg(MsCli >= 0 && MsCli < 100 ? QStringLiteral("< 100 ms: met") : QStringLiteral("< 100 ms: **short**")));
    const double CpuCli = Mediana(CpuPolecenia), CpuSql = Mediana(CpuSurowe);
    Bench::Raport(QStringLiteral("fig7.md"),
                  QStringLiteral("| the same, CPU time (user + system) of the process | %1 rows | %2 ms | sqlite3 shell: %3 ms | **%4** | %5 |")
                      .arg(Wierszy)
                      .arg(L(CpuCli))
                      .arg(CpuSql > 0 ? L(CpuSql) : QStringLiteral("n/a"))
                      .arg(CpuSql > 0 ? L(CpuCli / CpuSql, 2) : QStringLiteral("n/a"))
                      .arg(CpuCli < 100 ? QStringLiteral("< 100 ms: met") : QStringLiteral("< 100 ms: **short**")));
    Bench::Raport(QStringLiteral("fig7.md"), QStringLiteral("| the same rows through `TStoreCzytnik::Probki` in-process | %1 rows | %2 ms | | | context |")
                                                 .arg(Wierszy)
                                                 .arg(L(MsCzyt)));
    // The projection multiplies by 400000 supply-days: 100 KiB per supply and day would come to
    // about 38.1 GiB.
    for (int e = 0; e < 2; ++e)
        Bench::Raport(QStringLiteral("fig7.md"),
                      QStringLiteral("| store growth, %1 | 1440 samples/day, %2 values x min/avg/max | %3 KiB per supply per day | "
                                     "1000 supplies x 400 days: %4 GiB | | context |")
                          .arg(e ? QStringLiteral("EMBER with panel") : QStringLiteral("GARNET"))
                          .arg(e ? 7 : 3)
                          .arg(L(BajtowNaDzien[e] / 1024.0))
                          .arg(L(BajtowNaDzien[e] * 1000 * 400 / 1073741824.0)));
    Bench::Raport(QStringLiteral("fig7.md"),
                  QStringLiteral("| writes on the store thread | %1 samples | %2 samples/s | | | context |").arg(qint64(Zasilaczy) * Dni * 1440).arg(qint64(ZapisNaS)));
    // The Trendy tab: a year of one EMBER supply at the default interval (525600 samples, a
    // few outages among them), reduced for the charts, against the engine stepping over the same
    // rows without looking at them (the floor of any reader), alternating.
    {
        const QString P = Dir.filePath(QStringLiteral("rok.sqlite"));
        const int DniRoku = Bench::Rozmiar(365, 3);
        // Writer and trend reader are given this same identity, which is how the reader finds the
        // supply.
        const TTozsamoscZasilacza Tz{QStringLiteral("Budynek"), QStringLiteral("ZAS-ROK"), 7, QStringLiteral("127.0.0.1:2101"), {}};
        {
            TStore S;
            if (!S.Otworz(P))
                return 1;
            const qint64 Id = S.Zasilacz(Tz);
            DodajDni(S, Id, true, DniRoku, 100000);
            // One outage a week: d = 0, 7 ... 364 makes 53 in a full year. Each begins ten hours
            // into its day, counted from Koniec's time of day and not from midnight, and ends 30
            // minutes later with the opposite change.
            for (int d = 0; d < DniRoku; d += 7) {
                const QDateTime t = Koniec.addDays(-DniRoku + d).addSecs(3600 * 10);
                S.DodajZmiane({0, Id, t, QStringLiteral("mains"), QStringLiteral("present"), QStringLiteral("absent")});
                S.DodajZmiane({0, Id, t.addSecs(1800), QStringLiteral("mains"), QStringLiteral("absent"), QStringLiteral("present")});
            }
            S.Flush(600000);
        }
        TStoreCzytnik CR;
        if (!CR.Otworz(P))
            return 1;
        sqlite3 *Db = nullptr;
        sqlite3_open_v2(QFile::encodeName(P).constData(), &Db, SQLITE_OPEN_READONLY, nullptr);
        std::vector<double> Trend, Silnik;
        // This Wierszy hides the outer one, which still holds the row count of the history query
        // for the last message and the exit code.
        int Punktow = 0, Wierszy = 0;
        const int Razy = Bench::Rozmiar(5, 1);
        for (int i = 0; i < Razy; ++i) {
            t.start();
            const TTrendy T = TCzytnikTrendow::Czytaj(CR, Tz, TOkresTrendu::Rok, Koniec);
            Trend.push_back(double(t.nsecsElapsed()) / 1e6);
            Punktow = T.Serie.isEmpty() ? 0 : T.Serie.first().Punktow();
            t.start();
            sqlite3_stmt *St = nullptr;
            // The store holds a single supply, and the query counts on its id being 1; registering
            // another before it would break that. Preparing the statement is part of the engine's
            // time.
            sqlite3_prepare_v2(Db, "SELECT t, state, age_ms, polls, vals FROM samples WHERE supply = 1 AND t BETWEEN ?1 AND ?2 ORDER BY t", -1, &St, nullptr);
            sqlite3_bind_int64(St, 1, Koniec.addDays(-365).toMSecsSinceEpoch());
            sqlite3_bind_int64(St, 2, Koniec.toMSecsSinceEpoch());
            // Reset in each run so that the report shows the rows of one pass, not the sum of all.
            // Only rows with a non-empty vals are counted.
            Wierszy = 0;
            while (sqlite3_step(St) == SQLITE_ROW)
                Wierszy += sqlite3_column_bytes(St, 4) > 0;
            sqlite3_finalize(St);
            Silnik.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        sqlite3_close(Db);
        // Sorted in place because the report takes the minimum and maximum from front and back;
        // Mediana sorts only its copy.
        std::sort(Trend.begin(), Trend.end());
        std::sort(Silnik.begin(), Silnik.end());
        const double MsTrend = Mediana(Trend), MsSilnik = Mediana(Silnik);
        auto L = [](double v, int m = 1) { return Bench::Liczba(v, m); };
        Bench::Raport(QStringLiteral("fig7.md"),
                      QStringLiteral("| Trendy tab: a year of one EMBER supply read and reduced for the charts (`TCzytnikTrendow::Czytaj`, %1 runs) "
                                     "| %2 samples -> %3 points per value | %4 ms (min %5, max %6) | engine stepping the same rows: %7 ms | **%8** | %9 |")
                          .arg(Razy)
                          .arg(Wierszy)
                          .arg(Punktow)
                          .arg(L(MsTrend))
                          .arg(L(Trend.front()))
                          .arg(L(Trend.back()))
                          .arg(L(MsSilnik))
                          .arg(MsSilnik > 0 ? L(MsTrend / MsSilnik, 2) : QStringLiteral("n/a"))
                          .arg(MsTrend < 300 ? QStringLiteral("< 300 ms: met") : QStringLiteral("< 300 ms: **short**")));
        Err << "trends of a year: " << MsTrend << " ms (engine " << MsSilnik << " ms), " << Wierszy << " rows -> " << Punktow << " points\n";
        // No points means the reader found no series for the supply; the run then fails, though
        // its row is already in the report.
        if (Punktow == 0)
            return 1;
    }
    Err << "history samples: cli " << MsCli << " ms, sqlite3 " << MsSql << " ms, reader " << MsCzyt << " ms, " << Wierszy
        << " rows; growth " << BajtowNaDzien[0] << " / " << BajtowNaDzien[1] << " B per supply-day; " << ZapisNaS << " samples/s\n";
    // A negative median means that failed command runs reached the middle of the sorted times.
    // Missing the 100 ms limit shows in the report only and does not change the exit code.
    return MsCli >= 0 && Wierszy > 0 ? 0 : 1;
}
