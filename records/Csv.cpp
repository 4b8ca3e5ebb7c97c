/*
 * Builds the CSV text of one record view in memory and hands it to the file writer as UTF-8.
 * TekstCsv writes two name lines, a title line and then the rows of the chosen view, sending the
 * cell texts through BezpiecznaKomorkaCsv. For the registration view the titles come from
 * TytulyWykresowCsv, which prefers the event grid's captions, so that grid should be set up before
 * the export. The column choice is made separately for titles and rows, and the two must agree or
 * the columns shift.
 */
#include "Csv.h"

#include "Rodzina.h"
#include "TabeleHistorii.h"
#include "ZapisPliku.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

const QString KSep = QStringLiteral(";");
const QString KKoniec = QStringLiteral("\r\n");

QString Tr(const char *AKontekst, const char *ATekst)
{
    return QCoreApplication::translate(AKontekst, ATekst);
}

// A number as the tables write it ("-12,5", "-3"): a leading minus of such a cell is not a formula.
bool Liczba(const QString &ATekst)
{
    // Digits are required on both sides of the separator: "-12,5" and "+3" match, while "-1+2" and
    // "-,5" do not. Being static, the pattern is built once, on the first call.
    static const QRegularExpression Wzor(QStringLiteral("^[-+]?[0-9]+([.,][0-9]+)?$"));
    return Wzor.match(ATekst).hasMatch();
}

} // namespace

QString BezpiecznaKomorkaCsv(const QString &ATekst)
{
    // front() must not be called on an empty string, so this test has to come first.
    if (ATekst.isEmpty())
        return ATekst;
    const QChar c = ATekst.front();
    // A plus or minus is harmless in front of a plain number: "-12,5" is returned unchanged, while
    // "-1+2" becomes "'-1+2". The other four characters are marked whatever follows them.
    const bool Formula = c == QLatin1Char('=') || c == QLatin1Char('@') || c == QLatin1Char('\t') || c == QLatin1Char('\r')
                         || ((c == QLatin1Char('+') || c == QLatin1Char('-')) && !Liczba(ATekst));
    return Formula ? QLatin1Char('\'') + ATekst : ATekst;
}

QString NazwaCsv(const QString &ANazwa)
{
    // The apostrophe is added before the quoting, so it ends up inside the quotes: =a"b becomes
    // "'=a""b".
    QString N = BezpiecznaKomorkaCsv(ANazwa);
    N.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + N + QLatin1Char('"');
}

QStringList TytulyWykresowCsv(const TTabeleHistorii &ATabele)
{
    const TTabelaRej *W = ATabele.MtWykresy();
    const TTabelaRej *L = ATabele.MtHistoriaLCD();
    const quint8 Rodz = ATabele.FTypWykres;
    QStringList Wynik;
    for (int i = 0; i < W->IloscPol(); ++i) {
        // The row loop of TekstCsv skips the same columns; change both together.
        if (i == plTypWpisu || !W->Pole(i).Widoczne)
            continue;
        // The event grid's caption of the same position (both tables share the field order).
        QString T = i < L->IloscPol() && !L->Pole(i).Naglowek.isEmpty() ? L->Pole(i).Naglowek : W->Pole(i).Naglowek;
        // GARNET captions carry a plain "Uaux", the other families a numbered one. The tests for
        // "Uaux1" and "Uaux2" keep an already numbered caption from turning into "Uaux11" or
        // "Uaux12".
        if (Rodz != Rodzina::GARNET) {
            if (T.contains(QLatin1String("Uaux")) && !T.contains(QLatin1String("Uaux1"))
                && !T.contains(QLatin1String("Uaux2")))
                T.replace(QLatin1String("Uaux"), QLatin1String("Uaux1"));
        } else if (T.contains(QLatin1String("Uaux1"))) {
            T.replace(QLatin1String("Uaux1"), QLatin1String("Uaux"));
        }
        // Columns that get the "(śr.)" suffix; plUaku gets it for EMBER and EMBERa alone.
        const bool Sr = i == plUac || i == plUaux1 || i == plUaux2 || i == plIaux || i == plTaku
                        || (i == plUaku && (Rodz == Rodzina::EMBER || Rodz == Rodzina::EMBERa));
        if (Sr)
            T += Tr("TDaneWykresow", " (śr.)");
        Wynik << T;
    }
    return Wynik;
}

QString TekstCsv(const TTabeleHistorii &ATabele, TWidokCsv AWidok, const QString &AGrupa, const QString &AZasilacz)
{
    QString S;
    S += Tr("TEksportCsv", "Grupa") + QLatin1Char(':') + KSep + NazwaCsv(AGrupa) + KSep + KKoniec;
    S += Tr("TEksportCsv", "Zasilacz") + QLatin1Char(':') + KSep + NazwaCsv(AZasilacz) + KSep + KKoniec;
    switch (AWidok) {
    case TWidokCsv::HistoriaLCD: {
        const TTabelaRej *T = ATabele.MtHistoriaLCD();
        for (int i = 0; i < T->IloscPol(); ++i)
            if (T->Pole(i).Widoczne)
                S += T->Pole(i).Naglowek + KSep;
        S += KKoniec;
        // The grid's order (ascending time) and its event filter.
        const TFiltrHistorii *F = ATabele.FiltrLCD();
        // Rows are counted in the filter model, but TekstPola takes a row of the source table,
        // hence the mapping for each one.
        for (int r = 0; r < F->rowCount(); ++r) {
            const int w = F->mapToSource(F->index(r, 0)).row();
            // These two columns are written whatever their visibility flags say; the loop below
            // continues after plTypWpisu.
            S += BezpiecznaKomorkaCsv(T->TekstPola(w, plCzas)) + KSep + BezpiecznaKomorkaCsv(T->TekstPola(w, plTypWpisu)) + KSep;
            // Entries of types 60 to 69 end after time and type, so a row of type 65 has two
            // values and is shorter than the title line.
            const int Typ = int(T->Wartosc(w, plTypWpisu).toUInt());
            if (Typ < 60 || Typ > 69)
                for (int i = plTypWpisu + 1; i < T->IloscPol(); ++i)
                    if (T->Pole(i).Widoczne)
                        S += BezpiecznaKomorkaCsv(T->TekstPola(w, i)) + KSep;
            S += KKoniec;
        }
        break;
    }
    case TWidokCsv::HistoriaPS: {
        const TTabelaRej *T = ATabele.MtHistoriaPS();
        for (int i = 0; i < T->IloscPol(); ++i)
            if (T->Pole(i).Widoczne)
                S += T->Pole(i).Naglowek + KSep;
        S += KKoniec;
        // This view has no filter model in between: rows go out in the table's own order.
        for (int w = 0; w < T->IloscWierszy(); ++w) {
            for (int i = 0; i < T->IloscPol(); ++i)
                if (T->Pole(i).Widoczne)
                    S += BezpiecznaKomorkaCsv(T->TekstPola(w, i)) + KSep;
            S += KKoniec;
        }
        break;
    }
    case TWidokCsv::Wykresy: {
        const TTabelaRej *T = ATabele.MtWykresy();
        for (const QString &Tytul : TytulyWykresowCsv(ATabele))
            S += Tytul + KSep;
        S += KKoniec;
        for (int w = 0; w < T->IloscWierszy(); ++w) {
            // The condition mirrors the one in TytulyWykresowCsv, so each value stands under its
            // title.
            for (int i = 0; i < T->IloscPol(); ++i)
                if (i != plTypWpisu && T->Pole(i).Widoczne)
                    S += BezpiecznaKomorkaCsv(T->TekstPola(w, i)) + KSep;
            S += KKoniec;
        }
        break;
    }
    }
    return S;
}

TWynikPliku ZapiszCsv(const QString &APlik, const QString &ATekst)
{
    return ZapiszPlik(APlik, ATekst.toUtf8());
}
