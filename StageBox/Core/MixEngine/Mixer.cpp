#include "StageBox/Core/MixEngine/Mixer.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/MixerDriver.h"
#include "StageBox/Core/AudioObjects/SceneUpdates.h"

namespace {

constexpr UBYTE kMixerCrossFadeTicksPerStep = 4;

// The main buses of each main mix mode, in bus order.
struct sMixerMainsLayout
{
    UBYTE mCount;
    eMixType mTypes[6];
};

const sMixerMainsLayout kMixerMainsLayouts[] = {
    {0, {}},
    {2, {MT_MAIN_LEFT, MT_MAIN_RIGHT}},
    {4, {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_MONO_SUM, MT_UNUSED}},
    {4, {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_MONO, MT_UNUSED}},
    {4, {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_CENTRE, MT_UNUSED}},
    {6, {MT_MAIN_LEFT, MT_MAIN_RIGHT, MT_MAIN_CENTRE, MT_MAIN_LFE, MT_MAIN_SURROUND_LEFT, MT_MAIN_SURROUND_RIGHT}},
};

// Sets a flag of a send for the input, for both buses of a stereo bus pair and in the right leg
// of a stereo input.
void MixerStoreSendFlag(sInputAttributes& attributes, sInputAttributes* rightLeg, bool (sInputAttributes::*field)[64],
                        UBYTE bus, bool stereoBus, bool value)
{
    for (sInputAttributes* record : {&attributes, rightLeg}) {
        if (record == nullptr)
            continue;
        (record->*field)[bus] = value;
        if (stereoBus)
            (record->*field)[bus + 1] = value;
    }
}

} // namespace

cMixer::cMixer(const char* name, UWORD numberOfParameters, const sMixerMethodBases& methodBases,
               cNonVolatileStorageManager& storage, UBYTE numberOfInputs, cMixerDriver* driver,
               const sMixerConfigurationSettings& mixerConfiguration, cDCALevelsAndMutes* dcaLevelsAndMutes, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
               const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFollowPanSettings* followPanSettings)
    : cNetObject(name, numberOfParameters, true, false)
    , mMethodBases(methodBases)
    , mPAFLBussMuted{}
    , mDCALevelsAndMutes(dcaLevelsAndMutes)
    , mNumberOfInputs(numberOfInputs)
    , mMixerConfiguration(mixerConfiguration)
    , mDriver(driver)
    , mStartSentinel(nullptr)
    , mInputAttributes(nullptr)
    , mEndSentinel(nullptr)
    , mTrackedChanges(numberOfInputs)
    , mTrackingChanges(false)
    , mDCAMute{}
    , mDCAPAFL{}
    , mRawGain(size_t(kNumberOfMixes) * numberOfInputs, GAIN_OFF)
    , mAFLMode{}
    , mAFLTrim{}
    , mCrossFadeActive(false)
    , mCrossFadeTickCount(kMixerCrossFadeTicksPerStep)
    , mRecallFilter(recallFilter)
    , mUpdateFilter(updateFilter)
    , mPAFLStartBus(0)
    , mNumberOfPAFLBuses(0)
    , mFollowPanSettings(followPanSettings)
    , mStatusRecord(*this)
    , mParameterDecoder(*this)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mInputAttributes = reinterpret_cast<sInputAttributes*>(storage.AllocateBBSRAM(sizeof(sInputAttributes) * numberOfInputs));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (mInputAttributes == nullptr || mStartSentinel == nullptr || mEndSentinel == nullptr) {
        // Without storage the mixer still works; it only forgets its settings over a restart.
        DebugErrTrace(TRACE_HERE, "No non-volatile storage for \"%s\"", GetName());
        mOwnAttributes.resize(numberOfInputs);
        mInputAttributes = mOwnAttributes.data();
        for (UBYTE input = 0; input < mNumberOfInputs; ++input)
            mInputAttributes[input].Reset(mMixerConfiguration.mMainMixMode);
    } else if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName())) {
        for (UBYTE input = 0; input < mNumberOfInputs; ++input)
            mInputAttributes[input].Reset(mMixerConfiguration.mMainMixMode);
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }

    for (GAIN& gain : mDCAGain)
        gain = GAIN_OFF;

    SetUpMixAttributes();
}

cMixer::~cMixer()
{
    Unregister();
    if (mFollowPanSettings != nullptr)
        mFollowPanSettings->UnregisterListener(this);
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->RemoveControlGroupMember(this);
}

void cMixer::InformObjectsOfNewTotalGain(UBYTE)
{
}

void cMixer::EntrypointMessage(cKVNetMessage& message)
{
    if (!HandleSceneStoreRequest(*this, mInputAttributes, message))
        cNetObject::EntrypointMessage(message);
}

void cMixer::NewMixerConfiguration()
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        mInputAttributes[input].Reset(mMixerConfiguration.mMainMixMode);
        for (UBYTE bus = 0; bus < kNumberOfMixes; ++bus)
            SetRawGainAlwaysAndInform(input, bus, GAIN_OFF);
    }
    SetUpMixAttributes();
    ConfigureInputStereoStatus();
    InformObjectsOfNewSettings();
}

void cMixer::ConfigureGainsOnStartUp()
{
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        const GAIN total = CalculateTotalMainGain(input);
        for (UBYTE bus = 0; bus < kNumberOfMixes; ++bus)
            SetRawGainAndInform(input, bus, CalculateGain(input, bus, total));
    }
}

// --- Bus layout --------------------------------------------------------------------------------

void cMixer::SetUpMixAttributes()
{
    for (eMixType& type : mMixType)
        type = MT_UNUSED;
    UBYTE bus = 0;
    bus = SetupMonoGroupAttribs(bus);
    bus = SetupStereoGroupAttribs(bus);
    bus = SetupMonoAuxAttribs(bus);
    bus = SetupStereoAuxAttribs(bus);
    bus = SetupMainsAttribs(bus);
    bus = SetupPAFLAttribs(bus);
    bus = SetupMonoMatrixAttribs(bus);
    SetupStereoMatrixAttribs(bus);
}

UBYTE cMixer::SetupMonoGroupAttribs(UBYTE bus)
{
    return SetupSection(MS_MONO_GROUPS, mMixerConfiguration.mNumberOfMonoGroups, false, MT_MONO_GROUP, MT_MONO_GROUP,
                        bus);
}

UBYTE cMixer::SetupStereoGroupAttribs(UBYTE bus)
{
    return SetupSection(MS_STEREO_GROUPS, mMixerConfiguration.mNumberOfStereoGroups, true, MT_STEREO_GROUP_LEFT,
                        MT_STEREO_GROUP_RIGHT, bus);
}

// The mono FX sends come first and share the auxes' type.
UBYTE cMixer::SetupMonoAuxAttribs(UBYTE bus)
{
    const sMixerConfigurationSettings& configuration = mMixerConfiguration;
    return SetupSection(MS_MONO_SENDS, configuration.mNumberOfMonoFXSends + configuration.mNumberOfMonoAuxes, false,
                        MT_MONO_AUX, MT_MONO_AUX, bus);
}

UBYTE cMixer::SetupStereoAuxAttribs(UBYTE bus)
{
    const sMixerConfigurationSettings& configuration = mMixerConfiguration;
    return SetupSection(MS_STEREO_SENDS, configuration.mNumberOfStereoFXSends + configuration.mNumberOfStereoAuxes,
                        true, MT_STEREO_AUX_LEFT, MT_STEREO_AUX_RIGHT, bus);
}

UBYTE cMixer::SetupMonoMatrixAttribs(UBYTE bus)
{
    return SetupSection(MS_MONO_MATRICES, mMixerConfiguration.mNumberOfMonoMatrices, false, MT_MONO_MATRIX,
                        MT_MONO_MATRIX, bus);
}

UBYTE cMixer::SetupStereoMatrixAttribs(UBYTE bus)
{
    return SetupSection(MS_STEREO_MATRICES, mMixerConfiguration.mNumberOfStereoMatrices, true, MT_STEREO_MATRIX_LEFT,
                        MT_STEREO_MATRIX_RIGHT, bus);
}

// Items that do not fit in the 64 buses are left out, a stereo item whole, so every bus
// numbered as a left leg has its right leg; nothing is placed after them, where the rest of the
// rack numbers other buses.
UBYTE cMixer::SetupSection(eMixerSection section, int count, bool stereo, eMixType leftType, eMixType rightType, UBYTE bus)
{
    const int width = stereo ? 2 : 1;
    int next = bus;
    int placed = 0;
    for (; placed < count; ++placed) {
        if (next + width > kNumberOfMixes) {
            DebugErrTrace(TRACE_HERE, "Mixer configuration of \"%s\" does not fit in %d mix buses: section %d keeps %d of %d",
                          GetName(), int(kNumberOfMixes), int(section), placed, count);
            next = kNumberOfMixes;
            break;
        }
        mMixType[next] = leftType;
        if (stereo)
            mMixType[next + 1] = rightType;
        next += width;
    }
    mSections[section].mStartBus = bus;
    mSections[section].mCount = UBYTE(placed);
    return UBYTE(next);
}

UBYTE cMixer::SetupMainsAttribs(UBYTE bus)
{
    const UBYTE mode = mMixerConfiguration.mMainMixMode;
    if (mode >= sizeof(kMixerMainsLayouts) / sizeof(kMixerMainsLayouts[0])) {
        DebugErrTrace(TRACE_HERE, "Unknown Main Mix Mode");
        return bus;
    }
    const sMixerMainsLayout& mains = kMixerMainsLayouts[mode];
    if (bus + mains.mCount > kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mixer configuration of \"%s\" does not fit in %d mix buses: no room for the mains",
                      GetName(), int(kNumberOfMixes));
        return kNumberOfMixes;
    }
    for (UBYTE i = 0; i < mains.mCount; ++i)
        mMixType[bus + i] = mains.mTypes[i];
    return UBYTE(bus + mains.mCount);
}

// A configuration with more listen buses than there can be keeps 10; the buses of the others
// stay unused, so the matrices keep the numbers the rest of the system gives them.
UBYTE cMixer::SetupPAFLAttribs(UBYTE bus)
{
    const int count = mMixerConfiguration.mNumberOfPAFLs;
    if (count > kMaximumNumberOfPAFLBuses) {
        DebugErrTrace(TRACE_HERE, "Mixer configuration of \"%s\" has %d PAFL buses, at most %d are used", GetName(), count,
                      int(kMaximumNumberOfPAFLBuses));
    }
    mPAFLStartBus = bus;
    int next = bus;
    int placed = 0;
    for (; placed < count && placed < kMaximumNumberOfPAFLBuses && next + 2 <= kNumberOfMixes; ++placed) {
        mMixType[next] = MT_PAFL_LEFT;
        mMixType[next + 1] = MT_PAFL_RIGHT;
        next += 2;
    }
    mNumberOfPAFLBuses = UBYTE(placed);
    next += 2 * (count - placed);
    return UBYTE(next < kNumberOfMixes ? next : kNumberOfMixes);
}

// --- Queries and index checks ------------------------------------------------------------------

bool cMixer::IsInputValid(UBYTE input) const
{
    if (input < mNumberOfInputs)
        return true;
    DebugErrTrace(TRACE_HERE, "Input %d out of range for \"%s\" (%d inputs)", int(input), GetName(), int(mNumberOfInputs));
    return false;
}

bool cMixer::IsBusValid(UBYTE bus) const
{
    if (bus < kNumberOfMixes)
        return true;
    DebugErrTrace(TRACE_HERE, "Mix bus %d out of range for \"%s\"", int(bus), GetName());
    return false;
}

bool cMixer::IsControlGroupValid(UBYTE dca) const
{
    if (dca < kNumberOfControlGroups)
        return true;
    DebugErrTrace(TRACE_HERE, "DCA %d out of range for \"%s\"", int(dca), GetName());
    return false;
}

bool cMixer::IsPAFLBusValid(UBYTE paflBus) const
{
    if (paflBus < kMaximumNumberOfPAFLBuses)
        return true;
    DebugErrTrace(TRACE_HERE, "PAFL bus %d out of range for \"%s\"", int(paflBus), GetName());
    return false;
}

UBYTE cMixer::GetMixType(UWORD bus) const
{
    if (bus >= kNumberOfMixes)
        return MT_UNUSED;
    return UBYTE(mMixType[bus]);
}

const sInputAttributes& cMixer::GetInputAttributes(UBYTE input) const
{
    static const sInputAttributes kMixerNoInput;
    return IsInputValid(input) ? mInputAttributes[input] : kMixerNoInput;
}

GAIN cMixer::GetRawGain(UBYTE input, UBYTE bus) const
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return GAIN_OFF;
    return RawGainAt(input, bus);
}

bool cMixer::GetInputMute(UBYTE input) const
{
    return IsInputValid(input) && mInputAttributes[input].mMute;
}

// Asked for every send of every crosspoint worked out: it scans all groups without a branch per
// group, whose outcome the branch predictor could only guess.
bool cMixer::IsAssignedToMutedDCA(const sInputAttributes& attributes) const
{
    bool muted = false;
    for (UBYTE dca = 0; dca < kNumberOfControlGroups; ++dca)
        muted |= attributes.mInDCAGroup[dca] & mDCAMute[dca];
    return muted;
}

bool cMixer::IsChannelMuted(UBYTE input) const
{
    return IsInputValid(input) && (mInputAttributes[input].mMute || IsAssignedToMutedDCA(mInputAttributes[input]));
}

bool cMixer::IsChannelMutedByDCA(UBYTE input) const
{
    return IsInputValid(input) && IsAssignedToMutedDCA(mInputAttributes[input]);
}

bool cMixer::AreAnyInputsInDCAGroup(UBYTE dca) const
{
    if (!IsControlGroupValid(dca))
        return false;
    for (UBYTE input = 0; input < mNumberOfInputs; ++input) {
        if (mInputAttributes[input].mInDCAGroup[dca])
            return true;
    }
    return false;
}

bool cMixer::SuppressEditorLocalDependencies() const
{
    return mFollowPanSettings != nullptr && mFollowPanSettings->SuppressEditorLocalDependencies();
}

// A record marked as a left leg in the last input has no right leg to follow it.
bool cMixer::IsLeftLeg(const sInputAttributes* attributes, UBYTE input) const
{
    return attributes[input].IsLeftLeg() && input + 1 < mNumberOfInputs;
}

// The change marks follow the live settings only; a scratch copy worked on for a scene update
// leaves them alone.
sInputSceneSafeRecallFilterBase* cMixer::ChangeMarks(const sInputAttributes* attributes, UBYTE input)
{
    return IsLive(attributes) ? &mTrackedChanges[input] : nullptr;
}

// --- Setters -----------------------------------------------------------------------------------

void cMixer::SetMainGain(UBYTE input, GAIN gain, UWORD frames)
{
    if (!IsInputValid(input))
        return;
    sInputAttributes& attributes = mInputAttributes[input];
    attributes.mMainGain.SetGain(gain, frames);
    if (frames != 0)
        StartCrossFade();
    mTrackedChanges[input].mGain = true;
    if (IsLeftLeg(mInputAttributes, input))
        mInputAttributes[input + 1].mMainGain = attributes.mMainGain;
    SetThisInputsGains(input);
}

void cMixer::SetMainMute(UBYTE input, bool mute)
{
    if (!IsInputValid(input))
        return;
    mInputAttributes[input].mMute = mute;
    mTrackedChanges[input].mMute = true;
    if (IsLeftLeg(mInputAttributes, input))
        mInputAttributes[input + 1].mMute = mute;
    SetThisInputsGains(input);
}

void cMixer::SetMainOnSwitch(UBYTE input, bool on)
{
    if (!IsInputValid(input))
        return;
    mInputAttributes[input].mMainOn = on;
    mTrackedChanges[input].mMainOn = true;
    if (IsLeftLeg(mInputAttributes, input))
        mInputAttributes[input + 1].mMainOn = on;
    SetThisInputsGains(input);
}

void cMixer::SetMainMonoOnSwitch(UBYTE input, bool on)
{
    if (!IsInputValid(input))
        return;
    mInputAttributes[input].mMainMonoOn = on;
    mTrackedChanges[input].mMainOn = true;
    if (IsLeftLeg(mInputAttributes, input))
        mInputAttributes[input + 1].mMainMonoOn = on;
    SetThisInputsGains(input);
}

void cMixer::SetGroupSwitch(UBYTE input, UBYTE bus, bool on)
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return;
    const bool stereoBus = mMixType[bus] == MT_STEREO_GROUP_LEFT;
    const bool stereoInput = IsLeftLeg(mInputAttributes, input);
    MixerStoreSendFlag(mInputAttributes[input], stereoInput ? &mInputAttributes[input + 1] : nullptr,
                       &sInputAttributes::mGroupOn, bus, stereoBus, on);
    mTrackedChanges[input].mGroupOn[bus] = true;
    CalculateAndSetGains(input, bus, stereoInput, stereoBus);
}

void cMixer::SetAuxOnSwitch(UBYTE input, UBYTE bus, bool on)
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return;
    const bool stereoBus = mMixType[bus] == MT_STEREO_AUX_LEFT;
    const bool stereoInput = IsLeftLeg(mInputAttributes, input);
    MixerStoreSendFlag(mInputAttributes[input], stereoInput ? &mInputAttributes[input + 1] : nullptr,
                       &sInputAttributes::mAuxOn, bus, stereoBus, on);
    mTrackedChanges[input].mSendOn[bus] = true;
    CalculateAndSetGains(input, bus, stereoInput, stereoBus);
}

void cMixer::SetAuxPreSwitch(UBYTE input, UBYTE bus, bool pre)
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return;
    const bool stereoBus = mMixType[bus] == MT_STEREO_AUX_LEFT;
    const bool stereoInput = IsLeftLeg(mInputAttributes, input);
    MixerStoreSendFlag(mInputAttributes[input], stereoInput ? &mInputAttributes[input + 1] : nullptr,
                       &sInputAttributes::mAuxPre, bus, stereoBus, pre);
    mTrackedChanges[input].mSendGain[bus] = true;
    CalculateAndSetGains(input, bus, stereoInput, stereoBus);
}

void cMixer::SetMatrixOnSwitch(UBYTE input, UBYTE bus, bool on)
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return;
    const bool stereoBus = mMixType[bus] == MT_STEREO_MATRIX_LEFT;
    const bool stereoInput = IsLeftLeg(mInputAttributes, input);
    MixerStoreSendFlag(mInputAttributes[input], stereoInput ? &mInputAttributes[input + 1] : nullptr,
                       &sInputAttributes::mMatrixOn, bus, stereoBus, on);
    mTrackedChanges[input].mMatrixOn[bus] = true;
    CalculateAndSetGains(input, bus, stereoInput, stereoBus);
}

void cMixer::SetMatrixPreSwitch(UBYTE input, UBYTE bus, bool pre)
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return;
    const bool stereoBus = mMixType[bus] == MT_STEREO_MATRIX_LEFT;
    const bool stereoInput = IsLeftLeg(mInputAttributes, input);
    MixerStoreSendFlag(mInputAttributes[input], stereoInput ? &mInputAttributes[input + 1] : nullptr,
                       &sInputAttributes::mMatrixPre, bus, stereoBus, pre);
    mTrackedChanges[input].mMatrixGain[bus] = true;
    CalculateAndSetGains(input, bus, stereoInput, stereoBus);
}

void cMixer::SetAuxGain(UBYTE input, UBYTE bus, GAIN gain, UWORD frames)
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return;
    const bool stereoBus = mMixType[bus] == MT_STEREO_AUX_LEFT;
    const bool stereoInput = IsLeftLeg(mInputAttributes, input);
    sInputAttributes& attributes = mInputAttributes[input];
    attributes.mAuxGain[bus].SetGain(gain, frames);
    if (stereoBus)
        attributes.mAuxGain[bus + 1] = attributes.mAuxGain[bus];
    if (stereoInput) {
        mInputAttributes[input + 1].mAuxGain[bus] = attributes.mAuxGain[bus];
        if (stereoBus)
            mInputAttributes[input + 1].mAuxGain[bus + 1] = attributes.mAuxGain[bus];
    }
    if (frames != 0)
        StartCrossFade();
    mTrackedChanges[input].mSendGain[bus] = true;
    CalculateAndSetGains(input, bus, stereoInput, stereoBus);
}

void cMixer::SetMatrixGain(UBYTE input, UBYTE bus, GAIN gain, UWORD frames)
{
    if (!IsInputValid(input) || !IsBusValid(bus))
        return;
    const bool stereoBus = mMixType[bus] == MT_STEREO_MATRIX_LEFT;
    const bool stereoInput = IsLeftLeg(mInputAttributes, input);
    sInputAttributes& attributes = mInputAttributes[input];
    attributes.mMatrixGain[bus].SetGain(gain, frames);
    if (stereoBus)
        attributes.mMatrixGain[bus + 1] = attributes.mMatrixGain[bus];
    if (stereoInput) {
        mInputAttributes[input + 1].mMatrixGain[bus] = attributes.mMatrixGain[bus];
        if (stereoBus)
            mInputAttributes[input + 1].mMatrixGain[bus + 1] = attributes.mMatrixGain[bus];
    }
    if (frames != 0)
        StartCrossFade();
    mTrackedChanges[input].mMatrixGain[bus] = true;
    CalculateAndSetGains(input, bus, stereoInput, stereoBus);
}

void cMixer::SetWedgeOnSwitch(UBYTE input, bool on)
{
    if (!IsInputValid(input))
        return;
    mInputAttributes[input].mWedgeOn = on;
    mTrackedChanges[input].mWedgeIEM = true;
    if (IsLeftLeg(mInputAttributes, input))
        mInputAttributes[input + 1].mWedgeOn = on;
}

void cMixer::SetIEMOnSwitch(UBYTE input, bool on)
{
    if (!IsInputValid(input))
        return;
    mInputAttributes[input].mIEMOn = on;
    mTrackedChanges[input].mWedgeIEM = true;
    if (IsLeftLeg(mInputAttributes, input))
        mInputAttributes[input + 1].mIEMOn = on;
}

void cMixer::SetMainLFESend(UBYTE input, GAIN gain)
{
    if (!IsInputValid(input))
        return;
    mInputAttributes[input].mLFESend = gain;
    mTrackedChanges[input].mGain = true;
    if (IsLeftLeg(mInputAttributes, input))
        mInputAttributes[input + 1].mLFESend = gain;
    SetThisInputsGains(input);
}

void cMixer::SetMainNonLFELevel(UBYTE input, GAIN gain)
{
    if (!IsInputValid(input))
        return;
    mInputAttributes[input].mNonLFELevel = gain;
    mTrackedChanges[input].mGain = true;
    if (IsLeftLeg(mInputAttributes, input))
        mInputAttributes[input + 1].mNonLFELevel = gain;
    Calculate5P1Surround(mInputAttributes, input);
    SetThisInputsGains(input);
}

void cMixer::SetDCAGroupAssign(UBYTE dca, UBYTE input, bool assign)
{
    if (!IsControlGroupValid(dca) || !IsInputValid(input))
        return;
    const bool stereoInput = IsLeftLeg(mInputAttributes, input);
    mInputAttributes[input].mInDCAGroup[dca] = assign;
    if (stereoInput)
        mInputAttributes[input + 1].mInDCAGroup[dca] = assign;
    mTrackedChanges[input].SetControlGroupMember(dca, true);
    ApplyAllBuses(input, CalculateTotalMainGain(input));
    if (stereoInput)
        ApplyAllBuses(UBYTE(input + 1), CalculateTotalMainGain(UBYTE(input + 1)));
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->SetPAFLActiveLEDS();
    MutedByDCAChanged(input, IsChannelMutedByDCA(input));
    if (stereoInput)
        MutedByDCAChanged(UBYTE(input + 1), IsChannelMutedByDCA(UBYTE(input + 1)));
}

void cMixer::SetTrackingChanges(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    for (sInputSceneSafeRecallFilterBase& marks : mTrackedChanges)
        marks.Reset();
}

bool cMixer::GetDirty() const
{
    for (const sInputSceneSafeRecallFilterBase& marks : mTrackedChanges) {
        if (marks.AreAnyFiltersSet())
            return true;
    }
    return false;
}

const sInputSceneSafeRecallFilterBase& cMixer::GetInputSceneSafeRecallFilterBase(bool update, UBYTE input) const
{
    static const sInputSceneSafeRecallFilterBase kMixerNoFilter;
    if (!IsInputValid(input))
        return kMixerNoFilter;
    if (update && mTrackingChanges)
        return mTrackedChanges[input];
    return GetSceneSafesRecallFilters(update ? mUpdateFilter : mRecallFilter, input);
}

// --- Scene records -----------------------------------------------------------------------------

void cMixer::GetStatus(const sInputAttributes* attributes, const cKVNetMessage& request)
{
    if (attributes == nullptr || !mStatusRecord.Pack(attributes, mMessage)) {
        ReplyFail(request);
        return;
    }
    ReplyOK(request);
}

int cMixer::SetStatus(sInputAttributes* attributes, const cKVNetMessage& message, bool updateMode, bool ignoreFilter,
                      int offset)
{
    return mStatusRecord.Apply(attributes, message, updateMode, ignoreFilter, offset);
}

void cMixer::UpdateAbsoluteStatus(const cKVNetMessage& message)
{
    mStatusRecord.UpdateAbsolute(message);
}

void cMixer::UpdateRelativeStatus(const cKVNetMessage& message)
{
    mStatusRecord.UpdateRelative(message);
}

void cMixer::PerformRelativeSceneUpdate(const sInputAttributes* reference, const sInputAttributes* stored,
                                        sInputAttributes* current)
{
    mStatusRecord.PerformRelativeSceneUpdate(reference, stored, current);
}

GAIN cMixer::AddRelativeGain(GAIN reference, GAIN stored, GAIN current)
{
    return cMixerStatusRecord::AddRelativeGain(reference, stored, current);
}

int cMixer::GetStatusRecordLength(const sMixerConfigurationSettings& mixerConfiguration, UBYTE numberOfInputs)
{
    return cMixerStatusRecord::GetLength(mixerConfiguration, numberOfInputs);
}

// --- Parameter messages ------------------------------------------------------------------------

bool cMixer::HandleParameterMessage(cKVNetMessage& message)
{
    return mParameterDecoder.Handle(message);
}

void cMixer::ApplyImageControl(eMixerFamily family, UBYTE input, UWORD position, UWORD frames)
{
    if (family == MF_IMAGE_CONTROL_1) {
        SetImageControl1(mInputAttributes, input, position, frames);
        SetThisInputsGains(input);
        UpdateFollowPan(input, mInputAttributes[input].mImageControl1, frames);
    } else {
        SetImageControl2(mInputAttributes, input, position, frames);
        SetThisInputsGains(input);
    }
}

// Hooks: nothing beyond the common handling.

void cMixer::MainGainMessageApplied(UBYTE, const sMixerGainMessage&) {}
void cMixer::MuteMessageApplied(UBYTE, UBYTE, bool, bool) {}
void cMixer::SwitchMessageApplied(eMixerFamily, UBYTE, UBYTE, bool) {}
void cMixer::ImageControlMessageApplied(eMixerFamily, UBYTE, const sMixerPanMessage&) {}
void cMixer::DivergenceMessageApplied(UBYTE, const sMixerPanMessage&) {}
void cMixer::LevelMessageApplied(eMixerFamily, UBYTE, UWORD) {}
void cMixer::BusSwitchMessageApplied(eMixerFamily, UBYTE, UBYTE, UBYTE, bool) {}
void cMixer::SendGainMessageApplied(eMixerFamily, UBYTE, UBYTE, const sMixerGainMessage&) {}
void cMixer::SendPanMessageApplied(eMixerFamily, UBYTE, UBYTE, const sMixerPanMessage&) {}
void cMixer::DCAAssignMessageApplied(UBYTE, UBYTE, UBYTE, bool) {}

bool cMixer::SwitchOnFromByte(eMixerFamily, UBYTE received) const
{
    return UBYTEToBool(received);
}

UBYTE cMixer::SwitchByteToForward(UBYTE, bool on) const
{
    return BoolToUBYTE(on);
}
