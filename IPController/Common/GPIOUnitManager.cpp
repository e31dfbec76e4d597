#include "IPController/Common/GPIOUnitManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrSoftControlFactory.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstdio>

namespace {

bool SystemBuilderBusy()
{
    const cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

std::string ControlNamePrefix(const char* unitName, UWORD index)
{
    char prefix[64];
    std::snprintf(prefix, sizeof(prefix), "%s GPIO - %d", unitName, int(index) + 1);
    return prefix;
}

} // namespace

cGPIOUnitManager::cGPIOUnitManager(const char* name, const char* unitName, eIPControllerManagerType type,
                                   UWORD index, cNonVolatileStorageManager& storage, UWORD numberOfParameters,
                                   cSoftControlAssignmentHelpers& helper, cIPCtlrSoftControlFactory& softControlFactory,
                                   const cSoftSettingFactoryBase* softSettingFactory,
                                   const sGPIOControllerSceneSafeRecallFilter& recallFilter,
                                   const sGPIOControllerSceneSafeRecallFilter& updateFilter)
    : cIPCtlrManagerBase(name, type, UBYTE(index), storage, numberOfParameters)
    , mControlNamePrefix(ControlNamePrefix(unitName, index))
    , mHelper(helper)
    , mControlFactory(softControlFactory)
    , mSettingFactory(softSettingFactory)
    , mRecallFilter(recallFilter)
    , mUpdateFilter(updateFilter)
{
    mHelper.AddShortFXListener(this);
    for (auto& setting : mSettings)
        setting = std::make_unique<cUnusedSoftSetting>();
    LoadFromNonVolatileStorage(storage);
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot)
        BuildControl(slot);
}

cGPIOUnitManager::~cGPIOUnitManager()
{
    mHelper.RemoveShortFXListener(this);
    // A lit LED control reports colour 0 as it goes; nothing is informed from a manager going.
    mDestroying = true;
    for (auto& control : mControls)
        control.reset();
    Unregister();
}

void cGPIOUnitManager::LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage)
{
    // Earlier versions kept a remote controller's block (two sentinels, the layer count, the
    // default mix type and number, the brightness) ahead of the GPIO settings. It stays reserved,
    // so stored GPIO settings, and every block stored after them, are found where they were.
    storage.AllocateBBSRAM(kEarlierRemoteControllerBlockSize);
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSwitchArea = storage.AllocateBBSRAM(kStoredAreaSize);
    mLEDArea = storage.AllocateBBSRAM(kStoredAreaSize);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName())) {
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
        for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot)
            WriteSlot(slot);
        return;
    }
    if (mSettingFactory == nullptr)
        return;
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        const UBYTE* area = IsLEDSlot(slot) ? mLEDArea : mSwitchArea;
        mSettings[slot] = mSettingFactory->FromBBSRAM(area + PortOf(slot) * cSoftSetting::kSlotSize);
    }
}

void cGPIOUnitManager::WriteSlot(UBYTE slot)
{
    UBYTE* area = IsLEDSlot(slot) ? mLEDArea : mSwitchArea;
    UWORD offset = 0;
    mSettings[slot]->WriteToBBSRAM(area + PortOf(slot) * cSoftSetting::kSlotSize, offset, cSoftSetting::kSlotSize);
}

bool cGPIOUnitManager::SoftSettingChannelsAreValid(const cSoftSetting& setting) const
{
    switch (setting.GetFunction()) {
    case SF_ON:
    case SF_MUTE:
    case SF_SEL:
    case SF_MIX:
    case SF_PAFL:
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
    case SF_TALKBACK_ASSIGN:
    case SF_MUTE_GROUP:
    case SF_MUTE_GROUP_ON:
    case SF_FADER_ON_OFF:
    case SF_FADER_START: {
        const auto* channel = dynamic_cast<const cChannelBasedSoftSetting*>(&setting);
        return channel != nullptr && mHelper.ChannelIsNotHidden(channel->GetChannelStripKey());
    }
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN: {
        const auto* send = dynamic_cast<const cSendLevelSoftSetting*>(&setting);
        return send != nullptr && mHelper.ChannelIsNotHidden(send->GetChannelStripKey())
               && mHelper.ChannelIsNotHidden(send->GetDestinationChannelStripKey());
    }
    case SF_UNUSED:
    case SF_SEL_MIX_PAFL:
    case SF_TAP_TEMPO:
    case SF_SCENE_RECALL:
    case SF_CUSTOM_MIDI:
    case SF_PAFL_CLEAR:
    case SF_SCENE_GO:
    case SF_SCENE_CONTROL:
    case SF_SEL_MIX_PAFL_SCENE:
    case SF_AMM_CONTROL:
    case SF_STATIC_OUTPUT:
        return true;
    default:
        // Layer and LCD view keys and DCA spills have no meaning on a GPIO unit; codes above 27
        // are unknown.
        return false;
    }
}

void cGPIOUnitManager::BuildControl(UBYTE slot)
{
    mControls[slot].reset();
    mValid[slot] = SoftSettingChannelsAreValid(*mSettings[slot]);
    const bool isLED = IsLEDSlot(slot);
    const cSoftSetting* setting = mValid[slot] ? mSettings[slot].get() : &mSpareSetting;
    // A new control starts clean: its rebuild flag is its own.
    mControls[slot] = mControlFactory.FromSoftSetting(setting, PortOf(slot), isLED, isLED ? this : nullptr,
                                                      GetControlNamePrefix(), &mHelper, GetName());
}

void cGPIOUnitManager::MarkForRebuild(UBYTE slot)
{
    if (mControls[slot] != nullptr)
        mControls[slot]->SetDirty(true);
}

bool cGPIOUnitManager::NeedsRebuild(UBYTE slot) const
{
    // A slot the factory built nothing for is tried again with every rebuild.
    return mControls[slot] == nullptr || mControls[slot]->IsDirty();
}

void cGPIOUnitManager::ActionTick()
{
    // The connect cycle to the unit takes the tick while it runs.
    if (ActionTickBase())
        return;
    if (!mPending) {
        // Nothing to rebuild: the manager rests until a control is marked.
        RestFromTicks();
        return;
    }
    if (SystemBuilderBusy())
        return;
    UpdateDirtyControls();
    mPending = false;
}

void cGPIOUnitManager::MarkPending()
{
    mPending = true;
    WakeForTicksFromAnyThread();
}

void cGPIOUnitManager::UpdateDirtyControls()
{
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot)
        if (NeedsRebuild(slot))
            BuildControl(slot);
}

void cGPIOUnitManager::CheckControlsValidity()
{
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        // A control the configuration change marked must be rebuilt at the next tick too, or it
        // would go on working a channel that is no longer there.
        if (NeedsRebuild(slot)) {
            MarkPending();
            continue;
        }
        if (SoftSettingChannelsAreValid(*mSettings[slot]) != mValid[slot]) {
            MarkForRebuild(slot);
            MarkPending();
        }
    }
}

void cGPIOUnitManager::MarkDependentControls(bool mixer)
{
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        cSoftControl* control = mControls[slot].get();
        if (control == nullptr)
            continue;
        if (mixer ? control->MixerConfigurationDependent() : control->InputConfigurationDependent())
            control->SetDirty(true);
        else if (!mixer)
            control->InputConfigurationChanged();
    }
}

void cGPIOUnitManager::MixerConfigurationChanging()
{
    MarkDependentControls(true);
}

void cGPIOUnitManager::MixerConfigurationChanged()
{
    CheckControlsValidity();
}

void cGPIOUnitManager::InputConfigurationChanging()
{
    MarkDependentControls(false);
}

void cGPIOUnitManager::InputConfigurationChanged()
{
    CheckControlsValidity();
}

void cGPIOUnitManager::ShortFXSendChanged()
{
    CheckControlsValidity();
}

void cGPIOUnitManager::ShortFXReturnChanged()
{
    CheckControlsValidity();
}

void cGPIOUnitManager::UnitObjectPath(char (&path)[kPathSize], const char* format, int port) const
{
    char name[64];
    std::snprintf(name, sizeof(name), format, port);
    // In this process (no host name) the unit's objects go by their names alone.
    const char* host = GetTargetHostName();
    if (host == nullptr || host[0] == '\0')
        std::snprintf(path, sizeof(path), "%s", name);
    else
        std::snprintf(path, sizeof(path), "%s/%s", host, name);
}

void cGPIOUnitManager::CreateAssignments(UBYTE remove)
{
    char unitPath[kPathSize];
    for (int port = 1; port <= kNumberOfPorts; ++port) {
        UnitObjectPath(unitPath, "IP Controller Soft Switch %02d", port);
        CreateAssignmentsUtility(unitPath, PARAMETER_BASE, GetName(), UWORD(P_SWITCH_STATE + port - 1), false, remove,
                                 1);
    }
    for (int port = 1; port <= kNumberOfPorts; ++port) {
        UnitObjectPath(unitPath, "IP Controller Soft LED %02d", port);
        CreateAssignmentsUtility(GetName(), UWORD(P_LED_COLOUR + port - 1), unitPath, PARAMETER_BASE, false, remove,
                                 1);
    }
}

void cGPIOUnitManager::SetLEDState(UWORD output, eRGBLEDColours colour)
{
    if (mDestroying || output >= kNumberOfPorts)
        return;
    PrepareOwnParameterMessage(UWORD(P_LED_COLOUR + output), 1);
    mMessage.SetDataBufferUBYTE(UBYTE(colour), 0);
    InformOtherObjects(mMessage);
}

bool cGPIOUnitManager::FilterEntry(const sGPIOControllerSceneSafeRecallFilter& filter, UBYTE slot)
{
    return IsLEDSlot(slot) ? filter.mOutput[PortOf(slot)] : filter.mInput[PortOf(slot)];
}

void cGPIOUnitManager::SetFilterEntry(sGPIOControllerSceneSafeRecallFilter& filter, UBYTE slot)
{
    (IsLEDSlot(slot) ? filter.mOutput : filter.mInput)[PortOf(slot)] = true;
}

void cGPIOUnitManager::NewSoftSetting(const cSoftSetting& setting, UBYTE slot)
{
    mSettings[slot] = setting.CreateNewCopy();
    WriteSlot(slot);
    MarkForRebuild(slot);
    SetFilterEntry(mTracking, slot);
    MarkPending();
}

void cGPIOUnitManager::NewSoftSwitchSetting(const cSoftSetting& setting, UBYTE input)
{
    if (input < kNumberOfPorts)
        NewSoftSetting(setting, input);
}

void cGPIOUnitManager::NewSoftLEDSetting(const cSoftSetting& setting, UBYTE output)
{
    if (output < kNumberOfPorts)
        NewSoftSetting(setting, UBYTE(kNumberOfPorts + output));
}

void cGPIOUnitManager::SettingFromMessage(UBYTE slot, cKVNetMessage& message)
{
    if (mSettingFactory == nullptr) {
        InformOtherObjects(message);
        return;
    }
    const std::unique_ptr<cSoftSetting> setting = mSettingFactory->FromKVNetMessage(message);
    if (setting == nullptr) {
        // Passed on, the screens would show a setting this unit does not hold.
        DebugErrTrace(TRACE_HERE, "%s - %s %d setting refused", GetName(), IsLEDSlot(slot) ? "LED" : "switch",
                      int(PortOf(slot)));
        return;
    }
    NewSoftSetting(*setting, slot);
    InformOtherObjects(message);
}

void cGPIOUnitManager::InformSetting(UBYTE slot)
{
    const cSoftSetting& setting = *mSettings[slot];
    PrepareOwnParameterMessage(UWORD((IsLEDSlot(slot) ? P_LED_SETTING : P_SWITCH_SETTING) + PortOf(slot)),
                               setting.GetSizeofData());
    UWORD offset = 0;
    setting.PackMessage(mMessage, offset);
    InformOtherObjects(mMessage);
}

const sGPIOControllerSceneSafeRecallFilter& cGPIOUnitManager::GetGPIOControllerSceneSafeRecallFilter(
    bool forUpdate) const
{
    if (!forUpdate)
        return mRecallFilter;
    return mTrackingChanges ? mTracking : mUpdateFilter;
}

void cGPIOUnitManager::GetStatus(const cKVNetMessage& request, const tSettings& settings)
{
    UWORD length = 1;
    for (const auto& setting : settings)
        length = UWORD(length + setting->GetSizeofData());
    mMessage.SetLength(length);
    mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    UWORD offset = 1;
    for (const auto& setting : settings)
        setting->PackMessage(mMessage, offset);
    ReplyOK(request);
}

void cGPIOUnitManager::SetStatus(const cKVNetMessage& message, tSettings& settings, bool intoCopies,
                                 bool ignoreFilter)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "%s - empty status record refused", GetName());
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != kStatusVersion) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch, Version  = %d", int(version));
        return;
    }
    if (mSettingFactory == nullptr)
        return;
    // Read the whole record first: a record cut short or carrying more than its settings is
    // refused whole rather than half applied.
    tSettings read;
    UWORD offset = 1;
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        read[slot] = mSettingFactory->FromKVNetMessage(message, offset);
        if (read[slot] == nullptr) {
            DebugErrTrace(TRACE_HERE, "%s - status record refused at setting %d", GetName(), int(slot));
            return;
        }
    }
    if (offset != message.GetLength()) {
        DebugErrTrace(TRACE_HERE, "%s - status record of %d bytes refused, its settings take %d", GetName(),
                      int(message.GetLength()), int(offset));
        return;
    }
    const sGPIOControllerSceneSafeRecallFilter& filter =
        intoCopies ? GetGPIOControllerSceneSafeRecallFilter(true) : mRecallFilter;
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        if (!ignoreFilter && FilterEntry(filter, slot))
            continue;
        if (*read[slot] == *settings[slot])
            continue;
        settings[slot] = std::move(read[slot]);
        if (intoCopies)
            continue;
        WriteSlot(slot);
        MarkForRebuild(slot);
        SetFilterEntry(mTracking, slot);
        MarkPending();
        InformSetting(slot);
    }
}

void cGPIOUnitManager::UpdateCurrentStore(const cKVNetMessage& request)
{
    if (mTrackingChanges && !mTracking.AreAnyFiltersSet()) {
        ReplyFail(request);
        return;
    }
    tSettings copies;
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot)
        copies[slot] = mSettings[slot]->CreateNewCopy();
    SetStatus(request, copies, true, false);
    GetStatus(request, copies);
}

void cGPIOUnitManager::SetTrackingChanges(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "%s - tracking changes without its byte", GetName());
        return;
    }
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    mTracking.Reset();
}

void cGPIOUnitManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, mSettings, false, true);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message, mSettings);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message, mSettings, false, false);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    if (method >= P_SWITCH_STATE && method < P_LED_COLOUR) {
        const UBYTE input = UBYTE(method - P_SWITCH_STATE);
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "%s - switch %d state missing", GetName(), int(input));
            return;
        }
        if (mControls[input] != nullptr)
            mControls[input]->SwitchStateChanged(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    if (method >= P_SWITCH_SETTING && method < P_END) {
        SettingFromMessage(UBYTE(method - P_SWITCH_SETTING), message);
        return;
    }
    cIPCtlrManagerBase::EntrypointMessage(message);
}

void cGPIOUnitManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod >= P_LED_COLOUR && sourceMethod < P_SWITCH_SETTING) {
        const cSoftControl* led = mControls[kNumberOfPorts + (sourceMethod - P_LED_COLOUR)].get();
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(led != nullptr && led->GetLEDState() ? UBYTE(led->GetColour()) : 0, 0);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
        return;
    }
    if (sourceMethod >= P_SWITCH_SETTING && sourceMethod < P_END) {
        mSettings[sourceMethod - P_SWITCH_SETTING]->SetLengthAndPackMessage(mMessage);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
        return;
    }
    cIPCtlrManagerBase::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
