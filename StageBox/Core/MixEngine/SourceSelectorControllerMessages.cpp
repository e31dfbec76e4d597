#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MixEngine/SourceSelectorController.h"
#include "StageBox/Core/AudioObjects/StoreMessageReading.h"

#include <cstring>

// The parameters of a source selector and its scene record.

namespace {

// Offsets of the status record.
constexpr int kSourceSelectorRecordOutput = 1;
constexpr int kSourceSelectorRecordSources = 3;
constexpr int kSourceSelectorRecordLevels = 43;
constexpr int kSourceSelectorRecordFadeIn = 83;
constexpr int kSourceSelectorRecordFadeOut = 85;
constexpr int kSourceSelectorRecordSelected = 87;
constexpr int kSourceSelectorRecordNames = 88;
constexpr int kSourceSelectorRecordColours = 268;

} // namespace

void cSourceSelectorController::EntrypointMessage(cKVNetMessage& message)
{
    if (IsOwnParameter(message.mMethod)) {
        if (HandleParameter(message))
            InformOtherObjects(message);
        return;
    }
    if (!HandleStoreRequest(message))
        cNetObject::EntrypointMessage(message);
}

// True when the received message is to be passed on.
bool cSourceSelectorController::HandleParameter(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == kSourcesMethod)
        return SetSourceSelectSources(message);
    if (method == kOutputMethod)
        return SetSourceSelectOutputChannel(message);
    if (method < kNameBase) {
        if (!CheckParameterPayloadLength(*this, message, 2))
            return false;
        const UBYTE n = UBYTE(method - kLevelBase);
        mSettings.mLevels[n] = UWORDToGain(message.GetDataBufferUWORD(0));
        if (n == mSettings.mSelectedSource) {
            // Target and current both take the new level: with the current value alone, a fade in
            // progress would carry the send back to the old level the user just replaced.
            mRamps[n] = sGainXFade{mSettings.mLevels[n], mSettings.mLevels[n], 0};
            SendLevel(n);
        }
        mChanged = true;
        SaveSettings();
        return true;
    }
    if (method < kColourBase) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return false;
        CopyName(UBYTE(method - kNameBase), reinterpret_cast<const char*>(message.GetDataBufferPointer()),
                 message.GetLength());
        mChanged = true;
        SaveSettings();
        return true;
    }
    if (method < kFadeInTimeMethod) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return false;
        mSettings.mNames[method - kColourBase].mColour = message.GetDataBufferUBYTE(0);
        mChanged = true;
        SaveSettings();
        return true;
    }
    if (method == kFadeInTimeMethod || method == kFadeOutTimeMethod) {
        if (!CheckParameterPayloadLength(*this, message, 2))
            return false;
        (method == kFadeInTimeMethod ? mSettings.mFadeInTime : mSettings.mFadeOutTime) = message.GetDataBufferUWORD(0);
        mChanged = true;
        SaveSettings();
        return true;
    }
    if (method == kNumberOfSourcesMethod) {
        DebugErrTrace(TRACE_HERE, "The number of sources of \"%s\" is counted, not set", GetName());
        return false;
    }
    if (method == kSelectedSourceMethod) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return false;
        const UBYTE source = message.GetDataBufferUBYTE(0);
        if (source >= mNumberOfSources || source == mSettings.mSelectedSource)
            return false;
        SetSource(source);
        return true;
    }
    if (!CheckParameterPayloadLength(*this, message, 2))
        return false;
    // A send level changed at the mixer: the send rests there until the next selection. With
    // the current value alone, a value beyond a fade's target would leave the step pointing away
    // from it, and the send would run on past the target without end.
    const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
    mRamps[method - kSendLevelBase] = sGainXFade{gain, gain, 0};
    return false;
}

sChannelStripKey cSourceSelectorController::ReadKey(const cKVNetMessage& message, int offset) const
{
    sChannelStripKey key;
    key.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(offset));
    key.mChannelStripTypeNumber = message.GetDataBufferUBYTE(offset + 1);
    return key;
}

bool cSourceSelectorController::IsKeyValid(const sChannelStripKey& key) const
{
    if (key.mChannelStripType >= NUMBER_OF_CHANNEL_STRIP_TYPES) {
        DebugErrTrace(TRACE_HERE, "Strip type %d of \"%s\" refused", int(key.mChannelStripType), GetName());
        return false;
    }
    if (key.mChannelStripType == CST_INPUT && key.mChannelStripTypeNumber >= 128) {
        DebugErrTrace(TRACE_HERE, "Input %d of \"%s\" refused", int(key.mChannelStripTypeNumber), GetName());
        return false;
    }
    return true;
}

bool cSourceSelectorController::SetSourceSelectSources(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2 * kNumberOfSources))
        return false;
    sChannelStripKey sources[kNumberOfSources];
    for (UBYTE n = 0; n < kNumberOfSources; ++n) {
        sources[n] = ReadKey(message, 2 * n);
        if (!IsKeyValid(sources[n]))
            return false;
    }
    CreateAssignments(1);
    std::memcpy(mSettings.mSources, sources, sizeof(sources));
    SaveSettings();
    CreateAssignments(0);
    UpdateNumberOfSources();
    return true;
}

bool cSourceSelectorController::SetSourceSelectOutputChannel(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return false;
    const sChannelStripKey output = ReadKey(message, 0);
    if (!IsKeyValid(output))
        return false;
    CreateAssignments(1);
    mSettings.mOutput = output;
    mChanged = true;
    SaveSettings();
    CreateAssignments(0);
    return true;
}

void cSourceSelectorController::CopyName(UBYTE source, const char* text, int length)
{
    char* name = mSettings.mNames[source].mName;
    // The whole field is cleared so that no remains of a longer name go out with it.
    std::memset(name, 0, kNameLength + 1);
    int k = 0;
    for (; k < length && k < kNameLength && text[k] != '\0'; ++k)
        name[k] = text[k];
}

void cSourceSelectorController::StoreChannelName(UBYTE source, const char* name)
{
    if (!IsSourceIndexValid(source))
        return;
    if (name == nullptr) {
        DebugErrTrace(TRACE_HERE, "No name for source %d of \"%s\"", int(source), GetName());
        return;
    }
    CopyName(source, name, kNameLength);
    mChanged = true;
    SaveSettings();
}

void cSourceSelectorController::StoreChannelColour(UBYTE source, UBYTE colour)
{
    if (!IsSourceIndexValid(source))
        return;
    mSettings.mNames[source].mColour = colour;
    mChanged = true;
    SaveSettings();
}

// --- Records -------------------------------------------------------------------------------------

void cSourceSelectorController::SetStatus(const cKVNetMessage& message)
{
    UBYTE version = 0;
    if (!ReadRecordVersion(*this, message, version))
        return;
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatch version numbers");
        return;
    }
    if (message.GetLength() < kStatusRecordLength) {
        DebugErrTrace(TRACE_HERE, "Record of \"%s\" refused: %d bytes, expected %d", GetName(),
                      int(message.GetLength()), int(kStatusRecordLength));
        return;
    }
    const sChannelStripKey output = ReadKey(message, kSourceSelectorRecordOutput);
    sChannelStripKey sources[kNumberOfSources];
    bool valid = IsKeyValid(output);
    for (UBYTE n = 0; valid && n < kNumberOfSources; ++n) {
        sources[n] = ReadKey(message, kSourceSelectorRecordSources + 2 * n);
        valid = IsKeyValid(sources[n]);
    }
    const UBYTE selected = message.GetDataBufferUBYTE(kSourceSelectorRecordSelected);
    if (valid && selected >= kNumberOfSources) {
        DebugErrTrace(TRACE_HERE, "Record of \"%s\" refused: selection %d", GetName(), int(selected));
        valid = false;
    }
    if (!valid)
        return;

    const bool changed = mChanged;
    CreateAssignments(1);
    const bool outputChanged = output != mSettings.mOutput;
    mSettings.mOutput = output;
    bool sourcesChanged = false;
    bool namesChanged = false;
    bool coloursChanged = false;
    for (UBYTE n = 0; n < kNumberOfSources; ++n) {
        sourcesChanged = sourcesChanged || sources[n] != mSettings.mSources[n];
        mSettings.mSources[n] = sources[n];
        mSettings.mLevels[n] = message.GetDataBufferSWORD(kSourceSelectorRecordLevels + 2 * n);
        char name[kNameLength + 1];
        std::memset(name, 0, sizeof(name));
        message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(name), kNameLength, kSourceSelectorRecordNames + 9 * n);
        if (std::strcmp(name, mSettings.mNames[n].mName) != 0) {
            namesChanged = true;
            CopyName(n, name, kNameLength);
        }
        const UBYTE colour = message.GetDataBufferUBYTE(kSourceSelectorRecordColours + n);
        coloursChanged = coloursChanged || colour != mSettings.mNames[n].mColour;
        mSettings.mNames[n].mColour = colour;
    }
    mSettings.mFadeInTime = message.GetDataBufferUWORD(kSourceSelectorRecordFadeIn);
    mSettings.mFadeOutTime = message.GetDataBufferUWORD(kSourceSelectorRecordFadeOut);
    mSettings.mSelectedSource = selected;
    SaveSettings();
    const bool removed = CheckForAndRemoveStereoRHS();
    CreateAssignments(0);
    UpdateNumberOfSources();

    if (outputChanged) {
        PrepareOwnParameterMessage(kOutputMethod, 2);
        mMessage.SetDataBufferUBYTE(UBYTE(mSettings.mOutput.mChannelStripType), 0);
        mMessage.SetDataBufferUBYTE(mSettings.mOutput.mChannelStripTypeNumber, 1);
        InformOtherObjects(mMessage);
    }
    if (removed || sourcesChanged)
        SendSources();
    for (UBYTE n = 0; n < kNumberOfSources; ++n)
        SendUWORD(UWORD(kLevelBase + n), GainToUWORD(mSettings.mLevels[n]));
    SendUWORD(kFadeInTimeMethod, mSettings.mFadeInTime);
    SendUWORD(kFadeOutTimeMethod, mSettings.mFadeOutTime);
    SendUBYTE(kSelectedSourceMethod, mSettings.mSelectedSource);
    if (removed || namesChanged) {
        for (UBYTE n = 0; n < kNumberOfSources; ++n)
            SendName(n);
    }
    if (removed || coloursChanged) {
        for (UBYTE n = 0; n < kNumberOfSources; ++n)
            SendUBYTE(UWORD(kColourBase + n), mSettings.mNames[n].mColour);
    }
    // A recalled record does not count as a change of its own.
    mChanged = changed;
}

void cSourceSelectorController::GetStatus(const cKVNetMessage& request)
{
    mMessage.SetLength(kStatusRecordLength);
    mMessage.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(mSettings.mOutput.mChannelStripType), kSourceSelectorRecordOutput);
    mMessage.SetDataBufferUBYTE(mSettings.mOutput.mChannelStripTypeNumber, kSourceSelectorRecordOutput + 1);
    for (UBYTE n = 0; n < kNumberOfSources; ++n) {
        mMessage.SetDataBufferUBYTE(UBYTE(mSettings.mSources[n].mChannelStripType),
                                    kSourceSelectorRecordSources + 2 * n);
        mMessage.SetDataBufferUBYTE(mSettings.mSources[n].mChannelStripTypeNumber,
                                    kSourceSelectorRecordSources + 2 * n + 1);
        mMessage.SetDataBufferSWORD(mSettings.mLevels[n], kSourceSelectorRecordLevels + 2 * n);
        mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(mSettings.mNames[n].mName), kNameLength + 1,
                                    kSourceSelectorRecordNames + 9 * n);
        mMessage.SetDataBufferUBYTE(mSettings.mNames[n].mColour, kSourceSelectorRecordColours + n);
    }
    mMessage.SetDataBufferUWORD(mSettings.mFadeInTime, kSourceSelectorRecordFadeIn);
    mMessage.SetDataBufferUWORD(mSettings.mFadeOutTime, kSourceSelectorRecordFadeOut);
    mMessage.SetDataBufferUBYTE(mSettings.mSelectedSource, kSourceSelectorRecordSelected);
    ReplyOK(request);
}
