#include "StageBox/Core/MixEngine/InputMixer.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/MixEngine/InputMixerGangs.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/InputToMatrixProxy.h"
#include "StageBox/Core/MixEngine/MixerMessageReading.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"

namespace {

// The matrix sends are the proxy's parameters: those families are not on this object.
constexpr sMixerMethodBases kInputMixerMethodBases = {
    cInputMixer::kRawGainBase,       cInputMixer::kMainGainBase,       cInputMixer::kMainOnBase,
    cInputMixer::kMainMonoOnBase,    cInputMixer::kMuteBase,           cInputMixer::kImageControl1Base,
    cInputMixer::kImageControl2Base, cInputMixer::kLCRModeBase,        cInputMixer::kDivergenceBase,
    cInputMixer::kLFESendBase,       cInputMixer::kNonLFELevelBase,    cInputMixer::kPAFLStateBase,
    cInputMixer::kGroupOnBase,       cInputMixer::kAuxOnBase,          cInputMixer::kAuxPreBase,
    cInputMixer::kAuxGainBase,       cInputMixer::kAuxPanBase,         cInputMixer::kInDCAGroupBase,
    cInputMixer::kMutedByDCABase,    cInputMixer::kWedgeBase,          cInputMixer::kIEMBase,
    cInputMixer::kAllGroupOnBase,    cInputMixer::kAllAuxOnBase,       cInputMixer::kAllAuxPreBase,
    0,                               0,                                0,
    0,
};

} // namespace

cInputMixer::cInputMixer(cNonVolatileStorageManager& storage, cInputMixerDriver* driver,
                         const sMixerConfigurationSettings& mixerConfiguration,
                         const sIPStereoConfigurationData& inputConfiguration, cDCALevelsAndMutes* dcaLevelsAndMutes,
                         cInputMixerGangs* gangs, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                         const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFollowPanSettings* followPanSettings)
    : cMixer("Input Mixer", kNumberOfParameters, kInputMixerMethodBases, storage, kNumberOfInputs, driver,
             mixerConfiguration, dcaLevelsAndMutes, recallFilter, updateFilter, followPanSettings)
    , mMIDIManager(nullptr)
    , mGangs(gangs)
    , mInputConfiguration(inputConfiguration)
    , mMatrixProxy(std::make_unique<cInputToMatrixProxy>(*this))
    , mInputMixerDriver(driver)
{
    if (mGangs != nullptr)
        mGangs->SetInputMixer(this);
    if (dcaLevelsAndMutes != nullptr)
        dcaLevelsAndMutes->AddControlGroupMember(this);
    if (followPanSettings != nullptr)
        followPanSettings->RegisterListener(this);
    ConfigureInputStereoStatus();
    QueueAutoMicMixerLinks();
}

cInputMixer::~cInputMixer()
{
    mMatrixProxy.reset();
    Unregister();
    if (mGangs != nullptr)
        mGangs->SetInputMixer(nullptr);
}

// The automatic mic mixer's status of each input reaches the AMM parameters, its current value
// first.
void cInputMixer::QueueAutoMicMixerLinks()
{
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        CreateAssignmentsUtility(kAutoMicMixerName, UWORD(kAutoMicMixerStatusBase + input), GetName(),
                                 UWORD(kAMMInputStatusBase + input), false, 0, 1);
    }
}

void cInputMixer::SyncFollowPans(UWORD frames)
{
    cMixer::SyncFollowPans(frames, kNumberOfInputs);
}

void cInputMixer::ConfigureInputStereoStatus()
{
    sInputAttributes* attributes = GetAttributes();
    const eMainMixMode mode = GetMixerConfiguration().mMainMixMode;
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input) {
        sInputAttributes& a = attributes[input];
        const bool stereo = mInputConfiguration.mIsStereo[input / 2] != 0;
        if (stereo) {
            if (!a.mStereo)
                a.ResetStereo(mode);
            a.mStereo = true;
            a.mLeftOfPair = input % 2 == 0;
        } else {
            if (a.mStereo) {
                a.Reset(mode);
                a.mLCRMode = LCR_MODE_LCR;
            }
            a.mStereo = false;
        }
    }
    // A reset record carries the image gains of the stereo mains; in 5.1 they are worked out from
    // the image settings, so that a fresh channel sounds where its controls say.
    if (mode == MAIN_MIX_MODE_5_1) {
        for (UBYTE input = 0; input < GetNumberOfInputs(); ++input)
            Calculate5P1Surround(attributes, input);
    }
}

void cInputMixer::NewInputStereoConfiguration()
{
    ConfigureInputStereoStatus();
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input) {
        if (GetMixerConfiguration().mMainMixMode == MAIN_MIX_MODE_5_1)
            Calculate5P1Surround(GetAttributes(), input);
        const GAIN total = CalculateTotalMainGain(input);
        for (UBYTE mix = 0; mix < kNumberOfMixes; ++mix)
            SetRawGainAndInform(input, mix, CalculateGain(input, mix, total));
    }
    InformObjectsOfNewSettings();
    if (GetDCALevelsAndMutes() != nullptr)
        GetDCALevelsAndMutes()->SetPAFLActiveLEDS();
}

const sInputSceneSafeRecallFilterBase& cInputMixer::GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter,
                                                                               UBYTE input) const
{
    static const sInputSceneSafeRecallFilterBase kInputMixerNoFilter;
    if (input >= cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "No scene safes for input %d", int(input));
        return kInputMixerNoFilter;
    }
    return filter.mInput[input];
}

void cInputMixer::RefreshGainsForNewSourcePoint(UBYTE mix)
{
    if (!IsBusValid(mix) || mInputMixerDriver == nullptr)
        return;
    for (UBYTE input = 0; input < GetNumberOfInputs(); ++input)
        mInputMixerDriver->SetMatrixGain(input, mix, GetRawGain(input, mix), 0);
}

void cInputMixer::RefreshGainsForSpecificInput(UBYTE input, UBYTE mix)
{
    if (!IsInputValid(input) || !IsBusValid(mix) || mInputMixerDriver == nullptr)
        return;
    mInputMixerDriver->SetMatrixGain(input, mix, GetRawGain(input, mix), 0);
}

void cInputMixer::ApplyMatrixPan(UBYTE input, UBYTE mix, UWORD position, UWORD frames)
{
    SetMatrixPan(GetAttributes(), input, mix, position, frames, false);
}

// --- Messages ----------------------------------------------------------------------------------

void cInputMixer::EntrypointMessage(cKVNetMessage& message)
{
    const int amm = int(message.mMethod) - int(kAMMInputStatusBase);
    if (amm >= 0 && amm < kNumberOfInputs) {
        if (IsInputValid(UBYTE(amm)))
            HandleAMMInputStatus(message, UBYTE(amm));
        return;
    }
    if (!HandleParameterMessage(message))
        cMixer::EntrypointMessage(message);
}

bool cInputMixer::SwitchOnFromByte(eMixerFamily family, UBYTE received) const
{
    if (family == MF_WEDGE || family == MF_IEM)
        return received != 0;
    return cMixer::SwitchOnFromByte(family, received);
}

UBYTE cInputMixer::SwitchByteToForward(UBYTE received, bool) const
{
    return received;
}

void cInputMixer::HandleAMMInputStatus(cKVNetMessage& message, UBYTE input)
{
    bool active = false;
    if (!ReadMixerSwitchMessage(*this, message, active) || mInputMixerDriver == nullptr)
        return;
    mInputMixerDriver->SetAMMInputStatus(input, active);
}
