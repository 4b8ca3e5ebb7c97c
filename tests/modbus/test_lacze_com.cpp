// The serial link against libmodbus's RTU slave through a real pseudo-terminal: replies,
// exception replies, time-outs, flushing, ports that are held or missing, the automatic rate and
// port search, the idle close and reopening after a change of settings.
#include "Modbus.h"
#include "PortySzeregowe.h"
#include "SlaveLibmodbus.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The real link with the line's waits shortened: 20 ms after a failure, and (where a test asks)
// no grace period before the automatic mode moves on.
class TLaczeComTestowe : public TMbLaczeCom
{
public:
    TLaczeComTestowe(TMbMaster *AMaster, quint8 APort, quint8 AParity, quint32 ABaudRate, quint32 ATimeout,
                     quint32 ABezOdpowiedziMs)
        : TMbLaczeCom(AMaster, APort, AParity, ABaudRate, ATimeout, 20, ABezOdpowiedziMs)
    {
    }
    // The thread stops before this object stops being one.
    ~TLaczeComTestowe() override { ZatrzymajWatek(); }
};

const quint8 COM1 = 0, COM2 = 1, COM3 = 2, COM4 = 3, COM5 = 4, COM6 = 5;

class LaczeCom : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto &mapa = TPortySzeregowe::Instancja();
        mapa.UsunNadpisania();
        mapa.SetRegulaDomyslna(false); // never the machine's own ports
        ASSERT_TRUE(Slave.Dziala()) << Slave.Blad().toStdString();
        mapa.UstawNadpisanie(COM3, Slave.Sciezka());
        for (int i = 0; i < 20; ++i) {
            Slave.UstawInput(i, static_cast<quint16>(1000 + i));
            Slave.UstawHolding(i, static_cast<quint16>(2000 + i));
        }
    }
    void TearDown() override
    {
        Urzadzenia.clear();
        Lacza.clear();
        auto &mapa = TPortySzeregowe::Instancja();
        mapa.UsunNadpisania();
        mapa.SetRegulaDomyslna(true);
    }

    TLaczeComTestowe *Lacze(quint8 APort, quint8 AParity = 0, quint32 ABaud = 19200, quint32 ATimeout = 200,
                            quint32 ABezOdpowiedzi = 5000)
    {
        // Parity none: a pty carries no parity, and the platform may refuse the settings call
        // that asks for one.
        Lacza.push_back(std::make_unique<TLaczeComTestowe>(&Master, APort, AParity, ABaud, ATimeout, ABezOdpowiedzi));
        Lacza.back()->SetPowtorz(1); // 0 would drop every request after one attempt, handler or not
        return Lacza.back().get();
    }
    // Every event goes into Zdarzenia; with the handlers assigned a failing request stays queued.
    TMbUrzadzenie *Urzadzenie(TMbLacze *ALacze, quint8 AAdres = 1)
    {
        Urzadzenia.push_back(std::make_unique<TMbUrzadzenie>(&Master, AAdres));
        TMbUrzadzenie *u = Urzadzenia.back().get();
        u->OnErrTimeout = [this](TMbUrzadzenie *) { Zdarzenia << QStringLiteral("timeout"); };
        u->OnErrDane = [this](TMbUrzadzenie *) { Zdarzenia << QStringLiteral("dane"); };
        u->OnErrException = [this](TMbLacze *, const QString &m) { Zdarzenia << m; };
        ALacze->PodlaczUrzadzenie(u);
        return u;
    }
    // Reads and waits for the reply; the registers as "v v v", the reply's hex when it is an
    // exception reply, or "" when no reply came.
    QString Czytaj(TMbUrzadzenie *AU, bool AInput, quint16 AStart, quint16 AIlosc, int AMs = 5000)
    {
        auto wynik = std::make_shared<QString>();
        auto jest = std::make_shared<bool>(false);
        auto cb = [wynik, jest](const TIdBytes &r) {
            *jest = true;
            if (static_cast<quint8>(r[1]) & 0x80) {
                *wynik = QString::fromLatin1(r.toHex(' '));
                return;
            }
            QStringList v;
            const int bajty = static_cast<quint8>(r[2]);
            for (int i = 3; i + 1 < 3 + bajty && i + 1 < r.size() - 2; i += 2)
                v << QString::number((static_cast<quint8>(r[i]) << 8) | static_cast<quint8>(r[i + 1]));
            *wynik = v.join(QLatin1Char(' '));
        };
        if (AInput)
            AU->ReadInputRegisters(AStart, AIlosc, cb);
        else
            AU->ReadHoldingRegisters(AStart, AIlosc, cb);
        TSlaveLibmodbus::Czekaj([&] { return *jest; }, AMs);
        return *wynik;
    }
    bool CzekajNaZdarzenie(int AIle = 1, int AMs = 5000)
    {
        return TSlaveLibmodbus::Czekaj([&] { return Zdarzenia.size() >= AIle; }, AMs);
    }
    // Every frame of the line came right after an input flush.
    static bool KazdaRamkaPoOproznieniu(const QString &APrzebieg)
    {
        static const QRegularExpression wzor(QStringLiteral("^(U*F+D)+$"));
        return wzor.match(APrzebieg).hasMatch();
    }

    TMbMaster Master;
    TSlaveLibmodbus Slave{1};
    std::vector<std::unique_ptr<TLaczeComTestowe>> Lacza;
    std::vector<std::unique_ptr<TMbUrzadzenie>> Urzadzenia;
    QStringList Zdarzenia;
};

TEST_F(LaczeCom, ReadsAndWritesRegistersThroughTheTty)
{
    auto *l = Lacze(COM3);
    auto *u = Urzadzenie(l);
    EXPECT_EQ(Czytaj(u, true, 0, 3), QStringLiteral("1000 1001 1002"));
    EXPECT_EQ(Czytaj(u, false, 5, 2), QStringLiteral("2005 2006"));
    bool zapisano = false;
    u->WriteHoldingRegisters(10, 2, [&](const TIdBytes &r) { zapisano = r.size() == 8; }, {77, 78});
    ASSERT_TRUE(TSlaveLibmodbus::Czekaj([&] { return zapisano; }));
    EXPECT_EQ(Slave.Holding(10), 77);
    EXPECT_EQ(Slave.Holding(11), 78);
    EXPECT_TRUE(Zdarzenia.isEmpty()) << Zdarzenia.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(l->PortOtwarty());
    EXPECT_EQ(l->AktPredkosc(), 19200u);

    // What the line was set to, read from the other side: opened once, raw, 8N2.
    ASSERT_EQ(Slave.Ustawienia().size(), 1);
    const termios t = Slave.Ustawienia().constFirst();
    EXPECT_EQ(PredkoscLinii(t), 19200u);
    EXPECT_EQ((t.c_cflag & CSIZE), static_cast<tcflag_t>(CS8));
    EXPECT_NE(t.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(t.c_oflag & OPOST, 0u);
    EXPECT_TRUE(KazdaRamkaPoOproznieniu(Slave.Przebieg())) << Slave.Przebieg().toStdString();
}

TEST_F(LaczeCom, ExceptionReplyReachesTheCallbackAsAGoodExchange)
{
    auto *u = Urzadzenie(Lacze(COM3));
    const QString r = Czytaj(u, true, 199, 2); // past the slave's 200 registers
    EXPECT_TRUE(r.startsWith(QStringLiteral("01 84 02"))) << r.toStdString();
    EXPECT_TRUE(Zdarzenia.isEmpty());
    EXPECT_EQ(Slave.Ramki(), 1);
}

TEST_F(LaczeCom, WrongSlaveAddressTimesOutAfterEveryTransmission)
{
    auto *l = Lacze(COM3, 0, 19200, 100);
    l->SetPowtorz(2);
    auto *u = Urzadzenie(l, 7);
    u->ReadInputRegisters(0, 1, [this](const TIdBytes &) { Zdarzenia << QStringLiteral("odpowiedz"); });
    ASSERT_TRUE(CzekajNaZdarzenie());
    EXPECT_EQ(Zdarzenia.first(), QStringLiteral("timeout"));
    EXPECT_GE(Slave.Ramki(), 3); // the first transmission and two retransmissions
    EXPECT_TRUE(l->PortOtwarty()) << "a time-out on a fixed port keeps it open";
    EXPECT_TRUE(KazdaRamkaPoOproznieniu(Slave.Przebieg())) << Slave.Przebieg().toStdString();
}

TEST_F(LaczeCom, LateReplyToAnEarlierRequestIsFlushedNotTakenForTheNextOne)
{
    auto *l = Lacze(COM3, 0, 19200, 100);
    l->SetPowtorz(0);
    l->SetPrzerwa(500); // the late reply lands in this pause, before the next request's flush
    auto *u = Urzadzenie(l);
    u->OnErrTimeout = nullptr; // the first request is dropped after its time-out
    Slave.OpoznijNastepnaOdpowiedz(250);
    QStringList odpowiedzi;
    auto zapisz = [&](const TIdBytes &r) { odpowiedzi << QString::fromLatin1(r.mid(3, 2).toHex()); };
    u->ReadInputRegisters(1, 1, zapisz);
    u->ReadInputRegisters(2, 1, zapisz);
    ASSERT_TRUE(TSlaveLibmodbus::Czekaj([&] { return !odpowiedzi.isEmpty(); }));
    EXPECT_EQ(odpowiedzi, QStringList{QStringLiteral("03ea")}) << "register 2 (1002), never register 1's late 1001";
    EXPECT_TRUE(KazdaRamkaPoOproznieniu(Slave.Przebieg())) << Slave.Przebieg().toStdString();
}

TEST_F(LaczeCom, PortHeldByAnotherProgramIsUnavailableUntilReleased)
{
    QProcess inny;
    inny.start(QStringLiteral("flock"), {QStringLiteral("-o"), QStringLiteral("-x"), Slave.Sciezka(),
                                         QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(inny.waitForStarted(5000));
    // Wait until it holds the port.
    ASSERT_TRUE(TSlaveLibmodbus::Czekaj([&] {
        const int fd = ::open(Slave.Sciezka().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        const bool zajety = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        if (fd >= 0)
            ::close(fd);
        return zajety;
    }));

    auto *l = Lacze(COM3);
    auto *u = Urzadzenie(l);
    auto wynik = std::make_shared<QString>();
    u->ReadInputRegisters(4, 1, [wynik](const TIdBytes &r) { *wynik = QString::fromLatin1(r.mid(3, 2).toHex()); });
    ASSERT_TRUE(CzekajNaZdarzenie());
    EXPECT_EQ(Zdarzenia.first(), QStringLiteral("Port COM3 jest niedostępny"));
    EXPECT_TRUE(l->Szczegoly().contains(QStringLiteral("in use"))) << l->Szczegoly().toStdString();
    EXPECT_TRUE(l->Szczegoly().contains(Slave.Sciezka()));
    EXPECT_EQ(Slave.Ramki(), 0);

    inny.kill();
    inny.waitForFinished(5000);
    ASSERT_TRUE(TSlaveLibmodbus::Czekaj([&] { return !wynik->isEmpty(); })) << "the request stays queued and goes out";
    EXPECT_EQ(*wynik, QStringLiteral("03ec"));

    // Now this link holds it: another link on the same device is refused.
    TPortySzeregowe::Instancja().UstawNadpisanie(COM4, Slave.Sciezka());
    Zdarzenia.clear();
    auto *drugi = Lacze(COM4);
    Urzadzenie(drugi)->ReadInputRegisters(0, 1, nullptr);
    ASSERT_TRUE(CzekajNaZdarzenie());
    EXPECT_EQ(Zdarzenia.first(), QStringLiteral("Port COM4 jest niedostępny"));
}

TEST_F(LaczeCom, MissingPortIsReportedAndFoundOnceItAppears)
{
    QTemporaryDir katalog;
    ASSERT_TRUE(katalog.isValid());
    const QString dowiazanie = katalog.filePath(QStringLiteral("ttyRS485"));
    TPortySzeregowe::Instancja().UstawNadpisanie(COM5, dowiazanie);

    auto *bezUrzadzenia = Lacze(COM6); // no device assigned to COM6 at all
    Urzadzenie(bezUrzadzenia)->ReadInputRegisters(0, 1, nullptr);
    ASSERT_TRUE(CzekajNaZdarzenie());
    EXPECT_EQ(Zdarzenia.first(), QStringLiteral("Port COM6 jest niedostępny"));
    EXPECT_TRUE(bezUrzadzenia->Szczegoly().contains(QStringLiteral("[Porty]"))) << bezUrzadzenia->Szczegoly().toStdString();
    Urzadzenia.clear();
    Lacza.clear();
    Zdarzenia.clear();

    auto *l = Lacze(COM5, 0, 0); // automatic rate
    auto *u = Urzadzenie(l);
    auto wynik = std::make_shared<QString>();
    u->ReadInputRegisters(7, 1, [wynik](const TIdBytes &r) { *wynik = QString::fromLatin1(r.mid(3, 2).toHex()); });
    ASSERT_TRUE(CzekajNaZdarzenie());
    EXPECT_EQ(Zdarzenia.first(), QStringLiteral("Port COM5 jest niedostępny"));
    EXPECT_TRUE(l->Szczegoly().contains(QStringLiteral("no such device"))) << l->Szczegoly().toStdString();

    ASSERT_TRUE(QFile::link(Slave.Sciezka(), dowiazanie));
    ASSERT_TRUE(TSlaveLibmodbus::Czekaj([&] { return !wynik->isEmpty(); }));
    EXPECT_EQ(*wynik, QStringLiteral("03ef"));
    EXPECT_EQ(Slave.Predkosci().value(0), 115200u) << "the rate search starts again from its first rate";
}

TEST_F(LaczeCom, AutomaticRateStepsThroughTheTableAndWrapsAround)
{
    auto *l = Lacze(COM3, 0, 0, 100, 0);
    auto *u = Urzadzenie(l);
    struct TKrok
    {
        quint32 Linia;
        QVector<quint32> Otwarcia; // rates of the openings this step adds
    };
    const TKrok kroki[] = {{38400, {115200, 19200, 38400}}, {9600, {57600, 9600}}, {19200, {115200, 19200}}};
    QVector<quint32> oczekiwane;
    for (const TKrok &k : kroki) {
        SCOPED_TRACE(k.Linia);
        Slave.SetPredkoscLinii(k.Linia);
        oczekiwane += k.Otwarcia;
        EXPECT_EQ(Czytaj(u, true, 0, 1, 10000), QStringLiteral("1000"));
        EXPECT_EQ(Slave.Predkosci(), oczekiwane);
        EXPECT_EQ(l->AktPredkosc(), k.Linia);
    }
    // The rate found stays: no reopening while replies come.
    EXPECT_EQ(Czytaj(u, false, 0, 1), QStringLiteral("2000"));
    EXPECT_EQ(Slave.Predkosci(), oczekiwane);
}

TEST_F(LaczeCom, IdleCloseKeepsTheRateThatWorked)
{
    Slave.SetPredkoscLinii(19200);
    auto *l = Lacze(COM3, 0, 0, 100, 0);
    auto *u = Urzadzenie(l);
    u->SetPodgladOkres(30); // idle after 90 ms without requests
    EXPECT_EQ(Czytaj(u, true, 1, 1), QStringLiteral("1001"));
    ASSERT_TRUE(TSlaveLibmodbus::Czekaj([&] { return !l->PortOtwarty(); })) << "closed when idle";
    EXPECT_EQ(Czytaj(u, true, 2, 1), QStringLiteral("1002"));
    EXPECT_EQ(Slave.Predkosci(), (QVector<quint32>{115200, 19200, 19200}));
}

TEST_F(LaczeCom, NewRateOrTimeOutReopensThePortParityAloneDoesNot)
{
    auto *l = Lacze(COM3, 0, 19200);
    auto *u = Urzadzenie(l);
    EXPECT_EQ(Czytaj(u, true, 0, 1), QStringLiteral("1000"));
    l->SetBaudRate(57600);
    EXPECT_EQ(Czytaj(u, true, 0, 1), QStringLiteral("1000"));
    EXPECT_EQ(Slave.Predkosci(), (QVector<quint32>{19200, 57600}));
    l->SetBaudRate(57600); // the same rate again
    l->SetParity(0);       // unchanged: taken at the next opening anyway
    EXPECT_EQ(Czytaj(u, true, 0, 1), QStringLiteral("1000"));
    EXPECT_EQ(Slave.Predkosci().size(), 2);
    l->SetTimeOut(300);
    EXPECT_EQ(Czytaj(u, true, 0, 1), QStringLiteral("1000"));
    ASSERT_EQ(Slave.Predkosci(), (QVector<quint32>{19200, 57600, 57600}));
}

TEST_F(LaczeCom, AutoPortTakesTheFirstFreePortSkippingPortsOfLiveLinks)
{
    TSlaveLibmodbus drugi{1};
    ASSERT_TRUE(drugi.Dziala());
    drugi.UstawInput(0, 4242);
    auto &mapa = TPortySzeregowe::Instancja();
    mapa.UsunNadpisania();
    mapa.UstawNadpisanie(COM1, Slave.Sciezka());
    mapa.UstawNadpisanie(COM2, drugi.Sciezka());

    {
        auto *l = Lacze(255, 0, 19200);
        EXPECT_EQ(Czytaj(Urzadzenie(l), true, 0, 1), QStringLiteral("1000"));
        EXPECT_EQ(l->AktPort(), COM1);
        Urzadzenia.clear();
        Lacza.clear();
    }
    // COM1 is free but belongs to a live link of the master: the search passes it by.
    TMbLaczeCom *com1 = Master.UtworzLacze(COM1, 0, 19200, 200, nullptr);
    ASSERT_EQ(Master.TakieLacze(COM1), com1);
    auto *l = Lacze(255, 0, 19200);
    auto *u = Urzadzenie(l);
    u->SetPodgladOkres(30);
    EXPECT_EQ(Czytaj(u, true, 0, 1), QStringLiteral("4242"));
    EXPECT_EQ(l->AktPort(), COM2);
    EXPECT_EQ(Slave.Ramki(), 1);
    // After an idle close the port that worked is opened again.
    ASSERT_TRUE(TSlaveLibmodbus::Czekaj([&] { return !l->PortOtwarty(); }));
    mapa.UstawNadpisanie(COM3, drugi.Sciezka()); // another free port after COM2
    EXPECT_EQ(Czytaj(u, true, 0, 1), QStringLiteral("4242"));
    EXPECT_EQ(l->AktPort(), COM2);
}

TEST_F(LaczeCom, ParityOnAPtyIsRefusedAsThePlatformReportsIt)
{
    // A pty keeps no parity; whether the settings call says so depends on what else changed
    // (here: a first opening that also changes the rate passes), so the port is reopened until
    // the platform refuses.
    const QString odmowa = QStringLiteral("Ustawienie portu COM3 jest niemożliwe");
    auto *l = Lacze(COM3, 2, 19200);
    auto *u = Urzadzenie(l);
    for (int i = 0; i < 5 && !Zdarzenia.contains(odmowa); ++i) {
        l->SetTimeOut(200); // reopen before the next transmission
        bool odpowiedz = false;
        u->ReadInputRegisters(0, 1, [&](const TIdBytes &) { odpowiedz = true; });
        TSlaveLibmodbus::Czekaj([&] { return odpowiedz || Zdarzenia.contains(odmowa); });
    }
    ASSERT_TRUE(Zdarzenia.contains(odmowa)) << Zdarzenia.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(l->Szczegoly().contains(QStringLiteral("use parity none"))) << l->Szczegoly().toStdString();
}

TEST_F(LaczeCom, AutoPortWithNothingToOpenNamesAuto)
{
    TPortySzeregowe::Instancja().UsunNadpisania();
    auto *l = Lacze(255);
    Urzadzenie(l)->ReadInputRegisters(0, 1, nullptr);
    ASSERT_TRUE(CzekajNaZdarzenie());
    EXPECT_EQ(Zdarzenia.first(), QStringLiteral("Port AUTO jest niedostępny"));
}

TEST_F(LaczeCom, AccessDeniedNamesThePortAndTheDialoutGroup)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root opens any device";
    ASSERT_EQ(::chmod(Slave.Sciezka().toLocal8Bit().constData(), 0), 0);
    auto *l = Lacze(COM3);
    Urzadzenie(l)->ReadInputRegisters(0, 1, nullptr);
    ASSERT_TRUE(CzekajNaZdarzenie());
    ::chmod(Slave.Sciezka().toLocal8Bit().constData(), 0620);
    EXPECT_EQ(Zdarzenia.first(), QStringLiteral("Port COM3 jest niedostępny"));
    EXPECT_TRUE(l->Szczegoly().contains(QStringLiteral("dialout"))) << l->Szczegoly().toStdString();
}

} // namespace
