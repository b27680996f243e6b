#include "testing/Mitschrift.h"

#include "platform/Drucker.h"

namespace {

// The rule under the header lies this many twips below the current print line.
constexpr int linienAbstand = 50;

} // namespace

Mitschrift::Mitschrift(Drucker &drucker, bool vorschau)
    : m_drucker(drucker)
    , m_vorschau(vorschau)
{
}

void Mitschrift::Kopf(const QDateTime &beginn, const QString &sprache, const QString &lektion, const QString &benutzer)
{
    if (m_vorschau)
        m_drucker.vorschauBeginnen();
    m_drucker.zeileDrucken(QStringLiteral("Abfrage vom: ") + Druckzeitpunkt(beginn) + QStringLiteral(" Uhr"));
    m_drucker.zeileDrucken(QStringLiteral("Sprache: ") + sprache);
    if (!lektion.isEmpty())
        m_drucker.zeileDrucken(QStringLiteral("Lektion: ") + lektion);
    m_drucker.zeileDrucken(QStringLiteral("Benutzer: ") + benutzer);
    const int y = m_drucker.aktuelleY() + linienAbstand;
    m_drucker.linieZeichnen(m_drucker.aktuelleX(), y, m_drucker.druckbareBreite(), y);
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
