#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"

#include <cmath>

SWORD cMeterLevelTodBConvertLookup::GetdBFromMeter(ULONG meter)
{
    meter &= kFullScale;
    if (meter == 0)
        return kOff;
    return SWORD(std::lround(20.0 * std::log10(double(meter) / double(kFullScale)) * 256.0));
}
