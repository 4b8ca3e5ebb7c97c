// The store against real SQLite files and real processes: schema and migration, one writer,
// readers while it writes, a writer killed mid-write, a disk that refuses and comes back,
// retention, records never stored twice.
#include "CzekajAz.h"
#include "Store.h"
#include "StoreBaza.h"
#include "StoreCzytnik.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include <atomic>
#include <csignal>
#include <thread>

using TestWspolne::CzekajAz;

namespace {

// A fixed UTC moment: the sample, change and record times of most tests are offsets from it, so
// expected times can be written as exact values.
const QDateTime T0 = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Group, name and link can each be varied while the address stays 5. Two calls that differ in
// nothing give equal identities, which the tests use to ask for the same supply again.
TTozsamoscZasilacza Tozsamosc(const QString &ANazwa, const QString &AGrupa = QStringLiteral("Budynek A"),
                              const QString &ALacze = QStringLiteral("COM3 19200 8E1"))
{
    return {AGrupa, ANazwa, 5, ALacze, {}};
}

// AU is the average, with the extremes 0.1 to each side; 27.25 gives 27.15 and 27.35. The
// quantities not set here have no value, and the read-back test relies on that for wpIaux.
TProbka Probka(qint64 AZas, const QDateTime &ACzas, double AU = 27.25)
{
    TProbka P;
    P.Zasilacz = AZas;
    P.Czas = ACzas;
    P.Wartosci[wpUaux1] = TMinSrMax{AU - 0.1, AU, AU + 0.1};
    // These three are exact in binary, so the read-back test can compare the whole triple with ==.
    P.Wartosci[wpTaku] = TMinSrMax{-5.5, -5.25, -5.0};
    P.Stan = 0x15;
    P.WiekDanychMs = 850;
    P.Odczytow = 60;
    return P;
}

// Everything in the record follows from the two arguments, so calling it twice with the same pair
// gives a true duplicate, check word included.
TRekordPierscienia Rekord(quint16 AIdx, quint32 ASek)
{
    TRekordPierscienia R;
    R.Indeks = AIdx;
    R.Sekundy = ASek;
    // The bytes are filled first and the check word is set last, because it covers them. Whoever
    // changes a byte afterwards must call UstawCrc again and copy the result to Crc, as the
    // rewritten-cell case does.
    R.Komorka.SetTypPola(krWykresyGARNET);
    for (int i = 0; i < 4; ++i)
        R.Komorka.Bajty[size_t(2 + i)] = quint8(ASek >> (8 * i));
    R.Komorka.Bajty[10] = quint8(AIdx);
    R.Komorka.UstawCrc();
    R.Crc = R.Komorka.Crc();
    // The time is the seconds counted from T0, so a range in the tests can be given in the
    // record's own seconds.
    R.Czas = T0.addSecs(ASek);
    return R;
}

// Each call opens a connection of its own, so it counts committed rows and not what a writer still
// holds in its queue. A store that can't be opened, or a query that gives no row, returns -1,
// which no expected count equals.
qint64 Licz(const QString &ASciezka, const char *ASql)
{
    TStoreBaza B;
    if (!B.Otworz(ASciezka, false, nullptr))
        return -1;
    TZapytanie Q(B.Db, ASql);
    return Q.Krok() == SQLITE_ROW ? Q.Int(0) : -1;
}

// SQLite answers with the single row "ok" for a sound file and with a description of the damage
// otherwise. Returning the text, not a bool, lets a failed comparison print the reason.
QString Integralnosc(const QString &ASciezka)
{
    TStoreBaza B;
    if (!B.Otworz(ASciezka, false, nullptr))
        return QStringLiteral("cannot open");
    TZapytanie Q(B.Db, "PRAGMA integrity_check");
    return Q.Krok() == SQLITE_ROW ? Q.Tekst(0) : B.Komunikat();
}

class StoreTest : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    // The "dane" directory doesn't exist at first. Tests that go straight to TStore leave its
    // creation to the store; those that prepare a file by hand make it with mkpath.
    QString Sciezka() const { return Dir.filePath(QStringLiteral("dane/store.sqlite")); }
    TOpcjeStore Szybko() const
    {
        TOpcjeStore O;
        O.OkresZapisuMs = 20;
        return O;
    }
};

// A line of the helper process's output, waiting for it.
QString Linia(QProcess &AP, int AMs = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!AP.canReadLine()) {
        // Gives up with an empty string on timeout, or when the process has ended and left no
        // whole line. canReadLine is asked again because the last output may come in between the
        // loop's test and this one. An empty result then fails the caller's check of the text.
        if (t.elapsed() > AMs || (AP.state() == QProcess::NotRunning && !AP.canReadLine()))
            return {};
        // No event loop runs here, so this call is what moves the output into the buffer. The
        // short slices let the time limit and the process state be looked at again.
        AP.waitForReadyRead(100);
    }
    return QString::fromUtf8(AP.readLine()).trimmed();
}

} // namespace

TEST(StoreSciezka, DefaultFollowsXdgDataHome)
{
    // The environment belongs to the whole process, so the value is kept and put back for the
    // tests that follow.
    const QByteArray Bylo = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/srv/dane");
    EXPECT_EQ(TStore::DomyslnaSciezka(), QStringLiteral("/srv/dane/vantrel/store.sqlite"));
    // An empty value counts the same as no value: the path falls back to the home directory and is
    // not built from an empty prefix.
    qputenv("XDG_DATA_HOME", "");
    EXPECT_EQ(TStore::DomyslnaSciezka(), QDir::homePath() + QStringLiteral("/.local/share/vantrel/store.sqlite"));
    qputenv("XDG_DATA_HOME", Bylo);
}

TEST_F(StoreTest, NewStoreHasTheCurrentSchemaInWalMode)
{
    TStore S;
    QString B;
    ASSERT_TRUE(S.Otworz(Sciezka(), Szybko(), &B)) << B.toStdString();
    TStoreCzytnik C;
    ASSERT_TRUE(C.Otworz(Sciezka(), &B)) << B.toStdString();
    EXPECT_EQ(C.WersjaSchematu(), WersjaSchematuStore);
    // Counts names out of a fixed list, so the result is 6 when each of them exists, and further
    // tables don't disturb it.
    EXPECT_EQ(Licz(Sciezka(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                              "('supplies','samples','changes','ring_records','sync_positions','gaps')"),
              6);
    TStoreBaza Baza;
    ASSERT_TRUE(Baza.Otworz(Sciezka(), false, nullptr));
    TZapytanie Q(Baza.Db, "PRAGMA journal_mode");
    ASSERT_EQ(Q.Krok(), SQLITE_ROW);
    EXPECT_EQ(Q.Tekst(0), QStringLiteral("wal"));
}

TEST_F(StoreTest, OlderStoreIsMigratedWithItsDataKept)
{
    ASSERT_TRUE(QDir().mkpath(Dir.filePath(QStringLiteral("dane"))));
    {
        // A store as the first version wrote it.
        TStoreBaza B;
        QString Blad;
        ASSERT_TRUE(B.Otworz(Sciezka(), true, &Blad));
        // The last argument stops the migration at version 1, which gives a real old schema to
        // start from.
        ASSERT_TRUE(MigrujStore(B, &Blad, 1)) << Blad.toStdString();
        ASSERT_EQ(B.Wersja(), 1);
        // Recent enough that retention keeps it.
        const QByteArray Niedawno = QByteArray::number(QDateTime::currentMSecsSinceEpoch() - 86400000);
        // Raw SQL, because the old tables have to be filled as they were then. Voltages are whole
        // thousandths: the average 27100 must come back as 27.1 below.
        const QByteArray Sql = "INSERT INTO supplies(id, grp, name, address, link, first_seen) VALUES(7, 'Budynek A', 'ZAS-1', 5, 'COM3 19200 8E1', 0);"
                               "INSERT INTO samples(supply, t, state, age_ms, polls, uaux1_min, uaux1_avg, uaux1_max) VALUES(7, "
                               + Niedawno + ", 3, 10, 60, 27000, 27100, 27200);"
                                            "INSERT INTO changes(supply, t, what, old, new) VALUES(7, 1700000000000, 'mains', 'present', 'absent');";
        ASSERT_EQ(B.Exec(Sql.constData()), SQLITE_OK) << B.Komunikat().toStdString();
        ASSERT_EQ(B.Exec("SELECT count(*) FROM ring_records"), SQLITE_ERROR); // not there yet
    }
    // The old connection's block has ended, so the store opens the file with nobody else on it and
    // migrates it during Otworz.
    TStore S;
    QString Blad;
    ASSERT_TRUE(S.Otworz(Sciezka(), Szybko(), &Blad)) << Blad.toStdString();
    // The known supply keeps its id; a new one gets the next.
    EXPECT_EQ(S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-1"))), 7);
    EXPECT_EQ(S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-2"))), 8);
    // ring_records did not exist in version 1, so this shows that a table added by the migration
    // accepts rows for a supply that came from the old data.
    S.DodajRekordy(7, TPierscienStore::Rejestracja, TRej{}, {Rekord(1, 100)}, TPozycjaSynchronizacji{1, 100, T0});
    ASSERT_TRUE(S.Flush());

    TStoreCzytnik C;
    ASSERT_TRUE(C.Otworz(Sciezka(), &Blad));
    EXPECT_EQ(C.WersjaSchematu(), WersjaSchematuStore);
    const auto P = C.Probki({QStringLiteral("ZAS-1"), {}, {}});
    ASSERT_EQ(P.size(), 1);
    ASSERT_TRUE(P[0].Wartosci[wpUaux1].has_value());
    EXPECT_DOUBLE_EQ(P[0].Wartosci[wpUaux1]->Sr, 27.1);
    EXPECT_EQ(C.Zmiany({QStringLiteral("ZAS-1"), {}, {}}).size(), 1);
    EXPECT_EQ(C.Rekordy({QStringLiteral("ZAS-1"), {}, {}}, TPierscienStore::Rejestracja).size(), 1);
}

TEST_F(StoreTest, FilesThatAreNoStoreAreRefusedWithAMessage)
{
    ASSERT_TRUE(QDir().mkpath(Dir.filePath(QStringLiteral("dane"))));
    struct TPrzypadek
    {
        const char *Nazwa;
        // Puts the unusable file at the given path. An ASSERT inside returns from the lambda
        // alone, and the loop then goes on to its own checks.
        std::function<void(const QString &)> Przygotuj;
    };
    const TPrzypadek Przypadki[] = {
        {"text file", [](const QString &AP) {
             QFile F(AP);
             ASSERT_TRUE(F.open(QIODevice::WriteOnly));
             // The file has to have content: SQLite takes an empty file for a new database, while
             // these bytes can't be a database header.
             F.write(QByteArray(8192, 'x'));
         }},
        {"newer version", [](const QString &AP) {
             // Apart from the number this is a sound SQLite file, so the version is what the
             // refusal must come from.
             TStoreBaza B;
             ASSERT_TRUE(B.Otworz(AP, true, nullptr));
             ASSERT_EQ(B.Exec("PRAGMA user_version = 99"), SQLITE_OK);
         }},
    };
    for (const auto &P : Przypadki) {
        SCOPED_TRACE(P.Nazwa);
        QFile::remove(Sciezka());
        P.Przygotuj(Sciezka());
        // The bytes are taken before the writer and the reader try the file and compared after
        // both, so neither may change it even while refusing. The lambda closes the file before
        // the store opens it.
        const QByteArray Przed = [&] {
            QFile F(Sciezka());
            return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
        }();
        TStore S;
        QString Blad;
        EXPECT_FALSE(S.Otworz(Sciezka(), Szybko(), &Blad));
        EXPECT_TRUE(Blad.contains(Sciezka())) << Blad.toStdString();
        EXPECT_FALSE(S.Otwarty());
        TStoreCzytnik C;
        EXPECT_FALSE(C.Otworz(Sciezka(), &Blad));
        EXPECT_FALSE(Blad.isEmpty());
        QFile F(Sciezka());
        ASSERT_TRUE(F.open(QIODevice::ReadOnly));
        EXPECT_EQ(F.readAll(), Przed); // left as it was
    }
}

TEST_F(StoreTest, SecondWriterRefusesInTheSameAndInAnotherProcess)
{
    {
        // Two stores in one process are tested apart from two processes, because a lock that
        // belongs to a process, such as a POSIX record lock, doesn't keep out its own owner.
        TStore A, B;
        QString Blad;
        ASSERT_TRUE(A.Otworz(Sciezka(), Szybko(), &Blad));
        EXPECT_FALSE(B.Otworz(Sciezka(), Szybko(), &Blad));
        EXPECT_TRUE(Blad.contains(Sciezka())) << Blad.toStdString();
        // The message has to name the process that holds the store, here this very one.
        EXPECT_TRUE(Blad.contains(QString::number(QCoreApplication::applicationPid()))) << Blad.toStdString();
        // Readers need no lock.
        TStoreCzytnik C;
        EXPECT_TRUE(C.Otworz(Sciezka(), &Blad));
    }
    QProcess P;
    // The first store was released at the end of the block above, so the helper can take the lock.
    P.start(QStringLiteral(STORE_POMOCNIK_EXE), {QStringLiteral("hold"), Sciezka()});
    ASSERT_TRUE(P.waitForStarted());
    // The helper prints "open" once it has the store. Without waiting for the line, this process
    // could win the race and open the store itself.
    ASSERT_EQ(Linia(P), QStringLiteral("open"));
    TStore S;
    QString Blad;
    EXPECT_FALSE(S.Otworz(Sciezka(), Szybko(), &Blad));
    EXPECT_TRUE(Blad.contains(QString::number(P.processId()))) << Blad.toStdString();
    // A writer killed outright leaves no stale lock.
    ::kill(pid_t(P.processId()), SIGKILL);
    // The kernel releases a process's locks as it ends, so the next attempt has to wait until the
    // helper is really gone.
    ASSERT_TRUE(P.waitForFinished());
    // The same object that was refused a moment ago is used again, so a failed Otworz must leave
    // it fit for another try.
    EXPECT_TRUE(S.Otworz(Sciezka(), Szybko(), &Blad)) << Blad.toStdString();
}

TEST_F(StoreTest, IdentityIsStableAndReadersByNameSeeEveryLink)
{
    TStoreCzytnik C;
    qint64 A = 0, A2 = 0, B = 0;
    {
        TStore S;
        ASSERT_TRUE(S.Otworz(Sciezka(), Szybko()));
        A = S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-1")));
        EXPECT_EQ(S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-1"))), A);
        // Another link, then another group, each with the same name: either difference makes a
        // separate supply with its own id.
        A2 = S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-1"), QStringLiteral("Budynek A"), QStringLiteral("10.0.0.5:4001")));
        B = S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-1"), QStringLiteral("Budynek B")));
        EXPECT_NE(A, A2);
        EXPECT_NE(A, B);
        // No Flush follows: the reads at the end find these samples because the store writes out
        // its queue when it is destroyed. The sample of the other group lies between the two in
        // time, so a mix-up of groups would show.
        S.DodajProbke(Probka(A, T0));
        S.DodajProbke(Probka(A2, T0.addSecs(60)));
        S.DodajProbke(Probka(B, T0.addSecs(30)));
    }
    {
        TStore S;
        ASSERT_TRUE(S.Otworz(Sciezka(), Szybko()));
        EXPECT_EQ(S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-1"))), A);
        EXPECT_EQ(S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-1"), QStringLiteral("Budynek B"))), B);
    }
    ASSERT_TRUE(C.Otworz(Sciezka()));
    // An empty field in the selection doesn't restrict it, so the name alone finds all three: two
    // links in one group and one supply in the other.
    EXPECT_EQ(C.Zasilacze({QStringLiteral("ZAS-1"), {}, {}}).size(), 3);
    const auto P = C.Probki({QStringLiteral("ZAS-1"), QStringLiteral("Budynek A"), {}});
    ASSERT_EQ(P.size(), 2);
    EXPECT_EQ(P[0].Zasilacz, A);
    EXPECT_EQ(P[1].Zasilacz, A2);
    EXPECT_EQ(C.Probki({{}, QStringLiteral("Budynek B"), {}}).size(), 1);
    // Names are values, never SQL.
    EXPECT_TRUE(C.Probki({QStringLiteral("x' OR '1'='1"), {}, {}}).isEmpty());
    // The odd name just matched nothing; an empty result caused by an SQL error would leave a
    // message here.
    EXPECT_TRUE(C.Blad().isEmpty());
}

TEST_F(StoreTest, WhatIsWrittenIsReadBackInRange)
{
    TStore S;
    ASSERT_TRUE(S.Otworz(Sciezka(), Szybko()));
    const qint64 Z = S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-1")));
    // One sample a minute, the average rising by 0.001 each time, so a value tells which sample it
    // came from: 27.002 is the third, at 120 s.
    for (int i = 0; i < 10; ++i)
        S.DodajProbke(Probka(Z, T0.addSecs(60 * i), 27.0 + i * 0.001));
    S.DodajZmiane({0, Z, T0.addMSecs(1500), QStringLiteral("mains"), QStringLiteral("present"), QStringLiteral("absent")});
    S.DodajZmiane({0, Z, T0.addSecs(300), QStringLiteral("trouble"), QStringLiteral("no"), QStringLiteral("yes")});
    S.DodajLuke({Z, TPierscienStore::Zdarzenia, 10, 1000, 20, 2000, T0});
    ASSERT_TRUE(S.Flush());
    TStoreCzytnik C;
    ASSERT_TRUE(C.Otworz(Sciezka()));
    const TWyborZasilaczy W{QStringLiteral("ZAS-1"), {}, {}};
    // Both ends belong to the range: the samples at 120, 180, 240 and 300 s make four.
    const auto P = C.Probki(W, {T0.addSecs(120), T0.addSecs(300)});
    ASSERT_EQ(P.size(), 4);
    EXPECT_EQ(P[0].Czas, T0.addSecs(120));
    EXPECT_EQ(P[0].Czas.timeSpec(), Qt::UTC);
    EXPECT_DOUBLE_EQ(P[0].Wartosci[wpUaux1]->Sr, 27.002);
    EXPECT_EQ(P[0].Wartosci[wpTaku], (TMinSrMax{-5.5, -5.25, -5.0}));
    // A quantity that was not measured comes back with no value, not as zero.
    EXPECT_FALSE(P[0].Wartosci[wpIaux].has_value());
    EXPECT_EQ(P[0].Stan, 0x15u);
    EXPECT_EQ(P[0].WiekDanychMs, 850);
    EXPECT_EQ(P[0].Odczytow, 60);
    // An end left empty is open, here and in the query with no start below. That one ends at 299
    // s, so it finds the change at 1.5 s and leaves out the one at 300 s.
    const auto Zm = C.Zmiany(W, {T0, {}});
    ASSERT_EQ(Zm.size(), 2);
    EXPECT_EQ(Zm[0].Czas, T0.addMSecs(1500));
    EXPECT_EQ(Zm[0].Co, QStringLiteral("mains"));
    EXPECT_EQ(Zm[0].Stara, QStringLiteral("present"));
    EXPECT_EQ(Zm[0].Nowa, QStringLiteral("absent"));
    EXPECT_EQ(C.Zmiany(W, {{}, T0.addSecs(299)}).size(), 1);
    const auto L = C.Luki(W, TPierscienStore::Zdarzenia);
    ASSERT_EQ(L.size(), 1);
    EXPECT_EQ(L[0].OdIndeksu, 10);
    EXPECT_EQ(L[0].DoSekund, 2000u);
    // Gaps are kept for each ring: the one entered for the events must not appear under the
    // registration.
    EXPECT_TRUE(C.Luki(W, TPierscienStore::Rejestracja).isEmpty());
}

TEST_F(StoreTest, RingRecordsAreNeverStoredTwiceAndPositionsSurviveARestart)
{
    qint64 Z = 0;
    {
        TStore S;
        ASSERT_TRUE(S.Otworz(Sciezka(), Szybko()));
        Z = S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-1")));
        // Both lists run from the newest to the oldest record. The first holds 0 to 9, the second
        // 7 to 14, so together they make 15 different records.
        QVector<TRekordPierscienia> Pierwsza, Druga;
        for (int i = 9; i >= 0; --i)
            Pierwsza.append(Rekord(quint16(i), quint32(1000 + i)));
        // The next sync overlaps the first by three records.
        for (int i = 14; i >= 7; --i)
            Druga.append(Rekord(quint16(i), quint32(1000 + i)));
        S.DodajRekordy(Z, TPierscienStore::Rejestracja, TRej{}, Pierwsza, TPozycjaSynchronizacji{9, 1009, T0});
        S.DodajRekordy(Z, TPierscienStore::Rejestracja, TRej{}, Druga, TPozycjaSynchronizacji{14, 1014, T0.addSecs(3600)});
        // The first list once more, this time with no position: it adds no rows and must not move
        // the position back from 14.
        S.DodajRekordy(Z, TPierscienStore::Rejestracja, TRej{}, Pierwsza);
        // The same index and seconds with another check word is another record (a rewritten cell).
        TRekordPierscienia Inny = Rekord(3, 1003);
        Inny.Komorka.Bajty[20] ^= 0xff;
        Inny.Komorka.UstawCrc();
        Inny.Crc = Inny.Komorka.Crc();
        // Three entries, two different records. Record 3 is also in the registration ring, yet
        // counts here as new, because rings are kept apart.
        S.DodajRekordy(Z, TPierscienStore::Zdarzenia, TRej{}, {Rekord(3, 1003), Inny, Rekord(3, 1003)});
        // Asked with no Flush before it, so the position has to be right whether or not the batch
        // has reached the disk. Records added without a position leave their ring with none, as
        // the next check shows.
        EXPECT_EQ(S.Pozycja(Z, TPierscienStore::Rejestracja), (TPozycjaSynchronizacji{14, 1014, T0.addSecs(3600)}));
        EXPECT_FALSE(S.Pozycja(Z, TPierscienStore::Zdarzenia).has_value());
    }
    EXPECT_EQ(Licz(Sciezka(), "SELECT count(*) FROM ring_records WHERE ring = 0"), 15);
    EXPECT_EQ(Licz(Sciezka(), "SELECT count(*) FROM ring_records WHERE ring = 1"), 2);
    TStore S;
    ASSERT_TRUE(S.Otworz(Sciezka(), Szybko()));
    EXPECT_EQ(S.Pozycja(Z, TPierscienStore::Rejestracja), (TPozycjaSynchronizacji{14, 1014, T0.addSecs(3600)}));
    TStoreCzytnik C;
    ASSERT_TRUE(C.Otworz(Sciezka()));
    EXPECT_EQ(C.Pozycja(Z, TPierscienStore::Rejestracja), S.Pozycja(Z, TPierscienStore::Rejestracja));
    // Chosen by id alone. The range takes in both ends, so seconds 1005 to 1010 give six records.
    const auto R = C.Rekordy({{}, {}, {Z}}, TPierscienStore::Rejestracja, {T0.addSecs(1005), T0.addSecs(1010)});
    ASSERT_EQ(R.size(), 6);
    EXPECT_EQ(R.front().Sekundy, 1005u); // oldest first
    EXPECT_EQ(R.back().Komorka, Rekord(10, 1010).Komorka);
}

TEST_F(StoreTest, ReadersReadWhileTheWriterWrites)
{
    TStore S;
    ASSERT_TRUE(S.Otworz(Sciezka(), Szybko()));
    const qint64 Z = S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-1")));
    // Puts the supply on disk before the readers start.
    ASSERT_TRUE(S.Flush());
    constexpr int N = 20000;
    std::atomic<bool> Koniec{false};
    std::atomic<int> Bledy{0}, Odczyty{0}, Cofniecia{0};
    // Each thread opens a reader of its own, so no connection is shared between threads.
    auto Czytelnik = [&] {
        TStoreCzytnik C;
        if (!C.Otworz(Sciezka())) {
            ++Bledy;
            return;
        }
        qsizetype Bylo = 0;
        while (!Koniec) {
            const auto P = C.Probki({QStringLiteral("ZAS-1"), {}, {}});
            if (!C.Blad().isEmpty())
                ++Bledy;
            // Nothing is deleted in this test, so a later read that finds fewer samples than an
            // earlier one would have seen an older state of the store.
            if (P.size() < Bylo)
                ++Cofniecia;
            Bylo = P.size();
            ++Odczyty;
        }
    };
    std::thread R1(Czytelnik), R2(Czytelnik);
    for (int i = 0; i < N; ++i) {
        S.DodajProbke(Probka(Z, T0.addSecs(60 * i)));
        // Ten short pauses over the 20000 samples give the readers time to run in the middle of
        // the writing.
        if (i % 2000 == 0)
            QThread::msleep(5);
    }
    ASSERT_TRUE(S.Flush(60000));
    // Without this the test could pass with hardly a read done. The flag that ends the loops is
    // set afterwards and before the joins, which would otherwise wait for ever.
    EXPECT_TRUE(CzekajAz([&] { return Odczyty > 4; }, 60000));
    Koniec = true;
    R1.join();
    R2.join();
    EXPECT_EQ(Bledy, 0);
    EXPECT_EQ(Cofniecia, 0);
    EXPECT_EQ(Licz(Sciezka(), "SELECT count(*) FROM samples"), N);
    // The supply itself is the one entry besides the samples.
    EXPECT_EQ(S.Stan().Zapisanych, N + 1);
}

TEST_F(StoreTest, RetentionDeletesOldSamplesOnlyAndKeepsChanges)
{
    TOpcjeStore O = Szybko();
    // The limit lies between the groups written below. The newest of the rows from 403 days ago is
    // 2499 minutes later, still some 401.3 days old, so all 5000 go; those from 399 days ago stay.
    O.DniRetencji = 400;
    TStore S;
    ASSERT_TRUE(S.Otworz(Sciezka(), O));
    const qint64 Z = S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-1")));
    const qint64 Z2 = S.Zasilacz(Tozsamosc(QStringLiteral("ZAS-2")));
    const QDateTime Teraz = QDateTime::currentDateTimeUtc();
    // More old rows than one batch deletes, so retention takes several steps.
    for (int i = 0; i < 2500; ++i) {
        S.DodajProbke(Probka(Z, Teraz.addDays(-500).addSecs(60 * i)));
        S.DodajProbke(Probka(Z2, Teraz.addDays(-403).addSecs(60 * i)));
    }
    for (int i = 0; i < 10; ++i) {
        S.DodajProbke(Probka(Z, Teraz.addDays(-399).addSecs(60 * i)));
        S.DodajProbke(Probka(Z2, Teraz.addSecs(-60 * i)));
    }
    // Far older than the limit, yet it must survive, since retention applies to samples and not to
    // changes.
    S.DodajZmiane({0, Z, Teraz.addDays(-600), QStringLiteral("mains"), QStringLiteral("present"), QStringLiteral("absent")});
    ASSERT_TRUE(S.Flush());
    // Flush doesn't wait for retention, so the count is polled until the 20 samples within the
    // limit are left, ten for each supply.
    EXPECT_TRUE(CzekajAz([&] { return Licz(Sciezka(), "SELECT count(*) FROM samples") == 20; }, 60000))
        << Licz(Sciezka(), "SELECT count(*) FROM samples");
    EXPECT_EQ(Licz(Sciezka(), "SELECT count(*) FROM changes"), 1);
    // Writes go on meanwhile and afterwards.
    S.DodajProbke(Probka(Z, Teraz));
    ASSERT_TRUE(S.Flush());
    EXPECT_EQ(Licz(Sciezka(), "SELECT count(*) FROM samples"), 21);
}

TEST_F(StoreTest, WriterKilledMidWriteLeavesAnIntactStoreMissingOnlyTheLastBatch)
{
    for (int Runda = 0; Runda < 3; ++Runda) {
        SCOPED_TRACE(Runda);
        QProcess P;
        P.start(QStringLiteral(STORE_POMOCNIK_EXE), {QStringLiteral("write"), Sciezka()});
        ASSERT_TRUE(P.waitForStarted());
        // Killed at a different point each round, while samples keep coming.
        qint64 Zapisane = 0;
        // 3, 10 and 17 lines in the three rounds.
        const int Linii = 3 + 7 * Runda;
        for (int i = 0; i < Linii; ++i) {
            const QString L = Linia(P);
            ASSERT_TRUE(L.startsWith(QLatin1String("flushed "))) << L.toStdString();
            // The count follows the eight characters of "flushed ".
            Zapisane = L.mid(8).toLongLong();
        }
        ::kill(pid_t(P.processId()), SIGKILL);
        ASSERT_TRUE(P.waitForFinished());
        // What the writer said was flushed before the kill is there; nothing half-written.
        while (P.canReadLine()) {
            const QString L = QString::fromUtf8(P.readLine()).trimmed();
            if (L.startsWith(QLatin1String("flushed ")))
                Zapisane = L.mid(8).toLongLong();
        }
        EXPECT_EQ(Integralnosc(Sciezka()), QStringLiteral("ok"));
        // There may be more rows than reported: a commit can be done and the kill come before its
        // line is printed.
        EXPECT_GE(Licz(Sciezka(), "SELECT count(*) FROM samples"), Zapisane);
        // A sample and the change queued right after it may fall into two batches: the kill can
        // land between their commits, never inside one.
        EXPECT_LE(std::abs(Licz(Sciezka(), "SELECT count(*) FROM samples") - Licz(Sciezka(), "SELECT count(*) FROM changes")), 1);
        // Each round starts over in the same store: the old rows are kept under the same id.
        EXPECT_EQ(Licz(Sciezka(), "SELECT count(*) FROM supplies"), 1);
    }
    // After three kills the store must still open for writing, not just read as sound.
    TStore S;
    QString Blad;
    EXPECT_TRUE(S.Otworz(Sciezka(), Szybko(), &Blad)) << Blad.toStdString();
}

// While the disk refuses, entries wait in memory; past the bound the oldest samples go first.
TEST_F(StoreTest, FullDiskIsReportedOnceAndWritesResumeWithWhatTheQueueKept)
{
    struct TPrzypadek
    {
        const char *Nazwa;
        int Kolejka; // 0: the default bound, far above what is written
    };
    for (const TPrzypadek K : {TPrzypadek{"unbounded", 0}, TPrzypadek{"bounded", 500}}) {
        SCOPED_TRACE(K.Nazwa);
        QFile::remove(Sciezka());
        QProcess P;
        // What the helper writes to its error output goes to the test's own, where it can be read
        // after a failure.
        P.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        constexpr int N = 3000;
        QStringList A = {QStringLiteral("full"), Sciezka(), QString::number(N), QStringLiteral("16384")};
        // The bound is passed only when there is one; otherwise the helper stays with the default.
        if (K.Kolejka)
            A << QString::number(K.Kolejka);
        P.start(QStringLiteral(STORE_POMOCNIK_EXE), A);
        ASSERT_TRUE(P.waitForStarted());
        // The helper's lines come in a fixed order: the error, the state of the queue, "resumed",
        // and the final count. Each Linia below takes the next one, so the order of these reads
        // matters.
        const QString Blad = Linia(P);
        ASSERT_TRUE(Blad.startsWith(QLatin1String("error: "))) << Blad.toStdString();
        EXPECT_TRUE(Blad.contains(Sciezka())) << Blad.toStdString();
        // Four words, with the number waiting at position 1 and the number dropped at position 3.
        const QStringList Kolejka = Linia(P).split(QLatin1Char(' '));
        ASSERT_EQ(Kolejka.size(), 4);
        const int WKolejce = Kolejka[1].toInt(), Odrzucone = Kolejka[3].toInt();
        EXPECT_GT(WKolejce, 0);
        if (K.Kolejka) {
            EXPECT_LE(WKolejce, K.Kolejka);
            EXPECT_GT(Odrzucone, 0);
        } else {
            EXPECT_EQ(Odrzucone, 0);
        }
        EXPECT_EQ(Linia(P), QStringLiteral("resumed"));
        const QString Koniec = Linia(P);
        ASSERT_TRUE(Koniec.startsWith(QLatin1String("flushed "))) << Koniec.toStdString();
        EXPECT_TRUE(Koniec.endsWith(QLatin1String(" reports 1"))) << Koniec.toStdString(); // once, not per retry
        ASSERT_TRUE(P.waitForFinished(60000));
        EXPECT_EQ(P.exitCode(), 0);
        EXPECT_EQ(Integralnosc(Sciezka()), QStringLiteral("ok"));
        const qint64 Zapisane = Koniec.split(QLatin1Char(' '))[1].toLongLong();
        EXPECT_EQ(Licz(Sciezka(), "SELECT count(*) FROM samples"), Zapisane);
        // Without drops all 3010 samples arrive. With the bound some are lost, so the newest row
        // is checked instead: the last sample has number 3009, and its state must be 3009 % 256 =
        // 193.
        if (!K.Kolejka)
            EXPECT_EQ(Zapisane, N + 10);
        else
            // The newest are kept: the last sample written is there.
            EXPECT_EQ(Licz(Sciezka(), "SELECT count(*) FROM samples WHERE t = (SELECT max(t) FROM samples) AND state = 3009 % 256"), 1);
    }
}

TEST(StoreWartosci, BlobRoundTripsAndDamageIsRefusedWithinItsBytes)
{
    TWartosciProbki W{};
    W[wpUaux1] = TMinSrMax{27.0, 27.125, 27.5};
    W[wpTaku] = TMinSrMax{-40.0, -0.001, 85.0};
    // In thousandths the maximum is 2147483647, the largest signed 32-bit number.
    W[wpI2] = TMinSrMax{0, 0, 2147483.647};
    const QByteArray B = PakujWartosci(W);
    TWartosciProbki R{};
    ASSERT_TRUE(RozpakujWartosci(B.constData(), int(B.size()), R));
    EXPECT_EQ(R, W);
    // No bytes at all is a valid empty set, not damage. R still holds the values from above, so
    // this also shows that unpacking clears what was there.
    ASSERT_TRUE(RozpakujWartosci(nullptr, 0, R));
    EXPECT_EQ(R, TWartosciProbki{});
    // Every cut, a mask naming more values than there are, an endless varint, trailing bytes.
    QVector<QByteArray> Zle;
    // Starts at 1 because length 0 is the valid empty set.
    for (qsizetype n = 1; n < B.size(); ++n)
        Zle << B.left(n);
    Zle << QByteArray::fromHex("00c0") << QByteArray::fromHex("0100ffffffffffffffffffffff01") << B + '\0';
    for (const QByteArray &Z : Zle) {
        SCOPED_TRACE(Z.toHex().toStdString());
        EXPECT_FALSE(RozpakujWartosci(Z.constData(), int(Z.size()), R));
    }
}
