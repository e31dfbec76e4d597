#include "KVNet/Core/DebugTrace.h"

#include "KVNet/Core/EventLogger.h"
#include "KVNet/Core/TraceRateLimiter.h"

#include <chrono>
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

int64_t SteadyNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Logged in the form of the site's own error lines, so it reads as theirs.
void ReportSuppressed(cEventLogger& logger, const char* file, int line, ULONG count)
{
    char logged[4096 + 64];
    std::snprintf(logged, sizeof(logged), "ERROR: %lu similar traces suppressed\t(%s:%d)", static_cast<unsigned long>(count),
                  file, line);
    logger.EventLoggerReportErrorEvent(logged);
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
    // Standard output keeps every line; the event log, kept on disk in files of bounded size,
    // takes a few a second from each call site, so one flood cannot rotate its history away.
    ULONG suppressedBefore = 0;
    const bool admitted = ErrorTraceRateLimiter().Admit(file, line, SteadyNowMs(), suppressedBefore);
    if (suppressedBefore > 0) {
        if (cEventLogger* logger = cEventLogger::Instance())
            ReportSuppressed(*logger, file, line, suppressedBefore);
    }
    if (!admitted)
        return;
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

namespace {

void ReportSuppressedUpTo(cEventLogger& logger, int64_t nowMs)
{
    cTraceRateLimiter::sSuppressedSite sites[32];
    constexpr int kCapacity = int(sizeof(sites) / sizeof(sites[0]));
    int count = 0;
    do {
        count = ErrorTraceRateLimiter().TakeEndedSuppressions(nowMs, sites, kCapacity);
        for (int site = 0; site < count; ++site)
            ReportSuppressed(logger, sites[site].mFile, sites[site].mLine, sites[site].mCount);
    } while (count == kCapacity);
}

} // namespace

void ReportSuppressedErrorTraces(cEventLogger& logger)
{
    ReportSuppressedUpTo(logger, SteadyNowMs());
}

void ReportAllSuppressedErrorTraces(cEventLogger& logger)
{
    ReportSuppressedUpTo(logger, SteadyNowMs() + cTraceRateLimiter::kWindowMs);
}
