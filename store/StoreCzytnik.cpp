/*
 * Reads the store over a read-only connection and turns its rows back into samples, state changes,
 * ring records and .dat files. A selection of supplies goes through Zasilacze() to a list of ids,
 * which the queries bind along with the time range. Samples come raw or folded into time buckets,
 * long spans being split over threads. Query errors and damaged blobs are noted in FBlad, which
 * Zasilacze() clears, so Blad() has to be read before the next query. The const methods share
 * FBlad and one connection without a mutex, so a reader belongs to one thread at a time.
 */
#include "StoreCzytnik.h"

#include "FormatRejestracji.h"
#include "StoreBaza.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <thread>
#include <vector>

namespace {

// An open start becomes the smallest 64-bit number, so the same BETWEEN serves bounded and
// unbounded ranges. Both ends are inclusive.
qint64 OdMs(const TZakresCzasu &AZ)
{
    return AZ.Od.isValid() ? AZ.Od.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

qint64 DoMsZakresu(const TZakresCzasu &AZ)
{
    return AZ.Do.isValid() ? AZ.Do.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
}

} // namespace

// Constructor and destructor are defined here, where TStoreBaza is a complete type, because
// destroying FBaza needs it.
TStoreCzytnik::TStoreCzytnik() = default;
TStoreCzytnik::~TStoreCzytnik() = default;

bool TStoreCzytnik::Otworz(const QString &ASciezka, QString *ABlad)
{
    // The previous store is dropped first and FBaza is set at the very end, so after a failure the
    // reader is closed, not half open.
    FBaza.reset();
    if (!QFileInfo::exists(ASciezka)) {
        if (ABlad)
            *ABlad = QCoreApplication::translate("TStore", "Magazyn %1 nie istnieje.").arg(ASciezka);
        return false;
    }
    auto B = std::make_unique<TStoreBaza>();
    if (!B->Otworz(ASciezka, false, ABlad))
        return false;
    // The first real read of the file: -1 means the query failed, for example on a file that is no
    // database, and 0 a database without the store's schema. An older version is accepted as it
    // is, since this connection cannot migrate it.
    const int V = B->Wersja();
    if (V <= 0 || V > WersjaSchematuStore) {
        if (ABlad)
            *ABlad = V <= 0 ? QCoreApplication::translate("TStore", "Plik %1 nie jest magazynem albo jest uszkodzony: %2.").arg(ASciezka, B->Komunikat())
                            : QCoreApplication::translate("TStore", "Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).")
                                  .arg(ASciezka)
                                  .arg(V)
                                  .arg(WersjaSchematuStore);
        return false;
    }
    FBaza = std::move(B);
    return true;
}

bool TStoreCzytnik::Otwarty() const
{
    return FBaza != nullptr;
}

int TStoreCzytnik::WersjaSchematu() const
{
    // Asked of the file on each call, so a migration done by the writer shows up here. 0 means
    // closed.
    return FBaza ? FBaza->Wersja() : 0;
}

QString TStoreCzytnik::Blad() const
{
    return FBlad;
}

QVector<TZasilaczStore> TStoreCzytnik::Zasilacze(const TWyborZasilaczy &AWybor) const
{
    FBlad.clear();
    QVector<TZasilaczStore> W;
    if (!FBaza)
        return W;
    // An empty name or group matches everything through the ?n = '' half, and numbered parameters
    // let one binding serve both places. ZapiszDat() depends on the order by id: it searches from
    // the highest id down.
    TZapytanie Q(FBaza->Db, "SELECT id, grp, name, address, link, tcp_address FROM supplies"
                            " WHERE (?1 = '' OR name = ?1) AND (?2 = '' OR grp = ?2) ORDER BY id");
    Q.Wiaz(1, AWybor.Nazwa).Wiaz(2, AWybor.Grupa);
    int k;
    while ((k = Q.Krok()) == SQLITE_ROW) {
        TZasilaczStore Z{Q.Int(0), {Q.Tekst(1), Q.Tekst(2), quint8(Q.Int(3)), Q.Tekst(4), Q.Tekst(5)}};
        if (AWybor.Id.isEmpty() || AWybor.Id.contains(Z.Id))
            W.append(Z);
    }
    // SQLITE_DONE is the one good end; a statement that failed to prepare arrives here as
    // SQLITE_MISUSE.
    if (k != SQLITE_DONE)
        FBlad = FBaza->Komunikat();
    return W;
}

namespace {

QVector<qint64> Identyfikatory(const QVector<TZasilaczStore> &AZ)
{
    QVector<qint64> W;
    for (const TZasilaczStore &Z : AZ)
        W.append(Z.Id);
    return W;
}

} // namespace

QVector<TProbka> TStoreCzytnik::Probki(const TWyborZasilaczy &AWybor, const TZakresCzasu &AZakres) const
{
    QVector<TProbka> W;
    Probki(AWybor, AZakres, [&W](const TProbka &AP) {
        W.append(AP);
        return true;
    });
    return W;
}

void TStoreCzytnik::Probki(const TWyborZasilaczy &AWybor, const TZakresCzasu &AZakres,
                           const std::function<bool(const TProbka &)> &ADla) const
{
    if (!FBaza)
        return;
    const QVector<qint64> Ids = Identyfikatory(Zasilacze(AWybor));
    if (Ids.isEmpty())
        return;
    // One query over every id (bound, one placeholder each): for one supply it is a walk along
    // the (supply, t) key, for several SQLite merges them in time order.
    QByteArray Sql = "SELECT supply, t, state, age_ms, polls, vals";
    // Ids beyond the limit are left out while the others are still read; FBlad tells the caller
    // that the result is partial.
    constexpr qsizetype MaksIds = 10000;
    if (Ids.size() > MaksIds)
        FBlad = QStringLiteral("more than %1 supplies in one query").arg(MaksIds);
    const qsizetype n = qMin(Ids.size(), MaksIds);
    Sql += " FROM samples WHERE t BETWEEN ?1 AND ?2 AND supply IN (?3";
    // Parameters 1 and 2 are the time range, so the ids start at ?3: three ids give ?3,?4,?5.
    for (qsizetype i = 1; i < n; ++i)
        Sql += ",?" + QByteArray::number(i + 3);
    // With several supplies the id breaks ties, so samples of the same millisecond come in a fixed
    // order.
    Sql += n == 1 ? ") ORDER BY t" : ") ORDER BY t, supply";
    TZapytanie Q(FBaza->Db, Sql.constData());
    if (!Q.Ok()) {
        FBlad = FBaza->Komunikat();
        return;
    }
    Q.Wiaz(1, OdMs(AZakres)).Wiaz(2, DoMsZakresu(AZakres));
    for (qsizetype i = 0; i < n; ++i)
        Q.Wiaz(int(i + 3), Ids[i]);
    int k;
    // One object is reused for all rows; this works because RozpakujWartosci() empties the values
    // before it fills them.
    TProbka P;
    while ((k = Q.Krok()) == SQLITE_ROW) {
        P.Zasilacz = Q.Int(0);
        P.Czas = ZMs(Q.Int(1));
        P.Stan = quint32(Q.Int(2));
        P.WiekDanychMs = qint32(Q.Int(3));
        P.Odczytow = qint32(Q.Int(4));
        // A damaged blob does not end the read: the sample is still delivered, with the values
        // decoded before the damage.
        if (!RozpakujWartosci(Q.BlobDane(5), Q.Bajtow(5), P.Wartosci))
            FBlad = QStringLiteral("damaged sample values (supply %1, %2)").arg(P.Zasilacz).arg(P.Czas.toString(Qt::ISODateWithMs));
        // A false from ADla ends the read early. That is no error, so FBlad stays as it is.
        if (!ADla(P))
            return;
    }
    if (k != SQLITE_DONE)
        FBlad = FBaza->Komunikat();
}

namespace {

// One part [AOd, ADo] of a bucketed read on connection ADb; the part's ends lie on bucket
// boundaries, so that no bucket spans two parts.
void CzytajKubelki(sqlite3 *ADb, const QVector<qint64> &AIds, qint64 AOd, qint64 ADo, qint64 AK, QVector<TProbka> &AW,
                   QString &ABlad)
{
    // One supply's ids in time order (a re-linked supply has several, never at the same time
    // in practice; they merge in their order).
    QByteArray Sql = "SELECT t, state, age_ms, polls, vals FROM samples WHERE t BETWEEN ?1 AND ?2 AND supply IN (?3";
    // AIds must not be empty: ?3 is already in the text, and the buckets are filed under the first
    // id.
    for (qsizetype i = 1; i < AIds.size(); ++i)
        Sql += ",?" + QByteArray::number(i + 3);
    Sql += ") ORDER BY t";
    TZapytanie Q(ADb, Sql.constData());
    if (!Q.Ok()) {
        ABlad = QString::fromUtf8(sqlite3_errmsg(ADb));
        return;
    }
    Q.Wiaz(1, AOd).Wiaz(2, ADo);
    for (qsizetype i = 0; i < AIds.size(); ++i)
        Q.Wiaz(int(i + 3), AIds[i]);

    // Running figures of one quantity in the open bucket: its extremes, the weighted sum of its
    // averages and the weight behind that sum.
    struct TSuma
    {
        double Min = 0, Max = 0, Suma = 0, Waga = 0;
    };
    std::array<TSuma, IloscWielkosci> Sumy{};
    quint32 Obecne = 0, Stan = 0;
    // The smallest 64-bit number in Kubelek means that no bucket has been opened yet.
    qint64 Kubelek = std::numeric_limits<qint64>::min(), Ostatni = 0;
    qint64 Odczytow = 0;
    qint32 Wiek = std::numeric_limits<qint32>::min();
    // Emits the open bucket and clears the sums for the next one. Before the first row it does
    // nothing; the call after the loop writes the last bucket, which no later row would close.
    auto Zamknij = [&] {
        if (Kubelek == std::numeric_limits<qint64>::min())
            return;
        TProbka P;
        P.Zasilacz = AIds.first();
        // The point carries the time of the last sample in the bucket, not the bucket's start.
        P.Czas = ZMs(Ostatni);
        P.Stan = Stan;
        P.WiekDanychMs = Wiek;
        // Summed in 64 bits and capped here, since a wide bucket may exceed the 32-bit field.
        P.Odczytow = qint32(qMin<qint64>(Odczytow, std::numeric_limits<qint32>::max()));
        for (int w = 0; w < IloscWielkosci; ++w)
            if (Obecne & (1u << w)) {
                const TSuma &S = Sumy[size_t(w)];
                P.Wartosci[size_t(w)] = TMinSrMax{S.Min, S.Waga > 0 ? S.Suma / S.Waga : S.Min, S.Max};
            }
        AW.append(P);
        Sumy = {};
        Obecne = Stan = 0;
        Odczytow = 0;
        Wiek = std::numeric_limits<qint32>::min();
    };
    TWartosciProbki V;
    int k;
    while ((k = Q.Krok()) == SQLITE_ROW) {
        // With AK = 60000, T = 59999 falls into bucket 0, 60000 into bucket 1 and -1 into bucket
        // -1, where plain division would give 0.
        const qint64 T = Q.Int(0);
        // Floor division: times before 1970 still fall into their own bucket.
        const qint64 B = T / AK - ((T % AK) < 0 ? 1 : 0);
        if (B != Kubelek) {
            Zamknij();
            Kubelek = B;
        }
        Ostatni = T;
        // State bits are joined with OR, so one seen in a single sample stays visible in the
        // bucket; the age keeps its largest value.
        Stan |= quint32(Q.Int(1));
        Wiek = qMax(Wiek, qint32(Q.Int(2)));
        const qint64 Polls = Q.Int(3);
        Odczytow += Polls;
        if (!RozpakujWartosci(Q.BlobDane(4), Q.Bajtow(4), V))
            ABlad = QStringLiteral("damaged sample values (%1)").arg(ZMs(T).toString(Qt::ISODateWithMs));
        // Averages are weighted by polls: 10.0 over 3 polls and 20.0 over 1 give 12.5, not 15. A
        // sample with 0 polls counts as 1, so its values still enter the average.
        const double Waga = double(qMax<qint64>(1, Polls));
        for (int w = 0; w < IloscWielkosci; ++w) {
            const auto &X = V[size_t(w)];
            if (!X)
                continue;
            TSuma &S = Sumy[size_t(w)];
            // The first value sets both extremes; comparing it with the initial zeros would pull
            // the minimum of positive readings down to 0.
            if (!(Obecne & (1u << w))) {
                Obecne |= 1u << w;
                S.Min = X->Min;
                S.Max = X->Max;
            } else {
                S.Min = std::min(S.Min, X->Min);
                S.Max = std::max(S.Max, X->Max);
            }
            S.Suma += X->Sr * Waga;
            S.Waga += Waga;
        }
    }
    Zamknij();
    if (k != SQLITE_DONE)
        ABlad = QString::fromUtf8(sqlite3_errmsg(ADb));
}

} // namespace

QVector<TProbka> TStoreCzytnik::Probki(const TWyborZasilaczy &AWybor, const TZakresCzasu &AZakres, qint64 AKubelekMs) const
{
    QVector<TProbka> W;
    if (!FBaza)
        return W;
    FBlad.clear();
    // The chosen ids are treated as one supply here: their samples share buckets, and the points
    // carry the first id.
    QVector<qint64> Ids = Identyfikatory(Zasilacze(AWybor));
    if (Ids.isEmpty())
        return W;
    constexpr qsizetype MaksIds = 1000;
    if (Ids.size() > MaksIds)
        Ids.resize(MaksIds);
    // The width is a divisor below, so 0 or a negative number is raised to 1 ms.
    const qint64 K = qMax<qint64>(1, AKubelekMs);
    qint64 Od = OdMs(AZakres), Do = DoMsZakresu(AZakres);
    // A long span is read in parts on threads of their own, each with its own read-only
    // connection (WAL: they see one snapshot each, at most one commit apart): the engine's
    // stepping over half a million rows is most of a year's cost. Parts end on bucket bounds.
    constexpr qint64 KDlugiZakresMs = 14LL * 86400000;
    // Both ends must be given: with an open end Do - Od could overflow, and the order of the tests
    // keeps it from being computed. hardware_concurrency() may return 0, which qBound() lifts to
    // 1.
    const int Czesci = AZakres.Od.isValid() && AZakres.Do.isValid() && Do - Od > KDlugiZakresMs
                           ? int(qBound(1u, std::thread::hardware_concurrency(), 4u))
                           : 1;
    if (Czesci == 1) {
        CzytajKubelki(FBaza->Db, Ids, Od, Do, K, W, FBlad);
        return W;
    }
    // Part c covers Granice[c] to Granice[c + 1] - 1, so neighbouring parts share no millisecond.
    // Do + 1 as the last entry keeps Do itself inside.
    std::vector<qint64> Granice{Od};
    for (int c = 1; c < Czesci; ++c) {
        // For a 20-day span in 4 parts with one-day buckets, the inner bounds are 5, 10 and 15
        // days after Od, each rounded down to a bucket start. When buckets are wider than a part,
        // rounding can land before Od; qMax() then repeats the previous bound, and the part [G, G
        // - 1] matches no row.
        qint64 G = Od + (Do - Od) / Czesci * c;
        G = (G / K) * K; // a bucket boundary (times after 1970 here)
        Granice.push_back(qMax(Granice.back(), G));
    }
    Granice.push_back(Do + 1);
    // Results and errors are sized before the threads start: each thread writes its own element
    // and nothing is reallocated under it, so no lock is needed.
    std::vector<QVector<TProbka>> Wyniki;
    Wyniki.resize(size_t(Czesci));
    std::vector<QString> Bledy;
    Bledy.resize(size_t(Czesci));
    std::vector<std::thread> Watki;
    for (int c = 1; c < Czesci; ++c)
        Watki.emplace_back([&, c] {
            // Each thread needs its own connection, as they are opened without SQLite's mutex.
            // Meanwhile part 0 uses FBaza on the calling thread.
            TStoreBaza B;
            if (!B.Otworz(FBaza->Sciezka, false, &Bledy[size_t(c)]))
                return;
            CzytajKubelki(B.Db, Ids, Granice[size_t(c)], Granice[size_t(c) + 1] - 1, K, Wyniki[size_t(c)], Bledy[size_t(c)]);
        });
    CzytajKubelki(FBaza->Db, Ids, Granice[0], Granice[1] - 1, K, Wyniki[0], Bledy[0]);
    // The threads refer to locals of this method, so they are joined before the results are read
    // and before it returns.
    for (std::thread &T : Watki)
        T.join();
    qsizetype n = 0;
    for (const auto &R : Wyniki)
        n += R.size();
    W.reserve(n);
    // Appending by part number keeps the series in time order. A failed part leaves its points
    // missing or incomplete, and FBlad keeps the message of the last part that reported one.
    for (int c = 0; c < Czesci; ++c) {
        W += Wyniki[size_t(c)];
        if (!Bledy[size_t(c)].isEmpty())
            FBlad = Bledy[size_t(c)];
    }
    return W;
}

TZakresCzasu TStoreCzytnik::ZakresProbek(const TWyborZasilaczy &AWybor) const
{
    TZakresCzasu Z;
    if (!FBaza)
        return Z;
    // One min() or max() each: SQLite answers either from the (supply, t) key in one step.
    TZapytanie Min(FBaza->Db, "SELECT min(t) FROM samples WHERE supply = ?");
    TZapytanie Max(FBaza->Db, "SELECT max(t) FROM samples WHERE supply = ?");
    for (qint64 Id : Identyfikatory(Zasilacze(AWybor))) {
        Min.Wiaz(1, Id);
        Max.Wiaz(1, Id);
        // An aggregate returns a row even for a supply without samples, with NULL in it;
        // unchecked, that would read as 1970. With no samples at all both ends stay invalid.
        if (Min.Krok() == SQLITE_ROW && !Min.Null(0)) {
            const QDateTime A = ZMs(Min.Int(0));
            if (!Z.Od.isValid() || A < Z.Od)
                Z.Od = A;
        }
        if (Max.Krok() == SQLITE_ROW && !Max.Null(0)) {
            const QDateTime B = ZMs(Max.Int(0));
            if (!Z.Do.isValid() || B > Z.Do)
                Z.Do = B;
        }
        // A stepped statement refuses new bindings until it is reset, so the next id depends on
        // this.
        Min.Resetuj();
        Max.Resetuj();
    }
    return Z;
}

QVector<TZmianaStanu> TStoreCzytnik::Zmiany(const TWyborZasilaczy &AWybor, const TZakresCzasu &AZakres) const
{
    QVector<TZmianaStanu> W;
    if (!FBaza)
        return W;
    const QVector<qint64> Ids = Identyfikatory(Zasilacze(AWybor));
    TZapytanie Q(FBaza->Db, "SELECT id, supply, t, what, old, new FROM changes WHERE supply = ? AND t BETWEEN ? AND ? ORDER BY t, id");
    for (qint64 Id : Ids) {
        Q.Wiaz(1, Id).Wiaz(2, OdMs(AZakres)).Wiaz(3, DoMsZakresu(AZakres));
        int k;
        while ((k = Q.Krok()) == SQLITE_ROW)
            W.append({Q.Int(0), Q.Int(1), ZMs(Q.Int(2)), Q.Tekst(3), Q.Tekst(4), Q.Tekst(5)});
        if (k != SQLITE_DONE)
            FBlad = FBaza->Komunikat();
        Q.Resetuj();
    }
    // Each query is ordered in itself, but the supplies lie one after another; the sort merges
    // them into the same order, time and then id.
    if (Ids.size() > 1)
        std::stable_sort(W.begin(), W.end(), [](const TZmianaStanu &A, const TZmianaStanu &B) {
            return A.Czas != B.Czas ? A.Czas < B.Czas : A.Id < B.Id;
        });
    return W;
}

namespace {

// The row id travels with the record to break ties in the sort; it is dropped from what callers
// get.
struct TRekordZId
{
    qint64 Id;
    TRekordPierscienia R;
};

// Newest first, as a download fills its array: by device seconds for the panel's rings (ties
// in the order the sync gave them), by time of download for the supply's own history (then
// in its slot order).
void SortujJakPobieranie(QVector<TRekordZId> &AR, TPierscienStore AP)
{
    // On a panel ring, records with seconds 50 (id 8), 70 (id 9) and 50 (id 7) come out as 70, 50
    // (id 7), 50 (id 8).
    std::stable_sort(AR.begin(), AR.end(), [AP](const TRekordZId &A, const TRekordZId &B) {
        if (AP == TPierscienStore::HistoriaPs) {
            if (A.R.Czas != B.R.Czas)
                return A.R.Czas > B.R.Czas;
            if (A.R.Indeks != B.R.Indeks)
                return A.R.Indeks < B.R.Indeks;
        } else if (A.R.Sekundy != B.R.Sekundy) {
            return A.R.Sekundy > B.R.Sekundy;
        }
        return A.Id < B.Id;
    });
}

QVector<TRekordZId> CzytajRekordy(TStoreBaza &ABaza, const QVector<qint64> &AIds, TPierscienStore AP, const TZakresCzasu &AZ,
                                  QString &ABlad)
{
    QVector<TRekordZId> W;
    // There is no ORDER BY, so the order of the rows is not to be relied on; both callers pass the
    // result to SortujJakPobieranie().
    TZapytanie Q(ABaza.Db, "SELECT id, idx, dev_seconds, crc, t, cell FROM ring_records"
                           " WHERE supply = ? AND ring = ? AND t BETWEEN ? AND ?");
    for (qint64 Id : AIds) {
        Q.Wiaz(1, Id).Wiaz(2, int(AP)).Wiaz(3, OdMs(AZ)).Wiaz(4, DoMsZakresu(AZ));
        int k;
        while ((k = Q.Krok()) == SQLITE_ROW) {
            TRekordPierscienia R;
            R.Indeks = quint16(Q.Int(1));
            R.Sekundy = quint32(Q.Int(2));
            R.Crc = quint16(Q.Int(3));
            R.Czas = ZMs(Q.Int(4));
            if (const auto C = TRej::Z(Q.Blob(5)))
                R.Komorka = *C;
            W.append({Q.Int(0), R});
        }
        if (k != SQLITE_DONE)
            ABlad = ABaza.Komunikat();
        Q.Resetuj();
    }
    return W;
}

} // namespace

QVector<TRekordPierscienia> TStoreCzytnik::Rekordy(const TWyborZasilaczy &AWybor, TPierscienStore APierscien,
                                                   const TZakresCzasu &AZakres) const
{
    QVector<TRekordPierscienia> W;
    if (!FBaza)
        return W;
    QVector<TRekordZId> R = CzytajRekordy(*FBaza, Identyfikatory(Zasilacze(AWybor)), APierscien, AZakres, FBlad);
    SortujJakPobieranie(R, APierscien);
    W.reserve(R.size());
    // Walked backwards: the sort puts the newest first, while this list starts with the oldest,
    // ties reversed as well.
    for (auto It = R.crbegin(); It != R.crend(); ++It)
        W.append(It->R);
    return W;
}

QVector<TLuka> TStoreCzytnik::Luki(const TWyborZasilaczy &AWybor, TPierscienStore APierscien) const
{
    QVector<TLuka> W;
    if (!FBaza)
        return W;
    // Ordered within one supply; several supplies follow one another by id and are not merged by
    // time.
    TZapytanie Q(FBaza->Db, "SELECT supply, from_index, from_seconds, to_index, to_seconds, noticed FROM gaps"
                            " WHERE supply = ? AND ring = ? ORDER BY noticed, id");
    for (qint64 Id : Identyfikatory(Zasilacze(AWybor))) {
        Q.Wiaz(1, Id).Wiaz(2, int(APierscien));
        while (Q.Krok() == SQLITE_ROW)
            W.append({Q.Int(0), APierscien, quint16(Q.Int(1)), quint32(Q.Int(2)), quint16(Q.Int(3)), quint32(Q.Int(4)), ZMs(Q.Int(5))});
        Q.Resetuj();
    }
    return W;
}

std::optional<TPozycjaSynchronizacji> TStoreCzytnik::Pozycja(qint64 AZasilacz, TPierscienStore APierscien) const
{
    if (!FBaza)
        return std::nullopt;
    // A row counts as a position when its time is above 0; DoMs() turns an invalid time into 0, so
    // such a row reads as no position.
    TZapytanie Q(FBaza->Db, "SELECT last_index, last_seconds, t FROM sync_positions WHERE supply = ? AND ring = ? AND t > 0");
    Q.Wiaz(1, AZasilacz).Wiaz(2, int(APierscien));
    if (Q.Krok() != SQLITE_ROW)
        return std::nullopt;
    return TPozycjaSynchronizacji{quint16(Q.Int(0)), quint32(Q.Int(1)), ZMs(Q.Int(2))};
}

std::optional<TRej> TStoreCzytnik::Naglowek(qint64 AZasilacz, TPierscienStore APierscien) const
{
    if (!FBaza)
        return std::nullopt;
    // Does not look at t, so a header can be found even where Pozycja() reports no position.
    TZapytanie Q(FBaza->Db, "SELECT header FROM sync_positions WHERE supply = ? AND ring = ? AND header IS NOT NULL");
    Q.Wiaz(1, AZasilacz).Wiaz(2, int(APierscien));
    if (Q.Krok() != SQLITE_ROW)
        return std::nullopt;
    return TRej::Z(Q.Blob(0));
}

bool TStoreCzytnik::ZapiszDat(const QString &APlik, const TWyborZasilaczy &AWybor, TPierscienStore APierscien,
                              const TZakresCzasu &AZakres, QString *ABlad) const
{
    auto Blad = [ABlad](const QString &AT) {
        if (ABlad)
            *ABlad = AT;
        return false;
    };
    if (!FBaza)
        return Blad(QCoreApplication::translate("TStore", "Magazyn nie jest otwarty."));
    const QVector<TZasilaczStore> Z = Zasilacze(AWybor);
    if (Z.isEmpty())
        return Blad(QCoreApplication::translate("TStore", "W magazynie nie ma takiego zasilacza."));
    // A .dat file names a single supply. Several ids are accepted when they share group and name,
    // differing for instance in address or link; their records then go into one file.
    for (const TZasilaczStore &S : Z)
        if (S.Tozsamosc.Grupa != Z.first().Tozsamosc.Grupa || S.Tozsamosc.Nazwa != Z.first().Tozsamosc.Nazwa)
            return Blad(QCoreApplication::translate("TStore", "Nazwa wskazuje zasilacze kilku grup; podaj też grupę."));
    QString BladZapytania;
    QVector<TRekordZId> R = CzytajRekordy(*FBaza, Identyfikatory(Z), APierscien, AZakres, BladZapytania);
    // A query error ends the export before ZapiszRejestracje() is reached, so no file is written
    // from a partial read.
    if (!BladZapytania.isEmpty())
        return Blad(BladZapytania);
    // Also guarantees the R.first() used for the header below.
    if (R.isEmpty())
        return Blad(QCoreApplication::translate("TStore", "W magazynie nie ma rekordów tego zbioru w podanym okresie."));
    SortujJakPobieranie(R, APierscien);
    // The header of the newest id that has one.
    std::optional<TRej> Nagl;
    // Z is ordered by id, so walking back meets the highest id first. Nowy follows the header: the
    // group, name and TCP address in the file come from the supply whose header is used.
    const TZasilaczStore *Nowy = &Z.last();
    for (auto It = Z.crbegin(); It != Z.crend() && !Nagl; ++It) {
        Nagl = Naglowek(It->Id, APierscien);
        if (Nagl)
            Nowy = &*It;
    }
    if (!Nagl)
        return Blad(QCoreApplication::translate("TStore", "W magazynie nie ma rekordów tego zbioru w podanym okresie."));
    TRejNaglowek N = TRejNaglowek::Czytaj(*Nagl);
    // A time range or merged ids can leave a newest record other than the one the header names: if
    // it says 900 and the range ends at 600, SekOstatni becomes 600 and the cell is rebuilt.
    // HistoriaPs is sorted by time of download, so its first record need not have the highest
    // seconds.
    if (APierscien != TPierscienStore::HistoriaPs && N.SekOstatni != R.first().R.Sekundy) {
        N.SekOstatni = R.first().R.Sekundy;
        Nagl = ZbudujNaglowek(N);
    }
    TZbiorRejestracji Zbior;
    Zbior.Komorki.reserve(R.size() + 1);
    // The header cell goes first, followed by the records newest first, as SortujJakPobieranie()
    // left them.
    Zbior.Komorki.append(*Nagl);
    for (const TRekordZId &X : R)
        Zbior.Komorki.append(X.R.Komorka);
    Zbior.Grupa = Nowy->Tozsamosc.Grupa;
    Zbior.Zasilacz = Nowy->Tozsamosc.Nazwa;
    Zbior.AdresTcp = Nowy->Tozsamosc.AdresTcp;
    const TWynikPliku W = ZapiszRejestracje(APlik, Zbior);
    if (!W.Ok())
        return Blad(W.Komunikat);
    return true;
}
