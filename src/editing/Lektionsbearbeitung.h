#pragma once

#include "core/Katalogliste.h"

#include <QList>
#include <QString>
#include <QStringList>

class Umgebung;

// One pending change of the lessons editor.
struct Lektionsaenderung
{
    enum Art { Hinzufuegen = 1, Umbenennen = 2, Entfernen = 3 };

    Art art;
    // The lesson; for a rename its old name.
    QString name;
    // The new name of a rename.
    QString neuerName;

    friend bool operator==(const Lektionsaenderung &, const Lektionsaenderung &) = default;
};

// What the editor's text box does after an add or a rename.
enum class Textfeldfolge { Fokussieren, AllesMarkieren, Leeren, Behalten };

// The answer to an add or a rename.
struct Eingabeausgang
{
    // The information message to show; empty when the change was recorded.
    QString meldung;
    Textfeldfolge textfeld = Textfeldfolge::Fokussieren;
    // The entry to select alone afterwards; -1 leaves the selection as it is.
    int auswahl = -1;
};

// The confirmation asked before removing: the caption and the question.
struct Loeschfrage
{
    QString titel;
    QString frage;
};

// The lessons editor without its window: a copy of the selected language's lesson list
// and the pending changes, recorded in the order of the user's actions. Nothing reaches
// the files or the catalogue before Anwenden.
class Lektionsbearbeitung
{
public:
    // Copies the lesson list of the language selected in the catalogue and gives every
    // listed lesson that has no file one holding the header line; that repair stays even
    // when the editing is cancelled.
    explicit Lektionsbearbeitung(Umgebung &umgebung);

    Lektionsbearbeitung(const Lektionsbearbeitung &) = delete;
    Lektionsbearbeitung &operator=(const Lektionsbearbeitung &) = delete;

    const QString &sprache() const { return m_sprache; }
    // The editor's own list, sorted like the catalogue's; it never holds the placeholder.
    Katalogliste &liste() { return m_liste; }
    const QList<Lektionsaenderung> &aenderungen() const { return m_aenderungen; }
    // The entry to select when the editor opens: the catalogue's selected lesson, or -1.
    int startauswahl() const { return m_startauswahl; }

    // Name: the text box's text without blanks at either end. Fokussiert: the list's
    // focused entry, the one a rename renames.
    Eingabeausgang Hinzufuegen(const QString &name);
    Eingabeausgang Umbenennen(const QString &fokussiert, const QString &name);
    // Records the removal of each marked entry, in list order, and takes it off the list.
    void Entfernen(const QStringList &markierte);

    // Applies the changes in their order to the files and the catalogue's lesson list,
    // rewrites "Lektionen.dat" and selects the focused entry's lesson. The first failure
    // is reported ("I/O-Fehler 4") and drops the changes after it; the list file is
    // still rewritten for the changes made, so it lists exactly the lesson files there are.
    bool Anwenden(const QString &fokussiert);

private:
    Eingabeausgang eingeben(bool umbenennen, const QString &fokussiert, const QString &name);
    Eingabeausgang umbenennenAufzeichnen(const QString &alt, const QString &neu);
    bool anwenden(const Lektionsaenderung &aenderung);
    bool lektionsdateiAnlegen(const QString &lektion) const;

    Umgebung &m_umgebung;
    QString m_sprache;
    Katalogliste m_liste;
    QList<Lektionsaenderung> m_aenderungen;
    int m_startauswahl = -1;
};

// The question before removing the marked lessons (at least one).
Loeschfrage LoeschfrageStellen(const QStringList &markierte);
