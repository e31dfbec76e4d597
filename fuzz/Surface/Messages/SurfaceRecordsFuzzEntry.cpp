#include "fuzz/Surface/Messages/SurfaceRecordsFuzzEntry.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/USBManager.h"
#include "Surface/Core/Audio/SurfaceChannelMapper.h"
#include "Surface/Core/Audio/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"
#include "Surface/Core/Audio/SurfaceOutputPolarity.h"
#include "Surface/Core/Services/LEDBrightness.h"
#include "Surface/Core/Services/SurfaceUSBAudioDriver.h"
#include "Surface/Core/Services/USBAudioSurfaceNetObject.h"
#include "Surface/Core/SurfaceRoleManager.h"

#include <QTemporaryDir>

#include <algorithm>
#include <array>

namespace {

constexpr ULONG kRecordDeliveries = 100000;

// The objects below live for the process; their folder is removed at its exit.
const QTemporaryDir& RecordFolder()
{
    static const QTemporaryDir folder;
    return folder;
}

struct sRecordObjects
{
    sRecordObjects()
        : mStorage(mFolder.filePath("Surface.nvs"), 0x10000, false, true)
        , mRouter(mUSB, mStorage, nullptr, std::array<cQSnakeStatusManager*, 2>{})
        , mBrightness(mUSB, mStorage)
        , mAESRate(mUSB, mStorage)
        , mRole(mStorage)
        , mUSBAudio(mUSB, mFolder.filePath("USBAudioPlaybackMode.dat"))
    {
    }

    const QTemporaryDir& mFolder = RecordFolder();
    cUSBManager mUSB{"/dev/kv_dig_audio"};
    cNonVolatileStorageManager mStorage;
    cSurfaceChannelMapperUSBDriver mRouter;
    cLEDBrightnessUSBDriver mBrightness;
    cSurfaceAESSampleRateSelectorDriver mAESRate;
    cSurfaceRoleManager mRole;
    cSurfaceUSBAudioDriver mUSBAudio;
};

sRecordObjects& RecordObjects()
{
    static sRecordObjects* objects = [] {
        auto* made = new sRecordObjects;
        DeliverQueuedUntilSettled(kRecordDeliveries);
        return made;
    }();
    return *objects;
}

const cNetObject& Target(sRecordObjects& objects, UBYTE kind)
{
    switch (kind) {
    case 0:
        return objects.mRouter.GetChannelMapper().GetOutputPolarity();
    case 1:
        return objects.mBrightness.GetNetObject();
    case 2:
        return objects.mAESRate.GetSelector();
    case 3:
        return objects.mRole;
    default:
        return objects.mUSBAudio.GetNetObject();
    }
}

void HandDeviceReply(cSurfaceUSBAudioDriver& driver, UBYTE kind, const UBYTE* reply, int length)
{
    // As the exchange would, the pending command goes out before its reply is read.
    driver.CommandSent();
    switch (kind % 3) {
    case 0:
        driver.USBAudioFSM(reply, length);
        return;
    case 1:
        driver.RecFileNameReceived(reply, length);
        return;
    default:
        driver.PlaybackFileNameReceived(reply, length);
        return;
    }
}

} // namespace

int RunSurfaceRecordsFuzzInput(const UBYTE* data, size_t size)
{
    sRecordObjects& objects = RecordObjects();
    int pieces = 0;
    size_t offset = 0;
    while (offset + 3 <= size) {
        const UBYTE target = data[offset];
        const UBYTE method = data[offset + 1];
        const size_t length = std::min(size_t(data[offset + 2]), size - offset - 3);
        offset += 3;
        const UBYTE* payload = data + offset;
        offset += length;
        ++pieces;
        const UBYTE kind = UBYTE(target % 6);
        if (kind == 5) {
            HandDeviceReply(objects.mUSBAudio, method, payload, int(length));
            DeliverQueuedUntilSettled(kRecordDeliveries);
            continue;
        }
        cKVNetMessage message{UWORD(length)};
        if (length != 0)
            message.SetDataBufferBytes(payload, int(length), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = Target(objects, kind).GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = method < 0x20 ? UWORD(method) : UWORD(0x1000 + method - 0x20);
        SyscallSendMessage(message);
        DeliverQueuedUntilSettled(kRecordDeliveries);
    }
    return pieces;
}
