#pragma once
// The workspace settings file (*.vtl): the tree of groups and supplies with every supply's
// connection and window placement, plus the main window's placement. Fixed 227-byte records,
// each closed by a LiczCrc check word; the older 240-byte records without check word are read.
// This is the file and its rules only; the main window turns the result into windows, links
// and tree nodes.
#include "StronaKodowa.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

namespace Ustawienia {

constexpr int KRozmiarRekordu = 227;
constexpr int KRozmiarStaregoRekordu = 240;
constexpr int KDlugoscNazwy = 50;
constexpr int KDlugoscTcpAdresu = 80;
constexpr int KDlugoscGrupy = 40;

constexpr quint8 KTypNaglowka = 0x82;
constexpr quint8 KTypZasilacza = 2;

// Fixed values of the other link kind's fields.
constexpr quint16 KTcpPortSzeregowy = 2101;
constexpr quint16 KPortDiagSzeregowy = 2023;
constexpr quint32 KBaudRateTcp = 115200;

constexpr quint8 KLaczeCom = 0;   // tlMbRtuCom
constexpr quint8 KLaczeTcp = 1;   // tlMbRtuTcp

// Bounds that no real file reaches (the connection dialog allows addresses 1 to 247, preview periods
// and time-outs up to 60000 ms, pauses up to 500 ms and 10 retransmissions; windows live on a
// screen): a record beyond them, or more records than this, is no workspace record and stops the
// load like a damaged one.
constexpr quint8 KNajwiekszyAdres = 247;
constexpr quint32 KNajwiekszyTimeout = 60000;
constexpr quint32 KNajwiekszaPauza = 60000;
constexpr quint8 KNajwiecejPowtorzen = 100;
constexpr quint32 KNajdluzszyOkresPodgladu = 3600000;
constexpr qint32 KNajdalszePolozenie = 1000000;    // left and top edge, either sign
constexpr qint32 KNajwiekszyRozmiarOkna = 100000;  // width and height
constexpr int KNajwiecejZasilaczy = 4096;

enum TStanOkna : quint8 { soNormalny = 0, soMinimalny = 1, soMaksymalny = 2 };

// Byte offsets of a 227-byte record.
namespace Poz {
constexpr int Typ = 0, Nazwa = 1, Adres = 52, PodgladOkres = 53, TypLacza = 57, Timeout = 58,
              Pauza = 62, Powtorzenia = 66, Port = 67, Parity = 68, BaudRate = 69, TcpAdres = 73,
              TcpPort = 154, PortDiag = 156, Left = 158, Top = 162, Height = 166, Width = 170,
              Stan = 174, Rozwinieta = 175, Rezerwa = 176, Grupa = 184, Crc = 225;
} // namespace Poz

// Byte offsets of an old 240-byte record.
namespace PozStara {
constexpr int Typ = 0, Nazwa = 1, Adres = 52, PodgladOkres = 56, TypLacza = 60, Timeout = 64,
              Pauza = 68, Powtorzenia = 72, Port = 73, Parity = 74, BaudRate = 76, TcpAdres = 80,
              TcpPort = 162, PortDiag = 164, Left = 168, Top = 172, Height = 176, Width = 180;
} // namespace PozStara

// One supply record. Typ is the record type byte as read (0 and 1 put the supply at the top
// level, 2 and above use the group name); TypLacza the raw byte (0 serial, 1 TCP, else no link).
struct TZasilaczUstawien
{
    quint8 Typ = KTypZasilacza;
    QString Nazwa;
    quint8 Adres = 1;
    quint32 PodgladOkres = 1000;
    quint8 TypLacza = KLaczeCom;
    quint32 Timeout = 200;
    quint32 Pauza = 0;
    quint8 Powtorzenia = 3;
    quint8 Port = 255;
    quint8 Parity = 2;
    quint32 BaudRate = 0;
    QString TcpAdres;
    quint16 TcpPort = KTcpPortSzeregowy;
    quint16 PortDiag = KPortDiagSzeregowy;
    qint32 Left = 0, Top = 0, Height = 0, Width = 0;
    quint8 Stan = soNormalny;
    bool GrupaRozwinieta = false;
    QString Grupa;

    bool operator==(const TZasilaczUstawien &) const = default;
};

// The header record: the main window's placement on the screen and the tree panel's width.
struct TNaglowekUstawien
{
    quint8 Typ = KTypNaglowka;
    quint16 SzerokoscDrzewa = 137;
    qint32 Left = 0, Top = 0, Height = 0, Width = 0;

    bool operator==(const TNaglowekUstawien &) const = default;
};

using TRekord = std::array<quint8, KRozmiarRekordu>;

// Field by field at the fixed offsets; strings cut to their capacity, the check word last.
// A serial record carries 2101/2023 and no TCP address, a TCP record port 0, parity 0 and
// 115200, whatever the fields held.
TRekord ZakodujZasilacz(const TZasilaczUstawien &AZasilacz, TStronaKodowa AStrona);
TRekord ZakodujNaglowek(const TNaglowekUstawien &ANaglowek);

TZasilaczUstawien DekodujZasilacz(const TRekord &ARekord, TStronaKodowa AStrona);
TNaglowekUstawien DekodujNaglowek(const TRekord &ARekord);
// Old record: every supply ungrouped (type 0), window state normal.
TZasilaczUstawien DekodujStaryZasilacz(const std::array<quint8, KRozmiarStaregoRekordu> &ARekord,
                                       TStronaKodowa AStrona);

// What in a supply record no real file holds, in words ("address 0", "link type 7"...); empty
// when the record can be a real one.
QString NiemozliwaWartosc(const TZasilaczUstawien &AZasilacz);

quint16 CrcRekordu(const TRekord &ARekord);        // LiczCrc of bytes 0..224
bool CrcPoprawne(const TRekord &ARekord);

// The workspace as it stands in the tree: groups with their supplies, then ungrouped supplies.
struct TWezelDrzewa
{
    bool Grupa = false;
    QString Nazwa;                  // group name (a supply's name is in Zasilacz)
    bool Rozwiniety = false;        // group expanded
    QVector<TWezelDrzewa> Dzieci;   // a group's supplies
    TZasilaczUstawien Zasilacz;     // a supply; Grupa/GrupaRozwinieta are filled in on saving
    bool Widoczny = true;           // a hidden supply window is not saved
};

// The records the writer produces for a tree, in order: each supply carries its group's name
// (cut to 40) and expanded flag; a top-level supply none. Empty groups and hidden windows
// leave nothing; a group with an empty name is saved like no group.
QVector<TZasilaczUstawien> RekordyZDrzewa(const QVector<TWezelDrzewa> &ADrzewo);

struct TWynikZapisu
{
    bool Ok = false;
    QString Blad;   // the system's error text when not Ok
};

// The file's bytes: the header, then every supply record.
QByteArray ZakodujUstawienia(const TNaglowekUstawien &ANaglowek, const QVector<TZasilaczUstawien> &AZasilacze,
                             TStronaKodowa AStrona);

// Writes beside the target and renames into place only when every byte went out, so a failed
// save leaves the previous file as it was.
TWynikZapisu ZapiszUstawienia(const QString &APlik, const TNaglowekUstawien &ANaglowek,
                              const QVector<TZasilaczUstawien> &AZasilacze, TStronaKodowa AStrona);

struct TWczytaneUstawienia
{
    bool Otwarty = false;             // false: the file could not be opened, Blad says why
    QString Blad;
    bool StaryFormat = false;
    std::optional<TNaglowekUstawien> Naglowek;   // only from a header with a good check word
    QVector<TZasilaczUstawien> Zasilacze;        // in file order, up to a damaged record
    // A wrong check word, an impossible value (NiemozliwaWartosc) or one record beyond
    // KNajwiecejZasilaczy: the user is warned "Plik ustawień jest uszkodzony!"; the supplies read
    // before it and a good header's placement stay.
    bool Uszkodzony = false;
    int UszkodzonyRekord = -1;        // index of the damaged record in the file (0 = first)
    QString Powod;                    // why, in words; empty for a wrong check word
};

// A short last record or a read error ends the file silently.
TWczytaneUstawienia WczytajUstawienia(const QString &APlik, TStronaKodowa AStrona);
TWczytaneUstawienia WczytajUstawienia(const QByteArray &ADane, TStronaKodowa AStrona);

// ---- What the loaded records make of the tree ----

struct TWezelWczytany
{
    bool Grupa = false;
    QString Nazwa;                  // group name
    bool Rozwiniety = false;        // expand the group after loading
    QVector<int> Zasilacze;         // a group: indices of its supplies
    int Zasilacz = -1;              // an ungrouped supply: its index
};

// Top-level nodes in order. A new group node begins whenever a record's non-empty group name
// differs from the previous record's; record types 0 and 1 go to the top level.
QVector<TWezelWczytany> DrzewoZRekordow(const QVector<TZasilaczUstawien> &AZasilacze);

// ---- What the loaded records make of the links ----

struct TKluczLacza
{
    bool Tcp = false;
    quint8 Port = 0;        // serial
    QString TcpAdres;       // TCP, compared exactly
    quint16 TcpPort = 0;
    bool operator==(const TKluczLacza &) const = default;
};

struct TKrokLacza
{
    enum TRodzaj {
        krUtworzCom,    // UtworzLacze(Port, Parity, BaudRate, Timeout, OnKoniecLacza)
        krUtworzTcp,    // UtworzLacze(TcpAdres, TcpPort, PortDiag, Timeout, OnKoniecLacza)
        krUstaw,        // the link's pause and retries (every record, also on a found link)
        krPodlacz,      // PodlaczUrzadzenie(device of Zasilacz, key)
    };
    TRodzaj Rodzaj = krPodlacz;
    int Zasilacz = -1;          // index of the record
    TKluczLacza Klucz;
    quint8 Parity = 0;
    quint32 BaudRate = 0;
    quint16 PortDiag = 0;
    quint32 Timeout = 0;
    quint32 Pauza = 0;
    quint8 Powtorzenia = 0;
};

// The steps that connect the loaded supplies, in order. ALaczeIstnieje tells whether the master
// already has a live link for a key (links of the previous workspace are reused). The first record
// of a link creates it, so its time-out and line settings win; pause and retries are set by every
// record, so the last one wins. A record of another link type gets no steps at all.
QVector<TKrokLacza> KrokiLaczy(const QVector<TZasilaczUstawien> &AZasilacze,
                               const std::function<bool(const TKluczLacza &)> &ALaczeIstnieje);

} // namespace Ustawienia
