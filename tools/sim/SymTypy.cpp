/*
 * Gives the simulated fleet its names, combined faults, device clock arithmetic, record check word
 * and a ready-made demo configuration. The name tables are indexed by enum value in both
 * directions, so names and enums must stay in the same order. The XMODEM table is built at compile
 * time and serves SymCrcXmodem, which the supply model uses to close its memory records. The two
 * time functions convert between calendar time and device seconds around the same start day. The
 * demo fleet is plain data, filled in line by line.
 */
#include "SymTypy.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <array>

namespace {

const char *const NazwyRodzin[] = {"GARNET", "EMBER", "QUILL", "EMBERa", "TAVOR", "BRISK"};
const char *const NazwyMutacji[] = {"std", "sterwy", "48v"};

// Advances each possible top byte by eight bits, most significant bit first, with polynomial
// 0x1021, so the checksum loop can take a whole byte per lookup. For i = 1 only the last shift
// meets a set top bit, giving 0x1021.
constexpr std::array<std::uint16_t, 256> TablicaXmodem()
{
    std::array<std::uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t c = static_cast<std::uint16_t>(i << 8);
        for (int b = 0; b < 8; ++b)
            c = (c & 0x8000u) ? static_cast<std::uint16_t>((c << 1) ^ 0x1021u) : static_cast<std::uint16_t>(c << 1);
        t[i] = c;
    }
    return t;
}
constexpr auto Xmodem = TablicaXmodem();

const QDate Epoka(2000, 1, 1);

} // namespace

QString NazwaRodziny(TSymRodzina r)
{
    return QString::fromLatin1(NazwyRodzin[static_cast<int>(r)]);
}

QString NazwaMutacji(TSymMutacja m)
{
    return QString::fromLatin1(NazwyMutacji[static_cast<int>(m)]);
}

// Compares whole names without regard to case, so "embera" finds EMBERa and not EMBER. On no match
// the target is left as it was and false is returned.
bool RodzinaZNazwy(const QString &s, TSymRodzina *r)
{
    for (int i = 0; i < 6; ++i)
        if (s.compare(QLatin1String(NazwyRodzin[i]), Qt::CaseInsensitive) == 0) {
            *r = static_cast<TSymRodzina>(i);
            return true;
        }
    return false;
}

bool MutacjaZNazwy(const QString &s, TSymMutacja *m)
{
    for (int i = 0; i < 3; ++i)
        if (s.compare(QLatin1String(NazwyMutacji[i]), Qt::CaseInsensitive) == 0) {
            *m = static_cast<TSymMutacja>(i);
            return true;
        }
    return false;
}

// Delays add up, while drop share, cut and garbage take the larger value: 3 ms and 20 ms give 23
// ms, but shares 0.2 and 0.5 give 0.5. An exception code in b wins over the one here, so the
// operand order matters only for that field.
TSymUsterka TSymUsterka::Plus(const TSymUsterka &b) const
{
    TSymUsterka u = *this;
    u.Cisza = Cisza || b.Cisza;
    u.Gubienie = std::max(Gubienie, b.Gubienie);
    u.ZlyCrc = ZlyCrc || b.ZlyCrc;
    u.ZlyAdres = ZlyAdres || b.ZlyAdres;
    u.OpoznienieMs = OpoznienieMs + b.OpoznienieMs;
    u.Obciecie = std::max(Obciecie, b.Obciecie);
    u.Wyjatek = b.Wyjatek ? b.Wyjatek : Wyjatek;
    u.Smieci = std::max(Smieci, b.Smieci);
    return u;
}

// The start day counts as day 1, so 2000-01-01 00:00:00 gives 86400, not 0. Milliseconds are
// dropped, and times outside the 32-bit range are clamped instead of wrapping.
std::uint32_t CzasNaSekundy(const QDateTime &t)
{
    const qint64 d = Epoka.daysTo(t.date());
    const qint64 s = (d + 1) * 86400 + t.time().msecsSinceStartOfDay() / 1000;
    return static_cast<std::uint32_t>(std::clamp<qint64>(s, 0, 0xFFFFFFFFll));
}

// Day 0 and day 1 both land on 2000-01-01, so 3600 and 90000 give the same 01:00. Converting back
// yields the higher number, and only values from 86400 up survive the round trip.
QDateTime SekundyNaCzasSym(std::uint32_t s)
{
    qint64 d = s / 86400;
    if (d > 0)
        --d;
    return QDateTime(Epoka.addDays(d), QTime(0, 0).addSecs(static_cast<int>(s % 86400)));
}

// Starts from 0 with no final inversion, so a block of zeros has check word 0 and an erased record
// of 32 zero bytes still verifies.
std::uint16_t SymCrcXmodem(const std::uint8_t *data, int length)
{
    std::uint16_t crc = 0;
    for (int i = 0; i < length; ++i)
        crc = static_cast<std::uint16_t>(Xmodem[(data[i] ^ (crc >> 8)) & 0xFF] ^ (crc << 8));
    return crc;
}

TSymKonfig TSymKonfig::Demo()
{
    TSymKonfig k;

    TSymLiniaKonfig a;
    a.Nazwa = QStringLiteral("A");
    a.TcpPort = 2101;
    a.CzasOdpowiedziMs = 3;
    {
        TSymZasilaczKonfig z; // general-purpose supply with a current panel, both rings wrapped
        z.Adres = 1;
        z.Rodzina = TSymRodzina::GARNET;
        z.WersjaPS = 23;
        z.WersjaLCD = 14;
        z.KlasaU = 1;
        z.PradZnam = 500;
        z.RejZapisane = 9000;
        z.ZdarzZapisane = 3100;
        z.KorektaSek = 37;
        z.Siec = TSymSiec::Cykl;
        z.Opis = QStringLiteral("GARNET 27.6V/5A with panel");
        a.Zasilacze << z;
    }
    {
        TSymZasilaczKonfig z; // fire-protection supply with output switching, rings not wrapped
        z.Adres = 2;
        z.Rodzina = TSymRodzina::EMBER;
        z.Mutacja = TSymMutacja::SterWy;
        z.WersjaPS = 20;
        z.WersjaLCD = 21;
        z.PradZnam = 300;
        z.RejZapisane = 1500;
        z.ZdarzZapisane = 420;
        z.KorektaSek = -120;
        z.TestWynik = 16;
        z.Opis = QStringLiteral("EMBER output switching 27.6V/3A with panel");
        a.Zasilacze << z;
    }
    {
        TSymZasilaczKonfig z; // second fire-protection family, panel without six-record reads
        z.Adres = 3;
        z.Rodzina = TSymRodzina::EMBERa;
        z.WersjaPS = 16;
        z.WersjaLCD = 12;
        z.PradZnam = 500;
        z.Odczyt3x = false;
        // Wrapped once: 333 slots hold newer records than the rest, and the next write goes to
        // slot 333.
        z.RejZapisane = 6144 + 333;
        z.ZdarzZapisane = 2048;
        z.Opis = QStringLiteral("EMBERa 27.6V/5A with panel, two-record reads only");
        a.Zasilacze << z;
    }
    k.Linie << a;

    TSymLiniaKonfig b;
    b.Nazwa = QStringLiteral("B");
    b.TcpPort = 2102;
    b.CzasOdpowiedziMs = 3;
    {
        TSymZasilaczKonfig z; // no panel: the window falls back to the supply block alone
        z.Adres = 1;
        z.Rodzina = TSymRodzina::GARNET;
        z.WersjaPS = 18;
        z.Panel = false;
        z.KlasaU = 0;
        z.PradZnam = 200;
        z.HistoriaPs = 12;
        z.Opis = QStringLiteral("GARNET 13.8V/2A without panel");
        b.Zasilacze << z;
    }
    {
        TSymZasilaczKonfig z;
        z.Adres = 4;
        z.Rodzina = TSymRodzina::QUILL;
        z.WersjaPS = 11;
        z.Panel = false;
        z.PradZnam = 250;
        z.Opis = QStringLiteral("QUILL without panel");
        b.Zasilacze << z;
    }
    {
        TSymZasilaczKonfig z;
        z.Adres = 5;
        z.Rodzina = TSymRodzina::TAVOR;
        z.Mutacja = TSymMutacja::V48;
        z.WersjaPS = 12;
        z.WersjaLCD = 15;
        z.PradZnam = 200;
        z.RejZapisane = 700;
        z.ZdarzZapisane = 90;
        z.Opis = QStringLiteral("TAVOR 48V with panel");
        b.Zasilacze << z;
    }
    {
        TSymZasilaczKonfig z;
        z.Adres = 6;
        z.Rodzina = TSymRodzina::BRISK;
        z.WersjaPS = 10;
        z.Panel = false;
        z.PradZnam = 150;
        z.Siec = TSymSiec::Brak;
        z.Opis = QStringLiteral("BRISK 13.8V/1.5A without panel, running on battery");
        b.Zasilacze << z;
    }
    k.Linie << b;

    TSymLiniaKonfig c;
    c.Nazwa = QStringLiteral("C");
    c.Pty = true;
    c.Baud = 19200;
    c.BityZnaku = 11;
    c.CzasOdpowiedziMs = 3;
    {
        TSymZasilaczKonfig z;
        z.Adres = 1;
        z.Rodzina = TSymRodzina::EMBER;
        z.Mutacja = TSymMutacja::V48;
        z.WersjaPS = 21;
        z.WersjaLCD = 20;
        z.PradZnam = 250;
        z.RejZapisane = 6144 * 3 + 17;
        // One short of a full ring of 2048, so the last slot is still empty.
        z.ZdarzZapisane = 2047;
        z.Opis = QStringLiteral("EMBER 48V with panel");
        c.Zasilacze << z;
    }
    {
        TSymZasilaczKonfig z; // old general-purpose firmware: 18-register LCD block
        z.Adres = 2;
        z.Rodzina = TSymRodzina::GARNET;
        z.Mutacja = TSymMutacja::SterWy;
        z.WersjaPS = 15;
        z.WersjaLCD = 10;
        z.KlasaU = 1;
        z.PradZnam = 1000;
        z.RejZapisane = 200;
        z.ZdarzZapisane = 35;
        z.Opis = QStringLiteral("GARNET output switching 27.6V/10A, firmware 1.5, panel");
        c.Zasilacze << z;
    }
    k.Linie << c;
    return k;
}
