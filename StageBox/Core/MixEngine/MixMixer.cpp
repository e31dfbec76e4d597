#include "StageBox/Core/MixEngine/MixMixer.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/AudioObjects/StoreMessageReading.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"

#include <cstdint>
#include <initializer_list>

namespace {

const char* const kMixMixerObjectName = "Mix Mixer";
const char* const kMixMixerMainPAFLGainsName = "Main PAFL Gains";
constexpr UWORD kMixMixerMainPAFLSourceLeft = 0x1000;
constexpr UWORD kMixMixerMainPAFLSourceRight = 0x103C;
constexpr GAIN kMixMixerMonoGroupPAFLPanGain = -1024;

// A pair of mix types placed by the setup, left half first.
struct sMixMixerPlacement
{
    eMixType mType;
    bool mStereo;
    bool mLeft;
};

} // namespace

cMixMixer::cMixMixer(cMixMixerDriver& driver, cNonVolatileStorageManager& storage,
                     const sMixerConfigurationSettings& configuration, cDCALevelsAndMutes* dcaLevelsAndMutes,
                     cMixMixerGangs* gangs, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                     const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFollowPanSettings* followPanSettings)
    : cNetObject(kMixMixerObjectName, kNumberOfParameters, true, false)
    , mDriver(driver)
    , mConfiguration(configuration)
    , mDCALevelsAndMutes(dcaLevelsAndMutes)
    , mGangs(gangs)
    , mMIDIManager(nullptr)
    , mRecallFilter(recallFilter)
    , mUpdateFilter(updateFilter)
    , mFollowPanSettings(followPanSettings)
    , mStartSentinel(nullptr)
    , mAttributes(nullptr)
    , mEndSentinel(nullptr)
    , mLayout{}
    , mTrackingOn(false)
    , mScratch(false)
    , mPendingDefaultMainPAFL(false)
    , mCrossfadeActive(false)
    , mTickDivider(4)
    , mStatusRecord(*this)
    , mParameterDecoder(*this)
{
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->AddControlGroupMember(this);
    if (mGangs != nullptr)
        mGangs->SetMixMixer(this);
    if (mFollowPanSettings != nullptr)
        mFollowPanSettings->RegisterListener(this);

    for (UBYTE b = 0; b < kNumberOfPAFLBuses; ++b) {
        mOutputAFLMode[b] = true;
        mInputAFLMode[b] = false;
        mPAFLBusMuted[b] = false;
        mDefaultMainPAFL[b] = false;
    }

    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    UBYTE* records = storage.AllocateBBSRAM(sizeof(sMixAttributes) * kNumberOfMixes);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    bool keep = storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName());
    if (records == nullptr || reinterpret_cast<std::uintptr_t>(records) % alignof(sMixAttributes) != 0) {
        // The rack's storage aligns every block; without that the records live in memory only.
        DebugErrTrace(TRACE_HERE, "Mix records have no aligned storage block; they are kept in memory only");
        mUnalignedFallback = std::make_unique<sMixAttributes[]>(kNumberOfMixes);
        mAttributes = mUnalignedFallback.get();
        keep = false;
    } else {
        mAttributes = reinterpret_cast<sMixAttributes*>(records);
    }
    if (!keep) {
        ResetAllRecords();
        if (mStartSentinel != nullptr && mEndSentinel != nullptr) {
            *mStartSentinel = kStartSentinel;
            *mEndSentinel = kEndSentinel;
        }
    }

    for (UBYTE c = 0; c < kNumberOfMainChannels; ++c) {
        for (UBYTE b = 0; b < kNumberOfPAFLBuses; ++b) {
            mMainPAFLGainLeft[c][b] = GAIN_OFF;
            mMainPAFLGainRight[c][b] = GAIN_OFF;
        }
    }
    for (UBYTE g = 0; g < kNumberOfControlGroups; ++g) {
        mControlGroupLevel[g] = GAIN_OFF;
        mControlGroupMute[g] = false;
        for (bool& listen : mControlGroupListen[g])
            listen = false;
    }
    for (auto& stash : mPAFLStash) {
        for (bool& listen : stash)
            listen = false;
    }

    SetUpMixAttributes();
    mDriver.SetMixSourcePoint(mConfiguration);
    for (auto& row : mRawGain) {
        for (GAIN& gain : row)
            gain = GAIN_OFF;
    }
    CreateAssignments();
    for (UBYTE m = 0; m < kNumberOfMixes; ++m) {
        SetThisMixsGains(m);
        SetMixGain(m);
    }
    mTrackingOn = false;
    mScratch = false;
}

cMixMixer::~cMixMixer()
{
    Unregister();
    if (mFollowPanSettings != nullptr)
        mFollowPanSettings->UnregisterListener(this);
    if (mGangs != nullptr)
        mGangs->SetMixMixer(nullptr);
    if (mDCALevelsAndMutes != nullptr)
        mDCALevelsAndMutes->RemoveControlGroupMember(this);
}

void cMixMixer::ResetAllRecords()
{
    const bool lcr = mConfiguration.mMainMixMode == MAIN_MIX_MODE_LCR;
    for (UBYTE m = 0; m < kNumberOfMixes; ++m)
        mAttributes[m].Reset(lcr);
}

void cMixMixer::SetUpMixAttributes()
{
    sLayout layout{};
    int next = 0;
    bool cut = false;
    // Places one mix (or, with two placements, a stereo pair) at the next free number; false
    // when the 64 mixes are used up.
    auto place = [&](std::initializer_list<sMixMixerPlacement> halves, UBYTE number) {
        if (next + int(halves.size()) > kNumberOfMixes) {
            cut = true;
            return false;
        }
        for (const sMixMixerPlacement& half : halves) {
            sMixAttributes& attributes = mAttributes[next++];
            attributes.mMixType = half.mType;
            attributes.mNumber = number;
            attributes.mStereo = half.mStereo;
            attributes.mLeft = half.mLeft;
        }
        return true;
    };
    auto placeRun = [&](UBYTE count, eMixType left, eMixType right, bool stereo, UBYTE& placed) {
        for (UBYTE i = 0; i < count; ++i) {
            const bool ok = stereo ? place({{left, true, true}, {right, true, false}}, i) : place({{left, false, false}}, i);
            if (!ok)
                return;
            ++placed;
        }
    };

    placeRun(mConfiguration.mNumberOfMonoGroups, MT_MONO_GROUP, MT_MONO_GROUP, false, layout.mMonoGroups);
    placeRun(mConfiguration.mNumberOfStereoGroups, MT_STEREO_GROUP_LEFT, MT_STEREO_GROUP_RIGHT, true,
             layout.mStereoGroups);
    layout.mFirstMonoFXSend = UBYTE(next);
    placeRun(mConfiguration.mNumberOfMonoFXSends, MT_MONO_FX_SEND, MT_MONO_FX_SEND, false, layout.mMonoFXSends);
    layout.mFirstMonoAux = UBYTE(next);
    placeRun(mConfiguration.mNumberOfMonoAuxes, MT_MONO_AUX, MT_MONO_AUX, false, layout.mMonoAuxes);
    layout.mFirstStereoFXSend = UBYTE(next);
    placeRun(mConfiguration.mNumberOfStereoFXSends, MT_STEREO_FX_SEND_LEFT, MT_STEREO_FX_SEND_RIGHT, true,
             layout.mStereoFXSends);
    layout.mFirstStereoAux = UBYTE(next);
    placeRun(mConfiguration.mNumberOfStereoAuxes, MT_STEREO_AUX_LEFT, MT_STEREO_AUX_RIGHT, true, layout.mStereoAuxes);

    layout.mFirstMain = UBYTE(next);
    const bool lrStereo = mConfiguration.mMainLRStereo;
    const sMixMixerPlacement left{MT_MAIN_LEFT, lrStereo, true};
    const sMixMixerPlacement right{MT_MAIN_RIGHT, lrStereo, false};
    const sMixMixerPlacement unused{MT_UNUSED, false, false};
    sMixMixerPlacement mains[kNumberOfMainChannels] = {};
    int mainCount = 0;
    auto addMain = [&](sMixMixerPlacement main) { mains[mainCount++] = main; };
    switch (mConfiguration.mMainMixMode) {
    case MAIN_MIX_MODE_NONE: break;
    case MAIN_MIX_MODE_LR:
        addMain(left);
        addMain(right);
        break;
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR:
        addMain(left);
        addMain(right);
        addMain({mConfiguration.mMainMixMode == MAIN_MIX_MODE_LR_MSUM ? MT_MAIN_MONO_SUM
                 : mConfiguration.mMainMixMode == MAIN_MIX_MODE_LR_M  ? MT_MAIN_MONO
                                                                      : MT_MAIN_CENTRE,
                 false, false});
        addMain(unused);
        break;
    case MAIN_MIX_MODE_5_1:
        addMain(left);
        addMain(right);
        addMain({MT_MAIN_CENTRE, false, false});
        addMain({MT_MAIN_LFE, false, true});
        addMain({MT_MAIN_SURROUND_LEFT, lrStereo, true});
        addMain({MT_MAIN_SURROUND_RIGHT, lrStereo, false});
        break;
    default: DebugErrTrace(TRACE_HERE, "Unknown Main Mix Mode"); break;
    }
    UBYTE mainNumber = 0;
    for (int i = 0; i < mainCount; ++i) {
        if (!place({mains[i]}, mainNumber))
            break;
        ++mainNumber;
    }
    layout.mMains = mainNumber;
    const UBYTE activeMains = mainCount == 0 ? 0 : mConfiguration.GetNumberOfActiveMainMixChannels();
    layout.mActiveMains = activeMains < layout.mMains ? activeMains : layout.mMains;

    layout.mFirstPAFL = UBYTE(next);
    const UBYTE paflBuses =
        mConfiguration.mNumberOfPAFLs < kNumberOfPAFLBuses ? mConfiguration.mNumberOfPAFLs : kNumberOfPAFLBuses;
    if (mConfiguration.mNumberOfPAFLs > kNumberOfPAFLBuses)
        DebugErrTrace(TRACE_HERE, "%d PAFL buses configured, only %d exist", int(mConfiguration.mNumberOfPAFLs),
                      int(kNumberOfPAFLBuses));
    placeRun(paflBuses, MT_PAFL_LEFT, MT_PAFL_RIGHT, true, layout.mPAFLBuses);
    for (UBYTE b = 0; b < layout.mPAFLBuses; ++b) {
        for (int half = 0; half < 2; ++half) {
            sMixAttributes& pafl = mAttributes[layout.mFirstPAFL + 2 * b + half];
            pafl.mMixGain.current = 0;
            pafl.mMixGain.target = 0;
        }
    }

    layout.mFirstMonoMatrix = UBYTE(next);
    placeRun(mConfiguration.mNumberOfMonoMatrices, MT_MONO_MATRIX, MT_MONO_MATRIX, false, layout.mMonoMatrices);
    layout.mFirstStereoMatrix = UBYTE(next);
    placeRun(mConfiguration.mNumberOfStereoMatrices, MT_STEREO_MATRIX_LEFT, MT_STEREO_MATRIX_RIGHT, true,
             layout.mStereoMatrices);
    layout.mEnd = UBYTE(next);
    for (int m = next; m < kNumberOfMixes; ++m) {
        mAttributes[m].mMixType = MT_UNUSED;
        mAttributes[m].mNumber = 0;
        mAttributes[m].mStereo = false;
        mAttributes[m].mLeft = false;
    }
    if (cut)
        DebugErrTrace(TRACE_HERE, "Mixer configuration needs more than %d mixes; the last buses are left out",
                      int(kNumberOfMixes));
    mLayout = layout;

    for (UBYTE g = 0; g < mLayout.mStereoGroups; ++g) {
        const UBYTE m = UBYTE(mLayout.mMonoGroups + 2 * g);
        const UWORD position = mAttributes[m].mImageControl1.current;
        for (UBYTE half = m; half <= m + 1; ++half) {
            mAttributes[half].mImageControl1.current = position;
            mAttributes[half].mImageControl1.target = position;
            Track(half).mImageControls = true;
        }
        SetImageControlGains(mAttributes, m);
    }
}

void cMixMixer::SetUpPanBalanceLevels()
{
    for (UBYTE m = 0; m < kNumberOfMixes; ++m) {
        sMixAttributes& attributes = mAttributes[m];
        if (attributes.mStereo) {
            for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
                attributes.mAuxPanGainLeft[d] = 0;
                attributes.mAuxPanGainRight[d] = 0;
                attributes.mMatrixPanGainLeft[d] = 0;
                attributes.mMatrixPanGainRight[d] = 0;
            }
            attributes.mLCRMode = LCR_MODE_LR;
            attributes.mGainToLeft = 0;
            attributes.mGainToRight = 0;
            attributes.mGainToCentre = GAIN_OFF;
        } else if (attributes.mMixType == MT_MONO_GROUP) {
            attributes.mPAFLPanGainLeft = kMixMixerMonoGroupPAFLPanGain;
            attributes.mPAFLPanGainRight = kMixMixerMonoGroupPAFLPanGain;
        }
    }
}

void cMixMixer::NewMixerConfiguration()
{
    mDriver.SetMixSourcePoint(mConfiguration);
    ResetAllRecords();
    for (auto& stash : mPAFLStash) {
        for (bool& listen : stash)
            listen = false;
    }
    SetUpMixAttributes();
    SetUpPanBalanceLevels();
    for (UBYTE s = 0; s < kNumberOfMixes; ++s) {
        for (UBYTE d = 0; d < kNumberOfMixes; ++d)
            SetRawGain(s, d, GAIN_OFF);
    }
    InformObjectsOfNewSettings();
    for (UBYTE m = 0; m < kNumberOfMixes; ++m)
        SetMixGain(m);
}

void cMixMixer::InformObjectsOfNewSettings()
{
    for (UBYTE m = 0; m < kNumberOfMixes; ++m) {
        const sMixAttributes& a = mAttributes[m];
        if (a.IsRightHalf())
            continue;
        SendGain(UWORD(kMixGain + m), a.mMixGain.current);
        SendUBYTE(UWORD(kMainOn + m), BoolToUBYTE(a.mMainOn));
        SendUBYTE(UWORD(kMixMute + m), BoolToUBYTE(a.mMute));
        SendPosition(UWORD(kImageControl1 + m), a.mImageControl1, 0);
        SendPosition(UWORD(kImageControl2 + m), a.mImageControl2, 0);
        SendUBYTE(UWORD(kLCRMode + m), UBYTE(a.mLCRMode));
        SendUWORD(UWORD(kDivergence + m), PanIndexOf(a.mDivergence));
        SendGain(UWORD(kLFESend + m), a.mLFESend);
        SendGain(UWORD(kNonLFELevel + m), a.mNonLFELevel);
        for (UBYTE b = 0; b < kNumberOfPAFLBuses; ++b)
            SendUBYTE(UWORD(kPAFLState + 10 * m + b), BoolToUBYTE(a.mPAFL[b]));
        for (UBYTE g = 0; g < kNumberOfControlGroups; ++g)
            SendUBYTE(UWORD(kDCAAssign + 64 * g + m), BoolToUBYTE(a.mDCAAssign[g]));
        SendMutedByDCA(m);
        for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
            const UWORD index = UWORD(64 * m + d);
            SendUBYTE(UWORD(kMatrixOn + index), BoolToUBYTE(a.mMatrixOn[d]));
            SendUBYTE(UWORD(kMatrixPre + index), BoolToUBYTE(a.mMatrixPre[d]));
            SendGain(UWORD(kMatrixGain + index), a.mMatrixGain[d].current);
            SendPosition(UWORD(kMatrixPan + index), a.mMatrixPan[d], 0);
        }
        for (UBYTE d = 0; d < kNumberOfMixes; ++d) {
            const UWORD index = UWORD(64 * m + d);
            SendUBYTE(UWORD(kAuxOn + index), BoolToUBYTE(a.mAuxOn[d]));
            SendUBYTE(UWORD(kAuxPre + index), BoolToUBYTE(a.mAuxPre[d]));
            SendGain(UWORD(kAuxGain + index), a.mAuxGain[d].current);
            SendPosition(UWORD(kAuxPan + index), a.mAuxPan[d], 0);
        }
    }
}

void cMixMixer::CreateAssignments()
{
    for (UBYTE b = 0; b < kNumberOfPAFLBuses; ++b) {
        for (UBYTE c = 0; c < kNumberOfMainChannels; ++c) {
            const UWORD n = UWORD(10 * c + b);
            CreateAssignmentsUtility(kMixMixerMainPAFLGainsName, UWORD(kMixMixerMainPAFLSourceLeft + n), GetName(),
                                     UWORD(kMainPAFLLeftGain + n), false, 0, 1);
            CreateAssignmentsUtility(kMixMixerMainPAFLGainsName, UWORD(kMixMixerMainPAFLSourceRight + n), GetName(),
                                     UWORD(kMainPAFLRightGain + n), false, 0, 1);
        }
    }
}

bool cMixMixer::IsGroup(UBYTE mix) const
{
    const eMixType type = mAttributes[mix].mMixType;
    return type == MT_MONO_GROUP || type == MT_STEREO_GROUP_LEFT || type == MT_STEREO_GROUP_RIGHT;
}

const sMixAttributes& cMixMixer::GetMixAttributes(UBYTE mix) const
{
    if (!IsMix(mix)) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d", int(mix));
        return mAttributes[0];
    }
    return mAttributes[mix];
}

GAIN cMixMixer::GetRawGain(UBYTE source, UBYTE destination) const
{
    if (!IsMix(source) || !IsMix(destination)) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d into %d", int(source), int(destination));
        return GAIN_OFF;
    }
    return mRawGain[source][destination];
}

bool cMixMixer::GetMixMute(UBYTE mix) const
{
    return GetMixAttributes(mix).mMute;
}

void cMixMixer::GetMixBussNumberFromMixOutputNumberAndStereo(UBYTE mix, UBYTE& outMix, bool& outStereo) const
{
    outMix = mix;
    outStereo = false;
    if (!IsMix(mix))
        return;
    switch (mAttributes[mix].mMixType) {
    case MT_STEREO_GROUP_LEFT:
    case MT_STEREO_AUX_LEFT: outStereo = true; break;
    case MT_MAIN_LEFT:
    case MT_MAIN_SURROUND_LEFT: outStereo = mConfiguration.mMainLRStereo; break;
    default: break;
    }
}

bool cMixMixer::GetDirty() const
{
    for (const sMixSceneSafeRecallFilter& filter : mTrackingFilters) {
        if (filter.AreAnyFiltersSet())
            return true;
    }
    return false;
}

void cMixMixer::InformObjectsOfNewWedgeMemberSetting(UBYTE mix, bool on)
{
    SendUBYTE(UWORD(kWedgeOn + mix), BoolToUBYTE(on));
}

void cMixMixer::InformObjectsOfNewIEMMemberSetting(UBYTE mix, bool on)
{
    SendUBYTE(UWORD(kIEMOn + mix), BoolToUBYTE(on));
}

void cMixMixer::InformObjectsOfNewOutputBalanceSetting(UBYTE mix, UBYTE position)
{
    SendUWORD(UWORD(kOutputBalance + mix), position);
}

void cMixMixer::SendUBYTE(UWORD method, UBYTE value)
{
    if (mScratch)
        return;
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cMixMixer::SendUWORD(UWORD method, UWORD value)
{
    if (mScratch)
        return;
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cMixMixer::SendGain(UWORD method, GAIN gain)
{
    SendUWORD(method, GainToUWORD(gain));
}

void cMixMixer::SendGainAndFrames(UWORD method, GAIN gain, UWORD frames)
{
    if (mScratch)
        return;
    PrepareOwnParameterMessage(method, 4);
    mMessage.SetDataBufferUWORD(GainToUWORD(gain), 0);
    mMessage.SetDataBufferUWORD(frames, 2);
    InformOtherObjects(mMessage);
}

// Two bytes (the current index) without a fade; with one, the current index, the target index
// and the fade time.
void cMixMixer::SendPosition(UWORD method, const sPanXFade& position, UWORD frames)
{
    if (mScratch)
        return;
    if (frames == 0) {
        SendUWORD(method, PanIndexOf(position.current));
        return;
    }
    PrepareOwnParameterMessage(method, 6);
    mMessage.SetDataBufferUWORD(PanIndexOf(position.current), 0);
    mMessage.SetDataBufferUWORD(PanIndexOf(position.target), 2);
    mMessage.SetDataBufferUWORD(frames, 4);
    InformOtherObjects(mMessage);
}

void cMixMixer::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE: SetStatus(mAttributes, message, true, 0); return;
    case M_ALL_GET_CURRENT_STORE: GetStatus(mAttributes, message); return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: SetStatus(mAttributes, message, false, 0); return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE: UpdateAbsoluteStatus(message); return;
    case M_CURRENT_STORE_TRACKING_CHANGES: SetTrackingChanges(message); return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE: UpdateRelativeStatus(message); return;
    default: break;
    }
    if (IsOwnParameter(message.mMethod)) {
        if (mParameterDecoder.Handle(message))
            InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cMixMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod) || (sourceMethod >= kAllAuxOn && sourceMethod < kOutputBalance)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    bool isByte = false;
    UWORD value = 0;
    const UWORD method = sourceMethod;
    if (method < kMixGain) {
        const UWORD index = UWORD(method - kRawGain);
        value = GainToUWORD(mRawGain[index % 64][index / 64]);
    } else if (method < kAuxOn) {
        const sMixAttributes& a = mAttributes[(method - kMixGain) % 64];
        switch ((method - kMixGain) / 64) {
        case 0: value = GainToUWORD(a.mMixGain.current); break;
        case 1: isByte = true; value = BoolToUBYTE(a.mMute); break;
        case 2: isByte = true; value = BoolToUBYTE(a.mMainOn); break;
        case 3: isByte = true; value = BoolToUBYTE(a.mMainMonoOn); break;
        case 4: value = PanIndexOf(a.mImageControl1.current); break;
        case 5: value = PanIndexOf(a.mImageControl2.current); break;
        case 6: isByte = true; value = UBYTE(a.mLCRMode); break;
        case 7: value = PanIndexOf(a.mDivergence); break;
        case 8: value = GainToUWORD(a.mLFESend); break;
        default: value = GainToUWORD(a.mNonLFELevel); break;
        }
    } else if (method < kPAFLState) {
        const UWORD index = UWORD((method - kAuxOn) % 4096);
        const sMixAttributes& a = mAttributes[index / 64];
        const UBYTE d = UBYTE(index % 64);
        switch ((method - kAuxOn) / 4096) {
        case 0: isByte = true; value = BoolToUBYTE(a.mAuxOn[d]); break;
        case 1: isByte = true; value = BoolToUBYTE(a.mAuxPre[d]); break;
        case 2: value = GainToUWORD(a.mAuxGain[d].current); break;
        case 3: value = PanIndexOf(a.mAuxPan[d].current); break;
        case 4: isByte = true; value = BoolToUBYTE(a.mMatrixOn[d]); break;
        case 5: isByte = true; value = BoolToUBYTE(a.mMatrixPre[d]); break;
        case 6: value = GainToUWORD(a.mMatrixGain[d].current); break;
        default: value = PanIndexOf(a.mMatrixPan[d].current); break;
        }
    } else if (method < kDCAAssign) {
        isByte = true;
        value = BoolToUBYTE(mAttributes[(method - kPAFLState) / 10].mPAFL[(method - kPAFLState) % 10]);
    } else if (method < kMainPAFLLeftGain) {
        isByte = true;
        value = BoolToUBYTE(mAttributes[(method - kDCAAssign) % 64].mDCAAssign[(method - kDCAAssign) / 64]);
    } else if (method < kMainPAFLRightGain) {
        value = GainToUWORD(mMainPAFLGainLeft[(method - kMainPAFLLeftGain) / 10][(method - kMainPAFLLeftGain) % 10]);
    } else if (method < kMutedByDCA) {
        value = GainToUWORD(mMainPAFLGainRight[(method - kMainPAFLRightGain) / 10][(method - kMainPAFLRightGain) % 10]);
    } else if (method < kWedgeOn) {
        isByte = true;
        value = BoolToUBYTE(IsChannelMutedByDCA(UBYTE(method - kMutedByDCA)));
    } else if (method < kIEMOn) {
        isByte = true;
        value = BoolToUBYTE(mAttributes[method - kWedgeOn].mWedgeSwitch);
    } else if (method < kAllAuxOn) {
        isByte = true;
        value = BoolToUBYTE(mAttributes[method - kIEMOn].mIEMSwitch);
    } else {
        value = mAttributes[method - kOutputBalance].mOutputBalance;
    }

    mMessage.SetLength(isByte ? 1 : 2);
    if (isByte)
        mMessage.SetDataBufferUBYTE(UBYTE(value), 0);
    else
        mMessage.SetDataBufferUWORD(value, 0);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

// --- The store protocol ------------------------------------------------------------------------

UWORD cMixMixer::SetStatus(sMixAttributes* attributes, const cKVNetMessage& message, bool ignoreSafes, UWORD offset)
{
    return mStatusRecord.Apply(attributes, message, ignoreSafes, offset);
}

bool cMixMixer::BuildStatus(const sMixAttributes* attributes, cKVNetMessage& message) const
{
    return mStatusRecord.Build(attributes, message);
}

const sMixSceneSafeRecallFilter& cMixMixer::GetMixSceneSafeRecallFilter(UBYTE mix) const
{
    if (!IsMix(mix)) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d", int(mix));
        mix = 0;
    }
    if (!mScratch)
        return mRecallFilter.mMix[mix];
    return mTrackingOn ? mTrackingFilters[mix] : mUpdateFilter.mMix[mix];
}

void cMixMixer::GetStatus(const sMixAttributes* attributes, const cKVNetMessage& request)
{
    if (!BuildStatus(attributes, mMessage)) {
        ReplyFail(request);
        return;
    }
    ReplyOK(request);
}

void cMixMixer::SetTrackingChanges(const cKVNetMessage& message)
{
    if (!ReadTrackingSwitch(*this, message, mTrackingOn))
        return;
    for (sMixSceneSafeRecallFilter& filter : mTrackingFilters)
        filter.Reset();
}

void cMixMixer::UpdateAbsoluteStatus(const cKVNetMessage& message)
{
    mStatusRecord.UpdateAbsolute(message);
}

void cMixMixer::UpdateRelativeStatus(const cKVNetMessage& message)
{
    mStatusRecord.UpdateRelative(message);
}
