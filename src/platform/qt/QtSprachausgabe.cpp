#include "platform/qt/QtSprachausgabe.h"

#include <QLocale>
#include <QMetaObject>
#include <QTextToSpeech>
#include <QThread>

#include <QVoice>
#include <algorithm>

namespace {

// How long the end of the program waits for the engine's thread; a daemon that hangs must
// not keep a closed program alive.
constexpr unsigned long endeWartenMs = 2000;

} // namespace

QtSprachausgabe::QtSprachausgabe(const QString &motor, QObject *parent)
    : Sprachausgabe(parent)
    , m_motorName(motor)
{
}

QtSprachausgabe::~QtSprachausgabe()
{
    if (!m_faden)
        return;
    m_faden->quit();
    // The engine goes with the thread's end (deleteLater on finished). A thread that is stuck in
    // a call to a hung daemon is left to the end of the process: deleting it running would abort.
    if (!m_faden->wait(endeWartenMs))
        m_faden->setParent(nullptr);
}

void QtSprachausgabe::starten()
{
    if (m_zustand != Zustand::Ungestartet)
        return;
    zustandSetzen(Zustand::Startet);
    m_faden = new QThread(this);
    m_faden->setObjectName(QStringLiteral("Sprachausgabe"));
    m_kontext = new QObject;
    m_kontext->moveToThread(m_faden);
    connect(m_faden, &QThread::finished, m_kontext, &QObject::deleteLater);
    m_faden->start();
    motorMachen();
}

void QtSprachausgabe::motorMachen()
{
    const QString name = m_motorName;
    QThread *faden = m_faden;
    QMetaObject::invokeMethod(m_kontext, [this, name, faden] {
        // On Linux speech-dispatcher reaches every installed synthesizer; Qt would otherwise take
        // whichever plugin it finds first.
        const QStringList motoren = QTextToSpeech::availableEngines();
        const QString gewaehlt =
            !name.isEmpty() || !motoren.contains(QStringLiteral("speechd")) ? name : QStringLiteral("speechd");
        auto *motor = gewaehlt.isEmpty() ? new QTextToSpeech : new QTextToSpeech(gewaehlt);
        connect(faden, &QThread::finished, motor, &QObject::deleteLater);
        QList<Stimme> stimmen;
        QString fehler;
        if (motor->state() == QTextToSpeech::Error || motor->engine().isEmpty()) {
            fehler = motor->errorString().isEmpty() ? QStringLiteral("Es ist keine Sprachausgabe eingerichtet.")
                                                    : motor->errorString();
        } else {
            const QLocale vorher = motor->locale();
            for (const QLocale &gebiet : motor->availableLocales()) {
                motor->setLocale(gebiet);
                for (const QVoice &stimme : motor->availableVoices())
                    stimmen.append({stimme.name(), gebiet.name()});
            }
            motor->setLocale(vorher);
            if (stimmen.isEmpty())
                fehler = QStringLiteral("Die Sprachausgabe bietet keine Stimme an.");
        }
        QMetaObject::invokeMethod(
            this, [this, motor, stimmen, fehler] { bereit(motor, stimmen, fehler); }, Qt::QueuedConnection);
    });
}

void QtSprachausgabe::bereit(QTextToSpeech *motor, const QList<Stimme> &stimmen, const QString &fehler)
{
    m_motor = motor;
    m_stimmen = stimmen;
    m_fehlertext = fehler;
    if (!fehler.isEmpty()) {
        zustandSetzen(Zustand::Fehler);
        return;
    }
    connect(m_motor, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State zustand) {
        switch (zustand) {
        case QTextToSpeech::Ready:
            zustandSetzen(Zustand::Bereit);
            break;
        case QTextToSpeech::Speaking:
        case QTextToSpeech::Paused:
            zustandSetzen(Zustand::Spricht);
            break;
        case QTextToSpeech::Error:
            break;
        }
    });
    connect(m_motor, &QTextToSpeech::errorOccurred, this, [this](QTextToSpeech::ErrorReason, const QString &text) {
        m_fehlertext = text.isEmpty() ? QStringLiteral("Die Sprachausgabe meldet einen Fehler.") : text;
        zustandSetzen(Zustand::Fehler);
    });
    zustandSetzen(Zustand::Bereit);
}

void QtSprachausgabe::sprechen(const QString &text, const Stimme &stimme, double tempo)
{
    if (!m_motor || m_zustand == Zustand::Fehler)
        return;
    QTextToSpeech *motor = m_motor;
    QMetaObject::invokeMethod(m_motor, [motor, text, stimme, tempo] {
        motor->setLocale(QLocale(stimme.gebiet));
        for (const QVoice &v : motor->availableVoices())
            if (v.name() == stimme.name) {
                motor->setVoice(v);
                break;
            }
        motor->setRate(std::clamp(tempo, -1.0, 1.0));
        motor->say(text);
    });
}

void QtSprachausgabe::anhalten()
{
    if (!m_motor)
        return;
    QTextToSpeech *motor = m_motor;
    QMetaObject::invokeMethod(m_motor, [motor] { motor->stop(); });
}

void QtSprachausgabe::aufgeben()
{
    if (!m_motor)
        return;
    // Qt's speechd engine crashes in libspeechd when it is called, or closed, after its daemon
    // died (Qt 6.4), so the old engine is neither called nor destroyed: it stays with the
    // thread's end, and the next text goes to a new one.
    disconnect(m_motor, nullptr, this, nullptr);
    disconnect(m_faden, &QThread::finished, m_motor, &QObject::deleteLater);
    m_motor = nullptr;
    m_stimmen.clear();
    zustandSetzen(Zustand::Startet);
    motorMachen();
}

void QtSprachausgabe::zustandSetzen(Zustand zustand)
{
    if (m_zustand == zustand)
        return;
    m_zustand = zustand;
    emit zustandGeaendert(zustand);
}
