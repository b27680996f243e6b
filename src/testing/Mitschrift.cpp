/*
 * Writes the test transcript through the Drucker one line at a time: Kopf once at the start,
 * Antwort for each judged answer, and Beenden at the end. The vorschau flag, fixed at
 * construction, decides both whether Kopf opens a preview and whether Beenden shows that preview
 * or finishes the print document.
 */
#include "testing/Mitschrift.h"

#include "platform/Drucker.h"

Mitschrift::Mitschrift(Drucker &drucker, bool vorschau)
    : m_drucker(drucker)
    , m_vorschau(vorschau)
{
}

void Mitschrift::Kopf(const QDateTime &beginn, const QString &sprache, const QString &lektion, const QString &benutzer)
{
    // The preview has to begin before the first line is printed, so that the header lines go into
    // it.
    if (m_vorschau)
        m_drucker.vorschauBeginnen();
    m_drucker.zeileDrucken(QStringLiteral("Abfrage vom: ") + Druckzeitpunkt(beginn) + QStringLiteral(" Uhr"));
    m_drucker.zeileDrucken(QStringLiteral("Sprache: ") + sprache);
    if (!lektion.isEmpty())
        m_drucker.zeileDrucken(QStringLiteral("Lektion: ") + lektion);
    m_drucker.zeileDrucken(QStringLiteral("Benutzer: ") + benutzer);
    trennlinieZeichnen(m_drucker);
    m_drucker.zeileDrucken(QString());
}

void Mitschrift::Antwort(const QString &frage, const QString &eingabe, bool richtig, const QString &gespeichert)
{
    m_drucker.zeileDrucken(QStringLiteral("Frage: ") + frage);
    m_drucker.zeileDrucken(QStringLiteral("Antwort: ") + eingabe);
    if (richtig) {
        m_drucker.zeileDrucken(QStringLiteral("Richtig !"));
    } else {
        m_drucker.zeileDrucken(QStringLiteral("Falsch. Richtig wäre gewesen:"));
        m_drucker.zeileDrucken(gespeichert);
    }
    m_drucker.zeileDrucken(QString());
}

bool Mitschrift::Beenden()
{
    return m_vorschau ? m_drucker.vorschauZeigen() : m_drucker.dokumentBeenden();
}
