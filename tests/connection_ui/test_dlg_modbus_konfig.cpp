// The connection dialog as the user sees it: its controls, the two layouts, loading and
// storing the fields, the port list, and OK against a real master.
#include "DlgModbusKonfig.h"
#include "OknoModalne.h"
#include "PortySystemu.h"
#include "PortySzeregowe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "WypiszQt.h"

#include <memory>

namespace {

// Port numbers count from 0, so 2 is shown as COM3. The value 255 stands for the AUTO item.
constexpr quint8 COM3 = 2;

// Ports of the computer as the test wants them; the machine's own are never looked at.
class PortyTestowe
{
public:
    // Keeps a copy of the global port functions before replacing them, so the destructor can put
    // them back for the tests that use the real ones.
    PortyTestowe() : FStare(PortySystemu())
    {
        // Reads the member at each call, so a later Ustaw() shows up at the dialog's next probe
        // without installing the function again.
        PortySystemu().Obecne = [this]() { return Obecne; };
        // Ports from 32 up get an empty path, which lets a test reach the case where an item shows
        // the bare name.
        PortySystemu().Sciezka = [](quint8 APort) {
            return APort < 32 ? QStringLiteral("/dev/ttyS%1").arg(APort) : QString();
        };
    }
    // The installed function holds this object's address, so it must not stay behind after the
    // object is gone.
    ~PortyTestowe() { PortySystemu() = FStare; }
    void Ustaw(std::initializer_list<int> APorty)
    {
        // Each call replaces the whole set: after {0, 1, 4}, a call with {40} leaves COM41 alone.
        Obecne.reset();
        for (int p : APorty)
            Obecne.set(p);
    }
    TZbiorCom Obecne;

private:
    TPortySystemu FStare;
};

// Gives each test a dialog on its own master, with COM1 and COM5 as the computer's ports. Warnings
// and questions go to lists instead of message boxes, so FormCloseQuery() and accept() can run
// without a nested modal loop.
class DlgModbusKonfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before the dialog is built, because the dialog fills its port list during
        // construction.
        FPorty.Ustaw({0, 4});
        FDlg = std::make_unique<TDlgModbusKonfig>(&FWladca, FMaster.get());
        FDlg->Rozmowa.Ostrzezenie = [this](const QString &ATekst) { Ostrzezenia << ATekst; };
        // Tak is read when the question comes, so a test can switch between No and Yes on the same
        // dialog.
        FDlg->Rozmowa.Pytanie = [this](const QString &ATekst) {
            Pytania << ATekst;
            return Tak;
        };
        // Returns the fixture's list as it is at the time of the check; tests fill it after
        // SetUp().
        FDlg->Zasilacze = [this]() { return Zasilacze; };
    }
    void TearDown() override
    {
        // The dialog works with a plain pointer to the master, so it goes first.
        FDlg.reset();
        FMaster.reset();
    }

    QStringList NazwyPortow() const
    {
        // Collects the names without device paths: the item "COM5  (/dev/ttyS4)" comes back as
        // "COM5".
        QStringList l;
        for (int i = 0; i < FDlg->CmbPort->count(); ++i)
            l << FDlg->NazwaPozycjiPortu(i);
        return l;
    }
    void MyszNadPortem()
    {
        // The position is arbitrary; the enter event itself makes the dialog look at the ports
        // again. sendEvent() delivers it before returning, so the caller can check the result at
        // once.
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(FDlg->CmbPort, &e);
    }
    void Rozwin()
    {
        // Opening the list is the moment when a change found at the last mouse entry reaches the
        // items. It is closed straight away so that no popup stays open during the rest of the
        // test.
        FDlg->CmbPort->showPopup();
        FDlg->CmbPort->hidePopup();
    }
    // User picks item AIndeks of a combo box, as with the mouse.
    static void Wybierz(QComboBox *ACmb, int AIndeks)
    {
        // setCurrentIndex() does not emit activated(), which Qt keeps for the user's own choice,
        // so the signal is sent by hand. It is sent even when the index stays the same, as when a
        // user picks the current item again.
        ACmb->setCurrentIndex(AIndeks);
        emit ACmb->activated(AIndeks);
    }

    // Declared first, so destroyed last: the test's ports stay in place until the master and the
    // dialog are gone.
    PortyTestowe FPorty;
    QWidget FWladca;
    std::unique_ptr<TMbMaster> FMaster = std::make_unique<TMbMaster>();
    std::unique_ptr<TDlgModbusKonfig> FDlg;
    TListaZasilaczy Zasilacze;
    QStringList Ostrzezenia, Pytania;
    // The reply to the next question: true for Yes, false for No.
    bool Tak = true;
};

TEST_F(DlgModbusKonfigTest, ControlsHaveTheirCaptionsRangesStepsAndHints)
{
    TDlgModbusKonfig &d = *FDlg;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Konfiguracja połączenia"));
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(d.GrBxService->title(), QStringLiteral(" Zasilacz "));
    EXPECT_EQ(d.GrBxCOM->title(), QStringLiteral(" Połączenie "));
    EXPECT_EQ(d.EdNazwa->maxLength(), 50);

    // One row per spin box: the field, its label and caption, then minimum, maximum, step and
    // status hint.
    const struct
    {
        QSpinBox *Pole;
        QLabel *Etykieta;
        const char *Tekst;
        int Min, Max, Krok;
        const char *Podpowiedz;
    } liczby[] = {
        {d.EdAdres, d.LbAdres, "Adres:", 1, 247, 1, "Adres w sieci RS485"},
        {d.EdPodgladOkres, d.LbPodgladOkres, "Okres odświeżania podglądu [ms]:", 100, 60000, 100,
         "Okres pomiędzy komendami cyklicznymi"},
        {d.EdTcpPortKom, d.LbTcpPortKom, "Port TCP:", 1, 65535, 1, "Port TCP/IP do komunikacji"},
        {d.EdTcpPortDiag, d.LbTcpPortDiag, "Port diagnostyki:", 1, 65535, 1, "Port TCP/IP do diagnostyki"},
        {d.EdTimeOut, d.LbTimeOut, "Czas na odpowiedź [ms]:", 100, 60000, 100,
         "Czas oczekiwania na odpowiedź urządzenia"},
        {d.EdPrzerwa, d.LbPrzerwa, "Przerwa między transm. [ms]:", 0, 500, 5, "Czas zwłoki przed nadaniem komendy"},
        {d.EdRetrans, d.LbRetrans, "Liczba retransmisji:", 0, 10, 1,
         "Liczba powtórzeń transmisji (bez transmisji początkowej)"},
    };
    for (const auto &l : liczby) {
        SCOPED_TRACE(l.Tekst);
        // The captions and hints hold Polish letters, so they are read as UTF-8; Latin-1 would
        // split each of those letters into two wrong characters.
        EXPECT_EQ(l.Etykieta->text(), QString::fromUtf8(l.Tekst));
        EXPECT_EQ(l.Pole->minimum(), l.Min);
        EXPECT_EQ(l.Pole->maximum(), l.Max);
        EXPECT_EQ(l.Pole->singleStep(), l.Krok);
        EXPECT_EQ(l.Pole->statusTip(), QString::fromUtf8(l.Podpowiedz));
        EXPECT_TRUE(l.Pole->toolTip().isEmpty()) << "long hints only";
    }
    EXPECT_EQ(d.LbNazwa->text(), QStringLiteral("Nazwa:"));
    EXPECT_EQ(d.LbTyp->text(), QStringLiteral("Typ:"));
    EXPECT_EQ(d.LbPort->text(), QStringLiteral("Port:"));
    EXPECT_EQ(d.LbTcpAdres->text(), QStringLiteral("Adres TCP:"));
    EXPECT_EQ(d.LbBaud->text(), QStringLiteral("Szybkość transmisji:"));
    EXPECT_EQ(d.LbParity->text(), QStringLiteral("Kontrola parzystości:"));
    EXPECT_EQ(d.CmbPort->statusTip(), QStringLiteral("Numer portu COM"));
    EXPECT_EQ(d.EdTcpAdres->statusTip(), QStringLiteral("Nazwa domeny lub adres IP"));

    auto pozycje = [](QComboBox *ACmb) {
        QStringList l;
        for (int i = 0; i < ACmb->count(); ++i)
            l << ACmb->itemText(i);
        return l;
    };
    // The order of items matters as well as their texts: type 0 is the serial link and 1 the TCP
    // one, the first rate is stored as 0, and the parity index is itself the stored value.
    EXPECT_EQ(pozycje(d.CmbTyp), (QStringList{"Modbus RTU", "Modbus RTU - TCP/IP"}));
    EXPECT_EQ(pozycje(d.CmbBaud), (QStringList{"AUTO", "9600", "19200", "38400", "57600", "115200"}));
    EXPECT_EQ(pozycje(d.CmbParity), (QStringList{"brak", "nieparzyst.", "parzystość"}));
    EXPECT_EQ(d.BtnOK->text(), QStringLiteral("OK"));
    EXPECT_TRUE(d.BtnOK->isDefault());
    EXPECT_EQ(d.BtnAnuluj->text(), QStringLiteral("Anuluj"));
}

TEST_F(DlgModbusKonfigTest, ANewDialogHoldsTheValuesOfANewSupply)
{
    const TDlgModbusKonfig &d = *FDlg;
    EXPECT_EQ(d.NazwaUrzadzenia, QString());
    EXPECT_EQ(d.Adres, 1);
    EXPECT_EQ(d.Typ, tlMbRtuCom);
    EXPECT_EQ(d.PodgladOkres, 1000u);
    // The serial default; picking the TCP type by hand raises it to 1000.
    EXPECT_EQ(d.TimeOut, 200u);
    EXPECT_EQ(d.Przerwa, 0u);
    EXPECT_EQ(d.Powtorz, 3);
    // Port 255 and, below, rate 0 are the stored forms of AUTO. Parity 2 is the third item of its
    // list.
    EXPECT_EQ(d.Port, 255);
    EXPECT_EQ(d.Parity, 2);
    EXPECT_EQ(d.BaudRate, 0u);
    EXPECT_EQ(d.TcpAdres, QStringLiteral("192.168.1.100"));
    EXPECT_EQ(d.TcpPortKom, 2101);
    EXPECT_EQ(d.TcpPortDiag, 2023);
}

TEST_F(DlgModbusKonfigTest, LoadsAndStoresEveryField)
{
    TDlgModbusKonfig &d = *FDlg;
    // Each value set here differs from a new dialog's default, so a field that WczytajPola()
    // skipped would show up as a mismatch.
    d.NazwaUrzadzenia = QStringLiteral("Rozdzielnia 2");
    d.Adres = 17;
    d.PodgladOkres = 2500;
    d.Port = 4;
    d.Parity = 1;
    d.BaudRate = 38400;
    d.TimeOut = 300;
    d.Przerwa = 25;
    d.Powtorz = 6;
    d.TcpAdres = QStringLiteral("10.1.2.3");
    d.TcpPortKom = 4001;
    d.TcpPortDiag = 4002;
    // Copies the members into the controls; ZapiszPola() further down goes the other way. Between
    // the two calls, a change on one side does not reach the other.
    d.WczytajPola();
    EXPECT_EQ(d.EdNazwa->text(), QStringLiteral("Rozdzielnia 2"));
    EXPECT_EQ(d.EdAdres->value(), 17);
    EXPECT_EQ(d.EdPodgladOkres->value(), 2500);
    EXPECT_EQ(d.CmbTyp->currentIndex(), 0);
    // Compared by name, since the index depends on which ports are present: port 4 is COM5, the
    // third item here.
    EXPECT_EQ(d.NazwaPozycjiPortu(d.CmbPort->currentIndex()), QStringLiteral("COM5"));
    EXPECT_EQ(d.CmbBaud->currentText(), QStringLiteral("38400"));
    EXPECT_EQ(d.CmbParity->currentIndex(), 1);
    EXPECT_EQ(d.EdTimeOut->value(), 300);
    EXPECT_EQ(d.EdPrzerwa->value(), 25);
    EXPECT_EQ(d.EdRetrans->value(), 6);
    EXPECT_EQ(d.EdTcpAdres->text(), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(d.EdTcpPortKom->value(), 4001);
    EXPECT_EQ(d.EdTcpPortDiag->value(), 4002);

    // The name and the TCP address both get stray spaces, because the two are stored by different
    // rules.
    d.EdNazwa->setText(QStringLiteral("  Rozdzielnia 3 "));
    d.EdAdres->setValue(18);
    // Item 0 is AUTO in the port list and in the rate list, stored as 255 and 0.
    d.CmbPort->setCurrentIndex(0);
    d.CmbBaud->setCurrentIndex(0);
    d.CmbParity->setCurrentIndex(0);
    d.EdTcpAdres->setText(QStringLiteral(" 10.1.2.4"));
    d.ZapiszPola();
    EXPECT_EQ(d.NazwaUrzadzenia, QStringLiteral("Rozdzielnia 3")) << "trimmed";
    EXPECT_EQ(d.Adres, 18);
    EXPECT_EQ(d.Port, 255);
    EXPECT_EQ(d.BaudRate, 0u);
    EXPECT_EQ(d.Parity, 0);
    EXPECT_EQ(d.TcpAdres, QStringLiteral(" 10.1.2.4")) << "as typed";
}

TEST_F(DlgModbusKonfigTest, ARateWithoutItemLeavesTheSelectionAndAPortWithoutItemSelectsNone)
{
    TDlgModbusKonfig &d = *FDlg;
    // Item 2 is 19200, a selection that loading the unlisted rate 4800 must leave alone.
    d.CmbBaud->setCurrentIndex(2);
    d.BaudRate = 4800;
    d.Port = 100; // COM101: neither present nor live
    d.WczytajPola();
    EXPECT_EQ(d.CmbBaud->currentText(), QStringLiteral("19200"));
    EXPECT_EQ(d.CmbPort->currentIndex(), -1);
    // The two fields part ways here: the rate box still has a selection, so 19200 replaces 4800,
    // while the port box has none to store.
    d.ZapiszPola();
    EXPECT_EQ(d.Port, 100) << "no item selected: the port stays";
    EXPECT_EQ(d.BaudRate, 19200u);
}

TEST_F(DlgModbusKonfigTest, TheTypeSwitchesTheFieldsAndOnlyTheUsersChangeSetsTheTimeOut)
{
    TDlgModbusKonfig &d = *FDlg;
    // isVisible() is false for every child of a hidden window, so the layout can be checked only
    // while the dialog is shown.
    d.show();
    auto seryjne = [&d]() {
        return d.LbPort->isVisible() && d.CmbPort->isVisible() && d.LbBaud->isVisible() && d.CmbBaud->isVisible()
               && d.LbParity->isVisible() && d.CmbParity->isVisible();
    };
    auto tcp = [&d]() {
        return d.LbTcpAdres->isVisible() && d.EdTcpAdres->isVisible() && d.LbTcpPortKom->isVisible()
               && d.EdTcpPortKom->isVisible();
    };
    // ATcp names the layout in use; the function checks that the input fields of the other one are
    // hidden.
    auto zadne = [&d](bool ATcp) {
        return ATcp ? !d.CmbPort->isVisible() && !d.CmbBaud->isVisible() && !d.CmbParity->isVisible()
                    : !d.EdTcpAdres->isVisible() && !d.EdTcpPortKom->isVisible();
    };
    EXPECT_TRUE(seryjne());
    EXPECT_TRUE(zadne(false));
    EXPECT_FALSE(d.EdTcpPortDiag->isVisible());

    // 700 is the default of neither type, so a time-out set by the change of type can't be
    // mistaken for the old value.
    d.EdTimeOut->setValue(700);
    Wybierz(d.CmbTyp, 1);
    EXPECT_TRUE(tcp());
    EXPECT_TRUE(zadne(true));
    EXPECT_FALSE(d.EdTcpPortDiag->isVisible());
    EXPECT_EQ(d.EdTimeOut->value(), 1000);
    // Picking the same type again changes nothing.
    d.EdTimeOut->setValue(1500);
    // activated() comes again with the same index, so the dialog has to compare with the type it
    // had before rather than act on each signal.
    Wybierz(d.CmbTyp, 1);
    EXPECT_EQ(d.EdTimeOut->value(), 1500);
    Wybierz(d.CmbTyp, 0);
    EXPECT_TRUE(seryjne());
    EXPECT_EQ(d.EdTimeOut->value(), 200);
    d.hide();

    // Shown for a TCP device: the layout follows, the time-out does not.
    d.Typ = tlMbRtuTcp;
    // Differs from the 1000 that a user's switch to TCP would set. No WczytajPola() call follows:
    // showing the dialog loads the fields.
    d.TimeOut = 3000;
    d.show();
    EXPECT_TRUE(tcp());
    EXPECT_TRUE(zadne(true));
    EXPECT_EQ(d.EdTimeOut->value(), 3000);
    d.hide();
}

TEST_F(DlgModbusKonfigTest, PortListShowsDevicePathsAndFollowsTheProbe)
{
    TDlgModbusKonfig &d = *FDlg;
    // AUTO heads the list and is there whatever ports exist, so the first real port has index 1.
    EXPECT_EQ(NazwyPortow(), (QStringList{"AUTO", "COM1", "COM5"}));
    EXPECT_EQ(d.CmbPort->itemText(0), QStringLiteral("AUTO"));
    EXPECT_EQ(d.CmbPort->itemText(1), QStringLiteral("COM1  (/dev/ttyS0)"));
    EXPECT_EQ(d.CmbPort->itemText(2), QStringLiteral("COM5  (/dev/ttyS4)"));

    // COM5 is item 2 now and item 4 after COM2 and COM3 join the list, so the selection has to be
    // carried over by port and not by index.
    d.CmbPort->setCurrentIndex(2);
    // A live link holds COM3, and COM2 appears: found on mouse entry, listed at the drop-down.
    FMaster->UtworzLacze(COM3, 2, 0, 200, nullptr);
    // COM3 is left out of the probed set on purpose: it can get into the list only through the
    // master's link.
    FPorty.Ustaw({0, 1, 4});
    MyszNadPortem();
    EXPECT_EQ(NazwyPortow(), (QStringList{"AUTO", "COM1", "COM5"})) << "not rebuilt before the drop-down";
    Rozwin();
    EXPECT_EQ(NazwyPortow(), (QStringList{"AUTO", "COM1", "COM2", "COM3", "COM5"}));
    EXPECT_EQ(d.NazwaPozycjiPortu(d.CmbPort->currentIndex()), QStringLiteral("COM5")) << "selection kept";

    // Nothing changed: the list is not rebuilt (a rebuild would lose a selection made meanwhile).
    d.CmbPort->setCurrentIndex(3);
    // The probe finds the same ports as before, so opening the list must leave item 3 selected.
    MyszNadPortem();
    Rozwin();
    EXPECT_EQ(d.NazwaPozycjiPortu(d.CmbPort->currentIndex()), QStringLiteral("COM3"));

    // Port 40 has no path by the test's rule: its name alone.
    FPorty.Ustaw({40});
    MyszNadPortem();
    Rozwin();
    // COM1 and COM5 are gone with the probed set, while the link the master still holds keeps COM3
    // listed.
    EXPECT_EQ(NazwyPortow(), (QStringList{"AUTO", "COM3", "COM41"}));
    EXPECT_EQ(d.CmbPort->itemText(2), QStringLiteral("COM41"));
}

// A plain TEST without the fixture, so PortySystemu() still has the program's own functions, which
// read the serial layer's map.
TEST(DlgModbusKonfigPorty, TheRealListComesFromTheSerialLayersMapWithoutOpeningAnything)
{
    // One map serves the whole process, so the test starts by clearing its overrides and ends by
    // restoring the default rule.
    auto &mapa = TPortySzeregowe::Instancja();
    mapa.UsunNadpisania();
    mapa.SetRegulaDomyslna(false); // never the machine's own ports
    mapa.UstawNadpisanie(6, QStringLiteral("/dev/null"));        // a character device: present
    mapa.UstawNadpisanie(7, QStringLiteral("/nonexistent/tty")); // missing: not listed
    EXPECT_TRUE(PortySystemu().Obecne().test(6));
    EXPECT_FALSE(PortySystemu().Obecne().test(7));
    EXPECT_EQ(PortySystemu().Sciezka(6), QStringLiteral("/dev/null"));
    {
        // The inner block destroys the dialog and its master before the map is changed back.
        TMbMaster master;
        TDlgModbusKonfig d(nullptr, &master);
        // AUTO and one port: number 6, shown as COM7. Number 7 has an override but no device
        // behind it.
        ASSERT_EQ(d.CmbPort->count(), 2);
        EXPECT_EQ(d.CmbPort->itemText(1), QStringLiteral("COM7  (/dev/null)"));
    }
    mapa.UsunNadpisania();
    mapa.SetRegulaDomyslna(true);
}

TEST_F(DlgModbusKonfigTest, OkCreatesTheLinkAndClosesCancelLeavesTheFields)
{
    TDlgModbusKonfig &d = *FDlg;
    d.NazwaUrzadzenia = QStringLiteral("Nowy");
    d.Port = 4;
    d.BaudRate = 9600;
    // exec() does not return until the dialog closes, so the click is queued beforehand and runs
    // once the dialog's own event loop has started.
    QTimer::singleShot(0, &d, [&d]() { QTest::mouseClick(d.BtnOK, Qt::LeftButton); });
    ASSERT_EQ(d.exec(), QDialog::Accepted);
    ASSERT_NE(d.Lacze(), nullptr);
    // The same pointer from the master shows that OK registered the link there under port 4, where
    // other supplies can find it.
    EXPECT_EQ(d.Lacze(), FMaster->TakieLacze(4));
    EXPECT_EQ(d.OstatniWynik(), ModbusKonfig::wsUtworzono);

    // Runs the same dialog again. The typed name stays in the edit field, since only OK copies the
    // fields to the members.
    QTimer::singleShot(0, &d, [&d]() {
        d.EdNazwa->setText(QStringLiteral("Inny"));
        QTest::mouseClick(d.BtnAnuluj, Qt::LeftButton);
    });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_EQ(d.NazwaUrzadzenia, QStringLiteral("Nowy"));
}

TEST_F(DlgModbusKonfigTest, AClashKeepsTheDialogOpenWithTheFocusOnTheName)
{
    TDlgModbusKonfig &d = *FDlg;
    // A row holds the supply's window, name, link and address. With no link given, the name is the
    // only thing that can clash.
    Zasilacze = {{nullptr, QStringLiteral("Nowy"), nullptr, 1}};
    d.NazwaUrzadzenia = QStringLiteral("Nowy");
    bool otwarty = false;
    // Both clicks happen inside one exec(): the refused one must leave its loop running, and the
    // second one, with a free name, ends it.
    QTimer::singleShot(0, &d, [&]() {
        QTest::mouseClick(d.BtnOK, Qt::LeftButton);
        otwarty = d.isVisible();
        EXPECT_EQ(d.focusWidget(), d.EdNazwa);
        d.EdNazwa->setText(QStringLiteral("Nowy 2"));
        QTest::mouseClick(d.BtnOK, Qt::LeftButton);
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(otwarty);
    // Comparing the whole list also proves that the second click brought no further warning.
    EXPECT_EQ(Ostrzezenia, QStringList{QStringLiteral("Istnieje już zasilacz o nazwie \"Nowy\".")});
    EXPECT_EQ(d.NazwaUrzadzenia, QStringLiteral("Nowy 2"));
}

TEST_F(DlgModbusKonfigTest, TheClashWarningIsTheWarningBox)
{
    // The dialog's own message boxes, answered as the user would.
    auto d = std::make_unique<TDlgModbusKonfig>(&FWladca, FMaster.get());
    // This dialog keeps its own Rozmowa functions instead of the fixture's recording ones, so a
    // real message box opens.
    d->Zasilacze = []() { return TListaZasilaczy{{nullptr, QStringLiteral("A"), nullptr, 1}}; };
    d->NazwaUrzadzenia = QStringLiteral("A");
    QString tekst;
    QMessageBox::Icon ikona = QMessageBox::NoIcon;
    // The outer timer runs in the dialog's loop. It queues the inner one before calling accept(),
    // because accept() blocks while the warning is open; the inner timer then fires in the box's
    // loop and finds it as the active modal window.
    QTimer::singleShot(0, d.get(), [&]() {
        QTimer::singleShot(0, d.get(), [&]() {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            tekst = box->text();
            ikona = box->icon();
            box->accept();
            // The clash leaves the dialog open after the box closes, so it is rejected here;
            // otherwise exec() below would not return.
            QTimer::singleShot(0, d.get(), [&]() { d->reject(); });
        });
        d->accept();
    });
    d->exec();
    EXPECT_EQ(tekst, QStringLiteral("Istnieje już zasilacz o nazwie \"A\"."));
    EXPECT_EQ(ikona, QMessageBox::Warning);
}

TEST_F(DlgModbusKonfigTest, LockedModeOfTheSupplyWindowAsksBeforeChangingTheSharedLink)
{
    // A serial supply on COM3, edited from its window: its link runs at 19200, even parity.
    TMbLaczeCom *com3 = FMaster->UtworzLacze(COM3, 2, 19200, 200, nullptr);
    // The link's retries, time-out and parity match what the dialog gets below, so a later
    // question can name the rate alone.
    com3->SetPowtorz(3);
    QWidget oknoZasilacza;
    // The first field of a row only identifies a window, so the address of any object will do for
    // the second supply.
    int inneOkno = 0;
    Zasilacze = {{&oknoZasilacza, QStringLiteral("Szafa 1"), com3, 4}, {&inneOkno, QStringLiteral("Szafa 2"), com3, 5}};
    // The owner is the window in the first row. That is how the dialog knows this supply's own
    // entry, whose name and address are no clash.
    TDlgModbusKonfig d(&oknoZasilacza, FMaster.get());
    // Shares the fixture's recording functions and supply list, so this second dialog's questions
    // land in Pytania and get Tak as the answer.
    d.Rozmowa = FDlg->Rozmowa;
    d.Zasilacze = FDlg->Zasilacze;
    d.ZablokujPolaczenie();
    // What identifies the link (type, port, TCP address and port) is locked; rate and parity stay
    // open because they can change on a live link.
    EXPECT_FALSE(d.CmbTyp->isEnabled());
    EXPECT_FALSE(d.CmbPort->isEnabled());
    EXPECT_FALSE(d.EdTcpAdres->isEnabled());
    EXPECT_FALSE(d.EdTcpPortKom->isEnabled());
    EXPECT_TRUE(d.CmbBaud->isEnabled());
    EXPECT_TRUE(d.CmbParity->isEnabled());

    d.NazwaUrzadzenia = QStringLiteral("Szafa 1");
    d.Adres = 4;
    d.Port = COM3;
    d.Parity = 2;
    d.BaudRate = 19200;
    d.TimeOut = 200;
    d.Powtorz = 3;
    d.TcpAdres.clear();

    // Unchanged: closes at once.
    d.WczytajPola();
    EXPECT_EQ(d.NazwaPozycjiPortu(d.CmbPort->currentIndex()), QStringLiteral("COM3")) << "the live link's port is listed";
    // Runs the check made on OK without exec(): true means the dialog may close.
    ASSERT_TRUE(d.FormCloseQuery());
    EXPECT_TRUE(Pytania.isEmpty());

    // Another rate: the question names only the rate; No keeps the dialog open.
    d.CmbBaud->setCurrentText(QStringLiteral("57600"));
    Tak = false;
    EXPECT_FALSE(d.FormCloseQuery());
    // Has to stop the test on failure, since the next line takes element 0.
    ASSERT_EQ(Pytania.size(), 1);
    EXPECT_EQ(Pytania[0], QStringLiteral("Parametry: szybkość transmisji\r\n"
                                         "są różne od dotychczasowych dla połączenia COM3.\r\n"
                                         "Zmienić parametry połączenia?"));
    // After No the link must be untouched, although the dialog already shows 57600.
    EXPECT_EQ(com3->BaudRate(), 19200u);
    Tak = true;
    EXPECT_TRUE(d.FormCloseQuery());
    EXPECT_EQ(com3->BaudRate(), 57600u) << "Yes changes the link for both supplies";

    // The other supply's address on the same link is refused.
    d.EdAdres->setValue(5);
    EXPECT_FALSE(d.FormCloseQuery());
    // value(0) gives an empty string if there was no warning, so a failure shows as a mismatch and
    // not as an access outside the list.
    EXPECT_EQ(Ostrzezenia.value(0), QStringLiteral("Istnieje już zasilacz o adresie 5 podłączony do COM3."));
}

TEST_F(DlgModbusKonfigTest, TheSharedLinkQuestionIsTheYesNoBox)
{
    TMbLaczeCom *com3 = FMaster->UtworzLacze(COM3, 2, 19200, 200, nullptr);
    com3->SetPowtorz(3);
    auto d = std::make_unique<TDlgModbusKonfig>(&FWladca, FMaster.get());
    // The other settings keep their defaults, which equal the link's: parity 2, time-out 200 and 3
    // retries. Only 9600 against 19200 is left to ask about.
    d->NazwaUrzadzenia = QStringLiteral("Nowy");
    d->Port = COM3;
    d->BaudRate = 9600;
    QStringList teksty;
    // No keeps the dialog open, Yes changes the link and closes it.
    PrzyPudelku([&](QMessageBox *ABox) {
        teksty << ABox->text();
        ABox->button(QMessageBox::No)->click();
        // Each PrzyPudelku() call answers one box, so the second box needs a call of its own, made
        // before the accept() that opens it.
        PrzyPudelku([&](QMessageBox *ABox2) {
            teksty << ABox2->text();
            ABox2->button(QMessageBox::Yes)->click();
        });
        // Queued and not called directly, so the first box's handler can return before the second
        // question opens.
        QTimer::singleShot(0, d.get(), [&]() { d->accept(); });
    });
    // Queued before exec(), so the first question comes up while the dialog is running modally.
    QTimer::singleShot(0, d.get(), [&]() { d->accept(); });
    EXPECT_EQ(d->exec(), QDialog::Accepted);
    ASSERT_EQ(teksty.size(), 2);
    EXPECT_EQ(teksty[0], QStringLiteral("Parametry: szybkość transmisji\r\n"
                                        "są różne od dotychczasowych dla połączenia COM3.\r\n"
                                        "Zmienić parametry połączenia?"));
    EXPECT_EQ(com3->BaudRate(), 9600u);
    // The dialog takes over the link that already exists on COM3, with its rate changed, instead
    // of making a second one for the same port.
    EXPECT_EQ(d->Lacze(), com3);
}

// Renders both layouts of the dialog into the build tree for a look.
TEST_F(DlgModbusKonfigTest, RendersBothLayouts)
{
    // The test program's main() fills this variable when the environment leaves it empty.
    const QString katalog = qEnvironmentVariable("VANTREL_BINARY_DIR") + QStringLiteral("/connection_ui");
    QDir().mkpath(katalog);
    TDlgModbusKonfig &d = *FDlg;
    d.NazwaUrzadzenia = QStringLiteral("Rozdzielnia główna");
    d.Port = 4;
    d.show();
    // Lets pending layout and paint events run, so the picture shows the finished layout.
    QApplication::processEvents();
    const QImage com = d.grab().toImage();
    EXPECT_TRUE(com.save(katalog + QStringLiteral("/dlg_modbus_konfig_com.png")));
    d.hide();
    // The new type reaches the controls at the next show(), hence the hide and show around each
    // change.
    d.Typ = tlMbRtuTcp;
    d.TimeOut = 1000;
    d.show();
    QApplication::processEvents();
    const QImage tcp = d.grab().toImage();
    EXPECT_TRUE(tcp.save(katalog + QStringLiteral("/dlg_modbus_konfig_tcp.png")));
    d.hide();
    // The supply window's editing mode.
    d.ZablokujPolaczenie();
    d.Typ = tlMbRtuCom;
    d.show();
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(katalog + QStringLiteral("/dlg_modbus_konfig_zablokowany.png")));
    d.hide();
    // Lower bounds only, because the exact size depends on the fonts and style of the machine.
    EXPECT_GE(com.width(), 294);
    EXPECT_GE(com.height(), 377);
}

} // namespace
