/*
 * Wraps the SQLite C API for the store and moves a store file forward to the current schema. A
 * TStoreBaza owns the connection; TZapytanie objects are prepared on its handle, bound, stepped,
 * read and reset. MigrujStore() reads the file's version and runs one step per transaction until
 * the requested version is reached. The step to version 3 calls PakujWartosci() through an SQL
 * function, so old rows get the same blob that RozpakujWartosci() reads. Connections are opened
 * without SQLite's mutex, so each belongs to one thread at a time.
 */
#include "StoreBaza.h"

#include <QCoreApplication>
#include <QFile>

#include <utility>

// A failed prepare leaves FSt null: Ok() is false and Krok() answers SQLITE_MISUSE, so a caller
// that compares its loop's last code with SQLITE_DONE notices the failure without asking Ok().
TZapytanie::TZapytanie(sqlite3 *ADb, const char *ASql)
{
    if (sqlite3_prepare_v2(ADb, ASql, -1, &FSt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(FSt);
        FSt = nullptr;
    }
}

TZapytanie::~TZapytanie()
{
    sqlite3_finalize(FSt);
}

// The source is left null, so its destructor finalizes nothing and the statement keeps a single
// owner.
TZapytanie::TZapytanie(TZapytanie &&AInne) noexcept : FSt(std::exchange(AInne.FSt, nullptr)) {}

TZapytanie &TZapytanie::operator=(TZapytanie &&AInne) noexcept
{
    if (this != &AInne) {
        sqlite3_finalize(FSt);
        FSt = std::exchange(AInne.FSt, nullptr);
    }
    return *this;
}

const void *TZapytanie::BlobDane(int AK) const
{
    return sqlite3_column_blob(FSt, AK);
}

int TZapytanie::Bajtow(int AK) const
{
    return sqlite3_column_bytes(FSt, AK);
}

TZapytanie &TZapytanie::Wiaz(int AN, qint64 AV)
{
    sqlite3_bind_int64(FSt, AN, AV);
    return *this;
}

TZapytanie &TZapytanie::Wiaz(int AN, const QString &AV)
{
    const QByteArray U = AV.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as U is gone before the statement is stepped.
    // A null QString is bound as empty text, not as NULL; the = '' tests in the reader's supply
    // filter rely on that.
    sqlite3_bind_text(FSt, AN, U.constData(), int(U.size()), SQLITE_TRANSIENT);
    return *this;
}

TZapytanie &TZapytanie::Wiaz(int AN, const QByteArray &AV)
{
    sqlite3_bind_blob(FSt, AN, AV.constData(), int(AV.size()), SQLITE_TRANSIENT);
    return *this;
}

TZapytanie &TZapytanie::WiazNull(int AN)
{
    sqlite3_bind_null(FSt, AN);
    return *this;
}

int TZapytanie::Krok()
{
    return FSt ? sqlite3_step(FSt) : SQLITE_MISUSE;
}

int TZapytanie::Wykonaj()
{
    int k = Krok();
    while (k == SQLITE_ROW)
        k = Krok();
    Resetuj();
    return k;
}

void TZapytanie::Resetuj()
{
    if (FSt) {
        // sqlite3_reset() keeps the bound values, so without the clear a parameter left unbound in
        // the next run would take the previous run's value.
        sqlite3_reset(FSt);
        sqlite3_clear_bindings(FSt);
    }
}

qint64 TZapytanie::Int(int AK) const
{
    return sqlite3_column_int64(FSt, AK);
}

bool TZapytanie::Null(int AK) const
{
    return sqlite3_column_type(FSt, AK) == SQLITE_NULL;
}

QString TZapytanie::Tekst(int AK) const
{
    // The text is fetched before its length: sqlite3_column_text() may convert the value to UTF-8,
    // and sqlite3_column_bytes() then counts the converted form. NULL gives a null QString.
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(FSt, AK));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(FSt, AK)) : QString();
}

QByteArray TZapytanie::Blob(int AK) const
{
    const auto *p = static_cast<const char *>(sqlite3_column_blob(FSt, AK));
    return p ? QByteArray(p, sqlite3_column_bytes(FSt, AK)) : QByteArray();
}

TStoreBaza::~TStoreBaza()
{
    // Accepts null, and defers the close while a statement on this connection is still waiting to
    // be finalized.
    sqlite3_close_v2(Db);
}

bool TStoreBaza::Otworz(const QString &ASciezka, bool AZapis, QString *ABlad)
{
    Sciezka = ASciezka;
    const QByteArray P = QFile::encodeName(ASciezka);
    const int Flagi = AZapis ? (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) : SQLITE_OPEN_READONLY;
    // SQLite does not read the file's content yet, so a file that is no database can pass here and
    // show up at the first query, as -1 from Wersja().
    if (sqlite3_open_v2(P.constData(), &Db, Flagi | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        // A failed open usually still hands back a handle. It carries the message, so it is read
        // first and closed afterwards.
        if (ABlad)
            *ABlad = QCoreApplication::translate("TStore", "Nie można otworzyć magazynu %1: %2.")
                         .arg(ASciezka, Db ? QString::fromUtf8(sqlite3_errmsg(Db)) : QString());
        sqlite3_close_v2(Db);
        Db = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(Db, 1);
    // A reader meeting the writer's checkpoint waits instead of failing.
    sqlite3_busy_timeout(Db, 5000);
    return true;
}

int TStoreBaza::Exec(const char *ASql)
{
    return sqlite3_exec(Db, ASql, nullptr, nullptr, nullptr);
}

QString TStoreBaza::Komunikat() const
{
    return Db ? QString::fromUtf8(sqlite3_errmsg(Db)) : QString();
}

int TStoreBaza::Wersja() const
{
    // A new, empty file answers 0; -1 means that the query itself failed.
    TZapytanie Q(Db, "PRAGMA user_version");
    return Q.Krok() == SQLITE_ROW ? int(Q.Int(0)) : -1;
}

QByteArray KolumnaWielkosci(TWielkosc AW, int AKtora)
{
    static const char *const Koniec[] = {"_min", "_avg", "_max"};
    return QByteArray(NazwaWielkosci(AW)).toLower() + Koniec[AKtora];
}

namespace {

QByteArray KolumnyProbek()
{
    // Each column brings its comma in front, because the list follows the fixed columns of CREATE
    // TABLE. The columns may be NULL, which FunkcjaPakuj() reads as a quantity not measured.
    QByteArray S;
    for (int w = 0; w < IloscWielkosci; ++w)
        for (int k = 0; k < 3; ++k)
            S += ", " + KolumnaWielkosci(TWielkosc(w), k) + " INTEGER";
    return S;
}

// Step 1: supplies, samples and state changes. Samples are clustered by (supply, time), so a
// supply's range is one contiguous read and retention deletes from the front of each supply.
QByteArray Krok1()
{
    // A store already at version 1 does not run this again, so a schema change belongs in a new
    // step, not here. A new store passes through this layout too and has its samples table rebuilt
    // by step 3.
    return "CREATE TABLE supplies("
           " id INTEGER PRIMARY KEY,"
           " grp TEXT NOT NULL, name TEXT NOT NULL, address INTEGER NOT NULL, link TEXT NOT NULL,"
           " tcp_address TEXT NOT NULL DEFAULT '',"
           " first_seen INTEGER NOT NULL,"
           " UNIQUE(grp, name, address, link));"
           "CREATE INDEX supplies_name ON supplies(name, grp);"
           "CREATE TABLE samples("
           " supply INTEGER NOT NULL, t INTEGER NOT NULL,"
           " state INTEGER NOT NULL, age_ms INTEGER NOT NULL, polls INTEGER NOT NULL"
           + KolumnyProbek() +
           ", PRIMARY KEY(supply, t)) WITHOUT ROWID;"
           "CREATE TABLE changes("
           " id INTEGER PRIMARY KEY,"
           " supply INTEGER NOT NULL, t INTEGER NOT NULL,"
           " what TEXT NOT NULL, old TEXT NOT NULL, new TEXT NOT NULL);"
           "CREATE INDEX changes_supply_t ON changes(supply, t);";
}

} // namespace

QByteArray PakujWartosci(const TWartosciProbki &AW)
{
    QByteArray B;
    B.reserve(2 + 3 * 4 * IloscWielkosci);
    quint16 Maska = 0;
    for (int w = 0; w < IloscWielkosci; ++w)
        if (AW[size_t(w)])
            Maska |= quint16(1u << w);
    B.append(char(Maska & 0xff)).append(char(Maska >> 8));
    auto Varint = [&B](qint64 AV) {
        // Zigzag moves the sign to bit 0, so small negative numbers stay short: -1 becomes 1. A
        // value of 1.5 is 1500 thousandths, becomes 3000 and is written as the bytes B8 17: the
        // low seven bits with the continue bit set, then the remaining 23.
        quint64 z = (quint64(AV) << 1) ^ quint64(AV >> 63);
        do {
            const quint8 b = quint8(z & 0x7f);
            z >>= 7;
            B.append(char(z ? (b | 0x80) : b));
        } while (z);
    };
    for (const auto &V : AW)
        if (V) {
            Varint(DoTysiecznych(V->Min));
            Varint(DoTysiecznych(V->Sr));
            Varint(DoTysiecznych(V->Max));
        }
    return B;
}

bool RozpakujWartosci(const void *ADane, int AIle, TWartosciProbki &AW)
{
    for (auto &V : AW)
        V.reset();
    const auto *p = static_cast<const quint8 *>(ADane);
    // An empty blob passes as a sample without values; a single byte cannot hold the mask and
    // fails.
    if (!p || AIle < 2)
        return AIle == 0;
    const quint16 Maska = quint16(p[0] | (p[1] << 8));
    int i = 2;
    auto Varint = [&](qint64 &AV) {
        quint64 z = 0;
        // Shifts 0 to 63 allow ten bytes, enough for 64 bits; a longer chain of continue bits ends
        // in the failure below.
        for (int s = 0; s < 64; s += 7) {
            if (i >= AIle)
                return false;
            const quint8 b = p[i++];
            z |= quint64(b & 0x7f) << s;
            if (!(b & 0x80)) {
                // Undoes the zigzag: 3000 gives 1500 ^ 0 = 1500, and 1 gives 0 ^ -1 = -1.
                AV = qint64(z >> 1) ^ -qint64(z & 1);
                return true;
            }
        }
        return false; // longer than any 64-bit value
    };
    for (int w = 0; w < IloscWielkosci; ++w) {
        if (!(Maska & (1u << w)))
            continue;
        qint64 a, b, c;
        if (!Varint(a) || !Varint(b) || !Varint(c))
            return false;
        // Stored once all three numbers are read, so a blob cut inside a triple leaves this
        // quantity empty rather than half filled.
        AW[size_t(w)] = TMinSrMax{ZTysiecznych(a), ZTysiecznych(b), ZTysiecznych(c)};
    }
    // Mask bits above the known quantities, or bytes left over, also count as damage; the values
    // decoded by then stay in AW.
    return (Maska >> IloscWielkosci) == 0 && i == AIle;
}

namespace {

// The values of a version-2 row as the blob: vantrel_pack(uaux1_min, uaux1_avg, ... i2_max).
void FunkcjaPakuj(sqlite3_context *ACtx, int AN, sqlite3_value **AV)
{
    TWartosciProbki W{};
    // The minimum column alone decides whether a quantity is present. The argument count bounds
    // the loop: with 42 arguments the last triple is 39, 40 and 41.
    for (int w = 0; w < IloscWielkosci && 3 * w + 2 < AN; ++w)
        if (sqlite3_value_type(AV[3 * w]) != SQLITE_NULL)
            W[size_t(w)] = TMinSrMax{ZTysiecznych(sqlite3_value_int64(AV[3 * w])), ZTysiecznych(sqlite3_value_int64(AV[3 * w + 1])),
                                     ZTysiecznych(sqlite3_value_int64(AV[3 * w + 2]))};
    const QByteArray B = PakujWartosci(W);
    sqlite3_result_blob(ACtx, B.constData(), int(B.size()), SQLITE_TRANSIENT);
}

// Step 3: the values of a sample in one blob.
QByteArray Krok3()
{
    // The argument order must match FunkcjaPakuj(): quantity by quantity, each as minimum,
    // average, maximum. The connection needs vantrel_pack registered before this SQL runs.
    QByteArray K;
    for (int w = 0; w < IloscWielkosci; ++w)
        for (int k = 0; k < 3; ++k)
            K += (K.isEmpty() ? "" : ", ") + KolumnaWielkosci(TWielkosc(w), k);
    return "CREATE TABLE samples_v3("
           " supply INTEGER NOT NULL, t INTEGER NOT NULL,"
           " state INTEGER NOT NULL, age_ms INTEGER NOT NULL, polls INTEGER NOT NULL,"
           " vals BLOB NOT NULL,"
           " PRIMARY KEY(supply, t)) WITHOUT ROWID;"
           "INSERT INTO samples_v3 SELECT supply, t, state, age_ms, polls, vantrel_pack(" + K + ") FROM samples;"
           "DROP TABLE samples;"
           "ALTER TABLE samples_v3 RENAME TO samples;";
}

// Step 2: the device rings, where each sync ended, and what a wrap took before a sync.
QByteArray Krok2()
{
    // The UNIQUE key makes a record downloaded twice recognisable. The id of ring_records serves
    // the reader as a tie-breaker when it sorts.
    return "CREATE TABLE ring_records("
           " id INTEGER PRIMARY KEY,"
           " supply INTEGER NOT NULL, ring INTEGER NOT NULL, idx INTEGER NOT NULL,"
           " dev_seconds INTEGER NOT NULL, crc INTEGER NOT NULL, t INTEGER NOT NULL,"
           " cell BLOB NOT NULL CHECK(length(cell) = 34),"
           " UNIQUE(supply, ring, idx, dev_seconds, crc));"
           "CREATE INDEX ring_records_t ON ring_records(supply, ring, t);"
           "CREATE TABLE sync_positions("
           " supply INTEGER NOT NULL, ring INTEGER NOT NULL,"
           " last_index INTEGER NOT NULL, last_seconds INTEGER NOT NULL, t INTEGER NOT NULL,"
           " header BLOB,"
           " PRIMARY KEY(supply, ring)) WITHOUT ROWID;"
           "CREATE TABLE gaps("
           " id INTEGER PRIMARY KEY,"
           " supply INTEGER NOT NULL, ring INTEGER NOT NULL,"
           " from_index INTEGER NOT NULL, from_seconds INTEGER NOT NULL,"
           " to_index INTEGER NOT NULL, to_seconds INTEGER NOT NULL,"
           " noticed INTEGER NOT NULL);"
           "CREATE INDEX gaps_supply ON gaps(supply, ring);";
}

} // namespace

bool MigrujStore(TStoreBaza &ABaza, QString *ABlad, int ADo)
{
    using TKrok = QByteArray (*)();
    // Indexed by the version a store has now: Kroki[0] takes 0 to 1. ADo must not exceed
    // WersjaSchematuStore, and raising that constant without adding a step leaves a null entry for
    // the loop to call.
    static const TKrok Kroki[WersjaSchematuStore] = {Krok1, Krok2, Krok3};
    const int Jest = ABaza.Wersja();
    if (Jest < 0 || Jest > WersjaSchematuStore) {
        if (ABlad)
            *ABlad = QCoreApplication::translate("TStore", "Magazyn %1 ma nieznaną wersję %2 (ten program zna %3).")
                         .arg(ABaza.Sciezka)
                         .arg(Jest)
                         .arg(WersjaSchematuStore);
        return false;
    }
    // SQL functions live with the connection, not in the file, so step 3 needs this registration
    // in the process that runs it.
    sqlite3_create_function(ABaza.Db, "vantrel_pack", 3 * IloscWielkosci, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                            FunkcjaPakuj, nullptr, nullptr);
    // A new file is at 0, 1 and 2 in the first three rounds; the fourth finds 3 and returns. BEGIN
    // IMMEDIATE takes the write lock at once, so the version read after it cannot change before
    // COMMIT.
    for (;;) {
        if (ABaza.Exec("BEGIN IMMEDIATE") != SQLITE_OK) {
            if (ABlad)
                *ABlad = QCoreApplication::translate("TStore", "Nie można uaktualnić magazynu %1: %2.")
                             .arg(ABaza.Sciezka, ABaza.Komunikat());
            return false;
        }
        // Read again inside the write transaction: two processes opening a new file at once
        // must not both run a step.
        const int v = ABaza.Wersja();
        // A store already past ADo is left as it is; nothing migrates backwards.
        if (v >= ADo) {
            ABaza.Exec("ROLLBACK");
            return true;
        }
        // user_version is stored in the database file and commits or rolls back with the step's
        // tables, so an interrupted step cannot leave the new number on the old layout.
        const QByteArray Krok = Kroki[v]() + "PRAGMA user_version = " + QByteArray::number(v + 1) + ";";
        if (ABaza.Exec(Krok.constData()) != SQLITE_OK || ABaza.Exec("COMMIT") != SQLITE_OK) {
            // The message is taken before ROLLBACK, which would replace it.
            if (ABlad)
                *ABlad = QCoreApplication::translate("TStore", "Nie można uaktualnić magazynu %1: %2.")
                             .arg(ABaza.Sciezka, ABaza.Komunikat());
            ABaza.Exec("ROLLBACK");
            return false;
        }
    }
}
