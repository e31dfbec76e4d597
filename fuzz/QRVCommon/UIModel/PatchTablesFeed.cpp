// The point manager's table parameters, as the rack's "Channel Mapper" sends them, mixed with the
// touch screen's own task lists and the ticks that send the tables back.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"
#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"

#include <vector>

namespace {

using tManager = cAudioSendReceivePointManager;

// The largest table: 512 entries of 3 bytes, the soundcheck message 768.
constexpr size_t kLargestTable = 1536;
constexpr UBYTE kTaskListByte = 0xE0;
constexpr UBYTE kTickByte = 0xE1;

} // namespace

bool PatchPointsAreConsistent(const cAudioSendReceivePointManager& manager)
{
    const cAudioReceivePoint* null = manager.GetNullReceivePoint();
    size_t listed = 0;
    for (ULONG type = 0; type < NUMBER_OF_AUDIO_SOURCE_TYPES; ++type) {
        for (UWORD number = 0; number < tManager::NUMBERS_OF_AUDIO_SEND_POINTS[type]; ++number) {
            const cAudioSendPoint* source = manager.GetSendPoint(eAudioSourceType(type), number);
            const QList<cAudioReceivePoint*> targets = source->GetReceivePoints();
            if (targets.isEmpty())
                return false;
            if (targets.contains(const_cast<cAudioReceivePoint*>(null))) {
                if (targets.size() != 1)
                    return false;
                continue;
            }
            for (cAudioReceivePoint* target : targets)
                if (target->GetSendPoint() != source || targets.count(target) != 1)
                    return false;
            listed += size_t(targets.size());
        }
    }
    size_t targets = 0;
    for (ULONG type = 0; type < tManager::NUMBER_OF_AUDIO_TARGET_TYPES; ++type) {
        for (UWORD number = 0; number < tManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; ++number) {
            const cAudioReceivePoint* target = manager.GetReceivePoint(eAudioTargetType(type), number);
            if (target->GetSendPoint() == nullptr)
                return false;
            if (target != null)
                ++targets;
        }
    }
    return listed == targets;
}

namespace {

// A table of the row's length, its entries repeated from the few the input gives: most inputs
// then name sources in range, so that tables are applied rather than refused.
std::vector<UBYTE> RepeatedTable(cFuzzByteReader& input, UWORD method)
{
    size_t length = tManager::kVirtualSoundCheckMessageLength;
    if (method != tManager::kVirtualSoundCheckMethod) {
        for (ULONG type = 0; type < tManager::NUMBER_OF_AUDIO_TARGET_TYPES; ++type)
            if (tManager::TableMethodOf(eAudioTargetType(type)) == method)
                length = size_t(tManager::NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]) * AUDIO_SOURCE_WIRE_LENGTH;
    }
    const UBYTE entries = UBYTE(input.Byte() % 8 + 1);
    const auto pattern = input.Bytes(size_t(entries) * AUDIO_SOURCE_WIRE_LENGTH);
    std::vector<UBYTE> table(length, 0);
    for (size_t at = 0; at < length && pattern.second > 0; ++at)
        table[at] = pattern.first[at % pattern.second];
    return table;
}

void RunTaskList(tManager& manager, cFuzzByteReader& input)
{
    QList<sASRPMTask> tasks;
    const UBYTE count = UBYTE(input.Byte() % 16);
    for (UBYTE i = 0; i < count; ++i) {
        const UBYTE kind = UBYTE(input.Byte() % 3);
        const auto targetType = eAudioTargetType(input.Byte() % 40);
        const UWORD targetNumber = UWORD(input.Byte());
        const auto sourceType = eAudioSourceType(input.Byte() % 44);
        const UWORD sourceNumber = UWORD(input.Byte());
        if (kind == 0)
            tasks.append(manager.CreateTaskSetTargetToHaveSource(targetType, targetNumber, sourceType, sourceNumber));
        else if (kind == 1)
            tasks.append(manager.CreateTaskUnassignReceivePoint(targetType, targetNumber));
        else
            tasks.append(manager.CreateTaskUnassignSendPoint(sourceType, sourceNumber));
    }
    manager.PerformTasks(tasks);
}

} // namespace

bool FeedPatchTables(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    tManager& manager = unit.Parts().mPointManager;
    while (!input.AtEnd()) {
        const UBYTE selector = input.Byte();
        if (selector == kTaskListByte) {
            RunTaskList(manager, input);
        } else if (selector == kTickByte) {
            manager.ActionTick();
        } else {
            // Even: one of the table parameters with a table of its own length, repeated from a
            // few entries; odd: any method with raw bytes of any length.
            const UBYTE shape = input.Byte();
            if (shape % 2 == 0) {
                const UWORD method = UWORD(PARAMETER_BASE + selector % tManager::kNumberOfParameters);
                const std::vector<UBYTE> table = RepeatedTable(input, method);
                DeliverUIModelMessage(manager, method, table.data(), table.size());
            } else {
                const UWORD method = UWORD(PARAMETER_BASE + selector % (tManager::kNumberOfParameters + 2));
                const auto payload = input.Bytes(input.Word() % (kLargestTable + 1));
                DeliverUIModelMessage(manager, method, payload.first, payload.second);
            }
        }
        if (!PatchPointsAreConsistent(manager))
            return false;
    }
    return PatchPointsAreConsistent(manager);
}
