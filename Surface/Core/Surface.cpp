#include "Surface/Core/Surface.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "KVNet/QT/FindMe.h"
#include "QRVCommon/EventLog/ApplicationBase.h"
#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscovery.h"
#include "QRVCommon/USBManager.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Hardware/DisplayADriver.h"
#include "Surface/Core/Hardware/FaderCalibrationManager.h"
#include "Surface/Core/Hardware/MotorFaderUSBDriver.h"
#include "Surface/Core/Hardware/RotaryUSBDriver.h"
#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"
#include "Surface/Core/HomeKeyManager.h"
#include "Surface/Core/IPControllers/IPCtlrSurfaceManagerHolder.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
#include "Surface/Core/SurfaceSwitchManager.h"
#include "Surface/Core/TalkbackSettings.h"
#include "Surface/Core/ChannelSelectorLite.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/Core/VexaChannelMapperDiscovery.h"
#include "Surface/Core/PreAmpOptionDiscovery.h"
#include "Surface/Core/SurfaceVeloxDriver.h"
#include "QRVCommon/SceneManager.h"
#include "Surface/Core/CopyPasteResetHelpers.h"
#include "Surface/Core/CopyPasteResetManager.h"
#include "Surface/Core/CopyPasteResetSwitchInterpreter.h"
#include "Surface/Core/CustomMeteringManager.h"
#include "Surface/Core/MixAssignmentsCopyPasteResetManager.h"
#include "Surface/Core/PreferencesManager.h"
#include "Surface/Core/QuickNameManager.h"
#include "Surface/Core/SouthConfigManager.h"
#include "Surface/Core/QRVSurfaceSceneManager.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "Surface/Core/SceneSelect/SceneSelectNetObject.h"
#include "Surface/Core/SceneSelect/ScreenStateEcho.h"
#include "Surface/Core/ShowManagement/SceneImportManager.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/Audio/SurfaceAudio.h"
#include "Surface/Core/Audio/SurfaceExpanders.h"
#include "Surface/Core/Audio/SurfaceChannelMapper.h"
#include "Surface/Core/Audio/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"
#include "Surface/Core/Services/ExternalScreenNetObject.h"
#include "Surface/Core/Services/SurfaceServices.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "Surface/SoftControls/SoftRotaryControlManager.h"
#include "Surface/SoftControls/SurfaceSoftControlManager.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

const char* const kSurfaceSceneManagerName = "Surface Scene Manager";

// The digital audio board's pin that is low from the start of the surface's construction until
// its end, and again from the start of its teardown.
constexpr UBYTE kDigitalAudioReadyPin = 21;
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

// The USB addresses of the display boards, four strips each, by surface type 9 to 14.
const std::vector<UBYTE> kDisplayAddresses[6] = {
    {3, 4, 5, 6, 7}, {3, 4, 5, 11, 12, 6, 7}, {3, 4, 5, 11, 12, 15, 6, 7, 14}, {3, 4, 5}, {3, 4, 5, 6, 7},
    {3, 4, 5, 6, 7, 14}};

} // namespace

// Every driver and manager that keeps settings takes its block of the memory file as it is made,
// so the order below is the file's layout: the surface's memory files written by earlier
// versions of the editor hold their blocks in this order, and a manager made earlier or later
// would find another's block and start from its defaults, losing what the person had set.
namespace {

sSurfaceSettings SettingsOf(const cApplicationBase* application)
{
    return application != nullptr ? application->GetSurfaceSettings() : sSurfaceSettings();
}

} // namespace

cSurface::cSurface(cApplicationBase* application) : mLibraryFiles(SettingsOf(application).mLibraryFiles)
{
    const sSurfaceSettings settings = SettingsOf(application);
    cSurfaceUserAccess::SetInstance(this);
    mStorage = std::make_unique<cNonVolatileStorageManager>(settings.mSRAMFilePath, kStorageSize, false, true);
    CreateBoards(application, settings);
    mSceneStorage = std::make_unique<cQRVSceneStorageManager>(cQRVSceneStorageManager::SCENE_STORAGE_SURFACE);
    mSceneManager = std::make_unique<cQRVSurfaceSceneManager>(kSurfaceSceneManagerName, *mSceneStorage, *this);
    mSceneImportStorage =
        std::make_unique<cQRVSceneStorageManager>(cQRVSceneStorageManager::SCENE_STORAGE_SCENE_IMPORT);
    mSceneSafeManager = std::make_unique<cSurfaceSceneSafeManager>("Surface Scene Safe Manager", *mStorage);
    mMIDIStripNameColourManager = std::make_unique<cNameColourManager>(
        "MIDI Strip Name Colour Manager", cSurfaceSceneSafesOrRecallFilter::kNumberOfMIDIStrips, LCD_BACKLIGHT_WHITE,
        "", *mStorage, 1);
    mRoleManager = std::make_unique<cSurfaceRoleManager>(*mStorage, this);
    mHomeKeyManager = std::make_unique<cHomeKeyManager>();
    mScreenStateEcho = std::make_unique<cScreenStateEcho>();
    mExpanders = std::make_unique<cSurfaceExpanders>(*mDigitalAudioUSB, application);
    mAudio = std::make_unique<cSurfaceAudio>(*mDigitalAudioUSB, *mStorage,
                                             mExpanders->GetStatusManager(QSNAKE_LOCATION_SURFACE),
                                             mExpanders->GetSurfacePortStatusManagers());
    mDataDirectory = !settings.mDataDirectory.isEmpty() ? settings.mDataDirectory
                                                        : QFileInfo(settings.mSRAMFilePath).absolutePath();
    mServices = std::make_unique<cSurfaceServices>(
        *mProcessingUSB, *mDigitalAudioUSB, *mStorage, cSurfaceServices::FilesIn(mDataDirectory));
    mVeloxDriver = std::make_unique<cSurfaceVeloxDriver>(
        *mDigitalAudioUSB, mServices->GetMacAddressManager().GetVeloxMacAddress(), this);
    mSoftRotaryManager = std::make_unique<cSoftRotaryControlManager>(*mStorage, mUpdateFilters);
    CreateExpanderLinks();
    CreateScreenKeyLinks();
    // The digital audio board held its outputs low while the surface was built.
    mDigitalAudioUSB->USBSetPortPin(kDigitalAudioReadyPin, true);
}

void cSurface::CreateExpanderLinks()
{
    // Their storage blocks follow every block the rest of the construction takes, so those keep
    // their places in a memory file written before the surface had expander links.
    mExpanders->CreateLinks(*mStorage, mServices->GetMacAddressManager().GetLinxMacAddressBase(),
                            mAudio->GetChannelMapperDriver().GetChannelMapper());
}

void cSurface::FarEndVeloxIdChanged(eVeloxConnection previous, eVeloxConnection current)
{
    const std::lock_guard<std::recursive_mutex> lock(mSurfaceMutex);
    if (mChannelMapperDiscovery)
        mChannelMapperDiscovery->FarEndVeloxIdChanging(previous);
    cQSnakeStatusManager::VeloxConnection = UBYTE(current);
    if (mChannelMapperDiscovery)
        mChannelMapperDiscovery->FarEndVeloxIdChanged(current);
    if (cSurfaceClockSourceSelectorDriver* clockSource = mAudio->GetClockSourceDriver())
        clockSource->NewVeloxId(UBYTE(current));
}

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
        const bool knownType = type >= UNIT_TYPE_VARO_A && type <= UNIT_TYPE_NIMO_C;
        if (bank == BANK_RIGHT && !knownType)
            DebugErrTrace(TRACE_HERE, "Invalid Unit Type");
        const char* expected = bank == BANK_RIGHT && !knownType ? "" : kMotorBoards[bank].mVersion;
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
    if (type >= UNIT_TYPE_VARO_A && type <= UNIT_TYPE_NIMO_C) {
        for (UBYTE address : kDisplayAddresses[type - UNIT_TYPE_VARO_A])
            mDisplays.push_back(std::make_unique<cDisplayADriver>(*mProcessingUSB, address));
    } else {
        DebugErrTrace(TRACE_HERE, "Invalid unit type");
    }
    mFaderCalibrationManager =
        std::make_unique<cFaderCalibrationManager>([this] { return GetMotorFaderUSBDrivers(); });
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

void cSurface::CreateFindMe()
{
    mFindMe = std::make_unique<cFindMe>(QStringLiteral("QRV Surface Find"),
                                        QString::fromLatin1(mIdentification->GetUnitName()));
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

void cSurface::LoadOfflineQSnakeDevice(UBYTE device)
{
    mExpanders->LoadOfflineDevice(device);
}

// The surface's own objects go in the order below. The drivers and managers that the services,
// the audio and the expanders objects hold go with their holder: the services before the
// processing board they partly drive, the expander links before the channel mapper their inputs
// talk to, the audio object, which holds that mapper, before the digital audio board.
cSurface::~cSurface()
{
    if (mDigitalAudioUSB)
        mDigitalAudioUSB->USBSetPortPin(kDigitalAudioReadyPin, false);
    mScreenStateEcho.reset();
    mHomeKeyManager.reset();
    mFindMe.reset();
    mSceneSafeManager.reset();
    mSceneManager.reset();
    mSceneStorage.reset();
    mSceneImportStorage.reset();
    mSceneImportManager.reset();
    if (mExpanders)
        mExpanders->DestroyLinksAndStatusManagers();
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
    for (auto& display : mDisplays)
        display.reset();
    mDisplays.clear();
    mVeloxDriver.reset();
    mServices.reset();
    mProcessingUSB.reset();
    mExpanders.reset();
    mAudio.reset();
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
    mRoleManager.reset();
    mStorage.reset();
    if (cSurfaceUserAccess::Instance() == this)
        cSurfaceUserAccess::SetInstance(nullptr);
}

void cSurface::InitialEnquiryComplete(const char* rackPrefix)
{
    if (mSceneFrontEnd != nullptr)
        return;
    const std::string prefix = rackPrefix != nullptr ? rackPrefix : "";
    mRoleManager->Init(rackPrefix);
    mUserIdentification =
        std::make_unique<cSurfaceUserIdentification>(this, mStorage.get(), (prefix + "User Profile Manager").c_str());
    mUserIdentification->Init();
    TakeConfigurationCopies();
    mExpanders->CreateRackAssignments(prefix.c_str());
    CreateStripModel();
    if (mChannelMapperDiscovery != nullptr)
        FarEndVeloxIdChanged(VELOX_CONNECTION_NONE, mVeloxDriver->GetFarEndId());
    mAudio->CreateClockFollowers(rackPrefix, UBYTE(mVeloxDriver->GetFarEndId()));
    if (mBankSwitcherManager != nullptr) {
        CreateBankSwitcherAssignments();
        CreateMeteringAssignments();
        CreateRackAssignments(prefix.c_str());
    }
    mSceneSelect = std::make_unique<cSceneSelectNetObject>();
    CreateSoftControlManager();
    CreateCopyPasteReset();
    CreateSettingsFiles();
    mSceneFrontEnd = std::make_unique<cSceneManagerIntermediate>(*mStorage, prefix.c_str(), *this);
    mSceneFrontEnd->RoleChanged(mRoleManager->GetCurrentRoleID());
    mSceneFrontEnd->RoleProfileChanged();
    mIPCtlrHolder = std::make_unique<cIPCtlrSurfaceManagerHolder>(cIPCtlrSurfaceManagerHolder::kName, *mStorage,
                                                                  mEffectiveRecallFilter, mUpdateFilters, this);
    mExpanders->CreateOptionCardObjects(*mStorage);
}

void cSurface::CreateLibraryFileManager()
{
    if (!mLibraryFiles.mUserFile.isEmpty())
        mLibraryFileManager = std::make_unique<cLibraryFileManager>(mLibraryFiles);
}

void cSurface::TakeConfigurationCopies()
{
    if (const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject()) {
        mMixerConfiguration = rack->GetMixerConfiguration();
        mInputConfiguration = rack->GetInputConfiguration();
    }
}

void cSurface::CreateStripModel()
{
    // The banks and mirrors link to the rack's objects, which exist once the rack's discovery has
    // run.
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (rack == nullptr)
        return;
    std::vector<cDisplayADriver*> displays;
    for (const std::unique_ptr<cDisplayADriver>& display : mDisplays)
        displays.push_back(display.get());
    const cQSnakeStatusManager* surfaceStatus = mExpanders->GetStatusManager(QSNAKE_LOCATION_SURFACE);
    const cQSnakeStatusManager* rackStatus = mExpanders->GetStatusManager(QSNAKE_LOCATION_RACK);
    const auto surfacePorts = mExpanders->GetSurfacePortStatusManagers();
    const cQSnakeStatusManager* const surfacePortStatus[2] = {surfacePorts[0], surfacePorts[1]};
    const auto rackPortStatus = mExpanders->GetRackPortStatusManagers();
    mBankSwitcherManager = std::make_unique<cBankSwitcherManager>(*rack, mSwitchLEDDriver.get(), displays,
                                                                  *mHardwareDiscovery, surfaceStatus, rackStatus,
                                                                  surfacePortStatus, rackPortStatus.data(), *mStorage);
    auto mirror = std::make_unique<cVexaChannelMapperDiscovery>(rack, surfaceStatus, rackStatus, surfacePortStatus,
                                                                rackPortStatus.data(), mBankSwitcherManager.get());
    {
        const std::lock_guard<std::recursive_mutex> lock(mSurfaceMutex);
        mChannelMapperDiscovery = std::move(mirror);
    }
    mBankSwitcherManager->GetSurfaceChannels()->SetChannelMapper(mChannelMapperDiscovery.get());
    mBankSwitcherManager->InitialEnquiryComplete(mChannelMapperDiscovery.get());
    mPreAmpOptionDiscovery = std::make_unique<cPreAmpOptionDiscovery>(rack->GetUnitPrefix(), this);
    mSwitchManager = std::make_unique<cSurfaceSwitchManager>();
    mChannelSelectorLite = std::make_unique<cChannelSelectorLite>(
        cChannelSelectorLite::kObjectName, mSwitchLEDDriver.get(), mRotaryDriver.get(), mChannelMapperDiscovery.get(),
        mPreAmpOptionDiscovery.get(), surfaceStatus, surfacePortStatus, &mExpanders->GetPortBManager());
    mChannelMapperDiscovery->SetChannelSelector(mChannelSelectorLite.get());
}

void cSurface::CreateCopyPasteReset()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (rack == nullptr || mBankSwitcherManager == nullptr)
        return;
    const auto surfacePorts = mExpanders->GetSurfacePortStatusManagers();
    const cQSnakeStatusManager* const surfacePortStatus[2] = {surfacePorts[0], surfacePorts[1]};
    cCopyPasteResetHelpers::Instance()->SetHelpers(
        mChannelMapperDiscovery.get(), mExpanders->GetStatusManager(QSNAKE_LOCATION_SURFACE),
        mExpanders->GetStatusManager(QSNAKE_LOCATION_RACK), surfacePortStatus,
        mExpanders->GetRackPortStatusManagers().data());
    mCopyPasteResetManager = std::make_unique<cCopyPasteResetManager>();
    mMixAssignmentsCopyPasteResetManager = std::make_unique<cMixAssignmentsCopyPasteResetManager>(
        mBankSwitcherManager.get(), *mBankSwitcherManager->GetSurfaceChannels(), rack->GetInputConfiguration());
    mCopyPasteResetSwitchInterpreter = std::make_unique<cCopyPasteResetSwitchInterpreter>(*mHardwareDiscovery);
}

void cSurface::CreateSettingsFiles()
{
    mCustomMeteringManager = std::make_unique<cCustomMeteringManager>(mDataDirectory + "/CustomMetering");
    mPreferencesManager = std::make_unique<cPreferencesManager>(mDataDirectory + "/Preferences");
    CreateLibraryFileManager();
    mQuickNameManager = std::make_unique<cQuickNameManager>(mDataDirectory + "/QuickName");
    mSouthProcessingConfigManager = std::make_unique<cSouthConfigManager>(
        cSouthConfigManager::kProcessingName, cSouthConfigManager::SOUTH_PROCESSING_SCREEN, mDataDirectory);
    mSouthSettingsConfigManager = std::make_unique<cSouthConfigManager>(
        cSouthConfigManager::kSettingsName, cSouthConfigManager::SOUTH_SETTINGS_SCREEN, mDataDirectory);
}

void cSurface::NewInputPreAmpOption(UBYTE input)
{
    if (mChannelSelectorLite != nullptr)
        mChannelSelectorLite->NewInputPreAmpOption(input);
}

void cSurface::CreateSoftControlManager()
{
    // The keys link to the rack's objects, which exist once the rack's discovery has run.
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (rack == nullptr)
        return;
    mSoftControlManager = std::make_unique<cSurfaceSoftControlManager>(*mStorage, mUpdateFilters);
}

void cSurface::NewMixerConfiguration(bool showRecalling, bool changed)
{
    if (changed) {
        if (mChannelMapperDiscovery != nullptr)
            mChannelMapperDiscovery->NewMixerConfiguration();
        if (mBankSwitcherManager != nullptr)
            mBankSwitcherManager->NewMixerConfiguration(showRecalling);
        if (mChannelSelectorLite != nullptr)
            mChannelSelectorLite->NewMixerConfiguration();
        if (mSoftControlManager != nullptr)
            mSoftControlManager->MixerConfigurationChanged(showRecalling);
        if (mCopyPasteResetManager != nullptr)
            mCopyPasteResetManager->NewMixerConfiguration();
        if (mIPCtlrHolder != nullptr)
            mIPCtlrHolder->MixerConfigurationChanging();
        // The mono meter follows the main mix mode; it is linked once the metering is.
        const bool metering = mBankSwitcherManager != nullptr;
        if (metering)
            LinkMonoMeter(mMixerConfiguration, 255);
        TakeConfigurationCopies();
        if (metering)
            LinkMonoMeter(mMixerConfiguration, 0);
    } else if (showRecalling && mBankSwitcherManager != nullptr) {
        mBankSwitcherManager->ShowRecalling();
    }
    // Last: a recall's members restore into the objects rebuilt above.
    if (mShowFileManager != nullptr) {
        mShowFileManager->NewMixerConfiguration(showRecalling);
    } else {
        mShowFileMixerChangePending = true;
        mShowFileShowRecallPending = mShowFileShowRecallPending || showRecalling;
    }
}

void cSurface::NewInputConfiguration()
{
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->NewInputConfiguration();
    if (mChannelMapperDiscovery != nullptr)
        mChannelMapperDiscovery->NewInputStereoConfiguration();
    if (mChannelSelectorLite != nullptr)
        mChannelSelectorLite->NewInputStereoConfiguration();
    TakeConfigurationCopies();
    if (mSoftControlManager != nullptr)
        mSoftControlManager->InputConfigurationChanged();
    if (mCopyPasteResetManager != nullptr)
        mCopyPasteResetManager->NewInputConfiguration();
    if (mMixAssignmentsCopyPasteResetManager != nullptr)
        mMixAssignmentsCopyPasteResetManager->SetInputConfigurationSettings(mInputConfiguration);
    if (mIPCtlrHolder != nullptr)
        mIPCtlrHolder->InputConfigurationChanged();
    if (mShowFileManager != nullptr)
        mShowFileManager->NewInputConfiguration();
    else
        mShowFileInputChangePending = true;
}

void cSurface::InputConfigurationReported()
{
    if (mShowFileManager != nullptr)
        mShowFileManager->NewInputConfiguration();
    else
        mShowFileInputChangePending = true;
}

void cSurface::QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice, eQSnakeUnitType)
{
    if (mChannelSelectorLite != nullptr)
        mChannelSelectorLite->QSnakeDeviceStatusChanging(location);
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->GetSurfaceChannels()->QSnakeDeviceStatusChanging(location);
}

void cSurface::QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type)
{
    if (mChannelSelectorLite != nullptr)
        mChannelSelectorLite->QSnakeDeviceStatusChanged(location);
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->GetSurfaceChannels()->QSnakeDeviceStatusChanged(location);
    // The rack's locations stop here; the surface's own expanders also reach their inputs and
    // its router.
    if (location >= QSNAKE_LOCATION_SURFACE)
        mExpanders->QSnakeDeviceStatusChanged(location);
    if (location >= QSNAKE_LOCATION_SURFACE)
        mAudio->GetChannelMapperDriver().GetChannelMapper().QSnakeDeviceStatusChanged(location, device, type);
}

void cSurface::SetSuppressEditorLocalDependencies(bool suppress)
{
    if (mIPCtlrHolder != nullptr)
        mIPCtlrHolder->SetLocalDeviceLinking(!suppress);
}

void cSurface::CreateShowFileManager(const sShowFileLocations& locations, const cUSBHotPlugFileManager* usbHotPlug,
                                     const QString& tempSceneImportDirectory)
{
    cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (mShowFileManager != nullptr || rack == nullptr) {
        DebugErrTrace(TRACE_HERE, "No show file manager: %s", rack == nullptr ? "no rack discovery" : "made already");
        return;
    }
    cMessagesPollLocker locker;
    sShowFileManagerServices services;
    services.mRackDiscovery = rack;
    services.mSceneFrontEnd = mSceneFrontEnd.get();
    services.mUSBHotPlug = usbHotPlug;
    services.mForceNoRole = [this] { mRoleManager->ForceNoRole(); };
    services.mSurfaceFiles = ShowFiles();
    mShowFileManager = std::make_unique<cShowFileManager>(locations, services);
    mSceneImportManager =
        std::make_unique<cSceneImportManager>(mSceneFrontEnd.get(), locations, usbHotPlug, tempSceneImportDirectory);
    // What changed before the show file manager existed.
    if (mShowFileMixerChangePending)
        mShowFileManager->NewMixerConfiguration(mShowFileShowRecallPending);
    if (mShowFileInputChangePending)
        mShowFileManager->NewInputConfiguration();
    mShowFileMixerChangePending = mShowFileShowRecallPending = mShowFileInputChangePending = false;
}

sSurfaceShowFiles cSurface::ShowFiles() const
{
    sSurfaceShowFiles files;
    files.mCustomMetersDirectory = mDataDirectory + "/CustomMetering/";
    files.mQuickNameDirectory = mDataDirectory + "/QuickName/";
    files.mPreferencesFilePath = mPreferencesManager != nullptr ? mPreferencesManager->GetFilePath() : QString();
    const cSurfaceServices::sFiles serviceFiles = cSurfaceServices::FilesIn(mDataDirectory);
    files.mExternalAppTypePath = serviceFiles.mExternalAppTypePath;
    files.mVGAViewportPositionPath = serviceFiles.mViewportOffsetPath;
    // The owners live as long as the surface, which deletes the show file manager first.
    files.mLoadCustomMetering = [this](const QDir& folder) {
        if (mCustomMeteringManager != nullptr)
            mCustomMeteringManager->LoadFromShowFile(folder);
    };
    files.mLoadQuickNames = [this](const QDir& folder) {
        if (mQuickNameManager != nullptr)
            mQuickNameManager->LoadFromShowFile(folder);
    };
    files.mLoadPreferences = [this](QTextStream& stream) {
        if (mPreferencesManager != nullptr)
            mPreferencesManager->LoadFromShowFile(stream);
    };
    files.mReloadExternalScreen = [this] {
        if (mServices != nullptr)
            mServices->GetExternalScreen().ReloadVGAViewportOffsetAndAppType();
    };
    return files;
}

void cSurface::ShowRecalling()
{
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->ShowRecalling();
}

void cSurface::UserChanged()
{
    ++mUserChanges;
    if (mBankSwitcherManager != nullptr) {
        mBankSwitcherManager->GetSurfaceChannels()->RotaryFunctionChange();
        mBankSwitcherManager->ReloadAllStrips();
        // The graphic EQ stays on the faders for a user who may use it.
        if (!GetCurrentUserPermission(cSurfaceUserAccess::PERMISSION_GEQ))
            mBankSwitcherManager->CancelFlipFaderGEQ();
    }
    if (mChannelSelectorLite != nullptr)
        mChannelSelectorLite->NewUserPermissions();
}

void cSurface::RoleChanged(UBYTE role)
{
    if (mSceneFrontEnd != nullptr)
        mSceneFrontEnd->RoleChanged(role);
    if (mSoftControlManager != nullptr)
        mSoftControlManager->RoleChanged();
}

void cSurface::CurrentRoleProfileChanged()
{
    if (mSceneFrontEnd != nullptr)
        mSceneFrontEnd->RoleProfileChanged();
}

bool cSurface::GetCurrentUserPermission(UBYTE permission) const
{
    return mUserIdentification != nullptr &&
           mUserIdentification->GetCurrentUserPermission(eUserPermissions(permission));
}

void cSurface::GetCurrentRoleRange(UWORD& first, UWORD& last) const
{
    const cRoleProfile& profile = mRoleManager->GetCurrentRoleProfile();
    first = profile.GetStartScene();
    last = profile.GetEndScene();
}

void cSurface::ControlBlocked()
{
    if (mPreferencesManager != nullptr)
        mPreferencesManager->ControlBlocked();
}

void cSurface::PermissionBlocked()
{
    if (mUserIdentification != nullptr)
        mUserIdentification->PermissionBlocked();
}

void cSurface::SetRecallFiltersAndRoleID(const cSurfaceSceneSafesOrRecallFilter& filter, UBYTE role)
{
    mEffectiveRecallFilter = mSceneSafeManager->GetSceneSafes();
    mEffectiveRecallFilter.Or(filter);
    if (const cSurfaceSceneSafeManager* roleSafes = mRoleManager->GetRoleSceneSafeManager(role))
        mEffectiveRecallFilter.Or(roleSafes->GetSceneSafes());
    mRecallRoleID = role;
    if (mBankSwitcherManager != nullptr)
        mBankSwitcherManager->SetRecallFilters(mEffectiveRecallFilter);
    for (UBYTE strip = 0; strip < cSurfaceSceneSafesOrRecallFilter::kNumberOfMIDIStrips; ++strip)
        mMIDIStripNameColourManager->SetChannelRecallFilter(strip, mEffectiveRecallFilter.mMIDIStrip[strip].mNameColour);
    if (mAudio)
        mAudio->SetRecallFilters(mEffectiveRecallFilter);
    if (mServices)
        mServices->SetRecallFilters(mEffectiveRecallFilter);
    mExpanders->SetRecallFilters(mEffectiveRecallFilter);
    if (mSoftControlManager != nullptr)
        for (UBYTE key = 0; key < cSurfaceSceneSafesOrRecallFilter::kNumberOfSoftkeys; ++key)
            mSoftControlManager->SetRecallSafe(key, mEffectiveRecallFilter.mSoftkey[key].mSoftkey);
    // Each remote controller safe in the scene safes keeps its settings over a recall.
    if (mIPCtlrHolder != nullptr)
        mIPCtlrHolder->SetRecallFilter(mEffectiveRecallFilter.mIPControllers);
}

void cSurface::SetUpdateFilters(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    mUpdateFilters = filter;
    mMIDIStripNameColourManager->ResetUpdateFilters();
    for (UBYTE strip = 0; strip < cSurfaceSceneSafesOrRecallFilter::kNumberOfMIDIStrips; ++strip)
        mMIDIStripNameColourManager->SetSceneUpdateFilter(strip, filter.mMIDIStrip[strip].mNameColour);
}

void cSurface::SetScenePreviewMode(bool on)
{
    mHardwareOffline = on;
    if (mAudio)
        mAudio->SetScenePreviewMode(on);
    mExpanders->SetScenePreviewMode(on);
}

const char* cSurface::GetOptionCardSceneObjectName(UBYTE slot) const
{
    if (slot >= kNumberOfOptionCardSlots || mOptionCardSceneObjectNames[slot].empty())
        return nullptr;
    return mOptionCardSceneObjectNames[slot].c_str();
}

void cSurface::SetOptionCardSceneObjectName(UBYTE slot, const std::string& name)
{
    if (slot >= kNumberOfOptionCardSlots) {
        DebugErrTrace(TRACE_HERE, "Invalid option card slot %d", int(slot));
        return;
    }
    mOptionCardSceneObjectNames[slot] = name;
}

UBYTE cSurface::GetCurrentRoleID() const
{
    return mRoleManager->GetCurrentRoleID();
}
