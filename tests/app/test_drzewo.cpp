/*
 * Drives the supply tree through its handlers and through simulated mouse and key events, then
 * checks its structure, window captions, menus, dragging and painted pixels. A fixture places the
 * tree beside an MDI workspace and fills both together, so a sample supply is a window there and a
 * node here. Name clash warnings are modal and arrive after the editor has closed, so a test
 * prepares the answer before the edit that provokes one, then waits for the noted message. The
 * tree's structure is compared as one line of text, such as "A[a1,a2] X".
 */
#include "CzekajAz.h"
#include "OknoModalne.h"
#include "Mnemoniki.h"
#include "DrzewoZasilaczy.h"
#include "Jezyki.h"
#include "ZasilaczOkno.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A plain widget that is its own supply interface. The test writes S directly and the tree reads
// it back through Status(), which is enough to paint a row in any state without a real device.
class TZasilaczTestowy : public QWidget, public TZasilaczOkno
{
public:
    explicit TZasilaczTestowy(const QString &ANazwa) { setWindowTitle(ANazwa); }
    int S = 0;
    QWidget *Okno() override { return this; }
    int Status() const override { return S; }
};

// A tree of groups and supplies, as the main window builds it, with windows in a workspace.
struct DrzewoTest : ::testing::Test
{
    // Parent of the tree and the workspace, so both are deleted with it when the fixture ends.
    QWidget Okno;
    QMdiArea *Obszar = nullptr;
    TDrzewoZasilaczy *Drzewo = nullptr;
    // The windows in order of creation, borrowed from the workspace. After Przyklad() index 0 is
    // a1, 1 is a2, 2 is b1, 3 is b2, 4 is X and 5 is Y; renaming, moving or deleting a node does
    // not shift these numbers.
    std::vector<TZasilaczTestowy *> Okna;
    // Captions of the supplies the tree asked to have removed, in the order of the requests.
    QStringList Wywalone;
    QStringList Komunikaty;

    void SetUp() override
    {
        Okno.resize(600, 400);
        Drzewo = new TDrzewoZasilaczy(&Okno);
        Drzewo->setGeometry(0, 0, 200, 400);
        Obszar = new QMdiArea(&Okno);
        Obszar->setGeometry(200, 0, 400, 400);
        // Plays the main window's part in a removal: it notes the caption and takes the node out,
        // but does not close the window, so the pointers in Okna stay usable. The cast holds
        // because the tree of this fixture is given TZasilaczTestowy windows only.
        Drzewo->WywalMnie = [this](TZasilaczOkno *AOkno) {
            auto *z = static_cast<TZasilaczTestowy *>(AOkno);
            Wywalone << z->windowTitle();
            Drzewo->UsunWezel(Drzewo->WezelOkna(z));
        };
    }

    TZasilaczTestowy *Zasilacz(const QString &ANazwa, QTreeWidgetItem *AGrupa = nullptr)
    {
        auto *z = new TZasilaczTestowy(ANazwa);
        // addSubWindow() wraps the widget in a QMdiSubWindow, which becomes its parent; the tests
        // reach the subwindow through parentWidget().
        Obszar->addSubWindow(z)->show();
        Okna.push_back(z);
        Drzewo->DodajZasilacz(z, AGrupa);
        return z;
    }
    // Groups A (a1, a2) and B (b1, b2), ungrouped X and Y.
    void Przyklad()
    {
        QTreeWidgetItem *a = Drzewo->DodajGrupe(QStringLiteral("A"));
        Zasilacz(QStringLiteral("a1"), a);
        Zasilacz(QStringLiteral("a2"), a);
        QTreeWidgetItem *b = Drzewo->DodajGrupe(QStringLiteral("B"));
        Zasilacz(QStringLiteral("b1"), b);
        Zasilacz(QStringLiteral("b2"), b);
        Zasilacz(QStringLiteral("X"));
        Zasilacz(QStringLiteral("Y"));
        // Rows inside a collapsed group have no rectangle on the screen, so Punkt() could not aim
        // at a1 or b2 without this.
        Drzewo->expandAll();
    }
    // Returns the first node with this text, or null. Once a group and a supply share a name the
    // result depends on the order of Wezly(), so such tests compare Opis() or go by index.
    QTreeWidgetItem *Wezel(const QString &ATekst) const
    {
        for (QTreeWidgetItem *w : Drzewo->Wezly())
            if (w->text(0) == ATekst)
                return w;
        return nullptr;
    }
    // Writes the tree as one line, with spaces between top-level nodes. A group gets brackets even
    // when empty, so the group B[] cannot be mistaken for a supply named B.
    QString Opis() const
    {
        QStringList czesci;
        for (int i = 0; i < Drzewo->topLevelItemCount(); ++i) {
            QTreeWidgetItem *w = Drzewo->topLevelItem(i);
            if (!TDrzewoZasilaczy::JestGrupa(w)) {
                czesci << w->text(0);
                continue;
            }
            QStringList d;
            for (int c = 0; c < w->childCount(); ++c)
                d << w->child(c)->text(0);
            czesci << w->text(0) + u'[' + d.join(u',') + u']';
        }
        return czesci.join(u' ');
    }
    // A viewport point at mid-height of the node's row. AX is left to the caller because the
    // column matters in some tests, such as a drop left of 30 pixels.
    QPoint Punkt(const QString &ATekst, int AX = 100) const
    {
        const QRect r = Drzewo->visualItemRect(Wezel(ATekst));
        return {AX, r.center().y()};
    }
    // The open editor (closed ones linger until deleted).
    QLineEdit *Edytor() const
    {
        for (QLineEdit *ed : Drzewo->viewport()->findChildren<QLineEdit *>(QStringLiteral("EdycjaWezla")))
            if (ed->isVisible())
                return ed;
        return nullptr;
    }
    // Types into the open editor and ends it with AKlawisz.
    void Wpisz(const QString &ATekst, Qt::Key AKlawisz = Qt::Key_Return)
    {
        QLineEdit *ed = Edytor();
        ASSERT_NE(ed, nullptr);
        ASSERT_TRUE(ed->isVisible());
        // Replaces the whole name instead of adding to it, so the result does not depend on what
        // the editor held or had selected.
        ed->setText(ATekst);
        QTest::keyClick(ed, AKlawisz);
        // What the user's next action would find: the closed editor gone.
        QCoreApplication::processEvents();
    }
    // Answers the next warning box, noting its text.
    void OdpowiedzNaOstrzezenie()
    {
        // Call this before the edit that clashes: the box runs its own event loop, and the code
        // after the edit cannot continue until the box is closed. A "?" in Komunikaty means that
        // some other modal window came up.
        PrzyOknieModalnym([this](QWidget *AOkno) {
            auto *box = qobject_cast<QMessageBox *>(AOkno);
            Komunikaty << (box ? box->text() : QStringLiteral("?"));
            AOkno->close();
        });
    }
    static void Przetworz()
    {
        // Several rounds, because handling one posted event may post another, as when a closing
        // editor leads to further work on the tree.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Waits (bounded) until the posted clash message has been answered.
    void CzekajNaKomunikat(int AIle)
    {
        // AIle is the total noted since the test began, not the number of new messages. The wait
        // is at most 400 x 5 ms, about 2 seconds, and then returns without failing, so the caller
        // still has to check the size.
        for (int i = 0; i < 400 && Komunikaty.size() < AIle; ++i)
            QTest::qWait(5);
        Przetworz();
    }
    void TearDown() override
    {
        // The nodes refer to the supply windows, so they are removed while those windows still
        // exist.
        Drzewo->Wyczysc();
        TJezyki::Instancja().UstawAktywny(jzPolski);
    }
};

} // namespace

TEST_F(DrzewoTest, TreeViewSettingsAndNodeKinds)
{
    Przyklad();
    EXPECT_EQ(Drzewo->indentation(), 19);
    EXPECT_EQ(Drzewo->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(Drzewo->dragEnabled());
    EXPECT_TRUE(Drzewo->isHeaderHidden());
    EXPECT_EQ(Drzewo->contextMenuPolicy(), Qt::DefaultContextMenu);
    QTreeWidgetItem *a = Wezel(QStringLiteral("A"));
    QTreeWidgetItem *a1 = Wezel(QStringLiteral("a1"));
    EXPECT_TRUE(TDrzewoZasilaczy::JestGrupa(a));
    EXPECT_FALSE(TDrzewoZasilaczy::JestGrupa(a1));
    EXPECT_EQ(TDrzewoZasilaczy::Okno(a1), Okna[0]);
    EXPECT_EQ(TDrzewoZasilaczy::Okno(a), nullptr);
    EXPECT_TRUE(a1->flags() & Qt::ItemIsEditable);
    // Icons: 0 supply, 1 group, 3 expanded, 4 collapsed, all 16 by 16 and different.
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(TDrzewoZasilaczy::Ikona(i).size(), QSize(16, 16)) << i;
    EXPECT_NE(TDrzewoZasilaczy::Ikona(0).toImage(), TDrzewoZasilaczy::Ikona(1).toImage());
    EXPECT_NE(TDrzewoZasilaczy::Ikona(3).toImage(), TDrzewoZasilaczy::Ikona(4).toImage());

    EXPECT_EQ(Drzewo->NazwaGrupy(Okna[3]), QStringLiteral("B"));
    EXPECT_EQ(Drzewo->NazwaGrupy(Okna[4]), QString());   // top level
    TZasilaczTestowy obcy(QStringLiteral("obcy"));
    EXPECT_EQ(Drzewo->NazwaGrupy(&obcy), QString());      // not in the tree
    Okna[4]->setWindowTitle(QStringLiteral("X nowy"));
    // Changing the caption is followed by this call, which brings the window's new title into its
    // node.
    Drzewo->AktualizujDrzewo(Okna[4]);
    EXPECT_EQ(Opis(), QStringLiteral("A[a1,a2] B[b1,b2] X nowy Y"));
}

TEST_F(DrzewoTest, ContextMenuVisibilityAndChosenNode)
{
    Przyklad();
    // One row per kind of place that can be clicked, with the visibility expected of the four menu
    // entries. An empty name stands for a click on no node at all.
    const struct { const char *Na; bool Grupa, Zasilacz, Usun, Diagnostyka; } przypadki[] = {
        {"", true, true, false, false},      // empty space below the rows
        {"A", false, true, true, false},     // a group
        {"a1", false, false, true, true},    // a grouped supply
        {"X", false, false, true, true},     // an ungrouped supply
    };
    for (const auto &p : przypadki) {
        // Three pixels above the lower edge of the viewport lies below the six supplies and two
        // groups, so the point hits no row.
        const QPoint pt = *p.Na ? Punkt(QString::fromUtf8(p.Na)) : QPoint(50, Drzewo->viewport()->height() - 3);
        Drzewo->PmDrzewoPopup(pt);
        // QAction::isVisible() is the action's own flag, so it can be read without looking at a
        // menu on the screen.
        EXPECT_EQ(Drzewo->PmNowaGrupa->isVisible(), p.Grupa) << p.Na;
        EXPECT_EQ(Drzewo->PmNowyZasilacz->isVisible(), p.Zasilacz) << p.Na;
        EXPECT_EQ(Drzewo->PmUsun->isVisible(), p.Usun) << p.Na;
        EXPECT_EQ(Drzewo->PmDiagnostyka->isVisible(), p.Diagnostyka) << p.Na;
        // The chosen node must be null for empty space. A node left over from an earlier popup
        // would make the next menu command act on the wrong row.
        EXPECT_EQ(Drzewo->FWybranyLisc, *p.Na ? Wezel(QString::fromUtf8(p.Na)) : nullptr) << p.Na;
        if (*p.Na) {
            EXPECT_EQ(Drzewo->currentItem(), Wezel(QString::fromUtf8(p.Na))) << p.Na;
        }
    }
    QStringList podpisy;
    for (QAction *a : Drzewo->PmDrzewo->actions())
        podpisy << Mnemoniki::BezZnacznika(a->text());
    // The captions are compared without their mnemonic marks, so the choice of shortcut letters
    // does not matter here.
    EXPECT_EQ(podpisy, (QStringList{"Nowa grupa", "Nowy zasilacz", "Usuń", QString(), "Diagnostyka łącza…"}));
    // The diagnostics of a supply's link are asked for that supply's window.
    QList<TZasilaczOkno *> diagnozowane;
    Drzewo->Diagnostyka = [&](TZasilaczOkno *AOkno) { diagnozowane << AOkno; };
    Drzewo->PmDrzewoPopup(Punkt(QStringLiteral("X")));
    Drzewo->PmDiagnostyka->trigger();
    EXPECT_EQ(diagnozowane, (QList<TZasilaczOkno *>{TDrzewoZasilaczy::Okno(Wezel(QStringLiteral("X")))}));
    TJezyki::Instancja().UstawAktywny(2);
    // A language change reaches widgets as a posted event. Delivering it now, for all receivers,
    // lets the menu take its new captions before they are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(Mnemoniki::BezZnacznika(Drzewo->PmNowyZasilacz->text()), QStringLiteral("New Power Supply"));
    EXPECT_EQ(Mnemoniki::BezZnacznika(Drzewo->PmUsun->text()), QStringLiteral("Delete"));

    // "Nowy zasilacz" goes into the chosen group, or to the top level from empty space.
    QList<QTreeWidgetItem *> grupy;
    Drzewo->NowyZasilacz = [&](QTreeWidgetItem *AGrupa) { grupy << AGrupa; };
    Drzewo->PmDrzewoPopup(Punkt(QStringLiteral("B")));
    Drzewo->PmNowyZasilacz->trigger();
    Drzewo->PmDrzewoPopup(QPoint(50, Drzewo->viewport()->height() - 3));
    Drzewo->PmNowyZasilacz->trigger();
    // The null entry is the popup over empty space: the handler receives no group and the supply
    // belongs at the top level.
    EXPECT_EQ(grupy, (QList<QTreeWidgetItem *>{Wezel(QStringLiteral("B")), nullptr}));
}

TEST_F(DrzewoTest, NewGroupGoesBetweenTheGroupsAndTheSuppliesAndOpensItsName)
{
    QTreeWidgetItem *a = Drzewo->DodajGrupe(QStringLiteral("A"));
    Zasilacz(QStringLiteral("a1"), a);
    Drzewo->DodajGrupe(QStringLiteral("B"));
    Zasilacz(QStringLiteral("X"));
    Zasilacz(QStringLiteral("Y"));
    Okno.show();
    Drzewo->PmDrzewoPopup(QPoint(50, Drzewo->viewport()->height() - 3));
    Drzewo->PmNowaGrupa->trigger();
    // The new group follows the last group, B, and precedes the first supply, X, which gives it
    // index 2.
    EXPECT_EQ(Opis(), QStringLiteral("A[a1] B[] Grupa[] X Y"));
    QTreeWidgetItem *g = Drzewo->topLevelItem(2);
    EXPECT_TRUE(TDrzewoZasilaczy::JestGrupa(g));
    EXPECT_TRUE(Drzewo->Edytuje());
    ASSERT_NE(Edytor(), nullptr);
    EXPECT_EQ(Edytor()->text(), QStringLiteral("Grupa"));
    Drzewo->grab().save(qEnvironmentVariable("VANTREL_BINARY_DIR") + QStringLiteral("/drzewo_edycja.png"));
    // The surrounding spaces are typed on purpose: the name that ends up in the tree must be
    // trimmed.
    Wpisz(QStringLiteral("  Rozdzielnia  "));
    Przetworz();
    EXPECT_EQ(Opis(), QStringLiteral("A[a1] B[] Rozdzielnia[] X Y"));

    // In an empty tree the group is the first node; with no supplies it is appended.
    Drzewo->Wyczysc();
    Drzewo->PmNowaGrupaClick();
    // Return with the proposed name untouched accepts it, so the first group stays Grupa.
    QTest::keyClick(Edytor(), Qt::Key_Return);
    Przetworz();
    Drzewo->PmNowaGrupaClick();
    // Ending the second edit with a different name avoids a clash with the existing Grupa, which
    // is why no message is expected below.
    Wpisz(QStringLiteral("Druga"));
    Przetworz();
    EXPECT_EQ(Opis(), QStringLiteral("Grupa[] Druga[]"));
    EXPECT_TRUE(Komunikaty.isEmpty());
}

TEST_F(DrzewoTest, RenamingTrimsAndSetsTheCaption)
{
    Przyklad();
    Okno.show();
    Drzewo->editItem(Wezel(QStringLiteral("X")));
    Wpisz(QStringLiteral("   Zasilacz hali 2 \t"));
    Przetworz();
    // Renaming a node has to reach the window as well: the trimmed text becomes its caption.
    EXPECT_EQ(Okna[4]->windowTitle(), QStringLiteral("Zasilacz hali 2"));
    EXPECT_EQ(Drzewo->topLevelItem(2)->text(0), QStringLiteral("Zasilacz hali 2"));
    // A group and a supply may share a name, either way round.
    Drzewo->editItem(Wezel(QStringLiteral("A")));
    Wpisz(QStringLiteral("Y"));
    Drzewo->editItem(Wezel(QStringLiteral("b1")));
    Wpisz(QStringLiteral("B"));
    Przetworz();
    // Y and B are now names of two nodes each, so the whole tree is compared instead of looking
    // the nodes up by name.
    EXPECT_EQ(Opis(), QStringLiteral("Y[a1,a2] B[B,b2] Zasilacz hali 2 Y"));
    EXPECT_EQ(Okna[2]->windowTitle(), QStringLiteral("B"));
    EXPECT_TRUE(Komunikaty.isEmpty());
}

TEST_F(DrzewoTest, SupplyNameClashWarnsAfterTheEditorClosedUntilTheNameIsUnique)
{
    Przyklad();
    Okno.show();
    Drzewo->editItem(Wezel(QStringLiteral("X")));
    OdpowiedzNaOstrzezenie();
    // Without its spaces this equals b1, which sits inside group B while X is at the top level:
    // supply names have to be unique across the whole tree, not just among neighbours.
    Wpisz(QStringLiteral(" b1 "));
    // The warning comes only after the editor has closed.
    EXPECT_TRUE(Komunikaty.isEmpty());
    CzekajNaKomunikat(1);
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_EQ(Komunikaty[0], QStringLiteral("Istnieje już zasilacz o nazwie \"b1\"."));
    EXPECT_EQ(Okna[4]->windowTitle(), QStringLiteral("X"));   // caption kept
    // Taken by index, because two nodes read b1 at this point and a search by name could find the
    // one in group B.
    QTreeWidgetItem *x = Drzewo->topLevelItem(2);
    EXPECT_EQ(x->text(0), QStringLiteral("b1"));
    EXPECT_EQ(Drzewo->FWybranyLisc, x);
    // The editor is open again; Escape repeats the warning.
    EXPECT_TRUE(Drzewo->Edytuje());
    OdpowiedzNaOstrzezenie();
    // Escape discards "whatever" but does not bring X back. The node still reads b1, so the clash
    // remains and the same message has to come again.
    Wpisz(QStringLiteral("whatever"), Qt::Key_Escape);
    CzekajNaKomunikat(2);
    ASSERT_EQ(Komunikaty.size(), 2);
    EXPECT_EQ(Komunikaty[1], Komunikaty[0]);
    // Case differs: a new name.
    Wpisz(QStringLiteral("B1"));
    Przetworz();
    // Gives a wrongly posted warning time to appear, so that the unchanged count of 2 means
    // something.
    QTest::qWait(20);
    EXPECT_EQ(Komunikaty.size(), 2);
    EXPECT_EQ(Okna[4]->windowTitle(), QStringLiteral("B1"));
    EXPECT_FALSE(Drzewo->Edytuje());
}

TEST_F(DrzewoTest, GroupNameClashInEnglish)
{
    Przyklad();
    Okno.show();
    TJezyki::Instancja().UstawAktywny(2);
    Drzewo->editItem(Wezel(QStringLiteral("B")));
    OdpowiedzNaOstrzezenie();
    Wpisz(QStringLiteral("A"));
    CzekajNaKomunikat(1);
    ASSERT_EQ(Komunikaty.size(), 1);
    EXPECT_EQ(Komunikaty[0], QStringLiteral("There is already a group named \"A\"."));
    // No editItem() is needed, as the clash has already opened the editor again on the same node.
    Wpisz(QStringLiteral("C"));
    Przetworz();
    EXPECT_EQ(Opis(), QStringLiteral("A[a1,a2] C[b1,b2] X Y"));
}

TEST_F(DrzewoTest, DeletingGroupsAndSuppliesWithoutConfirmation)
{
    Przyklad();
    Drzewo->PmDrzewoPopup(Punkt(QStringLiteral("A")));
    Drzewo->PmUsun->trigger();
    // The group's supplies go last first, then the group.
    EXPECT_EQ(Wywalone, (QStringList{"a2", "a1"}));
    EXPECT_EQ(Opis(), QStringLiteral("B[b1,b2] X Y"));
    // The chosen node has just been deleted, so the pointer must be cleared with it or later
    // commands would use a dangling item.
    EXPECT_EQ(Drzewo->FWybranyLisc, nullptr);
    Drzewo->PmDrzewoPopup(Punkt(QStringLiteral("b2")));
    Drzewo->PmUsunClick();
    EXPECT_EQ(Opis(), QStringLiteral("B[b1] X Y"));
    // A window its workspace does not know still loses its node.
    Drzewo->WywalMnie = [](TZasilaczOkno *) {};
    Drzewo->PmDrzewoPopup(Punkt(QStringLiteral("B")));
    Drzewo->PmUsunClick();
    EXPECT_EQ(Opis(), QStringLiteral("X Y"));
    // b1 is missing from the list because the handler put in above notes nothing, yet its node
    // went together with group B.
    EXPECT_EQ(Wywalone, (QStringList{"a2", "a1", "b2"}));
}

TEST_F(DrzewoTest, ClickingASupplyBringsItsWindowToTheFront)
{
    Przyklad();
    Okno.show();
    QApplication::setActiveWindow(&Okno);
    // Y's window is made active first, so that the click on a2 has a visible change to cause.
    Obszar->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(Okna[5]->parentWidget()));
    const QPoint pt = Punkt(QStringLiteral("a2"), 60);
    QTest::mouseClick(Drzewo->viewport(), Qt::LeftButton, {}, pt);
    EXPECT_EQ(Obszar->activeSubWindow(), Okna[1]->parentWidget());
    // Activating a subwindow tends to pull the keyboard focus into it; the tree has to end up with
    // the focus all the same.
    EXPECT_TRUE(Drzewo->hasFocus());
    // A group changes nothing.
    QTest::mouseClick(Drzewo->viewport(), Qt::LeftButton, {}, Punkt(QStringLiteral("B"), 60));
    EXPECT_EQ(Obszar->activeSubWindow(), Okna[1]->parentWidget());
}

TEST_F(DrzewoTest, DraggingThroughTheViewMovesNodesWithMarkers)
{
    Przyklad();
    Okno.show();
    // An ungrouped supply onto the second group: marker 2 on the group, into the first group.
    Drzewo->setCurrentItem(Wezel(QStringLiteral("X")));
    // The drag handlers are called directly and take the current item as the node being dragged,
    // because a real drag would run a blocking loop of its own.
    Drzewo->DrzewoDragOver(Punkt(QStringLiteral("B")));
    EXPECT_TRUE(Drzewo->FAccept);
    EXPECT_FALSE(Drzewo->FRoot);
    EXPECT_TRUE(Drzewo->FMyszNadWezlem);
    EXPECT_EQ(Drzewo->FDragOverLisc, Wezel(QStringLiteral("B")));
    // The indented top marker on B means the end of the group above it: X is going to become the
    // last child of A, not a child of B.
    EXPECT_EQ(Drzewo->Znacznik(), Drzewo::znGoraWciety);
    EXPECT_EQ(Drzewo->ZnacznikNa(), Wezel(QStringLiteral("B")));
    // Onto the first group: refused, the marker gone.
    Drzewo->DrzewoDragOver(Punkt(QStringLiteral("A")));
    // No group stands above A that could take the supply, so the drop is refused and the tree must
    // stay as it was.
    EXPECT_FALSE(Drzewo->FAccept);
    EXPECT_EQ(Drzewo->Znacznik(), Drzewo::znBrak);
    EXPECT_FALSE(Drzewo->DrzewoDragDrop(Punkt(QStringLiteral("A"))));
    EXPECT_EQ(Opis(), QStringLiteral("A[a1,a2] B[b1,b2] X Y"));
    // The hover is repeated because the refused one left FAccept false, and a drop normally
    // follows a hover over the same spot.
    Drzewo->DrzewoDragOver(Punkt(QStringLiteral("B")));
    EXPECT_TRUE(Drzewo->DrzewoDragDrop(Punkt(QStringLiteral("B"))));
    EXPECT_EQ(Opis(), QStringLiteral("A[a1,a2,X] B[b1,b2] Y"));
    EXPECT_EQ(Drzewo->Znacznik(), Drzewo::znBrak);
    EXPECT_EQ(Drzewo->currentItem(), Wezel(QStringLiteral("X")));

    // Below the last row, left of 30 pixels: to the end of the top level (marker 3 on Y).
    const QPoint ponizej(10, Drzewo->visualItemRect(Wezel(QStringLiteral("Y"))).bottom() + 20);
    // The dragged node is now a1, which is in a group. Dropped at x = 10 below the last row it
    // leaves group A and lands after Y.
    Drzewo->setCurrentItem(Wezel(QStringLiteral("a1")));
    Drzewo->DrzewoDragOver(ponizej);
    EXPECT_FALSE(Drzewo->FMyszNadWezlem);
    EXPECT_EQ(Drzewo->Znacznik(), Drzewo::znDol);
    EXPECT_EQ(Drzewo->ZnacznikNa(), Wezel(QStringLiteral("Y")));
    EXPECT_TRUE(Drzewo->DrzewoDragDrop(ponizej));
    EXPECT_EQ(Opis(), QStringLiteral("A[a2,X] B[b1,b2] Y a1"));

    // An expanded group that is dragged is expanded again after the move.
    QTreeWidgetItem *b = Wezel(QStringLiteral("B"));
    ASSERT_TRUE(b->isExpanded());
    // The press is what records in FDragExpanded that the group was open. The handler calls
    // further down bypass the mouse, so without this click the move would not know to open B
    // again.
    QTest::mousePress(Drzewo->viewport(), Qt::LeftButton, {}, Punkt(QStringLiteral("B"), 60));
    QTest::mouseRelease(Drzewo->viewport(), Qt::LeftButton, {}, Punkt(QStringLiteral("B"), 60));
    EXPECT_TRUE(Drzewo->FDragExpanded);
    Drzewo->setCurrentItem(b);
    Drzewo->DrzewoDragOver(Punkt(QStringLiteral("A")));
    // For a dragged group the plain top marker means "in front of": B ends up before A and keeps
    // its children.
    EXPECT_EQ(Drzewo->Znacznik(), Drzewo::znGora);
    EXPECT_TRUE(Drzewo->DrzewoDragDrop(Punkt(QStringLiteral("A"))));
    EXPECT_EQ(Opis(), QStringLiteral("B[b1,b2] A[a2,X] Y a1"));
    EXPECT_TRUE(b->isExpanded());
    // The windows stay with their nodes.
    EXPECT_EQ(TDrzewoZasilaczy::Okno(Wezel(QStringLiteral("X"))), Okna[4]);
    EXPECT_EQ(Drzewo->NazwaGrupy(Okna[4]), QStringLiteral("A"));
}

TEST_F(DrzewoTest, DragImageIsTheBoldTextOnATransparentGround)
{
    const QString tekst = QStringLiteral("Zasilacz hali");
    const QImage obraz = Drzewo->ObrazPrzeciagania(tekst).toImage();
    QFont f = Drzewo->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    // The image is the width of the bold text plus a 20-pixel strip on the left, and never lower
    // than 10 pixels.
    EXPECT_EQ(obraz.width(), fm.horizontalAdvance(tekst) + 20);
    EXPECT_EQ(obraz.height(), std::max(fm.height(), 10));
    // Confirms that bold is really wider in this font; otherwise the width check would also pass
    // for text drawn in the normal weight.
    EXPECT_GT(fm.horizontalAdvance(tekst), QFontMetrics(Drzewo->font()).horizontalAdvance(tekst));
    bool lewaPusta = true, tekstJest = false;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) {
            const bool kryje = qAlpha(obraz.pixel(x, y)) > 0;
            // No pixel in the first 20 columns may be covered, while one covered pixel to the
            // right of them is enough to show that the text was drawn.
            if (x < 20)
                lewaPusta = lewaPusta && !kryje;
            else
                tekstJest = tekstJest || kryje;
        }
    EXPECT_TRUE(lewaPusta);
    EXPECT_TRUE(tekstJest);
    // Empty text must still give a usable image of at least 20 by 10 pixels.
    const QImage krotki = Drzewo->ObrazPrzeciagania(QString()).toImage();
    EXPECT_GE(krotki.width(), 20);
    EXPECT_GE(krotki.height(), 10);
}

TEST_F(DrzewoTest, RowsShowTroublePreviewOffActiveAndTheDropMarker)
{
    QTreeWidgetItem *a = Drzewo->DodajGrupe(QStringLiteral("Awaria"));
    TZasilaczTestowy *a1 = Zasilacz(QStringLiteral("a1"), a);
    QTreeWidgetItem *b = Drzewo->DodajGrupe(QStringLiteral("Spokój"));
    Zasilacz(QStringLiteral("b1"), b);
    TZasilaczTestowy *x = Zasilacz(QStringLiteral("Wyłączony podgląd"));
    TZasilaczTestowy *y = Zasilacz(QStringLiteral("Aktywny"));
    a1->S = stAwaria;   // inside a collapsed group
    x->S = stPodgladWyl;
    y->S = stAktywne;
    // Only B is opened. Group A-waria stays collapsed, so its own row has to report the trouble of
    // the hidden a1.
    b->setExpanded(true);
    Okno.show();
    Drzewo->setCurrentItem(Wezel(QStringLiteral("b1")));
    // The current item b1 is the dragged node; hovering at x = 10 over the last row puts the plain
    // top marker there, ready to be painted.
    Drzewo->DrzewoDragOver(Punkt(QStringLiteral("Aktywny"), 10));
    ASSERT_EQ(Drzewo->Znacznik(), Drzewo::znGora);
    // The viewport is captured and not the whole tree, so row rectangles and image pixels share
    // one coordinate system.
    const QImage obraz = Drzewo->viewport()->grab().toImage();
    // Reads a pixel relative to the node's text rectangle. An offset of (-1, 1) lies just left of
    // the text, where the box colour shows without any letter over it.
    const auto kolor = [&](QTreeWidgetItem *AWezel, int ADx, int ADy) {
        const QRect t = Drzewo->ProstokatTekstu(Drzewo->indexFromItem(AWezel));
        return obraz.pixelColor(t.left() + ADx, t.top() + ADy);
    };
    const QColor czerwony(255, 128, 128);
    // The collapsed group of a troubled supply: its text box light red.
    EXPECT_EQ(kolor(a, -1, 1), czerwony);
    EXPECT_NE(kolor(b, -1, 1), czerwony);
    // Preview off: silver text; no pixel of it darker than silver.
    const QRect tx = Drzewo->ProstokatTekstu(Drzewo->indexFromItem(Wezel(QStringLiteral("Wyłączony podgląd"))));
    bool srebrny = false, ciemny = false;
    for (int yy = tx.top(); yy <= tx.bottom(); ++yy)
        for (int xx = tx.left(); xx <= tx.right(); ++xx) {
            const QColor c = obraz.pixelColor(xx, yy);
            srebrny = srebrny || c == QColor(192, 192, 192);
            // Silver has a lightness of 192 and a white ground 255, so smoothed edges stay between
            // them; anything below 150 would mean the text was drawn in a darker colour.
            ciemny = ciemny || c.lightness() < 150;
        }
    EXPECT_TRUE(srebrny);
    EXPECT_FALSE(ciemny);
    // The active window's node and the selected one are written bold: wider text boxes.
    QFont f = Drzewo->font();
    EXPECT_GT(Drzewo->ProstokatTekstu(Drzewo->indexFromItem(Wezel(QStringLiteral("Aktywny")))).width(),
              QFontMetrics(f).horizontalAdvance(QStringLiteral("Aktywny")));
    // Marker 1: a 2-pixel bar along the top of the row, from its left edge.
    const QRect wiersz = Drzewo->visualItemRect(Wezel(QStringLiteral("Aktywny")));
    const QColor znacznik = Drzewo->palette().color(QPalette::Link);
    EXPECT_EQ(obraz.pixelColor(0, wiersz.top()), znacznik);
    // Probing the second pixel row at the right edge shows that the bar is 2 pixels high and as
    // wide as the viewport; four rows down it must have ended.
    EXPECT_EQ(obraz.pixelColor(Drzewo->viewport()->width() - 1, wiersz.top() + 1), znacznik);
    EXPECT_NE(obraz.pixelColor(5, wiersz.top() + 4), znacznik);
    // Dotted connectors: the top-level line at column 8 has pixels on even rows only.
    const QRect rb = Drzewo->visualItemRect(Wezel(QStringLiteral("Wyłączony podgląd")));
    int kropki = 0;
    for (int yy = rb.top(); yy <= rb.bottom(); ++yy) {
        const bool czarny = obraz.pixelColor(8, yy) == Qt::black;
        kropki += czarny ? 1 : 0;
        if (czarny) {
            EXPECT_EQ(yy % 2, 0) << yy;
        }
    }
    // Half the rows are even, less one for rounding: a row 20 pixels high needs at least 9 dots.
    // Together with the parity check this excludes both a solid line and a missing one.
    EXPECT_GE(kropki, rb.height() / 2 - 1);
    // The collapsed group has the plus expander, the open one the minus.
    const QRect ra = Drzewo->visualItemRect(a);
    // Clearing the lowest bit rounds the middle down to an even row, where the dots lie: a top of
    // 41 and a height of 20 give 51, then 50.
    const int srodek = (ra.top() + ra.height() / 2) & ~1;
    EXPECT_EQ(obraz.pixelColor(8, srodek - 2), Qt::black);   // the plus's vertical bar
    const QRect rbb = Drzewo->visualItemRect(b);
    const int srodekB = (rbb.top() + rbb.height() / 2) & ~1;
    EXPECT_EQ(obraz.pixelColor(8, srodekB - 2), Qt::white);  // minus: only the bar across

    const QString png = qEnvironmentVariable("VANTREL_BINARY_DIR") + QStringLiteral("/drzewo.png");
    Okno.grab().save(png);
    // The top left 200 by 90 pixels enlarged four times, for looking at the connectors and
    // markers; nothing checks the saved pictures.
    Okno.grab().toImage().copy(0, 0, 200, 90).scaled(800, 360).save(png + QStringLiteral(".zoom.png"));
}

TEST_F(DrzewoTest, DarkDesktopThemeKeepsEveryRowReadable)
{
    // Only the tree's own palette is changed, so the other tests keep the default colours.
    QPalette ciemna = Drzewo->palette();
    ciemna.setColor(QPalette::Base, QColor(30, 30, 30));
    ciemna.setColor(QPalette::Text, QColor(235, 235, 235));
    ciemna.setColor(QPalette::Window, QColor(45, 45, 45));
    ciemna.setColor(QPalette::WindowText, QColor(235, 235, 235));
    Drzewo->setPalette(ciemna);
    QTreeWidgetItem *a = Drzewo->DodajGrupe(QStringLiteral("Awaria"));
    TZasilaczTestowy *a1 = Zasilacz(QStringLiteral("Zasilacz w awarii"), a);
    TZasilaczTestowy *x = Zasilacz(QStringLiteral("Wyłączony podgląd"));
    Zasilacz(QStringLiteral("Zwykły"));
    a1->S = stAwaria;
    x->S = stPodgladWyl;
    // With the group open, the troubled supply's own row is painted too and its contrast can be
    // measured.
    a->setExpanded(true);
    Okno.show();
    const QImage obraz = Drzewo->viewport()->grab().toImage();
    // The contrast of the text against its box: the lightest and the darkest pixel in it.
    const auto luminancja = [](const QColor &c) {
        // Undoes the sRGB gamma of one channel. The weighted sum of the three channels is then the
        // relative luminance, from 0 for black to 1 for white, used in the WCAG contrast formula.
        auto k = [](double v) { v /= 255.0; return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * k(c.red()) + 0.7152 * k(c.green()) + 0.0722 * k(c.blue());
    };
    const auto kontrast = [&](const QString &AWezel) {
        const QRect t = Drzewo->ProstokatTekstu(Drzewo->indexFromItem(Wezel(AWezel)));
        // The limits start at the opposite ends, so the first pixel already sets both of them.
        double lo = 1, hi = 0;
        for (int yy = t.top(); yy <= t.bottom(); ++yy)
            for (int xx = t.left(); xx <= t.right(); ++xx) {
                const double l = luminancja(obraz.pixelColor(xx, yy));
                lo = std::min(lo, l);
                hi = std::max(hi, l);
            }
        // The ratio runs from 1 for a uniform box to (1 + 0.05) / (0 + 0.05) = 21 for black
        // against white.
        return (hi + 0.05) / (lo + 0.05);
    };
    for (const char *n : {"Awaria", "Zasilacz w awarii", "Zwykły"}) {
        SCOPED_TRACE(n);
        // 7.0 is the stricter WCAG level for normal text; the muted preview-off row below has to
        // reach only the ordinary 4.5.
        EXPECT_GE(kontrast(QString::fromUtf8(n)), 7.0);
    }
    // Silver on the dark ground still reads.
    EXPECT_GE(kontrast(QStringLiteral("Wyłączony podgląd")), 4.5);
    Okno.grab().save(qEnvironmentVariable("VANTREL_BINARY_DIR") + QStringLiteral("/drzewo_ciemne.png"));
}

TEST_F(DrzewoTest, HoveringADragOverAnOpenGroupNeverClosesIt)
{
    Przyklad();
    QTreeWidgetItem *a = Wezel(QStringLiteral("A"));
    QTreeWidgetItem *b = Wezel(QStringLiteral("B"));
    b->setExpanded(false);
    Okno.show();
    // The view's own toggling auto-expand is off.
    EXPECT_EQ(Drzewo->autoExpandDelay(), -1);
    auto *zegar = Drzewo->findChild<QTimer *>(QStringLiteral("TimerOtwierania"));
    ASSERT_NE(zegar, nullptr);

    // Held over the open group A, well past the delay: A stays open, nothing is pending.
    ASSERT_TRUE(a->isExpanded());
    // Thirty hovers a tenth of the delay apart cover three full delays, enough for a toggling
    // timer to have closed the group.
    for (int i = 0; i < 30; ++i) {
        Drzewo->OtworzPodKursorem(Punkt(QStringLiteral("A")));
        QTest::qWait(TDrzewoZasilaczy::KOtwieranieMs / 10);
    }
    EXPECT_TRUE(a->isExpanded());
    EXPECT_FALSE(zegar->isActive());

    // Held over the closed group B: it opens after the delay, and stays open under the pointer.
    Drzewo->OtworzPodKursorem(Punkt(QStringLiteral("B")));
    EXPECT_TRUE(zegar->isActive());
    EXPECT_FALSE(b->isExpanded());
    // The pointer keeps reporting moves over B while the delay runs. They must not start it
    // afresh, or a hand that is never quite still might not get the group opened.
    EXPECT_TRUE(TestWspolne::CzekajAz([&] {
        Drzewo->OtworzPodKursorem(Punkt(QStringLiteral("B")));
        return b->isExpanded();
    }, 10000));
    // Two more delays over B, now open: a further timeout must not fold it up again.
    for (int i = 0; i < 20; ++i) {
        Drzewo->OtworzPodKursorem(Punkt(QStringLiteral("B")));
        QTest::qWait(TDrzewoZasilaczy::KOtwieranieMs / 10);
    }
    EXPECT_TRUE(b->isExpanded());

    // Moving away before the delay leaves a closed group closed.
    b->setExpanded(false);
    Drzewo->OtworzPodKursorem(Punkt(QStringLiteral("B")));
    // Moving on to a supply has to cancel the pending opening at once, not merely ignore it when
    // the timer fires.
    Drzewo->OtworzPodKursorem(Punkt(QStringLiteral("X")));
    EXPECT_FALSE(zegar->isActive());
    // Twice the delay passes, so a timer that had survived the move would have opened B by now.
    QTest::qWait(TDrzewoZasilaczy::KOtwieranieMs * 2);
    EXPECT_FALSE(b->isExpanded());
}
