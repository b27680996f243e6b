/*
 * A tool button that asks its Vorleser on each press to read the text its callback returns in
 * m_sprache's voice, and refreshes its state whenever the Vorleser reports a change or the
 * language is set.
 */
#include "widgets/Vorlesenknopf.h"

#include "core/Vorleser.h"

#include <QStyle>

Vorlesenknopf::Vorlesenknopf(Vorleser &vorleser, std::function<QString()> text, const QString &sprache, QWidget *parent)
    : QToolButton(parent)
    , m_vorleser(vorleser)
    , m_text(std::move(text))
    , m_sprache(sprache)
{
    setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    setText(QStringLiteral("Vorlesen"));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setAutoRaise(true);
    // Pressing it with the mouse leaves the focus where the learner types.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QToolButton::clicked, this, &Vorlesenknopf::vorlesen);
    connect(&m_vorleser, &Vorleser::geaendert, this, &Vorlesenknopf::aktualisieren);
    // Hidden at once when there is no engine; aktualisieren hides it too, but never shows it
    // again.
    setVisible(m_vorleser.vorhanden());
    aktualisieren();
}

void Vorlesenknopf::spracheSetzen(const QString &sprache)
{
    m_sprache = sprache;
    aktualisieren();
}

void Vorlesenknopf::vorlesen()
{
    // vorlesen() is public, so a call from the window must respect the greyed state too.
    if (!isEnabled())
        return;
    m_vorleser.vorlesen(m_text(), m_sprache);
}

void Vorlesenknopf::aktualisieren()
{
    // Asked per language, since one language may have a voice and another not.
    const Vorlesbarkeit v = m_vorleser.vorlesbarkeit(m_sprache);
    if (!v.vorhanden) {
        hide();
        return;
    }
    setEnabled(v.moeglich);
    setToolTip(v.hinweis);
    // The screen reader says what it reads: "Vorlesen (Englisch)".
    setAccessibleName(QStringLiteral("Vorlesen (") + m_sprache + QLatin1Char(')'));
    setAccessibleDescription(v.hinweis);
}

void Vorlesenknopf::showEvent(QShowEvent *ereignis)
{
    QToolButton::showEvent(ereignis);
    m_vorleser.bereitstellen();
}
