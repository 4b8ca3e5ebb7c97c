// Detaching a device while its request is out, and stopping links at program end.
#include "LaczeFixture.h"

#include <QThread>

namespace {

struct TPrzypadekOdlaczenia
{
    const char *Nazwa;
    bool Usun;       // the device is deleted, not only detached
    bool Odpowiada;  // the request in flight gets a good reply (else silence)
};
// The four combinations of the two flags. Nazwa becomes the suffix of the generated test name, so
// it has to stay unique and hold only letters and digits.
const TPrzypadekOdlaczenia Odlaczenia[] = {
    {"DetachedReply", false, true},
    {"DetachedTimeOut", false, false},
    {"DeletedReply", true, true},
    {"DeletedTimeOut", true, false},
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; a failure then shows the name instead of raw bytes.
void PrintTo(const TPrzypadekOdlaczenia &APrzypadek, std::ostream *AOut) { *AOut << APrzypadek.Nazwa; }

class Odlaczenie : public TLaczeFixture, public ::testing::WithParamInterface<TPrzypadekOdlaczenia>
{
};

} // namespace

// Holds the request at the send, takes the device away, then lets the link go on. Reply or
// silence, the result has nobody left to go to and the callback must not run.
TEST_P(Odlaczenie, InFlightResultIsDropped)
{
    const TPrzypadekOdlaczenia &p = GetParam();
    Lacze->SetPowtorz(0);
    // The script captures its own copy of the flag, so it does not depend on a reference into the
    // test's parameter.
    const bool odpowiada = p.Odpowiada;
    Lacze->UstawSkrypt([odpowiada](const QByteArray &r, int) {
        return odpowiada ? TSkryptLacze::Poprawnie(r) : TSkryptLacze::Cisza();
    });
    int koniec = 0;
    Lacze->OnKoniec = [&](TMbLacze *) { ++koniec; };
    TMbUrzadzenie *u = Urzadzenie(1);
    Zglaszaj(u);
    Okno(u)->SetProba(1);
    bool wywolane = false;
    // Held before the read is queued; otherwise the exchange could be over before the device is
    // taken away, and the test would prove nothing.
    Lacze->Wstrzymaj();
    u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { wywolane = true; });
    ASSERT_TRUE(CzekajAz([&] { return Lacze->WejscDoWyslij() == 1; }));
    // Clearing the fixture's list destroys the device, so from here on u dangles in the two
    // deleted cases.
    if (p.Usun)
        Urzadzenia.clear();
    else
        Lacze->OdlaczUrzadzenie(u);
    Lacze->Pusc();
    // Nothing asks the link to stop: its thread has to end by itself once its last device has
    // gone.
    ASSERT_TRUE(CzekajAz([&] { return Lacze->isFinished(); }));
    EXPECT_FALSE(wywolane);
    EXPECT_EQ(Lacze->Dziennik().join(','), QStringLiteral("T"));
    EXPECT_EQ(koniec, 1);
    // Only a detached device still exists to be looked at. Its window must have seen neither
    // progress nor a summary of the dropped request.
    if (!p.Usun) {
        EXPECT_TRUE(Okno(u)->Postepy.empty());
        EXPECT_EQ(Okno(u)->Zestawienia, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Zamykanie, Odlaczenie, ::testing::ValuesIn(Odlaczenia),
                         [](const auto &i) { return std::string(i.param.Nazwa); });

using Zatrzymanie = TLaczeFixture;

TEST_F(Zatrzymanie, WaitingForThreadRunsItsPendingHandOver)
{
    TMbUrzadzenie *u = Urzadzenie(1);
    bool wywolane = false;
    Lacze->Wstrzymaj();
    u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { wywolane = true; });
    ASSERT_TRUE(CzekajAz([&] { return Lacze->WejscDoWyslij() == 1; }));
    // From here on no main-thread events run except inside the wait: the thread cannot end
    // without them (its reply hand-over, then its end step).
    Lacze->Pusc();
    // No events have run since the release, so however fast the thread is, its reply cannot have
    // been delivered yet. The detach therefore comes before the hand-over, and the callback must
    // stay silent.
    Lacze->OdlaczWszystkie();
    // A wait that merely blocked would use up its 10 seconds and return false.
    EXPECT_TRUE(Lacze->CzekajNaKoniec(10000));
    EXPECT_FALSE(Lacze->Zyje());
    EXPECT_FALSE(wywolane);
}

// Two links with devices and one without are stopped together while 12 reads (four devices, three
// each) are queued or failing.
TEST(ZatrzymanieMastera, StopsEveryLinkWithoutDeadlockOrLateEvents)
{
    TMbMaster m;
    int konce = 0;
    auto koniec = [&](TMbLacze *) { ++konce; };
    TMbLaczeCom *com = m.UtworzLacze(2, 2, 0, 200, koniec);
    TMbLaczeTcp *tcp = m.UtworzLacze(QStringLiteral("127.0.0.1"), 2101, 2023, 1000, koniec);
    TMbLaczeCom *bezUrzadzen = m.UtworzLacze(5, 2, 0, 200, koniec);
    int zdarzenia = 0;
    // Declared after the master, so the devices are destroyed before it.
    std::vector<std::unique_ptr<TMbUrzadzenie>> urz;
    for (int i = 0; i < 4; ++i) {
        urz.push_back(std::make_unique<TMbUrzadzenie>(&m, static_cast<quint8>(i + 1)));
        TMbUrzadzenie *u = urz.back().get();
        // Odd i goes to COM 2 and even i to TCP, so addresses 2 and 4 share the serial link, 1 and
        // 3 the TCP one.
        ASSERT_TRUE(i % 2 ? m.PodlaczUrzadzenie(u, 2) : m.PodlaczUrzadzenie(u, QStringLiteral("127.0.0.1"), 2101));
        u->OnErrException = [&](TMbLacze *, const QString &) { ++zdarzenia; };
        u->OnErrTimeout = [&](TMbUrzadzenie *) { ++zdarzenia; };
        for (int k = 0; k < 3; ++k)
            u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { ++zdarzenia; });
    }
    // The placeholder transports fail every attempt; let the threads run into their
    // hand-overs while the main thread is busy.
    QThread::msleep(30);
    EXPECT_TRUE(m.ZatrzymajWszystko(10000));
    // The pointers are still used after the stop: the master no longer finds the links, but the
    // objects must outlive the call.
    for (TMbLacze *l : {static_cast<TMbLacze *>(com), static_cast<TMbLacze *>(tcp), static_cast<TMbLacze *>(bezUrzadzen)}) {
        EXPECT_TRUE(l->isFinished());
        EXPECT_FALSE(l->Zyje());
    }
    // The link that never had a device reports its end too, hence three. No device callback may
    // come through during or after the stop.
    EXPECT_EQ(konce, 3);
    EXPECT_EQ(zdarzenia, 0);
    EXPECT_EQ(m.TakieLacze(2), nullptr);
    EXPECT_EQ(m.ZbiorLaczyCom().count(), 0u);
}

// Here nothing is stopped beforehand, so the master's destructor alone has to end the threads and
// delete the devices it owns.
TEST(ZatrzymanieMastera, DestroyingMasterWithBusyLinksAndOwnedDevices)
{
    auto m = std::make_unique<TMbMaster>();
    m->UtworzLacze(2, 2, 0, 200, nullptr);
    m->UtworzLacze(QStringLiteral("127.0.0.1"), 2101, 2023, 1000, nullptr);
    for (int i = 0; i < 4; ++i) {
        // Owned by the master only, as a component.
        auto *u = new TMbUrzadzenie(m.get(), static_cast<quint8>(i + 1));
        ASSERT_TRUE(i % 2 ? m->PodlaczUrzadzenie(u, 2) : m->PodlaczUrzadzenie(u, QStringLiteral("127.0.0.1"), 2101));
        u->ReadInputRegisters(0, 1, nullptr);
    }
    QThread::msleep(30);
    // The check is that this returns at all: a deadlock or a crash would show here, and there is
    // no other result to compare.
    m.reset();
    SUCCEED();
}
