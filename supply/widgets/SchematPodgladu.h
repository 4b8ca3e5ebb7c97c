#pragma once
// The "Podgląd" tab's drawing area: the background panel that centres the general-purpose
// (PanelPodglad) or the fire-protection (PanelPodgladPP) schematic and paints it from the
// TSchemat model. All coordinates are device-independent, so it stays sharp at any
// device pixel ratio.
//
// Use from the supply window: on a new identification word Uloz(preview); at every displayed
// reply the value texts (UstawTekst on the value boxes ePlUaku…, eLbTyp…), WlaczEtykietyWartosci,
// PokazAkumulator/UstawTestAku through Model(), then PokazWyjscia(preview); once a second
// RenderujStan(preview) and four ticks later FazaMrugania(preview); on stale data
// PokazNieaktualne(first tick). Commands come back as the three signals.
#include "Schemat.h"

#include <QWidget>

#include <array>

class QPushButton;
class TSchematPodgladu;

// One of the two drawings.
class TPanelSchematu : public QWidget
{
    Q_OBJECT

public:
    TPanelSchematu(TSchematPodgladu *ATlo, TElement ASchemat);
    TElement Schemat() const { return FSchemat; }
    // Geometry, visibility and buttons from the model; ARysuj: redrawn too (the model changed).
    void Synchronizuj(bool ARysuj = true);
    QPushButton *Przycisk(TElement AE) const;

protected:
    void paintEvent(QPaintEvent *AEvent) override;

private:
    void Rysuj(class QPainter &APainter, TElement AE, QPoint AOffset) const;
    void RysujTekst(QPainter &APainter, const TElementSchematu &AE, const QRect &AR) const;
    void RysujObraz(QPainter &APainter, const TElementSchematu &AE, const QRect &AR) const;

    TSchematPodgladu *FTlo;
    TElement FSchemat;
    QVector<std::pair<TElement, QPushButton *>> FPrzyciski;
};

class TSchematPodgladu : public QWidget
{
    Q_OBJECT

public:
    explicit TSchematPodgladu(QWidget *AParent = nullptr);

    TSchemat &Model() { return FModel; }
    const TSchemat &Model() const { return FModel; }

    // Each call changes the model and repaints; after changing Model() directly call Odswiez().
    void Uloz(const TPodglad &AP);
    void RenderujStan(const TPodglad &AP);
    void FazaMrugania(const TPodglad &AP);
    void PokazWyjscia(const TPodglad &AP);   // by the family: general-purpose or fire-protection
    void PokazNieaktualne(bool AZTekstami);
    void UstawTekst(TElement AE, const QString &ATekst);
    void UstawAktywny(TElement AE, bool AAktywny);
    void Odswiez();

    QPushButton *Przycisk(TElement AE) const;
    TPanelSchematu *Panel(TElement ASchemat) const;
    QSize sizeHint() const override { return QSize(420, 304); }
    QSize minimumSizeHint() const override { return QSize(212, 156); }

    static QColor Kolor(TKolor AKolor);
    static QFont Czcionka(int APunkty, bool APogrubiona = false);

signals:
    void WyjscieKlikniete(int ATag); // output switch buttons: bit 0 EPS, 1 PSU, 2 APS
    void EXToKlikniete();
    void TestAkuKlikniety();

protected:
    void resizeEvent(QResizeEvent *AEvent) override;
    void changeEvent(QEvent *AEvent) override;
    void paintEvent(QPaintEvent *AEvent) override;

private:
    friend class TPanelSchematu;
    void Klikniety(TElement AE);

    TSchemat FModel;
    // The model as last handed to a redraw.
    std::array<TElementSchematu, eLiczbaElementow> FNarysowane{};
    bool FNarysowano = false;
    TPanelSchematu *FPanel = nullptr;
    TPanelSchematu *FPanelPP = nullptr;
};
