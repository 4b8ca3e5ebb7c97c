// A registration file (.dat) as a user may open any file: the inspection read and the load
// into a window's tables, charts' rows and download arrays.
//
// An input that ends with "SIZ" and three bytes N (little-endian) gives a file of N bytes
// (the rest left as a hole), so that the size bound is reached without megabytes of input:
// a file above the bound must be refused unread.
#include "PlikRejestracji.h"
#include "TabeleHistorii.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

#include <cstddef>
#include <cstdint>

namespace {
QString PlikRoboczy()
{
    static int argc = 1;
    static char nazwa[] = "fuzz_plik_rejestracji";
    static char *argv[] = {nazwa, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    (void)app;
    static const QString plik =
        QDir::temp().filePath(QStringLiteral("vantrel-fuzz-%1.dat").arg(QCoreApplication::applicationPid()));
    return plik;
}

class TNieTestowe
{
public:
    TUrzadzeniePobierania *Urz() { return &FUrz; }

private:
    class TUrz : public TUrzadzeniePobierania
    {
    public:
        void ReadInputRegisters(quint16, quint16, TMbOdpowiedz) override {}
        void OdczytPamieci(quint16, TMbOdpowiedz) override {}
        void OdczytPamieci3x(quint16, TMbOdpowiedz) override {}
        void OdczytHistorii(TMbOdpowiedz) override {}
        quint8 Adres() const override { return 1; }
        quint16 TcpPort() const override { return 0; }
        QString TcpAdres() const override { return {}; }
    } FUrz;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *AData, size_t ASize)
{
    const QString plik = PlikRoboczy();
    {
        QFile f(plik);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        qint64 n = qint64(ASize);
        qint64 rozmiar = -1;
        if (ASize >= 6 && std::memcmp(AData + ASize - 6, "SIZ", 3) == 0) {
            n -= 6;
            rozmiar = AData[ASize - 3] | (qint64(AData[ASize - 2]) << 8) | (qint64(AData[ASize - 1]) << 16);
        }
        f.write(reinterpret_cast<const char *>(AData), n);
        if (rozmiar >= 0)
            f.resize(rozmiar);
    }
    const qint64 rozmiarPliku = QFileInfo(plik).size();
    const TZawartoscPliku z = CzytajRejestracje(plik);
    if (rozmiarPliku > KMaksRozmiarPliku && z.Wynik.Blad != TBladPliku::Format)
        __builtin_trap(); // an oversized file was read
    if (z.Wynik.Ok() && z.Zbior.Komorki.size() > z.KomorekPliku)
        __builtin_trap(); // more cells than the file holds

    TNieTestowe urz;
    TTabeleHistorii tabele;
    TPobieracz pobieracz(urz.Urz(), &tabele);
    TPlikRejestracji wczytanie(&pobieracz, &tabele, nullptr);
    TRodzajZbioru rodzaj = TRodzajZbioru::Brak;
    wczytanie.Wczytaj(plik, &rodzaj);
    // A second file into the same window, as a user opens one after another.
    wczytanie.Wczytaj(plik, &rodzaj);
    return 0;
}
