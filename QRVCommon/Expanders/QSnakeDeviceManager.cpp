#include "QRVCommon/Expanders/QSnakeDeviceManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/EventLogger.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/Expanders/QSnakeDriverBase.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

using tLock = std::lock_guard<std::recursive_mutex>;

constexpr UBYTE kBroadcast = 0xFF;
constexpr int kStatusPollTicks = 5;
constexpr SLONG kSilenceStep = 1000;
constexpr SLONG kSilenceLimit = 10000;
constexpr UBYTE kBlockSize = 16;
constexpr int kUpdateWindow = 5;

int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void CopyText(const char* text, char* out, size_t width)
{
    std::strncpy(out, text, width - 1);
    out[width - 1] = '\0';
}

bool IsAnalogueInputType(UBYTE type)
{
    return type == 1 || type == 5 || type == 9 || type == 10;
}

void LogEvent(const char* text, bool explicitError)
{
    cEventLogger* logger = cEventLogger::Instance();
    if (logger == nullptr)
        return;
    if (explicitError)
        logger->EventLoggerReportExplicitErrorEvent(text);
    else
        logger->EventLoggerReportEvent(text);
}

// Device firmware is not carried by the editor: each image is erased flash (all ones), which no
// device ever receives here. One block as long as the hub's image serves them all.
constexpr ULONG kHubImageSize = 1196948;
const std::vector<UBYTE> kErasedFlash(kHubImageSize, 0xFF);
// The second series' rows carry a one-byte image.
const UBYTE kPlaceholderImage[1] = {0xFF};

} // namespace

const UBYTE* const cQSnakeDeviceManager::mLinxaFirmware = kErasedFlash.data();
const UBYTE* const cQSnakeDeviceManager::mLinxbFirmware = kErasedFlash.data();
const UBYTE* const cQSnakeDeviceManager::mLinxHubFirmware = kErasedFlash.data();
const UBYTE* const cQSnakeDeviceManager::mLinxcFirmware = kErasedFlash.data();

const cQSnakeDeviceManager::sModel cQSnakeDeviceManager::mQSnakeDevices[kNumberOfModels] = {
    {0, "Linxa Proto", 32, 32, "33", mLinxaFirmware, 464752, 200000, 0x80000, false, false, false, false},
    {1, "Linxa", 32, 32, "33", mLinxaFirmware, 464752, 200000, 0x80000, false, false, false, false},
    {4, "Linxb", 16, 8, "34", mLinxbFirmware, 464752, 200000, 0x80000, false, false, true, false},
    {8, "Linx Hub Proto", 128, 128, "17", mLinxHubFirmware, 1196948, 300000, 0x200000, true, false, false, false},
    {9, "Linx Hub", 128, 128, "17", mLinxHubFirmware, 1196948, 300000, 0x200000, true, false, false, false},
    {12, "Linxc", 16, 4, "21", mLinxcFirmware, 464752, 200000, 0x80000, false, false, true, false},
    {36, "LinxcLCD", 16, 4, "21", nullptr, 0, 0, 0, false, false, true, true},
    {16, "Rivoa", 16, 8, "22", kPlaceholderImage, 1, 200000, 0x80000, false, true, true, false},
    {20, "Rivob", 16, 4, "21", kPlaceholderImage, 1, 200000, 0x80000, false, true, true, false},
    {32, "RivobLCD", 16, 4, "21", kPlaceholderImage, 1, 200000, 0x80000, false, true, true, true},
    {24, "RivocLCD", 16, 4, "21", kPlaceholderImage, 1, 200000, 0x80000, false, true, true, true},
    {29, "Rivod", 128, 128, "11", kPlaceholderImage, 1, 300000, 0x200000, true, true, false, false},
};

cQSnakeDeviceManager::cQSnakeDeviceManager(cQSnakeDriverBase& linkDriver, bool portB, UBYTE slot,
                                           cPortBPlusManager* portBManager, bool hubSupport)
    : mLinkDriver(linkDriver)
    , mPortB(portB)
    , mSlot(slot)
    , mPortBManager(portBManager)
    , mHubSupport(hubSupport)
    , mRedundantMode(!hubSupport)
    , mPreviousRedundantMode(!hubSupport)
    , mAcknowledged(kAcknowledgementEntries, 0)
{
}

cQSnakeDeviceManager::~cQSnakeDeviceManager() = default;

// ---- message building

UBYTE cQSnakeDeviceManager::NextMessageID()
{
    const UBYTE id = mMessageID;
    mMessageID = mMessageID >= 254 ? 0 : UBYTE(mMessageID + 1);
    return id;
}

sQSnakeMessage cQSnakeDeviceManager::NewMessage(UBYTE position, UBYTE command, UBYTE length)
{
    tLock lock(mMutex);
    sQSnakeMessage message;
    message.mBytes[0] = UBYTE(length - 1);
    message.mBytes[1] = position;
    message.mBytes[2] = NextMessageID();
    message.mBytes[3] = command;
    message.mLength = length;
    return message;
}

void cQSnakeDeviceManager::AddMessageToQueue(sQSnakeMessage& message, bool countRetry)
{
    tLock lock(mMutex);
    // The queue never holds more than its bound: the message that would be the 65th is the one
    // refused, and the report names the bound.
    if (mQueue.size() >= kQueueBound) {
        DebugErrTrace(TRACE_HERE, "mQSnakeMessageQueue is full with %d elements.", int(kQueueBound));
        return;
    }
    if (message.ID() != kPollEntryID && countRetry) {
        if (UpdateInProgress())
            ++mUpdateRetries;
        mHold = true;
    }
    // Staggered so that consecutive messages time out 20 ms apart.
    message.mTimeoutMs += SLONG(message.ID() % 5) * kTickMs - kTickMs;
    mQueue.push_back(message);
}

void cQSnakeDeviceManager::StopRetrying(UBYTE command, UBYTE position, UBYTE card)
{
    for (sQSnakeMessage& sent : mAwaitingReply) {
        if (sent.Command() == command && sent.Position() == position && sent.Card() == card)
            sent.mRetryLimit = 0;
    }
}

void cQSnakeDeviceManager::AddOrReplaceCardMessage(sQSnakeMessage& message)
{
    tLock lock(mMutex);
    bool replaced = false;
    for (sQSnakeMessage& pending : mQueue) {
        if (pending.Command() == message.Command() && pending.Position() == message.Position() &&
            pending.Card() == message.Card()) {
            const UBYTE id = pending.ID();
            const SLONG timeout = pending.mTimeoutMs;
            pending = message;
            pending.mBytes[2] = id;
            pending.mTimeoutMs = timeout;
            replaced = true;
        }
    }
    if (replaced) {
        // The new message's ID was never used: the next message takes it.
        mMessageID = mMessageID == 0 ? 254 : UBYTE(mMessageID - 1);
        return;
    }
    StopRetrying(message.Command(), message.Position(), message.Card());
    AddMessageToQueue(message, false);
}

sQSnakeMessage cQSnakeDeviceManager::NewCardSettingsMessage(UBYTE port, bool digital, UBYTE command, UBYTE length)
{
    UBYTE position = 0;
    UBYTE card = 0;
    GetDeviceAndCardForPortNumber(port, position, card, digital);
    sQSnakeMessage message = NewMessage(position, command, length);
    message.mBytes[4] = card;
    return message;
}

void cQSnakeDeviceManager::AddMicPreMessage(UBYTE inputPort)
{
    tLock lock(mMutex);
    if (inputPort >= cQSnakeDriverBase::kNumberOfInputs)
        return;
    sQSnakeMessage message = NewCardSettingsMessage(inputPort, false, CMD_MIC_PRE_SETTINGS, 15);
    const UBYTE first = UBYTE((inputPort / 8) * 8);
    auto data = [&](int i) { return mLinkDriver.GetMicPreData(UBYTE(first + i)); };
    message.mBytes[5] = data(7);
    message.mBytes[6] = data(6);
    message.mBytes[7] = mLinkDriver.GetPPAndPadData(UBYTE(first + 4));
    message.mBytes[8] = data(5);
    message.mBytes[9] = data(4);
    message.mBytes[10] = data(3);
    message.mBytes[11] = data(2);
    message.mBytes[12] = mLinkDriver.GetPPAndPadData(first);
    message.mBytes[13] = data(1);
    message.mBytes[14] = data(0);
    message.mTimeoutMs = 200;
    AddOrReplaceCardMessage(message);
}

void cQSnakeDeviceManager::AddSRCBypassMessage(UBYTE pair)
{
    tLock lock(mMutex);
    if (pair >= cQSnakeDriverBase::kNumberOfPairs)
        return;
    sQSnakeMessage message = NewCardSettingsMessage(pair, true, CMD_SET_SRC_BYPASS, 9);
    const UBYTE first = UBYTE((pair / 4) * 4);
    for (int k = 0; k < 4; ++k) {
        if (mLinkDriver.GetSRCBypass(UBYTE(first + k)))
            message.mBytes[5] |= UBYTE(1u << k);
    }
    AddOrReplaceCardMessage(message);
}

UBYTE cQSnakeDeviceManager::GetDigitalOutputRateUBYTEFromEnum(SLONG rate)
{
    return rate >= 0 && rate <= 3 ? UBYTE(3 - rate) : UBYTE(0);
}

void cQSnakeDeviceManager::AddDigitalOutputSampleRateMessage(UBYTE pair)
{
    tLock lock(mMutex);
    if (pair >= cQSnakeDriverBase::kNumberOfPairs)
        return;
    sQSnakeMessage message = NewCardSettingsMessage(pair, true, CMD_SET_OUTPUT_RATE, 9);
    const UBYTE first = UBYTE((pair / 4) * 4);
    SLONG r[4];
    bool set[4];
    for (int k = 0; k < 4; ++k) {
        r[k] = mLinkDriver.GetSampleRate(UBYTE(first + k));
        set[k] = r[k] >= 0 && r[k] <= 3;
        if (set[k])
            message.mBytes[5] |= UBYTE(GetDigitalOutputRateUBYTEFromEnum(r[k]) << (2 * k));
        if (set[k] && r[k] == 3)
            message.mBytes[8] |= UBYTE(1u << k);
    }
    message.mBytes[6] = UBYTE((set[3] ? 1u << (7 - r[3]) : 0x10u) | (set[2] ? 1u << (3 - r[2]) : 0x01u));
    message.mBytes[7] = UBYTE((set[1] ? 1u << (7 - r[1]) : 0x10u) | (set[0] ? 1u << (3 - r[0]) : 0x01u));
    AddOrReplaceCardMessage(message);
}

void cQSnakeDeviceManager::AddGetDeviceStatusMessage(UBYTE position)
{
    tLock lock(mMutex);
    sQSnakeMessage message = NewMessage(position, CMD_GET_DEVICE_STATUS, 4);
    message.mRetryLimit = 2;
    AddOrReplaceCardMessage(message);
}

void cQSnakeDeviceManager::AddConfigMessage(UBYTE position, UBYTE card, UBYTE value)
{
    tLock lock(mMutex);
    StopRetrying(CMD_SET_DEVICE_CONFIG, position, card);
    sQSnakeMessage message = NewMessage(position, CMD_SET_DEVICE_CONFIG, 6);
    message.mBytes[4] = card;
    message.mBytes[5] = value;
    AddMessageToQueue(message, false);
}

void cQSnakeDeviceManager::AddSetMACMessage(uint64_t macAddress)
{
    tLock lock(mMutex);
    sQSnakeMessage message = NewMessage(kBroadcast, CMD_SET_MAC, 15);
    message.mBytes[5] = 2;
    message.mBytes[6] = 0x07;
    message.mBytes[7] = 0xF0;
    message.mBytes[8] = 0x00;
    for (int n = 0; n < 6; ++n)
        message.mBytes[9 + n] = UBYTE(macAddress >> (8 * n));
    message.mReplyExpected = 0;
    AddMessageToQueue(message, false);
}

void cQSnakeDeviceManager::AddDiscoveryMessage()
{
    tLock lock(mMutex);
    sQSnakeMessage message = NewMessage(kBroadcast, CMD_DISCOVERY, 4);
    message.mReplyExpected = 0;
    AddMessageToQueue(message, false);
}

void cQSnakeDeviceManager::AddDevicePokeMessage()
{
    tLock lock(mMutex);
    sQSnakeMessage message = NewMessage(kBroadcast, CMD_DEVICE_POKE, 4);
    message.mReplyExpected = 0;
    AddMessageToQueue(message, false);
}

void cQSnakeDeviceManager::AddDeviceResetMessage(UBYTE position)
{
    tLock lock(mMutex);
    sQSnakeMessage message = NewMessage(position, CMD_SOFT_RESET, 4);
    AddMessageToQueue(message, false);
}

void cQSnakeDeviceManager::AddAssignIDMessage(uint64_t macAddress, UBYTE id)
{
    tLock lock(mMutex);
    sQSnakeMessage message = NewMessage(kBroadcast, CMD_ASSIGN_ID, 11);
    for (int n = 0; n < 6; ++n)
        message.mBytes[4 + n] = UBYTE(macAddress >> (8 * n));
    message.mBytes[10] = id;
    AddMessageToQueue(message, false);
}

void cQSnakeDeviceManager::AddLineOutMessage(UBYTE position, UBYTE card)
{
    tLock lock(mMutex);
    sQSnakeMessage message = NewMessage(position, CMD_CONFIGURE_LINE_OUT, 5);
    message.mBytes[4] = card;
    AddOrReplaceCardMessage(message);
}

void cQSnakeDeviceManager::AddLCDBrightnessMessage(UBYTE position, UBYTE brightness, UBYTE contrast)
{
    tLock lock(mMutex);
    sQSnakeMessage message = NewMessage(position, CMD_LCD_BRIGHTNESS, 7);
    message.mBytes[5] = brightness;
    message.mBytes[6] = contrast;
    AddMessageToQueue(message, false);
}

void cQSnakeDeviceManager::AddPollForReceivedMessage()
{
    tLock lock(mMutex);
    sQSnakeMessage message;
    message.mBytes[2] = kPollEntryID;
    message.mLength = 4;
    message.mReplyExpected = 0;
    AddMessageToQueue(message, false);
}

void cQSnakeDeviceManager::CreateReadMessage(UBYTE length)
{
    sQSnakeMessage message;
    message.mBytes[0] = UBYTE(length | 0x80);
    message.mLength = UBYTE(std::min<int>(length + 1, sQSnakeMessage::kMaximumLength));
    message.mReplyExpected = 0;
    AddMessageToQueue(message, false);
}

// ---- firmware update

void cQSnakeDeviceManager::AddEnterUpdateMessage(UBYTE position)
{
    tLock lock(mMutex);
    if (position >= kNumberOfDevices)
        return;
    sQSnakeMessage message = NewMessage(position, CMD_ENTER_UPDATE, 4);
    AddMessageToQueue(message, false);
    mUpdateStartMs = NowMs();
    mUpdatePosition = position;
    mUpdateTimeoutMs = mQSnakeDevices[mDevices[position].mModelRow % kNumberOfModels].mUpdateTimeoutMs;
    mUpdatePhase = 1;
    mDevices[position].mUpdateState = 2;
    NotifyChanged(position);
    mUpdateRetries = 0;
    mAcknowledgedBlocks = 0;
    std::fill(mAcknowledged.begin(), mAcknowledged.end(), UBYTE(0));
}

void cQSnakeDeviceManager::AddUpdateDataMessage()
{
    tLock lock(mMutex);
    if (mUpdatePhase == 2) {
        const ULONG taken = mImageSize - mBytesRemaining;
        const ULONG address = mFlashBase + taken;
        sQSnakeMessage message = NewMessage(mUpdatePosition, CMD_UPDATE_DATA, 25);
        message.mBytes[4] = 0;
        message.mBytes[5] = 2;
        message.mBytes[6] = UBYTE(address >> 16);
        message.mBytes[7] = UBYTE(address >> 8);
        message.mBytes[8] = UBYTE(address);
        const ULONG count = std::min<ULONG>(kBlockSize, mBytesRemaining);
        if (count > 0 && mUpdateImage != nullptr)
            std::memcpy(message.mBytes + 9, mUpdateImage + taken, count);
        message.mTimeoutMs = 800;
        AddMessageToQueue(message, false);
        mBytesRemaining -= count;
        if (mBytesRemaining == 0)
            mUpdatePhase = 3;
        return;
    }
    if (mUpdatePhase != 3)
        return;
    auto isData = [](const sQSnakeMessage& m) { return m.Command() == CMD_UPDATE_DATA; };
    if (std::any_of(mQueue.begin(), mQueue.end(), isData) ||
        std::any_of(mAwaitingReply.begin(), mAwaitingReply.end(), isData))
        return;
    sQSnakeMessage message = NewMessage(mUpdatePosition, CMD_UPDATE_DATA, 25);
    message.mBytes[4] = 1;
    message.mBytes[5] = 2;
    // 780 + (ID mod 5) x 20 once staggered.
    message.mTimeoutMs = 800;
    AddMessageToQueue(message, false);
    mDevices[mUpdatePosition].mUpdateState = 3;
    mKeepUpdateState[mUpdatePosition] = true;
    mPollForReceivedPeriod = 5;
    mUpdatePhase = 0;
    ++mCompletedUpdates;
}

void cQSnakeDeviceManager::CancelUpdate()
{
    tLock lock(mMutex);
    LogEvent("QSnake Device Update Failed.", false);
    mAwaitingReply.remove_if([](const sQSnakeMessage& m) {
        return m.Command() == CMD_ENTER_UPDATE || m.Command() == CMD_UPDATE_DATA;
    });
    mUpdatePhase = 0;
    if (mUpdatePosition < kNumberOfDevices) {
        mDevices[mUpdatePosition].mUpdateState = 4;
        NotifyChanged(mUpdatePosition);
    }
    mPollForReceivedPeriod = 5;
}

// ---- the link's work

bool cQSnakeDeviceManager::SetupUSBMessageIfRequired(bool tick)
{
    tLock lock(mMutex);
    if (tick)
        TickWork();
    return SendStep();
}

void cQSnakeDeviceManager::TickWork()
{
    ++mTickCount;
    // The transfer budget and a retry's hold last until the next tick, so a link that ran out or
    // held back always sends again.
    mSendCount = 0;
    mHold = false;
    if (UpdateInProgress() && NowMs() - mUpdateStartMs > int64_t(mUpdateTimeoutMs)) {
        AddDeviceResetMessage(mUpdatePosition);
        DisconnectDevice(mUpdatePosition, DISCONNECT_UPDATE_TIMED_OUT);
    }
    if (!mHold)
        WalkAwaitingReply();
    if (++mDiscoveryCount >= kTicksPerDiscovery) {
        mDiscoveryCount = 0;
        DiscoveryPeriod();
    }
    SuperviseLinks();
    if (++mPollSubCount >= kStatusPollTicks) {
        mPollSubCount = 0;
        if (++mPollIndex >= kNumberOfDevices) {
            mPollIndex = 0;
            mLinkDriver.TriggerGetLocalStatus();
        }
        const sDiscoveredQSnakeDevice& device = mDevices[mPollIndex];
        if (device.mState == 2 && device.mUpdateState != 2)
            AddGetDeviceStatusMessage(UBYTE(mPollIndex));
    }
    if (!UpdateInProgress() && !mPortB)
        SendAuvoNames();
    if (++mPollForReceivedCount >= mPollForReceivedPeriod) {
        mPollForReceivedCount = 0;
        AddPollForReceivedMessage();
    }
}

void cQSnakeDeviceManager::WalkAwaitingReply()
{
    bool cancel = false;
    for (auto it = mAwaitingReply.begin(); it != mAwaitingReply.end();) {
        sQSnakeMessage& message = *it;
        if (message.mElapsedMs < message.mTimeoutMs) {
            message.mElapsedMs += kTickMs;
            ++it;
            continue;
        }
        if (message.mRetries != message.mRetryLimit && message.mRetryLimit != 0) {
            sQSnakeMessage retry = message;
            ++retry.mRetries;
            retry.mElapsedMs = 0;
            // The stagger is applied again on the way in; keep the timeout the message had.
            retry.mTimeoutMs -= SLONG(retry.ID() % 5) * kTickMs - kTickMs;
            it = mAwaitingReply.erase(it);
            AddMessageToQueue(retry, true);
            continue;
        }
        const UBYTE command = message.Command();
        const UBYTE assigned = message.mBytes[10];
        it = mAwaitingReply.erase(it);
        if ((command == CMD_ENTER_UPDATE || command == CMD_UPDATE_DATA) && UpdateInProgress()) {
            cancel = true;
        } else if (command == CMD_ASSIGN_ID && assigned < kNumberOfDevices) {
            AddDeviceResetMessage(assigned);
            DisconnectDevice(assigned, DISCONNECT_ASSIGN_ID_TIMED_OUT);
        }
    }
    if (cancel)
        CancelUpdate();
}

void cQSnakeDeviceManager::DiscoveryPeriod()
{
    if (!UpdateInProgress()) {
        AddDiscoveryMessage();
        for (UBYTE position = 0; position < kNumberOfDevices; ++position) {
            if (mDevices[position].mUpdateState == 1) {
                AddEnterUpdateMessage(position);
                mDevices[position].mUpdateRequested = 1;
                break;
            }
        }
    }
    std::copy_backward(mRecentDiscoveries, mRecentDiscoveries + kNumberOfDevices - 1,
                       mRecentDiscoveries + kNumberOfDevices);
    mRecentDiscoveries[0] = 0;
    for (UBYTE position = 0; position < kNumberOfDevices; ++position) {
        sDiscoveredQSnakeDevice& device = mDevices[position];
        if (device.mState == 0 || device.mUpdateRequested) {
            device.mStatusSilence = 0;
            continue;
        }
        device.mStatusSilence = std::min(device.mStatusSilence + kSilenceStep, kSilenceLimit);
        if (device.mStatusSilence >= kSilenceLimit && position == 8 && mHubSupport &&
            !(IsVeloxLinkUp(0) && IsVeloxLinkUp(1)))
            DisconnectDevice(position, DISCONNECT_TIMED_OUT);
    }
}

void cQSnakeDeviceManager::SuperviseLinks()
{
    // A port B link follows the redundancy its Linx card is set to.
    if (mPortB && mPortBManager != nullptr)
        mRedundantMode = mPortBManager->GetLinxRedundantMode(mSlot);
    const bool switchedOn = mRedundantMode && !mPreviousRedundantMode;
    const bool switchedOff = !mRedundantMode && mPreviousRedundantMode;
    mPreviousRedundantMode = mRedundantMode;
    if (mHubSupport) {
        if (!IsVeloxLinkUp(0) && !IsVeloxLinkUp(1)) {
            for (int position = 8; position <= 9; ++position)
                DisconnectDevice(position, DISCONNECT_LOST_LINK_TO_LINX_HUB);
            for (int position = 0; position <= 7; ++position)
                DisconnectDevice(position, DISCONNECT_LOST_LINX_HUB);
            return;
        }
        for (int k = 0; k < 4; ++k) {
            const UBYTE h = mDevices[2 * k].mPort;
            if (!HubHasLink(h)) {
                DisconnectDevice(2 * k, DISCONNECT_LOST_LINK_ON_LINX_HUB);
                DisconnectDevice(2 * k + 1, DISCONNECT_CASCADED_DEVICE);
            }
        }
        return;
    }
    for (UBYTE p = 0; p <= 6; p = UBYTE(p + 2)) {
        const UBYTE h = mDevices[p].mPort;
        const bool occupied = mDevices[p].mState != 0;
        if (mRedundantMode) {
            if (!IsLinkUp(h) && !IsLinkUp(UBYTE(h + 1))) {
                DisconnectDevice(p, DISCONNECT_LOST_REDUNDANT_LINK);
                DisconnectDevice(p + 1, DISCONNECT_CASCADED_DEVICE);
            }
            if (switchedOn && (p == 2 || p == 6)) {
                AddDeviceResetMessage(p);
                AddDeviceResetMessage(p);
            }
        } else if (!IsLinkUp(h)) {
            if (h % 2 == 0 && occupied)
                AddDeviceResetMessage(p);
            DisconnectDevice(p, DISCONNECT_LOST_LINK);
            DisconnectDevice(p + 1, DISCONNECT_CASCADED_DEVICE);
        } else if (switchedOff && h % 2 == 1 && occupied) {
            AddDeviceResetMessage(p);
            AddDeviceResetMessage(p);
        }
    }
}

bool cQSnakeDeviceManager::SendStep()
{
    while (mUpdatePhase == 2 && mAwaitingReply.size() <= size_t(kUpdateWindow) &&
           mQueue.size() <= size_t(kUpdateWindow) && mQueue.size() < kQueueBound)
        AddUpdateDataMessage();
    if (mSendCount >= kTransfersPerTick)
        return false;
    if (mReadOneByte) {
        // The byte read is a header again: it tells the length of the message waiting.
        mReadOneByte = false;
        mLinkDriver.ReadQSnakeMessage(1);
    } else if (mReceivedLength != 0) {
        mExpectingMessage = true;
        mLinkDriver.ReadQSnakeMessage(mReceivedLength);
        mReceivedLength = 0;
    } else {
        if (mQueue.empty() || mHold)
            return false;
        sQSnakeMessage message = mQueue.front();
        mQueue.pop_front();
        if (message.ID() == kPollEntryID && message.mBytes[3] == 0) {
            mLinkDriver.CheckForNewMessage();
        } else {
            mLinkDriver.SendQSnakeMessage(message);
            if (message.mReplyExpected) {
                if (mAwaitingReply.size() >= kQueueBound) {
                    DebugErrTrace(TRACE_HERE, "mQSnakeMessagesAwaitingReply is full with %d elements.",
                                  int(kQueueBound));
                } else {
                    message.mElapsedMs = 0;
                    mAwaitingReply.push_back(message);
                }
            }
        }
    }
    ++mSendCount;
    return true;
}

// ---- replies

void cQSnakeDeviceManager::ProcessQSnakeReturnBytes(const UBYTE* bytes, UBYTE count)
{
    tLock lock(mMutex);
    if (bytes == nullptr)
        return;
    if (!mExpectingMessage) {
        if (count < 4)
            return;
        if (bytes[3] == 0xFF)
            mReadOneByte = true;
        else
            mReceivedLength = bytes[3];
        return;
    }
    mExpectingMessage = false;
    if (count <= 4)
        return;
    ProcessMessage(bytes + 4, count - 4);
}

void cQSnakeDeviceManager::ProcessMessage(const UBYTE* message, int length)
{
    // Every field below byte 5 is read by every path.
    if (length < 5)
        return;
    // A device that answers is not stuck: its reply lifts a retry's hold.
    mHold = false;
    for (sDiscoveredQSnakeDevice& device : mDevices) {
        if (device.mState != 0 && device.mDeviceID == message[4])
            device.mStatusSilence = 0;
    }
    const UBYTE command = message[3];
    if (command == CMD_DISCOVERY_REPLY) {
        ProcessDiscoveryReply(message, length);
        return;
    }
    if (command != CMD_CONFIRMATION && command != CMD_DEVICE_STATUS && command != CMD_HUB_STATUS)
        return;
    // A status naming a position the link does not have is a device's fault; it answers nothing.
    if (command != CMD_CONFIRMATION && message[4] >= kNumberOfDevices)
        return;
    bool matched = false;
    sQSnakeMessage match;
    for (auto it = mAwaitingReply.begin(); it != mAwaitingReply.end();) {
        if (it->ID() != message[2]) {
            ++it;
            continue;
        }
        matched = true;
        match = *it;
        const UBYTE c = it->Command();
        const bool leaves = it->Position() != kBroadcast || c == CMD_ASSIGN_ID || c == CMD_GET_DEVICE_STATUS ||
                            c == CMD_MIC_PRE_SETTINGS || c == CMD_SET_SRC_BYPASS || c == CMD_SET_OUTPUT_RATE ||
                            c == CMD_CONFIGURE_LINE_OUT;
        it = leaves ? mAwaitingReply.erase(it) : std::next(it);
    }
    if (!matched)
        return;
    if (command == CMD_CONFIRMATION)
        ProcessConfirmation(match);
    else if (command == CMD_DEVICE_STATUS)
        ProcessDeviceStatus(message, length);
    else
        ProcessLinxHubStatus(message, length);
}

int cQSnakeDeviceManager::ModelRowOfCode(UBYTE code)
{
    for (int row = 0; row < kNumberOfModels; ++row) {
        if (mQSnakeDevices[row].mCode == code)
            return row;
    }
    return -1;
}

bool cQSnakeDeviceManager::IsLinkUp(UBYTE port) const
{
    return mLinkDriver.IsLinkUp(port);
}

bool cQSnakeDeviceManager::IsVeloxLinkUp(UBYTE link) const
{
    return mLinkDriver.IsVeloxLinkUp(link);
}

bool cQSnakeDeviceManager::HubHasLink(UBYTE hubPort) const
{
    if (hubPort >= 4)
        return false;
    return mDevices[8].mHubPortLinks[hubPort] != 0 || mDevices[9].mHubPortLinks[hubPort] != 0;
}

void cQSnakeDeviceManager::ProcessDiscoveryReply(const UBYTE* message, int length)
{
    if (length < 18)
        return;
    uint64_t mac = 0;
    for (int n = 0; n < 6; ++n)
        mac |= uint64_t(message[4 + n]) << (8 * n);
    if (std::find(std::begin(mRecentDiscoveries), std::end(mRecentDiscoveries), mac) != std::end(mRecentDiscoveries))
        return;
    if (message[11] < '0')
        return;
    const int row = ModelRowOfCode(message[10]);
    if (row < 0 || mQSnakeDevices[row].mSecondSeries)
        return;
    const sModel& model = mQSnakeDevices[row];
    const int version = (message[11] - '0') * 10 + (message[12] - '0');
    const bool oldFirmware = model.mCode <= 4 && model.mCode != 2 && model.mCode != 3 && version < 20;
    int port = message[13];
    if (oldFirmware)
        port *= 2;
    if (model.mHub) {
        const bool reachable = mDevices[8].mState != 0 ? IsVeloxLinkUp(0) && IsVeloxLinkUp(1)
                                                       : IsVeloxLinkUp(0) || IsVeloxLinkUp(1);
        if (!reachable)
            return;
    } else if (mHubSupport) {
        if (oldFirmware) {
            if (!HubHasLink(UBYTE(port)) && !HubHasLink(UBYTE(port + 1)))
                return;
            if (!(port < 4 && mDevices[8].mHubPortLinks[port]) && !(port < 4 && mDevices[9].mHubPortLinks[port]))
                port += 1;
        } else if (!HubHasLink(UBYTE(port))) {
            return;
        }
    } else {
        if (oldFirmware) {
            if (!IsLinkUp(UBYTE(port)) && !IsLinkUp(UBYTE(port + 1)))
                return;
            if (!IsLinkUp(UBYTE(port)))
                port += 1;
        } else if (!IsLinkUp(UBYTE(port))) {
            return;
        }
    }
    int unitSlot = port;
    if (mRedundantMode) {
        unitSlot = port & ~1;
        if (!oldFirmware && 2 * unitSlot < kNumberOfDevices && mDevices[2 * unitSlot].mState != 0 &&
            mDevices[2 * unitSlot].mPort != port)
            return;
    }
    std::copy_backward(mRecentDiscoveries, mRecentDiscoveries + kNumberOfDevices - 1,
                       mRecentDiscoveries + kNumberOfDevices);
    mRecentDiscoveries[0] = mac;
    int position = -1;
    if (model.mHub) {
        position = 8 + unitSlot;
        if (position <= 9 && mDevices[position].mState != 0)
            position = 9 + unitSlot;
        if (position > 9 || mDevices[position].mState != 0)
            return;
    } else {
        int q = 2 * unitSlot;
        if (q + 1 >= 8)
            return;
        if (mDevices[q].mState != 0 && mDevices[q + 1].mState != 0) {
            const bool next = mHubSupport ? HubHasLink(UBYTE(unitSlot + 1)) : IsLinkUp(UBYTE(unitSlot + 1));
            if (!oldFirmware || !next)
                return;
            q = 2 * (unitSlot + 1);
            if (q + 1 >= 8)
                return;
        }
        if (!model.mFixed) {
            if (mDevices[q].mState != 0)
                return;
            position = q;
        } else {
            position = mDevices[q].mState == 0 ? q : q + 1;
            if (mDevices[position].mState != 0)
                return;
        }
    }
    sDiscoveredQSnakeDevice& device = mDevices[position];
    const SLONG keptUpdateState = device.mUpdateState;
    device = sDiscoveredQSnakeDevice();
    device.mUpdateState = keptUpdateState;
    device.mMacAddress = mac;
    device.mModelCode = message[10];
    device.mDeviceID = UBYTE(position);
    device.mPort = UBYTE(port);
    device.mPosition = UBYTE(position);
    for (int slot = 0; slot < 4; ++slot)
        device.mCardTypes[slot] = message[14 + slot];
    device.mModelRow = UBYTE(row);
    device.mState = 1;
    if (message[11] != UBYTE(model.mVersion[0]) || message[12] != UBYTE(model.mVersion[1])) {
        if (row == 6)
            DebugErrTrace(TRACE_HERE,
                          "Updating of %s devices is not supported. The system will attempt to work with the firmware "
                          "already in the unit.",
                          model.mName);
        else
            device.mNeedsUpdate = 1;
    }
    mKeepUpdateState[position] = false;
    NotifyChanged(UBYTE(position));
    AddAssignIDMessage(mac, UBYTE(position));
    const bool allZero = message[4] == 0 && message[5] == 0 && message[6] == 0;
    const bool allOnes = message[4] == 0xFF && message[5] == 0xFF && message[6] == 0xFF;
    if (allZero || allOnes)
        LogEvent("Discovered Linx device MAC address is not set", true);
}

void cQSnakeDeviceManager::ProcessConfirmation(const sQSnakeMessage& matched)
{
    switch (matched.Command()) {
    case CMD_SOFT_RESET:
        DisconnectDevice(matched.Position(), DISCONNECT_SOFT_RESET);
        break;
    case CMD_ASSIGN_ID: {
        const UBYTE r = matched.mBytes[10];
        if (r >= kNumberOfDevices || mDevices[r].mState != 1)
            break;
        mDevices[r].mState = 2;
        if (mDevices[r].mNeedsUpdate)
            mDevices[r].mUpdateState = 1;
        else if (mQSnakeDevices[mDevices[r].mModelRow % kNumberOfModels].mHub)
            SetupLinxHubAtPosition(r);
        else
            SetupDeviceAtPosition(r);
        NotifyChanged(r);
        break;
    }
    case CMD_ENTER_UPDATE: {
        if (mUpdatePosition >= kNumberOfDevices)
            break;
        mUpdatePhase = 2;
        mDevices[mUpdatePosition].mUpdateRequested = 0;
        const sModel& model = mQSnakeDevices[mDevices[matched.Position() % kNumberOfDevices].mModelRow % kNumberOfModels];
        mImageSize = model.mImageSize;
        mUpdateImage = model.mImage;
        mBytesRemaining = mImageSize;
        mUpdateTimeoutMs = model.mUpdateTimeoutMs;
        mFlashBase = model.mFlashBase;
        mPollForReceivedPeriod = 1;
        break;
    }
    case CMD_UPDATE_DATA:
        if (matched.mBytes[4] == 1) {
            DisconnectDevice(matched.Position(), DISCONNECT_UPDATE_COMPLETE);
        } else {
            const ULONG address = (ULONG(matched.mBytes[6]) << 16) | (ULONG(matched.mBytes[7]) << 8) | matched.mBytes[8];
            const ULONG block = (address - mFlashBase) / kBlockSize;
            if (address >= mFlashBase && block < mAcknowledged.size())
                mAcknowledged[block] = 1;
            if (mUpdatePhase == 2 || mUpdatePhase == 3)
                AddUpdateDataMessage();
            ++mAcknowledgedBlocks;
        }
        break;
    default:
        break;
    }
}

void cQSnakeDeviceManager::ProcessDeviceStatus(const UBYTE* message, int length)
{
    if (length < 13)
        return;
    const UBYTE r = message[4];
    // A reply naming a position the link does not have is a device's fault.
    if (r >= kNumberOfDevices)
        return;
    sDiscoveredQSnakeDevice& device = mDevices[r];
    bool changed = false;
    for (UBYTE slot = 0; slot < 4; ++slot) {
        const UBYTE type = message[7 + slot];
        if (type != device.mCardTypes[slot]) {
            ConfigureNewCard(r, slot, type);
            device.mCardTypes[slot] = type;
            changed = true;
        } else if (type != 0 && (message[11] >> slot) & 1) {
            ConfigureNewCard(r, slot, type);
        }
    }
    const UBYTE status = message[6];
    const UBYTE flags[7] = {UBYTE((status >> 4) & 1), UBYTE((status >> 5) & 1), UBYTE((status >> 6) & 1),
                            UBYTE(status & 1),        UBYTE((status >> 1) & 1), UBYTE((status >> 2) & 1),
                            UBYTE((status >> 3) & 1)};
    UBYTE* fields[7] = {&device.mLocked, &device.mPSU1Good, &device.mPSU2Good, &device.mLinkA,
                        &device.mLinkB,  &device.mSpare1,   &device.mSpare2};
    const bool linkBLost = device.mLinkB != 0 && flags[4] == 0;
    for (int n = 0; n < 7; ++n) {
        if (*fields[n] != flags[n]) {
            *fields[n] = flags[n];
            changed = true;
        }
    }
    const bool fixed = mQSnakeDevices[device.mModelRow % kNumberOfModels].mFixed;
    if (linkBLost && r % 2 == 0 && fixed)
        DisconnectDevice(r + 1, DISCONNECT_CASCADED_DEVICE);
    if (fixed) {
        const UBYTE thru = message[12] != 0 ? 1 : 0;
        if (thru != device.mThruMode) {
            device.mThruMode = thru;
            changed = true;
        }
    }
    if (changed)
        NotifyChanged(r);
}

void cQSnakeDeviceManager::ProcessLinxHubStatus(const UBYTE* message, int length)
{
    if (length < 13)
        return;
    const UBYTE r = message[4];
    if (r >= kNumberOfDevices)
        return;
    sDiscoveredQSnakeDevice& device = mDevices[r];
    bool changed = false;
    const UBYTE locked = message[6] & 1;
    if (locked != device.mLocked) {
        device.mLocked = locked;
        changed = true;
    }
    for (int k = 0; k < 4; ++k) {
        const UBYTE up = ((message[12] >> k) & 1) == 0 ? 1 : 0;
        if (up != device.mHubPortLinks[k]) {
            device.mHubPortLinks[k] = up;
            changed = true;
        }
    }
    if (changed)
        NotifyChanged(r);
}

// A hub has no cards or screen to set up; its ports report through its own status.
void cQSnakeDeviceManager::SetupLinxHubAtPosition(UBYTE position)
{
    DebugTrace(TRACE_HERE, "Linx hub at position %d set up", int(position));
}

void cQSnakeDeviceManager::SetupDeviceAtPosition(UBYTE position)
{
    for (UBYTE slot = 0; slot < 4; ++slot)
        ConfigureNewCard(position, slot, mDevices[position].mCardTypes[slot]);
    if (mQSnakeDevices[mDevices[position].mModelRow % kNumberOfModels].mLCD) {
        AddLCDBrightnessMessage(position, 0xFF, 0x80);
        SendLCDData(position);
    }
}

void cQSnakeDeviceManager::ConfigureNewCard(UBYTE position, UBYTE slot, UBYTE type)
{
    const UBYTE port = GetPortNumberForDeviceAndCard(position, slot);
    if (IsAnalogueInputType(type))
        AddMicPreMessage(port);
    else if (type == 2 || type == 6)
        AddLineOutMessage(position, slot);
    else if (type == 3)
        AddSRCBypassMessage(UBYTE(port / 2));
    else if (type == 4)
        AddDigitalOutputSampleRateMessage(UBYTE(port / 2));
}

void cQSnakeDeviceManager::NotifyChanged(UBYTE position)
{
    mLinkDriver.GetNetObject().QSnakeDeviceStatusChanged(position);
}

void cQSnakeDeviceManager::DisconnectDevice(int position, eDisconnectReason)
{
    tLock lock(mMutex);
    const int highest = mHubSupport ? 9 : 7;
    if (position > highest || position < 0) {
        DebugErrTrace(TRACE_HERE, "Attempting to disconnect device in nonexistent slot %d.", position);
        if (position < 8 || position > 9)
            return;
    }
    sDiscoveredQSnakeDevice& device = mDevices[position];
    if (device.mState == 0)
        return;
    // The record goes empty; what the device last reported of itself (address, port, cards,
    // links) stays until it is found again.
    device.mModelCode = 0xFF;
    device.mPosition = 0xFF;
    device.mState = 0;
    for (UBYTE& link : device.mHubPortLinks)
        link = 0;
    device.mLocked = 0;
    device.mPSU1Good = 0;
    device.mPSU2Good = 0;
    if (!mKeepUpdateState[position])
        device.mUpdateState = 0;
    if (UpdateInProgress() && mUpdatePosition == position) {
        AddDeviceResetMessage(UBYTE(position));
        CancelUpdate();
    }
    for (sQSnakeMessage& sent : mAwaitingReply) {
        if (sent.Position() == position)
            sent.mRetryLimit = 0;
    }
    NotifyChanged(UBYTE(position));
}

// ---- queries

sDiscoveredQSnakeDevice cQSnakeDeviceManager::GetDeviceDetails(UBYTE position) const
{
    tLock lock(mMutex);
    return position < kNumberOfDevices ? mDevices[position] : sDiscoveredQSnakeDevice();
}

bool cQSnakeDeviceManager::GetDevicePresent(UBYTE position) const
{
    tLock lock(mMutex);
    return position < kNumberOfDevices && mDevices[position].mState == 2;
}

bool cQSnakeDeviceManager::AreAnyDevicesPresent() const
{
    tLock lock(mMutex);
    return std::any_of(std::begin(mDevices), std::end(mDevices), [](const auto& d) { return d.mState == 2; });
}

void cQSnakeDeviceManager::GetDeviceAndCardForPortNumber(UBYTE port, UBYTE& position, UBYTE& card, bool digital) const
{
    tLock lock(mMutex);
    const UBYTE unit = digital ? UBYTE((port / 16) % 4) : UBYTE((port / 32) % 4);
    const UBYTE c = digital ? UBYTE((port % 16) / 4) : UBYTE((port % 32) / 8);
    position = UBYTE(2 * unit);
    card = c;
    const sDiscoveredQSnakeDevice& primary = mDevices[position];
    if (c >= 2 && primary.mState == 2 && primary.mModelCode > 1) {
        position = UBYTE(position + 1);
        card = UBYTE(c - 2);
    }
}

UBYTE cQSnakeDeviceManager::GetPortNumberForDeviceAndCard(UBYTE position, UBYTE card) const
{
    tLock lock(mMutex);
    if (position >= kNumberOfDevices)
        return 0;
    UBYTE port = UBYTE((position / 2) * 32 + 8 * (card % 4));
    if (position % 2 == 1 && mDevices[position - 1].mState == 2)
        port = UBYTE(port + 16);
    return port;
}

bool cQSnakeDeviceManager::IsDeluxeMixPre(UBYTE inputPort) const
{
    tLock lock(mMutex);
    UBYTE position = 0;
    UBYTE card = 0;
    GetDeviceAndCardForPortNumber(inputPort, position, card, false);
    return position < kNumberOfDevices && card < 4 && mDevices[position].mCardTypes[card] == 5;
}

void cQSnakeDeviceManager::LoadOfflineQSnakeDevice(UBYTE position)
{
    if (position >= kNumberOfDevices) {
        DebugErrTrace(TRACE_HERE, "Offline expander position %d out of range", int(position));
        return;
    }
    NotifyChanged(position);
}

void cQSnakeDeviceManager::ResetUpdateState(UBYTE position)
{
    tLock lock(mMutex);
    if (position >= kNumberOfDevices)
        return;
    if (mDevices[position].mUpdateState != 3) {
        DebugErrTrace(TRACE_HERE, "Attempting to reset from invalid Linx update state.");
        return;
    }
    mDevices[position].mUpdateState = 0;
}

UBYTE cQSnakeDeviceManager::GetNumberOfAudioInputBlocks(UBYTE modelRow)
{
    if (modelRow >= kNumberOfModels)
        return 0;
    return UBYTE(mQSnakeDevices[modelRow].mInputs >> 3);
}

void cQSnakeDeviceManager::GetCommandString(UBYTE command, char* out)
{
    static const char* const kNames[] = {"Reserved, No Command",
                                         "Soft Reset",
                                         "Discovery",
                                         "Assign ID",
                                         "Unused",
                                         "Enter Update Mode",
                                         "Update Data",
                                         "Set Device Config",
                                         "Get Device Status",
                                         "Mic Pre Settings",
                                         "Channel Names",
                                         "Remote MIIM Command",
                                         "Discovery Reply",
                                         "Assign ID Reply",
                                         "Confirmation Message",
                                         "MIIM Reply",
                                         "Device Poke",
                                         "Device Status Message",
                                         "Channel Names Checksum",
                                         "Set MAC Address",
                                         "Set SRC Bypass",
                                         "Set Digital Output rate",
                                         "Configure Line Out",
                                         "Invalid Command",
                                         "Invalid Command",
                                         "Invalid Command",
                                         "Linx Hub Status Message",
                                         "LCD Brightness",
                                         "LCD Data"};
    CopyText(command < sizeof(kNames) / sizeof(kNames[0]) ? kNames[command] : "Invalid Command", out, 32);
}

void cQSnakeDeviceManager::GetCardDescriptionString(UBYTE cardType, char* out)
{
    static const char* const kNames[] = {"Not Fitted",   "Mic In",   "Line Out", "Digital In",
                                         "Digital Out",  "Mic In DLX", "Line Out DLX", "Reserved",
                                         "Reserved",     "Linxb IO", "Linxc IO"};
    CopyText(cardType <= 10 ? kNames[cardType] : "Invalid Card ID", out, 16);
}

void cQSnakeDeviceManager::GetDisconnectReasonString(SLONG reason, char* out)
{
    static const char* const kNames[] = {"Lost link",
                                         "Lost redundant link",
                                         "Cascaded device",
                                         "Timed out",
                                         "Soft reset",
                                         "Update complete",
                                         "Redundant mode enabled",
                                         "Lost Linx Hub",
                                         "Lost link on Linx Hub",
                                         "Update timed out",
                                         "Lost link to Linx Hub",
                                         "Assign ID message timed out"};
    CopyText(reason >= 0 && reason <= 11 ? kNames[reason] : "Unknown reason", out, 32);
}

std::vector<sQSnakeMessage> cQSnakeDeviceManager::GetPendingMessages() const
{
    tLock lock(mMutex);
    return {mQueue.begin(), mQueue.end()};
}

std::vector<sQSnakeMessage> cQSnakeDeviceManager::GetMessagesAwaitingReply() const
{
    tLock lock(mMutex);
    return {mAwaitingReply.begin(), mAwaitingReply.end()};
}

bool cQSnakeDeviceManager::IsHeld() const
{
    tLock lock(mMutex);
    return mHold;
}

SLONG cQSnakeDeviceManager::GetUpdatePhase() const
{
    tLock lock(mMutex);
    return mUpdatePhase;
}

void cQSnakeDeviceManager::SetDeviceDetails(UBYTE position, const sDiscoveredQSnakeDevice& device)
{
    tLock lock(mMutex);
    if (position >= kNumberOfDevices)
        return;
    mDevices[position] = device;
    NotifyChanged(position);
}
