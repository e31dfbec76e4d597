#include "Surface/Core/SurfaceUserIdentification.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "Surface/Core/Surface.h"

cSurfaceUserIdentification::cSurfaceUserIdentification(cSurface* surface, cNonVolatileStorageManager* storage,
                                                       const char* profileSourcePath)
    : cUserIdentification(kObjectName, profileSourcePath)
    , mSurface(surface)
{
    if (mSurface != nullptr)
        mSurface->SetSurfaceLock(true);
    if (storage != nullptr) {
        mStoredStartSentinel = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        mStoredUser = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        mStoredEndSentinel = reinterpret_cast<UWORD*>(storage->AllocateBBSRAM(sizeof(UWORD)));
        if (mStoredStartSentinel == nullptr || mStoredUser == nullptr || mStoredEndSentinel == nullptr) {
            mStoredStartSentinel = mStoredUser = mStoredEndSentinel = nullptr;
        } else if (!storage->AreSentinelsCorrect(mStoredStartSentinel, kStartSentinel, mStoredEndSentinel, kEndSentinel,
                                                 kObjectName)) {
            *mStoredStartSentinel = kStartSentinel;
            *mStoredEndSentinel = kEndSentinel;
        }
    }
    // Every start begins from user 0, whatever was saved before.
    SaveUserID(0);

    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder != nullptr) {
        sParameterLinkingCommand command;
        command.mSourceParam = 0x1000;
        command.mDestParam = kSceneRecallParameter;
        command.SetSourcePath(kSceneManagerName);
        command.SetDestinationPath(GetName());
        builder->AddLinkCommandToList(command, true);
    }
}

cSurfaceUserIdentification::~cSurfaceUserIdentification() = default;

UWORD cSurfaceUserIdentification::LoadSavedUserID()
{
    return mStoredUser != nullptr ? *mStoredUser : mSavedUser;
}

void cSurfaceUserIdentification::SaveUserID(UWORD user)
{
    mSavedUser = user;
    if (mStoredUser != nullptr)
        *mStoredUser = user;
}

void cSurfaceUserIdentification::SendSceneRecallMessage(UWORD scene)
{
    PrepareOwnParameterMessage(kSceneRecallParameter, 3);
    mMessage.SetDataBufferUWORD(scene, 0);
    mMessage.SetDataBufferUBYTE(0, 2);
    InformOtherObjects(mMessage);
}

void cSurfaceUserIdentification::UserIDChanged(UWORD user, bool sameUser)
{
    const cUserProfile& profile = GetProfile(user);
    if (!sameUser && profile.GetStartScene() != cUserProfile::kNoStartScene)
        SendSceneRecallMessage(profile.GetStartScene());
    DebugHistoryTrace(TRACE_HERE, "%s logged in", profile.GetName());
    if (mSurface != nullptr)
        mSurface->UserChanged();
}

void cSurfaceUserIdentification::UserValidityChanged(bool valid)
{
    if (mSurface != nullptr)
        mSurface->SetSurfaceLock(!valid);
}
