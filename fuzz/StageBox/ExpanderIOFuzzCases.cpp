#include "fuzz/StageBox/ExpanderIOFuzzCases.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Expanders/LinxaDigitalInput.h"
#include "QRVCommon/Expanders/LinxaDigitalOutput.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/Preamps/AnalogueInput.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "QRVCommon/Expanders/QSnakePortMapping.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeAnalogueInputDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalInputDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalOutputDriver.h"
#include "fuzz/StageBox/StageBoxFuzzRack.h"
#include "tests/support/TemporaryStorageFile.h"

#include <algorithm>
#include <vector>

namespace {

constexpr ULONG kExpanderIOFuzzDeliveries = 20000;
constexpr UWORD kExpanderIOFuzzChannels = 64;
constexpr UWORD kExpanderIOFuzzApplyCommand = 0x100;

class cExpanderIOFuzzReader
{
public:
    cExpanderIOFuzzReader(const UBYTE* data, size_t size)
        : mData(data)
        , mSize(size)
    {
    }
    bool AtEnd() const { return mOffset >= mSize; }
    UBYTE Byte() { return mOffset < mSize ? mData[mOffset++] : 0; }
    std::vector<UBYTE> Bytes(size_t length)
    {
        const size_t available = std::min(length, mSize - std::min(mOffset, mSize));
        std::vector<UBYTE> bytes(mData + mOffset, mData + mOffset + available);
        mOffset += available;
        return bytes;
    }

private:
    const UBYTE* mData;
    size_t mSize;
    size_t mOffset = 0;
};

UWORD ExpanderIOFuzzMethod(UBYTE byte)
{
    if (byte < 0x20)
        return UWORD(0x1000 + byte);
    if (byte < 0x40)
        return kExpanderIOFuzzApplyCommand;
    return UWORD(byte & 0x1F);
}

void PostToExpanderIO(cStageBoxFuzzRack& rack, const cNetObject& object, UWORD method,
                      const std::vector<UBYTE>& payload)
{
    cKVNetMessage message(UWORD(payload.size()));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = rack.Remote().GetHandle();
    message.mMethod = method;
    if (!payload.empty())
        message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
    SyscallSendMessage(message);
    rack.System().DeliverAll(kExpanderIOFuzzDeliveries);
    if (SyscallGetNumberOfMessagesInBuffer() != 0)
        gRegistryRouter->DiscardQueuedMessages();
    rack.Remote().ClearReceived();
}

bool PairsMatchLink(const cStageBoxQSnakeDigitalInputDriver& inputs, const cStageBoxQSnakeDigitalOutputDriver& outputs,
                    const cQSnakeDriver& link)
{
    for (UWORD pair = 0; pair < inputs.GetNumberOfPairs(); ++pair) {
        const UBYTE linkPair = QSnakePortMapping::LinkPair(pair, false);
        if (inputs.GetLinxaDigitalInput(pair)->GetSRCBypass() != link.GetSRCBypass(linkPair))
            return false;
    }
    for (UWORD pair = 0; pair < outputs.GetNumberOfPairs(); ++pair) {
        const SLONG rate = outputs.GetLinxaDigitalOutput(pair)->GetSampleRate();
        const UBYTE linkPair = QSnakePortMapping::LinkPair(pair, false);
        if (rate < 0 || rate > kHighestDigitalOutputSampleRate || rate != link.GetSampleRate(linkPair))
            return false;
    }
    return true;
}

// One storage on a file of its own for every input: the objects find their blocks again in the
// next input, so what one input stored is where the next one starts.
cNonVolatileStorageManager& ExpanderIOFuzzStorage()
{
    static cTemporaryStorageFile file;
    static cNonVolatileStorageManager storage(file.Path(), 0x4000, false, true);
    return storage;
}

} // namespace

sExpanderIOFuzzOutcome RunExpanderIOFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size)
{
    sExpanderIOFuzzOutcome outcome;
    cNonVolatileStorageManager& storage = ExpanderIOFuzzStorage();
    UBYTE* const firstBlock = storage.GetNextFreeAddress();
    {
        cUSBManager usb("/dev/fuzz-expander-io");
        cQSnakeDriver link(usb, "Fuzz QSnake I/O NetObject", storage, 0x0102030405, 33, false, false);
        cQSnakeDeviceManager manager(link, false, 0, nullptr, false);
        link.SetDeviceManager(&manager);
        cStageBoxQSnakeAnalogueInputDriver preamps(link, storage, nullptr, "Fuzz QSnake Analogue Input, Number %02d",
                                                   kExpanderIOFuzzChannels, false, 0);
        cStageBoxQSnakeDigitalInputDriver inputs(link, storage, "Fuzz QSnake Digital Input, Number %02d",
                                                 kExpanderIOFuzzChannels, false);
        cStageBoxQSnakeDigitalOutputDriver outputs(link, storage, "Fuzz QSnake Digital Output, Number %02d",
                                                   kExpanderIOFuzzChannels, false);
        rack.System().DeliverAll(kExpanderIOFuzzDeliveries);

        cExpanderIOFuzzReader reader(data, size);
        while (!reader.AtEnd()) {
            const UBYTE kind = reader.Byte() % 4;
            if (kind == 3) {
                const std::vector<UBYTE> reply = reader.Bytes(reader.Byte());
                const UBYTE header[4] = {0, 0, 0, UBYTE(reply.size())};
                manager.ProcessQSnakeReturnBytes(header, 4);
                manager.SetupUSBMessageIfRequired(false);
                std::vector<UBYTE> bytes(4, 0);
                bytes.insert(bytes.end(), reply.begin(), reply.end());
                manager.ProcessQSnakeReturnBytes(bytes.data(), UBYTE(std::min<size_t>(bytes.size(), 255)));
                preamps.QSnakeDeviceStatusChanged();
                rack.System().Tick();
                ++outcome.mDeviceReplies;
            } else {
                const UBYTE number = reader.Byte();
                const UWORD method = ExpanderIOFuzzMethod(reader.Byte());
                const std::vector<UBYTE> payload = reader.Bytes(reader.Byte());
                const cNetObject* target = nullptr;
                if (kind == 0)
                    target = inputs.GetLinxaDigitalInput(UWORD(number % inputs.GetNumberOfPairs()));
                else if (kind == 1)
                    target = outputs.GetLinxaDigitalOutput(UWORD(number % outputs.GetNumberOfPairs()));
                else
                    target = preamps.GetAnalogueInput(UWORD(number % preamps.GetNumberOfInputs()));
                PostToExpanderIO(rack, *target, method, payload);
                ++outcome.mMessagesPosted;
            }
            outcome.mPairsMatchLink = outcome.mPairsMatchLink && PairsMatchLink(inputs, outputs, link);
        }
        rack.System().DeliverAll(kExpanderIOFuzzDeliveries);
    }
    storage.SetNextFreeAddress(firstBlock);
    return outcome;
}
