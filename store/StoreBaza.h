#pragma once
// The SQLite side of the store, shared by the writer's thread and the readers: a connection,
// prepared statements, the schema and its forward migrations. Internal to the folder (the
// tests reach the migration steps through it).
#include "StoreTypy.h"

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <memory>

// One prepared statement; every value goes in by binding.
class TZapytanie
{
public:
    TZapytanie() = default;
    TZapytanie(sqlite3 *ADb, const char *ASql);
    ~TZapytanie();
    TZapytanie(TZapytanie &&AInne) noexcept;
    TZapytanie &operator=(TZapytanie &&AInne) noexcept;
    TZapytanie(const TZapytanie &) = delete;
    TZapytanie &operator=(const TZapytanie &) = delete;

    bool Ok() const { return FSt != nullptr; }
    TZapytanie &Wiaz(int AN, qint64 AV);
    TZapytanie &Wiaz(int AN, const QString &AV);
    TZapytanie &Wiaz(int AN, const QByteArray &AV);
    TZapytanie &WiazNull(int AN);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Krok();
    // Runs to the end (no rows expected), resets and clears the bindings.
    int Wykonaj();
    void Resetuj();

    qint64 Int(int AK) const;
    bool Null(int AK) const;
    QString Tekst(int AK) const;
    QByteArray Blob(int AK) const;
    const void *BlobDane(int AK) const; // valid until the next step
    int Bajtow(int AK) const;

private:
    sqlite3_stmt *FSt = nullptr;
};

struct TStoreBaza
{
    sqlite3 *Db = nullptr;
    QString Sciezka;
    ~TStoreBaza();

    // AZapis: read-write, created when missing; else read-only on an existing file.
    bool Otworz(const QString &ASciezka, bool AZapis, QString *ABlad);
    int Exec(const char *ASql); // SQLite code
    QString Komunikat() const;  // sqlite3_errmsg
    int Wersja() const;         // PRAGMA user_version
};

// The schema version this build writes and the migration steps to it: step n takes a store
// from version n-1 to n, each in one transaction with the version it reaches.
constexpr int WersjaSchematuStore = 3;
// Brings ABaza to ADo (default: the current version). False with the SQLite message when a
// step fails (the store then stays at the last version reached) or the file is newer.
bool MigrujStore(TStoreBaza &ABaza, QString *ABlad, int ADo = WersjaSchematuStore);

// Values are kept as integers in thousandths.
inline qint64 DoTysiecznych(double AV) { return qint64(AV * 1000.0 + (AV < 0 ? -0.5 : 0.5)); }
inline double ZTysiecznych(qint64 AV) { return double(AV) / 1000.0; }
inline qint64 DoMs(const QDateTime &AC) { return AC.isValid() ? AC.toMSecsSinceEpoch() : 0; }
inline QDateTime ZMs(qint64 AMs) { return QDateTime::fromMSecsSinceEpoch(AMs, Qt::UTC); }

// The column names of a measured value in the samples of version 2: "uaux1_min", ...
QByteArray KolumnaWielkosci(TWielkosc AW, int AKtora /* 0 min, 1 avg, 2 max */);

// Since version 3 a sample's values are one blob ("vals"): the mask of the values present
// (16 bits, little-endian, bit n = TWielkosc n), then for each present value in order its
// minimum, average and maximum in thousandths as zigzag LEB128 varints. A supply measures 3 to
// 7 of the 14 values; 42 mostly empty columns cost more on disk and much more to read.
using TWartosciProbki = std::array<std::optional<TMinSrMax>, IloscWielkosci>;
QByteArray PakujWartosci(const TWartosciProbki &AW);
// False (values left empty from the damage on) when the blob is cut or malformed.
bool RozpakujWartosci(const void *ADane, int AIle, TWartosciProbki &AW);
