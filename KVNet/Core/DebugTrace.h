#pragma once

// The five trace functions every layer reports through. Callers pass their source location:
//   DebugErrTrace(TRACE_HERE, "Mess Pools Full");
// Texts are cut to 511 characters.

#define TRACE_HERE __FILE__, __LINE__, __PRETTY_FUNCTION__

#define KV_PRINTF_FORMAT __attribute__((format(printf, 4, 5)))

// Standard output only.
void DebugTrace(const char* file, int line, const char* function, const char* format, ...) KV_PRINTF_FORMAT;
// Event log only (level "event").
void DebugDiagnosticTrace(const char* file, int line, const char* function, const char* format, ...) KV_PRINTF_FORMAT;
// "ERROR: " line on standard output; the whole line is logged as an error event.
void DebugErrTrace(const char* file, int line, const char* function, const char* format, ...) KV_PRINTF_FORMAT;
// "Notification: " line on standard output; the bare text is logged as a notification.
void DebugNotifTrace(const char* file, int line, const char* function, const char* format, ...) KV_PRINTF_FORMAT;
// "Notification: " line on standard output; the bare text is logged as a history entry.
void DebugHistoryTrace(const char* file, int line, const char* function, const char* format, ...) KV_PRINTF_FORMAT;
