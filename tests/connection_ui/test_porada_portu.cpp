// The advice beneath "Port COMn jest niedostępny": what the user can do about the device, in
// the active language, found without opening the port.
#include "Jezyki.h"
#include "OknoModbusInfo.h"
#include "PoradaPortu.h"
#include "PortySzeregowe.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "WypiszQt.h"

namespace {

class PoradaPortuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FKatalog.isValid());
        // other users must reach the files inside (the unprivileged case below)
        ::chmod(QFile::encodeName(FKatalog.path()).constData(), 0755);
        FPlik = FKatalog.filePath(QStringLiteral("ttyUSB0"));
        QFile f(FPlik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    void TearDown() override
    {
        TJezyki::Instancja().UstawAktywny(jzPolski);
        TPortySzeregowe::Instancja().UstawNadpisanie(KPort, QString());
    }

    // The advice for APath as seen by a user who may not open it: an unprivileged child when
    // the tests run as root (root may open anything), for every language 1..15.
    QStringList BezUprawnien(const QString &APath)
    {
        ::chmod(QFile::encodeName(APath).constData(), 0600);
        int rura[2];
        if (::pipe(rura) != 0)
            return {};
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(rura[0]);
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(3);
            if (::geteuid() != 0)
                ::chmod(QFile::encodeName(APath).constData(), 0);
            QByteArray wynik;
            for (int n = 1; n <= LiczbaJezykow; ++n) {
                TJezyki::Instancja().UstawAktywny(n);
                wynik += PoradaUrzadzenia(APath).toUtf8() + '\0';
            }
            const bool ok = ::write(rura[1], wynik.constData(), size_t(wynik.size())) == wynik.size();
            ::_exit(ok ? 0 : 4);
        }
        ::close(rura[1]);
        QByteArray dane;
        char bufor[4096];
        for (ssize_t n; (n = ::read(rura[0], bufor, sizeof bufor)) > 0;)
            dane.append(bufor, n);
        ::close(rura[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        QStringList teksty;
        for (const QByteArray &t : dane.split('\0'))
            if (!t.isEmpty())
                teksty << QString::fromUtf8(t);
        return teksty;
    }

    static constexpr quint8 KPort = 197; // COM198: no default rule reaches it
    QTemporaryDir FKatalog;
    QString FPlik;
};

TEST_F(PoradaPortuTest, TheDeviceDecidesTheAdvice)
{
    const QString brak = FKatalog.filePath(QStringLiteral("ttyUSB9"));
    struct Przypadek
    {
        QString Sciezka;
        QString Zawiera; // empty: no advice at all
    } przypadki[] = {
        {QString(), QStringLiteral("[Porty]")},
        {brak, brak + QStringLiteral(" nie istnieje")},
        {FPlik, QString()}, // the device is there and may be opened: the trouble is elsewhere
    };
    for (const Przypadek &p : przypadki) {
        const QString t = PoradaUrzadzenia(p.Sciezka);
        if (p.Zawiera.isEmpty()) {
            EXPECT_TRUE(t.isEmpty()) << p.Sciezka.toStdString() << ": " << t.toStdString();
        } else {
            EXPECT_TRUE(t.contains(p.Zawiera)) << p.Sciezka.toStdString() << ": " << t.toStdString();
        }
    }
}

TEST_F(PoradaPortuTest, PortNumbersGoThroughTheMap)
{
    const QString brak = FKatalog.filePath(QStringLiteral("ttyACM3"));
    TPortySzeregowe::Instancja().UstawNadpisanie(KPort, brak);
    EXPECT_TRUE(PoradaPortu(KPort).contains(brak)) << PoradaPortu(KPort).toStdString();
    TPortySzeregowe::Instancja().UstawNadpisanie(KPort, QString());
    EXPECT_TRUE(PoradaPortu(KPort).contains(QStringLiteral("[Porty]")));
    EXPECT_TRUE(PoradaPortu(255).isEmpty()) << "the automatic search has no single device";
}

TEST_F(PoradaPortuTest, AUserOutsideTheGroupIsToldTheCommandInEveryLanguage)
{
    const QStringList teksty = BezUprawnien(FPlik);
    ASSERT_EQ(teksty.size(), LiczbaJezykow);
    // the file belongs to root's group here, so the group named is the usual one
    const QString grupa = ::geteuid() == 0 ? QStringLiteral("dialout") : QString();
    for (int n = 0; n < LiczbaJezykow; ++n) {
        const QString &t = teksty[n];
        EXPECT_TRUE(t.contains(FPlik)) << n + 1 << ": " << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("sudo usermod -aG ") + grupa)) << n + 1 << ": " << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("$USER"))) << n + 1 << ": " << t.toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("%1")) || t.contains(QStringLiteral("%2"))) << n + 1 << ": " << t.toStdString();
        if (n > 0) {
            EXPECT_NE(t, teksty[0]) << "language " << n + 1 << " is not translated";
        }
    }
    EXPECT_TRUE(teksty[jzAngielski - 1].startsWith(QStringLiteral("No permission for "))) << teksty[1].toStdString();
}

TEST_F(PoradaPortuTest, TheAdviceFitsTheStatusWindowAtItsFirstShowing)
{
    TOknoModbusInfo okno;
    okno.Pokaz(100, 100, QStringLiteral("Stan połączenia"), QStringLiteral("Brak połączenia z portem COM33"),
               PoradaUrzadzenia(FKatalog.filePath(QStringLiteral("serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"))),
               tiUrzadzenie);
    ASSERT_TRUE(okno.isVisible());
    EXPECT_GE(okno.LbPorada->width(), okno.LbPorada->sizeHint().width()) << okno.width();
}

TEST_F(PoradaPortuTest, EveryLanguageHasTheDomain)
{
    for (int n = 2; n <= LiczbaJezykow; ++n)
        EXPECT_TRUE(TJezyki::Instancja().DomenyJezyka(n).contains(QStringLiteral("porada"))) << n;
}

} // namespace
