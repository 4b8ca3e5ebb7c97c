// The workspace settings file: byte layout, reading rules, damaged files, code pages, the
// consequences for links and tree, and a save that never destroys the previous file.
#include "OpisUstawien.h"
#include "PlikUstawien.h"
#include "StronaKodowa.h"
#include "UstawieniaDemo.h"
#include "SymTypy.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <map>
#include <sys/resource.h>

using namespace Ustawienia;

namespace {

// A record built by hand from the layout table.
struct TZloty
{
    // Starts as zeros, so each offset a test does not write is expected to be 0. Comparing whole
    // records then checks padding and reserved bytes as well.
    QByteArray b = QByteArray(KRozmiarRekordu, '\0');
    // Writes one byte per value from AOff on and returns the record, so calls can be chained. The
    // values are int because bytes such as 0xFF would not fit a signed char in a braced list.
    TZloty &Bajty(int AOff, std::initializer_list<int> AB)
    {
        int i = AOff;
        for (int v : AB)
            b[i++] = char(v);
        return *this;
    }
    // Stores a text as the format does, a length byte and then the characters: "PS-1" at offset 1
    // puts 4 at byte 1 and the letters at 2 to 5. The caller must keep the text within its field,
    // since nothing here cuts it.
    TZloty &Tekst(int AOff, const QByteArray &AT)
    {
        b[AOff] = char(AT.size());
        for (int i = 0; i < AT.size(); ++i)
            b[AOff + 1 + i] = AT[i];
        return *this;
    }
};

// Copies by length and not up to a 0 byte, since records are full of zeros.
QByteArray Bajty(const TRekord &ARekord)
{
    return QByteArray(reinterpret_cast<const char *>(ARekord.data()), qsizetype(ARekord.size()));
}

// AB must hold at least KRozmiarRekordu bytes, as the copy does not look at its size; bytes beyond
// that are ignored.
TRekord Rekord(const QByteArray &AB)
{
    TRekord r{};
    std::copy(AB.cbegin(), AB.cbegin() + KRozmiarRekordu, reinterpret_cast<char *>(r.data()));
    return r;
}

// The window position follows from the address: address 3 gives 30,15, which the text test at the
// end expects word for word. Typ and the preview period stay at their defaults.
TZasilaczUstawien Szeregowy(const QString &ANazwa, quint8 AAdres, quint8 APort, quint32 APauza = 0)
{
    TZasilaczUstawien z;
    z.Nazwa = ANazwa;
    z.Adres = AAdres;
    z.TypLacza = KLaczeCom;
    z.Port = APort;
    z.Parity = 2;
    z.BaudRate = 19200;
    z.Timeout = 200;
    z.Pauza = APauza;
    z.Powtorzenia = 3;
    z.Left = 10 * AAdres;
    z.Top = 5 * AAdres;
    z.Width = 320;
    z.Height = 240;
    return z;
}

// Starts from a serial supply and then sets port 0, parity 0 and the fixed baud rate, the values a
// TCP record carries in the file. That is why such a supply compares equal after a save and a
// load; with other values there the comparisons below would fail.
TZasilaczUstawien Tcp(const QString &ANazwa, quint8 AAdres, const QString &AAdresTcp, quint16 APort)
{
    TZasilaczUstawien z = Szeregowy(ANazwa, AAdres, 0);
    z.TypLacza = KLaczeTcp;
    z.TcpAdres = AAdresTcp;
    z.TcpPort = APort;
    z.PortDiag = 2023;
    z.Port = 0;
    z.Parity = 0;
    z.BaudRate = KBaudRateTcp;
    return z;
}

// AWidoczny = false stands for a supply whose window is hidden, which RekordyZDrzewa leaves out.
TWezelDrzewa Lisc(const TZasilaczUstawien &AZ, bool AWidoczny = true)
{
    TWezelDrzewa w;
    w.Zasilacz = AZ;
    w.Widoczny = AWidoczny;
    return w;
}

TWezelDrzewa Grupa(const QString &ANazwa, bool ARozwiniety, QVector<TWezelDrzewa> ADzieci)
{
    TWezelDrzewa w;
    w.Grupa = true;
    w.Nazwa = ANazwa;
    w.Rozwiniety = ARozwiniety;
    w.Dzieci = std::move(ADzieci);
    return w;
}

// Record 0 is the header and supply i is record i + 1, so the record numbers and byte offsets in
// the tests below count from there.
QByteArray Plik(const TNaglowekUstawien &AN, const QVector<TZasilaczUstawien> &AZ,
                TStronaKodowa AS = TStronaKodowa::cp1250)
{
    QByteArray b = Bajty(ZakodujNaglowek(AN));
    for (const auto &z : AZ)
        b += Bajty(ZakodujZasilacz(z, AS));
    return b;
}

// A file that cannot be opened gives the same empty array as an empty file, so a test that
// compares contents has to check the size first.
QByteArray CzytajPlik(const QString &APlik)
{
    QFile f(APlik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// gtest's ASSERT macros need a function that returns void. A failure here ends this helper, not
// the test that called it, though the test is still marked as failed.
void ZapiszPlik(const QString &APlik, const QByteArray &AB)
{
    QFile f(APlik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(AB), AB.size());
}

} // namespace

// ---- Byte layout ----

TEST(PlikUstawien, SerialRecordAtTheTableOffsets)
{
    TZasilaczUstawien z;
    z.Typ = 2;
    z.Nazwa = QStringLiteral("PS-1");
    z.Adres = 17;
    z.PodgladOkres = 1500;
    z.TypLacza = KLaczeCom;
    z.Timeout = 250;
    z.Pauza = 0x01020304;
    z.Powtorzenia = 5;
    z.Port = 3;
    z.Parity = 1;
    z.BaudRate = 115200;
    z.TcpAdres = QStringLiteral("left over");   // a serial record carries no address
    z.TcpPort = 502;                             // … and the fixed 2101/2023
    z.PortDiag = 4001;
    z.Left = -5;
    z.Top = 20;
    z.Height = 300;
    z.Width = 400;
    z.Stan = soMaksymalny;
    z.GrupaRozwinieta = true;
    z.Grupa = QStringLiteral("G");

    // Numbers are stored lowest byte first: 1500 is 0x05DC and gives DC 05, 115200 is 0x1C200 and
    // gives 00 C2 01 00, -5 gives FB FF FF FF. Height (offset 166) stands before width (170). The
    // last two bytes are the check word, so changing a field above means working out new values
    // for offset 225 too.
    TZloty g;
    g.Bajty(0, {2}).Tekst(1, "PS-1").Bajty(52, {17}).Bajty(53, {0xDC, 0x05, 0, 0}).Bajty(57, {0})
        .Bajty(58, {0xFA, 0, 0, 0}).Bajty(62, {0x04, 0x03, 0x02, 0x01}).Bajty(66, {5}).Bajty(67, {3})
        .Bajty(68, {1}).Bajty(69, {0x00, 0xC2, 0x01, 0x00}).Bajty(154, {0x35, 0x08})
        .Bajty(156, {0xE7, 0x07}).Bajty(158, {0xFB, 0xFF, 0xFF, 0xFF}).Bajty(162, {20, 0, 0, 0})
        .Bajty(166, {0x2C, 0x01, 0, 0}).Bajty(170, {0x90, 0x01, 0, 0}).Bajty(174, {2}).Bajty(175, {1})
        .Tekst(184, "G").Bajty(225, {0xBF, 0x66});
    // Compared as spaced hex, so a failure shows which byte differs.
    EXPECT_EQ(Bajty(ZakodujZasilacz(z, TStronaKodowa::cp1250)).toHex(' '), g.b.toHex(' '));

    // Decodes the record made by hand, not the encoder's output. Otherwise the same wrong offset
    // in writer and reader would cancel out and pass unseen.
    const TZasilaczUstawien od = DekodujZasilacz(Rekord(g.b), TStronaKodowa::cp1250);
    EXPECT_EQ(od.Nazwa, z.Nazwa);
    EXPECT_EQ(od.PodgladOkres, 1500u);
    EXPECT_EQ(od.Pauza, 0x01020304u);
    EXPECT_EQ(od.BaudRate, 115200u);
    // Address, port and diagnostic port were set to other values above; what comes back are the
    // fixed ones of a serial record, an empty address, 2101 and 2023.
    EXPECT_EQ(od.TcpAdres, QString());
    EXPECT_EQ(od.TcpPort, 2101);
    EXPECT_EQ(od.PortDiag, 2023);
    EXPECT_EQ(od.Left, -5);
    EXPECT_EQ(od.Stan, soMaksymalny);
    EXPECT_TRUE(od.GrupaRozwinieta);
    EXPECT_EQ(od.Grupa, QStringLiteral("G"));
}

TEST(PlikUstawien, TcpRecordAtTheTableOffsets)
{
    TZasilaczUstawien z;
    z.Nazwa = QStringLiteral("T1");
    z.Adres = 247;
    // Four different bytes, so a swapped order cannot pass.
    z.PodgladOkres = 0x11223344;
    z.TypLacza = KLaczeTcp;
    z.Timeout = 1000;
    z.Pauza = 20;
    z.Powtorzenia = 0;
    z.Port = 3;          // a TCP record carries port 0, parity 0, 115200
    z.Parity = 2;
    z.BaudRate = 9600;
    z.TcpAdres = QStringLiteral("10.0.0.17");
    z.TcpPort = 502;
    z.PortDiag = 4001;
    // The edges of a signed 32-bit field: -1 gives four FF bytes, 0x7fffffff gives FF FF FF 7F.
    // The encoder writes such sizes as they are; a width above 100000 is refused only when a file
    // is loaded.
    z.Height = -1;
    z.Width = 0x7fffffff;
    z.Stan = soMinimalny;
    z.GrupaRozwinieta = true;    // an ungrouped supply writes 0
    TZloty g;
    // Offsets 67, 68 and 175 are not written here, so port, parity and the expanded flag must be 0
    // although z holds 3, 2 and true. The baud rate of 9600 must likewise become 115200.
    g.Bajty(0, {2}).Tekst(1, "T1").Bajty(52, {247}).Bajty(53, {0x44, 0x33, 0x22, 0x11}).Bajty(57, {1})
        .Bajty(58, {0xE8, 0x03, 0, 0}).Bajty(62, {20, 0, 0, 0}).Bajty(69, {0x00, 0xC2, 0x01, 0x00})
        .Tekst(73, "10.0.0.17").Bajty(154, {0xF6, 0x01}).Bajty(156, {0xA1, 0x0F})
        .Bajty(166, {0xFF, 0xFF, 0xFF, 0xFF}).Bajty(170, {0xFF, 0xFF, 0xFF, 0x7F}).Bajty(174, {1})
        .Bajty(225, {0x21, 0xB3});
    EXPECT_EQ(Bajty(ZakodujZasilacz(z, TStronaKodowa::cp1252)).toHex(' '), g.b.toHex(' '));
}

TEST(PlikUstawien, HeaderRecordAtTheTableOffsets)
{
    TNaglowekUstawien n;
    n.SzerokoscDrzewa = 137;
    n.Left = 100;
    n.Top = 50;
    n.Height = 600;
    n.Width = 800;
    TZloty g;
    // The window fields sit at the same offsets as in a supply record, with height before width:
    // 600 is 0x0258, 800 is 0x0320. The tree width takes the two bytes at 156 where a supply has
    // its diagnostic port, and bit 7 of the type byte marks the header.
    g.Bajty(0, {0x82}).Bajty(156, {137, 0}).Bajty(158, {100, 0, 0, 0}).Bajty(162, {50, 0, 0, 0})
        .Bajty(166, {0x58, 0x02, 0, 0}).Bajty(170, {0x20, 0x03, 0, 0}).Bajty(225, {0x78, 0x9C});
    EXPECT_EQ(Bajty(ZakodujNaglowek(n)).toHex(' '), g.b.toHex(' '));
    EXPECT_EQ(DekodujNaglowek(Rekord(g.b)), n);
}

TEST(PlikUstawien, LongTextsCutToTheirFieldsAndPaddingIsZero)
{
    // The texts of 60, 90 and 45 characters each exceed their field, which holds 50, 80 and 40.
    // The length byte must give the cut length, as the reader relies on it.
    TZasilaczUstawien z = Tcp(QString(60, QChar('N')), 1, QString(90, QChar('a')), 2101);
    z.Grupa = QString(45, QChar('g'));
    const TRekord r = ZakodujZasilacz(z, TStronaKodowa::cp1250);
    EXPECT_EQ(r[Poz::Nazwa], 50);
    EXPECT_EQ(r[Poz::TcpAdres], 80);
    EXPECT_EQ(r[Poz::Grupa], 40);
    const TZasilaczUstawien od = DekodujZasilacz(r, TStronaKodowa::cp1250);
    EXPECT_EQ(od.Nazwa, QString(50, QChar('N')));
    EXPECT_EQ(od.TcpAdres, QString(80, QChar('a')));
    EXPECT_EQ(od.Grupa, QString(40, QChar('g')));

    // The bytes past a short string are 0, also in the reserved bytes.
    z.Nazwa = QStringLiteral("ab");
    const TRekord k = ZakodujZasilacz(z, TStronaKodowa::cp1250);
    // The name takes three bytes, its length and two letters, so the padding starts at Nazwa + 3
    // and runs up to the address.
    for (int i = Poz::Nazwa + 3; i < Poz::Adres; ++i)
        EXPECT_EQ(k[i], 0) << i;
    for (int i = Poz::Rezerwa; i < Poz::Grupa; ++i)
        EXPECT_EQ(k[i], 0) << i;
}

TEST(PlikUstawien, LengthByteAboveCapacityIsHeldToTheField)
{
    TZloty g;
    // The length byte claims 255 characters where the field has 50. The record has no check word
    // set, so it goes straight to the decoder and not through a file load.
    g.Bajty(0, {2}).Bajty(1, {255});
    for (int i = 2; i < 52; ++i)
        g.b[i] = 'x';
    g.b[52] = 9;    // the address byte must not become part of the name
    const TZasilaczUstawien z = DekodujZasilacz(Rekord(g.b), TStronaKodowa::cp1252);
    EXPECT_EQ(z.Nazwa, QString(50, QChar('x')));
    EXPECT_EQ(z.Adres, 9);
}

// ---- Writing the tree and reading it back ----

TEST(PlikUstawien, TreeRoundTripThroughAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plik = dir.filePath(QStringLiteral("w.vtl"));

    // Ten characters longer than the name field, and the group name below is five longer than its
    // own, so record 0 is the one that comes back changed.
    TZasilaczUstawien a = Szeregowy(QString(60, QChar('A')), 1, 2);
    a.Stan = soMinimalny;
    TZasilaczUstawien b = Tcp(QStringLiteral("B"), 2, QStringLiteral("127.0.0.1"), 4001);
    b.Stan = soMaksymalny;
    const TZasilaczUstawien c = Szeregowy(QStringLiteral("C"), 3, 2);
    const TZasilaczUstawien ukryty = Szeregowy(QStringLiteral("ukryty"), 4, 2);
    const TZasilaczUstawien d = Tcp(QStringLiteral("D"), 5, QStringLiteral("host"), 2101);
    const QString dlugaGrupa = QString(45, QChar('G'));
    // Five supplies, one of them hidden, so four records are expected. The file then holds five
    // with its header.
    const QVector<TWezelDrzewa> drzewo{
        Grupa(dlugaGrupa, true, {Lisc(a), Lisc(b)}),
        Grupa(QStringLiteral("pusta"), true, {}),
        Grupa(QStringLiteral("zwinieta"), false, {Lisc(c), Lisc(ukryty, false)}),
        Grupa(QString(), true, {Lisc(d)}),     // no name: written like no group
    };
    TNaglowekUstawien n;
    n.SzerokoscDrzewa = 211;
    n.Left = -1200;
    n.Top = 30;
    n.Width = 1100;
    n.Height = 700;

    const QVector<TZasilaczUstawien> rekordy = RekordyZDrzewa(drzewo);
    ASSERT_EQ(rekordy.size(), 4);
    const TWynikZapisu zapis = ZapiszUstawienia(plik, n, rekordy, TStronaKodowa::cp1250);
    ASSERT_TRUE(zapis.Ok) << zapis.Blad.toStdString();
    EXPECT_EQ(QFileInfo(plik).size(), 5 * KRozmiarRekordu);

    const TWczytaneUstawienia w = WczytajUstawienia(plik, TStronaKodowa::cp1250);
    ASSERT_TRUE(w.Otwarty);
    EXPECT_FALSE(w.Uszkodzony);
    EXPECT_FALSE(w.StaryFormat);
    // Dereferenced on the next line, so the header has to be there.
    ASSERT_TRUE(w.Naglowek);
    EXPECT_EQ(*w.Naglowek, n);
    ASSERT_EQ(w.Zasilacze.size(), 4);

    EXPECT_EQ(w.Zasilacze[0].Nazwa, QString(50, QChar('A')));
    EXPECT_EQ(w.Zasilacze[0].Grupa, QString(40, QChar('G')));
    EXPECT_TRUE(w.Zasilacze[0].GrupaRozwinieta);
    EXPECT_EQ(w.Zasilacze[0].Stan, soMinimalny);
    EXPECT_EQ(w.Zasilacze[0].Port, 2);
    EXPECT_EQ(w.Zasilacze[0].Parity, 2);
    EXPECT_EQ(w.Zasilacze[0].BaudRate, 19200u);
    EXPECT_EQ(w.Zasilacze[1].TcpAdres, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(w.Zasilacze[1].TcpPort, 4001);
    EXPECT_EQ(w.Zasilacze[1].Stan, soMaksymalny);
    EXPECT_EQ(w.Zasilacze[2].Grupa, QStringLiteral("zwinieta"));
    EXPECT_FALSE(w.Zasilacze[2].GrupaRozwinieta);
    EXPECT_EQ(w.Zasilacze[3].Nazwa, QStringLiteral("D"));
    EXPECT_EQ(w.Zasilacze[3].Grupa, QString());
    // The nameless group was expanded in the tree, but a supply without a group name is written
    // with the flag at 0.
    EXPECT_FALSE(w.Zasilacze[3].GrupaRozwinieta);
    // Everything but the cut texts comes back as it went out.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(w.Zasilacze[i], rekordy[i]) << i;

    // The tree rebuilt: the empty group is gone, the hidden window too.
    const QVector<TWezelWczytany> t = DrzewoZRekordow(w.Zasilacze);
    // Two groups and D, whose nameless group did not survive as a node. The numbers in the nodes
    // are indices into w.Zasilacze.
    ASSERT_EQ(t.size(), 3);
    EXPECT_TRUE(t[0].Grupa);
    EXPECT_EQ(t[0].Nazwa, QString(40, QChar('G')));
    EXPECT_TRUE(t[0].Rozwiniety);
    EXPECT_EQ(t[0].Zasilacze, (QVector<int>{0, 1}));
    EXPECT_TRUE(t[1].Grupa);
    EXPECT_EQ(t[1].Nazwa, QStringLiteral("zwinieta"));
    EXPECT_FALSE(t[1].Rozwiniety);
    EXPECT_EQ(t[1].Zasilacze, (QVector<int>{2}));
    EXPECT_FALSE(t[2].Grupa);
    EXPECT_EQ(t[2].Zasilacz, 3);
}

TEST(PlikUstawien, OnlyHeaderLoadsAnEmptyWorkspaceWithThePlacement)
{
    TNaglowekUstawien n;
    n.Left = 5;
    n.Top = 6;
    n.Width = 700;
    n.Height = 500;
    n.SzerokoscDrzewa = 99;
    // A file of just one record is complete: the placement loads and an empty supply list is no
    // damage.
    const TWczytaneUstawienia w = WczytajUstawienia(Plik(n, {}), TStronaKodowa::cp1250);
    ASSERT_TRUE(w.Naglowek);
    EXPECT_EQ(*w.Naglowek, n);
    EXPECT_TRUE(w.Zasilacze.isEmpty());
    EXPECT_FALSE(w.Uszkodzony);
}

TEST(PlikUstawien, TreeRulesOfTheReader)
{
    // The reader's own rules, for files other writers may make: types 0 and 1 go to the top
    // level, a type above 2 acts like 2, a group name seen again after another begins a new node,
    // one expanded record expands its group.
    const auto z = [](quint8 ATyp, const QString &AGrupa, bool ARozw = false) {
        // Records differ here only in type, group and flag, the three values the tree is built
        // from.
        TZasilaczUstawien r = Szeregowy(QStringLiteral("x"), 1, 0);
        r.Typ = ATyp;
        r.Grupa = AGrupa;
        r.GrupaRozwinieta = ARozw;
        return r;
    };
    const QString g1 = QStringLiteral("g1"), g2 = QStringLiteral("g2");
    // Going through the list: 0 and 1 open g1, 2 goes to the top level by its type, and 3 still
    // joins g1. Record 4 has a grouping type but no name, and it ends the group, so 5 opens a
    // second g1. Then 6 stands alone and 7 opens g2, six nodes in all. A type 1 record and an
    // ungrouped type 2 record thus differ in whether the group stays open.
    const QVector<TZasilaczUstawien> rek{z(2, g1), z(7, g1, true), z(1, g1), z(2, g1), z(2, QString()),
                                         z(2, g1), z(0, QString()), z(2, g2)};
    const QVector<TWezelWczytany> t = DrzewoZRekordow(rek);
    ASSERT_EQ(t.size(), 6);
    EXPECT_TRUE(t[0].Grupa);
    EXPECT_EQ(t[0].Nazwa, g1);
    EXPECT_EQ(t[0].Zasilacze, (QVector<int>{0, 1, 3}));   // a type-1 record does not end the group
    EXPECT_TRUE(t[0].Rozwiniety);
    EXPECT_EQ(t[1].Zasilacz, 2);
    EXPECT_EQ(t[2].Zasilacz, 4);
    EXPECT_TRUE(t[3].Grupa);                                // g1 again, after an ungrouped record
    EXPECT_EQ(t[3].Nazwa, g1);
    EXPECT_EQ(t[3].Zasilacze, (QVector<int>{5}));
    // The expanded flag of record 1 belongs to the first g1 node; the second node has the same
    // name but takes nothing from it.
    EXPECT_FALSE(t[3].Rozwiniety);
    EXPECT_EQ(t[4].Zasilacz, 6);
    EXPECT_TRUE(t[5].Grupa);
    EXPECT_EQ(t[5].Nazwa, g2);
    EXPECT_EQ(t[5].Zasilacze, (QVector<int>{7}));
}

// ---- Damaged and short files ----

TEST(PlikUstawien, DamagedAndShortFiles)
{
    TNaglowekUstawien n;
    n.Left = 11;
    n.Width = 640;
    n.Height = 480;
    const QVector<TZasilaczUstawien> trzy{Szeregowy(QStringLiteral("a"), 1, 0), Szeregowy(QStringLiteral("b"), 2, 0),
                                          Szeregowy(QStringLiteral("c"), 3, 0)};
    const QByteArray dobry = Plik(n, trzy);
    // Returns a copy of the good file with the lowest bit flipped at one offset, so each case
    // starts from intact bytes.
    const auto zmien = [&](int AOff) {
        QByteArray b = dobry;
        b[AOff] = char(b[AOff] ^ 0x01);
        return b;
    };
    // The first byte is now a supply's type, neither 0 as in the old format nor with bit 7 set as
    // in a header. The reader has to take the record as a supply, and numbering then starts with
    // it.
    QByteArray bezNaglowka = dobry.mid(KRozmiarRekordu);

    // Rekord is the expected UszkodzonyRekord, with -1 when no record stopped the load. Zasilaczy
    // is how many supplies must have been kept.
    struct TPrzypadek
    {
        const char *Opis;
        QByteArray Dane;
        bool Uszkodzony;
        int Rekord;
        bool Naglowek;
        int Zasilaczy;
    };
    // With the header as record 0, damage in record r leaves r - 1 supplies: record 2 leaves one,
    // record 3 leaves two. A wrong header leaves nothing at all. A file cut in the middle of a
    // record is not damage: its whole records load and the rest is dropped, down to an empty file.
    const TPrzypadek przypadki[] = {
        {"good file", dobry, false, -1, true, 3},
        {"header check word wrong", zmien(Poz::Left), true, 0, false, 0},
        {"one byte of the second supply's name", zmien(2 * KRozmiarRekordu + Poz::Nazwa + 1), true, 2, true, 1},
        {"check word of the last record", zmien(4 * KRozmiarRekordu - 1), true, 3, true, 2},
        {"short last record ignored", dobry.left(dobry.size() - 1), false, -1, true, 2},
        {"only part of a header", dobry.left(100), false, -1, false, 0},
        {"empty file", QByteArray(), false, -1, false, 0},
        {"no header: first record is a supply", bezNaglowka, false, -1, false, 3},
        {"no header, damaged first supply", bezNaglowka.left(KRozmiarRekordu - 1) + 'x', true, 0, false, 0},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.Opis);
        const TWczytaneUstawienia w = WczytajUstawienia(p.Dane, TStronaKodowa::cp1250);
        EXPECT_TRUE(w.Otwarty);
        EXPECT_EQ(w.Uszkodzony, p.Uszkodzony);
        EXPECT_EQ(w.UszkodzonyRekord, p.Rekord);
        EXPECT_EQ(w.Naglowek.has_value(), p.Naglowek);
        if (p.Naglowek) {
            EXPECT_EQ(*w.Naglowek, n);
        }
        // Fatal, as the loop below indexes up to the expected count. It also checks that what was
        // kept is the start of the list, in order.
        ASSERT_EQ(w.Zasilacze.size(), p.Zasilaczy);
        for (int i = 0; i < p.Zasilaczy; ++i)
            EXPECT_EQ(w.Zasilacze[i], trzy[i]);
    }
}

TEST(PlikUstawien, AnyHeaderTypeWithBit7IsAHeader)
{
    TNaglowekUstawien n;
    // The writer's own header type is 0x82; 0xFF shares bit 7 with it but differs in the others.
    n.Typ = 0xFF;
    n.Width = 321;
    const TWczytaneUstawienia w = WczytajUstawienia(Plik(n, {Szeregowy(QStringLiteral("a"), 1, 0)}),
                                                    TStronaKodowa::cp1250);
    ASSERT_TRUE(w.Naglowek);
    EXPECT_EQ(w.Naglowek->Width, 321);
    EXPECT_EQ(w.Zasilacze.size(), 1);
}

TEST(PlikUstawien, MissingFileReportsTheSystemText)
{
    QTemporaryDir dir;
    const TWczytaneUstawienia w = WczytajUstawienia(dir.filePath(QStringLiteral("nie-ma.vtl")), TStronaKodowa::cp1250);
    // Not opened and damaged are separate results: here the error text is filled and the damage
    // flag stays false.
    EXPECT_FALSE(w.Otwarty);
    EXPECT_FALSE(w.Blad.isEmpty());
    EXPECT_FALSE(w.Uszkodzony);

    // A folder chosen by mistake reads as nothing at all.
    const TWczytaneUstawienia f = WczytajUstawienia(dir.path(), TStronaKodowa::cp1250);
    EXPECT_FALSE(f.Uszkodzony);
    EXPECT_FALSE(f.Naglowek);
    EXPECT_TRUE(f.Zasilacze.isEmpty());
    EXPECT_FALSE(f.Otwarty) << "opened a folder";
}

// ---- The old 240-byte format ----

TEST(PlikUstawien, OldFormatLoadsUngroupedWithoutCheckWords)
{
    // Two records built from the old table, with noise in every byte that is not read.
    const auto stary = [](const QByteArray &ANazwa, int AAdres, int ATyp) {
        // Filling with 0xEE instead of 0 means a field read from the wrong offset, or a text read
        // past its length, gives a visibly wrong value.
        QByteArray b(KRozmiarStaregoRekordu, char(0xEE));
        b[0] = 0;
        b[1] = char(ANazwa.size());
        for (int i = 0; i < 50; ++i)
            b[2 + i] = i < ANazwa.size() ? ANazwa[i] : char(0xEE);
        b[52] = char(AAdres);
        // Writes the n lowest bytes of v from offset o, lowest first: 4660 is 0x1234 and goes in
        // as 34 12.
        const auto le = [&](int o, quint32 v, int n) {
            for (int i = 0; i < n; ++i)
                b[o + i] = char(v >> (8 * i));
        };
        // In this layout the four-byte numbers stand at multiples of four, so there are gaps, such
        // as bytes 53 to 55 after the address and 61 to 63 after the link type. The newer layout
        // packs its fields without them, so the offsets of the two formats cannot be shared.
        le(56, 750, 4);
        b[60] = char(ATyp);
        le(64, 300, 4);
        le(68, 15, 4);
        b[72] = 4;
        b[73] = 6;
        b[74] = 1;
        le(76, 38400, 4);
        // Length byte of the address text, followed by its four letters.
        b[80] = 4;
        b[81] = 'h';
        b[82] = 'o';
        b[83] = 's';
        b[84] = 't';
        le(162, 4660, 2);
        le(164, 2023, 2);
        // The cast keeps the bit pattern, so -3 goes in as FD FF FF FF and must be read back as a
        // signed number.
        le(168, quint32(-3), 4);
        le(172, 40, 4);
        le(176, 250, 4);
        le(180, 350, 4);
        return b;
    };
    const QByteArray plik = stary("stary 1", 7, 0) + stary("stary 2", 8, 1) + QByteArray(100, 'z');
    const TWczytaneUstawienia w = WczytajUstawienia(plik, TStronaKodowa::cp1250);
    EXPECT_TRUE(w.StaryFormat);
    EXPECT_FALSE(w.Uszkodzony);
    EXPECT_FALSE(w.Naglowek);
    ASSERT_EQ(w.Zasilacze.size(), 2);    // the partial third record is ignored
    const TZasilaczUstawien &a = w.Zasilacze[0];
    EXPECT_EQ(a.Nazwa, QStringLiteral("stary 1"));
    EXPECT_EQ(a.Adres, 7);
    EXPECT_EQ(a.PodgladOkres, 750u);
    EXPECT_EQ(a.TypLacza, KLaczeCom);
    EXPECT_EQ(a.Timeout, 300u);
    EXPECT_EQ(a.Pauza, 15u);
    EXPECT_EQ(a.Powtorzenia, 4);
    EXPECT_EQ(a.Port, 6);
    EXPECT_EQ(a.Parity, 1);
    EXPECT_EQ(a.BaudRate, 38400u);
    // The first record is a serial one and still brings its address text along. In the newer
    // format the writer empties that field for a serial supply.
    EXPECT_EQ(a.TcpAdres, QStringLiteral("host"));
    EXPECT_EQ(a.TcpPort, 4660);
    EXPECT_EQ(a.PortDiag, 2023);
    EXPECT_EQ(a.Left, -3);
    EXPECT_EQ(a.Top, 40);
    EXPECT_EQ(a.Height, 250);
    EXPECT_EQ(a.Width, 350);
    // The window state comes out as normal, not as a value taken from the noise bytes.
    EXPECT_EQ(a.Stan, soNormalny);
    EXPECT_EQ(w.Zasilacze[1].TypLacza, KLaczeTcp);
    const QVector<TWezelWczytany> t = DrzewoZRekordow(w.Zasilacze);
    // Two supplies give two top-level nodes, since the old records name no group.
    ASSERT_EQ(t.size(), 2);
    EXPECT_FALSE(t[0].Grupa);
    EXPECT_FALSE(t[1].Grupa);
}

// ---- Code pages ----

TEST(StronaKodowa, NamesInTheirCodePageRoundTrip)
{
    struct TPrzypadek
    {
        TStronaKodowa Strona;
        QString Tekst;
        QByteArray Bajty;
    };
    // The expected bytes are written out by hand. A round trip alone would also pass if encoder
    // and decoder shared the same wrong table.
    const TPrzypadek przypadki[] = {
        {TStronaKodowa::cp1250, QStringLiteral("Łódź – zasilacz żółty"), QByteArray::fromHex("a3f3649f2096207a6173696c61637a20bff3b37479")},
        {TStronaKodowa::cp1251, QStringLiteral("Щит питания №1"), QByteArray::fromHex("d9e8f220efe8f2e0ede8ff20b931")},
        {TStronaKodowa::cp1253, QStringLiteral("Πίνακας Ω"), QByteArray::fromHex("d0dfede1eae1f220d9")},
        {TStronaKodowa::cp1252, QStringLiteral("Größe €5"), QByteArray::fromHex("4772f6df65208035")},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(NazwaStronyKodowej(p.Strona).toStdString());
        EXPECT_EQ(KodujAnsi(p.Tekst, p.Strona).toHex(), p.Bajty.toHex());
        EXPECT_EQ(DekodujAnsi(p.Bajty, p.Strona), p.Tekst);

        // And through a whole file.
        TZasilaczUstawien z = Szeregowy(p.Tekst, 1, 0);
        z.Grupa = p.Tekst;
        const TWczytaneUstawienia w = WczytajUstawienia(Plik({}, {z}, p.Strona), p.Strona);
        ASSERT_EQ(w.Zasilacze.size(), 1);
        EXPECT_EQ(w.Zasilacze[0].Nazwa, p.Tekst);
        EXPECT_EQ(w.Zasilacze[0].Grupa, p.Tekst);
    }
}

TEST(StronaKodowa, CharactersThePageLacks)
{
    // Accents dropped where the base letter exists, '?' otherwise; one '?' per character.
    EXPECT_EQ(KodujAnsi(QStringLiteral("Łódź"), TStronaKodowa::cp1252), QByteArray("?\xF3" "dz"));
    // A Cyrillic letter has no Latin base letter to fall back on, so it becomes a question mark.
    EXPECT_EQ(KodujAnsi(QStringLiteral("Щ"), TStronaKodowa::cp1250), QByteArray("?"));
    EXPECT_EQ(KodujAnsi(QString::fromUcs4(U"a\U0001F600b"), TStronaKodowa::cp1250), QByteArray("a?b"));
    // Every byte decodes to something that encodes back to the same byte.
    for (auto s : {TStronaKodowa::cp1250, TStronaKodowa::cp1251, TStronaKodowa::cp1252, TStronaKodowa::cp1253}) {
        // Bytes 1 to 255, among them some to which a page assigns no character, such as 0x81 in
        // 1252. If such a byte did not survive, loading and saving a file would change its names.
        QByteArray wszystkie;
        for (int b = 1; b < 256; ++b)
            wszystkie.append(char(b));
        EXPECT_EQ(KodujAnsi(DekodujAnsi(wszystkie, s), s), wszystkie) << static_cast<int>(s);
    }
}

TEST(StronaKodowa, ChoiceFromLocaleAndOverride)
{
    struct TPrzypadek
    {
        const char *Locale;
        const char *Nadpisanie;
        TStronaKodowa Wynik;
    };
    // With an empty override the locale decides, and its script counts as well as its language:
    // sr_RS gives 1251 and sr_Latn_RS gives 1250. An override wins when it names one of the four
    // pages, as "1251", "windows-1250" or "CP1253". Others, such as "utf-8" or "1257", are ignored
    // and the locale decides again.
    const TPrzypadek przypadki[] = {
        {"pl_PL", "", TStronaKodowa::cp1250},     {"cs_CZ", "", TStronaKodowa::cp1250},
        {"hu_HU", "", TStronaKodowa::cp1250},     {"ro_RO", "", TStronaKodowa::cp1250},
        {"sk_SK", "", TStronaKodowa::cp1250},     {"ru_RU", "", TStronaKodowa::cp1251},
        {"uk_UA", "", TStronaKodowa::cp1251},     {"sr_RS", "", TStronaKodowa::cp1251},
        {"sr_Latn_RS", "", TStronaKodowa::cp1250}, {"el_GR", "", TStronaKodowa::cp1253},
        {"de_DE", "", TStronaKodowa::cp1252},     {"en_US", "", TStronaKodowa::cp1252},
        {"C", "", TStronaKodowa::cp1252},         {"pl_PL", "1251", TStronaKodowa::cp1251},
        {"en_US", "windows-1250", TStronaKodowa::cp1250}, {"en_US", "CP1253", TStronaKodowa::cp1253},
        {"pl_PL", "utf-8", TStronaKodowa::cp1250}, {"pl_PL", "1257", TStronaKodowa::cp1250},
    };
    for (const TPrzypadek &p : przypadki)
        EXPECT_EQ(WybierzStroneKodowa(QString::fromLatin1(p.Nadpisanie), QLocale(QString::fromLatin1(p.Locale))), p.Wynik)
            << p.Locale << " " << p.Nadpisanie;
}

// ---- Links made by loading ----

namespace {

// The master's registry as the steps leave it: created links with their settings.
struct TLaczeStan
{
    // The step that made the link, kept whole so a test can see whose line settings or diagnostic
    // port it was created with.
    TKrokLacza Utworzenie;
    quint32 Pauza = 0;
    quint8 Powtorzenia = 0;
    // Indices into the list of records given to KrokiLaczy, not device addresses.
    QVector<int> Urzadzenia;
};

struct TRejestr
{
    // A plain list searched by ==, so a key needs neither ordering nor hashing.
    std::vector<std::pair<TKluczLacza, TLaczeStan>> Lacza;
    int Utworzone = 0;
    // The pointer is good until the next link is created, since adding to the vector may move its
    // elements. Callers look the link up again for each step or after the last one.
    TLaczeStan *Znajdz(const TKluczLacza &K)
    {
        for (auto &[k, l] : Lacza)
            if (k == K)
                return &l;
        return nullptr;
    }
    // Carries out the steps in their order and checks the rules between them: a link is created
    // once, and before other steps use it. A broken rule ends this function and leaves the
    // registry half filled, which is why tests check a found link for null first.
    void Wykonaj(const QVector<TKrokLacza> &AKroki)
    {
        for (const TKrokLacza &k : AKroki) {
            if (k.Rodzaj == TKrokLacza::krUtworzCom || k.Rodzaj == TKrokLacza::krUtworzTcp) {
                ASSERT_EQ(Znajdz(k.Klucz), nullptr) << "a link created twice";
                Lacza.push_back({k.Klucz, TLaczeStan{k, 0, 0, {}}});
                ++Utworzone;
                continue;
            }
            TLaczeStan *l = Znajdz(k.Klucz);
            ASSERT_NE(l, nullptr) << "a step on a link that does not exist";
            // A later step overwrites the earlier values, so the last record on a link decides its
            // pause and retries. The creating step stays as it was.
            if (k.Rodzaj == TKrokLacza::krUstaw) {
                l->Pauza = k.Pauza;
                l->Powtorzenia = k.Powtorzenia;
            } else {
                l->Urzadzenia.append(k.Zasilacz);
            }
        }
    }
    // The function captures this registry by pointer, so the registry must outlive it. In the
    // calls below KrokiLaczy runs to its end before Wykonaj changes anything, so the function
    // knows only the links from before. Links that the same list of records is about to create,
    // KrokiLaczy must keep track of itself.
    std::function<bool(const TKluczLacza &)> Istnieje()
    {
        return [this](const TKluczLacza &k) { return Znajdz(k) != nullptr; };
    }
};

// For a serial link the port number is the whole identity; baud rate and parity are not in the
// key.
TKluczLacza Com(quint8 APort)
{
    TKluczLacza k;
    k.Port = APort;
    return k;
}

// For TCP the key is the host text and the port, without the diagnostic port.
TKluczLacza TcpK(const QString &A, quint16 P)
{
    TKluczLacza k;
    k.Tcp = true;
    k.TcpAdres = A;
    k.TcpPort = P;
    return k;
}

} // namespace

TEST(PlikUstawien, FirstRecordOfALinkCreatesItLastPauseAndRetriesWin)
{
    TZasilaczUstawien a = Szeregowy(QStringLiteral("a"), 1, 2, 10);
    a.Timeout = 111;
    a.Powtorzenia = 1;
    TZasilaczUstawien b = Szeregowy(QStringLiteral("b"), 2, 2, 70);
    b.Timeout = 999;       // ignored: the link exists by now
    b.Parity = 0;
    b.BaudRate = 9600;
    b.Powtorzenia = 6;
    TZasilaczUstawien t1 = Tcp(QStringLiteral("t1"), 3, QStringLiteral("127.0.0.1"), 4001);
    t1.PortDiag = 3000;
    TZasilaczUstawien t2 = Tcp(QStringLiteral("t2"), 4, QStringLiteral("127.0.0.1"), 4001);
    t2.PortDiag = 3111;     // not part of the identity; the first one stays
    // The trailing space matters: host texts are compared as written, so this is a different link
    // from t1's.
    const TZasilaczUstawien t3 = Tcp(QStringLiteral("t3"), 5, QStringLiteral("127.0.0.1 "), 4001);
    const TZasilaczUstawien t4 = Tcp(QStringLiteral("t4"), 6, QStringLiteral("127.0.0.1"), 4002);
    TZasilaczUstawien bez = Szeregowy(QStringLiteral("bez"), 7, 2);
    // Neither serial nor TCP. As the last record it has index 6, the number looked for in the loop
    // at the end.
    bez.TypLacza = 5;

    TRejestr rej;
    rej.Wykonaj(KrokiLaczy({a, b, t1, t2, t3, t4, bez}, rej.Istnieje()));
    // Seven records but four links: serial port 2, the host on 4001, the host with the trailing
    // space on 4001, and the host on 4002.
    EXPECT_EQ(rej.Utworzone, 4);

    const TLaczeStan *com = rej.Znajdz(Com(2));
    ASSERT_NE(com, nullptr);
    EXPECT_EQ(com->Utworzenie.Rodzaj, TKrokLacza::krUtworzCom);
    // The values of the first record, a: time-out 111, parity 2, 19200. Pause 70 and retries 6
    // come from b, the last one on the port.
    EXPECT_EQ(com->Utworzenie.Timeout, 111u);
    EXPECT_EQ(com->Utworzenie.Parity, 2);
    EXPECT_EQ(com->Utworzenie.BaudRate, 19200u);
    EXPECT_EQ(com->Pauza, 70u);
    EXPECT_EQ(com->Powtorzenia, 6);
    EXPECT_EQ(com->Urzadzenia, (QVector<int>{0, 1}));

    const TLaczeStan *tcp = rej.Znajdz(TcpK(QStringLiteral("127.0.0.1"), 4001));
    ASSERT_NE(tcp, nullptr);
    EXPECT_EQ(tcp->Utworzenie.PortDiag, 3000);
    EXPECT_EQ(tcp->Urzadzenia, (QVector<int>{2, 3}));
    ASSERT_NE(rej.Znajdz(TcpK(QStringLiteral("127.0.0.1 "), 4001)), nullptr);
    ASSERT_NE(rej.Znajdz(TcpK(QStringLiteral("127.0.0.1"), 4002)), nullptr);
    for (const auto &[k, l] : rej.Lacza)
        EXPECT_FALSE(l.Urzadzenia.contains(6)) << "a record of an unknown link type got a link";
}

TEST(PlikUstawien, LinkOfThePreviousWorkspaceIsReused)
{
    TRejestr rej;
    TLaczeStan stary;
    stary.Pauza = 5;
    // Put in directly and not through a step, so Utworzone stays 0 and the registry looks as it
    // would after an earlier load.
    rej.Lacza.push_back({Com(4), stary});
    // The registry already has port 4, so a creating step in this list would break the "created
    // twice" check in Wykonaj.
    const QVector<TKrokLacza> kroki = KrokiLaczy({Szeregowy(QStringLiteral("a"), 1, 4, 40)}, rej.Istnieje());
    rej.Wykonaj(kroki);
    EXPECT_EQ(rej.Utworzone, 0);
    EXPECT_EQ(rej.Znajdz(Com(4))->Pauza, 40u);   // pause and retries set on a found link too
    EXPECT_EQ(rej.Znajdz(Com(4))->Urzadzenia, (QVector<int>{0}));
}

// ---- Saving never destroys the previous file ----

namespace {

// Lowers the largest file this process may write (EFBIG past it, as on a full disk).
class TLimitPliku
{
public:
    // Lowers the limit for as long as the object lives. It holds for the whole process, not just
    // for the file under test, so the scope should contain little more than the save itself.
    explicit TLimitPliku(rlim_t ABajty)
    {
        getrlimit(RLIMIT_FSIZE, &FStary);
        // By default this signal ends the process when a write goes past the limit. Ignored, it
        // lets the write fail with EFBIG, which the save can then report.
        FStarySygnal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = FStary;
        // Only the soft limit goes down. The hard one stays, so the destructor can raise the soft
        // limit again without special rights.
        r.rlim_cur = ABajty;
        FOk = setrlimit(RLIMIT_FSIZE, &r) == 0;
    }
    ~TLimitPliku()
    {
        // The limit goes back first and the signal handling second. The other way round there
        // would be a moment with the low limit and the default action that ends the process.
        setrlimit(RLIMIT_FSIZE, &FStary);
        std::signal(SIGXFSZ, FStarySygnal);
    }
    // To be checked before the save: if the limit was not set, the save would simply succeed and
    // the test would show nothing.
    bool Ok() const { return FOk; }

private:
    rlimit FStary{};
    void (*FStarySygnal)(int) = nullptr;
    bool FOk = false;
};

} // namespace

TEST(PlikUstawien, FailedSaveLeavesTheOldFileIntact)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plik = dir.filePath(QStringLiteral("w.vtl"));
    const QVector<TZasilaczUstawien> stare{Szeregowy(QStringLiteral("stary"), 1, 0)};
    ASSERT_TRUE(ZapiszUstawienia(plik, {}, stare, TStronaKodowa::cp1250).Ok);
    const QByteArray przed = CzytajPlik(plik);
    // Makes sure that the old contents were really read. CzytajPlik gives an empty array when it
    // cannot open the file, and comparing two of those would pass.
    ASSERT_EQ(przed.size(), 2 * KRozmiarRekordu);

    QVector<TZasilaczUstawien> nowe;
    // With the header this makes 21 records, well beyond the largest limit tried below, so each of
    // the three saves must run into it.
    for (int i = 1; i <= 20; ++i)
        nowe.append(Tcp(QStringLiteral("nowy %1").arg(i), quint8(i), QStringLiteral("127.0.0.1"), 4001));
    // The disk fills inside the header, right after a record, and inside a record.
    for (const rlim_t miejsce : {rlim_t(100), rlim_t(3 * KRozmiarRekordu), rlim_t(3 * KRozmiarRekordu + 100)}) {
        SCOPED_TRACE(miejsce);
        {
            // The inner block lifts the limit again before the file and the folder are looked at.
            TLimitPliku limit(miejsce);
            ASSERT_TRUE(limit.Ok());
            const TWynikZapisu w = ZapiszUstawienia(plik, {}, nowe, TStronaKodowa::cp1250);
            EXPECT_FALSE(w.Ok);
            // The system's own words for it, as the error box shows them.
            EXPECT_EQ(w.Blad, qt_error_string(EFBIG));
        }
        EXPECT_EQ(CzytajPlik(plik), przed);
        // No temporary file left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("w.vtl")});
    }

    // And once there is room, the save replaces the file whole.
    ASSERT_TRUE(ZapiszUstawienia(plik, {}, nowe, TStronaKodowa::cp1250).Ok);
    // Compares complete supplies, which works because Tcp() already sets the serial fields to the
    // values the file stores for a TCP supply.
    EXPECT_EQ(WczytajUstawienia(plik, TStronaKodowa::cp1250).Zasilacze, nowe);
}

TEST(PlikUstawien, SaveToAPlaceThatCannotHoldTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder that does not exist, and a target that is a folder.
    const QString brak = dir.filePath(QStringLiteral("nie-ma/w.vtl"));
    const TWynikZapisu a = ZapiszUstawienia(brak, {}, {}, TStronaKodowa::cp1250);
    EXPECT_FALSE(a.Ok);
    EXPECT_FALSE(a.Blad.isEmpty());
    EXPECT_FALSE(QFile::exists(brak));

    const QString folder = dir.filePath(QStringLiteral("folder.vtl"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // A file inside the folder shows whether the save emptied or replaced the folder on its way to
    // failing.
    ZapiszPlik(folder + QStringLiteral("/x"), "keep");
    const TWynikZapisu b = ZapiszUstawienia(folder, {}, {}, TStronaKodowa::cp1250);
    EXPECT_FALSE(b.Ok);
    EXPECT_FALSE(b.Blad.isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(CzytajPlik(folder + QStringLiteral("/x")), QByteArray("keep"));
    // The list holds files only, so the folder itself does not appear, and an empty list means no
    // temporary file was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{});
}

// ---- The demo workspace ----

TEST(UstawieniaDemo, DemoWorkspaceOnTheLocalConverters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plik = dir.filePath(QStringLiteral("demo.vtl"));
    // The port given is that of the first converter; the second one is expected on the next,
    // 15021.
    ASSERT_TRUE(ZapiszDemo(plik, 15020, TStronaKodowa::cp1250).Ok);
    const TWczytaneUstawienia w = WczytajUstawienia(plik, TStronaKodowa::cp1250);
    ASSERT_FALSE(w.Uszkodzony);
    ASSERT_TRUE(w.Naglowek);
    ASSERT_EQ(w.Zasilacze.size(), 7);
    QStringList nazwy;
    for (const auto &z : w.Zasilacze) {
        EXPECT_EQ(z.TypLacza, KLaczeTcp);
        EXPECT_EQ(z.TcpAdres, QStringLiteral("127.0.0.1"));
        EXPECT_TRUE(z.TcpPort == 15020 || z.TcpPort == 15021) << z.TcpPort;
        EXPECT_GT(z.Width, 0);
        EXPECT_FALSE(nazwy.contains(z.Nazwa)) << "supply names are unique";
        nazwy << z.Nazwa;
    }
    EXPECT_EQ(w.Zasilacze[1].Nazwa, QStringLiteral("EMBER sterowany 27,6 V / 3 A"));
    const QVector<TWezelWczytany> t = DrzewoZRekordow(w.Zasilacze);
    // Two groups and one supply at the top level.
    ASSERT_EQ(t.size(), 3);
    EXPECT_TRUE(t[0].Grupa);
    EXPECT_TRUE(t[0].Rozwiniety);
    EXPECT_TRUE(t[1].Grupa);
    EXPECT_FALSE(t[2].Grupa);
    TRejestr rej;
    rej.Wykonaj(KrokiLaczy(w.Zasilacze, rej.Istnieje()));
    // Seven supplies on two host and port pairs must share two links.
    EXPECT_EQ(rej.Utworzone, 2);
}

TEST(UstawieniaDemo, MatchesTheSimulatorsDefaultFleet)
{
    // Every supply of the demo workspace is one the simulator serves on that line, and every
    // device of the simulator's fleet has its supply in the workspace.
    TDemo d;
    d.PortCom = 7;
    const QVector<TZasilaczUstawien> rek = RekordyZDrzewa(DrzewoDemo(d));
    const TSymKonfig flota = TSymKonfig::Demo();
    // Finds the simulator line a record would reach: a TCP record by its port, a serial one as the
    // first line that has a Pty and a negative TCP port. The result points into flota, so the loop
    // has to go by reference; a copy would be gone on return.
    const auto liniaRekordu = [&](const TZasilaczUstawien &z) -> const TSymLiniaKonfig * {
        for (const TSymLiniaKonfig &l : flota.Linie) {
            if (z.TypLacza == KLaczeTcp && l.TcpPort == int(z.TcpPort))
                return &l;
            if (z.TypLacza == KLaczeCom && l.Pty && l.TcpPort < 0)
                return &l;
        }
        return nullptr;
    };
    // Pairs of line name and address, because an address identifies a device only on its own line.
    QSet<QPair<QString, int>> wWorkspace;
    for (const TZasilaczUstawien &z : rek) {
        const TSymLiniaKonfig *l = liniaRekordu(z);
        ASSERT_NE(l, nullptr) << z.Nazwa.toStdString();
        // The address must be served on the very line the record leads to, not just somewhere in
        // the fleet.
        bool jest = false;
        for (const auto &u : l->Zasilacze)
            jest = jest || u.Adres == z.Adres;
        EXPECT_TRUE(jest) << z.Nazwa.toStdString() << " at " << int(z.Adres) << " on " << l->Nazwa.toStdString();
        // The baud rate is compared for serial records alone; in a TCP record it is a fixed value
        // that says nothing about the line.
        if (z.TypLacza == KLaczeCom) {
            EXPECT_EQ(int(z.BaudRate), l->Baud);
        }
        wWorkspace.insert({l->Nazwa, z.Adres});
    }
    // The opposite direction: a device added to the fleet without a supply in the demo workspace
    // fails here.
    for (const TSymLiniaKonfig &l : flota.Linie)
        for (const auto &u : l.Zasilacze)
            EXPECT_TRUE(wWorkspace.contains({l.Nazwa, u.Adres})) << l.Nazwa.toStdString() << ":" << u.Adres;
}

TEST(UstawieniaDemo, NamesReadTheSameInEveryCodePage)
{
    // Saved again from the demo under any locale, no supply or group name loses a letter.
    TDemo d;
    d.PortCom = 7;
    const QVector<TZasilaczUstawien> rek = RekordyZDrzewa(DrzewoDemo(d));
    // A character that one of the four pages lacks would come back as a plain letter or a question
    // mark. New demo names must therefore keep to characters found in all four.
    for (const TStronaKodowa s : {TStronaKodowa::cp1250, TStronaKodowa::cp1251, TStronaKodowa::cp1252,
                                  TStronaKodowa::cp1253})
        for (const TZasilaczUstawien &z : rek)
            for (const QString &t : {z.Nazwa, z.Grupa})
                EXPECT_EQ(DekodujAnsi(KodujAnsi(t, s), s), t) << t.toStdString() << " in " << int(s);
}

// ---- The file as text ----

TEST(OpisUstawien, OneLinePerRecordAndHowReadingEnded)
{
    TNaglowekUstawien n;
    n.Left = 10;
    n.Top = 20;
    n.Width = 800;
    n.Height = 600;
    n.SzerokoscDrzewa = 137;
    // The quotes must come out escaped. The %1 inside the name shows whether the line is built by
    // chained arg() calls, which would put a later value into text already inserted. Port 255 must
    // be described as AUTO, and the baud rate of 0 set below as auto.
    TZasilaczUstawien a = Szeregowy(QStringLiteral("Zasilacz \"50%1\""), 3, 255);
    a.Grupa = QStringLiteral("Hala");
    a.GrupaRozwinieta = true;
    a.BaudRate = 0;
    TZasilaczUstawien b = Tcp(QStringLiteral("B"), 4, QStringLiteral("127.0.0.1"), 4001);
    b.Stan = soMaksymalny;
    QByteArray plik = Plik(n, {a, b, b});
    // Record 3 is the second copy of b. Its name is one letter at offset 2, so offset 5 is padding
    // past the text: the decoded fields would look the same, and the check word has to cover
    // unused bytes to notice the change.
    plik[3 * KRozmiarRekordu + 5] = 'x';
    const QStringList linie = OpisUstawien(WczytajUstawienia(plik, TStronaKodowa::cp1250));
    const QStringList oczekiwane{
        QStringLiteral("header main-window=10,20 800x600 tree-width=137"),
        QStringLiteral("supply \"Zasilacz \\\"50%1\\\"\" group=\"Hala\" (expanded) address=3 serial AUTO parity=even "
                       "baud=auto timeout=200 pause=0 retries=3 preview=1000 window=30,15 320x240 normal"),
        QStringLiteral("supply \"B\" group=- address=4 tcp \"127.0.0.1\":4001 diag=2023 timeout=200 pause=0 "
                       "retries=3 preview=1000 window=40,20 320x240 maximised"),
        QStringLiteral("damaged: record 3 has a wrong check word; loading stops there (Settings file damaged!)"),
    };
    // Joined into one text, so an extra or lacking line shows up in the failure message together
    // with its neighbours.
    EXPECT_EQ(linie.join(QLatin1Char('\n')).toStdString(), oczekiwane.join(QLatin1Char('\n')).toStdString());

    // A result that was never opened gives the error line alone, with no header or supply lines.
    TWczytaneUstawienia brak;
    brak.Blad = QStringLiteral("No such file or directory");
    EXPECT_EQ(OpisUstawien(brak), QStringList{QStringLiteral("error: No such file or directory")});
}
