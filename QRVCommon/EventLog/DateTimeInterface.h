#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QDateTime>

// A clock that event time stamps follow: the rack's clock, once the program has found it.
class cDateTimeInterface
{
public:
    virtual ~cDateTimeInterface() = default;
    // Sets the clock this source follows to the seconds since 1970-01-01 00:00 UTC.
    virtual void SetDateTime(ULONG secondsSince1970) = 0;
    virtual QDateTime GetDateTime() = 0;
};
