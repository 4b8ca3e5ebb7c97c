// vantrel-cli fleet: every supply of a workspace polled at once (all links in parallel, each
// link's devices in turn, as the program polls them), one line per supply.
#include "PlikUstawien.h"
#include "PolaczenieCli.h"
#include "PolaczeniaUstawien.h"
#include "Polecenia.h"
#include "StanFloty.h"
#include "StatusPodgladu.h"
#include "StronaKodowa.h"
#include "Wyjscie.h"
#include "Zasilacz.h"

#include "OpisZdarzenia.h"
#include "PortySzeregowe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Builds one watched entry for each chosen supply of a workspace file, lets them poll over their
// links, and prints a row per supply with a verdict. The callbacks set on a supply's device and
// preview write counters and flags into its entry; a 100 ms timer ticks the previews. The round
// loop runs short event loops, and timer and callbacks get their turn only there, so code that
// waits without an event loop would stall the polling. Rows are then made from the flags and the
// fleet verdict. The first round ends as soon as each linked supply has an outcome, later ones
// last the whole watch period.
struct TObserwowany
{
    Ustawienia::TZasilaczUstawien Rekord;
    // The order of these three matters: Dostep is built on Urzadzenie and Podglad on Dostep.
    // Members are destroyed in reverse, so the preview goes before the device beneath it.
    std::unique_ptr<TMbUrzadzenie> Urzadzenie;
    std::unique_ptr<TDostepZasilacza> Dostep;
    std::unique_ptr<TPodgladZasilacza> Podglad;
    // Not owned here. Null when no link could be made for the record; such an entry is not ticked
    // and does not hold up the first round.
    TMbLacze *Lacze = nullptr;
    QString OpisLacza;
    // Previews since the start. It is not reset, so above zero means "has answered once", not
    // "answers now".
    int Podglady = 0;
    QString Blad;        // the last error event since the last preview
    bool BladLacza = false;
    // Set for unusable replies too, so to the waiting loop it means an attempt that ended without
    // a preview.
    bool Milczy = false;  // retries exhausted without a reply
};

QString OpisLacza(const Ustawienia::TZasilaczUstawien &R)
{
    if (R.TypLacza == Ustawienia::KLaczeTcp)
        return QStringLiteral("%1:%2").arg(R.TcpAdres).arg(R.TcpPort);
    // Port 255 prints as AUTO instead of a port name.
    if (R.TypLacza == Ustawienia::KLaczeCom)
        return R.Port == 255 ? QStringLiteral("AUTO") : TMbLaczeCom::ComString(R.Port, true);
    return QStringLiteral("none");
}

// The trouble in the words scripts read (stable English; a device event by its own text): the
// same reasons, in the same order, as the program's overview gives.
QString Powody(const TPodglad &P)
{
    // No reasons give an empty string, which the caller turns into a missing value.
    QStringList w;
    for (const TPrzyczynaFloty &r : PrzyczynyFloty(P)) {
        switch (r.Rodzaj) {
        case TPrzyczynaFloty::BrakSieci: w << QStringLiteral("mains lost"); break;
        case TPrzyczynaFloty::AkuNiesprawny: w << QStringLiteral("battery fault"); break;
        case TPrzyczynaFloty::BezpiecznikAku: w << QStringLiteral("battery fuse"); break;
        case TPrzyczynaFloty::BezpiecznikAux: w << QStringLiteral("aux fuse"); break;
        case TPrzyczynaFloty::Zdarzenie: w << OpisZdarzenia(P.TypZasilacza, quint8(r.Wartosc)); break;
        // Eight hex digits padded with zeros: a value of 18 prints as "alarm bits 0x00000012".
        case TPrzyczynaFloty::Alarm: w << QStringLiteral("alarm bits 0x%1").arg(r.Wartosc, 8, 16, QLatin1Char('0')); break;
        }
    }
    return w.join(QStringLiteral("; "));
}

int PolecenieFleet(const QStringList &AArgumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Polls every supply of a workspace settings file once, all links in parallel and the supplies of\n"
        "one link in turn, and prints one line per supply: group, name, address, link, family, state\n"
        "(ok, trouble with the reason, stale, silent, link error), mains, battery voltage, output current\n"
        "and data age. With --watch the lines are printed again every SECONDS.\n"
        "Exit status 0 all ok, 1 the file could not be read, 2 bad command line, 3 a supply is in\n"
        "trouble, stale, silent or without its link."));
    p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The workspace settings file (*.vtl)."));
    DodajOpcjeFormatu(p);
    p.addOption({QStringLiteral("group"), QStringLiteral("Only the supplies of this group."), QStringLiteral("NAME")});
    p.addOption({QStringLiteral("watch"), QStringLiteral("Print again every SECONDS (1..3600) until interrupted."),
                 QStringLiteral("SECONDS")});
    p.addOption({QStringLiteral("code-page"),
                 QStringLiteral("8-bit code page of the names: 1250, 1251, 1252 or 1253 (default: the locale's)."),
                 QStringLiteral("CP")});
    // Zero or more is an exit status to hand back at once; a negative result means carry on.
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;
    QString blad;
    TFormat format;
    if (!OdczytajFormat(p, format, blad))
        return BladUzycia(AArgumenty, blad);
    if (p.positionalArguments().size() != 1)
        return BladUzycia(AArgumenty, QStringLiteral("one workspace settings file expected"));
    // Zero means a single round; it also picks the polling period and decides whether the loop
    // below returns.
    int co = 0;
    if (p.isSet(QStringLiteral("watch"))) {
        bool ok = false;
        co = p.value(QStringLiteral("watch")).toInt(&ok);
        if (!ok || co < 1 || co > 3600)
            return BladUzycia(AArgumenty, QStringLiteral("--watch wants 1..3600 seconds"));
    }
    TStronaKodowa strona = WybierzStroneKodowa(QString());
    if (p.isSet(QStringLiteral("code-page"))) {
        const auto s = StronaKodowaZNazwy(p.value(QStringLiteral("code-page")));
        if (!s)
            return BladUzycia(AArgumenty, QStringLiteral("unknown code page: ") + p.value(QStringLiteral("code-page")));
        strona = *s;
    }
    // The code page has to be settled before this call, as the names are decoded while the file is
    // read.
    const Ustawienia::TWczytaneUstawienia u = Ustawienia::WczytajUstawienia(p.positionalArguments().first(), strona);
    if (!u.Otwarty) {
        Komunikat(AArgumenty, u.Blad);
        return KodBlad;
    }
    // Damage does not end the command. The record index counts from zero, so index 4 is reported
    // as record 5.
    if (u.Uszkodzony)
        Komunikat(AArgumenty, QStringLiteral("the file is damaged at record %1; the supplies before it are polled")
                                  .arg(u.UszkodzonyRekord + 1));

    // Serial ports as the program maps them; the map is needed only when a serial line is polled.
    bool szeregowe = false;
    // Looks at the whole file, before the group filter: a serial supply outside the chosen group
    // also causes the map to be loaded.
    for (const Ustawienia::TZasilaczUstawien &r : u.Zasilacze)
        szeregowe = szeregowe || r.TypLacza == Ustawienia::KLaczeCom;
    if (szeregowe) {
        auto &mapa = TPortySzeregowe::Instancja();
        QSettings ini(TPolaczenieCli::PlikIni(), QSettings::IniFormat);
        mapa.Wczytaj(ini);
        // A port map from the environment that cannot be read ends the command as a usage error,
        // before a link is made.
        if (!mapa.WczytajSrodowisko(&blad)) {
            Komunikat(AArgumenty, QStringLiteral("VANTREL_PORT_MAP: ") + blad);
            return KodUzycie;
        }
    }

    // Declared before flota so that it is destroyed after it: the devices there were built with
    // its address.
    TMbMaster master;
    // Entries live on the heap because the callbacks keep their addresses; growth of the vector
    // moves only the pointers.
    std::vector<std::unique_ptr<TObserwowany>> flota;
    for (const Ustawienia::TZasilaczUstawien &r : u.Zasilacze) {
        // The group must match exactly, case included; a supply left out is neither polled nor
        // printed.
        if (p.isSet(QStringLiteral("group")) && r.Grupa != p.value(QStringLiteral("group")))
            continue;
        auto o = std::make_unique<TObserwowany>();
        o->Rekord = r;
        o->OpisLacza = OpisLacza(r);
        o->Urzadzenie = std::make_unique<TMbUrzadzenie>(&master, r.Adres);
        o->Lacze = Ustawienia::PolaczZasilacz(master, o->Urzadzenie.get(), r, nullptr);
        // A first look comes quickest at the cycle's shortest period; watching keeps the file's.
        o->Urzadzenie->SetPodgladOkres(co ? r.PodgladOkres : 100);
        o->Dostep = std::make_unique<TDostepZasilacza>(o->Urzadzenie.get());
        o->Podglad = std::make_unique<TPodgladZasilacza>(o->Dostep.get());
        // The callbacks take this plain pointer, not o: o is emptied by the move into flota, while
        // the entry itself stays where it is.
        TObserwowany *w = o.get();
        // A preview wipes the earlier error, so the flags describe only what has happened since
        // the last good reading.
        o->Podglad->OnPodglad = [w] {
            ++w->Podglady;
            w->Blad.clear();
            w->Milczy = w->BladLacza = false;
        };
        o->Urzadzenie->OnErrTimeout = [w](TMbUrzadzenie *) { w->Milczy = true; };
        // Something answered but could not be used. It ends the wait like a timeout, and the text
        // becomes the reason shown for a silent supply.
        o->Urzadzenie->OnErrDane = [w](TMbUrzadzenie *) {
            w->Milczy = true;
            w->Blad = QStringLiteral("wrong address or CRC in the replies");
        };
        // The message may hold line breaks; they become ": " so that the row stays on one line.
        o->Urzadzenie->OnErrException = [w](TMbLacze *, const QString &m) {
            w->BladLacza = true;
            w->Blad = QString(m).replace(QLatin1String("\r\n"), QLatin1String(": "));
        };
        // Without a link the preview is not started; the error is recorded here instead, and the
        // row still appears.
        if (o->Lacze)
            o->Podglad->ActPodgladExecute();
        else
            o->BladLacza = true, o->Blad = QStringLiteral("no link (unknown link type in the file)");
        flota.push_back(std::move(o));
    }
    // Also reached when --group matches nobody, which thus ends as a failure and not as an empty
    // table with status 0.
    if (flota.empty()) {
        Komunikat(AArgumenty, QStringLiteral("no supply to poll"));
        return KodBlad;
    }
    QTimer cykl;
    cykl.setInterval(100);
    QObject::connect(&cykl, &QTimer::timeout, [&] {
        for (auto &o : flota)
            if (o->Lacze)
                o->Podglad->Tick();
    });
    cykl.start();

    // Done when every supply has shown a preview or used up its retries; the longest a link
    // may take is its supplies' attempts one after another.
    auto gotowe = [&] {
        // A preview, used-up retries or a link error each settle a supply; entries without a link
        // are passed over.
        for (const auto &o : flota)
            if (o->Lacze && o->Podglady < 1 && !o->Milczy && !o->BladLacza)
                return false;
        return true;
    };
    // The slowest link sets the limit. With a timeout of 1000 ms and 2 repeats: 1000 * 3 * 4 +
    // 5000 = 17000 ms, above the floor of 10000.
    qint64 limit = 10000;
    for (const auto &o : flota)
        if (o->Lacze)
            limit = std::max<qint64>(limit, qint64(o->Lacze->TimeOut()) * (o->Lacze->Powtorz() + 1) * 4 + 5000);
    // Doubled for reserve and capped at ten minutes: 17000 becomes 34000 ms, and the floor gives
    // at least 20 seconds.
    limit = std::min<qint64>(limit * 2, 600000);

    // The order must match the values put into TWiersz below, which are paired with these columns
    // by position.
    const QVector<TKolumna> kol = {
        {QStringLiteral("group"), {}}, {QStringLiteral("name"), {}}, {QStringLiteral("address"), {}},
        {QStringLiteral("link"), {}}, {QStringLiteral("family"), {}}, {QStringLiteral("state"), {}},
        {QStringLiteral("reason"), {}}, {QStringLiteral("mains"), {}}, {QStringLiteral("battery_volts"), QStringLiteral("V")},
        {QStringLiteral("output_amperes"), QStringLiteral("A")}, {QStringLiteral("data_age_seconds"), QStringLiteral("s")},
        {QStringLiteral("time"), {}}};
    QTextStream out(stdout);
    for (int runda = 0;; ++runda) {
        QElapsedTimer t;
        t.start();
        const qint64 czekaj = runda == 0 ? limit : qint64(co) * 1000;
        // Round 0 stops early once all are settled; later rounds wait out the full period whatever
        // arrives.
        while ((runda > 0 || !gotowe()) && t.elapsed() < czekaj) {
            // Twenty milliseconds of event handling at a time, after which the loop condition is
            // tested again.
            QEventLoop petla;
            QTimer::singleShot(20, &petla, &QEventLoop::quit);
            petla.exec();
        }
        const QDateTime teraz = QDateTime::currentDateTimeUtc();
        QVector<TWiersz> wiersze;
        bool problem = false;
        for (const auto &o : flota) {
            const TPodgladZasilacza &pz = *o->Podglad;
            const TPodglad &pd = pz.Podglad();
            // Needs a known family as well as a preview, since the family decides how the rest is
            // read.
            const bool dane = o->Podglady > 0 && pd.TypZasilacza != tzNieznany;
            // The program's own verdict; only "silent" (no data at all) is the tool's finer word
            // for stale.
            QString stan, powod;
            switch (TStanZasilaczaFloty::Stan(pz, o->Lacze != nullptr, o->BladLacza)) {
            case TStanFloty::BladLacza:
                stan = QStringLiteral("link error");
                powod = o->Blad;
                break;
            case TStanFloty::Nieaktualne:
            case TStanFloty::PodgladWyl:
                if (!dane) {
                    stan = QStringLiteral("silent");
                    powod = o->Blad.isEmpty() ? QStringLiteral("no reply") : o->Blad;
                } else {
                    // No reason is given here: the supply has answered before, and the age column
                    // tells how long ago.
                    stan = QStringLiteral("stale");
                }
                break;
            case TStanFloty::Problem:
                stan = QStringLiteral("trouble");
                powod = Powody(pd);
                break;
            case TStanFloty::Ok:
                stan = QStringLiteral("ok");
                break;
            }
            problem = problem || stan != QLatin1String("ok");
            // Measured values are printed only while fresh. A stale row keeps its family and age
            // but leaves mains, voltage and current empty.
            const bool swieze = dane && pz.Aktualne();
            // The output current sits in I1 for the QUILL family and in Iaux for the others.
            const float prad = pd.TypZasilacza == tzQUILL ? pd.I1 : pd.Iaux;
            // OdOdczytu counts tenths of a second: 23 prints as 2.3.
            wiersze << TWiersz{o->Rekord.Grupa, o->Rekord.Nazwa, int(o->Rekord.Adres), o->OpisLacza,
                               dane ? QVariant(NazwaRodziny(pd.TypZasilacza)) : QVariant(), stan,
                               powod.isEmpty() ? QVariant() : QVariant(powod), swieze ? QVariant(pd.WejAC) : QVariant(),
                               swieze ? QVariant(double(pd.Uaku)) : QVariant(), swieze ? QVariant(double(prad)) : QVariant(),
                               dane ? QVariant(pz.OdOdczytu() / 10.0) : QVariant(), teraz};
        }
        // The blank line parts the rounds for a reader; the other formats get no such line.
        if (runda > 0 && format == TFormat::Tekst)
            out << '\n';
        Wypisz(out, format, kol, wiersze);
        // The only way out of the loop. With --watch it is not taken, so the status 3 of a
        // troubled supply is returned by single runs only.
        if (!co)
            return problem ? 3 : KodOk;
    }
}

} // namespace

VANTREL_CLI_POLECENIE("fleet", "Poll every supply of a workspace once (or --watch) and show its state", PolecenieFleet);
