#include "TabelaRej.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

TTabelaRej::TTabelaRej(const QString &ANazwa, QObject *AParent)
    : QAbstractTableModel(AParent), FNazwa(ANazwa)
{
}

int TTabelaRej::DodajPole(const TPoleTabeli &APole)
{
    FPola.append(APole);
    return int(FPola.size()) - 1;
}

int TTabelaRej::IndeksPola(const QString &ANazwa) const
{
    for (int i = 0; i < FPola.size(); ++i)
        if (FPola[i].Nazwa == ANazwa)
            return i;
    return -1;
}

void TTabelaRej::UstawWidoczne(int APole, bool AWidoczne)
{
    if (FPola[APole].Widoczne == AWidoczne)
        return;
    FPola[APole].Widoczne = AWidoczne;
    emit UkladZmieniony();
}

void TTabelaRej::UstawNaglowek(int APole, const QString &ANaglowek)
{
    if (FPola[APole].Naglowek == ANaglowek)
        return;
    FPola[APole].Naglowek = ANaglowek;
    emit headerDataChanged(Qt::Horizontal, APole, APole);
    emit UkladZmieniony();
}

void TTabelaRej::UstawFormat(int APole, const QString &AFormat)
{
    if (FPola[APole].Format == AFormat)
        return;
    FPola[APole].Format = AFormat;
    if (!FWiersze.isEmpty())
        emit dataChanged(index(0, APole), index(int(FWiersze.size()) - 1, APole), {Qt::DisplayRole});
    emit UkladZmieniony();
}

void TTabelaRej::UstawTekst(int APole, std::function<QString(const QVariant &, int)> ATekst)
{
    FPola[APole].Tekst = std::move(ATekst);
}

void TTabelaRej::Dodaj(const TWiersz &AWiersz)
{
    Q_ASSERT(AWiersz.size() == FPola.size());
    const int n = int(FWiersze.size());
    beginInsertRows({}, n, n);
    FWiersze.append(AWiersz);
    endInsertRows();
}

void TTabelaRej::Wyczysc()
{
    beginResetModel();
    FWiersze.clear();
    endResetModel();
}

QVariant TTabelaRej::Wartosc(int AWiersz, int APole) const
{
    if (AWiersz < 0 || AWiersz >= FWiersze.size() || APole < 0 || APole >= FPola.size())
        return {};
    return FWiersze[AWiersz][APole];
}

QString TTabelaRej::TekstPola(int AWiersz, int APole) const
{
    const QVariant V = Wartosc(AWiersz, APole);
    if (V.isNull())
        return {};
    const TPoleTabeli &P = FPola[APole];
    if (P.Tekst)
        return P.Tekst(V, AWiersz);
    switch (P.Typ) {
    case TTypPola::Czas:
        return TekstCzasu(V.toDateTime());
    case TTypPola::Rzeczywiste:
        return TekstLiczby(V.toDouble(), P.Format);
    case TTypPola::Logiczne:
        return V.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return LiczbyTabel().toString(V.toLongLong());
    }
}

int TTabelaRej::rowCount(const QModelIndex &AParent) const
{
    return AParent.isValid() ? 0 : int(FWiersze.size());
}

int TTabelaRej::columnCount(const QModelIndex &AParent) const
{
    return AParent.isValid() ? 0 : int(FPola.size());
}

QVariant TTabelaRej::data(const QModelIndex &AIdx, int ARola) const
{
    if (!AIdx.isValid())
        return {};
    if (ARola == Qt::DisplayRole)
        return TekstPola(AIdx.row(), AIdx.column());
    if (ARola == RolaWartosci)
        return Wartosc(AIdx.row(), AIdx.column());
    if (ARola == Qt::TextAlignmentRole) {
        const TTypPola T = FPola[AIdx.column()].Typ;
        if (T == TTypPola::Rzeczywiste || T == TTypPola::Liczba32)
            return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant TTabelaRej::headerData(int ASekcja, Qt::Orientation AOrient, int ARola) const
{
    if (AOrient == Qt::Horizontal && ASekcja >= 0 && ASekcja < FPola.size()) {
        if (ARola == Qt::DisplayRole)
            return FPola[ASekcja].Naglowek;
        return {};
    }
    return QAbstractTableModel::headerData(ASekcja, AOrient, ARola);
}

Qt::ItemFlags TTabelaRej::flags(const QModelIndex &AIdx) const
{
    return AIdx.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QLocale LiczbyTabel()
{
    // The decimal separator of the user's locale, never a group separator ("2000,0").
    QLocale L;
    L.setNumberOptions(L.numberOptions() | QLocale::OmitGroupSeparator);
    return L;
}

QString FormatDatyTabel()
{
    // The locale's short order and separators with the year in four digits ("06.12.2026"),
    // whatever the locale's own short form writes.
    QString F = QLocale().dateFormat(QLocale::ShortFormat);
    if (!F.contains(QLatin1String("yyyy"))) {
        static const QRegularExpression Rok(QStringLiteral("y+"));
        F.replace(Rok, QStringLiteral("yyyy"));
    }
    return F;
}

QString TekstLiczby(double AWartosc, const QString &AFormat)
{
    const QLocale L = LiczbyTabel();
    if (AFormat.isEmpty())
        return L.toString(AWartosc, 'g', QLocale::FloatingPointShortest);
    const qsizetype Kropka = AFormat.indexOf(QLatin1Char('.'));
    const int Cyfr = Kropka < 0 ? 0 : int(AFormat.size() - Kropka - 1);
    return L.toString(AWartosc, 'f', Cyfr);
}

QString TekstCzasu(const QDateTime &ACzas)
{
    const QLocale L;
    QString FormatCzasu = L.timeFormat(QLocale::ShortFormat);
    if (!FormatCzasu.contains(QLatin1Char('s')))
        FormatCzasu.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return L.toString(ACzas.date(), FormatDatyTabel()) + QLatin1Char(' ')
           + L.toString(ACzas.time(), FormatCzasu);
}
