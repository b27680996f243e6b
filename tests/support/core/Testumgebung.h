#pragma once

#include "Testdienste.h"

#include "core/Umgebung.h"
#include "core/Zeilen.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <memory>

// A program folder in a temporary directory, the test doubles of every service and
// the Umgebung built on them. The store is filled with the builders below, which write
// the files as the program would (Windows-1252, CR LF, header line).
class Testumgebung
{
public:
    Testumgebung();
    ~Testumgebung();

    QString programmOrdner() const { return m_ordner.path(); }
    // A path below the program folder, e.g. "Vokabeln/Sprachen.dat".
    QString pfad(const QString &relativ) const;

    // Writes a file below the program folder as it stands (folders are created).
    void dateiSchreiben(const QString &relativ, const QByteArray &bytes) const;
    QByteArray dateiLesen(const QString &relativ) const;
    bool existiert(const QString &relativ) const;

    // A language with its folder and list; languages are listed in the given order.
    void sprachen(const QStringList &namen) const;
    // A lesson file with the entries, listed in the language's "Lektionen.dat".
    void lektion(const QString &sprache, const QString &lektion, const QList<Vokabel> &vokabeln = {}) const;
    // "n" entries "deutsch1@fremd1", ...
    static QList<Vokabel> vokabeln(int anzahl);

    // Reads the store as start-up does (languages, first selections, settings).
    void starten();

    // Lines joined by CR LF, each ended by CR LF, in Windows-1252.
    static QByteArray datei(const QStringList &zeilen);

    TestMeldungen meldungen;
    TestEinstellungsspeicher einstellungsspeicher;
    TestUhr uhr;
    TestZufall zufall;
    TestDrucker drucker;
    TestHilfe hilfe;
    TestShell shell;
    TestOrdnerwahl ordnerwahl;
    TestSprachausgabe sprachausgabe;

    Umgebung &umgebung() { return *m_umgebung; }

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<Umgebung> m_umgebung;
};
