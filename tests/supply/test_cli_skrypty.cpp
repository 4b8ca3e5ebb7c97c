// vantrel-cli for scripts: fleet, scan, write, command and --trace against the simulator, every
// output format parsed back.
#include "PlikUstawien.h"
#include "Symulator.h"
#include "UruchomProgram.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Kod is -1 when the run did not finish, a value that none of the exit codes expected below can
// match.
struct TWynik
{
    int Kod = -1;
    QString Wyjscie;
    QString Bledy;
};

// Through the shared runner: nothing of the developer's own set-up reaches the tool, and a
// fixed locale makes the default code page the same everywhere.
TWynik Uruchom(const QStringList &AArgumenty, const QString &, int AMs = 120000)
{
    QProcessEnvironment dodatki;
    dodatki.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    const TestWspolne::TWynikProgramu p = TestWspolne::UruchomProgram(TestWspolne::SciezkaCli(), AArgumenty, AMs, dodatki);
    TWynik w;
    // After an unfinished run the exit code is not used and stderr is replaced by a fixed text, so
    // a failed assertion that prints Bledy shows the cause at once.
    w.Kod = p.Skonczyl ? p.Kod : -1;
    w.Wyjscie = QString::fromUtf8(p.Wyjscie);
    w.Bledy = p.Skonczyl ? QString::fromUtf8(p.Bledy) : QStringLiteral("did not finish");
    return w;
}

// A CSV line split as RFC 4180 says (quotes, doubled quotes).
QStringList PolaCsv(const QString &ALinia)
{
    QStringList w;
    QString pole;
    // True between an opening quote and its closing one; commas met meanwhile belong to the field.
    // ALinia must be one whole record, because the callers split the output at line ends first.
    bool cudzyslow = false;
    for (int i = 0; i < ALinia.size(); ++i) {
        const QChar c = ALinia[i];
        if (cudzyslow) {
            // The look-ahead must come before the test for a closing quote. In "a ""1"", b" the
            // doubled quotes each add one quote and the comma stays inside, which gives the single
            // field a "1", b.
            if (c == u'"' && i + 1 < ALinia.size() && ALinia[i + 1] == u'"') {
                pole += u'"';
                ++i;
            } else if (c == u'"') {
                cudzyslow = false;
            } else {
                pole += c;
            }
        } else if (c == u'"') {
            cudzyslow = true;
        } else if (c == u',') {
            w << pole;
            pole.clear();
        } else {
            pole += c;
        }
    }
    // The last field has no comma after it, so it is added here. An empty line therefore gives one
    // empty field, and a trailing comma gives an empty last field.
    w << pole;
    return w;
}

// One simulator serves the whole suite, so what a test switches stays switched for the tests after
// it. SetUp puts back only the mains of A:1 and the connection of B; other changes are undone by
// the test itself or left in place. Dom is a member of the fixture object, so each test has its
// own directory.
class CliSkrypty : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The demo's own port numbers are overwritten before the simulator is built from k. The
        // ports in use are the ones StartTcp returns, so tests must take them from PortA and PortB
        // and not assume fixed numbers.
        TSymKonfig k = TSymKonfig::Demo();
        for (auto &l : k.Linie)
            l.TcpPort = -1;
        Sym = new TSymulator(k);
        PortA = Sym->StartTcp(0, Sym->Linia("A"));
        PortB = Sym->StartTcp(0, Sym->Linia("B"));
    }
    static void TearDownTestSuite()
    {
        delete Sym;
        Sym = nullptr;
    }
    void SetUp() override
    {
        // A return of 0 counts as a port that did not open. A fatal failure in SetUp keeps the
        // test body from running, so no test starts the tool against a dead address.
        ASSERT_NE(PortA, 0);
        ASSERT_NE(PortB, 0);
        // The fleet test cuts this mains and pulls converter B, so both are restored before each
        // test.
        Sym->Polecenie(QStringLiteral("mains A:1 on"));
        Sym->Podlacz(Sym->Linia("B"));
    }
    QString Tcp(quint16 APort) const { return QStringLiteral("127.0.0.1:%1").arg(APort); }

    // A workspace of the simulator's two converters; one name carries a comma and a quote.
    QString Obszar()
    {
        // The file is written at run time because the port numbers are known only then. The order
        // of the dodaj calls matters: tests find a supply by its position in the output, 0 for
        // GARNET up to 3 for TAVOR.
        QVector<Ustawienia::TZasilaczUstawien> z;
        auto dodaj = [&](const QString &AGrupa, const QString &ANazwa, quint16 APort, quint8 AAdres) {
            Ustawienia::TZasilaczUstawien r;
            r.Typ = AGrupa.isEmpty() ? 0 : Ustawienia::KTypZasilacza;
            r.Nazwa = ANazwa;
            r.Grupa = AGrupa;
            r.Adres = AAdres;
            r.TypLacza = Ustawienia::KLaczeTcp;
            r.TcpAdres = QStringLiteral("127.0.0.1");
            r.TcpPort = APort;
            // A short time-out and a single retry keep a run brief when supplies do not answer, as
            // after converter B is pulled.
            r.Timeout = 300;
            r.Powtorzenia = 1;
            z << r;
        };
        dodaj(QStringLiteral("Hala A"), QStringLiteral("GARNET \"1\", wejście"), PortA, 1);
        dodaj(QStringLiteral("Hala A"), QStringLiteral("EMBER 2"), PortA, 2);
        dodaj(QStringLiteral("Hala B"), QStringLiteral("QUILL 4"), PortB, 4);
        dodaj(QStringLiteral("Hala B"), QStringLiteral("TAVOR 5"), PortB, 5);
        const QString plik = Dom.filePath(QStringLiteral("flota.vtl"));
        // Saved as cp1250, so a test that compares the name with "ś" has to pass --code-page 1250
        // to read it back unchanged.
        EXPECT_TRUE(Ustawienia::ZapiszUstawienia(plik, {}, z, TStronaKodowa::cp1250).Ok);
        return plik;
    }

    static TSymulator *Sym;
    static quint16 PortA, PortB;
    QTemporaryDir Dom;
};

TSymulator *CliSkrypty::Sym = nullptr;
quint16 CliSkrypty::PortA = 0;
quint16 CliSkrypty::PortB = 0;

// Three runs over one workspace: all supplies well, then one in trouble with converter B gone,
// then one group alone. The later runs depend on the state that the earlier steps left in the
// simulator.
TEST_F(CliSkrypty, FleetReportsEveryStateInEachFormatAndExitsThreeOnTrouble)
{
    const QString plik = Obszar();
    TWynik w = Uruchom({QStringLiteral("fleet"), plik, QStringLiteral("--format"), QStringLiteral("json"),
                        QStringLiteral("--code-page"), QStringLiteral("1250")}, Dom.path());
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString() << w.Wyjscie.toStdString();
    QJsonArray a = QJsonDocument::fromJson(w.Wyjscie.toUtf8()).array();
    ASSERT_EQ(a.size(), 4) << w.Wyjscie.toStdString();
    for (const QJsonValue &v : a) {
        const QJsonObject o = v.toObject();
        EXPECT_EQ(o.value(QStringLiteral("state")).toString(), QStringLiteral("ok")) << QJsonDocument(o).toJson().constData();
        EXPECT_GT(o.value(QStringLiteral("battery_volts")).toDouble(), 10.0);
        EXPECT_TRUE(o.value(QStringLiteral("time")).toString().endsWith(u'Z'));
    }
    // The quotes, the comma and the "ś" must survive the way from the cp1250 file through the
    // tool's JSON and back.
    EXPECT_EQ(a[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("GARNET \"1\", wejście"));
    EXPECT_EQ(a[2].toObject().value(QStringLiteral("family")).toString(), QStringLiteral("QUILL"));

    // Mains cut and the battery fuse blown on one supply, converter B pulled: trouble with its
    // reasons (the program's own, in the tool's words), B's two silent.
    Sym->Polecenie(QStringLiteral("mains A:1 off"));
    Sym->Polecenie(QStringLiteral("fuse A:1 bat blown"));
    Sym->Zerwij(Sym->Linia("B"), 0);
    w = Uruchom({QStringLiteral("fleet"), plik, QStringLiteral("--format"), QStringLiteral("csv"), QStringLiteral("--code-page"),
                 QStringLiteral("1250")}, Dom.path());
    EXPECT_EQ(w.Kod, 3) << w.Bledy.toStdString();
    const QStringList linie = w.Wyjscie.trimmed().split(u'\n');
    // One header line and four supplies: silent ones must keep their rows.
    ASSERT_EQ(linie.size(), 5) << w.Wyjscie.toStdString();
    const QStringList naglowek = PolaCsv(linie[0]);
    // Columns are looked up by their header names, so a change in column order does not break the
    // test.
    const int stan = int(naglowek.indexOf(QStringLiteral("state")));
    const int powod = int(naglowek.indexOf(QStringLiteral("reason")));
    const int nazwa = int(naglowek.indexOf(QStringLiteral("name")));
    ASSERT_GE(stan, 0);
    QStringList stany;
    for (int i = 1; i < linie.size(); ++i) {
        const QStringList c = PolaCsv(linie[i]);
        ASSERT_EQ(c.size(), naglowek.size()) << linie[i].toStdString();
        stany << c[stan];
        // Row 0 is the header, so row 1 is the first supply of the workspace, the one with the
        // mains cut and the fuse blown. Only the start of the reason is compared; further text may
        // follow.
        if (i == 1) {
            EXPECT_EQ(c[nazwa], QStringLiteral("GARNET \"1\", wejście"));
            EXPECT_TRUE(c[powod].startsWith(QLatin1String("mains lost; battery fuse"))) << c[powod].toStdString();
        }
    }
    // SetUp does not mend the fuse, so it is put back here for the tests that follow.
    Sym->Polecenie(QStringLiteral("fuse A:1 bat ok"));
    EXPECT_EQ(stany[0], QStringLiteral("trouble"));
    EXPECT_EQ(stany[1], QStringLiteral("ok"));
    // How the tool sees a pulled converter may differ between runs, so both words are accepted.
    EXPECT_TRUE(stany[2] == QLatin1String("silent") || stany[2] == QLatin1String("link error")) << stany[2].toStdString();
    EXPECT_TRUE(stany[3] == QLatin1String("silent") || stany[3] == QLatin1String("link error")) << stany[3].toStdString();

    // --group limits, text output is one line a supply under a header.
    Sym->Podlacz(Sym->Linia("B"));
    w = Uruchom({QStringLiteral("fleet"), plik, QStringLiteral("--group"), QStringLiteral("Hala B")}, Dom.path());
    // Mains of A:1 is still off at this point, so exit code 0 also shows that trouble outside the
    // chosen group does not count.
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // The header and the two supplies of Hala B.
    EXPECT_EQ(w.Wyjscie.trimmed().split(u'\n').size(), 3) << w.Wyjscie.toStdString();
    EXPECT_FALSE(w.Wyjscie.contains(QLatin1String("Hala A")));
}

TEST_F(CliSkrypty, ScanFindsExactlyTheSimulatorsAddresses)
{
    const TWynik w = Uruchom({QStringLiteral("scan"), QStringLiteral("--tcp"), Tcp(PortB), QStringLiteral("--range"),
                              QStringLiteral("1-12"), QStringLiteral("--format"), QStringLiteral("json")}, Dom.path());
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // The set ignores order and would hide an address reported twice. The list of families beside
    // it keeps both order and count, so a repeated supply would still fail the test.
    QSet<int> adresy;
    QStringList rodziny;
    for (const QJsonValue &v : QJsonDocument::fromJson(w.Wyjscie.toUtf8()).array()) {
        adresy << v.toObject().value(QStringLiteral("address")).toInt();
        rodziny << v.toObject().value(QStringLiteral("family")).toString();
    }
    EXPECT_EQ(adresy, (QSet<int>{1, 4, 5, 6}));
    EXPECT_EQ(rodziny, (QStringList{QStringLiteral("GARNET"), QStringLiteral("QUILL"), QStringLiteral("TAVOR"), QStringLiteral("BRISK")}));
}

TEST_F(CliSkrypty, CommandsSwitchWhatTheSimulatorReportsAndNeedConsent)
{
    // The checks on supply 2 build on one another: both outputs off, then EPS on, then a raw
    // write. They read the simulator's state directly, so they test what reached the device and
    // not just what the tool printed.
    const int a = Sym->Linia("A");
    // Refused without --yes where there is no terminal: nothing reaches the device.
    const quint16 przed = Sym->Stan(a, 2).WySprzet;
    TWynik w = Uruchom({QStringLiteral("command"), QStringLiteral("--tcp"), Tcp(PortA), QStringLiteral("--address"),
                        QStringLiteral("2"), QStringLiteral("outputs"), QStringLiteral("EPS=off")}, Dom.path());
    EXPECT_EQ(w.Kod, 1);
    EXPECT_TRUE(w.Bledy.contains(QLatin1String("--yes"))) << w.Bledy.toStdString();
    EXPECT_EQ(Sym->Stan(a, 2).WySprzet, przed);

    w = Uruchom({QStringLiteral("command"), QStringLiteral("--tcp"), Tcp(PortA), QStringLiteral("--address"), QStringLiteral("2"),
                 QStringLiteral("outputs"), QStringLiteral("EPS=off"), QStringLiteral("PSU=off"), QStringLiteral("--yes")}, Dom.path());
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // Two assignments in one command: bit 0 follows EPS and bit 1 follows PSU, and both must be
    // clear.
    EXPECT_EQ(Sym->Stan(a, 2).WySprzet & 3, 0);
    w = Uruchom({QStringLiteral("command"), QStringLiteral("--tcp"), Tcp(PortA), QStringLiteral("--address"), QStringLiteral("2"),
                 QStringLiteral("outputs"), QStringLiteral("EPS=on"), QStringLiteral("--yes")}, Dom.path());
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // The result is 1 and not 3, because switching EPS on must leave PSU off as the previous
    // command set it.
    EXPECT_EQ(Sym->Stan(a, 2).WySprzet & 3, 1);
    EXPECT_TRUE(w.Wyjscie.contains(QLatin1String("EPS on")));

    // A supply without program-switched outputs: the window shows no such buttons.
    w = Uruchom({QStringLiteral("command"), QStringLiteral("--tcp"), Tcp(PortA), QStringLiteral("--address"), QStringLiteral("1"),
                 QStringLiteral("outputs"), QStringLiteral("EPS=off"), QStringLiteral("--yes")}, Dom.path());
    EXPECT_EQ(w.Kod, 1);
    EXPECT_TRUE(w.Bledy.contains(QLatin1String("not switched by program"))) << w.Bledy.toStdString();

    // The present state is read first and the opposite requested, so a command without effect
    // cannot pass, whichever state the simulator starts with.
    const bool exto = Sym->Stan(a, 3).Exto;
    w = Uruchom({QStringLiteral("command"), QStringLiteral("--tcp"), Tcp(PortA), QStringLiteral("--address"), QStringLiteral("3"),
                 QStringLiteral("exto"), exto ? QStringLiteral("off") : QStringLiteral("on"), QStringLiteral("--yes")}, Dom.path());
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    EXPECT_EQ(Sym->Stan(a, 3).Exto, !exto);

    w = Uruchom({QStringLiteral("write"), QStringLiteral("--tcp"), Tcp(PortA), QStringLiteral("--address"), QStringLiteral("2"),
                 QStringLiteral("--holding"), QStringLiteral("0x84"), QStringLiteral("0x0007"), QStringLiteral("--yes")}, Dom.path());
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // Before this write the two lowest bits held 1, so reading 7 under the mask proves that the
    // raw value arrived.
    EXPECT_EQ(Sym->Stan(a, 2).WySprzet & 7, 7);

    w = Uruchom({QStringLiteral("command"), QStringLiteral("--tcp"), Tcp(PortA), QStringLiteral("--address"), QStringLiteral("1"),
                 QStringLiteral("battery-test"), QStringLiteral("--yes")}, Dom.path());
    EXPECT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    // Only the prefix is fixed; the outcome printed after it is left open.
    EXPECT_TRUE(w.Wyjscie.startsWith(QLatin1String("battery test: "))) << w.Wyjscie.toStdString();
}

TEST_F(CliSkrypty, TraceShowsFramesTimeOutsAndRetransmissions)
{
    // Address 9 gives no reply on this converter, so one retry leads to a first frame, a time-out
    // and a single retransmission. The 100 ms limit keeps that quick.
    const TWynik w = Uruchom({QStringLiteral("read"), QStringLiteral("--tcp"), Tcp(PortA), QStringLiteral("--address"),
                              QStringLiteral("9"), QStringLiteral("--input"), QStringLiteral("0"), QStringLiteral("2"),
                              QStringLiteral("--timeout"), QStringLiteral("100"), QStringLiteral("--retries"), QStringLiteral("1"),
                              QStringLiteral("--trace")}, Dom.path());
    EXPECT_EQ(w.Kod, 1);
    const QStringList l = w.Bledy.split(u'\n');
    // Looks for the text within any one line of stderr. The order of the trace lines is not
    // checked.
    const auto ma = [&](const QString &AT) {
        return std::any_of(l.begin(), l.end(), [&](const QString &x) { return x.contains(AT); });
    };
    // Address 9, function 4, start register 0 and count 2, the 16-bit values with the high byte
    // first. The pattern stops before the CRC, so its bytes are not compared.
    EXPECT_TRUE(ma(QStringLiteral("] -> 09 04 00 00 00 02 ")) ) << w.Bledy.toStdString();
    EXPECT_TRUE(ma(QStringLiteral("addr 9 read input 0+2"))) << w.Bledy.toStdString();
    EXPECT_TRUE(ma(QStringLiteral("!! time-out: no reply"))) << w.Bledy.toStdString();
    EXPECT_TRUE(ma(QStringLiteral("(retransmission 1)"))) << w.Bledy.toStdString();

    const TWynik dobre = Uruchom({QStringLiteral("read"), QStringLiteral("--tcp"), Tcp(PortA), QStringLiteral("--address"),
                                  QStringLiteral("1"), QStringLiteral("--input"), QStringLiteral("0"), QStringLiteral("1"),
                                  QStringLiteral("--trace")}, Dom.path());
    EXPECT_EQ(dobre.Kod, 0) << dobre.Bledy.toStdString();
    // One register was requested, hence two data bytes.
    EXPECT_TRUE(dobre.Bledy.contains(QLatin1String("reply fn 4, 2 data bytes [ok]"))) << dobre.Bledy.toStdString();
    // The data itself stays on stdout, the trace on stderr.
    EXPECT_FALSE(dobre.Wyjscie.contains(QLatin1String("->")));
}

} // namespace

namespace {

// read and status with address lists and machine-readable output; info and workspace as JSON.
TEST_F(CliSkrypty, ReadStatusInfoAndWorkspaceSpeakJsonAndCsvWithAddressLists)
{
    TWynik w = Uruchom({QStringLiteral("read"), QStringLiteral("--tcp"), Tcp(PortB), QStringLiteral("--address"),
                        QStringLiteral("1,4-5"), QStringLiteral("--input"), QStringLiteral("0x0"), QStringLiteral("2"),
                        QStringLiteral("--format"), QStringLiteral("json")}, Dom.path());
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    const QJsonArray r = QJsonDocument::fromJson(w.Wyjscie.toUtf8()).array();
    // The list "1,4-5" means addresses 1, 4 and 5, and two registers of each make six entries.
    ASSERT_EQ(r.size(), 6) << w.Wyjscie.toStdString();
    // Entries are grouped by address: 0 and 1 belong to address 1, so index 2 is register 0 of
    // address 4.
    EXPECT_EQ(r[2].toObject().value(QStringLiteral("address")).toInt(), 4);
    EXPECT_EQ(r[2].toObject().value(QStringLiteral("register")).toInt(), 0);
    // Register 0 of a QUILL: its family code 2 in bits 8..11.
    EXPECT_EQ((r[2].toObject().value(QStringLiteral("value")).toInt() >> 8) & 0xF, 2);

    // Text of a list: the address before each line.
    w = Uruchom({QStringLiteral("read"), QStringLiteral("--tcp"), Tcp(PortB), QStringLiteral("--address"), QStringLiteral("4,5"),
                 QStringLiteral("--input"), QStringLiteral("0"), QStringLiteral("1")}, Dom.path());
    ASSERT_EQ(w.Kod, 0);
    // Address, then register number, then the value, which is not compared here.
    EXPECT_TRUE(w.Wyjscie.startsWith(QLatin1String("4 0 "))) << w.Wyjscie.toStdString();

    // status: one CSV row a supply; a silent address among them gives 3 and the others still print.
    w = Uruchom({QStringLiteral("status"), QStringLiteral("--tcp"), Tcp(PortB), QStringLiteral("--address"), QStringLiteral("4,5,9"),
                 QStringLiteral("--timeout"), QStringLiteral("200"), QStringLiteral("--retries"), QStringLiteral("0"),
                 QStringLiteral("--format"), QStringLiteral("csv")}, Dom.path());
    EXPECT_EQ(w.Kod, 3) << w.Bledy.toStdString();
    const QStringList linie = w.Wyjscie.trimmed().split(u'\n');
    // The header and the rows of addresses 4 and 5. Address 9 gets no row in the output; it is
    // named on stderr, as checked below.
    ASSERT_EQ(linie.size(), 3) << w.Wyjscie.toStdString();
    const QStringList h = PolaCsv(linie[0]);
    const QStringList quill = PolaCsv(linie[1]);
    // Equal sizes are required first, because the header's positions are used below to index this
    // row.
    ASSERT_EQ(quill.size(), h.size());
    EXPECT_EQ(quill[h.indexOf(QStringLiteral("family"))], QStringLiteral("QUILL"));
    EXPECT_GT(quill[h.indexOf(QStringLiteral("battery_volts"))].toDouble(), 10.0);
    EXPECT_TRUE(w.Bledy.contains(QLatin1String("address 9"))) << w.Bledy.toStdString();

    w = Uruchom({QStringLiteral("workspace"), Obszar(), QStringLiteral("--format"), QStringLiteral("json"),
                 QStringLiteral("--code-page"), QStringLiteral("1250")}, Dom.path());
    ASSERT_EQ(w.Kod, 0) << w.Bledy.toStdString();
    const QJsonArray ws = QJsonDocument::fromJson(w.Wyjscie.toUtf8()).array();
    ASSERT_EQ(ws.size(), 4);
    EXPECT_EQ(ws[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("GARNET \"1\", wejście"));
    // The last supply added by Obszar is the one at address 5 on converter B, so its port must be
    // PortB, given as a JSON number: toInt would return 0 for a string.
    EXPECT_EQ(ws[3].toObject().value(QStringLiteral("tcp_port")).toInt(), PortB);
    EXPECT_EQ(ws[3].toObject().value(QStringLiteral("link")).toString(), QStringLiteral("tcp"));
}

} // namespace
