/*
 * Computes window rectangles for the workspace area without touching a window or keeping state
 * between calls. Wyrownaj takes the column count from WybierzKolumny, which runs ProbaKolumn for
 * each candidate, and then gives each window the nearest free grid cell. Kafelki ignores current
 * positions and splits the area into tiles, and KlikSplittera works out the panel width after a
 * click.
 */
#include "Rozmieszczenie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Rozmieszczenie {

namespace {

int Rozwazane(const QVector<TPozycja> &AOkna)
{
    return int(std::min<qsizetype>(AOkna.size(), KMaksOkien));
}

} // namespace

// Assigns each window to the column whose left edge is nearest and adds up the distances. Width
// 1200 in 3 columns gives edges 0, 400 and 800, so windows at x 10, 390 and 420 cost 10 + 10 + 20
// = 40 and use two columns. AKolumny must be at least 1, as it divides the width.
TProbaKolumn ProbaKolumn(int AW, const QVector<TPozycja> &AOkna, int AKolumny)
{
    TProbaKolumn p;
    p.Kolumny = AKolumny;
    const int w = AW / AKolumny;
    QVector<bool> uzyta(AKolumny, false);
    const int n = Rozwazane(AOkna);
    for (int i = 0; i < n; ++i) {
        if (!AOkna[i])
            continue;
        const qint64 x = AOkna[i]->x();
        int najlepsza = 0;
        qint64 odl = std::numeric_limits<qint64>::max();
        for (int j = 0; j < AKolumny; ++j) {
            const qint64 d = std::llabs(x - qint64(j) * w);
            if (d < odl) {      // a tie keeps the smaller column
                odl = d;
                najlepsza = j;
            }
        }
        p.Koszt += odl;
        uzyta[najlepsza] = true;
    }
    p.Uzyte = int(std::count(uzyta.cbegin(), uzyta.cend(), true));
    return p;
}

int WybierzKolumny(int AW, const QVector<TPozycja> &AOkna)
{
    // K counts the list entries considered, empty slots included.
    const int k = std::min(KMaksKolumn, Rozwazane(AOkna));
    std::optional<TProbaKolumn> najlepsza;
    for (int c = 1; c <= k; ++c) {
        const TProbaKolumn p = ProbaKolumn(AW, AOkna, c);
        if (!najlepsza || p.Koszt < najlepsza->Koszt)    // equal cost keeps fewer columns
            najlepsza = p;
    }
    // The answer is the number of columns used, not tried. Windows at 10, 390 and 420 in a width
    // of 1200 cost 820, 400 and 40 for one, two and three columns; three wins, but only two
    // received a window, so the result is 2.
    return najlepsza ? std::max(1, najlepsza->Uzyte) : 1;
}

TWyrownanie Wyrownaj(QSize AObszar, const QVector<TPozycja> &AOkna, QSize AMinimum)
{
    TWyrownanie wynik;
    const int n = Rozwazane(AOkna);
    // Sized to the whole list so that indexes match the caller's; empty slots and entries past
    // KMaksOkien stay without a rectangle.
    wynik.Okna.resize(AOkna.size());
    int m = 0;
    for (int i = 0; i < n; ++i)
        m += AOkna[i] ? 1 : 0;
    if (m == 0)
        return wynik;

    const int C = WybierzKolumny(AObszar.width(), AOkna);
    // Rounds up: five windows in two columns need three rows.
    const int R = (m + C - 1) / C;
    // Cells never smaller than a window may be: past that the grid leaves the area, which scrolls.
    const int W = AMinimum.width() > 0 ? std::max(AObszar.width(), C * AMinimum.width() + KMargines) : AObszar.width();
    const int H = AMinimum.height() > 0 ? std::max(AObszar.height(), R * AMinimum.height() + KMargines) : AObszar.height();
    const int h = H / R;
    const int w = W / C;
    wynik.Kolumny = C;
    wynik.Wiersze = R;

    QVector<bool> zajeta(R * C, false);
    // Windows choose in list order, so an earlier one takes the nearest cell and a later one gets
    // the nearest still free.
    for (int i = 0; i < n; ++i) {
        if (!AOkna[i])
            continue;
        const qint64 x = AOkna[i]->x();
        const qint64 y = AOkna[i]->y();
        int wybrana = -1;
        qint64 odl = std::numeric_limits<qint64>::max();
        for (int r = 0; r < R; ++r) {
            for (int k = 0; k < C; ++k) {
                if (zajeta[r * C + k])
                    continue;
                const qint64 dx = qint64(k) * w - x;
                const qint64 dy = qint64(r) * h - y;
                // The squared distance is enough for comparing, and 64 bits keep the products from
                // overflowing.
                const qint64 d = dx * dx + dy * dy;
                if (d < odl) {
                    odl = d;
                    wybrana = r * C + k;
                }
            }
        }
        // R × C ≥ m cells, so a free one is always left.
        zajeta[wybrana] = true;
        const int left = (wybrana % C) * w;
        const int top = (wybrana / C) * h;
        // Only cells reaching into the margin are cut: in a width of 1200 with three columns the
        // last one is 396 wide instead of 400.
        int szer = left + w > W - KMargines ? W - left - KMargines : w;
        int wys = top + h > H - KMargines ? H - top - KMargines : h;
        // The margin can push the last column below the minimum: two columns of at least 300 in a
        // narrow area give W = 604 and w = 302, leaving 604 - 302 - 4 = 298, which is raised to
        // 300.
        if (AMinimum.width() > 0)
            szer = std::max(szer, AMinimum.width());
        if (AMinimum.height() > 0)
            wys = std::max(wys, AMinimum.height());
        wynik.Okna[i] = QRect(left, top, szer, wys);
    }
    return wynik;
}

QVector<QRect> Kafelki(QSize AObszar, int AIlosc, TKierunek AKierunek, QSize AMinimum)
{
    QVector<QRect> wynik;
    if (AIlosc <= 0)
        return wynik;
    // Work as if for Poziomo (lines = columns, strips stacked inside each) and transpose for Pionowo.
    const bool pionowo = AKierunek == TKierunek::Pionowo;
    // Seven tiles give 2 lines of 3 with 1 left over, so the last line holds 4.
    const int linie = AIlosc <= 3 ? 1 : int(std::sqrt(double(AIlosc)));
    const int naLinie = AIlosc / linie;
    const int zDodatkiem = AIlosc % linie;   // the last lines hold one more
    // Tiles never smaller than a window may be: past that they leave the area, which scrolls.
    const int najwiecej = naLinie + (zDodatkiem ? 1 : 0);
    const int dlugosc = std::max(pionowo ? AObszar.height() : AObszar.width(),
                                 linie * (pionowo ? AMinimum.height() : AMinimum.width()));   // across the lines
    const int wzdluz = std::max(pionowo ? AObszar.width() : AObszar.height(),
                                najwiecej * (pionowo ? AMinimum.width() : AMinimum.height())); // along a line
    const int szerLinii = dlugosc / linie;
    for (int l = 0; l < linie; ++l) {
        const int ile = naLinie + (l >= linie - zDodatkiem ? 1 : 0);
        const int a0 = l * szerLinii;
        const int a1 = l == linie - 1 ? dlugosc : a0 + szerLinii;
        const int krok = wzdluz / ile;
        for (int j = 0; j < ile; ++j) {
            const int b0 = j * krok;
            const int b1 = j == ile - 1 ? wzdluz : b0 + krok;
            wynik.append(pionowo ? QRect(b0, a0, b1 - b0, a1 - a0) : QRect(a0, b0, a1 - a0, b1 - b0));
        }
    }
    return wynik;
}

int KlikSplittera(int ASzerokosc, int &ASzerokoscListy)
{
    // A width of 180 is stored and 0 returned; the next click, with width 0, returns 180. Widths
    // from 20 to 49 are stored too, but come back as 100.
    if (ASzerokosc >= 20) {
        ASzerokoscListy = ASzerokosc;
        return 0;
    }
    if (ASzerokoscListy < 50)
        ASzerokoscListy = 100;
    return ASzerokoscListy;
}

} // namespace Rozmieszczenie
