// The simulated devices as a master sees them over a converter: register map per family,
// exceptions, panel memory rings, supply-side history, commands and living values.
#include "CzekajAz.h"
#include "SymKlient.h"
#include "Symulator.h"
#include "Wartosci.h"

#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds one supply of the test fleet. The battery test and the flash formatting are cut to
// fractions of a second, so that tests can wait for their end yet still catch them running.
TSymZasilaczKonfig Zas(int adres, TSymRodzina r, TSymMutacja m, int fw, bool panel)
{
    TSymZasilaczKonfig z;
    z.Adres = static_cast<std::uint8_t>(adres);
    z.Rodzina = r;
    z.Mutacja = m;
    z.WersjaPS = static_cast<std::uint8_t>(fw);
    z.Panel = panel;
    z.TestCzasS = 0.3;
    z.FormatCzasS = 0.4;
    return z;
}

// One line named T with eight supplies, whose addresses and settings the tests below repeat as
// literals. Changing a value here means changing the expectations that depend on it.
TSymKonfig Flota()
{
    TSymKonfig k;
    // The panel clock checks (year 26, month 6) and the limits on record times are computed from
    // this moment.
    k.Start = QDateTime(QDate(2026, 6, 1), QTime(12, 0));
    k.Ziarno = 7;
    TSymLiniaKonfig l;
    l.Nazwa = QStringLiteral("T");
    TSymZasilaczKonfig z = Zas(1, TSymRodzina::GARNET, TSymMutacja::Std, 23, true);
    z.KlasaU = 1;
    // More records than the rings hold (6144 and 2048), so both have wrapped. The newest ones sit
    // at 8999 % 6144 = 2855 and 3099 % 2048 = 1051.
    z.RejZapisane = 9000;
    z.ZdarzZapisane = 3100;
    z.WersjaLCD = 14;
    l.Zasilacze << z;
    z = Zas(2, TSymRodzina::EMBER, TSymMutacja::SterWy, 20, true);
    // Fewer records than the rings hold, so the places after the newest record stay zero.
    z.RejZapisane = 1500;
    z.ZdarzZapisane = 420;
    // The battery test of this supply ends with alarm bit 16 set, while supply 1 ends its test
    // without an alarm.
    z.TestWynik = 16;
    l.Zasilacze << z;
    z = Zas(3, TSymRodzina::EMBERa, TSymMutacja::Std, 16, true);
    // This panel refuses block numbers with 0x2000 added, so its memory can be read only two
    // records at a time.
    z.Odczyt3x = false;
    l.Zasilacze << z;
    l.Zasilacze << Zas(4, TSymRodzina::GARNET, TSymMutacja::Std, 18, false);
    l.Zasilacze << Zas(5, TSymRodzina::QUILL, TSymMutacja::Std, 11, false);
    z = Zas(6, TSymRodzina::TAVOR, TSymMutacja::V48, 12, true);
    z.PradZnam = 200;
    l.Zasilacze << z;
    l.Zasilacze << Zas(7, TSymRodzina::BRISK, TSymMutacja::Std, 10, false);
    l.Zasilacze << Zas(8, TSymRodzina::GARNET, TSymMutacja::SterWy, 15, true);
    k.Linie << l;
    return k;
}

using TestWspolne::CzekajAz;

// A panel record is 32 bytes: 30 of data, then their CRC with the low byte first. The casts to
// unsigned matter because a plain char may be signed, and a byte above 0x7F would then spread ones
// over the upper bits.
bool RekordOk(const QByteArray &r)
{
    const auto crc = static_cast<std::uint16_t>(static_cast<std::uint8_t>(r[30]) | (static_cast<std::uint8_t>(r[31]) << 8));
    return SymCrcXmodem(reinterpret_cast<const std::uint8_t *>(r.constData()), 30) == crc;
}

// Fixture for the tests that need no special clock or fleet: a fresh simulator per test, so
// commands and writes in one test leave no trace in the next.
class SimUrzadzenia : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Port 0 asks for any free port, so the number returned is the one the client has to use.
        FPort = FSim.StartTcp(0, 0);
        ASSERT_NE(FPort, 0);
        ASSERT_TRUE(FKlient.Polacz(FPort));
    }

    // Returns the raw answer, so a refused read is visible as a 5-byte exception. A full answer
    // has address, function, byte count, two bytes per register and two of CRC, hence 2 * ilosc +
    // 5.
    QByteArray Czytaj(int adres, int start, int ilosc)
    {
        return FKlient.Zapytaj(Czytaj4(adres, start, ilosc), 2 * ilosc + 5);
    }
    // Function 4 registers of one device, or an empty array on any other answer.
    QByteArray Rejestry(int adres, int start, int ilosc)
    {
        const QByteArray o = Czytaj(adres, start, ilosc);
        return (o.size() == 2 * ilosc + 5 && o[1] == 4 && Modbus::SprawdzCrc(o)) ? o : QByteArray();
    }
    // Reads panel memory from block idx, where a block is two records of 32 bytes. Adding 0x2000
    // to the number asks for three blocks at once. The answer has 4 bytes in front and 2 of CRC: 4
    // + 64 + 2 = 70, or 4 + 192 + 2 = 198.
    QByteArray Pamiec(int adres, int idx, bool trzy)
    {
        const int i = idx + (trzy ? 0x2000 : 0);
        return FKlient.Zapytaj(RamkaRtu({adres, 0x41, i >> 8, i & 0xFF}), trzy ? 198 : 70);
    }

    // Declared before the client, so the client is destroyed first and the simulator is still
    // there when it goes.
    TSymulator FSim{Flota()};
    quint16 FPort = 0;
    TKlientRtu FKlient;
};

// Expected identification word and the register counts of the supply and panel blocks; Lcd is 0
// for a supply without a panel.
struct TId
{
    int Adres;
    std::uint16_t Slowo;
    int Ps, Lcd;
};

TEST_F(SimUrzadzenia, IdentificationAndBlockLengthsPerFamily)
{
    // The low byte of the word is the firmware, bits 8-11 the family and the top four bits the
    // variant. Supply 6 gives 0x240C: variant 2, family 4, firmware 12.
    const TId przypadki[] = {
        {1, 0x0017, 19, 19}, {2, 0x1114, 32, 19}, {3, 0x0310, 32, 19}, {4, 0x0012, 19, 0},
        {5, 0x020B, 32, 0},  {6, 0x240C, 32, 19}, {7, 0x050A, 32, 0},  {8, 0x100F, 19, 18},
    };
    for (const TId &p : przypadki) {
        SCOPED_TRACE(p.Adres);
        const QByteArray id = Rejestry(p.Adres, 0, 1);
        ASSERT_FALSE(id.isEmpty());
        EXPECT_EQ(Slowo(id, 0), p.Slowo);

        EXPECT_FALSE(Rejestry(p.Adres, 0, p.Ps).isEmpty());
        // Without a panel the usual 19 registers are still asked for, to provoke the refusal:
        // supply 4 gets a read of 19 + 19 = 38.
        const int pelny = p.Ps + (p.Lcd ? p.Lcd : 19);
        const QByteArray o = Czytaj(p.Adres, 0, pelny);
        if (p.Lcd) {
            ASSERT_EQ(o.size(), 2 * pelny + 5);
            // The 18-register block ends before this register, so supply 8 is left out.
            if (p.Lcd == 19) { // LCD firmware in the last register of the block
                EXPECT_GT(Slowo(o, p.Ps + 18), 0);
            }
            EXPECT_EQ(Slowo(o, p.Ps + 7), 26); // panel clock year - 2000
            EXPECT_EQ(Slowo(o, p.Ps + 6), 6);
        } else {
            // the read that includes the LCD block is refused by a supply without a panel
            ASSERT_EQ(o.size(), 5);
            EXPECT_EQ(static_cast<std::uint8_t>(o[1]), 0x84);
            EXPECT_EQ(o[2], 2);
            EXPECT_TRUE(Modbus::SprawdzCrc(o));
        }
        // One register past the end of what the device has, for example 39 on supply 1, is refused
        // as a whole rather than answered in part.
        const QByteArray za = Czytaj(p.Adres, 0, p.Ps + p.Lcd + 1);
        ASSERT_EQ(za.size(), 5);
        EXPECT_EQ(za[2], 2);

        const QByteArray r = Rejestry(p.Adres, 0, p.Ps);
        EXPECT_TRUE(Slowo(r, 6) & 0x02) << "mains present";
        EXPECT_TRUE(Slowo(r, 5) & 0x2000) << "tamper contact closed";
        // Registers 1 and 2 form one 32-bit state word, high half first. The alarm word in
        // registers 3 and 4 is put together the same way.
        EXPECT_EQ((Slowo(r, 1) * 65536u + Slowo(r, 2)) & 1u, 1u) << "state word says mains present";
    }
}

TEST_F(SimUrzadzenia, RatingWordsAndValuesOfTheClasses)
{
    const QByteArray g = Rejestry(1, 0, 19);
    EXPECT_EQ(Slowo(g, 16), 0x2000 | 500);                 // 27.6 V class, 5 A
    // Battery voltage is in hundredths of a volt, so 2760 reads as 27.6.
    EXPECT_NEAR(Slowo(g, 9) / 100.0, 27.6, 0.5);           // battery floating
    const QByteArray t = Rejestry(6, 0, 32);
    EXPECT_EQ(Slowo(t, 28), 0x8000 | 200);                 // 54 V class
    EXPECT_NEAR(Slowo(t, 9) / 100.0, 54.0, 1.0);
    // The register is read as signed, since a temperature can be below zero.
    EXPECT_NEAR(static_cast<std::int16_t>(Slowo(t, 8)), 33, 12); // TAVOR: supply temperature
    const QByteArray e = Rejestry(2, 0, 32);
    // Mains voltage is in tenths of a volt, unlike the battery voltage above.
    EXPECT_NEAR(Slowo(e, 17) / 10.0, 230, 10);             // mains voltage
    EXPECT_EQ(Slowo(e, 29) & 8, 8);                        // buzzer on
    EXPECT_TRUE(Slowo(e, 5) & 0x1000);                     // access to settings
}

TEST_F(SimUrzadzenia, RequestsOutsideTheMapGetExceptions)
{
    // An exception answer repeats the function with 0x80 added, then gives the code: function 0x10
    // comes back as 0x90. Code 1 is for an unknown function, 2 for an address and 3 for a value.
    struct P
    {
        QByteArray Ramka;
        int Funkcja, Kod;
    };
    // The rows sit just outside the limits: counts of 0 and 126 around the allowed 1 to 125, and
    // register 38 on supply 1, whose map ends at 37. Writes to 132 pass only on variants with
    // output switching, and supply 2 shows that its neighbour 130 is refused even there.
    const P przypadki[] = {
        {Czytaj4(1, 0, 0), 0x84, 3},
        {Czytaj4(1, 0, 126), 0x84, 3},
        {Czytaj4(1, 38, 1), 0x84, 2},
        {RamkaRtu({1, 3, 0, 0, 0, 1}), 0x83, 2},
        {RamkaRtu({1, 0x10, 0, 132, 0, 1, 2, 0, 1}), 0x90, 2}, // no output switching on this variant
        {RamkaRtu({2, 0x10, 0, 130, 0, 1, 2, 0, 1}), 0x90, 2},
        {RamkaRtu({2, 0x10, 0, 132, 0, 1, 4, 0, 1, 0, 0}), 0x90, 3}, // byte count does not match
        {RamkaRtu({1, 0x42, 5}), 0xC2, 3},
        {RamkaRtu({1, 0x41, 0x10, 0x00}), 0xC1, 2},             // block past the memory
        {RamkaRtu({3, 0x41, 0x20, 0x00}), 0xC1, 2},             // panel without six-record reads
        {RamkaRtu({4, 0x41, 0x00, 0x00}), 0xC1, 1},             // no panel
        {RamkaRtu({1, 0x2B, 0x0E, 1, 0}), 0xAB, 1},             // unknown function, length by silence
    };
    for (const P &p : przypadki) {
        SCOPED_TRACE(p.Ramka.toHex().toStdString());
        const QByteArray o = FKlient.Zapytaj(p.Ramka, 5);
        ASSERT_EQ(o.size(), 5);
        EXPECT_EQ(static_cast<std::uint8_t>(o[1]), p.Funkcja);
        EXPECT_EQ(o[2], p.Kod);
        EXPECT_TRUE(Modbus::SprawdzCrc(o));
    }
    // nobody answers for an address without a device, nor a frame with a bad CRC
    EXPECT_TRUE(FKlient.Zapytaj(Czytaj4(99, 0, 1), 0, 150).isEmpty());
    // A read request is 8 bytes long, so index 7 is its last CRC byte. Flipping bits there leaves
    // a well-formed frame whose checksum alone is wrong.
    QByteArray zly = Czytaj4(1, 0, 1);
    zly[7] = static_cast<char>(zly[7] ^ 0x55);
    EXPECT_TRUE(FKlient.Zapytaj(zly, 0, 150).isEmpty());
    // and a good frame after it is answered again
    EXPECT_FALSE(Rejestry(1, 0, 1).isEmpty());
}

// Walks a whole ring with memory reads and checks what a download relies on.
struct TPierscien
{
    // Pierwszy is a block number while Ilosc and Zapisane count records, two to a block. The
    // registration ring fills blocks 0 to 3071 and the event ring starts at 3072.
    int Adres, Pierwszy, Ilosc, Zapisane;
    bool Trzy;
};

TEST_F(SimUrzadzenia, PanelRingsHoldCheckedRecordsWithRisingTimes)
{
    // The 2600 events of supply 3 are not set in Flota, so that row depends on the default in
    // TSymZasilaczKonfig.
    const TPierscien przypadki[] = {
        {1, 0, 6144, 9000, true},   // registration, wrapped
        {1, 3072, 2048, 3100, true}, // events, wrapped
        {2, 0, 6144, 1500, true},   // registration, not wrapped
        {2, 3072, 2048, 420, false}, // events, not wrapped, two-record reads
        {3, 3072, 2048, 2600, false},
    };
    for (const TPierscien &p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.Adres << " ring at block " << p.Pierwszy);
        // The panel block follows the supply block directly, so its first register is the length
        // of the supply block.
        const int ps = p.Adres == 1 ? 19 : 32;
        const QByteArray lcd = Rejestry(p.Adres, ps, 19);
        ASSERT_FALSE(lcd.isEmpty());
        // Panel registers 8 and 9 hold the record index of the newest registration and the newest
        // event.
        const int najnowszy = Slowo(lcd, p.Pierwszy ? 9 : 8);
        // 9000 records written give index 2855 after the wrap, while 1500 written give simply
        // 1499.
        EXPECT_EQ(najnowszy, (std::min(p.Zapisane, 100000) - 1) % p.Ilosc);

        QVector<std::uint32_t> czasy;
        const int k = p.Trzy ? 6 : 2;
        for (int r = 0; r < p.Ilosc; r += k) {
            const QByteArray o = Pamiec(p.Adres, p.Pierwszy + r / 2, p.Trzy);
            ASSERT_EQ(o.size(), 4 + 32 * k + 2) << r;
            ASSERT_TRUE(Modbus::SprawdzCrc(o));
            // The second bound matters for events read six at a time. 2048 is not a multiple of 6,
            // so the read at record 2046 brings two last records and then four from beyond the end
            // of the walk, which must not be counted twice.
            for (int i = 0; i < k && r + i < p.Ilosc; ++i) {
                const QByteArray rec = o.mid(4 + 32 * i, 32);
                ASSERT_TRUE(RekordOk(rec)) << r + i;
                czasy << Le32(rec, 0);
            }
        }
        ASSERT_EQ(czasy.size(), p.Ilosc);
        if (p.Zapisane >= p.Ilosc) {
            // one turn of the ring: times rise everywhere except from the newest to the oldest
            for (int i = 0; i < p.Ilosc; ++i) {
                // The modulo also compares the last place with place 0, where time runs on unless
                // the newest record happens to be the last one.
                const int j = (i + 1) % p.Ilosc;
                if (i == najnowszy)
                    EXPECT_LT(czasy[j], czasy[i]);
                else
                    ASSERT_GT(czasy[j], czasy[i]) << i;
            }
        } else {
            // Before the first wrap index order is time order, and an unwritten place has time 0.
            for (int i = 0; i < p.Ilosc; ++i) {
                if (i < p.Zapisane)
                    ASSERT_TRUE(czasy[i] != 0 && (i == 0 || czasy[i] > czasy[i - 1])) << i;
                else
                    ASSERT_EQ(czasy[i], 0u) << i;
            }
        }
        // the newest record is not in the future of the panel clock
        EXPECT_LE(czasy[najnowszy], CzasNaSekundy(QDateTime(QDate(2026, 6, 1), QTime(12, 0))) + 60);
    }
}

// The newest registration records read back with the program's own decoding rules.
TEST_F(SimUrzadzenia, RecordsDecodeWithTheProgramsRules)
{
    const QDateTime start(QDate(2026, 6, 1), QTime(12, 0));
    {
        const QByteArray lcd = Rejestry(6, 32, 19);
        const int n = Slowo(lcd, 8);
        // Record n is in block n / 2, as its first or second half by n % 2, after the 4 leading
        // bytes of the answer.
        const QByteArray r = Pamiec(6, n / 2, false).mid(4 + 32 * (n % 2), 32);
        // The rating word selects the voltage class for NapiecieKod, since the same one-byte code
        // stands for different voltages in different classes. Mains is decoded with 0 instead and
        // comes out in volts, not tenths.
        const std::uint16_t prad = Slowo(Rejestry(6, 0, 32), 28);
        EXPECT_NEAR(NapiecieKod(static_cast<quint8>(r[22]), prad) / 10.0, 54.0, 1.5); // battery, 54 V class
        EXPECT_NEAR(NapiecieKod(static_cast<quint8>(r[13]), prad) / 10.0, 54.0, 1.5); // AUX1
        EXPECT_NEAR(NapiecieKod(static_cast<quint8>(r[10]), 0), 230.0, 10.0);         // mains, volts
        // Temperature is stored with 100 added, so 123 means 23 degrees and values below zero fit
        // an unsigned byte.
        EXPECT_NEAR(static_cast<std::uint8_t>(r[25]) - 100, 23, 6);                  // battery temperature
        const qint64 s = SekundyNaCzas(Le32(r, 0), 0).secsTo(start);
        EXPECT_GE(s, 0);
        // A registration is due every 300 seconds; the other 10 are margin.
        EXPECT_LT(s, 310) << "the newest registration is the last five-minute step";
    }
    {
        const QByteArray lcd = Rejestry(1, 19, 19);
        const int n = Slowo(lcd, 8);
        const QByteArray r = Pamiec(1, n / 2, false).mid(4 + 32 * (n % 2), 32);
        // Words inside a record have the low byte first, the reverse of Modbus registers, so Slowo
        // cannot read them. Values are signed hundredths of a volt.
        const auto s16 = [&](int o) { return static_cast<std::int16_t>(static_cast<std::uint8_t>(r[o]) | (static_cast<std::uint8_t>(r[o + 1]) << 8)); };
        EXPECT_NEAR(s16(26) / 100.0, 27.6, 1.0); // battery
        EXPECT_NEAR(s16(12) / 100.0, 27.5, 1.0); // AUX average
        EXPECT_LE(s16(14), s16(12));            // min <= average <= max
        EXPECT_GE(s16(16), s16(12));
        EXPECT_EQ(static_cast<std::uint8_t>(r[5]) & 0x20, 0x20) << "AC input on";
    }
}

TEST_F(SimUrzadzenia, RegistrationEveryFiveMinutesWithSomeLongerGaps)
{
    QVector<std::uint32_t> czasy;
    // Three blocks are six records, and 3072 divides by 3, so 1024 reads cover the ring exactly
    // without wrapping.
    for (int b = 0; b < 3072; b += 3) {
        const QByteArray o = Pamiec(1, b, true);
        ASSERT_EQ(o.size(), 198);
        for (int i = 0; i < 6; ++i)
            czasy << Le32(o, 4 + 32 * i);
    }
    int piec = 0, dluzsze = 0;
    for (int i = 1; i < czasy.size(); ++i) {
        // The difference has to be signed. Between the newest and the oldest record it is negative
        // and falls into neither counter, while unsigned arithmetic would turn it into a huge gap.
        const qint64 d = static_cast<qint64>(czasy[i]) - czasy[i - 1];
        if (d == 300)
            ++piec;
        else if (d > 310)
            ++dluzsze;
    }
    // There are 6143 differences in all, so nearly all of them must be exactly five minutes.
    EXPECT_GT(piec, 6000);
    EXPECT_GE(dluzsze, 2);
}

TEST_F(SimUrzadzenia, SixRecordReadWrapsToTheRingStart)
{
    // Block 3071 is the last of the registration ring. The read must go on with blocks 0 and 1,
    // not with 3072, which already belongs to the events.
    const QByteArray trzy = Pamiec(1, 3071, true);
    ASSERT_EQ(trzy.size(), 198);
    const QByteArray a = Pamiec(1, 3071, false), b = Pamiec(1, 0, false), c = Pamiec(1, 1, false);
    EXPECT_EQ(trzy.mid(4, 192), a.mid(4, 64) + b.mid(4, 64) + c.mid(4, 64));
    // the two bytes after the function code repeat the block asked for
    EXPECT_EQ(static_cast<std::uint8_t>(trzy[2]), 0x2B);
    // 3071 + 0x2000 is 0x2BFF, so the flag for the six-record read is repeated along with the
    // block number.
    EXPECT_EQ(static_cast<std::uint8_t>(trzy[3]), 0xFF);
}

TEST_F(SimUrzadzenia, SupplySideHistoryLayout)
{
    for (int adres : {4, 2, 5, 7}) {
        SCOPED_TRACE(adres);
        // The answer has address and function, 30 entries of 8 bytes and the CRC: 2 + 240 + 2 =
        // 244.
        const QByteArray o = FKlient.Zapytaj(RamkaRtu({adres, 0x43}), 244);
        ASSERT_EQ(o.size(), 244);
        ASSERT_TRUE(Modbus::SprawdzCrc(o));
        EXPECT_EQ(o[1], 0x43);
        int pelne = 0;
        std::uint16_t poprzedni = 0;
        for (int i = 0; i < 30; ++i) {
            const QByteArray e = o.mid(2 + 8 * i, 8);
            // The last byte of an entry is its event code, and 0 there marks the entry as unused.
            if (e[7] == 0) {
                EXPECT_EQ(e, QByteArray(8, '\0')) << "an empty entry is all zero";
                continue;
            }
            ++pelne;
            // The count equals i + 1 only while no empty entry has come before, so a gap in the
            // list fails here.
            EXPECT_EQ(pelne, i + 1) << "filled entries come first";
            // The age takes the lower 15 bits of the first word, high byte first, and the top bit
            // is masked off as not part of it. Ages therefore grow down the list and cannot exceed
            // 0x7FFF.
            const auto czas = static_cast<std::uint16_t>(((static_cast<std::uint8_t>(e[0]) << 8) | static_cast<std::uint8_t>(e[1])) & 0x7FFF);
            EXPECT_GE(czas, poprzedni) << "newest first";
            poprzedni = czas;
        }
        EXPECT_EQ(pelne, 22);
        EXPECT_EQ(poprzedni, 0x7FFF) << "the oldest lies beyond 540 hours";
    }
    // GARNET: AUX voltage as a big-endian word in 0.1 V
    const QByteArray g = FKlient.Zapytaj(RamkaRtu({4, 0x43}), 244);
    // The first entry starts at byte 2 of the answer, so these are its bytes 4 and 5; 275 means
    // 27.5 V.
    const int uaux = static_cast<std::int16_t>((static_cast<std::uint8_t>(g[6]) << 8) | static_cast<std::uint8_t>(g[7]));
    EXPECT_NEAR(uaux / 10.0, 27.5, 3.0);
}

TEST_F(SimUrzadzenia, OutputSwitchWordActsOnTheOutputs)
{
    QByteArray r = Rejestry(2, 0, 32);
    EXPECT_EQ(Slowo(r, 7), 7);
    // The bytes after the address are function 16, register 132, count 1, byte count 2 and the
    // value. The answer repeats only address, function, register and count, which are the first
    // six bytes.
    const QByteArray zap = RamkaRtu({2, 0x10, 0, 132, 0, 1, 2, 0, 0b1101});
    const QByteArray o = FKlient.Zapytaj(zap, 8);
    ASSERT_EQ(o.size(), 8);
    EXPECT_EQ(o.left(6), zap.left(6));
    EXPECT_TRUE(Modbus::SprawdzCrc(o));
    r = Rejestry(2, 0, 32);
    EXPECT_EQ(Slowo(r, 7), 0b1101);
    // The low three bits of the word show up in bits 8 to 10 of register 6: 0b1101 has bits 0 and
    // 2 set and bit 1 clear, which gives 0x0500.
    EXPECT_EQ(Slowo(r, 6) & 0x0700, 0x0500); // EPS on, PSU off, APS on
    // the same word on a general-purpose supply with output switching sits in bits 12-15
    ASSERT_EQ(FKlient.Zapytaj(RamkaRtu({8, 0x10, 0, 132, 0, 1, 2, 0, 0b0010}), 8).size(), 8);
    r = Rejestry(8, 0, 19);
    EXPECT_EQ(Slowo(r, 6) >> 12, 0b0010);
    EXPECT_EQ(Slowo(r, 6) & 0x0700, 0x0200);
}

TEST_F(SimUrzadzenia, ExtoAndBuzzerThroughRegister128)
{
    // 0x18 sets two bits in one write, one for EXTo and one for the buzzer, and writing 0 later
    // clears both.
    ASSERT_EQ(FKlient.Zapytaj(RamkaRtu({6, 0x10, 0, 128, 0, 1, 2, 0, 0x18}), 8).size(), 8);
    QByteArray r = Rejestry(6, 0, 32);
    EXPECT_TRUE(Slowo(r, 6) & 0x0800);
    EXPECT_EQ(Slowo(r, 29) & 8, 8);
    const QByteArray h = FKlient.Zapytaj(RamkaRtu({6, 3, 0, 128, 0, 1}), 7);
    ASSERT_EQ(h.size(), 7);
    EXPECT_EQ(Slowo(h, 0), 0x18);
    ASSERT_EQ(FKlient.Zapytaj(RamkaRtu({6, 0x10, 0, 128, 0, 1, 2, 0, 0}), 8).size(), 8);
    r = Rejestry(6, 0, 32);
    EXPECT_FALSE(Slowo(r, 6) & 0x0800);
    EXPECT_EQ(Slowo(r, 29) & 8, 0);
    // switching EXTo is an event of the panel
    const QByteArray lcd = Rejestry(6, 32, 19);
    // Two switchings have been made by now, so the newest event is the one for switching off. Its
    // code is byte 4 of the record.
    const int e = Slowo(lcd, 9);
    const QByteArray m = Pamiec(6, 3072 + e / 2, false);
    EXPECT_EQ(static_cast<std::uint8_t>(m[4 + 32 * (e % 2) + 4]), 79);
}

TEST_F(SimUrzadzenia, BatteryTestRaisesTheTestInputThenGivesTheOutcome)
{
    struct P
    {
        int Adres, Ps;
        std::uint32_t Alarm;
    };
    // Supply 1 ends its test without an alarm. Supply 2 was configured with result 16, so alarm
    // bit 16 must be set, which is bit 0 of register 3.
    for (const P &p : {P{1, 19, 0u}, P{2, 32, 1u << 16}}) {
        SCOPED_TRACE(p.Adres);
        const QByteArray o = FKlient.Zapytaj(RamkaRtu({p.Adres, 0x42, 128}), 5);
        ASSERT_EQ(o.size(), 5);
        EXPECT_EQ(o[1], 0x42);
        EXPECT_EQ(static_cast<std::uint8_t>(o[2]), 128);
        // Bit 2 of register 6 is up only while the test runs, which is 0.3 seconds, so it has to
        // be read right after the start.
        EXPECT_TRUE(Slowo(Rejestry(p.Adres, 0, p.Ps), 6) & 0x04);
        // a second start while the test runs is refused
        EXPECT_EQ(static_cast<std::uint8_t>(FKlient.Zapytaj(RamkaRtu({p.Adres, 0x42, 128}), 5)[1]), 0xC2);
        ASSERT_TRUE(CzekajAz([&] { return !(Slowo(Rejestry(p.Adres, 0, p.Ps), 6) & 0x04); }));
        const QByteArray r = Rejestry(p.Adres, 0, p.Ps);
        EXPECT_EQ(Slowo(r, 3) * 65536u + Slowo(r, 4), p.Alarm);
    }
}

TEST_F(SimUrzadzenia, MainsFailureShowsInInputsAlarmsAndEvents)
{
    // Taken before the failure, to show afterwards that exactly one event was added.
    const QByteArray lcd0 = Rejestry(1, 19, 19);
    EXPECT_EQ(FSim.Polecenie(QStringLiteral("mains T:1 off")).left(2), QStringLiteral("ok"));
    const QByteArray r = Rejestry(1, 0, 19);
    EXPECT_FALSE(Slowo(r, 6) & 0x02);
    EXPECT_TRUE(Slowo(r, 6) & 0x40) << "no battery test without mains";
    EXPECT_TRUE(Slowo(r, 4) & 0x10);
    EXPECT_FALSE(Slowo(r, 6) & 0x0400) << "EPS output follows the mains";
    // The refusal agrees with the input bit above that says no test is possible.
    EXPECT_EQ(static_cast<std::uint8_t>(FKlient.Zapytaj(RamkaRtu({1, 0x42, 128}), 5)[1]), 0xC2);
    const QByteArray lcd = Rejestry(1, 19, 19);
    const int e = Slowo(lcd, 9);
    // The index wraps at the ring size; starting from 1051 it becomes 1052.
    EXPECT_EQ(e, (Slowo(lcd0, 9) + 1) % 2048);
    const QByteArray m = Pamiec(1, 3072 + e / 2, false);
    const QByteArray rec = m.mid(4 + 32 * (e % 2), 32);
    EXPECT_TRUE(RekordOk(rec));
    EXPECT_EQ(rec[4], 1);                          // AC power fail
    EXPECT_EQ(static_cast<std::uint8_t>(rec[5]) & 0x20, 0); // AC input off in the record
    const QByteArray h = FKlient.Zapytaj(RamkaRtu({1, 0x43}), 244);
    // The first entry follows two leading bytes and has its code in byte 7, the same code 1 as in
    // the panel record.
    EXPECT_EQ(h[2 + 7], 1) << "newest supply-side entry";

    FSim.Polecenie(QStringLiteral("fuse T:1 aux blown"));
    const QByteArray f = Rejestry(1, 0, 19);
    EXPECT_TRUE(Slowo(f, 4) & 0x04);
    // With its fuse blown the AUX output has no voltage, while the alarm bit names the cause.
    EXPECT_EQ(Slowo(f, 10), 0);
    FSim.Polecenie(QStringLiteral("fuse T:1 aux ok"));
    EXPECT_FALSE(Slowo(Rejestry(1, 0, 19), 4) & 0x04);
}

// Guards the polarity of the alarm output: the bit is 1 when all is well and 0 during an alarm. It
// is checked in live register 6, in byte 5 of the stored record, and again after an alarm has come
// and gone.
TEST_F(SimUrzadzenia, AlarmOutputIsSetWhileEnergisedLikeTheOtherOutputs)
{
    // A healthy supply: no alarm word, every output in its normal, energised state.
    const QByteArray r = Rejestry(6, 0, 32);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(Slowo(r, 3), 0);
    EXPECT_EQ(Slowo(r, 4), 0);
    const int we = Slowo(r, 6);
    EXPECT_TRUE(we & 0x0100) << "APS";
    EXPECT_TRUE(we & 0x0200) << "PSU";
    EXPECT_TRUE(we & 0x0400) << "EPS";
    EXPECT_TRUE(we & 0x1000) << "ALARM output energised: no alarm";
    // The newest registration record says the same.
    const int n = Slowo(Rejestry(6, 32, 19), 8);
    const QByteArray rec = Pamiec(6, n / 2, false).mid(4 + 32 * (n % 2), 32);
    ASSERT_TRUE(RekordOk(rec));
    EXPECT_EQ(static_cast<std::uint8_t>(rec[5]) & 0x10, 0x10);

    // An alarm drops the alarm output; its end sets it again.
    EXPECT_EQ(FSim.Polecenie(QStringLiteral("fuse T:6 aux blown")).left(2), QStringLiteral("ok"));
    const QByteArray a = Rejestry(6, 0, 32);
    // Both halves of the alarm word are joined, so the test does not depend on which bit the fuse
    // uses.
    EXPECT_NE((Slowo(a, 3) << 16) | Slowo(a, 4), 0);
    EXPECT_FALSE(Slowo(a, 6) & 0x1000);
    FSim.Polecenie(QStringLiteral("fuse T:6 aux ok"));
    const QByteArray b = Rejestry(6, 0, 32);
    EXPECT_EQ((Slowo(b, 3) << 16) | Slowo(b, 4), 0);
    EXPECT_TRUE(Slowo(b, 6) & 0x1000);
}

// Has a simulator of its own because it speeds up time. The order matters: starting values are
// noted first, then the mains goes off, and only then does time run fast.
TEST(SimZycie, BatteryDischargesToLowThenRecharges)
{
    TSymKonfig k = Flota();
    TSymulator sim(k);
    const quint16 port = sim.StartTcp(0, 0);
    TKlientRtu kl;
    ASSERT_TRUE(kl.Polacz(port));
    auto rej = [&] { return kl.Zapytaj(Czytaj4(3, 0, 32), 69); };
    const int rej0 = Slowo(kl.Zapytaj(Czytaj4(3, 32, 19), 43), 8);
    const double u0 = Slowo(rej(), 9) / 100.0;
    sim.Polecenie(QStringLiteral("mains T:3 off"));
    // At 2000 times normal speed the 10 seconds allowed below cover about five and a half hours of
    // battery discharge.
    sim.Przyspieszenie(2000);
    ASSERT_TRUE(CzekajAz([&] { return Slowo(rej(), 6) & 0x01; }, 10000)) << "LB input";
    QByteArray r = rej();
    // The battery must have really sunk by more than 2 V, not just raised the low-battery bit.
    EXPECT_LT(Slowo(r, 9) / 100.0, u0 - 2.0);
    EXPECT_TRUE(Slowo(r, 4) & (1u << 10));
    EXPECT_FALSE(Slowo(r, 6) & 0x0100) << "APS output off on a low battery";
    sim.Polecenie(QStringLiteral("mains T:3 on"));
    // Time still runs fast here, and the bit clears only once charging has lifted the battery
    // again.
    ASSERT_TRUE(CzekajAz([&] { return !(Slowo(rej(), 6) & 0x01); }, 10000));
    r = rej();
    EXPECT_GT(Slowo(r, 14), 0) << "charging current";
    // registrations kept coming while time ran fast
    const QByteArray lcd = kl.Zapytaj(Czytaj4(3, 32, 19), 43);
    EXPECT_NE(Slowo(lcd, 8), rej0);
}

// Follows register 15 of the panel block through a format: between 1 and 1023 while erasing, 1024
// when done, then back to 0. Register 17 keeps the 3 given in the command even after that.
TEST(SimZycie, FlashFormattingGoesThroughItsStates)
{
    TSymulator sim(Flota());
    TKlientRtu kl;
    ASSERT_TRUE(kl.Polacz(sim.StartTcp(0, 0)));
    auto lcd = [&] { return kl.Zapytaj(Czytaj4(1, 19, 19), 43); };
    EXPECT_EQ(sim.Polecenie(QStringLiteral("format T:1 3")).left(2), QStringLiteral("ok"));
    const QByteArray w = lcd();
    EXPECT_GE(Slowo(w, 15), 1);
    EXPECT_LT(Slowo(w, 15), 1024);
    EXPECT_EQ(static_cast<std::uint8_t>(kl.Zapytaj(RamkaRtu({1, 0x41, 0, 0}), 5)[1]), 0xC1) << "memory busy";
    // 1024 is a passing state, so this wait has to come before the one for 0; the other way round
    // it would be missed.
    ASSERT_TRUE(CzekajAz([&] { return Slowo(lcd(), 15) == 1024; }));
    EXPECT_EQ(Slowo(lcd(), 17), 3);
    ASSERT_TRUE(CzekajAz([&] { return Slowo(lcd(), 15) == 0; }));
    EXPECT_EQ(Slowo(lcd(), 17), 3);
    // the rings start empty again
    const QByteArray m = kl.Zapytaj(RamkaRtu({1, 0x41, 0x2C, 0x00}), 198);
    ASSERT_EQ(m.size(), 198);
    EXPECT_EQ(m.mid(4, 192), QByteArray(192, '\0'));
    // Supply 4 has no panel, so it has no memory to format and the command must fail.
    EXPECT_TRUE(sim.Polecenie(QStringLiteral("format T:4")).startsWith(QStringLiteral("error")));
}

TEST(SimFlota, DemoFleetAnswersOnEveryLine)
{
    TSymKonfig k = TSymKonfig::Demo();
    for (TSymLiniaKonfig &l : k.Linie) {
        // Fixed port numbers of the demo fleet could be taken on the test machine, so each becomes
        // 0 for any free one. A negative number means no TCP on that line and is kept.
        l.TcpPort = l.TcpPort >= 0 ? 0 : -1;
        l.Baud = 0;
    }
    TSymulator sim(k);
    QString blad;
    ASSERT_TRUE(sim.Start(&blad)) << blad.toStdString();
    const QList<TSymMiejsce> m = sim.Miejsca();
    ASSERT_EQ(m.size(), 3);
    int rodziny = 0;
    // The first two lines are reached over TCP; the third has only a pseudo-terminal, which is
    // checked at the end.
    for (int i = 0; i < 2; ++i) {
        TKlientRtu kl;
        ASSERT_TRUE(kl.Polacz(m[i].TcpPort));
        for (const TSymZasilaczKonfig &z : k.Linie[i].Zasilacze) {
            const QByteArray o = kl.Zapytaj(Czytaj4(z.Adres, 0, 1), 7);
            ASSERT_EQ(o.size(), 7);
            EXPECT_EQ((Slowo(o, 0) >> 8) & 0xF, static_cast<int>(z.Rodzina));
            // One bit per family is collected, so six families numbered 0 to 5 give 0x3F.
            rodziny |= 1 << static_cast<int>(z.Rodzina);
        }
    }
    EXPECT_EQ(rodziny, 0x3F) << "every family on the converters";
    EXPECT_FALSE(m[2].Pty.isEmpty());
}

TEST(SimFlota, ScenarioFileRoundTripAndErrors)
{
    const TSymKonfig d = TSymKonfig::Demo();
    TSymKonfig k;
    QString blad;
    ASSERT_TRUE(WczytajFlote(OpisFloty(d), &k, &blad)) << blad.toStdString();
    // Comparing the two descriptions covers every setting that OpisFloty writes out, without
    // comparing the structures field by field.
    EXPECT_EQ(OpisFloty(k), OpisFloty(d));
    ASSERT_EQ(k.Linie.size(), d.Linie.size());
    EXPECT_EQ(k.Linie[0].Zasilacze[1].Mutacja, TSymMutacja::SterWy);

    // Each text has one mistake, and the message must contain the given piece, so the user learns
    // the line or the reason. The supply in the first row names line B, which was not declared;
    // 300 lies outside the Modbus address range.
    const struct
    {
        const char *Tekst;
        const char *Blad;
    } zle[] = {
        {"[line A]\n[supply B:1]\n", "line 2"},
        {"[line A]\n[supply A:300]\n", "1 to 247"},
        {"[line A]\n[supply A:1]\nfamily = COBALT\n", "line 3"},
        {"[line A]\n[supply A:1]\n[supply A:1]\n", "twice"},
        {"[line A]\nbaud = fast\n", "bad value"},
        {"[line A]\nfault = smoke\n", "unknown fault"},
        {"[line A]\n[supply A:1]\nmains = cycle\nmains-period = 10\nmains-fail = 20\n", "shorter"},
        {"# nothing\n", "no [line"},
    };
    for (const auto &z : zle) {
        SCOPED_TRACE(z.Tekst);
        EXPECT_FALSE(WczytajFlote(QString::fromLatin1(z.Tekst), &k, &blad));
        EXPECT_TRUE(blad.contains(QLatin1String(z.Blad))) << blad.toStdString();
    }
    // The short form is line, optional address and fault, with a parameter after the equals sign.
    // Without an address the fault applies to the whole line, and without a line the result is
    // empty.
    EXPECT_EQ(PolecenieUsterki(QStringLiteral("A:2:crc")), QStringLiteral("fault A:2 crc"));
    EXPECT_EQ(PolecenieUsterki(QStringLiteral("B:delay=300")), QStringLiteral("fault B delay 300"));
    EXPECT_TRUE(PolecenieUsterki(QStringLiteral("crc")).isEmpty());
}

} // namespace
