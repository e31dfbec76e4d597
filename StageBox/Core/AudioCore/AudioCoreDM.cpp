#include "StageBox/Core/AudioCore/AudioCoreDM.h"

#include "StageBox/Core/AudioCore/AudioCoreQSnakeChannelInformation.h"
#include "StageBox/Core/AudioCore/AudioCoreSupport.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MeteringRepeaterBase.h"
#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/StageBox/PortBPlusManager.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/ZerodBInput.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperUSBDriver.h"
#include "StageBox/Core/ChannelMapper/ChannelSelector.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorManager.h"
#include "StageBox/Core/FX/FXGlobalTapTempo.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceController.h"
#include "StageBox/Core/ExternalDevices/ExternalDeviceManager.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/FPGADelayUnit.h"
#include "StageBox/Core/Hardware/FPGADynProc.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/Hardware/IPCtlrStageBoxManagerHolder.h"
#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"
#include "StageBox/Core/Hardware/MeteringDriver.h"
#include "StageBox/Core/Hardware/MeteringSources.h"
#include "StageBox/Core/Hardware/MeteringSourcesGlobal.h"
#include "StageBox/Core/Hardware/MixFPGAHSLinkStatusDriver.h"
#include "QRVCommon/OptionCards/PortBPlusQSnakeDriver.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxMacAddressManager.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeAnalogueInputDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDeviceManager.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalInputDriver.h"
#include "StageBox/Core/Hardware/StageBoxQSnakeDigitalOutputDriver.h"
#include "StageBox/Core/Hardware/USBDriverFDSP.h"
#include "StageBox/Core/MixEngine/ChannelGangingMaster.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/FXMixerDriver.h"
#include "StageBox/Core/MixEngine/FXSendMixerDriver.h"
#include "StageBox/Core/MixEngine/FollowPanSettings.h"
#include "StageBox/Core/MixEngine/InputChannel.h"
#include "StageBox/Core/MixEngine/InputMixerDriver.h"
#include "StageBox/Core/MixEngine/MainPAFLGains.h"
#include "StageBox/Core/MixEngine/MixChannel.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"
#include "StageBox/Core/MixEngine/MonitorManagerDriver.h"
#include "StageBox/Core/MixEngine/MonitorMixerDriver.h"
#include "StageBox/Core/MixEngine/PFLDelayDriver.h"
#include "StageBox/Core/MixEngine/SendSourceSelectDriver.h"
#include "StageBox/Core/MixEngine/SourceSelectorController.h"
#include "StageBox/Core/Processing/AutoMicMixer.h"
#include "StageBox/Core/Processing/CompressorIntermediate.h"
#include "StageBox/Core/Processing/DelayIntermediate.h"
#include "StageBox/Core/Processing/GateIntermediate.h"
#include "StageBox/Core/Processing/GraphicEqIntermediate.h"
#include "StageBox/Core/Processing/HighPassFilterIntermediate.h"
#include "StageBox/Core/Processing/InsertIntermediate.h"
#include "StageBox/Core/Processing/ParametricEQDriver.h"
#include "StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "StageBox/Core/Processing/PreampModelIntermediate.h"
#include "StageBox/Core/Processing/SideChainSelectIntermediate.h"
#include "StageBox/Core/Processing/StereoImageIntermediate.h"
#include "StageBox/Core/Processing/VirtualSoundCheckIntermediate.h"
#include "StageBox/Core/Processing/DelaySettings.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "StageBox/Core/Processing/DirectOutputGlobal.h"
#include "StageBox/Core/Processing/DynamicsManager.h"
#include "StageBox/Core/Processing/GlobalGainTrackingManager.h"
#include "StageBox/Core/Processing/PEQAttributesNetObject.h"
#include "StageBox/Core/Processing/PreAmpOptionManager.h"
#include "StageBox/Core/Processing/SignalGeneratorDriver.h"
#include "StageBox/Core/Scenes/RoleManager.h"
#include "StageBox/Core/Scenes/SceneSafeManager.h"

#include <cstdio>

namespace {

constexpr ULONG kTalkToPAFLDSPAddress = 2220;
constexpr ULONG kTalkbackDSPAddress = 2239;
constexpr UBYTE kNumberOfFXPAFLChannels = 4;
constexpr UWORD kMeteringRepeaterParameters = 3523;
constexpr std::array<UBYTE, cPortBPlusManager::kNumberOfHardwareAddresses> kOptionCardHardwareAddresses = {
    3, 0, 40, 77, 83, 41, 81, 10, 82, 42, 56};

constexpr UBYTE kRackLinkUSBAddress = 33;
constexpr UWORD kRackLinkChannels = 64;
constexpr UWORD kPortBLinkChannels = 128;
constexpr UBYTE kPortBLinkUSBAddresses[cAudioCoreDM::kNumberOfOptionSlots] = {41, 10, 42};

struct sPortBLinkNames
{
    const char* mAnalogueInput;
    const char* mDigitalInput;
    const char* mDigitalOutput;
};

// The surfaces and the channel mapper link to these exact names, odd spellings included.
constexpr sPortBLinkNames kPortBLinkNames[cAudioCoreDM::kNumberOfOptionSlots] = {
    {"StageBox Port B QSnake Analogue Input, Slot 1, Number %02d",
     "StageBox Port B QSnake Digital Input, Slot 1, Number %02d",
     "StageBox port B QSnake Digital Output, Slot 1, Number %02d"},
    {"StageBox Port B QSnake Analogue Input, Slot 2 Number %02d",
     "StageBox Port B QSnake Digital Input, Slot 2, Number %02d",
     "StageBox port B QSnake Digital Output, Slot 2, Number %02d"},
    {"StageBox Port B QSnake Analogue Input, Slot 3, Number %02d",
     "StageBox Port B QSnake Digital Input, Slot 3, Number %02d",
     "StageBox port B QSnake Digital Output, Slot 3, Number %02d"},
};

void WriteQSnakeInputTrim(cChannelMapper* mapper, UWORD input, SWORD trim, bool portB)
{
    if (mapper != nullptr)
        mapper->SetQSnakeInputGain(input, trim, portB);
}

} // namespace

cAudioCoreDM::cAudioCoreDM(cUSBManager& usbManager, cDSPManager& dspManager, cNonVolatileStorageManager& storage,
                           const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                           cStageBoxMacAddressManager& macAddressManager, cQSnakeStatusManager* rackStatus,
                           const std::array<cQSnakeStatusManager*, kNumberOfOptionSlots>& portBStatus,
                           bool boardRevision17)
    : mStorage(storage)
    , mMacAddressManager(macAddressManager)
{
    gMeterTodBLookup = new cMeterLevelTodBConvertLookup();
    mZerodBInput = std::make_unique<cZerodBInput>("Zero dB Mic-Pre");
    CreateAudioCoreObjects(usbManager, dspManager, updateFilter, rackStatus, portBStatus, boardRevision17);

    sChannelSelectorHardware hardware;
    hardware.mQSnakeStatus = rackStatus;
    for (UBYTE slot = 0; slot < kNumberOfOptionSlots; ++slot)
        hardware.mPortBStatus[slot] = portBStatus[slot];
    hardware.mPortBCards = mPortBManager.get();
    hardware.mPreAmpOptions = mPreAmpOptionManager.get();
    mChannelSelectorManager =
        std::make_unique<cChannelSelectorManager>(*GetChannelMapper(), hardware, CurrentMixerConfiguration(),
                                                  gRKIdentification->GetInputStereoConfiguration());
    // An input's preamp option decides which of its preamp controls a surface works, so every
    // selector re-makes that input's preamp links around a change of it.
    mPreAmpOptionManager->SetChannelSelectorManager(mChannelSelectorManager.get());
    usbManager.USBSetPortPin(73, true);
    gRKIdentification->SetACDM(this);
    // The identity loads an offline expander on the rack's own link without a restart.
    gRKIdentification->SetExpanderDeviceManager(mQSnakeDeviceManager.get());
}

cAudioCoreDM::~cAudioCoreDM()
{
    if (gRKIdentification != nullptr) {
        gRKIdentification->SetExpanderDeviceManager(nullptr);
        gRKIdentification->SetACDM(nullptr);
    }
    mPreAmpOptionManager->SetChannelSelectorManager(nullptr);
    mChannelSelectorManager.reset();
    DestroyAudioCoreObjects();
    mZerodBInput.reset();
    delete gMeterTodBLookup;
    gMeterTodBLookup = nullptr;
    mFPGADynProc.reset();
}

void cAudioCoreDM::CreateNetObjects(cNonVolatileStorageManager& storage)
{
    mPortBManager->CreateNetObjects(storage);
}

std::unique_ptr<cDigitalAttenuatorDriver>
cAudioCoreDM::CreateTalkbackDigitalAttenuatorDriver(cNonVolatileStorageManager& storage, cDSPManager* dspManager)
{
    return std::make_unique<cDigitalAttenuatorDriver>("Talkback Digital Attenuator",
                                                      dspManager != nullptr ? dspManager->GetMonitorDSP(1) : nullptr,
                                                      kTalkbackDSPAddress, storage, nullptr, 0, false);
}

void cAudioCoreDM::CreateAudioCoreObjects(cUSBManager& usbManager, cDSPManager& dspManager,
                                          const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                                          cQSnakeStatusManager* rackStatus,
                                          const std::array<cQSnakeStatusManager*, kNumberOfOptionSlots>& portBStatus,
                                          bool boardRevision17)
{
    mLinkStatusDriver = std::make_unique<cMixFPGAHSLinkStatusDriver>(usbManager);
    mPortBManager = std::make_unique<cPortBPlusManager>(usbManager, kOptionCardHardwareAddresses,
                                                        "Stagebox Option Card Discovery");
    mLinkStatusDriver->SetMaskByte(mPortBManager->GetMaskByte());

    for (int store = 0; store < NUMBER_OF_NAME_STORES; ++store) {
        const sNameStoreSettings& settings = kAudioCoreNameStores[store];
        mNameColourManagers[size_t(store)] = std::make_unique<cNameColourManager>(
            settings.mName, settings.mChannels, settings.mColour, "", mStorage, 1);
    }
    mNameColourManagers[NS_MONITOR]->SetChannelName(0, "Wedge");
    mNameColourManagers[NS_MONITOR]->SetChannelName(1, "IEM");

    mFDSPDriver = std::make_unique<cUSBDriverFDSP>(usbManager);
    mFPGAMixer = std::make_unique<cFPGAMixer>(mFDSPDriver.get());
    mMainPAFLGains = std::make_unique<cMainPAFLGains>(mStorage);
    mDCALevelsAndMutes = std::make_unique<cDCALevelsAndMutes>(mStorage, mEffectiveRecallFilter, updateFilter,
                                                              CurrentMixerConfiguration());
    mChannelGanging = std::make_unique<cChannelGangingMaster>(mStorage, CurrentMixerConfiguration());
    mFollowPanSettings = std::make_unique<cFollowPanSettings>(mStorage, CurrentMixerConfiguration());
    mInputMixerDriver =
        std::make_unique<cInputMixerDriver>(mStorage, mDCALevelsAndMutes.get(), mChannelGanging.get(),
                                            mEffectiveRecallFilter, updateFilter, *mFPGAMixer, mFollowPanSettings.get());
    mFXMixerDriver = std::make_unique<cFXMixerDriver>(mStorage, mDCALevelsAndMutes.get(), mEffectiveRecallFilter,
                                                      updateFilter, *mFPGAMixer, mFollowPanSettings.get());
    mFXSendMixerDriver = std::make_unique<cFXSendMixerDriver>(mStorage, mDCALevelsAndMutes.get(),
                                                              mEffectiveRecallFilter, updateFilter, &dspManager);
    mFPGAMixProc = std::make_unique<cFPGAMixProc>(mFDSPDriver.get());
    mFPGAMixer->SetFPGAMixProc(mFPGAMixProc.get());
    mMixMixerDriver = std::make_unique<cMixMixerDriver>(mStorage, mDCALevelsAndMutes.get(), mChannelGanging.get(),
                                                        mEffectiveRecallFilter, updateFilter, mFPGAMixer.get(),
                                                        mFPGAMixProc.get(), mFollowPanSettings.get());
    mDCALevelsAndMutes->TellMixersOfSettings();
    for (UBYTE channel = 0; channel < kNumberOfFXPAFLChannels; ++channel)
        mFPGAMixer->AttachFXPAFLChannel(channel);

    mMonitorMixerDriver = std::make_unique<cMonitorMixerDriver>(dspManager.GetMonitorDSP(0), dspManager.GetMonitorDSP(1),
                                                                mStorage, mDCALevelsAndMutes.get());
    for (UBYTE output = 0; output < kNumberOfPFLOutputs; ++output) {
        char name[64];
        std::snprintf(name, sizeof(name), "External Talk To PAFL Digital Attenuator %02d", output + 1);
        mTalkToPAFLAttenuators[output] = std::make_unique<cDigitalAttenuatorDriver>(
            name, dspManager.GetMonitorDSP(output), kTalkToPAFLDSPAddress, mStorage, nullptr, 0, false);
    }
    mSignalGeneratorDriver = std::make_unique<cSignalGeneratorDriver>(dspManager.GetMonitorDSP(1), mStorage);
    mFXTapTempo = std::make_unique<cFXGlobalTapTempo>(dspManager.GetMonitorDSP(1), "FX Global Tap Tempo", mStorage);

    mFPGAInputProc = std::make_unique<cFPGAInputProc>(mFDSPDriver.get());
    mFPGADynProc = std::make_unique<cFPGADynProc>(mFDSPDriver.get());
    mFPGADelayUnit = std::make_unique<cFPGADelayUnit>(mFDSPDriver.get());
    mMonitorManagerDriver = std::make_unique<cMonitorManagerDriver>(
        mInputMixerDriver->GetInputMixer(), mFXMixerDriver.get(), mMixMixerDriver->GetMixMixer(),
        mFXSendMixerDriver.get(), mFPGAInputProc.get(), mFPGAMixProc.get(), mFPGADynProc.get(), mFPGAMixer.get(),
        &dspManager);
    CreateTalkbackHPF(&dspManager);

    for (UBYTE unit = 0; unit < kNumberOfFXUnits; ++unit) {
        cDSPM5637x* dsp = dspManager.GetFxDSP(unit / 2);
        mFXManagerDrivers[unit] = std::make_unique<cFXManagerDriver>(dsp, unit, mFXTapTempo.get(), mStorage,
                                                                     mMonitorManagerDriver->GetMonitorManager());
        if (dsp == nullptr)
            continue;
        dsp->WriteULONGXMem(2, 0);
        dsp->WriteULONGXMem(3, 0);
        for (ULONG address = 0x600; address <= 0x603; ++address)
            dsp->WriteULONGXMem(address, 0x80000000);
    }

    mChannelMapperDriver =
        std::make_unique<cChannelMapperUSBDriver>(usbManager, mStorage, this, rackStatus, portBStatus, updateFilter);
    mDynamicsManager = std::make_unique<cDynamicsManager>(*mFPGADynProc, GetChannelMapper(), mStorage);
    mMicPreDriver = std::make_unique<cStageBoxMicPreDriver>(usbManager, mStorage, GetChannelMapper());
    CreateExpanderLinks(usbManager, boardRevision17);
    mMeteringDriver = std::make_unique<cMeteringDriver>("Metering Sources", usbManager);

    mDelaySettings = std::make_unique<cDelaySettings>(mStorage);
    for (UBYTE output = 0; output < kNumberOfPFLOutputs; ++output) {
        mPFLDelayLeft[output] = std::make_unique<cPFLDelayDriver>(output, 0, dspManager.GetMonitorDSP(output), mStorage);
        mPFLDelayRight[output] =
            std::make_unique<cPFLDelayDriver>(output, 1, dspManager.GetMonitorDSP(output), mStorage);
        LinkPFLDelays(output);
    }
    LinkPFLDelayMutes();
    mInputPEQAttributes = std::make_unique<cPEQAttributesNetObject>("Input Type PEQ Attributes", mStorage, false);
    mMixPEQAttributes = std::make_unique<cPEQAttributesNetObject>("Mix Type PEQ Attributes", mStorage, false);

    // A copy: the identity's record may change while the channels are being built.
    const sIPStereoConfigurationData stereo = gRKIdentification->GetInputStereoConfiguration();
    for (UBYTE input = 0; input < kNumberOfInputs; ++input) {
        mInputChannels[input] = std::make_unique<cInputChannel>(input, mStorage, mFPGAInputProc.get(),
                                                                mFPGADelayUnit.get(), *GetChannelMapper());
        if ((input & 1) != 0 && stereo.mIsStereo[input / 2] != 0)
            mInputChannels[input]->SetAudioObjectsAllowInformOtherObjects(false);
    }
    LinkInputDelayMutes();
    CreateInputIntermediates();
    CreateFXReturnPEQ(&dspManager);

    CreateMixChannels(kNoMix);
    CreateMixIntermediates();
    mChannelGanging->LinkGangs();

    mDirectOutputGlobal = std::make_unique<cDirectOutputGlobal>(mStorage);
    mMeteringSourcesGlobal = std::make_unique<cMeteringSourcesGlobal>(mStorage);
    mPreAmpOptionManager = std::make_unique<cPreAmpOptionManager>(mStorage);
    mGainTrackingManager = std::make_unique<cGlobalGainTrackingManager>();
    mSceneSafeManager = std::make_unique<cSceneSafeManager>("Scene safe manager", mStorage);
    mTalkbackAttenuator = CreateTalkbackDigitalAttenuatorDriver(mStorage, &dspManager);
    GetChannelMapper()->SetInsertAssignments();

    mMeteringRepeater = std::make_unique<cMeteringRepeaterBase>("StageBox Metering Repeater", true,
                                                                kMeteringRepeaterParameters);
    mMeteringRepeater->CreateAssignments("Metering Sources", 0, false);
    mMeteringDriver->GetSources().SetSettlingReceiver(mMeteringRepeater.get());
    mIPCtlrManagerHolder = std::make_unique<cIPCtlrStageBoxManagerHolder>(
        "StageBox IP Ctlr Manager Holder", mStorage, mEffectiveRecallFilter, updateFilter);

    for (UBYTE controller = 0; controller < kNumberOfSourceSelectors; ++controller) {
        char name[64];
        std::snprintf(name, sizeof(name), "Source Select Controller %02d", controller + 1);
        mSourceSelectorControllers[controller] = std::make_unique<cSourceSelectorController>(name, mStorage);
    }
    mAutoMicMixer = std::make_unique<cAutoMicMixer>(mStorage, gRKIdentification->GetInputStereoConfiguration(),
                                                    *mFPGAInputProc, usbManager);
    mRoleManager = std::make_unique<cRoleManager>(mStorage);
    mExternalDeviceManager = std::make_unique<cExternalDeviceManager>(mStorage);
    mExternalDeviceController = std::make_unique<cExternalDeviceController>(*mExternalDeviceManager);
}

void cAudioCoreDM::CreateExpanderLinks(cUSBManager& usbManager, bool boardRevision17)
{
    mQSnakeDriver = std::make_unique<cQSnakeDriver>(usbManager, "Stagebox QSnake NetObject", mStorage,
                                                    mMacAddressManager.GetBaseAddress(), kRackLinkUSBAddress, false,
                                                    boardRevision17);
    mQSnakeDeviceManager = std::make_unique<cStageBoxQSnakeDeviceManager>(
        *mQSnakeDriver, std::make_unique<cAudioCoreQSnakeChannelInformation>(*this), CurrentMixerConfiguration());
    mQSnakeDriver->SetDeviceManager(mQSnakeDeviceManager.get());
    cStageBoxQSnakeAnalogueInputDriver::SetTrimWriter(&WriteQSnakeInputTrim);
    mQSnakeAnalogueInputDriver = std::make_unique<cStageBoxQSnakeAnalogueInputDriver>(
        *mQSnakeDriver, mStorage, GetChannelMapper(), "StageBox QSnake Analogue Input, Number %02d",
        kRackLinkChannels, false, 0);
    mQSnakeDigitalInputDriver = std::make_unique<cStageBoxQSnakeDigitalInputDriver>(
        *mQSnakeDriver, mStorage, "StageBox QSnake Digital Input, Number %02d", kRackLinkChannels, false);
    mQSnakeDigitalOutputDriver = std::make_unique<cStageBoxQSnakeDigitalOutputDriver>(
        *mQSnakeDriver, mStorage, "StageBox QSnake Digital Output, Number %02d", kRackLinkChannels, false);
    mQSnakeDriver->Initialised();

    // A slot whose card is not known takes the base values of the slot before it.
    UWORD firstBase = 0;
    UWORD secondBase = 0;
    for (UBYTE slot = 0; slot < kNumberOfOptionSlots; ++slot) {
        const UBYTE card = mPortBManager->GetCardID(slot);
        bool cardFlag = false;
        if (card == 17 || card == 25) {
            firstBase = 0x900;
            secondBase = 0xA00;
            cardFlag = true;
        } else if (card == 27) {
            firstBase = 0x700;
            secondBase = 0x800;
        }
        char name[64];
        std::snprintf(name, sizeof(name), "Stagebox Port B Plus QSnake Option Card, %d", slot + 1);
        mPortBQSnakeDrivers[slot] = std::make_unique<cPortBPlusQSnakeDriver>(
            usbManager, name, mStorage, kPortBLinkUSBAddresses[slot], slot, firstBase, secondBase, cardFlag);
        mPortBQSnakeDeviceManagers[slot] = std::make_unique<cQSnakeDeviceManager>(
            *mPortBQSnakeDrivers[slot], true, slot, mPortBManager.get(), cardFlag);
        mPortBQSnakeDrivers[slot]->SetDeviceManager(mPortBQSnakeDeviceManagers[slot].get());
        mPortBQSnakeDrivers[slot]->SetPortBManager(mPortBManager.get());
    }

    for (UBYTE slot = 0; slot < kNumberOfOptionSlots; ++slot) {
        const sPortBLinkNames& names = kPortBLinkNames[slot];
        mPortBAnalogueInputDrivers[slot] = std::make_unique<cStageBoxQSnakeAnalogueInputDriver>(
            *mPortBQSnakeDrivers[slot], mStorage, GetChannelMapper(), names.mAnalogueInput, kPortBLinkChannels, true,
            slot);
        mPortBDigitalInputDrivers[slot] = std::make_unique<cStageBoxQSnakeDigitalInputDriver>(
            *mPortBQSnakeDrivers[slot], mStorage, names.mDigitalInput, kPortBLinkChannels, true);
        mPortBDigitalOutputDrivers[slot] = std::make_unique<cStageBoxQSnakeDigitalOutputDriver>(
            *mPortBQSnakeDrivers[slot], mStorage, names.mDigitalOutput, kPortBLinkChannels, true);
    }
    for (auto& driver : mPortBQSnakeDrivers)
        driver->Initialised();
}

void cAudioCoreDM::DestroyExpanderLinks()
{
    mQSnakeDigitalOutputDriver.reset();
    mQSnakeDigitalInputDriver.reset();
    mQSnakeAnalogueInputDriver.reset();
    mQSnakeDeviceManager.reset();
    mQSnakeDriver.reset();
    for (UBYTE slot = 0; slot < kNumberOfOptionSlots; ++slot) {
        mPortBQSnakeDrivers[slot].reset();
        mPortBQSnakeDeviceManagers[slot].reset();
        mPortBDigitalOutputDrivers[slot].reset();
        mPortBDigitalInputDrivers[slot].reset();
        mPortBAnalogueInputDrivers[slot].reset();
    }
}

void cAudioCoreDM::DestroyAudioCoreObjects()
{
    DestroyAll(mSourceSelectorControllers);
    mIPCtlrManagerHolder.reset();
    if (mMeteringDriver != nullptr)
        mMeteringDriver->GetSources().SetSettlingReceiver(nullptr);
    mMeteringRepeater.reset();
    mSceneSafeManager.reset();
    mPreAmpOptionManager.reset();
    mGainTrackingManager.reset();
    mMeteringSourcesGlobal.reset();
    mDirectOutputGlobal.reset();

    DestroyInputIntermediates();
    DestroyFXReturnPEQ();
    DestroyMixIntermediates();

    mDynamicsManager.reset();
    mChannelMapperDriver.reset();
    DestroyAll(mInputChannels);
    DestroyMixChannels();

    mInputPEQAttributes.reset();
    mMixPEQAttributes.reset();
    mSignalGeneratorDriver.reset();
    mDelaySettings.reset();
    for (UBYTE output = 0; output < kNumberOfPFLOutputs; ++output) {
        mPFLDelayLeft[output].reset();
        mPFLDelayRight[output].reset();
        mTalkToPAFLAttenuators[output].reset();
    }

    mMeteringDriver.reset();
    mMonitorManagerDriver.reset();
    mMonitorMixerDriver.reset();
    mInputMixerDriver.reset();
    mMixMixerDriver.reset();
    mFXMixerDriver.reset();
    mFXSendMixerDriver.reset();
    DestroyAll(mFXManagerDrivers);
    mFXTapTempo.reset();
    mChannelGanging.reset();
    mFollowPanSettings.reset();
    mDCALevelsAndMutes.reset();

    mFPGAInputProc.reset();
    mFPGAMixProc.reset();
    mFPGAMixer.reset();
    mFPGADelayUnit.reset();
    mFDSPDriver.reset();
    mLinkStatusDriver.reset();
    mPortBManager.reset();
    mMainPAFLGains.reset();

    DestroyAll(mNameColourManagers);
    DestroyTalkbackHPF();
    mTalkbackAttenuator.reset();
    mMicPreDriver.reset();
    DestroyExpanderLinks();

    mAutoMicMixer.reset();
    mRoleManager.reset();
    mExternalDeviceController.reset();
    mExternalDeviceManager.reset();
}

cChannelMapper* cAudioCoreDM::GetChannelMapper() const
{
    return mChannelMapperDriver ? mChannelMapperDriver->GetChannelMapper() : nullptr;
}
