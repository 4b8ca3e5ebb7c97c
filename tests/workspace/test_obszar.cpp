// The headless workspace: built in tree order, saved through the settings file's writer, loaded
// back through its reader with the same tree, and its supplies connected from their link values.
#include "Obszar.h"
#include "PolaczeniaUstawien.h"

#include "Modbus.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Ustawienia;

namespace {

// The preview period and the window position follow from the address, so supplies differ and a
// mix-up between them breaks the comparison. Address 5 gives a period of 505 and a window at
// 50,25.
TZasilaczObszaru Zasilacz(const QString &ANazwa, quint8 AAdres, const TKonfigLacza &ALacze)
{
    TZasilaczObszaru z;
    z.Nazwa = ANazwa;
    z.Adres = AAdres;
    z.PodgladOkres = 500 + AAdres;
    z.Lacze = ALacze;
    z.Okno.Left = 10 * AAdres;
    z.Okno.Top = 5 * AAdres;
    z.Okno.Width = 320;
    z.Okno.Height = 240;
    return z;
}

// The pause is not an argument of Szeregowa, so it is set on the finished value; left out, it is
// 0.
TKonfigLacza Com(quint8 APort, quint32 APrzerwa = 0)
{
    TKonfigLacza k = TKonfigLacza::Szeregowa(APort, 2, 19200, 200);
    k.Przerwa = APrzerwa;
    return k;
}

TKonfigLacza Tcp(const QString &AAdres, quint16 APort)
{
    return TKonfigLacza::PoTcp(AAdres, APort, 2023, 1000);
}

QByteArray Bajty(const TRekord &ARekord)
{
    return QByteArray(reinterpret_cast<const char *>(ARekord.data()), qsizetype(ARekord.size()));
}

// Two groups and an ungrouped supply, one hidden window, one maximised.
TObszar Przyklad()
{
    TObszar o;
    TNaglowekUstawien n;
    n.SzerokoscDrzewa = 211;
    n.Left = 40;
    n.Top = 30;
    n.Width = 1024;
    n.Height = 700;
    o.OknoGlowne = n;
    // DodajGrupe returns the index that DodajZasilacz takes to place a supply in that group. A
    // supply added without an index, as the last one here, stands at the top level.
    const int hala = o.DodajGrupe(QStringLiteral("Hala A"), true);
    o.DodajZasilacz(Zasilacz(QStringLiteral("Zasilacz 1"), 1, Com(2)), hala);
    // Same port as the first supply but another pause, 15 against 0. The connection test below
    // uses this to show which of the two records sets the pause.
    TZasilaczObszaru z2 = Zasilacz(QStringLiteral("Zasilacz 2"), 2, Com(2, 15));
    z2.Okno.Stan = soMaksymalny;
    o.DodajZasilacz(z2, hala);
    const int biuro = o.DodajGrupe(QStringLiteral("Biuro"), false);
    o.DodajZasilacz(Zasilacz(QStringLiteral("Konwerter 5"), 5, Tcp(QStringLiteral("127.0.0.1"), 2101)), biuro);
    o.DodajZasilacz(Zasilacz(QStringLiteral("Sam"), 7, Tcp(QStringLiteral("127.0.0.1"), 2102)));
    return o;
}

} // namespace

TEST(Obszar, RoundTripThroughAFileKeepsTreeLinksAndWindows)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plik = dir.filePath(QStringLiteral("obszar.vtl"));
    const TObszar o = Przyklad();
    ASSERT_TRUE(ZapiszObszar(plik, o, TStronaKodowa::cp1250).Ok);

    const TWczytanyObszar w = WczytajObszar(plik, TStronaKodowa::cp1250);
    ASSERT_TRUE(w.Otwarty);
    EXPECT_FALSE(w.Uszkodzony);
    EXPECT_FALSE(w.StaryFormat);
    // Compares the whole model at once, so a field that TObszar compares and the file loses fails
    // here; the lines after it check the lookups.
    EXPECT_EQ(w.Obszar, o);
    // The argument is the index of a supply, not of a tree node: supply 1 is in the first group,
    // supply 3 in none, which gives an empty name.
    EXPECT_EQ(w.Obszar.Grupa(1), QStringLiteral("Hala A"));
    EXPECT_EQ(w.Obszar.Grupa(3), QString());
    EXPECT_EQ(w.Obszar.Zasilacze[2].Lacze.Nazwa(), QStringLiteral("127.0.0.1:2101"));
}

TEST(Obszar, SavesTheSameBytesAsTheRecordsOfItsTree)
{
    // The model adds nothing of its own to the file: the same tree through the record writer
    // gives the same bytes.
    const TObszar o = Przyklad();
    // Tree order: records 0 and 1 come from the first group, 2 from the second, 3 from the top
    // level. The indices below depend on it.
    const QVector<TZasilaczUstawien> rekordy = RekordyObszaru(o);
    ASSERT_EQ(rekordy.size(), 4);
    EXPECT_EQ(rekordy[0].Grupa, QStringLiteral("Hala A"));
    EXPECT_TRUE(rekordy[0].GrupaRozwinieta);
    EXPECT_EQ(rekordy[2].Grupa, QStringLiteral("Biuro"));
    EXPECT_FALSE(rekordy[2].GrupaRozwinieta);
    EXPECT_TRUE(rekordy[3].Grupa.isEmpty());
    EXPECT_EQ(rekordy[1].Stan, soMaksymalny);
    EXPECT_EQ(rekordy[1].Pauza, 15u);
    // A TCP supply's serial fields take their fixed values in the file.
    const TRekord tcp = ZakodujZasilacz(rekordy[2], TStronaKodowa::cp1250);
    EXPECT_EQ(DekodujZasilacz(tcp, TStronaKodowa::cp1250).BaudRate, KBaudRateTcp);
    EXPECT_EQ(DekodujZasilacz(tcp, TStronaKodowa::cp1250).TcpAdres, QStringLiteral("127.0.0.1"));
}

TEST(Obszar, HiddenWindowsAndEmptyGroupsAreNotSaved)
{
    TObszar o = Przyklad();
    // With the first supply left out, "Zasilacz 2" becomes index 0 and the tree must use the new
    // numbering. Its three nodes are the two groups that still have a supply and the ungrouped
    // one. A group exists in the file only as a name inside its supplies' records, so "Pusta" has
    // nothing to carry it.
    o.Zasilacze[0].Okno.Widoczne = false;
    o.DodajGrupe(QStringLiteral("Pusta"));
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("o.vtl"));
    ASSERT_TRUE(ZapiszObszar(plik, o, TStronaKodowa::cp1252).Ok);
    const TWczytanyObszar w = WczytajObszar(plik, TStronaKodowa::cp1252);
    ASSERT_EQ(w.Obszar.Zasilacze.size(), 3);
    EXPECT_EQ(w.Obszar.Zasilacze[0].Nazwa, QStringLiteral("Zasilacz 2"));
    ASSERT_EQ(w.Obszar.Drzewo.size(), 3);
    EXPECT_EQ(w.Obszar.Drzewo[0].Nazwa, QStringLiteral("Hala A"));
    EXPECT_EQ(w.Obszar.Drzewo[0].Zasilacze, QVector<int>{0});
}

TEST(Obszar, WithoutAHeaderTheDefaultOneIsWritten)
{
    TObszar o = Przyklad();
    o.OknoGlowne.reset();
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("o.vtl"));
    ASSERT_TRUE(ZapiszObszar(plik, o, TStronaKodowa::cp1250).Ok);
    const TWczytanyObszar w = WczytajObszar(plik, TStronaKodowa::cp1250);
    // The optional has to hold a value before the next line may dereference it.
    ASSERT_TRUE(w.Obszar.OknoGlowne.has_value());
    EXPECT_EQ(*w.Obszar.OknoGlowne, TNaglowekUstawien());
}

TEST(Obszar, ReaderTreeKeepsTheFilesOrderOfSupplies)
{
    // A top-level record (type 1) between two records of one group: the group takes both, the
    // supplies keep the file's order (the order their windows are made in).
    TZasilaczUstawien a, b, c;
    a.Nazwa = QStringLiteral("a");
    a.Grupa = QStringLiteral("G");
    b.Nazwa = QStringLiteral("b");
    // a and c keep the default type and go by their group name; type 1 puts b at the top level.
    b.Typ = 1;
    c.Nazwa = QStringLiteral("c");
    c.Grupa = QStringLiteral("G");
    QByteArray plik = Bajty(ZakodujNaglowek({}));
    for (const auto &z : {a, b, c})
        plik += Bajty(ZakodujZasilacz(z, TStronaKodowa::cp1250));
    const TWczytanyObszar w = WczytajObszar(plik, TStronaKodowa::cp1250);
    ASSERT_EQ(w.Obszar.Zasilacze.size(), 3);
    EXPECT_EQ(w.Obszar.Zasilacze[1].Nazwa, QStringLiteral("b"));
    ASSERT_EQ(w.Obszar.Drzewo.size(), 2);
    // The group node stands where its first record was and takes supplies 0 and 2, while b becomes
    // the second node with index 1. The extra parentheses keep the comma in the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(w.Obszar.Drzewo[0].Zasilacze, (QVector<int>{0, 2}));
    EXPECT_EQ(w.Obszar.Drzewo[1].Zasilacz, 1);
}

TEST(Obszar, DamagedRecordStopsTheLoadAndSaysWhere)
{
    const TObszar o = Przyklad();
    QByteArray plik = Bajty(ZakodujNaglowek(*o.OknoGlowne));
    for (const auto &z : RekordyObszaru(o))
        plik += Bajty(ZakodujZasilacz(z, TStronaKodowa::cp1250));
    // The header is record 0, so the third supply starts at 3 * KRozmiarRekordu. Offset 5 is the
    // fourth letter of its name, and flipping 0x20 turns the w of "Konwerter 5" into W. The record
    // still looks plausible, so only the check word can give it away.
    plik[3 * KRozmiarRekordu + 5] = char(plik[3 * KRozmiarRekordu + 5] ^ 0x20); // the third supply's name
    const TWczytanyObszar w = WczytajObszar(plik, TStronaKodowa::cp1250);
    EXPECT_TRUE(w.Otwarty);
    EXPECT_TRUE(w.Uszkodzony);
    EXPECT_EQ(w.UszkodzonyRekord, 3);
    EXPECT_EQ(w.Obszar.Zasilacze.size(), 2);
    EXPECT_EQ(w.Obszar.OknoGlowne, o.OknoGlowne);
}

TEST(Obszar, MissingFileSaysWhy)
{
    const TWczytanyObszar w = WczytajObszar(QStringLiteral("/nonexistent/dir/none.vtl"), TStronaKodowa::cp1250);
    EXPECT_FALSE(w.Otwarty);
    EXPECT_FALSE(w.Blad.isEmpty());
    EXPECT_TRUE(w.Obszar.Zasilacze.isEmpty());
}

TEST(Obszar, SuppliesConnectFromTheirLinkValues)
{
    // Declared before the devices, so it is destroyed after them; they are built with a pointer to
    // it.
    TMbMaster m;
    // Held by pointer because the device's address is handed on while the vector still grows, and
    // growing would move objects stored in it directly.
    std::vector<std::unique_ptr<TMbUrzadzenie>> urz;
    const TObszar o = Przyklad();
    std::vector<TMbLacze *> lacza;
    for (const TZasilaczObszaru &z : o.Zasilacze) {
        urz.push_back(std::make_unique<TMbUrzadzenie>(&m, z.Adres));
        lacza.push_back(PolaczZasilacz(m, urz.back().get(), z.Lacze, {}));
    }
    // The checks below dereference the link, so a null must end the test here.
    ASSERT_NE(lacza[0], nullptr);
    // One link per port: the first record's line settings, the last record's pause.
    EXPECT_EQ(lacza[0], lacza[1]);
    EXPECT_EQ(lacza[0]->Przerwa(), 15u);
    EXPECT_EQ(lacza[0]->Konfig().BaudRate, 19200u);
    // Same host but ports 2101 and 2102, so two links. With the shared serial link that makes the
    // three expected in the list.
    EXPECT_NE(lacza[2], lacza[3]);
    EXPECT_EQ(lacza[2]->Konfig(), o.Zasilacze[2].Lacze);
    EXPECT_EQ(m.ListaLaczy().size(), 3);

    // A link type of neither kind: no link.
    TKonfigLacza obcy = Com(4);
    // 5 stands for neither a serial nor a TCP link. The call must return null and leave the device
    // without a link.
    obcy.Typ = static_cast<TTypLacza>(5);
    urz.push_back(std::make_unique<TMbUrzadzenie>(&m, 9));
    EXPECT_EQ(PolaczZasilacz(m, urz.back().get(), obcy, {}), nullptr);
    EXPECT_EQ(urz.back()->Lacze(), nullptr);
}
