#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

// One channel gang: the strip type its members share, up to 16 members (channel numbers within
// the strip type, 255 for an empty slot) and which settings of a member are copied to the
// others. Kept in non-volatile storage as this 36-byte image.
struct sChannelGang
{
    static constexpr int kNumberOfMembers = 16;
    static constexpr UBYTE kEmptyMember = 255;
    // Members of an input gang may carry this flag; the input number is the rest.
    static constexpr UBYTE kMemberFlag = 0x80;

    struct sAttributes
    {
        bool mTrim;
        bool mPolarity;
        bool mFilter;
        bool mGate;
        bool mPEQ;
        bool mCompressor;
        bool mGEQ;
        bool mUnused;
        bool mDelay;
        bool mFader;
        bool mMute;
        bool mPans;
        bool mRouting;
    };

    eChannelStripType mChannelStripType;
    UBYTE mMembers[kNumberOfMembers];
    sAttributes mAttributes;
    UBYTE mPadding[3];
};

static_assert(sizeof(sChannelGang::sAttributes) == 13, "a gang's attributes are 13 one-byte flags");
static_assert(sizeof(sChannelGang) == 36, "a gang is a 36-byte storage image");
