/*
 * Builds the frame: the picture top-aligned at its natural width on the left, the word-wrapped
 * text beside it taking all extra width. bild() and text() hand out the two labels so a dialog can
 * rename them or rearrange the layout.
 */
#include "widgets/Informationsrahmen.h"

#include <QHBoxLayout>
#include <QLabel>

Informationsrahmen::Informationsrahmen(const QString &titel, Bild bild, const QString &text, QWidget *parent)
    : QGroupBox(titel, parent)
    , m_bild(new QLabel(this))
    , m_text(new QLabel(text, this))
{
    // The names the frame, its picture and its text carry in every dialog.
    setObjectName(QStringLiteral("frmInformation"));
    m_bild->setObjectName(QStringLiteral("imgInformation"));
    m_text->setObjectName(QStringLiteral("lblInfoText"));
    m_bild->setPixmap(Bildchen(bild));
    m_bild->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_bild, 0, Qt::AlignTop);
    layout->addWidget(m_text, 1);
}
