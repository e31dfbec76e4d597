#include "IPController/Common/IPCtlrManagerHolder.h"

#include "IPController/Common/IPCtlrManager.h"
#include "IPController/Common/IPCtlrManagerBase.h"
#include "IPController/Common/IPCtlrPayloadText.h"
#include "IPController/Common/IPCtlrSoftControlFactory.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

#include <cstring>

namespace {

constexpr UWORD kCommandHeadLength = 2;

} // namespace

cIPCtlrManagerHolder::cIPCtlrManagerHolder(const char* name)
    : cIPCtlrManagerHolderBase(name, kNumberOfSlots, true)
{
}

// The managers leave the helpers' listeners as they go, so they go before the helpers; then the
// soft-control factory and the soft-setting factory.
cIPCtlrManagerHolder::~cIPCtlrManagerHolder()
{
    Unregister();
    DeleteManagers();
    mHelper.reset();
    mSoftControlFactory.reset();
    mSoftSettingFactory.reset();
}

void cIPCtlrManagerHolder::SetShared(std::unique_ptr<cSoftControlAssignmentHelpers> helper,
                                     std::unique_ptr<cIPCtlrSoftControlFactory> softControlFactory,
                                     std::unique_ptr<cSoftSettingFactoryBase> softSettingFactory)
{
    mHelper = std::move(helper);
    mSoftControlFactory = std::move(softControlFactory);
    mSoftSettingFactory = std::move(softSettingFactory);
}

void cIPCtlrManagerHolder::SetSlot(int slot, cIPCtlrManagerBase* manager, cIPCtlrManager* controller)
{
    if (slot < 0 || slot >= kNumberOfSlots)
        return;
    mSlots[size_t(slot)] = manager;
    mControllers[size_t(slot)] = controller;
    if (manager == nullptr)
        return;
    manager->SetStatusWatcher(this);
    if (manager->IsStatusChanged())
        WakeForTicksFromAnyThread();
}

void cIPCtlrManagerHolder::ClearSlots()
{
    for (cIPCtlrManagerBase* manager : mSlots) {
        if (manager != nullptr)
            manager->SetStatusWatcher(nullptr);
    }
    mSlots.fill(nullptr);
    mControllers.fill(nullptr);
}

void cIPCtlrManagerHolder::AddManager(std::unique_ptr<cIPCtlrManagerBase> manager, bool isController)
{
    cIPCtlrManagerBase* added = manager.get();
    mManagers.push_back(std::move(manager));
    SetSlot(int(mManagers.size() - 1), added, isController ? dynamic_cast<cIPCtlrManager*>(added) : nullptr);
}

void cIPCtlrManagerHolder::DeleteManagers()
{
    ClearSlots();
    for (std::unique_ptr<cIPCtlrManagerBase>& manager : mManagers)
        manager.reset();
    mManagers.clear();
}

const cIPCtlrManagerBase* cIPCtlrManagerHolder::GetManager(int place) const
{
    return place >= 0 && size_t(place) < mManagers.size() ? mManagers[size_t(place)].get() : nullptr;
}

void cIPCtlrManagerHolder::SetSceneHeaderGetter(const cKorvoSceneHeaderGetter* getter)
{
    for (cIPCtlrManager* controller : mControllers)
        if (controller != nullptr)
            controller->SetSceneHeaderGetter(getter);
}

int cIPCtlrManagerHolder::SlotOf(ULONG type, ULONG index)
{
    if (type > IP_CONTROLLER_GPIO_UNIT) {
        DebugErrTrace(TRACE_HERE, "Unknown IP Type");
        return -1;
    }
    const ULONG count = type == IP_CONTROLLER_GPIO_UNIT ? ULONG(kGPIOUnits) : ULONG(kControllersPerType);
    if (index >= count) {
        DebugErrTrace(TRACE_HERE, "Index out of range");
        return -1;
    }
    return int(type * kControllersPerType + index);
}

cIPCtlrManagerBase* cIPCtlrManagerHolder::GetIPCtlrManager(ULONG type, ULONG index) const
{
    const int slot = SlotOf(type, index);
    return slot >= 0 ? mSlots[size_t(slot)] : nullptr;
}

void cIPCtlrManagerHolder::WriteStatus(const cIPCtlrManagerBase& manager, cKVNetMessage& message) const
{
    const size_t host = std::strlen(manager.GetTargetHostName());
    const size_t unit = std::strlen(manager.GetUnitName());
    message.SetLength(UWORD(host + unit + 4));
    message.SetDataBufferUBYTE(UBYTE(manager.GetIPConnectionState()), 0);
    message.SetDataBufferUBYTE(manager.GetErrorState() ? 1 : 0, 1);
    message.SetDataBufferString(manager.GetTargetHostName(), 2);
    message.SetDataBufferString(manager.GetUnitName(), int(host + 3));
}

void cIPCtlrManagerHolder::SendStatusUpdateForManager(ULONG type, ULONG index)
{
    if (type > IP_CONTROLLER_GPIO_UNIT) {
        DebugErrTrace(TRACE_HERE, "Invalid manager type");
        return;
    }
    const cIPCtlrManagerBase* manager = GetIPCtlrManager(type, index);
    if (manager == nullptr)
        return;
    PrepareOwnParameterMessage(StatusParameter(type, index), 0);
    WriteStatus(*manager, mMessage);
    InformOtherObjects(mMessage);
}

void cIPCtlrManagerHolder::ActionTick()
{
    for (int slot = 0; slot < kNumberOfSlots; ++slot) {
        cIPCtlrManagerBase* manager = mSlots[size_t(slot)];
        if (manager == nullptr || !manager->IsStatusChanged())
            continue;
        SendStatusUpdateForManager(ULONG(slot / kControllersPerType), ULONG(slot % kControllersPerType));
        manager->ClearStatusChanged();
    }
    // Until a manager's next change wakes it.
    RestFromTicks();
}

void cIPCtlrManagerHolder::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    const UWORD slot = UWORD(sourceMethod - PARAMETER_BASE);
    if (sourceMethod < PARAMETER_BASE || slot >= kNumberOfSlots || mSlots[slot] == nullptr) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    UpdateNewObjectStatus(*mSlots[slot], connectionId, handle, destinationMethod);
}

void cIPCtlrManagerHolder::UpdateNewObjectStatus(const cIPCtlrManagerBase& manager, UWORD connectionId, UWORD handle,
                                                 UWORD destinationMethod)
{
    AddressMessageTo(connectionId, handle, destinationMethod);
    WriteStatus(manager, mMessage);
    SyscallSendMessage(mMessage);
}

cIPCtlrManagerBase* cIPCtlrManagerHolder::CommandTarget(const cKVNetMessage& message) const
{
    if (message.GetLength() < kCommandHeadLength) {
        DebugErrTrace(TRACE_HERE, "%s - command 0x%X refused: no type and index", GetName(), unsigned(message.mMethod));
        return nullptr;
    }
    return GetIPCtlrManager(message.GetDataBufferUBYTE(0), message.GetDataBufferUBYTE(1));
}

void cIPCtlrManagerHolder::ReplyText(const cKVNetMessage& request, const char* text)
{
    mMessage.SetLength(UWORD(std::strlen(text) + 1));
    mMessage.SetDataBufferString(text, 0);
    ReplyOK(request);
}

void cIPCtlrManagerHolder::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < SET_TARGET_HOST_NAME || method > GET_UNIT_NAME) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cIPCtlrManagerBase* manager = CommandTarget(message);
    if (manager == nullptr) {
        if (method == GET_NETWORK_SETTINGS || method == GET_UNIT_NAME)
            ReplyFail(message);
        return;
    }
    char text[cIPCtlrManagerBase::kHostNameLength + 1];
    switch (method) {
    case SET_TARGET_HOST_NAME:
        CopyIPCtlrPayloadText(message, text, cIPCtlrManagerBase::kHostNameLength, kCommandHeadLength);
        manager->SetTargetHostName(text);
        return;
    case GET_TARGET_HOST_NAME:
        ReplyText(message, manager->GetTargetHostName());
        return;
    case SET_NETWORK_SETTINGS: {
        cIPCtlrManagerBase::sNetworkSettings settings;
        if (!settings.Unpack(message, kCommandHeadLength)) {
            DebugErrTrace(TRACE_HERE, "%s - network settings refused: %d bytes", GetName(), int(message.GetLength()));
            return;
        }
        manager->SetNetworkSettings(settings.mDHCP, settings.mAddress, settings.mSubnetMask, settings.mGateway);
        return;
    }
    case GET_NETWORK_SETTINGS:
        mMessage.SetLength(cIPCtlrManagerBase::kNetworkSettingsLength);
        manager->GetNetworkSettings().Pack(mMessage, 0);
        ReplyOK(message);
        return;
    case SET_UNIT_NAME:
        CopyIPCtlrPayloadText(message, text, cIPCtlrManagerBase::kUnitNameLength, kCommandHeadLength);
        manager->SetUnitName(text);
        return;
    case GET_UNIT_NAME:
        ReplyText(message, manager->GetUnitName());
        return;
    default:
        return;
    }
}

void cIPCtlrManagerHolder::SetLocalDeviceLinking(bool on)
{
    for (cIPCtlrManagerBase* manager : mSlots)
        if (manager != nullptr)
            manager->SetLocalDeviceLinking(on);
}

void cIPCtlrManagerHolder::SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter)
{
    cIPCtlrManagerHolderBase::SetRecallFilter(filter);
    for (int slot = 0; slot < 3 * kControllersPerType; ++slot)
        if (cIPCtlrManager* controller = mControllers[size_t(slot)])
            controller->SetRecallSafe(filter.mController[slot]);
}

// Every manager in slot order, the GPIO units' after the controllers'.
void cIPCtlrManagerHolder::MixerConfigurationChanging()
{
    for (const std::unique_ptr<cIPCtlrManagerBase>& manager : mManagers)
        manager->MixerConfigurationChanging();
    UpdateSoftControlAssignmentHelpersToNewConfig();
    for (const std::unique_ptr<cIPCtlrManagerBase>& manager : mManagers)
        manager->MixerConfigurationChanged();
}

void cIPCtlrManagerHolder::InputConfigurationChanged()
{
    for (const std::unique_ptr<cIPCtlrManagerBase>& manager : mManagers)
        manager->InputConfigurationChanging();
    UpdateSoftControlAssignmentHelpersToNewInputConfig();
    for (const std::unique_ptr<cIPCtlrManagerBase>& manager : mManagers)
        manager->InputConfigurationChanged();
}
