/*
 * Makes the main window's command shortcuts win over the keys that focused controls claim for
 * themselves. The filter sits on every focusable child found when ueberwachen runs, so controls
 * created later are not watched. On ShortcutOverride it compares the key with each action's
 * shortcut; on a match it ignores and consumes the event, so the control never claims the key and
 * Qt's shortcut handling triggers the action.
 */
#include "shell/Befehlstasten.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

Befehlstastenvorrang::Befehlstastenvorrang(QList<QAction *> aktionen, QObject *parent)
    : QObject(parent)
    , m_aktionen(std::move(aktionen))
{
}

void Befehlstastenvorrang::ueberwachen(QWidget *fenster)
{
    for (QWidget *kind : fenster->findChildren<QWidget *>()) {
        if (kind->focusPolicy() != Qt::NoFocus)
            kind->installEventFilter(this);
    }
}

bool Befehlstastenvorrang::eventFilter(QObject *objekt, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence taste(static_cast<QKeyEvent *>(event)->keyCombination());
        for (const QAction *aktion : std::as_const(m_aktionen)) {
            // Actions without a shortcut are skipped, so an empty sequence never matches.
            if (!aktion->shortcut().isEmpty() && aktion->shortcut() == taste) {
                // Not overridden: the shortcut map hands the key to the action.
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(objekt, event);
}
