#include "StageBox/Core/AudioCore/AudioCoreDM.h"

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

struct sNameStoreSettings
{
    const char* mName;
    UBYTE mChannels;
    eLCDBacklightColours mColour;
};

// In creation order, which is also the order of the stores' blocks in the rack's storage.
constexpr sNameStoreSettings kNameStores[cAudioCoreDM::NUMBER_OF_NAME_STORES] = {
    {"Input Channel Name Colour Manager", 128, LCD_BACKLIGHT_GREEN},
    {"Mono Group Channel Name Colour Manager", 64, LCD_BACKLIGHT_BLUE},
    {"Stereo Group Channel Name Colour Manager", 32, LCD_BACKLIGHT_BLUE},
    {"Mono Aux Channel Name Colour Manager", 64, LCD_BACKLIGHT_LIGHT_BLUE},
    {"Stereo Aux Channel Name Colour Manager", 32, LCD_BACKLIGHT_LIGHT_BLUE},
    {"Mono FX Send Channel Name Colour Manager", 16, LCD_BACKLIGHT_LIGHT_BLUE},
    {"Stereo FX Send Channel Name Colour Manager", 16, LCD_BACKLIGHT_LIGHT_BLUE},
    {"Main Channel Name Colour Manager", 6, LCD_BACKLIGHT_YELLOW},
    {"Mono Matrix Channel Name Colour Manager", 64, LCD_BACKLIGHT_PURPLE},
    {"Stereo Matrix Channel Name Colour Manager", 32, LCD_BACKLIGHT_PURPLE},
    {"FX Return Channel Name Colour Manager", 16, LCD_BACKLIGHT_GREEN},
    {"DCA Channel Name Colour Manager", 24, LCD_BACKLIGHT_RED},
    {"Monitor Channel Name Colour Manager", 2, LCD_BACKLIGHT_RED},
};

constexpr ULONG kTalkToPAFLDSPAddress = 2220;
constexpr ULONG kTalkbackDSPAddress = 2239;
constexpr UBYTE kNumberOfFXPAFLChannels = 4;

const sMixerConfigurationSettings& CurrentMixerConfiguration()
{
    return gRKIdentification->GetMixerConfiguration();
}

template <typename T>
void DestroyAll(T& pointers)
{
    for (auto& pointer : pointers)
        pointer.reset();
}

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
        const sNameStoreSettings& settings = kNameStores[store];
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

void cAudioCoreDM::CreateMixChannels(UBYTE resetFrom)
{
    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    sMixCounters counters;
    CreateMixChannels(configuration.mNumberOfMonoGroups, mNameColourManagers[NS_MONO_GROUP].get(), "Mono Group",
                      counters, false, true, resetFrom);
    CreateMixChannels(configuration.mNumberOfStereoGroups, mNameColourManagers[NS_STEREO_GROUP].get(), "Stereo Group",
                      counters, true, true, resetFrom);
    for (int send = 1; send <= configuration.mNumberOfMonoFXSends && counters.mBus < kNumberOfMixes; ++send) {
        CreateSendSourceSelect(counters, "Mono FX", send, "", false);
        CreateMixChannel(counters, nullptr, counters.mBus, "Unused", "", resetFrom);
    }
    CreateMixChannels(configuration.mNumberOfMonoAuxes, mNameColourManagers[NS_MONO_AUX].get(), "Mono Aux", counters,
                      false, true, resetFrom);
    for (int send = 1; send <= configuration.mNumberOfStereoFXSends && counters.mBus + 1 < kNumberOfMixes; ++send) {
        CreateSendSourceSelect(counters, "Stereo FX", send, "Left", false);
        CreateMixChannel(counters, nullptr, counters.mBus, "Unused", "", resetFrom);
        CreateSendSourceSelect(counters, "Stereo FX", send, "Right", false);
        CreateMixChannel(counters, nullptr, counters.mBus, "Unused", "", resetFrom);
    }
    CreateMixChannels(configuration.mNumberOfStereoAuxes, mNameColourManagers[NS_STEREO_AUX].get(), "Stereo Aux",
                      counters, true, true, resetFrom);
    CreateMainMixChannels(counters, resetFrom);
    CreateMixChannels(configuration.mNumberOfPAFLs, nullptr, "PAFL", counters, true, true, resetFrom);
    CreateMixChannels(configuration.mNumberOfMonoMatrices, mNameColourManagers[NS_MONO_MATRIX].get(), "Mono Matrix",
                      counters, false, false, resetFrom);
    CreateMixChannels(configuration.mNumberOfStereoMatrices, mNameColourManagers[NS_STEREO_MATRIX].get(),
                      "Stereo Matrix", counters, true, false, resetFrom);
    while (counters.mBus < kNumberOfMixes)
        CreateMixChannel(counters, nullptr, counters.mBus, "Unused", "", resetFrom);
    while (counters.mSendSourceSelect < kNumberOfMixes)
        CreateSendSourceSelect(counters, "Unused", counters.mSendSourceSelect + 1, "", true);
}

void cAudioCoreDM::CreateMixChannels(UBYTE count, cNameColourManager* nameStore, const char* typeName,
                                     sMixCounters& counters, bool stereo, bool withSendSourceSelects, UBYTE resetFrom)
{
    for (UBYTE number = 0; number < count; ++number) {
        // A record that passed the identity's check never runs past the last bus; one that did
        // not is cut off here rather than written past the arrays.
        if (counters.mBus + (stereo ? 2 : 1) > kNumberOfMixes) {
            DebugErrTrace(TRACE_HERE, "Mixer configuration runs past bus %d", kNumberOfMixes);
            return;
        }
        CreateMixChannel(counters, nameStore, number, typeName, stereo ? "Left" : "", resetFrom);
        if (withSendSourceSelects)
            CreateSendSourceSelect(counters, typeName, number + 1, stereo ? "Left" : "", false);
        if (stereo) {
            CreateMixChannel(counters, nullptr, number, typeName, "Right", resetFrom);
            if (withSendSourceSelects)
                CreateSendSourceSelect(counters, typeName, number + 1, "Right", false);
        }
    }
}

void cAudioCoreDM::CreateMainMixChannels(sMixCounters& counters, UBYTE resetFrom)
{
    const sMixerConfigurationSettings& configuration = CurrentMixerConfiguration();
    const UBYTE mode = configuration.mMainMixMode;
    if (mode == MAIN_MIX_MODE_NONE || mode > MAIN_MIX_MODE_5_1)
        return;
    cNameColourManager* mains = mNameColourManagers[NS_MAIN].get();
    const bool lrStereo = configuration.mMainLRStereo;
    CreateMixChannels(lrStereo ? 1 : 2, mains, "Main", counters, lrStereo, true, resetFrom);
    if (mode == MAIN_MIX_MODE_LR)
        return;
    for (UBYTE number = 2; number <= 3 && counters.mBus < kNumberOfMixes; ++number) {
        CreateMixChannel(counters, mains, number, "Main", "", resetFrom);
        CreateSendSourceSelect(counters, "Main", number + 1, "", false);
    }
    if (mode != MAIN_MIX_MODE_5_1)
        return;
    if (lrStereo) {
        if (counters.mBus + 2 > kNumberOfMixes)
            return;
        // Both halves of the surround pair carry the main names.
        CreateMixChannel(counters, mains, 4, "Main", "Left", resetFrom);
        CreateSendSourceSelect(counters, "Main", 5, "Left", false);
        CreateMixChannel(counters, mains, 4, "Main", "Right", resetFrom);
        CreateSendSourceSelect(counters, "Main", 5, "Right", false);
    } else {
        for (UBYTE number = 4; number <= 5 && counters.mBus < kNumberOfMixes; ++number) {
            CreateMixChannel(counters, mains, number, "Main", "", resetFrom);
            CreateSendSourceSelect(counters, "Main", number + 1, "", false);
        }
    }
}

void cAudioCoreDM::CreateMixChannel(sMixCounters& counters, cNameColourManager* nameStore, UBYTE typeNumber,
                                    const char* typeName, const char* side, UBYTE resetFrom)
{
    if (counters.mBus >= kNumberOfMixes)
        return;
    mMixChannels[counters.mBus] =
        std::make_unique<cMixChannel>(counters.mBus, nameStore, mStorage, typeNumber, typeName, mFPGAMixProc.get(),
                                      mFPGADelayUnit.get(), *GetChannelMapper(), resetFrom, side);
    ++counters.mBus;
}

void cAudioCoreDM::CreateSendSourceSelect(sMixCounters& counters, const char* typeName, int number, const char* side,
                                          bool unused)
{
    if (counters.mSendSourceSelect >= kNumberOfMixes)
        return;
    char name[64];
    std::snprintf(name, sizeof(name), "Send Source Select, %s %02d %s", typeName, number, side);
    mSendSourceSelectDrivers[counters.mSendSourceSelect] = std::make_unique<cSendSourceSelectDriver>(
        name, counters.mSendSourceSelect, mStorage, mInputMixerDriver.get(), unused);
    ++counters.mSendSourceSelect;
}

void cAudioCoreDM::DestroyMixChannels()
{
    DestroyAll(mMixChannels);
    DestroyAll(mSendSourceSelectDrivers);
}

cChannelMapper* cAudioCoreDM::GetChannelMapper() const
{
    return mChannelMapperDriver ? mChannelMapperDriver->GetChannelMapper() : nullptr;
}

cNameColourManager* cAudioCoreDM::NameStoreOf(eChannelStripType type) const
{
    switch (type) {
    case CST_INPUT: return mNameColourManagers[NS_INPUT].get();
    case CST_MONO_GROUP: return mNameColourManagers[NS_MONO_GROUP].get();
    case CST_STEREO_GROUP: return mNameColourManagers[NS_STEREO_GROUP].get();
    case CST_MONO_AUX: return mNameColourManagers[NS_MONO_AUX].get();
    case CST_STEREO_AUX: return mNameColourManagers[NS_STEREO_AUX].get();
    case CST_MONO_FX_SEND: return mNameColourManagers[NS_MONO_FX_SEND].get();
    case CST_STEREO_FX_SEND: return mNameColourManagers[NS_STEREO_FX_SEND].get();
    case CST_MAIN: return mNameColourManagers[NS_MAIN].get();
    case CST_MONO_MATRIX: return mNameColourManagers[NS_MONO_MATRIX].get();
    case CST_STEREO_MATRIX: return mNameColourManagers[NS_STEREO_MATRIX].get();
    case CST_FX_RETURN: return mNameColourManagers[NS_FX_RETURN].get();
    case CST_DCA: return mNameColourManagers[NS_DCA].get();
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM: return mNameColourManagers[NS_MONITOR].get();
    default: return nullptr;
    }
}

namespace {

// The store's channel count, from the table the stores were made from.
UBYTE ChannelsOf(const cNameColourManager* store, const std::array<std::unique_ptr<cNameColourManager>,
                                                              cAudioCoreDM::NUMBER_OF_NAME_STORES>& stores)
{
    for (size_t index = 0; index < stores.size(); ++index) {
        if (stores[index].get() == store)
            return kNameStores[index].mChannels;
    }
    return 0;
}

} // namespace

const char* cAudioCoreDM::GetChannelName(eChannelStripType type, UBYTE number) const
{
    cNameColourManager* store = NameStoreOf(type);
    if (store == nullptr || number >= ChannelsOf(store, mNameColourManagers)) {
        DebugErrTrace(TRACE_HERE, "No name for strip %u number %d", unsigned(type), number);
        return nullptr;
    }
    // The right half of a stereo LR or surround main shows its left half's name.
    if (type == CST_MAIN && gRKIdentification != nullptr && CurrentMixerConfiguration().mMainLRStereo &&
        (number == 1 || number == 5))
        --number;
    return store->GetChannelName(number);
}

void cAudioCoreDM::SetChannelName(eChannelStripType type, UBYTE number, const char* name)
{
    cNameColourManager* store = NameStoreOf(type);
    if (store == nullptr || number >= ChannelsOf(store, mNameColourManagers) || name == nullptr) {
        DebugErrTrace(TRACE_HERE, "No name for strip %u number %d", unsigned(type), number);
        return;
    }
    char shortName[cNameColourManager::kNameLength + 1] = {};
    std::snprintf(shortName, sizeof(shortName), "%s", name);
    store->SetChannelName(number, shortName);
}

eLCDBacklightColours cAudioCoreDM::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    cNameColourManager* store = NameStoreOf(type);
    if (store == nullptr || number >= ChannelsOf(store, mNameColourManagers)) {
        DebugErrTrace(TRACE_HERE, "No colour for strip %u number %d", unsigned(type), number);
        return LCD_BACKLIGHT_UNLIT;
    }
    return store->GetChannelColour(number);
}

void cAudioCoreDM::SetChannelColour(eChannelStripType type, UBYTE number, eLCDBacklightColours colour)
{
    cNameColourManager* store = NameStoreOf(type);
    if (store == nullptr || number >= ChannelsOf(store, mNameColourManagers)) {
        DebugErrTrace(TRACE_HERE, "No colour for strip %u number %d", unsigned(type), number);
        return;
    }
    if (colour > LCD_BACKLIGHT_WHITE)
        return;
    store->SetChannelColour(number, colour);
}

void cAudioCoreDM::NewMixerConfiguration(const sMixerConfigurationSettings&)
{
    // Rebuilding the mix channels needs the storage rewound to where they were first built, so
    // that unchanged buses find their blocks again; until the storage can do that the channels
    // keep the configuration they were built with.
    DebugErrTrace(TRACE_HERE, "Mixer configuration change takes effect at the next start");
}

void cAudioCoreDM::NewInputStereoConfiguration(const sIPStereoConfigurationData& previous)
{
    const sIPStereoConfigurationData& current = gRKIdentification->GetInputStereoConfiguration();
    mChannelGanging->NewInputStereoConfiguration();
    mInputMixerDriver->NewInputStereoConfiguration();
    mChannelSelectorManager->NewInputStereoConfiguration(current);
    mChannelMapperDriver->NewInputStereoConfiguration();
    for (auto& channel : mInputChannels)
        channel->NewInputStereoConfiguration();
    mAutoMicMixer->NewInputStereoConfiguration();
    for (auto& channel : mMixChannels) {
        if (channel)
            channel->NewInputStereoConfiguration();
    }
    for (UBYTE pair = 0; pair < kNumberOfInputs / 2; ++pair) {
        const bool wasStereo = previous.mIsStereo[pair] != 0;
        const bool isStereo = current.mIsStereo[pair] != 0;
        const UBYTE left = UBYTE(2 * pair);
        if (wasStereo != isStereo)
            mInputChannels[left + 1]->SetAudioObjectsAllowInformOtherObjects(!isStereo);
        mInputChannels[left]->UpdateSidecChainSources(wasStereo != isStereo);
        mInputChannels[left + 1]->UpdateSidecChainSources(wasStereo != isStereo);
    }
    // A pair that turns stereo starts both inputs from their defaults; one that turns mono keeps
    // what both halves had.
    for (UBYTE pair = 0; pair < kNumberOfInputs / 2; ++pair) {
        if (previous.mIsStereo[pair] != 0 || current.mIsStereo[pair] == 0)
            continue;
        const UBYTE left = UBYTE(2 * pair);
        mInputChannels[left]->Reset();
        mInputChannels[left + 1]->Reset();
        mPreAmpOptionManager->ResetStereoPair(left);
    }
    mDynamicsManager->NewInputStereoConfiguration();
    for (auto& controller : mSourceSelectorControllers)
        controller->NewInputStereoConfiguration();
}

void cAudioCoreDM::SetHardwareOffline(bool offline)
{
    GetChannelMapper()->SetOffline(offline);
    mMicPreDriver->SetHardwareOffline(offline);
    for (auto& channel : mInputChannels)
        channel->SetOffline(offline);
    for (auto& channel : mMixChannels) {
        if (channel)
            channel->SetOffline(offline);
    }
    mDCALevelsAndMutes->SetOffline(offline);
}

void cAudioCoreDM::AssignInputInsert1(UBYTE inputChannel, bool assigned, bool internal)
{
    if (inputChannel >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Input %d out of range", inputChannel);
        return;
    }
    mInputChannels[inputChannel]->AssignInsert1(assigned, internal);
}

void cAudioCoreDM::AssignInputInsert2(UBYTE inputChannel, bool assigned, bool internal)
{
    if (inputChannel >= kNumberOfInputs) {
        DebugErrTrace(TRACE_HERE, "Input %d out of range", inputChannel);
        return;
    }
    mInputChannels[inputChannel]->AssignInsert2(assigned, internal);
}

void cAudioCoreDM::AssignMixInsert(UBYTE mixNumber, bool assigned, bool internal)
{
    if (mixNumber >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix %d out of range", mixNumber);
        return;
    }
    if (mMixChannels[mixNumber])
        mMixChannels[mixNumber]->AssignInsert(assigned, internal);
}

void cAudioCoreDM::FXHasShortReturn(UBYTE fxUnit, bool shortReturn)
{
    if (fxUnit >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX unit %d out of range", fxUnit);
        return;
    }
    if (mFXMixerDriver)
        mFXMixerDriver->TurnOnShortReturn(fxUnit, shortReturn);
}

void cAudioCoreDM::FXHasShortSend(UBYTE fxUnit, bool shortSend)
{
    if (fxUnit >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX unit %d out of range", fxUnit);
        return;
    }
    if (mFXSendMixerDriver)
        mFXSendMixerDriver->TurnOnShortSend(fxUnit, shortSend);
}

void cAudioCoreDM::FXIsInserted(UBYTE fxUnit, bool inserted)
{
    if (fxUnit >= kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX unit %d out of range", fxUnit);
        return;
    }
    if (mFXManagerDrivers[fxUnit])
        mFXManagerDrivers[fxUnit]->BypassWetDry(!inserted);
}

void cAudioCoreDM::MuteExternalInput(UBYTE mixNumber, SWORD gain)
{
    if (mixNumber >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix %d out of range", mixNumber);
        return;
    }
    if (mMixChannels[mixNumber])
        mMixChannels[mixNumber]->MuteExternalInput(gain);
}

void cAudioCoreDM::UnMuteExternalInput(UBYTE mixNumber)
{
    if (mixNumber >= kNumberOfMixes) {
        DebugErrTrace(TRACE_HERE, "Mix %d out of range", mixNumber);
        return;
    }
    if (mMixChannels[mixNumber])
        mMixChannels[mixNumber]->UnMuteExternalInput();
}
