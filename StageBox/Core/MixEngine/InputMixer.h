#pragma once

#include "StageBox/Core/MixEngine/ChannelGang.h"
#include "StageBox/Core/MixEngine/Mixer.h"

#include <memory>

class cInputMixerGangs;
class cInputMixerDriver;
class cInputToMatrixProxy;
class cStageBoxMIDIManager;
struct sIPStereoConfigurationData;

// The rack's "Input Mixer": the mix settings of the 128 input channels (main fader, mute and
// routing, image and surround controls, sends to the 64 mix buses, listens and DCA
// membership), answered by parameter number and turned into crosspoint gains by the mixer base.
// A change on an input is copied to the other members of its input gang, reported to the MIDI
// manager and passed on to the input's other links. The inputs' matrix sends are published by
// the "Input to Matrix Proxy" this object owns, as its own parameters do not leave room for them.
class cInputMixer : public cMixer
{
public:
    static constexpr UBYTE kNumberOfInputs = 128;
    static constexpr UWORD kNumberOfParameters = 56640;

    static constexpr UWORD kRawGainBase = 0x1000;
    static constexpr UWORD kMainGainBase = 0x3000;
    static constexpr UWORD kMainOnBase = 0x3080;
    static constexpr UWORD kMainMonoOnBase = 0x3100;
    static constexpr UWORD kMuteBase = 0x3180;
    static constexpr UWORD kImageControl1Base = 0x3200;
    static constexpr UWORD kImageControl2Base = 0x3280;
    static constexpr UWORD kLCRModeBase = 0x3300;
    static constexpr UWORD kDivergenceBase = 0x3380;
    static constexpr UWORD kLFESendBase = 0x3400;
    static constexpr UWORD kNonLFELevelBase = 0x3480;
    static constexpr UWORD kPAFLStateBase = 0x3500;
    static constexpr UWORD kGroupOnBase = 0x3A00;
    static constexpr UWORD kAuxOnBase = 0x5A00;
    static constexpr UWORD kAuxPreBase = 0x7A00;
    static constexpr UWORD kAuxGainBase = 0x9A00;
    static constexpr UWORD kAuxPanBase = 0xBA00;
    static constexpr UWORD kInDCAGroupBase = 0xDA00;
    static constexpr UWORD kMutedByDCABase = 0xEA00;
    static constexpr UWORD kWedgeBase = 0xEA80;
    static constexpr UWORD kIEMBase = 0xEB00;
    static constexpr UWORD kAllGroupOnBase = 0xEB80;
    static constexpr UWORD kAllAuxOnBase = 0xEBC0;
    static constexpr UWORD kAllAuxPreBase = 0xEC00;
    static constexpr UWORD kTotalMainGainBase = 0xEC40;
    static constexpr UWORD kAMMInputStatusBase = 0xECC0;
    // The automatic mic mixer's per-input status, linked one way to kAMMInputStatusBase + n.
    static constexpr const char* kAutoMicMixerName = "AutoMicMixer";
    static constexpr UWORD kAutoMicMixerStatusBase = 0x1001;

    cInputMixer(cNonVolatileStorageManager& storage, cInputMixerDriver* driver,
                const sMixerConfigurationSettings& mixerConfiguration, const sIPStereoConfigurationData& inputConfiguration,
                cDCALevelsAndMutes* dcaLevelsAndMutes, cInputMixerGangs* gangs,
                const cStageBoxSceneSafesOrRecallFilter& recallFilter, const cStageBoxSceneSafesOrRecallFilter& updateFilter,
                cFollowPanSettings* followPanSettings);
    ~cInputMixer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // --- What the mixer base asks of it ----------------------------------------------------------
    void SyncFollowPans(UWORD frames) override;
    // Inputs 2k and 2k + 1 form a pair while byte k of the input configuration is set; a pair
    // whose pairing changes starts again from the defaults.
    void ConfigureInputStereoStatus() override;
    void InformObjectsOfNewMatrixPanSetting(UBYTE input, UBYTE bus, const sPanXFade& pan, UWORD frames) override;
    // Every setting of every input, a stereo pair once on its left input.
    void InformObjectsOfNewSettings() override;
    void InformObjectsOfNewTotalGain(UBYTE input) override;
    void InformObjectsOfNewMatrixOnSetting(UBYTE input, UBYTE bus, bool on) override;
    void InformObjectsOfNewMatrixPreSetting(UBYTE input, UBYTE bus, bool pre) override;
    void InformObjectsOfNewMatrixGainSetting(UBYTE input, UBYTE bus, GAIN gain, UWORD frames) override;
    const sInputSceneSafeRecallFilterBase& GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter,
                                                                      UBYTE input) const override;

    // --- Start-up and configuration ----------------------------------------------------------------
    // After the rack's input stereo configuration changed in place.
    void NewInputStereoConfiguration();

    // The MIDI manager installs itself; until then nothing is reported to MIDI.
    void SetMIDIManager(cStageBoxMIDIManager* midiManager) { mMIDIManager = midiManager; }
    cInputToMatrixProxy& GetMatrixProxy() const { return *mMatrixProxy; }

    // --- Copies from a gang's leader (from) to a member (to) when the gang is formed -------------
    void SyncMainGain(UBYTE from, UBYTE to);
    void SyncMainMute(UBYTE from, UBYTE to);
    void SyncImageControl1(UBYTE from, UBYTE to);
    void SyncImageControl2(UBYTE from, UBYTE to);
    void SyncMainDivergence(UBYTE from, UBYTE to);
    // The pans of the even mixes only: a stereo send is panned on its left bus.
    void SyncAuxPans(UBYTE from, UBYTE to);
    void SyncMatrixPans(UBYTE from, UBYTE to);
    void SyncMainRouting(UBYTE from, UBYTE to);
    void SyncMainOn(UBYTE from, UBYTE to);
    void SyncMainMonoOn(UBYTE from, UBYTE to);
    void SyncMainLFESend(UBYTE from, UBYTE to);
    void SyncMainNonLFELevel(UBYTE from, UBYTE to);
    void SyncGroupOnSwitches(UBYTE from, UBYTE to);
    void SyncAuxOnSwitches(UBYTE from, UBYTE to);
    void SyncAuxPreSwitches(UBYTE from, UBYTE to);
    void SyncAuxGains(UBYTE from, UBYTE to);
    void SyncDCAGroupSwitches(UBYTE from, UBYTE to);
    void SyncMatrixOnSwitches(UBYTE from, UBYTE to);
    void SyncMatrixPreSwitches(UBYTE from, UBYTE to);
    void SyncMatrixGains(UBYTE from, UBYTE to);

    // --- Matrix sends, applied by the proxy, copied here to the input's gang --------------------
    void UpdateMatrixOnGangs(UBYTE input, UBYTE mix, bool on);
    void UpdateMatrixPreGangs(UBYTE input, UBYTE mix, bool pre);
    // Also reports the level of the addressed input to the MIDI manager.
    void UpdateMatrixGainGangs(UBYTE input, UBYTE mix, UWORD value, UWORD frames);
    void UpdateMatrixPanGangs(UBYTE input, UBYTE mix, UWORD index);
    // The proxy's matrix pan on the live records.
    void ApplyMatrixPan(UBYTE input, UBYTE mix, UWORD position, UWORD frames);

    // --- From the driver: rewrite crosspoints with their unchanged gains ---------------------------
    void RefreshGainsForNewSourcePoint(UBYTE mix);
    void RefreshGainsForSpecificInput(UBYTE input, UBYTE mix);

private:
    // The other members of the input's gang when the attribute is set, none otherwise.
    struct sGangMembers
    {
        UBYTE mCount = 0;
        UBYTE mInputs[sChannelGang::kNumberOfMembers] = {};
    };
    sGangMembers GetGangMembers(UBYTE input, bool sChannelGang::sAttributes::*attribute) const;

    // A change a message made on an input, copied to the other members of its gang (each reported
    // on its own parameter) and reported to MIDI.
    void MainGainMessageApplied(UBYTE input, const sMixerGainMessage& gain) override;
    void MuteMessageApplied(UBYTE input, UBYTE received, bool mute, bool muteChanged) override;
    void SwitchMessageApplied(eMixerFamily family, UBYTE input, UBYTE received, bool on) override;
    void ImageControlMessageApplied(eMixerFamily family, UBYTE input, const sMixerPanMessage& pan) override;
    void DivergenceMessageApplied(UBYTE input, const sMixerPanMessage& pan) override;
    void LevelMessageApplied(eMixerFamily family, UBYTE input, UWORD value) override;
    void BusSwitchMessageApplied(eMixerFamily family, UBYTE input, UBYTE mix, UBYTE received, bool on) override;
    void SendGainMessageApplied(eMixerFamily family, UBYTE input, UBYTE mix, const sMixerGainMessage& gain) override;
    void SendPanMessageApplied(eMixerFamily family, UBYTE input, UBYTE mix, const sMixerPanMessage& pan) override;
    void DCAAssignMessageApplied(UBYTE input, UBYTE dca, UBYTE received, bool assigned) override;
    // The wedge and IEM switches take any byte other than 0 as on, without a trace.
    bool SwitchOnFromByte(eMixerFamily family, UBYTE received) const override;
    // The byte received goes on to every input an all-inputs switch changes, as it came.
    UBYTE SwitchByteToForward(UBYTE received, bool on) const override;
    // The status comes from the automatic mic mixer's own link and goes no further.
    void HandleAMMInputStatus(cKVNetMessage& message, UBYTE input);

    bool AreSyncInputsValid(UBYTE from, UBYTE to) const;
    void QueueAutoMicMixerLinks();

    cStageBoxMIDIManager* mMIDIManager;
    cInputMixerGangs* mGangs;
    const sIPStereoConfigurationData& mInputConfiguration;
    std::unique_ptr<cInputToMatrixProxy> mMatrixProxy;
    cInputMixerDriver* mInputMixerDriver;
};
