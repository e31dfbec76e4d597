// A gang settings object of the ganging screen: whatever reaches its parameter from the network
// (any length, any strip type and member bytes), mixed with the screen's member and attribute
// changes and ticks. Its members stay at most 16, never an empty slot, and a tick sends what waits.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"
#include "KVNet/Core/Syscall.h"
#include "TouchScreen/Forms/Ganging/GangDriverQObject.h"

namespace {

constexpr UBYTE kGangMembersByte = 0xF0;
constexpr UBYTE kGangAttributesByte = 0xF1;
constexpr UBYTE kGangTickByte = 0xF2;
constexpr size_t kLongestGangPayload = 40;
constexpr int kMostKeys = 20;

bool GangIsSound(const cGangDriverQObject& gang)
{
    const QList<sChannelStripKey> members = gang.GetGangMembers();
    if (members.size() > cGangDriverQObject::kMaximumMembers)
        return false;
    for (const sChannelStripKey& key : members) {
        if (key.mChannelStripTypeNumber == cGangDriverQObject::kEmptySlot || !gang.Contains(key))
            return false;
    }
    return true;
}

} // namespace

bool FeedGangSettings(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cGangDriverQObject& gang = *unit.Parts().mGang;
    bool sound = true;
    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kGangMembersByte) {
            const auto type = static_cast<eChannelStripType>(input.Byte() % NUMBER_OF_CHANNEL_STRIP_TYPES);
            QList<sChannelStripKey> keys;
            const int count = input.Byte() % (kMostKeys + 1);
            for (int i = 0; i < count; ++i)
                keys.append(sChannelStripKey{type, UBYTE(input.Byte() % cGangDriverQObject::kEmptySlot)});
            gang.SetGangMembersAndInform(keys);
        } else if (kind == kGangAttributesByte) {
            sChannelGang::sAttributes attributes = {};
            const UWORD flags = UWORD(input.Byte() << 8 | input.Byte());
            for (int flag = 0; flag < cGangDriverQObject::kNumberOfAttributes; ++flag)
                cGangDriverQObject::AttributeAt(attributes, flag) = (flags >> flag & 1) != 0;
            gang.SetGangAttributesAndInform(attributes);
        } else if (kind == kGangTickByte) {
            cMessagesPollLocker lock;
            gang.ActionTick();
            sound = sound && !gang.IsDirty();
        } else {
            const UWORD method = UWORD(cGangDriverQObject::kGangParameter + kind % 2);
            const auto payload = input.Bytes(input.Byte() % kLongestGangPayload);
            DeliverUIModelMessage(gang, method, payload.first, payload.second);
        }
        sound = sound && GangIsSound(gang);
    }
    cMessagesPollLocker lock;
    gang.ActionTick();
    gang.ResetGangToDefaults();
    return sound && !gang.IsDirty();
}
