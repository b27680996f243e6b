#pragma once

#include "core/Zeilen.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Meldungen;

// The vocabulary store: the folder "Vokabeln" in the data folder with "Sprachen.dat",
// one folder per language holding "Lektionen.dat" and one file per lesson. The data
// folder is the program folder, or the user's own when that one cannot be written (see
// datenordnerWaehlen); the test log lies there too.
//
// Every path is built here, and only from a name that IstSprachname or IstLektionsname
// accepts; any other name yields no path at all. Names are used exactly as they stand;
// where the file system tells case apart, a folder or file that differs from the name
// only in case is found all the same.
//
// Nothing is read or written through a symbolic link that leads out of the store (or
// nowhere): such a language or lesson counts as one with an unsafe name. Only regular
// files are read, and none larger than hoechstgroesseSpeicherdatei.
class Vokabelspeicher
{
public:
    Vokabelspeicher(const QString &datenOrdner, Meldungen &meldungen);

    // The folder that holds the store and the test log.
    const QString &datenOrdner() const { return m_datenOrdner; }
    // The store root, ending with "/".
    const QString &vokabelPfad() const { return m_vokabelPfad; }
    QString sprachenDatei() const;
    // The test log lies in the data folder, beside the store.
    QString protokollDatei() const;

    // The names of a language list that name a usable language: a language name whose
    // folder, where there is one, lies in the store. The store root is listed once, so a long
    // list stays fast.
    struct Sprachauswahl
    {
        QStringList sprachen;
        // The folders of those languages that have one already.
        QStringList ordner;
        // The other names, in their order.
        QStringList uebergangen;
    };
    Sprachauswahl sprachenAuswaehlen(const QStringList &namen) const;

    std::optional<QString> sprachOrdner(const QString &sprache) const;
    std::optional<QString> lektionenDatei(const QString &sprache) const;
    std::optional<QString> lektionsDatei(const QString &sprache, const QString &lektion) const;
    // The lesson file exactly as the name stands, inside a folder that sprachOrdner gave,
    // without asking the disk: for runs over many lessons. Nothing when the name is no
    // plain file name. Where this path cannot be opened, lektionsDatei still finds a file
    // whose name differs only in case.
    std::optional<QString> lektionsDateiIn(const QString &sprachOrdner, const QString &lektion) const;

    // Creates the folder (one level) and, inside it, the file holding only the
    // header line, each only when missing. An existing file is left untouched.
    bool ListenDateiAnlegen(const QString &ordner, const QString &dateiname) const;

    // Entry lines of a lesson: every line but the header line, blank ones too.
    // A file that cannot be read is reported ("Fehler 8") and counts 0.
    int VokabelnZaehlen(const QString &sprache, const QString &lektion) const;

    // Deletes every file of a language folder, then the folder. Reports "I/O-Fehler 2"
    // on the first failure; what was deleted stays deleted. Refuses, with the same
    // message, any folder that is not a language folder directly below the store root.
    bool OrdnerLoeschen(const QString &ordner) const;

    // Gives a language folder or a lesson file its new name, exactly as written; a change
    // of case alone is a rename too, and the same name changes nothing. False when a name
    // is no plain file name, the old folder or file is missing, or another one already
    // holds the new name (in any case).
    bool SpracheUmbenennen(const QString &alt, const QString &neu) const;
    bool LektionUmbenennen(const QString &sprache, const QString &alt, const QString &neu) const;
    // Deletes a lesson file; false when it is missing or cannot be deleted.
    bool LektionLoeschen(const QString &sprache, const QString &lektion) const;

    // The names of a list file: every line but header lines and blank lines. A file that
    // is no regular file or is larger than hoechstgroesseSpeicherdatei is reported and not
    // read.
    std::optional<QStringList> listeLesen(const QString &pfad) const;
    // Rewrites a list file: the header line, then the names.
    bool listeSchreiben(const QString &pfad, const QStringList &namen) const;

    // A lesson file (or the error box) with every line, decoded by its mark: Windows-1252,
    // or UTF-8 behind a byte-order mark. A marked file with lines that are not valid UTF-8
    // is reported once per file; those lines keep their bytes (Textdatei::utf8Dekodieren).
    std::optional<QStringList> lektionsdateiLesen(const QString &pfad) const;
    // Its entry lines: header and blank lines skipped.
    std::optional<QStringList> lektionszeilenLesen(const QString &pfad) const;
    // Rewrites a lesson file: the header line, then the lines; in Windows-1252 unless the
    // file is UTF-8 already or a line needs it (Textdatei::lektionSchreiben).
    bool lektionszeilenSchreiben(const QString &pfad, const QStringList &zeilen) const;

    // The entries of a lesson, header and blank lines skipped; nothing when the file
    // cannot be read or the names are no plain file names.
    std::optional<QList<Vokabel>> lektionLesen(const QString &sprache, const QString &lektion) const;
    // Rewrites a lesson: the header line, then one line per entry.
    bool lektionSchreiben(const QString &sprache, const QString &lektion, const QList<Vokabel> &vokabeln) const;

    // Removes what an interrupted save left in a folder of the store: the temporary copies
    // of its ".dat" files, named like the file plus "." and six letters or digits.
    void ResteEntfernen(const QString &ordner) const;

    // False for a path below the store root that leads out of it through a link, or
    // through a link that points nowhere. Paths outside the store are not its business.
    bool imSpeicher(const QString &pfad) const;

private:
    std::optional<QByteArray> bytesLesen(const QString &pfad) const;
    std::optional<QStringList> dateiLesen(const QString &pfad) const;

    Meldungen &m_meldungen;
    QString m_datenOrdner;
    QString m_vokabelPfad;
    // Files whose invalid UTF-8 has been reported.
    mutable QSet<QString> m_ungueltigGemeldet;
};
