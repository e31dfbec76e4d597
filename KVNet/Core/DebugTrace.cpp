#include "KVNet/Core/DebugTrace.h"

#include "KVNet/Core/EventLogger.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

constexpr int kTraceBufferSize = 512;

// Lines of different threads never interleave; recursive so a trace issued while composing
// one (from a signal handler of the output, say) cannot deadlock.
std::recursive_mutex& TraceMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

enum class eTraceLogLevel { None, Event, Error, Notification, History };

void WriteTraceLine(const char* prefix, const char* text, const char* file, int line)
{
    std::lock_guard<std::recursive_mutex> locker(TraceMutex());
    std::fprintf(stdout, "%s%s\t(%s:%d)\n", prefix, text, file, line);
    std::fflush(stdout);
}

void ReportToLogger(eTraceLogLevel level, const char* text)
{
    cEventLogger* logger = cEventLogger::Instance();
    if (logger == nullptr)
        return;
    switch (level) {
    case eTraceLogLevel::Event: logger->EventLoggerReportEvent(text); break;
    case eTraceLogLevel::Error: logger->EventLoggerReportErrorEvent(text); break;
    case eTraceLogLevel::Notification: logger->EventLoggerReportNotification(text); break;
    case eTraceLogLevel::History: logger->EventLoggerReportHistory(text); break;
    case eTraceLogLevel::None: break;
    }
}

} // namespace

#define KV_FORMAT_TRACE_TEXT(buffer)                                   \
    char buffer[kTraceBufferSize];                                     \
    do {                                                               \
        va_list arguments;                                             \
        va_start(arguments, format);                                   \
        std::vsnprintf(buffer, sizeof(buffer), format, arguments);     \
        va_end(arguments);                                             \
    } while (0)

void DebugTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    WriteTraceLine("", text, file, line);
}

void DebugDiagnosticTrace(const char*, int, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    ReportToLogger(eTraceLogLevel::Event, text);
}

void DebugErrTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    WriteTraceLine("ERROR: ", text, file, line);
    // The logger gets the whole printed line, without its newline.
    char logged[kTraceBufferSize + 4096];
    std::snprintf(logged, sizeof(logged), "ERROR: %s\t(%s:%d)", text, file, line);
    ReportToLogger(eTraceLogLevel::Error, logged);
}

void DebugNotifTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    WriteTraceLine("Notification: ", text, file, line);
    ReportToLogger(eTraceLogLevel::Notification, text);
}

void DebugHistoryTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    WriteTraceLine("Notification: ", text, file, line);
    ReportToLogger(eTraceLogLevel::History, text);
}
