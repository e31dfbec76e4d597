#include "TouchScreen/Forms/Home/HomeClock.h"

#include <QDateTime>

namespace {

constexpr qint64 kMillisecondsPerMinute = 60 * 1000;
constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

// Rounds towards minus infinity, so that times before the epoch keep their place in the day.
qint64 FloorDivide(qint64 value, qint64 divisor)
{
    const qint64 quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

int cHomeClock::ZoneOffsetSeconds(qint64 utcMs) const
{
    const qint64 minute = FloorDivide(utcMs, kMillisecondsPerMinute);
    if (minute != mZoneMinute) {
        mZoneMinute = minute;
        mZoneOffsetSeconds = QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc();
    }
    return mZoneOffsetSeconds;
}

QString cHomeClock::TextAt(qint64 utcMs, qint64 offsetMs) const
{
    const qint64 localSeconds = FloorDivide(utcMs + offsetMs, 1000) + ZoneOffsetSeconds(utcMs);
    const qint64 ofDay = localSeconds - FloorDivide(localSeconds, kSecondsPerDay) * kSecondsPerDay;
    return QString::asprintf("%02d:%02d:%02d", int(ofDay / 3600), int(ofDay / 60 % 60), int(ofDay % 60));
}

