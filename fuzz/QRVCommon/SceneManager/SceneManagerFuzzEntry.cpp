#include "fuzz/QRVCommon/SceneManager/SceneManagerFuzzEntry.h"

#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "tests/QRVCommon/TestSceneSide.h"

#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

constexpr ULONG kSceneManagerFuzzDeliveries = 100000;

void SceneManagerFuzzDeliver()
{
    DeliverQueuedUntilSettled(kSceneManagerFuzzDeliveries);
}

} // namespace

sSceneManagerFuzzOutcome RunSceneManagerFuzzInput(const UBYTE* data, size_t size)
{
    sSceneManagerFuzzOutcome outcome;
    QTemporaryDir root;
    cSceneFolders::SetRoots(root.path(), QString());
    cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_SURFACE);
    {
        cStoredObject objectA("Scene Fuzz A", {0xA1, 0xA2, 0xA3});
        cStoredObject objectB("Scene Fuzz B", {0xB1});
        const std::unique_ptr<cTestSceneManager> manager(
            new cTestSceneManager(storage, {"Scene Fuzz A", "Scene Fuzz B"}, "Scene Fuzz Manager"));
        SceneManagerFuzzDeliver();

        size_t offset = 0;
        while (offset + 3 <= size) {
            const UBYTE selector = data[offset];
            const UWORD method = selector < 0x80 ? UWORD(0x100 + selector % 0x20)
                                                 : UWORD(0x1000 + selector % cSceneManager::kNumberOfParameters);
            const size_t wanted = size_t(data[offset + 1] << 8 | data[offset + 2]);
            offset += 3;
            const size_t length = std::min(wanted, size - offset);
            cKVNetMessage message{UWORD(length)};
            if (length != 0)
                message.SetDataBufferBytes(data + offset, int(length), 0);
            offset += length;
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = manager->GetHandle();
            message.mSource = objectB.GetHandle();
            message.mMethod = method;
            SyscallSendMessage(message);
            SceneManagerFuzzDeliver();
            ++outcome.mMessages;
        }
        outcome.mSettled = manager->IsIdle() && manager->GetActionQueueLength() == 0 &&
                           manager->GetRecallQueueLength() == 0;
    }
    SceneManagerFuzzDeliver();
    cSceneFolders::SetRoots(QString(), QString());
    return outcome;
}
