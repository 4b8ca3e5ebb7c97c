#pragma once
// A reader of a store: its own read-only connection, usable while a writer writes (WAL). One
// reader per thread. Every query binds its values; names come from outside.
#include "StoreTypy.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

struct TStoreBaza;

// Which supplies a query covers: all ids with this name and/or group (empty: any).
struct TWyborZasilaczy
{
    QString Nazwa;
    QString Grupa;
    QVector<qint64> Id;         // when not empty, these ids (name and group ignored)
};

// A time range, both ends optional, [Od, Do] inclusive.
struct TZakresCzasu
{
    QDateTime Od;
    QDateTime Do;
};

class TStoreCzytnik
{
public:
    TStoreCzytnik();
    ~TStoreCzytnik();
    TStoreCzytnik(const TStoreCzytnik &) = delete;
    TStoreCzytnik &operator=(const TStoreCzytnik &) = delete;

    // Opens an existing store for reading (never creates, never migrates, never locks).
    bool Otworz(const QString &ASciezka, QString *ABlad = nullptr);
    bool Otwarty() const;
    int WersjaSchematu() const;

    QVector<TZasilaczStore> Zasilacze(const TWyborZasilaczy &AWybor = {}) const;
    // Time order, oldest first.
    QVector<TProbka> Probki(const TWyborZasilaczy &AWybor, const TZakresCzasu &AZakres = {}) const;
    // The same, one at a time without holding them all (a long period of many supplies);
    // ADla returns false to stop.
    void Probki(const TWyborZasilaczy &AWybor, const TZakresCzasu &AZakres,
                const std::function<bool(const TProbka &)> &ADla) const;
    // The same reduced to buckets of AKubelekMs (aligned to the epoch, one per bucket that
    // holds samples, oldest first): the smallest minimum and the largest maximum of each
    // value (true extremes), the average of the averages weighted by their polls, the state
    // bits of the bucket's samples or-ed, polls summed, the largest data age; Czas is the
    // bucket's last sample. AKubelekMs <= 1: every sample as it is. Reads rows straight from
    // the engine without a value per row: a year of one supply is half a million rows.
    QVector<TProbka> Probki(const TWyborZasilaczy &AWybor, const TZakresCzasu &AZakres, qint64 AKubelekMs) const;
    // The times of the oldest and the newest sample of the selection (both invalid: none).
    TZakresCzasu ZakresProbek(const TWyborZasilaczy &AWybor) const;
    QVector<TZmianaStanu> Zmiany(const TWyborZasilaczy &AWybor, const TZakresCzasu &AZakres = {}) const;
    // Time order, oldest first (by Czas, then device seconds and index).
    QVector<TRekordPierscienia> Rekordy(const TWyborZasilaczy &AWybor, TPierscienStore APierscien,
                                        const TZakresCzasu &AZakres = {}) const;
    QVector<TLuka> Luki(const TWyborZasilaczy &AWybor, TPierscienStore APierscien) const;
    std::optional<TPozycjaSynchronizacji> Pozycja(qint64 AZasilacz, TPierscienStore APierscien) const;
    // The header cell of the ring's newest sync.
    std::optional<TRej> Naglowek(qint64 AZasilacz, TPierscienStore APierscien) const;

    // The registration file (.dat) of a ring's records in the range, as the program writes
    // one after a download: the newest sync's header cell (its newest-record seconds set to
    // the newest record written), the records newest first, then the name cells (group,
    // supply, converter address of the newest id). Written beside the target and renamed.
    // False with a message when nothing matches, the selection names supplies of more than
    // one group, or the file cannot be written.
    bool ZapiszDat(const QString &APlik, const TWyborZasilaczy &AWybor, TPierscienStore APierscien,
                   const TZakresCzasu &AZakres = {}, QString *ABlad = nullptr) const;

    // The last error of a query (empty when it went well).
    QString Blad() const;

private:
    std::unique_ptr<TStoreBaza> FBaza;
    mutable QString FBlad;
};
