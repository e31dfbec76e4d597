#include "fuzz/StageBox/UserProfiles/UserProfileFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/UserProfile.h"
#include "StageBox/Core/Users/UserProfileManager.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int kProfileFileLines = 56;

cUserProfile Marker()
{
    cUserProfile marker;
    marker.SetName("Before");
    marker.SetPasswordValue(0x5A5A5A5A);
    return marker;
}

void FuzzFile(const QString& scratchFolder, const UBYTE* data, size_t size, sUserProfileFuzzOutcome& outcome)
{
    const QString path = QDir(scratchFolder).filePath("User 002.prof");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    cUserProfile profile = Marker();
    outcome.mAccepted = cUserProfileManager::ReadUserProfile(path, profile);
    if (!outcome.mAccepted) {
        outcome.mConsistent = profile == Marker();
        return;
    }
    const QString again = QDir(scratchFolder).filePath("Admin.prof");
    cUserProfile read;
    outcome.mConsistent = cUserProfileManager::WriteUserProfile(again, profile) &&
                          cUserProfileManager::ReadUserProfile(again, read) && read == profile;
    QFile written(again);
    if (outcome.mConsistent && written.open(QIODevice::ReadOnly))
        outcome.mConsistent = written.readAll().count('\n') == kProfileFileLines;
}

void FuzzMessage(const UBYTE* data, size_t size, sUserProfileFuzzOutcome& outcome)
{
    if (size > 0xFFFF)
        return;
    cKVNetMessage message{UWORD(size)};
    if (size > 0)
        message.SetDataBufferBytes(data, int(size), 0);
    cUserProfile profile = Marker();
    outcome.mAccepted = profile.UnpackKVNetMessage(message, 0);
    if (!outcome.mAccepted) {
        outcome.mConsistent = profile == cUserProfile();
        return;
    }
    cKVNetMessage packed(profile.GetKVNetMessageLength());
    cUserProfile read;
    outcome.mConsistent = profile.PackKVNetMessage(packed, 0) == int(packed.GetLength()) &&
                          read.UnpackKVNetMessage(packed, 0) && read == profile;
}

} // namespace

sUserProfileFuzzOutcome RunUserProfileFuzzInput(const QString& scratchFolder, const UBYTE* data, size_t size)
{
    sUserProfileFuzzOutcome outcome;
    if (size == 0)
        return outcome;
    outcome.mForm = eUserProfileFuzzForm(data[0] % UPF_NUMBER_OF_FORMS);
    if (outcome.mForm == UPF_FILE)
        FuzzFile(scratchFolder, data + 1, size - 1, outcome);
    else
        FuzzMessage(data + 1, size - 1, outcome);
    return outcome;
}
