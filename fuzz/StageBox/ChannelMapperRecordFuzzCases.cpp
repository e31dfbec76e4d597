#include "fuzz/StageBox/ChannelMapperRecordFuzzCases.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <algorithm>

namespace {

constexpr ULONG kRecordFuzzDeliveries = 20000;
constexpr UBYTE kRecordFuzzMethodMask = 0x03;
constexpr UBYTE kRecordFuzzTrackingBit = 0x04;
constexpr UBYTE kRecordFuzzSafesShift = 3;

const UWORD kRecordFuzzMethods[4] = {M_ALL_SET_CURRENT_STORE, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                                     M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE};

bool RecordFuzzDeliver(cKVNetTestSystem& system)
{
    system.DeliverAll(kRecordFuzzDeliveries);
    if (SyscallGetNumberOfMessagesInBuffer() == 0)
        return true;
    gRegistryRouter->DiscardQueuedMessages();
    return false;
}

void RecordFuzzPost(cChannelMapper& mapper, cRecordingNetObject& remote, UWORD method, const UBYTE* bytes,
                    size_t length)
{
    cKVNetMessage message{UWORD(length)};
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mapper.GetHandle();
    message.mSource = remote.GetHandle();
    message.mMethod = method;
    if (length != 0)
        message.SetDataBufferBytes(bytes, int(length), 0);
    SyscallSendMessage(message);
}

std::vector<UBYTE> RecordFuzzCurrentRecord(cKVNetTestSystem& system, cChannelMapper& mapper,
                                           cRecordingNetObject& remote)
{
    remote.ClearReceived();
    RecordFuzzPost(mapper, remote, M_ALL_GET_CURRENT_STORE, nullptr, 0);
    RecordFuzzDeliver(system);
    const std::vector<cKVNetMessage> replies = remote.ReceivedWithMethod(M_REPLY_OK);
    remote.ClearReceived();
    if (replies.empty() || replies.back().GetLength() == 0)
        return {};
    const UBYTE* bytes = replies.back().GetDataBufferPointer();
    return std::vector<UBYTE>(bytes, bytes + replies.back().GetLength());
}

sChannelMapperSceneSafeRecallFilter RecordFuzzSafes(UBYTE control)
{
    const UBYTE bits = UBYTE(control >> kRecordFuzzSafesShift);
    sChannelMapperSceneSafeRecallFilter safes;
    safes.mInputPatchbay = (bits & 0x01) != 0;
    safes.mInsertPatchbay = (bits & 0x02) != 0;
    safes.mOutputPatchbay = (bits & 0x04) != 0;
    safes.mVirtualSoundcheck = (bits & 0x08) != 0;
    return safes;
}

} // namespace

bool ChannelMapperRoutesMatchStored(cChannelMapper& mapper, UWORD* firstMismatch)
{
    mapper.ClearChangedFlags();
    mapper.ConfigureInputPatchBay();
    mapper.ConfigureInputInsertReturn1PatchBay();
    mapper.ConfigureInputInsertReturn2PatchBay();
    mapper.ConfigureStageBoxOutputPatchBay();
    for (UBYTE port = 0; port < NUMBER_OF_PATCH_IO_PORTS; ++port)
        mapper.ConfigureIOModuleOutputPatchBay(port);
    mapper.ConfigureVLXOutputPatchBay();
    mapper.ConfigureQSnake1OutputPatchBay();
    mapper.ConfigureQSnake2OutputPatchBay();
    mapper.ConfigureAuvoOutputPatchBay();
    mapper.ConfigureMixInsertReturnPatchBay();
    mapper.ConfigureRackInputPatchBay();
    mapper.ConfigureDynamicsInputs();
    mapper.ConfigureiMX6PatchBay();
    mapper.ConfigureExternalTalkToPAFLPatchBay();
    mapper.ConfigureTalkbackPatchBay();
    bool assigned = false;
    for (UBYTE mix = 0; mix < NUMBER_OF_PATCH_MIX_NUMBERS; ++mix)
        assigned = assigned || mapper.GetTalkbackAssign(mix) || mapper.GetSignalGeneratorAssign(mix);
    if (!assigned)
        mapper.ConfigureMixExternalInputPatchBay();
    if (!mapper.IsChannelMapChanged())
        return true;
    if (firstMismatch != nullptr) {
        for (UWORD index = 0; index < CHANNEL_MAP_SIZE; ++index) {
            if (mapper.GetChannelMapEntry(index).mChanged != 0) {
                *firstMismatch = index;
                break;
            }
        }
    }
    return false;
}

sChannelMapperRecordFuzzOutcome RunChannelMapperRecordFuzzInput(cKVNetTestSystem& system, cChannelMapper& mapper,
                                                                 cRecordingNetObject& remote,
                                                                 cStageBoxSceneSafesOrRecallFilter* updateFilter,
                                                                 const UBYTE* data, size_t size)
{
    sChannelMapperRecordFuzzOutcome outcome;
    size_t offset = 0;
    auto byte = [&]() { return offset < size ? data[offset++] : UBYTE(0); };
    while (offset < size) {
        const UBYTE control = byte();
        const UBYTE high = byte();
        const size_t length = size_t(high) << 8 | byte();
        const size_t available = std::min(length, size - std::min(offset, size));
        const UBYTE* payload = data + std::min(offset, size);
        offset += available;

        const UWORD method = kRecordFuzzMethods[control & kRecordFuzzMethodMask];
        const bool tracking = (control & kRecordFuzzTrackingBit) != 0;
        const sChannelMapperSceneSafeRecallFilter safes = RecordFuzzSafes(control);
        if (mapper.IsTracking() != tracking) {
            const UBYTE on = tracking ? 1 : 0;
            RecordFuzzPost(mapper, remote, M_CURRENT_STORE_TRACKING_CHANGES, &on, 1);
            outcome.mQueueDrained = RecordFuzzDeliver(system) && outcome.mQueueDrained;
        }
        mapper.SetRecallFilter(safes);
        if (updateFilter != nullptr)
            updateFilter->mOther.mChannelMapper = safes;

        const bool update = method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE;
        const std::vector<UBYTE> before = update ? RecordFuzzCurrentRecord(system, mapper, remote)
                                                 : std::vector<UBYTE>();
        RecordFuzzPost(mapper, remote, method, payload, available);
        ++outcome.mCasesPosted;
        outcome.mQueueDrained = RecordFuzzDeliver(system) && outcome.mQueueDrained;
        remote.ClearReceived();
        if (update && RecordFuzzCurrentRecord(system, mapper, remote) != before)
            outcome.mUpdatesLeftRecordAlone = false;
        if (outcome.mRoutesMatchStored && !ChannelMapperRoutesMatchStored(mapper, &outcome.mFirstMismatch))
            outcome.mRoutesMatchStored = false;
    }
    mapper.SetRecallFilter(sChannelMapperSceneSafeRecallFilter());
    if (updateFilter != nullptr)
        updateFilter->mOther.mChannelMapper = sChannelMapperSceneSafeRecallFilter();
    return outcome;
}

std::vector<UBYTE> ChannelMapperRecordFuzzCaseBytes(UBYTE control, const std::vector<UBYTE>& payload)
{
    std::vector<UBYTE> bytes{control, UBYTE(payload.size() >> 8), UBYTE(payload.size())};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
}

std::vector<std::vector<UBYTE>> ChannelMapperRecordFuzzSeeds(const std::vector<UBYTE>& currentRecord)
{
    // The older layouts: version 2 ends before the i.MX6 outputs, version 1 also lacks the
    // virtual soundcheck block and the dynamics unit inputs.
    constexpr size_t kVersion2Length = 7233;
    constexpr size_t kDynamicsOffset = 7041;
    constexpr size_t kVirtualSoundCheckOffset = 385;
    constexpr size_t kVirtualSoundCheckLength = 899;
    std::vector<std::vector<UBYTE>> records{currentRecord};
    if (currentRecord.size() >= kVersion2Length) {
        std::vector<UBYTE> version2(currentRecord.begin(), currentRecord.begin() + long(kVersion2Length));
        version2[0] = 2;
        std::vector<UBYTE> version1(currentRecord.begin(), currentRecord.begin() + long(kDynamicsOffset));
        version1.erase(version1.begin() + long(kVirtualSoundCheckOffset),
                       version1.begin() + long(kVirtualSoundCheckOffset + kVirtualSoundCheckLength));
        version1[0] = 1;
        records.push_back(version2);
        records.push_back(version1);
    }
    std::vector<std::vector<UBYTE>> seeds;
    for (const std::vector<UBYTE>& record : records) {
        for (UBYTE method = 0; method < 3; ++method) {
            for (UBYTE tracking = 0; tracking < 2; ++tracking) {
                std::vector<UBYTE> seed;
                for (UBYTE safe = 0; safe <= 4; ++safe) {
                    const UBYTE safes = safe == 0 ? UBYTE(0) : UBYTE(1u << (safe - 1));
                    const UBYTE control = UBYTE(method | (tracking ? kRecordFuzzTrackingBit : 0)
                                                | safes << kRecordFuzzSafesShift);
                    const std::vector<UBYTE> one = ChannelMapperRecordFuzzCaseBytes(control, record);
                    seed.insert(seed.end(), one.begin(), one.end());
                }
                seeds.push_back(seed);
            }
        }
    }
    return seeds;
}
