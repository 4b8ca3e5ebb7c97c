// The control interface (text commands) and the scenario file of the simulated fleet.
#include "Symulator.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

// Text front end of the simulator: one part runs single command lines against the running fleet,
// the other turns scenario text into a configuration and back. Polecenie splits a line into words,
// resolves the target to a line index and a device address, then changes line state or calls a
// setter on each chosen device, and answers with text starting "ok" or "error: ". WczytajFlote
// fills a TSymKonfig from sections and keys, and OpisFloty writes one in the same syntax. Both
// routes share the fault parser and the yes/no parser, so a fault kind added there is accepted by
// commands and scenarios alike.
QString Blad(const QString &s)
{
    return QStringLiteral("error: ") + s;
}

// Reads a switch word regardless of case and surrounding blanks. The return value means something
// only when *ok is true: an unknown or empty word also returns false, so callers must test *ok
// before using the result.
bool Tak(const QString &s, bool *ok)
{
    const QString x = s.trimmed().toLower();
    *ok = true;
    if (x == QLatin1String("yes") || x == QLatin1String("on") || x == QLatin1String("true") || x == QLatin1String("1"))
        return true;
    if (x == QLatin1String("no") || x == QLatin1String("off") || x == QLatin1String("false") || x == QLatin1String("0"))
        return false;
    *ok = false;
    return false;
}

// "delay 300", "crc", "none" applied to a fault set; false with a message on a bad kind.
bool ZastosujUsterke(TSymUsterka *u, const QString &rodzaj, const QString &arg, QString *blad)
{
    // The set is changed in place and on top of what it already holds, so different kinds combine.
    // On failure *u may already carry the rejected value; both callers cope by working on
    // something they discard, a copy in Polecenie and the unfinished configuration in
    // WczytajFlote.
    const QString r = rodzaj.toLower();
    bool ok = true;
    // An empty argument picks the kind's own default and leaves ok true; otherwise the parse
    // result lands in ok through the reference capture and is judged once, after the whole chain.
    // So "delay" gives 500 ms and "delay abc" ends in the bad value message.
    auto liczba = [&](int domyslna) {
        if (arg.isEmpty())
            return domyslna;
        const int v = arg.toInt(&ok);
        return v;
    };
    // Assigning a fresh object resets every kind at once, including kinds set by earlier calls.
    if (r == QLatin1String("none") || r == QLatin1String("clear"))
        *u = TSymUsterka();
    else if (r == QLatin1String("silent"))
        u->Cisza = true;
    else if (r == QLatin1String("drop")) {
        // The share is a fraction from 0 to 1, not a percentage: "drop" alone means 0.5, and "drop
        // 50" is refused by the range test below.
        u->Gubienie = arg.isEmpty() ? 0.5 : arg.toDouble(&ok);
        ok = ok && u->Gubienie >= 0.0 && u->Gubienie <= 1.0;
    } else if (r == QLatin1String("crc"))
        u->ZlyCrc = true;
    else if (r == QLatin1String("addr") || r == QLatin1String("address"))
        u->ZlyAdres = true;
    else if (r == QLatin1String("delay"))
        u->OpoznienieMs = liczba(500);
    else if (r == QLatin1String("truncate"))
        u->Obciecie = liczba(3);
    else if (r == QLatin1String("exception"))
        u->Wyjatek = liczba(4);
    else if (r == QLatin1String("garbage"))
        u->Smieci = liczba(4);
    else {
        *blad = QStringLiteral("unknown fault '%1'").arg(rodzaj);
        return false;
    }
    // Checks the whole set instead of just the kind being set; fields of other kinds passed this
    // same test when they were stored. Zero is allowed, and since OpisUsterki treats zero as
    // absent, "delay 0" takes away a delay without touching the other faults.
    if (!ok || u->OpoznienieMs < 0 || u->Obciecie < 0 || u->Wyjatek < 0 || u->Wyjatek > 255 || u->Smieci < 0
        || u->Smieci > 1000) {
        *blad = QStringLiteral("bad value '%1' for %2").arg(arg, rodzaj);
        return false;
    }
    return true;
}

// Lists the active kinds in a fixed order, whatever order they were added in. The form is more
// than display text: OpisFloty splits it at ", " and turns the blank before a value into '=', so
// the separators and the words must stay ones that ZastosujUsterke can read back.
QString OpisUsterki(const TSymUsterka &u)
{
    QStringList s;
    if (u.Cisza)
        s << QStringLiteral("silent");
    if (u.Gubienie > 0)
        s << QStringLiteral("drop %1").arg(u.Gubienie);
    if (u.ZlyCrc)
        s << QStringLiteral("crc");
    if (u.ZlyAdres)
        s << QStringLiteral("addr");
    if (u.OpoznienieMs)
        s << QStringLiteral("delay %1").arg(u.OpoznienieMs);
    if (u.Obciecie)
        s << QStringLiteral("truncate %1").arg(u.Obciecie);
    if (u.Wyjatek)
        s << QStringLiteral("exception %1").arg(u.Wyjatek);
    if (u.Smieci)
        s << QStringLiteral("garbage %1").arg(u.Smieci);
    return s.join(QStringLiteral(", "));
}

// Inverse of the "class" key in WczytajFlote: 0, 1 and 2 stand for 13.8, 27.6 and 54.0 V. Any
// other number, a negative one too, also yields 54.0, so the caller has to rule out an unset class
// first.
double KlasaNaNapiecie(int k)
{
    return k == 0 ? 13.8 : k == 1 ? 27.6 : 54.0;
}

} // namespace

QString TSymulator::PomocPolecen()
{
    return QStringLiteral(
        "Commands (TARGET is a line name, e.g. A, or LINE:ADDRESS, e.g. A:2):\n"
        "  list                                 lines, where they listen, devices and their state\n"
        "  fault TARGET KIND [VALUE]            add a fault; KIND: silent, drop [SHARE], crc, addr,\n"
        "                                       delay [MS], truncate [BYTES], exception [CODE],\n"
        "                                       garbage [BYTES]; 'none' clears the target's faults\n"
        "                                       (a line's 'none' also its devices')\n"
        "  pull LINE [SECONDS]                  drop the TCP client, refuse connections (0 = until plug)\n"
        "  plug LINE                            accept connections again\n"
        "  refuse LINE on|off                   refuse new TCP connections\n"
        "  baud LINE RATE [BITS]                wire-speed emulation (0 = off), BITS per byte 10 or 11\n"
        "  mains TARGET on|off|cycle [PERIOD FAIL]\n"
        "  fuse TARGET bat|aux|aux2 blown|ok\n"
        "  tamper TARGET open|closed            exti TARGET on|off\n"
        "  test TARGET                          start a battery test as the command would\n"
        "  testresult TARGET ok|BIT             outcome of the next battery tests\n"
        "  format TARGET [RESULT]               FLASH formatting of the panel (RESULT 0 = success)\n"
        "  speed FACTOR                         simulated seconds per real second\n"
        "  help                                 this text\n");
}

QString TSymulator::Polecenie(const QString &tekst)
{
    // Runs of whitespace count as one separator. Further down, arguments are mostly fetched with
    // a.value(n), which gives an empty string past the end, so a missing word fails in the parser
    // of that argument and needs no size check of its own.
    const QStringList a = tekst.trimmed().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (a.isEmpty())
        return {};
    const QString cmd = a[0].toLower();
    if (cmd == QLatin1String("help") || cmd == QLatin1String("?"))
        return PomocPolecen().trimmed();

    // Speed and list concern the whole simulator, so they are answered before any target is looked
    // up.
    if (cmd == QLatin1String("speed")) {
        bool ok = false;
        const double x = a.value(1).toDouble(&ok);
        if (!ok || x <= 0 || x > 1e5)
            return Blad(QStringLiteral("speed needs a positive factor"));
        Przyspieszenie(x);
        return QStringLiteral("ok speed %1").arg(x);
    }

    if (cmd == QLatin1String("list")) {
        QStringList w;
        // Miejsca() is indexed in step with FKonfig.Linie below, so it has to return one entry per
        // configured line, in the same order.
        const QList<TSymMiejsce> m = Miejsca();
        for (int i = 0; i < FKonfig.Linie.size(); ++i) {
            const TSymLiniaKonfig &l = FKonfig.Linie[i];
            QString gdzie;
            if (m[i].TcpPort)
                gdzie += QStringLiteral(" tcp %1:%2").arg(FKonfig.Nasluch).arg(m[i].TcpPort);
            if (!m[i].Pty.isEmpty())
                gdzie += QStringLiteral(" pty %1").arg(m[i].Pty);
            w << QStringLiteral("line %1:%2").arg(l.Nazwa, gdzie.isEmpty() ? QStringLiteral(" (not started)") : gdzie);
            for (const TSymZasilaczKonfig &z : l.Zasilacze) {
                const TSymStan s = Stan(i, z.Adres);
                // Each arg() call fills the lowest-numbered marker still left, so the calls must
                // follow the order %1 to %11; the two-string call fills %3 and %4 together.
                // Firmware versions are stored in tenths, so 23 prints as 2.3. The alarm word is
                // padded to eight hex digits: 16 prints as 0x00000010.
                w << QStringLiteral("  %1:%2 %3 %4 fw %5%6  mains %7  Ubat %8 V  Ibat %9 A  alarms 0x%10%11")
                         .arg(l.Nazwa)
                         .arg(z.Adres)
                         .arg(NazwaRodziny(z.Rodzina), NazwaMutacji(z.Mutacja))
                         .arg(z.WersjaPS / 10.0, 0, 'f', 1)
                         .arg(z.Panel ? QStringLiteral(" panel %1").arg(z.WersjaLCD / 10.0, 0, 'f', 1) : QStringLiteral(" no panel"))
                         .arg(s.Siec ? QStringLiteral("on") : QStringLiteral("off"))
                         .arg(s.Uaku, 0, 'f', 2)
                         .arg(s.Iaku, 0, 'f', 2)
                         .arg(s.BladAlarm, 8, 16, QChar('0'))
                         .arg(s.Test ? QStringLiteral("  test running") : QString());
            }
        }
        return w.join(QLatin1Char('\n'));
    }

    // Gate for the commands that take a target. A new one needs an entry here as well as its
    // branch below; without the entry it is answered as unknown before its branch is reached.
    // Checking the name first also means a mistyped command is reported as such, not as a missing
    // line.
    static const QStringList zCelem = {"fault", "pull", "plug", "refuse", "baud", "mains", "fuse",
                                       "tamper", "exti", "test", "testresult", "format"};
    if (!zCelem.contains(cmd))
        return Blad(QStringLiteral("unknown command '%1' (try help)").arg(a[0]));
    // everything else names a target
    const QString cel = a.value(1);
    const QStringList cz = cel.split(QLatin1Char(':'));
    const int linia = Linia(cz.value(0));
    if (linia < 0)
        return Blad(QStringLiteral("no line '%1'").arg(cz.value(0)));
    // Zero stands for "the whole line" from here on. That works because a typed address must be 1
    // to 247, the range WczytajFlote accepts for a supply, so "A:0" is an error and not another
    // way to write "A".
    int adres = 0;
    if (cz.size() > 1) {
        bool ok = false;
        adres = cz[1].toInt(&ok);
        if (!ok || adres < 1 || adres > 247)
            return Blad(QStringLiteral("bad address '%1'").arg(cz[1]));
        bool jest = false;
        for (const TSymZasilaczKonfig &z : FKonfig.Linie[linia].Zasilacze)
            jest = jest || z.Adres == adres;
        // The address must belong to a configured supply of this line, so the code below can take
        // any nonzero adres as an existing device.
        if (!jest)
            return Blad(QStringLiteral("no device %1 on line %2").arg(adres).arg(cz[0]));
    }

    if (cmd == QLatin1String("fault")) {
        if (a.size() < 3)
            return Blad(QStringLiteral("fault TARGET KIND [VALUE]"));
        const QString rodzaj = a[2].toLower();
        // Only a bare line name takes this route. With an address, "none" goes through
        // ZastosujUsterke below and empties that one device's set, while faults set on the line
        // itself stay.
        if (adres == 0 && (rodzaj == QLatin1String("none") || rodzaj == QLatin1String("clear"))) {
            // a line's 'none' clears its devices' own faults too
            UstawUsterke(linia, 0, TSymUsterka());
            for (const TSymZasilaczKonfig &z : FKonfig.Linie[linia].Zasilacze)
                UstawUsterke(linia, z.Adres, TSymUsterka());
            return QStringLiteral("ok %1: no faults").arg(cel);
        }
        // faults add up until 'none'
        TSymUsterka u = Usterka(linia, adres);
        QString blad;
        // u is a copy of the current set, so a bad kind or value returns here with the stored
        // faults unchanged. Example: after "fault A delay 300", the command "fault A crc" loads
        // the delay, adds the CRC fault, stores both and answers "ok A: crc, delay 300".
        if (!ZastosujUsterke(&u, a[2], a.value(3), &blad))
            return Blad(blad);
        UstawUsterke(linia, adres, u);
        return QStringLiteral("ok %1: %2").arg(cel, u.Pusta() ? QStringLiteral("no faults") : OpisUsterki(u));
    }
    // The next four commands, pull, plug, refuse and baud, pass on just the line index. An address
    // in the target is still checked above but does not narrow the effect: "pull A:2" drops the
    // connection of all of line A.
    if (cmd == QLatin1String("pull")) {
        const int s = a.value(2, QStringLiteral("0")).toInt();
        // Zero means no time limit, so a negative number is clamped to it and the reply says
        // "until plug" for both.
        Zerwij(linia, std::max(0, s));
        return s > 0 ? QStringLiteral("ok %1 pulled for %2 s").arg(cel).arg(s) : QStringLiteral("ok %1 pulled until plug").arg(cel);
    }
    if (cmd == QLatin1String("plug")) {
        Podlacz(linia);
        return QStringLiteral("ok %1 accepting").arg(cel);
    }
    if (cmd == QLatin1String("refuse")) {
        bool ok = false;
        const bool tak = Tak(a.value(2), &ok);
        if (!ok)
            return Blad(QStringLiteral("refuse LINE on|off"));
        Odrzucaj(linia, tak);
        return QStringLiteral("ok %1 %2").arg(cel, tak ? QStringLiteral("refusing") : QStringLiteral("accepting"));
    }
    if (cmd == QLatin1String("baud")) {
        bool ok = false;
        const int b = a.value(2).toInt(&ok);
        const int bity = a.value(3, QStringLiteral("10")).toInt();
        // BITS falls back to 10 when left out. Text that is no number parses as 0, which the lower
        // limit of 7 turns away, so it needs no ok flag. The limits equal those of the "bits" key
        // in the scenario.
        if (!ok || b < 0 || bity < 7 || bity > 13)
            return Blad(QStringLiteral("baud LINE RATE [BITS]"));
        UstawLacze(linia, b, bity);
        // A rate of 0 is valid and switches the wire timing off, hence the separate reply.
        return b ? QStringLiteral("ok %1 at %2 bit/s, %3 bits per byte").arg(cel).arg(b).arg(bity)
                 : QStringLiteral("ok %1 without wire timing").arg(cel);
    }

    // device commands: to one device, or to every device of the line
    QList<int> adresy;
    // From here a command becomes a list of addresses: the one given, or those of all supplies
    // configured on the line.
    if (adres)
        adresy << adres;
    else
        for (const TSymZasilaczKonfig &z : FKonfig.Linie[linia].Zasilacze)
            adresy << z.Adres;
    const QString arg = a.value(2).toLower();
    // Runs f once per chosen address and skips an address for which no device object is handed
    // over. On a line without supplies f never runs, so test and format, which count successes,
    // answer with an error there.
    auto kazdy = [&](const std::function<void(TSymZasilacz *)> &f) {
        for (int ad : adresy)
            NaUrzadzeniu(linia, ad, [&](TSymZasilacz *z) {
                if (z)
                    f(z);
            });
    };

    if (cmd == QLatin1String("mains")) {
        TSymSiec s;
        if (arg == QLatin1String("on"))
            s = TSymSiec::Jest;
        else if (arg == QLatin1String("off"))
            s = TSymSiec::Brak;
        else if (arg == QLatin1String("cycle"))
            s = TSymSiec::Cykl;
        else
            return Blad(QStringLiteral("mains TARGET on|off|cycle [PERIOD FAIL]"));
        const int okres = a.value(3).toInt(), brak = a.value(4).toInt();
        // The timing is replaced only if both numbers are positive and the failure is shorter than
        // the period: "mains A cycle 60 10" sets it, plain "mains A cycle" keeps the timing the
        // device has. It is set before the mode, so a device switched to cycling already has its
        // new times.
        kazdy([&](TSymZasilacz *z) {
            if (okres > 0 && brak > 0 && brak < okres)
                z->UstawCykl(okres, brak);
            z->UstawSiec(s);
        });
        return QStringLiteral("ok %1 mains %2").arg(cel, arg);
    }
    if (cmd == QLatin1String("fuse")) {
        // Maps the fuse name to the index UstawBezpiecznik takes; -1 marks an unknown name and is
        // caught below before any device is touched.
        const int ktory = arg == QLatin1String("bat") ? 0 : arg == QLatin1String("aux") ? 1 : arg == QLatin1String("aux2") ? 2 : -1;
        const QString st = a.value(3).toLower();
        if (ktory < 0 || (st != QLatin1String("blown") && st != QLatin1String("ok")))
            return Blad(QStringLiteral("fuse TARGET bat|aux|aux2 blown|ok"));
        kazdy([&](TSymZasilacz *z) { z->UstawBezpiecznik(ktory, st == QLatin1String("blown")); });
        return QStringLiteral("ok %1 fuse %2 %3").arg(cel, arg, st);
    }
    if (cmd == QLatin1String("tamper")) {
        if (arg != QLatin1String("open") && arg != QLatin1String("closed"))
            return Blad(QStringLiteral("tamper TARGET open|closed"));
        kazdy([&](TSymZasilacz *z) { z->UstawTamper(arg == QLatin1String("open")); });
        return QStringLiteral("ok %1 tamper %2").arg(cel, arg);
    }
    if (cmd == QLatin1String("exti")) {
        bool ok = false;
        const bool tak = Tak(arg, &ok);
        if (!ok)
            return Blad(QStringLiteral("exti TARGET on|off"));
        kazdy([&](TSymZasilacz *z) { z->UstawExti(tak); });
        return QStringLiteral("ok %1 exti %2").arg(cel, arg);
    }
    if (cmd == QLatin1String("test")) {
        int zaczete = 0;
        // zaczete is read right after this call, so the count relies on NaUrzadzeniu finishing the
        // function before it returns. For a whole line one device that starts is enough for "ok";
        // the error means that none did.
        kazdy([&](TSymZasilacz *z) { zaczete += z->StartTestu() ? 1 : 0; });
        return zaczete ? QStringLiteral("ok %1 battery test started").arg(cel)
                       : Blad(QStringLiteral("a battery test cannot start now (no mains, test running or battery fuse)"));
    }
    if (cmd == QLatin1String("testresult")) {
        // -1 stands for a test that passes, the same coding as TestWynik in the scenario. Numbers
        // 0 to 31 name the alarm bit to set, so 0 is a real failure and must not be read as "no
        // result".
        int bit = -1;
        if (arg != QLatin1String("ok")) {
            bool ok = false;
            bit = arg.toInt(&ok);
            if (!ok || bit < 0 || bit > 31)
                return Blad(QStringLiteral("testresult TARGET ok|BIT (0..31)"));
        }
        kazdy([&](TSymZasilacz *z) { z->UstawWynikTestu(bit); });
        return QStringLiteral("ok %1 next test %2").arg(cel, bit < 0 ? QStringLiteral("passes") : QStringLiteral("sets alarm bit %1").arg(bit));
    }
    if (cmd == QLatin1String("format")) {
        bool ok = true;
        // -1 tells StartFormatu that no RESULT was given. The size test in the next condition
        // keeps a typed "-1" from passing for that internal marker.
        const int wynik = a.size() > 2 ? a[2].toInt(&ok) : -1;
        if (!ok || wynik < -1 || wynik > 65535 || (a.size() > 2 && wynik < 0))
            return Blad(QStringLiteral("format TARGET [RESULT]"));
        int zaczete = 0;
        kazdy([&](TSymZasilacz *z) { zaczete += z->StartFormatu(wynik) ? 1 : 0; });
        return zaczete ? QStringLiteral("ok %1 formatting").arg(cel)
                       : Blad(QStringLiteral("no panel, or formatting already running"));
    }
    return Blad(QStringLiteral("unknown command '%1' (try help)").arg(a[0]));
}

QString PolecenieUsterki(const QString &spec)
{
    // Converts the compact form TARGET:KIND[=VALUE] into a command for Polecenie. The last ':'
    // part is the kind, since the target may hold a ':' itself: "A:2:delay=300" gives "fault A:2
    // delay 300" and "A:crc" gives "fault A crc". Text without ':' gives an empty string. Whether
    // line and kind exist is left for Polecenie to find out.
    QStringList cz = spec.split(QLatin1Char(':'));
    if (cz.size() < 2)
        return {};
    const QString rodzaj = cz.takeLast();
    const int rowne = rodzaj.indexOf(QLatin1Char('='));
    QString s = QStringLiteral("fault ") + cz.join(QLatin1Char(':')) + QLatin1Char(' ');
    if (rowne < 0)
        s += rodzaj;
    else
        s += rodzaj.left(rowne) + QLatin1Char(' ') + rodzaj.mid(rowne + 1);
    return s;
}

// ---- scenario file -----------------------------------------------------------------------

bool WczytajFlote(const QString &tekst, TSymKonfig *k, QString *blad)
{
    // The configuration is built up here and copied to *k in the last step, so on any error the
    // caller's object keeps its old contents.
    TSymKonfig w;
    // These two say which section is open: both null before the first section, afterwards exactly
    // one set. They point into the lists of w, and appending to a list may move its elements, so
    // every section header sets one pointer anew and clears the other.
    TSymLiniaKonfig *linia = nullptr;
    TSymZasilaczKonfig *zas = nullptr;
    const QStringList wiersze = tekst.split(QLatin1Char('\n'));
    // Returns false so that a caller can report and leave in one statement. nr counts from 1 as
    // editors do, and blad may be null when the caller wants no message.
    auto zle = [&](int nr, const QString &s) {
        if (blad)
            *blad = QStringLiteral("line %1: %2").arg(nr).arg(s);
        return false;
    };
    for (int nr = 1; nr <= wiersze.size(); ++nr) {
        QString x = wiersze[nr - 1];
        // A '#' starts a comment wherever it stands, even inside a value, so no value, labels
        // included, can contain one.
        const int hash = x.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            x.truncate(hash);
        x = x.trimmed();
        if (x.isEmpty())
            continue;
        if (x.startsWith(QLatin1Char('['))) {
            if (!x.endsWith(QLatin1Char(']')))
                return zle(nr, QStringLiteral("section without ']'"));
            // Exactly two words are required, which also rules out blanks in line names. Section
            // words are matched in exact case, unlike keys, which are lowercased below.
            const QStringList s = x.mid(1, x.size() - 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (s.size() == 2 && s[0] == QLatin1String("line")) {
                // Names are compared without case, so "a" and "A" count as the same line; the
                // [supply] lookup below compares in the same way.
                for (const TSymLiniaKonfig &l : w.Linie)
                    if (l.Nazwa.compare(s[1], Qt::CaseInsensitive) == 0)
                        return zle(nr, QStringLiteral("line %1 twice").arg(s[1]));
                // Targets such as "A:2" are cut at ':' by Polecenie, PolecenieUsterki and the
                // [supply] header, so a name holding one could not be addressed.
                if (s[1].contains(QLatin1Char(':')))
                    return zle(nr, QStringLiteral("a line name cannot hold ':'"));
                TSymLiniaKonfig l;
                l.Nazwa = s[1];
                w.Linie << l;
                linia = &w.Linie.last();
                zas = nullptr;
            } else if (s.size() == 2 && s[0] == QLatin1String("supply")) {
                const QStringList c = s[1].split(QLatin1Char(':'));
                int li = -1;
                // li stays -1 unless the header has exactly one ':' and names a line already read,
                // so a malformed "[supply A]" gets the same message as an undeclared line.
                for (int i = 0; i < w.Linie.size(); ++i)
                    if (c.size() == 2 && w.Linie[i].Nazwa.compare(c[0], Qt::CaseInsensitive) == 0)
                        li = i;
                bool ok = false;
                const int ad = c.value(1).toInt(&ok);
                if (li < 0)
                    return zle(nr, QStringLiteral("[supply LINE:ADDRESS] needs a line declared before it"));
                if (!ok || ad < 1 || ad > 247)
                    return zle(nr, QStringLiteral("address must be 1 to 247"));
                for (const TSymZasilaczKonfig &z : w.Linie[li].Zasilacze)
                    if (z.Adres == ad)
                        return zle(nr, QStringLiteral("address %1 twice on line %2").arg(ad).arg(c[0]));
                TSymZasilaczKonfig z;
                // The range check above guarantees that the address fits into eight bits.
                z.Adres = static_cast<std::uint8_t>(ad);
                w.Linie[li].Zasilacze << z;
                linia = nullptr;
                zas = &w.Linie[li].Zasilacze.last();
            } else {
                return zle(nr, QStringLiteral("unknown section '%1'").arg(x));
            }
            continue;
        }
        // Only the first '=' separates key and value; later ones stay in the value, which "fault =
        // delay=300" depends on.
        const int rowne = x.indexOf(QLatin1Char('='));
        if (rowne < 0)
            return zle(nr, QStringLiteral("expected KEY = VALUE"));
        const QString klucz = x.left(rowne).trimmed().toLower();
        const QString v = x.mid(rowne + 1).trimmed();
        // Shared by the lambdas and all branches below, and tested once after them. A bad value
        // may be stored in w by then, which does no harm because the error return drops w.
        bool ok = true;
        auto calk = [&](int min, int max) {
            const int n = v.toInt(&ok);
            ok = ok && n >= min && n <= max;
            return n;
        };
        auto rzecz = [&](double min, double max) {
            const double n = v.toDouble(&ok);
            ok = ok && n >= min && n <= max;
            return n;
        };
        // Versions are kept in tenths in one byte, hence the limit of 25.5, which becomes 255.
        // Rounding is needed because a decimal times 10 may come out just under the whole number,
        // and a plain cast would then lose a tenth.
        auto wersja = [&] { return static_cast<std::uint8_t>(std::lround(rzecz(0.0, 25.5) * 10)); };

        // Global keys are recognised only ahead of the first section, because one of the pointers
        // is set from then on.
        if (!linia && !zas) {
            if (klucz == QLatin1String("speed"))
                w.Przyspieszenie = rzecz(0.001, 1e5);
            else if (klucz == QLatin1String("seed"))
                w.Ziarno = static_cast<std::uint32_t>(calk(0, 2147483647));
            else if (klucz == QLatin1String("listen")) {
                w.Nasluch = v;
                ok = !QHostAddress(v).isNull();
            } else if (klucz == QLatin1String("start")) {
                w.Start = QDateTime::fromString(v, Qt::ISODate);
                ok = w.Start.isValid();
            } else
                return zle(nr, QStringLiteral("unknown key '%1'").arg(klucz));
        } else if (linia) {
            // Port -1 means no TCP for this line and is written as "no"; 0 is accepted as an
            // ordinary number and kept distinct from it.
            if (klucz == QLatin1String("tcp"))
                linia->TcpPort = v == QLatin1String("no") ? -1 : calk(0, 65535);
            else if (klucz == QLatin1String("pty"))
                linia->Pty = Tak(v, &ok);
            else if (klucz == QLatin1String("baud"))
                linia->Baud = calk(0, 4000000);
            else if (klucz == QLatin1String("bits"))
                linia->BityZnaku = calk(7, 13);
            else if (klucz == QLatin1String("reply-ms"))
                linia->CzasOdpowiedziMs = calk(0, 60000);
            else if (klucz == QLatin1String("fault")) {
                // Splits the value at its own '=': "delay=300" becomes kind "delay" and argument
                // "300", while "crc" has an empty argument. Repeated fault keys add up on the
                // line. The parser's own message is returned, as it is more exact than the general
                // one at the end.
                const int r2 = v.indexOf(QLatin1Char('='));
                QString b2;
                if (!ZastosujUsterke(&linia->Usterka, r2 < 0 ? v : v.left(r2), r2 < 0 ? QString() : v.mid(r2 + 1), &b2))
                    return zle(nr, b2);
            } else
                return zle(nr, QStringLiteral("unknown key '%1'").arg(klucz));
        } else {
            if (klucz == QLatin1String("family"))
                ok = RodzinaZNazwy(v, &zas->Rodzina);
            else if (klucz == QLatin1String("variant"))
                ok = MutacjaZNazwy(v, &zas->Mutacja);
            else if (klucz == QLatin1String("firmware"))
                zas->WersjaPS = std::max<std::uint8_t>(wersja(), 1);
            else if (klucz == QLatin1String("panel"))
                zas->Panel = Tak(v, &ok);
            else if (klucz == QLatin1String("lcd-firmware"))
                zas->WersjaLCD = wersja();
            else if (klucz == QLatin1String("six-record-reads"))
                zas->Odczyt3x = Tak(v, &ok);
            else if (klucz == QLatin1String("class")) {
                // Accepts just the three nominal voltages, within 0.01 V. Anything else gets -2,
                // which the next check turns into a bad value error.
                const double u = v.toDouble(&ok);
                zas->KlasaU = std::fabs(u - 13.8) < 0.01 ? 0 : std::fabs(u - 27.6) < 0.01 ? 1 : std::fabs(u - 54) < 0.01 ? 2 : -2;
                ok = ok && zas->KlasaU >= 0;
            } else if (klucz == QLatin1String("current"))
                zas->PradZnam = static_cast<std::uint16_t>(std::lround(rzecz(0.0, 40.95) * 100));
            else if (klucz == QLatin1String("registrations"))
                zas->RejZapisane = calk(0, 100000000);
            else if (klucz == QLatin1String("events"))
                zas->ZdarzZapisane = calk(0, 100000000);
            else if (klucz == QLatin1String("history"))
                zas->HistoriaPs = calk(0, 30);
            else if (klucz == QLatin1String("correction"))
                zas->KorektaSek = calk(-2147483647, 2147483647);
            else if (klucz == QLatin1String("mains")) {
                if (v == QLatin1String("on"))
                    zas->Siec = TSymSiec::Jest;
                else if (v == QLatin1String("off"))
                    zas->Siec = TSymSiec::Brak;
                else if (v == QLatin1String("cycle"))
                    zas->Siec = TSymSiec::Cykl;
                else
                    ok = false;
            } else if (klucz == QLatin1String("mains-period"))
                zas->SiecOkresS = calk(2, 10000000);
            else if (klucz == QLatin1String("mains-fail"))
                zas->SiecBrakS = calk(1, 10000000);
            else if (klucz == QLatin1String("test-time"))
                zas->TestCzasS = rzecz(0.05, 3600);
            else if (klucz == QLatin1String("test-result"))
                zas->TestWynik = v == QLatin1String("ok") ? -1 : calk(0, 31);
            else if (klucz == QLatin1String("format-time"))
                zas->FormatCzasS = rzecz(0.05, 3600);
            else if (klucz == QLatin1String("format-result"))
                zas->FormatWynik = calk(0, 65535);
            else if (klucz == QLatin1String("access"))
                zas->Dostep = Tak(v, &ok);
            else if (klucz == QLatin1String("label"))
                zas->Opis = v;
            else
                return zle(nr, QStringLiteral("unknown key '%1'").arg(klucz));
        }
        if (!ok)
            return zle(nr, QStringLiteral("bad value '%1' for %2").arg(v, klucz));
    }
    // Compared after all lines are read, because the mode, period and failure keys may come in any
    // order and some may be left at their defaults. A period of 60 with a failure of 59 passes, 60
    // with 60 does not. The message names the supply, as no single text line is to blame.
    for (const TSymLiniaKonfig &l : w.Linie)
        for (const TSymZasilaczKonfig &z : l.Zasilacze)
            if (z.Siec == TSymSiec::Cykl && z.SiecBrakS >= z.SiecOkresS) {
                if (blad)
                    *blad = QStringLiteral("supply %1:%2: mains-fail must be shorter than mains-period").arg(l.Nazwa).arg(z.Adres);
                return false;
            }
    if (w.Linie.isEmpty()) {
        if (blad)
            *blad = QStringLiteral("the fleet has no [line ...]");
        return false;
    }
    *k = w;
    return true;
}

// Writes the configuration in the syntax WczytajFlote reads. Global keys must come first and each
// line before its supplies, since the reader accepts them in no other order. A key added to the
// reader needs its counterpart here, or its setting is lost when the text is read back.
QString OpisFloty(const TSymKonfig &k)
{
    QStringList w;
    w << QStringLiteral("# vantrel-sim fleet");
    w << QStringLiteral("speed = %1").arg(k.Przyspieszenie);
    w << QStringLiteral("seed = %1").arg(k.Ziarno);
    w << QStringLiteral("listen = %1").arg(k.Nasluch);
    // Left out when unset, because the reader rejects an empty or invalid date, whereas a missing
    // key leaves the default.
    if (k.Start.isValid())
        w << QStringLiteral("start = %1").arg(k.Start.toString(Qt::ISODate));
    for (const TSymLiniaKonfig &l : k.Linie) {
        w << QString() << QStringLiteral("[line %1]").arg(l.Nazwa);
        w << QStringLiteral("tcp = %1").arg(l.TcpPort < 0 ? QStringLiteral("no") : QString::number(l.TcpPort));
        w << QStringLiteral("pty = %1").arg(l.Pty ? QStringLiteral("yes") : QStringLiteral("no"));
        w << QStringLiteral("baud = %1").arg(l.Baud);
        w << QStringLiteral("bits = %1").arg(l.BityZnaku);
        w << QStringLiteral("reply-ms = %1").arg(l.CzasOdpowiedziMs);
        const QString u = OpisUsterki(l.Usterka);
        // Makes one key per fault out of the joined description: "crc, delay 300" becomes "fault =
        // crc" and "fault = delay=300". A line without faults gives an empty string, and
        // SkipEmptyParts then keeps a bare "fault =" from being written.
        for (const QString &f : u.split(QStringLiteral(", "), Qt::SkipEmptyParts))
            w << QStringLiteral("fault = %1").arg(QString(f).replace(QLatin1Char(' '), QLatin1Char('=')));
        for (const TSymZasilaczKonfig &z : l.Zasilacze) {
            w << QString() << QStringLiteral("[supply %1:%2]").arg(l.Nazwa).arg(z.Adres);
            if (!z.Opis.isEmpty())
                w << QStringLiteral("label = %1").arg(z.Opis);
            w << QStringLiteral("family = %1").arg(NazwaRodziny(z.Rodzina));
            w << QStringLiteral("variant = %1").arg(NazwaMutacji(z.Mutacja));
            w << QStringLiteral("firmware = %1").arg(z.WersjaPS / 10.0, 0, 'f', 1);
            w << QStringLiteral("panel = %1").arg(z.Panel ? QStringLiteral("yes") : QStringLiteral("no"));
            // These settings are written only for a supply with a panel; without one they are
            // omitted and reading the text back gives their defaults.
            if (z.Panel) {
                w << QStringLiteral("lcd-firmware = %1").arg(z.WersjaLCD / 10.0, 0, 'f', 1);
                w << QStringLiteral("six-record-reads = %1").arg(z.Odczyt3x ? QStringLiteral("yes") : QStringLiteral("no"));
                w << QStringLiteral("registrations = %1").arg(z.RejZapisane);
                w << QStringLiteral("events = %1").arg(z.ZdarzZapisane);
                w << QStringLiteral("correction = %1").arg(z.KorektaSek);
                w << QStringLiteral("format-time = %1").arg(z.FormatCzasS);
                w << QStringLiteral("format-result = %1").arg(z.FormatWynik);
            }
            // A negative class has no voltage to stand for it, so the key is omitted instead of
            // letting KlasaNaNapiecie report 54.0.
            if (z.KlasaU >= 0)
                w << QStringLiteral("class = %1").arg(KlasaNaNapiecie(z.KlasaU), 0, 'f', 1);
            w << QStringLiteral("current = %1").arg(z.PradZnam / 100.0, 0, 'f', 2);
            w << QStringLiteral("history = %1").arg(z.HistoriaPs);
            w << QStringLiteral("mains = %1").arg(z.Siec == TSymSiec::Jest ? QStringLiteral("on")
                                                  : z.Siec == TSymSiec::Brak ? QStringLiteral("off")
                                                                             : QStringLiteral("cycle"));
            // The times are written for a cycling supply only, where the reader also checks them
            // against each other.
            if (z.Siec == TSymSiec::Cykl) {
                w << QStringLiteral("mains-period = %1").arg(z.SiecOkresS);
                w << QStringLiteral("mains-fail = %1").arg(z.SiecBrakS);
            }
            w << QStringLiteral("test-time = %1").arg(z.TestCzasS);
            w << QStringLiteral("test-result = %1").arg(z.TestWynik < 0 ? QStringLiteral("ok") : QString::number(z.TestWynik));
            w << QStringLiteral("access = %1").arg(z.Dostep ? QStringLiteral("yes") : QStringLiteral("no"));
        }
    }
    return w.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
