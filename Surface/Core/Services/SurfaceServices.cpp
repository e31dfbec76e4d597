#include "Surface/Core/Services/SurfaceServices.h"

#include "Surface/Core/Services/ExternalScreenNetObject.h"
#include "Surface/Core/Services/LEDBrightness.h"
#include "Surface/Core/Services/SurfaceMIDIManager.h"
#include "Surface/Core/Services/SurfaceUSBAudioDriver.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include <QDir>


cSurfaceServices::cSurfaceServices(cUSBManager& processingUSB, cUSBManager& digitalAudioUSB,
                                   cNonVolatileStorageManager& storage, const sFiles& files)
{
    mMacAddresses = std::make_unique<cSurfaceMacAddressManager>(digitalAudioUSB);
    mPSUStatus = std::make_unique<cSurfacePSUStatusMonitor>(digitalAudioUSB);
    mHSLinkStatus = std::make_unique<cSurfaceHSLinkStatusDriver>(digitalAudioUSB);
    mBrightness = std::make_unique<cLEDBrightnessUSBDriver>(processingUSB, storage);
    mMIDI = std::make_unique<cSurfaceMIDIManager>();
    mUSBAudio = std::make_unique<cSurfaceUSBAudioDriver>(digitalAudioUSB, files.mPlaybackModePath);
    cExternalScreenNetObject::sFiles screenFiles;
    screenFiles.mViewportOffsetPath = files.mViewportOffsetPath;
    screenFiles.mAppTypePath = files.mExternalAppTypePath;
    mExternalScreen = std::make_unique<cExternalScreenNetObject>(screenFiles);
}

cSurfaceServices::~cSurfaceServices()
{
    mUSBAudio.reset();
    mMIDI.reset();
    mBrightness.reset();
    mHSLinkStatus.reset();
    mMacAddresses.reset();
    mPSUStatus.reset();
    mExternalScreen.reset();
}

void cSurfaceServices::SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    mBrightness->SetRecallFilter(filter.mOther.mSurfaceIllumination);
}

cSurfaceServices::sFiles cSurfaceServices::FilesIn(const QString& dataDirectory)
{
    const QDir folder(dataDirectory);
    return {folder.filePath("USBAudioPlaybackMode.dat"), folder.filePath("VGAPosition"),
            folder.filePath("ExternalAppSetting.dat")};
}
