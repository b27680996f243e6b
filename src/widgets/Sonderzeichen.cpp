/*
 * Opens the picker as a modal dialog and appends its choice to a line edit, either on request or,
 * through a Doppelklick filter the field owns, on every double click on it.
 */
#include "widgets/Sonderzeichen.h"

#include "widgets/frmSonderzeichen.h"

#include <QEvent>
#include <QLineEdit>

namespace {

class Doppelklick : public QObject
{
public:
    Doppelklick(Umgebung &umgebung, QLineEdit *feld)
        : QObject(feld)
        , m_umgebung(umgebung)
        , m_feld(feld)
    {
        feld->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override
    {
        if (objekt == m_feld && event->type() == QEvent::MouseButtonDblClick) {
            SonderzeichenAnhaengen(m_umgebung, m_feld);
            // Swallows the double click so the field does not also select the word under the
            // pointer.
            return true;
        }
        return QObject::eventFilter(objekt, event);
    }

private:
    Umgebung &m_umgebung;
    QLineEdit *m_feld;
};

} // namespace

QString SonderzeichenWaehlen(Umgebung &umgebung, QWidget *parent)
{
    frmSonderzeichen picker(umgebung, parent);
    picker.exec();
    return picker.GewaehltesSonderzeichen();
}

void SonderzeichenAnhaengen(Umgebung &umgebung, QLineEdit *feld)
{
    // The field's top-level window is the picker's parent, so the picker opens over it.
    const QString zeichen = SonderzeichenWaehlen(umgebung, feld->window());
    if (!zeichen.isEmpty())
        feld->setText(feld->text() + zeichen);
    feld->setCursorPosition(static_cast<int>(feld->text().size()));
    feld->setFocus();
}

void SonderzeichenPerDoppelklick(Umgebung &umgebung, QLineEdit *feld)
{
    new Doppelklick(umgebung, feld);
}
