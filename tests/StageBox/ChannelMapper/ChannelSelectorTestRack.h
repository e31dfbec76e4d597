#pragma once

#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelMapperBase.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "StageBox/Core/ChannelMapper/ChannelSelector.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The patch a channel selector asks about: input sources and mix external inputs set by the
// test, every other target muted.
class cChannelSelectorTestPatch : public cChannelMapperBase
{
public:
    explicit cChannelSelectorTestPatch(const sMixerConfigurationSettings& configuration);
    ~cChannelSelectorTestPatch() override;

    void SetInputSource(UBYTE input, eAudioSourceType type, UWORD number);
    void SetMixExternalSource(UBYTE mix, eAudioSourceType type, UWORD number);

private:
    std::array<sAudioSource, 128> mInputs;
    std::array<std::array<sAudioSource, 64>, NUMBER_OF_MIX_PATCH_KINDS> mMixInputs;
};

// Everything a channel selector of that mixer configuration links to, stood in by recording
// objects under the names the system builder looks for (it waits for ever on a missing one,
// holding every later link): the processing objects of every channel, the rack's 64 mic pres
// and "DCA Levels and Mutes", each unless an object of that name is registered already.
// Registered in the running messaging system.
class cChannelSelectorPeers
{
public:
    explicit cChannelSelectorPeers(const sMixerConfigurationSettings& configuration);
    ~cChannelSelectorPeers();

    // Registers a recording object under a name the selector may link to.
    cRecordingNetObject& AddPeer(const std::string& name, UWORD numberOfParameters = 64);
    // The peer of that name; null when there is none.
    cRecordingNetObject* Peer(const std::string& name) const;
    // Forgets what every peer received.
    void ForgetReceived();
    // Whether every peer keeps the messages it receives (it does unless told): a run that never
    // reads them keeps none, where the selector's links send each peer thousands.
    void SetKeepingReceived(bool keep);

private:
    void AddPeerUnlessRegistered(const std::string& name, UWORD numberOfParameters);

    std::map<std::string, std::unique_ptr<cRecordingNetObject>> mPeers;
};

// A messaging system with a selector's patch, hardware and peers, and the surface's own
// selector, listening to every selected-channel parameter.
class cChannelSelectorTestRack
{
public:
    static sMixerConfigurationSettings SmallConfiguration();

    explicit cChannelSelectorTestRack(const sMixerConfigurationSettings& configuration = SmallConfiguration(),
                                      const sIPStereoConfigurationData& stereo = {});
    ~cChannelSelectorTestRack();

    cKVNetTestSystem& System() { return mSystem; }
    cChannelSelectorTestPatch& Patch() { return *mPatch; }
    sChannelSelectorHardware& Hardware() { return mHardware; }
    cQSnakeStatusManager& PortBStatus(int slot) { return *mPortBStatus[size_t(slot)]; }
    cPortBPlusManager& PortBCards() { return mPortBCards; }
    const sIPStereoConfigurationData& Stereo() const { return mStereo; }
    const sMixerConfigurationSettings& Configuration() const { return mConfiguration; }

    // Registers a recording object under a name the selector may link to.
    cRecordingNetObject& AddPeer(const std::string& name, UWORD numberOfParameters = 64);
    // The peer of that name; null when there is none.
    cRecordingNetObject* Peer(const std::string& name) const;
    // The peer named by a printf form with one number.
    cRecordingNetObject* Peer(const char* form, int number) const;

    // Builds the selector and delivers until the system builder is idle.
    cChannelSelector& BuildSelector(const char* name = "Control Surface Channel Selector 01");
    cChannelSelector& Selector() { return *mSelector; }
    // Delivers everything, however long the system builder's queue.
    void DeliverAll();

    // The surface's selector object, linked to every selected-channel parameter of the selector.
    cRecordingNetObject& Surface() { return *mSurface; }
    void ListenFromSurface();
    void SendFromSurface(UWORD method, const std::vector<UBYTE>& payload);
    std::vector<cKVNetMessage> SurfaceHeard(UWORD method) const;

private:
    cKVNetTestSystem mSystem;
    sMixerConfigurationSettings mConfiguration;
    sIPStereoConfigurationData mStereo;
    std::unique_ptr<cChannelSelectorTestPatch> mPatch;
    std::array<std::unique_ptr<cQSnakeStatusManager>, 3> mPortBStatus;
    cQSnakeStatusManager mQSnakeStatus{QSNAKE_LOCATION_RACK};
    cPortBPlusManager mPortBCards;
    sChannelSelectorHardware mHardware;
    std::unique_ptr<cChannelSelectorPeers> mPeers;
    std::unique_ptr<cRecordingNetObject> mSurface;
    std::unique_ptr<cChannelSelector> mSelector;
};
