#include "QRVCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <cstdio>

namespace {

constexpr UWORD kNumberOfParameters = 3;
constexpr UWORD kRackMonitorMethod = 0x1000;
// The FX points 12 to 15 are the only ones that carry a number.
constexpr ULONG kFXPointMask = ~ULONG(3);
constexpr ULONG kFirstFXPoint = 12;

bool CarriesNumber(ULONG point)
{
    return (point & kFXPointMask) == kFirstFXPoint;
}

const cSurfaceDiscoveryObject* Surface()
{
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    return discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
}

const char* RackPrefix()
{
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? rack->GetUnitPrefix() : "";
}

} // namespace

cFXListenSwitchWidgetDriver::cFXListenSwitchWidgetDriver(const char* name, cSwitchControl* switchControl,
                                                         eMonitorSourcePoint point, UBYTE sourceNumber)
    : cNetObject(name, kNumberOfParameters, true, false),
      mSwitchControl(switchControl),
      mMonitorSourcePoint(point),
      mSourceNumber(sourceNumber)
{
    if (mSwitchControl != nullptr) {
        mSwitchControl->SetName(name);
        mSwitchControl->SetState(0);
    } else {
        DebugErrTrace(TRACE_HERE, "%s: no switch to drive", GetName());
    }
    const cSurfaceDiscoveryObject* surface = Surface();
    mPAFLNumber = surface != nullptr ? surface->GetPAFLNumber() : 0;
    CreateAssignments();
}

cFXListenSwitchWidgetDriver::~cFXListenSwitchWidgetDriver()
{
    Unregister();
}

eMonitorSourcePoint cFXListenSwitchWidgetDriver::GetMonitorSourcePoint(UBYTE monitor) const
{
    return monitor < kNumberOfMonitors ? mMonitorSourcePoints[monitor] : eMonitorSourcePoint(0);
}

UBYTE cFXListenSwitchWidgetDriver::GetMonitorSourceNumber(UBYTE monitor) const
{
    return monitor < kNumberOfMonitors ? mMonitorSourceNumbers[monitor] : 0;
}

void cFXListenSwitchWidgetDriver::CreateAssignments()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no system builder to link the listen switch", GetName());
        return;
    }
    const cSurfaceDiscoveryObject* surface = Surface();
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%sBank Switcher Manager", surface != nullptr ? surface->GetUnitPrefix() : "");

    sParameterLinkingCommand command;
    command.SetDestinationPath(GetName());
    command.mSync = 1;
    command.mRemove = 0;
    command.mDataGram = 0;
    command.SetSourcePath(path);
    command.mSourceParam = kBankSwitcherPAFLMethod;
    command.mDestParam = kPAFLNumberMethod;
    command.mBidirect = 0;
    builder->AddLinkCommandToList(command, false);

    std::snprintf(path, sizeof(path), "%sMonitor Manager", RackPrefix());
    command.SetSourcePath(path);
    command.mBidirect = 1;
    for (UBYTE monitor = 0; monitor < kNumberOfMonitors; ++monitor) {
        command.mSourceParam = UWORD(kRackMonitorMethod + monitor);
        command.mDestParam = UWORD(kFirstMonitorMethod + monitor);
        builder->AddLinkCommandToList(command, true);
    }
}

void cFXListenSwitchWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kPAFLNumberMethod:
        StorePAFLNumber(message);
        return;
    case kFirstMonitorMethod:
    case kFirstMonitorMethod + 1:
        ExtractMonitorSourceInfoFromMessage(message, UBYTE(message.mMethod - kFirstMonitorMethod));
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cFXListenSwitchWidgetDriver::StorePAFLNumber(cKVNetMessage& message)
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "%s: PAFL number of %d bytes ignored", GetName(), int(message.GetLength()));
        return;
    }
    const UBYTE number = message.GetDataBufferUBYTE(0);
    if (number == mPAFLNumber)
        return;
    mPAFLNumber = number;
    SetSwitchState();
}

void cFXListenSwitchWidgetDriver::ExtractMonitorSourceInfoFromMessage(cKVNetMessage& message, UBYTE monitor)
{
    if (monitor >= kNumberOfMonitors)
        return;
    // The number is read only for the FX points; a message too short for what it announces
    // comes from no rack we know and changes nothing.
    const int length = message.GetLength();
    const ULONG point = length >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    if (length < 1 || (CarriesNumber(point) && length < 2)) {
        DebugErrTrace(TRACE_HERE, "%s: listen source of %d bytes for PAFL %d ignored", GetName(), length,
                      int(monitor) + 1);
        return;
    }
    mMonitorSourcePoints[monitor] = eMonitorSourcePoint(point);
    mMonitorSourceNumbers[monitor] = CarriesNumber(point) ? message.GetDataBufferUBYTE(1) : 0;
    SetSwitchState();
}

void cFXListenSwitchWidgetDriver::SetSwitchState()
{
    const bool listening = mPAFLNumber < kNumberOfMonitors &&
                           mMonitorSourcePoints[mPAFLNumber] == mMonitorSourcePoint &&
                           mMonitorSourceNumbers[mPAFLNumber] == mSourceNumber;
    const UBYTE state = listening ? 1 : 0;
    if (state == mSwitchState)
        return;
    mSwitchState = state;
    if (mSwitchControl != nullptr)
        mSwitchControl->SetState(state);
}

void cFXListenSwitchWidgetDriver::ActionTick()
{
    if (mSwitchControl == nullptr)
        return;
    const UBYTE state = mSwitchControl->mCurrentState.load();
    if (state == mSwitchState)
        return;
    // Without a PAFL monitor there is nothing to listen on; the switch keeps the operator's state.
    if (mPAFLNumber >= kNumberOfMonitors)
        return;
    mSwitchState = state;
    const UWORD method = UWORD(kFirstMonitorMethod + mPAFLNumber);
    if (state != 0) {
        PrepareOwnParameterMessage(method, 2);
        mMessage.SetDataBufferUBYTE(UBYTE(mMonitorSourcePoint), 0);
        mMessage.SetDataBufferUBYTE(mSourceNumber, 1);
    } else {
        PrepareOwnParameterMessage(method, 1);
        mMessage.SetDataBufferUBYTE(0, 0);
    }
    InformOtherObjects(mMessage);
}
