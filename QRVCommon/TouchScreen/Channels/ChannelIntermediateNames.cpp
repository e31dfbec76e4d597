#include "QRVCommon/TouchScreen/Channels/ChannelIntermediateNames.h"

#include <cstdio>
#include <cstring>

const char* cChannelIntermediateNames::Get(eName name, const char* prefix, const char* format, int number)
{
    std::unique_ptr<char[]>& held = mNames[name];
    if (!held) {
        held.reset(new char[kLength]);
        const int length = std::snprintf(held.get(), kLength, "%s", prefix);
        if (length >= 0 && length < kLength)
            std::snprintf(held.get() + length, size_t(kLength - length), format, number);
    }
    return held.get();
}

void cChannelIntermediateNames::Clear()
{
    for (std::unique_ptr<char[]>& held : mNames)
        held.reset();
}
