#pragma once

#include "QRVCommon/HardwareFailure.h"
#include "QRVCommon/NetworkSettings.h"
#include "QRVCommon/RKBoxIdentificationBase.h"
#include "QRVCommon/Surface/Discovery/SurfaceIdentityFiles.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"

class cSurfaceApplicationInterface;

// What the surface's identity asks of the surface root.
class cSurfaceIdentificationHost
{
public:
    virtual ~cSurfaceIdentificationHost() = default;
    virtual void SetSurfaceLock(bool locked) = 0;
    virtual void LoadOfflineQSnakeDevice(UBYTE device) = 0;
};

// "Surface Identification": the surface's answers to the identity protocol, with its board
// versions, the rack it connects to (host name and offline mode, kept in files), the surface lock
// and the application's state. Requests that change what the surface does (a shutdown, a restart,
// a cancelled connection) may come from any unit: they are traced and handed to the application
// with the connection id they came over.
class cSurfaceIdentification : public cRKBoxIdentificationBase
{
public:
    static constexpr const char* kObjectName = "Surface Identification";
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr UWORD kGetProcessingBoardVersion = 0x107;
    static constexpr UWORD kGetMotorFaderRightVersion = 0x10B;
    static constexpr UWORD kShutdown = 0x10C;
    static constexpr UWORD kApplicationState = PARAMETER_BASE + 2;
    static constexpr UWORD kStageBoxHostName = PARAMETER_BASE + 3;
    static constexpr UWORD kCancelConnection = PARAMETER_BASE + 4;
    static constexpr UWORD kSurfaceLock = PARAMETER_BASE + 5;
    static constexpr UWORD kLoadOfflineExpander = PARAMETER_BASE + 6;
    static constexpr int kHostNameLength = 16;
    static constexpr int kBoardVersionLength = 12;
    static constexpr const char* kOfflineAddress = "127.0.0.1";

    // Reads the host-name and offline-mode files (writing them when they do not exist) and the
    // network interfaces file. The application and the host may be null.
    cSurfaceIdentification(cSurfaceApplicationInterface* application, cSurfaceIdentificationHost* host,
                           eUnitType unitType, const sSurfaceIdentityFiles& files);
    ~cSurfaceIdentification() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetBootStatus(eHardwareFailure status) { mBootStatus = status; }
    eHardwareFailure GetBootStatusValue() const { return mBootStatus; }
    void SetProcessingBoardVersion(const char* text);
    void SetDigitalAudioBoardVersion(const char* text);
    void SetMotorFaderLeftVersion(const char* text);
    void SetMotorFaderMidVersion(const char* text);
    void SetMotorFaderRightVersion(const char* text);
    // Any thread: takes the messages-poll lock around the inform of 0x1002.
    void ApplicationStateChanged(UBYTE state, UBYTE failureSubType);
    // "127.0.0.1" when offline, else the stored host name.
    const char* GetStageBoxHostName() const;
    bool IsStageBoxOffline() const { return mOffline; }
    bool IsSurfaceLocked() const { return mSurfaceLocked; }
    eUnitType GetUnitType() const { return mUnitType; }
    const sNetworkSettings& GetNetworkSettingsRecord() const { return mNetworkSettings; }

    void InitialiseToDefaultNetworkSettings();
    void LoadNetworkSettings();
    void WriteNetworkSettingsToFile() {}

protected:
    void GetBoxType(const cKVNetMessage& request) override;
    UBYTE GetBootStatus() const override { return UBYTE(mBootStatus); }
    void SetNetworkSettingsFromMessage(const cKVNetMessage& message) override;
    void GetNetworkSettings(const cKVNetMessage& request) override;

private:
    void SetBoardVersion(int board, const char* text);
    void SetStageBoxFromMessage(cKVNetMessage& message);
    // 0x10C: logs the diagnostic and asks the application to shut down with the flag given.
    void StartSafeShutdown(const cKVNetMessage& message);
    void LoadStageBoxFiles();
    void WriteStageBoxFiles();
    // Refused with a trace: a byte parameter sent without its byte.
    bool HasByte(const cKVNetMessage& message);

    cSurfaceApplicationInterface* mApplication;
    cSurfaceIdentificationHost* mHost;
    eUnitType mUnitType;
    sSurfaceIdentityFiles mFiles;
    eHardwareFailure mBootStatus = HARDWARE_STATE_UNKNOWN;
    UBYTE mApplicationState = 0;
    UBYTE mFailureSubType = 0;
    char mBoardVersions[5][kBoardVersionLength + 1] = {};
    sNetworkSettings mNetworkSettings;
    char mStageBoxHostName[kHostNameLength + 1] = {};
    bool mOffline = false;
    bool mSurfaceLocked = false;
};
