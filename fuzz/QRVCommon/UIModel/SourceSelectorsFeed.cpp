// The source selector client's parameters as the rack's controller sends them, mixed with the
// touch screen's requests (set the output, set or swap slots, name a slot), with slot indexes,
// strip types and lengths anywhere in their bytes' range.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"

#include <cstring>

namespace {

constexpr UBYTE kSetOutputByte = 0xE0;
constexpr UBYTE kSetSlotByte = 0xE1;
constexpr UBYTE kSwapByte = 0xE2;
constexpr UBYTE kNameByte = 0xE3;
// The longest parameter is the 40-byte source list; a little more reaches past it.
constexpr size_t kLongestSelectorPayload = 48;

using tClient = cSourceSelectorClient;

bool HasGap(const tClient& client)
{
    bool empty = false;
    for (UBYTE slot = 0; slot < tClient::kNumberOfSlots; ++slot) {
        const bool used = client.GetSourceChannelStripKey(slot).mChannelStripType != CST_NONE;
        if (used && empty)
            return true;
        empty = empty || !used;
    }
    return false;
}

} // namespace

bool FeedSourceSelectors(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    tClient& client = *unit.Parts().mSourceSelector;
    // Each input starts from an empty list, so that only a list from the rack may hold gaps.
    const UBYTE empty[2 * tClient::kNumberOfSlots] = {};
    DeliverUIModelMessage(client, tClient::kSourcesMethod, empty, sizeof(empty));
    bool listFromRack = false;
    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kSetOutputByte) {
            const UBYTE bytes[] = {input.Byte(), input.Byte()};
            DeliverUIModelMessage(client, tClient::kSetOutputRequest, bytes, sizeof(bytes));
        } else if (kind == kSetSlotByte) {
            const UBYTE bytes[] = {input.Byte(), input.Byte(), input.Byte(), input.Byte()};
            DeliverUIModelMessage(client, tClient::kSetSourceRequest, bytes, sizeof(bytes));
        } else if (kind == kSwapByte) {
            const UBYTE bytes[] = {input.Byte(), input.Byte()};
            DeliverUIModelMessage(client, tClient::kSwapSourcesRequest, bytes, sizeof(bytes));
        } else if (kind == kNameByte) {
            const UBYTE slot = input.Byte();
            const auto text = input.Bytes(input.Byte() % 16);
            client.UISetSourceChannelName(slot, QString::fromLatin1(reinterpret_cast<const char*>(text.first),
                                                                    int(text.second)));
            DeliverUIModelMessage(client, tClient::kFadeInTimeMethod, nullptr, 0);
        } else {
            const UWORD method = UWORD(0x1000 + kind % tClient::kNumberOfParameters);
            listFromRack = listFromRack || method == tClient::kSourcesMethod;
            const auto payload = input.Bytes(input.Byte() % kLongestSelectorPayload);
            DeliverUIModelMessage(client, method, payload.first, payload.second);
        }
    }
    // At most 8 bytes are kept, so never more than 8 characters (bytes that are no text in the
    // local encoding read as one replacement character each).
    for (UBYTE slot = 0; slot < tClient::kNumberOfSlots; ++slot)
        if (client.GetSourceChannelName(slot).size() > tClient::kNameLength)
            return false;
    return listFromRack || !HasGap(client);
}
