#include "Surface/SoftControls/SurfaceSoftControlManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

bool SystemBuilderBusy()
{
    const cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

// The rack discovery object of this process's discovery: null before the first connection.
const cStageBoxDiscoveryObject* Rack()
{
    return cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

sMixerConfigurationSettings RackMixerConfiguration()
{
    const cStageBoxDiscoveryObject* rack = Rack();
    return rack != nullptr ? rack->GetMixerConfiguration() : sMixerConfigurationSettings();
}

sIPStereoConfigurationData RackInputConfiguration()
{
    sIPStereoConfigurationData pairs;
    if (const cStageBoxDiscoveryObject* rack = Rack()) {
        const sInputConfigurationSettings configuration = rack->GetInputConfiguration();
        std::copy(std::begin(configuration.mIsStereo), std::end(configuration.mIsStereo),
                  std::begin(pairs.mIsStereo));
    }
    return pairs;
}

} // namespace

cSurfaceSoftControlManager::cSurfaceSoftControlManager(cNonVolatileStorageManager& storage,
                                                       const cSurfaceSceneSafesOrRecallFilter& sceneFilter,
                                                       UBYTE numberOfSoftKeys, const cSurfaceRoleSource& roles)
    : cNetObject(kObjectName, kNumberOfParameters, true, false)
    , mSceneFilter(sceneFilter)
    , mNumberOfSoftKeys(std::min(numberOfSoftKeys, kMaximumSoftKeys))
{
    const cStageBoxDiscoveryObject* rack = Rack();
    mHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
        "Surface Soft Control Assignement Helper", rack != nullptr ? rack->GetUnitPrefix() : "",
        "Metering Repeater", "Surface MIDI Manager", "Surface Scene Manager", RackMixerConfiguration(),
        RackInputConfiguration());
    mControlFactory = std::make_unique<cSurfaceSoftControlFactory>(&roles);
    mSettingFactory = std::make_unique<cSurfaceSoftSettingFactory>();
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        mSettings[slot] = std::make_unique<cUnusedSoftSetting>();
        RefreshSoftControl(slot);
    }
    CreateOutboundAssignments();
    LoadFromNonVolatileStorage(storage);
    CreateInboundAssignments();
}

cSurfaceSoftControlManager::~cSurfaceSoftControlManager()
{
    Unregister();
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        mSettings[slot].reset();
        mControls[slot].reset();
    }
    mHelpers.reset();
    mSettingFactory.reset();
    mControlFactory.reset();
}

void cSurfaceSoftControlManager::CreateInboundAssignments()
{
    char name[64];
    for (UBYTE key = 0; key < mNumberOfSoftKeys; ++key) {
        std::snprintf(name, sizeof(name), "Control Surface User %02d Switch", key + 1);
        CreateAssignmentsUtility(name, 0x1000, GetName(), UWORD(P_KEY + key), false, 0, 1);
    }
}

void cSurfaceSoftControlManager::CreateOutboundAssignments()
{
    char name[64];
    for (UBYTE key = 0; key < mNumberOfSoftKeys; ++key) {
        std::snprintf(name, sizeof(name), "Control Surface User %02d LED", key + 1);
        CreateAssignmentsUtility(GetName(), UWORD(P_LED_COLOUR + key), name, 0x1000, false, 0, 1);
    }
}

void cSurfaceSoftControlManager::LoadFromNonVolatileStorage(cNonVolatileStorageManager& storage)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredBlock = storage.AllocateBBSRAM(kStoredBlockSize);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, kObjectName)) {
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
        for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot)
            WriteSlot(slot);
        return;
    }
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        mControls[slot].reset();
        mSettings[slot] = mSettingFactory->FromBBSRAM(mStoredBlock + slot * cSoftSetting::kSlotSize);
        UpdateControlToSetting(slot);
    }
}

void cSurfaceSoftControlManager::WriteSlot(UBYTE slot)
{
    UWORD offset = 0;
    mSettings[slot]->WriteToBBSRAM(mStoredBlock + slot * cSoftSetting::kSlotSize, offset, cSoftSetting::kSlotSize);
}

void cSurfaceSoftControlManager::RefreshSoftControl(UBYTE slot)
{
    mControls[slot].reset();
    const bool isLED = IsLEDType(slot);
    mControls[slot] = mControlFactory->FromSoftSetting(mSettings[slot].get(), GetTypeIndex(slot), isLED,
                                                       isLED ? this : nullptr, kControlPrefix, mHelpers.get());
}

void cSurfaceSoftControlManager::MixerConfigurationChanged(bool showRecall)
{
    mMixerChangePending = showRecall;
    if (!showRecall) {
        mHelpers->MixerConfigurationChanged(RackMixerConfiguration());
        mMixerConfigurationChanged = true;
        WakeForTicksFromAnyThread();
    }
}

void cSurfaceSoftControlManager::InputConfigurationChanged()
{
    mHelpers->InputConfigurationChanged(RackInputConfiguration());
    if (mMixerChangePending) {
        mMixerChangePending = false;
        mHelpers->MixerConfigurationChanged(RackMixerConfiguration());
        mMixerConfigurationChanged = true;
        WakeForTicksFromAnyThread();
    }
    mInputConfigurationChanged = true;
    WakeForTicksFromAnyThread();
}

void cSurfaceSoftControlManager::RoleChanged()
{
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot)
        RefreshSoftControl(slot);
}

void cSurfaceSoftControlManager::SetRecallSafe(UBYTE key, bool safe)
{
    if (key < kMaximumSoftKeys)
        mRecallSafes[key] = safe;
}

void cSurfaceSoftControlManager::SetLEDState(UWORD keyIndex, eRGBLEDColours colour)
{
    if (keyIndex >= kMaximumSoftKeys) {
        DebugErrTrace(TRACE_HERE, "LED %d out of range. Number of soft LEDs %d", int(keyIndex), int(mNumberOfSoftKeys));
        return;
    }
    if (keyIndex >= mNumberOfSoftKeys)
        return;
    PrepareOwnParameterMessage(UWORD(P_LED_COLOUR + keyIndex), 1);
    mMessage.SetDataBufferUBYTE(UBYTE(colour), 0);
    InformOtherObjects(mMessage);
}

void cSurfaceSoftControlManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method) {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        mStoreQueue.emplace_back(message, method == M_ALL_SET_CURRENT_STORE);
        WakeForTicksFromAnyThread();
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(mSettings, message);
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
    if (method >= P_KEY && method < P_LED_COLOUR) {
        const UBYTE key = UBYTE(method - P_KEY);
        if (key >= mNumberOfSoftKeys) {
            DebugErrTrace(TRACE_HERE, "Received message from invalid Softkey");
            return;
        }
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "Softkey %d press without its state", int(key));
            return;
        }
        if (mControls[key] != nullptr)
            mControls[key]->SwitchStateChanged(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        return;
    }
    if (method >= P_LED_COLOUR && method < P_SWITCH_SETTING)
        return;
    if (method >= P_SWITCH_SETTING && method < P_LED_SETTING) {
        mSwitchSettingQueue.emplace_back(UBYTE(method - P_SWITCH_SETTING), message);
        WakeForTicksFromAnyThread();
        InformOtherObjects(message);
        return;
    }
    if (method >= P_LED_SETTING && method < P_LED_SETTING + kMaximumSoftKeys) {
        mLEDSettingQueue.emplace_back(UBYTE(method - P_LED_SETTING), message);
        WakeForTicksFromAnyThread();
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSurfaceSoftControlManager::ActionTick()
{
    if (SystemBuilderBusy())
        return;
    if (!mStoreQueue.empty()) {
        SetStatus(mSettings, mStoreQueue.front().first, mStoreQueue.front().second);
        mStoreQueue.pop_front();
    }
    if (!mSwitchSettingQueue.empty()) {
        SwitchSettingMessage(mSwitchSettingQueue.front().first, mSwitchSettingQueue.front().second);
        mSwitchSettingQueue.pop_front();
    }
    if (!mLEDSettingQueue.empty()) {
        LEDSettingMessage(mLEDSettingQueue.front().first, mLEDSettingQueue.front().second);
        mLEDSettingQueue.pop_front();
    }
    if (mMixerConfigurationChanged) {
        mMixerConfigurationChanged = false;
        RebuildDependentControls(true);
    }
    if (mInputConfigurationChanged) {
        mInputConfigurationChanged = false;
        RebuildDependentControls(false);
    }
    // One queued item a tick; with none left it rests until the next is queued.
    if (mStoreQueue.empty() && mSwitchSettingQueue.empty() && mLEDSettingQueue.empty())
        RestFromTicks();
}

void cSurfaceSoftControlManager::SwitchSettingMessage(UBYTE key, const cKVNetMessage& message)
{
    ApplySettingMessage(key, message);
}

void cSurfaceSoftControlManager::LEDSettingMessage(UBYTE key, const cKVNetMessage& message)
{
    ApplySettingMessage(UBYTE(kMaximumSoftKeys + key), message);
}

void cSurfaceSoftControlManager::ApplySettingMessage(UBYTE slot, const cKVNetMessage& message)
{
    const std::unique_ptr<cSoftSetting> setting = mSettingFactory->FromKVNetMessage(message);
    if (setting == nullptr) {
        DebugErrTrace(TRACE_HERE, "Soft key %d setting refused", int(GetTypeIndex(slot)));
        return;
    }
    mDirty[GetTypeIndex(slot)] = UpdateSoftSettingIfDifferent(mSettings, *setting, slot);
}

void cSurfaceSoftControlManager::RebuildDependentControls(bool mixer)
{
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot) {
        cSoftControl* control = mControls[slot].get();
        if (control == nullptr)
            continue;
        if (mixer ? control->MixerConfigurationDependent() : control->InputConfigurationDependent())
            RefreshSoftControl(slot);
        else if (mixer)
            control->MixerConfigurationChanged();
        else
            control->InputConfigurationChanged();
    }
}

bool cSurfaceSoftControlManager::UpdateSoftSettingIfDifferent(tSettings& settings, const cSoftSetting& setting,
                                                              UBYTE slot)
{
    if (*settings[slot] == setting)
        return false;
    settings[slot] = setting.CreateNewCopy();
    if (mUpdating)
        return true;
    WriteSlot(slot);
    UpdateControlToSetting(slot);
    return true;
}

bool cSurfaceSoftControlManager::IsProtected(UBYTE key) const
{
    if (mUpdating)
        return mTrackingChanges ? mDirty[key] : mSceneFilter.mSoftkey[key].mSoftkey;
    return mRecallSafes[key];
}

bool cSurfaceSoftControlManager::SetStatus(tSettings& settings, const cKVNetMessage& message, bool ignoreSafes)
{
    if (!message.IsInPayload(0, kStatusHeaderLength)) {
        DebugErrTrace(TRACE_HERE, "Soft key record of %d bytes refused", int(message.GetLength()));
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 1 && version != kStatusVersion) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch, Version  = %d", int(version));
        return false;
    }
    const UWORD counts[2] = {message.GetDataBufferUWORD(1), message.GetDataBufferUWORD(3)};
    // Read the whole record first: a setting it refuses refuses the record.
    std::vector<std::unique_ptr<cSoftSetting>> read[2];
    UWORD offset = kStatusHeaderLength;
    for (int kind = 0; kind < 2; ++kind) {
        for (UWORD index = 0; index < counts[kind]; ++index) {
            std::unique_ptr<cSoftSetting> setting = mSettingFactory->FromKVNetMessage(message, offset);
            if (setting == nullptr) {
                DebugErrTrace(TRACE_HERE, "Soft key record refused at setting %d", int(index));
                return false;
            }
            if (index < kMaximumSoftKeys)
                read[kind].push_back(std::move(setting));
        }
    }
    // Which keys keep their settings is decided before any is changed: a key changed by this
    // record's switch settings must still take its LED setting.
    std::array<bool, kMaximumSoftKeys> skipped{};
    for (UBYTE key = 0; key < kMaximumSoftKeys; ++key)
        skipped[key] = !ignoreSafes && IsProtected(key);
    for (int kind = 0; kind < 2; ++kind) {
        for (UBYTE key = 0; key < kMaximumSoftKeys; ++key) {
            if (skipped[key])
                continue;
            const UBYTE slot = UBYTE(kind * kMaximumSoftKeys + key);
            // Keys the record does not reach become unused.
            const cUnusedSoftSetting unused;
            const cSoftSetting* setting = key < read[kind].size() ? read[kind][key].get() : &unused;
            if (UpdateSoftSettingIfDifferent(settings, *setting, slot)) {
                mDirty[key] = true;
                if (!mUpdating)
                    InformOtherObjectsOfNewSoftSetting(slot);
            }
        }
    }
    return true;
}

void cSurfaceSoftControlManager::InformOtherObjectsOfNewSoftSetting(UBYTE slot)
{
    cKVNetMessage& message = mMessage;
    mSettings[slot]->SetLengthAndPackMessage(message);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = UWORD((IsLEDType(slot) ? P_LED_SETTING : P_SWITCH_SETTING) + GetTypeIndex(slot));
    InformOtherObjects(message);
}

void cSurfaceSoftControlManager::GetStatus(const tSettings& settings, const cKVNetMessage& request)
{
    UWORD length = kStatusHeaderLength;
    for (const auto& setting : settings)
        length = UWORD(length + setting->GetSizeofData());
    mMessage.SetLength(length);
    mMessage.SetDataBufferUBYTE(kStatusVersion, 0);
    mMessage.SetDataBufferUWORD(kMaximumSoftKeys, 1);
    mMessage.SetDataBufferUWORD(kMaximumSoftKeys, 3);
    UWORD offset = kStatusHeaderLength;
    for (const auto& setting : settings)
        setting->PackMessage(mMessage, offset);
    ReplyOK(request);
}

void cSurfaceSoftControlManager::UpdateCurrentStore(const cKVNetMessage& request)
{
    if (mTrackingChanges && !GetDirty()) {
        ReplyFail(request);
        return;
    }
    mUpdating = true;
    tSettings copies;
    for (UBYTE slot = 0; slot < kNumberOfSlots; ++slot)
        copies[slot] = mSettings[slot]->CreateNewCopy();
    SetStatus(copies, request, false);
    GetStatus(copies, request);
    mUpdating = false;
}

void cSurfaceSoftControlManager::SetTrackingChanges(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "Tracking changes without its byte");
        return;
    }
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    ResetDirtyFlags();
}

void cSurfaceSoftControlManager::ResetDirtyFlags()
{
    mDirty.fill(false);
}

bool cSurfaceSoftControlManager::GetDirty() const
{
    for (bool dirty : mDirty)
        if (dirty)
            return true;
    return false;
}

void cSurfaceSoftControlManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                 UWORD sourceMethod)
{
    if (sourceMethod >= P_KEY && sourceMethod < P_LED_COLOUR)
        return;
    if (sourceMethod >= P_LED_COLOUR && sourceMethod < P_SWITCH_SETTING) {
        const UBYTE key = UBYTE(sourceMethod - P_LED_COLOUR);
        if (key >= mNumberOfSoftKeys) {
            DebugErrTrace(TRACE_HERE, "Received update new object from invalid Soft LED - Index %d No.Softkeys %d",
                          int(key), int(mNumberOfSoftKeys));
            return;
        }
        const cSoftControl* led = mControls[kMaximumSoftKeys + key].get();
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(led != nullptr && led->GetLEDState() ? UBYTE(led->GetColour()) : 0, 0);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
        return;
    }
    if (sourceMethod >= P_SWITCH_SETTING && sourceMethod < P_LED_SETTING + kMaximumSoftKeys) {
        const bool isLED = sourceMethod >= P_LED_SETTING;
        const UBYTE key = UBYTE(sourceMethod - (isLED ? P_LED_SETTING : P_SWITCH_SETTING));
        mSettings[isLED ? kMaximumSoftKeys + key : key]->SetLengthAndPackMessage(mMessage);
        AddressMessageTo(connectionId, handle, destinationMethod);
        SyscallSendMessage(mMessage);
        return;
    }
    cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
