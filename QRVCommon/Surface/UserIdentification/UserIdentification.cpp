#include "QRVCommon/Surface/UserIdentification/UserIdentification.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Encryption.h"

#include <cstdio>

cUserIdentification::cUserIdentification(const char* name, const char* profileSourcePath, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters < kNumberOfParameters ? kNumberOfParameters : numberOfParameters, false,
                 false)
    , mProfileSourcePath(profileSourcePath != nullptr ? profileSourcePath : "")
{
}

cUserIdentification::~cUserIdentification()
{
    Unregister();
}

ULONG cUserIdentification::BlankPasswordValue()
{
    static const ULONG blank = cEncryption::EncryptPassword("                ");
    return blank;
}

void cUserIdentification::Init()
{
    mSavedUser = LoadSavedUserID();
    mPreviousUser = mSavedUser;
    CreateAssignments();
}

void cUserIdentification::CreateAssignments()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr || mProfileSourcePath.empty())
        return;
    // The profiles are the rack's; the login comes from the screens.
    FollowLinkedSources(kFirstProfileParameter, kNumberOfUsers);
    for (int user = 0; user < kNumberOfUsers; ++user) {
        sParameterLinkingCommand command;
        command.mSourceParam = UWORD(PARAMETER_BASE + user);
        command.mDestParam = UWORD(kFirstProfileParameter + user);
        command.SetSourcePath(mProfileSourcePath.c_str());
        command.SetDestinationPath(GetName());
        command.mSync = 1;
        builder->AddLinkCommandToList(command, false);
    }
}

void cUserIdentification::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    const UWORD method = message.mMethod;
    if (method == kCurrentUserParameter) {
        if (!message.IsInPayload(0, 2)) {
            DebugErrTrace(TRACE_HERE, "%s: login without its user number", GetName());
            return;
        }
        UpdateCurrentUserID(message.GetDataBufferUWORD(0));
        InformOtherObjects(message);
        return;
    }
    if (method >= kFirstProfileParameter && method < kFirstProfileParameter + kNumberOfUsers) {
        NewUserProfileMessage(message, method - kFirstProfileParameter);
        return;
    }
    if (IsOwnParameter(method))
        return; // what this object announces comes back over two-way links
    cNetObject::EntrypointMessage(message);
}

void cUserIdentification::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod != kCurrentUserParameter && sourceMethod != kPreviousUserParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(sourceMethod == kCurrentUserParameter ? mCurrentUser : mPreviousUser, 0);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

void cUserIdentification::NewUserProfileMessage(const cKVNetMessage& message, int user)
{
    if (user < 0 || user >= kNumberOfUsers)
        return;
    // Profiles come from another unit: a malformed one changes nothing and is not counted.
    cUserProfile profile;
    if (!profile.UnpackKVNetMessage(message, 0)) {
        DebugErrTrace(TRACE_HERE, "%s: user profile %d refused", GetName(), user);
        return;
    }
    mProfiles[size_t(user)] = profile;
    mReceived[size_t(user)] = true;
    if (mInitialInquiryComplete) {
        UserProfileReceived(user);
        return;
    }
    UpdateInitialInquiryComplete();
}

void cUserIdentification::UpdateInitialInquiryComplete()
{
    for (bool received : mReceived) {
        if (!received)
            return;
    }
    mInitialInquiryComplete = true;
    InitialInquiryComplete();
}

void cUserIdentification::InitialInquiryComplete()
{
    if (mSavedUser >= kNumberOfUsers)
        return;
    const cUserProfile& saved = mProfiles[mSavedUser];
    if (saved.IsEnabled() && saved.GetPasswordValue() == BlankPasswordValue())
        UpdateCurrentUserID(mSavedUser);
}

void cUserIdentification::UpdateCurrentUserID(UWORD user)
{
    if (user >= kNumberOfUsers) {
        DebugErrTrace(TRACE_HERE, "User ID %d is not valid", int(user));
        return;
    }
    if (!mProfiles[user].IsEnabled()) {
        DebugErrTrace(TRACE_HERE, "User ID %d Profile is not active", int(user));
        return;
    }
    const bool nobodyBefore = mCurrentUser == kNoUser;
    const bool changed = nobodyBefore ? (mPreviousUser != kNoUser && mPreviousUser != user) : user != mCurrentUser;
    mPreviousUser = mCurrentUser;
    mCurrentUser = user;
    mSavedUser = user;
    SaveUserID(user);
    if (changed)
        UserIDChanged(user, false);
    else if (mFirstLoginPending)
        UserIDChanged(user, true);
    mFirstLoginPending = false;
    if (nobodyBefore)
        UserValidityChanged(true);
}

bool cUserIdentification::GetCurrentUserPermission(eUserPermissions permission) const
{
    const cUserProfile* profile = GetCurrentUserProfile();
    return profile != nullptr && profile->HasPermission(permission);
}

const cUserProfile* cUserIdentification::GetCurrentUserProfile() const
{
    if (!mInitialInquiryComplete || mCurrentUser >= kNumberOfUsers)
        return nullptr;
    return &mProfiles[mCurrentUser];
}

void cUserIdentification::PermissionBlocked()
{
    PrepareOwnParameterMessage(kPermissionBlockedParameter, 0);
    InformOtherObjects(mMessage);
}

void cUserIdentification::InformUWORD(UWORD parameter, UWORD value)
{
    PrepareOwnParameterMessage(parameter, 2);
    mMessage.SetDataBufferUWORD(value, 0);
    InformOtherObjects(mMessage);
}

void cUserIdentification::LogIn(const cUserProfile& profile)
{
    mProfiles[0] = profile;
    mReceived.fill(true);
    mInitialInquiryComplete = true;
    UpdateCurrentUserID(0);
}
