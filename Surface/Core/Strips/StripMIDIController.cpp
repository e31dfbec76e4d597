#include "Surface/Core/Strips/StripMIDIController.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/StripTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr UWORD kMIDIStripStartSentinel = 0x4D53;
constexpr UWORD kMIDIStripEndSentinel = 0x5354;
constexpr UBYTE kCCMaximum = 127;
constexpr UBYTE kKeyOn = 127;
constexpr UBYTE kKeyOff = 63;
constexpr UBYTE kMIDIDefaultLength = 3;
constexpr UBYTE kNumberOfRotaries = 6;
constexpr int kNumberOfMIDIStrips = 32;

constexpr const char* kMIDIStripSceneSafeManager = "Surface Scene Safe Manager";
constexpr const char* kMIDIStripNameColourManager = "MIDI Strip Name Colour Manager";
constexpr const char* kMIDIStripOutput = "Surface MIDI Manager";
constexpr const char* kMIDIStripMatcher = "MIDI Strip Matcher";

// The status and the controller or note of each control's default message, the controller
// offset from the strip number.
struct sDefault
{
    UBYTE mStatus;
    UBYTE mOffset;
};
constexpr sDefault kMIDIStripDefaults[cStripMIDIController::NUMBER_OF_CONTROLS] = {
    {0xB1, 0x00}, {0xB2, 0x00}, {0xB2, 0x20}, {0xB2, 0x40}, {0xB2, 0x60},
    {0xB2, 0x40}, {0xB2, 0x60}, {0x91, 0x00}, {0x91, 0x40}, {0x91, 0x20}};

UBYTE StoredLength(UBYTE length)
{
    if (length <= cStripMIDIController::kMaximumMessageLength)
        return length;
    DebugErrTrace(TRACE_HERE, "Corrupt CustomMIDI Message");
    return kMIDIDefaultLength;
}

cStripMIDIController::eControl KeyControl(cStripMIDIController::eKey key)
{
    return cStripMIDIController::eControl(cStripMIDIController::CONTROL_MUTE + key);
}

} // namespace

cStripMIDIController::cStripMIDIController(const char* name, const sStripConfig& config,
                                           cBankSwitcherManager* manager,
                                           const cStageBoxDiscoveryObjectBase* rackDiscovery,
                                           cNonVolatileStorageManager* storage)
    : cChannelStripControl(name, kNumberOfParameters, true, config, manager, rackDiscovery)
{
    mRackChannel = config.mChannelStripTypeNumber;
    mRackChannel2 = config.mChannelStripTypeNumber;
    if (storage != nullptr)
        mStored = reinterpret_cast<sStoredBlock*>(storage->AllocateBBSRAM(sizeof(sStoredBlock)));
    if (mStored == nullptr) {
        mOwnBlock = std::make_unique<sStoredBlock>();
        mStored = mOwnBlock.get();
        LoadDefaults();
    } else if (!storage->AreSentinelsCorrect(&mStored->mStartSentinel, kMIDIStripStartSentinel, &mStored->mEndSentinel,
                                             kMIDIStripEndSentinel, name)) {
        LoadDefaults();
    }
    std::snprintf(mValueText, sizeof(mValueText), "%5d", int(ValueOf(CONTROL_FADER)));

    const UBYTE n = GetNumber();
    LinkFromLocal(kMIDIStripSceneSafeManager, UWORD(0x1000 + n), P_MAIN_SCENE_SAFE, true, 0, 1);
    LinkFromLocal(kMIDIStripNameColourManager, UWORD(0x1000 + n), P_NAME, false, 0, 1);
    LinkFromLocal(kMIDIStripNameColourManager, UWORD(0x1020 + n), P_COLOUR, false, 0, 1);
    CreateAssignmentsUtility(GetName(), P_MIDI_OUT, kMIDIStripOutput, 0x1002, false, 0, 0);
    for (UBYTE control = 0; control < NUMBER_OF_CONTROLS; ++control) {
        const UWORD identifier = UWORD(kNumberOfMIDIStrips * control + n);
        CreateAssignmentsUtility(GetName(), UWORD(P_MESSAGE + control), kMIDIStripMatcher, UWORD(0x1000 + identifier), false,
                                 0, 1);
        LinkFromLocal(kMIDIStripMatcher, UWORD(0x1140 + identifier), UWORD(P_MATCHED + control), false, 0, 0);
    }
}

cStripMIDIController::~cStripMIDIController()
{
    Unregister();
}

void cStripMIDIController::LoadDefaults()
{
    std::memset(mStored, 0, sizeof(sStoredBlock));
    mStored->mStartSentinel = kMIDIStripStartSentinel;
    mStored->mEndSentinel = kMIDIStripEndSentinel;
    for (UBYTE control = 0; control < NUMBER_OF_CONTROLS; ++control) {
        sCustomMIDIMessage& message = mStored->mMessages[control];
        message.mLength = kMIDIDefaultLength;
        message.mBytes[0] = kMIDIStripDefaults[control].mStatus;
        message.mBytes[1] = UBYTE(GetNumber() + kMIDIStripDefaults[control].mOffset);
        message.mBytes[2] = kVariableByte;
    }
}

// --- Sending ----------------------------------------------------------------------------------

void cStripMIDIController::SendMIDIMessage(eControl control, UBYTE value)
{
    sCustomMIDIMessage& message = mStored->mMessages[control];
    if (message.mLastValue == value)
        return;
    message.mLastValue = value;
    const UBYTE length = std::min(message.mLength, kMaximumMessageLength);
    if (length == 0)
        return;
    PrepareOwnParameterMessage(P_MIDI_OUT, length);
    for (UBYTE index = 0; index < length; ++index)
        mMessage.SetDataBufferUBYTE(message.mBytes[index] == kVariableByte ? value : message.mBytes[index], index);
    InformOtherObjects(mMessage);
}

void cStripMIDIController::InformByte(UWORD parameter, UBYTE value)
{
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cStripMIDIController::InformWord(UWORD parameter, UWORD value)
{
    PrepareOwnParameterMessage(parameter, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cStripMIDIController::InformMessage(eControl control)
{
    const sCustomMIDIMessage& stored = mStored->mMessages[control];
    const UBYTE length = StoredLength(stored.mLength);
    PrepareOwnParameterMessage(UWORD(P_MESSAGE + control), UWORD(1 + length));
    mMessage.SetDataBufferUBYTE(length, 0);
    mMessage.SetDataBufferBytes(stored.mBytes, length, 1);
    InformOtherObjects(mMessage);
}

void cStripMIDIController::ShowValue(cChannelListener* source, UWORD value)
{
    std::snprintf(mValueText, sizeof(mValueText), "%5d", int(value));
    if (source != nullptr && mBankSwitcherManager != nullptr && mBankSwitcherManager->GetDisplayParameterValues())
        source->SetTextWithTimeout(mValueText, nullptr);
}

// --- Controls moved on the surface ------------------------------------------------------------

void cStripMIDIController::FaderMoved(UWORD raw, cChannelListener* source)
{
    mFaderHoldOff = kFaderHoldOffTicks;
    // The hold-off counts down on the ticks; between moves the controller rests.
    WakeForTicksFromAnyThread();
    SendMIDIMessage(CONTROL_FADER, UBYTE(std::min<UWORD>(raw / 2, kCCMaximum)));
    UpdateListenersFaderRaw(source, raw);
    ShowValue(source, raw / 2);
}

void cStripMIDIController::SurfaceFaderRaw(UWORD position, cChannelListener* source)
{
    FaderMoved(position, source);
    InformWord(P_FADER_RAW, position);
}

void cStripMIDIController::RotaryMoved(UBYTE rotary, UWORD value, cChannelListener* source)
{
    const UBYTE cc = UBYTE(std::min<UWORD>(value, kCCMaximum));
    const eControl control = eControl(CONTROL_GAIN + rotary);
    SendMIDIMessage(control, cc);
    if (RotaryFunctionControl() == control)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, CCValueToSegmentCount(0, kCCMaximum, cc, false));
    if (rotary == 0)
        UpdateListenersGainRotary(source, cc);
    else if (rotary == 1)
        UpdateListenersPanRotary(source, cc);
    else
        UpdateListenersCustomRotaryValue(eCustomRotaryId(rotary - 2), source, cc);
    ShowValue(source, cc);
}

void cStripMIDIController::SurfaceGainRotary(UWORD value, cChannelListener* source)
{
    RotaryMoved(0, value, source);
    InformWord(P_ROTARY, ValueOf(CONTROL_GAIN));
}

void cStripMIDIController::SurfacePanRotary(UWORD value, cChannelListener* source)
{
    RotaryMoved(1, value, source);
    InformWord(P_ROTARY + 1, ValueOf(CONTROL_PAN));
}

void cStripMIDIController::SurfaceCustomRotaryValue(eCustomRotaryId rotary, UWORD value, cChannelListener* source)
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES)
        return;
    RotaryMoved(UBYTE(2 + rotary), value, source);
    InformWord(UWORD(P_ROTARY + 2 + rotary), ValueOf(eControl(CONTROL_CUSTOM_1 + rotary)));
}

void cStripMIDIController::SetKeyState(eKey key, bool on, cChannelListener* source)
{
    mKeyStates[key] = on;
    switch (key) {
    case KEY_MUTE:
        UpdateListenersMute(source, on);
        break;
    case KEY_PAFL:
        UpdateListenersPAFL(source, on);
        break;
    default:
        UpdateListenersMix(source, on);
        break;
    }
}

void cStripMIDIController::KeyPressed(eKey key, bool on, cChannelListener* source)
{
    const eControl control = KeyControl(key);
    if (GetIsLocal(key)) {
        SendMIDIMessage(control, on ? kKeyOn : kKeyOff);
        SetKeyState(key, on, source);
        InformByte(UWORD(P_KEY_STATE + 2 * key), on ? 1 : 0);
        return;
    }
    // The far end owns the state: every press sends, and the state comes back as MIDI.
    mStored->mMessages[control].mLastValue = 0;
    SendMIDIMessage(control, kKeyOn);
    if (source == nullptr)
        return;
    switch (key) {
    case KEY_MUTE:
        source->SetMute(!on);
        break;
    case KEY_PAFL:
        source->SetPAFL(!on);
        break;
    default:
        source->SetMix(!on);
        break;
    }
}

void cStripMIDIController::SurfaceMute(bool on, cChannelListener* source)
{
    InformByte(UWORD(P_KEY_STATE + 2 * KEY_MUTE + 1), on ? 1 : 0);
    KeyPressed(KEY_MUTE, on, source);
}

void cStripMIDIController::SurfacePAFL(bool on, cChannelListener* source)
{
    InformByte(UWORD(P_KEY_STATE + 2 * KEY_PAFL + 1), on ? 1 : 0);
    KeyPressed(KEY_PAFL, on, source);
}

void cStripMIDIController::SurfaceMix(bool on, cChannelListener* source)
{
    InformByte(UWORD(P_KEY_STATE + 2 * KEY_MIX + 1), on ? 1 : 0);
    KeyPressed(KEY_MIX, on, source);
}

void cStripMIDIController::ActionTick()
{
    if (mFaderHoldOff >= 0)
        --mFaderHoldOff;
    else
        RestFromTicks();
}

// --- Matched MIDI -----------------------------------------------------------------------------

void cStripMIDIController::MatchedValue(eControl control, UBYTE value)
{
    switch (control) {
    case CONTROL_FADER:
        // The fader was just moved here: its own echo must not pull it back.
        if (mFaderHoldOff >= 0)
            return;
        mStored->mMessages[control].mLastValue = value;
        UpdateListenersFaderRaw(nullptr, UWORD(2 * value));
        InformWord(P_FADER_RAW, UWORD(2 * value));
        return;
    case CONTROL_GAIN:
    case CONTROL_PAN:
        mStored->mMessages[control].mLastValue = value;
        if (control == CONTROL_GAIN)
            UpdateListenersGainRotary(nullptr, value);
        else
            UpdateListenersPanRotary(nullptr, value);
        InformWord(UWORD(P_ROTARY + control - CONTROL_GAIN), value);
        return;
    case CONTROL_CUSTOM_1:
    case CONTROL_CUSTOM_2:
    case CONTROL_CUSTOM_3:
    case CONTROL_CUSTOM_4:
        mStored->mMessages[control].mLastValue = value;
        UpdateListenersCustomRotaryValue(eCustomRotaryId(control - CONTROL_CUSTOM_1), nullptr, value);
        return;
    default: {
        mStored->mMessages[control].mLastValue = value;
        const eKey key = eKey(control - CONTROL_MUTE);
        if (value >= 1 && value <= 127)
            SetKeyState(key, value >= 64, nullptr);
        if (key == KEY_MUTE)
            InformByte(UWORD(P_KEY_STATE), mKeyStates[KEY_MUTE] ? 1 : 0);
        return;
    }
    }
}

// --- Messages ---------------------------------------------------------------------------------

void cStripMIDIController::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mSceneSafe)
            SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        WriteStatus(mMessage);
        ReplyOK(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        ResetRunTimeValues();
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTrackingChanges && !mChanged) {
            mMessage.SetLength(0);
            ReplyFail(message);
        } else {
            WriteStatus(mMessage);
            ReplyOK(message);
        }
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        mTrackingChanges = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
        mChanged = false;
        return;
    default:
        break;
    }
    if (method < P_MIDI_OUT || !IsOwnParameter(method)) {
        cChannelStripControl::EntrypointMessage(message);
        return;
    }
    if (method == P_MIDI_OUT)
        return;
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "Empty message 0x%X to %s", unsigned(method), GetName());
        return;
    }
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    if (method < P_IS_LOCAL) {
        const eControl control = eControl(method - P_MESSAGE);
        const UBYTE length = StoredLength(byte);
        if (message.GetLength() < 1 + length) {
            DebugErrTrace(TRACE_HERE, "MIDI message of %s shorter than its length", GetName());
            return;
        }
        sCustomMIDIMessage& stored = mStored->mMessages[control];
        stored.mLength = length;
        message.GetDataBufferBytes(stored.mBytes, length, 1);
        mChanged = true;
        InformOtherObjects(message);
        return;
    }
    if (method < P_MATCHED) {
        const eKey key = eKey(method - P_IS_LOCAL);
        mStored->mIsLocal[key] = UBYTEToBool(byte) ? 1 : 0;
        SetKeyState(key, false, nullptr);
        InformOtherObjects(message);
        return;
    }
    if (method < P_FADER_RAW) {
        MatchedValue(eControl(method - P_MATCHED), byte);
        InformOtherObjects(message);
        return;
    }
    if (method < P_KEY_STATE) {
        if (message.GetLength() < 2) {
            DebugErrTrace(TRACE_HERE, "Short value 0x%X to %s", unsigned(method), GetName());
            return;
        }
        const UWORD value = message.GetDataBufferUWORD(0);
        if (method == P_FADER_RAW)
            FaderMoved(value, nullptr);
        else
            RotaryMoved(UBYTE(method - P_ROTARY), value, nullptr);
        InformOtherObjects(message);
        return;
    }
    const eKey key = eKey((method - P_KEY_STATE) / 2);
    if ((method - P_KEY_STATE) % 2 == 0)
        SetKeyState(key, UBYTEToBool(byte), nullptr);
    else
        KeyPressed(key, UBYTEToBool(byte), nullptr);
    InformOtherObjects(message);
}

void cStripMIDIController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    // The key-pressed parameters (each key's state + 1) have no value to give a new link.
    const bool keyPressed = sourceMethod >= P_KEY_STATE && (sourceMethod - P_KEY_STATE) % 2 != 0;
    if (sourceMethod < P_MESSAGE || !IsOwnParameter(sourceMethod) ||
        (sourceMethod >= P_MATCHED && sourceMethod < P_FADER_RAW) || keyPressed) {
        cChannelStripControl::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    if (sourceMethod < P_IS_LOCAL) {
        const sCustomMIDIMessage& stored = mStored->mMessages[sourceMethod - P_MESSAGE];
        const UBYTE length = StoredLength(stored.mLength);
        mMessage.SetLength(UWORD(1 + length));
        mMessage.SetDataBufferUBYTE(length, 0);
        mMessage.SetDataBufferBytes(stored.mBytes, length, 1);
    } else if (sourceMethod < P_MATCHED) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mStored->mIsLocal[sourceMethod - P_IS_LOCAL], 0);
    } else if (sourceMethod < P_KEY_STATE) {
        const UWORD value = sourceMethod == P_FADER_RAW ? UWORD(2 * ValueOf(CONTROL_FADER))
                                                        : ValueOf(eControl(CONTROL_GAIN + sourceMethod - P_ROTARY));
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(value, 0);
    } else {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mKeyStates[(sourceMethod - P_KEY_STATE) / 2] ? 1 : 0, 0);
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

// --- Display ----------------------------------------------------------------------------------

cStripMIDIController::eControl cStripMIDIController::RotaryFunctionControl() const
{
    const eChannelRotaryFunction function = RotaryFunction();
    if (function > ROTARY_FUNCTION_CUSTOM_4)
        return NUMBER_OF_CONTROLS;
    return eControl(CONTROL_GAIN + function);
}

void cStripMIDIController::ShowRotaryFunction()
{
    const eControl control = RotaryFunctionControl();
    if (control == NUMBER_OF_CONTROLS)
        UpdateListenersLowerDisplay(LOWER_DISPLAY_OFF, 0);
    else
        UpdateListenersLowerDisplay(LOWER_DISPLAY_GENERIC, CCValueToSegmentCount(0, kCCMaximum, ValueOf(control), false));
}

void cStripMIDIController::RotaryFunctionChange()
{
    ShowRotaryFunction();
}

const char* cStripMIDIController::GetCurrentTextDisplay()
{
    if (mBankSwitcherManager != nullptr && mBankSwitcherManager->GetStripViewMode() == STRIP_VIEW_LEVEL)
        return mValueText;
    return cChannelStripControl::GetCurrentTextDisplay();
}

void cStripMIDIController::Connect(cChannelListener* listener)
{
    if (listener == nullptr)
        return;
    // Only registered: a MIDI strip's controls carry MIDI values, not a channel's, so the state
    // a channel strip pushes is told here in the MIDI strip's own terms.
    listener->ChannelConnected(this);
    ListenerConnected(listener);
    listener->SetColour(mColour);
    listener->SetRotaryColour(mRotaryColour);
    listener->SetRotaryFunctionName(mRotaryFunctionName);
    listener->SetMute(mKeyStates[KEY_MUTE]);
    listener->SetPAFL(mKeyStates[KEY_PAFL]);
    listener->SetStereo(mStereo);
    SetChannelStripTypeText(listener);
    listener->SetInDCAGroup(mInDCAGroup);
    listener->SetMutedByDCA(mMutedByDCA);
    listener->SetGateActive(mGateEnabled && mGateActive);
    listener->SetGRMeter(mCompEnabled ? mCompGR : SWORD(0));
    listener->SetSafeIcon(mMainSceneSafe && mPreAmpSceneSafe);
    const bool safeAssign = mBankSwitcherManager != nullptr && mBankSwitcherManager->GetSceneSafeAssignMode();
    listener->SetMix(safeAssign ? mSceneSafe : mKeyStates[KEY_MIX]);
    listener->SetMeter(mMeter[0], mMeter[1]);
    listener->SetPeaking(mPeaking);
    mFaderShowsMainLevel = true;
    listener->SetMixChannelIcon(CST_MAIN);
    listener->SetOnIcon(false);
    listener->SetMixAssignMode(SHIFT_MODE_NONE);
    listener->SetFaderRaw(UWORD(2 * ValueOf(CONTROL_FADER)));
    listener->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
    listener->SetGainRotaryRange(0, kCCMaximum);
    listener->SetPanRotaryRange(0, kCCMaximum);
    for (UBYTE rotary = 0; rotary < NUMBER_OF_CUSTOM_ROTARIES; ++rotary)
        listener->SetCustomRotaryRange(eCustomRotaryId(rotary), 0, kCCMaximum, false);
    const eControl control = RotaryFunctionControl();
    if (control == NUMBER_OF_CONTROLS)
        listener->SetLowerDisplay(LOWER_DISPLAY_OFF, 0);
    else
        listener->SetLowerDisplay(LOWER_DISPLAY_GENERIC, CCValueToSegmentCount(0, kCCMaximum, ValueOf(control), false));
    listener->SetGainRotary(ValueOf(CONTROL_GAIN));
    listener->SetPanRotary(ValueOf(CONTROL_PAN));
    for (UBYTE rotary = 0; rotary < NUMBER_OF_CUSTOM_ROTARIES; ++rotary)
        listener->SetCustomRotaryValue(eCustomRotaryId(rotary), ValueOf(eControl(CONTROL_CUSTOM_1 + rotary)));
    listener->SetPreIcon(false);
    listener->SetPrePostMode(SHIFT_MODE_NONE);
    listener->SetText(GetCurrentTextDisplay());
}

// --- Scenes and copy and paste ------------------------------------------------------------------

int cStripMIDIController::WriteStatus(cKVNetMessage& message) const
{
    int length = 1 + NUMBER_OF_KEYS;
    for (const sCustomMIDIMessage& stored : mStored->mMessages)
        length += 1 + StoredLength(stored.mLength);
    message.SetLength(UWORD(length));
    int offset = 0;
    message.SetDataBufferUBYTE(kVersion, offset++);
    for (const sCustomMIDIMessage& stored : mStored->mMessages) {
        const UBYTE storedLength = StoredLength(stored.mLength);
        message.SetDataBufferUBYTE(storedLength, offset++);
        message.SetDataBufferBytes(stored.mBytes, storedLength, offset);
        offset += storedLength;
    }
    for (UBYTE flag : mStored->mIsLocal)
        message.SetDataBufferUBYTE(flag != 0 ? 1 : 0, offset++);
    return length;
}

void cStripMIDIController::SetStatus(const cKVNetMessage& message)
{
    const UBYTE* bytes = message.GetDataBufferPointer();
    const int length = message.GetLength();
    if (bytes == nullptr || length < 1 || bytes[0] != kVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatch version numbers");
        return;
    }
    // The whole record is checked before anything of it is taken.
    sCustomMIDIMessage messages[NUMBER_OF_CONTROLS] = {};
    int offset = 1;
    for (sCustomMIDIMessage& read : messages) {
        if (offset >= length) {
            DebugErrTrace(TRACE_HERE, "MIDI strip record of %d bytes is too short", length);
            return;
        }
        read.mLength = StoredLength(bytes[offset++]);
        if (offset + read.mLength > length) {
            DebugErrTrace(TRACE_HERE, "MIDI strip record of %d bytes is too short", length);
            return;
        }
        std::memcpy(read.mBytes, bytes + offset, read.mLength);
        offset += read.mLength;
    }
    if (offset + NUMBER_OF_KEYS > length) {
        DebugErrTrace(TRACE_HERE, "MIDI strip record of %d bytes is too short", length);
        return;
    }
    for (UBYTE control = 0; control < NUMBER_OF_CONTROLS; ++control) {
        sCustomMIDIMessage& stored = mStored->mMessages[control];
        const sCustomMIDIMessage& read = messages[control];
        if (stored.mLength == read.mLength && std::memcmp(stored.mBytes, read.mBytes, read.mLength) == 0)
            continue;
        stored.mLength = read.mLength;
        std::memcpy(stored.mBytes, read.mBytes, sizeof(stored.mBytes));
        InformMessage(eControl(control));
    }
    for (UBYTE key = 0; key < NUMBER_OF_KEYS; ++key) {
        mStored->mIsLocal[key] = bytes[offset++] != 0 ? 1 : 0;
        InformByte(UWORD(P_IS_LOCAL + key), mStored->mIsLocal[key]);
    }
    mChanged = true;
}

void cStripMIDIController::ResetRunTimeValues()
{
    for (UBYTE key = 0; key < NUMBER_OF_KEYS; ++key) {
        const eControl control = KeyControl(eKey(key));
        mStored->mMessages[control].mLastValue = 0;
        SendMIDIMessage(control, kKeyOff);
        SetKeyState(eKey(key), false, nullptr);
        InformByte(UWORD(P_KEY_STATE + 2 * key), 0);
    }
    SendMIDIMessage(CONTROL_FADER, 0);
    UpdateListenersFaderRaw(nullptr, 0);
    InformWord(P_FADER_RAW, 0);
    for (UBYTE rotary = 0; rotary < kNumberOfRotaries; ++rotary) {
        SendMIDIMessage(eControl(CONTROL_GAIN + rotary), 0);
        if (rotary == 0)
            UpdateListenersGainRotary(nullptr, 0);
        else if (rotary == 1)
            UpdateListenersPanRotary(nullptr, 0);
        else
            UpdateListenersCustomRotaryValue(eCustomRotaryId(rotary - 2), nullptr, 0);
        InformWord(UWORD(P_ROTARY + rotary), 0);
    }
    ShowRotaryFunction();
}
