// The 100 ms cycle: pacing of the preview reads, the reply limit, the stale appearance and
// the window's state bits.
#include "PodgladTestowy.h"

class Cykl : public PodgladFixture
{
protected:
    // Ticks AIle times, answering every read at once; returns the ticks (1-based) at which
    // a read was queued.
    QList<int> Tykaj(int AIle, const QVector<quint16> &ARej, bool AOdpowiadaj = true)
    {
        QList<int> kiedy;
        for (int i = 1; i <= AIle; ++i) {
            const int przed = U.Wszystkie.size();
            P.Tick();
            if (U.Wszystkie.size() > przed)
                kiedy << i;
            while (AOdpowiadaj && !U.Oczekujace.empty())
                U.OdpowiedzZ(ARej);
        }
        return kiedy;
    }
};

TEST_F(Cykl, LimitOdpowiedzi)
{
    struct { quint32 Okres, TimeOut, Powtorz, Limit; } przypadki[] = {
        {1000, 300, 3, 29}, {100, 200, 0, 11}, {60000, 60000, 10, 6610}, {50, 100, 1, 11},
        // unsigned 32-bit arithmetic, as the devices' own tools compute it
        {0, 0x80000000u, 2, 10},
    };
    for (const auto &c : przypadki) {
        U.Okres = c.Okres;
        U.CzasOdp = c.TimeOut;
        U.Powtorzenia = c.Powtorz;
        EXPECT_EQ(P.LimitOdpowiedzi(), c.Limit) << c.Okres << " " << c.TimeOut << " " << c.Powtorz;
    }
}

TEST_F(Cykl, OdczytCoOkres)
{
    U.Okres = 1000;
    const QVector<quint16> r = RejestryGARNET();
    P.ActPodgladExecute();
    EXPECT_EQ(Tykaj(40, r), (QList<int>{10, 20, 30, 40}));

    // Below 100 ms the quotient is 0: a read at every tick, bounded by the queue.
    U.Okres = 50;
    EXPECT_EQ(Tykaj(3, r), (QList<int>{1, 2, 3}));
    const int przed = U.Wszystkie.size();
    Tykaj(10, r, false);
    EXPECT_EQ(U.Wszystkie.size() - przed, 2);
    EXPECT_EQ(U.Oczekujace.size(), 2u);
}

TEST_F(Cykl, NieWiecejNizDwaWKolejce)
{
    U.Okres = 100;
    P.ActPodgladExecute();
    U.FKolejkaStala = 1;
    P.Tick();
    EXPECT_EQ(U.Wszystkie.size(), 1);
    U.FKolejkaStala = 2;
    for (int i = 0; i < 20; ++i)
        P.Tick();
    EXPECT_EQ(U.Wszystkie.size(), 1);
    U.FKolejkaStala = 0;
    P.Tick();
    EXPECT_EQ(U.Wszystkie.size(), 2);
}

TEST_F(Cykl, NieaktualnePoLimicie)
{
    U.Okres = 1000;
    const QVector<quint16> r = RejestryGARNET();
    P.ActPodgladExecute();
    Tykaj(20, r);  // recognised, then shown
    ASSERT_FALSE(P.Start());
    ASSERT_EQ(P.OdOdczytu(), 0u);
    Nieaktualne.clear();
    Statusy = 0;
    // The device falls silent: fresh for 28 ticks, stale at the 29th.
    for (int i = 1; i <= 28; ++i) {
        P.Tick();
        ASSERT_TRUE(P.Aktualne()) << i;
    }
    EXPECT_TRUE(Nieaktualne.isEmpty());
    EXPECT_EQ(P.Status() & stProblem, 0);
    P.Tick();
    EXPECT_FALSE(P.Aktualne());
    EXPECT_EQ(Nieaktualne, QList<bool>{true});
    EXPECT_EQ(P.Status() & stProblem, stProblem);
    EXPECT_EQ(Statusy, 1);
    EXPECT_EQ(P.Widok().LbUaku, "-.-V");
    EXPECT_EQ(P.Widok().LbTyp, "?V / ?A");
    EXPECT_TRUE(P.Widok().PlWersja.isEmpty());
    EXPECT_FALSE(P.Widok().Etykiety);
    EXPECT_FALSE(P.Widok().BtnTestAku);
    EXPECT_TRUE(P.Widok().CapEPS.isEmpty());

    // Later stale ticks redo only the per-tick part; the texts are written once.
    const int zmiany = Odswiezenia;
    for (int i = 0; i < 5; ++i)
        P.Tick();
    EXPECT_EQ(Nieaktualne, (QList<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(Odswiezenia, zmiany);
    // Reads went on, but never more than two waiting.
    EXPECT_EQ(U.Oczekujace.size(), 2u);

    // It answers again: values back, problem bit cleared.
    while (!U.Oczekujace.empty())
        U.OdpowiedzZ(r);
    EXPECT_TRUE(P.Aktualne());
    EXPECT_EQ(P.Widok().LbUaku, "13.7V");
    // the problem bit goes at the next one-second step with fresh data
    for (int i = 0; i < 10 && P.Cykl() != 2; ++i)
        P.Tick();
    EXPECT_EQ(P.Status() & stProblem, 0);
    // and the next silence writes the stale texts again
    Nieaktualne.clear();
    for (int i = 0; i < 30; ++i)
        P.Tick();
    EXPECT_EQ(Nieaktualne.count(true), 1);
}

TEST_F(Cykl, PodgladNigdyNieWlaczony)
{
    for (int i = 0; i < 15; ++i)
        P.Tick();
    EXPECT_TRUE(U.Wszystkie.isEmpty());
    EXPECT_EQ(P.Status(), stPodgladWylaczony);
    EXPECT_EQ(Statusy, 1);
    EXPECT_EQ(P.Widok().LbTyp, "?V / ?A");
    EXPECT_EQ(P.Widok().LbTypPP, "?V / ?A");
    EXPECT_EQ(P.Widok().LbRakuPP, QString::fromUtf8("-.--Ω"));
    EXPECT_EQ(P.Widok().LbTakuPP, QString::fromUtf8("-°C"));
    EXPECT_EQ(P.Widok().LbIauxPP, "-.-A");
    EXPECT_EQ(P.Widok().LbUcnv, "-.-V");
    EXPECT_EQ(Nieaktualne.count(true), 1);
    EXPECT_EQ(Renderowania, 0);
}

TEST_F(Cykl, WylaczeniePodgladu)
{
    const QVector<quint16> r = RejestryEMBER();
    Uruchom(r);
    P.Tick();
    EXPECT_EQ(P.Status() & stPodgladWylaczony, 0);
    P.ActPodgladExecute();
    const int zapytania = U.Wszystkie.size();
    P.Tick();
    EXPECT_EQ(P.Status() & 0x30, stPodgladWylaczony);
    EXPECT_EQ(P.Widok().LbUakuPP, "-.-V");
    for (int i = 0; i < 30; ++i)
        P.Tick();
    EXPECT_EQ(U.Wszystkie.size(), zapytania);
}

TEST_F(Cykl, RenderowanieRazNaSekunde)
{
    U.Okres = 1000;
    const QVector<quint16> r = RejestryGARNET();
    P.ActPodgladExecute();
    Tykaj(20, r);
    ASSERT_FALSE(P.Start());
    // The shown reply arrived at tick 20 and set the step to 1: render at 21, blink at 25.
    EXPECT_EQ(Renderowania, 0);
    P.Tick();
    EXPECT_EQ(P.Cykl(), 2);
    EXPECT_EQ(Renderowania, 1);
    EXPECT_EQ(Migania, 0);
    for (int i = 0; i < 4; ++i)
        P.Tick();
    EXPECT_EQ(Migania, 1);
    Tykaj(25, r);
    EXPECT_EQ(Renderowania, 3);
    EXPECT_EQ(Migania, 3);
}

TEST_F(Cykl, BitAlarmu)
{
    U.Okres = 100;
    QVector<quint16> r = RejestryGARNET();
    P.SetStatus(stAktywne);
    Uruchom(r);
    Tykaj(10, r);
    EXPECT_EQ(P.Status(), stAktywne);
    r[4] = 0x0001;  // battery fault
    // set at the next one-second step although the replies are fresh, and kept between
    int ustawiony = 0;
    for (int i = 1; i <= 12 && !ustawiony; ++i) {
        Tykaj(1, r);
        if (P.Status() & stProblem)
            ustawiony = i;
    }
    ASSERT_GT(ustawiony, 0);
    EXPECT_EQ(P.Cykl(), 2);
    Tykaj(9, r);
    EXPECT_EQ(P.Status(), stAktywne | stProblem);
    r[4] = 0;
    Tykaj(10, r);  // the first of these steps still saw the alarm
    EXPECT_EQ(P.Status(), stAktywne | stProblem);
    Tykaj(1, r);
    EXPECT_EQ(P.Cykl(), 2);
    EXPECT_EQ(P.Status(), stAktywne);
}

TEST_F(Cykl, PrzyspieszOdczyt)
{
    struct { quint32 Okres; quint32 OdWyslania; int Po; } przypadki[] = {
        {200, 2, 1}, {1000, 7, 3}, {300, 0, 3}, {400, 1, 3}, {100, 1, 1}, {50, 0, 1},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.Okres);
        TUrzadzenieTestowe u;
        u.Okres = c.Okres;
        TPodgladZasilacza p(&u);
        p.ActPodgladExecute();
        p.PrzyspieszOdczyt();
        EXPECT_EQ(p.OdWyslania(), c.OdWyslania);
        EXPECT_EQ(p.CzyJestLCD(), 3);
        int po = 0;
        for (int i = 1; i <= 5 && !po; ++i) {
            p.Tick();
            if (!u.Wszystkie.isEmpty())
                po = i;
        }
        EXPECT_EQ(po, c.Po);
    }
}

TEST_F(Cykl, PrzyciskHistoriiPrzyPustejKolejce)
{
    int wlaczenia = 0;
    P.OnHistoriaPSDostepna = [&] { ++wlaczenia; };
    U.Okres = 1000;
    P.Tick();
    EXPECT_EQ(wlaczenia, 1);
    U.FKolejkaStala = 1;
    P.Tick();
    EXPECT_EQ(wlaczenia, 1);
    U.FKolejkaStala = 0;
    P.Tick();
    EXPECT_EQ(wlaczenia, 2);
}

TEST_F(Cykl, OdliczanieTestu)
{
    // The test counter runs between 2 and 30 only while the test input is off.
    QVector<quint16> r = RejestryEMBER();
    U.Okres = 100;
    Uruchom(r);
    P.PoTescie(ZCrc(QByteArray::fromHex("014280")));
    ASSERT_EQ(P.TestStan(), 1);
    for (int i = 0; i < 5; ++i)
        P.Tick();
    EXPECT_EQ(P.TestStan(), 1);  // waiting for the device to raise its test input
    r[6] |= 1 << 2;
    Krok(r);
    EXPECT_EQ(P.TestStan(), 2);
    P.Tick();  // the last preview shows the test running: no counting
    EXPECT_EQ(P.TestStan(), 2);
    while (!U.Oczekujace.empty())
        U.OdpowiedzZ(r);
    r[6] &= ~(1 << 2);
    U.Okres = 60000;  // no more reads: count on the last preview alone
    P.OdczytPodgladu(RamkaRejestrow(r));
    for (int i = 0; i < 40; ++i)
        P.Tick();
    EXPECT_EQ(P.TestStan(), 30);
}

TEST_F(Cykl, WylaczenieBezWykonania)
{
    U.Okres = 100;
    P.ActPodgladExecute();
    P.Tick();  // a read goes out, nothing answers
    ASSERT_TRUE(P.Start());
    P.WylaczPodglad();
    EXPECT_FALSE(P.PodgladWlaczony());
    EXPECT_TRUE(P.Start());
    const int zapytania = U.Wszystkie.size();
    P.Tick();
    EXPECT_EQ(U.Wszystkie.size(), zapytania);
    EXPECT_EQ(P.Status() & 0x30, stPodgladWylaczony);
}
