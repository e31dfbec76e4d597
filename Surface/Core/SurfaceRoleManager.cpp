#include "Surface/Core/SurfaceRoleManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/SceneNumbers.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"

#include <cstdio>

cSurfaceRoleManager::cSurfaceRoleManager(cNonVolatileStorageManager& storage, cSurfaceRoleListener* listener)
    : cNetObject(kObjectName, 2, false, false)
    , mListener(listener)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredRole = storage.AllocateBBSRAM(sizeof(UBYTE));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (mStartSentinel == nullptr || mStoredRole == nullptr || mEndSentinel == nullptr) {
        mStoredRole = &mUnstoredRole;
    } else if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinel, mEndSentinel, kEndSentinel, kObjectName) ||
               *mStoredRole > kNumberOfRoles) {
        *mStoredRole = 0;
        *mStartSentinel = kStartSentinel;
        *mEndSentinel = kEndSentinel;
    }
    for (UBYTE role = 1; role <= kNumberOfRoles; ++role) {
        char name[48];
        std::snprintf(name, sizeof(name), "Surface Role Scene Safe Manager %d", int(role));
        mSafeManagers[role - 1] = std::make_unique<cSurfaceSceneSafeManager>(name, storage);
    }
}

cSurfaceRoleManager::~cSurfaceRoleManager()
{
    for (auto manager = mSafeManagers.rbegin(); manager != mSafeManagers.rend(); ++manager)
        manager->reset();
    Unregister();
}

void cSurfaceRoleManager::Init(const char* rackPrefix)
{
    mRackPath = std::string(rackPrefix != nullptr ? rackPrefix : "") + kRackRoleManager;
    mLinked = true;
    // The current role's profile is the rack's; the role itself is chosen here and on the screens.
    FollowLinkedSources(kProfileParameter);
    CreateLink(GetCurrentRoleID());
}

void cSurfaceRoleManager::ChangeLink(UBYTE role, bool remove)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (!mLinked || builder == nullptr)
        return;
    sParameterLinkingCommand command;
    command.mSourceParam = UWORD(PARAMETER_BASE + role);
    command.mDestParam = kProfileParameter;
    command.mSync = 1;
    command.mRemove = remove ? 1 : 0;
    command.SetSourcePath(mRackPath.c_str());
    command.SetDestinationPath(GetName());
    builder->AddLinkCommandToList(command, false);
}

void cSurfaceRoleManager::SetCurrentRoleID(UBYTE role)
{
    // A role past the five would link a profile parameter the rack role manager does not have
    // and pick no safe manager: it is refused here, on 0x1000 and in a stored record alike.
    if (role > kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid Role %d", int(role));
        return;
    }
    const UBYTE previous = GetCurrentRoleID();
    if (role == previous)
        return;
    BreakLink(previous);
    *mStoredRole = role;
    CreateLink(role);
    if (mListener != nullptr)
        mListener->RoleChanged(role);
}

void cSurfaceRoleManager::ForceNoRole()
{
    if (GetCurrentRoleID() == 0)
        return;
    SetCurrentRoleID(0);
    InformRole();
}

void cSurfaceRoleManager::InformRole()
{
    PrepareOwnParameterMessage(kRoleParameter, 1);
    mMessage.SetDataBufferUBYTE(GetCurrentRoleID(), 0);
    InformOtherObjects(mMessage);
}

void cSurfaceRoleManager::SendRoleIDMessage()
{
    InformRole();
}

bool cSurfaceRoleManager::IsSceneAllowed(UWORD scene) const
{
    if (!IsUserScene(scene))
        return true;
    return scene >= mCurrentProfile.GetStartScene() && scene <= mCurrentProfile.GetEndScene();
}

cSurfaceSceneSafeManager* cSurfaceRoleManager::GetRoleSceneSafeManager(UBYTE role) const
{
    return role >= 1 && role <= kNumberOfRoles ? mSafeManagers[role - 1].get() : nullptr;
}

void cSurfaceRoleManager::SetStatus(const cKVNetMessage& message)
{
    if (message.GetLength() < 2) {
        DebugErrTrace(TRACE_HERE, "%s - status record of %d bytes, not 2", GetName(), int(message.GetLength()));
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != kRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Bad version number in cSurfaceRoleManager message, Version = %d", int(version));
        return;
    }
    const UBYTE role = message.GetDataBufferUBYTE(1);
    if (role == GetCurrentRoleID())
        return;
    if (role > kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid Role %d", int(role));
        return;
    }
    SetCurrentRoleID(role);
    InformRole();
}

// A profile of another version or cut short is refused whole: read as the default it would
// open every scene to a role that the rack restricts.
bool cSurfaceRoleManager::ReceiveProfile(const cKVNetMessage& message)
{
    cRoleProfile profile;
    if (!profile.UnpackKVNetMessage(message, 0))
        return false;
    if (profile != mCurrentProfile) {
        mCurrentProfile = profile;
        if (mListener != nullptr)
            mListener->CurrentRoleProfileChanged();
    }
    return true;
}

void cSurfaceRoleManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        mMessage.SetLength(2);
        mMessage.SetDataBufferUBYTE(kRecordVersion, 0);
        mMessage.SetDataBufferUBYTE(GetCurrentRoleID(), 1);
        ReplyOK(message);
        return;
    case kRoleParameter:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        if (message.GetDataBufferUBYTE(0) > kNumberOfRoles) {
            DebugErrTrace(TRACE_HERE, "Invalid Role %d", int(message.GetDataBufferUBYTE(0)));
            return;
        }
        SetCurrentRoleID(message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    case kProfileParameter:
        if (ReceiveProfile(message))
            InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cSurfaceRoleManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kRoleParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(GetCurrentRoleID(), 0);
    SyscallSendMessage(mMessage);
}
