#include "MbLacze.h"

#include "MbUrzadzenie.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QSocketNotifier>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <linux/futex.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {

std::atomic<quint64> GNumerPodlaczenia{0};

QString TekstWyjatku(const std::exception_ptr &AWyjatek)
{
    try {
        std::rethrow_exception(AWyjatek);
    } catch (const EModbus &e) {
        return e.Message();
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString::fromUtf8(KNieznanyWyjatek);
    }
}

} // namespace

// std::atomic<int>::notify_one() makes a system call even when nobody waits; these are the
// two halves of the same futex, the waiter marked in the value itself.
void Modbus::FutexCzekaj(std::atomic<int> *AStan, int AWartosc)
{
    ::syscall(SYS_futex, reinterpret_cast<int *>(AStan), FUTEX_WAIT_PRIVATE, AWartosc, nullptr, nullptr, 0);
}

void Modbus::FutexBudz(std::atomic<int> *AStan)
{
    ::syscall(SYS_futex, reinterpret_cast<int *>(AStan), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

TMbLacze::TMbLacze(TMbMaster *AMaster, TTypLacza ATyp) : FTyp(ATyp), FMaster(AMaster)
{
    FBudzik = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (FBudzik < 0)
        qFatal("TMbLacze: no eventfd for the hand-over: %s", strerror(errno));
    // Made on the creating (main) thread: the steps run there.
    FBudzikNotifier = new QSocketNotifier(FBudzik, QSocketNotifier::Read);
    QObject::connect(FBudzikNotifier, &QSocketNotifier::activated, FBudzikNotifier, [this] { PrzyjmijKrok(); });
}

TMbLacze::~TMbLacze()
{
    if (isRunning()) {
        // A subclass forgot ZatrzymajWatek(); its transport is already gone.
        qCritical("TMbLacze destroyed while its thread runs");
        ZatrzymajWatek();
    }
    delete FBudzikNotifier;
    ::close(FBudzik);
}

quint32 TMbLacze::Tick()
{
    using namespace std::chrono;
    return static_cast<quint32>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void TMbLacze::SetTimeOut(quint32 ATimeOut)
{
    FTimeOut.store(ATimeOut);
    FPrzelacz.store(FTyp == tlMbRtuCom);
}

TKonfigLacza TMbLacze::Konfig() const
{
    TKonfigLacza k;
    k.Typ = FTyp;
    k.TimeOut = TimeOut();
    k.Przerwa = Przerwa();
    k.Powtorz = Powtorz();
    k = k.Znormalizowana();
    if (k.Tcp()) {
        // A transport without an endpoint of its own (the TCP link reports its own).
        k.TcpPortKom = 0;
        k.TcpPortDiag = 0;
    }
    return k;
}

void TMbLacze::UstawKonfig(const TKonfigLacza &AKonfig)
{
    SetTimeOut(AKonfig.TimeOut);
    SetPrzerwa(AKonfig.Przerwa);
    SetPowtorz(AKonfig.Powtorz);
}

quint32 TMbLacze::NiePytaj()
{
    quint32 koniec = FNiePytaj.load();
    if (koniec == 0)
        return 0;
    const auto reszta = static_cast<qint32>(koniec - Tick());
    if (reszta > 0)
        return static_cast<quint32>(reszta);
    FNiePytaj.compare_exchange_strong(koniec, 0);
    return 0;
}

void TMbLacze::SetNiePytaj(quint32 AMs)
{
    if (AMs == 0) {
        FNiePytaj.store(0);
        return;
    }
    FNiePytajStart.store(AMs);
    quint32 koniec = Tick() + AMs;
    FNiePytaj.store(koniec == 0 ? 1 : koniec);
}

void TMbLacze::PodlaczUrzadzenie(TMbUrzadzenie *AUrzadzenie)
{
    if (!AUrzadzenie)
        return;
    if (AUrzadzenie->FLacze && AUrzadzenie->FLacze != this)
        AUrzadzenie->FLacze->OdlaczUrzadzenie(AUrzadzenie);
    {
        TMbZapis l(FSync);
        int wolny = -1;
        for (int i = 0; i < FListaUrzadzen.size(); ++i) {
            if (FListaUrzadzen[i].Urzadzenie == AUrzadzenie) {
                AUrzadzenie->FLacze = this;
                return;
            }
            if (!FListaUrzadzen[i].Urzadzenie && wolny < 0)
                wolny = i;
        }
        const TSlot s{AUrzadzenie, ++GNumerPodlaczenia};
        if (wolny >= 0)
            FListaUrzadzen[wolny] = s;
        else
            FListaUrzadzen.append(s);
        AUrzadzenie->FLacze = this;
    }
    FRuszaj.Ustaw();
}

void TMbLacze::OdlaczUrzadzenie(TMbUrzadzenie *AUrzadzenie)
{
    bool pusto = true;
    bool znaleziony = false;
    {
        TMbZapis l(FSync);
        for (auto &s : FListaUrzadzen) {
            if (s.Urzadzenie == AUrzadzenie && AUrzadzenie) {
                AUrzadzenie->KasujKolejke();
                s = TSlot{};
                znaleziony = true;
            } else if (s.Urzadzenie) {
                pusto = false;
            }
        }
    }
    if (znaleziony && pusto)
        Zakoncz();
}

void TMbLacze::OdlaczWszystkie()
{
    QVector<TMbUrzadzenie *> lista;
    {
        TMbOdczyt l(FSync);
        for (const auto &s : FListaUrzadzen)
            if (s.Urzadzenie)
                lista.append(s.Urzadzenie);
    }
    for (auto *u : lista)
        OdlaczUrzadzenie(u);
}

int TMbLacze::IloscUrzadzen() const
{
    TMbOdczyt l(FSync);
    int n = 0;
    for (const auto &s : FListaUrzadzen)
        if (s.Urzadzenie)
            ++n;
    return n;
}

void TMbLacze::Zakoncz()
{
    FKonczy.store(true);
    requestInterruption();
    {
        std::lock_guard<std::mutex> l(FSenMutex);
        FSen.notify_all();
    }
    FRuszaj.Ustaw();
}

bool TMbLacze::CzekajNaKoniec(int AMs)
{
    QElapsedTimer zegar;
    zegar.start();
    for (;;) {
        if (wait(QDeadlineTimer(0))) {
            Modbus::TsanAcquire(this);
            return true;
        }
        PrzyjmijKrok();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (AMs >= 0 && zegar.elapsed() > AMs)
            return false;
        if (FKoniecPetli.load(std::memory_order_acquire)) {
            // The loop is over; what is left of the thread ends in a moment.
            if (wait(QDeadlineTimer(AMs < 0 ? 1000 : std::max<qint64>(0, AMs - zegar.elapsed()) + 50))) {
                Modbus::TsanAcquire(this);
                return true;
            }
            continue;
        }
        // Woken at once by this link's next hand-over or by the end of its loop; other threads'
        // events are looked at every few milliseconds.
        pollfd p{FBudzik, POLLIN, 0};
        ::poll(&p, 1, 5);
    }
}

void TMbLacze::ZatrzymajWatek()
{
    Zakoncz();
    CzekajNaKoniec();
}

void TMbLacze::Uspij(quint32 AMs)
{
    std::unique_lock<std::mutex> l(FSenMutex);
    FSen.wait_for(l, std::chrono::milliseconds(AMs), [this] { return FKonczy.load(); });
}

bool TMbLacze::CrcOdebranych() const
{
    // In place: a copy of the reply for the check would be an allocation per request.
    const auto n = static_cast<qsizetype>(FIleOdczytano);
    if (n < 3 || n > FBufRX.size())
        return false;
    const auto *b = reinterpret_cast<const std::uint8_t *>(FBufRX.constData());
    const std::uint16_t crc = Modbus::Crc16(b, static_cast<std::size_t>(n - 2));
    return b[n - 2] == (crc & 0xFF) && b[n - 1] == (crc >> 8);
}

bool TMbLacze::WezZadanie(int &AP)
{
    TMbZapis l(FSync);
    const int n = FListaUrzadzen.size();
    int q = (AP < 0 || AP >= n) ? 0 : AP;
    for (int i = 0; i < n; ++i) {
        const TSlot &s = FListaUrzadzen[q];
        if (s.Urzadzenie && !s.Urzadzenie->FKolejka.empty()) {
            AP = q;
            FZadanieZrodlo = s.Urzadzenie->FKolejka.front();
            const TZadanie &z = *FZadanieZrodlo;
            FZadanie.ZadUrzadzenie = z.ZadUrzadzenie;
            FZadanie.ZadPowtorz = z.ZadPowtorz;
            FZadanie.ZadPowtorka = z.ZadPowtorka;
            FZadanie.ZadOczekiwane = z.ZadOczekiwane;
            FZadanie.ZadDoWyslania = z.ZadDoWyslania;
            FZadanie.ZadDane = z.ZadDane;
            FZadanie.ZadNumer = z.ZadNumer;
            if (FZadanie.ZadPowtorka > FZadanie.ZadPowtorz)
                FZadanie.ZadPowtorka = 0;
            FZadaniePoz = q;
            FZadanieSlot = s.Numer;
            return true;
        }
        q = (q + 1) % n;
    }
    return false;
}

bool TMbLacze::ZakonczZadanie(int AP)
{
    TMbZapis l(FSync);
    if (AP < 0 || AP >= FListaUrzadzen.size())
        return false;
    const TSlot &s = FListaUrzadzen[AP];
    if (!s.Urzadzenie || s.Numer != FZadanieSlot || s.Urzadzenie->FKolejka.empty())
        return false;
    auto &kolejka = s.Urzadzenie->FKolejka;
    // The queue may have been emptied and refilled while the request was out.
    if (kolejka.front()->ZadNumer != FZadanie.ZadNumer)
        return false;
    if (FZadanie.ZadPowtorz != 0) {
        kolejka.front()->ZadPowtorka = FZadanie.ZadPowtorka;
        return false;
    }
    kolejka.pop_front();
    return kolejka.empty();
}

quint32 TMbLacze::NajdluzszyOkres() const
{
    TMbOdczyt l(FSync);
    quint32 m = 0;
    for (const auto &s : FListaUrzadzen)
        if (s.Urzadzenie)
            m = std::max(m, s.Urzadzenie->PodgladOkres());
    return m;
}

void TMbLacze::run()
{
    quint32 tStart = Tick();
    quint32 tGood = tStart;
    int p = -1;
    while (!isInterruptionRequested()) {
        FRuszaj.Czekaj(100);
        while (!isInterruptionRequested() && WezZadanie(p)) {
            Proba(p, tStart, tGood);
            ++p;
        }
        const quint64 okres = NajdluzszyOkres();
        if (static_cast<quint32>(Tick() - tStart) > 3 * okres) {
            try {
                Bezczynnosc();
            } catch (...) {
                qWarning() << "Bezczynnosc:" << TekstWyjatku(std::current_exception());
            }
        }
    }
    try {
        KoniecPracy();
    } catch (...) {
        qWarning() << "KoniecPracy:" << TekstWyjatku(std::current_exception());
    }
    FZyje.store(false);
    SyncZdarzenie([this] { SyncKoniec(); });
    FZadanieZrodlo.reset();
    Modbus::TsanRelease(this);
    FKoniecPetli.store(true, std::memory_order_release);
    Budz();
}

void TMbLacze::UstawPodsluch(std::shared_ptr<TPodsluchLacza> APodsluch)
{
    std::lock_guard<std::mutex> l(FPodsluchMutex);
    FPodsluch = std::move(APodsluch);
    FPodsluchWl.store(FPodsluch != nullptr, std::memory_order_relaxed);
}

void TMbLacze::Podsluch(TRamkaLacza::TRodzaj ARodzaj, TRamkaLacza::TWerdykt AWerdykt, const QByteArray &ADane,
                        const QString &AOpis)
{
    if (!FPodsluchWl.load(std::memory_order_relaxed))
        return;
    std::shared_ptr<TPodsluchLacza> p;
    {
        std::lock_guard<std::mutex> l(FPodsluchMutex);
        p = FPodsluch;
    }
    if (!p)
        return;
    TRamkaLacza r;
    r.Rodzaj = ARodzaj;
    r.Werdykt = AWerdykt;
    r.CzasUs = TStatystykaLacza::TerazUs();
    r.Powtorka = FZadanie.ZadPowtorka;
    r.Dane = ARodzaj == TRamkaLacza::rWyslana ? ADane.left(FZadanie.ZadDoWyslania) : ADane;
    r.Opis = AOpis;
    try {
        p->Ramka(r);
    } catch (...) {
        // A listener never stops the link.
    }
}

void TMbLacze::Proba(int AP, quint32 &ATStart, quint32 &ATGood)
{
    ATStart = Tick();
    FZakonczone = false;
    bool fTimeOut = false;
    bool fDane = false;
    bool fWyjatek = false;
    try {
        if (const quint32 przerwa = FPrzerwa.load())
            Uspij(przerwa);
        if (FNiepewnaLinia && NiePytaj() == 0) {
            FNiepewnaLinia = false;
            try {
                CzekajNaCisze();
            } catch (...) {
                qWarning() << "CzekajNaCisze:" << TekstWyjatku(std::current_exception());
            }
        }
        if (NiePytaj() != 0 || !Wyslij()) {
            SyncKrok([this] { SyncNiePytaj(); });
            Uspij(FPrzerwaNiePytaj);
        } else if (FZadanie.ZadDane.isEmpty() || FZadanie.ZadDane.at(0) == 0) {
            // Broadcast: nobody answers, so nothing to retry either.
            TStatystykaLacza::Dodaj(FStatystyka.Zapytania);
            Podsluch(TRamkaLacza::rWyslana, TRamkaLacza::wDobra, FZadanie.ZadDane);
            FIleOdczytano = 0;
            FZadanie.ZadPowtorz = 0;
        } else {
            TStatystykaLacza::Dodaj(FStatystyka.Zapytania);
            if (FZadanie.ZadPowtorka > 0)
                TStatystykaLacza::Dodaj(FStatystyka.Powtorzenia);
            const quint64 wyslanoUs = TStatystykaLacza::TerazUs();
            Podsluch(TRamkaLacza::rWyslana, TRamkaLacza::wDobra, FZadanie.ZadDane);
            const auto adres = static_cast<quint8>(FZadanie.ZadDane.at(0));
            bool fOdebrano = false;
            quint32 n = 0;
            Czytaj(2, 0, false, n);
            FIleOdczytano = std::min<quint32>(n, static_cast<quint32>(FBufRX.size()));
            if (FIleOdczytano != 2) {
                fTimeOut = true;
            } else {
                const bool wyjatekUrz = (static_cast<quint8>(FBufRX.at(1)) & 0x80) != 0;
                const quint32 reszta = wyjatekUrz ? 3u
                                                  : (FZadanie.ZadOczekiwane > 2 ? FZadanie.ZadOczekiwane - 2u : 0u);
                n = 0;
                if (reszta > 0)
                    Czytaj(reszta, 2, true, n);
                // Never count bytes that are not in the buffer.
                FIleOdczytano = std::min<quint32>(2 + std::min(n, reszta), static_cast<quint32>(FBufRX.size()));
                const bool dlugoscOk = (wyjatekUrz && FIleOdczytano == 5) || FIleOdczytano == FZadanie.ZadOczekiwane;
                if (!dlugoscOk) {
                    fTimeOut = true;
                } else if (static_cast<quint8>(FBufRX.at(0)) != adres
                           || (FZadanie.ZadDane.size() > 1
                               && (static_cast<quint8>(FBufRX.at(1)) & 0x7F) != (static_cast<quint8>(FZadanie.ZadDane.at(1)) & 0x7F))) {
                    // Another function's reply is some other request's, even with a good CRC.
                    fDane = true;
                    TStatystykaLacza::Dodaj(FStatystyka.BledyAdresu);
                } else if (!CrcOdebranych()) {
                    fDane = true;
                    TStatystykaLacza::Dodaj(FStatystyka.BledyCrc);
                } else {
                    TStatystykaLacza::Dodaj(FStatystyka.Odpowiedzi);
                    if (wyjatekUrz)
                        TStatystykaLacza::Dodaj(FStatystyka.Wyjatki);
                    FStatystyka.CzasOdpowiedzi(TStatystykaLacza::TerazUs() - wyslanoUs);
                    FZadanie.ZadPowtorz = 0;
                    ATGood = Tick();
                    FBladOdOdpowiedzi = false;
                    FBufRX.truncate(static_cast<qsizetype>(FIleOdczytano));
                    fOdebrano = true;
                }
            }
            if (fTimeOut || fDane)
                FNiepewnaLinia = true;
            if (FPodsluchWl.load(std::memory_order_relaxed)) {
                const QByteArray odebrane = FBufRX.left(static_cast<qsizetype>(FIleOdczytano));
                TRamkaLacza::TWerdykt w = TRamkaLacza::wDobra;
                if (fOdebrano)
                    w = (static_cast<quint8>(FBufRX.at(1)) & 0x80) ? TRamkaLacza::wWyjatek : TRamkaLacza::wDobra;
                else if (fTimeOut)
                    w = FIleOdczytano == 0 ? TRamkaLacza::wBrak : TRamkaLacza::wZlaDlugosc;
                else if (fDane)
                    w = static_cast<quint8>(FBufRX.at(0)) != adres ? TRamkaLacza::wZlyAdres : TRamkaLacza::wZlyCrc;
                Podsluch(fTimeOut ? TRamkaLacza::rTimeOut : TRamkaLacza::rOdebrana, w, odebrane);
            }
            // A good reply, the progress report and the end of the request (with the empty
            // queue's event) go over in one hand-over: each one costs two thread switches,
            // which were most of the time between two requests.
            if (fOdebrano)
                SyncKrok([this, AP] {
                    SyncOdebrano();
                    SyncOdpowiedz();
                    FZakonczone = true;
                    ++FZadanie.ZadPowtorka;
                    FZadanieZrodlo.reset(); // the callback's captures go on this thread
                    if (ZakonczZadanie(AP)) {
                        try {
                            SyncKolejkaPusta();
                        } catch (...) {
                            ZalogujZdarzenie(std::current_exception());
                        }
                    }
                });
            else
                SyncKrok([this] { SyncOdpowiedz(); });
        }
    } catch (...) {
        const std::exception_ptr blad = std::current_exception();
        try {
            SyncKrok([this] { SyncOdpowiedz(); });
        } catch (...) {
            // The first failure is the one reported.
        }
        // The first cause of a failing stretch is the one reported until a reply comes: a
        // refused connection is followed by attempts that only find the connection missing.
        // That bare number (the TCP link's, before its own attempt has ended) gives way to
        // the cause the attempt finds. The listener hears every attempt's own.
        const QString tekst = TekstWyjatku(blad);
        if (!FBladOdOdpowiedzi || FMessage == QLatin1String("10054"))
            FMessage = tekst;
        FBladOdOdpowiedzi = true;
        Podsluch(TRamkaLacza::rBladLacza, TRamkaLacza::wBrak, {}, tekst);
        try {
            PoBledzie();
        } catch (...) {
            qWarning() << "PoBledzie:" << TekstWyjatku(std::current_exception());
        }
        fWyjatek = true;
        TStatystykaLacza::Dodaj(FStatystyka.BledyLacza);
    }
    if (fTimeOut)
        TStatystykaLacza::Dodaj(FStatystyka.TimeOuty);
    if (FZakonczone)
        return;

    ++FZadanie.ZadPowtorka;
    const bool wyczerpane = FZadanie.ZadPowtorka > FZadanie.ZadPowtorz;
    if (fDane)
        SyncZdarzenie([this, wyczerpane] { SyncErrDane(wyczerpane); });
    if (fTimeOut)
        SyncZdarzenie([this, wyczerpane] { SyncTimeOut(wyczerpane); });
    if (fWyjatek)
        SyncZdarzenie([this, wyczerpane] { SyncErrException(wyczerpane); });

    if (ZakonczZadanie(AP))
        SyncZdarzenie([this] { SyncKolejkaPusta(); });

    if (fWyjatek || ((fTimeOut || fDane) && static_cast<quint32>(Tick() - ATGood) > FCzasBezOdpowiedzi)) {
        try {
            NastepnyKandydat();
        } catch (...) {
            qWarning() << "NastepnyKandydat:" << TekstWyjatku(std::current_exception());
        }
    }
}

// The hand-over: the step is published through FKrokStan, the main thread is woken through
// the eventfd (its event loop watches it, as CzekajNaKoniec does), and this thread sleeps on
// FKrokStan only if the step is not done by the time it looks: one wake-up each way, nothing
// allocated, no lock the two threads contend for.
std::exception_ptr TMbLacze::Synchronizuj(TKrok AKrok, void *AKontekst)
{
    FKrok = AKrok;
    FKrokKontekst = AKontekst;
    FKrokBlad = nullptr;
    FKrokStan.store(ksCzeka, std::memory_order_release);
    Budz();
    // Sleeps only when the step is not done yet, with a mark that tells the main thread to wake
    // it. No spinning first: on a fleet the looks cost more CPU than the sleeps they saved, and
    // a single link's time per request did not change with them (the main thread's own wake-up
    // is what it waits for).
    for (int s = FKrokStan.load(std::memory_order_acquire); s != ksGotowy; s = FKrokStan.load(std::memory_order_acquire)) {
        if (!(s & ksSpi) && !FKrokStan.compare_exchange_weak(s, s | ksSpi, std::memory_order_acq_rel))
            continue;
        Modbus::FutexCzekaj(&FKrokStan, s | ksSpi);
    }
    FKrokStan.store(ksBrak, std::memory_order_relaxed);
    FKrok = nullptr;
    FKrokKontekst = nullptr;
    return std::exchange(FKrokBlad, nullptr);
}

void TMbLacze::Budz()
{
    const quint64 jeden = 1;
    while (::write(FBudzik, &jeden, sizeof jeden) < 0 && errno == EINTR) {
    }
}

void TMbLacze::PrzyjmijKrok()
{
    quint64 ile = 0;
    while (::read(FBudzik, &ile, sizeof ile) < 0 && errno == EINTR) {
    }
    // Taken once: a step that runs an event loop of its own sees its own wake-up as done.
    int czeka = FKrokStan.load(std::memory_order_acquire);
    do {
        if ((czeka & ~ksSpi) != ksCzeka)
            return;
    } while (!FKrokStan.compare_exchange_weak(czeka, ksTrwa | (czeka & ksSpi), std::memory_order_acquire,
                                              std::memory_order_acquire));
    std::exception_ptr blad;
    try {
        FKrok(FKrokKontekst);
    } catch (...) {
        blad = std::current_exception();
    }
    FKrokBlad = blad;
    if (FKrokStan.exchange(ksGotowy, std::memory_order_acq_rel) & ksSpi)
        Modbus::FutexBudz(&FKrokStan);
}

void TMbLacze::ZalogujZdarzenie(const std::exception_ptr &ABlad)
{
    qWarning() << "Link event handler raised:" << TekstWyjatku(ABlad);
}

bool TMbLacze::ZadanieAktualne() const
{
    TMbOdczyt l(FSync);
    if (FZadaniePoz < 0 || FZadaniePoz >= FListaUrzadzen.size())
        return false;
    const TSlot &s = FListaUrzadzen[FZadaniePoz];
    return s.Urzadzenie && s.Urzadzenie == FZadanie.ZadUrzadzenie && s.Numer == FZadanieSlot;
}

void TMbLacze::SyncOdpowiedz()
{
    if (!ZadanieAktualne())
        return;
    TMbOknoInfo *o = FZadanie.ZadUrzadzenie->OknoInfo();
    if (!o)
        return;
    if (o->Rozlacz())
        FZadanie.ZadPowtorz = 0;
    else
        o->Postep(FZadanie.ZadPowtorz ? FZadanie.ZadPowtorka * 100 / FZadanie.ZadPowtorz : 0);
}

void TMbLacze::SyncNiePytaj()
{
    if (!ZadanieAktualne())
        return;
    TMbOknoInfo *o = FZadanie.ZadUrzadzenie->OknoInfo();
    const qint64 start = FNiePytajStart.load();
    if (!o || start == 0)
        return;
    const qint64 reszta = NiePytaj();
    o->Postep(static_cast<int>((start - std::min(reszta, start)) * 100 / start));
}

void TMbLacze::SyncOdebrano()
{
    if (!ZadanieAktualne())
        return;
    if (TMbOknoInfo *o = FZadanie.ZadUrzadzenie->OknoInfo())
        o->Zestawilem();
    // Held by FZadanieZrodlo: a callback that deletes its device (and the queue) runs to its end.
    if (FZadanieZrodlo && FZadanieZrodlo->ZadPoOdbiorze)
        FZadanieZrodlo->ZadPoOdbiorze(FBufRX);
}

void TMbLacze::SyncBlad(TRodzajBledu ARodzaj, bool AWyczerpane)
{
    // A device detached meanwhile hears nothing: its window may already be gone.
    if (!ZadanieAktualne())
        return;
    TMbUrzadzenie *d = FZadanie.ZadUrzadzenie;
    TMbOknoInfo *o = d->OknoInfo();
    if (!AWyczerpane && !(o && o->Proba() > 0))
        return;
    if (o && o->Rozlacz()) {
        o->SetRozlacz(false);
        FZadanie.ZadPowtorz = 0;
        d->KasujKolejke();
        // Copies: a handler may delete the device, and with it the handler itself.
        if (const TMbUrzadzenieEvent h = d->OnRozlacz)
            h(d);
        return;
    }
    switch (ARodzaj) {
    case rbDane:
        if (const TMbUrzadzenieEvent h = d->OnErrDane) {
            h(d);
            return;
        }
        break;
    case rbTimeOut:
        if (const TMbUrzadzenieEvent h = d->OnErrTimeout) {
            h(d);
            return;
        }
        break;
    case rbException:
        if (const TMbLaczeExc h = d->OnErrException) {
            h(this, FMessage);
            return;
        }
        break;
    }
    FZadanie.ZadPowtorz = 0;
}

void TMbLacze::SyncKolejkaPusta()
{
    if (!ZadanieAktualne())
        return;
    TMbOknoInfo *o = FZadanie.ZadUrzadzenie->OknoInfo();
    if (o && !o->Widoczne())
        o->SetProba(0);
}

void TMbLacze::SyncKoniec()
{
    if (const TMbLaczeEvent h = OnKoniec)
        h(this);
}
