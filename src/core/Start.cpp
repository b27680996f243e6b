/*
 * Runs the steps around the main window's life. EinzigeInstanz refuses a second instance, and
 * datenordnerWaehlen picks where the store lives by trying to write. StartAusfuehren then refuses
 * a drive root, reads the language list, sets the selections and loads the settings, all through
 * the shared Umgebung. Herunterfahren saves the same settings and catalog back at the end and
 * reports a failure.
 */
#include "core/Start.h"

#include "core/Umgebung.h"
#include "platform/Einstellungsspeicher.h"
#include "platform/Einzelinstanz.h"
#include "platform/Meldungen.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

bool EinzigeInstanz(Einzelinstanz &instanz, Meldungen &meldungen)
{
    // Success of beanspruchen means no other instance runs, so no message is shown.
    if (instanz.beanspruchen())
        return true;
    meldungen.zeigen(QStringLiteral("Du hast den Lexibor bereits gestartet. Mehrere Fenster des Lexibors können nicht "
                                    "zur gleichen Zeit angezeigt werden."),
                     QStringLiteral("Lexibor läuft schon"), Symbol::Information);
    return false;
}

bool IstLaufwerkswurzel(const QString &programmOrdner)
{
    // QDir::isRoot, e.g. true for "C:/" on Windows or "/" elsewhere.
    return QDir(programmOrdner).isRoot();
}

namespace {

// Tried, not looked up: permission bits, read-only mounts and access lists all have their say.
bool beschreibbar(const QString &ordner)
{
    // A missing path or a file gives false before any probe is made.
    if (!QFileInfo(ordner).isDir())
        return false;
    // The XXXXXX becomes a unique name; opening creates the file, which is the test itself, and
    // QTemporaryFile removes it again when probe is destroyed.
    QTemporaryFile probe(QDir(ordner).filePath(QStringLiteral(".lexibor-XXXXXX")));
    return probe.open();
}

} // namespace

QString datenordnerWaehlen(const QString &programmOrdner, const QString &benutzerOrdner)
{
    // Without a data folder of his own (no home) the program folder is tried all the same,
    // and start-up tells what fails there.
    if (benutzerOrdner.isEmpty() || beschreibbar(programmOrdner)
        || beschreibbar(QDir(programmOrdner).filePath(QStringLiteral("Vokabeln"))))
        return programmOrdner;
    // The result of mkpath is not checked; the user folder is returned either way.
    QDir().mkpath(benutzerOrdner);
    return benutzerOrdner;
}

QString beispielordner(const QString &programmOrdner)
{
    return QDir(programmOrdner).filePath(QStringLiteral("Importierbare Lektionen"));
}

Startergebnis StartAusfuehren(Umgebung &umgebung)
{
    Meldungen &meldungen = umgebung.dienste.meldungen;
    const QString ordner = umgebung.speicher.datenOrdner();
    // The check applies to the data folder the store uses, not to the program folder.
    if (IstLaufwerkswurzel(ordner)) {
        QString wurzel = QDir::toNativeSeparators(ordner);
        // A separator is added when missing, so the message shows a root such as "D:\" with its
        // trailing backslash.
        if (!wurzel.endsWith(QDir::separator()))
            wurzel += QDir::separator();
        meldungen.zeigen(Zeilen({QStringLiteral("Du startest das Programm aus dem Hauptverzeichnis Deiner Festplatte '")
                                     + wurzel + QStringLiteral("'. Dies ist jedoch leider nicht möglich."),
                                 QStringLiteral("Bitte kopiere die entsprechenden Dateien in einen anderen Ordner "
                                                "und starte den Lexibor erneut.")}),
                         Programmtitel(), Symbol::Ausrufezeichen);
        return Startergebnis::Laufwerkswurzel;
    }

    Katalog &katalog = umgebung.katalog;
    // A failed read is only reported; the following steps still run on what the catalog holds.
    if (!katalog.SprachenEinlesen()) {
        meldungen.zeigen(QStringLiteral("Während dem Start des Lexibors ist ein schwerer Ausnahmefehler aufgetreten."),
                         Programmtitel(), Symbol::Fehler);
    }
    // Status and selection come before the settings, so the settings meet a catalog that is
    // already read and has a selection.
    katalog.StatusAktualisieren();
    katalog.AuswahlSicherstellen();
    EinstellungenLaden(umgebung.einstellungen, umgebung.dienste.einstellungsspeicher, katalog);
    // A new learner finds the sample lessons at once, as the welcome tells him to.
    const QString beispiele = beispielordner(umgebung.programmOrdner);
    // Only when no import path was ever stored and the sample folder exists is the import path
    // set, in native separators.
    if (!umgebung.dienste.einstellungsspeicher.lesen(QStringLiteral("Options"), QStringLiteral("LastImportPath"))
        && QFileInfo(beispiele).isDir())
        umgebung.einstellungen.LastImportPath = QDir::toNativeSeparators(beispiele);
    return Startergebnis::Bereit;
}

QString Hauptfenstertitel(const QString &benutzer)
{
    // E.g. the program title, " - ", then the user name.
    return Programmtitel() + QStringLiteral(" - ") + benutzer;
}

void Herunterfahren(Umgebung &umgebung)
{
    Einstellungsspeicher &speicher = umgebung.dienste.einstellungsspeicher;
    EinstellungenSpeichern(umgebung.einstellungen, speicher, umgebung.katalog);
    // Only a failure of festschreiben is reported; the second line repeats IoFehlertext's wording.
    if (!speicher.festschreiben()) {
        umgebung.dienste.meldungen.zeigen(Zeilen({QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."),
                                                  QStringLiteral("Schwerer I/O-Fehler bei Dateizugriff.")}),
                                          Programmtitel(), Symbol::Fehler);
    }
}
