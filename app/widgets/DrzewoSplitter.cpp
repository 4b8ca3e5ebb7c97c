/*
 * Tells a click on the splitter handle from a drag: a press resets the state, movement past the
 * drag distance marks a drag, and a left release without one calls OnKlik through the splitter.
 */
#include "DrzewoSplitter.h"

#include <QApplication>
#include <QMouseEvent>

void TUchwytSplittera::mousePressEvent(QMouseEvent *AEvent)
{
    FStart = AEvent->position().toPoint();
    FPrzesuniety = false;
    QSplitterHandle::mousePressEvent(AEvent);
}

void TUchwytSplittera::mouseMoveEvent(QMouseEvent *AEvent)
{
    // Once set, the flag holds until the next press, so returning to the start point does not
    // become a click.
    if ((AEvent->position().toPoint() - FStart).manhattanLength() >= QApplication::startDragDistance())
        FPrzesuniety = true;
    // Below the drag distance the handle stays put, so that a click never nudges the panel.
    if (FPrzesuniety)
        QSplitterHandle::mouseMoveEvent(AEvent);
}

void TUchwytSplittera::mouseReleaseEvent(QMouseEvent *AEvent)
{
    QSplitterHandle::mouseReleaseEvent(AEvent);
    if (AEvent->button() == Qt::LeftButton && !FPrzesuniety)
        if (auto *s = qobject_cast<TSplitterDrzewa *>(splitter()))
            s->Klik();
}

void TSplitterDrzewa::Klik()
{
    if (OnKlik)
        OnKlik();
}

QSplitterHandle *TSplitterDrzewa::createHandle()
{
    return new TUchwytSplittera(orientation(), this);
}
