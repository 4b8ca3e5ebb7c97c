/*
 * Starts real servers and an MQTT subscriber as child processes and lets a test query what they
 * received. A server's Start finds the program, writes its configuration into a temporary folder,
 * picks a free port and returns only once that port accepts connections, trying again on another
 * port if it does not. The CzekajNa methods then poll, either by HTTP query or through the
 * subscriber's collected output. The subscriber needs the port of a broker that is already
 * running.
 */
#include "SerweryTestowe.h"

#include "CzekajAz.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

namespace TestSerwery {

// Listening on port 0 makes the system choose. The socket closes on return, so another process may
// take the port before the server does; the Start methods therefore try several times. 0 means
// that listening failed.
quint16 WolnyPort()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0))
        return 0;
    return s.serverPort();
}

bool CzekajNaPort(quint16 APort, int AMs)
{
    // Each attempt uses a new socket and blocks for at most 200 ms; a refused connection fails
    // sooner and is simply tried again.
    return TestWspolne::CzekajAz([APort] {
        QTcpSocket k;
        k.connectToHost(QHostAddress::LocalHost, APort);
        return k.waitForConnected(200);
    }, AMs);
}

QString Program(const QString &ANazwa)
{
    QString p = QStandardPaths::findExecutable(ANazwa);
    // Servers are often installed in /usr/sbin, which an ordinary user's PATH may leave out.
    if (p.isEmpty())
        p = QStandardPaths::findExecutable(ANazwa, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
    return p;
}

bool TMosquitto::Start(QString *ABlad)
{
    const QString exe = Program(QStringLiteral("mosquitto"));
    if (exe.isEmpty()) {
        *ABlad = QStringLiteral("mosquitto is not installed (scripts/deps.sh installs it)");
        return false;
    }
    // The port stands in the configuration file, so every try picks a new one and writes the file
    // afresh.
    for (int proba = 0; proba < 5; ++proba) {
        FPort = WolnyPort();
        QFile konf(FKatalog.filePath(QStringLiteral("mosquitto.conf")));
        if (!konf.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        // Bound to loopback, with anonymous clients allowed because the tests connect without a
        // login, and nothing kept on disk between runs.
        konf.write(QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\npersistence false\n").arg(FPort).toUtf8());
        konf.close();
        FProces = std::make_unique<QProcess>();
        FProces->setProcessChannelMode(QProcess::MergedChannels);
        FProces->start(exe, {QStringLiteral("-c"), konf.fileName()});
        // A started process is not yet a listening one, so the port is checked as well.
        if (FProces->waitForStarted(5000) && CzekajNaPort(FPort, 10000))
            return true;
        Zatrzymaj();
    }
    *ABlad = QStringLiteral("mosquitto did not start");
    return false;
}

// Asks politely, then kills after 3 seconds. The null check lets the destructor call this again
// after an explicit stop.
void TMosquitto::Zatrzymaj()
{
    if (!FProces)
        return;
    FProces->terminate();
    if (!FProces->waitForFinished(3000)) {
        FProces->kill();
        FProces->waitForFinished(3000);
    }
    FProces.reset();
}

TMosquitto::~TMosquitto() { Zatrzymaj(); }

bool TPrometheus::Start(const QList<QPair<QString, QString>> &ACele, QString *ABlad)
{
    const QString exe = Program(QStringLiteral("prometheus"));
    if (exe.isEmpty()) {
        *ABlad = QStringLiteral("prometheus is not installed (scripts/deps.sh installs it)");
        return false;
    }
    QString cele;
    // The six spaces place the entry under static_configs in the YAML below, one entry per target
    // so that each carries its own site label. Passing both values to one arg() call keeps a "%2"
    // inside the first from being replaced.
    for (const auto &c : ACele)
        cele += QStringLiteral("      - targets: [\"%1\"]\n        labels:\n          site: %2\n").arg(c.first, c.second);
    QFile konf(FKatalog.filePath(QStringLiteral("prometheus.yml")));
    if (!konf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    konf.write(QStringLiteral("global:\n  scrape_interval: 1s\n  evaluation_interval: 1s\n"
                              "scrape_configs:\n  - job_name: vantrel\n    static_configs:\n%1").arg(cele).toUtf8());
    konf.close();
    // The port is given on the command line here, so unlike mosquitto's the configuration is
    // written once, before the loop.
    for (int proba = 0; proba < 5; ++proba) {
        FPort = WolnyPort();
        FProces = std::make_unique<QProcess>();
        FProces->setProcessChannelMode(QProcess::MergedChannels);
        // Output goes to a file, so nobody has to read a pipe while the server runs; appending
        // keeps the messages of earlier tries.
        FProces->setStandardOutputFile(FKatalog.filePath(QStringLiteral("prometheus.log")), QIODevice::Append);
        FProces->start(exe, {QStringLiteral("--config.file=") + konf.fileName(),
                             QStringLiteral("--storage.tsdb.path=") + FKatalog.filePath(QStringLiteral("data")),
                             QStringLiteral("--web.listen-address=127.0.0.1:%1").arg(FPort)});
        if (FProces->waitForStarted(5000) && CzekajNaPort(FPort, 30000))
            return true;
        // The next try uses the same data folder, so the failed process must be gone first.
        FProces->kill();
        FProces->waitForFinished(5000);
    }
    *ABlad = QStringLiteral("prometheus did not start");
    return false;
}

// Runs before the members are destroyed, so the server has stopped writing when its temporary
// folder is removed.
TPrometheus::~TPrometheus()
{
    if (FProces) {
        FProces->terminate();
        if (!FProces->waitForFinished(10000)) {
            FProces->kill();
            FProces->waitForFinished(3000);
        }
    }
}

// Turns the asynchronous request into a blocking call with a local event loop. Events go on being
// processed meanwhile, so a metrics server living in the test's own thread can still answer a
// scrape.
QJsonArray TPrometheus::Zapytaj(const QString &AZapytanie)
{
    QNetworkAccessManager siec;
    QUrl url(QStringLiteral("http://127.0.0.1:%1/api/v1/query").arg(FPort));
    // Every reserved character encoded: a bare '+' would reach the server as a space.
    url.setQuery(QStringLiteral("query=") + QString::fromLatin1(QUrl::toPercentEncoding(AZapytanie)), QUrl::StrictMode);
    QNetworkReply *r = siec.get(QNetworkRequest(url));
    QEventLoop petla;
    QObject::connect(r, &QNetworkReply::finished, &petla, &QEventLoop::quit);
    // The loop is the timer's context object, so once this function has returned the timer can no
    // longer fire.
    QTimer::singleShot(10000, &petla, &QEventLoop::quit);
    petla.exec();
    // After a timeout nothing is read. Empty or malformed JSON then passes through the chain below
    // as empty objects and ends as an empty array.
    const QByteArray dane = r->isFinished() ? r->readAll() : QByteArray();
    r->deleteLater();
    return QJsonDocument::fromJson(dane).object().value(QStringLiteral("data")).toObject().value(QStringLiteral("result")).toArray();
}

bool TPrometheus::CzekajNa(const QString &AZapytanie, const std::function<bool(const QJsonArray &)> &AWarunek, int AMs)
{
    return TestWspolne::CzekajAz([&] {
        const QJsonArray a = Zapytaj(AZapytanie);
        // The condition is not called on an empty result, so it may take the first sample without
        // checking.
        return !a.isEmpty() && AWarunek(a);
    }, AMs);
}

bool TSubskrybent::Start(quint16 APort, const QString &ATemat, QString *ABlad, bool AZachowaneTez)
{
    const QString exe = Program(QStringLiteral("mosquitto_sub"));
    if (exe.isEmpty()) {
        *ABlad = QStringLiteral("mosquitto_sub is not installed (package mosquitto-clients)");
        return false;
    }
    FProces = std::make_unique<QProcess>();
    QStringList a{QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(APort),
                  QStringLiteral("-t"), ATemat, QStringLiteral("-v")};
    // With -R mosquitto_sub leaves out retained messages, so a test sees only what is published
    // after it subscribed.
    if (!AZachowaneTez)
        a << QStringLiteral("-R");
    FProces->start(exe, a);
    // Tells that the program runs, not that its subscription is in place yet.
    return FProces->waitForStarted(5000);
}

TSubskrybent::~TSubskrybent()
{
    if (FProces) {
        FProces->kill();
        FProces->waitForFinished(3000);
    }
}

// Adds new output to the buffer and splits the whole of it again, so each call returns everything
// since the start, not just the new lines. The bytes stay undecoded in the buffer, so a character
// cut between two reads comes out whole next time.
QStringList TSubskrybent::Linie()
{
    if (FProces)
        FBufor += FProces->readAllStandardOutput();
    QStringList l;
    for (const QByteArray &b : FBufor.split('\n'))
        if (!b.isEmpty())
            l << QString::fromUtf8(b);
    return l;
}

// Searches all the lines so far, so a message that came before the call counts too.
bool TSubskrybent::CzekajNa(const QString &AFragment, int AMs)
{
    return TestWspolne::CzekajAz([&] {
        for (const QString &l : Linie())
            if (l.contains(AFragment))
                return true;
        return false;
    }, AMs);
}

} // namespace TestSerwery
