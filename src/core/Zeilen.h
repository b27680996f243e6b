#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The first line of every list file and lesson file; readers skip it wherever it stands.
inline QString Kopfzeile()
{
    return QStringLiteral("Quorvant 2000-File");
}

// The text without blanks at either end; other white space stays.
QString OhneRandblanks(const QString &text);

// True for a line that is empty or holds only blanks.
bool IstLeer(const QString &zeile);

// The pieces of an "@"-joined record: "a@b" gives a and b, "" gives one empty piece.
QStringList ZeileZerlegen(const QString &zeile);

// One entry of a lesson: the German side and the foreign side.
struct Vokabel
{
    QString deutsch;
    QString fremd;

    friend bool operator==(const Vokabel &, const Vokabel &) = default;
};

// A lesson line split at "@": the first piece is the German side, the second the
// foreign side; pieces after the second are dropped. A line without "@" (only ever
// edited in by hand) is a German side with an empty foreign side.
Vokabel VokabelAusZeile(const QString &zeile);
QString ZeileAusVokabel(const Vokabel &vokabel);

// Index of the first item equal to the text when both are put in upper case, or -1.
int ListenIndex(const QStringList &liste, const QString &text);
