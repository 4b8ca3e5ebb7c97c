/*
 * Collects the captions of one menu level, has mnemonics assigned to them as one set, writes the
 * results back by position and then descends into each submenu.
 */
#include "MenuMnemoniki.h"

#include "Mnemoniki.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

void Ustaw(const QList<QAction *> &AAkcje)
{
    QStringList teksty;
    // A separator contributes an empty string, so that positions in nowe still match those in
    // AAkcje.
    for (QAction *a : AAkcje)
        teksty << (a->isSeparator() ? QString() : a->text());
    const QStringList nowe = Mnemoniki::Przypisz(teksty);
    for (qsizetype i = 0; i < AAkcje.size(); ++i) {
        QAction *a = AAkcje[i];
        if (a->isSeparator())
            continue;
        if (a->text() != nowe[i])
            a->setText(nowe[i]);
        if (QMenu *pod = a->menu())
            UstawMnemoniki(pod);
    }
}

} // namespace

void UstawMnemoniki(QMenu *AMenu)
{
    if (AMenu)
        Ustaw(AMenu->actions());
}

void UstawMnemoniki(QMenuBar *APasek)
{
    if (APasek)
        Ustaw(APasek->actions());
}
