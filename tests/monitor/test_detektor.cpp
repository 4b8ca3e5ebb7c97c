// The change detector on looks built by hand: what is a change, what is only learnt.
#include "DetektorZmian.h"


#include <gtest/gtest.h>

namespace {

// The starting point for the other tests: everything known and in order, so that a test has to
// alter only what it is about.
TStanZasilacza Swiezy()
{
    TStanZasilacza s;
    s.Lacze = true;
    s.Aktualne = true;
    s.Problem = false;
    s.Siec = true;
    s.AkuJest = true;
    s.AkuUsterka = false;
    s.Alarmy = 0;
    s.Awarie = 0;
    // EXTO is left off so that the outputs case can show changes in both directions.
    s.Wyjscia = wyEPS | wyPSU | wyAPS;
    return s;
}

// Zmien alters a fresh state, and Oczekiwane is compared with its order, so changes must be listed
// in the order the detector reports them.
struct TPrzypadek
{
    const char *Nazwa;
    std::function<void(TStanZasilacza &)> Zmien;
    QVector<TZmiana> Oczekiwane;
};

} // namespace

// Mains, battery, alarms and outputs are learnt silently at the first look; the same look again
// then reports nothing.
TEST(DetektorZmian, FirstLookNamesLinkDataAndTroubleOnly)
{
    TDetektorZmian d;
    const QVector<TZmiana> z = d.Porownaj(Swiezy());
    const QVector<TZmiana> oczekiwane{{"link", "unknown", "ok"}, {"data", "unknown", "fresh"}, {"trouble", "unknown", "no"}};
    EXPECT_EQ(z, oczekiwane);
    EXPECT_TRUE(d.Porownaj(Swiezy()).isEmpty());
}

TEST(DetektorZmian, EachPropertyAsOneChange)
{
    // In the outputs row EPS stays on and gives no entry, while PSU and APS go off and EXTO comes
    // on. Bit 31 covers the top of the 32-bit word. The last row resets the state to its defaults:
    // values not known are no change.
    const std::vector<TPrzypadek> przypadki{
        {"mains", [](TStanZasilacza &s) { s.Siec = false; }, {{"mains", "present", "absent"}}},
        {"battery", [](TStanZasilacza &s) { s.AkuJest = false; }, {{"battery", "present", "absent"}}},
        {"battery fault", [](TStanZasilacza &s) { s.AkuUsterka = true; }, {{"battery-fault", "no", "yes"}}},
        {"trouble", [](TStanZasilacza &s) { s.Problem = true; }, {{"trouble", "no", "yes"}}},
        {"link", [](TStanZasilacza &s) { s.Lacze = false; }, {{"link", "ok", "lost"}}},
        {"stale", [](TStanZasilacza &s) { s.Aktualne = false; }, {{"data", "fresh", "stale"}}},
        {"two alarm bits", [](TStanZasilacza &s) { s.Alarmy = (1u << 4) | (1u << 31); },
         {{"alarm-bit-4", "off", "on"}, {"alarm-bit-31", "off", "on"}}},
        {"fault bit", [](TStanZasilacza &s) { s.Awarie = 1u << 7; }, {{"fault-bit-7", "off", "on"}}},
        {"outputs", [](TStanZasilacza &s) { s.Wyjscia = wyEPS | wyEXTO; },
         {{"output-PSU", "on", "off"}, {"output-APS", "on", "off"}, {"output-EXTO", "off", "on"}}},
        {"nothing said", [](TStanZasilacza &s) { s = {}; }, {}},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        // A new detector for each row, and the first look only teaches it the starting point, so
        // no row affects the next.
        TDetektorZmian d;
        d.Porownaj(Swiezy());
        TStanZasilacza s = Swiezy();
        p.Zmien(s);
        EXPECT_EQ(d.Porownaj(s), p.Oczekiwane);
    }
}

TEST(DetektorZmian, StaleLookKeepsTheLastKnownValues)
{
    TDetektorZmian d;
    d.Porownaj(Swiezy());
    // Mains, battery and outputs are left unsaid, as when the supply cannot be read.
    TStanZasilacza stary;
    stary.Lacze = false;
    stary.Aktualne = false;
    stary.Problem = true;
    // Link lost, data stale and trouble: the values left unsaid must not be reported as changes.
    EXPECT_EQ(d.Porownaj(stary).size(), 3);
    // Back with mains gone meanwhile: only what differs from before the gap.
    TStanZasilacza s = Swiezy();
    s.Siec = false;
    // Trouble was already reported during the gap, so leaving it on must give no further entry
    // below.
    s.Problem = true;
    const QVector<TZmiana> oczekiwane{{"link", "lost", "ok"}, {"data", "stale", "fresh"}, {"mains", "present", "absent"}};
    EXPECT_EQ(d.Porownaj(s), oczekiwane);
}

// Three readings go into one interval: 27.0, 27.6 and 28.2 add up to 82.8, which gives the average
// 27.6.
TEST(DetektorZmian, SampleKeepsMinAverageMaxOfTheFamilysValues)
{
    TProbkowanie p;
    TPodglad g;
    // The family decides which values are collected, so it has to be set before the readings are
    // added.
    g.TypZasilacza = tzGARNET;
    for (float u : {27.0f, 27.6f, 28.2f}) {
        g.Uaku = u;
        g.Iaux = 1.5f;
        p.Dodaj(g);
    }
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1800000000, Qt::UTC);
    TProbka s = p.Zamknij(t, spAktualne | spSiec, 300);
    EXPECT_EQ(s.Odczytow, 3);
    ASSERT_TRUE(s.Wartosci[wpUaku]);
    // Compared with a tolerance because the readings are floats, and a number such as 27.6 has no
    // exact binary form.
    EXPECT_NEAR(s.Wartosci[wpUaku]->Min, 27.0, 1e-4);
    EXPECT_NEAR(s.Wartosci[wpUaku]->Sr, 27.6, 1e-4);
    EXPECT_NEAR(s.Wartosci[wpUaku]->Max, 28.2, 1e-4);
    EXPECT_FALSE(s.Wartosci[wpTaku]); // not measured by this family
    EXPECT_EQ(s.Stan, spAktualne | spSiec);
    EXPECT_EQ(s.WiekDanychMs, 300);
    EXPECT_EQ(s.Czas, t);
    // The next interval starts empty.
    s = p.Zamknij(t.addSecs(60), 0, -1);
    // The same object is used again, so a count of 3 or an old battery voltage here would mean
    // that closing did not clear it.
    EXPECT_EQ(s.Odczytow, 0);
    EXPECT_FALSE(s.Wartosci[wpUaku]);
}
