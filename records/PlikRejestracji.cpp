/*
 * Loads a registration file into a window's tables and charts, and saves the shown set. Wczytaj
 * prepares the target view from the header, feeds it cell by cell through one chosen row handler,
 * and then gives the collected cells and names to the download object, which holds them for later
 * saving. Zapisz asks that same object for the set of the tab, so downloaded and loaded data are
 * saved along one path. FOpisHist and FOpisWykr are replaced after a complete load, not after a
 * damaged one.
 */
#include "PlikRejestracji.h"

#include "Bajty.h"
#include "Csv.h"
#include "Rodzina.h"
#include "TabeleHistorii.h"
#include "Wykresy.h"

TPlikRejestracji::TPlikRejestracji(TPobieracz *APobieracz, TTabeleHistorii *ATabele, TDaneWykresow *AWykresy,
                                   QObject *AParent)
    : QObject(AParent), FPobieracz(APobieracz), FTabele(ATabele), FWykresy(AWykresy)
{
}

TWynikPliku TPlikRejestracji::Wczytaj(const QString &APlik, TRodzajZbioru *ARodzaj)
{
    // Set first, so that each early return leaves Brak in the caller's variable.
    if (ARodzaj)
        *ARodzaj = TRodzajZbioru::Brak;
    const TKomorkiPliku O = OtworzRejestracje(APlik);
    if (!O.Wynik.Ok())
        return O.Wynik;
    const TRejNaglowek N = TRejNaglowek::Czytaj(O.Naglowek);
    const TRodzajZbioru Rodzaj = RodzajZbioru(N.TypRej);
    TPobieracz &P = *FPobieracz;
    // The header's type code tells GARNET files from the rest and nothing finer, so all others are
    // loaded as EMBER.
    const bool G = N.TypRej == krHistLcdGARNET || N.TypRej == krWykresyGARNET || N.TypRej == krHistPsGARNET;
    const quint8 Rodz = G ? Rodzina::GARNET : Rodzina::EMBER;
    // Chosen once from kind and family, then called for each accepted data cell in the loop below.
    std::function<void(const TRej &)> Wiersz;
    switch (Rodzaj) {
    case TRodzajZbioru::HistoriaLCD:
        FTabele->FTypHistLCD = Rodz;
        FTabele->FWersjaLCDHistLCD = N.WersjaLCD;
        FTabele->MtHistoriaLCD()->Wyczysc();
        FTabele->UstawTabeleLCD();
        FTabele->CBxFiltrChange(0);
        FTabele->UstawWidokLCD(true);
        // Switched back on after the loop, which a damaged file reaches too because the loop is
        // left by break.
        emit P.OdswiezanieTabeli(false);
        if (G)
            Wiersz = [this, N](const TRej &R) { FTabele->DodajHistorieLcdGARNET(R, N.SekKorekta); };
        else
            Wiersz = [this, N](const TRej &R) { FTabele->DodajHistorieLcdEMBER(R, N.SekKorekta, N.Prad, N.WersjaPS); };
        break;
    case TRodzajZbioru::Wykresy:
        FTabele->FTypWykres = Rodz;
        // The export's titles come from the event grid's captions: a window that never saw
        // its device has not set them up yet.
        if (FTabele->MtHistoriaLCD()->Pole(plCzas).Naglowek.isEmpty())
            FTabele->UstawTabeleLCD();
        FTabele->MtWykresy()->Wyczysc();
        if (FWykresy) {
            FWykresy->FWersjaLCDWykresy = N.WersjaLCD;
            FWykresy->UstawWykresy();
            FWykresy->WyczyscSerie();
            FWykresy->UstawCzasAutomatyczny(true);
            FWykresy->ZakresZPradu(Rodz, N.Prad);
            if (G)
                Wiersz = [this, N](const TRej &R) { FWykresy->DodajWykresGARNET(R, N.SekKorekta); };
            else
                Wiersz = [this, N](const TRej &R) { FWykresy->DodajWykresEMBER(R, N.SekKorekta, N.Prad); };
        } else if (G) {
            Wiersz = [this, N](const TRej &R) { FTabele->DodajWierszWykresuGARNET(R, N.SekKorekta); };
        } else {
            Wiersz = [this, N](const TRej &R) { FTabele->DodajWierszWykresuEMBER(R, N.SekKorekta, N.Prad); };
        }
        break;
    case TRodzajZbioru::HistoriaPS:
        FTabele->FTypHistPS = Rodz;
        FTabele->FWersjaPSHistPS = N.WersjaPS;
        FTabele->MtHistoriaPS()->Wyczysc();
        FTabele->UstawTabelePS();
        FTabele->UstawWidokLCD(false);
        emit P.OdswiezanieTabeli(false);
        if (G)
            Wiersz = [this](const TRej &R) { FTabele->DodajHistoriePsGARNET(R); };
        else
            Wiersz = [this, N](const TRej &R) { FTabele->DodajHistoriePsEMBER(R, N.WersjaPS, N.Prad); };
        break;
    // OtworzRejestracje has already refused such files; this branch keeps Wiersz from being called
    // empty.
    case TRodzajZbioru::Brak:
        return {TBladPliku::Format, KomunikatPliku(TBladPliku::Format, APlik), {}};
    }
    if (ARodzaj)
        *ARodzaj = Rodzaj;
    const bool Lcd = Rodzaj != TRodzajZbioru::HistoriaPS;
    emit Postep(Rodzaj, QStringLiteral("0%"));
    // Sized for every cell in the file and cut to the data cells at the end. Ilosc is at least 1
    // here, so slot 0 exists.
    TTablicaRej Tablica(O.Ilosc);
    Tablica[0] = O.Naglowek;
    QString Nazwy[3];
    // Next free data slot. A name cell does not advance it, so the following cell overwrites it: a
    // header, two data cells and a name cell end with k = 3.
    int k = 1;
    int Procent = 0;
    TWynikPliku Wynik;
    for (int g = 1; g < O.Ilosc; ++g) {
        const TRej R = O.Komorka(g);
        Tablica[k] = R;
        if (!R.CrcPoprawne()) {
            Wynik = {TBladPliku::Uszkodzony, KomunikatPliku(TBladPliku::Uszkodzony, APlik), {}};
            break;
        }
        const quint16 Typ = R.TypPola();
        if (KodNazwy(Typ)) {
            // The quotient selects the slot: 0 group, 1 supply, 2 TCP address. Nazwy has three
            // slots, so KodNazwy may accept no kind that falls outside them.
            Nazwy[(Typ - krNazwaGrupy) / 255] += TRejNazwa::Czytaj(R).Tekst();
        } else {
            // Rows without a time, or newer than the header's last second, are not shown: with
            // SekOstatni 1000, seconds 0 and 1001 are left out. Their cells still count in k, so
            // saving the set again keeps them. The supply's history has no such test.
            const quint32 s = Bajty::LE32(R.Cialo(), 0);
            if (!Lcd || (s != 0 && s <= N.SekOstatni))
                Wiersz(R);
            ++k;
        }
        // The signal goes out when the whole percentage changes, not for each cell. It stays below
        // 100 in the loop, as g ends at Ilosc - 1.
        const int Nowy = g * 100 / O.Ilosc;
        if (Nowy != Procent) {
            Procent = Nowy;
            emit Postep(Rodzaj, QString::number(Procent) + QLatin1Char('%'));
        }
    }
    if (Wynik.Ok()) {
        emit Postep(Rodzaj, QStringLiteral("100%"));
        TOpisDanych Opis;
        Opis.Rodzina = Rodz;
        Opis.WersjaPS = N.WersjaPS;
        Opis.Adres = N.AdresRS;
        Opis.Port = N.TcpPort;
        Opis.Prad = N.Prad;
        Opis.Grupa = Nazwy[0];
        Opis.Zasilacz = Nazwy[1];
        Opis.AdresTcp = Nazwy[2];
        if (Rodzaj == TRodzajZbioru::Wykresy)
            FOpisWykr = Opis;
        else
            FOpisHist = Opis;
        Tablica.resize(k);
        P.Zaladowano(Rodzaj, {Tablica, Nazwy[0], Nazwy[1], Nazwy[2]});
    } else {
        // A damaged file leaves what was read in the set; the names stay the previous ones.
        const TZbiorRejestracji Dotad = P.Zbior(Rodzaj);
        P.Zaladowano(Rodzaj, {Tablica, Dotad.Grupa, Dotad.Zasilacz, Dotad.AdresTcp});
    }
    emit P.OdswiezanieTabeli(true);
    // Has to follow Zaladowano, because the tab change derives the save button from the stored
    // sets.
    P.PageControlChange(Rodzaj == TRodzajZbioru::Wykresy ? zkWykresy : zkHistoria);
    emit Wczytano(Rodzaj);
    return Wynik;
}

TZbiorRejestracji TPlikRejestracji::Zbior(TZakladka AZakladka) const
{
    if (AZakladka != zkHistoria)
        return FPobieracz->Zbior(TRodzajZbioru::Wykresy);
    return FPobieracz->Zbior(FTabele->WidokLCD() ? TRodzajZbioru::HistoriaLCD : TRodzajZbioru::HistoriaPS);
}

TWynikPliku TPlikRejestracji::Zapisz(const QString &APlik, TZakladka AZakladka) const
{
    const TZbiorRejestracji Z = Zbior(AZakladka);
    if (APlik.endsWith(QLatin1String(".csv"), Qt::CaseSensitive)) {
        // Follows the same tab and view choice as Zbior, so the names in Z belong to the exported
        // rows.
        const TWidokCsv Widok = AZakladka != zkHistoria ? TWidokCsv::Wykresy
                                : FTabele->WidokLCD()  ? TWidokCsv::HistoriaLCD
                                                       : TWidokCsv::HistoriaPS;
        return ZapiszCsv(APlik, TekstCsv(*FTabele, Widok, Z.Grupa, Z.Zasilacz));
    }
    return ZapiszRejestracje(APlik, Z);
}
