#pragma once

#include <QSize>
#include <QString>

#include <optional>

class Einstellungsspeicher;
class QWidget;

// The windows the learner may resize (the main window and the list windows) keep the
// size he leaves them at in the settings: section "Fenster", the window's object name as
// the key, "BreitexHöhe" in pixels as the value ("800x600").
namespace Fenstergroesse {

// The remembered size of the window, if one is remembered and readable.
std::optional<QSize> gemerkt(const Einstellungsspeicher &speicher, const QString &fenster);
void merken(Einstellungsspeicher &speicher, const QString &fenster, QSize groesse);

// The size a window opens at: the remembered one (else the smallest), never smaller than
// the smallest, never larger than the room the screen offers unless the smallest is.
QSize anfangsgroesse(std::optional<QSize> gemerkt, QSize kleinste, QSize bildschirm);

// Makes the window's present size (its layout's) its smallest, gives it its remembered
// size and remembers its size whenever it is hidden (closed). Call it once the window's
// layout is complete; the window must have its object name.
void einrichten(QWidget &fenster, Einstellungsspeicher &speicher);

} // namespace Fenstergroesse
