#pragma once

#include "KVNet/Core/EventLogger.h"

#include <mutex>

#include <string>
#include <vector>

// An event logger that keeps every trace it is given, published for its lifetime, so a test can
// assert on the error texts the code reports. For its lifetime no trace level is rate-limited
// either (a test may make one call site report many times in a second); a test of the limiting
// turns it back on with ErrorTraceRateLimiter().SetLinesPerSecond.
class cRecordingEventLogger : public cEventLogger
{
public:
    enum class eLevel { History = 0, Notification = 1, Error = 2, Event = 3, ExplicitError = 4 };
    struct sEntry
    {
        eLevel mLevel;
        std::string mText;
    };

    cRecordingEventLogger();
    ~cRecordingEventLogger() override;

    void EventLoggerReportEvent(const char* text) override { Record(eLevel::Event, text); }
    void EventLoggerReportNotification(const char* text) override { Record(eLevel::Notification, text); }
    void EventLoggerReportErrorEvent(const char* text) override { Record(eLevel::Error, text); }
    void EventLoggerReportExplicitErrorEvent(const char* text) override { Record(eLevel::ExplicitError, text); }
    void EventLoggerReportHistory(const char* text) override { Record(eLevel::History, text); }
    bool HasErrorEvents() override;
    void PermanentlyRemoveAllLogs() override { Clear(); }
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char*) override {}

    std::vector<sEntry> Entries() const;
    // Number of error entries whose text contains the given text.
    int CountErrors(const std::string& text) const;
    // Number of error entries whose trace text is exactly the given text: a trace with details
    // appended does not count.
    int CountErrorsExactly(const std::string& text) const;
    // The same among the entries recorded from the given number of entries on, so a test that
    // checks after every step of a long run reads only what the step added.
    int CountErrorsSince(size_t firstEntry, const std::string& text) const;
    size_t EntryCount() const;
    // Number of entries of that level whose text contains the given text.
    int CountEntries(eLevel level, const std::string& text) const;
    bool HasError(const std::string& text) const { return CountErrors(text) > 0; }
    // Number of refusals (plain events, as outside input's errors are logged: the text, a tab and
    // the place) whose text contains the given text; from the given entry on.
    int CountRefusals(const std::string& text) const { return CountRefusalsSince(0, text); }
    int CountRefusalsSince(size_t firstEntry, const std::string& text) const;
    bool HasRefusal(const std::string& text) const { return CountRefusals(text) > 0; }
    int ErrorCount() const;
    void Clear();
    // Forgets the entries recorded from the given number of entries on, keeping those before.
    void ForgetFrom(size_t firstEntry);

private:
    void Record(eLevel level, const char* text);
    // Entries of that level containing the text, from the given entry on.
    int CountFrom(size_t firstEntry, eLevel level, const std::string& text) const;

    const int mSavedLinesPerSecond;
    mutable std::mutex mMutex;
    std::vector<sEntry> mEntries;
};
