/*
 * Shows the workspace as a tree of two levels, groups and supplies, and lets the user rename, add,
 * delete and drag nodes. Name and drop rules work on Ksztalt(), a plain copy of the tree, and on
 * TMiejsce positions that Wezel turns back into items. Nodes hold borrowed pointers to the supply
 * windows, and adding, removing or diagnosing a window goes out through callbacks. FWybranyLisc,
 * FDragOverLisc and FZnacznikNa are bare item pointers and must be cleared before their node is
 * deleted. drawRow paints the rows in full.
 */
#include "DrzewoZasilaczy.h"

#include "MenuMnemoniki.h"

#include "Komunikaty.h"
#include "ZasilaczOkno.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QtMath>

using namespace Drzewo;

namespace {

// Marks a drag that began in this tree. The text carried under it is not read back on a drop: the
// node moved is the selected one.
const char *const KFormatPrzeciagania = "application/x-vantrel-wezel";
constexpr int KIkona = 16;           // icon size
constexpr int KOdstepTekstu = 3;     // between icon and text
const QColor KKolorAwarii(255, 128, 128);
// Written on the light red whatever the desktop's theme: white on it would read 2.4:1.
const QColor KTekstAwarii(0, 0, 0);
const QColor KKolorWylaczonego(192, 192, 192);

int Parzyste(int AWartosc)
{
    // Clearing the lowest bit rounds down to an even number, 19 to 18. The dotted connectors rely
    // on it to keep their dots on one common grid.
    return AWartosc & ~1;
}

int PoziomWezla(const QModelIndex &AIndex)
{
    // The tree has two levels, so having a parent is enough to tell them apart.
    return AIndex.parent().isValid() ? 1 : 0;
}

QPixmap Rysuj(const std::function<void(QPainter &)> &ARysuj)
{
    // Drawn at the screen's pixel density, so that a scaled desktop gets sharp icons.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap p(qCeil(KIkona * dpr), qCeil(KIkona * dpr));
    // Lets the drawing code keep to logical 16 by 16 coordinates: at a ratio of 1.5 the pixmap
    // holds 24 by 24 real pixels.
    p.setDevicePixelRatio(dpr);
    p.fill(Qt::transparent);
    QPainter g(&p);
    ARysuj(g);
    return p;
}

QVector<QPixmap> UtworzIkony()
{
    // Indexed by the ik constants, which must stay below this size.
    QVector<QPixmap> ikony(5);
    // A supply: grey case, front panel with a green lamp and output terminals, a bolt.
    ikony[TDrzewoZasilaczy::ikZasilacz] = Rysuj([](QPainter &g) {
        g.setPen(QColor(70, 70, 70));
        g.setBrush(QColor(214, 214, 214));
        g.drawRect(1, 3, 13, 10);
        g.fillRect(2, 4, 12, 2, QColor(245, 245, 245));
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(30, 170, 40));
        g.drawRect(3, 8, 2, 2);
        g.setBrush(QColor(200, 30, 30));
        g.drawRect(11, 10, 2, 2);
        g.setBrush(QColor(30, 30, 30));
        g.drawRect(8, 10, 2, 2);
        const QPolygon grom({QPoint(9, 4), QPoint(6, 9), QPoint(8, 9), QPoint(7, 12), QPoint(11, 7), QPoint(9, 7),
                             QPoint(10, 4)});
        g.setPen(QColor(120, 80, 0));
        g.setBrush(QColor(255, 200, 0));
        g.drawPolygon(grom);
    });
    // A group: a switchgear cabinet with two rows of devices.
    ikony[TDrzewoZasilaczy::ikGrupa] = Rysuj([](QPainter &g) {
        g.setPen(QColor(40, 60, 110));
        g.setBrush(QColor(120, 150, 200));
        g.drawRect(2, 1, 11, 14);
        g.setBrush(QColor(235, 240, 250));
        g.drawRect(4, 3, 7, 4);
        g.drawRect(4, 9, 7, 4);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(30, 170, 40));
        g.drawRect(5, 4, 2, 2);
        g.drawRect(5, 10, 2, 2);
    });
    // Expanders: a 9 by 9 box centred on (7, 7), minus when expanded, plus when collapsed.
    const auto pudelko = [](bool APlus) {
        return Rysuj([APlus](QPainter &g) {
            g.setPen(QColor(128, 128, 128));
            g.setBrush(Qt::white);
            // With a pen one pixel wide drawRect covers one more than its size, so 8 gives 9
            // pixels, from 3 to 11, with the centre at 7. drawRow counts on that centre when it
            // places the expander.
            g.drawRect(3, 3, 8, 8);
            g.setPen(Qt::black);
            g.drawLine(5, 7, 9, 7);
            if (APlus)
                g.drawLine(7, 5, 7, 9);
        });
    };
    ikony[TDrzewoZasilaczy::ikRozwinieta] = pudelko(false);
    ikony[TDrzewoZasilaczy::ikZwinieta] = pudelko(true);
    // Slot 2 is a blank picture, so asking for it draws nothing.
    ikony[2] = QPixmap(KIkona, KIkona);
    ikony[2].fill(Qt::transparent);
    return ikony;
}

} // namespace

// In-place editing: the editor sits on the drawn text, and its result goes through the
// tree's rename rules instead of straight into the node.
class TDelegatDrzewa : public QStyledItemDelegate
{
public:
    explicit TDelegatDrzewa(TDrzewoZasilaczy *ADrzewo) : QStyledItemDelegate(ADrzewo), FDrzewo(ADrzewo) {}

    QSize sizeHint(const QStyleOptionViewItem &AOpcje, const QModelIndex &AIndex) const override
    {
        Q_UNUSED(AOpcje);
        QFont f = FDrzewo->font();
        // Measured in bold whatever the row's state, so that the row is already wide enough when
        // selecting it turns the text bold. The final 6 is the extra width of the text box in
        // drawRow.
        f.setBold(true);
        const int szer = QFontMetrics(f).horizontalAdvance(AIndex.data().toString());
        return {KWciecie * (PoziomWezla(AIndex) + 1) + KIkona + KOdstepTekstu + std::max(szer, 10) + 6,
                FDrzewo->WysokoscWiersza()};
    }

    QWidget *createEditor(QWidget *ARodzic, const QStyleOptionViewItem &AOpcje, const QModelIndex &AIndex) const override
    {
        Q_UNUSED(AOpcje);
        // Remembered here because closeEditor receives only the editor widget, not the node it
        // belonged to.
        FDrzewo->FEdytowany = AIndex;
        auto *ed = new QLineEdit(ARodzic);
        ed->setObjectName(QStringLiteral("EdycjaWezla"));
        ed->setFrame(true);
        return ed;
    }

    void setEditorData(QWidget *AEdytor, const QModelIndex &AIndex) const override
    {
        auto *ed = static_cast<QLineEdit *>(AEdytor);
        ed->setText(AIndex.data().toString());
        ed->selectAll();
    }

    void setModelData(QWidget *AEdytor, QAbstractItemModel *AModel, const QModelIndex &AIndex) const override
    {
        Q_UNUSED(AModel);
        // DrzewoEdited writes the text itself, after trimming, and checks it for a collision;
        // writing through the model would pass both by.
        if (QTreeWidgetItem *w = FDrzewo->itemFromIndex(AIndex))
            FDrzewo->DrzewoEdited(w, static_cast<QLineEdit *>(AEdytor)->text());
    }

    void updateEditorGeometry(QWidget *AEdytor, const QStyleOptionViewItem &AOpcje, const QModelIndex &AIndex) const override
    {
        Q_UNUSED(AOpcje);
        QRect r = FDrzewo->ProstokatTekstu(AIndex);
        r.setLeft(r.left() - 3);
        // The editor reaches to 2 pixels before the view's edge, or 24 past the text if that is
        // further. Text ending at 100 in a view 300 wide gives a right edge of 298.
        r.setRight(std::max(r.right() + 24, FDrzewo->viewport()->width() - 2));
        AEdytor->setGeometry(r);
    }

private:
    TDrzewoZasilaczy *FDrzewo;
};

TDrzewoZasilaczy::TDrzewoZasilaczy(QWidget *AParent) : QTreeWidget(AParent)
{
    setObjectName(QStringLiteral("Drzewo"));
    setHeaderHidden(true);
    setColumnCount(1);
    setFrameShape(QFrame::NoFrame);
    setIndentation(KWciecie);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // The marker painted by drawRow takes the place of the view's own indicator.
    setDropIndicatorShown(false);
    // Our own: the view's auto-expand toggles a group, closing an open one under the pointer.
    setAutoExpandDelay(-1);
    FOtwieranie = new QTimer(this);
    FOtwieranie->setObjectName(QStringLiteral("TimerOtwierania"));
    FOtwieranie->setSingleShot(true);
    FOtwieranie->setInterval(KOtwieranieMs);
    connect(FOtwieranie, &QTimer::timeout, this, [this] {
        // Checked again when the timer fires: the group may have been opened meanwhile, and the
        // persistent index turns invalid if its row has gone.
        if (FDoOtwarcia.isValid() && !isExpanded(FDoOtwarcia))
            expand(FDoOtwarcia);
        FDoOtwarcia = QPersistentModelIndex();
    });
    setMouseTracking(true);
    setIconSize(QSize(KIkona, KIkona));
    // A view does not own its delegate; passing the tree as its parent gets it deleted with the
    // tree.
    setItemDelegate(new TDelegatDrzewa(this));

    PmDrzewo = new QMenu(this);
    PmDrzewo->setObjectName(QStringLiteral("PmDrzewo"));
    PmNowaGrupa = PmDrzewo->addAction(QString(), this, &TDrzewoZasilaczy::PmNowaGrupaClick);
    PmNowaGrupa->setObjectName(QStringLiteral("PmNowaGrupa"));
    PmNowyZasilacz = PmDrzewo->addAction(QString(), this, &TDrzewoZasilaczy::PmNowyZasilaczClick);
    PmNowyZasilacz->setObjectName(QStringLiteral("PmNowyZasilacz"));
    PmUsun = PmDrzewo->addAction(QString(), this, &TDrzewoZasilaczy::PmUsunClick);
    PmUsun->setObjectName(QStringLiteral("PmUsun"));
    PmDrzewo->addSeparator();
    PmDiagnostyka = PmDrzewo->addAction(QString(), this, [this] {
        // Acts on the node stored by PmDrzewoPopup, the one the menu was opened on.
        TZasilaczOkno *okno = FWybranyLisc && !JestGrupa(FWybranyLisc) ? Okno(FWybranyLisc) : nullptr;
        if (okno && Diagnostyka)
            Diagnostyka(okno);
    });
    PmDiagnostyka->setObjectName(QStringLiteral("PmDiagnostyka"));
    // Needs the actions created above, since it sets their texts.
    Przetlumacz();

    connect(this, &QTreeWidget::itemClicked, this, [this] { DrzewoClick(); });
    // A node that goes away by any road (a tree cleared by Qt itself) leaves no stale pointer.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &ARodzic, int APierwszy, int AOstatni) {
                // The signal comes while the items still exist, so they can be looked up. It names
                // only the rows removed, hence the inner loop over the children of a group. Taking
                // a node out for a move in Przenies raises it as well.
                for (int i = APierwszy; i <= AOstatni; ++i) {
                    const QModelIndex idx = model()->index(i, 0, ARodzic);
                    QTreeWidgetItem *w = itemFromIndex(idx);
                    if (!w)
                        continue;
                    Zapomnij(w);
                    for (int c = 0; c < w->childCount(); ++c)
                        Zapomnij(w->child(c));
                }
            });
}

TDrzewoZasilaczy::~TDrzewoZasilaczy() = default;

void TDrzewoZasilaczy::Przetlumacz()
{
    PmNowaGrupa->setText(tr("Nowa grupa"));
    PmNowyZasilacz->setText(tr("Nowy zasilacz"));
    PmUsun->setText(tr("Usuń"));
    PmDiagnostyka->setText(tr("Diagnostyka łącza…"));
    UstawMnemoniki(PmDrzewo);
}

void TDrzewoZasilaczy::changeEvent(QEvent *AEvent)
{
    // Qt sends this event when a translator is installed or removed, so the menu changes language
    // while the program runs.
    if (AEvent->type() == QEvent::LanguageChange)
        Przetlumacz();
    QTreeWidget::changeEvent(AEvent);
}

QPixmap TDrzewoZasilaczy::Ikona(int AIndeks)
{
    // Drawn on the first call, by which time the application object needed for pixmaps exists, and
    // then shared by all trees. An index out of range gives an empty pixmap.
    static const QVector<QPixmap> ikony = UtworzIkony();
    return ikony.value(AIndeks);
}

// ---------------------------------------------------------------------------- nodes

bool TDrzewoZasilaczy::JestGrupa(const QTreeWidgetItem *AWezel)
{
    return AWezel && AWezel->type() == twGrupa;
}

TZasilaczOkno *TDrzewoZasilaczy::Okno(const QTreeWidgetItem *AWezel)
{
    if (!AWezel || AWezel->type() != twZasilacz)
        return nullptr;
    // The pointer was stored as void * from a TZasilaczOkno *, so it must be cast back to exactly
    // that type. It is borrowed: deleting a node leaves the window alone.
    return static_cast<TZasilaczOkno *>(AWezel->data(0, Qt::UserRole).value<void *>());
}

QTreeWidgetItem *TDrzewoZasilaczy::DodajGrupe(const QString &ANazwa, int AIndeks)
{
    auto *w = new QTreeWidgetItem(twGrupa);
    w->setText(0, ANazwa);
    w->setIcon(0, Ikona(ikGrupa));
    w->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
                | Qt::ItemIsDropEnabled);
    // A negative index or one past the end means the end of the list.
    if (AIndeks < 0 || AIndeks > topLevelItemCount())
        addTopLevelItem(w);
    else
        insertTopLevelItem(AIndeks, w);
    return w;
}

QTreeWidgetItem *TDrzewoZasilaczy::DodajZasilacz(TZasilaczOkno *AOkno, QTreeWidgetItem *AGrupa)
{
    auto *w = new QTreeWidgetItem(twZasilacz);
    // A null window is accepted and gives a node without text, for which Okno returns null.
    w->setText(0, AOkno && AOkno->Okno() ? AOkno->Okno()->windowTitle() : QString());
    w->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void *>(AOkno)));
    w->setIcon(0, Ikona(ikZasilacz));
    w->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
                | Qt::ItemIsDropEnabled);
    // A null or a supply passed as AGrupa puts the node at the top level, which keeps the tree at
    // two levels.
    if (JestGrupa(AGrupa))
        AGrupa->addChild(w);
    else
        addTopLevelItem(w);
    return w;
}

QList<QTreeWidgetItem *> TDrzewoZasilaczy::Wezly() const
{
    // Listed in display order, each group followed by its children. The list is a snapshot and
    // goes stale when a node is added or deleted.
    QList<QTreeWidgetItem *> wynik;
    for (int g = 0; g < topLevelItemCount(); ++g) {
        QTreeWidgetItem *w = topLevelItem(g);
        wynik << w;
        for (int c = 0; c < w->childCount(); ++c)
            wynik << w->child(c);
    }
    return wynik;
}

QTreeWidgetItem *TDrzewoZasilaczy::WezelOkna(const TZasilaczOkno *AOkno) const
{
    // Without this test a null would match the first group, because Okno returns null for groups
    // too.
    if (!AOkno)
        return nullptr;
    for (QTreeWidgetItem *w : Wezly())
        if (Okno(w) == AOkno)
            return w;
    return nullptr;
}

void TDrzewoZasilaczy::Zapomnij(QTreeWidgetItem *AWezel)
{
    if (FWybranyLisc == AWezel)
        FWybranyLisc = nullptr;
    if (FDragOverLisc == AWezel)
        FDragOverLisc = nullptr;
    // The marker's node and kind are cleared together; drawRow needs both to paint it.
    if (FZnacznikNa == AWezel) {
        FZnacznikNa = nullptr;
        FZnacznik = znBrak;
    }
}

void TDrzewoZasilaczy::UsunWezel(QTreeWidgetItem *AWezel)
{
    if (!AWezel)
        return;
    Zapomnij(AWezel);
    // Deleting an item deletes its children too, so pointers to them are dropped first.
    for (int c = 0; c < AWezel->childCount(); ++c)
        Zapomnij(AWezel->child(c));
    delete AWezel;
}

void TDrzewoZasilaczy::Wyczysc()
{
    // Done before clear(), which deletes the items these point to.
    FWybranyLisc = FDragOverLisc = FZnacznikNa = nullptr;
    FZnacznik = znBrak;
    clear();
}

QString TDrzewoZasilaczy::NazwaGrupy(const TZasilaczOkno *AOkno) const
{
    const QTreeWidgetItem *w = WezelOkna(AOkno);
    // Empty for a supply at the top level and for a window that has no node.
    return w && w->parent() ? w->parent()->text(0) : QString();
}

QHash<const TZasilaczOkno *, QString> TDrzewoZasilaczy::GrupyOkien() const
{
    QHash<const TZasilaczOkno *, QString> g;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem *w = topLevelItem(i);
        // One pass serves many windows, where NazwaGrupy searches the tree for each. Supplies
        // outside a group are left out of the map.
        for (int c = 0; c < w->childCount(); ++c)
            if (const TZasilaczOkno *o = Okno(w->child(c)))
                g.insert(o, w->text(0));
    }
    return g;
}

void TDrzewoZasilaczy::AktualizujDrzewo(const TZasilaczOkno *AOkno)
{
    QTreeWidgetItem *w = WezelOkna(AOkno);
    auto *okno = const_cast<TZasilaczOkno *>(AOkno);
    // A node is found only for a window that is not null, so testing w first also guards the use
    // of okno.
    if (w && okno->Okno())
        w->setText(0, okno->Okno()->windowTitle());
}

TKsztalt TDrzewoZasilaczy::Ksztalt() const
{
    // Nodes keep their order, so a TMiejsce taken from the tree is valid in the copy and the other
    // way round, until one of them changes.
    TKsztalt k;
    for (int g = 0; g < topLevelItemCount(); ++g) {
        const QTreeWidgetItem *w = topLevelItem(g);
        TWezel wezel;
        wezel.Grupa = JestGrupa(w);
        wezel.Tekst = w->text(0);
        wezel.Rozwiniety = w->isExpanded();
        for (int c = 0; c < w->childCount(); ++c)
            wezel.Dzieci.append({false, w->child(c)->text(0), true, {}});
        k.append(wezel);
    }
    return k;
}

TMiejsce TDrzewoZasilaczy::Miejsce(const QTreeWidgetItem *AWezel) const
{
    if (!AWezel)
        return {};
    // The second child of the third top-level node gives {2, 1}, and that top-level node itself
    // {2, -1}. A null or a node outside the tree gives the default place.
    if (QTreeWidgetItem *r = AWezel->parent())
        return {indexOfTopLevelItem(r), r->indexOfChild(const_cast<QTreeWidgetItem *>(AWezel))};
    const int g = indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(AWezel));
    return g >= 0 ? TMiejsce{g, -1} : TMiejsce{};
}

QTreeWidgetItem *TDrzewoZasilaczy::Wezel(TMiejsce AMiejsce) const
{
    // The reverse of Miejsce. A place that does not exist gives null, as the item lookups return
    // null for an index out of range.
    QTreeWidgetItem *g = AMiejsce.Gora >= 0 ? topLevelItem(AMiejsce.Gora) : nullptr;
    if (!g || AMiejsce.Dziecko < 0)
        return g;
    return g->child(AMiejsce.Dziecko);
}

QTreeWidgetItem *TDrzewoZasilaczy::Wybrany() const
{
    const QList<QTreeWidgetItem *> w = selectedItems();
    return w.isEmpty() ? nullptr : w.first();
}

// ---------------------------------------------------------------------------- menu and editing

void TDrzewoZasilaczy::PmDrzewoPopup(const QPoint &APunkt)
{
    QTreeWidgetItem *n = itemAt(APunkt);
    if (n) {
        PmNowaGrupa->setVisible(false);
        PmNowyZasilacz->setVisible(JestGrupa(n));
        PmUsun->setVisible(true);
        PmDiagnostyka->setVisible(!JestGrupa(n));
        setCurrentItem(n);
    } else {
        PmNowaGrupa->setVisible(true);
        PmNowyZasilacz->setVisible(true);
        PmUsun->setVisible(false);
        PmDiagnostyka->setVisible(false);
    }
    // Hands the node to the menu's commands. On empty ground it is null, so a new supply is then
    // requested without a group.
    FWybranyLisc = n;
}

void TDrzewoZasilaczy::contextMenuEvent(QContextMenuEvent *AEvent)
{
    PmDrzewoPopup(AEvent->pos());
    PmDrzewo->exec(AEvent->globalPos());
}

void TDrzewoZasilaczy::PmNowaGrupaClick()
{
    // The starting name may already be taken; the editor opened below leads to the collision check
    // whether the edit is confirmed or abandoned.
    QTreeWidgetItem *w = DodajGrupe(tr("Grupa"), MiejsceNowejGrupy(Ksztalt()));
    setCurrentItem(w);
    editItem(w);
}

void TDrzewoZasilaczy::PmNowyZasilaczClick()
{
    if (NowyZasilacz)
        NowyZasilacz(JestGrupa(FWybranyLisc) ? FWybranyLisc : nullptr);
}

void TDrzewoZasilaczy::PmUsunClick()
{
    // Taken into a local variable and cleared at once, so that the member does not point at a node
    // about to be deleted.
    QTreeWidgetItem *n = FWybranyLisc;
    FWybranyLisc = nullptr;
    if (!n)
        return;
    const auto usunZasilacz = [this](QTreeWidgetItem *AWezel) {
        // WywalMnie may delete the node, so the window is read first, and afterwards the node is
        // only looked up by its address in a fresh list, not used.
        TZasilaczOkno *okno = Okno(AWezel);
        if (okno && WywalMnie)
            WywalMnie(okno);
        // A window the workspace does not know leaves its node behind: it goes all the same.
        if (Wezly().contains(AWezel))
            UsunWezel(AWezel);
    };
    if (JestGrupa(n)) {
        // Each round removes the last child, through the callback or directly, so the count falls
        // until the loop ends.
        while (n->childCount() > 0)
            usunZasilacz(n->child(n->childCount() - 1));
        UsunWezel(n);
    } else {
        usunZasilacz(n);
    }
    FWybranyLisc = nullptr;
}

void TDrzewoZasilaczy::DrzewoClick()
{
    TZasilaczOkno *okno = Okno(currentItem());
    QWidget *w = okno ? okno->Okno() : nullptr;
    if (!w)
        return;
    // A window inside a QMdiSubWindow is activated through its area; one standing elsewhere is
    // just raised.
    auto *pod = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    if (pod && pod->mdiArea())
        pod->mdiArea()->setActiveSubWindow(pod);
    else
        w->raise();
    // Activating the window can take the keyboard focus away; the tree takes it back so that its
    // keys go on working.
    setFocus();
}

void TDrzewoZasilaczy::DrzewoEdited(QTreeWidgetItem *AWezel, const QString &ATekst)
{
    const QString s = ATekst.trimmed();
    // Written before the check, so on a collision the node shows the rejected text while the user
    // is asked for another.
    AWezel->setText(0, s);
    if (KolizjaNazwy(Ksztalt(), Miejsce(AWezel), s)) {
        // The window keeps its caption until the name is unique.
        FWybranyLisc = AWezel;
        // Posted rather than called, because the editor is still committing its text at this
        // point: the message box and the new editor have to wait until it has closed.
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(QEvent::User + KKomunikatKolizji)));
        return;
    }
    if (TZasilaczOkno *okno = Okno(AWezel))
        if (okno->Okno())
            okno->Okno()->setWindowTitle(s);
}

void TDrzewoZasilaczy::DrzewoCancelEdit(QTreeWidgetItem *AWezel)
{
    // Escape keeps the node's text, but that text may itself collide: a new group's starting name,
    // or one left by an earlier rejected edit. The question therefore returns until the name is
    // unique.
    if (AWezel && KolizjaNazwy(Ksztalt(), Miejsce(AWezel), AWezel->text(0))) {
        FWybranyLisc = AWezel;
        QCoreApplication::postEvent(this, new QEvent(QEvent::Type(QEvent::User + KKomunikatKolizji)));
    }
}

void TDrzewoZasilaczy::closeEditor(QWidget *AEditor, QAbstractItemDelegate::EndEditHint AHint)
{
    // The node is fetched and the index cleared before the base call, as that call may open an
    // editor on the next item, and createEditor then stores a new index.
    QTreeWidgetItem *w = itemFromIndex(FEdytowany);
    FEdytowany = QPersistentModelIndex();
    QTreeWidget::closeEditor(AEditor, AHint);
    // This hint means the edit was abandoned. A confirmed one has already gone through
    // setModelData to DrzewoEdited.
    if (AHint == QAbstractItemDelegate::RevertModelCache)
        DrzewoCancelEdit(w);
}

void TDrzewoZasilaczy::KomunikatKolizji()
{
    // Null if the node was removed between posting and delivery, since Zapomnij clears the member.
    QTreeWidgetItem *w = FWybranyLisc;
    if (!w)
        return;
    const QString tekst = JestGrupa(w) ? tr("Istnieje już grupa o nazwie \"%1\".").arg(w->text(0))
                                       : tr("Istnieje już zasilacz o nazwie \"%1\".").arg(w->text(0));
    KomunikatOstrzezenia(tekst);
    // The node may have gone while the box was open.
    if (FWybranyLisc != w)
        return;
    setCurrentItem(w);
    editItem(w);
}

bool TDrzewoZasilaczy::event(QEvent *AEvent)
{
    // The number must match the one used by both postEvent calls; returning true ends the handling
    // here.
    if (AEvent->type() == QEvent::Type(QEvent::User + KKomunikatKolizji)) {
        KomunikatKolizji();
        return true;
    }
    return QTreeWidget::event(AEvent);
}

// ---------------------------------------------------------------------------- dragging

void TDrzewoZasilaczy::mousePressEvent(QMouseEvent *AEvent)
{
    QTreeWidgetItem *w = itemAt(AEvent->position().toPoint());
    // Noted at the press because a group closes when it is taken out of the tree; DrzewoDragDrop
    // uses it to open the group again.
    FDragExpanded = w && w->isExpanded();
    QTreeWidget::mousePressEvent(AEvent);
}

QPixmap TDrzewoZasilaczy::ObrazPrzeciagania(const QString &ATekst) const
{
    QFont f = font();
    f.setBold(true);
    const QFontMetrics fm(f);
    const int wys = std::max(fm.height(), 10);
    // The text starts 20 pixels in, clear of the pointer, as the hot spot is the top left corner.
    const int szer = std::max(fm.horizontalAdvance(ATekst) + 20, 10);
    QPixmap p(szer, wys);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setFont(f);
    g.setPen(palette().color(QPalette::Text));
    g.drawText(QRect(20, 0, szer - 20, wys), Qt::AlignLeft | Qt::AlignTop, ATekst);
    return p;
}

void TDrzewoZasilaczy::startDrag(Qt::DropActions ADozwolone)
{
    Q_UNUSED(ADozwolone);
    QTreeWidgetItem *s = Wybrany();
    if (!s)
        return;
    FAccept = false;
    FDragOverLisc = nullptr;
    auto *dane = new QMimeData;
    dane->setData(QString::fromLatin1(KFormatPrzeciagania), s->text(0).toUtf8());
    auto *drag = new QDrag(this);
    drag->setMimeData(dane);
    drag->setPixmap(ObrazPrzeciagania(s->text(0)));
    drag->setHotSpot(QPoint(0, 0));
    // Runs until the drag ends, by which time dropEvent has moved the node. The result is ignored
    // on purpose: the view's own startDrag would remove the selected rows after a move.
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    // Abandoned outside the tree: the marker goes with the drag.
    UsunZnacznik();
    FDragOverLisc = nullptr;
    FAccept = false;
}

void TDrzewoZasilaczy::dragEnterEvent(QDragEnterEvent *AEvent)
{
    // Both the source and the format must match, so a drag from another tree of the same kind is
    // refused.
    if (AEvent->source() == this && AEvent->mimeData()->hasFormat(QString::fromLatin1(KFormatPrzeciagania))) {
        AEvent->setDropAction(Qt::MoveAction);
        AEvent->accept();
        FDragOverLisc = nullptr;
        FAccept = false;
        FRoot = false;
    } else {
        AEvent->ignore();
    }
}

void TDrzewoZasilaczy::dragMoveEvent(QDragMoveEvent *AEvent)
{
    if (AEvent->source() != this) {
        AEvent->ignore();
        return;
    }
    // The view's own step scrolls near the edges and opens a group held over.
    QTreeWidget::dragMoveEvent(AEvent);
    OtworzPodKursorem(AEvent->position().toPoint());
    // Sets FAccept, which the last line of this handler passes to the event in place of the answer
    // left by the base call.
    DrzewoDragOver(AEvent->position().toPoint());
    AEvent->setDropAction(Qt::MoveAction);
    AEvent->setAccepted(FAccept);
}

void TDrzewoZasilaczy::OtworzPodKursorem(const QPoint &APunkt)
{
    const QModelIndex i = indexAt(APunkt);
    // Only a closed node with children is worth a wait; anything else under the pointer cancels
    // the one in progress.
    if (!i.isValid() || isExpanded(i) || !model()->hasChildren(i)) {
        ZatrzymajOtwieranie();
        return;
    }
    // The wait for this node goes on; restarting it with each mouse move would keep putting off
    // the opening.
    if (i == FDoOtwarcia && FOtwieranie->isActive())
        return;
    FDoOtwarcia = i;
    FOtwieranie->start();
}

void TDrzewoZasilaczy::ZatrzymajOtwieranie()
{
    FOtwieranie->stop();
    FDoOtwarcia = QPersistentModelIndex();
}

void TDrzewoZasilaczy::dragLeaveEvent(QDragLeaveEvent *AEvent)
{
    ZatrzymajOtwieranie();
    QTreeWidget::dragLeaveEvent(AEvent);
    UsunZnacznik();
    FDragOverLisc = nullptr;
    FAccept = false;
}

void TDrzewoZasilaczy::dropEvent(QDropEvent *AEvent)
{
    ZatrzymajOtwieranie();
    if (AEvent->source() != this) {
        AEvent->ignore();
        return;
    }
    if (DrzewoDragDrop(AEvent->position().toPoint())) {
        AEvent->setDropAction(Qt::MoveAction);
        AEvent->accept();
    } else {
        AEvent->ignore();
    }
    // The view's own drop would move the rows again.
    stopAutoScroll();
    // With the base drop left out, its tidying is done by hand; otherwise the view would stay in
    // its dragging state.
    setState(NoState);
    viewport()->update();
}

void TDrzewoZasilaczy::UsunZnacznik()
{
    // Nothing to remove, so no repaint is asked for.
    if (FZnacznik == znBrak && !FZnacznikNa)
        return;
    FZnacznik = znBrak;
    FZnacznikNa = nullptr;
    viewport()->update();
}

void TDrzewoZasilaczy::DrzewoDragOver(const QPoint &APunkt)
{
    QTreeWidgetItem *s = Wybrany();
    if (!s)
        return;
    QTreeWidgetItem *t = itemAt(APunkt);
    FMyszNadWezlem = t != nullptr;
    const TKsztalt k = Ksztalt();
    const TOcena o = OcenPrzeciaganie(k, Miejsce(s), Miejsce(t), APunkt.x());
    // Move events come in quick succession; when neither the node nor the verdict has changed, the
    // repaint is saved. The last condition makes sure a marker is shown exactly when a drop is
    // accepted.
    if (t == FDragOverLisc && o.Korzen == FRoot && o.Akceptacja == FAccept && (FZnacznik != znBrak) == FAccept)
        return;
    UsunZnacznik();
    FDragOverLisc = t;
    FRoot = o.Korzen;
    FAccept = o.Akceptacja;
    if (FAccept) {
        FZnacznik = o.Znacznik;
        // The marker may belong to another row than the one under the pointer, so its node comes
        // from the verdict.
        FZnacznikNa = Wezel(o.NaWezle);
    }
    viewport()->update();
}

bool TDrzewoZasilaczy::DrzewoDragDrop(const QPoint &APunkt)
{
    QTreeWidgetItem *s = Wybrany();
    // The drop follows the verdict of the last DrzewoDragOver, so it does what the marker showed;
    // FRoot is carried over in the same way.
    if (!s || !FAccept)
        return false;
    UsunZnacznik();
    QTreeWidgetItem *t = itemAt(APunkt);
    // Worked out before the tree changes, as places are plain indexes.
    const TRuch ruch = Upusc(Ksztalt(), Miejsce(s), Miejsce(t), FRoot);
    Przenies(s, ruch);
    if (FDragExpanded)
        s->setExpanded(true);
    setCurrentItem(s);
    FAccept = false;
    FDragOverLisc = nullptr;
    return true;
}

void TDrzewoZasilaczy::Przenies(QTreeWidgetItem *AWezel, const TRuch &ARuch)
{
    // The target is turned into a pointer before the node is taken out, because removal shifts the
    // indexes. Moving top-level node 1 before node 3 leaves the target at index 2, which is then
    // found from the pointer. A node that is its own target stays put.
    QTreeWidgetItem *cel = Wezel(ARuch.Cel);
    if (cel == AWezel)
        return;
    // Children of a group that was open stay where they are inside it; the group itself closes.
    if (QTreeWidgetItem *r = AWezel->parent())
        r->takeChild(r->indexOfChild(AWezel));
    else
        takeTopLevelItem(indexOfTopLevelItem(AWezel));
    switch (ARuch.Rodzaj) {
    // Without a target, "before" becomes the end of the top level, so the node taken out above is
    // put back in either case.
    case TRuch::rPrzed:
        if (!cel)
            addTopLevelItem(AWezel);
        else if (QTreeWidgetItem *r = cel->parent())
            r->insertChild(r->indexOfChild(cel), AWezel);
        else
            insertTopLevelItem(indexOfTopLevelItem(cel), AWezel);
        break;
    case TRuch::rKoniecGrupy:
        if (cel)
            cel->addChild(AWezel);
        else
            addTopLevelItem(AWezel);
        break;
    case TRuch::rKoniecGory:
        addTopLevelItem(AWezel);
        break;
    }
}

// ---------------------------------------------------------------------------- drawing

int TDrzewoZasilaczy::WysokoscWiersza() const
{
    // Even and at least 18, so that the connectors' dots keep step from row to row. A font height
    // of 16 gives 19 + 1 = 20; a height of 14 gives 18 + 1 = 19, rounded to 18.
    return Parzyste(std::max(18, fontMetrics().height() + 3) + 1);
}

QRect TDrzewoZasilaczy::ProstokatTekstu(const QModelIndex &AIndex) const
{
    const QRect w = visualRect(AIndex);
    // The header's position moves with horizontal scrolling, so x0 carries the scroll offset.
    const int x0 = header()->sectionViewportPosition(0);
    QFont f = font();
    const QTreeWidgetItem *wezel = itemFromIndex(AIndex);
    const TZasilaczOkno *okno = Okno(wezel);
    // The weight must follow the same rule as in drawRow, or the measured width would differ from
    // the text drawn.
    f.setBold((wezel && wezel->isSelected()) || (okno && (okno->Status() & stAktywne)));
    const int szer = QFontMetrics(f).horizontalAdvance(AIndex.data().toString());
    return {x0 + KWciecie * (PoziomWezla(AIndex) + 1) + KIkona + KOdstepTekstu, w.top(), std::max(szer, 10),
            w.height()};
}

QRect TDrzewoZasilaczy::ProstokatRamki(const QModelIndex &AIndex) const
{
    const QRect t = ProstokatTekstu(AIndex);
    // Two pixels wider on the left and four on the right than the text, the same box that drawRow
    // fills.
    return {t.left() - 2, t.top(), t.width() + 6, t.height()};
}

void TDrzewoZasilaczy::drawBranches(QPainter *APainter, const QRect &ARect, const QModelIndex &AIndex) const
{
    // drawRow draws the whole row, connectors included.
    Q_UNUSED(APainter);
    Q_UNUSED(ARect);
    Q_UNUSED(AIndex);
}

void TDrzewoZasilaczy::drawRow(QPainter *APainter, const QStyleOptionViewItem &AOpcje, const QModelIndex &AIndex) const
{
    const QTreeWidgetItem *w = itemFromIndex(AIndex);
    if (!w)
        return;
    const int x0 = header()->sectionViewportPosition(0);
    // Reaches the edge of the view or of the column, whichever is further, so no strip is left
    // unpainted.
    const int prawy = std::max(viewport()->width(), x0 + header()->length());
    const QRect wiersz(x0, AOpcje.rect.top(), prawy - x0, AOpcje.rect.height());
    // A row scrolled up until no more than its last few pixels show is skipped.
    if (wiersz.bottom() < 5)
        return;
    const int poziom = w->parent() ? 1 : 0;
    const QColor tlo = palette().color(QPalette::Base);
    QColor pedzel = tlo;
    QColor pioro = palette().color(QPalette::Text);

    const TZasilaczOkno *okno = Okno(w);
    // A supply answers for itself; a group takes the alarm of its first child in trouble, so a
    // closed group still shows it.
    bool awaria = okno && (okno->Status() & stAwaria);
    if (JestGrupa(w))
        for (int c = 0; c < w->childCount() && !awaria; ++c)
            if (const TZasilaczOkno *o = Okno(w->child(c)))
                awaria = o->Status() & stAwaria;
    if (awaria) {
        pedzel = KKolorAwarii;
        pioro = KTekstAwarii;
    } else if (okno && (okno->Status() & stPodgladWyl))
        pioro = KKolorWylaczonego;

    QFont f = font();
    // Bold marks the selected row and also a supply whose status has stAktywne, even when another
    // row is selected.
    f.setBold(w->isSelected() || (okno && (okno->Status() & stAktywne)));

    APainter->save();
    APainter->fillRect(wiersz, tlo);

    // The text in its box.
    const int lewyTekstu = x0 + KWciecie * (poziom + 1) + KIkona + KOdstepTekstu;
    const int szer = QFontMetrics(f).horizontalAdvance(w->text(0));
    const QRect ramka(lewyTekstu - 2, wiersz.top(), std::max(szer, 10) + 6, wiersz.height());
    APainter->fillRect(ramka, pedzel);
    // Clips the text to its box; lifted again after drawing, or the connectors and the icon would
    // be cut off.
    APainter->setClipRect(ramka);
    APainter->setFont(f);
    APainter->setPen(pioro);
    APainter->drawText(QRect(lewyTekstu, wiersz.top() + 1, ramka.right() - lewyTekstu + 1, wiersz.height() - 1),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, w->text(0));
    APainter->setClipping(false);

    // Dotted connectors: one pixel at every even position.
    const int srodek = Parzyste(wiersz.top() + wiersz.height() / 2);
    // Rounded to even like the row's middle, so that the vertical and horizontal dots meet.
    const int c = x0 + Parzyste(poziom * KWciecie + KWciecie / 2);
    // True when a sibling follows. The vertical line then runs through the row; for the last one
    // it stops at the middle and forms a corner.
    const bool rodzenstwo = w->parent() ? w->parent()->indexOfChild(const_cast<QTreeWidgetItem *>(w))
                                                  < w->parent()->childCount() - 1
                                        : indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(w)) < topLevelItemCount() - 1;
    // On the tree's own ground: its text colour (black on a light desktop, light on a dark one).
    APainter->setPen(palette().color(QPalette::Text));
    const auto pion = [&](int AX, int AOd, int ADo) {
        // Adding 1 before rounding moves an odd start up and leaves an even one: 21 gives 22, 20
        // stays 20.
        for (int y = Parzyste(AOd + 1); y <= ADo; y += 2)
            APainter->drawPoint(AX, y);
    };
    pion(c, wiersz.top(), rodzenstwo ? wiersz.bottom() : srodek);
    for (int x = c; x < c + KWciecie / 2 + 1; x += 2)
        APainter->drawPoint(x, srodek);
    if (w->parent()) {
        const QTreeWidgetItem *g = w->parent();
        // A child's row also carries the line of the top level when another top-level node follows
        // its group; without it that line would break here.
        if (indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(g)) < topLevelItemCount() - 1)
            pion(x0 + Parzyste(KWciecie / 2), wiersz.top(), wiersz.bottom());
    }

    // Icon.
    APainter->drawPixmap(x0 + KWciecie * (poziom + 1), wiersz.top(), Ikona(JestGrupa(w) ? ikGrupa : ikZasilacz));

    // Expander on the top-level line.
    if (w->childCount() > 0) {
        const int cx = x0 + Parzyste(KWciecie / 2);
        // Clears the 9 by 9 pixels under the box so that no dots show around it, then places the
        // picture so that its centre at (7, 7) falls on the crossing.
        APainter->fillRect(QRect(cx - 4, srodek - 4, 9, 9), tlo);
        APainter->drawPixmap(cx - 7, srodek - 7, Ikona(w->isExpanded() ? ikRozwinieta : ikZwinieta));
    }

    // Drop marker: a bar 2 pixels high to the row's right edge.
    if (w == FZnacznikNa && FZnacznik != znBrak) {
        const bool wciety = FZnacznik == znGoraWciety || FZnacznik == znDolWciety;
        const bool dol = FZnacznik == znDol || FZnacznik == znDolWciety;
        // An indented marker starts KProgKorzenia further right, which sets it apart from a marker
        // over the full row.
        const int lewy = wiersz.left() + (wciety ? KProgKorzenia : 0);
        const QRect pasek(lewy, dol ? wiersz.bottom() - 1 : wiersz.top(), wiersz.right() - lewy + 1, 2);
        APainter->setPen(palette().color(QPalette::Link));
        APainter->setBrush(Qt::NoBrush);
        // The outline covers one pixel more than its size, so the rectangle is reduced by one to
        // fill exactly the two-pixel bar.
        APainter->drawRect(pasek.adjusted(0, 0, -1, -1));
    }
    APainter->restore();
}
