#include "widgets/Dialog.h"

#include "platform/Hilfe.h"

#include <QAbstractButton>
#include <QLayout>
#include <QPushButton>

Dialog::Dialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

QPushButton *Dialog::hilfeKnopf(Hilfe &hilfe, int kontext)
{
    auto *knopf = new QPushButton(QStringLiteral("&Hilfe"), this);
    knopf->setObjectName(QStringLiteral("btnHilfe"));
    knopf->setAutoDefault(false);
    connect(knopf, &QPushButton::clicked, this, [&hilfe, kontext] { hilfe.themaZeigen(kontext); });
    return knopf;
}

void Dialog::reject()
{
    // Escape and the window manager's close request both land here.
    if (m_abbrechenKnopf && m_abbrechenKnopf->isEnabled() && m_abbrechenKnopf->isVisible())
        m_abbrechenKnopf->click();
}

void Dialog::setVisible(bool sichtbar)
{
    // Fixed size, settled before QDialog centres itself over its owner.
    if (sichtbar && layout())
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    QDialog::setVisible(sichtbar);
}
