// The shipped Prometheus rules, scrape configuration and Grafana dashboard: checked by
// promtool, and every metric they name is one the monitor writes.
#include "Metryki.h"
#include "SerweryTestowe.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Holds the example files against the monitor itself: the names its renderer writes are collected
// from a made-up snapshot, and each name found in the alert rules and the dashboard must be among
// them. The rules and the scrape configuration also go through promtool where it is installed. The
// example directory is found through VANTREL_SOURCE_DIR, so the tests need that variable set.
QString Przyklady()
{
    return QDir(qEnvironmentVariable("VANTREL_SOURCE_DIR")).filePath(QStringLiteral("examples"));
}

// Every metric name a fully populated fleet exposes.
QSet<QString> Nazwy()
{
    TMigawkaMonitora m;
    // One supply for each type value from tzGARNET to tzBRISK, so that a metric written for just
    // one type is in the set as well.
    for (int t = tzGARNET; t <= tzBRISK; ++t) {
        TMigawkaZasilacza z;
        z.Nazwa = QString::number(t);
        z.Odczytany = z.Aktualne = true;
        z.WiekDanych = 1;
        z.Podglad.TypZasilacza = static_cast<TTypZasilacza>(t);
        m.Zasilacze << z;
    }
    m.Lacza << TMigawkaLacza{QStringLiteral("tcp://x:1"), {}};
    QSet<QString> w;
    // A name counts only at the start of a line and when a brace or a space follows it, so comment
    // lines beginning with # give nothing.
    const QRegularExpression re(QStringLiteral("^([a-z_]+)[{ ]"));
    for (const QByteArray &l : Metryki::Renderuj(m).split('\n')) {
        const auto dop = re.match(QString::fromUtf8(l));
        if (dop.hasMatch())
            w << dop.captured(1);
    }
    return w;
}

// Repeated names stay in the list, and text without the prefix gives an empty list, which the
// callers treat as a failure.
QStringList Uzyte(const QString &ATekst)
{
    QStringList w;
    const QRegularExpression re(QStringLiteral("\\bvantrel_[a-z_]+"));
    for (auto it = re.globalMatch(ATekst); it.hasNext();)
        w << it.next().captured(0);
    return w;
}

// EXPECT is used because ASSERT cannot stand in a function that returns a value. An unreadable
// file is reported and read as empty text.
QString Czytaj(const QString &APlik)
{
    QFile f(APlik);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << APlik.toStdString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(Przyklady, PromtoolChecksAndUnitTestsTheRulesAndTheScrapeConfig)
{
    const QString promtool = TestSerwery::Program(QStringLiteral("promtool"));
    if (promtool.isEmpty())
        GTEST_SKIP() << "promtool is not installed (scripts/deps.sh installs prometheus)";
    // The commands name their files without a path, so promtool has to run in this directory.
    const QString dir = Przyklady() + QStringLiteral("/prometheus");
    const QList<QStringList> polecenia = {
        {QStringLiteral("check"), QStringLiteral("rules"), QStringLiteral("vantrel-alerts.yml")},
        {QStringLiteral("test"), QStringLiteral("rules"), QStringLiteral("vantrel-alerts.test.yml")},
        {QStringLiteral("check"), QStringLiteral("config"), QStringLiteral("prometheus.yml")},
    };
    for (const QStringList &a : polecenia) {
        QProcess p;
        p.setWorkingDirectory(dir);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(promtool, a);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << a.join(u' ').toStdString() << "\n" << p.readAll().constData();
    }
}

TEST(Przyklady, EveryMetricNamedInRulesAndDashboardIsExported)
{
    const QSet<QString> nazwy = Nazwy();
    const QString reguly = Czytaj(Przyklady() + QStringLiteral("/prometheus/vantrel-alerts.yml"));
    // Without this check an empty or misread file would pass, as the loop below would have nothing
    // to compare.
    ASSERT_FALSE(Uzyte(reguly).isEmpty());
    for (const QString &m : Uzyte(reguly))
        EXPECT_TRUE(nazwy.contains(m)) << m.toStdString();

    const QJsonDocument d = QJsonDocument::fromJson(Czytaj(Przyklady() + QStringLiteral("/grafana/vantrel-dashboard.json")).toUtf8());
    ASSERT_TRUE(d.isObject());
    int wyrazenia = 0;
    for (const QJsonValue &panel : d.object().value(QStringLiteral("panels")).toArray())
        for (const QJsonValue &cel : panel.toObject().value(QStringLiteral("targets")).toArray()) {
            ++wyrazenia;
            const QStringList u = Uzyte(cel.toObject().value(QStringLiteral("expr")).toString());
            EXPECT_FALSE(u.isEmpty());
            for (const QString &m : u)
                EXPECT_TRUE(nazwy.contains(m)) << m.toStdString();
        }
    // Guards the loops above in the same way: a dashboard whose panels or targets were not found
    // would otherwise pass unseen.
    EXPECT_GE(wyrazenia, 8);
}
