#include "QRVEditor/RKBoxFileSettings.h"

#include "QRVEditor/FileLocations.h"

#include <QSettings>

sRKBoxSettings RKBoxFileSettings()
{
    sRKBoxSettings settings;
    settings.mDataDirectory = cFileLocations::DataDirectory();
    settings.mAudioCoreSRAMFilePath = cFileLocations::AudioCoreSRAMFilePath();
    settings.mStageBoxScenesDirectory = cFileLocations::StageBoxScenesDirectory();
    settings.mUserProfilesDirectory = cFileLocations::UserProfilesDirectory();
    settings.mLastRecalledShowFilePath = cFileLocations::StageBoxLastRecalledShowFilePath();
    settings.mAdminDefaultPassword = QSettings().value(QString::fromLatin1(kAdminDefaultPasswordKey)).toString();
    return settings;
}
