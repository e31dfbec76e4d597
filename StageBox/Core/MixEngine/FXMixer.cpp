#include "StageBox/Core/MixEngine/FXMixer.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/MixerMessageReading.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"

namespace {

constexpr sMixerMethodBases kFXMixerMethodBases = {
    cFXMixer::kRawGainBase,       cFXMixer::kMainGainBase,   cFXMixer::kMainOnBase,         cFXMixer::kMainMonoOnBase,
    cFXMixer::kMuteBase,          cFXMixer::kImageControl1Base, cFXMixer::kImageControl2Base, cFXMixer::kLCRModeBase,
    cFXMixer::kDivergenceBase,    cFXMixer::kLFESendBase,    cFXMixer::kNonLFELevelBase,    cFXMixer::kPAFLStateBase,
    cFXMixer::kGroupOnBase,       cFXMixer::kAuxOnBase,      cFXMixer::kAuxPreBase,         cFXMixer::kAuxGainBase,
    cFXMixer::kAuxPanBase,        cFXMixer::kInDCAGroupBase, cFXMixer::kMutedByDCABase,     cFXMixer::kWedgeBase,
    cFXMixer::kIEMBase,           cFXMixer::kAllGroupOnBase, cFXMixer::kAllAuxOnBase,       cFXMixer::kAllAuxPreBase,
    cFXMixer::kMatrixOnBase,      cFXMixer::kMatrixPreBase,  cFXMixer::kMatrixGainBase,     cFXMixer::kMatrixPanBase,
};

UBYTE FXMixerReturnOf(UBYTE leg)
{
    return UBYTE(leg / 2);
}

} // namespace

cFXMixer::cFXMixer(cNonVolatileStorageManager& storage, cFXMixerDriver* driver,
                   const sMixerConfigurationSettings& mixerConfiguration, cDCALevelsAndMutes* dcaLevelsAndMutes,
                   const cStageBoxSceneSafesOrRecallFilter& recallFilter, const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                   cFollowPanSettings* followPanSettings)
    : cMixer("FX Return Mixer", kNumberOfParameters, kFXMixerMethodBases, storage, kNumberOfLegs, driver,
             mixerConfiguration, dcaLevelsAndMutes, recallFilter, updateFilter, followPanSettings)
    , mMIDIManager(nullptr)
{
    if (dcaLevelsAndMutes != nullptr)
        dcaLevelsAndMutes->AddControlGroupMember(this);
    if (followPanSettings != nullptr)
        followPanSettings->RegisterListener(this);
    ConfigureInputStereoStatus();
    ConfigureGainsOnStartUp();
}

cFXMixer::~cFXMixer()
{
    Unregister();
}

void cFXMixer::SyncFollowPans(UWORD frames)
{
    cMixer::SyncFollowPans(frames, kNumberOfLegs);
}

void cFXMixer::ConfigureInputStereoStatus()
{
    sInputAttributes* attributes = GetAttributes();
    for (UBYTE leg = 0; leg < GetNumberOfInputs(); ++leg) {
        sInputAttributes& a = attributes[leg];
        if (a.mStereo)
            continue;
        a.ResetStereo(GetMixerConfiguration().mMainMixMode);
        a.mStereo = true;
        a.mLeftOfPair = leg % 2 == 0;
    }
    // A reset record carries the image gains of the stereo mains; in 5.1 they are worked out from
    // the image settings, so that a fresh return sounds where its controls say.
    if (GetMixerConfiguration().mMainMixMode == MAIN_MIX_MODE_5_1) {
        for (UBYTE leg = 0; leg < GetNumberOfInputs(); ++leg)
            Calculate5P1Surround(attributes, leg);
    }
}

const sInputSceneSafeRecallFilterBase& cFXMixer::GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter,
                                                                            UBYTE leg) const
{
    static const sInputSceneSafeRecallFilterBase kFXMixerNoFilter;
    if (leg >= cStageBoxSceneSafesOrRecallFilter::kNumberOfFXReturnLegs) {
        DebugErrTrace(TRACE_HERE, "No scene safes for FX return leg %d", int(leg));
        return kFXMixerNoFilter;
    }
    return filter.mFXReturn[leg];
}

// --- Messages ----------------------------------------------------------------------------------

void cFXMixer::EntrypointMessage(cKVNetMessage& message)
{
    if (!HandleParameterMessage(message))
        cMixer::EntrypointMessage(message);
}

bool cFXMixer::SwitchOnFromByte(eMixerFamily family, UBYTE received) const
{
    if (family == MF_MUTE)
        return received != 0;
    return cMixer::SwitchOnFromByte(family, received);
}

void cFXMixer::MainGainMessageApplied(UBYTE leg, const sMixerGainMessage& gain)
{
    if (mMIDIManager != nullptr)
        mMIDIManager->SendFXReturnGain(FXMixerReturnOf(leg), gain.mValue);
}

void cFXMixer::MuteMessageApplied(UBYTE leg, UBYTE, bool mute, bool muteChanged)
{
    if (muteChanged)
        MuteChanged(leg);
    if (mMIDIManager != nullptr)
        mMIDIManager->SendFXReturnMute(FXMixerReturnOf(leg), mute);
}

void cFXMixer::SwitchMessageApplied(eMixerFamily family, UBYTE leg, UBYTE, bool on)
{
    if (family == MF_MAIN_ON && mMIDIManager != nullptr)
        mMIDIManager->SendFXReturnMainOn(FXMixerReturnOf(leg), on);
}

void cFXMixer::SendGainMessageApplied(eMixerFamily family, UBYTE leg, UBYTE bus, const sMixerGainMessage& gain)
{
    if (family == MF_AUX_GAIN && mMIDIManager != nullptr)
        mMIDIManager->SendFXReturnSendGain(FXMixerReturnOf(leg), bus, gain.mValue);
}

void cFXMixer::DCAAssignMessageApplied(UBYTE leg, UBYTE dca, UBYTE, bool assigned)
{
    if (mMIDIManager != nullptr)
        mMIDIManager->SendFXReturnDCAGroupAssign(FXMixerReturnOf(leg), dca, assigned);
}

// --- Reports -----------------------------------------------------------------------------------

void cFXMixer::InformObjectsOfNewSettings()
{
    for (UBYTE leg = 0; leg < kNumberOfLegs; leg += 2)
        SendInputSettings(leg, IsChannelMutedByDCA(leg), false);
}

void cFXMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!AnswerNewObject(connectionId, handle, destinationMethod, sourceMethod))
        cMixer::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
