// Data safety of every file the program writes: the workspace settings file (.vtl), the
// registration file (.dat), the CSV export (alone and as the window's Save as CSV) and the
// files vantrel-cli writes (convert, download). A save that fails half way (a write error, a
// full disk, a read-only folder) leaves the previous file byte for byte and says why; a damaged
// or cut file is refused with the program's message and gives nothing beyond its last sound record.
#include "Csv.h"
#include "LiczCrc.h"
#include "PlikRejestracji.h"
#include "PlikUstawien.h"
#include "Pobieranie.h"
#include "TabeleHistorii.h"
#include "Wykresy.h"

#ifdef VANTREL_CLI_EXE
#include "Symulator.h"
#endif

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>

namespace {

QByteArray Czytaj(const QString &APlik)
{
    QFile f(APlik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Zapisz(const QString &APlik, const QByteArray &ABajty)
{
    QFile f(APlik);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(ABajty) == ABajty.size();
}

// ---- the two formats behind one face

struct TFormat
{
    const char *Nazwa;
    QString Rozszerzenie;
    std::function<QString(const QString &APlik, int ARozmiar)> Zapis; // empty = saved
};

Ustawienia::TZasilaczUstawien Zasilacz(int AI)
{
    Ustawienia::TZasilaczUstawien z;
    z.Nazwa = QStringLiteral("Zasilacz %1").arg(AI);
    z.Adres = quint8(1 + AI % 247);
    z.TypLacza = Ustawienia::KLaczeTcp;
    z.TcpAdres = QStringLiteral("10.0.0.%1").arg(AI % 250);
    z.Grupa = QStringLiteral("Rozdzielnia");
    return z;
}

QString ZapiszVtl(const QString &APlik, int ARozmiar)
{
    QVector<Ustawienia::TZasilaczUstawien> z;
    for (int i = 0; i < ARozmiar; ++i)
        z << Zasilacz(i);
    const auto w = Ustawienia::ZapiszUstawienia(APlik, Ustawienia::TNaglowekUstawien{}, z, TStronaKodowa::cp1250);
    return w.Ok ? QString() : (w.Blad.isEmpty() ? QStringLiteral("?") : w.Blad);
}

TZbiorRejestracji ZbiorWzorcowy()
{
    const TZawartoscPliku z = CzytajRejestracje(qEnvironmentVariable("VANTREL_SOURCE_DIR")
                                                + QStringLiteral("/fuzz/corpus/plik_rejestracji/rej-1-registration.dat"));
    return z.Zbior;
}

QString ZapiszDat(const QString &APlik, int ARozmiar)
{
    TZbiorRejestracji z = ZbiorWzorcowy();
    const TTablicaRej dane = z.Komorki.mid(1);
    while (z.Komorki.size() < ARozmiar)
        z.Komorki += dane;
    const TWynikPliku w = ZapiszRejestracje(APlik, z);
    return w.Ok() ? QString() : (w.Komunikat.isEmpty() ? QStringLiteral("?") : w.Komunikat);
}

// A registration file of about ARozmiar cells in a folder of its own (made before any fault is
// set up: the first call of every case is the fault-free save).
QString ZrodloDat(int ARozmiar)
{
    static QTemporaryDir Katalog;
    const QString Plik = Katalog.filePath(QStringLiteral("zrodlo-%1.dat").arg(ARozmiar));
    if (!QFile::exists(Plik)) {
        for (int r : {3, 20, 200, 400})
            EXPECT_EQ(ZapiszDat(Katalog.filePath(QStringLiteral("zrodlo-%1.dat").arg(r)), r), QString());
    }
    return Plik;
}

QString ZapiszCsvTekst(const QString &APlik, int ARozmiar)
{
    QString Tekst = QStringLiteral("Grupa:;\"Hala\";\r\nZasilacz:;\"Z\";\r\n");
    for (int i = 0; i < ARozmiar; ++i)
        Tekst += QStringLiteral("2026-03-01 08:%1:00;13,80;0,25;\r\n").arg(i % 60, 2, 10, QLatin1Char('0'));
    const TWynikPliku w = ZapiszCsv(APlik, Tekst);
    return w.Ok() ? QString() : (w.Komunikat.isEmpty() ? QStringLiteral("?") : w.Komunikat);
}

// The window's Save as CSV: a loaded registration file, saved under a .csv name.
QString ZapiszCsvOkna(const QString &APlik, int ARozmiar)
{
    const QString Zrodlo = ZrodloDat(ARozmiar);
    TTabeleHistorii Tabele;
    TPobieracz Pobieracz{nullptr, &Tabele};
    TDaneWykresow Wykresy{&Tabele};
    TPlikRejestracji Pliki{&Pobieracz, &Tabele, &Wykresy};
    if (!Pliki.Wczytaj(Zrodlo).Ok())
        return QStringLiteral("source not loaded");
    const TWynikPliku w = Pliki.Zapisz(APlik, zkWykresy);
    return w.Ok() ? QString() : (w.Komunikat.isEmpty() ? QStringLiteral("?") : w.Komunikat);
}

#ifdef VANTREL_CLI_EXE
// vantrel-cli as a user runs it; a failure is exit status 1 with a reason on stderr.
QString Cli(const QStringList &AArgumenty)
{
    QProcess P;
    P.start(QStringLiteral(VANTREL_CLI_EXE), AArgumenty);
    P.closeWriteChannel();
    if (!P.waitForFinished(60000))
        return QStringLiteral("hung");
    const QString Bledy = QString::fromUtf8(P.readAllStandardError());
    if (P.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("crashed: ") + Bledy;
    if (P.exitCode() == 0)
        return QString();
    EXPECT_EQ(P.exitCode(), 1) << Bledy.toStdString();
    EXPECT_TRUE(Bledy.contains(QStringLiteral("cannot write")) || Bledy.contains(QStringLiteral("Zapis pliku"))
                || Bledy.contains(QStringLiteral("Otwarcie pliku")))
        << Bledy.toStdString();
    return Bledy.isEmpty() ? QStringLiteral("?") : Bledy;
}

QString ZapiszConvert(const QString &APlik, int ARozmiar)
{
    return Cli({QStringLiteral("convert"), ZrodloDat(ARozmiar), QStringLiteral("-o"), APlik});
}

// A download from the simulator: the supply's own history for small saves, the whole event
// history (2048 records, 70 kB) for the large ones.
std::unique_ptr<TSymulator> &SymulatorPobierania()
{
    static std::unique_ptr<TSymulator> Sim;
    return Sim;
}

QString ZapiszDownload(const QString &APlik, int ARozmiar)
{
    static quint16 Port = 0;
    auto &Sim = SymulatorPobierania();
    if (!Sim) {
        Sim = std::make_unique<TSymulator>(TSymKonfig::Demo());
        Port = Sim->StartTcp(0, 0);
    }
    const quint8 Adres = Sim->Konfig().Linie.value(0).Zasilacze.value(0).Adres;
    if (Port == 0)
        return QStringLiteral("no simulator");
    return Cli({QStringLiteral("download"), ARozmiar <= 20 ? QStringLiteral("supply-history") : QStringLiteral("events"),
                QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:%1").arg(Port), QStringLiteral("--address"),
                QString::number(Adres), QStringLiteral("-o"), APlik});
}
#endif

const TFormat KFormaty[] = {
    {"vtl", QStringLiteral(".vtl"), ZapiszVtl},
    {"dat", QStringLiteral(".dat"), ZapiszDat},
    {"csv", QStringLiteral(".csv"), ZapiszCsvTekst},
    {"window_csv", QStringLiteral(".csv"), ZapiszCsvOkna},
#ifdef VANTREL_CLI_EXE
    {"cli_convert", QStringLiteral(".csv"), ZapiszConvert},
    {"cli_download", QStringLiteral(".dat"), ZapiszDownload},
#endif
};

// ---- the faults

enum class TUsterka { BladZapisu, PelnyDysk, TylkoDoOdczytu };

// A small tmpfs of our own (root only; the test is skipped elsewhere).
class TMaleDysk
{
public:
    bool Zamontuj(int AKb)
    {
        if (!FKatalog.isValid())
            return false;
        const QByteArray opcje = "size=" + QByteArray::number(AKb) + "k";
        FZamontowany = mount("tmpfs", qPrintable(FKatalog.path()), "tmpfs", 0, opcje.constData()) == 0;
        FOpcje = opcje;
        return FZamontowany;
    }
    bool TylkoOdczyt(bool ATak)
    {
        return mount("tmpfs", qPrintable(FKatalog.path()), "tmpfs", MS_REMOUNT | (ATak ? MS_RDONLY : 0),
                     FOpcje.constData())
               == 0;
    }
    QString Sciezka() const { return FKatalog.path(); }
    ~TMaleDysk()
    {
        if (FZamontowany)
            umount2(qPrintable(FKatalog.path()), MNT_DETACH);
    }

private:
    QTemporaryDir FKatalog;
    QByteArray FOpcje;
    bool FZamontowany = false;
};

struct TPrzypadek
{
    const TFormat *Format;
    TUsterka Usterka;
    std::string Nazwa;
};

class ZapisZUsterka : public ::testing::TestWithParam<TPrzypadek>
{
protected:
#ifdef VANTREL_CLI_EXE
    static void TearDownTestSuite() { SymulatorPobierania().reset(); }
#endif
};

TEST_P(ZapisZUsterka, LeavesThePreviousFileByteIdenticalAndSaysWhy)
{
    const TFormat &f = *GetParam().Format;
    TMaleDysk dysk;
    // The write error needs no disk of its own; the other two do.
    if (!dysk.Zamontuj(64) && GetParam().Usterka != TUsterka::BladZapisu)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString plik = dysk.Sciezka() + QStringLiteral("/obiekt") + f.Rozszerzenie;
    ASSERT_EQ(f.Zapis(plik, 3), QString());
    const QByteArray przed = Czytaj(plik);
    ASSERT_FALSE(przed.isEmpty());

    QString blad;
    switch (GetParam().Usterka) {
    case TUsterka::BladZapisu: {
        // The write fails part way: the process may not write files past 4 kB.
        struct rlimit stary {};
        getrlimit(RLIMIT_FSIZE, &stary);
        const auto sygnal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit maly = stary;
        maly.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
        blad = f.Zapis(plik, 200);
        setrlimit(RLIMIT_FSIZE, &stary);
        std::signal(SIGXFSZ, sygnal);
        break;
    }
    case TUsterka::PelnyDysk: {
        // Nearly all of the 64 kB taken by another file.
        ASSERT_TRUE(Zapisz(dysk.Sciezka() + QStringLiteral("/inny"), QByteArray(56 * 1024, 'x')));
        blad = f.Zapis(plik, 400);
        break;
    }
    case TUsterka::TylkoDoOdczytu:
        ASSERT_TRUE(dysk.TylkoOdczyt(true));
        blad = f.Zapis(plik, 20);
        ASSERT_TRUE(dysk.TylkoOdczyt(false));
        break;
    }
    EXPECT_FALSE(blad.isEmpty()) << "a failed save was reported as done";
    EXPECT_EQ(Czytaj(plik), przed) << "the previous file changed";
    // Nothing of the failed attempt stays beside it.
    const QStringList zostalo = QDir(dysk.Sciezka()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &n : zostalo)
        EXPECT_TRUE(n == QFileInfo(plik).fileName() || n == QStringLiteral("inny")) << n.toStdString();
    // And once the fault is gone the same save works.
    QFile::remove(dysk.Sciezka() + QStringLiteral("/inny"));
    EXPECT_EQ(f.Zapis(plik, 20), QString());
}

// The case's name alone: the default printer dumps the object's bytes, pointers included,
// into the test's name.
void PrintTo(const TPrzypadek &AP, std::ostream *AS)
{
    *AS << AP.Nazwa;
}

std::vector<TPrzypadek> Przypadki()
{
    std::vector<TPrzypadek> p;
    for (const TFormat &f : KFormaty) {
        p.push_back({&f, TUsterka::BladZapisu, std::string(f.Nazwa) + "_WriteError"});
        p.push_back({&f, TUsterka::PelnyDysk, std::string(f.Nazwa) + "_DiskFull"});
        p.push_back({&f, TUsterka::TylkoDoOdczytu, std::string(f.Nazwa) + "_ReadOnlyFolder"});
    }
    return p;
}

INSTANTIATE_TEST_SUITE_P(Pliki, ZapisZUsterka, ::testing::ValuesIn(Przypadki()),
                         [](const auto &AInfo) { return AInfo.param.Nazwa; });

// ---- damaged and cut files

TEST(UszkodzonyPlikUstawien, DamagedRecordIsReportedAndNothingAfterItIsLoaded)
{
    QTemporaryDir k;
    const QString plik = k.filePath(QStringLiteral("obiekt.vtl"));
    ASSERT_EQ(ZapiszVtl(plik, 5), QString());
    const QByteArray dobry = Czytaj(plik);
    ASSERT_EQ(dobry.size(), 6 * Ustawienia::KRozmiarRekordu);

    struct TUszkodzenie
    {
        const char *Opis;
        std::function<QByteArray(QByteArray)> Zmien;
        bool Uszkodzony;
        int Zasilacze;
    };
    const TUszkodzenie przypadki[] = {
        {"a byte of the third supply changed", [](QByteArray b) { b[3 * 227 + 10] = char(b[3 * 227 + 10] ^ 0x40); return b; }, true, 2},
        {"the header's check word broken", [](QByteArray b) { b[225] = char(b[225] ^ 1); return b; }, true, 0},
        {"cut in the middle of the fourth supply", [](QByteArray b) { return b.left(4 * 227 + 100); }, false, 3},
        {"a name length byte far past its field", [](QByteArray b) {
             b[227 + 1] = char(250); // a length above the 50 characters, check word made right
             const quint16 c = LiczCrc(reinterpret_cast<const quint8 *>(b.constData()) + 227, 225);
             b[227 + 225] = char(c & 0xFF);
             b[227 + 226] = char(c >> 8);
             return b;
         }, false, 5},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.Opis);
        ASSERT_TRUE(Zapisz(plik, p.Zmien(dobry)));
        const auto w = Ustawienia::WczytajUstawienia(plik, TStronaKodowa::cp1250);
        EXPECT_TRUE(w.Otwarty);
        EXPECT_EQ(w.Uszkodzony, p.Uszkodzony);
        ASSERT_EQ(w.Zasilacze.size(), p.Zasilacze);
        for (int i = 0; i < w.Zasilacze.size(); ++i)
            EXPECT_LE(w.Zasilacze[i].Nazwa.size(), Ustawienia::KDlugoscNazwy);
    }
}

class TUrzadzenieBezLinii : public TUrzadzeniePobierania
{
public:
    void ReadInputRegisters(quint16, quint16, TMbOdpowiedz) override {}
    void OdczytPamieci(quint16, TMbOdpowiedz) override {}
    void OdczytPamieci3x(quint16, TMbOdpowiedz) override {}
    void OdczytHistorii(TMbOdpowiedz) override {}
    quint8 Adres() const override { return 1; }
    quint16 TcpPort() const override { return 0; }
    QString TcpAdres() const override { return {}; }
};

TEST(UszkodzonyPlikRejestracji, RefusedWithTheMessageAndNothingPastTheDamage)
{
    QTemporaryDir k;
    const QString plik = k.filePath(QStringLiteral("rej.dat"));
    ASSERT_EQ(ZapiszDat(plik, 30), QString());
    const QByteArray dobry = Czytaj(plik);
    const int komorek = int(dobry.size() / RozmiarRej);
    ASSERT_GT(komorek, 20);

    struct TUszkodzenie
    {
        const char *Opis;
        QByteArray Bajty;
        TBladPliku Blad;
        int Wiersze; // rows the table shows after the load
    };
    QByteArray zlaKomorka = dobry;
    zlaKomorka[10 * RozmiarRej + 7] = char(zlaKomorka[10 * RozmiarRej + 7] ^ 0x10);
    QByteArray zlyNaglowek = dobry;
    zlyNaglowek[5] = char(zlyNaglowek[5] ^ 0x01);
    const TUszkodzenie przypadki[] = {
        {"a byte of the tenth data cell changed", zlaKomorka, TBladPliku::Uszkodzony, 9},
        {"the header broken", zlyNaglowek, TBladPliku::Format, 0},
        {"shorter than one cell", dobry.left(RozmiarRej - 1), TBladPliku::Odczyt, 0},
        {"not a registration file at all", QByteArray(20 * RozmiarRej, 'A'), TBladPliku::Format, 0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.Opis);
        ASSERT_TRUE(Zapisz(plik, p.Bajty));
        TUrzadzenieBezLinii urz;
        TTabeleHistorii tabele;
        TPobieracz pobieracz(&urz, &tabele);
        TPlikRejestracji pliki(&pobieracz, &tabele, nullptr);
        const TWynikPliku w = pliki.Wczytaj(plik);
        EXPECT_EQ(w.Blad, p.Blad);
        EXPECT_EQ(w.Komunikat, KomunikatPliku(p.Blad, plik));
        EXPECT_FALSE(w.Komunikat.isEmpty());
        EXPECT_EQ(tabele.MtWykresy()->IloscWierszy(), p.Wiersze);
        // The cells taken in are the sound ones before the damage (the array keeps the file's
        // length past them).
        for (int i = 0; i <= p.Wiersze && i < pobieracz.Komorki(TRodzajZbioru::Wykresy).size(); ++i)
            EXPECT_TRUE(pobieracz.Komorki(TRodzajZbioru::Wykresy)[i].CrcPoprawne()) << "cell " << i;
        EXPECT_TRUE(pobieracz.Zbior(TRodzajZbioru::Wykresy).Zasilacz.isEmpty()) << "names of a refused file were taken";
    }
}

} // namespace
