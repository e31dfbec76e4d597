#pragma once

#include "StageBox/Core/MixEngine/Mixer.h"

class cFXMixerDriver;
class cStageBoxMIDIManager;

// The rack's "FX Return Mixer": the returns of the 16 effects units, each a stereo pair of legs
// (leg 2n left, 2n + 1 right of return n), mixed into the 64 mix buses by the mixer base. It
// answers its parameters by number, reports changes made by messages to the MIDI manager (by
// return, leg / 2) and passes each message on to its other links.
class cFXMixer : public cMixer
{
public:
    static constexpr UBYTE kNumberOfLegs = 32;
    static constexpr UWORD kNumberOfParameters = 22432;

    static constexpr UWORD kRawGainBase = 0x1000;
    static constexpr UWORD kMainGainBase = 0x1800;
    static constexpr UWORD kMainOnBase = 0x1820;
    static constexpr UWORD kMainMonoOnBase = 0x1840;
    static constexpr UWORD kMuteBase = 0x1860;
    static constexpr UWORD kImageControl1Base = 0x1880;
    static constexpr UWORD kImageControl2Base = 0x18A0;
    static constexpr UWORD kLCRModeBase = 0x18C0;
    static constexpr UWORD kDivergenceBase = 0x18E0;
    static constexpr UWORD kLFESendBase = 0x1900;
    static constexpr UWORD kNonLFELevelBase = 0x1920;
    static constexpr UWORD kPAFLStateBase = 0x1940;
    static constexpr UWORD kGroupOnBase = 0x1A80;
    static constexpr UWORD kAuxOnBase = 0x2280;
    static constexpr UWORD kAuxPreBase = 0x2A80;
    static constexpr UWORD kAuxGainBase = 0x3280;
    static constexpr UWORD kAuxPanBase = 0x3A80;
    static constexpr UWORD kInDCAGroupBase = 0x4280;
    static constexpr UWORD kMutedByDCABase = 0x4680;
    static constexpr UWORD kWedgeBase = 0x46A0;
    static constexpr UWORD kIEMBase = 0x46C0;
    static constexpr UWORD kAllGroupOnBase = 0x46E0;
    static constexpr UWORD kAllAuxOnBase = 0x4720;
    static constexpr UWORD kAllAuxPreBase = 0x4760;
    static constexpr UWORD kMatrixOnBase = 0x47A0;
    static constexpr UWORD kMatrixPreBase = 0x4FA0;
    static constexpr UWORD kMatrixGainBase = 0x57A0;
    static constexpr UWORD kMatrixPanBase = 0x5FA0;

    cFXMixer(cNonVolatileStorageManager& storage, cFXMixerDriver* driver, const sMixerConfigurationSettings& mixerConfiguration,
             cDCALevelsAndMutes* dcaLevelsAndMutes, const cStageBoxSceneSafesOrRecallFilter& recallFilter,
             const cStageBoxSceneSafesOrRecallFilter& updateFilter, cFollowPanSettings* followPanSettings);
    ~cFXMixer() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SyncFollowPans(UWORD frames) override;
    // Every leg is one leg of a stereo return; a leg not yet marked so starts from the return
    // defaults (0 dB image and send pan gains, LR panning).
    void ConfigureInputStereoStatus() override;
    // The settings of every left leg (a return is shown on its left leg).
    void InformObjectsOfNewSettings() override;
    const sInputSceneSafeRecallFilterBase& GetSceneSafesRecallFilters(const cStageBoxSceneSafesOrRecallFilter& filter,
                                                                      UBYTE leg) const override;

    // The MIDI manager installs itself; until then nothing is reported to MIDI.
    void SetMIDIManager(cStageBoxMIDIManager* midiManager) { mMIDIManager = midiManager; }

private:
    // Reports to MIDI, by return; a mute message that changes the mute is also sent as this
    // object's own change.
    void MainGainMessageApplied(UBYTE leg, const sMixerGainMessage& gain) override;
    void MuteMessageApplied(UBYTE leg, UBYTE received, bool mute, bool muteChanged) override;
    void SwitchMessageApplied(eMixerFamily family, UBYTE leg, UBYTE received, bool on) override;
    void SendGainMessageApplied(eMixerFamily family, UBYTE leg, UBYTE bus, const sMixerGainMessage& gain) override;
    void DCAAssignMessageApplied(UBYTE leg, UBYTE dca, UBYTE received, bool assigned) override;
    // Any byte other than 0 mutes, without a trace.
    bool SwitchOnFromByte(eMixerFamily family, UBYTE received) const override;

    cStageBoxMIDIManager* mMIDIManager;
};
