/*
 * Holds a QLockFile at the path given, or at a per-user default in the runtime folder or else the
 * temporary folder. beanspruchen succeeds when this object already holds the lock or gets it at
 * once.
 */
#include "platform/qt/Sperrdatei.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString vorgabePfad()
{
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (ordner.isEmpty())
        ordner = QDir::tempPath();
    // The temporary folder may be shared between users: the name carries the user.
    QString benutzer = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    // Slashes are removed so the user name cannot add folders to the path: "a/b" gives
    // "lexibor-ab.lock".
    benutzer.remove(QLatin1Char('/')).remove(QLatin1Char('\\'));
    return QDir(ordner).filePath(QStringLiteral("lexibor-%1.lock").arg(benutzer));
}

} // namespace

Sperrdatei::Sperrdatei(const QString &pfad)
    : m_sperre(std::make_unique<QLockFile>(pfad.isEmpty() ? vorgabePfad() : pfad))
{
    // 0 switches off the age limit, so a held lock is never given up only because of how long it
    // has been held.
    m_sperre->setStaleLockTime(0);
}

Sperrdatei::~Sperrdatei() = default;

bool Sperrdatei::beanspruchen()
{
    // isLocked comes first, so repeated calls on the same object keep returning true; tryLock(0)
    // returns at once without waiting.
    return m_sperre->isLocked() || m_sperre->tryLock(0);
}
