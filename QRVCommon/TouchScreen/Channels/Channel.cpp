#include "QRVCommon/TouchScreen/Channels/Channel.h"

namespace {

cChannel::eInternalChannelType InternalTypeOf(eChannelStripType type)
{
    switch (type) {
    case CST_INPUT:
        return cChannel::INTERNAL_INPUT;
    case CST_FX_RETURN:
        return cChannel::INTERNAL_FX_RETURN;
    case CST_DCA:
        return cChannel::INTERNAL_DCA;
    case CST_MIDI_STRIP:
        return cChannel::INTERNAL_MIDI_STRIP;
    default:
        return cChannel::INTERNAL_MIX;
    }
}

} // namespace

cChannel::cChannel(const sChannelStripKey& key, bool stereo)
    : mKey(key)
    , mInternalType(InternalTypeOf(key.mChannelStripType))
    , mStereo(stereo)
{
}

bool cChannel::IsFXSend() const
{
    return mKey.mChannelStripType == CST_MONO_FX_SEND || mKey.mChannelStripType == CST_STEREO_FX_SEND;
}

bool cChannel::HasComp() const
{
    return mInternalType == INTERNAL_INPUT || mInternalType == INTERNAL_MIX;
}
