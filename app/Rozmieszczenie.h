#pragma once
// Arranging the supply windows inside the workspace area: tiling in a chosen direction and the
// grid alignment that keeps each window near where the user had put it. Pure geometry in
// workspace coordinates; the main window applies the rectangles.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

#include <optional>

namespace Rozmieszczenie {

constexpr int KMaksOkien = 255;      // list entries taken into account
constexpr int KMaksKolumn = 8;       // column counts tried
constexpr int KMargines = 4;         // gap left at the right and bottom edges

// One list entry: the window's current top-left corner, or none for an empty slot or a hidden
// window.
using TPozycja = std::optional<QPoint>;

struct TWyrownanie
{
    int Kolumny = 0;                       // 0: nothing to align
    int Wiersze = 0;
    QVector<std::optional<QRect>> Okna;    // per list entry: the new geometry, none if untouched
};

// The trial that picks the column count from the windows' left edges.
struct TProbaKolumn
{
    int Kolumny = 0;       // c
    qint64 Koszt = 0;
    int Uzyte = 0;         // columns that received a window
};
TProbaKolumn ProbaKolumn(int AW, const QVector<TPozycja> &AOkna, int AKolumny);
int WybierzKolumny(int AW, const QVector<TPozycja> &AOkna);

// "Wyrównaj". Every window taken into account is also set to the normal state by the caller.
// No cell is smaller than AMinimum (the windows' own minimum): the grid then reaches past the
// area, and the area scrolls.
TWyrownanie Wyrownaj(QSize AObszar, const QVector<TPozycja> &AOkna, QSize AMinimum = QSize(0, 0));

enum class TKierunek { Poziomo, Pionowo };

// "Poziomo": full-width strips stacked top to bottom; "Pionowo": full-height strips side by side.
// Past three windows the strips are split into a grid (floor(sqrt(n)) columns for Poziomo, rows
// for Pionowo), the later ones taking the extra windows. The last strip of each line takes the
// pixels left by the division, so the tiles cover the area exactly.
// No tile is smaller than AMinimum, as for Wyrownaj.
QVector<QRect> Kafelki(QSize AObszar, int AIlosc, TKierunek AKierunek, QSize AMinimum = QSize(0, 0));

// Clicking the splitter: a panel of at least 20 pixels collapses (its width remembered), a
// narrower one comes back at the remembered width, or 100 when that is below 50.
int KlikSplittera(int ASzerokosc, int &ASzerokoscListy);

} // namespace Rozmieszczenie
