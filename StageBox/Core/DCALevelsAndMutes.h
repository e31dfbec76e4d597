#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/MixerConfigurationSettings.h"

class cFXSendMixer;
class cMixer;

// The rack's "DCA Levels and Mutes": the levels, mutes and listens of the 24 DCAs and 8 mute
// groups, and the one arbiter of listening (PAFL) across the mixers. A mixer asks it before one
// of its listens turns on; it cancels the listens of the others and keeps the PAFL active
// indication of every listen bus (parameter 0x118A + bus).
//
// So far it holds the operations the channel mixers call. The mixers link themselves in when
// they are built and out when they go; every use skips a mixer that is not linked.
class cDCALevelsAndMutes : public cNetObject
{
public:
    static constexpr UBYTE kNumberOfGroups = 32;
    static constexpr UBYTE kMaximumNumberOfPAFLBuses = 10;
    static constexpr UWORD kNumberOfParameters = 466;
    static constexpr UWORD kGroupPAFLStateBaseMethod = 0x1040;
    static constexpr UWORD kPAFLActiveBaseMethod = 0x118A;

    explicit cDCALevelsAndMutes(const sMixerConfigurationSettings& mixerConfiguration);
    ~cDCALevelsAndMutes() override;

    void SetInputMixer(cMixer* mixer) { mInputMixer = mixer; }
    void SetFXReturnMixer(cMixer* mixer) { mFXReturnMixer = mixer; }
    void SetFXSendMixer(cFXSendMixer* mixer) { mFXSendMixer = mixer; }
    // Unlinks the mixer wherever it is linked.
    void ForgetMixer(const cMixer* mixer);

    // Re-evaluates every listen bus of the configuration.
    void SetPAFLActiveLEDS();
    // Re-evaluates one bus and sends its PAFL active indication.
    void SetPAFLActiveLEDS(UBYTE paflBus);
    // Called by a mixer just before one of its listens on the bus turns on: unless the bus adds
    // listens, every other listen on it is cleared.
    void CancelPAFLs(bool inputSide, UBYTE paflBus);
    // Clears every group listen and every mixer's listens on the bus.
    void ClearPAFLs(UBYTE paflBus);
    // The wedge and IEM switches of a channel whose listen on bus 0 turned on, for the monitor
    // outputs.
    void ControlMonitorChannels(bool wedgeOn, bool iemOn);

private:
    bool IsPAFLBusValid(UBYTE paflBus) const;
    UBYTE GetNumberOfPAFLBuses() const;

    const sMixerConfigurationSettings& mMixerConfiguration;
    cMixer* mInputMixer = nullptr;
    cMixer* mFXReturnMixer = nullptr;
    cFXSendMixer* mFXSendMixer = nullptr;
    // Set while the listens of mix outputs on the bus are put aside for an input-side listen.
    bool mPAFLOverride[kMaximumNumberOfPAFLBuses] = {};
    bool mPAFLAddMode[kMaximumNumberOfPAFLBuses] = {};
    bool mGroupPAFLState[kNumberOfGroups][kMaximumNumberOfPAFLBuses] = {};
    bool mInputSidePAFLActive[kMaximumNumberOfPAFLBuses] = {};
    bool mOutputSidePAFLActive[kMaximumNumberOfPAFLBuses] = {};
    bool mPAFLChanged = false;
};
