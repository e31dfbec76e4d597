#pragma once

#include "QRVCommon/Surface/Discovery/DiscoveryObjectBase.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"
#include "QRVCommon/TouchScreen/UIManagers/RemoteSurfaceHardwareDiscovery.h"

// The user interface's view of its control surface: finds the surface's "Surface
// Identification", reads the surface's identity in a fixed order of questions, checks its
// firmware (V1.71 or V1.7X), links itself to the identity and from then on carries the surface's
// application state, the rack host name the surface uses, its PAFL number and its lock. What it
// learns goes out through the reports its derived class implements. A find that fails is retried
// every 5 ticks up to the maximum; a question the identity keeps failing is asked again up to the
// same maximum, then reported as a timeout.
class cSurfaceDiscoveryObjectBase : public cDiscoveryObjectBase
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

    static constexpr const char* kIdentityObjectName = "Surface Identification";
    // The MIDI channel, then the surface's application state, its rack host name, a cancelled
    // connection, its PAFL number and its lock (0x1000 to 0x1006).
    static constexpr UWORD kNumberOfParameters = 7;
    static constexpr unsigned DEFAULT_MAX_NUMBER_OF_DISCOVERY_RETRIES = 50;
    static constexpr UWORD kApplicationState = PARAMETER_BASE + 2;
    static constexpr UWORD kStageBoxHostName = PARAMETER_BASE + 3;
    static constexpr UWORD kPAFLNumber = PARAMETER_BASE + 5;
    static constexpr UWORD kSurfaceLock = PARAMETER_BASE + 6;
    static constexpr int kBoardVersionLength = 12;

    // With start set the find of the identity goes out at once.
    cSurfaceDiscoveryObjectBase(const char* name, const char* hostName, unsigned maximumRetries, bool start);
    ~cSurfaceDiscoveryObjectBase() override;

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
    virtual void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) = 0;
    virtual void SendInitialEnquiryCompleteMessage() = 0;
    virtual void SendPAFLNumberChangedMessage(UBYTE paflNumber) = 0;

    // The handlers of the surface's application state, rack host name and PAFL number.
    void SurfacesConnectionState(cKVNetMessage& message);
    void SetStageboxHostName(cKVNetMessage& message);
    void StorePAFLNumber(cKVNetMessage& message);

    // The rack host name and application state of the identity, once its boot status is clean.
    void CreateAssignments();
    // The PAFL number and the lock, each time the surface reports itself connected.
    void SurfaceIEQCreateAssignemnts();

    void FindProcessingBoardVersion();
    void FindDigitalAudioBoardVersion();
    void FindMotorFaderLeftVersion();
    void FindMotorFaderMidVersion();
    void FindMotorFaderRightVersion();
    void StoreProcessingBoardVersion(const cKVNetMessage& message);
    void StoreDigitalAudioBoardVersion(const cKVNetMessage& message);
    void StoreMotorFaderLeftVersion(const cKVNetMessage& message);
    void StoreMotorFaderMidVersion(const cKVNetMessage& message);
    void StoreMotorFaderRightVersion(const cKVNetMessage& message);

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
    void QueueLink(const char* surfaceObject, UWORD surfaceParameter, UWORD ownParameter, bool bidirect, bool fromOwn);
    void SendCommandToIdentity(UWORD method, const UBYTE* payload, UWORD length);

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
    cRemoteSurfaceHardwareDiscovery mHardware;
    unsigned mMaximumRetries;
};
