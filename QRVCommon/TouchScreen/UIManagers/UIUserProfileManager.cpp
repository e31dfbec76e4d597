#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Encryption.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QCoreApplication>

namespace {

constexpr UBYTE kProfileLinkSync = 0xFF;

cUserProfile NoUserProfile()
{
    cUserProfile profile;
    for (int i = USER_PERMISSION_FIRST; i <= USER_PERMISSION_LAST; ++i)
        profile.SetPermission(static_cast<eUserPermissions>(i), true);
    return profile;
}

void TraceUnknownUserID(UWORD user)
{
    DebugErrTrace(TRACE_HERE, "Unknown User ID %d", int(user));
}

} // namespace

cUIUserProfileManager::cUIUserProfileManager(const QString& rackPrefix, const QString& surfacePrefix,
                                             const QString& adminDefaultPassword)
    : QObject(nullptr)
    , cNetObject(kObjectName, kNumberOfParameters, true, false)
    , mRackPrefix(rackPrefix.toLocal8Bit())
    , mSurfacePrefix(surfacePrefix.toLocal8Bit())
    , mNoUserProfile(NoUserProfile())
{
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    mProfiles[0].CreateAdminProfile(cEncryption::EncryptPassword(adminDefaultPassword.toLocal8Bit().constData()));
    connect(this, &cUIUserProfileManager::SurfacePermissionBlockedSignal, this,
            &cUIUserProfileManager::SurfacePermissionBlocked, Qt::QueuedConnection);
    // Who is logged in is the surface's, the profiles the rack's: a peer's user would hand the
    // screen that user's permissions.
    FollowLinkedSources(P_CURRENT_USER);
    FollowLinkedSources(P_PREVIOUS_USER);
    FollowLinkedSources(P_FIRST_PROFILE, kNumberOfUsers);
    FollowLinkedSources(P_PERMISSION_BLOCKED);
    CreateAssignments();
}

cUIUserProfileManager::~cUIUserProfileManager()
{
    Unregister();
}

void cUIUserProfileManager::CreateAssignments()
{
    const QByteArray surface = mSurfacePrefix + kSurfaceObjectName;
    const QByteArray rack = mRackPrefix + kRackObjectName;
    CreateAssignmentsUtility(surface.constData(), 0x1000, GetName(), P_CURRENT_USER, true, 0, kProfileLinkSync);
    CreateAssignmentsUtility(surface.constData(), 0x1001, GetName(), P_PREVIOUS_USER, false, 0, kProfileLinkSync);
    for (UWORD user = 0; user < kNumberOfUsers; ++user)
        CreateAssignmentsUtility(rack.constData(), UWORD(0x1000 + user), GetName(), UWORD(P_FIRST_PROFILE + user), true,
                                 0, kProfileLinkSync);
    CreateAssignmentsUtility(surface.constData(), 0x100D, GetName(), P_PERMISSION_BLOCKED, false, 0, 0);
}

cUserProfile cUIUserProfileManager::GetUserProfile(UWORD user) const
{
    if (user == kNoUser)
        return mNoUserProfile;
    if (!IsValidUser(user)) {
        TraceUnknownUserID(user);
        user = 0;
    }
    std::lock_guard<std::mutex> lock(mDataMutex);
    return mProfiles[user];
}

bool cUIUserProfileManager::GetCurrentUserPermission(eUserPermissions permission) const
{
    if (!IsUserPermission(permission)) {
        DebugErrTrace(TRACE_HERE, "Unknown permission %d", int(permission));
        return false;
    }
    return GetCurrentUserProfile().HasPermission(permission);
}

void cUIUserProfileManager::SetUserProfile(UWORD user, const cUserProfile& profile)
{
    if (!IsValidUser(user)) {
        TraceUnknownUserID(user);
        return;
    }
    bool enabledChanged = false;
    {
        std::lock_guard<std::mutex> data(mDataMutex);
        if (mProfiles[user] == profile)
            return;
        enabledChanged = mProfiles[user].IsEnabled() != profile.IsEnabled();
        mProfiles[user] = profile;
        std::lock_guard<std::mutex> send(mSendMutex);
        mProfileMarks[user] = true;
        mPending = true;
        WakeForTicksFromAnyThread();
    }
    Q_EMIT UserProfileChanged(user);
    if (enabledChanged)
        Q_EMIT NumberOfActiveUsersChanged();
}

bool cUIUserProfileManager::LoginUser(UWORD user, ULONG passwordValue, cUserLoginListener* listener)
{
    bool success = false;
    if (IsValidUser(user)) {
        std::lock_guard<std::mutex> lock(mDataMutex);
        success = mProfiles[user].IsEnabled() && mProfiles[user].GetPasswordValue() == passwordValue;
    } else {
        TraceUnknownUserID(user);
    }
    if (listener != nullptr)
        listener->LoginResult(user, success);
    if (!success)
        return false;
    UWORD previous = kNoUser;
    {
        std::lock_guard<std::mutex> data(mDataMutex);
        previous = mCurrentUser;
        if (user != previous) {
            mCurrentUser = user;
            std::lock_guard<std::mutex> send(mSendMutex);
            mUserIDMark = true;
            mPending = true;
            WakeForTicksFromAnyThread();
        }
    }
    if (previous == kNoUser)
        Q_EMIT InitialLogin();
    Q_EMIT UserLogin(user);
    if (previous != user)
        ChangeOfUser(previous);
    return true;
}

bool cUIUserProfileManager::LoginWillCauseSceneRecall(UWORD user) const
{
    if (!IsValidUser(user)) {
        TraceUnknownUserID(user);
        return false;
    }
    if (mCurrentUser == kNoUser) {
        if (mSurfacePreviousUser == kNoUser || user == mSurfacePreviousUser)
            return false;
    } else if (user == mCurrentUser) {
        return false;
    }
    return GetUserProfile(user).GetStartScene() != cUserProfile::kNoStartScene;
}

void cUIUserProfileManager::EmitChangedPermissions(const cUserProfile* oldProfile, const cUserProfile* newProfile)
{
    if (newProfile == nullptr) {
        DebugErrTrace(TRACE_HERE, "New user profile null");
        return;
    }
    for (int i = USER_PERMISSION_FIRST; i <= USER_PERMISSION_LAST; ++i) {
        const auto permission = static_cast<eUserPermissions>(i);
        const bool granted = newProfile->HasPermission(permission);
        if (oldProfile == nullptr || oldProfile->HasPermission(permission) != granted)
            Q_EMIT PermissionChanged(granted, permission);
    }
}

void cUIUserProfileManager::ChangeOfUser(UWORD previous)
{
    const UWORD current = mCurrentUser;
    if (previous == current)
        return;
    Q_EMIT CurrentUserChanged(current);
    const cUserProfile now = GetCurrentUserProfile();
    if (IsValidUser(previous)) {
        const cUserProfile before = GetUserProfile(previous);
        EmitChangedPermissions(&before, &now);
    } else if (previous == kNoUser) {
        EmitChangedPermissions(nullptr, &now);
    }
}

void cUIUserProfileManager::SendUserIDMessage(UWORD user)
{
    cMessagesPollLocker lock;
    InformUserID(user);
}

void cUIUserProfileManager::SendUserProfileMessage(UWORD user)
{
    if (!IsValidUser(user)) {
        TraceUnknownUserID(user);
        return;
    }
    const cUserProfile profile = GetUserProfile(user);
    cMessagesPollLocker lock;
    InformProfile(user, profile);
}

void cUIUserProfileManager::InformUserID(UWORD user)
{
    if (!IsValidUser(user)) {
        TraceUnknownUserID(user);
        return;
    }
    PrepareOwnParameterMessage(P_CURRENT_USER, 2);
    mMessage.SetDataBufferUWORD(user, 0);
    InformOtherObjects(mMessage);
}

void cUIUserProfileManager::InformProfile(UWORD user, const cUserProfile& profile)
{
    PrepareOwnParameterMessage(UWORD(P_FIRST_PROFILE + user), profile.GetKVNetMessageLength());
    profile.PackKVNetMessage(mMessage, 0);
    InformOtherObjects(mMessage);
}

void cUIUserProfileManager::SignalCurrentUserIDChangesToNetwork(UWORD user)
{
    if (!IsValidUser(user)) {
        TraceUnknownUserID(user);
        return;
    }
    std::lock_guard<std::mutex> send(mSendMutex);
    mUserIDMark = true;
    mPending = true;
    WakeForTicksFromAnyThread();
}

void cUIUserProfileManager::SignalUserProfileChangesToNetwork(UWORD user)
{
    if (!IsValidUser(user)) {
        TraceUnknownUserID(user);
        return;
    }
    std::lock_guard<std::mutex> send(mSendMutex);
    mProfileMarks[user] = true;
    mPending = true;
    WakeForTicksFromAnyThread();
}

// Rests while nothing is marked; a mark wakes it.
void cUIUserProfileManager::ActionTick()
{
    if (!mPending) {
        RestFromTicks();
        return;
    }
    // The marks are taken under the send mutex alone, and the profiles copied afterwards under
    // the data mutex: a form storing a profile holds the data mutex before the send mutex, so
    // the tick never holds both, and packs a copy no form can change or free meanwhile.
    std::unique_lock<std::mutex> send(mSendMutex, std::try_to_lock);
    if (!send.owns_lock())
        return;
    const bool userID = mUserIDMark;
    const std::array<bool, kNumberOfUsers> marks = mProfileMarks;
    mUserIDMark = false;
    mProfileMarks.fill(false);
    mPending = false;
    send.unlock();

    if (userID)
        InformUserID(mCurrentUser);
    for (UWORD user = 0; user < kNumberOfUsers; ++user) {
        if (!marks[user])
            continue;
        cUserProfile profile;
        {
            std::lock_guard<std::mutex> data(mDataMutex);
            profile = mProfiles[user];
        }
        InformProfile(user, profile);
    }
}

void cUIUserProfileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    if (sourceMethod == P_CURRENT_USER) {
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(mCurrentUser, 0);
    } else if (sourceMethod >= P_FIRST_PROFILE && sourceMethod < P_FIRST_PROFILE + kNumberOfUsers) {
        const cUserProfile profile = GetUserProfile(UWORD(sourceMethod - P_FIRST_PROFILE));
        mMessage.SetLength(profile.GetKVNetMessageLength());
        profile.PackKVNetMessage(mMessage, 0);
    } else {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

void cUIUserProfileManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    const UWORD method = message.mMethod;
    if (method == P_CURRENT_USER) {
        NewCurrentUser(message);
    } else if (method == P_PREVIOUS_USER) {
        if (!message.IsInPayload(0, 2)) {
            DebugErrTrace(TRACE_HERE, "Previous user message of %d bytes", int(message.GetLength()));
            return;
        }
        const UWORD previous = message.GetDataBufferUWORD(0);
        if (!IsValidUser(previous) && previous != kNoUser) {
            TraceUnknownUserID(previous);
            return;
        }
        mSurfacePreviousUser = previous;
    } else if (method >= P_FIRST_PROFILE && method < P_FIRST_PROFILE + kNumberOfUsers) {
        NewUserProfile(message, UWORD(method - P_FIRST_PROFILE));
    } else if (method == P_PERMISSION_BLOCKED) {
        Q_EMIT SurfacePermissionBlockedSignal();
    } else {
        cNetObject::EntrypointMessage(message);
    }
}

void cUIUserProfileManager::NewCurrentUser(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Current user message of %d bytes", int(message.GetLength()));
        return;
    }
    const UWORD user = message.GetDataBufferUWORD(0);
    if (!IsValidUser(user) && user != kNoUser) {
        TraceUnknownUserID(user);
        return;
    }
    UWORD previous = kNoUser;
    {
        std::lock_guard<std::mutex> data(mDataMutex);
        previous = mCurrentUser;
        mCurrentUser = user;
    }
    if (user != kNoUser) {
        Q_EMIT UserLogin(user);
        if (previous == kNoUser)
            Q_EMIT InitialLogin();
    }
    if (previous != user)
        ChangeOfUser(previous);
    InformOtherObjects(message);
    mUserIDReceived = true;
    CheckInquiryComplete();
}

void cUIUserProfileManager::NewUserProfile(const cKVNetMessage& message, UWORD user)
{
    cUserProfile received;
    // A profile that cannot be read is refused whole: the stored one stays and nothing is passed
    // on, so a peer's bad message never resets a user to the defaults.
    if (!received.UnpackKVNetMessage(message, 0)) {
        DebugErrTrace(TRACE_HERE, "User profile %d refused", int(user));
        return;
    }
    cUserProfile old;
    bool changed = false;
    {
        std::lock_guard<std::mutex> data(mDataMutex);
        old = mProfiles[user];
        changed = old != received;
        mProfiles[user] = received;
    }
    if (changed) {
        Q_EMIT UserProfileChanged(user);
        if (user == mCurrentUser)
            EmitChangedPermissions(&old, &received);
    }
    if (old.IsEnabled() != received.IsEnabled())
        Q_EMIT NumberOfActiveUsersChanged();
    InformOtherObjects(message);
    mProfileReceived[user] = true;
    CheckInquiryComplete();
}

void cUIUserProfileManager::CheckInquiryComplete()
{
    if (mInquiryComplete || !mUserIDReceived)
        return;
    for (const std::atomic<bool>& received : mProfileReceived) {
        if (!received)
            return;
    }
    mInquiryComplete = true;
    Q_EMIT UserProfileInquiryComplete();
}

void cUIUserProfileManager::SurfacePermissionBlocked()
{
    cNotificationPopupProxy* popups = cUIManagerHolder::Instance()->GetNotificationPopupProxy();
    if (popups == nullptr)
        return;
    popups->NewTimedPopup(QCoreApplication::translate("cUIUserProfileManager",
                                                      "Current user does not have permission to use these controls"),
                          kBlockedPopupMs, kBlockedPopupID);
}

#include "moc_UIUserProfileManager.cpp"
