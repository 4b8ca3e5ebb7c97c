// vantrel-cli read: registers of one device, one "<register> <value>" line each.
#include "PolaczenieCli.h"
#include "Polecenia.h"
#include "Wyjscie.h"

#include <QEventLoop>
#include <QSet>
#include <QTextStream>
#include <QTimer>

namespace {

QString NazwaWyjatku(int AKod)
{
    switch (AKod) {
    case 1: return QStringLiteral("illegal function");
    case 2: return QStringLiteral("illegal data address");
    case 3: return QStringLiteral("illegal data value");
    case 4: return QStringLiteral("slave device failure");
    case 5: return QStringLiteral("acknowledge");
    case 6: return QStringLiteral("slave device busy");
    case 8: return QStringLiteral("memory parity error");
    case 10: return QStringLiteral("gateway path unavailable");
    case 11: return QStringLiteral("gateway target device failed to respond");
    default: return QStringLiteral("unknown exception");
    }
}

int PolecenieRead(const QStringList &AArgumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Reads COUNT registers from START of the device at --address and prints one line per register,\n"
        "\"<register> <value>\" in decimal. A failure is told on stderr (time-out, data error, the\n"
        "device's exception code, or the transport's message) and the exit status is 1.\n\n"
        "Serial ports: COM1..COM32 are /dev/ttyS0..31, COM33..COM64 /dev/ttyUSB0..31, COM65..COM96\n"
        "/dev/ttyACM0..31; anything else through --port-map, [Porty] of Vantrel.ini or --device."));
    TPolaczenieCli::DodajOpcje(p);
    DodajOpcjeFormatu(p);
    p.addOption({QStringLiteral("address"), QStringLiteral("Modbus slave address 1..247, or a list such as 1,3,5-9 (read in turn)."),
                 QStringLiteral("A")});
    p.addOption({QStringLiteral("input"), QStringLiteral("Input registers (function 4).")});
    p.addOption({QStringLiteral("holding"), QStringLiteral("Holding registers (function 3).")});
    p.addPositionalArgument(QStringLiteral("START"), QStringLiteral("First register, 0..65535 (or 0x0000..0xFFFF)."));
    p.addPositionalArgument(QStringLiteral("COUNT"), QStringLiteral("Number of registers, 1..125."));
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;

    TPolaczenieCli polaczenie;
    QString blad;
    QVector<quint8> adresy;
    TFormat format;
    if (!polaczenie.Odczytaj(p, blad) || !TPolaczenieCli::OdczytajAdresy(p, adresy, blad) || !OdczytajFormat(p, format, blad))
        return BladUzycia(AArgumenty, blad);
    if (p.isSet(QStringLiteral("input")) == p.isSet(QStringLiteral("holding")))
        return BladUzycia(AArgumenty, QStringLiteral("give one of --input or --holding"));
    const QStringList poz = p.positionalArguments();
    if (poz.size() != 2)
        return BladUzycia(AArgumenty, QStringLiteral("START and COUNT are needed"));
    bool ok1 = false, ok2 = false;
    const uint start = poz[0].startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? poz[0].mid(2).toUInt(&ok1, 16)
                                                                                    : poz[0].toUInt(&ok1);
    const uint ilosc = poz[1].toUInt(&ok2);
    if (!ok1 || start > 65535)
        return BladUzycia(AArgumenty, QStringLiteral("START wants 0..65535"));
    if (!ok2 || ilosc < 1 || ilosc > 125 || start + ilosc > 65536)
        return BladUzycia(AArgumenty, QStringLiteral("COUNT wants 1..125 registers within 0..65535"));

    const bool input = p.isSet(QStringLiteral("input"));
    QVector<TWiersz> wiersze;
    // One address after another; a failure of one is told and the others still read.
    auto czytaj = [&](uint adres) -> int {
        TMbUrzadzenie *u = polaczenie.Kolejne(static_cast<quint8>(adres));
        QEventLoop petla;
        int kod = KodBlad;
        QString porazka;
        bool koniec = false;
        auto zakoncz = [&](int AKod, const QString &APorazka) {
            if (koniec)
                return;
            koniec = true;
            kod = AKod;
            porazka = APorazka;
            u->OnErrTimeout = nullptr;
            u->OnErrDane = nullptr;
            u->OnErrException = nullptr;
            petla.quit();
        };
        // With the automatic rate a silence or garbage is final only once every rate was tried.
        QSet<quint32> predkosci;
        auto ostateczny = [&]() {
            if (!polaczenie.AutoPredkosc())
                return true;
            if (auto *com = dynamic_cast<TMbLaczeCom *>(polaczenie.Lacze()))
                predkosci.insert(com->AktPredkosc());
            predkosci.remove(0);
            return predkosci.size() >= 5;
        };
        const QString gdzie = polaczenie.Opis();
        u->OnErrTimeout = [&](TMbUrzadzenie *) {
            if (ostateczny())
                zakoncz(KodBlad, QStringLiteral("time-out: no reply from address %1 on %2").arg(adres).arg(gdzie));
        };
        u->OnErrDane = [&](TMbUrzadzenie *) {
            if (ostateczny())
                zakoncz(KodBlad, QStringLiteral("data error: the reply from address %1 on %2 had a wrong address or CRC")
                                     .arg(adres)
                                     .arg(gdzie));
        };
        u->OnErrException = [&](TMbLacze *l, const QString &m) {
            zakoncz(KodBlad, QStringLiteral("transport error on %1: %2").arg(gdzie, polaczenie.OpisBledu(l, m)));
        };
        auto odpowiedz = [&](const TIdBytes &r) {
            if (static_cast<quint8>(r[1]) & 0x80) {
                const int e = static_cast<quint8>(r[2]);
                zakoncz(KodBlad, QStringLiteral("exception reply from address %1: code %2 (%3)").arg(adres).arg(e).arg(NazwaWyjatku(e)));
                return;
            }
            const int bajty = static_cast<quint8>(r[2]);
            if (bajty != static_cast<int>(2 * ilosc) || r.size() < 5 + bajty) {
                zakoncz(KodBlad, QStringLiteral("data error: %1 data bytes in the reply, %2 expected").arg(bajty).arg(2 * ilosc));
                return;
            }
            for (uint i = 0; i < ilosc; ++i) {
                const int v = (static_cast<quint8>(r[3 + 2 * i]) << 8) | static_cast<quint8>(r[4 + 2 * i]);
                wiersze << TWiersz{int(adres), input ? 4 : 3, int(start + i), v, QDateTime::currentDateTimeUtc()};
            }
            zakoncz(KodOk, QString());
        };
        if (input)
            u->ReadInputRegisters(static_cast<quint16>(start), static_cast<quint16>(ilosc), odpowiedz);
        else
            u->ReadHoldingRegisters(static_cast<quint16>(start), static_cast<quint16>(ilosc), odpowiedz);
        // Every path above ends in an event; this only guards against a link that never reports.
        QTimer::singleShot(180000, &petla, [&] { zakoncz(KodBlad, QStringLiteral("no outcome within 180 s")); });
        petla.exec();

        if (kod != KodOk)
            Komunikat(AArgumenty, porazka);
        polaczenie.Usun(u);
        return kod;
    };
    int kod = KodOk;
    for (const quint8 a : std::as_const(adresy)) {
        const int k = czytaj(a);
        if (k != KodOk)
            kod = k;
    }
    QTextStream out(stdout);
    if (format == TFormat::Tekst) {
        // The plain "<register> <value>" lines of one address; the address first for a list.
        for (const TWiersz &w : std::as_const(wiersze))
            out << (adresy.size() > 1 ? QStringLiteral("%1 %2 %3").arg(w[0].toInt()).arg(w[2].toInt()).arg(w[3].toInt())
                                      : QStringLiteral("%1 %2").arg(w[2].toInt()).arg(w[3].toInt()))
                << '\n';
        out.flush();
    } else {
        Wypisz(out, format,
               {{QStringLiteral("address"), {}}, {QStringLiteral("function"), {}}, {QStringLiteral("register"), {}},
                {QStringLiteral("value"), {}}, {QStringLiteral("time"), {}}},
               wiersze);
    }
    return kod;
}

} // namespace

VANTREL_CLI_POLECENIE("read", "Read input or holding registers of one device", PolecenieRead);
