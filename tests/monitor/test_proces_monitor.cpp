// vantrel-monitor as the service runs it: a process with its own home, the simulator's
// converters in this process, the store read back with the store's reader and SQLite itself.
#include "ProcesMonitora.h"
#include "StoreCzytnik.h"
#include "Symulator.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdio>

using TestWspolne::CzekajAz;

namespace {

// Runs the monitor as a child process against a simulator living in the test process, and judges
// it by its printed lines, its exit code and the rows in its store. SetUp prepares the simulated
// line, a workspace of two supplies and the process wrapper, but starts nothing, so each test
// chooses its own command line. A test then changes the simulated mains, the workspace file or the
// process itself, and waits for a printed line or a stored row before its next step. The store is
// read through a separate reader, and its soundness is asked of SQLite directly.
class ProcesMonitora : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FSym = std::make_unique<TSymulator>(TSymKonfig::Demo());
        // The port to use is the returned one, not the 0 passed in, so it has to be known before
        // the workspace records are written.
        FPort = FSym->StartTcp(0, FSym->Linia(QStringLiteral("A")));
        ASSERT_NE(FPort, 0);
        ASSERT_TRUE(FSym->Polecenie(QStringLiteral("mains A on")).startsWith(QLatin1String("ok")));
        FWorkspace = FDir.filePath(QStringLiteral("ws.vtl"));
        ASSERT_TRUE(ZapiszWorkspace(FWorkspace, {RekordTcp(QStringLiteral("Hala"), QStringLiteral("jeden"), FPort, 1),
                                                 RekordTcp(QStringLiteral("Hala"), QStringLiteral("dwa"), FPort, 2)}));
        FMon = std::make_unique<TProcesMonitora>(FDir.path());
    }
    void TearDown() override
    {
        // What the monitor said, to read a failure by.
        if (HasFailure() && FMon)
            for (const QString &l : FMon->Wyjscie() + FMon->Bledy())
                std::fprintf(stderr, "monitor: %s\n", qPrintable(l));
    }
    // The assertion returns from this helper only: a refused command marks the test as failed, but
    // the test body still goes on to its next line.
    void Polecenie(const QString &AP) { ASSERT_TRUE(FSym->Polecenie(AP).startsWith(QLatin1String("ok"))) << AP.toStdString(); }

    // Gives the first row of SQLite's own check, which is "ok" for a sound file. "cannot open"
    // also stays as the result when the statement cannot be prepared or stepped.
    static QString Integralnosc(const QString &APlik)
    {
        sqlite3 *db = nullptr;
        QString wynik = QStringLiteral("cannot open");
        if (sqlite3_open_v2(APlik.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
                wynik = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            // The column text belongs to the statement, so it is copied into wynik before this
            // point. Finalizing a null statement, left by a failed prepare, does nothing.
            sqlite3_finalize(st);
        }
        // Outside the branch because a failed open can still hand back a handle that has to be
        // closed. It follows the finalize, since SQLite refuses to close a connection with a live
        // statement.
        sqlite3_close(db);
        return wynik;
    }

    // Opens a new reader at each call, so it sees the file as it is then. An empty list means no
    // changes or a store that did not open, so a check for absence needs a positive check on the
    // same store beside it.
    QVector<TZmianaStanu> Zmiany(const QString &ANazwa) const
    {
        TStoreCzytnik c;
        if (!c.Otworz(FMon->Store()))
            return {};
        return c.Zmiany({ANazwa, {}, {}});
    }

    // Members are destroyed from the last to the first: the process wrapper goes before the
    // simulator it talks to, and the directory goes last.
    QTemporaryDir FDir;
    std::unique_ptr<TSymulator> FSym;
    quint16 FPort = 0;
    QString FWorkspace;
    std::unique_ptr<TProcesMonitora> FMon;
};

// All three values must match within one row, so a return of the mains is not taken for a cut.
// Order and number of rows are not looked at.
bool Zawiera(const QVector<TZmianaStanu> &AZ, const char *ACo, const char *AStara, const char *ANowa)
{
    return std::any_of(AZ.begin(), AZ.end(), [&](const TZmianaStanu &z) {
        return z.Co == QLatin1String(ACo) && z.Stara == QLatin1String(AStara) && z.Nowa == QLatin1String(ANowa);
    });
}

} // namespace

TEST_F(ProcesMonitora, MainsCutIsPrintedAndStoredAndAStopWritesEverything)
{
    ASSERT_TRUE(FMon->Start({QStringLiteral("--workspace"), FWorkspace, QStringLiteral("--period"), QStringLiteral("0.3")}));
    // The cut must wait for a judged state: the checks below expect a change from "present", not
    // from "unknown".
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("Hala/jeden"), QStringLiteral("trouble: unknown -> no")}));
    Polecenie(QStringLiteral("mains A:1 off"));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("Hala/jeden"), QStringLiteral("mains: present -> absent")}));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("Hala/jeden"), QStringLiteral("trouble: no -> yes")}));
    Polecenie(QStringLiteral("mains A:1 on"));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("Hala/jeden"), QStringLiteral("trouble: yes -> no")}));
    EXPECT_EQ(FMon->Zakoncz(SIGTERM), 0);

    const QVector<TZmianaStanu> z = Zmiany(QStringLiteral("jeden"));
    EXPECT_TRUE(Zawiera(z, "mains", "present", "absent"));
    EXPECT_TRUE(Zawiera(z, "mains", "absent", "present"));
    EXPECT_TRUE(Zawiera(z, "trouble", "yes", "no"));
    // Both supplies share one port and differ by address, so a cut at address 1 must leave no
    // trace under the other name.
    EXPECT_FALSE(Zawiera(Zmiany(QStringLiteral("dwa")), "mains", "present", "absent"));
    // The interval running at the stop is written too.
    TStoreCzytnik c;
    ASSERT_TRUE(c.Otworz(FMon->Store()));
    EXPECT_EQ(c.Probki({QStringLiteral("jeden"), {}, {}}).size(), 1);
    EXPECT_EQ(Integralnosc(FMon->Store()), QStringLiteral("ok"));
}

TEST_F(ProcesMonitora, SecondMonitorOnTheSameStoreRefuses)
{
    ASSERT_TRUE(FMon->Start({QStringLiteral("--workspace"), FWorkspace}));
    // The first monitor must be up before the second starts, or the two would race for the store.
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("supplies watched")}));
    TProcesMonitora drugi(FDir.path());
    ASSERT_TRUE(drugi.Start({QStringLiteral("--workspace"), FWorkspace}));
    ASSERT_TRUE(CzekajAz([&] { return drugi.Proces().state() == QProcess::NotRunning; }, 15000));
    EXPECT_EQ(drugi.Proces().exitCode(), 1);
    EXPECT_TRUE(drugi.CzekajNaLinie({FMon->Store()}, 5000, true));
    EXPECT_EQ(FMon->Proces().state(), QProcess::Running);
    EXPECT_EQ(FMon->Zakoncz(SIGINT), 0);
}

TEST_F(ProcesMonitora, HangupReadsTheWorkspaceAgain)
{
    ASSERT_TRUE(FMon->Start({QStringLiteral("--workspace"), FWorkspace, QStringLiteral("--period"), QStringLiteral("0.3")}));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("Hala/dwa"), QStringLiteral("data: unknown -> fresh")}));
    // "dwa" leaves, "trzy" joins; "jeden" stays as it is.
    ASSERT_TRUE(ZapiszWorkspace(FWorkspace, {RekordTcp(QStringLiteral("Hala"), QStringLiteral("jeden"), FPort, 1),
                                             RekordTcp(QStringLiteral("Hala"), QStringLiteral("trzy"), FPort, 3)}));
    // The new workspace is complete on disk before the signal, because the signal is what makes
    // the monitor read it.
    FMon->Sygnal(SIGHUP);
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("Hala/dwa"), QStringLiteral("removed")}));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("Hala/trzy"), QStringLiteral("data: unknown -> fresh")}));
    // Counted over the whole run: a supply dropped and added again by the reload would print its
    // first fresh data twice.
    EXPECT_EQ(FMon->Linii({QStringLiteral("Hala/jeden"), QStringLiteral("data: unknown -> fresh")}), 1);
    EXPECT_EQ(FMon->Linii({QStringLiteral("Hala/jeden"), QStringLiteral("removed")}), 0);
    // A changed supply is watched on: mains of the new one reach the store.
    Polecenie(QStringLiteral("mains A:3 off"));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("Hala/trzy"), QStringLiteral("mains: present -> absent")}));
    EXPECT_EQ(FMon->Zakoncz(SIGTERM), 0);
    EXPECT_TRUE(Zawiera(Zmiany(QStringLiteral("trzy")), "mains", "present", "absent"));
}

TEST_F(ProcesMonitora, KillNineLeavesAStoreThatOpensAndARestartGoesOn)
{
    ASSERT_TRUE(FMon->Start({QStringLiteral("--workspace"), FWorkspace, QStringLiteral("--period"), QStringLiteral("0.2"),
                             QStringLiteral("--sample"), QStringLiteral("1")}));
    ASSERT_TRUE(CzekajAz([&] {
        TStoreCzytnik c;
        return c.Otworz(FMon->Store()) && c.Probki({QStringLiteral("jeden"), {}, {}}).size() >= 3;
    }, 90000));
    FMon->Sygnal(SIGKILL);
    ASSERT_TRUE(CzekajAz([&] { return FMon->Proces().state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(Integralnosc(FMon->Store()), QStringLiteral("ok"));
    // Counted only after the process has ended, since rows may still arrive between the last poll
    // and the kill. The restart must then exceed this number, which shows that it adds to the same
    // store.
    int probek = 0;
    {
        TStoreCzytnik c;
        ASSERT_TRUE(c.Otworz(FMon->Store()));
        probek = c.Probki({QStringLiteral("jeden"), {}, {}}).size();
        EXPECT_GE(probek, 3);
    }

    // The lock of the killed writer is gone with it; the restart keeps the same supply ids.
    TProcesMonitora ponownie(FDir.path());
    ASSERT_TRUE(ponownie.Start({QStringLiteral("--workspace"), FWorkspace, QStringLiteral("--sample"), QStringLiteral("1")}));
    ASSERT_TRUE(CzekajAz([&] {
        TStoreCzytnik c;
        return c.Otworz(ponownie.Store()) && c.Probki({QStringLiteral("jeden"), {}, {}}).size() > probek;
    }, 90000));
    EXPECT_EQ(ponownie.Zakoncz(SIGTERM), 0);
    TStoreCzytnik c;
    ASSERT_TRUE(c.Otworz(FMon->Store()));
    // A restart that gave the supply a new id would show up here as a second entry.
    EXPECT_EQ(c.Zasilacze({QStringLiteral("jeden"), {}, {}}).size(), 1);
    EXPECT_EQ(Integralnosc(FMon->Store()), QStringLiteral("ok"));
}

TEST_F(ProcesMonitora, DamagedWorkspaceWatchesWhatCameBeforeTheDamage)
{
    QFile f(FWorkspace);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray b = f.readAll();
    ASSERT_GE(b.size(), 2 * Ustawienia::KRozmiarRekordu);
    b[b.size() - 10] = char(b[b.size() - 10] ^ 0x55); // the second record's check word no longer fits
    // Reading left the position at the end, so without the seek the bytes would be appended and
    // the original records would stay intact.
    f.seek(0);
    f.write(b);
    f.close();
    ASSERT_TRUE(FMon->Start({QStringLiteral("--workspace"), FWorkspace}));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("damaged at record")}, 90000, true));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("Hala/jeden"), QStringLiteral("data: unknown -> fresh")}));
    EXPECT_EQ(FMon->Linii({QStringLiteral("Hala/dwa")}), 0);
    EXPECT_EQ(FMon->Zakoncz(SIGTERM), 0);
}

TEST_F(ProcesMonitora, BadCommandLinesAreRefused)
{
    // In order: no source of supplies, two sources at once, a zero period, a sample interval that
    // is not a number, and a command with an open quote. Each must end with code 2, while a store
    // already in use gives 1.
    const QList<QStringList> przypadki{
        {},
        {QStringLiteral("--demo"), QStringLiteral("--workspace"), QStringLiteral("x.vtl")},
        {QStringLiteral("--demo"), QStringLiteral("--period"), QStringLiteral("0")},
        {QStringLiteral("--demo"), QStringLiteral("--sample"), QStringLiteral("abc")},
        {QStringLiteral("--demo"), QStringLiteral("--on-event"), QStringLiteral("\"unbalanced")},
    };
    for (const QStringList &a : przypadki) {
        SCOPED_TRACE(a.join(u' ').toStdString());
        TProcesMonitora p(FDir.path());
        ASSERT_TRUE(p.Start(a));
        ASSERT_TRUE(CzekajAz([&] { return p.Proces().state() == QProcess::NotRunning; }, 15000));
        EXPECT_EQ(p.Proces().exitCode(), 2);
    }
}
