// vantrel-cli status: the live preview of one supply, decoded as the supply window decodes it.
#include "PolaczenieCli.h"
#include "Polecenia.h"
#include "StatusPodgladu.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

int PolecenieStatus(const QStringList &AArgumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Runs the supply window's preview cycle without a window on the device at --address and prints\n"
        "the decoded preview as \"name value\" lines: family, variant, WersjaPS, WersjaLCD, every state\n"
        "bit (0/1), every measured value, BladAlarm in hex, the panel block when the supply has a panel,\n"
        "the nameplate and the version text. Once, or every SECONDS with --watch (a blank line between\n"
        "previews) until interrupted. Exit status 1 with the reason when the device does not answer."));
    TPolaczenieCli::DodajOpcje(p);
    p.addOption({QStringLiteral("address"), QStringLiteral("Modbus slave address, 1..247."), QStringLiteral("A")});
    p.addOption({QStringLiteral("watch"), QStringLiteral("Print a preview every SECONDS (0.1..3600), the preview period."),
                 QStringLiteral("SECONDS")});
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;

    TPolaczenieCli polaczenie;
    QString blad;
    uint adres = 0;
    if (!polaczenie.Odczytaj(p, blad) || !TPolaczenieCli::OdczytajAdres(p, adres, blad))
        return BladUzycia(AArgumenty, blad);
    const bool patrz = p.isSet(QStringLiteral("watch"));
    quint32 okres = 100;
    if (patrz) {
        bool ok = false;
        const double s = p.value(QStringLiteral("watch")).toDouble(&ok);
        if (!ok || !(s >= 0.1 && s <= 3600))
            return BladUzycia(AArgumenty, QStringLiteral("--watch wants 0.1..3600 seconds"));
        okres = quint32(std::lround(s * 1000));
    }

    TMbUrzadzenie *u = polaczenie.Podlacz(quint8(adres));
    // The first preview at the cycle's shortest period, so that it is printed as soon as it is
    // read; the watch period from then on.
    u->SetPodgladOkres(100);
    TOdczytStatusu odczyt(u);
    odczyt.Gdzie = polaczenie.Opis();
    odczyt.OpisBledu = [&polaczenie](TMbLacze *ALacze, const QString &AMessage) {
        return polaczenie.OpisBledu(ALacze, AMessage);
    };

    // The first preview takes up to four exchanges (identification, the read with the panel
    // block, and for a supply without a panel the fallback); each may use every retransmission.
    const TMbLacze *l = polaczenie.Lacze();
    const qint64 proba = qint64(l ? l->TimeOut() : 1000) * ((l ? l->Powtorz() : 3) + 1);
    const int pierwszy = int(std::min<qint64>(4 * proba + 2 * 100 + 2000, 600000));
    const int kolejny = int(std::min<qint64>(proba + 2 * okres + 2000, 7200000));

    QTextStream out(stdout);
    for (int n = 0;; ++n) {
        QElapsedTimer t;
        t.start();
        const int limit = n == 0 ? pierwszy : kolejny;
        bool jest = false;
        // The first cause of the failing stretch; a port that cannot be opened outranks the
        // silences of the other rates.
        QString przyczyna;
        bool transport = false;
        while (!(jest = odczyt.CzekajNaPodglad(int(std::max<qint64>(1, limit - t.elapsed())), &blad))) {
            if (odczyt.BladZgloszony() && (przyczyna.isEmpty() || (odczyt.BladTransportu() && !transport))) {
                przyczyna = blad;
                transport = odczyt.BladTransportu();
            }
            // While watching, a failed exchange is ridden out until the limit (a pulled cable
            // comes back); once, only the automatic rate search goes on.
            if (t.elapsed() >= limit || (!polaczenie.AutoPredkosc() && !(patrz && n > 0)))
                break;
        }
        if (!jest) {
            Komunikat(AArgumenty, przyczyna.isEmpty() ? blad : przyczyna);
            return KodBlad;
        }
        if (n > 0)
            out << '\n';
        for (const QString &w : LinieStatusu(odczyt.Podglad()))
            out << w << '\n';
        out.flush();
        if (!patrz)
            return KodOk;
        if (n == 0)
            u->SetPodgladOkres(okres);
    }
}

} // namespace

VANTREL_CLI_POLECENIE("status", "Show the decoded live preview of one supply", PolecenieStatus);
