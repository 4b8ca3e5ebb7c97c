/*
 * Builds rows for three in-memory tables from panel and supply records and sets how those tables
 * look for the family and version of the data. A row builder decodes a record, fills a row by
 * field index and appends it; the proxy over the LCD table then sorts and filters what is shown.
 * Display texts are made on demand by callbacks that read the public family and version fields, so
 * those fields must match the loaded data before the set-up methods run or texts are drawn. The
 * filter list and WarunekFiltru share one numbering: an item's position in the list decides which
 * event codes it selects.
 */
#include "TabeleHistorii.h"

#include "OpisZdarzenia.h"
#include "Rodzina.h"
#include "Wartosci.h"

#include <QLocale>
#include <cmath>

namespace {

// Replaces one occurrence at most, so a replacement that contains the searched text, such as F50
// to F50..F51, is not expanded again. Text without Co comes back unchanged.
QString ZamienPierwsze(QString S, const QString &Co, const QString &Na)
{
    const qsizetype i = S.indexOf(Co);
    if (i >= 0)
        S.replace(i, Co.size(), Na);
    return S;
}

// V(c) of the event rows: the DC code in volts, rounded to one decimal.
double V(quint8 AKod, quint16 APrad) { return Zaokraglij(NapiecieKod(AKod, APrad) / 10.0, 1); }

} // namespace

// Both ends of a range are inclusive. An empty expression passes any type whatever Zakresy holds,
// while an expression with no ranges passes none, so the two members have to be filled together.
bool TWarunekFiltru::Przepuszcza(int ATypWpisu) const
{
    if (Wyrazenie.isEmpty())
        return true;
    for (const auto &[Od, Do] : Zakresy)
        if (ATypWpisu >= Od && ATypWpisu <= Do)
            return true;
    return false;
}

TFiltrHistorii::TFiltrHistorii(QObject *AParent) : QSortFilterProxyModel(AParent)
{
    setSortRole(RolaWartosci);
    // Keeps rows appended to the source in time order without another call to sort.
    setDynamicSortFilter(true);
    // There is no source model yet; the proxy remembers this column and order and applies them
    // once setSourceModel is called.
    sort(plCzas, Qt::AscendingOrder);
}

void TFiltrHistorii::UstawWarunek(const TWarunekFiltru &AWarunek)
{
    FWarunek = AWarunek;
    // Must come after the assignment, because it makes the proxy run filterAcceptsRow again, which
    // reads FWarunek.
    invalidateFilter();
}

bool TFiltrHistorii::filterAcceptsRow(int AWiersz, const QModelIndex &ARodzic) const
{
    if (!Filtruje())
        return true;
    // Reads the raw code, since the display role of this field gives the event description. While
    // a filter is active, a row without a type is rejected; with no filter it is shown.
    const QVariant V = sourceModel()->index(AWiersz, plTypWpisu, ARodzic).data(RolaWartosci);
    return !V.isNull() && FWarunek.Przepuszcza(V.toInt());
}

bool TFiltrHistorii::lessThan(const QModelIndex &ALewy, const QModelIndex &APrawy) const
{
    // Compares the stored date-times instead of their display text, whose order would depend on
    // the locale's date format.
    return ALewy.data(RolaWartosci).toDateTime() < APrawy.data(RolaWartosci).toDateTime();
}

// Fills ten fixed slots of two characters, so texts of different rows line up. Bit 9 decides the
// first slot and bits 0 to 8 the numbers 1 to 9: 0x205 gives "C 1 _ 3 _ _ _ _ _ _ ", including the
// trailing space.
QString TekstWyjscAux(quint32 AWartosc)
{
    QString S = (AWartosc & 0x200) ? QStringLiteral("C ") : QStringLiteral("_ ");
    for (int b = 0; b < 9; ++b)
        S += (AWartosc & (1u << b)) ? QString::number(b + 1) + QLatin1Char(' ') : QStringLiteral("_ ");
    return S;
}

// The low 15 bits count minutes and bit 15 only adds the star: 307 gives "5h 07m " and 307 with
// bit 15 set gives "5h 07m*". When the low bits are all ones the count is replaced by the limit
// text and the star is dropped.
QString TekstCzasuOd(quint16 ACzasOd)
{
    const int m = ACzasOd & 0x7FFF;
    if (m == 0x7FFF)
        return QStringLiteral(">540h");
    const QChar Znacznik = (ACzasOd & 0x8000) ? QLatin1Char('*') : QLatin1Char(' ');
    return QString::asprintf("%dh %.2dm", m / 60, m % 60) + Znacznik;
}

// The positions here must stay in step with the order in which OdbudujFiltry appends its items;
// inserting an item in one place alone would make later items select the wrong codes. Position 0
// and positions outside the list return an empty condition, which means no filtering.
TWarunekFiltru WarunekFiltru(quint8 ARodzina, int i)
{
    TWarunekFiltru W;
    // The expression decides whether a filter is active and the ranges decide what passes, so each
    // helper sets both. Rowne and Zakres overwrite the condition.
    auto Rowne = [&W](int c) {
        W.Wyrazenie = QStringLiteral("TypWpisu = %1").arg(c);
        W.Zakresy = {{c, c}};
    };
    auto Zakres = [&W](int a, int b) {
        W.Wyrazenie = QStringLiteral("TypWpisu >= %1 and TypWpisu <= %2").arg(a).arg(b);
        W.Zakresy = {{a, b}};
    };
    // Extends an existing condition, so it has to follow Rowne; called first, it would leave an
    // expression starting with "or".
    auto Lub = [&W](int c) {
        W.Wyrazenie += QStringLiteral(" or TypWpisu = %1").arg(c);
        W.Zakresy.append({c, c});
    };
    // GARNET items 18 to 24 stand for codes 70 to 76, hence the offset of 52.
    if (ARodzina == Rodzina::GARNET) {
        if (i >= 1 && i <= 13)
            Rowne(i);
        else if (i == 14)
            Zakres(50, 51);
        else if (i == 15)
            Rowne(60);
        else if (i == 16)
            Zakres(61, 64);
        else if (i == 17)
            Rowne(65);
        else if (i >= 18 && i <= 24)
            Rowne(i + 52);
        return W;
    }
    if (i >= 1 && i <= 21) {
        // Codes 7 and 13 have no item of their own, so the offset grows after each gap: item 6 is
        // code 6, item 7 is code 8, item 11 is code 12 and item 12 is code 14.
        const int c = i <= 6 ? i : (i <= 11 ? i + 1 : i + 2);
        Rowne(c);
        // These items also cover the code 30 higher. Item 8 is code 9, so it passes types 9 and
        // 39.
        if (c == 2 || c == 6 || c == 9)
            Lub(c + 30);
    } else if (i == 22) {
        Zakres(50, 54);
    } else if (i == 23) {
        Rowne(60);
    } else if (i == 24) {
        Zakres(61, 64);
    } else if (i == 25) {
        Rowne(65);
    } else if (i >= 26 && i <= 40) {
        // Items 26 to 40 are codes 70 to 84. Item 28 is code 72 and takes 102 as well, again 30
        // higher.
        Rowne(i + 44);
        if (i == 28)
            Lub(102);
    }
    return W;
}

// The tables and the proxy are children of this object and are deleted with it. Only fields and
// text callbacks are set up here; captions and family-dependent visibility wait for UstawTabeleLCD
// and UstawTabelePS.
TTabeleHistorii::TTabeleHistorii(QObject *AParent)
    : QObject(AParent),
      FHistoriaLCD(new TTabelaRej(QStringLiteral("MtHistoriaLCD"), this)),
      FHistoriaPS(new TTabelaRej(QStringLiteral("MtHistoriaPS"), this)),
      FWykresy(new TTabelaRej(QStringLiteral("MtWykresy"), this)),
      FFiltr(new TFiltrHistorii(this))
{
    UtworzPolaLCD(FHistoriaLCD, false);
    UtworzPolaLCD(FWykresy, true);
    UtworzPolaPS();
    FFiltr->setSourceModel(FHistoriaLCD);
}

// Gives the event and registration tables the same field layout, which lets WierszGARNET and
// WierszEMBER fill rows of either one.
void TTabeleHistorii::UtworzPolaLCD(TTabelaRej *T, bool AWykresy)
{
    struct Opis { const char *Nazwa; TTypPola Typ; const char *Format; };
    // The order must match TPoleLCD, because rows are filled and read by those indexes. The array
    // size catches an extra entry, but not a missing or swapped one.
    static const Opis Pola[plIlosc] = {
        {"Czas", TTypPola::Czas, ""},          {"TypWpisu", TTypPola::Slowo, ""},
        {"WeAC", TTypPola::Logiczne, ""},      {"WeLB", TTypPola::Logiczne, ""},
        {"WeEXTi", TTypPola::Logiczne, ""},    {"WyEPS", TTypPola::Logiczne, ""},
        {"WyPSU", TTypPola::Logiczne, ""},     {"WyAPS", TTypPola::Logiczne, ""},
        {"WyEXTo", TTypPola::Logiczne, ""},    {"WyALARM", TTypPola::Logiczne, ""},
        {"BladAlarm", TTypPola::Liczba32, ""}, {"Uac", TTypPola::Rzeczywiste, ""},
        {"UacMin", TTypPola::Rzeczywiste, ""}, {"UacMax", TTypPola::Rzeczywiste, ""},
        {"Uaux1Sr", TTypPola::Rzeczywiste, ""}, {"Uaux1", TTypPola::Rzeczywiste, "0.0"},
        {"Uaux1Min", TTypPola::Rzeczywiste, "0.0"}, {"Uaux1Max", TTypPola::Rzeczywiste, "0.0"},
        {"Uaux2", TTypPola::Rzeczywiste, "0.0"}, {"Uaux2Min", TTypPola::Rzeczywiste, "0.0"},
        {"Uaux2Max", TTypPola::Rzeczywiste, "0.0"}, {"IauxSr", TTypPola::Rzeczywiste, ""},
        {"Iaux", TTypPola::Rzeczywiste, "0.0"}, {"IauxMin", TTypPola::Rzeczywiste, "0.0"},
        {"IauxMax", TTypPola::Rzeczywiste, "0.0"}, {"Uaku", TTypPola::Rzeczywiste, "0.0"},
        {"UakuMin", TTypPola::Rzeczywiste, "0.0"}, {"UakuMax", TTypPola::Rzeczywiste, "0.0"},
        {"Taku", TTypPola::Rzeczywiste, ""},   {"TakuMin", TTypPola::Rzeczywiste, ""},
        {"TakuMax", TTypPola::Rzeczywiste, ""}, {"Raku", TTypPola::Rzeczywiste, "0.00"},
        {"Ucnv", TTypPola::Rzeczywiste, "0.0"},
    };
    for (int i = 0; i < plIlosc; ++i) {
        TPoleTabeli P;
        P.Nazwa = QString::fromLatin1(Pola[i].Nazwa);
        P.Typ = Pola[i].Typ;
        P.Format = QString::fromLatin1(Pola[i].Format);
        // In the registration table the averages keep one decimal, so 12 reads 12.0; in the event
        // table the empty format gives the shortest form, 12.
        if (AWykresy && (i == plUaux1Sr || i == plIauxSr))
            P.Format = QStringLiteral("0.0");
        T->DodajPole(P);
    }
    // The translation is looked up each time a text is drawn, so these callbacks need no
    // reinstalling after a language change.
    auto Wejscie = [](const QVariant &v, int) { return v.toBool() ? tr("zał.") : tr("wył."); };
    auto Wyjscie = [](const QVariant &v, int) { return v.toBool() ? tr("zwarte") : tr("otwarte"); };
    for (int i : {plWeAC, plWeLB, plWeEXTi})
        T->UstawTekst(i, Wejscie);
    for (int i : {plWyEPS, plWyPSU, plWyAPS, plWyEXTo, plWyALARM})
        T->UstawTekst(i, Wyjscie);
    // Event rows show a description, and the -1 says there is no supply row to take output flags
    // from. Registration rows show the bare number.
    if (!AWykresy)
        T->UstawTekst(plTypWpisu, [this](const QVariant &v, int) { return TekstZdarzenia(quint8(v.toUInt()), -1); });
    else
        T->UstawTekst(plTypWpisu, [](const QVariant &v, int) { return QString::number(v.toUInt()); });
}

// Sets no formats: the meaning of the three measured fields depends on the family, so their
// callbacks choose the form from FTypHistPS when the text is drawn.
void TTabeleHistorii::UtworzPolaPS()
{
    struct Opis { const char *Nazwa; TTypPola Typ; };
    static const Opis Pola[ppIlosc] = {
        {"CzasOd", TTypPola::Slowo}, {"Kod", TTypPola::Slowo}, {"BladAlarm", TTypPola::Liczba32},
        {"Uaux1", TTypPola::Rzeczywiste}, {"Uaux2", TTypPola::Rzeczywiste}, {"Iaux", TTypPola::Rzeczywiste},
    };
    for (const Opis &O : Pola) {
        TPoleTabeli P;
        P.Nazwa = QString::fromLatin1(O.Nazwa);
        P.Typ = O.Typ;
        FHistoriaPS->DodajPole(P);
    }
    FHistoriaPS->UstawTekst(ppCzasOd, [](const QVariant &v, int) { return TekstCzasuOd(quint16(v.toUInt())); });
    FHistoriaPS->UstawTekst(ppKod, [this](const QVariant &v, int w) { return TekstZdarzenia(quint8(v.toUInt()), w); });
    auto Ulamek = [](double v, int n) { return LiczbyTabel().toString(v, 'f', n); };
    // Turns the special results of PradKod into text. Its -1.0 becomes "---", and the 1.0 of code
    // 126 becomes ">" followed by 0.450, the highest value an ordinary code (125) can give.
    auto Prad = [Ulamek](double v) {
        if (v < 0)
            return QStringLiteral("---");
        if (v > 0.5)
            return QLatin1Char('>') + Ulamek(0.45, 3);
        return Ulamek(v, 3);
    };
    FHistoriaPS->UstawTekst(ppUaux1, [this, Ulamek](const QVariant &v, int) {
        return Ulamek(v.toDouble(), FTypHistPS == Rodzina::QUILL ? 0 : 1);
    });
    FHistoriaPS->UstawTekst(ppUaux2, [this, Ulamek, Prad](const QVariant &v, int) {
        return FTypHistPS == Rodzina::QUILL ? Prad(v.toDouble()) : Ulamek(v.toDouble(), 1);
    });
    FHistoriaPS->UstawTekst(ppIaux, [this, Ulamek, Prad](const QVariant &v, int) {
        const double d = v.toDouble();
        if (FTypHistPS == Rodzina::QUILL)
            return Prad(d);
        if (FTypHistPS == Rodzina::BRISK) {
            // The limits themselves are still shown as numbers: 80 reads 80 and 81 reads ">80",
            // while -20 reads -20 and -21 reads "<-20".
            const int t = int(std::lround(d));
            if (t > 80)
                return QStringLiteral(">80");
            if (t < -20)
                return QStringLiteral("<-20");
            return QString::number(t);
        }
        return Ulamek(d, 1);
    });
}

// The answer follows the active tab and view, not the table whose text is being made. A caller
// that wants event texts of a particular table has to select the matching view first.
quint8 TTabeleHistorii::RodzinaWidoku() const
{
    if (!FZakladkaHistoria)
        return FTypWykres;
    return FWidokLCD ? FTypHistLCD : FTypHistPS;
}

// Starts from the family's description of the code and then adapts the AUX wording to the supply
// version and, for a supply row, to its output flags. Pass -1 as the row when there is none.
QString TTabeleHistorii::TekstZdarzenia(quint8 AKod, int AWierszPS) const
{
    const quint8 Rodz = RodzinaWidoku();
    QString S = OpisZdarzenia(Rodz, AKod);
    if (Rodz == FTypHistPS && (FWersjaPSHistPS & 0x2000))
        S = ZamienPierwsze(S, QStringLiteral("AUX2"), QStringLiteral("AUX"));
    // The QUILL output flags belong to the supply-side entry whose text this is.
    if (KodRodziny(FWersjaPSHistPS) == 2 && AWierszPS >= 0) {
        // The shift drops the low flag byte and lines the rest up with TekstWyjscAux.
        // DodajHistoriePsEMBER put two extra flags in bits 16 and 17, which land in bits 8 and 9:
        // 0x20500 becomes 0x205, so "C", 1 and 3 are shown.
        const quint32 Flagi = FHistoriaPS->Wartosc(AWierszPS, ppBladAlarm).toUInt() >> 8;
        if (AKod == 55)
            S += QStringLiteral(" AUX: ") + TekstWyjscAux(Flagi);
        else if (AKod == 2)
            S = ZamienPierwsze(S, QStringLiteral("AUX"), QStringLiteral("AUX: ") + TekstWyjscAux(Flagi));
    }
    return S;
}

void TTabeleHistorii::UstawWidokLCD(bool ALCD)
{
    if (FWidokLCD == ALCD)
        return;
    // Stored before the signal, so that a receiver redrawing event texts already gets the family
    // of the new view.
    FWidokLCD = ALCD;
    emit WidokZmieniony(ALCD);
}

// Appends the items in the order WarunekFiltru numbers them, with the "all" item at 0. Families
// other than GARNET share the EMBER list and its descriptions.
void TTabeleHistorii::OdbudujFiltry()
{
    FFiltry.clear();
    FFiltry << tr("*wszystkie*");
    const bool G = FTypHistLCD == Rodzina::GARNET;
    FFiltryGarnet = G;
    const quint8 Rodz = G ? Rodzina::GARNET : Rodzina::EMBER;
    auto Tekst = [&](int c) {
        QString S = OpisZdarzenia(Rodz, quint8(c));
        if (!G)
            S = ZamienPierwsze(S, QStringLiteral("AUX1"), QStringLiteral("AUX1/AUX2"));
        return S;
    };
    auto Kody = [&](int a, int b) {
        for (int c = a; c <= b; ++c)
            FFiltry << Tekst(c);
    };
    if (G) {
        Kody(1, 13);
        // One item stands for a range of codes, so the description of its first code is relabelled
        // with the whole range.
        FFiltry << ZamienPierwsze(Tekst(50), QStringLiteral("F50"), QStringLiteral("F50..F51"));
    } else {
        // Codes 7 and 13 are left out, which is why WarunekFiltru shifts its item numbers.
        Kody(1, 6);
        Kody(8, 12);
        Kody(14, 23);
        FFiltry << ZamienPierwsze(Tekst(50), QStringLiteral("F50"), QStringLiteral("F50..F54"));
    }
    FFiltry << Tekst(60);
    FFiltry << ZamienPierwsze(Tekst(61), QStringLiteral("F61"), QStringLiteral("F61..F64"));
    FFiltry << Tekst(65);
    if (G)
        Kody(70, 76);
    else
        Kody(70, 84);
    // An index into the old list could mean another code in the new one, so the selection goes
    // back to "all". This comes last because it emits FiltryZmienione, and listeners must find the
    // list complete.
    CBxFiltrChange(0);
}

// Index 0 or a negative one removes the filter. The index is translated for the current
// FTypHistLCD, so the list must have been built for that family. The signal follows once both the
// index and the proxy are up to date.
void TTabeleHistorii::CBxFiltrChange(int AIdx)
{
    FFiltrIndeks = AIdx;
    FFiltr->UstawWarunek(AIdx > 0 ? WarunekFiltru(FTypHistLCD, AIdx) : TWarunekFiltru{});
    emit FiltryZmienione();
}

// Needs FTypHistLCD and FWersjaLCDHistLCD set beforehand. It can be called again for other data,
// as both family branches set the visibility of the fields they differ in.
void TTabeleHistorii::UstawTabeleLCD()
{
    TTabelaRej *T = FHistoriaLCD;
    for (int i : {plBladAlarm, plUacMin, plUacMax, plUaux1Min, plUaux1Max, plUaux2Min, plUaux2Max, plIauxMin,
                  plIauxMax, plUakuMin, plUakuMax, plTakuMin, plTakuMax, plUcnv})
        T->UstawWidoczne(i, false);
    const bool G = FTypHistLCD == Rodzina::GARNET;
    if (G) {
        for (int i : {plWyEXTo, plWyALARM, plUac, plUaux2, plTaku, plRaku})
            T->UstawWidoczne(i, false);
        // WierszGARNET stores the same number in both fields of each pair, so the version only
        // picks which one is seen: from 15 up the one with a fixed decimal, below 15 the average
        // with the shortest form.
        const bool Nowy = FWersjaLCDHistLCD >= 15;
        T->UstawWidoczne(plUaux1, Nowy);
        T->UstawWidoczne(plIaux, Nowy);
        T->UstawWidoczne(plUaux1Sr, !Nowy);
        T->UstawWidoczne(plIauxSr, !Nowy);
    } else {
        for (int i : {plWyEXTo, plWyALARM, plUac, plUaux1, plUaux2, plIaux, plTaku, plRaku})
            T->UstawWidoczne(i, true);
        T->UstawWidoczne(plUaux1Sr, false);
        T->UstawWidoczne(plIauxSr, false);
    }
    // The list belongs to the family of the shown data: a length rule would keep GARNET's 25
    // items for an EMBER set (item 7 reading F07 while filtering code 8).
    if (FFiltry.isEmpty() || FFiltryGarnet != G)
        OdbudujFiltry();

    // Ordered by TPoleLCD like the field definitions, and rebuilt on each call so that the
    // captions follow the active language.
    const QString Naglowki[plIlosc] = {
        tr("Data i czas"), OpisZdarzeniaTytulZdarzenia(), QStringLiteral("AC"), QStringLiteral("LB"),
        QStringLiteral("EXTi"), QStringLiteral("EPS"), QStringLiteral("PSU"), QStringLiteral("APS"),
        QStringLiteral("EXTo"), QStringLiteral("ALARM"), tr("Flagi awarii"), QStringLiteral("Uac"),
        tr("Uac (min)"), tr("Uac (max)"), tr("Uaux (śr.)"), QStringLiteral("Uaux1"), tr("Uaux1 (min)"),
        tr("Uaux1 (max)"), QStringLiteral("Uaux2"), tr("Uaux2 (min)"), tr("Uaux2 (max)"), tr("Iaux (śr.)"),
        QStringLiteral("Iaux"), tr("Iaux (min)"), tr("Iaux (max)"), QStringLiteral("Ubat"), tr("Ubat (min)"),
        tr("Ubat (max)"), QStringLiteral("Tbat"), tr("Tbat (min)"), tr("Tbat (max)"), QStringLiteral("Rbat"),
        QStringLiteral("Ucnv"),
    };
    const bool EMBERa = FTypHistLCD == Rodzina::EMBERa;
    for (int i = 0; i < plIlosc; ++i) {
        QString N = Naglowki[i];
        // For EMBERa the event rows hold a temperature in this field, see WierszEMBER, so both its
        // caption and its format change.
        if (EMBERa)
            N.replace(QStringLiteral("Ucnv"), QStringLiteral("Tpsu"));
        if (G) {
            N.replace(QStringLiteral("Uaux1"), QStringLiteral("Uaux"));
        } else if (N.contains(QStringLiteral("Uaux")) && !N.contains(QStringLiteral("Uaux1"))
                   && !N.contains(QStringLiteral("Uaux2"))) {
            // Turns the caption of the average into one for Uaux1. The tests above exclude
            // captions that already carry a number; without them Uaux1 would become Uaux11.
            N.replace(QStringLiteral("Uaux"), QStringLiteral("Uaux1"));
        }
        T->UstawNaglowek(i, N);
    }
    T->UstawFormat(plUcnv, EMBERa ? QStringLiteral("0") : QStringLiteral("0.0"));
    // The registration table keeps the plain captions (its Ucnv is always a voltage).
    for (int i = 0; i < plIlosc; ++i)
        FWykresy->UstawNaglowek(i, Naglowki[i]);
    FWykresy->UstawWidoczne(plBladAlarm, false);
}

// Depends on FTypHistPS and FWersjaPSHistPS, which must be set first. The same three measured
// fields carry different quantities per family, so captions and visibility are chosen here to
// match what the row builders stored.
void TTabeleHistorii::UstawTabelePS()
{
    TTabelaRej *T = FHistoriaPS;
    const bool Bit13 = FWersjaPSHistPS & 0x2000;
    // Hidden but still filled, because TekstZdarzenia reads the QUILL output flags from it.
    T->UstawWidoczne(ppBladAlarm, false);
    if (FTypHistPS == Rodzina::GARNET) {
        T->UstawWidoczne(ppUaux1, true);
        T->UstawWidoczne(ppUaux2, false);
    } else {
        T->UstawWidoczne(ppUaux1, !Bit13);
        T->UstawWidoczne(ppUaux2, true);
    }
    QString U1 = QStringLiteral("Uaux"), U2 = QStringLiteral("Uaux2"), I = QStringLiteral("Iaux");
    switch (FTypHistPS) {
    case Rodzina::EMBER:
    case Rodzina::EMBERa:
        U1 = QStringLiteral("Uaux1");
        // With bit 13 set the first voltage is hidden, so the second is the only one shown and
        // loses its number.
        U2 = Bit13 ? QStringLiteral("Uaux") : QStringLiteral("Uaux2");
        break;
    case Rodzina::QUILL:
        U1 = QStringLiteral("Ibat");
        U2 = QStringLiteral("Rbat1");
        I = QStringLiteral("Rbat2");
        break;
    case Rodzina::TAVOR:
        U1 = QStringLiteral("Uout");
        U2 = QStringLiteral("Uaux");
        break;
    case Rodzina::BRISK:
        U2 = QStringLiteral("Ubat");
        I = QStringLiteral("Tbat");
        break;
    default:
        break;
    }
    T->UstawNaglowek(ppCzasOd, tr("Czas od zdarzenia"));
    T->UstawNaglowek(ppKod, OpisZdarzeniaTytulAwarii());
    T->UstawNaglowek(ppBladAlarm, tr("Flagi awarii"));
    T->UstawNaglowek(ppUaux1, U1);
    T->UstawNaglowek(ppUaux2, U2);
    T->UstawNaglowek(ppIaux, I);
}

// Emptying the list forces UstawTabeleLCD to rebuild it in the new language. That rebuild resets
// the selection to 0, so the index is saved first and restored afterwards; an index that no longer
// fits, or -1, becomes 0.
void TTabeleHistorii::ZmianaJezyka()
{
    const int Indeks = FFiltrIndeks;
    FFiltry.clear();
    UstawTabeleLCD();
    CBxFiltrChange(Indeks >= 0 && Indeks < FFiltry.size() ? Indeks : 0);
    UstawTabelePS();
}

void TTabeleHistorii::DodajHistorieLcdGARNET(const TRej &ARej, qint32 AKorekta)
{
    const TRejestracja R = TRejestracja::Czytaj(ARej);
    TWiersz W = FHistoriaLCD->NowyWiersz();
    W[plCzas] = SekundyNaCzas(R.Sekunda, AKorekta);
    W[plTypWpisu] = uint(R.TypWpisu);
    // Types from 60 up keep only time and type. Their other fields stay null and so show as empty
    // cells instead of zeros.
    if (R.TypWpisu < 60)
        WierszGARNET(W, R);
    FHistoriaLCD->Dodaj(W);
}

// The same fields in event and registration rows, the values as the record gives them.
void TTabeleHistorii::WierszGARNET(TWiersz &W, const TRejestracja &R) const
{
    W[plWeAC] = R.WeAC();
    W[plWeLB] = R.WeLB();
    W[plWeEXTi] = R.WeEXTi();
    W[plWyEPS] = R.WyEPS();
    W[plWyPSU] = R.WyPSU();
    W[plWyAPS] = R.WyAPS();
    W[plBladAlarm] = uint(R.BladAlarm);
    // Filled twice because UstawTabeleLCD shows one field or the other depending on the panel
    // version. The conversion truncates: a raw 1379 gives 13.7, not 13.8.
    W[plUaux1] = W[plUaux1Sr] = WartoscGARNET(R.UauxSr);
    W[plUaux1Min] = WartoscGARNET(R.UauxMin);
    W[plUaux1Max] = WartoscGARNET(R.UauxMax);
    W[plIaux] = W[plIauxSr] = WartoscGARNET(R.IauxSr);
    W[plIauxMin] = WartoscGARNET(R.IauxMin);
    W[plIauxMax] = WartoscGARNET(R.IauxMax);
    W[plUcnv] = WartoscGARNET(R.Ucnv);
    W[plUaku] = WartoscGARNET(R.Uaku);
}

// Serves two kinds of rows. With AWykres set, values stay unrounded, Uaux2 is stored whatever the
// version, Ucnv is a voltage and the two average fields are filled; without it, AWersjaPS decides
// about Uaux2 and Ucnv.
void TTabeleHistorii::WierszEMBER(TWiersz &W, const TRejestracjaPP &R, quint16 APrad, quint16 AWersjaPS,
                                  bool AWykres) const
{
    W[plWeAC] = R.WeAC();
    W[plWeLB] = R.WeLB();
    W[plWeEXTi] = R.WeEXTi();
    W[plWyEPS] = R.WyEPS();
    W[plWyPSU] = R.WyPSU();
    W[plWyAPS] = R.WyAPS();
    W[plWyEXTo] = R.WyEXTo();
    W[plWyALARM] = R.WyALARM();
    W[plBladAlarm] = uint(R.BladAlarm);
    // Code 255 means no value and leaves the cell empty. The rating is 0 so that AC readings are
    // not doubled: code 150 gives 230.
    auto Ac = [](quint8 c) { return c == 255 ? QVariant() : QVariant(double(NapiecieKod(c, 0))); };
    W[plUac] = Ac(R.UacSr);
    W[plUacMin] = Ac(R.UacMin);
    W[plUacMax] = Ac(R.UacMax);
    // Registration rows take the values as they come; event rows are rounded.
    auto Dc = [&](quint8 c) { return AWykres ? NapiecieKod(c, APrad) / 10.0 : V(c, APrad); };
    auto Dziesiate = [&](quint8 b) { return AWykres ? b / 10.0 : Zaokraglij(b / 10.0, 1); };
    W[plUaux1] = Dc(R.Uaux1Sr);
    W[plUaux1Min] = Dc(R.Uaux1Min);
    W[plUaux1Max] = Dc(R.Uaux1Max);
    // In event rows bit 13 leaves the Uaux2 fields null, although the record is decoded with them.
    if (AWykres || !(AWersjaPS & 0x2000)) {
        W[plUaux2] = Dc(R.Uaux2Sr);
        W[plUaux2Min] = Dc(R.Uaux2Min);
        W[plUaux2Max] = Dc(R.Uaux2Max);
    }
    W[plIaux] = Dziesiate(R.IauxSr);
    W[plIauxMin] = Dziesiate(R.IauxMin);
    W[plIauxMax] = Dziesiate(R.IauxMax);
    W[plUaku] = Dc(R.UakuSr);
    W[plUakuMin] = Dc(R.UakuMin);
    W[plUakuMax] = Dc(R.UakuMax);
    // Temperatures are stored with an offset of 100 to allow negative ones: 125 is 25 and 90 is
    // -10.
    W[plTaku] = double(R.TakuSr) - 100;
    W[plTakuMin] = double(R.TakuMin) - 100;
    W[plTakuMax] = double(R.TakuMax) - 100;
    if (R.Raku != 255)
        W[plRaku] = AWykres ? R.Raku / 100.0 : Zaokraglij(R.Raku / 100.0, 2);
    if (!AWykres && KodRodziny(AWersjaPS) == 3)
        W[plUcnv] = double(R.Ucnv) - 100; // EMBERa: the supply's temperature
    else
        W[plUcnv] = Dc(R.Ucnv);
    // Copies fields set above, so it has to stay after them.
    if (AWykres) {
        W[plUaux1Sr] = W[plUaux1];
        W[plIauxSr] = W[plIaux];
    }
}

void TTabeleHistorii::DodajHistorieLcdEMBER(const TRej &ARej, qint32 AKorekta, quint16 APrad, quint16 AWersjaPS)
{
    const TRejestracjaPP R = TRejestracjaPP::Czytaj(ARej);
    TWiersz W = FHistoriaLCD->NowyWiersz();
    W[plCzas] = SekundyNaCzas(R.Sekunda, AKorekta);
    W[plTypWpisu] = uint(R.TypWpisu);
    // Only types 60 to 69 are stored without measurements. Unlike in GARNET records, types from 70
    // up carry them.
    if (R.TypWpisu < 60 || R.TypWpisu > 69)
        WierszEMBER(W, R, APrad, AWersjaPS, false);
    FHistoriaLCD->Dodaj(W);
}

void TTabeleHistorii::DodajHistoriePsGARNET(const TRej &ARej)
{
    const TRejPs R = TRejPs::Czytaj(ARej);
    // A record with code 0 is treated as empty and adds no row.
    if (R.Kod == 0)
        return;
    TWiersz W = FHistoriaPS->NowyWiersz();
    W[ppCzasOd] = uint(R.CzasOd);
    W[ppBladAlarm] = uint(R.BladAlarm);
    W[ppUaux1] = R.Uaux / 10.0;
    W[ppIaux] = R.Iaux / 10.0;
    W[ppKod] = uint(R.Kod);
    FHistoriaPS->Dodaj(W);
}

void TTabeleHistorii::DodajHistoriePsEMBER(const TRej &ARej, quint16 AWersjaPS, quint16 APrad)
{
    const TRejPsPP R = TRejPsPP::Czytaj(ARej);
    if (R.Kod == 0)
        return;
    TWiersz W = FHistoriaPS->NowyWiersz();
    W[ppCzasOd] = uint(R.CzasOd);
    const int Kod = KodRodziny(AWersjaPS);
    if (Kod == 2) { // QUILL
        // The top bits of two current bytes are flags, not part of the value. They are packed
        // above the record's own flags, in bits 16 and 17, where TekstZdarzenia finds them; the
        // masks below keep just the 7-bit current code.
        W[ppBladAlarm] = uint(R.BladAlarm) | (uint(R.Uaux2 >> 7) << 16) | (uint(R.Iaux >> 7) << 17);
        W[ppUaux1] = double(R.Uaux1);
        W[ppUaux2] = PradKod(R.Uaux2 & 0x7F);
        W[ppIaux] = PradKod(R.Iaux & 0x7F);
    } else {
        W[ppBladAlarm] = uint(R.BladAlarm);
        W[ppUaux1] = V(R.Uaux1, APrad);
        // Bit 13 of the version doubles this voltage even when the rating does not, by setting the
        // rating's bit 15: code 58 gives 27.6 instead of 13.8.
        W[ppUaux2] = V(R.Uaux2, (AWersjaPS & 0x2000) ? quint16(APrad | 0x8000) : APrad);
        if (Kod == 5) // BRISK: a signed temperature
            W[ppIaux] = double(qint8(R.Iaux));
        else
            W[ppIaux] = R.Iaux / 10.0;
    }
    W[ppKod] = uint(R.Kod);
    FHistoriaPS->Dodaj(W);
}

// Stores the measurements whatever the type, without the limit at 60 that applies to event rows.
void TTabeleHistorii::DodajWierszWykresuGARNET(const TRej &ARej, qint32 AKorekta)
{
    const TRejestracja R = TRejestracja::Czytaj(ARej);
    TWiersz W = FWykresy->NowyWiersz();
    W[plCzas] = SekundyNaCzas(R.Sekunda, AKorekta);
    W[plTypWpisu] = uint(R.TypWpisu);
    WierszGARNET(W, R);
    FWykresy->Dodaj(W);
}

void TTabeleHistorii::DodajWierszWykresuEMBER(const TRej &ARej, qint32 AKorekta, quint16 APrad)
{
    const TRejestracjaPP R = TRejestracjaPP::Czytaj(ARej);
    TWiersz W = FWykresy->NowyWiersz();
    W[plCzas] = SekundyNaCzas(R.Sekunda, AKorekta);
    W[plTypWpisu] = uint(R.TypWpisu);
    // The version argument is 0 because a registration row ignores it: with the last argument
    // true, Uaux2 and Ucnv are stored as voltages for any family.
    WierszEMBER(W, R, APrad, 0, true);
    FWykresy->Dodaj(W);
}
