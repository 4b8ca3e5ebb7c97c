// vantrel-cli download: the event history, the registration or the supply-side history of one
// device, by the program's own download state machine, into a registration file.
#include "PolaczenieCli.h"
#include "Polecenia.h"
#include "ZapisPliku.h"

#include "PlikRejestracji.h"
#include "PobieranieSamodzielne.h"
#include "Rej.h"

#include <QFileInfo>
#include <QSet>
#include <QTextStream>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Progress on stderr: a bar redrawn in place on a terminal, else a plain line every 10 %.
class TPostep
{
public:
    // Whether stderr is a terminal is found once here, and it fixes the style of output for the
    // whole download.
    explicit TPostep(const QString &ACo) : FCo(ACo), FTerminal(isatty(fileno(stderr))) {}
    void operator()(int AProcent)
    {
        AProcent = std::clamp(AProcent, 0, 100);
        if (FTerminal) {
            // Repeated reports of the same percentage are common in a long download and would only
            // redraw an identical bar.
            if (AProcent == FOstatni)
                return;
            // The bar is 40 characters wide: 55 % gives 55 * 40 / 100 = 22 hashes and 18 dots.
            // Integer division rounds down, so the bar is full only at 100 %.
            const int Pelne = AProcent * 40 / 100;
            std::fprintf(stderr, "\r%s [%s%s] %3d%%", qPrintable(FCo), QByteArray(Pelne, '#').constData(),
                         QByteArray(40 - Pelne, '.').constData(), AProcent);
            std::fflush(stderr);
            FPokazany = true;
        } else if (FOstatni < 0 || AProcent / 10 > FOstatni / 10) {
            // Printed at the first report and whenever the tens digit grows: 9 to 10 prints, 10 to
            // 19 does not, and a jump from 19 to 35 prints a single line with 35 %.
            std::fprintf(stderr, "%s: %d%%\n", qPrintable(FCo), AProcent);
        }
        FOstatni = AProcent;
    }
    // Ends the line of the bar so that the next message does not start behind it. Clearing the
    // flag makes a second call harmless, and nothing is printed when no bar was drawn.
    void Koniec()
    {
        if (FTerminal && FPokazany)
            std::fputc('\n', stderr);
        FPokazany = false;
    }

private:
    QString FCo;
    bool FTerminal;
    bool FPokazany = false;
    // -1 means nothing reported yet, so that even a first 0 % is shown.
    int FOstatni = -1;
};

// Gives the same words as the SET argument accepts, for the progress label and the summary line.
QString Nazwa(TZbiorPobierania AZbior)
{
    switch (AZbior) {
    case TZbiorPobierania::Zdarzenia: return QStringLiteral("events");
    case TZbiorPobierania::Rejestracja: return QStringLiteral("registration");
    case TZbiorPobierania::HistoriaPS: return QStringLiteral("supply-history");
    }
    return {};
}

// Turns the failure kind into a sentence for the user. Only the transport case uses the text in
// W.Blad, extended by what the link knows; the kinds without a sentence of their own fall through
// to "sent no data".
QString Przyczyna(const TWynikPobierania &W, quint8 AAdres, const QString &AGdzie, const TPolaczenieCli &APolaczenie)
{
    switch (W.Rodzaj) {
    case TBladPobierania::Cisza:
        return QStringLiteral("time-out: no reply from address %1 on %2").arg(AAdres).arg(AGdzie);
    case TBladPobierania::ZleDane:
        return QStringLiteral("data error: the replies from address %1 on %2 had a wrong address or CRC").arg(AAdres).arg(AGdzie);
    case TBladPobierania::Transport:
        return QStringLiteral("transport error on %1: %2").arg(AGdzie, APolaczenie.OpisBledu(APolaczenie.Lacze(), W.Blad));
    case TBladPobierania::Rozlaczenie:
        return QStringLiteral("the connection was cancelled");
    case TBladPobierania::Przerwane:
        return QStringLiteral("interrupted");
    case TBladPobierania::Niedostepna:
        return QStringLiteral("the device at address %1 does not offer this data (no LCD panel, or a family without it)").arg(AAdres);
    case TBladPobierania::NieznanyTyp:
        return QStringLiteral("unknown device type at address %1").arg(AAdres);
    case TBladPobierania::BrakDanych:
    case TBladPobierania::Brak:
        break;
    }
    return QStringLiteral("the device at address %1 sent no data").arg(AAdres);
}

// Ctrl+C (and a polite kill) during a download: noted here, acted on by the download's own
// loop, so the records fetched so far are still written.
volatile std::sig_atomic_t Przerwij = 0;

// Only sets a flag, because very little else is allowed inside a signal handler. The download
// polls the flag through the last lambda passed to it.
extern "C" void NaSygnal(int)
{
    Przerwij = 1;
}

int PolecenieDownload(const QStringList &AArgumenty)
{
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Downloads one data set of the device at --address, as the supply window does, and writes it as\n"
        "a registration file (.dat): the header cell, the record cells newest first, then the name cells.\n\n"
        "  events          the LCD panel's event history (2048 records); a supply without a panel gives\n"
        "                  its own short history instead, as the window does (told on stderr)\n"
        "  registration    the LCD panel's periodic registration (6144 records)\n"
        "  supply-history  the supply's own history (30 entries)\n\n"
        "Progress goes to stderr: a bar on a terminal, a line every 10 % otherwise. A summary line goes to\n"
        "stdout. Exit status 1 with the reason when the device does not answer or lacks the data.\n\n"
        "Once the device has answered, lost replies and a lost connection are retried until --stall seconds\n"
        "pass without progress. When the download ends early that way, or by Ctrl+C, the header and the\n"
        "records fetched so far are written (as the window's Stop keeps them), and the exit status is 1."));
    TPolaczenieCli::DodajOpcje(p);
    p.addOption({QStringLiteral("address"), QStringLiteral("Modbus slave address, 1..247."), QStringLiteral("A")});
    p.addOption({{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("The registration file to write."),
                 QStringLiteral("FILE.dat")});
    p.addOption({QStringLiteral("name"), QStringLiteral("Power-supply name stored in the file."), QStringLiteral("TEXT")});
    p.addOption({QStringLiteral("group"), QStringLiteral("Group name stored in the file."), QStringLiteral("TEXT")});
    p.addOption({QStringLiteral("stall"), QStringLiteral("Give up after this many seconds without progress (default: 30)."),
                 QStringLiteral("S")});
    p.addPositionalArgument(QStringLiteral("SET"), QStringLiteral("events, registration or supply-history."));
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;

    const QStringList poz = p.positionalArguments();
    if (poz.size() != 1)
        return BladUzycia(AArgumenty, QStringLiteral("name one set: events, registration or supply-history"));
    TZbiorPobierania zbior;
    if (poz[0] == QLatin1String("events"))
        zbior = TZbiorPobierania::Zdarzenia;
    else if (poz[0] == QLatin1String("registration"))
        zbior = TZbiorPobierania::Rejestracja;
    else if (poz[0] == QLatin1String("supply-history"))
        zbior = TZbiorPobierania::HistoriaPS;
    else
        return BladUzycia(AArgumenty, QStringLiteral("unknown set '%1': events, registration or supply-history").arg(poz[0]));
    TPolaczenieCli polaczenie;
    QString blad;
    uint adres = 0;
    if (!polaczenie.Odczytaj(p, blad) || !TPolaczenieCli::OdczytajAdres(p, adres, blad))
        return BladUzycia(AArgumenty, blad);
    const QString plik = p.value(QStringLiteral("output"));
    if (plik.isEmpty())
        return BladUzycia(AArgumenty, QStringLiteral("-o FILE.dat is needed"));
    // The length is counted in UTF-16 units, as QString::size does, so a character outside the
    // basic plane counts as two.
    for (const char *o : {"name", "group"})
        if (p.value(QLatin1String(o)).size() > KMaksNazwaPliku)
            return BladUzycia(AArgumenty, QStringLiteral("--%1 wants at most %2 characters").arg(QLatin1String(o)).arg(KMaksNazwaPliku));
    int stall = 30;
    if (p.isSet(QStringLiteral("stall"))) {
        bool ok = false;
        stall = p.value(QStringLiteral("stall")).toInt(&ok);
        if (!ok || stall < 1 || stall > 3600)
            return BladUzycia(AArgumenty, QStringLiteral("--stall wants 1..3600 seconds"));
    }

    // Tried before anything is fetched: a bad target would otherwise throw the download away.
    if (!MoznaZapisac(plik, blad)) {
        Komunikat(AArgumenty, QStringLiteral("cannot write %1: %2").arg(plik, blad));
        return KodBlad;
    }

    TMbUrzadzenie *u = polaczenie.Podlacz(static_cast<quint8>(adres));
    // With the automatic rate a silence is final only once every rate was tried.
    QSet<quint32> predkosci;
    // Tells the download whether a silence may be taken as final. With TCP or a fixed rate it may
    // at once; otherwise each call notes the link's current rate, and the answer turns true at
    // five different ones. Being a set, it does not count a rate twice when the link returns to
    // it.
    auto ostateczny = [&]() {
        if (!polaczenie.AutoPredkosc())
            return true;
        if (auto *com = dynamic_cast<TMbLaczeCom *>(polaczenie.Lacze()))
            predkosci.insert(com->AktPredkosc());
        // Zero is no rate that was tried, so it must not count towards the five.
        predkosci.remove(0);
        return predkosci.size() >= 5;
    };
    // Cleared before the handlers go in, so that a signal arriving right after their installation
    // is not wiped out.
    Przerwij = 0;
    // The former handling of both signals is kept here and put back after the download. The zeroed
    // sa_flags leave out SA_RESTART, so a blocking system call may return early when a signal
    // comes.
    struct sigaction nowa {}, staraInt {}, staraTerm {};
    nowa.sa_handler = NaSygnal;
    sigemptyset(&nowa.sa_mask);
    sigaction(SIGINT, &nowa, &staraInt);
    sigaction(SIGTERM, &nowa, &staraTerm);
    TPostep postep(Nazwa(zbior));
    // The bar is passed by reference because Koniec is called on this object afterwards: a copy
    // would keep FPokazany to itself and the line would never be ended. The stall limit goes over
    // in milliseconds, at most 3600000, which fits an int.
    const TWynikPobierania w = PobierzSamodzielnie(u, zbior, std::ref(postep), stall * 1000,
                                                   p.value(QStringLiteral("name")), p.value(QStringLiteral("group")),
                                                   ostateczny, [] { return Przerwij != 0; });
    // Put back before the file is written, so from here on Ctrl+C has its former effect instead of
    // setting a flag that nobody reads any more.
    sigaction(SIGINT, &staraInt, nullptr);
    sigaction(SIGTERM, &staraTerm, nullptr);
    postep.Koniec();
    // Filled by position, so the order of cells, group, supply and TCP address must follow the
    // struct's fields.
    const TZbiorRejestracji zbiorPliku{w.Komorki, w.Grupa, w.Zasilacz, w.AdresTcp};
    if (!w.Ok) {
        QString przyczyna = Przyczyna(w, quint8(adres), polaczenie.Opis(), polaczenie);
        // When the stall limit ends the download, the first cause says more than the last state,
        // so it is reported if one was noted; otherwise the last reason follows the time.
        if (w.BezPostepu && w.PierwszaPrzyczyna != TBladPobierania::Brak) {
            // A copy with the first cause put in lets Przyczyna word it the same way as a direct
            // failure.
            TWynikPobierania pierwsza = w;
            pierwsza.Rodzaj = w.PierwszaPrzyczyna;
            pierwsza.Blad = w.PierwszyBlad;
            przyczyna = QStringLiteral("no progress for %1 s; first cause: %2")
                            .arg(stall)
                            .arg(Przyczyna(pierwsza, quint8(adres), polaczenie.Opis(), polaczenie));
        } else if (w.BezPostepu) {
            przyczyna = QStringLiteral("no progress for %1 s: %2").arg(stall).arg(przyczyna);
        }
        // What came before the end is kept, as the window's Stop keeps it.
        const int rekordow = int(w.Komorki.size()) - 1;
        // The count leaves out the header cell. An empty result gives -1 and stops the test before
        // cell 0 is read; a lone header gives 0 and is still written. Without a header in front
        // nothing is saved.
        if (rekordow >= 0 && w.Komorki[0].TypPola() == krNaglowek) {
            const TWynikPliku z = ZapiszRejestracje(plik, zbiorPliku);
            if (z.Ok())
                przyczyna += QStringLiteral("; the header and the %1 records fetched so far were written to %2")
                                 .arg(rekordow)
                                 .arg(plik);
            else
                przyczyna += QStringLiteral("; the %1 records fetched so far could not be written to %2: %3")
                                 .arg(rekordow)
                                 .arg(plik, z.Przyczyna.isEmpty() ? z.Komunikat : z.Przyczyna);
        }
        Komunikat(AArgumenty, przyczyna);
        // The status stays 1 even when the partial file was written, so a script can tell it from
        // a full download.
        return KodBlad;
    }
    // The result names the set really fetched, which can differ from the one asked for. That is
    // told on stderr but is no failure, and the summary below uses the fetched set's name.
    if (w.Zbior != zbior)
        Komunikat(AArgumenty, QStringLiteral("no LCD panel at address %1: the supply's own history was downloaded instead").arg(adres));
    // The detailed reason is preferred, and the general message stands in when there is none.
    if (const TWynikPliku z = ZapiszRejestracje(plik, zbiorPliku); !z.Ok()) {
        Komunikat(AArgumenty, QStringLiteral("cannot write %1: %2").arg(plik, z.Przyczyna.isEmpty() ? z.Komunikat : z.Przyczyna));
        return KodBlad;
    }
    const TRejNaglowek n = TRejNaglowek::Czytaj(w.Komorki[0]);
    // The cell count leaves out the header: 2049 cells are printed as 2048. The number of records
    // with data is given separately.
    QTextStream(stdout) << Nazwa(w.Zbior) << ": " << (w.Komorki.size() - 1) << " cells, " << w.Wierszy
                        << " records with data, set code " << n.TypRej << ", written to " << plik << '\n';
    return KodOk;
}

} // namespace

VANTREL_CLI_POLECENIE("download", "Download the event history, registration or supply history into a .dat file",
                      PolecenieDownload);
