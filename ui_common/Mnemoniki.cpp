/*
 * Gives a list of captions mnemonic letters that do not clash. Przypisz strips old markers with
 * BezZnacznika, picks a free character for each caption and has Oznacz write the marker back.
 * Earlier captions choose first, so the list order decides the result.
 */
#include "Mnemoniki.h"

#include <QSet>

namespace Mnemoniki {

QString BezZnacznika(const QString &ATekst)
{
    QString w;
    w.reserve(ATekst.size());
    for (qsizetype i = 0; i < ATekst.size(); ++i) {
        if (ATekst[i] == QLatin1Char('&')) {
            // The second & of a pair is kept and the index moves past it, so it is not taken for a
            // marker: "A && &B" gives "A & B".
            if (i + 1 < ATekst.size() && ATekst[i + 1] == QLatin1Char('&'))
                w += ATekst[++i];
            continue;
        }
        w += ATekst[i];
    }
    return w;
}

QChar Litera(const QString &ATekst)
{
    for (qsizetype i = 0; i + 1 < ATekst.size(); ++i) {
        if (ATekst[i] != QLatin1Char('&'))
            continue;
        if (ATekst[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return ATekst[i + 1].toLower();
    }
    return {};
}

namespace {

// Undoes BezZnacznika: a literal & is doubled again. A negative APoz marks nothing.
QString Oznacz(const QString &ATekst, qsizetype APoz)
{
    QString w;
    for (qsizetype i = 0; i < ATekst.size(); ++i) {
        if (i == APoz)
            w += QLatin1Char('&');
        w += ATekst[i];
        if (ATekst[i] == QLatin1Char('&'))
            w += QLatin1Char('&');
    }
    return w;
}

} // namespace

QStringList Przypisz(const QStringList &ATeksty)
{
    // Lower-case letters already given out. For "Plik" and "Pomoc" the first takes p; the second
    // has no free word start and takes o in the second round, giving "P&omoc".
    QSet<QChar> zajete;
    QStringList wynik;
    wynik.reserve(ATeksty.size());
    for (const QString &t : ATeksty) {
        const QString czysty = BezZnacznika(t);
        qsizetype poz = -1;
        // Word starts first, then anything else that can be typed as a letter or digit.
        for (int runda = 0; runda < 2 && poz < 0; ++runda)
            for (qsizetype i = 0; i < czysty.size(); ++i) {
                const QChar c = czysty[i];
                if (!c.isLetterOrNumber() || zajete.contains(c.toLower()))
                    continue;
                const bool poczatek = i == 0 || !czysty[i - 1].isLetterOrNumber();
                if (runda == 0 && !poczatek)
                    continue;
                poz = i;
                break;
            }
        if (poz >= 0)
            zajete.insert(czysty[poz].toLower());
        wynik << (czysty.isEmpty() ? QString() : Oznacz(czysty, poz));
    }
    return wynik;
}

} // namespace Mnemoniki
