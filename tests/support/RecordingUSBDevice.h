#pragma once

#include "QRVCommon/USBManager.h"

#include <deque>
#include <vector>

// A USB device for tests: it keeps every frame written to it and hands back the answers queued
// for it, in order. With no answer queued a read gives the default answer (none unless set), cut
// to the size asked; writes can be made to fail.
class cRecordingUSBDevice : public cUSBDevice
{
public:
    bool Write(const UBYTE* bytes, int count) override;
    int Read(UBYTE* bytes, int count) override;
    bool Flush() override;
    const char* ErrorText() const override { return "device gone"; }

    std::vector<std::vector<UBYTE>> mFrames;
    std::deque<std::vector<UBYTE>> mAnswers;
    std::vector<UBYTE> mDefaultAnswer;
    bool mFailWrites = false;
    int mReads = 0;
    int mFlushes = 0;
};
