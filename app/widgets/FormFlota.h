#pragma once
// The fleet at a glance: one row per supply of the workspace with its state, its main
// readings and its link's quality, sortable and filterable, coloured by state. It reads the
// previews the supply windows already decode (no traffic of its own) once a second.
#include "StanFloty.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <functional>

class QCheckBox;
class QElapsedTimer;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class TFormZasilacz;
class TMbLacze;

struct TWierszFloty
{
    QPointer<TFormZasilacz> Okno;
    QString Grupa, Nazwa, Rodzina, Tabliczka, Stan, Siec, Uaku, Raku, Iwyj, Temp, Wiek, Jakosc;
    TStanFloty StanFloty = TStanFloty::Nieaktualne;
    double Liczby[5] = {}; // Uaku, Raku, Iwyj, Temp, Wiek (s) for sorting
    int JakoscProcent = -1;
};

class TModelFloty : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum TKolumna { kGrupa, kNazwa, kRodzina, kTabliczka, kStan, kSiec, kUaku, kRaku, kIwyj, kTemp, kWiek, kJakosc, kIlosc };
    // Sorting reads this role: numbers as numbers, texts as texts.
    static constexpr int KRolaSortowania = Qt::UserRole;
    static constexpr int KRolaStanu = Qt::UserRole + 1;

    explicit TModelFloty(QObject *AParent = nullptr);
    int rowCount(const QModelIndex &AParent = {}) const override;
    int columnCount(const QModelIndex &AParent = {}) const override;
    QVariant data(const QModelIndex &AIndex, int ARola) const override;
    QVariant headerData(int ASekcja, Qt::Orientation AOrientacja, int ARola) const override;

    // The state's ground and the text colour that goes with it (none for ok: the palette's).
    static QColor Tlo(TStanFloty AStan);
    static QColor Tekst(TStanFloty AStan);

    void Ustaw(QVector<TWierszFloty> &&AWiersze);
    const TWierszFloty &Wiersz(int AWiersz) const { return FWiersze[AWiersz]; }
    void Przetlumacz();

private:
    QVector<TWierszFloty> FWiersze;
};

class TFiltrFloty : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void UstawTekst(const QString &ATekst);
    void UstawTylkoProblemy(bool ATylko);

protected:
    bool filterAcceptsRow(int AWiersz, const QModelIndex &ARodzic) const override;

private:
    QString FTekst;
    bool FTylkoProblemy = false;
};

class TFormFlota : public QWidget
{
    Q_OBJECT
public:
    explicit TFormFlota(QWidget *AParent = nullptr);
    ~TFormFlota() override;

    // From the main window.
    std::function<QList<TFormZasilacz *>()> Zasilacze;
    // Every window's group, asked once a refresh (a lookup per window walks the tree: n^2).
    std::function<QHash<const TFormZasilacz *, QString>()> Grupy;
    std::function<void(TFormZasilacz *)> PokazOkno;

    // Reads every window's preview again (the timer's work; tests call it).
    void Odswiez();
    // Switches every supply's preview on when any is off, else every one off.
    void PodgladWszystkich();

    QLineEdit *EdFiltr = nullptr;
    QCheckBox *CbProblemy = nullptr;
    QPushButton *BtnPodglad = nullptr;
    QTableView *Tabela = nullptr;
    TModelFloty *Model = nullptr;
    TFiltrFloty *Filtr = nullptr;
    QTimer *Timer = nullptr;

protected:
    void changeEvent(QEvent *AEvent) override;
    void showEvent(QShowEvent *AEvent) override;
    void hideEvent(QHideEvent *AEvent) override;

private:
    void Przetlumacz();
    QHash<TMbLacze *, TJakoscLacza> FJakosc;
    std::unique_ptr<QElapsedTimer> FZegar;
};
