/*
 * Runs socat as a child process that joins a serial device to a TCP listener on the loopback
 * address. Start launches it and reads its log until the listening port appears; Stop ends the
 * process and its children, and the destructor calls it. A failed Start returns 0 and leaves the
 * reason in FBlad.
 */
#include "KonwerterSocat.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

TKonwerterSocat::~TKonwerterSocat()
{
    Stop();
}

quint16 TKonwerterSocat::Start(const QString &ATty, quint16 APort)
{
    Stop();
    FTty = ATty;
    // Port 0 means the port of the last successful start, so clients can reconnect after a
    // restart. While FPort is 0 too, the system picks a free one.
    if (APort == 0)
        APort = FPort;
    FProces = std::make_unique<QProcess>();
    // Its own process group, so that Stop() also ends the child serving a connection; and it
    // goes with a test that dies before it could stop it.
    FProces->setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    FProces->setProcessChannelMode(QProcess::SeparateChannels);
    const QString gniazdo =
        QStringLiteral("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr,fork,max-children=1").arg(APort);
    // The second -d raises the log level to notices, and the listening line searched for below is
    // one.
    FProces->start(QStringLiteral("socat"),
                   {QStringLiteral("-d"), QStringLiteral("-d"), gniazdo,
                    QStringLiteral("FILE:%1,rawer").arg(ATty)});
    if (!FProces->waitForStarted(5000)) {
        FBlad = QStringLiteral("socat: ") + FProces->errorString();
        FProces.reset();
        return 0;
    }
    // socat tells where it listens: "... listening on AF=2 127.0.0.1:PORT".
    static const QRegularExpression wzor(QStringLiteral("listening on .*:(\\d+)"));
    // Output is collected across reads, because the line may arrive in pieces.
    QByteArray dziennik;
    QElapsedTimer zegar;
    zegar.start();
    while (zegar.elapsed() < 5000) {
        FProces->waitForReadyRead(100);
        dziennik += FProces->readAllStandardError();
        const auto m = wzor.match(QString::fromLocal8Bit(dziennik));
        if (m.hasMatch()) {
            FPort = static_cast<quint16>(m.captured(1).toUInt());
            return FPort;
        }
        // If socat has exited, for instance because the port is taken, waiting out the five
        // seconds is pointless.
        if (FProces->state() != QProcess::Running)
            break;
    }
    FBlad = QStringLiteral("socat did not start listening: ") + QString::fromLocal8Bit(dziennik);
    Stop();
    return 0;
}

void TKonwerterSocat::Stop()
{
    if (!FProces)
        return;
    const qint64 pid = FProces->processId();
    // A negative number addresses the whole process group. The guard matters: kill with 0 would
    // signal the test's own group.
    if (pid > 0)
        ::kill(-static_cast<pid_t>(pid), SIGTERM);
    if (!FProces->waitForFinished(3000)) {
        if (pid > 0)
            ::kill(-static_cast<pid_t>(pid), SIGKILL);
        FProces->waitForFinished(3000);
    }
    FProces.reset();
}

bool TKonwerterSocat::Dziala() const
{
    return FProces && FProces->state() == QProcess::Running;
}
