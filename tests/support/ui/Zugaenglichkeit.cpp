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
    for (const QWidget *eltern = w->parentWidget(); eltern; eltern = eltern->parentWidget()) {
        if (qobject_cast<const QComboBox *>(eltern) || qobject_cast<const QAbstractSpinBox *>(eltern))
            return true;
        if (const auto *flaeche = qobject_cast<const QAbstractScrollArea *>(eltern)) {
            if (w->parentWidget() != flaeche->viewport() && !flaeche->viewport()->isAncestorOf(w))
                return true;
        }
    }
    return false;
}

} // namespace

QStringList ZugaenglichkeitPruefen(QWidget *fenster)
{
    QStringList fehlend;
    QList<QWidget *> widgets = fenster->findChildren<QWidget *>();
    widgets.prepend(fenster);
    for (QWidget *w : std::as_const(widgets)) {
        // Qt's own helpers (a tool bar's or menu bar's overflow button) name themselves.
        if (!bedienbar(w) || innenteil(w) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QAccessibleInterface *schnittstelle = QAccessible::queryAccessibleInterface(w);
        const QString name = schnittstelle ? schnittstelle->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty())
            fehlend.append(
                QStringLiteral("%1 (%2)").arg(w->objectName(), QString::fromLatin1(w->metaObject()->className())));
    }
    return fehlend;
}
