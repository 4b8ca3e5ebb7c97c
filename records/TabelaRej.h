#pragma once
#include <QLocale>
// An in-memory table with typed, nullable fields, per-field visibility, caption, display
// format and display-text callback. Rows are only appended (and the table emptied).
#include <QAbstractTableModel>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

enum class TTypPola { Czas, Slowo, Logiczne, Liczba32, Rzeczywiste };

// The raw value of a field: Qt::UserRole. Null when the row did not set the field.
constexpr int RolaWartosci = Qt::UserRole;

struct TPoleTabeli
{
    QString Nazwa;
    TTypPola Typ = TTypPola::Rzeczywiste;
    bool Widoczne = true;
    // "" = the shortest decimal form, "0", "0.0", "0.00" = fixed decimals.
    QString Format;
    QString Naglowek;
    // Display text of a non-null value; the row is given for callbacks that read
    // other fields of it.
    std::function<QString(const QVariant &AWartosc, int AWiersz)> Tekst;
};

using TWiersz = QVector<QVariant>;

class TTabelaRej : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TTabelaRej(const QString &ANazwa, QObject *AParent = nullptr);

    QString Nazwa() const { return FNazwa; }
    int DodajPole(const TPoleTabeli &APole); // index of the new field
    int IloscPol() const { return int(FPola.size()); }
    const TPoleTabeli &Pole(int AIdx) const { return FPola[AIdx]; }
    int IndeksPola(const QString &ANazwa) const; // -1 when unknown

    void UstawWidoczne(int APole, bool AWidoczne);
    void UstawNaglowek(int APole, const QString &ANaglowek);
    void UstawFormat(int APole, const QString &AFormat);
    void UstawTekst(int APole, std::function<QString(const QVariant &, int)> ATekst);

    TWiersz NowyWiersz() const { return TWiersz(FPola.size()); }
    void Dodaj(const TWiersz &AWiersz);
    void Wyczysc();
    int IloscWierszy() const { return int(FWiersze.size()); }
    QVariant Wartosc(int AWiersz, int APole) const;
    QString TekstPola(int AWiersz, int APole) const; // display text; empty for null

    // QAbstractTableModel
    int rowCount(const QModelIndex &AParent = {}) const override;
    int columnCount(const QModelIndex &AParent = {}) const override;
    QVariant data(const QModelIndex &AIdx, int ARola = Qt::DisplayRole) const override;
    QVariant headerData(int ASekcja, Qt::Orientation AOrient, int ARola = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &AIdx) const override;

signals:
    // Visibility, captions or formats changed: views re-apply them.
    void UkladZmieniony();

private:
    QString FNazwa;
    QVector<TPoleTabeli> FPola;
    QVector<TWiersz> FWiersze;
};

// Fixed-decimal or shortest form of a number in the active locale.
QString TekstLiczby(double AWartosc, const QString &AFormat);
// The locale numbers of tables and CSV take (no group separator), and their date format.
QLocale LiczbyTabel();
QString FormatDatyTabel();
// The platform's date and time with seconds, in the active locale.
QString TekstCzasu(const QDateTime &ACzas);
