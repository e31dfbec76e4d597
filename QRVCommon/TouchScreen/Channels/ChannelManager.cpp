#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"

namespace {

const cStageBoxDiscoveryObject* Rack()
{
    return cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

bool IsMixStripType(eChannelStripType type)
{
    return (type >= CST_MONO_GROUP && type <= CST_MAIN) || type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

// Null with a trace for a number beyond the list: callers pass numbers from messages.
cChannel* At(const QList<cChannel*>& list, int number, eChannelStripType type)
{
    if (number >= list.size()) {
        DebugErrTrace(TRACE_HERE, "No channel %d of channel type %d", number, int(type));
        return nullptr;
    }
    return list[number];
}

} // namespace

cChannelManager::cChannelManager(cAudioSendReceivePointManager* points, const sMixerConfigurationSettings& mixer,
                                 const sInputConfigurationSettings& inputs)
    : mPoints(points)
    , mMixer(mixer)
    , mInputConfiguration(inputs)
{
    Build(mixer, inputs);
}

cChannelManager::cChannelManager()
{
    Build(mMixer, mInputConfiguration);
}

cChannelManager::~cChannelManager()
{
    for (const QMetaObject::Connection& connection : mAddedConnections)
        QObject::disconnect(connection);
    for (QList<cChannel*>* list : {&mInputs, &mMixes, &mDCAs, &mMuteGroups}) {
        qDeleteAll(*list);
        list->clear();
    }
    mVisibleMonitors.clear();
    for (QList<cChannel*>* list : {&mMonitors, &mFXReturnLegs, &mMIDIStrips}) {
        qDeleteAll(*list);
        list->clear();
    }
}

void cChannelManager::Build(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs)
{
    MakeChannels(mInputs, cChannel::CT_INPUT, 0, kInputs, true, mixer, inputs);
    PairChannels(mInputs, mixer, inputs);
    MakeChannels(mMixes, cChannel::CT_MIX, 0, kMixes, true, mixer, inputs);
    PairChannels(mMixes, mixer, inputs);
    MakeChannels(mFXReturnLegs, cChannel::CT_FX_RETURN, 0, kFXReturnLegs, true, mixer, inputs);
    PairChannels(mFXReturnLegs, mixer, inputs);
    MakeChannels(mDCAs, cChannel::CT_DCA, 0, kDCAs, false, mixer, inputs);
    MakeChannels(mMuteGroups, cChannel::CT_MUTE_GROUP, kDCAs, kMuteGroups, false, mixer, inputs);
    MakeChannels(mMonitors, cChannel::CT_PAFL, 0, 1, false, mixer, inputs);
    MakeChannels(mMonitors, cChannel::CT_PAFL, 1, 2, true, mixer, inputs);
    PairChannels(mMonitors.mid(1), mixer, inputs);
    mVisibleMonitors = {mMonitors[0], mMonitors[1]};
    MakeChannels(mMIDIStrips, cChannel::CT_MIDI_STRIP, 0, kMIDIStrips, false, mixer, inputs);
}

void cChannelManager::MakeChannels(QList<cChannel*>& list, cChannel::eChannelType type, int first, int count,
                                   bool deferSync, const sMixerConfigurationSettings& mixer,
                                   const sInputConfigurationSettings& inputs)
{
    list.reserve(list.size() + count);
    for (int number = first; number < first + count; ++number)
        list.append(new cChannel(type, UBYTE(number), mPoints, mixer, inputs, deferSync));
}

void cChannelManager::PairChannels(const QList<cChannel*>& list, const sMixerConfigurationSettings& mixer,
                                   const sInputConfigurationSettings& inputs)
{
    for (int i = 0; i + 1 < list.size(); i += 2) {
        list[i]->SetPairedChannel(list[i + 1]);
        list[i + 1]->SetPairedChannel(list[i]);
        list[i]->SyncState(mixer, inputs, true);
        list[i + 1]->SyncState(mixer, inputs, true);
    }
}

const sMixerConfigurationSettings& cChannelManager::CurrentMixerConfiguration() const
{
    const cStageBoxDiscoveryObject* rack = Rack();
    return rack != nullptr ? rack->GetMixerConfiguration() : mMixer;
}

sInputConfigurationSettings cChannelManager::CurrentInputConfiguration() const
{
    const cStageBoxDiscoveryObject* rack = Rack();
    return rack != nullptr ? rack->GetInputConfiguration() : mInputConfiguration;
}

QList<cChannel*> cChannelManager::GetVisibleChannels(const QList<cChannel*>& channels)
{
    QList<cChannel*> visible;
    for (cChannel* channel : channels) {
        if (channel != nullptr && channel->IsVisible())
            visible.append(channel);
    }
    return visible;
}

QList<cChannel*> cChannelManager::GetVisibleChannels(const QList<cChannel*>& channels, UBYTE count,
                                                     eChannelStripType type)
{
    QList<cChannel*> visible;
    const int end = std::min<int>(count, channels.size());
    for (int i = 0; i < end; ++i) {
        cChannel* channel = channels[i];
        if (channel != nullptr && channel->IsVisible() && channel->GetChannelStripKey().mChannelStripType == type)
            visible.append(channel);
    }
    return visible;
}

void cChannelManager::FilterChannelsByType(QList<cChannel*>& channels, eChannelStripType type)
{
    channels.erase(std::remove_if(channels.begin(), channels.end(),
                                  [type](const cChannel* channel) {
                                      return channel != nullptr
                                             && channel->GetChannelStripKey().mChannelStripType == type;
                                  }),
                   channels.end());
}

QList<cChannel*> cChannelManager::GetVisibleFXSendChannels() const
{
    QList<cChannel*> visible = GetVisibleMixOutputChannels();
    QList<cChannel*> sends;
    for (eChannelStripType type : {CST_MONO_FX_SEND, CST_STEREO_FX_SEND}) {
        for (cChannel* channel : visible) {
            if (channel->GetChannelStripKey().mChannelStripType == type)
                sends.append(channel);
        }
    }
    return sends;
}

QList<cChannel*> cChannelManager::GetAllFXSendChannels() const
{
    return GetChannels(CST_MONO_FX_SEND) + GetChannels(CST_STEREO_FX_SEND);
}

QList<cChannel*> cChannelManager::GetChannels(eChannelStripType type) const
{
    const sMixerConfigurationSettings& mixer = CurrentMixerConfiguration();
    QList<cChannel*> channels;
    switch (type) {
    case CST_INPUT:
        return GetVisibleInputChannels();
    case CST_MAIN:
        for (UBYTE i = 0; i < mixer.GetNumberOfActiveMainMixChannels(); ++i) {
            if (mixer.IsMainChannelStripNumberValid(i))
                channels.append(GetChannel(CST_MAIN, i, mixer));
        }
        return channels;
    case CST_FX_RETURN:
        return GetVisibleFXReturnChannels();
    case CST_DCA:
        return mDCAs;
    case CST_MONO_WEDGE:
        return {mMonitors[0]};
    case CST_STEREO_IEM:
        return {mMonitors[1], mMonitors[2]};
    case CST_MIDI_STRIP:
        return mMIDIStrips;
    default:
        break;
    }
    if (!IsMixStripType(type)) {
        DebugErrTrace(TRACE_HERE, "Asking for unknown channel type - %d", int(type));
        return channels;
    }
    const int count = mixer.GetNumberOfChannels(type);
    if (count < 1 || count > 254)
        return channels;
    for (int i = 0; i < count; ++i)
        channels.append(GetChannel(type, UBYTE(i), mixer));
    return channels;
}

QList<cChannel*> cChannelManager::GetChannels(const QList<sChannelStripKey>& keys) const
{
    const sMixerConfigurationSettings& mixer = CurrentMixerConfiguration();
    QList<cChannel*> channels;
    channels.reserve(keys.size());
    for (const sChannelStripKey& key : keys)
        channels.append(GetChannel(key, mixer));
    return channels;
}

cChannel* cChannelManager::GetChannel(eChannelStripType type, UBYTE number) const
{
    return GetChannel(type, number, CurrentMixerConfiguration());
}

cChannel* cChannelManager::GetChannel(const sChannelStripKey& key) const
{
    return GetChannel(key.mChannelStripType, key.mChannelStripTypeNumber, CurrentMixerConfiguration());
}

cChannel* cChannelManager::GetChannel(const sChannelStripKey& key, const sMixerConfigurationSettings& mixer) const
{
    return GetChannel(key.mChannelStripType, key.mChannelStripTypeNumber, mixer);
}

cChannel* cChannelManager::GetChannel(eChannelStripType type, UBYTE number,
                                      const sMixerConfigurationSettings& mixer) const
{
    if (!mAdded.isEmpty()) {
        if (cChannel* added = AddedChannel({type, number}))
            return added;
    }
    switch (type) {
    case CST_NONE:
        return nullptr;
    case CST_INPUT:
        return At(mInputs, number, type);
    case CST_FX_RETURN:
        return number < kFXReturnLegs / 2 ? mFXReturnLegs[2 * number] : At(mFXReturnLegs, kFXReturnLegs, type);
    case CST_DCA:
        return At(mDCAs, number, type);
    case CST_MONO_WEDGE:
        return mMonitors[0];
    case CST_STEREO_IEM:
        return mMonitors[1];
    case CST_MIDI_STRIP:
        return At(mMIDIStrips, number, type);
    default:
        break;
    }
    if (!IsMixStripType(type)) {
        DebugErrTrace(TRACE_HERE, "Asking for unknown channel type - %d", int(type));
        return nullptr;
    }
    if (!mixer.DoesMixChannelExist(type, number))
        return nullptr;
    return At(mMixes, mixer.GetNumberOfMixChannel(type, number), type);
}

cChannel* cChannelManager::GetPreviousChannel(cChannel* channel) const
{
    if (channel == nullptr)
        return nullptr;
    const eChannelStripType type = channel->GetChannelStripKey().mChannelStripType;
    const QList<cChannel*> channels = GetChannels(type);
    const int position = channels.indexOf(channel);
    if (position > 0)
        return channels[position - 1];
    return type == CST_STEREO_IEM ? mMonitors[0] : channel;
}

cChannel* cChannelManager::GetNextChannel(cChannel* channel) const
{
    if (channel == nullptr)
        return nullptr;
    const eChannelStripType type = channel->GetChannelStripKey().mChannelStripType;
    const QList<cChannel*> channels = GetChannels(type);
    const int next = channels.indexOf(channel) + 1;
    if (next < channels.size())
        return channels[next];
    return type == CST_MONO_WEDGE ? mMonitors[1] : channel;
}

void cChannelManager::NewMixerConfiguration(const sMixerConfigurationSettings& mixer,
                                            const sInputConfigurationSettings& inputs, bool fromShowRecall)
{
    mMixer = mixer;
    // Every mix gives its points up before any claims again, so a point has one owner at a time,
    // and validation sees every mix in its new state.
    for (cChannel* channel : mMixes)
        channel->ReleaseAllParentage();
    for (cChannel* channel : mMixes)
        channel->SyncState(mixer, inputs, false);
    if (mPoints == nullptr)
        return;
    for (cChannel* channel : mMixes)
        mPoints->PerformInitialReceivePointValidation(channel);
}

void cChannelManager::NewInputConfiguration()
{
    NewInputConfiguration(CurrentInputConfiguration());
}

void cChannelManager::NewInputConfiguration(const sInputConfigurationSettings& inputs)
{
    mInputConfiguration = inputs;
    const sMixerConfigurationSettings& mixer = CurrentMixerConfiguration();
    for (cChannel* channel : mInputs)
        channel->ReleaseAllParentage();
    for (cChannel* channel : mInputs)
        channel->SyncState(mixer, inputs, false);
}

void cChannelManager::SetConfiguration(const sMixerConfigurationSettings& mixer,
                                       const sInputConfigurationSettings& inputs)
{
    mInputConfiguration = inputs;
    NewMixerConfiguration(mixer, inputs, false);
    for (cChannel* channel : mInputs)
        channel->ReleaseAllParentage();
    for (cChannel* channel : mInputs)
        channel->SyncState(mixer, inputs, false);
}

void cChannelManager::AddChannel(cChannel* channel)
{
    if (channel == nullptr || mAdded.contains(channel))
        return;
    mAdded.append(channel);
    mAddedConnections.append(
        QObject::connect(channel, &QObject::destroyed, [this, channel] { mAdded.removeAll(channel); }));
}

cChannel* cChannelManager::AddedChannel(const sChannelStripKey& key) const
{
    for (cChannel* channel : mAdded) {
        if (channel->GetChannelStripKey() == key)
            return channel;
    }
    return nullptr;
}
