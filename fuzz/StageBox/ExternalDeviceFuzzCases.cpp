#include "fuzz/StageBox/ExternalDeviceFuzzCases.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/ExternalDevices/ExternalDevice.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceManager.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceStatusRecord.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceWorker.h"
#include "fuzz/StageBox/StageBoxFuzzRack.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr ULONG kExternalDeviceFuzzDeliveries = 20000;
constexpr int kExternalDeviceFuzzKinds = 4;
constexpr int kExternalDeviceFuzzNames = 8;
constexpr int kExternalDeviceFuzzReports = 8;

class cExternalDeviceFuzzReader
{
public:
    cExternalDeviceFuzzReader(const UBYTE* data, size_t size)
        : mData(data)
        , mSize(size)
    {
    }

    bool AtEnd() const { return mOffset >= mSize; }
    UBYTE Byte() { return mOffset < mSize ? mData[mOffset++] : 0; }
    UWORD Word()
    {
        const UBYTE high = Byte();
        return UWORD(high << 8 | Byte());
    }
    ULONG Long()
    {
        const UWORD high = Word();
        return ULONG(high) << 16 | Word();
    }
    std::vector<UBYTE> Bytes(size_t length)
    {
        const size_t start = std::min(mOffset, mSize);
        const size_t available = std::min(length, mSize - start);
        mOffset = start + available;
        return std::vector<UBYTE>(mData + start, mData + start + available);
    }

private:
    const UBYTE* mData;
    size_t mSize;
    size_t mOffset = 0;
};

const QString& ExternalDeviceFuzzStoragePath()
{
    static const QTemporaryDir folder;
    static const QString path = folder.path() + "/ExternalDeviceSRAM.dat";
    return path;
}

void Post(const cNetObject& from, const cNetObject& to, UWORD method, const std::vector<UBYTE>& payload)
{
    cKVNetMessage message(UWORD(payload.size()));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = to.GetHandle();
    message.mSource = from.GetHandle();
    message.mMethod = method;
    if (!payload.empty())
        message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
    SyscallSendMessage(message);
}

void Report(cExternalDeviceManager& registry, UBYTE kind, const char* name, DevCategory_t category, UBYTE channel,
            ULONG value)
{
    switch (kind % kExternalDeviceFuzzReports) {
    case 0: registry.DeviceDiscovered(name, category, value & 1, value & 2); return;
    case 1: registry.DeviceConnectionUpdated(name, value & 1, category); return;
    case 2: registry.DeviceGainUpdated(name, category, SBYTE(value), channel); return;
    case 3: registry.DeviceRFLevelUpdated(name, category, SWORD(value), channel); return;
    case 4: registry.ChannelCountUpdated(name, category, UBYTE(value)); return;
    case 5: registry.DeviceStringUpdated(name, category, "Fuzz", UWORD(value)); return;
    case 6: registry.DeviceAudioSourceSet(name, sAudioSource{eAudioSourceType(value >> 16), UWORD(value)}, channel); return;
    default: registry.ClearingAllUnconnectedAndMutedDevices(); return;
    }
}

} // namespace

sExternalDeviceFuzzOutcome RunExternalDeviceFuzzInput(cStageBoxFuzzRack& rack, const UBYTE* data, size_t size)
{
    static const char* const kNames[kExternalDeviceFuzzNames] = {"1A2B3C4D", "1A2B3C4E", "00000000", "FFFFFFFF",
                                                                "ABCDEF01", "abcdef01", "12345678", "87654321"};
    sExternalDeviceFuzzOutcome outcome;
    cNonVolatileStorageManager storage(ExternalDeviceFuzzStoragePath(), 0x4000, true, true);
    cExternalDeviceManager registry(storage);
    cExternalDeviceWorker worker(registry);
    worker.ConnectRequests();
    // The worker runs on the fuzzing thread, which must not wait for a receiver network that
    // switching the integration on would start: the registry alone serves the requests.
    QObject::disconnect(&registry, &cExternalDeviceManager::SetShureSystemActive, &worker, nullptr);
    const auto settle = [&rack] {
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::processEvents();
            rack.System().DeliverAll(kExternalDeviceFuzzDeliveries);
        }
    };
    settle();

    cExternalDeviceFuzzReader reader(data, size);
    while (!reader.AtEnd()) {
        switch (reader.Byte() % kExternalDeviceFuzzKinds) {
        case 0: {
            const UWORD method = reader.Word();
            Post(rack.Remote(), registry, method, reader.Bytes(reader.Byte()));
            ++outcome.mMessagesPosted;
            break;
        }
        case 1: {
            const cExternalDevice& device = *registry.GetDevice(reader.Byte() % kNumberOfExternalDevices);
            const UWORD method = UWORD(0x1000 + reader.Byte() % cExternalDevice::kNumberOfParameters);
            Post(rack.Remote(), device, method, reader.Bytes(reader.Byte()));
            ++outcome.mMessagesPosted;
            break;
        }
        case 2: {
            const UBYTE kind = reader.Byte();
            const char* name = kNames[reader.Byte() % kExternalDeviceFuzzNames];
            const auto category = DevCategory_t(reader.Byte() % 8);
            const UBYTE channel = reader.Byte();
            Report(registry, kind, name, category, channel, reader.Long());
            break;
        }
        default: rack.System().Tick(reader.Byte() % 8 + 1); break;
        }
        settle();
    }

    rack.Remote().ClearReceived();
    Post(rack.Remote(), registry, M_ALL_GET_CURRENT_STORE, {});
    settle();
    const std::vector<cKVNetMessage> replies = rack.Remote().ReceivedWithMethod(M_REPLY_OK);
    sExternalDeviceStatus status;
    outcome.mStatusReadable = replies.size() == 1 &&
                              UnpackExternalDeviceStatus(replies[0].GetDataBufferPointer(), replies[0].GetLength(),
                                                         status) == eStatusRecordResult::Accepted;
    rack.Remote().ClearReceived();
    return outcome;
}
