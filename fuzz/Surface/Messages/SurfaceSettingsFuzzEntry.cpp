#include "fuzz/Surface/Messages/SurfaceSettingsFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "Surface/Core/CustomMeteringManager.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/QuickNameManager.h"
#include "Surface/Core/SouthConfigManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <QDir>

#include <algorithm>
#include <memory>

namespace {

constexpr ULONG kSettingsDeliveries = 10000;

const QTemporaryDir& Folder()
{
    // Removed at exit, so neither a fuzzing run nor a replay leaves it behind.
    static const QTemporaryDir folder;
    return folder;
}

void WriteFile(const QString& path, const UBYTE* data, size_t size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
}

int Send(const cNetObject& object, UWORD method, const UBYTE* data, size_t size)
{
    cKVNetMessage message{UWORD(size)};
    if (size != 0)
        message.SetDataBufferBytes(data, int(size), 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    SyscallSendMessage(message);
    DeliverQueuedUntilSettled(kSettingsDeliveries);
    return 1;
}

} // namespace

int RunSurfaceSettingsFuzzInput(const UBYTE* data, size_t size)
{
    if (size == 0)
        return 0;
    const UBYTE kind = data[0];
    const UBYTE* content = data + 1;
    // A message holds at most this much.
    const size_t length = std::min(size - 1, size_t(0xFFFF));
    const QString folder = Folder().path();
    DeliverQueuedUntilSettled(kSettingsDeliveries);
    switch (kind % 4) {
    case 0: {
        QDir().mkpath(folder + "/Preferences");
        WriteFile(folder + "/Preferences/Preferences.dat", content, length);
        cPreferencesManager preferences(folder + "/Preferences");
        return Send(preferences, UWORD(PARAMETER_BASE + kind % 0x15), content, length);
    }
    case 1: {
        QDir().mkpath(folder + "/QuickName");
        WriteFile(folder + "/QuickName/ChannelQuickName.dat", content, length);
        cQuickNameManager names(folder + "/QuickName");
        return Send(names, kind & 0x10 ? cQuickNameManager::kSetNameCommand : UWORD(PARAMETER_BASE + kind % 15),
                    content, length);
    }
    case 2: {
        QDir().mkpath(folder + "/CustomMetering");
        WriteFile(folder + QStringLiteral("/CustomMetering/Custom%1.dat").arg(kind / 4 % 4 + 1), content, length);
        cCustomMeteringManager meters(folder + "/CustomMetering");
        return Send(meters, kind & 0x40 ? UWORD(0x100 + kind / 4 % 4) : UWORD(PARAMETER_BASE + kind / 4 % 4), content,
                    length);
    }
    default: {
        const auto screen = kind & 4 ? cSouthConfigManager::SOUTH_SETTINGS_SCREEN : cSouthConfigManager::SOUTH_PROCESSING_SCREEN;
        WriteFile(folder + (kind & 4 ? "/SouthSettingsScreen.dat" : "/SouthProcessingScreen.dat"), content, length);
        cSouthConfigManager south(kind & 4 ? cSouthConfigManager::kSettingsName : cSouthConfigManager::kProcessingName,
                                  screen, folder);
        return Send(south, kind & 8 ? UWORD(M_ALL_SET_CURRENT_STORE) : UWORD(PARAMETER_BASE), content, length);
    }
    }
}
