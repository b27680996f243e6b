#pragma once

#include "core/Antworten.h"
#include "platform/Dienste.h"
#include "platform/Drucker.h"
#include "platform/Einstellungsspeicher.h"
#include "platform/Einzelinstanz.h"
#include "platform/Hilfe.h"
#include "platform/Meldungen.h"
#include "platform/Ordnerwahl.h"
#include "platform/Shell.h"
#include "platform/Sprachausgabe.h"
#include "platform/Uhr.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>

// Records every message box and answers questions from a script.
class TestMeldungen final : public Meldungen
{
public:
    struct Box
    {
        QString text;
        QString titel;
        Symbol symbol;
        bool frage = false;
        Knoepfe knoepfe = Knoepfe::JaNein;
        Antwort vorgabe = Antwort::Ja;
    };

    void zeigen(const QString &text, const QString &titel, Symbol symbol) override;
    Antwort fragen(const QString &text, const QString &titel, Knoepfe knoepfe, Symbol symbol, Antwort vorgabe) override;
    void signalton() override { ++signaltoene; }

    // The answers to the next questions, in order. A question without a scripted answer
    // is answered "Nein" (or "Abbrechen" where offered) and counted in unbeantwortet.
    QList<Antwort> antworten;
    QList<Box> boxen;
    int signaltoene = 0;
    int unbeantwortet = 0;
    // Runs while a box is "open", e.g. to let a timer fire meanwhile.
    std::function<void(const Box &)> beiBox;

    const Box &letzte() const { return boxen.constLast(); }
    QStringList texte() const;
    void leeren();
};

class TestEinstellungsspeicher final : public Einstellungsspeicher
{
public:
    std::optional<QString> lesen(const QString &abschnitt, const QString &schluessel) const override;
    void schreiben(const QString &abschnitt, const QString &schluessel, const QString &wert) override;
    bool festschreiben() override
    {
        ++festgeschrieben;
        return festschreibenGelingt;
    }

    // "Abschnitt/Schlüssel" → value
    QMap<QString, QString> werte;
    int festgeschrieben = 0;
    bool festschreibenGelingt = true;
};

class TestUhr final : public Uhr
{
public:
    QDateTime jetzt() const override { return zeit; }
    void vorstellen(int sekunden) { zeit = zeit.addSecs(sekunden); }

    QDateTime zeit{QDate(2026, 12, 11), QTime(14, 5, 9)};
};

// Hands out scripted numbers, then repeats the last one (0 when none was scripted).
class TestZufall final : public Zufall
{
public:
    void neuSaeen() override { ++aussaaten; }
    float naechste() override;

    QList<float> zahlen;
    int aussaaten = 0;

private:
    float m_letzte = 0.0f;
};

// Records what is printed, one text per operation: "Schrift:Courier New;12;0",
// "Zeile:text", "Linie:x1;y1;x2;y2", "Ende", and "Vorschau:Beginn" ... "Vorschau" for a
// document shown in a preview. Lines are 240 twips high.
class TestDrucker final : public Drucker
{
public:
    bool druckerWaehlen() override;
    void schriftSetzen(const QString &name, int punkt, bool fett) override;
    void zeileDrucken(const QString &text) override;
    int aktuelleX() const override { return 0; }
    int aktuelleY() const override { return m_y; }
    int druckbareBreite() const override { return breite; }
    void linieZeichnen(int x1, int y1, int x2, int y2) override;
    // Records "Bild:<bytes>" and keeps the last picture.
    void bildDrucken(const QByteArray &png) override;
    bool dokumentBeenden() override;
    void vorschauBeginnen() override;
    bool vorschauZeigen() override;

    QStringList protokoll;
    // The printed lines only.
    QStringList zeilen() const;
    int breite = 10000;
    bool waehlenGelingt = true;
    bool beendenGelingt = true;
    bool vorschauGelingt = true;
    int gewaehlt = 0;
    QByteArray bild;

private:
    int m_y = 0;
};

class TestHilfe final : public Hilfe
{
public:
    void themaZeigen(int kontext) override { themen.append(kontext); }
    void themenfensterZeigen() override { ++themenfenster; }
    void hilfeZurHilfeZeigen() override { ++hilfeZurHilfe; }

    QList<int> themen;
    int themenfenster = 0;
    int hilfeZurHilfe = 0;
};

class TestShell final : public Shell
{
public:
    void oeffnen(const QString &adresse) override { adressen.append(adresse); }
    QStringList adressen;
};

class TestOrdnerwahl final : public Ordnerwahl
{
public:
    QString waehlen(const QString &titel, const QString &startordner) override;
    QString dateiOeffnen(const QString &titel, const QString &startordner, const QString &filter) override;
    QString dateiSpeichern(const QString &titel, const QString &vorschlag, const QString &filter) override;

    // The folder, the file to read and the file to write the user "chooses".
    QString antwort;
    QString dateiAntwort;
    QString speicherAntwort;
    // The captions of every browser asked for, and the proposals of the save browser.
    QStringList titel;
    QStringList vorschlaege;
};

// A speech engine that records what it is asked to say ("de_DE German: das Haus"). It is ready
// at once with a German and an English voice; without motor it fails when started, and with
// bleibtSprechend it never returns to Bereit (an engine without audio output).
class TestSprachausgabe final : public Sprachausgabe
{
    Q_OBJECT

public:
    void starten() override;
    Zustand zustand() const override { return m_zustand; }
    QList<Stimme> stimmen() const override { return stimmenListe; }
    void sprechen(const QString &text, const Stimme &stimme, double tempo) override;
    void anhalten() override;
    // Makes the engine anew at once (Startet, Bereit), speaking again unless bleibtSprechend.
    void aufgeben() override;
    QString fehlertext() const override { return QStringLiteral("Kein Sprachmodul gefunden."); }

    // Ends the text being spoken (Spricht → Bereit).
    void fertigSprechen();

    bool motor = true;
    bool bleibtSprechend = false;
    // Stays in Startet until fertigStarten.
    bool startetLangsam = false;
    void fertigStarten();
    QList<Stimme> stimmenListe{{QStringLiteral("German"), QStringLiteral("de_DE")},
                               {QStringLiteral("German+Adam"), QStringLiteral("de_DE")},
                               {QStringLiteral("English (Great Britain)"), QStringLiteral("en_GB")},
                               {QStringLiteral("French (France)"), QStringLiteral("fr_FR")}};
    QStringList gesprochen;
    QList<double> tempi;
    int gestartet = 0;
    int angehalten = 0;
    int aufgegeben = 0;

private:
    void setzen(Zustand zustand);
    Zustand m_zustand = Zustand::Ungestartet;
};

class TestEinzelinstanz final : public Einzelinstanz
{
public:
    bool beanspruchen() override { return frei; }
    bool frei = true;
};

// Hears every answer the Antwortverteiler passes on while it lives.
class TestAntwortbeobachter final : public Antwortbeobachter
{
public:
    explicit TestAntwortbeobachter(Antwortverteiler &verteiler);
    ~TestAntwortbeobachter() override;
    TestAntwortbeobachter(const TestAntwortbeobachter &) = delete;
    TestAntwortbeobachter &operator=(const TestAntwortbeobachter &) = delete;

    void AntwortGegeben(const GegebeneAntwort &antwort) override;

    // One line per answer: "Englisch: das Haus @ the house, fremd getippt, richtig,
    // Hinweis, 14:05:14"; "Zeitablauf" and "leicht" only when set.
    QStringList zeilen() const;

    QList<GegebeneAntwort> antworten;
    // Runs after each answer, e.g. to leave meanwhile.
    std::function<void()> beiAntwort;

private:
    Antwortverteiler &m_verteiler;
};

// Every service's double in one place, for code that builds its Umgebung on a folder of
// its own (Testumgebung makes a temporary one).
struct Testdoppel
{
    TestMeldungen meldungen;
    TestEinstellungsspeicher einstellungsspeicher;
    TestUhr uhr;
    TestZufall zufall;
    TestDrucker drucker;
    TestHilfe hilfe;
    TestShell shell;
    TestOrdnerwahl ordnerwahl;
    TestSprachausgabe sprachausgabe;

    Dienste dienste()
    {
        return {meldungen, einstellungsspeicher, uhr, zufall, drucker, hilfe, shell, ordnerwahl, &sprachausgabe};
    }
};
