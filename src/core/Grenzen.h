#pragma once

#include <QtGlobal>

// Every limit on what the program keeps, reads or takes as typed, each in one place: the
// check, the text box that enforces it and the message that names the number all refer to
// the constant here, so they cannot drift apart.
//
// Named hoechst... (or mindest...) + what is measured + what it limits: zahl counts items,
// laenge counts characters, groesse counts bytes, wert is a number the user sets.

// What the store holds.

// Languages: the languages dialog adds no more. A longer list edited by hand is read whole,
// so no language is lost when the list is next saved.
inline constexpr int hoechstzahlSprachen = 50;
// Lessons of one language: the lessons editor adds no more, the import counts the lesson
// files of its target folder against it.
inline constexpr int hoechstzahlLektionen = 500;
// Entries of one lesson: the entry dialog takes no more, a bundle lesson is cut to it.
inline constexpr int hoechstzahlVokabeln = 1000;
// Entries of the error box, the lesson of every wrongly answered entry of a language.
inline constexpr int hoechstzahlFehlerkasten = 500;
// User names in the settings.
inline constexpr int hoechstzahlBenutzer = 20;
// Entries of one mixer test, drawn from all its lessons together.
inline constexpr int hoechstzahlMixerVokabeln = 500;
// Entries the selected lesson needs before multiple choice or the memory game starts.
inline constexpr int mindestzahlMultipleChoice = 5;
inline constexpr int mindestzahlMemory = 8;

// A KVTML document read for an import: its entries (entries named by more than one lesson
// count once for each) and how deep its lessons may nest. Its lessons count against
// hoechstzahlLektionen, since one language holds no more.
inline constexpr int hoechstzahlKvtmlEintraege = 100000;
inline constexpr int hoechstzahlKvtmlEbenen = 8;

// Settings, as the options and mixer dialogs offer them and as they are loaded.

// The time limits in seconds, "AbsolutTime" for the whole test and "IndividuellTime" per
// entry (loading also takes 0).
inline constexpr int hoechstwertAbsolutTime = 180;
inline constexpr int hoechstwertIndividuellTime = 60;
// "Sprechtempo" of reading aloud, in tenths of the engine's range (-10 slowest, 0 normal).
inline constexpr int mindestwertSprechtempo = -10;
inline constexpr int hoechstwertSprechtempo = 10;
// How long reading one text aloud may take before the speaker button is usable again; an
// engine without a working audio output can stay "speaking" for ever.
inline constexpr int hoechstdauerVorlesenMs = 10000;
// "AnzahlVokabeln", the mixer's entries per lesson.
inline constexpr int mindestwertAnzahlVokabeln = 1;
inline constexpr int hoechstwertAnzahlVokabeln = 30;
// The review's settings: "Behaltensquote" in percent, "Neue Vokabeln pro Tag" and
// "Längster Abstand in Tagen" (at most the memory model's greatest stability).
inline constexpr int mindestwertBehaltensquote = 70;
inline constexpr int hoechstwertBehaltensquote = 97;
inline constexpr int hoechstwertNeueVokabelnProTag = 1000;
inline constexpr int mindestwertLaengsterAbstand = 1;
inline constexpr int hoechstwertLaengsterAbstand = 36500;

// Texts, in characters.

// One side of an entry, as typed in the entry dialog and as answered in a test.
inline constexpr int hoechstlaengeSeite = 150;
// A lesson name typed in the lessons editor; a longer name in a bundle is not imported.
inline constexpr int hoechstlaengeLektionsname = 150;
// A language name typed in the languages dialog.
inline constexpr int hoechstlaengeSprachname = 100;
// A line of "Sprachen.dat" (edited by hand) is cut to this many characters.
inline constexpr int hoechstlaengeGelesenerSprachname = 200;
// The search expression.
inline constexpr int hoechstlaengeSuchausdruck = 150;
// The one-line input box: a user name, a lesson renamed on import.
inline constexpr int hoechstlaengeEingabe = 20;
// The names of the memory game's players.
inline constexpr int hoechstlaengeSpielername = 50;
// A record of a file another program wrote (delimited text): one of 20 000 characters or
// more is no entry, whatever its fields hold.
inline constexpr int hoechstlaengeImportzeile = 20000 - 1;
// A bundle's name, which becomes the name of its index file and folder.
inline constexpr int hoechstlaengeBezeichnung = 50;

// Files read, in bytes. A larger file is not read at all, so a stray huge file is never
// read whole.

// A list or lesson file of the store. The largest lesson the program writes, every side
// at its longest and at most three bytes a character, stays far below it; the rest is
// room for files edited by hand.
inline constexpr qint64 hoechstgroesseSpeicherdatei = qint64(2) * 1024 * 1024;
static_assert(qint64(hoechstzahlVokabeln) * (2 * hoechstlaengeSeite * 3 + 3) < hoechstgroesseSpeicherdatei);
// A text file whose reader names no limit of its own.
inline constexpr qint64 hoechstgroesseTextdatei = qint64(64) * 1024 * 1024;
// One line of a file read line by line (the search reads lessons so): a longer line makes
// the file unreadable.
inline constexpr qint64 hoechstgroesseZeile = qint64(64) * 1024 * 1024;
// The help file: the program's own is about 55 KB.
inline constexpr qint64 hoechstgroesseHilfedatei = qint64(4) * 1024 * 1024;
// A picture or style sheet a help topic shows.
inline constexpr qint64 hoechstgroesseHilfebild = qint64(4) * 1024 * 1024;
// A bundle's index lists at most a few hundred names.
inline constexpr qint64 hoechstgroesseBuendelindex = qint64(1) * 1024 * 1024;
// A bundle lesson holds at most hoechstzahlVokabeln entries; every lesson the store reads
// fits, so it can travel in a bundle.
inline constexpr qint64 hoechstgroesseBuendellektion = qint64(8) * 1024 * 1024;
static_assert(hoechstgroesseSpeicherdatei <= hoechstgroesseBuendellektion);
// A KVTML document: KDE's own largest word lists are a few megabytes.
inline constexpr qint64 hoechstgroesseKvtmldatei = qint64(32) * 1024 * 1024;
