#include "PlikRejestracji.h"

#include "Bajty.h"
#include "Csv.h"
#include "Rodzina.h"
#include "TabeleHistorii.h"
#include "Wykresy.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

namespace {

QString Tr(const char *ATekst)
{
    return QCoreApplication::translate("TPlikRejestracji", ATekst);
}

} // namespace

QString KomunikatPliku(TBladPliku ABlad, const QString &APlik)
{
    switch (ABlad) {
    case TBladPliku::Brak:
        return {};
    case TBladPliku::Otwarcie:
        return Tr("Otwarcie pliku \"%1\" nie powiodło się!").arg(APlik);
    case TBladPliku::Format:
        return Tr("Nieprawidłowy format pliku rejestracji!");
    case TBladPliku::Uszkodzony:
        return Tr("Plik rejestracji jest uszkodzony!");
    case TBladPliku::Odczyt:
        return Tr("Odczyt pliku \"%1\" nie powiódł się: plik jest krótszy niż jeden rekord.").arg(APlik);
    case TBladPliku::Zapis:
        return Tr("Zapis pliku \"%1\" nie powiódł się!").arg(APlik);
    }
    return {};
}

static TWynikPliku Blad(TBladPliku ABlad, const QString &APlik)
{
    TWynikPliku W;
    W.Blad = ABlad;
    W.Komunikat = KomunikatPliku(ABlad, APlik);
    return W;
}

QByteArray BajtyRejestracji(const TZbiorRejestracji &AZbior)
{
    QByteArray B;
    B.reserve(qsizetype(AZbior.Komorki.size() + 8) * RozmiarRej);
    auto Dopisz = [&B](const TRej &R) {
        B.append(reinterpret_cast<const char *>(R.Bajty.data()), RozmiarRej);
    };
    for (const TRej &R : AZbior.Komorki)
        Dopisz(R);
    for (const auto &[Kod, Tekst] : {std::pair{krNazwaGrupy, &AZbior.Grupa}, std::pair{krNazwaZasilacza, &AZbior.Zasilacz},
                                     std::pair{krNazwaAdresu, &AZbior.AdresTcp}})
        for (const TRej &R : ZbudujNazwe(Kod, *Tekst))
            Dopisz(R);
    return B;
}

TWynikPliku ZapiszPlik(const QString &APlik, const QByteArray &ABajty)
{
    // Unbuffered: a buffered flush that runs into a full disk or a file-size limit after part
    // of the data went out reports no error, and the cut file would replace the old one.
    QSaveFile F(APlik);
    if (!F.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        TWynikPliku W = Blad(TBladPliku::Otwarcie, APlik);
        W.Przyczyna = F.errorString();
        return W;
    }
    qint64 Razem = 0;
    while (Razem < ABajty.size()) {
        errno = 0;
        const qint64 n = F.write(ABajty.constData() + Razem, ABajty.size() - Razem);
        if (n <= 0) {
            TWynikPliku W = Blad(TBladPliku::Zapis, APlik);
            W.Przyczyna = errno != 0 ? qt_error_string(errno) : F.errorString();
            F.cancelWriting();
            return W;
        }
        Razem += n;
    }
    if (F.size() != ABajty.size() || !F.commit()) {
        TWynikPliku W = Blad(TBladPliku::Zapis, APlik);
        W.Przyczyna = F.errorString();
        F.cancelWriting();
        return W;
    }
    return {};
}

TWynikPliku ZapiszRejestracje(const QString &APlik, const TZbiorRejestracji &AZbior)
{
    return ZapiszPlik(APlik, BajtyRejestracji(AZbior));
}

TRodzajZbioru RodzajZbioru(quint16 ATypRej)
{
    switch (ATypRej) {
    case krHistLcdGARNET:
    case krHistLcdPP:
        return TRodzajZbioru::HistoriaLCD;
    case krWykresyGARNET:
    case krWykresyPP:
        return TRodzajZbioru::Wykresy;
    case krHistPsGARNET:
    case krHistPsPP:
        return TRodzajZbioru::HistoriaPS;
    default:
        return TRodzajZbioru::Brak;
    }
}

namespace {

// The file's cells once opened and its header checked.
struct TOdczyt
{
    TWynikPliku Wynik;
    QByteArray Bajty;
    int n = 0;
    TRej Naglowek;
};

TOdczyt Otworz(const QString &APlik)
{
    TOdczyt O;
    QFile F(APlik);
    if (!F.open(QIODevice::ReadOnly)) {
        O.Wynik = Blad(TBladPliku::Otwarcie, APlik);
        return O;
    }
    if (F.size() > KMaksRozmiarPliku) {
        O.Wynik = Blad(TBladPliku::Format, APlik);
        return O;
    }
    O.Bajty = F.read(KMaksRozmiarPliku + 1);
    if (O.Bajty.size() > KMaksRozmiarPliku) { // grew while being read, or not a plain file
        O.Wynik = Blad(TBladPliku::Format, APlik);
        return O;
    }
    O.n = int(O.Bajty.size() / RozmiarRej);
    if (O.n < 1) {
        O.Wynik = Blad(TBladPliku::Odczyt, APlik);
        return O;
    }
    O.Naglowek = *TRej::Z(O.Bajty, 0);
    if (O.Naglowek.TypPola() != krNaglowek || !O.Naglowek.CrcPoprawne()
        || RodzajZbioru(TRejNaglowek::Czytaj(O.Naglowek).TypRej) == TRodzajZbioru::Brak)
        O.Wynik = Blad(TBladPliku::Format, APlik);
    return O;
}

} // namespace

TZawartoscPliku CzytajRejestracje(const QString &APlik)
{
    TZawartoscPliku Z;
    TOdczyt O = Otworz(APlik);
    Z.Wynik = O.Wynik;
    if (!O.Wynik.Ok())
        return Z;
    Z.KomorekPliku = O.n;
    Z.Naglowek = TRejNaglowek::Czytaj(O.Naglowek);
    Z.Zbior.Komorki << O.Naglowek;
    for (int g = 1; g < O.n; ++g) {
        const TRej R = *TRej::Z(O.Bajty, qsizetype(g) * RozmiarRej);
        if (!R.CrcPoprawne()) {
            Z.Wynik = Blad(TBladPliku::Uszkodzony, APlik);
            return Z;
        }
        switch (R.TypPola()) {
        case krNazwaGrupy: Z.Zbior.Grupa += TRejNazwa::Czytaj(R).Tekst(); break;
        case krNazwaZasilacza: Z.Zbior.Zasilacz += TRejNazwa::Czytaj(R).Tekst(); break;
        case krNazwaAdresu: Z.Zbior.AdresTcp += TRejNazwa::Czytaj(R).Tekst(); break;
        default: Z.Zbior.Komorki << R;
        }
    }
    return Z;
}

TPlikRejestracji::TPlikRejestracji(TPobieracz *APobieracz, TTabeleHistorii *ATabele, TDaneWykresow *AWykresy,
                                   QObject *AParent)
    : QObject(AParent), FPobieracz(APobieracz), FTabele(ATabele), FWykresy(AWykresy)
{
}

TWynikPliku TPlikRejestracji::Wczytaj(const QString &APlik, TRodzajZbioru *ARodzaj)
{
    if (ARodzaj)
        *ARodzaj = TRodzajZbioru::Brak;
    TOdczyt O = Otworz(APlik);
    if (!O.Wynik.Ok())
        return O.Wynik;
    const TRejNaglowek N = TRejNaglowek::Czytaj(O.Naglowek);
    const TRodzajZbioru Rodzaj = RodzajZbioru(N.TypRej);
    TPobieracz &P = *FPobieracz;
    TTablicaRej *Tablica = nullptr;
    const bool G = N.TypRej == krHistLcdGARNET || N.TypRej == krWykresyGARNET || N.TypRej == krHistPsGARNET;
    const quint8 Rodz = G ? Rodzina::GARNET : Rodzina::EMBER;
    std::function<void(const TRej &)> Wiersz;
    switch (Rodzaj) {
    case TRodzajZbioru::HistoriaLCD:
        Tablica = &P.FRejHistLCD;
        FTabele->FTypHistLCD = Rodz;
        FTabele->FWersjaLCDHistLCD = N.WersjaLCD;
        FTabele->MtHistoriaLCD()->Wyczysc();
        FTabele->UstawTabeleLCD();
        FTabele->CBxFiltrChange(0);
        FTabele->UstawWidokLCD(true);
        emit P.OdswiezanieTabeli(false);
        if (G)
            Wiersz = [this, N](const TRej &R) { FTabele->DodajHistorieLcdGARNET(R, N.SekKorekta); };
        else
            Wiersz = [this, N](const TRej &R) { FTabele->DodajHistorieLcdEMBER(R, N.SekKorekta, N.Prad, N.WersjaPS); };
        break;
    case TRodzajZbioru::Wykresy:
        Tablica = &P.FRejWykresy;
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
        Tablica = &P.FRejHistPS;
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
    case TRodzajZbioru::Brak:
        return Blad(TBladPliku::Format, APlik);
    }
    if (ARodzaj)
        *ARodzaj = Rodzaj;
    const bool Lcd = Rodzaj != TRodzajZbioru::HistoriaPS;
    emit Postep(Rodzaj, QStringLiteral("0%"));
    Tablica->fill(TRej{}, O.n);
    (*Tablica)[0] = O.Naglowek;
    QString Nazwy[3];
    int k = 1;
    int Procent = 0;
    TWynikPliku Wynik;
    for (int g = 1; g < O.n; ++g) {
        const TRej R = *TRej::Z(O.Bajty, qsizetype(g) * RozmiarRej);
        (*Tablica)[k] = R;
        if (!R.CrcPoprawne()) {
            Wynik = Blad(TBladPliku::Uszkodzony, APlik);
            break;
        }
        const quint16 Typ = R.TypPola();
        if (KodNazwy(Typ)) {
            Nazwy[(Typ - krNazwaGrupy) / 255] += TRejNazwa::Czytaj(R).Tekst();
        } else {
            const quint32 s = Bajty::LE32(R.Cialo(), 0);
            if (!Lcd || (s != 0 && s <= N.SekOstatni))
                Wiersz(R);
            ++k;
        }
        const int Nowy = g * 100 / O.n;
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
        if (Rodzaj == TRodzajZbioru::Wykresy) {
            P.FGrupaWykr = Nazwy[0];
            P.FZasWykr = Nazwy[1];
            P.FAdresWykr = Nazwy[2];
            FOpisWykr = Opis;
        } else {
            P.FGrupaHist = Nazwy[0];
            P.FZasHist = Nazwy[1];
            P.FAdresHist = Nazwy[2];
            FOpisHist = Opis;
        }
        Tablica->resize(k);
    }
    emit P.OdswiezanieTabeli(true);
    P.PageControlChange(Rodzaj == TRodzajZbioru::Wykresy ? zkWykresy : zkHistoria);
    emit Wczytano(Rodzaj);
    return Wynik;
}

TZbiorRejestracji TPlikRejestracji::Zbior(TZakladka AZakladka) const
{
    const TPobieracz &P = *FPobieracz;
    if (AZakladka == zkHistoria)
        return {FTabele->WidokLCD() ? P.FRejHistLCD : P.FRejHistPS, P.FGrupaHist, P.FZasHist, P.FAdresHist};
    return {P.FRejWykresy, P.FGrupaWykr, P.FZasWykr, P.FAdresWykr};
}

TWynikPliku TPlikRejestracji::Zapisz(const QString &APlik, TZakladka AZakladka) const
{
    const TZbiorRejestracji Z = Zbior(AZakladka);
    if (APlik.endsWith(QLatin1String(".csv"), Qt::CaseSensitive)) {
        const TWidokCsv Widok = AZakladka != zkHistoria ? TWidokCsv::Wykresy
                                : FTabele->WidokLCD()  ? TWidokCsv::HistoriaLCD
                                                       : TWidokCsv::HistoriaPS;
        return ZapiszCsv(APlik, TekstCsv(*FTabele, Widok, Z.Grupa, Z.Zasilacz));
    }
    return ZapiszRejestracje(APlik, Z);
}
