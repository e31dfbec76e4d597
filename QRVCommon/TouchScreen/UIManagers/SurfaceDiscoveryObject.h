#pragma once

#include "QRVCommon/Surface/Discovery/SurfaceDiscoveryObjectBase.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"
#include "QRVCommon/TouchScreen/UIManagers/RemoteSurfaceHardwareDiscovery.h"

class cApplicationSurfaceInterface;

// The touch screen's view of its control surface: finds the surface's "Surface Identification",
// reads the surface's identity in a fixed order of questions, checks its firmware (V1.71 or
// V1.7X), links itself to the identity and from then on carries the surface's application state,
// the rack host name the surface uses, its PAFL number and its lock, reporting to the
// application. A find that fails is retried every 5 ticks up to the maximum; a question the
// identity keeps failing is asked again up to the same maximum, then reported as a timeout.
class cSurfaceDiscoveryObject : public cSurfaceDiscoveryObjectBase
{
public:
    enum eState : int {
        STATE_FINDING_IDENTITY = 0,
        STATE_WAITING_TO_RETRY = 1,
        STATE_UNIT_TYPE_ASKED = 2,
        STATE_VERSION_ASKED = 3,
        STATE_UNIT_NAME_ASKED = 4,
        STATE_NETWORK_ASKED = 5,
        STATE_PROCESSING_BOARD_ASKED = 6,
        STATE_DIGITAL_AUDIO_BOARD_ASKED = 7,
        STATE_MOTOR_FADER_LEFT_ASKED = 8,
        STATE_MOTOR_FADER_MIDDLE_ASKED = 9,
        STATE_MOTOR_FADER_RIGHT_ASKED = 10,
        STATE_BOOT_STATUS_ASKED = 11,
        STATE_FINISHED = 12,
    };

    static constexpr unsigned DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES = 50;
    static constexpr UWORD kApplicationState = PARAMETER_BASE + 2;
    static constexpr UWORD kStageBoxHostName = PARAMETER_BASE + 3;
    static constexpr UWORD kPAFLNumber = PARAMETER_BASE + 5;
    static constexpr UWORD kSurfaceLock = PARAMETER_BASE + 6;
    static constexpr int kBoardVersionLength = 12;

    // The application may be null: the state and completion reports are then dropped.
    cSurfaceDiscoveryObject(const char* name, const char* hostName, cApplicationSurfaceInterface* application,
                            unsigned maximumRetries);
    ~cSurfaceDiscoveryObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;

    eState GetState() const { return mState; }
    bool IsVersionAccepted() const { return mVersionAccepted; }
    eSurfaceApplicationState GetReportedApplicationState() const { return mReportedApplicationState; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    bool GetSurfaceLock() const { return mSurfaceLock; }
    bool IsStageBoxHostNameReceived() const { return mStageBoxHostNameReceived; }
    // "127.0.0.1" while the surface's rack is inside it, else its host name ("NameNotFound"
    // until one is received).
    const char* GetStageBoxHostName() const;
    // The rack the surface is told to connect to, and whether it is the one in its own process.
    const char* GetTargetStageBoxHostName() const { return mTargetStageBoxHostName; }
    bool IsTargetStageBoxLocal() const { return mTargetStageBoxIsLocal; }
    // 0 processing, 1 digital audio, 2 to 4 the left, middle and right motor-fader boards.
    const char* GetBoardVersion(int board) const;
    // The texts of the application states; "Unknown or Invalid State" beyond them.
    static const char* GetSurfaceApplicationStateDescription(eSurfaceApplicationState state);
    const char* GetReportedSurfaceApplicationStateDescription() const
    {
        return GetSurfaceApplicationStateDescription(mReportedApplicationState);
    }
    // The banks, strips and bank switcher names of the surface found (a VaroA layout until its
    // firmware is accepted).
    const cRemoteSurfaceHardwareDiscovery& GetSurfaceHardware() const { return mHardware; }
    // The surface's own sockets: the compact family (unit types 12 to 14) has fewer.
    UBYTE GetNumberOfAnalogueInputSockets() const;
    UBYTE GetNumberOfAnalogueOutputSockets() const;
    UBYTE GetNumberOfDigitalInputSockets() const;
    UBYTE GetNumberOfDigitalOutputSockets() const;

    void SetPAFLNumber(UBYTE paflNumber);
    void SetSurfaceLock(bool locked);
    // Tells the surface which rack to connect to (the name is cut to 16 characters); with restart
    // set the surface application restarts to reach it.
    void SetTargetStageBoxHostName(const char* hostName, bool restart, bool stageBoxIsLocal);
    // The surface application gives up its connection to the rack.
    void RequestCanceledConnection();
    void StartSurfaceSafeShutdown(bool shutdown);
    void InitialEnquiryComplete() { SendInitialEnquiryCompleteMessage(); }
    // Only once the identity is found: its expander of port pair port (from 0) loads again.
    void LoadVirtualQSnakeDevice(UBYTE port);

protected:
    void SendChangeBusyMessageMessage(const char*) override {}
    void SendUnitTypeInvalidMessage() override;
    void SendConnectionTimeoutMessage() override;
    void SendVersionMismatchMessage() override;
    // Dropped when there is no application.
    virtual void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType);
    virtual void SendInitialEnquiryCompleteMessage();
    virtual void SendPAFLNumberChangedMessage(UBYTE paflNumber);

private:
    struct sTransition
    {
        eState mNextState;
        UBYTE mAction;
    };
    static const sTransition FSM[13][3];

    void ProcessEvent(eEvent event, const cKVNetMessage* message);
    // A question asked again after a failed answer: false once the retries are spent.
    bool MayAskAgain();
    void RunAction(UBYTE action, const cKVNetMessage* message);
    void CheckFirmwareVersion();
    void StoreBoardVersion(int board, const cKVNetMessage& message);
    void StoreApplicationState(const cKVNetMessage& message);
    void StoreStageBoxHostName(const cKVNetMessage& message);
    void QueueLink(const char* surfaceObject, UWORD surfaceParameter, UWORD ownParameter, bool bidirect, bool fromOwn);
    void SendCommandToIdentity(UWORD method, const UBYTE* payload, UWORD length);

    cApplicationSurfaceInterface* mApplication;
    eState mState = STATE_FINDING_IDENTITY;
    eSurfaceApplicationState mReportedApplicationState = SAS_INITIALISING;
    eSurfaceConnectionFailedSubTypes mReportedFailureSubType = SCFST_INVALID_STATE;
    UWORD mRetryCountdown = 5;
    UBYTE mRetryCounter = 1;
    unsigned mFailedAnswerCounter = 1;
    bool mVersionAccepted = false;
    UBYTE mPAFLNumber = 0;
    bool mSurfaceLock = false;
    bool mStageBoxHostNameReceived = false;
    char mStageBoxHostName[kHostNameLength + 1] = "NameNotFound";
    bool mStageBoxIsLocal = false;
    char mTargetStageBoxHostName[kHostNameLength + 1] = {};
    bool mTargetStageBoxIsLocal = false;
    char mBoardVersions[5][kBoardVersionLength + 1] = {};
    unsigned mMaximumRetries;
    cRemoteSurfaceHardwareDiscovery mHardware;
};
