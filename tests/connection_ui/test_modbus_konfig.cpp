// The rules of the connection dialog without the dialog: port names and the port list, the
// checks on OK against the workspace and the live links of a real master.
#include "ModbusKonfig.h"

#include <gtest/gtest.h>

#include "WypiszQt.h"

#include <memory>

using namespace ModbusKonfig;

namespace {

// Port names, rate texts and the port list are tested by calling them directly. The fixture tests
// go through Sprawdzaj, which runs Sprawdz on a real TMbMaster, a list of supplies and callbacks
// that record each warning or question instead of showing it. Every call clears those records
// first, so the expectations after it concern that call alone, while links stay in the master
// until the test ends. Ports are zero-based numbers: 2 is COM3, and 255 is AUTO.
constexpr quint8 COM3 = 2;
constexpr quint8 COM4 = 3;
const QString KCrLf = QStringLiteral("\r\n");

// Builds the complete expected question, so wording, punctuation and line breaks are all compared.
// ARozne is the list of differing parameters, APolaczenie the link's name without the closing full
// stop.
QString Pytanie(const QString &ARozne, const QString &APolaczenie)
{
    return QStringLiteral("Parametry: ") + ARozne + KCrLf + QStringLiteral("są różne od dotychczasowych dla połączenia ")
           + APolaczenie + QStringLiteral(".") + KCrLf + QStringLiteral("Zmienić parametry połączenia?");
}

TEST(ModbusKonfigNazwy, PortNamesBothWays)
{
    // A name carries the port number plus one, so 254 gives COM255, the highest real port, and 255
    // is left over for AUTO.
    EXPECT_EQ(NazwaPortu(255), QStringLiteral("AUTO"));
    EXPECT_EQ(NazwaPortu(0), QStringLiteral("COM1"));
    EXPECT_EQ(NazwaPortu(9), QStringLiteral("COM10"));
    EXPECT_EQ(NazwaPortu(254), QStringLiteral("COM255"));

    // An empty optional marks text that names no port; 0 could not serve for that, because it is
    // COM1. "COM1000" is read as far as "COM100", which gives 100 - 1 = 99.
    const struct
    {
        const char *Tekst;
        std::optional<quint8> Port;
    } przypadki[] = {
        {"AUTO", 255}, {"COM1", 0}, {"COM3", 2}, {"COM10", 9}, {"COM255", 254},
        {"COM3  (/dev/ttyS2)", 2}, // the number ends where the digits end
        {"COM1000", 99},           // up to three digits
        {"COM256", std::nullopt},  // would wrap onto COM1
        {"COM0", std::nullopt},   {"COM", std::nullopt}, {"", std::nullopt}, {"ttyS0", std::nullopt},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(NumerPortu(QString::fromUtf8(p.Tekst)), p.Port) << p.Tekst;
}

TEST(ModbusKonfigNazwy, RateItems)
{
    EXPECT_EQ(PozycjeSzybkosci(), (QStringList{"AUTO", "9600", "19200", "38400", "57600", "115200"}));
    // Rate 0 means AUTO, and text that is no number gives 0 as well, so a caller cannot tell the
    // two apart by the result.
    EXPECT_EQ(SzybkoscZTekstu("AUTO"), 0u);
    EXPECT_EQ(SzybkoscZTekstu("57600"), 57600u);
    EXPECT_EQ(SzybkoscZTekstu("szybko"), 0u);
    EXPECT_EQ(TekstSzybkosci(0), QStringLiteral("AUTO"));
    EXPECT_EQ(TekstSzybkosci(19200), QStringLiteral("19200"));
}

// Turns port numbers into a set: member p is COM(p + 1), and 255 is the AUTO link.
TZbiorCom Zbior(std::initializer_list<int> APorty)
{
    TZbiorCom z;
    for (int p : APorty)
        z.set(p);
    return z;
}

TEST(ModbusKonfigPorty, ListStartsWithAutoThenPortsAscendingWithLivePortsIncluded)
{
    TZbiorPortow z;
    // COM5 present; COM3 and the AUTO link held by live links (their ports are busy, yet listed).
    z.SzukajPortow(Zbior({COM3, 255}), Zbior({4, 0, 40}));
    // The change flag stays up until Przebuduj has delivered the list; the last check of this test
    // sees it lowered again.
    ASSERT_TRUE(z.ZmianaZbiorCom());
    auto l = z.Przebuduj(QString());
    ASSERT_TRUE(l);
    // The live set {2, 255} and the present set {0, 4, 40} are merged in number order. The live
    // 255 adds no second AUTO, since that item already heads the list.
    EXPECT_EQ(l->Nazwy, (QStringList{"AUTO", "COM1", "COM3", "COM5", "COM41"}));
    // With no earlier selection nothing is chosen, not even AUTO; -1 is the index for "no item".
    EXPECT_EQ(l->Wybor, -1);
    EXPECT_FALSE(z.ZmianaZbiorCom());
}

TEST(ModbusKonfigPorty, RebuiltOnlyAfterAChangeAndTheSelectionIsKept)
{
    TZbiorPortow z;
    z.SzukajPortow({}, Zbior({0, 4}));
    auto l = z.Przebuduj(QString());
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Nazwy, (QStringList{"AUTO", "COM1", "COM5"}));

    // The same ports again: nothing to rebuild.
    z.SzukajPortow({}, Zbior({0, 4}));
    EXPECT_FALSE(z.ZmianaZbiorCom());
    // Without a change the result is empty, not a list with the same items, so the caller leaves
    // its combo box alone.
    EXPECT_FALSE(z.Przebuduj(QStringLiteral("COM5")));

    // A port comes in front of the selected one: still selected, at its new place.
    z.SzukajPortow({}, Zbior({0, 2, 4}));
    // The selection is handed over as text because its index moves: COM5 was item 2 and becomes
    // item 3 once COM3 is listed before it.
    l = z.Przebuduj(QStringLiteral("COM5"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Nazwy, (QStringList{"AUTO", "COM1", "COM3", "COM5"}));
    EXPECT_EQ(l->Wybor, 3);

    // The selected port goes away: no item selected.
    z.SzukajPortow({}, Zbior({0}));
    l = z.Przebuduj(QStringLiteral("COM5"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Wybor, -1);

    // AUTO is always there and stays selected.
    z.SzukajPortow({}, {});
    // Going from {0} to no ports counts as a change too, so a list is returned although only AUTO
    // is left.
    l = z.Przebuduj(QStringLiteral("AUTO"));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Nazwy, QStringList{"AUTO"});
    EXPECT_EQ(l->Wybor, 0);
}

// ---- checks on OK

class ModbusKonfigSprawdz : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so FMaster, declared first, would outlast OnKoniec
    // and Konce. Resetting it here ends the master while the callback given to its links and the
    // counter behind it still exist.
    void TearDown() override { FMaster.reset(); }

    TMbMaster &Master() { return *FMaster; }

    // Runs one check as the dialog does on OK. AWladca is the window whose own entry must not
    // count as a clash, null for a new supply; AOdpowiedz is the answer to any question. Lacze is
    // cleared beforehand, so a link found in it afterwards was put there by this call.
    TWynikSprawdzenia Sprawdzaj(const TPolaKonfig &APola, const void *AWladca = nullptr, bool AOdpowiedz = true)
    {
        Ostrzezenia.clear();
        Pytania.clear();
        Lacze = nullptr;
        TRozmowa r;
        r.Ostrzezenie = [this](const QString &ATekst) { Ostrzezenia << ATekst; };
        r.Pytanie = [this, AOdpowiedz](const QString &ATekst) {
            Pytania << ATekst;
            return AOdpowiedz;
        };
        return Sprawdz(APola, Zasilacze, AWladca, Master(), OnKoniec, r, &Lacze);
    }

    // Puts a live serial link into the master before the check. The defaults equal the values in
    // PolaCom, so fields left alone yield wsBezZmian; change one side only and those tests get a
    // question instead. No end callback is attached, unlike links made by Sprawdz.
    TMbLaczeCom *LaczeCom(quint8 APort, quint8 AParity = 2, quint32 ABaud = 19200, quint32 ATimeOut = 200,
                          quint32 APrzerwa = 0, quint8 APowtorz = 3)
    {
        TMbLaczeCom *l = Master().UtworzLacze(APort, AParity, ABaud, ATimeOut, nullptr);
        l->SetPrzerwa(APrzerwa);
        l->SetPowtorz(APowtorz);
        return l;
    }

    // Dialog entries for a serial port that match a default LaczeCom link. Typ is not set, so the
    // tests rely on a new TPolaKonfig being a serial one.
    static TPolaKonfig PolaCom(quint8 APort, quint8 AAdres = 1, const QString &ANazwa = QStringLiteral("Nowy"))
    {
        TPolaKonfig p;
        p.NazwaUrzadzenia = ANazwa;
        p.Adres = AAdres;
        p.Port = APort;
        p.Parity = 2;
        p.BaudRate = 19200;
        p.TimeOut = 200;
        p.Przerwa = 0;
        p.Powtorz = 3;
        return p;
    }

    // Dialog entries for a TCP link. Links made directly with UtworzLacze need time-out 1000,
    // diagnostic port 2023 and SetPowtorz(3) to agree with them.
    static TPolaKonfig PolaTcp(const QString &AAdresTcp, quint16 APort = 2101, quint8 AAdres = 1)
    {
        TPolaKonfig p;
        p.NazwaUrzadzenia = QStringLiteral("Nowy");
        p.Typ = tlMbRtuTcp;
        p.TcpAdres = AAdresTcp;
        p.TcpPortKom = APort;
        p.TcpPortDiag = 2023;
        p.Adres = AAdres;
        p.TimeOut = 1000;
        p.Przerwa = 0;
        p.Powtorz = 3;
        return p;
    }

    std::unique_ptr<TMbMaster> FMaster = std::make_unique<TMbMaster>();
    // Each entry holds the owner window, the supply's name, its link (which may be null) and its
    // address.
    TListaZasilaczy Zasilacze;
    QStringList Ostrzezenia, Pytania;
    TMbLacze *Lacze = nullptr;
    int Konce = 0;
    TMbLaczeEvent OnKoniec = [this](TMbLacze *) { ++Konce; };
    // Only the addresses of these members are used, so their equal values do not matter; they are
    // members of one object and therefore distinct.
    const int FOkno1 = 0, FOkno2 = 0, FGlowne = 0; // stand-ins for window identities
};

TEST_F(ModbusKonfigSprawdz, ANewSerialLinkIsCreatedWithTheEntries)
{
    // Each parameter is then given a value other than the helper's default, so an entry that was
    // dropped or swapped with another shows up below.
    TPolaKonfig p = PolaCom(COM3);
    p.Parity = 1;
    p.BaudRate = 38400;
    p.TimeOut = 300;
    p.Przerwa = 15;
    p.Powtorz = 5;
    EXPECT_EQ(Sprawdzaj(p, &FGlowne), wsUtworzono);
    EXPECT_TRUE(Ostrzezenia.isEmpty());
    EXPECT_TRUE(Pytania.isEmpty());
    auto *l = Master().TakieLacze(COM3);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Lacze, l);
    EXPECT_EQ(l->Parity(), 1);
    EXPECT_EQ(l->BaudRate(), 38400u);
    EXPECT_EQ(l->TimeOut(), 300u);
    EXPECT_EQ(l->Przerwa(), 15u);
    EXPECT_EQ(l->Powtorz(), 5);
    // The callback passed to Sprawdz has to reach the new link, otherwise nobody would be told
    // when that link ends.
    EXPECT_TRUE(static_cast<bool>(l->OnKoniec));
}

TEST_F(ModbusKonfigSprawdz, ANewTcpLinkIsCreatedWithTheEntries)
{
    TPolaKonfig p = PolaTcp(QStringLiteral("192.0.2.7"), 4001);
    p.TcpPortDiag = 4002;
    p.Przerwa = 10;
    p.Powtorz = 1;
    EXPECT_EQ(Sprawdzaj(p), wsUtworzono);
    // A TCP link is looked up by address and communication port; the diagnostic port is a
    // parameter of the link and no part of its identity.
    auto *l = Master().TakieLacze(QStringLiteral("192.0.2.7"), 4001);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->TcpPortDiag(), 4002);
    EXPECT_EQ(l->TimeOut(), 1000u);
    EXPECT_EQ(l->Przerwa(), 10u);
    EXPECT_EQ(l->Powtorz(), 1);
}

TEST_F(ModbusKonfigSprawdz, NameClashIsExactAndCaseSensitive)
{
    // The entry has no link and its address, 9, is not the one tried, so only the name can
    // collide.
    Zasilacze = {{&FOkno1, QStringLiteral("Zasilacz A"), nullptr, 9}};
    const struct
    {
        const char *Nazwa;
        bool Kolizja;
    } przypadki[] = {
        {"Zasilacz A", true},
        {"zasilacz a", false},
        {"ZASILACZ A", false},
        {"Zasilacz A2", false},
        {"", false}, // an empty name passes
    };
    // Each case takes a port of its own, 10 to 14. On a shared port the second accepted case would
    // find the first one's link and return wsBezZmian.
    quint8 port = 10;
    for (const auto &p : przypadki) {
        const TWynikSprawdzenia w = Sprawdzaj(PolaCom(port++, 1, QString::fromUtf8(p.Nazwa)));
        if (p.Kolizja) {
            EXPECT_EQ(w, wsNazwa) << p.Nazwa;
            ASSERT_EQ(Ostrzezenia.size(), 1);
            EXPECT_EQ(Ostrzezenia[0], QStringLiteral("Istnieje już zasilacz o nazwie \"Zasilacz A\"."));
            // The call has already advanced port: the first case tries 10 and leaves 11, so port -
            // 1 is the port just refused.
            EXPECT_EQ(Master().TakieLacze(port - 1), nullptr) << "nothing is created after a clash";
        } else {
            EXPECT_EQ(w, wsUtworzono) << p.Nazwa;
            EXPECT_TRUE(Ostrzezenia.isEmpty());
        }
    }
}

TEST_F(ModbusKonfigSprawdz, TheOwnersOwnNameIsNoClash)
{
    Zasilacze = {{&FOkno1, QStringLiteral("Zasilacz A"), nullptr, 9}};
    // The same name that clashes for others is accepted here because the entry's owner equals
    // AWladca.
    EXPECT_EQ(Sprawdzaj(PolaCom(COM3, 1, QStringLiteral("Zasilacz A")), &FOkno1), wsUtworzono);
}

TEST_F(ModbusKonfigSprawdz, AddressClashOnTheSameSerialLinkNamesAddressAndPort)
{
    TMbLaczeCom *com3 = LaczeCom(COM3);
    TMbLaczeCom *com4 = LaczeCom(COM4);
    Zasilacze = {{&FOkno1, QStringLiteral("A"), com3, 5}, {&FOkno2, QStringLiteral("B"), com4, 6}};

    // The entries equal the parameters of com3, so address 5 is the only reason to refuse.
    EXPECT_EQ(Sprawdzaj(PolaCom(COM3, 5)), wsAdres);
    ASSERT_EQ(Ostrzezenia.size(), 1);
    EXPECT_EQ(Ostrzezenia[0], QStringLiteral("Istnieje już zasilacz o adresie 5 podłączony do COM3."));
    EXPECT_TRUE(Pytania.isEmpty());

    // The same address on another port, and another address on the same port: accepted.
    EXPECT_EQ(Sprawdzaj(PolaCom(COM4, 5)), wsBezZmian);
    // Address 5 is in use on COM3 only. An address has to be unique per link, not across the whole
    // workspace.
    EXPECT_EQ(Lacze, com4);
    EXPECT_EQ(Sprawdzaj(PolaCom(COM3, 6)), wsBezZmian);
    EXPECT_EQ(Lacze, com3);
    EXPECT_TRUE(Ostrzezenia.isEmpty());
}

TEST_F(ModbusKonfigSprawdz, AddressClashOnTheAutoLinkAndOnATcpLink)
{
    TMbLaczeCom *autoLacze = LaczeCom(255, 2, 0);
    TMbLaczeTcp *tcp = Master().UtworzLacze(QStringLiteral("10.0.0.5"), 2101, 2023, 1000, nullptr);
    tcp->SetPowtorz(3);
    Zasilacze = {{&FOkno1, QStringLiteral("A"), autoLacze, 5}, {&FOkno2, QStringLiteral("B"), tcp, 7}};

    TPolaKonfig p = PolaCom(255, 5);
    // The AUTO link was made with rate 0, so the entry is set to match and the address is the only
    // thing at issue.
    p.BaudRate = 0;
    EXPECT_EQ(Sprawdzaj(p), wsAdres);
    // value(0) gives an empty string when no warning was recorded, so a missing text fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(Ostrzezenia.value(0), QStringLiteral("Istnieje już zasilacz o adresie 5 podłączony do AUTO."));

    EXPECT_EQ(Sprawdzaj(PolaTcp(QStringLiteral("10.0.0.5"), 2101, 7)), wsAdres);
    EXPECT_EQ(Ostrzezenia.value(0), QStringLiteral("Istnieje już zasilacz o adresie 7 podłączony do 10.0.0.5:2101."));

    // Another TCP port, or the address with a trailing blank, is another endpoint.
    EXPECT_EQ(Sprawdzaj(PolaTcp(QStringLiteral("10.0.0.5"), 2102, 7)), wsUtworzono);
    EXPECT_EQ(Sprawdzaj(PolaTcp(QStringLiteral("10.0.0.5 "), 2101, 7)), wsUtworzono);
    EXPECT_NE(Lacze, tcp);
}

TEST_F(ModbusKonfigSprawdz, EditingWithoutAnyChangeClosesAtOnce)
{
    TMbLaczeCom *com3 = LaczeCom(COM3);
    Zasilacze = {{&FOkno1, QStringLiteral("A"), com3, 5}, {&FOkno2, QStringLiteral("B"), com3, 6}};
    // The supply's own entry, address 5, is passed over and the other one on this link has 6, so
    // no clash remains; with equal parameters there is nothing to ask either.
    EXPECT_EQ(Sprawdzaj(PolaCom(COM3, 5, QStringLiteral("A")), &FOkno1), wsBezZmian);
    EXPECT_TRUE(Ostrzezenia.isEmpty());
    EXPECT_TRUE(Pytania.isEmpty());
    EXPECT_EQ(Lacze, com3);
    EXPECT_EQ(Master().ListaLaczy().size(), 1) << "no second link";
}

TEST_F(ModbusKonfigSprawdz, TheSharedLinkQuestionListsWhatDiffers)
{
    // Rozne lists the differing parameters in a fixed order, joined by commas: parity, rate,
    // time-out, pause, retransmissions. The order of the assignments in Zmiana has no influence on
    // it.
    const struct
    {
        const char *Nazwa;
        std::function<void(TPolaKonfig &)> Zmiana;
        const char *Rozne;
    } przypadki[] = {
        {"rate", [](TPolaKonfig &p) { p.BaudRate = 9600; }, "szybkość transmisji"},
        {"parity and rate", [](TPolaKonfig &p) { p.Parity = 0; p.BaudRate = 0; }, "parzystość, szybkość transmisji"},
        {"time-out", [](TPolaKonfig &p) { p.TimeOut = 500; }, "czas na odpowiedź"},
        {"pause", [](TPolaKonfig &p) { p.Przerwa = 5; }, "przerwa między trans."},
        {"retransmissions", [](TPolaKonfig &p) { p.Powtorz = 0; }, "liczba retransmisji"},
        {"all five",
         [](TPolaKonfig &p) {
             p.Parity = 1;
             p.BaudRate = 115200;
             p.TimeOut = 100;
             p.Przerwa = 500;
             p.Powtorz = 10;
         },
         "parzystość, szybkość transmisji, czas na odpowiedź, przerwa między trans., liczba retransmisji"},
    };
    TMbLaczeCom *com3 = LaczeCom(COM3);
    for (const auto &c : przypadki) {
        // Every round starts from entries equal to the link, so only the change of this case can
        // appear in the text.
        TPolaKonfig p = PolaCom(COM3);
        c.Zmiana(p);
        EXPECT_EQ(RozneParametry(p, *com3), QString::fromUtf8(c.Rozne)) << c.Nazwa;
        // The answer is No, which also keeps the cases independent: a link altered in one round
        // would add differences to the next.
        EXPECT_EQ(Sprawdzaj(p, nullptr, false), wsOdmowa) << c.Nazwa;
        ASSERT_EQ(Pytania.size(), 1) << c.Nazwa;
        EXPECT_EQ(Pytania[0], Pytanie(QString::fromUtf8(c.Rozne), QStringLiteral("COM3"))) << c.Nazwa;
        EXPECT_EQ(Pytania[0].count(QStringLiteral("\r\n")), 2) << c.Nazwa;
        // No: the link keeps its values.
        EXPECT_EQ(com3->Parity(), 2);
        EXPECT_EQ(com3->BaudRate(), 19200u);
        EXPECT_EQ(com3->TimeOut(), 200u);
        EXPECT_EQ(com3->Przerwa(), 0u);
        EXPECT_EQ(com3->Powtorz(), 3);
    }
}

TEST_F(ModbusKonfigSprawdz, YesChangesTheSharedLinkForAllItsDevices)
{
    TMbLaczeCom *com3 = LaczeCom(COM3);
    Zasilacze = {{&FOkno1, QStringLiteral("A"), com3, 5}};
    TPolaKonfig p = PolaCom(COM3, 6);
    p.BaudRate = 57600;
    p.Parity = 0;
    p.TimeOut = 400;
    p.Przerwa = 20;
    p.Powtorz = 2;
    // Address 6 is free on COM3, so the check gets past the clash test to the question, and Yes
    // writes all five entries into the existing link.
    EXPECT_EQ(Sprawdzaj(p, nullptr, true), wsZmieniono);
    EXPECT_EQ(Lacze, com3);
    EXPECT_EQ(com3->BaudRate(), 57600u);
    EXPECT_EQ(com3->Parity(), 0);
    EXPECT_EQ(com3->TimeOut(), 400u);
    EXPECT_EQ(com3->Przerwa(), 20u);
    EXPECT_EQ(com3->Powtorz(), 2);
    // Asked again, nothing differs any more.
    EXPECT_EQ(Sprawdzaj(p), wsBezZmian);
}

TEST_F(ModbusKonfigSprawdz, TcpQuestionNamesTheLinkByItsAddressAlone)
{
    TMbLaczeTcp *tcp = Master().UtworzLacze(QStringLiteral("10.0.0.5"), 2101, 2023, 1000, nullptr);
    tcp->SetPowtorz(3);
    TPolaKonfig p = PolaTcp(QStringLiteral("10.0.0.5"));
    p.TcpPortDiag = 3000;
    p.TimeOut = 2000;
    // "port TCP" stands for the diagnostic port, 3000 against 2023. The communication port cannot
    // differ here, since another one would mean another link.
    EXPECT_EQ(RozneParametry(p, *tcp), QStringLiteral("port TCP, czas na odpowiedź"));
    EXPECT_EQ(Sprawdzaj(p, nullptr, false), wsOdmowa);
    EXPECT_EQ(Pytania.value(0), Pytanie(QStringLiteral("port TCP, czas na odpowiedź"), QStringLiteral("10.0.0.5")));

    // With the diagnostic port back at the link's value, this Yes covers the time-out (2000
    // against 1000) and the pause (50 against 0).
    p.TcpPortDiag = 2023;
    p.Przerwa = 50;
    EXPECT_EQ(Sprawdzaj(p, nullptr, true), wsZmieniono);
    EXPECT_EQ(tcp->TimeOut(), 2000u);
    EXPECT_EQ(tcp->Przerwa(), 50u);
}

TEST_F(ModbusKonfigSprawdz, OnlyLiveLinksAreFound)
{
    TMbLaczeCom *com3 = LaczeCom(COM3);
    com3->Zakoncz();
    // The link ends on its own time, so the test waits for it; a check made earlier could still
    // find it alive.
    ASSERT_TRUE(com3->CzekajNaKoniec(5000));
    // The supply still points to the ended link with the very address tried next. Were the link
    // alive, this would be wsAdres.
    Zasilacze = {{&FOkno1, QStringLiteral("A"), com3, 5}};
    EXPECT_EQ(Sprawdzaj(PolaCom(COM3, 5)), wsUtworzono) << "a dead link is no clash and is not reused";
    ASSERT_NE(Master().TakieLacze(COM3), nullptr);
    // The lookup has to return the new link, not the ended one on the same port.
    EXPECT_TRUE(Master().TakieLacze(COM3)->Zyje());
}

TEST_F(ModbusKonfigSprawdz, TheSupplyWindowFillsTheDialogFromItsLink)
{
    // All five parameters differ from the helper's defaults, so PolaZLacza must have read them
    // from the link.
    TMbLaczeCom *com3 = LaczeCom(COM3, 1, 38400, 300, 10, 4);
    TPolaKonfig p = PolaZLacza(QStringLiteral("Szafa"), 7, 2000, *com3);
    EXPECT_EQ(p.NazwaUrzadzenia, QStringLiteral("Szafa"));
    EXPECT_EQ(p.Adres, 7);
    EXPECT_EQ(p.PodgladOkres, 2000u);
    EXPECT_EQ(p.Typ, tlMbRtuCom);
    EXPECT_EQ(p.Port, COM3);
    EXPECT_EQ(p.Parity, 1);
    EXPECT_EQ(p.BaudRate, 38400u);
    EXPECT_EQ(p.TimeOut, 300u);
    EXPECT_EQ(p.Przerwa, 10u);
    EXPECT_EQ(p.Powtorz, 4);
    // A serial link has no TCP data, so those fields get the dialog's starting values: no address,
    // ports 2101 and 2023.
    EXPECT_EQ(p.TcpAdres, QString());
    EXPECT_EQ(p.TcpPortKom, 2101);
    EXPECT_EQ(p.TcpPortDiag, 2023);
    // Filled from its own link, the supply's own check finds nothing to ask.
    Zasilacze = {{&FOkno1, QStringLiteral("Szafa"), com3, 7}};
    EXPECT_EQ(Sprawdzaj(p, &FOkno1), wsBezZmian);

    TMbLaczeTcp *tcp = Master().UtworzLacze(QStringLiteral("10.0.0.9"), 4001, 4002, 1500, nullptr);
    tcp->SetPowtorz(2);
    p = PolaZLacza(QStringLiteral("Szafa 2"), 8, 500, *tcp);
    EXPECT_EQ(p.Typ, tlMbRtuTcp);
    // The reverse case: for a TCP link the serial fields get starting values, COM1, parity 0 and
    // 115200. They must not count as differences, as the check at the end shows.
    EXPECT_EQ(p.Port, 0);
    EXPECT_EQ(p.Parity, 0);
    EXPECT_EQ(p.BaudRate, 115200u);
    EXPECT_EQ(p.TcpAdres, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(p.TcpPortKom, 4001);
    EXPECT_EQ(p.TcpPortDiag, 4002);
    EXPECT_EQ(p.TimeOut, 1500u);
    EXPECT_EQ(p.Powtorz, 2);
    Zasilacze = {{&FOkno2, QStringLiteral("Szafa 2"), tcp, 8}};
    EXPECT_EQ(Sprawdzaj(p, &FOkno2), wsBezZmian);
}

TEST_F(ModbusKonfigSprawdz, ANewSupplysDeviceIsAttachedToTheLinkTheCheckLeft)
{
    TPolaKonfig p = PolaCom(COM3);
    // Podlacz looks for an existing link that fits the entries, so the check has to run first and
    // create it.
    ASSERT_EQ(Sprawdzaj(p), wsUtworzono);
    // Devices are locals of the test body and are gone before TearDown destroys the master they
    // were given.
    TMbUrzadzenie u(&Master(), 1);
    ASSERT_TRUE(Podlacz(Master(), &u, p));
    EXPECT_EQ(u.Lacze(), Lacze);

    TPolaKonfig t = PolaTcp(QStringLiteral("10.0.0.5"));
    ASSERT_EQ(Sprawdzaj(t), wsUtworzono);
    TMbUrzadzenie v(&Master(), 1);
    ASSERT_TRUE(Podlacz(Master(), &v, t));
    // Lacze now holds the TCP link, because each check overwrites it.
    EXPECT_EQ(v.Lacze(), Lacze);

    TMbUrzadzenie w(&Master(), 1);
    // COM4 was never checked. Podlacz creates no link itself: it returns false and leaves the
    // device without one.
    EXPECT_FALSE(Podlacz(Master(), &w, PolaCom(COM4))) << "no link for COM4";
    EXPECT_EQ(w.Lacze(), nullptr);
}

} // namespace
