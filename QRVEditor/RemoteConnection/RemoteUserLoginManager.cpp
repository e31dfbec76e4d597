#include "QRVEditor/RemoteConnection/RemoteUserLoginManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVCommon/Encryption.h"
#include "QRVEditor/RemoteConnection/RemoteLinkRequest.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include <algorithm>

cUserProfileLoginInfo::cUserProfileLoginInfo(UWORD userId, const cUserProfile& profile)
    : mUserID(userId)
    , mUserName(QString::fromUtf8(profile.GetName()))
    , mHasPushPermission(profile.HasPermission(kRemoteSetupPermission))
{
}

cRemoteUserLoginManager::cRemoteUserLoginManager(QObject* parent)
    : QObject(parent)
    , cNetObject(kObjectName, kNumberOfUsers, false, false)
{
}

cRemoteUserLoginManager::~cRemoteUserLoginManager()
{
    Unregister();
}

ULONG cRemoteUserLoginManager::BlankPasswordValue()
{
    static const ULONG value = cEncryption::EncryptPassword("");
    return value;
}

void cRemoteUserLoginManager::CreateConnection(std::string hostPrefix, UBYTE remove)
{
    sParameterLinkingCommand command;
    command.mRemove = remove;
    command.mSync = 1;
    if (!SetRemoteLinkPaths(command, hostPrefix + kRemoteProfileManagerName, GetName()))
        return;
    for (UWORD user = 0; user < kNumberOfUsers; ++user) {
        command.mSourceParam = UWORD(PARAMETER_BASE + user);
        command.mDestParam = UWORD(PARAMETER_BASE + user);
        QueueRemoteLink(command, false);
    }
}

bool cRemoteUserLoginManager::IsUserInRange(UWORD user) const
{
    if (user < kNumberOfUsers)
        return true;
    DebugErrTrace(TRACE_HERE, "User %d out of range", int(user));
    return false;
}

bool cRemoteUserLoginManager::UserHasPassword(UWORD user) const
{
    return IsUserInRange(user) && UserPasswordHash(user) != BlankPasswordValue();
}

bool cRemoteUserLoginManager::UserIsActive(UWORD user) const
{
    if (!IsUserInRange(user))
        return false;
    std::lock_guard<std::mutex> lock(mProfilesMutex);
    return mUserProfiles[user].IsEnabled();
}

bool cRemoteUserLoginManager::CheckPassword(const QString& password, UWORD user) const
{
    if (!IsUserInRange(user))
        return false;
    const ULONG stored = UserPasswordHash(user);
    if (stored == BlankPasswordValue())
        return true;
    ULONG entered = 0;
    return cProjectUIUtility::EncryptPassword(password, entered) && entered == stored;
}

ULONG cRemoteUserLoginManager::UserPasswordHash(UWORD user) const
{
    if (!IsUserInRange(user))
        return 0;
    std::lock_guard<std::mutex> lock(mProfilesMutex);
    return mUserProfiles[user].GetPasswordValue();
}

bool cRemoteUserLoginManager::OnlyAdminActive() const
{
    std::lock_guard<std::mutex> lock(mProfilesMutex);
    return std::none_of(mUserProfiles.begin() + 1, mUserProfiles.end(),
                        [](const cUserProfile& profile) { return profile.IsEnabled(); });
}

QList<cUserProfileLoginInfo> cRemoteUserLoginManager::GetActiveUsers() const
{
    QList<cUserProfileLoginInfo> users;
    std::lock_guard<std::mutex> lock(mProfilesMutex);
    for (UWORD user = 0; user < kNumberOfUsers; ++user) {
        if (mUserProfiles[user].IsEnabled())
            users.append(cUserProfileLoginInfo(user, mUserProfiles[user]));
    }
    return users;
}

void cRemoteUserLoginManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsOwnParameter(message.mMethod)) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!StoreProfile(UWORD(message.mMethod - PARAMETER_BASE), message))
        return;
    Q_EMIT AllUserProfilesReceived();
    Q_EMIT ActiveUsersUpdated();
}

bool cRemoteUserLoginManager::StoreProfile(UWORD user, const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 1)) {
        DebugErrTrace(TRACE_HERE, "Profile of user %d refused: empty message", int(user));
        return false;
    }
    cUserProfile profile;
    const bool read = profile.UnpackKVNetMessage(message, 0);
    if (!read && message.GetDataBufferUBYTE(0) == cUserProfile::kMessageVersion) {
        DebugErrTrace(TRACE_HERE, "Profile of user %d refused: %d-byte message", int(user), int(message.GetLength()));
        return false;
    }
    std::lock_guard<std::mutex> lock(mProfilesMutex);
    mUserProfiles[user] = profile;
    mUserProfileReceived[user] = true;
    return std::all_of(mUserProfileReceived.begin(), mUserProfileReceived.end(), [](bool received) { return received; });
}

#include "moc_RemoteUserLoginManager.cpp"
