// The name and colour client's parameters, as the rack's name and colour managers send them,
// mixed with the touch screen's own renames and recolours and the ticks that send them.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"

namespace {

constexpr UBYTE kNameRenameByte = 0xE0;
constexpr UBYTE kNameRecolourByte = 0xE1;
constexpr UBYTE kNameTickByte = 0xE2;
constexpr size_t kLongestNamePayload = 16;

sChannelStripKey KeyFrom(cFuzzByteReader& input)
{
    const UBYTE type = UBYTE(input.Byte() % NUMBER_OF_CHANNEL_STRIP_TYPES);
    return {eChannelStripType(type), input.Byte()};
}

} // namespace

bool FeedNameColour(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cUINameColourManager& client = *unit.Parts().mNameColourClient;
    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kNameRenameByte) {
            const sChannelStripKey key = KeyFrom(input);
            const auto text = input.Bytes(input.Byte() % kLongestNamePayload);
            client.SetName(key, QString::fromLatin1(reinterpret_cast<const char*>(text.first), int(text.second)));
        } else if (kind == kNameRecolourByte) {
            const sChannelStripKey key = KeyFrom(input);
            client.SetColour(key, eLCDBacklightColours(input.Byte()));
        } else if (kind == kNameTickByte) {
            client.ActionTick();
        } else {
            // One of the client's 1056 parameters or just beyond, with a short payload.
            const UWORD method = UWORD(0x1000 + (UWORD(kind << 8 | input.Byte()) % 0x440));
            const auto payload = input.Bytes(input.Byte() % kLongestNamePayload);
            DeliverUIModelMessage(client, method, payload.first, payload.second);
        }
    }
    return PatchPointsAreConsistent(unit.Parts().mPointManager);
}
