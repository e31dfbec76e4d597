#include "QRVCommon/TouchScreen/Channels/ChannelProxy.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"

namespace {

// cChannel overloads both with its point parent's operations and its name listener's.
const auto kChannelPointsUpdated = QOverload<cChannel*>::of(&cChannel::ReceivePointUpdated);
const auto kChannelNameChanged = QOverload<QString>::of(&cChannel::NameChanged);

bool IsStereoMix(const cChannel* channel)
{
    return channel->GetChannelType() == cChannel::CT_MIX && channel->IsStereo()
           && channel->GetPairedChannel() != nullptr;
}

} // namespace

cChannelProxy::cChannelProxy(const sChannelStripKey& key, cChannelManager* channels,
                             const sMixerConfigurationSettings& mixer, QObject* parent)
    : QObject(parent)
    , mKey(key)
    , mChannels(channels)
{
    MixerConfigChanged(mixer);
}

void cChannelProxy::MixerConfigChanged(const sMixerConfigurationSettings& MixerConfig)
{
    cChannel* channel = mChannels != nullptr ? mChannels->GetChannel(mKey, MixerConfig) : nullptr;
    // A main strip's channel counts only while it carries this main number.
    if (channel != nullptr && mKey.mChannelStripType == CST_MAIN
        && channel->GetChannelStripKey().mChannelStripTypeNumber != mKey.mChannelStripTypeNumber)
        channel = nullptr;
    if (channel == mChannel)
        return;
    Disconnect();
    mChannel = channel;
    if (mChannel == nullptr)
        return;
    connect(mChannel, kChannelNameChanged, this, &cChannelProxy::nameChanged);
    Q_EMIT nameChanged(mChannel->GetName());
    connect(mChannel, kChannelPointsUpdated, this, &cChannelProxy::ReceivePointUpdated, Qt::UniqueConnection);
    if (IsStereoMix(mChannel))
        connect(mChannel->GetPairedChannel(), kChannelPointsUpdated, this, &cChannelProxy::ReceivePointUpdated,
                Qt::UniqueConnection);
    Q_EMIT ReceivePointUpdated();
}

void cChannelProxy::Disconnect()
{
    if (mChannel == nullptr)
        return;
    disconnect(mChannel, kChannelNameChanged, this, &cChannelProxy::nameChanged);
    disconnect(mChannel, kChannelPointsUpdated, this, &cChannelProxy::ReceivePointUpdated);
    // The pairing may have changed since the connection: a stale partner's is dropped too.
    if (cChannel* paired = mChannel->GetPairedChannel())
        disconnect(paired, kChannelPointsUpdated, this, &cChannelProxy::ReceivePointUpdated);
}

QString cChannelProxy::name() const
{
    return mChannel != nullptr ? mChannel->GetName() : QString();
}

bool cChannelProxy::IsValid() const
{
    return mChannel != nullptr && mChannel->IsValid();
}

bool cChannelProxy::IsLeftHandSide() const
{
    return mChannel != nullptr && mChannel->IsLeftHand();
}

bool cChannelProxy::IsStereo() const
{
    return mChannel != nullptr && mChannel->IsStereo();
}

cChannel* cChannelProxy::GetPairedChannel() const
{
    return mChannel != nullptr ? mChannel->GetPairedChannel() : nullptr;
}

QObject* cChannelProxy::GetPreampSocket() const
{
    return mChannel != nullptr ? mChannel->GetPreampSocket() : nullptr;
}

int cChannelProxy::GetMixOutputNumber() const
{
    return mChannel != nullptr ? mChannel->GetMixNumber() : 0;
}

QString cChannelProxy::GetConsistentUniqueName() const
{
    if (mChannel == nullptr)
        return QString();
    const QString type = mChannel->GetChannelType() == cChannel::CT_INPUT ? QStringLiteral("Input")
                                                                          : mChannel->GetChannelTypeName();
    return QStringLiteral("%1 %2").arg(type).arg(mKey.mChannelStripTypeNumber);
}

bool cChannelProxy::IsConsistent() const
{
    return mChannel == nullptr || mChannel->GetChannelStripKey() == mKey;
}

#include "moc_ChannelProxy.cpp"
