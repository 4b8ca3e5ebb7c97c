#pragma once
// The program's history store, from which the supply windows' Trendy tabs read: the monitor's
// store when the preferences name one (only read: the monitor writes it), else the default
// store ($XDG_DATA_HOME/vantrel/store.sqlite), into which the program records what its
// windows' previews show, with the monitor's own observer, samples and change records, unless
// another process (a monitor on the default store) writes it already: then it only reads.
#include "KonfigLacza.h"
#include "StoreTypy.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <unordered_map>

class QSettings;
class TObserwatorPodgladu;
class TPodgladZasilacza;
class TStore;
class TZapisMonitora;

// A window's supply as the monitor reads one from a workspace.
struct TOknoMagazynu
{
    QString Grupa;
    QString Nazwa;
    quint8 Adres = 1;
    quint32 PodgladOkres = 1000;
    TKonfigLacza Lacze;
};

class TMagazynProgramu : public QObject
{
    Q_OBJECT
public:
    struct TUstawienia
    {
        QString Magazyn;   // the monitor's store ([Program] Magazyn=); empty: the program's own
        int ProbkaS = 60;  // the sample interval of the own recording ([Program] ProbkaMagazynuS=)
        QString Wlasny;    // the own store instead of the default one (the demo fleet's)
    };
    static TUstawienia Odczytaj(QSettings &AIni);

    explicit TMagazynProgramu(QObject *AParent = nullptr);
    ~TMagazynProgramu() override; // the running samples written, the store closed

    void Otworz(const TUstawienia &AUstawienia);
    QString Sciezka() const { return FSciezka; }
    // The program writes the store (its own recording runs).
    bool Zapisuje() const { return FStore != nullptr; }
    // Another process writes it; the program reads only.
    bool TylkoOdczyt() const { return !FSciezka.isEmpty() && !FStore; }
    // Why the own store could not be opened (then nothing is recorded).
    QString Blad() const { return FBlad; }

    // The supply as the monitor keys it in the store.
    static TTozsamoscZasilacza Tozsamosc(const TOknoMagazynu &AOkno);

    // A watched window while it lives (AKlucz names it): its preview cycle and who it is at each
    // sample and change (its name, group and link may change meanwhile).
    void Dodaj(const void *AKlucz, const TPodgladZasilacza &APodglad, std::function<TOknoMagazynu()> AWpis);
    // Ends its sample (as it was at its last preview); call it while the window's preview still
    // stands (first thing in its destruction at the latest).
    void Usun(const void *AKlucz);

    // The preview cycle's events of a window.
    void Podglad(const void *AKlucz);
    void Status(const void *AKlucz);
    void Renderuj(const void *AKlucz);
    void Tick(const void *AKlucz);
    void BladLacza(const void *AKlucz, const QString &AOpis);

    // Ends every window's running interval now (the timer does it each ProbkaS).
    void Probkuj();
    // Waits until what is queued is written (tests, closing).
    bool Flush(int AMs = 10000);

private:
    struct TOkno
    {
        std::unique_ptr<TObserwatorPodgladu> Obserwator;
        std::function<TOknoMagazynu()> Wpis;
        // Who it was at its last preview: a window being destroyed can no longer say.
        TOknoMagazynu Ostatni;
    };
    TOkno *Okno(const void *AKlucz);
    void Zamknij(TOkno &AOkno, bool AZapamietany = false);

    QString FSciezka;
    QString FBlad;
    std::unique_ptr<TStore> FStore;
    std::unique_ptr<TZapisMonitora> FZapis;
    std::unordered_map<const void *, TOkno> FOkna;
    QTimer FProbka;
};
