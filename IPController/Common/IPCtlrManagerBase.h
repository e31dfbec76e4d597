#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "KVNet/Core/NetObject.h"

#include <memory>

class QFile;
class QString;
class cNonVolatileStorageManager;
class cTestDottedIPAddress;

// The connection and identity half of every remote controller and GPIO unit slot: it finds the
// unit under its host name or dotted address, checks the unit's model, brings its firmware up to
// the image the console carries, reads its name and network settings, lets the user rename and
// re-address it, and then asks the subclass to link its parameters to the unit's objects.
class cIPCtlrManagerBase : public cNetObject
{
public:
    static constexpr int kHostNameLength = 16;
    static constexpr int kUnitNameLength = 16;
    static constexpr int kFirmwareVersionLength = 6;
    static constexpr UBYTE kConnectCountdown = 250;
    static constexpr int kFirmwareBlockSize = 512;
    static constexpr UWORD kNetworkSettingsLength = 13;
    static constexpr const char* kIdentityObjectName = "IP Controller Identity";
    // The two words around the slot's stored host name; the controller manager's own block has
    // the same pair.
    static constexpr UWORD kStartSentinel = 0x1C7A;
    static constexpr UWORD kEndSentinel = 0xA7C1;

    enum eParameter : UWORD
    {
        TARGET_HOST_NAME = 0x1000,
        CONNECTION_STATE = 0x1001,
        ERROR_FLAG = 0x1002,
        UNIT_NAME = 0x1003,
        NETWORK_SETTINGS = 0x1004,
    };
    static constexpr UWORD kNumberOfBaseParameters = 5;

    // The requests the unit's identity object answers.
    enum eIdentityMethod : UWORD
    {
        GET_UNIT_TYPE = 0x1000,
        GET_FIRMWARE_VERSION = 0x1001,
        FIRMWARE_HEADER = 0x1002,
        FIRMWARE_DATA = 0x1003,
        GET_UNIT_NAME = 0x1004,
        SET_UNIT_NAME = 0x1005,
        GET_NETWORK_SETTINGS = 0x1006,
        SET_NETWORK_SETTINGS = 0x1007,
        RESTART_UNIT = 0x1008,
    };

    enum eState
    {
        STATE_FINDING_UNIT = 0,
        STATE_GETTING_UNIT_TYPE,
        STATE_GETTING_VERSION,
        STATE_GETTING_UNIT_NAME,
        STATE_GETTING_NETWORK_SETTINGS,
        STATE_CONNECTED,
        STATE_UPDATING_FIRMWARE,
        NUMBER_OF_STATES,
    };

    enum eActionType
    {
        ACTION_NONE = 0,
        ACTION_ERROR,
        ACTION_UNUSED,
        ACTION_STORE_ID_AND_FIND_UNIT_TYPE,
        ACTION_UNIT_NOT_FOUND,
        ACTION_UNIT_TYPE_REFUSED,
        ACTION_STORE_UNIT_TYPE_AND_FIND_VERSION,
        ACTION_VERSION_REFUSED,
        ACTION_STORE_VERSION,
        ACTION_UNIT_NAME_REFUSED,
        ACTION_STORE_UNIT_NAME_AND_FIND_NETWORK_SETTINGS,
        ACTION_NETWORK_SETTINGS_REFUSED,
        ACTION_STORE_NETWORK_SETTINGS_AND_CREATE_ASSIGNMENTS,
        ACTION_SEND_FIRMWARE_DATA,
        NUMBER_OF_ACTIONS,
    };

    struct sNetworkSettings
    {
        bool mDHCP = false;
        ULONG mAddress = 0;
        ULONG mSubnetMask = 0;
        ULONG mGateway = 0;

        bool operator==(const sNetworkSettings& other) const
        {
            return mDHCP == other.mDHCP && mAddress == other.mAddress && mSubnetMask == other.mSubnetMask &&
                   mGateway == other.mGateway;
        }
        // The 13-byte record of the unit and of parameter 0x1004, big-endian.
        void Pack(cKVNetMessage& message, int offset) const;
        // False (and nothing read) when the record does not lie in the payload.
        bool Unpack(const cKVNetMessage& message, int offset);
    };

    cIPCtlrManagerBase(const char* name, eIPControllerManagerType type, UBYTE index,
                       cNonVolatileStorageManager& storage, UWORD numberOfParameters);
    ~cIPCtlrManagerBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId, bool lostComms) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    // Links (remove 0) or unlinks (remove 1) the subclass's parameters to the unit's objects.
    virtual void CreateAssignments(UBYTE remove) = 0;
    // What a change of the mixer or input configuration asks of the manager: the holder calls
    // every manager's Changing, then updates the helpers, then every Changed. Nothing by default.
    virtual void MixerConfigurationChanging() {}
    virtual void MixerConfigurationChanged() {}
    virtual void InputConfigurationChanging() {}
    virtual void InputConfigurationChanged() {}

    void SetTargetHostName(const char* name);
    void Disconnect();
    void SetUnitName(const char* name);
    void SetNetworkSettings(bool dhcp, ULONG address, ULONG subnetMask, ULONG gateway);
    void SetLocalDeviceLinking(bool on);

    void SetAndInformUnitName(const char* name);
    void SetAndInformNetworkSettings(const sNetworkSettings& settings);
    void SetAndInformIPConnectionState(eIPConnectionState state);
    void SetAndInformErrorState(bool error);

    eIPControllerManagerType GetManagerType() const { return mManagerType; }
    UBYTE GetManagerIndex() const { return mManagerIndex; }
    const char* GetTargetHostName() const { return mTargetHostName; }
    const char* GetUnitName() const { return mUnitName; }
    const char* GetFirmwareVersion() const { return mFirmwareVersion; }
    eIPConnectionState GetIPConnectionState() const { return mConnectionState; }
    bool GetErrorState() const { return mError; }
    const sNetworkSettings& GetNetworkSettings() const { return mNetworkSettings; }
    UBYTE GetUnitType() const { return mUnitType; }
    eState GetState() const { return mState; }
    bool IsLocalDeviceLinking() const { return mLocalDeviceLinking; }
    UWORD GetUnitConnectionId() const { return mUnitConnectionId; }
    UWORD GetUnitHandle() const { return mUnitHandle; }
    bool IsTestingDottedAddress() const { return mDottedAddressTester != nullptr; }
    bool IsStatusChanged() const { return mStatusChanged; }
    void ClearStatusChanged() { mStatusChanged = false; }
    // The holder that sends the status on its tick, woken by each change as it rests between
    // them; null while the manager is in no holder's slot.
    void SetStatusWatcher(cNetObject* watcher) { mStatusWatcher = watcher; }

    static bool IsStringADottedIPAddress(const char* text);
    static bool IsAcceptedUnitType(eIPControllerManagerType managerType, UBYTE unitType);
    static bool IsSimulatedUnitType(UBYTE unitType);

protected:
    // The connect cycle; true when it took the tick, and the subclass does nothing else on it.
    bool ActionTickBase();
    // Flags the status for the holder's next tick.
    void MarkStatusChanged();
    void InitialiseValues();

private:
    struct sTransition
    {
        eState mNextState;
        eActionType mAction;
    };
    static const sTransition kFSM[NUMBER_OF_STATES][2];

    void FSM(int event, const cKVNetMessage& reply);
    bool IsWellFormedReply(const cKVNetMessage& reply) const;
    void RunAction(eActionType action, const cKVNetMessage& reply);

    void AttemptToConnectToUnit();
    void ConnectToUnit();
    void SendToUnit(UWORD method, UWORD length = 0);
    void StoreId(const cKVNetMessage& reply);
    void FindUnitType();
    void StoreUnitType(const cKVNetMessage& reply);
    void FindVersion();
    void StoreVersion(const cKVNetMessage& reply);
    void FindUnitName();
    void FindNetworkSettings();
    void StoreNetworkSettings(const cKVNetMessage& reply);
    bool IsFirmwareUpdateWanted(QString& fileVersion) const;
    bool OpenFirmwareBinaryFile();
    void SendFirmwareHeader();
    void SendFirmwareData();
    void AbortFirmwareUpdate(const char* why);
    void CloseFirmwareBinaryFile();
    void RestartUnit();
    void DeleteDottedAddressTester();

    void StoreTargetHostName(const char* name);
    void InformString(UWORD parameter, const char* text);
    void InformConnectionState();
    void InformErrorState();
    void InformNetworkSettings();
    void WriteParameterPayload(UWORD parameter);
    UWORD ParameterLength(UWORD parameter) const;

    eIPControllerManagerType mManagerType;
    UBYTE mManagerIndex;
    UWORD* mStartSentinel;
    char* mTargetHostName;
    UWORD* mEndSentinel;
    UWORD mUnitConnectionId = INVALID_CONNECTION_ID;
    UWORD mUnitHandle = INVALID_HANDLE;
    eIPConnectionState mConnectionState = IP_NOT_CONNECTED;
    UBYTE mConnectCountdown = kConnectCountdown;
    char mFirmwareVersion[kFirmwareVersionLength + 1] = {};
    char mUnitName[kUnitNameLength + 1] = {};
    // Lives on the application's main thread; deleted there, later.
    cTestDottedIPAddress* mDottedAddressTester = nullptr;
    bool mError = false;
    sNetworkSettings mNetworkSettings;
    UBYTE mUnitType = IP_CONTROLLER_TYPE_NONE;
    std::unique_ptr<QFile> mFirmwareFile;
    ULONG mFirmwareLength = 0;
    eState mState = STATE_FINDING_UNIT;
    bool mStatusChanged = false;
    cNetObject* mStatusWatcher = nullptr;
    bool mLocalDeviceLinking = true;
};
