#include "tests/support/RecordingEventLogger.h"

#include "KVNet/Core/TraceRateLimiter.h"

cRecordingEventLogger::cRecordingEventLogger()
    : mSavedLinesPerSecond(ErrorTraceRateLimiter().LinesPerSecond())
{
    ErrorTraceRateLimiter().SetLinesPerSecond(0);
    ErrorTraceRateLimiter().Reset();
    cEventLogger::SetInstance(this);
}

cRecordingEventLogger::~cRecordingEventLogger()
{
    cEventLogger::SetInstance(nullptr);
    ErrorTraceRateLimiter().SetLinesPerSecond(mSavedLinesPerSecond);
    // Other threads recorded under the mutex, so the entries go under it too.
    std::lock_guard<std::mutex> locker(mMutex);
    std::vector<sEntry>().swap(mEntries);
}

void cRecordingEventLogger::Record(eLevel level, const char* text)
{
    std::lock_guard<std::mutex> locker(mMutex);
    mEntries.push_back({level, text});
}

bool cRecordingEventLogger::HasErrorEvents()
{
    return ErrorCount() > 0;
}

std::vector<cRecordingEventLogger::sEntry> cRecordingEventLogger::Entries() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mEntries;
}

int cRecordingEventLogger::CountErrors(const std::string& text) const
{
    return CountErrorsSince(0, text);
}

int cRecordingEventLogger::CountErrorsExactly(const std::string& text) const
{
    std::lock_guard<std::mutex> locker(mMutex);
    int count = 0;
    // An error is logged as its printed line: "ERROR: ", the text, a tab and the place.
    const std::string line = "ERROR: " + text + "\t";
    for (const sEntry& entry : mEntries) {
        if (entry.mLevel == eLevel::Error && entry.mText.compare(0, line.size(), line) == 0)
            ++count;
    }
    return count;
}

int cRecordingEventLogger::CountErrorsSince(size_t firstEntry, const std::string& text) const
{
    return CountFrom(firstEntry, eLevel::Error, text);
}

int cRecordingEventLogger::CountRefusalsSince(size_t firstEntry, const std::string& text) const
{
    std::lock_guard<std::mutex> locker(mMutex);
    int count = 0;
    for (size_t i = firstEntry; i < mEntries.size(); ++i) {
        const sEntry& entry = mEntries[i];
        if (entry.mLevel == eLevel::Event && entry.mText.find(text) != std::string::npos
            && entry.mText.find("\t(") != std::string::npos)
            ++count;
    }
    return count;
}

size_t cRecordingEventLogger::EntryCount() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    return mEntries.size();
}

int cRecordingEventLogger::CountEntries(eLevel level, const std::string& text) const
{
    return CountFrom(0, level, text);
}

int cRecordingEventLogger::CountFrom(size_t firstEntry, eLevel level, const std::string& text) const
{
    std::lock_guard<std::mutex> locker(mMutex);
    int count = 0;
    for (size_t i = firstEntry; i < mEntries.size(); ++i) {
        if (mEntries[i].mLevel == level && mEntries[i].mText.find(text) != std::string::npos)
            ++count;
    }
    return count;
}

int cRecordingEventLogger::ErrorCount() const
{
    std::lock_guard<std::mutex> locker(mMutex);
    int count = 0;
    for (const sEntry& entry : mEntries) {
        if (entry.mLevel == eLevel::Error)
            ++count;
    }
    return count;
}

void cRecordingEventLogger::Clear()
{
    std::lock_guard<std::mutex> locker(mMutex);
    mEntries.clear();
}

void cRecordingEventLogger::ForgetFrom(size_t firstEntry)
{
    std::lock_guard<std::mutex> locker(mMutex);
    if (firstEntry < mEntries.size())
        mEntries.resize(firstEntry);
}
