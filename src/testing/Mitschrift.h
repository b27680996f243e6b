#pragma once

#include <QDateTime>
#include <QString>

class Drucker;

// The printed transcript of one test: a header when the test opens, a few lines per
// answer, and the end of the document when the test dialog closes.
class Mitschrift
{
public:
    // vorschau: the transcript is shown in a preview when the test ends instead of going
    // straight to the printer.
    explicit Mitschrift(Drucker &drucker, bool vorschau = false);

    // "Abfrage vom: 01.12.2026, 09:05:09 Uhr", "Sprache: ...", "Lektion: ..." (left out
    // when the lesson is empty, as for a mixer test), "Benutzer: ...", a rule across the
    // printable width and an empty line.
    void Kopf(const QDateTime &beginn, const QString &sprache, const QString &lektion, const QString &benutzer);

    // "Frage: ...", "Antwort: ...", then "Richtig !" or "Falsch. Richtig wäre gewesen:"
    // with the stored answer, and an empty line.
    void Antwort(const QString &frage, const QString &eingabe, bool richtig, const QString &gespeichert);

    // Sends the document to the printer, or shows it in the preview; false when printing
    // failed at any point.
    bool Beenden();

private:
    Drucker &m_drucker;
    bool m_vorschau;
};
