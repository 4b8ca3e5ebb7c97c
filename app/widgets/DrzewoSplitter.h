#pragma once
// The splitter between the workspace tree and the workspace area. Dragging its handle resizes
// the tree panel as usual; a click on the handle without dragging is reported, which the main
// window uses to collapse and restore the tree panel.
#include <QSplitter>
#include <QSplitterHandle>

#include <functional>

class TUchwytSplittera : public QSplitterHandle
{
    Q_OBJECT
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void mousePressEvent(QMouseEvent *AEvent) override;
    void mouseMoveEvent(QMouseEvent *AEvent) override;
    void mouseReleaseEvent(QMouseEvent *AEvent) override;

private:
    QPoint FStart;
    bool FPrzesuniety = false;
};

class TSplitterDrzewa : public QSplitter
{
    Q_OBJECT
public:
    using QSplitter::QSplitter;
    std::function<void()> OnKlik;
    // What a click on the handle does (also for tests).
    void Klik();

protected:
    QSplitterHandle *createHandle() override;
};
