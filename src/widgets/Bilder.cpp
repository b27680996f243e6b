/*
 * Maps each Bild to the base name of a PNG under the resource prefix ":/bilder/" and loads it from
 * there; Symbolbild wraps that same pixmap in an icon.
 */
#include "widgets/Bilder.h"

namespace {

// Every enumerator has its own case, matched by name, so the order of the enum decides no file;
// the return after the switch only serves a value outside the enum.
QString dateiname(Bild bild)
{
    switch (bild) {
    case Bild::Information:
        return QStringLiteral("information");
    case Bild::Info:
        return QStringLiteral("info");
    case Bild::Benutzer:
        return QStringLiteral("benutzer");
    case Bild::Fehlerkasten:
        return QStringLiteral("fehlerkasten");
    case Bild::Suchen:
        return QStringLiteral("suchen");
    case Bild::Urkunde:
        return QStringLiteral("urkunde");
    case Bild::Konvert:
        return QStringLiteral("konvert");
    case Bild::OrdnerWaehlen:
        return QStringLiteral("ordnerwaehlen");
    case Bild::GrossKlein:
        return QStringLiteral("grossklein");
    case Bild::Logo:
        return QStringLiteral("logo");
    // Programm's file is named after the program, not after its enumerator.
    case Bild::Programm:
        return QStringLiteral("lexibor");
    case Bild::Splash:
        return QStringLiteral("splash");
    case Bild::LektionenBearbeiten:
        return QStringLiteral("lektionen-bearbeiten");
    case Bild::VokabelnEintragen:
        return QStringLiteral("vokabeln-eintragen");
    case Bild::VokabelnBearbeiten:
        return QStringLiteral("vokabeln-bearbeiten");
    case Bild::VokabelnAbfragen:
        return QStringLiteral("vokabeln-abfragen");
    case Bild::Wiederholen:
        return QStringLiteral("wiederholen");
    case Bild::Statistik:
        return QStringLiteral("statistik");
    case Bild::Einstellungen:
        return QStringLiteral("einstellungen");
    case Bild::VokabelnSuchen:
        return QStringLiteral("vokabeln-suchen");
    case Bild::Protokoll:
        return QStringLiteral("protokoll");
    case Bild::Hilfethemen:
        return QStringLiteral("hilfethemen");
    case Bild::HilfeVerwenden:
        return QStringLiteral("hilfe-verwenden");
    case Bild::InfoDialog:
        return QStringLiteral("info-dialog");
    case Bild::Maus:
        return QStringLiteral("maus");
    }
    return {};
}

} // namespace

QPixmap Bildchen(Bild bild)
{
    // Example: Bild::Maus gives ":/bilder/maus.png".
    return QPixmap(QStringLiteral(":/bilder/%1.png").arg(dateiname(bild)));
}

QIcon Symbolbild(Bild bild)
{
    // The icon is built from the one pixmap, so it holds a single size.
    return QIcon(Bildchen(bild));
}
