// How an east block ties its drivers, watchers, In key and peak LED to the rack, the surface's
// channel selector and the routing, and its drivers to the physical soft rotaries beside the
// screen.

#include "TouchScreen/Forms/East/EastComponentBlock.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVCommon/UserPermissions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateTypeWatcher.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TFTSoftRotaryManager.h"
#include "TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "TouchScreen/Forms/East/EastSpecialBlock.h"
#include "TouchScreen/Forms/East/EastSwitchIntermediate.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr UBYTE kMake = 0;

// The parameters of a rotary's control type on the channel selector and on the rack's gate or
// compressor intermediate; 0 where the type has none.
struct sControlParameters
{
    UWORD mSelector;
    UWORD mIntermediate;
};
const sControlParameters kParameters[] = {
    {0, 0},           {0x1020, 0x1002}, {0x1021, 0x1005}, {0x1024, 0x1003}, {0x1022, 0x1001}, {0x1023, 0x1004},
    {0x104B, 0x1003}, {0x104C, 0x1004}, {0x1052, 0x1002}, {0x1050, 0x1000}, {0x1054, 0x1006}, {0, 0},
    {0, 0},           {0x105C, 0x100E}, {0x105B, 0x100D}, {0x1061, 0x1013}, {0x1062, 0x1014}, {0x105E, 0x1010},
    {0x105F, 0x1011}, {0x1064, 0x1016}, {0x1065, 0x1017},
};
constexpr int kNumberOfParameters = int(sizeof(kParameters) / sizeof(kParameters[0]));
constexpr UWORD kSelectorGainRange = 0x1053;
constexpr UWORD kIntermediateGainRange = 0x1005;

constexpr UWORD kSelectorGateType = 0x101F;
constexpr UWORD kSelectorGateIn = 0x1028;
constexpr UWORD kSelectorCompType = 0x1056;
constexpr UWORD kSelectorCompIn = 0x1055;
constexpr UWORD kGateType = 0x1000;
constexpr UWORD kGateIn = 0x1006;
constexpr UWORD kCompType = 0x1008;
constexpr UWORD kCompIn = 0x1007;
constexpr UWORD kSelectedPeakPoint = 0x1D98;

std::string Selector()
{
    return SurfaceObjectPath(kSelector);
}

bool IsCompressorRow(eSoftRotaryBlockType type)
{
    return type == SRBT_COMP_PART1 || type == SRBT_COMP_PART2;
}

bool IsGateControl(int type)
{
    return type >= cEastComponentBlock::SRCT_GATE_ATTACK && type <= cEastComponentBlock::SRCT_GATE_DEPTH;
}

bool IsCompressorControl(int type)
{
    return (type >= cEastComponentBlock::SRCT_COMP_ATTACK && type <= cEastComponentBlock::SRCT_COMP_GAIN) ||
           (type >= cEastComponentBlock::SRCT_DUCKER_HOLD && type <= cEastComponentBlock::SRCT_PEDALO_RELEASE);
}

// Only inputs and the mixes that have one carry a compressor intermediate.
bool HasCompressorIntermediate(const cChannel* channel)
{
    return channel != nullptr && (channel->GetChannelType() == cChannel::CT_INPUT ||
                                  (channel->GetChannelType() == cChannel::CT_MIX && channel->HasComp()));
}

bool HasGateIntermediate(const cChannel* channel)
{
    return channel != nullptr && channel->GetChannelType() == cChannel::CT_INPUT;
}

bool IsMatrix(eChannelStripType type)
{
    return type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

bool IsGroup(eChannelStripType type)
{
    return type == CST_MONO_GROUP || type == CST_STEREO_GROUP;
}

bool IsFXSend(eChannelStripType type)
{
    return type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND;
}

eChannelStripType StripType(const cChannel* channel)
{
    return channel->GetChannelStripKey().mChannelStripType;
}

cRoutingManager* Routing()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetRoutingManager() : nullptr;
}

// The routing record between a send's two ends, in the order the routing holds them (a matrix, or
// an FX send fed by a group, is the first), with the object it names and its parameters' offset.
struct sRoute
{
    cChannel* mFirst = nullptr;
    cChannel* mSecond = nullptr;
    sRoutingParams mRecord;
    char mObject[sParameterLinkingCommand::kPathSize] = {};
    int mOffset = 0;
};

bool FindRoute(cChannel* control, cChannel* block, sRoute& route)
{
    cRoutingManager* routing = Routing();
    if (control == nullptr || block == nullptr || routing == nullptr || StripType(control) == CST_NONE ||
        StripType(block) == CST_NONE)
        return false;
    route.mFirst = control;
    route.mSecond = block;
    if (IsMatrix(StripType(control)) || (IsGroup(StripType(control)) && IsFXSend(StripType(block))))
        std::swap(route.mFirst, route.mSecond);
    route.mRecord = routing->GetRoutingInfo(route.mFirst, route.mSecond);
    route.mOffset = route.mRecord.GetParamOffset(route.mFirst, route.mSecond, route.mObject);
    return true;
}

void QueueLink(const char* source, UWORD sourceParam, const char* destination, UWORD destParam, bool both,
               UBYTE remove, UBYTE sync)
{
    CreateAssignmentsUtility(source, sourceParam, destination, destParam, both, remove, sync);
}

} // namespace

bool cEastComponentBlock::AttemptToLink(eSoftRotaryControlType type, UBYTE n, UWORD index)
{
    switch (mBlock.Behaviour) {
    case SRBB_CHANNEL_LOCKED:
        return ChannelLockedLink(type, n, index);
    case SRBB_FOLLOW_SEL:
        return FollowSelLink(type, n);
    case SRBB_FOLLOW_MIX:
        return FollowMixLink(type, n);
    }
    DebugErrTrace(TRACE_HERE, "AttemptToLink Unknown behaviour: %d", int(mBlock.Behaviour));
    return false;
}

bool cEastComponentBlock::FollowMixLink(eSoftRotaryControlType type, UBYTE n)
{
    if (type == SRCT_SEND_LEVEL)
        return CreateSendLevelLink(SendChannel(n), mMixChannel, n, kMake);
    DebugErrTrace(TRACE_HERE, "SoftRotaryControlType: %d FollowMixLink is NYI/Invalid", int(type));
    return false;
}

bool cEastComponentBlock::FollowSelLink(eSoftRotaryControlType type, UBYTE n)
{
    if (type == SRCT_SEND_LEVEL)
        return CreateSendLevelLink(SendChannel(n), mSelectedChannel, n, kMake);
    const UWORD parameter = type > SRCT_NONE && type < kNumberOfParameters ? kParameters[type].mSelector : 0;
    if (parameter == 0) {
        DebugErrTrace(TRACE_HERE, "SoftRotaryControlType: %d cant use the channel selector", int(type));
        return false;
    }
    const std::string selector = Selector();
    if (type == SRCT_COMP_GAIN)
        mDrivers[n]->LinkRange(selector.c_str(), kSelectorGainRange, kMake);
    mDrivers[n]->Link(selector.c_str(), parameter, kMake, true);
    return true;
}

bool cEastComponentBlock::ChannelLockedLink(eSoftRotaryControlType type, UBYTE n, UWORD index)
{
    if (type == SRCT_FX_PARAMETER) {
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
        cFXUnit* unit = rack != nullptr ? rack->GetFXUnit(mBlock.FXUnit) : nullptr;
        if (unit == nullptr || mDrivers[n] == nullptr)
            return false;
        char object[sParameterLinkingCommand::kPathSize] = {};
        unit->GetFXCCNameToLinkTo(object, index);
        mDrivers[n]->LinkRange(object, unit->GetFXCCRangeParamToLinkTo(index), kMake);
        mDrivers[n]->Link(object, unit->GetFXCCValueParamToLinkTo(index), kMake, true);
        return true;
    }
    if (type == SRCT_SEND_LEVEL)
        return CreateSendLevelLink(SendChannel(n), LockedChannel(), n, kMake);
    cChannel* channel = LockedChannel();
    if (channel == nullptr || type <= SRCT_NONE || type >= kNumberOfParameters)
        return false;
    const char* intermediate = nullptr;
    if (IsCompressorControl(type) && HasCompressorIntermediate(channel))
        intermediate = channel->GetCompIntermediateName();
    else if (IsGateControl(type) && HasGateIntermediate(channel))
        intermediate = channel->GetGateIntermediateName();
    if (intermediate == nullptr || *intermediate == '\0') {
        DebugErrTrace(TRACE_HERE, "SoftRotaryControlType: %d  for ChannelStripType: %d cant be linked", int(type),
                      int(mBlock.Channel.mChannelStripType));
        return false;
    }
    const UWORD parameter = kParameters[type].mIntermediate;
    if (type == SRCT_COMP_GAIN)
        mDrivers[n]->LinkRange(intermediate, kIntermediateGainRange, kMake);
    mDrivers[n]->Link(intermediate, parameter, kMake, true);
    return true;
}

bool cEastComponentBlock::AttemptToLinkSendPan(eSoftRotaryControlType type, UBYTE n)
{
    if (type != SRCT_SEND_LEVEL)
        return false;
    switch (mBlock.Behaviour) {
    case SRBB_CHANNEL_LOCKED: {
        cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
        return CreateSendPanLink(SendChannel(n), channels != nullptr ? channels->GetChannel(mBlock.Channel) : nullptr,
                                 n, kMake);
    }
    case SRBB_FOLLOW_SEL:
        return CreateSendPanLink(SendChannel(n), mSelectedChannel, n, kMake);
    case SRBB_FOLLOW_MIX:
        return CreateSendPanLink(SendChannel(n), mMixChannel, n, kMake);
    }
    DebugErrTrace(TRACE_HERE, "AttemptToLinkSendPan Unknown behaviour: %d", int(mBlock.Behaviour));
    return false;
}

bool cEastComponentBlock::RemoveRouteLink(cUserControlDriverWrapper* driver, tLinkObject& object, UWORD& parameter,
                                          bool& made, UBYTE remove)
{
    if (!made)
        return false;
    driver->Link(object.data(), parameter, remove, true);
    object.fill('\0');
    parameter = 0;
    made = false;
    return true;
}

void cEastComponentBlock::MakeRouteLink(cUserControlDriverWrapper* driver, tLinkObject& object, UWORD& parameter,
                                        bool& made, const char* source, int sourceParameter)
{
    std::memcpy(object.data(), source, std::min(object.size(), size_t(sParameterLinkingCommand::kPathSize)));
    object.back() = '\0';
    parameter = UWORD(sourceParameter);
    driver->Link(object.data(), parameter, kMake, true);
    made = true;
}

bool cEastComponentBlock::CreateSendLevelLink(cChannel* control, cChannel* block, UBYTE n, UBYTE remove)
{
    if (n >= kRotaries || mDrivers[n] == nullptr)
        return false;
    if (remove != 0)
        return RemoveRouteLink(mDrivers[n], mSendLinkObject[n], mSendLinkParam[n], mSendLinkMade[n], remove);
    sRoute route;
    if (!FindRoute(EastLeftLeg(control), EastLeftLeg(block), route))
        return false;
    const sRoutingParams& record = route.mRecord;
    cChannel* first = route.mFirst;
    cChannel* second = route.mSecond;
    const int offset = route.mOffset;
    if (record.mLevelParam == 0)
        return false;

    int parameter = offset + record.mLevelParam;
    if (StripType(first) == CST_MAIN && !IsMatrix(StripType(second))) {
        const UBYTE main = first->GetChannelStripKey().mChannelStripTypeNumber;
        switch (main) {
        case 0:
        case 1:
            break;
        case 3:
            switch (second->GetChannelType()) {
            case cChannel::CT_INPUT:
                parameter = offset + 0x3400;
                break;
            case cChannel::CT_MIX:
                if (IsFXSend(StripType(second)))
                    return false;
                parameter = offset + 0x2200;
                break;
            case cChannel::CT_FX_RETURN:
                parameter = offset + 0x1900;
                break;
            default:
                return false;
            }
            break;
        case 2:
        case 4:
        case 5:
            return false;
        default:
            DebugErrTrace(TRACE_HERE, "Unhandled Main ChannelStripTypeNumber: %d", int(main));
            return false;
        }
    }
    MakeRouteLink(mDrivers[n], mSendLinkObject[n], mSendLinkParam[n], mSendLinkMade[n], route.mObject, parameter);
    return true;
}

bool cEastComponentBlock::CreateSendPanLink(cChannel* control, cChannel* block, UBYTE n, UBYTE remove)
{
    if (n >= kRotaries || mPanDrivers[n] == nullptr)
        return false;
    if (remove != 0)
        return RemoveRouteLink(mPanDrivers[n], mPanLinkObject[n], mPanLinkParam[n], mPanLinkMade[n], remove);
    // A pan is of the left legs only.
    if (control == nullptr || block == nullptr || !control->IsLeftHand() || !block->IsLeftHand())
        return false;
    sRoute route;
    if (!FindRoute(control, block, route))
        return false;
    const sRoutingParams& record = route.mRecord;
    cChannel* first = route.mFirst;
    cChannel* second = route.mSecond;

    bool stereo = false;
    if (record.mRoutedClass != sRoutingParams::Translate(StripType(second))) {
        stereo = second->IsStereo();
    } else if (StripType(first) != CST_MAIN || IsMatrix(StripType(second))) {
        stereo = first->IsStereo();
    } else {
        const UBYTE main = first->GetChannelStripKey().mChannelStripTypeNumber;
        if (main > 5) {
            DebugErrTrace(TRACE_HERE, "Unhandled Main ChannelStripTypeNumber: %d", int(main));
            return false;
        }
        stereo = main <= 1;
    }
    if (record.mPanParam == 0 || !stereo)
        return false;
    MakeRouteLink(mPanDrivers[n], mPanLinkObject[n], mPanLinkParam[n], mPanLinkMade[n], route.mObject,
                  route.mOffset + record.mPanParam);
    return true;
}

bool cEastComponentBlock::AttemptToLinkCompressorStateWatchers()
{
    switch (mBlock.Behaviour) {
    case SRBB_FOLLOW_SEL: {
        const std::string selector = Selector();
        mCompTypeWatcher->Link(selector.c_str(), kSelectorCompType, kMake, 1);
        mCompInSwitchDriver->Link(selector.c_str(), kSelectorCompIn, kMake, 1);
        return true;
    }
    case SRBB_FOLLOW_MIX:
        return false;
    case SRBB_CHANNEL_LOCKED: {
        cChannel* channel = LockedChannel();
        if (!HasCompressorIntermediate(channel))
            return false;
        const char* intermediate = channel->GetCompIntermediateName();
        mCompTypeWatcher->Link(intermediate, kCompType, kMake, 1);
        mCompInSwitchDriver->Link(intermediate, kCompIn, kMake, 1);
        return true;
    }
    }
    DebugErrTrace(TRACE_HERE, "AttemptToLink Unknown behaviour: %d", int(mBlock.Behaviour));
    return false;
}

bool cEastComponentBlock::AttemptToLinkGateTypeWatcher()
{
    switch (mBlock.Behaviour) {
    case SRBB_FOLLOW_SEL:
        mGateTypeWatcher->Link(Selector().c_str(), kSelectorGateType, kMake, 1);
        return true;
    case SRBB_FOLLOW_MIX:
        return false;
    case SRBB_CHANNEL_LOCKED: {
        cChannel* channel = LockedChannel();
        if (!HasGateIntermediate(channel) || !channel->HasGate())
            return false;
        mGateTypeWatcher->Link(channel->GetGateIntermediateName(), kGateType, kMake, 1);
        return true;
    }
    }
    DebugErrTrace(TRACE_HERE, "AttemptToLink Unknown behaviour: %d", int(mBlock.Behaviour));
    return false;
}

void cEastComponentBlock::CreateInAndPeakDrivers()
{
    {
        cMessagesPollLocker lock;
        delete mInSwitchObject;
        mInSwitchObject = nullptr;
        delete mPeak;
        mPeak = nullptr;
    }
    mInSwitchLinked = false;
    mPeakLinked = false;
    const bool compressor = mBlock.BlockType == SRBT_COMP_PART1 || mBlock.BlockType == SRBT_COMP_PART2;
    const bool gate = mBlock.BlockType == SRBT_GATE_PART1 || mBlock.BlockType == SRBT_GATE_PART2;
    if (!compressor && !gate)
        return;
    {
        cMessagesPollLocker lock;
        mInSwitchObject = new cEastSwitchIntermediate(BlockObjectName("In Switch").constData());
        if (compressor)
            mPeak = new cEastPeakIntermediate(BlockObjectName("Peak LED").constData());
    }

    const char* inName = mInSwitchObject->GetName();
    switch (mBlock.Behaviour) {
    case SRBB_FOLLOW_SEL:
        QueueLink(Selector().c_str(), compressor ? kSelectorCompIn : kSelectorGateIn, inName,
                  cEastSwitchIntermediate::kState, true, kMake, 1);
        mInSwitchLinked = true;
        break;
    case SRBB_CHANNEL_LOCKED: {
        cChannel* channel = LockedChannel();
        if (channel == nullptr)
            break;
        if (compressor && HasCompressorIntermediate(channel)) {
            QueueLink(channel->GetCompIntermediateName(), kCompIn, inName, cEastSwitchIntermediate::kState, true,
                      kMake, 1);
            mInSwitchLinked = true;
        } else if (gate && HasGateIntermediate(channel)) {
            QueueLink(channel->GetGateIntermediateName(), kGateIn, inName, cEastSwitchIntermediate::kState, true,
                      kMake, 1);
            mInSwitchLinked = true;
        } else {
            DebugErrTrace(TRACE_HERE, "SoftRotaryBlockType: %d  for ChannelStripType: %d cant be linked",
                          int(mBlock.BlockType), int(mBlock.Channel.mChannelStripType));
        }
        break;
    }
    case SRBB_FOLLOW_MIX:
        break;
    default:
        DebugErrTrace(TRACE_HERE, "AttemptToLink Unknown behaviour: %d", int(mBlock.Behaviour));
        break;
    }

    if (mPeak == nullptr)
        return;
    const char* peakName = mPeak->GetName();
    const char* repeater = cGUIMeteringUtility::kMeteringRepeater;
    switch (mBlock.Behaviour) {
    case SRBB_CHANNEL_LOCKED: {
        cChannel* channel = LockedChannel();
        if (channel == nullptr || !channel->HasComp()) {
            DebugErrTrace(TRACE_HERE, "SoftRotaryBlockType: %d  for ChannelStripType: %d cant be linked",
                          int(mBlock.BlockType), int(mBlock.Channel.mChannelStripType));
            break;
        }
        const sMeterPoint point = channel->GetPostCompMeterPoint();
        if (channel->IsStereo()) {
            mPeak->SetStereo(true);
            QueueLink(repeater, cMeteringUtility::GetParamPoint(point), peakName, cEastPeakIntermediate::kSecondLevel,
                      false, kMake, 0);
            QueueLink(repeater, cMeteringUtility::GetParamPoint(point.GetRHSMeterPoint()), peakName,
                      cEastPeakIntermediate::kLevel, false, kMake, 0);
        } else {
            QueueLink(repeater, cMeteringUtility::GetParamPoint(point), peakName, cEastPeakIntermediate::kLevel, false,
                      kMake, 0);
        }
        mPeakLinked = true;
        break;
    }
    case SRBB_FOLLOW_SEL:
        QueueLink(repeater, kSelectedPeakPoint, peakName, cEastPeakIntermediate::kPeakState, false, kMake, 0);
        mPeakLinked = true;
        break;
    case SRBB_FOLLOW_MIX:
        break;
    default:
        DebugErrTrace(TRACE_HERE, "AttemptToLink Unknown behaviour: %d", int(mBlock.Behaviour));
        break;
    }
}

eRGBLEDColours cEastComponentBlock::LinkedLEDColour(UBYTE n) const
{
    if (n >= kRotaries || !CouldControlBeConnected(n, false))
        return RGB_LED_OFF;
    if (mBlock.BlockType == SRBT_COMP_PART2 && n == 2 && mCompType == 5)
        return RGB_LED_GREEN;
    if (mBlock.BlockType == SRBT_COMP_PART1 && n == 1 && (mCompType == 5 || mCompType == 6))
        return RGB_LED_YELLOW;
    if (mBlock.BlockType == SRBT_COMP_PART1 && n == 1 && mCompType == 3)
        return RGB_LED_RED;
    if (mBlock.BlockType == SRBT_COMP_PART1 && n == 2 && mCompType == 3)
        return RGB_LED_GREEN;
    return mBlock.RotaryColours[n];
}

void cEastComponentBlock::CreateAllSoftRotaryLinks(UBYTE remove)
{
    cTFTSoftRotaryManager* manager = cTFTSoftRotaryManager::ForScreen(GetTouchScreenType());
    if (manager == nullptr)
        return;
    for (UBYTE n = 0; n < kRotaries; ++n) {
        const bool connectable = CouldControlBeConnected(n, false);
        if (connectable)
            CreatePhysicalRotaryLinks(n, remove);
        manager->SetRotaryLEDColour(mTop, n, remove != 0 ? RGB_LED_OFF : LinkedLEDColour(n));
    }

    bool inUsable = mInSwitchLinked && mInSwitchObject != nullptr && HavePermission();
    if (inUsable && mBlock.Behaviour == SRBB_FOLLOW_SEL) {
        cChannel* channel = mSelectedChannel;
        if (IsCompressorRow(mBlock.BlockType))
            inUsable = channel != nullptr && channel->HasComp();
        else
            inUsable = channel != nullptr && channel->HasGate();
    }
    const char* managerName = manager->GetName();
    if (!inUsable) {
        manager->TurnOffInSwitchLED(mTop);
    } else {
        const UWORD press = mTop ? cTFTSoftRotaryManager::kUpperInSwitch : cTFTSoftRotaryManager::kLowerInSwitch;
        const UWORD led = mTop ? cTFTSoftRotaryManager::kUpperInLED : cTFTSoftRotaryManager::kLowerInLED;
        QueueLink(managerName, press, mInSwitchObject->GetName(), cEastSwitchIntermediate::kToggle, false, remove, 0);
        QueueLink(mInSwitchObject->GetName(), cEastSwitchIntermediate::kState, managerName, led, false, remove, 1);
        if (remove != 0)
            manager->TurnOffInSwitchLED(mTop);
    }

    if (mPeakLinked && mPeak != nullptr) {
        const UWORD led = mTop ? cTFTSoftRotaryManager::kUpperPeakLED : cTFTSoftRotaryManager::kLowerPeakLED;
        QueueLink(mPeak->GetName(), cEastPeakIntermediate::kPeakState, managerName, led, false, remove, 1);
    }
    if (remove != 0 || !mPeakLinked || mPeak == nullptr)
        manager->TurnOffPeakLED(mTop);
}

void cEastComponentBlock::CreatePhysicalRotaryLinks(UBYTE n, UBYTE remove)
{
    cTFTSoftRotaryManager* manager = cTFTSoftRotaryManager::ForScreen(GetTouchScreenType());
    if (manager == nullptr || n >= kRotaries)
        return;
    const char* managerName = manager->GetName();
    const UWORD range = UWORD((mTop ? cTFTSoftRotaryManager::kUpperRange : cTFTSoftRotaryManager::kLowerRange) + n);
    const UWORD value = UWORD((mTop ? cTFTSoftRotaryManager::kUpperValue : cTFTSoftRotaryManager::kLowerValue) + n);
    const UWORD delta = UWORD((mTop ? cTFTSoftRotaryManager::kUpperDelta : cTFTSoftRotaryManager::kLowerDelta) + n);
    cUserControlDriverWrapper* driver = mDrivers[n];
    if (driver == nullptr)
        return;
    switch (driver->GetControllerType()) {
    case cUserControl::NON_LINEAR:
        if (cNetObject* object = driver->GetAudioObject()) {
            QueueLink(object->GetName(), 0x1005, managerName, range, false, remove, 1);
            QueueLink(object->GetName(), 0x1004, managerName, value, true, remove, 1);
        }
        break;
    case cUserControl::LINEAR:
    case cUserControl::DELAYED_DELTA:
        driver->ReverseLinkRange(managerName, range, remove);
        driver->ReverseLink(managerName, value, remove, true);
        break;
    case cUserControl::DELTA:
        if (cNetObject* object = driver->GetAudioObject())
            QueueLink(managerName, delta, object->GetName(), 0x1004, false, remove, 0);
        break;
    }
}

bool cEastComponentBlock::CouldControlBeConnected(UBYTE n, bool ignorePermission) const
{
    if (n >= kRotaries || !mControlLinked[n])
        return false;
    if (!ignorePermission && !HavePermission())
        return false;
    const eSoftRotaryControlType type = GetControlType(mBlock.BlockType, n);
    const int t = mCompType;
    switch (mBlock.Behaviour) {
    case SRBB_CHANNEL_LOCKED: {
        if (type != SRCT_COMP_ATTACK && type != SRCT_COMP_RELEASE)
            return true;
        cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
        cChannel* channel = channels != nullptr ? channels->GetChannel(mBlock.Channel) : nullptr;
        return channel != nullptr && channel->IsLeftHand() && channel->HasComp() && (t == 0 || t == 1 || t == 5);
    }
    case SRBB_FOLLOW_MIX: {
        if (type != SRCT_SEND_LEVEL)
            return true;
        cChannel* channel = SendChannel(n);
        return channel != nullptr && StripType(channel) != CST_NONE && channel->IsLeftHand();
    }
    case SRBB_FOLLOW_SEL: {
        cChannel* c = mSelectedChannel;
        const bool comp = c != nullptr && c->HasComp();
        switch (type) {
        case SRCT_GATE_ATTACK:
        case SRCT_GATE_RELEASE:
        case SRCT_GATE_HOLD:
        case SRCT_GATE_THRESHOLD:
        case SRCT_GATE_DEPTH:
            return c != nullptr && c->HasGate();
        case SRCT_COMP_ATTACK:
        case SRCT_COMP_RELEASE:
            return comp && (t == 0 || t == 1 || t == 5);
        case SRCT_COMP_RATIO:
            return comp && (t < 5 || t > 8);
        case SRCT_COMP_THRESHOLD:
            return comp && (t < 6 || t > 8);
        case SRCT_COMP_GAIN:
            return comp && (t < 5 || t > 8 || t == 7);
        case SRCT_SEND_LEVEL: {
            cChannel* channel = SendChannel(n);
            return channel != nullptr && StripType(channel) != CST_NONE && channel->IsLeftHand();
        }
        case SRCT_DUCKER_HOLD:
        case SRCT_DUCKER_DEPTH:
            return comp && t == 5;
        case SRCT_LIMITER_INPUT:
        case SRCT_LIMITER_OUTPUT:
        case SRCT_LIMITER_ATTACK:
        case SRCT_LIMITER_RELEASE:
            return comp && t == 6;
        case SRCT_PEDALO_THRESHOLD:
        case SRCT_PEDALO_RELEASE:
            return comp && t == 7;
        default:
            return true;
        }
    }
    }
    return true;
}

bool cEastComponentBlock::HavePermission() const
{
    cChannel* channel = nullptr;
    if (mBlock.Behaviour == SRBB_FOLLOW_MIX)
        channel = mMixChannel;
    else if (mBlock.Behaviour == SRBB_FOLLOW_SEL)
        channel = mSelectedChannel;
    else if (mBlock.Behaviour == SRBB_CHANNEL_LOCKED)
        // The channel it is locked to: with no channel at all a locked block would never be
        // permitted, and so never reach the soft rotaries.
        channel = LockedChannel();
    if (channel == nullptr)
        return false;
    const bool input = mBlock.Behaviour <= SRBB_FOLLOW_MIX &&
                       (channel->GetChannelType() == cChannel::CT_INPUT ||
                        (mBlock.Behaviour == SRBB_CHANNEL_LOCKED && mBlock.Channel.mChannelStripType == CST_INPUT));
    int permission = -1;
    switch (mBlock.BlockType) {
    case SRBT_GATE_PART1:
    case SRBT_GATE_PART2:
        permission = 13;
        break;
    case SRBT_COMP_PART1:
    case SRBT_COMP_PART2:
        permission = input ? 13 : 20;
        break;
    case SRBT_FX_PART1:
    case SRBT_FX_PART2:
        permission = 26;
        break;
    case SRBT_SEND_LEVELS:
        return true;
    default:
        return false;
    }
    cUIUserProfileManager* users = cUIManagerHolder::Instance()->GetUserProfileManager();
    return users != nullptr && users->GetCurrentUserPermission(eUserPermissions(permission));
}

bool cEastComponentBlock::CouldBlockBeActive() const
{
    if (!IsCompressorRow(mBlock.BlockType) || mBlock.Behaviour == SRBB_FOLLOW_MIX)
        return false;
    cChannel* channel = nullptr;
    if (mBlock.Behaviour == SRBB_FOLLOW_SEL) {
        channel = mSelectedChannel;
    } else {
        cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
        channel = channels != nullptr ? channels->GetChannel(mBlock.Channel) : nullptr;
        if (channel != nullptr && !channel->IsLeftHand())
            channel = nullptr;
    }
    if (channel == nullptr || !channel->HasComp())
        return false;
    return mBlock.BlockType == SRBT_COMP_PART1 ? mCompType == 7 : mCompType <= 7;
}
