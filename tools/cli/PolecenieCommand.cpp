// vantrel-cli command: the supply window's buttons without the window, by the same rules: a
// button that the window would show disabled is refused here too.
#include "PolaczenieCli.h"
#include "Polecenia.h"
#include "Potwierdzenie.h"
#include "StatusPodgladu.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

const char *const KWyjscia[] = {"EPS", "PSU", "APS"};

// The outputs are bits of WySprzet, numbered by tag: the value 5 (binary 101) means tags 0 and 2
// are on and tag 1 is off.
bool Wlaczone(const TPodglad &AP, int ATag)
{
    return (AP.WySprzet >> ATag) & 1u;
}

// With mutation mzSterWy the EXTo state is bit 3 of the same mask as the other outputs; with other
// mutations it has a field of its own.
bool StanEXTo(const TPodglad &AP)
{
    return AP.Mutacja == mzSterWy ? Wlaczone(AP, 3) : AP.WyjEXTO;
}

// The family decides which of the two sets of button flags applies. Every tag other than 0 and 1
// ends in the APS branch, so the caller has to keep EXTo (tag 3) away from here.
bool WyjscieDostepne(const TPodgladZasilacza &AP, int ATag)
{
    const TWidokPodgladu &w = AP.Widok();
    const bool pp = RodzinaEMBER(AP.Podglad().TypZasilacza);
    switch (ATag) {
    case 0: return pp ? w.BtnEPSPP : w.BtnEPS;
    case 1: return pp ? w.BtnPSUPP : w.BtnPSU;
    default: return pp ? w.BtnAPSPP : w.BtnAPS;
    }
}

int PolecenieCommand(const QStringList &AArgumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Acts on the supply at --address as the supply window's buttons do, and by their rules:\n"
        "  outputs EPS=on|off [PSU=on|off] [APS=on|off]   switch outputs (supplies with program-switched outputs)\n"
        "  exto on|off                                    switch the EXTo output (fire-protection supplies)\n"
        "  battery-test                                   start a battery test, wait for and print its result\n"
        "The preview is read first; a button the window would show disabled is refused with the reason.\n"
        "The result is read back from the next previews. Exit status 0 done, 1 refused or failed, 3 the\n"
        "battery test found a fault. Without --yes it asks at the terminal, and is refused where there is none."));
    TPolaczenieCli::DodajOpcje(p);
    DodajOpcjePotwierdzenia(p);
    p.addOption({QStringLiteral("address"), QStringLiteral("Modbus slave address, 1..247."), QStringLiteral("A")});
    p.addOption({QStringLiteral("wait"), QStringLiteral("Longest wait for the battery test's result in seconds (default 300)."),
                 QStringLiteral("SECONDS")});
    p.addPositionalArgument(QStringLiteral("WHAT"), QStringLiteral("outputs, exto or battery-test, then its arguments."));
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;
    TPolaczenieCli polaczenie;
    QString blad;
    uint adres = 0;
    if (!polaczenie.Odczytaj(p, blad) || !TPolaczenieCli::OdczytajAdres(p, adres, blad))
        return BladUzycia(AArgumenty, blad);
    const QStringList poz = p.positionalArguments();
    const QString co = poz.value(0).toLower();
    // Wanted state per output tag (EPS 0, PSU 1, APS 2, EXTo 3); -1 untouched.
    int chce[4] = {-1, -1, -1, -1};
    // Gives 1 for on, 0 for off and -1 for any other text, including an empty one; callers lower
    // the case first and turn -1 into a usage error.
    auto naStan = [](const QString &AT) { return AT == QLatin1String("on") ? 1 : AT == QLatin1String("off") ? 0 : -1; };
    QString opis;
    if (co == QLatin1String("outputs")) {
        if (poz.size() < 2)
            return BladUzycia(AArgumenty, QStringLiteral("outputs wants EPS=on|off, PSU=on|off or APS=on|off"));
        for (int i = 1; i < poz.size(); ++i) {
            const QStringList kv = poz[i].split(u'=');
            // An unknown name leaves find_if at the end of the table, which gives index 3 and is
            // caught by the tag > 2 test below. So "psu=OFF" gives tag 1 and state 0, while
            // "EXTO=on" is refused here.
            const int tag = int(std::find_if(std::begin(KWyjscia), std::end(KWyjscia),
                                             [&](const char *n) { return kv.value(0).compare(QLatin1String(n), Qt::CaseInsensitive) == 0; })
                                - std::begin(KWyjscia));
            const int s = naStan(kv.value(1).toLower());
            // The size test refuses "EPS=on=off", which splits into three parts; a bare "EPS" has
            // one part and also fails for want of a state.
            if (kv.size() != 2 || tag > 2 || s < 0)
                return BladUzycia(AArgumenty, QStringLiteral("not an output setting: %1 (EPS=on|off, PSU=..., APS=...)").arg(poz[i]));
            // When an output is named twice the last setting wins: "EPS=on EPS=off" leaves 0 here.
            chce[tag] = s;
        }
        opis = QStringLiteral("Switch outputs %1").arg(poz.mid(1).join(u' '));
    } else if (co == QLatin1String("exto")) {
        const int s = naStan(poz.value(1).toLower());
        if (poz.size() != 2 || s < 0)
            return BladUzycia(AArgumenty, QStringLiteral("exto wants on or off"));
        chce[3] = s;
        opis = QStringLiteral("Switch EXTo %1").arg(s ? QStringLiteral("on") : QStringLiteral("off"));
    } else if (co == QLatin1String("battery-test")) {
        if (poz.size() != 1)
            return BladUzycia(AArgumenty, QStringLiteral("battery-test takes no arguments"));
        opis = QStringLiteral("Start a battery test");
    } else {
        return BladUzycia(AArgumenty, QStringLiteral("WHAT wants outputs, exto or battery-test"));
    }
    int czekaj = 300;
    if (p.isSet(QStringLiteral("wait"))) {
        bool ok = false;
        czekaj = p.value(QStringLiteral("wait")).toInt(&ok);
        if (!ok || czekaj < 1 || czekaj > 3600)
            return BladUzycia(AArgumenty, QStringLiteral("--wait wants 1..3600 seconds"));
    }
    // Asked after every argument check and before Podlacz, so a mistyped command never gets as far
    // as the question, and a refusal ends the command before the device is attached.
    if (!Potwierdzone(p, QStringLiteral("%1 at address %2 on %3.").arg(opis).arg(adres).arg(polaczenie.Opis()), blad)) {
        Komunikat(AArgumenty, blad);
        return KodBlad;
    }

    // The narrowing cast loses nothing, because OdczytajAdres accepts only 1..247.
    TMbUrzadzenie *u = polaczenie.Podlacz(quint8(adres));
    u->SetPodgladOkres(200);
    TOdczytStatusu odczyt(u);
    odczyt.Gdzie = polaczenie.Opis();
    odczyt.OpisBledu = [&polaczenie](TMbLacze *l, const QString &m) { return polaczenie.OpisBledu(l, m); };
    const TMbLacze *l = polaczenie.Lacze();
    // Longest wait for one preview in milliseconds: the time-out for the first try and each retry,
    // plus 3 s, at most 10 minutes. With 200 ms and 3 retries it is 200 * 4 + 3000 = 3800. The
    // product is taken in 64 bits so that a large time-out cannot overflow before the cap applies.
    // The first two previews below get four times as long.
    const int proba = int(std::min<qint64>(qint64(l ? l->TimeOut() : 1000) * ((l ? l->Powtorz() : 3) + 1) + 3000, 600000));
    TPodgladZasilacza &pz = odczyt.Podglad();
    // The first previews settle the family and the panel; the buttons follow the second.
    for (int i = 0; i < 2; ++i)
        if (!odczyt.CzekajNaPodglad(4 * proba, &blad)) {
            Komunikat(AArgumenty, blad);
            return KodBlad;
        }
    QTextStream out(stdout);
    const TPodglad &pd = pz.Podglad();

    if (co == QLatin1String("battery-test")) {
        const bool pp = RodzinaEMBER(pd.TypZasilacza);
        // The window has one battery test button per family group, so the flag tested here and the
        // argument of the click below must come from the same pp.
        if (!(pp ? pz.Widok().BtnTestAkuPP : pz.Widok().BtnTestAku)) {
            Komunikat(AArgumenty, QStringLiteral("a battery test cannot be started now (it needs mains, a battery that may be "
                                                 "tested, no test running and no blocking alarm)"));
            return KodBlad;
        }
        QString wynik;
        bool zly = false;
        // Both handlers are set before the click, so a message raised during the click itself is
        // caught as well. Either one fills wynik and so ends the wait below; only a warning also
        // sets zly.
        pz.OnInformacja = [&](const QString &t, bool) { wynik = t; };
        pz.OnOstrzezenie = [&](const QString &t, bool) {
            wynik = t;
            zly = true;
        };
        pz.BtnTestAkuClick(pp);
        QElapsedTimer t;
        t.start();
        // The clock is looked at only between previews, so the wait can run past --wait by as long
        // as one CzekajNaPodglad call takes, at most about proba. A preview that fails ends the
        // command at once.
        while (wynik.isEmpty() && t.elapsed() < qint64(czekaj) * 1000) {
            if (!odczyt.CzekajNaPodglad(proba, &blad)) {
                Komunikat(AArgumenty, blad);
                return KodBlad;
            }
        }
        if (wynik.isEmpty()) {
            Komunikat(AArgumenty, QStringLiteral("no result of the battery test within %1 s").arg(czekaj));
            return KodBlad;
        }
        // The device's own refusal of the test comes as a warning too.
        const bool odmowa = pz.TestStan() == 0 && wynik.contains(QLatin1String("Funkcja"));
        out << "battery test: " << wynik << '\n';
        // A refusal counts as a failed command (1) even though it set zly; any other warning gives
        // 3, and an information message gives 0.
        return odmowa ? KodBlad : (zly ? 3 : KodOk);
    }

    if (chce[3] >= 0) {
        // EXTo needs both the EMBER family and the enabled button. The message adds "settings
        // access off" only for that family, since for others the family itself is the reason.
        if (!RodzinaEMBER(pd.TypZasilacza) || !pz.Widok().BtnEXToPP) {
            Komunikat(AArgumenty, QStringLiteral("EXTo cannot be switched on this supply (%1 %2%3)")
                                      .arg(NazwaRodziny(pd.TypZasilacza), NazwaMutacji(pd.Mutacja),
                                           RodzinaEMBER(pd.TypZasilacza) ? QStringLiteral(", settings access off") : QString()));
            return KodBlad;
        }
    } else if (pd.Mutacja != mzSterWy) {
        // Outputs can be switched only with mutation mzSterWy; this is settled once here, before
        // any output is touched.
        Komunikat(AArgumenty, QStringLiteral("the outputs of this supply are not switched by program (%1 %2)")
                                  .arg(NazwaRodziny(pd.TypZasilacza), NazwaMutacji(pd.Mutacja)));
        return KodBlad;
    }
    // The order must match the tags used as indexes of chce.
    const char *const nazwy[] = {"EPS", "PSU", "APS", "EXTo"};
    // Outputs are handled in tag order, not in the order typed. A failure returns at once and
    // nothing is switched back: if EPS succeeds and PSU fails, EPS stays switched.
    for (int tag = 0; tag < 4; ++tag) {
        if (chce[tag] < 0)
            continue;
        // Fetches the preview anew on each call, so the same lambda shows the state before the
        // click and after each later preview.
        const auto stan = [&] { return tag == 3 ? StanEXTo(pz.Podglad()) : Wlaczone(pz.Podglad(), tag); };
        // The click calls take no wanted state, so an output that is already as asked must not be
        // clicked; it is only reported.
        if (int(stan()) != chce[tag]) {
            // Tested again for each output, because the previews awaited for an earlier one may
            // have changed the flags. EXTo was already checked above and has no case in
            // WyjscieDostepne.
            if (tag < 3 && !WyjscieDostepne(pz, tag)) {
                Komunikat(AArgumenty, QStringLiteral("%1 cannot be switched now (the data is stale)").arg(QLatin1String(nazwy[tag])));
                return KodBlad;
            }
            if (tag == 3)
                pz.BtnEXToPPClick();
            else
                pz.BtnWyjPPClick(tag);
            // The next previews show the result; the window waits the same way.
            for (int i = 0; i < 5 && int(stan()) != chce[tag]; ++i)
                if (!odczyt.CzekajNaPodglad(proba, &blad)) {
                    Komunikat(AArgumenty, blad);
                    return KodBlad;
                }
            // Reached when the state matches or after five previews without a match; the test
            // tells the two apart.
            if (int(stan()) != chce[tag]) {
                Komunikat(AArgumenty, QStringLiteral("%1 did not change: the device kept it %2")
                                          .arg(QLatin1String(nazwy[tag]), stan() ? QStringLiteral("on") : QStringLiteral("off")));
                return KodBlad;
            }
        }
        // Prints the state read from the preview rather than the one requested.
        out << nazwy[tag] << ' ' << (stan() ? "on" : "off") << '\n';
    }
    return KodOk;
}

} // namespace

VANTREL_CLI_POLECENIE("command", "Switch outputs or EXTo, or start a battery test, as the window's buttons do", PolecenieCommand);
