// vantrel-cli scan: which addresses of one line answer, and what they are.
#include "PolaczenieCli.h"
#include "Polecenia.h"
#include "StatusPodgladu.h"
#include "Wyjscie.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace {

struct TZnaleziony
{
    quint8 Adres = 0;
    quint32 Predkosc = 0;   // serial, else 0
    quint16 Slowo0 = 0;
    bool Panel = false;
    quint16 WersjaPanelu = 0;
};

// One read of register 0; true with its word when the address answered with it.
bool Identyfikuj(TMbUrzadzenie *AU, int AMs, quint16 &ASlowo)
{
    QEventLoop petla;
    bool jest = false;
    bool koniec = false;
    auto zakoncz = [&] {
        koniec = true;
        petla.quit();
    };
    AU->OnErrTimeout = [&](TMbUrzadzenie *) { zakoncz(); };
    AU->OnErrDane = [&](TMbUrzadzenie *) { zakoncz(); };
    AU->OnErrException = [&](TMbLacze *, const QString &) { zakoncz(); };
    AU->ReadInputRegisters(0, 1, [&](const TIdBytes &r) {
        if (r.size() >= 5 && !(quint8(r[1]) & 0x80)) {
            ASlowo = quint16((quint8(r[3]) << 8) | quint8(r[4]));
            jest = true;
        }
        zakoncz();
    });
    QTimer::singleShot(AMs, &petla, [&] { zakoncz(); });
    if (!koniec)
        petla.exec();
    AU->OnErrTimeout = nullptr;
    AU->OnErrDane = nullptr;
    AU->OnErrException = nullptr;
    return jest;
}

int PolecenieScan(const QStringList &AArgumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Asks every address of --range on one line for its identification and lists each one that\n"
        "answers: family, variant, firmware and whether a panel is fitted. The time-out per address is\n"
        "short (default 100 ms serial, 200 ms TCP, no retransmission), so a whole line at 19200 bit/s takes\n"
        "well under a minute. With --baud auto on a serial line every rate is scanned in turn."));
    TPolaczenieCli::DodajOpcje(p);
    DodajOpcjeFormatu(p);
    p.addOption({QStringLiteral("range"), QStringLiteral("Addresses to ask, e.g. 1-247 (default) or 1,3,5-9."),
                 QStringLiteral("LIST")});
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;
    QString blad;
    TFormat format;
    if (!OdczytajFormat(p, format, blad))
        return BladUzycia(AArgumenty, blad);
    QVector<quint8> adresy;
    {
        QCommandLineParser zakres;
        zakres.addOption({QStringLiteral("address"), QString(), QStringLiteral("A")});
        zakres.parse({QStringLiteral("x"), QStringLiteral("--address"),
                      p.isSet(QStringLiteral("range")) ? p.value(QStringLiteral("range")) : QStringLiteral("1-247")});
        if (!TPolaczenieCli::OdczytajAdresy(zakres, adresy, blad))
            return BladUzycia(AArgumenty, QStringLiteral("--range wants addresses 1..247 and ranges, e.g. 1-247"));
    }
    // Read once to learn the line's kind and whether the rate is automatic.
    QVector<quint32> predkosci;
    {
        TPolaczenieCli probna;
        probna.UstawDomyslne(100, 200, 0);
        if (!probna.Odczytaj(p, blad))
            return BladUzycia(AArgumenty, blad);
        if (probna.AutoPredkosc())
            predkosci = {115200, 19200, 38400, 57600, 9600};
        else
            predkosci = {0};
    }

    QVector<TZnaleziony> znalezione;
    QString gdzie;
    for (const quint32 predkosc : predkosci) {
        TPolaczenieCli polaczenie;
        polaczenie.UstawDomyslne(100, 200, 0);
        polaczenie.Odczytaj(p, blad);
        if (predkosc)
            polaczenie.UstawPredkosc(predkosc);
        gdzie = polaczenie.Opis();
        for (const quint8 a : adresy) {
            TMbUrzadzenie *u = polaczenie.Kolejne(a);
            const TMbLacze *l = polaczenie.Lacze();
            const int limit = int((l ? l->TimeOut() : 250) * ((l ? l->Powtorz() : 0) + 1) + 2000);
            quint16 slowo = 0;
            u->SetPodgladOkres(100);
            if (!Identyfikuj(u, limit, slowo)) {
                // Detached at once, so that its request does not go round again.
                polaczenie.Usun(u);
                continue;
            }
            TZnaleziony z;
            z.Adres = a;
            z.Predkosc = predkosc;
            z.Slowo0 = slowo;
            // The panel shows in the preview cycle's own probe.
            {
                TOdczytStatusu odczyt(u);
                for (int i = 0; i < 3 && odczyt.CzekajNaPodglad(4 * limit, nullptr); ++i) {
                }
                z.Panel = odczyt.Podglad().JestLCD();
                z.WersjaPanelu = z.Panel ? odczyt.Podglad().Podglad().WersjaLCD : 0;
            }
            polaczenie.Usun(u);
            znalezione << z;
        }
    }

    QVector<TKolumna> kol = {{QStringLiteral("address"), {}}, {QStringLiteral("family"), {}}, {QStringLiteral("variant"), {}},
                             {QStringLiteral("firmware"), {}}, {QStringLiteral("panel"), {}}, {QStringLiteral("panel_version"), {}}};
    if (predkosci.size() > 1)
        kol.insert(1, {QStringLiteral("baud"), {}});
    QVector<TWiersz> wiersze;
    for (const TZnaleziony &z : std::as_const(znalezione)) {
        TPodgladZasilacza rozpoznanie;
        rozpoznanie.RozpoznajZasilacz(z.Slowo0);
        const TPodglad &pd = rozpoznanie.Podglad();
        TWiersz w = {int(z.Adres), NazwaRodziny(pd.TypZasilacza), NazwaMutacji(pd.Mutacja),
                     QString::number((z.Slowo0 & 0xFF) / 10.0, 'f', 1), z.Panel,
                     z.Panel && z.WersjaPanelu ? QVariant(QString::number(z.WersjaPanelu / 10.0, 'f', 1)) : QVariant()};
        if (predkosci.size() > 1)
            w.insert(1, int(z.Predkosc));
        wiersze << w;
    }
    QTextStream out(stdout);
    Wypisz(out, format, kol, wiersze);
    if (znalezione.isEmpty())
        Komunikat(AArgumenty, QStringLiteral("no address answered on %1").arg(gdzie));
    return znalezione.isEmpty() ? KodBlad : KodOk;
}

} // namespace

VANTREL_CLI_POLECENIE("scan", "List the addresses of one line that answer, with what they are", PolecenieScan);
