#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/UserProfile.h"

#include <array>
#include <string>

// Who is logged in. It mirrors the rack's ten user profiles (parameters 0x1002 to 0x100B, linked
// from the profile source), knows the current and previous user, answers permission questions
// for the code that performs user actions, and announces on 0x100D an action refused for lack of
// a permission. A login is a user number on 0x1000; the login form checks the password before it
// sends one. Nobody is logged in until the ten profiles have arrived.
class cUserIdentification : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 14;
    static constexpr UWORD kCurrentUserParameter = 0x1000;
    static constexpr UWORD kPreviousUserParameter = 0x1001;
    static constexpr UWORD kFirstProfileParameter = 0x1002;
    static constexpr UWORD kSceneRecallParameter = 0x100C;
    static constexpr UWORD kPermissionBlockedParameter = 0x100D;
    static constexpr int kNumberOfUsers = 10;
    static constexpr UWORD kNoUser = 0xFFFF;

    cUserIdentification(const char* name, const char* profileSourcePath, UWORD numberOfParameters = kNumberOfParameters);
    ~cUserIdentification() override;

    // Loads the saved user and links the ten profiles of the profile source; once, after
    // construction.
    void Init();
    void CreateAssignments();

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // False before the ten profiles arrived or while nobody is logged in.
    bool GetCurrentUserPermission(eUserPermissions permission) const;
    // Null under the same conditions.
    const cUserProfile* GetCurrentUserProfile() const;
    // Informs 0x100D with no data: the user interface then says which action was refused.
    void PermissionBlocked();

    // Logs the user in: refused (traced) for a number above 9 or a profile that is not active.
    void UpdateCurrentUserID(UWORD user);
    void NewUserProfileMessage(const cKVNetMessage& message, int user);
    void UpdateInitialInquiryComplete();

    // For a system without a profile source (tests, an offline surface): takes the profile as
    // user 0's, counts the profiles as arrived, and logs user 0 in.
    void LogIn(const cUserProfile& profile);

    UWORD GetCurrentUser() const { return mCurrentUser; }
    UWORD GetPreviousUser() const { return mPreviousUser; }
    bool IsInitialInquiryComplete() const { return mInitialInquiryComplete; }
    const cUserProfile& GetProfile(int user) const { return mProfiles[size_t(user < 0 || user >= kNumberOfUsers ? 0 : user)]; }
    // The password value of sixteen blanks, which a user without a password has.
    static ULONG BlankPasswordValue();

protected:
    virtual UWORD LoadSavedUserID() { return 0; }
    virtual void SaveUserID(UWORD) {}
    virtual void UserIDChanged(UWORD, bool) {}
    virtual void UserValidityChanged(bool) {}
    virtual void UserProfileReceived(int) {}
    virtual void InitialInquiryComplete();

    void SetSavedUser(UWORD user) { mSavedUser = user; }
    void InformUWORD(UWORD parameter, UWORD value);

private:
    std::array<cUserProfile, kNumberOfUsers> mProfiles;
    std::array<bool, kNumberOfUsers> mReceived{};
    bool mInitialInquiryComplete = false;
    UWORD mCurrentUser = kNoUser;
    UWORD mPreviousUser = kNoUser;
    UWORD mSavedUser = 0;
    bool mFirstLoginPending = true;
    std::string mProfileSourcePath;
};
