#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Expanders/DiscoveredQSnakeDevice.h"

#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <vector>

class cPortBPlusManager;
class cQSnakeDriverBase;

// One message of the link protocol: the wire bytes and what the sender keeps about it.
struct sQSnakeMessage
{
    static constexpr UBYTE kMaximumLength = 25;

    UBYTE mBytes[kMaximumLength] = {};
    UBYTE mLength = 0;
    UBYTE mReplyExpected = 1;
    SLONG mElapsedMs = 0;
    UBYTE mRetries = 0;
    SLONG mTimeoutMs = 400;
    UBYTE mRetryLimit = 7;

    UBYTE Position() const { return mBytes[1]; }
    UBYTE ID() const { return mBytes[2]; }
    UBYTE Command() const { return mBytes[3]; }
    UBYTE Card() const { return mBytes[4]; }
};

enum eDisconnectReason : SLONG {
    DISCONNECT_LOST_LINK = 0,
    DISCONNECT_LOST_REDUNDANT_LINK = 1,
    DISCONNECT_CASCADED_DEVICE = 2,
    DISCONNECT_TIMED_OUT = 3,
    DISCONNECT_SOFT_RESET = 4,
    DISCONNECT_UPDATE_COMPLETE = 5,
    DISCONNECT_REDUNDANT_MODE_ENABLED = 6,
    DISCONNECT_LOST_LINX_HUB = 7,
    DISCONNECT_LOST_LINK_ON_LINX_HUB = 8,
    DISCONNECT_UPDATE_TIMED_OUT = 9,
    DISCONNECT_LOST_LINK_TO_LINX_HUB = 10,
    DISCONNECT_ASSIGN_ID_TIMED_OUT = 11,
};

// The command and reply protocol of one expander link, for the link driver that moves its bytes:
// finds the devices, numbers them by position, configures their cards from the driver's tables,
// polls them, watches the link ports and updates device firmware.
//
// The driver's hooks run on the USB thread and the setters on the syscall thread; both reach
// the queue, the records and the counters, so every entry point takes the manager's recursive
// mutex. Device replies are checked for length before any field is read.
class cQSnakeDeviceManager
{
public:
    static constexpr UBYTE kNumberOfDevices = 10;
    static constexpr size_t kQueueBound = 64;
    static constexpr UBYTE kPollEntryID = 0xFF;
    static constexpr SLONG kTickMs = 20;
    static constexpr int kTicksPerDiscovery = 50;
    // Transfers allowed between two ticks; a link that ran out waits for the next tick.
    static constexpr int kTransfersPerTick = 80;
    static constexpr size_t kAcknowledgementEntries = 74810;
    static constexpr UBYTE kNumberOfModels = 12;

    enum eCommand : UBYTE {
        CMD_SOFT_RESET = 1,
        CMD_DISCOVERY = 2,
        CMD_ASSIGN_ID = 3,
        CMD_ENTER_UPDATE = 5,
        CMD_UPDATE_DATA = 6,
        CMD_SET_DEVICE_CONFIG = 7,
        CMD_GET_DEVICE_STATUS = 8,
        CMD_MIC_PRE_SETTINGS = 9,
        CMD_CHANNEL_NAMES = 10,
        CMD_DISCOVERY_REPLY = 12,
        CMD_CONFIRMATION = 14,
        CMD_DEVICE_POKE = 16,
        CMD_DEVICE_STATUS = 17,
        CMD_SET_MAC = 19,
        CMD_SET_SRC_BYPASS = 20,
        CMD_SET_OUTPUT_RATE = 21,
        CMD_CONFIGURE_LINE_OUT = 22,
        CMD_HUB_STATUS = 26,
        CMD_LCD_DATA = 27,
        CMD_LCD_BRIGHTNESS = 28,
    };

    struct sModel
    {
        UBYTE mCode;
        const char* mName;
        UBYTE mInputs;
        UBYTE mOutputs;
        char mVersion[3];
        const UBYTE* mImage;
        ULONG mImageSize;
        ULONG mUpdateTimeoutMs;
        ULONG mFlashBase;
        bool mHub;
        bool mSecondSeries;
        bool mFixed;
        bool mLCD;
    };
    static const sModel mQSnakeDevices[kNumberOfModels];
    // The firmware images an update sends block by block.
    static const UBYTE* const mLinxaFirmware;
    static const UBYTE* const mLinxbFirmware;
    static const UBYTE* const mLinxHubFirmware;
    static const UBYTE* const mLinxcFirmware;

    cQSnakeDeviceManager(cQSnakeDriverBase& linkDriver, bool portB, UBYTE slot, cPortBPlusManager* portBManager,
                         bool hubSupport);
    virtual ~cQSnakeDeviceManager();

    cQSnakeDeviceManager(const cQSnakeDeviceManager&) = delete;
    cQSnakeDeviceManager& operator=(const cQSnakeDeviceManager&) = delete;

    virtual void SendAuvoNames() {}
    virtual void SendLCDData(UBYTE) {}

    cQSnakeDriverBase& GetLinkDriver() const { return mLinkDriver; }
    UBYTE GetSlot() const { return mSlot; }
    bool IsPortB() const { return mPortB; }
    bool HasHubSupport() const { return mHubSupport; }

    // The tick work when tick is set, then one send step; true when a transfer was prepared.
    bool SetupUSBMessageIfRequired(bool tick);
    // One completed read of count bytes.
    void ProcessQSnakeReturnBytes(const UBYTE* bytes, UBYTE count);

    void AddMicPreMessage(UBYTE inputPort);
    void AddSRCBypassMessage(UBYTE pair);
    void AddDigitalOutputSampleRateMessage(UBYTE pair);
    void AddGetDeviceStatusMessage(UBYTE position);
    void AddConfigMessage(UBYTE position, UBYTE card, UBYTE value);
    void AddSetMACMessage(uint64_t macAddress);
    void AddDiscoveryMessage();
    void AddDevicePokeMessage();
    void AddDeviceResetMessage(UBYTE position);
    void AddAssignIDMessage(uint64_t macAddress, UBYTE id);
    void AddLineOutMessage(UBYTE position, UBYTE card);
    void AddLCDBrightnessMessage(UBYTE position, UBYTE brightness, UBYTE contrast);
    void AddEnterUpdateMessage(UBYTE position);
    void AddUpdateDataMessage();
    void AddPollForReceivedMessage();

    void DisconnectDevice(int position, eDisconnectReason reason);
    void CancelUpdate();

    sDiscoveredQSnakeDevice GetDeviceDetails(UBYTE position) const;
    bool GetDevicePresent(UBYTE position) const;
    bool AreAnyDevicesPresent() const;
    void GetDeviceAndCardForPortNumber(UBYTE port, UBYTE& position, UBYTE& card, bool digital) const;
    UBYTE GetPortNumberForDeviceAndCard(UBYTE position, UBYTE card) const;
    bool IsDeluxeMixPre(UBYTE inputPort) const;
    // An offline expander was loaded or unloaded at that position: its record is published again.
    void LoadOfflineQSnakeDevice(UBYTE position);
    void ResetUpdateState(UBYTE position);
    static UBYTE GetNumberOfAudioInputBlocks(UBYTE modelRow);

    static void GetCommandString(UBYTE command, char* out);
    static void GetCardDescriptionString(UBYTE cardType, char* out);
    static void GetDisconnectReasonString(SLONG reason, char* out);
    // The rate byte of an output pair setting: 3 - r, or 0 for an unset rate (4 or more).
    static UBYTE GetDigitalOutputRateUBYTEFromEnum(SLONG rate);

    // Inspection for tests and benchmarks: copies taken under the lock.
    std::vector<sQSnakeMessage> GetPendingMessages() const;
    std::vector<sQSnakeMessage> GetMessagesAwaitingReply() const;
    bool IsHeld() const;
    SLONG GetUpdatePhase() const;
    size_t GetAcknowledgementEntries() const { return mAcknowledged.size(); }
    // Puts a device record in place as discovery and Assign ID would (tests, offline set-up).
    void SetDeviceDetails(UBYTE position, const sDiscoveredQSnakeDevice& device);

protected:
    // A message with the next ID; length counts every byte, the length byte too.
    sQSnakeMessage NewMessage(UBYTE position, UBYTE command, UBYTE length);
    // A settings message to the card that carries an analogue input (or a digital pair), with the
    // card's byte filled in.
    sQSnakeMessage NewCardSettingsMessage(UBYTE port, bool digital, UBYTE command, UBYTE length);
    void AddMessageToQueue(sQSnakeMessage& message, bool countRetry);

private:
    UBYTE NextMessageID();
    void AddOrReplaceCardMessage(sQSnakeMessage& message);
    void StopRetrying(UBYTE command, UBYTE position, UBYTE card);
    void CreateReadMessage(UBYTE length);

    void TickWork();
    void WalkAwaitingReply();
    void DiscoveryPeriod();
    void SuperviseLinks();
    bool SendStep();

    void ProcessMessage(const UBYTE* message, int length);
    void ProcessDiscoveryReply(const UBYTE* message, int length);
    void ProcessConfirmation(const sQSnakeMessage& matched);
    void ProcessDeviceStatus(const UBYTE* message, int length);
    void ProcessLinxHubStatus(const UBYTE* message, int length);

    void SetupLinxHubAtPosition(UBYTE position);
    void SetupDeviceAtPosition(UBYTE position);
    void ConfigureNewCard(UBYTE position, UBYTE slot, UBYTE type);
    void NotifyChanged(UBYTE position);
    bool IsLinkUp(UBYTE port) const;
    bool HubHasLink(UBYTE hubPort) const;
    bool IsVeloxLinkUp(UBYTE link) const;
    bool UpdateInProgress() const { return mUpdatePhase != 0; }
    static int ModelRowOfCode(UBYTE code);

    cQSnakeDriverBase& mLinkDriver;
    bool mPortB;
    UBYTE mSlot;
    cPortBPlusManager* mPortBManager;
    bool mHubSupport;
    bool mRedundantMode;
    bool mPreviousRedundantMode;

    mutable std::recursive_mutex mMutex;
    sDiscoveredQSnakeDevice mDevices[kNumberOfDevices];
    std::deque<sQSnakeMessage> mQueue;
    std::list<sQSnakeMessage> mAwaitingReply;
    UBYTE mMessageID = 0;
    uint64_t mRecentDiscoveries[kNumberOfDevices] = {};

    int mTickCount = 0;
    int mDiscoveryCount = 0;
    int mPollSubCount = 0;
    int mPollIndex = 0;
    int mPollForReceivedCount = 0;
    int mPollForReceivedPeriod = 5;
    int mSendCount = 0;
    bool mHold = false;

    UBYTE mReceivedLength = 0;
    bool mReadOneByte = false;
    bool mExpectingMessage = false;

    SLONG mUpdatePhase = 0;
    UBYTE mUpdatePosition = 0;
    int64_t mUpdateStartMs = 0;
    ULONG mUpdateTimeoutMs = 0;
    ULONG mFlashBase = 0;
    ULONG mImageSize = 0;
    ULONG mBytesRemaining = 0;
    // The image of the update under way, mImageSize bytes.
    const UBYTE* mUpdateImage = nullptr;
    std::vector<UBYTE> mAcknowledged;
    int mUpdateRetries = 0;
    int mAcknowledgedBlocks = 0;
    int mCompletedUpdates = 0;
    bool mKeepUpdateState[kNumberOfDevices] = {};
};
