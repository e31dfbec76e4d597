#include "fuzz/StageBox/RackSceneSafesFuzzCases.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Scenes/EmbeddedPatchRecall.h"
#include "StageBox/Core/Scenes/RoleManager.h"
#include "StageBox/Core/Scenes/SceneSafeManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <algorithm>

namespace {

constexpr qint64 kRackSceneSafesFuzzStorageSize = 0x200000;
constexpr ULONG kRackSceneSafesFuzzDeliveriesPerRecord = 20000;

} // namespace

cRackSceneSafesFuzzCases::cRackSceneSafesFuzzCases(cKVNetTestSystem& system)
    : mSystem(system)
{
    if (gRKIdentification == nullptr) {
        mOwnIdentity = std::make_unique<cRKIdentification>();
        gRKIdentification = mOwnIdentity.get();
    }
    mFile = std::make_unique<cTemporaryStorageFile>();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFile->Path(), kRackSceneSafesFuzzStorageSize, false, true);
    mRemote = std::make_unique<cRecordingNetObject>("Scene Safes Fuzz Remote", 4);
    mSafes = std::make_unique<cSceneSafeManager>("Scene safe manager", *mStorage);
    mRoles = std::make_unique<cRoleManager>(*mStorage);
    mEmbedded = std::make_unique<cEmbeddedPatchRecall>();
    mEmbedded->SetUnitSource([] { return QList<sUnit>(); });
    mSystem.DeliverAll();
}

cRackSceneSafesFuzzCases::~cRackSceneSafesFuzzCases()
{
    mEmbedded.reset();
    mRoles.reset();
    mSafes.reset();
    mRemote.reset();
    mSystem.DeliverAll();
    mStorage.reset();
    if (mOwnIdentity) {
        gRKIdentification = nullptr;
        mOwnIdentity.reset();
    }
}

void cRackSceneSafesFuzzCases::ForgetReceived()
{
    mRemote->ClearReceived();
}

sRackSceneSafesFuzzOutcome RunRackSceneSafesFuzzInput(cRackSceneSafesFuzzCases& cases, const UBYTE* data, size_t size)
{
    sRackSceneSafesFuzzOutcome outcome;
    size_t offset = 0;
    auto byte = [&]() -> UBYTE { return offset < size ? data[offset++] : 0; };
    auto word = [&]() -> UWORD {
        const UBYTE high = byte();
        return UWORD(high << 8 | byte());
    };
    while (offset < size) {
        const UBYTE kind = UBYTE(byte() % 4);
        const cNetObject* target = nullptr;
        switch (kind) {
        case 0:
            target = &cases.Safes();
            break;
        case 1:
            target = cases.Roles().GetRoleSceneSafeManager(UBYTE(byte() % cRoleManager::kNumberOfRoles));
            break;
        case 2:
            target = &cases.Roles();
            break;
        default:
            target = gRegistryRouter->FindObjectByName("Embedded Scene Recall");
            break;
        }
        const UWORD method = word();
        const UWORD length = word();
        const size_t available = std::min<size_t>(length, size - std::min(offset, size));
        cKVNetMessage message(static_cast<UWORD>(available));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target != nullptr ? target->GetHandle() : INVALID_HANDLE;
        message.mSource = cases.Remote().GetHandle();
        message.mMethod = method;
        if (available != 0)
            message.SetDataBufferBytes(data + offset, int(available), 0);
        offset += available;
        SyscallSendMessage(message);
        ++outcome.mMessagesPosted;
        cases.System().DeliverAll(kRackSceneSafesFuzzDeliveriesPerRecord);
        cases.System().Tick(1);
        if (SyscallGetNumberOfMessagesInBuffer() != 0) {
            gRegistryRouter->DiscardQueuedMessages();
            outcome.mQueueDrained = false;
        }
        const cRoleManager::sRoleProfile* role0 = cases.Roles().GetRoleProfile(0);
        if (role0 == nullptr || role0->mStartScene != 0 || role0->mEndScene != cRoleManager::kLastScene)
            outcome.mRole0Unrestricted = false;
        cases.ForgetReceived();
    }
    return outcome;
}
