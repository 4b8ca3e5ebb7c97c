// The Trendy tab on a store that vantrel-monitor fills as a process against the simulator: the
// supply found by the monitor's key, its samples as bands, the mains cut as a marker at its time,
// and the program reading only (never writing) while the monitor holds the store.
#include "FormTrendy.h"
#include "MagazynProgramu.h"
#include "ProcesMonitora.h"
#include "Store.h"
#include "Symulator.h"
#include "ZapisMonitora.h"
#include "ZrodloZasilaczy.h"

#include <qcustomplot.h>

#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>

using TestWspolne::CzekajAz;

namespace {

TEST(ProcesTrendy, TabShowsWhatTheMonitorStoredWhileItOnlyReads)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    TSymulator Sym(TSymKonfig::Demo());
    const quint16 Port = Sym.StartTcp(0, Sym.Linia(QStringLiteral("A")));
    ASSERT_NE(Port, 0);
    ASSERT_TRUE(Sym.Polecenie(QStringLiteral("mains A on")).startsWith(QLatin1String("ok")));
    const QString Ws = Dir.filePath(QStringLiteral("ws.vtl"));
    ASSERT_TRUE(ZapiszWorkspace(Ws, {RekordTcp(QStringLiteral("Hala"), QStringLiteral("jeden"), Port, 1),
                                     RekordTcp(QStringLiteral("Hala"), QStringLiteral("dwa"), Port, 2)}));
    TProcesMonitora Mon(Dir.path());
    ASSERT_TRUE(Mon.Start({QStringLiteral("--workspace"), Ws, QStringLiteral("--period"), QStringLiteral("0.3"), QStringLiteral("--sample"),
                           QStringLiteral("1"), QStringLiteral("--sync-rings"), QStringLiteral("0")}));
    ASSERT_TRUE(Mon.CzekajNaLinie({QStringLiteral("Hala/jeden"), QStringLiteral("trouble: unknown -> no")}));
    // A few samples before the cut, a few after.
    CzekajAz([] { return false; }, 3000);
    const QDateTime Przed = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(Sym.Polecenie(QStringLiteral("mains A:1 off")).startsWith(QLatin1String("ok")));
    ASSERT_TRUE(Mon.CzekajNaLinie({QStringLiteral("Hala/jeden"), QStringLiteral("mains: present -> absent")}));
    const QDateTime Po = QDateTime::currentDateTimeUtc();
    CzekajAz([] { return false; }, 3000);

    // While the monitor runs, the program only reads the monitor's store, even the default one.
    const QByteArray Stare = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(Dir.filePath(QStringLiteral("data"))));
    ASSERT_EQ(TStore::DomyslnaSciezka(), Mon.Store());
    EXPECT_TRUE(TStore::Zajety(Mon.Store()));
    {
        TMagazynProgramu M;
        M.Otworz({});
        EXPECT_FALSE(M.Zapisuje());
        EXPECT_TRUE(M.TylkoOdczyt());
        EXPECT_TRUE(M.Blad().isEmpty()) << M.Blad().toStdString();
    }
    qputenv("XDG_DATA_HOME", Stare);

    // The supply as the monitor keys it, from the same workspace.
    const TListaZasilaczy L = WczytajZasilacze(Ws);
    ASSERT_EQ(L.Zasilacze.size(), 2);
    const TTozsamoscZasilacza Jeden = Tozsamosc(L.Zasilacze[0]);
    TFormTrendy F;
    F.resize(900, 700);
    F.Zrodlo = [&] { return TZrodloTrendow{Mon.Store(), Jeden, false, true}; };
    F.show();
    // The monitor writes once a second: what it has written so far shows.
    ASSERT_TRUE(CzekajAz([&] {
        F.UstawOkres(TOkresTrendu::Dzien);
        const TSeriaTrendu *U = F.Trendy().Seria(wpUaku);
        const bool Zmiana = std::any_of(F.Trendy().Znaczniki.cbegin(), F.Trendy().Znaczniki.cend(), [](const TZnacznikTrendu &Z) {
            return Z.Zmiana.Co == QLatin1String("mains");
        });
        return U && U->Punktow() >= 4 && Zmiana;
    }, 30000)) << F.LbStan()->text().toStdString();
    EXPECT_EQ(Mon.Zakoncz(SIGTERM), 0);
    F.UstawOkres(TOkresTrendu::Dzien);

    const TTrendy &T = F.Trendy();
    // GARNET: battery and output voltage, output current.
    EXPECT_NE(T.Seria(wpUaku), nullptr);
    EXPECT_NE(T.Seria(wpUaux1), nullptr);
    EXPECT_NE(T.Seria(wpIaux), nullptr);
    EXPECT_EQ(T.Seria(wpTaku), nullptr);
    for (const TSeriaTrendu &S : T.Serie)
        for (qsizetype i = 0; i < S.Czas.size(); ++i)
            if (!std::isnan(S.Sr[i])) {
                EXPECT_LE(S.Min[i], S.Sr[i] + 1e-9);
                EXPECT_LE(S.Sr[i], S.Max[i] + 1e-9);
            }
    const auto Brak = std::find_if(T.Znaczniki.cbegin(), T.Znaczniki.cend(), [](const TZnacznikTrendu &Z) {
        return Z.Zmiana.Co == QLatin1String("mains") && Z.Zmiana.Nowa == QLatin1String("absent");
    });
    ASSERT_NE(Brak, T.Znaczniki.cend());
    EXPECT_TRUE(Brak->Zly);
    EXPECT_GE(Brak->Zmiana.Czas, Przed);
    EXPECT_LE(Brak->Zmiana.Czas, Po);
    // The other supply's samples are not this one's: every sample of "dwa" is elsewhere.
    TFormTrendy G;
    G.Zrodlo = [&] { return TZrodloTrendow{Mon.Store(), Tozsamosc(L.Zasilacze[1]), false, false}; };
    G.UstawOkres(TOkresTrendu::Dzien);
    EXPECT_FALSE(std::any_of(G.Trendy().Znaczniki.cbegin(), G.Trendy().Znaczniki.cend(),
                             [](const TZnacznikTrendu &Z) { return Z.Zmiana.Co == QLatin1String("mains"); }));
    // The marker row holds the change as a mark at its time.
    QCustomPlot *M = F.WykresZnacznikow();
    M->replot();
    const QPoint P(int(std::lround(M->xAxis->coordToPixel(Brak->Czas))), int(std::lround(M->yAxis->coordToPixel(IloscRodzajowZnacznikow - 1))));
    EXPECT_TRUE(F.OpisPunktu(P).contains(TCzytnikTrendow::OpisZmiany(Brak->Zmiana))) << F.OpisPunktu(P).toStdString();
}

} // namespace
