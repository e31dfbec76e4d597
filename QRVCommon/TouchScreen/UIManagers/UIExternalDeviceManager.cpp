#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "TouchScreen/Core/UIExternalDevice.h"

#include <QByteArray>
#include <QMetaType>

#include <cstdio>
#include <cstring>

cUIExternalDeviceManager::cUIExternalDeviceManager()
    : QObject(nullptr)
    , cNetObject(kObjectName, kNumberOfParameters, false, false)
{
    qRegisterMetaType<UBYTE>("UBYTE");
    qRegisterMetaType<sAudioSource>("sAudioSource");
    for (UBYTE index = 0; index < kNumberOfDevices; ++index) {
        char name[64];
        std::snprintf(name, sizeof(name), "%s %d", kMirrorNamePrefix, index + 1);
        mDevices[index] = std::make_unique<cUIExternalDevice>(name, index);
        connect(mDevices[index].get(), &cUIExternalDevice::AudioSourceChanged, this,
                &cUIExternalDeviceManager::AudioSourceChanged);
    }
    connect(this, &cUIExternalDeviceManager::PrivateDevicesRegisteredUpdated, this,
            &cUIExternalDeviceManager::SetDevicesRegistered, Qt::QueuedConnection);
    connect(this, &cUIExternalDeviceManager::PrivateDeviceCapacityUpdated, this,
            &cUIExternalDeviceManager::SetDeviceCapacity, Qt::QueuedConnection);
    connect(this, &cUIExternalDeviceManager::PrivateShureSystemActiveUpdated, this,
            &cUIExternalDeviceManager::SetShureSystemActive, Qt::QueuedConnection);
    // The rack's manager reports these.
    for (UWORD method : {kDevicesRegistered, kDeviceCapacityExceeded, kSystemActive})
        FollowLinkedSources(method);
    CreateLinks();
}

cUIExternalDeviceManager::~cUIExternalDeviceManager()
{
    Unregister();
    for (std::unique_ptr<cUIExternalDevice>& device : mDevices)
        device.reset();
}

void cUIExternalDeviceManager::CreateLinks()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: no system builder to link the external devices", GetName());
        return;
    }
    char rack[sParameterLinkingCommand::kPathSize];
    std::snprintf(rack, sizeof(rack), "%s%s", StageBoxUnitPrefix(), kRackObjectName);
    for (UWORD method : {kUnassignAllSources, kUnassignAllUnconnectedDevices, kClearAllOfflineAndUnconnectedDevices,
                         kAssignAudioSource, kSetSystemActive})
        builder->AddLinkCommandToList(CreateLinkingCommand(GetName(), method, rack, method, false, 0, 0), false);
    for (UWORD method : {kDevicesRegistered, kDeviceCapacityExceeded, kSystemActive})
        builder->AddLinkCommandToList(CreateLinkingCommand(rack, method, GetName(), method, false, 0, 1), false);
}

void cUIExternalDeviceManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    switch (message.mMethod) {
    case kUnassignAllSources:
    case kUnassignAllUnconnectedDevices:
    case kClearAllOfflineAndUnconnectedDevices:
    case kAssignAudioSource:
    case kSetSystemActive:
        InformOtherObjects(message);
        return;
    case kDevicesRegistered:
    case kDeviceCapacityExceeded:
    case kSystemActive: {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (message.mMethod == kDevicesRegistered)
            Q_EMIT PrivateDevicesRegisteredUpdated(value);
        else if (message.mMethod == kDeviceCapacityExceeded)
            Q_EMIT PrivateDeviceCapacityUpdated(value);
        else
            Q_EMIT PrivateShureSystemActiveUpdated(value);
        return;
    }
    default:
        cNetObject::EntrypointMessage(message);
    }
}

cUIExternalDevice* cUIExternalDeviceManager::GetExternalDevice(UBYTE index) const
{
    if (index >= kNumberOfDevices) {
        DebugErrTrace(TRACE_HERE, "Unknown External Device index: %d", int(index));
        return mDevices[0].get();
    }
    return mDevices[index].get();
}

bool cUIExternalDeviceManager::FindExternalDevice(const sAudioSource& source, cUIExternalDevice*& device,
                                                  UBYTE& deviceIndex, UBYTE& channel) const
{
    device = nullptr;
    channel = 255;
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return false;
    for (const std::unique_ptr<cUIExternalDevice>& mirror : mDevices) {
        for (UBYTE c = 0; c < cUIExternalDevice::kNumberOfChannels; ++c) {
            if (mirror->AudioSource(c) == source) {
                device = mirror.get();
                deviceIndex = mirror->GetDeviceIndex();
                channel = c;
                return true;
            }
        }
    }
    return false;
}

void cUIExternalDeviceManager::Post(cKVNetMessage& message, UWORD method)
{
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cUIExternalDeviceManager::PostAudioSource(const QString& nodeName, UBYTE channel, const sAudioSource& source)
{
    // The rack keeps node names of 8 characters: a longer one is cut, not run into the channel.
    const QByteArray name = nodeName.toLocal8Bit().left(kNodeNameLength);
    cKVNetMessage message{kAssignAudioSourceLength};
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(name.constData()), name.size(), 0);
    for (int i = name.size(); i <= kNodeNameLength; ++i)
        message.SetDataBufferUBYTE(0, i);
    message.SetDataBufferUBYTE(channel, kNodeNameLength + 1);
    WriteAudioSource(message, source, kNodeNameLength + 2);
    Post(message, kAssignAudioSource);
}

void cUIExternalDeviceManager::PostSetSystemActive(bool active)
{
    cKVNetMessage message{1};
    message.SetDataBufferUBYTE(BoolToUBYTE(active), 0);
    Post(message, kSetSystemActive);
}

void cUIExternalDeviceManager::PostUnassignAllSources()
{
    cKVNetMessage message{0};
    Post(message, kUnassignAllSources);
}

void cUIExternalDeviceManager::PostUnassignAllUnconnectedDevices()
{
    cKVNetMessage message{0};
    Post(message, kUnassignAllUnconnectedDevices);
}

void cUIExternalDeviceManager::PostClearAllOfflineAndUnconnectedDevices()
{
    cKVNetMessage message{0};
    Post(message, kClearAllOfflineAndUnconnectedDevices);
}

void cUIExternalDeviceManager::PrintDiagnostics()
{
    for (const std::unique_ptr<cUIExternalDevice>& device : mDevices)
        device->PrintDiagnostics();
}

void cUIExternalDeviceManager::AudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex,
                                                  sAudioSource AudioSource)
{
    Q_EMIT ExternalDeviceAudioSourceChanged(ExternalDeviceIndex, ChannelIndex, AudioSource);
}

void cUIExternalDeviceManager::SetDevicesRegistered(bool DevicesRegistered)
{
    if (DevicesRegistered == mDevicesRegistered)
        return;
    mDevicesRegistered = DevicesRegistered;
    Q_EMIT DevicesRegisteredUpdated(mSystemActive && DevicesRegistered);
}

void cUIExternalDeviceManager::SetDeviceCapacity(bool DeviceCapacityExceeded)
{
    if (DeviceCapacityExceeded == mCapacityExceeded)
        return;
    mCapacityExceeded = DeviceCapacityExceeded;
    Q_EMIT DeviceCapacityUpdated(mSystemActive && DeviceCapacityExceeded);
}

void cUIExternalDeviceManager::SetShureSystemActive(bool ShureSystemActive)
{
    if (ShureSystemActive == mSystemActive)
        return;
    mSystemActive = ShureSystemActive;
    Q_EMIT ShureSystemActiveUpdated(ShureSystemActive);
    Q_EMIT DevicesRegisteredUpdated(mSystemActive && mDevicesRegistered);
    Q_EMIT DeviceCapacityUpdated(mSystemActive && mCapacityExceeded);
}

#include "moc_UIExternalDeviceManager.cpp"
