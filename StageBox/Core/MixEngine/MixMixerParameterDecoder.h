#pragma once

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;
class cMixMixer;

// The mix mixer's parameter messages: the method number picks the handler and gives the mix,
// destination mix, control group or listen bus; the payload is read in its form (a payload that
// does not hold it is refused with a trace); the change is applied through the mix mixer's
// writes, spread to the other members of the mix's gang where the gang ties that attribute, and
// reported to the MIDI manager where one is installed.
class cMixMixerParameterDecoder
{
public:
    explicit cMixMixerParameterDecoder(cMixMixer& mixer);
    cMixMixerParameterDecoder(const cMixMixerParameterDecoder&) = delete;
    cMixMixerParameterDecoder& operator=(const cMixMixerParameterDecoder&) = delete;

    // Handles a message to one of the mix mixer's parameters; true when the received message is
    // to be passed on to the linked objects.
    bool Handle(cKVNetMessage& message);

private:
    // Which gang attribute a change spreads under.
    enum eGangAttribute { GA_FADER, GA_MUTE, GA_PANS, GA_ROUTING };

    // Each handler returns true when the message is to be passed on.
    bool OnRawGainMessage(const cKVNetMessage& message);
    bool OnMixGainMessage(const cKVNetMessage& message, UBYTE mix);
    bool OnMixSwitchMessage(const cKVNetMessage& message, UWORD base, UBYTE mix);
    bool OnImageControlMessage(const cKVNetMessage& message, UWORD base, UBYTE mix);
    bool OnLCRModeMessage(const cKVNetMessage& message, UBYTE mix);
    bool OnDivergenceMessage(const cKVNetMessage& message, UBYTE mix);
    bool OnMainLevelMessage(const cKVNetMessage& message, UWORD base, UBYTE mix);
    bool OnSendSwitchMessage(const cKVNetMessage& message, UWORD base, UBYTE mix, UBYTE destination);
    bool OnSendGainMessage(const cKVNetMessage& message, UWORD base, UBYTE mix, UBYTE destination);
    bool OnSendPanMessage(const cKVNetMessage& message, UWORD base, UBYTE mix, UBYTE destination);
    bool OnDCAAssignMessage(const cKVNetMessage& message, UBYTE group, UBYTE mix);
    // One send switch of a destination on every source mix (before the first mono aux, or the
    // first mono matrix for matrix sends); mixes already at the value are not touched.
    bool SetAllAuxOnSwitch(const cKVNetMessage& message, UBYTE destination);
    bool SetAllMatrixOnSwitch(const cKVNetMessage& message, UBYTE destination);
    bool SetAllAuxPreSwitch(const cKVNetMessage& message, UBYTE destination);
    bool SetAllMatrixPreSwitch(const cKVNetMessage& message, UBYTE destination);
    bool SetAllSendSwitches(const cKVNetMessage& message, bool matrix, bool pre, UBYTE destination);
    bool OnOutputBalanceMessage(const cKVNetMessage& message, UBYTE mix);
    bool ReadPositionMessage(const cKVNetMessage& message, UWORD& target, UWORD& frames) const;
    bool ReadGainMessage(const cKVNetMessage& message, GAIN& gain, UWORD& frames) const;
    // Calls apply with every other mix of the mix's gang when the gang ties the attribute.
    template <typename tApply>
    void ForEachGangMember(UBYTE mix, eGangAttribute attribute, tApply apply);
    // The send's pan follows the source group's pan and cannot be set on its own.
    bool IsSendPanFollowing(UBYTE mix, UBYTE destination) const;

    cMixMixer& mMixer;
};
