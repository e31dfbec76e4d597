#include "tests/StageBox/ChannelMapper/ChannelSelectorTestRack.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorMap.h"
#include "tests/support/ParameterMessaging.h"

#include <cstdio>

namespace {

std::string Format(const char* form, int number)
{
    char name[128];
    std::snprintf(name, sizeof(name), form, number);
    return name;
}

std::string MixTrimName(const sMixerConfigurationSettings& configuration, UBYTE mix)
{
    const char* type = configuration.GetChannelStripTypeNameFromMixNumber(mix);
    const char* side = configuration.GetChannelStripStereoSideNameFromMixNumber(mix);
    char name[128];
    std::snprintf(name, sizeof(name), "Digital Attenuator, %s Channel %02d %s", type != nullptr ? type : "",
                  int(configuration.GetChannelStripTypeNumberFromMixNumber(mix)) + 1, side != nullptr ? side : "");
    return name;
}

} // namespace

cChannelSelectorTestPatch::cChannelSelectorTestPatch(const sMixerConfigurationSettings& configuration)
    : cChannelMapperBase("Channel Selector Test Patch", 1, false)
{
    mInputPatch = mInputs.data();
    for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind)
        mMixExternalInputs[kind] = mMixInputs[kind].data();
    mMixerConfiguration = configuration;
}

cChannelSelectorTestPatch::~cChannelSelectorTestPatch()
{
    Unregister();
}

void cChannelSelectorTestPatch::SetInputSource(UBYTE input, eAudioSourceType type, UWORD number)
{
    mInputs.at(input) = {type, number};
}

void cChannelSelectorTestPatch::SetMixExternalSource(UBYTE mix, eAudioSourceType type, UWORD number)
{
    const eChannelStripType strip = mMixerConfiguration.GetChannelStripTypeFromMixNumber(mix);
    const UBYTE stripNumber = mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(mix);
    for (UBYTE kind = 0; kind < NUMBER_OF_MIX_PATCH_KINDS; ++kind) {
        if (GetMixPatchKindInfo(eMixPatchKind(kind)).mStripType == strip)
            mMixInputs[kind].at(stripNumber) = {type, number};
    }
}

sMixerConfigurationSettings cChannelSelectorTestRack::SmallConfiguration()
{
    sMixerConfigurationSettings configuration = {};
    configuration.mNumberOfMonoGroups = 2;
    configuration.mNumberOfStereoGroups = 1;
    configuration.mNumberOfMonoAuxes = 2;
    configuration.mNumberOfStereoAuxes = 1;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfMonoMatrices = 1;
    return configuration;
}

cChannelSelectorTestRack::cChannelSelectorTestRack(const sMixerConfigurationSettings& configuration,
                                                   const sIPStereoConfigurationData& stereo)
    : mConfiguration(configuration)
    , mStereo(stereo)
    , mPatch(std::make_unique<cChannelSelectorTestPatch>(configuration))
{
    for (UBYTE slot = 0; slot < 3; ++slot) {
        mPortBStatus[slot] = std::make_unique<cQSnakeStatusManager>(eQSnakeLocation(slot + 1));
        mHardware.mPortBStatus[slot] = mPortBStatus[slot].get();
    }
    mHardware.mQSnakeStatus = &mQSnakeStatus;
    mHardware.mPortBCards = &mPortBCards;

    mPeers = std::make_unique<cChannelSelectorPeers>(configuration);
    mSurface = std::make_unique<cRecordingNetObject>("Control Surface Channel Selector Lite",
                                                     cChannelSelector::kNumberOfSelectedChannelParameters);
    mSystem.DeliverAll();
}

cChannelSelectorTestRack::~cChannelSelectorTestRack()
{
    mSelector.reset();
    mSurface.reset();
    mPeers.reset();
    mPatch.reset();
}

cChannelSelectorPeers::cChannelSelectorPeers(const sMixerConfigurationSettings& configuration)
{
    for (const cChannelSelector::sBlock& block : cChannelSelector::Blocks()) {
        if (block.mObject == nullptr)
            continue;
        for (UWORD i = 0; i < cChannelSelector::NumberOfChannels(block.mKind); ++i) {
            if (block.mKind == cChannelSelector::KIND_MIX && i >= configuration.GetNumberOfMixes())
                break;
            const bool mixTrim = block.mObject == ChannelSelectorNames::kMixTrim;
            const std::string name = mixTrim ? MixTrimName(configuration, UBYTE(i)) : Format(block.mObject, i + 1);
            AddPeerUnlessRegistered(name, 64);
        }
    }
    for (int n = 1; n <= 64; ++n)
        AddPeerUnlessRegistered(Format("StageBox Analogue Input, Number %02d", n), 8);
    AddPeerUnlessRegistered("DCA Levels and Mutes", 0x200);
}

void cChannelSelectorPeers::AddPeerUnlessRegistered(const std::string& name, UWORD numberOfParameters)
{
    // An object the rack already has (its own "DCA Levels and Mutes", say) answers for itself.
    if (mPeers.count(name) != 0 || gRegistryRouter->FindObjectByName(name.c_str()) != nullptr)
        return;
    AddPeer(name, numberOfParameters);
}

cChannelSelectorPeers::~cChannelSelectorPeers() = default;

cRecordingNetObject& cChannelSelectorPeers::AddPeer(const std::string& name, UWORD numberOfParameters)
{
    std::unique_ptr<cRecordingNetObject>& peer = mPeers[name];
    peer = std::make_unique<cRecordingNetObject>(name.c_str(), numberOfParameters);
    return *peer;
}

cRecordingNetObject* cChannelSelectorPeers::Peer(const std::string& name) const
{
    const auto found = mPeers.find(name);
    return found != mPeers.end() ? found->second.get() : nullptr;
}

void cChannelSelectorPeers::ForgetReceived()
{
    for (auto& peer : mPeers)
        peer.second->ClearReceived();
}

void cChannelSelectorPeers::SetKeepingReceived(bool keep)
{
    for (auto& peer : mPeers)
        peer.second->SetKeepingReceived(keep);
}

cRecordingNetObject& cChannelSelectorTestRack::AddPeer(const std::string& name, UWORD numberOfParameters)
{
    return mPeers->AddPeer(name, numberOfParameters);
}

cRecordingNetObject* cChannelSelectorTestRack::Peer(const std::string& name) const
{
    return mPeers->Peer(name);
}

cRecordingNetObject* cChannelSelectorTestRack::Peer(const char* form, int number) const
{
    return Peer(Format(form, number));
}

void cChannelSelectorTestRack::DeliverAll()
{
    mSystem.DeliverAll(100000000);
}

cChannelSelector& cChannelSelectorTestRack::BuildSelector(const char* name)
{
    mSelector = std::make_unique<cChannelSelector>(name, "", mConfiguration, mStereo, *mPatch, mHardware);
    DeliverAll();
    return *mSelector;
}

void cChannelSelectorTestRack::ListenFromSurface()
{
    for (UWORD p = 0; p < cChannelSelector::kNumberOfSelectedChannelParameters; ++p)
        AddListener(mSystem, *mSelector, UWORD(PARAMETER_BASE + p), *mSurface, UWORD(PARAMETER_BASE + p), false);
    mSurface->ClearReceived();
}

void cChannelSelectorTestRack::SendFromSurface(UWORD method, const std::vector<UBYTE>& payload)
{
    PostToObject(mSystem, *mSelector, method, payload, mSurface->GetHandle());
    DeliverAll();
}

std::vector<cKVNetMessage> cChannelSelectorTestRack::SurfaceHeard(UWORD method) const
{
    return mSurface->ReceivedWithMethod(method);
}
