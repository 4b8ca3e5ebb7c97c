#pragma once
// The diagnostics of one link (a serial port or a converter): its exchange counters, reply
// times with their histogram, and a live frame log that can be paused, filtered by address,
// copied and saved. The frame listener is set only while the window exists, so a link
// nobody looks at pays nothing for it.
#include "DziennikRamek.h"
#include "StatystykaLacza.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <deque>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;
class TMbLacze;

// The frame log: at most TDziennikRamek::KLimit lines, the oldest dropped first.
class TModelRamek : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum TKolumna { kCzas, kKierunek, kAdres, kRamka, kOpis, kWerdykt, kIlosc };
    explicit TModelRamek(QObject *AParent = nullptr);
    int rowCount(const QModelIndex &AParent = {}) const override;
    int columnCount(const QModelIndex &AParent = {}) const override;
    QVariant data(const QModelIndex &AIndex, int ARola) const override;
    QVariant headerData(int ASekcja, Qt::Orientation AOrientacja, int ARola) const override;
    void Dopisz(std::vector<TWpisRamki> &&AWpisy);
    const TWpisRamki &Wpis(int AWiersz) const { return FWpisy[std::size_t(AWiersz)]; }
    void Przetlumacz();

private:
    std::deque<TWpisRamki> FWpisy;
};

// Replies per reply-time bucket, as bars.
class THistogramCzasow : public QWidget
{
    Q_OBJECT
public:
    explicit THistogramCzasow(QWidget *AParent = nullptr);
    void Ustaw(const TStatystykaLacza::TKopia &AKopia);
    const TStatystykaLacza::TKopia &Kopia() const { return FKopia; }
    static QString Etykieta(std::size_t AKubelek);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *AEvent) override;

private:
    TStatystykaLacza::TKopia FKopia;
};

class TOknoDiagnostyki : public QWidget
{
    Q_OBJECT
public:
    explicit TOknoDiagnostyki(TMbLacze *ALacze, QWidget *AParent = nullptr);
    ~TOknoDiagnostyki() override;

    TMbLacze *Lacze() const { return FLacze; }
    // The listener this window set; expires once neither the window nor the link holds it.
    std::weak_ptr<TDziennikRamek> Dziennik() const { return FDziennik; }

    // Takes the gathered frames and refreshes the counters (the timer's work; tests call it).
    void Odswiez();
    // The lines shown (filtered), as copied and saved.
    QStringList Linie(bool ATylkoZaznaczone) const;
    void Kopiuj();
    // Saves the lines shown to APlik; false with a message box on failure.
    bool ZapiszDo(const QString &APlik);
    void Zapisz();
    void UstawPauze(bool APauza);
    // 0: every address.
    void UstawFiltrAdresu(int AAdres);

    QLabel *LbZapytania = nullptr, *LbPowtorzenia = nullptr, *LbOdpowiedzi = nullptr, *LbTimeOuty = nullptr,
           *LbBledyCrc = nullptr, *LbBledyAdresu = nullptr, *LbWyjatki = nullptr, *LbBledyLacza = nullptr,
           *LbPolaczenia = nullptr, *LbCzasy = nullptr, *LbStan = nullptr;
    THistogramCzasow *Histogram = nullptr;
    QTableView *Tabela = nullptr;
    TModelRamek *Model = nullptr;
    QSortFilterProxyModel *Filtr = nullptr;
    QCheckBox *CbPauza = nullptr;
    QSpinBox *SeAdres = nullptr;
    QPushButton *BtnKopiuj = nullptr, *BtnZapisz = nullptr;
    QTimer *Timer = nullptr;

protected:
    // The file chosen in the save dialog; empty when cancelled.
    virtual QString WybierzPlik();
    void changeEvent(QEvent *AEvent) override;

private:
    void Przetlumacz();
    QString NazwaLacza() const;

    QPointer<TMbLacze> FLacze;
    QString FNazwa;
    std::shared_ptr<TDziennikRamek> FDziennik;
    std::vector<TWpisRamki> FWstrzymane;  // gathered while paused
    quint64 FPominiete = 0;
    QList<QLabel *> FOpisy;               // the counters' captions
};

// Shows the diagnostics window of ALacze, creating it on first use (one per link, a top-level
// window owned by AParent, freed when closed); raises it when it exists.
TOknoDiagnostyki *PokazDiagnostykeLacza(TMbLacze *ALacze, QWidget *AParent);
