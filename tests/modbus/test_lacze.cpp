// The link thread: rotation, attempts and retries, reply checks, events, status window,
// don't-ask passes, idle rule and the end of the thread.
#include "LaczeFixture.h"

#include <QThread>

namespace {

// One letter per call of Wyslij (the last letter repeats):
//   c good reply   s silence       a other address  r bad CRC      k one byte short
//   1 one byte     e exception reply 01 83 02       x transport exception "Błąd zapisu"
//   n not ready (nothing sent)
TKrokSkryptu Krok(char AZnak, const QByteArray &ARamka)
{
    QByteArray dobra = PoprawnaOdpowiedz(ARamka);
    switch (AZnak) {
    case 'c':
        return TSkryptLacze::Poprawnie(ARamka);
    case 'a': {
        QByteArray b = dobra.left(dobra.size() - 2);
        b[0] = static_cast<char>(b[0] + 1);
        return {TKrokSkryptu::ksOdpowiedz, ZCrc(b), {}};
    }
    case 'r':
        dobra[dobra.size() - 1] = static_cast<char>(dobra[dobra.size() - 1] ^ 0x01);
        return {TKrokSkryptu::ksOdpowiedz, dobra, {}};
    case 'k':
        return {TKrokSkryptu::ksOdpowiedz, dobra.left(dobra.size() - 1), {}};
    case '1':
        return {TKrokSkryptu::ksOdpowiedz, dobra.left(1), {}};
    case 'e':
        return {TKrokSkryptu::ksOdpowiedz, OdpowiedzWyjatku(ARamka, 2), {}};
    case 'x':
        return {TKrokSkryptu::ksWyjatek, {}, QStringLiteral("Błąd zapisu")};
    case 'n':
        return {TKrokSkryptu::ksNiegotowy, {}, {}};
    default:
        return TSkryptLacze::Cisza();
    }
}

struct TPrzypadekProby
{
    const char *Nazwa;
    quint8 Powtorz;
    bool Obsluga;      // the four device events have handlers
    int ProbaNaStart;  // status window already counting attempts
    bool Widoczne;     // status window shown
    const char *Skrypt;
    const char *Dziennik; // T = transmission, ok = callback, then the events
    int PoBledach;
    int ProbaNaKoniec;
    quint8 Adres = 1;
};

const TPrzypadekProby Proby[] = {
    // Powtorz + 1 transmissions, one event; with a handler a new cycle follows.
    {"SilentRetriesThenNewCycle", 3, true, 0, false, "sssssc", "T,T,T,T,timeout,T,T,ok", 0, 0},
    {"SilentNoHandlerDroppedAfterOneSend", 0, false, 0, false, "s", "T", 0, 0},
    {"SilentNoHandlerDroppedAfterRetries", 2, false, 0, false, "s", "T,T,T", 0, 0},
    {"RecoversWithinRetriesWithoutEvent", 3, true, 0, false, "ssc", "T,T,T,ok", 0, 0},
    // A counting status window hears of every failed attempt.
    {"CountingWindowEveryFailure", 2, true, 1, false, "sssc", "T,timeout,T,timeout,T,timeout,T,ok", 0, 0},
    {"CountingWindowResetWhenQueueEmpties", 0, false, 1, false, "s", "T", 0, 0},
    {"CountingWindowVisibleKeepsCount", 0, false, 1, true, "s", "T", 0, 1},
    // The device's exception reply is a good exchange.
    {"ExceptionReplyDelivered", 3, true, 0, false, "e", "T,ok", 0, 0},
    {"OtherAddressIsDataError", 0, true, 0, false, "a", "T,dane", 0, 0},
    {"BadCrcIsDataError", 0, true, 0, false, "r", "T,dane", 0, 0},
    {"ShortReplyIsTimeOut", 0, true, 0, false, "k", "T,timeout", 0, 0},
    {"OneByteIsTimeOut", 0, true, 0, false, "1", "T,timeout", 0, 0},
    {"DataErrorThenGood", 1, true, 0, false, "rc", "T,T,ok", 0, 0},
    {"TransportException", 1, true, 0, false, "xxc", "T,T,wyjatek:Błąd zapisu,T,ok", 2, 0},
    {"TransportExceptionNoHandler", 0, false, 0, false, "x", "T", 1, 0},
    // Passes without sending count as transmissions.
    {"NotReadyCountsAsTransmission", 1, true, 0, false, "nnc", "niegotowy,niegotowy,T,ok", 0, 0},
    {"NotReadyWithoutRetriesRemovedUnsent", 0, true, 0, false, "n", "niegotowy", 0, 0},
    // Nobody answers a broadcast: sent once, never read, never retried.
    {"BroadcastSentOnce", 3, true, 0, false, "s", "T", 0, 0, 0},
};

void PrintTo(const TPrzypadekProby &APrzypadek, std::ostream *AOut) { *AOut << APrzypadek.Nazwa; }

class Proba : public TLaczeFixture, public ::testing::WithParamInterface<TPrzypadekProby>
{
};

} // namespace

TEST_P(Proba, Timeline)
{
    const TPrzypadekProby &p = GetParam();
    Lacze->SetPowtorz(p.Powtorz);
    const std::string skrypt = p.Skrypt;
    Lacze->UstawSkrypt([skrypt](const QByteArray &r, int n) {
        return Krok(skrypt[std::min<size_t>(static_cast<size_t>(n), skrypt.size() - 1)], r);
    });
    TMbUrzadzenie *u = Urzadzenie(p.Adres);
    if (p.Obsluga)
        Zglaszaj(u);
    Okno(u)->SetProba(p.ProbaNaStart);
    Okno(u)->Widac = p.Widoczne;
    QByteArray odebrane;
    u->ReadHoldingRegisters(0, 2, [&](const TIdBytes &d) {
        odebrane = d;
        Lacze->Zapisz(QStringLiteral("ok"));
    });
    ASSERT_TRUE(CzekajAz([&] { return u->Kolejka() == 0; }));
    ASSERT_TRUE(CzekajAz([&] { return Okno(u)->Proba() == p.ProbaNaKoniec; }));

    EXPECT_EQ(Lacze->Dziennik().join(','), QString::fromUtf8(p.Dziennik));
    EXPECT_EQ(Lacze->PoBledach(), p.PoBledach);
    if (std::string(p.Skrypt).back() == 'e') {
        EXPECT_EQ(odebrane, OdpowiedzWyjatku(Lacze->Nadania().at(0).Ramka, 2));
    } else if (!odebrane.isEmpty()) {
        EXPECT_EQ(odebrane, PoprawnaOdpowiedz(Lacze->Nadania().at(0).Ramka));
    }
}

INSTANTIATE_TEST_SUITE_P(Lacze, Proba, ::testing::ValuesIn(Proby),
                         [](const auto &i) { return std::string(i.param.Nazwa); });

using Watek = TLaczeFixture;

namespace {
struct TPrzypadekKandydata
{
    const char *Nazwa;
    char Skrypt;                // see Krok()
    quint32 CzasBezOdpowiedzi;  // ms without a good reply before moving on
    int Kandydaci;
};
const TPrzypadekKandydata Kandydaci[] = {
    {"AfterException", 'x', 5000, 1},
    {"TimeOutSoonAfterStartKeepsCandidate", 's', 5000, 0},
    {"DataErrorSoonAfterStartKeepsCandidate", 'r', 5000, 0},
    {"TimeOutLongWithoutGoodReply", 's', 0, 1},
    {"DataErrorLongWithoutGoodReply", 'r', 0, 1},
    {"GoodReplyNever", 'c', 0, 0},
};
void PrintTo(const TPrzypadekKandydata &APrzypadek, std::ostream *AOut) { *AOut << APrzypadek.Nazwa; }
class Kandydat : public TLaczeFixture, public ::testing::WithParamInterface<TPrzypadekKandydata>
{
};
} // namespace

TEST_P(Kandydat, MovesOnOnlyAfterExceptionOrLongSilence)
{
    const TPrzypadekKandydata &p = GetParam();
    Lacze->SetPowtorz(0);
    Lacze->UstawCzasBezOdpowiedzi(p.CzasBezOdpowiedzi);
    const char znak = p.Skrypt;
    // The link counts whole milliseconds: a failure within the first one is not "longer than 0",
    // and the hand-over is fast enough now for that to happen.
    Lacze->UstawSkrypt([znak](const QByteArray &r, int n) {
        if (n == 0)
            QThread::msleep(3);
        return Krok(n == 0 ? znak : 'c', r);
    });
    TMbUrzadzenie *u = Urzadzenie(1);
    u->ReadInputRegisters(0, 1, nullptr);
    // The hook of the first attempt runs before the thread takes the next request.
    bool drugie = false;
    ASSERT_TRUE(CzekajAz([&] { return u->Kolejka() == 0; }));
    u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { drugie = true; });
    ASSERT_TRUE(CzekajAz([&] { return drugie; }));
    EXPECT_EQ(Lacze->Kandydaci(), p.Kandydaci);
}

INSTANTIATE_TEST_SUITE_P(Lacze, Kandydat, ::testing::ValuesIn(Kandydaci),
                         [](const auto &i) { return std::string(i.param.Nazwa); });

TEST_F(Watek, ProgressStartsAgainWithEachCycle)
{
    Lacze->UstawSkrypt([](const QByteArray &r, int n) { return n < 6 ? TSkryptLacze::Cisza() : TSkryptLacze::Poprawnie(r); });
    TMbUrzadzenie *u = Urzadzenie(1);
    Zglaszaj(u);
    u->ReadInputRegisters(0, 1, nullptr);
    ASSERT_TRUE(CzekajAz([&] { return u->Kolejka() == 0; }));
    // The good exchange clears the retransmissions, so its own report is 0.
    EXPECT_EQ(Okno(u)->Postepy, (std::vector<int>{0, 33, 66, 100, 0, 33, 0}));
    EXPECT_EQ(Okno(u)->Zestawienia, 1);
}

TEST_F(Watek, DevicesTakeTurnsEachInQueueOrder)
{
    TMbUrzadzenie *a = Urzadzenie(1);
    TMbUrzadzenie *b = Urzadzenie(2);
    Lacze->Wstrzymaj();
    QStringList odpowiedzi;
    for (quint16 i = 0; i < 3; ++i) {
        a->ReadInputRegisters(i, 1, [&, i](const TIdBytes &) { odpowiedzi << QStringLiteral("a%1").arg(i); });
        b->ReadInputRegisters(10 + i, 1, [&, i](const TIdBytes &) { odpowiedzi << QStringLiteral("b%1").arg(10 + i); });
    }
    Lacze->Pusc();
    ASSERT_TRUE(CzekajAz([&] { return a->Kolejka() == 0 && b->Kolejka() == 0; }));
    EXPECT_EQ(odpowiedzi, QStringList({"a0", "b10", "a1", "b11", "a2", "b12"}));
    QStringList wire;
    for (const TNadanie &n : Lacze->Nadania())
        wire << QStringLiteral("%1:%2").arg(static_cast<quint8>(n.Ramka[0])).arg(static_cast<quint8>(n.Ramka[3]));
    EXPECT_EQ(wire, QStringList({"1:0", "2:10", "1:1", "2:11", "1:2", "2:12"}));
}

TEST_F(Watek, RetriesAlternateWithTheOtherDevice)
{
    // Device 1 is silent; device 2 still gets its turn between the retries.
    Lacze->SetPowtorz(2);
    Lacze->UstawSkrypt([](const QByteArray &r, int) {
        return r[0] == 1 ? TSkryptLacze::Cisza() : TSkryptLacze::Poprawnie(r);
    });
    TMbUrzadzenie *a = Urzadzenie(1);
    TMbUrzadzenie *b = Urzadzenie(2);
    Lacze->Wstrzymaj();
    a->ReadInputRegisters(0, 1, nullptr);
    b->ReadInputRegisters(0, 1, nullptr);
    b->ReadInputRegisters(0, 1, nullptr);
    Lacze->Pusc();
    ASSERT_TRUE(CzekajAz([&] { return a->Kolejka() == 0 && b->Kolejka() == 0; }));
    QString wire;
    for (const TNadanie &n : Lacze->Nadania())
        wire += QString::number(static_cast<quint8>(n.Ramka[0]));
    EXPECT_EQ(wire, QStringLiteral("12121"));
}

TEST_F(Watek, CancelEmptiesQueueAndRaisesOnRozlaczInstead)
{
    Lacze->UstawSkrypt([](const QByteArray &, int) { return TSkryptLacze::Cisza(); });
    TMbUrzadzenie *u = Urzadzenie(1);
    Zglaszaj(u);
    Okno(u)->SetProba(1);
    // The user presses "Anuluj" in the status window shown after the first failure.
    u->OnErrTimeout = [&](TMbUrzadzenie *) {
        Lacze->Zapisz(QStringLiteral("timeout"));
        Okno(u)->SetRozlacz(true);
    };
    u->ReadInputRegisters(0, 1, nullptr);
    u->ReadInputRegisters(1, 1, nullptr);
    ASSERT_TRUE(CzekajAz([&] { return u->Kolejka() == 0; }));
    EXPECT_EQ(Lacze->Dziennik().join(','), QStringLiteral("T,timeout,T,rozlacz"));
    EXPECT_FALSE(Okno(u)->Rozlacz());
    EXPECT_EQ(Lacze->IloscNadan(), 2);
}

TEST_F(Watek, CallbackExceptionIsHandledLikeTransportFailure)
{
    TMbUrzadzenie *u = Urzadzenie(1);
    Zglaszaj(u);
    int wywolania = 0;
    u->ReadInputRegisters(0, 1, [&](const TIdBytes &) {
        ++wywolania;
        throw EModbus(QStringLiteral("zły rekord"));
    });
    ASSERT_TRUE(CzekajAz([&] { return u->Kolejka() == 0; }));
    EXPECT_EQ(wywolania, 1);
    EXPECT_EQ(Lacze->Dziennik().join(','), QStringLiteral("T,wyjatek:zły rekord"));
    EXPECT_EQ(Lacze->PoBledach(), 1);
}

TEST_F(Watek, DontAskPeriodSendsNothingButCountsPasses)
{
    Lacze->SetPowtorz(1);
    TMbUrzadzenie *u = Urzadzenie(1);
    Zglaszaj(u);
    Lacze->SetNiePytaj(60000);
    u->ReadInputRegisters(0, 1, nullptr);
    // Two passes use up the request's transmissions; it stays for a new cycle, reporting nothing.
    ASSERT_TRUE(CzekajAz([&] { return Okno(u)->Postepy.size() >= 3; }));
    EXPECT_EQ(Lacze->WejscDoWyslij(), 0);
    EXPECT_TRUE(Lacze->Dziennik().isEmpty());
    for (int v : Okno(u)->Postepy) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
    }
    EXPECT_EQ(u->Kolejka(), 1);
    Lacze->SetNiePytaj(0);
    ASSERT_TRUE(CzekajAz([&] { return u->Kolejka() == 0; }));
    EXPECT_EQ(Lacze->IloscNadan(), 1);
}

TEST_F(Watek, DontAskPeriodEndsByItself)
{
    Lacze->SetNiePytaj(30);
    EXPECT_GT(Lacze->NiePytaj(), 0u);
    EXPECT_LE(Lacze->NiePytaj(), 30u);
    ASSERT_TRUE(CzekajAz([&] { return Lacze->NiePytaj() == 0; }));
}

TEST_F(Watek, IdleLinkClosesAndNextRequestReopens)
{
    TMbUrzadzenie *u = Urzadzenie(1);
    u->SetPodgladOkres(5);
    u->ReadInputRegisters(0, 1, nullptr);
    ASSERT_TRUE(CzekajAz([&] { return Lacze->Bezczynnosci() == 1; }));
    EXPECT_FALSE(Lacze->Otwarty());
    EXPECT_EQ(Lacze->Otwarcia(), 1);
    bool odebrane = false;
    u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { odebrane = true; });
    ASSERT_TRUE(CzekajAz([&] { return odebrane; }));
    EXPECT_EQ(Lacze->Otwarcia(), 2);
}

TEST_F(Watek, LinkStaysOpenWhileWithinThreePreviewPeriods)
{
    TMbUrzadzenie *u = Urzadzenie(1);
    u->SetPodgladOkres(60000);
    bool odebrane = false;
    u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { odebrane = true; });
    ASSERT_TRUE(CzekajAz([&] { return odebrane; }));
    Przetwarzaj(250); // a couple of idle passes
    EXPECT_TRUE(Lacze->Otwarty());
    EXPECT_EQ(Lacze->Bezczynnosci(), 0);
}

TEST_F(Watek, LastDetachEndsThreadWithOnKoniecOnce)
{
    int koniec = 0;
    TMbLacze *zgloszone = nullptr;
    Lacze->OnKoniec = [&](TMbLacze *l) {
        ++koniec;
        zgloszone = l;
    };
    TMbUrzadzenie *a = Urzadzenie(1);
    TMbUrzadzenie *b = Urzadzenie(2);
    a->ReadInputRegisters(0, 1, nullptr);
    Lacze->OdlaczUrzadzenie(a);
    EXPECT_FALSE(Lacze->Konczy());
    EXPECT_EQ(a->Kolejka(), 0);
    Lacze->OdlaczUrzadzenie(b);
    EXPECT_TRUE(Lacze->Konczy());
    ASSERT_TRUE(CzekajAz([&] { return Lacze->isFinished(); }));
    EXPECT_FALSE(Lacze->Zyje());
    EXPECT_EQ(koniec, 1);
    EXPECT_EQ(zgloszone, Lacze.get());
    // Detaching again changes nothing.
    Lacze->OdlaczUrzadzenie(b);
    EXPECT_EQ(koniec, 1);
}

TEST_F(Watek, DetachedSlotIsReused)
{
    TMbUrzadzenie *a = Urzadzenie(1);
    TMbUrzadzenie *b = Urzadzenie(2);
    Lacze->OdlaczUrzadzenie(a);
    TMbUrzadzenie *c = Urzadzenie(3);
    EXPECT_EQ(Lacze->IloscUrzadzen(), 2);
    EXPECT_EQ(c->Lacze(), Lacze.get());
    // The reused first slot has its turn first again.
    Lacze->Wstrzymaj();
    b->ReadInputRegisters(0, 1, nullptr);
    c->ReadInputRegisters(0, 1, nullptr);
    Lacze->Pusc();
    ASSERT_TRUE(CzekajAz([&] { return Lacze->IloscNadan() == 2; }));
    EXPECT_EQ(static_cast<quint8>(Lacze->Nadania()[1].Ramka[0]) + static_cast<quint8>(Lacze->Nadania()[0].Ramka[0]), 5);
}
