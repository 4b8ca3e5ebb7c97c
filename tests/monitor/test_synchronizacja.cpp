// Ring sync against the simulator's panels and a real store file: the first sync holds what a
// download holds, later ones only what came after, a wrap leaves a gap row, a panel without
// six-record reads is synced all the same.
#include "CzekajAz.h"
#include "Monitor.h"
#include "PobieranieSamodzielne.h"
#include "PodgladZasilacza.h"
#include "Store.h"
#include "StoreCzytnik.h"
#include "Symulator.h"
#include "SynchronizacjaPierscieni.h"
#include "ZapisMonitora.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using TestWspolne::CzekajAz;

namespace {

// Syncs the record rings of simulated panels into a real store file and compares the stored rows
// with a separate download from the same device. Wpis describes a supply, Obserwuj has the monitor
// watch it until its data is fresh and then creates the sync object, and Synchronizuj runs one
// complete pass, so the tests call them in that order. Rows and gaps are read back through a
// reader of their own. What is checked is equality with the download, no repeated rows on later
// passes, and one gap after the ring has gone round.
TWpisZasilacza Wpis(const QString &ANazwa, quint16 APort, quint8 AAdres)
{
    TWpisZasilacza w;
    w.Grupa = QStringLiteral("A");
    w.Nazwa = ANazwa;
    w.Adres = AAdres;
    w.Lacze.Typ = tlMbRtuTcp;
    w.Lacze.TcpAdres = QStringLiteral("127.0.0.1");
    w.Lacze.TcpPortKom = APort;
    w.Lacze.TimeOut = 500;
    w.Lacze.Powtorz = 3;
    return w;
}

class Synchronizacja : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FSym = std::make_unique<TSymulator>(TSymKonfig::Demo());
        FPort = FSym->StartTcp(0, FSym->Linia(QStringLiteral("A")));
        ASSERT_NE(FPort, 0);
        // Nothing new on the devices unless a test makes it.
        ASSERT_TRUE(FSym->Polecenie(QStringLiteral("mains A on")).startsWith(QLatin1String("ok")));
        ASSERT_TRUE(FStore.Otworz(FDir.filePath(QStringLiteral("store.sqlite"))));
        FZapis = std::make_unique<TZapisMonitora>(FStore);
        TOpcjeMonitora o;
        o.OkresMs = 300;
        o.ProbkaS = 3600;
        FMonitor = std::make_unique<TMonitor>(o);
    }
    // The order follows the dependencies: the sync object is built on the monitor, the store and
    // the writer, so it goes first, and the simulator goes last because the monitor talks to it.
    void TearDown() override
    {
        FSync.reset();
        FMonitor.reset();
        FStore.Zamknij();
        FSym.reset();
    }
    void Obserwuj(const QVector<TWpisZasilacza> &AZ)
    {
        FMonitor->UstawZasilacze(AZ);
        // A state not known yet counts as not fresh, so the wait ends only when each supply has
        // delivered current data.
        ASSERT_TRUE(CzekajAz([&] {
            for (int i = 0; i < FMonitor->Ilosc(); ++i)
                if (!FMonitor->Zasilacz(i)->Stan().Aktualne.value_or(false))
                    return false;
            return true;
        }, 90000));
        FSync = std::make_unique<TSynchronizacjaPierscieni>(*FMonitor, FStore, *FZapis, 0);
        FSync->OnKomunikat = [this](const QString &AT) { FKomunikaty.append(AT); };
    }
    // A pass runs on after the call returns, so the wait is for the pending count to reach 0. The
    // flush then brings the rows into the file, where the separate readers look for them.
    void Synchronizuj()
    {
        FSync->Synchronizuj();
        ASSERT_TRUE(CzekajAz([&] { return FSync->Oczekujace() == 0; }, 120000));
        ASSERT_TRUE(FStore.Flush());
    }
    QVector<TRekordPierscienia> Rekordy(const char *ANazwa, TPierscienStore AP)
    {
        TStoreCzytnik c;
        EXPECT_TRUE(c.Otworz(FStore.Sciezka()));
        return c.Rekordy({QLatin1String(ANazwa), {}, {}}, AP);
    }
    QVector<TLuka> Luki(const char *ANazwa, TPierscienStore AP)
    {
        TStoreCzytnik c;
        EXPECT_TRUE(c.Otworz(FStore.Sciezka()));
        return c.Luki({QLatin1String(ANazwa), {}, {}}, AP);
    }
    // The records of a download, oldest first as the store gives them.
    QVector<TRej> Pobierz(int AI, TZbiorPobierania AZbior)
    {
        const TWynikPobierania w = PobierzSamodzielnie(FMonitor->Zasilacz(AI)->Urzadzenie(), AZbior, {}, 30000);
        EXPECT_TRUE(w.Ok) << w.Blad.toStdString();
        QVector<TRej> r;
        // Walks from the last cell down to index 1 to turn the order round; cell 0 is left out and
        // empty cells are dropped. With cells 0 to 4 and cell 4 empty, the result is 3, 2, 1.
        for (int i = w.Komorki.size() - 1; i >= 1; --i)
            if (!w.Komorki[i].Pusta())
                r.append(w.Komorki[i]);
        return r;
    }
    // Keeps just the raw cells, so that stored rows can be compared directly with what Pobierz
    // returns.
    static QVector<TRej> Komorki(const QVector<TRekordPierscienia> &AR)
    {
        QVector<TRej> k;
        for (const TRekordPierscienia &r : AR)
            k.append(r.Komorka);
        return k;
    }
    // The set drops equal keys, so the sizes match only when there are no repeats. The index alone
    // would not do: after a wrap the same index comes back with another time.
    static bool BezPowtorzen(const QVector<TRekordPierscienia> &AR)
    {
        QSet<QString> s;
        for (const TRekordPierscienia &r : AR)
            s.insert(QStringLiteral("%1/%2/%3").arg(r.Indeks).arg(r.Sekundy).arg(r.Crc));
        return s.size() == AR.size();
    }

    QTemporaryDir FDir;
    std::unique_ptr<TSymulator> FSym;
    quint16 FPort = 0;
    TStore FStore;
    std::unique_ptr<TZapisMonitora> FZapis;
    std::unique_ptr<TMonitor> FMonitor;
    std::unique_ptr<TSynchronizacjaPierscieni> FSync;
    QStringList FKomunikaty;
};

} // namespace

TEST_F(Synchronizacja, FirstSyncEqualsADownloadAndTheNextAddsOnlyWhatIsNew)
{
    Obserwuj({Wpis(QStringLiteral("dwa"), FPort, 2)});
    Synchronizuj();
    const QVector<TRekordPierscienia> zdarzenia = Rekordy("dwa", TPierscienStore::Zdarzenia);
    const QVector<TRekordPierscienia> rejestracja = Rekordy("dwa", TPierscienStore::Rejestracja);
    ASSERT_FALSE(zdarzenia.isEmpty());
    ASSERT_FALSE(rejestracja.isEmpty());
    // List equality covers content, number and order, so a missing, doubled or misplaced record
    // fails here.
    EXPECT_EQ(Komorki(zdarzenia), Pobierz(0, TZbiorPobierania::Zdarzenia));
    EXPECT_EQ(Komorki(rejestracja), Pobierz(0, TZbiorPobierania::Rejestracja));
    EXPECT_FALSE(Rekordy("dwa", TPierscienStore::HistoriaPs).isEmpty());

    // A mains cut and return write events; the next sync appends just those.
    ASSERT_TRUE(FSym->Polecenie(QStringLiteral("mains A:2 off")).startsWith(QLatin1String("ok")));
    // The cut has to be seen before the mains return, or the two commands could fall between two
    // polls. A state not yet known equals neither false nor true, so it does not end the wait.
    ASSERT_TRUE(CzekajAz([&] { return FMonitor->Zasilacz(0)->Stan().Siec == false; }, 90000));
    ASSERT_TRUE(FSym->Polecenie(QStringLiteral("mains A:2 on")).startsWith(QLatin1String("ok")));
    ASSERT_TRUE(CzekajAz([&] { return FMonitor->Zasilacz(0)->Stan().Siec == true; }, 90000));
    Synchronizuj();
    const QVector<TRekordPierscienia> potem = Rekordy("dwa", TPierscienStore::Zdarzenia);
    EXPECT_GT(potem.size(), zdarzenia.size());
    EXPECT_TRUE(BezPowtorzen(potem));
    EXPECT_EQ(Komorki(potem), Pobierz(0, TZbiorPobierania::Zdarzenia));
    // Nothing new: nothing added.
    Synchronizuj();
    // The sizes are compared with the previous pass, so a sync that stored the last known record
    // again would be noticed.
    EXPECT_EQ(Rekordy("dwa", TPierscienStore::Zdarzenia).size(), potem.size());
    EXPECT_EQ(Rekordy("dwa", TPierscienStore::Rejestracja).size(), rejestracja.size());
    EXPECT_TRUE(Luki("dwa", TPierscienStore::Zdarzenia).isEmpty());
}

TEST_F(Synchronizacja, PanelWithoutSixRecordReadsIsSyncedByTwos)
{
    Obserwuj({Wpis(QStringLiteral("trzy"), FPort, 3)});
    Synchronizuj();
    const QVector<TRekordPierscienia> r = Rekordy("trzy", TPierscienStore::Zdarzenia);
    ASSERT_FALSE(r.isEmpty());
    // The download is the reference again: the way the records were read must not change what is
    // stored.
    EXPECT_EQ(Komorki(r), Pobierz(0, TZbiorPobierania::Zdarzenia));
}

TEST_F(Synchronizacja, WrapBetweenSyncsLeavesAGapAndKeepsWhatIsThere)
{
    Obserwuj({Wpis(QStringLiteral("dwa"), FPort, 2)});
    Synchronizuj();
    const int przed = Rekordy("dwa", TPierscienStore::Rejestracja).size();
    ASSERT_GT(przed, 0);
    // Registrations every five simulated minutes: at this speed the ring goes round in seconds.
    ASSERT_TRUE(FSym->Polecenie(QStringLiteral("speed 100000")).startsWith(QLatin1String("ok")));
    // At 100000 times the speed, 25 seconds stand for 2,500,000 simulated seconds, about 41,667
    // minutes or some 8,333 registrations. That is more than the 6144 the ring holds, so the last
    // stored record has been overwritten.
    QDateTime start = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(CzekajAz([&] { return start.msecsTo(QDateTime::currentDateTimeUtc()) > 25000; }, 40000));
    // Back to normal speed before the sync, so that the ring does not keep moving quickly while it
    // is being read.
    ASSERT_TRUE(FSym->Polecenie(QStringLiteral("speed 1")).startsWith(QLatin1String("ok")));
    Synchronizuj();
    const QVector<TLuka> luki = Luki("dwa", TPierscienStore::Rejestracja);
    ASSERT_EQ(luki.size(), 1);
    const QVector<TRekordPierscienia> po = Rekordy("dwa", TPierscienStore::Rejestracja);
    EXPECT_TRUE(BezPowtorzen(po));
    // The old rows stay and one whole ring is added: with 100 rows before, 6244 are expected
    // after.
    EXPECT_EQ(po.size(), przed + 6144);
    // The gap must run forward in time, from its older edge to its newer one, and must not be
    // empty.
    EXPECT_LT(luki.first().OdSekund, luki.first().DoSekund);
}
