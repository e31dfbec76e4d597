// The surface root's teardown.

#include "Surface/Core/Surface.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/QT/FindMe.h"
#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscovery.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/WordClockBNCController.h"
#include "QRVCommon/OptionCards/PortBPlusQSnakeDriver.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "Surface/Core/Audio/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"
#include "Surface/Core/Audio/SurfaceDigitalInputDriver.h"
#include "Surface/Core/Audio/SurfaceExpanderIO.h"
#include "Surface/Core/Audio/SurfaceMicPreDriver.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/ChannelSelectorLite.h"
#include "Surface/Core/CopyPasteResetHelpers.h"
#include "Surface/Core/CopyPasteResetManager.h"
#include "Surface/Core/CopyPasteResetSwitchInterpreter.h"
#include "Surface/Core/CustomMeteringManager.h"
#include "Surface/Core/Hardware/DisplayADriver.h"
#include "Surface/Core/Hardware/FaderCalibrationManager.h"
#include "Surface/Core/Hardware/MotorFaderUSBDriver.h"
#include "Surface/Core/Hardware/RotaryUSBDriver.h"
#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"
#include "Surface/Core/HomeKeyManager.h"
#include "Surface/Core/IPControllers/IPCtlrSurfaceManagerHolder.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
#include "Surface/Core/MixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/PreAmpOptionDiscovery.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/QRVSurfaceSceneManager.h"
#include "Surface/Core/QuickNameManager.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "Surface/Core/SceneSelect/SceneSelectNetObject.h"
#include "Surface/Core/SceneSelect/ScreenStateEcho.h"
#include "Surface/Core/Services/ExternalScreenNetObject.h"
#include "Surface/Core/Services/LEDBrightness.h"
#include "Surface/Core/Services/SurfaceMIDIManager.h"
#include "Surface/Core/Services/SurfaceStatusDrivers.h"
#include "Surface/Core/Services/SurfaceUSBAudioDriver.h"
#include "Surface/Core/ShowManagement/SceneImportManager.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/SouthConfigManager.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"
#include "Surface/Core/SurfaceSwitchManager.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "Surface/Core/SurfaceVeloxDriver.h"
#include "Surface/Core/TalkbackSettings.h"
#include "Surface/Core/VexaChannelMapperDiscovery.h"
#include "Surface/SoftControls/SoftRotaryControlManager.h"
#include "Surface/SoftControls/SurfaceSoftControlManager.h"

#include <mutex>

// Each object goes only if it was made; the storage goes last, since every driver and manager
// that keeps settings writes into it until it goes.
cSurface::~cSurface()
{
    if (mDigitalAudioUSB)
        mDigitalAudioUSB->USBSetPortPin(kDigitalAudioReadyPin, false);
    mScreenStateEcho.reset();
    mHomeKeyManager.reset();
    mFindMe.reset();
    mVeloxDriver.reset();
    mUSBAudioDriver.reset();
    mWordClockBNCController.reset();
    mClockSourceDriver.reset();
    mWordClockOutDriver.reset();
    mAESSampleRateDriver.reset();
    mMIDIManager.reset();
    mSceneSafeManager.reset();
    mSceneManager.reset();
    mSceneStorage.reset();
    mSceneImportStorage.reset();
    mSceneImportManager.reset();

    // Each expander link with its inputs and outputs and the status managers of its locations,
    // then the rack's port locations.
    mExpanderIO[SURFACE_EXPANDER_LINK].reset();
    mQSnakeDeviceManager.reset();
    mQSnakeDriver.reset();
    mQSnakeStatusManagers[QSNAKE_LOCATION_SURFACE].reset();
    mQSnakeStatusManagers[QSNAKE_LOCATION_RACK].reset();
    for (UBYTE slot = 0; slot < 2; ++slot) {
        mPortBQSnakeDrivers[slot].reset();
        mPortBQSnakeDeviceManagers[slot].reset();
        mQSnakeStatusManagers[QSNAKE_LOCATION_SURFACE_IO_PORT_4 + slot].reset();
        mExpanderIO[SURFACE_PORT_B_SLOT_4 + slot].reset();
    }
    for (UBYTE port = 0; port < 3; ++port)
        mQSnakeStatusManagers[QSNAKE_LOCATION_IO_PORT_1 + port].reset();

    mCustomMeteringManager.reset();
    mLibraryFileManager.reset();
    mPreferencesManager.reset();
    mSouthSettingsConfigManager.reset();
    mSouthProcessingConfigManager.reset();
    mQuickNameManager.reset();
    // The show file manager's scene archivers take themselves off the scene front end as they
    // go, so it goes first: the other way round they would write into a deleted front end.
    mShowFileManager.reset();
    mSceneFrontEnd.reset();
    // The mirror goes before the selector it tells of changes, so neither needs unhooking.
    {
        const std::lock_guard<std::recursive_mutex> lock(mSurfaceMutex);
        mChannelMapperDiscovery.reset();
    }
    for (auto& faders : mMotorFaders)
        faders.reset();
    mHardwareDiscovery.reset();
    mIdentification.reset();
    mChannelSelectorLite.reset();
    mPreAmpOptionDiscovery.reset();
    mBankSwitcherManager.reset();
    mRotaryDriver.reset();
    mTalkbackSettings.reset();
    mSwitchLEDDriver.reset();
    mChannelMapperDriver.reset();
    for (auto& display : mDisplays)
        display.reset();
    mDisplays.clear();
    mLEDBrightnessDriver.reset();
    mProcessingUSB.reset();
    mMicPreDriver.reset();
    mPortBManager.reset();
    mHSLinkStatusDriver.reset();
    mMacAddressManager.reset();
    mDigitalInputDriver.reset();
    mPSUStatusMonitor.reset();
    mDigitalAudioUSB.reset();
    mUserIdentification.reset();
    for (auto& usb : mMotorUSB)
        usb.reset();
    mMIDIStripNameColourManager.reset();
    mFaderCalibrationManager.reset();
    mSoftRotaryManager.reset();
    mSoftControlManager.reset();
    mIPCtlrHolder.reset();
    mSceneSelect.reset();
    mCopyPasteResetManager.reset();
    mMixAssignmentsCopyPasteResetManager.reset();
    mCopyPasteResetSwitchInterpreter.reset();
    cCopyPasteResetHelpers::DeleteInstance();
    mSwitchManager.reset();
    mExternalScreen.reset();
    mRoleManager.reset();
    mStorage.reset();
    if (cSurfaceUserAccess::Instance() == this)
        cSurfaceUserAccess::SetInstance(nullptr);
}
