// Fleet scale, as a whole program: N supplies on C simulated converters (vantrel-sim in its own
// process, so that its CPU is not counted), every supply's preview polling at one period. Measured:
// the time to create the fleet, the time from the start until every supply has shown data, then
// (after a settle time) over a fixed window the CPU of the main thread and of the whole process,
// resident memory added per supply, hidden top-level widgets per window, and the worst age of the
// shown data (the longest gap between two decoded previews of one supply, a supply's first gap
// counted from the start); at the end the time to close every window.
//
//   bench_flota --sim PATH --supplies 200 --converters 20 --period 1000 --seconds 10 [--windows]
//   bench_flota ... --program       the program opens a workspace of the fleet instead
//   bench_flota ... --overview      the program with the fleet overview docked and every preview on:
//                                   the main thread's CPU with the overview shown and hidden, in turns
//   bench_flota --summary FILE [--program|--overview]   the table rows (min / median / max) of the raw lines
//
// Headless: the preview logic with its own 100 ms cycle per supply (what vantrel-cli status
// runs). --windows: the real supply windows in an MDI area, shown.
#include "BenchWspolne.h"

#include "FormFlota.h"
#include "FormProgramMM.h"
#include "FormZasilacz.h"
#include "Modbus.h"
#include "PlikUstawien.h"
#include "PodgladZasilacza.h"
#include "StatusPodgladu.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <map>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/prctl.h>

namespace {

constexpr quint32 KTimeOut = 1000;

struct TWiek
{
    qint64 Ostatni = -1;
    qint64 Najdluzej = 0;
    int Podgladow = 0;
};

QString Flota(int AZasilaczy, int AKonwerterow)
{
    QString t = QStringLiteral("speed = 1\nseed = 1\n");
    for (int c = 0; c < AKonwerterow; ++c) {
        const QString linia = QStringLiteral("L%1").arg(c);
        t += QStringLiteral("[line %1]\ntcp = 0\nreply-ms = 3\n").arg(linia);
        int adres = 1;
        for (int s = c; s < AZasilaczy; s += AKonwerterow, ++adres)
            t += QStringLiteral("[supply %1:%2]\nfamily = %3\npanel = yes\nmains = on\n")
                     .arg(linia)
                     .arg(adres)
                     .arg(s % 2 ? QStringLiteral("EMBER") : QStringLiteral("GARNET"));
    }
    return t;
}

// One run's figures, as the raw line the script collects and as table rows; three runs of one
// fleet become one row of min / median / max.
struct TWiersz
{
    enum { wUtworzone, wDane, wPodgladow, wCpuW, wCpuP, wRss, wOkien, wWiek, wZamkniete, wIlosc };
    bool Okna = false;
    int Zasilaczy = 0;
    int Konwerterow = 0;
    quint32 Okres = 0;
    std::vector<double> Wartosci;

    QString Klucz() const
    {
        return QStringLiteral("%1 %2 %3 %4").arg(Okna ? QStringLiteral("windows") : QStringLiteral("headless")).arg(Zasilaczy).arg(Konwerterow).arg(Okres);
    }
    QString Zapis() const
    {
        QStringList l{Klucz()};
        for (double v : Wartosci)
            l << QString::number(v, 'g', 10);
        return l.join(QLatin1Char(' '));
    }
    static bool Odczyt(const QString &ALinia, TWiersz &AW)
    {
        const QStringList l = ALinia.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (l.size() != 4 + wIlosc)
            return false;
        AW.Okna = l[0] == QStringLiteral("windows");
        AW.Zasilaczy = l[1].toInt();
        AW.Konwerterow = l[2].toInt();
        AW.Okres = l[3].toUInt();
        AW.Wartosci.clear();
        for (int i = 4; i < l.size(); ++i)
            AW.Wartosci.push_back(l[i].toDouble());
        return true;
    }

    // The goals a run must meet; the row is met only when every run meets them.
    QStringList Braki() const
    {
        QStringList b;
        const auto &v = Wartosci;
        if (v[wDane] < 0)
            b << QStringLiteral("a supply never showed data");
        if (v[wWiek] > Okres + KTimeOut)
            b << QStringLiteral("age");
        if (Okna && Okres >= 1000 && Zasilaczy >= 500 && v[wCpuP] >= 15)
            b << QStringLiteral("CPU");
        else if (Okna && Okres >= 1000 && Zasilaczy >= 200 && v[wCpuP] >= 20)
            b << QStringLiteral("CPU");
        if (Okna && Zasilaczy >= 200 && v[wRss] > 512)
            b << QStringLiteral("memory");
        if (Okna && Zasilaczy >= 500 && !(v[wDane] >= 0 && v[wDane] < 5))
            b << QStringLiteral("start-up");
        if (Okna && Zasilaczy >= 500 && v[wZamkniete] >= 1)
            b << QStringLiteral("closing");
        return b;
    }

    static QString Tabela(const std::vector<TWiersz> &ARuny)
    {
        const TWiersz &a = ARuny.front();
        auto pole = [&](int AI, int AMiejsc, const QString &AJednostka = QString()) {
            std::vector<double> v;
            for (const TWiersz &r : ARuny)
                v.push_back(r.Wartosci[AI]);
            std::sort(v.begin(), v.end());
            auto t = [&](double x) { return x < 0 ? QStringLiteral("never") : Bench::Liczba(x, AMiejsc); };
            if (v.size() == 1)
                return t(v[0]) + AJednostka;
            return QStringLiteral("%1 / %2 / %3%4").arg(t(v.front()), t(v[v.size() / 2]), t(v.back()), AJednostka);
        };
        QStringList braki;
        for (const TWiersz &r : ARuny)
            for (const QString &b : r.Braki())
                if (!braki.contains(b))
                    braki << b;
        QString cel;
        if (a.Okna && a.Zasilaczy >= 500)
            cel = QStringLiteral("data < 5 s, closed < 1 s, <= 512 KiB, ");
        else if (a.Okna && a.Zasilaczy >= 200)
            cel = QStringLiteral("<= 512 KiB, ");
        if (a.Okna && a.Okres >= 1000 && a.Zasilaczy >= 200)
            cel += a.Zasilaczy >= 500 ? QStringLiteral("CPU < 15 %, ") : QStringLiteral("CPU < 20 %, ");
        cel += QStringLiteral("age <= %1 ms").arg(a.Okres + KTimeOut);
        return QStringLiteral("| %1 | %2 / %3 | %4 | %5 | %6 | %7 | %8 | %9 | %10 | %11 | %12 | %13 | %14 | %15 |")
            .arg(a.Okna ? QStringLiteral("windows") : QStringLiteral("headless"))
            .arg(a.Zasilaczy)
            .arg(a.Konwerterow)
            .arg(a.Okres)
            .arg(pole(wUtworzone, 2), pole(wDane, 2), pole(wPodgladow, 0), pole(wCpuW, 1, QStringLiteral(" %")),
                 pole(wCpuP, 1, QStringLiteral(" %")), pole(wRss, 0), a.Okna ? pole(wOkien, 1) : QStringLiteral("-"),
                 pole(wWiek, 0), a.Okna ? pole(wZamkniete, 2) : QStringLiteral("-"), cel)
            .arg(braki.isEmpty() ? QStringLiteral("met") : QStringLiteral("**short**: ") + braki.join(QStringLiteral(", ")));
    }
};

// The program itself opening a workspace of N supplies on the simulator's converters: the time
// to load it with its windows, the longest the event loop stood still meanwhile (nothing painted),
// and with every preview then switched on, the time from the start until all show data.
class TProgram : public TFormProgramMM
{
public:
    using TFormProgramMM::TFormProgramMM;
    using TFormProgramMM::WczytajUstawienia;
};

const char *const KProgram = "program";

QString WierszProgramu(const std::vector<std::vector<double>> &ARuny, int AZasilaczy)
{
    auto pole = [&](size_t AI, int AMiejsc) {
        std::vector<double> v;
        for (const auto &r : ARuny)
            v.push_back(r[AI]);
        std::sort(v.begin(), v.end());
        auto t = [&](double x) { return x < 0 ? QStringLiteral("never") : Bench::Liczba(x, AMiejsc); };
        return v.size() == 1 ? t(v[0]) : QStringLiteral("%1 / %2 / %3").arg(t(v.front()), t(v[v.size() / 2]), t(v.back()));
    };
    bool ok = true;
    for (const auto &r : ARuny)
        ok = ok && r[0] < 5 && r[1] <= 250 && r[2] >= 0 && r[2] < 5;
    return QStringLiteral("| %1 | %2 | %3 | %4 | open < 5 s, data < 5 s, still <= 250 ms | %5 |")
        .arg(AZasilaczy)
        .arg(pole(0, 2), pole(1, 0), pole(2, 2))
        .arg(ok ? QStringLiteral("met") : QStringLiteral("**short**"));
}

// The workspace file of the fleet: groups of 10, the supplies spread over the converters.
QString PlikFloty(const QList<quint16> &APorty, int AZasilaczy, quint32 AOkres, const QTemporaryDir &AKatalog)
{
    using namespace Ustawienia;
    const int c = static_cast<int>(APorty.size());
    QVector<TZasilaczUstawien> lista;
    for (int i = 0; i < AZasilaczy; ++i) {
        TZasilaczUstawien z;
        z.Nazwa = QStringLiteral("Zasilacz %1").arg(i + 1);
        z.Grupa = QStringLiteral("Rozdzielnia %1").arg(i / 10 + 1);
        z.Adres = static_cast<quint8>(i / c + 1);
        z.PodgladOkres = AOkres;
        z.TypLacza = KLaczeTcp;
        z.TcpAdres = QStringLiteral("127.0.0.1");
        z.TcpPort = APorty[i % c];
        z.Timeout = KTimeOut;
        z.Left = 20 * (i % 30);
        z.Top = 20 * (i % 30);
        z.Width = 844;
        z.Height = 757;
        lista << z;
    }
    const QString plik = AKatalog.filePath(QStringLiteral("flota.vtl"));
    if (!ZapiszUstawienia(plik, TNaglowekUstawien{}, lista, TStronaKodowa::cp1250).Ok)
        return {};
    return plik;
}

int Program(const QList<quint16> &APorty, int AZasilaczy, quint32 AOkres, const QTemporaryDir &AKatalog)
{
    const QString plik = PlikFloty(APorty, AZasilaczy, AOkres, AKatalog);
    if (plik.isEmpty())
        return 2;
    TProgram program(AKatalog.filePath(QStringLiteral("Vantrel.ini")));
    program.resize(1600, 1000);
    program.show();
    Bench::Czekaj([] { return false; }, Bench::Smoke() ? 100 : 500);

    QElapsedTimer zegar;
    qint64 ostatni = 0, najdluzej = 0;
    QTimer takt;
    takt.setInterval(20);
    QObject::connect(&takt, &QTimer::timeout, [&] {
        najdluzej = std::max(najdluzej, zegar.elapsed() - ostatni);
        ostatni = zegar.elapsed();
    });
    zegar.start();
    takt.start();
    program.WczytajUstawienia(plik);
    const double otwarte = static_cast<double>(zegar.nsecsElapsed()) / 1e9;
    Bench::Czekaj([&] { return ostatni * 1000000 > static_cast<qint64>(otwarte * 1e9); }, 5000);
    takt.stop();
    const auto okna = program.findChildren<TFormZasilacz *>();
    for (TFormZasilacz *o : okna)
        if (!o->ActPodglad->isChecked())
            o->ActPodgladExecute();
    auto zywe = [&] {
        return std::all_of(okna.begin(), okna.end(),
                           [](TFormZasilacz *o) { return (o->Status() & (stProblem | stPodgladWylaczony)) == 0; });
    };
    const bool dane = okna.size() == AZasilaczy && Bench::Czekaj(zywe, Bench::Smoke() ? 15000 : 120000);
    const double wszystkie = dane ? static_cast<double>(zegar.nsecsElapsed()) / 1e9 : -1.0;
    const QString linia = QStringLiteral("%1 %2 %3 %4 %5").arg(QString::fromLatin1(KProgram)).arg(AZasilaczy)
                              .arg(otwarte, 0, 'g', 10).arg(najdluzej).arg(wszystkie, 0, 'g', 10);
    QTextStream(stdout) << linia << '\n' << WierszProgramu({{otwarte, double(najdluzej), wszystkie}}, AZasilaczy) << '\n';
    Bench::Raport(QStringLiteral("fig4.raw"), linia);
    program.close();
    return dane ? 0 : 1;
}

// The fleet overview in the program: the workspace of N supplies opened, the "Flota" dock shown,
// "preview all" pressed, and once every supply has shown data in the overview, the main thread's
// CPU over windows with the dock shown and hidden in turns (the difference is the overview's
// cost; hidden, it reads nothing). One raw line per run: supplies, converters, then the median
// and the worst shown window, the median hidden, the process's median shown, the seconds until
// every row was ok, and the rows seen ok at the end.
const char *const KPrzeglad = "overview";

struct TPrzeglad
{
    enum { pWidocznyMed, pWidocznyMax, pUkrytyMed, pProcesMed, pDane, pOk, pIlosc };
    int Zasilaczy = 0, Konwerterow = 0;
    std::vector<double> W;
};

QString WierszPrzegladu(const std::vector<TPrzeglad> &ARuny)
{
    auto pole = [&](int AI, int AMiejsc, const QString &AJ = QString()) {
        std::vector<double> v;
        for (const TPrzeglad &r : ARuny)
            v.push_back(r.W[AI]);
        std::sort(v.begin(), v.end());
        auto t = [&](double x) { return x < 0 ? QStringLiteral("never") : Bench::Liczba(x, AMiejsc); };
        return v.size() == 1 ? t(v[0]) + AJ : QStringLiteral("%1 / %2 / %3%4").arg(t(v.front()), t(v[v.size() / 2]), t(v.back()), AJ);
    };
    std::vector<TPrzeglad> koszt = ARuny;
    for (TPrzeglad &r : koszt)
        r.W.push_back(r.W[TPrzeglad::pWidocznyMed] - r.W[TPrzeglad::pUkrytyMed]);
    auto poleKosztu = [&] {
        std::vector<double> v;
        for (const TPrzeglad &r : koszt)
            v.push_back(r.W.back());
        std::sort(v.begin(), v.end());
        return v.size() == 1 ? Bench::Liczba(v[0], 1) + QStringLiteral(" %")
                             : QStringLiteral("%1 / %2 / %3 %").arg(Bench::Liczba(v.front(), 1), Bench::Liczba(v[v.size() / 2], 1),
                                                                    Bench::Liczba(v.back(), 1));
    };
    bool ok = true;
    for (const TPrzeglad &r : ARuny)
        ok = ok && r.W[TPrzeglad::pDane] >= 0 && r.W[TPrzeglad::pWidocznyMax] < 20 && r.W[TPrzeglad::pOk] >= r.Zasilaczy;
    const TPrzeglad &a = ARuny.front();
    return QStringLiteral("| %1 / %2 | %3 | %4 | %5 | %6 | %7 | %8 | %9 | every shown window < 20 % | %10 |")
        .arg(a.Zasilaczy)
        .arg(a.Konwerterow)
        .arg(pole(TPrzeglad::pDane, 2), pole(TPrzeglad::pOk, 0), pole(TPrzeglad::pWidocznyMed, 1, QStringLiteral(" %")),
             pole(TPrzeglad::pWidocznyMax, 1, QStringLiteral(" %")), pole(TPrzeglad::pUkrytyMed, 1, QStringLiteral(" %")),
             poleKosztu(), pole(TPrzeglad::pProcesMed, 1, QStringLiteral(" %")))
        .arg(ok ? QStringLiteral("met") : QStringLiteral("**short**"));
}

int Przeglad(const QList<quint16> &APorty, int AZasilaczy, quint32 AOkres, double ASekund, const QTemporaryDir &AKatalog)
{
    const QString plik = PlikFloty(APorty, AZasilaczy, AOkres, AKatalog);
    if (plik.isEmpty())
        return 2;
    TProgram program(AKatalog.filePath(QStringLiteral("Vantrel.ini")));
    program.resize(1600, 1000);
    program.show();
    QElapsedTimer zegar;
    zegar.start();
    program.WczytajUstawienia(plik);
    program.DokFlota->show();
    program.resizeDocks({program.DokFlota}, {420}, Qt::Vertical);
    TFormFlota *flota = program.FormFlota;
    flota->PodgladWszystkich();
    // Every row ok in the overview itself, as a technician would see it.
    auto wierszeOk = [&] {
        int n = 0;
        for (int i = 0; i < flota->Model->rowCount(); ++i)
            n += flota->Model->Wiersz(i).StanFloty == TStanFloty::Ok;
        return n;
    };
    const bool dane = Bench::Czekaj([&] { return wierszeOk() == AZasilaczy; }, Bench::Smoke() ? 15000 : 120000);
    const double doDanych = dane ? static_cast<double>(zegar.nsecsElapsed()) / 1e9 : -1.0;
    Bench::Czekaj([] { return false; }, Bench::Smoke() ? 300 : std::max(2000, static_cast<int>(2 * AOkres)));

    // Shown and hidden in turns, each after a second's settling, so that both sides see the same
    // machine load.
    std::vector<double> widoczny, ukryty, proces;
    int okNaKoniec = 0;
    const int ms = Bench::Smoke() ? 200 : static_cast<int>(ASekund * 1000);
    for (int r = 0; r < 3; ++r) {
        for (const bool pokaz : {true, false}) {
            program.DokFlota->setVisible(pokaz);
            Bench::Czekaj([] { return false; }, Bench::Smoke() ? 100 : 1000);
            const double w0 = Bench::CpuWatku(), p0 = Bench::CpuProcesu();
            QElapsedTimer t;
            t.start();
            Bench::Czekaj([] { return false; }, ms);
            const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
            (pokaz ? widoczny : ukryty).push_back(100 * (Bench::CpuWatku() - w0) / s);
            if (pokaz) {
                proces.push_back(100 * (Bench::CpuProcesu() - p0) / s);
                okNaKoniec = wierszeOk();
            }
        }
    }
    // Context for the notes: one refresh of every row (the model, the proxy's sort) and one
    // repaint of the table's visible rows, on their own.
    program.DokFlota->show();
    Bench::Czekaj([] { return false; }, 200);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 20; ++i)
        flota->Odswiez();
    const double odswiez = static_cast<double>(t.nsecsElapsed()) / 20e6;
    t.restart();
    for (int i = 0; i < 20; ++i)
        flota->Tabela->viewport()->repaint();
    const double malowanie = static_cast<double>(t.nsecsElapsed()) / 20e6;
    auto mediana = [](std::vector<double> AV) {
        std::sort(AV.begin(), AV.end());
        return AV[AV.size() / 2];
    };
    TPrzeglad r;
    r.Zasilaczy = AZasilaczy;
    r.Konwerterow = static_cast<int>(APorty.size());
    r.W = {mediana(widoczny), *std::max_element(widoczny.begin(), widoczny.end()), mediana(ukryty), mediana(proces),
           doDanych, static_cast<double>(okNaKoniec)};
    QStringList l{QString::fromLatin1(KPrzeglad), QString::number(r.Zasilaczy), QString::number(r.Konwerterow)};
    for (double v : r.W)
        l << QString::number(v, 'g', 10);
    QStringList okna;
    for (size_t i = 0; i < widoczny.size(); ++i)
        okna << QStringLiteral("%1/%2").arg(widoczny[i], 0, 'f', 1).arg(ukryty[i], 0, 'f', 1);
    const QString linia = l.join(QLatin1Char(' '));
    QTextStream(stdout) << linia << "\n# shown/hidden %: " << okna.join(QLatin1Char(' ')) << "; refresh of every row "
                        << Bench::Liczba(odswiez, 2) << " ms, repaint of the table " << Bench::Liczba(malowanie, 2) << " ms\n"
                        << WierszPrzegladu({r}) << '\n';
    Bench::Raport(QStringLiteral("fig4.raw"), linia);
    program.close();
    return dane ? 0 : 1;
}

// The summary of the raw lines of every run, in the order the fleets first appear.
int Summary(const QString &APlik, bool AProgram, bool APrzeglad)
{
    QFile f(APlik);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 2;
    QStringList klucze;
    std::map<QString, std::vector<TWiersz>> runy;
    std::map<int, std::vector<std::vector<double>>> programy;
    std::map<int, std::vector<TPrzeglad>> przeglady;
    while (!f.atEnd()) {
        const QString l = QString::fromUtf8(f.readLine()).trimmed();
        const QStringList p = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (p.size() == 3 + TPrzeglad::pIlosc && p[0] == QLatin1String(KPrzeglad)) {
            TPrzeglad r;
            r.Zasilaczy = p[1].toInt();
            r.Konwerterow = p[2].toInt();
            for (int i = 3; i < p.size(); ++i)
                r.W.push_back(p[i].toDouble());
            przeglady[r.Zasilaczy].push_back(r);
            continue;
        }
        if (p.size() == 5 && p[0] == QLatin1String(KProgram)) {
            programy[p[1].toInt()].push_back({p[2].toDouble(), p[3].toDouble(), p[4].toDouble()});
            continue;
        }
        TWiersz w;
        if (!TWiersz::Odczyt(l, w))
            continue;
        if (!klucze.contains(w.Klucz()))
            klucze << w.Klucz();
        runy[w.Klucz()].push_back(w);
    }
    if (APrzeglad)
        for (const auto &[n, r] : przeglady)
            QTextStream(stdout) << WierszPrzegladu(r) << '\n';
    else if (!AProgram)
        for (const QString &k : klucze)
            QTextStream(stdout) << TWiersz::Tabela(runy[k]) << '\n';
    else
        for (const auto &[n, r] : programy)
            QTextStream(stdout) << WierszProgramu(r, n) << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser p;
    p.addOptions({{QStringLiteral("sim"), QStringLiteral("vantrel-sim"), QStringLiteral("path")},
                  {QStringLiteral("supplies"), QStringLiteral("supplies"), QStringLiteral("n"), QStringLiteral("10")},
                  {QStringLiteral("converters"), QStringLiteral("converters"), QStringLiteral("n"), QStringLiteral("5")},
                  {QStringLiteral("period"), QStringLiteral("preview period, ms"), QStringLiteral("ms"), QStringLiteral("1000")},
                  {QStringLiteral("seconds"), QStringLiteral("measured seconds"), QStringLiteral("s"), QStringLiteral("10")},
                  {QStringLiteral("windows"), QStringLiteral("open the supply windows")},
                  {QStringLiteral("program"), QStringLiteral("the program opens a workspace of the fleet")},
                  {QStringLiteral("overview"), QStringLiteral("the program with the fleet overview shown and every preview on")},
                  {QStringLiteral("summary"), QStringLiteral("print the table rows of the raw lines in FILE"), QStringLiteral("file")}});
    p.process(app);
    if (p.isSet(QStringLiteral("summary")))
        return Summary(p.value(QStringLiteral("summary")), p.isSet(QStringLiteral("program")), p.isSet(QStringLiteral("overview")));
    const int n = p.value(QStringLiteral("supplies")).toInt();
    const int c = std::max(1, p.value(QStringLiteral("converters")).toInt());
    const quint32 okres = p.value(QStringLiteral("period")).toUInt();
    const double sekund = p.value(QStringLiteral("seconds")).toDouble();
    const bool okna = p.isSet(QStringLiteral("windows"));

    QTemporaryDir katalog;
    QFile plik(katalog.filePath(QStringLiteral("fleet.fleet")));
    if (!plik.open(QIODevice::WriteOnly))
        return 2;
    plik.write(Flota(n, c).toUtf8());
    plik.close();

    QProcess sim;
    sim.setProcessChannelMode(QProcess::MergedChannels);
    // A crashed or killed benchmark must not leave its simulator running.
    sim.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    sim.start(p.value(QStringLiteral("sim")), {QStringLiteral("--fleet"), plik.fileName()});
    QList<quint16> porty;
    QString wyjscie;
    const bool gotowy = Bench::Czekaj(
        [&] {
            wyjscie += QString::fromUtf8(sim.readAll());
            return wyjscie.contains(QStringLiteral("ready"));
        },
        15000);
    static const QRegularExpression wzor(QStringLiteral("tcp 127\\.0\\.0\\.1:(\\d+)"));
    for (auto it = wzor.globalMatch(wyjscie); it.hasNext();)
        porty << static_cast<quint16>(it.next().captured(1).toUInt());
    if (!gotowy || porty.size() != c) {
        std::fprintf(stderr, "vantrel-sim did not start: %s\n", qPrintable(wyjscie));
        return 2;
    }

    if (p.isSet(QStringLiteral("program")) || p.isSet(QStringLiteral("overview"))) {
        const int r = p.isSet(QStringLiteral("overview")) ? Przeglad(porty, n, okres, sekund, katalog)
                                                          : Program(porty, n, okres, katalog);
        sim.terminate();
        sim.waitForFinished(3000);
        return r;
    }

    const long rssPrzed = Bench::RssKiB();
    TMbMaster master;
    for (quint16 port : porty) {
        TMbLacze *l = master.UtworzLacze(QStringLiteral("127.0.0.1"), port, 2023, KTimeOut, nullptr);
        l->SetPowtorz(3);
    }
    std::vector<TWiek> wieki(static_cast<size_t>(n));
    int zDanymi = 0;
    QElapsedTimer zegar;
    auto podglad = [&](int AI) {
        TWiek &w = wieki[static_cast<size_t>(AI)];
        const qint64 t = zegar.elapsed();
        // The first gap runs from the start: a supply that waits long for its first data counts.
        w.Najdluzej = std::max(w.Najdluzej, t - std::max<qint64>(w.Ostatni, 0));
        if (w.Ostatni < 0)
            ++zDanymi;
        w.Ostatni = t;
        ++w.Podgladow;
    };

    std::vector<std::unique_ptr<TMbUrzadzenie>> urzadzenia;
    std::vector<std::unique_ptr<TOdczytStatusu>> odczyty;
    QMainWindow glowne;
    auto *obszar = new QMdiArea(&glowne);
    if (okna) {
        glowne.setCentralWidget(obszar);
        glowne.resize(1600, 1000);
        glowne.show();
    }
    const qsizetype oknaPrzed = QApplication::topLevelWidgets().size();
    zegar.start();
    for (int i = 0; i < n; ++i) {
        const auto port = porty[i % c];
        const auto adres = static_cast<quint8>(i / c + 1);
        if (okna) {
            auto *okno = new TFormZasilacz(nullptr, &master, adres);
            okno->setWindowTitle(QStringLiteral("Zasilacz %1").arg(i + 1));
            okno->Urzadzenie()->SetPodgladOkres(okres);
            master.PodlaczUrzadzenie(okno->Urzadzenie(), QStringLiteral("127.0.0.1"), port);
            auto poprzedni = okno->Podglad().OnPodglad;
            okno->Podglad().OnPodglad = [poprzedni, podglad, i] {
                if (poprzedni)
                    poprzedni();
                podglad(i);
            };
            QMdiSubWindow *pod = obszar->addSubWindow(okno);
            pod->setAttribute(Qt::WA_DeleteOnClose);
            // As the program opens a workspace: shown without activating each, the last activated.
            okno->PokazBezAktywacji();
            okno->ActPodgladExecute();
        } else {
            urzadzenia.push_back(std::make_unique<TMbUrzadzenie>(&master, adres));
            TMbUrzadzenie *u = urzadzenia.back().get();
            u->SetPodgladOkres(okres);
            master.PodlaczUrzadzenie(u, QStringLiteral("127.0.0.1"), port);
            odczyty.push_back(std::make_unique<TOdczytStatusu>(u));
            auto poprzedni = odczyty.back()->Podglad().OnPodglad;
            odczyty.back()->Podglad().OnPodglad = [poprzedni, podglad, i] {
                if (poprzedni)
                    poprzedni();
                podglad(i);
            };
        }
    }
    if (okna && !obszar->subWindowList().isEmpty())
        obszar->setActiveSubWindow(obszar->subWindowList().last());
    const double utworzone = static_cast<double>(zegar.nsecsElapsed()) / 1e9;
    const double naOkno = okna && n > 0
                              ? static_cast<double>(QApplication::topLevelWidgets().size() - oknaPrzed) / n
                              : 0.0;

    // Warm-up: every supply has shown data (bounded), then a settle time for the links' and the
    // windows' first rounds.
    const int limitDanych = Bench::Smoke() ? 15000 : 120000;
    const bool wszystkie = Bench::Czekaj([&] { return zDanymi == n; }, limitDanych);
    const double dane = static_cast<double>(zegar.nsecsElapsed()) / 1e9;
    const int ustalenie = Bench::Smoke() ? 300 : std::max(2000, static_cast<int>(2 * okres));
    Bench::Czekaj([&] { return false; }, ustalenie);
    // VANTREL_BENCH_PNG=DIR: the workspace as it stands, to look at a change.
    if (const QString png = qEnvironmentVariable("VANTREL_BENCH_PNG"); okna && !png.isEmpty())
        glowne.grab().save(QDir(png).filePath(QStringLiteral("flota_%1.png").arg(n)));
    // From here the steady state: a supply's gap runs on from its last data before the window.
    for (auto &w : wieki)
        w = TWiek{w.Ostatni, 0, 0};
    const long rssPo = Bench::RssKiB();
    const double cpuW0 = Bench::CpuWatku(), cpuP0 = Bench::CpuProcesu();
    QElapsedTimer pomiar;
    pomiar.start();
    Bench::Czekaj([&] { return false; }, static_cast<int>(sekund * 1000));
    const double sciana = static_cast<double>(pomiar.nsecsElapsed()) / 1e9;
    const double cpuW = (Bench::CpuWatku() - cpuW0) / sciana, cpuP = (Bench::CpuProcesu() - cpuP0) / sciana;

    qint64 najgorszy = 0;
    int bezDanych = 0;
    long podgladow = 0;
    const qint64 teraz = zegar.elapsed();
    for (const TWiek &w : wieki) {
        if (w.Ostatni < 0) {
            // Never answered: its age is the whole run.
            ++bezDanych;
            najgorszy = std::max(najgorszy, teraz);
            continue;
        }
        najgorszy = std::max({najgorszy, w.Najdluzej, teraz - w.Ostatni});
        podgladow += w.Podgladow;
    }

    // Closing as the program does: every window closed, then released by the event loop.
    double zamkniete = 0;
    if (okna) {
        QElapsedTimer z;
        z.start();
        const auto pod = obszar->subWindowList();
        for (QMdiSubWindow *s : pod)
            s->close();
        Bench::Czekaj([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return obszar->subWindowList().isEmpty() && QApplication::topLevelWidgets().size() <= oknaPrzed;
        }, 60000);
        zamkniete = static_cast<double>(z.nsecsElapsed()) / 1e9;
    }

    const double rssNa = n > 0 ? static_cast<double>(rssPo - rssPrzed) / n : 0.0;
    TWiersz r;
    r.Okna = okna;
    r.Zasilaczy = n;
    r.Konwerterow = c;
    r.Okres = okres;
    r.Wartosci = {utworzone, wszystkie ? dane : -1.0, podgladow / sciana, 100 * cpuW, 100 * cpuP, rssNa, naOkno,
                  static_cast<double>(najgorszy), zamkniete};
    const QString linia = r.Zapis();
    QTextStream(stdout) << linia << '\n' << r.Tabela({r}) << '\n';
    Bench::Raport(QStringLiteral("fig4.raw"), linia);

    odczyty.clear();
    urzadzenia.clear();
    const auto pozostale = obszar->subWindowList();
    for (QMdiSubWindow *s : pozostale)
        delete s;
    master.ZatrzymajWszystko(5000);
    sim.terminate();
    sim.waitForFinished(3000);
    return bezDanych == 0 ? 0 : 1;
}
