#pragma once

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/DiscoveryObjectBase.h"

#include <memory>
#include <mutex>

// The surface's discovery of its rack. It finds the rack's identity, asks it in turn for unit
// type, firmware version, unit name, network settings, DSP version, jumpers and boot status,
// accepts only a rack running firmware 1.71 or 1.7X, and then links itself to the rack's
// identity, channel mapper, channel selector manager and MIDI manager, so that the rack's mixer
// and input configurations, talkback and signal-generator assignments, channel-selector instance
// and MIDI channel are mirrored here. The enquiry runs once; state 9 is final.
class cStageBoxDiscoveryObjectBase : public cDiscoveryObjectBase
{
public:
    enum eState : UBYTE {
        STATE_FINDING_IDENTITY = 0,
        STATE_WAITING_TO_RETRY = 1,
        STATE_UNIT_TYPE_ASKED = 2,
        STATE_VERSION_ASKED = 3,
        STATE_UNIT_NAME_ASKED = 4,
        STATE_NETWORK_ASKED = 5,
        STATE_DSP_VERSION_ASKED = 6,
        STATE_JUMPERS_ASKED = 7,
        STATE_BOOT_STATUS_ASKED = 8,
        STATE_FINISHED = 9,
    };
    struct sTransition
    {
        eState mNextState;
        UBYTE mAction;
    };
    static const sTransition FSM[10][3];

    static constexpr UWORD kNumberOfParameters = 133;
    static constexpr UWORD kMixerConfiguration = PARAMETER_BASE + 1;
    static constexpr UWORD kInputConfiguration = PARAMETER_BASE + 2;
    static constexpr UWORD kAudioCoreCreated = PARAMETER_BASE + 3;
    static constexpr UWORD kTalkbackAssign = PARAMETER_BASE + 4;
    static constexpr UWORD kSignalGeneratorAssign = PARAMETER_BASE + 0x44;
    static constexpr UWORD kChannelSelectorInstance = PARAMETER_BASE + 0x84;
    static constexpr UBYTE kNumberOfAssignChannels = 64;
    static constexpr UBYTE kNumberOfJumpers = 4;
    static constexpr UWORD kRetryTicks = 125;
    static constexpr UBYTE DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES = 12;
    static constexpr const char* kIdentityObjectName = "RK Box Identification";

    // Sends the first find of the rack's identity at once.
    cStageBoxDiscoveryObjectBase(const char* name, const char* hostName, bool wantChannelSelector,
                                 UBYTE maximumAttempts);
    ~cStageBoxDiscoveryObjectBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    void ProcessEvent(eEvent event, const cKVNetMessage* message);
    // Whether the rack's type and firmware are accepted.
    bool CheckFirmwareVersion() const;
    bool GetJumperValue(int jumper) const;
    void SetTalkBackAssign(UBYTE channel, bool on);
    void SetSigGenAssign(UBYTE channel, bool on);
    void StoreTalkBackAssignSettings(const cKVNetMessage& message);
    void StoreSigGenAssignSettings(const cKVNetMessage& message);
    // Whether the configuration replaced the stored one (it must be valid and differ).
    bool StoreMixerConfiguration(const cKVNetMessage& message);
    void StoreInputStereoConfiguration(const cKVNetMessage& message);
    void SendMixerConfigurationSetMessage(const sMixerConfigurationSettings* settings, bool flag);
    void SendInputConfigurationSetMessage(const sInputConfigurationSettings* settings, bool flag);
    void FindDSPVersion();
    void StoreDSPVersion(const cKVNetMessage& message);
    void FindJumperSettings();
    void StoreJumperSettings(const cKVNetMessage& message);
    void SendSyncFSMessage();
    void LoadVirtualQSnakeDevice(UBYTE port);
    UBYTE GetChannelSelectorInstanceNumber() const;
    UBYTE GetNumberOfInputSockets() const;
    UBYTE GetNumberOfOutputSockets() const;
    void NewInputConfiguration();
    void InitialEnquiryComplete();
    void ConnectionCanceled() { mCancelled = true; }
    void CreateAssignmentsAfterStoreBootStatus();
    void CreateAssignmentsAfterAudioCoreCreated();
    void CreateAssignmentsAfterInitialEnquiryComplete() {}

    eState GetState() const { return mState; }
    UBYTE GetAttempts() const { return mAttempts; }
    bool IsFirmwareAccepted() const { return mFirmwareAccepted; }
    bool IsInitialEnquiryPending() const { return mInitialEnquiryPending; }
    const char* GetDSPVersion() const { return mDSPVersion; }
    bool GetTalkBackAssign(UBYTE channel) const;
    bool GetSigGenAssign(UBYTE channel) const;
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    bool GetShowRecall() const { return mShowRecall; }
    // The rack's stereo inputs, stored on the syscall thread and read by the forms on the GUI thread
    // as well: a copy, taken under its lock.
    sInputConfigurationSettings GetInputConfiguration() const;

protected:
    virtual void SendNewMixerConfigurationMessage(bool changed) = 0;
    virtual void SendNewInputConfigurationMessage() = 0;
    virtual void SendInitialEnquiryCompleteMessage() = 0;

private:
    void RunAction(UBYTE action, const cKVNetMessage* message);
    void InformAssign(UWORD method, bool on);
    void SendToIdentityWith(UWORD method, const cKVNetMessage& payload);
    void QueueLink(const char* rackObject, UWORD rackParameter, UWORD ownParameter, bool bidirect);

    eState mState = STATE_FINDING_IDENTITY;
    UWORD mRetryCountdown = kRetryTicks;
    UBYTE mAttempts = 1;
    bool mCancelled = false;
    UBYTE mMaximumAttempts;
    char mDSPVersion[65] = {};
    UBYTE mJumpers[kNumberOfJumpers] = {};
    bool mFirmwareAccepted = false;
    bool mTalkbackAssign[kNumberOfAssignChannels] = {};
    bool mSigGenAssign[kNumberOfAssignChannels] = {};
    bool mInitialEnquiryPending = true;
    bool mWantChannelSelector;
    UBYTE mChannelSelectorInstance = 0;
    sMixerConfigurationSettings mMixerConfiguration = {};
    bool mShowRecall = false;
    sInputConfigurationSettings mInputConfiguration = {};
    mutable std::mutex mInputConfigurationMutex;
};
