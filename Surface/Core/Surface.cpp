#include "Surface/Core/Surface.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "KVNet/QT/FindMe.h"
#include "QRVCommon/Application/ApplicationBase.h"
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
#include "Surface/Core/Audio/SurfaceChannelMapper.h"
#include "Surface/Core/Audio/SurfaceChannelMapperUSBDriver.h"
#include "Surface/Core/Audio/SurfaceClockDrivers.h"
#include "Surface/Core/Audio/SurfaceDigitalInputDriver.h"
#include "Surface/Core/Audio/SurfaceExpanderIO.h"
#include "Surface/Core/Audio/SurfaceMicPreDriver.h"
#include "Surface/Core/Audio/SurfaceOutputPolarity.h"
#include "Surface/Core/Services/ExternalScreenNetObject.h"
#include "Surface/Core/Services/LEDBrightness.h"
#include "Surface/Core/Services/SurfaceMIDIManager.h"
#include "Surface/Core/Services/SurfaceStatusDrivers.h"
#include "Surface/Core/Services/SurfaceUSBAudioDriver.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/WordClockBNCController.h"
#include "QRVCommon/OptionCards/PortBPlusQSnakeDriver.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceSceneSafeManager.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "Surface/SoftControls/SoftRotaryControlManager.h"
#include "Surface/SoftControls/SurfaceSoftControlManager.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

const char* const kSurfaceSceneManagerName = "Surface Scene Manager";

// The USB addresses of the display boards, four strips each, by surface type 9 to 14.
const std::vector<UBYTE> kDisplayAddresses[6] = {
    {3, 4, 5, 6, 7}, {3, 4, 5, 11, 12, 6, 7}, {3, 4, 5, 11, 12, 15, 6, 7, 14}, {3, 4, 5}, {3, 4, 5, 6, 7},
    {3, 4, 5, 6, 7, 14}};

bool IsKnownUnitType(eUnitType type)
{
    return type >= UNIT_TYPE_VARO_A && type <= UNIT_TYPE_NIMO_C;
}

} // namespace

// The traces of an unknown unit type come from the surface root's own source file, where the
// log's reader looks for the root's errors, wherever the boards are built.
const char* cSurface::RightMotorBoardVersion(eUnitType type, const char* version)
{
    if (IsKnownUnitType(type))
        return version;
    DebugErrTrace(TRACE_HERE, "Invalid Unit Type");
    return "";
}

const std::vector<UBYTE>& cSurface::DisplayAddresses(eUnitType type)
{
    static const std::vector<UBYTE> none;
    if (IsKnownUnitType(type))
        return kDisplayAddresses[type - UNIT_TYPE_VARO_A];
    DebugErrTrace(TRACE_HERE, "Invalid unit type");
    return none;
}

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
    CreateQSnakeStatusManagers(application);
    CreateSurfaceAudio();
    mDataDirectory = !settings.mDataDirectory.isEmpty() ? settings.mDataDirectory
                                                        : QFileInfo(settings.mSRAMFilePath).absolutePath();
    CreateServices();
    mVeloxDriver =
        std::make_unique<cSurfaceVeloxDriver>(*mDigitalAudioUSB, mMacAddressManager->GetVeloxMacAddress(), this);
    mSoftRotaryManager = std::make_unique<cSoftRotaryControlManager>(*mStorage, mUpdateFilters);
    CreateExpanderLinks();
    CreateScreenKeyLinks();
    // The digital audio board held its outputs low while the surface was built.
    mDigitalAudioUSB->USBSetPortPin(kDigitalAudioReadyPin, true);
}

void cSurface::FarEndVeloxIdChanged(eVeloxConnection previous, eVeloxConnection current)
{
    const std::lock_guard<std::recursive_mutex> lock(mSurfaceMutex);
    if (mChannelMapperDiscovery)
        mChannelMapperDiscovery->FarEndVeloxIdChanging(previous);
    cQSnakeStatusManager::VeloxConnection = UBYTE(current);
    if (mChannelMapperDiscovery)
        mChannelMapperDiscovery->FarEndVeloxIdChanged(current);
    if (mClockSourceDriver)
        mClockSourceDriver->NewVeloxId(UBYTE(current));
}

void cSurface::CreateFindMe()
{
    mFindMe = std::make_unique<cFindMe>(QStringLiteral("QRV Surface Find"),
                                        QString::fromLatin1(mIdentification->GetUnitName()));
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
    CreateRackQSnakeAssignments(prefix);
    CreateStripModel();
    if (mChannelMapperDiscovery != nullptr)
        FarEndVeloxIdChanged(VELOX_CONNECTION_NONE, mVeloxDriver->GetFarEndId());
    CreateClockFollowers(rackPrefix);
    if (mBankSwitcherManager != nullptr) {
        CreateBankSwitcherAssignments();
        CreateMeteringAssignments();
        CreateRackAssignments(prefix.c_str());
    }
    mSceneSelect = std::make_unique<cSceneSelectNetObject>();
    CreateSoftControlManager();
    CreateCopyPasteReset();
    mFaderCalibrationManager =
        std::make_unique<cFaderCalibrationManager>([this] { return GetMotorFaderUSBDrivers(); });
    CreateSettingsFiles();
    mSceneFrontEnd = std::make_unique<cSceneManagerIntermediate>(*mStorage, prefix.c_str(), *this);
    mSceneFrontEnd->RoleChanged(mRoleManager->GetCurrentRoleID());
    mSceneFrontEnd->RoleProfileChanged();
    mIPCtlrHolder = std::make_unique<cIPCtlrSurfaceManagerHolder>(cIPCtlrSurfaceManagerHolder::kName, *mStorage,
                                                                  mEffectiveRecallFilter, mUpdateFilters, this);
    mPortBManager->CreateNetObjects(*mStorage);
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
    const cQSnakeStatusManager* surfaceStatus = GetQSnakeStatusManager(QSNAKE_LOCATION_SURFACE);
    const cQSnakeStatusManager* rackStatus = GetQSnakeStatusManager(QSNAKE_LOCATION_RACK);
    const auto surfacePorts = GetSurfacePortStatusManagers();
    const cQSnakeStatusManager* const surfacePortStatus[2] = {surfacePorts[0], surfacePorts[1]};
    const auto rackPortStatus = GetRackPortStatusManagers();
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
        mPreAmpOptionDiscovery.get(), surfaceStatus, surfacePortStatus, mPortBManager.get());
    mChannelMapperDiscovery->SetChannelSelector(mChannelSelectorLite.get());
}

void cSurface::CreateCopyPasteReset()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (rack == nullptr || mBankSwitcherManager == nullptr)
        return;
    const auto surfacePorts = GetSurfacePortStatusManagers();
    const cQSnakeStatusManager* const surfacePortStatus[2] = {surfacePorts[0], surfacePorts[1]};
    cCopyPasteResetHelpers::Instance()->SetHelpers(
        mChannelMapperDiscovery.get(), mHardwareDiscovery.get(),
        GetQSnakeStatusManager(QSNAKE_LOCATION_SURFACE), GetQSnakeStatusManager(QSNAKE_LOCATION_RACK),
        surfacePortStatus, GetRackPortStatusManagers().data());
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
    mSoftControlManager = std::make_unique<cSurfaceSoftControlManager>(
        *mStorage, mUpdateFilters, mHardwareDiscovery->GetNumberOfSoftKeys(), *this);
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
    if (location < QSNAKE_LOCATION_SURFACE)
        return;
    if (IsSurfaceQSnakeLocation(location)) {
        if (cSurfaceExpanderIO* io = mExpanderIO[location - QSNAKE_LOCATION_SURFACE].get())
            io->GetAnalogueInputs().QSnakeDeviceStatusChanged();
    }
    if (mChannelMapperDriver)
        mChannelMapperDriver->GetChannelMapper().QSnakeDeviceStatusChanged(location, device, type);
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
    const QDir folder(mDataDirectory);
    files.mExternalAppTypePath = folder.filePath(kExternalAppTypeFile);
    files.mVGAViewportPositionPath = folder.filePath(kViewportOffsetFile);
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
        if (mExternalScreen != nullptr)
            mExternalScreen->ReloadVGAViewportOffsetAndAppType();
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
    if (mLEDBrightnessDriver)
        mLEDBrightnessDriver->SetRecallFilter(mEffectiveRecallFilter.mOther.mSurfaceIllumination);
    if (mSoftRotaryManager)
        mSoftRotaryManager->SetRecallFilter(mEffectiveRecallFilter.mSoftRotary);
    if (mSoftControlManager != nullptr)
        for (UBYTE key = 0; key < cSurfaceSceneSafesOrRecallFilter::kNumberOfSoftkeys; ++key)
            mSoftControlManager->SetRecallSafe(key, mEffectiveRecallFilter.mSoftkey[key].mSoftkey);
    if (mMicPreDriver)
        for (UWORD input = 0; input < cSurfaceMicPreDriver::kNumberOfInputs; ++input)
            mMicPreDriver->SetRecallFilter(input, mEffectiveRecallFilter.mPreamp[input].mSafe);
    // The preamp entries beyond the surface's own inputs go to its expander links' inputs in
    // link order.
    UWORD entry = cSurfaceMicPreDriver::kNumberOfInputs;
    for (UBYTE link = SURFACE_EXPANDER_LINK; link <= SURFACE_PORT_B_SLOT_5; ++link) {
        cSurfaceExpanderIO* io = mExpanderIO[link].get();
        if (io == nullptr)
            break;
        const UWORD channels = cSurfaceExpanderIO::BanksOf(eSurfaceExpanderLink(link)).mChannels;
        for (UWORD input = 0; input < channels && entry < cSurfaceSceneSafesOrRecallFilter::kNumberOfPreamps;
             ++input, ++entry)
            io->SetInputRecallFilter(input, mEffectiveRecallFilter.mPreamp[entry].mSafe);
    }
    if (mPortBManager)
        for (UBYTE slot = 0; slot < kSurfaceSceneSafeNumberOfOptionCardSlots; ++slot)
            mPortBManager->SetRecallFilter(slot, mEffectiveRecallFilter.mOther.mIOPortSetup[slot]);
    if (mChannelMapperDriver)
        mChannelMapperDriver->GetChannelMapper().GetOutputPolarity().SetRecallFilter(
            mEffectiveRecallFilter.mOther.mOutputPolarity);
    if (cSurfaceExpanderIO* io = mExpanderIO[SURFACE_EXPANDER_LINK].get())
        io->SetDigitalOutputsRecallFilter(mEffectiveRecallFilter.mOther.mLinxOutputSampleRate);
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
    if (mDigitalAudioUSB)
        mDigitalAudioUSB->SetHardwareOffline(on);
    if (mChannelMapperDriver)
        mChannelMapperDriver->GetChannelMapper().SetScenePreview(on);
    if (mMicPreDriver)
        mMicPreDriver->SetHardwareOffline(on);
    if (mExpanderIO[SURFACE_EXPANDER_LINK])
        mExpanderIO[SURFACE_EXPANDER_LINK]->GetAnalogueInputs().SetHardwareOffline(on);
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
