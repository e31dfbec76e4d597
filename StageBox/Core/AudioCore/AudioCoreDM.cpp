#include "StageBox/Core/AudioCore/AudioCoreDM.h"

#include "StageBox/Core/AudioCore/AudioCoreSupport.h"

#include "KVNet/Core/DebugTrace.h"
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
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/FPGADelayUnit.h"
#include "StageBox/Core/Hardware/FPGADynProc.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Hardware/FPGAMixer.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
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
#include "StageBox/Core/Processing/DelaySettings.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "StageBox/Core/Processing/DirectOutputGlobal.h"
#include "StageBox/Core/Processing/DynamicsManager.h"
#include "StageBox/Core/Processing/GlobalGainTrackingManager.h"
#include "StageBox/Core/Processing/PEQAttributesNetObject.h"
#include "StageBox/Core/Processing/PreAmpOptionManager.h"
#include "StageBox/Core/Processing/SignalGeneratorDriver.h"

#include <cstdio>

namespace {

constexpr ULONG kTalkToPAFLDSPAddress = 2220;
constexpr ULONG kTalkbackDSPAddress = 2239;
constexpr UBYTE kNumberOfFXPAFLChannels = 4;

} // namespace

cAudioCoreDM::cAudioCoreDM(cUSBManager& usbManager, cDSPManager& dspManager, cNonVolatileStorageManager& storage,
                           const cStageBoxSceneSafesOrRecallFilter& updateFilter, cQSnakeStatusManager* rackStatus,
                           const std::array<cQSnakeStatusManager*, kNumberOfOptionSlots>& portBStatus, bool)
    : mStorage(storage)
    , mUSBManager(usbManager)
    , mDSPManager(dspManager)
    , mPortBStatus(portBStatus)
{
    mZerodBInput = std::make_unique<cZerodBInput>("Zero dB Mic-Pre");
    CreateAudioCoreObjects(usbManager, dspManager, updateFilter, rackStatus, portBStatus);

    sChannelSelectorHardware hardware;
    hardware.mQSnakeStatus = rackStatus;
    for (UBYTE slot = 0; slot < kNumberOfOptionSlots; ++slot)
        hardware.mPortBStatus[slot] = portBStatus[slot];
    hardware.mPortBCards = mPortBManager.get();
    mChannelSelectorManager =
        std::make_unique<cChannelSelectorManager>(*GetChannelMapper(), hardware, CurrentMixerConfiguration(),
                                                  gRKIdentification->GetInputStereoConfiguration());
    usbManager.USBSetPortPin(73, true);
    gRKIdentification->SetACDM(this);
}

cAudioCoreDM::~cAudioCoreDM()
{
    if (gRKIdentification != nullptr)
        gRKIdentification->SetACDM(nullptr);
    mChannelSelectorManager.reset();
    DestroyAudioCoreObjects();
    mZerodBInput.reset();
    mFPGADynProc.reset();
}

void cAudioCoreDM::CreateAudioCoreObjects(cUSBManager& usbManager, cDSPManager& dspManager,
                                          const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                                          cQSnakeStatusManager* rackStatus,
                                          const std::array<cQSnakeStatusManager*, kNumberOfOptionSlots>& portBStatus)
{
    mPortBManager = std::make_unique<cPortBPlusManager>();

    for (int store = 0; store < NUMBER_OF_NAME_STORES; ++store) {
        const sNameStoreSettings& settings = kAudioCoreNameStores[store];
        mNameColourManagers[size_t(store)] = std::make_unique<cNameColourManager>(
            settings.mName, settings.mChannels, settings.mColour, "", mStorage, 1);
    }
    mNameColourManagers[NS_MONITOR]->SetChannelName(0, "Wedge");
    mNameColourManagers[NS_MONITOR]->SetChannelName(1, "IEM");

    mFPGAMixer = std::make_unique<cFPGAMixer>();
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
    mFPGAMixProc = std::make_unique<cFPGAMixProc>();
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

    mFPGAInputProc = std::make_unique<cFPGAInputProc>();
    mFPGADynProc = std::make_unique<cFPGADynProc>();
    mFPGADelayUnit = std::make_unique<cFPGADelayUnit>();
    mMonitorManagerDriver = std::make_unique<cMonitorManagerDriver>(
        mInputMixerDriver->GetInputMixer(), mFXMixerDriver.get(), mMixMixerDriver->GetMixMixer(),
        mFXSendMixerDriver.get(), mFPGAInputProc.get(), mFPGAMixProc.get(), mFPGADynProc.get(), mFPGAMixer.get(),
        &dspManager);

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

    mDelaySettings = std::make_unique<cDelaySettings>(mStorage);
    for (UBYTE output = 0; output < kNumberOfPFLOutputs; ++output) {
        mPFLDelayLeft[output] = std::make_unique<cPFLDelayDriver>(output, 0, dspManager.GetMonitorDSP(output), mStorage);
        mPFLDelayRight[output] =
            std::make_unique<cPFLDelayDriver>(output, 1, dspManager.GetMonitorDSP(output), mStorage);
    }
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

    CreateMixChannels(kNoMix);
    mChannelGanging->LinkGangs();

    mDirectOutputGlobal = std::make_unique<cDirectOutputGlobal>(mStorage);
    mPreAmpOptionManager = std::make_unique<cPreAmpOptionManager>(mStorage);
    mGainTrackingManager = std::make_unique<cGlobalGainTrackingManager>();
    mTalkbackAttenuator = std::make_unique<cDigitalAttenuatorDriver>(
        "Talkback Digital Attenuator", dspManager.GetMonitorDSP(1), kTalkbackDSPAddress, mStorage, nullptr, 0, false);
    GetChannelMapper()->SetInsertAssignments();

    for (UBYTE controller = 0; controller < kNumberOfSourceSelectors; ++controller) {
        char name[64];
        std::snprintf(name, sizeof(name), "Source Select Controller %02d", controller + 1);
        mSourceSelectorControllers[controller] = std::make_unique<cSourceSelectorController>(name, mStorage);
    }
    mAutoMicMixer = std::make_unique<cAutoMicMixer>(mStorage, gRKIdentification->GetInputStereoConfiguration(),
                                                    *mFPGAInputProc, usbManager);
}

void cAudioCoreDM::DestroyAudioCoreObjects()
{
    DestroyAll(mSourceSelectorControllers);
    mPreAmpOptionManager.reset();
    mGainTrackingManager.reset();
    mDirectOutputGlobal.reset();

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
    mPortBManager.reset();
    mMainPAFLGains.reset();

    DestroyAll(mNameColourManagers);
    mTalkbackAttenuator.reset();
    mMicPreDriver.reset();
    mAutoMicMixer.reset();
}
cChannelMapper* cAudioCoreDM::GetChannelMapper() const
{
    return mChannelMapperDriver ? mChannelMapperDriver->GetChannelMapper() : nullptr;
}
