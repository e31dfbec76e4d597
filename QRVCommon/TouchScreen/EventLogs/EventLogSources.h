#pragma once

#include <QMetaType>

// Where an event log comes from. 0 and 1 are the units of the application's own discovery,
// which the editor has no clients for; the others are the editor's own log and the logs of the
// live system it is connected to.
enum eEventLogSources : int {
    EVENT_LOG_SOURCE_KORVO = 0,
    EVENT_LOG_SOURCE_SURFACE = 1,
    EVENT_LOG_SOURCE_LOCAL = 2,
    EVENT_LOG_SOURCE_REMOTE_KORVO = 3,
    EVENT_LOG_SOURCE_REMOTE_SURFACE = 4,
    EVENT_LOG_SOURCE_REMOTE_TOUCH_SCREEN = 5,
};

Q_DECLARE_METATYPE(eEventLogSources)
