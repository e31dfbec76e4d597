#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/UserProfile.h"

#include <QString>

#include <array>

// "User Profile Manager": the system's ten user profiles, user 0 the administrator and users 1
// to 9, each kept in a text file of its own in the user profiles folder and shared with the
// surface and the user interface on one parameter per user. Any linked object may rewrite a
// profile; for user 0 only the password value, the text and the start scene ever change.
class cUserProfileManager : public cNetObject
{
public:
    static constexpr UBYTE kNumberOfUsers = 10;
    static constexpr UBYTE kFileVersion = 1;
    // A profile file is 56 short lines; anything much longer is not one.
    static constexpr qint64 kMaximumFileSize = 4096;

    // The administrator's default password is the unit's setting (blank unless set); it counts
    // only while the administrator's file is missing or corrupt.
    cUserProfileManager(const QString& profilesDirectory, const QString& adminDefaultPassword = QString());
    ~cUserProfileManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Writes the default profile of every user whose file is missing, after creating the folder.
    void CreateMissingUserProfiles();
    void ReadAndStoreAllUserProfiles();
    // Takes the user's file into memory. A file that is there but cannot be read is taken from
    // its copy beside it (the file's name and ".bak") when that one is good, and rewritten;
    // otherwise it is replaced by the default.
    void ReadAndStoreUserProfile(UBYTE user);

    // A missing file counts as read and leaves the record as it was; a file that cannot be
    // opened, has another version, holds a value that does not fit its line or ends inside a
    // line (it was cut) is not read.
    static bool ReadUserProfile(const QString& path, cUserProfile& profile);
    // Replaces the file whole (ReplaceFileContents): false, the file as it was, when it fails.
    static bool WriteUserProfile(const QString& path, const cUserProfile& profile);
    // The user's file, then its copy.
    bool WriteUserProfile(UBYTE user) const;
    bool WriteDefaultUserProfile(UBYTE user);

    // Every operation that takes a user number refuses one above 9 with "Invalid User ID %d".
    QString GetUserProfileFilePath(UBYTE user) const;
    cUserProfile GetDefaultUserProfile(UBYTE user) const;
    cUserProfile GetUserProfile(UBYTE user) const;
    void SetUserProfile(const cUserProfile& profile, UBYTE user);
    void SetDefaultUserProfile(UBYTE user);
    // Sends the user's profile message to the object mMessage is addressed to.
    void SendUserProfileMessage(UBYTE user);
    void RemoveAllUserProfilesFiles();

private:
    bool IsValidUser(UBYTE user) const;
    void SetUserFromMessage(const cKVNetMessage& message, UBYTE user);
    void WriteProfileMessage(UBYTE user, cKVNetMessage& message) const;

    QString mDirectory;
    ULONG mAdminPasswordValue;
    std::array<cUserProfile, kNumberOfUsers> mProfiles;
};
