/*
 * Shows two history grids, one at a time, with a bar of buttons, progress and a filter box above
 * them. Clicks go to FPobieracz and filter choices to FTabele; their signals come back to rebuild
 * the filter, switch the view or refresh the buttons. Column widths are measured at once when rows
 * arrive, but after a change of captions they are only marked as due and fitted later by
 * DopasujZaplanowane. The constructor makes all widgets before it connects and calls the update
 * methods, as these use the widgets without checking them.
 */
#include "PanelHistorii.h"

#include "Ikony.h"
#include "Pobieranie.h"
#include "TabeleHistorii.h"
#include "StalaSzerokosc.h"
#include "UkladPlynny.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Rows share one height taken from the font, which is what lets PoliczWiersze get the number of
// rows on screen by a division.
QTableView *NowaSiatka(QWidget *ARodzic)
{
    auto *G = new QTableView(ARodzic);
    G->setEditTriggers(QAbstractItemView::NoEditTriggers);
    G->setSelectionBehavior(QAbstractItemView::SelectRows);
    G->setAlternatingRowColors(true);
    G->setSortingEnabled(false);
    G->verticalHeader()->setDefaultSectionSize(G->fontMetrics().height() + 6);
    G->verticalHeader()->setVisible(false);
    G->horizontalHeader()->setHighlightSections(false);
    G->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    G->setWordWrap(false);
    return G;
}

} // namespace

TPanelHistorii::TPanelHistorii(TTabeleHistorii *ATabele, TPobieracz *APobieracz, QWidget *AParent)
    : QWidget(AParent), FTabele(ATabele), FPobieracz(APobieracz)
{
    auto *Pasek = new QHBoxLayout;
    Pasek->setContentsMargins(4, 4, 4, 4);
    auto Przycisk = [this](QStyle::StandardPixmap AIkona) {
        auto *B = new QToolButton(this);
        B->setIcon(IkonaStandardowa(this, AIkona));
        B->setAutoRaise(true);
        B->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        return B;
    };
    FHistoria = Przycisk(QStyle::SP_FileDialogDetailedView);
    FPobierz = Przycisk(QStyle::SP_ArrowDown);
    FPobierzPS = Przycisk(QStyle::SP_ArrowDown);
    FInfo = Przycisk(QStyle::SP_MessageBoxInformation);
    FInfo->setToolButtonStyle(Qt::ToolButtonIconOnly);
    FInfo->setEnabled(false);
    FPanelPostep = new QWidget(this);
    auto *PostepL = new QHBoxLayout(FPanelPostep);
    PostepL->setContentsMargins(8, 0, 8, 0);
    FPostep = new QLabel(QStringLiteral("0%"), FPanelPostep);
    // Room for the longest text from the start, so the widgets after it do not shift as the
    // percentage grows.
    FPostep->setMinimumWidth(FPostep->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 8);
    FPostep->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PostepL->addWidget(FPostep);
    FSepFiltr = new QFrame(this);
    FSepFiltr->setFrameShape(QFrame::VLine);
    FSepFiltr->setFrameShadow(QFrame::Sunken);
    FPanelFiltr = new QWidget(this);
    auto *FiltrL = new QHBoxLayout(FPanelFiltr);
    FiltrL->setContentsMargins(4, 0, 0, 0);
    FFiltrOpis = new QLabel(FPanelFiltr);
    FFiltr = new QComboBox(FPanelFiltr);
    FFiltr->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FFiltr->setMinimumContentsLength(28);
    FiltrL->addWidget(FFiltrOpis);
    FiltrL->addWidget(FFiltr);
    // The buttons wrap onto a second row rather than lose their captions; whoever leads the row
    // (the preview switch) goes in front of them.
    auto *Rzad = new TUkladPlynny;
    Rzad->setContentsMargins(0, 0, 0, 0);
    Rzad->addWidget(FHistoria);
    Rzad->addWidget(FPobierz);
    Rzad->addWidget(FPobierzPS);
    Rzad->addWidget(FPanelPostep);
    Rzad->addWidget(FSepFiltr);
    Rzad->addWidget(FPanelFiltr);
    Rzad->addWidget(FInfo);
    Pasek->addLayout(Rzad, 1);

    FGridLCD = NowaSiatka(this);
    // The rows come from the filter model while captions and visibility are read from
    // MtHistoriaLCD, so both must number the columns alike.
    FGridLCD->setModel(FTabele->FiltrLCD());
    FGridPS = NowaSiatka(this);
    FGridPS->setModel(FTabele->MtHistoriaPS());

    auto *Uklad = new QVBoxLayout(this);
    Uklad->setContentsMargins(0, 0, 0, 0);
    Uklad->setSpacing(0);
    Uklad->addLayout(Pasek);
    Uklad->addWidget(FGridLCD, 1);
    Uklad->addWidget(FGridPS, 1);

    // A re-caption changes many headers one after another: the columns are hidden at once, their
    // widths fitted once afterwards, and only in a grid that is seen (the others when shown).
    FZegarKolumn = new QTimer(this);
    FZegarKolumn->setSingleShot(true);
    // A zero interval fires once control is back in the event loop, and start() on a running timer
    // restarts it, so a burst of caption changes ends in one fitting.
    FZegarKolumn->setInterval(0);
    connect(FZegarKolumn, &QTimer::timeout, this, &TPanelHistorii::DopasujZaplanowane);
    connect(FTabele->MtHistoriaLCD(), &TTabelaRej::UkladZmieniony, this, [this] {
        UkryjKolumny(FGridLCD, FTabele->MtHistoriaLCD());
        FSzerokosciLCD = true;
        FZegarKolumn->start();
    });
    connect(FTabele->MtHistoriaPS(), &TTabelaRej::UkladZmieniony, this, [this] {
        UkryjKolumny(FGridPS, FTabele->MtHistoriaPS());
        FSzerokosciPS = true;
        FZegarKolumn->start();
    });
    connect(FTabele, &TTabeleHistorii::FiltryZmienione, this, &TPanelHistorii::OdbudujFiltr);
    connect(FTabele, &TTabeleHistorii::WidokZmieniony, this, &TPanelHistorii::UstawWidok);
    connect(FFiltr, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Only a choice by the user may pass: the box also signals while OdbudujFiltr refills it,
        // gives -1 when it is emptied, and may report the index that FTabele already has.
        if (!FBudujeFiltr && i >= 0 && i != FTabele->FiltrIndeks())
            FTabele->CBxFiltrChange(i);
    });
    connect(FPobierz, &QToolButton::clicked, FPobieracz, &TPobieracz::BtnPobierzHistorieClick);
    connect(FPobierzPS, &QToolButton::clicked, FPobieracz, &TPobieracz::BtnPobierzHistoriePSClick);
    connect(FHistoria, &QToolButton::clicked, this,
            [this] { FPobieracz->BtnHistoriaClick(KolejkaPusta ? KolejkaPusta() : true); });
    connect(FPobieracz, &TPobieracz::LbHistoriaPostep, FPostep, &QLabel::setText);
    connect(FPobieracz, &TPobieracz::FiltrWlaczony, FFiltr, &QWidget::setEnabled);
    connect(FPobieracz, &TPobieracz::PobierzHistoriePSWlaczony, FPobierzPS, &QWidget::setEnabled);
    connect(FPobieracz, &TPobieracz::PrzyciskiZmienione, this, &TPanelHistorii::Przyciski);
    connect(FPobieracz, &TPobieracz::OdswiezanieTabeli, this, [this](bool AWlaczone) {
        FGridLCD->setUpdatesEnabled(AWlaczone);
        if (AWlaczone)
            FGridLCD->viewport()->update();
    });

    // Column widths follow the first screenful of rows and the finished set.
    auto Dopasuj = [this](QTableView *G, TTabelaRej *T) {
        connect(G->model(), &QAbstractItemModel::rowsInserted, this, [this, G, T] {
            // Measuring on each insertion would slow a long download, so beyond 40 rows the widths
            // stay until the model is reset or the download ends. For the LCD grid the count is
            // that of the filtered rows.
            if (G->model()->rowCount() <= 40)
                UstawKolumny(G, T);
        });
        connect(G->model(), &QAbstractItemModel::modelReset, this, [this, G, T] { UstawKolumny(G, T); });
    };
    Dopasuj(FGridLCD, FTabele->MtHistoriaLCD());
    Dopasuj(FGridPS, FTabele->MtHistoriaPS());
    connect(FPobieracz, &TPobieracz::KoniecPobierania, this, [this] {
        UstawKolumny(FGridLCD, FTabele->MtHistoriaLCD());
        UstawKolumny(FGridPS, FTabele->MtHistoriaPS());
    });
    UstawKolumny(FGridLCD, FTabele->MtHistoriaLCD());
    UstawKolumny(FGridPS, FTabele->MtHistoriaPS());
    OdbudujFiltr();
    UstawWidok(FTabele->WidokLCD());
    Przetlumacz();
    Przyciski();
}

// Touches only the columns whose state differs, which spares the grid a new layout for the rest.
void TPanelHistorii::UkryjKolumny(QTableView *AGrid, TTabelaRej *ATabela)
{
    for (int i = 0; i < ATabela->IloscPol(); ++i)
        if (AGrid->isColumnHidden(i) != !ATabela->Pole(i).Widoczne)
            AGrid->setColumnHidden(i, !ATabela->Pole(i).Widoczne);
}

void TPanelHistorii::DopasujZaplanowane()
{
    // The new texts of the rows in view decide; the full set was measured when it arrived.
    auto Dopasuj = [this](bool &APlan, QTableView *AGrid, TTabelaRej *ATabela) {
        // A hidden grid keeps its mark, and the fitting is made up for when showEvent or
        // UstawWidok calls this method again.
        if (!APlan || !AGrid->isVisible())
            return;
        APlan = false;
        QHeaderView *H = AGrid->horizontalHeader();
        const int Precyzja = H->resizeContentsPrecision();
        // With precision 0 the header measures only the rows in view. The former value must be put
        // back, since the other callers of UstawKolumny count on measuring more rows.
        H->setResizeContentsPrecision(0);
        UstawKolumny(AGrid, ATabela);
        H->setResizeContentsPrecision(Precyzja);
    };
    Dopasuj(FSzerokosciLCD, FGridLCD, FTabele->MtHistoriaLCD());
    Dopasuj(FSzerokosciPS, FGridPS, FTabele->MtHistoriaPS());
}

void TPanelHistorii::showEvent(QShowEvent *AEvent)
{
    QWidget::showEvent(AEvent);
    DopasujZaplanowane();
}

void TPanelHistorii::UstawKolumny(QTableView *AGrid, TTabelaRej *ATabela)
{
    UkryjKolumny(AGrid, ATabela);
    // A fitting made now also settles one that was planned, so the timer does not repeat it.
    if (AGrid == FGridLCD)
        FSzerokosciLCD = false;
    else
        FSzerokosciPS = false;
    AGrid->resizeColumnsToContents();
    const QFontMetrics M = AGrid->horizontalHeader()->fontMetrics();
    for (int i = 0; i < ATabela->IloscPol(); ++i) {
        // The caption with 16 pixels to spare sets the lower limit: a caption of 70 pixels over
        // short values still gets a column of 86.
        const int Min = M.horizontalAdvance(ATabela->Pole(i).Naglowek) + 16;
        if (AGrid->columnWidth(i) < Min)
            AGrid->setColumnWidth(i, Min);
    }
    // The grid has to be checked as well, because plTypWpisu and ppKod are column numbers of two
    // different tables.
    if (AGrid == FGridLCD && AGrid->columnWidth(plTypWpisu) < 260)
        AGrid->setColumnWidth(plTypWpisu, 260);
    if (AGrid == FGridPS && AGrid->columnWidth(ppKod) < 260)
        AGrid->setColumnWidth(ppKod, 260);
}

void TPanelHistorii::OdbudujFiltr()
{
    // Emptying, filling and selecting below all make the box signal a new index; the flag keeps
    // these from reaching CBxFiltrChange as if the user had chosen a filter.
    FBudujeFiltr = true;
    QStringList Obecne;
    for (int i = 0; i < FFiltr->count(); ++i)
        Obecne << FFiltr->itemText(i);
    // When the texts are the same the items stay, and only the selection is brought into line.
    if (Obecne != FTabele->Filtry()) {
        FFiltr->clear();
        FFiltr->addItems(FTabele->Filtry());
    }
    FFiltr->setCurrentIndex(FTabele->FiltrIndeks());
    FBudujeFiltr = false;
}

void TPanelHistorii::UstawWidok(bool ALCD)
{
    if (FObrazHistoria != int(ALCD)) {
        FObrazHistoria = int(ALCD);
        FHistoria->setIcon(IkonaStandardowa(this, ALCD ? QStyle::SP_FileDialogDetailedView : QStyle::SP_DriveHDIcon));
    }
    FGridLCD->setVisible(ALCD);
    FGridPS->setVisible(!ALCD);
    FPanelFiltr->setVisible(ALCD);
    FSepFiltr->setVisible(ALCD);
    FPanelPostep->setVisible(ALCD);
    FPobierz->setVisible(ALCD);
    FPobierzPS->setVisible(!ALCD);
    // The caption of FHistoria comes from WidokLCD() and not from ALCD, so FTabele must have
    // switched before it sends the signal.
    Przetlumacz();
    // Must follow the setVisible calls, as a grid not yet visible would be passed over.
    DopasujZaplanowane();
}

void TPanelHistorii::Przyciski()
{
    const TPrzyciskiPobierania &P = FPobieracz->Przyciski();
    FPobierz->setEnabled(P.PobierzHistorie);
    // A picture is loaded only when it changes: a re-caption leaves it (loading one costs more
    // than the whole re-caption of the panel).
    if (FObrazPobierz != P.ObrazHistorie) {
        FObrazPobierz = P.ObrazHistorie;
        FPobierz->setIcon(IkonaStandardowa(this, P.ObrazHistorie ? QStyle::SP_BrowserStop : QStyle::SP_ArrowDown));
    }
    FPobierz->setText(P.ObrazHistorie ? tr("Zatrzymaj") : tr("Pobierz historię"));
    // Equal minimum and maximum mean that the width is already fixed, so an ordinary change of
    // state skips the work; after a change of language Przetlumacz does it regardless.
    if (FPobierz->minimumWidth() != FPobierz->maximumWidth())
        StalaSzerokosc(FPobierz, {tr("Zatrzymaj"), tr("Pobierz historię")});
    FInfo->setEnabled(P.Zapisz);
}

void TPanelHistorii::Przetlumacz()
{
    FHistoria->setText(FTabele->WidokLCD() ? tr("Historia pulpitu") : tr("Historia zasilacza"));
    FHistoria->setToolTip(tr("Przełącz między historią pulpitu LCD a historią zasilacza"));
    FPobierzPS->setText(tr("Pobierz historię"));
    FFiltrOpis->setText(tr("Filtr:"));
    // The hint is the description of the shown data once there is one; a re-caption or a view
    // switch must not put the generic text over it.
    const QString Opis = OpisDanych ? OpisDanych() : QString();
    FInfo->setToolTip(Opis.isEmpty() ? tr("Informacje o danych") : Opis);
    StalaSzerokosc(FPobierz, {tr("Zatrzymaj"), tr("Pobierz historię")});
    // The caption of FPobierz depends on the state of the download as well as on the language, so
    // it is set there.
    Przyciski();
}

void TPanelHistorii::PoliczWiersze()
{
    const int Wiersz = FGridLCD->verticalHeader()->defaultSectionSize();
    // Integer division counts whole rows only: a viewport of 260 pixels with rows of 25 gives 10.
    // The test on Wiersz guards the division and gives 0 instead.
    FPobieracz->WierszyNaEkranie = Wiersz > 0 ? FGridLCD->viewport()->height() / Wiersz : 0;
}

void TPanelHistorii::resizeEvent(QResizeEvent *AEvent)
{
    QWidget::resizeEvent(AEvent);
    PoliczWiersze();
}

void TPanelHistorii::changeEvent(QEvent *AEvent)
{
    if (AEvent->type() == QEvent::LanguageChange) {
        // The tables change their texts first, then the panel its own; the repaint of both
        // viewports draws the cells again in the new language.
        FTabele->ZmianaJezyka();
        Przetlumacz();
        FGridLCD->viewport()->update();
        FGridPS->viewport()->update();
    }
    QWidget::changeEvent(AEvent);
}
