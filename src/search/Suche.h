#pragma once

#include "search/Suchlauf.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the search dialog that need no window: the scope box, the counters'
// texts and the messages.
namespace Suche {

inline QString alleSprachen()
{
    return QStringLiteral("Allen Sprachen");
}

// The items of the scope box: "Allen Sprachen" first when more than one language
// exists, then every language in the list's order.
QStringList UmfangEintraege(const QStringList &sprachen);

// The item selected at load: the remembered one when it is an item exactly, else the first.
int UmfangWaehlen(const QStringList &eintraege, const QString &gemerkt);

// The item the typed scope means, compared in upper case; nothing when none does.
std::optional<QString> UmfangPruefen(const QStringList &eintraege, const QString &text);
QString UmfangUnbekannt(const QString &text);

// The languages a scope searches, in order.
QStringList SprachenImUmfang(const QString &umfang, const QStringList &sprachen);

// "begun/total", the percentage with one decimal in the user's notation, the lessons
// still to begin, and the progress bar's maximum (at least 1).
QString Zaehler(int wert, int gesamt);
QString Prozent(int begonnen, int gesamt, const QLocale &locale = QLocale());
int FortschrittMaximum(int gesamt);

QString KeinAusdruck();
QString KeineTreffer();
// The closing note of a run that had to skip lessons or lesson lists; empty when none.
QString Uebersprungen(int lektionen, int sprachen);

// The results dialog's status panels and its closing question.
QString StatusSchreibung(bool beachten);
QString StatusGesamterAusdruck(bool gesamt);
QString ReportVerlassen();

} // namespace Suche
