// One application object for every test binary: logic tests need an event loop on the main
// thread (link threads hand results over to it) and get a QCoreApplication; tests with
// windows get a QApplication on the offscreen platform.
#ifdef VANTREL_TEST_GUI
#include <QApplication>
#else
#include <QCoreApplication>
#endif
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VANTREL_SOURCE_DIR"))
        qputenv("VANTREL_SOURCE_DIR", VANTREL_TEST_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("VANTREL_BINARY_DIR"))
        qputenv("VANTREL_BINARY_DIR", VANTREL_TEST_BINARY_DIR);
    // No test reaches the developer's desktop session (notifications); those that need a bus
    // start their own.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vantrel-test-bus");
#ifdef VANTREL_TEST_GUI
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
