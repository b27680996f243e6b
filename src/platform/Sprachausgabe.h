#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One voice of the speech engine: its name and the locale it speaks ("de_DE", "en_GB", "la").
struct Stimme
{
    QString name;
    QString gebiet;

    bool istLeer() const { return name.isEmpty(); }
    // "German (de_DE)": how a list shows it and the settings keep it.
    QString anzeige() const { return name + QStringLiteral(" (") + gebiet + QLatin1Char(')'); }
    friend bool operator==(const Stimme &, const Stimme &) = default;
};

// The system's speech engine. Creating an engine can take seconds and can hang while its
// daemon hangs, so nothing here may block the caller: starten() only begins the work and
// every result arrives through zustandGeaendert.
class Sprachausgabe : public QObject
{
    Q_OBJECT

public:
    enum class Zustand { Ungestartet, Startet, Bereit, Spricht, Fehler };
    Q_ENUM(Zustand)

    using QObject::QObject;

    // Begins creating the engine; only the first call does anything.
    virtual void starten() = 0;
    virtual Zustand zustand() const = 0;
    // The voices of the engine; empty until it is ready.
    virtual QList<Stimme> stimmen() const = 0;
    // tempo: -1 (slow) ... 0 (normal) ... 1 (fast).
    virtual void sprechen(const QString &text, const Stimme &stimme, double tempo) = 0;
    virtual void anhalten() = 0;
    // The engine did not finish a text in time: it is given up, nothing more is asked of it,
    // and a new one is made (Startet, then Bereit or Fehler).
    virtual void aufgeben() = 0;
    // Why the engine is in Fehler, in German.
    virtual QString fehlertext() const = 0;

signals:
    void zustandGeaendert(Sprachausgabe::Zustand zustand);
};
