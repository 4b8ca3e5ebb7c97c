#pragma once
// The Historia tab of a supply window: the panel's event-history grid with its filter and
// progress, the supply-side history grid, and the download and view buttons. It follows
// language changes itself (the tables' captions and filter list included).
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QTableView;
class QToolButton;
class QFrame;
class TPobieracz;
class TTabeleHistorii;
class TTabelaRej;

class TPanelHistorii : public QWidget
{
    Q_OBJECT
public:
    TPanelHistorii(TTabeleHistorii *ATabele, TPobieracz *APobieracz, QWidget *AParent = nullptr);

    // Whether the device's queue is empty (the supply-history button's rule).
    std::function<bool()> KolejkaPusta;
    // The description of the history data shown (the info button's hint); empty while none.
    std::function<QString()> OpisDanych;

    QTableView *DBGridHistoriaLCD() const { return FGridLCD; }
    QTableView *DBGridHistoriaPS() const { return FGridPS; }
    QComboBox *CBxFiltr() const { return FFiltr; }
    QLabel *LbHistoriaPostep() const { return FPostep; }
    QToolButton *BtnPobierzHistorie() const { return FPobierz; }
    QToolButton *BtnPobierzHistoriePS() const { return FPobierzPS; }
    QToolButton *BtnHistoria() const { return FHistoria; }
    QToolButton *BtnHistInfo() const { return FInfo; }

protected:
    void changeEvent(QEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;
    void showEvent(QShowEvent *AEvent) override;

private:
    void Przetlumacz();
    void UstawWidok(bool ALCD);
    void UstawKolumny(QTableView *AGrid, TTabelaRej *ATabela);
    void UkryjKolumny(QTableView *AGrid, TTabelaRej *ATabela);
    void DopasujZaplanowane();
    void OdbudujFiltr();
    void Przyciski();
    void PoliczWiersze();

    TTabeleHistorii *FTabele;
    TPobieracz *FPobieracz;
    QTableView *FGridLCD;
    QTableView *FGridPS;
    QComboBox *FFiltr;
    QLabel *FFiltrOpis;
    QLabel *FPostep;
    QWidget *FPanelFiltr;
    QWidget *FPanelPostep;
    QFrame *FSepFiltr;
    QToolButton *FPobierz;
    QToolButton *FPobierzPS;
    QToolButton *FHistoria;
    QToolButton *FInfo;
    bool FBudujeFiltr = false;
    int FObrazPobierz = 0;   // the download button's picture: 0 download, else stop
    int FObrazHistoria = 1;  // the view button's: 1 panel history, 0 supply history
    // Widths to fit again once the grid is seen (its headers or texts changed).
    bool FSzerokosciLCD = false, FSzerokosciPS = false;
    class QTimer *FZegarKolumn = nullptr;
};
