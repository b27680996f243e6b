/*
 * Constructs Sauber under its Qt parent and returns the PROBE_FASSUNG macro as a QString.
 */
#include "core/Sauber.h"

#include "platform/Dienst.h"

Sauber::Sauber(QObject *eltern)
    : QObject(eltern)
{
}

QString Sauber::fassung() const
{
    return QStringLiteral(PROBE_FASSUNG);
}
