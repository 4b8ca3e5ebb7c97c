/*
 * Downloads a device's recorded data as a chain of asynchronous reads, where a reply handler sends
 * the next request. A panel download identifies the device, reads the registers with the ring
 * position and the time correction, and then repeats memory reads through KrokPierscienia until
 * the set is full; the supply's own history comes in a single reply. Event history and
 * registration share FPobiera, FOdczyt3x, FSprawdzenie, FKontrola and FKorektaSek, so just one of
 * them may run at a time. Zwrotnie ties each reply to a round counter, and raising the counter
 * discards replies still on their way.
 */
#include "Pobieranie.h"

#include "Bajty.h"
#include "LiczCrc.h"
#include "Rodzina.h"
#include "TabeleHistorii.h"
#include "Wartosci.h"

#include "MbLacze.h"
#include "MbLaczeTcp.h"
#include "MbUrzadzenie.h"

namespace {

constexpr int RozmiarHistoriiLCD = 2048;
constexpr int RozmiarRejestracji = 6144;
// A block holds two records, so the 6144 registration records fill blocks 0 to 3071 and the
// history begins right after them.
constexpr quint16 PierwszyBlokHistorii = 3072;
constexpr int WpisowHistoriiPS = 30;
constexpr int KPonowienPamieci = 8; // reads of one block in a row before the download gives up

// Relies on the family numbers from EMBER to BRISK being consecutive.
bool RodzinaEMBER(quint8 ATyp) { return ATyp >= Rodzina::EMBER && ATyp <= Rodzina::BRISK; }

// The function code is the second byte. A reply too short to have one gives 0, which matches no
// function tested here and so ends in the handlers' failure branch.
quint8 Funkcja(const TIdBytes &A) { return A.size() > 1 ? quint8(A[1]) : 0; }

// A register read reply that really holds AIlosc registers.
bool OdczytRejestrow(const TIdBytes &A, int AIlosc)
{
    // Three bytes precede the data and two follow it, so one register needs at least 7 bytes. The
    // byte count must match as well, which rejects a reply to a read of another length.
    return Funkcja(A) == 4 && A.size() >= 3 && quint8(A[2]) == 2 * AIlosc && A.size() >= 3 + 2 * AIlosc + 2;
}

// Register ANr of a read starting at AStart; 0 when it did not arrive.
quint16 Rejestr(quint16 AStart, quint16 ANr, const TIdBytes &A)
{
    // With AStart 32, register 50 lies at byte 3 + 2 * 18 = 39. The cast keeps the subtraction
    // signed in a wide type.
    return Bajty::BE16(A, 3 + 2 * (qsizetype(ANr) - AStart)).value_or(0);
}

// Fallback when no Rozpoznaj hook is set: takes family and version from register 0 and keeps the
// other fields of the previous state.
TStanUrzadzenia RozpoznajSam(const TStanUrzadzenia &APoprzedni, quint16 ASlowo0)
{
    TStanUrzadzenia S = APoprzedni;
    S.Typ = Rodzina::ZWersji(ASlowo0);
    // The family is derived from the raw word; the stored version is raised to at least 10.
    S.WersjaPS = ASlowo0 < 10 ? 10 : ASlowo0;
    return S;
}

} // namespace

quint8 DlugoscBlokuPS(quint8 ATyp)
{
    // Also serves as the number of the first panel register, because the panel's block follows the
    // supply's.
    if (ATyp == Rodzina::GARNET)
        return 19;
    return RodzinaEMBER(ATyp) ? 32 : 1;
}

quint8 DlugoscBlokuLCD(quint8 ATyp, quint16 AWersjaPS)
{
    // The decision uses the low byte alone: 0x0114 has 0x14 = 20 there and gives 19 registers. The
    // nineteenth is the panel's version, so callers test for 19 before reading it.
    if (ATyp == Rodzina::GARNET)
        return (AWersjaPS & 0xFF) >= 20 ? 19 : 18;
    return RodzinaEMBER(ATyp) ? 19 : 18;
}

quint16 NastepnyIndeksPierscienia(quint16 AR, int AK, int AN, bool ASzukanie)
{
    // The search moves forward: from 2046 by 6 in a ring of 2048 leads to 4. Collecting moves
    // back: from 2 by 6 leads to 2044, whose six records wrap around to 0 and 1. One correction is
    // enough because AK is far smaller than AN.
    if (ASzukanie) {
        int R = AR + AK;
        if (R >= AN)
            R -= AN;
        return quint16(R);
    }
    if (AR < AK)
        return quint16(AR + AN - AK);
    return quint16(AR - AK);
}

// --- the device API's device ---

void TUrzadzenieMb::ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze)
{
    FUrz->ReadInputRegisters(AStart, AIlosc, std::move(APoOdbiorze));
}
void TUrzadzenieMb::OdczytPamieci(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze)
{
    FUrz->OdczytPamieci(AIdxWpisu, std::move(APoOdbiorze));
}
void TUrzadzenieMb::OdczytPamieci3x(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze)
{
    FUrz->OdczytPamieci3x(AIdxWpisu, std::move(APoOdbiorze));
}
void TUrzadzenieMb::OdczytHistorii(TMbOdpowiedz APoOdbiorze) { FUrz->OdczytHistorii(std::move(APoOdbiorze)); }
quint8 TUrzadzenieMb::Adres() const { return FUrz->Adres(); }

quint16 TUrzadzenieMb::TcpPort() const
{
    const TMbLacze *L = FUrz->Lacze();
    // Without a link, or with one that is not TCP, the port is 0, and that is what the set's
    // header records.
    return L && L->Konfig().Tcp() ? L->Konfig().TcpPortKom : 0;
}

QString TUrzadzenieMb::TcpAdres() const
{
    const TMbLacze *L = FUrz->Lacze();
    return L && L->Konfig().Tcp() ? L->Konfig().TcpAdres : QString();
}

// --- downloads ---

struct TPobieracz::TParametryPierscienia
{
    // Progress of the download in question, FBlad or FCykl. The structure points into the
    // downloader and is built anew for each memory reply.
    TPierscien *P;
    int N;
    quint16 PierwszyBlok;
    quint16 Kod;
    TTablicaRej *Tablica;
    // Handler that receives the reply to the next memory read.
    void (TPobieracz::*Odczyt)(const TIdBytes &);
    bool Historia; // event history: the grid's repaint rule and the filter come back at the end
    std::function<void(const TRej &)> Obsluga; // record handler; empty: no rows
};

TPobieracz::TPobieracz(TUrzadzeniePobierania *AUrzadzenie, TTabeleHistorii *ATabele, QObject *AParent)
    : QObject(AParent), FUrz(AUrzadzenie), FTabele(ATabele)
{
}

const TTablicaRej &TPobieracz::Komorki(TRodzajZbioru ARodzaj) const
{
    // Gives the reference returned for Brak something lasting to refer to.
    static const TTablicaRej Pusta;
    switch (ARodzaj) {
    case TRodzajZbioru::HistoriaLCD: return FRejHistLCD;
    case TRodzajZbioru::Wykresy: return FRejWykresy;
    case TRodzajZbioru::HistoriaPS: return FRejHistPS;
    case TRodzajZbioru::Brak: break;
    }
    return Pusta;
}

TZbiorRejestracji TPobieracz::Zbior(TRodzajZbioru ARodzaj) const
{
    if (ARodzaj == TRodzajZbioru::Wykresy)
        return {FRejWykresy, FGrupaWykr, FZasWykr, FAdresWykr};
    // Both history views share one set of names, so loading or downloading either replaces them
    // for both.
    return {Komorki(ARodzaj), FGrupaHist, FZasHist, FAdresHist};
}

void TPobieracz::Zaladowano(TRodzajZbioru ARodzaj, const TZbiorRejestracji &AZbior)
{
    switch (ARodzaj) {
    case TRodzajZbioru::HistoriaLCD:
    case TRodzajZbioru::HistoriaPS:
        (ARodzaj == TRodzajZbioru::HistoriaLCD ? FRejHistLCD : FRejHistPS) = AZbior.Komorki;
        FGrupaHist = AZbior.Grupa;
        FZasHist = AZbior.Zasilacz;
        FAdresHist = AZbior.AdresTcp;
        break;
    case TRodzajZbioru::Wykresy:
        FRejWykresy = AZbior.Komorki;
        FGrupaWykr = AZbior.Grupa;
        FZasWykr = AZbior.Zasilacz;
        FAdresWykr = AZbior.AdresTcp;
        break;
    case TRodzajZbioru::Brak:
        break;
    }
}

TMbOdpowiedz TPobieracz::Zwrotnie(void (TPobieracz::*AMetoda)(const TIdBytes &), quint32 TPobieracz::*ARunda)
{
    // A reply that outlives the window, or its download, is dropped.
    return [Ja = QPointer<TPobieracz>(this), AMetoda, ARunda, Runda = this->*ARunda](const TIdBytes &AOdp) {
        if (Ja && Ja.data()->*ARunda == Runda)
            (Ja.data()->*AMetoda)(AOdp);
    };
}

int TPobieracz::PostepHistorii() const
{
    // The count is tested first because the percentage divides by it.
    return FBlad.FRejIlosc > 0 ? FBlad.FRejPostep * 100 / FBlad.FRejIlosc : 0;
}

int TPobieracz::PostepWykresow() const
{
    return FCykl.FRejIlosc > 0 ? FCykl.FRejPostep * 100 / FCykl.FRejIlosc : 0;
}

bool TPobieracz::SprawdzZapisz() const
{
    if (FZakladka == zkWykresy)
        return !FRejWykresy.isEmpty();
    if (FZakladka == zkHistoria)
        return !(FTabele->WidokLCD() ? FRejHistLCD : FRejHistPS).isEmpty();
    // On other tabs the button keeps its last state.
    return FPrzyciski.Zapisz;
}

void TPobieracz::UstawPrzyciskiPobierania()
{
    TPrzyciskiPobierania P;
    switch (FPobiera) {
    // A running download blocks the other one as well as loading and saving. Its own button is not
    // blocked, since a second click on it is what stops the download.
    case pWykresy:
        P.ObrazWykresy = 1;
        P.PobierzHistorie = false;
        P.Wczytaj = P.Zapisz = false;
        break;
    case pHistoria:
        P.ObrazHistorie = 1;
        P.PobierzWykresy = false;
        P.Wczytaj = P.Zapisz = false;
        break;
    default:
        // Must run before FPrzyciski is replaced below, because on other tabs SprawdzZapisz
        // returns the old value from there.
        P.Zapisz = SprawdzZapisz();
        break;
    }
    FPrzyciski = P;
    emit PrzyciskiZmienione(FPrzyciski);
}

void TPobieracz::PageControlChange(TZakladka AZakladka)
{
    // Stored first, as SprawdzZapisz reads it.
    FZakladka = AZakladka;
    FTabele->UstawZakladkeHistorii(AZakladka == zkHistoria);
    FPrzyciski.Zapisz = FPobiera == pNic && SprawdzZapisz();
    emit PrzyciskiZmienione(FPrzyciski);
}

void TPobieracz::BtnHistoriaClick(bool AKolejkaPusta)
{
    const bool DoLCD = !FTabele->WidokLCD();
    FTabele->UstawWidokLCD(DoLCD);
    emit PobierzHistoriePSWidoczny(!DoLCD);
    if (!DoLCD)
        emit PobierzHistoriePSWlaczony(AKolejkaPusta);
    FPrzyciski.Zapisz = !(DoLCD ? FRejHistLCD : FRejHistPS).isEmpty();
    emit PrzyciskiZmienione(FPrzyciski);
}

void TPobieracz::Niedostepna()
{
    emit Ostrzezenie(tr("Funkcja niedostępna."));
}

TRej TPobieracz::Naglowek(quint16 AKod, quint32 ASekOstatni, qint32 AKorekta, quint16 AWersjaLCD) const
{
    TRejNaglowek N;
    N.TypRej = AKod;
    N.SekKorekta = AKorekta;
    N.SekOstatni = ASekOstatni;
    // Current and version come from the last identification and register read, so the header may
    // be built after those steps alone.
    N.Prad = FPodglad.Prad;
    N.WersjaPS = FPodglad.WersjaPS;
    N.WersjaLCD = AWersjaLCD;
    N.TcpPort = FUrz->TcpPort();
    N.AdresRS = FUrz->Adres();
    return ZbudujNaglowek(N);
}

bool TPobieracz::RozpoznajZOdpowiedzi(const TIdBytes &AOdp)
{
    // A missing register would read as 0, so callers check the reply with OdczytRejestrow
    // beforehand.
    const quint16 Slowo0 = Rejestr(0, 0, AOdp);
    FPodglad = Rozpoznaj ? Rozpoznaj(Slowo0) : RozpoznajSam(FPodglad, Slowo0);
    return FPodglad.Typ != Rodzina::Nieznany;
}

// --- panel event history ---

void TPobieracz::BtnPobierzHistorieClick()
{
    emit OdswiezanieTabeli(true);
    // Raised on start and on stop alike; either way replies of the earlier round no longer count.
    ++FRundaHist;
    if (FPobiera != pNic) {
        emit FiltrWlaczony(true);
        FPobiera = pNic;
        // The set was allocated for the full count when the search ended, so a stop cuts it to the
        // header plus what arrived: 300 stored records leave 301 cells. During the search the set
        // is still empty and nothing is cut.
        if (FRejHistLCD.size() > FBlad.FRejPostep + 1)
            FRejHistLCD.resize(FBlad.FRejPostep + 1);
        UstawPrzyciskiPobierania();
        emit KoniecPobierania();
        return;
    }
    FPobiera = pHistoria;
    // The previous set no longer matches the emptied table.
    FRejHistLCD.clear();
    FBlad = TPierscien{};
    UstawPrzyciskiPobierania();
    FTabele->MtHistoriaLCD()->Wyczysc();
    emit LbHistoriaPostep(QStringLiteral("0%"));
    FTabele->CBxFiltrChange(0);
    emit FiltrWlaczony(false);
    // The family has to be known first, since the place and length of the panel's block depend on
    // it.
    FUrz->ReadInputRegisters(0, 1, Zwrotnie(&TPobieracz::HistoriaLcdTyp, &TPobieracz::FRundaHist));
}

void TPobieracz::HistoriaLcdTyp(const TIdBytes &AOdp)
{
    if (FPobiera != pHistoria)
        return;
    if (!OdczytRejestrow(AOdp, 1)) {
        FPobiera = pNic;
        emit FiltrWlaczony(true);
        UstawPrzyciskiPobierania();
        Niedostepna();
        emit KoniecPobierania();
        return;
    }
    if (!RozpoznajZOdpowiedzi(AOdp))
        return; // stays until the user presses stop
    FTabele->FTypHistLCD = FPodglad.Typ;
    // The name hooks are optional; without them the names are empty.
    FGrupaHist = NazwaGrupy ? NazwaGrupy() : QString();
    FZasHist = NazwaZasilacza ? NazwaZasilacza() : QString();
    FAdresHist = FUrz->TcpAdres();
    emit DaneHistorii();
    // Reads the panel's block alone: for an EMBER device 19 registers from 32 to 50.
    FUrz->ReadInputRegisters(DlugoscBlokuPS(FPodglad.Typ), DlugoscBlokuLCD(FPodglad.Typ, FPodglad.WersjaPS),
                             Zwrotnie(&TPobieracz::HistoriaLcdOdczyt, &TPobieracz::FRundaHist));
}

void TPobieracz::PrzelaczNaHistoriePS()
{
    FTabele->UstawWidokLCD(false);
    emit PobierzHistoriePSWidoczny(true);
    // The supply's history does not use the ring state, so the panel download counts as finished
    // here and the reply runs under FRundaPS.
    FPobiera = pNic;
    emit FiltrWlaczony(true);
    UstawPrzyciskiPobierania();
    FTabele->MtHistoriaPS()->Wyczysc();
    FTabele->FTypHistPS = FPodglad.Typ;
    ++FRundaPS;
    FUrz->OdczytHistorii(Zwrotnie(&TPobieracz::HistoriaPsOdczyt, &TPobieracz::FRundaPS));
    emit PobierzHistoriePSWlaczony(false);
}

void TPobieracz::HistoriaLcdOdczyt(const TIdBytes &AOdp)
{
    if (FPobiera != pHistoria)
        return;
    const quint8 Lcd = DlugoscBlokuLCD(FPodglad.Typ, FPodglad.WersjaPS);
    // This handler serves the rest of the download and tells its phases by the function code: 4 is
    // the register block, 0x41 a memory reply, 0xC1 a refused memory read.
    const quint8 F = Funkcja(AOdp);
    if (OdczytRejestrow(AOdp, Lcd)) {
        FTabele->UstawWidokLCD(true);
        emit PobierzHistoriePSWidoczny(false);
        const quint16 L = DlugoscBlokuPS(FPodglad.Typ);
        // The version is the last of 19 registers and is raised to at least 10; a block of 18 has
        // none, which is stored as 0.
        if (Lcd >= 19) {
            FPodglad.WersjaLCD = Rejestr(L, L + 18, AOdp);
            if (FPodglad.WersjaLCD < 10)
                FPodglad.WersjaLCD = 10;
        } else {
            FPodglad.WersjaLCD = 0;
        }
        emit PodgladZmieniony(FPodglad);
        FTabele->FWersjaLCDHistLCD = FPodglad.WersjaLCD;
        FTabele->UstawTabeleLCD();
        // The modulo keeps a reported index inside the ring, whatever the device sent.
        FBlad.FRejOstatni = Rejestr(L, L + 9, AOdp) % RozmiarHistoriiLCD;
        // Memory is addressed in blocks of two records, so reading starts at an even index: 1027
        // gives 1026, which is block 513 + 3072 = 3585.
        FBlad.FRejOdczyt = FBlad.FRejOstatni & ~1u;
        // High word first, then read as signed: 0xFFFF and 0xFFFF give -1.
        FKorektaSek = qint32((quint32(Rejestr(L, L, AOdp)) << 16) | Rejestr(L, L + 1, AOdp));
        // A memory download starts in the search phase and with the six-record read; both flags
        // must be set before the request below, because its reply is interpreted by them.
        FSprawdzenie = true;
        FOdczyt3x = true;
        FBlad.FSekOstatni = 0;
        FBlad.FRejPostep = 0;
        FBlad.FRejIlosc = RozmiarHistoriiLCD;
        FKontrola = TKontrolaPamieci{};
        FUrz->OdczytPamieci3x(FBlad.FRejOdczyt / 2 + PierwszyBlokHistorii, Zwrotnie(&TPobieracz::HistoriaLcdOdczyt, &TPobieracz::FRundaHist));
        return;
    }
    // The mask removes the error bit, so a refusal (0x84) lands here together with a register
    // reply that failed the length check.
    if ((F & 0x7F) == 4) { // no LCD block: the supply's own history instead
        PrzelaczNaHistoriePS();
        return;
    }
    if (F == 0x41) {
        TParametryPierscienia P;
        P.P = &FBlad;
        P.N = RozmiarHistoriiLCD;
        P.PierwszyBlok = PierwszyBlokHistorii;
        P.Kod = FPodglad.Typ == Rodzina::GARNET ? krHistLcdGARNET : krHistLcdPP;
        P.Tablica = &FRejHistLCD;
        P.Odczyt = &TPobieracz::HistoriaLcdOdczyt;
        P.Historia = true;
        const quint8 Typ = FPodglad.Typ;
        // The remaining families get no handler: their cells are stored but no rows are added.
        if (Typ == Rodzina::GARNET)
            P.Obsluga = [this](const TRej &R) { FTabele->DodajHistorieLcdGARNET(R, FKorektaSek); };
        else if (Typ == Rodzina::EMBER || Typ == Rodzina::EMBERa)
            P.Obsluga = [this](const TRej &R) {
                // Valid because KrokPierscienia writes the header cell before it calls the
                // handler.
                const TRejNaglowek N = TRejNaglowek::Czytaj(FRejHistLCD[0]);
                FTabele->DodajHistorieLcdEMBER(R, FKorektaSek, N.Prad, N.WersjaPS);
            };
        KrokPierscienia(AOdp, P);
        return;
    }
    // Error code 2 to the six-record read: the same block is asked for again with the two-record
    // read. FOdczyt3x is cleared, so a second refusal ends the download instead of looping.
    if (F == 0xC1 && AOdp.size() > 2 && quint8(AOdp[2]) == 2 && FOdczyt3x) {
        FOdczyt3x = false;
        FUrz->OdczytPamieci(FBlad.FRejOdczyt / 2 + PierwszyBlokHistorii, Zwrotnie(&TPobieracz::HistoriaLcdOdczyt, &TPobieracz::FRundaHist));
        return;
    }
    emit OdswiezanieTabeli(true);
    emit FiltrWlaczony(true);
    FPobiera = pNic;
    UstawPrzyciskiPobierania();
    Niedostepna();
    emit KoniecPobierania();
}

// --- the ring step shared by both LCD downloads ---

void TPobieracz::KrokPierscienia(const TIdBytes &AOdp, const TParametryPierscienia &AP)
{
    TPierscien &S = *AP.P;
    // A long reply carries three blocks of two records, a short one a single block.
    const int k = FOdczyt3x ? 6 : 2;
    // Four bytes precede the 32-byte records and two follow, so 198 bytes are needed for six
    // records and 70 for two. The unchecked LE32 and ZbudujRejLcd results below depend on this
    // test.
    if (AOdp.size() < 4 + 32 * k + 2) {
        // A memory reply without the records it should carry: never read past it.
        if (AP.Historia) {
            emit OdswiezanieTabeli(true);
            emit FiltrWlaczony(true);
        }
        FPobiera = pNic;
        UstawPrzyciskiPobierania();
        Niedostepna();
        emit KoniecPobierania();
        return;
    }
    if (PamiecWatpliwa(AOdp, AP, k)) {
        // PamiecWatpliwa resets the counter for a new block, so a block is repeated up to eight
        // times and the ninth doubtful reply ends the download.
        if (++FKontrola.Ponowienia > KPonowienPamieci) {
            // The line keeps giving different records for one block: nothing to trust.
            if (AP.Historia) {
                emit OdswiezanieTabeli(true);
                emit FiltrWlaczony(true);
            }
            FPobiera = pNic;
            UstawPrzyciskiPobierania();
            emit Ostrzezenie(tr("Błędne odpowiedzi urządzenia."));
            emit KoniecPobierania();
            return;
        }
        NastepnyOdczyt(AP); // the same block again
        return;
    }
    auto Sekunda = [&AOdp](int i) { return *Bajty::LE32(AOdp, 4 + 32 * i); };
    int n = k;
    const quint16 R = S.FRejOdczyt;
    // Search phase: goes forward from the reported position while the times rise, and takes the
    // last rising record as the newest. With seconds 500, 510, 90 the newest is 510, and n = 2
    // records of this reply can be stored.
    if (FSprawdzenie) {
        for (int i = 0; i < k; ++i) {
            const quint32 s = Sekunda(i);
            if (s < S.FSekOstatni || s == 0) {
                S.FRejPostep = 0;
                // An older record after the newest means the ring has wrapped and is full. A zero
                // means it is filled from 0 up to FRejOstatni: a last index of 57 gives 58
                // records.
                S.FRejIlosc = s != 0 ? AP.N : S.FRejOstatni + 1;
                if (const std::optional<quint16> &znany = AP.Historia ? FZnanyHistorii : FZnanyWykresow) {
                    // Distance from the already known record to the newest, across the ring's end
                    // if need be: known 2040 and newest 5 give 13 of 2048. One more is read, so
                    // the known record is included.
                    const int nowe = (int(S.FRejOstatni) - int(*znany) % AP.N + AP.N) % AP.N;
                    S.FRejIlosc = std::min(S.FRejIlosc, nowe + 1);
                }
                FSprawdzenie = false;
                FKontrola.SekPoprzedni = S.FSekOstatni;
                // Slot 0 is the header and the records follow from newest to oldest, which is why
                // the final count must be settled before this line.
                AP.Tablica->fill(TRej{}, S.FRejIlosc + 1);
                (*AP.Tablica)[0] = Naglowek(AP.Kod, S.FSekOstatni, FKorektaSek, FPodglad.WersjaLCD);
                if (!AP.Historia) {
                    FCzasOstatni = SekundyNaCzas(S.FSekOstatni, FKorektaSek);
                    emit CzasOstatniWykresow(FCzasOstatni);
                }
                // If the very first record ends the search, n is 0 and this reply stores nothing;
                // the step back then reaches the block read before it.
                n = i;
                break;
            }
            S.FRejOstatni = quint16((R + i) % AP.N);
            S.FSekOstatni = s;
            n = i + 1;
        }
    }
    // Forward by k while still searching, otherwise back by k. FSprawdzenie may have changed just
    // above, and it is the new value that decides.
    S.FRejOdczyt = NastepnyIndeksPierscienia(R, k, AP.N, FSprawdzenie);
    // A reply that ends the check without a record to start from leaves the set unmade: there
    // is no header to store beside.
    if (!FSprawdzenie && !AP.Tablica->isEmpty()) {
        const TRejNaglowek N = TRejNaglowek::Czytaj(AP.Tablica->at(0));
        // Within a reply the records lie in rising time, so they are taken from the end to keep
        // the set newest first.
        for (int j = n - 1; j >= 0; --j) {
            ++S.FRejPostep;
            // Guards the array: the counter may not pass the allocated cells.
            if (S.FRejPostep >= AP.Tablica->size())
                break;
            TRej &C = (*AP.Tablica)[S.FRejPostep];
            C = *ZbudujRejLcd(AP.Kod, AOdp, 4 + 32 * j);
            // Sets of the families without a handler keep kind 0 (rows come from the file).
            if (!AP.Obsluga && AP.Historia)
                C.SetTypPola(0);
            const quint32 s = Sekunda(j);
            if (s != 0)
                FKontrola.SekPoprzedni = s;
            // The same time test as when a file is loaded; a record that fails it is still stored
            // in the set, just without a row.
            if (s != 0 && s <= N.SekOstatni && AP.Obsluga)
                AP.Obsluga(C);
            if (S.FRejPostep >= S.FRejIlosc)
                break;
            // Repainting is turned off once the first screenful is in, and comes back when the
            // download ends.
            if (AP.Historia && WierszyNaEkranie > 0 && S.FRejPostep == WierszyNaEkranie)
                emit OdswiezanieTabeli(false);
        }
    }
    if (FSprawdzenie || S.FRejPostep < S.FRejIlosc) {
        // The division is reached after the search alone, when FRejIlosc is at least 1.
        const QString Tekst = QString::number(FSprawdzenie ? 0 : S.FRejPostep * 100 / S.FRejIlosc) + QLatin1Char('%');
        emit(AP.Historia ? LbHistoriaPostep(Tekst) : LbWykresyPostep(Tekst));
        NastepnyOdczyt(AP);
        return;
    }
    if (AP.Historia) {
        emit OdswiezanieTabeli(true);
        emit FiltrWlaczony(true);
        emit LbHistoriaPostep(QStringLiteral("100%"));
    } else {
        emit LbWykresyPostep(QStringLiteral("100%"));
    }
    FPobiera = pNic;
    UstawPrzyciskiPobierania();
    emit KoniecPobierania();
}

// Decides whether a memory reply should be read again before it is used. Records already seen
// under another block, or times that break the expected order, raise doubt; order doubts are
// settled when the same block returns the same bytes once more.
bool TPobieracz::PamiecWatpliwa(const TIdBytes &AOdp, const TParametryPierscienia &AP, int AK)
{
    const TPierscien &S = *AP.P;
    const QByteArray Rekordy = AOdp.mid(4, 32 * AK);
    const quint16 Blok = quint16(S.FRejOdczyt / 2 + AP.PierwszyBlok);
    auto Sekunda = [&AOdp](int i) { return *Bajty::LE32(AOdp, 4 + 32 * i); };

    bool Watpliwe = false;
    bool Potwierdzalne = true;
    const auto Bylo = FKontrola.Widziane.constFind(Rekordy);
    // Identical records from a different block point to a late or repeated reply. Getting them
    // again proves nothing, so this doubt cannot be confirmed away.
    if (Bylo != FKontrola.Widziane.cend() && Bylo.value() != Blok) {
        Watpliwe = true;
        Potwierdzalne = false;
    } else if (FKontrola.Watpliwe == Rekordy && FKontrola.Blok == Blok) {
        // The same records twice from the same block: that is what the panel holds.
    } else if (FSprawdzenie) {
        // The reply that ends the search decides the whole set.
        quint32 Najnowszy = S.FSekOstatni;
        // A falling or zero time is a legitimate end of the search, but it fixes the set's size
        // and header, so it has to be seen twice.
        for (int i = 0; i < AK && !Watpliwe; ++i) {
            const quint32 s = Sekunda(i);
            Watpliwe = s < Najnowszy || s == 0;
            Najnowszy = s;
        }
    } else {
        // Going back along the ring every stored record is older than the one stored before it.
        quint32 Poprzedni = FKontrola.SekPoprzedni;
        // Near the end a reply may hold more records than are still wanted; the surplus is not
        // judged.
        const int Zostalo = std::min(AK, S.FRejIlosc - S.FRejPostep);
        for (int j = AK - 1; j >= AK - Zostalo && !Watpliwe; --j) {
            const quint32 s = Sekunda(j);
            // Equal seconds are accepted, since several events may share one.
            Watpliwe = s == 0 || s > Poprzedni;
            Poprzedni = s;
        }
    }
    // The first block that delivered these records stays their owner; later replies do not
    // overwrite it.
    if (Bylo == FKontrola.Widziane.cend())
        FKontrola.Widziane.insert(Rekordy, Blok);
    if (Watpliwe) {
        // The count of repeats belongs to one block and one unbroken run of doubt.
        if (FKontrola.Blok != Blok || FKontrola.Watpliwe.isEmpty())
            FKontrola.Ponowienia = 0;
        // A single byte can never equal a reply of 64 or 192 bytes, so it confirms nothing, yet it
        // is not empty and lets the repeat counter run on.
        FKontrola.Watpliwe = Potwierdzalne ? Rekordy : QByteArray(1, '\0');
        FKontrola.Blok = Blok;
        return true;
    }
    FKontrola.Watpliwe.clear();
    FKontrola.Ponowienia = 0;
    return false;
}

void TPobieracz::NastepnyOdczyt(const TParametryPierscienia &AP)
{
    // Uses FRejOdczyt as it stands: moved on by KrokPierscienia after a good reply, unchanged when
    // the block is to be repeated.
    const quint16 Blok = quint16(AP.P->FRejOdczyt / 2 + AP.PierwszyBlok);
    if (FOdczyt3x)
        FUrz->OdczytPamieci3x(Blok, Zwrotnie(AP.Odczyt, AP.Historia ? &TPobieracz::FRundaHist : &TPobieracz::FRundaWykr));
    else
        FUrz->OdczytPamieci(Blok, Zwrotnie(AP.Odczyt, AP.Historia ? &TPobieracz::FRundaHist : &TPobieracz::FRundaWykr));
}

// --- panel registration ---

void TPobieracz::BtnPobierzWykresyClick()
{
    ++FRundaWykr;
    // The same start-or-stop scheme as in the history download, including the cut to header and
    // stored records.
    if (FPobiera != pNic) {
        FPobiera = pNic;
        if (FRejWykresy.size() > FCykl.FRejPostep + 1)
            FRejWykresy.resize(FCykl.FRejPostep + 1);
        UstawPrzyciskiPobierania();
        emit KoniecPobierania();
        return;
    }
    FPobiera = pWykresy;
    FRejWykresy.clear();
    FCykl = TPierscien{};
    UstawPrzyciskiPobierania();
    FTabele->MtWykresy()->Wyczysc();
    emit WyczyscWykresy();
    FUrz->ReadInputRegisters(0, 1, Zwrotnie(&TPobieracz::WykresyTyp, &TPobieracz::FRundaWykr));
}

void TPobieracz::WykresyTyp(const TIdBytes &AOdp)
{
    if (FPobiera != pWykresy)
        return;
    if (!OdczytRejestrow(AOdp, 1)) {
        FPobiera = pNic;
        UstawPrzyciskiPobierania();
        Niedostepna();
        emit KoniecPobierania();
        return;
    }
    if (!RozpoznajZOdpowiedzi(AOdp))
        return;
    FTabele->FTypWykres = FPodglad.Typ;
    FGrupaWykr = NazwaGrupy ? NazwaGrupy() : QString();
    FZasWykr = NazwaZasilacza ? NazwaZasilacza() : QString();
    FAdresWykr = FUrz->TcpAdres();
    emit DaneWykresow();
    const quint8 L = DlugoscBlokuPS(FPodglad.Typ);
    // Reads the supply's and the panel's block together from register 0, because the current is
    // needed from the first and the ring position from the second. Register numbers in the next
    // handler are therefore absolute: up to 37 for GARNET with 19 panel registers, up to 50 for
    // EMBER.
    FUrz->ReadInputRegisters(0, quint16(L + DlugoscBlokuLCD(FPodglad.Typ, FPodglad.WersjaPS)),
                             Zwrotnie(&TPobieracz::WykresyOdczyt, &TPobieracz::FRundaWykr));
}

void TPobieracz::WykresyOdczyt(const TIdBytes &AOdp)
{
    if (FPobiera != pWykresy)
        return;
    const quint8 Typ = FPodglad.Typ;
    const quint8 L = DlugoscBlokuPS(Typ);
    const quint8 Lcd = DlugoscBlokuLCD(Typ, FPodglad.WersjaPS);
    const quint8 F = Funkcja(AOdp);
    if (OdczytRejestrow(AOdp, L + Lcd)) {
        if (Typ == Rodzina::GARNET) {
            FPodglad.WersjaLCD = Lcd >= 19 ? std::max<quint16>(Rejestr(0, 37, AOdp), 10) : 0;
            FCykl.FRejOstatni = Rejestr(0, 27, AOdp);
            FKorektaSek = qint32((quint32(Rejestr(0, 19, AOdp)) << 16) | Rejestr(0, 20, AOdp));
            FPodglad.Prad = Rejestr(0, 16, AOdp);
        } else if (Typ == Rodzina::EMBER || Typ == Rodzina::EMBERa) {
            FPodglad.WersjaLCD = Rejestr(0, 50, AOdp);
            FCykl.FRejOstatni = Rejestr(0, 40, AOdp);
            FKorektaSek = qint32((quint32(Rejestr(0, 32, AOdp)) << 16) | Rejestr(0, 33, AOdp));
            FPodglad.Prad = Rejestr(0, 28, AOdp);
        } else {
            // Other families end here without a warning.
            FPobiera = pNic;
            UstawPrzyciskiPobierania();
            emit KoniecPobierania();
            return;
        }
        // Must precede the computation of the first block below, so that the index lies inside the
        // ring.
        FCykl.FRejOstatni %= RozmiarRejestracji;
        emit PodgladZmieniony(FPodglad);
        emit UstawWykresy();
        if (Typ == Rodzina::GARNET) {
            // One bit of Prad selects the range and the low bits hold the value in hundredths:
            // 0x23E8 has 0x2000 set and 0x3E8 = 1000, giving 10, 10 and 30.
            const bool Klasa24 = FPodglad.Prad & 0x2000;
            emit ZakresWykresow((FPodglad.Prad & 0x0FFF) / 100, Klasa24 ? 10 : 0, Klasa24 ? 30 : 15);
        } else {
            // Here the flag is the top bit and the value has ten bits: 0x83E8 gives 10, 30 and 60.
            const bool Klasa48 = FPodglad.Prad & 0x8000;
            emit ZakresWykresow((FPodglad.Prad & 0x03FF) / 100, Klasa48 ? 30 : 10, Klasa48 ? 60 : 30);
        }
        FCykl.FRejOdczyt = FCykl.FRejOstatni & ~1u;
        FSprawdzenie = true;
        FOdczyt3x = true;
        FCykl.FSekOstatni = 0;
        FCykl.FRejPostep = 0;
        FCykl.FRejIlosc = RozmiarRejestracji;
        FKontrola = TKontrolaPamieci{};
        FUrz->OdczytPamieci3x(FCykl.FRejOdczyt / 2, Zwrotnie(&TPobieracz::WykresyOdczyt, &TPobieracz::FRundaWykr));
        return;
    }
    if (F == 0x41) {
        TParametryPierscienia P;
        P.P = &FCykl;
        P.N = RozmiarRejestracji;
        P.PierwszyBlok = 0;
        P.Kod = Typ == Rodzina::GARNET ? krWykresyGARNET : krWykresyPP;
        P.Tablica = &FRejWykresy;
        P.Odczyt = &TPobieracz::WykresyOdczyt;
        P.Historia = false;
        // Rows go through the DodajWykres hook when one is set, and otherwise straight into the
        // table. The header in slot 0 is already written when this runs.
        P.Obsluga = [this](const TRej &R) {
            const TRejNaglowek N = TRejNaglowek::Czytaj(FRejWykresy[0]);
            if (DodajWykres)
                DodajWykres(R, FKorektaSek, N.Prad, N.WersjaPS);
            else if (FPodglad.Typ == Rodzina::GARNET)
                FTabele->DodajWierszWykresuGARNET(R, FKorektaSek);
            else
                FTabele->DodajWierszWykresuEMBER(R, FKorektaSek, N.Prad);
        };
        KrokPierscienia(AOdp, P);
        return;
    }
    // The same single fallback to two-record reads as in the history download.
    if (F == 0xC1 && AOdp.size() > 2 && quint8(AOdp[2]) == 2 && FOdczyt3x) {
        FOdczyt3x = false;
        FUrz->OdczytPamieci(FCykl.FRejOdczyt / 2, Zwrotnie(&TPobieracz::WykresyOdczyt, &TPobieracz::FRundaWykr));
        return;
    }
    FPobiera = pNic;
    UstawPrzyciskiPobierania();
    Niedostepna();
    emit KoniecPobierania();
}

// --- the supply's own history ---

void TPobieracz::BtnPobierzHistoriePSClick()
{
    // Uses its own round counter and leaves FPobiera alone, so it does not count as a panel
    // download.
    ++FRundaPS;
    FTabele->MtHistoriaPS()->Wyczysc();
    emit LbHistoriaPostep(QStringLiteral("0%"));
    FUrz->ReadInputRegisters(0, 1, Zwrotnie(&TPobieracz::HistoriaPsTyp, &TPobieracz::FRundaPS));
    emit PobierzHistoriePSWlaczony(false);
}

void TPobieracz::HistoriaPsTyp(const TIdBytes &AOdp)
{
    if (!OdczytRejestrow(AOdp, 1)) {
        Niedostepna();
        emit KoniecPobierania();
        return;
    }
    if (!RozpoznajZOdpowiedzi(AOdp))
        return;
    FTabele->FTypHistPS = FPodglad.Typ;
    FGrupaHist = NazwaGrupy ? NazwaGrupy() : QString();
    FZasHist = NazwaZasilacza ? NazwaZasilacza() : QString();
    FAdresHist = FUrz->TcpAdres();
    emit DaneHistorii();
    FUrz->OdczytHistorii(Zwrotnie(&TPobieracz::HistoriaPsOdczyt, &TPobieracz::FRundaPS));
}

void TPobieracz::HistoriaPsOdczyt(const TIdBytes &AOdp)
{
    // The length test covers all thirty entries, which the loop below dereferences without further
    // checks.
    if (Funkcja(AOdp) == 0x43 && AOdp.size() >= 2 + RozmiarRejPsWire * WpisowHistoriiPS) {
        const bool G = FTabele->FTypHistPS == Rodzina::GARNET;
        const quint16 Kod = G ? krHistPsGARNET : krHistPsPP;
        FRejHistPS.fill(TRej{}, WpisowHistoriiPS + 1);
        // Last second, correction and panel version are zero, as the rows of this set are added
        // without a time test.
        FRejHistPS[0] = Naglowek(Kod, 0, 0, 0);
        FTabele->FWersjaPSHistPS = FPodglad.WersjaPS;
        FTabele->UstawTabelePS();
        for (int i = 1; i <= WpisowHistoriiPS; ++i)
            FRejHistPS[i] = *ZbudujRejPs(Kod, AOdp, 2 + RozmiarRejPsWire * (i - 1));
        // The header is read back from the stored set, so rows are built from the same version and
        // current that a saved file would carry.
        const TRejNaglowek N = TRejNaglowek::Czytaj(FRejHistPS[0]);
        for (int i = 1; i <= WpisowHistoriiPS; ++i) {
            if (G)
                FTabele->DodajHistoriePsGARNET(FRejHistPS[i]);
            else if (RodzinaEMBER(FTabele->FTypHistPS))
                FTabele->DodajHistoriePsEMBER(FRejHistPS[i], N.WersjaPS, N.Prad);
        }
        emit LbHistoriaPostep(QStringLiteral("100%"));
    } else {
        Niedostepna();
    }
    // The button was disabled when the download began and comes back after success and failure
    // alike.
    emit PobierzHistoriePSWlaczony(true);
    UstawPrzyciskiPobierania();
    emit KoniecPobierania();
}

void TPobieracz::PrzerwijPobieranie()
{
    emit PodgladWylaczony();
    // Remembered before FPobiera is cleared, so the closing signals go out just when a panel
    // download was really running.
    const bool Bylo = FPobiera != pNic;
    ++FRundaHist;
    ++FRundaWykr;
    FPobiera = pNic;
    UstawPrzyciskiPobierania();
    if (Bylo) {
        emit OdswiezanieTabeli(true);
        emit FiltrWlaczony(true);
        emit KoniecPobierania();
    }
}
