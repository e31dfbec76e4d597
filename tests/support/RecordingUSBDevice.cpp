#include "tests/support/RecordingUSBDevice.h"

bool cRecordingUSBDevice::Write(const UBYTE* bytes, int count)
{
    if (mFailWrites)
        return false;
    mFrames.emplace_back(bytes, bytes + count);
    return true;
}

int cRecordingUSBDevice::Read(UBYTE* bytes, int count)
{
    std::vector<UBYTE> answer = mDefaultAnswer;
    if (!mAnswers.empty()) {
        answer = mAnswers.front();
        mAnswers.pop_front();
    }
    const int given = int(answer.size()) < count ? int(answer.size()) : count;
    for (int n = 0; n < given; ++n)
        bytes[n] = answer[size_t(n)];
    ++mReads;
    return given;
}

bool cRecordingUSBDevice::Flush()
{
    ++mFlushes;
    return !mFailWrites;
}
