// Fault soak: twenty supplies polled by their live preview on four simulated converters and one
// simulated serial line, while the simulator drops, corrupts, misaddresses, delays, truncates
// and prefixes replies and closes connections at random (seeded). Every request must end in a
// reply or a cancel (the device events report exhausted retries, after which the request is
// sent again); queues stay bounded, memory stays flat, and once the faults
// stop every supply is fresh again within one preview period plus one time-out. Two supplies,
// one on a converter and one on the serial line, download their event history again and again
// meanwhile, under delays around the time-out among the other faults: every download that ends
// well equals the clean one cell for cell.
//
// Length: VANTREL_SOAK_S seconds of faults (default 45), VANTREL_SOAK_SEED for another run.
#include "MbLaczeCom.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "PodgladZasilacza.h"
#include "Pobieranie.h"
#include "TabeleHistorii.h"
#include "PortySzeregowe.h"
#include "Symulator.h"
#include "Zasilacz.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <random>

namespace {

constexpr int KKonwertery = 4;
constexpr int KNaKonwerterze = 4;
constexpr int KNaLinii = 4;          // on the serial line
constexpr quint32 KOkres = 1000;     // preview period, ms
constexpr quint32 KTimeoutTcp = 300;
constexpr quint32 KTimeoutCom = 200;
constexpr quint8 KComPort = 199;     // COM200, pointed at the simulator's pseudo-terminal

struct TLiczniki
{
    quint64 Wyslane = 0, Odpowiedzi = 0, OdpWyjatku = 0, TimeOut = 0, Dane = 0, Wyjatki = 0, Anulowane = 0;
    quint64 Osierocone = 0; // a reply to a request that was not open (twice, or after its cancel): must stay 0
    void Dodaj(const TLiczniki &A)
    {
        Wyslane += A.Wyslane;
        Odpowiedzi += A.Odpowiedzi;
        OdpWyjatku += A.OdpWyjatku;
        TimeOut += A.TimeOut;
        Dane += A.Dane;
        Wyjatki += A.Wyjatki;
        Anulowane += A.Anulowane;
        Osierocone += A.Osierocone;
    }
};

// One supply: the real live preview on the real device, every request it queues tracked
// from its queueing to its end.
class TZasilaczSoak : public TUrzadzeniePodgladu
{
public:
    TZasilaczSoak(TMbMaster *AMaster, quint8 AAdres) : Urz(std::make_unique<TZasilacz>(AMaster, AAdres)), Podglad(this)
    {
        Urz->SetPodgladOkres(KOkres);
        // A device with handlers keeps its request after the retries run out (the window shows
        // the trouble and the request goes out again until a reply or the user's cancel), so
        // the events are counted, not taken as ends.
        Urz->OnErrTimeout = [this](TMbUrzadzenie *) { ++L.TimeOut; };
        Urz->OnErrDane = [this](TMbUrzadzenie *) { ++L.Dane; };
        Urz->OnErrException = [this](TMbLacze *, const QString &) { ++L.Wyjatki; };
        Podglad.OnPodglad = [this] { OstatniPodglad = Zegar->elapsed(); };
        Podglad.ActPodgladExecute();
    }
    ~TZasilaczSoak() override { Urz.reset(); }

    int Kolejka() const override { return Urz->Kolejka(); }
    quint32 PodgladOkres() const override { return Urz->PodgladOkres(); }
    quint32 TimeOut() const override { return Urz->Lacze() ? Urz->Lacze()->TimeOut() : 0; }
    quint32 Powtorz() const override { return Urz->Lacze() ? Urz->Lacze()->Powtorz() : 0; }
    void ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz AOdp) override
    {
        Urz->ReadInputRegisters(AStart, AIlosc, Sledz(std::move(AOdp)));
    }
    void WriteHoldingRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz AOdp, const QVector<quint16> &AW) override
    {
        Urz->WriteHoldingRegisters(AStart, AIlosc, Sledz(std::move(AOdp)), AW);
    }
    void EkstraFunkcja(quint8 AKod, TMbOdpowiedz AOdp) override { Urz->EkstraFunkcja(AKod, Sledz(std::move(AOdp))); }

    // The user breaks off: the device leaves its link and comes back with an empty queue;
    // a reply still on the wire is dropped.
    void Anuluj()
    {
        TMbLacze *l = Urz->Lacze();
        if (!l)
            return;
        l->OdlaczUrzadzenie(Urz.get());
        L.Anulowane += Otwarte.size();
        Otwarte.clear();
        l->PodlaczUrzadzenie(Urz.get());
    }

    std::unique_ptr<TZasilacz> Urz;
    TPodgladZasilacza Podglad;
    TLiczniki L;
    std::deque<quint64> Otwarte;
    int MaxKolejka = 0;
    qint64 OstatniPodglad = -1;
    const QElapsedTimer *Zegar = nullptr;

private:
    TMbOdpowiedz Sledz(TMbOdpowiedz AOdp)
    {
        const quint64 id = ++FNumer;
        Otwarte.push_back(id);
        ++L.Wyslane;
        return [this, id, AOdp = std::move(AOdp)](const TIdBytes &ADane) {
            const auto it = std::find(Otwarte.begin(), Otwarte.end(), id);
            if (it == Otwarte.end()) {
                ++L.Osierocone;
            } else {
                Otwarte.erase(it);
            }
            ++L.Odpowiedzi;
            if (ADane.size() >= 2 && (quint8(ADane.at(1)) & 0x80))
                ++L.OdpWyjatku;
            if (AOdp)
                AOdp(ADane);
        };
    }
    quint64 FNumer = 0;
};

long RssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &w : f.readAll().split('\n'))
        if (w.startsWith("VmRSS:"))
            return w.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The window's event-history download on a soak supply, started again whenever it ends.
class TPobieranieSoak
{
public:
    explicit TPobieranieSoak(TZasilaczSoak *AZ) : Most(AZ->Urz.get()), P(&Most, &Tabele)
    {
        QObject::connect(&P, &TPobieracz::Ostrzezenie, [this](const QString &) { Nieudane = true; });
        QObject::connect(&P, &TPobieracz::LbHistoriaPostep, [this](const QString &) { Ruch.restart(); });
        QObject::connect(&P, &TPobieracz::KoniecPobierania, [this] { Koniec(); });
        Ruch.start();
    }
    void Start()
    {
        Nieudane = false;
        Trwa = true;
        Ruch.restart();
        P.BtnPobierzHistorieClick();
    }
    // A download whose request went with a cancel waits for ever, as in the window: start anew.
    void Pilnuj()
    {
        if (Trwa && Ruch.elapsed() > 15000)
            P.BtnPobierzHistorieClick(); // stop
    }
    TUrzadzenieMb Most;
    TTabeleHistorii Tabele;
    TPobieracz P;
    TTablicaRej Wzor;
    bool Dalej = false, Trwa = false, Nieudane = false;
    int Zgodne = 0, Niezgodne = 0, Przerwane = 0;
    QElapsedTimer Ruch;

private:
    void Koniec()
    {
        if (!Trwa)
            return;
        Trwa = false;
        if (Nieudane || P.Komorki(TRodzajZbioru::HistoriaLCD).size() < 2) {
            ++Przerwane;
        } else if (Wzor.isEmpty()) {
            Wzor = P.Komorki(TRodzajZbioru::HistoriaLCD);
        } else if (P.Komorki(TRodzajZbioru::HistoriaLCD).size() == Wzor.size() && P.Komorki(TRodzajZbioru::HistoriaLCD).size() > 0
                   && P.PostepHistorii() == 100) {
            if (P.Komorki(TRodzajZbioru::HistoriaLCD) == Wzor)
                ++Zgodne;
            else
                ++Niezgodne;
        } else if (P.PostepHistorii() == 100) {
            ++Niezgodne;
        } else {
            ++Przerwane; // stopped by the watch above
        }
        if (Dalej)
            QTimer::singleShot(0, [this] { Start(); });
    }
};

TSymKonfig Flota()
{
    TSymKonfig k;
    k.Ziarno = 7;
    const TSymRodzina rodziny[] = {TSymRodzina::GARNET, TSymRodzina::EMBER, TSymRodzina::QUILL,
                                   TSymRodzina::EMBERa, TSymRodzina::TAVOR, TSymRodzina::BRISK};
    int n = 0;
    for (int l = 0; l <= KKonwertery; ++l) {
        TSymLiniaKonfig linia;
        linia.Nazwa = QString(QChar('A' + l));
        linia.TcpPort = l < KKonwertery ? 0 : -1;
        linia.CzasOdpowiedziMs = 2;
        const int ile = l < KKonwertery ? KNaKonwerterze : KNaLinii;
        for (int a = 1; a <= ile; ++a) {
            TSymZasilaczKonfig z;
            z.Adres = quint8(a);
            z.Rodzina = rodziny[n++ % 6];
            z.WersjaPS = z.Rodzina == TSymRodzina::GARNET ? 23 : 20;
            z.Panel = a % 2 == 1;
            if (a == 1 && (l == 0 || l == KKonwertery))
                z.ZdarzZapisane = 150; // downloaded again and again: a short ring
            linia.Zasilacze << z;
        }
        k.Linie << linia;
    }
    return k;
}

int Srodowisko(const char *ANazwa, int AWartosc)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(ANazwa, &ok);
    return ok && v > 0 ? v : AWartosc;
}

TEST(Soak, TwentySuppliesSurviveRandomLineFaultsAndRecover)
{
    const int sekundy = Srodowisko("VANTREL_SOAK_S", 45);
    const auto ziarno = static_cast<std::uint32_t>(Srodowisko("VANTREL_SOAK_SEED", 13));
    std::mt19937 los(ziarno);

    TSymulator sim(Flota());
    std::vector<quint16> porty;
    for (int l = 0; l < KKonwertery; ++l) {
        porty.push_back(sim.StartTcp(0, l));
        ASSERT_NE(porty.back(), 0);
    }
    const QString pty = sim.StartPty(KKonwertery);
    ASSERT_FALSE(pty.isEmpty());
    TPortySzeregowe::Instancja().UstawNadpisanie(KComPort, pty);

    QElapsedTimer zegar;
    zegar.start();
    TMbMaster master;
    std::vector<std::unique_ptr<TZasilaczSoak>> zas;
    for (int l = 0; l < KKonwertery; ++l) {
        TMbLaczeTcp *k = master.UtworzLacze(QStringLiteral("127.0.0.1"), porty[size_t(l)], 2023, KTimeoutTcp, nullptr);
        k->SetPowtorz(2);
        for (int a = 1; a <= KNaKonwerterze; ++a) {
            zas.push_back(std::make_unique<TZasilaczSoak>(&master, quint8(a)));
            ASSERT_TRUE(master.PodlaczUrzadzenie(zas.back()->Urz.get(), QStringLiteral("127.0.0.1"), porty[size_t(l)]));
        }
    }
    TMbLaczeCom *com = master.UtworzLacze(KComPort, 0, 19200, KTimeoutCom, nullptr);
    com->SetPowtorz(2);
    for (int a = 1; a <= KNaLinii; ++a) {
        zas.push_back(std::make_unique<TZasilaczSoak>(&master, quint8(a)));
        ASSERT_TRUE(master.PodlaczUrzadzenie(zas.back()->Urz.get(), KComPort));
    }
    for (auto &z : zas)
        z->Zegar = &zegar;
    std::vector<std::unique_ptr<TPobieranieSoak>> pobierania;
    pobierania.push_back(std::make_unique<TPobieranieSoak>(zas[0].get()));
    pobierania.push_back(std::make_unique<TPobieranieSoak>(zas[size_t(KKonwertery * KNaKonwerterze)].get()));
    const auto pobierzCzysto = [&] {
        for (auto &p : pobierania)
            p->Start();
        QElapsedTimer t;
        t.start();
        while (std::any_of(pobierania.begin(), pobierania.end(), [](const auto &p) { return p->Trwa; })
               && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };

    QTimer cykl; // the windows' 100 ms cycle
    QObject::connect(&cykl, &QTimer::timeout, [&] {
        for (auto &z : zas) {
            z->Podglad.Tick();
            z->MaxKolejka = std::max(z->MaxKolejka, z->Kolejka());
        }
    });
    cykl.start(100);
    const auto czekaj = [](int AMs) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < AMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    const auto wszystkieSwieze = [&](qint64 AOd) {
        return std::all_of(zas.begin(), zas.end(), [AOd](const auto &z) { return z->OstatniPodglad > AOd; });
    };
    {
        QElapsedTimer t;
        t.start();
        while (!wszystkieSwieze(0) && t.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(wszystkieSwieze(0)) << "not every supply answered before the faults";
    }
    czekaj(2000);
    pobierzCzysto(); // the clean downloads every later one is held to
    for (const auto &p : pobierania) {
        ASSERT_GT(p->Wzor.size(), 100) << "no clean download before the faults";
        p->Dalej = true;
        p->Start();
    }
    const long rssPrzed = RssKb();

    // ---- faults at random, each for a while; connection closes stop early enough for the
    // background reconnection to finish before the end.
    std::map<std::string, int> usterki;
    const qint64 koniecUsterek = zegar.elapsed() + qint64(sekundy) * 1000;
    const qint64 koniecZerwan = koniecUsterek - 8000;
    std::vector<std::pair<qint64, std::pair<int, int>>> doZdjecia; // when, (line, address)
    std::uniform_int_distribution<int> linie(0, KKonwertery);
    while (zegar.elapsed() < koniecUsterek) {
        const int l = linie(los);
        const int a = std::uniform_int_distribution<int>(0, l < KKonwertery ? KNaKonwerterze : KNaLinii)(los);
        int rodzaj = std::uniform_int_distribution<int>(0, 8)(los);
        if (rodzaj == 8 && (l == KKonwertery || zegar.elapsed() > koniecZerwan))
            rodzaj = 0;
        TSymUsterka u;
        std::string nazwa;
        switch (rodzaj) {
        case 0: u.Gubienie = 0.5; nazwa = "drop"; break;
        case 1: u.ZlyCrc = true; nazwa = "crc"; break;
        case 2: u.ZlyAdres = true; nazwa = "wrong address"; break;
        case 3:
            // half of them around the line's time-out: the reply comes just before or just after it
            if (std::uniform_int_distribution<int>(0, 1)(los) == 0)
                u.OpoznienieMs = std::uniform_int_distribution<int>(50, 600)(los);
            else
                u.OpoznienieMs = int(l < KKonwertery ? KTimeoutTcp : KTimeoutCom)
                                 + std::uniform_int_distribution<int>(-60, 120)(los);
            nazwa = "delay";
            break;
        case 4: u.Obciecie = std::uniform_int_distribution<int>(1, 6)(los); nazwa = "truncate"; break;
        case 5: u.Smieci = std::uniform_int_distribution<int>(1, 9)(los); nazwa = "garbage"; break;
        case 6: u.Cisza = true; nazwa = "silent"; break;
        case 7: u.Wyjatek = 4; nazwa = "exception"; break;
        default: nazwa = "connection close"; break;
        }
        ++usterki[nazwa];
        if (rodzaj == 8) {
            sim.Zerwij(l, std::uniform_int_distribution<int>(0, 2)(los) == 0 ? 2 : 1);
        } else {
            sim.UstawUsterke(l, a, u);
            doZdjecia.push_back({zegar.elapsed() + std::uniform_int_distribution<int>(300, 2500)(los), {l, a}});
        }
        if (std::uniform_int_distribution<int>(0, 9)(los) == 0) {
            zas[size_t(std::uniform_int_distribution<int>(0, int(zas.size()) - 1)(los))]->Anuluj();
            ++usterki["cancel (user)"];
        }
        czekaj(std::uniform_int_distribution<int>(100, 600)(los));
        for (auto &p : pobierania)
            p->Pilnuj();
        for (auto it = doZdjecia.begin(); it != doZdjecia.end();) {
            if (it->first <= zegar.elapsed()) {
                sim.UstawUsterke(it->second.first, it->second.second, TSymUsterka{});
                it = doZdjecia.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (int l = 0; l <= KKonwertery; ++l) {
        for (int a = 0; a <= KNaKonwerterze; ++a)
            sim.UstawUsterke(l, a, TSymUsterka{});
        if (l < KKonwertery)
            sim.Podlacz(l);
    }
    const qint64 stop = zegar.elapsed();

    // ---- recovery: one preview period plus one time-out (and one 100 ms cycle step)
    const qint64 limit = KOkres + std::max(KTimeoutTcp, KTimeoutCom) + 100;
    while (!wszystkieSwieze(stop) && zegar.elapsed() - stop < 4 * limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    qint64 powrot = 0;
    for (const auto &z : zas)
        powrot = std::max(powrot, z->OstatniPodglad - stop);
    czekaj(3000);
    const long rssPo = RssKb();

    // ---- downloads: the one running ends (or is stopped); then one more, clean
    for (auto &p : pobierania)
        p->Dalej = false;
    {
        QElapsedTimer t;
        t.start();
        while (std::any_of(pobierania.begin(), pobierania.end(), [](const auto &p) { return p->Trwa; })
               && t.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            for (auto &p : pobierania)
                p->Pilnuj();
        }
    }
    int pobranePrzed = 0;
    for (const auto &p : pobierania)
        pobranePrzed += p->Zgodne + p->Niezgodne;
    pobierzCzysto();

    // ---- drain: the preview stops asking, every open request must end
    cykl.stop();
    {
        QElapsedTimer t;
        t.start();
        const auto puste = [&] {
            return std::all_of(zas.begin(), zas.end(), [](const auto &z) { return z->Kolejka() == 0; });
        };
        while (!puste() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    TLiczniki razem;
    int maxKolejka = 0;
    for (const auto &z : zas) {
        razem.Dodaj(z->L);
        maxKolejka = std::max(maxKolejka, z->MaxKolejka);
        EXPECT_TRUE(z->Otwarte.empty()) << "supply " << int(z->Urz->Adres()) << ": " << z->Otwarte.size()
                                        << " requests neither answered, reported nor cancelled";
    }
    int wszystkieUsterki = 0;
    QString opis;
    for (const auto &[k, v] : usterki) {
        if (k != "cancel (user)")
            wszystkieUsterki += v;
        opis += QStringLiteral("  %1: %2\n").arg(QString::fromStdString(k)).arg(v);
    }
    std::printf("soak: %d s of faults, seed %u, %d supplies\n"
                "faults injected: %d\n%s"
                "requests sent %llu, replies %llu (exception replies %llu), cancelled %llu; events after exhausted "
                "retries: time-outs %llu, data errors %llu, transport errors %llu\n"
                "largest queue %d; RSS %ld kB -> %ld kB; all fresh %lld ms after the faults stopped (limit %lld ms)\n",
                sekundy, ziarno, int(zas.size()), wszystkieUsterki, qPrintable(opis),
                static_cast<unsigned long long>(razem.Wyslane), static_cast<unsigned long long>(razem.Odpowiedzi),
                static_cast<unsigned long long>(razem.OdpWyjatku), static_cast<unsigned long long>(razem.Anulowane),
                static_cast<unsigned long long>(razem.TimeOut), static_cast<unsigned long long>(razem.Dane),
                static_cast<unsigned long long>(razem.Wyjatki), maxKolejka, rssPrzed, rssPo,
                static_cast<long long>(powrot), static_cast<long long>(limit));

    for (const auto &p : pobierania) {
        std::printf("downloads of %d records: %d equal to the clean one, %d different, %d failed or stopped\n",
                    int(p->Wzor.size()) - 1, p->Zgodne, p->Niezgodne, p->Przerwane);
        EXPECT_EQ(p->Niezgodne, 0) << "a download that ended well differs from the clean one";
    }
    EXPECT_GT(pobranePrzed, 0) << "no download ended during the faults";
    EXPECT_EQ(pobierania[0]->Zgodne + pobierania[1]->Zgodne, pobranePrzed + 2) << "the download after the faults";
    pobierania.clear();

    EXPECT_EQ(razem.Osierocone, 0u);
    EXPECT_EQ(razem.Wyslane, razem.Odpowiedzi + razem.Anulowane);
    EXPECT_GT(razem.TimeOut + razem.Dane, 0u) << "the faults never reached the program";
    // The preview queues only below two waiting requests; a rejected read re-identifies once.
    EXPECT_LE(maxKolejka, 3);
    EXPECT_TRUE(wszystkieSwieze(stop)) << "a supply stayed stale after the faults stopped";
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_LE(powrot, limit); // a sanitizer build is only held to the bounded wait above
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // (Under a sanitizer freed memory is held in quarantine, so the figure only grows.)
    EXPECT_LT(rssPo - rssPrzed, 32 * 1024) << "memory grew during the soak";
#endif

    zas.clear();
    EXPECT_TRUE(master.ZatrzymajWszystko(5000));
}

} // namespace
