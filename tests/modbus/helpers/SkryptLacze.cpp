/*
 * Replaces a link's transport with a script. Wyslij hands the outgoing frame to the script,
 * records it and leaves the scripted bytes in FOczekujace, from which Czytaj then serves them. The
 * link thread writes the counters and lists while a test reads them, so FMutex guards them and the
 * getters return copies.
 */
#include "CzekajAz.h"
#include "SkryptLacze.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

QByteArray ZCrc(QByteArray ABajty)
{
    // ZapiszCrc fills the last two bytes, so room for them is added first.
    ABajty.append(2, '\0');
    Modbus::ZapiszCrc(ABajty);
    return ABajty;
}

QByteArray PoprawnaOdpowiedz(const QByteArray &ARamka)
{
    const auto b = [&](int i) { return static_cast<quint8>(ARamka[i]); };
    QByteArray r;
    r.append(ARamka[0]).append(ARamka[1]);
    switch (b(1)) {
    case 0x03:
    case 0x04: {
        // Request 01 03 00 0A 00 02 gives start 10 and n 2, so the reply carries byte count 4 and
        // data 00 0A 00 0B.
        const int start = b(2) << 8 | b(3);
        const int n = b(4) << 8 | b(5);
        r.append(static_cast<char>(2 * n));
        for (int i = 0; i < n; ++i)
            r.append(static_cast<char>((start + i) >> 8)).append(static_cast<char>((start + i) & 0xFF));
        break;
    }
    case 0x10:
        r = ARamka.left(6);
        break;
    case 0x41:
        r.append(2, '\0').append(QByteArray((b(2) & 0x20) ? 192 : 64, '\x5A'));
        break;
    case 0x42:
        r.append(ARamka[2]);
        break;
    case 0x43:
        r.append(QByteArray(240, '\x11'));
        break;
    default:
        break;
    }
    return ZCrc(r);
}

QByteArray OdpowiedzWyjatku(const QByteArray &ARamka, quint8 AKod)
{
    QByteArray r;
    r.append(ARamka[0]).append(static_cast<char>(static_cast<quint8>(ARamka[1]) | 0x80)).append(static_cast<char>(AKod));
    return ZCrc(r);
}

TSkryptLacze::TSkryptLacze(TMbMaster *AMaster, quint32 APrzerwaNiePytaj) : TMbLacze(AMaster, tlMbRtuTcp)
{
    FPrzerwaNiePytaj = APrzerwaNiePytaj;
    SetTimeOut(50);
    // The script must be in place before Uruchom(): calling an empty std::function throws.
    FSkrypt = [](const QByteArray &r, int) { return Poprawnie(r); };
    Uruchom();
}

TSkryptLacze::~TSkryptLacze()
{
    // A thread held at the gate could not finish, so the gate opens before the stop. Both happen
    // here, while the overrides and members the thread uses still exist.
    Pusc();
    ZatrzymajWatek();
}

void TSkryptLacze::UstawSkrypt(TSkrypt ASkrypt)
{
    std::lock_guard<std::mutex> l(FMutex);
    FSkrypt = std::move(ASkrypt);
}

void TSkryptLacze::Wstrzymaj()
{
    std::lock_guard<std::mutex> l(FMutex);
    FWstrzymane = true;
}

void TSkryptLacze::Pusc()
{
    std::lock_guard<std::mutex> l(FMutex);
    FWstrzymane = false;
    FBramka.notify_all();
}

int TSkryptLacze::WejscDoWyslij() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FWejscia;
}

std::vector<TNadanie> TSkryptLacze::Nadania() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FNadania;
}

int TSkryptLacze::IloscNadan() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return static_cast<int>(FNadania.size());
}

void TSkryptLacze::Zapisz(const QString &AWpis)
{
    std::lock_guard<std::mutex> l(FMutex);
    FDziennik.append(AWpis);
}

QStringList TSkryptLacze::Dziennik() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FDziennik;
}

int TSkryptLacze::Otwarcia() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FOtwarcia;
}

int TSkryptLacze::Bezczynnosci() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FBezczynnosci;
}

int TSkryptLacze::PoBledach() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FPoBledach;
}

int TSkryptLacze::Kandydaci() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FKandydaci;
}

void TSkryptLacze::NastepnyKandydat()
{
    std::lock_guard<std::mutex> l(FMutex);
    ++FKandydaci;
}

bool TSkryptLacze::Otwarty() const
{
    std::lock_guard<std::mutex> l(FMutex);
    return FOtwarty;
}

bool TSkryptLacze::Wyslij()
{
    std::unique_lock<std::mutex> l(FMutex);
    // Counted before the gate, so a test can see that the thread has arrived even while it is
    // held. The wait releases FMutex, which keeps the getters usable meanwhile.
    ++FWejscia;
    FBramka.wait(l, [this] { return !FWstrzymane; });
    const QByteArray ramka = FZadanie.ZadDane.left(FZadanie.ZadDoWyslania);
    const int numer = FWejscia - 1;
    // The script runs with FMutex held, so it must not call a method of this link that locks it,
    // such as Zapisz: that would deadlock.
    const TKrokSkryptu k = FSkrypt(ramka, numer);
    if (k.Rodzaj == TKrokSkryptu::ksNiegotowy) {
        FDziennik.append(QStringLiteral("niegotowy"));
        return false;
    }
    if (!FOtwarty) {
        FOtwarty = true;
        ++FOtwarcia;
    }
    FNadania.push_back({ramka, FZadanie.ZadOczekiwane, FZadanie.ZadDoWyslania});
    FDziennik.append(QStringLiteral("T"));
    // Thrown after the frame is recorded, so a failed transmission still shows as T.
    if (k.Rodzaj == TKrokSkryptu::ksWyjatek)
        throw EModbus(k.Komunikat);
    FOczekujace = k.Odpowiedz;
    return true;
}

void TSkryptLacze::Czytaj(quint32 AIlosc, quint32 AOffset, bool, quint32 &AOdebrano)
{
    std::lock_guard<std::mutex> l(FMutex);
    // A short or silent device shows up as a smaller count: with 5 bytes waiting and 8 asked for,
    // 5 are copied and AOdebrano is 5.
    const auto n = std::min<qsizetype>(AIlosc, FOczekujace.size());
    if (FBufRX.size() < static_cast<qsizetype>(AOffset + n))
        FBufRX.resize(AOffset + n);
    std::copy_n(FOczekujace.constData(), n, FBufRX.data() + AOffset);
    FOczekujace.remove(0, n);
    AOdebrano = static_cast<quint32>(n);
}

void TSkryptLacze::PoBledzie()
{
    std::lock_guard<std::mutex> l(FMutex);
    ++FPoBledach;
    FOtwarty = false;
}

void TSkryptLacze::Bezczynnosc()
{
    std::lock_guard<std::mutex> l(FMutex);
    // Repeated idle calls count as one closing until a transmission opens the link again.
    if (FOtwarty) {
        FOtwarty = false;
        ++FBezczynnosci;
    }
}


void Przetwarzaj(int AMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < AMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
}
