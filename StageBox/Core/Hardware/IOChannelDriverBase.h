#pragma once

#include "StageBox/Core/Hardware/IOChannelNetObject.h"

#include <memory>
#include <vector>

// A bank of I/O channels, one net object each, named from a printf form with the channel
// number counting from 1. Each channel keeps its own scene recall flag, so a recall that reaches
// it directly honours the flag.
class cIOChannelDriverBase
{
public:
    cIOChannelDriverBase(const char* nameFormat, UWORD numberOfChannels, UWORD numberOfParameters);
    virtual ~cIOChannelDriverBase();

    cIOChannelDriverBase(const cIOChannelDriverBase&) = delete;
    cIOChannelDriverBase& operator=(const cIOChannelDriverBase&) = delete;

    UWORD GetNumberOfChannels() const { return UWORD(mChannels.size()); }
    // Null, with a trace, for a channel beyond the last.
    cIOChannelNetObject* GetChannel(UWORD channel) const;

    // A channel beyond the last is refused with a trace.
    void SetRecallFilter(UWORD channel, bool safe);
    bool GetRecallFilter(UWORD channel) const;

private:
    std::vector<std::unique_ptr<cIOChannelNetObject>> mChannels;
};
