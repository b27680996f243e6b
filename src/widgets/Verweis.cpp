#include "widgets/Verweis.h"

#include <QKeyEvent>
#include <QMouseEvent>

Verweis::Verweis(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    // Set after the interaction flags, which decide the focus policy of a label too.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::StrongFocus);
    // The border is always there, so the focus frame does not move the text.
    setStyleSheet(QStringLiteral("QLabel { color: #0000ff; text-decoration: underline; border: 1px solid transparent; }"
                                 "QLabel:focus { border: 1px dotted #000000; }"));
}

void Verweis::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_gedrueckt = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void Verweis::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_gedrueckt) {
        m_gedrueckt = false;
        event->accept();
        if (rect().contains(event->position().toPoint()))
            emit geklickt();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void Verweis::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        emit geklickt();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}
