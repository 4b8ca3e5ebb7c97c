// Commands: output switching, EXTo, the battery test and how its end is announced.
#include "PodgladTestowy.h"

// Exercises what the preview sends when a button is clicked and how it takes the replies. An
// output or EXTo click writes a register word worked out from the last preview. A battery test
// moves TestStan to 1 when its reply is accepted, to 2 when a preview shows the test input raised,
// and back to 0 when the result is announced, so the frames must come in that order. Several tests
// build their own device and preview for each case, so that no state carries over to the next.
class Polecenia : public PodgladFixture
{
protected:
    void SprawdzZapis(quint16 ARej, quint16 AWartosc)
    {
        ASSERT_FALSE(U.Wszystkie.isEmpty());
        const TZadanieTestowe &z = U.Wszystkie.back();
        EXPECT_EQ(z.Rodzaj, TZadanieTestowe::zrZapis);
        EXPECT_EQ(z.Start, ARej);
        EXPECT_EQ(z.Ilosc, 1);
        EXPECT_EQ(z.Wartosci, QVector<quint16>{AWartosc});
    }
};

TEST_F(Polecenia, PrzelaczenieWyjscia)
{
    // A click flips one bit of the word in r[7], here 0b0101, and keeps the others: tag 1 gives
    // 0b0111, tag 0 gives 0b0100 and tag 2 gives 0b0001. Tag 33 has to act like tag 1.
    struct { int Tag; quint16 Wynik; } przypadki[] = {{1, 0b0111}, {0, 0b0100}, {2, 0b0001}, {33, 0b0111}};
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.Tag);
        TUrzadzenieTestowe u;
        u.Okres = 100;
        TPodgladZasilacza p(&u);
        QVector<quint16> r = RejestryEMBER(0x1114);
        r[7] = 0b0101;
        p.ActPodgladExecute();
        // The click below needs registers from answered requests, so the device is served until
        // Start() turns false. The limit of 10 ticks keeps a stalled start from looping for ever.
        for (int i = 0; i < 10 && p.Start(); ++i) {
            p.Tick();
            while (!u.Oczekujace.empty())
                u.OdpowiedzZ(r);
        }
        ASSERT_TRUE(p.Widok().BtnEPSPP && p.Widok().BtnEXToPP);
        p.BtnWyjPPClick(c.Tag);
        const TZadanieTestowe &z = u.Wszystkie.back();
        EXPECT_EQ(z.Rodzaj, TZadanieTestowe::zrZapis);
        EXPECT_EQ(z.Start, 132);
        EXPECT_EQ(z.Wartosci, QVector<quint16>{c.Wynik});
        const TWidokPodgladu &w = p.Widok();
        // One click disables the buttons of both groups, so a second click can't be computed from
        // the old word before a preview brings the new one.
        EXPECT_FALSE(w.BtnEPS || w.BtnPSU || w.BtnAPS || w.BtnEPSPP || w.BtnPSUPP || w.BtnAPSPP || w.BtnEXToPP);
    }
}

TEST_F(Polecenia, ZapisPrzyspieszaPodglad)
{
    U.Okres = 1000;
    QVector<quint16> r = RejestryEMBER(0x1114);
    Uruchom(r, 30);
    P.Tick();
    P.BtnWyjPPClick(0);
    // Write acknowledgement: function 0x10, register 0x0084 (132), one register.
    U.Odpowiedz(ZCrc(QByteArray::fromHex("011000840001")));
    EXPECT_EQ(P.OdWyslania(), 7u);
    // the device switched EPS: the next preview shows it and enables the buttons again
    r[7] = 0b0001;
    int ticks = 0;
    // From 7, three ticks bring the count to 10 and the next request goes out. The limit of 5 ends
    // the loop if none comes.
    while (U.Oczekujace.empty() && ticks < 5) {
        P.Tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 3);
    U.OdpowiedzZ(r);
    EXPECT_EQ(P.Widok().CapEPSPP, "wył.");
    EXPECT_TRUE(P.Widok().BtnEPSPP);
}

TEST_F(Polecenia, EXTo)
{
    // With word 0x1114 the write goes to register 132 and flips bit 3 of r[7], so 0b1011 becomes
    // 0b0011. The other words use register 128, where 8 is kept if the buzzer is on and 16 is
    // added if EXTo was off: 8 + 16 = 24, or just 8 when EXTo was on.
    struct { const char *Nazwa; quint16 Slowo0; bool Buzzer; bool Exto; quint16 Wy; quint16 Rej; quint16 Wartosc; } przypadki[] = {
        {"std, buzzer, EXTo off", 0x0114, true, false, 0, 128, 24},
        {"std, buzzer, EXTo on", 0x0114, true, true, 0, 128, 8},
        {"std, no buzzer, EXTo off", 0x0114, false, false, 0, 128, 16},
        {"std, no buzzer, EXTo on", 0x0114, false, true, 0, 128, 0},
        {"EMBERa std", 0x0314, true, false, 0, 128, 24},
        {"switching, bit 3 set", 0x1114, true, true, 0b1011, 132, 0b0011},
        {"switching, bit 3 clear", 0x1114, false, false, 0b0001, 132, 0b1001},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TUrzadzenieTestowe u;
        u.Okres = 100;
        TPodgladZasilacza p(&u);
        QVector<quint16> r = RejestryEMBER(c.Slowo0);
        r[29] = c.Buzzer ? 8 : 0;
        r[7] = c.Wy;
        // In the rows that write register 128, r[7] is 0 and this bit alone decides WyjEXTO; in
        // the switching rows it agrees with bit 3 of r[7].
        if (c.Exto)
            r[6] |= 1 << 11;
        p.ActPodgladExecute();
        for (int i = 0; i < 10 && p.Start(); ++i) {
            p.Tick();
            while (!u.Oczekujace.empty())
                u.OdpowiedzZ(r);
        }
        ASSERT_EQ(p.Podglad().WyjEXTO, c.Exto);
        p.BtnEXToPPClick();
        const TZadanieTestowe &z = u.Wszystkie.back();
        EXPECT_EQ(z.Rodzaj, TZadanieTestowe::zrZapis);
        EXPECT_EQ(z.Start, c.Rej);
        EXPECT_EQ(z.Wartosci, QVector<quint16>{c.Wartosc});
        EXPECT_FALSE(p.Widok().BtnEXToPP);
        EXPECT_TRUE(p.Widok().BtnEPSPP);  // only the EXTo button is disabled
    }
}

TEST_F(Polecenia, StartTestu)
{
    U.Okres = 1000;
    Uruchom(RejestryGARNET(), 30);
    P.Tick();
    ASSERT_TRUE(P.Widok().BtnTestAku);
    P.BtnTestAkuClick(false);
    EXPECT_FALSE(P.Widok().BtnTestAku);
    const TZadanieTestowe &z = U.Wszystkie.back();
    EXPECT_EQ(z.Rodzaj, TZadanieTestowe::zrEkstra);
    EXPECT_EQ(z.Kod, 128);
    EXPECT_EQ(P.OdWyslania(), 7u);
    EXPECT_EQ(P.CzyJestLCD(), 3);

    // The request is accepted only when function 0x42 and code 0x80 (128) both come back. 0xc2 is
    // 0x42 with the top bit set, which marks a Modbus exception. The accepted frame stands last
    // because the rejected ones are checked against state 0.
    struct { const char *Ramka; bool Przyjete; } odpowiedzi[] = {
        {"01c201", false},   // exception
        {"014281", false},   // another code echoed
        {"014380", false},
        {"014280", true},
    };
    for (const auto &o : odpowiedzi) {
        SCOPED_TRACE(o.Ramka);
        Ostrzezenia.clear();
        OstrzezeniaModalne.clear();
        P.PoTescie(ZCrc(QByteArray::fromHex(o.Ramka)));
        if (o.Przyjete) {
            EXPECT_EQ(P.TestStan(), 1);
            EXPECT_TRUE(Ostrzezenia.isEmpty());
        } else {
            EXPECT_EQ(P.TestStan(), 0);
            EXPECT_EQ(Ostrzezenia, QStringList{QString::fromUtf8("Funkcja niedostępna.")});
            EXPECT_EQ(OstrzezeniaModalne, QList<bool>{true});
        }
    }
}

// GARNET: the result with the first preview that shows the test input off.
TEST_F(Polecenia, KoniecTestuGARNET)
{
    for (bool awaria : {false, true}) {
        SCOPED_TRACE(awaria);
        TUrzadzenieTestowe u;
        u.Okres = 100;
        TPodgladZasilacza p(&u);
        QStringList info, ostrz;
        QList<bool> modalne;
        p.OnInformacja = [&](const QString &t, bool m) { info << t; modalne << m; };
        p.OnOstrzezenie = [&](const QString &t, bool m) { ostrz << t; modalne << m; };
        QVector<quint16> r = RejestryGARNET();
        p.ActPodgladExecute();
        for (int i = 0; i < 10 && p.Start(); ++i) {
            p.Tick();
            while (!u.Oczekujace.empty())
                u.OdpowiedzZ(r);
        }
        p.PoTescie(ZCrc(QByteArray::fromHex("014280")));
        // A low input in state 1 must not count as the end of the test, or a result would be
        // announced before the test had begun. Only a low input that follows a raised one ends it.
        p.OdczytPodgladu(RamkaRejestrow(r));  // the input not yet raised
        EXPECT_EQ(p.TestStan(), 1);
        r[6] |= 1 << 2;
        p.OdczytPodgladu(RamkaRejestrow(r));
        EXPECT_EQ(p.TestStan(), 2);
        EXPECT_FALSE(p.Widok().BtnTestAku);
        r[6] &= ~(1 << 2);
        // The fault bit first appears in the same preview that shows the input off, so the result
        // has to be taken from that frame.
        if (awaria)
            r[4] = 0x0001;
        p.OdczytPodgladu(RamkaRejestrow(r));
        EXPECT_EQ(p.TestStan(), 0);
        if (awaria) {
            EXPECT_EQ(ostrz, QStringList{"Akumulator niesprawny!"});
            EXPECT_TRUE(info.isEmpty());
        } else {
            EXPECT_EQ(info, QStringList{"Akumulator sprawny."});
            EXPECT_TRUE(ostrz.isEmpty());
        }
        EXPECT_EQ(modalne, QList<bool>{false});
        // A further preview with the same registers must not announce the result again.
        p.OdczytPodgladu(RamkaRejestrow(r));
        EXPECT_EQ(info.size() + ostrz.size(), 1);
    }
}

// EMBER: at the first preview after the counter reached 30 (28 ticks after the input went off).
TEST_F(Polecenia, KoniecTestuEMBER)
{
    // R4 holds bits 0 to 15 and R3 bits 16 to 31, so 0x0080 in R3 is bit 23. Kod is the code
    // expected by OpisZdarzenia, 0 meaning a good battery. The checks don't follow bit numbers:
    // 0x0082 has bits 1 and 7 set and gives 53 from bit 7, not 3 from bit 1.
    struct { const char *Nazwa; quint16 R3, R4; int Kod; } przypadki[] = {
        {"battery OK", 0, 0, 0},
        {"bit 0", 0, 0x0001, 5},
        {"bits 0 and 16: the first in order wins", 0x0001, 0x0001, 5},
        {"bit 16", 0x0001, 0, 18},
        {"bit 7", 0, 0x0080, 53},
        {"bits 1 and 7", 0, 0x0082, 53},
        {"bit 1", 0, 0x0002, 3},
        {"bit 18", 0x0004, 0, 16},
        {"bit 23", 0x0080, 0, 17},
        {"bit 27", 0x0800, 0, 52},
        {"bit 2 is not a test result", 0, 0x0004, 0},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TUrzadzenieTestowe u;
        u.Okres = 100;
        TPodgladZasilacza p(&u);
        QStringList info, ostrz;
        QList<int> kody;
        p.OnInformacja = [&](const QString &t, bool) { info << t; };
        p.OnOstrzezenie = [&](const QString &t, bool) { ostrz << t; };
        p.OpisZdarzenia = [&](TTypZasilacza ATyp, quint8 AKod) {
            EXPECT_EQ(ATyp, tzEMBER);
            kody << AKod;
            return QStringLiteral("opis %1").arg(AKod);
        };
        QVector<quint16> r = RejestryEMBER(0x0314);
        p.ActPodgladExecute();
        for (int i = 0; i < 10 && p.Start(); ++i) {
            p.Tick();
            while (!u.Oczekujace.empty())
                u.OdpowiedzZ(r);
        }
        p.PoTescie(ZCrc(QByteArray::fromHex("014280")));
        r[6] |= 1 << 2;
        // With a period of 100 each tick sends a preview request, which the single answer after it
        // relies on.
        p.Tick();
        u.OdpowiedzZ(r);
        ASSERT_EQ(p.TestStan(), 2);
        r[6] &= ~(1 << 2);
        r[3] = c.R3;
        r[4] = c.R4;
        p.Tick();
        u.OdpowiedzZ(r);  // the first preview with the input off
        int ogloszone = 0;
        // Counts ticks from the first preview with the input off and stops at the first message.
        // Going up to 40 lets a late result show its own number; 0 means that none came.
        for (int i = 1; i <= 40 && !ogloszone; ++i) {
            p.Tick();
            while (!u.Oczekujace.empty())
                u.OdpowiedzZ(r);
            if (!info.isEmpty() || !ostrz.isEmpty())
                ogloszone = i;
        }
        EXPECT_EQ(ogloszone, 28);
        EXPECT_EQ(p.TestStan(), 0);
        if (c.Kod) {
            EXPECT_EQ(kody, QList<int>{c.Kod});
            EXPECT_EQ(ostrz, QStringList{QStringLiteral("opis %1!").arg(c.Kod)});
        } else {
            EXPECT_EQ(info, QStringList{"Akumulator sprawny."});
        }
    }
}

TEST_F(Polecenia, WynikTestuEMBERZOpisuZdarzen)
{
    QVector<quint16> r = RejestryEMBER();
    Uruchom(r);
    P.PoTescie(ZCrc(QByteArray::fromHex("014280")));
    r[6] |= 1 << 2;
    P.OdczytPodgladu(RamkaRejestrow(r));
    r[6] &= ~(1 << 2);
    r[4] = 0x0001;
    // The long period lets the ticks run the counter with no preview answered. The result is due
    // after them, but it has to wait for the next frame, delivered by the second call below.
    U.Okres = 60000;
    P.OdczytPodgladu(RamkaRejestrow(r));
    for (int i = 0; i < 30; ++i)
        P.Tick();
    EXPECT_TRUE(Ostrzezenia.isEmpty());
    P.OdczytPodgladu(RamkaRejestrow(r));
    ASSERT_EQ(Ostrzezenia.size(), 1);
    EXPECT_TRUE(Ostrzezenia[0].endsWith("!"));
    EXPECT_GT(Ostrzezenia[0].size(), 3);
}

TEST_F(Polecenia, TestBezWejsciaTST)
{
    // Acknowledged, but the device never raises its test input: no result, and the button
    // comes back with the next preview that allows a test.
    QVector<quint16> r = RejestryGARNET();
    Uruchom(r);
    P.BtnTestAkuClick(false);
    EXPECT_FALSE(P.Widok().BtnTestAku);
    U.Odpowiedz(ZCrc(QByteArray::fromHex("014280")));
    for (int i = 0; i < 40; ++i)
        Krok(r);
    EXPECT_EQ(P.TestStan(), 1);
    EXPECT_TRUE(Informacje.isEmpty() && Ostrzezenia.isEmpty());
    // State 1 doesn't hold the button back: a preview with the input low enables it although no
    // result has come.
    EXPECT_TRUE(P.Widok().BtnTestAku);
}

TEST_F(Polecenia, JezykPrzyciskow)
{
    QVector<quint16> r = RejestryEMBER(0x1114);
    // Bits 0 and 3 are set, so EPS and EXTo offer switching off; bits 1 and 2 are clear, so PSU
    // and APS offer switching on.
    r[7] = 0b1001;
    r[6] |= 0;
    Uruchom(r);
    EXPECT_EQ(P.Widok().CapEPSPP, "wył.");
    EXPECT_EQ(P.Widok().CapPSUPP, "zał.");
    EXPECT_EQ(P.Widok().CapEXToPP, "Wyłącz");
    P.ZmianaJezyka();  // no translator installed: same texts, nothing blanked
    EXPECT_EQ(P.Widok().CapEXToPP, "Wyłącz");
    EXPECT_EQ(P.Widok().CapAPSPP, "zał.");
}
