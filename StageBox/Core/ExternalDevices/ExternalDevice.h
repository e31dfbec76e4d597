#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/AudioSource.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceTypes.h"

class cExternalDeviceManager;
class cNonVolatileStorageManager;

// "External Device %03d": the message side's picture of one entry of the external device
// registry. The identity and the channel assignments live in non-volatile storage, so that the
// registry can be rebuilt after a restart; the live values start from values that stand for
// "not yet received". Every value arrives as a parameter message, from the registry's worker
// side or from a link, and every change is passed on to the links.
class cExternalDevice : public cNetObject
{
public:
    static constexpr UWORD kNodeName = 0x1000;
    static constexpr UWORD kDeviceCategory = 0x1001;
    static constexpr UWORD kConnected = 0x1002;
    static constexpr UWORD kLocate = 0x1003;
    static constexpr UWORD kModelName = 0x1004;
    static constexpr UWORD kDeviceName = 0x1005;
    static constexpr UWORD kChannelCount = 0x1006;
    static constexpr UWORD kQuadversityMode = 0x1007;
    // Each of the following is the parameter of channel 0; channel ch is that plus ch.
    static constexpr UWORD kAudioSource = 0x1008;
    static constexpr UWORD kChannelValidity = 0x100C;
    static constexpr UWORD kChannelName = 0x1010;
    static constexpr UWORD kBatteryBars = 0x1014;
    static constexpr UWORD kRFLevel = 0x1018;
    static constexpr UWORD kRMSAudioLevel = 0x101C;
    static constexpr UWORD kPeakAudioLevel = 0x1020;
    static constexpr UWORD kGain = 0x1024;
    static constexpr UWORD kMute = 0x1028;
    static constexpr UWORD kClip = 0x102C;
    static constexpr UWORD kFrequency = 0x1030;
    static constexpr UWORD kGainRequest = 0x1034;
    static constexpr UWORD kMuteRequest = 0x1038;
    static constexpr UWORD kBatteryType = 0x103C;
    static constexpr UWORD kBatteryMins = 0x1040;
    static constexpr UWORD kPowerSource = 0x1044;
    static constexpr UWORD kNumberOfParameters = 72;

    static constexpr UWORD kStartSentinel = 0x45A7;
    static constexpr UWORD kEndSentinel = 0x4343;
    static constexpr std::size_t kLongNameLength = 16;
    // Ticks a locate stays on after the one that started it.
    static constexpr UBYTE kLocateTicks = 150;

    static constexpr UBYTE kUnknownByte = 255;
    static constexpr UWORD kUnknownBatteryMins = 0xFFFF;
    static constexpr ULONG kUnknownFrequency = 0xFFFFFFFF;
    static constexpr SWORD kNoRFLevel = -120;
    static constexpr SLONG kNoAudioLevel = -90;
    static constexpr SBYTE kResetGain = -18;

    cExternalDevice(cExternalDeviceManager* manager, const char* name, cNonVolatileStorageManager& storage);
    ~cExternalDevice() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetLocateOn(bool on);
    void DetermineChannelValidity();
    void ResetAll();
    void ResetVolatiles();
    void ResetAllInformOtherObjects();
    bool IsNodeNameSetWithAssignments() const;

    // The stored identity and assignments, read by the registry for its status record.
    const char* GetNodeName() const { return mNodeName; }
    ULONG GetDeviceCategory() const;
    UBYTE GetChannelCount() const { return *mChannelCount; }
    UBYTE GetQuadversityMode() const { return *mQuadversityMode; }
    sAudioSource GetAudioSource(int channel) const;
    const char* GetDeviceName() const { return mDeviceName; }
    const char* GetChannelName(int channel) const;

    bool IsChannelValid(int channel) const;
    bool IsConnected() const { return mConnected; }
    bool IsLocateOn() const { return mLocateOn; }
    UBYTE GetClip(int channel) const;
    SBYTE GetGain(int channel) const;

private:
    struct sChannelValues
    {
        UBYTE mBatteryBars;
        UBYTE mBatteryType;
        UWORD mBatteryMins;
        UBYTE mPowerSource;
        SWORD mRFLevel;
        SLONG mRMSAudioLevel;
        SLONG mPeakAudioLevel;
        SBYTE mGain;
        UBYTE mMute;
        UBYTE mClip;
        ULONG mFrequency;
    };

    void AllocateStorage(cNonVolatileStorageManager& storage);
    void SetDeviceCategory(ULONG category);
    void SetAudioSource(int channel, const sAudioSource& source);
    // Handles a parameter of one of the per-channel groups; false when the method is none of them.
    bool HandleChannelParameter(cKVNetMessage& message);
    void HandlePeakLevel(cKVNetMessage& message, int channel);
    void HandleNodeName(cKVNetMessage& message);
    void HandleCategory(const cKVNetMessage& message);
    // Writes the current value of a parameter into mMessage; false for the requests and for
    // methods outside the table.
    bool WriteCurrentValue(UWORD method);
    void InformOwnValue(UWORD method);
    void InformUBYTE(UWORD method, UBYTE value);

    cExternalDeviceManager* mManager;

    UWORD* mStartSentinel = nullptr;
    char* mNodeName = nullptr;
    UBYTE* mDeviceCategory = nullptr;
    UBYTE* mChannelCount = nullptr;
    UBYTE* mQuadversityMode = nullptr;
    char* mDeviceName = nullptr;
    char* mChannelName[kExternalDeviceChannels] = {};
    UBYTE* mAudioSource[kExternalDeviceChannels] = {};
    UWORD* mEndSentinel = nullptr;

    bool mChannelValidity[kExternalDeviceChannels] = {};
    char mModelName[kLongNameLength + 1] = {};
    bool mConnected = false;
    sChannelValues mChannels[kExternalDeviceChannels] = {};
    bool mLocateOn = false;
    UBYTE mLocateCountdown = 0;
};
