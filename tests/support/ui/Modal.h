#pragma once

#include <QWidget>

#include <functional>
#include <memory>

// Runs the action on the next modal dialog that opens (from a zero timer, while the
// dialog's exec() waits), so a test can drive nested dialogs. Gives up after the
// timeout; ausgefuehrt() then stays false.
class Modal
{
public:
    explicit Modal(std::function<void(QWidget *dialog)> aktion, int timeoutMs = 5000);
    ~Modal();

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

// The names of the top-level windows still shown; a widget test ends with none.
QStringList OffeneFenster();
