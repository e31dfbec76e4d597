#include "fuzz/StageBox/StageBoxMessageFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "fuzz/StageBox/ChannelSelectorFuzzCases.h"
#include "fuzz/StageBox/ExpanderFuzzCases.h"
#include "fuzz/StageBox/ExpanderIOFuzzCases.h"
#include "fuzz/StageBox/FXFuzzCases.h"
#include "fuzz/StageBox/GPIOUnitManagerFuzzCases.h"
#include "fuzz/StageBox/ExternalDeviceFuzzCases.h"
#include "fuzz/StageBox/IdentityFuzzCases.h"
#include "fuzz/StageBox/MeteringRepeaterFuzzCases.h"
#include "fuzz/StageBox/OptionCardFuzzCases.h"
#include "fuzz/StageBox/RackHardwareFuzzCases.h"
#include "fuzz/StageBox/RackStartUpFuzzCases.h"
#include "fuzz/StageBox/StageBoxFuzzRack.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"

#include <algorithm>

namespace {

// A handler that keeps posting (a link waiting for an object that never comes) never empties the
// queue; what one record starts is cut off here.
constexpr ULONG kStageBoxFuzzDeliveriesPerRecord = 20000;
constexpr UBYTE kStageBoxFuzzTickCountMask = 0x07;
// The selector byte of an expander record, ahead of the modulo selectors.
constexpr UBYTE kStageBoxFuzzExpanderSelector = 0xE7;
// The selector byte of an expander I/O record, ahead of the modulo selectors.
constexpr UBYTE kStageBoxFuzzExpanderIOSelector = 0xE3;
// The selector byte of a rack identity record, ahead of the modulo selectors.
constexpr UBYTE kStageBoxFuzzIdentitySelector = 0xE1;
// The selector byte of an external device registry record, ahead of the modulo selectors.
constexpr UBYTE kStageBoxFuzzExternalDeviceSelector = 0xE5;
// The selector byte of a metering repeater record, ahead of the modulo selectors.
constexpr UBYTE kStageBoxFuzzMeteringRepeaterSelector = 0xE9;
// The selector byte of a GPIO unit manager record, ahead of the modulo selectors.
constexpr UBYTE kStageBoxFuzzGPIOUnitSelector = 0xEB;

class cStageBoxFuzzReader
{
public:
    cStageBoxFuzzReader(const UBYTE* data, size_t size)
        : mData(data)
        , mSize(size)
    {
    }

    bool AtEnd() const { return mOffset >= mSize; }
    // True, and the byte taken, when the next byte is that value.
    bool Take(UBYTE value)
    {
        if (mOffset >= mSize || mData[mOffset] != value)
            return false;
        ++mOffset;
        return true;
    }
    UBYTE Byte() { return mOffset < mSize ? mData[mOffset++] : 0; }
    UWORD Word()
    {
        const UBYTE high = Byte();
        return UWORD(high << 8 | Byte());
    }
    // Up to length bytes, fewer where the input ends.
    std::pair<const UBYTE*, size_t> Bytes(size_t length)
    {
        const size_t available = std::min(length, mSize - std::min(mOffset, mSize));
        const UBYTE* start = mData + std::min(mOffset, mSize);
        mOffset += available;
        return {start, available};
    }

private:
    const UBYTE* mData;
    size_t mSize;
    size_t mOffset = 0;
};

bool StageBoxFuzzDeliver(cStageBoxFuzzRack& rack)
{
    rack.System().DeliverAll(kStageBoxFuzzDeliveriesPerRecord);
    if (SyscallGetNumberOfMessagesInBuffer() == 0)
        return true;
    gRegistryRouter->DiscardQueuedMessages();
    return false;
}

bool StageBoxFuzzLeavesRecordAlone(UWORD method)
{
    return method == M_ALL_GET_CURRENT_STORE || method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE
           || method == M_ALL_RELATIVE_UPDATE_CURRENT_STORE || method == M_CURRENT_STORE_TRACKING_CHANGES;
}

// Counts the replies the remote object got, then forgets them.
void TallyStageBoxFuzzReplies(cStageBoxFuzzRack& rack, sStageBoxFuzzOutcome& outcome)
{
    outcome.mOKReplies += ULONG(rack.Remote().ReceivedWithMethod(M_REPLY_OK).size());
    outcome.mFailReplies += ULONG(rack.Remote().ReceivedWithMethod(M_REPLY_FAIL).size());
    rack.Remote().ClearReceived();
}

// The scene record the object answers a get with; empty when it answers none.
std::vector<UBYTE> StageBoxFuzzRecordOf(cStageBoxFuzzRack& rack, const cNetObject& object)
{
    cKVNetMessage request;
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = object.GetHandle();
    request.mSource = rack.Remote().GetHandle();
    request.mMethod = M_ALL_GET_CURRENT_STORE;
    SyscallSendMessage(request);
    StageBoxFuzzDeliver(rack);
    const std::vector<cKVNetMessage> replies = rack.Remote().ReceivedWithMethod(M_REPLY_OK);
    rack.Remote().ClearReceived();
    if (replies.empty() || replies.back().GetLength() == 0)
        return {};
    const UBYTE* bytes = replies.back().GetDataBufferPointer();
    return std::vector<UBYTE>(bytes, bytes + replies.back().GetLength());
}

void AppendStageBoxFuzzWord(std::vector<UBYTE>& bytes, UWORD value)
{
    bytes.push_back(UBYTE(value >> 8));
    bytes.push_back(UBYTE(value));
}

} // namespace

std::vector<UBYTE> StageBoxFuzzRecordBytes(const sStageBoxFuzzRecord& record)
{
    std::vector<UBYTE> bytes{record.mSelector};
    AppendStageBoxFuzzWord(bytes, record.mMethod);
    AppendStageBoxFuzzWord(bytes, UWORD(record.mPayload.size()));
    bytes.insert(bytes.end(), record.mPayload.begin(), record.mPayload.end());
    return bytes;
}

std::vector<UBYTE> StageBoxFuzzTickBytes(UBYTE tickSelector, UBYTE ticks)
{
    return {tickSelector, UBYTE((ticks - 1) & kStageBoxFuzzTickCountMask)};
}

std::vector<UBYTE> StageBoxFuzzChannelSelectorBytes(UBYTE channelSelectorSelector, const std::vector<UBYTE>& input)
{
    std::vector<UBYTE> bytes{channelSelectorSelector};
    AppendStageBoxFuzzWord(bytes, UWORD(input.size()));
    bytes.insert(bytes.end(), input.begin(), input.end());
    return bytes;
}

std::vector<UBYTE> StageBoxFuzzFXBytes(UBYTE fxSelector, const std::vector<UBYTE>& input)
{
    return StageBoxFuzzChannelSelectorBytes(fxSelector, input);
}

sStageBoxFuzzOutcome RunStageBoxMessageFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size)
{
    sStageBoxFuzzOutcome outcome;
    const std::vector<cNetObject*>& targets = rack.Targets();
    const size_t tickSelector = targets.size();
    const size_t channelSelectorSelector = tickSelector + 1;
    const size_t fxSelector = channelSelectorSelector + 2;
    const size_t startUpSelector = channelSelectorSelector + 3;
    const size_t optionCardSelector = channelSelectorSelector + 4;
    cStageBoxFuzzReader reader(data, size);
    while (!reader.AtEnd()) {
        // An expander record: a 16-bit length and the input of the expander link cases.
        if (reader.Take(kStageBoxFuzzExpanderSelector)) {
            const std::pair<const UBYTE*, size_t> input = reader.Bytes(reader.Word());
            outcome.mMessagesPosted += RunExpanderFuzzInput(rack, input.first, input.second).mMessagesPosted;
            continue;
        }
        // An expander I/O record: a 16-bit length and the input of the expander I/O cases.
        if (reader.Take(kStageBoxFuzzExpanderIOSelector)) {
            const std::pair<const UBYTE*, size_t> input = reader.Bytes(reader.Word());
            const sExpanderIOFuzzOutcome expanderIO = RunExpanderIOFuzzInput(rack, input.first, input.second);
            outcome.mMessagesPosted += expanderIO.mMessagesPosted;
            outcome.mExpanderIOPairsMatchLink = expanderIO.mPairsMatchLink && outcome.mExpanderIOPairsMatchLink;
            continue;
        }
        // A rack identity record: a 16-bit length and the input of the identity's cases.
        if (reader.Take(kStageBoxFuzzIdentitySelector)) {
            const std::pair<const UBYTE*, size_t> input = reader.Bytes(reader.Word());
            const sIdentityFuzzOutcome identityOutcome = RunIdentityFuzzInput(rack, input.first, input.second);
            outcome.mMessagesPosted += identityOutcome.mMessagesPosted;
            outcome.mIdentityStateValid = identityOutcome.mStateValid && outcome.mIdentityStateValid;
            continue;
        }
        // An external device registry record: a 16-bit length and the input of the registry's cases.
        if (reader.Take(kStageBoxFuzzExternalDeviceSelector)) {
            const std::pair<const UBYTE*, size_t> input = reader.Bytes(reader.Word());
            const sExternalDeviceFuzzOutcome devices = RunExternalDeviceFuzzInput(rack, input.first, input.second);
            outcome.mMessagesPosted += devices.mMessagesPosted;
            outcome.mExternalDeviceStatusReadable = devices.mStatusReadable && outcome.mExternalDeviceStatusReadable;
            continue;
        }
        // A metering repeater record: a 16-bit length and the input of the repeater's cases.
        if (reader.Take(kStageBoxFuzzMeteringRepeaterSelector)) {
            const std::pair<const UBYTE*, size_t> input = reader.Bytes(reader.Word());
            const sMeteringRepeaterFuzzOutcome metering = RunMeteringRepeaterFuzzInput(rack, input.first, input.second);
            outcome.mMessagesPosted += metering.mMessagesPosted;
            outcome.mMeteringStoreRecordWhole = metering.mStoreRecordWhole && outcome.mMeteringStoreRecordWhole;
            continue;
        }
        // A GPIO unit manager record: a 16-bit length and the input of the GPIO unit's cases.
        if (reader.Take(kStageBoxFuzzGPIOUnitSelector)) {
            const std::pair<const UBYTE*, size_t> input = reader.Bytes(reader.Word());
            const sGPIOUnitFuzzOutcome gpio = RunGPIOUnitFuzzInput(rack, input.first, input.second);
            outcome.mMessagesPosted += gpio.mMessagesPosted;
            outcome.mGPIOStatusRecordWhole = gpio.mStatusRecordWhole && outcome.mGPIOStatusRecordWhole;
            continue;
        }
        const size_t selector = reader.Byte() % (optionCardSelector + 1);
        if (selector == fxSelector) {
            const std::pair<const UBYTE*, size_t> input = reader.Bytes(reader.Word());
            const sFXFuzzOutcome fxOutcome = RunFXFuzzInput(rack.FXCases(), input.first, input.second);
            ++outcome.mFXRecords;
            outcome.mMessagesPosted += fxOutcome.mMessagesPosted;
            outcome.mQueueDrained = fxOutcome.mQueueDrained && outcome.mQueueDrained;
            outcome.mFXValuesInRange = fxOutcome.mValuesInRange && outcome.mFXValuesInRange;
            continue;
        }
        if (selector == startUpSelector) {
            const std::pair<const UBYTE*, size_t> input = reader.Bytes(reader.Word());
            outcome.mMessagesPosted += RunRackStartUpFuzzInput(rack, input.first, input.second).mMessagesPosted;
            continue;
        }
        if (selector == optionCardSelector) {
            const std::pair<const UBYTE*, size_t> input = reader.Bytes(reader.Word());
            const sOptionCardFuzzOutcome cardOutcome = RunOptionCardFuzzInput(rack, input.first, input.second);
            outcome.mMessagesPosted += cardOutcome.mMessagesPosted;
            outcome.mCardStateValid = cardOutcome.mStateValid && outcome.mCardStateValid;
            continue;
        }
        if (selector == channelSelectorSelector + 1) {
            const std::pair<const UBYTE*, size_t> input = reader.Bytes(reader.Word());
            outcome.mMessagesPosted += RunRackHardwareFuzzInput(rack, input.first, input.second).mMessagesPosted;
            continue;
        }
        if (selector == channelSelectorSelector) {
            const std::pair<const UBYTE*, size_t> input = reader.Bytes(reader.Word());
            const sChannelSelectorFuzzOutcome selectorOutcome =
                RunChannelSelectorFuzzInput(rack.ChannelSelectorCases(), input.first, input.second);
            ++outcome.mChannelSelectorRecords;
            outcome.mMessagesPosted += selectorOutcome.mMessagesPosted;
            outcome.mQueueDrained = selectorOutcome.mQueueDrained && outcome.mQueueDrained;
            outcome.mSelectionValid = selectorOutcome.mSelectionValid && outcome.mSelectionValid;
            continue;
        }
        if (selector == tickSelector) {
            rack.System().Tick(1 + (reader.Byte() & kStageBoxFuzzTickCountMask));
            ++outcome.mTickRecords;
            outcome.mQueueDrained = StageBoxFuzzDeliver(rack) && outcome.mQueueDrained;
            continue;
        }
        const UWORD method = reader.Word();
        const UWORD length = reader.Word();
        const std::pair<const UBYTE*, size_t> payload = reader.Bytes(length);
        const cNetObject& target = *targets[selector];
        TallyStageBoxFuzzReplies(rack, outcome);
        const bool leavesRecordAlone = rack.KeepsSceneRecord(selector) && StageBoxFuzzLeavesRecordAlone(method);
        const std::vector<UBYTE> recordBefore = leavesRecordAlone ? StageBoxFuzzRecordOf(rack, target)
                                                                  : std::vector<UBYTE>();

        cKVNetMessage message(UWORD(payload.second));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target.GetHandle();
        message.mSource = rack.Remote().GetHandle();
        message.mMethod = method;
        if (payload.second != 0)
            message.SetDataBufferBytes(payload.first, int(payload.second), 0);
        SyscallSendMessage(message);
        ++outcome.mMessagesPosted;
        outcome.mQueueDrained = StageBoxFuzzDeliver(rack) && outcome.mQueueDrained;

        if (!recordBefore.empty()) {
            TallyStageBoxFuzzReplies(rack, outcome);
            if (StageBoxFuzzRecordOf(rack, target) != recordBefore)
                outcome.mUpdatesLeftRecordsAlone = false;
        }
    }
    TallyStageBoxFuzzReplies(rack, outcome);
    outcome.mRoutesMatchPatch = rack.ChannelMapper().RoutesMatchStoredPatch();
    outcome.mErrorTraces = rack.Log().ErrorCount();
    rack.ForgetRecordings();
    return outcome;
}
