/*
 * Loads and saves the preferences from one table, werte, which pairs each stored key with a field
 * of Einstellungen and a kind that decides how its text is read and written. Loading turns a
 * missing key into the default's own text and passes every text to laden, which swaps any text
 * that breaks its kind's rule for the field of a default-built Einstellungen. Saving writes
 * alsText of each field. The last language and lesson are kept outside the table and are restored
 * into the Katalog's lists after the fields. "FirstStart" is kept apart from both.
 */
#include "core/Einstellungen.h"

#include "core/Grenzen.h"
#include "core/Katalog.h"
#include "platform/Einstellungsspeicher.h"

#include <variant>

namespace {

// Each Wert holds a reference to one of these, so they are defined before werte; within one
// translation unit, namespace-scope objects are initialized in the order they are defined.
const QString options = QStringLiteral("Options");
const QString abfrage = QStringLiteral("Abfrage");
const QString lernplan = QStringLiteral("Lernplan");
const QString aussprache = QStringLiteral("Aussprache");

// A 0/1 flag: only exactly "0" and "1" are valid.
struct Flag
{
    int Einstellungen::*feld;
};
// "True" or "False".
struct JaNein
{
    bool Einstellungen::*feld;
};
// A decimal number within [min, max].
struct Zahl
{
    int Einstellungen::*feld;
    int min;
    int max;
};
// Free text; some keys fall back to the default when empty or blank.
struct Text
{
    QString Einstellungen::*feld;
    // Frei keeps any text, NichtLeer replaces only the empty text, and NichtBlank also replaces
    // text of nothing but white space.
    enum { Frei, NichtLeer, NichtBlank } regel;
};

struct Wert
{
    const QString &abschnitt;
    QString schluessel;
    std::variant<Flag, JaNein, Zahl, Text> art;
};

// One row per stored value, read and written in this order; a new setting needs a field in
// Einstellungen and a row here, and then loading and saving both handle it.
const Wert werte[] = {
    {options, QStringLiteral("Sicherheitsabfrage"), Flag{&Einstellungen::Sicherheitsabfrage}},
    {options, QStringLiteral("Suchen: Schreibung"), Flag{&Einstellungen::SuchenSchreibung}},
    {options, QStringLiteral("Suchen: Gesamter Ausdruck"), Flag{&Einstellungen::SuchenGesamterAusdruck}},
    {options, QStringLiteral("Suchen: Suchen in"), Text{&Einstellungen::SuchenSuchenIn, Text::NichtBlank}},
    {options, QStringLiteral("Benutzer"), Text{&Einstellungen::Benutzer, Text::Frei}},
    {options, QStringLiteral("BenutzerDialog_zeigen"), Flag{&Einstellungen::BenutzerDialogZeigen}},
    {options, QStringLiteral("LastUser"), Text{&Einstellungen::LastUser, Text::Frei}},
    {options, QStringLiteral("LastImportPath"), Text{&Einstellungen::LastImportPath, Text::Frei}},
    {options, QStringLiteral("LastExportPath"), Text{&Einstellungen::LastExportPath, Text::Frei}},
    {abfrage, QStringLiteral("AkustischSignalisieren"), Flag{&Einstellungen::AkustischSignalisieren}},
    {abfrage, QStringLiteral("Schreibung"), Flag{&Einstellungen::Schreibung}},
    {abfrage, QStringLiteral("Muddled"), Flag{&Einstellungen::Muddled}},
    {abfrage, QStringLiteral("BerichtungsWindow"), Flag{&Einstellungen::BerichtungsWindow}},
    {abfrage, QStringLiteral("ResultWindow"), Flag{&Einstellungen::ResultWindow}},
    {abfrage, QStringLiteral("ErsterBuchstabe"), Flag{&Einstellungen::ErsterBuchstabe}},
    {abfrage, QStringLiteral("Abfragerichtung"), JaNein{&Einstellungen::Abfragerichtung}},
    {abfrage, QStringLiteral("Zeitlimit"), Flag{&Einstellungen::Zeitlimit}},
    {abfrage, QStringLiteral("Absolut"), JaNein{&Einstellungen::Absolut}},
    {abfrage, QStringLiteral("AbsolutTime"), Zahl{&Einstellungen::AbsolutTime, 0, hoechstwertAbsolutTime}},
    {abfrage, QStringLiteral("IndividuellTime"), Zahl{&Einstellungen::IndividuellTime, 0, hoechstwertIndividuellTime}},
    {abfrage, QStringLiteral("Fehlerkasten"), Flag{&Einstellungen::Fehlerkasten}},
    {abfrage, QStringLiteral("Gekonnte_entfernen"), Flag{&Einstellungen::GekonnteEntfernen}},
    {abfrage, QStringLiteral("Drucker_benutzen"), Flag{&Einstellungen::DruckerBenutzen}},
    {abfrage, QStringLiteral("Seitenansicht"), Flag{&Einstellungen::Seitenansicht}},
    {abfrage, QStringLiteral("Memory-Spieler1"), Text{&Einstellungen::MemorySpieler1, Text::NichtLeer}},
    {abfrage, QStringLiteral("Memory-Spieler2"), Text{&Einstellungen::MemorySpieler2, Text::NichtLeer}},
    {abfrage, QStringLiteral("Memory-GegenComputer"), JaNein{&Einstellungen::MemoryGegenComputer}},
    {abfrage, QStringLiteral("AnzahlVokabeln"),
     Zahl{&Einstellungen::AnzahlVokabeln, mindestwertAnzahlVokabeln, hoechstwertAnzahlVokabeln}},
    {abfrage, QStringLiteral("autoEingabenÜberprüfung"), Flag{&Einstellungen::AutoEingabenUeberpruefung}},
    {lernplan, QStringLiteral("Behaltensquote"),
     Zahl{&Einstellungen::Behaltensquote, mindestwertBehaltensquote, hoechstwertBehaltensquote}},
    {lernplan, QStringLiteral("Neue Vokabeln pro Tag"),
     Zahl{&Einstellungen::NeueVokabelnProTag, 0, hoechstwertNeueVokabelnProTag}},
    {lernplan, QStringLiteral("Längster Abstand in Tagen"),
     Zahl{&Einstellungen::LaengsterAbstandInTagen, mindestwertLaengsterAbstand, hoechstwertLaengsterAbstand}},
    {aussprache, QStringLiteral("Frage automatisch vorlesen"), Flag{&Einstellungen::FrageAutomatischVorlesen}},
    {aussprache, QStringLiteral("Sprechtempo"),
     Zahl{&Einstellungen::Sprechtempo, mindestwertSprechtempo, hoechstwertSprechtempo}},
};

// Merges several lambdas into one visitor for std::visit, one lambda per alternative of Wert::art;
// the deduction guide lets Falls{...} take its base types from the lambdas passed.
template<class... T>
struct Falls : T...
{
    using T::operator()...;
};
template<class... T>
Falls(T...) -> Falls<T...>;

void laden(Einstellungen &e, const Wert &wert, const QString &text)
{
    // Built once; its fields are the defaults that replace any rejected text.
    static const Einstellungen vorgabe;
    std::visit(Falls{
                   [&](const Flag &f) {
                       // Compared exactly: "1" gives 1 and "0" gives 0, while " 1" or "yes" loads
                       // the default, for example 1 for Sicherheitsabfrage.
                       e.*f.feld = text == QLatin1String("1") ? 1 : text == QLatin1String("0") ? 0 : vorgabe.*f.feld;
                   },
                   [&](const JaNein &j) {
                       // Case matters, so "true" is rejected and Abfragerichtung, for one, loads
                       // as its default true.
                       e.*j.feld = text == QLatin1String("True")    ? true
                                   : text == QLatin1String("False") ? false
                                                                    : vorgabe.*j.feld;
                   },
                   [&](const Zahl &z) {
                       bool ok = false;
                       // Surrounding blanks are trimmed first, so " 60 " reads as 60; text that is
                       // no number leaves ok false.
                       const int zahl = text.trimmed().toInt(&ok);
                       // For example, AbsolutTime "200" is above hoechstwertAbsolutTime (180) and
                       // loads as the default 120, while "0" is kept because its minimum is 0.
                       e.*z.feld = ok && zahl >= z.min && zahl <= z.max ? zahl : vorgabe.*z.feld;
                   },
                   [&](const Text &t) {
                       const bool ungueltig = (t.regel == Text::NichtLeer && text.isEmpty())
                                              || (t.regel == Text::NichtBlank && text.trimmed().isEmpty());
                       // Frei rows such as Benutzer keep even an empty text, while a blank
                       // "Suchen: Suchen in" becomes "Allen Sprachen".
                       e.*t.feld = ungueltig ? vorgabe.*t.feld : text;
                   },
               },
               wert.art);
}

// The stored form of a field as laden reads it back: numbers in decimal, booleans as "True" or
// "False".
QString alsText(const Einstellungen &e, const Wert &wert)
{
    return std::visit(Falls{
                          [&](const Flag &f) { return QString::number(e.*f.feld); },
                          [&](const JaNein &j) { return e.*j.feld ? QStringLiteral("True") : QStringLiteral("False"); },
                          [&](const Zahl &z) { return QString::number(e.*z.feld); },
                          [&](const Text &t) { return e.*t.feld; },
                      },
                      wert.art);
}

// Lets a missing key pass through laden like any stored text, so it ends as the default without a
// separate path.
QString vorgabeAlsText(const Wert &wert)
{
    static const Einstellungen vorgabe;
    return alsText(vorgabe, wert);
}

} // namespace

void EinstellungenLaden(Einstellungen &einstellungen, const Einstellungsspeicher &speicher, Katalog &katalog)
{
    for (const Wert &wert : werte)
        laden(einstellungen, wert, speicher.lesen(wert.abschnitt, wert.schluessel).value_or(vorgabeAlsText(wert)));

    // The language is selected before the lesson is looked up: when the language selection
    // changes, Katalog reloads the lesson list, so the lesson is then searched among that
    // language's lessons. A stored placeholder text is found but not selected.
    const int sprache =
        katalog.sprachen().ListenIndex(speicher.lesen(options, QStringLiteral("LastLanguage")).value_or(QString()));
    if (sprache >= 0 && !katalog.sprachen().istPlatzhalter(sprache))
        katalog.sprachen().auswaehlen(sprache);
    const int lektion =
        katalog.lektionen().ListenIndex(speicher.lesen(options, QStringLiteral("LastUnit")).value_or(QString()));
    if (lektion >= 0 && !katalog.lektionen().istPlatzhalter(lektion))
        katalog.lektionen().auswaehlen(lektion);
}

// Every row is written, changed or not; LastLanguage and LastUnit take the selected text as it
// stands, and a placeholder written there is skipped again on loading.
void EinstellungenSpeichern(const Einstellungen &einstellungen, Einstellungsspeicher &speicher, const Katalog &katalog)
{
    for (const Wert &wert : werte)
        speicher.schreiben(wert.abschnitt, wert.schluessel, alsText(einstellungen, wert));
    speicher.schreiben(options, QStringLiteral("LastLanguage"), katalog.sprachen().ausgewaehlterText());
    speicher.schreiben(options, QStringLiteral("LastUnit"), katalog.lektionen().ausgewaehlterText());
}

bool IstErsterStart(const Einstellungsspeicher &speicher)
{
    // A missing key counts as a first start; any stored text other than "Yes" means the welcome
    // dialog has been shown.
    return speicher.lesen(abfrage, QStringLiteral("FirstStart")).value_or(QStringLiteral("Yes"))
           == QLatin1String("Yes");
}

void ErsterStartErledigt(Einstellungsspeicher &speicher)
{
    speicher.schreiben(abfrage, QStringLiteral("FirstStart"), QStringLiteral("No"));
}
