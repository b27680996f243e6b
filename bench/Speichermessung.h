#pragma once

// The memory a benchmark's own process holds, as the system counts it (resident set).
// Read from /proc on Linux; elsewhere every figure is -1.

#include <QFile>
#include <QtGlobal>

namespace Speichermessung {

namespace detail {

// A "VmRSS:   12345 kB" line of /proc/self/status, in KiB.
inline qint64 statuswert(const char *schluessel)
{
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name(schluessel);
    for (const QByteArray &zeile : status.readAll().split('\n')) {
        if (zeile.startsWith(name))
            return zeile.mid(name.size()).trimmed().split(' ').value(0).toLongLong();
    }
#else
    Q_UNUSED(schluessel);
#endif
    return -1;
}

} // namespace detail

// What the process holds now, in KiB.
inline qint64 belegtKiB()
{
    return detail::statuswert("VmRSS:");
}

// The most the process has held since the last spitzeZuruecksetzen(), in KiB.
inline qint64 spitzeKiB()
{
    return detail::statuswert("VmHWM:");
}

// Starts the peak anew from what the process holds now (Linux 4.0 and later).
inline void spitzeZuruecksetzen()
{
#ifdef Q_OS_LINUX
    QFile steuerung(QStringLiteral("/proc/self/clear_refs"));
    if (steuerung.open(QIODevice::WriteOnly))
        steuerung.write("5");
#endif
}

inline double mib(qint64 kib)
{
    return kib < 0 ? -1.0 : static_cast<double>(kib) / 1024.0;
}

} // namespace Speichermessung
