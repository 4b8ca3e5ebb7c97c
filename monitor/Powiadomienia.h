#pragma once
// The notify command: run for every change as a program with its arguments (never through a
// shell), the change in its environment. A command that hangs is killed after a time-out, one
// that fails is reported and the monitor goes on; a flapping supply runs it at most a few
// times a minute and the rest is summed up in one line.
#include "Monitor.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QProcess;

struct TOpcjePowiadomien
{
    int LimitCzasuMs = 10000;     // a command running longer is killed
    int NaOkno = 20;              // runs per supply per window (one mains cut alone is ~8 changes)
    int OknoMs = 60000;
    int Rownoczesnie = 8;         // commands running at once; the rest wait
    int MaksKolejki = 1000;       // waiting commands kept; beyond, dropped and counted
};

class TPowiadomienia : public QObject
{
    Q_OBJECT
public:
    // False with ABlad when the command line is empty or its quoting is broken.
    static bool Rozbierz(const QString &APolecenie, QString &AProgram, QStringList &AArgumenty, QString &ABlad);

    TPowiadomienia(const QString &AProgram, const QStringList &AArgumenty, const TOpcjePowiadomien &AOpcje = {},
                   QObject *AParent = nullptr);
    ~TPowiadomienia() override; // kills what still runs

    void Powiadom(const TZdarzenieZmiany &AZdarzenie);
    // Waits at most AMs for running commands, then kills the rest.
    void Zakoncz(int AMs);
    int Uruchomionych() const { return FUruchomionych; }
    int Dzialajacych() const { return FDzialajace; }

    // A line for the log: failures, kills, summaries of what the rate limit held back.
    std::function<void(const QString &)> OnKomunikat;

private:
    struct TOkno
    {
        qint64 Poczatek = 0;
        int Uruchomione = 0;
        int Pominiete = 0;
        QString Nazwa;
    };
    void Uruchom(const TZdarzenieZmiany &AZdarzenie);
    void Nastepny();
    void Podsumuj();
    QString Podsumowanie(const TOkno &AOkno) const;
    void Komunikat(const QString &AT);

    QString FProgram;
    QStringList FArgumenty;
    TOpcjePowiadomien FOpcje;
    QHash<QString, TOkno> FOkna;
    std::deque<TZdarzenieZmiany> FKolejka;
    int FOdrzucone = 0;
    int FDzialajace = 0;
    int FUruchomionych = 0;
    QTimer FPodsumowanie;
    QList<QProcess *> FProcesy;
};
