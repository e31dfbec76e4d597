#pragma once

#include <QtGlobal>

#include <atomic>

// Prints the wall-clock time elapsed since a start mark, set when the program starts.
class cTimingDiagnostics
{
public:
    // Milliseconds since the start mark.
    static qint64 GetTimeFromStartTime();
    static void ResetStartTime();
    // "Elapsed = <n>ms\t(<file>:<line>)" on standard output.
    static void LogElapsedTime(const char* file, int line);

private:
    // Milliseconds since 1970-01-01 UTC.
    static std::atomic<qint64> mStartTime;
};
