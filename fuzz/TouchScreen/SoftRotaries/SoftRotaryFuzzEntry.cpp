#include "fuzz/TouchScreen/SoftRotaries/SoftRotaryFuzzEntry.h"

#include "KVNet/Core/QueuedDelivery.h"
#include "fuzz/FuzzByteReader.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "TouchScreen/Core/Common/TFTSoftRotaryManager.h"

#include <array>

namespace {

// A handle no object has: nothing answers it.
constexpr UWORD kSenderHandle = 0xFFF0;
constexpr ULONG kMessagesPerRecord = 1000;
constexpr UBYTE kColourKind = 0xF0;
constexpr UBYTE kPageKind = 0xF1;
constexpr size_t kLongestPayload = 8;

void Deliver()
{
    DeliverQueuedUntilSettled(kMessagesPerRecord);
}

void Send(cTFTSoftRotaryManager& manager, UWORD method, const UBYTE* payload, size_t length)
{
    cKVNetMessage message{UWORD(length)};
    if (length > 0)
        message.SetDataBufferBytes(payload, int(length), 0);
    message.mConnectionId = 0;
    message.mDestination = manager.GetHandle();
    message.mSource = kSenderHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
    Deliver();
}

} // namespace

cSoftRotaryFuzzUnit::cSoftRotaryFuzzUnit()
    : mManager(std::make_unique<cTFTSoftRotaryManager>(TOUCH_SCREEN_UNIFIED))
{
    Deliver();
}

cSoftRotaryFuzzUnit::~cSoftRotaryFuzzUnit() = default;

bool RunSoftRotaryFuzzInput(cSoftRotaryFuzzUnit& unit, const UBYTE* data, size_t size)
{
    cTFTSoftRotaryManager& manager = unit.Manager();
    cFuzzByteReader input(data, size);
    UBYTE page = manager.GetCurrentPage();
    std::array<std::array<UBYTE, cTFTSoftRotaryManager::kRotariesPerRow>, 2> colours{};
    for (int row = 0; row < 2; ++row)
        for (UBYTE i = 0; i < cTFTSoftRotaryManager::kRotariesPerRow; ++i)
            colours[row][i] = UBYTE(manager.GetRotaryLEDColour(row == 0, i));

    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kColourKind) {
            const UBYTE target = input.Byte();
            const bool upper = (target & 0x80) != 0;
            const UBYTE index = UBYTE(target & 0x03);
            const UBYTE colour = input.Byte();
            manager.SetRotaryLEDColour(upper, index, eRGBLEDColours(colour));
            if (index < cTFTSoftRotaryManager::kRotariesPerRow)
                colours[upper ? 0 : 1][index] = colour;
            Deliver();
        } else if (kind == kPageKind) {
            page = input.Byte();
            manager.SetCurrentPage(page);
            Deliver();
        } else if (kind > kPageKind) {
            const bool upper = (kind & 0x01) != 0;
            if ((kind & 0x02) != 0)
                manager.TurnOffPeakLED(upper);
            else
                manager.TurnOffInSwitchLED(upper);
            Deliver();
        } else {
            const UWORD method = UWORD(PARAMETER_BASE + input.Byte() % 0x28);
            const auto payload = input.Bytes(input.Byte() % kLongestPayload);
            if (method == cTFTSoftRotaryManager::kPage && payload.second > 0)
                page = payload.first[0];
            Send(manager, method, payload.first, payload.second);
        }
    }
    if (manager.GetCurrentPage() != page)
        return false;
    for (int row = 0; row < 2; ++row)
        for (UBYTE i = 0; i < cTFTSoftRotaryManager::kRotariesPerRow; ++i)
            if (UBYTE(manager.GetRotaryLEDColour(row == 0, i)) != colours[row][i])
                return false;
    return true;
}
