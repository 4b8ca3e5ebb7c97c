/*
 * An event filter on the application that looks at tooltip events only. An item hint of a view is
 * shown here and the event ends; a widget's own hint just gets its duration, and the event goes on
 * to the widget.
 */
#include "Podpowiedzi.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

void TPodpowiedzi::Zainstaluj(QApplication *AAplikacja)
{
    // The filter is a direct child of the application, so a second call finds the first one and
    // installs nothing more.
    if (!AAplikacja || AAplikacja->findChild<TPodpowiedzi *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    AAplikacja->installEventFilter(new TPodpowiedzi(AAplikacja));
}

bool TPodpowiedzi::eventFilter(QObject *AObiekt, QEvent *AEvent)
{
    if (AEvent->type() != QEvent::ToolTip || !AObiekt->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(AObiekt);
    const auto *e = static_cast<QHelpEvent *>(AEvent);
    // A view's items carry their own hints.
    if (auto *widok = qobject_cast<QAbstractItemView *>(w->parentWidget()); widok && widok->viewport() == w) {
        const QModelIndex i = widok->indexAt(e->pos());
        const QString tekst = i.isValid() ? i.data(Qt::ToolTipRole).toString() : QString();
        if (tekst.isEmpty())
            return false;
        QToolTip::showText(e->globalPos(), tekst, w, widok->visualRect(i), KCzasMs);
        return true;
    }
    // A widget's own hint: the widget shows it for its hint duration.
    if (w->toolTip().isEmpty() || w->toolTipDuration() > 0)
        return false;
    w->setToolTipDuration(KCzasMs);
    return false;
}
