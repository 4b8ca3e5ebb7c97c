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

#include <cstdio>

namespace {

enum class TFormat { Tekst, Csv, Json };

// "2026-03-01T12:00:00Z", "...+02:00", "2026-03-01T12:00" (UTC), "2026-03-01" (the day's start,
// or its end for --to). Invalid when none of these.
QDateTime CzasZArgumentu(const QString &AT, bool AKoniec)
{
    const QString T = AT.trimmed();
    if (T.size() > 40)
        return {};
    if (const QDate D = QDate::fromString(T, Qt::ISODate); D.isValid() && T.size() == 10)
        return AKoniec ? QDateTime(D, QTime(23, 59, 59, 999), Qt::UTC) : QDateTime(D, QTime(0, 0), Qt::UTC);
    QDateTime C = QDateTime::fromString(T, Qt::ISODateWithMs);
    if (!C.isValid())
        return {};
    if (C.timeSpec() == Qt::LocalTime)
        C.setTimeSpec(Qt::UTC); // no offset given: UTC, never the computer's zone
    return C.toUTC();
}

QString Czas(const QDateTime &AC)
{
    return AC.toUTC().toString(Qt::ISODateWithMs);
}

QString PoleCsv(const QString &AT)
{
    if (!AT.contains(QLatin1Char(',')) && !AT.contains(QLatin1Char('"')) && !AT.contains(QLatin1Char('\n')) &&
        !AT.contains(QLatin1Char('\r')))
        return AT;
    QString W = AT;
    W.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + W + QLatin1Char('"');
}

QString Liczba(double AV)
{
    return QString::number(AV, 'f', 3);
}

// Rows of any kind, as ordered fields: the same keys give the CSV header and the JSON object.
struct TWiersze
{
    QStringList Klucze;
    QVector<QVector<QJsonValue>> Wiersze;
};

QString TekstPola(const QJsonValue &AV)
{
    if (AV.isNull() || AV.isUndefined())
        return {};
    if (AV.isDouble()) {
        const double d = AV.toDouble();
        return d == double(qint64(d)) && std::abs(d) < 1e15 ? QString::number(qint64(d)) : Liczba(d);
    }
    if (AV.isBool())
        return AV.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return AV.toString();
}

void Wypisz(const TWiersze &AW, TFormat AF, QTextStream &AOut)
{
    if (AF == TFormat::Json) {
        QJsonArray A;
        for (const auto &W : AW.Wiersze) {
            QJsonObject O;
            for (int i = 0; i < AW.Klucze.size(); ++i)
                if (!W[i].isUndefined())
                    O.insert(AW.Klucze[i], W[i]);
            A.append(O);
        }
        AOut << QJsonDocument(A).toJson(QJsonDocument::Indented);
        return;
    }
    if (AF == TFormat::Csv) {
        QStringList N;
        for (const QString &K : AW.Klucze)
            N << PoleCsv(K);
        AOut << N.join(QLatin1Char(',')) << '\n';
        for (const auto &W : AW.Wiersze) {
            QStringList P;
            for (const QJsonValue &V : W)
                P << PoleCsv(TekstPola(V));
            AOut << P.join(QLatin1Char(',')) << '\n';
        }
        return;
    }
    // Text: one line per row, "key value" pairs after the time, empty fields left out.
    for (const auto &W : AW.Wiersze) {
        QStringList P;
        for (int i = 0; i < AW.Klucze.size(); ++i) {
            const QString T = TekstPola(W[i]);
            if (T.isEmpty())
                continue;
            P << (AW.Klucze[i] == QLatin1String("time") ? T : AW.Klucze[i] + QLatin1Char('=') + T);
        }
        AOut << P.join(QStringLiteral("  ")) << '\n';
    }
    if (AW.Wiersze.isEmpty())
        AOut << "(no rows)\n";
}

int PolecenieHistory(const QStringList &AArgumenty)
{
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
    if (Wybor.Nazwa.isEmpty() && (Co == QLatin1String("dat") || Wybor.Grupa.isEmpty()))
        return BladUzycia(AArgumenty, Co == QLatin1String("dat") ? QStringLiteral("name the supply with --supply")
                                                                 : QStringLiteral("name a supply (--supply) or a group (--group)"));
    TZakresCzasu Zakres;
    for (const auto &[Opcja, Koniec] : {std::pair{QStringLiteral("from"), false}, std::pair{QStringLiteral("to"), true}}) {
        if (!p.isSet(Opcja))
            continue;
        const QDateTime C = CzasZArgumentu(p.value(Opcja), Koniec);
        if (!C.isValid())
            return BladUzycia(AArgumenty, QStringLiteral("--%1: not an ISO 8601 time: %2").arg(Opcja, p.value(Opcja)));
        (Koniec ? Zakres.Do : Zakres.Od) = C;
    }
    if (Zakres.Od.isValid() && Zakres.Do.isValid() && Zakres.Od > Zakres.Do)
        return BladUzycia(AArgumenty, QStringLiteral("--from is after --to"));
    const QString F = p.value(QStringLiteral("format"));
    const TFormat Format = F == QLatin1String("csv") ? TFormat::Csv : F == QLatin1String("json") ? TFormat::Json : TFormat::Tekst;
    if (F != QLatin1String("csv") && F != QLatin1String("json") && F != QLatin1String("text"))
        return BladUzycia(AArgumenty, QStringLiteral("--format: text, csv or json"));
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
        QTextStream(stderr) << C.Rekordy(Wybor, *Zbior, Zakres).size() << " records written to " << Plik << '\n';
        return KodOk;
    }

    QHash<qint64, TTozsamoscZasilacza> Kto;
    for (const TZasilaczStore &Z : Zas)
        Kto.insert(Z.Id, Z.Tozsamosc);
    TWiersze W;
    auto Poczatek = [&Kto](QVector<QJsonValue> &AW, qint64 AZ, const QDateTime &ACzas) {
        const TTozsamoscZasilacza &T = Kto[AZ];
        AW << Czas(ACzas) << T.Grupa << T.Nazwa;
    };
    W.Klucze = {QStringLiteral("time"), QStringLiteral("group"), QStringLiteral("supply")};
    if (Co == QLatin1String("samples")) {
        W.Klucze << QStringLiteral("state") << QStringLiteral("data_age_ms") << QStringLiteral("polls");
        for (int w = 0; w < IloscWielkosci; ++w)
            for (const char *K : {"_min", "_avg", "_max"})
                W.Klucze << QLatin1String(NazwaWielkosci(TWielkosc(w))) + QLatin1String(K);
        for (const TProbka &P : C.Probki(Wybor, Zakres)) {
            QVector<QJsonValue> R;
            Poczatek(R, P.Zasilacz, P.Czas);
            R << double(P.Stan) << P.WiekDanychMs << P.Odczytow;
            for (const auto &V : P.Wartosci) {
                if (V)
                    R << V->Min << V->Sr << V->Max;
                else
                    R << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined);
            }
            W.Wiersze.append(R);
        }
    } else if (Co == QLatin1String("changes")) {
        W.Klucze << QStringLiteral("what") << QStringLiteral("old") << QStringLiteral("new");
        for (const TZmianaStanu &Z : C.Zmiany(Wybor, Zakres)) {
            QVector<QJsonValue> R;
            Poczatek(R, Z.Zasilacz, Z.Czas);
            R << Z.Co << Z.Stara << Z.Nowa;
            W.Wiersze.append(R);
        }
    } else {
        W.Klucze << QStringLiteral("index") << QStringLiteral("device_seconds") << QStringLiteral("code")
                 << QStringLiteral("description") << QStringLiteral("check_word") << QStringLiteral("cell");
        QHash<qint64, quint8> Rodziny;
        for (const TZasilaczStore &Z : Zas)
            if (const auto N = C.Naglowek(Z.Id, TPierscienStore::Zdarzenia))
                Rodziny.insert(Z.Id, TRejNaglowek::Czytaj(*N).TypRej == krHistLcdGARNET ? quint8(Rodzina::GARNET)
                                                                                       : Rodzina::ZWersji(TRejNaglowek::Czytaj(*N).WersjaPS));
        // Records are read per supply id; the store keeps their ids apart, the output is in time order.
        struct TZId
        {
            qint64 Id;
            TRekordPierscienia R;
        };
        QVector<TZId> Wszystkie;
        for (const TZasilaczStore &Z : Zas)
            for (const TRekordPierscienia &R : C.Rekordy({{}, {}, {Z.Id}}, TPierscienStore::Zdarzenia, Zakres))
                Wszystkie.append({Z.Id, R});
        std::stable_sort(Wszystkie.begin(), Wszystkie.end(), [](const TZId &A, const TZId &B) { return A.R.Czas < B.R.Czas; });
        for (const TZId &X : Wszystkie) {
            QVector<QJsonValue> R;
            Poczatek(R, X.Id, X.R.Czas);
            const quint8 Kod = X.R.Komorka.Bajty[6]; // TypWpisu, after the kind word and the seconds
            R << X.R.Indeks << double(X.R.Sekundy) << Kod << OpisZdarzenia(Rodziny.value(X.Id, Rodzina::Nieznany), Kod) << X.R.Crc
              << QString::fromLatin1(X.R.Komorka.DoBajtow().toHex());
            W.Wiersze.append(R);
        }
    }
    QTextStream Out(stdout);
    Out.setEncoding(QStringConverter::Utf8);
    Wypisz(W, Format, Out);
    Out.flush();
    if (!C.Blad().isEmpty()) {
        Komunikat(AArgumenty, C.Blad());
        return KodBlad;
    }
    return KodOk;
}

} // namespace

VANTREL_CLI_POLECENIE("history", "Read the monitor's store: samples, state changes, events, a .dat of a period", PolecenieHistory);
