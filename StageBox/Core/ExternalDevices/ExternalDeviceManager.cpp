#include "StageBox/Core/ExternalDevices/ExternalDeviceManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/ExternalDevices/ExternalDevice.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceStatusRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The block behind the active flag is kept at the size the rack has always allocated.
constexpr std::size_t kSystemBlockSize = 9;

bool IsValidChannel(UBYTE channel)
{
    if (channel < kExternalDeviceChannels)
        return true;
    DebugErrTrace(TRACE_HERE, "Invalid device channel index %d", int(channel));
    return false;
}

} // namespace

cExternalDeviceManager::cExternalDeviceManager(cNonVolatileStorageManager& storage)
    : QObject(nullptr)
    , cNetObject("External Device Manager", kNumberOfParameters, false, false)
    , mStorage(storage)
    , mStatusScratch(std::make_unique<sExternalDeviceStatus>())
{
    qRegisterMetaType<sAudioSource>("sAudioSource");
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<SBYTE>("SBYTE");

    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mShureSystemActive = storage.AllocateBBSRAM(kSystemBlockSize);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, GetName())) {
        *mShureSystemActive = 0;
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }

    mRegisteredKeys.reserve(kNumberOfExternalDevices);
    mFreeKeys.reserve(kNumberOfExternalDevices);
    for (int i = 0; i < kNumberOfExternalDevices; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "External Device %03d", i + 1);
        mDevices[i] = std::make_unique<cExternalDevice>(this, name, storage);
        const cExternalDevice& device = *mDevices[i];
        sDeviceKey& key = mKeys[i];
        key.mIndex = i;
        key.mHandle = device.GetHandle();
        key.mConnected = false;
        key.mDeviceCategory = DevCategory_t(device.GetDeviceCategory());
        key.mChannelCount = device.GetChannelCount();
        key.mQuadversityMode = device.GetQuadversityMode();
        CopyBoundedText(key.mNodeName, device.GetNodeName(), kNodeNameLength);
        for (int ch = 0; ch < kExternalDeviceChannels; ++ch)
            key.mAudioSource[ch] = device.GetAudioSource(ch);
        (key.IsRegistered() ? mRegisteredKeys : mFreeKeys).push_back(&key);
    }
    mDevicesRegisteredSent = mDevicesRegistered = !mRegisteredKeys.empty();
}

cExternalDeviceManager::~cExternalDeviceManager()
{
    Unregister();
    for (auto& device : mDevices)
        device.reset();
}

cExternalDevice* cExternalDeviceManager::GetDevice(int index) const
{
    if (index < 0 || index >= kNumberOfExternalDevices) {
        DebugErrTrace(TRACE_HERE, "No external device entry %d", index);
        return nullptr;
    }
    return mDevices[index].get();
}

// ---- Requests of the channel objects

void cExternalDeviceManager::RequestDeviceLocate(const char* nodeName, bool locate)
{
    Q_EMIT DeviceLocateRequested(QString::fromLatin1(nodeName), locate);
}

void cExternalDeviceManager::RequestDeviceSetGain(const char* nodeName, UBYTE channel, SBYTE gain)
{
    Q_EMIT DeviceSetGainRequested(QString::fromLatin1(nodeName), channel, gain);
}

void cExternalDeviceManager::RequestDeviceSetMute(const char* nodeName, UBYTE channel, UBYTE mute)
{
    Q_EMIT DeviceSetMuteRequested(QString::fromLatin1(nodeName), channel, mute);
}

// ---- Registry

sDeviceKey* cExternalDeviceManager::FindRegisteredKey(const char* nodeName) const
{
    for (sDeviceKey* key : mRegisteredKeys) {
        if (key->MatchNodeName(nodeName))
            return key;
    }
    return nullptr;
}

bool cExternalDeviceManager::DeviceDiscovered(const char* nodeName, DevCategory_t category, bool connected,
                                              bool reportCapacity)
{
    if (!IsRegistrableCategory(category))
        return false;
    // Refused: a key holding the empty name would be registered and free at once, and every
    // later look-up and clear would take it for a free entry.
    if (nodeName == nullptr || nodeName[0] == '\0') {
        DebugErrTrace(TRACE_HERE, "A device without a name is not registered");
        return false;
    }
    // Looked up even when no entry is free, so that a full registry never takes a known device
    // a second time.
    if (sDeviceKey* key = FindRegisteredKey(nodeName)) {
        key->UpdateDeviceCategory(category);
        if (connected)
            key->UpdateConnected(true);
        return true;
    }
    if (!mFreeKeys.empty()) {
        sDeviceKey* key = mFreeKeys.back();
        mFreeKeys.pop_back();
        key->SetNodeName(nodeName, category);
        if (connected)
            key->UpdateConnected(true);
        mRegisteredKeys.push_back(key);
        UpdateRegisteredFlag();
        SetCapacityExceeded(false);
        return true;
    }
    for (sDeviceKey* key : mRegisteredKeys) {
        if (key->mConnected || !key->IsMuted())
            continue;
        key->Reset();
        key->SetNodeName(nodeName, category);
        if (connected)
            key->UpdateConnected(true);
        SetCapacityExceeded(false);
        return true;
    }
    if (connected || reportCapacity)
        SetCapacityExceeded(true);
    return false;
}

void cExternalDeviceManager::DeviceConnectionUpdated(const char* nodeName, bool connected, DevCategory_t category)
{
    if (sDeviceKey* key = FindRegisteredKey(nodeName)) {
        key->UpdateConnected(connected);
        return;
    }
    if (connected && !mFreeKeys.empty())
        DeviceDiscovered(nodeName, category, true, false);
}

sDeviceKey* cExternalDeviceManager::KeyForReport(const char* nodeName, DevCategory_t category)
{
    if (sDeviceKey* key = FindRegisteredKey(nodeName))
        return key;
    if (DeviceDiscovered(nodeName, category, true, false))
        Q_EMIT RequestingFullStatusUpdate(QString::fromLatin1(nodeName));
    return nullptr;
}

sDeviceKey* cExternalDeviceManager::KeyForChannelReport(const char* nodeName, DevCategory_t category, UBYTE channel)
{
    if (!IsValidChannel(channel))
        return nullptr;
    return KeyForReport(nodeName, category);
}

void cExternalDeviceManager::DeviceModelNameUpdated(const char* nodeName, DevCategory_t category, const char* text)
{
    if (sDeviceKey* key = KeyForReport(nodeName, category))
        key->TransmitString(text, cExternalDevice::kModelName);
}

void cExternalDeviceManager::DeviceNameUpdated(const char* nodeName, DevCategory_t category, const char* text)
{
    if (sDeviceKey* key = KeyForReport(nodeName, category))
        key->TransmitString(text, cExternalDevice::kDeviceName);
}

void cExternalDeviceManager::ChannelCountUpdated(const char* nodeName, DevCategory_t category, UBYTE count)
{
    if (sDeviceKey* key = KeyForReport(nodeName, category))
        key->UpdateChannelCount(count);
}

void cExternalDeviceManager::QuadversityModeUpdated(const char* nodeName, DevCategory_t category, UBYTE mode)
{
    if (sDeviceKey* key = KeyForReport(nodeName, category))
        key->UpdateQuadversityMode(mode);
}

void cExternalDeviceManager::DeviceChannelNameUpdated(const char* nodeName, DevCategory_t category,
                                                      const char* text, UBYTE channel)
{
    if (sDeviceKey* key = KeyForChannelReport(nodeName, category, channel))
        key->TransmitString(text, UWORD(cExternalDevice::kChannelName + channel));
}

void cExternalDeviceManager::DeviceBatteryBarsUpdated(const char* nodeName, DevCategory_t category, UBYTE bars,
                                                      UBYTE channel)
{
    if (sDeviceKey* key = KeyForChannelReport(nodeName, category, channel))
        key->TransmitUBYTE(bars, UWORD(cExternalDevice::kBatteryBars + channel));
}

void cExternalDeviceManager::DeviceRFLevelUpdated(const char* nodeName, DevCategory_t category, SWORD level,
                                                  UBYTE channel)
{
    if (sDeviceKey* key = KeyForChannelReport(nodeName, category, channel))
        key->TransmitSWORD(level, UWORD(cExternalDevice::kRFLevel + channel));
}

void cExternalDeviceManager::DeviceRMSAudioLevelUpdated(const char* nodeName, DevCategory_t category, SLONG level,
                                                        UBYTE channel)
{
    if (sDeviceKey* key = KeyForChannelReport(nodeName, category, channel))
        key->TransmitSLONG(level, UWORD(cExternalDevice::kRMSAudioLevel + channel));
}

void cExternalDeviceManager::DevicePeakAudioLevelUpdated(const char* nodeName, DevCategory_t category, SLONG level,
                                                         UBYTE channel)
{
    if (sDeviceKey* key = KeyForChannelReport(nodeName, category, channel))
        key->TransmitSLONG(level, UWORD(cExternalDevice::kPeakAudioLevel + channel));
}

void cExternalDeviceManager::DeviceGainUpdated(const char* nodeName, DevCategory_t category, SBYTE gain,
                                               UBYTE channel)
{
    if (sDeviceKey* key = KeyForChannelReport(nodeName, category, channel))
        key->TransmitSBYTE(gain, UWORD(cExternalDevice::kGain + channel));
}

void cExternalDeviceManager::DeviceMuteUpdated(const char* nodeName, DevCategory_t category, UBYTE mute,
                                               UBYTE channel)
{
    if (sDeviceKey* key = KeyForChannelReport(nodeName, category, channel))
        key->TransmitUBYTE(mute, UWORD(cExternalDevice::kMute + channel));
}

void cExternalDeviceManager::DeviceFreqUpdated(const char* nodeName, DevCategory_t category, ULONG frequency,
                                               UBYTE channel)
{
    if (sDeviceKey* key = KeyForChannelReport(nodeName, category, channel))
        key->TransmitULONG(frequency, UWORD(cExternalDevice::kFrequency + channel));
}

void cExternalDeviceManager::DeviceBatteryTypeUpdated(const char* nodeName, DevCategory_t category, UBYTE type,
                                                      UBYTE channel)
{
    if (sDeviceKey* key = KeyForChannelReport(nodeName, category, channel))
        key->TransmitUBYTE(type, UWORD(cExternalDevice::kBatteryType + channel));
}

void cExternalDeviceManager::DeviceBatteryMinsUpdated(const char* nodeName, DevCategory_t category, UWORD minutes,
                                                      UBYTE channel)
{
    if (sDeviceKey* key = KeyForChannelReport(nodeName, category, channel))
        key->TransmitUWORD(minutes, UWORD(cExternalDevice::kBatteryMins + channel));
}

void cExternalDeviceManager::DevicePowerSourceUpdated(const char* nodeName, DevCategory_t category, UBYTE source,
                                                      UBYTE channel)
{
    if (sDeviceKey* key = KeyForChannelReport(nodeName, category, channel))
        key->TransmitUBYTE(source, UWORD(cExternalDevice::kPowerSource + channel));
}

void cExternalDeviceManager::DeviceStringUpdated(const char* nodeName, DevCategory_t category, const char* text,
                                                 UWORD parameter)
{
    if (parameter < PARAMETER_BASE || parameter >= PARAMETER_BASE + cExternalDevice::kNumberOfParameters) {
        DebugErrTrace(TRACE_HERE, "No external device parameter 0x%X", unsigned(parameter));
        return;
    }
    if (sDeviceKey* key = KeyForReport(nodeName, category))
        key->TransmitString(text, parameter);
}

void cExternalDeviceManager::DeviceFullStatusUpdate(const char* nodeName, bool connected, sDeviceDataModel data)
{
    sDeviceKey* key = FindRegisteredKey(nodeName);
    if (key == nullptr)
        return;
    key->UpdateDeviceCategory(data.mCategory);
    key->UpdateConnected(connected);
    key->UpdateChannelCount(data.mChannelCount);
    key->UpdateQuadversityMode(data.mQuadversityMode);
    key->TransmitString(data.mModelName.c_str(), cExternalDevice::kModelName);
    key->TransmitString(data.mDeviceName.c_str(), cExternalDevice::kDeviceName);
    for (int ch = 0; ch < kExternalDeviceChannels; ++ch) {
        key->TransmitString(data.mChannelName[ch].c_str(), UWORD(cExternalDevice::kChannelName + ch));
        key->TransmitUBYTE(data.mBatteryBars[ch], UWORD(cExternalDevice::kBatteryBars + ch));
        key->TransmitUBYTE(data.mBatteryType[ch], UWORD(cExternalDevice::kBatteryType + ch));
        key->TransmitUWORD(data.mBatteryMins[ch], UWORD(cExternalDevice::kBatteryMins + ch));
        key->TransmitUBYTE(data.mPowerSource[ch], UWORD(cExternalDevice::kPowerSource + ch));
        key->TransmitSWORD(data.mRFLevel[ch][0], UWORD(cExternalDevice::kRFLevel + ch));
        key->TransmitULONG(data.mFrequency[ch], UWORD(cExternalDevice::kFrequency + ch));
        key->TransmitSLONG(data.mRMSAudioLevel[ch], UWORD(cExternalDevice::kRMSAudioLevel + ch));
        key->TransmitSLONG(data.mPeakAudioLevel[ch], UWORD(cExternalDevice::kPeakAudioLevel + ch));
        key->TransmitSBYTE(data.mGain[ch], UWORD(cExternalDevice::kGain + ch));
        key->TransmitUBYTE(data.mMute[ch], UWORD(cExternalDevice::kMute + ch));
    }
}

void cExternalDeviceManager::ClearingAllUnconnectedAndMutedDevices()
{
    const auto cleared = std::stable_partition(mRegisteredKeys.begin(), mRegisteredKeys.end(),
                                               [](const sDeviceKey* key) { return key->mConnected || !key->IsMuted(); });
    for (auto it = cleared; it != mRegisteredKeys.end(); ++it) {
        (*it)->Reset();
        mFreeKeys.push_back(*it);
    }
    mRegisteredKeys.erase(cleared, mRegisteredKeys.end());
    UpdateRegisteredFlag();
    if (!mFreeKeys.empty() && mCapacityExceededSent)
        SetCapacityExceeded(false);
}

void cExternalDeviceManager::UnassigningAllUnconnectedChannels()
{
    for (sDeviceKey* key : mRegisteredKeys) {
        if (!key->mConnected)
            key->UnassignAllChannels();
    }
}

void cExternalDeviceManager::UnassigningAllChannels()
{
    for (sDeviceKey* key : mRegisteredKeys)
        key->UnassignAllChannels();
}

void cExternalDeviceManager::DeviceAudioSourceSet(QString nodeName, sAudioSource source, UBYTE channel)
{
    if (!IsValidChannel(channel))
        return;
    for (sDeviceKey* key : mRegisteredKeys) {
        if (key->MatchNodeNameAsQString(nodeName)) {
            key->SetAudioSource(source, channel);
            return;
        }
    }
}

void cExternalDeviceManager::DeviceAllAudioSourceSet(QString nodeName, UBYTE category, UBYTE channelCount,
                                                     UBYTE quadversityMode, sAudioSource source0,
                                                     sAudioSource source1, sAudioSource source2,
                                                     sAudioSource source3)
{
    const QByteArray name = nodeName.toLocal8Bit().left(int(kNodeNameLength));
    const auto restore = [&](sDeviceKey* key) {
        if (key->mDeviceCategory == category && !key->mConnected) {
            key->UpdateChannelCount(channelCount);
            key->UpdateQuadversityMode(quadversityMode);
        }
        key->SetAudioSource(source0, 0);
        key->SetAudioSource(source1, 1);
        key->SetAudioSource(source2, 2);
        key->SetAudioSource(source3, 3);
    };
    if (sDeviceKey* key = FindRegisteredKey(name.constData())) {
        restore(key);
        return;
    }
    if (!DeviceDiscovered(name.constData(), DevCategory_t(category), false, false)) {
        DebugErrTrace(TRACE_HERE, "Registering external device %s failed", name.constData());
        return;
    }
    if (sDeviceKey* key = FindRegisteredKey(name.constData()))
        restore(key);
    else
        DebugErrTrace(TRACE_HERE, "Updating the sources of external device %s failed", name.constData());
}

bool cExternalDeviceManager::UpdateShureSystemActive(bool active)
{
    return SwitchSystem(active);
}

void cExternalDeviceManager::UpdateRegisteredFlag()
{
    const bool registered = !mRegisteredKeys.empty();
    if (registered == mDevicesRegisteredSent)
        return;
    mDevicesRegisteredSent = registered;
    SendOwnFlag(kDevicesRegistered, registered);
}

void cExternalDeviceManager::SetCapacityExceeded(bool exceeded)
{
    if (exceeded == mCapacityExceededSent)
        return;
    mCapacityExceededSent = exceeded;
    SendOwnFlag(kCapacityExceeded, exceeded);
}

void cExternalDeviceManager::SendOwnFlag(UWORD method, bool value)
{
    cKVNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    message.SetDataBufferUBYTE(value ? 1 : 0, 0);
    SyscallSendMessage(message);
}

// ---- Message side

bool cExternalDeviceManager::SwitchSystem(bool active)
{
    if (active == IsShureSystemActive())
        return false;
    *mShureSystemActive = active ? 1 : 0;
    Q_EMIT SetShureSystemActive(active);
    if (!active) {
        Q_EMIT UnassignAllChannels();
        Q_EMIT ClearAllUnconnectedAndMutedDevices();
    }
    return true;
}

void cExternalDeviceManager::InformSystemActive()
{
    PrepareOwnParameterMessage(kSystemActive, 1);
    mMessage.SetDataBufferUBYTE(*mShureSystemActive != 0 ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cExternalDeviceManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kUnassignAllChannels:
        Q_EMIT UnassignAllChannels();
        InformOtherObjects(message);
        return;
    case kUnassignUnconnectedChannels:
        Q_EMIT UnassignAllUnconnectedChannels();
        InformOtherObjects(message);
        return;
    case kClearUnconnectedAndMutedDevices:
        Q_EMIT ClearAllUnconnectedAndMutedDevices();
        InformOtherObjects(message);
        return;
    case kSetAudioSource: HandleSetAudioSource(message); return;
    case kStatusRecord:
        if (ApplyStatusRecord(message))
            InformOtherObjects(message);
        return;
    case kDevicesRegistered:
    case kCapacityExceeded:
        if (CheckParameterPayloadLength(*this, message, 1)) {
            (message.mMethod == kDevicesRegistered ? mDevicesRegistered : mCapacityExceeded) =
                message.GetDataBufferUBYTE(0) != 0;
            InformOtherObjects(message);
        }
        return;
    case kSystemActive:
        if (CheckParameterPayloadLength(*this, message, 1)) {
            SwitchSystem(message.GetDataBufferUBYTE(0) != 0);
            InformOtherObjects(message);
        }
        return;
    case kSetSystemActive:
        if (CheckParameterPayloadLength(*this, message, 1) && SwitchSystem(message.GetDataBufferUBYTE(0) != 0))
            InformSystemActive();
        return;
    case M_ALL_SET_CURRENT_STORE:
        if (ApplyStatusRecord(message)) {
            cKVNetMessage asParameter(message);
            asParameter.mMethod = kStatusRecord;
            InformOtherObjects(asParameter);
        }
        return;
    case M_ALL_GET_CURRENT_STORE:
        WriteStatusRecord();
        ReplyOK(message);
        return;
    default: break;
    }
    cNetObject::EntrypointMessage(message);
}

void cExternalDeviceManager::HandleSetAudioSource(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, kSetAudioSourceLength))
        return;
    char name[kNodeNameFieldSize];
    message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(name), int(kNodeNameFieldSize), 0);
    if (std::memchr(name, '\0', kNodeNameFieldSize) == nullptr) {
        DebugErrTrace(TRACE_HERE, "Set audio source refused: the node name is not terminated");
        return;
    }
    const UBYTE channel = message.GetDataBufferUBYTE(9);
    if (!IsValidChannel(channel))
        return;
    Q_EMIT DeviceSetAudioSourceRequested(QString::fromLatin1(name), channel, ReadAudioSource(message, 10));
    InformOtherObjects(message);
}

bool cExternalDeviceManager::ApplyStatusRecord(const cKVNetMessage& message)
{
    sExternalDeviceStatus& status = *mStatusScratch;
    if (UnpackExternalDeviceStatus(message.GetDataBufferPointer(), message.GetLength(), status) !=
        eStatusRecordResult::Accepted)
        return false;
    if (status.mActive != IsShureSystemActive()) {
        *mShureSystemActive = status.mActive ? 1 : 0;
        Q_EMIT SetShureSystemActive(status.mActive);
        InformSystemActive();
    }
    Q_EMIT UnassignAllChannels();
    Q_EMIT ClearAllUnconnectedAndMutedDevices();
    for (int k = 0; k < status.mNumberOfDevices; ++k) {
        const sExternalDeviceRecord& device = status.mDevices[std::size_t(k)];
        Q_EMIT DeviceSetAllAudioSourceRequested(QString::fromUtf8(device.mNodeName), device.mCategory,
                                                device.mChannelCount, device.mQuadversityMode, device.mSources[0],
                                                device.mSources[1], device.mSources[2], device.mSources[3]);
    }
    return true;
}

void cExternalDeviceManager::WriteStatusRecord()
{
    sExternalDeviceStatus& status = *mStatusScratch;
    status.mActive = IsShureSystemActive();
    status.mNumberOfDevices = 0;
    if (status.mActive) {
        for (const auto& device : mDevices) {
            if (!device->IsNodeNameSetWithAssignments())
                continue;
            sExternalDeviceRecord& record = status.mDevices[std::size_t(status.mNumberOfDevices++)];
            CopyBoundedText(record.mNodeName, device->GetNodeName(), kNodeNameLength);
            record.mCategory = UBYTE(device->GetDeviceCategory());
            record.mChannelCount = device->GetChannelCount();
            record.mQuadversityMode = device->GetQuadversityMode();
            for (int ch = 0; ch < kExternalDeviceChannels; ++ch)
                record.mSources[std::size_t(ch)] = device->GetAudioSource(ch);
        }
    }
    mMessage.SetLength(UWORD(sExternalDeviceStatus::LengthFor(status.mNumberOfDevices)));
    UBYTE bytes[sExternalDeviceStatus::kMaximumLength];
    const std::size_t length = PackExternalDeviceStatus(status, bytes);
    mMessage.SetDataBufferBytes(bytes, int(length), 0);
}

void cExternalDeviceManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                             UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kStatusRecord: WriteStatusRecord(); break;
    case kDevicesRegistered:
    case kCapacityExceeded:
    case kSystemActive: {
        bool value = IsShureSystemActive();
        if (sourceMethod == kDevicesRegistered)
            value = mDevicesRegistered;
        else if (sourceMethod == kCapacityExceeded)
            value = mCapacityExceeded;
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(value ? 1 : 0, 0);
        break;
    }
    default: cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod); return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

#include "moc_ExternalDeviceManager.cpp"
