#pragma once
// What the store keeps, as values. Times are UTC QDateTimes (millisecond precision kept).
#include "Rej.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

// A supply as the store knows it. Group, name, address and link together are its identity:
// a supply re-linked or re-addressed is a new id under the same group and name, and the
// readers by name see all of them.
struct TTozsamoscZasilacza
{
    QString Grupa;
    QString Nazwa;
    quint8 Adres = 0;   // Modbus address
    QString Lacze;      // the link as text ("COM3 19200 8E1", "192.168.1.20:4001"...)
    QString AdresTcp;   // not identity: the converter address on a TCP link (TUrzadzenieMb::
                        // TcpAdres, the .dat's address cell), else empty; the newest one is kept
    bool operator==(const TTozsamoscZasilacza &) const = default;
};

struct TZasilaczStore
{
    qint64 Id = 0;
    TTozsamoscZasilacza Tozsamosc;
};

// The measured values a sample carries (named as in TPodglad).
enum TWielkosc : int {
    wpUaux1, wpUaux2, wpIaux, wpUcnv, wpUout, wpUaku, wpIaku, wpRaku1, wpRaku2, wpTaku, wpTpsu, wpUac,
    wpI1, wpI2,
    IloscWielkosci
};
// "Uaux1", "Iaux"... (the stable key in CSV and JSON).
const char *NazwaWielkosci(TWielkosc AW);

struct TMinSrMax
{
    double Min = 0, Sr = 0, Max = 0;
    bool operator==(const TMinSrMax &) const = default;
};

// One sample interval of one supply: minimum/average/maximum of the decoded values of the
// polls in it (a value the supply does not measure stays empty). Values are kept to 0.001.
struct TProbka
{
    qint64 Zasilacz = 0;
    QDateTime Czas;                 // end of the interval
    std::array<std::optional<TMinSrMax>, IloscWielkosci> Wartosci{};
    quint32 Stan = 0;               // state bits, the monitor's meaning
    qint32 WiekDanychMs = 0;        // age of the newest poll at Czas; negative: no data
    qint32 Odczytow = 0;            // polls in the interval
};

// One transition of one watched property ("trouble", "mains", "link"...: the monitor's keys).
struct TZmianaStanu
{
    qint64 Id = 0;                  // set by the readers
    qint64 Zasilacz = 0;
    QDateTime Czas;
    QString Co;
    QString Stara;
    QString Nowa;
};

// The device rings a store keeps.
enum class TPierscienStore : int {
    Rejestracja = 0,  // registration records (the charts' set)
    Zdarzenia = 1,    // panel event history
    HistoriaPs = 2,   // the supply's own short history
};
// "registration", "events", "supply-history".
const char *NazwaPierscienia(TPierscienStore AP);
std::optional<TPierscienStore> PierscienZNazwy(const QString &ANazwa);

// One record of a ring as downloaded: the cell exactly as the download's array holds it.
struct TRekordPierscienia
{
    quint16 Indeks = 0;         // position in the device's ring (supply history: slot 0..n-1)
    quint32 Sekundy = 0;        // device seconds of the record (supply history: its CzasOd)
    quint16 Crc = 0;            // the record's check word
    QDateTime Czas;             // UTC time of the record (device seconds + correction); for
                                // supply history the time of the download (one read, one time)
    TRej Komorka;               // the 34-byte cell
};

struct TPozycjaSynchronizacji
{
    quint16 OstatniIndeks = 0;
    quint32 OstatnieSekundy = 0;
    QDateTime Czas;             // when the sync ended
    bool operator==(const TPozycjaSynchronizacji &) const = default;
};

// Records the device overwrote before they were synced: known missing, never invented.
struct TLuka
{
    qint64 Zasilacz = 0;
    TPierscienStore Pierscien = TPierscienStore::Rejestracja;
    quint16 OdIndeksu = 0;
    quint32 OdSekund = 0;
    quint16 DoIndeksu = 0;
    quint32 DoSekund = 0;
    QDateTime Zauwazono;        // when the sync found it
};
