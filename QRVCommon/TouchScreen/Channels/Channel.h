#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

// One channel strip of the touch screen's channel model: its kind, its 0-based number within the
// kind, whether it is stereo, and what it carries. Made by the channel manager.
class cChannel
{
public:
    enum eInternalChannelType
    {
        INTERNAL_INPUT = 0,
        INTERNAL_MIX = 1,
        INTERNAL_FX_RETURN = 2,
        INTERNAL_DCA = 3,
        INTERNAL_MIDI_STRIP = 4,
    };

    cChannel(const sChannelStripKey& key, bool stereo);

    const sChannelStripKey& Key() const { return mKey; }
    eInternalChannelType InternalType() const { return mInternalType; }
    UBYTE Number() const { return mKey.mChannelStripTypeNumber; }
    bool IsStereo() const { return mStereo; }
    bool IsMain() const { return mKey.mChannelStripType == CST_MAIN; }
    bool IsFXSend() const;
    // Inputs and mixes have a compressor; FX returns, DCAs and MIDI strips have none.
    bool HasComp() const;

private:
    sChannelStripKey mKey;
    eInternalChannelType mInternalType;
    bool mStereo;
};
