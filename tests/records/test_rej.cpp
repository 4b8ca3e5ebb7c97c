// Cell layouts, checksum, device time base and value codes.
#include "Bajty.h"
#include "LiczCrc.h"
#include "Rej.h"
#include "Wartosci.h"

#include <gtest/gtest.h>

namespace {

// Joins two cell bytes, low byte first, whatever the host's byte order. AOff counts from the start
// of the 34-byte cell: the type word is at 0, the body starts at 2 and the checksum sits at 32, so
// 32 is the highest offset that stays inside.
quint16 Le16(const TRej &R, int AOff) { return quint16(R.Bajty[AOff] | (R.Bajty[AOff + 1] << 8)); }
// The cast comes before the shift because quint16 promotes to int: a high word of 0x8000 or more,
// shifted by 16, would not fit a signed int.
quint32 Le32(const TRej &R, int AOff) { return quint32(Le16(R, AOff)) | (quint32(Le16(R, AOff + 2)) << 16); }

} // namespace

TEST(LiczCrc, CheckValueAndZeros)
{
    // 0x31C3 is the standard check value of CRC-16/XMODEM (polynomial 0x1021, start value 0). With
    // a zero start and no final inversion, zero bytes leave the register at 0, whatever their
    // number.
    EXPECT_EQ(LiczCrc(QByteArray("123456789")), 0x31C3);
    EXPECT_EQ(LiczCrc(QByteArray(30, '\0')), 0x0000);
    EXPECT_EQ(LiczCrc(QByteArray()), 0x0000);
}

TEST(Rej, HeaderCellAtItsOffsets)
{
    TRejNaglowek N;
    N.TypRej = krHistLcdPP;
    N.SekKorekta = -3600;
    N.SekOstatni = 0x12345678;
    N.Prad = 0x8123;
    N.WersjaPS = 0x1114;
    N.WersjaLCD = 21;
    N.TcpPort = 2101;
    N.AdresRS = 17;
    const TRej R = ZbudujNaglowek(N);
    EXPECT_EQ(R.TypPola(), 255);
    EXPECT_EQ(Le16(R, 0), 255);
    EXPECT_EQ(Le16(R, 2), 1020);
    // The correction is stored in two's complement, -3600 as 0xFFFFF1F0, and has to come back
    // signed from Czytaj.
    EXPECT_EQ(Le32(R, 4), quint32(-3600));
    EXPECT_EQ(Le32(R, 8), 0x12345678u);
    EXPECT_EQ(Le16(R, 12), 0x8123);
    EXPECT_EQ(Le16(R, 14), 0x1114);
    EXPECT_EQ(Le16(R, 16), 21);
    EXPECT_EQ(Le16(R, 18), 2101);
    EXPECT_EQ(R.Bajty[20], 17);
    // Bytes 21 to 31 hold no header field but lie inside the checksummed range, so they need a
    // fixed value for equal headers to give equal cells.
    for (int i = 21; i < 32; ++i)
        EXPECT_EQ(R.Bajty[i], 0) << i;
    // The sum runs over bytes 2 to 31. The type word in bytes 0 and 1 stays outside, so changing
    // the type alone leaves the checksum valid.
    EXPECT_EQ(Le16(R, 32), LiczCrc(R.Bajty.data() + 2, 30));
    EXPECT_TRUE(R.CrcPoprawne());

    const TRejNaglowek Z = TRejNaglowek::Czytaj(R);
    EXPECT_EQ(Z.TypRej, N.TypRej);
    EXPECT_EQ(Z.SekKorekta, -3600);
    EXPECT_EQ(Z.SekOstatni, N.SekOstatni);
    EXPECT_EQ(Z.AdresRS, 17);
    EXPECT_EQ(Z.Crc, R.Crc());

    TRej Zly = R;
    // Byte 10 belongs to SekOstatni (bytes 8 to 11) and so to the summed range; a CRC detects any
    // single flipped bit.
    Zly.Bajty[10] ^= 1;
    EXPECT_FALSE(Zly.CrcPoprawne());
}

TEST(Rej, GarnetRecordAtItsOffsets)
{
    TRejestracja G;
    G.Sekunda = 0x01020304;
    G.TypWpisu = 5;
    // 0xB7 is 1011 0111: bits 0, 1, 2, 4, 5 and 7 are set. Its complement 0x48 is used at the end
    // to show that the remaining two raise no flag.
    G.WeWy = 0xB7;
    G.Rezerwa1 = 0x1111;
    G.Rezerwa2 = 0x2222;
    G.BladAlarm = 0xBEEF;
    G.UauxSr = -15;
    G.UauxMin = 1;
    G.UauxMax = 2;
    G.IauxSr = 3;
    G.IauxMin = 4;
    G.IauxMax = 5;
    G.Ucnv = 2765;
    G.Uaku = 1380;
    G.Unc = 7;
    // An arbitrary value shows that Zapisz stores the record's own Crc as given instead of
    // computing one. It lands at body offset 30, which is the cell's checksum position.
    G.Crc = 0xA55A;
    TRej R;
    G.Zapisz(R.Cialo());
    const int Cialo = 2;
    EXPECT_EQ(Le32(R, Cialo + 0), 0x01020304u);
    EXPECT_EQ(R.Bajty[Cialo + 4], 5);
    EXPECT_EQ(R.Bajty[Cialo + 5], 0xB7);
    EXPECT_EQ(Le16(R, Cialo + 6), 0x1111);
    EXPECT_EQ(Le16(R, Cialo + 8), 0x2222);
    EXPECT_EQ(Le16(R, Cialo + 10), 0xBEEF);
    EXPECT_EQ(Le16(R, Cialo + 12), quint16(-15));
    EXPECT_EQ(Le16(R, Cialo + 22), 5);
    EXPECT_EQ(Le16(R, Cialo + 24), 2765);
    EXPECT_EQ(Le16(R, Cialo + 26), 1380);
    EXPECT_EQ(Le16(R, Cialo + 28), 7);
    EXPECT_EQ(Le16(R, Cialo + 30), 0xA55A);

    const TRejestracja Z = TRejestracja::Czytaj(R);
    EXPECT_EQ(Z.UauxSr, -15);
    EXPECT_EQ(Z.Ucnv, 2765);
    EXPECT_TRUE(Z.WyAPS());
    EXPECT_TRUE(Z.WyPSU());
    EXPECT_TRUE(Z.WyEPS());
    EXPECT_TRUE(Z.WeLB());
    EXPECT_TRUE(Z.WeAC());
    EXPECT_TRUE(Z.WeEXTi());
    TRejestracja Tylko;
    Tylko.WeWy = 0x48; // bits 3 and 6 are not used by GARNET
    EXPECT_FALSE(Tylko.WyAPS() || Tylko.WyPSU() || Tylko.WyEPS() || Tylko.WeLB() || Tylko.WeAC()
                 || Tylko.WeEXTi());
}

TEST(Rej, OtherFamiliesRecordAtItsOffsets)
{
    TRej R;
    // Each byte is 0x40 plus its body offset, so a mismatch tells which offset was really read:
    // Uaux1Sr has to give 0x4D, offset 13.
    for (int i = 0; i < 32; ++i)
        R.Bajty[2 + i] = quint8(0x40 + i);
    const TRejestracjaPP P = TRejestracjaPP::Czytaj(R);
    EXPECT_EQ(P.Sekunda, 0x43424140u);
    EXPECT_EQ(P.TypWpisu, 0x44);
    EXPECT_EQ(P.WeWy, 0x45);
    // Four bytes from offset 6, where GARNET has a two-byte word at offset 10. The offset is not a
    // multiple of 4, so a layout padded to natural alignment would fail here.
    EXPECT_EQ(P.BladAlarm, 0x49484746u);
    EXPECT_EQ(P.UacSr, 0x4A);
    EXPECT_EQ(P.Uaux1Sr, 0x4D);
    EXPECT_EQ(P.Uaux2Sr, 0x50);
    EXPECT_EQ(P.IauxSr, 0x53);
    EXPECT_EQ(P.UakuSr, 0x56);
    EXPECT_EQ(P.TakuSr, 0x59);
    EXPECT_EQ(P.TakuMax, 0x5B);
    EXPECT_EQ(P.Raku, 0x5C);
    EXPECT_EQ(P.Ucnv, 0x5D);
    EXPECT_EQ(P.Crc, 0x5F5E);
    TRej W;
    P.Zapisz(W.Cialo());
    // Zapisz receives the body alone, so the comparison starts after the type word.
    EXPECT_TRUE(std::equal(R.Bajty.begin() + 2, R.Bajty.end(), W.Bajty.begin() + 2));

    // Each bit alone, in order APS PSU EPS EXTo ALARM LB AC EXTi.
    for (int b = 0; b < 8; ++b) {
        TRejestracjaPP X;
        X.WeWy = quint8(1 << b);
        const bool Bity[8] = {X.WyAPS(), X.WyPSU(), X.WyEPS(), X.WyEXTo(),
                              X.WyALARM(), X.WeLB(), X.WeAC(), X.WeEXTi()};
        // Checking all eight accessors against each single bit also catches one that tests a
        // neighbouring bit as well as its own.
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(Bity[k], k == b) << b << " " << k;
    }
}

TEST(Rej, SupplyHistoryCellFromWireBytes)
{
    // AABB stands before the entry, hence offset 2 below. The entry is the next 8 bytes, 8005 C0DE
    // FF01 02 03, and the tail shows that reading stops there.
    const QByteArray Wire = QByteArray::fromHex("AABB8005C0DEFF0102030405060708");
    // GARNET: CzasOd, BladAlarm and Uaux arrive as big-endian words.
    auto G = ZbudujRejPs(krHistPsGARNET, Wire, 2);
    ASSERT_TRUE(G);
    EXPECT_EQ(G->TypPola(), 1530);
    const TRejPs Ps = TRejPs::Czytaj(*G);
    EXPECT_EQ(Ps.CzasOd, 0x8005);
    EXPECT_EQ(Ps.BladAlarm, 0xC0DE);
    EXPECT_EQ(Ps.Uaux, qint16(0xFF01));
    EXPECT_EQ(Ps.Iaux, 0x02);
    EXPECT_EQ(Ps.Kod, 0x03);
    // The 8-byte entry fills cell bytes 2 to 9; the rest of the body must be zero, not the wire
    // bytes that follow the entry.
    for (int i = 10; i < 32; ++i)
        EXPECT_EQ(G->Bajty[i], 0) << i;
    EXPECT_TRUE(G->CrcPoprawne());

    // The other families: only the first two words are swapped.
    auto P = ZbudujRejPs(krHistPsPP, Wire, 2);
    ASSERT_TRUE(P);
    const TRejPsPP Pp = TRejPsPP::Czytaj(*P);
    EXPECT_EQ(Pp.CzasOd, 0x8005);
    EXPECT_EQ(Pp.BladAlarm, 0xC0DE);
    EXPECT_EQ(Pp.Uaux1, 0xFF);
    EXPECT_EQ(Pp.Uaux2, 0x01);
    EXPECT_EQ(Pp.Iaux, 0x02);
    EXPECT_EQ(Pp.Kod, 0x03);
    EXPECT_TRUE(P->CrcPoprawne());

    // Fewer than 8 bytes left: no cell, nothing read past the end.
    EXPECT_FALSE(ZbudujRejPs(krHistPsPP, Wire, Wire.size() - 7));
    EXPECT_FALSE(ZbudujRejPs(krHistPsPP, Wire, -1));
    // Wire has 15 bytes. Offset 7 leaves exactly 8, which is enough, while offset 8 leaves 7 and
    // is refused, as is a negative offset.
    EXPECT_TRUE(ZbudujRejPs(krHistPsPP, Wire, Wire.size() - 8));
}

TEST(Rej, LcdCellKeepsPanelBytesAndChecksShortInput)
{
    // Four leading bytes, two 32-byte records and two trailing bytes. The second record, at offset
    // 36, is filled with 1 to 32, so taking the first one by mistake would give zeros.
    QByteArray Odp(4 + 64 + 2, '\0');
    for (int i = 0; i < 32; ++i)
        Odp[4 + 32 + i] = char(i + 1);
    auto R = ZbudujRejLcd(krWykresyGARNET, Odp, 4 + 32);
    ASSERT_TRUE(R);
    EXPECT_EQ(R->TypPola(), 765);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(R->Bajty[2 + i], i + 1);
    // Offset 39 of 70 leaves 31 bytes, one short of a record. TRej::Z needs 34 in the same way: 40
    // bytes read from offset 7 leave 33.
    EXPECT_FALSE(ZbudujRejLcd(krWykresyGARNET, Odp, Odp.size() - 31));
    EXPECT_FALSE(TRej::Z(QByteArray(33, 'x')));
    EXPECT_TRUE(TRej::Z(QByteArray(34, 'x')));
    EXPECT_FALSE(TRej::Z(QByteArray(40, 'x'), 7));
}

TEST(Rej, NameCells)
{
    EXPECT_TRUE(ZbudujNazwe(krNazwaGrupy, QString()).isEmpty());
    // The text has 20 characters and a cell holds 15 two-byte units, so it splits into 15 and 5.
    // The letters outside Latin-1 would be lost if units were cut to one byte.
    const QString Tekst = QStringLiteral("Zasilacz łącznika 16");
    const TTablicaRej K = ZbudujNazwe(krNazwaZasilacza, Tekst);
    ASSERT_EQ(K.size(), 2);
    EXPECT_EQ(K[0].TypPola(), 2295);
    EXPECT_EQ(TRejNazwa::Czytaj(K[0]).Tekst(), Tekst.left(15));
    EXPECT_EQ(TRejNazwa::Czytaj(K[1]).Tekst(), Tekst.mid(15));
    EXPECT_EQ(Le16(K[1], 2 + 2 * 5), 0); // padded with zero units
    EXPECT_TRUE(K[0].CrcPoprawne());
    EXPECT_TRUE(K[1].CrcPoprawne());
    // A text of exactly 15 characters fills one cell and adds no empty second one.
    EXPECT_EQ(ZbudujNazwe(krNazwaAdresu, QString(15, 'a')).size(), 1);
}

TEST(SekundyNaCzas, DayNumbering)
{
    struct Przypadek { quint32 s; const char *Oczekiwane; };
    // Days 0 and 1 both mean 1 January 2000, so from day 1 on the date is that day plus (day - 1):
    // day 60 is 29 February. Every fourth year counts as leap, 2100 included. The last product
    // exceeds a signed int, which is why it is computed unsigned.
    const Przypadek Tabela[] = {
        {0, "2000-01-01T00:00:00"},
        {86399, "2000-01-01T23:59:59"},
        {86400, "2000-01-01T00:00:00"},
        {2 * 86400 - 1, "2000-01-01T23:59:59"},
        {2 * 86400, "2000-01-02T00:00:00"},
        {59 * 86400, "2000-02-28T00:00:00"},
        {60 * 86400, "2000-02-29T00:00:00"},
        {61 * 86400, "2000-03-01T00:00:00"},
        {366 * 86400, "2000-12-31T00:00:00"},
        {367 * 86400, "2001-01-01T00:00:00"},
        {(367 + 365 + 365 + 59) * 86400u, "2003-03-01T00:00:00"}, // 2003 is not a leap year
        {(367 + 3 * 365 + 59) * 86400u + 3723, "2004-02-29T01:02:03"},
        {(1 + 1461 * 25 + 59) * 86400u, "2100-02-29T00:00:00"}, // the device's rule
    };
    for (const auto &P : Tabela) {
        const QDateTime C = SekundyNaCzas(P.s);
        if (QByteArray(P.Oczekiwane).startsWith("2100-02-29")) {
            // Not a calendar date: shown as the next day rather than lost.
            EXPECT_EQ(C.date(), QDate(2100, 3, 1)) << P.s;
            continue;
        }
        EXPECT_EQ(C.toString(Qt::ISODate).left(19), QString::fromLatin1(P.Oczekiwane)) << P.s;
    }
    // A negative correction larger than the seconds wraps far into the future, no error.
    const QDateTime Dalej = SekundyNaCzas(100, -200);
    // 100 - 200 wraps modulo 2^32 to 4294967196 seconds, about 49710 days, which falls in 2136.
    EXPECT_TRUE(Dalej.isValid());
    EXPECT_GT(Dalej.date().year(), 2130);
    EXPECT_EQ(SekundyNaCzas(0xFFFFFFFFu).date().year(), 2136);
}

TEST(Kody, NapiecieKod)
{
    struct Przypadek { quint8 Kod; quint16 Rating; int Oczekiwane; };
    // Codes up to 20 count in steps of 5, higher ones as code + 80, so 20 gives 100 and 21 gives
    // 101. Bit 15 of Rating doubles the result; the lower bits have no effect, as 0x7FFF shows.
    const Przypadek Tabela[] = {
        {0, 0, 0}, {1, 0, 5}, {19, 0, 95}, {20, 0, 100}, {21, 0, 101}, {138, 0, 218},
        {255, 0, 335}, {255, 0x8000, 670}, {19, 0x8000, 190}, {20, 0x7FFF, 100},
    };
    for (const auto &P : Tabela)
        EXPECT_EQ(NapiecieKod(P.Kod, P.Rating), P.Oczekiwane) << int(P.Kod) << " " << P.Rating;
}

TEST(Kody, PradKod)
{
    struct Przypadek { quint8 Kod; double Oczekiwane; };
    // Up to 100 a step is 0.002, then 0.01, so 125 gives 0.45. 126 and the codes from 127 up
    // return the markers 1.0 and -1.0, which lie outside the measured scale.
    const Przypadek Tabela[] = {
        {0, 0.0}, {1, 0.002}, {100, 0.2}, {101, 0.21}, {125, 0.45}, {126, 1.0}, {127, -1.0}, {255, -1.0},
    };
    for (const auto &P : Tabela)
        EXPECT_NEAR(PradKod(P.Kod), P.Oczekiwane, 1e-9) << int(P.Kod);
}

TEST(Kody, GarnetTruncatingDivision)
{
    struct Przypadek { qint16 Raw; double Oczekiwane; };
    // The raw value is divided by 10 as an integer, dropping the remainder towards zero, and then
    // scaled by 0.1: 2765 becomes 276 and 27.6, and -5 becomes 0.
    const Przypadek Tabela[] = {{2765, 27.6}, {-15, -0.1}, {-5, 0.0}, {9, 0.0}, {1380, 13.8}, {-32768, -327.6}};
    for (const auto &P : Tabela)
        EXPECT_DOUBLE_EQ(WartoscGARNET(P.Raw), P.Oczekiwane) << P.Raw;
    // 2.25 is exact in binary and therefore a true tie; it goes to the even digit, 2.2 and not
    // 2.3.
    EXPECT_DOUBLE_EQ(Zaokraglij(2.25, 1), 2.2);
    EXPECT_DOUBLE_EQ(Zaokraglij(2.35, 1), 2.4);
    EXPECT_DOUBLE_EQ(Zaokraglij(0.1 + 0.2, 1), 0.3);
}

TEST(Bajty, CheckedReadsStopAtTheEnd)
{
    const QByteArray A = QByteArray::fromHex("0102030405");
    // Offset 3 of 5 bytes is the last that still holds a 16-bit word. The checked result is
    // dereferenced here because it is known to be present.
    EXPECT_EQ(*Bajty::BE16(A, 3), 0x0405);
    EXPECT_FALSE(Bajty::BE16(A, 4));
    EXPECT_EQ(*Bajty::LE32(A, 1), 0x05040302u);
    EXPECT_FALSE(Bajty::LE32(A, 2));
    EXPECT_FALSE(Bajty::Bajt(A, 5));
    EXPECT_FALSE(Bajty::Bajt(A, -1));
}
