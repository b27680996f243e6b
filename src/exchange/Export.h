#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Vokabelspeicher;

// Writing a bundle: the checks of the name and the target folder, the free folder name
// and the run that copies the lessons.
namespace Export {

// The bundle's name refuses these characters while it is typed.
bool BezeichnungszeichenErlaubt(QChar zeichen);

// The checks of the name and target page, in this order.
enum class Zielpruefung {
    BezeichnungLeer,
    // A name no file may carry ("..", "CON", a control character, a trailing full stop on Windows).
    BezeichnungUngueltig,
    ZielLeer,
    ZielFehlt,
    // The store's root or a folder inside it.
    ZielImSpeicher,
    InOrdnung,
};
Zielpruefung ZielPruefen(const Vokabelspeicher &speicher, const QString &bezeichnung, const QString &zielpfad);
// The message for a failed check, or an empty text.
QString ZielpruefungsMeldung(Zielpruefung pruefung, const QString &bezeichnung, const QString &zielpfad);

// The target folder as the run uses it: absolute, with "/" separators and a trailing "/".
QString Zielordner(const QString &zielpfad);
bool IndexVorhanden(const QString &zielordner, const QString &bezeichnung);
QString BereitsExportiertMeldung(const QString &bezeichnung);

// The first free name of bezeichnung, bezeichnung + " 1", " 2", ... in the target folder
// (free: no file, folder or link of that name), created as a new folder. Empty when the
// folder could not be created.
QString FreienOrdnerSuchen(const QString &zielordner, const QString &bezeichnung);

struct Rueckrufe
{
    // After each lesson: its name and how many are done.
    std::function<void(const QString &lektion, int erledigt)> fortschritt;
    // A step failed: true goes on with the next step, false stops the run.
    std::function<bool()> fehlerFortsetzen;
    // The bundle folder could not be created; the lessons go into the target folder itself.
    std::function<void()> ordnerFehler;
};

struct Ergebnis
{
    bool fehler = false;
    // Stopped after a failure, or refused because the index file exists.
    bool abgebrochen = false;
    bool indexVorhanden = false;
    QString ordnername;
};

// Writes the bundle: checks that the index file is free, creates the bundle folder, writes
// the index (header and "@Pfad: " line), then copies each lesson byte for byte and adds its
// name to the index. The index is rewritten whole after each lesson, so it never stands
// half-written; a lesson file is written whole or not at all, and nothing that exists in
// the target folder is ever replaced.
Ergebnis Ausfuehren(const Vokabelspeicher &speicher, const QString &sprache, const QStringList &lektionen,
                    const QString &bezeichnung, const QString &zielpfad, const Rueckrufe &rueckrufe);

} // namespace Export
