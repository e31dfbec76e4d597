#include "StageBox/Core/Scenes/SceneSafeManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <cstring>
#include <vector>

namespace {

constexpr UBYTE kStatusVersion = 1;
constexpr UBYTE kLastSetStep = 8;
constexpr UWORD kLastParameter = 0x1317;

// Sets or clears every flag of a plain flag record.
template <typename tRecord>
void SetAllFlags(tRecord& record, bool on)
{
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    std::memset(bytes, on ? 1 : 0, sizeof(tRecord));
}

// The routing safes of an input channel or FX return leg: bus assignments, the send and matrix
// send triples, main and wedge/IEM routing, and the 32 control group assignments.
void SetRoutingFlags(sInputSceneSafeRecallFilterBase& record, bool on)
{
    for (UBYTE mix = 0; mix < kSceneSafeNumberOfMixes; ++mix) {
        record.mGroupOn[mix] = record.mSendGain[mix] = record.mSendOn[mix] = record.mSendPan[mix] = on;
        record.mMatrixGain[mix] = record.mMatrixOn[mix] = record.mMatrixPan[mix] = on;
    }
    record.mMainOn = record.mWedgeIEM = on;
    for (UBYTE group = 0; group < kSceneSafeNumberOfDCAs + kSceneSafeNumberOfMuteGroups; ++group)
        record.SetControlGroupMember(group, on);
}

// The safes of a channel's own that an FX return leg shares with an input channel.
void SetMixerChannelFlags(sInputSceneSafeRecallFilterBase& record, bool on)
{
    record.mGain = record.mMute = record.mImageControls = record.mNameColour = on;
}

// Everything of an input channel but its routing.
void SetInputChannelFlags(sInputSceneSafeRecallFilter& record, bool on)
{
    SetMixerChannelFlags(record, on);
    record.mTrim = record.mStereoImage = record.mPreampModel = record.mFilters = on;
    record.mInsert = record.mPEQ = record.mGate = record.mComp = record.mDelay = record.mDirectOut = on;
}

sMixerConfigurationSettings CurrentMixerConfiguration(const cStageBoxSceneSafesOrRecallFilter& fallback)
{
    return gRKIdentification != nullptr ? gRKIdentification->GetMixerConfiguration() : fallback.mMixerConfiguration;
}

} // namespace

cSceneSafeManager::cSceneSafeManager(const char* name, cNonVolatileStorageManager& storage)
    : cNetObject(name, kNumberOfParameters, false, false)
{
    mFrontSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredSafes = storage.AllocateBBSRAM(sizeof(cStageBoxSceneSafesOrRecallFilter));
    mBackSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    bool loaded = storage.AreSentinelsCorrect(mFrontSentinel, kFrontSentinel, mBackSentinel, kBackSentinel, name);
    if (loaded) {
        // Stored bytes are outside input: every flag byte is made 0 or 1 before it is a bool.
        std::vector<UBYTE> image(mStoredSafes, mStoredSafes + sizeof(cStageBoxSceneSafesOrRecallFilter));
        const size_t configurationStart = size_t(reinterpret_cast<const UBYTE*>(&mSceneSafes.mMixerConfiguration) -
                                                 reinterpret_cast<const UBYTE*>(&mSceneSafes));
        for (size_t i = 0; i < image.size(); ++i) {
            if (i < configurationStart || i >= configurationStart + sizeof(sMixerConfigurationSettings))
                image[i] = image[i] != 0 ? 1 : 0;
        }
        std::memcpy(static_cast<void*>(&mSceneSafes), image.data(), image.size());
        loaded = mSceneSafes.mMixerConfiguration.IsValid();
        if (loaded)
            mSceneSafes.FitFilterToMixerConfig(CurrentMixerConfiguration(mSceneSafes));
    }
    if (!loaded) {
        mSceneSafes = cStageBoxSceneSafesOrRecallFilter();
        mSceneSafes.mOther.mChannelMapper.mVirtualSoundcheck = true;
        mSceneSafes.mMixerConfiguration = CurrentMixerConfiguration(mSceneSafes);
        *mFrontSentinel = kFrontSentinel;
        *mBackSentinel = kBackSentinel;
    }
    Persist();
    UpdateAllChannelSafes();
    mSetStep = 0;
}

cSceneSafeManager::~cSceneSafeManager()
{
    Unregister();
}

void cSceneSafeManager::Persist()
{
    std::memcpy(mStoredSafes, static_cast<const void*>(&mSceneSafes), sizeof(cStageBoxSceneSafesOrRecallFilter));
}

void cSceneSafeManager::SetSceneSafes(const cStageBoxSceneSafesOrRecallFilter& safes)
{
    mSceneSafes = safes;
    mSceneSafes.FitFilterToMixerConfig(CurrentMixerConfiguration(mSceneSafes));
    Persist();
    UpdateAllChannelSafes();
}

void cSceneSafeManager::NewMixerConfiguration()
{
    if (gRKIdentification == nullptr)
        return;
    mSceneSafes.FitFilterToMixerConfig(gRKIdentification->GetMixerConfiguration());
    Persist();
}

sInputConfigurationSettings cSceneSafeManager::CurrentInputConfiguration()
{
    sInputConfigurationSettings inputs;
    if (gRKIdentification != nullptr)
        std::memcpy(inputs.mIsStereo, gRKIdentification->GetInputStereoConfiguration().mIsStereo,
                    sizeof(inputs.mIsStereo));
    return inputs;
}

bool cSceneSafeManager::IsInputStereoLeft(UBYTE input) const
{
    return (input % 2) == 0 && gRKIdentification != nullptr && gRKIdentification->IsInputPairStereo(UBYTE(input / 2));
}

void cSceneSafeManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE) {
        SetStatus(message);
        return;
    }
    if (method == M_ALL_GET_CURRENT_STORE) {
        SendStatus(message);
        return;
    }
    if (!IsOwnParameter(method) || method == PARAMETER_BASE) {
        if (!IsOwnParameter(method))
            cNetObject::EntrypointMessage(message);
        return;
    }
    if (method <= kDCAPartParameter) {
        if (ReadPart(method, message)) {
            Persist();
            InformOtherObjects(message);
        }
        return;
    }
    if (method == kOtherPartParameter) {
        SetOtherSceneSafes(message);
        return;
    }
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    if (method < kMixAllSafeParameter)
        SetInputChannelAllSceneSafe(UBYTE(method - kInputAllSafeParameter), on);
    else if (method < kFXSendAllSafeParameter)
        SetMixChannelAllSafe(UBYTE(method - kMixAllSafeParameter), on);
    else if (method < kFXReturnAllSafeParameter)
        SetFXSendChannelAllSafe(UBYTE(method - kFXSendAllSafeParameter), on);
    else if (method < kDCAAllSafeParameter)
        SetFXReturnChannelAllSafe(UBYTE(method - kFXReturnAllSafeParameter), on);
    else if (method < kPreampSafeParameter)
        SetDCAChannelAllSafe(UBYTE(method - kDCAAllSafeParameter), on);
    else {
        SetPreampFromParameter(message, UWORD(method - kPreampSafeParameter));
        return;
    }
    InformOtherObjects(message);
}

void cSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < kInputPartParameter || sourceMethod > kLastParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    if (sourceMethod <= kOtherPartParameter) {
        WritePart(sourceMethod, mMessage);
    } else {
        const bool on = sourceMethod < kPreampSafeParameter
                            ? GetReportedFlag(sourceMethod)
                            : mSceneSafes.mPreamp[sourceMethod - kPreampSafeParameter].mSafe;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(on ? 1 : 0, 0);
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

bool cSceneSafeManager::GetReportedFlag(UWORD parameter) const
{
    if (parameter < kMixAllSafeParameter)
        return mInputAllSafe[parameter - kInputAllSafeParameter];
    if (parameter < kFXSendAllSafeParameter)
        return mMixAllSafe[parameter - kMixAllSafeParameter];
    if (parameter < kFXReturnAllSafeParameter)
        return mFXSendAllSafe[parameter - kFXSendAllSafeParameter];
    if (parameter < kDCAAllSafeParameter)
        return mFXReturnAllSafe[parameter - kFXReturnAllSafeParameter];
    return mDCAAllSafe[parameter - kDCAAllSafeParameter];
}

bool cSceneSafeManager::ReadPart(UWORD parameter, const cKVNetMessage& message)
{
    return mSceneSafes.GetAreaFromKVNetMessage(parameter - kInputPartParameter, message);
}

void cSceneSafeManager::WritePart(UWORD parameter, cKVNetMessage& message) const
{
    mSceneSafes.AddAreaToKVNetMessage(parameter - kInputPartParameter, message);
}

void cSceneSafeManager::InformPart(UWORD parameter)
{
    PrepareOwnParameterMessage(parameter, 0);
    WritePart(parameter, mMessage);
    InformOtherObjects(mMessage);
}

void cSceneSafeManager::InformFlag(UWORD parameter, bool on)
{
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(on ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

// Store protocol: the version, the seven areas and the mixer configuration arrive as nine
// messages in turn; the step is kept between them, so a sequence is continued, never restarted.
void cSceneSafeManager::SetStatus(const cKVNetMessage& message)
{
    if (mSetStep == 0) {
        if (!message.IsInPayload(0, 1) || message.GetDataBufferUBYTE(0) != kStatusVersion)
            DebugErrTrace(TRACE_HERE, "Version mismatch");
        else
            mSetStep = 1;
    } else {
        ReadPart(UWORD(kInputPartParameter + mSetStep - 1), message);
        if (mSetStep == kLastSetStep) {
            // The record may come from a show made for another configuration: renumber it.
            mSceneSafes.FitFilterToMixerConfig(CurrentMixerConfiguration(mSceneSafes));
            mSetStep = 0;
        } else {
            ++mSetStep;
        }
        Persist();
    }
    UpdateAllChannelSafes();
    for (UWORD parameter = kInputPartParameter; parameter <= kOtherPartParameter; ++parameter)
        InformPart(parameter);
}

void cSceneSafeManager::SendStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    ReplyOK(request);
    for (UWORD parameter = kInputPartParameter; parameter <= kOtherPartParameter + 1; ++parameter) {
        WritePart(parameter, mMessage);
        ReplyOK(request);
    }
}

void cSceneSafeManager::SetOtherSceneSafes(const cKVNetMessage& message)
{
    bool before[cStageBoxSceneSafesOrRecallFilter::kNumberOfPreamps];
    for (UWORD i = 0; i < cStageBoxSceneSafesOrRecallFilter::kNumberOfPreamps; ++i)
        before[i] = mSceneSafes.mPreamp[i].mSafe;
    if (!ReadPart(kOtherPartParameter, message))
        return;
    Persist();
    for (UWORD i = 0; i < cStageBoxSceneSafesOrRecallFilter::kNumberOfPreamps; ++i) {
        if (before[i] != mSceneSafes.mPreamp[i].mSafe)
            InformFlag(UWORD(kPreampSafeParameter + i), mSceneSafes.mPreamp[i].mSafe);
    }
    InformOtherObjects(message);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetPreampFromParameter(const cKVNetMessage& message, UWORD preamp)
{
    SetPreampSafe(preamp, message.GetDataBufferUBYTE(0) != 0);
    InformOtherObjects(message);
}

void cSceneSafeManager::SetPreampSafe(UWORD preamp, bool on)
{
    if (preamp >= cStageBoxSceneSafesOrRecallFilter::kNumberOfPreamps) {
        DebugErrTrace(TRACE_HERE, "Invalid preamp %d", int(preamp));
        return;
    }
    mSceneSafes.mPreamp[preamp].mSafe = on;
    Persist();
    InformPart(kOtherPartParameter);
}

void cSceneSafeManager::UpdateAllChannelSafes()
{
    const sMixerConfigurationSettings configuration = CurrentMixerConfiguration(mSceneSafes);
    const sInputConfigurationSettings inputs = CurrentInputConfiguration();
    auto report = [this](bool& reported, bool now, UWORD parameter) {
        if (reported == now)
            return;
        reported = now;
        InformFlag(parameter, now);
    };
    for (UBYTE i = 0; i < cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs; ++i)
        report(mInputAllSafe[i], mSceneSafes.GetInputSceneSafeAreAllFiltersSet(i, configuration, inputs),
               UWORD(kInputAllSafeParameter + i));
    for (UBYTE m = 0; m < cStageBoxSceneSafesOrRecallFilter::kNumberOfMixes; ++m)
        report(mMixAllSafe[m], mSceneSafes.GetMixSceneSafeAreAllFiltersSet(m, configuration, inputs),
               UWORD(kMixAllSafeParameter + m));
    for (UBYTE f = 0; f < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXSends; ++f)
        report(mFXSendAllSafe[f], mSceneSafes.GetFXSendSceneSafeAreAllFiltersSet(f, configuration, inputs),
               UWORD(kFXSendAllSafeParameter + f));
    for (UBYTE r = 0; r < cStageBoxSceneSafesOrRecallFilter::kNumberOfFXReturnLegs; r += 2)
        report(mFXReturnAllSafe[r], mSceneSafes.GetFXReturnSceneSafeAreAllFiltersSet(r, configuration),
               UWORD(kFXReturnAllSafeParameter + r));
    for (UBYTE d = 0; d < cStageBoxSceneSafesOrRecallFilter::kNumberOfControlGroups; ++d)
        report(mDCAAllSafe[d], mSceneSafes.GetDCASceneSafeAreAllFiltersSet(d, configuration, inputs),
               UWORD(kDCAAllSafeParameter + d));
}

void cSceneSafeManager::SetInputChannelAllSceneSafe(UBYTE input, bool on)
{
    if (input >= cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Invalid input channel %d", int(input));
        return;
    }
    SetInputChannelFlags(mSceneSafes.mInput[input], on);
    if (IsInputStereoLeft(input))
        SetInputChannelFlags(mSceneSafes.mInput[input + 1], on);
    SetInputAllRoutingSceneSafe(input, on);
    Persist();
    InformPart(kInputPartParameter);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetMixChannelAllSafe(UBYTE mix, bool on)
{
    if (mix >= cStageBoxSceneSafesOrRecallFilter::kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Invalid mix %d", int(mix));
        return;
    }
    SetAllFlags(mSceneSafes.mMix[mix], on);
    if (mSceneSafes.mMixerConfiguration.IsMixChannelStereoLHS(mix) && mix + 1 < kSceneSafeNumberOfMixes)
        SetAllFlags(mSceneSafes.mMix[mix + 1], on);
    SetMixAllRoutingSafe(mix, on);
    Persist();
    InformPart(kInputPartParameter);
    InformPart(kFXReturnPartParameter);
    InformPart(kMixPartParameter);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetFXSendChannelAllSafe(UBYTE fxSend, bool on)
{
    if (fxSend >= cStageBoxSceneSafesOrRecallFilter::kNumberOfFXSends) {
        DebugErrTrace(TRACE_HERE, "Invalid FX send %d", int(fxSend));
        return;
    }
    SetAllFlags(mSceneSafes.mFXSend[fxSend], on);
    SetFXSendAllRoutingSafe(fxSend, on);
    Persist();
    InformPart(kInputPartParameter);
    InformPart(kFXSendPartParameter);
    InformPart(kFXReturnPartParameter);
    InformPart(kMixPartParameter);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetFXReturnChannelAllSafe(UBYTE leg, bool on)
{
    if (leg >= cStageBoxSceneSafesOrRecallFilter::kNumberOfFXReturnLegs) {
        DebugErrTrace(TRACE_HERE, "Invalid FX return %d", int(leg));
        return;
    }
    SetMixerChannelFlags(mSceneSafes.mFXReturn[leg], on);
    if ((leg % 2) == 0)
        SetMixerChannelFlags(mSceneSafes.mFXReturn[leg + 1], on);
    SetFXReturnAllRoutingSafe(leg, on);
    Persist();
    InformPart(kFXReturnPartParameter);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetDCAChannelAllSafe(UBYTE dca, bool on)
{
    if (dca >= cStageBoxSceneSafesOrRecallFilter::kNumberOfControlGroups) {
        DebugErrTrace(TRACE_HERE, "Invalid DCA %d", int(dca));
        return;
    }
    SetAllFlags(mSceneSafes.mDCA[dca], on);
    SetDCAAllRoutingSafe(dca, on);
    Persist();
    InformPart(kInputPartParameter);
    InformPart(kMixPartParameter);
    InformPart(kFXSendPartParameter);
    InformPart(kFXReturnPartParameter);
    InformPart(kDCAPartParameter);
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetInputAllRoutingSceneSafe(UBYTE input, bool on)
{
    SetRoutingFlags(mSceneSafes.mInput[input], on);
    if (IsInputStereoLeft(input))
        SetRoutingFlags(mSceneSafes.mInput[input + 1], on);
}

void cSceneSafeManager::SetFXReturnAllRoutingSafe(UBYTE leg, bool on)
{
    SetRoutingFlags(mSceneSafes.mFXReturn[leg], on);
    if ((leg % 2) == 0)
        SetRoutingFlags(mSceneSafes.mFXReturn[leg + 1], on);
}

// The DCA's routing is its membership in every channel.
void cSceneSafeManager::SetDCAAllRoutingSafe(UBYTE dca, bool on)
{
    for (sInputSceneSafeRecallFilter& input : mSceneSafes.mInput)
        input.SetControlGroupMember(dca, on);
    for (sFXReturnSceneSafeRecallFilter& leg : mSceneSafes.mFXReturn)
        leg.SetControlGroupMember(dca, on);
    for (sMixSceneSafeRecallFilter& mix : mSceneSafes.mMix)
        mix.SetControlGroupMember(dca, on);
    for (sFXSendSceneSafeRecallFilter& fxSend : mSceneSafes.mFXSend)
        fxSend.SetControlGroupMember(dca, on);
}

void cSceneSafeManager::SetBusSendSafes(UBYTE bus, bool on, bool intoGroupsOnly)
{
    if (bus >= kSceneSafeNumberOfMixes)
        return;
    auto setTriple = [bus, on](auto& record) {
        record.mSendGain[bus] = on;
        record.mSendOn[bus] = on;
        record.mSendPan[bus] = on;
    };
    for (sInputSceneSafeRecallFilter& input : mSceneSafes.mInput)
        setTriple(input);
    for (sFXReturnSceneSafeRecallFilter& leg : mSceneSafes.mFXReturn)
        setTriple(leg);
    const sMixerConfigurationSettings& configuration = mSceneSafes.mMixerConfiguration;
    for (UBYTE m = 0; m < kSceneSafeNumberOfMixes; ++m) {
        const eChannelStripType type = configuration.GetChannelStripTypeFromMixNumber(m);
        if (!intoGroupsOnly || type == CST_MONO_GROUP || type == CST_STEREO_GROUP)
            setTriple(mSceneSafes.mMix[m]);
    }
}

void cSceneSafeManager::SetMixAllRoutingSafe(UBYTE mix, bool on)
{
    const sMixerConfigurationSettings& configuration = mSceneSafes.mMixerConfiguration;
    const bool stereoLeft = configuration.IsMixChannelStereoLHS(mix) && mix + 1 < kSceneSafeNumberOfMixes;
    const eChannelStripType type = configuration.GetChannelStripTypeFromMixNumber(mix);
    for (UBYTE side = 0; side <= (stereoLeft ? 1 : 0); ++side) {
        const UBYTE bus = UBYTE(mix + side);
        switch (type) {
        case CST_MONO_GROUP:
        case CST_STEREO_GROUP:
            for (sInputSceneSafeRecallFilter& input : mSceneSafes.mInput)
                input.mGroupOn[bus] = on;
            for (sFXReturnSceneSafeRecallFilter& leg : mSceneSafes.mFXReturn)
                leg.mGroupOn[bus] = on;
            break;
        case CST_MONO_AUX:
        case CST_STEREO_AUX:
        case CST_MONO_FX_SEND:
        case CST_STEREO_FX_SEND:
            SetBusSendSafes(bus, on, false);
            break;
        case CST_MAIN:
            break;
        case CST_MONO_MATRIX:
        case CST_STEREO_MATRIX:
            for (sInputSceneSafeRecallFilter& input : mSceneSafes.mInput) {
                input.mMatrixGain[bus] = on;
                input.mMatrixOn[bus] = on;
                input.mMatrixPan[bus] = on;
            }
            for (sFXReturnSceneSafeRecallFilter& leg : mSceneSafes.mFXReturn) {
                leg.mMatrixGain[bus] = on;
                leg.mMatrixOn[bus] = on;
                leg.mMatrixPan[bus] = on;
            }
            for (sMixSceneSafeRecallFilter& other : mSceneSafes.mMix) {
                other.mMatrixGain[bus] = on;
                other.mMatrixOn[bus] = on;
                other.mMatrixPan[bus] = on;
            }
            break;
        default:
            DebugErrTrace(TRACE_HERE, "Unhandled Channel Type for Mix Channel %d", int(mix));
            return;
        }
    }
}

// A stereo FX send is one FX send entry but two bus numbers, so its stereo test is its own
// strip type, and the right side it covers is the second bus number, never another FX send.
void cSceneSafeManager::SetFXSendAllRoutingSafe(UBYTE fxSend, bool on)
{
    const sMixerConfigurationSettings& configuration = mSceneSafes.mMixerConfiguration;
    const sChannelStripKey key = configuration.GetChannelStripKeyFromFXNumber(fxSend);
    if (!configuration.DoesMixChannelExist(key))
        return;
    const UBYTE bus = configuration.GetBusNumberForMix(key);
    SetBusSendSafes(bus, on, true);
    if (key.mChannelStripType == CST_STEREO_FX_SEND)
        SetBusSendSafes(UBYTE(bus + 1), on, true);
}

void cSceneSafeManager::SetInputSafe(UBYTE input, bool sInputSceneSafeRecallFilter::*safe, bool on)
{
    if (input >= cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs)
        return;
    mSceneSafes.mInput[input].*safe = on;
    if (IsInputStereoLeft(input))
        mSceneSafes.mInput[input + 1].*safe = on;
    Persist();
}

void cSceneSafeManager::SetMixSafe(UBYTE mix, bool sMixSceneSafeRecallFilter::*safe, bool on)
{
    if (mix >= cStageBoxSceneSafesOrRecallFilter::kNumberOfMixes)
        return;
    mSceneSafes.mMix[mix].*safe = on;
    if (mSceneSafes.mMixerConfiguration.IsMixChannelStereoLHS(mix) && mix + 1 < kSceneSafeNumberOfMixes)
        mSceneSafes.mMix[mix + 1].*safe = on;
    Persist();
}

void cSceneSafeManager::SetFXSendSafe(UBYTE fxSend, bool sFXSendSceneSafeRecallFilter::*safe, bool on)
{
    if (fxSend >= cStageBoxSceneSafesOrRecallFilter::kNumberOfFXSends)
        return;
    mSceneSafes.mFXSend[fxSend].*safe = on;
    Persist();
}

void cSceneSafeManager::SetFXReturnSafe(UBYTE leg, bool sInputSceneSafeRecallFilterBase::*safe, bool on)
{
    if (leg >= cStageBoxSceneSafesOrRecallFilter::kNumberOfFXReturnLegs)
        return;
    mSceneSafes.mFXReturn[leg].*safe = on;
    if ((leg % 2) == 0)
        mSceneSafes.mFXReturn[leg + 1].*safe = on;
    Persist();
}

void cSceneSafeManager::SetDCASafe(UBYTE dca, bool sDCASceneSafeRecallFilter::*safe, bool on)
{
    if (dca >= cStageBoxSceneSafesOrRecallFilter::kNumberOfControlGroups)
        return;
    mSceneSafes.mDCA[dca].*safe = on;
    Persist();
}
