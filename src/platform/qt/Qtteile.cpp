/*
 * Gives an accessible name and a matching tooltip to Qt's built-in extension buttons of tool bars
 * and menu bars, and to the clear buttons of text boxes, anywhere under the window given.
 */
#include "platform/qt/Qtteile.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

void benennen(QToolButton *knopf, const QString &name)
{
    // A null pointer (button not found) is skipped. A name already set is kept, so calling this
    // again changes nothing.
    if (knopf && knopf->accessibleName().isEmpty()) {
        knopf->setAccessibleName(name);
        knopf->setToolTip(name);
    }
}

} // namespace

void QtTeileBenennen(QWidget *fenster)
{
    // Qt gives these buttons fixed object names.
    for (QToolBar *leiste : fenster->findChildren<QToolBar *>())
        benennen(leiste->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")),
                 QStringLiteral("Weitere Schaltflächen"));
    for (QMenuBar *leiste : fenster->findChildren<QMenuBar *>())
        benennen(leiste->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button")),
                 QStringLiteral("Weitere Menüs"));
    for (QLineEdit *feld : fenster->findChildren<QLineEdit *>()) {
        if (!feld->isClearButtonEnabled())
            continue;
        // Only direct children of a text box with its clear button enabled are named as clear
        // buttons.
        for (QToolButton *knopf : feld->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            benennen(knopf, QStringLiteral("Eingabe löschen"));
    }
}
