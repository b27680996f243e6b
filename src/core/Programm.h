#pragma once

#include "core/Programmversion.h"

#include <QString>

// The program's facts, each in one place.

// The title of the main window and of every message that has none of its own.
inline QString Programmtitel()
{
    return QStringLiteral("Lexibor für Windows");
}

// The full version the splash shows, "1.51.20010605" (from the build's project version).
inline QString Programmversion()
{
    return QStringLiteral(LEXIBOR_VERSION);
}

// Major and minor version, "1.51", as the About box names it.
inline QString Kurzversion()
{
    return QStringLiteral(LEXIBOR_KURZVERSION);
}

inline QString Produktseite()
{
    return QStringLiteral("https://www.lexibor.de/");
}

inline QString Supportadresse()
{
    return QStringLiteral("mailto:support@lexibor.de");
}

// The lesson of a language that collects the entries answered wrong.
inline QString Fehlerkastenname()
{
    return QStringLiteral("Fehlerkasten");
}

// The message of every failed file access that has no message of its own.
inline QString IoFehlertext()
{
    return QStringLiteral("Schwerer I/O-Fehler bei Dateizugriff.");
}
