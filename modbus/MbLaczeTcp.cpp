/*
 * Carries Modbus RTU frames over a TCP socket: a client class does the socket work, and a link
 * class on top of it sends requests and reads replies. Sockets are used without blocking, and
 * waits are cut into short slices between which a deadline and a stop callback are checked. A
 * link's first connection is made inside the send call; once a connection is found dead, a
 * background thread makes the next attempt, while an atomic flag keeps the link's sends and reads
 * off the client. A failed attempt leaves its text under a mutex for the next send to throw. POSIX
 * errors are reported under Winsock numbers and texts.
 */
#include "MbLaczeTcp.h"

#include "WatekTcp.h"

#include <QByteArray>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int KPlaster = 50;           // longest single wait, so that a stop request is seen soon
// Used for an empty host name as well as for a failed lookup, whatever the resolver's own code
// was.
constexpr int KWinsockBrakHosta = 11001;
constexpr int KWinsockPrzerwane = 10004;

// One row of the errno table. Several errno values may share a number, as EACCES and EPERM do with
// 10013, so the mapping cannot be reversed.
struct TWinsock
{
    int Errno;
    int Numer;
};

// POSIX errno -> Winsock number. Unreachable networks read as "no route to host", which is
// what the status window knows.
constexpr TWinsock KWinsock[] = {
    {EINTR, 10004},        {EBADF, 10009},         {EACCES, 10013},       {EPERM, 10013},
    {EFAULT, 10014},       {EINVAL, 10022},        {EMFILE, 10024},       {EAGAIN, 10035},
    {EINPROGRESS, 10036},  {EALREADY, 10037},      {ENOTSOCK, 10038},     {EDESTADDRREQ, 10039},
    {EMSGSIZE, 10040},     {EPROTOTYPE, 10041},    {ENOPROTOOPT, 10042},  {EPROTONOSUPPORT, 10043},
    {EOPNOTSUPP, 10045},   {EAFNOSUPPORT, 10047},  {EADDRINUSE, 10048},   {EADDRNOTAVAIL, 10049},
    {ENETDOWN, 10050},     {ENETUNREACH, 10065},   {ENETRESET, 10052},    {ECONNABORTED, 10053},
    {ECONNRESET, 10054},   {EPIPE, 10054},         {ENOBUFS, 10055},      {EISCONN, 10056},
    {ENOTCONN, 10057},     {ESHUTDOWN, 10058},     {ETIMEDOUT, 10060},    {ECONNREFUSED, 10061},
    {EHOSTDOWN, 10064},    {EHOSTUNREACH, 10065},
};

struct TTekstWinsock
{
    int Numer;
    const char *Tekst;
};

// The texts Winsock clients print beside the numbers.
constexpr TTekstWinsock KTeksty[] = {
    {10004, "Interrupted system call."},
    {10009, "Bad file number."},
    {10013, "Permission denied."},
    {10014, "Bad address."},
    {10022, "Invalid argument."},
    {10024, "Too many open files."},
    {10035, "Operation would block."},
    {10036, "Operation now in progress."},
    {10037, "Operation already in progress."},
    {10038, "Socket operation on non-socket."},
    {10039, "Destination address required."},
    {10040, "Message too long."},
    {10041, "Protocol wrong type for socket."},
    {10042, "Bad protocol option."},
    {10043, "Protocol not supported."},
    {10045, "Operation not supported on socket."},
    {10047, "Address family not supported by protocol family."},
    {10048, "Address already in use."},
    {10049, "Cannot assign requested address."},
    {10050, "Network is down."},
    {10051, "Network is unreachable."},
    {10052, "Net dropped connection or reset."},
    {10053, "Software caused connection abort."},
    {10054, "Connection reset by peer."},
    {10055, "No buffer space available."},
    {10056, "Socket is already connected."},
    {10057, "Socket is not connected."},
    {10058, "Cannot send or receive after socket is closed."},
    {10060, "Connection timed out."},
    {10061, "Connection refused."},
    {10064, "Host is down."},
    {10065, "No route to host."},
    {11001, "Host not found."},
};

// Takes a POSIX errno. A number that is already Winsock's goes to BladWinsock() instead; an errno
// passed there would be printed without translation and without a text.
EModbus BladGniazda(int AErrno)
{
    return EModbus(Modbus::TekstBleduGniazda(AErrno));
}

EModbus BladWinsock(int ANumer)
{
    return EModbus(Modbus::TekstBleduWinsock(ANumer));
}

using TZegar = std::chrono::steady_clock;

// Whole milliseconds left until ADo, rounded down and never negative, because poll() takes a
// negative timeout as endless. With 0.9 ms left the result is already 0, which callers treat as
// expired. The cap of 1 << 30 keeps the value within int.
int Pozostalo(TZegar::time_point ADo)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ADo - TZegar::now()).count();
    return ms > 0 ? static_cast<int>(std::min<long long>(ms, 1 << 30)) : 0;
}

// One resolved address, copied by value so that it outlives freeaddrinfo(). Rodzina is kept
// because the socket must be created for the same family, IPv4 or IPv6.
struct TAdres
{
    sockaddr_storage Adres{};
    socklen_t Dlugosc = 0;
    int Rodzina = AF_INET;
};

// Copies the resolver's list in its own order, which is also the order in which Polacz() tries the
// addresses. The caller still has to free ALista.
std::vector<TAdres> Adresy(const addrinfo *ALista)
{
    std::vector<TAdres> w;
    for (const addrinfo *a = ALista; a; a = a->ai_next) {
        // Without this check the memcpy below could write past the fixed storage.
        if (a->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        TAdres t;
        std::memcpy(&t.Adres, a->ai_addr, a->ai_addrlen);
        t.Dlugosc = a->ai_addrlen;
        t.Rodzina = a->ai_family;
        w.push_back(t);
    }
    return w;
}

// A name lookup cannot be cut short, so a host name is looked up on a helper thread of its own
// that owns everything it touches; a link going away simply stops waiting for it.
struct TWyszukiwanie
{
    // Guards the fields below. Kod and Wynik mean something only once Koniec is true.
    std::mutex Mutex;
    std::condition_variable Gotowe;
    bool Koniec = false;
    int Kod = 0;
    std::vector<TAdres> Wynik;
};

// Turns a host name or numeric address into a list of addresses to try. Throws 11001 when the name
// is empty or cannot be resolved, 10004 when stopped, and the timeout error when ADo passes first.
std::vector<TAdres> Rozwiaz(const QString &AHost, quint16 APort, TZegar::time_point ADo,
                            const TKlientTcp::TPrzerwij &APrzerwij)
{
    const QByteArray nazwa = AHost.toUtf8();
    if (nazwa.isEmpty())
        throw BladWinsock(KWinsockBrakHosta);
    const std::string port = std::to_string(APort);
    addrinfo wskazowki{};
    wskazowki.ai_family = AF_UNSPEC;
    wskazowki.ai_socktype = SOCK_STREAM;
    wskazowki.ai_protocol = IPPROTO_TCP;

    // A numeric address needs no lookup.
    wskazowki.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo *lista = nullptr;
    // With AI_NUMERICHOST this call does not query the network, so it may run on the calling
    // thread. A failure here only means that the text is not a numeric address, and the real
    // lookup follows.
    if (getaddrinfo(nazwa.constData(), port.c_str(), &wskazowki, &lista) == 0) {
        std::vector<TAdres> w = Adresy(lista);
        freeaddrinfo(lista);
        return w;
    }

    // Shared between this call and the helper thread: whichever finishes last frees it, so leaving
    // early by an exception does not pull the state from under the helper.
    auto stan = std::make_shared<TWyszukiwanie>();
    wskazowki.ai_flags = AI_NUMERICSERV;
    // Everything is captured by value, the name as a separate std::string, since the thread may
    // still run after this function has returned.
    auto szukaj = [stan, nazwa = std::string(nazwa.constData()), port, wskazowki] {
        addrinfo *l = nullptr;
        const int kod = getaddrinfo(nazwa.c_str(), port.c_str(), &wskazowki, &l);
        std::vector<TAdres> w;
        if (kod == 0) {
            w = Adresy(l);
            freeaddrinfo(l);
        }
        // Taken only after the lookup, so the waiting side can keep checking its deadline while
        // getaddrinfo() blocks. The result is stored before Koniec is raised, under the same lock.
        std::lock_guard<std::mutex> g(stan->Mutex);
        stan->Kod = kod;
        stan->Wynik = std::move(w);
        stan->Koniec = true;
        stan->Gotowe.notify_all();
    };
    try {
        std::thread(szukaj).detach();
    } catch (const std::system_error &) {
        // No thread could be started, so the lookup runs here. It then blocks for as long as the
        // resolver takes, regardless of ADo and APrzerwij, and the loop below finds Koniec already
        // set.
        szukaj();
    }
    std::unique_lock<std::mutex> l(stan->Mutex);
    // Koniec is tested again after every wake-up, since a condition variable may wake without a
    // notification or simply at the end of a slice. wait_for() releases the mutex meanwhile, which
    // lets the helper store its result.
    while (!stan->Koniec) {
        if (APrzerwij && APrzerwij())
            throw BladWinsock(KWinsockPrzerwane);
        const int reszta = Pozostalo(ADo);
        if (reszta == 0)
            throw BladGniazda(ETIMEDOUT);
        stan->Gotowe.wait_for(l, std::chrono::milliseconds(std::min(reszta, KPlaster)));
    }
    if (stan->Kod != 0 || stan->Wynik.empty())
        throw BladWinsock(KWinsockBrakHosta);
    return std::move(stan->Wynik);
}

} // namespace

namespace Modbus {

// An errno that is not in the table comes back unchanged, and TekstBleduGniazda() relies on that
// to recognise it. ENETUNREACH gives 10065, not 10051.
int NumerWinsock(int AErrno)
{
    for (const auto &w : KWinsock)
        if (w.Errno == AErrno)
            return w.Numer;
    return AErrno;
}

// Number on the first line and text on the second, or the number alone when KTeksty has no entry
// for it.
QString TekstBleduWinsock(int ANumer)
{
    for (const auto &t : KTeksty)
        if (t.Numer == ANumer)
            return QStringLiteral("Socket Error # %1\r\n%2").arg(ANumer).arg(QString::fromLatin1(t.Tekst));
    return QStringLiteral("Socket Error # %1").arg(ANumer);
}

// ECONNREFUSED becomes 10061 with "Connection refused.". ENOENT, which has no row in the table,
// stays 2 and takes its text from strerror(). A value of 10000 or more is taken as a Winsock
// number already.
QString TekstBleduGniazda(int AErrno)
{
    const int numer = NumerWinsock(AErrno);
    if (numer == AErrno && numer < 10000)
        return QStringLiteral("Socket Error # %1\r\n%2").arg(numer).arg(QString::fromLocal8Bit(std::strerror(AErrno)));
    return TekstBleduWinsock(numer);
}

} // namespace Modbus

// ---------------------------------------------------------------------------------------------

TKlientTcp::~TKlientTcp()
{
    Rozlacz();
}

int TKlientTcp::Gniazdo() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FGniazdo;
}

// Replaces the stored descriptor and closes the previous one, so the object owns one socket at
// most; -1 means none. The swap is done under the lock, so two callers cannot both get the same
// old descriptor and close it twice.
void TKlientTcp::Ustaw(int AGniazdo)
{
    int stare;
    {
        std::lock_guard<std::mutex> l(FMutex);
        stare = std::exchange(FGniazdo, AGniazdo);
    }
    if (stare >= 0)
        ::close(stare);
}

void TKlientTcp::Rozlacz()
{
    Ustaw(-1);
}

// Drops the current connection first, then tries the resolved addresses in turn until one accepts.
// Returns only with a connected socket stored in FGniazdo; otherwise it throws and leaves the
// object disconnected. The error thrown is that of the last address tried.
void TKlientTcp::Polacz(const QString &AHost, quint16 APort, quint32 ACzasMs, const TPrzerwij &APrzerwij)
{
    Rozlacz();
    const auto przerwane = [&APrzerwij] { return APrzerwij && APrzerwij(); };
    if (przerwane())
        throw BladWinsock(KWinsockPrzerwane);
    // One deadline covers the lookup and all addresses together. If the lookup takes 800 ms of
    // 2000, about 1200 ms remain for connecting.
    const auto koniec = TZegar::now() + std::chrono::milliseconds(ACzasMs);
    const std::vector<TAdres> adresy = Rozwiaz(AHost, APort, koniec, APrzerwij);

    int blad = ETIMEDOUT;
    for (const TAdres &a : adresy) {
        // Non-blocking from the start, so connect() returns at once with EINPROGRESS and the wait
        // can be sliced. SOCK_CLOEXEC keeps the descriptor out of programs started by this
        // process.
        const int g = ::socket(a.Rodzina, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (g < 0) {
            blad = errno;
            continue;
        }
        int wynik = 0;
        if (::connect(g, reinterpret_cast<const sockaddr *>(&a.Adres), a.Dlugosc) != 0) {
            wynik = errno;
            if (wynik == EINPROGRESS) {
                // Assumed until poll() says otherwise: leaving the loop at the deadline keeps this
                // value.
                wynik = ETIMEDOUT;
                for (;;) {
                    if (przerwane()) {
                        ::close(g);
                        throw BladWinsock(KWinsockPrzerwane);
                    }
                    const int reszta = Pozostalo(koniec);
                    if (reszta == 0)
                        break;
                    pollfd p{g, POLLOUT, 0};
                    const int r = ::poll(&p, 1, std::min(reszta, KPlaster));
                    if (r < 0 && errno != EINTR) {
                        wynik = errno;
                        break;
                    }
                    if (r > 0) {
                        // Being writable only means that the attempt has ended, well or badly.
                        // SO_ERROR tells which, with 0 for a working connection.
                        int e = 0;
                        socklen_t n = sizeof(e);
                        if (::getsockopt(g, SOL_SOCKET, SO_ERROR, &e, &n) != 0)
                            e = errno;
                        wynik = e;
                        break;
                    }
                }
            }
        }
        if (wynik != 0) {
            ::close(g);
            blad = wynik;
            if (wynik == ETIMEDOUT)
                break; // no time left for the other addresses
            continue;
        }
        // Frames are small and every one waits for its reply: no coalescing.
        const int jeden = 1;
        ::setsockopt(g, IPPROTO_TCP, TCP_NODELAY, &jeden, sizeof(jeden));
        {
            // The stop callback runs here with FMutex held, and the mutex is not recursive. The
            // callback must therefore not call Gniazdo(), Rozlacz() or anything else that locks
            // this client.
            std::lock_guard<std::mutex> l(FMutex);
            // Whoever stopped us meanwhile must not find a connection left behind.
            if (!przerwane()) {
                if (FGniazdo >= 0)
                    ::close(FGniazdo);
                FGniazdo = g;
                return;
            }
        }
        ::close(g);
        throw BladWinsock(KWinsockPrzerwane);
    }
    throw BladGniazda(blad);
}

// Asks without waiting whether the connection still stands, and closes it when it does not, so a
// false result always leaves the object disconnected. Unread data alone does not count against it.
bool TKlientTcp::Polaczony()
{
    const int g = Gniazdo();
    if (g < 0)
        return false;
    pollfd p{g, static_cast<short>(POLLIN | POLLRDHUP), 0};
    // No event pending, or poll() itself failed: neither shows that the connection is gone.
    if (::poll(&p, 1, 0) <= 0)
        return true;
    // POLLRDHUP reports a peer that has closed its sending side. That counts as dead even when
    // bytes are still unread, since no further reply could come.
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL | POLLRDHUP)) {
        Rozlacz();
        return false;
    }
    return true;
}

// Throws away what has already arrived, without waiting for more, and returns how many bytes that
// was. The byte limit is tested between reads, so it can be passed by up to 4095 bytes: with a
// limit of 5000, two full reads give 8192. A closed peer merely ends the loop and the socket is
// kept.
quint64 TKlientTcp::Wyczysc(quint64 ALimitBajtow, quint32 ALimitMs, const TPrzerwij &APrzerwij)
{
    const int g = Gniazdo();
    if (g < 0)
        return 0;
    const auto koniec = TZegar::now() + std::chrono::milliseconds(ALimitMs);
    char smieci[4096];
    quint64 razem = 0;
    while (razem < ALimitBajtow) {
        const ssize_t n = ::recv(g, smieci, sizeof(smieci), MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        razem += static_cast<quint64>(n);
        if ((APrzerwij && APrzerwij()) || Pozostalo(koniec) == 0)
            break;
    }
    return razem;
}

// Empties the input as Wyczysc() does, but uses the way the reading ends to judge the connection.
// EAGAIN means empty and alive; end of stream or another error closes the socket and gives false.
// That makes a separate check before a request unnecessary in the usual case.
bool TKlientTcp::WyczyscPolaczony(quint64 ALimitBajtow, quint32 ALimitMs, const TPrzerwij &APrzerwij)
{
    const int g = Gniazdo();
    if (g < 0)
        return false;
    const auto koniec = TZegar::now() + std::chrono::milliseconds(ALimitMs);
    char smieci[4096];
    quint64 razem = 0;
    while (razem < ALimitBajtow) {
        const ssize_t n = ::recv(g, smieci, sizeof(smieci), MSG_DONTWAIT);
        if (n > 0) {
            razem += static_cast<quint64>(n);
            if ((APrzerwij && APrzerwij()) || Pozostalo(koniec) == 0)
                break;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        // 0: the peer closed; any other error: reset or gone.
        Rozlacz();
        return false;
    }
    // A flood stopped by the limits: the connection is judged as Polaczony() does.
    return Polaczony();
}

// Discards input until the line has been silent for ACiszaMs, but for no longer than about
// ALimitMs. Each arrival restarts the silence: with 50 and 1000, a byte every 20 ms never lets 50
// ms pass, so the call ends at the 1000 ms limit. Returns the number of bytes discarded.
quint64 TKlientTcp::CzekajNaCisze(quint32 ACiszaMs, quint32 ALimitMs, quint64 ALimitBajtow,
                                  const TPrzerwij &APrzerwij)
{
    const int g = Gniazdo();
    if (g < 0)
        return 0;
    const auto koniec = TZegar::now() + std::chrono::milliseconds(ALimitMs);
    auto cisza = TZegar::now() + std::chrono::milliseconds(ACiszaMs);
    char smieci[4096];
    quint64 razem = 0;
    while (razem < ALimitBajtow) {
        const ssize_t n = ::recv(g, smieci, sizeof(smieci), MSG_DONTWAIT);
        if (n > 0) {
            razem += static_cast<quint64>(n);
            cisza = TZegar::now() + std::chrono::milliseconds(ACiszaMs);
            if (Pozostalo(koniec) == 0)
                break;
            continue;
        }
        if (n == 0)
            break; // closed by the peer: nothing more can come
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            break;
        if (APrzerwij && APrzerwij())
            break;
        // Whichever ends first, the silence or the overall limit, decides how long to wait.
        const int reszta = std::min(Pozostalo(cisza), Pozostalo(koniec));
        if (reszta == 0)
            break;
        pollfd p{g, POLLIN, 0};
        ::poll(&p, 1, std::min(reszta, KPlaster));
    }
    return razem;
}

void TKlientTcp::Zapisz(const QByteArray &ADane, quint32 ACzasMs, const TPrzerwij &APrzerwij)
{
    Zapisz(ADane.constData(), ADane.size(), ACzasMs, APrzerwij);
}

// Returns only when the kernel has taken all the bytes; otherwise it throws. Part of the data may
// have gone out by then, and the socket stays open, so the caller has to decide what becomes of
// the connection.
void TKlientTcp::Zapisz(const char *ADane, qsizetype ADlugosc, quint32 ACzasMs, const TPrzerwij &APrzerwij)
{
    const int g = Gniazdo();
    if (g < 0)
        throw BladGniazda(ENOTCONN);
    const auto koniec = TZegar::now() + std::chrono::milliseconds(ACzasMs);
    qsizetype wyslano = 0;
    while (wyslano < ADlugosc) {
        // MSG_NOSIGNAL turns a write to a closed connection into EPIPE; without it SIGPIPE would
        // by default end the process. send() may take only part of the data, hence the running
        // offset.
        const ssize_t n = ::send(g, ADane + wyslano, static_cast<size_t>(ADlugosc - wyslano),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            wyslano += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            throw BladGniazda(errno);
        if (APrzerwij && APrzerwij())
            throw BladWinsock(KWinsockPrzerwane);
        // Reached only when the socket takes nothing more. Data that fits in the send buffer goes
        // out even with ACzasMs 0.
        const int reszta = Pozostalo(koniec);
        if (reszta == 0)
            throw BladGniazda(ETIMEDOUT);
        pollfd p{g, POLLOUT, 0};
        ::poll(&p, 1, std::min(reszta, KPlaster));
    }
}

// Collects up to AIlosc bytes in ACel and returns how many came. A timeout, a stop request, a
// closed peer and an error all end it early without an exception, so the caller must compare the
// result with what it asked for. ACel must have room for AIlosc bytes.
quint32 TKlientTcp::Czytaj(char *ACel, quint32 AIlosc, quint32 ACzasMs, const TPrzerwij &APrzerwij, bool APollNajpierw)
{
    const int g = Gniazdo();
    if (g < 0)
        return 0;
    const auto koniec = TZegar::now() + std::chrono::milliseconds(ACzasMs);
    quint32 jest = 0;
    // Saves a recv() that would most likely find nothing. The result of poll() is not needed: the
    // loop below does its own reading and waiting, so this changes only the number of system
    // calls.
    if (APollNajpierw && AIlosc > 0) {
        pollfd p{g, POLLIN, 0};
        ::poll(&p, 1, std::min(Pozostalo(koniec), KPlaster));
    }
    // TCP keeps no frame boundaries, so a reply may come in pieces. Of 8 bytes wanted, 3 may come
    // first; the next pass then asks for 5 at offset 3.
    while (jest < AIlosc) {
        const ssize_t n = ::recv(g, ACel + jest, AIlosc - jest, MSG_DONTWAIT);
        if (n > 0) {
            jest += static_cast<quint32>(n);
            continue;
        }
        if (n == 0)
            break; // the peer closed: what came is all there is
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            break;
        if (APrzerwij && APrzerwij())
            break;
        const int reszta = Pozostalo(koniec);
        if (reszta == 0)
            break;
        pollfd p{g, POLLIN, 0};
        ::poll(&p, 1, std::min(reszta, KPlaster));
    }
    return jest;
}

// ---------------------------------------------------------------------------------------------

TMbLaczeTcp::TMbLaczeTcp(TMbMaster *AMaster, const QString &ATcpAdres, quint16 APortKom, quint16 APortDiag,
                         quint32 ATimeout)
    : TMbLacze(AMaster, tlMbRtuTcp), FTcpAdres(ATcpAdres), FTcpPortKom(APortKom), FTcpPortDiag(APortDiag)
{
    // Set before Uruchom(), which comes last so that the timeout, address and ports are already in
    // place.
    SetTimeOut(ATimeout);
    Uruchom();
}

TKonfigLacza TMbLaczeTcp::Konfig() const
{
    TKonfigLacza k = TMbLacze::Konfig();
    k.TcpAdres = TcpAdres();
    k.TcpPortKom = TcpPortKom();
    k.TcpPortDiag = TcpPortDiag();
    return k;
}

// Of the TCP fields only the diagnostic port is taken over here; the address and the communication
// port in AKonfig are not applied by this method.
void TMbLaczeTcp::UstawKonfig(const TKonfigLacza &AKonfig)
{
    SetTcpPortDiag(AKonfig.TcpPortDiag);
    TMbLacze::UstawKonfig(AKonfig);
}

// The order matters: the stop flag goes up first, then the link thread is stopped, then the
// connecting thread is deleted, and only after that is the client they both use disconnected.
TMbLaczeTcp::~TMbLaczeTcp()
{
    FPrzerwij.store(true);
    ZatrzymajWatek();
    TWatekTcp *w;
    {
        // The pointer is taken out under the lock, but the thread is deleted outside it. A
        // connecting thread that still has to store its error needs FMutex, and waiting for it
        // with the mutex held would never end.
        std::lock_guard<std::mutex> l(FMutex);
        w = std::exchange(FWatek, nullptr);
    }
    // Cut short above, so this wait is brief; its end handler, still queued, goes with it.
    delete w;
    if (FIdTcpClient)
        FIdTcpClient->Rozlacz();
}

QString TMbLaczeTcp::LaczeBlad() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FLaczeBlad;
}

void TMbLaczeTcp::SetLaczeBlad(const QString &AMessage)
{
    std::lock_guard<std::mutex> l(FMutex);
    FLaczeBlad = AMessage;
}

// With ANatychmiast true it connects on the calling thread and throws on failure. With false it
// only starts the background attempt and returns; the outcome shows later through FProbujePolaczyc
// and FLaczeBlad.
void TMbLaczeTcp::OdpalTcp(bool ANatychmiast)
{
    if (!FIdTcpClient)
        FIdTcpClient = std::make_unique<TKlientTcp>();
    if (ANatychmiast) {
        FIdTcpClient->Polacz(FTcpAdres, FTcpPortKom, CzasPolaczenia(), [this] { return Przerwac(); });
        TStatystykaLacza::Dodaj(FStatystyka.Polaczenia);
        return;
    }
    // Raised before the thread exists: raised afterwards, it could overwrite the clearing done by
    // an attempt that ended quickly, and Wyslij() would then wait for nothing. Holding FMutex
    // during creation also makes KoniecWatku() see FWatek already assigned.
    FProbujePolaczyc.store(true);
    std::lock_guard<std::mutex> l(FMutex);
    try {
        FWatek = new TWatekTcp(this);
    } catch (...) {
        // No thread means no KoniecWatku() to lower the flag, and Wyslij() would go on returning
        // false.
        FProbujePolaczyc.store(false);
        throw;
    }
}

// Connects with a client that OdpalTcp() has already created. No exception leaves this method:
// each becomes a text in FLaczeBlad, which the next Wyslij() throws on the link's behalf. Success
// leaves the text alone.
void TMbLaczeTcp::PolaczWTle()
{
    try {
        FIdTcpClient->Polacz(FTcpAdres, FTcpPortKom, CzasPolaczenia(), [this] { return Przerwac(); });
        TStatystykaLacza::Dodaj(FStatystyka.Polaczenia);
    } catch (const EModbus &e) {
        SetLaczeBlad(e.Message());
    } catch (const std::exception &e) {
        SetLaczeBlad(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        SetLaczeBlad(Modbus::TekstBleduWinsock(KWinsockPrzerwane));
    }
}

// Ends a background attempt and hands the client back to the link thread. FWatek is cleared only
// if it still points to this thread, as the destructor may already have taken it. deleteLater()
// leaves the deletion to the event loop, so the object is not destroyed inside its own handler.
void TMbLaczeTcp::KoniecWatku(TWatekTcp *AWatek)
{
    {
        std::lock_guard<std::mutex> l(FMutex);
        if (FWatek == AWatek)
            FWatek = nullptr;
    }
    // Only now: LaczeBlad was written before, so the link thread never misses it.
    FProbujePolaczyc.store(false);
    AWatek->deleteLater();
}

// During a background attempt the client is in that thread's hands and is left alone. Polaczony()
// itself closes a dead connection, so only a live one is left to close here.
void TMbLaczeTcp::RozlaczTcp()
{
    if (FIdTcpClient && !FProbujePolaczyc.load() && FIdTcpClient->Polaczony())
        FIdTcpClient->Rozlacz();
}

// Sends the current request; true means that it went out whole. If the first, direct connection
// fails, its exception leaves a client without a socket. The next call then finds no connection,
// starts a background attempt and throws 10054. Later calls return false while it runs, then throw
// its error once or, if it succeeded, send the request.
bool TMbLaczeTcp::Wyslij()
{
    SetNiePytaj(1000);
    if (!FIdTcpClient)
        OdpalTcp(true);
    if (FProbujePolaczyc.load()) {
        SetNiePytaj(5000);
        return false;
    }
    QString blad;
    {
        std::lock_guard<std::mutex> l(FMutex);
        // Swapping reads and clears the text in one locked step, so each failure is reported once
        // and the call after it can start a new attempt.
        blad.swap(FLaczeBlad);
    }
    if (!blad.isEmpty()) {
        SetNiePytaj(2000);
        throw EModbus(blad);
    }
    // No transaction id in RTU frames: whatever is still waiting belongs to an earlier request
    // and would be taken for the reply to this one. The same reads find a dead connection.
    if (!FIdTcpClient->WyczyscPolaczony(KLimitCzyszczenia, KCzasCzyszczenia, [this] { return Przerwac(); })) {
        // The flag is ours now, so the client is left to the new attempt.
        OdpalTcp(false);
        SetNiePytaj(2000);
        throw EModbus(QStringLiteral("10054"));
    }
    try {
        // The declared length is held to what the buffer really contains: with 8 declared and 6
        // present, 6 bytes are sent.
        const auto n = std::min<qsizetype>(FZadanie.ZadDoWyslania, FZadanie.ZadDane.size());
        FIdTcpClient->Zapisz(FZadanie.ZadDane.constData(), n, std::max<quint32>(1000, TimeOut()),
                             [this] { return Przerwac(); });
        SetNiePytaj(0);
    } catch (...) {
        // Part of the frame may already be on its way. Closing the connection keeps the next
        // request from being joined to that fragment.
        FIdTcpClient->Rozlacz();
        throw;
    }
    return NiePytaj() == 0;
}

// Reads into FBufRX at AOffset, leaving the bytes before it as they are. The buffer is first grown
// to the full size wanted, then cut to what came: offset 3 with 5 wanted and 2 received leaves 5
// bytes. Without a usable client AOdebrano is 0 and the buffer is not touched.
void TMbLaczeTcp::Czytaj(quint32 AIlosc, quint32 AOffset, bool ADopisz, quint32 &AOdebrano)
{
    AOdebrano = 0;
    if (!FIdTcpClient || FProbujePolaczyc.load())
        return;
    const auto poczatek = static_cast<qsizetype>(AOffset);
    FBufRX.resize(poczatek + static_cast<qsizetype>(AIlosc));
    // The header is the first read after the request: wait first. The rest is usually there.
    const quint32 n =
        FIdTcpClient->Czytaj(FBufRX.data() + poczatek, AIlosc, TimeOut(), [this] { return Przerwac(); }, !ADopisz);
    FBufRX.resize(poczatek + static_cast<qsizetype>(n));
    AOdebrano = n;
}

void TMbLaczeTcp::PoBledzie()
{
    SetNiePytaj(2000);
}

void TMbLaczeTcp::Bezczynnosc()
{
    RozlaczTcp();
}

// The limit is the reply timeout, at most 1000 ms, yet at least twice KCisza so that one
// disturbance still leaves time for a full silence. A timeout of 3000 gives 1000, unless 2 *
// KCisza is larger.
void TMbLaczeTcp::CzekajNaCisze()
{
    if (!FIdTcpClient || FProbujePolaczyc.load())
        return;
    // Bounded: a line that never goes quiet is then served as it is, the reply checks reject it.
    const quint32 limit = std::max<quint32>(2 * KCisza, std::min<quint32>(TimeOut(), 1000));
    FIdTcpClient->CzekajNaCisze(KCisza, limit, KLimitCzyszczenia, [this] { return Przerwac(); });
}

void TMbLaczeTcp::KoniecPracy()
{
    // A dead link keeps its entry until the master reuses it; the converter, which often takes
    // one client only, must not stay taken meanwhile.
    FPrzerwij.store(true);
    // Closed after the flag is raised, because Polacz() tests for a stop under the client's mutex
    // before storing a socket: a connection stored earlier is closed here, and a later one is
    // refused there.
    if (FIdTcpClient)
        FIdTcpClient->Rozlacz();
}
