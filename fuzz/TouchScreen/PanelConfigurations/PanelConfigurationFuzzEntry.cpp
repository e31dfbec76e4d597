#include "fuzz/TouchScreen/PanelConfigurations/PanelConfigurationFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "TouchScreen/Forms/East/SoftRotaryControlPageNetObject.h"
#include "TouchScreen/Forms/South/SouthConfigClient.h"
#include "fuzz/FuzzByteReader.h"

#include <array>
#include <memory>
#include <vector>

namespace {

// A handle no object has: nothing answers it.
constexpr UWORD kSenderHandle = 0xFFF0;
constexpr ULONG kMessagesPerRecord = 100;
constexpr UBYTE kPageFeed = 0;
constexpr UBYTE kSendFeed = 1;
constexpr UBYTE kSouthFeed = 2;

using tPageBytes = std::array<UBYTE, sSoftControlPage::kMessageLength>;

tPageBytes Encode(const sSoftControlPage& page)
{
    cKVNetMessage message(sSoftControlPage::kMessageLength);
    UWORD offset = 0;
    PutSoftControlBlockInMessage(message, offset, page.TopBlock);
    PutSoftControlBlockInMessage(message, offset, page.BottomBlock);
    tPageBytes bytes{};
    for (UWORD i = 0; i < sSoftControlPage::kMessageLength; ++i)
        bytes[i] = message.GetDataBufferUBYTE(i);
    return bytes;
}

// The page the surface meant, as the east panel keeps it, when it can show it.
bool Expected(const UBYTE* payload, size_t length, tPageBytes& page)
{
    if (length < sSoftControlPage::kMessageLength)
        return false;
    for (size_t block = 0; block < 2; ++block) {
        const UBYTE* values = payload + block * sSoftControlBlock::kMessageLength;
        UBYTE* out = page.data() + block * sSoftControlBlock::kMessageLength;
        for (size_t i = 0; i < sSoftControlBlock::kMessageLength; ++i)
            out[i] = values[i];
        for (size_t strip : {2, 5, 7, 9})
            if (out[strip] == CST_UNUSED)
                out[strip] = UBYTE(CST_MAIN);
        if (out[0] > SRBT_SCENES || out[1] > SRBB_FOLLOW_MIX)
            return false;
        for (size_t strip : {2, 5, 7, 9})
            if (out[strip] >= NUMBER_OF_CHANNEL_STRIP_TYPES)
                return false;
    }
    return true;
}

void Deliver(cSoftRotaryControlPageNetObject& object, const UBYTE* payload, size_t length)
{
    cKVNetMessage message{UWORD(length)};
    if (length > 0)
        message.SetDataBufferBytes(payload, int(length), 0);
    message.mConnectionId = 0;
    message.mDestination = object.GetHandle();
    message.mSource = kSenderHandle;
    message.mMethod = cSoftRotaryControlPageNetObject::kPage;
    SyscallSendMessage(message);
    DeliverQueuedUntilSettled(kMessagesPerRecord);
}

using tViews = std::vector<std::unique_ptr<cSouthConfigDataBase>>;

// The views' message, version byte first, and where each view's type byte lies in it.
std::vector<UBYTE> EncodeViews(const tViews& views, std::vector<UWORD>& typePositions)
{
    UWORD length = 1;
    for (const auto& view : views)
        length = UWORD(length + view->CalculateMessageLength());
    cKVNetMessage message(length);
    message.SetLength(length);
    message.SetDataBufferUBYTE(2, 0);
    UWORD position = 1;
    for (const auto& view : views) {
        typePositions.push_back(position);
        view->FillMessage(message, position);
    }
    std::vector<UBYTE> bytes(length);
    for (UWORD i = 0; i < length; ++i)
        bytes[i] = message.GetDataBufferUBYTE(i);
    return position == length ? bytes : std::vector<UBYTE>();
}

bool SouthConfigurationHolds(const UBYTE* payload, size_t length)
{
    const tViews views = ReadSouthConfigMessage(payload, length);
    std::vector<UWORD> typePositions;
    const std::vector<UBYTE> encoded = EncodeViews(views, typePositions);
    if (encoded.empty() || encoded.size() > (length == 0 ? 1 : length))
        return false;
    for (size_t i = 0; i < views.size(); ++i)
        if (payload[typePositions[i]] != UBYTE(views[i]->GetViewType()))
            return false;
    const tViews again = ReadSouthConfigMessage(encoded.data(), encoded.size());
    std::vector<UWORD> unused;
    return again.size() == views.size() && EncodeViews(again, unused) == encoded;
}

} // namespace

cPanelConfigurationFuzzUnit::cPanelConfigurationFuzzUnit()
    : mPageObject(std::make_unique<cSoftRotaryControlPageNetObject>(nullptr, "East Page 1 Un"))
{
    DeliverQueuedUntilSettled(kMessagesPerRecord);
}

cPanelConfigurationFuzzUnit::~cPanelConfigurationFuzzUnit() = default;

bool RunPanelConfigurationFuzzInput(cPanelConfigurationFuzzUnit& unit, const UBYTE* data, size_t size)
{
    cSoftRotaryControlPageNetObject& pageObject = unit.PageObject();
    cFuzzByteReader input(data, size);
    while (!input.AtEnd()) {
        const UBYTE feed = input.Byte();
        const auto payload = input.Bytes(input.Byte());
        if (feed == kPageFeed) {
            const tPageBytes before = Encode(pageObject.GetCurrentPage());
            tPageBytes expected{};
            const bool shown = Expected(payload.first, payload.second, expected);
            Deliver(pageObject, payload.first, payload.second);
            if (Encode(pageObject.GetCurrentPage()) != (shown ? expected : before))
                return false;
        } else if (feed == kSendFeed) {
            // A page the panel made itself goes out as it was given and comes back the same.
            tPageBytes page{};
            if (!Expected(payload.first, payload.second, page))
                continue;
            cKVNetMessage message(sSoftControlPage::kMessageLength);
            message.SetDataBufferBytes(page.data(), int(page.size()), 0);
            sSoftControlPage decoded;
            UWORD offset = 0;
            if (!GetSoftControlBlockFromMessage(message, offset, decoded.TopBlock) ||
                !GetSoftControlBlockFromMessage(message, offset, decoded.BottomBlock))
                return false;
            if (Encode(decoded) != page)
                return false;
            pageObject.SendSoftPage(decoded);
            pageObject.ActionTick();
            if (Encode(pageObject.GetCurrentPage()) != page)
                return false;
        } else if (feed == kSouthFeed) {
            if (!SouthConfigurationHolds(payload.first, payload.second))
                return false;
        }
    }
    return true;
}
