#pragma once

#include <QString>
#include <QtGlobal>

// The time of day that Home's clock shows ("hh:mm:ss"), from the system clock's UTC time, the
// local zone's offset and the offset of the rack's clock. The C library's local time looks the
// zone up again on every call (it stats the zone file each time); a zone changes its offset only
// on a minute boundary, so the offset is looked up once a minute and the rest is arithmetic.
class cHomeClock
{
public:
    // The text at that moment of the system clock (milliseconds since the epoch, UTC), offset by
    // offsetMs as the rack's clock is.
    QString TextAt(qint64 utcMs, qint64 offsetMs) const;

private:
    // The local zone's offset from UTC at that moment, in seconds.
    int ZoneOffsetSeconds(qint64 utcMs) const;

    mutable qint64 mZoneMinute = -1;
    mutable int mZoneOffsetSeconds = 0;
};
