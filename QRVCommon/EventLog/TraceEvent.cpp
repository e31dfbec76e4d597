#include "QRVCommon/EventLog/TraceEvent.h"

#include <cstdio>
#include <cstring>

void sTraceEvent::SetText(const char* text)
{
    SetText(text, text != nullptr ? int(std::strlen(text)) : 0);
}

void sTraceEvent::SetText(const char* text, int length)
{
    if (text == nullptr || length < 0)
        length = 0;
    if (length > kTextSize - 1) {
        length = kTextSize - 1;
        // Never keep the first bytes of a character whose last bytes were cut.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    if (length > 0)
        std::memcpy(mText, text, size_t(length));
    mText[length] = 0;
}

void RegisterEventLogMetaTypes()
{
    qRegisterMetaType<sTraceEvent>("sTraceEvent");
    qRegisterMetaType<QList<sTraceEvent>>("QList<sTraceEvent>");
    qRegisterMetaType<unsigned short>("UWORD");
}

sTraceEvent DroppedEventsNotice(int droppedCount)
{
    sTraceEvent notice;
    notice.mDateTime = QDateTime::currentDateTime();
    char text[64];
    std::snprintf(text, sizeof(text), "%d events dropped", droppedCount);
    notice.SetText(text);
    notice.mLevel = EventLogger::EVENT_LOG_ERROR;
    return notice;
}
