#include "StageBox/Core/Hardware/IOChannelDriverBase.h"

#include "KVNet/Core/DebugTrace.h"

#include <cstdio>

cIOChannelDriverBase::cIOChannelDriverBase(const char* nameFormat, UWORD numberOfChannels, UWORD numberOfParameters)
{
    mChannels.reserve(numberOfChannels);
    for (UWORD channel = 0; channel < numberOfChannels; ++channel) {
        char name[64];
        std::snprintf(name, sizeof(name), nameFormat, channel + 1);
        mChannels.push_back(std::make_unique<cIOChannelNetObject>(name, numberOfParameters));
    }
}

// The channels go in reverse, as they were made.
cIOChannelDriverBase::~cIOChannelDriverBase()
{
    while (!mChannels.empty())
        mChannels.pop_back();
}

cIOChannelNetObject* cIOChannelDriverBase::GetChannel(UWORD channel) const
{
    if (channel >= mChannels.size()) {
        DebugErrTrace(TRACE_HERE, "I/O channel %d out of range", int(channel));
        return nullptr;
    }
    return mChannels[channel].get();
}

void cIOChannelDriverBase::SetRecallFilter(UWORD channel, bool safe)
{
    if (cIOChannelNetObject* object = GetChannel(channel))
        object->SetRecallFilter(safe);
}

bool cIOChannelDriverBase::GetRecallFilter(UWORD channel) const
{
    return channel < mChannels.size() && mChannels[channel]->GetRecallFilter();
}
