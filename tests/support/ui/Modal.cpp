#include "Modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

struct Modal::Zustand
{
    std::function<void(QWidget *)> aktion;
    QPointer<QWidget> vorher;
    QElapsedTimer uhr;
    int timeoutMs = 0;
    bool ausgefuehrt = false;
    bool abgebrochen = false;
};

namespace {

void pruefen(const std::shared_ptr<Modal::Zustand> &z);

} // namespace

Modal::Modal(std::function<void(QWidget *)> aktion, int timeoutMs)
    : m_zustand(std::make_shared<Zustand>())
{
    m_zustand->aktion = std::move(aktion);
    m_zustand->vorher = QApplication::activeModalWidget();
    m_zustand->timeoutMs = timeoutMs;
    m_zustand->uhr.start();
    std::weak_ptr<Zustand> schwach = m_zustand;
    QTimer::singleShot(0, [schwach] {
        if (auto z = schwach.lock())
            pruefen(z);
    });
}

Modal::~Modal()
{
    m_zustand->abgebrochen = true;
}

bool Modal::ausgefuehrt() const
{
    return m_zustand->ausgefuehrt;
}

namespace {

void pruefen(const std::shared_ptr<Modal::Zustand> &z)
{
    if (z->abgebrochen || z->ausgefuehrt)
        return;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != z->vorher) {
        z->ausgefuehrt = true;
        z->aktion(modal);
        return;
    }
    if (z->uhr.elapsed() > z->timeoutMs)
        return;
    std::weak_ptr<Modal::Zustand> schwach = z;
    QTimer::singleShot(5, [schwach] {
        if (auto s = schwach.lock())
            pruefen(s);
    });
}

} // namespace

QStringList OffeneFenster()
{
    QStringList namen;
    for (QWidget *fenster : QApplication::topLevelWidgets()) {
        if (fenster->isVisible())
            namen.append(fenster->objectName().isEmpty() ? QString::fromLatin1(fenster->metaObject()->className())
                                                         : fenster->objectName());
    }
    return namen;
}
