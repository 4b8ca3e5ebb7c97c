// The connection dialog's port list names the adapter behind a number by its stable
// /dev/serial/by-id name, where the system has one.
#include "DlgModbusKonfig.h"
#include "PortySystemu.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include "WypiszQt.h"

namespace {

// Replaces the process-wide PortySystemu functions with fixed ports, paths and stable names, then
// builds the dialog and compares the text and tooltip of each item. A stable name is added to the
// text without its directory and given in full as the tooltip, unless the path already is that
// name.
constexpr char KFtdi[] = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0";

TEST(PortyStale, TheListShowsTheStableNameBesideTheDevice)
{
    // A copy, not a reference: the functions are replaced below and the saved ones put back at the
    // end, so that other tests see the real system again.
    const TPortySystemu stare = PortySystemu();
    TZbiorCom obecne;
    for (int p : {0, 32, 33, 64})
        obecne.set(p);
    PortySystemu().Obecne = [obecne] { return obecne; };
    PortySystemu().Sciezka = [](quint8 APort) -> QString {
        switch (APort) {
        case 0: return QStringLiteral("/dev/ttyS0");
        case 32: return QStringLiteral("/dev/ttyUSB0");
        case 33: return QString::fromLatin1(KFtdi); // an override that already is the stable name
        case 64: return QStringLiteral("/dev/ttyACM0");
        default: return QString();
        }
    };
    PortySystemu().StaleNazwy = [] {
        return QMap<quint8, QString>{{32, QString::fromLatin1(KFtdi)},
                                     {33, QString::fromLatin1(KFtdi)},
                                     {64, QStringLiteral("/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00")}};
    };
    {
        // The inner block destroys the dialog and then the master while the replaced functions are
        // still in place.
        TMbMaster master;
        TDlgModbusKonfig d(nullptr, &master);
        struct Pozycja
        {
            QString Tekst, Podpowiedz;
        } oczekiwane[] = {
            {QStringLiteral("AUTO"), QString()},
            {QStringLiteral("COM1  (/dev/ttyS0)"), QString()},
            {QStringLiteral("COM33  (/dev/ttyUSB0, usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0)"), QString::fromLatin1(KFtdi)},
            {QStringLiteral("COM34  (") + QString::fromLatin1(KFtdi) + QLatin1Char(')'), QString::fromLatin1(KFtdi)},
            {QStringLiteral("COM65  (/dev/ttyACM0, usb-Silicon_Labs_CP2102-if00)"),
             QStringLiteral("/dev/serial/by-id/usb-Silicon_Labs_CP2102-if00")},
        };
        // An assertion, because the loop uses the item index on the expected table as well.
        ASSERT_EQ(d.CmbPort->count(), int(std::size(oczekiwane)));
        for (int i = 0; i < d.CmbPort->count(); ++i) {
            EXPECT_EQ(d.CmbPort->itemText(i), oczekiwane[i].Tekst) << i;
            EXPECT_EQ(d.CmbPort->itemData(i, Qt::ToolTipRole).toString(), oczekiwane[i].Podpowiedz) << i;
        }
        // Item data carries the bare name, so the longer display text never has to be parsed back.
        EXPECT_EQ(d.CmbPort->itemData(2).toString(), QStringLiteral("COM33")) << "the number is what is stored";
    }
    PortySystemu() = stare;
}

} // namespace
