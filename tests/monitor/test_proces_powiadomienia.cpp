// The notify command of a running monitor: exec'd with its arguments as given, the change in
// its environment; failing, hanging and flapping commands never stop the watching.
#include "ProcesMonitora.h"
#include "Symulator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

using TestWspolne::CzekajAz;

namespace {

// Checks the command a monitor runs on each change by letting it run a small shell script that
// appends one line per call to a file. SetUp writes the script and the workspace, and Start adds
// the configuration and the command line, so a test has to call Start before it touches the mains.
// The tests then compare the lines in that file with what the monitor prints, for a command that
// fails, one that hangs and one that is called too often.
class Powiadomienia : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FSym = std::make_unique<TSymulator>(TSymKonfig::Demo());
        FPort = FSym->StartTcp(0, FSym->Linia(QStringLiteral("A")));
        ASSERT_NE(FPort, 0);
        ASSERT_TRUE(FSym->Polecenie(QStringLiteral("mains A on")).startsWith(QLatin1String("ok")));
        FWorkspace = FDir.filePath(QStringLiteral("ws.vtl"));
        ASSERT_TRUE(ZapiszWorkspace(FWorkspace, {RekordTcp(QStringLiteral("Hala"), QStringLiteral("jeden"), FPort, 1)}));
        FWynik = FDir.filePath(QStringLiteral("wywolania.txt"));
        FSkrypt = FDir.filePath(QStringLiteral("powiadom.sh"));
        // Writes what it was given, then behaves as its third argument says.
        QFile s(FSkrypt);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        // One call gives nine fields split by a bar, counted from 0: supply, group, address, link,
        // change, old, new, time and the first argument. Wywolan and the tests pick fields by
        // these positions. The line is written before the case, so a failing or hanging call is
        // recorded too, and exec puts sleep in the shell's own process, so that a kill ends it
        // directly.
        s.write("#!/bin/sh\n"
                "printf '%s|%s|%s|%s|%s|%s|%s|%s|%s\\n' \"$VANTREL_SUPPLY\" \"$VANTREL_GROUP\" \"$VANTREL_ADDRESS\" "
                "\"$VANTREL_LINK\" \"$VANTREL_CHANGE\" \"$VANTREL_OLD\" \"$VANTREL_NEW\" \"$VANTREL_TIME\" \"$1\" >> \"$2\"\n"
                "case \"$3\" in fail) exit 3;; hang) exec sleep 60;; esac\n");
        // Closing flushes the text and drops the write handle before the monitor runs the file.
        s.close();
        ASSERT_TRUE(QFile::setPermissions(FSkrypt, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        FMon = std::make_unique<TProcesMonitora>(FDir.path());
    }
    void TearDown() override
    {
        // What the monitor said, to read a failure by.
        if (HasFailure() && FMon)
            for (const QString &l : FMon->Wyjscie() + FMon->Bledy())
                std::fprintf(stderr, "monitor: %s\n", qPrintable(l));
    }

    // AIni holds whole lines for the Monitor section, each with its own line end. AZachowanie
    // becomes the script's third argument; a word other than "fail" or "hang" makes it exit
    // normally.
    bool Start(const QString &AZachowanie, const QString &AIni = {})
    {
        const QString ini = FDir.filePath(QStringLiteral("monitor.ini"));
        QFile f(ini);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(("[Monitor]\n" + AIni).toUtf8());
        f.close();
        // The quoted part must arrive as a single argument. If a shell expanded it, touch would
        // create the file "wlamanie", whose absence is checked later.
        const QString polecenie = QStringLiteral("%1 \"a b $(touch %2)\" %3 %4")
                                      .arg(FSkrypt, FDir.filePath(QStringLiteral("wlamanie")), FWynik, AZachowanie);
        return FMon->Start({QStringLiteral("--workspace"), FWorkspace, QStringLiteral("--period"), QStringLiteral("0.3"),
                            QStringLiteral("--config"), ini, QStringLiteral("--on-event"), polecenie});
    }

    // Before the first call the file does not exist, which counts as no calls, so this can be
    // polled from the start.
    QStringList Wywolania() const
    {
        QFile f(FWynik);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    int Wywolan(const QString &ACo) const
    {
        int n = 0;
        for (const QString &l : Wywolania())
            n += l.section(u'|', 4, 4) == ACo;
        return n;
    }

    QTemporaryDir FDir;
    std::unique_ptr<TSymulator> FSym;
    quint16 FPort = 0;
    QString FWorkspace, FWynik, FSkrypt;
    std::unique_ptr<TProcesMonitora> FMon;
};

} // namespace

TEST_F(Powiadomienia, FailingCommandGetsTheChangeAndIsReported)
{
    // The high limit per window keeps calls from being held back, so that each mains change can be
    // counted.
    ASSERT_TRUE(Start(QStringLiteral("fail"), QStringLiteral("on-event-per-window=1000\n")));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("trouble: unknown -> no")}));
    FSym->Polecenie(QStringLiteral("mains A:1 off"));
    ASSERT_TRUE(CzekajAz([&] { return Wywolan(QStringLiteral("mains")) == 1; }, 90000));
    // The 3 comes from the script's "fail" branch, so the monitor has to pass on the real exit
    // code.
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("failed with exit code 3")}, 90000, true));
    // Watching goes on: the next change runs it again.
    FSym->Polecenie(QStringLiteral("mains A:1 on"));
    ASSERT_TRUE(CzekajAz([&] { return Wywolan(QStringLiteral("mains")) == 2; }, 90000));
    EXPECT_EQ(FMon->Zakoncz(SIGTERM), 0);

    QStringList mains;
    for (const QString &l : Wywolania())
        if (l.section(u'|', 4, 4) == QLatin1String("mains"))
            mains.append(l);
    ASSERT_EQ(mains.size(), 2);
    // Lines are appended in the order of the calls, and the second call was awaited after the
    // first, so the first line belongs to the cut.
    const QStringList p = mains.first().split(u'|');
    ASSERT_EQ(p.size(), 9);
    EXPECT_EQ(p[0], QStringLiteral("jeden"));
    EXPECT_EQ(p[1], QStringLiteral("Hala"));
    EXPECT_EQ(p[2], QStringLiteral("1"));
    EXPECT_EQ(p[3], QStringLiteral("127.0.0.1:%1").arg(FPort));
    EXPECT_EQ(p[5], QStringLiteral("present"));
    EXPECT_EQ(p[6], QStringLiteral("absent"));
    const QDateTime t = QDateTime::fromString(p[7], Qt::ISODateWithMs);
    EXPECT_TRUE(t.isValid());
    EXPECT_EQ(t.timeSpec(), Qt::UTC);
    // The argument reached the program as one word, as written; no shell ever saw it.
    EXPECT_EQ(p[8], QStringLiteral("a b $(touch %1)").arg(FDir.filePath(QStringLiteral("wlamanie"))));
    EXPECT_FALSE(QFile::exists(FDir.filePath(QStringLiteral("wlamanie"))));
}

TEST_F(Powiadomienia, HangingCommandIsKilledAfterItsTimeOut)
{
    // One second against the script's sleep of 60, so the end of the command can only come from
    // the kill.
    ASSERT_TRUE(Start(QStringLiteral("hang"), QStringLiteral("on-event-timeout=1\non-event-per-window=1000\n")));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("trouble: unknown -> no")}));
    FSym->Polecenie(QStringLiteral("mains A:1 off"));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("mains"), QStringLiteral("killed")}, 90000, true));
    FSym->Polecenie(QStringLiteral("mains A:1 on"));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("mains: absent -> present")}));
    // The call that hangs now has already written its line, so it counts although it does not
    // finish.
    ASSERT_TRUE(CzekajAz([&] { return Wywolan(QStringLiteral("mains")) == 2; }, 90000));
    // A stop does not wait for a hanging command.
    EXPECT_EQ(FMon->Zakoncz(SIGTERM), 0);
}

TEST_F(Powiadomienia, FlappingSupplyIsSummedUp)
{
    // At most three calls in a window of four seconds; the cut and the return have to go beyond
    // that for a summary to appear.
    ASSERT_TRUE(Start(QStringLiteral("ok"), QStringLiteral("on-event-per-window=3\non-event-window=4\n")));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("trouble: unknown -> no")}));
    // The first changes of the start fill the window already; a cut adds several more.
    FSym->Polecenie(QStringLiteral("mains A:1 off"));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("mains: present -> absent")}));
    FSym->Polecenie(QStringLiteral("mains A:1 on"));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("mains: absent -> present")}));
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("Hala/jeden"), QStringLiteral("more changes within 4 s")}, 90000, true));
    // Counts the changes printed for the supply. More than three of them proves that the limit was
    // passed, and fewer calls than printed changes proves that some were held back.
    const int linii = FMon->Linii({QStringLiteral("Hala/jeden"), QStringLiteral(" -> ")});
    EXPECT_GT(linii, 3);
    ASSERT_TRUE(CzekajAz([&] { return Wywolania().size() >= 3; }, 10000));
    EXPECT_LT(Wywolania().size(), linii);
    EXPECT_EQ(FMon->Zakoncz(SIGTERM), 0);
}
