// The demo workspace shipped for a stand-alone vantrel-sim must stay byte for byte what the
// program's own demo writer makes for the simulator's default ports.
#include "UstawieniaDemo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

Ustawienia::TDemo DemoDostarczone()
{
    Ustawienia::TDemo d;
    d.TcpPortA = 2101;
    d.TcpPortB = 2102;
    d.PortCom = 199;   // COM200, mapped onto the simulator's /tmp/vantrel-sim-C in the README
    return d;
}

QByteArray Czytaj(const QString &APlik)
{
    QFile f(APlik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DemoDostarczone, ShippedFileMatchesTheDemoWriter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString nowy = dir.filePath(QStringLiteral("demo.vtl"));
    ASSERT_TRUE(Ustawienia::ZapiszDemo(nowy, DemoDostarczone(), TStronaKodowa::cp1250).Ok);

    const QString dostarczony = qEnvironmentVariable("VANTREL_SOURCE_DIR") + QStringLiteral("/demo/vantrel-demo.vtl");
    if (qEnvironmentVariableIsSet("VANTREL_WRITE_DEMO")) {
        QFile::remove(dostarczony);
        ASSERT_TRUE(QFile::copy(nowy, dostarczony));
    }
    const QByteArray oczekiwane = Czytaj(nowy);
    ASSERT_FALSE(oczekiwane.isEmpty());
    EXPECT_EQ(Czytaj(dostarczony), oczekiwane)
        << "regenerate with VANTREL_WRITE_DEMO=1 tests/app/app_test_demo_dostarczone";
}
