#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cDSPManager;
class cDCALevelsAndMutes;
class cFXSendMixer;
class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;

// The engine end of the FX send mixer: it creates and owns the mixer and writes each send's level
// as the input gain of its effects unit, and the send's feeds to PAFL buses 0 and 1, into the Y
// memory of the FX DSP that runs the unit. A send whose effects unit is not fed by it (no short
// send) passes its unit a fixed 0 dB and feeds no listen bus.
class cFXSendMixerDriver : public cAudioDriver
{
public:
    static constexpr UBYTE kNumberOfFXSends = 16;
    static constexpr ULONG kYMemoryBase = 1536;
    static constexpr ULONG kPAFL0FeedAddress = 1542;
    static constexpr ULONG kPAFL1FeedAddress = 1558;

    // The mixer follows the rack's mixer configuration (gRKIdentification); a null DSP manager
    // means there is nothing to write to.
    cFXSendMixerDriver(cNonVolatileStorageManager& storage, cDCALevelsAndMutes* dcaLevelsAndMutes,
                       const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                       const cStageBoxSceneSafesOrRecallFilter& updateFilter, cDSPManager* dspManager);
    ~cFXSendMixerDriver() override;

    // The last argument asks for an inverted coefficient; the mixer always passes 0.
    void SetFXSendGain(UBYTE send, GAIN gain, UBYTE invert);
    void SetFXSendPAFL(UBYTE send, UBYTE paflBus, GAIN gain, UBYTE invert);
    // Whether effects unit s is fed by FX send s, as the channel mapper decides from the patch.
    void TurnOnShortSend(UBYTE send, bool on);
    bool IsShortSendOn(UBYTE send) const;
    void SetSuppressEditorLocalDependencies(bool suppress);
    // After the rack's mixer configuration changed in place.
    void NewMixerConfiguration();

    cFXSendMixer* GetMixer() const { return mMixer; }

private:
    bool IsSendValid(UBYTE send) const;
    // Writes the coefficient to the send's word and the one after it.
    void WriteCoefficient(UBYTE send, ULONG baseAddress, SLONG coefficient);

    cFXSendMixer* mMixer = nullptr;
    cDSPManager* mDSPManager;
    bool mShortSend[kNumberOfFXSends];
};
