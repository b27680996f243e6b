#pragma once

#include "core/Katalogliste.h"

#include <QString>

struct Einstellungen;
class Meldungen;

// The user names while the user-name dialog is open: a list sorted ignoring case, with
// the selected name, and what the dialog's buttons do with it. The settings change only
// through uebernehmen(); refusals are information messages titled with the dialog's caption.
class Benutzerauswahl
{
public:
    // "Benutzer" split at "@" (so an empty text gives one empty item), with "LastUser"
    // selected when the list holds it, ignoring case.
    explicit Benutzerauswahl(const Einstellungen &einstellungen);

    Katalogliste &liste() { return m_liste; }
    const Katalogliste &liste() const { return m_liste; }

    // A name typed for "Neu". Empty or blank is no input; a name already listed
    // (ignoring case) and a full list are refused. The name is kept as typed, blanks
    // included, and selected. True when it was added.
    bool hinzufuegen(const QString &name, Meldungen &meldungen, const QString &titel);

    // Removes the selected name at once; without a selection it asks for one.
    bool entfernen(Meldungen &meldungen, const QString &titel);

    // OK: the selected name becomes "LastUser" and the list "Benutzer". False, with the
    // reason shown, while the list is empty or no (non-empty) name is selected.
    bool uebernehmen(Einstellungen &einstellungen, Meldungen &meldungen, const QString &titel) const;

    // The names as "Benutzer" stores them: in list order, joined by "@", blank items left out.
    QString benutzerText() const;

private:
    // The list has no placeholder; an empty item stands where no name was stored.
    Katalogliste m_liste{QString()};
};
