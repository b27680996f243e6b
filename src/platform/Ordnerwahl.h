#pragma once

#include <QString>

// The system's folder and file browsers.
class Ordnerwahl
{
public:
    virtual ~Ordnerwahl() = default;
    // The chosen folder, or an empty text when the user cancelled.
    virtual QString waehlen(const QString &titel, const QString &startordner) = 0;
    // A file to read, or an empty text when the user cancelled. filter: as QFileDialog's,
    // "CSV-Dateien (*.csv);;Alle Dateien (*)".
    virtual QString dateiOeffnen(const QString &titel, const QString &startordner, const QString &filter) = 0;
    // A file to write, starting at the proposed path; the browser asks before an existing
    // file is chosen. An empty text when the user cancelled.
    virtual QString dateiSpeichern(const QString &titel, const QString &vorschlag, const QString &filter) = 0;
};
