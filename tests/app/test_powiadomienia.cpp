// Desktop notifications on a private session bus of their own (a dbus-daemon started by the
// test) with a small notification catcher standing in for the desktop's service: a supply
// entering trouble or going silent is announced once, naming it and the reason; a click leads
// back to it; switched off, or with no service on the bus, nothing is shown.
#include "CzekajAz.h"
#include "OknoModalne.h"
#include "DlgPreferencje.h"
#include "FormProgramMM.h"
#include "Jezyki.h"
#include "Powiadomienia.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using TestWspolne::CzekajAz;

namespace {

struct TPowiadomienie
{
    QString Aplikacja, Tytul, Tresc;
    QStringList Akcje;
};

class TLapacz : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QList<TPowiadomienie> Zlapane;
public slots:
    uint Notify(const QString &AApp, uint, const QString &, const QString &ATytul, const QString &ATresc,
                const QStringList &AAkcje, const QVariantMap &, int)
    {
        Zlapane.append({AApp, ATytul, ATresc, AAkcje});
        return uint(Zlapane.size() + 40);
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
};

class Powiadomienia : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TJezyki::Instancja().UstawAktywny(jzPolski);
        const QString demon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        ASSERT_FALSE(demon.isEmpty()) << "dbus-daemon (package dbus) is needed";
        Demon.start(demon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        ASSERT_TRUE(Demon.waitForStarted(10000));
        ASSERT_TRUE(CzekajAz([&] { return Demon.canReadLine(); }, 10000));
        Adres = QString::fromUtf8(Demon.readLine()).trimmed();
        ASSERT_FALSE(Adres.isEmpty());
    }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        QDBusConnection::disconnectFromBus(QStringLiteral("pulpit"));
        Demon.terminate();
        Demon.waitForFinished(5000);
    }
    QDBusConnection Polacz(const QString &ANazwa) { return QDBusConnection::connectToBus(Adres, ANazwa); }
    void Usluga()
    {
        QDBusConnection pulpit = Polacz(QStringLiteral("pulpit"));
        ASSERT_TRUE(pulpit.isConnected());
        ASSERT_TRUE(pulpit.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &Lapacz,
                                          QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(pulpit.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }
    QProcess Demon;
    QString Adres;
    TLapacz Lapacz;
};

TEST_F(Powiadomienia, TroubleAndSilenceAreAnnouncedOnceAndLeadBackToTheSupply)
{
    Usluga();
    TPowiadomienia p(Polacz(QStringLiteral("program")));
    int a = 0, b = 0;
    const void *klikniety = nullptr;
    p.OnKlikniecie = [&](const void *AK) { klikniety = AK; };

    // Coming live is no news; trouble is, once while it lasts.
    p.Stan(&a, QStringLiteral("Hala 1"), TStanFloty::Nieaktualne, {});
    p.Stan(&a, QStringLiteral("Hala 1"), TStanFloty::Ok, {});
    p.Stan(&b, QStringLiteral("Hala 2"), TStanFloty::Ok, {});
    p.Stan(&a, QStringLiteral("Hala 1"), TStanFloty::Problem, QStringLiteral("brak zasilania sieciowego"));
    p.Stan(&a, QStringLiteral("Hala 1"), TStanFloty::Problem, QStringLiteral("brak zasilania sieciowego"));
    ASSERT_TRUE(CzekajAz([&] { return Lapacz.Zlapane.size() == 1; }, 10000));
    EXPECT_EQ(Lapacz.Zlapane[0].Aplikacja, QStringLiteral("Vantrel"));
    EXPECT_EQ(Lapacz.Zlapane[0].Tytul, QStringLiteral("Hala 1: problem"));
    EXPECT_EQ(Lapacz.Zlapane[0].Tresc, QStringLiteral("brak zasilania sieciowego"));
    EXPECT_EQ(Lapacz.Zlapane[0].Akcje.first(), QStringLiteral("default"));
    // Then it goes silent: a second notification.
    p.Stan(&a, QStringLiteral("Hala 1"), TStanFloty::Nieaktualne, {});
    // The other one stops answering.
    p.Stan(&b, QStringLiteral("Hala 2"), TStanFloty::Nieaktualne, {});
    ASSERT_TRUE(CzekajAz([&] { return Lapacz.Zlapane.size() == 3; }, 10000));
    EXPECT_EQ(Lapacz.Zlapane[2].Tytul, QStringLiteral("Hala 2: brak świeżych danych"));
    EXPECT_EQ(Lapacz.Zlapane[2].Tresc, QStringLiteral("Zasilacz przestał odpowiadać."));
    // Preview switched off and on again is no news either.
    p.Stan(&b, QStringLiteral("Hala 2"), TStanFloty::PodgladWyl, {});
    p.Stan(&b, QStringLiteral("Hala 2"), TStanFloty::Nieaktualne, {});
    QCoreApplication::processEvents();

    // A click on the third leads to its supply; a click elsewhere or of another kind, nowhere.
    QDBusConnection pulpit = QDBusConnection(QStringLiteral("pulpit"));
    const auto klik = [&](uint AId, const QString &AAkcja) {
        QDBusMessage s = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                    QStringLiteral("org.freedesktop.Notifications"),
                                                    QStringLiteral("ActionInvoked"));
        s << AId << AAkcja;
        ASSERT_TRUE(pulpit.send(s));
    };
    klik(43, QStringLiteral("default"));
    ASSERT_TRUE(CzekajAz([&] { return klikniety != nullptr; }, 10000));
    EXPECT_EQ(klikniety, &b);
    klikniety = nullptr;
    klik(41, QStringLiteral("inna"));
    klik(999, QStringLiteral("default"));
    // A supply removed leads nowhere any more.
    p.Zapomnij(&a);
    klik(41, QStringLiteral("default"));
    CzekajAz([] { return false; }, 300);
    EXPECT_EQ(klikniety, nullptr);
    EXPECT_EQ(Lapacz.Zlapane.size(), 3);
}

TEST_F(Powiadomienia, SwitchedOffOrWithoutAServiceNothingIsShown)
{
    // No service on the bus: the call fails quietly.
    TPowiadomienia p(Polacz(QStringLiteral("program")));
    int a = 0;
    p.Stan(&a, QStringLiteral("A"), TStanFloty::Ok, {});
    p.Stan(&a, QStringLiteral("A"), TStanFloty::Problem, {});
    EXPECT_EQ(p.Wyslane(), 1);
    CzekajAz([] { return false; }, 300);
    // Switched off (the preference), with the service there: nothing asked of it.
    Usluga();
    p.UstawWlaczone(false);
    p.Stan(&a, QStringLiteral("A"), TStanFloty::Ok, {});
    p.Stan(&a, QStringLiteral("A"), TStanFloty::Problem, {});
    CzekajAz([] { return false; }, 300);
    EXPECT_TRUE(Lapacz.Zlapane.isEmpty());
    EXPECT_EQ(p.Wyslane(), 1);
    // No bus at all.
    TPowiadomienia bez(QDBusConnection(QStringLiteral("nie-ma-takiej")));
    bez.Stan(&a, QStringLiteral("A"), TStanFloty::Ok, {});
    bez.Stan(&a, QStringLiteral("A"), TStanFloty::Problem, {});
    EXPECT_EQ(bez.Wyslane(), 0);
}

// The preferences dialog's checkbox: on by default; unchecked, no notification reaches the
// desktop and the choice is kept for the next start; checked again, they come back.
TEST_F(Powiadomienia, ThePreferencesCheckboxStopsAndResumesThem)
{
    Usluga();
    QTemporaryDir katalog;
    const QString ini = katalog.filePath(QStringLiteral("Vantrel.ini"));
    TFormProgramMM okno(ini);
    // The window's notifications on the test's bus.
    delete okno.Powiadomienia;
    okno.Powiadomienia = new TPowiadomienia(Polacz(QStringLiteral("program")), &okno);
    okno.show();
    bool domyslnie = false;
    const auto ustaw = [&](bool AWlaczone) {
        PrzyOknieModalnym([&, AWlaczone](QWidget *w) {
            auto *d = qobject_cast<TDlgPreferencje *>(w);
            ASSERT_NE(d, nullptr);
            domyslnie = d->CbPowiadomienia->isChecked();
            d->CbPowiadomienia->setChecked(AWlaczone);
            d->Przyciski->button(QDialogButtonBox::Ok)->click();
        });
        okno.MiPreferencje->trigger();
    };
    int a = 0;
    ustaw(false);
    EXPECT_TRUE(domyslnie);
    EXPECT_FALSE(okno.Powiadomienia->Wlaczone());
    okno.Powiadomienia->Stan(&a, QStringLiteral("A"), TStanFloty::Ok, {});
    okno.Powiadomienia->Stan(&a, QStringLiteral("A"), TStanFloty::Problem, QStringLiteral("bateria"));
    CzekajAz([] { return false; }, 300);
    EXPECT_TRUE(Lapacz.Zlapane.isEmpty());
    {
        QSettings s(ini, QSettings::IniFormat);
        EXPECT_EQ(s.value(QStringLiteral("Program/Powiadomienia")).toBool(), false);
    }
    // The dialog opens with the choice as it stands; on again, the next trouble is announced.
    ustaw(true);
    EXPECT_FALSE(domyslnie);
    okno.Powiadomienia->Stan(&a, QStringLiteral("A"), TStanFloty::Ok, {});
    okno.Powiadomienia->Stan(&a, QStringLiteral("A"), TStanFloty::Problem, QStringLiteral("bateria"));
    ASSERT_TRUE(CzekajAz([&] { return Lapacz.Zlapane.size() == 1; }, 10000));
    EXPECT_TRUE(Lapacz.Zlapane[0].Tytul.startsWith(QStringLiteral("A: ")));
    // Cancelled, the dialog changes nothing.
    PrzyOknieModalnym([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
    okno.MiPreferencje->trigger();
    EXPECT_TRUE(okno.Powiadomienia->Wlaczone());
    okno.close();
}

} // namespace

#include "test_powiadomienia.moc"
