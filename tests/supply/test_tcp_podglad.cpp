// The demo fleet of the simulator over TCP, as the program reaches it through a converter:
// every supply recognised and decoded, an output switched, the panel-less one on its block.
#include "CzekajAz.h"
#include "MbLaczeTcp.h"
#include "MbMaster.h"
#include "PodgladZasilacza.h"
#include "StatusPodgladu.h"
#include "Symulator.h"
#include "Zasilacz.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using TestWspolne::CzekajAz;

// Runs the simulator's demo configuration behind two real TCP ports on the local host, one for
// line A and one for line B. Devices reach it through the master's links, so requests pass through
// sockets and time is not stepped by the test.
class TcpPodglad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TSymKonfig k = TSymKonfig::Demo();
        for (auto &l : k.Linie)
            l.TcpPort = -1;
        Sym = std::make_unique<TSymulator>(k);
        // Port 0 lets the system pick a free one, so parallel runs do not collide; the number
        // returned is used for the link and later to attach devices.
        PortA = Sym->StartTcp(0, Sym->Linia("A"));
        PortB = Sym->StartTcp(0, Sym->Linia("B"));
        ASSERT_NE(PortA, 0);
        ASSERT_NE(PortB, 0);
        for (quint16 port : {PortA, PortB}) {
            TMbLaczeTcp *l = Master.UtworzLacze(QStringLiteral("127.0.0.1"), port, 2023, 500, nullptr);
            l->SetPowtorz(2);
            l->SetPrzerwa(2);
        }
    }
    // Devices go first, while the master they point to still works; then its links stop, and only
    // then does the simulator at the other end disappear.
    void TearDown() override
    {
        Zasilacze.clear();
        Master.ZatrzymajWszystko(5000);
        Sym.reset();
    }
    // The fixture owns the device until TearDown. The returned pointer stays valid when the vector
    // grows, since only the unique_ptr moves.
    TZasilacz *Zasilacz(quint16 APort, quint8 AAdres)
    {
        Zasilacze.push_back(std::make_unique<TZasilacz>(&Master, AAdres));
        TZasilacz *z = Zasilacze.back().get();
        z->SetPodgladOkres(100);
        // EXPECT, because ASSERT needs a function returning void.
        EXPECT_TRUE(Master.PodlaczUrzadzenie(z, QStringLiteral("127.0.0.1"), APort));
        return z;
    }

    std::unique_ptr<TSymulator> Sym;
    TMbMaster Master;
    quint16 PortA = 0, PortB = 0;
    std::vector<std::unique_ptr<TZasilacz>> Zasilacze;
};

} // namespace

TEST_F(TcpPodglad, FlotaDemoRozpoznanaIZdekodowana)
{
    // Address 1 occurs on both lines, so LiniaA must choose the port as well as the simulator's
    // line to compare with.
    struct { const char *Nazwa; bool LiniaA; quint8 Adres; const char *Rodzina; const char *Mutacja; bool Panel; } przypadki[] = {
        {"A:1 GARNET", true, 1, "GARNET", "Std", true},
        {"A:2 EMBER switching", true, 2, "EMBER", "SterWy", true},
        {"A:3 EMBERa", true, 3, "EMBERa", "Std", true},
        {"B:1 GARNET without panel", false, 1, "GARNET", "Std", false},
        {"B:4 QUILL without panel", false, 4, "QUILL", "Std", false},
        {"B:5 TAVOR 48 V", false, 5, "TAVOR", "48V", true},
        {"B:6 BRISK without panel", false, 6, "BRISK", "Std", false},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.Nazwa);
        TZasilacz *z = Zasilacz(c.LiniaA ? PortA : PortB, c.Adres);
        TOdczytStatusu odczyt(z);
        QString blad;
        ASSERT_TRUE(odczyt.CzekajNaPodglad(10000, &blad)) << blad.toStdString();
        // the first shown preview may precede the panel block's first full read
        odczyt.CzekajNaPodglad(3000, &blad);
        const QStringList l = LinieStatusu(odczyt.Podglad());
        EXPECT_TRUE(l.contains(QStringLiteral("TypZasilacza ") + c.Rodzina)) << l.join('\n').toStdString();
        EXPECT_TRUE(l.contains(QStringLiteral("Mutacja ") + c.Mutacja));
        EXPECT_EQ(odczyt.Podglad().JestLCD(), c.Panel);
        const TSymStan s = Sym->Stan(Sym->Linia(c.LiniaA ? "A" : "B"), c.Adres);
        // The state is taken after the preview was read, so the tolerance is wider than in a test
        // with a stepped clock.
        EXPECT_NEAR(odczyt.Podglad().Podglad().Uaku, s.Uaku, 0.3);
    }
}

TEST_F(TcpPodglad, Tabliczki)
{
    TZasilacz *g = Zasilacz(PortA, 1);
    TOdczytStatusu og(g);
    QString blad;
    ASSERT_TRUE(og.CzekajNaPodglad(10000, &blad)) << blad.toStdString();
    EXPECT_EQ(og.Podglad().Widok().LbTyp, "27.6V / 5A");
    EXPECT_EQ(og.Podglad().Podglad().WersjaPS & 0xFF, 23);

    TZasilacz *e = Zasilacz(PortA, 2);
    TOdczytStatusu oe(e);
    ASSERT_TRUE(oe.CzekajNaPodglad(10000, &blad)) << blad.toStdString();
    EXPECT_EQ(oe.Podglad().Widok().LbTypPP, "27.6V / 3A");
    // The version text includes the panel's part, so a second preview is awaited before checking
    // it.
    ASSERT_TRUE(oe.CzekajNaPodglad(3000, &blad));
    EXPECT_EQ(oe.Podglad().Widok().PlWersja, "Zasilacz v2.0, Pulpit v2.1  ");
}

TEST_F(TcpPodglad, PrzelaczenieWyjscia)
{
    TZasilacz *e = Zasilacz(PortA, 2);
    TOdczytStatusu o(e);
    QString blad;
    ASSERT_TRUE(o.CzekajNaPodglad(10000, &blad)) << blad.toStdString();
    const quint16 przed = o.Podglad().Podglad().WySprzet;
    // The argument is the output's bit number: 1 toggles the bit of value 2, so a word of 7
    // becomes 5.
    o.Podglad().BtnWyjPPClick(1);  // PSU
    // the write, then a preview that shows it
    ASSERT_TRUE(CzekajAz([&] { return o.Podglad().Podglad().WySprzet == (przed ^ 2); }, 5000));
    EXPECT_EQ(Sym->Stan(Sym->Linia("A"), 2).WySprzet & 7, (przed ^ 2) & 7);
    // If the output was on before, it is off now and the button offers to switch it on.
    EXPECT_EQ(o.Podglad().Widok().CapPSUPP, (przed & 2) ? "zał." : "wył.");
}

TEST_F(TcpPodglad, BezPulpitu)
{
    // Line B, address 1: no panel. The longer read is refused, the block alone is shown.
    TZasilacz *g = Zasilacz(PortB, 1);
    TOdczytStatusu o(g);
    QString blad;
    ASSERT_TRUE(o.CzekajNaPodglad(10000, &blad)) << blad.toStdString();
    ASSERT_TRUE(o.CzekajNaPodglad(3000, &blad));
    EXPECT_FALSE(o.Podglad().JestLCD());
    EXPECT_EQ(o.Podglad().Podglad().TypZasilacza, tzGARNET);
    EXPECT_FALSE(o.Podglad().Widok().Wykresy);
    EXPECT_TRUE(o.Podglad().Widok().PlWersja.startsWith("Zasilacz v"));
}

namespace {

// The preview on a real device, every request it makes counted.
class TLiczonyPodglad : public TUrzadzeniePodgladu
{
public:
    // P keeps a pointer to this object, so the object must not move; the test holds each one
    // through a unique_ptr.
    TLiczonyPodglad(TZasilacz *AZ) : Z(AZ), P(this) {}
    int Kolejka() const override { return Z->Kolejka(); }
    quint32 PodgladOkres() const override { return Z->PodgladOkres(); }
    // Without a link both settings read as 0.
    quint32 TimeOut() const override { return Z->Lacze() ? Z->Lacze()->TimeOut() : 0; }
    quint32 Powtorz() const override { return Z->Lacze() ? Z->Lacze()->Powtorz() : 0; }
    void ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz AOdp) override
    {
        // Counted before the request is passed on, so it is counted whatever the answer: a reply,
        // an exception or none.
        ++Zapytania;
        Z->ReadInputRegisters(AStart, AIlosc, std::move(AOdp));
    }
    void WriteHoldingRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz AOdp, const QVector<quint16> &AW) override
    {
        ++Zapytania;
        Z->WriteHoldingRegisters(AStart, AIlosc, std::move(AOdp), AW);
    }
    void EkstraFunkcja(quint8 AKod, TMbOdpowiedz AOdp) override
    {
        ++Zapytania;
        Z->EkstraFunkcja(AKod, std::move(AOdp));
    }
    TZasilacz *Z;
    TPodgladZasilacza P;
    int Zapytania = 0;
};

} // namespace

// One supply on a shared line answers every read with an exception: it asks at the cycle's
// rate, and the two healthy ones beside it never go stale.
TEST_F(TcpPodglad, WyjatkiJednegoNieZatykajaLinii)
{
    std::vector<std::unique_ptr<TLiczonyPodglad>> p;
    for (quint8 a : {1, 2, 3}) {
        TZasilacz *z = Zasilacz(PortA, a);
        // Replaces the period of 100 set by the helper. With a tick every 100 ms, one period now
        // spans ten ticks.
        z->SetPodgladOkres(1000);
        p.push_back(std::make_unique<TLiczonyPodglad>(z));
        p.back()->P.ActPodgladExecute();
    }
    QTimer cykl;
    QObject::connect(&cykl, &QTimer::timeout, [&] {
        for (auto &x : p)
            x->P.Tick();
    });
    cykl.start(100);
    // All three must be past their start before the fault is set, or start-up requests would be
    // counted as well.
    ASSERT_TRUE(CzekajAz([&] { return std::all_of(p.begin(), p.end(), [](const auto &x) { return !x->P.Start(); }); },
                         15000));
    ASSERT_TRUE(Sym->Polecenie(QStringLiteral("fault A:2 exception 4")).startsWith(QLatin1String("ok")));

    int kroki = 0;
    bool swieze = true;
    const int przed = p[1]->Zapytania;
    // Connected after the ticking slot, and Qt calls slots in the order of connection, so
    // freshness is judged after the ticks of the same step.
    QObject::connect(&cykl, &QTimer::timeout, [&] {
        ++kroki;
        // One stale moment is enough to keep this false to the end.
        swieze = swieze && p[0]->P.Aktualne() && p[2]->P.Aktualne();
    });
    CzekajAz([&] { return kroki >= 80; }, 60000);
    cykl.stop();
    // Uses the steps really made: 80 give 8 periods, so at most 10 requests are allowed.
    const int okresy = kroki / 10;
    EXPECT_TRUE(swieze) << "a healthy supply went stale beside the failing one";
    EXPECT_LE(p[1]->Zapytania - przed, okresy + 2) << "over " << kroki << " cycle steps";
    // The failing supply must still be asked, or the upper limit would hold for a preview that had
    // simply stopped.
    EXPECT_GE(p[1]->Zapytania - przed, 1);
    // The previews use devices that the fixture owns, so they go before TearDown frees those.
    p.clear();
}
