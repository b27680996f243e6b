#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One document on the default printer, collected line by line until it is ended.
// Positions and widths are in twips (1/1440 inch).
class Drucker
{
public:
    virtual ~Drucker() = default;

    // Shows the system's print dialog; the printer chosen there serves all later output.
    // False when the user cancelled.
    virtual bool druckerWaehlen() = 0;

    virtual void schriftSetzen(const QString &name, int punkt, bool fett) = 0;
    // Prints at the current position and moves to the start of the next line;
    // a line that does not fit any more goes to the top of a new page.
    virtual void zeileDrucken(const QString &text) = 0;
    virtual int aktuelleX() const = 0;
    virtual int aktuelleY() const = 0;
    virtual int druckbareBreite() const = 0;
    virtual void linieZeichnen(int x1, int y1, int x2, int y2) = 0;
    // Prints a picture (PNG bytes) at the current position, as wide as it is on the screen
    // but at most the printable width, on a new page when it no longer fits, and moves
    // below it. A picture that cannot be read prints nothing.
    virtual void bildDrucken(const QByteArray &png) = 0;
    // Sends the pages printed so far; the next output starts a new document.
    // False when the document could not be printed (or no printer was available).
    virtual bool dokumentBeenden() = 0;

    // The next document is collected for a preview instead of going to the printer; call
    // it before the document's first output. vorschauZeigen() ends that document.
    virtual void vorschauBeginnen() = 0;
    // Shows the collected pages in a preview from which the user prints them or saves
    // them as a PDF, then ends the document. False when printing or saving failed;
    // closing the preview without either is no failure.
    virtual bool vorschauZeigen() = 0;
};

// The rule under a printout's header: across the printable width, 50 twips below the
// current print line.
inline void trennlinieZeichnen(Drucker &drucker)
{
    const int y = drucker.aktuelleY() + 50;
    drucker.linieZeichnen(drucker.aktuelleX(), y, drucker.druckbareBreite(), y);
}

// Date and time as every printout shows them, whatever the language of the system:
// "01.12.2026, 09:05:09".
inline QString Druckzeitpunkt(const QDateTime &zeitpunkt)
{
    return zeitpunkt.toString(QStringLiteral("dd.MM.yyyy, HH:mm:ss"));
}
