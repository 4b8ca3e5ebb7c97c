#pragma once
// The workspace tree on the left of the main window: groups holding supplies, then the
// ungrouped supplies. Every supply node stands for one open supply window. The tree draws its
// rows itself (trouble, preview off, active window), renames nodes in place with the name
// rules, has its context menu and moves nodes by dragging within the order rules.
#include "DrzewoReguly.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

class QAction;
class QMenu;
class TZasilaczOkno;

class TDrzewoZasilaczy : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TDrzewoZasilaczy(QWidget *AParent = nullptr);
    ~TDrzewoZasilaczy() override;

    enum TRodzajWezla { twGrupa = QTreeWidgetItem::UserType + 1, twZasilacz };
    // ImgIkony roles: 0 supply, 1 group, 3 expander of an expanded group, 4 of a collapsed one.
    enum TIkona { ikZasilacz = 0, ikGrupa = 1, ikRozwinieta = 3, ikZwinieta = 4 };
    static QPixmap Ikona(int AIndeks);
    // The name-clash message, posted so that it is handled once the editor has closed.
    static constexpr int KKomunikatKolizji = 2000;

    QMenu *PmDrzewo = nullptr;
    QAction *PmNowaGrupa = nullptr;
    QAction *PmNowyZasilacz = nullptr;
    QAction *PmUsun = nullptr;
    QAction *PmDiagnostyka = nullptr;

    // The node of the last context-menu opening (none for empty space); also the node whose
    // name clashed.
    QTreeWidgetItem *FWybranyLisc = nullptr;
    // Drag state of the last drag-over step.
    QTreeWidgetItem *FDragOverLisc = nullptr;
    bool FRoot = false;
    bool FAccept = false;
    bool FMyszNadWezlem = false;
    bool FDragExpanded = false;

    // From the main window.
    std::function<void(QTreeWidgetItem *AGrupa)> NowyZasilacz;   // the new-supply flow
    std::function<void(TZasilaczOkno *)> WywalMnie;             // removes a supply
    std::function<void(TZasilaczOkno *)> Diagnostyka;           // the diagnostics of its link

    static bool JestGrupa(const QTreeWidgetItem *AWezel);
    static TZasilaczOkno *Okno(const QTreeWidgetItem *AWezel);

    // Nodes. AIndeks < 0 appends at the end of the top level.
    QTreeWidgetItem *DodajGrupe(const QString &ANazwa, int AIndeks = -1);
    // As the last child of AGrupa, or at the end of the top level; the text is the caption.
    QTreeWidgetItem *DodajZasilacz(TZasilaczOkno *AOkno, QTreeWidgetItem *AGrupa = nullptr);
    // The first node, in tree order, whose data is AOkno.
    QTreeWidgetItem *WezelOkna(const TZasilaczOkno *AOkno) const;
    // Deletes a node (a group with its children) and forgets any reference to it.
    void UsunWezel(QTreeWidgetItem *AWezel);
    void Wyczysc();
    // Every node in tree order (each group followed by its children).
    QList<QTreeWidgetItem *> Wezly() const;

    // The text of the parent of the window's node; empty at the top level or when not found.
    QString NazwaGrupy(const TZasilaczOkno *AOkno) const;
    // Every window's group name in one walk of the tree (none at the top level: not listed).
    QHash<const TZasilaczOkno *, QString> GrupyOkien() const;
    // The window's node takes the window's caption.
    void AktualizujDrzewo(const TZasilaczOkno *AOkno);

    // The shape the rules work on, and the way back to the nodes.
    Drzewo::TKsztalt Ksztalt() const;
    Drzewo::TMiejsce Miejsce(const QTreeWidgetItem *AWezel) const;
    QTreeWidgetItem *Wezel(Drzewo::TMiejsce AMiejsce) const;

    // Context menu: the visibility rules and FWybranyLisc for a pointer at APunkt (viewport).
    void PmDrzewoPopup(const QPoint &APunkt);
    void PmNowaGrupaClick();
    void PmNowyZasilaczClick();
    void PmUsunClick();
    // A click on the tree: a supply's window comes to the front.
    void DrzewoClick();
    // In-place editing ended with a new text / was cancelled.
    void DrzewoEdited(QTreeWidgetItem *AWezel, const QString &ATekst);
    void DrzewoCancelEdit(QTreeWidgetItem *AWezel);
    // Shows the name-clash warning for FWybranyLisc and edits it again.
    void KomunikatKolizji();
    // A node's text is being edited in place.
    bool Edytuje() const { return state() == EditingState; }

    // Drag steps, for the events and for tests: S is the selected node, APunkt the pointer.
    void DrzewoDragOver(const QPoint &APunkt);
    bool DrzewoDragDrop(const QPoint &APunkt);
    // A collapsed group held under the pointer for KOtwieranieMs opens; an open one never
    // closes (the view's own auto-expand toggles, so a hovered open group collapsed).
    static constexpr int KOtwieranieMs = 700;
    void OtworzPodKursorem(const QPoint &APunkt);
    void ZatrzymajOtwieranie();
    void UsunZnacznik();
    Drzewo::TZnacznik Znacznik() const { return FZnacznik; }
    QTreeWidgetItem *ZnacznikNa() const { return FZnacznikNa; }
    // Drawn to show the dragged node: bold text at x = 20 on a transparent ground.
    QPixmap ObrazPrzeciagania(const QString &ATekst) const;

    // Where the row of AIndex is drawn, in viewport coordinates.
    QRect ProstokatTekstu(const QModelIndex &AIndex) const;
    QRect ProstokatRamki(const QModelIndex &AIndex) const;
    int WysokoscWiersza() const;

protected:
    void contextMenuEvent(QContextMenuEvent *AEvent) override;
    void mousePressEvent(QMouseEvent *AEvent) override;
    void startDrag(Qt::DropActions ADozwolone) override;
    void dragEnterEvent(QDragEnterEvent *AEvent) override;
    void dragMoveEvent(QDragMoveEvent *AEvent) override;
    void dragLeaveEvent(QDragLeaveEvent *AEvent) override;
    void dropEvent(QDropEvent *AEvent) override;
    void drawRow(QPainter *APainter, const QStyleOptionViewItem &AOpcje, const QModelIndex &AIndex) const override;
    void drawBranches(QPainter *APainter, const QRect &ARect, const QModelIndex &AIndex) const override;
    void closeEditor(QWidget *AEditor, QAbstractItemDelegate::EndEditHint AHint) override;
    bool event(QEvent *AEvent) override;
    void changeEvent(QEvent *AEvent) override;

private:
    friend class TDelegatDrzewa;
    void Przetlumacz();
    void Zapomnij(QTreeWidgetItem *AWezel);
    QTreeWidgetItem *Wybrany() const;
    void Przenies(QTreeWidgetItem *AWezel, const Drzewo::TRuch &ARuch);

    Drzewo::TZnacznik FZnacznik = Drzewo::znBrak;
    QTreeWidgetItem *FZnacznikNa = nullptr;
    QPersistentModelIndex FEdytowany;
    QTimer *FOtwieranie = nullptr;
    QPersistentModelIndex FDoOtwarcia;
};
