#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/RKBoxIdentificationBase.h"

#include <array>

class cNonVolatileStorageManager;
class cQSnakeDeviceManager;

// What the rack identity tells the audio core after it has stored a new configuration; each
// call carries the configuration held before.
class cRKIdentificationListener
{
public:
    virtual ~cRKIdentificationListener() = default;
    virtual void NewMixerConfiguration(const sMixerConfigurationSettings& previous) = 0;
    virtual void NewInputStereoConfiguration(const sIPStereoConfigurationData& previous) = 0;
};

// What the rack identity tells the rack scene manager after a configuration change that came as
// a message, so that it forgets the handles it cached and marks again which scenes carry filters.
class cRKIdentificationSceneListener
{
public:
    virtual ~cRKIdentificationSceneListener() = default;
    // skipSceneUpdate: the change's flag byte was not 0, so the scenes' marks stay as they are.
    virtual void NewMixerConfiguration(bool skipSceneUpdate) = 0;
    // Only for a change whose flag byte was 0.
    virtual void NewInputStereoConfiguration() = 0;
};

// The rack identity, "RK Box Identification": answers who the rack is and is the one holder of
// the rack's current mixer configuration and input stereo configuration, read by every rack
// object through gRKIdentification. Objects that must follow later changes keep a reference to
// the record it hands out.
class cRKIdentification : public cRKBoxIdentificationBase
{
public:
    static constexpr UWORD kGetDSPVersion = 0x107;
    static constexpr UWORD kSetMixerConfiguration = 0x108;
    static constexpr UWORD kSetInputStereoConfiguration = 0x109;
    static constexpr UWORD kSyncFileSystem = 0x110;
    static constexpr UWORD kLoadOfflineExpander = 0x111;
    static constexpr UWORD kGetJumperSettings = 0x112;
    static constexpr UWORD kMixerConfiguration = PARAMETER_BASE + 2;
    static constexpr UWORD kInputStereoConfiguration = PARAMETER_BASE + 3;
    static constexpr UWORD kAudioCoreExists = PARAMETER_BASE + 4;
    static constexpr int kDSPVersionLength = 12;
    static constexpr int kAddressTextLength = 16;
    static constexpr int kNetworkSettingsLength = 1 + 3 * kAddressTextLength;
    static constexpr int kNumberOfJumpers = 4;
    static constexpr const char* kFirmwareVersion = "V1.71 - Rev. 41944";

    // Starts with the rack's default configuration (ten mono groups, ten mono auxes, a stereo
    // LR main, one PAFL pair) and every input mono; the unit type is "Setup/KorvoID" as stored
    // (3, RakoC, without one); a type that names no rack is traced when the model text is asked.
    cRKIdentification();
    ~cRKIdentification() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Takes the identity's blocks of the rack's storage and from now on keeps both configurations
    // there: a stored pair is loaded, a first start (or cleared storage) stores the defaults.
    void LoadMixerConfiguration(cNonVolatileStorageManager& storage);

    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    // The audio core, told of every configuration change from now on; null stops that. Links
    // of 0x1004 learn whether it exists.
    void SetACDM(cRKIdentificationListener* audioCore);

    // Stores the record and tells the audio core; true when it differs from the one held before.
    // A record that is not valid is refused with a trace and changes nothing.
    bool SetMixerConfiguration(const sMixerConfigurationSettings& settings);

    // Byte p non-zero means inputs 2p and 2p + 1 form a stereo pair.
    const sIPStereoConfigurationData& GetInputStereoConfiguration() const { return mInputStereoConfiguration; }
    // Stores the pairing and tells the audio core; true when it differs from the one held before,
    // and only then is anything rebuilt.
    bool SetInputStereoConfiguration(const sIPStereoConfigurationData& pairs);
    // False, with a trace, for a pair number beyond the last pair.
    bool IsInputPairStereo(UBYTE pair) const;

    // At most 12 characters are kept.
    void SetDSPVersion(const char* text);
    const char* GetDSPVersion() const { return mDSPVersion; }
    // The answers of 0x107 (the 13-byte DSP version text) and 0x112 (the four jumper flags, as 0
    // or 1), sent to the sender of the request.
    void GetDSPVersion(const cKVNetMessage& request);
    void GetJumperSettings(const cKVNetMessage& request);
    void SetBootStatus(SLONG status) { mBootStatus = status; }
    // The rack root's four jumper flags, jumper 0 first.
    void SetJumperFlags(const std::array<UBYTE, kNumberOfJumpers>& flags);
    // The rack scene manager (through the rack root); null (the default) tells nobody.
    void SetSceneListener(cRKIdentificationSceneListener* listener) { mSceneListener = listener; }
    // The rack link's device manager, which loads an expander the offline set-up adds; null
    // (the default) leaves such a request traced and unanswered.
    void SetExpanderDeviceManager(cQSnakeDeviceManager* manager) { mExpanderDeviceManager = manager; }
    SLONG GetUnitType() const { return mUnitType; }

protected:
    void GetBoxType(const cKVNetMessage& request) override;
    UBYTE GetBootStatus() const override { return UBYTE(mBootStatus); }
    void GetNetworkSettings(const cKVNetMessage& request) override;
    // The editor's rack keeps the network settings it started with.
    void SetNetworkSettingsFromMessage(const cKVNetMessage&) override {}

private:
    void SetMixerConfigurationFromMessage(cKVNetMessage& message, bool fromLink);
    void SetInputStereoConfigurationFromMessage(cKVNetMessage& message, bool fromLink);
    // Fills mMessage with the packed record and the flag byte; returns the length written.
    void PackMixerConfiguration(UBYTE flag);
    void PackInputStereoConfiguration(UBYTE flag);

    void StoreConfigurations();

    sMixerConfigurationSettings mMixerConfiguration;
    UWORD* mStartSentinel = nullptr;
    UBYTE* mStoredMixerConfiguration = nullptr;
    UBYTE* mStoredInputStereoConfiguration = nullptr;
    UWORD* mEndSentinel = nullptr;
    sIPStereoConfigurationData mInputStereoConfiguration;
    cRKIdentificationListener* mAudioCore = nullptr;
    cRKIdentificationSceneListener* mSceneListener = nullptr;
    cQSnakeDeviceManager* mExpanderDeviceManager = nullptr;
    SLONG mUnitType = 3;
    SLONG mBootStatus = 0;
    UBYTE mJumpers[kNumberOfJumpers] = {};
    char mDSPVersion[kDSPVersionLength + 1] = {};
    UBYTE mDHCP = 0;
    char mIPAddress[kAddressTextLength] = "192.168.1.70";
    char mSubnetMask[kAddressTextLength] = "255.255.255.0";
    char mGateway[kAddressTextLength] = "192.168.1.254";
};

// The rack's identity, set by the rack root once it has created it; null before.
extern cRKIdentification* gRKIdentification;
