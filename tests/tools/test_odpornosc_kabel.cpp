// Cable pulls: the converter drops the connection and refuses new ones for a while, then comes
// back; a serial line (a pseudo-terminal behind a stable name) disappears and a new one takes
// its name. Polling resumes by itself each time. The time from the return to the first fresh
// preview is printed (VANTREL_PULL_S sets the converter's absence, default 5 s).
#include "CzekajAz.h"
#include "MbLaczeCom.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "PodgladZasilacza.h"
#include "PortySzeregowe.h"
#include "Symulator.h"
#include "Zasilacz.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// A supply window's live side on a real device.
struct TOkno
{
    // The preview callback captures this object's address and the clock by reference. A TOkno must
    // therefore stay where it was built, which is why the tests hold it by unique_ptr, and the
    // clock must outlive it.
    TOkno(TMbMaster *AMaster, quint8 AAdres, const QElapsedTimer &AZegar)
        : Urz(std::make_unique<TZasilacz>(AMaster, AAdres)), Dostep(Urz.get()), Podglad(&Dostep)
    {
        Urz->SetPodgladOkres(1000);
        // Failed exchanges are expected while the line is gone, so the handlers ignore them; the
        // tests judge by fresh previews alone.
        Urz->OnErrTimeout = [](TMbUrzadzenie *) {};
        Urz->OnErrDane = [](TMbUrzadzenie *) {};
        Urz->OnErrException = [](TMbLacze *, const QString &) {};
        Podglad.OnPodglad = [this, &AZegar] { Ostatni = AZegar.elapsed(); };
        Podglad.ActPodgladExecute();
    }
    // The order of these members matters: Dostep takes the pointer held by Urz and Podglad the
    // address of Dostep, so each is built after what it uses and destroyed before it.
    std::unique_ptr<TZasilacz> Urz;
    TDostepZasilacza Dostep;
    TPodgladZasilacza Podglad;
    // Clock time of the latest preview in milliseconds; -1 until the first one arrives.
    qint64 Ostatni = -1;
};

using TestWspolne::CzekajAz;

TSymKonfig Linia(bool ATcp)
{
    TSymKonfig k;
    TSymLiniaKonfig l;
    l.Nazwa = QStringLiteral("A");
    l.TcpPort = ATcp ? 0 : -1;
    // Three supplies share the line so that recovery is checked for several devices on one link:
    // address 2 is EMBER with version 20, addresses 1 and 3 are GARNET with version 23.
    for (int a = 1; a <= 3; ++a) {
        TSymZasilaczKonfig z;
        z.Adres = quint8(a);
        z.Rodzina = a == 2 ? TSymRodzina::EMBER : TSymRodzina::GARNET;
        z.WersjaPS = a == 2 ? 20 : 23;
        l.Zasilacze << z;
    }
    k.Linie << l;
    return k;
}

TEST(Kabel, ConverterGoneAndRefusingThenBackPollingResumesByItself)
{
    bool ok = false;
    int sekundy = qEnvironmentVariableIntValue("VANTREL_PULL_S", &ok);
    // An unset variable, text that is not a number, zero and negative values all fall back to five
    // seconds.
    if (!ok || sekundy <= 0)
        sekundy = 5;
    TSymulator sim(Linia(true));
    const quint16 port = sim.StartTcp(0, 0);
    ASSERT_NE(port, 0);
    // Declared before the windows because their callbacks read it; locals are destroyed in reverse
    // order.
    QElapsedTimer zegar;
    zegar.start();
    TMbMaster master;
    TMbLaczeTcp *k = master.UtworzLacze(QStringLiteral("127.0.0.1"), port, 2023, 300, nullptr);
    k->SetPowtorz(2);
    std::vector<std::unique_ptr<TOkno>> okna;
    for (int a = 1; a <= 3; ++a) {
        okna.push_back(std::make_unique<TOkno>(&master, quint8(a), zegar));
        ASSERT_TRUE(master.PodlaczUrzadzenie(okna.back()->Urz.get(), QStringLiteral("127.0.0.1"), port));
    }
    QTimer cykl;
    QObject::connect(&cykl, &QTimer::timeout, [&] {
        for (auto &o : okna)
            o->Podglad.Tick();
    });
    cykl.start(100);
    // True only when every window has had a preview later than the given moment, so one device
    // that stays silent keeps the wait going.
    const auto swieze = [&](qint64 AOd) {
        return std::all_of(okna.begin(), okna.end(), [AOd](const auto &o) { return o->Ostatni > AOd; });
    };
    ASSERT_TRUE(CzekajAz([&] { return swieze(0); }, 10000));

    // Read before the connection is cut, so the return time computed from it cannot be later than
    // a return counted from the cut itself.
    const qint64 wyrwany = zegar.elapsed();
    sim.Zerwij(0, sekundy);
    // Gone: no fresh preview while the converter refuses (a reply in flight may still land).
    ASSERT_TRUE(CzekajAz([&] { return zegar.elapsed() > wyrwany + 1000 * sekundy - 200; }, 1000 * sekundy + 1000));
    // The wait above ends about 200 ms before the return, at 4800 ms with the default five
    // seconds. The newest preview of any window must still date from the first second after the
    // cut.
    const qint64 ostatniPrzed = std::max_element(okna.begin(), okna.end(), [](const auto &a, const auto &b) {
                                    return a->Ostatni < b->Ostatni;
                                })->get()->Ostatni;
    EXPECT_LT(ostatniPrzed, wyrwany + 1000);
    EXPECT_TRUE(std::none_of(okna.begin(), okna.end(), [](const auto &o) { return o->Podglad.Aktualne(); }));

    // The return is computed, not observed: five seconds of absence give wyrwany + 5000, and only
    // previews after that count as resumed polling.
    const qint64 powrot = wyrwany + 1000 * sekundy;
    ASSERT_TRUE(CzekajAz([&] { return swieze(powrot); }, 20000)) << "polling did not resume";
    qint64 pierwszy = 0, ostatni = 0;
    // If the windows came back 400, 700 and 1100 ms after powrot, the line printed below would
    // show 400 for the first and 1100 for all three.
    pierwszy = std::min_element(okna.begin(), okna.end(), [](const auto &a, const auto &b) { return a->Ostatni < b->Ostatni; })
                   ->get()->Ostatni - powrot;
    ostatni = std::max_element(okna.begin(), okna.end(), [](const auto &a, const auto &b) { return a->Ostatni < b->Ostatni; })
                  ->get()->Ostatni - powrot;
    std::printf("converter away %d s: first fresh preview %lld ms after its return, all three after %lld ms\n", sekundy,
                static_cast<long long>(pierwszy), static_cast<long long>(ostatni));

    // The timer stops first because its handler walks okna, then the windows go because they hold
    // pointers to the master, and the master's links are stopped last.
    cykl.stop();
    okna.clear();
    EXPECT_TRUE(master.ZatrzymajWszystko(5000));
}

TEST(Kabel, SerialLineRemovedAndRecreatedIsReopened)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    // A stable name, as /dev/serial/by-id/... gives an adapter that is plugged in again.
    const QString nazwa = katalog.filePath(QStringLiteral("adapter"));
    constexpr quint8 KPort = 198; // COM199
    auto sim = std::make_unique<TSymulator>(Linia(false));
    QString pty = sim->StartPty(0);
    ASSERT_FALSE(pty.isEmpty());
    ASSERT_TRUE(QFile::link(pty, nazwa));
    // The port number is tied to the link's path and not to the pty behind it, so pointing the
    // link at another pty is enough to move the same port to a new device.
    TPortySzeregowe::Instancja().UstawNadpisanie(KPort, nazwa);

    QElapsedTimer zegar;
    zegar.start();
    TMbMaster master;
    TMbLaczeCom *com = master.UtworzLacze(KPort, 0, 19200, 200, nullptr);
    com->SetPowtorz(1);
    std::vector<std::unique_ptr<TOkno>> okna;
    for (int a = 1; a <= 3; ++a) {
        okna.push_back(std::make_unique<TOkno>(&master, quint8(a), zegar));
        ASSERT_TRUE(master.PodlaczUrzadzenie(okna.back()->Urz.get(), KPort));
    }
    QTimer cykl;
    QObject::connect(&cykl, &QTimer::timeout, [&] {
        for (auto &o : okna)
            o->Podglad.Tick();
    });
    cykl.start(100);
    const auto swieze = [&](qint64 AOd) {
        return std::all_of(okna.begin(), okna.end(), [AOd](const auto &o) { return o->Ostatni > AOd; });
    };
    ASSERT_TRUE(CzekajAz([&] { return swieze(0); }, 10000));

    // Unplugged: the device and its name vanish.
    sim.reset();
    // The name has to be free again, because QFile::link does not replace an existing file and the
    // second link below would fail.
    QFile::remove(nazwa);
    // Every preview must first go stale, so that the recovery measured later starts from an outage
    // the windows have noticed.
    ASSERT_TRUE(CzekajAz([&] { return std::none_of(okna.begin(), okna.end(), [](const auto &o) { return o->Podglad.Aktualne(); }); },
                         15000));
    // Plugged in again: another pseudo-terminal behind the same name.
    sim = std::make_unique<TSymulator>(Linia(false));
    pty = sim->StartPty(0);
    ASSERT_FALSE(pty.isEmpty());
    // Taken just before the name reappears, while the old simulator is already gone, so a later
    // preview must have come over the new line.
    const qint64 powrot = zegar.elapsed();
    ASSERT_TRUE(QFile::link(pty, nazwa));
    ASSERT_TRUE(CzekajAz([&] { return swieze(powrot); }, 20000)) << "the link did not reopen the line";
    qint64 ostatni = 0;
    for (const auto &o : okna)
        ostatni = std::max(ostatni, o->Ostatni - powrot);
    std::printf("serial line back: all three fresh %lld ms later\n", static_cast<long long>(ostatni));

    cykl.stop();
    okna.clear();
    EXPECT_TRUE(master.ZatrzymajWszystko(5000));
    // The override lives in a process-wide singleton and points into a temporary directory that is
    // deleted when the test ends. It is changed only after the master has been stopped.
    TPortySzeregowe::Instancja().UstawNadpisanie(KPort, QString());
}

} // namespace
