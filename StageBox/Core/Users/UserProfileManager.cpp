#include "StageBox/Core/Users/UserProfileManager.h"

#include "Common/Qt/RecursivelyRemoveDirectory.h"
#include "Common/Qt/ReplaceFile.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Encryption.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

namespace {

// Lines 1 to 6 hold the version, name, password value, enabled flag, text and start scene.
constexpr int kHeaderLines = 6;

// Every profile file keeps a copy of itself beside it, so that a file damaged on the disk (or
// torn by an older program that rewrote it in place) still has a good one to come back from.
const char kCopySuffix[] = ".bak";

QString ProfilePath(const QString& path)
{
    return QString(path).replace('\\', '/');
}

// The lines of the profile file, each with its line break.
QByteArray ProfileFileBytes(const cUserProfile& profile)
{
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    stream << cUserProfileManager::kFileVersion << '\n'
           << QString::fromLocal8Bit(profile.GetName()) << '\n'
           << profile.GetPasswordValue() << '\n'
           << (profile.IsEnabled() ? 1 : 0) << '\n'
           << QString::fromLocal8Bit(profile.GetText()) << '\n'
           << profile.GetStartScene() << '\n';
    for (int i = USER_PERMISSION_FIRST; i <= USER_PERMISSION_LAST; ++i)
        stream << (profile.HasPermission(static_cast<eUserPermissions>(i)) ? 1 : 0) << '\n';
    stream.flush();
    return bytes;
}

// An unsigned decimal number no larger than maximum.
bool ReadNumber(const QString& line, quint32 maximum, quint32& value)
{
    bool ok = false;
    const qulonglong number = line.trimmed().toULongLong(&ok);
    if (!ok || number > maximum)
        return false;
    value = quint32(number);
    return true;
}

// The line in the local 8-bit encoding, cut to at most maximumBytes on a character boundary so
// that the profile writes back as it was read.
QByteArray LocalLine(const QString& line, int maximumBytes)
{
    // Every character takes a byte at least.
    QString text = line.left(maximumBytes);
    QByteArray bytes = text.toLocal8Bit();
    while (bytes.size() > maximumBytes) {
        text.chop(text.size() > 1 && text.at(text.size() - 1).isLowSurrogate() ? 2 : 1);
        bytes = text.toLocal8Bit();
    }
    return bytes;
}

} // namespace

cUserProfileManager::cUserProfileManager(const QString& profilesDirectory, const QString& adminDefaultPassword)
    : cNetObject("User Profile Manager", kNumberOfUsers, false, false)
    , mDirectory(ProfilePath(profilesDirectory))
    , mAdminPasswordValue(cEncryption::EncryptPassword(adminDefaultPassword.toLocal8Bit().constData()))
{
    for (UBYTE user = 0; user < kNumberOfUsers; ++user)
        mProfiles[user] = GetDefaultUserProfile(user);
    // Without a folder the file names alone would land in whatever folder the process runs in.
    if (mDirectory.isEmpty()) {
        DebugErrTrace(TRACE_HERE, "No user profiles folder: the profiles are kept in memory only");
        return;
    }
    CreateMissingUserProfiles();
    ReadAndStoreAllUserProfiles();
}

cUserProfileManager::~cUserProfileManager()
{
    Unregister();
}

bool cUserProfileManager::IsValidUser(UBYTE user) const
{
    if (user < kNumberOfUsers)
        return true;
    DebugErrTrace(TRACE_HERE, "Invalid User ID %d", int(user));
    return false;
}

QString cUserProfileManager::GetUserProfileFilePath(UBYTE user) const
{
    if (!IsValidUser(user))
        return QString();
    const QString name = user == 0 ? QStringLiteral("Admin") : QStringLiteral("User %1").arg(user + 1, 3, 10, QChar('0'));
    return ProfilePath(QDir(mDirectory).filePath(name + QStringLiteral(".prof")));
}

cUserProfile cUserProfileManager::GetDefaultUserProfile(UBYTE user) const
{
    cUserProfile profile;
    if (!IsValidUser(user))
        return profile;
    if (user == 0)
        profile.CreateAdminProfile(mAdminPasswordValue);
    else
        profile.SetName(QStringLiteral("User %1").arg(user + 1).toLocal8Bit().constData());
    return profile;
}

cUserProfile cUserProfileManager::GetUserProfile(UBYTE user) const
{
    return IsValidUser(user) ? mProfiles[user] : cUserProfile();
}

void cUserProfileManager::SetUserProfile(const cUserProfile& profile, UBYTE user)
{
    if (!IsValidUser(user))
        return;
    if (user != 0) {
        mProfiles[user] = profile;
        return;
    }
    // The administrator's name, enabled flag and permissions are fixed.
    mProfiles[0].SetPasswordValue(profile.GetPasswordValue());
    mProfiles[0].SetStartScene(profile.GetStartScene());
    mProfiles[0].SetText(profile.GetText());
}

void cUserProfileManager::SetDefaultUserProfile(UBYTE user)
{
    if (IsValidUser(user))
        mProfiles[user] = GetDefaultUserProfile(user);
}

void cUserProfileManager::CreateMissingUserProfiles()
{
    if (!QDir().mkpath(mDirectory)) {
        DebugErrTrace(TRACE_HERE, "Could not create directory %s", qPrintable(mDirectory));
        return;
    }
    for (UBYTE user = 0; user < kNumberOfUsers; ++user) {
        if (!QFileInfo::exists(GetUserProfileFilePath(user)))
            WriteDefaultUserProfile(user);
    }
}

void cUserProfileManager::ReadAndStoreAllUserProfiles()
{
    for (UBYTE user = 0; user < kNumberOfUsers; ++user)
        ReadAndStoreUserProfile(user);
}

void cUserProfileManager::ReadAndStoreUserProfile(UBYTE user)
{
    if (!IsValidUser(user))
        return;
    const QString path = GetUserProfileFilePath(user);
    cUserProfile profile = mProfiles[user];
    if (ReadUserProfile(path, profile)) {
        SetUserProfile(profile, user);
        return;
    }
    // The copy is read only for a file that is there but damaged: a missing file still means the
    // defaults. Without a good copy the administrator would come back with the blank password.
    const QString copyPath = path + QLatin1String(kCopySuffix);
    if (QFileInfo::exists(copyPath) && ReadUserProfile(copyPath, profile)) {
        DebugErrTrace(TRACE_HERE, "User profile file %s taken from its copy", qPrintable(path));
        SetUserProfile(profile, user);
        WriteUserProfile(user);
        return;
    }
    WriteDefaultUserProfile(user);
}

bool cUserProfileManager::WriteDefaultUserProfile(UBYTE user)
{
    if (!IsValidUser(user) || mDirectory.isEmpty())
        return false;
    SetDefaultUserProfile(user);
    // A default comes back as it was whenever its file is lost: it needs neither a copy nor to
    // wait for the disk (every rack start writes ten of them on a fresh system). The copy of an
    // earlier profile must not come back over it.
    const QString path = GetUserProfileFilePath(user);
    QFile::remove(path + QLatin1String(kCopySuffix));
    return ReplaceFileContents(path, ProfileFileBytes(mProfiles[user]), REPLACE_WITHOUT_SYNC);
}

bool cUserProfileManager::WriteUserProfile(UBYTE user) const
{
    if (!IsValidUser(user) || mDirectory.isEmpty())
        return false;
    // The copy is written once the file itself is whole, so one of them always is.
    const QString path = GetUserProfileFilePath(user);
    return WriteUserProfile(path, mProfiles[user]) &&
           WriteUserProfile(path + QLatin1String(kCopySuffix), mProfiles[user]);
}

bool cUserProfileManager::ReadUserProfile(const QString& path, cUserProfile& profile)
{
    QFile file(ProfilePath(path));
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(file.fileName()));
        return false;
    }
    if (file.size() > kMaximumFileSize) {
        DebugErrTrace(TRACE_HERE, "User profile file %s of %lld bytes is corrupt", qPrintable(file.fileName()),
                      static_cast<long long>(file.size()));
        return false;
    }
    QTextStream stream(&file);
    const QString text = stream.readAll();
    // Every line is written with its line break: a file that ends inside a line was cut.
    if (!text.isEmpty() && !text.endsWith('\n')) {
        DebugErrTrace(TRACE_HERE, "User profile file %s is cut short", qPrintable(file.fileName()));
        return false;
    }
    const QStringList lines = text.split('\n');

    quint32 version = 0;
    if (!ReadNumber(lines.value(0), 0xFFFFFFFFu, version) || version != kFileVersion) {
        DebugErrTrace(TRACE_HERE, "Bad version number %d. User profile file is corrupt", int(version));
        return false;
    }
    quint32 password = 0;
    quint32 enabled = 0;
    quint32 startScene = 0;
    if (lines.size() < kHeaderLines || !ReadNumber(lines[2], 0xFFFFFFFFu, password) ||
        !ReadNumber(lines[3], 0xFFFFFFFFu, enabled) || !ReadNumber(lines[5], 0xFFFF, startScene)) {
        DebugErrTrace(TRACE_HERE, "User profile file %s is corrupt", qPrintable(file.fileName()));
        return false;
    }
    cUserProfile read;
    read.SetName(LocalLine(lines[1], cUserProfile::kNameLength).constData());
    read.SetPasswordValue(password);
    read.SetEnabled(enabled != 0);
    read.SetText(LocalLine(lines[4], cUserProfile::kTextLength).constData());
    read.SetStartScene(UWORD(startScene));
    // Files of older versions end before the last permissions, and their users kept the rights
    // those versions did not yet restrict: an empty or missing line grants.
    for (int i = USER_PERMISSION_FIRST; i <= USER_PERMISSION_LAST; ++i) {
        const eUserPermissions permission = static_cast<eUserPermissions>(i);
        const QString line = lines.value(kHeaderLines + i).trimmed();
        quint32 granted = 0;
        if (line.isEmpty()) {
            read.SetPermission(permission, true);
        } else if (ReadNumber(line, 0xFFFFFFFFu, granted)) {
            read.SetPermission(permission, granted != 0);
        } else {
            DebugErrTrace(TRACE_HERE, "User profile file %s is corrupt", qPrintable(file.fileName()));
            return false;
        }
    }
    profile = read;
    return true;
}

bool cUserProfileManager::WriteUserProfile(const QString& path, const cUserProfile& profile)
{
    return ReplaceFileContents(ProfilePath(path), ProfileFileBytes(profile));
}

void cUserProfileManager::RemoveAllUserProfilesFiles()
{
    RecursivelyRemoveDirectory(mDirectory);
}

void cUserProfileManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + kNumberOfUsers) {
        SetUserFromMessage(message, UBYTE(message.mMethod - PARAMETER_BASE));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// A message that cannot be read changes nothing: taking the new record it unpacks to would wipe
// the user's profile on one bad message.
void cUserProfileManager::SetUserFromMessage(const cKVNetMessage& message, UBYTE user)
{
    cUserProfile profile;
    if (!profile.UnpackKVNetMessage(message, 0))
        return;
    SetUserProfile(profile, user);
    WriteUserProfile(user);
    // The links learn the profile as it was taken (the administrator's fixed fields, names cut
    // to their length), addressed as the incoming message so that its sender is left out.
    WriteProfileMessage(user, mMessage);
    mMessage.mConnectionId = message.mConnectionId;
    mMessage.mSource = message.mSource;
    mMessage.mMethod = message.mMethod;
    InformOtherObjects(mMessage);
}

void cUserProfileManager::WriteProfileMessage(UBYTE user, cKVNetMessage& message) const
{
    message.SetLength(mProfiles[user].GetKVNetMessageLength());
    mProfiles[user].PackKVNetMessage(message, 0);
}

void cUserProfileManager::SendUserProfileMessage(UBYTE user)
{
    if (!IsValidUser(user))
        return;
    WriteProfileMessage(user, mMessage);
    SyscallSendMessage(mMessage);
}

void cUserProfileManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SendUserProfileMessage(UBYTE(sourceMethod - PARAMETER_BASE));
}
