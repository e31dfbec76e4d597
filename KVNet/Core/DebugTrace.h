#pragma once

// The trace functions every layer reports through. Callers pass their source location:
//   DebugErrTrace(TRACE_HERE, "Invalid Handle %d", int(handle));
// Texts are cut to 511 characters.

#define TRACE_HERE __FILE__, __LINE__, __PRETTY_FUNCTION__

#define KV_PRINTF_FORMAT __attribute__((format(printf, 4, 5)))

// Standard output takes a bounded few lines a second, and says how many it dropped (see
// cTraceOutputLimiter); the event log takes a few lines a second from each call site and a bounded
// few an hour of outside input (see cTraceRateLimiter).

// Standard output only.
void DebugTrace(const char* file, int line, const char* function, const char* format, ...) KV_PRINTF_FORMAT;
// Event log only (level "event").
void DebugDiagnosticTrace(const char* file, int line, const char* function, const char* format, ...) KV_PRINTF_FORMAT;
// "ERROR: " line on standard output; the whole line is logged as an error event. While the thread
// handles outside input (inside a cOutsideInputTraceScope: a connection's message and what its
// handling posts, a peer's frames, a drive's file) the error is the input's doing, and is logged
// as DebugRefusalTrace logs it.
void DebugErrTrace(const char* file, int line, const char* function, const char* format, ...) KV_PRINTF_FORMAT;
// For the few faults that are the program's own whoever set them off (its pools or memory run
// out, its own state contradicts itself): printed and logged as DebugErrTrace outside any scope
// of outside input, an error event on every thread, counted against its own call site only.
void DebugInternalErrTrace(const char* file, int line, const char* function, const char* format, ...)
    KV_PRINTF_FORMAT;
// "Notification: " line on standard output; the bare text is logged as a notification.
void DebugNotifTrace(const char* file, int line, const char* function, const char* format, ...) KV_PRINTF_FORMAT;
// "Notification: " line on standard output; the bare text is logged as a history entry.
void DebugHistoryTrace(const char* file, int line, const char* function, const char* format, ...) KV_PRINTF_FORMAT;
// Event log only (level "explicit error"): for faults a user is to be shown, not just read later.
void DebugExplicitErrTrace(const char* file, int line, const char* function, const char* format, ...) KV_PRINTF_FORMAT;

// Refusals that are no fault of the program (a disk that takes no file, a setting not kept):
// "Refused: " line on standard output, not an error's, and logged as plain events (the text, a
// tab and the place): they are listed in the detailed log only and raise no unit's error status.
// For the account of a refusal that its caller tells the person, and for any other refusal that
// is never the program's fault, on whichever thread.
void DebugRefusalTrace(const char* file, int line, const char* function, const char* format, ...) KV_PRINTF_FORMAT;
// A refusal the person has just been shown (a message box, a line on the page), in the words
// shown: "Refused: " line on standard output; the bare text, its line breaks made blanks, logged
// as a history entry, the one plain row the History lists for it. Called where the person is
// told, once a telling, so that a refusal two parts report on the way is listed once.
void DebugToldRefusalTrace(const char* file, int line, const char* function, const char* format, ...)
    KV_PRINTF_FORMAT;
// A refusal of a message or of input that may come from either side: a plain event as above while
// the thread handles outside input, else an error, the program's own parts having sent it. The
// same as DebugErrTrace; the name says at the site that both sides reach it.
void DebugInputRefusalTrace(const char* file, int line, const char* function, const char* format, ...)
    KV_PRINTF_FORMAT;

class cEventLogger;

// Logs into the logger, one line per call site at the site's own level, how many traces were kept
// out of the log in windows that have ended, so a burst's last second is said even when the site
// falls silent. The event logger calls it once a second.
void ReportSuppressedTraces(cEventLogger& logger);
// The same for every window, ended or not: for the logger's last flush.
void ReportAllSuppressedTraces(cEventLogger& logger);
