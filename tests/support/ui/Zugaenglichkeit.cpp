/*
 * Lists the controls of a window that a screen reader could not name. It walks the window and
 * every descendant. Menus and menu bars are checked entry by entry through their accessible
 * children. Any other widget is reported only when it is an operable control, is not a part built
 * inside another control, and has an empty accessible name.
 */
#include "Zugaenglichkeit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace {

bool bedienbar(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QTabBar *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w))
        return true;
    // Sliders count, but scroll bars do not, because their scroll area carries the name.
    if (qobject_cast<const QAbstractSlider *>(w))
        return !qobject_cast<const QScrollBar *>(w);
    // A label that opens a link or can be selected is reached with the keyboard.
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->focusPolicy() != Qt::NoFocus
               && (label->textInteractionFlags() & (Qt::LinksAccessibleByKeyboard | Qt::TextSelectableByKeyboard));
    return false;
}

// Pieces Qt puts inside a control: the control names them.
bool innenteil(const QWidget *w)
{
    // Walks every ancestor, not just the parent, so a part nested deeper inside a combo box, spin
    // box or scroll area is still found.
    for (const QWidget *eltern = w->parentWidget(); eltern; eltern = eltern->parentWidget()) {
        if (qobject_cast<const QComboBox *>(eltern) || qobject_cast<const QAbstractSpinBox *>(eltern))
            return true;
        if (const auto *flaeche = qobject_cast<const QAbstractScrollArea *>(eltern)) {
            // A widget under a scroll area but not under its viewport is one of the area's own
            // parts, such as a scroll bar or a header. Content placed in the viewport is still
            // checked.
            if (w->parentWidget() != flaeche->viewport() && !flaeche->viewport()->isAncestorOf(w))
                return true;
        }
    }
    return false;
}

QString name(QAccessibleInterface *schnittstelle)
{
    // The name is trimmed, so a name made only of spaces counts as missing. A widget without an
    // accessible interface also yields an empty name.
    return schnittstelle ? schnittstelle->text(QAccessible::Name).trimmed() : QString();
}

QString name(QWidget *w)
{
    return name(QAccessible::queryAccessibleInterface(w));
}

// A menu's entries are no widgets: a screen reader reads them as the menu's children.
QStringList menueintraegeOhneNamen(QWidget *menu)
{
    QStringList fehlend;
    QAccessibleInterface *schnittstelle = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; schnittstelle && i < schnittstelle->childCount(); ++i) {
        QAccessibleInterface *eintrag = schnittstelle->child(i);
        // Separators need no name. Entries are reported with numbers counted from 1.
        if (eintrag && eintrag->role() != QAccessible::Separator && name(eintrag).isEmpty())
            fehlend.append(QStringLiteral("%1: Eintrag %2 (QAction)").arg(menu->objectName()).arg(i + 1));
    }
    return fehlend;
}

} // namespace

QStringList ZugaenglichkeitPruefen(QWidget *fenster)
{
    QStringList fehlend;
    QList<QWidget *> widgets = fenster->findChildren<QWidget *>();
    // The window itself is checked as well as its descendants.
    widgets.prepend(fenster);
    for (QWidget *w : std::as_const(widgets)) {
        // A menu is judged only by its entries, never as a control itself.
        if (qobject_cast<QMenu *>(w) || qobject_cast<QMenuBar *>(w)) {
            fehlend.append(menueintraegeOhneNamen(w));
            continue;
        }
        if (!bedienbar(w) || innenteil(w))
            continue;
        if (name(w).isEmpty())
            fehlend.append(
                QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className())));
    }
    return fehlend;
}
