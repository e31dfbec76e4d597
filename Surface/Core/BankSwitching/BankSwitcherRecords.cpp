// A bank switcher's messages that are not controls: the store protocol (its scene record), the
// assignment tables and what a newly linked object is sent.

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "Surface/Core/BankSwitching/BankSwitchingConstants.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/ChannelStripControl.h"

#include <algorithm>
#include <cstring>

namespace {

using BankSwitching::kLastStripType;
using BankSwitching::kNumberOfFXUnits;

constexpr UBYTE kRecordHeaderLength = 2;

// A stored type 9 stands for the main of an older surface.
eChannelStripType StoredType(UBYTE type)
{
    return type == CST_UNUSED ? CST_MAIN : eChannelStripType(type);
}

} // namespace

void cBankSwitcher::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallSafe)
            SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    case M_OBJECT_ADD_TO_INFORM_LIST: {
        const UWORD sourceMethod = message.GetLength() >= INFORM_LIST_PAYLOAD_LENGTH ? message.GetDataBufferUWORD(6) : 0;
        const SLONG linksBefore = IsOwnParameter(sourceMethod) ? GetNumberOfInformListItems(sourceMethod) : 0;
        cNetObject::EntrypointMessage(message);
        AnswerNewPeakLink(message, linksBefore);
        return;
    }
    default:
        break;
    }
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HandleControl(message))
        return;
    const UWORD method = message.mMethod;
    if (method == P_ASSIGNMENTS) {
        SetChannelStripSettings(message);
    } else if (method >= P_GEQ_BAND && method < P_GEQ_BAND + cFaderGEQLayout::kNumberOfBands) {
        StageBoxGEQFader(message);
    } else if (method == P_RTA) {
        SetRTAMeters(message);
    } else if (method == P_IGNORED || method == P_GEQ_ON_FADERS || (method >= P_GEQ_BAND && method < P_TALKBACK_RESET) ||
               (method >= P_LAYER_PEAK && method < P_PEAKING)) {
        // Only sent from here.
    } else if (method == P_LAYER) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        const UBYTE layer = message.GetDataBufferUBYTE(0);
        if (layer >= mNumberOfLayers) {
            DebugErrTrace(TRACE_HERE, "%s - layer %d refused", cNetObject::GetName(), int(layer));
            return;
        }
        InformOtherObjects(message);
        if (IsGEQOnFaders()) {
            SetCurrentLayer(layer);
            return;
        }
        if (layer == GetCurrentLayer())
            return;
        (IsSpillShown() ? mSpillLayer : mCurrentLayer) = layer;
        UpdateSurfaceToNewLayer();
        SendLayer();
        mBankSwitcherManager.BankSwitcherLayerChanged(mBank);
    } else if (method == P_LAYER_KEY_PRESSED) {
        InformOtherObjects(message);
    } else if (method >= P_FX_RETURN_SHORT && method < P_FX_SEND_SHORT + kNumberOfFXUnits) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        const bool isShort = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (method < P_FX_SEND_SHORT)
            OnFXShortReturn(UBYTE(method - P_FX_RETURN_SHORT), isShort);
        else
            OnFXShortSend(UBYTE(method - P_FX_SEND_SHORT), isShort);
    } else if (method >= P_FROZEN && method < P_FROZEN + kMaximumStrips) {
        if (CheckParameterPayloadLength(*this, message, 1))
            SetFreezeStrip(UBYTE(method - P_FROZEN), UBYTEToBool(message.GetDataBufferUBYTE(0)));
    } else if (method == P_VISIBLE_ASSIGNMENTS) {
        DebugErrTrace(TRACE_HERE, "Channel Strip Settings with Freeze is read only");
    } else if (method == P_SPILL_SHOWN || method == P_SPILL_CONFIGURATION) {
        DebugErrTrace(TRACE_HERE, "This should not be set externally");
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

// --- Assignment table ------------------------------------------------------------------------

void cBankSwitcher::SetChannelStripSettings(const cKVNetMessage& message)
{
    const size_t pairs = std::min(NumberOfEntries(), size_t(message.GetLength() / 2));
    for (size_t entry = 0; entry < pairs; ++entry) {
        if (message.GetDataBufferUBYTE(int(2 * entry)) > kLastStripType) {
            DebugErrTrace(TRACE_HERE, "%s - assignments naming type %d refused", cNetObject::GetName(),
                          int(message.GetDataBufferUBYTE(int(2 * entry))));
            return;
        }
    }
    for (size_t entry = 0; entry < pairs; ++entry) {
        sStripConfig config;
        config.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(int(2 * entry)));
        config.mChannelStripTypeNumber = message.GetDataBufferUBYTE(int(2 * entry + 1));
        SetAssignment(entry, config);
    }
    mChangedSinceTracking = true;
    ReloadStrips();
    InformOtherObjectsOfVisibleChannelStripSettings();
    InformOtherObjects(message);
}

void cBankSwitcher::RefreshAfterAssignmentChange()
{
    ReloadStrips();
    InformOtherObjectsOfChannelStripSettings();
    InformOtherObjectsOfVisibleChannelStripSettings();
}

// --- Scene record ----------------------------------------------------------------------------

void cBankSwitcher::PackStatus(cKVNetMessage& message) const
{
    message.SetLength(UWORD(NumberOfEntries() * 2 + kRecordHeaderLength));
    message.SetDataBufferUBYTE(kSceneRecordVersion, 0);
    message.SetDataBufferUBYTE(mNumberOfStrips, 1);
    for (size_t entry = 0; entry < NumberOfEntries(); ++entry) {
        const sStripConfig config = GetAssignmentEntry(entry);
        message.SetDataBufferUBYTE(UBYTE(config.mChannelStripType), int(kRecordHeaderLength + 2 * entry));
        message.SetDataBufferUBYTE(config.mChannelStripTypeNumber, int(kRecordHeaderLength + 2 * entry + 1));
    }
}

void cBankSwitcher::GetStatus(const cKVNetMessage& request)
{
    PackStatus(mMessage);
    ReplyOK(request);
}

// A record of a surface with another strip count is laid out again by layer and strip: strips
// beyond this bank are dropped, missing ones left unused. Read entry by entry, its strips would
// land on other layers and positions than the ones they were saved on.
void cBankSwitcher::SetStatus(const cKVNetMessage& message)
{
    if (message.GetLength() < kRecordHeaderLength || message.GetDataBufferUBYTE(0) != kSceneRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Bank switcher versions mismatch");
        return;
    }
    const UBYTE storedStrips = message.GetDataBufferUBYTE(1);
    const size_t storedEntries = size_t(mNumberOfLayers) * storedStrips;
    if (message.GetLength() < kRecordHeaderLength + 2 * storedEntries) {
        DebugErrTrace(TRACE_HERE, "%s - record of %d bytes refused: %d strips need %d", cNetObject::GetName(),
                      int(message.GetLength()), int(storedStrips), int(kRecordHeaderLength + 2 * storedEntries));
        return;
    }
    for (size_t entry = 0; entry < storedEntries; ++entry) {
        if (message.GetDataBufferUBYTE(int(kRecordHeaderLength + 2 * entry)) > kLastStripType) {
            DebugErrTrace(TRACE_HERE, "%s - record naming type %d refused", cNetObject::GetName(),
                          int(message.GetDataBufferUBYTE(int(kRecordHeaderLength + 2 * entry))));
            return;
        }
    }
    bool changed = false;
    for (UBYTE layer = 0; layer < mNumberOfLayers; ++layer) {
        for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip) {
            sStripConfig config;
            if (strip < storedStrips) {
                const int offset = int(kRecordHeaderLength + 2 * (size_t(layer) * storedStrips + strip));
                config.mChannelStripType = StoredType(message.GetDataBufferUBYTE(offset));
                config.mChannelStripTypeNumber = message.GetDataBufferUBYTE(offset + 1);
            }
            const size_t entry = size_t(layer) * mNumberOfStrips + strip;
            if (GetAssignmentEntry(entry) != config) {
                SetAssignment(entry, config);
                changed = true;
            }
        }
    }
    if (changed || storedStrips < mNumberOfStrips)
        RefreshAfterAssignmentChange();
    for (UBYTE strip = 0; strip < mNumberOfStrips; ++strip)
        SendStripFlag(P_FROZEN, strip, false);
    mChangedSinceTracking = true;
}

void cBankSwitcher::SetTrackingChanges(const cKVNetMessage& message)
{
    mTrackingChanges = message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
    mChangedSinceTracking = false;
}

void cBankSwitcher::UpdateCurrentStore(const cKVNetMessage& request)
{
    if (mTrackingChanges && !mChangedSinceTracking) {
        ReplyFail(request);
        return;
    }
    GetStatus(request);
}

// --- Late links ------------------------------------------------------------------------------

void cBankSwitcher::AnswerNewPeakLink(const cKVNetMessage& request, SLONG linksBefore)
{
    if (request.GetLength() < INFORM_LIST_PAYLOAD_LENGTH)
        return;
    const UWORD sourceMethod = request.GetDataBufferUWORD(6);
    // A synchronised link was answered as it was made (UpdateNewObject); a refused one gets nothing.
    if (sourceMethod < P_LAYER_PEAK || sourceMethod >= P_LAYER_PEAK + mNumberOfLayers
        || request.GetDataBufferUBYTE(9) != 0 || GetNumberOfInformListItems(sourceMethod) <= linksBefore)
        return;
    SendLayerPeakTo(request.GetDataBufferUWORD(0), request.GetDataBufferUWORD(2), request.GetDataBufferUWORD(4),
                    UBYTE(sourceMethod - P_LAYER_PEAK));
}

// Before the first tick nothing was sent: that tick sends the flag to every peer, this one too.
void cBankSwitcher::SendLayerPeakTo(UWORD connectionId, UWORD handle, UWORD destinationMethod, UBYTE layer)
{
    if (layer >= mNumberOfLayers || mLayerPeakSent[layer] == kNoPeakSent)
        return;
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mLayerPeakSent[layer], 0);
    SyscallSendMessage(mMessage);
}

void cBankSwitcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod >= P_LAYER_PEAK && sourceMethod < P_LAYER_PEAK + kMaximumLayers) {
        SendLayerPeakTo(connectionId, handle, destinationMethod, UBYTE(sourceMethod - P_LAYER_PEAK));
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    const auto sendByte = [this](UBYTE value) {
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(value, 0);
        SyscallSendMessage(mMessage);
    };
    const auto sendWord = [this](UWORD value) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(value, 0);
        SyscallSendMessage(mMessage);
    };
    const auto sendRange = [this](UWORD lower, UWORD upper, UBYTE levelType) {
        mMessage.SetLength(5);
        mMessage.SetDataBufferUWORD(lower, 0);
        mMessage.SetDataBufferUWORD(upper, 2);
        mMessage.SetDataBufferUBYTE(levelType, 4);
        SyscallSendMessage(mMessage);
    };
    const auto sendText = [this](const char* text) {
        mMessage.SetLength(UWORD(std::strlen(text) + 1));
        mMessage.SetDataBufferString(text, 0);
        SyscallSendMessage(mMessage);
    };
    switch (sourceMethod) {
    case P_ASSIGNMENTS:
        PackAssignments(mMessage);
        SyscallSendMessage(mMessage);
        return;
    case P_VISIBLE_ASSIGNMENTS:
        PackVisibleChannelStripSettingsMessage(mMessage);
        SyscallSendMessage(mMessage);
        return;
    case P_SPILL_CONFIGURATION:
        mMessage.SetLength(UWORD(mSpillConfig.size() * 2));
        for (size_t entry = 0; entry < mSpillConfig.size(); ++entry) {
            mMessage.SetDataBufferUBYTE(UBYTE(mSpillConfig[entry].mChannelStripType), int(2 * entry));
            mMessage.SetDataBufferUBYTE(mSpillConfig[entry].mChannelStripTypeNumber, int(2 * entry + 1));
        }
        SyscallSendMessage(mMessage);
        return;
    case P_LAYER:
        sendByte(GetCurrentLayer());
        return;
    case P_GEQ_ON_FADERS:
        sendByte(BoolToUBYTE(IsGEQOnFaders()));
        return;
    case P_SPILL_SHOWN:
        sendByte(BoolToUBYTE(IsSpillShown()));
        return;
    default:
        break;
    }
    struct sBlock
    {
        UWORD mBase;
        UWORD mCount;
    };
    const sBlock blocks[] = {
        {P_FADER, kMaximumStrips},     {P_MUTE, kMaximumStrips},        {P_PAFL, kMaximumStrips},
        {P_MIX, kMaximumStrips},       {P_DCA_MUTE, kMaximumStrips},    {P_SELECT, kMaximumStrips},
        {P_FROZEN, kMaximumStrips},    {P_GAIN_ROTARY, kMaximumStrips}, {P_PAN_ROTARY, kMaximumStrips},
        {P_SOR_ROTARY, kMaximumStrips}, {P_CUSTOM_ROTARY, 4 * kMaximumStrips},
        {P_GAIN_ROTARY_RANGE, kMaximumStrips}, {P_PAN_ROTARY_RANGE, kMaximumStrips},
        {P_CUSTOM_ROTARY_RANGE, 4 * kMaximumStrips}, {P_SOR_ROTARY_RANGE, kMaximumStrips},
        {P_IN_DCA, kMaximumStrips},    {P_SCENE_SAFE, kMaximumStrips},  {P_TEXT, kMaximumStrips},
        {P_TOP_TEXT, kMaximumStrips},  {P_COLOUR, kMaximumStrips},      {P_ROTARY_COLOUR, kMaximumStrips},
        {P_PEAKING, kMaximumStrips},   {P_LOWER_DISPLAY, kMaximumStrips}, {P_PRE_ICON, kMaximumStrips},
        {P_PRE_POST_MODE, kMaximumStrips}, {P_ON_ICON, kMaximumStrips}, {P_MIX_ASSIGN_MODE, kMaximumStrips},
        {P_ROTARY_TYPE, 12},
    };
    for (const sBlock& block : blocks) {
        if (sourceMethod < block.mBase || sourceMethod >= block.mBase + block.mCount)
            continue;
        const UWORD offset = UWORD(sourceMethod - block.mBase);
        const UBYTE strip = UBYTE(offset % kMaximumStrips);
        const eCustomRotaryId rotary = eCustomRotaryId(offset / kMaximumStrips);
        const cChannelStripControl* shown = strip < mNumberOfStrips ? mShownStrips[strip] : nullptr;
        const cChannelListener* listener = GetListener(strip);
        if (listener == nullptr && block.mBase != P_SOR_ROTARY_RANGE && block.mBase != P_ROTARY_TYPE) {
            DebugErrTrace(TRACE_HERE, "Method undefined at this level - SourceMethod = 0x%X", unsigned(sourceMethod));
            return;
        }
        switch (block.mBase) {
        case P_FADER:
            sendWord(mFaderPositions[strip]);
            return;
        case P_MUTE:
            sendByte(BoolToUBYTE(shown != nullptr && shown->GetMute()));
            return;
        case P_PAFL:
            sendByte(BoolToUBYTE(shown != nullptr && shown->GetPAFL()));
            return;
        case P_MIX:
            sendByte(BoolToUBYTE(shown != nullptr && shown->GetMixSelected()));
            return;
        case P_DCA_MUTE:
            sendByte(BoolToUBYTE(shown != nullptr && shown->GetMutedByDCA()));
            return;
        case P_SELECT:
            sendByte(BoolToUBYTE(mSelectLEDs[strip]));
            return;
        case P_FROZEN:
            sendByte(BoolToUBYTE(IsFrozen(strip)));
            return;
        case P_GAIN_ROTARY:
            sendWord(listener->GetGainRotary());
            return;
        case P_PAN_ROTARY:
            sendWord(listener->GetPanRotary());
            return;
        case P_SOR_ROTARY:
            sendWord(listener->GetSORRotary());
            return;
        case P_CUSTOM_ROTARY:
            sendWord(listener->GetCustomRotaryValue(rotary));
            return;
        case P_GAIN_ROTARY_RANGE:
            sendRange(listener->GetGainRotaryRangeLower(), listener->GetGainRotaryRangeUpper(), 0);
            return;
        case P_PAN_ROTARY_RANGE:
            sendRange(listener->GetPanRotaryRangeLower(), listener->GetPanRotaryRangeUpper(), 0);
            return;
        case P_CUSTOM_ROTARY_RANGE:
            sendRange(listener->GetCustomRotaryRangeLower(rotary), listener->GetCustomRotaryRangeUpper(rotary),
                      BoolToUBYTE(listener->GetCustomRotaryRangeLevelType(rotary)));
            return;
        case P_SOR_ROTARY_RANGE:
            sendRange(0x5800, 0x8A00, 1);
            return;
        case P_IN_DCA:
            sendByte(BoolToUBYTE(listener->GetInDCAGroup()));
            return;
        case P_SCENE_SAFE:
            sendByte(BoolToUBYTE(listener->GetSafe()));
            return;
        case P_TEXT:
            sendText(listener->GetDisplayText());
            return;
        case P_TOP_TEXT:
            sendText(listener->GetTop1Text());
            return;
        case P_COLOUR:
            sendByte(UBYTE(listener->GetColour()));
            return;
        case P_ROTARY_COLOUR:
            sendByte(UBYTE(listener->GetRotaryColour()));
            return;
        case P_PEAKING:
            sendByte(BoolToUBYTE(listener->GetPeaking()));
            return;
        case P_LOWER_DISPLAY:
            sendByte(UBYTE(listener->GetLowerDisplayType()));
            return;
        case P_PRE_ICON:
            sendByte(BoolToUBYTE(listener->GetPreIconShowing()));
            return;
        case P_PRE_POST_MODE:
            sendByte(UBYTE(listener->GetPrePostMode()));
            return;
        case P_ON_ICON:
            sendByte(BoolToUBYTE(listener->GetMixAssignIconShowing()));
            return;
        case P_MIX_ASSIGN_MODE:
            sendByte(UBYTE(listener->GetMixAssignMode()));
            return;
        default: {
            if (mNumberOfStrips > 12)
                DebugErrTrace(TRACE_HERE, "Assumption violated");
            const cChannelStripControl* inEffect = LayerStrip(GetCurrentLayer(), strip);
            sendByte(UBYTE(inEffect != nullptr ? inEffect->GetRotaryType() : ROTARY_TYPE_NONE));
            return;
        }
        }
    }
    DebugErrTrace(TRACE_HERE, "Method undefined at this level - SourceMethod = 0x%X", unsigned(sourceMethod));
}
