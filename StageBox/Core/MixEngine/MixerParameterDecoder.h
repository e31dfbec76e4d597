#pragma once

#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/MixEngine/MixerMethodBases.h"

class cKVNetMessage;
class cMixer;
struct sInputAttributes;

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
    // What a family's index (after its input) names, and so what it is checked against.
    enum eIndexKind { IK_NONE, IK_BUS, IK_PAFL_BUS, IK_CONTROL_GROUP };
    using tHandler = void (cMixerParameterDecoder::*)(cKVNetMessage&, const sMixerMethod&);
    struct sFamilyHandling
    {
        eMixerFamily mFamily;
        bool mPerInput;
        eIndexKind mIndex;
        // Null for a family the mixer leaves to its own code.
        tHandler mHandle;
    };
    static const sFamilyHandling& HandlingOf(eMixerFamily family);

    bool IsInRange(const sFamilyHandling& handling, const sMixerMethod& method) const;

    // Each is given a method already decoded and range-checked.
    void HandleRawGainMessage(cKVNetMessage& message, const sMixerMethod& method);
    void HandleMainGainMessage(cKVNetMessage& message, const sMixerMethod& method);
    void HandleSwitchMessage(cKVNetMessage& message, const sMixerMethod& method);
    void HandleMuteMessage(cKVNetMessage& message, const sMixerMethod& method);
    void HandleImageControlMessage(cKVNetMessage& message, const sMixerMethod& method);
    void HandleLCRModeMessage(cKVNetMessage& message, const sMixerMethod& method);
    void HandleDivergenceMessage(cKVNetMessage& message, const sMixerMethod& method);
    void HandleLevelMessage(cKVNetMessage& message, const sMixerMethod& method);
    void HandlePAFLStateMessage(cKVNetMessage& message, const sMixerMethod& method);
    void HandleBusSwitchMessage(cKVNetMessage& message, const sMixerMethod& method);
    void HandleSendGainMessage(cKVNetMessage& message, const sMixerMethod& method);
    void HandleSendPanMessage(cKVNetMessage& message, const sMixerMethod& method);
    void SetDCAGroupSwitch(cKVNetMessage& message, const sMixerMethod& method);
    // One switch of a bus on every input: inputs already at the value are not touched.
    void SetAllGroupOnSwitch(cKVNetMessage& message, const sMixerMethod& method);
    void SetAllAuxOnSwitch(cKVNetMessage& message, const sMixerMethod& method);
    void SetAllAuxPreSwitch(cKVNetMessage& message, const sMixerMethod& method);
    using tBusFlags = bool (sInputAttributes::*)[sMixerMethodBases::kBusesPerInput];
    using tSwitchSetter = void (cMixer::*)(UBYTE input, UBYTE bus, bool on);
    void SetAllInputsSwitch(cKVNetMessage& message, const sMixerMethod& method, tBusFlags flags, tSwitchSetter setter,
                            eMixerFamily perInputFamily);
    // A switch byte as the mixer reads it for the family.
    bool ReadSwitch(const cKVNetMessage& message, eMixerFamily family, UBYTE& received, bool& on) const;

    cMixer& mMixer;
};
