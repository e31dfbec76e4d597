#pragma once

#include "QRVCommon/USBManager.h"

#include <deque>
#include <vector>

// A USB device for tests: it keeps every frame written to it and hands back the answers queued
// for it, in order. With no answer queued a read gives the default answer, cut to the size
// asked; a read can also be made to come up short.
class cRecordingUSBDevice : public cUSBDevice
{
public:
    bool Write(const UBYTE* bytes, int count) override
    {
        if (mFailWrites)
            return false;
        mFrames.emplace_back(bytes, bytes + count);
        return true;
    }

    int Read(UBYTE* bytes, int count) override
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

    bool Flush() override
    {
        ++mFlushes;
        return !mFailWrites;
    }
    const char* ErrorText() const override { return "device gone"; }

    std::vector<std::vector<UBYTE>> mFrames;
    std::deque<std::vector<UBYTE>> mAnswers;
    std::vector<UBYTE> mDefaultAnswer;
    bool mFailWrites = false;
    int mReads = 0;
    int mFlushes = 0;
};
