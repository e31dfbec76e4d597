#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"

class cStageBoxMIDIManager;

// What the rack's MIDI manager changes and reads on the rest of the rack: the mixers, the DCAs,
// the channel names and colours, the preamps and the global tap tempo. The mix engine sits above
// the MIDI manager (the mixers report their changes to it), so the manager reaches them only
// through this interface, which the rack implements over its audio core. Levels are the mixers'
// 16-bit values; FX returns are numbered 0 to 15, mixes by bus number, FX sends by FX number.
class cStageBoxMIDIControls
{
public:
    virtual ~cStageBoxMIDIControls() = default;

    // Tells the mixers whom to report their changes to (null: nobody).
    virtual void RegisterMIDIManager(cStageBoxMIDIManager* manager) = 0;

    virtual void SetInputMute(UBYTE input, bool mute) = 0;
    virtual void SetInputLevel(UBYTE input, UWORD level) = 0;
    virtual void SetInputDCAAssign(UBYTE input, UBYTE dca, bool assigned) = 0;
    virtual void SetInputMainOn(UBYTE input, bool on) = 0;
    virtual void SetInputSendLevel(UBYTE input, UBYTE mix, UWORD level) = 0;

    virtual void SetMixMute(UBYTE mix, bool mute) = 0;
    virtual void SetMixLevel(UBYTE mix, UWORD level) = 0;
    virtual void SetMixDCAAssign(UBYTE mix, UBYTE dca, bool assigned) = 0;
    virtual void SetMixMainOn(UBYTE mix, bool on) = 0;
    // To an aux or FX send, or to a matrix.
    virtual void SetMixAuxLevel(UBYTE mix, UBYTE destination, UWORD level) = 0;
    virtual void SetMixMatrixLevel(UBYTE mix, UBYTE destination, UWORD level) = 0;

    virtual void SetDCAMute(UBYTE dca, bool mute) = 0;
    virtual void SetDCALevel(UBYTE dca, UWORD level) = 0;

    virtual void SetFXReturnMute(UBYTE fxReturn, bool mute) = 0;
    virtual void SetFXReturnLevel(UBYTE fxReturn, UWORD level) = 0;
    virtual void SetFXReturnDCAAssign(UBYTE fxReturn, UBYTE dca, bool assigned) = 0;
    virtual void SetFXReturnMainOn(UBYTE fxReturn, bool on) = 0;
    virtual void SetFXReturnSendLevel(UBYTE fxReturn, UBYTE mix, UWORD level) = 0;

    virtual void SetFXSendMute(UBYTE fxSend, bool mute) = 0;
    virtual void SetFXSendLevel(UBYTE fxSend, UWORD level) = 0;
    virtual void SetFXSendDCAAssign(UBYTE fxSend, UBYTE dca, bool assigned) = 0;

    // Eight characters, or null when the strip has no name.
    virtual const char* GetChannelName(eChannelStripType type, UBYTE number) const = 0;
    virtual void SetChannelName(eChannelStripType type, UBYTE number, const char* name) = 0;
    virtual UBYTE GetChannelColour(eChannelStripType type, UBYTE number) const = 0;
    virtual void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour) = 0;

    // Preamps 0 to 63 are the rack's own, 64 to 127 the expander link's analogue inputs.
    virtual void SetPreampGain(UBYTE preamp, SWORD gain) = 0;
    virtual void SetPreampPad(UBYTE preamp, bool pad) = 0;
    virtual void SetPreampPhantomPower(UBYTE preamp, bool on) = 0;
    virtual bool GetPreampPad(UBYTE preamp) const = 0;
    virtual bool GetPreampPhantomPower(UBYTE preamp) const = 0;

    virtual void SetGlobalTempo(UWORD beatsPerMinute) = 0;
};
