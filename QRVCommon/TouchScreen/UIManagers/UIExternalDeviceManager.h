#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/AudioSource.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class cUIExternalDevice;

// The touch screen's client of the rack's "External Device Manager" (the wireless receivers): it
// owns the fifty receiver mirrors the forms show, tells whether the wireless system is active,
// devices are registered and the capacity is exceeded, finds the receiver channel that feeds an
// audio source, and posts the operator's requests to the rack.
class cUIExternalDeviceManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "UI External Device Manager";
    static constexpr const char* kRackObjectName = "External Device Manager";
    static constexpr const char* kMirrorNamePrefix = "UI External Device";
    static constexpr UBYTE kNumberOfDevices = 50;
    static constexpr UWORD kNumberOfParameters = 9;

    static constexpr UWORD kUnassignAllSources = 0x1000;
    static constexpr UWORD kUnassignAllUnconnectedDevices = 0x1001;
    static constexpr UWORD kClearAllOfflineAndUnconnectedDevices = 0x1002;
    static constexpr UWORD kAssignAudioSource = 0x1003;
    static constexpr UWORD kDevicesRegistered = 0x1005;
    static constexpr UWORD kDeviceCapacityExceeded = 0x1006;
    static constexpr UWORD kSystemActive = 0x1007;
    static constexpr UWORD kSetSystemActive = 0x1008;
    // A node name field: 8 characters and the terminator; the channel, source type and number follow.
    static constexpr int kNodeNameLength = 8;
    static constexpr UWORD kAssignAudioSourceLength = 13;

    // Makes the fifty mirrors and the links; under the messages-poll lock, as every net object
    // made off the syscall thread.
    cUIExternalDeviceManager();
    ~cUIExternalDeviceManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // An index of 50 or more is traced and gives mirror 0.
    cUIExternalDevice* GetExternalDevice(UBYTE index) const;
    bool GetDevicesRegistered() const { return mSystemActive && mDevicesRegistered; }
    bool GetDeviceCapacityExceeded() const { return mSystemActive && mCapacityExceeded; }
    bool GetShureSystemActive() const { return mSystemActive; }
    // The first receiver channel, by mirror and then channel, that the source feeds; never the
    // unassigned source.
    bool FindExternalDevice(const sAudioSource& source, cUIExternalDevice*& device, UBYTE& deviceIndex,
                            UBYTE& channel) const;

    // GUI thread: each request is posted to this object and leaves over its link to the rack. A
    // node name is cut to 8 bytes of local 8-bit text.
    void PostAudioSource(const QString& nodeName, UBYTE channel, const sAudioSource& source);
    void PostSetSystemActive(bool active);
    void PostUnassignAllSources();
    void PostUnassignAllUnconnectedDevices();
    void PostClearAllOfflineAndUnconnectedDevices();
    void PrintDiagnostics();

public Q_SLOTS:
    void AudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);
    void SetDevicesRegistered(bool DevicesRegistered);
    void SetDeviceCapacity(bool DeviceCapacityExceeded);
    void SetShureSystemActive(bool ShureSystemActive);

Q_SIGNALS:
    void ExternalDeviceAudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);
    void DevicesRegisteredUpdated(bool DevicesRegistered);
    void DeviceCapacityUpdated(bool DeviceCapacityExceeded);
    void ShureSystemActiveUpdated(bool ShureSystemActive);
    // Internal: the rack's flags move to the GUI thread.
    void PrivateDevicesRegisteredUpdated(bool DevicesRegistered);
    void PrivateDeviceCapacityUpdated(bool DeviceCapacityExceeded);
    void PrivateShureSystemActiveUpdated(bool ShureSystemActive);

private:
    void CreateLinks();
    // Posts a request with its payload already written to this object.
    void Post(cKVNetMessage& message, UWORD method);

    std::array<std::unique_ptr<cUIExternalDevice>, kNumberOfDevices> mDevices;
    // GUI thread.
    bool mDevicesRegistered = false;
    bool mCapacityExceeded = false;
    bool mSystemActive = false;
};
