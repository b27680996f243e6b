#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One topic of the help file.
struct Hilfethema
{
    QString anker;            // "inhalt", "kontext11", ...
    QString titel;            // its heading
    QString html;             // its part of the document
    QString text;             // as plain text, for the full-text search
    QStringList stichwoerter; // its entries in the index
};

// A line of the table of contents: a group heading (no anchor) with its topics, or a topic.
struct Hilfeinhalt
{
    QString titel;
    QString anker;
    QList<Hilfeinhalt> unter;
};

struct Hilfestichwort
{
    QString wort;
    QString anker;
};

struct Hilfetreffer
{
    int thema;  // index into themen()
    int anzahl; // how often the words occur in it
};

// The help file "lx99.hlp": one HTML document (UTF-8 unless a charset meta says
// otherwise). A topic starts with an anchor directly followed by its heading,
//   <a name="kontext11"></a><h1>Einstellungen ändern</h1>
// and runs to the next topic. Its index entries stand in a comment inside it,
//   <!-- Stichwörter: Zeitlimit; Fehlerkasten -->
// The topic "inhalt" is the contents page: its <h2> headings and the topic links below
// each (<a href="#kontext11">) make the table of contents.
//
// Reading takes time in proportion to the file's size, whatever it holds (a heading never
// closed, a comment never closed, a "<" without ">"): a topic's heading must close before
// the next topic starts, or that anchor starts no topic.
class Hilfedatei
{
public:
    enum class Zustand { Gelesen, Fehlt, Unlesbar, ZuGross, OhneThemen };

    // Reads the file, when it is a regular file of at most hoechstgroesseHilfedatei bytes.
    static Hilfedatei lesen(const QString &pfad);
    static Hilfedatei ausDaten(const QByteArray &daten);

    // The bytes of a picture or style sheet a topic names: only a regular file of at most
    // hoechstgroesseHilfebild bytes in the help file's folder or below it (a relative path
    // counts from that folder); nothing for any other path, for a link that leads out of
    // the folder, and for a help file not read from a folder.
    std::optional<QByteArray> quelleLesen(const QString &pfad) const;

    static QString kontextanker(int kontext) { return QStringLiteral("kontext%1").arg(kontext); }
    static QString inhaltsanker() { return QStringLiteral("inhalt"); }

    Zustand zustand() const { return m_zustand; }
    const QByteArray &daten() const { return m_daten; }
    const QList<Hilfethema> &themen() const { return m_themen; }
    // The topic with the anchor, or null.
    const Hilfethema *thema(const QString &anker) const;
    // The style sheet of the document's head, shared by every topic.
    const QString &stil() const { return m_stil; }

    QList<Hilfeinhalt> inhalt() const;
    // Every keyword with its topic, sorted ignoring case.
    QList<Hilfestichwort> index() const;
    // The topics that contain every word of the query (ignoring case), most hits first.
    QList<Hilfetreffer> suchen(const QString &anfrage) const;

    // The words of a search query.
    static QStringList suchwoerter(const QString &anfrage);

private:
    Zustand m_zustand = Zustand::Fehlt;
    // The folder the file was read from; empty for a file made from data.
    QString m_ordner;
    QByteArray m_daten;
    QString m_stil;
    QList<Hilfethema> m_themen;
};
