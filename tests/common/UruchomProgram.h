#pragma once
// Runs one of the project's command-line programs as a user would, in an environment of its
// own: none of the developer's VANTREL_* variables (a VANTREL_PORT_MAP would redirect the
// ports a test names) and a fresh HOME and XDG_* folders, so no settings of the user's are
// read and none are written.
#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TestWspolne {

struct TWynikProgramu
{
    bool Skonczyl = false; // false: killed after the time-out, or it never started
    int Kod = -1;          // exit status (-1 after a crash)
    QByteArray Wyjscie, Bledy;
};

// The environment a run gets: the system's without VANTREL_*, HOME and XDG_* in ADom.
inline QProcessEnvironment SrodowiskoOdizolowane(const QString &ADom)
{
    QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
    for (const QString &Nazwa : E.keys())
        if (Nazwa.startsWith(QLatin1String("VANTREL_")) || Nazwa.startsWith(QLatin1String("XDG_")))
            E.remove(Nazwa);
    const QDir D(ADom);
    for (const char *Podkatalog : {"config", "data", "cache", "state", "runtime"})
        D.mkpath(QString::fromLatin1(Podkatalog));
    E.insert(QStringLiteral("HOME"), ADom);
    E.insert(QStringLiteral("XDG_CONFIG_HOME"), D.filePath(QStringLiteral("config")));
    E.insert(QStringLiteral("XDG_DATA_HOME"), D.filePath(QStringLiteral("data")));
    E.insert(QStringLiteral("XDG_CACHE_HOME"), D.filePath(QStringLiteral("cache")));
    E.insert(QStringLiteral("XDG_STATE_HOME"), D.filePath(QStringLiteral("state")));
    E.insert(QStringLiteral("XDG_RUNTIME_DIR"), D.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(D.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                    | QFileDevice::ExeOwner);
    return E;
}

// AProgram with AArgumenty, stdin closed, at most AMs; ADodatki: variables to set on top.
inline TWynikProgramu UruchomProgram(const QString &AProgram, const QStringList &AArgumenty, int AMs = 30000,
                                     const QProcessEnvironment &ADodatki = {})
{
    QTemporaryDir Dom;
    QProcessEnvironment E = SrodowiskoOdizolowane(Dom.path());
    E.insert(ADodatki);
    QProcess P;
    P.setProcessEnvironment(E);
    P.start(AProgram, AArgumenty);
    P.closeWriteChannel();
    TWynikProgramu W;
    if (!P.waitForStarted(10000) || !P.waitForFinished(AMs)) {
        P.kill();
        P.waitForFinished(2000);
        W.Wyjscie = P.readAllStandardOutput();
        W.Bledy = P.readAllStandardError();
        return W;
    }
    W.Skonczyl = true;
    W.Kod = P.exitStatus() == QProcess::NormalExit ? P.exitCode() : -1;
    W.Wyjscie = P.readAllStandardOutput();
    W.Bledy = P.readAllStandardError();
    return W;
}

// The programs of this build tree.
inline QString SciezkaCli()
{
    return QDir(qEnvironmentVariable("VANTREL_BINARY_DIR")).filePath(QStringLiteral("tools/cli/vantrel-cli"));
}
inline QString SciezkaSym()
{
    return QDir(qEnvironmentVariable("VANTREL_BINARY_DIR")).filePath(QStringLiteral("tools/sim/vantrel-sim"));
}

} // namespace TestWspolne
