#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObjectBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/RKBoxIdentificationBase.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr UWORD kGetProcessingBoardVersion = 0x107;
constexpr UWORD kGetDigitalAudioBoardVersion = 0x108;
constexpr UWORD kGetMotorFaderLeftVersion = 0x109;
constexpr UWORD kGetMotorFaderMidVersion = 0x10A;
constexpr UWORD kGetMotorFaderRightVersion = 0x10B;
constexpr UWORD kCancelConnection = PARAMETER_BASE + 4;
constexpr UWORD kLoadOfflineExpander = PARAMETER_BASE + 6;
constexpr UWORD kStartSafeShutdown = 0x10C;
// The restart flag, the rack-is-local flag and the host name with its terminator.
constexpr UWORD kTargetStageBoxLength = 36;
constexpr UWORD kIdentityApplicationState = PARAMETER_BASE + 2;
constexpr UWORD kIdentityStageBoxHostName = PARAMETER_BASE + 3;
constexpr UWORD kIdentitySurfaceLock = PARAMETER_BASE + 5;
constexpr UWORD kBankSwitcherPAFLNumber = PARAMETER_BASE + 0x15;
constexpr const char* kLocalStageBox = "127.0.0.1";

using S = cSurfaceDiscoveryObjectBase;

const char* const kStateTexts[] = {
    "SAS_INITIALISING",   "SAS_CONNECTING_TO_STAGEBOX", "SAS_SURFACE_HARDWARE_FAILURE", "SAS_CONNECTED_OK",
    "SAS_CONNECTION_FAILED", "SAS_CONNECTION_CANCELED", "SAS_LOST_COMMS",             "SAS_SAFE_SHUTDOWN",
};

} // namespace

const cSurfaceDiscoveryObjectBase::sTransition cSurfaceDiscoveryObjectBase::FSM[13][3] = {
    {{S::STATE_UNIT_TYPE_ASKED, 3}, {S::STATE_WAITING_TO_RETRY, 0}, {S::STATE_FINDING_IDENTITY, 1}},
    {{S::STATE_WAITING_TO_RETRY, 1}, {S::STATE_WAITING_TO_RETRY, 1}, {S::STATE_FINDING_IDENTITY, 2}},
    {{S::STATE_VERSION_ASKED, 5}, {S::STATE_UNIT_TYPE_ASKED, 4}, {S::STATE_UNIT_TYPE_ASKED, 1}},
    {{S::STATE_UNIT_NAME_ASKED, 7}, {S::STATE_VERSION_ASKED, 6}, {S::STATE_VERSION_ASKED, 1}},
    {{S::STATE_NETWORK_ASKED, 9}, {S::STATE_UNIT_NAME_ASKED, 8}, {S::STATE_UNIT_NAME_ASKED, 1}},
    {{S::STATE_PROCESSING_BOARD_ASKED, 11}, {S::STATE_NETWORK_ASKED, 10}, {S::STATE_NETWORK_ASKED, 1}},
    {{S::STATE_DIGITAL_AUDIO_BOARD_ASKED, 13}, {S::STATE_PROCESSING_BOARD_ASKED, 12}, {S::STATE_PROCESSING_BOARD_ASKED, 1}},
    {{S::STATE_MOTOR_FADER_LEFT_ASKED, 15}, {S::STATE_DIGITAL_AUDIO_BOARD_ASKED, 14}, {S::STATE_DIGITAL_AUDIO_BOARD_ASKED, 1}},
    {{S::STATE_MOTOR_FADER_MIDDLE_ASKED, 17}, {S::STATE_MOTOR_FADER_LEFT_ASKED, 16}, {S::STATE_MOTOR_FADER_LEFT_ASKED, 1}},
    {{S::STATE_MOTOR_FADER_RIGHT_ASKED, 19}, {S::STATE_MOTOR_FADER_MIDDLE_ASKED, 18}, {S::STATE_MOTOR_FADER_MIDDLE_ASKED, 1}},
    {{S::STATE_BOOT_STATUS_ASKED, 21}, {S::STATE_MOTOR_FADER_RIGHT_ASKED, 20}, {S::STATE_MOTOR_FADER_RIGHT_ASKED, 1}},
    {{S::STATE_FINISHED, 23}, {S::STATE_BOOT_STATUS_ASKED, 22}, {S::STATE_BOOT_STATUS_ASKED, 1}},
    {{S::STATE_FINISHED, 1}, {S::STATE_FINISHED, 1}, {S::STATE_FINISHED, 1}},
};

cSurfaceDiscoveryObjectBase::cSurfaceDiscoveryObjectBase(const char* name, const char* hostName,
                                                         unsigned maximumRetries, bool start)
    : cDiscoveryObjectBase(name, kNumberOfParameters, true, hostName, kIdentityObjectName)
    , mHardware(GetUnitPrefix())
    , mMaximumRetries(maximumRetries)
{
    mNetworkSettings = sNetworkSettings(false, "192.168.1.71", "255.255.255.0", "192.168.1.254");
    if (start)
        FindRKBoxIdentification();
}

cSurfaceDiscoveryObjectBase::~cSurfaceDiscoveryObjectBase()
{
    Unregister();
}

const char* cSurfaceDiscoveryObjectBase::GetStageBoxHostName() const
{
    return mStageBoxIsLocal ? kLocalStageBox : mStageBoxHostName;
}

const char* cSurfaceDiscoveryObjectBase::GetBoardVersion(int board) const
{
    return board >= 0 && board < 5 ? mBoardVersions[board] : "";
}

const char* cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(eSurfaceApplicationState state)
{
    return unsigned(state) <= SAS_SAFE_SHUTDOWN ? kStateTexts[state] : "Unknown or Invalid State";
}

void cSurfaceDiscoveryObjectBase::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    switch (message.mMethod) {
    case M_REPLY_OK:
        ProcessEvent(EVENT_ANSWER, &message);
        return;
    case M_REPLY_FAIL:
        ProcessEvent(EVENT_FAIL, &message);
        return;
    case kApplicationState:
        SurfacesConnectionState(message);
        return;
    case kStageBoxHostName:
        SetStageboxHostName(message);
        return;
    case kPAFLNumber:
        StorePAFLNumber(message);
        return;
    case kSurfaceLock:
        if (CheckParameterPayloadLength(*this, message, 1))
            mSurfaceLock = message.GetDataBufferUBYTE(0) != 0;
        return;
    default:
        cDiscoveryObjectBase::EntrypointMessage(message);
        return;
    }
}

void cSurfaceDiscoveryObjectBase::ProcessEvent(eEvent event, const cKVNetMessage* message)
{
    const sTransition& cell = FSM[mState][event];
    if (event == EVENT_ANSWER)
        mFailedAnswerCounter = 1;
    // The unit type and board version questions are asked again at every failed answer, but no
    // more often than the find: an identity that always fails would otherwise keep both ends
    // exchanging messages for good while the enquiry never ends and its failure is never
    // reported. It ends in the connection timeout instead.
    const bool asksAgain = event == EVENT_FAIL && (cell.mAction == 4 || (cell.mAction >= 12 && cell.mAction <= 20));
    if (asksAgain && !MayAskAgain())
        return;
    mState = cell.mNextState;
    // Its ticks only count down to the next attempt.
    if (mState == STATE_WAITING_TO_RETRY)
        WakeForTicks();
    RunAction(cell.mAction, message);
}

bool cSurfaceDiscoveryObjectBase::MayAskAgain()
{
    if (mFailedAnswerCounter >= mMaximumRetries) {
        mState = STATE_FINISHED;
        SendConnectionTimeoutMessage();
        return false;
    }
    ++mFailedAnswerCounter;
    return true;
}

void cSurfaceDiscoveryObjectBase::RunAction(UBYTE action, const cKVNetMessage* message)
{
    const cKVNetMessage empty;
    const cKVNetMessage& answer = message != nullptr ? *message : empty;
    switch (action) {
    case 0:
    case 6:
    case 8:
    case 10:
    case 22:
        return;
    case 1:
        DebugErrTrace(TRACE_HERE, "ACTION_ERROR");
        return;
    case 2:
        FindRKBoxIdentification();
        return;
    case 3:
        StoreRKBoxId(answer);
        FindUnitType();
        return;
    case 4:
        FindUnitType();
        return;
    case 5:
        // A unit type answer of a length no identity sends is refused and the question waits: its
        // text would otherwise be read past what arrived.
        if (!IsUnitTypeAnswer(answer)) {
            mState = STATE_UNIT_TYPE_ASKED;
            return;
        }
        StoreUnitType(answer);
        CheckFirmwareVersion();
        return;
    case 7:
        StoreVersionString(answer);
        FindUnitName();
        return;
    case 9:
        StoreUnitName(answer);
        FindNetworkSettings();
        return;
    case 11:
        StoreNetworkSettings(answer);
        FindProcessingBoardVersion();
        return;
    case 12:
        FindProcessingBoardVersion();
        return;
    case 13:
        StoreProcessingBoardVersion(answer);
        FindDigitalAudioBoardVersion();
        return;
    case 14:
        FindDigitalAudioBoardVersion();
        return;
    case 15:
        StoreDigitalAudioBoardVersion(answer);
        FindMotorFaderLeftVersion();
        return;
    case 16:
        FindMotorFaderLeftVersion();
        return;
    case 17:
        StoreMotorFaderLeftVersion(answer);
        FindMotorFaderMidVersion();
        return;
    case 18:
        FindMotorFaderMidVersion();
        return;
    case 19:
        StoreMotorFaderMidVersion(answer);
        FindMotorFaderRightVersion();
        return;
    case 20:
        FindMotorFaderRightVersion();
        return;
    case 21:
        StoreMotorFaderRightVersion(answer);
        FindBootStatus();
        return;
    case 23:
        // A boot status of another length is refused and the question waits, rather than a stray
        // byte reporting the surface's hardware as sound or failed.
        if (!HasLength(answer, 1, "Boot status")) {
            mState = STATE_BOOT_STATUS_ASKED;
            return;
        }
        StoreBootStatus(answer);
        if (mBootStatus == HARDWARE_OKAY)
            CreateAssignments();
        SendInitialEnquiryCompleteMessage();
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandle action in RK identification object, %d", int(action));
        return;
    }
}

void cSurfaceDiscoveryObjectBase::CheckFirmwareVersion()
{
    if (!IsSurfaceUnitType(mUnitType)) {
        mState = STATE_FINISHED;
        SendUnitTypeInvalidMessage();
        return;
    }
    const bool accepted = mMajorVersion == 1 && mMinorVersion == 7
                          && ((mVersionLetterPresent && mVersionLetter == 'X') || (!mVersionLetterPresent && mThirdVersion == 1));
    if (!accepted) {
        mState = STATE_FINISHED;
        SendVersionMismatchMessage();
        return;
    }
    mVersionAccepted = true;
    mHardware.SetSurfaceUnitType(mUnitType);
    FindVersionString();
}

void cSurfaceDiscoveryObjectBase::StoreBoardVersion(int board, const cKVNetMessage& message)
{
    char text[kBoardVersionLength + 1] = {};
    const int length = message.GetLength() < kBoardVersionLength ? message.GetLength() : kBoardVersionLength;
    message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(text), length, 0);
    std::memcpy(mBoardVersions[board], text, sizeof(text));
}

void cSurfaceDiscoveryObjectBase::FindProcessingBoardVersion()
{
    SendToIdentity(kGetProcessingBoardVersion);
}

void cSurfaceDiscoveryObjectBase::FindDigitalAudioBoardVersion()
{
    SendToIdentity(kGetDigitalAudioBoardVersion);
}

void cSurfaceDiscoveryObjectBase::FindMotorFaderLeftVersion()
{
    SendToIdentity(kGetMotorFaderLeftVersion);
}

void cSurfaceDiscoveryObjectBase::FindMotorFaderMidVersion()
{
    SendToIdentity(kGetMotorFaderMidVersion);
}

void cSurfaceDiscoveryObjectBase::FindMotorFaderRightVersion()
{
    SendToIdentity(kGetMotorFaderRightVersion);
}

void cSurfaceDiscoveryObjectBase::StoreProcessingBoardVersion(const cKVNetMessage& message)
{
    StoreBoardVersion(0, message);
}

void cSurfaceDiscoveryObjectBase::StoreDigitalAudioBoardVersion(const cKVNetMessage& message)
{
    StoreBoardVersion(1, message);
}

void cSurfaceDiscoveryObjectBase::StoreMotorFaderLeftVersion(const cKVNetMessage& message)
{
    StoreBoardVersion(2, message);
}

void cSurfaceDiscoveryObjectBase::StoreMotorFaderMidVersion(const cKVNetMessage& message)
{
    StoreBoardVersion(3, message);
}

void cSurfaceDiscoveryObjectBase::StoreMotorFaderRightVersion(const cKVNetMessage& message)
{
    StoreBoardVersion(4, message);
}

void cSurfaceDiscoveryObjectBase::SurfacesConnectionState(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    mReportedApplicationState = eSurfaceApplicationState(message.GetDataBufferUBYTE(0));
    mReportedFailureSubType = eSurfaceConnectionFailedSubTypes(message.GetDataBufferUBYTE(1));
    if (mReportedApplicationState == SAS_CONNECTED_OK)
        SurfaceIEQCreateAssignemnts();
    SurfacesConnectionState(mReportedApplicationState, mReportedFailureSubType);
}

void cSurfaceDiscoveryObjectBase::SetStageboxHostName(cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "StageBox host name refused: %d-byte message", int(message.GetLength()));
        return;
    }
    mStageBoxIsLocal = message.GetDataBufferUBYTE(1) != 0;
    char host[kHostNameLength + 1] = {};
    for (int n = 0; n < kHostNameLength && message.IsInPayload(2 + n, 1); ++n) {
        const char c = char(message.GetDataBufferUBYTE(2 + n));
        if (c == '\0')
            break;
        host[n] = c;
    }
    std::memcpy(mStageBoxHostName, host, sizeof(mStageBoxHostName));
    std::memcpy(mTargetStageBoxHostName, host, sizeof(mTargetStageBoxHostName));
    mTargetStageBoxIsLocal = mStageBoxIsLocal;
    mStageBoxHostNameReceived = true;
}

void cSurfaceDiscoveryObjectBase::StorePAFLNumber(cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mPAFLNumber = message.GetDataBufferUBYTE(0);
    SendPAFLNumberChangedMessage(mPAFLNumber);
}

void cSurfaceDiscoveryObjectBase::CreateAssignments()
{
    QueueLink(kIdentityObjectName, kIdentityStageBoxHostName, kStageBoxHostName, true, false);
    QueueLink(kIdentityObjectName, kIdentityApplicationState, kApplicationState, false, false);
}

void cSurfaceDiscoveryObjectBase::SurfaceIEQCreateAssignemnts()
{
    QueueLink("Bank Switcher Manager", kBankSwitcherPAFLNumber, kPAFLNumber, true, false);
    QueueLink(kIdentityObjectName, kIdentitySurfaceLock, kSurfaceLock, true, true);
}

void cSurfaceDiscoveryObjectBase::QueueLink(const char* surfaceObject, UWORD surfaceParameter, UWORD ownParameter,
                                        bool bidirect, bool fromOwn)
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", GetUnitPrefix(), surfaceObject);
    // What the surface's objects hold: which rack it works with, its state, its lock.
    FollowLinkedSources(ownParameter);
    if (fromOwn)
        CreateAssignmentsUtility(GetName(), ownParameter, path, surfaceParameter, bidirect, 0, 0);
    else
        CreateAssignmentsUtility(path, surfaceParameter, GetName(), ownParameter, bidirect, 0, 1);
}

void cSurfaceDiscoveryObjectBase::ActionTick()
{
    if (mState != STATE_WAITING_TO_RETRY) {
        RestFromTicks();
        return;
    }
    if (mRetryCounter >= mMaximumRetries) {
        mState = STATE_FINISHED;
        SendConnectionTimeoutMessage();
        return;
    }
    if (--mRetryCountdown > 0)
        return;
    mRetryCountdown = 5;
    ProcessEvent(EVENT_TICK, nullptr);
    ++mRetryCounter;
}

UBYTE cSurfaceDiscoveryObjectBase::GetNumberOfAnalogueInputSockets() const
{
    return IsNimoUnitType(mUnitType) ? 6 : 8;
}

UBYTE cSurfaceDiscoveryObjectBase::GetNumberOfAnalogueOutputSockets() const
{
    return IsNimoUnitType(mUnitType) ? 6 : 8;
}

UBYTE cSurfaceDiscoveryObjectBase::GetNumberOfDigitalInputSockets() const
{
    return IsNimoUnitType(mUnitType) ? 2 : 4;
}

UBYTE cSurfaceDiscoveryObjectBase::GetNumberOfDigitalOutputSockets() const
{
    return IsNimoUnitType(mUnitType) ? 2 : 6;
}

void cSurfaceDiscoveryObjectBase::SendCommandToIdentity(UWORD method, const UBYTE* payload, UWORD length)
{
    // Forms call this on the GUI thread: a message of its own, not the scratch message the
    // enquiry uses on the syscall thread.
    cKVNetMessage message(length);
    message.mConnectionId = mIdentityConnectionId;
    message.mDestination = mIdentityHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    if (length > 0)
        message.SetDataBufferBytes(payload, length, 0);
    SyscallSendMessage(message);
}

void cSurfaceDiscoveryObjectBase::SetPAFLNumber(UBYTE paflNumber)
{
    // The surface's reports store these fields on the syscall thread.
    cMessagesPollLocker locker;
    mPAFLNumber = paflNumber;
    PrepareOwnParameterMessage(kPAFLNumber, 1);
    mMessage.SetDataBufferUBYTE(paflNumber, 0);
    InformOtherObjects(mMessage);
}

void cSurfaceDiscoveryObjectBase::SetSurfaceLock(bool locked)
{
    cMessagesPollLocker locker;
    mSurfaceLock = locked;
    PrepareOwnParameterMessage(kSurfaceLock, 1);
    mMessage.SetDataBufferUBYTE(locked ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cSurfaceDiscoveryObjectBase::LoadVirtualQSnakeDevice(UBYTE port)
{
    if (mIdentityConnectionId == INVALID_CONNECTION_ID)
        return;
    SendCommandToIdentity(kLoadOfflineExpander, &port, 1);
}

void cSurfaceDiscoveryObjectBase::SetTargetStageBoxHostName(const char* hostName, bool restart, bool stageBoxIsLocal)
{
    char host[kHostNameLength + 1] = {};
    if (hostName != nullptr)
        std::strncpy(host, hostName, kHostNameLength);
    cMessagesPollLocker locker;
    PrepareOwnParameterMessage(kStageBoxHostName, kTargetStageBoxLength);
    for (UWORD i = 0; i < kTargetStageBoxLength; ++i)
        mMessage.SetDataBufferUBYTE(0, i);
    mMessage.SetDataBufferUBYTE(restart ? 1 : 0, 0);
    mMessage.SetDataBufferUBYTE(stageBoxIsLocal ? 1 : 0, 1);
    mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(host), UWORD(std::strlen(host)), 2);
    InformOtherObjects(mMessage);
    // The surface's answer stores the same fields on the syscall thread.
    std::memcpy(mTargetStageBoxHostName, host, sizeof(mTargetStageBoxHostName));
    mTargetStageBoxIsLocal = stageBoxIsLocal;
}

void cSurfaceDiscoveryObjectBase::RequestCanceledConnection()
{
    SendCommandToIdentity(kCancelConnection, nullptr, 0);
}

void cSurfaceDiscoveryObjectBase::StartSurfaceSafeShutdown(bool shutdown)
{
    DebugDiagnosticTrace(TRACE_HERE, "Start Surface Shutdown");
    const UBYTE flag = shutdown ? 1 : 0;
    SendCommandToIdentity(kStartSafeShutdown, &flag, 1);
}
