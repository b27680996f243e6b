#pragma once

#include <QLineEdit>
#include <QListView>

// The type-to-select box above a list of the main window: its text selects in the list,
// and leaving the box empties it.
class Auswahlfeld : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

// A list of the main window (languages, lessons). The right mouse button asks for the
// context menu when it is released and leaves the selection alone; the keyboard's menu
// key asks for it at the current row; a double click with the left button runs the
// list's command and selects nothing more.
class Katalogansicht : public QListView
{
    Q_OBJECT

public:
    using QListView::QListView;

signals:
    void kontextmenueGewuenscht(const QPoint &stelle); // global position
    void doppelklick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
};
