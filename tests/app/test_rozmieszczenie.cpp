// Window arrangement: grid alignment ("Wyrównaj"), tiling and the splitter click.
#include "Rozmieszczenie.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Rozmieszczenie;

namespace {

// The position of an entry in the list is the window's index, and the arrangement answers under
// the same index. An entry may be a QPoint or std::nullopt, which stands for a slot with nothing
// to place.
QVector<TPozycja> Okna(std::initializer_list<TPozycja> AP)
{
    return QVector<TPozycja>(AP);
}

// Rectangles are compared as text so that a failed check prints readable coordinates. A plain
// QRect converts to the optional by itself, and a missing one becomes "none", which can't equal
// the text of any rectangle.
std::string Tekst(const std::optional<QRect> &R)
{
    if (!R)
        return "none";
    return QStringLiteral("(%1,%2 %3x%4)").arg(R->x()).arg(R->y()).arg(R->width()).arg(R->height()).toStdString();
}

} // namespace

TEST(Rozmieszczenie, ColumnTrialsCostAndUsedColumns)
{
    // Left edges 0, 10, 500 in a workspace 1000 wide.
    const QVector<TPozycja> okna = Okna({QPoint(0, 0), QPoint(10, 0), QPoint(500, 0)});
    struct TPrzypadek
    {
        int c;
        // Sum of the horizontal distances from each left edge to the nearest column start. For c =
        // 3 the columns are 1000 / 3 = 333 wide and start at 0, 333 and 666, so the edges cost 0 +
        // 10 + 166 = 176.
        qint64 Koszt;
        // Columns that received at least one window, which can be fewer than c: with c = 3 the
        // edge at 500 is nearer to 666 than to 333, so the middle column stays empty and the count
        // is 2.
        int Uzyte;
    };
    for (const TPrzypadek &p : {TPrzypadek{1, 510, 1}, TPrzypadek{2, 10, 2}, TPrzypadek{3, 176, 2}}) {
        const TProbaKolumn t = ProbaKolumn(1000, okna, p.c);
        EXPECT_EQ(t.Koszt, p.Koszt) << p.c;
        EXPECT_EQ(t.Uzyte, p.Uzyte) << p.c;
    }
    // Two columns win on cost: 10, against 510 for one and 176 for three.
    EXPECT_EQ(WybierzKolumny(1000, okna), 2);

    // A left edge half-way between two column starts goes to the smaller column.
    const TProbaKolumn remis = ProbaKolumn(1000, Okna({QPoint(250, 0)}), 2);
    EXPECT_EQ(remis.Koszt, 250);
    EXPECT_EQ(remis.Uzyte, 1);
    // Equal cost keeps the fewer columns: every window at 0 costs 0 for any c.
    EXPECT_EQ(WybierzKolumny(1000, Okna({QPoint(0, 0), QPoint(0, 9), QPoint(0, 99)})), 1);
}

TEST(Rozmieszczenie, GridAlignmentCases)
{
    struct TPrzypadek
    {
        const char *Opis;
        QSize Obszar;
        QVector<TPozycja> Okna;
        // Columns are those chosen by cost; rows are the placed windows divided by the columns,
        // rounded up, so three windows in two columns need two rows. Both are 0 when no slot holds
        // a window.
        int Kolumny, Wiersze;
        QVector<std::optional<QRect>> Wynik;
    };
    // Windows take cells in index order, each the nearest one still free, so an earlier window can
    // push a later one away. With rows at 0, 200 and 400, the window at y = 100 is as near to 0 as
    // to 200 and takes 0; the window that really stood at 0 then has to go to 200.
    const TPrzypadek przypadki[] = {
        {"0/10/500: two columns, two rows; last column and bottom row end 4 px early",
         {1000, 600}, Okna({QPoint(0, 0), QPoint(10, 0), QPoint(500, 0)}), 2, 2,
         {QRect(0, 0, 500, 300), QRect(0, 300, 500, 296), QRect(500, 0, 496, 300)}},
        {"a single window anywhere covers the area less 4 px right and bottom",
         {1000, 600}, Okna({QPoint(700, 400)}), 1, 1, {QRect(0, 0, 996, 596)}},
        {"every window at x = 0: one column, rows of equal height",
         {1000, 600}, Okna({QPoint(0, 0), QPoint(0, 50), QPoint(0, 400)}), 1, 3,
         {QRect(0, 0, 996, 200), QRect(0, 200, 996, 200), QRect(0, 400, 996, 196)}},
        {"equal distance to two free cells: the first examined wins",
         {1000, 600}, Okna({QPoint(0, 400), QPoint(0, 100), QPoint(0, 0)}), 1, 3,
         {QRect(0, 400, 996, 196), QRect(0, 0, 996, 200), QRect(0, 200, 996, 200)}},
        {"empty slots and hidden windows are skipped and left untouched",
         {1000, 600}, Okna({std::nullopt, QPoint(500, 300), std::nullopt, QPoint(0, 0)}), 2, 1,
         {std::nullopt, QRect(500, 0, 496, 596), std::nullopt, QRect(0, 0, 500, 596)}},
        {"only empty slots: nothing to do", {1000, 600}, Okna({std::nullopt, std::nullopt}), 0, 0,
         {std::nullopt, std::nullopt}},
        {"an odd width: the division's rest is not given to the last column",
         {1003, 601}, Okna({QPoint(0, 0), QPoint(600, 0)}), 2, 1,
         {QRect(0, 0, 501, 597), QRect(501, 0, 498, 597)}},
        {"windows dragged off the left and top edge come back inside",
         {800, 400}, Okna({QPoint(-300, -50), QPoint(390, 10)}), 2, 1,
         {QRect(0, 0, 400, 396), QRect(400, 0, 396, 396)}},
        {"three windows in two columns leave the last cell free",
         {900, 600}, Okna({QPoint(0, 0), QPoint(450, 0), QPoint(450, 300)}), 2, 2,
         {QRect(0, 0, 450, 300), QRect(450, 0, 446, 300), QRect(450, 300, 446, 296)}},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.Opis);
        const TWyrownanie w = Wyrownaj(p.Obszar, p.Okna);
        EXPECT_EQ(w.Kolumny, p.Kolumny);
        EXPECT_EQ(w.Wiersze, p.Wiersze);
        // Fatal on a mismatch, because the loop below indexes both vectors by the expected size.
        ASSERT_EQ(w.Okna.size(), p.Wynik.size());
        for (int i = 0; i < p.Wynik.size(); ++i)
            EXPECT_EQ(Tekst(w.Okna[i]), Tekst(p.Wynik[i])) << "window " << i;
    }
}

TEST(Rozmieszczenie, OnlyTheFirst255EntriesCount)
{
    QVector<TPozycja> okna(300, std::nullopt);
    // Index 254 is the last entry that counts and 255 the first that doesn't. If either later
    // window were counted, one column and one row could not hold them all.
    okna[254] = QPoint(0, 0);
    okna[255] = QPoint(100, 100);
    okna[299] = QPoint(200, 200);
    const TWyrownanie w = Wyrownaj({1000, 600}, okna);
    EXPECT_EQ(w.Kolumny, 1);
    EXPECT_EQ(w.Wiersze, 1);
    // Entries beyond the limit still have their place in the result, only without a rectangle.
    ASSERT_EQ(w.Okna.size(), 300);
    EXPECT_EQ(Tekst(w.Okna[254]), Tekst(QRect(0, 0, 996, 596)));
    EXPECT_FALSE(w.Okna[255]);
    EXPECT_FALSE(w.Okna[299]);
}

TEST(Rozmieszczenie, EveryWindowGetsItsOwnCell)
{
    // Many windows piled on one spot still end in distinct cells inside the area.
    QVector<TPozycja> okna;
    // Seven different left edges from 0 to 822, while the tops run down to 41 * 22 = 902, so the
    // last windows start below the 720 px area and must be brought back into it.
    for (int i = 0; i < 23; ++i)
        okna.append(QPoint(137 * (i % 7), 41 * i));
    const TWyrownanie w = Wyrownaj({1280, 720}, okna);
    ASSERT_GT(w.Kolumny, 0);
    // Top left corners stand for cells: two windows in one cell would share a corner, and the set
    // would end up smaller than the list.
    QSet<QPair<int, int>> rogi;
    for (const auto &r : w.Okna) {
        ASSERT_TRUE(r);
        EXPECT_TRUE(QRect(0, 0, 1280 - KMargines, 720 - KMargines).contains(*r)) << Tekst(r);
        rogi.insert({r->x(), r->y()});
    }
    EXPECT_EQ(rogi.size(), okna.size());
}

TEST(Rozmieszczenie, TilingInTheChosenDirection)
{
    struct TPrzypadek
    {
        const char *Opis;
        int Ilosc;
        // Poziomo fills column after column from top to bottom, Pionowo row after row from left to
        // right. The order matters, since tiles are compared by index.
        TKierunek Kierunek;
        QVector<QRect> Wynik;
    };
    const QSize obszar(1000, 600);
    // Five tiles in Poziomo: the first column takes two of 600 / 2 = 300 px, the second the
    // remaining three of 600 / 3 = 200 px. Three in Pionowo: 1000 / 3 = 333, and the last is 1000
    // - 666 = 334 wide.
    const TPrzypadek przypadki[] = {
        {"none", 0, TKierunek::Poziomo, {}},
        {"one window fills the area", 1, TKierunek::Pionowo, {QRect(0, 0, 1000, 600)}},
        {"Poziomo: full-width strips top to bottom", 3, TKierunek::Poziomo,
         {QRect(0, 0, 1000, 200), QRect(0, 200, 1000, 200), QRect(0, 400, 1000, 200)}},
        {"Pionowo: full-height strips side by side, the last takes the rest", 3, TKierunek::Pionowo,
         {QRect(0, 0, 333, 600), QRect(333, 0, 333, 600), QRect(666, 0, 334, 600)}},
        {"Poziomo with five: two columns, the later one holding three", 5, TKierunek::Poziomo,
         {QRect(0, 0, 500, 300), QRect(0, 300, 500, 300), QRect(500, 0, 500, 200), QRect(500, 200, 500, 200),
          QRect(500, 400, 500, 200)}},
        {"Pionowo with four: two rows of two", 4, TKierunek::Pionowo,
         {QRect(0, 0, 500, 300), QRect(500, 0, 500, 300), QRect(0, 300, 500, 300), QRect(500, 300, 500, 300)}},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.Opis);
        const QVector<QRect> k = Kafelki(obszar, p.Ilosc, p.Kierunek);
        ASSERT_EQ(k.size(), p.Wynik.size());
        for (int i = 0; i < k.size(); ++i)
            EXPECT_EQ(Tekst(k[i]), Tekst(p.Wynik[i])) << i;
    }
    // Any count: the tiles cover the area exactly, without overlap.
    for (int n = 1; n <= 40; ++n) {
        for (const TKierunek kier : {TKierunek::Poziomo, TKierunek::Pionowo}) {
            // Both sides are odd, so even halving leaves a pixel over that some tile has to take.
            const QVector<QRect> k = Kafelki({1279, 717}, n, kier);
            ASSERT_EQ(k.size(), n);
            // Tiles that lie inside the area, don't overlap and add up to its surface must cover
            // it without a gap; the three checks prove this only together.
            qint64 pole = 0;
            for (int i = 0; i < n; ++i) {
                EXPECT_TRUE(QRect(0, 0, 1279, 717).contains(k[i]));
                pole += qint64(k[i].width()) * k[i].height();
                for (int j = 0; j < i; ++j)
                    EXPECT_FALSE(k[i].intersects(k[j])) << n << ": " << i << " " << j;
            }
            EXPECT_EQ(pole, 1279 * 717) << n;
        }
    }
}

TEST(Rozmieszczenie, NoTileOrCellBelowTheWindowsMinimum)
{
    const QSize minimum(358, 349);
    // At most three minimum widths (1074 of 1123) and two minimum heights (698 of 717) fit, so
    // from seven tiles on the layout has to grow past the area.
    const QSize obszar(1123, 717);
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        for (const TKierunek kier : {TKierunek::Poziomo, TKierunek::Pionowo}) {
            const QVector<QRect> k = Kafelki(obszar, n, kier, minimum);
            ASSERT_EQ(k.size(), n);
            QRect razem;
            for (int i = 0; i < n; ++i) {
                EXPECT_GE(k[i].width(), minimum.width()) << i;
                EXPECT_GE(k[i].height(), minimum.height()) << i;
                for (int j = 0; j < i; ++j)
                    EXPECT_FALSE(k[i].intersects(k[j])) << i << " " << j;
                // Bounding box of the tiles; uniting with the initial null rectangle gives just
                // the first tile.
                razem |= k[i];
            }
            // Still from the area's corner, and the area itself when the tiles fit it.
            EXPECT_EQ(razem.topLeft(), QPoint(0, 0));
            // The minimum may push the layout beyond the right or bottom edge, but must not leave
            // it smaller than the area.
            EXPECT_TRUE(razem.width() >= obszar.width() && razem.height() >= obszar.height());
            // An identical layout without the minimum means nothing had to be enlarged, so the
            // bounding box has to be exactly the area.
            if (Kafelki(obszar, n, kier) == k) {
                EXPECT_EQ(razem.size(), obszar);
            }
        }
        // The grid: every cell at least the minimum, windows apart.
        QVector<TPozycja> okna;
        // The tops wrap round at 600 from i = 12 on (636 becomes 36), which mixes later windows
        // among the earlier ones.
        for (int i = 0; i < n; ++i)
            okna.append(QPoint(37 * i % 900, 53 * i % 600));
        const TWyrownanie w = Wyrownaj(obszar, okna, minimum);
        ASSERT_GT(w.Kolumny, 0);
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(w.Okna[i].has_value());
            EXPECT_GE(w.Okna[i]->width(), minimum.width()) << i;
            EXPECT_GE(w.Okna[i]->height(), minimum.height()) << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(w.Okna[i]->intersects(*w.Okna[j])) << i << " " << j;
        }
    }
    // Where the cells are large enough the minimum changes nothing.
    const QVector<TPozycja> trzy{QPoint(0, 0), QPoint(10, 0), QPoint(500, 0)};
    // Two columns and two rows give cells of 500x400, and even the one shortened at both edges,
    // 496x396, exceeds 358x349.
    const TWyrownanie bez = Wyrownaj({1000, 800}, trzy), z = Wyrownaj({1000, 800}, trzy, minimum);
    EXPECT_EQ(bez.Okna, z.Okna);
    EXPECT_EQ(Kafelki({1000, 800}, 4, TKierunek::Poziomo), Kafelki({1000, 800}, 4, TKierunek::Poziomo, minimum));
}

TEST(Rozmieszczenie, SplitterClick)
{
    struct TPrzypadek
    {
        int Szerokosc, Zapamietana;
        // The remembered width is both input and output. A collapse overwrites it with the current
        // width, and the fallback of 100 is stored as well as returned.
        int Wynik, ZapamietanaPo;
    };
    const TPrzypadek przypadki[] = {
        {137, 0, 0, 137},     // collapse, remember
        {0, 137, 137, 137},   // restore the remembered width
        {20, 75, 0, 20},      // 20 is wide enough to collapse
        {19, 60, 60, 60},     // narrower: restored to the remembered width
        {10, 49, 100, 100},   // remembered below 50: 100
        {0, 50, 50, 50},
    };
    for (const TPrzypadek &p : przypadki) {
        // A copy, since the call changes its second argument and the case is constant.
        int zap = p.Zapamietana;
        EXPECT_EQ(KlikSplittera(p.Szerokosc, zap), p.Wynik) << p.Szerokosc << "/" << p.Zapamietana;
        EXPECT_EQ(zap, p.ZapamietanaPo) << p.Szerokosc << "/" << p.Zapamietana;
    }
    // Twice restores the width it had.
    int zap = 0;
    // The inner call collapses to 0 and stores 211 in zap; the outer one gets zap by reference and
    // so sees that value. This round trip needs a width of at least 50: 20 would be remembered as
    // 20 and come back as 100.
    const int w = KlikSplittera(KlikSplittera(211, zap), zap);
    EXPECT_EQ(w, 211);
}
