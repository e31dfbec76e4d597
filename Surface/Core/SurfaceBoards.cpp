// The surface's boards and the drivers and services on them, as the surface root builds them.

#include "Surface/Core/Surface.h"

#include "QRVCommon/Application/ApplicationBase.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscovery.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/WordClockBNCController.h"
#include "Surface/Core/Audio/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"
#include "Surface/Core/Audio/SurfaceDigitalInputDriver.h"
#include "Surface/Core/Audio/SurfaceMicPreDriver.h"
#include "Surface/Core/Hardware/DisplayADriver.h"
#include "Surface/Core/Hardware/MotorFaderUSBDriver.h"
#include "Surface/Core/Hardware/RotaryUSBDriver.h"
#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"
#include "Surface/Core/Services/ExternalScreenNetObject.h"
#include "Surface/Core/Services/LEDBrightness.h"
#include "Surface/Core/Services/SurfaceMIDIManager.h"
#include "Surface/Core/Services/SurfaceStatusDrivers.h"
#include "Surface/Core/Services/SurfaceUSBAudioDriver.h"
#include "Surface/Core/SurfaceVeloxDriver.h"
#include "Surface/Core/TalkbackSettings.h"

#include <QDir>

#include <memory>
#include <vector>

namespace {

// The ticks between two set-ups of the displays.
constexpr UBYTE kDisplayReinitialiseTicks = 50;

struct sBoardDevice
{
    const char* mPath;
    const char* mVersion;
};

const sBoardDevice kMotorBoards[3] = {{"/dev/kv_motor_left", "Version 2.1"},
                                      {"/dev/kv_motor_mid", "Version 2.1"},
                                      {"/dev/kv_motor_right", "Version 2.1"}};

constexpr const char* kWordClockBNCControllerName = "Surface Word Clock BNC controller";
constexpr UBYTE kWordClockBNCControllerPin = 3;

} // namespace

// A board whose manager reports a failure sets the surface's failure code. The surface is still
// built whole: stopped half-way, its later steps would have no managers to build on. The
// editor's managers open no device, so none fails.
void cSurface::NoteBoardFailure(const cUSBManager& manager, eHardwareFailure failure)
{
    if (manager.GetDeviceFailure() && mHardwareFailure == HARDWARE_OKAY)
        mHardwareFailure = failure;
}

void cSurface::CreateBoards(cApplicationBase* application, const sSurfaceSettings& settings)
{
    // No board device is opened: every manager runs without one.
    mProcessingUSB = std::make_unique<cUSBManager>("/dev/kv_processing", "Version 2.6");
    NoteBoardFailure(*mProcessingUSB, HARDWARE_FAILED_SURFACE_PROCESSING_BOARD);
    mHardwareDiscovery = std::make_unique<cSurfaceHardwareDiscovery>(*mProcessingUSB);
    const eUnitType type = mHardwareDiscovery->GetUnitType();
    mIdentification = std::make_unique<cSurfaceIdentification>(
        application != nullptr ? application->GetSurfaceApplication() : nullptr, this, type, settings.mIdentityFiles);
    mIdentification->SetProcessingBoardVersion(mProcessingUSB->GetVersionText().c_str());
    mDigitalAudioUSB = std::make_unique<cUSBManager>("/dev/kv_dig_audio", "Version 3.0");
    NoteBoardFailure(*mDigitalAudioUSB, HARDWARE_FAILED_SURFACE_AUDIO_BOARD);
    mDigitalAudioUSB->USBSetPortPin(kDigitalAudioReadyPin, false);
    mIdentification->SetDigitalAudioBoardVersion(mDigitalAudioUSB->GetVersionText().c_str());
    const bool middle = type == UNIT_TYPE_VARO_B || type == UNIT_TYPE_VARO_C;
    const bool right = type != UNIT_TYPE_NIMO_A;
    for (int bank = 0; bank < 3; ++bank) {
        if ((bank == BANK_MIDDLE && !middle) || (bank == BANK_RIGHT && !right))
            continue;
        const char* expected = bank == BANK_RIGHT ? RightMotorBoardVersion(type, kMotorBoards[bank].mVersion) : kMotorBoards[bank].mVersion;
        mMotorUSB[bank] = std::make_unique<cUSBManager>(kMotorBoards[bank].mPath, expected);
        NoteBoardFailure(*mMotorUSB[bank], eHardwareFailure(HARDWARE_FAILED_LEFT_MOTOR_FADERS + bank));
        const char* version = mMotorUSB[bank]->GetVersionText().c_str();
        if (bank == BANK_LEFT)
            mIdentification->SetMotorFaderLeftVersion(version);
        else if (bank == BANK_MIDDLE)
            mIdentification->SetMotorFaderMidVersion(version);
        else
            mIdentification->SetMotorFaderRightVersion(version);
    }
    for (int bank = 0; bank < 3; ++bank) {
        if (mMotorUSB[bank])
            mMotorFaders[bank] =
                std::make_unique<cMotorFaderUSBDriver>(*mHardwareDiscovery, *mMotorUSB[bank], *mStorage, eBank(bank));
    }
    mSwitchLEDDriver =
        std::make_unique<cSwitchLEDUSBDriver>(*mHardwareDiscovery, *mProcessingUSB, mHardwareDiscovery->IsNimoSurface());
    mTalkbackSettings = std::make_unique<cTalkbackSettings>(cTalkbackSettings::kObjectName, mSwitchLEDDriver.get(),
                                                            *mStorage);
    mRotaryDriver = std::make_unique<cRotaryUSBDriver>(*mHardwareDiscovery, *mProcessingUSB, *mSwitchLEDDriver);
    for (UBYTE address : DisplayAddresses(type))
        mDisplays.push_back(std::make_unique<cDisplayADriver>(*mProcessingUSB, address));
}

void cSurface::CreateSurfaceAudio()
{
    mChannelMapperDriver = std::make_unique<cSurfaceChannelMapperUSBDriver>(
        *mDigitalAudioUSB, *mStorage, mQSnakeStatusManagers[QSNAKE_LOCATION_SURFACE].get(),
        GetSurfacePortStatusManagers());
    mAESSampleRateDriver = std::make_unique<cSurfaceAESSampleRateSelectorDriver>(*mDigitalAudioUSB, *mStorage);
    mMicPreDriver = std::make_unique<cSurfaceMicPreDriver>(*mDigitalAudioUSB, *mStorage,
                                                           mChannelMapperDriver->GetChannelMapper());
    mDigitalInputDriver = std::make_unique<cSurfaceDigitalInputDriver>(*mStorage, *mMicPreDriver);
}

void cSurface::CreateServices()
{
    const QDir folder(mDataDirectory);
    mMacAddressManager = std::make_unique<cSurfaceMacAddressManager>(*mDigitalAudioUSB);
    mPSUStatusMonitor = std::make_unique<cSurfacePSUStatusMonitor>(*mDigitalAudioUSB);
    mHSLinkStatusDriver = std::make_unique<cSurfaceHSLinkStatusDriver>(*mDigitalAudioUSB);
    mHSLinkStatusDriver->SetMaskByte(mPortBManager->GetMaskByte());
    mLEDBrightnessDriver = std::make_unique<cLEDBrightnessUSBDriver>(*mProcessingUSB, *mStorage);
    mMIDIManager = std::make_unique<cSurfaceMIDIManager>();
    mUSBAudioDriver =
        std::make_unique<cSurfaceUSBAudioDriver>(*mDigitalAudioUSB, folder.filePath(kUSBAudioPlaybackModeFile));
    cExternalScreenNetObject::sFiles screenFiles;
    screenFiles.mViewportOffsetPath = folder.filePath(kViewportOffsetFile);
    screenFiles.mAppTypePath = folder.filePath(kExternalAppTypeFile);
    mExternalScreen = std::make_unique<cExternalScreenNetObject>(screenFiles);
}

void cSurface::CreateClockFollowers(const char* rackPrefix)
{
    mClockSourceDriver = std::make_unique<cSurfaceClockSourceSelectorDriver>(*mDigitalAudioUSB, rackPrefix);
    mClockSourceDriver->NewVeloxId(UBYTE(mVeloxDriver->GetFarEndId()));
    mWordClockOutDriver = std::make_unique<cSurfaceWordClockOutSelectorDriver>(*mDigitalAudioUSB, rackPrefix);
    mWordClockBNCController = std::make_unique<cWordClockBNCController>(
        *mDigitalAudioUSB, kWordClockBNCControllerName, kWordClockBNCControllerPin, *mStorage);
}

void cSurface::TickEvent()
{
    for (cUSBManager* manager : {mProcessingUSB.get(), mMotorUSB[BANK_LEFT].get(), mMotorUSB[BANK_MIDDLE].get(),
                                 mMotorUSB[BANK_RIGHT].get(), mDigitalAudioUSB.get()}) {
        if (manager != nullptr)
            manager->KickerTick();
    }
    if (++mDisplayTicks < kDisplayReinitialiseTicks)
        return;
    mDisplayTicks = 0;
    for (const auto& display : mDisplays)
        display->InitaliseDisplay();
}

std::vector<cMotorFaderUSBDriver*> cSurface::GetMotorFaderUSBDrivers() const
{
    std::vector<cMotorFaderUSBDriver*> drivers;
    for (const auto& driver : mMotorFaders) {
        if (driver)
            drivers.push_back(driver.get());
    }
    return drivers;
}

void cSurface::SetSurfaceLock(bool locked)
{
    mSurfaceLocked = locked;
    if (mSwitchLEDDriver)
        mSwitchLEDDriver->SetSurfaceLock(locked);
    if (mRotaryDriver)
        mRotaryDriver->SetSurfaceLock(locked);
    for (cMotorFaderUSBDriver* faders : GetMotorFaderUSBDrivers())
        faders->SetSurfaceLock(locked);
}
