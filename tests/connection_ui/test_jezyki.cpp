// The dialog and the status window in the other languages: captions follow a language switch,
// the computed texts come out in the active language.
#include "DlgModbusKonfig.h"
#include "Jezyki.h"
#include "OknoModbusInfo.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "WypiszQt.h"

using namespace ModbusKonfig;

namespace {

// Switches the active language through the shared TJezyki::Instancja() and compares what the
// dialog, the message builders and the status window then show. The language belongs to the whole
// process, not to one test, so TearDown puts Polish back after each test here, even when an ASSERT
// ends it early. Windows built before a switch must follow it, while those built after it must
// come up wide enough for their texts.
class PolaczenieJezyki : public ::testing::Test
{
protected:
    void TearDown() override { TJezyki::Instancja().UstawAktywny(jzPolski); }
};

TEST_F(PolaczenieJezyki, EveryLanguageHasTheDomain)
{
    // Numbers run up to and including LiczbaJezykow, and 1 is not checked. The streamed n tells
    // which language failed.
    for (int n = 2; n <= LiczbaJezykow; ++n)
        EXPECT_TRUE(TJezyki::Instancja().DomenyJezyka(n).contains(QStringLiteral("polaczenie"))) << n;
}

TEST_F(PolaczenieJezyki, EnglishCaptionsAndMessages)
{
    TMbMaster master;
    TDlgModbusKonfig d(nullptr, &master);
    // Chosen before the switch, so the later check for "odd" proves that the selected entry keeps
    // its place while its caption changes.
    d.CmbParity->setCurrentIndex(1);
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzAngielski));
    // Events posted by the switch are delivered here, before the captions are read.
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Connection Settings"));
    EXPECT_EQ(d.GrBxService->title(), QStringLiteral(" Power Supply "));
    EXPECT_EQ(d.GrBxCOM->title(), QStringLiteral(" Connection "));
    EXPECT_EQ(d.LbPodgladOkres->text(), QStringLiteral("Refreshing Period of View [ms]:"));
    EXPECT_EQ(d.LbBaud->text(), QStringLiteral("Baud Rate:"));
    EXPECT_EQ(d.LbRetrans->text(), QStringLiteral("Number of Retransmission:"));
    EXPECT_EQ(d.CmbParity->currentText(), QStringLiteral("odd")) << "the choice survives the re-captioning";
    EXPECT_EQ(d.BtnAnuluj->text(), QStringLiteral("Cancel"));

    TMbLaczeCom *com3 = master.UtworzLacze(2, 2, 19200, 200, nullptr);
    com3->SetPowtorz(3);
    TPolaKonfig p;
    p.Port = 2;
    p.BaudRate = 9600;
    p.Parity = 0;
    // Just the differing settings are listed, parity ahead of baud rate: the link was made with 2
    // and 19200, the form asks for 0 and 9600.
    EXPECT_EQ(TekstPytania(RozneParametry(p, *com3), QStringLiteral("COM3")),
              QStringLiteral("Settings: parity, baud rate\r\nare different from existing for connection COM3.\r\n"
                             "Change connection settings?"));
    EXPECT_EQ(TekstKolizjiAdresu(5, QStringLiteral("COM3")),
              QStringLiteral("There is already a power supply with address 5 connected to COM3."));
    EXPECT_EQ(TekstKolizjiNazwy(QStringLiteral("X")), QStringLiteral("There is already a power supply named \"X\"."));

    TOknoModbusInfo o;
    EXPECT_EQ(o.windowTitle(), QStringLiteral("Connection status"));
    o.Pokaz(0, 0, QString(), QString(), QString(), tiUrzadzenie);
    EXPECT_EQ(o.LbInfo->text(), QStringLiteral("Attempt to restore of connection (1) ..."));
    EXPECT_EQ(o.BtnPrzerwij->text(), QStringLiteral("Cancel"));
    o.Zestawilem();
    EXPECT_EQ(o.LbInfo->text(), QStringLiteral("Connection has been restored."));

    // Both windows are still alive here. The window's line must come back in Polish as the
    // recovery text, so it has to follow the state and not keep the English string.
    ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(jzPolski));
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Konfiguracja połączenia"));
    EXPECT_EQ(o.LbInfo->text(), QStringLiteral("Połączenie zostało przywrócone."));
    EXPECT_EQ(o.BtnPrzerwij->text(), QStringLiteral("Anuluj"));
}

TEST_F(PolaczenieJezyki, LongerLanguagesWidenTheWindowsRatherThanCutTheirTexts)
{
    const QString katalog = qEnvironmentVariable("VANTREL_BINARY_DIR") + QStringLiteral("/connection_ui");
    QDir().mkpath(katalog);
    TMbMaster master;
    for (const char *kod : {"de", "el", "ru"}) {
        // Stays 0 when the table has no entry for kod, and the streamed code then names the
        // language if the switch fails.
        int numer = 0;
        for (const TJezyk &j : TabelaJezykow())
            if (QLatin1String(j.Kod) == QLatin1String(kod))
                numer = j.Numer;
        ASSERT_TRUE(TJezyki::Instancja().UstawAktywny(numer)) << kod;
        TDlgModbusKonfig d(nullptr, &master);
        d.show();
        QApplication::processEvents();
        // Widths mean something once the dialog has been shown and its layout has run. Hidden
        // labels are skipped, as they take no room in the layout.
        for (QLabel *l : d.findChildren<QLabel *>()) {
            if (l->isVisible()) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << kod << " " << l->text().toStdString();
            }
        }
        d.grab().save(katalog + QStringLiteral("/dlg_modbus_konfig_%1.png").arg(QLatin1String(kod)));
        d.hide();

        TOknoModbusInfo o;
        o.Pokaz(0, 0, QString(), QString(), QString(), tiUrzadzenie);
        QApplication::processEvents();
        EXPECT_GE(o.LbPorada->width(), o.LbPorada->sizeHint().width()) << kod;
        EXPECT_GE(o.LbInfo->width(), o.LbInfo->sizeHint().width()) << kod;
        o.grab().save(katalog + QStringLiteral("/okno_modbus_info_%1.png").arg(QLatin1String(kod)));
    }
}

} // namespace
