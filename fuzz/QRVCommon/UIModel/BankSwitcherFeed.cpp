// The bank switcher client's parameters, as the surface's bank switchers and bank switcher
// manager send them, mixed with the touch screen's strip assignments, layer links and ticks.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"

namespace {

constexpr UBYTE kBankAssignByte = 0xE0;
constexpr UBYTE kBankLayerLinkByte = 0xE1;
constexpr UBYTE kBankTickByte = 0xE2;
// A whole table of the largest bank is 144 bytes; a little more reaches past it.
constexpr size_t kLongestBankPayload = 160;

} // namespace

bool FeedBankSwitcher(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cUIBankSwitcherManager& client = *unit.Parts().mBankSwitcherClient;
    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kBankAssignByte) {
            cUIBankSwitcherManager::sUIStripAssignmentEvent event;
            event.mBank = eBank(input.Byte() % 4);
            event.mLayer = input.Byte();
            event.mStrip = input.Byte();
            event.mKey = {eChannelStripType(input.Byte() % NUMBER_OF_CHANNEL_STRIP_TYPES), input.Byte()};
            client.PerformStripAssignTask(event, nullptr);
        } else if (kind == kBankLayerLinkByte) {
            client.SetBankLayerLinked(input.Byte(), input.Byte() & 1);
        } else if (kind == kBankTickByte) {
            client.ActionTick();
        } else {
            const UWORD method = UWORD(0x1000 + kind % 0x1C);
            const auto payload = input.Bytes(input.Byte() % kLongestBankPayload);
            DeliverUIModelMessage(client, method, payload.first, payload.second);
        }
    }
    // Every bank still answers a whole layer.
    for (eBank bank : {BANK_LEFT, BANK_RIGHT}) {
        if (client.GetAssignedChannelStripKeys(bank, 0).size() != int(unit.Parts().mHardware.GetNumberOfStripsForBank(bank)))
            return false;
    }
    return PatchPointsAreConsistent(unit.Parts().mPointManager);
}
