#pragma once
// The registration charts without a display: five charts, their twenty series with titles,
// colours, activity and menu items, the points with their gaps, the value ranges, the time
// axes' state, the set-up per family (UstawWykresy) and the info text of a data set.
// The chart widgets show this model and forward the user's zoom, scroll and menu clicks.
#include "Rej.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <array>
#include <limits>

class TPobieracz;
class TTabeleHistorii;

enum TWykres : int { wUdc, wIaux, wUac, wTbat, wRbat, wIloscWykresow };

// Series in chart order: the chart's own index is the series' Tag.
enum TSeriaId : int {
    sUaux1Sr, sUaux1Min, sUaux1Max, sUaux2Sr, sUaux2Min, sUaux2Max, sUakuSr, sUakuMin, sUakuMax, sUcnv,
    sIauxSr, sIauxMin, sIauxMax,
    sUacSr, sUacMin, sUacMax,
    sTakuSr, sTakuMin, sTakuMax,
    sRaku,
    sIloscSerii
};

// Longest distance between two consecutive registration records still drawn as one line.
inline constexpr double KPrzerwaSek = 5 * 60 + 10;

struct TPunktWykresu
{
    double Czas = 0;     // seconds since 1970-01-01, the panel's wall clock taken as UTC
    double Wartosc = 0;
    bool Przerwa = false; // the line is not drawn to this point from the earlier one
};

struct TSeriaWykresu
{
    QString Nazwa;        // SeriaUaux1Sr ...
    QString NazwaMenu;    // PmUaux1Sr ...
    TWykres Wykres = wUdc;
    int Tag = 0;          // index in its chart
    quint32 Kolor = 0;    // 0xRRGGBB
    bool Aktywna = false;
    bool MenuWidoczne = true;
    QString Tytul;        // legend title = menu caption
    QVector<TPunktWykresu> Punkty; // in arrival order (newest first)
    int PopIdx = -1;      // index of the point last added
    double CzasPoprzedni = 0;
};

struct TOsWartosci
{
    double Min = 0, Max = 1, Krok = 0.1;
    int Miejsca = 1;      // decimals of the labels ("0.0" = 1)
};

struct TWykresOpis
{
    QString Nazwa;        // ChartUdc ...
    QString Panel;        // DpWykresUdc ...
    QString Przycisk;     // BtnListaUdc ...
    QString Tytul;        // dock panel caption
    TOsWartosci Os;
    bool PanelWidoczny = true;
    bool PrzyciskWidoczny = true;
};

// One time axis as the synchronisation moves it.
class TOsCzasu
{
public:
    virtual ~TOsCzasu() = default;
    virtual double Min() const = 0;
    virtual double Max() const = 0;
    virtual void SetMin(double AMin) = 0;
    virtual void SetMax(double AMax) = 0;
};

// Copies a range to every axis keeping minimum <= maximum at every step: the maximum first
// when the new minimum is not below the axis's current maximum.
void KopiujZakresCzasu(const QVector<TOsCzasu *> &AOsie, double AMin, double AMax);

// The label of a time tick formatted "hh:mm yyyy-MM-dd": the time alone, or at midnight the
// time over the date.
QString EtykietaCzasu(const QString &AEtykieta);
inline const QString KFormatCzasu = QStringLiteral("hh:mm yyyy-MM-dd");
inline constexpr double KNajmniejszyKrokCzasu = 5 * 60;

// What the info box of a data set says.
struct TOpisDanych
{
    quint8 Rodzina = 0;
    quint16 WersjaPS = 0;
    QString Grupa, Zasilacz;
    quint8 Adres = 0;
    QString AdresTcp;
    quint16 Port = 0;
    quint16 Prad = 0;
};
// Lines end with a carriage return, except the TCP line; the address label is translated.
QString OpisDanych(const TOpisDanych &AOpis);

class TDaneWykresow : public QObject
{
    Q_OBJECT
public:
    explicit TDaneWykresow(TTabeleHistorii *ATabele, QObject *AParent = nullptr);

    TTabeleHistorii *Tabele() const { return FTabele; }
    // Makes the registration download feed these charts: its record handler, set-up, clearing,
    // ranges and the newest record time.
    void PodlaczPobieranie(TPobieracz *APobieracz);
    const TSeriaWykresu &Seria(int AId) const { return FSerie[AId]; }
    const TWykresOpis &Wykres(int AWykres) const { return FWykresy[AWykres]; }
    // Series of one chart in Tag order.
    QVector<int> SerieWykresu(int AWykres) const;
    int SeriaWykresu(int AWykres, int ATag) const; // -1 when none

    quint16 FWersjaLCDWykresy = 0;
    // Newest record time (download only); invalid while unknown.
    QDateTime FCzasOstatni;
    bool CzasAutomatyczny() const { return FCzasAuto; }
    bool SepBugWidoczny() const { return false; }

    // Record handlers: the MtWykresy row, then the points that pass the validity limits.
    void DodajWykresGARNET(const TRej &ARej, qint32 AKorekta);
    void DodajWykresEMBER(const TRej &ARej, qint32 AKorekta, quint16 APrad);
    // Point rule shared by both: the previous point of the series becomes a gap when it is
    // more than 5 min 10 s later than this one.
    void DodajPunkt(int ASeria, double ACzas, double AWartosc);

    // Adapts the table fields, series, menus, buttons and panels to the family of the data.
    void UstawWykresy();
    // Empty every series and forget the last points.
    void WyczyscSerie();
    // Ranges from the rating word: ChartIaux maximum, ChartUdc range.
    void UstawZakres(double AIauxMax, double AUdcMin, double AUdcMax);
    void ZakresZPradu(quint8 ARodzina, quint16 APrad);
    void UstawCzasOstatni(const QDateTime &ACzas);
    void UstawCzasAutomatyczny(bool AAuto);

    // A menu item (or the series behind it) switched.
    void UstawAktywna(int AWykres, int ATag, bool AAktywna);

    // Titles and captions again in the active language.
    void ZmianaJezyka();

    static double Klucz(const QDateTime &ACzas) { return double(ACzas.toMSecsSinceEpoch()) / 1000.0; }

signals:
    // A point was added to a series (APrzerwaPrzed: the line breaks before this point's
    // later neighbour, whose time is AKluczPrzerwy).
    void PunktDodany(int ASeria, double ACzas, double AWartosc, bool APrzerwa, double AKluczPrzerwy);
    void SerieWyczyszczone();
    // Titles, activity, menus, panels, buttons or value ranges changed.
    void UkladZmieniony();
    void OsCzasuZmieniona();

private:
    void Tytuly();

    TTabeleHistorii *FTabele;
    std::array<TSeriaWykresu, sIloscSerii> FSerie;
    std::array<TWykresOpis, wIloscWykresow> FWykresy;
    bool FCzasAuto = true;
};
