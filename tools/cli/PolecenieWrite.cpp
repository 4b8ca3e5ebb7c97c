// vantrel-cli write: holding registers of one device (function 0x10).
#include "PolaczenieCli.h"
#include "Polecenia.h"
#include "Potwierdzenie.h"

#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

namespace {

// Decimal or 0x hexadecimal, within 0..AMax.
bool Wartosc(const QString &AT, uint AMax, uint &AW)
{
    bool ok = false;
    const QString t = AT.trimmed();
    // The prefix is cut off and the base is given outright, so "0x1F" gives 31 and "010" gives 10,
    // not octal 8. A sign, stray letters or a number too big for uint leave ok false, and AW must
    // then not be used.
    AW = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toUInt(&ok, 16) : t.toUInt(&ok, 10);
    return ok && AW <= AMax;
}

// Checks the whole command line, asks for confirmation, and only then attaches the device and
// sends one request. The reply comes through callbacks, so a local event loop waits until zakoncz
// has recorded an outcome, which becomes the exit status.
int PolecenieWrite(const QStringList &AArgumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Writes V1 [V2...] to the holding registers from START of the device at --address with function\n"
        "0x10 and waits for its acknowledgement. START and values in decimal or 0x hexadecimal. This can\n"
        "switch real outputs: without --yes it asks at the terminal, and is refused where there is none."));
    TPolaczenieCli::DodajOpcje(p);
    DodajOpcjePotwierdzenia(p);
    p.addOption({QStringLiteral("address"), QStringLiteral("Modbus slave address, 1..247."), QStringLiteral("A")});
    p.addOption({QStringLiteral("holding"), QStringLiteral("Holding registers (the only kind that can be written).")});
    p.addPositionalArgument(QStringLiteral("START"), QStringLiteral("First register, 0..65535."));
    p.addPositionalArgument(QStringLiteral("V1"), QStringLiteral("Values, 0..65535 each, at most 123."), QStringLiteral("V1 [V2...]"));
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;
    TPolaczenieCli polaczenie;
    QString blad;
    uint adres = 0;
    // The two steps share blad: the second runs only when the first succeeded, so the text is that
    // of the first failure.
    if (!polaczenie.Odczytaj(p, blad) || !TPolaczenieCli::OdczytajAdres(p, adres, blad))
        return BladUzycia(AArgumenty, blad);
    if (!p.isSet(QStringLiteral("holding")))
        return BladUzycia(AArgumenty, QStringLiteral("give --holding"));
    const QStringList poz = p.positionalArguments();
    if (poz.size() < 2)
        return BladUzycia(AArgumenty, QStringLiteral("START and at least one value are needed"));
    uint start = 0;
    if (!Wartosc(poz[0], 65535, start))
        return BladUzycia(AArgumenty, QStringLiteral("START wants 0..65535 (or 0x0000..0xFFFF)"));
    QVector<quint16> wartosci;
    for (int i = 1; i < poz.size(); ++i) {
        uint v = 0;
        if (!Wartosc(poz[i], 65535, v))
            return BladUzycia(AArgumenty, QStringLiteral("a value wants 0..65535 (or 0x0000..0xFFFF): %1").arg(poz[i]));
        wartosci << quint16(v);
    }
    // The sum is one past the last register, so 65536 is still allowed: START 65535 with one value
    // passes, with two it gives 65537 and is refused. Without this check quint16 register numbers
    // would run past the end.
    if (wartosci.size() > 123 || start + uint(wartosci.size()) > 65536)
        return BladUzycia(AArgumenty, QStringLiteral("at most 123 values, within registers 0..65535"));

    QStringList liczby;
    for (const quint16 v : wartosci)
        liczby << QString::number(v);
    // Asked after the checks, so that the question shows exactly what would be written, and before
    // Podlacz, so that a refusal ends without a request. The range shown is inclusive: START 10
    // with three values reads 10..12.
    if (!Potwierdzone(p, QStringLiteral("Write %1 to holding registers %2..%3 of address %4 on %5.")
                             .arg(liczby.join(u' ')).arg(start).arg(start + wartosci.size() - 1).arg(adres)
                             .arg(polaczenie.Opis()), blad)) {
        Komunikat(AArgumenty, blad);
        return KodBlad;
    }

    TMbUrzadzenie *u = polaczenie.Podlacz(quint8(adres));
    QEventLoop petla;
    int kod = KodBlad;
    QString wynik;
    bool koniec = false;
    // The first outcome wins; koniec makes later calls return without changing it. The error
    // handlers are cleared because they capture locals of this function by reference.
    auto zakoncz = [&](int AKod, const QString &AT) {
        if (koniec)
            return;
        koniec = true;
        kod = AKod;
        wynik = AT;
        u->OnErrTimeout = nullptr;
        u->OnErrDane = nullptr;
        u->OnErrException = nullptr;
        petla.quit();
    };
    const QString gdzie = polaczenie.Opis();
    // The error handlers are set before the request is issued, so that a failure reported during
    // that call already finds them.
    u->OnErrTimeout = [&](TMbUrzadzenie *) { zakoncz(KodBlad, QStringLiteral("time-out: no reply from address %1 on %2").arg(adres).arg(gdzie)); };
    u->OnErrDane = [&](TMbUrzadzenie *) {
        zakoncz(KodBlad, QStringLiteral("data error: the reply from address %1 on %2 had a wrong address or CRC").arg(adres).arg(gdzie));
    };
    u->OnErrException = [&](TMbLacze *l, const QString &m) {
        zakoncz(KodBlad, QStringLiteral("transport error on %1: %2").arg(gdzie, polaczenie.OpisBledu(l, m)));
    };
    // Byte 1 of the reply is the function code. Modbus sets its top bit in an exception reply, so
    // a refused 0x10 comes back as 0x90 with the exception code in byte 2.
    u->WriteHoldingRegisters(quint16(start), quint16(wartosci.size()), [&](const TIdBytes &r) {
        if (quint8(r[1]) & 0x80)
            zakoncz(KodBlad, QStringLiteral("exception reply from address %1: code %2").arg(adres).arg(quint8(r[2])));
        else
            zakoncz(KodOk, QStringLiteral("written %1 register(s) from %2 at address %3").arg(wartosci.size()).arg(start).arg(adres));
    }, wartosci);
    // Last resort, so that the wait ends even if no callback comes. The timer is tied to petla and
    // is dropped together with it.
    QTimer::singleShot(180000, &petla, [&] { zakoncz(KodBlad, QStringLiteral("no outcome within 180 s")); });
    // An outcome may already have come during WriteHoldingRegisters. quit() before exec() has no
    // effect on it, so entering the loop then would wait with nothing left to end it.
    if (!koniec)
        petla.exec();
    if (kod == KodOk)
        QTextStream(stdout) << wynik << '\n';
    else
        Komunikat(AArgumenty, wynik);
    return kod;
}

} // namespace

VANTREL_CLI_POLECENIE("write", "Write holding registers of one device (function 0x10)", PolecenieWrite);
