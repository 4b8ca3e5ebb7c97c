#pragma once
// Configuration of the simulated fleet: lines (converters, serial lines), the supplies on
// them, and the faults that can be switched on per line or per device.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>

enum class TSymRodzina : std::uint8_t { GARNET = 0, EMBER = 1, QUILL = 2, EMBERa = 3, TAVOR = 4, BRISK = 5 };
enum class TSymMutacja : std::uint8_t { Std = 0, SterWy = 1, V48 = 2 };
// Mains: present, failing, or failing for SiecBrakS seconds of every SiecOkresS seconds.
enum class TSymSiec : std::uint8_t { Jest, Brak, Cykl };

QString NazwaRodziny(TSymRodzina r);
QString NazwaMutacji(TSymMutacja m);
bool RodzinaZNazwy(const QString &s, TSymRodzina *r);
bool MutacjaZNazwy(const QString &s, TSymMutacja *m);

// Faults of a reply. On a line they apply to every device behind it; a device's own faults
// are added to the line's.
struct TSymUsterka
{
    bool Cisza = false;        // no reply at all
    double Gubienie = 0.0;     // share of replies dropped, 0..1
    bool ZlyCrc = false;       // CRC bytes inverted
    bool ZlyAdres = false;     // answered from the next address (valid CRC)
    int OpoznienieMs = 0;      // reply held back
    int Obciecie = 0;          // bytes cut from the end of the reply
    int Wyjatek = 0;           // every request answered with this exception code
    int Smieci = 0;            // garbage bytes sent before the reply

    bool Pusta() const
    {
        return !Cisza && Gubienie <= 0.0 && !ZlyCrc && !ZlyAdres && OpoznienieMs <= 0 && Obciecie <= 0
               && Wyjatek == 0 && Smieci <= 0;
    }
    TSymUsterka Plus(const TSymUsterka &b) const;
};

struct TSymZasilaczKonfig
{
    std::uint8_t Adres = 1;
    TSymRodzina Rodzina = TSymRodzina::GARNET;
    TSymMutacja Mutacja = TSymMutacja::Std;
    std::uint8_t WersjaPS = 23;    // supply firmware version times ten
    bool Panel = true;             // LCD panel fitted
    std::uint8_t WersjaLCD = 14;   // panel firmware version times ten
    bool Odczyt3x = true;          // the panel answers six-record memory reads
    int KlasaU = -1;               // 0 = 13.8 V, 1 = 27.6 V, 2 = 54 V; -1 = the family's usual
    std::uint16_t PradZnam = 500;  // rated current in 10 mA
    int RejZapisane = 8000;        // registration records written so far (above 6144: wrapped)
    int ZdarzZapisane = 2600;      // event records written so far (above 2048: wrapped)
    int HistoriaPs = 22;           // non-empty entries of the 30 supply-side history slots
    std::int32_t KorektaSek = 0;   // time correction reported by the panel
    TSymSiec Siec = TSymSiec::Jest;
    int SiecOkresS = 600;
    int SiecBrakS = 120;
    double TestCzasS = 5.0;        // battery test duration
    int TestWynik = -1;            // -1 battery OK, else the alarm bit a failed test sets
    double FormatCzasS = 8.0;      // FLASH formatting duration
    int FormatWynik = 0;           // formatting result register, 0 = success
    bool Dostep = true;            // the device grants access to its settings
    QString Opis;                  // free label shown by the control interface
};

struct TSymLiniaKonfig
{
    QString Nazwa;                 // A, B, ... used by the control interface
    int TcpPort = -1;              // -1 = no TCP listener, 0 = any free port
    bool Pty = false;              // serve the line on a pseudo-terminal too
    int Baud = 0;                  // 0 = no wire-speed emulation
    int BityZnaku = 10;            // bits per byte on the wire: 10 (8N1), 11 (8E1, 8N2)
    int CzasOdpowiedziMs = 0;      // the devices' own reaction time
    TSymUsterka Usterka;
    QList<TSymZasilaczKonfig> Zasilacze;
};

struct TSymKonfig
{
    QList<TSymLiniaKonfig> Linie;
    QDateTime Start;               // device clock at start; invalid = the computer's clock
    double Przyspieszenie = 1.0;   // simulated seconds per real second
    std::uint32_t Ziarno = 1;      // seed of the generated histories and of dropped replies
    QString Nasluch = QStringLiteral("127.0.0.1"); // address the converters listen on

    // The fleet the program's demo mode runs against: every family and variant, panels and
    // panel-less supplies, wrapped and unwrapped rings, on two converters and a serial line.
    static TSymKonfig Demo();
};

// Where a started line can be reached.
struct TSymMiejsce
{
    QString Linia;
    quint16 TcpPort = 0;           // 0 = not listening on TCP
    QString Pty;                   // empty = no pseudo-terminal
};

// Device seconds as the panels count them (day 1 is 2000-01-01), and back.
std::uint32_t CzasNaSekundy(const QDateTime &t);
QDateTime SekundyNaCzasSym(std::uint32_t s);

// CRC-16/XMODEM, the check word of every memory record.
std::uint16_t SymCrcXmodem(const std::uint8_t *data, int length);
