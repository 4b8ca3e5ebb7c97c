// The Prometheus exposition: checked by Prometheus's own promtool, and served over real HTTP.
#include "Metryki.h"
#include "SerwerMetryk.h"
#include "SerweryTestowe.h"

#include "CzekajAz.h"

#include <QProcess>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// Fills in the same readings whatever the family, including ones a family does not measure. A
// metric missing from the output is therefore the renderer's choice and not a gap in the input.
TMigawkaZasilacza Zasilacz(const QString &AGrupa, const QString &ANazwa, TTypZasilacza ATyp, bool AAktualne)
{
    TMigawkaZasilacza z;
    z.Grupa = AGrupa;
    z.Nazwa = ANazwa;
    z.Adres = 3;
    z.Lacze = QStringLiteral("tcp://127.0.0.1:2101");
    z.Odczytany = true;
    z.Aktualne = AAktualne;
    // Fresh data are 0.4 s old and stale data 31 s; the staleness test looks for that 31.
    z.WiekDanych = AAktualne ? 0.4 : 31.0;
    z.JestLCD = true;
    z.Podglad.TypZasilacza = ATyp;
    // The type goes into the high byte and 23 into the low one: a type numbered 2 would give
    // 0x0217.
    z.Podglad.WersjaPS = 0x0100 * ATyp + 23;
    z.Podglad.WersjaLCD = 12;
    z.Podglad.WejAC = true;
    z.Podglad.AkuJest = true;
    z.Podglad.Uaku = 27.6f;
    z.Podglad.Uaux1 = 27.3f;
    z.Podglad.Iaux = 1.25f;
    z.Podglad.Ucnv = 27.8f;
    z.Podglad.Uac = 231.0f;
    // QUILL gives milliohms and the others ohms, so 120 and 0.12 are the same resistance and must
    // be exported alike.
    z.Podglad.Raku1 = ATyp == tzQUILL ? 120.0f : 0.12f;
    z.Podglad.Taku = 24.0f;
    z.Podglad.Prad = 300;
    return z;
}

// Five supplies chosen for their edge cases: a plain one, one whose names hold quotes, a backslash
// and a newline, one without a group, one gone stale and one never read. The tests below rely on
// these names, their order and their number.
TMigawkaMonitora Flota()
{
    TMigawkaMonitora m;
    m.Wersja = QStringLiteral("9.9.9");
    m.CzasStartu = 1.7e9;
    m.Zasilacze << Zasilacz(QStringLiteral("Hala A"), QStringLiteral("GARNET 1"), tzGARNET, true)
                << Zasilacz(QStringLiteral("Biuro \"Północ\" \\ 2"), QStringLiteral("linia\nbis / + #"), tzEMBER, true)
                << Zasilacz(QString(), QStringLiteral("QUILL"), tzQUILL, true)
                << Zasilacz(QStringLiteral("Hala A"), QStringLiteral("cichy"), tzEMBERa, false);
    // Odczytany and the readings keep their defaults: this supply is configured, but nothing has
    // ever been decoded from it.
    TMigawkaZasilacza nigdy;
    nigdy.Nazwa = QStringLiteral("nowy");
    nigdy.Lacze = QStringLiteral("serial:COM3");
    nigdy.Adres = 7;
    nigdy.LaczeBlad = true;
    m.Zasilacze << nigdy;
    TMigawkaLacza l;
    l.Lacze = QStringLiteral("tcp://127.0.0.1:2101");
    // The numbers agree with each other: 8 replies and 2 timeouts make 10 requests, and the
    // buckets hold 5 + 3 = 8 replies. Change them together, since the histogram test expects these
    // totals.
    l.Statystyka.Zapytania = 10;
    l.Statystyka.Odpowiedzi = 8;
    l.Statystyka.TimeOuty = 2;
    l.Statystyka.Kubelki[2] = 5;
    l.Statystyka.Kubelki[4] = 3;
    l.Statystyka.SumaUs = 123456;
    m.Lacza << l;
    return m;
}

// Matches at the start of a line, so the "# HELP" and "# TYPE" lines are left out. A prefix that
// stops before the "{" also takes in longer metric names.
QStringList Linie(const QByteArray &ATekst, const QString &APoczatek)
{
    QStringList w;
    for (const QByteArray &b : ATekst.split('\n'))
        if (b.startsWith(APoczatek.toUtf8()))
            w << QString::fromUtf8(b);
    return w;
}

} // namespace

// The awkward names go through a real parser here, which would reject a quote or a newline left
// unescaped.
TEST(Metryki, PromtoolAcceptsTheExpositionWithAwkwardNames)
{
    const QString promtool = TestSerwery::Program(QStringLiteral("promtool"));
    if (promtool.isEmpty())
        GTEST_SKIP() << "promtool is not installed (scripts/deps.sh installs prometheus)";
    const QByteArray tekst = Metryki::Renderuj(Flota());
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(promtool, {QStringLiteral("check"), QStringLiteral("metrics")});
    ASSERT_TRUE(p.waitForStarted());
    p.write(tekst);
    // promtool reads its standard input to the end; without closing the channel it would go on
    // waiting and the test would time out.
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(30000));
    const QByteArray wynik = p.readAll();
    EXPECT_EQ(p.exitCode(), 0) << wynik.constData();
    // promtool also prints advice on naming and help texts, so the output has to be empty too. The
    // merged channels bring in what it writes to standard error.
    EXPECT_TRUE(wynik.trimmed().isEmpty()) << wynik.constData();
}

TEST(Metryki, LabelsAreEscapedAndIdentifyTheSupply)
{
    const QByteArray tekst = Metryki::Renderuj(Flota());
    const QStringList u = Linie(tekst, QStringLiteral("vantrel_supply_battery_volts{"));
    // Three of the five supplies: the stale one and the one never read export no battery voltage.
    ASSERT_EQ(u.size(), 3) << tekst.constData();
    EXPECT_EQ(u[0], QStringLiteral(
        "vantrel_supply_battery_volts{group=\"Hala A\",name=\"GARNET 1\",address=\"3\",link=\"tcp://127.0.0.1:2101\"} 27.6"));
    EXPECT_TRUE(u[1].startsWith(QStringLiteral(
        "vantrel_supply_battery_volts{group=\"Biuro \\\"Północ\\\" \\\\ 2\",name=\"linia\\nbis / + #\"")))
        << u[1].toStdString();
    // The quote and the backslash each get a backslash in front, and the newline becomes a
    // backslash and the letter n, so a label stays on one line.
    EXPECT_EQ(Metryki::WartoscEtykiety(QStringLiteral("a\"b\\c\nd")), QByteArray("a\\\"b\\\\c\\nd"));
}

// An old reading must not look current in a graph, so such supplies keep only their identity,
// freshness, link error and, if ever read, data age.
TEST(Metryki, StaleAndUnreadSuppliesExportNoValuesButTheirStaleness)
{
    const QByteArray tekst = Metryki::Renderuj(Flota());
    for (const QString &nazwa : {QStringLiteral("cichy"), QStringLiteral("nowy")}) {
        const QString sel = QStringLiteral("name=\"%1\"").arg(nazwa);
        for (const QString &l : Linie(tekst, QStringLiteral("vantrel_supply_"))) {
            if (!l.contains(sel))
                continue;
            // These four prefixes are the whole list allowed; a new metric for unread supplies has
            // to be added here.
            EXPECT_TRUE(l.startsWith(QLatin1String("vantrel_supply_info")) || l.startsWith(QLatin1String("vantrel_supply_fresh"))
                        || l.startsWith(QLatin1String("vantrel_supply_link_error"))
                        || l.startsWith(QLatin1String("vantrel_supply_data_age_seconds")))
                << l.toStdString();
        }
    }
    // The loop above would also pass if no line matched, so the lines that must be present are
    // checked by their full text.
    EXPECT_TRUE(tekst.contains("vantrel_supply_fresh{group=\"Hala A\",name=\"cichy\",address=\"3\",link=\"tcp://127.0.0.1:2101\"} 0"));
    EXPECT_TRUE(tekst.contains("vantrel_supply_data_age_seconds{group=\"Hala A\",name=\"cichy\",address=\"3\",link=\"tcp://127.0.0.1:2101\"} 31"));
    EXPECT_TRUE(tekst.contains("vantrel_supply_link_error{group=\"\",name=\"nowy\",address=\"7\",link=\"serial:COM3\"} 1"));
    // Never decoded: no data age at all rather than a made-up one.
    EXPECT_FALSE(tekst.contains("vantrel_supply_data_age_seconds{group=\"\",name=\"nowy\""));
}

TEST(Metryki, ValuesFollowTheFamilyAndFlagsAreZeroOrOne)
{
    const QByteArray tekst = Metryki::Renderuj(Flota());
    // QUILL gives its resistance in milliohms; exported in ohms, both batteries.
    EXPECT_TRUE(tekst.contains("vantrel_supply_battery_resistance_ohms{group=\"\",name=\"QUILL\",address=\"3\",link=\"tcp://127.0.0.1:2101\",battery=\"1\"} 0.12"));
    EXPECT_TRUE(tekst.contains("vantrel_supply_input_volts{group=\"\",name=\"QUILL\""));
    // GARNET has no mains voltage, no battery current and no second output.
    for (const char *m : {"vantrel_supply_mains_volts", "vantrel_supply_battery_amperes", "vantrel_supply_battery_temperature_celsius"})
        EXPECT_FALSE(tekst.contains(QByteArray(m) + "{group=\"Hala A\",name=\"GARNET 1\"")) << m;
    // The same metric does appear for the EMBER supply, which shows that its name is spelt
    // correctly in the check for absence above.
    EXPECT_TRUE(tekst.contains("vantrel_supply_mains_volts{group=\"Biuro"));
    // One line is expected for each entry of Metryki::Flagi(), including flags that are off, so a
    // cleared flag is exported as 0 and does not vanish.
    const QStringList flagi = Linie(tekst, QStringLiteral("vantrel_supply_status{group=\"Hala A\",name=\"GARNET 1\""));
    EXPECT_EQ(flagi.size(), Metryki::Flagi().size());
    for (const QString &l : flagi)
        EXPECT_TRUE(l.endsWith(QLatin1String(" 0")) || l.endsWith(QLatin1String(" 1"))) << l.toStdString();
    // Follows from WejAC being set in the sample supply.
    EXPECT_TRUE(tekst.contains("vantrel_supply_status{group=\"Hala A\",name=\"GARNET 1\",address=\"3\",link=\"tcp://127.0.0.1:2101\",flag=\"mains\"} 1"));
    EXPECT_TRUE(tekst.contains("vantrel_supply_info{group=\"Hala A\",name=\"GARNET 1\",address=\"3\",link=\"tcp://127.0.0.1:2101\",family=\"GARNET\""));
}

// The link has 5 replies in bucket 2 and 3 in bucket 4. Each exported bucket includes those before
// it: 0 at index 1, 5 at index 2, 8 at index 4 and still 8 at the end. The two timeouts are
// counted apart and do not enter the histogram.
TEST(Metryki, LinkHistogramIsCumulative)
{
    const QByteArray tekst = Metryki::Renderuj(Flota());
    const QStringList b = Linie(tekst, QStringLiteral("vantrel_link_reply_duration_seconds_bucket"));
    // One more line than there are bounds, for the closing "+Inf" bucket.
    ASSERT_EQ(b.size(), int(TStatystykaLacza::KGraniceUs.size()) + 1);
    EXPECT_TRUE(b[1].endsWith(QLatin1String(" 0")));
    EXPECT_TRUE(b[2].endsWith(QLatin1String(" 5")));
    EXPECT_TRUE(b[4].endsWith(QLatin1String(" 8")));
    EXPECT_TRUE(b.last().contains(QLatin1String("le=\"+Inf\"")));
    EXPECT_TRUE(b.last().endsWith(QLatin1String(" 8")));
    EXPECT_TRUE(tekst.contains("vantrel_link_reply_duration_seconds_count{link=\"tcp://127.0.0.1:2101\"} 8"));
    EXPECT_TRUE(tekst.contains("vantrel_link_timeouts_total{link=\"tcp://127.0.0.1:2101\"} 2"));
}

TEST(SerwerMetryk, AddressesAreReadAsTheUserMeansThem)
{
    struct TPrzypadek { const char *Tekst; bool Ok; const char *Adres; quint16 Port; };
    // A port alone, with or without the colon, means loopback. An IPv6 address needs brackets,
    // since in "::1:9847" the port cannot be told from the address. Host names other than
    // localhost are refused, and so are a port above 65535 and an empty one.
    const TPrzypadek przypadki[] = {
        {"9847", true, "127.0.0.1", 9847},
        {":9847", true, "127.0.0.1", 9847},
        {"0.0.0.0:9847", true, "0.0.0.0", 9847},
        {"localhost:1", true, "127.0.0.1", 1},
        {"[::1]:9847", true, "::1", 9847},
        {"::1:9847", false, "", 0},
        {"host.example:9847", false, "", 0},
        {"127.0.0.1:70000", false, "", 0},
        {"127.0.0.1:", false, "", 0},
    };
    for (const TPrzypadek &p : przypadki) {
        QHostAddress a;
        quint16 port = 0;
        QString blad;
        EXPECT_EQ(TSerwerMetryk::ParsujAdres(QString::fromLatin1(p.Tekst), a, port, &blad), p.Ok) << p.Tekst;
        // The address and port are compared only after success; a refusal has to come with a
        // message for the user instead.
        if (p.Ok) {
            EXPECT_EQ(a, QHostAddress(QString::fromLatin1(p.Adres))) << p.Tekst;
            EXPECT_EQ(port, p.Port) << p.Tekst;
        } else {
            EXPECT_FALSE(blad.isEmpty()) << p.Tekst;
        }
    }
}

TEST(SerwerMetryk, ServesMetricsOverHttpAndSaysWhenThePortIsTaken)
{
    // Counts how often the server asks for a snapshot: one request must take exactly one, and
    // listening alone none.
    int migawki = 0;
    TSerwerMetryk serwer([&] {
        ++migawki;
        return Flota();
    });
    QString blad;
    // Port 0 lets the system choose, and the port really taken is returned; 0 as the result means
    // failure.
    const quint16 port = serwer.Slucha(QHostAddress::LocalHost, 0, &blad);
    ASSERT_NE(port, 0) << blad.toStdString();

    QTcpSocket k;
    k.connectToHost(QHostAddress::LocalHost, port);
    // The server lives in this same thread, so the test waits with CzekajAz, which lets events
    // run, and not with the socket's blocking calls.
    ASSERT_TRUE(TestWspolne::CzekajAz([&] { return k.state() == QAbstractSocket::ConnectedState; }));
    k.write("GET /metrics HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
    QByteArray odp;
    // The answer may arrive in pieces, so they are gathered until the connection closes or the
    // last metric needed has come.
    ASSERT_TRUE(TestWspolne::CzekajAz([&] {
        odp += k.readAll();
        return k.state() == QAbstractSocket::UnconnectedState || odp.contains("vantrel_link_reply_duration_seconds_count");
    }, 10000));
    EXPECT_TRUE(odp.startsWith("HTTP/1.1 200")) << odp.left(200).constData();
    // The content type by which Prometheus recognises its text format.
    EXPECT_TRUE(odp.contains("text/plain; version=0.0.4")) << odp.left(400).constData();
    EXPECT_TRUE(odp.contains("vantrel_build_info{version=\"9.9.9\"} 1"));
    EXPECT_EQ(migawki, 1);

    // The first server is still listening, so the second must fail on that port, return 0 and name
    // both the port and the reason.
    TSerwerMetryk drugi([] { return TMigawkaMonitora{}; });
    QString blad2;
    EXPECT_EQ(drugi.Slucha(QHostAddress::LocalHost, port, &blad2), 0);
    EXPECT_TRUE(blad2.contains(QString::number(port))) << blad2.toStdString();
    EXPECT_TRUE(blad2.contains(QLatin1String("in use"), Qt::CaseInsensitive)) << blad2.toStdString();
}
