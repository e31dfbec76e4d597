#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstdio>
#include <cstring>

namespace {

enum eAction : UBYTE {
    ACTION_NONE = 0,
    ACTION_ERROR = 1,
    ACTION_FIND_IDENTITY = 2,
    ACTION_STORE_IDENTITY_FIND_TYPE = 3,
    ACTION_FIND_TYPE = 4,
    ACTION_STORE_TYPE_CHECK_FIRMWARE = 5,
    ACTION_STORE_VERSION_FIND_NAME = 7,
    ACTION_STORE_NAME_FIND_NETWORK = 9,
    ACTION_STORE_NETWORK_FIND_DSP_VERSION = 11,
    ACTION_STORE_DSP_VERSION_FIND_JUMPERS = 13,
    ACTION_FIND_JUMPERS = 14,
    ACTION_STORE_JUMPERS_FIND_BOOT_STATUS = 15,
    ACTION_STORE_BOOT_STATUS = 17,
};

constexpr UWORD kGetDSPVersion = 0x107;
constexpr UWORD kSetMixerConfiguration = 0x108;
constexpr UWORD kSetInputConfiguration = 0x109;
constexpr UWORD kSyncFileSystem = 0x110;
constexpr UWORD kLoadVirtualExpander = 0x111;
constexpr UWORD kGetJumperSettings = 0x112;
constexpr UWORD kRackMixerConfiguration = PARAMETER_BASE + 2;
constexpr UWORD kRackInputConfiguration = PARAMETER_BASE + 3;
constexpr UWORD kRackAudioCoreCreated = PARAMETER_BASE + 4;
constexpr UWORD kRackTalkbackAssign = 0x10A2;
constexpr UWORD kRackSignalGeneratorAssign = 0x10E7;
constexpr UWORD kDSPVersionLongest = 64;

using S = cStageBoxDiscoveryObjectBase;

} // namespace

const cStageBoxDiscoveryObjectBase::sTransition cStageBoxDiscoveryObjectBase::FSM[10][3] = {
    {{S::STATE_UNIT_TYPE_ASKED, 3}, {S::STATE_WAITING_TO_RETRY, 0}, {S::STATE_FINDING_IDENTITY, 1}},
    {{S::STATE_WAITING_TO_RETRY, 1}, {S::STATE_WAITING_TO_RETRY, 1}, {S::STATE_FINDING_IDENTITY, 2}},
    {{S::STATE_VERSION_ASKED, 5}, {S::STATE_UNIT_TYPE_ASKED, 4}, {S::STATE_UNIT_TYPE_ASKED, 1}},
    {{S::STATE_UNIT_NAME_ASKED, 7}, {S::STATE_VERSION_ASKED, 6}, {S::STATE_VERSION_ASKED, 1}},
    {{S::STATE_NETWORK_ASKED, 9}, {S::STATE_UNIT_NAME_ASKED, 8}, {S::STATE_UNIT_NAME_ASKED, 1}},
    {{S::STATE_DSP_VERSION_ASKED, 11}, {S::STATE_NETWORK_ASKED, 10}, {S::STATE_NETWORK_ASKED, 1}},
    {{S::STATE_JUMPERS_ASKED, 13}, {S::STATE_DSP_VERSION_ASKED, 12}, {S::STATE_DSP_VERSION_ASKED, 1}},
    {{S::STATE_BOOT_STATUS_ASKED, 15}, {S::STATE_JUMPERS_ASKED, 14}, {S::STATE_JUMPERS_ASKED, 1}},
    {{S::STATE_FINISHED, 17}, {S::STATE_BOOT_STATUS_ASKED, 16}, {S::STATE_BOOT_STATUS_ASKED, 1}},
    {{S::STATE_FINISHED, 1}, {S::STATE_FINISHED, 1}, {S::STATE_FINISHED, 1}},
};

cStageBoxDiscoveryObjectBase::cStageBoxDiscoveryObjectBase(const char* name, const char* hostName,
                                                           bool wantChannelSelector, UBYTE maximumAttempts)
    : cDiscoveryObjectBase(name, kNumberOfParameters, true, hostName, kIdentityObjectName)
    , mMaximumAttempts(maximumAttempts)
    , mWantChannelSelector(wantChannelSelector)
{
    mNetworkSettings = sNetworkSettings(false, "192.168.1.70", "255.255.255.0", "192.168.1.254");
    FindRKBoxIdentification();
}

cStageBoxDiscoveryObjectBase::~cStageBoxDiscoveryObjectBase()
{
    Unregister();
}

void cStageBoxDiscoveryObjectBase::ProcessEvent(eEvent event, const cKVNetMessage* message)
{
    const sTransition& cell = FSM[mState][event];
    mState = cell.mNextState;
    // Its ticks only count down to the next attempt.
    if (mState == STATE_WAITING_TO_RETRY)
        WakeForTicks();
    RunAction(cell.mAction, message);
}

void cStageBoxDiscoveryObjectBase::RunAction(UBYTE action, const cKVNetMessage* message)
{
    const cKVNetMessage empty;
    const cKVNetMessage& answer = message != nullptr ? *message : empty;
    switch (action) {
    case ACTION_NONE:
    case 6:
    case 8:
    case 10:
    case 12:
    case 16:
        return;
    case ACTION_ERROR:
        DebugErrTrace(TRACE_HERE, "ACTION_ERROR");
        return;
    case ACTION_FIND_IDENTITY:
        FindRKBoxIdentification();
        return;
    case ACTION_STORE_IDENTITY_FIND_TYPE:
        StoreRKBoxId(answer);
        FindUnitType();
        return;
    case ACTION_FIND_TYPE:
        FindUnitType();
        return;
    case ACTION_STORE_TYPE_CHECK_FIRMWARE:
        StoreUnitType(answer);
        if (CheckFirmwareVersion()) {
            mFirmwareAccepted = true;
            FindVersionString();
            return;
        }
        mState = STATE_FINISHED;
        if (!IsRackUnitType(mUnitType))
            SendUnitTypeInvalidMessage();
        else
            SendVersionMismatchMessage();
        return;
    case ACTION_STORE_VERSION_FIND_NAME:
        StoreVersionString(answer);
        FindUnitName();
        return;
    case ACTION_STORE_NAME_FIND_NETWORK:
        StoreUnitName(answer);
        FindNetworkSettings();
        return;
    case ACTION_STORE_NETWORK_FIND_DSP_VERSION:
        StoreNetworkSettings(answer);
        FindDSPVersion();
        return;
    case ACTION_STORE_DSP_VERSION_FIND_JUMPERS:
        StoreDSPVersion(answer);
        FindJumperSettings();
        return;
    case ACTION_FIND_JUMPERS:
        FindJumperSettings();
        return;
    case ACTION_STORE_JUMPERS_FIND_BOOT_STATUS:
        StoreJumperSettings(answer);
        FindBootStatus();
        return;
    case ACTION_STORE_BOOT_STATUS:
        StoreBootStatus(answer);
        if (mBootStatus != HARDWARE_OKAY)
            SendInitialEnquiryCompleteMessage();
        else
            CreateAssignmentsAfterStoreBootStatus();
        return;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandle action in RK identification object, %d", int(action));
        return;
    }
}

bool cStageBoxDiscoveryObjectBase::CheckFirmwareVersion() const
{
    return IsRackUnitType(mUnitType) && mMajorVersion == 1 && mMinorVersion == 7
        && ((mVersionLetterPresent && mVersionLetter == 'X') || (!mVersionLetterPresent && mThirdVersion == 1));
}

void cStageBoxDiscoveryObjectBase::ActionTick()
{
    if (mState != STATE_WAITING_TO_RETRY) {
        RestFromTicks();
        return;
    }
    if (mAttempts >= mMaximumAttempts || mCancelled) {
        mState = STATE_FINISHED;
        SendConnectionTimeoutMessage();
        return;
    }
    if (--mRetryCountdown != 0)
        return;
    mRetryCountdown = kRetryTicks;
    ProcessEvent(EVENT_TICK, nullptr);
    ++mAttempts;
}

bool cStageBoxDiscoveryObjectBase::GetJumperValue(int jumper) const
{
    if (jumper < 0 || jumper >= kNumberOfJumpers) {
        DebugErrTrace(TRACE_HERE, "Jumper: %d,  Out of range", jumper);
        return false;
    }
    return mJumpers[jumper] != 0;
}

bool cStageBoxDiscoveryObjectBase::GetTalkBackAssign(UBYTE channel) const
{
    return channel < kNumberOfAssignChannels && mTalkbackAssign[channel];
}

bool cStageBoxDiscoveryObjectBase::GetSigGenAssign(UBYTE channel) const
{
    return channel < kNumberOfAssignChannels && mSigGenAssign[channel];
}

void cStageBoxDiscoveryObjectBase::InformAssign(UWORD method, bool on)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(BoolToUBYTE(on), 0);
    InformOtherObjects(mMessage);
}

void cStageBoxDiscoveryObjectBase::SetTalkBackAssign(UBYTE channel, bool on)
{
    if (channel >= kNumberOfAssignChannels) {
        DebugErrTrace(TRACE_HERE, "Talkback channel %d out of range", int(channel));
        return;
    }
    mTalkbackAssign[channel] = on;
    InformAssign(UWORD(kTalkbackAssign + channel), on);
}

void cStageBoxDiscoveryObjectBase::SetSigGenAssign(UBYTE channel, bool on)
{
    if (channel >= kNumberOfAssignChannels) {
        DebugErrTrace(TRACE_HERE, "Signal generator channel %d out of range", int(channel));
        return;
    }
    mSigGenAssign[channel] = on;
    InformAssign(UWORD(kSignalGeneratorAssign + channel), on);
}

void cStageBoxDiscoveryObjectBase::StoreTalkBackAssignSettings(const cKVNetMessage& message)
{
    mTalkbackAssign[message.mMethod - kTalkbackAssign] = message.GetDataBufferUBYTE(0) != 0;
}

void cStageBoxDiscoveryObjectBase::StoreSigGenAssignSettings(const cKVNetMessage& message)
{
    mSigGenAssign[message.mMethod - kSignalGeneratorAssign] = message.GetDataBufferUBYTE(0) != 0;
}

bool cStageBoxDiscoveryObjectBase::StoreMixerConfiguration(const cKVNetMessage& message)
{
    sMixerConfigurationSettings settings = mMixerConfiguration;
    const UWORD length = settings.UnpackKVNetMessage(message, 0);
    mShowRecall = message.GetDataBufferUBYTE(length) != 0;
    if (!settings.IsValid() || settings == mMixerConfiguration)
        return false;
    mMixerConfiguration = settings;
    return true;
}

void cStageBoxDiscoveryObjectBase::StoreInputStereoConfiguration(const cKVNetMessage& message)
{
    // Unpacked beside, so a form never reads a configuration half written.
    sInputConfigurationSettings settings = GetInputConfiguration();
    settings.UnpackKVNetMessage(message, 0);
    std::lock_guard<std::mutex> lock(mInputConfigurationMutex);
    mInputConfiguration = settings;
}

sInputConfigurationSettings cStageBoxDiscoveryObjectBase::GetInputConfiguration() const
{
    std::lock_guard<std::mutex> lock(mInputConfigurationMutex);
    return mInputConfiguration;
}

void cStageBoxDiscoveryObjectBase::SendToIdentityWith(UWORD method, const cKVNetMessage& payload)
{
    cKVNetMessage message(payload);
    message.mConnectionId = mIdentityConnectionId;
    message.mDestination = mIdentityHandle;
    message.mSource = GetHandle();
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cStageBoxDiscoveryObjectBase::SendMixerConfigurationSetMessage(const sMixerConfigurationSettings* settings,
                                                                    bool flag)
{
    if (settings == nullptr)
        return;
    const UWORD length = sMixerConfigurationSettings::GetKVNetMessageLength();
    cKVNetMessage payload(UWORD(length + 1));
    settings->PackKVNetMessage(payload, 0);
    payload.SetDataBufferUBYTE(BoolToUBYTE(flag), length);
    SendToIdentityWith(kSetMixerConfiguration, payload);
}

void cStageBoxDiscoveryObjectBase::SendInputConfigurationSetMessage(const sInputConfigurationSettings* settings,
                                                                    bool flag)
{
    if (settings == nullptr)
        return;
    const UWORD length = sInputConfigurationSettings::GetKVNetMessageLength();
    cKVNetMessage payload(UWORD(length + 1));
    settings->PackKVNetMessage(payload, 0);
    payload.SetDataBufferUBYTE(BoolToUBYTE(flag), length);
    SendToIdentityWith(kSetInputConfiguration, payload);
}

void cStageBoxDiscoveryObjectBase::FindDSPVersion()
{
    SendToIdentity(kGetDSPVersion);
}

void cStageBoxDiscoveryObjectBase::StoreDSPVersion(const cKVNetMessage& message)
{
    std::memset(mDSPVersion, 0, sizeof(mDSPVersion));
    const int length = message.GetLength() < kDSPVersionLongest ? message.GetLength() : kDSPVersionLongest;
    message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(mDSPVersion), length, 0);
}

void cStageBoxDiscoveryObjectBase::FindJumperSettings()
{
    SendToIdentity(kGetJumperSettings);
}

void cStageBoxDiscoveryObjectBase::StoreJumperSettings(const cKVNetMessage& message)
{
    // A short answer sets the jumpers it holds; the others keep their values.
    for (int j = 0; j < kNumberOfJumpers && message.IsInPayload(j, 1); ++j)
        mJumpers[j] = message.GetDataBufferUBYTE(j);
}

void cStageBoxDiscoveryObjectBase::SendSyncFSMessage()
{
    if (mIdentityConnectionId == INVALID_CONNECTION_ID)
        return;
    SendToIdentity(kSyncFileSystem);
}

void cStageBoxDiscoveryObjectBase::LoadVirtualQSnakeDevice(UBYTE port)
{
    if (mIdentityConnectionId == INVALID_CONNECTION_ID)
        return;
    cKVNetMessage payload(1);
    payload.SetDataBufferUBYTE(port, 0);
    SendToIdentityWith(kLoadVirtualExpander, payload);
}

UBYTE cStageBoxDiscoveryObjectBase::GetChannelSelectorInstanceNumber() const
{
    if (!mWantChannelSelector)
        DebugErrTrace(TRACE_HERE, "Getting instance nummber without asking for a channel selector to be created");
    return mChannelSelectorInstance;
}

UBYTE cStageBoxDiscoveryObjectBase::GetNumberOfInputSockets() const
{
    static const UBYTE kInputs[] = {64, 32, 48, 64, 32, 48, 64, 0};
    return mUnitType >= 1 && mUnitType <= 7 ? kInputs[mUnitType] : UBYTE(64);
}

UBYTE cStageBoxDiscoveryObjectBase::GetNumberOfOutputSockets() const
{
    static const UBYTE kOutputs[] = {32, 16, 24, 32, 16, 24, 32, 0};
    return mUnitType >= 1 && mUnitType <= 7 ? kOutputs[mUnitType] : UBYTE(32);
}

void cStageBoxDiscoveryObjectBase::NewInputConfiguration()
{
    SendNewInputConfigurationMessage();
}

void cStageBoxDiscoveryObjectBase::InitialEnquiryComplete()
{
    SendInitialEnquiryCompleteMessage();
}

void cStageBoxDiscoveryObjectBase::QueueLink(const char* rackObject, UWORD rackParameter, UWORD ownParameter,
                                             bool bidirect)
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%s%s", GetUnitPrefix(), rackObject);
    // The rack's state: a peer's mixer configuration would rebuild this unit's mixer.
    FollowLinkedSources(ownParameter);
    CreateAssignmentsUtility(path, rackParameter, GetName(), ownParameter, bidirect, 0, 1);
}

void cStageBoxDiscoveryObjectBase::CreateAssignmentsAfterStoreBootStatus()
{
    QueueLink(kIdentityObjectName, kRackAudioCoreCreated, kAudioCoreCreated, false);
}

void cStageBoxDiscoveryObjectBase::CreateAssignmentsAfterAudioCoreCreated()
{
    if (mWantChannelSelector)
        QueueLink("Channel Selector Manager", PARAMETER_BASE, kChannelSelectorInstance, false);
    QueueLink(kIdentityObjectName, kRackInputConfiguration, kInputConfiguration, false);
    QueueLink(kIdentityObjectName, kRackMixerConfiguration, kMixerConfiguration, false);
    for (UBYTE n = 0; n < kNumberOfAssignChannels; ++n)
        QueueLink("Channel Mapper", UWORD(kRackTalkbackAssign + n), UWORD(kTalkbackAssign + n), true);
    for (UBYTE n = 0; n < kNumberOfAssignChannels; ++n)
        QueueLink("Channel Mapper", UWORD(kRackSignalGeneratorAssign + n), UWORD(kSignalGeneratorAssign + n), true);
    QueueLink("MIDI Manager", PARAMETER_BASE, kMIDIChannel, true);
}

void cStageBoxDiscoveryObjectBase::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    const UWORD method = message.mMethod;
    if (method == M_REPLY_OK) {
        // Every answer moves the enquiry on, whatever its length: nothing asks again, so a refused
        // answer would stall it for good. The stores read only what the answer holds.
        ProcessEvent(EVENT_ANSWER, &message);
        return;
    }
    if (method == M_REPLY_FAIL) {
        ProcessEvent(EVENT_FAIL, &message);
        return;
    }
    if (method == kMixerConfiguration) {
        if (!CheckParameterPayloadLength(*this, message, UWORD(sMixerConfigurationSettings::GetKVNetMessageLength() + 1)))
            return;
        const bool changed = StoreMixerConfiguration(message);
        if (mInitialEnquiryPending) {
            mInitialEnquiryPending = false;
            SendInitialEnquiryCompleteMessage();
        } else {
            SendNewMixerConfigurationMessage(changed);
        }
        return;
    }
    if (method == kInputConfiguration) {
        if (!CheckParameterPayloadLength(*this, message, sInputConfigurationSettings::GetKVNetMessageLength()))
            return;
        StoreInputStereoConfiguration(message);
        if (!mInitialEnquiryPending)
            SendNewInputConfigurationMessage();
        return;
    }
    const bool assign = method >= kTalkbackAssign && method < kChannelSelectorInstance;
    if (method == kAudioCoreCreated || method == kChannelSelectorInstance || assign) {
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        if (method == kAudioCoreCreated) {
            if (message.GetDataBufferUBYTE(0) != 0)
                CreateAssignmentsAfterAudioCoreCreated();
        } else if (method == kChannelSelectorInstance) {
            mChannelSelectorInstance = message.GetDataBufferUBYTE(0);
        } else if (method < kSignalGeneratorAssign) {
            StoreTalkBackAssignSettings(message);
        } else {
            StoreSigGenAssignSettings(message);
        }
        return;
    }
    cDiscoveryObjectBase::EntrypointMessage(message);
}
