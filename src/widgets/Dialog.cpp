#include "widgets/Dialog.h"

#include "platform/Hilfe.h"
#include "widgets/Fenstergroesse.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLayout>
#include <QLoggingCategory>
#include <QPushButton>
#include <QShortcut>

namespace {

// "QT_LOGGING_RULES=lexibor.fenster.debug=true" names every dialog as it opens and
// closes, also of a program run from outside (a test, a user's bug report).
Q_LOGGING_CATEGORY(fensterprotokoll, "lexibor.fenster", QtWarningMsg)

} // namespace

Dialog::Dialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *f1 = new QShortcut(QKeySequence::HelpContents, this);
    f1->setObjectName(QStringLiteral("F1"));
    connect(f1, &QShortcut::activated, this, &Dialog::hilfeDruecken);
}

void Dialog::keyPressEvent(QKeyEvent *ereignis)
{
    // F1 that reached the dialog because its window was not the active one (the
    // shortcut above only serves the active window).
    if (ereignis->matches(QKeySequence::HelpContents)) {
        hilfeDruecken();
        ereignis->accept();
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

void Dialog::hilfeDruecken()
{
    QAbstractButton *knopf = m_hilfeKnopf;
    if (!knopf)
        knopf = findChild<QAbstractButton *>(QStringLiteral("btnHilfe"));
    if (knopf && knopf->isVisible() && knopf->isEnabled())
        knopf->click();
}

QPushButton *Dialog::hilfeKnopf(Hilfe &hilfe, int kontext)
{
    auto *knopf = new QPushButton(QStringLiteral("&Hilfe"), this);
    knopf->setObjectName(QStringLiteral("btnHilfe"));
    knopf->setAutoDefault(false);
    connect(knopf, &QPushButton::clicked, this, [&hilfe, kontext] { hilfe.themaZeigen(kontext); });
    m_hilfeKnopf = knopf;
    return knopf;
}

void Dialog::veraenderlichMachen()
{
    m_veraenderlich = true;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
}

void Dialog::reject()
{
    // Escape and the window manager's close request both land here.
    if (m_abbrechenKnopf && m_abbrechenKnopf->isEnabled() && m_abbrechenKnopf->isVisible())
        m_abbrechenKnopf->click();
}

void Dialog::groesseVeraenderbar(Einstellungsspeicher &speicher)
{
    m_groessenspeicher = &speicher;
    m_veraenderlich = true;
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
}

void Dialog::setVisible(bool sichtbar)
{
    // The size is settled before QDialog centres itself over its owner: fixed, or the
    // remembered one of a resizable list window.
    if (sichtbar && m_groessenspeicher) {
        if (!m_groesseEingerichtet) {
            m_groesseEingerichtet = true;
            Fenstergroesse::einrichten(*this, *m_groessenspeicher);
        }
    } else if (sichtbar && layout() && !m_veraenderlich) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    QDialog::setVisible(sichtbar);
    qCDebug(fensterprotokoll, "%s %s", qUtf8Printable(objectName()), sichtbar ? "gezeigt" : "geschlossen");
}
