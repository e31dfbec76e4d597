// The processing screen's own net objects as the surface and the rack drive them: a MIDI strip
// row's object with the strip's messages and local flags of any count and length, and the direct
// output menu's source point with parameter messages of any value and length, mixed with the
// user's edits.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/KVNetMessage.h"
#include "TouchScreen/Forms/Processing/DirectOutSourcePoint.h"
#include "TouchScreen/Forms/Processing/MIDIStripNetObject.h"

#include <memory>
#include <vector>

namespace {

constexpr UBYTE kLocalToggleByte = 0xF0;
constexpr UBYTE kUserPointByte = 0xF1;
// Counts up to 15 bytes are read; a little more reaches past them.
constexpr size_t kLongestMenuPayload = 20;

// What the row's object must hold after a message on its message parameter.
std::vector<UBYTE> ExpectedMessage(const UBYTE* payload, size_t length)
{
    if (length < 1 || payload[0] == 0 || payload[0] > cMIDIStripNetObject::kMaximumMessageLength ||
        length < size_t(payload[0]) + 1)
        return {};
    return std::vector<UBYTE>(payload + 1, payload + 1 + payload[0]);
}

} // namespace

bool FeedProcessingMenus(cUIModelFuzzUnit&, cFuzzByteReader& input)
{
    std::unique_ptr<cMIDIStripNetObject> row;
    cDirectOutSourcePoint directOut;
    {
        cMessagesPollLocker lock;
        row = std::make_unique<cMIDIStripNetObject>("Switch Mute Midi Strip UI Object", nullptr, nullptr);
    }
    bool settled = true;
    bool isLocal = false;
    while (settled && !input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kLocalToggleByte) {
            isLocal = !isLocal;
            row->MIDIIsLocalChanged(isLocal ? 1 : 0);
            settled = row->GetIsLocal() == isLocal;
            continue;
        }
        if (kind == kUserPointByte) {
            const UBYTE point = input.Byte();
            const UBYTE before = directOut.Get();
            const bool changed = directOut.Replace(point);
            settled = directOut.Get() == point && changed == (point != before);
            continue;
        }
        const auto payload = input.Bytes(input.Byte() % kLongestMenuPayload);
        // The objects' parameters, and now and then one past them.
        const UWORD method = UWORD(0x1000 + (kind >> 1) % 3);
        if (kind & 1) {
            const UBYTE before = directOut.Get();
            cKVNetMessage message{UWORD(payload.second)};
            if (payload.second > 0)
                message.SetDataBufferBytes(payload.first, int(payload.second), 0);
            message.mMethod = method;
            const bool taken = directOut.Receive(message);
            settled = taken == (payload.second >= 1) && directOut.Get() == (taken ? payload.first[0] : before);
            continue;
        }
        const std::vector<UBYTE> before = row->GetMessage();
        const bool wasLocal = row->GetIsLocal();
        DeliverUIModelMessage(*row, method, payload.first, payload.second);
        if (method == cMIDIStripNetObject::kMessageParam)
            settled = row->GetMessage() == ExpectedMessage(payload.first, payload.second);
        else if (method == cMIDIStripNetObject::kIsLocalParam && payload.second >= 1)
            settled = row->GetIsLocal() == (payload.first[0] != 0) && row->GetMessage() == before;
        else
            settled = row->GetIsLocal() == wasLocal && row->GetMessage() == before;
        isLocal = row->GetIsLocal();
    }
    settled = settled && row->GetMessage().size() <= cMIDIStripNetObject::kMaximumMessageLength;
    cMessagesPollLocker lock;
    row.reset();
    return settled;
}
