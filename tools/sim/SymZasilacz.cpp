/*
 * Models one power supply over time and answers Modbus RTU frames from that model. Krok splits
 * elapsed time into steps for KrokJeden, which updates mains, load, battery, alarms, test and
 * formatting and may write records. Probka takes the snapshot from which registers, live ring
 * records and new history entries are encoded. Obsluz picks a handler by function code; requests
 * never move the clock, so Krok has to run first for a reply to show the current moment. The
 * constructor fills the rings and the short history with generated past data.
 */
#include "SymZasilacz.h"

#include "Crc16.h"

#include <QDate>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Okres = 300.0; // registration interval

// Ring records are little-endian, while register replies and the supply-side history are
// big-endian. These helpers write in place, so the array must already have its full length.
void Le16(QByteArray &b, int o, std::uint16_t v)
{
    b[o] = static_cast<char>(v & 0xFF);
    b[o + 1] = static_cast<char>(v >> 8);
}
void Le32(QByteArray &b, int o, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[o + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Be16(QByteArray &b, int o, std::uint16_t v)
{
    b[o] = static_cast<char>(v >> 8);
    b[o + 1] = static_cast<char>(v & 0xFF);
}
// The casts to unsigned come first because char may be signed, and a byte of 0x80 or more would
// otherwise fill the upper bits with ones.
std::uint16_t SlowoBe(const QByteArray &b, int o)
{
    return static_cast<std::uint16_t>((static_cast<std::uint8_t>(b[o]) << 8) | static_cast<std::uint8_t>(b[o + 1]));
}
std::int16_t S16(double v)
{
    return static_cast<std::int16_t>(std::clamp(std::lround(v), -32768l, 32767l));
}
std::uint16_t U16(double v)
{
    return static_cast<std::uint16_t>(std::clamp(std::lround(v), 0l, 65535l));
}
// A lower max keeps the codes above it free for special meanings, such as 255 in the record's byte
// 28.
std::uint8_t U8(double v, long max = 255)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0l, max));
}
// Current code of the QUILL history bytes, inverse of the window's decoding.
std::uint8_t KodPradu(double a)
{
    if (a < 0)
        return 127;
    if (a <= 0.2)
        return U8(a / 0.002, 100);
    // Steps of 10 mA from here, against 2 mA below, shifted by 80 to follow on from code 100: 0.3
    // A gives 30 + 80 = 110. The lower clamp of 101 keeps a value just above 0.2 A off the
    // previous scale.
    if (a <= 0.45)
        return static_cast<std::uint8_t>(std::clamp(std::lround(a / 0.01) + 80, 101l, 125l));
    return 126;
}

} // namespace

// Builds sums in Sr together with running minima and maxima. KrokJeden divides the sums by N when
// it writes the record, so Sr is not an average until then. Alarm bits accumulate, while output
// states are those of the last sample.
void TSymZasilacz::TAgregat::Dodaj(const TZapis &z)
{
    // The first sample seeds the extremes and is added to zeroed sums below. A field left out of
    // this zeroing but present in the loop would be counted twice.
    if (N == 0) {
        Sr = Min = Max = z;
        Sr.Uaku = Sr.Iaku = Sr.Uaux = Sr.Uaux2 = Sr.Iaux = Sr.Uac = Sr.Taku = Sr.Tpsu = Sr.Ucnv = 0;
    }
    auto acc = [&](double TZapis::*f) {
        Sr.*f += z.*f;
        Min.*f = std::min(Min.*f, z.*f);
        Max.*f = std::max(Max.*f, z.*f);
    };
    for (auto f : {&TZapis::Uaku, &TZapis::Iaku, &TZapis::Uaux, &TZapis::Uaux2, &TZapis::Iaux, &TZapis::Uac,
                   &TZapis::Taku, &TZapis::Tpsu, &TZapis::Ucnv})
        acc(f);
    Sr.Alarm |= z.Alarm;
    Sr.WeWy = z.WeWy;
    ++N;
}

// Sets up in dependency order: the voltage class before Unom() is used, the clock and rings before
// the histories are generated. The address is mixed into the seed so that supplies with a common
// seed get different random sequences.
TSymZasilacz::TSymZasilacz(const TSymZasilaczKonfig &k, double sek, std::uint32_t ziarno)
    : FK(k), FLos(ziarno ^ (static_cast<std::uint32_t>(k.Adres) * 2654435761u)), FSek(sek), FStartSek(sek)
{
    // A configured class is taken first, then overridden by variant and family below. A 48 V
    // variant left at -1 starts as 1 and becomes 2, unless Ogarnet() or QUILL brings it back to 1.
    if (FK.KlasaU >= 0 && FK.KlasaU <= 2)
        FKlasa = FK.KlasaU;
    else
        FKlasa = FK.Rodzina == TSymRodzina::BRISK ? 0 : 1;
    if (FK.Mutacja == TSymMutacja::V48)
        FKlasa = 2;
    if (Ogarnet() && FKlasa > 1)
        FKlasa = 1;
    if (FK.Rodzina == TSymRodzina::QUILL)
        FKlasa = 1;
    FFormatWynik = 0;
    FIaux = FK.PradZnam / 100.0 * 0.35;
    // Set directly, so the first KrokJeden finds no change and logs no mains event.
    FSiec = FK.Siec != TSymSiec::Brak;
    FSoc = FSiec ? 0.97 : 0.75;
    FUaku = FSiec ? Unom() - 0.05 : Unom() * 0.9;
    FRej = QByteArray(RejIlosc * 32, '\0');
    FZdarz = QByteArray(ZdarzIlosc * 32, '\0');
    GenerujHistorie();
    // The first live record belongs to the next boundary strictly after now, because the generated
    // ring already ends at the current one: 1000 gives 1200, and 1200 gives 1500.
    FNastRej = (std::floor(FSek / Okres) + 1) * Okres;
    KrokJeden(0.0);
}

double TSymZasilacz::Unom() const
{
    return FKlasa == 0 ? 13.8 : FKlasa == 1 ? 27.6 : 54.0;
}

int TSymZasilacz::IloscRejPS() const
{
    return Ogarnet() ? 19 : 32;
}

int TSymZasilacz::IloscRejLCD() const
{
    if (!FK.Panel)
        return 0;
    return (Ogarnet() && FK.WersjaPS < 20) ? 18 : 19;
}

std::uint16_t TSymZasilacz::SlowoId() const
{
    // Version in the low byte, family from bit 8, variant from bit 12: EMBER, output switching,
    // version 20 gives 0x1114.
    return static_cast<std::uint16_t>(FK.WersjaPS | (static_cast<unsigned>(FK.Rodzina) << 8)
                                      | (static_cast<unsigned>(FK.Mutacja) << 12));
}

std::uint16_t TSymZasilacz::Prad() const
{
    // The class flag shares the word with the current, which leaves 12 bits for it here and 10
    // below, at most 1023 or 10.23 A. A 5 A supply at 27.6 V gives 0x21F4 in this branch.
    if (Ogarnet())
        return static_cast<std::uint16_t>((FK.PradZnam & 0x0FFF) | (FKlasa == 1 ? 0x2000 : 0));
    return static_cast<std::uint16_t>((FK.PradZnam & 0x03FF) | (FKlasa == 2 ? 0x8000 : 0));
}

// ---- live values -------------------------------------------------------------------------

void TSymZasilacz::Krok(double sek)
{
    if (sek <= FSek)
        return;
    double dt = sek - FSek;
    // a long jump (time speed-up) is taken in at most a few thousand steps
    const double krok = std::max(1.0, dt / 4000.0);
    // Ten seconds become ten steps, a whole day 4000 steps of 21.6 s. The small threshold ends the
    // loop when only rounding error is left.
    while (dt > 1e-9) {
        const double d = std::min(krok, dt);
        FSek += d;
        dt -= d;
        KrokJeden(d);
    }
}

// The order matters: the battery branch needs this step's mains state and load, the low-battery
// check needs the new voltage, and the sample is taken last so that it sees all of them. A dt of 0
// refreshes the values without drawing noise or adding a sample.
void TSymZasilacz::KrokJeden(double dt)
{
    const double inom = FK.PradZnam / 100.0;
    const double t = FSek;

    // mains
    bool siec = FSiec;
    if (FK.Siec == TSymSiec::Cykl && FK.SiecOkresS > 0) {
        // With the defaults of 600 and 120 s the mains is present for the first 480 s of a cycle
        // and gone for the last 120 s.
        const double faza = std::fmod(t - FStartSek, static_cast<double>(FK.SiecOkresS));
        siec = faza < FK.SiecOkresS - FK.SiecBrakS;
    } else {
        siec = FK.Siec == TSymSiec::Jest;
    }
    // Only a change is logged. FSiec is set before the event, so its record already shows the new
    // mains state, while the battery and load values are still the previous ones.
    if (siec != FSiec) {
        FSiec = siec;
        ZapiszZdarzenie(siec ? 71 : 1);
    }

    // load on the AUX outputs drifts slowly around a third of the rating
    if (!FBezpAux) {
        std::normal_distribution<double> szum(0.0, 0.01 * inom);
        // For a 5 A supply the load moves between about 1.35 and 2.15 A before noise.
        FIaux = inom * (0.35 + 0.05 * std::sin(t / 311.0) + 0.03 * std::sin(t / 47.0)) + (dt > 0 ? szum(FLos) : 0.0);
        FIaux = std::max(0.0, FIaux);
    } else {
        FIaux = 0;
    }

    // battery
    const bool test = FTestDo >= 0;
    const double pojemnosc = std::max(0.1, inom * 0.35) * 2400.0; // ampere-seconds: ~40 min on battery
    if (FBezpAku) {
        FIaku = 0;
        FUaku = 0.4;
    } else if (FSiec && !test) {
        // Charging current falls with the square root of the missing charge, to a trickle of 10
        // mA: at FSoc 0.97 and a 5 A rating it is 0.173 + 0.01 A. Only 90 % of it counts as stored
        // charge.
        const double imax = 0.2 * inom;
        FIaku = FSoc < 0.999 ? imax * std::sqrt(1.0 - FSoc) + 0.01 : 0.01;
        FSoc = std::min(1.0, FSoc + FIaku * dt / pojemnosc * 0.9);
        FUaku = Unom() - 0.08 * Unom() * (1.0 - FSoc) - 0.02;
    } else {
        // During a test with mains present only the test load of 0.6 of the rating drains the
        // battery; if the mains fails meanwhile, the output load is added.
        const double pobor = (FSiec ? 0.0 : FIaux) + (test ? 0.6 * inom : 0.0);
        FIaku = -pobor;
        FSoc = std::max(0.02, FSoc - pobor * dt / pojemnosc);
        // Voltage depends on charge and sags under load, with the sag scaled to the voltage class.
        // For 27.6 V, FSoc 0.97 and 1.75 A this gives 25.56 - 0.07 = 25.49 V.
        FUaku = Unom() * (0.80 + 0.13 * FSoc) - 0.02 * pobor * Unom() / 13.8;
    }

    FTaku = 23.0 + 2.5 * std::sin(t / 5400.0) + (FIaku > 0 ? 2.0 * FIaku / std::max(0.1, 0.2 * inom) : 0.0);
    FTpsu = 31.0 + 9.0 * FIaux / std::max(0.1, inom) + 1.5 * std::sin(t / 900.0);
    FUac = FSiec ? 229.0 + 4.0 * std::sin(t / 137.0) + 1.5 * std::sin(t / 13.0) : 0.0;

    // low battery: raised below 84 % of the float voltage, cleared with hysteresis
    const double lb = Unom() * 0.84;
    const bool naAku = !FSiec || test;
    // A 27.6 V supply raises the alarm below 23.18 V and clears it above 24.29 V. It can only be
    // raised while the battery carries load, but it clears in any state, and clearing writes no
    // event.
    if (!FLbAlarm && naAku && !FBezpAku && FUaku < lb) {
        FLbAlarm = true;
        ZapiszZdarzenie(10);
    } else if (FLbAlarm && (FUaku > lb + 0.04 * Unom() || FBezpAku)) {
        FLbAlarm = false;
    }

    // battery test
    if (test && t >= FTestDo) {
        // A negative FTestDo means no test is running. The outcome stays in FAlarmTestu, and so in
        // Alarmy(), until the next test starts.
        FTestDo = -1;
        FAlarmTestu = FK.TestWynik >= 0 && FK.TestWynik < 32 ? (1u << FK.TestWynik) : 0;
        std::uint8_t kod;
        if (Ogarnet()) {
            kod = FAlarmTestu ? 5 : 74;
        } else {
            kod = 75;
            const std::pair<int, std::uint8_t> kody[] = {{0, 5}, {16, 18}, {7, 53}, {1, 3}, {18, 16}, {23, 17}, {27, 52}};
            for (auto [bit, k] : kody)
                if (FAlarmTestu & (1u << bit)) {
                    kod = k;
                    break;
                }
        }
        ZapiszZdarzenie(kod);
    }

    // FLASH formatting
    if (FFormatOd >= 0 && t - FFormatOd >= FK.FormatCzasS + std::clamp(FK.FormatCzasS, 0.2, 2.0)) {
        // "complete" stays readable for a moment, then the panel is idle with its result
        FFormatOd = -1;
        // With a formatting time of 8 s, completion shows from 8 to 10 s and then the panel goes
        // idle. The extra time is that same duration clamped to between 0.2 and 2 s.
        FFormatWynik = FFormatWynikAkt;
        // Registration stood still during formatting, so the next boundary has to be found afresh;
        // otherwise a record with a past time could follow at once.
        FNastRej = (std::floor(FSek / Okres) + 1) * Okres;
    }

    // Nothing is collected without a panel or during formatting. Each step weighs the same in the
    // average, whatever its length.
    if (dt > 0 && FK.Panel && FFormatOd < 0) {
        FAgr.Dodaj(Probka());
        if (FSek >= FNastRej) {
            const auto sek = static_cast<std::uint32_t>(FNastRej);
            ZapiszRej(sek, Rekord(sek, 0, FAgr.N ? [&] {
                TZapis s = FAgr.Sr;
                for (auto f : {&TZapis::Uaku, &TZapis::Iaku, &TZapis::Uaux, &TZapis::Uaux2, &TZapis::Iaux,
                               &TZapis::Uac, &TZapis::Taku, &TZapis::Tpsu, &TZapis::Ucnv})
                    s.*f /= FAgr.N;
                return s;
            }() : Probka(), FAgr.Min, FAgr.Max));
            FAgr = TAgregat();
            FNastRej += Okres;
            // A step that passes several boundaries yields one record and then skips ahead: from
            // 1200 with the clock at 1890, the next one is 2100.
            if (FNastRej <= FSek)
                FNastRej = (std::floor(FSek / Okres) + 1) * Okres;
        }
    }
}

bool TSymZasilacz::WejLB() const
{
    return FLbAlarm;
}

bool TSymZasilacz::ZakazTestu() const
{
    // The same condition refuses StartTestu and sets bit 6 of register 6, so the master can see
    // beforehand whether a test would be accepted.
    return !FSiec || FBezpAku || FTestDo >= 0;
}

std::uint32_t TSymZasilacz::Alarmy() const
{
    std::uint32_t a = FAlarmTestu;
    const double inom = FK.PradZnam / 100.0;
    if (FBezpAku)
        a |= 1u << 1;
    if (FBezpAux)
        a |= 1u << 2;
    if (FIaux > inom * 1.05)
        a |= 1u << 3;
    if (!FSiec)
        a |= 1u << 4;
    if (FLbAlarm)
        a |= 1u << 10;
    if (!Ogarnet()) {
        if (FBezpAux2)
            a |= 1u << 19;
        if (FTaku > 50)
            a |= 1u << 24;
    }
    return a;
}

bool TSymZasilacz::WyjEPS() const
{
    // In the output-switching variant the master's word decides each of the four outputs;
    // otherwise they follow the supply's own state.
    return FK.Mutacja == TSymMutacja::SterWy ? (FWySprzet & 1) : FSiec;
}
bool TSymZasilacz::WyjPSU() const
{
    // Missing mains and low battery have their own outputs, so they are masked out and do not
    // count as a supply failure.
    const std::uint32_t awarie = Alarmy() & ~((1u << 4) | (1u << 10));
    return FK.Mutacja == TSymMutacja::SterWy ? (FWySprzet & 2) : awarie == 0;
}
bool TSymZasilacz::WyjAPS() const
{
    return FK.Mutacja == TSymMutacja::SterWy ? (FWySprzet & 4) : !FLbAlarm;
}
bool TSymZasilacz::WyjEXTO() const
{
    return FK.Mutacja == TSymMutacja::SterWy ? (FWySprzet & 8) : FExto;
}

TSymZasilacz::TZapis TSymZasilacz::Probka() const
{
    TZapis z;
    z.Uaku = FUaku;
    z.Iaku = FIaku;
    // On mains the output is slightly below nominal and falls with load, 27.53 V for 27.6 V at
    // 1.75 A. On battery it follows the battery less 0.12 V, and with neither source it is 0.
    const double uwy = FBezpAku && !FSiec ? 0.0 : (FSiec ? Unom() - 0.05 - 0.01 * FIaux : FUaku - 0.12);
    z.Uaux = FBezpAux ? 0.0 : uwy;
    z.Uaux2 = FBezpAux2 ? 0.0 : uwy;
    z.Iaux = FIaux;
    z.Uac = FUac;
    z.Taku = FTaku;
    z.Tpsu = FTpsu;
    z.Ucnv = FSiec ? Unom() + 0.15 : 0.0;
    z.Alarm = Alarmy();
    z.WeWy = WeWyRekordu();
    return z;
}

std::uint8_t TSymZasilacz::WeWyRekordu() const
{
    std::uint8_t w = 0;
    if (WyjAPS())
        w |= 1;
    if (WyjPSU())
        w |= 2;
    if (WyjEPS())
        w |= 4;
    if (Ogarnet()) {
        if (WejLB())
            w |= 0x10;
        if (FSiec)
            w |= 0x20;
        if (FExti)
            w |= 0x80;
    } else {
        if (WyjEXTO())
            w |= 0x08;
        // Outputs are set while energised, their normal state: the alarm output drops on an alarm.
        if (!Alarmy())
            w |= 0x10;
        if (WejLB())
            w |= 0x20;
        if (FSiec)
            w |= 0x40;
        if (FExti)
            w |= 0x80;
    }
    return w;
}

// ---- register map ------------------------------------------------------------------------

QVector<std::uint16_t> TSymZasilacz::Rejestry() const
{
    // The panel block follows directly after the supply block, so its start depends on
    // IloscRejPS(). Registers not assigned below read as 0.
    const int ps = IloscRejPS();
    QVector<std::uint16_t> r(ps + IloscRejLCD(), 0);
    const TZapis z = Probka();
    const std::uint32_t alarm = z.Alarm;
    const bool sterWy = FK.Mutacja == TSymMutacja::SterWy;
    const bool test = FTestDo >= 0;

    std::uint32_t stan = 0;
    if (FSiec)
        stan |= 1;
    if (FIaku > 0.005)
        stan |= 2;
    if (FIaku < -0.005)
        stan |= 4;
    if (test)
        stan |= 8;
    if (WyjEXTO())
        stan |= 16;
    if (FTamper)
        stan |= 32;
    if (FFormatOd >= 0)
        stan |= 64;

    r[0] = SlowoId();
    r[1] = static_cast<std::uint16_t>(stan >> 16);
    r[2] = static_cast<std::uint16_t>(stan & 0xFFFF);
    r[3] = static_cast<std::uint16_t>(alarm >> 16);
    r[4] = static_cast<std::uint16_t>(alarm & 0xFFFF);

    std::uint16_t r5 = FTamper ? 0 : 0x2000;
    if (Ogarnet())
        r5 |= static_cast<std::uint16_t>((FK.Panel ? 8 : 3) << 8);
    else if (FK.Dostep)
        r5 |= 0x1000;
    r[5] = r5;

    std::uint16_t r6 = 0;
    if (WejLB())
        r6 |= 1 << 0;
    if (FSiec)
        r6 |= 1 << 1;
    if (test)
        r6 |= 1 << 2;
    if (FExti)
        r6 |= 1 << 3;
    if (ZakazTestu())
        r6 |= 1 << 6;
    if (!FBezpAku)
        r6 |= 1 << 7;
    if (WyjAPS())
        r6 |= 1 << 8;
    if (WyjPSU())
        r6 |= 1 << 9;
    if (WyjEPS())
        r6 |= 1 << 10;
    // Here the switch word takes bits 12 to 15, where the other branch puts the alarm output and
    // high load; those families report the word in register 7 instead.
    if (Ogarnet() && sterWy) {
        r6 |= static_cast<std::uint16_t>((FWySprzet & 0xF) << 12);
    } else {
        if (!sterWy && WyjEXTO())
            r6 |= 1 << 11;
        // Energised (set) while no alarm is present, like EPS, PSU and APS.
        if (!alarm)
            r6 |= 1 << 12;
        if (FIaux > 0.8 * FK.PradZnam / 100.0)
            r6 |= 1 << 15;
    }
    r[6] = r6;
    if (!Ogarnet() && sterWy)
        r[7] = FWySprzet & 0xF;

    const std::uint16_t dz[8] = {1012, 998, 1003, 1000, 995, 1007, 1001, 999};
    if (Ogarnet()) {
        r[8] = U16(z.Ucnv * 100);
        r[9] = U16(z.Uaku * 100);
        r[10] = U16(z.Uaux * 100);
        r[11] = U16(z.Iaux * 100);
        r[12] = dz[0];
        r[13] = dz[1];
        r[14] = dz[3];
        r[15] = dz[4];
        r[16] = Prad();
        r[17] = 0x0001 | 0x0004; // test enabled, battery configured
        r[18] = 0;
    } else if (FK.Rodzina == TSymRodzina::QUILL) {
        r[8] = U16(z.Ucnv * 100);
        r[9] = U16(z.Uaku * 100);
        r[10] = U16(z.Uaux * 100);
        r[11] = U16(z.Iaux * 100);
        r[12] = U16(z.Iaux * 1000);
        r[13] = U16(std::max(0.0, FIaku) * 100);
        r[14] = U16(std::max(0.0, FIaku) * 1000);
        r[15] = static_cast<std::uint16_t>(S16(z.Taku));
        r[16] = FBezpAku ? 65535 : U16(34 + (FAlarmTestu ? 120 : 0));
        r[17] = FBezpAku ? 65535 : 37;
        for (int i = 0; i < 7; ++i)
            r[18 + i] = dz[i];
        r[26] = 30;
        r[27] = 31;
        r[28] = Prad();
        r[29] = FBuzzer ? 0x0008 : 0;
    } else {
        r[8] = FK.Rodzina == TSymRodzina::EMBER ? U16(z.Ucnv * 100) : static_cast<std::uint16_t>(S16(z.Tpsu));
        r[9] = U16(z.Uaku * 100);
        r[10] = U16(z.Uaux * 100);
        r[11] = U16(z.Iaux * 100);
        r[12] = U16(z.Uaux2 * 100);
        r[13] = U16(z.Uaux * 100);
        // The sign is dropped here; the charging and discharging bits of the state word tell the
        // direction.
        r[14] = U16(std::fabs(FIaku) * 100);
        r[15] = static_cast<std::uint16_t>(S16(z.Taku));
        r[16] = FBezpAku ? 9999 : U16((FAlarmTestu & (1u << 16) ? 0.85 : 0.12) * 100);
        r[17] = U16(z.Uac * 10);
        const int pozycje[8] = {18, 19, 23, 20, 21, 22, 24, 27}; // Dz element i sits in register pozycje[i]
        for (int i = 0; i < 8; ++i)
            r[pozycje[i]] = dz[i];
        r[28] = Prad();
        r[29] = FBuzzer ? 0x0008 : 0;
    }

    if (FK.Panel) {
        const int L = ps;
        // Keeps the two's complement of a negative correction: -120 becomes 0xFFFF and 0xFF88.
        const auto kor = static_cast<std::uint32_t>(FK.KorektaSek);
        r[L + 0] = static_cast<std::uint16_t>(kor >> 16);
        r[L + 1] = static_cast<std::uint16_t>(kor & 0xFFFF);
        const QDateTime zegar = SekundyNaCzasSym(static_cast<std::uint32_t>(static_cast<std::int64_t>(FSek) + FK.KorektaSek));
        r[L + 2] = static_cast<std::uint16_t>(zegar.time().second());
        r[L + 3] = static_cast<std::uint16_t>(zegar.time().minute());
        r[L + 4] = static_cast<std::uint16_t>(zegar.time().hour());
        r[L + 5] = static_cast<std::uint16_t>(zegar.date().day());
        r[L + 6] = static_cast<std::uint16_t>(zegar.date().month());
        r[L + 7] = static_cast<std::uint16_t>(zegar.date().year() - 2000);
        r[L + 8] = static_cast<std::uint16_t>(NajnowszyRej());
        r[L + 9] = static_cast<std::uint16_t>(NajnowszyZdarz());
        if (FFormatOd >= 0) {
            // Progress runs from 1 to 1023 and 1024 means complete, so 4 s into 8 s reads 512.
            const double u = FSek - FFormatOd;
            r[L + 15] = u >= FK.FormatCzasS ? 1024
                                            : static_cast<std::uint16_t>(std::clamp(1.0 + u / FK.FormatCzasS * 1022.0, 1.0, 1023.0));
        }
        // The result appears together with 1024; before that the register holds the 0 set by
        // StartFormatu.
        r[L + 17] = static_cast<std::uint16_t>(FFormatOd >= 0 && FSek - FFormatOd >= FK.FormatCzasS ? FFormatWynikAkt : FFormatWynik);
        if (IloscRejLCD() >= 19)
            r[L + 18] = FK.WersjaLCD;
    }
    return r;
}

// ---- records -----------------------------------------------------------------------------

std::uint8_t TSymZasilacz::KodDc(double v) const
{
    // Values of a 54 V supply are halved to fit the byte: 54 V is stored as 27 V.
    if (FKlasa == 2 && !Ogarnet())
        v /= 2.0;
    const double t = v * 10.0; // 0.1 V
    // Fine steps of 0.1 V shifted by 80, so 27.6 V gives 276 - 80 = 196. Lower voltages use 0.5 V
    // steps in codes 0 to 19, so 5 V gives 10.
    if (t >= 99.5)
        return static_cast<std::uint8_t>(std::clamp(std::lround(t) - 80, 20l, 255l));
    return static_cast<std::uint8_t>(std::clamp(std::lround(t / 5.0), 0l, 19l));
}

// The same two-range scheme in volts: 229 V gives 149, and below 99.5 V one code covers 5 V. Code
// 255 is never produced.
std::uint8_t TSymZasilacz::KodAc(double v)
{
    if (v >= 99.5)
        return static_cast<std::uint8_t>(std::clamp(std::lround(v) - 80, 20l, 254l));
    return static_cast<std::uint8_t>(std::clamp(std::lround(v / 5.0), 0l, 19l));
}

QByteArray TSymZasilacz::Rekord(std::uint32_t sek, std::uint8_t typ, const TZapis &sr, const TZapis &mn,
                                const TZapis &mx) const
{
    // Time, type and output byte are common; the rest depends on the family. Type 0 marks a
    // registration record, other values are event codes, and events pass one sample as mean,
    // minimum and maximum.
    QByteArray b(32, '\0');
    Le32(b, 0, sek);
    b[4] = static_cast<char>(typ);
    b[5] = static_cast<char>(sr.WeWy);
    if (Ogarnet()) {
        Le16(b, 10, static_cast<std::uint16_t>(sr.Alarm & 0xFFFF));
        Le16(b, 12, static_cast<std::uint16_t>(S16(sr.Uaux * 100)));
        Le16(b, 14, static_cast<std::uint16_t>(S16(mn.Uaux * 100)));
        Le16(b, 16, static_cast<std::uint16_t>(S16(mx.Uaux * 100)));
        Le16(b, 18, static_cast<std::uint16_t>(S16(sr.Iaux * 100)));
        Le16(b, 20, static_cast<std::uint16_t>(S16(mn.Iaux * 100)));
        Le16(b, 22, static_cast<std::uint16_t>(S16(mx.Iaux * 100)));
        Le16(b, 24, static_cast<std::uint16_t>(S16(sr.Ucnv * 100)));
        Le16(b, 26, static_cast<std::uint16_t>(S16(sr.Uaku * 100)));
    } else {
        Le32(b, 6, sr.Alarm);
        b[10] = static_cast<char>(KodAc(sr.Uac));
        b[11] = static_cast<char>(KodAc(mn.Uac));
        b[12] = static_cast<char>(KodAc(mx.Uac));
        b[13] = static_cast<char>(KodDc(sr.Uaux));
        b[14] = static_cast<char>(KodDc(mn.Uaux));
        b[15] = static_cast<char>(KodDc(mx.Uaux));
        b[16] = static_cast<char>(KodDc(sr.Uaux2));
        b[17] = static_cast<char>(KodDc(mn.Uaux2));
        b[18] = static_cast<char>(KodDc(mx.Uaux2));
        b[19] = static_cast<char>(U8(sr.Iaux * 10));
        b[20] = static_cast<char>(U8(mn.Iaux * 10));
        b[21] = static_cast<char>(U8(mx.Iaux * 10));
        b[22] = static_cast<char>(KodDc(sr.Uaku));
        b[23] = static_cast<char>(KodDc(mn.Uaku));
        b[24] = static_cast<char>(KodDc(mx.Uaku));
        b[25] = static_cast<char>(U8(sr.Taku + 100));
        b[26] = static_cast<char>(U8(mn.Taku + 100));
        // 255 marks a blown battery fuse, so other values stop at 254.
        b[27] = static_cast<char>(U8(mx.Taku + 100));
        b[28] = static_cast<char>(FBezpAku ? 255 : U8(((sr.Alarm & (1u << 16)) ? 0.85 : 0.12) * 100, 254));
        b[29] = static_cast<char>(FK.Rodzina == TSymRodzina::EMBERa ? U8(sr.Tpsu + 100) : KodDc(sr.Ucnv));
    }
    // The check word covers the 30 bytes before it and has to be computed last.
    Le16(b, 30, SymCrcXmodem(reinterpret_cast<const std::uint8_t *>(b.constData()), 30));
    return b;
}

void TSymZasilacz::ZapiszRej(std::uint32_t, const QByteArray &r)
{
    // The counter runs on past the ring size and the slot is its remainder: with 6477 records
    // written, the next goes to slot 333.
    const int idx = FRejLicznik % RejIlosc;
    FRej.replace(idx * 32, 32, r);
    ++FRejLicznik;
}

void TSymZasilacz::ZapiszZdarzenie(std::uint8_t kod)
{
    const TZapis z = Probka();
    const auto sek = static_cast<std::uint32_t>(FSek);
    // The ring needs a panel that is not formatting, but the supply's own history below records
    // the event either way, newest first.
    if (FK.Panel && FFormatOd < 0) {
        const int idx = FZdarzLicznik % ZdarzIlosc;
        FZdarz.replace(idx * 32, 32, Rekord(sek, kod, z, z, z));
        ++FZdarzLicznik;
    }
    THist h;
    h.Sek = FSek;
    h.Kod = kod;
    h.Z = z;
    FHist.prepend(h);
    if (FHist.size() > HistIlosc)
        FHist.resize(HistIlosc);
}

// Histories as if the supply had been running for weeks (registration) and months (events):
// times rise along the ring, with now and then a gap where the panel was off.
void TSymZasilacz::GenerujHistorie()
{
    std::uniform_real_distribution<double> u01(0.0, 1.0);
    const double inom = FK.PradZnam / 100.0;

    auto probka = [&](bool siec, double soc, double t) {
        TZapis z;
        z.Uac = siec ? 229.0 + 5.0 * std::sin(t / 5000.0) : 0.0;
        z.Iaux = inom * (0.35 + 0.05 * std::sin(t / 7000.0));
        z.Uaku = siec ? Unom() - 0.08 * Unom() * (1.0 - soc) - 0.02 : Unom() * (0.80 + 0.13 * soc);
        z.Iaku = siec ? 0.2 * inom * std::sqrt(std::max(0.0, 1.0 - soc)) : -z.Iaux;
        z.Uaux = siec ? Unom() - 0.05 - 0.01 * z.Iaux : z.Uaku - 0.12;
        z.Uaux2 = z.Uaux;
        z.Taku = 22.0 + 3.0 * std::sin(t / 43200.0);
        z.Tpsu = 31.0 + 9.0 * z.Iaux / std::max(0.1, inom);
        z.Ucnv = siec ? Unom() + 0.15 : 0.0;
        std::uint8_t w = 0x07; // outputs on
        if (Ogarnet())
            w |= siec ? 0x20 : 0;
        else
            w |= siec ? 0x40 | 0x10 : 0; // AC in, and the alarm output energised while no alarm
        z.WeWy = w;
        z.Alarm = siec ? 0 : (1u << 4);
        return z;
    };

    if (FK.Panel) {
        // registration ring
        const int n = std::clamp(FK.RejZapisane, 0, RejIlosc);
        // Starting short by n lets the writes below end at the configured total: 9000 starts at
        // 2856, and the newest record lands in slot 2855.
        FRejLicznik = std::max(0, FK.RejZapisane) - n;
        QVector<double> czasy(n);
        double t = std::floor(FSek / Okres) * Okres;
        for (int i = n - 1; i >= 0; --i) {
            czasy[i] = t;
            t -= Okres;
            if (u01(FLos) < 1.0 / 500.0)
                t -= std::floor(600.0 + u01(FLos) * 7200.0); // the panel was off for a while
        }
        bool siec = true;
        double soc = 1.0;
        for (int i = 0; i < n; ++i) {
            if (siec && u01(FLos) < 1.0 / 300.0)
                siec = false;
            else if (!siec && u01(FLos) < 0.12)
                siec = true;
            soc = siec ? std::min(1.0, soc + 0.05) : std::max(0.05, soc - 0.09);
            TZapis sr = probka(siec, soc, czasy[i]);
            TZapis mn = sr, mx = sr;
            // Only fields whose extremes Rekord stores get a spread, of 1 to 2 % each way.
            for (auto f : {&TZapis::Uaku, &TZapis::Uaux, &TZapis::Uaux2, &TZapis::Iaux, &TZapis::Uac, &TZapis::Taku}) {
                mn.*f = sr.*f * (1.0 - 0.01 - 0.01 * u01(FLos));
                mx.*f = sr.*f * (1.0 + 0.01 + 0.01 * u01(FLos));
            }
            const auto s = static_cast<std::uint32_t>(czasy[i]);
            ZapiszRej(s, Rekord(s, 0, sr, mn, mx));
        }
    }

    // events: pairs of a fault and its end, test starts and results, the odd output switch
    const int m = FK.Panel ? std::clamp(FK.ZdarzZapisane, 0, ZdarzIlosc) : 0;
    // One timeline feeds both stores: the ring takes its last m entries and the short history its
    // last HistoriaPs.
    const int ile = std::max(m, FK.HistoriaPs);
    QVector<double> czasy(ile);
    {
        double t = FSek - 600.0 - std::floor(u01(FLos) * 3000.0);
        for (int i = ile - 1; i >= 0; --i) {
            czasy[i] = std::floor(t);
            t -= 600.0 + u01(FLos) * 4.0 * 3600.0;
            // The gap is subtracted after entry i got its time, so it sets entry i - 1 and older
            // ones apart. With 2048 entries and 22 in the history, that is index 2026.
            if (i == ile - FK.HistoriaPs + 1)
                t -= 600.0 * 3600.0; // the oldest supply-side entry lies beyond 540 hours
        }
    }
    QVector<THist> zd;
    zd.reserve(ile);
    bool siec = true;
    int otwarte = 0; // pending end code
    for (int i = 0; i < ile; ++i) {
        std::uint8_t kod;
        bool siecTeraz = siec;
        // A fault is followed by its end code in the next entry. Only 71 brings the mains back, so
        // an outage spans one entry.
        if (otwarte) {
            kod = static_cast<std::uint8_t>(otwarte);
            if (kod == 71)
                siecTeraz = true;
            otwarte = 0;
        } else {
            const double x = u01(FLos);
            // The limits are cumulative: 45 % mains failures, 20 % tests, 10 % fuse, 10 %
            // enclosure. Where the output switch is excluded, its 8 % falls to code 70.
            if (x < 0.45) {
                kod = 1;
                siecTeraz = false;
                otwarte = 71;
            } else if (x < 0.65) {
                kod = Ogarnet() ? 75 : 80;
                otwarte = Ogarnet() ? 74 : 75;
            } else if (x < 0.75) {
                kod = 2;
                otwarte = 72;
            } else if (x < 0.85) {
                kod = Ogarnet() ? 13 : 21;
                otwarte = Ogarnet() ? 76 : 81;
            } else if (x < 0.93 && !Ogarnet()) {
                kod = 78;
                otwarte = 79;
            } else {
                kod = 70;
            }
        }
        siec = siecTeraz;
        THist h;
        h.Sek = czasy[i];
        h.Kod = kod;
        h.Z = probka(siec, siec ? 1.0 : 0.7, czasy[i]);
        if (kod == 2 || kod == 32)
            h.Z.Alarm |= 1u << 2;
        zd << h;
    }
    FZdarzLicznik = std::max(0, FK.ZdarzZapisane) - m;
    for (int i = ile - m; i < ile; ++i) {
        const THist &h = zd[i];
        const auto s = static_cast<std::uint32_t>(h.Sek);
        const int idx = FZdarzLicznik % ZdarzIlosc;
        FZdarz.replace(idx * 32, 32, Rekord(s, h.Kod, h.Z, h.Z, h.Z));
        ++FZdarzLicznik;
    }
    FHist.clear();
    for (int i = ile - 1; i >= 0 && FHist.size() < FK.HistoriaPs; --i)
        FHist << zd[i];
}

QByteArray TSymZasilacz::HistoriaPs() const
{
    QByteArray b(HistIlosc * 8, '\0');
    for (int i = 0; i < FHist.size() && i < HistIlosc; ++i) {
        const THist &h = FHist[i];
        const int o = i * 8;
        const double minuty = std::max(0.0, (FSek - h.Sek) / 60.0);
        // Age in whole minutes. Anything over 540 hours, 32400 minutes, becomes 0x7FFF, which
        // leaves bit 15 free for the start-up marker.
        std::uint16_t czas = minuty > 540.0 * 60.0 ? 0x7FFF : static_cast<std::uint16_t>(minuty);
        if (h.Kod == 70)
            czas |= 0x8000; // the start-up entry carries the marker
        Be16(b, o, czas);
        Be16(b, o + 2, static_cast<std::uint16_t>(h.Z.Alarm & 0xFFFF));
        if (Ogarnet()) {
            Be16(b, o + 4, static_cast<std::uint16_t>(S16(h.Z.Uaux * 10)));
            b[o + 6] = static_cast<char>(U8(h.Z.Iaux * 10));
        } else if (FK.Rodzina == TSymRodzina::QUILL) {
            // Whole volts here. KodPradu stays at or below 127, so the top bit of both current
            // bytes can carry a fuse alarm.
            b[o + 4] = static_cast<char>(U8(h.Z.Uaux));
            b[o + 5] = static_cast<char>(KodPradu(std::fabs(h.Z.Iaku)) | ((h.Z.Alarm & (1u << 1)) ? 0x80 : 0));
            b[o + 6] = static_cast<char>(KodPradu(h.Z.Iaux) | ((h.Z.Alarm & (1u << 2)) ? 0x80 : 0));
        } else {
            b[o + 4] = static_cast<char>(KodDc(h.Z.Uaux));
            b[o + 5] = static_cast<char>(KodDc(h.Z.Uaux2));
            if (FK.Rodzina == TSymRodzina::BRISK)
                b[o + 6] = static_cast<char>(static_cast<std::int8_t>(std::clamp(std::lround(h.Z.Tpsu), -128l, 127l)));
            else
                b[o + 6] = static_cast<char>(U8(h.Z.Iaux * 10));
        }
        b[o + 7] = static_cast<char>(h.Kod);
    }
    return b;
}

// ---- control -----------------------------------------------------------------------------

void TSymZasilacz::UstawSiec(TSymSiec s)
{
    FK.Siec = s;
    FStartSek = FSek; // a cycle starts with mains present
    KrokJeden(0.0);
}

void TSymZasilacz::UstawBezpiecznik(int ktory, bool uszkodzony)
{
    bool *f = ktory == 0 ? &FBezpAku : ktory == 1 ? &FBezpAux : &FBezpAux2;
    if (*f == uszkodzony)
        return;
    *f = uszkodzony;
    const std::uint8_t kody[3][2] = {{3, 73}, {2, 72}, {32, 102}};
    ZapiszZdarzenie(kody[std::clamp(ktory, 0, 2)][uszkodzony ? 0 : 1]);
    KrokJeden(0.0);
}

void TSymZasilacz::UstawTamper(bool otwarty)
{
    if (FTamper == otwarty)
        return;
    FTamper = otwarty;
    ZapiszZdarzenie(Ogarnet() ? (otwarty ? 13 : 76) : (otwarty ? 21 : 81));
}

void TSymZasilacz::UstawExti(bool aktywne)
{
    if (FExti == aktywne)
        return;
    FExti = aktywne;
    if (aktywne)
        ZapiszZdarzenie(12);
}

bool TSymZasilacz::StartFormatu(int wynik)
{
    if (!FK.Panel || FFormatOd >= 0)
        return false;
    FFormatOd = FSek;
    // A negative argument selects the configured result. It is kept aside and shown only once
    // formatting is complete.
    FFormatWynikAkt = wynik >= 0 ? wynik : FK.FormatWynik;
    FFormatWynik = 0;
    // Both rings are emptied at once, while Pamiec41 refuses reads until formatting ends. The
    // supply-side history is not touched.
    FRej.fill('\0');
    FZdarz.fill('\0');
    FRejLicznik = 0;
    FZdarzLicznik = 0;
    FAgr = TAgregat();
    return true;
}

bool TSymZasilacz::StartTestu()
{
    if (ZakazTestu())
        return false;
    FTestDo = FSek + std::max(0.05, FK.TestCzasS);
    // Cleared before the event, so its record does not show the previous test's alarm.
    FAlarmTestu = 0;
    ZapiszZdarzenie(Ogarnet() ? 75 : 80);
    KrokJeden(0.0);
    return true;
}

TSymStan TSymZasilacz::Stan() const
{
    TSymStan s;
    const TZapis z = Probka();
    s.Siec = FSiec;
    s.Test = FTestDo >= 0;
    s.Exto = WyjEXTO();
    s.Buzzer = FBuzzer;
    s.Tamper = FTamper;
    s.Exti = FExti;
    s.WySprzet = FWySprzet;
    s.BladAlarm = z.Alarm;
    s.Uaku = z.Uaku;
    s.Iaku = z.Iaku;
    s.Taku = z.Taku;
    s.Uaux = z.Uaux;
    s.Iaux = z.Iaux;
    s.Uac = z.Uac;
    s.FormatPostep = FFormatOd >= 0 ? 1 : 0;
    s.RejLicznik = FRejLicznik;
    s.ZdarzLicznik = FZdarzLicznik;
    return s;
}

// ---- requests ----------------------------------------------------------------------------

QByteArray TSymZasilacz::Wyjatek(std::uint8_t fun, std::uint8_t kod) const
{
    QByteArray b(5, '\0');
    b[0] = static_cast<char>(FK.Adres);
    b[1] = static_cast<char>(fun | 0x80);
    b[2] = static_cast<char>(kod);
    Modbus::ZapiszCrc(b);
    return b;
}

QByteArray TSymZasilacz::Obsluz(const QByteArray &ramka)
{
    // Address, function code and CRC make the shortest frame. An empty result stands for no reply,
    // which is also how a wrong length is treated for the fixed-length requests.
    if (ramka.size() < 4)
        return {};
    // A broadcast is carried out like any other request, and only its reply is dropped at the end.
    const bool rozgloszenie = static_cast<std::uint8_t>(ramka[0]) == 0;
    const auto fun = static_cast<std::uint8_t>(ramka[1]);
    QByteArray odp;
    switch (fun) {
    case 0x03:
    case 0x04:
        if (ramka.size() != 8)
            return {};
        odp = fun == 4 ? Odczyt4(SlowoBe(ramka, 2), SlowoBe(ramka, 4)) : Odczyt3(SlowoBe(ramka, 2), SlowoBe(ramka, 4));
        break;
    case 0x10:
        odp = Zapis10(ramka);
        break;
    case 0x41:
        if (ramka.size() != 6)
            return {};
        odp = Pamiec41(SlowoBe(ramka, 2));
        break;
    case 0x42:
        if (ramka.size() != 5)
            return {};
        odp = Ekstra42(static_cast<std::uint8_t>(ramka[2]));
        break;
    case 0x43:
        if (ramka.size() != 4)
            return {};
        odp.append(static_cast<char>(FK.Adres));
        odp.append(static_cast<char>(0x43));
        odp.append(HistoriaPs());
        odp.append(2, '\0');
        Modbus::ZapiszCrc(odp);
        break;
    default:
        odp = Wyjatek(fun, 1);
        break;
    }
    return rozgloszenie ? QByteArray() : odp;
}

QByteArray TSymZasilacz::Odczyt4(std::uint16_t start, std::uint16_t ilosc) const
{
    if (ilosc == 0 || ilosc > 125)
        return Wyjatek(4, 3);
    const QVector<std::uint16_t> r = Rejestry();
    if (static_cast<int>(start) + ilosc > r.size())
        return Wyjatek(4, 2);
    QByteArray b(3 + 2 * ilosc + 2, '\0');
    b[0] = static_cast<char>(FK.Adres);
    b[1] = 4;
    b[2] = static_cast<char>(2 * ilosc);
    for (int i = 0; i < ilosc; ++i)
        Be16(b, 3 + 2 * i, r[start + i]);
    Modbus::ZapiszCrc(b);
    return b;
}

// Holding registers 128..132: control word (bit 3 buzzer, bit 4 EXTo) and output switch word.
QByteArray TSymZasilacz::Odczyt3(std::uint16_t start, std::uint16_t ilosc) const
{
    if (ilosc == 0 || ilosc > 125)
        return Wyjatek(3, 3);
    if (start < 128 || static_cast<int>(start) + ilosc > 133)
        return Wyjatek(3, 2);
    QByteArray b(3 + 2 * ilosc + 2, '\0');
    b[0] = static_cast<char>(FK.Adres);
    b[1] = 3;
    b[2] = static_cast<char>(2 * ilosc);
    for (int i = 0; i < ilosc; ++i) {
        const int n = start + i;
        std::uint16_t v = 0;
        if (n == 128)
            v = static_cast<std::uint16_t>((FBuzzer ? 8 : 0) | (FExto ? 16 : 0));
        else if (n == 132 && FK.Mutacja == TSymMutacja::SterWy)
            v = FWySprzet & 0xF;
        Be16(b, 3 + 2 * i, v);
    }
    Modbus::ZapiszCrc(b);
    return b;
}

QByteArray TSymZasilacz::Zapis10(const QByteArray &ramka)
{
    if (ramka.size() < 9)
        return {};
    const std::uint16_t start = SlowoBe(ramka, 2);
    const std::uint16_t ilosc = SlowoBe(ramka, 4);
    const auto bajty = static_cast<std::uint8_t>(ramka[6]);
    // Count, byte count and frame length must agree: one register means 2 bytes and a frame of 11.
    if (ilosc == 0 || ilosc > 123 || bajty != 2 * ilosc || ramka.size() != 9 + bajty)
        return Wyjatek(0x10, 3);
    if (start < 128 || static_cast<int>(start) + ilosc > 133)
        return Wyjatek(0x10, 2);
    // All addresses are checked before the first write, so a refused request changes nothing. A
    // range from 128 to 132 fails because of 129.
    for (int i = 0; i < ilosc; ++i) {
        const int n = start + i;
        if (n != 128 && !(n == 132 && FK.Mutacja == TSymMutacja::SterWy))
            return Wyjatek(0x10, 2);
    }
    for (int i = 0; i < ilosc; ++i) {
        const int n = start + i;
        const std::uint16_t v = SlowoBe(ramka, 7 + 2 * i);
        // The state is compared around each write, so the event comes only when the output really
        // changes. In the output-switching variant that happens through register 132, not through
        // bit 4 of 128.
        const bool extoPrzed = WyjEXTO();
        if (n == 128) {
            FBuzzer = v & 8;
            FExto = v & 16;
        } else {
            FWySprzet = v & 0xF;
        }
        if (!Ogarnet() && WyjEXTO() != extoPrzed)
            ZapiszZdarzenie(WyjEXTO() ? 78 : 79);
    }
    QByteArray b = ramka.left(6);
    b.append(2, '\0');
    Modbus::ZapiszCrc(b);
    return b;
}

QByteArray TSymZasilacz::Pamiec41(std::uint16_t idx) const
{
    if (!FK.Panel)
        return Wyjatek(0x41, 1);
    // Bit 13 asks for six records instead of two, and the rest is a block number in pairs of
    // records: 0x2005 reads records 10 to 15.
    const bool trzy = idx & 0x2000;
    const int blok = idx & ~0x2000;
    if (blok > 4095 || (trzy && !FK.Odczyt3x))
        return Wyjatek(0x41, 2);
    if (FFormatOd >= 0)
        return Wyjatek(0x41, 6); // memory busy while it is being formatted
    const int k = trzy ? 6 : 2;
    // Blocks below 3072 cover the registration ring, the rest the events, so block 3072 is event
    // record 0.
    const bool rej = blok < 3072;
    const int n = rej ? RejIlosc : ZdarzIlosc;
    const int pierwszy = (rej ? blok : blok - 3072) * 2;
    const QByteArray &pam = rej ? FRej : FZdarz;
    QByteArray b;
    b.reserve(4 + 32 * k + 2);
    b.append(static_cast<char>(FK.Adres));
    b.append(static_cast<char>(0x41));
    b.append(static_cast<char>(idx >> 8));
    b.append(static_cast<char>(idx & 0xFF));
    for (int i = 0; i < k; ++i)
        b.append(pam.constData() + ((pierwszy + i) % n) * 32, 32); // a read past the end wraps to the ring's start
    b.append(2, '\0');
    Modbus::ZapiszCrc(b);
    return b;
}

QByteArray TSymZasilacz::Ekstra42(std::uint8_t kod)
{
    // 128 is the only accepted code and starts the battery test; a test refused by ZakazTestu()
    // answers exception 4.
    if (kod != 128)
        return Wyjatek(0x42, 3);
    if (!StartTestu())
        return Wyjatek(0x42, 4);
    QByteArray b(5, '\0');
    b[0] = static_cast<char>(FK.Adres);
    b[1] = 0x42;
    b[2] = static_cast<char>(kod);
    Modbus::ZapiszCrc(b);
    return b;
}
