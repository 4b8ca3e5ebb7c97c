// vantrel-cli status: the live preview of one supply, decoded as the supply window decodes it.
#include "PolaczenieCli.h"
#include "Polecenia.h"
#include "Metryki.h"
#include "StatusPodgladu.h"
#include "Wyjscie.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The fixed columns of csv and the keys of json (the panel is one of the flags): every family's values, empty where a family
// has none, so that one header fits a list of mixed supplies.
const char *const KWartosci[] = {"battery_volts", "battery_amperes", "battery_resistance_ohms_1", "battery_resistance_ohms_2",
                                 "battery_temperature_celsius", "temperature_celsius", "converter_volts", "input_volts",
                                 "mains_volts", "output_volts", "aux_volts_1", "aux_volts_2", "aux_amperes_1", "aux_amperes_2"};

QVector<TKolumna> Kolumny()
{
    QVector<TKolumna> k = {{QStringLiteral("address"), {}}, {QStringLiteral("time"), {}}, {QStringLiteral("family"), {}},
                           {QStringLiteral("variant"), {}}, {QStringLiteral("firmware"), {}},
                           {QStringLiteral("panel_version"), {}}, {QStringLiteral("fresh"), {}}, {QStringLiteral("state"), {}},
                           {QStringLiteral("alarm_word"), {}}};
    for (const QString &f : Metryki::Flagi())
        k << TKolumna{f, {}};
    for (const char *w : KWartosci)
        k << TKolumna{QString::fromLatin1(w), {}};
    return k;
}

TWiersz Wiersz(quint8 AAdres, const TPodgladZasilacza &AP)
{
    const TPodglad &p = AP.Podglad();
    TMigawkaZasilacza m;
    m.Adres = AAdres;
    m.Odczytany = p.TypZasilacza != tzNieznany;
    m.Aktualne = m.Odczytany && AP.Aktualne();
    m.JestLCD = AP.JestLCD();
    m.Problem = p.BladAlarm != 0;
    m.Podglad = p;
    const bool problem = p.BladAlarm != 0 || !p.WejAC;
    TWiersz w = {int(AAdres), QDateTime::currentDateTimeUtc(), NazwaRodziny(p.TypZasilacza), NazwaMutacji(p.Mutacja),
                 QString::number((p.WersjaPS & 0xFF) / 10.0, 'f', 1),
                 AP.JestLCD() && p.WersjaLCD ? QVariant(QString::number(p.WersjaLCD / 10.0, 'f', 1)) : QVariant(),
                 m.Aktualne, !m.Aktualne ? QStringLiteral("stale") : problem ? QStringLiteral("trouble") : QStringLiteral("ok"),
                 QStringLiteral("0x%1").arg(p.BladAlarm, 8, 16, QLatin1Char('0'))};
    for (const auto &f : Metryki::StanFlag(m))
        w << f.second;
    const QVector<Metryki::TPomiar> pomiary = Metryki::Pomiary(m);
    for (const char *k : KWartosci) {
        QVariant v;
        for (const Metryki::TPomiar &pm : pomiary)
            if (pm.Klucz == QLatin1String(k))
                v = double(float(pm.Wartosc));
        w << v;
    }
    return w;
}

int PolecenieStatus(const QStringList &AArgumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Runs the supply window's preview cycle without a window on the device at --address and prints\n"
        "the decoded preview as \"name value\" lines: family, variant, WersjaPS, WersjaLCD, every state\n"
        "bit (0/1), every measured value, BladAlarm in hex, the panel block when the supply has a panel,\n"
        "the nameplate and the version text. Once, or every SECONDS with --watch (a blank line between\n"
        "previews) until interrupted. --format csv|json gives English keys and a UTC time per reading.\n"
        "Exit status 3 when a supply is in trouble, stale or does not answer, 1 when the link fails."));
    TPolaczenieCli::DodajOpcje(p);
    DodajOpcjeFormatu(p);
    p.addOption({QStringLiteral("address"), QStringLiteral("Modbus slave address 1..247, or a list such as 1,3,5-9."),
                 QStringLiteral("A")});
    p.addOption({QStringLiteral("watch"), QStringLiteral("Print a preview every SECONDS (0.1..3600), the preview period."),
                 QStringLiteral("SECONDS")});
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;

    TPolaczenieCli polaczenie;
    QString blad;
    QVector<quint8> adresy;
    TFormat format;
    if (!polaczenie.Odczytaj(p, blad) || !TPolaczenieCli::OdczytajAdresy(p, adresy, blad) || !OdczytajFormat(p, format, blad))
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

    // Every address its own device and preview cycle on the one link, served in turn.
    std::vector<TMbUrzadzenie *> urz;
    std::vector<std::unique_ptr<TOdczytStatusu>> odczyty;
    for (const quint8 a : std::as_const(adresy)) {
        TMbUrzadzenie *u = polaczenie.Kolejne(a);
        // The first preview at the cycle's shortest period, so that it is printed as soon as it
        // is read; the watch period from then on.
        u->SetPodgladOkres(100);
        auto o = std::make_unique<TOdczytStatusu>(u);
        o->Gdzie = polaczenie.Opis();
        o->OpisBledu = [&polaczenie](TMbLacze *ALacze, const QString &AMessage) {
            return polaczenie.OpisBledu(ALacze, AMessage);
        };
        urz.push_back(u);
        odczyty.push_back(std::move(o));
    }

    // The first preview takes up to four exchanges (identification, the read with the panel
    // block, and for a supply without a panel the fallback); each may use every retransmission.
    const TMbLacze *l = polaczenie.Lacze();
    const qint64 proba = qint64(l ? l->TimeOut() : 1000) * ((l ? l->Powtorz() : 3) + 1);
    const qint64 wielu = qint64(adresy.size());
    const int pierwszy = int(std::min<qint64>(4 * proba * wielu + 2 * 100 + 2000, 600000));
    const int kolejny = int(std::min<qint64>(proba * wielu + 2 * okres + 2000, 7200000));

    QTextStream out(stdout);
    int wynik = KodOk;
    for (int n = 0;; ++n) {
        QVector<TWiersz> wiersze;
        for (size_t i = 0; i < odczyty.size(); ++i) {
            TOdczytStatusu &odczyt = *odczyty[i];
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
                // A link that fails is a failed command; a supply that does not answer is news.
                if (transport || odczyty.size() == 1)
                    wynik = transport ? KodBlad : 3;
                else if (wynik == KodOk)
                    wynik = 3;
                if (!patrz && transport)
                    return KodBlad;
                continue;
            }
            const TPodgladZasilacza &pz = odczyt.Podglad();
            if (pz.Podglad().BladAlarm != 0 || !pz.Podglad().WejAC || !pz.Aktualne())
                wynik = wynik == KodBlad ? KodBlad : 3;
            if (format == TFormat::Tekst) {
                if (n > 0 || i > 0)
                    out << '\n';
                if (odczyty.size() > 1)
                    out << "address " << adresy[int(i)] << '\n';
                for (const QString &w : LinieStatusu(pz))
                    out << Bezpieczny(w) << '\n';
                out.flush();
            } else {
                wiersze << Wiersz(adresy[int(i)], pz);
            }
        }
        if (format != TFormat::Tekst && (!wiersze.isEmpty() || !patrz))
            Wypisz(out, format, Kolumny(), wiersze);
        if (!patrz)
            return wynik;
        if (n == 0)
            for (TMbUrzadzenie *u : urz)
                u->SetPodgladOkres(okres);
    }
}

} // namespace

VANTREL_CLI_POLECENIE("status", "Show the decoded live preview of one supply", PolecenieStatus);
