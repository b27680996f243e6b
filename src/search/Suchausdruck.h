#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringMatcher>

#include <array>

// The expression of a search, ready to be matched against the stored bytes of lesson
// files (Windows-1252) without decoding them. Case is ignored by the code page's own
// upper-case rule, byte for byte, the same rule every other comparison of the program
// uses ("ß" stays "ß").
class Suchausdruck
{
public:
    // The expression is used exactly as typed, blanks kept. With gesamterAusdruck a
    // meaning must equal it, else it may occur anywhere in a meaning.
    Suchausdruck(const QString &ausdruck, bool schreibungBeachten, bool gesamterAusdruck);

    // False when the expression holds a character no stored file can hold: it then
    // matches nothing.
    bool moeglich() const { return m_moeglich; }

    // The first place in the text where the expression occurs by the case rule, or -1:
    // the quick test of a whole run of lines before the meaning rule looks closer.
    qsizetype finden(QByteArrayView text) const;

    // True when one meaning of the stored side (its bytes, split at the brackets) matches.
    bool seiteTrifft(QByteArrayView seite) const;
    // The same for a side of a UTF-8 lesson, decoded: the same case and meaning rules.
    bool seiteTrifftText(QStringView seite) const;
    // Decoded text as the expression compares it: in capitals when case is ignored (one
    // character for one, so places stay where they were), and where in it the expression
    // occurs from ab on, or -1: the quick test of a UTF-8 lesson's lines.
    QString vergleichstext(const QString &text) const;
    qsizetype findenText(QStringView vergleichstext, qsizetype ab) const;

private:
    bool gleich(const unsigned char *text) const;
    qsizetype horspool(const unsigned char *text, qsizetype laenge, qsizetype ab) const;

    QByteArray m_muster;  // in upper case when case is ignored
    QString m_musterText; // the same as text
    QStringMatcher m_textsucher;
    bool m_schreibungBeachten;
    const std::array<unsigned char, 256> *m_tabelle;
    std::array<qsizetype, 256> m_sprung{};
    // The stored bytes that are the pattern's first and its last letter by the case rule
    // (one letter has at most two: itself and its small form); twice the same when one.
    std::array<unsigned char, 2> m_erste{};
    std::array<unsigned char, 2> m_letzte{};
    bool m_moeglich = true;
    bool m_gesamt;
};
