#pragma once
// Downloads of a supply window: the panel's event history and registration from its two
// rings, and the supply's own short history. Every step runs in a reply callback on the
// main thread and queues at most one next request, so a download never has more than one
// request in the device's queue and preview reads alternate with it on the link.
#include "FormatRejestracji.h"
#include "Rej.h"

#include "MbTypy.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class TTabeleHistorii;

enum TPobieranie { pNic, pWykresy, pHistoria, pEkran };

// What the downloads need of the device: its requests and where it sits.
class TUrzadzeniePobierania
{
public:
    virtual ~TUrzadzeniePobierania() = default;
    virtual void ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze) = 0;
    virtual void OdczytPamieci(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze) = 0;
    virtual void OdczytPamieci3x(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze) = 0;
    virtual void OdczytHistorii(TMbOdpowiedz APoOdbiorze) = 0;
    virtual quint8 Adres() const = 0;
    virtual quint16 TcpPort() const = 0;   // communication port on a TCP link, else 0
    virtual QString TcpAdres() const = 0;  // converter address on a TCP link, else empty
};

// The device API's device as the downloads see it.
class TUrzadzenieMb : public TUrzadzeniePobierania
{
public:
    explicit TUrzadzenieMb(TMbUrzadzenie *AUrzadzenie) : FUrz(AUrzadzenie) {}
    void ReadInputRegisters(quint16 AStart, quint16 AIlosc, TMbOdpowiedz APoOdbiorze) override;
    void OdczytPamieci(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze) override;
    void OdczytPamieci3x(quint16 AIdxWpisu, TMbOdpowiedz APoOdbiorze) override;
    void OdczytHistorii(TMbOdpowiedz APoOdbiorze) override;
    quint8 Adres() const override;
    quint16 TcpPort() const override;
    QString TcpAdres() const override;

private:
    TMbUrzadzenie *FUrz;
};

// The facts of the live preview the downloads read and update (a subset of TPodglad).
struct TStanUrzadzenia
{
    quint8 Typ = 0;        // TTypZasilacza
    quint16 WersjaPS = 0;
    quint16 WersjaLCD = 0;
    quint16 Prad = 0;
};

// The state of the download buttons and file actions (UstawPrzyciskiPobierania).
struct TPrzyciskiPobierania
{
    bool PobierzWykresy = true;
    int ObrazWykresy = 0;   // 0 download picture, 1 stop picture
    bool PobierzHistorie = true;
    int ObrazHistorie = 0;
    bool Wczytaj = true;    // ActWczytaj
    bool Zapisz = false;    // ActZapisz; BtnWykrInfo / BtnHistInfo follow it
    bool operator==(const TPrzyciskiPobierania &) const = default;
};

enum TZakladka { zkInna, zkHistoria, zkWykresy };

// One ring of the panel: the fields the window keeps per ring (…Blad / …Cykl).
struct TPierscien
{
    quint16 FRejOstatni = 0;   // index of the newest record
    quint16 FRejOdczyt = 0;    // index where the next read starts (even)
    quint32 FSekOstatni = 0;   // Sekunda of the newest record found so far
    int FRejIlosc = 0;         // records to fetch
    int FRejPostep = 0;        // records fetched = index of the last filled cell
};

class TPobieracz : public QObject
{
    Q_OBJECT
public:
    TPobieracz(TUrzadzeniePobierania *AUrzadzenie, TTabeleHistorii *ATabele, QObject *AParent = nullptr);

    TPobieranie Pobiera() const { return FPobiera; }
    const TPierscien &PierscienZdarzen() const { return FBlad; }
    const TPierscien &PierscienRejestracji() const { return FCykl; }
    QDateTime CzasOstatni() const { return FCzasOstatni; }  // newest registration record
    // The preview facts the downloads start from; the window (or a stand-alone download,
    // from its own supply-block read) keeps them current.
    const TStanUrzadzenia &Podglad() const { return FPodglad; }
    void UstawPodglad(const TStanUrzadzenia &APodglad) { FPodglad = APodglad; }

    // The cells of a set (header first) and the names that came with them; the two event
    // sets share their names.
    const TTablicaRej &Komorki(TRodzajZbioru ARodzaj) const;
    TZbiorRejestracji Zbior(TRodzajZbioru ARodzaj) const;
    // Cells loaded from elsewhere (a registration file) take the set's place, names included.
    void Zaladowano(TRodzajZbioru ARodzaj, const TZbiorRejestracji &AZbior);
    // Ring sync: the index of the newest record of a ring already kept elsewhere. The next
    // download of that ring ends once it has fetched that record again, so that the caller
    // sees whether it is still there or the ring wrapped past it. None: the whole ring.
    void UstawZnanyZdarzen(std::optional<quint16> AIndeks) { FZnanyHistorii = AIndeks; }
    void UstawZnanyRejestracji(std::optional<quint16> AIndeks) { FZnanyWykresow = AIndeks; }

    // The window's own identification (RozpoznajZasilacz): given register 0, updates the
    // preview and returns its facts. Unset: the family is decoded from the word alone.
    std::function<TStanUrzadzenia(quint16 ASlowo0)> Rozpoznaj;
    // Group and supply name of the window at the start of a download.
    std::function<QString()> NazwaGrupy, NazwaZasilacza;
    // Registration record handler (DodajWykresGARNET / DodajWykresEMBER of the charts);
    // unset: the MtWykresy row alone.
    std::function<void(const TRej &ARej, qint32 AKorekta, quint16 APrad, quint16 AWersjaPS)> DodajWykres;
    // Rows of the event grid that fit its height: the table stops repainting after them.
    int WierszyNaEkranie = 0;
    // Progress labels as numbers too (for the command-line tool).
    int PostepHistorii() const;
    int PostepWykresow() const;

    // Buttons and file actions.
    void BtnPobierzHistorieClick();
    void BtnPobierzWykresyClick();
    void BtnPobierzHistoriePSClick();
    void BtnHistoriaClick(bool AKolejkaPusta);
    void UstawPrzyciskiPobierania();
    void PageControlChange(TZakladka AZakladka);
    void PrzerwijPobieranie(); // the device's OnRozlacz
    const TPrzyciskiPobierania &Przyciski() const { return FPrzyciski; }
    TZakladka Zakladka() const { return FZakladka; }

    // Reply callbacks.
    void HistoriaLcdTyp(const TIdBytes &AOdp);
    void HistoriaLcdOdczyt(const TIdBytes &AOdp);
    void WykresyTyp(const TIdBytes &AOdp);
    void WykresyOdczyt(const TIdBytes &AOdp);
    void HistoriaPsTyp(const TIdBytes &AOdp);
    void HistoriaPsOdczyt(const TIdBytes &AOdp);

signals:
    void PrzyciskiZmienione(const TPrzyciskiPobierania &APrzyciski);
    void LbHistoriaPostep(const QString &ATekst);
    void LbWykresyPostep(const QString &ATekst);
    // A modal window notice (OstrzezenieOkna), e.g. "Funkcja niedostępna.".
    void Ostrzezenie(const QString &ATekst);
    void FiltrWlaczony(bool AWlaczony);          // CBxFiltr enabled
    void OdswiezanieTabeli(bool AWlaczone);      // display of MtHistoriaLCD on/off
    void PobierzHistoriePSWlaczony(bool AWlaczony); // BtnPobierzHistoriePS enabled
    void PobierzHistoriePSWidoczny(bool AWidoczny);
    void DaneHistorii();   // new history data: group/name/address set, info hint to refresh
    void DaneWykresow();
    // Registration set-up for the charts (UstawWykresy and the axes).
    void UstawWykresy();
    void WyczyscWykresy();
    void ZakresWykresow(double AIauxMax, double AUdcMin, double AUdcMax);
    void CzasOstatniWykresow(const QDateTime &ACzas);
    void PodgladZmieniony(const TStanUrzadzenia &APodglad); // WersjaLCD / Prad written back
    void PodgladWylaczony();  // ActPodglad unchecked (PrzerwijPobieranie)
    void KoniecPobierania();  // any download ended (done, stopped, failed)

private:
    struct TParametryPierscienia;
    TMbOdpowiedz Zwrotnie(void (TPobieracz::*AMetoda)(const TIdBytes &), quint32 TPobieracz::*ARunda);
    bool RozpoznajZOdpowiedzi(const TIdBytes &AOdp);
    void KrokPierscienia(const TIdBytes &AOdp, const TParametryPierscienia &AP);
    void NastepnyOdczyt(const TParametryPierscienia &AP);
    TRej Naglowek(quint16 AKod, quint32 ASekOstatni, qint32 AKorekta, quint16 AWersjaLCD) const;
    void Niedostepna();
    void PrzelaczNaHistoriePS();
    bool SprawdzZapisz() const;

    TPobieranie FPobiera = pNic;
    TPierscien FBlad;   // event ring
    TPierscien FCykl;   // registration ring
    bool FSprawdzenie = false;
    bool FOdczyt3x = true;
    qint32 FKorektaSek = 0;
    TTablicaRej FRejHistLCD, FRejWykresy, FRejHistPS;
    QString FGrupaHist, FZasHist, FAdresHist;
    QString FGrupaWykr, FZasWykr, FAdresWykr;
    QDateTime FCzasOstatni;
    TStanUrzadzenia FPodglad;
    std::optional<quint16> FZnanyHistorii, FZnanyWykresow;

    TUrzadzeniePobierania *FUrz;
    TTabeleHistorii *FTabele;
    TPrzyciskiPobierania FPrzyciski;
    TZakladka FZakladka = zkInna;
    // RTU replies carry no transaction id, so a memory reply may be a late one to an earlier
    // request. A download stays on a block until it takes a reply for it and replies come in
    // order, so the first copy of a block's records always arrives while that block is asked
    // for: records seen before for another block are a late copy and the block is read again.
    // A reply that ends the search or breaks the ring's time order is taken once the same
    // block has given the same records twice.
    struct TKontrolaPamieci
    {
        QHash<QByteArray, quint16> Widziane; // records received -> the block they came for
        QByteArray Watpliwe;    // records of the reply being checked again
        quint16 Blok = 0;       // its block
        int Ponowienia = 0;     // reads of that block in a row
        quint32 SekPoprzedni = 0; // time of the last non-empty record stored (read-back)
    };
    bool PamiecWatpliwa(const TIdBytes &AOdp, const TParametryPierscienia &AP, int AK);
    TKontrolaPamieci FKontrola;
    // Every start and stop of a download opens a new round; replies of an earlier round
    // (still in flight when the user stopped and started again) are dropped.
    quint32 FRundaHist = 0, FRundaWykr = 0, FRundaPS = 0;
};

// Record-index arithmetic of the rings, exposed for tests: the next read position.
quint16 NastepnyIndeksPierscienia(quint16 AR, int AK, int AN, bool ASzukanie);
// Register count of the supply block and the LCD block for a family.
quint8 DlugoscBlokuPS(quint8 ATyp);
quint8 DlugoscBlokuLCD(quint8 ATyp, quint16 AWersjaPS);
