#pragma once

#include "QRVCommon/HardwareFailure.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Scenes/StageBoxSceneHost.h"
#include "QRVCommon/StageBox/RackSettings.h"
#include "StageBox/Core/Root/iMX6GPIO.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>

class cApplicationBase;
class cAudioCoreDM;
class cClockSourceSelectorDriver;
class cDSPManager;
class cDateTimeManager;
class cEmbeddedPatchRecall;
class cEthernetSwitchSetup;
class cKorvoHardwareDiscovery;
class cLastShowRecalledManager;
class cMIDIMMCMediatorNetObj;
class cNonVolatileStorageManager;
class cPSUStatusMonitorDriver;
class cQRVSceneStorageManager;
class cQRVStageBoxSceneManager;
class cQSnakeStatusManager;
class cRKIdentification;
class cSceneCustomMIDI;
class cStageBoxMacAddressManager;
class cStageBoxMIDIControls;
class cStageBoxMIDIManager;
class cTCPMidiServerThread;
class cUSBManager;
class cUserProfileManager;
class cVeloxDriver;
class cWordClockOutSelectorDriver;
class cWordClockBNCController;

// The root of the rack side: builds, in a fixed order, every rack object that is not a channel
// or bus, owns them and deletes them in its own fixed order. A hardware failure stops the build;
// what was built before it is deleted as usual and the boot status tells the surface why.
// It is the host of the rack scene manager: recalls, updates and preview reach the audio core
// through it. The scene manager and the identity sit in libraries below the root, so they reach
// it through the two interfaces it implements rather than naming the root: a library never
// depends on one above it.
class cRKBox : public cStageBoxSceneHost, private cRKIdentificationSceneListener
{
public:
    static constexpr const char* kVersionText = "V1.71 - Rev. 41944";
    static constexpr const char* kUSBDevicePath = "/dev/kv_korvo";
    static constexpr const char* kUSBManagerVersion = "Version 2.9";
    static constexpr qint64 kStorageSize = 0x200000;
    static constexpr int kMaximumDSPVersionLength = 12;
    static constexpr UBYTE kPowerOffPin = 73;
    static constexpr UBYTE kNumberOfPortBSlots = 3;
    static constexpr UBYTE kVeloxUSBAddress = 43;

    // Builds the rack side with the files and hardware the application names; every expander
    // status manager reports to the application.
    explicit cRKBox(cApplicationBase& application);
    virtual ~cRKBox();

    cRKBox(const cRKBox&) = delete;
    cRKBox& operator=(const cRKBox&) = delete;

    // Stops the MIDI-over-TCP server thread and deletes it; harmless when already done. The
    // program calls it before it deletes the root; it may hold the messages-poll lock.
    void DestroyTCPMIDIServerThread();

    // Scene preview: every USB driver and the audio core's drivers stop reaching the hardware
    // while it is on.
    void SetScenePreviewMode(bool preview) override;
    // The rack scene manager's calls around a recall and an update; without an audio core they
    // do nothing (the embedded scene recall still learns the role).
    void SetRecallFiltersAndRoleID(const cStageBoxSceneSafesOrRecallFilter& filter, UBYTE roleId) override;
    void SetUpdateFilters(const cStageBoxSceneSafesOrRecallFilter& filter) override;
    // The main net object of the card in port B slot 1 to 3; null without one.
    const char* GetPortBCardObjectName(UBYTE slot) const override;

    SLONG GetBootStatus() const { return mBootStatus; }
    // The device's version text as the identity reports it, "No Device" without one.
    const std::string& GetDSPVersion() const { return mDSPVersion; }

    cUSBManager* GetUSBManager() const { return mUSBManager.get(); }
    cNonVolatileStorageManager* GetStorage() const { return mStorage.get(); }
    cRKIdentification* GetIdentification() const { return mIdentification.get(); }
    cDateTimeManager* GetDateTimeManager() const { return mDateTimeManager.get(); }
    cKorvoHardwareDiscovery* GetHardwareDiscovery() const { return mHardwareDiscovery.get(); }
    cStageBoxMacAddressManager* GetMacAddressManager() const { return mMacAddressManager.get(); }
    cPSUStatusMonitorDriver* GetPSUStatusMonitorDriver() const { return mPSUStatusMonitorDriver.get(); }
    cDSPManager* GetDSPManager() const { return mDSPManager.get(); }
    cAudioCoreDM* GetAudioCore() const { return mAudioCore.get(); }
    cEmbeddedPatchRecall* GetEmbeddedPatchRecall() const { return mEmbeddedPatchRecall.get(); }
    cQRVSceneStorageManager* GetSceneStorage() const { return mSceneStorage.get(); }
    cQRVStageBoxSceneManager* GetSceneManager() const { return mSceneManager.get(); }
    cClockSourceSelectorDriver* GetClockSourceSelectorDriver() const { return mClockSourceSelectorDriver.get(); }
    cWordClockOutSelectorDriver* GetWordClockOutSelectorDriver() const { return mWordClockOutSelectorDriver.get(); }
    cWordClockBNCController* GetWordClockBNCController() const { return mWordClockBNCController.get(); }
    const ciMX6GPIO* GetJumpers() const { return mJumpers.get(); }
    cEthernetSwitchSetup* GetEthernetSwitchSetup() const { return mEthernetSwitchSetup.get(); }
    cUserProfileManager* GetUserProfileManager() const { return mUserProfileManager.get(); }
    cLastShowRecalledManager* GetLastShowRecalledManager() const { return mLastShowRecalledManager.get(); }
    cStageBoxMIDIManager* GetMIDIManager() const { return mMIDIManager.get(); }
    cMIDIMMCMediatorNetObj* GetMIDIMMCMediator() const { return mMIDIMMCMediator.get(); }
    cSceneCustomMIDI* GetSceneCustomMIDI() const { return mSceneCustomMIDI.get(); }
    cTCPMidiServerThread* GetTCPMidiServerThread() const { return mTCPMidiServerThread.get(); }
    cVeloxDriver* GetVeloxDriver() const { return mVeloxDriver.get(); }
    cQSnakeStatusManager* GetRackQSnakeStatusManager() const { return mRackQSnakeStatusManager.get(); }
    // Slot 1 to 3; null for another slot or before the managers are built.
    cQSnakeStatusManager* GetPortBQSnakeStatusManager(UBYTE slot) const;

private:
    // False when a failure stopped the build; the boot status then holds it.
    bool Build(const sRKBoxSettings& settings, cQSnakeStatusManagerParent& qsnakeStatusParent);
    // The links between the MIDI manager and the machine-control mediator.
    void CreateAssignments();
    void CreateQSnakeStatusManagers(cQSnakeStatusManagerParent& parent);
    // Each status manager mirrors the device records of its link's expander net object.
    void CreateQSnakeStatusAssignments();

    // The identity's news, for the scene manager once it exists.
    void NewMixerConfiguration(bool skipSceneUpdate) override;
    void NewInputStereoConfiguration() override;

    SLONG mBootStatus = HARDWARE_OKAY;
    std::string mDSPVersion;
    std::unique_ptr<cUSBManager> mUSBManager;
    std::unique_ptr<cKorvoHardwareDiscovery> mHardwareDiscovery;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDSPManager> mDSPManager;
    std::unique_ptr<cStageBoxMacAddressManager> mMacAddressManager;
    std::unique_ptr<cEmbeddedPatchRecall> mEmbeddedPatchRecall;
    std::unique_ptr<cQRVSceneStorageManager> mSceneStorage;
    std::unique_ptr<cQRVStageBoxSceneManager> mSceneManager;
    std::unique_ptr<cAudioCoreDM> mAudioCore;
    std::unique_ptr<cQSnakeStatusManager> mRackQSnakeStatusManager;
    std::array<std::unique_ptr<cQSnakeStatusManager>, kNumberOfPortBSlots> mPortBQSnakeStatusManagers;
    std::unique_ptr<cClockSourceSelectorDriver> mClockSourceSelectorDriver;
    std::unique_ptr<cWordClockOutSelectorDriver> mWordClockOutSelectorDriver;
    std::unique_ptr<cWordClockBNCController> mWordClockBNCController;
    std::unique_ptr<cDateTimeManager> mDateTimeManager;
    std::unique_ptr<ciMX6GPIO> mJumpers;
    std::unique_ptr<cPSUStatusMonitorDriver> mPSUStatusMonitorDriver;
    std::unique_ptr<cRKIdentification> mIdentification;
    std::unique_ptr<cEthernetSwitchSetup> mEthernetSwitchSetup;
    std::unique_ptr<cUserProfileManager> mUserProfileManager;
    std::unique_ptr<cLastShowRecalledManager> mLastShowRecalledManager;
    std::unique_ptr<cStageBoxMIDIControls> mMIDIControls;
    std::unique_ptr<cStageBoxMIDIManager> mMIDIManager;
    std::unique_ptr<cMIDIMMCMediatorNetObj> mMIDIMMCMediator;
    std::unique_ptr<cSceneCustomMIDI> mSceneCustomMIDI;
    std::unique_ptr<cTCPMidiServerThread> mTCPMidiServerThread;
    std::unique_ptr<cVeloxDriver> mVeloxDriver;
};
