#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/UserProfile.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <mutex>
#include <string>

// One user the person at the editor may connect as.
class cUserProfileLoginInfo
{
public:
    // The profile permission that lets a user push the editor's settings onto the live system.
    static constexpr eUserPermissions kRemoteSetupPermission = eUserPermissions(40);

    cUserProfileLoginInfo(UWORD userId, const cUserProfile& profile);

    UWORD mUserID;
    QString mUserName;
    bool mHasPushPermission;
};

// The live rack's ten user profiles, linked here from its "User Profile Manager": says when all
// have arrived, lists the active users to choose from and checks a password typed for one. Only
// password values (the 32-bit transform) are compared; no password text is kept.
class cRemoteUserLoginManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectName = "Editor User Login Manager";
    static constexpr const char* kRemoteProfileManagerName = "User Profile Manager";
    static constexpr UWORD kNumberOfUsers = 10;

    explicit cRemoteUserLoginManager(QObject* parent = nullptr);
    ~cRemoteUserLoginManager() override;

    // Links the ten profiles of the live rack (hostPrefix is its host name and "/") to this
    // object, synchronised, so each arrives as soon as its link is made.
    void CreateConnection(std::string hostPrefix, UBYTE remove);

    // Each traces "User %d out of range" and answers false or 0 for a user above 9.
    bool UserHasPassword(UWORD user) const;
    bool UserIsActive(UWORD user) const;
    // A user without a password accepts any text; otherwise the text's transform must equal the
    // stored value (a text too long to be a password never does).
    bool CheckPassword(const QString& password, UWORD user) const;
    ULONG UserPasswordHash(UWORD user) const;
    // None of users 1 to 9 is active; the administrator's own flag is not looked at.
    bool OnlyAdminActive() const;
    QList<cUserProfileLoginInfo> GetActiveUsers() const;

    void EntrypointMessage(cKVNetMessage& message) override;

    // The stored value of the blank password, worked out once.
    static ULONG BlankPasswordValue();

Q_SIGNALS:
    // Both are emitted, in this order, when the tenth user has arrived and on every profile after.
    void AllUserProfilesReceived();
    void ActiveUsersUpdated();

private:
    bool IsUserInRange(UWORD user) const;
    // False for a message that cannot hold a profile; a profile of another version is kept as a
    // new record, as the profile's reader leaves it.
    bool StoreProfile(UWORD user, const cKVNetMessage& message);

    std::array<cUserProfile, kNumberOfUsers> mUserProfiles;
    std::array<bool, kNumberOfUsers> mUserProfileReceived{};
    // The syscall thread stores profiles that keep arriving while the main thread asks.
    mutable std::mutex mProfilesMutex;
};
