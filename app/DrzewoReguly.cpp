/*
 * Tests and moves nodes of a two-level tree held as nested vectors, each node addressed by a pair
 * of indices. During a drag, OcenPrzeciaganie finds the target's predecessor and the tree's last
 * node, then puts them to Korzen and Akceptuj. At the drop, Upusc turns the target and the
 * top-level decision into a TRuch, and Przenies alone changes the shape. Nothing is kept between
 * calls, so a place holds only until the shape changes. The drag rules rely on groups standing
 * before ungrouped supplies.
 */
#include "DrzewoReguly.h"

namespace Drzewo {

// The pointer leads into the vector's own storage, so a later change of AKsztalt can leave it
// dangling. An index out of range at either level gives nullptr, which the other functions use as
// their test for a valid place.
const TWezel *Wezel(const TKsztalt &AKsztalt, TMiejsce AMiejsce)
{
    if (AMiejsce.Gora < 0 || AMiejsce.Gora >= AKsztalt.size())
        return nullptr;
    const TWezel &g = AKsztalt[AMiejsce.Gora];
    if (AMiejsce.Dziecko < 0)
        return &g;
    if (AMiejsce.Dziecko >= g.Dzieci.size())
        return nullptr;
    return &g.Dzieci[AMiejsce.Dziecko];
}

bool JestGrupa(const TKsztalt &AKsztalt, TMiejsce AMiejsce)
{
    const TWezel *w = Wezel(AKsztalt, AMiejsce);
    return w && AMiejsce.Dziecko < 0 && w->Grupa;
}

bool JestZasilaczem(const TKsztalt &AKsztalt, TMiejsce AMiejsce)
{
    const TWezel *w = Wezel(AKsztalt, AMiejsce);
    return w && !(AMiejsce.Dziecko < 0 && w->Grupa);
}

bool ZasilaczGorny(const TKsztalt &AKsztalt, TMiejsce AMiejsce)
{
    return AMiejsce.Dziecko < 0 && JestZasilaczem(AKsztalt, AMiejsce);
}

QVector<TMiejsce> PelnaKolejnosc(const TKsztalt &AKsztalt)
{
    QVector<TMiejsce> wynik;
    for (int g = 0; g < AKsztalt.size(); ++g) {
        wynik.append({g, -1});
        for (int c = 0; c < AKsztalt[g].Dzieci.size(); ++c)
            wynik.append({g, c});
    }
    return wynik;
}

TMiejsce Poprzedni(const TKsztalt &AKsztalt, TMiejsce AMiejsce)
{
    if (!Wezel(AKsztalt, AMiejsce))
        return {};
    if (AMiejsce.Dziecko > 0)
        return {AMiejsce.Gora, AMiejsce.Dziecko - 1};
    if (AMiejsce.Dziecko == 0)
        return {AMiejsce.Gora, -1};
    if (AMiejsce.Gora == 0)
        return {};
    // The predecessor of a top-level node is the last child of the node above it: a group with 3
    // children at index 0 gives {0, 2}, an empty one {0, -1}.
    const int g = AMiejsce.Gora - 1;
    const int n = int(AKsztalt[g].Dzieci.size());
    return {g, n > 0 ? n - 1 : -1};
}

TMiejsce Nastepny(const TKsztalt &AKsztalt, TMiejsce AMiejsce)
{
    const TWezel *w = Wezel(AKsztalt, AMiejsce);
    if (!w)
        return {};
    if (AMiejsce.Dziecko < 0 && !w->Dzieci.isEmpty())
        return {AMiejsce.Gora, 0};
    if (AMiejsce.Dziecko >= 0 && AMiejsce.Dziecko + 1 < AKsztalt[AMiejsce.Gora].Dzieci.size())
        return {AMiejsce.Gora, AMiejsce.Dziecko + 1};
    if (AMiejsce.Gora + 1 < AKsztalt.size())
        return {AMiejsce.Gora + 1, -1};
    return {};
}

TMiejsce Ostatni(const TKsztalt &AKsztalt)
{
    if (AKsztalt.isEmpty())
        return {};
    const int g = int(AKsztalt.size()) - 1;
    const int n = int(AKsztalt[g].Dzieci.size());
    return {g, n > 0 ? n - 1 : -1};
}

TMiejsce NastepneRodzenstwo(const TKsztalt &AKsztalt, TMiejsce AMiejsce)
{
    if (!Wezel(AKsztalt, AMiejsce))
        return {};
    if (AMiejsce.Dziecko >= 0) {
        if (AMiejsce.Dziecko + 1 < AKsztalt[AMiejsce.Gora].Dzieci.size())
            return {AMiejsce.Gora, AMiejsce.Dziecko + 1};
        return {};
    }
    if (AMiejsce.Gora + 1 < AKsztalt.size())
        return {AMiejsce.Gora + 1, -1};
    return {};
}

int MiejsceNowejGrupy(const TKsztalt &AKsztalt)
{
    for (int g = 0; g < AKsztalt.size(); ++g)
        if (!AKsztalt[g].Grupa)
            return g;
    return int(AKsztalt.size());
}

// An AMiejsce that names no node counts as a supply and excludes nothing, so ATekst is then
// compared with every supply.
bool KolizjaNazwy(const TKsztalt &AKsztalt, TMiejsce AMiejsce, const QString &ATekst)
{
    const bool grupa = JestGrupa(AKsztalt, AMiejsce);
    for (const TMiejsce &m : PelnaKolejnosc(AKsztalt)) {
        if (m == AMiejsce || JestGrupa(AKsztalt, m) != grupa)
            continue;
        if (Wezel(AKsztalt, m)->Tekst == ATekst)
            return true;
    }
    return false;
}

namespace {

bool Akceptuj(const TKsztalt &K, TMiejsce S, TMiejsce T, TMiejsce P, TMiejsce L)
{
    const bool sGrupa = JestGrupa(K, S);
    if (!T.Jest()) {
        if (!sGrupa)
            return !(S == L && Poziom(L) == 0);
        // A group may go to the end only if it is not there already and no ungrouped supply would
        // be left above it.
        return NastepneRodzenstwo(K, S).Jest() && !ZasilaczGorny(K, L);
    }
    if (T == S) {
        if (sGrupa)
            return false;
        // Right below a group's contents: the drop puts it into that group.
        return P.Jest() && (Poziom(P) > Poziom(S) || (JestGrupa(K, P) && Poziom(S) == 0));
    }
    const bool tuzZa = Nastepny(K, S) == T;
    if (sGrupa) {
        const bool rodzenstwo = NastepneRodzenstwo(K, S) == T;
        if (JestGrupa(K, T))
            return !rodzenstwo;
        if (ZasilaczGorny(K, T)) {
            // Only the first ungrouped supply can take a group in front of it; before a later one
            // the group would stand among the supplies.
            const bool pierwszyWolny = !P.Jest() || JestGrupa(K, P) || Poziom(P) == 1;
            return pierwszyWolny && !rodzenstwo;
        }
        return false;
    }
    // A supply dropped on a group goes to the end of the group above. Index 0 has none above it,
    // and Upusc would compute group -1.
    if (T == TMiejsce{0, -1} && JestGrupa(K, T))
        return false;
    // Landing before the node that already follows S changes nothing, unless S is a group's last
    // child and T an ungrouped supply: with S {0, 2} and T {1, -1} the drop lifts S out of its
    // group.
    if (tuzZa)
        return Poziom(S) > Poziom(T) && JestZasilaczem(K, T);
    return true;
}

bool Korzen(const TKsztalt &K, TMiejsce S, TMiejsce T, TMiejsce P, TMiejsce L, int AX)
{
    if (T.Jest()) {
        if (T == S)
            return false;
        if (JestGrupa(K, S))
            return true;
        if (!ZasilaczGorny(K, T))
            return false;
        // The pointer decides only when T is the first ungrouped supply below a group and S is not
        // the node right before it: AX 29 gives the top level, AX 30 the group.
        return !P.Jest() || ZasilaczGorny(K, P) || (Nastepny(K, S) == T && Poziom(S) > Poziom(T))
               || AX < KProgKorzenia;
    }
    // The last node, when dragged below the tree, can only go to the top level, since it already
    // ends its group.
    return AX < KProgKorzenia || JestGrupa(K, S) || ZasilaczGorny(K, L) || S == L;
}

} // namespace

TOcena OcenPrzeciaganie(const TKsztalt &AKsztalt, TMiejsce ADragany, TMiejsce ACel, int AX)
{
    TOcena o;
    if (!Wezel(AKsztalt, ADragany))
        return o;
    if (!Wezel(AKsztalt, ACel))
        ACel = {};
    const TMiejsce P = ACel.Jest() ? Poprzedni(AKsztalt, ACel) : TMiejsce{};
    const TMiejsce L = Ostatni(AKsztalt);
    o.Korzen = Korzen(AKsztalt, ADragany, ACel, P, L, AX);
    o.Akceptacja = Akceptuj(AKsztalt, ADragany, ACel, P, L);
    if (!o.Akceptacja)
        return o;
    if (ACel.Jest()) {
        o.NaWezle = ACel;
        o.Znacznik = o.Korzen ? znGora : znGoraWciety;
    } else {
        o.NaWezle = L;
        // The children of a collapsed group have no visible row, so the group's own row carries
        // the marker.
        if (L.Dziecko >= 0 && !AKsztalt[L.Gora].Rozwiniety)
            o.NaWezle = {L.Gora, -1};
        o.Znacznik = o.Korzen ? znDol : znDolWciety;
    }
    return o;
}

// Call this only for a drop that OcenPrzeciaganie accepted: acceptance is not tested again, and
// the group indices computed here depend on it.
TRuch Upusc(const TKsztalt &AKsztalt, TMiejsce ADragany, TMiejsce ACel, bool AKorzen)
{
    if (!Wezel(AKsztalt, ACel))
        ACel = {};
    const TMiejsce L = Ostatni(AKsztalt);
    if (JestGrupa(AKsztalt, ADragany)) {
        if (ACel.Jest())
            return {TRuch::rPrzed, ACel};
        return {TRuch::rKoniecGory, {}};
    }
    if (ACel.Jest()) {
        if (JestGrupa(AKsztalt, ACel))
            return {TRuch::rKoniecGrupy, {ACel.Gora - 1, -1}};
        const bool gorny = Poziom(ACel) == 0;
        if ((AKorzen && gorny) || (!AKorzen && !gorny))
            return {TRuch::rPrzed, ACel};
        const TMiejsce P = Poprzedni(AKsztalt, ACel);
        return {TRuch::rKoniecGrupy, {P.Gora, -1}};
    }
    if (AKorzen)
        return {TRuch::rKoniecGory, {}};
    return {TRuch::rKoniecGrupy, {L.Gora, -1}};
}

TMiejsce Przenies(TKsztalt &AKsztalt, TMiejsce ADragany, const TRuch &ARuch)
{
    const TWezel *w = Wezel(AKsztalt, ADragany);
    if (!w)
        return ADragany;
    // A copy is needed because the removal below invalidates w.
    const TWezel wezel = *w;
    TMiejsce cel = ARuch.Cel;
    if (ADragany.Dziecko < 0) {
        AKsztalt.removeAt(ADragany.Gora);
        // Removal shifts later places down by one: moving node 0 before node 2 makes the target 1,
        // so A, B, C becomes B, A, C.
        if (cel.Gora > ADragany.Gora)
            --cel.Gora;
    } else {
        AKsztalt[ADragany.Gora].Dzieci.removeAt(ADragany.Dziecko);
        if (cel.Gora == ADragany.Gora && cel.Dziecko > ADragany.Dziecko)
            --cel.Dziecko;
    }
    switch (ARuch.Rodzaj) {
    case TRuch::rPrzed:
        if (cel.Dziecko < 0) {
            AKsztalt.insert(cel.Gora, wezel);
            return {cel.Gora, -1};
        }
        AKsztalt[cel.Gora].Dzieci.insert(cel.Dziecko, wezel);
        return cel;
    case TRuch::rKoniecGrupy:
        AKsztalt[cel.Gora].Dzieci.append(wezel);
        return {cel.Gora, int(AKsztalt[cel.Gora].Dzieci.size()) - 1};
    case TRuch::rKoniecGory:
        break;
    }
    AKsztalt.append(wezel);
    return {int(AKsztalt.size()) - 1, -1};
}

} // namespace Drzewo
