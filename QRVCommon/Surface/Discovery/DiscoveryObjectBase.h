#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/HardwareFailure.h"
#include "QRVCommon/NetworkSettings.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"

#include <memory>

// The surface's or the user interface's view of another unit, found through that unit's identity
// object: its prefix (its host name and "/", empty for a unit in this process), unit type,
// firmware version, name, network settings, boot status and MIDI channel. Its parameter 0x1000
// is the MIDI channel.
class cDiscoveryObjectBase : public cNetObject
{
public:
    enum eEvent { EVENT_ANSWER = 0, EVENT_FAIL = 1, EVENT_TICK = 2 };

    static constexpr int kHostNameLength = 16;
    static constexpr int kUnitTypeTextLength = 69;
    static constexpr UWORD kMIDIChannel = PARAMETER_BASE + 0;

    // The host name is cut to 16 characters.
    cDiscoveryObjectBase(const char* name, UWORD numberOfParameters, bool tickScan, const char* hostName,
                         const char* identityObjectName);
    ~cDiscoveryObjectBase() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    void FindObject(const char* path);
    void FindRKBoxIdentification();
    void StoreRKBoxId(const cKVNetMessage& message);
    void FindUnitType();
    void FindBootStatus();
    void FindVersionString();
    void FindUnitName();
    void FindNetworkSettings();
    void StoreUnitType(const cKVNetMessage& message);
    void StoreVersionString(const cKVNetMessage& message);
    void StoreUnitName(const cKVNetMessage& message);
    void StoreNetworkSettings(const cKVNetMessage& message);
    void StoreBootStatus(const cKVNetMessage& message);
    void StoreMIDIChannelNumber(const cKVNetMessage& message);
    // Sends the name (16 characters and a terminator) to the identity and keeps it.
    void SetUnitName(const char* name);
    void SetNetworkSettings(bool dhcp, const char* address, const char* mask, const char* gateway);
    void SetMIDIChannelNumber(UBYTE channel);
    void InformOtherObjectsOfNewMIDISetting();

    // Empty, or the host name and "/".
    const char* GetUnitPrefix() const { return mPrefix; }
    const char* GetHostName() const { return mHostName; }
    const char* GetIdentityObjectName() const { return mIdentityObjectName; }
    bool IsIdentityFound() const { return mFound; }
    UWORD GetIdentityConnectionId() const { return mIdentityConnectionId; }
    UWORD GetIdentityHandle() const { return mIdentityHandle; }
    eUnitType GetUnitType() const { return mUnitType; }
    const char* GetUnitTypeText() const { return mUnitTypeText; }
    UBYTE GetMajorVersion() const { return mMajorVersion; }
    UBYTE GetMinorVersion() const { return mMinorVersion; }
    UBYTE GetThirdVersion() const { return mThirdVersion; }
    char GetVersionLetter() const { return mVersionLetter; }
    bool HasVersionLetter() const { return mVersionLetterPresent; }
    // Null until the identity answered.
    const char* GetVersionString() const { return mVersionText.get(); }
    const char* GetUnitName() const { return mUnitName; }
    const sNetworkSettings& GetNetworkSettings() const { return mNetworkSettings; }
    eHardwareFailure GetBootStatus() const { return mBootStatus; }
    UBYTE GetMIDIChannelNumber() const { return mMIDIChannel; }

protected:
    // Which questions an answer of the identity belongs to, to check its length before it is
    // taken: false, with a trace, when it cannot be the answer.
    bool IsUnitTypeAnswer(const cKVNetMessage& message) const;
    static bool HasLength(const cKVNetMessage& message, UWORD length, const char* what);

    // Sends a command with no payload from this object to the identity.
    void SendToIdentity(UWORD method);

    virtual void SendChangeBusyMessageMessage(const char* text) = 0;
    virtual void SendUnitTypeInvalidMessage() = 0;
    virtual void SendConnectionTimeoutMessage() = 0;
    virtual void SendVersionMismatchMessage() = 0;

    char mPrefix[kHostNameLength + 2] = {};
    char mHostName[kHostNameLength + 1] = {};
    char mIdentityObjectName[64] = {};
    UWORD mIdentityConnectionId = INVALID_CONNECTION_ID;
    UWORD mIdentityHandle = INVALID_HANDLE;
    bool mFound = false;
    eUnitType mUnitType = UNIT_TYPE_NONE;
    char mUnitTypeText[kUnitTypeTextLength + 1] = {};
    UBYTE mMajorVersion = 0;
    UBYTE mMinorVersion = 0;
    UBYTE mThirdVersion = 0;
    char mVersionLetter = ' ';
    bool mVersionLetterPresent = false;
    std::unique_ptr<char[]> mVersionText;
    char mUnitName[17] = {};
    sNetworkSettings mNetworkSettings;
    eHardwareFailure mBootStatus = HARDWARE_STATE_UNKNOWN;
    UBYTE mMIDIChannel = 11;
};
