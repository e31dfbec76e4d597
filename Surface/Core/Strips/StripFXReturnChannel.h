#pragma once

#include "Surface/Core/Strips/StripSendsChannel.h"

// The strip of one stereo FX return: strip n drives the rack's FX return channels 2n and 2n + 1
// through the left one. Besides the base's level, routing, pan and DCA state it keeps the FX
// return's sends to every mix and shows the selected mix's send.
class cStripFXReturnChannel : public cStripSendsChannel
{
public:
    enum eParameter : UWORD {
        P_MATRIX_ON = 0x1177, // + mix
        P_MATRIX_PRE = 0x11B7,
        P_MATRIX_LEVEL = 0x11F7,
        P_MATRIX_PAN = 0x1237,
    };
    static constexpr UWORD kNumberOfParameters = 631;

    cStripFXReturnChannel(const char* name, const sStripConfig& config, cBankSwitcherManager* manager,
                          const cStageBoxDiscoveryObjectBase* rackDiscovery);
    ~cStripFXReturnChannel() override;

    void Connect(cChannelListener* listener) override;
    void NewRotaryMode(eCustomRotaryId rotary) override;
    void CreatePAFLAssignments(UBYTE remove, UBYTE paflNumber) override;
    void SurfaceCustomRotaryValue(eCustomRotaryId rotary, UWORD value, cChannelListener* source) override;

protected:
    void ShowRotaryFunction(cChannelListener* only) override;
    bool SendRotaryBarLevelType() const override { return false; }

private:
    void CreateAssignments();
    void ShowCustomRotary(eCustomRotaryId rotary, cChannelListener* only);
};
