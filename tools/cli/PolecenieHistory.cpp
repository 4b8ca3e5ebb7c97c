// vantrel-cli history: what the monitor's store holds of a supply, read without the monitor
// (the store is read through its own read-only connection while the monitor writes).
#include "PlikCli.h"
#include "Polecenia.h"

#include "OpisZdarzenia.h"
#include "Rodzina.h"
#include "Store.h"
#include "StoreCzytnik.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <charconv>
#include <cstdio>
#include <string>

namespace {

// Selects supplies and a period in the monitor's store and prints their samples, state changes or
// events as text, CSV or JSON, or has the reader write a .dat file. The command checks its
// arguments, opens the store, maps supply ids to names and feeds rows to TWyjscie. Rows take one
// of two paths: typed fields, or, for samples in text and CSV, a direct one that must yield the
// same text. Values are paired with keys by position, so both have to be built in the same order.
// Output is buffered, JSON until the very end, so Koniec must follow the last row.
enum class TFormat { Tekst, Csv, Json };

// "2026-03-01T12:00:00Z", "...+02:00", "2026-03-01T12:00" (UTC), "2026-03-01" (the day's start,
// or its end for --to). Invalid when none of these.
QDateTime CzasZArgumentu(const QString &AT, bool AKoniec)
{
    const QString T = AT.trimmed();
    if (T.size() > 40)
        return {};
    // The length test keeps a full time, which begins with a date too, out of this branch. As an
    // end, 2026-03-01 becomes 23:59:59.999 of that day, so the inclusive period covers all of it.
    if (const QDate D = QDate::fromString(T, Qt::ISODate); D.isValid() && T.size() == 10)
        return AKoniec ? QDateTime(D, QTime(23, 59, 59, 999), Qt::UTC) : QDateTime(D, QTime(0, 0), Qt::UTC);
    QDateTime C = QDateTime::fromString(T, Qt::ISODateWithMs);
    if (!C.isValid())
        return {};
    // This relabels the zone and leaves the clock reading alone: 12:00 without an offset becomes
    // 12:00Z. A given offset is converted by toUTC below, so 12:00+02:00 becomes 10:00Z.
    if (C.timeSpec() == Qt::LocalTime)
        C.setTimeSpec(Qt::UTC); // no offset given: UTC, never the computer's zone
    return C.toUTC();
}

// One field of an output row. Numbers in thousandths print with up to three decimals.
struct TPole
{
    // Rodzaj tells which of the two members below carries the value; the default is a field
    // without one.
    enum TRodzaj : quint8 { Brak, Tekst, Calkowita, Tysieczne, Czas } Rodzaj = Brak;
    // An integer, a count of thousandths, or milliseconds since 1970 in UTC, depending on Rodzaj.
    qint64 L = 0;
    QByteArray T; // UTF-8
};

TPole Pusty()
{
    // A missing value still takes its place in the row: CSV leaves the column empty, JSON and text
    // leave the key out.
    return {};
}
TPole Tekst(const QByteArray &AT)
{
    return {TPole::Tekst, 0, AT};
}
TPole Calk(qint64 AV)
{
    return {TPole::Calkowita, AV, {}};
}
TPole Tys(double AV)
{
    // The cast cuts towards zero, so half is added with the sign of the value: 12.3456 gives
    // 12346.1 and then 12346, and -12.3456 gives -12346.
    return {TPole::Tysieczne, qint64(AV * 1000.0 + (AV < 0 ? -0.5 : 0.5)), {}};
}
TPole CzasPola(const QDateTime &AC)
{
    return {TPole::Czas, AC.toMSecsSinceEpoch(), {}};
}

void DopiszLiczbe(QByteArray &AB, qint64 AV)
{
    // A qint64 needs at most 20 characters with its sign, so the conversion cannot run out of
    // room. to_chars writes no terminator; the length comes from k.
    char t[24];
    const auto [k, e] = std::to_chars(t, t + sizeof t, AV);
    Q_UNUSED(e);
    AB.append(t, k - t);
}

void DopiszCyfry(QByteArray &AB, qint64 AV, int AIle)
{
    // Fills exactly AIle digits from the right, with leading zeros: 7 in two digits is "07". AV
    // must not be negative, AIle must not exceed 8, and higher digits are dropped.
    char t[8];
    for (int i = AIle - 1; i >= 0; --i, AV /= 10)
        t[i] = char('0' + AV % 10);
    AB.append(t, AIle);
}

// "2026-12-01T08:01:30.250Z" without a QDateTime per row (civil date from days, proleptic
// Gregorian, as Qt's ISO form).
void DopiszCzas(QByteArray &AB, qint64 AMs)
{
    // Rounds down for times before 1970 as well, so that ms stays within the day: -1 ms gives day
    // -1 and 86399999 ms, that is 23:59:59.999 of 1969-12-31.
    qint64 d = AMs >= 0 ? AMs / 86400000 : -((-AMs + 86399999) / 86400000);
    qint64 ms = AMs - d * 86400000;
    // Moves day zero from 1970-01-01 to 0000-03-01. With years starting in March the leap day
    // comes last and does not shift the months before it.
    d += 719468;
    // The Gregorian calendar repeats every 146097 days, or 400 years; the subtraction makes the
    // division round down for negative days.
    const qint64 era = (d >= 0 ? d : d - 146096) / 146097;
    const qint64 doe = d - era * 146097;
    // Year within the 400, with the leap days taken out first. For 1970-01-01 d is 719468, era 4,
    // doe 135080 and yoe 369.
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months counted from March as 0; the five months from March hold 153 days, and so do the next
    // five. Continuing the example, doy 306 gives mp 10 and day 1.
    const qint64 mp = (5 * doy + 2) / 153;
    const qint64 dzien = doy - (153 * mp + 2) / 5 + 1;
    const qint64 mies = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the next calendar year: 369 + 1600 + 1 = 1970, with month 10
    // - 9 = 1.
    const qint64 rok = yoe + era * 400 + (mies <= 2);
    // The four-digit field below holds only these years; Qt formats the others.
    if (rok < 0 || rok > 9999) {
        AB += QDateTime::fromMSecsSinceEpoch(AMs, Qt::UTC).toString(Qt::ISODateWithMs).toUtf8();
        return;
    }
    DopiszCyfry(AB, rok, 4);
    AB += '-';
    DopiszCyfry(AB, mies, 2);
    AB += '-';
    DopiszCyfry(AB, dzien, 2);
    AB += 'T';
    DopiszCyfry(AB, ms / 3600000, 2);
    AB += ':';
    DopiszCyfry(AB, ms / 60000 % 60, 2);
    AB += ':';
    DopiszCyfry(AB, ms / 1000 % 60, 2);
    AB += '.';
    DopiszCyfry(AB, ms % 1000, 3);
    AB += 'Z';
}

void DopiszTysieczne(QByteArray &AB, qint64 AV)
{
    // The sign is written apart because the whole part may be zero: -500 has to print as -0.5, and
    // -500 / 1000 alone would lose the minus.
    if (AV < 0) {
        AB += '-';
        AV = -AV;
    }
    DopiszLiczbe(AB, AV / 1000);
    qint64 r = AV % 1000;
    if (r == 0)
        return;
    AB += '.';
    int n = 3;
    // Drops trailing zeros; r is not zero here, so the loop ends. 12340 leaves r = 34 with n = 2
    // and prints 12.34, while 12005 keeps all three digits and prints 12.005.
    while (r % 10 == 0) {
        r /= 10;
        --n;
    }
    DopiszCyfry(AB, r, n);
}

void DopiszPole(QByteArray &AB, const TPole &AP)
{
    switch (AP.Rodzaj) {
    case TPole::Brak:
        break;
    case TPole::Tekst:
        // Text goes out as it is; quoting for CSV is up to the caller.
        AB += AP.T;
        break;
    case TPole::Calkowita:
        DopiszLiczbe(AB, AP.L);
        break;
    case TPole::Tysieczne:
        DopiszTysieczne(AB, AP.L);
        break;
    case TPole::Czas:
        DopiszCzas(AB, AP.L);
        break;
    }
}

QByteArray PoleCsv(const QByteArray &AT)
{
    // Quotes are added only where a separator, a quote or a line break would split the field. The
    // text a"b,c comes out as "a""b,c".
    if (!AT.contains(',') && !AT.contains('"') && !AT.contains('\n') && !AT.contains('\r'))
        return AT;
    QByteArray W = AT;
    W.replace("\"", "\"\"");
    return '"' + W + '"';
}

QJsonValue DoJson(const TPole &AP)
{
    switch (AP.Rodzaj) {
    case TPole::Brak:
        // Wiersz skips such fields before calling, so no undefined value gets into an object.
        return QJsonValue(QJsonValue::Undefined);
    case TPole::Tekst:
        return QString::fromUtf8(AP.T);
    case TPole::Calkowita:
        // JSON numbers are doubles here, exact for integers up to 2^53.
        return double(AP.L);
    case TPole::Tysieczne:
        return double(AP.L) / 1000.0;
    case TPole::Czas: {
        QByteArray B;
        DopiszCzas(B, AP.L);
        return QString::fromLatin1(B);
    }
    }
    return {};
}

// The sample rows' own path (tens of thousands of rows for a month): straight into a reused
// std::string, no field objects. The same text as the field path gives.
struct TSzybki
{
    // Cleared but not replaced between rows, so its memory is reused.
    std::string B;
    void Liczba(qint64 AV)
    {
        char t[24];
        const auto [k, e] = std::to_chars(t, t + sizeof t, AV);
        Q_UNUSED(e);
        B.append(t, size_t(k - t));
    }
    void Tysieczne(double AV)
    {
        // Rounding and trimming repeat Tys and DopiszTysieczne; a change to one has to be made in
        // the other, or JSON and CSV would show different numbers.
        qint64 v = qint64(AV * 1000.0 + (AV < 0 ? -0.5 : 0.5));
        if (v < 0) {
            B += '-';
            v = -v;
        }
        Liczba(v / 1000);
        qint64 r = v % 1000;
        if (r == 0)
            return;
        int n = 3;
        while (r % 10 == 0) {
            r /= 10;
            --n;
        }
        // The point takes the first place and the digits are filled from the right, which keeps
        // inner zeros: r = 5 with n = 3 gives ".005".
        char t[4] = {'.', 0, 0, 0};
        for (int i = n; i >= 1; --i, r /= 10)
            t[i] = char('0' + r % 10);
        B.append(t, size_t(n + 1));
    }
    void Czas(qint64 AMs)
    {
        // Goes through DopiszCzas so that the calendar arithmetic exists once; 32 bytes hold the
        // usual 24 characters.
        QByteArray T;
        T.reserve(32);
        DopiszCzas(T, AMs);
        B.append(T.constData(), size_t(T.size()));
    }
};

// Rows written as they come: CSV and text straight into a buffer flushed to stdout, JSON
// gathered into one array (the document is written whole).
class TWyjscie
{
public:
    TWyjscie(TFormat AF, const QStringList &AKlucze) : FF(AF), FKlucze(AKlucze)
    {
        // Keys are kept in two forms: QString for JSON objects, UTF-8 for the byte buffer.
        for (const QString &K : AKlucze)
            FKluczeUtf8 << K.toUtf8();
        // The CSV header goes in at construction, so a result without rows still has its header
        // line.
        if (FF == TFormat::Csv) {
            for (qsizetype i = 0; i < FKluczeUtf8.size(); ++i) {
                if (i)
                    FB += ',';
                FB += PoleCsv(FKluczeUtf8[i]);
            }
            FB += '\n';
        }
    }
    // Texts of CSV fields are escaped here; the caller may pass them escaped once per supply
    // (AGotowe) to spare the work per row.
    void Wiersz(const QVector<TPole> &AW, int AGotowe = 0)
    {
        ++FWierszy;
        // Nothing is written yet in JSON; rows gather until Koniec. A missing value drops its key,
        // an empty text stays as "".
        if (FF == TFormat::Json) {
            QJsonObject O;
            for (qsizetype i = 0; i < AW.size(); ++i)
                if (AW[i].Rodzaj != TPole::Brak)
                    O.insert(FKlucze[i], DoJson(AW[i]));
            FJson.append(O);
            return;
        }
        if (FF == TFormat::Csv) {
            for (qsizetype i = 0; i < AW.size(); ++i) {
                if (i)
                    FB += ',';
                // The first AGotowe fields arrive escaped already; escaping them again would
                // double their quotes.
                if (AW[i].Rodzaj == TPole::Tekst && i >= AGotowe)
                    FB += PoleCsv(AW[i].T);
                else
                    DopiszPole(FB, AW[i]);
            }
        } else {
            bool Pierwsze = true;
            for (qsizetype i = 0; i < AW.size(); ++i) {
                // Text leaves out missing and empty fields alike, which is why the others carry
                // their key. Time is recognisable by itself and has none.
                if (AW[i].Rodzaj == TPole::Brak || (AW[i].Rodzaj == TPole::Tekst && AW[i].T.isEmpty()))
                    continue;
                if (!Pierwsze)
                    FB += "  ";
                Pierwsze = false;
                if (AW[i].Rodzaj != TPole::Czas) {
                    FB += FKluczeUtf8[i];
                    FB += '=';
                }
                DopiszPole(FB, AW[i]);
            }
        }
        FB += '\n';
        // Flushing past 1 MiB keeps memory steady on long periods without a write for each row.
        if (FB.size() > (1 << 20))
            Wypusc();
    }
    void Koniec()
    {
        // For JSON the buffer is empty until this point and takes the whole array, [] when there
        // were no rows. In the other formats the rows still buffered go out with the flush below.
        if (FF == TFormat::Json)
            FB = QJsonDocument(FJson).toJson(QJsonDocument::Indented);
        else if (FF == TFormat::Tekst && FWierszy == 0)
            FB += "(no rows)\n";
        Wypusc();
    }
    bool Csv() const { return FF == TFormat::Csv; }
    bool Json() const { return FF == TFormat::Json; }

    // A sample row for CSV or text; AGrupa/ANazwa as the row needs them (CSV: escaped).
    void WierszProbki(const TProbka &AP, const QByteArray &AGrupa, const QByteArray &ANazwa)
    {
        ++FWierszy;
        TSzybki &S = FSzybki;
        S.B.clear();
        const bool Csv = FF == TFormat::Csv;
        int k = 0;
        // Must be called once per column, also for a missing value: k moves on each time and so
        // keeps pointing at the right key.
        auto Klucz = [&](bool APuste) {
            // CSV: a separator before every field but the first; text: "  key=" before a
            // field that is there.
            if (Csv) {
                if (k)
                    S.B += ',';
            } else if (!APuste && k) {
                S.B += "  ";
                S.B.append(FKluczeUtf8[k].constData(), size_t(FKluczeUtf8[k].size()));
                S.B += '=';
            }
            ++k;
        };
        // At k = 0 neither format writes anything, so the time comes first without separator or
        // key, as in Wiersz.
        Klucz(false);
        S.Czas(AP.Czas.toMSecsSinceEpoch());
        Klucz(AGrupa.isEmpty());
        S.B.append(AGrupa.constData(), size_t(AGrupa.size()));
        Klucz(ANazwa.isEmpty());
        S.B.append(ANazwa.constData(), size_t(ANazwa.size()));
        Klucz(false);
        S.Liczba(AP.Stan);
        Klucz(false);
        S.Liczba(AP.WiekDanychMs);
        Klucz(false);
        S.Liczba(AP.Odczytow);
        // Three columns per quantity in the order of the keys. A missing quantity still steps
        // through its three, giving empty CSV columns and nothing in text.
        for (const auto &V : AP.Wartosci) {
            for (int j = 0; j < 3; ++j) {
                Klucz(!V);
                if (V)
                    S.Tysieczne(j == 0 ? V->Min : j == 1 ? V->Sr : V->Max);
            }
        }
        S.B += '\n';
        FB.append(S.B.data(), qsizetype(S.B.size()));
        if (FB.size() > (1 << 20))
            Wypusc();
    }

private:
    void Wypusc()
    {
        // The buffer is emptied right after the write so that the next flush does not repeat these
        // rows.
        std::fwrite(FB.constData(), 1, size_t(FB.size()), stdout);
        FB.clear();
    }
    TFormat FF;
    QStringList FKlucze;
    QList<QByteArray> FKluczeUtf8;
    QByteArray FB;
    QJsonArray FJson;
    qint64 FWierszy = 0;
    TSzybki FSzybki;
};

int PolecenieHistory(const QStringList &AArgumenty)
{
    // Everything on the command line is checked before the store is opened; those errors end
    // through BladUzycia, troubles with the store with KodBlad.
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Reads the history the monitor keeps in its store; the monitor need not be running.\n"
        "  samples   the sample rows: min/avg/max of each measured value, state bits, data age\n"
        "  changes   the state changes: what changed, old and new value\n"
        "  events    the panel's event records synced from the device\n"
        "  dat       a registration file (.dat) of a period, as the program writes one after a download\n"
        "Times are ISO 8601 in UTC (2026-03-01T12:00:00Z; a bare date is the whole day; no offset: UTC).\n"
        "JSON is an array of objects with the keys of the CSV header."));
    p.addPositionalArgument(QStringLiteral("what"), QStringLiteral("samples, changes, events or dat"));
    p.addOption({QStringLiteral("supply"), QStringLiteral("The supply's name in the workspace."), QStringLiteral("NAME")});
    p.addOption({QStringLiteral("group"), QStringLiteral("The group's name in the workspace."), QStringLiteral("NAME")});
    p.addOption({QStringLiteral("from"), QStringLiteral("Start of the period (inclusive)."), QStringLiteral("TIME")});
    p.addOption({QStringLiteral("to"), QStringLiteral("End of the period (inclusive)."), QStringLiteral("TIME")});
    p.addOption({QStringLiteral("format"), QStringLiteral("text (default), csv or json."), QStringLiteral("FORMAT"),
                 QStringLiteral("text")});
    p.addOption({QStringLiteral("store"), QStringLiteral("The store (default: %1).").arg(TStore::DomyslnaSciezka()),
                 QStringLiteral("PATH")});
    p.addOption({QStringLiteral("set"), QStringLiteral("dat: registration, events or supply-history."), QStringLiteral("SET")});
    p.addOption({{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("dat: the file to write."), QStringLiteral("FILE.dat")});
    DodajOpcjeJezyka(p);
    if (const int k = ParsujPolecenie(p, AArgumenty); k >= 0)
        return k;
    const QStringList Poz = p.positionalArguments();
    static const QStringList Rodzaje = {QStringLiteral("samples"), QStringLiteral("changes"), QStringLiteral("events"), QStringLiteral("dat")};
    if (Poz.size() != 1 || !Rodzaje.contains(Poz[0]))
        return BladUzycia(AArgumenty, QStringLiteral("name one of samples, changes, events, dat"));
    const QString Co = Poz[0];
    QString Blad;
    if (!UstawJezyk(p, Blad))
        return BladUzycia(AArgumenty, Blad);

    TWyborZasilaczy Wybor;
    Wybor.Nazwa = p.value(QStringLiteral("supply"));
    Wybor.Grupa = p.value(QStringLiteral("group"));
    // Bounds no real name reaches.
    if (Wybor.Nazwa.size() > 1000 || Wybor.Grupa.size() > 1000)
        return BladUzycia(AArgumenty, QStringLiteral("name too long"));
    // A .dat file is for one named supply, so a group alone is refused there; the other kinds
    // accept a group and then cover its supplies.
    if (Wybor.Nazwa.isEmpty() && (Co == QLatin1String("dat") || Wybor.Grupa.isEmpty()))
        return BladUzycia(AArgumenty, Co == QLatin1String("dat") ? QStringLiteral("name the supply with --supply")
                                                                 : QStringLiteral("name a supply (--supply) or a group (--group)"));
    TZakresCzasu Zakres;
    // Both bounds share one loop: Koniec picks how a bare date is read and also which end of the
    // period is set. An option not given leaves its end invalid, meaning open.
    for (const auto &[Opcja, Koniec] : {std::pair{QStringLiteral("from"), false}, std::pair{QStringLiteral("to"), true}}) {
        if (!p.isSet(Opcja))
            continue;
        const QDateTime C = CzasZArgumentu(p.value(Opcja), Koniec);
        if (!C.isValid())
            return BladUzycia(AArgumenty, QStringLiteral("--%1: not an ISO 8601 time: %2").arg(Opcja, p.value(Opcja)));
        (Koniec ? Zakres.Do : Zakres.Od) = C;
    }
    // Equal bounds pass, since both ends are inclusive: they select a single instant.
    if (Zakres.Od.isValid() && Zakres.Do.isValid() && Zakres.Od > Zakres.Do)
        return BladUzycia(AArgumenty, QStringLiteral("--from is after --to"));
    const QString F = p.value(QStringLiteral("format"));
    // An unknown word falls to text here, but the next test refuses it before the value is used.
    const TFormat Format = F == QLatin1String("csv") ? TFormat::Csv : F == QLatin1String("json") ? TFormat::Json : TFormat::Tekst;
    if (F != QLatin1String("csv") && F != QLatin1String("json") && F != QLatin1String("text"))
        return BladUzycia(AArgumenty, QStringLiteral("--format: text, csv or json"));
    // Holds a value only for dat; it is dereferenced only in that branch.
    std::optional<TPierscienStore> Zbior;
    if (Co == QLatin1String("dat")) {
        Zbior = PierscienZNazwy(p.value(QStringLiteral("set")));
        if (!Zbior)
            return BladUzycia(AArgumenty, QStringLiteral("--set: registration, events or supply-history"));
        if (p.value(QStringLiteral("output")).isEmpty())
            return BladUzycia(AArgumenty, QStringLiteral("name the file to write with -o"));
    }

    const QString Sciezka = p.isSet(QStringLiteral("store")) ? p.value(QStringLiteral("store")) : TStore::DomyslnaSciezka();
    TStoreCzytnik C;
    if (!C.Otworz(Sciezka, &Blad)) {
        Komunikat(AArgumenty, Blad);
        return KodBlad;
    }
    const QVector<TZasilaczStore> Zas = C.Zasilacze(Wybor);
    // An unknown name is reported as an error, so a mistyped --supply does not look like a period
    // without data.
    if (Zas.isEmpty()) {
        Komunikat(AArgumenty, QStringLiteral("no supply %1 in %2").arg(
                                  (Wybor.Grupa.isEmpty() ? QString() : Wybor.Grupa + QLatin1Char('/')) + Wybor.Nazwa, Sciezka));
        return KodBlad;
    }

    if (Co == QLatin1String("dat")) {
        const QString Plik = p.value(QStringLiteral("output"));
        if (!C.ZapiszDat(Plik, Wybor, *Zbior, Zakres, &Blad)) {
            Komunikat(AArgumenty, Blad);
            return KodBlad;
        }
        // The count comes from a second query with the same selection, and goes to stderr so that
        // stdout carries data only.
        QTextStream(stderr) << C.Rekordy(Wybor, *Zbior, Zakres).size() << " records written to " << Plik << '\n';
        return KodOk;
    }

    // Group and name of each id, as text and as CSV fields.
    struct TKto
    {
        TPole Grupa, Nazwa, GrupaCsv, NazwaCsv;
    };
    // Both forms are made once per supply, which spares quoting the same names again for each row.
    QHash<qint64, TKto> Kto;
    for (const TZasilaczStore &Z : Zas) {
        const QByteArray G = Z.Tozsamosc.Grupa.toUtf8(), N = Z.Tozsamosc.Nazwa.toUtf8();
        Kto.insert(Z.Id, {Tekst(G), Tekst(N), Tekst(PoleCsv(G)), Tekst(PoleCsv(N))});
    }
    QStringList Klucze = {QStringLiteral("time"), QStringLiteral("group"), QStringLiteral("supply")};
    QVector<TPole> R;
    // Starts a row in the shared R with time, group and supply; callers append the rest. With ACsv
    // the names are already escaped, so the row must go to Wiersz with AGotowe = 3. An id not in
    // Kto would get empty names.
    auto Poczatek = [&Kto, &R](bool ACsv, qint64 AZ, const QDateTime &ACzas) {
        const TKto &K = Kto[AZ];
        R.clear();
        R << CzasPola(ACzas) << (ACsv ? K.GrupaCsv : K.Grupa) << (ACsv ? K.NazwaCsv : K.Nazwa);
    };
    std::fflush(stdout);
    if (Co == QLatin1String("samples")) {
        Klucze << QStringLiteral("state") << QStringLiteral("data_age_ms") << QStringLiteral("polls");
        // Follows the numbering of the quantities, three keys each; the sample rows rely on this
        // order.
        for (int w = 0; w < IloscWielkosci; ++w)
            for (const char *K : {"_min", "_avg", "_max"})
                Klucze << QLatin1String(NazwaWielkosci(TWielkosc(w))) + QLatin1String(K);
        TWyjscie O(Format, Klucze);
        // Rows are handed over one at a time, so a long period is not gathered here first. CSV and
        // text take the direct path, JSON the fields below.
        C.Probki(Wybor, Zakres, [&](const TProbka &P) {
            if (!O.Json()) {
                const TKto &K = Kto[P.Zasilacz];
                O.WierszProbki(P, (O.Csv() ? K.GrupaCsv : K.Grupa).T, (O.Csv() ? K.NazwaCsv : K.Nazwa).T);
                return true;
            }
            Poczatek(false, P.Zasilacz, P.Czas);
            R << Calk(P.Stan) << Calk(P.WiekDanychMs) << Calk(P.Odczytow);
            // A missing quantity fills three places so that later values keep their keys.
            for (const auto &V : P.Wartosci) {
                if (V)
                    R << Tys(V->Min) << Tys(V->Sr) << Tys(V->Max);
                else
                    R << Pusty() << Pusty() << Pusty();
            }
            O.Wiersz(R, 3);
            return true;
        });
        O.Koniec();
    } else if (Co == QLatin1String("changes")) {
        Klucze << QStringLiteral("what") << QStringLiteral("old") << QStringLiteral("new");
        TWyjscie O(Format, Klucze);
        for (const TZmianaStanu &Z : C.Zmiany(Wybor, Zakres)) {
            Poczatek(O.Csv(), Z.Zasilacz, Z.Czas);
            // Old and new values may hold commas; standing after the first three fields, they are
            // escaped by Wiersz.
            R << Tekst(Z.Co.toUtf8()) << Tekst(Z.Stara.toUtf8()) << Tekst(Z.Nowa.toUtf8());
            O.Wiersz(R, 3);
        }
        O.Koniec();
    } else {
        Klucze << QStringLiteral("index") << QStringLiteral("device_seconds") << QStringLiteral("code")
               << QStringLiteral("description") << QStringLiteral("check_word") << QStringLiteral("cell");
        // An event code is worded by family, so the family is found first from the header of the
        // supply's event ring: GARNET by its record kind, the others from WersjaPS. A supply
        // without a header falls back to Nieznany below.
        QHash<qint64, quint8> Rodziny;
        for (const TZasilaczStore &Z : Zas)
            if (const auto N = C.Naglowek(Z.Id, TPierscienStore::Zdarzenia))
                Rodziny.insert(Z.Id, TRejNaglowek::Czytaj(*N).TypRej == krHistLcdGARNET ? quint8(Rodzina::GARNET)
                                                                                       : Rodzina::ZWersji(TRejNaglowek::Czytaj(*N).WersjaPS));
        // Read per supply id (each has its own ring), written in time order.
        struct TZId
        {
            qint64 Id;
            TRekordPierscienia R;
        };
        QVector<TZId> Wszystkie;
        for (const TZasilaczStore &Z : Zas)
            for (const TRekordPierscienia &X : C.Rekordy({{}, {}, {Z.Id}}, TPierscienStore::Zdarzenia, Zakres))
                Wszystkie.append({Z.Id, X});
        // Stable, so records with the same time stay as they were read: supply by supply, and
        // within one in the order Rekordy gave.
        std::stable_sort(Wszystkie.begin(), Wszystkie.end(), [](const TZId &A, const TZId &B) { return A.R.Czas < B.R.Czas; });
        TWyjscie O(Format, Klucze);
        for (const TZId &X : Wszystkie) {
            Poczatek(O.Csv(), X.Id, X.R.Czas);
            const quint8 Kod = X.R.Komorka.Bajty[6]; // TypWpisu, after the kind word and the seconds
            // The code is printed as a number beside its description, and the cell whole in hex,
            // so a record can be examined even when its code has no good wording.
            R << Calk(X.R.Indeks) << Calk(X.R.Sekundy) << Calk(Kod)
              << Tekst(OpisZdarzenia(Rodziny.value(X.Id, Rodzina::Nieznany), Kod).toUtf8()) << Calk(X.R.Crc)
              << Tekst(X.R.Komorka.DoBajtow().toHex());
            O.Wiersz(R, 3);
        }
        O.Koniec();
    }
    std::fflush(stdout);
    // Looked at only after the rows have gone out: a run that fails while reading may have printed
    // some of them, and the exit status is what tells.
    if (!C.Blad().isEmpty()) {
        Komunikat(AArgumenty, C.Blad());
        return KodBlad;
    }
    return KodOk;
}

} // namespace

VANTREL_CLI_POLECENIE("history", "Read the monitor's store: samples, state changes, events, a .dat of a period", PolecenieHistory);
