#pragma once

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <QList>
#include <QMetaObject>

class cAudioSendReceivePointManager;

// Every channel of the console, made once: one for each of the 128 inputs, 64 mix buses, 32
// FX-return legs, 24 DCAs, 8 mute groups, 3 monitors and 32 MIDI strips, 291 in all, kept until
// the manager is deleted. A change of configuration re-synchronises the channels it concerns and
// never makes or deletes one, so pointers to channels stay valid for the manager's life. Lookups
// by strip key go through the current mixer configuration: the rack discovery object's, read at
// every call, or, before there is a rack, the last one the manager was given. The lists never
// change after construction, so lookups may come from any thread; reconfiguration is the
// holder's, on the GUI thread.
class cChannelManager
{
public:
    static constexpr int kInputs = 128;
    static constexpr int kMixes = 64;
    static constexpr int kFXReturnLegs = 32;
    static constexpr int kDCAs = 24;
    static constexpr int kMuteGroups = 8;
    static constexpr int kMonitors = 3;
    static constexpr int kMIDIStrips = 32;
    static constexpr int kChannels = kInputs + kMixes + kFXReturnLegs + kDCAs + kMuteGroups + kMonitors + kMIDIStrips;

    cChannelManager(cAudioSendReceivePointManager* points, const sMixerConfigurationSettings& mixer,
                    const sInputConfigurationSettings& inputs);
    // A pool with no point manager and an empty configuration, for forms shown without a rack.
    cChannelManager();
    virtual ~cChannelManager();
    cChannelManager(const cChannelManager&) = delete;
    cChannelManager& operator=(const cChannelManager&) = delete;

    const QList<cChannel*>& GetAllInputChannels() const { return mInputs; }
    const QList<cChannel*>& GetAllMixOutputChannels() const { return mMixes; }
    const QList<cChannel*>& GetAllFXReturnChannels() const { return mFXReturnLegs; }
    const QList<cChannel*>& GetDCAChannels() const { return mDCAs; }
    const QList<cChannel*>& GetMuteGroupChannels() const { return mMuteGroups; }
    const QList<cChannel*>& GetMonitorChannels() const { return mMonitors; }
    const QList<cChannel*>& GetMIDIStripChannels() const { return mMIDIStrips; }

    QList<cChannel*> GetVisibleInputChannels() const { return GetVisibleChannels(mInputs); }
    QList<cChannel*> GetVisibleMixOutputChannels() const { return GetVisibleChannels(mMixes); }
    QList<cChannel*> GetVisibleFXReturnChannels() const { return GetVisibleChannels(mFXReturnLegs); }
    // The mono wedge and the left leg of the stereo IEM.
    QList<cChannel*> GetVisibleMonitorChannels() const { return mVisibleMonitors; }
    QList<cChannel*> GetVisibleFXSendChannels() const;
    QList<cChannel*> GetAllFXSendChannels() const;
    // The channels of one strip type under the current configuration; empty with a trace for a
    // type without channels.
    QList<cChannel*> GetChannels(eChannelStripType type) const;
    // One entry per key, null where no channel stands for it.
    QList<cChannel*> GetChannels(const QList<sChannelStripKey>& keys) const;
    static QList<cChannel*> GetVisibleChannels(const QList<cChannel*>& channels);
    // The visible channels of that strip type among the first count entries.
    static QList<cChannel*> GetVisibleChannels(const QList<cChannel*>& channels, UBYTE count, eChannelStripType type);
    static QList<cChannel*> GetAllChannels(const QList<cChannel*>& channels) { return channels; }
    // Removes from the list every channel whose strip type is type.
    static void FilterChannelsByType(QList<cChannel*>& channels, eChannelStripType type);

    // The channel that stands for the strip, or null: a strip the configuration does not have, a
    // number beyond its list or an unknown type (traced). A channel handed in by AddChannel for
    // the key answers first.
    cChannel* GetChannel(eChannelStripType type, UBYTE number) const;
    cChannel* GetChannel(eChannelStripType type, UBYTE number, const sMixerConfigurationSettings& mixer) const;
    cChannel* GetChannel(const sChannelStripKey& key) const;
    cChannel* GetChannel(const sChannelStripKey& key, const sMixerConfigurationSettings& mixer) const;
    // The neighbours among the channels of the same strip type; the ends answer the channel itself
    // but for the monitors, which run on from the mono wedge to the stereo IEM.
    cChannel* GetPreviousChannel(cChannel* channel) const;
    cChannel* GetNextChannel(cChannel* channel) const;

    // Re-synchronises the mix channels: all give their points up, all sync, then the point manager
    // validates each one's receive points. fromShowRecall changes nothing here.
    void NewMixerConfiguration(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs,
                               bool fromShowRecall);
    // Re-synchronises the input channels from the rack's current configuration.
    void NewInputConfiguration();
    void NewInputConfiguration(const sInputConfigurationSettings& inputs);
    // Both, for a configuration that is not (or not yet) the rack's.
    void SetConfiguration(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs);

    // A channel of the caller's that answers for its key before the pool's; it leaves by being
    // deleted.
    void AddChannel(cChannel* channel);

    const sMixerConfigurationSettings& CurrentMixerConfiguration() const;
    sInputConfigurationSettings CurrentInputConfiguration() const;

private:
    void Build(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs);
    void MakeChannels(QList<cChannel*>& list, cChannel::eChannelType type, int first, int count, bool deferSync,
                      const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs);
    void PairChannels(const QList<cChannel*>& list, const sMixerConfigurationSettings& mixer,
                      const sInputConfigurationSettings& inputs);
    cChannel* AddedChannel(const sChannelStripKey& key) const;

    QList<cChannel*> mInputs;
    QList<cChannel*> mMixes;
    QList<cChannel*> mFXReturnLegs;
    QList<cChannel*> mDCAs;
    QList<cChannel*> mMuteGroups;
    QList<cChannel*> mVisibleMonitors;
    QList<cChannel*> mMonitors;
    QList<cChannel*> mMIDIStrips;
    cAudioSendReceivePointManager* mPoints = nullptr;
    // The configuration last given, for lookups while there is no rack.
    sMixerConfigurationSettings mMixer{};
    sInputConfigurationSettings mInputConfiguration;
    QList<cChannel*> mAdded;
    QList<QMetaObject::Connection> mAddedConnections;
};
