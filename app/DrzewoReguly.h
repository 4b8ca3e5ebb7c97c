#pragma once
// The rules of the workspace tree that need no display: where a new group goes, which names
// clash, and what dragging a node may do (acceptance, the marker shown, where the node lands).
//
// The tree has two levels: groups at the top level holding supplies, then the ungrouped
// supplies. A node's place is its top-level index and, for a grouped supply, its index among
// the group's children. "Full order" visits every node, the children of collapsed groups too.
#include <QString>
#include <QVector>

namespace Drzewo {

struct TWezel
{
    bool Grupa = false;
    QString Tekst;
    bool Rozwiniety = true;       // a group's children are shown
    QVector<TWezel> Dzieci;       // a group's supplies
    bool operator==(const TWezel &) const = default;
};
using TKsztalt = QVector<TWezel>;

struct TMiejsce
{
    int Gora = -1;      // top-level index; -1: no node
    int Dziecko = -1;   // index within the group; -1: the top-level node itself
    bool Jest() const { return Gora >= 0; }
    bool operator==(const TMiejsce &) const = default;
};

inline constexpr int KWciecie = 19;          // indent of one level, pixels
inline constexpr int KProgKorzenia = 30;     // a pointer left of this drops to the top level

const TWezel *Wezel(const TKsztalt &AKsztalt, TMiejsce AMiejsce);
bool JestGrupa(const TKsztalt &AKsztalt, TMiejsce AMiejsce);
bool JestZasilaczem(const TKsztalt &AKsztalt, TMiejsce AMiejsce);
bool ZasilaczGorny(const TKsztalt &AKsztalt, TMiejsce AMiejsce);   // an ungrouped supply
inline int Poziom(TMiejsce AMiejsce) { return AMiejsce.Dziecko >= 0 ? 1 : 0; }

QVector<TMiejsce> PelnaKolejnosc(const TKsztalt &AKsztalt);
TMiejsce Poprzedni(const TKsztalt &AKsztalt, TMiejsce AMiejsce);    // in full order
TMiejsce Nastepny(const TKsztalt &AKsztalt, TMiejsce AMiejsce);     // in full order
TMiejsce Ostatni(const TKsztalt &AKsztalt);                         // last in full order
TMiejsce NastepneRodzenstwo(const TKsztalt &AKsztalt, TMiejsce AMiejsce);

// Top-level index for "Nowa grupa": just before the first ungrouped supply, else at the end.
int MiejsceNowejGrupy(const TKsztalt &AKsztalt);

// Another node of the same kind (group or supply, at any level) with exactly AText.
bool KolizjaNazwy(const TKsztalt &AKsztalt, TMiejsce AMiejsce, const QString &ATekst);

// ---- Dragging ----

enum TZnacznik {
    znBrak = 0,
    znGora = 1,          // bar along the top of the row, full width
    znGoraWciety = 2,    // the same from 30 pixels in
    znDol = 3,           // bar along the bottom of the row, full width
    znDolWciety = 4,     // the same from 30 pixels in
};

struct TOcena
{
    bool Korzen = false;        // the drop goes to the top level
    bool Akceptacja = false;
    TZnacznik Znacznik = znBrak;
    TMiejsce NaWezle;           // the row carrying the marker
};

// ADragany: the dragged node; ACel: the node under the pointer (none below the last row);
// AX: the pointer's horizontal position in the tree.
TOcena OcenPrzeciaganie(const TKsztalt &AKsztalt, TMiejsce ADragany, TMiejsce ACel, int AX);

struct TRuch
{
    enum TRodzaj {
        rPrzed,         // just before Cel (same parent as Cel)
        rKoniecGrupy,   // last child of the group Cel
        rKoniecGory,    // end of the top level
    };
    TRodzaj Rodzaj = rKoniecGory;
    TMiejsce Cel;
    bool operator==(const TRuch &) const = default;
};

// Where an accepted drop puts ADragany; AKorzen is the top-level decision of the last
// drag-over step.
TRuch Upusc(const TKsztalt &AKsztalt, TMiejsce ADragany, TMiejsce ACel, bool AKorzen);

// Carries out the move on the shape; returns the node's place afterwards.
TMiejsce Przenies(TKsztalt &AKsztalt, TMiejsce ADragany, const TRuch &ARuch);

} // namespace Drzewo
