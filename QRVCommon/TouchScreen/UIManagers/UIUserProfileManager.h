#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "QRVCommon/UserProfile.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>
#include <mutex>

// Told the outcome of a login before the user becomes current.
class cUserLoginListener
{
public:
    virtual ~cUserLoginListener() = default;
    virtual void LoginResult(UWORD user, bool success) = 0;
};

// "UI User Profile Manager": the touch screen's mirror of the rack's ten user profiles and of
// the user the surface has logged in. Forms read profiles and the current user's permissions,
// edit profiles and log users in through it; changes made here go to the rack and the surface on
// the next tick, and their changes arrive as messages and become signals.
//
// Threads: messages and ticks on the syscall thread, the setters and queries on the GUI thread.
// The data mutex guards the profiles and the current user, the send mutex the marks; where both
// are held the data mutex is taken first. Reads take no lock. Signals are emitted on the thread
// of the change; the permission-blocked popup reaches the GUI thread queued.
class cUIUserProfileManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "UI User Profile Manager";
    static constexpr const char* kSurfaceObjectName = "Surface User Identification";
    static constexpr const char* kRackObjectName = "User Profile Manager";
    static constexpr UWORD kNumberOfParameters = 13;
    static constexpr UWORD kNumberOfUsers = 10;
    static constexpr UWORD kNoUser = 0xFFFF;
    static constexpr UWORD P_CURRENT_USER = 0x1000;
    static constexpr UWORD P_PREVIOUS_USER = 0x1001;
    static constexpr UWORD P_FIRST_PROFILE = 0x1002;
    static constexpr UWORD P_PERMISSION_BLOCKED = 0x100C;
    static constexpr int kBlockedPopupMs = 2500;
    static constexpr int kBlockedPopupID = 1;

    // The prefixes are the rack's and the surface's host names ("" for the units of this
    // process). The administrator's stand-in profile, until the rack's arrives, has the unit's
    // default administrator password.
    explicit cUIUserProfileManager(const QString& rackPrefix = QString(), const QString& surfacePrefix = QString(),
                                   const QString& adminDefaultPassword = QString());
    ~cUIUserProfileManager() override;

    // User 0xFFFF gives the no-user profile (every permission granted); another ID outside 0 to 9
    // is traced and gives user 0's. A copy, taken under the data lock.
    cUserProfile GetUserProfile(UWORD user) const;
    cUserProfile GetCurrentUserProfile() const { return GetUserProfile(mCurrentUser); }
    // False, with a trace, for a number outside 0 to 49. Granted while nobody is logged in.
    bool GetCurrentUserPermission(eUserPermissions permission) const;
    UWORD GetCurrentUser() const { return mCurrentUser; }
    UWORD GetSurfacePreviousUser() const { return mSurfacePreviousUser; }
    bool CurrentUserNeedsLogin() const { return mCurrentUser == kNoUser; }
    bool IsInquiryComplete() const { return mInquiryComplete; }

    // Stores the profile and sends it to the rack on the next tick; an equal profile does
    // nothing, a user outside 0 to 9 is traced.
    void SetUserProfile(UWORD user, const cUserProfile& profile);
    // Succeeds for an enabled user 0 to 9 whose stored password value is the one given; the
    // listener, if any, is told first. The user then becomes current, sent on the next tick.
    bool LoginUser(UWORD user, ULONG passwordValue, cUserLoginListener* listener);
    bool LoginWillCauseSceneRecall(UWORD user) const;
    // PermissionChanged for every permission (old null) or each one that differs.
    void EmitChangedPermissions(const cUserProfile* oldProfile, const cUserProfile* newProfile);

    // At once, to the linked objects.
    void SendUserIDMessage(UWORD user);
    void SendUserProfileMessage(UWORD user);
    // On the next tick.
    void SignalCurrentUserIDChangesToNetwork(UWORD user);
    void SignalUserProfileChangesToNetwork(UWORD user);

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

Q_SIGNALS:
    void UserProfileChanged(UWORD User);
    void NumberOfActiveUsersChanged();
    void UserLogin(UWORD User);
    void CurrentUserChanged(UWORD User);
    void PermissionChanged(bool Granted, eUserPermissions Permission);
    void InitialLogin();
    void SurfacePermissionBlockedSignal();
    void UserProfileInquiryComplete();

public Q_SLOTS:
    void SurfacePermissionBlocked();

private:
    static bool IsValidUser(UWORD user) { return user < kNumberOfUsers; }
    void CreateAssignments();
    void NewCurrentUser(const cKVNetMessage& message);
    void NewUserProfile(const cKVNetMessage& message, UWORD user);
    void ChangeOfUser(UWORD previous);
    void CheckInquiryComplete();
    // Packs the profile into mMessage and informs the links of its parameter.
    void InformProfile(UWORD user, const cUserProfile& profile);
    void InformUserID(UWORD user);

    QByteArray mRackPrefix;
    QByteArray mSurfacePrefix;

    mutable std::mutex mDataMutex;
    std::mutex mSendMutex;
    std::atomic<bool> mPending{false};
    bool mUserIDMark = false;
    std::array<bool, kNumberOfUsers> mProfileMarks{};

    cUserProfile mNoUserProfile;
    std::array<cUserProfile, kNumberOfUsers> mProfiles;
    std::atomic<UWORD> mCurrentUser{kNoUser};
    std::atomic<UWORD> mSurfacePreviousUser{kNoUser};
    std::atomic<bool> mUserIDReceived{false};
    std::array<std::atomic<bool>, kNumberOfUsers> mProfileReceived{};
    std::atomic<bool> mInquiryComplete{false};
};
