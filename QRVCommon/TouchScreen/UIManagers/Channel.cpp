#include "QRVCommon/TouchScreen/UIManagers/Channel.h"

cChannel::cChannel(const sChannelStripKey& key, eChannelType type, bool stereo, bool leftHand, const QString& name,
                   QObject* parent)
    : QObject(parent)
    , mKey(key)
    , mType(type)
    , mStereo(stereo)
    , mLeftHand(leftHand)
    , mName(name)
{
}

void cChannel::SetChannelStripKey(const sChannelStripKey& key)
{
    if (key == mKey)
        return;
    mKey = key;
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
