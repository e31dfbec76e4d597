#include "QRVEditor/RKBoxFileSettings.h"

#include "QRVEditor/FileLocations.h"

sRKBoxSettings RKBoxFileSettings()
{
    sRKBoxSettings settings;
    settings.mDataDirectory = cFileLocations::DataDirectory();
    settings.mAudioCoreSRAMFilePath = cFileLocations::AudioCoreSRAMFilePath();
    settings.mStageBoxScenesDirectory = cFileLocations::StageBoxScenesDirectory();
    return settings;
}
