/*
 * Keeps the list of links and the set of devices, from creation and lookup to shutdown. Creating a
 * link takes FListaSync for writing and fills a free slot; lookups take it for reading and pass
 * over links that are dead or ending. Stopping a link leaves its entry in place, to be freed by a
 * later creation or by the destructor.
 */
#include "MbMaster.h"

#include "MbLacze.h"
#include "MbLaczeCom.h"
#include "MbLaczeTcp.h"
#include "MbUrzadzenie.h"

#include <QElapsedTimer>

#include <mutex>

TMbMaster::TMbMaster(QObject *AOwner) : QObject(AOwner) {}

TMbMaster::~TMbMaster()
{
    ZatrzymajWszystko();
    QVector<TMbLacze *> lista;
    {
        // Only the swap needs the lock. Freeing waits for threads, and std::shared_mutex is not
        // re-entrant, so a lookup made on this thread during that wait would block.
        std::unique_lock<std::shared_mutex> l(FListaSync);
        lista.swap(FListaLaczy);
    }
    for (TMbLacze *k : lista)
        if (k)
            Zwolnij(k);
    // The devices are our children and go after this body, when our fields are gone.
    for (TMbUrzadzenie *u : std::as_const(FUrzadzenia))
        u->FMaster = nullptr;
    FUrzadzenia.clear();
}

TMbOknoInfo *TMbMaster::UtworzOknoInfo(TMbUrzadzenie *AUrzadzenie)
{
    // Without a factory the plain base class serves: it stores values and is never visible.
    if (FFabrykaOknaInfo)
        return FFabrykaOknaInfo(AUrzadzenie);
    return new TMbOknoInfo();
}

// Null is accepted, so callers can pass empty slots. A link asked to end already counts as gone,
// so a new one can be created for its port while the old thread finishes.
bool TMbMaster::Zywe(const TMbLacze *ALacze)
{
    return ALacze && ALacze->Zyje() && !ALacze->Konczy();
}

void TMbMaster::Zwolnij(TMbLacze *ALacze)
{
    ALacze->CzekajNaKoniec();
    // A device keeps FLacze after being detached, so it is cleared here; otherwise the device's
    // destructor would call into a deleted link.
    for (TMbUrzadzenie *u : std::as_const(FUrzadzenia))
        if (u->FLacze == ALacze)
            u->FLacze = nullptr;
    delete ALacze;
}

// Returns the index of a null entry, which the caller fills before releasing the lock. For the
// entries live, finished, null it frees the second and returns 1; if all are live the list grows
// by one.
int TMbMaster::WolnyWpis()
{
    for (int i = 0; i < FListaLaczy.size(); ++i) {
        TMbLacze *k = FListaLaczy[i];
        // A dead link still inside its end handler cannot be waited for here (that handler
        // may be what called us); it is freed by a later call.
        if (k && !k->Zyje() && k->isFinished()) {
            Zwolnij(k);
            FListaLaczy[i] = nullptr;
            k = nullptr;
        }
        if (!k)
            return i;
    }
    FListaLaczy.append(nullptr);
    return FListaLaczy.size() - 1;
}

TMbLaczeCom *TMbMaster::UtworzLacze(quint8 APort, quint8 AParity, quint32 ABaudRate, quint32 ATimeout,
                                    TMbLaczeEvent AOnKoniec)
{
    std::unique_lock<std::shared_mutex> l(FListaSync);
    const int i = WolnyWpis();
    auto *k = new TMbLaczeCom(this, APort, AParity, ABaudRate, ATimeout);
    // Set before the lock is released, so no lookup can return the link without its end handler.
    k->OnKoniec = std::move(AOnKoniec);
    FListaLaczy[i] = k;
    return k;
}

TMbLaczeTcp *TMbMaster::UtworzLacze(const QString &ATcpAdres, quint16 APortKom, quint16 APortDiag,
                                    quint32 ATimeout, TMbLaczeEvent AOnKoniec)
{
    std::unique_lock<std::shared_mutex> l(FListaSync);
    const int i = WolnyWpis();
    auto *k = new TMbLaczeTcp(this, ATcpAdres, APortKom, APortDiag, ATimeout);
    k->OnKoniec = std::move(AOnKoniec);
    FListaLaczy[i] = k;
    return k;
}

// Takes no lock itself, because the overloads it calls lock FListaSync for writing. An unknown
// type gives null.
TMbLacze *TMbMaster::UtworzLacze(const TKonfigLacza &AKonfig, TMbLaczeEvent AOnKoniec)
{
    TMbLacze *k = nullptr;
    if (AKonfig.Typ == tlMbRtuTcp)
        k = UtworzLacze(AKonfig.TcpAdres, AKonfig.TcpPortKom, AKonfig.TcpPortDiag, AKonfig.TimeOut, std::move(AOnKoniec));
    else if (AKonfig.Typ == tlMbRtuCom)
        k = UtworzLacze(AKonfig.Port, AKonfig.Parity, AKonfig.BaudRate, AKonfig.TimeOut, std::move(AOnKoniec));
    if (k) {
        k->SetPrzerwa(AKonfig.Przerwa);
        k->SetPowtorz(AKonfig.Powtorz);
    }
    return k;
}

TMbLacze *TMbMaster::ZnajdzLubUtworz(const TKonfigLacza &AKonfig, TMbLaczeEvent AOnKoniec, bool *AUtworzone)
{
    if (AUtworzone)
        *AUtworzone = false;
    // A link found here keeps its own settings and end handler: asking for 19200 baud on a port
    // already open at 9600 returns the 9600 link, and AOnKoniec is dropped.
    if (TMbLacze *k = TakieLacze(AKonfig))
        return k;
    TMbLacze *k = UtworzLacze(AKonfig, std::move(AOnKoniec));
    if (k && AUtworzone)
        *AUtworzone = true;
    return k;
}

TMbLacze *TMbMaster::TakieLacze(const TKonfigLacza &AKonfig) const
{
    if (AKonfig.Typ == tlMbRtuTcp)
        return TakieLacze(AKonfig.TcpAdres, AKonfig.TcpPortKom);
    if (AKonfig.Typ == tlMbRtuCom)
        return TakieLacze(AKonfig.Port);
    return nullptr;
}

bool TMbMaster::PodlaczUrzadzenie(TMbUrzadzenie *AUrzadzenie, const TKonfigLacza &AKonfig)
{
    TMbLacze *k = TakieLacze(AKonfig);
    if (!k)
        return false;
    k->PodlaczUrzadzenie(AUrzadzenie);
    return true;
}

TMbLaczeCom *TMbMaster::TakieLacze(quint8 APort) const
{
    std::shared_lock<std::shared_mutex> l(FListaSync);
    for (TMbLacze *k : FListaLaczy) {
        if (!Zywe(k) || k->Typ() != tlMbRtuCom)
            continue;
        auto *c = dynamic_cast<TMbLaczeCom *>(k);
        if (c && c->Port() == APort)
            return c;
    }
    return nullptr;
}

TMbLaczeTcp *TMbMaster::TakieLacze(const QString &ATcpAdres, quint16 ATcpPortKom) const
{
    std::shared_lock<std::shared_mutex> l(FListaSync);
    for (TMbLacze *k : FListaLaczy) {
        if (!Zywe(k) || k->Typ() != tlMbRtuTcp)
            continue;
        auto *t = dynamic_cast<TMbLaczeTcp *>(k);
        // The address is compared as case-sensitive text, so a host name and its numeric address
        // make two separate links.
        if (t && t->TcpAdres() == ATcpAdres && t->TcpPortKom() == ATcpPortKom)
            return t;
    }
    return nullptr;
}

bool TMbMaster::PodlaczUrzadzenie(TMbUrzadzenie *AUrzadzenie, quint8 APort)
{
    TMbLaczeCom *k = TakieLacze(APort);
    if (!k)
        return false;
    k->PodlaczUrzadzenie(AUrzadzenie);
    return true;
}

bool TMbMaster::PodlaczUrzadzenie(TMbUrzadzenie *AUrzadzenie, const QString &ATcpAdres, quint16 APortKom)
{
    TMbLaczeTcp *k = TakieLacze(ATcpAdres, APortKom);
    if (!k)
        return false;
    k->PodlaczUrzadzenie(AUrzadzenie);
    return true;
}

TZbiorCom TMbMaster::ZbiorLaczyCom() const
{
    std::shared_lock<std::shared_mutex> l(FListaSync);
    TZbiorCom z;
    for (TMbLacze *k : FListaLaczy)
        if (Zywe(k) && k->Typ() == tlMbRtuCom)
            if (auto *c = dynamic_cast<TMbLaczeCom *>(k))
                z.set(c->Port());
    return z;
}

QVector<TMbLacze *> TMbMaster::ListaLaczy() const
{
    std::shared_lock<std::shared_mutex> l(FListaSync);
    return FListaLaczy;
}

bool TMbMaster::ZatrzymajWszystko(int AMs)
{
    const QVector<TMbLacze *> lista = ListaLaczy();
    // Every link is asked to end before the first wait, so the threads wind down side by side.
    for (TMbLacze *k : lista) {
        if (!k)
            continue;
        k->OdlaczWszystkie();
        k->Zakoncz();
    }
    QElapsedTimer zegar;
    zegar.start();
    bool wszystkie = true;
    for (TMbLacze *k : lista) {
        if (!k)
            continue;
        int zostalo = -1;
        // One time budget covers all links: with AMs 500 and 300 ms spent on the first, the second
        // gets 200. The floor of 0 keeps an overspent budget from turning into -1, which stands
        // for no limit.
        if (AMs >= 0)
            zostalo = std::max<qint64>(0, AMs - zegar.elapsed());
        if (!k->CzekajNaKoniec(zostalo))
            wszystkie = false;
    }
    return wszystkie;
}
