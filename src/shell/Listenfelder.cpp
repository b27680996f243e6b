/*
 * Auswahlfeld empties itself after the base class has handled the focus loss. Katalogansicht takes
 * the right mouse button away from QListView: the press and the double click are swallowed, and
 * only the release asks for the context menu. A keyboard request for the menu asks at the current
 * row, so each request opens the menu once.
 */
#include "shell/Listenfelder.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

void Auswahlfeld::focusOutEvent(QFocusEvent *event)
{
    // The base handler runs first, so the line edit finishes its own focus handling before the
    // text is cleared.
    QLineEdit::focusOutEvent(event);
    clear();
}

void Katalogansicht::mousePressEvent(QMouseEvent *event)
{
    // A swallowed press leaves the selection and the current row as they were, so the menu acts on
    // the chosen entry.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void Katalogansicht::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    // The left double click is accepted and reported as doppelklick; the base class never sees it.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit doppelklick();
        return;
    }
    QListView::mouseDoubleClickEvent(event);
}

void Katalogansicht::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit kontextmenueGewuenscht(event->globalPosition().toPoint());
        return;
    }
    QListView::mouseReleaseEvent(event);
}

void Katalogansicht::contextMenuEvent(QContextMenuEvent *event)
{
    // The mouse's request comes with the release above, so a menu opens once.
    event->accept();
    // Mouse requests return here, having been answered on release; only the keyboard menu key goes
    // on.
    if (event->reason() != QContextMenuEvent::Keyboard)
        return;
    const QRect zeile = visualRect(currentIndex());
    // The menu opens at the centre of the current row, or at (8, 8) in the viewport when there is
    // no current row or it has no visible rectangle. That point is mapped to global coordinates.
    emit kontextmenueGewuenscht(viewport()->mapToGlobal(zeile.isValid() ? zeile.center() : QPoint(8, 8)));
}
