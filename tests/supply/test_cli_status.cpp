// vantrel-cli status against the simulator's demo fleet over TCP.
#include "Symulator.h"
#include "UruchomProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct TWynik
{
    int Kod = -1;
    QStringList Linie;
    QString Bledy;
};

QString Cli()
{
    return TestWspolne::SciezkaCli();
}

TWynik Uruchom(const QStringList &AArgumenty, int AMs = 30000)
{
    const TestWspolne::TWynikProgramu r = TestWspolne::UruchomProgram(Cli(), AArgumenty, AMs);
    TWynik w;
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
        ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
        EXPECT_TRUE(w.Linie.contains(QStringLiteral("TypZasilacza ") + c.Rodzina)) << w.Linie.join('\n').toStdString();
        EXPECT_TRUE(w.Linie.contains(QStringLiteral("Mutacja ") + c.Mutacja));
        EXPECT_TRUE(w.Linie.contains(QStringLiteral("Tabliczka ") + c.Tabliczka));
        EXPECT_TRUE(w.Linie.contains(QStringLiteral("Wersja ") + c.Wersja));
        EXPECT_TRUE(w.Linie.contains(QStringLiteral("JestLCD ") + c.Lcd));
        EXPECT_EQ(w.Linie.filter(QRegularExpression("^BladAlarm 0x[0-9A-F]{8}$")).size(), 1);
        EXPECT_EQ(w.Linie.filter(QRegularExpression("^WejAC [01]$")).size(), 1);
    }
}

TEST_F(CliStatus, BrakOdpowiedzi)
{
    const TWynik w = Uruchom({"status", "--tcp", Tcp(PortA), "--address", "9", "--timeout", "200", "--retries", "1"});
    EXPECT_EQ(w.Kod, 1);
    EXPECT_TRUE(w.Bledy.contains("time-out: no reply from address 9")) << w.Bledy.toStdString();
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
    QTemporaryDir dom;
    QProcess p;
    p.setProcessEnvironment(TestWspolne::SrodowiskoOdizolowane(dom.path()));
    p.start(Cli(), {"status", "--tcp", Tcp(PortA), "--address", "2", "--watch", "0.2"});
    ASSERT_TRUE(p.waitForStarted(5000));
    QByteArray wyjscie;
    QElapsedTimer t;
    t.start();
    while (wyjscie.count("TypZasilacza ") < 3 && t.elapsed() < 20000) {
        p.waitForReadyRead(200);
        wyjscie += p.readAllStandardOutput();
    }
    p.kill();
    p.waitForFinished(5000);
    const QList<QByteArray> bloki = wyjscie.split('\n');
    EXPECT_GE(wyjscie.count("TypZasilacza EMBER"), 3) << wyjscie.toStdString();
    EXPECT_GE(wyjscie.count("\n\nTypZasilacza "), 2);
    EXPECT_FALSE(bloki.isEmpty());
}
