// vantrel-cli history as a user runs it, on a store a writer holds open: every format parsed
// back, periods, the default store path, the .dat of a period read by the program's reader and
// by vantrel-cli convert, and the refusals.
#include "FormatRejestracji.h"
#include "Store.h"
#include "StoreCzytnik.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixed start in UTC; the times written out as text in the tests are offsets from it, so moving it
// breaks them.
const QDateTime T0 = QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
// Quotes, a comma and letters outside ASCII make one name exercise CSV quoting, JSON escaping and
// UTF-8 arguments at once.
const QString Nazwa = QStringLiteral("Zasilacz \"Główny\", piętro 2");
const QString Grupa = QStringLiteral("Budynek Ł");

struct TWynik
{
    // Stays -1, with both outputs empty, when the command did not start or did not finish in time.
    int Kod = -1;
    QByteArray Out, Err;
};

// RFC 4180 fields of one CSV text.
QVector<QStringList> ParsujCsv(const QString &AT)
{
    QVector<QStringList> W;
    QStringList Wiersz;
    QString Pole;
    bool Cudzyslow = false, Bylo = false;
    for (qsizetype i = 0; i < AT.size(); ++i) {
        const QChar c = AT[i];
        if (Cudzyslow) {
            // Inside quotes a doubled quote stands for one character: it is added once and the
            // second is skipped. A single quote ends the quoted part.
            if (c == QLatin1Char('"') && i + 1 < AT.size() && AT[i + 1] == QLatin1Char('"')) {
                Pole += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                Cudzyslow = false;
            } else {
                Pole += c;
            }
        } else if (c == QLatin1Char('"')) {
            Cudzyslow = true;
        } else if (c == QLatin1Char(',')) {
            Wiersz << Pole;
            Pole.clear();
        } else if (c == QLatin1Char('\n')) {
            // Only a newline stores a row, so text after the last newline is not returned, and a
            // carriage return would stay in the last field.
            Wiersz << Pole;
            W << Wiersz;
            Wiersz.clear();
            Pole.clear();
        } else {
            Pole += c;
        }
        Bylo = true;
    }
    Q_UNUSED(Bylo);
    return W;
}

// SetUp fills a store with two supplies and keeps it open; Uruchom then runs the command as a
// separate process on the same file, and the tests compare its output with the values written
// here.
class HistoryCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // The tail vantrel/store.sqlite under "dane" has to match the default path the command
        // builds from XDG_DATA_HOME, which Uruchom points at "dane".
        Sciezka = Dir.filePath(QStringLiteral("dane/vantrel/store.sqlite"));
        TOpcjeStore O;
        O.OkresZapisuMs = 20;
        // The samples carry fixed dates, unrelated to the clock of the run.
        O.DniRetencji = 0;
        ASSERT_TRUE(S.Otworz(Sciezka, O));
        Z = S.Zasilacz({Grupa, Nazwa, 3, QStringLiteral("COM1 9600 8N1"), QStringLiteral("10.1.1.5")});
        Inny = S.Zasilacz({QStringLiteral("Inna"), QStringLiteral("ZAS-9"), 4, QStringLiteral("COM1 9600 8N1"), {}});
        // One sample a minute, 08:00 to 08:29, with i readable back from the state and the Uaux1
        // average: i = 10 gives 27.125 + 0.010 = 27.135.
        for (int i = 0; i < 30; ++i) {
            TProbka P;
            P.Zasilacz = Z;
            P.Czas = T0.addSecs(60 * i);
            P.Wartosci[wpUaux1] = TMinSrMax{27.0, 27.125 + i * 0.001, 27.5};
            P.Wartosci[wpIaux] = TMinSrMax{0.5, 0.75, 1.0};
            P.Stan = quint32(i);
            P.WiekDanychMs = 900;
            P.Odczytow = 60;
            S.DodajProbke(P);
            // The second supply gets the same values under its own id, so a filter that mixes the
            // two shows up as a wrong row count.
            P.Zasilacz = Inny;
            S.DodajProbke(P);
        }
        // 90250 ms after T0 is 08:01:30.250; the fraction shows whether milliseconds survive
        // storage and printing.
        S.DodajZmiane({0, Z, T0.addMSecs(90250), QStringLiteral("mains"), QStringLiteral("present"), QStringLiteral("absent")});
        S.DodajZmiane({0, Z, T0.addSecs(600), QStringLiteral("trouble"), QStringLiteral("no"), QStringLiteral("yes, \"F03\"")});
        S.DodajZmiane({0, Inny, T0.addSecs(700), QStringLiteral("link"), QStringLiteral("ok"), QStringLiteral("lost")});
        // Ten event records of a GARNET panel, newest first as a sync gives them.
        TRejNaglowek N;
        N.TypRej = krHistLcdGARNET;
        N.SekKorekta = 100;
        N.SekOstatni = 5009;
        N.WersjaPS = 23;
        N.AdresRS = 3;
        Naglowek = ZbudujNaglowek(N);
        QVector<TRekordPierscienia> R;
        // Counting down puts record i at Rekordy[9 - i]: Rekordy[2] is index 7, Rekordy[7] is
        // index 2 and last() is index 0.
        for (int i = 9; i >= 0; --i) {
            TRejestracja E;
            E.Sekunda = quint32(5000 + i);
            E.TypWpisu = quint8(i + 1);
            E.UauxSr = 2750;
            TRej C;
            C.SetTypPola(krHistLcdGARNET);
            E.Zapisz(C.Cialo());
            // Set once the type and body are in place; the record below takes its check word from
            // this finished cell.
            C.UstawCrc();
            // Device seconds step by one while these times step by a minute from 09:00, so a
            // period applied to the wrong one would select other records.
            R.append({quint16(i), E.Sekunda, C.Crc(), T0.addSecs(3600 + 60 * i), C});
        }
        Rekordy = R;
        // The position repeats the newest record: index 9, device second 5009.
        S.DodajRekordy(Z, TPierscienStore::Zdarzenia, Naglowek, R, TPozycjaSynchronizacji{9, 5009, T0});
        // The command is another process and sees only what has reached the file, so queued writes
        // must be out before a test starts.
        ASSERT_TRUE(S.Flush());
    }

    // Runs "history" with AArg and waits for it. ADomyslny leaves out --store, either to try the
    // default path or because the caller passes its own.
    TWynik Uruchom(const QStringList &AArg, bool ADomyslny = false)
    {
        QProcess P;
        QProcessEnvironment E = QProcessEnvironment::systemEnvironment();
        // Home, data and config all lead into the temporary directory, so the user's own store and
        // settings play no part.
        E.insert(QStringLiteral("HOME"), Dir.path());
        E.insert(QStringLiteral("XDG_DATA_HOME"), Dir.filePath(QStringLiteral("dane")));
        E.insert(QStringLiteral("XDG_CONFIG_HOME"), Dir.filePath(QStringLiteral("config")));
        E.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        P.setProcessEnvironment(E);
        QStringList A = QStringList{QStringLiteral("history")} + AArg;
        if (!ADomyslny)
            A << QStringLiteral("--store") << Sciezka;
        P.start(QStringLiteral(VANTREL_CLI_EXE), A);
        TWynik W;
        if (!P.waitForFinished(60000))
            return W;
        W.Kod = P.exitCode();
        W.Out = P.readAllStandardOutput();
        W.Err = P.readAllStandardError();
        return W;
    }

    // Uses EXPECT because the ASSERT macros need a function returning void. Output that does not
    // parse comes back as an empty array, so callers check the size before they index.
    QJsonArray Json(const QStringList &AArg)
    {
        const TWynik W = Uruchom(AArg + QStringList{QStringLiteral("--format"), QStringLiteral("json")});
        EXPECT_EQ(W.Kod, 0) << W.Err.toStdString();
        QJsonParseError B;
        const QJsonDocument D = QJsonDocument::fromJson(W.Out, &B);
        EXPECT_EQ(B.error, QJsonParseError::NoError) << W.Out.toStdString();
        return D.array();
    }

    // Declared before S and so destroyed after it: the directory is removed once the store object
    // is gone.
    QTemporaryDir Dir;
    QString Sciezka;
    TStore S; // held open: the command reads beside a writer
    qint64 Z = 0, Inny = 0;
    TRej Naglowek;
    QVector<TRekordPierscienia> Rekordy;
};

} // namespace

TEST_F(HistoryCli, ChangesAsJsonCsvAndTextInTheirPeriod)
{
    const QStringList Kto = {QStringLiteral("changes"), QStringLiteral("--supply"), Nazwa};
    // Two of the three changes belong to this supply; the "link" change of the other one must not
    // appear.
    const QJsonArray A = Json(Kto);
    ASSERT_EQ(A.size(), 2);
    const QJsonObject O = A[0].toObject();
    EXPECT_EQ(O.value(QStringLiteral("time")).toString(), QStringLiteral("2026-12-01T08:01:30.250Z"));
    EXPECT_EQ(O.value(QStringLiteral("supply")).toString(), Nazwa);
    EXPECT_EQ(O.value(QStringLiteral("group")).toString(), Grupa);
    EXPECT_EQ(O.value(QStringLiteral("what")).toString(), QStringLiteral("mains"));
    EXPECT_EQ(O.value(QStringLiteral("old")).toString(), QStringLiteral("present"));
    EXPECT_EQ(O.value(QStringLiteral("new")).toString(), QStringLiteral("absent"));

    // Periods: inclusive ends, bare dates, offsets.
    struct TOkres
    {
        QStringList Arg;
        int Wierszy;
    };
    // The changes are at 08:01:30.250 and 08:10:00. A start equal to the first keeps both. A time
    // without an offset counts as UTC; read as local time two hours ahead it would let both
    // through. 10:05+02:00 is 08:05 UTC, which leaves only the first. A bare date as the end must
    // cover its whole day, since midnight would give none.
    const TOkres Okresy[] = {
        {{QStringLiteral("--from"), QStringLiteral("2026-12-01T08:01:30.250Z")}, 2},
        {{QStringLiteral("--from"), QStringLiteral("2026-12-01T08:01:31")}, 1},
        {{QStringLiteral("--to"), QStringLiteral("2026-12-01T10:05:00+02:00")}, 1},
        {{QStringLiteral("--from"), QStringLiteral("2026-12-01"), QStringLiteral("--to"), QStringLiteral("2026-12-01")}, 2},
        {{QStringLiteral("--from"), QStringLiteral("2026-12-02")}, 0},
    };
    for (const TOkres &K : Okresy) {
        SCOPED_TRACE(K.Arg.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(Json(Kto + K.Arg).size(), K.Wierszy);
    }

    const TWynik C = Uruchom(Kto + QStringList{QStringLiteral("--format"), QStringLiteral("csv")});
    ASSERT_EQ(C.Kod, 0) << C.Err.toStdString();
    const auto W = ParsujCsv(QString::fromUtf8(C.Out));
    // The header and two changes, oldest first, so W[2] is the "trouble" row with the awkward
    // text.
    ASSERT_EQ(W.size(), 3);
    EXPECT_EQ(W[0], (QStringList{"time", "group", "supply", "what", "old", "new"}));
    EXPECT_EQ(W[2][2], Nazwa); // quoted, comma and quotes kept
    EXPECT_EQ(W[2][5], QStringLiteral("yes, \"F03\""));

    // No --format here: this pins the default text output, whole line and spacing included.
    const TWynik T = Uruchom(QStringList{QStringLiteral("changes"), QStringLiteral("--group"), QStringLiteral("Inna")});
    ASSERT_EQ(T.Kod, 0) << T.Err.toStdString();
    EXPECT_EQ(T.Out, QByteArray("2026-12-01T08:11:40.000Z  group=Inna  supply=ZAS-9  what=link  old=ok  new=lost\n"));
}

TEST_F(HistoryCli, SamplesFromTheDefaultStore)
{
    const TWynik C = Uruchom({QStringLiteral("samples"), QStringLiteral("--supply"), Nazwa, QStringLiteral("--format"), QStringLiteral("csv"),
                              QStringLiteral("--from"), QStringLiteral("2026-12-01T08:10:00Z")},
                             true);
    ASSERT_EQ(C.Kod, 0) << C.Err.toStdString();
    const auto W = ParsujCsv(QString::fromUtf8(C.Out));
    // Samples 10 to 29 fall at or after 08:10, which makes 20 rows and the header.
    ASSERT_EQ(W.size(), 21);
    const QStringList &H = W[0];
    ASSERT_EQ(H.mid(0, 6), (QStringList{"time", "group", "supply", "state", "data_age_ms", "polls"}));
    // Value columns are found by name, so their order after the first six is free to change.
    const auto Kol = [&H](const char *K) { return H.indexOf(QLatin1String(K)); };
    ASSERT_GE(Kol("Uaux1_avg"), 0);
    EXPECT_EQ(W[1][0], QStringLiteral("2026-12-01T08:10:00.000Z"));
    EXPECT_EQ(W[1][Kol("state")], QStringLiteral("10"));
    EXPECT_EQ(W[1][Kol("Uaux1_avg")], QStringLiteral("27.135"));
    EXPECT_EQ(W[1][Kol("Iaux_max")], QStringLiteral("1"));
    EXPECT_EQ(W[1][Kol("Uaku_min")], QString()); // not measured
    // A value not measured must leave an empty field; dropping it would shift the columns after
    // it.
    for (const QStringList &R : W)
        EXPECT_EQ(R.size(), H.size());

    const QJsonArray A = Json({QStringLiteral("samples"), QStringLiteral("--group"), QStringLiteral("Inna")});
    ASSERT_EQ(A.size(), 30);
    const QJsonObject O = A[29].toObject();
    EXPECT_EQ(O.value(QStringLiteral("supply")).toString(), QStringLiteral("ZAS-9"));
    // The last of 30 samples, i = 29: 27.125 + 0.029. JSON leaves out the key of a value not
    // measured, where CSV keeps an empty field.
    EXPECT_DOUBLE_EQ(O.value(QStringLiteral("Uaux1_avg")).toDouble(), 27.154);
    EXPECT_EQ(O.value(QStringLiteral("data_age_ms")).toInt(), 900);
    EXPECT_FALSE(O.contains(QStringLiteral("Uaku_avg")));
}

TEST_F(HistoryCli, EventsAndTheDatOfAPeriod)
{
    const QJsonArray A = Json({QStringLiteral("events"), QStringLiteral("--supply"), Nazwa});
    ASSERT_EQ(A.size(), 10);
    // Rows come oldest first although the records were stored newest first, hence the comparison
    // with Rekordy.last().
    const QJsonObject O = A[0].toObject();
    EXPECT_EQ(O.value(QStringLiteral("index")).toInt(), 0);
    EXPECT_EQ(O.value(QStringLiteral("device_seconds")).toInt(), 5000);
    EXPECT_EQ(O.value(QStringLiteral("code")).toInt(), 1);
    EXPECT_EQ(O.value(QStringLiteral("check_word")).toInt(), Rekordy.last().Crc);
    EXPECT_EQ(O.value(QStringLiteral("cell")).toString(), QString::fromLatin1(Rekordy.last().Komorka.DoBajtow().toHex()));
    EXPECT_FALSE(O.value(QStringLiteral("description")).toString().isEmpty());

    const QString Plik = Dir.filePath(QStringLiteral("okres.dat"));
    // From index 2 at 09:02 to index 7 at 09:07, both ends included. The times are whole seconds,
    // so ISODate loses nothing.
    const TWynik D = Uruchom({QStringLiteral("dat"), QStringLiteral("--supply"), Nazwa, QStringLiteral("--set"), QStringLiteral("events"),
                              QStringLiteral("--from"), Rekordy[7].Czas.toString(Qt::ISODate), QStringLiteral("--to"),
                              Rekordy[2].Czas.toString(Qt::ISODate), QStringLiteral("-o"), Plik});
    ASSERT_EQ(D.Kod, 0) << D.Err.toStdString();
    const TZawartoscPliku Z = CzytajRejestracje(Plik);
    ASSERT_TRUE(Z.Wynik.Ok()) << Z.Wynik.Komunikat.toStdString();
    // Six records with one cell ahead of them. In the file the newest comes first, so cell 1 is
    // Rekordy[2] and cell 6 is Rekordy[7].
    ASSERT_EQ(Z.Zbior.Komorki.size(), 7);
    EXPECT_EQ(Z.Zbior.Komorki[1], Rekordy[2].Komorka);
    EXPECT_EQ(Z.Zbior.Komorki[6], Rekordy[7].Komorka);
    EXPECT_EQ(Z.Zbior.Zasilacz, Nazwa);
    EXPECT_EQ(Z.Zbior.AdresTcp, QStringLiteral("10.1.1.5"));
    // The program's CSV export reads it too.
    QProcess P;
    // Started directly because Uruchom puts "history" in front of its arguments.
    P.start(QStringLiteral(VANTREL_CLI_EXE), {QStringLiteral("convert"), Plik, QStringLiteral("-o"), QStringLiteral("-")});
    ASSERT_TRUE(P.waitForFinished(60000));
    EXPECT_EQ(P.exitCode(), 0) << P.readAllStandardError().toStdString();
    EXPECT_GE(P.readAllStandardOutput().count('\n'), 7);
}

TEST_F(HistoryCli, RefusalsSayWhy)
{
    struct TPrzypadek
    {
        QStringList Arg;
        int Kod;
        const char *Tekst;
    };
    // Exit code 2 marks a command line that cannot be accepted, 1 a valid request the store cannot
    // answer. The name with SQL in it must be compared as plain text and so match no supply. Only
    // event records were stored, which leaves the registration set with nothing to write.
    const TPrzypadek Przypadki[] = {
        {{QStringLiteral("samples")}, 2, "--supply"},
        {{QStringLiteral("everything"), QStringLiteral("--supply"), QStringLiteral("x")}, 2, "samples"},
        {{QStringLiteral("samples"), QStringLiteral("--supply"), QStringLiteral("x"), QStringLiteral("--from"), QStringLiteral("yesterday")}, 2, "ISO 8601"},
        {{QStringLiteral("samples"), QStringLiteral("--supply"), QStringLiteral("x"), QStringLiteral("--format"), QStringLiteral("xml")}, 2, "--format"},
        {{QStringLiteral("dat"), QStringLiteral("--supply"), Nazwa, QStringLiteral("--set"), QStringLiteral("all"), QStringLiteral("-o"), QStringLiteral("x.dat")}, 2, "--set"},
        {{QStringLiteral("samples"), QStringLiteral("--supply"), QStringLiteral("x' OR '1'='1")}, 1, "no supply"},
        {{QStringLiteral("dat"), QStringLiteral("--supply"), Nazwa, QStringLiteral("--set"), QStringLiteral("registration"), QStringLiteral("-o"),
          QStringLiteral("x.dat")}, 1, ""},
    };
    for (const TPrzypadek &K : Przypadki) {
        SCOPED_TRACE(K.Arg.join(QLatin1Char(' ')).toStdString());
        const TWynik W = Uruchom(K.Arg);
        EXPECT_EQ(W.Kod, K.Kod) << W.Err.toStdString();
        EXPECT_TRUE(W.Err.contains(K.Tekst)) << W.Err.toStdString();
        // A refusal keeps standard output empty, so a reader at the end of a pipe never takes a
        // message for data.
        EXPECT_TRUE(W.Out.isEmpty());
    }
    // Passing true stops Uruchom from adding a second --store after this one.
    const TWynik W = Uruchom({QStringLiteral("samples"), QStringLiteral("--supply"), Nazwa, QStringLiteral("--store"), Dir.filePath(QStringLiteral("brak.sqlite"))}, true);
    EXPECT_EQ(W.Kod, 1);
    EXPECT_TRUE(W.Err.contains("brak.sqlite")) << W.Err.toStdString();
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("brak.sqlite")))); // never created by a reader
}
