// The Tessa units' parameters as the rack's dynamics units and the channels' insert intermediates
// send them (types of any value, side-chain records short, long and with odd flag bytes, insert
// states with and without their byte, status warnings with payloads), methods the clients do not
// know, and patch tasks that put units into and out of inserts.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"
#include "QRVCommon/TouchScreen/DynamicsRack.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"

namespace {

constexpr UBYTE kPatchByte = 0xF0;
constexpr UBYTE kUnassignByte = 0xF1;
constexpr UBYTE kConfigurationByte = 0xF2;
// A side-chain record is 18 bytes; a little more reaches past it.
constexpr size_t kLongestDynamicsPayload = 24;

// The client keeps whatever type byte the unit sent (the editor reports the ones it does not know).
bool IsSettled(const cDynamicsUnitClient& unit)
{
    return ULONG(unit.GetDynamicsType()) <= 0xFF;
}

} // namespace

bool FeedDynamicsUnits(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cDynamicsRack& rack = *unit.Parts().mDynamicsRack;
    cAudioSendReceivePointManager& points = unit.Parts().mPointManager;
    while (!input.AtEnd()) {
        cDynamicsUnitClient* client = rack.GetDynamicsUnitClient(UBYTE(input.Byte() % 64));
        const UBYTE kind = input.Byte();
        if (kind == kPatchByte) {
            // The unit's input from an insert send, its output to a target: any types, any numbers.
            const UBYTE sourceType = input.Byte() % NUMBER_OF_AUDIO_SOURCE_TYPES;
            const UWORD sourceNumber = input.Byte();
            const UBYTE targetType = input.Byte() % cAudioSendReceivePointManager::NUMBER_OF_AUDIO_TARGET_TYPES;
            const UWORD targetNumber = input.Byte();
            if (sourceNumber < cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType(sourceType)))
                points.PerformTaskSetTargetToHaveSource(eAudioTargetType(37), client->GetUnitNumber(),
                                                        eAudioSourceType(sourceType), sourceNumber);
            if (targetType != 0 &&
                targetNumber < cAudioSendReceivePointManager::GetNumberOfReceivePoints(eAudioTargetType(targetType)))
                points.PerformTaskSetTargetToHaveSource(eAudioTargetType(targetType), targetNumber,
                                                        eAudioSourceType(39), client->GetUnitNumber());
        } else if (kind == kUnassignByte) {
            client->FullyUnassign();
        } else if (kind == kConfigurationByte) {
            rack.MixerConfigurationChanged(input.Byte() % 2 == 0);
            rack.InputConfigurationChanged();
        } else {
            // The client's six parameters, and now and then one past them.
            const UWORD method = UWORD(0x1000 + (kind < 0xE0 ? kind % cDynamicsUnitClient::kNumberOfParameters
                                                             : kind & 0x0F));
            const auto payload = input.Bytes(input.Byte() % kLongestDynamicsPayload);
            DeliverUIModelMessage(*client, method, payload.first, payload.second);
        }
        if (!IsSettled(*client))
            return false;
    }
    return PatchPointsAreConsistent(points);
}
