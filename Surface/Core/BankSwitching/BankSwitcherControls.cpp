// How a bank switcher is joined to the surface's objects, and what it does with each control.

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/FaderLookup.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/BankSwitching/BankSwitchingConstants.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/BankSwitching/SpillManager.h"
#include "Surface/Core/Hardware/SurfaceUserAccess.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/ChannelStripControl.h"

#include <cstdio>

namespace {

using BankSwitching::kMeteringRepeater;

constexpr const char* kSwitchManager = "Surface Switch Manager";
constexpr const char* kRackChannelMapper = "Channel Mapper";
constexpr UWORD kTalkbackReset = 0x10E6;
constexpr UWORD kFXReturnShort = 0x1127;
constexpr UWORD kFXSendShort = 0x1137;
constexpr UWORD kRTABlock = 0x16E6;
constexpr UBYTE kRotaryChildGain = 1;
constexpr UBYTE kRotaryChildPan = 2;
constexpr UBYTE kRotaryChildCustom = 3;
constexpr UBYTE kRotaryChildSends = 7;
constexpr UWORD kSendsRotaryLower = 0x5800;
constexpr UWORD kSendsRotaryUpper = 0x8A00;

std::string Named(const char* format, int number)
{
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

std::string Named(const char* format, int first, int second)
{
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), format, first, second);
    return name;
}

std::string RotaryChild(int surfaceStrip, int child)
{
    return Named((Named("Control Surface Channel Rotary %02d", surfaceStrip) + " - Child %02d").c_str(), child);
}

bool IsOneOf(eChannelStripType type, std::initializer_list<eChannelStripType> types)
{
    for (eChannelStripType one : types) {
        if (type == one)
            return true;
    }
    return false;
}

} // namespace

// A link to an element the surface lacks is said here, once, and not queued: queued, the system
// builder would look the element up again and again before setting the link aside, and every
// link behind it would wait meanwhile.
void cBankSwitcher::LinkSurfaceObject(UWORD ownParameter, const char* object, UWORD objectParameter, bool fromObject,
                                      bool sync, bool bothWays)
{
    if (!mBankSwitcherManager.HasSurfaceElement(object)) {
        DebugErrTrace(TRACE_HERE, "%s - the surface has no \"%s\", not linked", cNetObject::GetName(), object);
        return;
    }
    if (fromObject)
        CreateAssignmentsUtility(object, objectParameter, cNetObject::GetName(), ownParameter, bothWays, 0, sync ? 1 : 0);
    else
        CreateAssignmentsUtility(cNetObject::GetName(), ownParameter, object, objectParameter, bothWays, 0, sync ? 1 : 0);
}

void cBankSwitcher::CreateAssignments()
{
    const int bankNumber = int(mBank) + 1;
    if (mNumberOfStrips != 0) {
        const std::string radio = Named("Control Surface Fader Bank %02d Radio Switch Manager", bankNumber);
        LinkSurfaceObject(P_LAYER, radio.c_str(), PARAMETER_BASE, true, true, true);
        LinkSurfaceObject(P_GEQ_ON_FADERS, radio.c_str(), PARAMETER_BASE + 2, true, true, true);
        LinkSurfaceObject(P_LAYER_KEY_PRESSED, radio.c_str(), PARAMETER_BASE + 3, true, false, true);
        for (UBYTE layer = 0; layer < kMaximumLayers; ++layer) {
            const std::string peak = Named("Control Surface Fader Bank %02d Layer %02d Peak LED", bankNumber, layer + 1);
            LinkSurfaceObject(UWORD(P_LAYER_PEAK + layer), peak.c_str(), PARAMETER_BASE, false, false, false);
        }
    }
    LinkSurfaceObject(P_LEFT_ASSIGN, "Control Surface Left Assign Switch", PARAMETER_BASE, true, true, false);
    LinkSurfaceObject(P_LEFT_PRE_POST, "Control Surface Left Pre Post Switch", PARAMETER_BASE, true, true, false);
    LinkSurfaceObject(P_MIDDLE_ASSIGN, "Control Surface Middle Assign Switch", PARAMETER_BASE, true, true, false);
    LinkSurfaceObject(P_MIDDLE_PRE_POST, "Control Surface Middle Pre Post Switch", PARAMETER_BASE, true, true, false);
    CreateAssignmentsUtility(kSwitchManager, 0x1002, cNetObject::GetName(), P_COPY, false, 0, 1);
    CreateAssignmentsUtility(kSwitchManager, 0x1003, cNetObject::GetName(), P_PASTE, false, 0, 1);
    CreateAssignmentsUtility(kSwitchManager, 0x1004, cNetObject::GetName(), P_RESET, false, 0, 1);
    LinkSurfaceObject(P_TALK_ASSIGN, "Control Surface Talk Assign-Level Switch", PARAMETER_BASE, true, true, false);
    CreateAssignmentsUtility(kSwitchManager, 0x1006, cNetObject::GetName(), P_FREEZE_IN_LAYERS, false, 0, 1);
    CreateAssignmentsUtility(kSwitchManager, 0x1005, cNetObject::GetName(), P_SAFES, false, 0, 1);
    const std::string prefix = mBankSwitcherManager.GetRackPrefix();
    const std::string rackMapper = prefix + kRackChannelMapper;
    CreateAssignmentsUtility(cNetObject::GetName(), P_TALKBACK_RESET, rackMapper.c_str(), kTalkbackReset, false, 0, 0);

    for (UBYTE s = 0; s < mNumberOfStrips; ++s) {
        const int n = mFirstStrip + s + 1;
        const std::string fader = Named("Control Surface Motor Fader %02d", n);
        const std::string channel = Named("Control Surface Channel %02d", n);
        // The motor faders and rotaries of a bank's strips come with the bank's layout.
        CreateAssignmentsUtility(cNetObject::GetName(), UWORD(P_FADER + s), fader.c_str(), PARAMETER_BASE, true, 0, 1);
        LinkSurfaceObject(UWORD(P_MUTE + s), (channel + " Mute Switch").c_str(), PARAMETER_BASE, false, true, true);
        LinkSurfaceObject(UWORD(P_DCA_MUTE + s), (channel + " DCA Mute LED").c_str(), PARAMETER_BASE, false, true,
                          false);
        const auto rotary = [&](UWORD own, UBYTE child, UWORD childParameter, bool bothWays) {
            CreateAssignmentsUtility(cNetObject::GetName(), own, RotaryChild(n, child).c_str(), childParameter,
                                     bothWays, 0, 1);
        };
        rotary(UWORD(P_GAIN_ROTARY_RANGE + s), kRotaryChildGain, PARAMETER_BASE + 2, false);
        rotary(UWORD(P_GAIN_ROTARY + s), kRotaryChildGain, PARAMETER_BASE, true);
        rotary(UWORD(P_PAN_ROTARY_RANGE + s), kRotaryChildPan, PARAMETER_BASE + 2, false);
        rotary(UWORD(P_PAN_ROTARY + s), kRotaryChildPan, PARAMETER_BASE, true);
        for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r)
            rotary(UWORD(P_CUSTOM_ROTARY_RANGE + kMaximumStrips * r + s), UBYTE(kRotaryChildCustom + r),
                   PARAMETER_BASE + 2, false);
        for (UBYTE r = 0; r < NUMBER_OF_CUSTOM_ROTARIES; ++r)
            rotary(UWORD(P_CUSTOM_ROTARY + kMaximumStrips * r + s), UBYTE(kRotaryChildCustom + r), PARAMETER_BASE,
                   true);
        rotary(UWORD(P_SOR_ROTARY_RANGE + s), kRotaryChildSends, PARAMETER_BASE + 2, false);
        rotary(UWORD(P_SOR_ROTARY + s), kRotaryChildSends, PARAMETER_BASE, true);
        LinkSurfaceObject(UWORD(P_METER + s), Named("Control Surface Channel Meter %02d", n).c_str(),
                          PARAMETER_BASE + 1, false, false, false);
        LinkSurfaceObject(UWORD(P_GATE_ACTIVE + s), (channel + " Gate Active").c_str(), PARAMETER_BASE, false, false,
                          false);
        LinkSurfaceObject(UWORD(P_GR_METER + s), Named("Control Surface GR Meter %02d", n).c_str(), PARAMETER_BASE,
                          false, false, false);
        LinkSurfaceObject(UWORD(P_PAFL + s), (channel + " PAFL Switch").c_str(), PARAMETER_BASE, false, true, true);
        LinkSurfaceObject(UWORD(P_SELECT + s), (channel + " Select Switch").c_str(), PARAMETER_BASE, false, true, true);
        LinkSurfaceObject(UWORD(P_MIX + s), (channel + " Mix Switch").c_str(), PARAMETER_BASE, false, true, true);
        LinkSurfaceObject(UWORD(P_MIX + s), (channel + " Mix Switch LED").c_str(), PARAMETER_BASE, false, true, false);
        LinkSurfaceObject(UWORD(P_MIX_LED + s), (channel + " Mix Switch LED").c_str(), PARAMETER_BASE, false, false,
                          false);
        LinkSurfaceObject(UWORD(P_ROTARY_COLOUR + s), (channel + " Rotary LED").c_str(), PARAMETER_BASE, false, true,
                          false);
    }
    CreateAssignmentsUtility(kMeteringRepeater, kRTABlock, cNetObject::GetName(), P_RTA, false, 0, 0);
    for (UBYTE fx = 0; fx < 16; ++fx) {
        CreateAssignmentsUtility(rackMapper.c_str(), UWORD(kFXReturnShort + fx), cNetObject::GetName(),
                                 UWORD(P_FX_RETURN_SHORT + fx), false, 0, 1);
        CreateAssignmentsUtility(rackMapper.c_str(), UWORD(kFXSendShort + fx), cNetObject::GetName(),
                                 UWORD(P_FX_SEND_SHORT + fx), false, 0, 1);
    }
}

// --- Controls --------------------------------------------------------------------------------

bool cBankSwitcher::HandleControl(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_LEFT_ASSIGN && method <= P_SAFES) {
        if (CheckParameterPayloadLength(*this, message, 1))
            HandleModeKey(method, UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return true;
    }
    struct sBlock
    {
        UWORD mBase;
        UWORD mBlocks;
        UWORD mLength;
    };
    const sBlock blocks[] = {
        {P_FADER, 1, 2},      {P_MUTE, 1, 1},       {P_GAIN_ROTARY, 1, 2},
        {P_PAN_ROTARY, 1, 2}, {P_CUSTOM_ROTARY, NUMBER_OF_CUSTOM_ROTARIES, 2},
        {P_SOR_ROTARY, 1, 2}, {P_PAFL, 1, 1},       {P_SELECT, 1, 1},
        {P_MIX, 1, 1},        {P_PRE_TOGGLE, 1, 1}, {P_ON_TOGGLE, 1, 1},
        {P_SCENE_SAFE, 1, 1},
    };
    for (const sBlock& block : blocks) {
        if (method < block.mBase || method >= block.mBase + block.mBlocks * kMaximumStrips)
            continue;
        const UWORD offset = UWORD(method - block.mBase);
        const UBYTE strip = UBYTE(offset % kMaximumStrips);
        if (strip >= mNumberOfStrips) {
            DebugErrTrace(TRACE_HERE, "%s - strip %d of 0x%X refused: the bank has %d", cNetObject::GetName(),
                          int(strip), unsigned(method), int(mNumberOfStrips));
            return true;
        }
        if (!CheckParameterPayloadLength(*this, message, block.mLength))
            return true;
        cChannelListener& listener = *mChannelListeners[strip];
        const UBYTE byte = message.GetDataBufferUBYTE(0);
        const UWORD word = block.mLength == 2 ? message.GetDataBufferUWORD(0) : UWORD(0);
        switch (block.mBase) {
        case P_FADER:
            SurfaceFader(strip, word);
            break;
        case P_MUTE:
            listener.SurfaceMute(UBYTEToBool(byte));
            break;
        case P_GAIN_ROTARY:
            listener.SurfaceGainRotary(word);
            break;
        case P_PAN_ROTARY:
            listener.SurfacePanRotary(word);
            InformOtherObjects(message);
            break;
        case P_CUSTOM_ROTARY:
            listener.SurfaceCustomRotaryValue(eCustomRotaryId(offset / kMaximumStrips), word);
            break;
        case P_SOR_ROTARY:
            listener.SurfaceSORRotary(word);
            break;
        case P_PAFL:
            SurfacePAFL(strip, UBYTEToBool(byte));
            break;
        case P_SELECT:
            SurfaceSelect(strip, message);
            break;
        case P_MIX:
            SurfaceMix(strip, message);
            break;
        case P_PRE_TOGGLE:
            PrepostSelectButton(strip, byte != 0);
            break;
        case P_ON_TOGGLE:
            MixAssignButton(strip, byte != 0);
            break;
        default:
            listener.SurfaceSceneSafe(UBYTEToBool(byte));
            break;
        }
        return true;
    }
    return false;
}

void cBankSwitcher::PrepostSelectButton(UBYTE strip, bool pressed)
{
    if (pressed && MayChangeRouting())
        mChannelListeners[strip]->TogglePre();
}

void cBankSwitcher::MixAssignButton(UBYTE strip, bool pressed)
{
    if (pressed && MayChangeRouting())
        mChannelListeners[strip]->ToggleOn();
}

bool cBankSwitcher::MayChangeRouting()
{
    if (cSurfaceUserAccess::HasPermission(cSurfaceUserAccess::PERMISSION_CHANNEL_ROUTING))
        return true;
    cSurfaceUserAccess::Refused();
    return false;
}

bool cBankSwitcher::HandleModeKey(UWORD method, bool on)
{
    switch (method) {
    case P_LEFT_ASSIGN:
    case P_MIDDLE_ASSIGN:
        (method == P_LEFT_ASSIGN ? mLeftAssign : mMiddleAssign) = on;
        mAssignMode = mLeftAssign || mMiddleAssign;
        return true;
    case P_LEFT_PRE_POST:
    case P_MIDDLE_PRE_POST: {
        (method == P_LEFT_PRE_POST ? mLeftPrePost : mMiddlePrePost) = on;
        const bool before = mPrePostMode;
        mPrePostMode = mLeftPrePost || mMiddlePrePost;
        if (mPrePostMode != before)
            PrepostButton();
        return true;
    }
    case P_TALK_ASSIGN:
        TalkbackAssign(on);
        return true;
    case P_COPY:
        mCopyMode = on;
        return true;
    case P_PASTE:
        mPasteMode = on;
        return true;
    case P_RESET:
        mResetMode = on;
        return true;
    case P_FREEZE_IN_LAYERS:
        FreezeAssignKey(on);
        return true;
    case P_SAFES:
        SafesKey(on);
        return true;
    default:
        return false;
    }
}

void cBankSwitcher::SurfaceFader(UBYTE strip, UWORD position)
{
    if (position > FADER_LAW_LAST_POSITION) {
        DebugErrTrace(TRACE_HERE, "%s - fader position %d refused", cNetObject::GetName(), int(position));
        return;
    }
    const UWORD old = mFaderPositions[strip];
    mFaderPositions[strip] = position;
    // A band fader follows the hand, reset held or not: the snap is for channel levels.
    if (GEQSurfaceFader(strip, position))
        return;
    if (mResetMode) {
        // Reset held: the fader snaps to 0 dB when pushed up, to off when pulled down.
        const UWORD target = position > old ? FADER_LAW_0DB_POSITION : 0;
        if (position != target) {
            mFaderPositions[strip] = target;
            SendStripWord(P_FADER, strip, target);
            position = target;
        }
    }
    cChannelListener& listener = *mChannelListeners[strip];
    listener.SurfaceFader(GetFaderLawTable()[position]);
    listener.SurfaceFaderRaw(position);
}

bool cBankSwitcher::CheckKeyPermission(UBYTE permission, UWORD method, UBYTE received)
{
    if (cSurfaceUserAccess::HasPermission(permission))
        return true;
    cSurfaceUserAccess::Refused();
    // The key's LED must not stay toggled.
    SendByte(method, received != 0 ? 0 : 1);
    return false;
}

void cBankSwitcher::SendStripKey(UWORD method, const cChannelStripControl* strip)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUBYTE(UBYTE(strip->GetType()), 0);
    mMessage.SetDataBufferUBYTE(strip->GetNumber(), 1);
    InformOtherObjects(mMessage);
}

void cBankSwitcher::SurfaceSelect(UBYTE strip, const cKVNetMessage& message)
{
    const UBYTE received = message.GetDataBufferUBYTE(0);
    if (!CheckKeyPermission(cSurfaceUserAccess::PERMISSION_SEL_KEYS, message.mMethod, received))
        return;
    const bool on = UBYTEToBool(received);
    mSelectLEDs[strip] = on;
    if (GEQSurfaceSelect(strip))
        return;
    cChannelStripControl* shown = mShownStrips[strip];
    if (InCopyPasteResetMode()) {
        if (shown != nullptr && shown->GetType() != CST_NONE && !IsGEQOnFaders())
            SendStripKey(P_COPY_PASTE_SELECT, shown);
        SetSelectButtonState(strip, shown != nullptr && shown == mSelectedStrip && shown->GetType() != CST_NONE);
        return;
    }
    if (shown == nullptr || shown->GetType() == CST_NONE) {
        SetSelectButtonState(strip, false);
        return;
    }
    if (mPrePostMode && on) {
        mChannelListeners[strip]->TogglePre();
        SetSelectButtonState(strip, false);
        return;
    }
    if (on) {
        mBankSwitcherManager.SelectChannel(shown);
        mBankSwitcherManager.StripSelected(strip, mBank, GetCurrentLayer());
    } else {
        mBankSwitcherManager.ClearChannelSelect();
    }
}

void cBankSwitcher::SurfaceMix(UBYTE strip, const cKVNetMessage& message)
{
    const UBYTE received = message.GetDataBufferUBYTE(0);
    if (!CheckKeyPermission(cSurfaceUserAccess::PERMISSION_MIX_KEYS, message.mMethod, received))
        return;
    const bool on = UBYTEToBool(received);
    cChannelStripControl* shown = mShownStrips[strip];
    cChannelListener& listener = *mChannelListeners[strip];
    const bool empty = shown == nullptr || shown->GetType() == CST_NONE;
    if (!mFreezeAssignMode && empty) {
        SendStripFlag(P_MIX, strip, false);
        return;
    }
    if (mAssignMode) {
        listener.ToggleOn();
        SendStripFlag(P_MIX, strip, !on);
        return;
    }
    if (shown != nullptr && InCopyPasteResetMode()) {
        if (!IsGEQOnFaders())
            SendStripKey(P_COPY_PASTE_MIX, shown);
        SendStripFlag(P_MIX, strip, !on);
        return;
    }
    if (mTalkbackAssignMode) {
        listener.SurfaceTalkback(on);
    } else if (mFreezeAssignMode) {
        if (!IsSpillShown())
            SetFreezeStrip(strip, on);
    } else if (mSceneSafeAssignMode) {
        listener.SurfaceSceneSafe(on);
    } else if (shown != nullptr && shown->GetType() == CST_MIDI_STRIP) {
        listener.SurfaceMix(on);
    } else if (on && shown != nullptr) {
        mBankSwitcherManager.SelectMixChannel(shown->GetType(), shown->GetNumber(), shown->GetRackChannel(), mBank,
                                              GetCurrentLayer(), strip);
    } else if (!on) {
        mBankSwitcherManager.SelectDefaultMixChannel();
    }
}

void cBankSwitcher::SurfacePAFL(UBYTE strip, bool flag)
{
    mChannelListeners[strip]->SurfacePAFL(flag);
    cChannelStripControl* shown = mShownStrips[strip];
    if (shown == nullptr)
        return;
    const eChannelStripType type = shown->GetType();
    const bool on = flag && type != CST_NONE;
    if (mPAFLToSel && cSurfaceUserAccess::HasPermission(cSurfaceUserAccess::PERMISSION_SEL_KEYS) &&
        type != CST_MIDI_STRIP && !IsGEQOnFaders()) {
        if (on)
            mBankSwitcherManager.SelectChannel(shown);
        else if (shown == mSelectedStrip)
            mBankSwitcherManager.SelectChannel(UnusedStrip());
    }
    const bool inputSide = IsOneOf(type, {CST_INPUT, CST_MONO_GROUP, CST_STEREO_GROUP, CST_FX_RETURN});
    const bool mixSide = IsOneOf(type, {CST_MONO_AUX, CST_STEREO_AUX, CST_MONO_FX_SEND, CST_STEREO_FX_SEND, CST_MAIN,
                                        CST_MONO_MATRIX, CST_STEREO_MATRIX});
    if (((mInputPAFLToMix && inputSide) || (mMixPAFLToMix && mixSide)) &&
        cSurfaceUserAccess::HasPermission(cSurfaceUserAccess::PERMISSION_MIX_KEYS)) {
        if (on)
            mBankSwitcherManager.SelectMixChannel(type, shown->GetNumber(), shown->GetRackChannel(), mBank,
                                                  GetCurrentLayer(), strip);
        else if (shown->GetMixSelected())
            mBankSwitcherManager.SelectDefaultMixChannel();
    }
}

void cBankSwitcher::TalkbackAssign(bool on)
{
    if (IsGEQOnFaders() || mFreezeAssignMode || mSceneSafeAssignMode)
        return;
    mTalkbackAssignMode = on;
    if (on && mResetMode)
        ResetTalkBackAssign();
    if (mBank == BANK_LEFT)
        mBankSwitcherManager.TalkbackAssignChanged(on);
}

void cBankSwitcher::ResetTalkBackAssign()
{
    if (mBank != BANK_LEFT)
        return;
    PrepareOwnParameterMessage(P_TALKBACK_RESET, 0);
    InformOtherObjects(mMessage);
}

void cBankSwitcher::FreezeAssignKey(bool on)
{
    if (on && (IsGEQOnFaders() || mTalkbackAssignMode || mSceneSafeAssignMode || mCopyMode || mPasteMode))
        return;
    // A release of a press that was refused (or a repeated state) changes nothing: passed on, it
    // would lower the spill's flash inhibit count this bank never raised, and hide another mode's
    // notification.
    if (on == mFreezeAssignMode)
        return;
    mFreezeAssignMode = on;
    mBankSwitcherManager.GetSpillManager().InhibitDCAMixFlash(on);
    FreezeAssignChanged();
}

void cBankSwitcher::SafesKey(bool on)
{
    if (on && (IsGEQOnFaders() || mFreezeAssignMode || mTalkbackAssignMode || mCopyMode || mPasteMode))
        return;
    // As for the freeze key: only a change of mode reaches the flash inhibit count.
    if (on == mSceneSafeAssignMode)
        return;
    mSceneSafeAssignMode = on;
    mBankSwitcherManager.GetSpillManager().InhibitDCAMixFlash(on);
    SceneSafeAssignChanged();
}

void cBankSwitcher::SceneSafeAssignChanged()
{
    if (mBank != BANK_LEFT)
        return;
    mBankSwitcherManager.SceneSafeAssignChanged(mSceneSafeAssignMode);
    if (mSceneSafeAssignMode)
        mBankSwitcherManager.ShowNotificationMessage(cBankSwitcherManager::NOTIFICATION_SCENE_SAFE);
    else
        mBankSwitcherManager.HideNotificationMessage();
}
