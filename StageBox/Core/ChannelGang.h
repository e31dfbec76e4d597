#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

// One channel gang of the rack: the strip type of its members, up to 16 member numbers within
// that type (kEmptyMember for an empty slot) and the attributes that tie the members together.
// The rack keeps 16 of them in non-volatile storage, 36 bytes each.
struct sChannelGang
{
    static constexpr UBYTE kNumberOfMembers = 16;
    static constexpr UBYTE kEmptyMember = 255;

    struct sAttributes
    {
        bool mTrim;
        bool mPolarity;
        bool mFilter;
        bool mGate;
        bool mPEQ;
        bool mCompressor;
        bool mGEQ;
        bool mReserved;
        bool mDelay;
        bool mFader;
        bool mMute;
        bool mPans;
        bool mRouting;
    };

    eChannelStripType mChannelStripType;
    UBYTE mMembers[kNumberOfMembers];
    sAttributes mAttributes;
};

static_assert(sizeof(sChannelGang::sAttributes) == 13, "a gang's attributes are 13 one-byte flags");
static_assert(sizeof(sChannelGang) == 36, "a gang takes 36 bytes of non-volatile storage");
