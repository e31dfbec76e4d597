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

cChannel::eChannelType ChannelTypeOf(eChannelStripType type)
{
    switch (type) {
    case CST_INPUT:
        return cChannel::CT_INPUT;
    case CST_FX_RETURN:
        return cChannel::CT_FX_RETURN;
    case CST_DCA:
        return cChannel::CT_DCA;
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        return cChannel::CT_PAFL;
    case CST_MIDI_STRIP:
    case CST_NONE:
    case CST_UNUSED:
        return cChannel::CT_OTHER;
    default:
        return cChannel::CT_MIX;
    }
}

} // namespace

cChannel::cChannel(const sChannelStripKey& key, bool stereo, QObject* parent)
    : cChannel(key, ChannelTypeOf(key.mChannelStripType), stereo, true, QString(), parent)
{
}

cChannel::cChannel(const sChannelStripKey& key, eChannelType type, bool stereo, bool leftHand, const QString& name,
                   QObject* parent)
    : QObject(parent)
    , mKey(key)
    , mType(type)
    , mInternalType(InternalTypeOf(key.mChannelStripType))
    , mStereo(stereo)
    , mLeftHand(leftHand)
    , mName(name)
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

void cChannel::SetChannelStripKey(const sChannelStripKey& key)
{
    if (key == mKey)
        return;
    mKey = key;
    mInternalType = InternalTypeOf(key.mChannelStripType);
    Q_EMIT ChannelStripKeyChanged();
}

void cChannel::SetStereo(bool stereo, bool leftHand)
{
    mLeftHand = leftHand;
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    Q_EMIT StereoChanged(stereo);
}

void cChannel::SetName(const QString& name)
{
    if (name == mName)
        return;
    mName = name;
    Q_EMIT ChannelNameChanged(name, this);
}
