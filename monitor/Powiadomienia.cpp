/*
 * Runs an external command for state changes and limits how often. Powiadom counts changes per
 * supply in a time window, then starts the command, queues it or drops it, depending on how many
 * are running and waiting. Each process that ends frees its place and lets Nastepny start the next
 * from the queue. A timer reports what was skipped or dropped, and Zakoncz clears the queue and
 * ends whatever still runs.
 */
#include "Powiadomienia.h"

#include <QDateTime>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

QString Klucz(const TWpisZasilacza &W)
{
    // The NUL characters keep the fields apart, so different supplies cannot join into the same
    // key.
    return W.Grupa + QChar(0) + W.Nazwa + QChar(0) + W.OpisLacza() + QChar(0) + QString::number(W.Adres);
}

// Environment values come from the workspace file and the device: no control characters.
QString Czysty(QString AT)
{
    for (QChar &c : AT)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
    return AT.left(512);
}

} // namespace

bool TPowiadomienia::Rozbierz(const QString &APolecenie, QString &AProgram, QStringList &AArgumenty, QString &ABlad)
{
    // splitCommand reports no error for an unclosed quote, so the count is checked beforehand.
    if (APolecenie.count(QLatin1Char('"')) % 2 != 0) {
        ABlad = QStringLiteral("--on-event: unbalanced quotes");
        return false;
    }
    QStringList czesci = QProcess::splitCommand(APolecenie);
    if (czesci.isEmpty() || czesci.first().isEmpty()) {
        ABlad = QStringLiteral("--on-event wants a program");
        return false;
    }
    AProgram = czesci.takeFirst();
    AArgumenty = czesci;
    return true;
}

TPowiadomienia::TPowiadomienia(const QString &AProgram, const QStringList &AArgumenty, const TOpcjePowiadomien &AOpcje,
                               QObject *AParent)
    : QObject(AParent), FProgram(AProgram), FArgumenty(AArgumenty), FOpcje(AOpcje)
{
    // Checked four times per window but not more often than every 100 ms: a window of 60000 ms
    // gives 15000, one of 200 ms gives 100.
    FPodsumowanie.setInterval(std::max(100, FOpcje.OknoMs / 4));
    connect(&FPodsumowanie, &QTimer::timeout, this, &TPowiadomienia::Podsumuj);
    FPodsumowanie.start();
}

TPowiadomienia::~TPowiadomienia()
{
    Zakoncz(0);
}

void TPowiadomienia::Komunikat(const QString &AT)
{
    if (OnKomunikat)
        OnKomunikat(AT);
}

void TPowiadomienia::Powiadom(const TZdarzenieZmiany &Z)
{
    const qint64 teraz = QDateTime::currentMSecsSinceEpoch();
    TOkno &o = FOkna[Klucz(Z.Zasilacz)];
    // A window begins with a change, not on a fixed clock. If the old one ended before the timer
    // saw it, its summary goes out here, before the counters are reset.
    if (teraz - o.Poczatek >= FOpcje.OknoMs) {
        if (o.Pominiete > 0)
            Komunikat(Podsumowanie(o));
        o.Poczatek = teraz;
        o.Uruchomione = 0;
        o.Pominiete = 0;
        o.Nazwa = Z.Zasilacz.PelnaNazwa();
    }
    if (o.Uruchomione >= FOpcje.NaOkno) {
        ++o.Pominiete;
        return;
    }
    // Counted before the check for a free place, so a change that is queued or dropped uses up the
    // window's allowance too. With NaOkno at 3, the fourth change is only counted as skipped.
    ++o.Uruchomione;
    if (FDzialajace >= FOpcje.Rownoczesnie) {
        if (int(FKolejka.size()) >= FOpcje.MaksKolejki) {
            ++FOdrzucone;
            return;
        }
        FKolejka.push_back(Z);
        return;
    }
    Uruchom(Z);
}

QString TPowiadomienia::Podsumowanie(const TOkno &AOkno) const
{
    return QStringLiteral("on-event: %1: %2 more changes within %3 s, command not run for them")
        .arg(AOkno.Nazwa)
        .arg(AOkno.Pominiete)
        .arg(FOpcje.OknoMs / 1000);
}

void TPowiadomienia::Podsumuj()
{
    const qint64 teraz = QDateTime::currentMSecsSinceEpoch();
    for (auto it = FOkna.begin(); it != FOkna.end();) {
        TOkno &o = *it;
        const bool koniec = teraz - o.Poczatek >= FOpcje.OknoMs;
        if (koniec && o.Pominiete > 0) {
            Komunikat(Podsumowanie(o));
            o.Pominiete = 0;
        }
        // Ended windows are removed, so the map does not keep supplies that have gone quiet.
        if (koniec && o.Pominiete == 0)
            it = FOkna.erase(it);
        else
            ++it;
    }
    if (FOdrzucone > 0) {
        Komunikat(QStringLiteral("on-event: %1 changes dropped, too many commands waiting").arg(FOdrzucone));
        FOdrzucone = 0;
    }
}

void TPowiadomienia::Uruchom(const TZdarzenieZmiany &Z)
{
    auto *p = new QProcess(this);
    FProcesy.append(p);
    ++FDzialajace;
    ++FUruchomionych;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VANTREL_SUPPLY"), Czysty(Z.Zasilacz.Nazwa));
    env.insert(QStringLiteral("VANTREL_GROUP"), Czysty(Z.Zasilacz.Grupa));
    env.insert(QStringLiteral("VANTREL_ADDRESS"), QString::number(Z.Zasilacz.Adres));
    env.insert(QStringLiteral("VANTREL_LINK"), Czysty(Z.Zasilacz.OpisLacza()));
    env.insert(QStringLiteral("VANTREL_CHANGE"), Z.Zmiana.Co);
    env.insert(QStringLiteral("VANTREL_OLD"), Z.Zmiana.Stara);
    env.insert(QStringLiteral("VANTREL_NEW"), Z.Zmiana.Nowa);
    env.insert(QStringLiteral("VANTREL_TIME"), Z.Czas.toUTC().toString(Qt::ISODateWithMs));
    p->setProcessEnvironment(env);
    p->setProgram(FProgram);
    p->setArguments(FArgumenty);
    // A command that reads its input gets end of file at once instead of waiting on the monitor's
    // terminal.
    p->setStandardInputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    const QString opis = QStringLiteral("%1 %2").arg(Z.Zasilacz.PelnaNazwa(), Z.Zmiana.Co);

    // A child of the process, so the time limit disappears together with it.
    auto *limit = new QTimer(p);
    limit->setSingleShot(true);
    limit->setInterval(FOpcje.LimitCzasuMs);
    auto koniec = [this, p] {
        // Successful removal from the list is what entitles a call to free the place, so
        // FDzialajace drops once per process. The object is deleted later because this runs inside
        // its own signal.
        if (!FProcesy.removeOne(p))
            return;
        --FDzialajace;
        p->deleteLater();
        Nastepny();
    };
    connect(limit, &QTimer::timeout, p, [this, p, opis] {
        Komunikat(QStringLiteral("on-event: command for %1 still running after %2 s, killed")
                      .arg(opis)
                      .arg(FOpcje.LimitCzasuMs / 1000.0));
        // The place is not freed here: the kill leads to finished, which does that.
        p->kill();
    });
    connect(p, &QProcess::finished, this, [this, p, opis, koniec](int AKod, QProcess::ExitStatus AStatus) {
        if (AStatus == QProcess::NormalExit && AKod != 0)
            Komunikat(QStringLiteral("on-event: command for %1 failed with exit code %2").arg(opis).arg(AKod));
        koniec();
    });
    connect(p, &QProcess::errorOccurred, this, [this, p, opis, koniec](QProcess::ProcessError AE) {
        // A process that failed to start never emits finished, so it is cleaned up here. After a
        // crash finished still follows.
        if (AE == QProcess::FailedToStart) {
            Komunikat(QStringLiteral("on-event: command for %1 could not be started: %2").arg(opis, p->errorString()));
            koniec();
        }
    });
    limit->start();
    p->start();
}

void TPowiadomienia::Nastepny()
{
    while (FDzialajace < FOpcje.Rownoczesnie && !FKolejka.empty()) {
        // Copied, because pop_front destroys the element.
        const TZdarzenieZmiany z = FKolejka.front();
        FKolejka.pop_front();
        Uruchom(z);
    }
}

void TPowiadomienia::Zakoncz(int AMs)
{
    // Must come first: a process finishing during the waits below calls Nastepny, which would
    // otherwise start another command.
    FKolejka.clear();
    FPodsumowanie.stop();
    Podsumuj();
    // Walks a copy, since finishing processes leave FProcesy. The wait applies to each in turn, so
    // three commands and 1000 ms can take 3 s.
    for (QProcess *p : QList<QProcess *>(FProcesy))
        if (AMs > 0)
            p->waitForFinished(AMs);
    for (QProcess *p : QList<QProcess *>(FProcesy)) {
        // Disconnected before the kill, so that its finished signal no longer reaches the handlers
        // while the object is deleted directly.
        p->disconnect(this);
        p->kill();
        p->waitForFinished(500);
        delete p;
    }
    FProcesy.clear();
    FDzialajace = 0;
}
