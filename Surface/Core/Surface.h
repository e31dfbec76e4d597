#pragma once

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/OptionCards/VeloxBase.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/Surface/Discovery/SurfaceIdentification.h"
#include "QRVCommon/Surface/Discovery/SurfaceSettings.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/Hardware/SurfaceUserAccess.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
#include "Surface/Core/SceneFrontEnd/SceneFrontEndAccess.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceSceneHost.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"

#include <QString>

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class cApplicationBase;
class cBankSwitcherManager;
class cDisplayADriver;
class cFaderCalibrationManager;
class cHomeKeyManager;
class cIPCtlrSurfaceManagerHolder;
class cMotorFaderUSBDriver;
class cNonVolatileStorageManager;
class cRotaryUSBDriver;
class cSurfaceHardwareDiscovery;
class cSurfaceSwitchManager;
class cSurfaceVeloxDriver;
class cSwitchLEDUSBDriver;
class cTalkbackSettings;
class cUSBManager;
class cExternalScreenNetObject;
class cLEDBrightnessUSBDriver;
class cPortBPlusManager;
class cPortBPlusQSnakeDriver;
class cQSnakeDeviceManager;
class cQSnakeDriver;
class cSurfaceAESSampleRateSelectorDriver;
class cSurfaceChannelMapperUSBDriver;
class cSurfaceClockSourceSelectorDriver;
class cSurfaceDigitalInputDriver;
class cSurfaceExpanderIO;
class cSurfaceHSLinkStatusDriver;
class cSurfaceMacAddressManager;
class cSurfaceMicPreDriver;
class cSurfaceMIDIManager;
class cSurfacePSUStatusMonitor;
class cSurfaceUSBAudioDriver;
class cSurfaceWordClockOutSelectorDriver;
class cWordClockBNCController;
enum eSurfaceExpanderLink : UBYTE;
class cFindMe;
class cChannelSelectorLite;
class cCopyPasteResetManager;
class cCopyPasteResetSwitchInterpreter;
class cCustomMeteringManager;
class cMixAssignmentsCopyPasteResetManager;
class cNameColourManager;
class cQuickNameManager;
class cSouthConfigManager;
class cVexaChannelMapperDiscovery;
class cPreferencesManager;
class cPreAmpOptionDiscovery;
class cQRVSceneStorageManager;
class cQRVSurfaceSceneManager;
class cSceneManagerIntermediate;
class cSceneSelectNetObject;
class cSoftRotaryControlManager;
class cSurfaceSoftControlManager;
class cScreenStateEcho;
class cSurfaceSceneSafeManager;
class cSurfaceUserIdentification;
class cSceneImportManager;
class cShowFileManager;
class cUSBHotPlugFileManager;
struct sShowFileLocations;
struct sSurfaceShowFiles;

// The root of the surface side: builds its boards and scene objects at construction and the
// objects that need the rack (the fader banks among them) once the rack has answered the initial
// enquiry, owns them and deletes them in its teardown order. It is the host of the surface scene
// manager: a recall's filters, an update's scope and preview reach the surface's objects through
// it. To the scene front end and the surface's keys it answers for the user's permissions and
// role and tells the user of refusals.
class cSurface : public cSurfaceSceneHost,
                 public cSceneFrontEndAccess,
                 public cSurfaceUserAccess,
                 public cSurfaceIdentificationHost,
                 public cSurfaceRoleListener,
                 public cSurfaceRoleSource,
                 public cQSnakeStatusManagerParent
{
public:
    static constexpr qint64 kStorageSize = 0x80000;

    // The application is seen through its base, the class the surface libraries can see: the
    // surface reads its settings from it, makes its identity with it and gives it the expander
    // status managers' news, which it hands back to the surface. Without one the surface is
    // built on default settings and its identity tells no one of requests.
    explicit cSurface(cApplicationBase* application);
    virtual ~cSurface();

    cSurface(const cSurface&) = delete;
    cSurface& operator=(const cSurface&) = delete;

    // The rack has answered the initial enquiry: builds the preferences, the user identification,
    // the fader banks with their strips and the rack mirrors (when the rack's discovery runs), the
    // function keys, the scene select and the scene front end, which drives the rack's scene
    // manager under the rack's prefix ("" for a rack in this process, else its host name and a
    // slash).
    void InitialEnquiryComplete(const char* rackPrefix);
    // Links the rack's scene manager (its unit prefix, then its name) and the surface's: both
    // ways on the recalls of every role, one way, rack to surface, on the embedded recalls.
    void CreateStageBoxAssignments(const char* rackPrefix);

    // The effective filter of a recall: the global surface safes, the scene's filter and, for
    // roles 1 to 5, the role's safes.
    void SetRecallFiltersAndRoleID(const cSurfaceSceneSafesOrRecallFilter& filter, UBYTE role) override;
    void SetUpdateFilters(const cSurfaceSceneSafesOrRecallFilter& filter) override;
    void SetScenePreviewMode(bool on) override;
    const char* GetOptionCardSceneObjectName(UBYTE slot) const override;
    UBYTE GetCurrentRoleID() const override;

    void RoleChanged(UBYTE role) override;
    void CurrentRoleProfileChanged() override;

    bool GetCurrentUserPermission(UBYTE permission) const override;
    void GetCurrentRoleRange(UWORD& first, UWORD& last) const override;
    void ControlBlocked() override;
    void PermissionBlocked() override;

    // Locks or unlocks the surface's keys, rotaries and motor faders.
    void SetSurfaceLock(bool locked) override;
    // Offline, the surface's own expander link shows the expander of that position.
    void LoadOfflineQSnakeDevice(UBYTE device) override;
    // The rack changed whether an input's preamp trim is worked from the surface.
    void NewInputPreAmpOption(UBYTE input);
    // The rack's configuration changed: the strips are built anew and the banks show them.
    // During a show recall the strips wait for the input configuration that follows.
    // A change that arrives before the show file manager exists reaches it when it is made.
    void NewMixerConfiguration(bool showRecalling, bool changed = true);
    void NewInputConfiguration();
    // The rack reported the pairing the strips are built for: nothing is rebuilt, but a show
    // recall waiting for that report goes on.
    void InputConfigurationReported();
    // An expander of a location is changing or has changed: the selector and the strips relink
    // the preamps it feeds.
    // The surface's expander status managers report here.
    void QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override;
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type) override;
    // While the editor mirrors a live system the remote controllers do not link the editor's own
    // devices.
    void SetSuppressEditorLocalDependencies(bool suppress);
    // The repeater's meter and peak points of the third main in main mix modes 2 to 5, else 0.
    static UWORD GetMonoMeterParamPoint(const sMixerConfigurationSettings& mixer);
    static UWORD GetMonoMeterPeakParamPoint(const sMixerConfigurationSettings& mixer);
    // The two links of the selector and the bank switcher manager.
    void CreateBankSwitcherAssignments();
    // For a host that drives the surface hardware; this program's application calls none.
    // Kicks each board's manager (processing, left, middle, right, digital audio); every 50th
    // call sets the displays up again.
    void TickEvent();
    // Answers finders of surfaces with the identity's unit name.
    void CreateFindMe();
    // The two screen rotary-to-LED links again.
    void CreateAssignments();
    void SpawnTouchScreen() {}
    void ShowRecalling();
    // The surface application is connected: makes the "Show File Manager" over the show folders
    // the shell gives, and the "Scene Import Manager" beside it (its import folder), under the
    // messages-poll lock. Needs the rack's discovery and the initial enquiry done; once only.
    void CreateShowFileManager(const sShowFileLocations& locations, const cUSBHotPlugFileManager* usbHotPlug,
                               const QString& tempSceneImportDirectory);
    // The settings files a show carries, and their owners here.
    sSurfaceShowFiles ShowFiles() const;
    // Null until created.
    cShowFileManager* GetShowFileManager() const { return mShowFileManager.get(); }
    cSceneImportManager* GetSceneImportManager() const { return mSceneImportManager.get(); }
    // Null until the initial enquiry is complete, and without library files.
    cLibraryFileManager* GetLibraryFileManager() const { return mLibraryFileManager.get(); }
    // The motor-fader boards in bank order.
    std::vector<cMotorFaderUSBDriver*> GetMotorFaderUSBDrivers() const;

    // The scene object of the card found in option card slot 0 or 1; empty for none.
    void SetOptionCardSceneObjectName(UBYTE slot, const std::string& name);

    const cSurfaceSceneSafesOrRecallFilter& GetEffectiveRecallFilter() const { return mEffectiveRecallFilter; }
    UBYTE GetRecallRoleID() const { return mRecallRoleID; }
    const cSurfaceSceneSafesOrRecallFilter& GetUpdateFilters() const { return mUpdateFilters; }
    bool IsHardwareOffline() const { return mHardwareOffline; }

    cNonVolatileStorageManager* GetStorage() const { return mStorage.get(); }
    cQRVSceneStorageManager* GetSceneStorage() const { return mSceneStorage.get(); }
    cQRVSurfaceSceneManager* GetSceneManager() const { return mSceneManager.get(); }
    cQRVSceneStorageManager* GetSceneImportStorage() const { return mSceneImportStorage.get(); }
    cSurfaceSceneSafeManager* GetSceneSafeManager() const { return mSceneSafeManager.get(); }
    cNameColourManager* GetMIDIStripNameColourManager() const { return mMIDIStripNameColourManager.get(); }
    cSurfaceRoleManager* GetRoleManager() const { return mRoleManager.get(); }
    cSurfaceVeloxDriver& GetVeloxDriver() const { return *mVeloxDriver; }
    cSurfaceChannelMapperUSBDriver* GetChannelMapperDriver() const { return mChannelMapperDriver.get(); }
    cSurfaceMicPreDriver* GetMicPreDriver() const { return mMicPreDriver.get(); }
    cLEDBrightnessUSBDriver* GetLEDBrightnessDriver() const { return mLEDBrightnessDriver.get(); }
    cSurfaceHSLinkStatusDriver* GetHSLinkStatusDriver() const { return mHSLinkStatusDriver.get(); }
    // Null until the initial enquiry is complete.
    cSurfaceClockSourceSelectorDriver* GetClockSourceDriver() const { return mClockSourceDriver.get(); }
    cWordClockBNCController* GetWordClockBNCController() const { return mWordClockBNCController.get(); }
    // The status manager of an expander location; null for a location beyond the last.
    cQSnakeStatusManager* GetQSnakeStatusManager(eQSnakeLocation location) const;
    // The inputs and outputs of one of the surface's expander links; null once they are gone.
    cSurfaceExpanderIO* GetExpanderIO(eSurfaceExpanderLink link) const;
    // The expander links with their inputs and outputs go, before the router they feed; the
    // status managers stay for whoever holds them. For a host whose own objects take the links'
    // names.
    void DestroyExpanderLinks();
    // The unit at the far end of the high-capacity link changed: what follows the rack moves.
    void FarEndVeloxIdChanged(eVeloxConnection previous, eVeloxConnection current);
    cScreenStateEcho* GetScreenStateEcho() const { return mScreenStateEcho.get(); }
    // Null until the initial enquiry is complete.
    cPreferencesManager* GetPreferencesManager() const { return mPreferencesManager.get(); }
    cSurfaceUserIdentification* GetUserIdentification() const { return mUserIdentification.get(); }
    // The surface's controls stay locked while nobody is logged in.
    bool IsSurfaceLocked() const { return mSurfaceLocked; }
    // Another user logged in: the banks show their strips again under the new permissions and
    // the graphic EQ leaves the faders.
    void UserChanged();
    int GetUserChangeCount() const { return mUserChanges; }
    cSceneSelectNetObject* GetSceneSelect() const { return mSceneSelect.get(); }
    cSceneManagerIntermediate* GetSceneFrontEnd() const { return mSceneFrontEnd.get(); }
    cSurfaceHardwareDiscovery* GetSurfaceHardwareDiscovery() const { return mHardwareDiscovery.get(); }
    cFindMe* GetFindMe() const { return mFindMe.get(); }
    cSurfaceIdentification* GetIdentification() const { return mIdentification.get(); }
    // The first board whose manager reported a failure; okay when none did.
    eHardwareFailure GetHardwareFailure() const { return mHardwareFailure; }
    cSwitchLEDUSBDriver* GetSwitchLEDUSBDriver() const { return mSwitchLEDDriver.get(); }
    cRotaryUSBDriver* GetRotaryUSBDriver() const { return mRotaryDriver.get(); }
    const std::vector<std::unique_ptr<cDisplayADriver>>& GetDisplayDrivers() const { return mDisplays; }
    // Null until the initial enquiry is complete.
    cVexaChannelMapperDiscovery* GetChannelMapperDiscovery() const { return mChannelMapperDiscovery.get(); }
    cPreAmpOptionDiscovery* GetPreAmpOptionDiscovery() const { return mPreAmpOptionDiscovery.get(); }
    cChannelSelectorLite* GetChannelSelectorLite() const { return mChannelSelectorLite.get(); }
    // Null until the initial enquiry is complete, and without the rack's discovery.
    cBankSwitcherManager* GetBankSwitcherManager() const { return mBankSwitcherManager.get(); }
    cSurfaceSwitchManager* GetSwitchManager() const { return mSwitchManager.get(); }
    cTalkbackSettings* GetTalkbackSettings() const { return mTalkbackSettings.get(); }
    cHomeKeyManager* GetHomeKeyManager() const { return mHomeKeyManager.get(); }
    // Null until the initial enquiry is complete.
    cIPCtlrSurfaceManagerHolder* GetIPCtlrSurfaceManagerHolder() const { return mIPCtlrHolder.get(); }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    // Null until the initial enquiry is complete; the copy, paste and reset objects also without
    // the rack's discovery.
    cCopyPasteResetManager* GetCopyPasteResetManager() const { return mCopyPasteResetManager.get(); }
    cMixAssignmentsCopyPasteResetManager* GetMixAssignmentsCopyPasteResetManager() const
    {
        return mMixAssignmentsCopyPasteResetManager.get();
    }
    cCopyPasteResetSwitchInterpreter* GetCopyPasteResetSwitchInterpreter() const
    {
        return mCopyPasteResetSwitchInterpreter.get();
    }
    cCustomMeteringManager* GetCustomMeteringManager() const { return mCustomMeteringManager.get(); }
    cQuickNameManager* GetQuickNameManager() const { return mQuickNameManager.get(); }
    cSouthConfigManager* GetSouthProcessingConfigManager() const { return mSouthProcessingConfigManager.get(); }
    cSouthConfigManager* GetSouthSettingsConfigManager() const { return mSouthSettingsConfigManager.get(); }
    cSoftRotaryControlManager* GetSoftRotaryManager() const { return mSoftRotaryManager.get(); }
    // Null until the initial enquiry is complete.
    cSurfaceSoftControlManager* GetSoftControlManager() const { return mSoftControlManager.get(); }

private:
    static constexpr UBYTE kNumberOfQSnakeLocations = 7;
    // The digital audio board's pin that is low from the start of the surface's construction until
    // its end, and again from the start of its teardown.
    static constexpr UBYTE kDigitalAudioReadyPin = 21;
    // The files of the data folder the board services keep their settings in.
    static constexpr const char* kUSBAudioPlaybackModeFile = "USBAudioPlaybackMode.dat";
    static constexpr const char* kViewportOffsetFile = "VGAPosition";
    static constexpr const char* kExternalAppTypeFile = "ExternalAppSetting.dat";

    void CreateBoards(cApplicationBase* application, const sSurfaceSettings& settings);
    void NoteBoardFailure(const cUSBManager& manager, eHardwareFailure failure);
    // The right motor-fader board's expected version, empty for an unknown unit type.
    static const char* RightMotorBoardVersion(eUnitType type, const char* version);
    // The display boards' addresses of a unit type, none for an unknown one.
    static const std::vector<UBYTE>& DisplayAddresses(eUnitType type);
    // The option card slots of ports 4 and 5 and the status managers of the seven expander
    // locations, which the router asks which card feeds a source.
    // Their news goes to the application, which hands it back to the surface.
    void CreateQSnakeStatusManagers(cApplicationBase* application);
    // The router with its output polarity, the AES rate, the local preamps and the AES inputs.
    void CreateSurfaceAudio();
    // Link MAC addresses, power and link status, LED brightness, MIDI in, the USB audio player
    // and recorder, and the external screen settings.
    void CreateServices();
    // The expander links of the surface and of its ports 4 and 5, with their inputs and outputs,
    // and the status managers of those locations linked to the links' records.
    void CreateExpanderLinks();
    // The status managers of the rack's locations follow the rack's links' records.
    void CreateRackQSnakeAssignments(const std::string& rackPrefix);
    // The rack's clock source and word clock followers, and the surface's word clock connector.
    void CreateClockFollowers(const char* rackPrefix);
    std::array<cQSnakeStatusManager*, 2> GetSurfacePortStatusManagers() const;
    std::array<const cQSnakeStatusManager*, 3> GetRackPortStatusManagers() const;
    // The screens' push rotaries and their keys' lights.
    void CreateScreenKeyLinks();
    // The fader banks and the mirrors of the rack, which need the rack's discovery.
    void CreateStripModel();
    void CreateCopyPasteReset();
    void CreateMeteringAssignments();
    // The links to the rack's objects: the talkback, the preamp and PEQ controls, the scene
    // managers and MIDI.
    void CreateRackAssignments(const char* rackPrefix);
    // 0 links, 255 removes.
    void LinkMonoMeter(const sMixerConfigurationSettings& mixer, UBYTE remove);
    void TakeConfigurationCopies();
    void CreateSettingsFiles();
    // The user keys, which need the rack's discovery.
    void CreateSoftControlManager();
    void CreateLibraryFileManager();

    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    eHardwareFailure mHardwareFailure = HARDWARE_OKAY;
    UBYTE mDisplayTicks = 0;
    std::unique_ptr<cFindMe> mFindMe;
    // Held while the channel mapper's mirror is stored or taken away and while a change of the
    // high-capacity link's far end is applied to it, which the link's driver reports.
    std::recursive_mutex mSurfaceMutex;
    std::unique_ptr<cUSBManager> mProcessingUSB;
    std::unique_ptr<cSurfaceHardwareDiscovery> mHardwareDiscovery;
    std::unique_ptr<cSurfaceIdentification> mIdentification;
    std::unique_ptr<cUSBManager> mDigitalAudioUSB;
    std::unique_ptr<cUSBManager> mMotorUSB[3];
    std::unique_ptr<cMotorFaderUSBDriver> mMotorFaders[3];
    std::unique_ptr<cSwitchLEDUSBDriver> mSwitchLEDDriver;
    std::unique_ptr<cTalkbackSettings> mTalkbackSettings;
    std::unique_ptr<cRotaryUSBDriver> mRotaryDriver;
    std::vector<std::unique_ptr<cDisplayADriver>> mDisplays;
    std::unique_ptr<cFaderCalibrationManager> mFaderCalibrationManager;
    std::unique_ptr<cBankSwitcherManager> mBankSwitcherManager;
    std::unique_ptr<cVexaChannelMapperDiscovery> mChannelMapperDiscovery;
    std::unique_ptr<cChannelSelectorLite> mChannelSelectorLite;
    std::unique_ptr<cPreAmpOptionDiscovery> mPreAmpOptionDiscovery;
    std::unique_ptr<cQRVSceneStorageManager> mSceneStorage;
    std::unique_ptr<cQRVSurfaceSceneManager> mSceneManager;
    std::unique_ptr<cQRVSceneStorageManager> mSceneImportStorage;
    std::unique_ptr<cSurfaceSceneSafeManager> mSceneSafeManager;
    std::unique_ptr<cNameColourManager> mMIDIStripNameColourManager;
    std::unique_ptr<cSurfaceRoleManager> mRoleManager;
    std::unique_ptr<cHomeKeyManager> mHomeKeyManager;
    std::unique_ptr<cPortBPlusManager> mPortBManager;
    std::unique_ptr<cQSnakeStatusManager> mQSnakeStatusManagers[kNumberOfQSnakeLocations];
    std::unique_ptr<cSurfaceChannelMapperUSBDriver> mChannelMapperDriver;
    std::unique_ptr<cSurfaceAESSampleRateSelectorDriver> mAESSampleRateDriver;
    std::unique_ptr<cSurfaceMicPreDriver> mMicPreDriver;
    std::unique_ptr<cSurfaceDigitalInputDriver> mDigitalInputDriver;
    std::unique_ptr<cSurfaceMacAddressManager> mMacAddressManager;
    std::unique_ptr<cSurfacePSUStatusMonitor> mPSUStatusMonitor;
    std::unique_ptr<cSurfaceHSLinkStatusDriver> mHSLinkStatusDriver;
    std::unique_ptr<cLEDBrightnessUSBDriver> mLEDBrightnessDriver;
    std::unique_ptr<cSurfaceMIDIManager> mMIDIManager;
    std::unique_ptr<cSurfaceUSBAudioDriver> mUSBAudioDriver;
    std::unique_ptr<cExternalScreenNetObject> mExternalScreen;
    std::unique_ptr<cSurfaceVeloxDriver> mVeloxDriver;
    std::unique_ptr<cQSnakeDriver> mQSnakeDriver;
    std::unique_ptr<cQSnakeDeviceManager> mQSnakeDeviceManager;
    std::unique_ptr<cPortBPlusQSnakeDriver> mPortBQSnakeDrivers[2];
    std::unique_ptr<cQSnakeDeviceManager> mPortBQSnakeDeviceManagers[2];
    // The surface's own expander link, then port B slots 4 and 5.
    std::unique_ptr<cSurfaceExpanderIO> mExpanderIO[3];
    std::unique_ptr<cSurfaceClockSourceSelectorDriver> mClockSourceDriver;
    std::unique_ptr<cSurfaceWordClockOutSelectorDriver> mWordClockOutDriver;
    std::unique_ptr<cWordClockBNCController> mWordClockBNCController;
    std::unique_ptr<cScreenStateEcho> mScreenStateEcho;
    std::unique_ptr<cPreferencesManager> mPreferencesManager;
    std::unique_ptr<cSurfaceUserIdentification> mUserIdentification;
    std::unique_ptr<cSurfaceSwitchManager> mSwitchManager;
    bool mSurfaceLocked = true;
    int mUserChanges = 0;
    std::unique_ptr<cSceneSelectNetObject> mSceneSelect;
    std::unique_ptr<cSceneManagerIntermediate> mSceneFrontEnd;
    std::unique_ptr<cCopyPasteResetManager> mCopyPasteResetManager;
    std::unique_ptr<cMixAssignmentsCopyPasteResetManager> mMixAssignmentsCopyPasteResetManager;
    std::unique_ptr<cCopyPasteResetSwitchInterpreter> mCopyPasteResetSwitchInterpreter;
    std::unique_ptr<cCustomMeteringManager> mCustomMeteringManager;
    std::unique_ptr<cQuickNameManager> mQuickNameManager;
    std::unique_ptr<cSouthConfigManager> mSouthProcessingConfigManager;
    std::unique_ptr<cSouthConfigManager> mSouthSettingsConfigManager;
    std::unique_ptr<cSoftRotaryControlManager> mSoftRotaryManager;
    std::unique_ptr<cSurfaceSoftControlManager> mSoftControlManager;
    std::unique_ptr<cShowFileManager> mShowFileManager;
    std::unique_ptr<cSceneImportManager> mSceneImportManager;
    sLibraryFileLocations mLibraryFiles;
    std::unique_ptr<cLibraryFileManager> mLibraryFileManager;

    std::string mOptionCardSceneObjectNames[kNumberOfOptionCardSlots];
    cSurfaceSceneSafesOrRecallFilter mEffectiveRecallFilter;
    cSurfaceSceneSafesOrRecallFilter mUpdateFilters;
    UBYTE mRecallRoleID = 0;
    bool mHardwareOffline = false;
    // The folder of the surface's settings files.
    QString mDataDirectory;
    std::unique_ptr<cIPCtlrSurfaceManagerHolder> mIPCtlrHolder;
    sMixerConfigurationSettings mMixerConfiguration{};
    sInputConfigurationSettings mInputConfiguration;
    // Changes the show file manager has still to hear of, kept until it exists.
    bool mShowFileMixerChangePending = false;
    bool mShowFileShowRecallPending = false;
    bool mShowFileInputChangePending = false;
};
