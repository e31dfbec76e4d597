#include "Surface/Core/CopyPasteResetSwitchInterpreter.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/CopyPasteResetManager.h"

namespace {

constexpr const char* kSurfaceSwitchManager = "Surface Switch Manager";
constexpr const char* kBankSwitcherManager = "Bank Switcher Manager";

} // namespace

cCopyPasteResetSwitchInterpreter::cCopyPasteResetSwitchInterpreter(const cSurfaceHardwareDiscoveryBase& hardware)
    : cNetObject(kObjectName, 0x1B, false, false)
{
    CreateAssignments(hardware);
}

cCopyPasteResetSwitchInterpreter::~cCopyPasteResetSwitchInterpreter()
{
    Unregister();
}

void cCopyPasteResetSwitchInterpreter::CreateAssignments(const cSurfaceHardwareDiscoveryBase& hardware)
{
    for (UWORD request : {cCopyPasteResetManager::kCopyParameter, cCopyPasteResetManager::kPasteParameter,
                          cCopyPasteResetManager::kResetParameter})
        CreateAssignmentsUtility(kObjectName, request, cCopyPasteResetManager::kObjectName, request, false, 0, 0);
    CreateAssignmentsUtility(kSurfaceSwitchManager, 0x1002, kObjectName, kCopyKeyParameter, false, 0, 0);
    CreateAssignmentsUtility(kSurfaceSwitchManager, 0x1003, kObjectName, kPasteKeyParameter, false, 0, 0);
    CreateAssignmentsUtility(kSurfaceSwitchManager, 0x1004, kObjectName, kResetKeyParameter, false, 0, 0);
    for (eBank bank : hardware.GetBankList()) {
        const char* bankSwitcher = hardware.GetBankSwitcherName(bank);
        CreateAssignmentsUtility(bankSwitcher, 0x1000, kObjectName, kChannelSelParameter, false, 0, 0);
        CreateAssignmentsUtility(bankSwitcher, 0x1003, kObjectName, kChannelMixParameter, false, 0, 0);
    }
    CreateAssignmentsUtility(kBankSwitcherManager, 0x1005, kObjectName, kSelectedChannelParameter, false, 0, 1);
}

void cCopyPasteResetSwitchInterpreter::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kCopyKeyParameter:
    case kPasteKeyParameter:
    case kResetKeyParameter:
        if (message.GetLength() >= 1)
            CopyPasteResetSwitchMessage(message, eCopyPasteResetTask(message.mMethod - kCopyKeyParameter + COPY_TASK));
        return;
    case kChannelSelParameter:
        ChannelSelMessage(message);
        return;
    case kChannelMixParameter:
        ChannelMixMessage(message);
        return;
    case kSelectedChannelParameter:
        SelectedChannelMessage(message);
        return;
    case kCustomTaskParameter:
        CustomTaskRequestMessage(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

namespace {

sChannelStripKey ChannelAt(const cKVNetMessage& message, int offset)
{
    return sChannelStripKey{eChannelStripType(message.GetDataBufferUBYTE(offset)), message.GetDataBufferUBYTE(offset + 1)};
}

} // namespace

void cCopyPasteResetSwitchInterpreter::ChannelSelMessage(const cKVNetMessage& message)
{
    if (message.GetLength() >= 2 && mPendingTask != NO_TASK)
        SendCopyPasteResetCommand(mPendingTask, CHANNEL_TARGET, ChannelAt(message, 0));
}

void cCopyPasteResetSwitchInterpreter::ChannelMixMessage(const cKVNetMessage& message)
{
    if (message.GetLength() >= 2 && mPendingTask != NO_TASK)
        SendCopyPasteResetCommand(mPendingTask, MIX_ASSIGNMENTS_TARGET, ChannelAt(message, 0));
}

void cCopyPasteResetSwitchInterpreter::SelectedChannelMessage(const cKVNetMessage& message)
{
    if (message.GetLength() < 2)
        return;
    mSelectedChannelType = eChannelStripType(message.GetDataBufferUBYTE(0));
    mSelectedChannelNumber = message.GetDataBufferUBYTE(1);
}

void cCopyPasteResetSwitchInterpreter::CustomTaskRequestMessage(const cKVNetMessage& message)
{
    if (message.GetLength() >= 3)
        SendCopyPasteResetCommand(mPendingTask, eCopyPasteResetTarget(message.GetDataBufferUBYTE(0)),
                                  ChannelAt(message, 1));
}

void cCopyPasteResetSwitchInterpreter::TargetSwitchMessage(const cKVNetMessage& message, eCopyPasteResetTarget target)
{
    if (message.GetLength() < 1 || !UBYTEToBool(message.GetDataBufferUBYTE(0)) || mSelectedChannelType == CST_NONE)
        return;
    SendCopyPasteResetCommand(mPendingTask, target, GetSelectedChannel());
}

void cCopyPasteResetSwitchInterpreter::CopyPasteResetSwitchMessage(const cKVNetMessage& message,
                                                                   eCopyPasteResetTask task)
{
    // The key pressed first keeps the surface until it is released.
    if (mPendingTask != NO_TASK && mPendingTask != task)
        return;
    mPendingTask = UBYTEToBool(message.GetDataBufferUBYTE(0)) ? task : NO_TASK;
    SendTaskPending(mPendingTask);
}

void cCopyPasteResetSwitchInterpreter::SendTaskPending(eCopyPasteResetTask task)
{
    PrepareOwnParameterMessage(kTaskPendingParameter, 1);
    mMessage.SetDataBufferUBYTE(task, 0);
    InformOtherObjects(mMessage);
}

void cCopyPasteResetSwitchInterpreter::SendCopyPasteResetCommand(eCopyPasteResetTask task,
                                                                 eCopyPasteResetTarget target,
                                                                 const sChannelStripKey& key)
{
    if (task < COPY_TASK || task > RESET_TASK)
        return;
    PrepareOwnParameterMessage(UWORD(0x0FFF + task), 3);
    mMessage.SetDataBufferUBYTE(target, 0);
    mMessage.SetDataBufferUBYTE(UBYTE(key.mChannelStripType), 1);
    mMessage.SetDataBufferUBYTE(key.mChannelStripTypeNumber, 2);
    InformOtherObjects(mMessage);
}
