#pragma once

#include <QMetaObject>

#include <memory>

class cNetObject;
class cTickWakeList;

// Wakes a net object that rests from ticks whenever the unit's number of network connections
// changes, on whatever thread changed it, so that it need not look on every tick. Follows the
// connection table that exists when it is made (none: it wakes nothing).
class cConnectionCountWatch
{
public:
    explicit cConnectionCountWatch(cNetObject& object);
    ~cConnectionCountWatch();

    cConnectionCountWatch(const cConnectionCountWatch&) = delete;
    cConnectionCountWatch& operator=(const cConnectionCountWatch&) = delete;

private:
    cNetObject& mObject;
    // Shared with the table's signal: a change told while the watch goes finds it empty.
    std::shared_ptr<cTickWakeList> mWake;
    QMetaObject::Connection mConnection;
};
