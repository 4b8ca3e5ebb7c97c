// vantrel-cli read: registers of one device, one "<register> <value>" line each.
#include "PolaczenieCli.h"
#include "Polecenia.h"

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
    p.addOption({QStringLiteral("address"), QStringLiteral("Modbus slave address, 1..247."), QStringLiteral("A")});
    p.addOption({QStringLiteral("input"), QStringLiteral("Input registers (function 4).")});
    p.addOption({QStringLiteral("holding"), QStringLiteral("Holding registers (function 3).")});
    p.addPositionalArgument(QStringLiteral("START"), QStringLiteral("First register, 0..65535."));
    p.addPositionalArgument(QStringLiteral("COUNT"), QStringLiteral("Number of registers, 1..125."));
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;

    TPolaczenieCli polaczenie;
    QString blad;
    uint adres = 0;
    if (!polaczenie.Odczytaj(p, blad) || !TPolaczenieCli::OdczytajAdres(p, adres, blad))
        return BladUzycia(AArgumenty, blad);
    if (p.isSet(QStringLiteral("input")) == p.isSet(QStringLiteral("holding")))
        return BladUzycia(AArgumenty, QStringLiteral("give one of --input or --holding"));
    const QStringList poz = p.positionalArguments();
    if (poz.size() != 2)
        return BladUzycia(AArgumenty, QStringLiteral("START and COUNT are needed"));
    bool ok1 = false, ok2 = false;
    const uint start = poz[0].toUInt(&ok1);
    const uint ilosc = poz[1].toUInt(&ok2);
    if (!ok1 || start > 65535)
        return BladUzycia(AArgumenty, QStringLiteral("START wants 0..65535"));
    if (!ok2 || ilosc < 1 || ilosc > 125 || start + ilosc > 65536)
        return BladUzycia(AArgumenty, QStringLiteral("COUNT wants 1..125 registers within 0..65535"));

    TMbUrzadzenie *u = polaczenie.Podlacz(static_cast<quint8>(adres));
    const bool input = p.isSet(QStringLiteral("input"));
    QEventLoop petla;
    int kod = KodBlad;
    QStringList wiersze;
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
            wiersze << QStringLiteral("%1 %2").arg(start + i).arg(v);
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

    if (kod == KodOk) {
        QTextStream out(stdout);
        for (const QString &w : std::as_const(wiersze))
            out << w << '\n';
    } else {
        Komunikat(AArgumenty, porazka);
    }
    return kod;
}

} // namespace

VANTREL_CLI_POLECENIE("read", "Read input or holding registers of one device", PolecenieRead);
