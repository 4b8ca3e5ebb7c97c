/*
 * Turns a decoded preview into plain text lines and waits, without a window, for a device to
 * deliver one. While waiting, a timer ticks the preview logic, which sends its requests through an
 * adapter, and the device's callbacks record what went wrong. Two members carry the outcome: a
 * count of usable previews and an error text. The wait runs the event loop in short slices until
 * one of them changes or the time is up, so the timer and the link get their turn only while
 * events run.
 */
#include "StatusPodgladu.h"

#include "Zasilacz.h"

#include <QElapsedTimer>
#include <QEventLoop>

QString NazwaRodziny(TTypZasilacza ATyp)
{
    // There is no default label, so a compiler can warn when a new type is left out. An unlisted
    // value still gets the unknown name after the switch.
    switch (ATyp) {
    case tzGARNET: return QStringLiteral("GARNET");
    case tzEMBER: return QStringLiteral("EMBER");
    case tzQUILL: return QStringLiteral("QUILL");
    case tzEMBERa: return QStringLiteral("EMBERa");
    case tzTAVOR: return QStringLiteral("TAVOR");
    case tzBRISK: return QStringLiteral("BRISK");
    case tzNieznany: break;
    }
    return QStringLiteral("Nieznany");
}

QString NazwaMutacji(TMutacjaZasilacza AMutacja)
{
    switch (AMutacja) {
    case mzStd: return QStringLiteral("Std");
    case mzSterWy: return QStringLiteral("SterWy");
    case mz48V: return QStringLiteral("48V");
    case mzNieznana: break;
    }
    return QStringLiteral("Nieznana");
}

namespace {

QString Hex(quint32 AW, int ACyfry)
{
    // Upper case is applied to the digits before they are joined, so the prefix keeps its small x:
    // 0x1a with four digits gives 0x001A. A value with more digits than asked for is not cut.
    return QStringLiteral("0x") + QString::number(AW, 16).toUpper().rightJustified(ACyfry, QLatin1Char('0'));
}
QString Liczba(float AV) { return QString::number(AV, 'f', 2); }

} // namespace

QStringList LinieStatusu(const TPodgladZasilacza &APodglad)
{
    // The values come straight from the decoded preview, with fixed names and untranslated text.
    // The order of the calls below is the order of the lines.
    const TPodglad &p = APodglad.Podglad();
    QStringList l;
    auto dodaj = [&l](const char *ANazwa, const QString &AWartosc) {
        l << QLatin1String(ANazwa) + QLatin1Char(' ') + AWartosc;
    };
    auto b = [&dodaj](const char *ANazwa, bool AW) { dodaj(ANazwa, AW ? QStringLiteral("1") : QStringLiteral("0")); };
    auto f = [&dodaj](const char *ANazwa, float AW) { dodaj(ANazwa, Liczba(AW)); };

    dodaj("TypZasilacza", NazwaRodziny(p.TypZasilacza));
    dodaj("Mutacja", NazwaMutacji(p.Mutacja));
    dodaj("WersjaPS", Hex(p.WersjaPS, 4));
    dodaj("WersjaLCD", QString::number(p.WersjaLCD));
    dodaj("WySprzet", Hex(p.WySprzet, 4));
    dodaj("BladStan", Hex(p.BladStan, 8));
    dodaj("BladAlarm", Hex(p.BladAlarm, 8));
    b("WejLB", p.WejLB);
    b("WejAC", p.WejAC);
    b("WejTST", p.WejTST);
    b("WejEXTI", p.WejEXTI);
    b("WejTAMPER", p.WejTAMPER);
    b("ZakazTestu", p.ZakazTestu);
    b("WejAkuON", p.WejAkuON);
    b("WyjEPS", p.WyjEPS);
    b("WyjPSU", p.WyjPSU);
    b("WyjAPS", p.WyjAPS);
    b("WyjEXTO", p.WyjEXTO);
    b("WyjALARM", p.WyjALARM);
    b("DostepDoNastaw", p.DostepDoNastaw);
    b("BuzzerJest", p.BuzzerJest);
    b("AkuJest", p.AkuJest);
    b("TestJest", p.TestJest);
    b("ImaxA", p.ImaxA);
    f("Uaux1", p.Uaux1);
    f("Uaux2", p.Uaux2);
    f("Iaux", p.Iaux);
    f("Ucnv", p.Ucnv);
    f("Uout", p.Uout);
    f("Uaku", p.Uaku);
    f("Iaku", p.Iaku);
    f("Raku1", p.Raku1);
    f("Raku2", p.Raku2);
    f("Taku", p.Taku);
    f("Tpsu", p.Tpsu);
    f("Uac", p.Uac);
    f("I1", p.I1);
    f("I1x10", p.I1x10);
    f("I2", p.I2);
    f("I2x10", p.I2x10);
    f("R0aku1", p.R0aku1);
    f("R0aku2", p.R0aku2);
    QStringList dz;
    for (quint16 w : p.Dz)
        dz << QString::number(w);
    // All the values share one line, parted by commas, so a list never adds lines of its own.
    dodaj("Dz", dz.join(QLatin1Char(',')));
    dodaj("Prad", Hex(p.Prad, 4));
    dodaj("WersjaU", QString::number(p.WersjaU));
    // Every type other than tzGARNET, the unknown one included, takes the EMBER decoding.
    dodaj("Tabliczka", p.TypZasilacza == tzGARNET ? TPodgladZasilacza::TabliczkaGARNET(p)
                                                  : TPodgladZasilacza::TabliczkaEMBER(p));
    // The flag is written in either case, the panel's fields only when it is set. A reader of the
    // lines can therefore tell an absent panel from missing output.
    b("JestLCD", APodglad.JestLCD());
    if (APodglad.JestLCD()) {
        const TBlokLCD &z = APodglad.BlokLCD();
        dodaj("KorektaSek", QString::number(z.KorektaSek));
        // The year is kept as an offset from 2000, so 24 is written as 2024. The other parts are
        // padded to two digits.
        dodaj("ZegarPulpitu", QStringLiteral("%1-%2-%3 %4:%5:%6")
                                  .arg(2000 + z.Rok)
                                  .arg(z.Miesiac, 2, 10, QLatin1Char('0'))
                                  .arg(z.Dzien, 2, 10, QLatin1Char('0'))
                                  .arg(z.Godzina, 2, 10, QLatin1Char('0'))
                                  .arg(z.Minuta, 2, 10, QLatin1Char('0'))
                                  .arg(z.Sekunda, 2, 10, QLatin1Char('0')));
        dodaj("OstatniRejestracja", QString::number(z.OstatniRejestracja));
        dodaj("OstatniHistoria", QString::number(z.OstatniHistoria));
        dodaj("Formatowanie", QString::number(z.Formatowanie));
    }
    dodaj("Wersja", APodglad.Widok().PlWersja.trimmed());
    return l;
}

TOdczytStatusu::TOdczytStatusu(TMbUrzadzenie *AUrzadzenie, QObject *AParent)
    : QObject(AParent), FUrzadzenie(AUrzadzenie), FDostep(std::make_unique<TDostepZasilacza>(AUrzadzenie)),
      FPodglad(std::make_unique<TPodgladZasilacza>(FDostep.get()))
{
    // A preview that has the panel flag set but came without the panel block is not counted, so
    // the wait goes on to a later one.
    FPodglad->OnPodglad = [this] {
        if (!FPodglad->JestLCD() || FPodglad->OdpowiedzZBlokiemLCD())
            ++FPodglady;
    };
    // Gdzie is read when an error occurs, not here, so it may be set after construction.
    auto na = [this] { return Gdzie.isEmpty() ? QString() : QStringLiteral(" on ") + Gdzie; };
    FUrzadzenie->OnErrTimeout = [this, na](TMbUrzadzenie *) {
        FBlad = QStringLiteral("time-out: no reply from address %1%2").arg(FUrzadzenie->Adres()).arg(na());
    };
    FUrzadzenie->OnErrDane = [this, na](TMbUrzadzenie *) {
        FBlad = QStringLiteral("data error: the replies from address %1%2 had a wrong address or CRC")
                    .arg(FUrzadzenie->Adres())
                    .arg(na());
    };
    // Only this callback marks the error as the link's; the two above leave FTransport as it was.
    FUrzadzenie->OnErrException = [this, na](TMbLacze *ALacze, const QString &AMessage) {
        FBlad = QStringLiteral("transport error%1: %2").arg(na(), OpisBledu ? OpisBledu(ALacze, AMessage) : AMessage);
        FTransport = true;
    };
    // The preview logic has no clock of its own here: it advances only through these ticks, and
    // they need a running event loop.
    FTimer.setInterval(100);
    connect(&FTimer, &QTimer::timeout, this, [this] { FPodglad->Tick(); });
    FPodglad->ActPodgladExecute();
    FTimer.start();
}

TOdczytStatusu::~TOdczytStatusu()
{
    // The device is not owned and may outlive this object. Its callbacks hold this, so they are
    // cleared before the members go.
    FTimer.stop();
    FUrzadzenie->OnErrTimeout = nullptr;
    FUrzadzenie->OnErrDane = nullptr;
    FUrzadzenie->OnErrException = nullptr;
}

bool TOdczytStatusu::CzekajNaPodglad(int AMs, QString *ABlad)
{
    // Success means the count moved past its value on entry, so a preview decoded before the call
    // does not satisfy it. An error left by an earlier wait is cleared for the same reason.
    const int przed = FPodglady;
    FBlad.clear();
    FTransport = false;
    QElapsedTimer t;
    t.start();
    while (FPodglady == przed && FBlad.isEmpty() && t.elapsed() < AMs) {
        // Each turn handles events for about 20 ms and then checks the conditions again, so the
        // time limit can be overrun by roughly one slice.
        QEventLoop petla;
        QTimer::singleShot(20, &petla, &QEventLoop::quit);
        petla.exec();
    }
    // The count is checked first: if a preview and an error arrive in the same slice, the preview
    // wins.
    if (FPodglady != przed)
        return true;
    if (ABlad)
        *ABlad = FBlad.isEmpty() ? QStringLiteral("no preview from address %1%2 within %3 ms")
                                       .arg(FUrzadzenie->Adres())
                                       .arg(Gdzie.isEmpty() ? QString() : QStringLiteral(" on ") + Gdzie)
                                       .arg(AMs)
                                 : FBlad;
    return false;
}
