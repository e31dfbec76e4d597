#include "KVNet/Core/DebugTrace.h"

#include "KVNet/Core/EventLogger.h"
#include "KVNet/Core/OutsideInputTraceScope.h"
#include "KVNet/Core/TraceOutputLimiter.h"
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

// Ordered by weight: a count of outside input is said at the heaviest level it covers.
enum class eTraceLogLevel : UBYTE { Event, Refusal, History, Notification, Error, ExplicitError };

// Standard output takes what its limiter lets out, and the count of what it dropped, at most one
// line a second, before the next line (see cTraceOutputLimiter).
void WriteTraceLine(const char* prefix, const char* text, const char* file, int line)
{
    std::lock_guard<std::recursive_mutex> locker(TraceMutex());
    cTraceOutputLimiter::sDropped dropped;
    const bool written = TraceOutputLimiter().Admit(file, line, ErrorTraceRateLimiter().Now(), dropped);
    WriteDroppedTraceLines(stdout, dropped);
    if (written)
        std::fprintf(stdout, "%s%s\t(%s:%d)\n", prefix, text, file, line);
    if (written || dropped.mCount > 0)
        std::fflush(stdout);
}

void ReportToLogger(cEventLogger& logger, eTraceLogLevel level, const char* text)
{
    switch (level) {
    case eTraceLogLevel::Event:
    case eTraceLogLevel::Refusal: logger.EventLoggerReportEvent(text); break;
    case eTraceLogLevel::Error: logger.EventLoggerReportErrorEvent(text); break;
    case eTraceLogLevel::ExplicitError: logger.EventLoggerReportExplicitErrorEvent(text); break;
    case eTraceLogLevel::Notification: logger.EventLoggerReportNotification(text); break;
    case eTraceLogLevel::History: logger.EventLoggerReportHistory(text); break;
    }
}

// A site's count is logged at the site's level, in the form of its lines, so it reads as theirs
// and a flood of notes raises no error. The outside input's count covers every site it reached
// and names the last; like the errors it counts, it is a plain event, so that a peer's refused
// messages stay plain events however many there are. Only explicit errors, which are said to the
// person whoever caused them, make it an error.
void ReportSuppressed(cEventLogger& logger, eTraceLogLevel level, const char* file, int line, ULONG count,
                      bool outsideInput)
{
    const bool error = outsideInput ? level == eTraceLogLevel::ExplicitError : level == eTraceLogLevel::Error;
    const char* format = outsideInput ? (error ? "ERROR: %lu traces of outside input suppressed, the last\t(%s:%d)"
                                               : "%lu traces of outside input suppressed, the last\t(%s:%d)")
                       : error ? "ERROR: %lu similar traces suppressed\t(%s:%d)"
                               : "%lu similar traces suppressed\t(%s:%d)";
    char logged[4096 + 96];
    std::snprintf(logged, sizeof(logged), format, static_cast<unsigned long>(count), file != nullptr ? file : "", line);
    ReportToLogger(logger, outsideInput ? (error ? eTraceLogLevel::Error : eTraceLogLevel::Event) : level, logged);
}

// The event log, kept on disk in files of bounded size, takes a few a second from each call site
// and a bounded few an hour of outside input (outsideInput: the trace is counted against that
// share), so no flood can rotate its history away. The logger is called outside TraceMutex, so a
// logger that traces does not hold it.
void ReportLimited(eTraceLogLevel level, const char* file, int line, const char* text,
                   bool outsideInput = cOutsideInputTraceScope::IsActive())
{
    cTraceRateLimiter& limiter = ErrorTraceRateLimiter();
    ULONG suppressedBefore = 0;
    UBYTE suppressedLevel = UBYTE(level);
    const bool admitted =
        limiter.Admit(file, line, outsideInput, limiter.Now(), suppressedBefore, UBYTE(level), &suppressedLevel);
    if (!admitted && suppressedBefore == 0)
        return;
    cEventLogger* logger = cEventLogger::Instance();
    if (logger == nullptr)
        return;
    if (suppressedBefore > 0)
        ReportSuppressed(*logger, eTraceLogLevel(suppressedLevel), file, line, suppressedBefore, outsideInput);
    if (admitted)
        ReportToLogger(*logger, level, text);
}

constexpr const char* kErrorPrefix = "ERROR: ";
// What the program was asked and did not do, through no fault of its own, is no error.
constexpr const char* kRefusedPrefix = "Refused: ";

// Logged as an error, the whole error line; or, for a refusal, as a plain event of the text and
// its place, which raises no unit's error status.
void LogError(bool refusal, bool outsideInput, const char* file, int line, const char* text)
{
    char logged[kTraceBufferSize + 4096];
    std::snprintf(logged, sizeof(logged), refusal ? "%s\t(%s:%d)" : "ERROR: %s\t(%s:%d)", text, file, line);
    ReportLimited(refusal ? eTraceLogLevel::Refusal : eTraceLogLevel::Error, file, line, logged, outsideInput);
}

// An error line on standard output, logged as LogError logs it.
void TraceError(bool refusal, bool outsideInput, const char* file, int line, const char* text)
{
    WriteTraceLine(kErrorPrefix, text, file, line);
    LogError(refusal, outsideInput, file, line, text);
}

// Outside input's errors are refusals; the program's own parts' are errors.
void TraceErrorByOrigin(const char* file, int line, const char* text)
{
    const bool outsideInput = cOutsideInputTraceScope::IsActive();
    TraceError(outsideInput, outsideInput, file, line, text);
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
    TraceErrorByOrigin(file, line, text);
}

void DebugInternalErrTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    // A few sites, each limited on its own: the outside input's share is for what a peer can
    // reach anywhere.
    TraceError(false, false, file, line, text);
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

void DebugRefusalTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    WriteTraceLine(kRefusedPrefix, text, file, line);
    LogError(true, cOutsideInputTraceScope::IsActive(), file, line, text);
}

void DebugToldRefusalTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    // Written for a box of several lines; one line on standard output and one row in the History.
    for (char* character = text; *character != 0; ++character) {
        if (*character == '\n' || *character == '\r')
            *character = ' ';
    }
    WriteTraceLine(kRefusedPrefix, text, file, line);
    // Whatever set it off, the person has seen it: it is the person's History, not a share of
    // outside input's.
    ReportLimited(eTraceLogLevel::History, file, line, text, false);
}

void DebugInputRefusalTrace(const char* file, int line, const char*, const char* format, ...)
{
    KV_FORMAT_TRACE_TEXT(text);
    TraceErrorByOrigin(file, line, text);
}

namespace {

// The count of lines standard output dropped, once a flood has ended and no line comes to say it.
void WriteDueDroppedCount(int64_t nowMs, bool final)
{
    std::lock_guard<std::recursive_mutex> locker(TraceMutex());
    const cTraceOutputLimiter::sDropped dropped = TraceOutputLimiter().TakeDropped(nowMs, final);
    if (dropped.mCount == 0)
        return;
    WriteDroppedTraceLines(stdout, dropped);
    std::fflush(stdout);
}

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
    const int64_t nowMs = ErrorTraceRateLimiter().Now();
    ReportSuppressedUpTo(logger, nowMs, false);
    WriteDueDroppedCount(nowMs, false);
}

void ReportAllSuppressedTraces(cEventLogger& logger)
{
    WriteDueDroppedCount(ErrorTraceRateLimiter().Now(), true);
    // Past the longest window, so every one has ended.
    constexpr int64_t kLongestWindowMs = cTraceRateLimiter::kWindowLengthsMs[cTraceRateLimiter::kBurstLevels - 1];
    ReportSuppressedUpTo(logger, ErrorTraceRateLimiter().Now() + kLongestWindowMs, true);
}
