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
constexpr int WersjaSchematuStore = 2;
// Brings ABaza to ADo (default: the current version). False with the SQLite message when a
// step fails (the store then stays at the last version reached) or the file is newer.
bool MigrujStore(TStoreBaza &ABaza, QString *ABlad, int ADo = WersjaSchematuStore);

// Values are kept as integers in thousandths.
inline qint64 DoTysiecznych(double AV) { return qint64(AV * 1000.0 + (AV < 0 ? -0.5 : 0.5)); }
inline double ZTysiecznych(qint64 AV) { return double(AV) / 1000.0; }
inline qint64 DoMs(const QDateTime &AC) { return AC.isValid() ? AC.toMSecsSinceEpoch() : 0; }
inline QDateTime ZMs(qint64 AMs) { return QDateTime::fromMSecsSinceEpoch(AMs, Qt::UTC); }

// The column names of a measured value: "uaux1_min", "uaux1_avg", "uaux1_max".
QByteArray KolumnaWielkosci(TWielkosc AW, int AKtora /* 0 min, 1 avg, 2 max */);
