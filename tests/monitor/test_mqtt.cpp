// The MQTT side against Debian's mosquitto broker and mosquitto_sub.
#include "Mqtt.h"
#include "SerweryTestowe.h"

#include "CzekajAz.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TMigawkaZasilacza Zasilacz()
{
    TMigawkaZasilacza z;
    z.Grupa = QStringLiteral("Budynek 2/3 + piwnica");
    z.Nazwa = QStringLiteral("EMBER #1 zażółć");
    z.Adres = 5;
    z.Lacze = QStringLiteral("tcp://127.0.0.1:2101");
    z.Odczytany = true;
    z.Aktualne = true;
    z.WiekDanych = 0.5;
    z.Podglad.TypZasilacza = tzEMBER;
    z.Podglad.WejAC = true;
    z.Podglad.Uaku = 27.25f;
    return z;
}

QString Sciezka(const QString &AWitryna)
{
    return QStringLiteral("vantrel/%1/Budynek 2%2F3 %2B piwnica/EMBER %231 zażółć").arg(AWitryna).replace(u' ', QStringLiteral("%20"));
}

} // namespace

TEST(Mqtt, TopicPartsAreEscapedAndReversible)
{
    struct TPrzypadek { QString Wejscie; QString Wynik; };
    const TPrzypadek przypadki[] = {
        {QStringLiteral("Hala"), QStringLiteral("Hala")},
        {QStringLiteral("a/b"), QStringLiteral("a%2Fb")},
        {QStringLiteral("+#"), QStringLiteral("%2B%23")},
        {QStringLiteral("50% zapas"), QStringLiteral("50%25%20zapas")},
        {QStringLiteral("zażółć"), QStringLiteral("zażółć")},
        {QString(), QStringLiteral("~")},
        {QStringLiteral("~"), QStringLiteral("%7E")},
        {QStringLiteral("a\nb"), QStringLiteral("a%0Ab")},
    };
    for (const TPrzypadek &p : przypadki) {
        const QString w = TMqtt::CzescTematu(p.Wejscie);
        EXPECT_EQ(w, p.Wynik) << p.Wejscie.toStdString();
        EXPECT_FALSE(w.contains(u'/') || w.contains(u'+') || w.contains(u'#')) << w.toStdString();
        if (p.Wejscie != QLatin1String("~") && !p.Wejscie.isEmpty()) {
            EXPECT_EQ(QUrl::fromPercentEncoding(w.toUtf8()), p.Wejscie);
        }
    }
}

TEST(Mqtt, BrokerAddressesAndCredentials)
{
    struct TPrzypadek { const char *Adres; bool Ok; const char *Host; quint16 Port; bool Tls; };
    const TPrzypadek przypadki[] = {
        {"mqtt://127.0.0.1", true, "127.0.0.1", 1883, false},
        {"mqtt://broker.local:1884", true, "broker.local", 1884, false},
        {"mqtts://broker.local", true, "broker.local", 8883, true},
        {"mqtt://user:secret@broker.local", false, "", 0, false},
        {"http://broker.local", false, "", 0, false},
        {"mqtt://broker.local/topic", false, "", 0, false},
        {"broker.local", false, "", 0, false},
    };
    for (const TPrzypadek &p : przypadki) {
        TMqtt::TUstawienia u;
        QString blad;
        ASSERT_EQ(TMqtt::Parsuj(QString::fromLatin1(p.Adres), u, &blad), p.Ok) << p.Adres;
        if (!p.Ok) {
            EXPECT_FALSE(blad.contains(QLatin1String("secret"))) << "a password is never repeated";
            continue;
        }
        EXPECT_EQ(u.Host, QString::fromLatin1(p.Host));
        EXPECT_EQ(u.Port, p.Port);
        EXPECT_EQ(u.Tls, p.Tls);
    }

    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("mqtt.cred")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("monitor\r\ntajne hasło\r\n");
    f.close();
    TMqtt::TUstawienia u;
    QString blad;
    ASSERT_TRUE(TMqtt::CzytajPoswiadczenia(f.fileName(), u, &blad)) << blad.toStdString();
    EXPECT_EQ(u.Uzytkownik, QStringLiteral("monitor"));
    EXPECT_EQ(u.Haslo, QStringLiteral("tajne hasło"));
    EXPECT_FALSE(TMqtt::CzytajPoswiadczenia(dir.filePath(QStringLiteral("brak")), u, &blad));
}

TEST(Mqtt, RetainedStateEventsAndOnlineOfflineOnARealBroker)
{
    TestSerwery::TMosquitto broker;
    QString blad;
    if (!broker.Start(&blad))
        GTEST_SKIP() << blad.toStdString();

    TMqtt::TUstawienia u;
    u.Host = QStringLiteral("127.0.0.1");
    u.Port = broker.Port();
    u.Witryna = QStringLiteral("zakład/1");
    u.HomeAssistant = true;
    TMqtt mqtt(u);
    ASSERT_TRUE(mqtt.Start(&blad)) << blad.toStdString();
    ASSERT_TRUE(TestWspolne::CzekajAz([&] { return mqtt.Polaczony(); }, 10000));

    const TMigawkaZasilacza z = Zasilacz();
    const QDateTime t = QDateTime::fromString(QStringLiteral("2026-12-21T10:00:00Z"), Qt::ISODate);
    mqtt.Stan(z, t);
    const QString stan = Sciezka(QStringLiteral("zakład%2F1")) + QStringLiteral("/state");
    EXPECT_EQ(mqtt.TematZasilacza(z) + QStringLiteral("/state"), stan);

    // A subscriber that comes later still gets the retained state.
    TestSerwery::TSubskrybent sub;
    ASSERT_TRUE(sub.Start(broker.Port(), QStringLiteral("#"), &blad)) << blad.toStdString();
    ASSERT_TRUE(sub.CzekajNa(stan + u' ', 10000)) << sub.Linie().join(u'\n').toStdString();
    ASSERT_TRUE(sub.CzekajNa(QStringLiteral("vantrel/zakład%2F1/status online"), 10000));
    ASSERT_TRUE(sub.CzekajNa(QStringLiteral("homeassistant/sensor/vantrel_"), 10000));
    QJsonObject o;
    for (const QString &l : sub.Linie())
        if (l.startsWith(stan + u' '))
            o = QJsonDocument::fromJson(l.mid(stan.size() + 1).toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("name")).toString(), z.Nazwa);
    EXPECT_EQ(o.value(QStringLiteral("time")).toString(), QStringLiteral("2026-12-21T10:00:00Z"));
    EXPECT_DOUBLE_EQ(o.value(QStringLiteral("values")).toObject().value(QStringLiteral("battery_volts")).toDouble(), 27.25);
    EXPECT_TRUE(o.value(QStringLiteral("flags")).toObject().value(QStringLiteral("mains")).toBool());

    mqtt.Zdarzenie(z, QStringLiteral("mains"), QStringLiteral("1"), QStringLiteral("0"), t);
    ASSERT_TRUE(sub.CzekajNa(Sciezka(QStringLiteral("zakład%2F1")) + QStringLiteral("/event {"), 10000));

    mqtt.Zatrzymaj();
    EXPECT_TRUE(sub.CzekajNa(QStringLiteral("vantrel/zakład%2F1/status offline"), 10000));
}

TEST(Mqtt, ReconnectsToABrokerThatCameBackAndSendsTheStateAgain)
{
    auto broker = std::make_unique<TestSerwery::TMosquitto>();
    QString blad;
    if (!broker->Start(&blad))
        GTEST_SKIP() << blad.toStdString();
    const quint16 port = broker->Port();

    TMqtt::TUstawienia u;
    u.Host = QStringLiteral("127.0.0.1");
    u.Port = port;
    u.Witryna = QStringLiteral("s");
    TMqtt mqtt(u);
    QStringList komunikaty;
    QObject::connect(&mqtt, &TMqtt::Komunikat, [&](const QString &k) { komunikaty << k; });
    ASSERT_TRUE(mqtt.Start(&blad));
    ASSERT_TRUE(TestWspolne::CzekajAz([&] { return mqtt.Polaczony(); }, 10000));
    mqtt.Stan(Zasilacz(), QDateTime::currentDateTimeUtc());

    broker->Zatrzymaj();
    ASSERT_TRUE(TestWspolne::CzekajAz([&] { return !mqtt.Polaczony(); }, 10000));
    // Meanwhile the monitor goes on publishing into the void without blocking.
    mqtt.Stan(Zasilacz(), QDateTime::currentDateTimeUtc());

    // A new broker on the same port, without the old one's memory.
    QFile konf(QDir::temp().filePath(QStringLiteral("vantrel-test-mosq-%1.conf").arg(QCoreApplication::applicationPid())));
    ASSERT_TRUE(konf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    konf.write(QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\npersistence false\n").arg(port).toUtf8());
    konf.close();
    QProcess drugi;
    drugi.start(TestSerwery::Program(QStringLiteral("mosquitto")), {QStringLiteral("-c"), konf.fileName()});
    ASSERT_TRUE(drugi.waitForStarted());
    ASSERT_TRUE(TestSerwery::CzekajNaPort(port, 10000));
    ASSERT_TRUE(TestWspolne::CzekajAz([&] { return mqtt.Polaczony(); }, 90000));
    TestSerwery::TSubskrybent sub;
    ASSERT_TRUE(sub.Start(port, QStringLiteral("vantrel/#"), &blad));
    EXPECT_TRUE(sub.CzekajNa(QStringLiteral("/state {"), 10000)) << sub.Linie().join(u'\n').toStdString();
    EXPECT_TRUE(TestWspolne::CzekajAz([&] { return komunikaty.join(u'\n').contains(QLatin1String("lost")); }, 5000))
        << komunikaty.join(u'\n').toStdString();
    mqtt.Zatrzymaj();
    drugi.terminate();
    drugi.waitForFinished(5000);
    konf.remove();
}

// Run in a child process by the test below: connects and waits to be killed.
TEST(MqttDziecko, ConnectsAndWaits)
{
    const QByteArray port = qgetenv("VANTREL_TEST_MQTT_PORT");
    if (port.isEmpty())
        GTEST_SKIP() << "only as a child of LastWillSaysOfflineWhenTheMonitorIsKilled";
    TMqtt::TUstawienia u;
    u.Host = QStringLiteral("127.0.0.1");
    u.Port = static_cast<quint16>(port.toUInt());
    u.Witryna = QStringLiteral("wola");
    u.KeepAlive = 5;
    TMqtt mqtt(u);
    QString blad;
    ASSERT_TRUE(mqtt.Start(&blad));
    TestWspolne::CzekajAz([] { return false; }, 60000);
}

TEST(Mqtt, LastWillSaysOfflineWhenTheMonitorIsKilled)
{
    TestSerwery::TMosquitto broker;
    QString blad;
    if (!broker.Start(&blad))
        GTEST_SKIP() << blad.toStdString();
    TestSerwery::TSubskrybent sub;
    ASSERT_TRUE(sub.Start(broker.Port(), QStringLiteral("vantrel/wola/status"), &blad));

    QProcess dziecko;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VANTREL_TEST_MQTT_PORT"), QString::number(broker.Port()));
    dziecko.setProcessEnvironment(env);
    dziecko.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=MqttDziecko.ConnectsAndWaits")});
    ASSERT_TRUE(dziecko.waitForStarted());
    ASSERT_TRUE(sub.CzekajNa(QStringLiteral("vantrel/wola/status online"), 20000)) << sub.Linie().join(u'\n').toStdString();
    dziecko.kill();
    dziecko.waitForFinished(5000);
    // The broker notices the dead connection by its closed socket, well before the keep-alive.
    EXPECT_TRUE(sub.CzekajNa(QStringLiteral("vantrel/wola/status offline"), 20000)) << sub.Linie().join(u'\n').toStdString();
}
