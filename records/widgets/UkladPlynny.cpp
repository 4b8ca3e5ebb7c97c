/*
 * Lays items out left to right at their preferred width and starts a new row when the next one
 * would not fit. Rozloz holds the row-breaking rule for two callers: heightForWidth, which wants
 * just the resulting height, and setGeometry, which also places the items, so the height promised
 * and the height used agree. FElementy owns the layout items, not the widgets inside them.
 */
#include "UkladPlynny.h"

#include <QWidget>

#include <algorithm>

TUkladPlynny::TUkladPlynny(QWidget *AParent, int AOdstepPoziomy, int AOdstepPionowy)
    : QLayout(AParent), FOdstepPoziomy(AOdstepPoziomy), FOdstepPionowy(AOdstepPionowy)
{
}

TUkladPlynny::~TUkladPlynny()
{
    while (QLayoutItem *E = takeAt(0))
        delete E;
}

void TUkladPlynny::insertWidget(int AIndeks, QWidget *AWidget)
{
    // The widget is reparented to the layout's owner before it is listed. An index outside the
    // list is clamped to the nearer end.
    addChildWidget(AWidget);
    FElementy.insert(std::clamp<qsizetype>(AIndeks, 0, FElementy.size()), new QWidgetItem(AWidget));
    invalidate();
}

void TUkladPlynny::addItem(QLayoutItem *AItem)
{
    FElementy.append(AItem);
}

int TUkladPlynny::count() const
{
    return int(FElementy.size());
}

QLayoutItem *TUkladPlynny::itemAt(int AIndeks) const
{
    return FElementy.value(AIndeks);
}

QLayoutItem *TUkladPlynny::takeAt(int AIndeks)
{
    return AIndeks >= 0 && AIndeks < FElementy.size() ? FElementy.takeAt(AIndeks) : nullptr;
}

Qt::Orientations TUkladPlynny::expandingDirections() const
{
    return {};
}

bool TUkladPlynny::hasHeightForWidth() const
{
    return true;
}

int TUkladPlynny::heightForWidth(int ASzerokosc) const
{
    // Height 0 will do: Rozloz reads the width and the top edge, not the height.
    return Rozloz(QRect(0, 0, ASzerokosc, 0), true);
}

QSize TUkladPlynny::minimumSize() const
{
    // The widest single item: narrower than that something would have to be cut.
    QSize S;
    for (const QLayoutItem *E : FElementy)
        if (!E->isEmpty())
            S = S.expandedTo(E->sizeHint().expandedTo(E->minimumSize()));
    const QMargins M = contentsMargins();
    return S + QSize(M.left() + M.right(), M.top() + M.bottom());
}

QSize TUkladPlynny::sizeHint() const
{
    // All on one row.
    int W = 0, H = 0, N = 0;
    for (const QLayoutItem *E : FElementy) {
        if (E->isEmpty())
            continue;
        const QSize S = E->sizeHint();
        // N is still 0 at the first shown item, so widths 40 and 50 with a gap of 2 give 92.
        W += S.width() + (N++ ? FOdstepPoziomy : 0);
        H = std::max(H, S.height());
    }
    const QMargins M = contentsMargins();
    return QSize(W + M.left() + M.right(), H + M.top() + M.bottom());
}

void TUkladPlynny::setGeometry(const QRect &ARect)
{
    QLayout::setGeometry(ARect);
    Rozloz(ARect, false);
}

int TUkladPlynny::Rozloz(const QRect &ARect, bool ATylkoLicz) const
{
    const QRect R = ARect.marginsRemoved(contentsMargins());
    // Items are centred vertically within their row: a row is laid out once its height is known.
    QList<QLayoutItem *> Wiersz;
    int Y = R.y(), WysokoscWiersza = 0, X = R.x();
    auto Zamknij = [&] {
        if (!ATylkoLicz) {
            int x = R.x();
            for (QLayoutItem *E : Wiersz) {
                const QSize S = E->sizeHint().boundedTo(QSize(R.width(), WysokoscWiersza));
                E->setGeometry(QRect(QPoint(x, Y + (WysokoscWiersza - S.height()) / 2), S));
                x += S.width() + FOdstepPoziomy;
            }
        }
        Wiersz.clear();
    };
    for (QLayoutItem *E : FElementy) {
        if (E->isEmpty())
            continue;
        const QSize S = E->sizeHint();
        // right() is x + width - 1, hence the + 1. In a width of 100 with gap 2, items of 40 and
        // 50 end at 92; a third of 30 would reach 124 and wraps. An empty row takes its first item
        // however wide it is.
        if (!Wiersz.isEmpty() && X + S.width() > R.right() + 1) {
            Zamknij();
            Y += WysokoscWiersza + FOdstepPionowy;
            X = R.x();
            WysokoscWiersza = 0;
        }
        Wiersz.append(E);
        X += S.width() + FOdstepPoziomy;
        WysokoscWiersza = std::max(WysokoscWiersza, S.height());
    }
    // The loop closes a row when the next one starts, so the last row is placed here.
    Zamknij();
    const QMargins M = contentsMargins();
    return Y + WysokoscWiersza - ARect.y() + M.bottom();
}
