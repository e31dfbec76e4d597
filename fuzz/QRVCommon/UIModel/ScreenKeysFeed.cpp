// The touch screen's screen-select keys and screen state object, as the surface's keys and its
// screen state echo send them, mixed with ticks and the on-screen keys.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"

#include <QCoreApplication>

namespace {

constexpr UBYTE kScreenKeysTickByte = 0xE0;
constexpr UBYTE kScreenKeysUIKeyByte = 0xE1;
constexpr UBYTE kScreenKeysRequestByte = 0xE2;
// From this kind on, a message to the screen state object rather than the key manager.
constexpr UBYTE kScreenStateRequestKinds = 0x80;
// Past the manager's last parameter and the object's one, to reach the base's handling too.
constexpr UWORD kScreenKeysMethods = 0x17;
constexpr UWORD kScreenStateMethods = 0x2;
constexpr size_t kLongestScreenKeysPayload = 4;

} // namespace

bool FeedScreenKeys(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cTFTSwitchRotaryManager& keys = *unit.Parts().mScreenKeys;
    cScreenStateNetObject& screenState = *unit.Parts().mScreenState;
    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kScreenKeysTickByte) {
            for (int tick = input.Byte() % 64; tick >= 0; --tick)
                keys.ActionTick();
        } else if (kind == kScreenKeysUIKeyByte) {
            const UBYTE state = input.Byte();
            keys.TFTSwitchChangedFromUI(eTFTSwitchStates(state % 12), (state & 0x80) != 0);
        } else if (kind == kScreenKeysRequestByte) {
            keys.SetTFTState(eTFTSwitchStates(input.Byte()));
        } else if (kind >= kScreenStateRequestKinds) {
            const UWORD method = UWORD(0x1000 + kind % kScreenStateMethods);
            const auto payload = input.Bytes(input.Byte() % kLongestScreenKeysPayload);
            DeliverUIModelMessage(screenState, method, payload.first, payload.second);
        } else {
            const UWORD method = UWORD(0x1000 + kind % kScreenKeysMethods);
            const auto payload = input.Bytes(input.Byte() % kLongestScreenKeysPayload);
            DeliverUIModelMessage(keys, method, payload.first, payload.second);
        }
        QCoreApplication::processEvents();
    }
    // Whatever arrived, the keys show a menu there is.
    return keys.GetTFTState() >= 0 && keys.GetTFTState() <= TFT_STATE_LAST;
}
