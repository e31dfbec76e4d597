// The bank switcher manager's settings: their storage, their parameters, the scene record and
// what a newly linked object is sent.

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/BankSwitching/BankSwitchingConstants.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels.h"

#include <cstring>

namespace {

using BankSwitching::kLastStripType;

constexpr size_t kCustomRotaryRecordSize = 16;
constexpr UBYTE kLastCustomRotaryMode = CUSTOM_ROTARY_MODE_AMM_PRIORITY;
constexpr UBYTE kLastViewMode = STRIP_VIEW_NUMBER;
constexpr UBYTE kLastRotaryFunction = ROTARY_FUNCTION_SENDS;
constexpr UBYTE kLastColour = RGB_LED_WHITE;

// The record's length by version 1 to 3.
constexpr UWORD kRecordLengths[4] = {0, 27, 33, 34};

template <typename T>
cStoredValue<T> Allocate(cNonVolatileStorageManager& storage)
{
    return cStoredValue<T>(storage.AllocateBBSRAM(sizeof(T)));
}

bool IsColourMode(eCustomRotaryMode mode)
{
    return mode == CUSTOM_ROTARY_MODE_DIRECT_OUT || mode == CUSTOM_ROTARY_MODE_HPF_FREQUENCY ||
           mode == CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD || mode == CUSTOM_ROTARY_MODE_AMM_PRIORITY;
}

} // namespace

void cBankSwitcherManager::AllocateSettings(cNonVolatileStorageManager& storage)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mLinkPAFLToSel = Allocate<UBYTE>(storage);
    mLinkInputPAFLToMix = Allocate<UBYTE>(storage);
    mLinkMixPAFLToMix = Allocate<UBYTE>(storage);
    mPassThroughFlag = Allocate<UBYTE>(storage);
    mShowPeakBand = Allocate<UBYTE>(storage);
    mCustomRotaries = storage.AllocateBBSRAM(NUMBER_OF_CUSTOM_ROTARIES * kCustomRotaryRecordSize);
    mDisplayParameterValues = Allocate<UBYTE>(storage);
    mRotaryFunction = Allocate<ULONG>(storage);
    UBYTE* layerLinks = storage.AllocateBBSRAM(NUMBER_OF_BANKS);
    for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b)
        mLayerLinks[b] = cStoredValue<UBYTE>(layerLinks + b);
    mNoSendsOnFaders = Allocate<UBYTE>(storage);
    mStripViewMode = Allocate<ULONG>(storage);
    mPAFLNumber = Allocate<UBYTE>(storage);
    mSelectedStripPosition.mIndex = Allocate<UBYTE>(storage);
    mSelectedStripPosition.mBank = Allocate<ULONG>(storage);
    mSpillSettings.mSpillModeActive = Allocate<UBYTE>(storage);
    mSpillSettings.mSpillOrder = Allocate<ULONG>(storage);
    mSpillSettings.mSpillLayout = Allocate<ULONG>(storage);
    UBYTE* spillBanks = storage.AllocateBBSRAM(NUMBER_OF_BANKS);
    for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b)
        mSpillSettings.mSpillBanks[b] = cStoredValue<UBYTE>(spillBanks + b);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, kObjectName)) {
        LoadDefaultSettings();
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
}

void cBankSwitcherManager::LoadDefaultSettings()
{
    mLinkPAFLToSel.Set(0);
    mLinkInputPAFLToMix.Set(0);
    mLinkMixPAFLToMix.Set(0);
    mPassThroughFlag.Set(0);
    mShowPeakBand.Set(1);
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r)
        SetCustomRotary(r, sCustomRotary{CUSTOM_ROTARY_MODE_UNUSED, sChannelStripKey(), RGB_LED_OFF});
    mDisplayParameterValues.Set(1);
    mRotaryFunction.Set(ROTARY_FUNCTION_GAIN);
    for (cStoredValue<UBYTE>& link : mLayerLinks)
        link.Set(0);
    mNoSendsOnFaders.Set(0);
    mStripViewMode.Set(STRIP_VIEW_NAME);
    mPAFLNumber.Set(0);
    mSelectedStripPosition.mIndex.Set(0);
    mSelectedStripPosition.mBank.Set(BANK_LEFT);
    mSpillSettings.mSpillModeActive.Set(0);
    mSpillSettings.mSpillOrder.Set(SPILL_ORDER_NUMERICAL);
    mSpillSettings.mSpillLayout.Set(SPILL_LAYOUT_AUTO);
    mSpillSettings.mSpillBanks[BANK_LEFT].Set(1);
    mSpillSettings.mSpillBanks[BANK_MIDDLE].Set(1);
    mSpillSettings.mSpillBanks[BANK_RIGHT].Set(0);
}

// --- Custom rotaries -------------------------------------------------------------------------

cBankSwitcherManager::sCustomRotary cBankSwitcherManager::GetCustomRotary(UBYTE rotary) const
{
    const UBYTE* record = mCustomRotaries + rotary * kCustomRotaryRecordSize;
    ULONG mode = 0;
    ULONG type = 0;
    ULONG colour = 0;
    std::memcpy(&mode, record, 4);
    std::memcpy(&type, record + 4, 4);
    std::memcpy(&colour, record + 12, 4);
    sCustomRotary value;
    // A damaged block may hold anything; what cannot be shown reads as unused.
    value.mMode = mode <= kLastCustomRotaryMode ? eCustomRotaryMode(mode) : CUSTOM_ROTARY_MODE_UNUSED;
    value.mKey.mChannelStripType = type <= kLastStripType ? eChannelStripType(type) : CST_NONE;
    value.mKey.mChannelStripTypeNumber = record[8];
    value.mColour = colour <= kLastColour ? eRGBLEDColours(colour) : RGB_LED_OFF;
    return value;
}

void cBankSwitcherManager::SetCustomRotary(UBYTE rotary, const sCustomRotary& value)
{
    UBYTE* record = mCustomRotaries + rotary * kCustomRotaryRecordSize;
    const ULONG mode = value.mMode;
    const ULONG type = value.mKey.mChannelStripType;
    const ULONG colour = value.mColour;
    std::memset(record, 0, kCustomRotaryRecordSize);
    std::memcpy(record, &mode, 4);
    std::memcpy(record + 4, &type, 4);
    record[8] = value.mKey.mChannelStripTypeNumber;
    std::memcpy(record + 12, &colour, 4);
}

eCustomRotaryMode cBankSwitcherManager::GetCustomRotaryMode(eCustomRotaryId rotary) const
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES) {
        DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary ID %d", int(rotary));
        return CUSTOM_ROTARY_MODE_UNUSED;
    }
    return GetCustomRotary(UBYTE(rotary)).mMode;
}

sChannelStripKey cBankSwitcherManager::GetCustomRotaryChannelStripKey(eCustomRotaryId rotary) const
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES) {
        DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary ID %d", int(rotary));
        return sChannelStripKey();
    }
    return GetCustomRotary(UBYTE(rotary)).mKey;
}

eRGBLEDColours cBankSwitcherManager::GetCustomRotaryColour(eCustomRotaryId rotary) const
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES) {
        DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary ID %d", int(rotary));
        return RGB_LED_OFF;
    }
    return GetCustomRotary(UBYTE(rotary)).mColour;
}

bool cBankSwitcherManager::IsCustomRotarySelected(eCustomRotaryId rotary) const
{
    return rotary < NUMBER_OF_CUSTOM_ROTARIES && GetRotaryFunction() == GetRotaryFunctionFromCustomID(rotary);
}

eChannelRotaryFunction cBankSwitcherManager::GetRotaryFunctionFromCustomID(eCustomRotaryId rotary)
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES) {
        DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary ID: %d", int(rotary));
        return ROTARY_FUNCTION_CUSTOM_1;
    }
    return eChannelRotaryFunction(ROTARY_FUNCTION_CUSTOM_1 + rotary);
}

eCustomRotaryId cBankSwitcherManager::GetCustomIDFromRotaryFunction(eChannelRotaryFunction function)
{
    if (function < ROTARY_FUNCTION_CUSTOM_1 || function > ROTARY_FUNCTION_CUSTOM_4) {
        DebugErrTrace(TRACE_HERE, "Not a Custom Rotary Function: %d", int(function));
        return CUSTOM_ROTARY_1;
    }
    return eCustomRotaryId(function - ROTARY_FUNCTION_CUSTOM_1);
}

void cBankSwitcherManager::SendCustomRotaryModeMessage(cKVNetMessage& message, eCustomRotaryId rotary) const
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES) {
        DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary ID %d", int(rotary));
        return;
    }
    const sCustomRotary value = GetCustomRotary(UBYTE(rotary));
    message.SetLength(4);
    message.SetDataBufferUBYTE(UBYTE(value.mMode), 0);
    message.SetDataBufferUBYTE(UBYTE(value.mKey.mChannelStripType), 1);
    message.SetDataBufferUBYTE(value.mKey.mChannelStripTypeNumber, 2);
    message.SetDataBufferUBYTE(UBYTE(value.mColour), 3);
    SyscallSendMessage(message);
}

void cBankSwitcherManager::NewCustomRotaryModeMessage(const cKVNetMessage& message, eCustomRotaryId rotary)
{
    if (rotary >= NUMBER_OF_CUSTOM_ROTARIES) {
        DebugErrTrace(TRACE_HERE, "Unknown Custom Rotary ID %d", int(rotary));
        return;
    }
    const UBYTE mode = message.GetDataBufferUBYTE(0);
    const UBYTE type = message.GetDataBufferUBYTE(1);
    const UBYTE colour = message.GetDataBufferUBYTE(3);
    if (mode > kLastCustomRotaryMode || type > kLastStripType || colour > kLastColour) {
        DebugErrTrace(TRACE_HERE, "Custom rotary %d refused: mode %d, type %d, colour %d", int(rotary), int(mode),
                      int(type), int(colour));
        return;
    }
    sCustomRotary value;
    value.mMode = eCustomRotaryMode(mode);
    value.mKey.mChannelStripType = eChannelStripType(type);
    value.mKey.mChannelStripTypeNumber = message.GetDataBufferUBYTE(2);
    value.mColour = eRGBLEDColours(colour);
    SetCustomRotary(UBYTE(rotary), value);
    mSurfaceChannels->NewRotaryMode(rotary);
}

// --- Messages --------------------------------------------------------------------------------

void cBankSwitcherManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == M_ALL_SET_CURRENT_STORE) {
        SetStatus(message);
        return;
    }
    if (message.mMethod == M_ALL_GET_CURRENT_STORE) {
        GetStatus(message);
        return;
    }
    if (!IsOwnParameter(message.mMethod) || !HandleSetting(message))
        cNetObject::EntrypointMessage(message);
}

void cBankSwitcherManager::SetFlag(cStoredValue<UBYTE>& setting, bool on, UWORD parameter)
{
    setting.Set(BoolToUBYTE(on));
    SendByte(parameter, BoolToUBYTE(on));
}

void cBankSwitcherManager::SetPAFLLink(UWORD parameter, bool on)
{
    if (parameter == P_LINK_PAFL_TO_SEL)
        LinkPAFLToSel(on);
    else if (parameter == P_LINK_INPUT_PAFL_TO_MIX)
        LinkInputPAFLToMix(on);
    else
        LinkMixPAFLToMix(on);
}

bool cBankSwitcherManager::HandleSetting(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    UWORD length = 1;
    if (method == P_SELECTED_CHANNEL || method == P_SPILL_CHANNEL)
        length = 2;
    else if (method == P_SELECTED_MIX || method == P_LAYER_LINKS)
        length = 3;
    else if (method >= P_CUSTOM_ROTARY && method < P_CUSTOM_ROTARY + NUMBER_OF_CUSTOM_ROTARIES)
        length = 4;
    else if (method == P_RESET_FREEZE_IN_LAYERS || method == P_IGNORED || method == P_STRIP_SELECTED ||
             method == P_HEADPHONE_SOURCE || method >= P_SHOW_NOTIFICATION)
        length = 0;
    if (length != 0 && !CheckParameterPayloadLength(*this, message, length))
        return true;
    const UBYTE byte = length != 0 ? message.GetDataBufferUBYTE(0) : UBYTE(0);
    switch (method) {
    case P_PASS_THROUGH:
        InformOtherObjects(message);
        return true;
    case P_LINK_PAFL_TO_SEL:
    case P_LINK_INPUT_PAFL_TO_MIX:
    case P_LINK_MIX_PAFL_TO_MIX:
        SetPAFLLink(method, UBYTEToBool(byte));
        InformOtherObjects(message);
        return true;
    case P_GEQ_FADER_FLIP:
        if (byte != 0) {
            FlipFaderGEQ();
            InformOtherObjects(message);
        }
        return true;
    case P_SELECTED_CHANNEL: {
        const UBYTE type = byte;
        cChannelStripControl* strip =
            type <= kLastStripType ? mSurfaceChannels->GetChannel(eChannelStripType(type), message.GetDataBufferUBYTE(1))
                                   : nullptr;
        SelectChannel(strip);
        return true;
    }
    case P_SELECTED_MIX:
        if (byte > kLastStripType) {
            DebugErrTrace(TRACE_HERE, "Mix of type %d refused", int(byte));
            return true;
        }
        SelectMixChannel(eChannelStripType(byte), message.GetDataBufferUBYTE(1), message.GetDataBufferUBYTE(2),
                         eBank(3), 0, 0);
        return true;
    case P_RESET_FREEZE_IN_LAYERS:
        ResetFreezeInLayers();
        return true;
    case P_SHOW_PEAK_BAND:
        mShowPeakBand.Set(BoolToUBYTE(UBYTEToBool(byte)));
        InformOtherObjects(message);
        return true;
    case P_STRIP_VIEW_MODE:
        if (byte > kLastViewMode) {
            DebugErrTrace(TRACE_HERE, "Strip view mode %d refused", int(byte));
            return true;
        }
        mStripViewMode.Set(byte);
        ViewChanged();
        return true;
    case P_IGNORED:
        return true;
    case P_ROTARY_FUNCTION:
        if (byte > kLastRotaryFunction) {
            DebugErrTrace(TRACE_HERE, "Rotary function %d refused", int(byte));
            return true;
        }
        mRotaryFunction.Set(byte);
        mSurfaceChannels->RotaryFunctionChange();
        return true;
    case P_DISPLAY_PARAMETER_VALUES:
        mDisplayParameterValues.Set(BoolToUBYTE(UBYTEToBool(byte)));
        InformOtherObjects(message);
        return true;
    case P_LAYER_LINKS:
        for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b)
            mLayerLinks[b].Set(BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(b))));
        UpdateLinkedLayers();
        InformOtherObjects(message);
        return true;
    case P_NO_SENDS_ON_FADERS:
        mNoSendsOnFaders.Set(BoolToUBYTE(UBYTEToBool(byte)));
        NoSendsOnFadersChanged();
        InformOtherObjects(message);
        return true;
    case P_PAFL_NUMBER:
        SetPAFLNumber(message);
        return true;
    case P_HOME:
        if (byte != 0)
            HomeKeyPresssed();
        return true;
    case P_SPILL_MODE:
        if (mSpillManager->SetSpillModeActive(message))
            InformOtherObjects(message);
        return true;
    case P_SPILL_ORDER:
        if (mSpillManager->SetSpillOrder(message))
            InformOtherObjects(message);
        return true;
    case P_SPILL_LAYOUT:
        if (mSpillManager->SetSpillLayout(message))
            InformOtherObjects(message);
        return true;
    case P_SPILL_BANK:
    case P_SPILL_BANK + 1:
    case P_SPILL_BANK + 2:
        if (mSpillManager->SetSpillBank(message))
            InformOtherObjects(message);
        return true;
    case P_SPILL_CHANNEL:
        DebugErrTrace(TRACE_HERE, "Spill channel should not be set from outside BSM");
        return true;
    default:
        break;
    }
    if (method >= P_CUSTOM_ROTARY && method < P_CUSTOM_ROTARY + NUMBER_OF_CUSTOM_ROTARIES) {
        NewCustomRotaryModeMessage(message, eCustomRotaryId(method - P_CUSTOM_ROTARY));
        InformOtherObjects(message);
        return true;
    }
    // What is only sent from here.
    return false;
}

// --- Scene record ----------------------------------------------------------------------------

void cBankSwitcherManager::GetStatus(const cKVNetMessage& request)
{
    const UWORD length = kRecordLengths[kSceneRecordVersion];
    mMessage.SetLength(length);
    int offset = 0;
    const auto put = [this, &offset](UBYTE value) { mMessage.SetDataBufferUBYTE(value, offset++); };
    put(kSceneRecordVersion);
    put(mLinkPAFLToSel.Get());
    put(mLinkInputPAFLToMix.Get());
    put(mLinkMixPAFLToMix.Get());
    put(mShowPeakBand.Get());
    put(mDisplayParameterValues.Get());
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r) {
        const sCustomRotary rotary = GetCustomRotary(r);
        put(UBYTE(rotary.mMode));
        put(UBYTE(rotary.mKey.mChannelStripType));
        put(rotary.mKey.mChannelStripTypeNumber);
        put(UBYTE(rotary.mColour));
    }
    put(UBYTE(mRotaryFunction.Get()));
    put(UBYTE(mStripViewMode.Get()));
    for (const cStoredValue<UBYTE>& link : mLayerLinks)
        put(link.Get());
    put(mNoSendsOnFaders.Get());
    put(mSpillSettings.mSpillModeActive.Get());
    put(UBYTE(mSpillSettings.mSpillOrder.Get()));
    put(UBYTE(mSpillSettings.mSpillLayout.Get()));
    for (const cStoredValue<UBYTE>& bank : mSpillSettings.mSpillBanks)
        put(bank.Get());
    if (offset != length)
        DebugErrTrace(TRACE_HERE, "Length is wrong %d %d", int(length), offset);
    ReplyOK(request);
}

void cBankSwitcherManager::SetStatus(const cKVNetMessage& message)
{
    const UBYTE version = message.GetLength() > 0 ? message.GetDataBufferUBYTE(0) : UBYTE(0);
    if (version < 1 || version > kSceneRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Bank Switcher Manager - Mismatch version numbers");
        return;
    }
    // A record shorter than its version's would set what it lacks to 0: refused whole.
    if (message.GetLength() < kRecordLengths[version]) {
        DebugErrTrace(TRACE_HERE, "Length is wrong %d %d", int(kRecordLengths[version]), int(message.GetLength()));
        return;
    }
    int offset = 1;
    const auto take = [&message, &offset]() { return message.GetDataBufferUBYTE(offset++); };
    const UWORD paflLinks[] = {P_LINK_PAFL_TO_SEL, P_LINK_INPUT_PAFL_TO_MIX, P_LINK_MIX_PAFL_TO_MIX};
    cStoredValue<UBYTE>* paflSettings[] = {&mLinkPAFLToSel, &mLinkInputPAFLToMix, &mLinkMixPAFLToMix};
    for (int n = 0; n < 3; ++n) {
        const bool on = take() != 0;
        if (on != (paflSettings[n]->Get() != 0)) {
            SetPAFLLink(paflLinks[n], on);
            SendByte(paflLinks[n], BoolToUBYTE(on));
        }
    }
    const bool peakBand = take() != 0;
    if (peakBand != GetShowPeakBand())
        SetFlag(mShowPeakBand, peakBand, P_SHOW_PEAK_BAND);
    const bool values = take() != 0;
    if (values != GetDisplayParameterValues())
        SetFlag(mDisplayParameterValues, values, P_DISPLAY_PARAMETER_VALUES);
    for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r) {
        const UBYTE mode = take();
        const UBYTE type = take();
        const UBYTE number = take();
        const UBYTE colour = take();
        if (mode > kLastCustomRotaryMode || type > kLastStripType || colour > kLastColour) {
            DebugErrTrace(TRACE_HERE, "Custom rotary %d of the record refused", int(r));
            continue;
        }
        const sCustomRotary old = GetCustomRotary(r);
        sCustomRotary value;
        value.mMode = eCustomRotaryMode(mode);
        value.mKey.mChannelStripType = eChannelStripType(type);
        value.mKey.mChannelStripTypeNumber = number;
        value.mColour = eRGBLEDColours(colour);
        const bool changed = value.mMode != old.mMode || (IsColourMode(value.mMode) && value.mColour != old.mColour) ||
                             (value.mMode == CUSTOM_ROTARY_MODE_SEND_LEVEL && value.mKey != old.mKey);
        if (!changed)
            continue;
        SetCustomRotary(r, value);
        mSurfaceChannels->NewRotaryMode(eCustomRotaryId(r));
        PrepareOwnParameterMessage(UWORD(P_CUSTOM_ROTARY + r), 4);
        mMessage.SetDataBufferUBYTE(mode, 0);
        mMessage.SetDataBufferUBYTE(type, 1);
        mMessage.SetDataBufferUBYTE(number, 2);
        mMessage.SetDataBufferUBYTE(colour, 3);
        InformOtherObjects(mMessage);
    }
    const UBYTE function = take();
    if (function > kLastRotaryFunction) {
        DebugErrTrace(TRACE_HERE, "Rotary function %d of the record refused", int(function));
    } else if (function != mRotaryFunction.Get()) {
        mRotaryFunction.Set(function);
        SendByte(P_ROTARY_FUNCTION, function);
    }
    if (version == 3) {
        const UBYTE view = take();
        if (view > kLastViewMode) {
            DebugErrTrace(TRACE_HERE, "Strip view mode %d of the record refused", int(view));
        } else if (view != mStripViewMode.Get()) {
            mStripViewMode.Set(view);
            SendByte(P_STRIP_VIEW_MODE, view);
            ViewChanged();
        }
    }
    for (cStoredValue<UBYTE>& link : mLayerLinks)
        link.Set(BoolToUBYTE(take() != 0));
    UpdateLinkedLayers();
    SendBytes(P_LAYER_LINKS, {mLayerLinks[0].Get(), mLayerLinks[1].Get(), mLayerLinks[2].Get()});
    const bool noSends = take() != 0;
    if (noSends != GetNoSendsOnFaders())
        SetFlag(mNoSendsOnFaders, noSends, P_NO_SENDS_ON_FADERS);
    if (version >= 2) {
        const bool spillMode = take() != 0;
        if (spillMode != IsSpillModeActive())
            SetFlag(mSpillSettings.mSpillModeActive, spillMode, P_SPILL_MODE);
        const UBYTE order = take();
        if (order > SPILL_ORDER_STRIP) {
            DebugErrTrace(TRACE_HERE, "Unknown spill order");
        } else if (order != mSpillSettings.mSpillOrder.Get()) {
            mSpillSettings.mSpillOrder.Set(order);
            SendByte(P_SPILL_ORDER, order);
        }
        const UBYTE layout = take();
        if (layout > SPILL_LAYOUT_MANUAL) {
            DebugErrTrace(TRACE_HERE, "Unknown spill layout");
        } else if (layout != mSpillSettings.mSpillLayout.Get()) {
            mSpillSettings.mSpillLayout.Set(layout);
            SendByte(P_SPILL_LAYOUT, layout);
        }
        for (UBYTE b = 0; b < NUMBER_OF_BANKS; ++b) {
            const bool on = take() != 0;
            if (on != (mSpillSettings.mSpillBanks[b].Get() != 0))
                SetFlag(mSpillSettings.mSpillBanks[b], on, UWORD(P_SPILL_BANK + b));
        }
    }
    if (offset != message.GetLength())
        DebugErrTrace(TRACE_HERE, "Length is wrong %d %d", offset, int(message.GetLength()));
}

// --- Late links ------------------------------------------------------------------------------

void cBankSwitcherManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    AddressMessageTo(connectionId, handle, destinationMethod);
    const auto send = [this](std::initializer_list<UBYTE> bytes) {
        mMessage.SetLength(UWORD(bytes.size()));
        int offset = 0;
        for (UBYTE byte : bytes)
            mMessage.SetDataBufferUBYTE(byte, offset++);
        SyscallSendMessage(mMessage);
    };
    switch (sourceMethod) {
    case P_PASS_THROUGH:
        send({mPassThroughFlag.Get()});
        return;
    case P_LINK_PAFL_TO_SEL:
        send({mLinkPAFLToSel.Get()});
        return;
    case P_LINK_INPUT_PAFL_TO_MIX:
        send({mLinkInputPAFLToMix.Get()});
        return;
    case P_LINK_MIX_PAFL_TO_MIX:
        send({mLinkMixPAFLToMix.Get()});
        return;
    case P_SELECTED_CHANNEL:
        if (mSelectedChannel != nullptr)
            send({UBYTE(mSelectedChannel->GetType()), mSelectedChannel->GetNumber(),
                  mSelectedChannel->GetRackChannel2()});
        return;
    case P_SELECTED_MIX:
        send({UBYTE(mSelectedMix.mType), mSelectedMix.mNumber, mSelectedMix.mIndex});
        return;
    case P_SHOW_PEAK_BAND:
        send({mShowPeakBand.Get()});
        return;
    case P_STRIP_VIEW_MODE:
        send({UBYTE(mStripViewMode.Get())});
        return;
    case P_ROTARY_FUNCTION:
        send({UBYTE(mRotaryFunction.Get())});
        return;
    case P_DISPLAY_PARAMETER_VALUES:
        send({mDisplayParameterValues.Get()});
        return;
    case P_LAYER_LINKS:
        send({mLayerLinks[0].Get(), mLayerLinks[1].Get(), mLayerLinks[2].Get()});
        return;
    case P_NO_SENDS_ON_FADERS:
        send({mNoSendsOnFaders.Get()});
        return;
    case P_STRIP_SELECTED:
        send({mSelectedStripPosition.mIndex.Get(), UBYTE(mSelectedStripPosition.mBank.Get()), mSelectedLayer});
        return;
    case P_PAFL_NUMBER:
        send({mPAFLNumber.Get()});
        return;
    case P_HEADPHONE_SOURCE:
        send({0, mPAFLNumber.Get()});
        return;
    case P_SPILL_MODE:
        send({mSpillSettings.mSpillModeActive.Get()});
        return;
    case P_SPILL_ORDER:
        send({UBYTE(mSpillSettings.mSpillOrder.Get())});
        return;
    case P_SPILL_LAYOUT:
        send({UBYTE(mSpillSettings.mSpillLayout.Get())});
        return;
    case P_SPILL_BANK:
    case P_SPILL_BANK + 1:
    case P_SPILL_BANK + 2:
        send({mSpillSettings.mSpillBanks[sourceMethod - P_SPILL_BANK].Get()});
        return;
    case P_SPILL_CHANNEL:
        mMessage.SetLength(2);
        PackSpillChannelMessage(mMessage);
        SyscallSendMessage(mMessage);
        return;
    default:
        break;
    }
    if (sourceMethod >= P_CUSTOM_ROTARY && sourceMethod < P_CUSTOM_ROTARY + NUMBER_OF_CUSTOM_ROTARIES) {
        SendCustomRotaryModeMessage(mMessage, eCustomRotaryId(sourceMethod - P_CUSTOM_ROTARY));
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
