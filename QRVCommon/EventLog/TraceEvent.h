#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>

namespace EventLogger {
// The level of an event, as written in the log file.
enum eEventLogLevel {
    EVENT_LOG_HISTORY = 0,
    EVENT_LOG_NOTIFICATION = 1,
    EVENT_LOG_ERROR = 2,
    EVENT_LOG_EVENT = 3,
    EVENT_LOG_EXPLICIT_ERROR = 4,
};
} // namespace EventLogger

// One entry of the event log. A fixed-size record, copied by value from the reporting thread to
// the logger's, so reporting never allocates.
struct sTraceEvent
{
    static constexpr int kTextSize = 512;

    QDateTime mDateTime;
    // UTF-8, NUL-terminated; at most 511 bytes are kept, cut between characters.
    char mText[kTextSize] = {};
    int mLevel = EventLogger::EVENT_LOG_HISTORY;
    int mValue = -1;

    // Copies the text, cut to what fits.
    void SetText(const char* text);
    void SetText(const QByteArray& text) { SetText(text.constData(), text.size()); }
    void SetText(const char* text, int length);
};

Q_DECLARE_METATYPE(sTraceEvent)

// The error event that stands for reports dropped because their queue was full.
sTraceEvent DroppedEventsNotice(int droppedCount);

// Makes sTraceEvent and QList<sTraceEvent> travel in queued signals; any thread, any number of
// times.
void RegisterEventLogMetaTypes();
