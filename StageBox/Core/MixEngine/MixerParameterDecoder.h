#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/MixEngine/MixerMethodBases.h"

class cKVNetMessage;
class cMixer;

// The channel mixers' parameter messages: a method is taken apart into its family, input and
// bus (or listen bus, or control group) by the mixer's table of first methods, range-checked,
// read in its family's payload form, applied to the addressed input through the mixer's setters,
// handed to the derived mixer's hook and passed on to the other links. A payload that does not
// hold its form is refused with a trace and goes no further.
class cMixerParameterDecoder
{
public:
    explicit cMixerParameterDecoder(cMixer& mixer);
    cMixerParameterDecoder(const cMixerParameterDecoder&) = delete;
    cMixerParameterDecoder& operator=(const cMixerParameterDecoder&) = delete;

    // True when the method is one of the families on the mixer's parameters (other than the
    // muted-by-DCA reports); the message is then handled.
    bool Handle(cKVNetMessage& message);

private:
    // Each is given a method already decoded and range-checked.
    void HandlePerInputMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input);
    void HandlePerBusMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input, UBYTE bus);
    void HandleMainGainMessage(cKVNetMessage& message, UBYTE input);
    void HandleSwitchMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input);
    void HandleMuteMessage(cKVNetMessage& message, UBYTE input);
    void HandleImageControlMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input);
    void HandleLCRModeMessage(cKVNetMessage& message, UBYTE input);
    void HandleDivergenceMessage(cKVNetMessage& message, UBYTE input);
    void HandleLevelMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input);
    void HandlePAFLStateMessage(cKVNetMessage& message, UBYTE input, UBYTE paflBus);
    void HandleBusSwitchMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input, UBYTE bus);
    void HandleSendGainMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input, UBYTE bus);
    void HandleSendPanMessage(cKVNetMessage& message, eMixerFamily family, UBYTE input, UBYTE bus);
    void HandleDCAAssignMessage(cKVNetMessage& message, UBYTE input, UBYTE dca);
    void HandleAllInputsSwitchMessage(cKVNetMessage& message, eMixerFamily family, UBYTE bus);
    // A switch byte as the mixer reads it for the family.
    bool ReadSwitch(const cKVNetMessage& message, eMixerFamily family, UBYTE& received, bool& on) const;

    cMixer& mMixer;
};
