/*
 * Gives a resizable window its remembered size and keeps remembering it. einrichten makes the
 * layout's size the minimum, reads the stored "WxH" text through gemerkt, clamps it with
 * anfangsgroesse and resizes. A Groessenwaechter, owned by the window, then writes the size back
 * through merken each time the window is hidden. Each call of einrichten adds one more watcher, so
 * Dialog calls it once per dialog.
 */
#include "widgets/Fenstergroesse.h"

#include "platform/Einstellungsspeicher.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

const QString abschnitt = QStringLiteral("Fenster");

// Remembers the window's size whenever it goes away.
class Groessenwaechter : public QObject
{
public:
    Groessenwaechter(QWidget &fenster, Einstellungsspeicher &speicher)
        : QObject(&fenster)
        , m_fenster(fenster)
        , m_speicher(speicher)
    {
        fenster.installEventFilter(this);
    }

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        // A maximised window keeps the size it had before, as the system restores it.
        if (objekt == &m_fenster && ereignis->type() == QEvent::Hide && !m_fenster.isMaximized()
            && !m_fenster.isMinimized())
            Fenstergroesse::merken(m_speicher, m_fenster.objectName(), m_fenster.size());
        // Returns false so the hide still reaches the window.
        return false;
    }

private:
    QWidget &m_fenster;
    Einstellungsspeicher &m_speicher;
};

} // namespace

namespace Fenstergroesse {

std::optional<QSize> gemerkt(const Einstellungsspeicher &speicher, const QString &fenster)
{
    const std::optional<QString> wert = speicher.lesen(abschnitt, fenster);
    if (!wert)
        return std::nullopt;
    const QStringList teile = wert->split(QLatin1Char('x'));
    // "800x600x2" or "800" split into other than two parts and count as unreadable.
    if (teile.size() != 2)
        return std::nullopt;
    bool breiteOk = false;
    bool hoeheOk = false;
    const int breite = teile.at(0).toInt(&breiteOk);
    const int hoehe = teile.at(1).toInt(&hoeheOk);
    if (!breiteOk || !hoeheOk || breite <= 0 || hoehe <= 0)
        return std::nullopt;
    return QSize(breite, hoehe);
}

void merken(Einstellungsspeicher &speicher, const QString &fenster, QSize groesse)
{
    speicher.schreiben(abschnitt, fenster, QStringLiteral("%1x%2").arg(groesse.width()).arg(groesse.height()));
}

QSize anfangsgroesse(std::optional<QSize> gemerkt, QSize kleinste, QSize bildschirm)
{
    // Example: remembered 1200x900, smallest 500x400, screen 1024x768 gives 1024x768; with a
    // smallest of 1100x400 the bound becomes 1100x768, so the window never shrinks below its
    // layout.
    QSize groesse = gemerkt.value_or(kleinste).expandedTo(kleinste);
    if (bildschirm.isValid())
        groesse = groesse.boundedTo(bildschirm.expandedTo(kleinste));
    return groesse;
}

void einrichten(QWidget &fenster, Einstellungsspeicher &speicher)
{
    const QScreen *bildschirm = fenster.screen();
    // A window with no screen gets an invalid size, and anfangsgroesse then sets no upper bound.
    const QSize platz = bildschirm ? bildschirm->availableGeometry().size() : QSize();
    // The size the layout asks for is the smallest: the window only grows, the lists with it.
    const QSize kleinste = fenster.sizeHint().expandedTo(fenster.minimumSize());
    fenster.setMinimumSize(kleinste);
    fenster.resize(anfangsgroesse(gemerkt(speicher, fenster.objectName()), kleinste, platz));
    new Groessenwaechter(fenster, speicher);
}

} // namespace Fenstergroesse
