#include "Surface/Core/Hardware/SurfaceMeterDisplayDriver.h"

#include "Surface/Core/Hardware/SwitchLEDUSBDriver.h"

namespace {

// 1/256 dB: -40 -30 -20 -18 -16 -14 -12 -10.5 -9 -7.5 -6 -4.5 -3 -1.5 0 1.5 3 4.5 6 9 12 dB.
constexpr SWORD METER_LOOKUP[cSurfaceMeterDisplayDriver::kFullSizeSegments] = {
    -10240, -7680, -5120, -4608, -4096, -3584, -3072, -2688, -2304, -1920, -1536,
    -1152,  -768,  -384,  0,     384,   768,   1152,  1536,  2304,  3072};
// -40 -20 -12 -6 -3 0 3 6 12 dB.
constexpr SWORD METER_LOOKUP_Nimo[cSurfaceMeterDisplayDriver::kNimoSegments] = {-10240, -5120, -3072, -1536, -768,
                                                                                  0,      768,   1536,  3072};

// The offset that puts -18 dB on the 0 dB threshold.
constexpr int kMeterOffset = 4608;
constexpr SWORD kSingleSegmentCeiling = -768;

// Gain reduction in 1/256 dB beyond which each further LED lights: 1, 3, 5, 8, 16 and 20 dB on the
// full-size surfaces, 1, 3, 6 and 12 dB on the compact ones.
constexpr SWORD kFullSizeGRThresholds[6] = {256, 768, 1280, 2048, 4096, 5120};
constexpr SWORD kNimoGRThresholds[4] = {256, 768, 1536, 3072};

// Capped rather than wrapped: a level above +110 dB would otherwise come out negative and show a
// dark meter for the hottest signal.
SWORD Offset(SWORD value)
{
    const int shifted = int(value) + kMeterOffset;
    return SWORD(shifted > 32767 ? 32767 : shifted);
}

} // namespace

cSurfaceMeterDisplayDriver::cSurfaceMeterDisplayDriver(const char* name, cSwitchLEDUSBDriver& board, UBYTE meterId,
                                                       bool nimoForm)
    : cMeterDisplayDriverBase(name, 0x7FFF, -384, false, 20)
    , mBoard(board)
    , mMeterId(meterId)
    , mNimoForm(nimoForm)
{
    mBoard.SetMeterLEDs(mMeterId, 0, 0);
}

cSurfaceMeterDisplayDriver::~cSurfaceMeterDisplayDriver()
{
    DestroyAudioObject();
}

UBYTE cSurfaceMeterDisplayDriver::GetNumberOfLEDsforGain(SWORD value) const
{
    const SWORD* table = mNimoForm ? METER_LOOKUP_Nimo : METER_LOOKUP;
    const int size = mNimoForm ? kNimoSegments : kFullSizeSegments;
    UBYTE count = 0;
    while (count < size && table[count] < value)
        ++count;
    return count;
}

void cSurfaceMeterDisplayDriver::NewMeterValueLog(SWORD level, SWORD second)
{
    bool changed = false;
    if (level != mLastLevel) {
        mLastLevel = level;
        const UBYTE lit = GetNumberOfLEDsforGain(Offset(level));
        if (lit != mLitSegments) {
            mLitSegments = lit;
            changed = true;
        }
    }
    if (second != mLastSecond) {
        mLastSecond = second;
        const UBYTE single = second <= kSingleSegmentCeiling ? GetNumberOfLEDsforGain(Offset(second)) : UBYTE(0);
        if (single != mSingleSegment) {
            mSingleSegment = single;
            mBoard.SetMeterLEDs(mMeterId, mLitSegments, mSingleSegment);
            return;
        }
    }
    if (changed)
        mBoard.SetMeterLEDs(mMeterId, mLitSegments, mSingleSegment);
}

cChannelGRMeterDisplay::cChannelGRMeterDisplay(const char* name, cSwitchLEDUSBDriver& board, UBYTE strip, bool nimo)
    : cMeterDisplayDriverBase(name, cMeterNet::kInstantAttackStep, cMeterNet::kInstantDecayStep, false, 0)
    , mBoard(board)
    , mStrip(strip)
    , mNimo(nimo)
{
}

cChannelGRMeterDisplay::~cChannelGRMeterDisplay()
{
    DestroyAudioObject();
}

void cChannelGRMeterDisplay::NewMeterValueLog(SWORD level, SWORD)
{
    const int reduction = level < 0 ? -int(level) : 0;
    const SWORD* thresholds = mNimo ? kNimoGRThresholds : kFullSizeGRThresholds;
    const UBYTE count = mNimo ? 4 : 6;
    UBYTE leds = 0;
    while (leds < count && reduction > thresholds[leds])
        ++leds;
    if (leds == mLEDs)
        return;
    mLEDs = leds;
    mBoard.SetGRMeterLEDs(mStrip, leds);
}
