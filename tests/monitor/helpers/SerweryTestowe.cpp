#include "SerweryTestowe.h"

#include "CzekajAz.h"

#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

namespace TestSerwery {

quint16 WolnyPort()
{
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0))
        return 0;
    return s.serverPort();
}

bool CzekajNaPort(quint16 APort, int AMs)
{
    return TestWspolne::CzekajAz([APort] {
        QTcpSocket k;
        k.connectToHost(QHostAddress::LocalHost, APort);
        return k.waitForConnected(200);
    }, AMs);
}

QString Program(const QString &ANazwa)
{
    QString p = QStandardPaths::findExecutable(ANazwa);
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
    for (int proba = 0; proba < 5; ++proba) {
        FPort = WolnyPort();
        QFile konf(FKatalog.filePath(QStringLiteral("mosquitto.conf")));
        if (!konf.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        konf.write(QStringLiteral("listener %1 127.0.0.1\nallow_anonymous true\npersistence false\n").arg(FPort).toUtf8());
        konf.close();
        FProces = std::make_unique<QProcess>();
        FProces->setProcessChannelMode(QProcess::MergedChannels);
        FProces->start(exe, {QStringLiteral("-c"), konf.fileName()});
        if (FProces->waitForStarted(5000) && CzekajNaPort(FPort, 10000))
            return true;
        Zatrzymaj();
    }
    *ABlad = QStringLiteral("mosquitto did not start");
    return false;
}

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
    if (!AZachowaneTez)
        a << QStringLiteral("-R");
    FProces->start(exe, a);
    return FProces->waitForStarted(5000);
}

TSubskrybent::~TSubskrybent()
{
    if (FProces) {
        FProces->kill();
        FProces->waitForFinished(3000);
    }
}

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
