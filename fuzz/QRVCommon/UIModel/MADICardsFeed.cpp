// The MADI card's receiver status and configuration and the MADI Mk2 card's status and
// configuration as the card objects send them, of any length, mixed with the forms' edits of
// the Mk2 configuration at any index.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"

namespace {

constexpr UBYTE kMADIMessageByte = 0xF0;
constexpr UBYTE kMk2MessageByte = 0xF1;
constexpr UBYTE kMk2RateByte = 0xF2;
constexpr UBYTE kMk2RedundancyByte = 0xF3;
constexpr UBYTE kMk2SourceByte = 0xF4;
constexpr UBYTE kMk2StartBlockByte = 0xF5;
constexpr UBYTE kMk2IgnoreByte = 0xF6;
// Past the longest message of either card.
constexpr size_t kLongestCardPayload = 128;

} // namespace

bool FeedMADICards(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cMADIOptionCardStatusNetObject& madi = *unit.Parts().mMADIStatus;
    cPortBPlusMADIMk2UIStatus& mk2 = *unit.Parts().mMk2Status;
    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kMADIMessageByte) {
            const UWORD method = UWORD(0x1000 + input.Byte() % cMADIOptionCardStatusNetObject::kParameterCount);
            const auto payload = input.Bytes(input.Byte() % kLongestCardPayload);
            DeliverUIModelMessage(madi, method, payload.first, payload.second);
        } else if (kind == kMk2MessageByte) {
            const UWORD method = UWORD(0x1000 + input.Byte() % 3);
            const auto payload = input.Bytes(input.Byte() % kLongestCardPayload);
            DeliverUIModelMessage(mk2, method, payload.first, payload.second);
        } else if (kind == kMk2RateByte) {
            const UBYTE pair = input.Byte();
            mk2.SetRateMode(pair, input.Byte());
        } else if (kind == kMk2RedundancyByte) {
            const UBYTE pair = input.Byte();
            mk2.SetEnableRedundant(pair, (input.Byte() & 1) != 0);
        } else if (kind == kMk2SourceByte) {
            const UBYTE block = input.Byte();
            mk2.SetInputBlockSourceLink(block, input.Byte());
        } else if (kind == kMk2StartBlockByte) {
            const UBYTE link = input.Byte();
            mk2.SetLinkOutputStartBlock(link, input.Byte());
        } else if (kind == kMk2IgnoreByte) {
            const UBYTE link = input.Byte();
            const UBYTE flags = input.Byte();
            mk2.SetIgnoreParity(link, (flags & 1) != 0);
            mk2.SetIgnoreValid(link, (flags & 2) != 0);
            mk2.SetIgnoreActive(link, (flags & 4) != 0);
            mk2.SetIgnoreSymbolErrors(link, (flags & 8) != 0);
        }
    }
    return true;
}
