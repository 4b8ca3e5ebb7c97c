// The diagnostics window of a link against the simulator with faults injected: the counters
// it shows are the link's, counted exactly; the frame log holds every frame in order and can
// be paused, filtered by address, copied and saved; closing the window drops the listener.
#include "CzekajAz.h"
#include "DziennikRamek.h"
#include "Jezyki.h"
#include "Modbus.h"
#include "OknoDiagnostyki.h"
#include "OknoModbusInfo.h"
#include "Symulator.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

using TestWspolne::CzekajAz;

namespace {

const QString KHost = QStringLiteral("127.0.0.1");

// Replaces the file chooser with a path set by the test, so Zapisz() runs without a dialog that
// nobody would answer.
class TOknoTestowe : public TOknoDiagnostyki
{
public:
    using TOknoDiagnostyki::TOknoDiagnostyki;
    QString Plik;

protected:
    QString WybierzPlik() override { return Plik; }
};

// One TCP link to the simulator shared by two devices, at addresses 1 and 2, so that a fault aimed
// at one address leaves the other answering normally. Read outcomes are counted in Dobre and
// Bledy, which Czytaj() watches.
class DiagnostykaLacza : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The summaries and verdicts as the English window shows them.
        TJezyki::Instancja().UstawAktywny(2);
        // The port is taken from the simulator instead of being fixed here; 0 ends the set-up as a
        // failed start.
        Port = Sim.StartTcp(0, 0);
        ASSERT_NE(Port, 0);
        Master.SetFabrykaOknaInfo([](TMbUrzadzenie *) { return new TMbOknoInfo(); });
        Lacze = Master.UtworzLacze(KHost, Port, 2023, 250, nullptr);
        // With no repeats a failed read puts exactly one request on the line, so the expected
        // counts are simply the sums of the Czytaj() calls.
        Lacze->SetPowtorz(0);
        for (quint8 a : {quint8(1), quint8(2)}) {
            U.push_back(std::make_unique<TMbUrzadzenie>(&Master, a));
            ASSERT_TRUE(Master.PodlaczUrzadzenie(U.back().get(), KHost, Port));
            // Time-outs and data errors share one counter, because Czytaj() needs to know only
            // that a read has ended, not how.
            U.back()->OnErrTimeout = [this](TMbUrzadzenie *) { ++Bledy; };
            U.back()->OnErrDane = [this](TMbUrzadzenie *) { ++Bledy; };
        }
    }
    void TearDown() override
    {
        // The devices were built with a pointer to Master, so they are released before it is
        // stopped.
        U.clear();
        Master.ZatrzymajWszystko(5000);
        TJezyki::Instancja().UstawAktywny(jzPolski);
    }
    // Makes N one-register reads in turn on the device with index AUrz (0 is address 1, 1 is
    // address 2). Waiting for one outcome before the next request keeps the log in strict request
    // and outcome pairs.
    void Czytaj(int AUrz, int N)
    {
        TMbUrzadzenie *u = U[std::size_t(AUrz)].get();
        for (int i = 0; i < N; ++i) {
            const int przed = Dobre + Bledy;
            u->ReadInputRegisters(0, 1, [this](const TIdBytes &) { ++Dobre; });
            // An outcome alone is not enough: the device's queue must be empty too, so nothing is
            // still pending when the next read or the next fault command is issued.
            ASSERT_TRUE(CzekajAz([&] { return Dobre + Bledy > przed && u->Kolejka() == 0; }, 10000));
        }
    }
    // Declared before Master and therefore destroyed after it, so the simulator outlives the link
    // connected to it.
    TSymulator Sim{TSymKonfig::Demo()};
    quint16 Port = 0;
    TMbMaster Master;
    TMbLaczeTcp *Lacze = nullptr;
    // Held by pointer, since Master is given the device addresses and they must not move when the
    // vector grows.
    std::vector<std::unique_ptr<TMbUrzadzenie>> U;
    int Dobre = 0, Bledy = 0;
};

TEST_F(DiagnostykaLacza, CountersAndFrameLogFollowAFaultyLine)
{
    auto okno = std::make_unique<TOknoTestowe>(Lacze);
    okno->show();
    Czytaj(0, 4);
    Czytaj(1, 2);
    // The fault is set for address 1 alone and cleared before the next one, so the groups of 3, 2,
    // 2 and 1 reads fail in one way each.
    Sim.Polecenie(QStringLiteral("fault A:1 crc"));
    Czytaj(0, 3);
    Sim.Polecenie(QStringLiteral("fault A:1 none"));
    Sim.Polecenie(QStringLiteral("fault A:1 addr"));
    Czytaj(0, 2);
    Sim.Polecenie(QStringLiteral("fault A:1 none"));
    Sim.Polecenie(QStringLiteral("fault A:1 silent"));
    Czytaj(0, 2);
    Sim.Polecenie(QStringLiteral("fault A:1 none"));
    Sim.Polecenie(QStringLiteral("fault A:1 exception 4"));
    Czytaj(0, 1);
    Sim.Polecenie(QStringLiteral("fault A:1 none"));

    // 14 requests, each with its outcome.
    ASSERT_TRUE(CzekajAz([&] { okno->Odswiez(); return okno->Model->rowCount() == 28; }, 10000))
        << okno->Model->rowCount();
    // The 7 replies are the 4 + 2 good reads and the exception, which is also a valid answer. With
    // 3 CRC errors, 2 wrong addresses and 2 time-outs that accounts for the 14 requests.
    const struct { QLabel *L; int V; } liczniki[] = {
        {okno->LbZapytania, 14}, {okno->LbOdpowiedzi, 7},   {okno->LbWyjatki, 1},     {okno->LbBledyCrc, 3},
        {okno->LbBledyAdresu, 2}, {okno->LbTimeOuty, 2},   {okno->LbPowtorzenia, 0}, {okno->LbBledyLacza, 0},
        {okno->LbPolaczenia, 1}};
    for (const auto &l : liczniki)
        EXPECT_EQ(l.L->text(), QString::number(l.V)) << l.L->objectName().toStdString();
    EXPECT_TRUE(okno->LbCzasy->text().contains(QStringLiteral("min"))) << okno->LbCzasy->text().toStdString();
    // The buckets add up to the 7 valid replies, so damaged, misaddressed and absent answers
    // contribute no response time.
    quint64 kubelki = 0;
    for (const quint64 k : okno->Histogram->Kopia().Kubelki)
        kubelki += k;
    EXPECT_EQ(kubelki, 7u);

    // Every line in order: the request, then its verdict.
    const char *werdykty[] = {"ok", "ok", "ok", "ok", "ok", "ok", "CRC error", "CRC error", "CRC error",
                              "wrong address", "wrong address", "time-out", "time-out", "exception"};
    // Read i takes row 2i for the request and 2i + 1 for its outcome, and a silent read gets an
    // outcome row too. Read 6, the first CRC error, is thus in rows 12 and 13.
    for (int i = 0; i < 14; ++i) {
        const QModelIndex tx = okno->Model->index(2 * i, TModelRamek::kKierunek);
        const QModelIndex w = okno->Model->index(2 * i + 1, TModelRamek::kWerdykt);
        EXPECT_EQ(tx.data().toString(), QStringLiteral("TX")) << i;
        EXPECT_EQ(w.data().toString(), QString::fromLatin1(werdykty[i])) << i;
        // Reads 4 and 5 are the two sent to address 2, right after the first four to address 1.
        EXPECT_EQ(okno->Model->index(2 * i, TModelRamek::kAdres).data().toString(), i >= 4 && i < 6 ? "2" : "1") << i;
    }
    // Address 01, function 04, start 0000, count 0001, then the Modbus CRC with its low byte
    // first.
    EXPECT_EQ(okno->Model->index(0, TModelRamek::kRamka).data().toString(),
              QString::fromLatin1(QByteArray("01 04 00 00 00 01 31 CA")));
    EXPECT_EQ(okno->Model->index(0, TModelRamek::kOpis).data().toString(), QStringLiteral("addr 1 read input 0+1"));
    // Where the column cuts a frame, its tooltip holds it whole.
    EXPECT_EQ(okno->Model->index(1, TModelRamek::kRamka).data(Qt::ToolTipRole), okno->Model->index(1, TModelRamek::kRamka).data());
    // The faults stand out by colour, good replies keep the palette's.
    EXPECT_TRUE(okno->Model->index(13, TModelRamek::kWerdykt).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(okno->Model->index(1, TModelRamek::kWerdykt).data(Qt::ForegroundRole).isValid());

    okno->resize(980, 700);
    QApplication::processEvents();
    // A picture for looking at only: the result of save() is ignored, so a missing folder does not
    // fail the test.
    okno->grab().save(QStringLiteral("/tmp/fleetshots/diagnostyka.png"));

    // Filtered by address 2: its two requests and replies, and the two replies that came back
    // from 1 with the wrong address (the log tells what was on the wire).
    okno->UstawFiltrAdresu(2);
    EXPECT_EQ(okno->Filtr->rowCount(), 6);
    EXPECT_EQ(okno->Linie(false).size(), 6);
    EXPECT_TRUE(okno->Linie(false).first().contains(QStringLiteral("\tTX\t2\t02 04 00 00 00 01")));
    okno->Kopiuj();
    // The last copied line ends in a newline as well, so 6 rows give 6 newlines.
    EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\n')), 6);
    // A selection copies just the selected lines.
    okno->Tabela->selectRow(1);
    okno->Kopiuj();
    EXPECT_EQ(QApplication::clipboard()->text(), okno->Linie(false)[1] + QLatin1Char('\n'));
    okno->Tabela->clearSelection();

    // Saved as shown, through the write-beside-then-rename helper.
    QTemporaryDir dir;
    okno->Plik = dir.filePath(QStringLiteral("ramki.txt"));
    okno->Zapisz();
    QFile f(okno->Plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), okno->Linie(false).join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // Finding only ramki.txt shows that the temporary file was renamed and not left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ramki.txt")});
    // A folder that does not exist: refused, nothing claimed.
    okno->Plik = dir.filePath(QStringLiteral("brak/ramki.txt"));
    // The refusal opens a modal message box that blocks inside ZapiszDo(). The timer has to be
    // queued first, because it fires in the box's own event loop and closes it.
    QTimer::singleShot(0, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QMessageBox"))
                w->close();
    });
    EXPECT_FALSE(okno->ZapiszDo(okno->Plik));
    okno->UstawFiltrAdresu(0);
    EXPECT_EQ(okno->Filtr->rowCount(), 28);

    // Paused: the view stands still, frames wait; resumed: they arrive in order.
    okno->UstawPauze(true);
    // Three reads make 6 frames. The status label must show that 6 while the model stays at 28
    // rows, and resuming brings it to 28 + 6 = 34.
    Czytaj(1, 3);
    ASSERT_TRUE(CzekajAz([&] { okno->Odswiez(); return okno->LbStan->text().contains(QLatin1String("6")); }, 10000))
        << okno->LbStan->text().toStdString();
    EXPECT_EQ(okno->Model->rowCount(), 28);
    okno->UstawPauze(false);
    EXPECT_EQ(okno->Model->rowCount(), 34);
    EXPECT_EQ(okno->Model->index(33, TModelRamek::kAdres).data().toString(), QStringLiteral("2"));

    // Closed: the link lets go of the listener and goes on.
    const std::weak_ptr<TDziennikRamek> d = okno->Dziennik();
    okno.reset();
    // An expired weak pointer proves that neither the window nor the link still owns the log.
    EXPECT_TRUE(d.expired());
    Czytaj(0, 1);
    // 14 reads at first, 3 while paused and this last one: 18 requests, counted by the link
    // whether or not a window is open.
    EXPECT_EQ(Lacze->Statystyka().Kopia().Zapytania, 18u);
}

TEST_F(DiagnostykaLacza, OneWindowPerLinkFromTheShowFunction)
{
    QWidget wlasciciel;
    TOknoDiagnostyki *a = PokazDiagnostykeLacza(Lacze, &wlasciciel);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(PokazDiagnostykeLacza(Lacze, &wlasciciel), a);
    EXPECT_TRUE(a->windowTitle().contains(QStringLiteral("127.0.0.1:%1").arg(Port))) << a->windowTitle().toStdString();
    EXPECT_EQ(PokazDiagnostykeLacza(nullptr, &wlasciciel), nullptr);
    // The window is destroyed after close(), so a plain pointer would dangle; QPointer turns null
    // at that moment and can be waited for.
    QPointer<TOknoDiagnostyki> p(a);
    a->close();
    ASSERT_TRUE(CzekajAz([&] { return p.isNull(); }));
    TOknoDiagnostyki *b = PokazDiagnostykeLacza(Lacze, &wlasciciel);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Lacze(), Lacze);
    delete b;
}

// A window that is not drained keeps only the newest frames and says how many went.
TEST(DziennikRamek, ABusyLineIsBoundedAndKeepsTheNewest)
{
    TDziennikRamek d;
    // With 25 frames over the limit, stamps 0 to 24 are dropped, the oldest one kept is 25 and the
    // newest is n - 1.
    const std::size_t n = TDziennikRamek::KLimit + 25;
    std::thread t([&] {
        for (std::size_t i = 0; i < n; ++i) {
            TRamkaLacza r;
            r.CzasUs = i;
            r.Dane = QByteArray(1, char(i % 200 + 1));
            d.Ramka(r);
        }
    });
    // Joining before the log is drained makes the dropped count exact instead of dependent on
    // timing.
    t.join();
    quint64 pominiete = 0;
    const std::vector<TRamkaLacza> r = d.Odbierz(&pominiete);
    ASSERT_EQ(r.size(), TDziennikRamek::KLimit);
    EXPECT_EQ(pominiete, 25u);
    EXPECT_EQ(r.front().CzasUs, 25u);
    EXPECT_EQ(r.back().CzasUs, n - 1);
    // Draining empties the log and also resets the count of dropped frames, so a second call
    // reports 0.
    EXPECT_TRUE(d.Odbierz(&pominiete).empty());
    EXPECT_EQ(pominiete, 0u);
}

TEST(DziennikRamek, EntriesTellDirectionVerdictAndFrame)
{
    TJezyki::Instancja().UstawAktywny(2);
    // fromHex() skips the space, which merely sets the CRC apart for the reader.
    const QByteArray zapytanie = QByteArray::fromHex("010400000001 31CA");
    // A sent frame has an empty verdict unless it is a repeat, where Powtorka 2 gives "retry 2".
    // Records without bytes have no address to show.
    const struct {
        TRamkaLacza::TRodzaj Rodzaj;
        TRamkaLacza::TWerdykt Werdykt;
        quint8 Powtorka;
        QByteArray Dane;
        const char *Kierunek, *Werdykt_, *Adres;
    } przypadki[] = {
        {TRamkaLacza::rWyslana, TRamkaLacza::wDobra, 0, zapytanie, "TX", "", "1"},
        {TRamkaLacza::rWyslana, TRamkaLacza::wDobra, 2, zapytanie, "TX", "retry 2", "1"},
        {TRamkaLacza::rTimeOut, TRamkaLacza::wBrak, 0, {}, "RX", "time-out", ""},
        {TRamkaLacza::rOdebrana, TRamkaLacza::wZlyCrc, 0, QByteArray::fromHex("0104020000FFFF"), "RX", "CRC error", "1"},
        {TRamkaLacza::rBladLacza, TRamkaLacza::wBrak, 0, {}, "ERR", "link error", ""},
    };
    for (const auto &p : przypadki) {
        TRamkaLacza r;
        r.Rodzaj = p.Rodzaj;
        r.Werdykt = p.Werdykt;
        r.Powtorka = p.Powtorka;
        r.Dane = p.Dane;
        r.Opis = QStringLiteral("Connection refused");
        // The stamp is in milliseconds, so the time field ends in .123 in whatever time zone the
        // test runs.
        const TWpisRamki w = WpisRamki(r, 1'766'284'381'123);
        EXPECT_EQ(KierunekRamki(w), QString::fromLatin1(p.Kierunek));
        EXPECT_EQ(WerdyktRamki(w), QString::fromLatin1(p.Werdykt_));
        const QStringList pola = LiniaRamki(w).split(QLatin1Char('\t'));
        ASSERT_EQ(pola.size(), 6);
        EXPECT_TRUE(pola[0].endsWith(QStringLiteral(".123"))) << pola[0].toStdString();
        EXPECT_EQ(pola[2], QString::fromLatin1(p.Adres));
        EXPECT_EQ(pola[3], QString::fromLatin1(p.Dane.toHex(' ').toUpper()));
        // Opis is set in every case, but it is checked as the summary only for the link error,
        // which has no frame to describe.
        if (p.Rodzaj == TRamkaLacza::rBladLacza) {
            EXPECT_EQ(pola[4], QStringLiteral("Connection refused"));
        }
    }
    TJezyki::Instancja().UstawAktywny(jzPolski);
}

} // namespace

// The frame log speaks the window's language; the command line's words stay English.
TEST(DziennikRamek, SummariesAndVerdictsInTheActiveLanguage)
{
    const QByteArray zapytanie = QByteArray::fromHex("010400000001 31CA");
    // 0x84 is function 0x04 with the high bit set, the Modbus mark of an exception reply; the 04
    // after it is the exception code.
    const QByteArray wyjatek = QByteArray::fromHex("018404 42C3");
    TRamkaLacza r;
    r.Rodzaj = TRamkaLacza::rOdebrana;
    r.Werdykt = TRamkaLacza::wWyjatek;
    r.Dane = wyjatek;
    const struct { int Jezyk; const char *Zapytanie, *Wyjatek, *Werdykt; } przypadki[] = {
        {1, "adres 1 odczyt input 0+1", "adres 1 funkcja 0x04, wyjątek 4 (awaria urządzenia)", "wyjątek"},
        {2, "addr 1 read input 0+1", "addr 1 fn 0x04 exception 4 (device failure)", "exception"},
        {8, "Adr. 1 Lesen input 0+1", "Adr. 1 Funktion 0x04, Ausnahme 4 (Gerätefehler)", "Ausnahme"},
    };
    for (const auto &p : przypadki) {
        // The language must be set before WpisRamki(), because the entry it returns already holds
        // the summary as finished text.
        TJezyki::Instancja().UstawAktywny(p.Jezyk);
        TRamkaLacza z;
        z.Dane = zapytanie;
        EXPECT_EQ(WpisRamki(z, 0).Opis, QString::fromUtf8(p.Zapytanie)) << p.Jezyk;
        const TWpisRamki w = WpisRamki(r, 0);
        EXPECT_EQ(w.Opis, QString::fromUtf8(p.Wyjatek)) << p.Jezyk;
        EXPECT_EQ(WerdyktRamki(w), QString::fromUtf8(p.Werdykt)) << p.Jezyk;
    }
    TJezyki::Instancja().UstawAktywny(jzPolski);
    // Polish is active again here, so the English results show that these two calls do not follow
    // the window's language.
    EXPECT_EQ(Modbus::OpisRamki(wyjatek, true), QStringLiteral("addr 1 fn 0x04 exception 4 (device failure)"));
    EXPECT_EQ(Modbus::NazwaWerdyktu(TRamkaLacza::wZlyCrc), QStringLiteral("CRC error"));
}

namespace {

// The status window of a device opens the diagnostics of its link when the program asks it to.
TEST_F(DiagnostykaLacza, TheStatusWindowOffersTheDiagnostics)
{
    TMbUrzadzenie *otwarte = nullptr;
    UzyjOknaModbusInfo(Master, [&](TMbUrzadzenie *AU) { otwarte = AU; });
    auto u = std::make_unique<TMbUrzadzenie>(&Master, quint8(3));
    ASSERT_TRUE(Master.PodlaczUrzadzenie(u.get(), KHost, Port));
    TOknoModbusInfo *o = OknoModbusInfo(u.get());
    ASSERT_NE(o, nullptr);
    // isHidden() reports the button's own state, so the check does not depend on the window being
    // on the screen.
    EXPECT_FALSE(o->BtnDiagnostyka->isHidden());
    o->BtnDiagnostyka->click();
    EXPECT_EQ(otwarte, u.get());
    // Device 3 was attached to the same host and port, so it shares the existing link instead of
    // getting one of its own.
    EXPECT_EQ(otwarte->Lacze(), Lacze);
    // Without a hook there is no button.
    TOknoModbusInfo bez;
    EXPECT_TRUE(bez.BtnDiagnostyka->isHidden());
}

} // namespace
