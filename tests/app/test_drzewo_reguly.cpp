/*
 * Checks the rules for ordering, naming and dragging the groups and supplies of a two-level tree,
 * on plain TKsztalt values without a widget. Parsuj turns a short text into a tree, Znajdz turns a
 * name into a place in it, and Opis writes the tree back so that a result can be compared as one
 * string. The drag tests follow the order a real drop needs: OcenPrzeciaganie judges the drop,
 * Upusc works out the destination and Przenies changes the tree. One test goes through a table of
 * expected results, and the last tries every pair of nodes in a few trees against general rules.
 */
#include "DrzewoReguly.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Drzewo;

namespace {

// "A[a1,a2] B-[b1] X Y": groups with their supplies in brackets ("-" after the name: collapsed),
// then ungrouped supplies.
TKsztalt Parsuj(const QString &AOpis)
{
    TKsztalt k;
    // Names are runs of word characters, so a name in this notation cannot hold a space or a
    // hyphen. Static, so the pattern is built once for all calls.
    static const QRegularExpression wezel(QStringLiteral(R"((\w+)(-?)(?:\[([^\]]*)\])?)"));
    auto it = wezel.globalMatch(AOpis);
    while (it.hasNext()) {
        const auto m = it.next();
        TWezel w;
        w.Tekst = m.captured(1);
        // The start of the third capture tells "C[]" from "X": the captured text is empty for
        // both, but the start is -1 when there are no brackets. A lone "B-" is a group too.
        w.Grupa = m.capturedStart(3) >= 0 || !m.captured(2).isEmpty();
        w.Rozwiniety = m.captured(2).isEmpty();
        // Skipping empty parts gives "C[]" no children; otherwise it would get one with an empty
        // name.
        for (const QString &d : m.captured(3).split(u',', Qt::SkipEmptyParts))
            w.Dzieci.append({false, d.trimmed(), true, {}});
        k.append(w);
    }
    return k;
}

// The reverse of Parsuj. Groups are always written with brackets, so "B-" would come back as
// "B-[]"; texts compared with this result must be in the full form, with single spaces and no
// space after commas.
QString Opis(const TKsztalt &AKsztalt)
{
    QStringList czesci;
    for (const TWezel &w : AKsztalt) {
        if (!w.Grupa) {
            czesci << w.Tekst;
            continue;
        }
        QStringList dzieci;
        for (const TWezel &d : w.Dzieci)
            dzieci << d.Tekst;
        czesci << w.Tekst + (w.Rozwiniety ? QString() : QStringLiteral("-")) + u'[' + dzieci.join(u',') + u']';
    }
    return czesci.join(u' ');
}

TMiejsce Znajdz(const TKsztalt &AKsztalt, const QString &ANazwa)
{
    // The first match in the full order wins, so names must be unique within a test tree, groups
    // and supplies together. An unknown name gives a default place.
    for (const TMiejsce &m : PelnaKolejnosc(AKsztalt))
        if (Wezel(AKsztalt, m)->Tekst == ANazwa)
            return m;
    return {};
}

QString Nazwa(const TKsztalt &AKsztalt, TMiejsce AMiejsce)
{
    // A place without a node gives an empty name, which lets the messages below name the target
    // under the last row without a special case.
    const TWezel *w = Wezel(AKsztalt, AMiejsce);
    return w ? w->Tekst : QString();
}

} // namespace

TEST(DrzewoReguly, ParsingTheNotationOfTheseTests)
{
    const TKsztalt k = Parsuj(QStringLiteral("A[a1,a2] B-[b1] C[] X Y"));
    // The round trip covers a collapsed group, an empty group and ungrouped supplies, the forms
    // the other tests build on.
    EXPECT_EQ(Opis(k), QStringLiteral("A[a1,a2] B-[b1] C[] X Y"));
    EXPECT_TRUE(JestGrupa(k, Znajdz(k, QStringLiteral("C"))));
    EXPECT_TRUE(ZasilaczGorny(k, Znajdz(k, QStringLiteral("X"))));
    EXPECT_EQ(Ostatni(k), Znajdz(k, QStringLiteral("Y")));
    // The full order is A, a1, a2, B, b1, C, X, Y. B is collapsed, yet b1 still comes before C:
    // stepping through the nodes does not depend on what is expanded.
    EXPECT_EQ(Poprzedni(k, Znajdz(k, QStringLiteral("C"))), Znajdz(k, QStringLiteral("b1")));
    EXPECT_EQ(Nastepny(k, Znajdz(k, QStringLiteral("a2"))), Znajdz(k, QStringLiteral("B")));
    // Siblings stay within one parent: a2 has none after it although B is the next node, and from
    // B the next sibling is C, past the child b1.
    EXPECT_FALSE(NastepneRodzenstwo(k, Znajdz(k, QStringLiteral("a2"))).Jest());
    EXPECT_EQ(NastepneRodzenstwo(k, Znajdz(k, QStringLiteral("B"))), Znajdz(k, QStringLiteral("C")));
}

TEST(DrzewoReguly, NewGroupGoesBeforeTheFirstUngroupedSupply)
{
    // Miejsce is an index among the top-level nodes only. In the first case A is 0, B is 1 and X
    // is 2; the child a1 is not counted.
    const struct { const char *Drzewo; int Miejsce; } przypadki[] = {
        {"A[a1] B[] X Y", 2},   // between B and X
        {"", 0},                // an empty tree: the first node
        {"A[] B[b1]", 2},       // groups only: appended
        {"X Y", 0},             // supplies only: before the first
        {"A[] X B[]", 1},       // the first supply found wins, even out of order
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(MiejsceNowejGrupy(Parsuj(QString::fromUtf8(p.Drzewo))), p.Miejsce) << p.Drzewo;
}

TEST(DrzewoReguly, NamesClashOnlyWithinTheirKind)
{
    // Grupa2 has no brackets, so despite its name it is an ungrouped supply. That is why Druga may
    // take that name in the last case.
    const TKsztalt k = Parsuj(QStringLiteral("Grupa[Zas1,Zas2] Druga[] Grupa2 Zas3"));
    const TMiejsce zas1 = Znajdz(k, QStringLiteral("Zas1"));
    const TMiejsce druga = Znajdz(k, QStringLiteral("Druga"));
    const struct { TMiejsce Wezel; const char *Tekst; bool Kolizja; } przypadki[] = {
        {zas1, "Zas2", true},        // another supply in the same group
        {zas1, "Zas3", true},        // an ungrouped supply
        {zas1, "Zas1", false},       // its own name
        {zas1, "zas2", false},       // case counts
        {zas1, "Grupa", false},      // a supply may share a group's name
        {zas1, "Druga", false},
        {druga, "Grupa", true},      // another group
        {druga, "Zas3", false},      // a group may share a supply's name
        {druga, "Grupa2", false},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(KolizjaNazwy(k, p.Wezel, QString::fromUtf8(p.Tekst)), p.Kolizja)
            << Nazwa(k, p.Wezel).toStdString() << " -> " << p.Tekst;
}

// (tree, dragged node, node under the pointer or "" below the last row, x) -> accepted, marker,
// the row carrying it, the tree after the drop.
TEST(DrzewoReguly, DragRules)
{
    const struct
    {
        // T must be empty or a name present in the tree, because an unknown name gives the same
        // default place as the empty text.
        const char *Drzewo, *S, *T;
        // Some drops depend on x. With "A[a1,a2] B[b1,b2] X Y", Y dropped on X at 100 joins B as
        // its last supply, while at 10 it stays ungrouped and lands before X.
        int X;
        bool Akceptacja;
        TZnacznik Znacznik;
        // The row with the marker need not be the target or the receiving group. Below the last
        // row of "A[a1] B[b1]" it is b1, but B when B is collapsed; X dropped on B is marked on B
        // and joins A.
        const char *Na, *Wynik;
    } przypadki[] = {
        // The last node, an ungrouped supply, below the last row: refused at any x.
        {"A[a1,a2] B[b1,b2] X Y", "Y", "", 10, false, znBrak, "", ""},
        {"A[a1,a2] B[b1,b2] X Y", "Y", "", 200, false, znBrak, "", ""},
        // An ungrouped supply onto the first group: refused; onto the second: into the first.
        {"A[a1,a2] B[b1,b2] X Y", "X", "A", 100, false, znBrak, "", ""},
        {"A[a1,a2] B[b1,b2] X Y", "X", "B", 100, true, znGoraWciety, "B", "A[a1,a2,X] B[b1,b2] Y"},
        // The first ungrouped supply onto its own row: into the group above, whatever x.
        {"A[a1,a2] B[b1,b2] X Y", "X", "X", 5, true, znGoraWciety, "X", "A[a1,a2] B[b1,b2,X] Y"},
        {"A[a1,a2] B[b1,b2] X Y", "X", "X", 200, true, znGoraWciety, "X", "A[a1,a2] B[b1,b2,X] Y"},
        {"A[] X", "X", "X", 100, true, znGoraWciety, "X", "A[X]"},
        {"A[a1,a2] B[b1,b2] X Y", "Y", "Y", 100, false, znBrak, "", ""},
        // A group below the last row: refused after ungrouped supplies and for the last group.
        {"A[a1,a2] B[b1,b2] X Y", "A", "", 100, false, znBrak, "", ""},
        {"A[a1] B[b1]", "B", "", 100, false, znBrak, "", ""},
        {"A[a1] B[b1]", "A", "", 100, true, znDol, "b1", "B[b1] A[a1]"},
        {"A[a1] B-[b1]", "A", "", 100, true, znDol, "B", "B-[b1] A[a1]"},
        // Ungrouped supplies among themselves.
        {"A[a1,a2] B[b1,b2] X Y", "Y", "X", 100, true, znGoraWciety, "X", "A[a1,a2] B[b1,b2,Y] X"},
        {"A[a1,a2] B[b1,b2] X Y", "Y", "X", 10, true, znGora, "X", "A[a1,a2] B[b1,b2] Y X"},
        {"A[a1] W X Y", "Y", "X", 100, true, znGora, "X", "A[a1] W Y X"},
        {"A[a1] W X Y", "X", "Y", 100, false, znBrak, "", ""},   // onto the next: no change
        {"X Y", "Y", "X", 100, true, znGora, "X", "Y X"},
        {"A-[a1,a2] X Y", "Y", "X", 100, true, znGoraWciety, "X", "A-[a1,a2,Y] X"},
        // Below the last row.
        {"A[a1] B[b1] X Y", "X", "", 100, true, znDol, "Y", "A[a1] B[b1] Y X"},
        {"A[a1] B[b1]", "a1", "", 100, true, znDolWciety, "b1", "A[] B[b1,a1]"},
        {"A[a1] B[b1]", "a1", "", 10, true, znDol, "b1", "A[] B[b1] a1"},
        {"A[a1] B-[b1]", "a1", "", 100, true, znDolWciety, "B", "A[] B-[b1,a1]"},
        {"A[a1] B[b1]", "b1", "", 100, true, znDol, "b1", "A[a1] B[] b1"},
        {"A[a1] B[]", "a1", "", 100, true, znDolWciety, "B", "A[] B[a1]"},
        // Grouped supplies.
        {"A[a1,a2] B[b1,b2] X Y", "b2", "X", 100, true, znGora, "X", "A[a1,a2] B[b1] b2 X Y"},
        {"A[a1,a2] B[b1,b2] X Y", "a2", "B", 100, false, znBrak, "", ""},   // already last of A
        {"A[a1,a2] B[b1,b2] X Y", "a1", "B", 100, true, znGoraWciety, "B", "A[a2,a1] B[b1,b2] X Y"},
        {"A[a1,a2] B[b1,b2] X Y", "a1", "b1", 100, true, znGoraWciety, "b1", "A[a2] B[a1,b1,b2] X Y"},
        {"A[a1,a2] B[b1,b2] X Y", "a1", "b1", 10, true, znGoraWciety, "b1", "A[a2] B[a1,b1,b2] X Y"},
        {"A[a1,a2] B[b1,b2] X Y", "a2", "a1", 100, true, znGoraWciety, "a1", "A[a2,a1] B[b1,b2] X Y"},
        {"A[a1,a2] B[b1,b2] X Y", "a1", "a1", 100, false, znBrak, "", ""},
        {"A[a1,a2] B[b1,b2] X Y", "a2", "a2", 100, false, znBrak, "", ""},
        {"A[a1,a2] B[b1,b2] X Y", "a1", "a2", 100, false, znBrak, "", ""},   // onto the next
        {"A[a1,a2] B[b1,b2] X Y", "a1", "Y", 100, true, znGora, "Y", "A[a2] B[b1,b2] X a1 Y"},
        {"A[a1,a2] B[b1,b2] X Y", "a1", "X", 100, true, znGoraWciety, "X", "A[a2] B[b1,b2,a1] X Y"},
        {"A[a1,a2] B[b1,b2] X Y", "a1", "X", 10, true, znGora, "X", "A[a2] B[b1,b2] a1 X Y"},
        // Groups.
        {"A[a1,a2] B[b1,b2] X Y", "B", "A", 100, true, znGora, "A", "B[b1,b2] A[a1,a2] X Y"},
        {"A[a1,a2] B[b1,b2] X Y", "A", "B", 100, false, znBrak, "", ""},     // its next sibling
        {"A[a1,a2] B[b1,b2] C[] X", "A", "C", 100, true, znGora, "C", "B[b1,b2] A[a1,a2] C[] X"},
        {"A[a1,a2] B[b1,b2] X Y", "A", "X", 100, true, znGora, "X", "B[b1,b2] A[a1,a2] X Y"},
        {"A[a1,a2] B[b1,b2] X Y", "B", "X", 100, false, znBrak, "", ""},     // its next sibling
        {"A[a1,a2] B[b1,b2] X Y", "A", "Y", 100, false, znBrak, "", ""},     // among ungrouped
        {"A[a1,a2] B[b1,b2] X Y", "A", "b1", 100, false, znBrak, "", ""},    // groups never nest
        {"A[a1,a2] B[b1,b2] X Y", "A", "A", 100, false, znBrak, "", ""},
        {"A[a1] X", "A", "X", 100, false, znBrak, "", ""},
        {"A[] B-[b1,b2] X", "A", "X", 100, true, znGora, "X", "B-[b1,b2] A[] X"},
    };
    for (const auto &p : przypadki) {
        const QString opis = QStringLiteral("%1: %2 onto %3 at x=%4")
                                 .arg(QLatin1String(p.Drzewo), QLatin1String(p.S),
                                      *p.T ? QLatin1String(p.T) : QLatin1String("(below)"))
                                 .arg(p.X);
        // A new tree for each row, since an accepted drop changes it.
        TKsztalt k = Parsuj(QString::fromUtf8(p.Drzewo));
        const TMiejsce s = Znajdz(k, QString::fromUtf8(p.S));
        const TMiejsce t = *p.T ? Znajdz(k, QString::fromUtf8(p.T)) : TMiejsce{};
        // Stops the whole test when S is not in the tree, as the results after that would mean
        // nothing.
        ASSERT_TRUE(s.Jest()) << opis.toStdString();
        const TOcena o = OcenPrzeciaganie(k, s, t, p.X);
        EXPECT_EQ(o.Akceptacja, p.Akceptacja) << opis.toStdString();
        EXPECT_EQ(o.Znacznik, p.Znacznik) << opis.toStdString();
        // Refused rows leave Na and Wynik empty, so only the refusal and the missing marker are
        // checked for them.
        if (!o.Akceptacja)
            continue;
        EXPECT_EQ(Nazwa(k, o.NaWezle), QString::fromUtf8(p.Na)) << opis.toStdString();
        // Upusc is an argument, so it runs on the tree as it was before the move, where s and t
        // still hold. It does not get x; the choice made from x reaches it through Korzen.
        const TMiejsce po = Przenies(k, s, Upusc(k, s, t, o.Korzen));
        EXPECT_EQ(Opis(k), QString::fromUtf8(p.Wynik)) << opis.toStdString();
        // The place returned by Przenies must lead to the dragged node in the changed tree.
        EXPECT_EQ(Nazwa(k, po), QString::fromUtf8(p.S)) << opis.toStdString();
    }
}

// Whatever is accepted keeps groups first and never nests them.
TEST(DrzewoReguly, EveryAcceptedDropKeepsTheOrder)
{
    // These texts must be exactly what Opis would write, because the check for a change compares
    // its result with them. All of them start with groups first, so a broken order can only come
    // from the drop.
    const QString drzewa[] = {QStringLiteral("A[a1,a2] B[b1,b2] X Y"), QStringLiteral("A[] B-[b1] X"),
                              QStringLiteral("A[a1] B[b1]"), QStringLiteral("X Y Z"), QStringLiteral("A-[a1]")};
    for (const QString &d : drzewa) {
        const TKsztalt wzor = Parsuj(d);
        const QVector<TMiejsce> wezly = PelnaKolejnosc(wzor);
        QVector<TMiejsce> cele = wezly;
        // The default place stands for a drop below the last row. The first tree has 8 nodes, so
        // it gives 8 * 9 * 4 = 288 drops, a node onto itself included.
        cele.append(TMiejsce{});
        for (const TMiejsce &s : wezly)
            for (const TMiejsce &t : cele)
                for (int x : {0, 29, 30, 200}) {
                    // Places were taken from wzor and are used on a copy with the same layout;
                    // wzor itself must stay unchanged for the next drop.
                    TKsztalt k = wzor;
                    const TOcena o = OcenPrzeciaganie(k, s, t, x);
                    if (!o.Akceptacja)
                        continue;
                    Przenies(k, s, Upusc(k, s, t, o.Korzen));
                    // Names are looked up in wzor, because s and t describe the tree before the
                    // move.
                    const std::string opis = (d + u' ' + Nazwa(wzor, s) + QStringLiteral(" onto ")
                                              + Nazwa(wzor, t) + u' ' + QString::number(x) + QStringLiteral(" -> ")
                                              + Opis(k)).toStdString();
                    EXPECT_NE(Opis(k), d) << opis;   // accepted drops change something
                    // Stays true until the first ungrouped supply. For A, X, B it turns false at
                    // X, and B is then reported.
                    bool grupy = true;
                    int wezlow = 0;
                    for (const TWezel &w : k) {
                        if (w.Grupa && !grupy)
                            ADD_FAILURE() << "group after an ungrouped supply: " << opis;
                        grupy = grupy && w.Grupa;
                        for (const TWezel &c : w.Dzieci)
                            EXPECT_FALSE(c.Grupa) << opis;
                        // Counts a top-level node and its children, 3 + 3 + 1 + 1 = 8 for the
                        // first tree, so a node lost or doubled by the move shows up.
                        wezlow += 1 + int(w.Dzieci.size());
                    }
                    EXPECT_EQ(wezlow, wezly.size()) << opis;
                }
    }
}
