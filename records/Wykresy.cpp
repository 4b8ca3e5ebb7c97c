/*
 * Holds the state of the registration charts and turns records into points, without drawing
 * anything. The constructor fills the series and chart arrays from constant tables, and
 * PodlaczPobieranie routes the download's records and signals here. A record goes first into a
 * table of FTabele, then its values pass limits and reach DodajPunkt, which appends them and marks
 * gaps. UstawWykresy and the titles follow the family in FTypWykres, so that has to be set first.
 * Signals go out after the data is in place, so a slot can read the new state.
 */
#include "Wykresy.h"

#include "Pobieranie.h"
#include "Rodzina.h"
#include "TabeleHistorii.h"
#include "Wartosci.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

struct TOpisSerii
{
    const char *Nazwa;
    const char *Menu;
    TWykres Wykres;
    int Tag;
    const char *Podstawa; // title without its suffix
    int Rodzaj;           // 0 none, 1 average, 2 minimum, 3 maximum
    quint32 Kolor;
    bool Aktywna;
};

constexpr quint32 KZielony = 0x008000, KNiebieski = 0x0000FF, KCzerwony = 0xFF0000, KMorski = 0x008080;

// Row i describes the series with TSeriaId i, so the rows must keep the enum's order. Tag starts
// again at 0 in each chart and rises with the row, which lets SerieWykresu return Tag order from a
// plain scan.
const TOpisSerii KSerie[sIloscSerii] = {
    {"SeriaUaux1Sr", "PmUaux1Sr", wUdc, 0, "Uaux1", 1, 0x005100, true},
    {"SeriaUaux1Min", "PmUaux1Min", wUdc, 1, "Uaux1", 2, KNiebieski, false},
    {"SeriaUaux1Max", "PmUaux1Max", wUdc, 2, "Uaux1", 3, KCzerwony, false},
    {"SeriaUaux2Sr", "PmUaux2Sr", wUdc, 3, "Uaux2", 1, 0x00A400, true},
    {"SeriaUaux2Min", "PmUaux2Min", wUdc, 4, "Uaux2", 2, 0x5E5EFF, false},
    {"SeriaUaux2Max", "PmUaux2Max", wUdc, 5, "Uaux2", 3, 0xFF5B5B, false},
    {"SeriaUakuSr", "PmUbatSr", wUdc, 6, "Ubat", 1, 0x00E600, true},
    {"SeriaUakuMin", "PmUbatMin", wUdc, 7, "Ubat", 2, 0x8C8CFF, false},
    {"SeriaUakuMax", "PmUbatMax", wUdc, 8, "Ubat", 3, 0xFF8282, false},
    {"SeriaUcnv", "PmUcnv", wUdc, 9, "Ucnv", 0, KMorski, false},
    {"SeriaIauxSr", "PmIauxSr", wIaux, 0, "Iaux", 1, KZielony, true},
    {"SeriaIauxMin", "PmIauxMin", wIaux, 1, "Iaux", 2, KNiebieski, false},
    {"SeriaIauxMax", "PmIauxMax", wIaux, 2, "Iaux", 3, KCzerwony, false},
    {"SeriaUacSr", "PmUacSr", wUac, 0, "Uac", 1, KZielony, true},
    {"SeriaUacMin", "PmUasMin", wUac, 1, "Uac", 2, KNiebieski, false},
    {"SeriaUacMax", "PmUacMax", wUac, 2, "Uac", 3, KCzerwony, false},
    {"SeriaTakuSr", "PmTbatSr", wTbat, 0, "Tbat", 1, KZielony, true},
    {"SeriaTakuMin", "PmTbatMin", wTbat, 1, "Tbat", 2, KNiebieski, false},
    {"SeriaTakuMax", "PmTbatMax", wTbat, 2, "Tbat", 3, KCzerwony, false},
    {"SeriaRaku", "PmRbat", wRbat, 0, "Rbat", 0, KZielony, true},
};

QString Tr(const char *ATekst)
{
    return QCoreApplication::translate("TDaneWykresow", ATekst);
}

QString Przyrostek(int ARodzaj)
{
    switch (ARodzaj) {
    case 1: return Tr(" (śr.)");
    case 2: return Tr(" (min)");
    case 3: return Tr(" (max)");
    default: return {};
    }
}

QString Napiecie(double AV)
{
    return QLocale().toString(AV, 'f', 1) + QLatin1Char('V');
}

} // namespace

void KopiujZakresCzasu(const QVector<TOsCzasu *> &AOsie, double AMin, double AMax)
{
    for (TOsCzasu *Os : AOsie) {
        // An axis at 0 to 10 that is to show 20 to 30 gets its maximum first, as a minimum of 20
        // would stand above 10. For 5 to 8 the minimum goes first, since 5 is below 10. Both
        // orders need AMin not above AMax.
        if (AMin >= Os->Max()) {
            Os->SetMax(AMax);
            Os->SetMin(AMin);
        } else {
            Os->SetMin(AMin);
            Os->SetMax(AMax);
        }
    }
}

QString EtykietaCzasu(const QString &AEtykieta)
{
    // Works by position: the time is characters 0 to 4 and the date the ten characters from 6 on,
    // so a change of KFormatCzasu must be followed here. The date has no colon, so the search for
    // midnight can match only the time.
    const QString Godzina = AEtykieta.left(5);
    if (AEtykieta.contains(QLatin1String("00:00")))
        return QLatin1Char(' ') + Godzina + QLatin1String(" \n") + AEtykieta.mid(6, 10);
    return QLatin1Char(' ') + Godzina + QLatin1Char(' ');
}

QString OpisDanych(const TOpisDanych &A)
{
    QString S;
    if (A.Rodzina == Rodzina::GARNET) {
        S = QStringLiteral("GARNET ");
        // Bit 0x2000 picks the voltage and the low 12 bits hold the current in hundredths of an
        // ampere, cut to whole amperes: in 0x23E8 the bit is set and 0x3E8 is 1000, which gives
        // 27.6 V and 10A.
        if (A.Prad != 0)
            S += Napiecie((A.Prad & 0x2000) ? 27.6 : 13.8) + QLatin1Char('/') + QString::number((A.Prad & 0x0FFF) / 100)
                 + QLatin1Char('A');
        else
            S += QStringLiteral("?V / ?A");
        S += QLatin1Char('\r');
    } else if (A.Rodzina == Rodzina::EMBER || A.Rodzina == Rodzina::EMBERa) {
        if (A.WersjaPS & 0x2000)
            S = Napiecie(48.0) + QLatin1Char('/');
        else
            S = QStringLiteral("EN54 ") + Napiecie((A.Prad & 0x8000) ? 54.0 : 27.6) + QLatin1Char('/');
        // The current has only 10 bits here, against 12 for GARNET: 0x81F4 leaves 0x1F4 = 500, so
        // 5A, while its bit 0x8000 has chosen 54.0 V above.
        S += A.Prad != 0 ? QString::number((A.Prad & 0x03FF) / 100) + QLatin1Char('A') : QStringLiteral("?A");
        S += QLatin1Char('\r');
    }
    S += (A.Grupa.isEmpty() ? A.Zasilacz : A.Grupa + QLatin1Char('/') + A.Zasilacz) + QLatin1Char('\r');
    if (A.Adres != 0)
        S += Tr("Adres:") + QLatin1Char(' ') + QString::number(A.Adres) + QLatin1Char('\r');
    if (!A.AdresTcp.isEmpty())
        S += A.AdresTcp + QLatin1Char(':') + QString::number(A.Port);
    return S;
}

TDaneWykresow::TDaneWykresow(TTabeleHistorii *ATabele, QObject *AParent) : QObject(AParent), FTabele(ATabele)
{
    for (int i = 0; i < sIloscSerii; ++i) {
        const TOpisSerii &O = KSerie[i];
        TSeriaWykresu &S = FSerie[i];
        S.Nazwa = QString::fromLatin1(O.Nazwa);
        S.NazwaMenu = QString::fromLatin1(O.Menu);
        S.Wykres = O.Wykres;
        S.Tag = O.Tag;
        S.Kolor = O.Kolor;
        S.Aktywna = O.Aktywna;
        S.MenuWidoczne = i != sUcnv;
    }
    struct TOpisWykresu { const char *Nazwa, *Panel, *Przycisk, *Tytul; TOsWartosci Os; };
    static const TOpisWykresu KWykresy[wIloscWykresow] = {
        {"ChartUdc", "DpWykresUdc", "BtnListaUdc", "Udc [V]", {10, 30, 0.1, 1}},
        {"ChartIaux", "DpWykresIaux", "BtnListaIaux", "Iaux [A]", {0, 1, 0.1, 1}},
        {"ChartUac", "DpWykresUac", "BtnListaUac", "Uac [V]", {100, 300, 1, 0}},
        {"ChartTbat", "DpWykresTbat", "BtnListaTbat", "Tbat [°C]", {-10, 70, 1, 0}},
        {"ChartRbat", "DpWykresRbat", "BtnListaRbat", "Rbat [Ω]", {0, 0.5, 0.01, 2}},
    };
    for (int i = 0; i < wIloscWykresow; ++i) {
        TWykresOpis &W = FWykresy[i];
        W.Nazwa = QString::fromLatin1(KWykresy[i].Nazwa);
        W.Panel = QString::fromLatin1(KWykresy[i].Panel);
        W.Przycisk = QString::fromLatin1(KWykresy[i].Przycisk);
        // Some captions contain ° or Ω, which take several bytes in UTF-8; fromLatin1 would make a
        // character of each byte.
        W.Tytul = QString::fromUtf8(KWykresy[i].Tytul);
        W.Os = KWykresy[i].Os;
    }
    Tytuly();
}

void TDaneWykresow::PodlaczPobieranie(TPobieracz *P)
{
    // Assigning the handler replaces the one set before. It captures this, so the model has to
    // outlive the records P delivers. The family is looked up for each record, and whatever is not
    // GARNET takes the EMBER path.
    P->DodajWykres = [this](const TRej &ARej, qint32 AKorekta, quint16 APrad, quint16) {
        if (FTabele->FTypWykres == Rodzina::GARNET)
            DodajWykresGARNET(ARej, AKorekta);
        else
            DodajWykresEMBER(ARej, AKorekta, APrad);
    };
    connect(P, &TPobieracz::UstawWykresy, this, &TDaneWykresow::UstawWykresy);
    connect(P, &TPobieracz::WyczyscWykresy, this, [this] {
        WyczyscSerie();
        UstawCzasAutomatyczny(true);
    });
    connect(P, &TPobieracz::ZakresWykresow, this, &TDaneWykresow::UstawZakres);
    connect(P, &TPobieracz::CzasOstatniWykresow, this, &TDaneWykresow::UstawCzasOstatni);
}

QVector<int> TDaneWykresow::SerieWykresu(int AWykres) const
{
    QVector<int> W;
    for (int i = 0; i < sIloscSerii; ++i)
        if (FSerie[i].Wykres == AWykres)
            W << i;
    return W;
}

int TDaneWykresow::SeriaWykresu(int AWykres, int ATag) const
{
    for (int i = 0; i < sIloscSerii; ++i)
        if (FSerie[i].Wykres == AWykres && FSerie[i].Tag == ATag)
            return i;
    return -1;
}

void TDaneWykresow::Tytuly()
{
    const bool G = FTabele && FTabele->FTypWykres == Rodzina::GARNET;
    for (int i = 0; i < sIloscSerii; ++i) {
        QString T = QString::fromLatin1(KSerie[i].Podstawa);
        if (G && i <= sUaux1Max)
            T = QStringLiteral("Uaux");
        // For GARNET, sUaux1Min reads Uaux (min) and sUakuSr plain Ubat; otherwise they are Uaux1
        // (min) and Ubat (śr.), with the suffix in the active language.
        if (!(G && i == sUakuSr))
            T += Przyrostek(KSerie[i].Rodzaj);
        FSerie[i].Tytul = T;
    }
}

void TDaneWykresow::DodajPunkt(int ASeria, double ACzas, double AWartosc)
{
    TSeriaWykresu &S = FSerie[ASeria];
    bool Przerwa = false;
    double KluczPrzerwy = 0;
    // Records arrive newest first, so the previous point has the larger time. After a point at
    // 1000 s, one at 700 s is 300 s away and stays joined; one at 600 s is 400 s away, over the
    // limit of 310, and the flag goes on the point at 1000 s.
    if (S.PopIdx >= 0 && S.CzasPoprzedni - ACzas > KPrzerwaSek) {
        S.Punkty[S.PopIdx].Przerwa = true;
        Przerwa = true;
        KluczPrzerwy = S.CzasPoprzedni;
    }
    S.Punkty.append({ACzas, AWartosc, false});
    S.PopIdx = int(S.Punkty.size()) - 1;
    S.CzasPoprzedni = ACzas;
    emit PunktDodany(ASeria, ACzas, AWartosc, Przerwa, KluczPrzerwy);
}

void TDaneWykresow::DodajWykresGARNET(const TRej &ARej, qint32 AKorekta)
{
    FTabele->DodajWierszWykresuGARNET(ARej, AKorekta);
    const TRejestracja R = TRejestracja::Czytaj(ARej);
    const double t = Klucz(SekundyNaCzas(R.Sekunda, AKorekta));
    // Tenths of a volt or ampere, truncated as the panel's own display does.
    auto Napiecie = [&](int ASeria, qint16 ARaw) {
        // Integer division drops the last digit: 1387 becomes 138 and is drawn as 13.8. Values of
        // 50.0 and above give no point, nor do those still negative after the division.
        const int w = ARaw / 10;
        if (w >= 0 && w < 500)
            DodajPunkt(ASeria, t, w / 10.0);
    };
    auto Prad = [&](int ASeria, qint16 ARaw) {
        // There is no lower limit, so a negative current is kept: -250 is drawn as -2.5.
        const int w = ARaw / 10;
        if (w < 300)
            DodajPunkt(ASeria, t, w / 10.0);
    };
    Napiecie(sUaux1Sr, R.UauxSr);
    Napiecie(sUaux1Min, R.UauxMin);
    Napiecie(sUaux1Max, R.UauxMax);
    Napiecie(sUakuSr, R.Uaku);
    Prad(sIauxSr, R.IauxSr);
    Prad(sIauxMin, R.IauxMin);
    Prad(sIauxMax, R.IauxMax);
}

void TDaneWykresow::DodajWykresEMBER(const TRej &ARej, qint32 AKorekta, quint16 APrad)
{
    FTabele->DodajWierszWykresuEMBER(ARej, AKorekta, APrad);
    const TTabelaRej *T = FTabele->MtWykresy();
    // Reads back the row just added, so the points carry the table's converted values. This
    // depends on DodajWierszWykresuEMBER having put the row last.
    const int w = T->IloscWierszy() - 1;
    const double t = Klucz(T->Wartosc(w, plCzas).toDateTime());
    auto Punkt = [&](int ASeria, int APole, double AOd, double ADo) {
        const QVariant v = T->Wartosc(w, APole);
        if (v.isNull())
            return;
        const double d = v.toDouble();
        if (d >= AOd && d < ADo)
            DodajPunkt(ASeria, t, d);
    };
    constexpr double Bez = -std::numeric_limits<double>::infinity();
    Punkt(sUacSr, plUac, 0, 330);
    Punkt(sUacMin, plUacMin, 0, 330);
    Punkt(sUacMax, plUacMax, 0, 330);
    Punkt(sUaux1Sr, plUaux1, 0, 66);
    Punkt(sUaux1Min, plUaux1Min, 0, 66);
    Punkt(sUaux1Max, plUaux1Max, 0, 66);
    Punkt(sUaux2Sr, plUaux2, 0, 66);
    Punkt(sUaux2Min, plUaux2Min, 0, 66);
    Punkt(sUaux2Max, plUaux2Max, 0, 66);
    Punkt(sUakuSr, plUaku, 0, 66);
    Punkt(sUakuMin, plUakuMin, 0, 66);
    Punkt(sUakuMax, plUakuMax, 0, 66);
    Punkt(sTakuSr, plTaku, -20, 80);
    Punkt(sTakuMin, plTakuMin, -20, 80);
    Punkt(sTakuMax, plTakuMax, -20, 80);
    Punkt(sRaku, plRaku, 0, 2.5);
    Punkt(sIauxSr, plIaux, Bez, 25);
    Punkt(sIauxMin, plIauxMin, Bez, 25);
    Punkt(sIauxMax, plIauxMax, Bez, 25);
}

void TDaneWykresow::UstawWykresy()
{
    const bool G = FTabele->FTypWykres == Rodzina::GARNET;
    TTabelaRej *T = FTabele->MtWykresy();
    // DodajWykresEMBER reads plUaux1 and plIaux although they are hidden here, so their values
    // must stay in the table.
    for (int i : {plBladAlarm, plUcnv, plUaux1, plIaux})
        T->UstawWidoczne(i, false);
    for (int i : {plUaux1Sr, plUaux1Min, plUaux1Max, plIauxSr, plIauxMin, plIauxMax, plUaku})
        T->UstawWidoczne(i, true);
    for (int i : {plWyEXTo, plWyALARM, plUac, plUacMin, plUacMax, plUaux2, plUaux2Min, plUaux2Max, plUakuMin,
                  plUakuMax, plTaku, plTakuMin, plTakuMax, plRaku})
        T->UstawWidoczne(i, !G);

    // Starting from all buttons shown brings them back when the family changes from GARNET to
    // another.
    for (TWykresOpis &W : FWykresy)
        W.PrzyciskWidoczny = true;
    if (G) {
        FWykresy[wUac].PrzyciskWidoczny = FWykresy[wTbat].PrzyciskWidoczny = FWykresy[wRbat].PrzyciskWidoczny = false;
        for (int i : {sUaux2Sr, sUaux2Min, sUaux2Max, sUakuMin, sUakuMax}) {
            FSerie[i].Aktywna = false;
            FSerie[i].MenuWidoczne = false;
        }
    } else {
        for (int i : {sUaux2Sr, sUaux2Min, sUaux2Max, sUakuMin, sUakuMax})
            FSerie[i].MenuWidoczne = true;
    }
    for (int w : {wUac, wTbat, wRbat})
        FWykresy[w].PanelWidoczny = !G;
    Tytuly();
    emit UkladZmieniony();
}

void TDaneWykresow::WyczyscSerie()
{
    for (TSeriaWykresu &S : FSerie) {
        S.Punkty.clear();
        // PopIdx must not outlive the points, or the next DodajPunkt could index into the emptied
        // vector.
        S.PopIdx = -1;
        S.CzasPoprzedni = 0;
    }
    emit SerieWyczyszczone();
}

void TDaneWykresow::UstawZakres(double AIauxMax, double AUdcMin, double AUdcMax)
{
    FWykresy[wIaux].Os.Max = AIauxMax;
    FWykresy[wUdc].Os.Min = AUdcMin;
    FWykresy[wUdc].Os.Max = AUdcMax;
    emit UkladZmieniony();
}

void TDaneWykresow::ZakresZPradu(quint8 ARodzina, quint16 APrad)
{
    if (ARodzina == Rodzina::GARNET) {
        // The bits are those of OpisDanych: 0x23E8 gives a maximum of 10 A and 10 to 30 V.
        const bool K24 = APrad & 0x2000;
        UstawZakres((APrad & 0x0FFF) / 100, K24 ? 10 : 0, K24 ? 30 : 15);
    } else {
        const bool K48 = APrad & 0x8000;
        UstawZakres((APrad & 0x03FF) / 100, K48 ? 30 : 10, K48 ? 60 : 30);
    }
}

void TDaneWykresow::UstawCzasOstatni(const QDateTime &ACzas)
{
    FCzasOstatni = ACzas;
    emit OsCzasuZmieniona();
}

void TDaneWykresow::UstawCzasAutomatyczny(bool AAuto)
{
    FCzasAuto = AAuto;
    // Automatic mode forgets the newest time until UstawCzasOstatni brings another; switching it
    // off keeps the time.
    if (AAuto)
        FCzasOstatni = QDateTime();
    emit OsCzasuZmieniona();
}

void TDaneWykresow::UstawAktywna(int AWykres, int ATag, bool AAktywna)
{
    const int i = SeriaWykresu(AWykres, ATag);
    // An unknown pair is ignored, and an unchanged state sends no signal, so a menu and a chart
    // that report to each other settle at once.
    if (i < 0 || FSerie[i].Aktywna == AAktywna)
        return;
    FSerie[i].Aktywna = AAktywna;
    emit UkladZmieniony();
}

void TDaneWykresow::ZmianaJezyka()
{
    // Titles are stored as finished text and keep the old language until they are built again.
    Tytuly();
    emit UkladZmieniony();
}
