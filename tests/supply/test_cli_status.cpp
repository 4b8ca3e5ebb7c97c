// vantrel-cli status against the simulator's demo fleet over TCP.
#include "Symulator.h"
#include "UruchomProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the command-line program as a child process against a simulator living in the test process,
// and checks its exit status, printed lines and error text. Uruchom handles commands that end by
// themselves and returns a TWynik; watching commands do not end, so they are read piecemeal from a
// running process, mostly through TObserwator. The CliStatus tests share one simulator whose lines
// A and B listen on PortA and PortB, while CliStatusNowe builds a new one for each round. Across
// the tests, status 0 stands for a healthy supply, 1 for a failed connection, 2 for a bad call and
// 3 for a supply in trouble or silent.
struct TWynik
{
    // Stays -1 when the program did not finish, a value none of the tests expects, so a hung
    // command cannot pass as an exit status.
    int Kod = -1;
    QStringList Linie;
    QString Bledy;
};

QString Cli()
{
    return TestWspolne::SciezkaCli();
}

// Splitting keeps empty parts, so output ending in a line feed leaves an empty last element. The
// tests therefore look lines up with contains or filter and do not count on Linie.size().
TWynik Uruchom(const QStringList &AArgumenty, int AMs = 30000, const QProcessEnvironment &AEnv = {})
{
    const TestWspolne::TWynikProgramu r = TestWspolne::UruchomProgram(Cli(), AArgumenty, AMs, AEnv);
    TWynik w;
    // Whatever was printed before the time ran out is dropped; only this text reaches the failure
    // message of the test.
    if (!r.Skonczyl) {
        w.Bledy = QStringLiteral("did not finish");
        return w;
    }
    w.Kod = r.Kod;
    w.Linie = QString::fromUtf8(r.Wyjscie).split(QLatin1Char('\n'));
    w.Bledy = QString::fromUtf8(r.Bledy);
    return w;
}

class CliStatus : public ::testing::Test
{
protected:
    // Runs once before the first CliStatus test. The ports set in the demo configuration are
    // overridden, through a reference so that k itself changes, and the tests use the ports
    // StartTcp returns.
    static void SetUpTestSuite()
    {
        TSymKonfig k = TSymKonfig::Demo();
        for (auto &l : k.Linie)
            l.TcpPort = -1;
        Sym = new TSymulator(k);
        PortA = Sym->StartTcp(0, Sym->Linia("A"));
        PortB = Sym->StartTcp(0, Sym->Linia("B"));
    }
    static void TearDownTestSuite()
    {
        delete Sym;
        Sym = nullptr;
    }
    // A fatal failure here keeps the test body from running, so a missing program or a line that
    // got no port is reported as such and not as a wrong status.
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(Cli()).isExecutable()) << Cli().toStdString();
        ASSERT_NE(PortA, 0);
        ASSERT_NE(PortB, 0);
    }
    static QString Tcp(quint16 APort) { return QStringLiteral("127.0.0.1:%1").arg(APort); }

    static inline TSymulator *Sym = nullptr;
    static inline quint16 PortA = 0, PortB = 0;
};

} // namespace

TEST_F(CliStatus, KazdeUrzadzenieFlotyDemo)
{
    // Address 1 is on both lines with different ratings, 27.6V / 5A on A and 13.8V / 2A on B, so a
    // command that reached the wrong port would show up.
    struct { bool A; int Adres; const char *Rodzina; const char *Mutacja; const char *Tabliczka; const char *Wersja; const char *Lcd; } przypadki[] = {
        {true, 1, "GARNET", "Std", "27.6V / 5A", "Zasilacz v2.3, Pulpit v1.4", "1"},
        {true, 2, "EMBER", "SterWy", "27.6V / 3A", "Zasilacz v2.0, Pulpit v2.1", "1"},
        {true, 3, "EMBERa", "Std", "27.6V / 5A", "Zasilacz v1.6, Pulpit v1.2", "1"},
        {false, 1, "GARNET", "Std", "13.8V / 2A", "Zasilacz v1.8", "0"},
        {false, 4, "QUILL", "Std", "27.6V / 2A", "Zasilacz v1.1", "0"},
        {false, 5, "TAVOR", "48V", "48V / 2A", "Zasilacz v1.2, Pulpit v1.5", "1"},
        {false, 6, "BRISK", "Std", "27.6V / 1A", "Zasilacz v1.0", "0"},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(QStringLiteral("%1:%2").arg(c.A ? "A" : "B").arg(c.Adres).toStdString());
        const TWynik w = Uruchom({"status", "--tcp", Tcp(c.A ? PortA : PortB), "--address", QString::number(c.Adres)});
        // The demo's BRISK runs on its battery: a supply in trouble is exit status 3.
        const bool problem = w.Linie.contains(QStringLiteral("WejAC 0")) || !w.Linie.contains(QStringLiteral("BladAlarm 0x00000000"));
        // The expected status is worked out from the printed lines, which ties the exit status to
        // the output. The next check pins which device may be in trouble: address 6 on line B and
        // no other.
        ASSERT_EQ(w.Kod, problem ? 3 : 0) << w.Bledy.toStdString();
        EXPECT_EQ(problem, !c.A && c.Adres == 6);
        // contains compares whole lines. For address 1 on line B the version line must be exactly
        // "Wersja Zasilacz v1.8", so a panel version added to a supply without a panel would fail.
        EXPECT_TRUE(w.Linie.contains(QStringLiteral("TypZasilacza ") + c.Rodzina)) << w.Linie.join('\n').toStdString();
        EXPECT_TRUE(w.Linie.contains(QStringLiteral("Mutacja ") + c.Mutacja));
        EXPECT_TRUE(w.Linie.contains(QStringLiteral("Tabliczka ") + c.Tabliczka));
        EXPECT_TRUE(w.Linie.contains(QStringLiteral("Wersja ") + c.Wersja));
        EXPECT_TRUE(w.Linie.contains(QStringLiteral("JestLCD ") + c.Lcd));
        // The anchors ask for eight upper-case hex digits and nothing after them; a count of one
        // also shows that a status without --watch prints a single preview.
        EXPECT_EQ(w.Linie.filter(QRegularExpression("^BladAlarm 0x[0-9A-F]{8}$")).size(), 1);
        EXPECT_EQ(w.Linie.filter(QRegularExpression("^WejAC [01]$")).size(), 1);
    }
}

TEST_F(CliStatus, BrakOdpowiedzi)
{
    const TWynik w = Uruchom({"status", "--tcp", Tcp(PortA), "--address", "9", "--timeout", "200", "--retries", "1"});
    // A supply that does not answer is news for a script (3), not a failed command (1).
    EXPECT_EQ(w.Kod, 3);
    EXPECT_TRUE(w.Bledy.contains("time-out: no reply from address 9")) << w.Bledy.toStdString();
    // Splitting empty output gives one empty string, so the lines are joined and trimmed: blank
    // lines pass, printed text does not.
    EXPECT_EQ(w.Linie.join(QString()).trimmed(), QString());
}

TEST_F(CliStatus, ZleWywolanie)
{
    struct { QStringList Argumenty; const char *Komunikat; } przypadki[] = {
        {{"status", "--tcp", "127.0.0.1:1"}, "--address"},
        {{"status", "--tcp", "127.0.0.1:1", "--address", "248"}, "--address"},
        {{"status", "--tcp", "127.0.0.1:1", "--address", "1", "--watch", "0"}, "--watch"},
        {{"status", "--address", "1"}, "--tcp"},
    };
    for (const auto &c : przypadki) {
        const TWynik w = Uruchom(c.Argumenty);
        EXPECT_EQ(w.Kod, 2) << c.Argumenty.join(' ').toStdString();
        EXPECT_TRUE(w.Bledy.contains(c.Komunikat)) << w.Bledy.toStdString();
    }
}

TEST_F(CliStatus, Obserwacja)
{
    // Declared before the process so that it is destroyed after it: the directory must exist as
    // long as the program runs in it.
    QTemporaryDir dom;
    QProcess p;
    p.setProcessEnvironment(TestWspolne::SrodowiskoOdizolowane(dom.path()));
    p.start(Cli(), {"status", "--tcp", Tcp(PortA), "--address", "2", "--watch", "0.2"});
    ASSERT_TRUE(p.waitForStarted(5000));
    QByteArray wyjscie;
    QElapsedTimer t;
    t.start();
    // Counts over everything read so far, because a read may end in the middle of a line; a header
    // cut in two is counted once its rest has arrived. The short waits let the 20 s limit be
    // checked even when nothing comes.
    while (wyjscie.count("TypZasilacza ") < 3 && t.elapsed() < 20000) {
        p.waitForReadyRead(200);
        wyjscie += p.readAllStandardOutput();
    }
    p.kill();
    p.waitForFinished(5000);
    const QList<QByteArray> bloki = wyjscie.split('\n');
    EXPECT_GE(wyjscie.count("TypZasilacza EMBER"), 3) << wyjscie.toStdString();
    // A blank line separates previews, so three previews hold two separators.
    EXPECT_GE(wyjscie.count("\n\nTypZasilacza "), 2);
    EXPECT_FALSE(bloki.isEmpty());
}

// Previews printed so far by a watching status, read as they come.
class TObserwator
{
public:
    // The child inherits the environment without VANTREL_PORT_MAP, so a map set on the test
    // machine does not reach it. The environment must be set before start. A program that fails to
    // start is noticed in Czekaj, which then returns false without waiting.
    explicit TObserwator(const QStringList &AArgumenty)
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("VANTREL_PORT_MAP"));
        FP.setProcessEnvironment(e);
        FP.start(Cli(), AArgumenty);
        FP.waitForStarted(5000);
    }
    ~TObserwator()
    {
        FP.kill();
        FP.waitForFinished(5000);
    }
    // Waits until APodgladow previews were printed in all, or the command ended.
    bool Czekaj(int APodgladow, int AMs)
    {
        QElapsedTimer t;
        t.start();
        while (Podgladow() < APodgladow && FP.state() != QProcess::NotRunning && t.elapsed() < AMs) {
            FP.waitForReadyRead(100);
            FWyjscie += FP.readAllStandardOutput();
            FBledy += FP.readAllStandardError();
        }
        // Picks up what the command wrote just before it ended. The result depends on the count
        // alone, so a command that printed enough and then ended still gives true; Dziala tells
        // the two apart.
        FWyjscie += FP.readAllStandardOutput();
        FBledy += FP.readAllStandardError();
        return Podgladow() >= APodgladow;
    }
    int Podgladow() const { return int(FWyjscie.count("TypZasilacza ")); }
    bool Dziala() const { return FP.state() != QProcess::NotRunning; }
    std::string Opis() const { return (FBledy + "\n" + FWyjscie.right(300)).toStdString(); }

private:
    QProcess FP;
    QByteArray FWyjscie, FBledy;
};

// Watching rides out a cable pull shorter than its stated limit (--retries 10 at 1 s each) and
// goes on printing once the converter is back.
TEST_F(CliStatus, WatchingRidesOutACablePull)
{
    TObserwator o({"status", "--tcp", Tcp(PortB), "--address", "1", "--watch", "1", "--retries", "10"});
    ASSERT_TRUE(o.Czekaj(2, 30000)) << o.Opis();
    Sym->Zerwij(Sym->Linia("B"), 3);
    // Czekaj counts from the start of the command, so the goal is the total so far plus three:
    // with 2 previews read, it waits for 5.
    const int przed = o.Podgladow();
    EXPECT_TRUE(o.Czekaj(przed + 3, 60000)) << o.Opis();
    EXPECT_TRUE(o.Dziala()) << o.Opis();
}

// The first preview is printed as soon as it is read, not after the watch period.
TEST_F(CliStatus, WatchPrintsTheFirstPreviewAtOnce)
{
    // The period of 3600 far outlasts the 60 s wait, so a first preview held back for one period
    // could not arrive in time.
    TObserwator o({"status", "--tcp", Tcp(PortA), "--address", "2", "--watch", "3600"});
    EXPECT_TRUE(o.Czekaj(1, 60000)) << o.Opis();
    EXPECT_TRUE(o.Dziala()) << o.Opis();
}

// Right after a device appears, the printed preview's panel block is one the reply carried:
// never the zeros of a supply-block-only reply under JestLCD 1.
TEST(CliStatusNowe, PanelBlockComesFromAReplyThatCarriedIt)
{
    // Each round needs a simulator nobody has read yet; the one shared by the CliStatus tests
    // would already have been asked by earlier commands.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        TSymKonfig k = TSymKonfig::Demo();
        for (auto &l : k.Linie)
            l.TcpPort = -1;
        TSymulator sim(k);
        const quint16 port = sim.StartTcp(0, sim.Linia("A"));
        ASSERT_NE(port, 0);
        const TWynik w = Uruchom({"status", "--tcp", QStringLiteral("127.0.0.1:%1").arg(port), "--address", "1"});
        ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
        // Checked first because the panel lines below mean something only when the preview claims
        // a panel.
        ASSERT_TRUE(w.Linie.contains(QStringLiteral("JestLCD 1"))) << w.Linie.join('\n').toStdString();
        EXPECT_FALSE(w.Linie.contains(QStringLiteral("WersjaLCD 0"))) << w.Linie.join('\n').toStdString();
        // filter matches part of a line, so a zero date is found whatever follows it; the
        // WersjaLCD check above compares the whole line.
        EXPECT_TRUE(w.Linie.filter(QStringLiteral("ZegarPulpitu 2000-00-00")).isEmpty()) << w.Linie.join('\n').toStdString();
    }
}

// Failure texts: the socket error in words on one line, a --device path named as the path with
// the reason even under the automatic rate, and a faulty VANTREL_PORT_MAP named by its entry
// and only for serial connections.
TEST_F(CliStatus, FailureTextsNameTheirCause)
{
    // The first entry is well formed and the second is not, so the message has to quote the second
    // one and not the whole map.
    QProcessEnvironment zlaMapa;
    zlaMapa.insert(QStringLiteral("VANTREL_PORT_MAP"), QStringLiteral("COM3=/dev/ttyUSB0,COMX=/dev/b"));
    // The process id keeps the name apart from that of another test run going on at the same time.
    const QString brak = QDir::temp().filePath(QStringLiteral("vantrel-brak-portu-%1").arg(QCoreApplication::applicationPid()));
    // Jest lists texts the error output must hold, Nie those it must not. The link's two-line
    // "Socket Error # 10061", "Connection refused." has to come out joined by a colon, and "\r" in
    // Nie catches a break left inside. The last two rows share the faulty map: the serial one ends
    // in 2, the TCP one in 0 without a word about it.
    struct { QStringList Argumenty; QProcessEnvironment Env; int Kod; QStringList Jest, Nie; } przypadki[] = {
        {{"status", "--tcp", "127.0.0.1:1", "--address", "1", "--retries", "0"}, {}, 1,
         {"transport error on 127.0.0.1:1: Socket Error # 10061: Connection refused."}, {"\r"}},
        // With the default retries too: the first cause of the failing stretch, not the
        // "connection missing" of the attempts after it.
        {{"status", "--tcp", "127.0.0.1:1", "--address", "1"}, {}, 1,
         {"transport error on 127.0.0.1:1: Socket Error # 10061: Connection refused."}, {"10054", "\r"}},
        {{"status", "--device", brak, "--address", "1"}, {}, 1,
         {"transport error on " + brak, "Port " + brak, "no such device"}, {"COM255", "no preview", "\r"}},
        {{"status", "--device", brak, "--address", "1"}, zlaMapa, 2, {"VANTREL_PORT_MAP", "\"COMX=/dev/b\""}, {}},
        {{"status", "--tcp", Tcp(PortA), "--address", "1"}, zlaMapa, 0, {}, {"VANTREL_PORT_MAP"}},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.Argumenty.join(' ').toStdString());
        const TWynik w = Uruchom(c.Argumenty, 60000, c.Env);
        EXPECT_EQ(w.Kod, c.Kod) << w.Bledy.toStdString();
        for (const QString &t : c.Jest)
            EXPECT_TRUE(w.Bledy.contains(t)) << t.toStdString() << " in: " << w.Bledy.toStdString();
        for (const QString &t : c.Nie)
            EXPECT_FALSE(w.Bledy.contains(t)) << t.toStdString() << " in: " << w.Bledy.toStdString();
    }
}
