#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

// Runs the action on a modal dialog once it is on top, so a test can drive dialogs run
// with exec(), nested ones too: it looks from timers, which also fire inside another
// dialog's exec(). Which dialog: the next one that opens (not the one on top when the
// helper was made), the next one with the object name, or the next one the test's
// search accepts.
//
// The dialog must come. When it has not come within the waiting time, or the helper goes
// out of scope before it came, the test fails, naming the dialog and the line that waited
// for it; after the waiting time whatever modal dialog is on top is closed, so that a
// test blocked in an exec() ends instead of hanging. A dialog that may or may not come
// is Erwartung::Vielleicht; the test then asks ausgefuehrt() itself.
class Modal
{
public:
    using Aktion = std::function<void(QWidget *dialog)>;
    using Suche = std::function<bool(QWidget *dialog)>;
    enum class Erwartung { Muss, Vielleicht };
    static constexpr int Wartezeit = 30000;

    explicit Modal(Aktion aktion, Erwartung erwartung = Erwartung::Muss, int wartezeitMs = Wartezeit,
                   const char *datei = __builtin_FILE(), int zeile = __builtin_LINE());
    Modal(const QString &name, Aktion aktion, Erwartung erwartung = Erwartung::Muss, int wartezeitMs = Wartezeit,
          const char *datei = __builtin_FILE(), int zeile = __builtin_LINE());
    Modal(Suche suche, Aktion aktion, Erwartung erwartung = Erwartung::Muss, int wartezeitMs = Wartezeit,
          const char *datei = __builtin_FILE(), int zeile = __builtin_LINE());
    ~Modal();

    Modal(const Modal &) = delete;
    Modal &operator=(const Modal &) = delete;

    bool ausgefuehrt() const;

    struct Zustand;

private:
    std::shared_ptr<Zustand> m_zustand;
};

// The child with the object name, of the given type; null when missing.
template<class T>
T *Kind(QObject *eltern, const QString &name)
{
    return eltern ? eltern->findChild<T *>(name) : nullptr;
}

// The same, and a missing child fails the test where it was asked for.
template<class T>
T *MussKind(QObject *eltern, const QString &name, const char *datei = __builtin_FILE(), int zeile = __builtin_LINE())
{
    T *k = Kind<T>(eltern, name);
    if (!k)
        QTest::qFail(qPrintable(QStringLiteral("Kein Kind ") + name), datei, zeile);
    return k;
}

// The names of the top-level windows still shown; a widget test ends with none.
QStringList OffeneFenster();
