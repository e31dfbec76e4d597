#pragma once

#include "KVNet/Core/MeterNet.h"

class cSwitchLEDUSBDriver;

// A channel or main meter of the surface's board: the level lights a bar of segments (21 on the
// full-size surfaces, 9 on a compact strip), and a held value up to -3 dB lights one segment of
// its own.
class cSurfaceMeterDisplayDriver : public cMeterDisplayDriverBase
{
public:
    static constexpr int kFullSizeSegments = 21;
    static constexpr int kNimoSegments = 9;

    // Writes the meter dark.
    cSurfaceMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver& board, UBYTE meterId, bool nimoForm);
    ~cSurfaceMeterDisplayDriver() override;

    void NewMeterValueLog(SWORD level, SWORD second) override;
    // The number of the form's thresholds strictly below the value.
    UBYTE GetNumberOfLEDsforGain(SWORD value) const;

    UBYTE GetLitSegments() const { return mLitSegments; }
    UBYTE GetSingleSegment() const { return mSingleSegment; }

private:
    cSwitchLEDUSBDriver& mBoard;
    UBYTE mMeterId;
    bool mNimoForm;
    SWORD mLastLevel = -32767;
    SWORD mLastSecond = -32767;
    UBYTE mLitSegments = 0;
    UBYTE mSingleSegment = 0;
};

// The gain-reduction LEDs of one strip: 6 on the full-size surfaces, 4 on the compact ones. A
// value is the gain reduction in 1/256 dB (0 none, below 0 reducing); each LED lights once the
// reduction passes its threshold, so 1 dB or less lights none.
class cChannelGRMeterDisplay : public cMeterDisplayDriverBase
{
public:
    cChannelGRMeterDisplay(const char* name, cSwitchLEDUSBDriver& board, UBYTE strip, bool nimo);
    ~cChannelGRMeterDisplay() override;

    void NewMeterValueLog(SWORD level, SWORD held) override;

private:
    cSwitchLEDUSBDriver& mBoard;
    UBYTE mStrip;
    bool mNimo;
    UBYTE mLEDs = 0;
};
