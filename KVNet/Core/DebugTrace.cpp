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

enum class eTraceLogLevel : UBYTE { Event, Error, ExplicitError, Notification, History };

void WriteTraceLine(const char* prefix, const char* text, const char* file, int line)
{
    std::lock_guard<std::recursive_mutex> locker(TraceMutex());
    std::fprintf(stdout, "%s%s\t(%s:%d)\n", prefix, text, file, line);
    std::fflush(stdout);
}

void ReportToLogger(cEventLogger& logger, eTraceLogLevel level, const char* text)
{
    switch (level) {
    case eTraceLogLevel::Event: logger.EventLoggerReportEvent(text); break;
    case eTraceLogLevel::Error: logger.EventLoggerReportErrorEvent(text); break;
    case eTraceLogLevel::ExplicitError: logger.EventLoggerReportExplicitErrorEvent(text); break;
    case eTraceLogLevel::Notification: logger.EventLoggerReportNotification(text); break;
    case eTraceLogLevel::History: logger.EventLoggerReportHistory(text); break;
    }
}

// A site's count is logged at the site's level, in the form of its lines, so it reads as theirs
// and a flood of notes raises no error. The outside input's count covers every site it reached,
// of any level, and names the last; a peer flooding the unit is an error.
void ReportSuppressed(cEventLogger& logger, eTraceLogLevel level, const char* file, int line, ULONG count,
                      bool outsideInput)
{
    const char* format = outsideInput ? "ERROR: %lu traces of outside input suppressed, the last\t(%s:%d)"
                       : level == eTraceLogLevel::Error ? "ERROR: %lu similar traces suppressed\t(%s:%d)"
                                                        : "%lu similar traces suppressed\t(%s:%d)";
    char logged[4096 + 96];
    std::snprintf(logged, sizeof(logged), format, static_cast<unsigned long>(count), file != nullptr ? file : "", line);
    ReportToLogger(logger, outsideInput ? eTraceLogLevel::Error : level, logged);
}

// Standard output keeps every line; the event log, kept on disk in files of bounded size, takes a
// few a second from each call site and a bounded few an hour of outside input, so no flood can
// rotate its history away. The logger is called outside TraceMutex, so a logger that traces
// does not hold it.
void ReportLimited(eTraceLogLevel level, const char* file, int line, const char* text)
{
    cTraceRateLimiter& limiter = ErrorTraceRateLimiter();
    const bool outsideInput = cOutsideInputTraceScope::IsActive();
    ULONG suppressedBefore = 0;
    const bool admitted = limiter.Admit(file, line, outsideInput, limiter.Now(), suppressedBefore, UBYTE(level));
    if (!admitted && suppressedBefore == 0)
        return;
    cEventLogger* logger = cEventLogger::Instance();
    if (logger == nullptr)
        return;
    if (suppressedBefore > 0)
        ReportSuppressed(*logger, level, file, line, suppressedBefore, outsideInput);
    if (admitted)
        ReportToLogger(*logger, level, text);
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

void DebugDiagnosticTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    ReportLimited(eTraceLogLevel::Event, file, line, text);
}

void DebugErrTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    WriteTraceLine("ERROR: ", text, file, line);
    // The logger gets the whole printed line, without its newline.
    char logged[kTraceBufferSize + 4096];
    std::snprintf(logged, sizeof(logged), "ERROR: %s\t(%s:%d)", text, file, line);
    ReportLimited(eTraceLogLevel::Error, file, line, logged);
}

void DebugNotifTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    WriteTraceLine("Notification: ", text, file, line);
    ReportLimited(eTraceLogLevel::Notification, file, line, text);
}

void DebugHistoryTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    WriteTraceLine("Notification: ", text, file, line);
    ReportLimited(eTraceLogLevel::History, file, line, text);
}

void DebugExplicitErrTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    ReportLimited(eTraceLogLevel::ExplicitError, file, line, text);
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
            ReportSuppressed(logger, eTraceLogLevel(sites[site].mLevel), sites[site].mFile, sites[site].mLine,
                             sites[site].mCount, sites[site].mOutsideInput);
    } while (count == kCapacity);
}

} // namespace

void ReportSuppressedTraces(cEventLogger& logger)
{
    ReportSuppressedUpTo(logger, ErrorTraceRateLimiter().Now(), false);
}

void ReportAllSuppressedTraces(cEventLogger& logger)
{
    // Past the longest window, so every one has ended.
    constexpr int64_t kLongestWindowMs = cTraceRateLimiter::kWindowLengthsMs[cTraceRateLimiter::kBurstLevels - 1];
    ReportSuppressedUpTo(logger, ErrorTraceRateLimiter().Now() + kLongestWindowMs, true);
}
