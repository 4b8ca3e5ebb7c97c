// The monitor's supplies against the simulator in this process: the changes a technician
// makes on the devices come out as the detector's changes, each once, for the supply touched.
#include "CzekajAz.h"
#include "Monitor.h"
#include "PodgladZasilacza.h"
#include "Symulator.h"

#include <gtest/gtest.h>

#include <cstdio>

using TestWspolne::CzekajAz;

namespace {

TWpisZasilacza Wpis(const QString &AGrupa, const QString &ANazwa, quint16 APort, quint8 AAdres)
{
    TWpisZasilacza w;
    w.Grupa = AGrupa;
    w.Nazwa = ANazwa;
    w.Adres = AAdres;
    w.PodgladOkres = 1000;
    w.Lacze.Typ = tlMbRtuTcp;
    w.Lacze.TcpAdres = QStringLiteral("127.0.0.1");
    w.Lacze.TcpPortKom = APort;
    w.Lacze.TimeOut = 300;
    w.Lacze.Powtorz = 2;
    return w;
}

class MonitorSim : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSym = std::make_unique<TSymulator>(TSymKonfig::Demo());
        FPort = FSym->StartTcp(0, FSym->Linia(QStringLiteral("A")));
        ASSERT_NE(FPort, 0);
        // A steady start: the demo's first supply lets its mains fail now and then.
        ASSERT_TRUE(FSym->Polecenie(QStringLiteral("mains A on")).startsWith(QLatin1String("ok")));
        TOpcjeMonitora o;
        o.OkresMs = 200;
        o.ProbkaS = 3600;
        FMonitor = std::make_unique<TMonitor>(o);
        FMonitor->OnZmiana = [this](const TZdarzenieZmiany &Z) { FZmiany.append(Z); };
        FMonitor->UstawZasilacze({Wpis(QStringLiteral("A"), QStringLiteral("jeden"), FPort, 1),
                                  Wpis(QStringLiteral("A"), QStringLiteral("dwa"), FPort, 2)});
        ASSERT_TRUE(CzekajAz([this] { return Jest("jeden", "trouble", "unknown", "no") && Jest("dwa", "trouble", "unknown", "no"); }, 90000));
    }
    void TearDown() override
    {
        // The changes seen, to read a failure by.
        if (HasFailure())
            for (const TZdarzenieZmiany &z : FZmiany)
                std::fprintf(stderr, "change: %s %s: %s -> %s (%s)\n", qPrintable(z.Zasilacz.Nazwa), qPrintable(z.Zmiana.Co),
                             qPrintable(z.Zmiana.Stara), qPrintable(z.Zmiana.Nowa), qPrintable(z.Opis));
        FMonitor.reset();
        FSym.reset();
    }

    int Ile(const char *AKto, const char *ACo, const char *AStara, const char *ANowa) const
    {
        int n = 0;
        for (const TZdarzenieZmiany &z : FZmiany)
            n += z.Zasilacz.Nazwa == QLatin1String(AKto) && z.Zmiana.Co == QLatin1String(ACo)
                 && z.Zmiana.Stara == QLatin1String(AStara) && z.Zmiana.Nowa == QLatin1String(ANowa);
        return n;
    }
    bool Jest(const char *AKto, const char *ACo, const char *AStara, const char *ANowa) const
    {
        return Ile(AKto, ACo, AStara, ANowa) > 0;
    }
    int IleDla(const char *AKto) const
    {
        int n = 0;
        for (const TZdarzenieZmiany &z : FZmiany)
            n += z.Zasilacz.Nazwa == QLatin1String(AKto);
        return n;
    }
    void Polecenie(const QString &AP) { ASSERT_TRUE(FSym->Polecenie(AP).startsWith(QLatin1String("ok"))) << AP.toStdString(); }

    std::unique_ptr<TSymulator> FSym;
    quint16 FPort = 0;
    std::unique_ptr<TMonitor> FMonitor;
    QVector<TZdarzenieZmiany> FZmiany;
};

} // namespace

TEST_F(MonitorSim, MainsCutAndBackOnTheSupplyTouchedOnly)
{
    const int dwa = IleDla("dwa");
    Polecenie(QStringLiteral("mains A:1 off"));
    ASSERT_TRUE(CzekajAz([this] { return Jest("jeden", "mains", "present", "absent") && Jest("jeden", "trouble", "no", "yes"); }, 90000));
    EXPECT_TRUE(Jest("jeden", "alarm-bit-4", "off", "on"));
    Polecenie(QStringLiteral("mains A:1 on"));
    ASSERT_TRUE(CzekajAz([this] { return Jest("jeden", "mains", "absent", "present") && Jest("jeden", "trouble", "yes", "no"); }, 90000));
    EXPECT_EQ(Ile("jeden", "mains", "present", "absent"), 1);
    EXPECT_EQ(IleDla("dwa"), dwa);
    for (const TZdarzenieZmiany &z : FZmiany) {
        EXPECT_EQ(z.Czas.timeSpec(), Qt::UTC);
        EXPECT_EQ(z.Zasilacz.Grupa, QStringLiteral("A"));
    }
}

TEST_F(MonitorSim, BatteryFaultAndRepair)
{
    Polecenie(QStringLiteral("fuse A:2 bat blown"));
    ASSERT_TRUE(CzekajAz([this] { return Jest("dwa", "battery-fault", "no", "yes") && Jest("dwa", "trouble", "no", "yes"); }, 90000));
    Polecenie(QStringLiteral("fuse A:2 bat ok"));
    ASSERT_TRUE(CzekajAz([this] { return Jest("dwa", "battery-fault", "yes", "no") && Jest("dwa", "trouble", "yes", "no"); }, 90000));
    EXPECT_FALSE(Jest("jeden", "battery-fault", "no", "yes"));
}

TEST_F(MonitorSim, CablePulledAndPluggedBack)
{
    Polecenie(QStringLiteral("pull A 0"));
    ASSERT_TRUE(CzekajAz([this] {
        return Jest("jeden", "link", "ok", "lost") && Jest("dwa", "link", "ok", "lost") && Jest("jeden", "data", "fresh", "stale")
               && Jest("dwa", "data", "fresh", "stale") && Jest("jeden", "trouble", "no", "yes");
    }, 90000));
    Polecenie(QStringLiteral("plug A"));
    ASSERT_TRUE(CzekajAz([this] {
        return Jest("jeden", "link", "lost", "ok") && Jest("dwa", "link", "lost", "ok") && Jest("jeden", "data", "stale", "fresh")
               && Jest("dwa", "trouble", "yes", "no");
    }, 90000));
    EXPECT_EQ(Ile("jeden", "link", "ok", "lost"), 1);
}

TEST_F(MonitorSim, SampleCarriesTheIntervalsValues)
{
    QVector<TProbka> probki;
    FMonitor->OnProbka = [&](const TWpisZasilacza &, const TProbka &AP) { probki.append(AP); };
    ASSERT_TRUE(CzekajAz([this] { return FMonitor->Zasilacz(0)->Podglad().Podglad().Uaku > 0; }, 10000));
    QCoreApplication::processEvents();
    FMonitor->Probkuj();
    ASSERT_EQ(probki.size(), 2);
    const TProbka &p = probki.first(); // GARNET
    EXPECT_GT(p.Odczytow, 0);
    ASSERT_TRUE(p.Wartosci[wpUaku]);
    EXPECT_LE(p.Wartosci[wpUaku]->Min, p.Wartosci[wpUaku]->Sr);
    EXPECT_LE(p.Wartosci[wpUaku]->Sr, p.Wartosci[wpUaku]->Max);
    EXPECT_TRUE(p.Stan & spAktualne);
    EXPECT_TRUE(p.Stan & spSiec);
    EXPECT_GE(p.WiekDanychMs, 0);
    FMonitor->OnProbka = nullptr;
}

TEST_F(MonitorSim, WorkspaceChangeAddsRemovesAndRelinks)
{
    const QVector<TWpisZasilacza> teraz{Wpis(QStringLiteral("A"), QStringLiteral("jeden"), FPort, 1),
                                        Wpis(QStringLiteral("A"), QStringLiteral("dwa"), FPort, 2)};
    TMonitor::TRoznica r = FMonitor->UstawZasilacze(teraz);
    EXPECT_TRUE(r.Dodane.isEmpty());
    EXPECT_TRUE(r.Usuniete.isEmpty());
    // "dwa" goes, "trzy" comes, "jeden" moves to address 3.
    r = FMonitor->UstawZasilacze({Wpis(QStringLiteral("A"), QStringLiteral("jeden"), FPort, 3),
                                  Wpis(QStringLiteral("A"), QStringLiteral("trzy"), FPort, 3)});
    ASSERT_EQ(r.Usuniete.size(), 2);
    ASSERT_EQ(r.Dodane.size(), 2);
    EXPECT_EQ(FMonitor->Ilosc(), 2);
    ASSERT_TRUE(CzekajAz([this] { return Ile("jeden", "data", "unknown", "fresh") == 2 && Jest("trzy", "data", "unknown", "fresh"); }, 90000));
}

TEST_F(MonitorSim, UnreachableSupplyIsShownAndOthersGoOn)
{
    // A converter nobody listens on: the link keeps trying in the background.
    TWpisZasilacza martwy = Wpis(QStringLiteral("B"), QStringLiteral("martwy"), 1, 1);
    FMonitor->UstawZasilacze({Wpis(QStringLiteral("A"), QStringLiteral("jeden"), FPort, 1), martwy});
    ASSERT_TRUE(CzekajAz([this] { return Jest("martwy", "link", "unknown", "lost") && Jest("martwy", "trouble", "unknown", "yes"); }, 90000));
    Polecenie(QStringLiteral("mains A:1 off"));
    ASSERT_TRUE(CzekajAz([this] { return Jest("jeden", "mains", "present", "absent"); }, 90000));
}
