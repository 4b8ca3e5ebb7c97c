// vantrel-monitor's exporters as a process, against Debian's real Prometheus server and
// mosquitto broker on loopback, with the simulator's converters in this process.
#include "ProcesMonitora.h"
#include "SerweryTestowe.h"
#include "Symulator.h"

#include <QEventLoop>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

using TestWspolne::CzekajAz;

namespace {

QByteArray Pobierz(quint16 APort, const QString &ASciezka = QStringLiteral("/metrics"))
{
    QNetworkAccessManager siec;
    QNetworkReply *r = siec.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(APort).arg(ASciezka))));
    QEventLoop petla;
    QObject::connect(r, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    QTimer::singleShot(10000, &petla, &QEventLoop::quit);
    petla.exec();
    const QByteArray d = r->isFinished() && r->error() == QNetworkReply::NoError ? r->readAll() : QByteArray();
    r->deleteLater();
    return d;
}

double Wartosc(const QJsonArray &AWynik)
{
    return AWynik.first().toObject().value(QStringLiteral("value")).toArray().at(1).toString().toDouble();
}

class ProcesEksportu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSym = std::make_unique<TSymulator>(TSymKonfig::Demo());
        FPortA = FSym->StartTcp(0, FSym->Linia(QStringLiteral("A")));
        FPortB = FSym->StartTcp(0, FSym->Linia(QStringLiteral("B")));
        ASSERT_NE(FPortA, 0);
        ASSERT_NE(FPortB, 0);
        ASSERT_TRUE(FSym->Polecenie(QStringLiteral("mains A on")).startsWith(QLatin1String("ok")));
    }
    void TearDown() override
    {
        if (HasFailure())
            for (auto *m : {FMon.get(), FMon2.get()})
                if (m)
                    for (const QString &l : m->Wyjscie() + m->Bledy())
                        std::fprintf(stderr, "monitor: %s\n", qPrintable(l));
    }
    // A monitor on its own folder watching AZasilacze, with AOpcje after the workspace.
    std::unique_ptr<TProcesMonitora> Monitor(QTemporaryDir &ADir, const QVector<Ustawienia::TZasilaczUstawien> &AZasilacze,
                                             const QStringList &AOpcje)
    {
        const QString ws = ADir.filePath(QStringLiteral("ws.vtl"));
        EXPECT_TRUE(ZapiszWorkspace(ws, AZasilacze));
        auto m = std::make_unique<TProcesMonitora>(ADir.path());
        EXPECT_TRUE(m->Start(QStringList{QStringLiteral("--workspace"), ws, QStringLiteral("--period"), QStringLiteral("0.5")} + AOpcje));
        return m;
    }
    QVector<Ustawienia::TZasilaczUstawien> LiniaA() const
    {
        return {RekordTcp(QStringLiteral("Hala \"A\" / 1"), QStringLiteral("GARNET+panel #1"), FPortA, 1),
                RekordTcp(QStringLiteral("Hala \"A\" / 1"), QStringLiteral("EMBER 2"), FPortA, 2)};
    }

    std::unique_ptr<TSymulator> FSym;
    quint16 FPortA = 0, FPortB = 0;
    QTemporaryDir FDir, FDir2;
    std::unique_ptr<TProcesMonitora> FMon, FMon2;
};

TEST_F(ProcesEksportu, PrometheusScrapesBatteryVoltageAndSeesTheMainsCut)
{
    const QString promtool = TestSerwery::Program(QStringLiteral("promtool"));
    if (promtool.isEmpty() || TestSerwery::Program(QStringLiteral("prometheus")).isEmpty())
        GTEST_SKIP() << "prometheus is not installed (scripts/deps.sh installs it)";
    const quint16 port = TestSerwery::WolnyPort();
    FMon = Monitor(FDir, LiniaA(), {QStringLiteral("--metrics-listen"), QStringLiteral("127.0.0.1:%1").arg(port)});
    ASSERT_TRUE(TestSerwery::CzekajNaPort(port, 30000));
    // The exposition itself passes promtool once the supplies have data.
    ASSERT_TRUE(CzekajAz([&] { return Pobierz(port).contains("vantrel_supply_battery_volts{"); }, 30000));
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(promtool, {QStringLiteral("check"), QStringLiteral("metrics")});
        ASSERT_TRUE(p.waitForStarted());
        p.write(Pobierz(port));
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().constData();
    }

    TestSerwery::TPrometheus prom;
    QString blad;
    ASSERT_TRUE(prom.Start({{QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("north")}}, &blad)) << blad.toStdString();
    const QString napiecie = QStringLiteral("vantrel_supply_battery_volts{group=\"Hala \\\"A\\\" / 1\",name=\"GARNET+panel #1\"}");
    ASSERT_TRUE(prom.CzekajNa(napiecie, [](const QJsonArray &) { return true; }, 60000));
    const double uaku = FSym->Stan(FSym->Linia(QStringLiteral("A")), 1).Uaku;
    EXPECT_NEAR(Wartosc(prom.Zapytaj(napiecie)), uaku, 1.0);
    const QString siec = QStringLiteral("vantrel_supply_status{flag=\"mains\",name=\"GARNET+panel #1\"}");
    ASSERT_TRUE(prom.CzekajNa(siec, [](const QJsonArray &a) { return Wartosc(a) == 1; }, 60000));
    ASSERT_TRUE(FSym->Polecenie(QStringLiteral("mains A:1 off")).startsWith(QLatin1String("ok")));
    EXPECT_TRUE(prom.CzekajNa(siec, [](const QJsonArray &a) { return Wartosc(a) == 0; }, 60000));
    EXPECT_EQ(Wartosc(prom.Zapytaj(QStringLiteral("vantrel_supply_status{flag=\"mains\",name=\"EMBER 2\"}"))), 1);
}

TEST_F(ProcesEksportu, OnePrometheusQueriesTwoSites)
{
    if (TestSerwery::Program(QStringLiteral("prometheus")).isEmpty())
        GTEST_SKIP() << "prometheus is not installed (scripts/deps.sh installs it)";
    const quint16 p1 = TestSerwery::WolnyPort();
    FMon = Monitor(FDir, LiniaA(), {QStringLiteral("--metrics-listen"), QStringLiteral("127.0.0.1:%1").arg(p1)});
    ASSERT_TRUE(TestSerwery::CzekajNaPort(p1, 30000));
    const quint16 p2 = TestSerwery::WolnyPort();
    FMon2 = Monitor(FDir2, {RekordTcp(QStringLiteral("Południe"), QStringLiteral("QUILL"), FPortB, 4),
                            RekordTcp(QStringLiteral("Południe"), QStringLiteral("TAVOR"), FPortB, 5),
                            RekordTcp(QStringLiteral("Południe"), QStringLiteral("BRISK"), FPortB, 6)},
                    {QStringLiteral("--metrics-listen"), QStringLiteral("127.0.0.1:%1").arg(p2)});
    ASSERT_TRUE(TestSerwery::CzekajNaPort(p2, 30000));
    TestSerwery::TPrometheus prom;
    QString blad;
    ASSERT_TRUE(prom.Start({{QStringLiteral("127.0.0.1:%1").arg(p1), QStringLiteral("north")},
                            {QStringLiteral("127.0.0.1:%1").arg(p2), QStringLiteral("south")}}, &blad))
        << blad.toStdString();
    // One query over both sites.
    ASSERT_TRUE(prom.CzekajNa(QStringLiteral("count by (site) (vantrel_supply_fresh == 1)"),
                              [](const QJsonArray &a) { return a.size() == 2; }, 60000));
    QMap<QString, double> ile;
    for (const QJsonValue &v : prom.Zapytaj(QStringLiteral("count by (site) (vantrel_supply_info)")))
        ile[v.toObject().value(QStringLiteral("metric")).toObject().value(QStringLiteral("site")).toString()] =
            v.toObject().value(QStringLiteral("value")).toArray().at(1).toString().toDouble();
    EXPECT_EQ(ile.value(QStringLiteral("north")), 2);
    EXPECT_EQ(ile.value(QStringLiteral("south")), 3);
}

TEST_F(ProcesEksportu, APortInUseIsAClearErrorAndScrapesSurviveAReload)
{
    QTcpServer zajety;
    ASSERT_TRUE(zajety.listen(QHostAddress::LocalHost, 0));
    FMon = Monitor(FDir, LiniaA(), {QStringLiteral("--metrics-listen"), QStringLiteral("127.0.0.1:%1").arg(zajety.serverPort())});
    EXPECT_EQ(FMon->Zakoncz(0, 15000), 1);
    EXPECT_TRUE(FMon->Linii({QStringLiteral("cannot listen on 127.0.0.1:%1").arg(zajety.serverPort())}, true) > 0)
        << FMon->Bledy().join(u'\n').toStdString();

    const quint16 port = TestSerwery::WolnyPort();
    FMon2 = Monitor(FDir2, LiniaA(), {QStringLiteral("--metrics-listen"), QStringLiteral("127.0.0.1:%1").arg(port)});
    ASSERT_TRUE(CzekajAz([&] { return Pobierz(port).contains("vantrel_supply_fresh{"); }, 30000));
    for (int i = 0; i < 10; ++i) {
        FMon2->Sygnal(SIGHUP);
        EXPECT_TRUE(Pobierz(port).contains("vantrel_build_info")) << i;
    }
    EXPECT_TRUE(CzekajAz([&] { return Pobierz(port).contains("vantrel_workspace_reloads_total 10"); }, 20000));
    EXPECT_EQ(FMon2->Zakoncz(SIGTERM), 0);
}

TEST_F(ProcesEksportu, MqttRetainedStateEventsAndLastWill)
{
    TestSerwery::TMosquitto broker;
    QString blad;
    if (!broker.Start(&blad))
        GTEST_SKIP() << blad.toStdString();
    TestSerwery::TSubskrybent sub;
    ASSERT_TRUE(sub.Start(broker.Port(), QStringLiteral("vantrel/#"), &blad));
    FMon = Monitor(FDir, LiniaA(), {QStringLiteral("--mqtt"), QStringLiteral("mqtt://127.0.0.1:%1").arg(broker.Port()),
                                    QStringLiteral("--site"), QStringLiteral("zakład 1")});
    const QString temat = QStringLiteral("vantrel/zakład%201/Hala%20\"A\"%20%2F%201/GARNET%2Bpanel%20%231");
    ASSERT_TRUE(sub.CzekajNa(QStringLiteral("vantrel/zakład%201/status online"), 30000)) << sub.Linie().join(u'\n').toStdString();
    ASSERT_TRUE(sub.CzekajNa(temat + QStringLiteral("/state {"), 30000)) << sub.Linie().join(u'\n').toStdString();
    // A subscriber that comes later gets the state the broker kept.
    TestSerwery::TSubskrybent pozny;
    ASSERT_TRUE(pozny.Start(broker.Port(), temat + QStringLiteral("/state"), &blad));
    EXPECT_TRUE(pozny.CzekajNa(QStringLiteral("\"fresh\":true"), 30000)) << pozny.Linie().join(u'\n').toStdString();

    ASSERT_TRUE(FSym->Polecenie(QStringLiteral("mains A:1 off")).startsWith(QLatin1String("ok")));
    EXPECT_TRUE(sub.CzekajNa(temat + QStringLiteral("/event {"), 30000)) << sub.Linie().join(u'\n').toStdString();
    EXPECT_TRUE(sub.CzekajNa(QStringLiteral("\"change\":\"mains\""), 30000)) << sub.Linie().join(u'\n').toStdString();

    FMon->Sygnal(SIGKILL);
    EXPECT_TRUE(sub.CzekajNa(QStringLiteral("vantrel/zakład%201/status offline"), 30000)) << sub.Linie().join(u'\n').toStdString();
}

TEST_F(ProcesEksportu, ABrokerThatIsNotThereYetNeverStopsThePolling)
{
    const quint16 port = TestSerwery::WolnyPort();
    FMon = Monitor(FDir, LiniaA(), {QStringLiteral("--mqtt"), QStringLiteral("mqtt://127.0.0.1:%1").arg(port)});
    // Changes are still seen and told while no broker answers.
    ASSERT_TRUE(FMon->CzekajNaLinie({QStringLiteral("GARNET+panel #1"), QStringLiteral("trouble: unknown -> no")}, 30000))
        << FMon->Wyjscie().join(u'\n').toStdString();
    ASSERT_TRUE(FSym->Polecenie(QStringLiteral("mains A:1 off")).startsWith(QLatin1String("ok")));
    EXPECT_TRUE(FMon->CzekajNaLinie({QStringLiteral("mains")}, 30000)) << FMon->Wyjscie().join(u'\n').toStdString();
    EXPECT_EQ(FMon->Proces().state(), QProcess::Running);
    EXPECT_EQ(FMon->Zakoncz(SIGTERM), 0);
}

TEST_F(ProcesEksportu, CredentialsNeverOnTheCommandLine)
{
    FMon = Monitor(FDir, LiniaA(), {QStringLiteral("--mqtt"), QStringLiteral("mqtt://user:secret@127.0.0.1:1883")});
    EXPECT_EQ(FMon->Zakoncz(0, 15000), 2);
    EXPECT_TRUE(FMon->Linii({QStringLiteral("--mqtt-credentials")}, true) > 0) << FMon->Bledy().join(u'\n').toStdString();
    EXPECT_EQ(FMon->Linii({QStringLiteral("secret")}, true), 0);
}

} // namespace
