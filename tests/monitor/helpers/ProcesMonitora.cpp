/*
 * Runs the monitor as a child process in an environment cut off from the user's own, and collects
 * what it prints as whole lines. Start prepares the folders and variables and connects the output
 * signals to Czytaj, which fills one list for standard output and one for errors. Linii and
 * CzekajNaLinie search those lists, while Sygnal and Zakoncz act on the process, so Start has to
 * come before them. Two free functions build supply records and write the workspace file that a
 * monitor can be given.
 */
#include "ProcesMonitora.h"

#include <QDir>
#include <QProcessEnvironment>

#include <csignal>

#ifndef VANTREL_MONITOR_EXE
#define VANTREL_MONITOR_EXE ""
#endif

using TestWspolne::CzekajAz;

Ustawienia::TZasilaczUstawien RekordTcp(const QString &AGrupa, const QString &ANazwa, quint16 APort, quint8 AAdres)
{
    Ustawienia::TZasilaczUstawien z;
    // A supply without a group gets type 0; one with a group gets the ordinary supply type.
    z.Typ = AGrupa.isEmpty() ? 0 : Ustawienia::KTypZasilacza;
    z.Grupa = AGrupa;
    z.Nazwa = ANazwa;
    z.Adres = AAdres;
    z.PodgladOkres = 1000;
    z.TypLacza = Ustawienia::KLaczeTcp;
    z.TcpAdres = QStringLiteral("127.0.0.1");
    z.TcpPort = APort;
    z.Timeout = 300;
    z.Powtorzenia = 2;
    return z;
}

bool ZapiszWorkspace(const QString &APlik, const QVector<Ustawienia::TZasilaczUstawien> &AZasilacze)
{
    return Ustawienia::ZapiszUstawienia(APlik, {}, AZasilacze, TStronaKodowa::cp1250).Ok;
}

TProcesMonitora::TProcesMonitora(const QString &AKatalog) : FKatalog(AKatalog) {}

TProcesMonitora::~TProcesMonitora()
{
    // Killed outright, without the chance of an orderly exit that Zakoncz gives. The wait lets the
    // child end before the QProcess object is destroyed.
    if (FProces && FProces->state() != QProcess::NotRunning) {
        FProces->kill();
        FProces->waitForFinished(5000);
    }
}

bool TProcesMonitora::Start(const QStringList &AArgumenty)
{
    FProces = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings of the session running the tests must not reach the monitor. keys() returns a
    // separate list, so removing entries inside the loop does not disturb it.
    for (const QString &k : env.keys())
        if (k.startsWith(QLatin1String("VANTREL_")) || k.startsWith(QLatin1String("XDG_")))
            env.remove(k);
    env.insert(QStringLiteral("HOME"), FKatalog);
    // Store() in the header builds its path from this same "/data" folder; change both together.
    env.insert(QStringLiteral("XDG_DATA_HOME"), FKatalog + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), FKatalog + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), FKatalog + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FKatalog + QStringLiteral("/run"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), FKatalog + QStringLiteral("/state"));
    // The XDG rules want the runtime folder to exist and be open to its owner alone, so it is made
    // here with those rights.
    QDir().mkpath(FKatalog + QStringLiteral("/run"));
    QFile::setPermissions(FKatalog + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A fixed locale keeps messages the same on every machine, and in the UTF-8 that Czytaj
    // decodes.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    FProces->setProcessEnvironment(env);
    FProces->setWorkingDirectory(FKatalog);
    // These fire only while events are processed, which is why CzekajNaLinie and Zakoncz also call
    // Czytaj themselves.
    QObject::connect(FProces.get(), &QProcess::readyReadStandardOutput, [this] { Czytaj(); });
    QObject::connect(FProces.get(), &QProcess::readyReadStandardError, [this] { Czytaj(); });
    FProces->start(QStringLiteral(VANTREL_MONITOR_EXE), AArgumenty);
    return FProces->waitForStarted(10000);
}

void TProcesMonitora::Czytaj()
{
    // Cuts at newlines and keeps the unfinished tail for the next read: "ab\ncd" adds "ab" and
    // leaves "cd" waiting. Decoding whole lines only means a UTF-8 character split between two
    // reads is not damaged.
    auto linie = [](QByteArray &AReszta, const QByteArray &ANowe, QStringList &ALinie) {
        AReszta += ANowe;
        int i;
        while ((i = AReszta.indexOf('\n')) >= 0) {
            ALinie.append(QString::fromUtf8(AReszta.left(i)));
            AReszta.remove(0, i + 1);
        }
    };
    linie(FResztaWy, FProces->readAllStandardOutput(), FWyjscie);
    linie(FResztaBl, FProces->readAllStandardError(), FBledy);
}

// Counts lines in which all the texts occur together, in any order. An empty list of texts matches
// every line.
int TProcesMonitora::Linii(const QStringList &ATeksty, bool AZBledow) const
{
    int n = 0;
    for (const QString &l : AZBledow ? FBledy : FWyjscie)
        n += std::all_of(ATeksty.begin(), ATeksty.end(), [&](const QString &t) { return l.contains(t); });
    return n;
}

// Looks through everything since the start, so a line printed before the call satisfies it at
// once.
bool TProcesMonitora::CzekajNaLinie(const QStringList &ATeksty, int AMs, bool AZBledow)
{
    return CzekajAz([&] {
        Czytaj();
        return Linii(ATeksty, AZBledow) > 0;
    }, AMs);
}

void TProcesMonitora::Sygnal(int ASygnal)
{
    ::kill(pid_t(FProces->processId()), ASygnal);
}

// Also gives -1 when the process was ended by the signal itself instead of exiting, so a real exit
// code shows that the monitor handled the signal.
int TProcesMonitora::Zakoncz(int ASygnal, int AMs)
{
    Sygnal(ASygnal);
    if (!CzekajAz([this] { return FProces->state() == QProcess::NotRunning; }, AMs))
        return -1;
    // Takes in what was printed just before the end, so the caller can search the last lines.
    Czytaj();
    return FProces->exitStatus() == QProcess::NormalExit ? FProces->exitCode() : -1;
}
