#pragma once
// The single registry of links: creates serial and TCP links, finds the live one for a port
// or an endpoint, attaches devices to it, and stops them all at program end.
#include "KonfigLacza.h"
#include "MbTypy.h"

#include <QObject>
#include <QSet>
#include <QVector>

#include <shared_mutex>

class TMbMaster : public QObject
{
public:
    using TFabrykaOknaInfo = std::function<TMbOknoInfo *(TMbUrzadzenie *AUrzadzenie)>;

    explicit TMbMaster(QObject *AOwner = nullptr);
    // Stops every link (ZatrzymajWszystko) and frees them. The owner should call
    // ZatrzymajWszystko itself while its windows still stand (this runs events).
    ~TMbMaster() override;

    // Neither looks for an existing link: ask TakieLacze first.
    TMbLaczeCom *UtworzLacze(quint8 APort, quint8 AParity, quint32 ABaudRate, quint32 ATimeout,
                             TMbLaczeEvent AOnKoniec);
    TMbLaczeTcp *UtworzLacze(const QString &ATcpAdres, quint16 APortKom, quint16 APortDiag, quint32 ATimeout,
                             TMbLaczeEvent AOnKoniec);

    // The same from one value: the link of AKonfig's kind with its settings, pause and
    // retransmissions included. Does not look for an existing link either.
    TMbLacze *UtworzLacze(const TKonfigLacza &AKonfig, TMbLaczeEvent AOnKoniec);
    // The live link for AKonfig's port or endpoint; created from AKonfig when there is none
    // (AUtworzone then true). Nothing for a value of an unknown link type.
    TMbLacze *ZnajdzLubUtworz(const TKonfigLacza &AKonfig, TMbLaczeEvent AOnKoniec, bool *AUtworzone = nullptr);

    bool PodlaczUrzadzenie(TMbUrzadzenie *AUrzadzenie, quint8 APort);
    bool PodlaczUrzadzenie(TMbUrzadzenie *AUrzadzenie, const QString &ATcpAdres, quint16 APortKom);
    bool PodlaczUrzadzenie(TMbUrzadzenie *AUrzadzenie, const TKonfigLacza &AKonfig);

    // Port numbers of the live serial links (255 = the AUTO link).
    TZbiorCom ZbiorLaczyCom() const;
    // Safe to call from a link thread as well.
    TMbLaczeCom *TakieLacze(quint8 APort) const;
    TMbLaczeTcp *TakieLacze(const QString &ATcpAdres, quint16 ATcpPortKom) const;
    TMbLacze *TakieLacze(const TKonfigLacza &AKonfig) const;

    // Program end: detaches every device, asks every link to end and waits for the threads
    // while running main-thread events (a thread may be waiting in a hand-over). AMs < 0: no
    // limit. True when every thread has ended.
    bool ZatrzymajWszystko(int AMs = -1);

    // Snapshot of the entries (empty entries are null).
    QVector<TMbLacze *> ListaLaczy() const;

    // The widget layer supplies the real status window; the master owns what it returns
    // (through the device, which deletes it with itself).
    void SetFabrykaOknaInfo(TFabrykaOknaInfo AFabryka) { FFabrykaOknaInfo = std::move(AFabryka); }
    TMbOknoInfo *UtworzOknoInfo(TMbUrzadzenie *AUrzadzenie);

private:
    friend class TMbUrzadzenie;

    // A link that lives and has not been asked to end.
    static bool Zywe(const TMbLacze *ALacze);
    int WolnyWpis(); // slot rule; caller holds the write lock
    void Zwolnij(TMbLacze *ALacze);
    void ZarejestrujUrzadzenie(TMbUrzadzenie *AUrzadzenie) { FUrzadzenia.insert(AUrzadzenie); }
    void WyrejestrujUrzadzenie(TMbUrzadzenie *AUrzadzenie) { FUrzadzenia.remove(AUrzadzenie); }

    QVector<TMbLacze *> FListaLaczy; // changed on the main thread only
    mutable std::shared_mutex FListaSync;
    QSet<TMbUrzadzenie *> FUrzadzenia;
    TFabrykaOknaInfo FFabrykaOknaInfo;
};
