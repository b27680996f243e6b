/*
 * Implements the recording doubles for the platform services: each logs the calls it gets into
 * public lists or counters for a test to inspect, and returns answers the test scripted
 * beforehand. TestMeldungen and TestAntwortbeobachter run an optional callback at the moment of
 * the call. TestSprachausgabe moves between Ungestartet, Startet, Bereit, Spricht and Fehler, and
 * emits zustandGeaendert only when the state really changes.
 */
#include "Testdienste.h"

void TestMeldungen::zeigen(const QString &text, const QString &titel, Symbol symbol)
{
    // A plain message is stored with the question flag off, so boxen keeps messages and questions
    // together in call order.
    boxen.append({text, titel, symbol, false, Knoepfe::JaNein});
    if (beiBox)
        beiBox(boxen.constLast());
}

Antwort TestMeldungen::fragen(const QString &text, const QString &titel, Knoepfe knoepfe, Symbol symbol,
                              Antwort vorgabe)
{
    boxen.append({text, titel, symbol, true, knoepfe, vorgabe});
    // beiBox runs before the answer is taken, so it can still append to antworten for this very
    // question.
    if (beiBox)
        beiBox(boxen.constLast());
    if (!antworten.isEmpty())
        return antworten.takeFirst();
    ++unbeantwortet;
    // An unscripted question with JaNeinAbbrechen gets Abbrechen; any other set of buttons gets
    // Nein.
    return knoepfe == Knoepfe::JaNeinAbbrechen ? Antwort::Abbrechen : Antwort::Nein;
}

QStringList TestMeldungen::texte() const
{
    QStringList t;
    for (const Box &box : boxen)
        t.append(box.text);
    return t;
}

void TestMeldungen::leeren()
{
    // beiBox is kept; only the recorded boxes, the scripted answers and the counters are reset.
    boxen.clear();
    antworten.clear();
    signaltoene = 0;
    unbeantwortet = 0;
}

std::optional<QString> TestEinstellungsspeicher::lesen(const QString &abschnitt, const QString &schluessel) const
{
    // Keys join section and key with '/', so section "A" with key "b" is stored as "A/b". A
    // missing key gives nullopt, which is distinct from a stored empty string.
    const auto it = werte.constFind(abschnitt + QLatin1Char('/') + schluessel);
    if (it == werte.cend())
        return std::nullopt;
    return *it;
}

void TestEinstellungsspeicher::schreiben(const QString &abschnitt, const QString &schluessel, const QString &wert)
{
    werte.insert(abschnitt + QLatin1Char('/') + schluessel, wert);
}

float TestZufall::naechste()
{
    // With zahlen {0.2, 0.7}, the calls return 0.2, then 0.7, then 0.7 again; with nothing
    // scripted the result stays 0.
    if (!zahlen.isEmpty())
        m_letzte = zahlen.takeFirst();
    return m_letzte;
}

bool TestDrucker::druckerWaehlen()
{
    ++gewaehlt;
    return waehlenGelingt;
}

void TestDrucker::schriftSetzen(const QString &name, int punkt, bool fett)
{
    protokoll.append(QStringLiteral("Schrift:%1;%2;%3").arg(name).arg(punkt).arg(fett ? 1 : 0));
}

void TestDrucker::zeileDrucken(const QString &text)
{
    protokoll.append(QStringLiteral("Zeile:") + text);
    // Each line moves the y position down by 240 twips and each picture by 2400; dokumentBeenden
    // and vorschauZeigen set it back to 0 for the next document.
    m_y += 240;
}

void TestDrucker::linieZeichnen(int x1, int y1, int x2, int y2)
{
    protokoll.append(QStringLiteral("Linie:%1;%2;%3;%4").arg(x1).arg(y1).arg(x2).arg(y2));
}

void TestDrucker::bildDrucken(const QByteArray &png)
{
    protokoll.append(QStringLiteral("Bild:%1").arg(png.size()));
    bild = png;
    m_y += 2400;
}

bool TestDrucker::dokumentBeenden()
{
    protokoll.append(QStringLiteral("Ende"));
    m_y = 0;
    return beendenGelingt;
}

void TestDrucker::vorschauBeginnen()
{
    protokoll.append(QStringLiteral("Vorschau:Beginn"));
}

bool TestDrucker::vorschauZeigen()
{
    protokoll.append(QStringLiteral("Vorschau"));
    m_y = 0;
    return vorschauGelingt;
}

QStringList TestDrucker::zeilen() const
{
    QStringList z;
    for (const QString &eintrag : protokoll) {
        if (eintrag.startsWith(QLatin1String("Zeile:")))
            z.append(eintrag.mid(6));
    }
    return z;
}

QString TestOrdnerwahl::waehlen(const QString &t, const QString &startordner)
{
    Q_UNUSED(startordner);
    // Only the caption is recorded; the call returns whatever the test set in antwort.
    titel.append(t);
    return antwort;
}

QString TestOrdnerwahl::dateiOeffnen(const QString &t, const QString &startordner, const QString &filter)
{
    Q_UNUSED(startordner);
    Q_UNUSED(filter);
    titel.append(t);
    return dateiAntwort;
}

QString TestOrdnerwahl::dateiSpeichern(const QString &t, const QString &vorschlag, const QString &filter)
{
    Q_UNUSED(filter);
    titel.append(t);
    vorschlaege.append(vorschlag);
    return speicherAntwort;
}

TestAntwortbeobachter::TestAntwortbeobachter(Antwortverteiler &verteiler)
    : m_verteiler(verteiler)
{
    // Registering here and unregistering in the destructor ties hearing answers to the observer's
    // lifetime.
    verteiler.anmelden(this);
}

TestAntwortbeobachter::~TestAntwortbeobachter()
{
    m_verteiler.abmelden(this);
}

void TestAntwortbeobachter::AntwortGegeben(const GegebeneAntwort &antwort)
{
    antworten.append(antwort);
    if (beiAntwort)
        beiAntwort();
}

QStringList TestAntwortbeobachter::zeilen() const
{
    QStringList z;
    for (const GegebeneAntwort &a : antworten) {
        QStringList teile{a.sprache + QStringLiteral(": ") + a.deutsch + QStringLiteral(" @ ") + a.fremd,
                          a.fremdGetippt ? QStringLiteral("fremd getippt") : QStringLiteral("deutsch getippt"),
                          a.richtig ? QStringLiteral("richtig") : QStringLiteral("falsch"),
                          a.hinweis ? QStringLiteral("Hinweis") : QStringLiteral("ohne Hinweis")};
        if (a.zeitablauf)
            teile.append(QStringLiteral("Zeitablauf"));
        if (a.leicht)
            teile.append(QStringLiteral("leicht"));
        // The answer's time is written as hh:mm:ss, which makes it the last part of the line.
        teile.append(a.zeit.toString(QStringLiteral("hh:mm:ss")));
        z.append(teile.join(QStringLiteral(", ")));
    }
    return z;
}

void TestSprachausgabe::starten()
{
    // A second start is ignored and not counted.
    if (m_zustand != Zustand::Ungestartet)
        return;
    ++gestartet;
    setzen(Zustand::Startet);
    // With startetLangsam the engine stays in Startet until the test calls fertigStarten.
    if (!startetLangsam)
        fertigStarten();
}

void TestSprachausgabe::fertigStarten()
{
    // Without motor the start ends in Fehler instead of Bereit.
    setzen(motor ? Zustand::Bereit : Zustand::Fehler);
}

void TestSprachausgabe::sprechen(const QString &text, const Stimme &stimme, double tempo)
{
    gesprochen.append(stimme.gebiet + QLatin1Char(' ') + stimme.name + QStringLiteral(": ") + text);
    tempi.append(tempo);
    setzen(Zustand::Spricht);
}

void TestSprachausgabe::anhalten()
{
    ++angehalten;
    // With bleibtSprechend the state stays Spricht, but the call is still counted.
    if (!bleibtSprechend && m_zustand == Zustand::Spricht)
        setzen(Zustand::Bereit);
}

void TestSprachausgabe::aufgeben()
{
    ++aufgegeben;
    // Passing through Startet makes observers see both changes; if motor is off it ends in Fehler.
    setzen(Zustand::Startet);
    fertigStarten();
}

void TestSprachausgabe::fertigSprechen()
{
    if (m_zustand == Zustand::Spricht)
        setzen(Zustand::Bereit);
}

void TestSprachausgabe::setzen(Zustand zustand)
{
    // Setting the same state again emits nothing.
    if (m_zustand == zustand)
        return;
    m_zustand = zustand;
    emit zustandGeaendert(zustand);
}
