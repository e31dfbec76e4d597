#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperListener.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

#include <array>
#include <memory>

class cAutoMicMixer;
class cCompressorIntermediate;
class cDelayIntermediate;
class cExternalDeviceController;
class cExternalDeviceManager;
class cGateIntermediate;
class cGraphicEqIntermediate;
class cHighPassFilterIntermediate;
class cIPCtlrStageBoxManagerHolder;
class cInsertIntermediate;
class cMeteringDriver;
class cMeteringRepeaterBase;
class cMeteringSourcesGlobal;
class cMixFPGAHSLinkStatusDriver;
class cParametricEQDriver;
class cParametricEqIntermediate;
class cPortBPlusQSnakeDriver;
class cPreampModelIntermediate;
class cQSnakeDeviceManager;
class cQSnakeDriverBase;
class cRoleManager;
class cSceneSafeManager;
class cSideChainSelectIntermediate;
class cStageBoxMacAddressManager;
class cStageBoxQSnakeAnalogueInputDriver;
class cStageBoxQSnakeDeviceManager;
class cStageBoxQSnakeDigitalInputDriver;
class cStageBoxQSnakeDigitalOutputDriver;
class cStereoImageIntermediate;
class cUSBDriverFDSP;
class cVirtualSoundCheckIntermediate;
class cChannelGangingBase;
class cChannelMapper;
class cChannelMapperUSBDriver;
class cChannelSelectorManager;
class cDCALevelsAndMutes;
class cDSPManager;
class cDelaySettings;
class cDigitalAttenuatorDriver;
class cDirectOutputGlobal;
class cDynamicsManager;
class cFPGADelayUnit;
class cFPGADynProc;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class cFXGlobalTapTempo;
class cFXManagerDriver;
class cFXMixerDriver;
class cFXSendMixerDriver;
class cFollowPanSettings;
class cGlobalGainTrackingManager;
class cInputChannel;
class cInputMixerDriver;
class cMainPAFLGains;
class cMixChannel;
class cMixMixerDriver;
class cMonitorManagerDriver;
class cMonitorMixerDriver;
class cNameColourManager;
class cNonVolatileStorageManager;
class cPEQAttributesNetObject;
class cPFLDelayDriver;
class cPortBPlusManager;
class cPreAmpOptionManager;
class cQSnakeStatusManager;
class cSendSourceSelectDriver;
class cSignalGeneratorDriver;
class cSourceSelectorController;
class cStageBoxMicPreDriver;
class cUSBManager;
class cZerodBInput;

// The rack's audio core: builds every channel, bus, mixer and processing driver of the rack from
// the mixer configuration the rack identity holds, and tears them down again. The creation order
// is the layout of the rack's stored data (the storage hands out blocks in allocation order), so
// it never changes from one start to the next.
class cAudioCoreDM : public cChannelMapperListener, public cRKIdentificationListener
{
public:
    static constexpr UBYTE kNumberOfInputs = 128;
    static constexpr UBYTE kNumberOfMixes = 64;
    static constexpr UBYTE kNumberOfFXUnits = 16;
    static constexpr UBYTE kNumberOfPFLOutputs = 2;
    static constexpr UBYTE kNumberOfDCAs = 24;
    static constexpr UBYTE kNumberOfSourceSelectors = 20;
    static constexpr UBYTE kNumberOfOptionSlots = 3;
    static constexpr UBYTE kNumberOfFXReturns = 16;
    static constexpr UBYTE kNoMix = 64;

    enum eNameStore {
        NS_INPUT,
        NS_MONO_GROUP,
        NS_STEREO_GROUP,
        NS_MONO_AUX,
        NS_STEREO_AUX,
        NS_MONO_FX_SEND,
        NS_STEREO_FX_SEND,
        NS_MAIN,
        NS_MONO_MATRIX,
        NS_STEREO_MATRIX,
        NS_FX_RETURN,
        NS_DCA,
        NS_MONITOR,
        NUMBER_OF_NAME_STORES
    };

    // The rack root's objects stay its own; the status managers may be null.
    cAudioCoreDM(cUSBManager& usbManager, cDSPManager& dspManager, cNonVolatileStorageManager& storage,
                 const cStageBoxSceneSafesOrRecallFilter& updateFilter, cStageBoxMacAddressManager& macAddressManager,
                 cQSnakeStatusManager* rackStatus,
                 const std::array<cQSnakeStatusManager*, kNumberOfOptionSlots>& portBStatus, bool boardRevision17);
    ~cAudioCoreDM() override;

    cAudioCoreDM(const cAudioCoreDM&) = delete;
    cAudioCoreDM& operator=(const cAudioCoreDM&) = delete;

    // The rack root calls it once the rest of the rack side is built: the option card objects.
    void CreateNetObjects(cNonVolatileStorageManager& storage);

    cChannelMapper* GetChannelMapper() const;
    // The rack's IP remote controllers.
    cIPCtlrStageBoxManagerHolder* GetIPCtlrManagerHolder() const { return mIPCtlrManagerHolder.get(); }

    // Names and colours by strip; numbers outside a store are refused with a trace.
    const char* GetChannelName(eChannelStripType type, UBYTE number) const;
    void SetChannelName(eChannelStripType type, UBYTE number, const char* name);
    eLCDBacklightColours GetChannelColour(eChannelStripType type, UBYTE number) const;
    void SetChannelColour(eChannelStripType type, UBYTE number, eLCDBacklightColours colour);

    // The rack identity's calls, after it has stored the new configuration.
    void NewMixerConfiguration(const sMixerConfigurationSettings& previous) override;
    void NewInputStereoConfiguration(const sIPStereoConfigurationData& previous) override;

    // Scene preview: the channels, the mapper, the DCAs and the local preamps stop reaching
    // hardware.
    void SetHardwareOffline(bool offline);

    // The channel mapper's calls; every number is checked before it indexes anything.
    void AssignInputInsert1(UBYTE inputChannel, bool assigned, bool internal) override;
    void AssignInputInsert2(UBYTE inputChannel, bool assigned, bool internal) override;
    void AssignMixInsert(UBYTE mixNumber, bool assigned, bool internal) override;
    void FXHasShortReturn(UBYTE fxUnit, bool shortReturn) override;
    void FXHasShortSend(UBYTE fxUnit, bool shortSend) override;
    void FXIsInserted(UBYTE fxUnit, bool inserted) override;
    void MuteExternalInput(UBYTE mixNumber, SWORD gain) override;
    void UnMuteExternalInput(UBYTE mixNumber) override;

    // Recall and update filters (AudioCoreRecallFilters.cpp).
    // Before a recall: the scene's filter becomes the one in force (joined by the global safes and
    // the role's), and every unit, driver and name store it guards takes its part. The right
    // half of a stereo input pair or bus always follows its left half.
    void SetRecallFilters(const cStageBoxSceneSafesOrRecallFilter& sceneFilter, UBYTE role);
    // One area each; a number beyond its area is refused with a trace.
    void InputRecallFilterChanged(UBYTE input, const sInputSceneSafeRecallFilter& filter);
    void FXRecallFilterChanged(UBYTE unit, const sFXSceneSafeRecallFilter& filter);
    void FXSendRecallFilterChanged(UBYTE send, const sFXSendSceneSafeRecallFilter& filter);
    void FXReturnRecallFilterChanged(UBYTE entry, const sFXReturnSceneSafeRecallFilter& filter);
    void MixRecallFilterChanged(UBYTE bus, const sMixSceneSafeRecallFilter& filter);
    void DCARecallFilterChanged(UBYTE dca, const sDCASceneSafeRecallFilter& filter);
    void OtherRecallFilterChanged(const sStageBoxOtherSceneSafeRecallFilter& filter);
    void IORecallFilterChanged(UBYTE socket, const sIOSceneSafeRecallFilter& filter);
    void QSnakeIORecallFilterChanged(UBYTE socket, const sIOSceneSafeRecallFilter& filter);
    void PortBPlusQSnakeIORecallFilterChanged(UBYTE slot, UBYTE socket, const sIOSceneSafeRecallFilter& filter);
    void IPControllersRecallFilterChanged(const sIPControllersSceneSafeRecallFilter& filter);
    void DynamicsProcessorFilterChanged(const sDynamicsProcessorsSceneSafeRecallFilter& filter);
    // The scope of a scene update, for the name stores: a set name flag takes part.
    void SetUpdateFilters(const cStageBoxSceneSafesOrRecallFilter& updateFilter);
    // The editor's remote connection, around mirroring a live system: while set, the rack model
    // leaves to the live system the changes that follow from other changes (AudioCoreForwarders.cpp).
    void SetSuppressEditorLocalDependencies(bool suppress);
    // The application, for expander devices at the rack's own locations: the rack's link and the
    // option-card slots; any other location, or a device beyond the last, is refused with a trace
    // (AudioCoreForwarders.cpp).
    void QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType unitType);
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType unitType);

    // Members in creation-relevant order; the rack root and the tests read them.
    cNonVolatileStorageManager& mStorage;
    std::unique_ptr<cStageBoxMicPreDriver> mMicPreDriver;
    std::array<std::unique_ptr<cNameColourManager>, NUMBER_OF_NAME_STORES> mNameColourManagers;
    std::unique_ptr<cZerodBInput> mZerodBInput;
    std::unique_ptr<cChannelMapperUSBDriver> mChannelMapperDriver;
    std::array<std::unique_ptr<cInputChannel>, kNumberOfInputs> mInputChannels;
    std::array<std::unique_ptr<cMixChannel>, kNumberOfMixes> mMixChannels;
    std::unique_ptr<cMainPAFLGains> mMainPAFLGains;
    std::unique_ptr<cDCALevelsAndMutes> mDCALevelsAndMutes;
    std::unique_ptr<cChannelGangingBase> mChannelGanging;
    std::unique_ptr<cFollowPanSettings> mFollowPanSettings;
    std::unique_ptr<cInputMixerDriver> mInputMixerDriver;
    std::unique_ptr<cMixMixerDriver> mMixMixerDriver;
    std::unique_ptr<cFXSendMixerDriver> mFXSendMixerDriver;
    std::unique_ptr<cFXMixerDriver> mFXMixerDriver;
    std::unique_ptr<cMonitorManagerDriver> mMonitorManagerDriver;
    std::unique_ptr<cMonitorMixerDriver> mMonitorMixerDriver;
    std::unique_ptr<cMeteringDriver> mMeteringDriver;
    std::unique_ptr<cSignalGeneratorDriver> mSignalGeneratorDriver;
    std::unique_ptr<cPEQAttributesNetObject> mInputPEQAttributes;
    std::unique_ptr<cPEQAttributesNetObject> mMixPEQAttributes;

    // Intermediates, by input index or bus (AudioCoreIntermediates.cpp).
    // A stereo pair's sit at its left input or bus; the right one's entries stay null.
    template <typename T>
    using tInputArray = std::array<std::unique_ptr<T>, kNumberOfInputs>;
    template <typename T>
    using tMixArray = std::array<std::unique_ptr<T>, kNumberOfMixes>;
    tInputArray<cVirtualSoundCheckIntermediate> mVirtualSoundCheckIntermediates;
    tInputArray<cStereoImageIntermediate> mStereoImageIntermediates;
    tInputArray<cPreampModelIntermediate> mPreampModelIntermediates;
    tInputArray<cHighPassFilterIntermediate> mHighPassFilterIntermediates;
    tInputArray<cParametricEqIntermediate> mLowPassFilterIntermediates;
    tInputArray<cParametricEqIntermediate> mGateSideChainFilterIntermediates;
    tInputArray<cGateIntermediate> mGateIntermediates;
    tInputArray<cInsertIntermediate> mInsert1Intermediates;
    tInputArray<cInsertIntermediate> mInsert2Intermediates;
    tInputArray<cParametricEqIntermediate> mInputPEQIntermediates;
    tInputArray<cCompressorIntermediate> mInputCompressorIntermediates;
    tInputArray<cSideChainSelectIntermediate> mGateSideChainSourceIntermediates;
    tInputArray<cSideChainSelectIntermediate> mCompressorSideChainSourceIntermediates;
    tInputArray<cDelayIntermediate> mInputDelayIntermediates;
    tMixArray<cParametricEqIntermediate> mMixPEQIntermediates;
    tMixArray<cGraphicEqIntermediate> mMixGEQIntermediates;
    tMixArray<cCompressorIntermediate> mMixCompressorIntermediates;
    tMixArray<cSideChainSelectIntermediate> mMixCompressorSideChainSourceIntermediates;
    tMixArray<cInsertIntermediate> mMixInsertIntermediates;
    tMixArray<cDelayIntermediate> mMixDelayIntermediates;

    std::unique_ptr<cDelaySettings> mDelaySettings;
    std::array<std::unique_ptr<cPFLDelayDriver>, kNumberOfPFLOutputs> mPFLDelayLeft;
    std::array<std::unique_ptr<cPFLDelayDriver>, kNumberOfPFLOutputs> mPFLDelayRight;
    std::unique_ptr<cFXGlobalTapTempo> mFXTapTempo;
    std::array<std::unique_ptr<cFXManagerDriver>, kNumberOfFXUnits> mFXManagerDrivers;
    std::unique_ptr<cDynamicsManager> mDynamicsManager;
    std::unique_ptr<cChannelSelectorManager> mChannelSelectorManager;
    std::unique_ptr<cSceneSafeManager> mSceneSafeManager;
    cStageBoxSceneSafesOrRecallFilter mEffectiveRecallFilter;
    std::unique_ptr<cDirectOutputGlobal> mDirectOutputGlobal;
    std::unique_ptr<cMeteringSourcesGlobal> mMeteringSourcesGlobal;
    std::unique_ptr<cPreAmpOptionManager> mPreAmpOptionManager;
    std::unique_ptr<cGlobalGainTrackingManager> mGainTrackingManager;
    std::array<std::unique_ptr<cSendSourceSelectDriver>, kNumberOfMixes> mSendSourceSelectDrivers;
    // [2n] the left and [2n + 1] the right driver of FX return n.
    std::array<std::unique_ptr<cParametricEQDriver>, 2 * kNumberOfFXReturns> mFXReturnPEQDrivers;
    std::array<std::unique_ptr<cParametricEqIntermediate>, kNumberOfFXReturns> mFXReturnPEQIntermediates;
    std::array<std::unique_ptr<cDigitalAttenuatorDriver>, kNumberOfPFLOutputs> mTalkToPAFLAttenuators;
    std::unique_ptr<cParametricEQDriver> mTalkbackHPFDriver;
    std::unique_ptr<cParametricEqIntermediate> mTalkbackHPFIntermediate;
    std::unique_ptr<cDigitalAttenuatorDriver> mTalkbackAttenuator;
    std::unique_ptr<cAutoMicMixer> mAutoMicMixer;
    std::unique_ptr<cUSBDriverFDSP> mFDSPDriver;
    std::unique_ptr<cFPGAMixer> mFPGAMixer;
    std::unique_ptr<cFPGAInputProc> mFPGAInputProc;
    std::unique_ptr<cFPGAMixProc> mFPGAMixProc;
    std::unique_ptr<cFPGADynProc> mFPGADynProc;
    std::unique_ptr<cFPGADelayUnit> mFPGADelayUnit;
    std::unique_ptr<cQSnakeDriverBase> mQSnakeDriver;
    std::unique_ptr<cStageBoxQSnakeDeviceManager> mQSnakeDeviceManager;
    std::array<std::unique_ptr<cQSnakeDeviceManager>, kNumberOfOptionSlots> mPortBQSnakeDeviceManagers;
    std::unique_ptr<cStageBoxQSnakeAnalogueInputDriver> mQSnakeAnalogueInputDriver;
    std::unique_ptr<cStageBoxQSnakeDigitalInputDriver> mQSnakeDigitalInputDriver;
    std::unique_ptr<cStageBoxQSnakeDigitalOutputDriver> mQSnakeDigitalOutputDriver;
    cStageBoxMacAddressManager& mMacAddressManager;
    std::array<std::unique_ptr<cPortBPlusQSnakeDriver>, kNumberOfOptionSlots> mPortBQSnakeDrivers;
    std::array<std::unique_ptr<cStageBoxQSnakeAnalogueInputDriver>, kNumberOfOptionSlots> mPortBAnalogueInputDrivers;
    std::array<std::unique_ptr<cStageBoxQSnakeDigitalInputDriver>, kNumberOfOptionSlots> mPortBDigitalInputDrivers;
    std::array<std::unique_ptr<cStageBoxQSnakeDigitalOutputDriver>, kNumberOfOptionSlots> mPortBDigitalOutputDrivers;
    std::unique_ptr<cMixFPGAHSLinkStatusDriver> mLinkStatusDriver;
    std::unique_ptr<cPortBPlusManager> mPortBManager;
    std::unique_ptr<cMeteringRepeaterBase> mMeteringRepeater;
    std::unique_ptr<cIPCtlrStageBoxManagerHolder> mIPCtlrManagerHolder;
    std::array<std::unique_ptr<cSourceSelectorController>, kNumberOfSourceSelectors> mSourceSelectorControllers;
    std::unique_ptr<cRoleManager> mRoleManager;
    std::unique_ptr<cExternalDeviceManager> mExternalDeviceManager;
    std::unique_ptr<cExternalDeviceController> mExternalDeviceController;

private:
    struct sMixCounters
    {
        UBYTE mBus = 0;
        UBYTE mSendSourceSelect = 0;
    };

    void CreateAudioCoreObjects(cUSBManager& usbManager, cDSPManager& dspManager,
                                const cStageBoxSceneSafesOrRecallFilter& updateFilter, cQSnakeStatusManager* rackStatus,
                                const std::array<cQSnakeStatusManager*, kNumberOfOptionSlots>& portBStatus,
                                bool boardRevision17);
    // Without a DSP manager the attenuator has no DSP to write.
    static std::unique_ptr<cDigitalAttenuatorDriver>
    CreateTalkbackDigitalAttenuatorDriver(cNonVolatileStorageManager& storage, cDSPManager* dspManager);
    void CreateExpanderLinks(cUSBManager& usbManager, bool boardRevision17);
    void DestroyExpanderLinks();
    void DestroyAudioCoreObjects();

    void CreateMixChannels(UBYTE resetFrom);
    void CreateMixChannel(sMixCounters& counters, cNameColourManager* nameStore, UBYTE typeNumber,
                          const char* typeName, const char* side, UBYTE resetFrom);
    void CreateSendSourceSelect(sMixCounters& counters, const char* typeName, int number, const char* side,
                                bool unused);
    void DestroyMixChannels();

    // Building and removing intermediates and stereo links (AudioCoreIntermediates.cpp).
    // For the input stereo configuration the identity holds, with the links of each stereo pair.
    void CreateInputIntermediates();
    void CreateMonoInputIntermediates(UBYTE input);
    void CreateStereoInputIntermediates(UBYTE input);
    void DestroyInputIntermediates();
    // For the mixer configuration the identity holds, with the trim links of each stereo bus and
    // the delay mute links of the mix channels, which a new configuration has just rebuilt.
    void CreateMixIntermediates();
    void CreateMixIntermediatesForMixType(UBYTE bus, bool stereo, UBYTE typeNumber, const char* typeName);
    void DestroyMixIntermediates();
    // One intermediate at array[index], named from the format with index + 1, fronting the left
    // unit and the right one (null for none).
    template <typename tArray>
    static void CreatePreampModelIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                              const char* right);
    template <typename tArray>
    static void CreateHPFIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                      const char* right, double factor);
    template <typename tArray>
    static void CreateGateIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                       const char* right);
    template <typename tArray>
    static void CreateSideChainSelectIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                                  const char* right);
    template <typename tArray>
    static void CreateCompIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                       const char* right);
    template <typename tArray>
    static void CreateInsertIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                         const char* right);
    template <typename tArray>
    static void CreateDelayIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                        const char* right);
    template <typename tArray>
    static void CreateGEQIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                      const char* right);
    template <typename tArray>
    static void CreatePEQIntermediate(tArray& array, UBYTE index, const char* format, const char* left,
                                      const char* right, UBYTE bands, double factor, const char* attributes,
                                      double rate, double period, ULONG scale, bool lowPass);
    void CreateFXReturnPEQ(cDSPManager* dspManager);
    void DestroyFXReturnPEQ();
    void CreateTalkbackHPF(cDSPManager* dspManager);
    void DestroyTalkbackHPF();
    // The right half of a stereo pair follows the left through these links; remove 0 makes
    // them, 255 removes them.
    static void LinkInputDattens(UBYTE input, UBYTE remove);
    static void LinkProcessingOrderingSelects(UBYTE input, UBYTE remove);
    static void LinkMixDattens(UBYTE typeNumber, const char* typeName);
    static void LinkPFLDelays(UBYTE pflOutput);
    // Every delay unit mutes on a delay change as "Delay Settings" says for its kind; without
    // these links the setting would be stored and shown but no delay would ever follow it.
    void LinkInputDelayMutes();
    void LinkMixDelayMutes();
    void LinkPFLDelayMutes();

    // Configuration changes (AudioCoreConfigurationChanges.cpp).
    // Deletes and re-creates the mix channels and send source selects on their old storage
    // blocks; from the first bus whose layout differs from the previous configuration's on, they
    // load their defaults.
    void CreateAndResetMixChannels(const sMixerConfigurationSettings& previous);
    // Where the mix channels' blocks begin in the storage; null while the storage is not mapped.
    UBYTE* mMixStorageMark = nullptr;

    cNameColourManager* NameStoreOf(eChannelStripType type) const;

};
