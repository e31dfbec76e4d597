#pragma once

#include "KVNet/Core/KVTypes.h"

// What the control groups ("DCA Levels and Mutes") ask of an object whose channels can belong to
// a group: the channel mixers, the FX send mixer and the mix mixer today. A member adds itself to
// the control groups when it is built and takes itself out when it goes; the groups then push
// their levels, mutes and listens into every member in the order they were added.
//
// For listening a member's channels are heard on the input side of a listen bus (input channels,
// FX returns, groups) or on its output side (mix outputs, FX sends); a member that has no channel
// on a side keeps the defaults below.
class cControlGroupMember
{
public:
    // The group's current level (off when it is off), mute and listen on one bus.
    virtual void SetDCAGroupGain(UBYTE group, GAIN gain) = 0;
    virtual void SetDCAGroupMute(UBYTE group, bool mute) = 0;
    virtual void SetDCAGroupPAFLState(UBYTE group, UBYTE paflBus, bool on) = 0;
    // Clears the member's listens and its mirror of the group listens (with force every listen is
    // reported, whatever it was).
    virtual void CancelPAFLs(UBYTE paflBus, bool force) = 0;

    // After-fade (true) or pre-fade listen of the bus, for the channels of one side.
    virtual void SetInputAFLMode(bool afl, UBYTE paflBus);
    virtual void SetOutputAFLMode(bool afl, UBYTE paflBus);
    // Whether a channel of the member listens on the bus, on each side.
    virtual bool IsInputSidePAFLActive(UBYTE paflBus) const;
    virtual bool IsOutputSidePAFLActive(UBYTE paflBus) const;
    // Whether a channel heard on the input side belongs to the group.
    virtual bool AreAnyInputSideChannelsInDCAGroup(UBYTE group) const;
    // The output side's listens on the bus put aside while an input-side listen is on, and
    // brought back once the last one ends.
    virtual void StashAndClearMixPAFLS(UBYTE paflBus);
    virtual void RestoreMixPAFLS(UBYTE paflBus);
    // Nothing at all is listened to on the bus (the mains are heard there then), and the same to
    // be set up again at the next live scene recall after a scene preview.
    virtual void SetDefaultMainPAFL(UBYTE paflBus, bool on);
    virtual void SetPendingDefaultMainPAFL();

protected:
    cControlGroupMember() = default;
    ~cControlGroupMember() = default;
};
