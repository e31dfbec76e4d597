#include "StageBox/Core/Root/RKBox.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Common/Qt/RecursivelyRemoveDirectory.h"
#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Application/ApplicationBase.h"
#include "QRVCommon/OptionCards/OptionCardDriverBase.h"
#include "QRVCommon/OptionCards/VeloxDriver.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/WordClockBNCController.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Hardware/ClockSourceSelector.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/DateTimeManager.h"
#include "QRVCommon/EthernetSwitchSetup.h"
#include "StageBox/Core/Hardware/KorvoFPGAProgramming.h"
#include "StageBox/Core/Hardware/KorvoHardwareDiscovery.h"
#include "StageBox/Core/Hardware/PSUStatusMonitor.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/Hardware/WordClockOutSelector.h"
#include "StageBox/Core/MIDI/Controls/StageBoxMIDIMixerControls.h"
#include "StageBox/Core/MIDI/MIDIMMCMediatorNetObj.h"
#include "StageBox/Core/MIDI/SceneCustomMIDI.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Core/MIDI/TCPMidiServerThread.h"
#include "StageBox/Core/Scenes/EmbeddedPatchRecall.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "StageBox/Core/Users/LastShowRecalledManager.h"
#include "StageBox/Core/Users/UserProfileManager.h"

#include <QtDebug>

#include <cstdio>

namespace {

// The local preamps sit below the channel mapper, so their trims reach it through this writer.
void WriteStageBoxInputTrim(cChannelMapper* mapper, UBYTE input, SWORD trim)
{
    if (mapper != nullptr)
        mapper->SetStageBoxInputGain(input, trim);
}

constexpr UBYTE kBoardRevisionWithLX9Velox = 17;
constexpr const char* kWordClockBNCControllerName = "StageBox Word Clock BNC controller";
constexpr UBYTE kWordClockBNCControllerSlot = 69;
constexpr UBYTE kEmptyPortBSlot = 0;
constexpr UBYTE kPortBVeloxCard = 17;
constexpr UBYTE kPortBVeloxCardMk2 = 25;
constexpr const char* kRackQSnakeNetObject = "Stagebox QSnake NetObject";

} // namespace

// The application by reference rather than by pointer: the build reads its settings and every
// expander status manager reports to it, so a null one would crash the build.
cRKBox::cRKBox(cApplicationBase& application)
{
    qDebug("Orvex\r\nVersion - %s\r\nBuild Date - %s, Time - %s\r\n", kVersionText, __DATE__, __TIME__);
    if (!Build(application.GetRackSettings(), application))
        DebugErrTrace(TRACE_HERE, "Rack build stopped: %s", HardwareFailureText(mBootStatus));
    if (mIdentification)
        mIdentification->SetBootStatus(mBootStatus);
}

bool cRKBox::Build(const sRKBoxSettings& settings, cQSnakeStatusManagerParent& qsnakeStatusParent)
{
    mJumpers = std::make_unique<ciMX6GPIO>(settings.mJumpers);
    const bool clearStoredData = mJumpers->GetJumper(ciMX6GPIO::kClearStoredData) != 0;
    if (clearStoredData)
        RecursivelyRemoveDirectory(settings.mDataDirectory);

    mStorage = std::make_unique<cNonVolatileStorageManager>(settings.mAudioCoreSRAMFilePath, kStorageSize,
                                                            clearStoredData, true);

    mUSBManager = std::make_unique<cUSBManager>(kUSBDevicePath, kUSBManagerVersion);
    if (settings.mOpenDevice)
        settings.mOpenDevice(*mUSBManager);

    mIdentification = std::make_unique<cRKIdentification>();
    mIdentification->LoadMixerConfiguration(*mStorage);
    mIdentification->SetJumperFlags(settings.mJumpers);
    mIdentification->SetSceneListener(this);
    gRKIdentification = mIdentification.get();
    if (mUSBManager->GetDeviceFailure()) {
        mBootStatus = HARDWARE_FAILED_DSP_BOARD_CONNECTION;
        return false;
    }

    mDateTimeManager = std::make_unique<cDateTimeManager>(*mUSBManager, "Date Time Manager");

    mDSPVersion = mUSBManager->IsDeviceOpen() ? mUSBManager->GetVersionText().substr(0, kMaximumDSPVersionLength)
                                              : std::string(cUSBManager::kNoDeviceVersion);
    mIdentification->SetDSPVersion(mDSPVersion.c_str());

    mHardwareDiscovery = std::make_unique<cKorvoHardwareDiscovery>(*mUSBManager);
    mMacAddressManager = std::make_unique<cStageBoxMacAddressManager>(*mUSBManager);
    mPSUStatusMonitorDriver = std::make_unique<cPSUStatusMonitorDriver>(*mUSBManager);

    if (mUSBManager->IsDeviceOpen()) {
        mEthernetSwitchSetup =
            std::make_unique<cEthernetSwitchSetup>(*mUSBManager, ULONG(mIdentification->GetUnitType()));
        const cKorvoFPGAProgramming programming(*mUSBManager, mHardwareDiscovery->GetHasLX9Velox());
        if (programming.GetResultCode() != 0) {
            mBootStatus = programming.GetResultCode();
            return false;
        }
    }

    mVeloxDriver = std::make_unique<cVeloxDriver>(*mUSBManager, kVeloxUSBAddress,
                                                  mMacAddressManager->GetVeloxMacAddress(), "Korvo Velox Status");

    mDSPManager = std::make_unique<cDSPManager>(*mUSBManager, settings.mDSPSelfTestWaitMs);
    if (mDSPManager->GetStatus() != 0) {
        mBootStatus = mDSPManager->GetStatus();
        return false;
    }

    if (clearStoredData) {
        DebugHistoryTrace(TRACE_HERE, "Removing Scenes");
        RecursivelyRemoveDirectory(settings.mStageBoxScenesDirectory);
    }

    // Scenes: the embedded recall knows this rack by the identity's unit name, which a surface
    // may change at any time; the scene manager comes before the audio core, which reads the
    // manager's update filter for as long as it lives.
    mEmbeddedPatchRecall = std::make_unique<cEmbeddedPatchRecall>();
    const cRKIdentification* identity = mIdentification.get();
    mEmbeddedPatchRecall->SetOwnUnitNameSource([identity] { return std::string(identity->GetUnitName()); });
    cSceneFolders::SetRoots(settings.mDataDirectory, QString());
    mSceneStorage = std::make_unique<cQRVSceneStorageManager>(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
    mSceneManager = std::make_unique<cQRVStageBoxSceneManager>("StageBox Scene Manager", *this, *mSceneStorage);

    CreateQSnakeStatusManagers(qsnakeStatusParent);
    std::array<cQSnakeStatusManager*, kNumberOfPortBSlots> portBStatus{};
    for (UBYTE slot = 0; slot < kNumberOfPortBSlots; ++slot)
        portBStatus[slot] = mPortBQSnakeStatusManagers[slot].get();

    cStageBoxMicPreDriver::SetTrimWriter(&WriteStageBoxInputTrim);
    // The audio core tells the identity it exists as it is built.
    mAudioCore = std::make_unique<cAudioCoreDM>(
        *mUSBManager, *mDSPManager, *mStorage, mSceneManager->GetUpdateFilters(), *mMacAddressManager, mRackQSnakeStatusManager.get(),
        portBStatus, mHardwareDiscovery->GetHardwareId() == kBoardRevisionWithLX9Velox);

    // Empty slots and high-capacity link cards talk through the switch; other cards do not.
    if (mEthernetSwitchSetup) {
        for (UBYTE slot = 0; slot < kNumberOfPortBSlots; ++slot) {
            const UBYTE card = mAudioCore->mPortBManager->GetCardID(slot);
            if (card == kEmptyPortBSlot || card == kPortBVeloxCard || card == kPortBVeloxCardMk2)
                mEthernetSwitchSetup->SetPortEnabledState(slot, true);
        }
    }

    CreateQSnakeStatusAssignments();

    // MIDI: the manager reaches the mixers through the audio core, and the mediator follows its
    // base channel.
    mMIDIControls = std::make_unique<cStageBoxMIDIMixerControls>(*mAudioCore);
    mMIDIManager = std::make_unique<cStageBoxMIDIManager>(cStageBoxMIDIManager::kObjectName, mMIDIControls.get(),
                                                          mStorage.get());
    mMIDIMMCMediator = std::make_unique<cMIDIMMCMediatorNetObj>();

    mClockSourceSelectorDriver = std::make_unique<cClockSourceSelectorDriver>(*mUSBManager, *mStorage);
    mWordClockOutSelectorDriver = std::make_unique<cWordClockOutSelectorDriver>(*mUSBManager, *mStorage);
    mWordClockBNCController = std::make_unique<cWordClockBNCController>(*mUSBManager, kWordClockBNCControllerName,
                                                                        kWordClockBNCControllerSlot, *mStorage);

    mSceneCustomMIDI = std::make_unique<cSceneCustomMIDI>(cStageBoxMIDIManager::kObjectName);
    CreateAssignments();
    mTCPMidiServerThread = std::make_unique<cTCPMidiServerThread>(nullptr, settings.mMIDIOverTCPPort,
                                                                  QHostAddress(settings.mMIDIOverTCPAddress));
    mTCPMidiServerThread->start(QThread::InheritPriority);

    // Without paths of their own, the profiles and the last show live in the data folder, as in
    // the program, so that jumper 0 clears them with the rest of the stored data.
    {
        const QString folder = settings.mUserProfilesDirectory.isEmpty() && !settings.mDataDirectory.isEmpty()
                                   ? settings.mDataDirectory + QStringLiteral("UserProfiles/")
                                   : settings.mUserProfilesDirectory;
        mUserProfileManager = std::make_unique<cUserProfileManager>(folder, settings.mAdminDefaultPassword);
    }
    {
        const QString file = settings.mLastRecalledShowFilePath.isEmpty() && !settings.mDataDirectory.isEmpty()
                                 ? settings.mDataDirectory + QStringLiteral("StageBoxLastShowRecalled.dat")
                                 : settings.mLastRecalledShowFilePath;
        mLastShowRecalledManager = std::make_unique<cLastShowRecalledManager>(file);
    }

    mAudioCore->CreateNetObjects(*mStorage);
    return true;
}

cRKBox::~cRKBox()
{
    if (mUSBManager)
        mUSBManager->USBSetPortPin(kPowerOffPin, false);
    // The connections' MIDI objects are rack objects: they go before the rest of the rack.
    DestroyTCPMIDIServerThread();
    mLastShowRecalledManager.reset();
    mMIDIMMCMediator.reset();
    mMIDIManager.reset();
    mMIDIControls.reset();
    mUserProfileManager.reset();
    mAudioCore.reset();
    mWordClockBNCController.reset();
    mClockSourceSelectorDriver.reset();
    mWordClockOutSelectorDriver.reset();
    mDSPManager.reset();
    mVeloxDriver.reset();
    mEmbeddedPatchRecall.reset();
    if (gRKIdentification == mIdentification.get())
        gRKIdentification = nullptr;
    mIdentification.reset();
    mSceneManager.reset();
    mSceneStorage.reset();
    mDateTimeManager.reset();
    mJumpers.reset();
    mEthernetSwitchSetup.reset();
    mMacAddressManager.reset();
    mPSUStatusMonitorDriver.reset();
    mHardwareDiscovery.reset();
    mUSBManager.reset();
    mRackQSnakeStatusManager.reset();
    mSceneCustomMIDI.reset();
    for (auto& manager : mPortBQSnakeStatusManagers)
        manager.reset();
    mStorage.reset();
}

void cRKBox::CreateAssignments()
{
    cSystemBuilder* builder = gSystemBuilder;
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder to link the MIDI objects");
        return;
    }
    sParameterLinkingCommand toManager;
    toManager.mSourceParam = cMIDIMMCMediatorNetObj::kMMCMessageParameter;
    toManager.mDestParam = cMIDIManager::kOffNodeMIDIParameter;
    toManager.SetSourcePath(cMIDIMMCMediatorNetObj::kObjectName);
    toManager.SetDestinationPath(cStageBoxMIDIManager::kObjectName);
    builder->AddLinkCommandToList(toManager, false);

    sParameterLinkingCommand deviceID;
    deviceID.mSourceParam = cMIDIManager::kBaseChannelParameter;
    deviceID.mDestParam = cMIDIMMCMediatorNetObj::kDeviceIDParameter;
    deviceID.SetSourcePath(cStageBoxMIDIManager::kObjectName);
    deviceID.SetDestinationPath(cMIDIMMCMediatorNetObj::kObjectName);
    deviceID.mSync = 1;
    builder->AddLinkCommandToList(deviceID, false);
}

void cRKBox::DestroyTCPMIDIServerThread()
{
    if (!mTCPMidiServerThread)
        return;
    mTCPMidiServerThread->Stop();
    mTCPMidiServerThread.reset();
}

void cRKBox::CreateQSnakeStatusManagers(cQSnakeStatusManagerParent& parent)
{
    mRackQSnakeStatusManager = std::make_unique<cQSnakeStatusManager>(
        &parent, QSNAKE_LOCATION_RACK, "Stagebox QSnake Status Manager", cQSnakeStatusManager::kNumberOfParameters);
    const eQSnakeLocation locations[kNumberOfPortBSlots] = {QSNAKE_LOCATION_IO_PORT_1, QSNAKE_LOCATION_IO_PORT_2,
                                                            QSNAKE_LOCATION_IO_PORT_3};
    for (UBYTE slot = 0; slot < kNumberOfPortBSlots; ++slot) {
        char name[64];
        std::snprintf(name, sizeof(name), "Stagebox PortB QSnake Status Manager, %d", slot + 1);
        mPortBQSnakeStatusManagers[slot] = std::make_unique<cQSnakeStatusManager>(
            &parent, locations[slot], name, cQSnakeStatusManager::kNumberOfParameters);
    }
}

void cRKBox::CreateQSnakeStatusAssignments()
{
    mRackQSnakeStatusManager->CreateAssignments(kRackQSnakeNetObject);
    for (UBYTE slot = 0; slot < kNumberOfPortBSlots; ++slot) {
        char name[64];
        std::snprintf(name, sizeof(name), "Stagebox Port B Plus QSnake Option Card, %d", slot + 1);
        mPortBQSnakeStatusManagers[slot]->CreateAssignments(name);
    }
}

cQSnakeStatusManager* cRKBox::GetPortBQSnakeStatusManager(UBYTE slot) const
{
    if (slot < 1 || slot > kNumberOfPortBSlots)
        return nullptr;
    return mPortBQSnakeStatusManagers[slot - 1].get();
}

void cRKBox::NewMixerConfiguration(bool skipSceneUpdate)
{
    if (mSceneManager)
        mSceneManager->NewMixerConfiguration(skipSceneUpdate);
}

void cRKBox::NewInputStereoConfiguration()
{
    if (mSceneManager)
        mSceneManager->NewInputStereoConfiguration();
}

void cRKBox::SetScenePreviewMode(bool preview)
{
    if (mUSBManager)
        mUSBManager->SetHardwareOffline(preview);
    if (mAudioCore)
        mAudioCore->SetHardwareOffline(preview);
}

void cRKBox::SetRecallFiltersAndRoleID(const cStageBoxSceneSafesOrRecallFilter& filter, UBYTE roleId)
{
    if (mAudioCore)
        mAudioCore->SetRecallFilters(filter, roleId);
    if (mEmbeddedPatchRecall)
        mEmbeddedPatchRecall->SetRoleID(roleId);
}

void cRKBox::SetUpdateFilters(const cStageBoxSceneSafesOrRecallFilter& filter)
{
    if (mAudioCore)
        mAudioCore->SetUpdateFilters(filter);
}

const char* cRKBox::GetPortBCardObjectName(UBYTE slot) const
{
    if (!mAudioCore || !mAudioCore->mPortBManager || slot < 1 || slot > kNumberOfPortBSlots)
        return nullptr;
    cOptionCardDriverBase* driver = mAudioCore->mPortBManager->GetDriver(UBYTE(slot - 1));
    cNetObject* object = driver != nullptr ? driver->GetNetObject() : nullptr;
    return object != nullptr ? object->GetName() : nullptr;
}
