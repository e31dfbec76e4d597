#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/AudioSource.h"
#include "StageBox/Core/ExternalDevices/DeviceDataModel.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceKey.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceTypes.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class cExternalDevice;
class cNonVolatileStorageManager;
struct sExternalDeviceStatus;

// "External Device Manager": the rack's registry of up to fifty external wireless receivers.
//
// Two sides meet here and never touch each other's data. The worker side (the receiver manager
// and the external device worker thread) calls the registry operations below; they keep one key
// per entry and pass every change to the entry's "External Device %03d" object as a queued
// message. The message side (links, the show archiver, the touch screens) sends messages on the
// syscall thread; commands become queued Qt signals that the worker thread carries out.
//
// The registry operations are not locked here: their callers serialise them (the receiver
// manager's protocol lock, or the worker thread alone).
class cExternalDeviceManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    // The worker side's record of one entry.
    using sDeviceKey = ::sDeviceKey;

    static constexpr UWORD kUnassignAllChannels = 0x1000;
    static constexpr UWORD kUnassignUnconnectedChannels = 0x1001;
    static constexpr UWORD kClearUnconnectedAndMutedDevices = 0x1002;
    static constexpr UWORD kSetAudioSource = 0x1003;
    static constexpr UWORD kStatusRecord = 0x1004;
    static constexpr UWORD kDevicesRegistered = 0x1005;
    static constexpr UWORD kCapacityExceeded = 0x1006;
    static constexpr UWORD kSystemActive = 0x1007;
    static constexpr UWORD kSetSystemActive = 0x1008;
    static constexpr UWORD kNumberOfParameters = 9;
    static constexpr UWORD kSetAudioSourceLength = 13;

    static constexpr UWORD kStartSentinel = 0x9365;
    static constexpr UWORD kEndSentinel = 0xB3A7;

    explicit cExternalDeviceManager(cNonVolatileStorageManager& storage);
    ~cExternalDeviceManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    cNonVolatileStorageManager& GetStorage() const { return mStorage; }
    cExternalDevice* GetDevice(int index) const;
    bool IsShureSystemActive() const { return *mShureSystemActive != 0; }

    // Requests of the channel objects, on the syscall thread.
    void RequestDeviceLocate(const char* nodeName, bool locate);
    void RequestDeviceSetGain(const char* nodeName, UBYTE channel, SBYTE gain);
    void RequestDeviceSetMute(const char* nodeName, UBYTE channel, UBYTE mute);

    // The worker side's registry operations.
    bool DeviceDiscovered(const char* nodeName, DevCategory_t category, bool connected, bool reportCapacity);
    void DeviceConnectionUpdated(const char* nodeName, bool connected, DevCategory_t category);
    void DeviceModelNameUpdated(const char* nodeName, DevCategory_t category, const char* text);
    void DeviceNameUpdated(const char* nodeName, DevCategory_t category, const char* text);
    void ChannelCountUpdated(const char* nodeName, DevCategory_t category, UBYTE count);
    void QuadversityModeUpdated(const char* nodeName, DevCategory_t category, UBYTE mode);
    void DeviceChannelNameUpdated(const char* nodeName, DevCategory_t category, const char* text, UBYTE channel);
    void DeviceBatteryBarsUpdated(const char* nodeName, DevCategory_t category, UBYTE bars, UBYTE channel);
    void DeviceRFLevelUpdated(const char* nodeName, DevCategory_t category, SWORD level, UBYTE channel);
    void DeviceRMSAudioLevelUpdated(const char* nodeName, DevCategory_t category, SLONG level, UBYTE channel);
    void DevicePeakAudioLevelUpdated(const char* nodeName, DevCategory_t category, SLONG level, UBYTE channel);
    void DeviceGainUpdated(const char* nodeName, DevCategory_t category, SBYTE gain, UBYTE channel);
    void DeviceMuteUpdated(const char* nodeName, DevCategory_t category, UBYTE mute, UBYTE channel);
    void DeviceFreqUpdated(const char* nodeName, DevCategory_t category, ULONG frequency, UBYTE channel);
    void DeviceBatteryTypeUpdated(const char* nodeName, DevCategory_t category, UBYTE type, UBYTE channel);
    void DeviceBatteryMinsUpdated(const char* nodeName, DevCategory_t category, UWORD minutes, UBYTE channel);
    void DevicePowerSourceUpdated(const char* nodeName, DevCategory_t category, UBYTE source, UBYTE channel);
    void DeviceStringUpdated(const char* nodeName, DevCategory_t category, const char* text, UWORD parameter);
    void DeviceFullStatusUpdate(const char* nodeName, bool connected, sDeviceDataModel data);
    void ClearingAllUnconnectedAndMutedDevices();
    void UnassigningAllUnconnectedChannels();
    void UnassigningAllChannels();
    void DeviceAudioSourceSet(QString nodeName, sAudioSource source, UBYTE channel);
    void DeviceAllAudioSourceSet(QString nodeName, UBYTE category, UBYTE channelCount, UBYTE quadversityMode,
                                 sAudioSource source0, sAudioSource source1, sAudioSource source2,
                                 sAudioSource source3);
    // The system switch without informing links; true when the value changed.
    bool UpdateShureSystemActive(bool active);

Q_SIGNALS:
    void DeviceLocateRequested(QString NodeName, bool Locate);
    void DeviceSetGainRequested(QString NodeName, UBYTE ChannelIndex, SBYTE Gain);
    void DeviceSetMuteRequested(QString NodeName, UBYTE ChannelIndex, UBYTE Mute);
    void DeviceSetAudioSourceRequested(QString NodeName, UBYTE ChannelIndex, sAudioSource AudioSource);
    void DeviceSetAllAudioSourceRequested(QString NodeName, UBYTE DeviceCategory, UBYTE ChannelCount,
                                          UBYTE QuadversityMode, sAudioSource AudioSource0,
                                          sAudioSource AudioSource1, sAudioSource AudioSource2,
                                          sAudioSource AudioSource3);
    void ClearAllUnconnectedAndMutedDevices();
    void UnassignAllUnconnectedChannels();
    void UnassignAllChannels();
    void RequestingFullStatusUpdate(QString NodeName);
    void SetShureSystemActive(bool Active);

private:
    sDeviceKey* FindRegisteredKey(const char* nodeName) const;
    // The key of a reported device, registering it (and asking for its whole state) when it is
    // not yet known; null when the report is to be dropped.
    sDeviceKey* KeyForReport(const char* nodeName, DevCategory_t category);
    sDeviceKey* KeyForChannelReport(const char* nodeName, DevCategory_t category, UBYTE channel);
    void UpdateRegisteredFlag();
    void SetCapacityExceeded(bool exceeded);
    void SendOwnFlag(UWORD method, bool value);

    void HandleSetAudioSource(const cKVNetMessage& message);
    // Applies a status record; false when it was refused.
    bool ApplyStatusRecord(const cKVNetMessage& message);
    void WriteStatusRecord();
    bool SwitchSystem(bool active);
    void InformSystemActive();

    cNonVolatileStorageManager& mStorage;
    UWORD* mStartSentinel = nullptr;
    UBYTE* mShureSystemActive = nullptr;
    UWORD* mEndSentinel = nullptr;

    std::array<sDeviceKey, kNumberOfExternalDevices> mKeys;
    std::vector<sDeviceKey*> mRegisteredKeys;
    std::vector<sDeviceKey*> mFreeKeys;
    std::array<std::unique_ptr<cExternalDevice>, kNumberOfExternalDevices> mDevices;
    std::unique_ptr<sExternalDeviceStatus> mStatusScratch;

    bool mDevicesRegisteredSent = false;
    bool mCapacityExceededSent = false;
    bool mDevicesRegistered = false;
    bool mCapacityExceeded = false;
};
