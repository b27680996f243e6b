/*
 * Keeps the editable list of user names for the user dialog. The list is filled from the settings'
 * @-separated name text, with the last user selected, and changed by adding and removing names. It
 * is written back to the settings only through uebernehmen, which also stores the selected name as
 * the last user.
 */
#include "core/Benutzer.h"

#include "core/Einstellungen.h"
#include "core/Grenzen.h"
#include "core/Zeilen.h"
#include "platform/Meldungen.h"

Benutzerauswahl::Benutzerauswahl(const Einstellungen &einstellungen)
{
    for (const QString &name : ZeileZerlegen(einstellungen.Benutzer))
        m_liste.hinzufuegen(name);
    m_liste.auswaehlen(m_liste.ListenIndex(einstellungen.LastUser));
}

bool Benutzerauswahl::hinzufuegen(const QString &name, Meldungen &meldungen, const QString &titel)
{
    if (IstLeer(name))
        return false;
    // A name already listed is refused with a message, while a blank name is refused silently.
    if (m_liste.ListenIndex(name) >= 0) {
        meldungen.zeigen(QStringLiteral("Der Benutzername '") + name + QStringLiteral("' existiert bereits."), titel,
                         Symbol::Information);
        return false;
    }
    if (m_liste.anzahl() >= hoechstzahlBenutzer) {
        meldungen.zeigen(Zeilen({QStringLiteral("Es existieren bereits %1 Benutzernamen.").arg(hoechstzahlBenutzer),
                                 QStringLiteral("Weitere können nicht hinzugefügt werden.")}),
                         titel, Symbol::Information);
        return false;
    }
    // The empty item of a first start makes room for the first real name.
    if (m_liste.anzahl() > 0 && m_liste.text(0).isEmpty())
        m_liste.entfernen(0);
    // The new name becomes the selection at whatever index hinzufuegen returns.
    m_liste.auswaehlen(m_liste.hinzufuegen(name));
    return true;
}

bool Benutzerauswahl::entfernen(Meldungen &meldungen, const QString &titel)
{
    if (m_liste.ausgewaehlt() < 0) {
        meldungen.zeigen(QStringLiteral("Bitte markiere den Eintrag, den Du entfernen möchtest."), titel,
                         Symbol::Information);
        return false;
    }
    // Only the selected item goes; the settings change only when uebernehmen runs.
    m_liste.entfernen(m_liste.ausgewaehlt());
    return true;
}

bool Benutzerauswahl::uebernehmen(Einstellungen &einstellungen, Meldungen &meldungen, const QString &titel) const
{
    if (m_liste.anzahl() == 0) {
        meldungen.zeigen(QStringLiteral("Bitte gib mindestens einen Benutzernamen ein."), titel, Symbol::Information);
        return false;
    }
    const QString name = m_liste.ausgewaehlterText();
    if (name.isEmpty()) {
        meldungen.zeigen(QStringLiteral("Bitte wähle Deinen Benutzernamen aus der Liste aus."), titel,
                         Symbol::Information);
        return false;
    }
    // Both settings are written only after the list and the selection pass, so a refusal leaves
    // them untouched.
    einstellungen.LastUser = name;
    einstellungen.Benutzer = benutzerText();
    return true;
}

QString Benutzerauswahl::benutzerText() const
{
    QStringList namen;
    for (const QString &name : m_liste.eintraege()) {
        // Blank names, such as a first start's empty item, are left out; the rest are joined by @,
        // so "a" and "b" become "a@b".
        if (!IstLeer(name))
            namen.append(name);
    }
    return namen.join(QLatin1Char('@'));
}
