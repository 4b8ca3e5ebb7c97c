// vantrel-cli download as a user runs it, against the simulator's converter over TCP.
#include <gtest/gtest.h>

#ifndef VANTREL_CLI_EXE
TEST(CliDownload, NeedsTheCommandLineTool)
{
    GTEST_SKIP() << "vantrel-cli is not part of this build";
}
#else
#include "LiczCrc.h"
#include "Rej.h"
#include "Symulator.h"
#include "UruchomProgram.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TSymKonfig Flota()
{
    TSymKonfig k;
    k.Start = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
    TSymLiniaKonfig l;
    l.Nazwa = QStringLiteral("A");
    TSymZasilaczKonfig z;
    z.Adres = 2;
    z.Rodzina = TSymRodzina::EMBER;
    z.ZdarzZapisane = 3000; // wrapped
    z.KorektaSek = 120;
    l.Zasilacze << z;
    z.Adres = 3;
    z.Rodzina = TSymRodzina::GARNET;
    z.Panel = false;
    z.HistoriaPs = 9;
    l.Zasilacze << z;
    k.Linie << l;
    return k;
}

struct TWynik
{
    int Kod = -1;
    QString Wyjscie, Bledy;
};

class CliDownload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPort = FSim.StartTcp(0, 0);
        ASSERT_NE(FPort, 0);
    }
    TWynik Uruchom(QStringList AArgumenty)
    {
        AArgumenty.prepend(QStringLiteral("download"));
        const TestWspolne::TWynikProgramu R = TestWspolne::UruchomProgram(QStringLiteral(VANTREL_CLI_EXE), AArgumenty);
        EXPECT_TRUE(R.Skonczyl);
        return {R.Kod, QString::fromUtf8(R.Wyjscie), QString::fromUtf8(R.Bledy)};
    }
    QString Tcp() const { return QStringLiteral("127.0.0.1:%1").arg(FPort); }
    static TTablicaRej Komorki(const QString &APlik)
    {
        QFile F(APlik);
        EXPECT_TRUE(F.open(QIODevice::ReadOnly));
        const QByteArray D = F.readAll();
        EXPECT_EQ(D.size() % RozmiarRej, 0);
        TTablicaRej K;
        for (qsizetype o = 0; o + RozmiarRej <= D.size(); o += RozmiarRej)
            K.append(*TRej::Z(D, o));
        return K;
    }

    TSymulator FSim{Flota()};
    quint16 FPort = 0;
    QTemporaryDir FDir;
};

} // namespace

TEST_F(CliDownload, EventHistoryWrittenAsARegistrationFile)
{
    const QString Plik = FDir.filePath(QStringLiteral("ev.dat"));
    const TWynik W = Uruchom({QStringLiteral("events"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                              QStringLiteral("2"), QStringLiteral("-o"), Plik, QStringLiteral("--name"),
                              QStringLiteral("Zasilacz klatki schodowej B"), QStringLiteral("--group"), QStringLiteral("Hala")});
    ASSERT_EQ(W.Kod, 0) << W.Bledy.toStdString();
    EXPECT_TRUE(W.Wyjscie.contains(QStringLiteral("2048 cells"))) << W.Wyjscie.toStdString();
    // Not a terminal: plain progress lines.
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("events: 0%")));
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("events: 100%")));
    EXPECT_FALSE(W.Bledy.contains(QLatin1Char('\r')));

    const TTablicaRej K = Komorki(Plik);
    // Header, 2048 records, group (1 cell), supply name (2 cells), TCP address (1 cell).
    ASSERT_EQ(K.size(), 1 + 2048 + 1 + 2 + 1);
    const TRejNaglowek N = TRejNaglowek::Czytaj(K[0]);
    EXPECT_EQ(N.TypRej, krHistLcdPP);
    EXPECT_EQ(N.SekKorekta, 120);
    EXPECT_EQ(N.TcpPort, FPort);
    EXPECT_EQ(N.AdresRS, 2);
    QList<QByteArray> Ring;
    int Najnowszy = 0;
    FSim.NaUrzadzeniu(0, 2, [&](TSymZasilacz *z) {
        Najnowszy = z->NajnowszyZdarz();
        for (int i = 0; i < 2048; ++i)
            Ring << z->RekordZdarz(i);
    });
    for (int j = 1; j <= 2048; ++j) {
        ASSERT_EQ(K[j].TypPola(), krHistLcdPP) << j;
        ASSERT_EQ(K[j].DoBajtow().mid(2), Ring[(Najnowszy - j + 1 + 2048) % 2048]) << j;
    }
    for (const TRej &R : K)
        EXPECT_TRUE(R.CrcPoprawne());
    EXPECT_EQ(K[2049].TypPola(), krNazwaGrupy);
    EXPECT_EQ(TRejNazwa::Czytaj(K[2049]).Tekst(), "Hala");
    EXPECT_EQ(TRejNazwa::Czytaj(K[2050]).Tekst() + TRejNazwa::Czytaj(K[2051]).Tekst(), "Zasilacz klatki schodowej B");
    EXPECT_EQ(K[2052].TypPola(), krNazwaAdresu);
    EXPECT_EQ(TRejNazwa::Czytaj(K[2052]).Tekst(), "127.0.0.1");
}

TEST_F(CliDownload, SupplyWithoutPanelAndFailures)
{
    const QString Plik = FDir.filePath(QStringLiteral("ps.dat"));
    TWynik W = Uruchom({QStringLiteral("events"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                        QStringLiteral("3"), QStringLiteral("-o"), Plik});
    ASSERT_EQ(W.Kod, 0) << W.Bledy.toStdString();
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("no LCD panel at address 3")));
    TTablicaRej K = Komorki(Plik);
    ASSERT_EQ(K.size(), 1 + 30 + 1);
    EXPECT_EQ(TRejNaglowek::Czytaj(K[0]).TypRej, krHistPsGARNET);

    // Registration of a supply without panel: the reason, exit 1, no file.
    const QString Brak = FDir.filePath(QStringLiteral("brak.dat"));
    W = Uruchom({QStringLiteral("registration"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                 QStringLiteral("3"), QStringLiteral("-o"), Brak});
    EXPECT_EQ(W.Kod, 1);
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("does not offer this data"))) << W.Bledy.toStdString();
    EXPECT_FALSE(QFile::exists(Brak));

    // Nobody at the address.
    W = Uruchom({QStringLiteral("supply-history"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                 QStringLiteral("9"), QStringLiteral("--timeout"), QStringLiteral("100"), QStringLiteral("--retries"),
                 QStringLiteral("0"), QStringLiteral("-o"), Brak});
    EXPECT_EQ(W.Kod, 1);
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("time-out"))) << W.Bledy.toStdString();

    // A file that cannot be written leaves the earlier one as it was.
    W = Uruchom({QStringLiteral("supply-history"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                 QStringLiteral("3"), QStringLiteral("-o"), FDir.filePath(QStringLiteral("nie/ma/takiego.dat"))});
    EXPECT_EQ(W.Kod, 1);
    EXPECT_TRUE(W.Bledy.contains(QStringLiteral("cannot write")));

    // Bad command lines.
    EXPECT_EQ(Uruchom({QStringLiteral("everything"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                       QStringLiteral("3"), QStringLiteral("-o"), Plik}).Kod, 2);
    EXPECT_EQ(Uruchom({QStringLiteral("events"), QStringLiteral("--tcp"), Tcp(), QStringLiteral("--address"),
                       QStringLiteral("3")}).Kod, 2);
    EXPECT_EQ(Uruchom({QStringLiteral("events"), QStringLiteral("--address"), QStringLiteral("3"), QStringLiteral("-o"), Plik}).Kod, 2);
    EXPECT_EQ(Komorki(Plik).size(), 32); // untouched by the failed runs
}
#endif
