#pragma once

#include "platform/Sprachausgabe.h"

#include <QHash>

class QTextToSpeech;
class QThread;

// QTextToSpeech in a thread of its own. Creating the engine takes seconds, and while the
// speech daemon hangs creating or calling it can block for longer, so the windows never
// wait for it: the engine is made there on the first starten(), and every call reaches it as
// a queued call. The state comes back as a queued signal.
class QtSprachausgabe final : public Sprachausgabe
{
    Q_OBJECT

public:
    // motor: the engine plugin to use ("speechd"); empty for Qt's default.
    explicit QtSprachausgabe(const QString &motor = QString(), QObject *parent = nullptr);
    ~QtSprachausgabe() override;

    void starten() override;
    Zustand zustand() const override { return m_zustand; }
    QList<Stimme> stimmen() const override { return m_stimmen; }
    void sprechen(const QString &text, const Stimme &stimme, double tempo) override;
    void anhalten() override;
    void aufgeben() override;
    QString fehlertext() const override { return m_fehlertext; }

private:
    void zustandSetzen(Zustand zustand);
    void bereit(QTextToSpeech *motor, const QList<Stimme> &stimmen, const QString &fehler);
    void motorMachen();

    QString m_motorName;
    Zustand m_zustand = Zustand::Ungestartet;
    QList<Stimme> m_stimmen;
    QString m_fehlertext;
    QThread *m_faden = nullptr;
    // Lives in m_faden and makes the engine there.
    QObject *m_kontext = nullptr;
    // Lives in m_faden; only reached through queued calls.
    QTextToSpeech *m_motor = nullptr;
};
