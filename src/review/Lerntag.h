#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Learning days: a day of learning starts at 04:00 on the learner's clock, so a session after
// midnight still belongs to the evening before. A learning day is numbered by the Julian day
// of its calendar date.
//
// The clock that counts is the wall clock of the time as it stands (its own offset or time
// zone), not a fixed number of hours back: on the day the clocks go forward or back the
// learning day still begins when the clock shows 04:00.
namespace Lerntag {

inline constexpr int Beginnstunde = 4;

// The learning day of a date and time on the learner's clock.
inline qint32 von(const QDate &datum, const QTime &uhrzeit)
{
    const qint64 tag = datum.toJulianDay();
    return static_cast<qint32>(uhrzeit.hour() < Beginnstunde ? tag - 1 : tag);
}

inline qint32 von(const QDateTime &zeit)
{
    return von(zeit.date(), zeit.time());
}

// The calendar date a learning day carries.
inline QDate datum(qint32 tag)
{
    return QDate::fromJulianDay(tag);
}

} // namespace Lerntag
