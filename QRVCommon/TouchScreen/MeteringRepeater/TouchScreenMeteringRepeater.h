#pragma once

#include "QRVCommon/MeteringRepeaterBase.h"

// The touch screen's metering repeater: the rack's repeater with two meters of the selected
// channel above its parameters (0x1DC3 and 0x1DC4, each a level and a byte that is 1 for the
// first message after a new selection), and the links that feed it from another repeater. A
// repeater that does not own its ballistics values keeps them in cells of its own.
class cTouchScreenMeteringRepeater : public cMeteringRepeaterBase
{
public:
    static constexpr UWORD kNumberOfParameters = 3525;
    static constexpr UWORD kSelectedChannelMeter1Param = 0x1DC3;
    static constexpr UWORD kSelectedChannelMeter2Param = 0x1DC4;
    // Restart the base's two selected-input meters.
    static constexpr UWORD kSelectedInputMeter1ResetParam = 0x1CC7;
    static constexpr UWORD kSelectedInputMeter2ResetParam = 0x1CC9;
    static constexpr UWORD kSelectedMeterLength = 3;

    explicit cTouchScreenMeteringRepeater(const char* name, bool ownBallistics = false);
    ~cTouchScreenMeteringRepeater() override;

    // Links the six blocks, the ballistics (synchronised) and the peak reset of the repeater at
    // sourcePath to the same parameters here; remove 255 undoes them.
    void CreateMirrorAssignments(const char* sourcePath, UBYTE remove, bool dataGram);

    void RepeatMeteringInputMetering1(cKVNetMessage& message) override;
    void RepeatMeteringInputMetering2(cKVNetMessage& message) override;
    void RepeatMeteringMixMetering(cKVNetMessage& message) override;
    void ChannelSelectSwitchPressed(cKVNetMessage& message) override;

private:
    enum eSelectedMeter { SELECTED_METER_1, SELECTED_METER_2, NUMBER_OF_SELECTED_METERS };

    void SendSelectedMeter(UWORD param, SWORD value, UBYTE firstByte);
    void SendSelectedChannelMeter(eSelectedMeter meter, SWORD value);

    ULONG mSelectedStripType = 0;
    bool mFirstMessage[NUMBER_OF_SELECTED_METERS] = {true, true};
    SWORD mAttackCell = kDefaultAttack;
    SWORD mDecayCell = kDefaultDecay;
    UWORD mHoldCell = kDefaultHold;
};
