#pragma once
// The 34-byte record cell TRej and the views of its 32-byte body. Every view is read and
// written field by field at its offsets (little-endian), never by copying a C++ struct.
#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <array>
#include <optional>
#include <span>

constexpr int RozmiarRej = 34;    // one cell: kind word + body
constexpr int RozmiarCiala = 32;  // body, ending in its Crc
constexpr int RozmiarRejPsWire = 8; // one supply-side history entry as the device sends it

// Cell kinds (TypPola) and data-set codes (TypRej): byte k high, 255 - k low.
enum TKodRej : quint16 {
    krNaglowek = 255,
    krHistLcdGARNET = 510,    // 0x01FE, body TRejestracja
    krWykresyGARNET = 765,    // 0x02FD, body TRejestracja
    krHistLcdPP = 1020,       // 0x03FC, body TRejestracjaPP
    krWykresyPP = 1275,       // 0x04FB, body TRejestracjaPP
    krHistPsGARNET = 1530,    // 0x05FA, body TRejPs
    krHistPsPP = 1785,        // 0x06F9, body TRejPsPP
    krNazwaGrupy = 2040,      // 0x07F8, name cells (files only)
    krNazwaZasilacza = 2295,  // 0x08F7
    krNazwaAdresu = 2550,     // 0x09F6
};

bool KodZbioru(quint16 AKod);  // one of the six data-set codes
bool KodNazwy(quint16 AKod);   // one of the three name-cell codes

using TCialo = std::span<quint8, RozmiarCiala>;
using TCialoC = std::span<const quint8, RozmiarCiala>;

struct TRej
{
    std::array<quint8, RozmiarRej> Bajty{};

    quint16 TypPola() const;
    void SetTypPola(quint16 AKod);
    TCialo Cialo() { return TCialo(Bajty.data() + 2, RozmiarCiala); }
    TCialoC Cialo() const { return TCialoC(Bajty.data() + 2, RozmiarCiala); }
    quint16 Crc() const;        // stored check word, cell offset 32
    quint16 LiczCrcCiala() const; // LiczCrc of cell bytes 2..31
    void UstawCrc();
    bool CrcPoprawne() const;
    bool Pusta() const;         // all 34 bytes zero (a cell never filled)

    QByteArray DoBajtow() const;
    // The cell at AOff of AZrodlo; nothing when fewer than 34 bytes are there.
    static std::optional<TRej> Z(const QByteArray &AZrodlo, qsizetype AOff = 0);

    bool operator==(const TRej &) const = default;
};

using TTablicaRej = QVector<TRej>;

// Header cell (TypPola 255).
struct TRejNaglowek
{
    quint16 TypRej = 0;
    qint32 SekKorekta = 0;
    quint32 SekOstatni = 0;
    quint16 Prad = 0;
    quint16 WersjaPS = 0;
    quint16 WersjaLCD = 0;
    quint16 TcpPort = 0;
    quint8 AdresRS = 0;
    std::array<quint8, 11> Rezerwa{};
    quint16 Crc = 0;

    static TRejNaglowek Czytaj(TCialoC ACialo);
    static TRejNaglowek Czytaj(const TRej &ARej) { return Czytaj(ARej.Cialo()); }
    void Zapisz(TCialo ACialo) const; // Crc written as held
};

// WeWy bits differ between the two LCD record kinds.
struct TRejestracja // GARNET panels
{
    quint32 Sekunda = 0;
    quint8 TypWpisu = 0;
    quint8 WeWy = 0;
    quint16 Rezerwa1 = 0;
    quint16 Rezerwa2 = 0;
    quint16 BladAlarm = 0;
    qint16 UauxSr = 0, UauxMin = 0, UauxMax = 0;
    qint16 IauxSr = 0, IauxMin = 0, IauxMax = 0;
    qint16 Ucnv = 0;
    qint16 Uaku = 0;
    qint16 Unc = 0;
    quint16 Crc = 0;

    bool WyAPS() const { return WeWy & 0x01; }
    bool WyPSU() const { return WeWy & 0x02; }
    bool WyEPS() const { return WeWy & 0x04; }
    bool WeLB() const { return WeWy & 0x10; }
    bool WeAC() const { return WeWy & 0x20; }
    bool WeEXTi() const { return WeWy & 0x80; }

    static TRejestracja Czytaj(TCialoC ACialo);
    static TRejestracja Czytaj(const TRej &ARej) { return Czytaj(ARej.Cialo()); }
    void Zapisz(TCialo ACialo) const;
};

struct TRejestracjaPP // panels of the other families
{
    quint32 Sekunda = 0;
    quint8 TypWpisu = 0;
    quint8 WeWy = 0;
    quint32 BladAlarm = 0;
    quint8 UacSr = 0, UacMin = 0, UacMax = 0;
    quint8 Uaux1Sr = 0, Uaux1Min = 0, Uaux1Max = 0;
    quint8 Uaux2Sr = 0, Uaux2Min = 0, Uaux2Max = 0;
    quint8 IauxSr = 0, IauxMin = 0, IauxMax = 0;
    quint8 UakuSr = 0, UakuMin = 0, UakuMax = 0;
    quint8 TakuSr = 0, TakuMin = 0, TakuMax = 0;
    quint8 Raku = 0;
    quint8 Ucnv = 0;
    quint16 Crc = 0;

    bool WyAPS() const { return WeWy & 0x01; }
    bool WyPSU() const { return WeWy & 0x02; }
    bool WyEPS() const { return WeWy & 0x04; }
    bool WyEXTo() const { return WeWy & 0x08; }
    bool WyALARM() const { return WeWy & 0x10; }
    bool WeLB() const { return WeWy & 0x20; }
    bool WeAC() const { return WeWy & 0x40; }
    bool WeEXTi() const { return WeWy & 0x80; }

    static TRejestracjaPP Czytaj(TCialoC ACialo);
    static TRejestracjaPP Czytaj(const TRej &ARej) { return Czytaj(ARej.Cialo()); }
    void Zapisz(TCialo ACialo) const;
};

struct TRejPs // supply-side history entry, GARNET
{
    quint16 CzasOd = 0;
    quint16 BladAlarm = 0;
    qint16 Uaux = 0;
    quint8 Iaux = 0;
    quint8 Kod = 0;
    quint16 Crc = 0;

    static TRejPs Czytaj(TCialoC ACialo);
    static TRejPs Czytaj(const TRej &ARej) { return Czytaj(ARej.Cialo()); }
    void Zapisz(TCialo ACialo) const; // reserve bytes zeroed
};

struct TRejPsPP // supply-side history entry, the other families
{
    quint16 CzasOd = 0;
    quint16 BladAlarm = 0;
    quint8 Uaux1 = 0;
    quint8 Uaux2 = 0;
    quint8 Iaux = 0;
    quint8 Kod = 0;
    quint16 Crc = 0;

    static TRejPsPP Czytaj(TCialoC ACialo);
    static TRejPsPP Czytaj(const TRej &ARej) { return Czytaj(ARej.Cialo()); }
    void Zapisz(TCialo ACialo) const;
};

// Name cell body: 15 UTF-16 units padded with zero units.
struct TRejNazwa
{
    std::array<char16_t, 15> Nazwa{};
    quint16 Crc = 0;

    QString Tekst() const; // units up to the first zero unit
    static TRejNazwa Czytaj(TCialoC ACialo);
    static TRejNazwa Czytaj(const TRej &ARej) { return Czytaj(ARej.Cialo()); }
    void Zapisz(TCialo ACialo) const;
};

// Cell builders.
TRej ZbudujNaglowek(const TRejNaglowek &ANaglowek); // TypPola 255, Crc computed
// Supply-side history cell from 8 wire bytes (big-endian words) at AOff of AOdpowiedz;
// nothing when the 8 bytes are not all there.
std::optional<TRej> ZbudujRejPs(quint16 AKod, const QByteArray &AOdpowiedz, qsizetype AOff);
// LCD record cell: the panel's 32 bytes unchanged, its own Crc included.
TRej ZbudujRejLcd(quint16 AKod, TCialoC ARekord);
std::optional<TRej> ZbudujRejLcd(quint16 AKod, const QByteArray &AOdpowiedz, qsizetype AOff);
// A text as name cells of kind AKod, 15 units each; none for an empty text.
TTablicaRej ZbudujNazwe(quint16 AKod, const QString &ATekst);
