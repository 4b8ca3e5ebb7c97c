/*
 * Turns a data set into the bytes of a registration file and back. Writing lays the cells end to
 * end and adds the name cells; reading lets OtworzRejestracje load the file within a size bound
 * and check its header cell, after which CzytajRejestracje walks the remaining cells and separates
 * names from data. Errors travel in the Wynik field, which callers have to test before using the
 * rest.
 */
#include "FormatRejestracji.h"

#include <QFile>

namespace {

TWynikPliku Blad(TBladPliku ABlad, const QString &APlik)
{
    TWynikPliku W;
    W.Blad = ABlad;
    W.Komunikat = KomunikatPliku(ABlad, APlik);
    return W;
}

} // namespace

QByteArray BajtyRejestracji(const TZbiorRejestracji &AZbior)
{
    QByteArray B;
    // The eight spare cells leave room for short names; longer ones just make the array grow.
    B.reserve(qsizetype(AZbior.Komorki.size() + 8) * RozmiarRej);
    auto Dopisz = [&B](const TRej &R) {
        B.append(reinterpret_cast<const char *>(R.Bajty.data()), RozmiarRej);
    };
    for (const TRej &R : AZbior.Komorki)
        Dopisz(R);
    // A name can span several cells, which the reader joins in file order, so their sequence
    // matters.
    for (const auto &[Kod, Tekst] : {std::pair{krNazwaGrupy, &AZbior.Grupa}, std::pair{krNazwaZasilacza, &AZbior.Zasilacz},
                                     std::pair{krNazwaAdresu, &AZbior.AdresTcp}})
        for (const TRej &R : ZbudujNazwe(Kod, *Tekst))
            Dopisz(R);
    return B;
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
    // Brak makes OtworzRejestracje refuse the file as a format error.
    default:
        return TRodzajZbioru::Brak;
    }
}

TKomorkiPliku OtworzRejestracje(const QString &APlik)
{
    TKomorkiPliku O;
    QFile F(APlik);
    if (!F.open(QIODevice::ReadOnly)) {
        O.Wynik = Blad(TBladPliku::Otwarcie, APlik);
        return O;
    }
    if (F.size() > KMaksRozmiarPliku) {
        O.Wynik = Blad(TBladPliku::Format, APlik);
        return O;
    }
    // Asking for one byte above the limit exposes an oversized file while keeping memory use
    // bounded.
    O.Bajty = F.read(KMaksRozmiarPliku + 1);
    if (O.Bajty.size() > KMaksRozmiarPliku) { // grew while being read, or not a plain file
        O.Wynik = Blad(TBladPliku::Format, APlik);
        return O;
    }
    // Integer division ignores a partial cell at the end: two and a half cells count as 2, and
    // less than one is a read error.
    O.Ilosc = int(O.Bajty.size() / RozmiarRej);
    if (O.Ilosc < 1) {
        O.Wynik = Blad(TBladPliku::Odczyt, APlik);
        return O;
    }
    O.Naglowek = O.Komorka(0);
    if (O.Naglowek.TypPola() != krNaglowek || !O.Naglowek.CrcPoprawne()
        || RodzajZbioru(TRejNaglowek::Czytaj(O.Naglowek).TypRej) == TRodzajZbioru::Brak)
        O.Wynik = Blad(TBladPliku::Format, APlik);
    return O;
}

TZawartoscPliku CzytajRejestracje(const QString &APlik)
{
    TZawartoscPliku Z;
    const TKomorkiPliku O = OtworzRejestracje(APlik);
    Z.Wynik = O.Wynik;
    if (!O.Wynik.Ok())
        return Z;
    Z.KomorekPliku = O.Ilosc;
    Z.Naglowek = TRejNaglowek::Czytaj(O.Naglowek);
    Z.Zbior.Komorki << O.Naglowek;
    for (int g = 1; g < O.Ilosc; ++g) {
        const TRej R = O.Komorka(g);
        // Reading stops at the first damaged cell; the cells and names gathered before it stay in
        // Z beside the error.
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
