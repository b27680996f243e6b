#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Umgebung;

// The vocabulary mixer's rules without its window: the three fields of the count that
// are kept in step, the check before a start, and the collection of the entries.

// Entries per lesson: mindestwertAnzahlVokabeln to hoechstwertAnzahlVokabeln. A whole
// test: at most hoechstzahlMixerVokabeln entries.

// The slider, the box of entries per lesson and the box of entries in all.
class Mixerfelder
{
public:
    explicit Mixerfelder(int anzahlVokabeln);

    int schieber() const { return m_schieber; }
    int markiert() const { return m_markiert; }
    const QString &anzahlText() const { return m_anzahlText; }
    const QString &gesamtText() const { return m_gesamtText; }

    // A slider move (by the user or the dialog): both boxes follow it.
    void SchieberSetzen(int wert);
    // Marking or unmarking lessons: the total follows.
    void MarkierungSetzen(int markiert);

    // Leaving a box with the text typed into it. False when the text was refused: the
    // caller beeps and puts the focus back; the box then shows a value in step again.
    bool AnzahlVerlassen(const QString &text);
    bool GesamtVerlassen(const QString &text);

    enum class Start { Ok, KeineLektion, ZuViele };
    // Whether "&Abfrage starten" may collect: a lesson is marked and the test stays
    // within hoechstzahlMixerVokabeln entries.
    Start StartPruefen() const;

private:
    void gesamtAktualisieren();

    int m_schieber;
    int m_markiert = 0;
    QString m_anzahlText;
    QString m_gesamtText;
};

// The number a box holds, or nothing when its text is not a number ("5", " 7 ", "2,5"
// and "2.5" are numbers).
std::optional<double> MixerZahl(const QString &text);

// Collects the entries of the marked lessons, one lesson per step, so that the window can
// show its progress between the steps. From each lesson it takes m lines, m being the
// entries per lesson or all lines of a shorter lesson: the first m of its own order
// (random with "Muddled" = 1, else file order). Every line but the header line counts,
// blank ones too. A lesson that cannot be read is reported and passed over.
class Mixersammlung
{
public:
    // lektionen: the marked lessons in the list's order.
    Mixersammlung(Umgebung &umgebung, const QString &sprache, const QStringList &lektionen, int anzahlJeLektion);

    // Reads the next lesson; false when every lesson has been read.
    bool LektionLesen();
    bool fertig() const { return m_naechste >= m_lektionen.size(); }

    // Lessons read so far (failed ones included) and in all.
    int gelesen() const { return static_cast<int>(m_naechste); }
    int gesamt() const { return static_cast<int>(m_lektionen.size()); }
    // "Lektion 2 von 3"
    QString Fortschrittstext() const;

    // Lines found in the lessons read so far.
    int Zeilenzahl() const { return m_zeilen; }
    const QStringList &Fragen() const { return m_fragen; }
    const QStringList &Antworten() const { return m_antworten; }
    const QStringList &Fehlgeschlagen() const { return m_fehlgeschlagen; }

private:
    Umgebung &m_umgebung;
    QString m_sprache;
    QStringList m_lektionen;
    int m_anzahl;
    qsizetype m_naechste = 0;
    int m_zeilen = 0;
    QStringList m_fragen;
    QStringList m_antworten;
    QStringList m_fehlgeschlagen;
};

// The messages of the mixer, titled "Vokabel-Mixer".
QString MixerTitel();
QString MixerKeineLektionText();
QString MixerZuVieleText();
QString MixerKeineVokabelnText();
QString MixerLektionFehltText(const QString &lektion);
