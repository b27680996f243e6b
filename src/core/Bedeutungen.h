#pragma once

#include <QString>
#include <QStringList>

// A stored side may carry several meanings: a main meaning, then further meanings in
// square brackets, as in house [home] [building].

// The split itself, on the code units of a side: the decoded text or its stored
// Windows-1252 bytes (the brackets and the blank are the same in both). Calls
// stueck(anfang, laenge) for every meaning in order: the text before the first "["
// (stripped of blanks) and the content of every bracket group (stripped), empty pieces
// dropped. A side without brackets, or whose brackets yield no piece, is one meaning:
// the text behind the last group, blanks kept. Brackets out of order end the split; the
// meanings found before stay.
template<typename Zeichen, typename Stueck>
void BedeutungenAbgrenzen(const Zeichen *text, qsizetype laenge, Stueck &&stueck)
{
    const auto finden = [&](qsizetype ab, Zeichen zeichen) -> qsizetype {
        for (qsizetype i = ab; i < laenge; ++i) {
            if (text[i] == zeichen)
                return i;
        }
        return -1;
    };
    bool gefunden = false;
    const auto gestutzt = [&](qsizetype anfang, qsizetype ende) {
        while (anfang < ende && text[anfang] == Zeichen(' '))
            ++anfang;
        while (ende > anfang && text[ende - 1] == Zeichen(' '))
            --ende;
        if (ende > anfang) {
            gefunden = true;
            stueck(anfang, ende - anfang);
        }
    };

    qsizetype rest = 0;
    const qsizetype erste = finden(0, Zeichen('['));
    if (erste >= 0)
        gestutzt(0, erste);
    for (;;) {
        const qsizetype auf = finden(rest, Zeichen('['));
        const qsizetype zu = finden(rest, Zeichen(']'));
        // A group needs its "]" behind its "[" and at least one character behind the "[";
        // anything else ends the split (a stray "]" first, or "[]" at the very end).
        if (auf < 0 || zu < 0 || zu < auf || auf >= laenge - 2)
            break;
        gestutzt(auf + 1, zu);
        rest = zu + 1;
    }
    if (!gefunden)
        stueck(rest, laenge - rest);
}

// The meanings of a stored side as texts (see BedeutungenAbgrenzen).
QStringList BedeutungenZerlegen(const QString &gespeichert);
