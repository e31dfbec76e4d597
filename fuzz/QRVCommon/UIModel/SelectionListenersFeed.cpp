// The selection listeners' parameters, as the surface's bank switcher manager and the talkback
// link send them, mixed with selections made in the touch screen.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"

namespace {

constexpr UBYTE kUISelectByte = 0xE0;
constexpr size_t kLongestSelectionPayload = 8;

} // namespace

bool FeedSelectionListeners(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cUIModelFuzzUnit::sParts& parts = unit.Parts();
    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kUISelectByte) {
            parts.mSelectListener->SelectChannel({eChannelStripType(input.Byte() % NUMBER_OF_CHANNEL_STRIP_TYPES),
                                                  input.Byte()});
        } else if ((kind & 0x80) != 0) {
            const auto payload = input.Bytes(input.Byte() % kLongestSelectionPayload);
            DeliverUIModelMessage(*parts.mChannelMapperListener, UWORD(0x1000 + (kind & 1)), payload.first,
                                  payload.second);
        } else {
            const auto payload = input.Bytes(input.Byte() % kLongestSelectionPayload);
            DeliverUIModelMessage(*parts.mSelectListener, UWORD(0x1000 + kind % 5), payload.first, payload.second);
        }
    }
    return PatchPointsAreConsistent(parts.mPointManager);
}
