// vantrel-cli download as a user runs it, against the simulator's converter over TCP.
#include <gtest/gtest.h>

#ifndef VANTREL_CLI_EXE
// Stands in for the tests below when VANTREL_CLI_EXE is undefined, so the run reports a skip and
// its reason.
TEST(CliDownload, NeedsTheCommandLineTool)
{
    GTEST_SKIP() << "vantrel-cli is not part of this build";
}
#else
#include "LiczCrc.h"
#include "Rej.h"
#include "Symulator.h"
#include "UruchomProgram.h"

#include "CzekajAz.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// One line with two supplies: address 2 has a panel and a full event ring, address 3 has no panel.
// The tests below count on these addresses and on the correction of 120 s.
TSymKonfig Flota()
{
    TSymKonfig k;
    k.Start = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
    TSymLiniaKonfig l;
    l.Nazwa = QStringLiteral("A");
    TSymZasilaczKonfig z;
    z.Adres = 2;
    z.Rodzina = TSymRodzina::EMBER;
    z.ZdarzZapisane = 3000; // wrapped
    z.KorektaSek = 120;
    l.Zasilacze << z;
    // The same z is changed and appended again, so fields not set here, such as KorektaSek, carry
    // over from the first supply.
    z.Adres = 3;
    z.Rodzina = TSymRodzina::GARNET;
    z.Panel = false;
    z.HistoriaPs = 9;
    l.Zasilacze << z;
    k.Linie << l;
    return k;
}

// What one run of the tool left behind: exit code, standard output and standard error. The code
// stays -1 until a run fills it in, which matches none of the codes the tests expect.
struct TWynik
{
    int Kod = -1;
    QString Wyjscie, Bledy;
};

// Gives each test its own simulator, port and temporary folder, and runs the tool as a separate
// process that reaches the simulator over TCP. The tests therefore judge it by exit code, printed
// text and the files it writes.
class CliDownload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The port comes from the return value and goes into the command line through Tcp(), so no
        // test depends on a fixed number; 0 counts as a failed start.
        FPort = FSim.StartTcp(0, 0);
        ASSERT_NE(FPort, 0);
    }
    TWynik Uruchom(QStringList AArgumenty)
    {
        AArgumenty.prepend(QStringLiteral("download"));
        const TestWspolne::TWynikProgramu R = TestWspolne::UruchomProgram(QStringLiteral(VANTREL_CLI_EXE), AArgumenty);
        EXPECT_TRUE(R.Skonczyl);
        return {R.Kod, QString::fromUtf8(R.Wyjscie), QString::fromUtf8(R.Bledy)};
    }
    QString Tcp() const { return QStringLiteral("127.0.0.1:%1").arg(FPort); }
    static TTablicaRej Komorki(const QString &APlik)
    {
        QFile F(APlik);
        EXPECT_TRUE(F.open(QIODevice::ReadOnly));
        const QByteArray D = F.readAll();
        EXPECT_EQ(D.size() % RozmiarRej, 0);
        TTablicaRej K;
        // The bound leaves out an incomplete cell at the end, which the size check above has
        // already reported, so no cell is read past the data.
        for (qsizetype o = 0; o + RozmiarRej <= D.size(); o += RozmiarRej)
            K.append(*TRej::Z(D, o));
        return K;
    }

    TSymulator FSim{Flota()};
    quint16 FPort = 0;
    QTemporaryDir FDir;
};

} // namespace

// Compares the saved file with the ring taken straight from the simulated supply, so a wrong
// order, a lost record or a damaged cell shows at its own index j.
TEST_F(CliDownload, EventHistoryWrittenAsARegistrationFile)
{
    const QString Plik = FDir.filePath(QStringLiteral("ev.dat"));
    const TWynik W = Uruchom({QStringLiteral("events"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                              QStringLiteral("2"), QStringLiteral("-o"), Plik, QStringLiteral("--name"),
                              QStringLiteral("Zasilacz klatki schodowej B"), QStringLiteral("--group"), QStringLiteral("Hala")});
    ASSERT_EQ(W.Kod, 0) << W.Bledy.toStdString();
    EXPECT_TRUE(W.Wyjscie.contains(QStringLiteral("2048 cells"))) << W.Wyjscie.toStdString();
    // Not a terminal: plain progress lines.
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("events: 0%")));
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("events: 100%")));
    EXPECT_FALSE(W.Bledy.contains(QLatin1Char('\r')));

    const TTablicaRej K = Komorki(Plik);
    // Header, 2048 records, group (1 cell), supply name (2 cells), TCP address (1 cell).
    ASSERT_EQ(K.size(), 1 + 2048 + 1 + 2 + 1);
    const TRejNaglowek N = TRejNaglowek::Czytaj(K[0]);
    EXPECT_EQ(N.TypRej, krHistLcdPP);
    EXPECT_EQ(N.SekKorekta, 120);
    EXPECT_EQ(N.TcpPort, FPort);
    EXPECT_EQ(N.AdresRS, 2);
    QList<QByteArray> Ring;
    int Najnowszy = 0;
    // Slots are copied in ring order, 0 to 2047, along with the index of the newest one, which is
    // needed to turn that order into newest first.
    FSim.NaUrzadzeniu(0, 2, [&](TSymZasilacz *z) {
        Najnowszy = z->NajnowszyZdarz();
        for (int i = 0; i < 2048; ++i)
            Ring << z->RekordZdarz(i);
    });
    for (int j = 1; j <= 2048; ++j) {
        ASSERT_EQ(K[j].TypPola(), krHistLcdPP) << j;
        // Cell j holds the j-th newest record. With Najnowszy = 951, j = 1 is slot 951, j = 952 is
        // slot 0 and j = 953 wraps to 2047; adding 2048 keeps the left side of % from going
        // negative. mid(2) skips the two bytes that a cell has in front of the ring record.
        ASSERT_EQ(K[j].DoBajtow().mid(2), Ring[(Najnowszy - j + 1 + 2048) % 2048]) << j;
    }
    for (const TRej &R : K)
        EXPECT_TRUE(R.CrcPoprawne());
    EXPECT_EQ(K[2049].TypPola(), krNazwaGrupy);
    EXPECT_EQ(TRejNazwa::Czytaj(K[2049]).Tekst(), "Hala");
    // The 27-character name does not fit one cell, so it is put together from two in file order.
    EXPECT_EQ(TRejNazwa::Czytaj(K[2050]).Tekst() + TRejNazwa::Czytaj(K[2051]).Tekst(), "Zasilacz klatki schodowej B");
    EXPECT_EQ(K[2052].TypPola(), krNazwaAdresu);
    // The address cell carries no port; that is in the header, checked above as TcpPort.
    EXPECT_EQ(TRejNazwa::Czytaj(K[2052]).Tekst(), "127.0.0.1");
}

// Exit codes tell the outcomes apart: 0 for a finished download, 1 for one that failed while
// running, 2 for a command line that was refused.
TEST_F(CliDownload, SupplyWithoutPanelAndFailures)
{
    const QString Plik = FDir.filePath(QStringLiteral("ps.dat"));
    TWynik W = Uruchom({QStringLiteral("events"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                        QStringLiteral("3"), QStringLiteral("-o"), Plik});
    ASSERT_EQ(W.Kod, 0) << W.Bledy.toStdString();
    // Without a panel the events command still succeeds: it reports the missing panel and saves
    // the supply's own history instead, as the header type below shows.
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("no LCD panel at address 3")));
    TTablicaRej K = Komorki(Plik);
    // Header, 30 records and the address; with no --group or --name there are no cells for them.
    ASSERT_EQ(K.size(), 1 + 30 + 1);
    EXPECT_EQ(TRejNaglowek::Czytaj(K[0]).TypRej, krHistPsGARNET);

    // Registration of a supply without panel: the reason, exit 1, no file.
    const QString Brak = FDir.filePath(QStringLiteral("brak.dat"));
    W = Uruchom({QStringLiteral("registration"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                 QStringLiteral("3"), QStringLiteral("-o"), Brak});
    EXPECT_EQ(W.Kod, 1);
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("does not offer this data"))) << W.Bledy.toStdString();
    EXPECT_FALSE(QFile::exists(Brak));

    // Nobody at the address.
    W = Uruchom({QStringLiteral("supply-history"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                 QStringLiteral("9"), QStringLiteral("--timeout"), QStringLiteral("100"), QStringLiteral("--retries"),
                 QStringLiteral("0"), QStringLiteral("-o"), Brak});
    EXPECT_EQ(W.Kod, 1);
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("time-out"))) << W.Bledy.toStdString();

    // A file that cannot be written leaves the earlier one as it was.
    W = Uruchom({QStringLiteral("supply-history"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                 QStringLiteral("3"), QStringLiteral("-o"), FDir.filePath(QStringLiteral("nie/ma/takiego.dat"))});
    EXPECT_EQ(W.Kod, 1);
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("cannot write")));

    // Bad command lines.
    EXPECT_EQ(Uruchom({QStringLiteral("everything"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                       QStringLiteral("3"), QStringLiteral("-o"), Plik}).Kod, 2);
    EXPECT_EQ(Uruchom({QStringLiteral("events"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                       QStringLiteral("3")}).Kod, 2);
    EXPECT_EQ(Uruchom({QStringLiteral("events"), QStringLiteral("--address"), QStringLiteral("3"), QStringLiteral("-o"), Plik}).Kod, 2);
    // 32 is the size of the file from the first run. Two of the refused command lines named it as
    // their target, so they must have stopped before opening it.
    EXPECT_EQ(Komorki(Plik).size(), 32); // untouched by the failed runs
}
namespace {

// A download run in the background, so that the test can pull the cable, silence the device
// or press Ctrl+C while it goes on.
class CliDownloadPrzerwy : public CliDownload
{
protected:
    void SetUp() override
    {
        CliDownload::SetUp();
        // Slow enough (each memory read held back) that the download is caught in the middle.
        TSymUsterka u;
        u.OpoznienieMs = 15;
        FSim.UstawUsterke(0, 2, u);
        // The ring is copied once, before any download, and SprawdzRekordy compares each file with
        // this copy, so the simulated events must not change during a test.
        FSim.NaUrzadzeniu(0, 2, [&](TSymZasilacz *z) {
            FNajnowszy = z->NajnowszyZdarz();
            for (int i = 0; i < 2048; ++i)
                FRing << z->RekordZdarz(i);
        });
    }
    void Start(const QStringList &ADodatkowe)
    {
        QStringList a{QStringLiteral("download"), QStringLiteral("events"), QStringLiteral("--tcp"), Tcp(),
                      QStringLiteral("--address"), QStringLiteral("2"), QStringLiteral("-o"), Plik()};
        FProces.start(QStringLiteral(VANTREL_CLI_EXE), a + ADodatkowe);
        // Closing the input gives the tool end of file at once if it reads standard input, so it
        // cannot hang there.
        FProces.closeWriteChannel();
        ASSERT_TRUE(FProces.waitForStarted(10000));
    }
    // Progress lines come every 10 %.
    bool Doszlo(int AProcent)
    {
        // The wait also ends when the process exits, and the result is then false, so a tool that
        // fails early is reported at once and not after 60 s.
        return TestWspolne::CzekajAz([&] {
            // Reading takes the text out of the process, so it is gathered in FBledy; a progress
            // line that arrives in two pieces is still found, and Koniec adds the rest.
            FBledy += QString::fromUtf8(FProces.readAllStandardError());
            return FBledy.contains(QStringLiteral("events: %1%").arg(AProcent))
                   || FProces.state() == QProcess::NotRunning;
        }, 60000) && FProces.state() != QProcess::NotRunning;
    }
    // Waits for the process to end first, because the exit code means nothing while it runs.
    TWynik Koniec()
    {
        EXPECT_TRUE(TestWspolne::CzekajAz([&] { return FProces.state() == QProcess::NotRunning; }, 120000));
        FBledy += QString::fromUtf8(FProces.readAllStandardError());
        return {FProces.exitCode(), QString::fromUtf8(FProces.readAllStandardOutput()), FBledy};
    }
    QString Plik() const { return FDir.filePath(QStringLiteral("ev.dat")); }
    // Every record in the file is the device's, newest first, and the cells are sound.
    int SprawdzRekordy()
    {
        const TTablicaRej K = Komorki(Plik());
        EXPECT_GE(K.size(), 1);
        // Leaves before K[0] is touched when the file has no cells; -1 also fails the callers'
        // count checks.
        if (K.isEmpty())
            return -1;
        EXPECT_EQ(TRejNaglowek::Czytaj(K[0]).TypRej, krHistLcdPP);
        // Starts after the header and stops at the first cell of another type, such as the
        // address, so j - 1 is the number of records.
        int j = 1;
        for (; j < K.size() && K[j].TypPola() == krHistLcdPP; ++j)
            EXPECT_EQ(K[j].DoBajtow().mid(2), FRing[(FNajnowszy - j + 1 + 2048) % 2048]) << j;
        for (const TRej &R : K)
            EXPECT_TRUE(R.CrcPoprawne());
        return j - 1;
    }

    QProcess FProces;
    QString FBledy;
    QList<QByteArray> FRing;
    int FNajnowszy = 0;
};

} // namespace

// -o is tried before the device is asked: a folder or a missing folder fails at once.
TEST_F(CliDownload, TargetIsCheckedBeforeTheDownload)
{
    for (const QString &Cel : {FDir.path(), FDir.filePath(QStringLiteral("nie/ma.dat"))}) {
        SCOPED_TRACE(Cel.toStdString());
        const TWynik W = Uruchom({QStringLiteral("events"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                                  QStringLiteral("2"), QStringLiteral("-o"), Cel});
        EXPECT_EQ(W.Kod, 1);
        EXPECT_TRUE(W.Bledy.contains(QStringLiteral("cannot write"))) << W.Bledy.toStdString();
        EXPECT_FALSE(W.Bledy.contains(QStringLiteral("events:"))) << "the download ran first: " << W.Bledy.toStdString();
    }
    // Counted over both targets: no request reached the line, so the refusal came before any
    // traffic.
    EXPECT_EQ(FSim.Obsluzone(0), 0u);
}

// A download that ends early (the cable stays out, the device stays silent past --stall, or the
// user presses Ctrl+C) keeps the header and every record fetched so far, says so, exit 1.
TEST_F(CliDownloadPrzerwy, AnEarlyEndKeepsWhatWasFetched)
{
    enum class TPrzerwa { Kabel, Cisza, CtrlC };
    struct Przypadek { const char *Opis; TPrzerwa Przerwa; const char *Przyczyna; };
    const Przypadek Tabela[] = {
        {"cable out for good", TPrzerwa::Kabel, "no progress for 2 s"},
        {"device silent for good", TPrzerwa::Cisza, "no progress for 2 s; first cause: time-out"},
        {"Ctrl+C", TPrzerwa::CtrlC, "interrupted"},
    };
    for (const Przypadek &P : Tabela) {
        SCOPED_TRACE(P.Opis);
        // All rows share one fixture. Progress text left from the previous row would satisfy
        // Doszlo(30) at once, and its file could be mistaken for the new one.
        QFile::remove(Plik());
        FBledy.clear();
        // The time-out is well below the 2 s stall limit, so the silent device gives a time-out
        // before the stall limit ends the run, and the message can name it as the first cause.
        Start({QStringLiteral("--stall"), QStringLiteral("2"), QStringLiteral("--timeout"), QStringLiteral("300")});
        ASSERT_TRUE(Doszlo(30)) << FBledy.toStdString();
        switch (P.Przerwa) {
        // With 0 as the second argument the cable stays out until Podlacz; the test further down
        // passes 3 to have it back after 3 s.
        case TPrzerwa::Kabel: FSim.Zerwij(0, 0); break;
        case TPrzerwa::Cisza: {
            TSymUsterka u;
            u.Cisza = true;
            FSim.UstawUsterke(0, 2, u);
            break;
        }
        // The signal goes to the tool's process alone, so the test itself keeps running.
        case TPrzerwa::CtrlC: ::kill(pid_t(FProces.processId()), SIGINT); break;
        }
        const TWynik W = Koniec();
        EXPECT_EQ(W.Kod, 1) << W.Bledy.toStdString();
        EXPECT_TRUE(W.Bledy.contains(QString::fromUtf8(P.Przyczyna))) << W.Bledy.toStdString();
        EXPECT_TRUE(W.Bledy.contains(QStringLiteral("records fetched so far were written to ") + Plik()))
            << W.Bledy.toStdString();
        const int n = SprawdzRekordy();
        // Progress had reached 30 %, so at least 2048 * 3 / 10 = 614 records must be in the file;
        // fewer than 2048 proves that the run was cut short.
        EXPECT_GE(n, 2048 * 3 / 10);
        EXPECT_LT(n, 2048);
        EXPECT_TRUE(W.Bledy.contains(QStringLiteral("the header and the %1 records").arg(n))) << W.Bledy.toStdString();
        // The simulator serves the next row too, so the cable goes back in and a fresh fault
        // setting with just the delay replaces the silence.
        FSim.Podlacz(0);
        TSymUsterka u;
        u.OpoznienieMs = 15;
        FSim.UstawUsterke(0, 2, u);
    }
}

// Within --stall a pulled cable or a silent device is ridden out and the download completes.
TEST_F(CliDownloadPrzerwy, APullOrSilenceWithinTheStallLimitIsRiddenOut)
{
    enum class TPrzerwa { Kabel, Cisza };
    const std::pair<const char *, TPrzerwa> Tabela[] = {{"cable out 3 s", TPrzerwa::Kabel},
                                                        {"device silent 5 s", TPrzerwa::Cisza}};
    for (const auto &[Opis, Przerwa] : Tabela) {
        SCOPED_TRACE(Opis);
        QFile::remove(Plik());
        FBledy.clear();
        // The limit of 60 s is far above both breaks, 3 s and 5 s, so neither may end the
        // download.
        Start({QStringLiteral("--stall"), QStringLiteral("60")});
        ASSERT_TRUE(Doszlo(30)) << FBledy.toStdString();
        if (Przerwa == TPrzerwa::Kabel) {
            FSim.Zerwij(0, 3);
        } else {
            TSymUsterka u;
            u.Cisza = true;
            FSim.UstawUsterke(0, 2, u);
            QElapsedTimer t;
            t.start();
            // Used as a plain pause: the condition turns true after 5 s, and 10 s is just the
            // upper bound.
            TestWspolne::CzekajAz([&] { return t.elapsed() >= 5000; }, 10000);
            // The same u is sent again, so the silence has to be cleared by hand; otherwise the
            // device would stay silent until the stall limit.
            u.Cisza = false;
            u.OpoznienieMs = 15;
            FSim.UstawUsterke(0, 2, u);
        }
        const TWynik W = Koniec();
        ASSERT_EQ(W.Kod, 0) << W.Bledy.toStdString();
        EXPECT_TRUE(W.Wyjscie.contains(QStringLiteral("2048 cells"))) << W.Wyjscie.toStdString();
        // All 2048 records in their right places show that the reads repeated after the break
        // neither skipped nor doubled a record.
        EXPECT_EQ(SprawdzRekordy(), 2048);
    }
}
#endif
