#pragma once

#include "Surface/Core/Strips/ChannelStripControl.h"

// The strip of one DCA (type 13, DCAs 0 to 23): the rack's DCA level, mute, PAFL, scene safe,
// name and colour. Whatever mix is selected, its fader carries the DCA level and its on, mix and
// pre keys have no mix function; a channel-level custom rotary carries the level too. Its mix
// key flashes while the DCA is the source of a spill: on for 25 ticks, off for 26.
class cStripDCAChannel : public cChannelStripControl
{
public:
    static constexpr UBYTE kFlashPeriodTicks = 50;
    static constexpr UBYTE kFlashOffAtTick = 25;

    // Links the strip to the rack's DCA objects under the rack's prefix.
    cStripDCAChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                     const cStageBoxDiscoveryObjectBase* rackDiscovery);
    ~cStripDCAChannel() override;

    void ActionTick() override;
    void Connect(cChannelListener* listener) override;
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE index) override;
    void RotaryFunctionChange() override;
    void NewRotaryMode(eCustomRotaryId rotary) override;
    // Links the strip's PAFL to the DCA's listen on that PAFL bus, or removes the link.
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;

    // Started and stopped by the spill of this DCA.
    void SetMixFlashing(bool on);
    bool IsMixFlashing() const { return mMixFlashing; }

private:
    void CreateAssignments();
    // The custom rotary of the current rotary function when it carries the level, else none.
    eCustomRotaryId LevelRotaryOfFunction() const;
    void ShowRotaryFunction();
    // False, with a trace, for a selected mix of no known type.
    bool IsKnownMixChannelType() const;
    // The fader on the DCA level, the keys and rotaries without a mix function.
    void ShowNoMixFunction(cChannelListener* listener);

    bool mMixFlashing = false;
    UBYTE mMixFlashTicks = 0;
};
