#include "KVNet/Core/DebugTrace.h"

#include "KVNet/Core/EventLogger.h"
#include "KVNet/Core/TraceRateLimiter.h"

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

// Logged in the form of the site's own error lines, so it reads as theirs. The outside input's
// count covers every site it reached and names the last.
void ReportSuppressed(cEventLogger& logger, const char* file, int line, ULONG count, bool outsideInput)
{
    char logged[4096 + 96];
    std::snprintf(logged, sizeof(logged),
                  outsideInput ? "ERROR: %lu refusals of outside input suppressed, the last\t(%s:%d)"
                               : "ERROR: %lu similar traces suppressed\t(%s:%d)",
                  static_cast<unsigned long>(count), file != nullptr ? file : "", line);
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
    // takes a few a second from each call site and a bounded few an hour of outside input, so no
    // flood can rotate its history away.
    cTraceRateLimiter& limiter = ErrorTraceRateLimiter();
    const bool outsideInput = cOutsideInputTraceScope::IsActive();
    ULONG suppressedBefore = 0;
    const bool admitted = limiter.Admit(file, line, outsideInput, limiter.Now(), suppressedBefore);
    if (suppressedBefore > 0) {
        if (cEventLogger* logger = cEventLogger::Instance())
            ReportSuppressed(*logger, file, line, suppressedBefore, outsideInput);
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

void ReportSuppressedUpTo(cEventLogger& logger, int64_t nowMs, bool evenWithoutStore)
{
    cTraceRateLimiter::sSuppressedSite sites[32];
    constexpr int kCapacity = int(sizeof(sites) / sizeof(sites[0]));
    int count = 0;
    do {
        count = ErrorTraceRateLimiter().TakeEndedSuppressions(nowMs, sites, kCapacity, evenWithoutStore);
        for (int site = 0; site < count; ++site)
            ReportSuppressed(logger, sites[site].mFile, sites[site].mLine, sites[site].mCount, sites[site].mOutsideInput);
    } while (count == kCapacity);
}

} // namespace

void ReportSuppressedErrorTraces(cEventLogger& logger)
{
    ReportSuppressedUpTo(logger, ErrorTraceRateLimiter().Now(), false);
}

void ReportAllSuppressedErrorTraces(cEventLogger& logger)
{
    // Past the longest window, so every one has ended.
    constexpr int64_t kLongestWindowMs = cTraceRateLimiter::kWindowLengthsMs[cTraceRateLimiter::kBurstLevels - 1];
    ReportSuppressedUpTo(logger, ErrorTraceRateLimiter().Now() + kLongestWindowMs, true);
}
