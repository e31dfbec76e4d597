#include "Surface/Core/Audio/SurfaceAudio.h"

#include "Surface/Core/Audio/SurfaceChannelMapper.h"
#include "Surface/Core/Audio/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"
#include "Surface/Core/Audio/SurfaceDigitalInputDriver.h"
#include "Surface/Core/Audio/SurfaceMicPreDriver.h"
#include "Surface/Core/Audio/SurfaceOutputPolarity.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/WordClockBNCController.h"

namespace {

constexpr const char* kWordClockBNCControllerName = "Surface Word Clock BNC controller";
constexpr UBYTE kWordClockBNCControllerPin = 3;

} // namespace

cSurfaceAudio::cSurfaceAudio(cUSBManager& digitalAudioUSB, cNonVolatileStorageManager& storage,
                             cQSnakeStatusManager* expanderStatus,
                             const std::array<cQSnakeStatusManager*, 2>& portStatus)
    : mUSB(digitalAudioUSB)
    , mStorage(storage)
{
    mChannelMapper =
        std::make_unique<cSurfaceChannelMapperUSBDriver>(digitalAudioUSB, storage, expanderStatus, portStatus);
    mAESSampleRate = std::make_unique<cSurfaceAESSampleRateSelectorDriver>(digitalAudioUSB, storage);
    mMicPre = std::make_unique<cSurfaceMicPreDriver>(digitalAudioUSB, storage, mChannelMapper->GetChannelMapper());
    mDigitalInputs = std::make_unique<cSurfaceDigitalInputDriver>(storage, *mMicPre);
}

cSurfaceAudio::~cSurfaceAudio()
{
    mWordClockBNC.reset();
    mClockSource.reset();
    mWordClockOut.reset();
    mAESSampleRate.reset();
    mChannelMapper.reset();
    mMicPre.reset();
    mDigitalInputs.reset();
}

void cSurfaceAudio::CreateClockFollowers(const char* rackPrefix, UBYTE farEnd)
{
    if (mClockSource != nullptr)
        return;
    mClockSource = std::make_unique<cSurfaceClockSourceSelectorDriver>(mUSB, rackPrefix);
    mClockSource->NewVeloxId(farEnd);
    mWordClockOut = std::make_unique<cSurfaceWordClockOutSelectorDriver>(mUSB, rackPrefix);
    mWordClockBNC = std::make_unique<cWordClockBNCController>(mUSB, kWordClockBNCControllerName,
                                                              kWordClockBNCControllerPin, mStorage);
}

void cSurfaceAudio::SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    mChannelMapper->GetChannelMapper().GetOutputPolarity().SetRecallFilter(filter.mOther.mOutputPolarity);
    for (UWORD input = 0; input < cSurfaceMicPreDriver::kNumberOfInputs; ++input)
        mMicPre->SetRecallFilter(input, filter.mPreamp[input].mSafe);
}

void cSurfaceAudio::SetScenePreviewMode(bool on)
{
    mUSB.SetHardwareOffline(on);
    mChannelMapper->GetChannelMapper().SetScenePreview(on);
    mMicPre->SetHardwareOffline(on);
}
