#include "StageBox/Core/MixEngine/SourceSelectorController.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/StringUtilities.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr UBYTE kSourceSelectorNumberOfInputs = 128;
constexpr UBYTE kSourceSelectorNoMix = 255;
constexpr UWORD kSourceSelectorInputAuxGainBase = 0x9A00;
constexpr UWORD kSourceSelectorProxyMatrixGainBase = 0x5000;
constexpr UWORD kSourceSelectorMixAuxGainBase = 0x4280;
constexpr UWORD kSourceSelectorMixMatrixGainBase = 0x8280;

bool SourceSelectorIsAux(eChannelStripType type)
{
    return type == CST_MONO_AUX || type == CST_STEREO_AUX;
}

bool SourceSelectorIsMatrix(eChannelStripType type)
{
    return type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

} // namespace

cSourceSelectorController::cSourceSelectorController(const char* name, cNonVolatileStorageManager& storage)
    : cSingleRecordObject(name, kNumberOfParameters, true, false, false)
    , mSettings{}
    , mMixerConfiguration{}
    , mNumberOfSources(0)
    , mRamps{}
    , mRampActive(false)
    , mRampTickCounter(kTicksPerRampStep)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredSettings = storage.AllocateBBSRAM(sizeof(sSettings));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName())) {
        std::memcpy(&mSettings, mStoredSettings, sizeof(mSettings));
        CheckLoadedSettings();
    } else {
        LoadDefaults();
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    TakeConfigurations();
    UpdateNumberOfSources();
    for (UBYTE n = 0; n < kNumberOfSources; ++n) {
        const GAIN gain = n == mSettings.mSelectedSource ? mSettings.mLevels[n] : GAIN_OFF;
        mRamps[n] = sGainXFade{gain, gain, 0};
    }
    mRampActive = false;
    mRampTickCounter = kTicksPerRampStep;
    CreateAssignments(0);
}

cSourceSelectorController::~cSourceSelectorController()
{
    Unregister();
}

// --- Settings ------------------------------------------------------------------------------------

void cSourceSelectorController::LoadDefaults()
{
    mSettings = sSettings{};
    for (UBYTE n = 0; n < kNumberOfSources; ++n) {
        mSettings.mLevels[n] = 0;
        std::snprintf(mSettings.mNames[n].mName, sizeof(mSettings.mNames[n].mName), "Source%d", int(n));
        mSettings.mNames[n].mColour = 0;
    }
    SaveSettings();
}

// The settings are copied byte-wise: the storage does not promise their alignment.
void cSourceSelectorController::SaveSettings()
{
    std::memcpy(mStoredSettings, &mSettings, sizeof(mSettings));
}

void cSourceSelectorController::CheckLoadedSettings()
{
    if (mSettings.mSelectedSource >= kNumberOfSources) {
        DebugErrTrace(TRACE_HERE, "Stored selection %d of \"%s\" is beyond the last source",
                      int(mSettings.mSelectedSource), GetName());
        mSettings.mSelectedSource = 0;
    }
    for (sSourceName& name : mSettings.mNames)
        name.mName[kNameLength] = '\0';
    SaveSettings();
}

void cSourceSelectorController::TakeConfigurations()
{
    if (gRKIdentification == nullptr) {
        DebugErrTrace(TRACE_HERE, "No rack identity to take the configurations of \"%s\" from", GetName());
        return;
    }
    mMixerConfiguration = gRKIdentification->GetMixerConfiguration();
    mInputStereoConfiguration = gRKIdentification->GetInputStereoConfiguration();
}

UWORD cSourceSelectorController::FramesOfFadeTime(UWORD time)
{
    return UWORD(ULONG(time) * 50 / 256);
}

bool cSourceSelectorController::IsSourceIndexValid(UBYTE source) const
{
    if (source < kNumberOfSources)
        return true;
    DebugErrTrace(TRACE_HERE, "Source %d of \"%s\" out of range", int(source), GetName());
    return false;
}

sChannelStripKey cSourceSelectorController::GetSource(UBYTE source) const
{
    return IsSourceIndexValid(source) ? mSettings.mSources[source] : sChannelStripKey();
}

GAIN cSourceSelectorController::GetLevel(UBYTE source) const
{
    return IsSourceIndexValid(source) ? mSettings.mLevels[source] : GAIN_OFF;
}

const char* cSourceSelectorController::GetSourceName(UBYTE source) const
{
    return IsSourceIndexValid(source) ? mSettings.mNames[source].mName : "";
}

UBYTE cSourceSelectorController::GetSourceColour(UBYTE source) const
{
    return IsSourceIndexValid(source) ? mSettings.mNames[source].mColour : 0;
}

const sGainXFade& cSourceSelectorController::GetSendRamp(UBYTE source) const
{
    return mRamps[IsSourceIndexValid(source) ? source : 0];
}

// --- Links ---------------------------------------------------------------------------------------

bool cSourceSelectorController::IsRightLegOfStereoInput(const sChannelStripKey& key) const
{
    const UBYTE input = key.mChannelStripTypeNumber;
    return key.mChannelStripType == CST_INPUT && input < kSourceSelectorNumberOfInputs && (input & 1) != 0
        && mInputStereoConfiguration.mIsStereo[input / 2] != 0;
}

void cSourceSelectorController::CreateAssignments(UBYTE remove)
{
    const eChannelStripType outputType = mSettings.mOutput.mChannelStripType;
    const bool aux = SourceSelectorIsAux(outputType);
    if (!aux && !SourceSelectorIsMatrix(outputType))
        return;
    const UBYTE output = mMixerConfiguration.GetNumberOfMixChannel(mSettings.mOutput);
    if (output == kSourceSelectorNoMix)
        return;
    if (gSystemBuilder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: the send links of \"%s\" are dropped", GetName());
        return;
    }
    for (UBYTE n = 0; n < kNumberOfSources; ++n) {
        const sChannelStripKey& key = mSettings.mSources[n];
        const char* destination = nullptr;
        UWORD parameter = 0;
        switch (key.mChannelStripType) {
        case CST_INPUT: {
            const UBYTE input = key.mChannelStripTypeNumber;
            if (input >= kSourceSelectorNumberOfInputs || IsRightLegOfStereoInput(key))
                break;
            destination = aux ? "Input Mixer" : "Input to Matrix Proxy";
            parameter = UWORD((aux ? kSourceSelectorInputAuxGainBase : kSourceSelectorProxyMatrixGainBase) + 64 * input
                              + output);
            break;
        }
        case CST_MONO_GROUP:
        case CST_STEREO_GROUP:
        case CST_MONO_AUX:
        case CST_STEREO_AUX:
        case CST_MAIN: {
            const bool group = key.mChannelStripType == CST_MONO_GROUP || key.mChannelStripType == CST_STEREO_GROUP;
            if (aux && !group)
                break;
            const UBYTE source = mMixerConfiguration.GetNumberOfMixChannel(key);
            if (source == kSourceSelectorNoMix)
                break;
            destination = "Mix Mixer";
            parameter =
                UWORD((aux ? kSourceSelectorMixAuxGainBase : kSourceSelectorMixMatrixGainBase) + 64 * source + output);
            break;
        }
        default: break;
        }
        if (destination == nullptr)
            continue;
        const sParameterLinkingCommand command =
            CreateLinkingCommand(GetName(), UWORD(kSendLevelBase + n), destination, parameter, true, remove, 0);
        gSystemBuilder->AddLinkCommandToList(command, true);
    }
}

void cSourceSelectorController::NewMixerConfiguration()
{
    CreateAssignments(1);
    TakeConfigurations();
    CreateAssignments(0);
}

void cSourceSelectorController::NewInputStereoConfiguration()
{
    CreateAssignments(1);
    TakeConfigurations();
    if (CheckForAndRemoveStereoRHS()) {
        UpdateNumberOfSources();
        SendSources();
        for (UBYTE n = 0; n < kNumberOfSources; ++n)
            SendName(n);
        for (UBYTE n = 0; n < kNumberOfSources; ++n)
            SendUBYTE(UWORD(kColourBase + n), mSettings.mNames[n].mColour);
    }
    CreateAssignments(0);
}

bool cSourceSelectorController::CheckForAndRemoveStereoRHS()
{
    bool removed = false;
    UBYTE n = 0;
    while (n < kNumberOfSources) {
        if (!IsRightLegOfStereoInput(mSettings.mSources[n])) {
            ++n;
            continue;
        }
        // The slot moved into this one is examined again.
        for (UBYTE k = n; k + 1 < kNumberOfSources; ++k) {
            mSettings.mSources[k] = mSettings.mSources[k + 1];
            mSettings.mNames[k] = mSettings.mNames[k + 1];
        }
        mSettings.mSources[kNumberOfSources - 1] = sChannelStripKey();
        removed = true;
    }
    if (removed)
        SaveSettings();
    return removed;
}

// --- Selecting and ramping -----------------------------------------------------------------------

void cSourceSelectorController::SetSource(UBYTE source)
{
    mChanged = true;
    mSettings.mSelectedSource = source;
    SaveSettings();
    for (UBYTE n = 0; n < kNumberOfSources; ++n) {
        const bool selected = n == source;
        sGainXFade& ramp = mRamps[n];
        ramp.target = selected ? mSettings.mLevels[n] : GAIN_OFF;
        const UWORD fadeTime = selected ? mSettings.mFadeInTime : mSettings.mFadeOutTime;
        if (fadeTime != 0) {
            mRampActive = true;
            WakeForTicksFromAnyThread();
            ramp.CalculateFrameDelta(FramesOfFadeTime(fadeTime));
        } else {
            ramp.current = ramp.target;
            ramp.delta = 0;
            SendLevel(n);
        }
    }
}

void cSourceSelectorController::ActionTick()
{
    if (!mRampActive) {
        // Nothing fades: the controller rests until a source is chosen with a fade time.
        RestFromTicks();
        return;
    }
    if (--mRampTickCounter != 0)
        return;
    mRampTickCounter = kTicksPerRampStep;
    bool stepped = false;
    for (UBYTE n = 0; n < kNumberOfSources; ++n) {
        if (mRamps[n].current == mRamps[n].target)
            continue;
        mRamps[n].RampGain();
        SendLevel(n);
        stepped = true;
    }
    mRampActive = stepped;
}

void cSourceSelectorController::UpdateNumberOfSources()
{
    mChanged = true;
    UBYTE count = 0;
    for (const sChannelStripKey& key : mSettings.mSources) {
        if (key.mChannelStripType != CST_NONE)
            ++count;
    }
    mNumberOfSources = count;
    if (count >= 1 && mSettings.mSelectedSource >= count) {
        SetSource(0);
        SendUBYTE(kSelectedSourceMethod, mSettings.mSelectedSource);
    }
    SendUBYTE(kNumberOfSourcesMethod, count);
}

// --- Sending -------------------------------------------------------------------------------------

void cSourceSelectorController::SendUBYTE(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cSourceSelectorController::SendUWORD(UWORD method, UWORD value)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cSourceSelectorController::WriteSourceList(cKVNetMessage& message) const
{
    for (UBYTE n = 0; n < kNumberOfSources; ++n) {
        message.SetDataBufferUBYTE(UBYTE(mSettings.mSources[n].mChannelStripType), 2 * n);
        message.SetDataBufferUBYTE(mSettings.mSources[n].mChannelStripTypeNumber, 2 * n + 1);
    }
}

void cSourceSelectorController::SendSources()
{
    PrepareOwnParameterMessage(kSourcesMethod, 2 * kNumberOfSources);
    WriteSourceList(mMessage);
    InformOtherObjects(mMessage);
}

void cSourceSelectorController::SendName(UBYTE source)
{
    PrepareOwnParameterMessage(UWORD(kNameBase + source), kNameLength + 1);
    mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(mSettings.mNames[source].mName), kNameLength + 1, 0);
    InformOtherObjects(mMessage);
}

void cSourceSelectorController::SendLevel(UBYTE source)
{
    if (!IsSourceIndexValid(source))
        return;
    SendUWORD(UWORD(kSendLevelBase + source), GainToUWORD(mRamps[source].current));
}

void cSourceSelectorController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UWORD index = UWORD(sourceMethod - PARAMETER_BASE);
    if (sourceMethod == kSourcesMethod) {
        mMessage.SetLength(2 * kNumberOfSources);
        WriteSourceList(mMessage);
    } else if (sourceMethod == kOutputMethod) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(UBYTE(mSettings.mOutput.mChannelStripType), 0);
        mMessage.SetDataBufferUBYTE(mSettings.mOutput.mChannelStripTypeNumber, 1);
    } else if (sourceMethod < kNameBase) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(mSettings.mLevels[sourceMethod - kLevelBase]), 0);
    } else if (sourceMethod < kColourBase) {
        mMessage.SetLength(kNameLength + 1);
        mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(mSettings.mNames[sourceMethod - kNameBase].mName),
                                    kNameLength + 1, 0);
    } else if (sourceMethod < kFadeInTimeMethod) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mSettings.mNames[sourceMethod - kColourBase].mColour, 0);
    } else if (sourceMethod == kFadeInTimeMethod || sourceMethod == kFadeOutTimeMethod) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(sourceMethod == kFadeInTimeMethod ? mSettings.mFadeInTime : mSettings.mFadeOutTime,
                                    0);
    } else if (sourceMethod == kNumberOfSourcesMethod || sourceMethod == kSelectedSourceMethod) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(sourceMethod == kNumberOfSourcesMethod ? mNumberOfSources
                                                                           : mSettings.mSelectedSource,
                                    0);
    } else {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GainToUWORD(mRamps[index - (kSendLevelBase - PARAMETER_BASE)].current), 0);
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
