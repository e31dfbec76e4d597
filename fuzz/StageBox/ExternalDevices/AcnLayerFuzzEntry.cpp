#include "fuzz/StageBox/ExternalDevices/AcnLayerFuzzEntry.h"

#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"
#include "StageBox/Core/ExternalDevices/ReceiverDatagramHandler.h"
#include "StageBox/Core/ExternalDevices/ReceiverManager.h"
#include "StageBox/Core/ExternalDevices/ReceiverTransport.h"

#include <algorithm>

namespace {

// Accepts every request and remembers nothing: the fuzzed side is what comes in.
class cSilentTransport : public cReceiverTransport
{
public:
    void LockProtocol() override {}
    void UnlockProtocol() override {}
    bool JoinSession(const CCid&) override { return true; }
    bool HasSession() const override { return true; }
    void QueueSubscribe(const CCid&, ULONG) override {}
    void QueueGet(const CCid&, ULONG) override {}
    void Flush(const CCid&) override {}
    void SetProperty(const CCid&, ULONG, UBYTE) override {}
    bool IsComponentPresent(const CCid& device) const override { return device.Bytes()[15] % 4 != 0; }
};

} // namespace

sAcnLayerFuzzOutcome RunAcnLayerFuzzInput(const UBYTE* data, std::size_t size)
{
    cSilentTransport transport;
    cReceiverManager receivers(nullptr, transport);
    cReceiverDatagramHandler handler(receivers);
    sAcnLayerFuzzOutcome outcome;
    std::size_t offset = 0;
    while (size - offset >= 2) {
        const std::size_t length = std::min<std::size_t>((data[offset] << 8) | data[offset + 1], size - offset - 2);
        offset += 2;
        ParseAcnDatagram(data + offset, length, handler);
        receivers.ReconnectDevices();
        offset += length;
        ++outcome.mDatagrams;
    }
    outcome.mDevices = receivers.NumberOfDevices();
    return outcome;
}
